#pragma once
// "Demo": a corner of a street kitchen that shows every presentation part of
// the engine at work: a camera and sprites, a sauce bottle to drag onto a
// plate (colliders and touches), a customer with an animator who cheers when
// served, a bobbing coin (tween), sounds, and a canvas with English and Arabic
// texts and a button.

#include <string>

#include "engine/core/Engine.h"

namespace engine {
class Camera;
namespace ui {
class Text;
}
class Animator;
class AudioSource;
}  // namespace engine

namespace demo {

constexpr const char* kDemoSceneName = "Demo";

// Registers the scene and the methods its animation events call.
void RegisterDemoScene();

// Keeps the score and reacts when a dish reaches the customer.
class DemoKitchen : public engine::Behaviour {
  TRV_COMPONENT(DemoKitchen, "Tarvello.Demo.DemoKitchen")
 public:
  engine::Ref<engine::ui::Text> scoreText;
  engine::Ref<engine::Animator> customer;
  engine::Ref<engine::AudioSource> sounds;
  int served = 0;

  void Serve();
  void OnHappy();  // animation event of the customer's "Happy" state
};

// A kitchen item the player drags with the pointer; dropped on the plate it
// is served, anywhere else it flies back to where it started.
class DemoDraggable : public engine::Behaviour {
  TRV_COMPONENT(DemoDraggable, "Tarvello.Demo.DemoDraggable")
 public:
  engine::Ref<DemoKitchen> kitchen;
  std::string targetName = "Plate";

  void Start() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 private:
  engine::Vector3 PointerWorld() const;
  engine::Vector3 home_;
  engine::Vector3 grabOffset_;
};

}  // namespace demo
