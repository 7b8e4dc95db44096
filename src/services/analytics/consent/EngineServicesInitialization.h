#pragma once
// Starts the engine's online services, which the store's purchasing layer
// needs, with a named environment, when its scene object starts. The start
// does not hold up the game; a failure is logged and there is no retry.
// Made with the agreement scene's first objects.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class EngineServicesInitialization : public engine::Behaviour {
  TRV_COMPONENT(EngineServicesInitialization, "EngineServicesInitialization")

 public:
  std::string environment = "production";

  void Start() override;
};
