// Delivery of touches to the objects under the pointer: down on the nearest
// collider, drag every held frame, up to the pressed object wherever the
// pointer is released.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/input/WorldTouch.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace input_tests {
namespace {

using namespace engine;
using Journal = std::vector<std::string>;

Journal& journal() {
  static Journal j;
  return j;
}

// Writes "<object>:<message>" for every pointer message it gets.
class Touchable : public Behaviour {
  TRV_COMPONENT(Touchable, "Tests.Touchable")
 public:
  bool destroyOnDown = false;
  void OnMouseDown() override {
    note("Down");
    if (destroyOnDown) Destroy(gameObject());
  }
  void OnMouseDrag() override { note("Drag"); }
  void OnMouseUp() override { note("Up"); }
  void OnMouseUpAsButton() override { note("UpAsButton"); }

 private:
  void note(const char* what) { journal().push_back(name() + ":" + what); }
};

class Thrower : public Behaviour {
  TRV_COMPONENT(Thrower, "Tests.Thrower")
 public:
  void OnMouseDown() override { throw std::runtime_error("touch handler failed"); }
};

class WorldTouchTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    journal().clear();
    // 1280 x 720 screen, orthographic size 5: 72 pixels per unit, origin at the centre.
    camera_ = MakeCamera("Main Camera", 0);
    camera_->gameObject()->set_tag("MainCamera");
  }

  static Camera* MakeCamera(const std::string& name, float depth) {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position({0, 0, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = 5;
    cam->depth = depth;
    return cam;
  }

  // A touchable item with a unit box collider.
  static GameObject* Item(const std::string& name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position(at);
    go->AddComponent<BoxCollider>();
    go->AddComponent<Touchable>();
    return go;
  }

  Journal take() {
    Journal j = journal();
    journal().clear();
    return j;
  }

  Camera* camera_ = nullptr;
  InputDriver input_;
};

TEST_F(WorldTouchTest, DownDragAndUpFollowThePressedObject) {
  Item("Plate", {0, 0, 0});
  Item("Pan", {3, 0, 0});
  struct Row {
    const char* what;
    std::function<void()> act;
    Journal expected;
  } rows[] = {
      {"press on the plate",
       [&] {
         input_.PressWorld({0, 0, 0});
       },
       {"Plate:Down"}},
      {"held still: a drag every frame", [&] { input_.Hold(2); }, {"Plate:Drag", "Plate:Drag"}},
      {"moved",
       [&] {
         input_.MoveToWorld({0.3f, 0.2f, 0});
       },
       {"Plate:Drag"}},
      {"released over it", [&] { input_.Release(); }, {"Plate:UpAsButton", "Plate:Up"}},
      {"nothing after the release", [&] { input_.Wait(2); }, {}},
      {"press on the plate again",
       [&] {
         input_.PressWorld({0, 0, 0});
       },
       {"Plate:Down"}},
      {"dragged over the pan: the drag stays with the plate",
       [&] {
         input_.MoveToWorld({3, 0, 0});
       },
       {"Plate:Drag"}},
      {"released over the pan: up to the plate only", [&] { input_.Release(); }, {"Plate:Up"}},
      {"released over nothing",
       [&] {
         input_.PressWorld({3, 0, 0}), input_.MoveToWorld({0, 3, 0}), input_.Release();
       },
       {"Pan:Down", "Pan:Drag", "Pan:Up"}},
      {"a press on nothing, dragged onto the plate and released",
       [&] {
         input_.PressWorld({-3, 0, 0}), input_.MoveToWorld({0, 0, 0}), input_.Release();
       },
       {}},
  };
  for (Row& row : rows) {
    row.act();
    EXPECT_EQ(take(), row.expected) << row.what;
  }
}

// Follows the pointer while dragged, as a kitchen's held item does, and
// writes where it was when the finger lifted.
class Follower : public Behaviour {
  TRV_COMPONENT(Follower, "Tests.Follower")
 public:
  void OnMouseDrag() override {
    const Vector3 at = Camera::main()->ScreenToWorldPoint(Input::mousePosition());
    transform()->set_position({at.x, at.y, 0});
  }
  void OnMouseUp() override {
    const Vector3 at = transform()->position();
    journal().push_back(name() + ":Up at " + std::to_string(static_cast<int>(std::lround(at.x))) + "," +
                        std::to_string(static_cast<int>(std::lround(at.y))));
  }
};

// A fast flick: the press in one frame, the moves and the lift all in the
// next, or all of them within one frame (a slow frame, or a quick finger).
// The item lands where the finger lifted, not where it was picked up; a drag
// spread over frames, and a tap, land as before.
TEST_F(WorldTouchTest, AFlickThatMovesAndLiftsInOneFrameDropsWhereTheFingerLifted) {
  struct Row {
    const char* what;
    std::vector<std::vector<Vector3>> frames;  // the pointer's points each frame after the press
    const char* expected;
    bool pressedWithTheMoves = false;  // the press comes in the same frame as the first frame's moves
  } rows[] = {
      {"moved and lifted in one frame", {{{1, 1, 0}, {3, 2, 0}}}, "Item:Up at 3,2"},
      {"pressed, moved and lifted in one frame", {{{1, 1, 0}, {3, 2, 0}}}, "Item:Up at 3,2", true},
      {"moved over two frames, lifted with the last move", {{{1, 1, 0}}, {{3, 2, 0}}}, "Item:Up at 3,2"},
      {"moved, then lifted where it rested", {{{3, 2, 0}}, {}}, "Item:Up at 3,2"},
      {"a tap", {{}}, "Item:Up at 0,0"},
  };
  for (const Row& row : rows) {
    GameObject* item = GameObject::Create("Item");
    item->AddComponent<BoxCollider>();
    item->AddComponent<Follower>();
    InputFeed::PointerDown(InputDriver::WorldToScreen({0, 0, 0}));
    if (!row.pressedWithTheMoves) Step();
    Vector2 last = InputDriver::WorldToScreen({0, 0, 0});
    for (const std::vector<Vector3>& frame : row.frames) {
      for (const Vector3& p : frame) InputFeed::PointerMove(last = InputDriver::WorldToScreen(p));
      if (&frame == &row.frames.back()) InputFeed::PointerUp(last);
      Step();
    }
    Step();
    EXPECT_EQ(take(), Journal{row.expected}) << row.what;
    Destroy(item);
    Step();
  }
}

TEST_F(WorldTouchTest, TheNearestColliderIsPressedAndIgnoreRaycastIsSeenThrough) {
  Item("Back", {0, 0, 2});
  Item("Front", {0, 0, 0});
  Item("Veil", {0, 0, -1})->set_layer(LayerMask::IgnoreRaycast);
  input_.TapWorld({0, 0, 0});
  EXPECT_EQ(take(), (Journal{"Front:Down", "Front:UpAsButton", "Front:Up"}));

  // A 2D collider under the pointer is pressed too, on its own: 3D and 2D
  // hits are kept apart. A 2D collider with a body reports the body's object.
  GameObject* coin = GameObject::Create("Coin");
  coin->transform()->set_position({0, 0, 1});
  coin->AddComponent<Rigidbody2D>()->set_gravityScale(0);
  coin->AddComponent<Touchable>();
  GameObject* face = GameObject::Create("Face", coin->transform());
  face->AddComponent<BoxCollider2D>();
  face->AddComponent<Touchable>();
  input_.PressWorld({0, 0, 0});
  EXPECT_EQ(take(), (Journal{"Front:Down", "Coin:Down"}));
  EXPECT_EQ(WorldTouch::pressedObject(0)->name(), "Front");
  EXPECT_EQ(WorldTouch::pressedObject(1)->name(), "Coin");
  input_.Release();
  EXPECT_EQ(take(), (Journal{"Front:UpAsButton", "Front:Up", "Coin:UpAsButton", "Coin:Up"}));
  EXPECT_EQ(WorldTouch::pressedObject(0), nullptr);
}

TEST_F(WorldTouchTest, CamerasTakeTurnsByDepthAndMasks) {
  Item("Dish", {0, 0, 0});
  Camera* overlay = MakeCamera("Overlay", 1);
  struct Row {
    const char* what;
    CameraClearFlags clear;
    int overlayMask;
    int mainMask;
    bool pressed;
  } rows[] = {
      {"an overlay that draws over and sees nothing keeps the main camera's hit", CameraClearFlags::Depth, 0, -1, true},
      {"an overlay that clears to a colour hides what is under it", CameraClearFlags::SolidColor, 0, -1, false},
      {"the overlay itself sees the dish", CameraClearFlags::SolidColor, -1, 0, true},
      {"no camera sees the dish's layer", CameraClearFlags::Depth, ~1, ~1, false},
  };
  for (const Row& row : rows) {
    overlay->clearFlags = row.clear;
    overlay->cullingMask = row.overlayMask;
    camera_->cullingMask = row.mainMask;
    input_.TapWorld({0, 0, 0});
    EXPECT_EQ(!take().empty(), row.pressed) << row.what;
  }
  // A camera that draws only the left half sees nothing on the right.
  overlay->gameObject()->SetActive(false);
  camera_->cullingMask = -1;
  camera_->rect = {0, 0, 0.5f, 1};
  input_.Tap({1000, 360});
  EXPECT_TRUE(take().empty());
}

TEST_F(WorldTouchTest, AnObjectHiddenMidTouchGetsNothingWhileHidden) {
  GameObject* sauce = Item("Sauce", {0, 0, 0});
  input_.PressWorld({0, 0, 0});
  ASSERT_EQ(take(), (Journal{"Sauce:Down"}));
  sauce->SetActive(false);
  input_.Hold(2);
  EXPECT_TRUE(take().empty());
  sauce->SetActive(true);
  input_.Hold(1);
  EXPECT_EQ(take(), (Journal{"Sauce:Drag"})) << "shown again while still held: the drag resumes";
  sauce->SetActive(false);
  input_.Release();
  EXPECT_TRUE(take().empty()) << "released while hidden: no up";
  sauce->SetActive(true);
  input_.Hold(1);
  EXPECT_TRUE(take().empty()) << "that touch is over";
  input_.TapWorld({0, 0, 0});
  EXPECT_EQ(take(), (Journal{"Sauce:Down", "Sauce:UpAsButton", "Sauce:Up"}));
}

TEST_F(WorldTouchTest, AnObjectDestroyedMidTouchEndsTheTouch) {
  GameObject* topping = Item("Topping", {0, 0, 0});
  topping->GetComponent<Touchable>()->destroyOnDown = true;
  Item("Tray", {0, 0, 2});
  input_.PressWorld({0, 0, 0});
  EXPECT_EQ(take(), (Journal{"Topping:Down"}));
  input_.Hold(2);
  input_.Release();
  EXPECT_TRUE(take().empty()) << "no drag or up to a destroyed object, and nothing to the tray behind it";
  EXPECT_EQ(WorldTouch::pressedObject(), nullptr);

  GameObject* other = Item("Other", {3, 0, 0});
  input_.PressWorld({3, 0, 0});
  DestroyImmediate(other);
  input_.Hold(1);
  input_.Release();
  EXPECT_EQ(take(), (Journal{"Other:Down"}));
  input_.TapWorld({0, 0, 0});
  EXPECT_EQ(take(), (Journal{"Tray:Down", "Tray:UpAsButton", "Tray:Up"}));
}

TEST_F(WorldTouchTest, MessagesReachDisabledBehavioursAndSurviveAThrowingOne) {
  GameObject* cup = GameObject::Create("Cup");
  cup->AddComponent<BoxCollider>();
  cup->AddComponent<Thrower>();
  cup->AddComponent<Touchable>()->set_enabled(false);
  LogCapture log;
  input_.PressWorld({0, 0, 0});
  EXPECT_EQ(take(), (Journal{"Cup:Down"}));
  EXPECT_TRUE(log.Contains(LogType::Exception, "touch handler failed"));
  input_.Release();
}

TEST_F(WorldTouchTest, DriverDragsAlongAPathAndTapsObjectsAtTheirColliders) {
  Item("Plate", {0, 0, 0});
  input_.DragPath({InputDriver::WorldToScreen({0, 0, 0}), InputDriver::WorldToScreen({2, 0, 0}),
                   InputDriver::WorldToScreen({2, 2, 0})},
                  3);
  EXPECT_EQ(take(), (Journal{"Plate:Down", "Plate:Drag", "Plate:Drag", "Plate:Drag", "Plate:Drag", "Plate:Drag",
                             "Plate:Drag", "Plate:Up"}));
  EXPECT_EQ(input_.position(), InputDriver::WorldToScreen({2, 2, 0}));

  // The collider sits 2 units right of its object: the tap goes to the collider.
  GameObject* pan = Item("Pan", {-4, 0, 0});
  pan->GetComponent<BoxCollider>()->set_center({2, 0, 0});
  input_.TapObject("Pan");
  EXPECT_EQ(take(), (Journal{"Pan:Down", "Pan:UpAsButton", "Pan:Up"}));
  EXPECT_THROW(input_.TapObject("Nowhere"), std::runtime_error);
}

TEST_F(WorldTouchTest, NoCameraMeansNoDelivery) {
  Item("Plate", {0, 0, 0});
  DestroyImmediate(camera_->gameObject());
  input_.Tap({640, 360});
  EXPECT_TRUE(take().empty());
}

}  // namespace
}  // namespace input_tests
