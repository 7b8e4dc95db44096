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
// an empty kitchen registry and no mini store, fresh preferences and Global
// session fields, no screen host and no sound manager, time scale 1.
// Touches are fed as pointer events, so the engine casts its rays and calls
// ProductMover's handlers just as on a device.
//
// The driven clock: SetTimeScale / RunGameSeconds / RunUntil step real engine
// frames, so routines, WaitForSeconds and invokes scheduled by method name
// (Invoke("ChecknoOfCoffeeServedIn3Seconds", 3)) run when the engine finds
// them due, exactly as in play. InvokePending / RunUntilInvoked look at one
// named invoke.
//
// Sinks: `sound` records what the scene's SoundManager started (install it
// with UseSound()), `calls` is a log that recording links of any feature
// write to ("Feature.Method:args"), see KitchenLinkRecorders.h, and
// UseScreen() gives the kitchens their screen host. The kitchens tick in the
// engine's frames (LevelTicks.h) without a host.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "app/sound/SoundState.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/InputDriver.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "support/EngineTest.h"

class MenuSystem;
class SoundManager;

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

// A log of calls that recording links write to, one entry per call, as
// "Feature.Method" or "Feature.Method:arg,arg".
class CallLog {
 public:
  void Add(std::string entry) { entries_.push_back(std::move(entry)); }
  const std::vector<std::string>& entries() const { return entries_; }
  bool Has(const std::string& entry) const;
  int Count(const std::string& entry) const;
  // The entries that start with `prefix`, in order.
  std::vector<std::string> WithPrefix(const std::string& prefix) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<std::string> entries_;
};

// What the scene's SoundManager made the audio back end start: a recording
// back end under a SoundManager with the game's default clips.
class SoundRecorder {
 public:
  // Installs the back end and creates the manager (object "SoundManager").
  void Install(engine::Engine& engine);
  bool installed() const { return manager != nullptr; }
  // Names of the clips started since the last Clear, in order.
  std::vector<std::string> Played() const;
  // Starts of the clip that `state` plays (its catalogue slot) since the last
  // Clear. States without a slot of their own count 0.
  int Count(SoundState state) const;
  bool Heard(SoundState state) const { return Count(state) > 0; }
  int CountSlot(int slot) const;
  // The volume of each start of the clip that `state` plays, in order.
  std::vector<float> Volumes(SoundState state) const;
  void Clear();

  SoundManager* manager = nullptr;
  std::shared_ptr<engine::NullAudioBackend> backend;

 private:
  // The volume of each start of the clip in catalogue slot `slot`.
  std::vector<float> SlotVolumes(int slot) const;
};

class KitchenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A recording kitchen on its own object, registered for `street`.
  RecordingKitchen* AddKitchen(int street, const std::string& name = "Kitchen");

  // --- Screen host
  // A disabled screen host (MenuSystem) whose current screen id is `state`
  // (disabled: its own start-up is not under test).
  MenuSystem* UseScreen(StateID state = StateID::InGameState);
  MenuSystem* screenHost = nullptr;

  // --- Sound
  SoundRecorder& UseSound();

  // --- The driven clock
  void SetTimeScale(float scale);
  // Steps frames of `frameDelta` (unscaled) until `seconds` of game (scaled)
  // time have passed; false, with a test failure, when the time scale is 0 or
  // more than maxFrames would be needed.
  bool RunGameSeconds(float seconds, float frameDelta = 1.0f / 60.0f, int maxFrames = 100000);
  // Steps frames until `done` holds (checked before each frame); false, with
  // a test failure, after maxFrames.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 10000, float frameDelta = 1.0f / 60.0f);
  // An invoke of `method` on `host` is scheduled and has not run yet.
  bool InvokePending(const engine::Behaviour* host, const std::string& method) const;
  // Steps frames until the pending invoke of `method` on `host` has run.
  bool RunUntilInvoked(const engine::Behaviour* host, const std::string& method, int maxFrames = 10000,
                       float frameDelta = 1.0f / 60.0f);

  // --- Touches on world points
  // A press and a release on the same spot.
  void TapAt(engine::Vector3 at) {
    touch.DownWorld(at);
    touch.Up();
  }
  // Press on `from`, drag to `to` (a few steps), release there.
  void DragDrop(engine::Vector3 from, engine::Vector3 to) {
    touch.DownWorld(from);
    touch.DragToWorld(from + (to - from) * 0.5f);
    touch.DragToWorld(to);
    touch.Up();
  }

  SceneBuilder scene;
  TouchDriver touch;
  engine::GameObject* cameraObject = nullptr;
  SoundRecorder sound;
  CallLog calls;
};

}  // namespace kitchenkit
