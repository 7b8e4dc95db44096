#pragma once
// The lock sign over a station the player has not bought yet, shown while
// `locked` says so: an unbought tray or oven otherwise stands in the kitchen
// as an empty box that looks as if it worked. Checked every frame, so a
// purchase made while the street is open shows at once; `locked` reads saved
// values only, so it is asked again only after a preference changed.

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"

class StationLock : public engine::Behaviour {
  TRV_COMPONENT(StationLock, "StationLock")
 public:
  std::function<bool()> locked;
  engine::Ref<engine::GameObject> sign;

  void Start() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh() {
    if (!sign || !locked) return;
    const uint64_t changes = engine::PlayerPrefs::ChangeCount();
    if (!read_ || changes != readAt_) {
      lockedNow_ = locked();
      readAt_ = changes;
      read_ = true;
    }
    if (sign->activeSelf() != lockedNow_) sign->SetActive(lockedNow_);
  }

  bool read_ = false;
  bool lockedNow_ = false;
  uint64_t readAt_ = 0;
};
