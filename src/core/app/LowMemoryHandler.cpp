/*
 * Turns the device's low-memory signal into an unload of unused assets. Bootstrap makes one
 * persistent object, which listens while it is enabled. Each warning passes the cooldown in
 * OnLowMemory before PurgeRoutine runs, and that routine lets one purge work at a time through a
 * static flag.
 */
#include "core/app/LowMemoryHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Resources.h"
#include "platform/device/Device.h"

namespace Corvane::Tarvello::Utilities {

namespace {
engine::AsyncOperationPtr UnloadUnused() {
  if (LowMemoryHandler::unloadUnusedAssets) return LowMemoryHandler::unloadUnusedAssets();
  return engine::Resources::UnloadUnusedAssets();
}
}  // namespace

void LowMemoryHandler::Bootstrap() {
  if (_instance) return;
  engine::GameObject* go = engine::GameObject::Create("LowMemoryHandler");
  _instance = go->AddComponent<LowMemoryHandler>();
  engine::DontDestroyOnLoad(go);
}

void LowMemoryHandler::OnEnable() {
  platform::Device::lowMemory() += engine::Delegate<>::Bind(this, &LowMemoryHandler::OnLowMemory);
}

void LowMemoryHandler::OnDisable() {
  // Removal needs the same object and method that OnEnable bound.
  platform::Device::lowMemory() -= engine::Delegate<>::Bind(this, &LowMemoryHandler::OnLowMemory);
}

void LowMemoryHandler::OnLowMemory() {
  const float now = engine::Time::unscaledTime();
  // A dropped warning does not extend the wait: after a purge at 100 s, one at 109 s is dropped
  // and one at 110 s passes.
  if (now - _lastPurgeTime < PurgeCooldownSeconds) return;
  _lastPurgeTime = now;
  StartCoroutine(PurgeRoutine());
}

engine::Routine LowMemoryHandler::PurgeRoutine() {
  // Leaves before the clean-up object below exists, so a second routine cannot clear the flag of
  // the purge still running.
  if (_isPurging) co_return;
  _isPurging = true;
  // Cleared however the routine ends: a purge stopped half-way (its object
  // gone) must not block every later one.
  engine::Finally<std::function<void()>> done([] { _isPurging = false; });
  engine::Log::Warning("[LowMemoryHandler] Low memory warning \u2014 purging unused assets.");
  if (engine::AsyncOperationPtr unload = UnloadUnused()) co_yield unload;
  // Nothing here is garbage-collected: the unload above is all there is to free.
  _isPurging = false;
  engine::Log::Warning("[LowMemoryHandler] Memory purge complete.");
}

void LowMemoryHandler::ResetForTests() {
  _instance = nullptr;
  _isPurging = false;
  unloadUnusedAssets = nullptr;
}

}  // namespace Corvane::Tarvello::Utilities
