// The merge event's hub: where its two tracks rest and scroll, how long the
// token gain's animation runs, a milestone's bar; a level's gain unlocking
// every reward it passes at once while the bars open one after another; a
// claim marked and kept before it is paid, once; a sticker claimed into the
// scrapbook once; the end flow when nothing is left locked or the time is
// up; Play with and without a level left; the tutorial's step on Play.
// Pictures at 1280 x 720 and 600 x 800.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../board/BoardTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Paths.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDriver.h"
#include "events/merge/flow/FtueSignals.h"
#include "scenes/mergeviews/EventHub.h"
#include "scenes/mergeviews/MergePopups.h"
#include "scenes/mergeviews/Scrapbook.h"
#include "scenes/viewkit/ViewKit.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"
#include "ui/audiomanager/AudioManager.h"
#include "ui/audiomanager/SoundInfo.h"

namespace mergeplayer {
namespace {

namespace Merge = Corvane::Modules::MergeEvent;
using Merge::Progression::Modals::RewardStatus;
using mergeviews::MilestoneBar;
using mergeviews::SpeedInfo;
// One letter per status lets a whole track be read as a row in the tables below.
constexpr auto L = RewardStatus::Locked;
constexpr auto U = RewardStatus::Unclaimed;
constexpr auto C = RewardStatus::Claimed;

// With five entries a slot is 0.2 wide. The track goes to the right edge of the last open entry,
// and from the third on half a slot further: the second gives 2 x 0.2 = 0.4, the third 3 x 0.2 +
// 0.1 = 0.7. The start lies two slots before that entry and not below 0, so the fourth starts at
// 0.2. An open final entry is not followed; the last claimed one counts in its place.
TEST(EventHubTracksTest, ATrackRestsJustPastItsLastOpenRewardHalfASlotMoreFromTheThird) {
  struct Case {
    const char* what;
    std::vector<RewardStatus> statuses;
    float start, target;
  };
  for (const Case& c : {
           Case{"nothing open or claimed: the left end", {L, L, L, L, L}, 0, 0},
           Case{"the first open", {U, L, L, L, L}, 0, 0.2f},
           Case{"the second open", {C, U, L, L, L}, 0, 0.4f},
           Case{"the third open: half a slot more", {C, C, U, L, L}, 0, 0.7f},
           Case{"the fourth open: starts two before", {C, C, C, U, L}, 0.2f, 0.9f},
           Case{"the last open is the final one: the last claimed", {C, C, C, L, U}, 0, 0.7f},
           Case{"the final one open and nothing claimed", {L, L, L, L, U}, 0, 0},
           Case{"all claimed", {C, C, C, C, C}, 0.4f, 1.1f},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_FLOAT_EQ(mergeviews::TrackLoadStart(c.statuses), c.start);
    EXPECT_FLOAT_EQ(mergeviews::TrackLoadTarget(c.statuses), c.target);
  }
  // A bar half full past the second open entry follows it half a slot on.
  EXPECT_FLOAT_EQ(mergeviews::TrackProgressTarget(0.5f, {C, U, L, L, L}), 0.5f);
  // The resting place of the third entry, 0.7, plus half of a slot for the half full bar gives
  // 0.8. In the line above it is 0.4 + 0.1.
  EXPECT_FLOAT_EQ(mergeviews::TrackProgressTarget(0.5f, {C, C, U, L, L}), 0.8f);
}

TEST(EventHubTracksTest, TheLargestStepAGainReachesSetsTheAnimationsLength) {
  // The steps are out of order on purpose: the largest step not above the gain must be found
  // whatever the order of the table.
  const std::vector<SpeedInfo> table{{25, 1.5f}, {0, 1.0f}, {100, 2.5f}};
  struct Case {
    int64_t gain;
    float seconds;
  };
  // A step counts from its exact value, so 25 already takes 1.5 seconds, while 99 is one short of
  // the step at 100 and stays there.
  for (const Case c : {Case{10, 1.0f}, Case{25, 1.5f}, Case{99, 1.5f}, Case{100, 2.5f}, Case{400, 2.5f}}) {
    SCOPED_TRACE(c.gain);
    EXPECT_FLOAT_EQ(mergeviews::TokenGainSeconds(c.gain, table), c.seconds);
  }
  // A table without a step at 0 can leave a small gain uncovered; the length passed as the last
  // argument is then used.
  EXPECT_FLOAT_EQ(mergeviews::TokenGainSeconds(5, {{25, 1.5f}}, 0.8f), 0.8f) << "no step reached";
}

// The bar covers only the stretch between two requirements: with 25 before and 60 needed, 39
// tokens give 14 of 35, which is 0.4. The return value is -1 when the tokens are outside the
// stretch or at its start, while the bar itself still settles at empty or full. Only one bar of a
// track should carry the marker, so it disappears one token past the end.
TEST(EventHubTracksTest, AMilestonesBarRunsFromThePreviousRequirementToItsOwn) {
  struct Case {
    const char* what;
    int64_t last, token;
    float progress, value;
    bool marker;
    float markerAt;
  };
  for (const Case& c : {
           Case{"part way", 25, 39, 0.4f, 0.4f, true, 0.4f},
           Case{"at the requirement: full, the marker at the end", 25, 60, 1, 1, true, 1},
           Case{"one past: full, no marker", 25, 61, -1, 1, false, 0},
           Case{"at the previous requirement: empty", 25, 25, -1, 0, false, 0},
           Case{"the first entry at no tokens: the marker at the start", 0, 0, -1, 0, true, 0},
       }) {
    SCOPED_TRACE(c.what);
    MilestoneBar bar;
    bar.required = 60;
    bar.last = c.last;
    EXPECT_FLOAT_EQ(bar.UpdateToken(c.token), c.progress);
    EXPECT_FLOAT_EQ(bar.value, c.value);
    EXPECT_EQ(bar.markerShown, c.marker);
    // The marker's place means nothing while it is hidden, so it is compared only when shown.
    if (c.marker) {
      EXPECT_FLOAT_EQ(bar.markerAt, c.markerAt);
    }
  }
}

// A sticker and a milestone of one id are one reward to the progression
// (claiming the sticker claims the milestone): the shipped events keep them apart.
TEST(EventHubTracksTest, TheShippedEventsStickersAndMilestonesNeverShareAnId) {
  std::ifstream in(engine::Paths::assetsPath() + "/content/EventAssets/MergeEvent/Data/v1/MergeEventCoreData.json");
  const auto document = Merge::ReadEventCoreData(std::string(std::istreambuf_iterator<char>(in), {}));
  // Without this check a missing file or an empty list would let the loops below pass with nothing
  // compared.
  ASSERT_TRUE(document && !document->events.empty());
  for (const auto& event : document->events) {
    std::set<int> milestones;
    for (const auto& m : event.rewards.milestones) milestones.insert(m.id);
    for (const auto& s : event.rewards.special) EXPECT_EQ(milestones.count(s.id), 0u) << "sticker " << s.id;
  }
}

// Opens the hub on a small event with every outside service replaced: saving, paying, the network,
// the clock, the tutorial and the analytics. The callbacks read the fixture's fields when they are
// called, so a test may change the time or go offline while the hub is open.
class EventHubTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    viewtest::ViewTest::SetUp();
    // The signal hub is shared by the whole process. It is cleared here and again at the end,
    // because tests subscribe callbacks that refer to their own local variables.
    Merge::testing_board::Hub::ResetForTests();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    event_.id = 1;
    int id = 1;
    // Ids run from 1 to 4 at 25, 60, 100 and 150 tokens. These four limits and the sticker's 80
    // are behind the numbers in all tests below.
    for (auto [coins, need] : {std::pair{200, 25}, std::pair{5, 60}, std::pair{1, 100}, std::pair{1, 150}}) {
      Merge::MilestoneReward m;
      m.id = id;
      // Ids 1 to 4 become types 0, 1, 4 and 5, so each milestone is of another kind.
      m.type = id == 2 ? 1 : id >= 3 ? id + 1 : 0;
      m.category = Merge::RewardCategory::Consumables;
      m.counts = coins;
      m.tokenRequired = need;
      event_.rewards.milestones.push_back(m);
      ++id;
    }
    Merge::SpecialReward sticker;
    sticker.id = 5;
    // At 80 the sticker falls between the second and third milestones, which gives it index 2 on
    // the milestone track.
    sticker.tokenRequired = 80;
    event_.rewards.special.push_back(sticker);
    // Two levels only: a next level of 3 means that none is left to play.
    for (int n : {1, 2}) {
      Merge::Level level;
      level.levelNo = n;
      event_.levels.levels.push_back(level);
    }
    // The progression needs the same ids as the event's data, as the two are matched by id.
    auto& running = progression_.AddNewEvent(1, {1, 2, 3, 4}, {5});
    // An hour left on the test's own clock, so the event counts as running until a test moves one
    // of the two times.
    running.eventEndsOn = now_ + 3600;
    // As the event's scene hosts its screens: under its 200-unit top bar.
    canvas_ = viewkit::RootCanvas("HubCanvas", 0);
    auto* host = viewkit::Node("MergeScreenHost", T(canvas_), {1280, 520}, {0, 0}, {0.5f, 0.0f});
    host->set_anchorMin({0, 0});
    host->set_anchorMax({1, 1});
    host->set_offsetMin({0, 0});
    host->set_offsetMax({0, -200});
    host_ = T(host);
  }
  void TearDown() override {
    // The screen goes first and gets two frames to be taken down, so it is gone before the signal
    // hub is cleared. The check is needed because some tests destroy it themselves.
    if (hub_) engine::Destroy(hub_->gameObject());
    Step(2);
    Merge::testing_board::Hub::ResetForTests();
    viewtest::ViewTest::TearDown();
  }
  // Looks the running event up on every call, so it stays right after a test replaces the whole
  // progression.
  Merge::Progression::Modals::MergeEvent& Running() { return *progression_.GetCurrentEventProgression(); }

  // The hub as it opens after a level that took the tokens from `before` by `earned`.
  mergeviews::EventHubDashboardView& Open(int64_t before, int64_t earned = 0) {
    // The progression already holds the new total while the score keeps the old total and the
    // gain. From these the hub can show the way from one to the other. A gain of 0 stands for
    // opening it without a level played.
    Running().token = before + earned;
    score_.previousToken = before;
    score_.tokenEarned = earned;
    mergeviews::HubSetup setup;
    setup.progression = &progression_;
    setup.event = event_;
    setup.score = &score_;
    setup.save = [this](bool) {
      ++saves_;
      // Keeps the first milestone's status at each save, next to the count of saves.
      savedStatuses_.push_back(Running().GetMilestoneStatus(1));
    };
    setup.grant = [this](const Merge::MilestoneReward& m) {
      paid_.push_back(m.id);
      // Status and save count are noted at the moment of payment, as afterwards they could no
      // longer tell which came first.
      statusWhenPaid_ = Running().GetMilestoneStatus(m.id);
      savesWhenPaid_ = saves_;
      return true;
    };
    setup.online = [this] { return online_; };
    setup.endFlow = [this] { ++endFlows_; };
    setup.now = [this] { return now_; };
    setup.ftueStep = [this] { return ftueStep_; };
    setup.nextFtueStep = [this] { return nextFtueStep_; };
    setup.hideFtueStep = [this] { ++ftueHides_; };
    setup.completeFtueStep = [this] { ++ftueCompletions_; };
    setup.track = [this](const std::string& name, const std::vector<double>& metrics,
                         const std::vector<std::string>& attributes) {
      std::string line = name;
      // Whole numbers keep the expected lines short: a metric of 25.0 is written as 25.
      for (double m : metrics) line += " " + std::to_string(static_cast<int64_t>(m));
      line += " |";
      for (const std::string& a : attributes) line += " " + a;
      tracked_.push_back(line);
    };
    setup.trackClick = [this](const std::string& button, const std::string& screen) {
      tracked_.push_back("click " + button + " on " + screen);
    };
    setup.bgSound = bgSound_;
    hub_ = engine::Ref<mergeviews::EventHubDashboardView>(mergeviews::BuildEventHub(std::move(setup), host_));
    // Activation is called by hand, in place of the screen switcher that would bring the hub to
    // the top. The single frame after it keeps animations near their start.
    hub_->OnActivate();
    Step(1);
    return *hub_;
  }
  // The statuses as the tiles show them. They may lag behind the progression while the bars fill,
  // which is why the tests compare the two separately.
  std::vector<RewardStatus> Looks() const {
    std::vector<RewardStatus> looks;
    for (const auto& m : hub_->Milestones()) looks.push_back(m->status);
    return looks;
  }
  static engine::Transform* T(engine::Component* c) { return c->transform(); }

  Merge::EventMeta event_;
  Merge::Progression::Modals::MergeEventProgression progression_;
  Merge::LevelScoreData score_;
  engine::ui::Canvas* canvas_ = nullptr;
  engine::Transform* host_ = nullptr;
  engine::Ref<mergeviews::EventHubDashboardView> hub_;
  // A fixed time moved only by the tests, so no result depends on the real clock.
  int64_t now_ = 1'800'000'000;
  bool online_ = true;
  // The -1 stays if nothing is ever paid and can't be mistaken for a real count of saves.
  int saves_ = 0, endFlows_ = 0, savesWhenPaid_ = -1;
  // The tutorial chain's step for the hub (none: the chain is elsewhere).
  const Merge::RootFtueStep* ftueStep_ = nullptr;
  const Merge::RootFtueStep* nextFtueStep_ = nullptr;
  int ftueHides_ = 0, ftueCompletions_ = 0;
  std::vector<int> paid_;
  std::shared_ptr<Vessik::Engine::Sounds::Modals::SoundInfo> bgSound_;
  // The hub's analytics, in order: "name metrics | attributes" or "click button on screen".
  std::vector<std::string> tracked_;
  std::vector<RewardStatus> savedStatuses_;
  RewardStatus statusWhenPaid_ = L;
};

// Going from 20 to 65 tokens passes 25 and 60. The progression must take both unlocks when the hub
// opens, so that closing the game during the animation loses nothing; only the tiles wait for
// their bars.
TEST_F(EventHubTest, AGainPassingTwoRequirementsUnlocksBothAtOnceAndTheirBarsOpenInTurn) {
  auto& hub = Open(20, 45);
  // The milestone track by requirement: 25, 60, the sticker at 80, 100, 150.
  ASSERT_EQ(hub.Milestones().size(), 5u);
  EXPECT_EQ(hub.Milestones()[2]->id, 5);
  EXPECT_TRUE(hub.Milestones()[2]->sticker);
  EXPECT_EQ(Running().GetMilestoneStatus(1), U);
  EXPECT_EQ(Running().GetMilestoneStatus(2), U) << "both in the progression at once";
  EXPECT_EQ(Running().GetMilestoneStatus(3), L);
  EXPECT_GE(saves_, 1);
  // The hub uses the gain up when it opens, so opening again does not play the animation a second
  // time.
  EXPECT_EQ(score_.tokenEarned, 0) << "the gain is shown once";
  EXPECT_EQ(Looks(), (std::vector{L, L, L, L, L})) << "the tiles wait for the animation";

  bool firstBeforeSecond = false;
  // Goes frame by frame for at most four seconds and stops as the second tile opens, so a moment
  // with only the first one open can be caught.
  for (int i = 0; i < 240 && Looks()[1] == L; ++i) {
    Step(1, 1.0f / 60);
    if (Looks()[0] == U && Looks()[1] == L) firstBeforeSecond = true;
  }
  EXPECT_TRUE(firstBeforeSecond) << "the first bar fills before the second";
  EXPECT_EQ(Looks(), (std::vector{U, U, L, L, L}));
  Step(120, 1.0f / 60);
  EXPECT_FALSE(hub.IsMoving());
  EXPECT_EQ(hub.Milestones()[2]->Token(), 65) << "the next bar stops at the gain";
  // The sticker's bar runs from 60 to 80, so at 65 tokens it is 5 / 20 = 0.25 full.
  EXPECT_FLOAT_EQ(hub.Milestones()[2]->bar.value, 0.25f);
  EXPECT_EQ(endFlows_, 0) << "rewards are still locked";
}

TEST_F(EventHubTest, AClaimIsKeptBeforeItIsPaidAndPaysOnce) {
  // No gain this time: 30 tokens already lie past the first limit of 25, so there is no animation
  // to wait for and the tile is open after one frame.
  auto& hub = Open(30);
  ASSERT_EQ(Looks()[0], U) << "a requirement met before the hub opened shows open at once";
  EXPECT_EQ(Running().GetMilestoneStatus(1), U);
  // Opening saved too, so only a count above this one proves a save made by the claim.
  const int savesBefore = saves_;
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Milestone0Claim"));
  ASSERT_EQ(paid_, std::vector<int>{1});
  EXPECT_EQ(statusWhenPaid_, C) << "marked before paid";
  EXPECT_GT(savesWhenPaid_, savesBefore) << "and kept";
  EXPECT_EQ(Looks()[0], C);
  // The handler is called directly, past the button, so it has to check the status itself. It
  // gives false for a claimed tile and for a locked one, and neither may pay.
  EXPECT_FALSE(hub.OnMilestoneClaimButtonClicked(*hub.Milestones()[0])) << "claimed already";
  EXPECT_FALSE(hub.OnMilestoneClaimButtonClicked(*hub.Milestones()[1])) << "still locked";
  EXPECT_EQ(paid_.size(), 1u);
}

TEST_F(EventHubTest, OfflineAClaimChangesNothing) {
  Open(30);
  // The connection is lost after the hub opened, so it has to be asked for at the tap. The reward
  // stays open and can be claimed later.
  online_ = false;
  engine::ui::UiDriver::Tap("Milestone0Claim");
  EXPECT_TRUE(paid_.empty());
  EXPECT_EQ(Running().GetMilestoneStatus(1), U);
}

// The sticker has a tile on each track but only one status. A claim on the sticker track must
// close both, so the other tile can't be used for a second claim.
TEST_F(EventHubTest, AStickerIsClaimedIntoTheScrapbookOnceFromEitherTrack) {
  auto& hub = Open(85);
  ASSERT_EQ(Running().GetStickerStatus(5), U);
  ASSERT_EQ(hub.Stickers().size(), 1u);
  EXPECT_EQ(hub.Stickers()[0]->status, U);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Sticker5Claim"));
  EXPECT_EQ(Running().GetStickerStatus(5), C);
  EXPECT_TRUE(Running().isNewItemAdded) << "new in the scrapbook";
  EXPECT_EQ(hub.Milestones()[2]->status, C) << "its tile on the milestone track too";
  // Both handlers are tried, one per track, and both must refuse.
  EXPECT_FALSE(hub.OnMilestoneClaimButtonClicked(*hub.Milestones()[2]));
  EXPECT_FALSE(hub.OnStickerClaimButtonClicked(5));
  EXPECT_TRUE(paid_.empty()) << "a sticker pays nothing into the wallet";
  EXPECT_EQ(Running().GetMilestoneStatus(1), U) << "the coins stay to claim";
}

TEST_F(EventHubTest, TheLastLockedRewardsUnlockingHandsOverToTheEndFlowOnce) {
  // From 140 to 160 passes the last limit of 150. The four rewards below were met before, so after
  // this gain nothing is locked and the end flow is due, but only once the animation is over.
  auto& hub = Open(140, 20);
  EXPECT_EQ(endFlows_, 0) << "not before the bars have filled";
  Step(300, 1.0f / 60);
  EXPECT_FALSE(hub.IsMoving());
  EXPECT_EQ(endFlows_, 1);
  // Coming back on top finds the same finished state, and that must not start the end flow again.
  hub.OnActivate();
  Step(5);
  EXPECT_EQ(endFlows_, 1) << "once";
}

// One second past the end there is nothing to animate, so the hand-over happens on opening. A tap
// on Play leads to the same end flow, which has already run.
TEST_F(EventHubTest, AnEndedEventGoesToTheEndFlowAtOnceAndPlayRunsItToo) {
  Running().eventEndsOn = now_ - 1;
  auto& hub = Open(0);
  EXPECT_EQ(endFlows_, 1);
  EXPECT_FALSE(hub.IsEventActive());
  hub.OnPlayButtonClick();
  EXPECT_EQ(endFlows_, 1) << "the end flow runs once";
}

TEST_F(EventHubTest, TheTimeRunningOutWhileTheHubIsOpenHandsOver) {
  Open(0);
  // The end time itself already counts as over. Nothing but the clock changes here, so the hub has
  // to notice it in its own frames.
  now_ = Running().eventEndsOn;
  Step(2);
  EXPECT_EQ(endFlows_, 1);
}

TEST_F(EventHubTest, PlayStartsTheSavedLevelOrWithNoneLeftSaysSo) {
  // Stays 0 unless the signal arrives, since levels are numbered from 1.
  int played = 0;
  Merge::testing_board::Hub::Me().SubscribeSignal<Merge::Kitchen::Signals::MergeEventLevelPlaySignal>(
      engine::Delegate<const Merge::Kitchen::Signals::MergeEventLevelPlaySignal&>(
          [&played](const auto& s) { played = s.Level; }));
  Running().nextLevel = 2;
  auto& hub = Open(0);
  EXPECT_EQ(hub.LevelNo(), 2);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("MergePlayButton"));
  EXPECT_EQ(played, 2);
  // The old hub and its button must be gone before the next one opens, as taps and searches go by
  // the object's name.
  engine::Destroy(hub_->gameObject());
  Step(1);

  played = 0;
  // One more than the event's two levels, the value left after winning the last.
  Running().nextLevel = 3;
  auto& done = Open(0);
  EXPECT_TRUE(done.IsAllLevelFinished());
  ASSERT_TRUE(engine::ui::UiDriver::Tap("MergePlayButton"));
  EXPECT_EQ(played, 0);
  EXPECT_TRUE(engine::GameObject::Find("MergePlayTooltip")) << "the tooltip says every level is cooked";
  // Two and a half seconds, long enough for the tooltip to take itself away.
  Step(150, 1.0f / 60);
  EXPECT_FALSE(engine::GameObject::Find("MergePlayTooltip")) << "and goes";
}

// Each reward the tokens reach is reported once as it opens, a sticker also
// as a milestone naming itself, whichever track shows it first and however
// often the hub opens again; the hub's buttons report their taps.
TEST_F(EventHubTest, TheHubReportsEachUnlockOnceAndItsButtonsTaps) {
  // Each case opens the hub, lets the bars finish, acts, and compares the complete list of
  // reports, so an extra or reordered one fails as well. It then opens the hub again without a
  // gain.
  struct Case {
    const char* name;
    int64_t before, earned;
    std::function<void()> act;
    std::vector<std::string> tracked;
  };
  // In the milestone lines the number before the bar is the requirement, then come the event's id,
  // the reward's id and the sticker's id or 0. With the sticker already met it is reported ahead
  // of the milestones below it; reached by a gain it follows them, as the bars open in turn.
  const std::vector<Case> cases = {
      {"a gain passing two milestones", 20, 45, {}, {"merge_ms_unlock 25 | 1 1 0", "merge_ms_unlock 60 | 1 2 0"}},
      {"opened past a sticker",
       85,
       0,
       {},
       {"merge_ms_unlock 80 | 1 5 5", "merge_sticker_unlock 1 | 1 5", "merge_ms_unlock 25 | 1 1 0",
        "merge_ms_unlock 60 | 1 2 0"}},
      {"a gain onto a sticker",
       70,
       15,
       {},
       {"merge_ms_unlock 25 | 1 1 0", "merge_ms_unlock 60 | 1 2 0", "merge_ms_unlock 80 | 1 5 5",
        "merge_sticker_unlock 1 | 1 5"}},
      {"a milestone claimed",
       30,
       0,
       [] { ASSERT_TRUE(engine::ui::UiDriver::Tap("Milestone0Claim")); },
       {"merge_ms_unlock 25 | 1 1 0", "click merge_event_claim on merge_event_hub"}},
      {"a claim that no longer applies",
       30,
       0,
       [this] {
         ASSERT_TRUE(engine::ui::UiDriver::Tap("Milestone0Claim"));
         // The second claim goes straight to the handler and is refused, and a refused claim must
         // not count as another tap.
         EXPECT_FALSE(hub_->OnMilestoneClaimButtonClicked(*hub_->Milestones()[0]));
       },
       {"merge_ms_unlock 25 | 1 1 0", "click merge_event_claim on merge_event_hub"}},
      {"Play",
       0,
       0,
       [] { ASSERT_TRUE(engine::ui::UiDriver::Tap("MergePlayButton")); },
       {"click merge_event_play on merge_event_hub"}},
      {"Play offline",
       0,
       0,
       [this] {
         online_ = false;
         ASSERT_TRUE(engine::ui::UiDriver::Tap("MergePlayButton"));
       },
       {}},
      {"the scrapbook",
       0,
       0,
       [this] { hub_->OnScrapbookButtonClick(); },
       {"click merge_event_scrapbook on merge_event_hub"}},
      {"the close", 0, 0, [this] { hub_->OnCloseButtonClick(); }, {"click merge_event_close on merge_event_hub"}},
      {"the close during the tutorial",
       0,
       0,
       [this] {
         // The tutorial flag is set only around the tap, so the hub opened again afterwards finds
         // it off.
         progression_.isFtueRunning = true;
         hub_->OnCloseButtonClick();
         progression_.isFtueRunning = false;
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new progression for each case, as the unlocks of the last one would otherwise count as
    // reported already. The new event needs its end time and first level set again.
    progression_ = {};
    progression_.AddNewEvent(1, {1, 2, 3, 4}, {5}).eventEndsOn = now_ + 3600;
    Running().nextLevel = 1;
    online_ = true;
    tracked_.clear();
    Open(c.before, c.earned);
    Step(300, 1.0f / 60);
    if (c.act) c.act();
    EXPECT_EQ(tracked_, c.tracked);
    // Opened again: nothing newly reached, nothing reported.
    engine::Destroy(hub_->gameObject());
    Step(1);
    tracked_.clear();
    // Opened with the tokens it already had and no gain. The statuses in the progression are what
    // keep the unlocks from being reported twice.
    Open(Running().token);
    Step(300, 1.0f / 60);
    EXPECT_EQ(tracked_, std::vector<std::string>{}) << "reported again";
    engine::Destroy(hub_->gameObject());
    // Clears the reference after the object was destroyed, so the next case starts without a hub.
    hub_ = {};
    Step(1);
  }
}

// The event's music plays through the module's audio manager as background
// while the hub is up: one looped player for the hub's life, paused while
// the hub is switched off and resumed, not doubled, when it is on top again;
// it goes with the hub.
TEST_F(EventHubTest, TheHubsMusicPlaysOnceForItsLifeAndGoesWithIt) {
  namespace sounds = Vessik::Engine::Sounds;
  // The hub finds this manager by itself, as it is not part of the hub's setup; it must therefore
  // exist before the hub opens.
  auto* audio = engine::GameObject::Create("AudioManager")->AddComponent<sounds::AudioManager>();
  bgSound_ = std::make_shared<sounds::Modals::SoundInfo>();
  bgSound_->id = "hub_music";
  bgSound_->shouldContinuePlay = true;
  bgSound_->destroyAfterSec = 0;
  auto& hub = Open(0);
  Step(3);
  // A player's id above 0 means that the music was started; 0 stands for none, as the end of the
  // test shows.
  ASSERT_GT(hub.AudioPlayerId(), 0);
  const int64_t id = hub.AudioPlayerId();
  sounds::AudioPlayer* player = audio->GetPlayerById(id);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->AudioType(), 1) << "as background";
  EXPECT_EQ(player->State(), sounds::AudioState::Playing);
  // Leaving the top and coming back activates the hub a second time. The id must stay the same and
  // the manager must still hold a single player.
  hub.OnDeactivate();
  hub.OnActivate();
  Step(2);
  EXPECT_EQ(hub.AudioPlayerId(), id);
  EXPECT_EQ(audio->audiosCreated.size(), 1u) << "one player for the hub";
  // Switching the component pauses and resumes at once, so no frame is run before the state is
  // read.
  hub.set_enabled(false);
  EXPECT_EQ(player->State(), sounds::AudioState::Paused);
  hub.set_enabled(true);
  EXPECT_EQ(player->State(), sounds::AudioState::Playing);
  engine::Destroy(hub_->gameObject());
  hub_ = {};
  Step(2);
  // Looked up by id, because the pointer from before may no longer be used once the player is
  // gone.
  EXPECT_EQ(audio->GetPlayerById(id), nullptr) << "the music went with the hub";

  bgSound_ = nullptr;
  auto& silent = Open(0);
  Step(2);
  EXPECT_EQ(silent.AudioPlayerId(), 0) << "no music given: none played";
  // The manager was made by this test and is no child of the hub, so the test removes it itself.
  engine::Destroy(audio->gameObject());
}

// The event's popups through the screen switcher, as the event's scene registers them.
class EventHubPopupsTest : public EventHubTest {
 protected:
  // The switcher is one shared instance and its builders are kept outside the fixture. They refer
  // to this test's progression and table, so they have to be taken out again at the end.
  void SetUp() override {
    EventHubTest::SetUp();
    Merge::MergeEventStateHandler::Instance().RegisterListeners();
    Merge::MergeEventStateHandler::Instance().SetCanvas(host_);
    Merge::MergeEventStateHandler::SetScreenBuilder(Merge::EventScreen::EventInfo, [this](engine::Transform*) {
      return mergeviews::OpenEventInfo(&progression_, [this](bool) { ++saves_; })->gameObject();
    });
    Merge::MergeEventStateHandler::SetScreenBuilder(Merge::EventScreen::InternetPopup, [](engine::Transform*) {
      return mergeviews::OpenInternetPopup()->gameObject();
    });
    Merge::MergeEventStateHandler::SetScreenBuilder(Merge::EventScreen::Scrapbook, [this](engine::Transform*) {
      mergeviews::ScrapbookSetup setup;
      setup.progression = &progression_;
      setup.events = {event_};
      setup.statuses = &table_;
      return mergeviews::OpenScrapbook(std::move(setup))->gameObject();
    });
    // Notes the sticker statuses before any test claims one. The scrapbook compares with this
    // table to tell a sticker collected since then from an older one.
    table_.Fill(progression_);
  }
  mergeviews::StickerStatusInfo table_;
  void TearDown() override {
    // Open screens go first, while what they were built from still exists, then the builders, then
    // the canvas. The base class removes the hub and the host's scene after that.
    Merge::MergeEventStateHandler::Instance().ResetAllScreens();
    Merge::MergeEventStateHandler::SetScreenBuilder(Merge::EventScreen::EventInfo, {});
    Merge::MergeEventStateHandler::SetScreenBuilder(Merge::EventScreen::InternetPopup, {});
    Merge::MergeEventStateHandler::SetScreenBuilder(Merge::EventScreen::Scrapbook, {});
    Merge::MergeEventStateHandler::Instance().SetCanvas(nullptr);
    EventHubTest::TearDown();
  }
};

TEST_F(EventHubPopupsTest, TheFirstVisitShowsHowToPlayOnceAndATapAnywhereClosesIt) {
  // The flag for the info screen is still off in a new progression, so the popup comes without a
  // tap.
  Open(0);
  Step(2);
  ASSERT_TRUE(engine::GameObject::Find("MergeEventInfo")) << "by itself the first time";
  EXPECT_TRUE(Running().isInfoScreenDisplayed);
  EXPECT_GE(saves_, 1) << "kept as seen";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Dimmer"));
  Step(2);
  EXPECT_FALSE(engine::GameObject::Find("MergeEventInfo"));

  engine::Destroy(hub_->gameObject());
  Step(1);
  // A new hub over the same progression: the flag kept there, and not in the screen, holds the
  // popup back.
  Open(0);
  Step(2);
  EXPECT_FALSE(engine::GameObject::Find("MergeEventInfo")) << "seen already";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("MergeInfoButton"));
  Step(1);
  ASSERT_TRUE(engine::GameObject::Find("MergeEventInfo")) << "the hub's button opens it again";
  // The switcher says whether it used the key. True means that the popup took it and it should go
  // no further.
  EXPECT_TRUE(Merge::MergeEventStateHandler::Instance().OnBackButtonPress());
  Step(2);
  EXPECT_FALSE(engine::GameObject::Find("MergeEventInfo")) << "the back key closes it";
}

TEST_F(EventHubPopupsTest, OfflinePlayAsksForTheInternetAndStartsNothing) {
  // Marks the info popup as seen, so that it does not open by itself over the Play button.
  Running().isInfoScreenDisplayed = true;
  int played = 0;
  Merge::testing_board::Hub::Me().SubscribeSignal<Merge::Kitchen::Signals::MergeEventLevelPlaySignal>(
      engine::Delegate<const Merge::Kitchen::Signals::MergeEventLevelPlaySignal&>(
          [&played](const auto&) { ++played; }));
  Open(0);
  // The same tap is tried offline and then online. Only the connection differs, so the popup and
  // the missing start are due to it alone.
  online_ = false;
  ASSERT_TRUE(engine::ui::UiDriver::Tap("MergePlayButton"));
  Step(1);
  EXPECT_EQ(played, 0);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("MergeNoInternetOk"));
  Step(2);
  EXPECT_FALSE(engine::GameObject::Find("MergeNoInternet"));
  online_ = true;
  ASSERT_TRUE(engine::ui::UiDriver::Tap("MergePlayButton"));
  EXPECT_EQ(played, 1);
}

// The tutorial's step on the hub: its hand on Play (raised above the
// blocker), hidden while the hub is not on top and shown again when it is,
// until Play starts a level; an offline Play leaves it to be done.
TEST_F(EventHubPopupsTest, TheTutorialsStepPointsAtPlayUntilPlayStartsALevel) {
  Running().isInfoScreenDisplayed = true;
  std::vector<Merge::Signals::FtueSignal> shown;
  Merge::testing_board::Hub::Me().SubscribeSignal<Merge::Signals::FtueSignal>(
      engine::Delegate<const Merge::Signals::FtueSignal&>([&shown](const auto& s) { shown.push_back(s); }));
  int played = 0;
  Merge::testing_board::Hub::Me().SubscribeSignal<Merge::Kitchen::Signals::MergeEventLevelPlaySignal>(
      engine::Delegate<const Merge::Kitchen::Signals::MergeEventLevelPlaySignal&>(
          [&played](const auto&) { ++played; }));
  // A step without tap-to-continue, so it belongs to the Play button.
  Merge::RootFtueStep step;
  step.dialogLocKey = "mergeFtueHubPlay";
  ftueStep_ = &step;
  Open(0);
  ASSERT_EQ(shown.size(), 1u);
  engine::GameObject* play = engine::GameObject::Find("MergePlayButton");
  EXPECT_EQ(shown[0].handTapObject.get(), play);
  // The button is both where the hand points and the only target of the step.
  ASSERT_EQ(shown[0].targets.size(), 1u);
  EXPECT_EQ(shown[0].targets[0].get(), play);

  hub_->OnDeactivate();
  // Called twice in a row: the hub has to remember that the step is already hidden.
  hub_->OnDeactivate();
  EXPECT_EQ(ftueHides_, 1) << "off top the step hides, once";
  hub_->OnActivate();
  EXPECT_EQ(shown.size(), 2u) << "back on top it shows again";

  online_ = false;
  ASSERT_TRUE(engine::ui::UiDriver::Tap("MergePlayButton"));
  Step(1);
  // A step counts as done when the level starts and not when the button is tapped. Completing it
  // here would leave the player without the hint after the popup closes.
  EXPECT_EQ(ftueCompletions_, 0) << "nothing started offline: the step is still to be done";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("MergeNoInternetOk"));
  Step(2);
  online_ = true;
  ASSERT_TRUE(engine::ui::UiDriver::Tap("MergePlayButton"));
  EXPECT_EQ(played, 1);
  EXPECT_EQ(ftueCompletions_, 1);
  // One hide came from leaving the top, one more has followed by the time the level starts, and
  // leaving the top after that adds none.
  EXPECT_EQ(ftueHides_, 2);
  hub_->OnDeactivate();
  EXPECT_EQ(ftueHides_, 2) << "a completed step is not hidden again";
}

// A tap-to-continue step on the hub takes no hand; the tap moves the chain to
// the hub's next step only while the hub is on top.
TEST_F(EventHubPopupsTest, ATapToContinueStepGoesOnToTheNextStepOnlyWhileTheHubIsOnTop) {
  Running().isInfoScreenDisplayed = true;
  std::vector<Merge::Signals::FtueSignal> shown;
  Merge::testing_board::Hub::Me().SubscribeSignal<Merge::Signals::FtueSignal>(
      engine::Delegate<const Merge::Signals::FtueSignal&>([&shown](const auto& s) { shown.push_back(s); }));
  // The first step waits for a tap anywhere, the second is an ordinary one on Play. The list of
  // shown signals grows by one for each time a step is put up.
  Merge::RootFtueStep intro, next;
  intro.showTapToContinue = true;
  ftueStep_ = &intro;
  nextFtueStep_ = &next;
  Open(0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].showTapToContinue);
  EXPECT_FALSE(shown[0].handTapObject) << "no hand on a tap-to-continue step";

  hub_->OnDeactivate();
  // The signal goes to every listener, so a hub below another screen hears it too and must leave
  // it alone.
  Merge::testing_board::Hub::Me().Fire(Merge::Signals::TryToCheckNextFtueAndRunSignal{});
  EXPECT_EQ(shown.size(), 1u) << "not on top: the tap is another screen's";
  hub_->OnActivate();
  // Back on top the same first step is shown again, since the ignored tap did not move the chain.
  ASSERT_EQ(shown.size(), 2u);
  Merge::testing_board::Hub::Me().Fire(Merge::Signals::TryToCheckNextFtueAndRunSignal{});
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2].handTapObject.get(), engine::GameObject::Find("MergePlayButton")) << "the next step, on Play";
  // The step now on show is not a tap-to-continue one, so the same signal has no effect.
  Merge::testing_board::Hub::Me().Fire(Merge::Signals::TryToCheckNextFtueAndRunSignal{});
  EXPECT_EQ(shown.size(), 3u) << "a step on Play ends on Play, not on a tap";
}

TEST_F(EventHubPopupsTest, AClaimedStickerMarksTheScrapbookWhichShowsItComingIn) {
  Running().isInfoScreenDisplayed = true;
  // 85 tokens are past the sticker's 80, so it can be claimed at once. Its mark on the scrapbook
  // must not appear before the claim.
  Open(85);
  EXPECT_FALSE(engine::GameObject::Find("MergeScrapbookNew"));
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Sticker5Claim"));
  EXPECT_TRUE(engine::GameObject::Find("MergeScrapbookNew")) << "the scrapbook's mark";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("MergeScrapbookButton"));
  Step(1);
  ASSERT_TRUE(engine::GameObject::Find("MergeScrapbook"));
  // Opening the scrapbook counts as seeing the sticker: the mark goes and the flag in the
  // progression is cleared together with it.
  EXPECT_FALSE(engine::GameObject::Find("MergeScrapbookNew"));
  EXPECT_FALSE(Running().isNewItemAdded) << "seen, and kept so";
  auto* book = engine::GameObject::Find("MergeScrapbook")->GetComponent<mergeviews::ScrapbookView>();
  ASSERT_EQ(book->Slots().size(), 1u);
  EXPECT_TRUE(book->Slots()[0]->newStatus);
  // The status table was filled before the claim, so the slot is still playing its unlocking after
  // one frame.
  EXPECT_GT(book->Slots()[0]->unlocking, 0) << "collected since the scene started";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("MergeScrapbookCloseButton"));
  Step(2);
  EXPECT_FALSE(engine::GameObject::Find("MergeScrapbook"));
}

TEST_F(EventHubPopupsTest, Pictures) {
  testing_support::TempFolder temp("merge-hub-popups-shot");
  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  // An unset or empty variable leaves the pictures in a temporary folder; a path in it keeps them
  // for looking at.
  const std::string folder = keep && *keep ? keep : temp.path();
  Open(0);
  Step(2);
  auto shoot = [&](const std::string& name) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{600, 800}}) {
      engine::Screen::SetSize(w, h);
      Step(2);
      // The new size needs its frames and a layout pass before the capture, or the picture would
      // show the old arrangement.
      engine::ui::UiModule::UpdateLayout();
      const std::string path = folder + "/" + name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
      ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
    }
    // Back to the usual size, so that what follows does not run in the narrow window.
    engine::Screen::SetSize(1280, 720);
  };
  ASSERT_TRUE(engine::GameObject::Find("MergeEventInfo"));
  shoot("merge-how-to-play");
  // Closes the info popup that opened on the first visit, so the second picture shows the internet
  // popup alone.
  Merge::MergeEventStateHandler::Instance().GoBackOnScreen();
  Merge::MergeEventStateHandler::Instance().ScreenChange(Merge::EventScreen::InternetPopup,
                                                         Merge::ScreenOption::ShowAsDialog);
  Step(1);
  ASSERT_TRUE(engine::GameObject::Find("MergeNoInternet"));
  shoot("merge-no-internet");
}

TEST_F(EventHubTest, Pictures) {
  testing_support::TempFolder temp("merge-hub-shot");
  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  const std::string folder = keep && *keep ? keep : temp.path();
  // Claimed before opening, and the gain from 70 to 85 passes the sticker, so the picture holds
  // claimed, open and locked tiles side by side.
  Running().CollectMilestone(1);
  Open(70, 15);
  Step(200, 1.0f / 60);
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    engine::Screen::SetSize(w, h);
    Step(2);
    engine::ui::UiModule::UpdateLayout();
    const std::string path = folder + "/merge-hub_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
    engine::Image shot;
    // The picture is read back from disk, which proves that a valid file was written and that its
    // width follows the window.
    ASSERT_TRUE(engine::Image::LoadPng(path, shot));
    EXPECT_EQ(shot.width(), w);
  }
  engine::Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace mergeplayer
