// Rate-us, the in-app review and the community popup in the running program,
// against the local back end serving the game's own remote values with the
// three records switched on: the main menu's rate-us check reaches the social
// object and shows the popup at once for a player past its level, then only
// after the configured finished levels; its close opens the feedback form,
// whose text reaches the back end under the player's id; the review's
// placeholder sheet shows and ends the attempt; the community popup comes
// from the popup queue, its join opens the invite link, and its reward is
// paid once. Escape closes each screen. Every screen is shot on a wide and a
// tall screen ($TARVELLO_SCREENSHOT_DIR keeps the shots).
//
// The result screen's rate-us popups, against the same back end, with the
// server's rate switch on: the A/B value served for rate-us picks the flow. With "1"
// a won fifth level of the first street opens the stars popup over the
// result; two stars lead to the feedback mail (which names the player by the
// one id), five to the thank-you whose button opens the store page; Escape
// closes each, the first close counting as a skip, and the result screen
// stays. With "0" the result screen opens none of them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "app/settings/SettingScript.h"
#include "autoplay/LevelRun.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Social.h"
#include "core/rest/BackendSession.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "platform/backend/Database.h"
#include "platform/review/InAppReview.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "services/social/SocialKeys.h"
#include "services/social/community/Community.h"
#include "services/social/rating/RateUsConfig.h"
#include "services/social/rating/ResultRateUs.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"

namespace {

using programtest::kFrame;
using programtest::Shown;

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  const std::size_t at = text.find(what);
  EXPECT_NE(at, std::string::npos) << "the packaged values no longer hold " << what;
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

class SocialWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  SocialWiringTest()
      : WithPlayerTaps("social-wiring", "SocialWiring#1", {{platform::review::kScriptVariable, "shown"}}) {}
  void SetUp() override {
    platform::review::ResetForTests();
    // The back end serves the game's values with the three records switched on.
    const std::string file = "RemoteConfig/RemoteConfigValues.json";
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + file);
    std::stringstream text;
    text << in.rdbuf();
    std::string values = text.str();
    values =
        Replaced(values, R"(\"enableFeature\":false,\"requiredXP\":5)", R"(\"enableFeature\":true,\"requiredXP\":5)");
    values =
        Replaced(values, R"(\"enableFeature\":false,\"requiredXP\":4)", R"(\"enableFeature\":true,\"requiredXP\":4)");
    values = Replaced(values, R"(\"enableFeature\":false,\"canSurfaceAutoPopup\":false,\"canShowDiscordIcon\":false)",
                      R"(\"enableFeature\":true,\"canSurfaceAutoPopup\":true,\"canShowDiscordIcon\":true)");
    std::filesystem::create_directories(data_.path() + "/RemoteConfig");
    std::ofstream(data_.path() + "/" + file) << values;
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(2, 3, 6);
    Global::set_IsDemoLevelCompleted(true);
    engine::Application::SetUrlOpener(links_);
  }
  void TearDown() override {
    engine::Application::SetUrlOpener(nullptr);
    ProgramWithBackendTest::TearDown();
    platform::review::ResetForTests();
  }

  bool Served() {
    return StepUntil(
        [] {
          auto rateUs = social::rating::RateUsFirebaseDataHandler::Current();
          return rateUs && rateUs->rateUsFirebaseData().enableFeature &&
                 social::community::DiscordPopupFirebaseDataHandler::Current().enableFeature;
        },
        3000, kFrame, true);
  }
  // From the title screen to the city map, its entry's checks run.
  bool EnterTheCityMap() {
    if (programtest::Screen() == StateID::MainMenuState) Tap("PlayButton");
    return StepUntil([] { return programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; },
                     2000, kFrame, true);
  }
  void Back() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Frames(2);
  }
  std::vector<std::pair<std::string, std::string>> StoredFeedback() {
    std::vector<std::pair<std::string, std::string>> rows;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      for (const auto& row : sql.Execute("SELECT player, record FROM feedbacks"))
        rows.emplace_back(std::get<std::string>(row[0]), std::get<std::string>(row[1]));
      return false;
    });
    return rows;
  }

  std::shared_ptr<engine::RecordingUrlOpener> links_ = std::make_shared<engine::RecordingUrlOpener>();
};

TEST_F(SocialWiringTest, TheRateUsPopupComesAfterTheConfiguredLevelsAndALowAnswersFeedbackReachesTheBackEnd) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(Served()) << "the served records never switched rate-us and the community popup on";
  streetshots::Shots shots("social");
  contracts::Social& social = contracts::Get<contracts::Social>();
  MainMenuState* menu = MainMenuState::instance();
  ASSERT_NE(menu, nullptr);
  social::community::DiscordPopupManager::SetUserAttempted();  // the community popup out of the way

  // Past the popup's level: the city map's entry check shows it at once.
  ASSERT_TRUE(EnterTheCityMap());
  ASSERT_TRUE(StepUntil([] { return Shown("RateUsPopUp"); }, 200, kFrame, true))
      << "the city map's check did not reach the rate-us record";
  EXPECT_TRUE(social.CanTrackLevelsPlayed());
  ShootBothSizes(shots, "rate-us", {"RateButton", "LaterButton"});

  // Escape is the close cross: the feedback form follows, the HUD stays hidden.
  Back();
  EXPECT_FALSE(Shown("RateUsPopUp"));
  ASSERT_TRUE(Shown("FeedbackPopUp")) << "the back key did not open the feedback form";
  ShootBothSizes(shots, "feedback", {"SubmitButton"});
  engine::ui::InputField* input = engine::GameObject::Find("FeedbackInput")->GetComponent<engine::ui::InputField>();
  ASSERT_NE(input, nullptr);
  input->set_text("the noodles burn too fast");
  Tap("SubmitButton");
  EXPECT_TRUE(StepUntil([] { return !Shown("FeedbackPopUp"); }, 60, kFrame, true))
      << "the form stayed open once its tap was heard out";
  const std::string player = BackendSession::PlayerId(server_->baseUrl());
  ASSERT_FALSE(player.empty());
  ASSERT_TRUE(StepUntil([&] { return !StoredFeedback().empty(); }, 2000, kFrame, true))
      << "the back end kept no feedback";
  EXPECT_EQ(StoredFeedback()[0].first, player);
  EXPECT_EQ(StoredFeedback()[0].second, R"({"playFabID":")" + player + R"(","feedBack":"the noodles burn too fast"})");

  // Counting from 0 again: one finished level is not enough, two are.
  social.IncrementLevelsPlayed(1);
  menu->CheckForRateUsPopUp();
  Frames(2);
  EXPECT_FALSE(Shown("RateUsPopUp")) << "the popup came back after one level of two";
  social.IncrementLevelsPlayed(1);
  menu->CheckForRateUsPopUp();
  Frames(2);
  ASSERT_TRUE(Shown("RateUsPopUp"));
  // Closed again: Escape leaves the form without sending anything.
  Tap("CloseButton");
  ASSERT_TRUE(StepUntil([] { return Shown("FeedbackPopUp"); }, 60, kFrame, true));
  Back();
  EXPECT_FALSE(Shown("FeedbackPopUp")) << "Escape did not close the feedback form";
  EXPECT_EQ(StoredFeedback().size(), 1u);
  social.IncrementLevelsPlayed(2);
  menu->CheckForRateUsPopUp();
  Frames(2);
  ASSERT_TRUE(Shown("RateUsPopUp"));

  // Rate now opens the store page and ends the offers for good.
  Tap("RateButton");
  EXPECT_TRUE(StepUntil([] { return !Shown("RateUsPopUp"); }, 60, kFrame, true));
  ASSERT_EQ(links_->opened.size(), 1u);
  EXPECT_EQ(links_->opened[0], "https://play.google.com/store/apps/details?id=com.corvane.tarvello");
  EXPECT_TRUE(Global::IsNewRatingPopUpShown());
  social.IncrementLevelsPlayed(5);
  menu->CheckForRateUsPopUp();
  Frames(2);
  EXPECT_FALSE(Shown("RateUsPopUp"));
}

TEST_F(SocialWiringTest, TheReviewsPlaceholderSheetShowsOnTheCityMapsEntryAndEscapeLeavesItEndingTheAttempt) {
  platform::review::SetScript(std::nullopt);
  ::unsetenv(platform::review::kScriptVariable);
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(Served());
  streetshots::Shots shots("social");
  Global::set_IsNewRatingPopUpShown(true);  // the popup of the main menu out of the way
  social::community::DiscordPopupManager::SetUserAttempted();
  ASSERT_TRUE(EnterTheCityMap());
  ASSERT_TRUE(StepUntil([] { return Shown("InAppReviewSheet"); }, 200, kFrame, true))
      << "the city map's check did not ask for the review";
  ShootBothSizes(shots, "review", {"SubmitButton", "NotNowButton"});
  Back();
  EXPECT_FALSE(Shown("InAppReviewSheet")) << "Escape did not leave the review sheet";
  Frames(2);
  EXPECT_NE(social::kNativeLastAttempt.GetString(), "") << "the attempt was not stamped";
  MainMenuState::instance()->CheckForRateUsPopUp();
  Frames(3);
  EXPECT_FALSE(Shown("InAppReviewSheet")) << "the cool-down let a second attempt through";
}

TEST_F(SocialWiringTest, TheCommunityPopupComesFromTheQueueItsJoinOpensTheInviteAndItsRewardIsPaidOnce) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(Served());
  streetshots::Shots shots("social");
  contracts::Social& social = contracts::Get<contracts::Social>();
  Global::set_IsNewRatingPopUpShown(true);  // the rate-us popup out of the way
  ASSERT_TRUE(EnterTheCityMap());
  // Its place in the queue is the city map come back to from the settings or
  // a result: the queue's states as the settings' close leaves them, then
  // the city map's entry check.
  PopUpManager::set_CurrentState(PopupState::Settings);
  PopUpManager::set_CurrentState(PopupState::CitySelection);
  social.CheckAndEnableDiscordPopups();
  ASSERT_TRUE(StepUntil([] { return Shown("DiscordPopup"); }, 400, kFrame, true))
      << "entering the city map did not surface the community popup";
  EXPECT_NE(social::community::DiscordPopupManager::Progress().lastSeen, 0) << "its surfacing was not stamped";
  ShootBothSizes(shots, "community", {"JoinButton"});
  Back();
  EXPECT_FALSE(Shown("DiscordPopup")) << "Escape did not close the community popup";
  EXPECT_FALSE(social.CanShowAutoPopup()) << "the cool-down did not start";

  social.EnableDiscordPopup();
  Frames(2);
  Tap("JoinButton");
  EXPECT_FALSE(Shown("DiscordPopup"));
  ASSERT_EQ(links_->opened.size(), 1u);
  EXPECT_EQ(links_->opened[0], "https://discord.gg/tarvello-kitchen");
  EXPECT_TRUE(social::community::DiscordPopupManager::Progress().isUserAttempted);

  // The reward made ready (the developer's switch): the queue shows its view, which pays it.
  const int32_t gems = GameManagerWallet::TG();
  social::community::DiscordPopupManager::SetRewardIsReady();
  ASSERT_TRUE(StepUntil([] { return Shown("DiscordReward"); }, 400, kFrame, true));
  EXPECT_EQ(GameManagerWallet::TG(), gems + 50);
  ShootBothSizes(shots, "community-reward", {"ClaimButton"});
  Back();
  EXPECT_FALSE(Shown("DiscordReward")) << "Escape did not close the reward view";
  social.EnableRewardPopup();
  Frames(2);
  Back();
  EXPECT_EQ(GameManagerWallet::TG(), gems + 50) << "the joining reward was paid twice";
}

// The icon stands in the HUD's right column under the quests' icon, the
// column's one shown place: the column's down arrow brings it in reach.
TEST_F(SocialWiringTest, TheCommunityIconShowsOnTheCityMapOnceServedAndItsTapOpensThePopupThatEscapeCloses) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(Served());
  Global::set_IsNewRatingPopUpShown(true);                     // the rate-us popup out of the way
  social::community::DiscordPopupManager::SetUserAttempted();  // and the community popup's own surfacing
  Global::set_canEnableDailyQuestIcon(true);
  ASSERT_TRUE(EnterTheCityMap());
  // The new chef's introduction greets the city map first.
  StepUntil(
      [] {
        if (Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
        return false;
      },
      60, kFrame, true);
  ASSERT_TRUE(Shown("CommunityIcon")) << "the community icon does not show on the city map with its record on";
  ASSERT_TRUE(Shown("DailyQuestIcon"));
  EXPECT_FALSE(Find("CommunityIcon")) << "the column showed its second icon over its one place";
  ASSERT_TRUE(Find("DownArrow")) << "the column hides the community icon and offers no arrow to it";
  Tap("DownArrow");
  ASSERT_TRUE(StepUntil([this] { return Find("CommunityIcon") != nullptr; }, 300, kFrame, true))
      << "the column's down arrow did not bring the community icon in reach";
  Frames(30);  // the column's scroll comes to its end
  streetshots::Shots shots("social");
  shots.Shoot("community-icon");

  Tap("CommunityIcon");
  ASSERT_TRUE(StepUntil([] { return Shown("DiscordPopup"); }, 60, kFrame, true))
      << "the community icon's tap did not open the community popup";
  Back();
  EXPECT_FALSE(Shown("DiscordPopup")) << "Escape did not close the community popup";
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState);
  EXPECT_TRUE(Shown("CommunityIcon")) << "the icon went with the popup it opened";
}

class ResultRateUsWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  ResultRateUsWiringTest() : WithPlayerTaps("result-rate-us", "ResultRateUs#1") {}
  // The back end serves the game's values with the rate-us A/B value `served`.
  void Serve(const std::string& served) {
    const std::string file = "RemoteConfig/RemoteConfigValues.json";
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + file);
    std::stringstream text;
    text << in.rdbuf();
    std::string values = text.str();
    const std::string authored = R"("TRV_RateUs_Feature": "0")";
    const std::size_t at = values.find(authored);
    ASSERT_NE(at, std::string::npos) << "the packaged values no longer hold the rate-us A/B value";
    values.replace(at, authored.size(), R"("TRV_RateUs_Feature": ")" + served + "\"");
    std::filesystem::create_directories(data_.path() + "/RemoteConfig");
    std::ofstream(data_.path() + "/" + file) << values;
  }
  // The player won four levels of the first street; its fifth is open. The
  // value was served on an earlier run too, so this run's assignment reads it.
  void StartAs(const std::string& served) {
    Serve(served);
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(4, 5, 6);
    Global::set_IsDemoLevelCompleted(true);
    Global::set_F_RMC_AB_Value_TRV_RateUs_Feature(served);
    engine::Application::SetUrlOpener(links_);
    SettingScript::supportMailAddress = "support@tarvello.example";
    // The time service's rate switch, as a back end that sends "android_rate" sets it.
    Global::isRateEnabledFromServer = true;
  }
  void SetUp() override {}
  void TearDown() override {
    engine::Application::SetUrlOpener(nullptr);
    ProgramWithBackendTest::TearDown();
  }
  void Back() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Frames(2);
  }
  // Level 5 of the pasta street, won with every star as its time runs out.
  void WinLevelFive() {
    autoplay::PrepareLevel({false, 5});
    engine::SceneManager::LoadScene("City1");
    ASSERT_TRUE(StepUntil([] { return GameManager::canGoInside && GameManager::instance(); }, 400, kFrame, true))
        << "play did not start on City1";
    Frames(4);
    LevelEarnings::OfThisRun().SetOutright(LevelData::levelTarget[2] + 50);
    LevelData::levelTimer = CustomerHandler::instance()->time - 0.5f;
    ASSERT_TRUE(StepUntil([] { return autoplay::ResultScreenUp(); }, 600, kFrame, true))
        << "the result screen did not come";
  }
  bool Assigned(contracts::RateUsVariantNew variant) {
    return StepUntil([variant] { return contracts::Get<contracts::Analytics>().rateUsVariant() == variant; }, 3000,
                     kFrame, true);
  }

  std::shared_ptr<engine::RecordingUrlOpener> links_ = std::make_shared<engine::RecordingUrlOpener>();
};

TEST_F(ResultRateUsWiringTest, WithTheServedStarsFlowAWonFifthLevelOpensTheStarsAndEachNextPopupClosesOnEscape) {
  StartAs("1");
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(Assigned(contracts::RateUsVariantNew::var_rate_us_no_reward))
      << "the served A/B value and the rate switch did not pick the result screen's flow: switch "
      << Global::isRateEnabledFromServer << ", variant "
      << static_cast<int>(contracts::Get<contracts::Analytics>().rateUsVariant()) << ", served \""
      << Global::F_RMC_AB_Value_TRV_RateUs_Feature() << "\"";
  WinLevelFive();
  contracts::Social& social = contracts::Get<contracts::Social>();
  ASSERT_TRUE(StepUntil([] { return Shown("RateUsStarsPopup"); }, 600, kFrame, true))
      << "the result screen did not open the stars popup";
  EXPECT_TRUE(social.IsRateUsPopupShown());
  streetshots::Shots shots("result-rate-us");
  ShootBothSizes(shots, "stars", {"Star1", "Star5", "LaterButton"});
  EXPECT_FALSE(Find("SubmitButton")) << "the submit can be tapped before a star is lit";

  // Escape skips: the popup goes, the result screen stays.
  Back();
  EXPECT_FALSE(Shown("RateUsStarsPopup"));
  EXPECT_FALSE(social.IsRateUsPopupShown());
  EXPECT_EQ(Global::RateUsSkipButtonClicked(), 1);
  EXPECT_TRUE(autoplay::ResultScreenUp()) << "the back key left the result screen with the popup";

  // The next day: two stars lead to the feedback mail, which names the player alone.
  social::kUpdatedRateUsPopupShownTime.SetString("");
  social.OpenRateUsPopup();
  Frames(2);
  ASSERT_TRUE(Shown("RateUsStarsPopup"));
  Tap("Star2");
  Frames(10);
  Tap("SubmitButton");
  ASSERT_TRUE(Shown("RateUsEmailPopup"));
  EXPECT_TRUE(Global::IsUpdatedRateUsSelectedStarOnce());
  ShootBothSizes(shots, "mail", {"SendMailButton"});
  Tap("SendMailButton");
  EXPECT_FALSE(Shown("RateUsEmailPopup"));
  ASSERT_EQ(links_->opened.size(), 1u);
  const std::string& mail = links_->opened[0];
  EXPECT_EQ(mail.rfind("mailto:support@tarvello.example?subject=Tarvello%20Feedback&body=", 0), 0u) << mail;
  const std::string player = BackendSession::PlayerId(server_->baseUrl());
  ASSERT_FALSE(player.empty());
  EXPECT_NE(mail.find("User%20ID%3A%20" + player), std::string::npos) << "the mail does not name the player";
  EXPECT_EQ(mail.find("Tracker%20ID"), std::string::npos) << "the mail carries the device's id";

  // Five stars (a player the offers are open to again): the thank-you, whose button opens the store page.
  Global::set_IsUpdatedRateUsSelectedStarOnce(false);
  Global::set_RateUsSkipButtonClicked(0);
  social::kUpdatedRateUsPopupShownTime.SetString("");
  social.OpenRateUsPopup();
  Frames(2);
  Tap("Star5");
  Frames(10);
  Tap("SubmitButton");
  ASSERT_TRUE(Shown("RateUsRewardPopup"));
  EXPECT_TRUE(social.IsRateUsPopupShown());
  ShootBothSizes(shots, "thanks", {"RateButton"});
  Back();
  EXPECT_FALSE(Shown("RateUsRewardPopup")) << "Escape did not close the thank-you";
  EXPECT_TRUE(autoplay::ResultScreenUp());
  EXPECT_EQ(Global::RateUsSkipButtonClicked(), 1) << "closing the thank-you counted as a skip";

  // Each next popup once more: Escape leaves the mail offer, the thank-you's button opens the store page.
  social::rating::RateusManager* manager = social::rating::RateusManager::Instance();
  ASSERT_NE(manager, nullptr);
  manager->OpenEmailPopup();
  Frames(2);
  ASSERT_TRUE(Shown("RateUsEmailPopup"));
  Back();
  EXPECT_FALSE(Shown("RateUsEmailPopup")) << "Escape did not close the mail offer";
  EXPECT_TRUE(autoplay::ResultScreenUp());
  manager->OpenRewardPopup();
  Frames(2);
  Tap("RateButton");
  Frames(5);
  EXPECT_FALSE(Shown("RateUsRewardPopup"));
  ASSERT_EQ(links_->opened.size(), 2u);
  EXPECT_EQ(links_->opened[1], "https://play.google.com/store/apps/details?id=com.corvane.tarvello");
}

TEST_F(ResultRateUsWiringTest, WithTheServedOldFlowTheResultScreenOpensNoStars) {
  StartAs("0");
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(Assigned(contracts::RateUsVariantNew::var_rate_us_old_flow));
  WinLevelFive();
  Frames(200);
  EXPECT_FALSE(Shown("RateUsStarsPopup")) << "the old flow opened the result screen's stars";
  EXPECT_FALSE(contracts::Get<contracts::Social>().IsRateUsPopupShown());
  EXPECT_EQ(social::kUpdatedRateUsPopupShownTime.GetString(), "");
}

}  // namespace
