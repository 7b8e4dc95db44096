// The bot's journey with the live events switched on by the back end's served
// records, in this process: a returning pasta-street player goes from the
// menus over the city map to the street's next open level. The events'
// screens the popup queue raises on the maps (the streak's main screen, the
// race's announcement and main screen) stand in the way as they do for a
// player, and the bot closes them as a player does; the journey ends on the
// same won level as without the events.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupTypes.h"
#include "autoplay/Journey.h"
#include "contracts/Contract.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/StreakEvent.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "events/bundles/EventBundleHandler.h"
#include "events/race/RaceManager.h"
#include "events/race/RaceService.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/ProgramWithBackend.h"
#include "state/global/Global.h"

namespace eventscreensjourney {
namespace {

// The authored record of a remote key, its switch on, as live operations
// serve it.
std::string AuthoredRecordSwitchedOn(const std::string& key) {
  std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
  nlohmann::json record = nlohmann::json::parse(values.value(key, std::string()), nullptr, false);
  nlohmann::json& data = record["experimentData"];
  data["enableFeature"] = true;
  if (key == "TRV_RaceEvent") {
    // An early race of three rounds, open from the player's first day.
    const nlohmann::json rounds = nlohmann::json::array({
        {{"roundId", 1}, {"roundNameKey", "raceRound1"}, {"roundReward", {"rg_1"}}, {"requiredFuel", 10}},
        {{"roundId", 2}, {"roundNameKey", "raceRound2"}, {"roundReward", {"rg_2"}}, {"requiredFuel", 15}},
        {{"roundId", 3}, {"roundNameKey", "raceRound3"}, {"roundReward", {"combo_pack_2"}}, {"requiredFuel", 20}},
    });
    data["eventEarlyUnlocked"]["eventDuration"] = 3 * 24 * 60;
    data["eventEarlyUnlocked"]["raceEventRounds"] = rounds;
    data["raceEventData"] =
        nlohmann::json::array({{{"eventActiveDay", 6}, {"eventDuration", 1440}, {"raceEventRounds", rounds}}});
  }
  return record.dump();
}

// An event's bundle where an earlier download left it, at the served version.
void BundleOnTheDevice(events::bundles::EventBundleHandler& bundle, const std::string& shipped) {
  const std::filesystem::path file = bundle.LocalBundlePath();
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::copy_file(engine::Paths::assetsPath() + "/content/EventAssets/" + shipped, file,
                             std::filesystem::copy_options::overwrite_existing);
  bundle.set_LocalBundleVersion("V_1.0");
}

struct ServedEvents {
  const char* title;
  std::vector<std::string> keys;       // the remote keys served switched on
  std::vector<PopupItemList> screens;  // the automatic screens that open on the way
  std::vector<PopupItemList> raised;   // kinds whose saved flag an earlier session left raised
};
std::ostream& operator<<(std::ostream& os, const ServedEvents& s) { return os << s.title; }

const ServedEvents kServed[] = {
    {"None", {}, {}, {}},
    {"Streak", {"TRV_StreakEvent"}, {PopupItemList::StreakEventMainMenu}, {}},
    {"Race", {"TRV_RaceEvent"}, {PopupItemList::RaceEventAnnouncement}, {}},
    {"StreakAndRace",
     {"TRV_StreakEvent", "TRV_RaceEvent"},
     {PopupItemList::StreakEventMainMenu, PopupItemList::RaceEventAnnouncement},
     {}},
    // The race's main screen, raised in an earlier round, refuses its turn
    // on the new race's first day; the popups queued behind it still open.
    {"RaceMainScreenLeftRaised",
     {"TRV_RaceEvent"},
     {PopupItemList::RaceEventAnnouncement, PopupItemList::ZuzePopupIntro},
     {PopupItemList::RaceEventMainScreen}},
};

// The level the journey ends on: the player has won the street's levels 1 to
// 4, so the map holds them to level 5.
constexpr int kNextOpenLevel = 5;

class EventScreensJourneyTest : public programtest::ProgramWithBackendTest,
                                public testing::WithParamInterface<ServedEvents> {
 protected:
  EventScreensJourneyTest() : ProgramWithBackendTest("event-screens-journey", "EventScreensJourneyPassword#1") {}
  void BeforeTheProgramStarts() override {
    for (const std::string& key : GetParam().keys)
      platform::backend::remoteconfig::SetValue(server_->database(), key, AuthoredRecordSwitchedOn(key));
  }
  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(4, kNextOpenLevel, 6);
    Global::set_IsDemoLevelCompleted(true);
    Global::set_isAchievementOnBoardingDone(true);
    Global::set_isMissionOnBoardingDone(true);
    Global::set_isCollectAllCoinsOnBoardingDone(true);
    // A player who met the events before: their bundles are on the device
    // and the first taps on their icons are behind them.
    auto* streak = dynamic_cast<events::streak::StreakService*>(&contracts::Get<contracts::StreakEvent>());
    auto* race = dynamic_cast<events::race::RaceService*>(&contracts::Get<contracts::RaceEvent>());
    ASSERT_NE(streak, nullptr);
    ASSERT_NE(race, nullptr);
    BundleOnTheDevice(streak->bundle(), "StreakEvent/Android/V_1.0/streakevent");
    BundleOnTheDevice(race->bundle(), "RaceEvent/Android/V_1.0/raceeventbundle");
    events::streak::StreakEventProgressData progress = events::streak::StreakProgress::Progress();
    progress.isTopOnFTUECompleted = true;
    events::streak::StreakProgress::SetProgress(progress);
    events::race::RaceEventProgress raceProgress = events::race::RaceManager::Progress();
    raceProgress.isTapOnFTUECompleted = true;
    events::race::RaceManager::SetProgress(raceProgress);
    for (PopupItemList kind : GetParam().raised) PopUpManager::SetEnabledForUser(kind, true);
  }
};

TEST_P(EventScreensJourneyTest, TheBotClosesTheEventScreensOnTheMapsAndWinsTheLevelItWouldWithoutThem) {
  std::vector<std::string> lines;
  std::set<PopupItemList> opened;
  PopUp::popupOpened.Add([&opened](PopupItemList kind) { opened.insert(kind); });
  autoplay::JourneyOptions journey;
  journey.frame = [this](float& stepped) { return StepFrame(stepped); };
  journey.print = [&](const std::string& line) { lines.push_back(line); };
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(journey);
  std::string printed;
  for (const std::string& line : lines) printed += line + "\n";
  ASSERT_TRUE(outcome.won()) << outcome.failure << "\n" << printed;
  ASSERT_FALSE(outcome.levels.empty()) << printed;
  EXPECT_EQ(outcome.levels.back().level.level, kNextOpenLevel) << printed;
  EXPECT_GE(outcome.levels.back().stars, 1) << printed;
  // The screens did stand in the way.
  for (PopupItemList screen : GetParam().screens)
    EXPECT_TRUE(opened.count(screen)) << ToString(screen) << " never opened\n" << printed;
}

INSTANTIATE_TEST_SUITE_P(ServedRecords, EventScreensJourneyTest, testing::ValuesIn(kServed),
                         [](const testing::TestParamInfo<ServedEvents>& param) { return param.param.title; });

}  // namespace
}  // namespace eventscreensjourney
