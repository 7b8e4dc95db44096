// The festival's screens made from their templates and drawn on a
// landscape desktop and a portrait phone: the main screen's cards in the
// states the event's clock gives them, the level map with the truck at the
// next level, and the golden fridge's reward screen, which pays once and
// reuses its tiles. Every shown button lies on the screen, none covers
// another, the texts fit in every language and each screen can be left.
// The PNG files go to the test's folder, or to $TARVELLO_SCREENSHOT_DIR.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "contracts/CloudSave.h"
#include "contracts/Rewards.h"
#include "contracts/StreetIds.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/DateTime.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "events/festival/FestivalManager.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/FestivalService.h"
#include "events/festival/screens/FestivalScreens.h"
#include "events/festival/ui/RvfUiManager.h"
#include "scenes/festivalscreens/FestivalScreenTemplates.h"
#include "scenes/festivalviews/FestivalViewTemplates.h"
#include "support/ViewTestSupport.h"

namespace festivalscreens_test {
namespace {

namespace rvf = Corvane::Tarvello::RuvaneFestival::Ui;
using S = rvf::FestivalViewSlot;
using contracts::RewardDataType;
using events::festival::FestivalProgress;
using events::festival::RewardData;
using events::festival::RvfGameData;

constexpr int64_t kHour = events::festival::FestivalTimeline::kHourMs;

// One window shape. The name goes into both the picture's file name and the test's name, so it
// must be unique and made of letters, digits or underscores, as GoogleTest requires.
struct Shot {
  int width;
  int height;
  const char* name;
};

// Each level's free list gives gems and coins, its golden list coins and,
// every third level, a No-Burn booster.
events::festival::RvfPhaseRewardData Table() {
  using events::festival::RewardSource;
  events::festival::RvfPhaseRewardData table;
  // Both lists are sized to the event's full count, so any phase and level index the screens use
  // has an entry. The golden fridge's own rewards stay unset here; the fridge test adds them.
  table.phaseRewards.resize(events::festival::kEventTotalPhases);
  for (events::festival::RvfLevelReward& phase : table.phaseRewards) {
    phase.levelRewards.resize(events::festival::kEventTotalLevel);
    for (int level = 0; level < events::festival::kEventTotalLevel; ++level) {
      events::festival::RvfRewardData& rewards = phase.levelRewards[level];
      // Coins grow with the level index so that cards differ: index 0 gives 100 and index 7, the
      // eighth card, gives 240.
      rewards.blueReward = {{RewardDataType::Gems, RewardSource::blueReward, 2},
                            {RewardDataType::Coins, RewardSource::blueReward, 100 + 20 * level}};
      rewards.goldenReward = {{RewardDataType::Coins, RewardSource::goldenReward, 300}};
      // Indexes 2, 5, 8 and so on, which are levels 3, 6 and 9 on the cards. Level 2 therefore has
      // a single golden reward, which the claim test relies on.
      if (level % 3 == 2) rewards.goldenReward.push_back({RewardDataType::NoBurn, RewardSource::goldenReward, 1});
    }
  }
  return table;
}

// Lets progress be saved during a test without any copy being sent to the cloud.
struct SilentCloudCopy : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

// The festival running and switched on, the pass as the test says.
struct RunningFestival : events::festival::FestivalService {
  // These three answers read the fields below at each call, so a test can change the festival
  // while a screen exists. Level selection is left to the real service.
  contracts::FestivalEventState eventState() override { return state; }
  bool IsGoldenKeyPurchased() override { return goldenKey; }
  bool IsRVFEnabled() override { return enabled; }

  contracts::FestivalEventState state = contracts::FestivalEventState::Running;
  bool goldenKey = false;
  bool enabled = true;
};

// The reward model, recording what the festival's claims pay.
struct PaidRewards : contracts::Rewards {
  using contracts::Rewards::GiveRewards;
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int) override {
    // Appended, never replaced, so the size counts everything paid during the test and a second
    // payment of the same reward shows up.
    paid.insert(paid.end(), rewards.begin(), rewards.end());
    return {};
  }
  std::vector<contracts::RewardsData> paid;
};

class FestivalScreensViewTest : public viewtest::ViewTest, public ::testing::WithParamInterface<Shot> {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine().SetService<engine::PreferenceStore>(prefs_);
    engine().SetService<contracts::CloudSave>(std::make_shared<SilentCloudCopy>());
    engine().SetService<contracts::Festival>(festival_);
    engine().SetService<contracts::Rewards>(rewards_);
    LLUtilities::ServerDateTime::ResetForTests();
    // The server clock is set to a known moment, so that start times counted back from it give the
    // same phases on any day the test runs.
    LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2024, 1, 10));
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    // An empty variable counts as unset. Otherwise the pictures go to a folder under the system's
    // temporary directory, created if it is not there.
    folder_ = keep && *keep ? keep : (std::filesystem::temp_directory_path() / "festival_shots").string();
    std::filesystem::create_directories(folder_);
    // Cleared before the templates are registered and again in TearDown, so nothing resolved in
    // one test is carried into the next.
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    // As the program registers them: the screens' own, then the stand-in panels.
    festivalscreens::RegisterFestivalScreenTemplates();
    festivalviews::RegisterFestivalViewTemplates();
    rvf::FestivalScreenHost::SetRewardTable(Table());
  }
  // Undoes the festival's static state before the base fixture takes down its own; an empty reward
  // table removes the one set for the test.
  void TearDown() override {
    rvf::FestivalScreenHost::SetRewardTable(std::nullopt);
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    ViewTest::TearDown();
  }

  // The running event began `hours` before the server clock's now.
  void EventStartedHoursAgo(double hours) {
    events::festival::RuvaneFestivalData event;
    // The product is taken before the cast, so a part of an hour is not lost. The server clock
    // must already be set, and the rest of the event's data is left at its defaults.
    event.startTime = LLUtilities::ServerDateTime::GetUnixStyleTime() - static_cast<int64_t>(hours * kHour);
    FestivalProgress::SetEventData(event);
  }
  // Marks the first `levels` levels of a phase, both counted from 0: (1, 7) completes levels 1 to
  // 7 of phase 2 and leaves level 8 next. Rewards stay uncollected. Only the passed record
  // changes; the test must still store it with SetGameData.
  static void Complete(RvfGameData& game, int phase, int levels) {
    for (int level = 0; level < levels; ++level) game.GetLevelData(phase, level)->isLevelCompleted = true;
  }
  static rvf::RvfUiManager& Views() { return rvf::RvfDependencies::RvfUiManager(); }
  // Two frames let the screen react, then the layout is computed, so positions and sizes read
  // afterwards are current. The root is handed back to allow chaining.
  engine::GameObject* Settle(engine::GameObject* root) {
    Step(2);
    engine::ui::UiModule::UpdateLayout();
    return root;
  }
  // Gives null, with a failure recorded, when no such template can be made, so callers assert the
  // result before using it.
  engine::GameObject* Show(std::string_view name) {
    engine::GameObject* root = engine::Instantiate(name);
    EXPECT_TRUE(root) << name;
    if (!root) return nullptr;
    root->SetActive(true);
    return Settle(root);
  }
  engine::GameObject* ViewRoot(S slot) {
    rvf::FestivalView* view = Views().View(slot);
    return view ? Settle(view->gameObject()) : nullptr;
  }
  // Matches the end of the path, inactive objects included, and returns the first hit, so the path
  // must be long enough to name one object. Null if nothing matches.
  static engine::GameObject* Find(engine::GameObject* root, const std::string& path) {
    for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true))
      if (viewtest::PathOf(t->gameObject()).ends_with(path)) return t->gameObject();
    return nullptr;
  }
  // False for a missing object as well as a hidden one, so a path used in a negative check must be
  // spelled exactly.
  static bool Shown(engine::GameObject* root, const std::string& path) {
    engine::GameObject* go = Find(root, path);
    return go && go->activeInHierarchy();
  }
  // The shown buttons of these names lie on the screen and none covers another.
  void ExpectButtonsClear(engine::GameObject* root, const std::vector<std::string>& paths) {
    // The window in pixels, starting at 0, 0. The checks below allow one pixel beyond each edge
    // for rounding.
    const engine::Rect screen(0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
    std::vector<std::pair<std::string, engine::Rect>> placed;
    for (const std::string& path : paths) {
      engine::GameObject* go = Find(root, path);
      // Absent and hidden buttons are passed over, so one list can serve several states of a
      // screen.
      if (!go || !go->activeInHierarchy()) continue;
      const std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
      ASSERT_TRUE(r) << path;
      EXPECT_GE(r->xMin(), screen.xMin() - 1) << path << " leaves the screen";
      EXPECT_LE(r->xMax(), screen.xMax() + 1) << path << " leaves the screen";
      EXPECT_GE(r->yMin(), screen.yMin() - 1) << path << " leaves the screen";
      EXPECT_LE(r->yMax(), screen.yMax() + 1) << path << " leaves the screen";
      // Each button is compared with those placed before it, which covers every pair once: four
      // shown buttons make 3 + 2 + 1 = 6 comparisons.
      for (const auto& [other, rect] : placed) EXPECT_FALSE(r->Overlaps(rect)) << path << " covers " << other;
      placed.emplace_back(path, *r);
    }
    // Without this, a list whose buttons were all hidden or misnamed would pass with nothing
    // checked.
    EXPECT_FALSE(placed.empty());
  }
  // Every text shown below `root` reads at 12 pixels or more on this window.
  void ExpectReadable(engine::GameObject* root) {
    if (!hasFont() || !root) return;
    const std::string small = viewtest::TextsUnder12Pixels(root);
    EXPECT_TRUE(small.empty()) << "texts under 12 pixels:" << small;
  }
  // The file is named after the view and the shape, such as RvfMainScreen_600x800.png, and is read
  // back to show that a picture of the window's width was really written.
  void Capture(const std::string& view) {
    const std::string path = folder_ + "/" + view + "_" + GetParam().name + ".png";
    ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
    engine::Image picture;
    ASSERT_TRUE(engine::Image::LoadPng(path, picture));
    EXPECT_EQ(picture.width(), GetParam().width);
  }

  std::shared_ptr<engine::MemoryPreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  std::shared_ptr<RunningFestival> festival_ = std::make_shared<RunningFestival>();
  std::shared_ptr<PaidRewards> rewards_ = std::make_shared<PaidRewards>();
  std::string folder_;
};

TEST_P(FestivalScreensViewTest, TheMainScreenShowsEachPhaseInItsStateAndCloses) {
  // Phase 2 runs; phase 1 was finished with its golden rewards waiting.
  EventStartedHoursAgo(200);
  RvfGameData game;
  // All 15 levels of phase 1 and 7 of phase 2. No reward is marked collected, which is why phase 1
  // still has golden rewards to offer.
  Complete(game, 0, 15);
  Complete(game, 1, 7);
  FestivalProgress::SetGameData(game);

  Views().OpenMainScreen();
  engine::GameObject* screen = ViewRoot(S::mainScreen);
  ASSERT_TRUE(screen && Views().ViewAs<rvf::MainScreen>(S::mainScreen)) << "the view manager makes the main screen";
  EXPECT_TRUE(Shown(screen, "PhaseCard_1/CardParent/CompletedState"));
  EXPECT_TRUE(Shown(screen, "PhaseCard_2/CardParent/UnlockedState/PlayButton"));
  EXPECT_TRUE(Shown(screen, "PhaseCard_3/CardParent/CoolDownState"));
  EXPECT_TRUE(Shown(screen, "PhaseCard_4/CardParent/ComingSoonState"));
  for (const char* hidden : {"PhaseCard_2/CardParent/LockedState", "PhaseCard_1/CardParent/UnlockedState"})
    EXPECT_FALSE(Shown(screen, hidden)) << hidden;
  const auto* timer = Find(screen, "Panel/Timer")->GetComponent<engine::ui::Text>();
  // 19 days and 15 hours are 471 hours; with the 200 already gone, the timer runs to 671 hours
  // after the start.
  EXPECT_EQ(timer->text(), Localization::Get("RVF_MainMenu_Timer") + " 19d:15h:00m");
  const auto* progress =
      Find(screen, "PhaseCard_2/CardParent/UnlockedState/Progress")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(progress->text(), "7/15");
  const auto* collect = Find(screen, "PhaseCard_1/CardParent/CompletedState/Timer")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(collect->text(), Localization::Get("RVF_MainMenu_FT_Sub_2")) << "golden rewards wait in phase 1";
  // Overlap is checked only within one list, so the panel's buttons and the cards' buttons are
  // each tested among themselves.
  ExpectButtonsClear(screen, {"Panel/CloseButton", "Panel/GetKeyButton", "Panel/KeyInfoButton", "Panel/FridgeButton"});
  ExpectButtonsClear(screen, {"PhaseCard_1/CardParent/CompletedState/WithoutGoldenKey/GetKeyButton",
                              "PhaseCard_2/CardParent/UnlockedState/PlayButton"});
  if (hasFont()) {
    // A portrait window drew the desktop's wide panel at 0.47: the cards'
    // captions at 8 to 9 pixels.
    ExpectReadable(screen);
    // The call returns how many labels it looked at; the lower bound keeps the check from passing
    // on a screen with hardly any.
    EXPECT_GT(viewtest::ExpectLocalisedLabelsFitInEveryLanguage(screen), 10);
  }
  Capture("RvfMainScreen");

  // The key offer opens the pass popup over the screen; the back key closes
  // that first, then the screen; the cross closes it too.
  Find(screen, "Panel/GetKeyButton")->GetComponent<engine::ui::Button>()->Press();
  EXPECT_TRUE(Views().IsOpen(S::goldenKeyPurchase));
  // Set to the festival's street so that the later check for 0 shows that leaving the main screen
  // resets it.
  Global::cityID = contracts::kFestivalStreet;
  EXPECT_TRUE(Views().OnBack());
  EXPECT_FALSE(Views().IsOpen(S::goldenKeyPurchase));
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_TRUE(Views().OnBack());
  EXPECT_FALSE(screen->activeSelf()) << "the back key leaves the main screen";
  EXPECT_EQ(Global::cityID, 0);
  // The view is kept when closed, so the same root pointer is good for the second opening.
  Views().OpenMainScreen();
  Find(screen, "Panel/CloseButton")->GetComponent<engine::ui::Button>()->Press();
  EXPECT_FALSE(screen->activeSelf()) << "the cross leaves the main screen";
}

TEST_P(FestivalScreensViewTest, TheMainScreenWithThePassHidesTheOffersAndKeepsAMissedPhasePlayable) {
  // At 520 hours the fourth phase runs. No progress is stored, so phase 1 is over with its levels
  // unplayed, and the pass must keep it open through the locked card's play button.
  EventStartedHoursAgo(520);
  festival_->goldenKey = true;
  Views().OpenMainScreen();
  engine::GameObject* screen = ViewRoot(S::mainScreen);
  ASSERT_TRUE(screen);
  EXPECT_FALSE(Shown(screen, "Panel/GetKeyButton"));
  EXPECT_TRUE(Shown(screen, "PhaseCard_1/CardParent/LockedState/WithGoldenKey/PlayButton"));
  EXPECT_FALSE(Shown(screen, "PhaseCard_1/CardParent/LockedState/WithoutGoldenKey"));
  EXPECT_TRUE(Shown(screen, "PhaseCard_4/CardParent/UnlockedState"));
  auto* row = Find(screen, "Panel/PhaseRow")->GetComponent<engine::ui::ScrollRect>();
  // The normalized position runs from 0 at the row's start to 1 at its end.
  EXPECT_NEAR(row->horizontalNormalizedPosition(), 0.98f, 0.01f) << "the last phase runs: the row shows its end";
  ExpectReadable(screen);
  Capture("RvfMainScreenLastPhase");
}

TEST_P(FestivalScreensViewTest, TheLevelMapShowsTheNextLevelWithTheTruckAndItsRewards) {
  EventStartedHoursAgo(200);
  // The phase counts from 0 and the level from 1 here, so this is level 1 of phase 2. The progress
  // record counts both from 0.
  festival_->SelectLevel(1, 1);
  RvfGameData game;
  Complete(game, 0, 15);
  Complete(game, 1, 7);
  // Index 5 is card 6, where the truck last stood. Seven levels are done, so it must move to index
  // 7, card 8, and that new index must be stored.
  game.SetTruckLastLevel(1, 5);
  FestivalProgress::SetGameData(game);

  engine::GameObject* map = Show(festivalscreens::kLevelSelectionTemplate);
  ASSERT_TRUE(map);
  EXPECT_TRUE(Shown(map, "LevelCard_8/Truck")) << "the truck stands at the next level";
  EXPECT_FALSE(Shown(map, "LevelCard_6/Truck"));
  EXPECT_EQ(FestivalProgress::GameData().GetTruckLastLevel(1), 7) << "its place is kept";
  EXPECT_TRUE(Shown(map, "LevelCard_8/Glow"));
  EXPECT_TRUE(Shown(map, "LevelCard_7/Tick"));
  EXPECT_FALSE(Shown(map, "LevelCard_8/Tick"));
  EXPECT_TRUE(Shown(map, "BottomBar/QuickPlayButton"));
  EXPECT_EQ(Find(map, "QuickPlayLevel")->GetComponent<engine::ui::Text>()->text(), "8");
  // The fridge counts levels over all phases: 15 + 7 = 22 done, out of 4 phases of 15, which is
  // 60.
  EXPECT_EQ(Find(map, "FridgeGauge/LevelCounter")->GetComponent<engine::ui::Text>()->text(), "22/60");
  ExpectButtonsClear(
      map, {"BottomBar/BackButton", "BottomBar/GetKeyButton", "BottomBar/QuickPlayButton", "BottomBar/ClaimAllButton"});
  if (hasFont()) {
    // Read on a phone too: shrunk to the desktop's width, a portrait window
    // drew the cards' captions and the fridge's name at 8 to 9 pixels.
    EXPECT_TRUE(Shown(map, "LevelCard_9/BlueReward/Free") && Shown(map, "FridgeGauge/FridgeTitle"));
    const std::string small = viewtest::TextsUnder12Pixels(map);
    EXPECT_TRUE(small.empty()) << "texts under 12 pixels:" << small;
    EXPECT_GT(viewtest::ExpectLocalisedLabelsFitInEveryLanguage(map), 10);
  }
  Capture("RvfLevelMap");

  // A level ahead is refused.
  Find(map, "LevelCard_10/LevelButton")->GetComponent<engine::ui::Button>()->Press();
  // The selection is still the level 1 chosen at the start, so the press on card 10 changed
  // nothing.
  EXPECT_EQ(festival_->currentLevelNumber(), 1) << "only the next level starts";
  Find(map, "LevelCard_8/LevelButton")->GetComponent<engine::ui::Button>()->Press();
  EXPECT_EQ(festival_->currentLevelNumber(), 8);
  EXPECT_TRUE(Views().IsOpen(S::levelObjective)) << "the next level opens its objective popup";
  // The back key closes the popup, then, no festival view open, leaves for the city map.
  EXPECT_TRUE(Views().OnBack());
  EXPECT_FALSE(Global::loadCitySelectionState);
  // The result tells whether a festival view took the key. With none open it is false, yet the
  // call still asks for the city map.
  EXPECT_FALSE(Views().OnBack());
  EXPECT_TRUE(Global::loadCitySelectionState);
}

TEST_P(FestivalScreensViewTest, AGoldenClaimOnTheMapPaysOnceShowsTheRewardAndRedrawsTheCard) {
  EventStartedHoursAgo(10);
  festival_->goldenKey = true;
  festival_->SelectLevel(0, 1);
  RvfGameData game;
  // Three levels done with the pass held leave three golden rewards to claim, enough for the
  // claim-all button.
  Complete(game, 0, 3);
  FestivalProgress::SetGameData(game);
  engine::GameObject* map = Show(festivalscreens::kLevelSelectionTemplate);
  ASSERT_TRUE(map);
  ASSERT_TRUE(Shown(map, "LevelCard_2/GoldenReward/ClaimButton"));
  EXPECT_TRUE(Shown(map, "BottomBar/ClaimAllButton")) << "three golden rewards wait";
  Find(map, "LevelCard_2/GoldenReward/ClaimButton")->GetComponent<engine::ui::Button>()->Press();
  Settle(map);
  EXPECT_TRUE(FestivalProgress::GameData().GetLevelData(0, 1)->isGoldenRewardCollected);
  // Card 2 is index 1, whose golden list is 300 coins and nothing else. Exactly one entry shows
  // that neither its free rewards nor the other levels' golden ones were paid with it.
  ASSERT_EQ(rewards_->paid.size(), 1u);
  EXPECT_EQ(rewards_->paid[0].rewardValue, 300);
  EXPECT_TRUE(Views().IsOpen(S::rvfRewardScreen));
  // The opened popup is reported with the level and the phase, counted from 1.
  EXPECT_EQ(Global::PopupCustomAttrib1, "claim_golden");
  EXPECT_EQ(Global::PopupCustomAttrib3, "2");
  EXPECT_EQ(Global::PopupCustomAttrib4, "1");
  EXPECT_FALSE(Shown(map, "LevelCard_2/GoldenReward/ClaimButton"));
  EXPECT_TRUE(Shown(map, "LevelCard_2/GoldenReward/Claimed"));
  ExpectReadable(ViewRoot(S::rvfRewardScreen));
  Capture("RvfLevelMapClaimed");
}

TEST_P(FestivalScreensViewTest, TheLevelMapRaisesTheQueuesFlagsForItsPhaseOnlyWhileTheFestivalIsOn) {
  EventStartedHoursAgo(200);
  // The map is put on phase 1 although phase 2 is running, so the flags must follow the phase the
  // map shows and not the one the clock gives.
  festival_->SelectLevel(0, 1);
  RvfGameData game;
  Complete(game, 0, 15);  // phase 1 done, its free rewards and its completion popup owed
  FestivalProgress::SetGameData(game);
  festival_->enabled = false;
  engine::GameObject* map = nullptr;
  {
    // The capture lives only for this block, so the expected error is looked for in the first
    // showing alone.
    engine::LogCapture log;
    map = Show(festivalscreens::kLevelSelectionTemplate);
    ASSERT_TRUE(map);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "RVF: Feature is disabled"));
  }
  EXPECT_FALSE(PopUpManager::IsEnabledForUser(PopupItemList::RVFRewards)) << "switched off: left alone";

  festival_->enabled = true;
  // Switching the map off and on makes it check the flags again without building a new one.
  map->SetActive(false);
  map->SetActive(true);
  EXPECT_TRUE(PopUpManager::IsEnabledForUser(PopupItemList::RVFRewards));
  EXPECT_TRUE(PopUpManager::IsEnabledForUser(PopupItemList::RVFEventCompleted));

  // Everything claimed and the completion shown: the next showing lowers both.
  for (int level = 0; level < events::festival::kEventTotalLevel; ++level)
    game.GetLevelData(0, level)->isBlueRewardCollected = true;
  // Each flag has its own condition: the rewards flag needs the free rewards collected, the
  // completion flag needs this mark. The golden rewards stay unclaimed, but without the pass they
  // must not hold the first flag up.
  game.allPhaseData[0].isPhaseCompletedShown = true;
  FestivalProgress::SetGameData(game);
  map->SetActive(false);
  map->SetActive(true);
  EXPECT_FALSE(PopUpManager::IsEnabledForUser(PopupItemList::RVFRewards));
  EXPECT_FALSE(PopUpManager::IsEnabledForUser(PopupItemList::RVFEventCompleted));
}

TEST_P(FestivalScreensViewTest, TheGoldenFridgePaysOnceAndItsTilesAreReused) {
  const std::vector<RewardData> five = {{RewardDataType::Coins, events::festival::RewardSource::goldenReward, 500},
                                        {RewardDataType::Gems, events::festival::RewardSource::goldenReward, 25},
                                        {RewardDataType::NoBurn, events::festival::RewardSource::goldenReward, 2},
                                        {RewardDataType::JukeBox, events::festival::RewardSource::goldenReward, 2},
                                        {RewardDataType::Coins, events::festival::RewardSource::goldenReward, 100}};
  // Starts from the common table and adds the fridge's list. Set before the screen opens, because
  // opening is what pays.
  events::festival::RvfPhaseRewardData table = Table();
  table.goldenFridgeRewards = five;
  rvf::FestivalScreenHost::SetRewardTable(table);
  // A pass holder after the event, as the popup queue opens the fridge.
  festival_->goldenKey = true;
  EventStartedHoursAgo(700);
  bool collected = false;
  Views().OpenGoldenFridgeRewardScreen([&] { collected = true; });
  engine::GameObject* root = ViewRoot(S::rewardScreen);
  ASSERT_TRUE(root);
  auto* screen = root->GetComponent<rvf::RewardScreen>();
  ASSERT_TRUE(screen) << "the view manager makes the fridge's reward screen";
  engine::ui::UiModule::UpdateLayout();
  // Checked before any button is pressed: the rewards are paid and marked collected on opening, so
  // leaving without Collect loses nothing.
  EXPECT_TRUE(FestivalProgress::GameData().isGoldenFridgeRewardCollected);
  // One payment for each of the five entries; the two coin entries are not merged.
  EXPECT_EQ(rewards_->paid.size(), 5u);
  EXPECT_EQ(screen->lstRewardCards.size(), 5u);
  ExpectButtonsClear(root, {"Panel/CollectButton", "Panel/CloseButton"});
  if (hasFont()) {
    EXPECT_GT(viewtest::ExpectLocalisedLabelsFitInEveryLanguage(root), 2);
  }
  ExpectReadable(root);
  Capture("RvfRewardScreen");

  Find(root, "Panel/CollectButton")->GetComponent<engine::ui::Button>()->Press();
  Find(root, "Panel/CloseButton")->GetComponent<engine::ui::Button>()->Press();
  // The callback has already run here, while the screen itself stays up until its effects have
  // finished.
  EXPECT_TRUE(collected);
  // The coin and gem tiles flash; the booster tiles have no effect.
  EXPECT_TRUE(screen->lstRewardCards[0]->rewardEffect[0]->activeSelf());
  // The effects are indexed by kind, 0 for coins and 1 for gems, and the tiles follow the order of
  // the reward list.
  EXPECT_TRUE(screen->lstRewardCards[1]->rewardEffect[1]->activeSelf());
  EXPECT_FALSE(screen->lstRewardCards[2]->rewardEffect[0]->activeSelf());
  // 100 frames of 0.02 make 2 units of game time, enough for the effects to end and the screen to
  // close.
  Step(100, 0.02f);
  EXPECT_FALSE(root->activeSelf()) << "the screen closes after its effects";

  // Opened again: nothing more is paid, three of the five tiles show; the
  // back key closes it.
  Views().OpenGoldenFridgeRewardScreen(nullptr);
  // The range stops before its end, so entries 0 to 2 are taken: coins, gems and the No-Burn
  // booster.
  screen->SetRewardData({five.begin(), five.begin() + 3}, nullptr);
  Settle(root);
  EXPECT_EQ(rewards_->paid.size(), 5u) << "the fridge pays once";
  // The pool keeps all five tiles made the first time, while lstRewardCards holds only the three
  // in use. Five in the pool shows that no new tile was made.
  EXPECT_EQ(screen->availableRewardCards.size(), 5u) << "the tiles are reused";
  EXPECT_EQ(screen->lstRewardCards.size(), 3u);
  EXPECT_TRUE(Views().OnBack());
  Step(100, 0.02f);
  EXPECT_FALSE(root->activeSelf());
}

// The generator makes the shape part of each test's name, so a failure says which window it came
// from.
INSTANTIATE_TEST_SUITE_P(Screens, FestivalScreensViewTest,
                         ::testing::Values(Shot{1280, 720, "1280x720"}, Shot{600, 800, "600x800"},
                                           Shot{800, 600, "800x600"}, Shot{700, 320, "700x320"}),
                         [](const ::testing::TestParamInfo<Shot>& shot) { return std::string(shot.param.name); });

}  // namespace
}  // namespace festivalscreens_test
