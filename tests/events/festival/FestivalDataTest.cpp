// The festival's data files as its one reader takes them: the authored reward
// table pays every level of the four phases, the golden fridge, the welcome
// and the five booster packs the store sells; a table or level file the
// festival cannot use is refused with why, and while the run's copy is such a
// one the festival stays closed and reads no reward, nothing saved touched.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "events/festival/FestivalData.h"
#include "events/festival/FestivalKeys.h"
#include "support/EngineTest.h"
#include "support/FileContents.h"
#include "support/TempFolder.h"

namespace events::festival {
namespace {

using contracts::RewardDataType;

// Reads the authored file from the app's own resources, so these tests check the data that ships.
// The cases below that edit its text depend on its exact spacing and key order.
std::string Packaged(const std::string& name) {
  return testing_support::ReadFile(engine::Paths::assetsPath() + "/resources/" + name + ".txt");
}

// The authored table with one text replaced, as a mistyped upload would carry it.
std::string Edited(std::string text, const std::string& from, const std::string& to) {
  // Only the first match is replaced, which lets a case aim at a given level. A text not found
  // fails the test here, since the unchanged table would otherwise be tested under the case's
  // label. EXPECT is used because ASSERT cannot leave a function that returns a value.
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class FestivalDataTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(prefs_);
    log_ = std::make_unique<engine::LogCapture>();
    // Copies written by a test land in its own temporary folder. The two resets that follow drop
    // whatever an earlier test loaded, because that state is static and outlives a fixture.
    engine::Paths::set_persistentDataPath(folder_.path());
    FestivalRewardData::ResetForTests();
    FestivalLevelFile::ResetForTests();
  }
  void TearDown() override {
    // The capture goes first and the engine last, the reverse of SetUp. The temporary folder is a
    // member, so it is still there while the paths pointing at it are reset.
    log_.reset();
    FestivalRewardData::ResetForTests();
    FestivalLevelFile::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    engine::Paths::ResetForTests();
    EngineTest::TearDown();
  }
  engine::LogCapture& log() { return *log_; }

  std::shared_ptr<engine::MemoryPreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  testing_support::TempFolder folder_{"festival-data"};
  std::unique_ptr<engine::LogCapture> log_;
};

TEST_F(FestivalDataTest, TheAuthoredTablePaysEveryLevelTheFridgeTheWelcomeAndEveryPackTheStoreSells) {
  std::string why;
  const std::optional<RvfPhaseRewardData> table = FestivalRewardData::Read(Packaged("RvfRewardData"), why);
  ASSERT_TRUE(table) << why;
  // Four phases of fifteen levels make 60 pairs. The ASSERT stops at a missing pair before its
  // pointer is used.
  for (int phase = 0; phase < kEventTotalPhases; ++phase)
    for (int level = 0; level < kEventTotalLevel; ++level) {
      const RvfRewardData* rewards = table->GetRewardData(phase, level);
      ASSERT_NE(rewards, nullptr);
      EXPECT_FALSE(rewards->blueReward.empty()) << "phase " << phase << " level " << level;
      EXPECT_FALSE(rewards->goldenReward.empty()) << "phase " << phase << " level " << level;
      for (const RewardData& r : rewards->goldenReward) EXPECT_EQ(r.rewardSource, RewardSource::goldenReward);
    }
  EXPECT_FALSE(table->goldenFridgeRewards.empty());
  const std::vector<RewardData> free = table->GetOnboardingRewardData(false);
  EXPECT_FALSE(free.empty());
  EXPECT_GT(table->GetOnboardingRewardData(true).size(), free.size()) << "the pass adds its welcome";
  for (const char* pack :
       {"4_booster_pack", "6_boosters_pack", "10_boosters_pack", "20_boosters_pack", "30_boosters_pack"}) {
    // Packs are looked up by the store's exact product id, and "4_booster_pack" is spelt without
    // the plural the other four have.
    const RvfSkuContent* content = table->skuData.GetSKUContent(pack);
    ASSERT_NE(content, nullptr) << pack;
    int boosters = 0;
    for (const RewardData& r : content->values) {
      // With just these two kinds allowed, the sum below counts boosters and nothing else.
      EXPECT_TRUE(r.rewardType == RewardDataType::NoBurn || r.rewardType == RewardDataType::JukeBox) << pack;
      boosters += r.value;
    }
    // The underscore keeps a short sum from matching a longer number. A sum of 10 gives "10_", the
    // start of "10_boosters_pack", while a sum of 1 gives "1_", which differs from the "10" it is
    // compared with.
    EXPECT_EQ(std::to_string(boosters) + "_", std::string(pack).substr(0, std::to_string(boosters).size() + 1))
        << "a pack holds the boosters its name sells";
  }
}

TEST_F(FestivalDataTest, ATableTheFestivalCannotPayFromIsRefusedSayingWhy) {
  const std::string authored = Packaged("RvfRewardData");
  // The fourth phase's table cut after its first level.
  std::string shortPhase = authored;
  {
    // The last "levelRewards" belongs to the fourth phase. The searches are chained, so one that
    // finds nothing makes the later ones find nothing too, and the single check on phaseEnd covers
    // all three.
    const size_t phase4 = shortPhase.rfind("\"levelRewards\"");
    const size_t secondLevel = shortPhase.find("},\n    {", phase4);
    const size_t phaseEnd = shortPhase.find("\n   ]", secondLevel);
    ASSERT_NE(phaseEnd, std::string::npos);
    // secondLevel is the brace closing the first level. It is kept, and everything from the comma
    // after it up to the line of the closing bracket goes, so the text is still valid JSON and is
    // refused for its count of levels.
    shortPhase.erase(secondLevel + 1, phaseEnd - secondLevel - 1);
  }
  struct Case {
    const char* label;
    std::string text;
    const char* why;
  };
  // Positions in the messages count from one, so "phase 1 level 1 free reward 1" is index 0 in
  // each list. Each edit alters one value and leaves the rest of the table usable.
  const Case cases[] = {
      {"nothing", "", "is missing"},
      {"an error page", "<html>503</html>", "is not a reward table"},
      {"the packaged stub", R"({"dataVersion": "V_1.0", "source": "packaged"})", "holds 0 phases, not 4"},
      {"a phase short", shortPhase, "phase 4 holds 1 levels, not 15"},
      {"a reward of another feature",
       Edited(authored, R"("rewardType": 0, "rewardSource": 0, "value": 100)",
              R"("rewardType": 7, "rewardSource": 0, "value": 100)"),
       "phase 1 level 1 free reward 1 (kind 7, source 0, amount 100)"},
      {"a negative amount",
       Edited(authored, R"("rewardType": 1, "rewardSource": 1, "value": 5)",
              R"("rewardType": 1, "rewardSource": 1, "value": -5)"),
       "phase 1 level 1 pass reward 1"},
      {"an unknown source",
       Edited(authored, R"("rewardType": 1, "rewardSource": 1, "value": 150)",
              R"("rewardType": 1, "rewardSource": 4, "value": 150)"),
       "the golden fridge's reward 1"},
      {"a pack without its product", Edited(authored, R"("skuName": "6_boosters_pack")", R"("skuName": "")"),
       "a booster pack has no product id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Declared anew for each case, so a message left by an earlier one cannot satisfy the search
    // below.
    std::string why;
    EXPECT_FALSE(FestivalRewardData::Read(c.text, why));
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

TEST_F(FestivalDataTest, ALevelFileWithoutTheFifteenLevelsIsRefusedSayingWhy) {
  const std::string authored = Packaged("RVFCityLevelData");
  struct Case {
    const char* label;
    std::string text;
    const char* why;  // nothing: the file reads
  };
  // The edits keep the JSON valid. Renaming Level15 leaves fifteen levels but not the right names,
  // and Level3 set to 0 shows that a key being present is not enough.
  const Case cases[] = {
      {"the authored file", authored, nullptr},
      {"nothing", "", "is missing"},
      {"a list", "[1,2]", "is not a JSON object"},
      {"the last level missing", Edited(authored, "\"Level15\"", "\"Level16\""), "holds no level \"Level15\""},
      {"a level without its object", Edited(authored, "\"Level3\": [", "\"Level3\": 0, \"Old3\": ["),
       "holds no level \"Level3\""},
      {"a level of no time", Edited(authored, "\"TIME\": 75", "\"TIME\": 0"), "gives \"Level1\" no customers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string why;
    // One comparison serves both outcomes: a case with no reason must read, and a case with one
    // must be refused.
    EXPECT_EQ(FestivalLevelFile::Reads(c.text, why), c.why == nullptr) << why;
    if (c.why) {
      EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
  }
}

TEST_F(FestivalDataTest, WhileTheRunsCopyCannotBeUsedTheFestivalIsClosedAndReadsNoReward) {
  const std::string authored = Packaged("RvfRewardData");
  // The device's copy damaged: the run reads it, refuses it and says so.
  Utilities::BasicUtilities::WriteFile("RvfRewardData", authored.substr(0, authored.size() / 2), false);
  // Cleared so that the message looked for below can come only from this Load.
  log().Clear();
  FestivalRewardData::Load();
  ASSERT_TRUE(FestivalRewardData::Fault());
  EXPECT_TRUE(log().Contains("the reward table \"RvfRewardData\" is not a reward table; the festival stays closed"));
  EXPECT_EQ(FestivalDataFault(), FestivalRewardData::Fault());
  // The packaged table is readable at this point, yet no reward comes from it: a damaged copy
  // closes the festival and is not silently replaced.
  EXPECT_EQ(FestivalRewardData::LevelRewards(0, 0), nullptr);
  EXPECT_TRUE(FestivalRewardData::GoldenFridgeRewards().empty());
  EXPECT_EQ(FestivalRewardData::Pack("4_booster_pack"), nullptr);
  for (const SavedKey& key : kFestivalKeyList) EXPECT_FALSE(key.Has()) << key.name << " was written";

  // Without a copy the packaged table is read.
  std::filesystem::remove(Utilities::BasicUtilities::PersistentPath("RvfRewardData"));
  // A second Load in the same run drops the earlier fault, so the festival can open without a
  // restart.
  FestivalRewardData::Load();
  EXPECT_FALSE(FestivalDataFault());
  // Phase 3, level 14 is the last valid pair counted from zero. One step past either end, or a
  // negative phase, answers null.
  ASSERT_NE(FestivalRewardData::LevelRewards(3, 14), nullptr);
  EXPECT_EQ(FestivalRewardData::LevelRewards(4, 0), nullptr) << "no fifth phase";
  EXPECT_EQ(FestivalRewardData::LevelRewards(0, 15), nullptr) << "no sixteenth level";
  EXPECT_EQ(FestivalRewardData::LevelRewards(-1, 0), nullptr);

  // A level file that cannot be used closes it too.
  Utilities::BasicUtilities::WriteFile("RVFCityLevelData", "{}", false);
  // Check answers with the fault, so true means the file cannot be used. It is called again once
  // the file is removed, before the festival is expected to be open.
  EXPECT_TRUE(FestivalLevelFile::Check());
  EXPECT_NE(FestivalDataFault().value_or("").find("the level file holds no level \"Level1\""), std::string::npos);
  std::filesystem::remove(Utilities::BasicUtilities::PersistentPath("RVFCityLevelData"));
  EXPECT_FALSE(FestivalLevelFile::Check());
  EXPECT_FALSE(FestivalDataFault());
}

}  // namespace
}  // namespace events::festival
