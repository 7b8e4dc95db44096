/*
 * Tests how the UI event system turns pointer samples into enter, exit, press, click and drag
 * calls, and which object it picks when several overlap. The fixture makes an event system for
 * each test, feeds it raw samples or input driven through whole frames, and collects clicks by
 * button name. Small behaviours log or count the calls they get, so a test can compare order as a
 * list of strings. Later tables change the UI between two casts to prove that what the event
 * system kept from the first does not outlive the change, and they rebuild the whole fixture for
 * each row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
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
  // Static, so all instances write into one list and the order across objects is kept. It also
  // outlives a test, which is why SetUp clears it.
  static inline std::vector<std::string> log;
  void OnPointerDown(PointerEventData&) override { log.push_back(name() + " down"); }
  void OnPointerUp(PointerEventData&) override { log.push_back(name() + " up"); }
  void OnPointerClick(PointerEventData& e) override {
    // The dragging flag is still set when a click follows a drag, so the log can tell such a click
    // from a plain one.
    log.push_back(name() + (e.dragging ? " click after drag" : " click"));
  }
  void OnBeginDrag(PointerEventData&) override { log.push_back(name() + " begin drag"); }
  void OnDrag(PointerEventData& e) override {
    // Delta is the step since the previous sample, not the distance from the press. The cast to
    // int keeps the text free of decimals, so a step of 10.0 is logged as 10.
    log.push_back(name() + " drag " + std::to_string(static_cast<int>(e.delta.x)));
  }
  void OnEndDrag(PointerEventData&) override { log.push_back(name() + " end drag"); }
};

// Takes drags only, like a scroll view around buttons.
class DragOnly : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  // Handles neither press nor click, so a press on a child button stays with the button until a
  // drag begins and this object takes it over.
  TRV_COMPONENT(DragOnly, "DragOnly")
 public:
  int begins = 0, drags = 0, ends = 0;
  void OnBeginDrag(PointerEventData&) override { ++begins; }
  void OnDrag(PointerEventData&) override { ++drags; }
  void OnEndDrag(PointerEventData&) override { ++ends; }
};

// Holds the event system under test and the names of the clicked buttons. The table tests call
// TearDown and SetUp themselves for each row, so whatever SetUp prepares must stand being prepared
// more than once within a test.
class EventSystemTest : public ui_test::UiTest {
 protected:
  // The base set-up runs first, and the event system is made on top of it. The clicked list is not
  // emptied here, so a test that calls SetUp again must clear that list itself.
  void SetUp() override {
    UiTest::SetUp();
    Recorder::log.clear();
    events = MakeEventSystem();
  }

 public:
  // Public, like the members below, because the case lambdas reach them through an EventSystemTest
  // reference, and C++ refuses a derived test class access to protected members that way. The
  // position is an offset from the middle of the parent: {-100, 0} on the 400 by 300 screen puts
  // the button's centre at 100, 150.
  Button* MakeButton(const std::string& name, Component* parent, Vector2 at, Vector2 size = {60, 40}) {
    RectTransform* rt = MakeRect(name, parent, size, at);
    // The image is what a cast can hit; a button without one gets no touches, as the case "an
    // image given to a button" further down shows.
    rt->gameObject()->AddComponent<Image>();
    auto* b = rt->gameObject()->AddComponent<Button>();
    // The name is captured by value, because the listener outlives this call and the parameter is
    // only a reference.
    b->onClick.AddListener([this, name] { clicked.push_back(name); });
    return b;
  }

  // These three feed one sample straight to the event system, without stepping a frame. The flags
  // after the position are pressed now, released now and held: a press sets the first and last, a
  // move only the last, a release only the middle one.
  void Press(Vector2 p) { events->ProcessPointer({p, true, false, true}); }
  void Move(Vector2 p) { events->ProcessPointer({p, false, false, true}); }
  void Release(Vector2 p) { events->ProcessPointer({p, false, true, false}); }

  // Replaced by each SetUp, so a pointer copied before a table row rebuilds the fixture must not
  // be used after it.
  EventSystem* events = nullptr;
  std::vector<std::string> clicked;
};

// The middle of the 400 by 300 test screen, where a rect made with no offset lies.
const Vector2 kCentre{200, 150};

// One row of the tap table. The row's objects must all hang from the given root, since destroying
// that root is the whole clean-up between rows.
struct HitCase {
  const char* name;
  // Builds "First" and "Second" (Second later in the hierarchy) under `root`.
  std::function<void(EventSystemTest&, GameObject* root)> build;
  const char* expected;  // the button that gets the tap, "" for none
};

TEST_F(EventSystemTest, TapGoesToTheTopmostTargetThatTakesTouches) {
  // Moves the new canvas under the row's root, so that it goes away with it. The false keeps the
  // local values as they are instead of preserving the world position.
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
         // Second's canvas comes later in the hierarchy but has order 0 against 10, so First wins
         // by order alone.
         t.MakeButton("First", canvasUnder(t, root, 10), {});
         t.MakeButton("Second", canvasUnder(t, root, 0), {});
       },
       "First"},
      {"a nested canvas overriding sorting lifts its button",
       [&](EventSystemTest& t, GameObject* root) {
         Canvas* c = canvasUnder(t, root, 0);
         Button* first = t.MakeButton("First", c, {});
         auto* nested = first->gameObject()->AddComponent<Canvas>();
         // Without the override the nested canvas would sort with its parent and Second, the later
         // sibling, would get the tap.
         nested->set_overrideSorting(true);
         nested->set_sortingOrder(5);
         // The nested canvas needs a raycaster of its own, since the one on the outer canvas does
         // not cover graphics that belong to a nested one. The next case leaves it out and loses
         // the touch.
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
         // The setting is on the group, yet it must reach the button inside it, which would
         // otherwise be on top.
         group->gameObject()->AddComponent<CanvasGroup>()->set_blocksRaycasts(false);
         t.MakeButton("Second", group, {});
       },
       "First"},
      {"a non-interactable group still blocks, and its button does nothing",
       [&](EventSystemTest& t, GameObject* root) {
         Canvas* c = canvasUnder(t, root, 0);
         t.MakeButton("First", c, {});
         RectTransform* group = MakeRect("Group", c, {400, 300});
         // Not interactable is different from not blocking: Second still stops the touch, so First
         // must not get it either, and the expected list is empty.
         group->gameObject()->AddComponent<CanvasGroup>()->set_interactable(false);
         t.MakeButton("Second", group, {});
       },
       ""},
      {"a plain image on top swallows the touch",
       [&](EventSystemTest& t, GameObject* root) {
         Canvas* c = canvasUnder(t, root, 0);
         t.MakeButton("First", c, {});
         // The image has no handler at all. Being a raycast target is enough to stop the touch
         // from reaching what lies beneath.
         MakeRect("Dimmer", c, {400, 300})->gameObject()->AddComponent<Image>();
       },
       ""},
      {"a button scaled to nothing across, or inside a parent scaled to nothing up, is not there",
       [&](EventSystemTest& t, GameObject* root) {
         Canvas* c = canvasUnder(t, root, 0);
         t.MakeButton("First", c, {});
         // Second's centre is at 350, 150, away from the tap. With no width left it covers no
         // point, so it could get the tap only if the collapsed axis were taken to match
         // everywhere. It comes after First, so such a false hit would win and show up here.
         t.MakeButton("Second", c, {150, 0})->transform()->set_localScale({0, 1, 1});
         RectTransform* shrunk = MakeRect("Shrunk", c, {60, 40}, {0, 100});
         // The same check for the other axis, with the zero scale on a parent: Shrunk is centred
         // at 200, 250 and Third inherits its missing height.
         shrunk->transform()->set_localScale({1, 0, 1});
         t.MakeButton("Third", shrunk, {});
       },
       "First"},
      {"a button of no depth is still there",
       [&](EventSystemTest& t, GameObject* root) {
         Canvas* c = canvasUnder(t, root, 0);
         t.MakeButton("First", c, {});
         // A zero scale in z also makes the matrix singular, but width and height on the screen
         // are untouched, so the button must still be found.
         t.MakeButton("Second", c, {})->transform()->set_localScale({1, 1, 0});
       },
       "Second"},
      {"outside its mask a button is not there",
       [&](EventSystemTest& t, GameObject* root) {
         Canvas* c = canvasUnder(t, root, 0);
         t.MakeButton("First", c, {});
         // The window covers 290 to 310 across, centred at 300, 150. Second's offset of -100 puts
         // it back at 200, 150, right under the tap but wholly outside the mask.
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
    // Lets a frame run before the tap, so that it meets the UI as just built.
    Step();
    UiDriver::TapAt(kCentre);
    std::vector<std::string> expected;
    if (*c.expected) expected.push_back(c.expected);
    // Comparing the whole list, not just the last name, also catches a second button being clicked
    // by the same tap.
    EXPECT_EQ(clicked, expected);
    // Removed at once, because the next row is built straight away and must not share the screen
    // with this one.
    DestroyImmediate(root);
  }
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameButton) {
  Canvas* canvas = MakeCanvas();
  MakeButton("Left", canvas, {-100, 0});
  MakeButton("Right", canvas, {100, 0});
  Step();

  Press({100, 150});
  // Left covers 70 to 130 across and Right 270 to 330, so press and release land on different
  // buttons and neither is clicked.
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
  // The drag begins on the sample at 215, and that same sample already gives a first drag call
  // with delta 10, from 205 to 215. The second drag is the step from 215 to 225. On release the
  // order is up, click, end drag: the pad handles both click and drag itself, so its click is not
  // cancelled.
  const std::vector<std::string> expected{"Pad down", "Pad begin drag",       "Pad drag 10", "Pad drag 10",
                                          "Pad up",   "Pad click after drag", "Pad end drag"};
  EXPECT_EQ(Recorder::log, expected);
}

TEST_F(EventSystemTest, DraggingAParentCancelsTheButtonPress) {
  Canvas* canvas = MakeCanvas();
  // List has no image; the button inside it is what the cast hits, and the drag is passed up to
  // the nearest ancestor that handles one.
  RectTransform* list = MakeRect("List", canvas, {400, 300});
  auto* scroller = list->gameObject()->AddComponent<DragOnly>();
  MakeButton("Row", list, {});
  Step();

  Press(kCentre);
  // 20 pixels from the press, past the threshold, so this one sample both begins the drag and
  // counts as the first of the two drags.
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
  // No button is pressed or held in these samples, so hovering alone must keep the answer up to
  // date.
  events->ProcessPointer({kCentre, false, false, false});
  EXPECT_TRUE(events->IsPointerOverGameObject());
  // The panel covers 150 to 250 across and 100 to 200 up, so 10, 10 is outside it.
  events->ProcessPointer({{10, 10}, false, false, false});
  EXPECT_FALSE(events->IsPointerOverGameObject());
  target->set_raycastTarget(false);
  // Back at a point that was a hit two samples ago; the flag turned off since then must make it a
  // miss.
  events->ProcessPointer({kCentre, false, false, false});
  EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, TheFrameReadsThePointerFromInput) {
  Canvas* canvas = MakeCanvas();
  MakeButton("PlayButton", canvas, {});
  Step();
  InputDriver input;
  // Goes through the input layer and whole frames instead of calling ProcessPointer, so it also
  // covers the event system's own reading of the pointer.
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
  // The buttons stand 100 pixels apart and do not overlap, so a refused click comes from the
  // button's own state or absence, not from something covering it.
  Step();

  EXPECT_TRUE(UiDriver::Click("PlayButton"));
  EXPECT_FALSE(UiDriver::Click("LockedButton"));
  EXPECT_FALSE(UiDriver::Click("HiddenButton"));
  EXPECT_FALSE(UiDriver::Click("NoSuchButton"));
  EXPECT_EQ(clicked, std::vector<std::string>{"PlayButton"});
}

// Two popups with a close button of the same name: a path names the one
// meant, for a click and for a tap at its place alike.
TEST_F(EventSystemTest, DriverFindsAButtonByItsPathAmongNamesakes) {
  Canvas* canvas = MakeCanvas();
  std::vector<std::string> closed;
  RectTransform* offerPopup = MakeRect("OfferPopup", canvas, {180, 120}, {-100, 0});
  // MakeButton's own listener would record "CloseButton" for both popups, so each gets a second
  // listener that tells them apart.
  MakeButton("CloseButton", offerPopup, {})->onClick.AddListener([&closed] { closed.push_back("offer"); });
  RectTransform* infoPanel = MakeRect("Panel", MakeRect("InfoPopup", canvas, {180, 120}, {100, 0}), {180, 120}, {});
  MakeButton("CloseButton", infoPanel, {})->onClick.AddListener([&closed] { closed.push_back("info"); });
  Step();

  EXPECT_TRUE(UiDriver::Tap("InfoPopup/Panel/CloseButton"));
  EXPECT_TRUE(UiDriver::Click("OfferPopup/CloseButton"));
  // OfferPopup has no Panel between it and its button. The path must fail rather than fall back to
  // a button of the same name elsewhere.
  EXPECT_FALSE(UiDriver::Tap("OfferPopup/Panel/CloseButton"));
  EXPECT_FALSE(UiDriver::Click("Panel/NoSuchButton"));
  Vector2 info, offer;
  ASSERT_TRUE(UiDriver::ScreenCenterOf("InfoPopup/Panel/CloseButton", info));
  ASSERT_TRUE(UiDriver::ScreenCenterOf("CloseButton", offer));
  // InfoPopup is centred at x 300 and OfferPopup at x 100. The bare name resolves to the one made
  // first, so its x is the smaller.
  EXPECT_GT(info.x, offer.x) << "a bare name is still the first in hierarchy order";
  EXPECT_EQ(closed, (std::vector<std::string>{"info", "offer"}));
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
  // Made before the tap so that the exception is captured when it is logged.
  LogCapture capture;
  Canvas* canvas = MakeCanvas();
  Button* b = MakeButton("Broken", canvas, {});
  // Added after MakeButton's listener, which has therefore already recorded the click by the time
  // this one throws. That is why the clicked list still holds "Broken".
  b->onClick.AddListener([] { throw std::runtime_error("listener failed"); });
  Step();
  UiDriver::TapAt(kCentre);
  EXPECT_EQ(clicked, std::vector<std::string>{"Broken"});
  EXPECT_TRUE(capture.Contains(LogType::Exception, "listener failed"));
}

// The event system keeps the last hit while the pointer stands still and the
// UI does not change. After each change below, the kept hit must be what a
// fresh cast finds, frame by frame, and the change must really move the hit.
struct StillPointerCase {
  const char* name;
  // Builds what the case changes, under the canvas; "Under" (an image at the
  // centre) is there already.
  std::function<void(EventSystemTest&, Canvas*)> build;
  std::function<void(EventSystemTest&, Canvas*)> change;
  const char* before;  // what the pointer is over before the change
  const char* after;   // and after
};

// Gives its object an image (and so a hit target) in Start.
class AddsImageInStart : public Behaviour {
  TRV_COMPONENT(AddsImageInStart, "Test.AddsImageInStart")
 public:
  // The object has no hit target until Start has run, so the hit changes at some point after the
  // object was made and not at the change itself.
  void Start() override { gameObject()->AddComponent<Image>(); }
};

// Inactive ones too.
GameObject* Named(const char* name) {
  for (GameObject* go : AllSceneObjects(true))
    if (go->name() == name) return go;
  throw std::runtime_error(std::string("no object ") + name);
}

TEST_F(EventSystemTest, AStillPointerSeesEveryChangeOfTheUiUnderIt) {
  auto cover = [](EventSystemTest& t, Canvas* c, Vector2 at, Vector2 size = {100, 100}) {
    RectTransform* rt = t.MakeRect("Cover", c, size, at);
    rt->gameObject()->AddComponent<Image>();
    return rt;
  };
  const std::vector<StillPointerCase> cases = {
      {"a moved element",
       [&](EventSystemTest& t, Canvas* c) {
         // Centred at 350, 150 and 100 wide, Cover starts at 300 and misses the pointer at 200
         // until it is moved.
         cover(t, c, {150, 0});
       },
       [](EventSystemTest&, Canvas*) {
         RectTransform::Of(Named("Cover"))->set_anchoredPosition({0, 0});
       },
       "Under", "Cover"},
      {"an element moved through its transform",
       [&](EventSystemTest& t, Canvas* c) {
         cover(t, c, {150, 0});
       },
       [](EventSystemTest&, Canvas*) {
         Named("Cover")->transform()->set_localPosition({10, 0, 0});
       },
       "Under", "Cover"},
      {"a resized element",
       [&](EventSystemTest& t, Canvas* c) {
         cover(t, c, {0, 100}, {20, 20});
       },
       [](EventSystemTest&, Canvas*) {
         // Cover is centred at height 250. Growing from 20 to 400 makes it reach from 50 to 450,
         // which takes in the pointer at 150.
         RectTransform::Of(Named("Cover"))->set_sizeDelta({40, 400});
       },
       "Under", "Cover"},
      {"a resized parent of a stretched element",
       [&](EventSystemTest& t, Canvas* c) {
         RectTransform* frame = t.MakeRect("Frame", c, {10, 10}, {0, 0});
         RectTransform* rt = t.MakeRect("Cover", frame, {0, 0});
         rt->set_anchorMin({0, 0});
         rt->set_anchorMax({1, 1});
         // With the anchors on the parent's corners, a size delta of zero makes Cover exactly as
         // big as Frame. Only Frame is touched by the change: centred at 300 and widened to 300,
         // it spans 150 to 450 and takes Cover over the pointer.
         rt->set_sizeDelta({0, 0});
         rt->gameObject()->AddComponent<Image>();
         frame->set_anchoredPosition({100, 0});
       },
       [](EventSystemTest&, Canvas*) {
         RectTransform::Of(Named("Frame"))->set_sizeDelta({300, 100});
       },
       "Under", "Cover"},
      {"a text change",
       [](EventSystemTest& t, Canvas* c) {
         RectTransform* rt = t.MakeRect("Label", c, {20, 20}, {-100, 0});
         // The pivot on the left edge makes the label grow to the right, from 100 pixels left of
         // the pointer. The fitter sets its width from the text, so the longer text has to pass
         // through layout before the hit can change.
         rt->set_pivot({0, 0.5f});
         auto* text = rt->gameObject()->AddComponent<Text>();
         text->set_fontSize(20);
         text->set_text("ab");
         rt->gameObject()->AddComponent<ContentSizeFitter>()->set_horizontalFit(
             ContentSizeFitter::FitMode::PreferredSize);
       },
       [](EventSystemTest&, Canvas*) {
         Named("Label")->GetComponent<Text>()->set_text("a text that reaches the middle");
       },
       "Under", "Label"},
      {"a re-parented element",
       [&](EventSystemTest& t, Canvas* c) {
         RectTransform* holder = t.MakeRect("Holder", c, {50, 50}, {150, 0});
         RectTransform* rt = t.MakeRect("Cover", holder, {50, 50}, {0, 0});
         rt->gameObject()->AddComponent<Image>();
       },
       [](EventSystemTest&, Canvas* c) { Named("Cover")->transform()->SetParent(c->transform(), false); }, "Under",
       "Cover"},
      {"a component added in Start", [](EventSystemTest&, Canvas*) {},
       [](EventSystemTest& t, Canvas* c) {
         t.MakeRect("Late", c, {80, 80})->gameObject()->AddComponent<AddsImageInStart>();
       },
       "Under", "Late"},
      {"a component removed",
       [&](EventSystemTest& t, Canvas* c) {
         cover(t, c, {0, 0});
       },
       [](EventSystemTest&, Canvas*) { Destroy(Named("Cover")->GetComponent<Image>()); }, "Cover", "Under"},
      {"an element destroyed",
       [&](EventSystemTest& t, Canvas* c) {
         cover(t, c, {0, 0});
       },
       [](EventSystemTest&, Canvas*) { Destroy(Named("Cover")); }, "Cover", "Under"},
      {"a holder destroyed with the element two levels inside it",
       [&](EventSystemTest& t, Canvas* c) {
         RectTransform* holder = t.MakeRect("Holder", c, {100, 100});
         RectTransform* frame = t.MakeRect("Frame", holder, {100, 100});
         t.MakeRect("Cover", frame, {100, 100})->gameObject()->AddComponent<Image>();
       },
       [](EventSystemTest&, Canvas*) { Destroy(Named("Holder")); }, "Cover", "Under"},
      {"a plain object destroyed with a canvas on it",
       [&](EventSystemTest& t, Canvas*) {
         GameObject* stand = GameObject::Create("Stand");
         GameObject* over = GameObject::Create("Over", stand->transform());
         auto* canvas = over->AddComponent<Canvas>();
         canvas->set_sortingOrder(1);
         over->AddComponent<GraphicRaycaster>();
         // This canvas is put together by hand, so its root rect is worked out here before Cover
         // is placed in it.
         canvas->UpdateRootRect();
         t.MakeRect("Cover", canvas, {100, 100})->gameObject()->AddComponent<Image>();
       },
       [](EventSystemTest&, Canvas*) { Destroy(Named("Stand")); }, "Cover", "Under"},
      {"an element hidden",
       [&](EventSystemTest& t, Canvas* c) {
         cover(t, c, {0, 0});
       },
       [](EventSystemTest&, Canvas*) { Named("Cover")->SetActive(false); }, "Cover", "Under"},
      {"an element shown",
       [&](EventSystemTest& t, Canvas* c) {
         cover(t, c, {0, 0})->gameObject()->SetActive(false);
       },
       [](EventSystemTest&, Canvas*) { Named("Cover")->SetActive(true); }, "Under", "Cover"},
      {"an image disabled",
       [&](EventSystemTest& t, Canvas* c) {
         cover(t, c, {0, 0});
       },
       [](EventSystemTest&, Canvas*) { Named("Cover")->GetComponent<Image>()->set_enabled(false); }, "Cover", "Under"},
      {"a raycast target flag turned off",
       [&](EventSystemTest& t, Canvas* c) {
         cover(t, c, {0, 0});
       },
       [](EventSystemTest&, Canvas*) { Named("Cover")->GetComponent<Image>()->set_raycastTarget(false); }, "Cover",
       "Under"},
      {"a canvas group that stops touches",
       [&](EventSystemTest& t, Canvas* c) {
         cover(t, c, {0, 0});
       },
       [](EventSystemTest&, Canvas*) { Named("Cover")->AddComponent<CanvasGroup>()->set_blocksRaycasts(false); },
       "Cover", "Under"},
      {"a sibling order change",
       [&](EventSystemTest& t, Canvas* c) {
         cover(t, c, {0, 0});
       },
       [](EventSystemTest&, Canvas*) { Named("Cover")->transform()->SetAsFirstSibling(); }, "Cover", "Under"},
      {"a screen size change", [](EventSystemTest&, Canvas*) {},
       [](EventSystemTest&, Canvas*) { Screen::SetSize(800, 600); }, "Under", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A full rebuild for each row, because rows change state outside their own objects, such as
    // the screen size. The gtest hooks run only around the whole test, so they are called by hand.
    TearDown();
    SetUp();
    Canvas* canvas = MakeCanvas();
    MakeRect("Under", canvas, {100, 100})->gameObject()->AddComponent<Image>();
    c.build(*this, canvas);
    InputDriver input;
    input.MoveTo(kCentre);  // over the UI, not pressed
    // Several still frames, so that the event system has a kept hit by the time the change is
    // made.
    input.Hold(3);
    auto over = [&] {
      GameObject* go = events->pointer().pointerCurrentRaycast.gameObject.get();
      return std::string(go ? go->name() : "");
    };
    EXPECT_EQ(over(), c.before);
    c.change(*this, canvas);
    // More than one frame is checked because some changes, such as an image added in Start, do not
    // show at once. The kept hit has to agree with a fresh cast in each of these frames, not only
    // at the end.
    for (int frame = 0; frame < 3; ++frame) {
      input.Hold(1);
      // The same still sample once more: the kept hit against a fresh cast.
      events->ProcessPointer({kCentre, false, false, false});
      std::vector<RaycastResult> fresh = events->RaycastAll(kCentre);
      // Results come topmost first, so the front one is what the pointer should be over, and an
      // empty list stands for no object.
      GameObject* expected = fresh.empty() ? nullptr : fresh.front().gameObject.get();
      EXPECT_EQ(events->pointer().pointerCurrentRaycast.gameObject.get(), expected) << "frame " << frame;
    }
    EXPECT_EQ(over(), c.after);
  }
}

// Enter and exit follow what is under the held pointer; a screen that is
// hidden and shown again while its pad is dragged leaves and re-enters it
// although the pointer never moves, and the drag goes on after.
class PadRecorder : public Behaviour,
                    public IPointerEnterHandler,
                    public IPointerExitHandler,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
  TRV_COMPONENT(PadRecorder, "Test.PadRecorder")
 public:
  // Kept per instance, unlike Recorder's shared log, so it starts empty with the pad and needs no
  // clearing in SetUp.
  std::vector<std::string> log;
  void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
  void OnBeginDrag(PointerEventData&) override { log.push_back("begin drag"); }
  void OnDrag(PointerEventData&) override { log.push_back("drag"); }
  void OnEndDrag(PointerEventData&) override { log.push_back("end drag"); }
};

TEST_F(EventSystemTest, AScreenHiddenAndShownMidDragLeavesAndReentersItsPad) {
  Canvas* canvas = MakeCanvas();
  RectTransform* screen = MakeRect("Screen", canvas, {400, 300});
  RectTransform* pad = MakeRect("Pad", screen, {200, 200});
  pad->gameObject()->AddComponent<Image>();
  auto* recorder = pad->gameObject()->AddComponent<PadRecorder>();
  Step();

  InputDriver input;
  input.Press(kCentre);
  input.MoveTo({220, 150});  // past the drag threshold
  input.Hold(2);
  // The two held frames add nothing: a drag call comes with movement, not with each frame the
  // pointer is down.
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"enter", "begin drag", "drag"}));
  recorder->log.clear();

  screen->gameObject()->SetActive(false);
  input.Hold(2);
  EXPECT_FALSE(events->IsPointerOverGameObject());
  screen->gameObject()->SetActive(true);
  input.Hold(2);
  EXPECT_TRUE(events->IsPointerOverGameObject());
  EXPECT_EQ(events->pointer().pointerCurrentRaycast.gameObject.get(), pad->gameObject());
  input.MoveTo({230, 150});
  // The pointer is still inside the pad at 230, 150, which spans 100 to 300, so the closing exit
  // comes from the release and not from leaving the rect.
  input.Release();
  // Hidden, the pad could not be told it was left; shown, it is entered again.
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"enter", "drag", "end drag", "exit"}));
}

// A tap somewhere else comes first, so each case's tap is cast afresh after
// the UI changed under it, against what the event system kept of the UI.
struct TapAfterChangeCase {
  const char* name;
  // Builds what the case changes, under the canvas; the button "Under" (at the
  // centre) is there already.
  std::function<void(EventSystemTest&, Canvas*)> build;
  std::function<void(EventSystemTest&, Canvas*)> change;
  const char* clicked;  // the button the tap at the centre clicks
};

TEST_F(EventSystemTest, ATapAfterTheUiChangedGoesToWhatIsThereNow) {
  auto cover = [](EventSystemTest& t, Component* parent) { return t.MakeButton("Cover", parent, {0, 0}); };
  auto innerCanvas = [](EventSystemTest& t, Component* parent, const std::string& name) {
    GameObject* go = t.MakeRect(name, parent, {400, 300})->gameObject();
    // An inner canvas takes touches only with a raycaster of its own, so both are added here.
    go->AddComponent<GraphicRaycaster>();
    return go->AddComponent<Canvas>();
  };
  const std::vector<TapAfterChangeCase> cases = {
      {"a button shown", [&](EventSystemTest& t, Canvas* c) { cover(t, c)->gameObject()->SetActive(false); },
       [](EventSystemTest&, Canvas*) { Named("Cover")->SetActive(true); }, "Cover"},
      {"a button hidden", [&](EventSystemTest& t, Canvas* c) { cover(t, c); },
       [](EventSystemTest&, Canvas*) { Named("Cover")->SetActive(false); }, "Under"},
      {"a button's image enabled",
       [&](EventSystemTest& t, Canvas* c) { cover(t, c)->GetComponent<Image>()->set_enabled(false); },
       [](EventSystemTest&, Canvas*) { Named("Cover")->GetComponent<Image>()->set_enabled(true); }, "Cover"},
      {"a button's image disabled", [&](EventSystemTest& t, Canvas* c) { cover(t, c); },
       [](EventSystemTest&, Canvas*) { Named("Cover")->GetComponent<Image>()->set_enabled(false); }, "Under"},
      {"a button added", [](EventSystemTest&, Canvas*) {}, [&](EventSystemTest& t, Canvas* c) { cover(t, c); },
       "Cover"},
      {"an image given to a button",
       [](EventSystemTest& t, Canvas* c) {
         // Built without MakeButton, which would add the image that this case wants to add later.
         // The click is therefore recorded by a listener of its own.
         auto* b = t.MakeRect("Cover", c, {60, 40})->gameObject()->AddComponent<Button>();
         b->onClick.AddListener([&t] { t.clicked.push_back("Cover"); });
       },
       [](EventSystemTest&, Canvas*) { Named("Cover")->AddComponent<Image>(); }, "Cover"},
      {"a button destroyed", [&](EventSystemTest& t, Canvas* c) { cover(t, c); },
       [](EventSystemTest&, Canvas*) { Destroy(Named("Cover")); }, "Under"},
      {"a button put under the one it covered", [&](EventSystemTest& t, Canvas* c) { cover(t, c); },
       [](EventSystemTest&, Canvas*) { Named("Cover")->transform()->SetAsFirstSibling(); }, "Under"},
      {"a button brought up into the canvas",
       [&](EventSystemTest& t, Canvas*) { cover(t, GameObject::Create("Outside")->transform()); },
       [](EventSystemTest&, Canvas* c) { Named("Cover")->transform()->SetParent(c->transform(), false); }, "Cover"},
      {"a canvas under the button given a sorting of its own",
       [&](EventSystemTest& t, Canvas* c) {
         cover(t, innerCanvas(t, c, "Inner"));
         // As the first sibling, Inner lies below Under and its button is covered. The order of 5
         // set by the change then lifts it over the whole parent canvas.
         Named("Inner")->transform()->SetAsFirstSibling();
       },
       [](EventSystemTest&, Canvas*) {
         auto* inner = Named("Inner")->GetComponent<Canvas>();
         inner->set_overrideSorting(true);
         inner->set_sortingOrder(5);
       },
       "Cover"},
      {"a disabled canvas on top enabled",
       [&](EventSystemTest& t, Canvas*) {
         Canvas* top = t.MakeCanvas("Top", 1);
         cover(t, top);
         top->set_enabled(false);
       },
       [](EventSystemTest&, Canvas*) { Named("Top")->GetComponent<Canvas>()->set_enabled(true); }, "Cover"},
      {"the plain object holding a canvas on top shown",
       [&](EventSystemTest& t, Canvas*) {
         Canvas* top = t.MakeCanvas("Top", 1);
         GameObject* holder = GameObject::Create("Holder");
         top->transform()->SetParent(holder->transform(), false);
         cover(t, top);
         // Hidden through an object that is not part of any canvas, so the change happens above
         // the canvas and not on it.
         holder->SetActive(false);
       },
       [](EventSystemTest&, Canvas*) { Named("Holder")->SetActive(true); }, "Cover"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // SetUp leaves the clicks of the previous row in the list, so they are dropped here.
    clicked.clear();
    Canvas* canvas = MakeCanvas();
    MakeButton("Under", canvas, {0, 0}, {100, 100});
    c.build(*this, canvas);
    InputDriver input;
    input.Tap({10, 10});  // nothing there: only casts
    // Under spans 150 to 250 across and 100 to 200 up. A click from the tap at 10, 10 would spoil
    // the comparison below, so the row stops here if there is one.
    ASSERT_TRUE(clicked.empty());
    c.change(*this, canvas);
    input.Wait(1);
    input.Tap(kCentre);
    EXPECT_EQ(clicked, std::vector<std::string>{c.clicked});
  }
}

// Canvases of one order stack by scene, then by their place in it: a screen
// kept across scenes lies over the level's, made before it or not.
TEST_F(EventSystemTest, ACanvasKeptAcrossScenesTakesTheTapOverTheLevelsOfTheSameOrder) {
  Canvas* kept = MakeCanvas("Kept");
  DontDestroyOnLoad(kept->gameObject());
  MakeButton("KeptButton", kept, {0, 0});
  // Made after Kept and with the same order, so by place in the hierarchy alone the level's button
  // would be on top. The tap must still go to the kept canvas.
  Canvas* level = MakeCanvas("Level");
  MakeButton("LevelButton", level, {0, 0});
  InputDriver input;
  input.Tap(kCentre);
  EXPECT_EQ(clicked, std::vector<std::string>{"KeptButton"});
}

struct MovedGraphicCase {
  const char* name;
  // Changes "Target" (an image under "Holder", both under the canvas) or
  // what it hangs from, after casts over the whole screen saw it as built.
  std::function<void(EventSystemTest&, Canvas*)> change;
};

// The cast skips a graphic whose box on the screen, kept from the last cast,
// misses the point: after each kind of change a rect's place on the screen
// has, every point of the screen hits exactly the rects that hold it.
TEST_F(EventSystemTest, ACastAfterARectMovedHitsWhereTheRectIsNow) {
  const std::vector<MovedGraphicCase> cases = {
      {"moved by its anchored position",
       [](EventSystemTest&, Canvas*) {
         // As built, Target is centred at 230, 155 and covers 190 to 270 across and 130 to 180 up.
         // This takes it to the other side of its holder, clear of where it was.
         RectTransform::Of(Named("Target"))->set_anchoredPosition({-120, 70});
       }},
      {"moved through its transform",
       [](EventSystemTest&, Canvas*) {
         Named("Target")->transform()->set_localPosition({90, -80, 0});
       }},
      {"its holder moved",
       [](EventSystemTest&, Canvas*) {
         Named("Holder")->transform()->set_localPosition({-150, 0, 0});
       }},
      {"resized",
       [](EventSystemTest&, Canvas*) {
         RectTransform::Of(Named("Target"))->set_sizeDelta({170, 15});
       }},
      {"its stretched holder resized",
       [](EventSystemTest&, Canvas*) {
         RectTransform* target = RectTransform::Of(Named("Target"));
         target->set_anchorMin({0, 0});
         target->set_anchorMax({1, 1});
         target->set_sizeDelta({0, 0});
         target->set_anchoredPosition({0, 0});
         // Target is stretched over Holder first, so resizing Holder resizes it as well: it ends
         // up 260 by 30 without its own size being set again.
         RectTransform::Of(Named("Holder"))->set_sizeDelta({260, 30});
       }},
      {"its pivot moved",
       [](EventSystemTest&, Canvas*) {
         RectTransform::Of(Named("Target"))->set_pivot({1, 0});
       }},
      {"turned a quarter",
       [](EventSystemTest&, Canvas*) { Named("Target")->transform()->set_localRotation(Quaternion::Euler(0, 0, 90)); }},
      {"turned at a slant",
       [](EventSystemTest&, Canvas*) { Named("Target")->transform()->set_localRotation(Quaternion::Euler(0, 0, 30)); }},
      {"tilted away",
       [](EventSystemTest&, Canvas*) { Named("Target")->transform()->set_localRotation(Quaternion::Euler(0, 60, 0)); }},
      {"scaled",
       [](EventSystemTest&, Canvas*) {
         Named("Target")->transform()->set_localScale({2.5f, 0.5f, 1});
       }},
      {"its holder scaled",
       [](EventSystemTest&, Canvas*) {
         Named("Holder")->transform()->set_localScale({0.4f, 3, 1});
       }},
      {"scaled to nothing",
       [](EventSystemTest&, Canvas*) {
         // Target then covers no point. Under is untouched and still gets hits, so the check for
         // at least one hit holds.
         Named("Target")->transform()->set_localScale({0, 1, 1});
       }},
      {"its holder flat in depth and it tilted",
       [](EventSystemTest&, Canvas*) {
         // The flat holder makes the matrix singular, yet the tilted rect still shows on the
         // screen at about 43 of its 50 pixels of height, so it has to be hit there.
         Named("Holder")->transform()->set_localScale({1, 1, 0});
         Named("Target")->transform()->set_localRotation(Quaternion::Euler(30, 0, 0));
       }},
      {"re-parented under another place",
       [](EventSystemTest& t, Canvas* c) {
         RectTransform* other = t.MakeRect("Other", c, {10, 10}, {130, 100});
         Named("Target")->transform()->SetParent(other->transform(), false);
       }},
      {"put in its place in the walk by another graphic",
       [](EventSystemTest& t, Canvas*) {
         // Destroyed at once, so the new graphic takes the same slot under the same name. A box
         // kept for that slot must not be used for the newcomer.
         DestroyImmediate(Named("Target"));
         t.MakeRect("Target", Named("Holder")->transform(), {30, 120}, {100, -60})->gameObject()->AddComponent<Image>();
       }},
      {"its canvas scaled", [](EventSystemTest&, Canvas* c) { c->set_scaleFactor(0.5f); }},
      {"the screen resized", [](EventSystemTest&, Canvas*) { Screen::SetSize(320, 460); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Canvas* canvas = MakeCanvas();
    // Stands apart from Target, around 40, 260, and is not changed by most rows. It gives each
    // check something to hit even when Target vanishes.
    MakeRect("Under", canvas, {60, 60}, {-160, 110})->gameObject()->AddComponent<Image>();
    RectTransform* holder = MakeRect("Holder", canvas, {100, 100}, {20, 10});
    MakeRect("Target", holder, {80, 50}, {10, -5})->gameObject()->AddComponent<Image>();
    // Compares RaycastAll with a plain containment test of each image, over a grid of points. The
    // first call also fills what the event system keeps, so the second, after the change, is the
    // one that would meet outdated boxes.
    auto check = [&](const char* when) {
      // No frame is stepped in this test, so the canvas rect has to be brought up to date here
      // after a change of scale or screen size.
      canvas->UpdateRootRect();
      std::vector<RectTransform*> rects;
      // Collected anew on each call, because one row replaces Target with another object and an
      // older pointer would dangle.
      for (Image* image : canvas->GetComponentsInChildren<Image>()) rects.push_back(image->rectTransform());
      int hits = 0;
      // The loops read the screen size each time, since one row changes it. A step of 6 pixels is
      // finer than the thinnest rect in the table, which is 15 high, so none slips between the
      // points.
      for (float y = 1; y < static_cast<float>(Screen::height()); y += 6)
        for (float x = 1; x < static_cast<float>(Screen::width()); x += 6) {
          std::vector<std::string> expected, cast;
          for (RectTransform* rt : rects)
            if (RectTransformUtility::RectangleContainsScreenPoint(rt, {x, y}, nullptr))
              expected.push_back(rt->gameObject()->name());
          for (const RaycastResult& r : events->RaycastAll({x, y})) cast.push_back(r.gameObject->name());
          // Both lists are sorted because only the set of hits matters here; which one is on top
          // is checked by other tests.
          std::sort(expected.begin(), expected.end());
          std::sort(cast.begin(), cast.end());
          hits += static_cast<int>(cast.size());
          // A failed assertion leaves the lambda only, not the test, so one bad point does not
          // flood the output and the remaining rows still run.
          ASSERT_EQ(cast, expected) << when << " at " << x << ", " << y;
        }
      // Guards against agreement by emptiness: if neither side ever found a rect, each comparison
      // above would pass.
      EXPECT_GT(hits, 0) << when;
    };
    check("as built");
    c.change(*this, canvas);
    check("after the change");
  }
}

}  // namespace
