#pragma once
// The touch router. Every touchable kitchen item carries a collider and a
// ProductMover; the engine's world-touch delivery calls OnMouseDown/Drag/Up on
// it, and it forwards each phase to the kitchen of the street being played
// (Global::cityID). It decides nothing about what was touched: the kitchen
// casts its own ray (KitchenPointerRay) and acts on the hit object's name.
//
// A street kitchen implements TouchKitchen and registers itself as its
// street's instance while it is live:
//
//   void Awake() override { TouchKitchens::Register(kPizzaStreet, this); }
//   void OnDestroy() override { TouchKitchens::Unregister(kPizzaStreet, this); }
//
// Touches are dropped, silently, when the mini store's backdrop is shown, when
// the street id has no kitchen, when a pasta-street item has no kitchen
// reference, and once the kitchen's result screen is shown.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

// What the router needs of a street kitchen. The kitchens are behaviours of
// their street scene; the router only ever calls them on the main thread.
class TouchKitchen {
 public:
  virtual ~TouchKitchen() = default;
  // The level-result screen (null when the scene has none): touches stop
  // while it is shown.
  virtual engine::GameObject* resultScreen() const = 0;
  virtual void OnMouseDownCustom() = 0;
  virtual void OnMouseDragCustom() = 0;
  virtual void OnMouseUpCustom() = 0;
};

// The single live kitchen of each street, by street id. Only ids the router
// dispatches (0 to 20 and the festival truck, 24) can be registered.
class TouchKitchens {
 public:
  static constexpr int kPastaStreet = 0;
  static constexpr int kFestivalTruck = 24;  // CityStateID RVFCARIBBEAN

  // Whether the router has a kitchen class for this street id.
  static bool Dispatches(int street);
  // Returns false (and registers nothing) for an id that is not dispatched.
  static bool Register(int street, TouchKitchen* kitchen);
  // Only removes the entry while it is still `kitchen`.
  static void Unregister(int street, TouchKitchen* kitchen);
  static TouchKitchen* Find(int street);
  static void ResetForTests();
};

class ProductMover : public engine::Behaviour {
  TRV_COMPONENT(ProductMover, "ProductMover")
 public:
  // The pasta street's kitchen of this scene (scene data; read only on
  // street 0). A behaviour that implements TouchKitchen.
  engine::Ref<engine::Behaviour> KitchenManager;

  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  enum class Phase { Down, Drag, Up };
  // The kitchen a touch phase would reach now, or null when it is dropped.
  TouchKitchen* Route() const;

 private:
  void Forward(Phase phase) const;
};

// The ray the kitchens cast to find what the finger is on: from the pointer's
// world point at depth -5 straight into the scene (+z). `ignore` is usually
// the held item, whose own collider must not hide the target under it.
struct KitchenPointerRay {
  static constexpr float kDepth = -5.0f;
  // The pointer's world point (x, y) on the main camera; nullopt without one.
  static std::optional<engine::Vector3> PointerWorld();
  static engine::Ray At(engine::Vector2 worldXY);
  // The nearest collider under the pointer; null when nothing is hit or there
  // is no main camera.
  static engine::GameObject* HitUnderPointer(const engine::GameObject* ignoreTree = nullptr);
  static engine::GameObject* HitAt(engine::Vector2 worldXY, const engine::GameObject* ignoreTree = nullptr);
  // What lies under a dropped item: the ray from the item's x and y, from
  // kDepth over `maxDistance` (to the counter's plane), the item's own tree
  // skipped (a held copy carries its source's collider). The hit is kept in
  // `hit`; null, with `hit` emptied, when nothing is there or `item` is null.
  static engine::GameObject* HitUnderItem(const engine::GameObject* item, engine::RaycastHit& hit,
                                          float maxDistance = 5.0f);
};
