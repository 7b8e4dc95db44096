// The settings' language panel and the language test widget: labels and flag
// per language, the icon beside its label's words, the trimming of the open list, the
// widget's unknown name, and the legal links waiting for the tap sound.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/localisation/ScriptLocalize.h"
#include "app/localisation/UiLocalize.h"
#include "contracts/Sound.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::ui::Text;
using engine::ui::TextAnchor;

// Runs the settings' language panel and the language test widget on real engine objects, with
// labels, flags, sounds, font and URL opener supplied by the tests. A test normally saves a
// language, builds the panel through MakePanel, calls one of its handlers and then reads back
// texts, sprites or positions, stepping frames where the result arrives later. The saved choice,
// the text table and the panel's static members are shared by the whole process, so the fixture
// clears them around each test.
class LanguagePanelTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    engine::Application::ResetForTests();
    Global::ResetForTests();
    Localization::ResetForTests();
    ScriptLocalize::ResetForTests();
    RegisterLocalisationMethods();
  }
  // Undoes SetUp's resets in reverse order, with the engine itself last, so that no saved
  // language, static panel reference or URL opener set by one test reaches the next.
  void TearDown() override {
    ScriptLocalize::ResetForTests();
    Localization::ResetForTests();
    Global::ResetForTests();
    engine::Application::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  // The label starts middle-left because that is the alignment which turns to middle-right for
  // Arabic; the title check in the first test depends on it.
  Text* Label(GameObject* parent, const char* name) {
    auto* go = GameObject::Create(name, parent->transform());
    auto* t = go->AddComponent<Text>();
    t->set_alignment(TextAnchor::MiddleLeft);
    return t;
  }

  // A panel with every field wired, built inactive and switched on once.
  ScriptLocalize* MakePanel() {
    // The root is switched off before the component is added, so the panel is not active while its
    // fields are still null.
    root = GameObject::Create("LanguagePanel");
    root->SetActive(false);
    auto* panel = root->AddComponent<ScriptLocalize>();
    panel->fblogin = Label(root, "fblogin");
    panel->fblogout = Label(root, "fblogout");
    panel->fbLogoutDisable = Label(root, "fbLogoutDisable");
    panel->title = Label(root, "title");
    panel->currentLanguage = Label(root, "currentLanguage");
    panel->fbImage = GameObject::Create("fbImage", root->transform());
    panel->fbImageDisable = GameObject::Create("fbImageDisable", root->transform());
    panel->dropDownGrey = GameObject::Create("dropDownGrey", root->transform());
    panel->dropDownActive = GameObject::Create("dropDownActive", root->transform());
    panel->flag = GameObject::Create("flag", root->transform())->AddComponent<engine::ui::Image>();
    // Twelve pictures, indices 0 to 11, for thirteen languages: German is 2, Arabic is the last at
    // 11, and Hindi has none.
    for (int i = 0; i < 12; ++i)
      panel->languageFlags.push_back(engine::Sprite::Placeholder("flag" + std::to_string(i)));
    // The list under dropDownActive is still empty at this point, so switching the panel on cannot
    // use up entries that a test adds afterwards.
    root->SetActive(true);
    return panel;
  }

  // Null until MakePanel runs; tests that hang further objects under it must build the panel
  // first.
  GameObject* root = nullptr;
};

TEST_F(LanguagePanelTest, OnLocalizeShowsTheSavedLanguageAndItsFlag) {
  Global::set_oldLanguageSelected("German");
  auto* panel = MakePanel();
  panel->OnLocalize();
  EXPECT_EQ(Localization::language(), "German");
  EXPECT_EQ(panel->currentLanguage->text(), "Deutsch");
  // The Facebook button's own words: the game services' button says "Anmelden".
  EXPECT_EQ(panel->fblogin->text(), "Mit Facebook anmelden");
  // Guards against both buttons being given the same key, which the literal text above would not
  // show if the table's wording changed.
  EXPECT_NE(panel->fblogin->text(), Localization::Get("signIn"));
  EXPECT_EQ(panel->fblogout->text(), "Abmelden");
  EXPECT_EQ(panel->fbLogoutDisable->text(), "Abmelden");
  EXPECT_EQ(panel->title->text(), "Einstellungen");
  EXPECT_EQ(panel->flag->sprite(), panel->languageFlags[2]);

  // Hindi: its own name, the previous language's flag stays.
  Global::set_oldLanguageSelected("Hindi");
  panel->OnLocalize();
  // Compared with the table's own result and not a literal, since Get returns Hindi texts after
  // the Devanagari fix.
  EXPECT_EQ(panel->currentLanguage->text(), Localization::Get("hindi"));
  EXPECT_EQ(panel->flag->sprite(), panel->languageFlags[2]);

  // Arabic: in reading order (the label shapes it line by line) and turned to the right.
  Global::set_oldLanguageSelected("Arabic");
  panel->OnLocalize();
  EXPECT_EQ(panel->title->text(), "الإعدادات");
  EXPECT_EQ(panel->title->alignment(), TextAnchor::MiddleRight);
  EXPECT_EQ(panel->flag->sprite(), panel->languageFlags[11]);
  EXPECT_EQ(ScriptLocalize::info.get(), panel);
}

// Each call takes away the child at index 3 if there is one: five entries become four, then the
// former fifth has moved up to index 3 and goes as well, leaving three. The count is read after a
// Step, once the frame has dealt with the removal.
TEST_F(LanguagePanelTest, OnLocalizeRemovesOnlyTheFourthEntryOfTheOpenList) {
  auto* panel = MakePanel();
  std::vector<engine::Ref<GameObject>> entries;
  for (int i = 0; i < 5; ++i)
    entries.emplace_back(GameObject::Create("entry" + std::to_string(i), panel->dropDownActive->transform()));
  panel->OnLocalize();
  Step();
  EXPECT_EQ(panel->dropDownActive->transform()->childCount(), 4);
  EXPECT_FALSE(entries[3]);
  EXPECT_TRUE(entries[4]);
  panel->OnLocalize();
  Step();
  EXPECT_EQ(panel->dropDownActive->transform()->childCount(), 3);
  panel->OnLocalize();  // three left: kept
  Step();
  EXPECT_EQ(panel->dropDownActive->transform()->childCount(), 3);
}

// Every glyph half its pixel size wide, so a test knows where words end.
class HalfWidthFont : public engine::FontRasterizer {
 public:
  // The mask has exactly the measured size, so drawing and measuring agree about where a line
  // ends.
  engine::TextBitmap RenderLine(const std::string& utf8, int pixelSize, bool bold, bool italic) override {
    engine::TextBitmap out;
    out.mask = engine::Image(MeasureLine(utf8, pixelSize, bold, italic), LineHeight(pixelSize));
    return out;
  }
  int MeasureLine(const std::string& utf8, int pixelSize, bool, bool) override {
    // Counts the pieces Split returns, not bytes, so an accented letter is no wider than a plain
    // one. The halving is in whole pixels: size 26 gives 13.
    return static_cast<int>(engine::ui::utf8::Split(utf8).size()) * (pixelSize / 2);
  }
  int LineHeight(int pixelSize) override { return pixelSize; }
};

TEST_F(LanguagePanelTest, IconSitsJustLeftOfTheShownLabelsWordsInsideItsButton) {
  // Installed before the panel is built, so that no label is measured with another font.
  engine::Painter::SetFontRasterizer(std::make_shared<HalfWidthFont>());
  auto* panel = MakePanel();
  // The settings' button: 400 wide, a 40-wide icon, the labels 280 wide at 40.
  auto* face = engine::ui::RectTransform::Ensure(GameObject::Create("FacebookButton", root->transform()));
  face->set_sizeDelta({400, 72});
  for (auto* icon : {panel->fbImage.get(), panel->fbImageDisable.get()}) {
    icon->transform()->SetParent(face->transform(), false);
    engine::ui::RectTransform::Ensure(icon)->set_sizeDelta({40, 40});
  }
  for (Text* label : {panel->fblogin.get(), panel->fblogout.get()}) {
    label->transform()->SetParent(face->transform(), false);
    label->rectTransform()->set_sizeDelta({280, 60});
    label->rectTransform()->set_anchoredPosition({40, 0});
    label->set_fontSize(26);  // 13 a glyph
    label->set_alignment(TextAnchor::MiddleCenter);
  }
  struct Case {
    // True shows fblogin; false hides it, and the icon must then follow fblogout. The latter stays
    // active in every case, so fblogin's state decides which label counts.
    bool loggedIn;
    std::string text;
    TextAnchor alignment;
    // Label x is the middle of its 280-wide box. The expected icon x is the words' left edge less
    // a gap of 10 and half the icon, 20: "Log in" is 6 x 13 = 78 wide, so 40 - 39 - 10 - 20 = -29.
    // Wrapped text counts by its widest line, 221, whose half is expected as 110. In the last case
    // the words start at -60 - 140 = -200, the button's own left edge; the icon would land at
    // -230, so it is held at -170.
    float labelX;
    float iconX;
  } cases[] = {
      {true, "Log in", TextAnchor::MiddleCenter, 40, 40 - 39 - 10 - 20},                       // 78 wide, centred
      {false, "Abmelden", TextAnchor::MiddleCenter, 40, 40 - 52 - 10 - 20},                    // the logged-in label
      {true, std::string(20, 'a'), TextAnchor::MiddleCenter, 40, 40 - 130 - 10 - 20},          // 260 of the 280
      {true, "Se connecter avec Facebook", TextAnchor::MiddleCenter, 40, 40 - 110 - 10 - 20},  // two lines, 221 and 104
      {true, "Log in", TextAnchor::MiddleLeft, -60, -200 + 10 + 20},                           // held inside the button
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    panel->fblogin->gameObject()->SetActive(c.loggedIn);
    Text* shown = c.loggedIn ? panel->fblogin.get() : panel->fblogout.get();
    shown->set_text(c.text);
    shown->set_alignment(c.alignment);
    shown->rectTransform()->set_anchoredPosition({c.labelX, 0});
    panel->CorrectImagePositions();
    // Both icons are moved together, whichever of them is in use.
    for (auto* icon : {panel->fbImage.get(), panel->fbImageDisable.get()}) {
      EXPECT_NEAR(icon->transform()->localPosition().x, c.iconX, 1e-3);
      EXPECT_NEAR(icon->transform()->localPosition().y, 1.0f, 1e-4);
    }
  }
  // The rasterizer belongs to Painter and not to this fixture, so it is taken out by hand. The
  // loop above uses EXPECT and no ASSERT, so a failed case still reaches this line.
  engine::Painter::SetFontRasterizer(nullptr);
}

TEST_F(LanguagePanelTest, GreyDropDownOpensTheList) {
  auto* panel = MakePanel();
  // MakePanel leaves both drop-down objects on, so the list is closed first; otherwise the last
  // check would pass without the click doing anything.
  panel->dropDownActive->SetActive(false);
  panel->OnClickGreyDropDown();
  EXPECT_FALSE(panel->dropDownGrey->activeSelf());
  EXPECT_TRUE(panel->dropDownActive->activeSelf());
}

// A tap starts a sound that lasts until the test clears playing, which lets the test choose the
// frame in which it ends.
struct ScriptedSounds : contracts::Sound {
  int taps = 0;
  bool playing = false;
  void PlayButtonTap() override {
    ++taps;
    playing = true;
  }
  bool IsEffectPlaying() override { return playing; }
};

TEST_F(LanguagePanelTest, LegalLinksOpenOnceTheTapSoundEnded) {
  auto sounds = std::make_shared<ScriptedSounds>();
  engine().SetService<contracts::Sound>(sounds);
  auto opener = std::make_shared<engine::RecordingUrlOpener>();
  engine::Application::SetUrlOpener(opener);
  auto* panel = MakePanel();
  {
    engine::LogCapture log;
    panel->GoToPrivacyPolicy();
    // The sound is ended here so that the missing address, and not the wait, is what keeps the
    // link closed.
    sounds->playing = false;
    Step(2);
    EXPECT_TRUE(opener->opened.empty()) << "no web site address: nothing opens";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "web site"));
    // Forgets the tap of the refused click, so that the count of 1 below belongs to the next one.
    sounds->taps = 0;
  }
  ScriptLocalize::websiteUrl = "https://tarvello.example";

  panel->GoToPrivacyPolicy();
  // Three frames pass with the sound still playing, and the link must stay pending through all of
  // them.
  Step(3);
  EXPECT_EQ(sounds->taps, 1);
  EXPECT_TRUE(opener->opened.empty());
  sounds->playing = false;
  Step();
  ASSERT_EQ(opener->opened.size(), 1u);
  EXPECT_EQ(opener->opened[0], ScriptLocalize::websiteUrl + "/privacy-policy");

  panel->GoToTermsOfUse();
  sounds->playing = false;
  Step(2);
  // Exactly two also shows that the first link was not opened again in the later frames.
  ASSERT_EQ(opener->opened.size(), 2u);
  EXPECT_EQ(opener->opened[1], ScriptLocalize::websiteUrl + "/tnc");
}

// No Sound service is set in this test, so there is nothing to wait for and a single Step is
// enough.
TEST_F(LanguagePanelTest, WithoutASoundManagerTheLegalLinksOpenAtTheNextFrame) {
  auto opener = std::make_shared<engine::RecordingUrlOpener>();
  engine::Application::SetUrlOpener(opener);
  ScriptLocalize::websiteUrl = "https://tarvello.example";
  auto* panel = MakePanel();
  panel->GoToTermsOfUse();
  Step();
  ASSERT_EQ(opener->opened.size(), 1u);
  EXPECT_EQ(opener->opened[0], ScriptLocalize::websiteUrl + "/tnc");
}

TEST_F(LanguagePanelTest, TestWidgetsFrenchKeepsLabelsInTheSavedLanguage) {
  Global::set_oldLanguageSelected("German");
  auto* widget = GameObject::Create("Widget");
  // Kept off until the flags, picture and label are in place, because Start uses them in the first
  // frame.
  widget->SetActive(false);
  auto* buttons = widget->AddComponent<Buttons>();
  for (int i = 0; i < 3; ++i) buttons->flags.push_back(engine::Sprite::Placeholder("f" + std::to_string(i)));
  buttons->flagImg = GameObject::Create("Flag", widget->transform())->AddComponent<engine::ui::Image>();
  auto* labelGo = GameObject::Create("Label", widget->transform());
  auto* label = labelGo->AddComponent<Text>();
  labelGo->AddComponent<UiLocalize>()->key = "settings";
  widget->SetActive(true);
  Step();  // Start: English written, saved and shown
  // German was saved beforehand, so this shows that the widget's Start overwrites the player's
  // choice.
  EXPECT_EQ(Global::oldLanguageSelected(), "English");
  EXPECT_EQ(label->text(), "Settings");
  EXPECT_EQ(buttons->flagImg->sprite(), buttons->flags[0]);

  // Changes the saved choice without going through the table, so the next button press has to pick
  // it up.
  Global::set_oldLanguageSelected("Italian");
  buttons->OnFrench();
  // The widget's name for French matches no column, so nothing is stored and the label follows the
  // saved Italian, while the flag still moves to the French one.
  EXPECT_EQ(Global::oldLanguageSelected(), "Italian");
  EXPECT_EQ(label->text(), "Impostazioni");
  EXPECT_EQ(buttons->flagImg->sprite(), buttons->flags[1]);

  buttons->OnHindi();
  EXPECT_EQ(label->text(), Localization::Get("settings"));
  // Unlike the French button, this one names a real column, so the choice is saved as well as
  // shown.
  EXPECT_EQ(Global::oldLanguageSelected(), "Hindi");
  EXPECT_EQ(buttons->flagImg->sprite(), buttons->flags[2]);
}

}  // namespace
