// The quest data file read as the location quests take it: the quest
// objects in any key order, numbers as numbers or digit texts, the reward
// table's "gc" rows, and a bad part that stops only what it belongs to.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Paths.h"
#include "engine/storage/Resources.h"
#include "progression/quests/Quest.h"
#include "support/EngineTest.h"

namespace {

// What a new quest record's number lists hold until a key replaces them: four zeros.
const std::vector<int> kFour{0, 0, 0, 0};
// A bare member with its key but no outer braces, since File puts it into the surrounding object.
// It makes two rows of four.
constexpr const char* kRewards = R"("SpecificQuestReward":[{"gc_0":"200,250,300,350","gc_1":"10,20,30,40"}])";

// A whole file with these three sections' texts.
std::string File(const std::string& clear, const std::string& collect = "null", const std::string& serve = "null",
                 const std::string& rewards = kRewards) {
  // The section arguments are raw JSON, so a test can pass a malformed one. A section given as
  // null reads as two empty lists and is no problem in itself. The rewards argument carries its
  // own key, which lets a case leave the table out by passing another member.
  return R"({"Clear":)" + clear + R"(,"Collect":)" + collect + R"(,"Serve":)" + serve + "," + rewards + "}";
}
std::string Common(const std::string& list) { return R"({"Common":)" + list + R"(,"Specific":null})"; }

TEST(QuestDataReadTest, QuestObjectsGiveTheirRecordsWhateverTheKeyOrderAndNumberForm) {
  const std::string ordered =
      R"({"quest_id":7,"quest_name":"Busy Day","quest_description":"Complete any levels","quest_target":"5,6,8,10",)"
      R"("quest_gc":"150,200,250,300","quest_pc":"0,1,1,2","quest_pc1":"3","quest_cheatValue":2})";
  // Besides the order, this one swaps the forms: id and cheat value become texts, pc1 becomes a
  // number, and an unknown key with a nested object has to be skipped.
  const std::string shuffled =
      R"({"quest_gc":"150,200,250,300","quest_cheatValue":"2","quest_pc1":3,"extra":{"x":1},"quest_pc":"0,1,1,2",)"
      R"("quest_description":"Complete any levels","quest_target":"5,6,8,10","quest_name":"Busy Day","quest_id":"7"})";
  for (const std::string& quest : {ordered, shuffled}) {
    const QuestData::Reading r = QuestData::Read(File(Common("[" + quest + "]")));
    // The first problem is read only when the check fails, and then there is one to read.
    ASSERT_TRUE(r.ok()) << r.problems.front();
    ASSERT_EQ(r.data.ClearCommon.size(), 1u);
    const Quest& q = r.data.ClearCommon[0];
    EXPECT_EQ(q.id, 7);
    EXPECT_EQ(q.name, "Busy Day");
    EXPECT_EQ(q.description, "Complete any levels");
    EXPECT_EQ(q.targetProgress, (std::vector<int>{5, 6, 8, 10}));
    EXPECT_EQ(q.gc, (std::vector<int>{150, 200, 250, 300}));
    EXPECT_EQ(q.pc, (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(q.pc1, (std::vector<int>{3})) << "a single number is a list of one";
    EXPECT_EQ(q.cheatValue, 2);
  }
}

TEST(QuestDataReadTest, EachListFillsItsOwnKindAndASparseQuestKeepsTheNewRecordsLists) {
  // The white space around the object must not matter, and neither does the Collect entry with
  // only a note: it gives no quest and no problem, so that list holds 6 and 7.
  const QuestData::Reading r = QuestData::Read(
      "\n  " +
      File(
          R"({"Common":[{"quest_id":1},{"quest_id":2},{"quest_id":3,"quest_target":"5"}],"Specific":[{"quest_id":4}]})",
          R"({"Common":[{"quest_id":5}],"Specific":[{"quest_id":6},{"note":"no known key"},{"quest_id":7}]})",
          R"({"Common":null,"Specific":[{"quest_id":8}]})") +
      "\r\n");
  ASSERT_TRUE(r.ok()) << r.problems.front();
  QuestData data = r.data;
  // The kinds run Clear, Collect, Serve, each Common before Specific, so kind 3 is Collect's
  // Specific list and kind 4, given as null, is empty.
  const std::vector<std::vector<int>> ids{{1, 2, 3}, {4}, {5}, {6, 7}, {}, {8}};
  for (int kind = 0; kind < 6; ++kind) {
    std::vector<int> got;
    for (const Quest& q : *data.OfType(kind)) got.push_back(q.id);
    EXPECT_EQ(got, ids[static_cast<size_t>(kind)]) << "kind " << kind;
  }
  // Past the last kind there is no list but a null pointer, so the loops that dereference the
  // result stay below 6.
  EXPECT_EQ(data.OfType(6), nullptr);
  EXPECT_EQ(data.ClearCommon[0].targetProgress, kFour);
  EXPECT_EQ(data.ClearCommon[0].gc, kFour);
  EXPECT_EQ(data.ClearCommon[0].pc1, kFour);
  // A given list replaces the four zeros as a whole: the result is one entry, not 5 followed by
  // three zeros.
  EXPECT_EQ(data.ClearCommon[2].targetProgress, (std::vector<int>{5})) << "the text 5 is one target";
}

// What a bad part costs: only what it belongs to, with a problem named.
TEST(QuestDataReadTest, ABadPartStopsOnlyWhatItBelongsTo) {
  const std::string good = R"({"Common":[{"quest_id":1}],"Specific":[{"quest_id":2}]})";
  // How far a problem reaches depends on where it sits. A word in quest 2's target list still
  // leaves both quests (2). A bare 7 ends its list after two quests, but Specific is still read (2
  // and 1). A section without Specific loses its Common quest too, and a missing section key stops
  // everything after it, the reward table included.
  struct Case {
    const char* what;
    std::string text;
    std::vector<size_t> sizes;  // the six lists' lengths as far as they were read
    bool rewards;               // the reward table was read
  } cases[] = {
      {"not JSON at all", "<html>502 Bad Gateway</html>", {0, 0, 0, 0, 0, 0}, false},
      {"an empty reply", "", {0, 0, 0, 0, 0, 0}, false},
      {"no Serve key: the sections before it stay, the rest is not read",
       R"({"Clear":)" + good + R"(,"Collect":)" + good + "," + kRewards + "}",
       {1, 1, 1, 1, 0, 0},
       false},
      {"Collect without Specific: that section only",
       File(good, R"({"Common":[{"quest_id":3}]})", good),
       {1, 1, 0, 0, 1, 1},
       true},
      {"an entry that is not an object keeps the quests before it",
       File(R"({"Common":[{"quest_id":1},{"quest_id":2},7,{"quest_id":4}],"Specific":[{"quest_id":5}]})"),
       {2, 1, 0, 0, 0, 0},
       true},
      {"a target list with a word in it",
       File(Common(R"([{"quest_id":1},{"quest_id":2,"quest_target":"1,x,3"}])")),
       {2, 0, 0, 0, 0, 0},
       true},
      {"an id that is a fraction", File(Common(R"([{"quest_id":1.5}])")), {1, 0, 0, 0, 0, 0}, true},
      {"an empty part of a list", File(Common(R"([{"quest_gc":"10,,30"}])")), {1, 0, 0, 0, 0, 0}, true},
      {"a reward table without a gc key",
       File(good, "null", "null", R"("SpecificQuestReward":[{"coins":"1,2"}])"),
       {1, 1, 0, 0, 0, 0},
       false},
      {"a reward row longer than the first",
       File(good, "null", "null", R"("SpecificQuestReward":[{"gc_0":"1,2"},{"gc_1":"1,2,3"}])"),
       {1, 1, 0, 0, 0, 0},
       false},
      {"no reward table", File(good, "null", "null", R"("other":1)"), {1, 1, 0, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuestData::Reading r = QuestData::Read(c.text);
    EXPECT_FALSE(r.ok());
    std::vector<size_t> sizes;
    // The six lists exist even when nothing could be read, so the pointer needs no check here.
    for (int kind = 0; kind < 6; ++kind) sizes.push_back(r.data.OfType(kind)->size());
    EXPECT_EQ(sizes, c.sizes);
    // One bad row costs the whole table: with a second row longer than the first, not even the
    // first row is kept.
    EXPECT_EQ(!r.data.cityQuestGC.empty(), c.rewards);
    std::string error;
    // Read hands back whatever it could take together with the problems, while Parse gives no data
    // at all once there is one.
    EXPECT_FALSE(QuestData::Parse(c.text, &error).has_value()) << "only data read in full is taken whole";
    EXPECT_FALSE(error.empty());
  }
}

TEST(QuestDataReadTest, TheRewardTableTakesEveryGcPairInOrderAsRowsOfTheFirstRowsWidth) {
  const QuestData::Reading r = QuestData::Read(
      File("null", "null", "null",
           R"("SpecificQuestReward":[{"gc_0":"200,250,300","note":"x","Gc_9":"1"},{"pgc":"7","gc_1":"5"}])"));
  ASSERT_TRUE(r.ok()) << r.problems.front();
  // The first row, 200,250,300, sets the width at three, so the shorter rows are filled up with
  // empty texts. Rows follow the order of the text, across objects too, which puts pgc before
  // gc_1.
  const std::vector<std::vector<std::string>> table{{"200", "250", "300"}, {"7", "", ""}, {"5", "", ""}};
  EXPECT_EQ(r.data.cityQuestGC, table) << "\"Gc_9\" has no \"gc\"; \"pgc\" has";
  // The map keeps the text as it was written, without the filling that the table row gets.
  EXPECT_EQ(r.data.SpecificQuestReward.at("gc_1"), "5");
}

// Gives these tests a running engine for the resource and path lookups; the tests above work on
// texts alone and need none.
class PackagedQuestDataTest : public testing_support::EngineTest {};

TEST_F(PackagedQuestDataTest, ThePackagedFileReadsInFull) {
  const std::optional<std::string> text = engine::Resources::LoadText("QuestData");
  ASSERT_TRUE(text.has_value());
  const QuestData::Reading r = QuestData::Read(*text);
  EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.problems.front());
  EXPECT_FALSE(r.data.ClearCommon.empty());
  EXPECT_FALSE(r.data.ServeSpecific.empty());
  EXPECT_EQ(r.data.cityQuestGC.size(), 21u) << "a row per street";
}

// The copy the content server hands out where the game fetches it.
TEST_F(PackagedQuestDataTest, TheServedFileReadsInFullWithTheSameQuests) {
  // Opened as binary so that the reader gets the line ends exactly as they are served.
  std::ifstream in(engine::Paths::assetsPath() + "/content/QuestData1.txt", std::ios::binary);
  ASSERT_TRUE(in.good());
  // The empty braces make the end-of-stream iterator, so the whole file is taken.
  const std::string served((std::istreambuf_iterator<char>(in)), {});
  const QuestData::Reading r = QuestData::Read(served);
  ASSERT_TRUE(r.ok()) << r.problems.front();
  // A packaged file that cannot be loaded becomes an empty text, which Parse turns down, so the
  // check below fails instead of an empty value being used.
  std::optional<QuestData> packaged = QuestData::Parse(engine::Resources::LoadText("QuestData").value_or(""));
  ASSERT_TRUE(packaged.has_value());
  for (int kind = 0; kind < 6; ++kind) {
    std::vector<int> servedIds, packagedIds;
    for (const Quest& q : *const_cast<QuestData&>(r.data).OfType(kind)) servedIds.push_back(q.id);
    for (const Quest& q : *packaged->OfType(kind)) packagedIds.push_back(q.id);
    // Compares ids and their order only; targets and rewards may differ between the two copies
    // without failing here.
    EXPECT_EQ(servedIds, packagedIds) << "kind " << kind;
  }
}

}  // namespace
