#pragma once
// The bubble-tea street's boba steamer station: three portion slots, the
// steamer body with the collider the finger holds, five timer lights and the
// steam. The steaming itself is timed by the bubble-tea kitchen
// (BubbleTeaKitchenManager); this is the station's scene data. A portion is
// named "Boba_" followed by 1, 2 or 3 (slot 0, 1, 2) and holds a portion
// while its object is active.
//
// The sprite tables (bobaSteamerSprite, bobaSteamerSwitchOFFSprite, the
// auto-cooker body and the carried portion bobaPicker) are the holder's,
// bound from their names at level start.
//
// Main thread only.

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "gameplay/level/sprites/SpriteHolders.h"

class BobaSteamer : public BobaSteamerSprites {
  TRV_COMPONENT(BobaSteamer, "BobaSteamer")
 public:
  static constexpr int kSlots = 3;
  static constexpr int kLights = 5;

  // The scene's steamer: the first one created; when none is known, the
  // scene's BobaSteamer is looked up and kept.
  static BobaSteamer* instance() {
    if (!_instance)
      if (auto* found = engine::FindObjectOfType<BobaSteamer>()) _instance = found;
    return _instance.get();
  }
  static void ResetForTests() { _instance = nullptr; }

  std::vector<engine::Ref<engine::GameObject>> boba;  // the three portion slots
  engine::Ref<engine::GameObject> bobaSteamer;        // the body: sprite renderer and box collider
  std::vector<engine::Ref<engine::GameObject>> redLight;
  std::vector<engine::Ref<engine::GameObject>> greenlight;
  engine::Ref<engine::GameObject> bobaSteamerSwitchOFF;  // shown while idle
  engine::Ref<engine::ParticleSystem> bobasteamparticle;

  void Awake() override {
    if (!_instance) _instance = this;
  }
  void OnDestroy() override {
    if (_instance) _instance = nullptr;
  }
  void OnApplicationQuit() override { _instance = nullptr; }

 private:
  static inline engine::Ref<BobaSteamer> _instance;
};
