#pragma once
// Frees unused resources when the system warns of low memory. One hidden
// object "LowMemoryHandler" made right after the first scene has loaded
// (Bootstrap) and kept for the whole run.
//
// Warnings closer than PurgeCooldownSeconds (unscaled) to the last accepted
// one are dropped; one that arrives while a purge still runs starts a purge
// that ends at once. The first warning of a run always purges.

#include <functional>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Corvane::Tarvello::Utilities {

class LowMemoryHandler : public engine::Behaviour {
  TRV_COMPONENT(LowMemoryHandler, "Corvane.Tarvello.Utilities.LowMemoryHandler")

 public:
  static constexpr float PurgeCooldownSeconds = 10.0f;

  // Makes the handler's object unless a live one exists.
  static void Bootstrap();

  void OnEnable() override;
  void OnDisable() override;

  // The engine's unload of unused resources. Tests swap it to hold a purge open.
  static inline std::function<engine::AsyncOperationPtr()> unloadUnusedAssets;

  static void ResetForTests();

 private:
  void OnLowMemory();
  engine::Routine PurgeRoutine();

  static inline engine::Ref<LowMemoryHandler> _instance;
  static inline bool _isPurging = false;
  // Unscaled seconds since start-up when the last purge started; one cooldown
  // before time zero, so the first warning is never dropped.
  float _lastPurgeTime = -PurgeCooldownSeconds;
};

}  // namespace Corvane::Tarvello::Utilities
