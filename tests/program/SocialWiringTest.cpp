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
#include "contracts/Contract.h"
#include "contracts/Social.h"
#include "core/rest/BackendSession.h"
#include "engine/input/Input.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiDriver.h"
#include "platform/backend/Database.h"
#include "platform/review/InAppReview.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "services/social/SocialKeys.h"
#include "services/social/community/Community.h"
#include "services/social/rating/RateUsConfig.h"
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
  EXPECT_FALSE(Shown("FeedbackPopUp"));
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
  ASSERT_TRUE(Shown("FeedbackPopUp"));
  Back();
  EXPECT_FALSE(Shown("FeedbackPopUp")) << "Escape did not close the feedback form";
  EXPECT_EQ(StoredFeedback().size(), 1u);
  social.IncrementLevelsPlayed(2);
  menu->CheckForRateUsPopUp();
  Frames(2);
  ASSERT_TRUE(Shown("RateUsPopUp"));

  // Rate now opens the store page and ends the offers for good.
  Tap("RateButton");
  EXPECT_FALSE(Shown("RateUsPopUp"));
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

}  // namespace
