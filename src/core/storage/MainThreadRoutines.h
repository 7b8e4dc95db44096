#pragma once
// Where the preference stores run their write routines. The game's own routine
// scheduler and timer service come later; until they are wired in, routines
// run on a hidden scene object that survives scene loads (SceneObjectRoutines).
// Swap the runner with EncryptDecryptData::SetScheduler or
// BasicUtilities::SetScheduler.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Tarvello::Storage {

class MainThreadRoutines {
 public:
  virtual ~MainThreadRoutines() = default;
  // Starts routine on the main thread; its first step may run before this
  // returns. The handle stops it.
  virtual engine::Coroutine Schedule(engine::Routine routine) = 0;
  // Stops a routine started here; a finished or unknown one is ignored.
  virtual void Stop(const engine::Coroutine& routine) = 0;
};

// Hosts the routines of SceneObjectRoutines and passes the quit call on.
class RoutineHost final : public engine::Behaviour {
  TRV_COMPONENT(RoutineHost, "Tarvello.Storage.RoutineHost")
 public:
  std::function<void()> onApplicationQuit;
  void OnApplicationQuit() override {
    if (onApplicationQuit) onApplicationQuit();
  }
};

// Routines on a scene object of the current engine, made on first use (and
// again when the engine that held it is gone) and kept across scene loads.
class SceneObjectRoutines final : public MainThreadRoutines {
 public:
  // onApplicationQuit runs when the engine quits, before the object and its
  // routines are torn down: the last chance to write what is pending.
  explicit SceneObjectRoutines(std::string objectName, std::function<void()> onApplicationQuit = {});

  engine::Coroutine Schedule(engine::Routine routine) override;
  void Stop(const engine::Coroutine& routine) override;

  // The host object, or null before the first Schedule.
  engine::GameObject* hostObject() const;

 private:
  RoutineHost& Host();

  std::string objectName_;
  std::function<void()> onApplicationQuit_;
  engine::Ref<RoutineHost> host_;
};

}  // namespace Tarvello::Storage
