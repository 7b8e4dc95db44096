// The bot at the league's name input, in the running program against the
// local back end with the league switched on: the journey's won league level
// completes the week's entry quest, whose reward gives way to the name input;
// the bot types a name there as a player does and goes on to the city map.
// Met on its own, the bot's answer to the name input tries its next name after a
// refusal and leaves by the cross once every name is refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "autoplay/LeagueEntry.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/ServerTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/input/Input.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Paths.h"
#include "engine/ui/UiDriver.h"
#include "events/leagues/LeagueKeys.h"
#include "events/leagues/LeaguesService.h"
#include "events/leagues/ui/LeagueNameInput.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "platform/backend/timeservice/TimeServiceModule.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramWithBackend.h"
#include "scenes/pastastreet/PastaStreetLevel.h"
#include "services/session/SessionHandler.h"

namespace {

using contracts::Get;

class LeagueEntryJourneyTest : public programtest::ProgramWithBackendTest {
 protected:
  LeagueEntryJourneyTest() : ProgramWithBackendTest("league-entry-journey", "LeagueEntryJourney#1") {}

  platform::backend::ModuleSettings BackendModuleSettings() const override { return {.clock = clock_}; }
  // The authored league record switched on, as the live-ops team would publish it.
  void BeforeTheProgramStarts() override {
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
    engine::JsonNode values;
    ASSERT_TRUE(engine::JsonNode::TryParse(std::string(std::istreambuf_iterator<char>(in), {}), values));
    const engine::JsonNode* authored = values.Find("TRV_Leaderboard");
    ASSERT_NE(authored, nullptr);
    std::string record = authored->text();
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{R"("runningStatus":false)", R"("runningStatus":true)"},
          {R"("killSwitch":true)", R"("killSwitch":false)"}}) {
      const size_t at = record.find(from);
      ASSERT_NE(at, std::string::npos) << from << " in " << record;
      record.replace(at, from.size(), to);
    }
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_Leaderboard", record);
    SessionHandler::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
    ::DependencyResolver::ResetForTests();
    LLUtilities::ServerDateTime::SetServerTime(
        LLUtilities::DateTimeUtilities::GetDateFromUnixStyleValue(clock_->Now() * 1000));
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    LLUtilities::ServerDateTime::ResetForTests();
  }

  static leagues::LeaguesService* League() {
    return dynamic_cast<leagues::LeaguesService*>(&Get<contracts::Leagues>());
  }
  // A returning pasta-street player of level 10 with no league name, on the
  // city map with the week running and nine of its ten entry-quest stars
  // won in three league levels the back end heard of.
  leagues::LeaguesService* NineEntryStarsWon() {
    programtest::ReturningPastaPlayer(18, 19, 10);
    programtest::MenuLessonsBehind();
    pastastreet::MarkLessonsDone();
    if (!ReachTheMenus()) return nullptr;
    const bool week = StepUntil(
        [] {
          if (programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled)
            return Get<contracts::Leagues>().IsRunning();
          if (programtest::Screen() != StateID::CitySelectionState && programtest::Shown("PlayButton") &&
              !MenuSystem::isBackDisabled)
            engine::ui::UiDriver::Tap("PlayButton");
          return false;
        },
        3000);
    leagues::LeaguesService* league = League();
    if (!week || league == nullptr) return nullptr;
    for (int i = 0; i < 3; ++i) {
      league->PostScoreToLeaderboard(3);
      if (!StepUntil([&] { return league->Pending().empty(); }, 600)) return nullptr;
    }
    return league;
  }
  // A player's tap: down and up a frame apart where the screen shows it.
  void Tap(const autoplay::Tappable& t) {
    const engine::Vector2 at = t.screen.center();
    engine::InputFeed::PointerMove(at);
    engine::InputFeed::PointerDown(at);
    engine_.Step(programtest::kFrame);
    engine::InputFeed::PointerUp(at);
    engine_.Step(programtest::kFrame);
  }

  std::shared_ptr<platform::backend::timeservice::Clock> clock_ =
      std::make_shared<platform::backend::timeservice::Clock>();
};

// The journey's league level completes the entry quest: its reward, then the
// name input the board waits behind. The bot types a name, the league takes
// it from the back end, and the journey goes on to end on the city map.
TEST_F(LeagueEntryJourneyTest, TheJourneyTypesALeagueNameAtTheEntryRewardAndEndsOnTheCityMap) {
  leagues::LeaguesService* league = NineEntryStarsWon();
  ASSERT_NE(league, nullptr) << "no week with nine entry stars";
  ASSERT_EQ(league->QuestStarsCollected(), 9);
  ASSERT_EQ(league->DisplayName(), "");

  autoplay::JourneyOptions journey;
  journey.frame = [this](float& stepped) { return StepFrame(stepped); };
  // On past the level's result to the city map, where the journey ends.
  journey.starterPack = "cancel";
  std::vector<std::string> lines;
  journey.print = [&lines](const std::string& line) { lines.push_back(line); };
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(journey);
  const std::string told = ::testing::PrintToString(lines);
  ASSERT_TRUE(outcome.failure.empty()) << outcome.failure << "\n" << told;
  ASSERT_EQ(outcome.levels.size(), 1u) << told;
  EXPECT_TRUE(outcome.levels[0].won()) << told;
  EXPECT_TRUE(league->IsEntryQuestCompleted());
  EXPECT_TRUE(leagues::LeaguesService::IsEntryRewardPaid(league->leaderboardStatus().startTime, 1))
      << "the entry reward was not paid";

  EXPECT_TRUE(outcome.leagueEntry.rewardShown) << "the entry popup was closed before its reward\n" << told;
  EXPECT_EQ(outcome.leagueEntry.taken, "Chef Tarvello") << told;
  EXPECT_TRUE(outcome.leagueEntry.refused.empty()) << told;
  EXPECT_EQ(league->DisplayName(), "Chef Tarvello") << "the league did not take the typed name";
  EXPECT_EQ(leagues::kDisplayNameKey.GetString(), "Chef Tarvello") << "the name is not saved";
  EXPECT_NE(std::find(lines.begin(), lines.end(), "league name: typed \"Chef Tarvello\""), lines.end()) << told;
  EXPECT_EQ(league->NameInputShown(), nullptr);
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState) << "the journey did not end on the city map";
}

// The bot's answer to the name input met on the board's opening: each refused
// name (empty, a banned word) brings the error panel, closed for the next
// name; with every name refused the cross closes the input, and so again at
// the next opening, the bot never sending the same refusal twice.
TEST_F(LeagueEntryJourneyTest, TheBotTriesItsNextNameAfterARefusalAndLeavesOnceEveryNameIsRefused) {
  leagues::LeaguesService* league = NineEntryStarsWon();
  ASSERT_NE(league, nullptr) << "no week with nine entry stars";
  leagues::kQuestStarsKey.SetInt(10);
  struct Case {
    const char* what;
    std::vector<std::string> names;
    std::string taken;  // empty: every name refused
    std::vector<std::string> refused;
  };
  const Case cases[] = {
      {"every name refused", {"", "Mr Bitchy"}, "", {"", "Mr Bitchy"}},
      {"a banned word, then a name", {"Mr Bitchy", "Chef Mira"}, "Chef Mira", {"Mr Bitchy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    autoplay::LeagueEntry entry(c.names);
    std::vector<std::string> lines;
    const auto print = [&lines](const std::string& line) { lines.push_back(line); };
    const auto type = [](const std::string& typed) { engine::InputFeed::Text(typed); };
    for (int opening = 1; opening <= (c.taken.empty() ? 2 : 1); ++opening) {
      SCOPED_TRACE("opening " + std::to_string(opening));
      league->OpenMainScreenPopup();
      ASSERT_NE(league->NameInputShown(), nullptr) << "the board did not ask for a name";
      float now = 0;
      const bool closed = StepUntil(
          [&] {
            now += programtest::kFrame;
            entry.Look(
                autoplay::VisibleTappables(), now, [this](const autoplay::Tappable& t) { Tap(t); }, type, print);
            return league->NameInputShown() == nullptr;
          },
          3000);
      ASSERT_TRUE(closed) << ::testing::PrintToString(lines);
      if (!c.taken.empty()) Get<contracts::Leagues>().CloseLeagueScreen();
    }
    EXPECT_EQ(entry.outcome().taken, c.taken) << ::testing::PrintToString(lines);
    EXPECT_EQ(entry.outcome().refused, c.refused) << ::testing::PrintToString(lines);
    EXPECT_EQ(entry.outcome().gaveUp, c.taken.empty());
    EXPECT_EQ(league->DisplayName(), c.taken);
  }
}

}  // namespace
