#include "program/Features.h"

#include <memory>

#include "content/analytics/AnalyticsManagerLink.h"
#include "contracts/All.h"
#include "engine/core/Engine.h"

namespace program {

namespace {

// One line per contract, kept in the sections of src/contracts/Contracts.def.
// The contract's own defaults, or a stand-in class that answers for it.
template <class Contract, class Answer = Contract>
[[maybe_unused]] void StandIn(engine::Engine& engine) {
  engine.SetStandIn<Contract>(std::make_shared<Answer>());
}

}  // namespace

void RegisterFeatures(engine::Engine& engine) {
  // ----- analytics, remote configuration, notifications -----
  // Until the analytics services exist, content reports are kept in memory.
  engine.SetService<AnalyticsManagerAmazonLink>(std::make_shared<AnalyticsEventRecorder>());

  // ----- ads, store and purchases, offers -----

  // ----- tutorial, missions, quests and daily rewards, achievements -----

  // ----- events and their masters -----

  // ----- leagues and leaderboards, level replay, cloud save and login, social, partners -----

  // ----- street kitchens -----

  // ----- upgrade screens -----
  StandIn<contracts::UpgradeScreens>(engine);
}

}  // namespace program
