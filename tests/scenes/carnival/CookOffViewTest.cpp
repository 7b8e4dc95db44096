// The cook-off popup as the player sees it over the city map: filled from the
// carnival for the pasta street, then a buy-in short of gems and one that
// goes through. A headless screenshot of each is written as PNG into the
// test's temporary folder (or $TARVELLO_SCREENSHOT_DIR, kept for a person).

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "contracts/Contract.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiDriver.h"
#include "scenes/carnival/CookOffView.h"
#include "scenes/viewkit/ViewKit.h"
#include "state/experience/PlayerExperience.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace {

// Drives the cook-off and reward popups against a real CarnivalChallenge and reads back their
// texts, their visibility and the wallet. The fixture serves the same challenge object through
// contracts::Carnival that it keeps in `challenge`, so a call on either acts on one state. The
// first two tests build the view by hand and call ShowCookOff themselves; the others let
// AddCookOffPopup place everything and look it up by name. Stars, unlocks and the multiplier are
// statics on Global, set before the popup is opened.
class CookOffViewTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    temp_ = std::make_unique<testing_support::TempFolder>("scenes-carnival");
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    // An unset variable gives a null pointer and an empty one gives "", so the pointer is tested
    // before its first character. Both cases fall back to the temporary folder.
    folder_ = keep && *keep ? keep : temp_->path();
    std::filesystem::create_directories(folder_);
    challenge = std::make_shared<carnival::CarnivalChallenge>();
    engine().SetService<contracts::Carnival>(challenge);
  }
  void TearDown() override {
    ViewTest::TearDown();
    temp_.reset();
  }
  void ResetStatics() override {
    engine::PlayerPrefs::ResetForTests();
    ViewTest::ResetStatics();
    PlayerExperience::ResetForTests();
  }
  engine::Image Shoot(const std::string& name) {
    Step();
    const std::string path = folder_ + "/" + name + ".png";
    engine::Image image;
    // EXPECT is used because ASSERT needs a function that returns void. A failed capture is
    // reported and an image still goes back to the caller.
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
    EXPECT_EQ(image.width(), 1280);
    EXPECT_EQ(image.height(), 720);
    return image;
  }
  std::shared_ptr<carnival::CarnivalChallenge> challenge;
  std::unique_ptr<testing_support::TempFolder> temp_;
  std::string folder_;
};

TEST_F(CookOffViewTest, ThePopupShowsTheStreetsOffer) {
  // Three stars on levels 0 to 17 meet the requirement. The next test leaves them out and finds
  // the buy-in greyed, with 18 in its text.
  for (int i = 0; i < 18; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(i)] = 3;
  Global::set_cityIDForEnableChallenge(0);
  Global::isChallangeUnlocked[0] = true;
  // A plain factor in spite of its name: 1.5 shows as "+50%" on the badge, and the 45000 coins
  // below are 30000 times 1.5.
  Global::carnivalChallengeRewardMultipierInPercent = 1.5f;
  carnivalscene::CookOffView view = carnivalscene::BuildCookOffView();
  // The clicks further down need this wiring. The test with the greyed button never clicks and
  // goes without it.
  carnivalscene::WireCookOff(view, *challenge);
  challenge->OnClickCookOffButton(0);
  ASSERT_TRUE(challenge->lastCookOff);
  carnivalscene::ShowCookOff(view, *challenge->lastCookOff);
  EXPECT_TRUE(view.root->activeInHierarchy());
  EXPECT_EQ(view.coinCost->text(), "16500");
  EXPECT_EQ(view.gemCost->text(), "14");
  EXPECT_EQ(view.coinRewardMultiplied->text(), "45000");
  EXPECT_EQ(view.bonusText->text(), "+50%");
  EXPECT_TRUE(view.bonusBadge->activeInHierarchy());
  EXPECT_TRUE(view.participateEnabled->gameObject()->activeInHierarchy());
  EXPECT_FALSE(view.participateDisabled->gameObject()->activeInHierarchy());
  engine::Image shot = Shoot("carnival_cookoff");
  // The active flags above would also hold for a button that draws nothing, so the pixels inside
  // its rectangle are looked at as well.
  EXPECT_GT(
      viewtest::InkIn(
          shot, viewtest::ImageRect(view.participateEnabled->gameObject()->GetComponent<engine::ui::RectTransform>()),
          viewkit::palette::kPanel),
      100)
      << "the buy-in button is painted";

  // Short of gems: the popup stays with the shortfall, nothing taken.
  GameManagerWallet::set_TC(20000);
  // 10 gems against a price of 14 leaves 4 missing, hence the "(4)". The 20000 coins cover the
  // 16500, so gems alone stop the buy-in.
  GameManagerWallet::set_TG(10);
  view.participateEnabled->onClick.Invoke();
  EXPECT_TRUE(view.root->activeInHierarchy());
  EXPECT_NE(view.shortfallText->text().find("(4)"), std::string::npos) << view.shortfallText->text();
  EXPECT_EQ(GameManagerWallet::TG(), 10);
  Shoot("carnival_cookoff_short_of_gems");

  // Exactly the price, to show that an equal amount is enough and leaves 0.
  GameManagerWallet::set_TG(14);
  view.participateEnabled->onClick.Invoke();
  EXPECT_FALSE(view.root->activeInHierarchy()) << "a buy-in closes the popup";
  // 20000 less 16500. A smaller rest would mean that the refused attempt had already taken coins.
  EXPECT_EQ(GameManagerWallet::TC(), 3500);
  EXPECT_EQ(GameManagerWallet::TG(), 0);
}

TEST_F(CookOffViewTest, WithoutTheLevelsTheBuyInIsGreyedWithTheRequirement) {
  carnivalscene::CookOffView view = carnivalscene::BuildCookOffView();
  challenge->OnClickCookOffButton(0);
  // The offer is filled in even when levels are missing. The refusal is a state of the popup, not
  // an absent offer.
  carnivalscene::ShowCookOff(view, *challenge->lastCookOff);
  EXPECT_FALSE(view.participateEnabled->gameObject()->activeInHierarchy());
  EXPECT_TRUE(view.participateDisabled->gameObject()->activeInHierarchy());
  EXPECT_TRUE(view.requirementText->gameObject()->activeInHierarchy());
  EXPECT_NE(view.requirementText->text().find("18"), std::string::npos);
  EXPECT_FALSE(view.bonusBadge->activeInHierarchy()) << "multiplier 1";
  Shoot("carnival_cookoff_requirement");
}

// The map's carnival badge reaches the popup through the carnival's contract.
TEST_F(CookOffViewTest, TheMapsCallOpensTheScenesPopup) {
  carnivalscene::AddCookOffPopup();
  engine::GameObject* canvas = engine::GameObject::Find(carnivalscene::kCookOffCanvasName);
  ASSERT_NE(canvas, nullptr);
  engine::Transform* found = canvas->transform()->Find("challangeModepopup");
  ASSERT_NE(found, nullptr);
  engine::GameObject* popup = found->gameObject();
  EXPECT_FALSE(popup->activeSelf());
  contracts::Get<contracts::Carnival>().OnClickCookOffButton(0);
  EXPECT_TRUE(popup->activeSelf());
  contracts::Get<contracts::Carnival>().OnClickCookOffButton(99);
  EXPECT_TRUE(popup->activeSelf()) << "no street: nothing changes";
}

// The maps' back keys close the run-over popup first while it is active
// itself; hidden it must not count as open, or the key is swallowed.
TEST_F(CookOffViewTest, TheRunOverPopupIsOpenOnlyWhileShown) {
  carnivalscene::AddCookOffPopup();
  engine::GameObject* over = contracts::Get<contracts::Carnival>().ChallangeModeFineshPopup();
  ASSERT_NE(over, nullptr);
  EXPECT_FALSE(over->activeSelf()) << "built hidden";
  // AddCookOffPopup has to fill this hook. The challenge reaches the scene's run-over popup
  // through it.
  ASSERT_TRUE(challenge->mapHooks.showRunOver);
  challenge->mapHooks.showRunOver(true);
  Step();
  EXPECT_TRUE(over->activeInHierarchy());
  EXPECT_TRUE(engine::ui::UiDriver::Click("OkButton"));
  // Both flags are checked because an object under a hidden parent is inactive in the hierarchy
  // while its own flag may still be set.
  EXPECT_FALSE(over->activeSelf());
  EXPECT_FALSE(over->activeInHierarchy());
}

// All fifteen challenge levels starred: entering the map pays the reward and
// shows it over everything until its claim button closes it.
TEST_F(CookOffViewTest, AWonChallengeShowsItsRewardOverTheMapUntilClaimed) {
  carnivalscene::AddCookOffPopup();
  Global::set_cityIDForEnableChallenge(0);
  Global::isChallangeUnlocked[0] = true;
  Global::isChallengeEnabled[0] = true;
  for (int i = 0; i < 15; ++i) Global::starsAchievedPerChallangeLevel[static_cast<size_t>(i)] = 1;
  Global::SaveChallangeStarsAchievedPerLevel();
  // The expected amounts follow from 30000 coins and 30 gems: times 1.25 they are 37500 and 37.5,
  // and the fraction of a gem is dropped.
  Global::carnivalChallengeRewardMultipierInPercent = 1.25f;
  GameManagerWallet::set_TC(100);
  GameManagerWallet::set_TG(3);

  contracts::Carnival& served = contracts::Get<contracts::Carnival>();
  served.CheckChallengeCompleted();
  engine::GameObject* canvas = engine::GameObject::Find(carnivalscene::kRewardCanvasName);
  ASSERT_NE(canvas, nullptr);
  engine::Transform* popup = canvas->transform()->Find("challengeRewardPopupParent/challengeRewardPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
  EXPECT_TRUE(served.IsMapRewardPopupShown());
  EXPECT_EQ(popup->Find("challengeRewardCoinText")->GetComponent<engine::ui::Text>()->text(), "37500");
  EXPECT_EQ(popup->Find("challengeRewardGemText")->GetComponent<engine::ui::Text>()->text(), "37")
      << "the whole gems the wallet is paid, not the multiplied fraction";
  // The check has paid already, before the claim button is tapped.
  EXPECT_EQ(GameManagerWallet::TC(), 100 + 37500);
  EXPECT_EQ(GameManagerWallet::TG(), 3 + 37) << "the whole gems of 37.5";
  Shoot("carnival_reward");

  ASSERT_TRUE(engine::ui::UiDriver::Click("ClaimButton"));
  EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
  EXPECT_FALSE(served.IsMapRewardPopupShown());
  served.CheckChallengeCompleted();
  EXPECT_FALSE(popup->gameObject()->activeInHierarchy()) << "paid once";
}

}  // namespace
