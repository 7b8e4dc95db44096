// The chef challenge's switch and data files: the remote record opens the
// event only when switched on and reached; the authored event data reads
// whole; a file with a value that is not a whole number, a missing key or the
// wrong milestone rows is refused as a whole, saying why; a level file
// lacking a street's level is refused; and while the start's copy is such a
// one the event stays closed with a log line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/registry/DependencyResolver.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "events/chef/ChefConfig.h"
#include "events/chef/ChefData.h"
#include "support/EngineTest.h"
#include "support/FileContents.h"
#include "support/TempFolder.h"

namespace events::chef {
namespace {

// Reads the text the game ships, so the tests check the authored numbers themselves and not a copy
// of them.
std::string Packaged(const std::string& name) {
  return testing_support::ReadFile(engine::Paths::assetsPath() + "/resources/" + name + ".txt");
}

// Changes the first match only, so with repeated keys the earliest row is the one edited. The
// searched text must match the authored spacing and quotes exactly. If it is not found, the test
// fails here and names it, since the unchanged text would make the case meaningless.
std::string Edited(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A level object with customers, a target and time.
constexpr const char* kLevel = R"([{"ReferenceLevel": 1, "SIZE": 2, "TARGET": 2, "TIME": 90, "C1": "0,1,40,0,0"}])";

// Builds a level file with every street and level of the event, in the shape {"City8": [{"Level1":
// [...], "Level2": [...]}], ...}. The argument replaces level 3 of street 8 alone, so a case can
// spoil one level and leave the rest usable.
std::string LevelFile(const std::string& street8Level3 = kLevel) {
  std::string text = "{";
  for (int street : kSuperChefStreets) {
    // The comma is left out for street 8 alone, which gives valid JSON only while 8 is the first
    // street in the list.
    if (street != 8) text += ",";
    text += "\"City" + std::to_string(street) + "\": [{";
    for (int n = 1; n <= kSuperChefLevels; ++n) {
      text += (n > 1 ? ", " : "") + std::string("\"Level") + std::to_string(n) + "\": ";
      text += street == 8 && n == 3 ? street8Level3 : std::string(kLevel);
    }
    text += "}]";
  }
  return text + "}";
}

// Gives each test an in-memory preference store and a temporary folder for the data copies, so
// nothing saved by the game or by another test is read or overwritten.
class ChefDataTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(prefs_);
    log_ = std::make_unique<engine::LogCapture>();
    engine::Paths::set_persistentDataPath(folder_.path());
    ::DependencyResolver::ResetForTests();
  }
  // Preferences, paths and the resolver are global state that outlives the fixture, so they are
  // reset here, before the engine itself is taken down.
  void TearDown() override {
    log_.reset();
    ::DependencyResolver::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    engine::Paths::ResetForTests();
    EngineTest::TearDown();
  }
  // Writes a file where the handler looks for a downloaded copy. The folders are made first
  // because the name may hold a subfolder. The stream is a temporary that closes at the end of its
  // statement, so the text is on disk before the next load.
  void WriteCopy(std::string_view name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(folder_.path()) / std::string(name);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  // The engine is given this same store, so clearing it here clears what the preference calls
  // read.
  std::shared_ptr<engine::MemoryPreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  testing_support::TempFolder folder_{"chef-data"};
  std::unique_ptr<engine::LogCapture> log_;
};

TEST_F(ChefDataTest, TheRemoteRecordOpensTheEventOnlyWhenSwitchedOnAndReached) {
  struct Case {
    const char* label;
    const char* cached;  // nothing: never received
    int playerLevel;
    bool activated;
  };
  // The switch works in reverse: "killSwitch" true keeps the event closed even at level 40, and
  // false lets it open. The unlock level is inclusive: with 5 given, level 4 stays closed and
  // level 5 opens. The text "false" does not count as the flag false.
  const Case cases[] = {
      {"never received", nullptr, 40, false},
      {"the authored record", R"({"killSwitch":true,"unlockAtXP":5})", 40, false},
      {"switched on, below the unlock level", R"({"killSwitch":false,"unlockAtXP":5})", 4, false},
      {"switched on, at the unlock level", R"({"killSwitch":false,"unlockAtXP":5})", 5, true},
      {"switched on, no unlock level given", R"({"killSwitch":false})", 5, true},
      {"a text that gives no record", "{killSwitch:false", 40, false},
      {"a switch of the wrong kind", R"({"killSwitch":"false","unlockAtXP":1})", 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Removes the record of the case before, without which "never received" would depend on its
    // place in the table.
    prefs_->DeleteAll();
    if (c.cached) kRemoteCopyKey.SetString(c.cached);
    // A new handler for each case, made after the record is stored, so no case sees a record held
    // from an earlier one.
    SuperChefFirebaseDataHandler handler;
    EXPECT_EQ(handler.superchefFirebaseData().IsEventActivated(c.playerLevel), c.activated);
  }
}

TEST_F(ChefDataTest, TheAuthoredEventDataReadsWholeWithThreeRisingMilestones) {
  std::string why;
  const std::optional<SuperChefClass> data = SuperChefEventFile::Read(Packaged("SuperChef/SuperChefEventData"), why);
  ASSERT_TRUE(data) << why;
  // A higher multiplier must cost more tickets than the one below it.
  EXPECT_GT(data->TicketCost3x, data->TicketCost2x);
  EXPECT_GT(data->TicketCost2x, data->TicketCost1x);
  EXPECT_GE(data->MaxStrike, 1);
  ASSERT_EQ(data->SuperChef_Varient.size(), 3u);
  // Each row is the step from the one before.
  EXPECT_EQ(*data->LikesToReach(2),
            data->SuperChef_Varient[0].LikesRequired + data->SuperChef_Varient[1].LikesRequired);
  EXPECT_GT(*data->LikesToReach(3), *data->LikesToReach(2));
  // Milestones count from 1 to 3, and a number outside that gives an empty optional, not a zero
  // that could pass for a reached goal.
  for (int outside : {0, 4, -1}) EXPECT_FALSE(data->LikesToReach(outside)) << outside;
}

TEST_F(ChefDataTest, EventDataHoldingAnythingButWholeNumbersIsRefusedAsAWholeSayingWhy) {
  const std::string authored = Packaged("SuperChef/SuperChefEventData");
  struct Case {
    const char* label;
    std::string text;
    const char* why;
  };
  // Each edited case changes one thing in a file that otherwise reads, so the refusal can come
  // only from that change. The expected text names the key, and for rows also the milestone. "4O"
  // ends in the letter O, and 9999999999 is past the largest 32-bit int, 2147483647.
  const Case cases[] = {
      {"nothing", "", "is missing"},
      {"an error page", "<html>503</html>", "is not a JSON object"},
      {"the packaged stub", R"({"dataVersion": "V_1.0", "source": "packaged"})", "has no \"TicketCost1x\""},
      {"a word for a price", Edited(authored, R"("TicketCost2x": "20")", R"("TicketCost2x": "twenty")"),
       "\"TicketCost2x\" the value \"twenty\""},
      {"a fraction", Edited(authored, R"("MaxStrike": "3")", R"("MaxStrike": "2.5")"), "\"MaxStrike\""},
      {"a number with a tail", Edited(authored, R"("NoBurnCost": "10")", R"("NoBurnCost": "10x")"), "\"NoBurnCost\""},
      {"a negative price", Edited(authored, R"("ExtraLifeCost": "15")", R"("ExtraLifeCost": "-15")"),
       "\"ExtraLifeCost\""},
      {"past the int range",
       Edited(authored, R"("TicketIAPTicketPack3": "300")", R"("TicketIAPTicketPack3": "9999999999")"),
       "\"TicketIAPTicketPack3\""},
      {"a JSON fraction", Edited(authored, R"("TastyPastryDuration": "10")", R"("TastyPastryDuration": 10.5)"),
       "\"TastyPastryDuration\""},
      {"a flag for a number", Edited(authored, R"("LikesPerCustomer": "1")", R"("LikesPerCustomer": true)"),
       "\"LikesPerCustomer\""},
      {"a key missing", Edited(authored, R"("TicketsPerNormalLevel": "5",)", ""), "has no \"TicketsPerNormalLevel\""},
      {"no lives", Edited(authored, R"("MaxStrike": "3")", R"("MaxStrike": "0")"), "no lives"},
      {"a milestone gem count mistyped", Edited(authored, R"("GemsReward": "40")", R"("GemsReward": "4O")"),
       "\"GemsReward\" in milestone 2"},
      {"a milestone asking no likes", Edited(authored, R"("LikesRequired": "150")", R"("LikesRequired": "0")"),
       "asks no likes in milestone 3"},
      {"a milestone row short",
       Edited(authored, R"(,
    {"MileStone": "3", "CoinReward": "0", "GemsReward": "80", "LikesRequired": "150"})",
              ""),
       "does not hold 3 milestone rows"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string why;
    EXPECT_FALSE(SuperChefEventFile::Read(c.text, why));
    // Looks for a part of the reason, so the wording around the key may change without breaking
    // the cases.
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
  // A whole JSON number is a whole number too.
  std::string why;
  EXPECT_TRUE(SuperChefEventFile::Read(Edited(authored, R"("MaxStrike": "3")", R"("MaxStrike": 3)"), why)) << why;
}

// The bakery twin's shipped numbers: three variants of ten rising
// milestones, each run's first milestone within the tickets a run starts
// with and the last within those and the largest pack.
TEST_F(ChefDataTest, TheAuthoredVariantDataReadsWholeWithTenMilestonesInReach) {
  std::string why;
  const std::optional<PelbinEventClass> data = PelbinVariantFile::Read(Packaged("PelbinVariantData"), why);
  ASSERT_TRUE(data) << why;
  for (int v = 0; v < 3; ++v) {
    SCOPED_TRACE(v);
    const PelbinEventClass::Variant& variant = data->Chosen(v);
    ASSERT_EQ(variant.milestones.size(), 10u);
    // LikesToReach gives the total from the start of the run, so a milestone that asks no further
    // likes would fail this strict comparison.
    for (int k = 2; k <= 10; ++k) EXPECT_GT(*variant.LikesToReach(k), *variant.LikesToReach(k - 1));
    for (int outside : {0, 11}) EXPECT_FALSE(variant.LikesToReach(outside));
    const SuperChefClass& n = variant.numbers;
    EXPECT_GE(n.MaxStrike, 1);
    EXPECT_GT(n.TicketIAPTicketPack3, n.TicketIAPTicketPack1);
    // The most likes a number of tickets buys: 3x levels of the bakery's
    // largest event level (20 customers), every customer served.
    const auto likesFor = [&n](int tickets) { return (tickets / n.TicketCost3x) * 20 * n.LikesPerCustomer * 3; };
    // The division drops tickets too few for another level. With a 3x price of 15 and one like per
    // customer, for example, 50 tickets give 3 levels and 3 * 20 * 1 * 3 = 180 likes.
    EXPECT_GE(likesFor(50), *variant.LikesToReach(1));
    // One largest pack on top of the starting tickets must be enough for the tenth milestone.
    // Raising a goal or a ticket price, or shrinking the pack, can break this.
    EXPECT_GE(likesFor(50 + n.TicketIAPTicketPack3), *variant.LikesToReach(10));
  }
  // Compares addresses: the fallback has to be the first variant itself, not an equal copy.
  EXPECT_EQ(&data->Chosen(7), &data->PelbinEvent_VarientA) << "an unknown variant plays the first";
}

TEST_F(ChefDataTest, VariantDataWithAnyFaultIsRefusedAsAWholeSayingWhy) {
  const std::string authored = Packaged("PelbinVariantData");
  // Renaming the key of variant C leaves that variant without rows, so the reason speaks of its 10
  // rows. The other edits touch the first match, which is why the expected reasons point to
  // variant A, at milestone 1 for the price and milestone 10 for the gems.
  const struct {
    const char* label;
    std::string text;
    const char* why;
  } cases[] = {
      {"nothing", "", "is missing"},
      {"a variant missing", Edited(authored, "PelbinEvent_VarientC", "PelbinEvent_VarientD"),
       "10 milestone rows in \"PelbinEvent_VarientC\""},
      {"a price mistyped in the first row", Edited(authored, R"("TicketCost1x": "5")", R"("TicketCost1x": "S")"),
       "\"TicketCost1x\" in PelbinEvent_VarientA milestone 1"},
      {"a gem count mistyped", Edited(authored, R"("GemsReward": "50")", R"("GemsReward": "5O")"),
       "\"GemsReward\" in PelbinEvent_VarientA milestone 10"},
      {"no lives", Edited(authored, R"("MaxStrike": "3")", R"("MaxStrike": "0")"), "no lives"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string why;
    EXPECT_FALSE(PelbinVariantFile::Read(c.text, why));
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

TEST_F(ChefDataTest, ALevelFileLackingAStreetsLevelIsRefusedAndIndicesOutsideTheEventFindNothing) {
  std::string why;
  // The built file must read as it is, or the refusals below would prove nothing about the levels
  // they spoil.
  ASSERT_TRUE(SuperChefLevelFile::Reads(LevelFile(), why)) << why;
  struct Case {
    const char* label;
    std::string text;
    const char* why;
  };
  // The stub holds no streets, and the reason names the first level missed, street 8 level 1. The
  // spoiled files name level 3, the one that LevelFile replaced.
  const Case cases[] = {
      {"the packaged stub", R"({"dataVersion": "V_1.0", "source": "packaged"})", "no level \"City8\" \"Level1\""},
      {"a level without its object", LevelFile("[]"), "no level \"City8\" \"Level3\""},
      {"a level of no customers", LevelFile(R"([{"SIZE": 0, "TARGET": 2, "TIME": 90}])"), "no customers"},
      {"a time that is a word", LevelFile(R"([{"SIZE": 2, "TARGET": 2, "TIME": "long"}])"), "no customers, time"},
      {"not JSON", "City8", "is not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The text is shared by the cases, so it is emptied to keep an earlier reason from satisfying
    // a later check.
    why.clear();
    EXPECT_FALSE(SuperChefLevelFile::Reads(c.text, why));
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }

  engine::JsonNode root;
  ASSERT_TRUE(engine::JsonNode::TryParse(LevelFile(), root));
  EXPECT_NE(SuperChefLevelFile::FindLevel(root, 15, 3), nullptr);
  // Covers streets that are not in the event (3, 0 and -8) and, on streets that are, levels below
  // 1 or past the last one. Each must give null, not a neighbouring level.
  const struct {
    int street;
    int level;
  } outside[] = {{3, 1}, {8, 0}, {8, 4}, {11, -1}, {0, 1}, {-8, 2}};
  for (const auto& o : outside)
    EXPECT_EQ(SuperChefLevelFile::FindLevel(root, o.street, o.level), nullptr) << o.street << " " << o.level;
}

// Takes one handler through closed, open, closed and open again. Each step builds on the files the
// step before left in the folder, so their order matters.
TEST_F(ChefDataTest, ACopyThatDoesNotReadKeepsTheEventClosedAndSaysWhy) {
  SuperChefDataHandler handler;
  EXPECT_TRUE(handler.DataFault()) << "nothing is read before the start's load";
  // The level copy is usable from the start, which leaves the event file as the only cause of the
  // first fault.
  WriteCopy(SuperChefLevelFile::kFileName, LevelFile());
  // The price ends in the letter O where the authored one has a zero.
  WriteCopy(SuperChefEventFile::kFileName,
            Edited(Packaged("SuperChef/SuperChefEventData"), R"("TicketCost1x": "10")", R"("TicketCost1x": "1O")"));
  handler.LoadData();
  EXPECT_FALSE(handler.SuperChefEventData()) << "no field of a half-read file is kept";
  ASSERT_TRUE(handler.DataFault());
  // The log has to give both the key at fault and the consequence, since a closed event shows no
  // reason by itself.
  EXPECT_TRUE(log_->Contains(engine::LogType::Error, "\"TicketCost1x\""));
  EXPECT_TRUE(log_->Contains(engine::LogType::Error, "the chef challenge stays closed"));

  // The authored copy and a usable level file open it.
  WriteCopy(SuperChefEventFile::kFileName, Packaged("SuperChef/SuperChefEventData"));
  // The same handler loads again, so a good copy must clear the earlier fault and not merely add
  // data beside it.
  handler.LoadData();
  EXPECT_TRUE(handler.SuperChefEventData());
  EXPECT_FALSE(handler.DataFault()) << handler.DataFault().value_or("");

  // A downloaded level copy that does not read closes it again ...
  WriteCopy(SuperChefLevelFile::kFileName, R"({"dataVersion": "V_1.0"})");
  handler.CheckLevelData();
  ASSERT_TRUE(handler.DataFault());
  // The event data was readable at the last load, so the reason has to point to the level file as
  // the one at fault.
  EXPECT_NE(handler.DataFault()->find("the level data"), std::string::npos);

  // ... and without a copy the packaged levels open it: the game ships a playable week.
  std::filesystem::remove(std::filesystem::path(folder_.path()) / std::string(SuperChefLevelFile::kFileName));
  // A missing copy and a bad copy are treated differently: the bad one above closed the event and
  // was not replaced by the packaged levels, while with no copy at all those levels are used.
  handler.CheckLevelData();
  EXPECT_FALSE(handler.DataFault()) << handler.DataFault().value_or("");
}

}  // namespace
}  // namespace events::chef
