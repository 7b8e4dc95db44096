// The chef challenges as the program registers them: one object serves each
// of the two events' contracts, the registry hands out their switch, data
// and download handlers, and while switched off they answer as off; a
// published record that switches the event on, served by the local back end,
// brings both data files to the versions it names through the one sync path,
// and the event opens for a player past the unlock level. A fetched file that
// does not read whole never replaces the copy, and the version held stays.
// With the event on, the city map's check opens a run on the window's street,
// and the player meets its screens: the icon, the info and main popups, the
// level start with its prices, the ticket panel, a level with the event's
// HUD, the extra-life offer and the result, each left by the back key.
// The same served record switching the bakery twin on for a season that
// began 15 days ago opens, at the city map's check, the third week's run on
// street 3 from the twin's shipped numbers, paying through the reward
// model the milestones its likes already reach, once; the twin's published
// numbers reach the device at the version the record names.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "autoplay/Bot.h"
#include "content/paths/AwsConstants.h"
#include "content/versions/VersionedDataFile.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "contracts/Session.h"
#include "contracts/Store.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SuperChef.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/ServerTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/storage/BasicUtilities.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/json/JsonNode.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "events/chef/ChefConfig.h"
#include "events/chef/ChefData.h"
#include "events/chef/ChefDownloads.h"
#include "events/chef/ChefKeys.h"
#include "events/chef/ChefParticles.h"
#include "events/chef/ChefService.h"
#include "events/chef/ChefTickets.h"
#include "events/chef/PelbinCalendar.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenManager.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"
#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "platform/store/StoreClient.h"
#include "program/LessonWalk.h"
#include "program/PlayerTaps.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramWithBackend.h"
#include "program/ReadableScreens.h"
#include "program/ScreenTexts.h"
#include "program/SideIconsUnderPopups.h"
#include "progression/results/LevelResultState.h"
#include "progression/tutorial/OnBoarding.h"
#include "services/offers/persistentpack/PersistentStarterPackSystem.h"
#include "services/session/SessionHandler.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/FileContents.h"
#include "support/StreetShots.h"
#include "ui/views/SmallViews.h"

namespace {

using contracts::Get;
using Corvane::Tarvello::Dependepncy::DataDependencies;
using events::chef::SuperChefClass;
using events::chef::SuperChefDataHandler;
using offers::persistentpack::PersistentStarterPackSystem;

// What the two level starts' lessons name, found by the popups' button names
// as a player finds them: the No-Burn switch, then the first mode; the box and
// the guide leave the popup's other buttons and its close in sight.
const lessonwalk::Named_* LevelStartLessonNames(InGameBoardingIDs step) {
  using lessonwalk::Hint;
  using lessonwalk::Named;
  using S = InGameBoardingIDs;
  static const std::vector<lessonwalk::Named_> steps = {
      {S::superChefTapTap,
       Hint::Tap,
       "the No-Burn switch",
       [] { return Named("superChefLevelStartPopUpNoBurnPowerUpButton"); },
       nullptr,
       {"superChefLevelStartPopUp1XButton", "superChefLevelStartPopUp2XButton", "superChefLevelStartPopUp3XButton",
        "superChefLevelStartPopUpTicketButton", "SuperChefLevelStartPopUpCloseButton"}},
      {S::superChefVedazaPastryIntro,
       Hint::Tap,
       "the Tasty Pastry",
       [] { return Named("SuperChef_VedazaPastryHUDButton"); },
       nullptr,
       {"SuperChefLevelHud/Strip"}},
      // In the level, the likes' and the hearts' lessons wait for a tap
      // anywhere and leave the counters they are about in sight.
      {S::superChefLikeGainFtue1, Hint::None, "the likes' counter", nullptr, nullptr, {"inGame_Likes"}},
      {S::superChefHeartLossFtue1, Hint::None, "the hearts' counter", nullptr, nullptr, {"inGame_LifeCount"}},
      {S::superChefTicketpress,
       Hint::Tap,
       "the 1x mode",
       [] { return Named("superChefLevelStartPopUp1XButton"); },
       nullptr,
       {"superChefLevelStartPopUp2XButton", "superChefLevelStartPopUp3XButton",
        "superChefLevelStartPopUpNoBurnPowerUpButton", "superChefLevelStartPopUpTicketButton",
        "SuperChefLevelStartPopUpCloseButton"}},
      {S::pelbinNoBurnIntro,
       Hint::Tap,
       "the No-Burn switch",
       [] { return Named("pelbinEventLevelStartPopUpNoBurnPowerUpButton"); },
       nullptr,
       {"pelbinEventLevelStartPopUp1XButton", "pelbinEventLevelStartPopUp2XButton",
        "pelbinEventLevelStartPopUp3XButton", "pelbinEventLevelStartPopUpTicketButton",
        "PelbinEventLevelStartPopUpCloseButton"}},
      {S::pelbinPickALevel2Begin,
       Hint::Tap,
       "the 1x mode",
       [] { return Named("pelbinEventLevelStartPopUp1XButton"); },
       nullptr,
       {"pelbinEventLevelStartPopUp2XButton", "pelbinEventLevelStartPopUp3XButton",
        "pelbinEventLevelStartPopUpNoBurnPowerUpButton", "pelbinEventLevelStartPopUpTicketButton",
        "PelbinEventLevelStartPopUpCloseButton"}},
      // With the switch learnt, Pelbin's reminder waits for a tap anywhere
      // and leaves the level start's buttons in sight.
      {S::PelbinReminder,
       Hint::None,
       "the level start",
       nullptr,
       nullptr,
       {"pelbinEventLevelStartPopUp1XButton", "pelbinEventLevelStartPopUpNoBurnPowerUpButton",
        "PelbinEventLevelStartPopUpCloseButton"}},
      // The first run on the city map: Pelbin's hello, welcome and cookbook
      // wait for a tap anywhere beside his icon; then the icon itself.
      {S::pelbinHelloChef, Hint::None, "the chef's hello", nullptr, nullptr, {"PelbinEventIcon"}},
      {S::PelbinWelcome2TRV, Hint::None, "the chef's welcome", nullptr, nullptr, {"PelbinEventIcon"}},
      {S::Pelbincookbook, Hint::None, "the chef's cookbook", nullptr, nullptr, {"PelbinEventIcon"}},
      {S::PelbinTapOnMyIcon, Hint::Tap, "the chef's icon", [] { return Named("PelbinEventIcon"); }, nullptr, {}},
  };
  for (const lessonwalk::Named_& named : steps)
    if (named.step == step) return &named;
  return nullptr;
}

// The lesson showing now, looked at a desktop's and a phone's shape as the
// player sees it: what the walk found wrong.
std::vector<std::string> LookAtTheLessonAtBothSizes(const std::function<void()>& frame) {
  std::vector<std::string> faults;
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    engine::Screen::SetSize(width, height);
    lessonwalk::LessonWalk walk(LevelStartLessonNames);
    for (int i = 0; i < 12; ++i) {
      frame();
      walk.Look();
    }
    const std::vector<std::string> found = walk.Faults();
    faults.insert(faults.end(), found.begin(), found.end());
    if (walk.WordsLooked() == 0)
      faults.push_back("no words looked at, at " + std::to_string(width) + "x" + std::to_string(height));
  }
  engine::Screen::SetSize(1280, 720);
  frame();
  return faults;
}

// An event's level start and its two lessons, the No-Burn switch then the
// modes, with the hands that work its screens.
struct LevelStartLessons {
  const char* mainPopup;
  const char* levelStart;
  const char* noBurnButton;
  InGameBoardingIDs noBurnStep;
  InGameBoardingIDs modesStep;
  bool (*noBurnLearnt)();
  const bool* noBurnSwitchOn;               // the level start's switch, for the level to come
  std::function<void()> openTheLevelStart;  // from the event's main popup
  std::function<void(const char*)> tap;
  std::function<void()> back;
  std::function<void()> frame;
};

// Each lesson points at what it names and reads well at both shapes without
// covering the popup's buttons, and the back key closes the level start and
// the lesson with it, the switch still to be learnt until its button is
// pressed at the next level start.
void WalkTheLevelStartLessons(const LevelStartLessons& l) {
  contracts::Tutorial& tutorial = Get<contracts::Tutorial>();
  auto shows = [&tutorial](InGameBoardingIDs step) {
    return tutorial.currentBoardingID() == step && lessonwalk::Shown(tutorial.inGameOnBoardingObj(step));
  };
  l.openTheLevelStart();
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(programtest::Shown(l.levelStart));
  ASSERT_TRUE(shows(l.noBurnStep)) << "the first level start teaches the No-Burn switch";
  const std::vector<std::string> noBurnFaults = LookAtTheLessonAtBothSizes(l.frame);
  EXPECT_TRUE(noBurnFaults.empty()) << ::testing::PrintToString(noBurnFaults);
  EXPECT_FALSE(MenuSystem::isBackDisabled) << "the lesson took the back key";

  l.back();
  EXPECT_FALSE(programtest::Shown(l.levelStart));
  EXPECT_TRUE(programtest::Shown(l.mainPopup));
  EXPECT_FALSE(lessonwalk::Shown(tutorial.inGameOnBoardingObj(l.noBurnStep))) << "the lesson stayed up";
  EXPECT_FALSE(tutorial.onBoardingPlaying());
  EXPECT_FALSE(l.noBurnLearnt());

  l.openTheLevelStart();
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(shows(l.noBurnStep)) << "shown again at the next level start";
  l.tap(l.noBurnButton);
  EXPECT_TRUE(l.noBurnLearnt());
  ASSERT_TRUE(shows(l.modesStep)) << "the switch brings the modes' lesson";
  const std::vector<std::string> modeFaults = LookAtTheLessonAtBothSizes(l.frame);
  EXPECT_TRUE(modeFaults.empty()) << ::testing::PrintToString(modeFaults);
  l.back();
  EXPECT_FALSE(programtest::Shown(l.levelStart));
  EXPECT_FALSE(lessonwalk::Shown(tutorial.inGameOnBoardingObj(l.modesStep))) << "the lesson stayed up";
  EXPECT_FALSE(tutorial.onBoardingPlaying());
  EXPECT_FALSE(*l.noBurnSwitchOn) << "the closed level start kept its switch on";
  l.back();
  EXPECT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::CitySelectionState);
  EXPECT_FALSE(programtest::Shown(l.mainPopup));
}

class ChefChallengesWiringTest : public programtest::ProgramInProcessTest {
 protected:
  ChefChallengesWiringTest() : ProgramInProcessTest("chef-wiring", "ChefWiring#1") {}
};

TEST_F(ChefChallengesWiringTest, OneObjectServesEachEventAndTheRegistryHandsOutTheChefHandlers) {
  programtest::ReturningPastaPlayer(6, 7, 40);
  ASSERT_TRUE(ReachTheMenus());
  EXPECT_NE(dynamic_cast<events::chef::SuperChefService*>(&Get<contracts::SuperChef>()), nullptr);
  EXPECT_NE(dynamic_cast<events::chef::PelbinEventService*>(&Get<contracts::PelbinEvent>()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<events::chef::SuperChefFirebaseDataHandler>(
                DataDependencies::SuperChefFirebaseDataHandler()),
            nullptr);
  EXPECT_NE(SuperChefDataHandler::Current(), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<events::chef::SuperChefLevelDataDownloadHandler>(
                DataDependencies::SuperChefLevelDataDownloadHandler()),
            nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<events::chef::SuperChefEventDataDownloadHandler>(
                DataDependencies::SuperChefEventDataDownloadHandler()),
            nullptr);
  ASSERT_TRUE(SuperChefDataHandler::Current()->SuperChefEventData()) << "the session's start read the event data";

  // Switched off by the authored record: every caller that branches on the
  // event finds it off, without tickets and outside its mode, however far
  // the player is.
  const struct {
    const char* what;
    bool answer;
    bool expected;
  } rows[] = {
      {"super-chef master in the scene", Get<contracts::SuperChef>().HasMaster(), false},
      {"super-chef event activated", Get<contracts::SuperChef>().IsEventActivated(), false},
      {"super-chef leaves the pause alone", Get<contracts::SuperChef>().shoudShowPause(), true},
      {"super-chef ticket on the next gem flight", Get<contracts::SuperChef>().ticketCollectForSuperChef(), false},
      {"Pelbin master in the scene", Get<contracts::PelbinEvent>().HasMaster(), false},
      {"Pelbin leaves the pause alone", Get<contracts::PelbinEvent>().shoudShowPause(), true},
  };
  for (const auto& row : rows) EXPECT_EQ(row.answer, row.expected) << row.what;
  const struct {
    const char* what;
    int answer;
    int expected;
  } counts[] = {
      // Every mode check takes 0 to 2 as 1x to 3x; anything else is no mode.
      {"super-chef mode type", Get<contracts::SuperChef>().modeType(), -1},
      {"Pelbin mode type", Get<contracts::PelbinEvent>().modeType(), -1},
      {"super-chef lives", Get<contracts::SuperChef>().iTotalLives(), 0},
  };
  for (const auto& row : counts) EXPECT_EQ(row.answer, row.expected) << row.what;
  EXPECT_EQ(Get<contracts::SuperChef>().ExtraLifePurchasePopUp(), nullptr);
}

// A level object with customers, a target and time, for every street and
// mode of the event.
std::string ServedLevelFile() {
  std::string text = R"({"dataVersion": "V_1.1")";
  for (int street : events::chef::kSuperChefStreets) {
    text += ", \"City" + std::to_string(street) + "\": [{";
    for (int n = 1; n <= events::chef::kSuperChefLevels; ++n)
      text += (n > 1 ? ", " : "") + std::string("\"Level") + std::to_string(n) +
              R"(": [{"ReferenceLevel": 1, "SIZE": 2, "TARGET": 2, "TIME": 90, "C1": "0,1,40,0,0"}])";
    text += "}]";
  }
  return text + "}";
}

// The authored record switched on and naming version V_1.1 of both files, as
// the live-ops team would publish it, served by the local back end with the
// two files under their remote paths.
class ChefServedRecordWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  explicit ChefServedRecordWiringTest(std::string servedEventData)
      : ProgramWithBackendTest("chef-served", "ChefServed#1"), servedEventData_(std::move(servedEventData)) {
    std::filesystem::copy(engine::Paths::assetsPath() + "/content", data_.path(),
                          std::filesystem::copy_options::recursive);
    Serve("EventData/V_1.1/SuperChefEventData.txt", servedEventData_);
    Serve("LevelData/V_1.1/SuperChefLevelData.txt", ServedLevelFile());
  }
  void Serve(const std::string& path, const std::string& text) {
    const std::filesystem::path file = std::filesystem::path(data_.path()) / "Game+Config+Sheets" / "SuperChef" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  void BeforeTheProgramStarts() override {
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
    engine::JsonNode values;
    ASSERT_TRUE(engine::JsonNode::TryParse(std::string(std::istreambuf_iterator<char>(in), {}), values));
    const engine::JsonNode* authored = values.Find("TRV_SuperChef");
    ASSERT_NE(authored, nullptr);
    std::string record = authored->text();
    std::vector<std::pair<std::string, std::string>> edits = {
        {R"("killSwitch":true)", R"("killSwitch":false)"},
        {R"("levelDataVersion":"V_1.0")", R"("levelDataVersion":"V_1.1")"},
        {R"("eventDataVersion":"V_1.0")", R"("eventDataVersion":"V_1.1")"}};
    edits.insert(edits.end(), moreEdits_.begin(), moreEdits_.end());
    for (const auto& [from, to] : edits) {
      const size_t at = record.find(from);
      ASSERT_NE(at, std::string::npos) << from << " in " << record;
      record.replace(at, from.size(), to);
    }
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_SuperChef", record);
    ::setenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable, server_->baseUrl().c_str(), 1);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    SessionHandler::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
    ::DependencyResolver::ResetForTests();
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
  }

  std::string servedEventData_;
  // Further changes of the published record.
  std::vector<std::pair<std::string, std::string>> moreEdits_;
};

std::string AuthoredEventData() {
  return testing_support::ReadFile(engine::Paths::assetsPath() + "/resources/SuperChef/SuperChefEventData.txt");
}

std::string WithTicketCost(const std::string& cost) {
  std::string text = AuthoredEventData();
  const std::string from = R"("TicketCost1x": "10")";
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), R"("TicketCost1x": ")" + cost + "\"");
  return text;
}

class ChefPublishedFilesWiringTest : public ChefServedRecordWiringTest {
 protected:
  ChefPublishedFilesWiringTest() : ChefServedRecordWiringTest(WithTicketCost("12")) {}
};

TEST_F(ChefPublishedFilesWiringTest, TheServedRecordBringsBothFilesToItsVersionAndOpensTheEventPastTheUnlockLevel) {
  programtest::ReturningPastaPlayer(6, 7, 11);
  ASSERT_TRUE(ReachTheMenus());
  contracts::SuperChef& superChef = Get<contracts::SuperChef>();
  ASSERT_TRUE(StepUntil(
      [] {
        return SuperChefDataHandler::SuperChefLevelDataVersion() == "V_1.1" &&
               SuperChefDataHandler::SuperChefEventDataVersion() == "V_1.1";
      },
      3000, 1.0f / 30.0f, true))
      << "level data " << SuperChefDataHandler::SuperChefLevelDataVersion() << ", event data "
      << SuperChefDataHandler::SuperChefEventDataVersion();
  EXPECT_TRUE(superChef.IsEventActivated())
      << SuperChefDataHandler::Current()->DataFault().value_or("the data is usable") << ", level "
      << PlayerExperience::PL();

  std::string why;
  const auto copy = events::chef::SuperChefEventFile::Read(
      Utilities::BasicUtilities::ReadTextFile(std::string(events::chef::SuperChefEventFile::kFileName), true), why);
  ASSERT_TRUE(copy) << why;
  EXPECT_EQ(copy->TicketCost1x, 12) << "the published copy is on the device";
  EXPECT_EQ(SuperChefDataHandler::Current()->SuperChefEventData()->TicketCost1x, 10)
      << "this start runs on the data it read; the published copy from the next start on";

  PlayerExperience::set_PL(4);
  EXPECT_FALSE(superChef.IsEventActivated()) << "below the unlock level";
}

class ChefMistypedFileWiringTest : public ChefServedRecordWiringTest {
 protected:
  ChefMistypedFileWiringTest() : ChefServedRecordWiringTest(WithTicketCost("1O")) {}
};

TEST_F(ChefMistypedFileWiringTest, APublishedEventFileWithANonNumberNeverReplacesTheCopy) {
  engine::LogCapture log;
  programtest::ReturningPastaPlayer(6, 7, 11);
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(
      StepUntil([] { return SuperChefDataHandler::SuperChefLevelDataVersion() == "V_1.1"; }, 3000, 1.0f / 30.0f, true));
  ASSERT_TRUE(StepUntil([&log] { return log.Contains(engine::LogType::Warning, "SuperChefEventData was not updated"); },
                        3000, 1.0f / 30.0f, true));
  EXPECT_EQ(SuperChefDataHandler::SuperChefEventDataVersion(), "V_1.0") << "the held version stays";
  std::string why;
  const auto copy = events::chef::SuperChefEventFile::Read(
      Utilities::BasicUtilities::ReadTextFile(std::string(events::chef::SuperChefEventFile::kFileName), true), why);
  ASSERT_TRUE(copy) << why;
  EXPECT_EQ(copy->TicketCost1x, 10) << "the authored copy is what the device reads";
  EXPECT_TRUE(Get<contracts::SuperChef>().IsEventActivated()) << "the event runs on the copy it holds";
}

// The authored files at start, the record switched on by the served value,
// and a weekly window opened an hour ago on the rotation's second street.
class ChefWeeklyRunWiringTest : public ChefServedRecordWiringTest {
 protected:
  ChefWeeklyRunWiringTest() : ChefServedRecordWiringTest(AuthoredEventData()) {}
};

TEST_F(ChefWeeklyRunWiringTest, TheCityMapsCheckOpensARunOnTheWindowsStreet) {
  programtest::ReturningPastaPlayer(6, 7, 11);
  ASSERT_TRUE(ReachTheMenus());
  contracts::SuperChef& superChef = Get<contracts::SuperChef>();
  ASSERT_TRUE(StepUntil([&superChef] { return superChef.IsEventActivated(); }, 3000, 1.0f / 30.0f, true))
      << SuperChefDataHandler::Current()->DataFault().value_or("the data is usable");
  EXPECT_FALSE(superChef.IsSuperChefEventActive()) << "no run before the map's check";

  const engine::DateTime now = Get<contracts::Session>().CurrentTimeFromServerViaTimestamp();
  const int64_t start = Global::ConvertToTimestamp(now) - 3600;
  Global::set_SuperChefEventStartTimestamp(static_cast<int32_t>(start));
  Global::set_SuperChefEventEndTimestamp(static_cast<int32_t>(start + 3 * 24 * 3600));
  Global::set_superChefVersionFromServer(1);
  Global::set_superChefCityIndex(1);
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  MenuSystem::instance()->changeState(StateID::CitySelectionState, false);
  ASSERT_TRUE(StepUntil([] { return Global::SuperChefEventRunningVersion() == 1; }, 3000, 1.0f / 30.0f, true))
      << "the city map's check opened no run";
  EXPECT_TRUE(superChef.IsSuperChefEventActive());
  EXPECT_TRUE(superChef.HasMaster());
  EXPECT_EQ(Global::superChefCityIDFromServer(), 11) << "the window's street";
  EXPECT_TRUE(PopUpManager::IsSuperChefEnabledForUser()) << "the queue may show the event's popup";
  EXPECT_EQ(superChef.iTotalLives(), SuperChefDataHandler::Current()->SuperChefEventData()->MaxStrike);
  EXPECT_EQ(superChef.ticketsCostForPlaying(1), SuperChefDataHandler::Current()->SuperChefEventData()->TicketCost2x);
  const std::optional<std::string> end = Global::superChefEventEndDateForUser();
  ASSERT_TRUE(end && !end->empty());
  engine::DateTime runEnd;
  ASSERT_TRUE(engine::DateTime::TryParse(*end, runEnd));
  EXPECT_NEAR((runEnd - now).TotalHours(), 48, 0.5) << "a run of two days";
}

// The bakery twin switched on by the served record for a season that began
// 15 days ago and runs 100 more.
class PelbinSeasonWiringTest : public ChefServedRecordWiringTest {
 protected:
  PelbinSeasonWiringTest() : ChefServedRecordWiringTest(AuthoredEventData()) {
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    moreEdits_ = {{R"("pelbinEventEnabled":false,"pelbinEventStart":0,"pelbinEventEnd":0)",
                   R"("pelbinEventEnabled":true,"pelbinEventStart":)" + std::to_string(now - 15 * 24 * 3600 - 3600) +
                       R"(,"pelbinEventEnd":)" + std::to_string(now + 100 * 24 * 3600)},
                  {R"("pelbinVariantDataVersion":"V_1.0")", R"("pelbinVariantDataVersion":"V_1.1")"}};
    // The published numbers: the last milestone pays 55 gems.
    std::string variant = testing_support::ReadFile(engine::Paths::assetsPath() + "/resources/PelbinVariantData.txt");
    const size_t at = variant.find(R"("GemsReward": "50")");
    if (at != std::string::npos) variant.replace(at, 18, R"("GemsReward": "55")");
    Serve("PelbinData/V_1.1/PelbinVariantData.txt", variant);
  }
};

TEST_F(PelbinSeasonWiringTest, TheCityMapsCheckOpensTheWeeksRunOnTheBakeryStreet) {
  // Level 10 of the first street starred, the event's introduction behind the player.
  programtest::ReturningPastaPlayer(11, 12, 11);
  Global::set_PelbinEventBoardingDone(true);
  ASSERT_TRUE(ReachTheMenus());
  contracts::PelbinEvent& pelbin = Get<contracts::PelbinEvent>();
  ASSERT_TRUE(StepUntil([] { return Global::IsPelbinEventEnabledFromSwrve; }, 3000, 1.0f / 30.0f, true))
      << "the served record did not switch the bakery event on";
  EXPECT_TRUE(pelbin.HasMaster());
  EXPECT_FALSE(pelbin.IsPelbinEventActivatedForplayer() && Global::PelbinEventRunningVersion() != 0)
      << "no run before the map's check";

  // Likes past the second milestone (10 and 15 more) when the run opens.
  Global::set_PelbinEventLikesCollected(25);
  const int32_t gems = GameManagerWallet::TG();

  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  MenuSystem::instance()->changeState(StateID::CitySelectionState, false);
  ASSERT_TRUE(StepUntil([] { return Global::PelbinEventRunningVersion() == 3; }, 3000, 1.0f / 30.0f, true))
      << "the city map's check opened no run (running version " << Global::PelbinEventRunningVersion() << ")";
  EXPECT_TRUE(pelbin.IsPelbinEventActivatedForplayer());
  EXPECT_EQ(Global::PelbinEventCityIDFromServer(), 3);
  EXPECT_EQ(pelbin.iTotalLives(), 3) << "the shipped variant's lives";
  EXPECT_EQ(pelbin.ticketsCostForPlaying(2), 15);
  const std::optional<std::string> end = Global::PelbinEventEndDateForUser();
  ASSERT_TRUE(end && !end->empty());
  engine::DateTime runEnd;
  ASSERT_TRUE(engine::DateTime::TryParse(*end, runEnd));
  EXPECT_EQ(runEnd.DayOfWeek(), engine::DayOfWeek::Saturday);
  const engine::DateTime now = Get<contracts::Session>().CurrentTimeFromServerViaTimestamp();
  EXPECT_GT(runEnd, now);
  EXPECT_LE((runEnd - now).TotalDays(), 7.0);

  EXPECT_EQ(GameManagerWallet::TG(), gems + 5 + 5) << "the two milestones reached pay their gems";
  EXPECT_TRUE(Global::PelbinEventMilestone2Collected());
  EXPECT_FALSE(Global::PelbinEventMilestone3Collected());
  pelbin.CheckForPelbinEvent();
  EXPECT_EQ(GameManagerWallet::TG(), gems + 10) << "paid once";

  // The published numbers reach the device for the next start.
  ASSERT_TRUE(StepUntil(
      [] {
        return Corvane::Tarvello::DataVersioning::VersionedDataFile::HeldVersion(
                   events::chef::kVariantDataVersionKey.name) == "V_1.1";
      },
      3000, 1.0f / 30.0f, true))
      << "the published variant data was not fetched";
  std::string why;
  const auto copy = events::chef::PelbinVariantFile::Read(
      Utilities::BasicUtilities::ReadTextFile(std::string(events::chef::PelbinVariantFile::kFileName), true), why);
  ASSERT_TRUE(copy) << why;
  EXPECT_EQ(copy->PelbinEvent_VarientA.milestones[9].GemsReward, 55);

  // An ordinary level won during the run gives the run its tickets.
  const int tickets = Global::PelbinEventTicketsCollected();
  pelbin.IncreaseTicketsForLevelsCleared(Global::pelbinTicketsEarnedPlayingNormalLevels);
  EXPECT_EQ(Global::PelbinEventTicketsCollected(), tickets + 3);
}

// The weekly run opened as above, played through its screens by a player's
// taps and back key, shot at a desktop's and a phone's shape.
class ChefScreensWiringTest : public programtest::WithPlayerTaps<ChefWeeklyRunWiringTest> {
 protected:
  // The run of the rotation's `rotation`th street (the fish shop's by default).
  void OpenTheRun(int rotation = 1, bool levelUpWaits = false) {
    street_ = contracts::kSuperChefStreets[static_cast<size_t>(rotation)];
    programtest::ReturningPastaPlayer(6, 7, 11);
    // A player past the lessons of the likes and the hearts, which come with
    // the first customer of a first challenge level.
    Global::set_SuperChefHeartLossBoardingDone(true);
    // The last level won before this start reached a player level whose
    // level-up waits to be collected: its screen comes over the map a moment
    // after the map is entered.
    if (levelUpWaits) Global::set_isPlayerLevelUp(true);
    ASSERT_TRUE(ReachTheMenus());
    contracts::SuperChef& superChef = Get<contracts::SuperChef>();
    ASSERT_TRUE(StepUntil([&superChef] { return superChef.IsEventActivated(); }, 3000, 1.0f / 30.0f, true));
    const engine::DateTime now = Get<contracts::Session>().CurrentTimeFromServerViaTimestamp();
    const int64_t start = Global::ConvertToTimestamp(now) - 3600;
    Global::set_SuperChefEventStartTimestamp(static_cast<int32_t>(start));
    Global::set_SuperChefEventEndTimestamp(static_cast<int32_t>(start + 3 * 24 * 3600));
    Global::set_superChefVersionFromServer(1);
    Global::set_superChefCityIndex(rotation);
    Global::citiesUnlocked[street_] = true;
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    MenuSystem::instance()->changeState(StateID::CitySelectionState, false);
    ASSERT_TRUE(StepUntil([] { return Global::SuperChefEventRunningVersion() == 1; }, 3000, 1.0f / 30.0f, true));
  }
  // Frames until `shown` holds, the map's own offers (which the popup queue
  // shows in their turn) closed on the way.
  bool UntilShown(const std::function<bool()>& shown) {
    for (int i = 0; i < 600 && !shown(); ++i) {
      if (Find("PersistentPackCloseButton")) Tap("PersistentPackCloseButton");
      Frames(1);
    }
    return shown();
  }
  bool IconTappable() {
    return UntilShown([this] { return Find("SuperChefIcon") != nullptr; });
  }
  void Back() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Frames(2);
  }
  static std::string TextOf(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : std::string("<no " + std::string(name) + ">");
  }
  // A mode's level from the city map's icon: the main popup, its play
  // button and the mode's button; play has started on the window's street.
  void StartLevelIn(const char* mode, bool played = true) {
    // The queue opens it in its turn; the icon does when the queue has not
    // yet (tapped again when an offer of the queue came over it first).
    for (int attempt = 0; attempt < 5 && !programtest::Shown("SuperChefMainPopup"); ++attempt) {
      UntilShown([this] { return programtest::Shown("SuperChefMainPopup") || Find("SuperChefIcon"); });
      if (!programtest::Shown("SuperChefMainPopup")) Tap("SuperChefIcon");
    }
    ASSERT_TRUE(programtest::Shown("SuperChefMainPopup"));
    Tap("superChefMainPlayButton");
    ASSERT_TRUE(programtest::Shown("SuperChefLevelStartPopUp"));
    Tap(mode);
    if (!played) return;
    ASSERT_TRUE(StepUntil(
        [this] {
          GameManager* session = GameManager::instance();
          return Global::cityID == street_ && session && session->gameObject()->activeInHierarchy() &&
                 MenuSystem::instance() && MenuSystem::instance()->CurrentStateID() == StateID::InGameState &&
                 programtest::Shown("SuperChefLevelHud");
        },
        20000, 1.0f / 30.0f, true))
        << "the challenge level did not start with its HUD; state "
        << static_cast<int>(MenuSystem::instance()->CurrentStateID()) << " scene "
        << engine::SceneManager::GetActiveScene().name() << " street " << Global::cityID;
  }
  SuperChefClass Data() const { return *SuperChefDataHandler::Current()->SuperChefEventData(); }
  streetshots::Shots shots_{"superchef"};
  int street_ = 11;
};

TEST_F(ChefScreensWiringTest, TheIconOpensTheEventsPopupsAndTheBackKeyClosesEachInTurn) {
  OpenTheRun();
  contracts::SuperChef& superChef = Get<contracts::SuperChef>();

  // The new run's introduction: the popup queue opens it in its turn.
  ASSERT_TRUE(UntilShown([] { return programtest::Shown("SuperChefInfoPopUp"); }))
      << "the popup queue did not open the event";
  ShootBothSizes(shots_, "info", {"superChefInfoOkButton"});
  Back();
  EXPECT_FALSE(programtest::Shown("SuperChefInfoPopUp"));
  EXPECT_TRUE(Global::SuperChefGetStartedClicked());
  ASSERT_TRUE(programtest::Shown("SuperChefMainPopup")) << "the introduction's close opens the event";
  EXPECT_EQ(TextOf("superChefMainCityNameText"), Localization::Get("fishAndChips"));
  const SuperChefClass data = Data();
  EXPECT_EQ(TextOf("superChefNextRewardInText"), "0/" + std::to_string(data.SuperChef_Varient[0].LikesRequired));
  ShootBothSizes(shots_, "main",
                 {"superChefMainPlayButton", "superChefMainTicketAdButton", "superChefMainInfoButton",
                  "SuperChefMainPopupCloseButton"});

  Tap("superChefMainPlayButton");
  ASSERT_TRUE(programtest::Shown("SuperChefLevelStartPopUp"));
  EXPECT_TRUE(superChef.IsPopUpShown(contracts::ChefEventPopUp::LevelStart));
  // The three milestone marks stand in a row, the first one lit as the one
  // being filled: a lone lit mark with no row read as a stray gem.
  std::function<engine::Transform*(engine::Transform*, const std::string&)> under =
      [&under](engine::Transform* at, const std::string& name) -> engine::Transform* {
    for (int i = 0; i < at->childCount(); ++i) {
      engine::Transform* child = at->GetChild(i);
      if (child->gameObject()->name() == name) return child;
      if (engine::Transform* deeper = under(child, name)) return deeper;
    }
    return nullptr;
  };
  engine::Transform* levelStart = engine::GameObject::Find("SuperChefLevelStartPopUp")->transform();
  for (int n = 1; n <= 3; ++n) {
    engine::Transform* mark = under(levelStart, "MilestoneMark" + std::to_string(n));
    ASSERT_NE(mark, nullptr) << "no milestone mark " << n;
    EXPECT_TRUE(mark->gameObject()->activeInHierarchy()) << "milestone mark " << n << " is not drawn";
    engine::Transform* tick = under(mark, "MilestoneDot" + std::to_string(n));
    ASSERT_NE(tick, nullptr) << "milestone " << n << "'s tick is not on its mark";
    const auto* lit = tick->gameObject()->GetComponent<engine::ui::Image>();
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->enabled(), n == 1) << "milestone " << n << "'s mark, with no like collected";
    EXPECT_NE(lit->sprite() ? lit->sprite()->name() : std::string(), "Icon_Gem") << "milestone " << n;
  }
  ShootBothSizes(shots_, "level-start",
                 {"superChefLevelStartPopUp1XButton", "superChefLevelStartPopUp2XButton",
                  "superChefLevelStartPopUp3XButton", "superChefLevelStartPopUpNoBurnPowerUpButton"});

  // One ticket short of 3x: the ticket panel opens and nothing is paid.
  Global::set_SuperChefEventTicketsCollected(data.TicketCost3x - 1);
  Tap("superChefLevelStartPopUp3XButton");
  ASSERT_TRUE(programtest::Shown("SuperChefTicketBuyingPopUp"));
  EXPECT_EQ(Global::SuperChefEventTicketsCollected(), data.TicketCost3x - 1);
  EXPECT_FALSE(Global::isSuperChefGameMode);
  ShootBothSizes(shots_, "tickets", {"SuperChefTicketBuyingPopUpCloseButton"});

  // The back key closes the top one each time, down to the map.
  const struct {
    const char* closes;
    const char* stays;
  } backs[] = {{"SuperChefTicketBuyingPopUp", "SuperChefLevelStartPopUp"},
               {"SuperChefLevelStartPopUp", "SuperChefMainPopup"},
               {"SuperChefMainPopup", nullptr}};
  for (const auto& back : backs) {
    Back();
    EXPECT_FALSE(programtest::Shown(back.closes)) << back.closes << " stayed open";
    if (back.stays) {
      EXPECT_TRUE(programtest::Shown(back.stays)) << back.stays << " closed with " << back.closes;
    }
  }
  EXPECT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::CitySelectionState);
  // The icon, shown once the map is free, opens it again, the introduction seen.
  ASSERT_TRUE(IconTappable()) << "the run's icon is not on the city map";
  EXPECT_TRUE(Global::SuperChefBoardingDone());
  EXPECT_EQ(superChef.superChefIcon(), engine::GameObject::Find("SuperChefIcon"));
  Tap("SuperChefIcon");
  EXPECT_TRUE(programtest::Shown("SuperChefMainPopup"));
  EXPECT_FALSE(programtest::Shown("SuperChefInfoPopUp"));
}

// The icon's lesson lifts the icon over every popup; it waits while a
// player level-up waits or shows, and comes once its Collect is tapped. (It
// came over the level-up screen, laid its message over the Collect and left
// nothing that took a tap.)
TEST_F(ChefScreensWiringTest, TheIconsLessonWaitsUntilTheWaitingLevelUpScreenIsCollected) {
  Global::set_SuperChefGetStartedClicked(true);
  OpenTheRun(1, true);
  contracts::Tutorial& tutorial = Get<contracts::Tutorial>();
  const auto lessonShows = [&tutorial] {
    return tutorial.currentBoardingID() == InGameBoardingIDs::superChefIntro &&
           lessonwalk::Shown(tutorial.inGameOnBoardingObj(InGameBoardingIDs::superChefIntro));
  };
  MainMenuState* menu = MainMenuState::instance();
  ASSERT_NE(menu, nullptr);
  bool lessonBeforeTheScreen = false;
  ASSERT_TRUE(UntilShown([&] {
    lessonBeforeTheScreen = lessonBeforeTheScreen || lessonShows();
    return menu->IsLevelUpScreenShown();
  })) << "the waiting level-up never showed";
  EXPECT_FALSE(lessonBeforeTheScreen) << "the lesson started before the level-up screen came";
  Frames(240);
  EXPECT_FALSE(lessonShows()) << "the lesson started over the level-up screen";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("PlayerLevelUpScreen/Panel/CollectButton") ||
              engine::ui::UiDriver::Tap("NewCityUnlockLevelUpScreen/Panel/CollectButton"))
      << "the level-up screen's Collect takes no tap";
  ASSERT_TRUE(UntilShown([&] {
    CloseTheMapsFirstPopups();
    return lessonShows();
  })) << "the icon's lesson never came after the level-up";
  EXPECT_FALSE(menu->IsLevelUpScreenShown());
  Tap("SuperChefIcon");
  EXPECT_TRUE(StepUntil([&] { return !lessonShows(); }, 90, programtest::kFrame, true))
      << "the icon's tap left its lesson up";
  EXPECT_TRUE(Global::SuperChefBoardingDone());
  EXPECT_TRUE(programtest::Shown("SuperChefMainPopup") || programtest::Shown("SuperChefInfoPopUp"))
      << "the icon's tap opened nothing";
}

// The level start's two lessons, the No-Burn switch then the modes: each
// points at what it names and reads well at both shapes without covering the
// popup's buttons, and the back key closes the level start and the lesson
// with it, the switch still to be learnt.
TEST_F(ChefScreensWiringTest, TheLevelStartsLessonsPointAtTheirButtonsAndTheBackKeyClosesThemWithThePopup) {
  Global::set_SuperChefGetStartedClicked(true);
  Global::set_SuperChefBoardingDone(true);
  Global::set_SuperChefNoBurnOnBoardingDone(false);
  OpenTheRun();
  WalkTheLevelStartLessons(
      {.mainPopup = "SuperChefMainPopup",
       .levelStart = "SuperChefLevelStartPopUp",
       .noBurnButton = "superChefLevelStartPopUpNoBurnPowerUpButton",
       .noBurnStep = InGameBoardingIDs::superChefTapTap,
       .modesStep = InGameBoardingIDs::superChefTicketpress,
       .noBurnLearnt = &Global::SuperChefNoBurnOnBoardingDone,
       .noBurnSwitchOn = &Global::isNoBurnBoosterOn,
       .openTheLevelStart =
           [this] {
             // The modes' lesson still to be learnt at each level start.
             Global::set_SuperChefTicketPressDone(false);
             for (int attempt = 0; attempt < 5 && !programtest::Shown("SuperChefMainPopup"); ++attempt) {
               UntilShown([this] { return programtest::Shown("SuperChefMainPopup") || Find("SuperChefIcon"); });
               if (!programtest::Shown("SuperChefMainPopup")) Tap("SuperChefIcon");
             }
             ASSERT_TRUE(programtest::Shown("SuperChefMainPopup"));
             Tap("superChefMainPlayButton");
           },
       .tap = [this](const char* name) { Tap(name); },
       .back = [this] { Back(); },
       .frame = [this] { Frames(1); }});
}

TEST_F(ChefScreensWiringTest, AThreeTimesLevelClearedWithSevenLikesBooksTwentyOneAndOffersTheNextLevel) {
  Global::set_SuperChefGetStartedClicked(true);
  Global::set_SuperChefBoardingDone(true);
  OpenTheRun();
  const SuperChefClass data = Data();
  Global::set_SuperChefEventTicketsCollected(data.TicketCost3x);
  StartLevelIn("superChefLevelStartPopUp3XButton");
  EXPECT_EQ(Global::SuperChefEventTicketsCollected(), 0) << "the price was exactly the tickets held";
  EXPECT_EQ(Global::superChefLevelNo(), 3);
  EXPECT_EQ(TextOf("inGame_LifeCount"), std::to_string(data.MaxStrike));
  EXPECT_EQ(TextOf("inGame_Tickets"), "0");
  ShootBothSizes(shots_, "level-hud", {"SuperChef_VedazaPastryHUDButton"});

  // The Tasty Pastry: one used, the customers' patience stands still.
  const int pastries = Global::SuperChefTastyPastryCount();
  Tap("SuperChef_VedazaPastryHUDButton");
  EXPECT_EQ(Global::SuperChefTastyPastryCount(), pastries - 1);
  EXPECT_TRUE(Global::isVedazaPastryEnabled);

  Global::SuperChefLikesCollectedInLevel = 7;
  const int64_t runLikes = Global::SuperChefEventLikesCollected();
  GameManager::instance()->ShowResultSreen(0);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("SuperChef_ResultScreen"); }, 600, 1.0f / 30.0f, true))
      << "the level's end did not reach the event's result";
  EXPECT_EQ(Global::SuperChefEventLikesCollected(), runLikes + 21);
  const struct {
    const char* text;
    const char* shows;
  } figures[] = {{"superChef_LikesCollectedText", "7"},
                 {"superChef_BonusXText", "3x"},
                 {"superChef_BonusValueText", "14"},
                 {"superChef_TotalLikesCollectedText", "21"}};
  for (const auto& figure : figures) EXPECT_EQ(TextOf(figure.text), figure.shows) << figure.text;
  EXPECT_TRUE(programtest::Shown("superChef_LevelCleared"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("superchef_NextBtn"); }, 600, 1.0f / 30.0f, true))
      << "the result's buttons stay greyed after the bar filled";
  ShootBothSizes(shots_, "result", {"superchef_NextBtn", "superChef_HomeBtn"});

  // Next opens the level start over the result; the back key closes it,
  // then leaves the result for the map.
  Tap("superchef_NextBtn");
  ASSERT_TRUE(programtest::Shown("SuperChefLevelStartPopUp"));
  Back();
  EXPECT_FALSE(programtest::Shown("SuperChefLevelStartPopUp"));
  EXPECT_TRUE(programtest::Shown("SuperChef_ResultScreen"));
  Back();
  ASSERT_TRUE(StepUntil(
      [] { return MenuSystem::instance() && MenuSystem::instance()->CurrentStateID() == StateID::CitySelectionState; },
      3000, 1.0f / 30.0f, true))
      << "the result's back key did not lead home";
}

TEST_F(ChefScreensWiringTest, TheLastLifeOffersAnExtraLifeAndDecliningItLosesTheLevelWithoutItsLikes) {
  Global::set_SuperChefGetStartedClicked(true);
  Global::set_SuperChefBoardingDone(true);
  OpenTheRun();
  StartLevelIn("superChefLevelStartPopUp1XButton");
  contracts::SuperChef& superChef = Get<contracts::SuperChef>();
  Global::SuperChefLikesCollectedInLevel = 5;
  const int64_t runLikes = Global::SuperChefEventLikesCollected();
  for (int i = 0; i < Data().MaxStrike; ++i) superChef.onCustomerMovedWithoutGivingLikes();
  Frames(2);
  ASSERT_TRUE(programtest::Shown("SuperChef_ExtraLifePurchasePopUp"));
  EXPECT_EQ(superChef.ExtraLifePurchasePopUp(), engine::GameObject::Find("SuperChef_ExtraLifePurchasePopUp"));
  EXPECT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::SuperChefUIState);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level stands still under the offer";
  ShootBothSizes(shots_, "extra-life", {"superChef_ExtraLifeBuyButton", "SuperChef_ExtraLifePurchasePopUpCloseButton"});

  Back();
  EXPECT_FALSE(programtest::Shown("SuperChef_ExtraLifePurchasePopUp"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("SuperChef_ResultScreen"); }, 600, 1.0f / 30.0f, true))
      << "declining the extra life did not end the level";
  EXPECT_TRUE(programtest::Shown("superChef_LevelFailed"));
  EXPECT_EQ(TextOf("superChef_TotalLikesCollectedText"), "0");
  EXPECT_EQ(Global::SuperChefEventLikesCollected(), runLikes) << "a lost level adds no likes";
  Back();
  ASSERT_TRUE(StepUntil(
      [] { return MenuSystem::instance() && MenuSystem::instance()->CurrentStateID() == StateID::CitySelectionState; },
      3000, 1.0f / 30.0f, true));
}

// The level's restart confirmation opens over the pause: one back key closes
// it and leaves the pause up (the event holds the pause a moment after), the
// next one resumes the level.
TEST_F(ChefScreensWiringTest, OneBackKeyOnThePausesRestartPopupOnlyClosesIt) {
  Global::set_SuperChefGetStartedClicked(true);
  Global::set_SuperChefBoardingDone(true);
  OpenTheRun();
  StartLevelIn("superChefLevelStartPopUp1XButton");
  auto screen = [] { return MenuSystem::instance()->CurrentStateID(); };
  Back();
  ASSERT_TRUE(StepUntil([&screen] { return screen() == StateID::PauseMenuState; }, 60, 1.0f / 30.0f, false));
  Tap("RestartButton");
  ASSERT_TRUE(programtest::Shown("SuperChef_LevelRestartPopUp"));
  std::string price = "<no price>";
  if (engine::GameObject* button = engine::GameObject::Find("superChef_LevelRestartPopUp_1XButton"))
    for (engine::ui::Text* text : button->GetComponentsInChildren<engine::ui::Text>(true))
      if (text->gameObject()->name() == "PriceText") price = text->text();
  EXPECT_EQ(price, std::to_string(Get<contracts::SuperChef>().ticketsCostForPlaying(0)))
      << "the restart's price of the mode played";

  Back();
  EXPECT_FALSE(programtest::Shown("SuperChef_LevelRestartPopUp"));
  EXPECT_EQ(screen(), StateID::PauseMenuState) << "the key that closed the popup also resumed the level";
  Frames(15);  // the event's hold is over
  EXPECT_EQ(screen(), StateID::PauseMenuState);
  Back();
  EXPECT_EQ(screen(), StateID::InGameState);
}

// The Tasty Pastry's effects in the level: the button's burst, a trail to
// each customer waiting with an order and a blast over each reached; the
// lost heart's flash ends by itself and leaves the heart clear.
TEST_F(ChefScreensWiringTest, TheTastyPastrySendsItsTrailsToTheWaitingCustomersAndTheHeartsFlashEnds) {
  Global::set_SuperChefGetStartedClicked(true);
  Global::set_SuperChefBoardingDone(true);
  OpenTheRun();
  StartLevelIn("superChefLevelStartPopUp1XButton");
  auto waiting = [] {
    int n = 0;
    for (MoveCustomer* customer : engine::FindObjectsOfType<MoveCustomer>(false))
      if (events::chef::ChefParticleHandler::Reaches(*customer)) ++n;
    return n;
  };
  ASSERT_TRUE(StepUntil([&waiting] { return waiting() > 0; }, 3000, 1.0f / 30.0f, false))
      << "no customer came to order";
  Global::set_SuperChefTastyPastryCount(1);
  Tap("SuperChef_VedazaPastryHUDButton");
  EXPECT_EQ(Global::SuperChefTastyPastryCount(), 0);
  EXPECT_TRUE(StepUntil([] { return programtest::Shown("TastyPastryButtonBurst"); }, 10, 1.0f / 30.0f, false))
      << "the button's burst";
  EXPECT_GE(static_cast<int>(engine::FindObjectsOfType<TrailMovement>(false).size()), 1) << "no trail flies";
  auto blasts = [] {
    int n = 0;
    for (int i = 0; i < 6; ++i)
      if (engine::GameObject* b = engine::GameObject::Find("TastyPastryBlast" + std::to_string(i));
          b && b->activeSelf())
        ++n;
    return n;
  };
  EXPECT_TRUE(StepUntil([&blasts] { return blasts() > 0; }, 120, 1.0f / 30.0f, true))
      << "no trail reached its customer";

  engine::Animator* heart = Get<contracts::SuperChef>().inGame_HeartBreakAnim();
  ASSERT_NE(heart, nullptr) << "the lost heart has no flash";
  EXPECT_FALSE(heart->enabled() && heart->gameObject()->activeInHierarchy())
      << "a trail reaching its customer flashed the lost heart, though no life was lost";
  heart->set_enabled(true);  // as a customer's strike does
  EXPECT_TRUE(StepUntil([heart] { return !heart->enabled(); }, 60, 1.0f / 30.0f, false))
      << "the heart's flash never ends";
  auto* image = heart->GetComponent<engine::ui::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_FLOAT_EQ(image->color().a, 0.0f) << "the heart stays drawn after its flash";
}

// The first customer whose patience falls below half in a challenge level
// stops the game for the Tasty Pastry's lesson, which points at the pastry
// and reads well at both shapes; the pastry tapped is the lesson's free one
// and the level goes on.
TEST_F(ChefScreensWiringTest, TheFirstUpsetCustomerBringsThePastrysLessonAndItsTapGivesAFreeOne) {
  using S = InGameBoardingIDs;
  Global::set_SuperChefGetStartedClicked(true);
  Global::set_SuperChefBoardingDone(true);
  Global::set_SuperChefVedazaPastryOnBoardingDone(false);
  OpenTheRun();
  StartLevelIn("superChefLevelStartPopUp1XButton");
  contracts::Tutorial& tutorial = Get<contracts::Tutorial>();
  ASSERT_TRUE(StepUntil(
      [&tutorial] {
        return tutorial.currentBoardingID() == S::superChefVedazaPastryIntro &&
               lessonwalk::Shown(tutorial.inGameOnBoardingObj(S::superChefVedazaPastryIntro));
      },
      6000, 1.0f / 30.0f, false))
      << "no customer's patience brought the pastry's lesson";
  EXPECT_TRUE(Global::SuperChefVedazaPastryOnBoardingDone());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level went on under the lesson";
  const std::vector<std::string> faults = LookAtTheLessonAtBothSizes([this] { Frames(1); });
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);

  const int pastries = Global::SuperChefTastyPastryCount();
  Tap("SuperChef_VedazaPastryHUDButton");
  EXPECT_FALSE(lessonwalk::Shown(tutorial.inGameOnBoardingObj(S::superChefVedazaPastryIntro)));
  EXPECT_FALSE(tutorial.onBoardingPlaying());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Global::SuperChefTastyPastryCount(), pastries) << "the lesson's pastry is free";
  EXPECT_TRUE(Global::isVedazaPastryEnabled);
}

// What a lesson's icon covers of its sentence's words, as drawn: each run of
// visible words on each line, and the message's box it must stay inside.
std::vector<std::string> IconCoversWords(engine::Transform& text, engine::GameObject& icon) {
  std::vector<std::string> faults;
  auto* label = text.gameObject()->GetComponent<engine::ui::Text>();
  const std::optional<engine::Rect> textAt = engine::ui::ScreenRectOf(text.gameObject());
  const std::optional<engine::Rect> iconAt = engine::ui::ScreenRectOf(&icon);
  engine::Transform* box = text.parent()->Find("Message Box");
  const std::optional<engine::Rect> boxAt = box ? engine::ui::ScreenRectOf(box->gameObject()) : std::nullopt;
  if (!label || !textAt || !iconAt || !boxAt) return {"the text, the icon or the box is not on the screen"};
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return w > 0 && h > 0 ? w * h : 0.0f;
  };
  if (iconAt->width < 12 || iconAt->height < 12) faults.push_back("the icon is drawn at " + readable::Str(*iconAt));
  if (overlap(*iconAt, *boxAt) < iconAt->width * iconAt->height - 1)
    faults.push_back("the icon " + readable::Str(*iconAt) + " stands outside the box " + readable::Str(*boxAt));
  const engine::ui::TextLayout layout = label->ComputeLayout();
  for (const engine::ui::TextLine& line : layout.lines)
    for (const engine::ui::TextSegment& run : line.segments) {
      if (run.hasColor && run.color.a <= 0) continue;  // the gap
      if (run.text.find_first_not_of(' ') == std::string::npos) continue;
      const engine::Rect words{textAt->x + line.x + run.x, textAt->yMax() - line.top - line.height, run.width,
                               line.height};
      if (overlap(*iconAt, words) > 1)
        faults.push_back("the icon " + readable::Str(*iconAt) + " covers '" + run.text + "' " + readable::Str(words));
    }
  return faults;
}

// The first customer of a player's first challenge level stops the game for
// the two lessons of the likes and the hearts, each a message that reads well
// at both shapes and ends on the player's tap, its thumb or heart in its
// sentence in every language; after the second the level goes on and neither
// comes back.
TEST_F(ChefScreensWiringTest, TheFirstCustomerBringsTheLikesAndHeartsLessonsEachEndingOnATap) {
  using S = InGameBoardingIDs;
  Global::set_SuperChefGetStartedClicked(true);
  Global::set_SuperChefBoardingDone(true);
  Global::set_SuperChefVedazaPastryOnBoardingDone(true);
  OpenTheRun();
  Global::set_SuperChefHeartLossBoardingDone(false);
  StartLevelIn("superChefLevelStartPopUp1XButton");
  contracts::Tutorial& tutorial = Get<contracts::Tutorial>();
  const struct {
    S step;
    const char* key;
    const char* shot;
    const char* icon;
  } lessons[] = {{S::superChefLikeGainFtue1, "onboardingSuperChefLikeGainFtue1", "likes-lesson", "thumbIMG"},
                 {S::superChefHeartLossFtue1, "onboardingSuperChefHeartLossFtue1", "hearts-lesson", "heartIMG"}};
  for (const auto& lesson : lessons) {
    SCOPED_TRACE(lesson.key);
    engine::GameObject* message = tutorial.inGameOnBoardingObj(lesson.step);
    ASSERT_TRUE(StepUntil([&] { return tutorial.currentBoardingID() == lesson.step && lessonwalk::Shown(message); },
                          6000, 1.0f / 30.0f, false))
        << "the lesson did not show";
    engine::Transform* text = message->transform()->Find("Text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetComponent<engine::ui::Text>()->text(), Localization::Get(lesson.key));
    const std::vector<std::string> faults = LookAtTheLessonAtBothSizes([this] { Frames(1); });
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    ShootBothSizes(shots_, lesson.shot, {});
    // The thumb or the heart stands in its sentence's gap in each language,
    // over none of the words and inside the message's box.
    for (const char* language : {"English", "German", "Arabic"}) {
      SCOPED_TRACE(language);
      Global::set_oldLanguageSelected(language);
      Localization::set_language(language);
      text->GetComponent<UiLocalize>()->CheckLocalization();
      for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Screen::SetSize(width, height);
        Frames(2);
        engine::Transform* icon = text->Find(lesson.icon);
        ASSERT_TRUE(icon && icon->gameObject()->activeInHierarchy()) << "no " << lesson.icon << " in the sentence";
        const std::vector<std::string> covered = IconCoversWords(*text, *icon->gameObject());
        EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);
        if (std::string(language) != "English")
          shots_.Shoot(std::string(lesson.shot) + "-" + language + "-" + std::to_string(width) + "x" +
                       std::to_string(height));
      }
    }
    Global::set_oldLanguageSelected("English");
    Localization::set_language("English");
    text->GetComponent<UiLocalize>()->CheckLocalization();
    engine::Screen::SetSize(1280, 720);
    Frames(2);
    ASSERT_TRUE(engine::ui::UiDriver::Tap(std::string(InGameBoarding::ToString(lesson.step)) + "/Dark Screen"));
    Frames(2);
    EXPECT_FALSE(lessonwalk::Shown(message)) << "the tap ends the lesson";
  }
  EXPECT_TRUE(Global::SuperChefHeartLossBoardingDone());
  EXPECT_FALSE(tutorial.onBoardingPlaying());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The store opened from the HUD while the ticket panel shows is drawn above
// the panel, so its close takes the tap; the next store opened elsewhere is
// drawn at its own order again.
TEST_F(ChefScreensWiringTest, TheStoreOpenedOverTheTicketPanelIsDrawnAboveIt) {
  Global::set_SuperChefGetStartedClicked(true);
  Global::set_SuperChefBoardingDone(true);
  OpenTheRun();
  for (int attempt = 0; attempt < 5 && !programtest::Shown("SuperChefMainPopup"); ++attempt) {
    UntilShown([this] { return programtest::Shown("SuperChefMainPopup") || Find("SuperChefIcon"); });
    if (!programtest::Shown("SuperChefMainPopup")) Tap("SuperChefIcon");
  }
  ASSERT_TRUE(programtest::Shown("SuperChefMainPopup"));
  Tap("superChefMainTicketAdButton");
  ASSERT_TRUE(programtest::Shown("SuperChefTicketBuyingPopUp"));
  Get<contracts::Store>().OnClickStoreState();
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("StoreScreen"); }, 120, 1.0f / 30.0f, true))
      << "the HUD's store did not open";
  Frames(2);
  EXPECT_TRUE(Find("StoreCloseButton")) << "the ticket panel covers the store";
  auto* canvas = engine::GameObject::Find("StoreScreen")->GetComponent<engine::ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  const engine::Ref<engine::ui::Canvas> store(canvas);
  const int over = canvas->sortingOrder();
  Tap("StoreCloseButton");
  ASSERT_TRUE(StepUntil([] { return !programtest::Shown("StoreScreen"); }, 120, 1.0f / 30.0f, true))
      << "the store did not close";
  ASSERT_TRUE(store.get());
  EXPECT_LT(store->sortingOrder(), over) << "the store stays drawn over the chef screens once they are gone";
}

// The ticket panel sells the event data's three packs for gems: a pack the
// wallet pays adds its tickets once; one it cannot pay takes nothing and
// offers gems in the store.
TEST_F(ChefScreensWiringTest, TheTicketPanelsPacksAddTheirTicketsForTheirGemsOrOfferGems) {
  Global::set_SuperChefGetStartedClicked(true);
  Global::set_SuperChefBoardingDone(true);
  OpenTheRun();
  const SuperChefClass data = Data();
  Global::set_SuperChefEventTicketsCollected(0);
  // With no tickets the mode's button opens the panel in place of the level.
  StartLevelIn("superChefLevelStartPopUp1XButton", false);
  ASSERT_TRUE(programtest::Shown("SuperChefTicketBuyingPopUp"));
  const struct {
    int tickets, gems;
  } packs[] = {{data.TicketIAPTicketPack1, data.TicketIAPGemCost1},
               {data.TicketIAPTicketPack2, data.TicketIAPGemCost2},
               {data.TicketIAPTicketPack3, data.TicketIAPGemCost3}};
  engine::GameObject* panel = engine::GameObject::Find("SuperChefTicketBuyingPopUp");
  for (int n = 1; n <= 3; ++n) {
    engine::GameObject* button = engine::GameObject::Find("superChefTicketBuyingPopUpButton" + std::to_string(n));
    ASSERT_NE(button, nullptr);
    auto texts = button->GetComponentsInChildren<engine::ui::Text>(true);
    std::vector<std::string> shown;
    for (engine::ui::Text* t : texts) shown.push_back(t->text());
    const auto& pack = packs[n - 1];
    EXPECT_NE(std::find(shown.begin(), shown.end(), std::to_string(pack.gems)), shown.end()) << "pack " << n;
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        std::to_string(pack.tickets) + " " + Localization::Get("superChefTickets")),
              shown.end())
        << "pack " << n;
  }
  ASSERT_NE(panel, nullptr);
  ShootBothSizes(shots_, "ticket-packs",
                 {"superChefTicketBuyingPopUpButton1", "superChefTicketBuyingPopUpButton2",
                  "superChefTicketBuyingPopUpButton3", "SuperChefTicketBuyingPopUpCloseButton"});

  GameManagerWallet::set_TG(packs[1].gems);
  Tap("superChefTicketBuyingPopUpButton2");
  EXPECT_EQ(Global::SuperChefEventTicketsCollected(), packs[1].tickets);
  EXPECT_EQ(GameManagerWallet::TG(), 0) << "the exact price empties the wallet";
  std::string held = "<no count>";
  for (engine::ui::Text* t : panel->GetComponentsInChildren<engine::ui::Text>(true))
    if (t->transform()->parent() && t->transform()->parent()->gameObject()->name() == "TicketsPlate") held = t->text();
  EXPECT_EQ(held, std::to_string(packs[1].tickets)) << "the panel's count of tickets held";

  GameManagerWallet::set_TG(packs[2].gems - 1);
  Tap("superChefTicketBuyingPopUpButton3");
  EXPECT_EQ(Global::SuperChefEventTicketsCollected(), packs[1].tickets) << "a pack the wallet cannot pay";
  EXPECT_EQ(GameManagerWallet::TG(), packs[2].gems - 1);
  EXPECT_TRUE(StepUntil(
      [] {
        return contracts::Get<contracts::Store>().IsMiniStoreShown() ||
               MenuSystem::instance()->CurrentStateID() == StateID::StoreMenuState || programtest::Shown("TextPopUp");
      },
      60, 1.0f / 30.0f, false))
      << "no offer of gems";
}

// The bakery twin's run opened as above, played through its screens by a
// player's taps and back key, shot at a desktop's and a phone's shape.
class PelbinScreensWiringTest : public programtest::WithPlayerTaps<PelbinSeasonWiringTest> {
 protected:
  // `introduced`: the event's explanation seen on an earlier run;
  // `boarded`: the event's first-run lesson behind the player.
  void OpenTheRun(bool introduced = true, bool boarded = true) {
    programtest::ReturningPastaPlayer(11, 12, 11);
    Global::set_PelbinEventBoardingDone(boarded);
    Global::set_PelbinEventGetStartedClicked(introduced);
    Global::citiesUnlocked[events::chef::PelbinEventService::kStreet] = true;
    ASSERT_TRUE(ReachTheMenus());
    ASSERT_TRUE(StepUntil([] { return Global::IsPelbinEventEnabledFromSwrve; }, 3000, 1.0f / 30.0f, true));
    events::chef::PelbinEventService::pelbinEventAutoPopup = false;
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    MenuSystem::instance()->changeState(StateID::CitySelectionState, false);
    ASSERT_TRUE(StepUntil([] { return Global::PelbinEventRunningVersion() == 3; }, 3000, 1.0f / 30.0f, true));
  }
  bool UntilShown(const std::function<bool()>& shown) {
    for (int i = 0; i < 600 && !shown(); ++i) {
      if (Find("PersistentPackCloseButton")) Tap("PersistentPackCloseButton");
      Frames(1);
    }
    return shown();
  }
  void Back() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Frames(2);
  }
  static std::string TextOf(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : std::string("<no " + std::string(name) + ">");
  }
  static std::string TextUnder(const char* parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Find(parent);
    if (!go) return "<no " + std::string(parent) + ">";
    for (engine::ui::Text* text : go->GetComponentsInChildren<engine::ui::Text>(true))
      if (text->gameObject()->name() == name) return text->text();
    return "<no " + std::string(name) + " under " + parent + ">";
  }
  // The main popup: opened by the run itself on the map, else from its icon.
  void OpenTheMainPopup() {
    for (int attempt = 0; attempt < 5 && !programtest::Shown("PelbinEventMainPopup"); ++attempt) {
      UntilShown([this] { return programtest::Shown("PelbinEventMainPopup") || Find("PelbinEventIcon"); });
      if (!programtest::Shown("PelbinEventMainPopup")) Tap("PelbinEventIcon");
    }
    ASSERT_TRUE(programtest::Shown("PelbinEventMainPopup"));
  }
  // A 1x level from the main popup, played on the bakery street with the event's HUD.
  void StartTheFirstLevel() {
    OpenTheMainPopup();
    Tap("pelbinEventMainPlayButton");
    ASSERT_TRUE(programtest::Shown("PelbinEventLevelStartPopUp"));
    Tap("pelbinEventLevelStartPopUp1XButton");
    ASSERT_TRUE(StepUntil(
        [] {
          GameManager* session = GameManager::instance();
          return Global::cityID == 3 && session && session->gameObject()->activeInHierarchy() &&
                 MenuSystem::instance() && MenuSystem::instance()->CurrentStateID() == StateID::InGameState &&
                 programtest::Shown("pelbinEventLevelHud");
        },
        20000, 1.0f / 30.0f, true))
        << "the bakery level did not start with its HUD; state "
        << static_cast<int>(MenuSystem::instance()->CurrentStateID()) << " street " << Global::cityID;
  }
  bool BackOnTheMap() {
    return StepUntil(
        [] {
          return MenuSystem::instance() && MenuSystem::instance()->CurrentStateID() == StateID::CitySelectionState;
        },
        3000, 1.0f / 30.0f, true);
  }
  streetshots::Shots shots_{"pelbin"};
};

TEST_F(PelbinScreensWiringTest, TheMainAndLevelStartPopupsShowTheWeekAndTheLockedLevelsAndTheBackKeyClosesEach) {
  OpenTheRun();
  contracts::PelbinEvent& pelbin = Get<contracts::PelbinEvent>();
  OpenTheMainPopup();
  EXPECT_TRUE(pelbin.IsPopUpShown(contracts::ChefEventPopUp::Main));
  const struct {
    const char* text;
    std::string shows;
  } figures[] = {{"pelbinRunningVersionInfo", Localization::Get("pelbinWeek") + " 3"},
                 {"pelbinEventRoundInfoText", Localization::Get("round") + " 1/10"},
                 {"pelbinEventNextRewardInText", "0/10"},
                 {"pelbinEventNextRewardGemsText", Localization::Get("nextReward") + "5"},
                 {"pelbinEventMainTotalTicketsCountText", std::to_string(Global::PelbinEventTicketsCollected())}};
  for (const auto& figure : figures) EXPECT_EQ(TextOf(figure.text), figure.shows) << figure.text;
  ShootBothSizes(shots_, "main",
                 {"pelbinEventMainPlayButton", "pelbinEventMainTicketAdButton", "pelbinEventMainInfoButton",
                  "PelbinEventMainPopupCloseButton"});

  Tap("pelbinEventMainPlayButton");
  ASSERT_TRUE(programtest::Shown("PelbinEventLevelStartPopUp"));
  // Level 2 is closed until level 1 is cleared: its button only shows why.
  const int tickets = Global::PelbinEventTicketsCollected();
  Tap("pelbinEventLevelStartPopUp2XButton");
  ASSERT_TRUE(programtest::Shown("ButtonPopUp"));
  EXPECT_EQ(TextOf("InfoTextForPelbin"), Localization::Get("superchefpelbinfinish1"));
  EXPECT_EQ(Global::PelbinEventTicketsCollected(), tickets) << "a closed level takes no tickets";
  EXPECT_FALSE(Global::isPelbinEventGameMode);
  ShootBothSizes(shots_, "level-start",
                 {"pelbinEventLevelStartPopUp1XButton", "pelbinEventLevelStartPopUp2XButton",
                  "pelbinEventLevelStartPopUp3XButton", "pelbinEventLevelStartPopUpNoBurnPowerUpButton"});

  // Too few tickets for 1x: the ticket panel opens over the level start.
  Global::set_PelbinEventTicketsCollected(pelbin.ticketsCostForPlaying(0) - 1);
  Tap("pelbinEventLevelStartPopUp1XButton");
  ASSERT_TRUE(programtest::Shown("PelbinEventTicketBuyingPopUp"));
  EXPECT_FALSE(Global::isPelbinEventGameMode);
  ShootBothSizes(shots_, "tickets",
                 {"pelbinEventTicketBuyingPopUpButton1", "pelbinEventTicketBuyingPopUpButton2",
                  "pelbinEventTicketBuyingPopUpButton3", "PelbinEventTicketBuyingPopUpCloseButton"});

  const struct {
    const char* closes;
    const char* stays;
  } backs[] = {{"PelbinEventTicketBuyingPopUp", "PelbinEventLevelStartPopUp"},
               {"PelbinEventLevelStartPopUp", "PelbinEventMainPopup"},
               {"PelbinEventMainPopup", nullptr}};
  for (const auto& back : backs) {
    Back();
    EXPECT_FALSE(programtest::Shown(back.closes)) << back.closes << " stayed open";
    if (back.stays) {
      EXPECT_TRUE(programtest::Shown(back.stays)) << back.stays << " closed with " << back.closes;
    }
  }
  EXPECT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::CitySelectionState);
}

// The bakery's level start teaches the No-Burn switch, then the modes: each
// lesson points at what it names and reads well at both shapes without
// covering the popup's buttons, and the back key closes the level start and
// the lesson with it, the switch still to be learnt.
TEST_F(PelbinScreensWiringTest, TheLevelStartsLessonsPointAtTheirButtonsAndTheBackKeyClosesThemWithThePopup) {
  Global::set_PelbinEventNoBurnOnBoardingDone(false);
  Global::set_PelbinEventTicketPressDone(false);
  OpenTheRun();
  OpenTheMainPopup();
  WalkTheLevelStartLessons({.mainPopup = "PelbinEventMainPopup",
                            .levelStart = "PelbinEventLevelStartPopUp",
                            .noBurnButton = "pelbinEventLevelStartPopUpNoBurnPowerUpButton",
                            .noBurnStep = InGameBoardingIDs::pelbinNoBurnIntro,
                            .modesStep = InGameBoardingIDs::pelbinPickALevel2Begin,
                            .noBurnLearnt = &Global::PelbinEventNoBurnOnBoardingDone,
                            .noBurnSwitchOn = &Global::isNoBurnBoosterOnForPelbin,
                            .openTheLevelStart = [this] { Tap("pelbinEventMainPlayButton"); },
                            .tap = [this](const char* name) { Tap(name); },
                            .back = [this] { Back(); },
                            .frame = [this] { Frames(1); }});
}

TEST_F(PelbinScreensWiringTest, AClearedFirstLevelBooksItsLikesAndOpensTheSecondAndItsResultLeadsHome) {
  OpenTheRun();
  contracts::ForgetDefaultsAnswered();
  contracts::PelbinEvent& pelbin = Get<contracts::PelbinEvent>();
  Global::set_PelbinEventTicketsCollected(pelbin.ticketsCostForPlaying(0));
  StartTheFirstLevel();
  EXPECT_EQ(Global::PelbinEventTicketsCollected(), 0) << "the price was exactly the tickets held";
  EXPECT_EQ(Global::PelbinEventLevelNo(), 1);
  EXPECT_EQ(TextOf("inGame_LifeCount"), std::to_string(pelbin.iTotalLives()));
  EXPECT_EQ(TextOf("inGame_Tickets"), "0");
  engine::GameObject* noBurn = engine::GameObject::Find("NoBurnIndicator");
  auto* indicator = noBurn ? noBurn->GetComponent<engine::ui::Image>() : nullptr;
  ASSERT_NE(indicator, nullptr);
  EXPECT_EQ(indicator->sprite(), engine::Sprites::Get("NoBurn_Off")) << "the no-burn indicator is drawn blank";
  ShootBothSizes(shots_, "level-hud", {"pelbinEvent_VedazaPastryHUDButton"});

  const int pastries = Global::PelbinEventTastyPastryCount();
  Tap("pelbinEvent_VedazaPastryHUDButton");
  EXPECT_EQ(Global::PelbinEventTastyPastryCount(), pastries - 1) << "the Tasty Pastry was not used";

  Global::pelbinEventLikesCollectedInLevel = 7;
  const int64_t runLikes = Global::PelbinEventLikesCollected();
  GameManager::instance()->ShowResultSreen(0);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("PelbinEvent_ResultScreen"); }, 600, 1.0f / 30.0f, true))
      << "the level's end did not reach the event's result";
  EXPECT_EQ(Global::PelbinEventLikesCollected(), runLikes + 7);
  EXPECT_EQ(Global::PelbinEventLevelcompleted(), 2) << "clearing level 1 opens level 2";
  EXPECT_TRUE(programtest::Shown("pelbinEvent_LevelCleared"));
  EXPECT_TRUE(programtest::Shown("pelbinWinIMG"));
  EXPECT_FALSE(programtest::Shown("pelbinLoseIMG"));
  EXPECT_EQ(TextOf("pelbinEvent_TotalLikesCollectedText"), "7");
  EXPECT_EQ(TextOf("pelbinEvent_TotalLikesCollectedMilestone"), "7/10");
  Frames(30);
  ShootBothSizes(shots_, "result", {"pelbinEvent_NextBtn", "pelbinEvent_HomeBtn"});

  // Next opens the level start over the result, level 2 now open; the back
  // key closes it, then leaves the result for the map.
  Tap("pelbinEvent_NextBtn");
  ASSERT_TRUE(programtest::Shown("PelbinEventLevelStartPopUp"));
  auto paint = [](const char* button) {
    engine::GameObject* go = engine::GameObject::Find(button);
    auto* image = go ? go->GetComponent<engine::ui::Image>() : nullptr;
    return image ? image->sprite() : engine::SpritePtr();
  };
  EXPECT_EQ(paint("pelbinEventLevelStartPopUp2XButton"), engine::Sprites::Get("Button_Green")) << "level 2 is open";
  EXPECT_EQ(paint("pelbinEventLevelStartPopUp3XButton"), engine::Sprites::Get("Button_Grey")) << "level 3 is not";
  Back();
  EXPECT_FALSE(programtest::Shown("PelbinEventLevelStartPopUp"));
  EXPECT_TRUE(programtest::Shown("PelbinEvent_ResultScreen"));
  Back();
  ASSERT_TRUE(BackOnTheMap()) << "the result's back key did not lead home";
  EXPECT_FALSE(LevelResultState::allowPelbinEventResultScreen);

  std::vector<std::string> chefDefaults;
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    if (contracts::ContractOf(entry) == "PelbinEvent" || contracts::ContractOf(entry) == "ChefEvent")
      chefDefaults.push_back(entry);
  EXPECT_TRUE(chefDefaults.empty()) << "the bakery journey reached the event's defaults: "
                                    << ::testing::PrintToString(chefDefaults);
}

TEST_F(PelbinScreensWiringTest, TheLastLifeOffersAnExtraLifeAndDecliningItLosesTheLevelWithoutItsLikes) {
  OpenTheRun();
  StartTheFirstLevel();
  contracts::PelbinEvent& pelbin = Get<contracts::PelbinEvent>();
  Global::pelbinEventLikesCollectedInLevel = 5;
  const int64_t runLikes = Global::PelbinEventLikesCollected();
  for (int i = 0; i < pelbin.iTotalLives(); ++i) pelbin.onCustomerMovedWithoutGivingLikes();
  Frames(2);
  ASSERT_TRUE(programtest::Shown("PelbinEvent_ExtraLifePurchasePopUp"));
  EXPECT_EQ(pelbin.ExtraLifePurchasePopUp(), engine::GameObject::Find("PelbinEvent_ExtraLifePurchasePopUp"));
  EXPECT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::PelbinEventUIState);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level stands still under the offer";
  EXPECT_EQ(TextUnder("PelbinEvent_ExtraLifePurchasePopUp", "Price"), "10") << "the variant's extra-life price";
  EXPECT_EQ(TextUnder("PelbinEvent_ExtraLifePurchasePopUp", "LifeCount"), "+1") << "the variant's lives given";
  ShootBothSizes(shots_, "extra-life",
                 {"pelbinEvent_ExtraLifeBuyButton", "PelbinEvent_ExtraLifePurchasePopUpCloseButton"});

  Back();
  EXPECT_FALSE(programtest::Shown("PelbinEvent_ExtraLifePurchasePopUp"));
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("PelbinEvent_ResultScreen"); }, 600, 1.0f / 30.0f, true))
      << "declining the extra life did not end the level";
  EXPECT_TRUE(programtest::Shown("pelbinEvent_LevelFailed"));
  EXPECT_TRUE(programtest::Shown("pelbinLoseIMG"));
  EXPECT_EQ(TextOf("pelbinEvent_TotalLikesCollectedText"), "0");
  EXPECT_EQ(Global::PelbinEventLikesCollected(), runLikes) << "a lost level adds no likes";
  EXPECT_EQ(Global::PelbinEventLevelcompleted(), 1) << "a lost level opens nothing";
  ShootBothSizes(shots_, "result-lost", {"pelbinEvent_NextBtn", "pelbinEvent_HomeBtn"});
  Back();
  ASSERT_TRUE(BackOnTheMap());
}

TEST_F(PelbinScreensWiringTest, TheFirstOpeningExplainsTheEventAndTheRunsEndShowsItsLikesAndGems) {
  OpenTheRun(false);
  OpenTheMainPopup();
  ASSERT_TRUE(programtest::Shown("PelbinEventInfoPopUp")) << "the first opening explains the event";
  ShootBothSizes(shots_, "info", {"pelbinEventInfoOkButton", "PelbinEventInfoPopUpCloseButton"});
  Back();
  EXPECT_FALSE(programtest::Shown("PelbinEventInfoPopUp"));
  EXPECT_TRUE(Global::PelbinEventGetStartedClicked());
  EXPECT_TRUE(programtest::Shown("PelbinEventMainPopup")) << "the explanation's close leaves the event open";
  Back();
  EXPECT_FALSE(programtest::Shown("PelbinEventMainPopup"));

  // The run ends with its first milestone paid.
  auto* service = dynamic_cast<events::chef::PelbinEventService*>(&Get<contracts::PelbinEvent>());
  ASSERT_NE(service, nullptr);
  Global::set_PelbinEventLikesCollected(12);
  service->CheckForReward();
  ASSERT_TRUE(Global::PelbinEventMilestone1Collected());
  service->ShowPelbinEventEndPopUp();
  ASSERT_TRUE(programtest::Shown("PelbinEventEndPopUp"));
  EXPECT_EQ(TextUnder("PelbinEventEndPopUp", "Likes"), "12");
  EXPECT_EQ(TextUnder("PelbinEventEndPopUp", "Gems"), std::to_string(service->GemsOf(1)));
  EXPECT_EQ(TextOf("pelbinEventEndPopUpRecipeText"), Localization::Get("pelbinRecipeLocked"))
      << "a run short of the tenth milestone opens no recipe";
  ShootBothSizes(shots_, "end", {"DoneButton", "PelbinEventEndPopUpCloseButton"});
  Back();
  EXPECT_FALSE(programtest::Shown("PelbinEventEndPopUp"));
  EXPECT_FALSE(programtest::Shown("PelbinEventIcon")) << "the ended run's icon goes";
  EXPECT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::CitySelectionState);
}

// The recipe book, from the main popup: the month's open recipe page by
// page, then a recipe whose month has not come shown locked with its dates.
TEST_F(PelbinScreensWiringTest, TheRecipeBookTurnsTheOpenRecipesPagesAndShowsALockedOnesMonth) {
  Global::set_PelbinEventRecipeUnlockNo("100");
  OpenTheRun();
  OpenTheMainPopup();
  Tap("pelbinEventMainCookbookButton");
  ASSERT_TRUE(programtest::Shown("PelbinCookbookPopup"));
  EXPECT_TRUE(Get<contracts::PelbinEvent>().IsCookbookPopupShown());
  EXPECT_EQ(TextOf("pelbinCookbookTitle"), Localization::Get("pelbinRecipe1Name"));
  EXPECT_EQ(TextOf("pelbinCookbookPageNumber"), "Page 1 of 2");
  EXPECT_EQ(TextOf("pelbinCookbookRecipeText"), events::chef::RecipePageText(Localization::Get("pelbinRecipe1Page1")));
  EXPECT_FALSE(programtest::Shown("pelbinCookbookPrevious")) << "nothing before the first page";
  ShootBothSizes(
      shots_, "cookbook",
      {"pelbinRecipeTab1", "pelbinRecipeTab2", "pelbinRecipeTab3", "pelbinCookbookNext", "PelbinCookbookCloseButton"});

  Tap("pelbinCookbookNext");
  EXPECT_EQ(TextOf("pelbinCookbookPageNumber"), "Page 2 of 2");
  Tap("pelbinCookbookNext");
  EXPECT_EQ(TextOf("pelbinCookbookTitle"), Localization::Get("superChefPelbinRecipeBookTitle"))
      << "the second recipe opens in the season's second month";
  const std::string locked = TextOf("pelbinCookbookRecipeText");
  EXPECT_NE(locked.find(Localization::Get("superChefPelbinRecipeBookUnlockprerequisite")), std::string::npos);
  EXPECT_EQ(locked.find("[startDate]"), std::string::npos) << locked;
  EXPECT_FALSE(programtest::Shown("pelbinCookbookHelpText"));
  ShootBothSizes(shots_, "cookbook-locked", {"pelbinCookbookPrevious", "pelbinCookbookNext"});

  Back();
  EXPECT_FALSE(programtest::Shown("PelbinCookbookPopup"));
  EXPECT_TRUE(programtest::Shown("PelbinEventMainPopup")) << "the book's back key closes only the book";
  Back();
  EXPECT_FALSE(programtest::Shown("PelbinEventMainPopup"));
}

// The first run's lessons on the city map: Pelbin's hello, his welcome and
// his cookbook, each read at both shapes and ended by a tap, then his icon,
// pointed at, whose tap opens the event's explanation with the lessons behind.
TEST_F(PelbinScreensWiringTest, TheFirstRunsLessonsLeadFromTheChefsHelloToHisIconWhichOpensTheEvent) {
  using S = InGameBoardingIDs;
  OpenTheRun(false, false);
  ASSERT_TRUE(UntilShown([] { return programtest::Shown("PelbinEventIcon"); })) << "the new run has no icon on the map";
  contracts::Tutorial& tutorial = Get<contracts::Tutorial>();
  auto shows = [&tutorial](S step) {
    return tutorial.currentBoardingID() == step && lessonwalk::Shown(tutorial.inGameOnBoardingObj(step));
  };
  for (const S step : {S::pelbinHelloChef, S::PelbinWelcome2TRV, S::Pelbincookbook}) {
    SCOPED_TRACE(InGameBoarding::ToString(step));
    // The queue's popups over the map come first, closed as a player would:
    // the hello waits for them.
    ASSERT_TRUE(UntilShown([&] {
      if (programtest::Shown("ZuzePopup") && Find("OkButton")) Tap("OkButton");
      return shows(step);
    })) << "the lesson did not show";
    const std::vector<std::string> faults = LookAtTheLessonAtBothSizes([this] { Frames(1); });
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_FALSE(programtest::Shown("PelbinEventMainPopup")) << "the event opened under the lesson";
    ShootBothSizes(shots_, "first-run-" + InGameBoarding::ToString(step), {});
    Tap("Dark Screen");
    ASSERT_TRUE(StepUntil([&] { return !shows(step); }, 300, 1.0f / 30.0f, true)) << "the tap did not end it";
  }
  ASSERT_TRUE(StepUntil([&] { return shows(S::PelbinTapOnMyIcon); }, 150, 1.0f / 30.0f, true))
      << "the cookbook's lesson did not lead to the icon's";
  const std::vector<std::string> faults = LookAtTheLessonAtBothSizes([this] { Frames(1); });
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  ShootBothSizes(shots_, "first-run-icon", {"PelbinEventIcon"});
  Tap("PelbinEventIcon");
  EXPECT_FALSE(shows(S::PelbinTapOnMyIcon)) << "the icon's tap left its lesson up";
  EXPECT_TRUE(Global::PelbinEventBoardingDone());
  EXPECT_FALSE(tutorial.onBoardingPlaying());
  EXPECT_TRUE(programtest::Shown("PelbinEventInfoPopUp")) << "the icon's tap explains the event";
}

// With the No-Burn switch learnt, each level start brings Pelbin's reminder:
// the level start's own Pelbin stands aside while it shows and is back once a
// tap ends it, and a mode then starts the level.
TEST_F(PelbinScreensWiringTest, TheLevelStartRemindsOfTheSwitchOnceItIsLearntAndATapEndsTheReminder) {
  using S = InGameBoardingIDs;
  Global::set_PelbinEventNoBurnOnBoardingDone(true);
  Global::set_PelbinEventTicketPressDone(true);
  OpenTheRun();
  OpenTheMainPopup();
  contracts::Tutorial& tutorial = Get<contracts::Tutorial>();
  auto reminds = [&tutorial] {
    return tutorial.currentBoardingID() == S::PelbinReminder &&
           lessonwalk::Shown(tutorial.inGameOnBoardingObj(S::PelbinReminder));
  };
  // The back key closes the level start and the reminder with it.
  Tap("pelbinEventMainPlayButton");
  ASSERT_TRUE(programtest::Shown("PelbinEventLevelStartPopUp"));
  engine::GameObject* pelbin = nullptr;
  for (engine::ui::Image* image :
       engine::GameObject::Find("PelbinEventLevelStartPopUp")->GetComponentsInChildren<engine::ui::Image>(true))
    if (image->gameObject()->name() == "pelbinIMGLevelSelection") pelbin = image->gameObject();
  ASSERT_NE(pelbin, nullptr) << "the level start shows no Pelbin";
  ASSERT_TRUE(reminds()) << "no reminder at the level start";
  EXPECT_FALSE(pelbin->activeSelf()) << "the level start's Pelbin stayed beside his reminder";
  Back();
  EXPECT_FALSE(programtest::Shown("PelbinEventLevelStartPopUp"));
  EXPECT_FALSE(reminds()) << "the reminder stayed over the closed level start";
  EXPECT_TRUE(pelbin->activeSelf()) << "Pelbin did not come back with the reminder gone";

  Tap("pelbinEventMainPlayButton");
  ASSERT_TRUE(reminds()) << "no reminder at the next level start";
  const std::vector<std::string> faults = LookAtTheLessonAtBothSizes([this] { Frames(1); });
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  ShootBothSizes(shots_, "reminder", {});
  Tap("Dark Screen");
  ASSERT_TRUE(StepUntil([&] { return !reminds(); }, 300, 1.0f / 30.0f, true)) << "the tap did not end the reminder";
  EXPECT_TRUE(pelbin->activeInHierarchy()) << "Pelbin did not come back with the reminder gone";
  EXPECT_FALSE(tutorial.onBoardingPlaying());
  Tap("pelbinEventLevelStartPopUp1XButton");
  EXPECT_TRUE(StepUntil([] { return programtest::Shown("pelbinEventLevelHud"); }, 20000, 1.0f / 30.0f, true))
      << "the mode did not start the level after the reminder";
}

TEST_F(PelbinScreensWiringTest, TheFirstRunShowsTheIconWithTheChefsHello) {
  OpenTheRun(false, false);
  ASSERT_TRUE(UntilShown([] { return programtest::Shown("PelbinEventIcon"); })) << "the new run has no icon on the map";
  OnBoarding* tutorial = OnBoarding::instance();
  ASSERT_NE(tutorial, nullptr);
  // The hello comes once the queue's popups over the map are closed.
  ASSERT_TRUE(UntilShown([&] {
    if (programtest::Shown("ZuzePopup") && Find("OkButton")) Tap("OkButton");
    return tutorial->currentBoardingID() == InGameBoardingIDs::pelbinHelloChef;
  })) << "no hello";
  EXPECT_EQ(tutorial->pelbinEventIconObject.get(), engine::GameObject::Find("PelbinEventIcon"))
      << "the lesson points at another icon";
  EXPECT_FALSE(programtest::Shown("PelbinEventMainPopup")) << "the lesson comes before the event opens";
}

// The pause's restart confirmation of a bakery level shows the mode played
// and its price; one back key closes it and leaves the pause up.
TEST_F(PelbinScreensWiringTest, ThePausesRestartPopupShowsTheModesPriceAndOneBackKeyOnlyClosesIt) {
  OpenTheRun();
  StartTheFirstLevel();
  auto screen = [] { return MenuSystem::instance()->CurrentStateID(); };
  Back();
  ASSERT_TRUE(StepUntil([&screen] { return screen() == StateID::PauseMenuState; }, 60, 1.0f / 30.0f, false));
  Tap("RestartButton");
  ASSERT_TRUE(programtest::Shown("PelbinEvent_LevelRestartPopUp"));
  EXPECT_TRUE(programtest::Shown("pelbinEvent_LevelRestartPopUp_1XButton"));
  EXPECT_FALSE(programtest::Shown("pelbinEvent_LevelRestartPopUp_2XButton")) << "only the mode being played";
  EXPECT_EQ(TextUnder("pelbinEvent_LevelRestartPopUp_1XButton", "PriceText"),
            std::to_string(Get<contracts::PelbinEvent>().ticketsCostForPlaying(0)));
  ShootBothSizes(shots_, "restart",
                 {"pelbinEvent_LevelRestartPopUp_1XButton", "PelbinEvent_LevelRestartPopUpCloseButton"});

  Back();
  EXPECT_FALSE(programtest::Shown("PelbinEvent_LevelRestartPopUp"));
  EXPECT_EQ(screen(), StateID::PauseMenuState) << "the key that closed the popup also resumed the level";
  Frames(15);
  Back();
  EXPECT_EQ(screen(), StateID::InGameState);
}

// The bakery's ticket panel opened from the main popup, with the platform
// store started as `script` says ("init=ok;buy=sheet": it sells the packs;
// "init=never": it never does).
class PelbinTicketPanelWiringTest : public PelbinScreensWiringTest {
 protected:
  explicit PelbinTicketPanelWiringTest(const char* script) : script_(script) {}
  void BeforeTheProgramStarts() override {
    PelbinScreensWiringTest::BeforeTheProgramStarts();
    platform::store::ResetForTests();
    ::setenv(platform::store::kScriptVariable, script_, 1);
  }
  void TearDown() override {
    PelbinScreensWiringTest::TearDown();
    ::unsetenv(platform::store::kScriptVariable);
    platform::store::ResetForTests();
  }
  void OpenThePanel() {
    OpenTheRun();
    OpenTheMainPopup();
    Tap("pelbinEventMainTicketAdButton");
    ASSERT_TRUE(programtest::Shown("PelbinEventTicketBuyingPopUp"));
  }
  static std::string Button(int pack) { return "pelbinEventTicketBuyingPopUpButton" + std::to_string(pack); }
  // What pack `pack`'s price shows, and whether its gem picture is beside it.
  static std::string PriceShown(int pack) {
    engine::GameObject* button = engine::GameObject::Find(Button(pack));
    if (!button) return "<no " + Button(pack) + ">";
    for (engine::ui::Text* text : button->GetComponentsInChildren<engine::ui::Text>(true))
      if (text->gameObject()->name() == "Cost") return text->text();
    return "<no price>";
  }
  static bool GemPictureShown(int pack) {
    engine::GameObject* button = engine::GameObject::Find(Button(pack));
    if (!button) return false;
    for (engine::ui::Image* image : button->GetComponentsInChildren<engine::ui::Image>(true))
      if (image->gameObject()->name() == "Gem") return image->gameObject()->activeInHierarchy();
    return false;
  }
  static std::optional<events::chef::TicketPack> Pack(int pack) {
    return events::chef::TicketPackOf(events::chef::ChefEventKind::Pelbin, pack);
  }
  static bool SheetShown() { return programtest::Shown("StoreSheetTitle"); }
  // The panel's count of tickets held.
  static std::string HeldShown() {
    engine::GameObject* panel = engine::GameObject::Find("PelbinEventTicketBuyingPopUp");
    if (!panel) return "<no panel>";
    for (engine::ui::Text* t : panel->GetComponentsInChildren<engine::ui::Text>(true))
      if (t->transform()->parent() && t->transform()->parent()->gameObject()->name() == "TicketsPlate")
        return t->text();
    return "<no count>";
  }

  const char* script_;
};

class PelbinTicketPanelInTheStoreWiringTest : public PelbinTicketPanelWiringTest {
 protected:
  PelbinTicketPanelInTheStoreWiringTest() : PelbinTicketPanelWiringTest("init=ok;buy=sheet") {}
};

// Each pack shows the store's price alone; its tap opens the store's sheet at
// that price: Cancel and Fail add nothing, Buy adds the pack's tickets once,
// and no gems are ever taken.
TEST_F(PelbinTicketPanelInTheStoreWiringTest, APackAtItsStorePriceIsBoughtInTheStoreAndTakesNoGems) {
  OpenThePanel();
  ASSERT_TRUE(StepUntil(
      [] {
        store::Purchaser* p = store::Purchaser::Instance();
        return p && p->GetProductStatusBySkuId("ticket_pack3") == store::ProductStatus::Available;
      },
      600, 1.0f / 30.0f, true))
      << "the store did not start or does not sell the ticket packs";
  // Shown again now that the store sells them.
  Back();
  Tap("pelbinEventMainTicketAdButton");
  ASSERT_TRUE(programtest::Shown("PelbinEventTicketBuyingPopUp"));
  for (int pack = 1; pack <= 3; ++pack) {
    SCOPED_TRACE(pack);
    ASSERT_TRUE(Pack(pack));
    EXPECT_EQ(PriceShown(pack),
              store::Purchaser::Instance()->GetLocalizedIapStringValue(events::chef::TicketPackProduct(pack)));
    EXPECT_NE(PriceShown(pack), std::to_string(Pack(pack)->gems));
    EXPECT_FALSE(GemPictureShown(pack)) << "a gem picture beside a store price";
  }
  ShootBothSizes(shots_, "tickets-store",
                 {"pelbinEventTicketBuyingPopUpButton1", "pelbinEventTicketBuyingPopUpButton2",
                  "pelbinEventTicketBuyingPopUpButton3", "PelbinEventTicketBuyingPopUpCloseButton"});

  // Gems enough for every pack's gem price: none may go.
  GameManagerWallet::set_TG(1000);
  int held = Global::PelbinEventTicketsCollected();
  for (int pack = 1; pack <= 3; ++pack) {
    SCOPED_TRACE(pack);
    const std::string shown = PriceShown(pack);
    for (const char* answer : {"StoreSheetCancel", "StoreSheetFail", "StoreSheetBuy"}) {
      SCOPED_TRACE(answer);
      Tap(Button(pack));
      ASSERT_TRUE(StepUntil(&SheetShown, 300, 1.0f / 30.0f, true)) << "no purchase sheet opened";
      ASSERT_TRUE(platform::store::Waiting());
      EXPECT_EQ(platform::store::Waiting()->productId, events::chef::TicketPackProduct(pack));
      EXPECT_EQ(TextOf("StoreSheetPrice"), shown) << "the sheet charges another price than the panel shows";
      Tap(answer);
      if (std::string(answer) == "StoreSheetBuy") {
        held += Pack(pack)->tickets;
        EXPECT_TRUE(
            StepUntil([held] { return Global::PelbinEventTicketsCollected() == held; }, 600, 1.0f / 30.0f, true))
            << "the bought pack's tickets were not added";
      }
      StepUntil([] { return false; }, 60, 1.0f / 30.0f, true);
      EXPECT_EQ(Global::PelbinEventTicketsCollected(), held);
      EXPECT_EQ(GameManagerWallet::TG(), 1000) << "gems taken for a store purchase";
      // A failed purchase tells the player so; the notice's OK leads back to the panel.
      if (std::string(answer) == "StoreSheetFail") Tap("OkButton");
    }
    EXPECT_EQ(HeldShown(), std::to_string(held)) << "the panel's count of tickets held";
  }
  EXPECT_TRUE(contracts::Get<contracts::Store>().HasValidatedPurchase("ticket_pack3"));
  StepUntil([] { return false; }, 120, 1.0f / 30.0f, true);
  EXPECT_EQ(Global::PelbinEventTicketsCollected(), held) << "a pack delivered again";
}

class PelbinTicketPanelWithoutTheStoreWiringTest : public PelbinTicketPanelWiringTest {
 protected:
  PelbinTicketPanelWithoutTheStoreWiringTest() : PelbinTicketPanelWiringTest("init=never") {}
};

// While the store sells nothing the packs show their gem prices beside the
// gem picture, and a tap buys with gems, no sheet opened.
TEST_F(PelbinTicketPanelWithoutTheStoreWiringTest, APackAtItsGemPriceIsBoughtWithGems) {
  OpenThePanel();
  for (int pack = 1; pack <= 3; ++pack) {
    SCOPED_TRACE(pack);
    ASSERT_TRUE(Pack(pack));
    EXPECT_EQ(PriceShown(pack), std::to_string(Pack(pack)->gems));
    EXPECT_TRUE(GemPictureShown(pack));
  }
  ShootBothSizes(shots_, "tickets-gems",
                 {"pelbinEventTicketBuyingPopUpButton1", "pelbinEventTicketBuyingPopUpButton2",
                  "pelbinEventTicketBuyingPopUpButton3", "PelbinEventTicketBuyingPopUpCloseButton"});

  const int held = Global::PelbinEventTicketsCollected();
  GameManagerWallet::set_TG(Pack(1)->gems + 1);
  Tap(Button(1));
  StepUntil([] { return false; }, 30, 1.0f / 30.0f, true);
  EXPECT_FALSE(platform::store::Waiting()) << "a store purchase for a pack shown at its gem price";
  EXPECT_FALSE(SheetShown());
  EXPECT_EQ(GameManagerWallet::TG(), 1);
  EXPECT_EQ(Global::PelbinEventTicketsCollected(), held + Pack(1)->tickets);
  EXPECT_EQ(HeldShown(), std::to_string(held + Pack(1)->tickets));
}

}  // namespace

namespace {

// A popup opened over the city map covers the HUD's side columns and the
// offers' icons beside them: with every side icon shown, each is drawn under
// the popup's dim and a tap at its middle reaches the popup, not the icon.
// Asked of the starter pack's offer (its sale's window opened as the level
// map opens it, its popup over the map), of the chef challenge's
// introduction (the popup queue opens it) and of its main popup that follows.
TEST_F(ChefScreensWiringTest, APopupOverTheCityMapCoversEverySideIconAndTakesItsTaps) {
  OpenTheRun();
  ASSERT_TRUE(UntilShown([] { return programtest::Shown("SuperChefInfoPopUp"); }))
      << "the popup queue did not open the event";
  const std::vector<engine::GameObject*> icons = programtest::ShowEverySideIcon();
  ASSERT_GE(icons.size(), 4u);
  Frames(2);
  const auto expectCovered = [&](const std::string& popup, const char* dimPath) {
    engine::GameObject* dim = engine::GameObject::Find(dimPath);
    ASSERT_TRUE(dim && dim->activeInHierarchy()) << popup << " shows no dim";
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1280, 720}, {600, 800}}) {
      SCOPED_TRACE(popup + " at " + std::to_string(width) + "x" + std::to_string(height));
      engine::Screen::SetSize(width, height);
      Frames(2);
      const programtest::SideIconsUnderAPopup seen = programtest::ReadSideIconsUnder(icons, dim, width, height);
      EXPECT_GT(seen.read, 2) << "too few side icons on the screen";
      for (const std::string& fault : seen.faults) ADD_FAILURE() << fault;
      shots_.Shoot("side-icons-under-" + popup + "-" + std::to_string(width) + "x" + std::to_string(height));
    }
    engine::Screen::SetSize(1280, 720);
    Frames(2);
  };

  expectCovered("chef-info", "SuperChefInfoPopUp/Dimmer");
  Back();
  ASSERT_TRUE(programtest::Shown("SuperChefMainPopup")) << "the introduction's close opens the event";
  expectCovered("chef-main", "SuperChefMainPopup/Dimmer");
  Back();
  ASSERT_FALSE(programtest::Shown("SuperChefMainPopup"));

  // The starter pack's offer, its sale's window opened as the level map
  // opens it, and its popup from the HUD's Best Deal button (its first
  // showing on arrival was closed on the way).
  PersistentStarterPackSystem* sale = PersistentStarterPackSystem::Instance();
  ASSERT_NE(sale, nullptr);
  sale->CheckPersistentOfferTrigger(0);
  ASSERT_TRUE(StepUntil([this] { return Find("PersistentPackOfferButton") != nullptr; }, 600, 1.0f / 30.0f, true))
      << "no Best Deal button on the HUD";
  Tap("PersistentPackOfferButton");
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("PersistentPackPopup"); }, 60, 1.0f / 30.0f, true))
      << "the starter pack's offer did not open";
  for (engine::GameObject* icon : icons) icon->SetActive(true);
  Frames(2);
  expectCovered("starter-pack", "PersistentPackPopup");
  Tap("PersistentPackCloseButton");
  EXPECT_FALSE(programtest::Shown("PersistentPackPopup"));
}

// The Tasty Pastry's button stands clear of every customer at every counter
// place at every size: at the left edge under the top bar it stood over the
// order bubble of a customer at the leftmost place on the waffle street. A
// customer standing and ordering is read where the level draws it, and
// again as it would stand at each other counter place.
TEST_F(ChefScreensWiringTest, TheTastyPastryButtonCoversNoCustomerAtAnyCounterPlace) {
  Global::set_SuperChefGetStartedClicked(true);
  Global::set_SuperChefBoardingDone(true);
  OpenTheRun(0);  // the waffle street's week
  StartLevelIn("superChefLevelStartPopUp1XButton");
  ASSERT_EQ(Global::cityID, 8) << "the rotation's first street is the waffle street";
  auto ordering = [] {
    std::vector<MoveCustomer*> shown;
    for (MoveCustomer* customer : engine::FindObjectsOfType<MoveCustomer>(false))
      if (events::chef::ChefParticleHandler::Reaches(*customer)) shown.push_back(customer);
    return shown;
  };
  ASSERT_TRUE(StepUntil([&ordering] { return !ordering().empty(); }, 3000, 1.0f / 30.0f, false))
      << "no customer came to order";
  Frames(45);  // its bubble grown whole
  engine::GameObject* button = engine::GameObject::Find("SuperChef_VedazaPastryHUDButton");
  engine::GameObject* places = engine::GameObject::Find("CustomerPlaces");
  ASSERT_TRUE(button && places);
  for (const auto& [width, height] :
       std::vector<std::pair<int, int>>{{1280, 720}, {800, 600}, {600, 800}, {700, 320}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetSize(width, height);
    Frames(2);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    // The button with its count.
    std::vector<engine::Rect> pastry;
    for (engine::ui::Graphic* graphic : button->GetComponentsInChildren<engine::ui::Graphic>(false))
      if (std::optional<engine::Rect> at = engine::ui::ScreenRectOf(graphic->gameObject())) pastry.push_back(*at);
    ASSERT_FALSE(pastry.empty());
    const std::vector<MoveCustomer*> customers = ordering();
    ASSERT_FALSE(customers.empty()) << "the customer left";
    const std::vector<readable::KitchenPart> parts = readable::KitchenParts();
    int read = 0;
    for (MoveCustomer* customer : customers) {
      const engine::Vector3 standing = camera->WorldToScreenPoint(customer->transform()->position());
      for (int p = 0; p < places->transform()->childCount(); ++p) {
        const engine::Vector3 place = camera->WorldToScreenPoint(places->transform()->GetChild(p)->position());
        for (const readable::KitchenPart& part : parts) {
          bool ofThisCustomer = false;
          for (const engine::GameObject* g = part.object; g && !ofThisCustomer; g = g->parentObject())
            ofThisCustomer = g == customer->gameObject();
          if (!ofThisCustomer) continue;
          ++read;
          const engine::Rect there{part.screen.x + place.x - standing.x, part.screen.y + place.y - standing.y,
                                   part.screen.width, part.screen.height};
          for (const engine::Rect& at : pastry)
            EXPECT_LT(programtest::Overlap(at, there), 0.5f)
                << "the button " << readable::Str(at) << " covers " << readable::PathOf(part.object) << " "
                << readable::Str(there) << " at the counter place "
                << places->transform()->GetChild(p)->gameObject()->name();
        }
      }
    }
    EXPECT_GT(read, 0) << "no part of a customer was read";
    // Within the window, and clear of the level's no-burn mark above it.
    const engine::Rect window{0, 0, static_cast<float>(width), static_cast<float>(height)};
    engine::GameObject* noBurn = engine::GameObject::Find("NoBurnIndicator");
    const std::optional<engine::Rect> mark =
        noBurn && noBurn->activeInHierarchy() ? engine::ui::ScreenRectOf(noBurn) : std::nullopt;
    for (const engine::Rect& at : pastry) {
      EXPECT_NEAR(programtest::Overlap(at, window), at.width * at.height, 1.0f)
          << "the button " << readable::Str(at) << " is cut at the window's edge";
      if (mark) {
        EXPECT_LT(programtest::Overlap(at, *mark), 0.5f)
            << "the button " << readable::Str(at) << " covers the no-burn mark " << readable::Str(*mark);
      }
    }
    shots_.Shoot("pastry-button-" + std::to_string(width) + "x" + std::to_string(height));
  }
  engine::Screen::SetSize(1280, 720);
  Frames(2);
}

}  // namespace

// A person's mouse on the waffle street's challenge level at 1280x720: each
// gesture pressed on a station where it shows on the screen, moved there in
// steps and let go, the kitchen read after each. The first customer's dish
// is made from its callout: the waffle off the maker's stack onto the slab,
// the scoop, the syrup bottle over it, a plate set out, the slab's dish onto
// the plate, the fruit onto the plate, the plate to the customer.
class WaffleChallengeByHandTest : public ChefScreensWiringTest {
 protected:
  static engine::Vector2 Middle(engine::GameObject* go) {
    const std::optional<engine::Rect> on = go ? engine::ui::ScreenRectOf(go) : std::nullopt;
    return on ? on->center() : engine::Vector2{-1, -1};
  }
  void Press(engine::Vector2 at) {
    engine::InputFeed::PointerMove(at, engine::PointerDevice::Mouse);
    engine::InputFeed::PointerDown(at, engine::PointerDevice::Mouse);
    Frames(2);
  }
  void Release(engine::Vector2 at) {
    engine::InputFeed::PointerUp(at, engine::PointerDevice::Mouse);
    Frames(20);
  }
  void Click(engine::GameObject* go) {
    const engine::Vector2 at = Middle(go);
    Press(at);
    Release(at);
  }
  void DragOnto(engine::GameObject* from, engine::GameObject* to) {
    const engine::Vector2 a = Middle(from);
    const engine::Vector2 b = Middle(to);
    Press(a);
    for (int i = 1; i <= 8; ++i) {
      engine::InputFeed::PointerMove({a.x + (b.x - a.x) * i / 8, a.y + (b.y - a.y) * i / 8},
                                     engine::PointerDevice::Mouse);
      Frames(2);
    }
    Release(b);
  }
  static std::string Listed(const ProductManager* dish) {
    if (dish == nullptr) return "<no dish>";
    std::string out;
    for (int id : dish->ingredientIDs) out += std::to_string(id) + " ";
    return out;
  }
  // The layers a dish's name lists, W for the waffle to Bb for blackberry.
  static std::vector<std::string> LayersOf(std::string_view name) {
    static const char* const kLayers[] = {"Chs", "Str", "Bs", "Bb", "Ms", "Ss", "W", "I", "B"};
    std::vector<std::string> out;
    while (!name.empty()) {
      const char* found = nullptr;
      for (const char* layer : kLayers)
        if (name.starts_with(layer)) {
          found = layer;
          break;
        }
      if (found == nullptr) return {};
      out.emplace_back(found);
      name.remove_prefix(std::string_view(found).size());
    }
    return out;
  }
};

TEST_F(WaffleChallengeByHandTest, APersonsMouseMakesTheFirstCustomersDishAndServesIt) {
  Global::set_SuperChefGetStartedClicked(true);
  Global::set_SuperChefBoardingDone(true);
  // Past the pastry's lesson, which the first upset customer brings.
  Global::set_SuperChefVedazaPastryOnBoardingDone(true);
  OpenTheRun(0);
  Global::set_SuperChefEventTicketsCollected(Data().TicketCost2x);
  StartLevelIn("superChefLevelStartPopUp2XButton");
  WaffleKitchenManager* k = WaffleKitchenManager::instance();
  ASSERT_TRUE(k);
  using lessonwalk::Child;
  using lessonwalk::Kitchen;
  using lessonwalk::ShownChild;
  // The first customer at the counter and the waffle dish it asks for.
  engine::GameObject* customer = nullptr;
  engine::GameObject* callout = nullptr;
  int order = -1;
  ASSERT_TRUE(StepUntil(
      [&] {
        customer = lessonwalk::CustomerAtTheCounter();
        for (int i = 0; customer && i < customer->transform()->childCount(); ++i) {
          engine::GameObject* item = customer->transform()->GetChild(i)->gameObject();
          if (!lessonwalk::Shown(item)) continue;
          const int id = std::atoi(item->name().c_str());
          if (WaffleKitchenManager::IsPlatedDish(id) && item->name() == std::to_string(id)) {
            order = id;
            callout = item;
          }
        }
        return order != -1;
      },
      3000, 1.0f / 30.0f, true))
      << "no customer ordered a dish";
  const std::vector<std::string> layers = LayersOf(Products::NameOf(order));
  ASSERT_FALSE(layers.empty()) << Products::NameOf(order);
  auto has = [&layers](const char* layer) { return std::ranges::find(layers, layer) != layers.end(); };
  engine::GameObject* slab = k->WaffleSlab.get();
  auto* slabDish = slab->GetComponent<ProductManager>();

  if (has("W")) {
    Click(Child(Kitchen(), "WaffleMaker"));
    engine::GameObject* waffle = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
          // The top of the baked stack, which the finger takes.
          engine::GameObject* stack = Child(Kitchen(), "WaffleStack");
          for (int i = 0; i < stack->transform()->childCount(); ++i)
            if (engine::GameObject* slot = stack->transform()->GetChild(i)->gameObject(); lessonwalk::Shown(slot))
              waffle = slot;
          return waffle != nullptr;
        },
        3000, 1.0f / 30.0f, true))
        << "the maker baked no waffle";
    DragOnto(waffle, slab);
    EXPECT_TRUE(slabDish->Contains(WaffleKitchenManager::kWaffleId)) << "slab lists " << Listed(slabDish);
  }
  if (has("I")) {
    Click(Child(Kitchen(), "IceCream_3"));
    EXPECT_TRUE(slabDish->Contains(WaffleKitchenManager::kIceCreamId)) << "slab lists " << Listed(slabDish);
  }
  const struct {
    const char* layer;
    std::vector<engine::Ref<engine::GameObject>> WaffleKitchenManager::*bottles;
    int id;
  } syrups[] = {{"Chs", &WaffleKitchenManager::chocolateSyrup, WaffleKitchenManager::kChocolateSyrupId},
                {"Ss", &WaffleKitchenManager::strawberrySyrup, WaffleKitchenManager::kStrawberrySyrupId},
                {"Ms", &WaffleKitchenManager::mappleSyrup, WaffleKitchenManager::kMapleSyrupId},
                {"Bs", &WaffleKitchenManager::blueberrySyrup, WaffleKitchenManager::kBlueberrySyrupId}};
  for (const auto& syrup : syrups) {
    if (!has(syrup.layer)) continue;
    engine::GameObject* bottle = (k->*syrup.bottles)[3].get();
    DragOnto(bottle, slab);
    EXPECT_TRUE(slabDish->Contains(syrup.id)) << syrup.layer << ": slab lists " << Listed(slabDish);
    engine::GameObject* layer = Child(slab, syrup.layer);
    auto* drawn = layer ? layer->GetComponent<engine::SpriteRenderer>() : nullptr;
    EXPECT_TRUE(lessonwalk::Shown(layer) && drawn && drawn->enabled() && drawn->sprite())
        << "the syrup on the slab is not drawn";
  }
  Click(ShownChild(Child(Kitchen(), "PlateStack"), "PlateChunk_"));
  engine::GameObject* place = k->slab[0]->gameObject();
  engine::GameObject* plated = Child(place, "Item");
  auto* plateDish = plated->GetComponent<ProductManager>();
  DragOnto(slab, place);
  EXPECT_TRUE(plateDish->Contains(WaffleKitchenManager::kWaffleId) ||
              plateDish->Contains(WaffleKitchenManager::kIceCreamId))
      << "plate lists " << Listed(plateDish) << ", slab " << Listed(slabDish);
  const struct {
    const char* layer;
    std::vector<engine::Ref<engine::GameObject>> WaffleKitchenManager::*pieces;
  } fruit[] = {{"B", &WaffleKitchenManager::banana},
               {"Str", &WaffleKitchenManager::strawberry},
               {"Bb", &WaffleKitchenManager::blackberry}};
  for (const auto& piece : fruit)
    if (has(piece.layer)) DragOnto((k->*piece.pieces)[3].get(), place);
  DragOnto(place, customer);
  EXPECT_FALSE(lessonwalk::Shown(callout))
      << "the customer took no dish for " << Products::NameOf(order) << "; plate lists " << Listed(plateDish);
  EXPECT_TRUE(plateDish->ingredientIDs.empty()) << "the served plate still lists " << Listed(plateDish);
}

// A 2x waffle level played to its end by a quick player: the level shows
// the event's own clock only, and its result counts every customer served.
TEST_F(WaffleChallengeByHandTest, APlayedLevelsResultCountsEveryServedCustomerUnderTheEventsOwnClock) {
  Global::set_SuperChefGetStartedClicked(true);
  Global::set_SuperChefBoardingDone(true);
  Global::set_SuperChefVedazaPastryOnBoardingDone(true);
  OpenTheRun(0);
  Global::set_SuperChefEventTicketsCollected(Data().TicketCost2x);
  StartLevelIn("superChefLevelStartPopUp2XButton", false);
  // The goal comes over the kitchen; the clock waits for it to go.
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("SuperChefGoal"); }, 20000, 1.0f / 30.0f, true))
      << "the level's goal did not show";
  const int full = static_cast<int>(LevelData::levelTimer);
  const std::string fullClock = engine::Format("{0:00}:{1:00}", full / 60, full % 60);
  std::string underTheGoal;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (!programtest::Shown("LevelGoalDisplay")) return true;
        underTheGoal = TextOf("inGame_LevelTimer");
        return false;
      },
      600, 1.0f / 30.0f, false));
  EXPECT_EQ(underTheGoal, fullClock) << "the clock ran under the goal";
  EXPECT_TRUE(programtest::Shown("SuperChefInGameHUD"));
  EXPECT_FALSE(programtest::Shown("InGameGameplayHUD")) << "the normal level's clock and coins show too";

  autoplay::Bot::Options quick;
  quick.street = street_;
  autoplay::Bot bot(quick);
  int served = 0;
  const bool ended = StepUntil(
      [&] {
        if (programtest::Shown("SuperChef_ResultScreen")) return true;
        if (CustomerHandler* customers = CustomerHandler::instance())
          served =
              std::max(served, static_cast<int>(std::ranges::count_if(customers->customerDetailsForTotal,
                                                                      [](const auto& c) { return c && c->isServed; })));
        bot.BeforeFrame();
        return false;
      },
      60 * 400, 1.0f / 30.0f, false);
  ASSERT_TRUE(ended) << "the level did not reach its result";
  ASSERT_GE(served, 2) << "the quick player served too few customers to tell";
  EXPECT_EQ(TextOf("superChef_CustomersServedText"), std::to_string(served));
}

// A chef level whose lives run out offers the extra life; a player who
// closes it, as the bot does, sees the level's failed result. The level
// before it was won and left by its result's Next, which starts the next
// level without passing the city map: that result's hand-over stayed marked
// done, so this level's result never showed.
TEST_F(WaffleChallengeByHandTest, ALevelAfterAWonLevelsNextWhoseLivesRunOutEndsOnItsFailedResult) {
  Global::set_SuperChefGetStartedClicked(true);
  Global::set_SuperChefBoardingDone(true);
  Global::set_SuperChefVedazaPastryOnBoardingDone(true);
  OpenTheRun(0);
  LevelResultState::allowSuperChefResultScreen = true;  // as the won level's result left it
  StartLevelIn("superChefLevelStartPopUp1XButton", false);
  ASSERT_TRUE(StepUntil([] { return programtest::Shown("SuperChefGoal"); }, 20000, 1.0f / 30.0f, true))
      << "the level's goal did not show";
  ASSERT_TRUE(StepUntil([] { return !programtest::Shown("LevelGoalDisplay"); }, 600, 1.0f / 30.0f, false));
  contracts::SuperChef& superChef = Get<contracts::SuperChef>();
  for (int i = 0; i < Data().MaxStrike; ++i) superChef.onCustomerMovedWithoutGivingLikes();
  autoplay::Bot::Options quick;
  quick.street = street_;
  quick.keepLog = true;
  autoplay::Bot bot(quick);
  bool offered = false;
  const bool ended = StepUntil(
      [&] {
        offered = offered || programtest::Shown("SuperChef_ExtraLifePurchasePopUp");
        if (programtest::Shown("SuperChef_ResultScreen")) return true;
        bot.BeforeFrame();
        return false;
      },
      60 * 30, 1.0f / 30.0f, true);
  EXPECT_TRUE(offered) << "the last life lost offered no extra life";
  ASSERT_TRUE(ended) << "the level did not reach its result; last gesture: "
                     << (bot.log().empty() ? "<none>" : bot.log().back());
  EXPECT_TRUE(programtest::Shown("superChef_LevelFailed"));
  EXPECT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::SuperChefUIState);
}

// A chef waffle level's customers order dishes of every kind the street
// makes (blueberry syrup, ice cream alone, all three fruits): each shows in
// its customer's bubble, none is left off for want of a callout.
TEST_F(WaffleChallengeByHandTest, EveryDishAChefLevelsCustomerOrdersShowsInTheBubble) {
  Global::set_SuperChefGetStartedClicked(true);
  Global::set_SuperChefBoardingDone(true);
  Global::set_SuperChefVedazaPastryOnBoardingDone(true);
  OpenTheRun(0);
  Global::set_SuperChefEventTicketsCollected(Data().TicketCost2x);
  engine::LogCapture log;
  StartLevelIn("superChefLevelStartPopUp2XButton", false);
  autoplay::Bot::Options quick;
  quick.street = street_;
  autoplay::Bot bot(quick);
  int ordered = 0;
  bool shot = false;
  StepUntil(
      [&] {
        if (programtest::Shown("SuperChef_ResultScreen")) return true;
        if (CustomerHandler* customers = CustomerHandler::instance())
          ordered = static_cast<int>(
              std::ranges::count_if(customers->customerDetails, [](const auto& c) { return c && c->isOrdered; }));
        if (!shot && ordered >= 3) {
          shots_.Shoot("waffle-chef-orders-" + std::to_string(engine::Screen::width()) + "x" +
                       std::to_string(engine::Screen::height()));
          shot = true;
        }
        if (ordered >= 5) return true;
        bot.BeforeFrame();
        return false;
      },
      60 * 400, 1.0f / 30.0f, false);
  ASSERT_GE(ordered, 5) << "too few customers ordered to tell";
  std::vector<std::string> unshown;
  for (const engine::LogMessage& m : log.messages())
    if (m.text.find("no order callout for product") != std::string::npos) unshown.push_back(m.text);
  EXPECT_EQ(unshown, std::vector<std::string>{});
}

namespace {

// What a chef event's level offers at its start: every item its customers
// order is made of parts whose stations the street's kitchen has opened. A
// dish's name lists its parts (the waffle street's "WIMsStr": waffle, ice
// cream, maple syrup, strawberry); each street names the kitchen's flag for
// the parts that unlock by level, nullptr for the ones always there.
struct OrderedPart {
  const char* part;
  std::function<bool()> offered;  // nullptr: always on the street
};
struct StreetOffer {
  int street;
  const char* prefix;  // before the parts in every dish name of the street
  std::vector<OrderedPart> parts;
};

template <class Kitchen, class Field>
std::function<bool()> Opened(Field Kitchen::*flag) {
  return [flag] {
    Kitchen* k = Kitchen::instance();
    return k != nullptr && k->*flag;
  };
}

const StreetOffer& OfferOf(int street) {
  using W = WaffleKitchenManager;
  using F = FishAndChipsKitchenManager;
  using R = RamenStreetKitchenManager;
  using B = BakeryKitchenManager;
  // Longer parts first where one begins another ("Bb" before "B").
  static const std::vector<StreetOffer> kStreets = {
      {8,
       "",
       {{"Chs", nullptr},
        {"Str", Opened(&W::strawberryUnlock)},
        {"Bs", Opened(&W::waffleBlueBerrySyrupUnlock)},
        {"Bb", Opened(&W::blackberryUnlock)},
        {"Ms", Opened(&W::waffleMapleSyrupUnlock)},
        {"Ss", Opened(&W::waffleStrawberrySyrupUnlock)},
        {"W", nullptr},
        {"I", Opened(&W::iceCreanUnlock)},
        {"B", nullptr}}},
      {11,
       "",
       {{"Cod", nullptr},
        {"Kp", nullptr},
        {"Hcp", Opened(&F::fishNchipsHandCutChipsUnlocked)},
        {"Mbns", Opened(&F::fishNchipsMushyBeansUnlocked)},
        {"Md", Opened(&F::fishNchipsMustardUnlocked)},
        {"Crumpet", Opened(&F::fishNchipsCrumpetUnlocked)},
        {"Cider", nullptr}}},
      {15,
       "Ramen_",
       {{"No", nullptr},
        {"Og", nullptr},
        {"Er", nullptr},
        {"Nr", Opened(&R::ramenNoriUnlock)},
        {"Be", Opened(&R::ramenBoiledEggUnlock)},
        {"Kat", Opened(&R::ramenKatsuUnlock)},
        {"Ss", Opened(&R::ramenSoySauceUnlock)},
        {"Kt", Opened(&R::ramenKombuchaTeaUnlock)},
        {"Gy", Opened(&R::ramenGyozaUnlock)},
        {"Ty", Opened(&R::ramenTakoyakiUnlock)},
        {"ChocolateSticks", Opened(&R::ramenChocolatesticksUnlock)},
        {"KitusneMask", Opened(&R::ramenKitsuneMaskUnlock)},
        {"JapaneseFan", Opened(&R::ramenJapaneseFanUnlock)},
        {"KawaiiPlushies", nullptr}}},
      {3,
       "",
       {{"Waffle", Opened(&B::bakeryWaffleUnlocked)},
        {"R", Opened(&B::bakeryRoundCakeBase)},
        {"S", nullptr},
        {"Bc", nullptr},
        {"G", Opened(&B::bakeryGlaze)},
        {"St", Opened(&B::bakeryStrawberry)},
        {"P", Opened(&B::bakeryPineapple)},
        {"Ch", Opened(&B::bakeryCherry)},
        {"K", Opened(&B::bakeryKiwi)}}},
  };
  for (const StreetOffer& offer : kStreets)
    if (offer.street == street) return offer;
  static const StreetOffer kNone{};
  return kNone;
}

// The parts of the level's ordered items the kitchen has not opened, one
// line each ("WIMsStr: I"); a name the street's parts do not spell is listed
// whole.
std::string PartsNotOffered(int street) {
  const StreetOffer& offer = OfferOf(street);
  std::string missing;
  std::vector<int> seen;
  for (const LevelData::Row& row : LevelData::level) {
    if (!row[4]) continue;
    std::string_view items = *row[4];
    while (!items.empty()) {
      const size_t bar = items.find('|');
      const int id = std::atoi(std::string(items.substr(0, bar)).c_str());
      items = bar == std::string_view::npos ? std::string_view() : items.substr(bar + 1);
      if (std::ranges::find(seen, id) != seen.end()) continue;
      seen.push_back(id);
      const std::string_view name = Products::NameOf(id);
      std::string_view rest = name;
      if (!rest.starts_with(offer.prefix)) {
        missing += std::string(name) + ": not a dish of the street\n";
        continue;
      }
      rest.remove_prefix(std::string_view(offer.prefix).size());
      while (!rest.empty()) {
        const OrderedPart* part = nullptr;
        for (const OrderedPart& p : offer.parts)
          if (rest.starts_with(p.part) &&
              (!part || std::string_view(p.part).size() > std::string_view(part->part).size()))
            part = &p;
        if (!part) {
          missing += std::string(name) + ": no part \"" + std::string(rest) + "\"\n";
          break;
        }
        if (part->offered && !part->offered()) missing += std::string(name) + ": " + part->part + "\n";
        rest.remove_prefix(std::string_view(part->part).size());
      }
    }
  }
  return seen.empty() ? "the level holds no orders" : missing;
}

class ChefChallengeOffersTest : public ChefScreensWiringTest, public testing::WithParamInterface<int> {};

TEST_P(ChefChallengeOffersTest, TheKitchenOffersEveryItemTheLevelsCustomersOrderFromTheStart) {
  Global::set_SuperChefGetStartedClicked(true);
  Global::set_SuperChefBoardingDone(true);
  Global::set_SuperChefVedazaPastryOnBoardingDone(true);
  const auto at = std::ranges::find(contracts::kSuperChefStreets, GetParam());
  ASSERT_NE(at, contracts::kSuperChefStreets.end());
  OpenTheRun(static_cast<int>(at - contracts::kSuperChefStreets.begin()));
  Global::set_SuperChefEventTicketsCollected(Data().TicketCost2x);
  StartLevelIn("superChefLevelStartPopUp2XButton");
  ASSERT_TRUE(LevelData::IsLevelReady());
  EXPECT_EQ(PartsNotOffered(GetParam()), "") << "reference level " << Global::referenceLevelForSuperChef;
}

INSTANTIATE_TEST_SUITE_P(Streets, ChefChallengeOffersTest, testing::ValuesIn(contracts::kSuperChefStreets),
                         [](const testing::TestParamInfo<int>& street) {
                           return "Street" + std::to_string(street.param);
                         });

TEST_F(PelbinScreensWiringTest, TheBakeryKitchenOffersEveryItemTheLevelsCustomersOrderFromTheStart) {
  OpenTheRun();
  StartTheFirstLevel();
  ASSERT_TRUE(LevelData::IsLevelReady());
  EXPECT_EQ(PartsNotOffered(events::chef::PelbinEventService::kStreet), "")
      << "reference level " << Global::referenceLevelForPelbinEvent;
}

}  // namespace
