/*
 * Drives the main menu's level-up from request to close: a request picks the ordinary or the
 * new-street screen, and closing it clears the pending flag, brings back what lay beneath and may
 * lead on to a tutorial hint. Results are read from which objects are active, from sound counts,
 * from Global and from a journal of named events. A request made while a screen shows is ignored,
 * so tests with several requests hide both screens in between. Sounds and journal add up over a
 * test and are cleared wherever a check must cover one action alone.
 */
#include <functional>

#include "MainMenuTestSupport.h"

namespace mainmenu_test {
namespace {

class MainMenuLevelUpTest : public MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    // Streets 0 and 1 open, the rest locked; the casino tutorial done.
    Global::citiesUnlocked = GlobalFilled(24, false);
    Global::citiesUnlocked[0] = Global::citiesUnlocked[1] = true;
    // With the casino tutorial done, level 7 counts as an ordinary level; a row that wants the
    // casino case has to clear this flag.
    Global::set_isCruiseRoyaleOnBoardingDone(true);
    Global::set_isLevelUpOnBoardingDone(true);
    // The level-up is pending until a screen is closed; the tap during the exterior delivery step
    // shows nothing without this flag.
    Global::set_isPlayerLevelUp(true);
  }

  // Most callers check screens and sounds right after this without stepping a frame, so the menu
  // has to do that work before the routine's first wait.
  void LevelUp(int level) {
    PlayerExperience::set_PL(level);
    menu->StartCoroutine(menu->ShowPlayerLevelUp());
  }
  bool OrdinaryShown() const { return Shown(menu->playerLevelUpScreen); }
  bool NewStreetShown() const { return Shown(menu->newCityUnlockLevelUpScreen); }
  // Needed before another request in the same test, which would otherwise be dropped because a
  // screen is still up.
  void HideBoth() {
    HideWithParent(menu->playerLevelUpScreen.get());
    HideWithParent(menu->newCityUnlockLevelUpScreen.get());
  }
};

// --- Which screen ---------------------------------------------------------------------------------

TEST_F(MainMenuLevelUpTest, TheNewStreetScreenShowsForTheLevelThatOpensALockedStreetOrTheCasino) {
  // One locked street is enough for the new-street screen: level 4 belongs to streets 1 and 6, and
  // although 1 is open, 6 is not. Level 7 opens no street here; it gets that screen only while the
  // casino tutorial is still to be done.
  struct Row {
    const char* name;
    int level;
    bool casinoTutorialDone;
    bool newStreet;
  };
  for (const Row& row :
       {Row{"street 2 opens at 10", 10, true, true}, Row{"street 3 opens at 13", 13, true, true},
        Row{"street 1 at 4 is already open, street 6 at 4 is not", 4, true, true},
        Row{"no street at 11", 11, true, false}, Row{"casino level before the casino tutorial", 7, false, true},
        Row{"casino level after the casino tutorial", 7, true, false}}) {
    SCOPED_TRACE(row.name);
    HideBoth();
    // The ordinary screen switches the map off, so the row after "no street at 11" would start
    // without a map if it were not switched on again.
    mapCanvas->SetActive(true);
    Global::set_isCruiseRoyaleOnBoardingDone(row.casinoTutorialDone);
    ClearSounds();
    LevelUp(row.level);
    EXPECT_EQ(NewStreetShown(), row.newStreet);
    EXPECT_EQ(OrdinaryShown(), !row.newStreet);
    // The map stays active with the new-street screen and goes inactive with the ordinary one.
    EXPECT_EQ(mapCanvas->activeSelf(), row.newStreet);
    EXPECT_EQ(Plays(SoundState::SFX_FIREWORK), 1);
    EXPECT_EQ(Plays(SoundState::SFX_LEVEL_UP), 1);
  }
}

TEST_F(MainMenuLevelUpTest, ALevelOpeningOnlyUnlockedStreetsShowsTheOrdinaryScreen) {
  // Street 1 is open from SetUp, so with street 6 open too, level 4 has no locked street left.
  Global::citiesUnlocked[6] = true;
  LevelUp(4);
  EXPECT_TRUE(OrdinaryShown());
  EXPECT_FALSE(NewStreetShown());
}

TEST_F(MainMenuLevelUpTest, WithAnEmptyUnlockTableNeitherScreenShowsButTheLevelUpIsCelebrated) {
  // No level is tied to a street any more, not even level 10, which opens street 2 in the filled
  // table.
  Global::unlockCityExperienceLevel.clear();
  SetWallet(40, 2);
  LevelUp(10);
  EXPECT_FALSE(OrdinaryShown());
  EXPECT_FALSE(NewStreetShown());
  EXPECT_EQ(Plays(SoundState::SFX_LEVEL_UP), 1);
  // The coin text in the HUD is brought up to the wallet's 40 although no screen came up.
  EXPECT_EQ(menu->menuHudTotalCoins->text(), "40");
}

TEST_F(MainMenuLevelUpTest, TheEarlyUnlockCheckRunsAtLevelThirteenOutsideTheStreetScreens) {
  Global::set_earlyUnlockOffer(true);
  // Level 13 opens street 3, which stays locked throughout, so each pass reaches the new-street
  // screen and the current state alone decides whether the early unlock check runs.
  for (StateID screen : {StateID::CitySelectionState, StateID::LevelSelectionState, StateID::InGameState,
                         StateID::LevelResultState, StateID::UpgradeMenuState, StateID::ExteriorUpgradeState}) {
    SCOPED_TRACE(StateIDName(screen));
    HideBoth();
    journal.clear();
    SetScreen(screen);
    LevelUp(13);
    ASSERT_TRUE(NewStreetShown());
    const bool expected = screen == StateID::CitySelectionState || screen == StateID::LevelSelectionState;
    EXPECT_EQ(Journaled("early unlock true"), expected);
  }

  HideBoth();
  journal.clear();
  // Repeated on a screen that passed above, so a missing check can only come from the offer flag.
  Global::set_earlyUnlockOffer(false);
  SetScreen(StateID::CitySelectionState);
  LevelUp(13);
  EXPECT_FALSE(Journaled("early unlock true"));
}

// --- When nothing shows ----------------------------------------------------------------------------

TEST_F(MainMenuLevelUpTest, ALevelUpWaitsWhileTheDailyRewardOrTheExteriorPurchaseStepIsOnScreen) {
  dailyReward->popup = Child("DailyReward", hud);
  SetScreen(StateID::CitySelectionState);
  // Level 11 opens no street, so the ordinary screen is the one that would have appeared.
  LevelUp(11);
  EXPECT_FALSE(OrdinaryShown());
  EXPECT_EQ(Plays(SoundState::SFX_FIREWORK), 0);
  EXPECT_TRUE(Global::isPlayerLevelUp()) << "still pending";

  // The daily reward only holds it back on the city map.
  SetScreen(StateID::LevelSelectionState);
  // The daily reward popup is still there; only the state has changed.
  LevelUp(11);
  EXPECT_TRUE(OrdinaryShown());

  HideBoth();
  ClearSounds();
  tutorial->playing = true;
  // The state is still the level map, where the last request went through, so this tutorial step
  // is what holds the new one back.
  tutorial->current = static_cast<int>(MainMenuState::kPurchaseExteriorItem);
  LevelUp(11);
  EXPECT_FALSE(OrdinaryShown());
  EXPECT_EQ(Plays(SoundState::SFX_LEVEL_UP), 0);
}

TEST_F(MainMenuLevelUpTest, ASecondRequestWhileAScreenShowsIsIgnored) {
  LevelUp(10);
  ASSERT_TRUE(NewStreetShown());
  ClearSounds();
  // Level 11 would pick the ordinary screen, so the unchanged new-street screen and the silence
  // show that the request is dropped, neither queued nor swapped in.
  LevelUp(11);
  EXPECT_TRUE(NewStreetShown());
  EXPECT_FALSE(OrdinaryShown());
  EXPECT_EQ(Plays(SoundState::SFX_FIREWORK), 0);
  EXPECT_EQ(Plays(SoundState::SFX_LEVEL_UP), 0);
}

// --- What showing does ---------------------------------------------------------------------------------

TEST_F(MainMenuLevelUpTest, ShowingClosesThePopupsAndTheResultOverlayAndRecordsTheDay) {
  result->overlay = Child("Overlay", hud);
  menu->xForLooping = true;
  menu->textPopUp->SetActive(true);
  menu->notificationPopUp->SetActive(true);
  // Starts at 4 so that the reset to 0 can be seen.
  Global::set_levelPlayedSincePlayerLevelUp(4);
  LevelUp(11);
  EXPECT_FALSE(menu->xForLooping);
  EXPECT_FALSE(menu->textPopUp->activeSelf());
  EXPECT_FALSE(menu->notificationPopUp->activeSelf());
  EXPECT_FALSE(result->overlay->activeSelf());
  EXPECT_EQ(Global::levelPlayedSincePlayerLevelUp(), 0);
}

TEST_F(MainMenuLevelUpTest, TheFirstLevelUpCopiesTheHudIntoTheTutorialAndShowsItsStepAfterADelay) {
  Global::set_isLevelUpOnBoardingDone(false);
  // The three HUD values differ from one another, so a copy into the wrong tutorial widget would
  // be noticed.
  menu->menuHudPlayerXpLevel->set_text("2");
  menu->menuHudPlayerXpCurrentProgress->set_text("3/40");
  menu->menuHudPlayerXpProgressBar->set_fillAmount(0.25f);
  LevelUp(2);
  EXPECT_EQ(menu->onBoardingPlayerXpLevel->text(), "2");
  EXPECT_EQ(menu->onBoardingPlayerXpCurrentProgress->text(), "3/40");
  EXPECT_FLOAT_EQ(menu->onBoardingPlayerXpProgressBar->fillAmount(), 0.25f);
  // The tutorial counts as playing at once, although its step is shown only after the delay.
  EXPECT_TRUE(tutorial->playing);
  // The step must still be missing after 64 frames and be there by frame 104 (64 + 40), which
  // brackets the delay without fixing its exact frame.
  Step(64, kFrame);
  EXPECT_FALSE(Journaled("show step 18"));
  Step(40, kFrame);
  EXPECT_TRUE(Journaled("show step 18"));
}

TEST_F(MainMenuLevelUpTest, TheExteriorDeliveryTapShowsAPendingLevelUp) {
  tutorial->playing = true;
  tutorial->current = static_cast<int>(MainMenuState::kInstantExteriorItemDelivery);
  // The level is set directly because LevelUp would show the screen itself and leave the tap
  // nothing to prove.
  PlayerExperience::set_PL(11);
  Global::set_isPlayerLevelUp(false);
  menu->OnTapOnBoarding();
  EXPECT_TRUE(Global::isTapped);
  EXPECT_FALSE(OrdinaryShown());
  EXPECT_EQ(Plays(SoundState::SFX_BUTTON_TAP), 1);

  Global::set_isPlayerLevelUp(true);
  menu->OnTapOnBoarding();
  EXPECT_TRUE(OrdinaryShown());

  HideBoth();
  // The level-up is still pending, so the changed tutorial step is the reason why this tap shows
  // nothing.
  tutorial->current = 30;
  menu->OnTapOnBoarding();
  EXPECT_FALSE(OrdinaryShown());
}

// --- Closing ------------------------------------------------------------------------------------------

TEST_F(MainMenuLevelUpTest, TheCloseButtonDuringTheLevelUpTutorialOnlyPlaysTheDisabledTap) {
  // With the lesson open, showing the screen also starts the tutorial, and the close button is
  // refused while it runs.
  Global::set_isLevelUpOnBoardingDone(false);
  LevelUp(11);
  ClearSounds();
  menu->DisableLevelUpButton();
  EXPECT_TRUE(OrdinaryShown());
  EXPECT_TRUE(Global::isPlayerLevelUp());
  EXPECT_EQ(Plays(SoundState::SFX_BUTTON_TAP_DISABLE), 1);
  EXPECT_EQ(Plays(SoundState::SFX_BUTTON_TAP), 0);

  // Once the lesson is recorded and the tutorial has stopped, the same button closes the screen,
  // clears the pending flag and plays the normal tap.
  Global::set_isLevelUpOnBoardingDone(true);
  tutorial->playing = false;
  menu->DisableLevelUpButton();
  EXPECT_FALSE(OrdinaryShown());
  EXPECT_FALSE(Global::isPlayerLevelUp());
  EXPECT_EQ(Plays(SoundState::SFX_BUTTON_TAP), 1);
}

// A game without its tutorial never records the level-up lesson: the first
// level-up screen still closes on Collect (it used to stay, with only the
// disabled tap, for good), and the player goes on with the reward paid.
TEST_F(MainMenuLevelUpTest, WithoutATutorialCollectClosesTheFirstLevelUpScreen) {
  engine().RemoveService<contracts::Tutorial>();
  Global::set_isLevelUpOnBoardingDone(false);
  SetWallet(40, 2);
  LevelUp(11);
  ASSERT_TRUE(OrdinaryShown());
  ClearSounds();
  menu->DisableLevelUpButton();
  EXPECT_FALSE(OrdinaryShown());
  EXPECT_FALSE(Global::isPlayerLevelUp());
  // The lesson flag is as open as in the test before; only the tutorial service is gone, and that
  // turns the disabled tap into a normal one.
  EXPECT_EQ(Plays(SoundState::SFX_BUTTON_TAP), 1);
  EXPECT_EQ(Plays(SoundState::SFX_BUTTON_TAP_DISABLE), 0);
  EXPECT_TRUE(mapCanvas->activeSelf());
  EXPECT_EQ(GameManagerWallet::TC(), 40) << "closing takes nothing back";
}

TEST_F(MainMenuLevelUpTest, ClosingTheOrdinaryScreenRecordsTheFirstLevelUpOnce) {
  LevelUp(11);
  menu->DisableLevelUpScreen();
  EXPECT_FALSE(OrdinaryShown());
  EXPECT_FALSE(menu->playerLevelUpScreen->parentObject()->activeSelf());
  EXPECT_TRUE(mapCanvas->activeSelf());
  EXPECT_TRUE(Global::IsFTUENonLinear_FTUELevelUp());
  EXPECT_EQ(JournalCount("analytics 52"), 1);
  EXPECT_TRUE(Journaled("hide step 46"));

  LevelUp(12);
  menu->DisableLevelUpScreen();
  // The journal is not cleared between the two closes, so a total of 1 means the second close sent
  // no event.
  EXPECT_EQ(JournalCount("analytics 52"), 1);
}

// Puts the player on the first street with the achievement and mission lessons done, so that
// closing a level-up screen gets as far as the upgrade hint. Tests then undo one condition at a
// time.
class MainMenuFirstStreetTest : public MainMenuLevelUpTest {
 protected:
  void SetUp() override {
    MainMenuLevelUpTest::SetUp();
    Global::cityID = 0;
    Global::set_isAchievementOnBoardingDone(true);
    Global::set_isMissionOnBoardingDone(true);
    Conditions();
  }
  // Everything the upgrade hint asks for.
  void Conditions() {
    SetScreen(StateID::LevelSelectionState);
    Global::set_isUpgradeScreenOnBoardingDone(false);
    Global::latestLevelUnlocked[0] = 2;
    // Cost and wallet are both 300, so the upgrade is only just affordable.
    costs->cost = 300;
    SetWallet(300, 0);
    HideBoth();
  }
  // The journal is cleared between showing and closing, so its entries come from the close alone.
  // Level 11 opens no street, which makes this the ordinary screen.
  void CloseOrdinaryScreen() {
    LevelUp(11);
    journal.clear();
    menu->DisableLevelUpScreen();
  }
};

// On the level map before the kitchen lesson the close asks the map for its
// kitchen prompt, which comes by the map's one rule with the button it
// points at (the map's prompts test holds that rule).
TEST_F(MainMenuFirstStreetTest, OnTheLevelMapBeforeTheKitchenLessonTheCloseAsksTheMapForItsKitchenPrompt) {
  levelMap->kitchenPrompt = true;
  tutorial->playing = true;
  tutorial->current = static_cast<int>(MainMenuState::kLevelUpMsg1);
  CloseOrdinaryScreen();
  EXPECT_TRUE(Journaled("kitchen prompt"));
  EXPECT_FALSE(Journaled("show step 79")) << "the menu shows no prompt of its own";
  // The map took over with its own prompt, so the menu leaves the running level-up step alone.
  EXPECT_FALSE(Journaled("hide step 18"));
}

TEST_F(MainMenuFirstStreetTest, WithoutTheMapsKitchenPromptTheCloseEndsTheLevelUpStep) {
  struct Row {
    const char* name;
    // A std::function lets rows with and without a captured fixture share one type.
    std::function<void()> change;
    bool asked;  // whether the map is asked at all
  };
  const std::vector<Row> rows = {
      {"the map's rule does not hold", [] {}, true},
      {"upgrade tutorial done", [] { Global::set_isUpgradeScreenOnBoardingDone(true); }, false},
      {"on the city map", [this] { SetScreen(StateID::CitySelectionState); }, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Comes before the row's change, because it undoes what the previous row did to the upgrade
    // flag or the screen.
    Conditions();
    levelMap->kitchenPrompt = false;
    row.change();
    tutorial->playing = true;
    tutorial->current = static_cast<int>(MainMenuState::kLevelUpMsg1);
    CloseOrdinaryScreen();
    // Tells apart a map that was asked and declined from one that was not asked; the level-up step
    // ends in both cases.
    EXPECT_EQ(Journaled("kitchen prompt"), row.asked);
    EXPECT_FALSE(Journaled("show step 79"));
    EXPECT_TRUE(Journaled("hide step 18"));
  }
}

TEST_F(MainMenuFirstStreetTest, AnUnlockedFirstAchievementLeadsToTheMissionButtonFirst) {
  // The upgrade conditions still hold, so step 65 appearing without step 79 shows that the
  // achievement hint goes first.
  Global::set_isAchievementOnBoardingDone(false);
  achievements->firstUnlocked = true;
  CloseOrdinaryScreen();
  EXPECT_TRUE(Journaled("show step 65"));
  EXPECT_FALSE(Journaled("show step 79"));
}

TEST_F(MainMenuFirstStreetTest, AMissionTutorialStillDueStopsTheLevelUpHints) {
  Global::set_isMissionOnBoardingDone(false);
  Global::set_showOnBoardingForMissions(true);
  tutorial->playing = true;
  tutorial->current = static_cast<int>(MainMenuState::kLevelUpMsg1);
  // The mission lesson comes before the level-up hints: no kitchen step is shown, and the running
  // level-up step is not hidden either.
  CloseOrdinaryScreen();
  EXPECT_FALSE(Journaled("show step 79"));
  EXPECT_FALSE(Journaled("hide step 18"));
}

TEST_F(MainMenuLevelUpTest, AnUnrelatedTutorialStepKeepsTheScreenOpenButTheRateUsCheckStillRuns) {
  LevelUp(11);
  tutorial->playing = true;
  // Step 30 is not one that closing the screen deals with, so both the screen and the pending flag
  // stay.
  tutorial->current = 30;
  // Capturing starts after the screen is shown, so the messages come from the close.
  engine::LogCapture log;
  menu->DisableLevelUpScreen();
  EXPECT_TRUE(OrdinaryShown());
  EXPECT_TRUE(Global::isPlayerLevelUp());
  EXPECT_TRUE(log.Contains("[Rate Us] In Main Menu state - Level Up screen disabling"));
  EXPECT_TRUE(log.Contains("[Rate Us] End of checking states"));
}

TEST_F(MainMenuLevelUpTest, ClosingTheNewStreetScreenOverTheResultRestoresTheResultScreen) {
  SetScreen(StateID::LevelResultState);
  Global::cityID = 2;
  result->overlay = Child("Overlay", hud);
  result->screen = Child("ResultScreen", Child("ResultParent", hud));
  LevelUp(10);
  ASSERT_TRUE(NewStreetShown());
  // The result screen is put away by hand, while its overlay went when the level-up was shown; the
  // close has to bring back both.
  HideWithParent(result->screen.get());
  ASSERT_FALSE(result->overlay->activeSelf());
  journal.clear();

  menu->DisableLevelUpScreen();
  EXPECT_FALSE(NewStreetShown());
  EXPECT_FALSE(Global::isPlayerLevelUp());
  EXPECT_TRUE(Journaled("banner off"));
  EXPECT_TRUE(result->overlay->activeSelf());
  EXPECT_TRUE(Shown(result->screen));
  EXPECT_TRUE(Journaled("quest onboarding"));
  EXPECT_FALSE(Journaled("map enter")) << "only on the city map";
}

TEST_F(MainMenuLevelUpTest, OnTheFestivalStreetTheResultScreenIsLeftAlone) {
  SetScreen(StateID::LevelResultState);
  // Street 24 is treated as the festival street. The test above uses street 2 in the same state,
  // where the close does restore the result screen and ask for the quest tutorial.
  Global::cityID = 24;
  result->screen = Child("ResultScreen", Child("ResultParent", hud));
  HideWithParent(result->screen.get());
  LevelUp(11);
  menu->DisableLevelUpScreen();
  EXPECT_FALSE(Shown(result->screen));
  EXPECT_FALSE(Journaled("quest onboarding"));
  EXPECT_FALSE(Journaled("hide step 46"));
}

TEST_F(MainMenuLevelUpTest, ClosingOnTheCityMapReentersTheMapWithTheRestaurantOfferCheck) {
  SetScreen(StateID::CitySelectionState);
  GameObject::Create("Canvas_ResturantOffer");
  LevelUp(11);
  journal.clear();
  menu->DisableLevelUpScreen();
  // Once while closing the screen, once before the rate-us check.
  EXPECT_EQ(JournalCount("restaurant offer check"), 2);
  // Exact counts matter here: losing either of the two passes would still leave an entry in the
  // journal.
  EXPECT_EQ(JournalCount("map enter"), 2);
  EXPECT_TRUE(Journaled("facebook liked check"));
}

}  // namespace
}  // namespace mainmenu_test
