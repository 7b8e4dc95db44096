/*
 * Checks how daily-quest configuration text becomes rows, which text a run uses, and how a newer
 * text is fetched and stored for the next start. The parsing tests build small JSON texts with
 * Config and Row and hand them to a bare handler through Parsed. The other tests mostly go through
 * Start, which reads the data folder's copy or the packaged one, then queue a fake reply, call
 * Download and let time pass with Seconds. Start has to come before Download, which works on the
 * handler Start leaves in the fixture. The wanted version and the player's variant are static, so
 * ResetStatics clears them between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/paths/AwsConstants.h"
#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/system/Application.h"
#include "platform/backend/modules/Modules.h"
#include "progression/dailyquests/DailyQuests.h"
#include "progression/dailyquests/config/DailyQuestServerHandler.h"
#include "progression/quests/CustomQuestManager.h"
#include "state/global/Global.h"
#include "support/HttpEngineTest.h"

namespace {

using contracts::e_QUEST_SUB_TYPE;
using contracts::e_QUEST_TYPE;
using dailyquests::DailyQuestDataFromServer;
using dailyquests::DailyQuestServerHandler;
using engine::PlayerPrefs;

// The trailing slash is part of the value: ServerAddress appends the folder path to it directly.
constexpr const char* kCdn = "https://cdn.example/";
constexpr const char* kLocalCopy = "dailyQuestServerDataV3.txt";

// A configuration whose rows are told apart by their titles.
std::string Config(const std::string& variantARows, const std::string& extra = {}) {
  // `variantARows` holds rows already joined by commas. `extra` lands after the closing bracket of
  // the A array, so it has to bring its own leading comma, as in `,"Quest_Variant_B":[...]`.
  return R"({"Quest_Variant_A":[)" + variantARows + "]" + extra + "}";
}
// The arguments are pasted into the JSON unescaped, so a quote or backslash in one of them would
// break the text. The rewards and multipliers are fixed because the tests that use Row look only
// at types, titles and targets.
std::string Row(const std::string& type, const std::string& sub, const std::string& title,
                const std::string& target = "5/10/15") {
  return R"({"questtype":")" + type + R"(","subtype":")" + sub + R"(","title":")" + title + R"(","targetcount":")" +
         target + R"(","gemrewards":"1/2/3","coinrewards":"0/0/0","ABTestingVariant":"1/1/2"})";
}

// Keeps the order of the rows, so one comparison checks both which rows were accepted and where
// they stand.
std::vector<std::string> Titles(const std::vector<DailyQuestDataFromServer>& rows) {
  std::vector<std::string> titles;
  for (const auto& row : rows) titles.push_back(row.str_Title);
  return titles;
}

// Start and Parsed both replace `handler` and return a reference to the new object, so a reference
// taken earlier must not be used after the next call. Tests that play several runs reset the
// pointer between them.
class DailyQuestConfigTest : public testing_support::HttpEngineTest {
 protected:
  DailyQuestConfigTest() : HttpEngineTest("dailyquest-config") {}
  void ResetStatics() override {
    Utilities::BasicUtilities::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    Global::ResetForTests();
    // This static outlives the handler. If a version stayed behind, the test that expects no
    // download without a version would start one.
    DailyQuestServerHandler::str_DailyQuestServerVersionNumber.clear();
  }
  void SetUp() override {
    HttpEngineTest::SetUp();
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(kCdn);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  // The handler goes while the engine it was installed in still runs; the statics follow only once
  // the workers have stopped, so no worker can still be reading them.
  void BeforeEngineStops() override { handler.reset(); }
  void AfterWorkersStop() override { ResetStatics(); }

  // The run's handler, as the program makes it: the configuration read and parsed.
  DailyQuestServerHandler& Start() {
    handler = DailyQuestServerHandler::InstallForRun(engine());
    return *handler;
  }
  // A handler that parses `text` alone.
  DailyQuestServerHandler& Parsed(const std::string& text) {
    // The text must be in place before the two parse calls, because both read it from the handler.
    // Quests and milestones are parsed separately, and a test may set another text on the same
    // handler and call both again.
    handler = std::make_shared<DailyQuestServerHandler>();
    handler->_strDailyQuestJSONData = text;
    handler->parseDailyQuestDetails();
    handler->parseMilestoneDetails();
    return *handler;
  }
  // Fake replies are registered under this exact string and the saved download link is compared
  // with it, so it has to match the handler's own address character for character. Version 1.0.1
  // gives the folder V_1.0.1.
  std::string ServerAddress(const std::string& version) const {
    return std::string(kCdn) + "Game+Config+Sheets/DailyQuest/V_" + version + "/DailyQuestServerData.txt";
  }
  // Starts the run's download of `version` and steps whole seconds of real time.
  void Download(const std::string& version) {
    // DownloadDataFromServer takes no argument: it finds the wanted version in this static and
    // does not start while it is empty, so the assignment has to come first.
    DailyQuestServerHandler::str_DailyQuestServerVersionNumber = version;
    handler->DownloadDataFromServer();
  }
  void Seconds(int n) {
    // Time passes in quarter seconds, so Seconds(2) makes 8 steps and Seconds(95) makes 380. The
    // handler and the transport get several turns per second instead of one long jump.
    for (int i = 0; i < n * 4; ++i) Step(1, 0.25f);
  }
  // A missing resource reads as empty text here instead of failing; in the fresh-install test it
  // is the count of 11 rows that shows the packaged copy was really there.
  static std::string PackagedText() { return engine::Resources::LoadText("DailyQuestServerData").value_or(""); }

  std::shared_ptr<DailyQuestServerHandler> handler;
};

// ------------------------------------------------------------------ words and number lists

TEST_F(DailyQuestConfigTest, TheQuestWordsAreMatchedExactlyAndAnyOtherWordIsNone) {
  // The last three entries are near misses: a capital, a leading space and an empty word. That
  // each gives none shows that the match neither folds case nor trims.
  const std::vector<std::pair<std::string, e_QUEST_TYPE>> types = {
      {"dishes", e_QUEST_TYPE::Dishes},
      {"beverages", e_QUEST_TYPE::Beverages},
      {"specialitems", e_QUEST_TYPE::SpecialItems},
      {"levels", e_QUEST_TYPE::CompleteLevels},
      {"serve", e_QUEST_TYPE::ServeCustomers},
      {"coins", e_QUEST_TYPE::CoinsCollect},
      {"tips", e_QUEST_TYPE::TipsCollect},
      {"stars", e_QUEST_TYPE::StarsCollect},
      {"citylevels", e_QUEST_TYPE::CityLevels},
      {"uniquelevels", e_QUEST_TYPE::UniqueLevels},
      {"upgrades", e_QUEST_TYPE::Upgrades},
      {"Dishes", e_QUEST_TYPE::none},
      {" dishes", e_QUEST_TYPE::none},
      {"", e_QUEST_TYPE::none},
  };
  for (const auto& [word, type] : types) EXPECT_EQ(DailyQuestServerHandler::GetQuestType(word), type) << word;

  // "levels", "uniquelevels", "serve" and "stars" stand in both tables with different meanings,
  // which is why type and sub-type have separate lookups. Of the numbered customers the ends 1 and
  // 6 are tried, and 7 as the first number outside.
  const std::vector<std::pair<std::string, e_QUEST_SUB_TYPE>> subs = {
      {"levels", e_QUEST_SUB_TYPE::Levels},
      {"uniquelevels", e_QUEST_SUB_TYPE::Unique_Levels},
      {"uniquelevelswithoutlosingcustomers", e_QUEST_SUB_TYPE::Levels_Without_Losing_Customers},
      {"serve", e_QUEST_SUB_TYPE::Customers},
      {"specificcustomers_1", e_QUEST_SUB_TYPE::Customer_1},
      {"specificcustomers_6", e_QUEST_SUB_TYPE::Customer_6},
      {"stars", e_QUEST_SUB_TYPE::Stars},
      {"items", e_QUEST_SUB_TYPE::Kitchen_Items},
      {"appliances", e_QUEST_SUB_TYPE::Kitchen_Appliances},
      {"ingredients", e_QUEST_SUB_TYPE::Kitchen_Ingredents},
      {"exterior", e_QUEST_SUB_TYPE::Exterior_Items},
      {"specificcustomers_7", e_QUEST_SUB_TYPE::None},
      {"Stars", e_QUEST_SUB_TYPE::None},
  };
  for (const auto& [word, sub] : subs) EXPECT_EQ(DailyQuestServerHandler::GetQuestSubType(word), sub) << word;
}

TEST_F(DailyQuestConfigTest, ARowsMembersAreReadThroughTheirTextForm) {
  struct Case {
    const char* label;
    std::string members;
    std::vector<int> targets;
    std::vector<int> levelCounts;
    bool citySpecific;
  };
  // A slash parts the tiers and a dash parts a target from its level count: "5-1/10-2/15-3" gives
  // targets 5, 10, 15 and counts 1, 2, 3. Without dashes the counts stay empty. A bare JSON 7 or
  // true reads the same as its quoted form would.
  const std::vector<Case> cases = {
      {"targets with level counts", R"("targetcount":"5-1/10-2/15-3")", {5, 10, 15}, {1, 2, 3}, false},
      {"plain targets", R"("targetcount":"5/10/15")", {5, 10, 15}, {}, false},
      {"a single number", R"("targetcount":7)", {7}, {}, false},
      {"city-specific as text in capitals", R"("targetcount":"1","iscityspecific":"TRUE")", {1}, {}, true},
      {"city-specific as a boolean", R"("targetcount":"1","iscityspecific":true)", {1}, {}, true},
      {"not city-specific", R"("targetcount":"1","iscityspecific":"False")", {1}, {}, false},
  };
  for (const Case& c : cases) {
    // The fixed members end in a comma, so each case has to supply at least one member and no
    // leading comma of its own.
    DailyQuestServerHandler& h =
        Parsed(Config(R"({"questtype":"stars","subtype":"stars","gemrewards":"2/4/6",)" + c.members + "}"));
    ASSERT_EQ(h.lis_dailyQuestDatas.size(), 1u) << c.label;
    const DailyQuestDataFromServer& row = h.lis_dailyQuestDatas[0];
    EXPECT_EQ(row.arr_iTargetCount, c.targets) << c.label;
    EXPECT_EQ(row.arr_iLevelCountForStars, c.levelCounts) << c.label;
    EXPECT_EQ(row.m_bIsCitySpecific, c.citySpecific) << c.label;
    EXPECT_EQ(row.arr_iGemReward, (std::vector<int>{2, 4, 6})) << c.label;
    EXPECT_EQ(row.mDailyQuestSubType, e_QUEST_SUB_TYPE::Stars) << c.label;
  }
}

// A quest that could never count anything, or a target that does not read,
// is no quest the day should offer.
TEST_F(DailyQuestConfigTest, RowsOfNoQuestTypeOrWithUnreadableNumbersAreLeftOutWithALogLine) {
  // One wrong number costs the whole row, not just its tier: "5/ten" does not survive as a quest
  // with the single target 5. The good row stands last to show that parsing goes on after a
  // refused one.
  DailyQuestServerHandler& h = Parsed(
      Config(Row("Dishes", "", "capital") + "," + Row("coins", "", "bad", "5/ten") + "," + Row("tips", "", "good")));
  EXPECT_EQ(Titles(h.lis_dailyQuestDatas), (std::vector<std::string>{"good"}));
  EXPECT_TRUE(log().Contains(engine::LogType::Warning, "\"Dishes\" is not a quest type"));
  EXPECT_TRUE(log().Contains(engine::LogType::Warning, "5/ten"));
}

TEST_F(DailyQuestConfigTest, TheFirstRowOfATypeIsItsMainRowAndSubTypedRowsAllBecomeSubRowsInTextOrder) {
  // Five rows cover the combinations. "levels 1" and "items" are the first of their type and have
  // a sub-type, so they appear in both lists. "levels 2" repeats a type and is a sub-row only.
  // "dish 1" has no sub-type and is a main row only, and "dish 2", a repeat without a sub-type,
  // appears in neither.
  DailyQuestServerHandler& h = Parsed(Config(Row("levels", "levels", "levels 1") + "," + Row("dishes", "", "dish 1") +
                                             "," + Row("levels", "uniquelevels", "levels 2") + "," +
                                             Row("dishes", "", "dish 2") + "," + Row("upgrades", "items", "items")));
  EXPECT_EQ(Titles(h.lis_dailyQuestDatas), (std::vector<std::string>{"levels 1", "dish 1", "items"}));
  EXPECT_EQ(Titles(h.lis_dailyQuestSubDatas), (std::vector<std::string>{"levels 1", "levels 2", "items"}));
}

TEST_F(DailyQuestConfigTest, TheVariantChoosesItsArrayAndAMissingMilestoneKeepsTheMilestoneRows) {
  const std::string text = R"({"Quest_Variant_A":[)" + Row("dishes", "", "from A") + R"(],"Quest_Variant_B":[)" +
                           Row("dishes", "", "from B") +
                           R"(],"Milestone":[{"target":"5/10","coinreward":"100/200","gemreward":"5/10"}]})";
  DailyQuestServerHandler& h = Parsed(text);
  EXPECT_EQ(Titles(h.lis_dailyQuestDatas), (std::vector<std::string>{"from A"}));
  ASSERT_EQ(h.lis_dailyQuestMilestoneData.size(), 1u);
  EXPECT_EQ(h.lis_dailyQuestMilestoneData[0].arr_iTargetCount, (std::vector<int>{5, 10}));
  EXPECT_EQ(h.lis_dailyQuestMilestoneData[0].arr_iGemRewards, (std::vector<int>{5, 10}));

  // The same handler is parsed again on purpose. The quest list must be replaced, not added to,
  // while the milestone list must survive because the new text has no "Milestone" member.
  Global::dailyQuestVariant = "B";
  h._strDailyQuestJSONData =
      Config(Row("dishes", "", "A again"), R"(,"Quest_Variant_B":[)" + Row("tips", "", "B again") + "]");
  h.parseDailyQuestDetails();
  h.parseMilestoneDetails();
  EXPECT_EQ(Titles(h.lis_dailyQuestDatas), (std::vector<std::string>{"B again"}));
  EXPECT_EQ(h.lis_dailyQuestMilestoneData[0].arr_iTargetCount, (std::vector<int>{5, 10})) << "kept";
}

// ------------------------------------------------------------------ the data folder's copy

TEST_F(DailyQuestConfigTest, AFreshInstallParsesThePackagedCopyAndWritesItToTheDataFolder) {
  // Makes sure the file compared at the end was written by Start and not left over from an earlier
  // test.
  ASSERT_FALSE(DataFileExists(kLocalCopy));
  DailyQuestServerHandler& h = Start();
  EXPECT_TRUE(h.isParsingCompleted);
  // Eleven is the number of main rows the packaged text has per variant, one for each quest type.
  // The texts built in these tests yield a single main row when started from, so 11 serves
  // throughout as the sign that the packaged rows are in use.
  EXPECT_EQ(h.lis_dailyQuestDatas.size(), 11u);
  ASSERT_TRUE(DataFileExists(kLocalCopy));
  EXPECT_EQ(ReadFile(DataFile(kLocalCopy)), PackagedText());
}

TEST_F(DailyQuestConfigTest, TheDataFoldersCopyIsPreferredAndParsedOncePerRun) {
  WriteFile(DataFile(kLocalCopy), Config(Row("tips", "", "downloaded")));
  DailyQuestServerHandler& h = Start();
  EXPECT_EQ(Titles(h.lis_dailyQuestDatas), (std::vector<std::string>{"downloaded"}));
  // The file now differs from what was parsed, so a second read that parsed again would show
  // "later".
  WriteFile(DataFile(kLocalCopy), Config(Row("coins", "", "later")));
  h.ReadDataFromPersistanceDataPath();
  EXPECT_EQ(Titles(h.lis_dailyQuestDatas), (std::vector<std::string>{"downloaded"})) << "the run keeps its parse";
}

TEST_F(DailyQuestConfigTest, AnUnreadableCopyGivesALogLineAndThePackagedConfiguration) {
  // Each text fails at a later stage than the one before: it is no JSON, it is JSON but no object,
  // the object lacks the A array, or the A array's only row is dropped because "Tips" with a
  // capital is no quest type.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"not JSON", "this is no configuration"},
      {"an array", "[1,2,3]"},
      {"no rows for the variant", R"({"Quest_Variant_B":[)" + Row("tips", "", "b") + "]}"},
      {"only rows of no type", Config(Row("Tips", "", "t"))},
  };
  for (const auto& [label, text] : cases) {
    // Each case looks for the same warning, so a line left by the previous case would let this one
    // pass without logging anything.
    log().Clear();
    // Pretends that a download of 1.0.1 was stored earlier. Without these values the fallback to
    // version 1.0.0 and an empty link could not be told from a preference that was never set.
    PlayerPrefs::SetString("DailyQuestDataVersion", "1.0.1");
    PlayerPrefs::SetString("dailyQuest_DownloadLink_v3", ServerAddress("1.0.1"));
    WriteFile(DataFile(kLocalCopy), text);
    DailyQuestServerHandler& h = Start();
    EXPECT_EQ(h.lis_dailyQuestDatas.size(), 11u) << label;
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "the packaged configuration is used")) << label;
    EXPECT_EQ(ReadFile(DataFile(kLocalCopy)), PackagedText()) << label;
    // So that the next start may download a good copy again.
    EXPECT_EQ(DailyQuestServerHandler::str_DailyQuestLocalVersionNumber(), "1.0.0") << label;
    EXPECT_EQ(DailyQuestServerHandler::str_DailyQuestDownloadLink(), "") << label;
    handler.reset();
  }
}

TEST_F(DailyQuestConfigTest, ACopyWithoutRowsForThePlayersVariantLeavesItToThePackagedRowsAndKeepsTheCopy) {
  // Mirrors the earlier case that had rows for B only and a player on A. There the file was
  // overwritten; here its A rows keep it in place, and only the quests this player lacks come from
  // the packaged text.
  Global::dailyQuestVariant = "B";
  const std::string onlyA = Config(Row("tips", "", "only A"));
  WriteFile(DataFile(kLocalCopy), onlyA);
  DailyQuestServerHandler& h = Start();
  EXPECT_EQ(h.lis_dailyQuestDatas.size(), 11u);
  EXPECT_TRUE(log().Contains(engine::LogType::Warning, "the packaged configuration's quests are used"));
  EXPECT_EQ(ReadFile(DataFile(kLocalCopy)), onlyA);
}

// ------------------------------------------------------------------ the download

TEST_F(DailyQuestConfigTest, ADownloadedConfigurationIsStoredForTheNextStartAndNotFetchedAgain) {
  DailyQuestServerHandler& h = Start();
  const std::string served = Config(Row("coins", "", "new coins"));
  fake->AddReply(ServerAddress("1.0.1"), {.body = served});
  Download("1.0.1");
  Seconds(2);
  EXPECT_TRUE(h.isDownloadCompleted);
  EXPECT_EQ(ReadFile(DataFile(kLocalCopy)), served);
  EXPECT_EQ(DailyQuestServerHandler::str_DailyQuestLocalVersionNumber(), "1.0.1");
  EXPECT_EQ(DailyQuestServerHandler::str_DailyQuestDownloadLink(), ServerAddress("1.0.1"));
  EXPECT_EQ(h.lis_dailyQuestDatas.size(), 11u) << "the run keeps the configuration it parsed";

  // The next start takes it, and the same version is not fetched again.
  handler.reset();
  DailyQuestServerHandler& next = Start();
  EXPECT_EQ(Titles(next.lis_dailyQuestDatas), (std::vector<std::string>{"new coins"}));
  Download("1.0.1");
  Seconds(2);
  // The count covers both runs. The saved version equals the wanted one, so the second run
  // finishes its download without sending a request.
  EXPECT_EQ(fake->requests().size(), 1u);
  EXPECT_TRUE(next.isDownloadCompleted);
}

TEST_F(DailyQuestConfigTest, AFetchedTextThatIsNoConfigurationIsRefusedAndTheCopyKept) {
  struct Case {
    const char* label;
    engine::FakeHttpReply reply;
  };
  // The bodies of the third and fourth cases contain the name Quest_Variant_A, so a mere search
  // for that name would accept them. The reply's status and a real parse have to decide as well.
  const std::vector<Case> cases = {
      {"no \"Quest_Variant_A\"", {.body = R"({"Quest_Variant_B":[)" + Row("tips", "", "b") + "]}"}},
      {"an empty reply", {.body = ""}},
      {"a server error", {.status = 500, .body = "Quest_Variant_A is down"}},
      {"the name but no configuration", {.body = "Quest_Variant_A"}},
      {"no connection", {.status = 0, .failure = engine::TransferFailure::CannotConnect}},
  };
  int version = 0;
  for (const Case& c : cases) {
    log().Clear();
    // Every case gets its own version, 2.0.1 to 2.0.5, and so its own address; a reply queued for
    // one case cannot answer another.
    const std::string wanted = "2.0." + std::to_string(++version);
    DailyQuestServerHandler& h = Start();
    fake->AddReply(ServerAddress(wanted), c.reply);
    Download(wanted);
    Seconds(3);
    EXPECT_EQ(ReadFile(DataFile(kLocalCopy)), PackagedText()) << c.label;
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "is refused")) << c.label;
    // Version and link may change only together with an accepted text. If a refused version were
    // saved, the next start would take it as already fetched and not ask again.
    EXPECT_EQ(DailyQuestServerHandler::str_DailyQuestLocalVersionNumber(), "1.0.0") << c.label;
    EXPECT_EQ(DailyQuestServerHandler::str_DailyQuestDownloadLink(), "") << c.label;
    EXPECT_EQ(h.lis_dailyQuestDatas.size(), 11u) << c.label;
    handler.reset();
  }
}

// Nothing the server does keeps the download waiting: the request has its own
// time limit, and the watchdog starts the fetch over after 100 seconds.
TEST_F(DailyQuestConfigTest, ADownloadThatNeverAnswersEndsAndIsTriedAgain) {
  DailyQuestServerHandler& h = Start();
  // Two replies wait under one address and are used in the order added: the first request hangs,
  // and the retry gets the text.
  fake->AddReply(ServerAddress("3.0"), {.hang = true});
  fake->AddReply(ServerAddress("3.0"), {.body = Config(Row("tips", "", "late"))});
  Download("3.0");
  Step();
  ASSERT_EQ(fake->requests().size(), 1u);
  EXPECT_GT(fake->requests()[0].totalTimeoutSeconds, 0.0);
  EXPECT_LE(fake->requests()[0].totalTimeoutSeconds, 100.0) << "the request ends before the watchdog steps in";
  // These 95 seconds stay short of the watchdog's 100 and the 10 after them pass it, so the second
  // request has to fall between the two checks.
  Seconds(95);
  EXPECT_EQ(fake->requests().size(), 1u);
  EXPECT_FALSE(h.isDownloadCompleted);
  Seconds(10);
  ASSERT_EQ(fake->requests().size(), 2u);
  Seconds(2);
  EXPECT_TRUE(h.isDownloadCompleted);
  EXPECT_EQ(ReadFile(DataFile(kLocalCopy)), Config(Row("tips", "", "late")));
  EXPECT_EQ(DailyQuestServerHandler::str_DailyQuestLocalVersionNumber(), "3.0");
}

TEST_F(DailyQuestConfigTest, OfflineTheDownloadReadsTheDataFoldersCopyAndAsksNothing) {
  DailyQuestServerHandler& h = Start();
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  Download("4.0");
  Seconds(2);
  EXPECT_TRUE(h.isDownloadCompleted);
  EXPECT_TRUE(fake->requests().empty());
  // The copy goes into a field of its own, apart from the text this run parsed. It equals the
  // packaged text because Start has just written that to an empty data folder.
  EXPECT_EQ(h._strDailyQuestJSONDataNewData, PackagedText());
  EXPECT_EQ(DailyQuestServerHandler::str_DailyQuestLocalVersionNumber(), "1.0.0");
}

TEST_F(DailyQuestConfigTest, TheDownloadStartsOncePerRunAndOnlyWithAVersion) {
  Start();
  // A call without a version must leave the started flag down; otherwise the real call further on
  // would count as the second one and be ignored.
  handler->DownloadDataFromServer();
  EXPECT_FALSE(handler->isDownloadStarted) << "no version from the time service yet";
  fake->AddReply(ServerAddress("5.0"), {.body = Config(Row("tips", "", "five"))});
  Download("5.0");
  // No time passes between the two calls, so the second meets a download that has started but not
  // finished.
  Download("5.0");
  Seconds(2);
  EXPECT_EQ(fake->requests().size(), 1u);
}

// As the program runs it: the quests module installs the configuration, and
// the time service's version, handed to the program's Quests object, starts
// the run's download.
TEST_F(DailyQuestConfigTest, TheQuestsModuleReadsTheConfigurationAndTheTimeServicesVersionStartsTheDownload) {
  dailyquests::InstallDailyQuestsForRun(engine());
  std::shared_ptr<CustomQuestManager> quests = CustomQuestManager::InstallForRun(engine());
  // The module made this handler and the fixture's own pointer stays null, so Download must not be
  // used in this test: it would go through that null pointer.
  DailyQuestServerHandler* installed = DailyQuestServerHandler::Instance();
  ASSERT_NE(installed, nullptr);
  EXPECT_EQ(installed->lis_dailyQuestDatas.size(), 11u);
  EXPECT_FALSE(installed->lis_dailyQuestMilestoneData.empty());

  const std::string served = Config(Row("dishes", "", "served"));
  fake->AddReply(ServerAddress("1.0.1"), {.body = served});
  // Handing over the version is the only trigger here; nothing in the test calls
  // DownloadDataFromServer itself.
  contracts::Get<contracts::Quests>().set_str_DailyQuestServerVersionNumber("1.0.1");
  Seconds(2);
  ASSERT_EQ(fake->requests().size(), 1u);
  EXPECT_EQ(fake->requests()[0].url, ServerAddress("1.0.1"));
  EXPECT_EQ(ReadFile(DataFile(kLocalCopy)), served);
}

}  // namespace
