/*
 * Checks what the cloud loading text shows each time its object is enabled: a tip, the loading
 * word with three running dots, or both. The tests set the language, the level-pick flag and the
 * back flag first, then enable the object, because the choice is made at that moment. Time is then
 * stepped by hand and the lit dots are read back as a string. The flags and the language are
 * static, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include "ConflictTestSupport.h"
#include "app/settings/SettingScript.h"
#include "app/tips/LoadingTips.h"
#include "services/cloudsave/conflict/CloudLoadingTextScript.h"

namespace conflict_test {
namespace {

using cloudsave::CloudLoadingTextScript;

// Builds the script's whole scene on an inactive holder, so that activating the holder in a test
// is what starts the script.
class CloudLoadingTextTest : public ConflictRun {
 protected:
  void SetUp() override {
    ConflictRun::SetUp();
    CloudLoadingTextScript::isBackPressedForLoading = false;
    holder = engine::GameObject::Create("CloudLoadingText");
    // Inactive before the script is added: the tips, texts, dots and positions below must be in
    // place when it is first enabled.
    holder->SetActive(false);
    script = holder->AddComponent<CloudLoadingTextScript>();
    script->loadingTextData.Tips = {"tip1", "tip2"};
    script->tipText = Text("Tip");
    script->loadingText = Text("Loading");
    // A known start, so that the Arabic test sees a real change to the right and the German one
    // sees that nothing moved.
    script->loadingText->set_alignment(engine::ui::TextAnchor::MiddleLeft);
    engine::GameObject* dots = engine::GameObject::Create("Dots", holder->transform());
    script->parentDot = dots->AddComponent<engine::ui::RectTransform>();
    script->dot1 = engine::GameObject::Create("Dot1", dots->transform());
    script->dot2 = engine::GameObject::Create("Dot2", dots->transform());
    script->dot3 = engine::GameObject::Create("Dot3", dots->transform());
    // Each x is 100 plus the index, so a position read back names the entry used: 102 is entry 2
    // and 111 is entry 11.
    for (int i = 0; i < 12; ++i) script->parentPos.emplace_back(static_cast<float>(100 + i), 0.0f, 0.0f);
  }
  void TearDown() override {
    MenuSystem::isLevelClicked = false;
    SettingScript::languageSelected = Languages::ENGLISH;
    CloudLoadingTextScript::isBackPressedForLoading = false;
    ConflictRun::TearDown();
  }
  engine::ui::Text* Text(const char* name) {
    return engine::GameObject::Create(name, holder->transform())->AddComponent<engine::ui::Text>();
  }
  // The language is kept in two places, a saved name and an enum. Both are set so that they agree,
  // and this has to happen before the holder is enabled.
  void Language(const char* name, Languages selected) {
    Global::set_oldLanguageSelected(std::string(name));
    SettingScript::languageSelected = selected;
  }
  // "123" for the dots lit, left to right.
  std::string Lit() const {
    // The digits follow the dots' places, not the order of lighting, so dots lit from the right
    // read "3", "23", "123".
    std::string s;
    if (script->dot1->activeSelf()) s += '1';
    if (script->dot2->activeSelf()) s += '2';
    if (script->dot3->activeSelf()) s += '3';
    return s;
  }
  // The dots at 0.1 s into each step of one cycle (0.2 wait, 0.3, 0.4, 0.2, 0.3 dark).
  std::vector<std::string> Cycle() {
    std::vector<std::string> seen;
    // Changes fall at 0.2, 0.5, 0.9 and 1.1 s, and the samples at 0.1, 0.3, 0.6, 1.0, 1.2 and 1.5
    // s. The first is dark because of the opening wait, the next three add a dot each, and the
    // last two are dark again.
    for (float step : {0.1f, 0.2f, 0.3f, 0.4f, 0.2f, 0.3f}) {
      Step(1, step);
      seen.push_back(Lit());
    }
    return seen;
  }
  float DotsX() const { return script->parentDot->transform()->localPosition().x; }

  engine::GameObject* holder = nullptr;
  CloudLoadingTextScript* script = nullptr;
};

TEST_F(CloudLoadingTextTest, WithoutALevelPickTheLoadingWordAndDotsShow) {
  Language("German", Languages::GERMAN);
  holder->SetActive(true);
  EXPECT_EQ(script->tipText->text(), "");
  EXPECT_EQ(script->loadingText->text(), CloudLoadingTextScript::LoadingWord());
  EXPECT_EQ(Lit(), "") << "each enabling starts with the dots hidden";
  EXPECT_FLOAT_EQ(DotsX(), 102.0f) << "German's dot place";
  EXPECT_EQ(Cycle(), (std::vector<std::string>{"", "1", "12", "123", "", ""}));
  // The cycle repeats while the object stays enabled.
  EXPECT_EQ(Cycle(), (std::vector<std::string>{"", "1", "12", "123", "", ""}));
  EXPECT_EQ(script->loadingText->alignment(), engine::ui::TextAnchor::MiddleLeft);
}

TEST_F(CloudLoadingTextTest, ArabicLightsTheDotsRightToLeftAndAlignsRight) {
  Language("Arabic", Languages::ARABIC);
  holder->SetActive(true);
  EXPECT_EQ(script->tipText->text(), "");
  EXPECT_EQ(script->loadingText->alignment(), engine::ui::TextAnchor::MiddleRight);
  EXPECT_FLOAT_EQ(DotsX(), 111.0f);
  EXPECT_EQ(Cycle(), (std::vector<std::string>{"", "3", "23", "123", "", ""}));
}

TEST_F(CloudLoadingTextTest, ALevelPickShowsATip) {
  struct Case {
    const char* what;
    const char* language;
    Languages selected;
    bool backPressed;
    bool tip;
    bool word;
  };
  // A level pick shows a tip unless back was pressed. English then shows the tip alone, French
  // shows the loading word as well, and after back only the word is left.
  const Case cases[] = {
      {"English", "English", Languages::ENGLISH, false, true, false},
      {"French", "French", Languages::FRENCH, false, true, true},
      {"back pressed", "English", Languages::ENGLISH, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Off first, so that every case gets its own enabling with its flags already set.
    holder->SetActive(false);
    MenuSystem::isLevelClicked = true;
    CloudLoadingTextScript::isBackPressedForLoading = c.backPressed;
    Language(c.language, c.selected);
    holder->SetActive(true);
    const std::string tip = script->tipText->text();
    if (c.tip) {
      // Either of the two tips may be picked, so both are accepted.
      EXPECT_TRUE(tip == TipPicker::TipText(0) || tip == TipPicker::TipText(1)) << tip;
    } else {
      EXPECT_EQ(tip, "");
    }
    EXPECT_EQ(script->loadingText->text(), c.word ? CloudLoadingTextScript::LoadingWord() : "");
    // One second is past the opening wait and before the dots go dark, so a running cycle must
    // have at least one dot lit here.
    Step(1, 1.0f);
    EXPECT_EQ(Lit().empty(), !c.word) << "dots run only with the loading word";
  }
}

// Hindi (and any other name) leaves the dots where the scene put them; a
// disabled text stops its routines.
TEST_F(CloudLoadingTextTest, OtherLanguagesKeepTheDotsAndDisablingStops) {
  // 7 lies outside the 100 to 111 of the position list, so any move to a listed place would show.
  script->parentDot->transform()->set_localPosition(engine::Vector3(7, 0, 0));
  Language("Hindi", Languages::HINDI);
  holder->SetActive(true);
  EXPECT_FLOAT_EQ(DotsX(), 7.0f);
  EXPECT_EQ(script->loadingText->text(), CloudLoadingTextScript::LoadingWord());
  // Stops the first routine partway through its opening wait. If it lived on after the object is
  // enabled again, it would run 0.1 s ahead of the new one and disturb the pattern expected below.
  Step(1, 0.1f);
  holder->SetActive(false);
  holder->SetActive(true);
  EXPECT_EQ(Lit(), "");
  EXPECT_EQ(Cycle(), (std::vector<std::string>{"", "1", "12", "123", "", ""})) << "one cycle, not two at once";
}

}  // namespace
}  // namespace conflict_test
