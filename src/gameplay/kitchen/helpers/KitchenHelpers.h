#pragma once
// Small behaviours shared by the street kitchens. Each lives and dies with its
// scene object and keeps nothing beyond its scene.
//
// A piece's ingredient id is its IngredientDetails (kitchen/catalogue).
//
// Links used (engine services, skipped when absent):
//  - contracts::Missions: the mission check;
//  - contracts::UpgradeCatalogue: the pasta street's red-sauce level;
//  - contracts::SandwichKitchen (contracts/kitchens): the layer offsets.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "engine/render/Renderer.h"

namespace Utilities {
class Scheduler;
}

// A storage slot of the streets that have them.
class StorageDetails : public engine::Behaviour {
  TRV_COMPONENT(StorageDetails, "StorageDetails")
 public:
  int ID = 0;
  // The picture of the slot's first child, taken on the first frame.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  bool isEmpty = false;
  bool isUnlocked = false;

  bool IsEmpty() const { return isEmpty; }
  void set_IsEmpty(bool value) { isEmpty = value; }
  bool IsUnlocked() const { return isUnlocked; }
  void set_IsUnlocked(bool value) { isUnlocked = value; }

  void Start() override;
};

// How long a piece lay on the table before it was first touched; a breakfast
// sausage left lying about five seconds counts for a mission.
class StorageTimer : public engine::Behaviour {
  TRV_COMPONENT(StorageTimer, "StorageTimer")
 public:
  static constexpr int kSausageId = 55;  // Ingredient_Breakfast_Sausage
  float startTime = 0;
  float endTime = 0;
  bool isMoved = false;

  void OnEnable() override;
  void OnMouseDown() override;
};

// Grows the parent (a drop target of the pasta street) while cooked red-sauce
// pasta of the current level is over it, capped at 1.5; anything leaving
// restores the scale it had when the scene started.
class ScaleItem : public engine::Behaviour {
  TRV_COMPONENT(ScaleItem, "ScaleItem")
 public:
  float OrignalScaleX = 1;
  float OrignalScaleY = 1;
  float scaleFactor = 1.2f;
  float scaleX = 1;
  float scaleY = 1;
  engine::Ref<engine::GameObject> parent;

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void Entered(engine::GameObject* other);
  void Left();
};

// A group of scene objects (the space-street kitchen keeps arrays of them).
struct IngredientChunk1 {
  std::vector<engine::Ref<engine::GameObject>> obj;
};

// The level screen's "time is nearly up" notice. While it exists it serves
// contracts::KitchenHelpers, which the level session asks for the alert.
class TimeRemainingNotification : public engine::Behaviour {
  TRV_COMPONENT(TimeRemainingNotification, "TimeRemainingNotification")
 public:
  static constexpr float kShownSeconds = 3.0f;
  engine::Ref<engine::GameObject> timeAlert;

  void Awake() override;
  void OnDestroy() override;

  // Called by the level session with 10 s of level time left.
  void ShowNotification();

 private:
  engine::ComponentServices services_;
};

// Stacks the first eight children of a layered sandwich picture.
class ArrangeSandwichItems : public engine::Behaviour {
  TRV_COMPONENT(ArrangeSandwichItems, "ArrangeSandwichItems")
 public:
  static constexpr int kLayers = 8;
  float newY = 0;
  float newX = 0;
  float tempOffsetY = -0.03f;

  void OnEnable() override;
};
