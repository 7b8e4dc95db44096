// Where an object shows on the screen, one reader for screen elements and
// world objects: a 400 x 300 screen, an orthographic main camera showing ten
// world units from bottom to top (30 pixels a unit) around the origin.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "UiTestSupport.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenRect.h"

namespace ui_test {
namespace {

using engine::GameObject;
using engine::Rect;

class ScreenRectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    GameObject* go = GameObject::Create("Camera");
    go->set_tag("MainCamera");
    camera = go->AddComponent<engine::Camera>();
  }
  // A 100 x 50 element 10 right of and 20 above the canvas's centre.
  static GameObject* Element(engine::ui::Canvas* canvas) {
    GameObject* go = GameObject::Create("Element", canvas->transform());
    auto* rect = go->AddComponent<engine::ui::RectTransform>();
    rect->set_sizeDelta({100, 50});
    rect->set_anchoredPosition({10, 20});
    return go;
  }
  engine::Camera* camera = nullptr;
};

TEST_F(ScreenRectTest, ScreenElementsThroughTheirCanvasAndWorldObjectsThroughTheMainCamera) {
  const struct {
    const char* name;
    std::function<GameObject*(ScreenRectTest&)> make;
    std::optional<Rect> expected;
  } rows[] = {
      {"an element of an overlay canvas", [](ScreenRectTest& t) { return Element(t.MakeCanvas()); },
       Rect(160, 145, 100, 50)},
      // Drawn as an overlay when it has no camera, so read as one (not
      // through the main camera, which would put it elsewhere).
      {"an element of a canvas meant for a camera but given none",
       [](ScreenRectTest& t) {
         engine::ui::Canvas* canvas = t.MakeCanvas();
         canvas->set_renderMode(engine::ui::RenderMode::ScreenSpaceCamera);
         return Element(canvas);
       },
       Rect(160, 145, 100, 50)},
      {"a world object that takes touches by its 2D collider",
       [](ScreenRectTest&) {
         GameObject* go = GameObject::Create("Pan");
         go->transform()->set_position({1, 0, 0});
         go->AddComponent<engine::BoxCollider2D>()->set_size({2, 2});
         return go;
       },
       Rect(200, 120, 60, 60)},
      {"an object that shows nothing", [](ScreenRectTest&) { return GameObject::Create("Empty"); }, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    GameObject* go = row.make(*this);
    engine::ui::UiModule::UpdateLayoutIfDue();
    const std::optional<Rect> seen = engine::ui::ScreenRectOf(go);
    ASSERT_EQ(seen.has_value(), row.expected.has_value());
    if (!seen) continue;
    EXPECT_NEAR(seen->x, row.expected->x, 0.01f);
    EXPECT_NEAR(seen->y, row.expected->y, 0.01f);
    EXPECT_NEAR(seen->width, row.expected->width, 0.01f);
    EXPECT_NEAR(seen->height, row.expected->height, 0.01f);
  }
  EXPECT_FALSE(engine::ui::ScreenRectOf(nullptr).has_value());
}

}  // namespace
}  // namespace ui_test
