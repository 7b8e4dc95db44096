// Opening and closing the settings screen, its switches and buttons, and the back key.

#include <functional>

#include "SettingsTestSupport.h"
#include "contracts/Contract.h"
#include "contracts/Settings.h"

namespace settings_test {
namespace {

// --- Opening and closing ----------------------------------------------------------------------

TEST_F(SettingsTest, TheScreenStartsClosedAndOpensWhenTheComponentIsEnabled) {
  EXPECT_FALSE(screen->enabled());
  EXPECT_FALSE(Shown(screen->settingScreen));

  // Left open on purpose, to show that opening the screen hides a language list that was still up.
  screen->languageSelectionPopUp->SetActive(true);
  Open();
  EXPECT_TRUE(Shown(screen->settingScreen)) << "shown with its parent";
  EXPECT_FALSE(screen->languageSelectionPopUp->activeSelf());
  EXPECT_EQ(screen->bundleVersionCodeText->text(), "1") << "the packaged build record's versionCode";
  EXPECT_FALSE(cityMap->mapCanvas->activeSelf()) << "the city map hides under the settings";
  EXPECT_EQ(localize->title->text(), "Settings") << "the language panel's texts are applied";

  // Index 3 is the close button. It disables the component and switches off both the panel and its
  // parent, which the checks below look at separately.
  screen->OnClickSettingEvents(3);
  EXPECT_FALSE(screen->enabled());
  EXPECT_FALSE(Shown(screen->settingScreen));
  EXPECT_FALSE(screen->settingScreen->transform()->parent()->gameObject()->activeSelf());
  EXPECT_TRUE(cityMap->mapCanvas->activeSelf()) << "closing shows the city map again";
}

// The recorded name does not always match the state's own: CitySelectionState becomes
// "CitySelectionScreen", but LevelSelectionState stays as it is.
TEST_F(SettingsTest, OpeningRecordsWhereTheScreenWasOpenedFrom) {
  struct Row {
    StateID current;
    const char* invokedFrom;
  };
  for (const Row& row :
       {Row{StateID::CitySelectionState, "CitySelectionScreen"}, Row{StateID::PauseMenuState, "PauseMenuScreen"},
        Row{StateID::LevelSelectionState, "LevelSelectionState"}}) {
    SCOPED_TRACE(row.invokedFrom);
    SetScreen(row.current);
    Open();
    EXPECT_EQ(Global::invokedFromState, row.invokedFrom);
    screen->set_enabled(false);
  }
}

TEST_F(SettingsTest, TheSettingsShownEventIsSentOnceByEachScreen) {
  Open();
  screen->set_enabled(false);
  // The second opening must add no further event, so the component has to remember that it has
  // sent one even after being disabled.
  Open();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "analytics 60"), 1);
}

TEST_F(SettingsTest, OverAPausedLevelTheFacebookLanguageAndNameButtonsCannotBePressed) {
  struct Row {
    const char* name;
    StateID current;
    bool paused;
  };
  // The order of the rows matters. The paused row greys the buttons first, so the second row also
  // proves that a later opening gives them their normal looks back.
  for (const Row& row : {Row{"over the paused level", StateID::PauseMenuState, true},
                         Row{"on the city map", StateID::CitySelectionState, false}}) {
    SCOPED_TRACE(row.name);
    SetScreen(row.current);
    pause->paused = row.paused;
    Open();
    // The label sits inside the button, so the Button and its Image are found on the label's
    // parent.
    auto* fbButton = fbLogInText->gameObject()->parentObject()->GetComponent<engine::ui::Button>();
    auto* fbLook = fbLogInText->gameObject()->parentObject()->GetComponent<engine::ui::Image>();
    EXPECT_EQ(fbButton->interactable(), !row.paused);
    EXPECT_EQ(fbLook->sprite(), row.paused ? grey : fbBlue);
    // Black text goes with the grey look and white with the blue one. In both colours the channels
    // are equal, so checking red on one label and green on the other is enough.
    const engine::Color text = row.paused ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1};
    EXPECT_EQ(fbLogInText->color().r, text.r);
    EXPECT_EQ(fbLogOutText->color().g, text.g);

    // The drop-down returns to a sprite of its own, not to the blue that the name button gets, so
    // one shared normal look would fail here.
    EXPECT_EQ(screen->dropDownButton->interactable(), !row.paused);
    EXPECT_EQ(screen->dropDownButton->GetComponent<engine::ui::Image>()->sprite(),
              row.paused ? dropDownOff : dropDownOwn)
        << "the drop-down gets its own look back away from the pause screen";
    EXPECT_EQ(screen->leaderBoardEditButton->interactable(), !row.paused);
    EXPECT_EQ(screen->leaderBoardEditButton->GetComponent<engine::ui::Image>()->sprite(), row.paused ? grey : blue);
    screen->set_enabled(false);
  }
}

TEST_F(SettingsTest, TheNameButtonShowsOnlyWhileTheLeaguesRunAndTheProfileAllowsIt) {
  struct Row {
    bool running;
    // True lets the button show, despite the name: the row with both values true is the one where
    // it is visible.
    bool killSwitch;
  };
  // One row meets both conditions and the other two break one each, so a check that ignores either
  // condition fails.
  for (const Row& row : {Row{true, true}, Row{false, true}, Row{true, false}}) {
    SCOPED_TRACE(std::to_string(row.running) + "/" + std::to_string(row.killSwitch));
    leagues->running = row.running;
    facebook->kill = row.killSwitch;
    Open();
    EXPECT_EQ(Shown(engine::Ref<GameObject>(screen->leaderBoardEditButton->gameObject())),
              row.running && row.killSwitch);
    screen->set_enabled(false);
  }
}

TEST_F(SettingsTest, TheFacebookRewardLabelsGoOnceTheLogInFlowWasLaunched) {
  Open();
  EXPECT_TRUE(screen->fbCoinRewardObj->activeSelf());
  screen->set_enabled(false);
  // The flag changes while the screen is closed, so the labels have to be brought up to date by
  // the next opening.
  facebook->launched = true;
  Open();
  EXPECT_FALSE(screen->fbCoinRewardObj->activeSelf());
  EXPECT_FALSE(screen->fbGemRewardObj->activeSelf());
}

// --- The switches -----------------------------------------------------------------------------

TEST_F(SettingsTest, TheMusicSwitchMutesEveryMusicPlayerAndShowsItsMark) {
  SoundManager* sound = SoundManager::instance();
  Open();
  // Clears the sounds made so far, so that the single tap counted below is the switch's own.
  ClearSounds();
  screen->OnClickSettingEvents(1);
  EXPECT_FALSE(Global::isBGMusicOn());
  // The list holds pointers to the sound manager's own references, so the loop looks at the live
  // players. A music player added to the switch belongs in both of these loops.
  for (auto* source : {&sound->bgMusicSource, &sound->raceBgScore, &sound->raceRewardBgScore, &sound->partyBusBgSource})
    EXPECT_TRUE((*source)->mute());
  EXPECT_TRUE(screen->bgMusicOff->activeSelf());
  EXPECT_FALSE(screen->bgMusicOn->activeSelf());
  EXPECT_TRUE(Journaled("merge BG muted"));
  EXPECT_FALSE(sound->sfxSource->mute()) << "the effects are the other switch";
  EXPECT_EQ(Taps(), 1);

  // The same index toggles, so a second press has to undo everything the first one did, including
  // the entry for the merge sounds.
  screen->OnClickSettingEvents(1);
  EXPECT_TRUE(Global::isBGMusicOn());
  for (auto* source : {&sound->bgMusicSource, &sound->raceBgScore, &sound->raceRewardBgScore, &sound->partyBusBgSource})
    EXPECT_FALSE((*source)->mute());
  EXPECT_TRUE(screen->bgMusicOn->activeSelf());
  EXPECT_FALSE(screen->bgMusicOff->activeSelf());
  EXPECT_TRUE(Journaled("merge BG on"));
}

TEST_F(SettingsTest, TheSoundSwitchMutesTheEffectsPlayerAndEveryListedEffect) {
  SoundManager* sound = SoundManager::instance();
  Open();
  // An effect has to be playing for the list to have an entry; over an empty list the loops below
  // would pass without checking anything.
  sound->PlaySFX(SoundState::SFX_FIREWORK, false);
  ASSERT_FALSE(SoundManager::sfxSourceList.empty());

  screen->OnClickSettingEvents(2);
  EXPECT_FALSE(Global::isSfxOn());
  EXPECT_TRUE(sound->sfxSource->mute());
  for (auto& effect : SoundManager::sfxSourceList) EXPECT_TRUE(effect->mute());
  EXPECT_TRUE(screen->sfxOff->activeSelf());
  EXPECT_FALSE(screen->sfxOn->activeSelf());
  EXPECT_TRUE(Journaled("merge OneShot muted"));
  EXPECT_FALSE(sound->bgMusicSource->mute());

  screen->OnClickSettingEvents(2);
  EXPECT_TRUE(Global::isSfxOn());
  EXPECT_FALSE(sound->sfxSource->mute());
  for (auto& effect : SoundManager::sfxSourceList) EXPECT_FALSE(effect->mute());
  EXPECT_TRUE(screen->sfxOn->activeSelf());
  EXPECT_TRUE(Journaled("merge OneShot on"));
}

TEST_F(SettingsTest, SoundsTurnedBackOnWhilePausedLeaveTheLevelsEffectsMuted) {
  SoundManager* sound = SoundManager::instance();
  SetScreen(StateID::PauseMenuState);
  // The pause is what sets this test apart: in the one before, the same two presses unmute the
  // listed effects as well.
  pause->paused = true;
  Open();
  sound->PlaySFX(SoundState::SFX_FIREWORK, false);
  // The first press turns the sounds off and the second turns them on again. The setting and the
  // shared effects player come back, but the listed effects must stay muted because the level is
  // still paused.
  screen->OnClickSettingEvents(2);
  screen->OnClickSettingEvents(2);
  EXPECT_TRUE(Global::isSfxOn());
  EXPECT_FALSE(sound->sfxSource->mute()) << "the menu's taps are heard again";
  for (auto& effect : SoundManager::sfxSourceList) EXPECT_TRUE(effect->mute()) << "until the level resumes";
}

TEST_F(SettingsTest, TheHostReadsTheSoundMarksOfTheScreen) {
  // Taken while the screen exists and used again after it is destroyed, so the links must look the
  // screen up at each call and not keep its marks.
  contracts::Settings& marks = contracts::Get<contracts::Settings>();
  // Rules out a comparison of two nulls, which would pass without showing anything.
  ASSERT_NE(screen->bgMusicOn.get(), nullptr);
  EXPECT_EQ(marks.bgMusicOn(), screen->bgMusicOn.get());
  EXPECT_EQ(marks.bgMusicOff(), screen->bgMusicOff.get());
  EXPECT_EQ(marks.sfxOn(), screen->sfxOn.get());
  EXPECT_EQ(marks.sfxOff(), screen->sfxOff.get());

  // Destroys the screen at once, without waiting for a frame, so the very next calls must already
  // answer null.
  engine::DestroyImmediate(screen);
  EXPECT_EQ(marks.bgMusicOn(), nullptr) << "gone with the screen";
  EXPECT_EQ(marks.sfxOff(), nullptr) << "gone with the screen";
}

// --- The indexed buttons ------------------------------------------------------------------------

TEST_F(SettingsTest, EveryIndexOfTheSettingsButtonsDoesItsOneThing) {
  // The valid indices run from 0 to 4; -1 and 5 lie just outside on either side and must do
  // nothing: no tap, and the screen stays open.
  struct Row {
    int index;
    int taps;
    // Tells whether the button did its work. It is given the screen because the table is built
    // before any row runs.
    std::function<bool(SettingScript&)> happened;
  };
  const std::vector<Row> rows = {
      {0, 1, [](SettingScript& s) { return s.resetConfirmScreen->activeSelf(); }},
      {1, 1, [](SettingScript&) { return !Global::isBGMusicOn(); }},
      {2, 1, [](SettingScript&) { return !Global::isSfxOn(); }},
      {3, 1, [](SettingScript& s) { return !s.enabled() && !Shown(s.settingScreen); }},
      {4, 1, [](SettingScript& s) { return s.deleteProfilePopUp->activeSelf(); }},
      {-1, 0, [](SettingScript& s) { return s.enabled(); }},
      {5, 0, [](SettingScript& s) { return s.enabled(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    // Indices 1 and 2 toggle, so both switches must start on in every row; left off by an earlier
    // row, a press would turn them on and the row would fail.
    Global::set_isBGMusicOn(true);
    Global::set_isSfxOn(true);
    screen->resetConfirmScreen->SetActive(false);
    screen->deleteProfilePopUp->SetActive(false);
    Open();
    ClearSounds();
    screen->OnClickSettingEvents(row.index);
    EXPECT_TRUE(row.happened(*screen));
    EXPECT_EQ(Taps(), row.taps);
    // The other half of "one thing": apart from its own index, no button may open the reset
    // confirmation or, below, the delete popup.
    if (row.index != 0) {
      EXPECT_FALSE(screen->resetConfirmScreen->activeSelf());
    }
    if (row.index != 4) {
      EXPECT_FALSE(screen->deleteProfilePopUp->activeSelf());
    }
    screen->set_enabled(false);
  }
}

TEST_F(SettingsTest, ClosingClearsTheScreensPopupsAndTheNameInput) {
  Open();
  // The popups are switched on directly, not through their buttons, so the test depends on nothing
  // but the closing.
  screen->resetConfirmScreen->SetActive(true);
  screen->gPlayWarningPopup->SetActive(true);
  nameInput->shown = true;
  screen->OnClickSettingEvents(3);
  EXPECT_FALSE(screen->resetConfirmScreen->activeSelf());
  EXPECT_FALSE(screen->gPlayWarningPopup->activeSelf());
  EXPECT_TRUE(Journaled("name input closed"));
}

TEST_F(SettingsTest, TheStoresButtonClosesTheScreenWithoutASecondTap) {
  Open();
  // The close button normally makes one tap, as the table above expects for index 3. With the
  // store's screen enabled the count has to be 0.
  ScreenOf(StateID::StoreMenuState)->set_enabled(true);
  ClearSounds();
  screen->OnClickSettingEvents(3);
  EXPECT_FALSE(screen->enabled());
  EXPECT_EQ(Taps(), 0);
}

// --- Over the pause screen ------------------------------------------------------------------------

TEST_F(SettingsTest, ClosingDuringALevelBringsThePauseScreenBack) {
  SetScreen(StateID::PauseMenuState);
  pause->paused = true;
  // This flag marks a running level. The next test closes the screen without setting it, and there
  // the pause panel stays hidden.
  Global::isGamePlayState = true;
  Open();
  screen->OnClickSettingEvents(3);
  EXPECT_TRUE(Shown(pause->menu)) << "the pause panel and its parent";
  EXPECT_FALSE(screen->enabled());
}

TEST_F(SettingsTest, OutsideALevelClosingLeavesThePauseScreenAlone) {
  Open();
  screen->OnClickSettingEvents(3);
  EXPECT_FALSE(Shown(pause->menu));
  EXPECT_FALSE(levelMap->quests->activeSelf());
}

TEST_F(SettingsTest, TheQuestsPanelReturnsOnlyWhenBothTutorialsAreDoneAndNoChefModeRuns) {
  struct Row {
    const char* name;
    bool achievementsDone;
    bool missionsDone;
    bool superChef;
    bool shown;
  };
  // The first row is the one that may show the panel; each of the others changes a single
  // condition and has to keep it hidden.
  for (const Row& row :
       {Row{"both done", true, true, false, true}, Row{"achievements pending", false, true, false, false},
        Row{"missions pending", true, false, false, false}, Row{"super-chef level", true, true, true, false}}) {
    SCOPED_TRACE(row.name);
    // The first row leaves the panel on, so it is hidden again; otherwise the later rows would see
    // the old state.
    levelMap->quests->SetActive(false);
    Global::set_isAchievementOnBoardingDone(row.achievementsDone);
    Global::set_isMissionOnBoardingDone(row.missionsDone);
    Global::isSuperChefGameMode = row.superChef;
    Global::isGamePlayState = true;
    SetScreen(StateID::PauseMenuState);
    Open();
    // Closing is what brings the panel back, and it also disables the screen, so the next row can
    // open it again without an extra step.
    screen->OnClickSettingEvents(3);
    EXPECT_EQ(levelMap->quests->activeSelf(), row.shown);
    if (row.shown) {
      EXPECT_EQ(levelMap->quests->GetComponent<engine::ui::Canvas>()->sortingOrder(), 75);
    }
  }
}

// --- The back key ------------------------------------------------------------------------------------

TEST_F(SettingsTest, TheBackKeyClosesThePopupsOneByOneBeforeTheScreen) {
  Open();
  // All seven popups are open at the same time, so the order in which they go can come only from
  // the back key's own priorities.
  menu->notificationPopUp->SetActive(true);
  nameInput->shown = true;
  screen->errorPopUpForNoInternet->SetActive(true);
  screen->deleteProfilePopUp->SetActive(true);
  screen->gPlayWarningPopup->SetActive(true);
  screen->languageSelectionPopUp->SetActive(true);
  screen->resetConfirmScreen->SetActive(true);

  // The entries stand in the order in which the back key must close things, with the screen itself
  // last. The lambdas capture by reference, so each call reads the present state. A new popup
  // needs an entry at its place in this order.
  const std::vector<std::pair<const char*, std::function<bool()>>> order = {
      {"notification", [&] { return !menu->notificationPopUp->activeSelf(); }},
      {"name input", [&] { return !nameInput->shown; }},
      {"no internet", [&] { return !screen->errorPopUpForNoInternet->activeSelf(); }},
      {"delete profile", [&] { return !screen->deleteProfilePopUp->activeSelf(); }},
      {"google play warning", [&] { return !screen->gPlayWarningPopup->activeSelf(); }},
      {"language list", [&] { return !screen->languageSelectionPopUp->activeSelf(); }},
      {"reset confirmation", [&] { return !screen->resetConfirmScreen->activeSelf(); }},
      {"the screen", [&] { return !screen->enabled(); }},
  };
  // Each press must close its own entry and leave the later ones open. After the first press the
  // notification is gone and the other seven must still be up; after the second, the name input is
  // gone and six remain.
  for (size_t step = 0; step < order.size(); ++step) {
    SCOPED_TRACE(order[step].first);
    screen->OnSettingsBack();
    EXPECT_TRUE(order[step].second());
    for (size_t later = step + 1; later < order.size(); ++later)
      EXPECT_FALSE(order[later].second()) << order[later].first << " closed too early";
  }
}

// --- Small buttons ---------------------------------------------------------------------------------------

TEST_F(SettingsTest, TheSmallButtonsForwardOrCloseTheirPopup) {
  Open();
  screen->CallFbLogOutConfirm();
  screen->CallFbLogoutCancel();
  EXPECT_TRUE(Journaled("fb logout confirmed"));
  EXPECT_TRUE(Journaled("fb logout cancelled"));

  screen->gPlayWarningPopup->SetActive(true);
  ClearSounds();
  // Confirming does two things, signing out and closing the warning, so both are checked.
  screen->ConfirmGplaySignOut();
  EXPECT_TRUE(Journaled("gp sign out"));
  EXPECT_FALSE(screen->gPlayWarningPopup->activeSelf());

  screen->deleteProfilePopUp->SetActive(true);
  screen->DisableDeleteProfilePopUp();
  EXPECT_FALSE(screen->deleteProfilePopUp->activeSelf());

  screen->OnClickLanguageChange();
  EXPECT_TRUE(screen->languageSelectionPopUp->activeSelf());
  screen->OnCloseLanguageSelectionPopUp();
  EXPECT_FALSE(screen->languageSelectionPopUp->activeSelf());

  // A missing warning popup is skipped.
  screen->gPlayWarningPopup = nullptr;
  screen->DisableGplayWarningPopup();
}

TEST_F(SettingsTest, TheSocialLabelsFollowTheSignInStatesEveryFrame) {
  // A button wide enough that the icon is placed by the words, not held at its end.
  engine::ui::RectTransform::Of(fbLogInText->transform()->parent())->set_sizeDelta({400, 72});
  Open();
  // The labels are set by the frame update, so a step is needed after opening before they can be
  // read.
  Step();
  EXPECT_TRUE(fbLogInText->gameObject()->activeSelf());
  EXPECT_FALSE(fbLogOutText->gameObject()->activeSelf());
  // The icon's place beside the log-in label, kept as the base for the comparison after the
  // log-in.
  const float besideLogIn = fbIcon->transform()->localPosition().x;
  // Moves the label that is still hidden, so that the two labels differ in place and the icon's
  // shift tells which one it follows.
  fbLogOutText->rectTransform()->set_anchoredPosition({30, 0});

  facebook->loggedIn = true;
  googlePlay->signedIn = true;
  Step();
  EXPECT_FALSE(fbLogInText->gameObject()->activeSelf());
  EXPECT_TRUE(fbLogOutText->gameObject()->activeSelf());
  EXPECT_FALSE(screen->gpsLogIn->activeSelf());
  EXPECT_TRUE(screen->gpsLogOut->activeSelf());
  // The icon sits beside the label now shown, 30 further right.
  EXPECT_FLOAT_EQ(fbIcon->transform()->localPosition().x, besideLogIn + 30);

  // The log-in state changes only after the screen is disabled, so an update that still ran would
  // swap the labels back.
  screen->set_enabled(false);
  facebook->loggedIn = false;
  Step();
  EXPECT_TRUE(fbLogOutText->gameObject()->activeSelf()) << "a closed screen does not follow";
}

}  // namespace
}  // namespace settings_test
