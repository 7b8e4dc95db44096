#pragma once
// The screen the scenes' view tests draw on: a 1280 x 720 screen with the UI,
// the text table, the animation receivers and (where the back end is built)
// the real font rasteriser, in a chosen language; helpers to collect the
// labels' keys, to check the localised labels fit their boxes and to look at
// painted pixels.
//
// Header only. A binary that includes it links the libraries named below
// (UI, render, animation, audio, localisation, screen host, sound, animation
// events, saved state) and defines TARVELLO_HAVE_SDL_FONTS when it links the
// SDL back end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/localisation/Languages.h"
#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "ui/animevents/AnimationEvents.h"

#if defined(TARVELLO_HAVE_SDL_FONTS)
#include "engine/backends/sdl/SdlFontRasterizer.h"
#endif

namespace viewtest {

class ViewTest : public testing_support::EngineTest {
 public:
  bool hasFont() const { return font_ != nullptr; }

  // Every UiLocalize key below the loaded scenes' roots, active or not.
  static std::vector<std::string> LocalisedKeys() {
    std::vector<std::string> keys;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      for (UiLocalize* l : root->GetComponentsInChildren<UiLocalize>(true)) keys.push_back(l->key);
    return keys;
  }

 protected:
  void SetUpIn(const std::string& language) {
    EngineTest::SetUp();
    ResetStatics();
    engine::Screen::SetSize(1280, 720);
    engine::AudioService::Install(engine(), std::make_shared<engine::NullAudioBackend>());
    engine::ui::UiModule::Install();
    RegisterAnimationEventsMethods();
    Global::set_oldLanguageSelected(language);
    Localization::set_language(language);
#if defined(TARVELLO_HAVE_SDL_FONTS)
    auto sdl = std::make_shared<engine::SdlFontRasterizer>();
    if (!sdl->faces().empty()) font_ = sdl;
#endif
    engine::Painter::SetFontRasterizer(font_);
  }
  void SetUp() override { SetUpIn("English"); }
  void TearDown() override {
    engine_.reset();
    engine::Painter::SetFontRasterizer(nullptr);
    ResetStatics();
    EngineTest::TearDown();
  }

  // The statics a view and its labels touch, put back before and after each
  // test (the second time with the engine gone). A fixture whose scene
  // touches more extends it.
  virtual void ResetStatics() {
    Global::ResetForTests();
    Localization::ResetForTests();
    SoundManager::ResetForTests();
    engine::MethodRegistry::ResetForTests();
    engine::AnimatorControllers::ResetForTests();
    engine::RenderPipeline::ResetForTests();
    engine::Sprites::ResetForTests();
    MenuSystem::isBackDisabled = false;
  }

  std::shared_ptr<engine::FontRasterizer> font_;
};

// The object's rect on the screen in image rows (top-left origin).
inline engine::Rect ImageRect(const engine::ui::RectTransform* rect) {
  engine::Rect r = engine::ui::RectTransformUtility::ScreenBounds(rect, nullptr);
  return {r.x, static_cast<float>(engine::Screen::height()) - r.y - r.height, r.width, r.height};
}

inline int Channel(float c) { return static_cast<int>(c * 255.0f + 0.5f); }

// Pixels inside r that are far from `background`: what was drawn on it.
inline int InkIn(const engine::Image& image, engine::Rect r, engine::Color background) {
  const int br = Channel(background.r), bg = Channel(background.g), bb = Channel(background.b);
  int ink = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
      engine::Rgba p = image.at(x, y);
      if (std::abs(p.r - br) + std::abs(p.g - bg) + std::abs(p.b - bb) > 120) ++ink;
    }
  return ink;
}

// The saved names of the text table's languages ("English", "Chinese", ...),
// for a test run in each of them.
inline std::vector<std::string> TableLanguages() {
  std::vector<std::string> names;
  for (Languages language : kAllLanguages) names.emplace_back(SavedName(language));
  return names;
}

// The object's path from its root ("Root/Panel/Label").
inline std::string PathOf(const engine::GameObject* go) {
  std::string path = go->name();
  for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

// The shown texts below `root` a player reads under 12 screen pixels, one
// line each with its path and size: its smallest run's font size, scaled as
// the canvas and the parents draw its box. Empty when every one reads.
inline std::string TextsUnder12Pixels(engine::GameObject* root) {
  std::string small;
  for (engine::ui::Text* text : root->GetComponentsInChildren<engine::ui::Text>(false)) {
    if (!text->enabled() || text->text().empty()) continue;
    const std::optional<engine::Rect> on = engine::ui::ScreenRectOf(text->gameObject());
    const float units = text->rectTransform()->rect().height;
    const engine::ui::TextLayout layout = text->ComputeLayout();
    if (!on || !(units > 0) || !(layout.pixelsPerUnit > 0)) continue;
    float smallest = 0;
    for (const engine::ui::TextLine& line : layout.lines)
      for (const engine::ui::TextSegment& segment : line.segments) {
        const float px = static_cast<float>(segment.pixelSize) * on->height / (units * layout.pixelsPerUnit);
        smallest = smallest > 0 ? std::min(smallest, px) : px;
      }
    if (smallest > 0 && smallest < 11.75f)
      small += "\n  " + PathOf(text->gameObject()) + " at " + std::to_string(smallest) + " px: '" + text->text() + "'";
  }
  return small;
}

// Each localised label below `under` (the loaded scenes' roots when none),
// shown in the test's language, fits its box; returns how many were looked at.
inline int ExpectLocalisedLabelsFit(engine::GameObject* under = nullptr) {
  int checked = 0;
  std::vector<engine::GameObject*> roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
  if (under) roots = {under};
  for (engine::GameObject* root : roots)
    for (UiLocalize* localize : root->GetComponentsInChildren<UiLocalize>(true)) {
      auto* label = localize->gameObject()->GetComponent<engine::ui::Text>();
      // Composite keys are formatted with numbers the screen sets; labels
      // that overflow on purpose size their box to their words.
      if (!label || localize->key.empty() || localize->formatNLocalize ||
          label->horizontalOverflow() == engine::ui::HorizontalWrapMode::Overflow)
        continue;
      localize->Display();
      ++checked;
      EXPECT_FALSE(label->ComputeLayout().overflowed)
          << localize->key << " at " << PathOf(label->gameObject()) << ": '" << label->text() << "' in "
          << label->rectTransform()->rect().width << " x " << label->rectTransform()->rect().height;
    }
  return checked;
}

// Selects a language for the labels as the settings screen does: the saved
// choice and the text table's column.
inline void SelectLanguage(const std::string& language) {
  Global::set_oldLanguageSelected(language);
  Localization::set_language(language);
}

// ExpectLocalisedLabelsFit in each language the settings offer, the labels
// shown in the test's own language again afterwards; returns how many were
// looked at.
inline int ExpectLocalisedLabelsFitInEveryLanguage(engine::GameObject* under = nullptr) {
  const std::string before = Global::oldLanguageSelected();
  int checked = 0;
  for (const std::string& language : TableLanguages()) {
    SCOPED_TRACE(language);
    SelectLanguage(language);
    checked += ExpectLocalisedLabelsFit(under);
  }
  SelectLanguage(before);
  std::vector<engine::GameObject*> roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
  if (under) roots = {under};
  for (engine::GameObject* root : roots)
    for (UiLocalize* localize : root->GetComponentsInChildren<UiLocalize>(true)) localize->Display();
  return checked;
}

// A label whose text the code sets from a key (completed by `fill` where
// the code replaces a placeholder) fits its box in each language the
// settings offer; the label keeps its text from before.
inline void ExpectTextFitsInEveryLanguage(engine::ui::Text& label, std::string_view key,
                                          const std::function<std::string(std::string)>& fill = {}) {
  const std::string before = Global::oldLanguageSelected();
  const std::string shown = label.text();
  for (const std::string& language : TableLanguages()) {
    SelectLanguage(language);
    std::string text = Localization::Get(key);
    if (fill) text = fill(std::move(text));
    if (Localization::IsArabicSelected()) text = Localization::ArabicForLabel(text, false);
    label.set_text(text);
    EXPECT_FALSE(label.ComputeLayout().overflowed)
        << key << " in " << language << " at " << PathOf(label.gameObject()) << ": '" << text << "' in "
        << label.rectTransform()->rect().width << " x " << label.rectTransform()->rect().height;
  }
  SelectLanguage(before);
  label.set_text(shown);
}

}  // namespace viewtest
