// The rewards left to collect when a merge event ends: consumables of one
// kind merged into a line, stickers a line each, every reward marked and
// saved before it is paid, and nothing paid twice (a second look, a restart
// from the saved text).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Rewards.h"
#include "events/merge/board/PendingRewards.h"
#include "events/merge/board/PortLinks.h"

namespace Corvane::Modules::MergeEvent {
namespace {

using Progression::Modals::MergeEventProgression;
using Progression::Modals::RewardStatus;

// Builds a consumable milestone with just the fields that the grants use. The type picks what is
// paid and the count how much of it.
MilestoneReward Milestone(int id, int type, int counts, int tokens) {
  MilestoneReward m;
  m.id = id;
  m.type = type;
  m.counts = counts;
  m.tokenRequired = tokens;
  m.category = RewardCategory::Consumables;
  return m;
}

// Sets up an ended event with 40 tokens: milestones 1 to 4 (10 to 30 tokens) and both stickers
// wait to be collected, while milestone 5 needs 500 and stays locked. The two callbacks write to
// one log, so the order of saving and paying can be checked.
class PendingRewardsTest : public ::testing::Test {
 protected:
  PendingRewardsTest() {
    event_.id = 7;
    event_.rewards.milestones = {Milestone(1, 0, 100, 10), Milestone(2, 0, 200, 20), Milestone(3, 1, 5, 25),
                                 Milestone(4, 0, 50, 30), Milestone(5, 0, 999, 500)};
    SpecialReward sticker;
    sticker.id = 11;
    sticker.tokenRequired = 15;
    event_.rewards.special = {sticker};
    // The list holds a copy of the first sticker, so the same object can be given a new id and
    // pushed again.
    sticker.id = 12;
    event_.rewards.special.push_back(sticker);
    auto& running = progression_.AddNewEvent(7, {1, 2, 3, 4, 5}, {11, 12});
    running.token = 40;
    for (int id : {1, 2, 3, 4}) running.UnlockMilestone(id);
    for (int id : {11, 12}) running.CollectSpecialReward(id, RewardStatus::Unclaimed);
    grant_.give = [this](const MilestoneReward& m) {
      log_.push_back("give " + std::to_string(m.id));
      // What was saved before this payment already says it is claimed.
      auto saved = MergeEventProgression::FromJson(saved_);
      ASSERT_TRUE(saved.has_value());
      EXPECT_EQ(saved->GetCurrentEventProgression()->GetMilestoneStatus(m.id), RewardStatus::Claimed);
    };
    grant_.save = [this](bool cloud) {
      log_.push_back(cloud ? "save cloud" : "save");
      // Keeps the whole progression as text, as it stands at this call, so later changes don't
      // show in it.
      saved_ = progression_.ToString();
    };
  }

  EventMeta event_;
  MergeEventProgression progression_;
  PendingRewardGrant grant_;
  std::vector<std::string> log_;
  std::string saved_;
};

// Milestones 1, 2 and 4 share type 0 and become one line, though 3 of another type lies between
// them. Lines keep the order in which their kind first appears, with the stickers last and never
// merged.
TEST_F(PendingRewardsTest, LinesMergeByKindAndEveryRewardIsSavedClaimedBeforeItIsPaid) {
  const auto lines = CollectPendingRewards(progression_, event_, grant_);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_FALSE(lines[0].sticker);
  EXPECT_EQ(lines[0].type, 0);
  EXPECT_EQ(lines[0].count, 350) << "100 + 200 + 50 coins";
  EXPECT_EQ(lines[1].type, 1);
  EXPECT_EQ(lines[1].count, 5);
  EXPECT_TRUE(lines[2].sticker);
  EXPECT_EQ(lines[2].rewardId, 11);
  EXPECT_EQ(lines[3].rewardId, 12);
  // A single save covers all claims and comes before the first payment. Each milestone is still
  // paid singly, even where the lines shown are merged.
  EXPECT_EQ(log_, (std::vector<std::string>{"save", "give 1", "give 2", "give 3", "give 4"}))
      << "the locked milestone waits; stickers pay nothing through the reward model";
  const auto* running = progression_.GetCurrentEventProgression();
  EXPECT_EQ(running->GetMilestoneStatus(5), RewardStatus::Locked);
  EXPECT_EQ(running->GetStickerStatus(11), RewardStatus::Claimed);
}

// The protection is the claimed status itself. It must hold in the live progression and in the
// text written by the first collection, and a call with nothing to collect must not even save.
TEST_F(PendingRewardsTest, NothingIsPaidTwice) {
  CollectPendingRewards(progression_, event_, grant_);
  log_.clear();
  EXPECT_TRUE(CollectPendingRewards(progression_, event_, grant_).empty()) << "the screen opened again";
  auto restarted = MergeEventProgression::FromJson(saved_);
  ASSERT_TRUE(restarted.has_value());
  EXPECT_TRUE(CollectPendingRewards(*restarted, event_, grant_).empty()) << "a restart from the saved text";
  EXPECT_TRUE(log_.empty());
}

TEST_F(PendingRewardsTest, AnotherEventsDataGrantsNothing) {
  // The progression runs event 7. With data of event 8 the milestone ids would still match, so the
  // event's id has to be compared before anything is granted.
  event_.id = 8;
  EXPECT_TRUE(CollectPendingRewards(progression_, event_, grant_).empty());
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent

namespace Corvane::Modules::MergeEvent {
namespace {

// The game's reward model, recording what it is asked to pay.
struct RecordedRewards : contracts::Rewards {
  // Kind and amount of each payment in the order they were made.
  std::vector<std::pair<contracts::RewardDataType, int>> paid;
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    // Only one group is known; any other id gives an empty list, which the last case relies on.
    if (id != "MergeBox") return {};
    contracts::RewardsData coins, gems;
    coins.rewardValue = 40;
    gems.rewardType = contracts::RewardDataType::Gems;
    gems.rewardValue = 3;
    return {coins, gems};
  }
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int) override {
    for (const auto& r : rewards) paid.emplace_back(r.rewardType, r.rewardValue);
    return {};
  }
};

// Checks the translation from the module's type numbers to the game's reward kinds. An unknown
// number or group must pay nothing and must not fall back to coins.
TEST(MergeRewardGrantTest, TheModulesRewardKindsPayThroughTheGamesRewardModel) {
  using Kind = contracts::RewardDataType;
  struct Case {
    const char* what;
    int type;
    std::string group;
    std::vector<std::pair<Kind, int>> paid;
  };
  const Case cases[] = {
      {"coins", 0, "", {{Kind::Coins, 7}}},
      {"gems", 1, "", {{Kind::Gems, 7}}},
      {"the No-Burn booster", 4, "", {{Kind::NoBurn, 7}}},
      {"the Jukebox booster", 5, "", {{Kind::JukeBox, 7}}},
      {"a reward group in place of the kind", 0, "MergeBox", {{Kind::Coins, 40}, {Kind::Gems, 3}}},
      {"a kind the game does not know", 9, "", {}},
      {"a group the game does not know", 0, "Nothing", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordedRewards rewards;
    // The amount of 7 differs from both amounts in the group, so the group case shows that the
    // milestone's own kind and count are dropped: 40 coins and 3 gems, no 7.
    MilestoneReward milestone = Milestone(1, c.type, 7, 0);
    milestone.rewardGroupId = c.group;
    GameRewardGrant(rewards, {}).give(milestone);
    EXPECT_EQ(rewards.paid, c.paid);
  }
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent
