// The streak's popups as the game shows them: each kind made once per scene
// and re-shown with the latest callback, nothing but the download popup
// without the bundle (and the main screen's caller still answered), the back
// key's order, the lost popup that puts the loss aside, its ad button under
// the restore limit, the connection and the ad's readiness, and the restored
// popup that acts once per opening; the HUD icon's handler that shows the
// icon only where there is a streak to play, and the icon's tap.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Ads.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"
#include "events/streak/ui/ShippedStreakBundle.h"
#include "events/streak/ui/StreakEventIcon.h"
#include "events/streak/ui/StreakEventLostPopups.h"
#include "events/streak/ui/StreakEventUiManager.h"
#include "scenes/streakviews/StreakViewTemplates.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace events::streak::ui {
namespace {

using K = contracts::StreakEventPopup;
using contracts::StreakStatus;

// Drives the streak's popups and HUD icon over a real StreakService whose clock, bundle state,
// level and configuration come from the fixture, then reads back what is open, what was saved and
// which ads were asked for. Requests go in through the UI manager or the StreakEvent contract.
// Their results land in the saved StreakProgress record, which the tests and the popups share, and
// the street tables in Global are edited directly to change what is left to play. An ad request is
// parked as a callback, so a showing ends when a test answers it. Services are registered before
// the view templates and the manager are installed, and TearDown clears the statics again.
struct SilentCloud : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

// The ad network and the back end: ready or not; a showing waits for the
// test to answer it.
struct ScriptedAds : contracts::Ads {
  bool ready = true;
  // One parked callback for each ad asked for: the size counts requests, and back() is the latest
  // showing. Answering with false stands for an ad closed early, with true for one watched to its
  // reward.
  std::vector<std::function<void(bool)>> showings;
  // Handed out by address, so it must live as long as the popups that listen to it. Changing ready
  // tells nobody; a test has to invoke this event itself.
  engine::Event<> readyEvent;
  engine::Event<>* RewardedAdReady() override { return &readyEvent; }
  bool IsRewardedAdAvailable(contracts::AdPlacement placement) override {
    // Just the streak's restore placement has an ad, so a popup that asked for another placement
    // would find none even while ready is true.
    return ready && placement == contracts::AdPlacement::Streak_Event_Restore;
  }
  void ShowRewardedAd(contracts::AdPlacement, std::function<void(bool)> onClosed) override {
    // Nothing is answered here. Until a test calls the stored function the popup stays in the
    // state of an ad still running.
    showings.push_back(std::move(onClosed));
  }
};

class StreakEventUiTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fresh in-memory store for each test, so a streak saved by one test is not found by the
    // next.
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::CloudSave>(std::make_shared<SilentCloud>());
    // The engine shares the fixture's own object, which lets a test change readiness and count
    // showings after the popups have started to use it.
    engine().SetService<contracts::Ads>(ads_);
    // Offline cases are made by changing this setting. The service's own online hook below stays
    // true throughout, so what those cases see comes from the UI's check of the connection.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    StreakWorld w;
    // The clock stands still, so stepping frames for a replay never brings the event nearer to its
    // end.
    w.now = [] { return int64_t{1'704'103'200}; };
    w.online = [] { return true; };
    w.menuReady = [] { return true; };
    w.bundleLoaded = [this] { return bundleLoaded_; };
    w.playerLevel = [] { return 10; };
    // The record is built again at each call from the fixture's members, so a test that changes
    // enabled_ or watchAdLimit_ is seen at the next read without a new service.
    w.config = [this] {
      StreakEventFirebaseData config;
      config.enableFeature = true;
      config.enableFeature = enabled_;
      config.watchAdLimit = watchAdLimit_;
      config.eventEarlyUnlocked.eventActiveDay = 2;
      config.eventEarlyUnlocked.eventDuration = 3 * 24 * 60;
      // Rewards sit at steps 3 and 5, so the lost streaks of 2 and 4 used below end on steps
      // without a reward, and the lost streak of 3 on a rewarded one.
      config.eventEarlyUnlocked.streakEventMilestone = {{3, "coins"}, {5, "gems"}};
      return config;
    };
    w.level = [] { return std::pair<int, int>(0, 1); };
    w.levelSlot = [] { return 0; };
    w.chefMode = [] { return false; };
    w.setAutoPopup = [](bool) {};
    // The hooks capture the fixture by pointer, so the service must not be called once the fixture
    // is gone; TearDown lets go of it.
    streak_ = std::make_shared<StreakService>(std::move(w));
    // The bundle's content is set apart from the bundleLoaded_ hook: a test that clears the hook
    // makes the bundle count as not loaded while this data stays in place.
    streak_->bundle().bundleData = ShippedStreakBundle();
    // A fatal failure here ends SetUp, and the test framework then skips the test's body instead
    // of running it without popup data.
    ASSERT_NE(streak_->bundle().bundleData, nullptr) << "the shipped streak bundle";
    engine().SetService<contracts::StreakEvent>(streak_);
    Global::totalCitiesImplemented = 1;
    Global::totalLevelsPerCity = std::vector<int>(24, 40);
    // 24 streets of 40 levels make 960 entries, indexed as street * 40 + level. The last level of
    // street 0 is entry 39 and that of street 1 is entry 79.
    Global::starsAchievedPerLevel = std::vector<int>(960, 0);
    Global::citiesUnlocked = std::vector<bool>(24, false);
    Global::citiesUnlocked[0] = true;
    streakviews::RegisterStreakViewTemplates();
    StreakEventUiManager::InstallForRun();
    // A block left over from elsewhere would make OnBack return false and leave every popup open.
    MenuSystem::isBackDisabled = false;
  }
  void TearDown() override {
    // The port is static and would outlast this test, so it is cleared while the service is still
    // alive.
    StreakViewsPort::Install(nullptr);
    MenuSystem::isBackDisabled = false;
    streak_.reset();
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  static StreakEventUiManager& Ui() { return StreakEventUiManager::Instance(); }

  // A streak of `steps` lost at a level start, as the goal screen saves it.
  static void LoseAStreakOf(int steps, int adsWatched = 0) {
    // Starts from the saved record, so fields that are not set here keep their values.
    StreakEventProgressData progress = StreakProgress::Progress();
    progress.eventId = 1;
    progress.milestoneNum = 0;
    // A lost streak keeps its length in the previous count while the current count is 0: losing
    // four wins saves 0 and 4. The ladder replays the fall from this number.
    progress.prevMilestoneNum = steps;
    progress.adWatchedCount = adsWatched;
    progress.streakStatus = StreakStatus::Lost;
    StreakProgress::SetProgress(progress);
  }

  // The main screen over a lost streak; the lost popup comes once the ladder
  // has replayed the loss.
  StreakEventStreakLost* OpenTheLoss(int steps, int adsWatched = 0) {
    LoseAStreakOf(steps, adsWatched);
    contracts::Get<contracts::StreakEvent>().ShowPopup(K::mainScreen, nullptr);
    // The bound keeps a replay that never reaches the lost popup from hanging the run; the loop
    // then ends and the caller's checks fail instead.
    for (int frame = 0; frame < 600 && !Ui().IsOpen(K::LostStreakEvent); ++frame) Step();
    return Ui().GetPopUpAs<StreakEventStreakLost>(K::LostStreakEvent);
  }

  std::shared_ptr<ScriptedAds> ads_ = std::make_shared<ScriptedAds>();
  std::shared_ptr<StreakService> streak_;
  bool bundleLoaded_ = true;
  bool enabled_ = true;
  // 0 means no limit: a player who has already watched five ads is still offered another.
  int watchAdLimit_ = 0;
};

// Showing an open popup again replaces its callback. The first caller's function is dropped
// without being run, so after one close the counts are 0 and 1.
TEST_F(StreakEventUiTest, APopupIsMadeOnceAndClosingRunsOnlyTheLatestCallback) {
  int first = 0;
  int second = 0;
  Ui().ShowPopup(K::infoScreen, [&] { ++first; });
  StreakEventUi* made = Ui().GetPopUp(K::infoScreen);
  ASSERT_NE(made, nullptr);
  Ui().ShowPopup(K::infoScreen, [&] { ++second; });
  EXPECT_EQ(Ui().GetPopUp(K::infoScreen), made) << "shown again, not made again";
  EXPECT_TRUE(Ui().OnBack());
  EXPECT_FALSE(made->IsGameobjectActive());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // False tells the caller that the press was not used up by the streak's popups.
  EXPECT_FALSE(Ui().OnBack()) << "nothing open takes the back key";
}

TEST_F(StreakEventUiTest, WithoutTheBundleOnlyTheDownloadPopupShowsAndTheMainScreensCallerStillGoesOn) {
  bundleLoaded_ = false;
  const struct {
    K kind;
    bool made;
  } rows[] = {{K::mainScreen, false},       {K::infoScreen, false},   {K::LostStreakEvent, false},
              {K::progressRestored, false}, {K::DownloadPopup, true}, {K::MilestoneOnGoals, false}};
  for (const auto& row : rows) EXPECT_EQ(Ui().LoadPopup(row.kind) != nullptr, row.made) << static_cast<int>(row.kind);

  // A retry with a lost streak waits for the main screen: it is told at once,
  // and the loss counts as shown, so the retry is not sent back again.
  LoseAStreakOf(3);
  int retried = 0;
  // No frame is stepped before the count is read, so the callback has to run inside this call. A
  // retry that waited for a screen that cannot open would never go on.
  contracts::Get<contracts::StreakEvent>().ShowPopup(K::mainScreen, [&] { ++retried; });
  EXPECT_EQ(retried, 1);
  // The Lost status is what sends a retry to the main screen, so leaving it in place would send
  // the player round again.
  EXPECT_NE(StreakProgress::Progress().streakStatus, StreakStatus::Lost);
  EXPECT_EQ(StreakProgress::LevelStartCopy().prevMilestoneNum, 3) << "the lost streak is kept for its restore";
}

TEST_F(StreakEventUiTest, TheBackKeyClosesTheFirstOpenPopupInTheTablesOrderAndNothingWhileBlocked) {
  int mainClosed = 0;
  Ui().ShowPopup(K::mainScreen, [&] { ++mainClosed; });
  Ui().ShowPopup(K::infoScreen, nullptr);
  MenuSystem::isBackDisabled = true;
  EXPECT_FALSE(Ui().OnBack());
  // Closing everything goes by the same block as the back key, so it too must leave both popups
  // open here.
  Ui().ForceCloseAllPopup();
  EXPECT_TRUE(Ui().IsOpen(K::infoScreen) && Ui().IsOpen(K::mainScreen)) << "a blocked back key closes nothing";
  MenuSystem::isBackDisabled = false;
  EXPECT_TRUE(Ui().OnBack());
  EXPECT_FALSE(Ui().IsOpen(K::infoScreen));
  EXPECT_TRUE(Ui().IsOpen(K::mainScreen)) << "only the popup over it closed";
  EXPECT_TRUE(Ui().OnBack());
  // The main screen's callback runs at its own close: neither the blocked attempts nor the info
  // popup's closing may count.
  EXPECT_EQ(mainClosed, 1);
}

TEST_F(StreakEventUiTest, TheMainScreenShowsALossOnceAndPutsTheLostStreakAsideForTheAd) {
  StreakEventStreakLost* lost = OpenTheLoss(4);
  ASSERT_NE(lost, nullptr);
  EXPECT_TRUE(lost->IsGameobjectActive());
  // By the time the popup is up the loss has been taken out of the live record. Its length, 4,
  // moved to the level-start copy, which is where a watched ad gets it back from.
  EXPECT_EQ(StreakProgress::Progress().streakStatus, StreakStatus::None);
  EXPECT_EQ(StreakProgress::Progress().prevMilestoneNum, 0);
  EXPECT_EQ(StreakProgress::LevelStartCopy().prevMilestoneNum, 4);

  // Accepting the loss leaves an empty streak and the main screen open.
  lost->OnCloseButtonTap();
  EXPECT_FALSE(lost->IsGameobjectActive());
  EXPECT_TRUE(Ui().IsOpen(K::mainScreen));
  EXPECT_EQ(StreakProgress::Progress().milestoneNum, 0);
  // Shown again, the main screen has no loss left to show.
  ASSERT_TRUE(Ui().OnBack());
  Ui().ShowPopup(K::mainScreen, nullptr);
  // The lost popup comes only after the ladder's replay, so a check without stepping frames would
  // pass even if a second loss were on its way.
  Step(300);
  EXPECT_FALSE(Ui().IsOpen(K::LostStreakEvent));
}

TEST_F(StreakEventUiTest, TheAdButtonOffersAnAdOnlyWhileAdsAreLeftOnlineAndReady) {
  const struct {
    const char* what;
    int limit;
    int watched;
    bool online;
    bool ready;
    bool active;
    const char* tooltip;  // null: the ad starts
  } rows[] = {
      {"no limit", 0, 5, true, true, true, nullptr},
      {"one of two used", 2, 1, true, true, true, nullptr},
      {"the limit used up", 1, 1, true, true, false, kTooltipNoAd},
      {"offline", 0, 0, false, true, false, kTooltipNoInternet},
      {"no ad ready", 0, 0, true, false, false, kTooltipNoAd},
  };
  for (const auto& row : rows) {
    watchAdLimit_ = row.limit;
    ads_->ready = row.ready;
    // Drops the earlier row's unanswered showing, so the size below counts this row's requests
    // alone.
    ads_->showings.clear();
    engine::Application::set_internetReachability(row.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                             : engine::NetworkReachability::NotReachable);
    // The watched count goes into the saved progress here, to be weighed against the limit: 1 of 2
    // leaves an ad, 1 of 1 leaves none.
    StreakEventStreakLost* lost = OpenTheLoss(2, row.watched);
    ASSERT_NE(lost, nullptr) << row.what;
    EXPECT_EQ(lost->AdButtonActive(), row.active) << row.what;
    lost->OnWatchButtonTap();
    // The second tap is deliberate. The first showing is still unanswered, and another request now
    // would start two ads for one restore.
    lost->OnWatchButtonTap();
    EXPECT_EQ(ads_->showings.size(), row.tooltip ? 0u : 1u) << row.what << ": one ad per opening at most";
    StreakEventTooltip* tooltip = lost->streakEventTooltip.get();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->gameObject()->activeSelf(), row.tooltip != nullptr) << row.what;
    if (row.tooltip) {
      // A used-up limit and a missing ad give the same text, while being offline has its own even
      // though an ad is ready in that row.
      EXPECT_EQ(tooltip->shownKey(), row.tooltip) << row.what;
    }
    lost->OnCloseButtonTap();
    // With the lost popup closed, the back key must still find the main screen beneath it. Closing
    // that too lets the next row open from nothing.
    ASSERT_TRUE(Ui().OnBack()) << row.what;
  }
}

TEST_F(StreakEventUiTest, AnAdThatBecomesReadyWhileTheLostPopupIsOpenMakesItsButtonActive) {
  ads_->ready = false;
  StreakEventStreakLost* lost = OpenTheLoss(2);
  ASSERT_NE(lost, nullptr);
  EXPECT_FALSE(lost->AdButtonActive());
  ads_->ready = true;
  // Readiness is changed before the event is raised, because a popup that asks again on the event
  // must find the ad available.
  ads_->readyEvent.Invoke();
  EXPECT_TRUE(lost->AdButtonActive()) << "the ready ad left the button inactive";
  lost->OnWatchButtonTap();
  EXPECT_EQ(ads_->showings.size(), 1u);
}

TEST_F(StreakEventUiTest, AGrantedAdBringsTheStreakBackAndTheRestoredPopupActsOnce) {
  StreakEventStreakLost* lost = OpenTheLoss(4);
  ASSERT_NE(lost, nullptr);

  // An ad closed early: the streak stays lost, the popup open, no second ad.
  lost->OnWatchButtonTap();
  ASSERT_EQ(ads_->showings.size(), 1u);
  ads_->showings.back()(false);
  EXPECT_TRUE(lost->IsGameobjectActive());
  EXPECT_EQ(StreakProgress::Progress().milestoneNum, 0);
  lost->OnWatchButtonTap();
  // Still one request: an ad closed early uses up this opening's attempt, and the popup has to be
  // reopened for another.
  EXPECT_EQ(ads_->showings.size(), 1u);

  // Reopened, an ad the back end grants: the placement's hook restores.
  ASSERT_TRUE(Ui().OnBack());
  // Two presses, because the lost popup lies over the main screen and each press closes one.
  ASSERT_TRUE(Ui().OnBack());
  Ui().ShowPopup(K::mainScreen, nullptr);
  // The loss was already put aside, so the main screen will not open this popup by itself any more
  // and it is asked for directly.
  Ui().ShowPopup(K::LostStreakEvent, nullptr);
  // The pointer from the first opening is still good, since a popup is made once and shown again.
  lost->OnWatchButtonTap();
  ASSERT_EQ(ads_->showings.size(), 2u);
  // The grant's hook runs before the ad's own callback: it brings the four wins back, and the true
  // answer below then changes the lost popup for the restored one.
  streak_->manager().OnWatchedAD();
  ads_->showings.back()(true);
  EXPECT_EQ(StreakProgress::Progress().milestoneNum, 4);
  EXPECT_EQ(StreakProgress::Progress().streakStatus, StreakStatus::Restore);
  EXPECT_FALSE(lost->IsGameobjectActive());
  auto* restored = Ui().GetPopUpAs<StreakEventStreakRestored>(K::progressRestored);
  ASSERT_NE(restored, nullptr);
  EXPECT_TRUE(restored->IsGameobjectActive());

  int redraws = 0;
  streak_->manager().checkStreakStatus.Add(engine::Delegate<>([&] { ++redraws; }));
  restored->OnPlayButtonTap();
  EXPECT_FALSE(restored->IsGameobjectActive());
  // Play has already closed the popup, so its own back handler must return false and not run the
  // closing steps again.
  EXPECT_FALSE(restored->OnBack()) << "a second press does nothing";
  // The main screen redrew once, then the restored popup's once.
  EXPECT_GE(redraws, 1);
  EXPECT_TRUE(Ui().IsOpen(K::mainScreen));
}

// The HUD icon in a column of its own, with its handler.
struct HudIcon {
  // Neither pointer owns its object, and both stay null if the build did not produce a handler,
  // which the tests check first.
  StreakEventIcon* icon = nullptr;
  StreakEventIconHandler* handler = nullptr;
};
HudIcon BuildTheHudIcon() {
  engine::GameObject* hud = engine::GameObject::Create("Hud");
  engine::GameObject* column = engine::GameObject::Create("Column");
  column->transform()->SetParent(hud->transform(), false);
  streakviews::BuildStreakHudIcon(column->transform(), hud->transform(), 75.0f);
  HudIcon made;
  made.handler = engine::FindObjectOfType<StreakEventIconHandler>(true);
  // Without a handler the icon comes back null, so the test fails on its own check and not on a
  // null access here.
  made.icon = made.handler ? made.handler->streakEventIcon.get() : nullptr;
  return made;
}

TEST_F(StreakEventUiTest, TheHudIconShowsOnlyOnlineOnItsScreensWhileTheStreakRunsAndTheStreetHasALevelLeft) {
  HudIcon hud = BuildTheHudIcon();
  ASSERT_NE(hud.handler, nullptr);
  ASSERT_NE(hud.icon, nullptr);
  streak_->StartProcess();
  // Needed before the table: with the event not running, the rows that expect a hidden icon would
  // prove nothing.
  ASSERT_EQ(streak_->currentState(), contracts::StreakEventState::Running);
  const struct {
    const char* what;
    bool online;
    StateID screen;
    bool lastLevelStarred;
    bool shown;
  } rows[] = {
      {"the city map", true, StateID::CitySelectionState, false, true},
      {"the level map of a street to play", true, StateID::LevelSelectionState, false, true},
      {"the level map of a street played to its end", true, StateID::LevelSelectionState, true, false},
      {"offline", false, StateID::CitySelectionState, false, false},
      {"a level", true, StateID::InGameState, false, false},
  };
  for (const auto& row : rows) {
    engine::Application::set_internetReachability(row.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                             : engine::NetworkReachability::NotReachable);
    Global::cityID = 0;
    // Entry 39 is the last level of street 0, and stars on it mean the street is played to its
    // end. It is written in every row because the rows share the table.
    Global::starsAchievedPerLevel[39] = row.lastLevelStarred ? 2 : 0;
    hud.handler->ApplyIconState(row.screen);
    EXPECT_EQ(hud.icon->gameObject()->activeSelf(), row.shown) << row.what;
  }
  // The event's end hides it; switched off, the next screen hides it at once.
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Global::starsAchievedPerLevel[39] = 0;
  hud.handler->ApplyIconState(StateID::CitySelectionState);
  ASSERT_TRUE(hud.icon->gameObject()->activeSelf());
  // The icon must go at the event's own signal, with no screen change and no frame in between.
  streak_->manager().eventEnded.Invoke();
  EXPECT_FALSE(hud.icon->gameObject()->activeSelf());
  // Shown by hand, so the check after the feature is switched off can pass only if the screen
  // change hides it.
  hud.icon->gameObject()->SetActive(true);
  enabled_ = false;
  hud.handler->OnStateChanged(StateID::CitySelectionState);
  EXPECT_FALSE(hud.icon->gameObject()->activeSelf());
}

TEST_F(StreakEventUiTest, ATapOnTheIconOpensTheMainScreenWithTheInfoOnceOrSaysWhyNot) {
  HudIcon hud = BuildTheHudIcon();
  ASSERT_NE(hud.icon, nullptr);
  streak_->StartProcess();
  hud.icon->gameObject()->SetActive(true);
  StreakEventTooltip* tooltip = hud.icon->streakEventTooltip.get();
  ASSERT_NE(tooltip, nullptr);

  // Offline: the tooltip, and the icon's tutorial is not ended by it.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  hud.icon->OnTapIcon();
  EXPECT_EQ(tooltip->shownKey(), kTooltipNoInternet);
  EXPECT_FALSE(streak_->isTopOnFTUECompleted());
  EXPECT_FALSE(Ui().IsOpen(K::mainScreen));

  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  hud.icon->OnTapIcon();
  EXPECT_TRUE(streak_->isTopOnFTUECompleted());
  EXPECT_TRUE(Ui().IsOpen(K::mainScreen));
  EXPECT_TRUE(Ui().IsOpen(K::infoScreen)) << "the first opening shows the info";
  // Two popups are open, the info over the main screen, so two presses are needed to clear them.
  ASSERT_TRUE(Ui().OnBack());
  ASSERT_TRUE(Ui().OnBack());
  hud.icon->OnTapIcon();
  EXPECT_TRUE(Ui().IsOpen(K::mainScreen));
  EXPECT_FALSE(Ui().IsOpen(K::infoScreen)) << "later openings do not";
  ASSERT_TRUE(Ui().OnBack());

  // Nothing to play: the open street played to its end, then every street.
  Global::starsAchievedPerLevel[39] = 1;
  // Street 0 is finished and the others are still locked, so the tip speaks of streets to unlock.
  hud.icon->OnTapIcon();
  EXPECT_FALSE(Ui().IsOpen(K::mainScreen));
  EXPECT_TRUE(tooltip->gameObject()->activeSelf());
  EXPECT_EQ(tooltip->shownKey(), kTooltipStreetsToUnlock);
  Global::citiesUnlocked[1] = true;
  // Entry 40 + 39 = 79 is the last level of street 1. With both open streets played to their end
  // the tip changes to the one for all completed.
  Global::starsAchievedPerLevel[40 + 39] = 1;
  hud.icon->OnTapIcon();
  EXPECT_FALSE(Ui().IsOpen(K::mainScreen));
  EXPECT_EQ(tooltip->shownKey(), kTooltipAllCompleted);
}

TEST_F(StreakEventUiTest, TheIconShowsTheTimeLeftAndTheStreak) {
  HudIcon hud = BuildTheHudIcon();
  ASSERT_NE(hud.icon, nullptr);
  LoseAStreakOf(0);
  StreakEventProgressData progress = StreakProgress::Progress();
  // The icon reads the current count. The helper above left it at 0, so the 3 expected below can
  // come only from this write.
  progress.milestoneNum = 3;
  StreakProgress::SetProgress(progress);
  hud.icon->gameObject()->SetActive(true);
  // 12,005 seconds are 3 hours, 20 minutes and 5 seconds; from an hour up the seconds are left
  // out. The negative time below is held at zero and takes the shorter form of minutes and
  // seconds.
  hud.icon->OnEventTimerUpdate(3 * 3600 + 20 * 60 + 5);
  EXPECT_EQ(hud.icon->txtTimer->text(), "03h:20m");
  hud.icon->OnEventTimerUpdate(-5);
  EXPECT_EQ(hud.icon->txtTimer->text(), "00m:00s") << "a passed end reads as zero";
  EXPECT_EQ(hud.icon->txtMilestoneNum->text(), "3");
}

}  // namespace
}  // namespace events::streak::ui
