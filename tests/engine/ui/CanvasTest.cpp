#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

using namespace engine;
using namespace engine::ui;

namespace {

using engine::ui::Image;

using CanvasTest = ui_test::UiTest;

struct ScalerCase {
  Vector2 screen, reference;
  float match;
  float expected;
};

TEST(CanvasScalerTest, MatchWidthOrHeightAveragesOnALogScale) {
  const ScalerCase cases[] = {
      {{2340, 1080}, {1920, 1080}, 0.35f, 1.13722005f},  // the game's wide-screen weight
      {{2340, 1080}, {1920, 1080}, 0.0f, 1.21875f},      // width only
      {{2340, 1080}, {1920, 1080}, 1.0f, 1.0f},          // height only
      {{1080, 2340}, {1080, 1920}, 0.35f, 1.07169232f}, {{1280, 720}, {1920, 1080}, 0.5f, 0.66666667f},
      {{800, 600}, {1600, 600}, 0.5f, 0.70710678f},  // sqrt(1/2), not the plain mean 0.75
  };
  CanvasScaler scaler;
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  for (const auto& c : cases) {
    scaler.referenceResolution = c.reference;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.expected, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
  scaler.referenceResolution = {1920, 1080};
  scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({2340, 1080}), 1.0f);
  scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Shrink;
  EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({2340, 1080}), 1.21875f);
  // A zero reference or screen never divides by zero.
  scaler.referenceResolution = {0, 0};
  EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({2340, 1080}), 1.0f);
  scaler.referenceResolution = {1920, 1080};
  EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({0, 0}), 1.0f);
}

// A screen laid out for a small window holds its factor at its floor, where
// the reference area fitted whole would shrink its text; on a window the
// reference fits, the floor changes nothing.
TEST(CanvasScalerTest, TheSmallestFactorHoldsOnlyWhereTheScreenWouldShrinkPastIt) {
  const ScalerCase cases[] = {
      {{600, 800}, {1280, 720}, 0.0f, 0.75f},   // portrait: the width alone would give 0.47
      {{700, 320}, {1280, 720}, 0.0f, 0.75f},   // a phone's short landscape: 0.44
      {{1280, 720}, {1280, 720}, 0.0f, 1.0f},   // the reference itself
      {{2560, 1440}, {1280, 720}, 0.0f, 2.0f},  // larger than the reference
  };
  CanvasScaler scaler;
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  scaler.smallestScaleFactor = 0.75f;
  for (const auto& c : cases) {
    scaler.referenceResolution = c.reference;
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor(c.screen), c.expected) << c.screen.x << "x" << c.screen.y;
  }
  scaler.referenceResolution = {0, 0};
  EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({600, 800}), 1.0f) << "a nonsense reference still gives 1";

  // A panel of 800 x 640 units kept whole: the floor gives way on a window
  // too short for it, and a whole reference area that needs more room than
  // the panel still wins.
  scaler.referenceResolution = {1280, 720};
  scaler.floorKeepsWhole = {800, 640};
  EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({600, 800}), 0.75f);
  EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({700, 320}), 0.5f);
  scaler.floorKeepsWhole = {2560, 1440};
  EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({700, 320}), 320.0f / 720.0f);
}

// The factor is kept between asks while nothing it is computed from moves;
// a setting changed between two asks (they are plain fields, set by screens
// at any time) gives the factor a scaler set so from the start gives.
TEST(CanvasScalerTest, ASettingChangedBetweenTwoAsksGivesItsOwnFactor) {
  using Change = void (*)(CanvasScaler&);
  const struct {
    const char* what;
    Change change;
  } cases[] = {
      {"the weight", [](CanvasScaler& s) { s.matchWidthOrHeight = 1.0f; }},
      {"the reference",
       [](CanvasScaler& s) {
         s.referenceResolution = {1280, 720};
       }},
      {"the match mode", [](CanvasScaler& s) { s.screenMatchMode = CanvasScaler::ScreenMatchMode::Shrink; }},
      {"the floor", [](CanvasScaler& s) { s.smallestScaleFactor = 2.0f; }},
      {"the whole panel",
       [](CanvasScaler& s) {
         s.smallestScaleFactor = 2.0f;
         s.floorKeepsWhole = {1000, 0};
       }},
      {"the mode", [](CanvasScaler& s) { s.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize; }},
  };
  auto made = [] {
    CanvasScaler s;
    s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    s.referenceResolution = {1920, 1080};
    s.matchWidthOrHeight = 0.35f;
    return s;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CanvasScaler asked = made();
    const float before = asked.ComputeScaleFactor({2340, 1080});
    EXPECT_FLOAT_EQ(asked.ComputeScaleFactor({2340, 1080}), before) << "asked again, nothing changed";
    c.change(asked);
    CanvasScaler fresh = made();
    c.change(fresh);
    const float expected = fresh.ComputeScaleFactor({2340, 1080});
    EXPECT_NE(expected, before) << "the case changes the factor";
    EXPECT_FLOAT_EQ(asked.ComputeScaleFactor({2340, 1080}), expected);
    // And another screen after it, then the first again.
    EXPECT_FLOAT_EQ(asked.ComputeScaleFactor({1080, 2340}), fresh.ComputeScaleFactor({1080, 2340}));
    EXPECT_FLOAT_EQ(asked.ComputeScaleFactor({2340, 1080}), expected);
  }
}

TEST_F(CanvasTest, OverlayRootCoversTheScreenAndFollowsItsSize) {
  Screen::SetSize(2340, 1080);
  GameObject* go = GameObject::Create("Canvas");
  go->AddComponent<Canvas>();
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920, 1080};
  scaler->matchWidthOrHeight = 0.35f;
  Step();
  RectTransform* rt = RectTransform::Of(go);
  const float k = 1.13722005f;
  EXPECT_NEAR(rt->rect().width, 2340 / k, 1e-2);
  EXPECT_NEAR(rt->rect().height, 1080 / k, 1e-2);
  EXPECT_NEAR(go->transform()->localScale().x, k, 1e-5);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 1170);
  EXPECT_FLOAT_EQ(go->transform()->position().y, 540);

  Screen::SetSize(1280, 720);
  Step();
  EXPECT_NEAR(rt->rect().height, 720 / go->transform()->localScale().y, 1e-2);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 640);
}

// Runs `change` in its Update, once, and notes the factor of each canvas
// its LateUpdate sees.
class FactorWatch : public Behaviour {
  TRV_COMPONENT(FactorWatch, "Test.FactorWatch")
 public:
  void Update() override {
    if (change) std::exchange(change, nullptr)();
  }
  void LateUpdate() override {
    seen.clear();
    for (Canvas* c : canvases) seen.push_back(c->scaleFactor());
  }
  std::function<void()> change;
  std::vector<Canvas*> canvases;
  std::vector<float> seen;
};

struct ScalerPassCase {
  const char* name;
  // Between two frames (the window), or in a behaviour's Update.
  std::function<void(CanvasScaler&first, CanvasScaler&second)> before, during;
};

// The scalers' factors are kept while nothing they are worked out from
// moves; after each kind of change the late updates of the same frame read
// the factor the scaler's settings and the screen give now, every scaler's
// its own.
TEST_F(CanvasTest, TheLateUpdatesOfAFrameReadTheFactorsItsChangesGive) {
  const std::vector<ScalerPassCase> cases = {
      {"nothing", {}, {}},
      {"the window", [](CanvasScaler&, CanvasScaler&) { Screen::SetSize(600, 800); }, {}},
      {"a setting of one", {}, [](CanvasScaler&, CanvasScaler& second) { second.matchWidthOrHeight = 1.0f; }},
      {"a setting of each",
       {},
       [](CanvasScaler& first, CanvasScaler& second) {
         first.referenceResolution = {640, 480};
         second.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
       }},
      {"one enabled again after a change while off",
       [](CanvasScaler& first, CanvasScaler&) {
         first.set_enabled(false);
         first.referenceResolution = {1000, 1000};
       },
       [](CanvasScaler& first, CanvasScaler&) { first.set_enabled(true); }},
      {"one destroyed", {}, [](CanvasScaler&, CanvasScaler& second) { DestroyImmediate(&second); }},
      {"its canvas's factor written over",
       {},
       [](CanvasScaler& first, CanvasScaler&) { first.GetComponent<Canvas>()->set_scaleFactor(5.0f); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Screen::SetSize(1280, 720);
    auto make = [](const char* name, Vector2 reference) {
      GameObject* go = GameObject::Create(name);
      go->AddComponent<Canvas>();
      auto* scaler = go->AddComponent<CanvasScaler>();
      scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
      scaler->referenceResolution = reference;
      scaler->matchWidthOrHeight = 0.5f;
      return scaler;
    };
    CanvasScaler* first = make("First", {1920, 1080});
    CanvasScaler* second = make("Second", {800, 600});
    Canvas* firstCanvas = first->GetComponent<Canvas>();
    Canvas* secondCanvas = second->GetComponent<Canvas>();
    auto* watch = GameObject::Create("Watch")->AddComponent<FactorWatch>();
    watch->canvases = {firstCanvas, secondCanvas};
    Step(3);
    if (c.before) c.before(*first, *second);
    Step(2);
    watch->change = [&] {
      if (c.during) c.during(*first, *second);
    };
    Step();
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // A scaler destroyed leaves its canvas's factor as it last wrote it.
    const CanvasScaler* secondNow = secondCanvas->GetComponent<CanvasScaler>();
    const float secondFactor = secondNow ? secondNow->ComputeScaleFactor(screen) : secondCanvas->scaleFactor();
    ASSERT_EQ(watch->seen.size(), 2u);
    EXPECT_FLOAT_EQ(watch->seen[0], first->ComputeScaleFactor(screen));
    EXPECT_FLOAT_EQ(watch->seen[1], secondFactor);
    EXPECT_FLOAT_EQ(firstCanvas->scaleFactor(), first->ComputeScaleFactor(screen));
  }
}

// A root canvas is sized again only when something it is sized from
// changed; each of those must still reach it.
TEST_F(CanvasTest, ARootCanvasIsSizedAgainWhenAnythingItIsSizedFromChanges) {
  Screen::SetSize(1280, 720);
  GameObject* camGo = GameObject::Create("Camera");
  auto* cam = camGo->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 5;
  // A plain object above the canvas: the canvas is still a root, and its
  // world pose moves with it.
  GameObject* holder = GameObject::Create("Holder");
  GameObject* go = GameObject::Create("Canvas", holder->transform());
  auto* canvas = go->AddComponent<Canvas>();
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920, 1080};
  scaler->matchWidthOrHeight = 0.5f;
  Step();
  RectTransform* rt = RectTransform::Of(go);
  Transform* t = go->transform();
  // What the canvas shows now, worked out from its inputs as they are.
  auto expectCovering = [&](const char* what) {
    const float k =
        scaler->ComputeScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    const bool onCamera = canvas->renderMode() == RenderMode::ScreenSpaceCamera;
    const Rect pixels = onCamera
                            ? cam->pixelRect()
                            : Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    EXPECT_NEAR(canvas->scaleFactor(), k, 1e-5) << what;
    EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit(), scaler->referencePixelsPerUnit) << what;
    EXPECT_NEAR(rt->rect().width, pixels.width / k, 1e-2) << what;
    EXPECT_NEAR(rt->rect().height, pixels.height / k, 1e-2) << what;
    if (onCamera) {
      const Vector3 at = camGo->transform()->position() + Vector3::forward() * canvas->planeDistance();
      EXPECT_NEAR(t->position().x, at.x, 1e-3) << what;
      EXPECT_NEAR(t->position().y, at.y, 1e-3) << what;
      EXPECT_NEAR(t->position().z, at.z, 1e-3) << what;
      EXPECT_NEAR(t->localScale().x, 2.0f * cam->orthographicSize * k / pixels.height, 1e-5) << what;
    } else {
      EXPECT_FLOAT_EQ(t->position().x, Screen::width() * 0.5f) << what;
      EXPECT_FLOAT_EQ(t->position().y, Screen::height() * 0.5f) << what;
      EXPECT_NEAR(t->localScale().x, k, 1e-5) << what;
      const Quaternion q = t->rotation();
      EXPECT_NEAR(std::fabs(q.w), 1.0f, 1e-5) << what;
    }
    EXPECT_EQ(rt->anchorMin(), Vector2::zero()) << what;
    EXPECT_EQ(rt->anchorMax(), Vector2::zero()) << what;
    EXPECT_EQ(rt->pivot(), Vector2(0.5f, 0.5f)) << what;
  };
  // Set up before the still frames, so only the copy itself can tell.
  CanvasScaler weighed;
  weighed.matchWidthOrHeight = 0.25f;
  struct Row {
    const char* what;
    std::function<void()> change;
  } rows[] = {
      {"nothing", [] {}},
      {"the window", [] { Screen::SetSize(600, 800); }},
      {"the scaler's reference",
       [&] {
         scaler->referenceResolution = {1080, 1920};
       }},
      {"the scaler's weight", [&] { scaler->matchWidthOrHeight = 1.0f; }},
      {"a setting copied from another scaler", [&] { scaler->matchWidthOrHeight = weighed.matchWidthOrHeight; }},
      {"the scaler's match mode", [&] { scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Shrink; }},
      {"the scaler's floor", [&] { scaler->smallestScaleFactor = 2.0f; }},
      {"the area the floor keeps whole",
       [&] {
         scaler->floorKeepsWhole = {0, 1000};
       }},
      {"the scaler's pixels per unit", [&] { scaler->referencePixelsPerUnit = 50.0f; }},
      {"its pixels per unit written over", [&] { canvas->set_referencePixelsPerUnit(7.0f); }},
      {"the window while its scaler was off",
       [&] {
         scaler->set_enabled(false);
         Step();
         Screen::SetSize(800, 600);
         Step();
         scaler->set_enabled(true);
       }},
      {"the scaler's mode", [&] { scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPhysicalSize; }},
      {"the screen's density", [] { Screen::SetDpi(320); }},
      {"the scaler's unit", [&] { scaler->physicalUnit = CanvasScaler::Unit::Picas; }},
      {"a constant factor",
       [&] {
         scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
         scaler->scaleFactor = 2;
       }},
      {"back to the screen size", [&] { scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize; }},
      {"its factor written over", [&] { canvas->set_scaleFactor(3.0f); }},
      {"its size written over",
       [&] {
         rt->set_sizeDelta({10, 10});
       }},
      {"its pose written over",
       [&] {
         t->set_position({1, 2, 3});
       }},
      {"its scale written over",
       [&] {
         t->set_localScale({4, 4, 4});
       }},
      {"its rotation written over",
       [&] {
         t->set_rotation(Quaternion::Euler({0, 0, 30}));
       }},
      {"its anchors written over",
       [&] {
         rt->set_anchorMin({0.25f, 0.25f});
         rt->set_anchorMax({0.75f, 0.75f});
       }},
      {"its pivot written over",
       [&] {
         rt->set_pivot({0, 1});
       }},
      {"the object above it moved",
       [&] {
         holder->transform()->set_position({7, 8, 9});
       }},
      {"the object above it scaled",
       [&] {
         holder->transform()->set_localScale({2, 2, 2});
       }},
      {"the object above it turned",
       [&] {
         holder->transform()->set_rotation(Quaternion::Euler({0, 0, 45}));
       }},
      {"put on the camera",
       [&] {
         canvas->set_worldCamera(cam);
         canvas->set_renderMode(RenderMode::ScreenSpaceCamera);
       }},
      {"the camera moved",
       [&] {
         camGo->transform()->set_position({5, 6, -10});
       }},
      {"the camera zoomed", [&] { cam->orthographicSize = 8; }},
      {"the camera's viewport",
       [&] {
         cam->rect = {0, 0, 0.5f, 1};
       }},
      {"the camera's plane", [&] { canvas->set_planeDistance(50); }},
      {"the window again, on the camera", [] { Screen::SetSize(1280, 720); }},
      {"back to an overlay", [&] { canvas->set_renderMode(RenderMode::ScreenSpaceOverlay); }},
      {"the window, back on the overlay", [] { Screen::SetSize(1024, 768); }},
      {"its factor written over, back on the overlay", [&] { canvas->set_scaleFactor(3.0f); }},
      {"its pose written over, back on the overlay",
       [&] {
         t->set_position({1, 2, 3});
       }},
      {"the scaler's weight, back on the overlay", [&] { scaler->matchWidthOrHeight = 0.0f; }},
  };
  for (Row& row : rows) {
    // Still frames first: a canvas that has found nothing moved for a
    // while still sees the next change.
    Step(3);
    row.change();
    Step();
    expectCovering(row.what);
  }
}

// The pass keeps its list of root canvases and each canvas's rect and
// scaler between frames; a canvas that becomes a root, or gains a scaler,
// must still be sized at the next frame.
TEST_F(CanvasTest, ACanvasThatBecomesARootOrGainsAScalerIsSizedAtTheNextFrame) {
  Screen::SetSize(1280, 720);
  GameObject* outer = GameObject::Create("Outer");
  auto* outerCanvas = outer->AddComponent<Canvas>();
  Step();
  GameObject* inner = GameObject::Create("Inner");
  inner->transform()->SetParent(outer->transform(), false);
  inner->AddComponent<Canvas>();
  RectTransform* rt = RectTransform::Of(inner);
  rt->set_sizeDelta({10, 10});
  Step();
  EXPECT_FLOAT_EQ(rt->rect().width, 10) << "a nested canvas is not sized to the screen";

  outerCanvas->set_enabled(false);
  Step();
  EXPECT_FLOAT_EQ(rt->rect().width, 1280) << "the outer canvas disabled";

  outerCanvas->set_enabled(true);
  inner->transform()->SetParent(nullptr, false);
  rt->set_sizeDelta({10, 10});
  Step();
  EXPECT_FLOAT_EQ(rt->rect().width, 1280) << "taken out from under the outer canvas";

  auto* scaler = inner->AddComponent<CanvasScaler>();
  scaler->scaleFactor = 2;
  Step();
  EXPECT_FLOAT_EQ(rt->rect().width, 640) << "a scaler added";
  scaler->set_enabled(false);
  inner->GetComponent<Canvas>()->set_scaleFactor(4);
  Step();
  EXPECT_FLOAT_EQ(rt->rect().width, 320) << "the scaler disabled";
  Destroy(scaler);
  scaler = nullptr;
  Step();
  inner->AddComponent<CanvasScaler>()->scaleFactor = 5;
  Step();
  EXPECT_FLOAT_EQ(rt->rect().width, 256) << "a scaler added again";
}

// Reads a canvas's factor after the frame's updates and before the UI pass
// sizes anything, so what it sees is the scaler's own write.
class FactorProbe : public Behaviour {
  TRV_COMPONENT(FactorProbe, "FactorProbe")
 public:
  Canvas* canvas = nullptr;
  float seen = 0;
  void LateUpdate() override { seen = canvas ? canvas->scaleFactor() : 0; }
};

// The scaler keeps its canvas between frames while the object's components
// stay the same; a canvas added, removed or replaced under it must still get
// its factor from the scaler's next update.
TEST_F(CanvasTest, AScalerWritesToTheCanvasItsObjectHasNow) {
  Screen::SetSize(1280, 720);
  GameObject* go = GameObject::Create("Canvas");
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->scaleFactor = 2;
  auto* probe = GameObject::Create("Probe")->AddComponent<FactorProbe>();
  Step();  // the scaler has no canvas yet

  probe->canvas = go->AddComponent<Canvas>();
  scaler->scaleFactor = 3;
  Step();
  EXPECT_FLOAT_EQ(probe->seen, 3) << "a canvas added";

  Destroy(probe->canvas);
  probe->canvas = nullptr;
  Step(2);  // no canvas: nothing to write to, nothing freed touched

  probe->canvas = go->AddComponent<Canvas>();
  scaler->scaleFactor = 4;
  Step();
  EXPECT_FLOAT_EQ(probe->seen, 4) << "a canvas added again";

  // Replaced in one go: the old canvas stays until the frame ends.
  Destroy(probe->canvas);
  probe->canvas = go->AddComponent<Canvas>();
  Step();
  scaler->scaleFactor = 5;
  Step();
  EXPECT_FLOAT_EQ(probe->seen, 5) << "the canvas replaced";
}

// The scaler keeps whether its canvas is a root while nothing that could
// change it has moved; each change must still reach its next update.
TEST_F(CanvasTest, AScalerWritesOnlyWhileItsCanvasIsARoot) {
  Screen::SetSize(1280, 720);
  GameObject* outer = GameObject::Create("Outer");
  outer->AddComponent<Canvas>();
  GameObject* inner = GameObject::Create("Inner", outer->transform());
  auto* innerCanvas = inner->AddComponent<Canvas>();
  auto* scaler = inner->AddComponent<CanvasScaler>();
  auto* probe = GameObject::Create("Probe")->AddComponent<FactorProbe>();
  probe->canvas = innerCanvas;
  float next = 2;
  struct Row {
    const char* what;
    std::function<void()> change;
    bool root;
  } rows[] = {
      {"nested from the start", [] {}, false},
      {"the outer canvas disabled", [&] { outer->GetComponent<Canvas>()->set_enabled(false); }, true},
      {"the outer canvas enabled again", [&] { outer->GetComponent<Canvas>()->set_enabled(true); }, false},
      {"taken out from under it", [&] { inner->transform()->SetParent(nullptr, false); }, true},
      {"put back under it", [&] { inner->transform()->SetParent(outer->transform(), false); }, false},
      {"the outer canvas destroyed", [&] { Destroy(outer->GetComponent<Canvas>()); }, true},
      {"a canvas added above again", [&] { outer->AddComponent<Canvas>(); }, false},
      {"under a canvas further up",
       [&] {
         GameObject* holder = GameObject::Create("Holder");
         outer->transform()->SetParent(holder->transform(), false);
         holder->AddComponent<Canvas>();
         outer->GetComponent<Canvas>()->set_enabled(false);
       },
       false},
  };
  for (Row& row : rows) {
    Step(2);  // still frames: nothing for the scaler to look at again
    row.change();
    Step();  // a destroyed canvas is gone at the end of its frame
    innerCanvas->set_scaleFactor(1);
    scaler->scaleFactor = next;
    Step();
    EXPECT_FLOAT_EQ(probe->seen, row.root ? next : 1.0f) << row.what;
    ++next;
  }
}

class CanvasDrawTest : public ui_test::UiTest {
 protected:
  Image* Square(const std::string& name, Component* parent, Vector2 at, Color c, float size = 40) {
    RectTransform* rt = MakeRect(name, parent, {size, size}, at);
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->set_color(c);
    return img;
  }
  // The frame's pixel at a screen point (origin bottom-left).
  Rgba PixelAt(float x, float y) {
    Step();
    engine::Image frame;
    RenderPipeline::Render(frame);
    return frame.at(static_cast<int>(x), Screen::height() - 1 - static_cast<int>(y));
  }
};

TEST_F(CanvasDrawTest, CanvasGroupAlphaMultipliesDownTheTree) {
  Canvas* canvas = MakeCanvas();
  RectTransform* outer = MakeRect("Outer", canvas, {400, 300});
  outer->gameObject()->AddComponent<CanvasGroup>()->set_alpha(0.5f);
  Square("Half", outer, {-100, 0}, Color::white());
  RectTransform* inner = MakeRect("Inner", outer, {400, 300});
  inner->gameObject()->AddComponent<CanvasGroup>()->set_alpha(0.5f);
  Square("Quarter", inner, {0, 0}, Color::white());
  RectTransform* own = MakeRect("Own", outer, {400, 300});
  auto* ignoring = own->gameObject()->AddComponent<CanvasGroup>();
  ignoring->set_alpha(0.8f);
  ignoring->set_ignoreParentGroups(true);
  Square("Ignoring", own, {100, 0}, Color::white());

  EXPECT_EQ(PixelAt(100, 150).r, 128);
  EXPECT_EQ(PixelAt(200, 150).r, 64);
  EXPECT_EQ(PixelAt(300, 150).r, 204);
}

TEST_F(CanvasDrawTest, OverridingNestedCanvasDrawsAboveLaterSiblings) {
  Canvas* canvas = MakeCanvas();
  Image* lifted = Square("Lifted", canvas, {0, 0}, Color::red());
  auto* nested = lifted->gameObject()->AddComponent<Canvas>();
  nested->set_overrideSorting(true);
  nested->set_sortingOrder(5);
  Square("Later", canvas, {0, 0}, Color::blue());
  EXPECT_EQ(PixelAt(200, 150), (Rgba{255, 0, 0, 255}));

  nested->set_overrideSorting(false);  // back in hierarchy order: the later sibling covers it
  EXPECT_EQ(PixelAt(200, 150), (Rgba{0, 0, 255, 255}));
}

TEST_F(CanvasDrawTest, MasksClipAndDisabledCanvasesHide) {
  Canvas* canvas = MakeCanvas();
  Image* window = Square("Window", canvas, {0, 0}, Color::white(), 20);
  window->gameObject()->AddComponent<Mask>()->set_showMaskGraphic(false);
  Square("Big", window, {0, 0}, Color::green(), 100);
  EXPECT_EQ(PixelAt(200, 150), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(PixelAt(230, 150), (Rgba{0, 0, 0, 255}));  // outside the mask: nothing drawn

  canvas->set_enabled(false);
  EXPECT_EQ(PixelAt(200, 150), (Rgba{0, 0, 0, 255}));
}

}  // namespace
