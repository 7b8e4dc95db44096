// The account module's registration-complete and reward screens, the reward
// tag and icon: the first-login gems are earned once, granted once (also
// across a restart and a stale popup), the claim closes the screen only when
// the collect effect has ended, and the confirmed account becomes the
// device's account.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/cvlogin/AccountSignals.h"
#include "core/signals/SignalManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/views/AccountViewsFixture.h"
#include "services/accounts/cvlogin/views/CVLoginRewardTagView.h"
#include "services/accounts/cvlogin/views/FirstLoginReward.h"
#include "services/accounts/cvlogin/views/RegistrationCompleteView.h"
#include "services/accounts/cvlogin/views/RewardScreenView.h"
#include "support/EngineTest.h"

namespace cvlogintest {
namespace {

using Corvane::Games::CvLogin::CVLoginRewardTagView;
using Corvane::Games::CvLogin::CvLoginScreen;
using Corvane::Games::CvLogin::FirstLoginReward;
using Corvane::Games::CvLogin::RegistrationCompleteView;
using Corvane::Games::CvLogin::RewardScreenView;
using Corvane::Games::CvLogin::SdkLoginRewardIconHandler;
using engine::GameObject;
namespace ui = engine::ui;

class RegistrationCompleteTest : public AccountViewsFixture {
 protected:
  // Builds the view on the first call and returns the same one afterwards. A test calls it before
  // ShowPopup, since the manager can only show a view that MakeView has listed.
  RegistrationCompleteView* Complete() {
    if (!complete_) {
      complete_ = MakeView<RegistrationCompleteView>("RegistrationCompleteView", CvLoginScreen::RegistrationSucceed);
      complete_->btnOk = MakeButton("OkButton", complete_->gameObject());
    }
    return complete_;
  }
  RegistrationCompleteView* complete_ = nullptr;
};

// Every row runs on the same view and module. A row sets the saved record, notes a verify reply,
// shows the screen and compares the record. In the first row {false, false} becomes {true, false}
// with one write; a row whose record should not change expects zero writes, so even rewriting the
// same value would fail.
TEST_F(RegistrationCompleteTest, TheRewardIsEarnedWhenTheBackEndSaysItIsDueAndNoneWaitsUnclaimed) {
  struct Case {
    const char* what;
    const char* verifyReply;
    CVProgressionData before;
    CVProgressionData after;
    int writes;
  };
  const Case cases[] = {
      {"due, a fresh record becomes earned",
       R"({"status":"SUCCESS","firstLoginRewardDue":true})",
       {false, false},
       {true, false},
       1},
      {"due in the reply's data record",
       R"({"resData":{"firstLoginRewardDue":true}})",
       {false, false},
       {true, false},
       1},
      {"an earned record stays earned", R"({"firstLoginRewardDue":true})", {true, false}, {true, false}, 0},
      {"another account's reward on a device whose record was claimed",
       R"({"firstLoginRewardDue":true})",
       {true, true},
       {true, false},
       1},
      {"a claimed record with nothing due earns nothing again",
       R"({"firstLoginRewardDue":false})",
       {true, true},
       {true, true},
       0},
      {"given before to this account (another device, a reinstall)",
       R"({"firstLoginRewardDue":false})",
       {false, false},
       {false, false},
       0},
      {"a reply without the answer", R"({"status":"SUCCESS"})", {false, false}, {false, false}, 0},
      {"a reply that is not JSON", "<html>", {false, false}, {false, false}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    module->progression->set_CVProgressionData(c.before);
    // Setting the starting record above counts as a write itself, so the counter is zeroed only
    // after it.
    module->progression->writes = 0;
    // The reply is noted before the screen shows, the order in which a verified sign-in reaches
    // it.
    RegistrationCompleteView::NoteVerifyReply(c.verifyReply);
    Complete();
    manager->ShowPopup(CvLoginScreen::RegistrationSucceed, nullptr);
    ASSERT_TRUE(Complete()->IsGameobjectActive());
    const CVProgressionData now = module->progression->CVProgressionData();
    EXPECT_EQ(now.canClaimReward, c.after.canClaimReward);
    EXPECT_EQ(now.isRewardClaimed, c.after.isRewardClaimed);
    EXPECT_EQ(module->progression->writes, c.writes);
    EXPECT_FALSE(FirstLoginReward::TakeOffer()) << "the back end's answer was not used up";
    // The screen has to be closed again so that the next row gets a fresh showing.
    ASSERT_TRUE(manager->OnClose());
  }
}

// The first round turns the fresh record into {true, false} with one write. The second finds it
// already earned and leaves it alone, so the total stays at 1 although the due reply was noted
// twice.
TEST_F(RegistrationCompleteTest, ShowingItTwiceBeforeAnyClaimKeepsOneEarnedReward) {
  for (int i = 0; i < 2; ++i) {
    RegistrationCompleteView::NoteVerifyReply(R"({"firstLoginRewardDue":true})");
    Complete();
    manager->ShowPopup(CvLoginScreen::RegistrationSucceed, nullptr);
    ASSERT_TRUE(manager->OnClose());
  }
  EXPECT_TRUE(module->progression->CVProgressionData().canClaimReward);
  EXPECT_FALSE(module->progression->CVProgressionData().isRewardClaimed);
  EXPECT_EQ(module->progression->writes, 1);
}

TEST_F(RegistrationCompleteTest, OkAndTheBackKeyMakeTheConfirmedAccountTheDevicesAndAnnounceTheLogin) {
  struct Case {
    const char* what;
    bool backKey;
  };
  for (const Case& c : {Case{"OK", false}, Case{"the back key", true}}) {
    SCOPED_TRACE(c.what);
    auto login = module->Login();
    // Blanked for each case, so values left by the case before cannot satisfy the checks below.
    login->set_CvId("");
    login->set_EmailId("");
    login->set_SetCvIdToPlayfabPlayerData(false);
    // The id and address wait here as unconfirmed values; leaving the screen has to copy them to
    // CvId and EmailId.
    login->set_tempCVID("cv-new-42");
    login->set_EnteredEmailID("cook@example.test");
    int announced = 0;
    auto count = [&announced] { ++announced; };
    engine::Delegate<> listener(count);
    Hub().SubscribeSignal<Corvane::Games::Signals::CvLoginSuccessSignal>(listener);
    Complete();
    manager->ShowPopup(CvLoginScreen::RegistrationSucceed, nullptr);
    if (c.backKey)
      EXPECT_TRUE(manager->OnBack());
    else
      Complete()->btnOk->Press();
    // The listener counts into a local of this loop pass, so it has to be unsubscribed before the
    // pass ends.
    Hub().UnsubscribeSignal<Corvane::Games::Signals::CvLoginSuccessSignal>(listener);

    EXPECT_FALSE(Complete()->IsGameobjectActive());
    EXPECT_TRUE(manager->shownCVPopups.empty());
    EXPECT_EQ(login->CvId(), "cv-new-42");
    EXPECT_EQ(login->EmailId(), "cook@example.test");
    EXPECT_TRUE(login->SetCvIdToPlayfabPlayerData());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(module->game->startGame, 0) << "the game was started away from the loading scene";
  }
}

// The counterpart of the zero startGame check in the previous test: with "Splash" as the active
// scene, the same press on OK must also call StartGame once.
TEST_F(RegistrationCompleteTest, OkOnTheLoadingSceneCarriesTheStartUpOn) {
  engine::SceneManager::RegisterScene("Splash", [] {});
  engine::SceneManager::LoadScene("Splash");
  Step();
  ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Splash");
  // A new manager is made once the scene has changed, and before Complete(), because MakeView
  // parents the view to whatever manager is current.
  MakeManager();
  Complete();
  manager->ShowPopup(CvLoginScreen::RegistrationSucceed, nullptr);
  Complete()->btnOk->Press();
  EXPECT_EQ(module->game->startGame, 1);
}

class RewardScreenTest : public AccountViewsFixture {
 protected:
  RewardScreenView* Reward() {
    if (!reward_) {
      reward_ = MakeView<RewardScreenView>("CvRewardScreenView", CvLoginScreen::RewardScreen);
      reward_->tapToClaimBtn = MakeButton("TapToClaimButton", reward_->gameObject());
      reward_->gemCount = GameObject::Create("GemCount", reward_->transform())->AddComponent<ui::Text>();
    }
    return reward_;
  }
  // Puts the record in its only payable state, earned and not yet claimed. It also undoes a claim
  // made by an earlier case.
  void Earn() { module->progression->set_CVProgressionData({true, false}); }
  // Reward() runs first so that the view is listed with the manager. The ASSERT ends only this
  // helper when it fails, not the test that called it.
  void Show() {
    Reward();
    manager->ShowPopup(CvLoginScreen::RewardScreen, nullptr);
    ASSERT_TRUE(Reward()->IsGameobjectActive());
  }
  RewardScreenView* reward_ = nullptr;
};

// The 7 comes from the configuration AccountModule sets. The fake game never ends the collect
// effect by itself: it stores the callback in trails, so the test can look at the screen during
// the effect and then end it by calling trails[0].
TEST_F(RewardScreenTest, TheClaimGrantsTheConfiguredGemsOnceAndClosesWhenTheEffectEnds) {
  Earn();
  Show();
  EXPECT_EQ(Reward()->gemCount->text(), "7");

  Reward()->tapToClaimBtn->Press();
  ASSERT_EQ(module->game->gemsGiven, std::vector<int>{7});
  // GiveGems copies the saved record at the moment it is called, which makes the order visible:
  // the claimed flag must already be stored when the gems are added.
  ASSERT_EQ(module->game->recordAtGems.size(), 1u);
  EXPECT_TRUE(module->game->recordAtGems[0].isRewardClaimed)
      << "the gems were added before the record was marked claimed: a crash between pays twice";
  EXPECT_TRUE(module->game->backLocked) << "the back key reaches the game during the collect effect";
  EXPECT_EQ(module->game->hud, std::vector<bool>{true});
  EXPECT_TRUE(Reward()->IsGameobjectActive()) << "the screen closed before the gems arrived";

  // A second press and the back key during the effect change nothing.
  Reward()->tapToClaimBtn->Press();
  // During the effect OnBack reports the key as handled while OnClose refuses, so the key press is
  // swallowed and the screen stays.
  EXPECT_TRUE(manager->OnBack());
  EXPECT_FALSE(manager->OnClose());
  EXPECT_EQ(module->game->GemsTotal(), 7);
  EXPECT_TRUE(Reward()->IsGameobjectActive());

  ASSERT_EQ(module->game->trails.size(), 1u);
  module->game->trails[0]();
  EXPECT_FALSE(module->game->backLocked);
  EXPECT_FALSE(Reward()->IsGameobjectActive());
  EXPECT_TRUE(manager->shownCVPopups.empty());
  const CVProgressionData record = module->progression->CVProgressionData();
  // A claim sets the second flag and keeps the first, so a paid record reads {true, true}, not
  // {false, false}.
  EXPECT_TRUE(record.canClaimReward);
  EXPECT_TRUE(record.isRewardClaimed);
}

TEST_F(RewardScreenTest, TheBackKeyOrTheCrossBeforeTheClaimClaims) {
  struct Case {
    const char* what;
    bool cross;
  };
  for (const Case& c : {Case{"the back key", false}, Case{"the cross", true}}) {
    SCOPED_TRACE(c.what);
    // Both lists are emptied for each case, because the checks compare the whole gem list and
    // expect exactly one stored effect.
    module->game->gemsGiven.clear();
    module->game->trails.clear();
    Earn();
    Reward();
    // The cross is added only for the second case, so the back key is tried on a screen without
    // one. It is attached before Show.
    if (c.cross && !reward_->closeBtn) reward_->closeBtn = MakeButton("CloseButton", reward_->gameObject());
    Show();
    if (c.cross)
      Reward()->closeBtn->Press();
    else
      EXPECT_TRUE(manager->OnBack());
    EXPECT_EQ(module->game->gemsGiven, std::vector<int>{7});
    EXPECT_TRUE(Reward()->IsGameobjectActive());
    ASSERT_EQ(module->game->trails.size(), 1u);
    module->game->trails[0]();
    EXPECT_FALSE(Reward()->IsGameobjectActive());
  }
}

// No effect starts for these records, so no callback will come to close the screen or release the
// back key. The press itself has to close it.
TEST_F(RewardScreenTest, AScreenShownForARecordNotPayableGrantsNothingAndCloses) {
  struct Case {
    const char* what;
    CVProgressionData record;
  };
  const Case cases[] = {
      {"already claimed (a stale popup flag, a restored copy)", {true, true}},
      {"never earned", {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    module->progression->set_CVProgressionData(c.record);
    Show();
    Reward()->tapToClaimBtn->Press();
    EXPECT_TRUE(module->game->gemsGiven.empty());
    EXPECT_TRUE(module->game->trails.empty());
    EXPECT_FALSE(module->game->backLocked) << "the back key stays locked";
    EXPECT_FALSE(Reward()->IsGameobjectActive()) << "the player cannot leave the screen";
  }
}

TEST_F(RewardScreenTest, AfterARestartTheClaimedRewardIsNotPaidAgain) {
  Earn();
  Show();
  Reward()->tapToClaimBtn->Press();
  module->game->trails.at(0)();
  ASSERT_EQ(module->game->GemsTotal(), 7);

  // The next run: new objects, the same saved preferences.
  engine::Destroy(manager->gameObject());
  Step();
  // Cleared so that Reward() builds a new view under the new manager instead of returning the
  // destroyed one.
  reward_ = nullptr;
  MakeManager();
  Show();
  Reward()->tapToClaimBtn->Press();
  EXPECT_EQ(module->game->GemsTotal(), 7) << "the first-login gems were paid twice";
}

// The order goes from 40 to 50 when the screen shows and returns to 40 once the effect has ended
// and the screen has closed.
TEST_F(RewardScreenTest, TheCanvasRisesWhileTheScreenShows) {
  auto* canvas = GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
  canvas->set_sortingOrder(40);
  Reward()->mainCanvas = canvas;
  Reward()->defaultSortingOrderVal = 40;
  Reward()->sortingOrderValForReward = 50;
  Earn();
  Show();
  EXPECT_EQ(canvas->sortingOrder(), 50);
  Reward()->tapToClaimBtn->Press();
  module->game->trails.at(0)();
  EXPECT_EQ(canvas->sortingOrder(), 40);
}

class RewardTagTest : public AccountViewsFixture {};

// The tag shows only when the login is active, its reward is enabled and the record is not earned;
// each of the last three rows breaks one of these conditions.
TEST_F(RewardTagTest, TheTagShowsWhileTheRewardedLoginIsOfferedAndNotYetEarned) {
  struct Case {
    const char* what;
    bool active, reward, earned, shown;
  };
  const Case cases[] = {
      {"offered with its reward, not earned", true, true, false, true},
      {"already earned", true, true, true, false},
      {"the reward switched off", true, false, false, false},
      {"the login switched off", false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Replaces the fixture's 7 gems with 9, so the text can only match if the tag reads the
    // current configuration.
    module->config->SetCVLoginData(LoginRecord(c.active, c.reward, 9));
    module->progression->set_CVProgressionData({c.earned, false});
    GameObject* host = GameObject::Create("Tag");
    // Kept inactive until the tag's object and text are assigned, because the tag does its work
    // when the host is activated below.
    host->SetActive(false);
    auto* tag = host->AddComponent<CVLoginRewardTagView>();
    tag->tagObj = GameObject::Create("TagObj", host->transform());
    tag->rewardTxt = GameObject::Create("Amount", host->transform())->AddComponent<ui::Text>();
    host->SetActive(true);
    EXPECT_EQ(tag->tagObj->activeSelf(), c.shown);
    EXPECT_EQ(tag->rewardTxt->text(), "9") << "the amount is written whether or not the tag shows";
    engine::Destroy(host);
  }
}

// A "5" is planted before each step, so an emptied text shows that the icon reacted and a
// remaining "5" shows that it did not. The last sync is fired with the host inactive, to prove
// that disabling ends the subscription.
TEST_F(RewardTagTest, TheIconsTextIsEmptiedOnEnableAndOnEverySyncWhileEnabled) {
  GameObject* host = GameObject::Create("Icon");
  host->SetActive(false);
  auto* icon = host->AddComponent<SdkLoginRewardIconHandler>();
  icon->gemRewardText = GameObject::Create("Text", host->transform())->AddComponent<ui::Text>();
  icon->gemRewardText->set_text("5");
  host->SetActive(true);
  EXPECT_EQ(icon->gemRewardText->text(), "");
  icon->gemRewardText->set_text("5");
  Hub().Fire<Corvane::Games::DataSync::Signals::SyncTheDataWithServerSignal>();
  EXPECT_EQ(icon->gemRewardText->text(), "");
  host->SetActive(false);
  icon->gemRewardText->set_text("5");
  Hub().Fire<Corvane::Games::DataSync::Signals::SyncTheDataWithServerSignal>();
  EXPECT_EQ(icon->gemRewardText->text(), "5") << "the icon still listens while disabled";
}

}  // namespace
}  // namespace cvlogintest
