/*
 * Ties the shared worker pool's end to engine shutdown and the queue's drain to EarlyUpdate;
 * JoinWorkers is a named function so that Remove can be given the same one again.
 */
#include "engine/system/SystemServices.h"

#include "engine/core/Engine.h"
#include "engine/system/MainThreadQueue.h"
#include "engine/system/ThreadPool.h"

namespace engine {

namespace {
void JoinWorkers() { ThreadPool::ShutdownShared(); }
}  // namespace

int InstallSystemServices(Engine& engine) {
  engine.shuttingDown().Remove(&JoinWorkers);  // installing twice still joins once
  engine.shuttingDown().Add(&JoinWorkers);
  return engine.AddSystem(FramePhase::EarlyUpdate, [] { MainThreadQueue::Drain(); });
}

}  // namespace engine
