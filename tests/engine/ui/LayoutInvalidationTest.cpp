// What each kind of change makes the frame's rect and layout pass do again:
// the layouts that depend on the change follow it, and the rest of the UI is
// neither walked nor laid out (counted through UiModule::passCounts and a
// layout element that counts its layout calls).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A row of fixed height that counts how often a layout asks for its size.
class CountedRow : public Behaviour, public ContentSizedLayoutElement {
  TRV_COMPONENT(CountedRow, "Test.CountedRow")
 public:
  void CalculateLayoutInputHorizontal() override { ++layoutCalls; }
  float preferredWidth() const override { return 50; }
  float preferredHeight() const override { return 10; }
  int layoutCalls = 0;
};

// Gives its row a height and its list one more row, when it starts.
class GrowsInStart : public Behaviour {
  TRV_COMPONENT(GrowsInStart, "Test.GrowsInStart")
 public:
  void Start() override {
    gameObject()->AddComponent<LayoutElement>()->set_preferredHeight(30);
    GameObject* late = GameObject::Create("Late", transform()->parent());
    RectTransform::Ensure(late)->set_sizeDelta({10, 10});
    late->AddComponent<LayoutElement>()->set_preferredHeight(15);
  }
};

// The top of a child below its parent's top edge, and its height.
float TopIn(const RectTransform* child) {
  Rect pr = child->parentRect()->rect();
  Rect r = child->rect();
  return pr.yMax() - (child->transform()->localPosition().y + r.yMax());
}

class LayoutInvalidationTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
  }

  // A column that stacks its rows from the top and fits its height to them.
  RectTransform* MakeList(const std::string& name, Component* parent, Vector2 at = {}) {
    RectTransform* list = MakeRect(name, parent, {100, 10}, at);
    list->set_pivot({0.5f, 1});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->set_childForceExpandHeight(false);
    list->gameObject()->AddComponent<ContentSizeFitter>()->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    return list;
  }
  RectTransform* AddRow(RectTransform* list, const std::string& name, float height) {
    RectTransform* row = MakeRect(name, list, {100, 10});
    row->gameObject()->AddComponent<LayoutElement>()->set_preferredHeight(height);
    return row;
  }
  Text* AddText(RectTransform* list, const std::string& name, const std::string& s) {
    auto* t = MakeRect(name, list, {0, 0})->gameObject()->AddComponent<Text>();
    t->set_fontSize(20);  // box glyphs 10 wide, lines 20 tall
    t->set_text(s);
    return t;
  }
  // A list of its own elsewhere on the canvas: many rows, one that counts.
  CountedRow* MakeUnrelatedList() {
    RectTransform* other = MakeList("Other", canvas, {0, -100});
    for (int i = 0; i < 20; ++i) AddRow(other, "Row" + std::to_string(i), 5);
    return MakeRect("Counted", other, {0, 0})->gameObject()->AddComponent<CountedRow>();
  }

  // The rects walked and the layout roots rebuilt by the next frame.
  UiModule::PassCounts NextFrame() {
    UiModule::PassCounts before = UiModule::passCounts();
    Step();
    UiModule::PassCounts after = UiModule::passCounts();
    return {after.rectsWalked - before.rectsWalked, after.rootsRebuilt - before.rootsRebuilt};
  }

  Canvas* canvas = nullptr;
};

TEST_F(LayoutInvalidationTest, ATextChangeUnderAFitterLaysOutOnlyItsOwnList) {
  RectTransform* list = MakeList("List", canvas, {0, 100});
  AddText(list, "Title", "Hello");
  Text* body = AddText(list, "Body", "aaaa");
  CountedRow* counted = MakeUnrelatedList();
  Step(2);
  EXPECT_FLOAT_EQ(list->rect().height, 40);
  const int callsBefore = counted->layoutCalls;
  EXPECT_GT(callsBefore, 0);

  // Nothing changed: nothing walked, nothing laid out.
  UiModule::PassCounts still = NextFrame();
  EXPECT_EQ(still.rectsWalked, 0u);
  EXPECT_EQ(still.rootsRebuilt, 0u);

  body->set_text("aaaa bbbb cccc dddd eeee");  // three lines in 100
  UiModule::PassCounts changed = NextFrame();
  EXPECT_FLOAT_EQ(list->rect().height, 20 + 60);
  EXPECT_FLOAT_EQ(TopIn(RectTransform::Of(body)), 20);
  // The list, for the text and once more for the fitter's own resize.
  EXPECT_EQ(changed.rootsRebuilt, 2u);
  // The list, its two rows and the canvas that holds it; none of the other
  // list's 22 rects.
  EXPECT_LE(changed.rectsWalked, 4u);
  EXPECT_EQ(counted->layoutCalls, callsBefore);
}

TEST_F(LayoutInvalidationTest, AMovedElementIsAdoptedAloneAndAResizedOneMovesItsSiblings) {
  RectTransform* free = MakeRect("Free", canvas, {50, 50}, {10, 10});
  CountedRow* counted = MakeUnrelatedList();
  RectTransform* stack = MakeRect("Stack", canvas, {100, 100});
  stack->set_pivot({0.5f, 1});
  auto* group = stack->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->set_childControlHeight(false);
  group->set_childForceExpandHeight(false);
  RectTransform* first = MakeRect("First", stack, {100, 20});
  RectTransform* second = MakeRect("Second", stack, {100, 20});
  Step(2);
  EXPECT_FLOAT_EQ(TopIn(second), 20);
  const int callsBefore = counted->layoutCalls;

  // Written from outside (as a tween does): only that rect is looked at.
  Vector3 lp = free->transform()->localPosition();
  free->transform()->set_localPosition({lp.x + 30, lp.y, lp.z});
  UiModule::PassCounts moved = NextFrame();
  EXPECT_FLOAT_EQ(free->anchoredPosition().x, 40);
  EXPECT_EQ(moved.rectsWalked, 1u);
  EXPECT_EQ(moved.rootsRebuilt, 0u);

  // Resized by hand: the group it sits in places the rows after it again.
  first->set_sizeDelta({100, 50});
  UiModule::PassCounts resized = NextFrame();
  EXPECT_FLOAT_EQ(TopIn(second), 50);
  EXPECT_EQ(resized.rootsRebuilt, 1u);
  EXPECT_EQ(counted->layoutCalls, callsBefore);
}

TEST_F(LayoutInvalidationTest, AReparentedRowLeavesItsOldListAndJoinsTheNew) {
  RectTransform* a = MakeList("A", canvas, {-100, 100});
  RectTransform* a0 = AddRow(a, "A0", 20);
  RectTransform* a1 = AddRow(a, "A1", 20);
  RectTransform* a2 = AddRow(a, "A2", 20);
  RectTransform* b = MakeList("B", canvas, {100, 100});
  AddRow(b, "B0", 20);
  CountedRow* counted = MakeUnrelatedList();
  Step(2);
  EXPECT_FLOAT_EQ(a->rect().height, 60);
  EXPECT_FLOAT_EQ(b->rect().height, 20);
  const int callsBefore = counted->layoutCalls;

  a1->transform()->SetParent(b->transform(), false);
  UiModule::PassCounts moved = NextFrame();
  EXPECT_FLOAT_EQ(a->rect().height, 40);
  EXPECT_FLOAT_EQ(TopIn(a0), 0);
  EXPECT_FLOAT_EQ(TopIn(a2), 20);
  EXPECT_FLOAT_EQ(b->rect().height, 40);
  EXPECT_FLOAT_EQ(TopIn(a1), 20);
  EXPECT_EQ(moved.rootsRebuilt, 4u);  // each list, and each again for its fitter's resize
  EXPECT_EQ(counted->layoutCalls, callsBefore);
}

TEST_F(LayoutInvalidationTest, AComponentAddedInStartJoinsTheLayoutThatFrame) {
  RectTransform* list = MakeList("List", canvas, {0, 100});
  AddRow(list, "Top", 20);
  RectTransform* grower = MakeRect("Grower", list, {100, 10});
  CountedRow* counted = MakeUnrelatedList();
  Step(2);
  EXPECT_FLOAT_EQ(list->rect().height, 20);  // no layout element yet: no height
  const int callsBefore = counted->layoutCalls;

  grower->gameObject()->AddComponent<GrowsInStart>();
  Step();
  EXPECT_FLOAT_EQ(grower->rect().height, 30);
  EXPECT_FLOAT_EQ(list->rect().height, 20 + 30 + 15);
  GameObject* late = list->transform()->Find("Late")->gameObject();
  EXPECT_FLOAT_EQ(TopIn(RectTransform::Of(late)), 50);
  EXPECT_EQ(counted->layoutCalls, callsBefore);
}

// Pointer enter and drag, for the screen below.
class DragPad : public Behaviour, public IPointerEnterHandler, public IDragHandler, public IEndDragHandler {
  TRV_COMPONENT(DragPad, "Test.DragPad")
 public:
  void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
  void OnDrag(PointerEventData&) override { log.push_back("drag"); }
  void OnEndDrag(PointerEventData&) override { log.push_back("end drag"); }
  std::vector<std::string> log;
};

TEST_F(LayoutInvalidationTest, AScreenHiddenAndShownMidDragCatchesUpWithWhatChangedMeanwhile) {
  MakeEventSystem();
  // A screen stretched over the canvas: a pad at its right edge and a list.
  RectTransform* screen = MakeRect("Screen", canvas, {0, 0});
  screen->set_anchorMin({0, 0});
  screen->set_anchorMax({1, 1});
  RectTransform* pad = MakeRect("Pad", screen, {100, 100});
  pad->set_anchorMin({1, 0.5f});
  pad->set_anchorMax({1, 0.5f});
  pad->set_anchoredPosition({-50, 0});
  pad->gameObject()->AddComponent<ui::Image>();
  auto* recorder = pad->gameObject()->AddComponent<DragPad>();
  RectTransform* list = MakeList("List", screen, {-100, 100});
  Text* line = AddText(list, "Line", "aaaa");
  Step(2);

  InputDriver input;
  input.Press({350, 150});
  input.MoveTo({370, 150});  // past the drag threshold
  input.Hold(2);
  ASSERT_EQ(recorder->log.front(), "enter");
  recorder->log.clear();

  screen->gameObject()->SetActive(false);
  input.Hold();
  // While it is hidden the screen grows wider and its list's text longer.
  Screen::SetSize(600, 300);
  line->set_text("aaaa bbbb cccc");
  input.Hold(2);
  screen->gameObject()->SetActive(true);
  input.Hold();

  // Shown again, it follows both: the pad sits at the new right edge ...
  auto corners = pad->GetWorldCorners();
  EXPECT_FLOAT_EQ(corners[0].x, 500);
  EXPECT_FLOAT_EQ(corners[2].x, 600);
  EXPECT_FLOAT_EQ(list->rect().height, 40);
  // ... and the drag goes on to the pad where it is now.
  input.MoveTo({560, 150});
  input.Hold();
  EXPECT_EQ(UiModule::CurrentEventSystem()->pointer().pointerCurrentRaycast.gameObject.get(), pad->gameObject());
  input.Release();
  EXPECT_EQ(recorder->log.back(), "end drag");
  EXPECT_NE(std::find(recorder->log.begin(), recorder->log.end(), "enter"), recorder->log.end());
}

}  // namespace
