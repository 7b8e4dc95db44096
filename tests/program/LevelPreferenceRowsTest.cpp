// What each level of the bot's run writes to the preference file when the
// program itself plays it (`tarvello --headless --autoplay 1-5 --street N`):
// every frame's commit, the result screen's saves and the level map's
// preparation of the next level, counted in rows as the store writes them.
// A value the game writes again in every frame although it has not changed,
// or a table saved whole for one changed entry, shows as hundreds of rows.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/Streets.h"
#include "engine/storage/PreferenceWrites.h"
#include "program/Program.h"
#include "program/ThrowawayProfile.h"
#include "state/global/Global.h"

namespace {

constexpr int kLevels = 5;
// The pizza street's first level writes the most: the launch's first keys
// (first launch, session, segment), which are committed while the level
// number already reads 1, and its lesson's twenty steps, each a key of its
// own. Every achievement's progress is one row, and so is each of the friend
// referral's two level counters.
constexpr int kMostRowsPerLevel = 80;

// Rows per key, by the level being played when they were committed
// (Global::levelNumber, which the level map sets before the level's scene
// loads): level n's play, its result and its saves, up to the next level's
// preparation. Rows before the first level are the program's start's.
using RowsPerLevel = std::map<int, std::map<std::string, int>>;

int Total(const std::map<std::string, int>& rows) {
  int n = 0;
  for (const auto& [key, count] : rows) n += count;
  return n;
}

// The keys of a level, the most written first.
std::string Listing(const std::map<std::string, int>& rows) {
  std::multimap<int, std::string, std::greater<>> byCount;
  for (const auto& [key, count] : rows) byCount.emplace(count, key);
  std::ostringstream out;
  for (const auto& [count, key] : byCount) out << key << " x" << count << "\n";
  return out.str();
}

class LevelPreferenceRows : public programtest::ThrowawayProfileTest, public ::testing::WithParamInterface<int> {
 protected:
  LevelPreferenceRows() : ThrowawayProfileTest("levelrows") {}
  void SetUp() override {
    ThrowawayProfileTest::SetUp();
    engine::SetPreferenceCommitObserver([this](const std::vector<std::string>& keys) {
      for (const std::string& key : keys) ++rows_[Global::levelNumber][key];
    });
  }
  void TearDown() override {
    engine::SetPreferenceCommitObserver(nullptr);
    ThrowawayProfileTest::TearDown();
  }
  RowsPerLevel rows_;
};

// A new player's first level writes the most: the launch's first keys, the
// lessons' steps and every lifetime counter's first value (at most 80 rows,
// on the pizza street); levels 2 to 5 write at most 63. Each level's rows are
// recorded as rows_level_<n>.
TEST_P(LevelPreferenceRows, NoLevelOfTheProgramsBotRunWritesMoreRowsThanItsLimit) {
  testing::internal::CaptureStdout();
  const int exit = program::Main(
      {"--headless", "--autoplay", "1-" + std::to_string(kLevels), "--street", std::to_string(GetParam())});
  const std::string printed = testing::internal::GetCapturedStdout();
  ASSERT_EQ(exit, program::kExitOk) << printed;
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const int rows = Total(rows_[level]);
    RecordProperty("rows_level_" + std::to_string(level), rows);
    // The level did save: its stars and coins at the least.
    EXPECT_GT(rows, 0);
    EXPECT_LE(rows, kMostRowsPerLevel) << Listing(rows_[level]);
  }
}

// The pasta street, the pizza street (its art ships with the game too) and
// the popcorn street (its art from its content bundle).
INSTANTIATE_TEST_SUITE_P(Streets, LevelPreferenceRows, ::testing::Values(0, 1, 19),
                         [](const ::testing::TestParamInfo<int>& street) {
                           return std::string(autoplay::FindStreet(street.param)->name);
                         });

}  // namespace
