#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/weighted/ProbabilitySystem.h"

namespace {

using Vessik::Core::Utilities::Probability::InvalidOperationException;
using Vessik::Core::Utilities::Probability::ProbabilitySystem;
using Vessik::Core::Utilities::Probability::ProbableItem;

// Many seeds, so an order that only some seeds produce still gets checked.
constexpr int kSeeds = 200;

std::vector<std::string> Draw(ProbabilitySystem<std::string>& bag, int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(bag.GetRandomItem()->Item());
  return out;
}

TEST(ProbabilitySystemTest, OneFillHoldsEachItemAsOftenAsItsWeight) {
  for (int seed = 0; seed < kSeeds; ++seed) {
    ProbabilitySystem<std::string> bag(0, engine::RandomGenerator(seed));
    bag.AddItem("A", 3);
    bag.AddItem("B", 1);
    std::map<std::string, int> counts;
    for (const auto& item : Draw(bag, 4)) ++counts[item];
    EXPECT_EQ(counts, (std::map<std::string, int>{{"A", 3}, {"B", 1}})) << seed;
    // The fill is used up; the fifth draw starts a new one.
    EXPECT_TRUE(bag.GetPendingItems().empty());
    bag.GetRandomItem();
    int left = 0;
    for (auto& e : bag.GetPendingItems()) left += e->Probability();
    EXPECT_EQ(left, 3) << seed;
  }
}

TEST(ProbabilitySystemTest, TheLatestDrawsAreLeftOutWhileEnoughEntriesRemain) {
  for (int seed = 0; seed < kSeeds; ++seed) {
    ProbabilitySystem<std::string> pair(1, engine::RandomGenerator(seed));
    pair.AddItem("A", 1);
    pair.AddItem("B", 1);
    auto first = Draw(pair, 2);
    EXPECT_NE(first[0], first[1]) << seed;

    ProbabilitySystem<std::string> three(2, engine::RandomGenerator(seed));
    for (const char* item : {"A", "B", "C"}) three.AddItem(item, 2);
    std::vector<std::string> run;
    for (int i = 0; i < 6; ++i) {
      const size_t entriesBefore = three.GetPendingItems().size();
      run.push_back(three.GetRandomItem()->Item());
      if (entriesBefore < 3) continue;
      if (run.size() >= 2) {
        EXPECT_NE(run.back(), run[run.size() - 2]) << seed;
      }
      if (run.size() >= 3) {
        EXPECT_NE(run.back(), run[run.size() - 3]) << seed;
      }
    }
  }
}

TEST(ProbabilitySystemTest, DrawsBeforeARefillExcludeNothingAfterIt) {
  // With A=1, B=1 and one excluded draw, the first draw of a new fill may
  // repeat the last item of the previous one.
  bool repeated = false;
  for (int seed = 0; seed < kSeeds && !repeated; ++seed) {
    ProbabilitySystem<std::string> bag(1, engine::RandomGenerator(seed));
    bag.AddItem("A", 1);
    bag.AddItem("B", 1);
    auto draws = Draw(bag, 3);
    repeated = draws[2] == draws[1];
  }
  EXPECT_TRUE(repeated);
}

TEST(ProbabilitySystemTest, TheDrawnEntryTellsItsRemainingCount) {
  ProbabilitySystem<int> bag(0, engine::RandomGenerator(1));
  bag.AddItem(7, 2);
  auto drawn = bag.GetRandomItem();
  EXPECT_EQ(drawn->Item(), 7);
  EXPECT_EQ(drawn->Probability(), 1);
}

TEST(ProbabilitySystemTest, WeightsBelowOneAreIgnoredAndAnEmptyBagCannotBeDrawn) {
  ProbabilitySystem<std::string> bag;
  bag.AddItem("A", 0);
  bag.AddItem("B", -2);
  try {
    bag.GetRandomItem();
    FAIL();
  } catch (const InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "No Item with probabilities have been added.");
  }
  EXPECT_TRUE(bag.GetPendingItems().empty());  // the fill is made at the first draw
}

TEST(ProbabilitySystemTest, ExtraCopiesAndOutsideUsesChangeOnlyTheCurrentFill) {
  ProbabilitySystem<std::string> bag(0, engine::RandomGenerator(3));
  bag.AddItem("A", 2);
  bag.AddItem("B", 1);
  bag.GetRandomItem();  // makes the fill
  auto counts = [&] {
    std::map<std::string, int> c;
    for (auto& e : bag.GetPendingItems()) c[e->Item()] += e->Probability();
    return c;
  };
  auto before = counts();
  bag.AddExtraItem("C", 2);  // not in the fill: joins with two copies
  bag.AddExtraItem("A", 1);  // in the fill: one more
  bag.AddExtraItem("D", 0);  // no copies: ignored
  auto after = counts();
  EXPECT_EQ(after["C"], 2);
  EXPECT_EQ(after["A"], before["A"] + 1);
  EXPECT_EQ(after.count("D"), 0u);

  bag.UsesInfo("C");
  bag.UsesInfo("C");
  bag.UsesInfo("Z");  // unknown: no effect
  EXPECT_EQ(counts().count("C"), 0u);

  // The pending copies are copies.
  bag.GetPendingItems()[0]->set_Probability(99);
  EXPECT_NE(counts()[bag.GetPendingItems()[0]->Item()], 99);

  // Draining the fill and drawing again refills from the weights alone.
  while (!bag.GetPendingItems().empty()) bag.GetRandomItem();
  bag.GetRandomItem();
  int total = 0;
  for (auto& [item, n] : counts()) total += n;
  EXPECT_EQ(total, 2);  // 3 copies in a fresh fill, one just drawn
}

TEST(ProbableItemTest, EntriesAreOrderedByTheirItemsOnly) {
  ProbableItem<int> low(1, 50), high(2, 1), same(1, 3);
  EXPECT_EQ(low.CompareTo(&high), -1);
  EXPECT_EQ(high.CompareTo(&low), 1);
  EXPECT_EQ(low.CompareTo(&same), 0);
  EXPECT_EQ(low.CompareTo(nullptr), 1);
  EXPECT_EQ(low.GetHashCode(), same.GetHashCode());
}

}  // namespace
