/*
 * Works out the time from a stored date, the real-time reading taken with it and the kind it was
 * given. SetServerTime replaces all three together; Now computes from them, while LocalTime and
 * OptionBasedTime choose between Now and the device clock. A starting state is filled in on first
 * use, so a read before any set also gives a time.
 */
#include "core/net/ServerTime.h"

#include "engine/core/Time.h"

namespace Corvane::Engine::Utilities {

void ServerTime::EnsureStarted() {
  if (started_) return;
  started_ = true;
  _lastUpdatedServerTime = engine::DateTime::UtcNow();
  _lastLoadtime = engine::Time::realtimeSinceStartup();
  timeOption_ = TimeOptions::ServerTime;
  _kind = engine::DateTimeKind::Unspecified;
}

void ServerTime::SetServerTime(engine::DateTime dateTime, engine::DateTimeKind kind) {
  // Comes first so that a later read does not replace the values set below with the starting
  // state.
  EnsureStarted();
  _lastLoadtime = engine::Time::realtimeSinceStartup();
  _lastUpdatedServerTime = engine::DateTime(dateTime.Year(), dateTime.Month(), dateTime.Day(), dateTime.Hour(),
                                            dateTime.Minute(), dateTime.Second(), dateTime.Millisecond(), kind);
  _kind = kind;
}

engine::DateTime ServerTime::Now() {
  EnsureStarted();
  const float elapsed = engine::Time::realtimeSinceStartup() - _lastLoadtime;
  // The cast to int drops the fraction: 7.8 seconds since the set add 7.
  const engine::DateTime now = _lastUpdatedServerTime.AddSeconds(static_cast<double>(static_cast<int>(elapsed)));
  return _kind == engine::DateTimeKind::Utc ? now : now.ToUniversalTime();
}

engine::DateTime ServerTime::LocalTime() {
  EnsureStarted();
  switch (_kind) {
    case engine::DateTimeKind::Local:
      return Now();
    case engine::DateTimeKind::Utc:
      return Now().ToLocalTime();
    case engine::DateTimeKind::Unspecified:
      break;
  }
  // Reached while the kind is unspecified, which lasts until SetServerTime gives another kind.
  return DeviceTime();
}

engine::DateTime ServerTime::DeviceTime() { return engine::DateTime::UtcNow(); }

engine::DateTime ServerTime::OptionBasedTime() {
  EnsureStarted();
  switch (timeOption_) {
    case TimeOptions::DeviceTime:
      return DeviceTime();
    case TimeOptions::LocalTime:
      return LocalTime();
    case TimeOptions::ServerTime:
      break;
  }
  return Now();
}

TimeOptions ServerTime::TimeOption() {
  EnsureStarted();
  return timeOption_;
}

void ServerTime::SetTimeOption(TimeOptions option) {
  EnsureStarted();
  timeOption_ = option;
}

void ServerTime::AdjustDateTimeHack(double secForwardedWhileInBack) {
  EnsureStarted();
  // The real-time reading stays as it is, so Now() drops by the same amount: 30 takes it back 30
  // seconds.
  _lastUpdatedServerTime = _lastUpdatedServerTime.AddSeconds(-secForwardedWhileInBack);
}

void ServerTime::ResetForTests() {
  started_ = false;
  _lastUpdatedServerTime = engine::DateTime();
  _lastLoadtime = 0;
  timeOption_ = TimeOptions::ServerTime;
  _kind = engine::DateTimeKind::Unspecified;
}

}  // namespace Corvane::Engine::Utilities
