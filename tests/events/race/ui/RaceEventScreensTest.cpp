// The race's screens as a player meets them: the HUD icon (when it shows,
// its place arrows, and the screen a tap opens after settling the round),
// the main screen with its info popup, the track that places each truck by
// its fuel and drives a truck that gained, the round reward screen's three
// taps that pay the place's reward once, and the two marks on the level's
// own screens (the result screen's fuel cans, the extra-time offer's
// warning).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/system/Application.h"
#include "engine/ui/RectTransform.h"
#include "events/race/RaceService.h"
#include "events/race/RaceTestFixture.h"
#include "events/race/RaceViewsPort.h"
#include "events/race/ui/RaceEventDownloadPopupScreen.h"
#include "events/race/ui/RaceEventIcon.h"
#include "events/race/ui/RaceEventLevelIndicators.h"
#include "events/race/ui/RaceEventMainScreen.h"
#include "events/race/ui/RaceEventRewardScreen.h"
#include "events/race/ui/RaceEventUIManager.h"
#include "events/streak/ui/StreakEventUi.h"
#include "progression/citymap/CitySelectionState.h"
#include "scenes/raceviews/RaceViewTemplates.h"
#include "state/global/Global.h"

namespace events::race::ui {
namespace {

using contracts::AnalyticsEventName;
using K = contracts::RaceEventPopup;
using events::race::testing::RaceTest;

// The header row names the language and each later row maps a key to its text. The signs $ and #
// are filled in by the screens: "Round $: #" becomes "Round 1: City Sprint", and in the reward
// line $ is the place and # the round's name. The expected strings in the tests below are spelled
// from these rows, so a changed row needs the same change there.
constexpr const char* kScreenTexts =
    "KEY,English\n"
    "raceEventRounds,Round $: #\n"
    "raceRound1,City Sprint\n"
    "raceRound2,Highway Dash\n"
    "raceRound3,Grand Final\n"
    "raceRewardTxt,You finished in place $ in #!\n"
    "raceFinalRewardTxt,You are the champion of #!\n"
    "racePlayerName,Me\n";

// Puts a RaceService over the fixture's fake world and registers the same object as the engine's
// RaceEvent service. The screens under test and the tests' own calls through Race() therefore act
// on one race.
class RaceScreensTest : public RaceTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the lines below change inherited members such as config_
    // and build the service from m().
    RaceTest::SetUp();
    // These keys must match rows of kScreenTexts. Index 0 takes raceRound1, so the round with
    // currentRoundIndex 0 appears as "City Sprint".
    config_.eventEarlyUnlocked.raceEventRounds[0].roundNameKey = "raceRound1";
    config_.eventEarlyUnlocked.raceEventRounds[1].roundNameKey = "raceRound2";
    config_.eventEarlyUnlocked.raceEventRounds[2].roundNameKey = "raceRound3";
    race_ = std::make_shared<RaceService>(RaceWorld(m().world()));
    race_->manager().data().botNames = names_;
    race_->manager().data().truckIcons.truckIcons = {"a", "b", "c", "d", "e", "f"};
    race_->manager().data().botScoreData = bots_;
    // The lambda looks race_ up each time it is called, so it works from here until TearDown
    // resets the pointer and must not be called after that.
    analytics_->slots = [this] { return &race_->manager().analytics().slots(); };
    engine().SetService<contracts::RaceEvent>(race_);
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against missing
    // texts. TearDown still runs.
    ASSERT_TRUE(Localization::LoadCsv(kScreenTexts));
    raceviews::RegisterRaceViewTemplates();
    RaceEventUIManager::InstallForRun();
    // These switches are static and outlive a test. They are reset here and again in TearDown, so
    // that a test that ends with the back key held, or with a play button clicked, does not change
    // the next one.
    MenuSystem::isBackDisabled = false;
    CitySelectionState::isPlayButtonClicked = false;
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    host_ = engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    host_->set_enabled(false);  // its own start-up would change screens
    // The tests start on the city map. Those that need another screen write this field themselves,
    // as the extra-time test does for each of its rows.
    host_->currentStateID = StateID::CitySelectionState;
  }
  void TearDown() override {
    // The views are taken out of the port before the fixture gives up its service, and the base
    // class is torn down last because its members were in use until then.
    RaceViewsPort::Install(nullptr);
    race_.reset();
    MenuSystem::isBackDisabled = false;
    CitySelectionState::isPlayButtonClicked = false;
    Localization::ResetForTests();
    RaceTest::TearDown();
  }

  static RaceEventUIManager& Ui() { return RaceEventUIManager::Instance(); }
  RaceManager& Race() { return race_->manager(); }
  static std::string Text(const engine::Ref<engine::ui::Text>& label) { return label ? label->text() : "<none>"; }
  // Looks at the whole chain of parents: an object that is switched on under a hidden parent
  // counts as not shown. A null reference counts as not shown too, which lets a test check a view
  // that may never have been made. Tests that care about the object's own switch read activeSelf
  // instead.
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
  // A kind without a view and a view that is hidden both count as closed.
  static bool Open(K kind) {
    RaceEventView* view = Ui().GetPopUp(kind);
    return view && view->IsGameobjectActive();
  }
  // What an animator plays now.
  static engine::AnimatorStateInfo StateOf(const engine::Ref<engine::Animator>& animator) {
    return animator ? animator->GetCurrentAnimatorStateInfo(0) : engine::AnimatorStateInfo{};
  }
  // The argument is in seconds, run as frames of a thirtieth of a second until the sum reaches it.
  // Step(0.05f) runs two frames, since the sum is 0.033 after the first and 0.067 after the
  // second. A test that calls Step(30) here would run thirty seconds.
  void Step(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 30) engine().Step(1.0f / 30);
  }

  // A running first round, announced, with the racers' fuel set (player
  // first) and placed; the track has seen every score but the player's
  // `shownPlayerFuel`.
  void RoundWithFuel(const std::vector<int>& fuel, int shownPlayerFuel = -1) {
    // The race must be running before a round can be started, and the round must exist before its
    // racers can be filled in. ASSERT in a helper returns from the helper only, and the test that
    // called it goes on with its failure recorded.
    Race().StartProcess();
    ASSERT_EQ(Race().currentState(), RaceEventState::Running);
    Race().StartNextRound();
    // This is a copy of the saved progress. Changes to it count only after SetProgress below, and
    // a test that edits progress later repeats the same read, change and store.
    RaceEventProgress p = P();
    p.isTapOnFTUECompleted = true;
    // With the info marked as shown, opening the main screen does not put the info popup over it.
    // The test of the first opening sets this back to false.
    p.isInfoShown = true;
    auto& racers = p.GetCurrentRound()->participantData;
    // The list needs one number for each racer of the round, five in these tests. A shorter list
    // would leave racers with old scores, and a longer one would index past the end.
    ASSERT_EQ(racers.size(), fuel.size());
    for (size_t i = 0; i < fuel.size(); ++i) {
      racers[i].score = fuel[i];
      // The previous score is what the track has already shown. With the default of -1 it equals
      // the new score for everyone and no truck has a way to drive. With fuel 6 and
      // shownPlayerFuel 1 the player's truck still has five cans to show.
      racers[i].prevScore = i == 0 && shownPlayerFuel >= 0 ? shownPlayerFuel : fuel[i];
      // The times differ by one from racer to racer in list order, so racers with equal fuel never
      // share an update time as well.
      racers[i].lastUpdatedScore = now_ + static_cast<int64_t>(i);
    }
    RaceManager::SetProgress(p);
    // Takes no scores as arguments, so the changed progress has to be stored first.
    Race().CalculatePosition();
  }
  // A finished round decided as the icon's tap decides it.
  void Settled(const std::vector<int>& fuel) {
    // Leaves the round decided but its reward unclaimed, which is where the reward tests begin.
    // The previous scores equal the new ones, so a test that wants a drive or an arrow sets
    // prevScore or prevPosition afterwards.
    RoundWithFuel(fuel);
    ASSERT_TRUE(Race().SettleCurrentRound());
  }

  std::shared_ptr<RaceService> race_;
  // Not owned here: the component belongs to the game object made in SetUp.
  MenuSystem* host_ = nullptr;
};

// --- The HUD icon ---

struct Made {
  // Plain pointers into the scene, without ownership. A piece that was not found stays null, so
  // the tests check the one they need before using it.
  RaceEventIcon* icon = nullptr;
  RaceEventIconHandler* handler = nullptr;
  engine::GameObject* root = nullptr;
};

// Builds the icon as the HUD does and then finds its parts from the handler: the handler knows the
// root it switches on and off, and the root carries the icon component. Each lookup depends on the
// one before, so a missing handler leaves all three pointers null.
Made HudIcon() {
  engine::GameObject* hud = engine::GameObject::Create("Hud");
  engine::GameObject* column = engine::GameObject::Create("Column");
  raceviews::BuildRaceHudIcon(column->transform(), hud->transform(), 75.0f);
  Made made;
  made.handler = engine::FindObjectOfType<RaceEventIconHandler>(true);
  made.root = made.handler ? made.handler->raceEventIconObj.get() : nullptr;
  made.icon = made.root ? made.root->GetComponent<RaceEventIcon>() : nullptr;
  return made;
}

TEST_F(RaceScreensTest, TheIconShowsOnTheMapsWhileARoundRunsAndOnALevelMapOnlyAfterAPlayButton) {
  RoundWithFuel({0, 0, 0, 0, 0});
  const Made made = HudIcon();
  ASSERT_NE(made.handler, nullptr);
  EXPECT_FALSE(made.root->activeSelf()) << "hidden until its handler decides";
  // The rows run in order on one icon. It starts hidden and the first four rows each flip it, so
  // they test the change as well as the result: shown, hidden, shown, hidden. The third and fourth
  // rows both have the play button clicked, which shows that the click does not bring the icon
  // into a level.
  const struct {
    const char* what;
    StateID state;
    bool online;
    bool playClicked;
    bool shown;
  } rows[] = {
      {"the city map", StateID::CitySelectionState, true, false, true},
      {"a level map reached by a street tap", StateID::LevelSelectionState, true, false, false},
      {"a level map reached by a play button", StateID::LevelSelectionState, true, true, true},
      {"a level", StateID::InGameState, true, true, false},
      {"the city map offline", StateID::CitySelectionState, false, false, false},
  };
  for (const auto& row : rows) {
    // The connection and the click are set before ApplyIconState, because that call receives only
    // the screen and has to find the other two itself.
    engine::Application::set_internetReachability(row.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                             : engine::NetworkReachability::NotReachable);
    CitySelectionState::isPlayButtonClicked = row.playClicked;
    made.handler->ApplyIconState(row.state);
    EXPECT_EQ(made.root->activeSelf(), row.shown) << row.what;
  }

  // Switched off by the served record, or below the unlock level: hidden at
  // the next check, whatever the screen.
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The last row left the icon hidden. It is brought back before each of the two checks below,
  // since a root that is already off would pass them without proving anything.
  made.handler->ApplyIconState(StateID::CitySelectionState);
  ASSERT_TRUE(made.root->activeSelf());
  // Level 5 hides the icon and level 6 shows it again, so the two values stand on either side of
  // the unlock level.
  playerLevel_ = 5;
  made.handler->CheckAndHandleIcon();
  EXPECT_FALSE(made.root->activeSelf()) << "below the unlock level";
  playerLevel_ = 6;
  made.handler->ApplyIconState(StateID::CitySelectionState);
  config_.enableFeature = false;
  made.handler->CheckAndHandleIcon();
  EXPECT_FALSE(made.root->activeSelf()) << "switched off";
}

TEST_F(RaceScreensTest, TheIconsArrowsShowPlacesGainedOrLostUntilTheTrackHasShownThem) {
  RoundWithFuel({0, 0, 0, 0, 0});
  const Made made = HudIcon();
  ASSERT_NE(made.icon, nullptr);
  // No handler call has been made in this test, so the root is switched on by hand. The arrows
  // count as shown only under an active parent.
  made.root->SetActive(true);
  EXPECT_NE(Text(made.icon->txtTimer), "") << "the time left";
  // A smaller place is the better one: place 1 after a shown place 3 is a gain and points up, 3
  // after 1 points down, and an unchanged place shows neither arrow.
  const struct {
    int place;
    int shownPlace;
    bool up;
    bool down;
  } rows[] = {{1, 3, true, false}, {3, 1, false, true}, {2, 2, false, false}};
  for (const auto& row : rows) {
    RaceEventProgress p = P();
    p.GetCurrentRound()->participantData[0].curPosition = row.place;
    p.GetCurrentRound()->participantData[0].prevPosition = row.shownPlace;
    RaceManager::SetProgress(p);
    made.icon->ChckandEnableIndicators();
    EXPECT_EQ(Shown(made.icon->promoteIndicatorIcon), row.up) << row.place << " after " << row.shownPlace;
    EXPECT_EQ(Shown(made.icon->demoteIndicatorIcon), row.down) << row.place << " after " << row.shownPlace;
  }

  // Gained: the track shows the new place and the arrow goes.
  Settled({9, 0, 0, 0, 0});
  RaceEventProgress p = P();
  // Nine cans against none put the player in first place. A last shown place of 3 makes that a
  // gain, so there is an arrow for the track to clear.
  p.GetCurrentRound()->participantData[0].prevPosition = 3;
  RaceManager::SetProgress(p);
  made.icon->ChckandEnableIndicators();
  ASSERT_TRUE(Shown(made.icon->promoteIndicatorIcon));
  // ChckandEnableIndicators is not called again after this line, so opening the main screen has to
  // record the place as shown and also refresh the icon's arrows.
  race_->ShowPopup(K::mainScreen, nullptr);
  EXPECT_FALSE(Shown(made.icon->promoteIndicatorIcon)) << "seen on the track";
}

TEST_F(RaceScreensTest, ATapSettlesTheRoundOnceAndOpensTheScreenThatFitsIt) {
  const Made made = HudIcon();
  ASSERT_NE(made.icon, nullptr);
  // Not yet announced: the announcement.
  Race().StartProcess();
  made.icon->OnTapIcon();
  EXPECT_TRUE(Open(K::announcementScreen));
  EXPECT_TRUE(P().isTapOnFTUECompleted) << "the icon's lesson is done with the first tap";
  // Closing one popup may open another, as a closed announcement leads to the main screen. The
  // second call closes what the first may have brought up.
  Ui().ForceCloseAllPopup();
  Ui().ForceCloseAllPopup();

  // The player's truck in at second place: the main screen, the round won
  // and reported once.
  RoundWithFuel({10, 12, 3, 2, 1});
  // Drops the events sent while the round was prepared, so the counts below cover the taps alone.
  analytics_->sent.clear();
  made.icon->OnTapIcon();
  EXPECT_TRUE(Open(K::mainScreen));
  EXPECT_EQ(P().GetCurrentRound()->roundStatus, RaceEventRoundStatus::Completed);
  EXPECT_EQ(analytics_->Count(AnalyticsEventName::race_fin), 1);
  Ui().ForceCloseAllPopup();
  // This tap finds the round already Completed. It may open a screen again, but it must not settle
  // or report the round a second time.
  made.icon->OnTapIcon();
  EXPECT_EQ(analytics_->Count(AnalyticsEventName::race_fin), 1) << "a decided round is reported once";
}

TEST_F(RaceScreensTest, ATapAfterThreeRacersFinishedFirstOpensTheLostPopup) {
  const Made made = HudIcon();
  // Round 1 takes 10 fuel. Racers with 10, 11 and 12 have filled the three rewarded places, so the
  // player with 4 can no longer win one.
  RoundWithFuel({4, 10, 11, 12, 1});
  analytics_->sent.clear();
  made.icon->OnTapIcon();
  EXPECT_TRUE(Open(K::lostScreen));
  EXPECT_EQ(analytics_->Count(AnalyticsEventName::race_fin), 1);
  EXPECT_EQ(P().currentRoundIndex, 0) << "the lost popup started the race over";
}

TEST_F(RaceScreensTest, ATapOfflineExplainsInTheTooltipAndOpensNothing) {
  RoundWithFuel({0, 0, 0, 0, 0});
  const Made made = HudIcon();
  made.root->SetActive(true);
  // The connection goes after the icon is up and the handler is not told, so the tap itself has to
  // notice it.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  made.icon->OnTapIcon();
  ASSERT_NE(made.icon->tooltip.get(), nullptr);
  EXPECT_TRUE(made.icon->tooltip->gameObject()->activeSelf());
  EXPECT_EQ(made.icon->tooltip->shownKey(), kRaceTooltipNoInternet);
  EXPECT_FALSE(Ui().IsAnyPopupActive());
}

TEST_F(RaceScreensTest, WithoutTheBundleATapWaitsOnTheDownloadAndOpensTheRoundWhenItIsIn) {
  Race().StartProcess();
  // The bundle is missing before the icon is made and tapped. The popup has to remember that the
  // tap wanted the round, because nothing below taps again.
  bundle_ = false;
  const Made made = HudIcon();
  made.icon->OnTapIcon();
  auto* download = Ui().GetPopUpAs<RaceEventDownloadPopupScreen>(K::downloadPopup);
  ASSERT_NE(download, nullptr);
  EXPECT_TRUE(download->IsGameobjectActive());

  // A fetch that brought nothing: the no-connection panel, still open.
  race_->bundle().onDone.Invoke();
  EXPECT_TRUE(download->IsGameobjectActive());
  EXPECT_TRUE(Shown(download->noInternetPanel));
  EXPECT_FALSE(Shown(download->downloadPanel));

  // The same signal as before, now with the bundle present. The popup judges by whether the bundle
  // is there and not by the signal alone, which is why the first Invoke left it open.
  bundle_ = true;
  race_->bundle().onDone.Invoke();
  EXPECT_FALSE(download->IsGameobjectActive()) << "closed by itself once the bundle is in";
  EXPECT_TRUE(Open(K::announcementScreen)) << "and the round it was tapped for opens";
}

// --- The main screen and the track ---

TEST_F(RaceScreensTest, TheMainScreenNamesTheRoundAndOpensTheInfoOnlyTheFirstTime) {
  RoundWithFuel({0, 0, 0, 0, 0});
  RaceEventProgress p = P();
  // RoundWithFuel marks the info as shown. This takes the mark back, so the next opening counts as
  // the first.
  p.isInfoShown = false;
  RaceManager::SetProgress(p);
  PopUpManager::set_IsRaceEventMainScreenEnableForUser(true);
  race_->ShowPopup(K::mainScreen, nullptr);
  auto* main = Ui().GetPopUpAs<RaceEventMainScreen>(K::mainScreen);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(Text(main->roundInfo), "Round 1: City Sprint");
  EXPECT_EQ(Text(main->timerTxt), "3d:00h");
  EXPECT_TRUE(Open(K::infoScreen)) << "the first opening explains the race";
  EXPECT_TRUE(P().isInfoShown);
  EXPECT_EQ(P().lastSeenMainScreen, now_);
  EXPECT_FALSE(PopUpManager::IsRaceEventMainScreenEnableForUser()) << "it clears its own flag";
  EXPECT_TRUE(Race().isMainScreenSeenOnce);

  // The info lies over the main screen, so the first back closes the info and the second closes
  // the main screen.
  EXPECT_TRUE(race_->OnBack());
  EXPECT_FALSE(Open(K::infoScreen));
  EXPECT_TRUE(race_->OnBack());
  EXPECT_FALSE(Open(K::mainScreen));
  // Moves the clock so that the second opening's time differs from the first. Without it, an
  // opening that stored nothing would pass the last check.
  now_ += 90;
  race_->ShowPopup(K::mainScreen, nullptr);
  EXPECT_FALSE(Open(K::infoScreen)) << "once per saved race";
  EXPECT_EQ(P().lastSeenMainScreen, now_) << "every opening is remembered";
}

TEST_F(RaceScreensTest, TheTrackPlacesEachTruckByItsFuelWithItsNameCounterAndTrophy) {
  // Round 1 takes 10 fuel; the second racer is past it.
  RoundWithFuel({5, 12, 0, 3, 7});
  race_->ShowPopup(K::mainScreen, nullptr);
  auto* handler = Ui().GetPopUp(K::mainScreen)->gameObject()->GetComponent<RaceEventTrackHandler>();
  ASSERT_NE(handler, nullptr);
  ASSERT_EQ(handler->raceEventTracks.size(), 5u);
  const RaceEventProgress p = P();
  const auto& racers = p.GetCurrentRound()->participantData;
  // The share is fuel over the round's 10, held at 1: 5 gives 0.5, and 12 gives 1.0 with the
  // counter reading 10/10. The trophy is the place counted from zero. By fuel the order is 12, 7,
  // 5, so lane 1 has trophy 0, lane 4 has trophy 1 and the player's lane 0 has trophy 2.
  const struct {
    int lane;
    float share;
    const char* counter;
    int trophy;  // -1: none
  } rows[] = {
      {0, 0.5f, "5/10", 2}, {1, 1.0f, "10/10", 0}, {2, 0.0f, "0/10", -1}, {3, 0.3f, "3/10", -1}, {4, 0.7f, "7/10", 1}};
  for (const auto& row : rows) {
    RaceEventTrack* lane = handler->raceEventTracks[static_cast<size_t>(row.lane)].get();
    ASSERT_NE(lane, nullptr);
    const float start = lane->startPos->anchoredPosition().x;
    const float finish = lane->finalPos->anchoredPosition().x;
    // The truck stands on the straight line between the lane's two marks, so a share of 0.3 is
    // three tenths of the way from start to finish.
    EXPECT_NEAR(lane->truckObj->anchoredPosition().x, start + row.share * (finish - start), 0.01f) << row.lane;
    EXPECT_EQ(Text(lane->fuelCountTxt), row.counter) << row.lane;
    // The player's lane in the player's language.
    const std::string name = row.lane == 0 ? "Me" : racers[static_cast<size_t>(row.lane)].userName;
    EXPECT_EQ(Text(lane->playerTxt), name);
    EXPECT_EQ(Text(lane->playerInitialTxt), name.substr(0, 1));
    for (int place = 0; place < 3; ++place)
      EXPECT_EQ(Shown(lane->trophyObjs[static_cast<size_t>(place)]), place == row.trophy)
          << "lane " << row.lane << " trophy " << place;
  }
  EXPECT_FALSE(MenuSystem::isBackDisabled) << "no truck drove";
  EXPECT_FALSE(Open(K::rewardScreen)) << "the player has not finished";

  // The screen's and the trophies' animations: a round with fuel plays
  // "Progress"; a lane new in the first three makes its trophy jump.
  Step(0.05f);
  EXPECT_TRUE(StateOf(handler->mainScreenAnimator).IsName("Progress"));
  // Lane 1 is first and holds a trophy but does not jump, so having a trophy is not enough to play
  // the effect. Lane 2 has no fuel and no trophy and must stay still.
  const struct {
    int lane;
    bool jumps;
  } trophies[] = {{0, true}, {1, false}, {2, false}, {4, true}};
  for (const auto& row : trophies)
    EXPECT_EQ(StateOf(handler->raceEventTracks[static_cast<size_t>(row.lane)]->trophyEffect).IsName("TrophySwitch"),
              row.jumps)
        << "lane " << row.lane;
}

TEST_F(RaceScreensTest, TheMainScreenOfARoundNobodyHasScoredInPlaysItsEntry) {
  RoundWithFuel({0, 0, 0, 0, 0});
  race_->ShowPopup(K::mainScreen, nullptr);
  auto* handler = Ui().GetPopUp(K::mainScreen)->gameObject()->GetComponent<RaceEventTrackHandler>();
  Step(0.05f);
  EXPECT_TRUE(StateOf(handler->mainScreenAnimator).IsName("Entry"));
}

TEST_F(RaceScreensTest, APlayerTruckThatGainedDrivesThereHoldingTheBackKeyAndAWinThenOpensTheReward) {
  Settled({10, 6, 2, 1, 0});
  RaceEventProgress p = P();
  // Settled leaves no gain to show. An old score of 4 against the new 10 gives the truck a drive
  // from 0.4 of the lane to its end.
  p.GetCurrentRound()->participantData[0].prevScore = 4;
  RaceManager::SetProgress(p);
  race_->ShowPopup(K::mainScreen, nullptr);
  RaceEventTrack* lane =
      Ui().GetPopUp(K::mainScreen)->gameObject()->GetComponent<RaceEventTrackHandler>()->raceEventTracks[0].get();
  const float start = lane->startPos->anchoredPosition().x;
  const float finish = lane->finalPos->anchoredPosition().x;
  EXPECT_NEAR(lane->truckObj->anchoredPosition().x, start + 0.4f * (finish - start), 0.01f) << "from its old place";
  // The back key is blocked as soon as the screen opens, before the truck has moved, so it cannot
  // close the screen during the wait before the drive.
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  Ui().GetPopUpAs<RaceEventMainScreen>(K::mainScreen)->OnClickCloseButton();
  EXPECT_TRUE(Open(K::mainScreen)) << "the screen's buttons wait for the truck";
  // The new score is saved as shown when the drive begins, not when it ends. Opening the screen
  // again after an interrupted drive therefore does not repeat it.
  EXPECT_EQ(P().GetCurrentRound()->participantData[0].prevScore, 10) << "the drive is shown once";
  Step(1.1f);
  EXPECT_TRUE(StateOf(lane->truckAnim).IsName("Accelerate")) << "the truck drives";

  Step(4.0f);
  EXPECT_FALSE(StateOf(lane->truckAnim).IsName("Accelerate")) << "and stops";
  EXPECT_NEAR(lane->truckObj->anchoredPosition().x, finish, 0.01f);
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_TRUE(Open(K::rewardScreen)) << "first place opens the round's reward";
}

TEST_F(RaceScreensTest, AScreenClosedWhileTheTruckDrivesFreesTheBackKey) {
  RoundWithFuel({6, 0, 0, 0, 0}, 1);
  race_->ShowPopup(K::mainScreen, nullptr);
  ASSERT_TRUE(MenuSystem::isBackDisabled);
  // Switches the object off directly, without the screen's own close button. The drive's normal
  // end never comes, so the block has to be lifted when the object is disabled.
  Ui().GetPopUp(K::mainScreen)->gameObject()->SetActive(false);
  EXPECT_FALSE(MenuSystem::isBackDisabled) << "a held back key would leave the map unable to go back";
}

// The play button's streets on the city map: the last-played street while
// its last level is unstarred; else the first open street, starred or not;
// without a last-played street the latest street, then the first unstarred
// open one; the defaults last.
TEST_F(RaceScreensTest, PlayOnTheCityMapPicksTheStreetByTheFixedRules) {
  // Stars lie in one flat list, street after street. With 40 levels to a street, the last level of
  // street 1 is slot 1 * 40 + 39 = 79. Street 14 ends after 30 levels.
  const auto starLast = [](int city) {
    const int last = city == 14 ? 30 : Global::totalLevelsPerCity[static_cast<size_t>(city)];
    Global::starsAchievedPerLevel[static_cast<size_t>(city * Global::totalLevelsPerCity[static_cast<size_t>(city)] +
                                                      last - 1)] = 3;
  };
  // latestUnlocked counts from one while streets count from zero, so a value of 3 means street 2.
  // In the second row street 5 is not open, the answer falls to street 2 and the last-played
  // street is rewritten to 2. In the third row the answer is street 0 but the last-played street
  // stays 1. In the fifth, streets 0 and 1 are won and 3 is the first open one left.
  const struct {
    const char* what;
    int lastPlayed;
    int latestUnlocked;
    std::vector<int> open;  // unlocked and downloaded
    std::vector<int> unlockedOnly;
    std::vector<int> starred;
    std::optional<int> street;
    int lastPlayedAfter;
  } rows[] = {
      {"the last-played street still to win", 2, 3, {0, 1, 2}, {}, {}, 2, 2},
      {"a locked last-played street gives way to the latest", 5, 3, {0, 1, 2}, {}, {}, 2, 2},
      {"a won last-played street: the first open street", 1, 2, {0, 1}, {}, {0, 1}, 0, 1},
      {"no last-played street: the latest", -1, 2, {0, 1}, {}, {}, 1, -1},
      {"the latest won: the first open street still to win", -1, 2, {0, 1, 3}, {}, {0, 1}, 3, -1},
      {"nothing downloaded: a default still to win", -1, 1, {}, {1}, {}, 1, -1},
      {"nothing open", -1, 1, {}, {}, {}, std::nullopt, -1},
  };
  for (const auto& row : rows) {
    // These lists are global, so each row sets them anew: 24 streets and 960 levels, which is 40
    // for each street.
    Global::citiesUnlocked.assign(24, false);
    Global::citiesDownloaded.assign(24, false);
    Global::starsAchievedPerLevel.assign(960, 0);
    for (int c : row.open)
      Global::citiesUnlocked[static_cast<size_t>(c)] = Global::citiesDownloaded[static_cast<size_t>(c)] = true;
    for (int c : row.unlockedOnly) Global::citiesUnlocked[static_cast<size_t>(c)] = true;
    for (int c : row.starred) starLast(c);
    Global::latestCityUnlocked = row.latestUnlocked;
    CitySelectionState::set_LastPlayedCityID(row.lastPlayed);
    // The argument is the list of default streets. A default still has to be unlocked: street 1 is
    // chosen in the sixth row because it is unlocked, though not downloaded, and the last row gets
    // no street at all.
    EXPECT_EQ(RaceEventMainScreen::StreetToPlay({0, 1, 6}), row.street) << row.what;
    EXPECT_EQ(CitySelectionState::LastPlayedCityID(), row.lastPlayedAfter) << row.what;
  }
}

TEST_F(RaceScreensTest, PlayOnALevelMapStartsTheFirstUnstarredLevelElseTheStreetsLast) {
  Global::starsAchievedPerLevel.assign(960, 0);
  // Levels count from zero. Stars on 0, 1 and 2 make level 3 the first one open to win.
  for (int n = 0; n < 3; ++n) Global::starsAchievedPerLevel[static_cast<size_t>(n)] = 2;
  EXPECT_EQ(RaceEventMainScreen::LevelToPlay(0), 3) << "the first level without stars";
  // Stars go to slot 119 alone, the last level of street 2. That is enough for the answer 39,
  // although the slots before it are still at zero.
  Global::starsAchievedPerLevel[static_cast<size_t>(2 * 40 + 39)] = 1;
  EXPECT_EQ(RaceEventMainScreen::LevelToPlay(2), 39) << "every level starred: the last";
  Global::starsAchievedPerLevel[static_cast<size_t>(14 * 40 + 29)] = 3;
  EXPECT_EQ(RaceEventMainScreen::LevelToPlay(14), 29) << "the space street's 30 levels";
}

// --- The round reward ---

TEST_F(RaceScreensTest, TheRewardScreensThreeTapsClaimThePlacesRewardOnceCollectAndClose) {
  Settled({10, 12, 3, 2, 1});
  // The main screen is opened first so that it lies under the reward, because the end of the test
  // checks that both close together.
  race_->ShowPopup(K::mainScreen, nullptr);
  race_->ShowPopup(K::rewardScreen, nullptr);
  auto* reward = Ui().GetPopUpAs<RaceEventRewardScreen>(K::rewardScreen);
  ASSERT_NE(reward, nullptr);
  Step(1.2f);
  EXPECT_EQ(Text(reward->roundTxt), "Round 1: City Sprint");
  EXPECT_EQ(Text(reward->rewardDescTxt), "You finished in place 2 in City Sprint!");
  EXPECT_TRUE(Shown(reward->trophies[1])) << "the second place's trophy";
  EXPECT_TRUE(StateOf(reward->rewardScreenAnimator).IsName("In")) << "the presentation comes in";

  EXPECT_TRUE(reward->OnBack()) << "claim";
  Step(0.05f);
  EXPECT_TRUE(StateOf(reward->rewardScreenAnimator).IsName("Open"));
  // One entry per payment, each with its own list of rewards, so granted[0][0] is the first reward
  // of the first payment. The size is checked before the entry is read.
  ASSERT_EQ(rewards_->granted.size(), 1u);
  EXPECT_EQ(rewards_->granted[0][0].rewardValue, 500) << "the second place's reward";
  // The fake records whether the round was already marked as claimed when the payment arrived.
  // With the mark saved first, an interruption between the two steps cannot lead to a second
  // payment.
  EXPECT_TRUE(rewards_->claimedWhenGranted[0]) << "written off before it is paid";
  ASSERT_EQ(reward->lstReward.size(), 1u);
  EXPECT_EQ(Text(reward->lstReward[0]->txtReward), "500");
  EXPECT_TRUE(Shown(reward->lstReward[0]->coinRewardObj));
  EXPECT_FALSE(Shown(reward->lstReward[0]->gemRewardObj));
  EXPECT_EQ(P().currentRoundIndex, 1) << "the race moves on";
  EXPECT_TRUE(flags_[RacePopupFlag::Announcement]) << "the next round is announced";

  // Collecting starts the flight and closes nothing yet. The screen goes by itself when the
  // flight's time is over, without a further tap.
  EXPECT_TRUE(reward->OnBack()) << "collect";
  EXPECT_TRUE(Open(K::rewardScreen)) << "the items fly first";
  // This scene's HUD takes no trail: the flight's time closes the screen.
  Step(2.0f);
  EXPECT_FALSE(Open(K::rewardScreen)) << "their arrival closes the screen";
  EXPECT_FALSE(Open(K::mainScreen)) << "and the main screen under it";
  EXPECT_EQ(rewards_->granted.size(), 1u) << "paid once";
  EXPECT_FALSE(Race().ClaimRoundReward()) << "nothing is due any more";
}

TEST_F(RaceScreensTest, TheRewardLineNamesThePlaceAndTheFinalRoundsWinnerIsTheChampion) {
  // The champion's line needs both the final round and first place. In the last row the player
  // reaches 15 but a racer has 16, so the ordinary line names place 2. The event is over after the
  // final in both of those rows, whatever the place.
  const struct {
    int roundIndex;
    std::vector<int> fuel;  // round 1 and 2 take 10 and 12, the final 15
    const char* line;
    bool eventOver;
  } rows[] = {
      {0, {10, 3, 2, 1, 0}, "You finished in place 1 in City Sprint!", false},
      {2, {15, 3, 2, 1, 0}, "You are the champion of Grand Final!", true},
      {2, {15, 16, 2, 1, 0}, "You finished in place 2 in Grand Final!", true},
  };
  for (const auto& row : rows) {
    // The race lives in PlayerPrefs. Wiping them and the popup flags gives each row a new race, so
    // an ended event from one row does not carry over to the next.
    engine::PlayerPrefs::DeleteAll();
    flags_.clear();
    Race().StartProcess();
    RaceEventProgress p = P();
    // The round is chosen before Settled, because Settled starts whichever round the saved index
    // points to.
    p.currentRoundIndex = row.roundIndex;
    RaceManager::SetProgress(p);
    Settled(row.fuel);
    race_->ShowPopup(K::rewardScreen, nullptr);
    auto* reward = Ui().GetPopUpAs<RaceEventRewardScreen>(K::rewardScreen);
    ASSERT_NE(reward, nullptr);
    Step(1.2f);
    EXPECT_EQ(Text(reward->rewardDescTxt), row.line);
    // This one tap claims the reward, and the claim decides what follows: the next round's
    // announcement, or the end of the event after the final.
    reward->OnBack();
    EXPECT_EQ(flags_[RacePopupFlag::EventOver], row.eventOver) << row.line;
    EXPECT_EQ(flags_[RacePopupFlag::Announcement], !row.eventOver) << row.line;
    EXPECT_EQ(P().isEventEndedEarly, row.eventOver) << row.line;
    Ui().ForceCloseAllPopup();
    Ui().ForceCloseAllPopup();
    Ui().ForceCloseAllPopup();
  }
}

// --- The level's screens ---

TEST_F(RaceScreensTest, TheResultScreenShowsTheLevelsFuelCansOnlyAfterAGain) {
  RoundWithFuel({0, 0, 0, 0, 0});
  engine::GameObject* screen = engine::GameObject::Create("ResultScreen");
  auto* fuel = screen->AddComponent<RaceEventFuelCollectionScreen>();
  fuel->container = screen;
  level_ = 1;
  // The fuel screen is not called from here. It learns of the gain from the race's own report, and
  // makes its view when the report comes.
  Race().UpdateRaceScoreData(3);
  ASSERT_TRUE(fuel->raceEventFuelCanindicator);
  EXPECT_TRUE(Shown(fuel->raceEventFuelCanindicator));
  EXPECT_EQ(Text(fuel->eventFuelCanIcon->fuelCollected), "x3");
  engine::GameObject* first = fuel->raceEventFuelCanindicator.get();

  // The next result on the same screen: the view again, with the new count.
  screen->SetActive(false);
  screen->SetActive(true);
  EXPECT_FALSE(Shown(fuel->raceEventFuelCanindicator)) << "hidden until the race reports";
  level_ = 2;
  Race().UpdateRaceScoreData(2);
  EXPECT_EQ(fuel->raceEventFuelCanindicator.get(), first) << "one view";
  EXPECT_EQ(Text(fuel->eventFuelCanIcon->fuelCollected), "x2");

  // A level that adds nothing shows nothing.
  screen->SetActive(false);
  screen->SetActive(true);
  // Level 3 already has its three stars and the report brings no cans. The player's total of 9 is
  // not zero, so the view has to go by what the level added and not by the total.
  Global::starsAchievedPerLevel[3] = 3;
  level_ = 3;
  RaceEventProgress p = P();
  p.GetCurrentRound()->participantData[0].score = 9;
  RaceManager::SetProgress(p);
  Race().UpdateRaceScoreData(0);
  EXPECT_FALSE(Shown(fuel->raceEventFuelCanindicator));
}

TEST_F(RaceScreensTest, TheExtraTimeOfferWarnsOnlyWhileARoundIsRacedInAStreetLevel) {
  // The first row is the one that warns, and each later row differs from it in a single condition.
  // A row that fails therefore names the condition that is no longer checked.
  const struct {
    const char* what;
    int street;
    StateID state;
    bool started;
    bool superChef;
    bool shown;
  } rows[] = {
      {"a street's level in a raced round", 3, StateID::InGameState, true, false, true},
      {"the festival truck", 24, StateID::InGameState, true, false, false},
      {"a super-chef level", 3, StateID::InGameState, true, true, false},
      {"a round not started", 3, StateID::InGameState, false, false, false},
      {"outside a level", 3, StateID::LevelSelectionState, true, false, false},
  };
  for (const auto& row : rows) {
    // Without this the row with a round not started would find the round that an earlier row had
    // started.
    engine::PlayerPrefs::DeleteAll();
    Race().StartProcess();
    if (row.started) Race().StartNextRound();
    Global::cityID = row.street;
    Global::isSuperChefGameMode = row.superChef;
    host_->currentStateID = row.state;
    engine::GameObject* offer = engine::GameObject::Create("ExtraTimeOffer");
    // The object is off while the component is added, so the container is in place before the
    // component is first enabled. Switching it on afterwards is what makes it decide about the
    // warning.
    offer->SetActive(false);
    auto* warning = offer->AddComponent<RaceEventETBQuitHandler>();
    warning->cointainer = offer;
    offer->SetActive(true);
    EXPECT_EQ(Shown(warning->raceEventProgressLostIndicator), row.shown) << row.what;
    offer->SetActive(false);
    EXPECT_FALSE(Shown(warning->raceEventProgressLostIndicator)) << row.what;
  }
  // A static switch that this fixture's TearDown does not reset, so the test puts it back itself.
  Global::isSuperChefGameMode = false;
}

}  // namespace
}  // namespace events::race::ui
