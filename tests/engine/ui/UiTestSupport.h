#pragma once
// Shared pieces of the UI tests: a font whose glyphs are plain boxes, so every
// layout number is exact, and a fixture with a 400 x 300 screen and an
// overlay canvas that takes touches.

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/Utf8.h"
#include "support/EngineTest.h"

namespace ui_test {

// Every glyph is pixelSize/2 wide (one more when bold), every line pixelSize
// tall with its baseline at 3/4 of it. Spaces leave a gap in the mask.
class BoxFont : public engine::FontRasterizer {
 public:
  static int GlyphWidth(int pixelSize, bool bold) { return pixelSize / 2 + (bold ? 1 : 0); }

  engine::TextBitmap RenderLine(const std::string& utf8, int pixelSize, bool bold, bool italic) override {
    ++renders;
    engine::TextBitmap out;
    const int w = MeasureLine(utf8, pixelSize, bold, italic), h = LineHeight(pixelSize);
    out.mask = engine::Image(w, h);
    out.baseline = pixelSize * 3 / 4;
    int x = 0;
    for (auto& cp : engine::ui::utf8::Split(utf8)) {
      const int gw = GlyphWidth(pixelSize, bold);
      if (cp != " ")
        for (int yy = 0; yy < h; ++yy)
          for (int xx = x; xx < x + gw && xx < w; ++xx) out.mask.at(xx, yy) = {255, 255, 255, 255};
      x += gw;
    }
    return out;
  }
  int MeasureLine(const std::string& utf8, int pixelSize, bool bold, bool) override {
    return static_cast<int>(engine::ui::utf8::CodePointCount(utf8)) * GlyphWidth(pixelSize, bold);
  }
  int LineHeight(int pixelSize) override { return pixelSize; }

  int renders = 0;
};

class UiTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::RenderPipeline::ResetForTests();
    engine::Sprites::ResetForTests();
    engine::Screen::SetSize(400, 300);
    font = std::make_shared<BoxFont>();
    engine::Painter::SetFontRasterizer(font);
    engine::ui::UiModule::Install();
  }
  void TearDown() override {
    engine::Painter::SetFontRasterizer(nullptr);
    EngineTest::TearDown();
    engine::RenderPipeline::ResetForTests();
  }

 public:
  // An overlay canvas covering the screen (scale 1) with a raycaster.
  engine::ui::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->set_sortingOrder(sortingOrder);
    go->AddComponent<engine::ui::GraphicRaycaster>();
    canvas->UpdateRootRect();
    return canvas;
  }

  engine::ui::EventSystem* MakeEventSystem() {
    return engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  }

  // A UI object under `parent`, anchored at the parent's centre.
  static engine::ui::RectTransform* MakeRect(const std::string& name, engine::Component* parent, engine::Vector2 size,
                                             engine::Vector2 position = {}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    auto* rt = go->AddComponent<engine::ui::RectTransform>();
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(position);
    return rt;
  }

  std::shared_ptr<BoxFont> font;
};

}  // namespace ui_test
