#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"

using namespace engine;
using namespace engine::ui;

namespace {

using engine::ui::Image;

// Writes every pointer event it gets into a shared log.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  TRV_COMPONENT(Recorder, "Recorder")
 public:
  static inline std::vector<std::string> log;
  void OnPointerDown(PointerEventData&) override { log.push_back(name() + " down"); }
  void OnPointerUp(PointerEventData&) override { log.push_back(name() + " up"); }
  void OnPointerClick(PointerEventData& e) override {
    log.push_back(name() + (e.dragging ? " click after drag" : " click"));
  }
  void OnBeginDrag(PointerEventData&) override { log.push_back(name() + " begin drag"); }
  void OnDrag(PointerEventData& e) override {
    log.push_back(name() + " drag " + std::to_string(static_cast<int>(e.delta.x)));
  }
  void OnEndDrag(PointerEventData&) override { log.push_back(name() + " end drag"); }
};

// Takes drags only, like a scroll view around buttons.
class DragOnly : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  TRV_COMPONENT(DragOnly, "DragOnly")
 public:
  int begins = 0, drags = 0, ends = 0;
  void OnBeginDrag(PointerEventData&) override { ++begins; }
  void OnDrag(PointerEventData&) override { ++drags; }
  void OnEndDrag(PointerEventData&) override { ++ends; }
};

class EventSystemTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Recorder::log.clear();
    events = MakeEventSystem();
  }

 public:
  Button* MakeButton(const std::string& name, Component* parent, Vector2 at, Vector2 size = {60, 40}) {
    RectTransform* rt = MakeRect(name, parent, size, at);
    rt->gameObject()->AddComponent<Image>();
    auto* b = rt->gameObject()->AddComponent<Button>();
    b->onClick.AddListener([this, name] { clicked.push_back(name); });
    return b;
  }

  void Press(Vector2 p) { events->ProcessPointer({p, true, false, true}); }
  void Move(Vector2 p) { events->ProcessPointer({p, false, false, true}); }
  void Release(Vector2 p) { events->ProcessPointer({p, false, true, false}); }

  EventSystem* events = nullptr;
  std::vector<std::string> clicked;
};

const Vector2 kCentre{200, 150};

struct HitCase {
  const char* name;
  // Builds "First" and "Second" (Second later in the hierarchy) under `root`.
  std::function<void(EventSystemTest&, GameObject* root)> build;
  const char* expected;  // the button that gets the tap, "" for none
};

TEST_F(EventSystemTest, TapGoesToTheTopmostTargetThatTakesTouches) {
  auto canvasUnder = [](EventSystemTest& t, GameObject* root, int order) {
    Canvas* c = t.MakeCanvas("Canvas", order);
    c->transform()->SetParent(root->transform(), false);
    return c;
  };
  const HitCase cases[] = {
      {"later sibling is on top",
       [&](EventSystemTest& t, GameObject* root) {
         Canvas* c = canvasUnder(t, root, 0);
         t.MakeButton("First", c, {});
         t.MakeButton("Second", c, {});
       },
       "Second"},
      {"higher canvas sorting order wins over hierarchy",
       [&](EventSystemTest& t, GameObject* root) {
         t.MakeButton("First", canvasUnder(t, root, 10), {});
         t.MakeButton("Second", canvasUnder(t, root, 0), {});
       },
       "First"},
      {"a nested canvas overriding sorting lifts its button",
       [&](EventSystemTest& t, GameObject* root) {
         Canvas* c = canvasUnder(t, root, 0);
         Button* first = t.MakeButton("First", c, {});
         auto* nested = first->gameObject()->AddComponent<Canvas>();
         nested->set_overrideSorting(true);
         nested->set_sortingOrder(5);
         first->gameObject()->AddComponent<GraphicRaycaster>();
         t.MakeButton("Second", c, {});
       },
       "First"},
      {"a nested canvas without a raycaster takes no touches",
       [&](EventSystemTest& t, GameObject* root) {
         Canvas* c = canvasUnder(t, root, 0);
         t.MakeButton("First", c, {});
         t.MakeButton("Second", c, {})->gameObject()->AddComponent<Canvas>();
       },
       "First"},
      {"raycast target off lets the touch through",
       [&](EventSystemTest& t, GameObject* root) {
         Canvas* c = canvasUnder(t, root, 0);
         t.MakeButton("First", c, {});
         t.MakeButton("Second", c, {})->GetComponent<Image>()->set_raycastTarget(false);
       },
       "First"},
      {"a group that does not block raycasts lets the touch through",
       [&](EventSystemTest& t, GameObject* root) {
         Canvas* c = canvasUnder(t, root, 0);
         t.MakeButton("First", c, {});
         RectTransform* group = MakeRect("Group", c, {400, 300});
         group->gameObject()->AddComponent<CanvasGroup>()->set_blocksRaycasts(false);
         t.MakeButton("Second", group, {});
       },
       "First"},
      {"a non-interactable group still blocks, and its button does nothing",
       [&](EventSystemTest& t, GameObject* root) {
         Canvas* c = canvasUnder(t, root, 0);
         t.MakeButton("First", c, {});
         RectTransform* group = MakeRect("Group", c, {400, 300});
         group->gameObject()->AddComponent<CanvasGroup>()->set_interactable(false);
         t.MakeButton("Second", group, {});
       },
       ""},
      {"a plain image on top swallows the touch",
       [&](EventSystemTest& t, GameObject* root) {
         Canvas* c = canvasUnder(t, root, 0);
         t.MakeButton("First", c, {});
         MakeRect("Dimmer", c, {400, 300})->gameObject()->AddComponent<Image>();
       },
       ""},
      {"outside its mask a button is not there",
       [&](EventSystemTest& t, GameObject* root) {
         Canvas* c = canvasUnder(t, root, 0);
         t.MakeButton("First", c, {});
         RectTransform* window = MakeRect("Window", c, {20, 20}, {100, 0});
         window->gameObject()->AddComponent<Image>();
         window->gameObject()->AddComponent<Mask>();
         t.MakeButton("Second", window, {-100, 0});
       },
       "First"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicked.clear();
    GameObject* root = GameObject::Create("Case");
    c.build(*this, root);
    Step();
    UiDriver::TapAt(kCentre);
    std::vector<std::string> expected;
    if (*c.expected) expected.push_back(c.expected);
    EXPECT_EQ(clicked, expected);
    DestroyImmediate(root);
  }
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameButton) {
  Canvas* canvas = MakeCanvas();
  MakeButton("Left", canvas, {-100, 0});
  MakeButton("Right", canvas, {100, 0});
  Step();

  Press({100, 150});
  Release({300, 150});
  EXPECT_TRUE(clicked.empty());

  // Sliding off and back before the release still counts: there is no drag handler.
  Press({100, 150});
  Move({300, 150});
  Move({105, 150});
  Release({105, 150});
  EXPECT_EQ(clicked, std::vector<std::string>{"Left"});
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndEndsOnRelease) {
  Canvas* canvas = MakeCanvas();
  RectTransform* pad = MakeRect("Pad", canvas, {200, 200});
  pad->gameObject()->AddComponent<Image>();
  pad->gameObject()->AddComponent<Recorder>();
  Step();

  Press({200, 150});
  Move({205, 150});  // 5 pixels: under the threshold
  Move({215, 150});  // 15 from the press
  Move({225, 150});
  Release({225, 150});
  const std::vector<std::string> expected{"Pad down", "Pad begin drag",       "Pad drag 10", "Pad drag 10",
                                          "Pad up",   "Pad click after drag", "Pad end drag"};
  EXPECT_EQ(Recorder::log, expected);
}

TEST_F(EventSystemTest, DraggingAParentCancelsTheButtonPress) {
  Canvas* canvas = MakeCanvas();
  RectTransform* list = MakeRect("List", canvas, {400, 300});
  auto* scroller = list->gameObject()->AddComponent<DragOnly>();
  MakeButton("Row", list, {});
  Step();

  Press(kCentre);
  Move({200, 170});
  Move({200, 190});
  Release({200, 190});
  EXPECT_TRUE(clicked.empty());
  EXPECT_EQ(scroller->begins, 1);
  EXPECT_EQ(scroller->drags, 2);
  EXPECT_EQ(scroller->ends, 1);
  // The drag took the press away from the button.
  EXPECT_NE(UiDriver::Find<Button>("Row")->currentSelectionState(), Selectable::SelectionState::Pressed);
}

TEST_F(EventSystemTest, PointerOverUiIsKnownEveryFrame) {
  Canvas* canvas = MakeCanvas();
  Image* target = MakeRect("Panel", canvas, {100, 100})->gameObject()->AddComponent<Image>();
  Step();
  events->ProcessPointer({kCentre, false, false, false});
  EXPECT_TRUE(events->IsPointerOverGameObject());
  events->ProcessPointer({{10, 10}, false, false, false});
  EXPECT_FALSE(events->IsPointerOverGameObject());
  target->set_raycastTarget(false);
  events->ProcessPointer({kCentre, false, false, false});
  EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, TheFrameReadsThePointerFromInput) {
  Canvas* canvas = MakeCanvas();
  MakeButton("PlayButton", canvas, {});
  Step();
  InputDriver input;
  input.Tap(kCentre);
  EXPECT_EQ(clicked, std::vector<std::string>{"PlayButton"});
}

TEST_F(EventSystemTest, DriverClicksByNameOnlyWhatCanBeClicked) {
  Canvas* canvas = MakeCanvas();
  MakeButton("PlayButton", canvas, {});
  Button* locked = MakeButton("LockedButton", canvas, {100, 0});
  locked->set_interactable(false);
  Button* hidden = MakeButton("HiddenButton", canvas, {-100, 0});
  hidden->gameObject()->SetActive(false);
  Step();

  EXPECT_TRUE(UiDriver::Click("PlayButton"));
  EXPECT_FALSE(UiDriver::Click("LockedButton"));
  EXPECT_FALSE(UiDriver::Click("HiddenButton"));
  EXPECT_FALSE(UiDriver::Click("NoSuchButton"));
  EXPECT_EQ(clicked, std::vector<std::string>{"PlayButton"});
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
  LogCapture capture;
  Canvas* canvas = MakeCanvas();
  Button* b = MakeButton("Broken", canvas, {});
  b->onClick.AddListener([] { throw std::runtime_error("listener failed"); });
  Step();
  UiDriver::TapAt(kCentre);
  EXPECT_EQ(clicked, std::vector<std::string>{"Broken"});
  EXPECT_TRUE(capture.Contains(LogType::Exception, "listener failed"));
}

}  // namespace
