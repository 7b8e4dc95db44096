// CheckAdStatus over placement x ad ready x online x flags x mode: the answer
// and the look it leaves on the placement's buttons. Before each case every
// button of the scene is shown, so a look the decision leaves alone reads
// "both".

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/StateID.h"
#include "contracts/ScreenHost.h"
#include "core/savedkeys/SavedKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "services/ads/livedata/AdLiveData.h"
#include "services/ads/manager/AdManager.h"
#include "services/ads/manager/FakeFront.h"
#include "services/ads/revenue/AdRevenue.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using contracts::AdPlacement;
using engine::GameObject;
namespace manager = ads::manager;
using manager::AdStatus;

// Lets a test choose the screen and the connection. The connection's answer is optional in the
// contract, but here it holds a value each time, so the case of no answer is not covered.
class Host final : public contracts::ScreenHost {
 public:
  bool online = true;
  StateID screen = StateID::MainMenuState;
  int currentStateID() override { return static_cast<int>(screen); }
  std::optional<bool> CheckInternetConnection() override { return online; }
};

// Plain pointers to objects the scene owns, usable only while the manager's object and its
// children exist.
struct Buttons {
  GameObject* enabled = nullptr;
  GameObject* disabled = nullptr;
};

class CheckAdStatusTest : public testing_support::EngineTest {
 protected:
  using Transform = engine::Transform;
  // Builds a scene by hand. Every button and label hangs below the manager's own transform,
  // directly or through a group, because ShowEverything reaches them by walking down from there.
  // The service and the front are set before the manager is created, and the step comes last, once
  // all its references are filled in.
  void SetUp() override {
    EngineTest::SetUp();
    manager::ResetForTests();
    ads::revenue::ResetForTests();
    engine().SetService<contracts::ScreenHost>(host_);
    manager::UseFrontForTests(&front_);
    m_ = GameObject::Create("AdManager")->AddComponent<manager::AdManager>();
    Transform* root = m_->transform();

    auto& leb = m_->levelEarningBoosterObjects;
    leb.adEnabledButtton = Object("LebEnabled", root);
    leb.adDisabledButtton = Object("LebDisabled", root);
    leb.adEnabledButttonTextBg = Object("LebEnabledBg", root);
    leb.adDisabledButttonTextBg = Object("LebDisabledBg", root);
    leb.moreAdsLaterText = Label("MoreAdsLater", leb.adDisabledButtton->transform());
    m_->levelResultStateBonusTextRef = Label("Bonus", root);
    // Look finds a placement's pair through this map. Only the five placements entered in SetUp
    // have one; at() throws for any other, such as Party_Bus.
    buttons_[AdPlacement::Level_Earning_Booster] = {leb.adEnabledButtton.get(), leb.adDisabledButtton.get()};

    auto& coins = m_->freeCoinObjects;
    coins.adEnabledButtton = Object("CoinsEnabled", root);
    coins.adDisabledButtton = Object("CoinsDisabled", root);
    coins.offerWallEnableButton = Object("WallEnabled", root);
    coins.offerWallDisableButton = Object("WallDisabled", root);
    buttons_[AdPlacement::Free_Coins] = {coins.adEnabledButtton.get(), coins.adDisabledButtton.get()};

    auto& exterior = m_->exteriorUpgradeSpeedupObjects;
    exterior.adEnabledButtonForExterior = Object("ExteriorEnabled", root);
    exterior.adDisabledButtonForExterior = Object("ExteriorDisabled", root);
    exterior.rewardInfoTextForEnableButton = Label("ExteriorEnabledInfo", root);
    exterior.rewardInfoTextForDisableButton = Label("ExteriorDisabledInfo", root);
    buttons_[AdPlacement::Exterior_Upgrade_Speedup] = {exterior.adEnabledButtonForExterior.get(),
                                                       exterior.adDisabledButtonForExterior.get()};

    // The two TV buttons get a parent of their own because the group is shown and hidden as a
    // whole, apart from which button is active. The timer sits under a different parent.
    GameObject* tvGroup = Object("CappedTvGroup", root);
    auto& tv = m_->cappedTVObjects;
    tv.adEnabledButtton = Object("TvEnabled", tvGroup->transform());
    tv.adDisabledButtton = Object("TvDisabled", tvGroup->transform());
    tv.cappedTVTimer = Label("Timer", Object("TvTimerGroup", root)->transform());
    // The main menu shows the group only when this position is set; the group test clears it to
    // check that.
    m_->capTVPos1 = Object("CapTvPos1", root);
    buttons_[AdPlacement::Capped_TV] = {tv.adEnabledButtton.get(), tv.adDisabledButtton.get()};

    auto& spin = m_->freeSpinObjects;
    spin.adEnabledButtton = Object("SpinEnabled", root);
    spin.adDisabledButtton = Object("SpinDisabled", root);
    spin.freeSpinTimer = Label("SpinTimer", root);
    spin.freeSpinFreeText = Label("SpinFree", root);
    spin.freeSpinText = Label("Spin", root);
    buttons_[AdPlacement::Free_Spin] = {spin.adEnabledButtton.get(), spin.adDisabledButtton.get()};
    Step();
  }
  void TearDown() override {
    // These flags are static and outlive the fixture, so each one the tests turn on is put back
    // here. A game mode left on would turn a later test's answers into Default.
    Global::isAdEnabledFromServer = false;
    Global::isSuperChefGameMode = false;
    Global::isPelbinEventGameMode = false;
    Global::set_OpenDemoLevel(false);
    manager::ResetForTests();
    ads::revenue::ResetForTests();
    EngineTest::TearDown();
  }
  static GameObject* Object(const std::string& name, Transform* parent) { return GameObject::Create(name, parent); }
  static engine::ui::Text* Label(const std::string& name, Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<engine::ui::Text>();
  }

  // Every button and group of the scene shown, the labels emptied.
  void ShowEverything() {
    // A std::function, since a lambda held in an auto variable could not call itself by name. The
    // walk goes by child index, so it also reaches children that are inactive.
    std::function<void(Transform*)> walk = [&](Transform* t) {
      t->gameObject()->SetActive(true);
      if (auto* text = t->gameObject()->GetComponent<engine::ui::Text>()) text->set_text("");
      for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
    };
    walk(m_->transform());
  }
  // Reads each button's own active flag and not whether its parents are shown. That is why the
  // capped TV reads "enabled" on the level map, although its whole group is hidden on that screen.
  std::string Look(AdPlacement placement) {
    const Buttons b = buttons_.at(placement);
    const bool e = b.enabled->activeSelf(), d = b.disabled->activeSelf();
    return e && d ? "both" : e ? "enabled" : d ? "disabled" : "none";
  }

  adstest::FakeFront front_;
  std::shared_ptr<Host> host_ = std::make_shared<Host>();
  manager::AdManager* m_ = nullptr;
  std::map<AdPlacement, Buttons> buttons_;
};

// Each flag is a separate bit, so a row can combine them: Offered | Received is 3 and Offered |
// SuperChef is 5. AdsOff is stated in the negative so that None means ads are on.
enum Flag {
  None = 0,
  Offered = 1,
  Received = 2,
  SuperChef = 4,
  Pelbin = 8,
  Demo = 16,
  AdsOff = 32,
  Wait = 64,
  Cooldown = 128,
  LevelMap = 256
};

TEST_F(CheckAdStatusTest, TheAnswerAndTheButtonsLookFollowReadinessConnectionFlagsAndMode) {
  struct Case {
    const char* what;
    AdPlacement placement;
    bool ready;
    bool online;
    int flags;
    AdStatus status;
    const char* look;
  };
  using P = AdPlacement;
  // The order of the checks shows in the answers. For the earnings booster, no ad gives limitOver
  // even when offline, so readiness is decided before the connection; with an ad ready, offline
  // gives unavailable. "both" marks rows where the buttons were left alone, as in the special
  // modes. With ads off the free coins are left alone too, but the capped TV is still switched to
  // its disabled button.
  const std::vector<Case> cases = {
      {"earnings: no ad", P::Level_Earning_Booster, false, true, Offered, AdStatus::limitOver, "disabled"},
      {"earnings: no ad, offline", P::Level_Earning_Booster, false, false, Offered, AdStatus::limitOver, "disabled"},
      {"earnings: offered", P::Level_Earning_Booster, true, true, Offered, AdStatus::available, "enabled"},
      {"earnings: ad ready, offline", P::Level_Earning_Booster, true, false, Offered, AdStatus::unavailable,
       "disabled"},
      {"earnings: not offered yet", P::Level_Earning_Booster, true, true, None, AdStatus::Default, "both"},
      {"earnings: already received", P::Level_Earning_Booster, true, true, Offered | Received, AdStatus::Default,
       "both"},
      {"free coins: ad ready", P::Free_Coins, true, true, None, AdStatus::available, "enabled"},
      {"free coins: no ad", P::Free_Coins, false, true, None, AdStatus::unavailable, "both"},
      {"free coins: offline", P::Free_Coins, true, false, None, AdStatus::unavailable, "both"},
      {"exterior: ad ready", P::Exterior_Upgrade_Speedup, true, true, None, AdStatus::available, "enabled"},
      {"exterior: no ad", P::Exterior_Upgrade_Speedup, false, true, None, AdStatus::limitOver, "disabled"},
      {"exterior: offline", P::Exterior_Upgrade_Speedup, true, false, None, AdStatus::unavailable, "disabled"},
      {"capped TV: ad ready", P::Capped_TV, true, true, None, AdStatus::available, "enabled"},
      {"capped TV: on the level map", P::Capped_TV, true, true, LevelMap, AdStatus::available, "enabled"},
      {"capped TV: wait running", P::Capped_TV, true, true, Wait, AdStatus::limitOver, "disabled"},
      {"capped TV: no ad", P::Capped_TV, false, true, None, AdStatus::unavailable, "disabled"},
      {"capped TV: offline", P::Capped_TV, true, false, None, AdStatus::unavailable, "disabled"},
      {"free spin: ad ready", P::Free_Spin, true, true, None, AdStatus::available, "enabled"},
      {"free spin: no ad", P::Free_Spin, false, true, None, AdStatus::unavailable, "disabled"},
      {"free spin: cool-down", P::Free_Spin, true, true, Cooldown, AdStatus::limitOver, "disabled"},
      {"free spin: offline", P::Free_Spin, true, false, None, AdStatus::Default, "disabled"},
      {"super-chef mode", P::Level_Earning_Booster, true, true, Offered | SuperChef, AdStatus::Default, "both"},
      {"Pelbin mode", P::Free_Coins, true, true, Pelbin, AdStatus::Default, "both"},
      {"the demo level", P::Free_Spin, true, true, Demo, AdStatus::Default, "both"},
      {"ads off: free coins", P::Free_Coins, true, true, AdsOff, AdStatus::Default, "both"},
      {"ads off: capped TV", P::Capped_TV, true, true, AdsOff, AdStatus::Default, "disabled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Needed before every row: without it the previous row's look would carry over, and an
    // untouched pair could not be recognised by "both".
    ShowEverything();
    const std::string name(contracts::AdPlacementName(c.placement));
    // The front is shared by all rows, so an ad made ready for one would otherwise count for the
    // next.
    front_.ready.clear();
    if (c.ready) front_.ready.insert(name);
    host_->online = c.online;
    host_->screen = c.flags & LevelMap ? StateID::LevelSelectionState : StateID::MainMenuState;
    // The masks give an int, and any non-zero result turns into true. With flags 3, both this line
    // and the next set their field; with flags 1, only this one does.
    m_->isAdShownOnResultScreen = c.flags & Offered;
    m_->isLevelEarningBoosterReceived = c.flags & Received;
    Global::isSuperChefGameMode = c.flags & SuperChef;
    Global::isPelbinEventGameMode = c.flags & Pelbin;
    Global::set_OpenDemoLevel(c.flags & Demo);
    // Inverted, so a row has to ask for ads to be off.
    Global::isAdEnabledFromServer = !(c.flags & AdsOff);
    // Both saved timers are written for each row, whatever its placement, because saved keys keep
    // their value from row to row. This clears the wait as well as starting it.
    SavedKey("isTimerStartedForCappedTV").SetFlag(c.flags & Wait);
    SavedKey("isTimerStartedForCruseRoyalFreeSpin").SetFlag(c.flags & Cooldown);
    // Emptied so that no answer from the previous row is still there when the decision runs.
    Global::isAdAvailable.reset();

    // Compared by name, so a failure prints readable words instead of enum numbers.
    EXPECT_EQ(manager::AdStatusName(manager::CheckAdStatus(c.placement)), manager::AdStatusName(c.status));
    EXPECT_EQ(Look(c.placement), c.look);
  }
}

TEST_F(CheckAdStatusTest, TheCappedTvGroupHidesOfflineAndOnTheScreensWithoutIt) {
  GameObject* group = m_->cappedTVObjects.ButtonGroup();
  // The group is dereferenced below, so the test stops here if it cannot be found.
  ASSERT_NE(group, nullptr);
  Global::isAdEnabledFromServer = true;
  front_.ready.insert("Capped_TV");
  struct Case {
    StateID screen;
    bool online;
    bool shown;
  };
  // The first and last rows differ only in the connection, so the hidden group in the last is due
  // to being offline and not to the screen.
  const std::vector<Case> cases = {
      {StateID::MainMenuState, true, true},        {StateID::CitySelectionState, true, true},
      {StateID::LevelSelectionState, true, false}, {StateID::InGameState, true, false},
      {StateID::PauseMenuState, true, false},      {StateID::StoreMenuState, true, false},
      {StateID::AchievementState, true, false},    {StateID::MainMenuState, false, false},
  };
  for (const Case& c : cases) {
    // The group starts out shown in each row, so a hidden one must be the work of the refresh.
    ShowEverything();
    host_->screen = c.screen;
    host_->online = c.online;
    manager::RefreshCappedTVAdState();
    EXPECT_EQ(group->activeSelf(), c.shown) << StateIDName(c.screen) << (c.online ? " online" : " offline");
  }
  // Without a first position the menu leaves the group as it is.
  m_->capTVPos1 = nullptr;
  host_->screen = StateID::MainMenuState;
  host_->online = true;
  // Hidden beforehand, so that staying hidden shows the refresh did not touch it. In the rows
  // above the group began shown and could not have told this.
  group->SetActive(false);
  manager::RefreshCappedTVAdState();
  EXPECT_FALSE(group->activeSelf());
  // The ad's state is still worked out and stored even though the group was left alone.
  EXPECT_EQ(m_->cappTVAdState, static_cast<int>(AdStatus::available));
}

TEST_F(CheckAdStatusTest, TheButtonsTextsAreTheLocalisedOnesWithTheRewardStepsAmounts) {
  Global::isAdEnabledFromServer = true;
  m_->isAdShownOnResultScreen = true;
  front_.ready.insert("Level_Earning_Booster");
  manager::CheckAdStatus(AdPlacement::Level_Earning_Booster);
  // The expected percentage is looked up and not written down, falling back to the manager's own
  // amount when the live data names none. An amount of 50 gives the text "+50%".
  const int percent = static_cast<int>(ads::livedata::RewardAmountFor(AdPlacement::Level_Earning_Booster)
                                           .value_or(manager::Statics().rewardPercentForLevelEarningBooster));
  EXPECT_EQ(m_->levelResultStateBonusTextRef->text(), "+" + std::to_string(percent) + "%");

  // With no ad ready the disabled button is chosen, and its label is the one that gets text.
  front_.ready.clear();
  manager::CheckAdStatus(AdPlacement::Level_Earning_Booster);
  EXPECT_EQ(m_->levelEarningBoosterObjects.moreAdsLaterText->text(), Localization::GetWithArabicFix("moreAdsLater"));

  // The ready list was emptied above, so Free_Spin is the only ad the front can offer here.
  front_.ready.insert("Free_Spin");
  manager::CheckAdStatus(AdPlacement::Free_Spin);
  EXPECT_EQ(m_->freeSpinObjects.freeSpinFreeText->text(), Localization::Get("free") + "!");
  EXPECT_EQ(m_->freeSpinObjects.freeSpinText->text(), Localization::Get("spin"));
  // The answer is stored as the text "true", not as a bool, and together with the placement's name
  // it describes the latest check, here the one for Free_Spin.
  EXPECT_EQ(Global::isAdAvailable, std::optional<std::string>("true"));
  EXPECT_EQ(Global::placementName, std::optional<std::string>("Free_Spin"));
}

TEST_F(CheckAdStatusTest, ASetsBuilderRunsWhenTheSetIsReadUntilItHasBuiltIt) {
  int tries = 0, spinTries = 0;
  bool screenMade = false;
  // Returning false means the set is not built yet and the builder should be asked again. The
  // first check fails and counts 1, the second succeeds and counts 2, and the third no longer
  // calls it, so tries ends at 2.
  m_->freeCoinObjects.build = [&] {
    ++tries;
    return screenMade;
  };
  // This one would succeed at once, so even a single read of the free spin's set would show up as
  // a count of 1.
  m_->freeSpinObjects.build = [&] {
    ++spinTries;
    return true;
  };
  Global::isAdEnabledFromServer = true;
  manager::CheckAdStatus(AdPlacement::Free_Coins);
  screenMade = true;
  manager::CheckAdStatus(AdPlacement::Free_Coins);
  manager::CheckAdStatus(AdPlacement::Free_Coins);
  EXPECT_EQ(tries, 2) << "the free coins' builder was not tried again, or ran after it had built";
  EXPECT_EQ(spinTries, 0) << "another placement's buttons were built with them";
}

TEST_F(CheckAdStatusTest, WithoutAManagerTheDecisionStillComes) {
  // The object is gone after the step, so m_ must not be used in the rest of this test. The front,
  // the host and the static flags remain, and the answers below rest on those alone.
  engine::Destroy(m_->gameObject());
  Step();
  Global::isAdEnabledFromServer = true;
  front_.ready.insert("Party_Bus");
  front_.ready.insert("Free_Coins");
  EXPECT_EQ(manager::CheckAdStatus(AdPlacement::Party_Bus), AdStatus::available);
  EXPECT_EQ(manager::CheckAdStatus(AdPlacement::Free_Coins), AdStatus::available);
  // No ad was made ready for it, so it gives limitOver, just as it does with a manager present.
  EXPECT_EQ(manager::CheckAdStatus(AdPlacement::Level_Earning_Booster), AdStatus::limitOver);
  // Not ready either, yet the answer is Default: a missing ad does not mean the same for every
  // placement.
  EXPECT_EQ(manager::CheckAdStatus(AdPlacement::Daily_Reward), AdStatus::Default);
  host_->online = false;
  // Its ad is still in the ready list, so the change from available to unavailable comes from the
  // connection alone.
  EXPECT_EQ(manager::CheckAdStatus(AdPlacement::Party_Bus), AdStatus::unavailable);
}

}  // namespace
