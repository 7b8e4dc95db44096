/*
 * Keeps the sleep time-out and the low-memory event in one service of the current engine, which
 * the first accessor to need it creates. Without an engine the accessors use a process-wide
 * instance instead, and values set there are not carried over to an engine made later.
 */
#include "platform/device/Device.h"

#include <memory>

#include "engine/core/Engine.h"

namespace platform {
namespace {

struct DeviceState {
  int sleepTimeout = SleepTimeout::SystemSetting;
  engine::Event<> lowMemory;
};

DeviceState& Fallback() {
  static DeviceState fallback;  // before any engine exists
  return fallback;
}

DeviceState& State() {
  engine::Engine* e = engine::Engine::TryCurrent();
  if (!e) return Fallback();
  if (auto* s = e->FindService<DeviceState>()) return *s;
  auto s = std::make_shared<DeviceState>();
  DeviceState* raw = s.get();
  e->SetService<DeviceState>(std::move(s));
  return *raw;
}

}  // namespace

int Device::sleepTimeout() { return State().sleepTimeout; }
void Device::set_sleepTimeout(int seconds) { State().sleepTimeout = seconds; }

engine::Event<>& Device::lowMemory() { return State().lowMemory; }
void Device::RaiseLowMemory() { State().lowMemory.Invoke(); }

// Touches only the instance used without an engine; what a live engine holds stays as it is.
void Device::ResetForTests() {
  Fallback().sleepTimeout = SleepTimeout::SystemSetting;
  Fallback().lowMemory.Clear();
}

}  // namespace platform
