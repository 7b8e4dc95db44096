#pragma once
// How a caller reaches a feature: contracts::Get<contracts::Analytics>()
// gives the feature that serves the contract now. That is the service the
// feature installed while it is live (engine::ServiceSet), else the stand-in
// the program's registration list (src/program/Features.cpp) put in for the
// whole run, else the contract's own defaults. The defaults answer as the
// game does while the feature is missing, so a caller never checks for null
// and a test that installs nothing sees the game without that feature.
//
// A contract is a class in namespace contracts whose virtual methods all have
// a body (the "not there" answer) and that can be default-constructed. Each
// body starts with TARVELLO_DEFAULT_ANSWER() (contracts/Defaults.h), so a
// member answering from its defaults is noted once a run.

#include <memory>

#include "engine/core/Engine.h"

namespace contracts {

template <class T>
T& Get() {
  if (engine::Engine* e = engine::Engine::TryCurrent()) {
    if (T* served = e->Serving<T>()) return *served;
    // Nobody registered one (a test without the program's list): the
    // defaults, kept per engine so no state outlives a test's engine.
    auto defaults = std::make_shared<T>();
    T& answer = *defaults;
    e->SetStandIn<T>(std::move(defaults));
    return answer;
  }
  static T defaults;
  return defaults;
}

// True when a feature (not a stand-in or the defaults) serves T now.
template <class T>
bool Served() {
  engine::Engine* e = engine::Engine::TryCurrent();
  return e && e->FindService<T>() != nullptr;
}

}  // namespace contracts
