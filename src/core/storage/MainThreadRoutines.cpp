/*
 * Runs routines on a RoutineHost component that Host creates at the first Schedule and reuses
 * afterwards.
 */
#include "core/storage/MainThreadRoutines.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Tarvello::Storage {

SceneObjectRoutines::SceneObjectRoutines(std::string objectName, std::function<void()> onApplicationQuit)
    : objectName_(std::move(objectName)), onApplicationQuit_(std::move(onApplicationQuit)) {}

RoutineHost& SceneObjectRoutines::Host() {
  if (!host_) {
    engine::GameObject* go = engine::GameObject::Create(objectName_);
    engine::DontDestroyOnLoad(go);
    RoutineHost* host = go->AddComponent<RoutineHost>();
    // Copied rather than moved, so a host created again later still receives the quit callback.
    host->onApplicationQuit = onApplicationQuit_;
    host_ = host;
  }
  return *host_;
}

engine::Coroutine SceneObjectRoutines::Schedule(engine::Routine routine) {
  return Host().StartCoroutine(std::move(routine));
}

void SceneObjectRoutines::Stop(const engine::Coroutine& routine) {
  // Tests host_ directly instead of calling Host, so stopping never creates a scene object.
  if (host_ && routine) host_->StopCoroutine(routine);
}

engine::GameObject* SceneObjectRoutines::hostObject() const { return host_ ? host_->gameObject() : nullptr; }

}  // namespace Tarvello::Storage
