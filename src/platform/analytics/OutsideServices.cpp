#include "platform/analytics/OutsideServices.h"

#include "engine/core/Engine.h"
#include "engine/storage/Paths.h"

namespace platform::analytics {
namespace {

// An empty result keeps the log in memory; inMemoryLog wins even when logFolder is set.
std::string LogFolder(const OutsideServicesSettings& settings) {
  if (settings.inMemoryLog) return {};
  if (!settings.logFolder.empty()) return settings.logFolder;
  return engine::Paths::persistentDataPath() + "/" + ServiceLog::kFolderName;
}

}  // namespace

OutsideServices::OutsideServices(const OutsideServicesSettings& settings)
    : log_(std::make_unique<ServiceLog>(LogFolder(settings), settings.logCapBytes)),
      firebaseApp_(*log_, answers_),
      firebaseAnalytics_(*log_, answers_),
      messaging_(*log_, answers_),
      installations_(*log_, answers_),
      database_(*log_, answers_),
      facebook_(*log_, answers_),
      singular_(*log_, answers_),
      gameStateLabs_(*log_, answers_),
      consent_(*log_, answers_, LogFolder(settings)),
      engineServices_(*log_, answers_) {
  // A script in the settings replaces the environment's entirely; the two are not merged.
  ScriptAll(settings.script ? *settings.script : ScriptFromEnvironment());
  if (settings.authorizeDatabase) database_.set_authorize(settings.authorizeDatabase);
}

OutsideServices* OutsideServices::Current() {
  engine::Engine* e = engine::Engine::TryCurrent();
  return e ? e->FindService<OutsideServices>() : nullptr;
}

std::vector<StandIn*> OutsideServices::all() {
  return {&firebaseApp_, &firebaseAnalytics_, &messaging_,     &installations_, &database_,
          &facebook_,    &singular_,          &gameStateLabs_, &consent_,       &engineServices_};
}

void OutsideServices::ScriptAll(const ServiceScript& script) {
  for (StandIn* s : all()) s->Script(script);
  consent_.update() = script;
  consent_.form() = script;
}

OutsideServices& InstallOutsideServices(engine::Engine& engine, const OutsideServicesSettings& settings) {
  auto services = std::make_shared<OutsideServices>(settings);
  engine.SetService<OutsideServices>(services);
  // The system holds only a weak pointer, so it does not keep a replaced set alive and does
  // nothing once that set is gone.
  std::weak_ptr<OutsideServices> weak = services;
  engine.AddSystem(engine::FramePhase::EarlyUpdate, [weak, &engine] {
    if (auto s = weak.lock()) s->answers().Tick(engine.frameCount());
  });
  return *services;
}

}  // namespace platform::analytics
