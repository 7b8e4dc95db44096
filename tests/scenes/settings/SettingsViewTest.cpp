// The settings screen's view wired to its component: headless screenshots in
// English and in Arabic (PNG files in the test's temporary folder, or in
// $TARVELLO_SCREENSHOT_DIR, kept for a person to look at), the buttons
// reaching the component, and the texts the screen shows in the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/localisation/ScriptLocalize.h"
#include "app/settings/SettingScript.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/json/Csv.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Resources.h"
#include "engine/system/Application.h"
#include "engine/ui/EventSystem.h"
#include "scenes/settings/SettingsView.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/accounts/playfab/PlayfabLoginHandler.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace {

using engine::GameObject;
using settingscene::SettingsView;
using viewkit::palette::kBlue;
using viewkit::palette::kOrange;
using viewkit::palette::kPanel;
using viewtest::ImageRect;
using viewtest::InkIn;

class SettingsViewTest : public viewtest::ViewTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    SetUpIn(GetParam());
    SettingScript::ResetForTests();
    ScriptLocalize::ResetForTests();
    temp_ = std::make_unique<testing_support::TempFolder>("scenes-settings");
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : temp_->path();
    std::filesystem::create_directories(folder_);

    view = settingscene::BuildSettingsView();
    screen = GameObject::Create("MenuSystem")->AddComponent<SettingScript>();
    settingscene::WireSettingScript(view, *screen);
  }
  void TearDown() override {
    ViewTest::TearDown();
    SettingScript::ResetForTests();
    ScriptLocalize::ResetForTests();
    temp_.reset();
  }

  bool arabic() const { return GetParam() == "Arabic"; }

  // Paints the frame into <folder>/<name>_<language>.png and reads it back.
  engine::Image Shoot(const std::string& name) {
    Step();
    const std::string path = folder_ + "/" + name + "_" + GetParam() + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
    EXPECT_EQ(image.width(), 1280);
    EXPECT_EQ(image.height(), 720);
    return image;
  }

  // Something other than the plain colour was painted in the object's rect.
  static void ExpectPainted(const engine::Image& shot, const engine::ui::RectTransform* rect, engine::Color plain,
                            int atLeast, const std::string& what) {
    EXPECT_GT(InkIn(shot, ImageRect(rect), plain), atLeast) << what;
  }
  // The label of a button is painted on its face (only with real fonts).
  void ExpectLabelDrawn(const engine::Image& shot, const engine::ui::Button* button, engine::Color face,
                        const std::string& shotName) {
    if (!hasFont()) return;
    const auto* label = button->GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_GT(InkIn(shot, ImageRect(label->rectTransform()), face), 40)
        << shotName << ": '" << label->text() << "' on " << button->gameObject()->name();
  }
  void ExpectTextDrawn(const engine::Image& shot, const engine::ui::Text* label, engine::Color under,
                       const std::string& shotName) {
    if (!hasFont()) return;
    EXPECT_GT(InkIn(shot, ImageRect(label->rectTransform()), under), 40)
        << shotName << ": '" << label->text() << "' at " << label->gameObject()->name();
  }

  SettingsView view;
  SettingScript* screen = nullptr;
  std::unique_ptr<testing_support::TempFolder> temp_;
  std::string folder_;
};

TEST_P(SettingsViewTest, TheOpenedScreenIsPaintedInItsLanguage) {
  EXPECT_FALSE(view.settingScreen->activeInHierarchy()) << "built closed";
  screen->set_enabled(true);
  ASSERT_TRUE(view.settingScreen->activeInHierarchy());

  const std::string title = Localization::Get("settings");
  // The label shapes and reorders Arabic itself, line by line after wrapping.
  EXPECT_EQ(view.title->text(), title);
  EXPECT_EQ(view.bundleVersionCodeText->text(), "1");
  const auto* musicLabel = view.panel->transform()->Find("MusicLabel")->gameObject()->GetComponent<engine::ui::Text>();
  EXPECT_EQ(musicLabel->alignment(),
            arabic() ? engine::ui::TextAnchor::MiddleRight : engine::ui::TextAnchor::MiddleLeft);

  engine::Image shot = Shoot("settings");
  ExpectPainted(shot, view.panel->rectTransform(), kPanel, 20000, "the panel's buttons and switches");
  ExpectPainted(shot, view.musicButton->GetComponent<engine::ui::RectTransform>(), kPanel, 2000, "the music switch");
  ExpectTextDrawn(shot, view.title, kPanel, "settings");
  ExpectLabelDrawn(shot, view.resetButton, kOrange, "settings");
  ExpectLabelDrawn(shot, view.supportButton, kBlue, "settings");
  ExpectTextDrawn(shot, view.fbLogInText, {0.26f, 0.40f, 0.70f, 1}, "settings");

  // The language list, scrolled to the chosen language.
  screen->OnClickLanguageChange();
  const int chosen = static_cast<int>(SettingScript::languageSelected);
  EXPECT_EQ(chosen, arabic() ? 11 : 0);
  EXPECT_EQ(view.languages[static_cast<size_t>(chosen)].face->sprite(), view.blueButtonSprite);
  engine::Image list = Shoot("settings_languages");
  ExpectPainted(list, view.languages[static_cast<size_t>(chosen)].face->rectTransform(), kPanel, 5000,
                "the chosen language's entry");
  ExpectTextDrawn(list, view.languages[static_cast<size_t>(chosen)].name, {0.23f, 0.35f, 0.60f, 1},
                  "settings_languages");
  screen->OnCloseLanguageSelectionPopUp();

  // The reset confirmation over the screen.
  screen->OnClickSettingEvents(0);
  engine::Image reset = Shoot("settings_reset");
  ExpectLabelDrawn(reset, view.resetConfirmYesButton, kOrange, "settings_reset");
}

TEST_P(SettingsViewTest, TheWiredButtonsReachTheScreen) {
  screen->set_enabled(true);
  view.musicButton->onClick.Invoke();
  EXPECT_FALSE(Global::isBGMusicOn());
  EXPECT_TRUE(view.bgMusicOff->activeSelf());
  EXPECT_FALSE(view.bgMusicOn->activeSelf());

  view.dropDownButton->onClick.Invoke();
  EXPECT_TRUE(view.languageSelectionPopUp->activeSelf());
  view.languages[2].button->onClick.Invoke();
  EXPECT_EQ(Global::oldLanguageSelected(), "German");
  EXPECT_EQ(view.title->text(), Localization::Get("settings"));
  EXPECT_EQ(view.title->text(), "Einstellungen");

  view.closeButton->onClick.Invoke();
  EXPECT_FALSE(screen->enabled());
  EXPECT_FALSE(view.settingScreenParent->activeSelf());
}

// The player's id on the screen: shown in its button's line each time the
// screen opens, copied by a tap with the note shown; without an id the
// button is hidden.
TEST_P(SettingsViewTest, ThePlayersIdShowsOnItsButtonAndATapCopiesIt) {
  settingscene::AddPlayfabIdView(view);
  accounts::PlayfabLoginHandler::set_PlayfabID("0123456789abcdef0123456789abcdef");
  screen->set_enabled(true);
  ASSERT_TRUE(view.playfabIdButton->gameObject()->activeInHierarchy());
  EXPECT_EQ(view.playfabIdText->text(),
            Localization::ReplaceLocalize("playfabUserId", "#ID#", "0123456789abcdef0123456789abcdef"));
  EXPECT_NE(view.playfabIdText->text().find("0123456789abcdef0123456789abcdef"), std::string::npos);
  EXPECT_EQ(view.playfabIdText->text().find("#ID#"), std::string::npos);
  EXPECT_FALSE(view.playfabIdCopied->activeSelf());

  engine::GUIUtility::set_systemCopyBuffer("");
  view.playfabIdButton->onClick.Invoke();
  EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "0123456789abcdef0123456789abcdef");
  EXPECT_TRUE(view.playfabIdCopied->activeSelf());
  EXPECT_TRUE(view.playfabIdButton->interactable());

  // Reopened without an id: the button is hidden and a tap copies nothing old.
  view.closeButton->onClick.Invoke();
  accounts::PlayfabLoginHandler::set_PlayfabID(" ");
  screen->set_enabled(true);
  EXPECT_FALSE(view.playfabIdButton->gameObject()->activeSelf());
  EXPECT_FALSE(view.playfabIdCopied->activeSelf());
}

// The language list as a desktop player scrolls it: a drag that starts in
// the gap between two buttons moves it, the wheel moves it a row a notch,
// and pulled back past its top it settles with its first row whole.
TEST_P(SettingsViewTest, TheLanguageListScrollsByDragAndWheelAndSettlesWhole) {
  GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  screen->set_enabled(true);
  view.dropDownButton->onClick.Invoke();
  ASSERT_TRUE(view.languageSelectionPopUp->activeInHierarchy());
  engine::InputDriver input;
  input.Wait(2);
  engine::ui::RectTransform* grid = view.languageSelectScrollBarGrid;
  const engine::ui::RectTransform* viewport = engine::ui::RectTransform::Of(grid->transform()->parent());
  const auto top = [](const engine::ui::RectTransform* r) {
    const engine::Rect b = engine::ui::RectTransformUtility::ScreenBounds(r, nullptr);
    return b.y + b.height;
  };
  // From the top of the list (it opens at the chosen language).
  grid->set_anchoredPosition({grid->anchoredPosition().x, -155});
  input.Wait(1);
  const float start = grid->anchoredPosition().y;
  EXPECT_LE(top(view.languages[0].face->rectTransform()), top(viewport) + 0.5f);

  // The gap between the two columns, in the middle of the list.
  const engine::Vector2 gap{640, 300};
  input.DragPath({gap, gap + engine::Vector2{0, 60}, gap + engine::Vector2{0, 120}}, 3);
  input.Wait(60);
  EXPECT_GT(grid->anchoredPosition().y, start + 60) << "a drag between the buttons scrolls the list";

  // Pulled down well past the top, then let go: back to the top, the first row whole.
  input.DragPath({gap, gap + engine::Vector2{0, -150}, gap + engine::Vector2{0, -300}}, 3);
  input.Wait(120);
  EXPECT_NEAR(grid->anchoredPosition().y, -155, 0.5f);
  EXPECT_LE(top(view.languages[0].face->rectTransform()), top(viewport) + 0.5f) << "the top row is clipped";

  // The wheel: a row a notch, down the list.
  engine::InputFeed::PointerMove(gap);
  engine::InputFeed::Scroll({0, -1});
  input.Wait(1);
  EXPECT_NEAR(grid->anchoredPosition().y, -155 + 90, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsViewTest, ::testing::Values("English", "Arabic"),
                         [](const ::testing::TestParamInfo<std::string>& language) { return language.param; });

// --- The sign-in buttons in every language ---------------------------------------------------------

class SignInButtonsTest : public SettingsViewTest {
 protected:
  // Where the label's laid-out words are on the screen.
  static engine::Rect WordsOnScreen(const engine::ui::Text* label) {
    const engine::Rect box = ImageRect(label->rectTransform());
    const engine::Rect local = label->rectTransform()->rect();
    const engine::ui::TextLayout layout = label->ComputeLayout();
    float left = layout.width, right = 0;
    for (const engine::ui::TextLine& line : layout.lines) {
      left = std::min(left, line.x);
      right = std::max(right, line.x + line.width);
    }
    const float perPixel = box.width / local.width / layout.pixelsPerUnit;
    return {box.x + left * perPixel, box.y, (right - left) * perPixel, box.height};
  }
};

// Each button says what it signs in to, its words fit, and its icon sits
// beside them on the button, not over them.
TEST_P(SignInButtonsTest, SayDifferentThingsAndTheirIconsClearTheirWords) {
  if (!hasFont()) GTEST_SKIP() << "no font back end: words measure as empty";
  screen->set_enabled(true);
  Shoot("settings_sign_in");
  const auto* gpsLabel = view.gpsLogIn->GetComponent<engine::ui::Text>();
  ASSERT_TRUE(view.fbLogIn->activeInHierarchy());
  ASSERT_TRUE(view.gpsLogIn->activeInHierarchy());
  EXPECT_NE(view.fbLogInText->text(), gpsLabel->text());

  struct Button {
    const char* name;
    const engine::ui::Text* label;
    const engine::ui::RectTransform* icon;
    const engine::ui::RectTransform* face;
  } buttons[] = {
      {"facebook", view.fbLogInText, engine::ui::RectTransform::Of(view.fbImage),
       view.facebookButton->GetComponent<engine::ui::RectTransform>()},
      {"game services", gpsLabel,
       engine::ui::RectTransform::Of(view.googlePlayButton->transform()->Find("GooglePlayIcon")->gameObject()),
       view.googlePlayButton->GetComponent<engine::ui::RectTransform>()},
  };
  for (const Button& b : buttons) {
    SCOPED_TRACE(std::string(b.name) + " '" + b.label->text() + "'");
    ASSERT_NE(b.icon, nullptr);
    EXPECT_FALSE(b.label->ComputeLayout().overflowed) << "the words run out of their box";
    const engine::Rect words = WordsOnScreen(b.label), icon = ImageRect(b.icon), face = ImageRect(b.face);
    EXPECT_GT(words.width, 0.0f);
    EXPECT_LE(icon.xMax(), words.xMin() + 0.5f) << "the icon overlaps the words";
    EXPECT_GE(icon.xMin(), face.xMin() - 0.5f) << "the icon leaves its button";
    EXPECT_GE(words.xMin(), face.xMin() - 0.5f);
    EXPECT_LE(words.xMax(), face.xMax() + 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, SignInButtonsTest,
                         ::testing::Values("English", "Chinese", "German", "Spanish", "French", "Indonesian", "Italian",
                                           "Japanese", "Korean", "Portuguese", "Russian", "Arabic", "Hindi"),
                         [](const ::testing::TestParamInfo<std::string>& language) { return language.param; });

// --- The texts -----------------------------------------------------------------------------------

class SettingsTextsTest : public viewtest::ViewTest {};

TEST_F(SettingsTextsTest, EveryTextTheScreenShowsIsInTheTableInAllThirteenLanguages) {
  settingscene::BuildSettingsView();
  // The languages' own names are written once, in their own language.
  const std::set<std::string> ownNames = {"english",    "chinese", "german",   "spanish", "french",
                                          "indonesian", "italian", "japanese", "korean",  "portuguese",
                                          "russian",    "arabic",  "hindi"};
  std::optional<std::string> csv = engine::Resources::LoadText("Localization");
  ASSERT_TRUE(csv);
  const auto records = engine::ParseCsv(*csv);
  ASSERT_FALSE(records.empty());
  ASSERT_EQ(records.front().size(), 14u);
  std::set<std::string> keys;
  for (const std::string& key : LocalisedKeys()) keys.insert(key);
  // Texts the screen writes from code.
  for (const char* key : {"loginWithFacebook", "logout", "freeGems1"}) keys.insert(key);
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    const engine::CsvRecord* row = nullptr;
    for (const auto& record : records)
      if (!record.empty() && record.front() == key) {
        row = &record;
        break;
      }
    ASSERT_NE(row, nullptr) << "missing from the table";
    if (ownNames.count(key)) continue;
    ASSERT_EQ(row->size(), 14u);
    for (size_t column = 1; column < row->size(); ++column)
      EXPECT_FALSE((*row)[column].empty()) << records.front()[column];
  }
}

}  // namespace
