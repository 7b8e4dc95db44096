// Screen fitting: the safe-area panel, the two orthographic fitters and the
// viewport table, table-driven over screen shapes, with every zero size.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/ui/ScrollRect.h"
#include "ui/views/ScreenFit.h"
#include "ui/views/ViewsTest.h"

namespace views_test {
namespace {

using engine::Rect;
using engine::Vector2;

// Feeds screen shapes through four fitting rules and one scroll keeper, and compares the anchors,
// camera sizes, viewports and scroll places that come out. The pure calculations are called
// directly from tables, without an engine fixture; the components then run on a scene with a set
// screen size, mostly by stepping a frame so that their start code applies the result. The safe
// area also passes through Global::safeAreaValue, which the first panel fills and later panels
// read. Shapes that match no table row must leave the camera as it was.
struct AnchorCase {
  Rect area;
  float w, h;
  Vector2 min, max;
};

// The lower anchor is the area's corner divided by the screen, the upper one is corner plus size
// divided by the screen. For the notched phone y runs from 132 / 2340 = 0.0564 to (132 + 2076) /
// 2340 = 0.9436.
TEST(SafeAreaAnchors, AreTheAreaAsFractionsOfTheScreen) {
  const AnchorCase cases[] = {
      {{0, 132, 1080, 2076}, 1080, 2340, {0, 0.0564f}, {1, 0.9436f}},  // a notched phone
      {{0, 0, 1080, 1920}, 1080, 1920, {0, 0}, {1, 1}},                // no notch
      {{88, 0, 2172, 1080}, 2340, 1080, {0.0376f, 0}, {0.9658f, 1}},   // landscape, notch at the side
  };
  for (const AnchorCase& c : cases) {
    auto anchors = SafeAreaHandler::AnchorsFor(c.area, c.w, c.h);
    // ASSERT rather than EXPECT, since the lines below dereference the optional.
    ASSERT_TRUE(anchors);
    EXPECT_NEAR(anchors->first.x, c.min.x, 1e-4f);
    EXPECT_NEAR(anchors->first.y, c.min.y, 1e-4f);
    EXPECT_NEAR(anchors->second.x, c.max.x, 1e-4f);
    EXPECT_NEAR(anchors->second.y, c.max.y, 1e-4f);
  }
  // A zero width or height gives no anchors at all, instead of a division by zero.
  EXPECT_FALSE(SafeAreaHandler::AnchorsFor({0, 0, 10, 10}, 0, 1920));
  EXPECT_FALSE(SafeAreaHandler::AnchorsFor({0, 0, 10, 10}, 1080, 0));
}

class SafeAreaTest : public ViewsTest {};

TEST_F(SafeAreaTest, TheAreaIsReadOnceAndSharedByLaterPanels) {
  engine::Screen::SetSize(1080, 2340);
  engine::Screen::SetSafeArea({0, 132, 1080, 2076});
  engine::ui::Canvas* canvas = MakeCanvas();
  auto* first = MakeRect("Panel", canvas, {0, 0})->gameObject()->AddComponent<SafeAreaHandler>();
  EXPECT_EQ(Global::safeAreaValue, Rect(0, 132, 1080, 2076));
  EXPECT_EQ(first->LastSafeArea, Rect(0, 132, 1080, 2076));
  EXPECT_NEAR(first->Panel->anchorMin().y, 0.0564f, 1e-4f);
  EXPECT_NEAR(first->Panel->anchorMax().y, 0.9436f, 1e-4f);
  EXPECT_TRUE(log->Contains("[Test] Rect : position = (0.00, 132.00) => AnchorMin :x = 0 y = "));

  // The device rotates its notch away later in the run: panels keep the stored area.
  engine::Screen::SetSafeArea({0, 0, 1080, 2340});
  // This panel wakes after the screen reports a full-size area, so getting 132 again shows it took
  // the stored value.
  auto* second = MakeRect("Panel2", canvas, {0, 0})->gameObject()->AddComponent<SafeAreaHandler>();
  EXPECT_EQ(second->LastSafeArea, Rect(0, 132, 1080, 2076));
  EXPECT_NEAR(second->Panel->anchorMin().y, 0.0564f, 1e-4f);

  // Enabled again, it applies the stored area again.
  first->Panel->set_anchorMin({0, 0});
  // The anchor was just zeroed by hand, so 0.0564 can only come back if enabling applies the area
  // anew.
  first->set_enabled(false);
  first->set_enabled(true);
  EXPECT_NEAR(first->Panel->anchorMin().y, 0.0564f, 1e-4f);
}

struct OrthoCase {
  float aspect;
  Vector2 bounds;
  float size;
};

// Below 16:9 the size is half the diagonal of the bounds, from 16:9 up it is half their height,
// and the result is then held between 8.85 and 11.5. The exact 16:9 row tells the two rules apart:
// half of 20 is 10, while half the diagonal, about 11.66, would be clamped to 11.5.
TEST(OrthoResizerSize, HalfDiagonalBelowSixteenNineHalfHeightAboveClamped) {
  const OrthoCase cases[] = {
      {4.0f / 3.0f, {12, 16}, 10.0f},   // half of the 20-unit diagonal
      {19.5f / 9.0f, {12, 30}, 11.5f},  // 15, held at the maximum
      {16.0f / 9.0f, {12, 20}, 10.0f},  // exactly 16:9 counts as wide
      {1.7f, {6, 8}, 8.85f},            // 5, raised to the minimum
      {9.0f / 19.5f, {0, 0}, 8.85f},    // no bounds: the minimum
  };
  for (const OrthoCase& c : cases)
    EXPECT_FLOAT_EQ(OrthoResizer::SizeFor(c.aspect, c.bounds, 8.85f, 11.5f), c.size) << c.aspect;
}

class CameraFitTest : public ViewsTest {
 protected:
  engine::Camera* MakeCamera(const char* tag = "MainCamera") {
    engine::GameObject* go = engine::GameObject::Create("Camera");
    go->set_tag(tag);
    return go->AddComponent<engine::Camera>();
  }
};

TEST_F(CameraFitTest, OrthoResizerUsesTheMainCameraOrTheDefinedOne) {
  // 1200 by 900 is 4:3, so both resizers below take the diagonal rule: 12 x 16 gives 10, and 12 x
  // 30 gives about 16.2, held at 11.5.
  engine::Screen::SetSize(1200, 900);
  engine::Camera* main = MakeCamera();
  // The tag keeps this camera from being found as the main one, so it can change only through the
  // _camera field.
  engine::Camera* other = MakeCamera("Untagged");
  auto* resizer = engine::GameObject::Create("Fit")->AddComponent<OrthoResizer>();
  resizer->_bounds = {12, 16};
  Step();
  EXPECT_FLOAT_EQ(main->orthographicSize, 10.0f);
  EXPECT_TRUE(log->Contains("Ortho Size = 10, bounds are 12 x 16"));

  auto* defined = engine::GameObject::Create("Fit2")->AddComponent<OrthoResizer>();
  defined->defineCamera = true;
  defined->_camera = other;
  defined->_bounds = {12, 30};
  Step();
  EXPECT_FLOAT_EQ(other->orthographicSize, 11.5f);

  auto* lost = engine::GameObject::Create("Fit3")->AddComponent<OrthoResizer>();
  lost->defineCamera = true;  // and no camera set
  Step();
  EXPECT_TRUE(log->Contains("cam null"));
}

struct RoundCase {
  float number;
  int places;
  float rounded;
};

// 2.125, 2.375, 0.5, 1.5 and -2.5 are exact in binary, so they are true ties: 2.125 goes down to
// 2.12 and 2.375 up to 2.38, both ending in an even digit. With 40 places there is nothing to
// round and the number comes back unchanged, although 10 to the 40th does not fit in a float.
TEST(RoundToDecimalPlaces, TiesGoToTheEvenNeighbour) {
  const RoundCase cases[] = {
      {2.125f, 2, 2.12f}, {2.375f, 2, 2.38f}, {2.1666667f, 2, 2.17f}, {1.7777778f, 2, 1.78f},
      {0.5f, 0, 0.0f},    {1.5f, 0, 2.0f},    {-2.5f, 0, -2.0f},      {3.14159f, 40, 3.14159f},
  };
  for (const RoundCase& c : cases)
    EXPECT_FLOAT_EQ(CameraOrthoChanges::RoundToDecimalPlaces(c.number, c.places), c.rounded) << c.number;
  // A try block, because EXPECT_THROW would check the exception's type but not its message.
  try {
    CameraOrthoChanges::RoundToDecimalPlaces(1.5f, -1);
    FAIL() << "a negative place count must be refused";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Decimal places cannot be negative.");
  }
}

struct ScreenCase {
  int w, h;
  float size;  // the camera's size after Start; 5 = unchanged
  bool moved;
};

// Screen and row ratios are both rounded to two places before they are compared, so 2340 / 1080
// and 19.5 / 9 meet at 2.17. A matching row sets the size, and moves the camera only if its flag
// is set: the 16:9 row changes the size to 6 and leaves the position alone.
TEST_F(CameraFitTest, TheCameraTableMatchesTheScreenRatioRoundedToTwoPlaces) {
  const ScreenCase cases[] = {
      {2340, 1080, 7.5f, true},   // 2.1666... rounds to 2.17, as 19.5 : 9 does
      {1920, 1080, 6.0f, false},  // 1.78 is 16 : 9
      {1280, 1024, 5.0f, false},  // 1.25: no row
  };
  for (const ScreenCase& c : cases) {
    engine::Screen::SetSize(c.w, c.h);
    // Cameras from earlier passes stay in the scene; gameCamera ties each component to the camera
    // of its own pass.
    engine::Camera* camera = MakeCamera();
    auto* changes = engine::GameObject::Create("Ortho")->AddComponent<CameraOrthoChanges>();
    changes->gameCamera = camera;
    changes->orthographicInfo = {
        {{4, 0}, 9.0f, true, {9, 9, 9}},  // a row without y never matches
        {{16, 9}, 6.0f, false, {}},
        {{19.5f, 9}, 7.5f, true, {0, 1, -10}},
    };
    Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, c.size) << c.w << "x" << c.h;
    EXPECT_EQ(camera->transform()->position() == engine::Vector3(0, 1, -10), c.moved) << c.w << "x" << c.h;
  }
  // A row whose y is zero reports a ratio of 0 rather than dividing by it, which is why the 4 : 0
  // row above matches no screen.
  EXPECT_FLOAT_EQ((OrthoInfo{{4, 0}, 9.0f, false, {}}).AspectRatio(), 0);
}

struct ViewportCase {
  float w, h;
  bool matches;
  Rect viewport;
};

// Rows are found by the ratio written as text and cut, not rounded, to two decimals: 1199 / 2000 =
// 0.5995 reads "0.59" and 1920 / 1080 reads "1.77". Some offsets are computed from the real ratio
// against 9:16 or 16:9: for 1536 x 2048, x is (0.75 / 0.5625 - 1) / 2, about 0.167. That is why
// 1200 and 1199 wide share a width of 0.93 but differ slightly in x.
TEST(FixedRatioViewport, KnownShapesGetTheirRowOthersNone) {
  const ViewportCase cases[] = {
      {1080, 1920, true, {0, 0, 0.99f, 1}},     // 0.5625 reads "0.56"
      {2560, 1600, true, {0, 0.05f, 1, 0.9f}},  // 1.6
      {1080, 2400, false, {}},                  // 0.45
      {1536, 2048, true, {(0.75f / 0.5625f - 1) * 0.5f, 0, 0.75f, 1}},
      {1200, 2000, true, {(0.6f / 0.5625f - 1) * 0.5f, 0, 0.93f, 1}},      // "0.6"
      {1199, 2000, true, {(0.5995f / 0.5625f - 1) * 0.5f, 0, 0.93f, 1}},   // "0.59", the row's second text
      {1500, 1000, true, {0, (1 - 1.5f / 1.7777778f) * 0.5f, 1, 0.845f}},  // "1.5"
      {1920, 1080, true, {0, 0, 1, 1}},                                    // "1.77"
      {1000, 1000, false, {}},                                             // square: landscape table, "1"
      {0, 1000, false, {}},
      {1000, 0, false, {}},
  };
  for (const ViewportCase& c : cases) {
    auto viewport = FixedRatio::ViewportFor(c.w, c.h);
    ASSERT_EQ(viewport.has_value(), c.matches) << c.w << "x" << c.h << " reads " << FixedRatio::RatioText(c.w / c.h);
    // Rows without a match end here, so their empty viewport is never compared.
    if (!viewport) continue;
    EXPECT_NEAR(viewport->x, c.viewport.x, 1e-4f) << c.w << "x" << c.h;
    EXPECT_NEAR(viewport->y, c.viewport.y, 1e-4f) << c.w << "x" << c.h;
    EXPECT_NEAR(viewport->width, c.viewport.width, 1e-4f) << c.w << "x" << c.h;
    EXPECT_NEAR(viewport->height, c.viewport.height, 1e-4f) << c.w << "x" << c.h;
  }
  // No trailing zero is added: the text is "0.6", not "0.60", and the lookup depends on that exact
  // form.
  EXPECT_EQ(FixedRatio::RatioText(0.6f), "0.6");
  EXPECT_EQ(FixedRatio::RatioText(1.7777778f), "1.77");
  EXPECT_EQ(FixedRatio::RatioText(0.5625f), "0.56");
}

TEST_F(CameraFitTest, FixedRatioSetsTheMainCameraOnStartAndLeavesOddScreensAlone) {
  engine::Screen::SetSize(2560, 1600);
  engine::Camera* camera = MakeCamera();
  auto* fit = engine::GameObject::Create("Ratio")->AddComponent<FixedRatio>();
  fit->mainCamera = camera;
  Step();
  EXPECT_FLOAT_EQ(fit->targetWidth, 2560);
  EXPECT_FLOAT_EQ(fit->targetHeight, 1600);
  EXPECT_NEAR(camera->rect.y, 0.05f, 1e-5f);
  EXPECT_NEAR(camera->rect.height, 0.9f, 1e-5f);

  engine::Screen::SetSize(1080, 2400);
  // Called by hand, since the start code has already run for the first screen. 1080 / 2400 = 0.45
  // has no row, so the camera's rect is not touched.
  fit->ComputeSize();
  EXPECT_NEAR(camera->rect.height, 0.9f, 1e-5f) << "an unknown shape keeps the last viewport";
}

// A sideways list across the window's width, as the city map's strip of
// streets: the player left it at a place, then the window is resized through
// narrow and wide sizes, with frames between where nothing changes.
TEST_F(ViewsTest, AListKeepsItsPlaceAlongItsLengthThroughWindowResizes) {
  // Start, middle and end of the list. The middle is the telling one: at 700 wide the 4000-unit
  // strip can scroll 3300 units and 0.4 means 1320, while at 1900 wide it can scroll 2100 and 0.4
  // means 840. The strip's offset therefore has to change for its place to stay.
  for (const float place : {0.0f, 0.4f, 1.0f}) {
    SCOPED_TRACE(place);
    engine::Screen::SetSize(1080, 1920);
    engine::ui::Canvas* canvas = MakeCanvas();
    engine::ui::RectTransform* window = MakeRect("Window", canvas, {0, 300});
    // Anchored to both side edges with no extra width, the window is as wide as the canvas and
    // follows each resize.
    window->set_anchorMin({0, 0.5f});
    window->set_anchorMax({1, 0.5f});
    engine::ui::RectTransform* strip = MakeRect("Strip", window, {4000, 300});
    auto* list = window->gameObject()->AddComponent<engine::ui::ScrollRect>();
    list->content = strip;
    list->vertical = false;
    list->movementType = engine::ui::ScrollRect::MovementType::Clamped;
    window->gameObject()->AddComponent<ScrollPlaceKeeper>()->scroll = list;
    Step(2);
    list->set_horizontalNormalizedPosition(place);
    Step(2);
    for (const int width : {700, 1900, 600, 1280}) {
      engine::Screen::SetSize(width, 1920);
      canvas->UpdateRootRect();
      // More than one frame, so that a place which drifts while the size stays the same would show
      // up too.
      Step(3);
      EXPECT_NEAR(window->rect().width, static_cast<float>(width), 0.5f) << "the window follows the screen";
      EXPECT_NEAR(list->horizontalNormalizedPosition(), place, 1e-3f) << "at " << width << " wide";
    }
    // Destroyed at once, so the next place starts without the old window and list.
    engine::DestroyImmediate(canvas->gameObject());
  }
}

}  // namespace
}  // namespace views_test
