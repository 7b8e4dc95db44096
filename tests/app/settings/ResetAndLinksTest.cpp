// The reset and the profile deletion from the settings, and the links the screen answers.

#include "SettingsTestSupport.h"
#include "app/mainmenu/MainMenuLinks.h"
#include "contracts/Settings.h"

namespace settings_test {
namespace {

// --- Reset ---------------------------------------------------------------------------------------

TEST_F(SettingsTest, TheResetConfirmationClosesTheCurtainAndWipesOneSecondLater) {
  SetScreen(StateID::PauseMenuState);
  pause->paused = true;
  facebook->loggedIn = true;
  Global::cityID = 25;

  // These values differ from what the reset leaves, apart from the language, which it has to keep.
  Global::set_LatestPlayedCityID(4);
  Global::set_IsAgreementPopUpShown(true);
  Global::loadCitySelectionState = true;
  Global::set_oldLanguageSelected("German");
  engine::Application::set_systemLanguageOverride(engine::SystemLanguage::German);
  // The clock starts out stopped, so the time scale of 1 checked below can only come from the
  // reset.
  engine::Time::set_timeScale(0.0f);
  Open();
  screen->OnClickSettingEvents(0);
  ASSERT_TRUE(screen->resetConfirmScreen->activeSelf());

  // Index 0 confirms and index 1 cancels. The flags, the curtain and the hidden HUDs are checked
  // before any time passes; only the scene load waits.
  screen->OnClickResetConfirmEvent(0);
  EXPECT_TRUE(SettingScript::isReset);
  EXPECT_TRUE(SettingScript::isLanguagereset);
  EXPECT_FALSE(Shown(level->hud)) << "the paused level's HUD";
  EXPECT_FALSE(level->hud->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(level->gameplayHud));
  EXPECT_TRUE(Shown(level->chefHud)) << "no chef mode runs";
  EXPECT_FALSE(Shown(level->play));
  EXPECT_FALSE(cityMap->hud->activeSelf());
  EXPECT_TRUE(Shown(host->cloudObject));
  EXPECT_TRUE(Global::loadLevelResetScreen);
  EXPECT_FALSE(Global::loadCitySelectionState);
  EXPECT_FALSE(Global::IsAgreementPopUpShown()) << "the agreement is asked again";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Global::cityID, 4) << "from the festival street, the street played last";

  // 0.9 seconds is just short of the wait and 1.1 in total is just past it, so a load that comes
  // early or late fails here.
  StepSeconds(0.9f);
  EXPECT_TRUE(loadedScenes.empty());
  StepSeconds(0.2f);
  // The reset form: no log-out, the language kept and the device rule applied.
  EXPECT_EQ(loadedScenes, std::vector<std::string>{"Splash"});
  // Facebook was logged in at the start, so the missing entry means that the reset left the log-in
  // alone. The delete form further down does log out.
  EXPECT_FALSE(Journaled("fb logout"));
  EXPECT_EQ(Global::oldLanguageSelected(), "German");
  EXPECT_EQ(Global::SystemOldlanguage(), std::optional<std::string>("German"));
  EXPECT_FALSE(Global::IsAgreementPopUpShown());
  EXPECT_TRUE(opener->opened.empty());
}

// A scene may hand the screen what makes its objects, to be made when it is
// first needed: at its first opening, or at a reset asked before that (the
// demo's end asks one from its result screen, and the reset closes the
// screen's curtain). They are made once, whichever comes first.
TEST_F(SettingsTest, AScreenMadeWhenFirstNeededIsMadeOnceBeforeItOpensOrResets) {
  struct Way {
    const char* name;
    bool reset;
  };
  for (const Way way : {Way{"opened", false}, Way{"reset", true}}) {
    SCOPED_TRACE(way.name);
    GameObject* clouds = Hidden(std::string("LaterClouds ") + way.name, world);
    // The raw pointer is taken before the reference is cleared, so that the builder can hand back
    // the same object.
    GameObject* shown = screen->settingScreen.get();
    screen->settingScreen = nullptr;
    screen->closedClouds = nullptr;
    int builds = 0;
    screen->BuildWhenFirstOpened([&, shown, clouds] {
      ++builds;
      screen->settingScreen = shown;
      screen->closedClouds = clouds;
    });
    // Handing over the builder must not run it.
    EXPECT_FALSE(screen->built());
    if (way.reset) {
      // The reset is asked without any opening before it, so the curtain exists only if the reset
      // runs the builder first.
      screen->OnClickReset();
      EXPECT_TRUE(clouds->activeSelf()) << "the reset closes the curtain the screen made";
    } else {
      Open();
      EXPECT_TRUE(Shown(shown)) << "the screen shows what was made for it";
    }
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(screen->built());
    screen->set_enabled(false);
    // Whichever way came first, a later opening has to find the objects already made: the count
    // stays at 1.
    Open();
    EXPECT_EQ(builds, 1) << "made once";
    screen->set_enabled(false);
  }
}

TEST_F(SettingsTest, CancellingTheResetOnlyClosesTheConfirmation) {
  Open();
  screen->OnClickSettingEvents(0);
  // Opening the confirmation makes a tap of its own, so the sounds are cleared to count just the
  // cancel's.
  ClearSounds();
  screen->OnClickResetConfirmEvent(1);
  EXPECT_FALSE(screen->resetConfirmScreen->activeSelf());
  EXPECT_EQ(Taps(), 1);
  EXPECT_FALSE(SettingScript::isReset);
  // 1.5 seconds is longer than the one-second wait of a confirmed reset, so a wipe started by
  // mistake would show.
  StepSeconds(1.5f);
  EXPECT_TRUE(loadedScenes.empty());
}

// --- Profile deletion ----------------------------------------------------------------------------

TEST_F(SettingsTest, WithoutANetworkTheDeleteRequestOnlyShowsTheNoInternetPopup) {
  SetOnline(false);
  Open();
  screen->OnClickSettingEvents(4);
  screen->OnClickConfirmDeleteProfile();
  EXPECT_TRUE(screen->errorPopUpForNoInternet->activeSelf());
  EXPECT_FALSE(screen->isConfirmDeletePressed);
  EXPECT_TRUE(opener->opened.empty());
  // One step is enough to rule out the wipe, since an accepted request loads its scene within a
  // single step, as the next test shows.
  Step();
  EXPECT_TRUE(loadedScenes.empty());

  screen->CloseErrorPopUpForNoInternet();
  EXPECT_FALSE(screen->errorPopUpForNoInternet->activeSelf());
}

TEST_F(SettingsTest, TheDeleteRequestMailsThePrivacyAddressAndWipesInTheDeleteForm) {
  Global::set_oldLanguageSelected("German");
  facebook->loggedIn = true;
  Open();
  screen->OnClickSettingEvents(4);
  screen->OnClickConfirmDeleteProfile();
  EXPECT_TRUE(screen->isConfirmDeletePressed);
  EXPECT_EQ(screen->mailSubject, "Request to delete game data.");
  // The mail is opened within the call, without the half second that the support button waits.
  ASSERT_EQ(opener->opened.size(), 1u);
  // rfind with position 0 matches only at the start of the link and returns 0 there. The body
  // after the prefix is not compared.
  EXPECT_EQ(opener->opened[0].rfind("mailto:privacy@example.com?subject=Request%20to%20delete%20game%20data.&body=", 0),
            0u)
      << opener->opened[0];
  EXPECT_TRUE(Journaled("fb logout")) << "the delete form logs out";
  EXPECT_TRUE(Global::m_bIsRefreshFromSettings);
  EXPECT_EQ(Global::oldLanguageSelected(), "English") << "the language is not kept, the device's English applies";
  Step();
  EXPECT_EQ(loadedScenes, std::vector<std::string>{"Splash"});
}

// --- Links answered ------------------------------------------------------------------------------

TEST_F(SettingsTest, TheResetFlagsAreAnsweredForTheWholeRun) {
  // The pointers are taken before the scene change and used after it, so the served object must
  // outlive the settings screen.
  auto* agreement = engine().Serving<contracts::Settings>();
  auto* mainMenu = engine().Serving<contracts::Settings>();
  auto* language = engine().Serving<contracts::Settings>();
  ASSERT_NE(agreement, nullptr);
  ASSERT_NE(mainMenu, nullptr);
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(mainMenu->closedClouds(), screen->closedClouds.get());

  SettingScript::isReset = true;
  SettingScript::isLanguagereset = true;
  // The reset loads another scene: the settings object goes, the answers stay.
  engine::SceneManager::LoadScene("MainMenu");
  Step();
  ASSERT_EQ(SettingScript::instance(), nullptr);
  EXPECT_EQ(engine().Serving<contracts::Settings>(), mainMenu);
  EXPECT_TRUE(mainMenu->isReset());
  EXPECT_TRUE(agreement->isLanguagereset());
  // The curtain belongs to the screen and is null without it, while the two flags are static and
  // keep their values.
  EXPECT_EQ(mainMenu->closedClouds(), nullptr);
  // Writing through the links must reach the same static flags that the screen uses.
  mainMenu->set_isReset(false);
  agreement->set_isLanguagereset(false);
  EXPECT_FALSE(SettingScript::isReset);
  EXPECT_FALSE(SettingScript::isLanguagereset);

  engine::Application::set_systemLanguageOverride(engine::SystemLanguage::ChineseTraditional);
  // Works with no settings screen left, and Traditional Chinese is stored under the plain name
  // "Chinese".
  language->SetLanguage();
  EXPECT_EQ(Global::oldLanguageSelected(), "Chinese");
}

TEST_F(SettingsTest, TheLanguagePanelReadsTheChosenLanguage) {
  // Asserted first because the last line calls it. The language is set after that, so the hook
  // must read the value at the time of the call.
  ASSERT_TRUE(ScriptLocalize::languageSelected);
  SettingScript::languageSelected = Languages::PORTUGUESE;
  EXPECT_EQ(ScriptLocalize::languageSelected(), Languages::PORTUGUESE);
}

// The run's links answer beneath a service: one installed before them or
// after them serves, and taking it out hands the calls back to the run's.
TEST_F(SettingsTest, AnInstalledServiceServesOverTheRunsLinksWhenEverItCame) {
  // Overrides just the two flag methods; the test compares which object serves and never looks at
  // the answers.
  struct Other : contracts::Settings {
    bool isLanguagereset() override { return true; }
    void set_isLanguagereset(bool) override {}
  };
  auto before = std::make_shared<Other>();
  engine().SetService<contracts::Settings>(before);
  // Installing the run's links second must not push out the service that is already there.
  SettingScript::InstallRunLinks();
  EXPECT_EQ(engine::FindCurrentService<contracts::Settings>(), before.get());

  engine().RemoveService<contracts::Settings>();
  contracts::Settings* run = engine::FindCurrentService<contracts::Settings>();
  ASSERT_NE(run, nullptr);
  // "before" still owns its object, so its address cannot have been reused and the inequality
  // really means a different object.
  EXPECT_NE(run, before.get());
  auto after = std::make_shared<Other>();
  // The opposite order: now the run's links are there first and the service comes on top of them.
  engine().SetService<contracts::Settings>(after);
  EXPECT_EQ(engine::FindCurrentService<contracts::Settings>(), after.get());
}

}  // namespace
}  // namespace settings_test
