// The mission section of the packaged game data: every street has a mission
// for each row of its condition table and each mission the front names, no
// more than 24, each with a target, a title and a reward; the pasta street's
// catalogue holds every position its rows read.

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/storage/Resources.h"
#include "progression/missions/MissionConditions.h"
#include "progression/missions/MissionTestSupport.h"

namespace missionstest {
namespace {

// The missions each street's timed, end-of-level and one-event checks name.
const std::map<int, std::set<int>> kFrontMissions = {
    {0, {3, 12, 13}},
    {1, {3, 6, 9, 15, 19}},
    {2, {5, 8, 12, 15}},
    {3, {2, 4, 5, 13}},
    {4, {2, 11, 18, 19}},
    {5, {2, 6, 9}},
    {6, {1, 7, 12, 17, 18}},
    {7, {2, 3, 7, 9, 10, 11, 14, 19, 23}},
    {8, {6, 10, 11}},
    {9, {8, 21}},
    {10, {2, 5}},
    {11, {12}},
    {12, {7, 11, 16}},
    {13, {12, 13}},
    {14, {5, 8, 12, 15}},
    {15, {11, 13}},
    {16, {7, 17}},
    {17, {11}},
    {18, {6}},
    {19, {3, 5}},
};

TEST_F(MissionsTest, ThePackagedGameDataHasEveryMissionTheCodeIndexes) {
  const std::optional<std::string> text = engine::Resources::LoadText(UpgradeManager::kGameDataName);
  ASSERT_TRUE(text.has_value());
  Start(*text);
  for (int street = 0; street <= 20; ++street) {
    int needed = 0;
    for (const auto& row : missions::MissionTableOf(street)->rows)
      needed = std::max(needed, missions::Slot(row.mission) + 1);
    if (auto front = kFrontMissions.find(street); front != kFrontMissions.end())
      needed = std::max(needed, *front->second.rbegin());
    const std::optional<int> count = missions->missionCount(street);
    ASSERT_TRUE(count.has_value()) << "street " << street;
    EXPECT_GE(*count, needed) << "street " << street << " lacks missions the code checks";
    EXPECT_LE(*count, 24) << "street " << street;
    for (int n = 1; n <= *count; ++n) {
      const MissionUI& m = Mission(street, n);
      EXPECT_GT(m.targetProgress, 0) << street << "/" << n;
      EXPECT_FALSE(m.title.empty()) << street << "/" << n;
      EXPECT_GT(m.coins, 0) << street << "/" << n;
      EXPECT_GT(m.xp, 0) << street << "/" << n;
    }
  }
}

TEST_F(MissionsTest, ThePackagedPastaStreetsFirstMissionsCanBeReachedWithItsCatalogue) {
  ASSERT_TRUE(UpgradeManager::LoadGameData());
  const std::optional<std::string> text = engine::Resources::LoadText(UpgradeManager::kGameDataName);
  ASSERT_TRUE(text.has_value());
  Start(*text);
  // Every catalogue position the pasta rows read is there.
  Global::cityID = 0;
  for (auto& a : *UpgradeManager::applianceUpgradePerCity[0].applianceUpgrade) a.upgradeLevel = a.maxUpgradeLevel;
  for (auto& p : *UpgradeManager::productUpgradePerCity[0].productUpgrade) p.upgradeLevel = p.maxUpgradeLevel;
  missions->CheckMissions();
  for (int n : {4, 5, 6, 7, 9, 10, 11, 14, 16, 17})
    EXPECT_TRUE(Mission(0, n).isUnlocked) << "pasta mission " << n << " with every station and dish at its top";
}

// The Brazil, popcorn and donut missions that read stations and dishes by
// position and ingredients by name find them in the shipped rows (a name spelt otherwise
// leaves its mission out of reach for good).
TEST_F(MissionsTest, ThePackagedBrazilPopcornAndDonutStationMissionsCanBeReachedWithTheirCatalogues) {
  ASSERT_TRUE(UpgradeManager::LoadGameData());
  const std::optional<std::string> text = engine::Resources::LoadText(UpgradeManager::kGameDataName);
  ASSERT_TRUE(text.has_value());
  const std::map<int, std::vector<int>> reachable = {
      {18, {1, 2, 4, 5, 9, 11, 13, 14}}, {19, {2, 4, 6, 8, 15, 16, 17, 19}}, {20, {2, 5, 11, 13, 14, 15, 17, 20}}};
  for (const auto& [street, numbers] : reachable) {
    Start(*text);
    Global::cityID = street;
    for (auto& a : *UpgradeManager::applianceUpgradePerCity[street].applianceUpgrade)
      a.upgradeLevel = a.maxUpgradeLevel;
    for (auto& i : *UpgradeManager::ingredientUpgardePerCity[street].ingredientUpgrade)
      i.upgradeLevel = i.maxUpgradeLevel;
    // The popcorn street's ice creams are dishes.
    for (auto& p : *UpgradeManager::productUpgradePerCity[street].productUpgrade) p.upgradeLevel = p.maxUpgradeLevel;
    missions->CheckMissions();
    for (int n : numbers)
      EXPECT_TRUE(Mission(street, n).isUnlocked) << "street " << street << " mission " << n << " with all at the top";
  }
}

// Every kind of the street's catalogue at its top level.
void EveryRowAtItsTop(int street) {
  const auto top = [](auto& list) {
    if (list)
      for (auto& row : *list) row.upgradeLevel = row.maxUpgradeLevel;
  };
  const auto s = static_cast<size_t>(street);
  top(UpgradeManager::applianceUpgradePerCity[s].applianceUpgrade);
  top(UpgradeManager::ingredientUpgardePerCity[s].ingredientUpgrade);
  top(UpgradeManager::productUpgradePerCity[s].productUpgrade);
  top(UpgradeManager::exteriorUpgradePerCity[s].interiorUpgrade);
}

// The words of a name, in lower case and singular ("Red Sauce Pans": red,
// sauce, pan).
std::set<std::string> Words(const std::string& text) {
  std::set<std::string> words;
  std::string word;
  auto keep = [&] {
    if (word.size() > 1 && word.back() == 's') word.pop_back();
    if (word.size() >= 3) words.insert(word);
    word.clear();
  };
  for (char ch : text) {
    if (std::isalpha(static_cast<unsigned char>(ch)))
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    else
      keep();
  }
  keep();
  return words;
}

// The thing a mission's text asks to upgrade ("Upgrade the red sauce pans to
// level 1": "red sauce pans"); nothing for other texts.
std::optional<std::string> UpgradedThing(const std::string& description) {
  for (const std::string lead : {"Upgrade the ", "Fully upgrade the "}) {
    if (description.rfind(lead, 0) != 0) continue;
    const std::string rest = description.substr(lead.size());
    return rest.substr(0, rest.find(" to "));
  }
  return std::nullopt;
}

// Every row of every street's table, read from the shipped game data with the
// street's whole catalogue at its top: every station, ingredient, dish and
// decoration a row reads by position or by name is one of the street's rows,
// and a row that reads only the catalogue reaches its mission's target then
// (a count or level no row can give leaves the mission out of reach for good).
TEST_F(MissionsTest, EveryStreetsMissionsCanBeClearedWithTheShippedRows) {
  ASSERT_TRUE(UpgradeManager::LoadGameData());
  const std::optional<std::string> text = engine::Resources::LoadText(UpgradeManager::kGameDataName);
  ASSERT_TRUE(text.has_value());
  Start(*text);
  for (const missions::StreetMissionTable& table : missions::AllMissionTables()) {
    Global::cityID = table.street;
    EveryRowAtItsTop(table.street);
    for (const missions::MissionCondition& row : table.rows) {
      const int n = missions::Slot(row.mission) + 1;
      const MissionUI* data = missions->core().Find(table.street, n - 1);
      ASSERT_NE(data, nullptr) << "street " << table.street << " mission " << n;
      MissionUI m = *data;
      std::set<std::string> counted;
      missions::MeasureReads reads;
      const missions::CheckContext c{table.street, m, counted, &reads};
      if (row.target)
        if (auto t = row.target(c)) m.targetProgress = *t;
      const std::optional<int> v = row.measure(c);
      const std::optional<int> bound = row.bound ? row.bound(c) : std::optional<int>(m.targetProgress);
      const std::string where =
          "street " + std::to_string(table.street) + " mission " + std::to_string(n) + " (\"" + m.description + "\")";
      for (const std::string& lack : reads.missing) ADD_FAILURE() << where << " reads " << lack << ", no row has it";
      // A mission that asks for one thing by name reads that thing's row.
      if (const auto thing = UpgradedThing(m.description); thing && !reads.rows.empty()) {
        const std::set<std::string> asked = Words(*thing);
        const bool named = std::any_of(reads.rows.begin(), reads.rows.end(), [&](const std::string& read) {
          const std::set<std::string> has = Words(read);
          return std::any_of(asked.begin(), asked.end(), [&](const std::string& w) { return has.contains(w); });
        });
        EXPECT_TRUE(named) << where << " names \"" << *thing << "\" but reads " << reads.rows.front();
      }
      if (!reads.missing.empty() || !reads.catalogue || reads.state) continue;
      ASSERT_TRUE(v && bound) << where;
      const bool reached = row.compare == missions::Compare::AtLeast   ? *v >= *bound
                           : row.compare == missions::Compare::Greater ? *v > *bound
                                                                       : *v == *bound;
      EXPECT_TRUE(reached) << where << " shows " << *v << " of " << *bound << " with every row at its top";
    }
  }
}

}  // namespace
}  // namespace missionstest
