/*
 * Checks how rects derive their geometry from anchors, pivot, size and a parent, using numbers
 * worked out by hand. The early tests build small trees under a plain 200 x 100 parent, change one
 * thing and read back both the rect's own values and the transform's local position, since the two
 * must agree. The middle tests cover changes arriving from elsewhere: a resized parent, a direct
 * write to the transform, a new parent. The last two go on to world and screen points, first
 * without a camera and then through an orthographic one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The expected numbers below rest on this parent's edges: x runs from -100 to 100 and y from -50
// to 50, with y pointing up, so its top-left anchor point is (-100, 50).
class RectTransformTest : public ui_test::UiTest {
 protected:
  // A 200 x 100 parent rect centred on its own origin.
  RectTransform* MakeParent(const std::string& name = "Parent") { return MakeRect(name, nullptr, {200, 100}); }
};

// The checks are non-fatal and a failure points at these shared lines, so callers that loop over
// cases need a SCOPED_TRACE to tell which case failed.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_FLOAT_EQ(r.x, x);
  EXPECT_FLOAT_EQ(r.y, y);
  EXPECT_FLOAT_EQ(r.width, w);
  EXPECT_FLOAT_EQ(r.height, h);
}

void ExpectVec(Vector2 v, float x, float y) {
  EXPECT_FLOAT_EQ(v.x, x);
  EXPECT_FLOAT_EQ(v.y, y);
}

// One row of inputs (anchors, pivot, sizeDelta, anchoredPosition) and the values they must yield.
// sizeDelta is added to the span between the anchors, so it is the plain size when the anchors
// coincide and a negative margin when they stretch.
struct AnchorCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  // Measured from the rect's own pivot, not from the parent: a 40 x 20 rect with a centred pivot
  // starts at (-20, -10) wherever it is placed.
  Rect rect;
  // The offsets run from the anchors to the rect's lower-left and upper-right corners, so
  // offsetMin is anchoredPosition - sizeDelta * pivot and offsetMax is offsetMin + sizeDelta.
  Vector2 localPosition, offsetMin, offsetMax;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndLocalPosition) {
  // Top-left corner, traced: the anchor point (-100, 50) plus (10, -5) gives the local position
  // (-90, 45). With the pivot on the top edge the rect hangs from y -30 to 0, and offsetMin is
  // (10, -5 - 30) = (10, -35). Stretched across: the width is 200 - 40 = 160, and offsetMin.x is 0
  // + 40 * 0.5 = 20.
  const AnchorCase cases[] = {
      {"centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {40, 20},
       {10, 5},
       {-20, -10, 40, 20},
       {10, 5},
       {-10, -5},
       {30, 15}},
      {"stretched with a margin",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {-20, -10},
       {0, 0},
       {-90, -45, 180, 90},
       {0, 0},
       {10, 5},
       {-10, -5}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {50, 30}, {10, -5}, {0, -30, 50, 30}, {-90, 45}, {10, -35}, {60, -5}},
      {"stretched across",
       {0, 0.5f},
       {1, 0.5f},
       {0.5f, 0},
       {-40, 20},
       {0, 3},
       {-80, 0, 160, 20},
       {0, 3},
       {20, 3},
       {-20, 23}},
      {"bottom-right corner",
       {1, 0},
       {1, 0},
       {1, 0},
       {30, 10},
       {-5, 5},
       {-30, 0, 30, 10},
       {95, -45},
       {-35, 5},
       {-5, 15}},
  };
  RectTransform* parent = MakeParent();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = MakeRect(c.name, parent, {0, 0});
    rt->set_anchorMin(c.anchorMin);
    rt->set_anchorMax(c.anchorMax);
    rt->set_pivot(c.pivot);
    rt->set_sizeDelta(c.sizeDelta);
    rt->set_anchoredPosition(c.anchoredPosition);
    ExpectRect(rt->rect(), c.rect.x, c.rect.y, c.rect.width, c.rect.height);
    ExpectVec(Vector2(rt->transform()->localPosition()), c.localPosition.x, c.localPosition.y);
    ExpectVec(rt->offsetMin(), c.offsetMin.x, c.offsetMin.y);
    ExpectVec(rt->offsetMax(), c.offsetMax.x, c.offsetMax.y);

    // Setting the offsets back reproduces the same rect.
    RectTransform* copy = MakeRect(std::string(c.name) + " by offsets", parent, {0, 0});
    copy->set_anchorMin(c.anchorMin);
    copy->set_anchorMax(c.anchorMax);
    copy->set_pivot(c.pivot);
    // The pivot is already in place here, because the anchored position that follows from the
    // offsets depends on it: for the top-left case the size is (60 - 10, -5 + 35) = (50, 30) and y
    // is -35 + 30 * 1 = -5.
    copy->set_offsetMin(c.offsetMin);
    copy->set_offsetMax(c.offsetMax);
    ExpectVec(copy->sizeDelta(), c.sizeDelta.x, c.sizeDelta.y);
    ExpectVec(copy->anchoredPosition(), c.anchoredPosition.x, c.anchoredPosition.y);
  }
}

// SetRect leaves a rect, and what hangs below it, as the four setters in turn
// do, whatever the rect was before: the same rect, anchored position and
// local position for it and its children, then and after its parent resizes.
TEST_F(RectTransformTest, SetRectLeavesWhatTheFourSettersInTurnLeave) {
  struct Start {
    const char* name;
    // Brings the rect into its starting state, run on both trees so that they differ only in how
    // the target is then applied.
    std::function<void(RectTransform*)> before;
  };
  const Start starts[] = {{"a new rect", [](RectTransform*) {}},
                          {"a rect placed before",
                           [](RectTransform* r) {
                             r->set_anchorMin({0, 0});
                             r->set_anchorMax({0, 1});
                             r->set_sizeDelta({30, -10});
                             r->set_anchoredPosition({12, -7});
                           }},
                          {"a rect moved through its transform",
                           [](RectTransform* r) {
                             r->transform()->set_localPosition({33, 21, 0});
                           }},
                          {"a rect already as it is set", [](RectTransform* r) {
                             r->set_anchorMin({0.25f, 0});
                             r->set_anchorMax({0.75f, 1});
                             r->set_pivot({0, 1});
                             r->set_sizeDelta({-20, 40});
                           }}};
  struct Target {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta;
  };
  const Target targets[] = {{{0.25f, 0}, {0.75f, 1}, {0, 1}, {-20, 40}},
                            {{1, 1}, {1, 1}, {1, 1}, {64, 48}},
                            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}}};
  struct Tree {
    RectTransform *parent, *rect, *anchored, *stretched;
  };
  auto make = [&](const char* name, const Start& start) {
    Tree t;
    t.parent = MakeParent(name);
    t.rect = MakeRect("Rect", t.parent, {80, 40}, {5, 5});
    t.anchored = MakeRect("Anchored", t.rect, {10, 10}, {3, -4});
    // This child hangs on the rect's bottom-right corner and the next one fills the rect, so a
    // change of the rect's size must move the first and resize the second.
    t.anchored->set_anchorMin({1, 0});
    t.anchored->set_anchorMax({1, 0});
    t.stretched = MakeRect("Stretched", t.rect, {-6, -6});
    t.stretched->set_anchorMin({0, 0});
    t.stretched->set_anchorMax({1, 1});
    // Runs once the children exist, so they too have to follow the change.
    start.before(t.rect);
    return t;
  };
  auto expectSame = [](const Tree& a, const Tree& b) {
    const std::pair<RectTransform*, RectTransform*> pairs[] = {
        {a.rect, b.rect}, {a.anchored, b.anchored}, {a.stretched, b.stretched}};
    // The transforms first: what draws reads them without asking the rects.
    for (const auto& [x, y] : pairs) {
      SCOPED_TRACE(x->gameObject()->name());
      // Compared exactly rather than with a float tolerance: both routes must end in equal values,
      // not merely close ones.
      EXPECT_EQ(x->transform()->localPosition().x, y->transform()->localPosition().x);
      EXPECT_EQ(x->transform()->localPosition().y, y->transform()->localPosition().y);
    }
    for (const auto& [x, y] : pairs) {
      SCOPED_TRACE(x->gameObject()->name());
      EXPECT_EQ(x->rect(), y->rect());
      EXPECT_EQ(x->anchoredPosition().x, y->anchoredPosition().x);
      EXPECT_EQ(x->anchoredPosition().y, y->anchoredPosition().y);
    }
  };
  for (const Start& start : starts)
    for (const Target& to : targets) {
      SCOPED_TRACE(std::string(start.name) + " set to a size of " + std::to_string(to.sizeDelta.x));
      // Both trees are built anew for each pair of start and target, so nothing carries over from
      // the previous one.
      const Tree bySetters = make("BySetters", start);
      const Tree inOneGo = make("InOneGo", start);
      bySetters.rect->set_anchorMin(to.anchorMin);
      bySetters.rect->set_anchorMax(to.anchorMax);
      bySetters.rect->set_pivot(to.pivot);
      bySetters.rect->set_sizeDelta(to.sizeDelta);
      inOneGo.rect->SetRect(to.anchorMin, to.anchorMax, to.pivot, to.sizeDelta);
      EXPECT_EQ(inOneGo.rect->anchorMin(), to.anchorMin);
      EXPECT_EQ(inOneGo.rect->anchorMax(), to.anchorMax);
      EXPECT_EQ(inOneGo.rect->pivot(), to.pivot);
      EXPECT_EQ(inOneGo.rect->sizeDelta(), to.sizeDelta);
      expectSame(bySetters, inOneGo);
      // A resize makes the rects derive their geometry again, which would expose state that only
      // one route left behind. For the first target the width goes from 0.5 * 200 - 20 = 80 to 0.5
      // * 320 - 20 = 140.
      for (const Tree* t : {&bySetters, &inOneGo}) t->parent->set_sizeDelta({320, 180});
      expectSame(bySetters, inOneGo);
    }
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionAndMovesTheObject) {
  RectTransform* parent = MakeParent();
  RectTransform* corner = MakeRect("Corner", parent, {50, 30});
  corner->set_anchorMin({0, 1});
  corner->set_anchorMax({0, 1});
  corner->set_pivot({0, 1});
  corner->set_anchoredPosition({10, -5});
  RectTransform* fill = MakeRect("Fill", parent, {-20, -20});
  fill->set_anchorMin({0, 0});
  fill->set_anchorMax({1, 1});

  // The parent's top-left corner moves to (-150, 100), so the corner rect lands at (-140, 95) with
  // its anchored position untouched, while the fill becomes 300 - 20 by 200 - 20.
  parent->set_sizeDelta({300, 200});

  ExpectVec(corner->anchoredPosition(), 10, -5);
  ExpectVec(Vector2(corner->transform()->localPosition()), -140, 95);
  ExpectRect(fill->rect(), -140, -90, 280, 180);
}

TEST_F(RectTransformTest, LocalPositionWrittenDirectlyIsAdopted) {
  RectTransform* parent = MakeParent();
  RectTransform* corner = MakeRect("Corner", parent, {50, 30});
  corner->set_anchorMin({0, 1});
  corner->set_anchorMax({0, 1});
  corner->set_pivot({0, 1});
  corner->set_anchoredPosition({10, -5});

  // A tween or the game's own code moving the transform.
  corner->transform()->set_localPosition({-80, 40, 0});
  // The written position less the anchor point: (-80, 40) - (-100, 50) = (20, -10).
  ExpectVec(corner->anchoredPosition(), 20, -10);

  parent->set_sizeDelta({300, 200});
  // The adopted (20, -10) is now what is kept: from the new corner (-150, 100) it gives (-130,
  // 90), not the position that was written.
  ExpectVec(Vector2(corner->transform()->localPosition()), -130, 90);
}

// A pass over many rects (the pointer's hit test of every graphic) brings
// each chain up to date from below the nearest rect it synced already, and
// lists every rect it synced once.
TEST_F(RectTransformTest, APassSyncsEachRectOfItsChainsOnce) {
  RectTransform* parent = MakeParent();
  RectTransform* a = MakeRect("A", parent, {50, 30});
  RectTransform* b = MakeRect("B", parent, {50, 30});
  RectTransform* leaf = MakeRect("Leaf", a, {10, 10});
  a->transform()->set_localPosition({-80, 40, 0});  // an outside write the sync adopts

  // Shared by the calls below: it collects the rects and also tells a later call which ones are
  // done, so it must not be cleared between them.
  std::vector<const RectTransform*> synced;
  leaf->ForceUpdateRectTransforms(synced);
  EXPECT_EQ(synced, (std::vector<const RectTransform*>{leaf, a, parent}));
  b->ForceUpdateRectTransforms(synced);
  // The chain of b ends at the parent, which is already listed, so only b is added.
  EXPECT_EQ(synced, (std::vector<const RectTransform*>{leaf, a, parent, b}));
  leaf->ForceUpdateRectTransforms(synced);
  EXPECT_EQ(synced.size(), 4u);
  ExpectVec(a->anchoredPosition(), -80, 40);
}

TEST_F(RectTransformTest, ReparentingKeepsLocalValuesOrWorldPositionAsAsked) {
  RectTransform* a = MakeParent("A");
  RectTransform* b = MakeRect("B", nullptr, {100, 100});
  b->transform()->set_position({500, 0, 0});
  auto makeCorner = [&](const char* name) {
    RectTransform* r = MakeRect(name, a, {50, 30});
    r->set_anchorMin({0, 1});
    r->set_anchorMax({0, 1});
    r->set_pivot({0, 1});
    r->set_anchoredPosition({10, -5});
    return r;
  };
  RectTransform* keepLocal = makeCorner("KeepLocal");
  RectTransform* keepWorld = makeCorner("KeepWorld");

  // Keeping local values re-applies (10, -5) from the new parent's top-left corner (-50, 50),
  // giving (-40, 45).
  keepLocal->transform()->SetParent(b->transform(), false);
  // Keeping the world position leaves (-90, 45) in place. Under a parent at x 500 that is local
  // (-590, 45), and less the corner (-50, 50) it is anchored at (-540, -5).
  keepWorld->transform()->SetParent(b->transform(), true);

  ExpectVec(keepLocal->anchoredPosition(), 10, -5);
  ExpectVec(Vector2(keepLocal->transform()->localPosition()), -40, 45);
  ExpectVec(Vector2(keepWorld->transform()->position()), -90, 45);
  ExpectVec(keepWorld->anchoredPosition(), -540, -5);
}

TEST_F(RectTransformTest, SizeHelpersFollowTheAnchors) {
  RectTransform* parent = MakeParent();
  RectTransform* stretched = MakeRect("Stretched", parent, {0, 0});
  stretched->set_anchorMin({0, 0});
  stretched->set_anchorMax({1, 1});
  stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
  // The anchors stay stretched over 200, so a width of 50 needs a sizeDelta of 50 - 200 = -150.
  EXPECT_FLOAT_EQ(stretched->sizeDelta().x, -150);
  EXPECT_FLOAT_EQ(stretched->rect().width, 50);

  RectTransform* top = MakeRect("Top", parent, {20, 20});
  top->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
  // Only the vertical anchors go to the edge; x keeps 0.5.
  ExpectVec(top->anchorMin(), 0.5f, 1);
  EXPECT_FLOAT_EQ(top->sizeDelta().y, 30);
  // The pivot is at mid-height, so it lies the inset plus half the size below the edge: -(10 + 30
  // * 0.5) = -25.
  EXPECT_FLOAT_EQ(top->anchoredPosition().y, -25);
  // Its top edge sits 10 below the parent's.
  EXPECT_FLOAT_EQ(top->transform()->localPosition().y + top->rect().yMax(), 40);
}

TEST_F(RectTransformTest, WorldCornersAndScreenPointsOnAnOverlay) {
  RectTransform* parent = MakeParent();
  parent->transform()->set_localScale({2, 2, 1});
  parent->transform()->set_position({100, 100, 0});
  RectTransform* child = MakeRect("Child", parent, {40, 20}, {10, 5});

  auto corners = child->GetWorldCorners();
  // Corners run from bottom-left through top-left and top-right to bottom-right. The child's pivot
  // lies at (100 + 2 * 10, 100 + 2 * 5) = (120, 110), and its half size doubles to 40 x 20.
  const Vector2 expected[4] = {{80, 90}, {80, 130}, {160, 130}, {160, 90}};
  for (int i = 0; i < 4; ++i) ExpectVec(Vector2(corners[i]), expected[i].x, expected[i].y);

  // With a null camera, screen points and world points coincide, so the left edge is at x 80: 81
  // is inside and 79 is not.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(child, {81, 91}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(child, {79, 100}, nullptr));
  Vector2 local;
  // The point is the child's pivot, hence local (0, 0). ASSERT stops the test here on failure, as
  // the result would mean nothing.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(child, {120, 110}, nullptr, local));
  ExpectVec(local, 0, 0);
}

TEST_F(RectTransformTest, CameraCanvasMapsScreenPointsThroughItsCamera) {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->transform()->set_position({0, 0, -10});
  auto* cam = camGo->AddComponent<Camera>();
  cam->orthographicSize = 1.5f;  // 0.01 world units per pixel on the 300-pixel-high screen

  GameObject* canvasGo = GameObject::Create("CameraCanvas");
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->set_renderMode(RenderMode::ScreenSpaceCamera);
  canvas->set_worldCamera(cam);
  Step();

  RectTransform* rt = RectTransform::Of(canvasGo);
  // The canvas measures itself in pixels of the 400 x 300 screen, and its scale of 0.01 turns them
  // into world units.
  ExpectRect(rt->rect(), -200, -150, 400, 300);
  EXPECT_FLOAT_EQ(canvasGo->transform()->localScale().x, 0.01f);
  EXPECT_FLOAT_EQ(canvasGo->transform()->position().z, 90);

  Vector2 local;
  // The screen's centre is (200, 150), so this point is 100 canvas units to the right of it.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {300, 150}, cam, local));
  EXPECT_NEAR(local.x, 100, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);
  // The opposite direction: (-100, 50) from the centre must come out at screen (200 - 100, 150 +
  // 50) = (100, 200).
  RectTransform* button = MakeRect("Button", canvas, {40, 40}, {-100, 50});
  Vector2 screen = RectTransformUtility::WorldToScreenPoint(cam, button->transform()->position());
  EXPECT_NEAR(screen.x, 100, 1e-3);
  EXPECT_NEAR(screen.y, 200, 1e-3);
}

}  // namespace
