#pragma once
// The lock sign over a station the player has not bought yet, shown while
// `locked` says so: an unbought tray or oven otherwise stands in the kitchen
// as an empty box that looks as if it worked. Checked every frame, so a
// purchase made while the street is open shows at once.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class StationLock : public engine::Behaviour {
  TRV_COMPONENT(StationLock, "StationLock")
 public:
  std::function<bool()> locked;
  engine::Ref<engine::GameObject> sign;

  void Start() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh() {
    if (sign && locked && sign->activeSelf() != locked()) sign->SetActive(!sign->activeSelf());
  }
};
