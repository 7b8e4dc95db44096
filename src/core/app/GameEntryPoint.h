#pragma once
// The first in-house object. The start-up scene carries it; it survives every
// scene load, filed under Corvane/Games/ZQ as "GameEntryPoint".
//
// When it wakes it keeps the screen lit, starts the in-house server clock on
// the device's UTC time, sets up the logging front with its engine-log sink,
// makes the local data store over the persistent data folder and maps the
// account module's services. When it starts it builds those services and lets
// the screen dim again after a short idle time.

#include <memory>

#include "core/logging/MasterLogger.h"
#include "core/singletons/SceneSingleton.h"
#include "core/storage/ILocalDataStore.h"

namespace Corvane::Games::ZQ {

class GameEntryPoint : public Vessik::Engine::Singleton::SingletonAuto<GameEntryPoint> {
  TRV_COMPONENT(GameEntryPoint, "Corvane.Games.ZQ.GameEntryPoint")
  TRV_SINGLETON_SETTINGS(GameEntryPoint, PersistentSingletonSettings(true, true))

 public:
  // The name the engine-log sink is registered under in the logging front.
  static constexpr const char* kEngineLoggerName = "EngineLogger";
  // Seconds without input before the screen may dim, once start-up is over.
  static constexpr int kSleepTimeoutAfterStart = 5;

  // The local data store made at creation (also the in-house registry's
  // ILocalDataStore); null on a copy that was removed as a duplicate.
  const std::shared_ptr<Vessik::Core::Abstraction::ILocalDataStore>& LocalDataStore() const { return localDataStore_; }
  // The logging front resolved at creation.
  const std::shared_ptr<Vessik::Core::Logging::MasterLogger>& Log() const { return log_; }

  void Awake() override;
  void Start() override;

 private:
  std::shared_ptr<Vessik::Core::Abstraction::ILocalDataStore> localDataStore_;
  std::shared_ptr<Vessik::Core::Logging::MasterLogger> log_;
};

}  // namespace Corvane::Games::ZQ
