// The quest data file as the run's handler keeps it: fetched from the content
// delivery network when it is missing or a day has passed since the last
// counted arrival, and never replaced by a reply that is not quest data (the
// game used to delete the old file first and save an error page in its place).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "content/paths/AwsConstants.h"
#include "contracts/DailyReward.h"
#include "contracts/Session.h"
#include "core/storage/BasicUtilities.h"
#include "engine/storage/Resources.h"
#include "engine/system/Application.h"
#include "engine/text/DateTime.h"
#include "progression/quests/QuestHandler.h"
#include "state/global/Global.h"
#include "support/HttpEngineTest.h"

namespace {

using Fetch = QuestHandler::Fetch;
constexpr const char* kRoot = "http://127.0.0.1:38999/";
const std::string kUrl = std::string(kRoot) + "QuestData1.txt";

// The quest data with one quest per list; `id` tells two copies apart.
std::string QuestFile(int id) {
  const std::string list = R"([{"quest_id":)" + std::to_string(id) + R"(,"quest_target":"1,2,3,4"}])";
  const std::string section = R"({"Common":)" + list + R"(,"Specific":)" + list + "}";
  return R"({"Clear":)" + section + R"(,"Collect":)" + section + R"(,"Serve":)" + section +
         R"(,"SpecificQuestReward":[{"gc_0":"200,250,300,350"}]})";
}

struct FixedSession : contracts::Session {
  engine::DateTime now;
  engine::DateTime CurrentTimeFromServerViaTimestamp() override { return now; }
  bool isServerTimeFetched() override { return true; }
};
struct LastArrival : contracts::DailyReward {
  std::optional<engine::DateTime> last;
  std::optional<engine::DateTime> lastTimeUserArrived() override { return last; }
};

class QuestHandlerTest : public testing_support::HttpEngineTest {
 protected:
  QuestHandlerTest() : HttpEngineTest("questdata") {}
  void ResetStatics() override {
    Global::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
  }
  void SetUp() override {
    HttpEngineTest::SetUp();
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(kRoot);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    session->now = engine::DateTime(2026, 3, 10, 9, 0, 0);
    engine().SetService<contracts::Session>(session);
    engine().SetService<contracts::DailyReward>(reward);
  }
  void BeforeEngineStops() override { Quit(); }
  // The run ends: its handler goes with it.
  void Quit() {
    engine().RemoveService<QuestHandler>();
    handler.reset();
  }
  void AfterEngineStops() override { ResetStatics(); }

  void ArrivedHoursAgo(double hours) { reward->last = session->now.AddHours(-hours); }
  void SaveFile(const std::string& text) { WriteFile(DataFile("QuestData.txt"), text); }
  std::string SavedFile() const { return ReadFile(DataFile("QuestData.txt")); }
  // A start of the game: the handler is made with the program's modules and
  // its routine runs to its end (a second of the manual clock a frame, so a
  // time-out comes within the frames).
  void Run() {
    handler = QuestHandler::InstallForRun(engine());
    ASSERT_EQ(QuestHandler::instance(), handler.get());
    Step(2);
    EXPECT_FALSE(handler->lastFetch().has_value()) << "nothing starts before the quests' start of play";
    handler->Start();
    StepUntil([&] { return handler->routineDone(); }, 120, 1.0f, std::chrono::microseconds(200));
  }
  int ClearCommonId() const { return handler->ClearCommon.empty() ? -1 : handler->ClearCommon[0].id; }
  size_t Requests() const { return fake->requests().size(); }

  std::shared_ptr<FixedSession> session = std::make_shared<FixedSession>();
  std::shared_ptr<LastArrival> reward = std::make_shared<LastArrival>();
  std::shared_ptr<QuestHandler> handler;
};

TEST_F(QuestHandlerTest, AMissingFileIsFetchedSavedAndRead) {
  fake->AddReply(kUrl, {.status = 200, .body = QuestFile(41)});
  Run();
  EXPECT_EQ(handler->lastFetch(), Fetch::Saved);
  ASSERT_EQ(Requests(), 1u);
  EXPECT_EQ(fake->requests()[0].url, kUrl);
  EXPECT_EQ(SavedFile(), QuestFile(41) + "\n");
  EXPECT_EQ(Global::questData.value_or(""), QuestFile(41));
  EXPECT_EQ(ClearCommonId(), 41);
  EXPECT_EQ(handler->ServeSpecific.size(), 1u);
  EXPECT_EQ(QuestHandler::cityQuestGC.size(), 1u);
}

// The file is fetched again a day after the last counted arrival, not before;
// without a known arrival it is kept.
TEST_F(QuestHandlerTest, AKeptFileIsFetchedAgainOnlyADayAfterTheLastArrival) {
  struct Case {
    const char* what;
    std::optional<double> hoursAgo;
    bool fetched;
  } cases[] = {{"23 hours later", 23.0, false},
               {"23 h 59 min later", 23.0 + 59.0 / 60, false},
               {"24 hours later", 24.0, true},
               {"three days later", 72.0, true},
               {"no arrival known", std::nullopt, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(QuestHandler::RefreshDue(
                  true, c.hoursAgo ? std::optional(session->now.AddHours(-*c.hoursAgo)) : std::nullopt, session->now),
              c.fetched);
    EXPECT_TRUE(QuestHandler::RefreshDue(false, std::nullopt, session->now)) << "a missing file is always due";
  }
  SaveFile(QuestFile(1));
  fake->AddReply(kUrl, {.status = 200, .body = QuestFile(2)});
  ArrivedHoursAgo(23);
  Run();
  EXPECT_EQ(handler->lastFetch(), Fetch::NotDue);
  EXPECT_EQ(Requests(), 0u);
  EXPECT_EQ(ClearCommonId(), 1);

  Quit();
  Global::questData.reset();
  ArrivedHoursAgo(24);
  Run();
  EXPECT_EQ(handler->lastFetch(), Fetch::Saved);
  EXPECT_EQ(Requests(), 1u);
  EXPECT_EQ(SavedFile(), QuestFile(2) + "\n");
  EXPECT_EQ(ClearCommonId(), 2);
}

// Whatever goes wrong with the fetch, the player keeps the quests they had,
// and the log says why.
TEST_F(QuestHandlerTest, AFailedOrBadFetchKeepsTheOldFile) {
  struct Case {
    const char* what;
    engine::FakeHttpReply reply;
    const char* logged;
  } cases[] = {
      {"an error reply", {.status = 404, .body = "Not Found"}, "failed"},
      {"a server error with a quest-like body", {.status = 500, .body = QuestFile(9)}, "failed"},
      {"an error page served as a success", {.status = 200, .body = "<html>Service Unavailable</html>"}, "refused"},
      {"an empty reply", {.status = 200, .body = ""}, "refused"},
      {"quest data cut short", {.status = 200, .body = QuestFile(9).substr(0, 60)}, "refused"},
      {"quest data without a section", {.status = 200, .body = R"({"Clear":null,"Collect":null})"}, "refused"},
      {"no answer at all", {.hang = true}, "failed"},
      {"a dropped connection", {.status = 0, .failure = engine::TransferFailure::CannotConnect}, "failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveFile(QuestFile(3) + "\n");
    Global::questData.reset();
    fake->ClearReplies();
    fake->AddReply(kUrl, c.reply);
    log().Clear();
    ArrivedHoursAgo(30);
    Run();
    EXPECT_EQ(handler->lastFetch(), Fetch::Refused);
    EXPECT_EQ(SavedFile(), QuestFile(3) + "\n") << "the old file is untouched";
    EXPECT_EQ(ClearCommonId(), 3) << "the old quests are read";
    EXPECT_TRUE(log().Contains(c.logged));
    EXPECT_TRUE(log().Contains("old file is kept"));
    Quit();
  }
}

TEST_F(QuestHandlerTest, WithoutAGoodFileThePackagedCopyIsRead) {
  const std::optional<std::string> packaged = engine::Resources::LoadText("QuestData");
  ASSERT_TRUE(packaged.has_value());
  const int packagedFirst = QuestData::Parse(*packaged)->ClearCommon.at(0).id;
  struct Case {
    const char* what;
    std::optional<std::string> saved;  // the data folder's copy; none: no file
  } cases[] = {{"offline with no file", std::nullopt},
               {"a saved error page an older version left", std::string("Not Found\n")}};
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(DataFile("QuestData.txt"));
    if (c.saved) SaveFile(*c.saved);
    Global::questData.reset();
    ArrivedHoursAgo(1);
    Run();
    EXPECT_EQ(Requests(), 0u);
    EXPECT_EQ(ClearCommonId(), packagedFirst);
    EXPECT_FALSE(Global::questData.value_or("").empty());
    if (c.saved) {
      EXPECT_EQ(SavedFile(), *c.saved) << "nothing is written while offline";
    }
    Quit();
  }
}

// The city map's daily check counts today's arrival before the quests'
// start of play asks for the file: the arrival the run found is the one the
// day is measured from.
TEST_F(QuestHandlerTest, TheDayIsMeasuredFromTheArrivalTheRunFound) {
  SaveFile(QuestFile(1));
  fake->AddReply(kUrl, {.status = 200, .body = QuestFile(2)});
  ArrivedHoursAgo(30);
  handler = QuestHandler::InstallForRun(engine());
  handler->Start();
  ArrivedHoursAgo(0);  // the daily check on the city map, after the quests' start
  handler->Start();
  StepUntil([&] { return handler->routineDone(); }, 120, 1.0f, std::chrono::microseconds(200));
  EXPECT_EQ(handler->lastFetch(), Fetch::Saved);
  EXPECT_EQ(Requests(), 1u) << "once a run";
  EXPECT_EQ(SavedFile(), QuestFile(2) + "\n");
}

TEST_F(QuestHandlerTest, TheTextIsReadOncePerRunAndASecondHandlerIsNotTheInstance) {
  SaveFile(QuestFile(5));
  ArrivedHoursAgo(2);
  Run();
  EXPECT_EQ(ClearCommonId(), 5);
  SaveFile(QuestFile(6));
  handler->ReadGameData("anything");
  EXPECT_EQ(ClearCommonId(), 5) << "the run keeps the text it read";

  auto second = QuestHandler::InstallForRun(engine());
  EXPECT_EQ(QuestHandler::instance(), handler.get());
  second->Start();
  Step(3);
  EXPECT_FALSE(second->routineDone()) << "the second handler starts nothing";
  second.reset();
  EXPECT_EQ(QuestHandler::instance(), handler.get());
  Quit();
  EXPECT_EQ(QuestHandler::instance(), nullptr) << "the instance goes with the run";
}

}  // namespace
