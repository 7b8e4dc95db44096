// The dust bin's charge: the deduction label and its animation, the pending
// deduction that every throw adds to, the discard counters with the
// zero-earning flag, the super-chef like, the bin's sound and the closing
// achievement checks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/TutorialSteps.h"
#include "contracts/events/SuperChef.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "state/global/Global.h"

namespace sharedtest {
namespace {

// Checks the bin's functions by what they leave behind: the label's text, an animator trigger, the
// pending deduction, the global discard counters and a log of service calls. The recording
// super-chef answers with a mode chosen by the test and writes each like it is asked to take into
// that log, next to the entries of the other recorders the fixture installs. Totals run on through
// a test, so the expected numbers depend on the order of the throws.
class RecordingSuperChef : public contracts::SuperChef {
 public:
  explicit RecordingSuperChef(kitchenkit::CallLog* log) : log_(log) {}
  int mode = 0;
  int modeType() override { return mode; }
  void DecreaseLikeForFoodItemsThrown(int count) override {
    // The count goes into the entry, so a call that takes 0 likes can be told from one that takes
    // 1.
    log_->Add("SuperChef.DecreaseLikeForFoodItemsThrown:" + std::to_string(count));
  }
  void EnableMinusLikesAnim() override { log_->Add("SuperChef.EnableMinusLikesAnim"); }

 private:
  // Borrowed, not owned: the log has to outlive this recorder.
  kitchenkit::CallLog* log_;
};

class DustBinChargeTest : public SharedKitchenTest {
 protected:
  void SetUp() override {
    SharedKitchenTest::SetUp();
    engine::GameObject* label = scene.Object("ScoreDeduction");
    text = label->AddComponent<engine::ui::Text>();
    animator = label->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    // Triggered asks for this parameter by name, so the two strings must stay the same.
    controller->parameters.push_back({"DeductTrigger", engine::AnimatorControllerParameterType::Trigger});
    animator->set_runtimeAnimatorController(controller);
    sinks = kitchenkit::RecordingSinks::InstallAll(engine(), calls);
  }
  // A raised trigger reads as true until it is reset, so a test must reset it before it can see
  // the next throw raise it again.
  bool Triggered() const { return animator->GetBool("DeductTrigger"); }

  engine::ui::Text* text = nullptr;
  engine::Animator* animator = nullptr;
  kitchenkit::RecordingSinks sinks;
};

// Must match the recorder's entry letter for letter. It is expected exactly when the zero-earning
// flag is set.
const std::string kZeroEarning = "Achievements.CheckGPAchievement:7";

TEST_F(DustBinChargeTest, EveryChargeShowsItsValueAndAddsItToThePendingDeduction) {
  LevelEarnings::OfThisRun().SetOutright(30);
  streetkitchen::ChargeDiscard(text, animator, 12);
  EXPECT_EQ(text->text(), "-12");
  EXPECT_TRUE(Triggered());
  // Lowered by hand, so that the next check proves the second throw raised it again.
  animator->ResetTrigger("DeductTrigger");

  // Regression: a second throw before GameManager's next frame used to replace the first one's deduction.
  streetkitchen::ChargeDiscard(text, animator, 9);
  EXPECT_EQ(text->text(), "-9") << "the label shows the last throw";
  EXPECT_TRUE(Triggered());
  EXPECT_EQ(GameManager::coinsLost, 21) << "both throws are paid";
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 2);
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 30) << "GameManager takes it off at its next frame, not the bin";

  streetkitchen::ChargeDiscard(text, animator, -5);  // a bad price record
  // A negative price is charged as 0, and the label still puts its minus sign in front. The
  // pending deduction stays at 12 + 9 = 21.
  EXPECT_EQ(text->text(), "-0");
  EXPECT_EQ(GameManager::coinsLost, 21);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 3) << "still a discard";

  streetkitchen::ChargeDiscard(nullptr, nullptr, 4);  // a street without the label
  // Without a label or animator the price is still owed: 21 + 4 = 25.
  EXPECT_EQ(GameManager::coinsLost, 25);
}

TEST_F(DustBinChargeTest, ADiscardBeforeTheFirstCoinSetsTheZeroEarningFlag) {
  struct Case {
    int coinsCollected;
    bool zeroEarning;
  };
  // Earnings below zero count as nothing earned, so -3 sets the flag just as 0 does, and 1 does
  // not.
  for (const Case c : {Case{0, true}, Case{1, false}, Case{-3, true}}) {
    SCOPED_TRACE(c.coinsCollected);
    // Cleared for each case, since the flag left by the first would hide that the second does not
    // set it.
    Global::isDishDumpInDustbinWhileEarningZero = false;
    calls.Clear();
    LevelEarnings::OfThisRun().SetOutright(c.coinsCollected);
    streetkitchen::CountDiscard();
    EXPECT_EQ(Global::isDishDumpInDustbinWhileEarningZero, c.zeroEarning);
    EXPECT_EQ(calls.Has(kZeroEarning), c.zeroEarning);
  }
  // One discard per case, counted whether or not the flag was set.
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 3);
}

TEST_F(DustBinChargeTest, AThrowCostsALikeOnlyInTheKnownSuperChefModesAndAlwaysSoundsTheBin) {
  UseSound();
  auto chef = kitchenkit::Install<contracts::SuperChef>(engine(), std::make_shared<RecordingSuperChef>(&calls));
  struct Case {
    int mode;
    int likes;
  };
  Global::isSuperChefGameMode = true;
  // Modes 0 to 2 cost one like. Modes 3 and -1 still make the call, with 0 likes, and still play
  // the animation.
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.mode);
    calls.Clear();
    chef->mode = c.mode;
    streetkitchen::BeginThrow();
    // The whole log is compared, so the order counts too: the likes are taken before the animation
    // starts.
    EXPECT_EQ(calls.entries(),
              (std::vector<std::string>{"SuperChef.DecreaseLikeForFoodItemsThrown:" + std::to_string(c.likes),
                                        "SuperChef.EnableMinusLikesAnim"}));
  }
  EXPECT_EQ(sound.Count(SoundState::SFX_DUST_BIN_DUMP), 5);

  // The super-chef service stays installed, and even its last mode, -1, would log calls. An empty
  // log therefore shows that this flag alone keeps it out.
  Global::isSuperChefGameMode = false;
  calls.Clear();
  // The five throws above have already played the default sound, which would spoil the last check.
  sound.Clear();
  streetkitchen::BeginThrow(SoundState::SFX_COIN_PICK);  // a street with a bin of its own sound
  EXPECT_TRUE(calls.WithPrefix("SuperChef.").empty());
  EXPECT_TRUE(sound.Heard(SoundState::SFX_COIN_PICK));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
}

TEST_F(DustBinChargeTest, EveryBinCallEndsWithBothDiscardAchievementChecks) {
  streetkitchen::CheckDiscardAchievements();
  // Both checks carry the same number and run in this order.
  EXPECT_EQ(calls.entries(),
            (std::vector<std::string>{"Achievements.CheckAchievements:29", "Achievements.CheckGPAchievement:29"}));
}

}  // namespace
}  // namespace sharedtest
