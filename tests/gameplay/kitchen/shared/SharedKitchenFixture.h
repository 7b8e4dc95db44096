#pragma once
// A fixture for the street kitchens' shared code: the kit's engine, camera,
// touch driver and driven clock, fresh statics of the features the shared
// code books into, and MiniKitchen, a street kitchen of a few lines that
// uses the shared pieces as a real one does (pick on touch down, follow the
// finger, fly home on release, enlarge the pick on its first frame).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelTicks.h"
#include "state/experience/PlayerExperience.h"
#include "ui/rewards/GenerateCollectableCoins.h"

namespace sharedtest {

// The hold fields of a street kitchen, nothing else.
class HoldingKitchen : public engine::Behaviour {
  TRV_COMPONENT(HoldingKitchen, "sharedtest.HoldingKitchen")
 public:
  engine::Ref<engine::GameObject> selectedObject;
  bool doScale = true;
  float scaleX = 0;
  float scaleY = 0;
  engine::Vector2 destinationPos{};
  engine::Coroutine flight;
};

// A street kitchen built from the shared pieces: a touch down picks what it
// hits and records the return point, the drag carries the item under the
// finger, the release sends it home, whose arrival lets go of it. Its
// per-frame hook applies `rule` once per pick.
class MiniKitchen : public engine::Behaviour, public TouchKitchen {
  TRV_COMPONENT(MiniKitchen, "sharedtest.MiniKitchen")
 public:
  engine::Ref<engine::GameObject> selectedObject;
  bool doScale = true;
  float scaleX = 0;
  float scaleY = 0;
  engine::Vector2 destinationPos{};
  engine::Coroutine flight;
  streetkitchen::PickUpScaleRule rule;
  int arrivals = 0;

  engine::GameObject* resultScreen() const override { return nullptr; }
  void OnMouseDownCustom() override {
    if (selectedObject) return;
    engine::GameObject* hit = KitchenPointerRay::HitUnderPointer();
    if (hit == nullptr) return;
    streetkitchen::Hand::Of(*this).Pick(hit);
    const engine::Vector3 at = hit->transform()->position();
    destinationPos = {at.x, at.y};
  }
  void OnMouseDragCustom() override {
    engine::GameObject* held = selectedObject.get();
    engine::Camera* camera = engine::Camera::main();
    if (held == nullptr || camera == nullptr) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    held->transform()->set_position(camera->ScreenToWorldPoint({pointer.x, pointer.y, 10}));
  }
  void OnMouseUpCustom() override {
    streetkitchen::StartFlightHome(*this, flight, streetkitchen::FlyHome(*this, selectedObject, destinationPos, [this] {
      ++arrivals;
      streetkitchen::Hand::Of(*this).LetGo();
    }));
  }

  void OnEnable() override { LevelTicks::Start(LevelTick::Kitchen, this, &MiniKitchen::Frame); }
  void OnDisable() override { LevelTicks::Stop(this); }
  void Frame() { streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame(rule); }
};

class SharedKitchenTest : public kitchenkit::KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    log = std::make_unique<engine::LogCapture>();
    ResetStatics();
  }
  void TearDown() override {
    engine_.reset();
    log.reset();
    ResetStatics();
    KitchenTest::TearDown();
  }
  static void ResetStatics() {
    GameManager::ResetForTests();
    CustomerHandler::ResetForTests();
    CustomerSpawnHandler::ResetForTests();
    GenerateCollectableCoins::ResetForTests();
    PlayerExperience::ResetForTests();
  }

  // A MiniKitchen registered for the test's street, the default kitchen of
  // the scene's touchables, with the screen host's per-frame event running.
  MiniKitchen* AddMiniKitchen() {
    UseScreen();
    auto* kitchen = scene.Object("MiniKitchen")->AddComponent<MiniKitchen>();
    TouchKitchens::Register(0, kitchen);
    scene.defaultKitchen = kitchen;
    return kitchen;
  }

  static float DistanceXY(engine::Vector3 a, engine::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
  }

  std::unique_ptr<engine::LogCapture> log;
};

}  // namespace sharedtest
