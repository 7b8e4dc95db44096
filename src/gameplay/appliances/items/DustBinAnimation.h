#pragma once
// The kitchen's dust bin: closed, it opens while a dragged item is over it
// and closes by itself half a second later, or at once when the item leaves.
// It reacts only on the level screen, and during a tutorial only once the
// burnt-food lesson has begun, so the early lessons are not distracted by it.
//
// One bin per scene: a second one removes itself (with its object) when it is
// created and the first stays registered. The tutorial is read through
// contracts::Tutorial; missing, no
// lesson is running.
//
// The delayed close is the invoke-by-name target "CloseDustBin", registered
// by the first bin that wakes, or by RegisterItemMethods().

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"

class DustBinAnimation : public engine::Behaviour {
  TRV_COMPONENT(DustBinAnimation, "DustBinAnimation")
 public:
  static constexpr float kCloseDelaySeconds = 0.5f;

  static inline engine::Ref<DustBinAnimation> _instance;
  static DustBinAnimation* instance(const engine::SourceLocation& caller = engine::SourceLocation::current()) {
    return engine::NoteIfMissing<DustBinAnimation>(_instance.get(), "DustBinAnimation::instance", caller);
  }
  static void ResetForTests() { _instance = nullptr; }

  engine::Ref<engine::GameObject> openBin;
  engine::Ref<engine::GameObject> closeBin;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  // Items carry 3D colliders on most streets and 2D ones on a few; the bin
  // answers both alike.
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  // Closes the bin if it is open.
  void CloseDustBin();

 private:
  bool Reacts() const;
  void ItemEntered();
  void ItemLeft();
};

// Registers the invoke-by-name and animation-event targets of this folder:
// "CloseDustBin", "StartTacoInGoingAnimation", "StartTacoOutGoingAnimation"
// and "OnArrange".
void RegisterItemMethods();
