#pragma once
// The kitchens' test kit.
//
//   class PizzaKitchenTest : public kitchenkit::KitchenTest {};
//   TEST_F(PizzaKitchenTest, ...) {
//     auto* plate = scene.Touchable("Plate_0", {1, 0, 0});
//     scene.Children(plate, {"Layer0", "Layer1"});   // a child layout
//     touch.Down("Plate_0");                          // world touch -> router -> kitchen
//     touch.DragToWorld({2, 1, 0});
//     touch.Up();
//     Step(8, 0.125f);                                // the driven clock
//   }
//
// The fixture has a fresh engine on a manual clock, an orthographic main
// camera (72 pixels per world unit, origin at the screen centre), street 0,
// an empty kitchen registry and no mini store. Touches are fed as pointer
// events, so the engine casts its rays and calls ProductMover's handlers just
// as on a device.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/InputDriver.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "support/EngineTest.h"

namespace kitchenkit {

// Builds scene objects by name. Every object is active unless made hidden.
class SceneBuilder {
 public:
  engine::GameObject* Object(const std::string& name, engine::Vector3 at = {}, engine::GameObject* parent = nullptr);
  // An object with a box collider (size in world units) and a ProductMover
  // naming `kitchen` (may be null).
  engine::GameObject* Touchable(const std::string& name, engine::Vector3 at, engine::GameObject* parent = nullptr,
                                engine::Behaviour* kitchen = nullptr, engine::Vector3 size = {1, 1, 1});
  // Children of `parent` named in order, at local x = i * stepX; returns them.
  std::vector<engine::GameObject*> Children(engine::GameObject* parent, std::initializer_list<std::string> names,
                                            float stepX = 0);
  // The kitchen reference of the kit's touchables.
  engine::Behaviour* defaultKitchen = nullptr;
};

// Pointer touches through the engine. Each call runs the frames it needs.
class TouchDriver {
 public:
  // Each frame a touch runs lasts frameDelta seconds of game time.
  explicit TouchDriver(float frameDelta = 1.0f / 60.0f) : input_(frameDelta) {}
  void Down(const std::string& objectName) { input_.PressObject(objectName); }
  void DownWorld(engine::Vector3 at) { input_.PressWorld(at); }
  void DragToWorld(engine::Vector3 at) { input_.MoveToWorld(at); }
  void DragTo(const std::string& objectName) { input_.MoveToObject(objectName); }
  void Hold(int frames = 1) { input_.Hold(frames); }
  void Up() { input_.Release(); }
  void Tap(const std::string& objectName) { input_.TapObject(objectName); }
  engine::InputDriver& driver() { return input_; }

 private:
  engine::InputDriver input_;
};

// A street kitchen that writes down every phase it receives, and what its own
// pointer ray hits at that moment.
class RecordingKitchen : public engine::Behaviour, public TouchKitchen {
  TRV_COMPONENT(RecordingKitchen, "RecordingKitchen")
 public:
  engine::GameObject* resultScreen() const override { return result; }
  void OnMouseDownCustom() override { Note("down"); }
  void OnMouseDragCustom() override { Note("drag"); }
  void OnMouseUpCustom() override { Note("up"); }

  // Entries "down:<hit name>" ("-" when the ray hits nothing).
  std::vector<std::string> calls;
  engine::GameObject* result = nullptr;
  // Ignored by the recorded ray, as a held item is.
  engine::GameObject* held = nullptr;
  // Drags are noted once per run of consecutive drags.
  bool collapseDrags = true;

 private:
  void Note(const std::string& phase);
};

class KitchenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A recording kitchen on its own object, registered for `street`.
  RecordingKitchen* AddKitchen(int street, const std::string& name = "Kitchen");

  SceneBuilder scene;
  TouchDriver touch;
  engine::GameObject* cameraObject = nullptr;
};

}  // namespace kitchenkit
