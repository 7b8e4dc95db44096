// The daily-quest configuration the game ships and the one the local back end
// serves: every quest they offer can be met on the first streets.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Resources.h"
#include "gameplay/level/data/LevelDataFiles.h"
#include "platform/backend/modules/Modules.h"
#include "progression/dailyquests/config/DailyQuestServerHandler.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using contracts::e_QUEST_SUB_TYPE;
using contracts::e_QUEST_TYPE;
using dailyquests::DailyQuestDataFromServer;
using dailyquests::DailyQuestServerHandler;

// The streets a new player meets first; city-specific targets go up to level 40.
constexpr int kFirstStreets = 2;
constexpr int kHighestCityLevelTarget = 40;

// An absent list counts as empty. A street without such upgrades then fails the comparison with a
// count of 0 instead of having an empty optional dereferenced.
template <class T>
size_t Count(const std::optional<std::vector<T>>& list) {
  return list ? list->size() : 0;
}

// Works on handlers made directly and never installed in the engine, so the tests see what the two
// parse calls make of a text and nothing of a saved copy or a download.
class PackagedConfigTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    LevelDataFiles::ResetForTests();
    UpgradeManager::ResetForTests();
  }
  // Undoes SetUp in reverse order, with the engine's own teardown last, so the static tables are
  // emptied while the engine is still up.
  void TearDown() override {
    UpgradeManager::ResetForTests();
    LevelDataFiles::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }
  static std::string Packaged() { return engine::Resources::LoadText("DailyQuestServerData").value_or(""); }
  static std::string Served() {
    // The folder name comes from the back end's version constant. Raising that constant without
    // adding the matching folder makes this read give empty text, and the comparison with the
    // packaged copy fails.
    const std::string path = engine::Paths::assetsPath() + "/content/Game+Config+Sheets/DailyQuest/V_" +
                             platform::backend::kDailyQuestConfigVersion + "/DailyQuestServerData.txt";
    return engine::File::TryReadAllText(path).value_or("");
  }
  // The rows of one variant, as the game parses them.
  static std::unique_ptr<DailyQuestServerHandler> Rows(const std::string& text, const std::string& variant) {
    // The variant has to be set before parsing, since it selects the array that is read. It stays
    // set after the return, until the next call or TearDown changes it.
    Global::dailyQuestVariant = variant;
    auto h = std::make_unique<DailyQuestServerHandler>();
    h->_strDailyQuestJSONData = text;
    h->parseDailyQuestDetails();
    h->parseMilestoneDetails();
    return h;
  }
};

TEST_F(PackagedConfigTest, TheServedCopyOfThePublishedVersionIsThePackagedOne) {
  // Both readers turn a missing file into empty text, so without this check two missing copies
  // would compare as equal.
  ASSERT_FALSE(Packaged().empty());
  EXPECT_EQ(Served(), Packaged()) << "a new version of the configuration changes both copies";
  EXPECT_NE(std::string(platform::backend::kDailyQuestConfigVersion), DailyQuestServerHandler::kDefaultLocalVersion)
      << "a first start downloads the published version once";
  EXPECT_TRUE(DailyQuestServerHandler::IsReadableConfiguration(Served(), "A"));
}

// The pick leaves out positions 3 (special items), 7 (stars) and 10
// (upgrades) when they cannot be done, and the first day takes positions 1,
// 4, 6 (or 1, 5, 7): the main rows must stand in that order.
TEST_F(PackagedConfigTest, EachVariantHasOneMainRowPerQuestTypeInThePositionsThePickExpects) {
  // Positions count from 1, so position 3 is index 2. Read against this list, a first day of 1, 4,
  // 6 means dishes, levels and coins, and 1, 5, 7 means dishes, customers and stars. Moving a row
  // in the configuration changes which quests those numbers pick.
  const std::vector<e_QUEST_TYPE> order = {
      e_QUEST_TYPE::Dishes,         e_QUEST_TYPE::Beverages,      e_QUEST_TYPE::SpecialItems,
      e_QUEST_TYPE::CompleteLevels, e_QUEST_TYPE::ServeCustomers, e_QUEST_TYPE::CoinsCollect,
      e_QUEST_TYPE::StarsCollect,   e_QUEST_TYPE::TipsCollect,    e_QUEST_TYPE::CityLevels,
      e_QUEST_TYPE::Upgrades,       e_QUEST_TYPE::UniqueLevels};
  for (const char* variant : {"A", "B"}) {
    const auto owned = Rows(Packaged(), variant);
    const DailyQuestServerHandler& h = *owned;
    // Has to stop the test on a mismatch, because the loop below indexes the parsed rows by the
    // length of `order`.
    ASSERT_EQ(h.lis_dailyQuestDatas.size(), order.size()) << variant;
    for (size_t i = 0; i < order.size(); ++i)
      EXPECT_EQ(h.lis_dailyQuestDatas[i].mDailyQuestType, order[i]) << variant << " position " << i + 1;

    // Groups the sub-rows by type and keeps their order from the text within each group. A type
    // without sub-rows yields an empty list on lookup, so the comparison fails and prints instead
    // of throwing.
    std::map<e_QUEST_TYPE, std::vector<e_QUEST_SUB_TYPE>> subs;
    for (const DailyQuestDataFromServer& row : h.lis_dailyQuestSubDatas)
      subs[row.mDailyQuestType].push_back(row.mDailyQuestSubType);
    EXPECT_EQ(subs[e_QUEST_TYPE::CompleteLevels],
              (std::vector<e_QUEST_SUB_TYPE>{e_QUEST_SUB_TYPE::Levels, e_QUEST_SUB_TYPE::Unique_Levels,
                                             e_QUEST_SUB_TYPE::Levels_Without_Losing_Customers}))
        << variant;
    EXPECT_EQ(subs[e_QUEST_TYPE::ServeCustomers], (std::vector<e_QUEST_SUB_TYPE>{e_QUEST_SUB_TYPE::Customers}))
        << variant << ": no street has named customers to serve";
    EXPECT_EQ(subs[e_QUEST_TYPE::StarsCollect], (std::vector<e_QUEST_SUB_TYPE>{e_QUEST_SUB_TYPE::Stars})) << variant;
    // The pick's upgrade walk assumes this order.
    EXPECT_EQ(subs[e_QUEST_TYPE::Upgrades],
              (std::vector<e_QUEST_SUB_TYPE>{e_QUEST_SUB_TYPE::Kitchen_Items, e_QUEST_SUB_TYPE::Kitchen_Appliances,
                                             e_QUEST_SUB_TYPE::Kitchen_Ingredents, e_QUEST_SUB_TYPE::Exterior_Items}))
        << variant;
  }
}

TEST_F(PackagedConfigTest, EveryRowPaysGemsOnEveryTierAndAsksForSomethingReachable) {
  for (const char* variant : {"A", "B"}) {
    // `owned` keeps the handler alive for as long as the reference `h` is used.
    const auto owned = Rows(Packaged(), variant);
    const DailyQuestServerHandler& h = *owned;
    // A row that has a sub-type and is the first of its type stands in both lists, so it is
    // checked twice; that costs a little time and changes no result.
    std::vector<DailyQuestDataFromServer> rows = h.lis_dailyQuestDatas;
    rows.insert(rows.end(), h.lis_dailyQuestSubDatas.begin(), h.lis_dailyQuestSubDatas.end());
    for (const DailyQuestDataFromServer& row : rows) {
      const std::string label = std::string(variant) + " " + row.str_AnalyticsTitle;
      EXPECT_FALSE(row.str_Title.empty()) << label;
      EXPECT_FALSE(row.str_Description.empty()) << label;
      EXPECT_FALSE(row.str_AnalyticsTitle.empty()) << label;
      ASSERT_FALSE(row.arr_iGemReward.empty()) << label;
      EXPECT_EQ(row.arr_iTargetCount.size(), row.arr_iGemReward.size()) << label << ": one target per tier";
      for (int gems : row.arr_iGemReward) EXPECT_GT(gems, 0) << label;
      for (int target : row.arr_iTargetCount) EXPECT_GT(target, 0) << label;
      for (int coins : row.arr_iCoinReward) EXPECT_EQ(coins, 0) << label << ": picked quests pay gems only";
      ASSERT_EQ(row.arr_iABVariantMultiplier.size(), 3u) << label << ": one multiplier per slot of the day";
      for (int multiplier : row.arr_iABVariantMultiplier) EXPECT_GT(multiplier, 0) << label;
      // Comparing the two conditions checks both directions: each city-levels row carries the
      // flag, and no other row does.
      EXPECT_EQ(row.m_bIsCitySpecific, row.mDailyQuestType == e_QUEST_TYPE::CityLevels) << label;
      // A day's levels quest can be met on one street's levels.
      if (row.mDailyQuestType == e_QUEST_TYPE::CompleteLevels || row.mDailyQuestType == e_QUEST_TYPE::UniqueLevels) {
        for (int target : row.arr_iTargetCount) EXPECT_LE(target, 10) << label;
      }
      if (row.mDailyQuestType == e_QUEST_TYPE::StarsCollect) {
        ASSERT_EQ(row.arr_iLevelCountForStars.size(), row.arr_iTargetCount.size()) << label;
        // A level gives at most 3 stars, so a target of 15 needs a level count of at least 5, and
        // 16 would need 6. The size check above makes the second index valid.
        for (size_t i = 0; i < row.arr_iTargetCount.size(); ++i)
          EXPECT_LE(row.arr_iTargetCount[i], 3 * row.arr_iLevelCountForStars[i]) << label << ": 3 stars a level";
      }
    }
    ASSERT_FALSE(h.lis_dailyQuestMilestoneData.empty()) << variant;
    const auto& milestone = h.lis_dailyQuestMilestoneData[0];
    ASSERT_FALSE(milestone.arr_iTargetCount.empty()) << variant;
    EXPECT_EQ(milestone.arr_iTargetCount.front(), 5)
        << variant << ": the milestone's first target, as saved by default";
    EXPECT_EQ(milestone.arr_iCoinRewards.size(), milestone.arr_iTargetCount.size()) << variant;
    EXPECT_EQ(milestone.arr_iGemRewards.size(), milestone.arr_iTargetCount.size()) << variant;
    for (size_t i = 0; i < milestone.arr_iTargetCount.size(); ++i) {
      EXPECT_GT(milestone.arr_iTargetCount[i], 0) << variant;
      // A tier may pay coins only or gems only, but not nothing at all.
      EXPECT_GT(milestone.arr_iCoinRewards[i] + milestone.arr_iGemRewards[i], 0) << variant;
    }
  }
}

// City-specific quests ask for a level of the day's street up to level 40,
// and the upgrade quests for upgrades the first streets' catalogue has.
TEST_F(PackagedConfigTest, TheStreetsLevelsAndUpgradesTheQuestsAskForExistInTheGamesData) {
  for (int street = 0; street < kFirstStreets; ++street) {
    // Level files are numbered on from street to street. Street 0 starts at base 0, and if the
    // entry for street 1 were 40, its first level would be Level41.
    const int base = street * Global::totalLevelsPerCity[static_cast<size_t>(street)];
    for (int level = 1; level <= kHighestCityLevelTarget; ++level)
      EXPECT_TRUE(LevelDataFiles::HasLevel("LevelData/CityLevelData", "Level" + std::to_string(base + level)))
          << "street " << street << " level " << level;
  }

  // The upgrade tables read below are filled by this call; without it the lookups by street would
  // have nothing to find.
  ASSERT_TRUE(UpgradeManager::LoadGameData());
  const auto owned = Rows(Packaged(), "A");
  const DailyQuestServerHandler& h = *owned;
  // Walks the sub-rows because the main list holds only the first upgrades row, while this one has
  // all four sub-types.
  for (const DailyQuestDataFromServer& row : h.lis_dailyQuestSubDatas) {
    if (row.mDailyQuestType != e_QUEST_TYPE::Upgrades) continue;
    for (int street = 0; street < kFirstStreets; ++street) {
      // Stays empty when the sub-type is not an upgrade kind, so the assertion after the switch
      // ends the test before the value is read.
      std::optional<size_t> offered;
      switch (row.mDailyQuestSubType) {
        case e_QUEST_SUB_TYPE::Kitchen_Items:
          // Kitchen items take products and appliances together: 3 products and 2 appliances would
          // offer 5. The appliances case below counts the second list alone.
          offered = Count(UpgradeManager::productUpgradePerCity.at(street).productUpgrade) +
                    Count(UpgradeManager::applianceUpgradePerCity.at(street).applianceUpgrade);
          break;
        case e_QUEST_SUB_TYPE::Kitchen_Appliances:
          offered = Count(UpgradeManager::applianceUpgradePerCity.at(street).applianceUpgrade);
          break;
        case e_QUEST_SUB_TYPE::Kitchen_Ingredents:
          offered = Count(UpgradeManager::ingredientUpgardePerCity.at(street).ingredientUpgrade);
          break;
        case e_QUEST_SUB_TYPE::Exterior_Items:
          offered = Count(UpgradeManager::exteriorUpgradePerCity.at(street).interiorUpgrade);
          break;
        default:
          ADD_FAILURE() << "an upgrade quest of sub-type " << static_cast<int>(row.mDailyQuestSubType);
      }
      ASSERT_TRUE(offered) << row.str_AnalyticsTitle;
      // Only the last tier's target is compared: with targets 2/4/6 the street must offer at least
      // 6 upgrades.
      EXPECT_GE(*offered, static_cast<size_t>(row.arr_iTargetCount.back()))
          << row.str_AnalyticsTitle << " on street " << street;
    }
  }
}

}  // namespace
