/*
 * Installs the chef challenges for a run and drives the clock their runs use. Each tick of
 * RunTimer schedules the next one only while the stored pass answers true.
 */
#include "events/chef/ChefService.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "events/chef/ChefConfig.h"
#include "events/chef/ChefData.h"
#include "events/chef/ChefDownloads.h"
#include "events/chef/ChefTickets.h"

namespace events::chef {

void InstallChefChallengesForRun(engine::Engine& engine) {
  engine.SetService<contracts::SuperChef>(std::make_shared<SuperChefService>());
  engine.SetService<contracts::PelbinEvent>(std::make_shared<PelbinEventService>());
  SuperChefFirebaseDataHandler::Register();
  SuperChefDataHandler::Register();
  RegisterChefDownloaders();
  JoinTheStoreForTicketPacks();
  RegisterChefParticleMethods();
}

void RunTimer::Start(std::function<bool()> pass) {
  Stop();
  pass_ = std::move(pass);
  Schedule();
}

void RunTimer::Stop() {
  if (timer_) timer_->DeleteTimer();
  timer_.reset();
}

void RunTimer::Schedule() {
  timer_ = Utilities::Scheduler::Schedule(
      1.0f, {},
      [this] {
        // The fired timer is dropped before the pass runs, so a Stop from inside the pass has no
        // spent timer to delete.
        timer_.reset();
        if (pass_ && pass_()) Schedule();
      },
      false, false);
}

}  // namespace events::chef
