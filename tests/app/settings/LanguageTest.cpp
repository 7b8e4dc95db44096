// The language list of the settings screen and the device-language rule.

#include "SettingsTestSupport.h"

namespace settings_test {
namespace {

// Expected Arabic texts go through the same shaping call, so a comparison tells whether a label
// holds shaped text, not whether the shaping itself is right.
std::string Arabic(const std::string& text) { return Localization::ArabicFix(text, false); }

// The saved name has to be in place before Open, because opening is what turns it into
// languageSelected, the marked sprite and the list position.
TEST_F(SettingsTest, OpeningMarksTheSavedLanguageAndScrollsItIntoView) {
  struct Row {
    const char* saved;
    Languages expected;
    float listY;
  };
  for (const Row& row : {Row{"German", Languages::GERMAN, -155.0f}, Row{"Korean", Languages::KOREAN, 155.0f},
                         Row{"Indonesian", Languages::INDONESIAN, 155.0f}}) {
    SCOPED_TRACE(row.saved);
    Global::set_oldLanguageSelected(row.saved);
    Open();
    EXPECT_EQ(SettingScript::languageSelected, row.expected);
    // Walking the whole list proves that one sprite is blue and the rest grey. It also ties sprite
    // order to enum order: for German, index 2 must be the blue one.
    for (size_t i = 0; i < screen->languageSelectionSprites.size(); ++i)
      EXPECT_EQ(screen->languageSelectionSprites[i]->sprite(), i == static_cast<size_t>(row.expected) ? blue : grey)
          << i;
    EXPECT_FLOAT_EQ(screen->languageSelectScrollBarGrid->anchoredPosition().y, row.listY);
    // Leaves the screen disabled, so the next row's Open starts from a closed screen and has to
    // read the new saved name.
    screen->set_enabled(false);
  }
}

TEST_F(SettingsTest, ASavedNameThatIsNoLanguageLeavesTheChoiceAsItIs) {
  SettingScript::languageSelected = Languages::FRENCH;
  // Written straight to the stored key to plant a name that matches no language. French is set
  // beforehand so that an unchanged choice can be told from a fallback to another language.
  engine::PlayerPrefs::SetString("Language", "Klingon");
  Open();
  EXPECT_EQ(SettingScript::languageSelected, Languages::FRENCH);
  // An unknown name must not keep the screen from opening either.
  EXPECT_TRUE(screen->enabled());
}

TEST_F(SettingsTest, ChoosingALanguageSavesItAndRelabelsTheScreens) {
  Open();
  screen->languageSelectionPopUp->SetActive(true);
  // Cleared after Open, so the single tap counted below comes from the choice itself.
  ClearSounds();
  screen->OnClickLocalizationOption(2);
  EXPECT_EQ(SettingScript::languageSelected, Languages::GERMAN);
  EXPECT_EQ(Global::oldLanguageSelected(), "German");
  // The choice has to reach three places that must agree: the saved name, its stored key and the
  // active localisation language.
  EXPECT_EQ(engine::PlayerPrefs::GetString("Language", ""), "German");
  EXPECT_EQ(Localization::language(), "German");
  EXPECT_EQ(Taps(), 1);
  for (size_t i = 0; i < screen->languageSelectionSprites.size(); ++i)
    EXPECT_EQ(screen->languageSelectionSprites[i]->sprite(), i == 2 ? blue : grey) << i;
  EXPECT_EQ(localize->title->text(), "Einstellungen");
  EXPECT_EQ(nextRewardLabel->text(), "Nächste Belohnung");
  EXPECT_EQ(screen->fbLoginSaveDataText->resultText->text(), "Anmelden und sichern!");
  EXPECT_EQ(freeGemLabel->text(), "Gratis-Edelsteine");
  EXPECT_TRUE(Journaled("offers running false"));
  EXPECT_TRUE(Journaled("offers localised"));
  EXPECT_TRUE(Journaled("best deal label"));
  // Labels are changed in place here; a scene load is expected only when Arabic is being left.
  EXPECT_TRUE(loadedScenes.empty());
}

TEST_F(SettingsTest, TheLoadingCoverStaysHalfASecondOfRealTimeEvenOverAPausedLevel) {
  SetScreen(StateID::PauseMenuState);
  Open();
  screen->languageSelectionPopUp->SetActive(true);
  // With a time scale of 0, scaled time stands still, so a wait measured in it would never end and
  // the cover would stay up for good.
  engine::Time::set_timeScale(0.0f);
  screen->OnClickLocalizationOption(4);
  EXPECT_TRUE(store->cover->activeSelf());
  EXPECT_EQ(store->cover->GetComponent<engine::ui::Canvas>()->sortingOrder(), 103);
  // 0.4 s is short of the half second, so the cover is still up; the next 0.2 s brings the total
  // to 0.6 s, by when both the cover and the language list are gone.
  StepSeconds(0.4f);
  EXPECT_TRUE(store->cover->activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(store->cover->activeSelf());
  EXPECT_FALSE(screen->languageSelectionPopUp->activeSelf());
  EXPECT_TRUE(Journaled("tutorial texts")) << "the paused level's tutorial texts follow";
}

TEST_F(SettingsTest, TheCityMapsTextsFollowTheLanguageOnlyOnTheCityMap) {
  // The 3 comes back in the journal entry "challenge 3", which shows that this city id is the one
  // used.
  Global::set_cityIDForEnableChallenge(3);
  for (StateID current : {StateID::CitySelectionState, StateID::LevelSelectionState}) {
    SCOPED_TRACE(StateIDName(current));
    // Without this, the entries from the city map pass would still be there in the second pass,
    // where the same entries must be absent.
    journal.clear();
    SetScreen(current);
    Open();
    screen->OnClickLocalizationOption(1);
    const bool onMap = current == StateID::CitySelectionState;
    for (const char* entry : {"city names", "for sale", "challenge 3", "check cities", "ramen", "taco"})
      EXPECT_EQ(Journaled(entry), onMap) << entry;
    EXPECT_FALSE(Journaled("tutorial texts"));
    screen->set_enabled(false);
  }
}

TEST_F(SettingsTest, ArabicIsShapedRightAlignedAndMovesTheRewardPreview) {
  Open();
  screen->OnClickLocalizationOption(11);
  EXPECT_EQ(SettingScript::languageSelected, Languages::ARABIC);
  EXPECT_EQ(Global::oldLanguageSelected(), "Arabic");
  // The title's label shapes it line by line: it holds the text in reading order.
  EXPECT_EQ(localize->title->text(), "الإعدادات");
  // Unlike the title, this label is given text that is already shaped.
  EXPECT_EQ(freeGemLabel->text(), Arabic("جواهر مجانية"));
  EXPECT_EQ(freeGemLabel->alignment(), engine::ui::TextAnchor::MiddleRight);
  EXPECT_FLOAT_EQ(host->nextRewardTextPosition->transform()->localPosition().x, MenuSystem::nextRewardTextPosArabic);
  EXPECT_FLOAT_EQ(host->nextRewardGemPosition->transform()->localPosition().y, MenuSystem::nextRewardLineY);
  EXPECT_FLOAT_EQ(host->nextRewardCoinTextPosition->transform()->localPosition().y, MenuSystem::nextRewardTextY);
  EXPECT_TRUE(loadedScenes.empty()) << "only leaving Arabic rebuilds the menu";
}

TEST_F(SettingsTest, LeavingArabicRebuildsTheMainMenu) {
  // Arabic must be the saved language before the choice, since the rebuild depends on which
  // language is being left, not on the one chosen.
  Global::set_oldLanguageSelected("Arabic");
  // A non-empty name makes the clearing checked below visible.
  Global::previousSceneName = "City3";
  Open();
  screen->OnClickLocalizationOption(0);
  EXPECT_EQ(Global::oldLanguageSelected(), "English");
  EXPECT_EQ(Global::previousSceneName, "");
  // The scene load is checked after one step has run; the saved name and the cleared scene name
  // are already right before it.
  Step();
  EXPECT_EQ(loadedScenes, std::vector<std::string>{"MainMenu"});
}

TEST_F(SettingsTest, ALanguageIndexOutsideTheListChangesNothing) {
  Global::set_oldLanguageSelected("French");
  SettingScript::languageSelected = Languages::FRENCH;
  Open();
  ClearSounds();
  // The nearest indices on either side of the valid range: thirteen languages make 0 to 12 valid.
  for (int index : {-1, 13}) {
    screen->OnClickLocalizationOption(index);
    EXPECT_EQ(Global::oldLanguageSelected(), "French");
    EXPECT_EQ(SettingScript::languageSelected, Languages::FRENCH);
    EXPECT_FALSE(store->cover->activeSelf());
  }
  // A rejected index gives no tap sound, just as it raises no cover.
  EXPECT_EQ(Taps(), 0);
}

TEST_F(SettingsTest, TheShownGooglePlayLabelIsShownAgainAndTheHiddenOneStaysHidden) {
  Open();
  screen->OnClickLocalizationOption(2);
  EXPECT_TRUE(screen->gpsLogIn->activeSelf());
  EXPECT_FALSE(screen->gpsLogOut->activeSelf());
}

// --- The device-language rule ---------------------------------------------------------------------

TEST(SettingScriptDeviceRule, TheThirteenNamesAreTheTablesSavedNamesInOrder) {
  // The enum value serves as the index into the name table, so reordering one without the other
  // would save the wrong name for a choice.
  for (Languages language : kAllLanguages)
    EXPECT_EQ(SettingScript::totalLanguages[static_cast<size_t>(language)], SavedName(language));
}

TEST(SettingScriptDeviceRule, PicksTheLanguageFromTheDeviceLanguage) {
  // savedBefore is both the stored and the active language when the rule runs; savedAfter is
  // expected in both places afterwards.
  struct Row {
    const char* device;
    const char* savedBefore;
    const char* savedAfter;
    Languages selected;
  };
  const Row rows[] = {
      // One of the thirteen: only the saved one is applied again.
      {"German", "German", "German", Languages::GERMAN},
      {"German", "French", "French", Languages::FRENCH},
      {"Arabic", "English", "English", Languages::ENGLISH},
      {"Arabic", "Arabic", "Arabic", Languages::ARABIC},
      // Both Chinese variants.
      {"ChineseTraditional", "English", "Chinese", Languages::CHINESE},
      {"ChineseSimplified", "Korean", "Chinese", Languages::CHINESE},
      // The other forms of Arabic.
      {"cibarA", "English", "Arabic", Languages::ARABIC},
      {"لغة عربى", "Italian", "Arabic", Languages::ARABIC},
      // Anything else: the chosen language stays, as at a start on such a
      // device (a reset, which keeps the choice, ends with this rule).
      {"Dutch", "French", "French", Languages::FRENCH},
      {"Unknown", "Hindi", "Hindi", Languages::HINDI},
      {"Dutch", "English", "English", Languages::ENGLISH},
      {"Dutch", "Klingon", "English", Languages::ENGLISH},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.device) + " over " + row.savedBefore);
    // These settings are static and outlive a row, so each row starts from a reset and loads the
    // texts again.
    engine::PlayerPrefs::ResetForTests();
    Localization::ResetForTests();
    Localization::LoadCsv(kTexts);
    SettingScript::ResetForTests();
    Global::set_oldLanguageSelected(row.savedBefore);
    Localization::set_language(row.savedBefore);
    // A saved language wins over a listed device language: German over French stays French. The
    // Chinese variants and other Arabic forms override it: ChineseTraditional over English gives
    // Chinese. For the rest, a valid saved name stays, while Klingon falls back to English.
    SettingScript::SetLanguage(row.device);
    EXPECT_EQ(Global::oldLanguageSelected(), row.savedAfter);
    EXPECT_EQ(Localization::language(), row.savedAfter);
    EXPECT_EQ(SettingScript::languageSelected, row.selected);
    // The device name is kept exactly as passed in, even where the chosen language is saved under
    // another name, as with ChineseTraditional and Chinese.
    EXPECT_EQ(Global::SystemOldlanguage(), std::optional<std::string>(row.device));
  }
  // This test has no fixture to clean up after it, so it resets the static state by hand;
  // otherwise the last row's choice would carry over into later tests.
  engine::PlayerPrefs::ResetForTests();
  Localization::ResetForTests();
  SettingScript::ResetForTests();
}

TEST_F(SettingsTest, TheRuleReadsTheDevicesLanguageAndLocalisesTheServerOffers) {
  // The overload without an argument takes the language from the application, so the override
  // plays the device, and its enum value is recorded by name as "ChineseSimplified".
  engine::Application::set_systemLanguageOverride(engine::SystemLanguage::ChineseSimplified);
  SettingScript::SetLanguage();
  EXPECT_EQ(Global::oldLanguageSelected(), "Chinese");
  EXPECT_EQ(Global::SystemOldlanguage(), std::optional<std::string>("ChineseSimplified"));
  // The offers are localised by the rule itself, with no screen opened and no option tapped.
  EXPECT_TRUE(Journaled("offers localised"));
}

}  // namespace
}  // namespace settings_test
