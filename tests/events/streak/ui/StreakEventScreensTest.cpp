// The streak's main screen and what opens from it: the ladder replaying a
// win, a loss and the standing streak (with the back key blocked only while
// it replays), the reward tiles, the milestone and event-complete claims
// through the one claim path (paid once, a kill in between included, the
// partner's answers), the claim effect, the Play button's reasons, the info
// page and the win trail to the HUD icon.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Partners.h"
#include "contracts/Rewards.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "engine/ui/RectTransform.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"
#include "events/streak/ui/ShippedStreakBundle.h"
#include "events/streak/ui/StreakEventClaimPopups.h"
#include "events/streak/ui/StreakEventIcon.h"
#include "events/streak/ui/StreakEventLadder.h"
#include "events/streak/ui/StreakEventMainScreen.h"
#include "events/streak/ui/StreakEventUiManager.h"
#include "events/streak/ui/StreakEventWinTrail.h"
#if defined(TARVELLO_DEV_TOOLS)
#include "events/streak/devtools/StreakLadderDevHooks.h"
#endif
#include "scenes/streakviews/StreakViewTemplates.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace events::streak::ui {
namespace {

using K = contracts::StreakEventPopup;
using contracts::RewardDataType;
using contracts::StreakStatus;
using Outcome = contracts::PartnerRewardAnswer::Outcome;

// Drops each save request, so a test can change progress as often as it likes without anything
// being sent.
struct UnsentCloud : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

// Serves rewards from a table the tests can edit and records what is paid. The fixture keeps a
// pointer to the same object that is registered as the service, so a change to the table is seen
// by popups opened later.
struct Rewards : contracts::Rewards {
  std::map<std::string, std::vector<contracts::RewardsData>> table;
  std::vector<std::vector<contracts::RewardsData>> granted;
  // An id that is not in the table gives an empty list and not an error; the reward row test
  // relies on this for "no-such-reward".
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    auto it = table.find(id);
    return it == table.end() ? std::vector<contracts::RewardsData>{} : it->second;
  }
  // A whole batch is stored as one entry, so the length of granted counts payments and not
  // rewards: claiming "coins3" adds one entry that holds three rewards.
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int) override {
    granted.push_back(rewards);
    return {};
  }
};

// The partner's back end: each claim waits for the test to answer it.
struct Partners : contracts::Partners {
  // The partner side is on unless a test switches it off.
  bool killSwitch = false;
  bool IsKillSwitchEnabled() override { return killSwitch; }
  // Kept in call order and never erased, so a number stays valid after later calls. The kill test
  // answers call 1 first and call 0 afterwards.
  std::vector<std::function<void(contracts::PartnerRewardAnswer)>> calls;
  // Only stores the callback. Code that claims a partner reward stays in its waiting state until
  // the test calls Answer, which lets a test look at, or break off, the time in between.
  void ClaimRewardEvent(const std::string&, std::function<void(contracts::PartnerRewardAnswer)> a) override {
    calls.push_back(std::move(a));
  }
  // Runs the stored callback inside this call, so the effects can be checked on the next line. An
  // index for a claim that was never made throws from at().
  void Answer(size_t call, Outcome outcome) {
    contracts::PartnerRewardAnswer answer;
    answer.outcome = outcome;
    calls.at(call)(answer);
  }
};

contracts::RewardsData Reward(RewardDataType type, int value) {
  contracts::RewardsData r;
  r.rewardType = type;
  r.rewardValue = value;
  return r;
}

class StreakEventScreensTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::CloudSave>(std::make_shared<UnsentCloud>());
    engine().SetService<contracts::Rewards>(rewards_);
    engine().SetService<contracts::Partners>(partners_);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The ids must match the milestone table in MakeTheService. The three entries cover different
    // claims: "coins3" has several rewards and no partner part, "gems5" has a single one, and
    // "final" mixes coins with KCash, which the partner credits.
    rewards_->table["coins3"] = {Reward(RewardDataType::Coins, 300), Reward(RewardDataType::Gems, 5),
                                 Reward(RewardDataType::NoBurn, 1)};
    rewards_->table["gems5"] = {Reward(RewardDataType::Gems, 20)};
    rewards_->table["final"] = {Reward(RewardDataType::Coins, 2000), Reward(RewardDataType::KCash, 1)};
    MakeTheService();
    Global::totalCitiesImplemented = 2;
    // The star list is flat, so its size has to agree with this table: 24 cities of 40 levels make
    // 960 entries. Only city 0 starts unlocked, and no level has a star.
    Global::totalLevelsPerCity = std::vector<int>(24, 40);
    Global::starsAchievedPerLevel = std::vector<int>(960, 0);
    Global::citiesUnlocked = std::vector<bool>(24, false);
    Global::citiesUnlocked[0] = true;
    streakviews::RegisterStreakViewTemplates();
    StreakEventUiManager::InstallForRun();
    MenuSystem::isBackDisabled = false;
  }
  // The back key flag, the time scale and the Global tables are static and would leak into the
  // next test. The win trail test, for one, leaves the time scale at 0.
  void TearDown() override {
    StreakViewsPort::Install(nullptr);
    MenuSystem::isBackDisabled = false;
    engine::Time::set_timeScale(1.0f);
    streak_.reset();
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  // The run's serving object, made again as a restarted game makes it.
  void MakeTheService() {
    StreakWorld w;
    // Fixed, so no test depends on the real clock. It lies 3,200 after the start time that
    // SaveStreak writes, which puts every saved streak early in a running event.
    w.now = [] { return int64_t{1'704'103'200}; };
    w.online = [] { return true; };
    w.menuReady = [] { return true; };
    w.bundleLoaded = [] { return true; };
    w.playerLevel = [] { return 10; };
    w.config = [] {
      StreakEventFirebaseData config;
      config.enableFeature = true;
      config.eventEarlyUnlocked.eventActiveDay = 2;
      config.eventEarlyUnlocked.eventDuration = 3 * 24 * 60;
      // The last milestone sets the length of the ladder: a final entry at 10 gives the ten steps
      // the tests expect.
      config.eventEarlyUnlocked.streakEventMilestone = {{3, "coins3"}, {5, "gems5"}, {10, "final"}};
      return config;
    };
    // The level being played is the one whose stars sit at index 0 of the star list, so a test
    // marks it as already finished by writing starsAchievedPerLevel[0].
    w.level = [] { return std::pair<int, int>(0, 1); };
    w.levelSlot = [] { return 0; };
    w.chefMode = [] { return false; };
    w.setAutoPopup = [](bool) {};
    streak_.reset();
    streak_ = std::make_shared<StreakService>(std::move(w));
    // ShippedStreakBundle returns null when TARVELLO_ASSETS is not set. The assertion below then
    // ends this function before the service is registered.
    streak_->bundle().bundleData = ShippedStreakBundle();
    ASSERT_NE(streak_->bundle().bundleData, nullptr) << "the shipped streak bundle";
    engine().SetService<contracts::StreakEvent>(streak_);
  }

  static StreakEventUiManager& Ui() { return StreakEventUiManager::Instance(); }

  // The two counts and the status together choose what the ladder does on opening. (3, 2, Won)
  // replays the step from two wins to three, (0, 4, Lost) empties four steps, and equal counts
  // with None stand still. It edits the stored record, so fields not named here keep their values.
  static void SaveStreak(int wins, int prev, StreakStatus status) {
    StreakEventProgressData progress = StreakProgress::Progress();
    progress.eventId = 1;
    progress.eventStartTime = 1'704'100'000;
    progress.milestoneNum = wins;
    progress.prevMilestoneNum = prev;
    progress.streakStatus = status;
    progress.isStreakEventInfoShown = true;
    StreakProgress::SetProgress(progress);
  }

  // Tests the condition before each frame and once more after the last, so a condition that
  // already holds costs no frame. Running out of frames returns false and does not fail by itself;
  // the caller has to assert on the result.
  bool StepUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  // Returns what the manager holds after the request, which can be null when the screen could not
  // be made.
  StreakEventMainScreen* OpenTheMainScreen() {
    Ui().ShowPopup(K::mainScreen, nullptr);
    return Ui().GetPopUpAs<StreakEventMainScreen>(K::mainScreen);
  }

  // The milestone popup at `wins` wins, as the ladder opens it.
  StreakEventMilestoneComplete* OpenTheMilestone(int wins) {
    // Equal counts and no status mean there is no replay pending; the popup is opened directly,
    // without the main screen.
    SaveStreak(wins, wins, StreakStatus::None);
    Ui().ShowPopup(K::rewardedMilestoneReached, nullptr);
    return Ui().GetPopUpAs<StreakEventMilestoneComplete>(K::rewardedMilestoneReached);
  }

  // Counts payments, not single rewards, so 1 after a claim means it was paid exactly once.
  int Grants() const { return static_cast<int>(rewards_->granted.size()); }

  std::shared_ptr<Rewards> rewards_ = std::make_shared<Rewards>();
  std::shared_ptr<Partners> partners_ = std::make_shared<Partners>();
  std::shared_ptr<StreakService> streak_;
};

// Follows a replay from its start to its hand-over: the ladder locks itself and the back key,
// fills the won step, then opens the milestone popup and unlocks. The drawn state is checked only
// after the popup is open, since that marks the end of the replay.
TEST_F(StreakEventScreensTest, AWinToARewardedStepFillsItWithTheBackKeyBlockedThenOffersTheMilestone) {
  SaveStreak(3, 2, StreakStatus::Won);
  StreakEventMainScreen* screen = OpenTheMainScreen();
  ASSERT_NE(screen, nullptr);
  StreakEventSlider* ladder = screen->streakEventSlider.get();
  ASSERT_NE(ladder, nullptr);
  Step(3);
  EXPECT_EQ(ladder->StepCount(), 10);
  EXPECT_TRUE(ladder->locked());
  EXPECT_FALSE(Ui().OnBack()) << "the back key waits for the replay";
  ASSERT_TRUE(StepUntil([] { return Ui().IsOpen(K::rewardedMilestoneReached); }));
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_TRUE(ladder->Step(2)->drawn().tick) << "the step before is passed";
  EXPECT_TRUE(ladder->Step(3)->drawn().yellowCircle) << "the rewarded step is the current one";
  EXPECT_FALSE(ladder->Step(4)->drawn().greenCircle);
  // Tests the reference before asking for the state, so an animator missing from the template
  // fails the expectation and does not crash the test.
  auto playing = [](const engine::Ref<engine::Animator>& a, const char* state) {
    return a && a->GetCurrentAnimatorStateInfo(0).IsName(state);
  };
  EXPECT_TRUE(playing(ladder->Step(3)->buttonAnimator, "CircleCurrentMilestone")) << "its ring pulses";
  EXPECT_TRUE(playing(ladder->zuzeAnimHandler->zuzeAnimator, "Idle_Plate4")) << "the character holds four plates";
  // The replay is used up in the save: the previous count has caught up from 2 to 3 and the status
  // is cleared, so opening the screen again finds nothing to play.
  const StreakEventProgressData progress = StreakProgress::Progress();
  EXPECT_EQ(progress.prevMilestoneNum, 3);
  EXPECT_EQ(progress.streakStatus, StreakStatus::None) << "reopened, the ladder stands still";
}

TEST_F(StreakEventScreensTest, TheCharactersSparklesShowAsItsStackGrowsAndGoSoonAfter) {
  SaveStreak(3, 2, StreakStatus::Won);
  StreakEventMainScreen* screen = OpenTheMainScreen();
  ASSERT_NE(screen, nullptr);
  StreakEventZuzeAnimationHandler* zuze = screen->streakEventSlider->zuzeAnimHandler.get();
  ASSERT_NE(zuze, nullptr);
  // Waits for the trigger itself and looks in that same frame, because the sparkles are on for a
  // short while only.
  ASSERT_TRUE(StepUntil([&] { return zuze->lastTrigger() == "Idle_Plate4"; }));
  ASSERT_TRUE(zuze->particleLeftPlatesAdding && zuze->particleRightPlatesAdding);
  EXPECT_TRUE(zuze->particleLeftPlatesAdding->activeSelf() && zuze->particleRightPlatesAdding->activeSelf())
      << "four plates came without their sparkles";
  // Once the replay has handed over, they go within a moment.
  ASSERT_TRUE(StepUntil([] { return Ui().IsOpen(K::rewardedMilestoneReached); }));
  // The limit of 45 frames is the point of this check. With the default of 600, sparkles that
  // lingered far too long would still pass.
  EXPECT_TRUE(StepUntil(
      [&] { return !zuze->particleLeftPlatesAdding->activeSelf() && !zuze->particleRightPlatesAdding->activeSelf(); },
      45))
      << "the sparkles stayed on";
  // A stack of two is the start: no sparkles.
  zuze->prevPlatesCount = PlatesCount::None;
  // With the remembered count set back to none, two plates count as a rise, and even so they must
  // bring no sparkles.
  zuze->PlayIdleAnimationWithPlates(PlatesCount::Two);
  EXPECT_FALSE(zuze->particleLeftPlatesAdding->activeSelf());
}

#if defined(TARVELLO_DEV_TOOLS)
// The developer panel's replays act only on the open ladder; a replayed win
// gives the back key back and leaves the saved streak as it was.
TEST_F(StreakEventScreensTest, TheDevelopersReplaysActOnTheOpenLadderAndAReplayedWinLeavesNoLock) {
  EXPECT_FALSE(StreakLadderDevHooks::btnTriggerWinAnimation(3)) << "a replay without the main screen";
  SaveStreak(5, 5, StreakStatus::None);
  StreakEventMainScreen* screen = OpenTheMainScreen();
  ASSERT_NE(screen, nullptr);
  StreakEventSlider* ladder = screen->streakEventSlider.get();
  // The steps have to be built and the ladder unlocked first, because a replay is refused while
  // another holds the lock.
  ASSERT_TRUE(StepUntil([&] { return ladder->StepCount() == 10 && !ladder->locked(); }));
  EXPECT_FALSE(StreakLadderDevHooks::btnTriggerWinAnimation(0)) << "step 0 names no step";

  ASSERT_TRUE(StreakLadderDevHooks::btnTriggerWinAnimation(3));
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(StreakLadderDevHooks::btnTriggerLostAnimation(3)) << "a second replay over the first";
  ASSERT_TRUE(StepUntil([&] { return !ladder->locked(); })) << "the replayed win kept the ladder locked";
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(Ui().IsOpen(K::rewardedMilestoneReached));
  // The replay was for step 3 while the save says 5, so an unchanged 5 in both counts shows that
  // the win was only drawn.
  EXPECT_EQ(StreakProgress::Progress().milestoneNum, 5);
  EXPECT_EQ(StreakProgress::Progress().prevMilestoneNum, 5);
  EXPECT_TRUE(StreakLadderDevHooks::btnGoToMilestone(10));

  // A replayed loss is the real one: it ends on the lost popup.
  ASSERT_TRUE(StreakLadderDevHooks::btnTriggerLostAnimation(5));
  ASSERT_TRUE(StepUntil([] { return Ui().IsOpen(K::LostStreakEvent); }));
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}
#endif

// The saved record already holds zero wins and the four lost ones as the previous count. The
// replay therefore reddens indexes 0 to 3, drops the plates, and opens the lost popup last.
TEST_F(StreakEventScreensTest, ALossEmptiesTheStepsInRedAndTheLostPopupWaitsForTheDroppedPlates) {
  SaveStreak(0, 4, StreakStatus::Lost);
  StreakEventMainScreen* screen = OpenTheMainScreen();
  ASSERT_NE(screen, nullptr);
  StreakEventSlider* ladder = screen->streakEventSlider.get();
  Step(3);
  for (int i = 0; i <= 3; ++i) EXPECT_TRUE(ladder->Step(i)->drawn().redCircle) << i;
  EXPECT_TRUE(ladder->Step(5)->drawn().lostColour);
  EXPECT_FALSE(ladder->Step(5)->drawn().redCircle) << "only the lost wins' steps were red";
  EXPECT_EQ(StreakProgress::LevelStartCopy().prevMilestoneNum, 4) << "kept aside for the restore's ad";
  // The status is cleared while the replay is still running, well before the popup. The lost count
  // survives only in the level start copy checked above.
  EXPECT_EQ(StreakProgress::Progress().streakStatus, StreakStatus::None);
  StreakEventZuzeAnimationHandler* zuze = ladder->zuzeAnimHandler.get();
  ASSERT_NE(zuze, nullptr);
  ASSERT_TRUE(StepUntil([&] { return zuze->lastTrigger() == "Drop_Plate6"; }));
  // The trigger has been set, but the animator needs a frame to enter the state it asks for.
  Step(1);
  EXPECT_TRUE(zuze->zuzeAnimator->GetCurrentAnimatorStateInfo(0).IsName("Drop_Plate6")) << "the plates fall";
  EXPECT_FALSE(Ui().IsOpen(K::LostStreakEvent)) << "not before the plates are down";
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  ASSERT_TRUE(StepUntil([] { return Ui().IsOpen(K::LostStreakEvent); }));
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  for (int i = 0; i <= 4; ++i) EXPECT_FLOAT_EQ(ladder->Step(i)->fill(), 0.0f) << i;
}

// A scene change mid-replay used to be able to leave every screen without a
// back key: the replay's block is lifted when its screen goes.
TEST_F(StreakEventScreensTest, AMainScreenGoneMidReplayLeavesTheBackKeyWorking) {
  SaveStreak(3, 2, StreakStatus::Won);
  StreakEventMainScreen* screen = OpenTheMainScreen();
  Step(3);
  ASSERT_TRUE(MenuSystem::isBackDisabled);
  // Hiding the object stands in for the scene change: the replay gets no chance to finish, so the
  // lock has to be released by the screen going away.
  screen->gameObject()->SetActive(false);
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}

TEST_F(StreakEventScreensTest, TheStandingLadderTicksTheWinsRingsTheNextStepAndShowsTheRewardsAhead) {
  SaveStreak(4, 4, StreakStatus::None);
  StreakEventMainScreen* screen = OpenTheMainScreen();
  StreakEventSlider* ladder = screen->streakEventSlider.get();
  Step(3);
  EXPECT_FALSE(ladder->locked()) << "nothing to replay blocks nothing";
  // Step() counts from zero. Four wins tick indexes 0 to 3, and index 4, the fifth step, is ringed
  // as the next to win. In the same way the reward for ten wins sits at index 9.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(ladder->Step(i)->drawn().tick) << i;
  EXPECT_TRUE(ladder->Step(4)->drawn().yellowCircle);
  EXPECT_TRUE(ladder->Step(5)->drawn().number && !ladder->Step(5)->drawn().greenCircle);
  auto bubble = [&](int i) { return ladder->Step(i)->milestoneReward->gameObject()->activeSelf(); };
  EXPECT_FALSE(bubble(2)) << "step 3's reward is behind";
  EXPECT_TRUE(bubble(4)) << "step 5's reward is next";
  EXPECT_TRUE(bubble(9));
  EXPECT_FALSE(bubble(6)) << "no reward, no bubble";
  EXPECT_EQ(ladder->Step(9)->milestoneReward->rewards->ShownTiles(), 2) << "the partner's part shows too";
  // With the partner side switched off its currency has no tile; the step stays rewarded.
  partners_->killSwitch = true;
  // The screen is closed and opened again so that its tiles are made anew under the changed
  // switch. The ladder pointer taken earlier is still used afterwards, so this relies on the
  // manager showing the same screen object again.
  screen->gameObject()->SetActive(false);
  OpenTheMainScreen();
  Step(3);
  EXPECT_EQ(ladder->Step(9)->milestoneReward->rewards->ShownTiles(), 1) << "only the coins";
  EXPECT_TRUE(bubble(9));
  partners_->killSwitch = false;
  // The view is centred on the current step, within the ladder's ends.
  EXPECT_LE(ladder->offset(), 0.0f);
  // Tapped (the held-arrow scroll off), the arrows move one step and stop at the ends.
  ladder->useAutoScroll = false;
  // Twelve taps are more than the ten steps, so the end is reached from wherever the view started.
  // The 30 frames let each move finish before the next tap.
  for (int i = 0; i < 12; ++i) {
    ladder->OnProgressRightArrowButtonTap();
    Step(30);
  }
  const float atTheEnd = ladder->offset();
  ladder->OnProgressRightArrowButtonTap();
  Step(30);
  // Offsets run from 0 at the first step to negative values further right, so a tap past the end
  // would show up as a smaller number.
  EXPECT_FLOAT_EQ(ladder->offset(), atTheEnd) << "the last step in view: the right arrow does nothing";
  for (int i = 0; i < 12; ++i) {
    ladder->OnProgressLeftArrowButtonTap();
    Step(30);
  }
  EXPECT_FLOAT_EQ(ladder->offset(), 0.0f);
}

// With useAutoScroll on, movement comes from pointer down and up on the arrow and not from the tap
// handler. The scroll ends in two ways, by release or by reaching the end, and both are tried.
TEST_F(StreakEventScreensTest, AHeldArrowRunsAlongTheLadderUntilLetGoOrAtItsEnd) {
  SaveStreak(0, 0, StreakStatus::None);
  StreakEventMainScreen* screen = OpenTheMainScreen();
  StreakEventSlider* ladder = screen->streakEventSlider.get();
  Step(3);
  ASSERT_TRUE(ladder->useAutoScroll) << "the main screen's arrows run while held";
  auto arrow = [&](engine::ui::Button* button) { return button->GetComponent<StreakEventLadderArrow>(); };
  StreakEventLadderArrow* right = arrow(ladder->btnProgressRight.get());
  StreakEventLadderArrow* left = arrow(ladder->btnProgressLeft.get());
  ASSERT_TRUE(right && left);
  engine::ui::PointerEventData press;
  ASSERT_FLOAT_EQ(ladder->offset(), 0.0f);

  ladder->OnProgressRightArrowButtonTap();
  Step(5);
  EXPECT_FLOAT_EQ(ladder->offset(), 0.0f) << "a tap alone does not scroll a held-arrow ladder";

  right->OnPointerDown(press);
  Step(5);
  // Taken before the release, so the comparison after five more frames would catch any glide once
  // the finger is up.
  const float letGo = ladder->offset();
  EXPECT_LT(letGo, 0.0f);
  right->OnPointerUp(press);
  Step(5);
  EXPECT_FLOAT_EQ(ladder->offset(), letGo) << "letting go stops the scroll where it is";
  EXPECT_FALSE(ladder->autoScrolling());

  right->OnPointerDown(press);
  // The pointer is still down here, so only reaching the end can stop the scroll.
  ASSERT_TRUE(StepUntil([&] { return !ladder->autoScrolling(); }));
  const float atTheEnd = ladder->offset();
  EXPECT_LT(atTheEnd, letGo);
  Step(10);
  EXPECT_FLOAT_EQ(ladder->offset(), atTheEnd) << "held on at the last step, nothing moves";
  EXPECT_FALSE(ladder->btnProgressRight->gameObject()->activeSelf()) << "the last step is in view";
  // Released even though the scroll has already stopped, so that the press on the left arrow
  // starts with no other arrow held.
  right->OnPointerUp(press);

  left->OnPointerDown(press);
  ASSERT_TRUE(StepUntil([&] { return !ladder->autoScrolling(); }));
  left->OnPointerUp(press);
  EXPECT_FLOAT_EQ(ladder->offset(), 0.0f) << "back at the first step";
}

// The goal screen of a level that counts shows the ladder as the streak
// stands, replays nothing, and hides it when the level starts counting as a
// loss.
TEST_F(StreakEventScreensTest, TheGoalScreensLadderShowsTheStreakAsItStandsUntilTheLevelCountsAsALoss) {
  // A won step is still waiting to be replayed. The goal screen must draw all three wins at once
  // and leave that replay for the main screen.
  SaveStreak(3, 2, StreakStatus::Won);
  // The goal screen needs a running event, and the state is only worked out when the process is
  // started.
  streak_->manager().StartProcess();
  ASSERT_EQ(streak_->currentState(), contracts::StreakEventState::Running);
  engine::GameObject* goals = engine::GameObject::Create("LevelGoalDisplay");
  engine::ui::RectTransform::Ensure(goals);
  auto* handler = goals->AddComponent<StreakEventMilestoneUIHandler>();
  ASSERT_NE(handler->progressSlider.get(), nullptr) << "made from the bundle's template";
  StreakEventSlider* ladder = handler->progressSlider.get();
  EXPECT_FALSE(ladder->gameObject()->activeSelf());

  streak_->displayProgressOnNormalLevelGoal();
  Step(3);
  ASSERT_TRUE(ladder->gameObject()->activeInHierarchy());
  EXPECT_EQ(ladder->StepCount(), 10);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ladder->Step(i)->drawn().tick) << i;
  EXPECT_TRUE(ladder->Step(3)->drawn().yellowCircle);
  EXPECT_FALSE(ladder->Step(4)->drawn().greenCircle);
  EXPECT_FALSE(ladder->locked()) << "no replay on the goal screen";
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  // Still Won after the ladder was drawn. If the goal screen cleared the status, the main screen
  // would later have no win to replay.
  EXPECT_EQ(StreakProgress::Progress().streakStatus, StreakStatus::Won) << "the goals change nothing saved";

  // Long enough for the level to begin counting as a loss. From then on the saved status is Lost
  // until a result replaces it, and the ladder goes in the same stretch.
  Step(120);
  EXPECT_FALSE(ladder->gameObject()->activeSelf()) << "hidden once the level counts as a loss";
  EXPECT_EQ(StreakProgress::Progress().streakStatus, StreakStatus::Lost);
}

TEST_F(StreakEventScreensTest, TheGoalScreenOfALevelAlreadyStarredShowsNoLadder) {
  SaveStreak(3, 3, StreakStatus::None);
  streak_->manager().StartProcess();
  // Two stars on the level in play make it a replayed one. The wait below is as long as in the
  // test before, so the ladder and the loss had the same time to appear.
  Global::starsAchievedPerLevel[0] = 2;
  engine::GameObject* goals = engine::GameObject::Create("LevelGoalDisplay");
  engine::ui::RectTransform::Ensure(goals);
  auto* handler = goals->AddComponent<StreakEventMilestoneUIHandler>();
  streak_->displayProgressOnNormalLevelGoal();
  Step(120);
  ASSERT_NE(handler->progressSlider.get(), nullptr);
  EXPECT_FALSE(handler->progressSlider->gameObject()->activeSelf());
  EXPECT_EQ(StreakProgress::Progress().milestoneNum, 3) << "a replayed level neither counts nor loses";
}

TEST_F(StreakEventScreensTest, ARewardRowReusesItsTilesAndKeepsThemForAnIdThatNamesNothing) {
  engine::GameObject* go = engine::GameObject::Create("Row");
  engine::ui::RectTransform::Ensure(go);
  auto* row = go->AddComponent<StreakEventMileStoneCompleteRewardView>();
  row->rewardObj = "Prefabs/StreakEvent/StreakEventRewardView";
  // The three rows give three tiles, one tile and none: "coins3" holds three rewards, "gems5" one,
  // and the last id is not in the table.
  const StreakEventMilestoneData three{3, "coins3"}, one{5, "gems5"}, unknown{7, "no-such-reward"};
  EXPECT_TRUE(row->SetData(&three));
  EXPECT_EQ(row->ShownTiles(), 3);
  ASSERT_EQ(row->lstRewardobj.size(), 3u);
  EXPECT_EQ(row->lstRewardobj[0]->rewardValue->text(), "300");
  EXPECT_TRUE(row->SetData(&one));
  EXPECT_EQ(row->ShownTiles(), 1);
  // The row went from three tiles to one, yet the list keeps its size. lstRewardobj.size() is
  // therefore the size of the pool, and ShownTiles() is the number on view.
  EXPECT_EQ(row->lstRewardobj.size(), 3u) << "the spare tiles wait in the pool";
  EXPECT_EQ(row->lstRewardobj[0]->rewardValue->text(), "20");
  EXPECT_FALSE(row->SetData(&unknown));
  EXPECT_EQ(row->ShownTiles(), 1) << "a bad table row leaves what was shown";
  EXPECT_FALSE(row->SetData(nullptr));
}

TEST_F(StreakEventScreensTest, AMilestoneClaimPaysOnceEndsTheEventAndShowsTheClaimEffect) {
  StreakEventMilestoneComplete* popup = OpenTheMilestone(3);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurrentReward->ShownTiles(), 3);
  EXPECT_EQ(popup->UpcomingReward->ShownTiles(), 1) << "the next step's reward beside it";
  popup->OnClaimButtonTap();
  // A second claim and a Continue arrive before any frame has passed, as fast taps would. The
  // first claim must already have shut out both.
  popup->OnClaimButtonTap();
  popup->OnContinueButtonTap();
  // No frame is stepped first: "coins3" has no partner currency, so the claim pays inside the tap.
  ASSERT_EQ(Grants(), 1);
  EXPECT_EQ(rewards_->granted[0].size(), 3u);
  EXPECT_EQ(rewards_->granted[0][0].trackingValue, "streak");
  EXPECT_TRUE(StreakProgress::Progress().isEventEndedEarly);
  EXPECT_FALSE(StreakProgress::Progress().unclaimedReward.has_value());
  ASSERT_TRUE(StepUntil([] { return Ui().IsOpen(K::RewardClaim); }));
  EXPECT_FALSE(popup->IsGameobjectActive());
  // The map's next entry finds nothing owed.
  streak_->WaitTillRewardIsDistributed();
  EXPECT_EQ(Grants(), 1);
  auto* effect = Ui().GetPopUpAs<StreakEventClaimEffect>(K::RewardClaim);
  int ended = 0;
  // Subscribed before the OK tap because the event is raised within it; a later listener would
  // count nothing.
  streak_->manager().eventEnded.Add(engine::Delegate<>([&] { ++ended; }));
  effect->OnOkButtonTap();
  EXPECT_FALSE(effect->IsGameobjectActive());
  EXPECT_EQ(ended, 1) << "the main screen closes with the event";
  EXPECT_TRUE(streak_->manager().checkInNextSession);
}

// The counterpart of the claim: declining leaves the count at 3, the event open and no debt in the
// save, so the player can go on towards step 5.
TEST_F(StreakEventScreensTest, ContinueLeavesTheStreakRunningAndPaysNothing) {
  StreakEventMilestoneComplete* popup = OpenTheMilestone(3);
  popup->OnContinueButtonTap();
  EXPECT_FALSE(popup->IsGameobjectActive());
  EXPECT_EQ(Grants(), 0);
  EXPECT_FALSE(StreakProgress::Progress().isEventEndedEarly);
  EXPECT_FALSE(StreakProgress::Progress().unclaimedReward.has_value());
  EXPECT_EQ(StreakProgress::Progress().milestoneNum, 3);
}

TEST_F(StreakEventScreensTest, AKillBetweenTheSavedClaimAndThePartnersAnswerPaysOnceAfterTheRestart) {
  SaveStreak(10, 10, StreakStatus::None);
  Ui().ShowPopup(K::EventCompleted, nullptr);
  auto* popup = Ui().GetPopUpAs<StreakEventComplete>(K::EventCompleted);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(StreakProgress::Progress().unclaimedReward.has_value()) << "owed from the moment it shows";
  popup->OnOkButtonTap();
  // Nothing of the game's own part is paid until the partner has answered. Paying the coins first
  // would risk paying them again after a kill at this point.
  ASSERT_EQ(partners_->calls.size(), 1u) << "the partner's part is asked first";
  EXPECT_EQ(Grants(), 0);
  EXPECT_FALSE(Ui().OnBack()) << "no back key while the partner answers";

  // Killed here: the restarted game's map entry claims the saved reward.
  Ui().ForceCloseAllPopup();
  popup->gameObject()->SetActive(false);
  // The new service shares only the preference store with the old one, so the debt it finds can
  // come from nowhere but the save.
  MakeTheService();
  streak_->WaitTillRewardIsDistributed();
  ASSERT_EQ(partners_->calls.size(), 2u);
  partners_->Answer(1, Outcome::Granted);
  ASSERT_EQ(Grants(), 1);
  // "final" holds two rewards, and the KCash is taken out before the payment, which leaves the
  // coins alone.
  ASSERT_EQ(rewards_->granted[0].size(), 1u) << "the partner's currency is the partner's to credit";
  EXPECT_EQ(rewards_->granted[0][0].rewardType, RewardDataType::Coins);
  // The answer to the killed run's call comes late and pays nothing.
  partners_->Answer(0, Outcome::Granted);
  streak_->WaitTillRewardIsDistributed();
  EXPECT_EQ(Grants(), 1);
}

// After a failed call the popup offers a choice. No keeps the whole reward owed and allows another
// try; Yes takes the game's part without the partner's and settles the debt.
TEST_F(StreakEventScreensTest, AFailedPartnerCallKeepsTheClaimOwedAndYesPaysTheGamesPartOnce) {
  SaveStreak(10, 10, StreakStatus::None);
  Ui().ShowPopup(K::EventCompleted, nullptr);
  auto* popup = Ui().GetPopUpAs<StreakEventComplete>(K::EventCompleted);
  popup->OnOkButtonTap();
  partners_->Answer(0, Outcome::Failed);
  EXPECT_EQ(Grants(), 0);
  EXPECT_TRUE(StreakProgress::Progress().unclaimedReward.has_value());
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_TRUE(popup->btnOk->interactable());
  // No: still owed, and the claim can be tried again.
  popup->NoButton();
  popup->OnOkButtonTap();
  ASSERT_EQ(partners_->calls.size(), 2u);
  // Unavailable leads to the same choice as Failed, so Yes works after either answer.
  partners_->Answer(1, Outcome::Unavailable);
  popup->YesButton();
  // A second Yes must find the debt already settled, or the coins would be paid twice.
  popup->YesButton();
  ASSERT_EQ(Grants(), 1);
  EXPECT_EQ(rewards_->granted[0].size(), 1u);
  EXPECT_FALSE(StreakProgress::Progress().unclaimedReward.has_value());
}

TEST_F(StreakEventScreensTest, AClaimSavedBeforeAFailedPartnerCallCannotBeTradedForContinue) {
  // Added before the popup opens. It turns a claim that would pay at once into one that has to
  // wait for the partner, which is the only way to have it saved but unpaid.
  rewards_->table["coins3"].push_back(Reward(RewardDataType::KCash, 2));
  StreakEventMilestoneComplete* popup = OpenTheMilestone(3);
  popup->OnClaimButtonTap();
  ASSERT_EQ(partners_->calls.size(), 1u);
  partners_->Answer(0, Outcome::Failed);
  popup->NoButton();
  // Once saved, the claim can only be retried. Were Continue to work now, the player would keep
  // the streak running and still be owed the reward.
  popup->OnContinueButtonTap();
  EXPECT_TRUE(popup->IsGameobjectActive()) << "the saved claim stands";
  popup->OnClaimButtonTap();
  ASSERT_EQ(partners_->calls.size(), 2u);
  partners_->Answer(1, Outcome::Granted);
  ASSERT_EQ(Grants(), 1);
  EXPECT_EQ(rewards_->granted[0].size(), 3u) << "the game's rewards, the partner's currency left to the partner";
}

TEST_F(StreakEventScreensTest, TheBackKeyOnAnUnclaimedEventCompleteClaimsItAndPassesTheKeyOn) {
  // With the KCash left out there is no partner to wait for, so the claim can be paid within the
  // back key's own call.
  rewards_->table["final"] = {Reward(RewardDataType::Coins, 2000)};
  SaveStreak(10, 10, StreakStatus::None);
  Ui().ShowPopup(K::EventCompleted, nullptr);
  auto* popup = Ui().GetPopUpAs<StreakEventComplete>(K::EventCompleted);
  EXPECT_FALSE(popup->OnBack()) << "the key goes on to the next popup";
  EXPECT_EQ(Grants(), 1);
  EXPECT_TRUE(StreakProgress::Progress().isEventEndedEarly);
  int ended = 0;
  // Subscribing after the back key is still in time, because the event is raised when the popup
  // closes some frames later and not when the reward is paid.
  streak_->manager().eventEnded.Add(engine::Delegate<>([&] { ++ended; }));
  ASSERT_TRUE(StepUntil([&] { return !popup->IsGameobjectActive(); }));
  EXPECT_EQ(ended, 1);
}

TEST_F(StreakEventScreensTest, PlaySaysWhyWhenNothingIsLeftToPlayAndWaitsForAReplay) {
  const struct {
    const char* what;
    bool allUnlocked;
    const char* tooltip;
  } rows[] = {
      {"every street unlocked and finished", true, kTooltipAllCompleted},
      {"the unlocked streets finished, others locked", false, kTooltipStreetsToUnlock},
  };
  SaveStreak(0, 0, StreakStatus::None);
  StreakEventMainScreen* screen = OpenTheMainScreen();
  Step(3);
  for (const auto& row : rows) {
    Global::citiesUnlocked = std::vector<bool>(24, row.allUnlocked);
    Global::citiesUnlocked[0] = true;
    // Three stars on every level leave nothing to play, so the rows differ only in whether other
    // cities are still locked, and that picks the tooltip.
    Global::starsAchievedPerLevel = std::vector<int>(960, 3);
    screen->OnPlayButtonTap();
    EXPECT_TRUE(screen->IsGameobjectActive()) << row.what;
    ASSERT_TRUE(screen->streakEventTooltip->gameObject()->activeSelf()) << row.what;
    EXPECT_EQ(screen->streakEventTooltip->shownKey(), row.tooltip) << row.what;
    // Hidden by hand, so the next row passes only if its own tap shows the tooltip again.
    screen->streakEventTooltip->gameObject()->SetActive(false);
  }
  // While a replay runs Play only taps.
  Global::starsAchievedPerLevel = std::vector<int>(960, 0);
  MenuSystem::isBackDisabled = true;
  screen->OnPlayButtonTap();
  EXPECT_TRUE(screen->IsGameobjectActive());
  EXPECT_FALSE(screen->streakEventTooltip->gameObject()->activeSelf());
}

TEST_F(StreakEventScreensTest, TheInfoPageClosesWhereverItIsTapped) {
  Ui().ShowPopup(K::infoScreen, nullptr);
  auto* info = Ui().GetPopUpAs<StreakEventInfo>(K::infoScreen);
  ASSERT_NE(info, nullptr);
  ASSERT_NE(info->btnPopup.get(), nullptr);
  info->btnPopup->Press();
  EXPECT_FALSE(info->IsGameobjectActive());
}

TEST_F(StreakEventScreensTest, ABundleWithoutTheScreensTemplatesShowsNoneAndTheMainScreensCallerStillGoesOn) {
  const char* assets = std::getenv("TARVELLO_ASSETS");
  // Checked here because the path below is built from it, and a std::string cannot be made from a
  // null pointer.
  ASSERT_NE(assets, nullptr);
  // A bundle of other art in the streak's place.
  streak_->bundle().bundleData =
      engine::AssetBundle::LoadFromFile(std::string(assets) + "/content/EventAssets/Themes/Android/V_1.0/themesbundle");
  ASSERT_NE(streak_->bundle().bundleData, nullptr);
  int answered = 0;
  Ui().ShowPopup(K::mainScreen, [&] { ++answered; });
  // The callback runs exactly once and within the call, although no screen was made. A caller that
  // waits for the main screen would otherwise hang.
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(Ui().GetPopUp(K::mainScreen), nullptr);
  EXPECT_EQ(Ui().LoadPopup(K::infoScreen), nullptr);
  EXPECT_NE(Ui().LoadPopup(K::DownloadPopup), nullptr) << "the download popup is the game's own";
  // The developer tools' built-in copies need no bundle.
  streak_->manager().canLoadFromResource = true;
  EXPECT_NE(Ui().LoadPopup(K::infoScreen), nullptr);
}

// The trail must call back in each case, since another screen waits for it: with no icon to fly
// to, with the game paused, and with a second trail begun during the first.
TEST_F(StreakEventScreensTest, TheWinTrailFliesToTheHudIconInRealTimeAndAnswersEvenWithoutOne) {
  StreakEventWinTrailEffectHandler& trail = StreakEventWinTrailEffectHandler::Instance();
  int answered = 0;
  // No HUD icon in the scene: the screen waiting on the trail still goes on.
  trail.PlayTrailEffect(engine::Rect(100, 100, 20, 20), [&] { ++answered; });
  ASSERT_TRUE(StepUntil([&] { return answered == 1; }, 120));
  EXPECT_EQ(trail.ActiveTrails(), 0);

  engine::GameObject* hud = engine::GameObject::Create("Hud");
  engine::GameObject* column = engine::GameObject::Create("Column");
  column->transform()->SetParent(hud->transform(), false);
  streakviews::BuildStreakHudIcon(column->transform(), hud->transform(), 75.0f);
  StreakEventIconHandler::Instance()->streakIcon->SetActive(true);
  // Set by hand as if a win were waiting for its trail; the landing has to clear it.
  streak_->manager().waitTillTrailPlayed = true;
  // At a scale of zero, scaled time stands still, so only a trail driven by unscaled time can
  // arrive.
  engine::Time::set_timeScale(0.0f);
  trail.PlayTrailEffect(engine::Rect(100, 100, 20, 20), [&] { ++answered; });
  // A short gap, so the second trail starts while the first is still flying and cannot borrow its
  // glow.
  Step(12);
  trail.PlayTrailEffect(engine::Rect(100, 100, 20, 20), [&] { ++answered; });
  ASSERT_TRUE(StepUntil([&] { return trail.ActiveTrails() == 2; }, 120)) << "the second takes a glow of its own";
  // The count carries over from the first part: one answer without an icon and two from these
  // trails make three.
  ASSERT_TRUE(StepUntil([&] { return answered == 3; }, 240)) << "a paused game does not hold the trail";
  EXPECT_FALSE(streak_->manager().waitTillTrailPlayed) << "landed: the icon counts the win";
}

}  // namespace
}  // namespace events::streak::ui
