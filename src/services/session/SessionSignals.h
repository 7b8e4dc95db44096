#pragma once
// Published through the signal hub by the session service.

#include <string_view>

#include "core/signals/SignalManager.h"

// The hub the session service publishes through.
using SessionSignalHub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// The first time-service reply of the run that carried a date has been applied:
// the server clocks are set. Published once per run.
struct ServerTimeFetchedSignal {
  static constexpr std::string_view StaticTypeName = "ServerTimeFetchedSignal";
};
