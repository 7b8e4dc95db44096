// The latched pointer, touch and key state as the game polls it each frame.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace input_tests {
namespace {

using namespace engine;

// Writes what Update saw of the Escape key, one entry a frame.
class BackKeyWatcher : public Behaviour {
  TRV_COMPONENT(BackKeyWatcher, "Tests.BackKeyWatcher")
 public:
  std::vector<std::string> seen;
  void Update() override {
    // The edges are tested before the level because GetKey is already true in the frame the key
    // goes down; asked first, it would turn that frame's "down" into "held".
    if (Input::GetKeyDown(KeyCode::Escape))
      seen.push_back("down");
    else if (Input::GetKeyUp(KeyCode::Escape))
      seen.push_back("up");
    else if (Input::GetKey(KeyCode::Escape))
      seen.push_back("held");
    else
      seen.push_back("-");
  }
};

// Adds nothing to EngineTest, which supplies Step and the engine_ and clock_ that the last test
// uses to build a second engine.
class InputTest : public testing_support::EngineTest {};

// What one frame should show through both views of the pointer: the mouse calls and touch 0. One
// position serves both, since they must agree.
struct PointerSnapshot {
  bool held, down, up;
  int touches;
  TouchPhase phase;  // read only when touches > 0
  Vector2 position;
};

void ExpectState(const PointerSnapshot& e, const char* what) {
  EXPECT_EQ(Input::GetMouseButton(0), e.held) << what;
  EXPECT_EQ(Input::GetMouseButtonDown(0), e.down) << what;
  EXPECT_EQ(Input::GetMouseButtonUp(0), e.up) << what;
  EXPECT_EQ(Input::touchCount(), e.touches) << what;
  EXPECT_EQ(Vector2(Input::mousePosition()), e.position) << what;
  if (e.touches > 0) {
    EXPECT_EQ(Input::GetTouch(0).phase, e.phase) << what;
    EXPECT_EQ(Input::GetTouch(0).position, e.position) << what;
  } else {
    // With no finger down, asking for touch 0 has to throw rather than hand back the last touch.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range) << what;
  }
}

TEST_F(InputTest, PointerIsLatchedOncePerFrameAndShowsAsTouchZeroWhileHeld) {
  using P = TouchPhase;
  // The rows run in order on one engine, so each starts from the state the row before left behind.
  // "held still" feeds nothing and still expects {100, 50} from the press above it.
  struct Row {
    const char* what;
    std::function<void()> feed;
    PointerSnapshot expect;
  } rows[] = {
      {"pointer moved, not pressed",
       [] {
         InputFeed::PointerMove({10, 10});
       },
       {false, false, false, 0, P::Began, {10, 10}}},
      {"pressed",
       [] {
         InputFeed::PointerDown({100, 50});
       },
       {true, true, false, 1, P::Began, {100, 50}}},
      {"held still", [] {}, {true, false, false, 1, P::Stationary, {100, 50}}},
      {"moved twice in one frame",
       [] {
         // Both moves land in one frame: only the last position shows, and the phase is Moved
         // once.
         InputFeed::PointerMove({110, 50}), InputFeed::PointerMove({120, 60});
       },
       {true, false, false, 1, P::Moved, {120, 60}}},
      {"released elsewhere",
       [] {
         // In the release frame the button is no longer held, yet the touch is still counted so
         // that its Ended phase can be read. The count drops to 0 a frame later.
         InputFeed::PointerUp({300, 200});
       },
       {false, false, true, 1, P::Ended, {300, 200}}},
      {"after release", [] {}, {false, false, false, 0, P::Began, {300, 200}}},
  };
  for (Row& row : rows) {
    // Feeding only queues the events; they show in Input once Step has latched them.
    row.feed();
    Step();
    ExpectState(row.expect, row.what);
  }
}

TEST_F(InputTest, TouchDeltaIsTheMovementSinceTheLastFrame) {
  InputFeed::PointerDown({100, 100});
  Step();
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());
  InputFeed::PointerMove({130, 90});
  // The delta is the new position less the last frame's: 130 - 100 = 30 and 90 - 100 = -10. 0.125
  // has an exact binary form, so deltaTime can be compared with plain equality.
  Step(1, 0.125f);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
  EXPECT_EQ(Input::GetTouch(0).deltaTime, 0.125f);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, PressAndReleaseWithinOneFrameAreSeenOverTwoFrames) {
  // A quick tap on a slow frame: the game still sees the press, then the release.
  InputFeed::PointerDown({5, 5});
  InputFeed::PointerUp({5, 5});
  // This second press has to wait for the release to have its own frame. The pointer therefore
  // goes down at 5, up, down at 8, then held, over four Steps, while the key's two edges take the
  // first two.
  InputFeed::PointerDown({8, 8});
  InputFeed::KeyDown(KeyCode::Escape);
  InputFeed::KeyUp(KeyCode::Escape);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(8, 8));
  Step();
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, AQuickDragWithinOneFrameIsPressedWhereItWentDown) {
  // A drag quicker than a frame: the press comes where the finger went down,
  // its moves and its lift the frame after. A move after a lift comes with it.
  InputFeed::PointerDown({10, 10});
  InputFeed::PointerMove({50, 20});
  InputFeed::PointerMove({90, 30});
  InputFeed::PointerUp({90, 30});
  InputFeed::PointerMove({95, 35});
  Step();
  ExpectState({true, true, false, 1, TouchPhase::Began, {10, 10}}, "the press");
  Step();
  // Ended wins over Moved, even though the pointer has travelled from {10, 10} to {95, 35} since
  // the last frame.
  ExpectState({false, false, true, 1, TouchPhase::Ended, {95, 35}}, "the lift, with the move after it");
  Step();
  ExpectState({false, false, false, 0, TouchPhase::Began, {95, 35}}, "nothing after");
}

TEST_F(InputTest, EventsThatWaitComeOncePerFrameInOrderBurstAfterBurst) {
  // Each frame's line: the pointer's edge and where it is.
  auto frame = [] {
    const char* edge = Input::GetMouseButtonDown(0) ? "down" : Input::GetMouseButtonUp(0) ? "up" : "-";
    // Every y fed here is 0, so x alone tells the events apart.
    const Vector2 at(Input::mousePosition());
    return std::string(edge) + " " + std::to_string(static_cast<int>(at.x));
  };
  std::vector<std::string> seen;
  for (int burst = 0; burst < 2; ++burst) {
    const float base = burst * 10.0f;
    // For the first burst: frame 1 takes the press at 1, frame 2 the release at 2 with the move to
    // 3, frame 3 the press at 4, frame 4 the release at 5. The last two of the six Steps find
    // nothing waiting.
    InputFeed::PointerDown({base + 1, 0});
    InputFeed::PointerUp({base + 2, 0});
    InputFeed::PointerMove({base + 3, 0});
    InputFeed::PointerDown({base + 4, 0});
    InputFeed::PointerUp({base + 5, 0});
    for (int i = 0; i < 6; ++i) {
      Step();
      seen.push_back(frame());
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"down 1", "up 3", "down 4", "up 5", "- 5", "- 5",  //
                                            "down 11", "up 13", "down 14", "up 15", "- 15", "- 15"}))
      << "a move after a wait comes with the event it follows; quiet frames bring nothing back";
}

TEST_F(InputTest, EscapeIsDownThisFrameForExactlyOneFrame) {
  auto* watcher = GameObject::Create("Map")->AddComponent<BackKeyWatcher>();
  Step();
  InputFeed::KeyDown(KeyCode::Escape);
  // The first of these three frames already records "down", so input is latched before Update runs
  // within a Step. With one frame before and two after, that makes six entries.
  Step(3);
  InputFeed::KeyUp(KeyCode::Escape);
  Step(2);
  EXPECT_EQ(watcher->seen, (std::vector<std::string>{"-", "down", "held", "held", "up", "-"}));
}

TEST_F(InputTest, KeysTextAndTheOtherSwitches) {
  // Text fed in several calls before a Step is joined in order, as UTF-8 bytes.
  InputFeed::Text("ab");
  InputFeed::Text("\xC3\xA9");  // é
  InputFeed::KeyDown(KeyCode::Return);
  Step();
  EXPECT_EQ(Input::inputString(), "ab\xC3\xA9");
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_TRUE(Input::GetKey(KeyCode::Return));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Step();
  EXPECT_EQ(Input::inputString(), "") << "text lasts one frame";
  // Return was never released, so this counts new presses, not keys still held.
  EXPECT_FALSE(Input::anyKeyDown());

  InputFeed::PointerDown({1, 1});
  Step();
  EXPECT_TRUE(Input::anyKeyDown()) << "a press counts as a key";
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0));
  EXPECT_FALSE(Input::GetMouseButtonDown(1)) << "there is one button";

  EXPECT_TRUE(Input::multiTouchEnabled());
  // The switches take effect at once, with no Step between, unlike fed events.
  Input::set_multiTouchEnabled(false);
  EXPECT_FALSE(Input::multiTouchEnabled());
  EXPECT_TRUE(Input::touchSupported());
  InputFeed::SetTouchSupported(false);
  EXPECT_FALSE(Input::touchSupported());
}

TEST_F(InputTest, ThePointerSaysWhetherAMouseOrAFingerMovesIt) {
  EXPECT_EQ(Input::pointerDevice(), PointerDevice::Touch) << "before any event";
  InputFeed::PointerMove({4, 4}, PointerDevice::Mouse);
  EXPECT_EQ(Input::pointerDevice(), PointerDevice::Touch) << "not before the frame latches it";
  Step();
  EXPECT_EQ(Input::pointerDevice(), PointerDevice::Mouse);
  InputFeed::PointerDown({5, 5}, PointerDevice::Touch);
  Step();
  EXPECT_EQ(Input::pointerDevice(), PointerDevice::Touch);
  // A release that waits for the next frame brings its device with it.
  InputFeed::PointerUp({5, 5}, PointerDevice::Mouse);
  // The press cannot share a frame with the release ahead of it, so the first Step reports the
  // mouse and the second the finger.
  InputFeed::PointerDown({6, 6}, PointerDevice::Touch);
  Step();
  EXPECT_EQ(Input::pointerDevice(), PointerDevice::Mouse);
  Step();
  EXPECT_EQ(Input::pointerDevice(), PointerDevice::Touch);
  InputFeed::PointerMove({7, 7});
  Step();
  EXPECT_EQ(Input::pointerDevice(), PointerDevice::Touch) << "a feed that does not say is a finger";
}

TEST_F(InputTest, ANewEngineStartsWithNoInput) {
  InputFeed::PointerDown({1, 1});
  InputFeed::KeyDown(KeyCode::Escape);
  Step();
  Input::set_multiTouchEnabled(false);
  InputFeed::PointerUp({1, 1});  // queued, never latched
  // Destroys the old engine before the new one is built; assigning directly would have both alive
  // for a moment.
  engine_.reset();
  engine_ = std::make_unique<Engine>(EngineOptions{clock_});
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::multiTouchEnabled());
  // A release left over from the old engine would be latched by this Step.
  Step();
  EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "the old engine's queue is gone";
  EXPECT_EQ(Input::touchCount(), 0);

  // ResetForTests drops what the current engine holds, and the latch keeps working.
  InputFeed::PointerDown({2, 2});
  Step();
  InputFeed::ResetForTests();
  EXPECT_FALSE(Input::GetMouseButton(0));
  // Counts as a new press although the one at {2, 2} was never released, because the reset cleared
  // the held state.
  InputFeed::PointerDown({3, 3});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "latched once a frame, not twice";
}

}  // namespace
}  // namespace input_tests
