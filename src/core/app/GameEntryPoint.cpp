#include "core/app/GameEntryPoint.h"

#include <memory>

#include "core/cvlogin/DIManager.h"
#include "core/logging/EngineLogger.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/ServerTime.h"
#include "core/registry/DIManagerBase.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/storage/LocalFileDataStore.h"
#include "core/timing/ServerDateTimeSource.h"
#include "engine/storage/Paths.h"
#include "engine/text/DateTime.h"
#include "platform/device/Device.h"

namespace Corvane::Games::ZQ {

namespace {

// The clock the schedulers' alarms measure against: the server's, as the
// offers and events read it, so a device clock set days away neither ends
// a countdown early nor keeps it running past its end.
struct ServerClockForAlarms : ::Utilities::IServerDateTime {
  engine::DateTime Now() override { return LLUtilities::ServerDateTime::Now(); }
};

}  // namespace

using Corvane::Engine::Utilities::ServerTime;
using Corvane::Engine::Utilities::TimeOptions;
using Vessik::Core::Abstraction::ILocalDataStore;
using Vessik::Core::Abstraction::IMasterLogger;
using InHouseRegistry = Vessik::Core::Dependency::DependencyResolver;

void GameEntryPoint::Awake() {
  SingletonAuto::Awake();
  // A copy that a later scene load brings is removed at the end of this frame.
  // It must not redo the start-up: it would put the in-house server clock back
  // on the device's time after the merge event has set it from the server, and
  // since a removed copy never starts, the screen would never sleep again.
  if (Singleton::Me() != this) return;

  platform::Device::set_sleepTimeout(platform::SleepTimeout::NeverSleep);

  ServerTime::SetServerTime(engine::DateTime::UtcNow(), engine::DateTimeKind::Utc);
  ServerTime::SetTimeOption(TimeOptions::ServerTime);
  ::Utilities::ServerDateTimeSource::Install(std::make_shared<ServerClockForAlarms>());

  InHouseRegistry::Register<IMasterLogger, Vessik::Core::Logging::MasterLogger>();
  std::shared_ptr<IMasterLogger> front = Corvane::Games::Abstraction::DIManagerBase::Resolve<IMasterLogger>();
  log_ = std::dynamic_pointer_cast<Vessik::Core::Logging::MasterLogger>(front);
  // The front outlives an entry point (it stays in the registry), so a new
  // entry point after the first one keeps the sink that is already there
  // instead of failing on the taken name.
  if (!front->GetLogger(kEngineLoggerName))
    front->RegisterLogger(kEngineLoggerName, std::make_shared<Vessik::Engine::Logging::EngineLogger>());

  localDataStore_ =
      std::make_shared<Vessik::Core::LocalDataStore::LocalFileDataStore>(front, engine::Paths::persistentDataPath());
  InHouseRegistry::Register<ILocalDataStore>(localDataStore_);

  Corvane::Games::CvLogin::DIManager::Register();
}

void GameEntryPoint::Start() {
  Corvane::Games::CvLogin::DIManager::ForceResolve();
  platform::Device::set_sleepTimeout(kSleepTimeoutAfterStart);
}

}  // namespace Corvane::Games::ZQ
