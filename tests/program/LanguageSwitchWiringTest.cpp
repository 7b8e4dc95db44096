// A language picked on the settings screen reaches every word a player sees
// at once, in the running program against the local back end: the settings
// screen opened over the city map and over a street's level map, a language
// picked, and every text shown on the screen then walked; none may still read
// as the language before (the player's id line stayed "Benutzer-ID: ..."
// after German was changed for Arabic). A text counts as the old language's
// when it is a text of the table in that language (its placeholders standing
// for anything) that the new language words otherwise.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "app/settings/SettingScript.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/json/Csv.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Text.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "state/global/Global.h"

namespace languageswitchwiring {
namespace {

using programtest::kFrame;

// A table text as a pattern over a shown text: its placeholders match anything.
struct OldText {
  std::string key;
  std::string text;
  std::regex pattern;
};

std::string Escaped(const std::string& literal) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(literal, special, R"(\$&)");
}

// The texts of `before` that `after` words otherwise, as patterns; only those
// with words enough to be told apart (three letters outside the placeholders).
std::vector<OldText> TextsOnlyIn(const std::string& before, const std::string& after) {
  static const std::regex placeholder(R"(\[[^\]]*\]|#[A-Za-z]+#|\{\d+(?::\d+)?\}|%[sd]|\$|#)");
  std::vector<OldText> texts;
  const std::optional<std::string> table = engine::Resources::LoadText("Localization");
  if (!table) return texts;
  const std::vector<engine::CsvRecord> records = engine::ParseCsv(*table);
  const engine::CsvRecord& header = records.front();
  const auto column = [&](const std::string& language) {
    return static_cast<size_t>(std::find(header.begin(), header.end(), language) - header.begin());
  };
  const size_t from = column(before), to = column(after);
  for (size_t i = 1; i < records.size(); ++i) {
    const engine::CsvRecord& row = records[i];
    if (row.size() <= std::max(from, to) || row[from].empty() || row[from] == row[to]) continue;
    const std::string& text = row[from];
    std::string pattern, literal;
    size_t letters = 0, at = 0;
    for (std::sregex_iterator m(text.begin(), text.end(), placeholder), end; m != end; ++m) {
      literal = text.substr(at, static_cast<size_t>(m->position()) - at);
      pattern += Escaped(literal) + "[\\s\\S]*";
      for (unsigned char c : literal) letters += std::isalpha(c) || c >= 0x80;
      at = static_cast<size_t>(m->position() + m->length());
    }
    literal = text.substr(at);
    pattern += Escaped(literal);
    for (unsigned char c : literal) letters += std::isalpha(c) || c >= 0x80;
    if (letters < 3) continue;
    texts.push_back({row[0], text, std::regex(pattern)});
  }
  return texts;
}

// Every label that shows now, in the scene and in the objects kept across scenes.
std::vector<engine::ui::Text*> ShownLabels() {
  std::vector<engine::ui::Text*> labels;
  std::vector<engine::GameObject*> roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
  for (engine::GameObject* root : engine::Engine::Current().persistentScene().GetRootGameObjects())
    roots.push_back(root);
  for (engine::GameObject* root : roots)
    for (engine::ui::Text* label : root->GetComponentsInChildren<engine::ui::Text>(false))
      if (label->enabled() && !label->text().empty()) labels.push_back(label);
  return labels;
}

std::string PathOf(const engine::GameObject* go) {
  std::string path = go->name();
  for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

// The shown texts that still read as `before` after the switch to `after`.
std::vector<std::string> LeftInTheOldLanguage(const std::string& before, const std::string& after) {
  const std::vector<OldText> old = TextsOnlyIn(before, after);
  std::vector<std::string> left;
  for (engine::ui::Text* label : ShownLabels()) {
    const std::string& shown = label->text();
    for (const OldText& text : old)
      if (std::regex_match(shown, text.pattern)) {
        left.push_back(PathOf(label->gameObject()) + ": '" + shown + "' (" + text.key + " in " + before + ")");
        break;
      }
  }
  return left;
}

class LanguageSwitchWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  LanguageSwitchWiringTest() : WithPlayerTaps("language-switch-wiring", "LanguageSwitchWiring#1") {}
  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(6, 7, 10);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    Global::set_oldLanguageSelected("English");
    Localization::set_language("English");
  }
  bool Wait(const std::function<bool()>& done, int frames = 3000) { return StepUntil(done, frames, kFrame, true); }

  // The city map with the popup queue's arrival closed.
  void ArriveOnTheCityMap() {
    ASSERT_TRUE(ReachTheMenus()) << "stuck on screen " << static_cast<int>(programtest::Screen());
    if (programtest::Screen() != StateID::CitySelectionState)
      MenuSystem::instance()->changeState(StateID::CitySelectionState, true);
    CloseThePopups();
    ASSERT_EQ(programtest::Screen(), StateID::CitySelectionState);
  }
  void CloseThePopups() {
    PopUpManager* queue = PopUpManager::Instance();
    ASSERT_NE(queue, nullptr);
    for (int i = 0; i < 90; ++i) {
      for (const engine::Ref<PopUp>& e : queue->popUpList)
        if (e && e->IsActive) e->ClosePopup();
      Frames(1);
    }
  }
  void OpenSettings(const char* button) {
    ASSERT_TRUE(Wait([&] { return Find(button) != nullptr; }, 600)) << "no " << button;
    Tap(button);
    ASSERT_TRUE(Wait([] { return programtest::Shown("SettingScreen"); }, 600));
    Frames(4);
  }
  // The language list opened and an entry tapped, as a player picks it; then
  // the loading cover's half second and a few frames.
  void Pick(const std::string& key) {
    Tap("DropDownButton");
    Frames(2);
    // The list shows about half its rows: the wheel over it brings the rest.
    for (int notch = 0; notch < 12 && !Find("Language_" + key); ++notch) {
      const autoplay::Tappable* first = Find("Language_english") ? Find("Language_english") : Find("Language_hindi");
      if (first) engine::InputFeed::PointerMove(first->screen.center(), engine::PointerDevice::Mouse);
      engine::InputFeed::Scroll({0, notch < 6 ? -1.0f : 1.0f});
      Frames(2);
    }
    ASSERT_TRUE(Find("Language_" + key) != nullptr) << key << " is not in the list";
    Tap("Language_" + key);
    for (int i = 0; i < 12; ++i) Frames(1);
    ASSERT_TRUE(Wait([] { return !programtest::Shown("LanguageSelectionPopUp"); }, 120));
    Frames(4);
  }
  // The back key, as a player closes the screen on top.
  void Escape() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Frames(1);
  }
  void ExpectNothingLeftIn(const std::string& before, const std::string& after) {
    ASSERT_EQ(Global::oldLanguageSelected(), after);
    const std::vector<std::string> left = LeftInTheOldLanguage(before, after);
    EXPECT_TRUE(left.empty()) << ::testing::PrintToString(left);
    EXPECT_GT(ShownLabels().size(), 10u) << "the walk found the screen's texts";
  }
};

TEST_F(LanguageSwitchWiringTest, APickedLanguageReachesEveryShownTextOfTheSettingsAndTheCityMap) {
  ArriveOnTheCityMap();
  ASSERT_TRUE(Wait([] { return !contracts::Get<contracts::CloudSave>().PlayfabID().empty(); }))
      << "the player's id never came";
  OpenSettings("MapSettingsButton");
  // The player's id line is among the texts walked.
  const std::string id = contracts::Get<contracts::CloudSave>().PlayfabID();
  bool idShown = false;
  for (engine::ui::Text* label : ShownLabels()) idShown = idShown || label->text().find(id) != std::string::npos;
  ASSERT_TRUE(idShown) << "the settings screen does not show the player's id " << id;

  Pick("german");
  ExpectNothingLeftIn("English", "German");
  Pick("arabic");
  ExpectNothingLeftIn("German", "Arabic");
  // The city map the settings screen covered speaks the pick too.
  Escape();
  ASSERT_TRUE(Wait([] { return !programtest::Shown("SettingScreen"); }, 120));
  Frames(10);
  ExpectNothingLeftIn("German", "Arabic");
  // Leaving Arabic builds the menu scene anew; the new one speaks the pick.
  OpenSettings("MapSettingsButton");
  Pick("french");
  ASSERT_TRUE(Wait([] { return programtest::Screen() != StateID::NullStateID && !MenuSystem::isBackDisabled; }));
  Frames(30);
  ExpectNothingLeftIn("Arabic", "French");
}

TEST_F(LanguageSwitchWiringTest, APickedLanguageReachesEveryShownTextOverTheLevelMap) {
  ArriveOnTheCityMap();
  // The pasta street's level map, through its stat screen.
  ASSERT_TRUE(Wait([&] { return Find("Play_City1") != nullptr; }, 600)) << "no play button on the pasta street";
  Tap("Play_City1");
  ASSERT_TRUE(Wait([&] { return Find("StatPlayButton") != nullptr; }, 600)) << "no stat screen";
  Tap("StatPlayButton");
  ASSERT_TRUE(Wait([] { return programtest::Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled; }))
      << "the level map never came: screen " << static_cast<int>(programtest::Screen());
  CloseThePopups();
  OpenSettings("SettingsButton");

  Pick("german");
  ExpectNothingLeftIn("English", "German");
  Pick("arabic");
  ExpectNothingLeftIn("German", "Arabic");
  // The level map the settings screen covered speaks the pick too.
  Escape();
  ASSERT_TRUE(Wait([] { return !programtest::Shown("SettingScreen"); }, 120));
  Frames(10);
  ExpectNothingLeftIn("German", "Arabic");
}

}  // namespace
}  // namespace languageswitchwiring
