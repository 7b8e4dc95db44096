// Entering and leaving the pause screen: the stopped clock and its restart,
// the muted effects, the view's own canvas, the HUD and the quests panel over
// the level, the tutorial step started on entry and the quests refresh.

#include "PauseTestSupport.h"
#include "core/net/NetworkSignals.h"

namespace pause_test {
namespace {

// The quests panel is left out here; the signal count matters too: the vector must equal one true,
// so a second pause signal on entry would fail.
TEST_F(PauseTest, EnteringStopsTheClockMutesEffectsAndLiftsTheViewOverTheLevel) {
  engine::AudioSource* effect = ListedEffect();
  std::vector<bool> networkPauses;
  auto onPause = [&networkPauses](const OnPauseNetworkCheckSignal& s) { networkPauses.push_back(s.isPaused); };
  Hub::Me().SubscribeSignal<OnPauseNetworkCheckSignal>(engine::Delegate<const OnPauseNetworkCheckSignal&>(onPause));
  // Both values are set up to be visibly changed: the flag starts true and must end false, and the
  // label must read 340, which shows that entry brought the counters up to date.
  GameManagerWallet::set_TC(340);
  MainMenuState::dontUpdateHUD = true;

  EnterPause();

  EXPECT_EQ(Current(), StateID::PauseMenuState);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(PauseMenuState::isGamePause);
  EXPECT_TRUE(Global::isGamePlayState);
  EXPECT_TRUE(pause->enabled());
  EXPECT_TRUE(effect->mute());
  EXPECT_EQ(networkPauses, std::vector<bool>{true});
  EXPECT_TRUE(Shown(pauseView));
  auto* canvas = pauseView->GetComponent<engine::ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->overrideSorting());
  EXPECT_EQ(canvas->sortingLayerName(), "CanvasLayer");
  EXPECT_EQ(canvas->sortingOrder(), 51);
  EXPECT_NE(pauseView->GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
  EXPECT_TRUE(Shown(menuHud));
  EXPECT_FALSE(MainMenuState::dontUpdateHUD);
  EXPECT_EQ(menu->menuHudTotalCoins->text(), "340");
}

TEST_F(PauseTest, ResumingRestartsTheClockAndTakesBackWhatEnteringAdded) {
  engine::AudioSource* effect = ListedEffect();
  EnterPause();
  // Leaving goes through the screen's own OnBack, so the test covers the path from there to the
  // host's switch back to the level.
  pause->OnBack();
  Step();  // the added canvas goes at the end of the frame

  EXPECT_EQ(Current(), StateID::InGameState);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(PauseMenuState::isGamePause);
  EXPECT_FALSE(Global::isGamePlayState);
  EXPECT_FALSE(pause->enabled());
  EXPECT_FALSE(effect->mute());
  EXPECT_FALSE(Shown(pauseView));
  EXPECT_FALSE(pauseParent->activeSelf());
  EXPECT_EQ(pauseView->GetComponent<engine::ui::Canvas>(), nullptr);
  EXPECT_EQ(pauseView->GetComponent<engine::ui::GraphicRaycaster>(), nullptr);

  // Paused again: one canvas, not a second one stacked on a dying first.
  EnterPause();
  // GetComponent would look the same with one canvas or two, so the count is checked instead.
  EXPECT_EQ(pauseView->GetComponents<engine::ui::Canvas>().size(), 1u);
}

// With a canvas already on the view, entry must set order 51 on that one, and leaving must not
// remove it. The Step matters: removal takes effect at the end of a frame, so checking sooner
// would prove nothing.
TEST_F(PauseTest, ACanvasTheViewCarriesItselfStaysAfterThePause) {
  auto* own = pauseView->AddComponent<engine::ui::Canvas>();
  EnterPause();
  EXPECT_EQ(own->sortingOrder(), 51);
  pause->OnBack();
  Step();
  EXPECT_EQ(pauseView->GetComponent<engine::ui::Canvas>(), own);
}

TEST_F(PauseTest, LeavingKeepsEffectsMutedWhileStillPausedOrWhileSoundsAreOff) {
  struct Row {
    const char* name;
    bool sfxOn;
    bool pausedOnExit;
    bool mutedAfter;
  };
  // Effects stay muted if the pause still holds or sounds are off; only the first row, with
  // neither, unmutes. Each pass lists a new source, so the mute left by one row can't decide the
  // next.
  for (const Row& row :
       {Row{"resumed with sounds on", true, false, false}, Row{"sounds switched off", false, false, true},
        Row{"left while the pause still holds", true, true, true}}) {
    SCOPED_TRACE(row.name);
    engine::AudioSource* effect = ListedEffect();
    Global::set_isSfxOn(row.sfxOn);
    EnterPause();
    // Written after EnterPause, because entry sets the flag to true and would overwrite the row's
    // value. The switch below goes straight to the host, so OnBack has no part in it.
    PauseMenuState::isGamePause = row.pausedOnExit;
    host->changeState(StateID::InGameState, false);
    EXPECT_EQ(effect->mute(), row.mutedAfter);
  }
}

TEST_F(PauseTest, RewardsInFlightVanishWhilePausedButAnEmptyParentStays) {
  EnterPause();
  EXPECT_TRUE(flights->activeSelf());
  pause->OnBack();

  // BuildScene leaves this parent childless, so the first pause kept it active. One child is
  // enough for the second pause to hide it.
  Child("Coin", flights);
  EnterPause();
  EXPECT_FALSE(flights->activeSelf());
}

TEST_F(PauseTest, EntryLiftsTheQuestsPanelAndStartsAtMostOneTutorialStep) {
  struct Row {
    const char* name;
    bool achievementDone;
    bool missionDone;
    bool firstAchievementUnlocked;
    bool missionHint;
    bool chefMode;
    bool panelShown;
    Journal expected;
  };
  // With just the mission tutorial done, the achievement step 65 is due, provided its achievement
  // is unlocked; with just the achievement tutorial done, step 67 is due. Neither done, or a chef
  // mode, gives no step and no panel.
  const std::vector<Row> rows = {
      {"no tutorial done yet", false, false, true, true, false, false, {}},
      {"achievement step due", false, true, true, true, false, true, {"show step 65"}},
      {"achievement step not unlocked yet: the quests tutorial",
       false,
       true,
       false,
       true,
       false,
       true,
       {"quest onboarding"}},
      {"mission step due", true, false, true, true, false, true, {"show step 67"}},
      {"both done: the quests tutorial", true, true, true, true, false, true, {"quest onboarding"}},
      {"super-chef mode", true, true, true, true, true, false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Global::set_isAchievementOnBoardingDone(row.achievementDone);
    Global::set_isMissionOnBoardingDone(row.missionDone);
    Global::set_showOnBoardingForMissions(row.missionHint);
    Global::set_isLetsStartCookingOnBoardingDone(true);
    Global::isSuperChefGameMode = row.chefMode;
    achievements->firstUnlocked = row.firstAchievementUnlocked;
    // Cleared for each row, since a true left by a row that showed a step would fail the check in
    // a row that shows none.
    tutorial->playing = false;
    host->currentState = host->states[0];
    host->currentStateID = StateID::InGameState;
    journal.clear();

    // EnterPause is not used here because it empties the journal after the switch, and the entries
    // written during entry are what this test reads.
    host->changeState(StateID::PauseMenuState, false);

    Journal steps;
    // Entry also journals other calls, such as the level screen's exit, so only the two tutorial
    // entries are kept. Searching backwards from position 0 makes rfind a prefix test.
    for (const std::string& e : journal)
      if (e.rfind("show step", 0) == 0 || e == "quest onboarding") steps.push_back(e);
    EXPECT_EQ(steps, row.expected);
    // Only a numbered step marks the tutorial as playing; the quests tutorial does not. The empty
    // check comes first, so expected[0] is not read for rows that expect nothing.
    EXPECT_EQ(tutorial->playing, !row.expected.empty() && row.expected[0].rfind("show step", 0) == 0);
    EXPECT_EQ(Shown(questPanel), row.panelShown);
    if (row.panelShown) {
      EXPECT_EQ(questPanel->GetComponent<engine::ui::Canvas>()->sortingOrder(), 75);
    }

    host->changeState(StateID::InGameState, false);
    EXPECT_FALSE(Shown(questPanel));
    // Checked in the rows without a panel too: whether or not entry raised the order to 75, it
    // must be 55 after leaving.
    EXPECT_EQ(questPanel->GetComponent<engine::ui::Canvas>()->sortingOrder(), 55);
  }
}

TEST_F(PauseTest, APendingQuestsRefreshOpensTheQuestsScreenAfterHalfARealSecondWhileTheClockStands) {
  Global::set_isDailyQuestGeneralOnBoardingDone(true);
  quests->pending = true;
  EnterPause();
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);

  // 0.4 s is short of the half second and the next 0.2 s brings the total to 0.6 s. With the time
  // scale at 0, a wait on scaled time would not end.
  engine().StepSeconds(0.4f, 0.1f);
  EXPECT_FALSE(Journaled("open quests"));
  engine().StepSeconds(0.2f, 0.1f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "open quests"), 1);
  EXPECT_FALSE(quests->pending);
}

TEST_F(PauseTest, TheRefreshEventReachesThePauseOnlyWhileItIsCurrent) {
  Global::set_isDailyQuestGeneralOnBoardingDone(true);
  EnterPause();
  quests->refresh.Invoke();
  EXPECT_TRUE(Journaled("open quests"));

  // An open quests screen is not opened again (the button would close it).
  journal.clear();
  questScreen->uiActive = true;
  quests->refresh.Invoke();
  EXPECT_FALSE(Journaled("open quests"));

  // Reset before leaving, so that the silence checked below comes from the pause no longer being
  // current and not from an open quests screen.
  questScreen->uiActive = false;
  pause->OnBack();
  journal.clear();
  quests->refresh.Invoke();
  EXPECT_FALSE(Journaled("open quests"));
}

TEST_F(PauseTest, InAChefModeThePauseDoesNotListenForQuestsRefreshes) {
  Global::set_isDailyQuestGeneralOnBoardingDone(true);
  Global::isPelbinEventGameMode = true;
  quests->pending = true;
  EnterPause();
  // Both routes are tried: the event directly, then the pending flag with a full second, twice the
  // half-second delay.
  quests->refresh.Invoke();
  engine().StepSeconds(1.0f, 0.1f);
  EXPECT_FALSE(Journaled("open quests"));
}

}  // namespace
}  // namespace pause_test
