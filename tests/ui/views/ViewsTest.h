#pragma once
// The fixture of the view components' tests: a fresh engine on a manual clock
// with a 1080 x 1920 screen, the UI system, a log capture and the game's
// statics back at their start values.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace views_test {

class ViewsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    engine::MethodRegistry::ResetForTests();
    engine::Screen::SetSize(1080, 1920);
    engine::ui::UiModule::Install();
    log = std::make_unique<engine::LogCapture>();
  }
  void TearDown() override {
    log.reset();
    engine_.reset();
    engine::MethodRegistry::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  template <class Link, class T>
  std::shared_ptr<T> Install() {
    auto link = std::make_shared<T>();
    engine().SetService<Link>(link);
    return link;
  }

  // A screen-space canvas covering the screen (one canvas unit per pixel).
  engine::ui::Canvas* MakeCanvas() {
    engine::GameObject* go = engine::GameObject::Create("Canvas");
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->UpdateRootRect();
    return canvas;
  }
  // A UI object under parent, anchored at the parent's centre.
  static engine::ui::RectTransform* MakeRect(const std::string& name, engine::Component* parent, engine::Vector2 size,
                                             engine::Vector2 position = {}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    auto* rect = go->AddComponent<engine::ui::RectTransform>();
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(position);
    return rect;
  }

  std::unique_ptr<engine::LogCapture> log;
};

}  // namespace views_test
