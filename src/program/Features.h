#pragma once
// The registration list: one module per feature (program/Modules.h), and a
// not-built line with its stand-in for every feature contract no module
// answers yet. RegisterFeatures registers it, once per engine, before the
// first scene loads: the modules' run-long objects, the defaults that answer
// while a module's scene is not there (its live instance installs itself
// over them), and the stand-ins of the features not built.

#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace program {

struct FeatureList;

void RegisterFeatures(engine::Engine& engine);
// The program's list, as RegisterFeatures registers it.
const FeatureList& TheFeatureList();
// The contracts several online features will answer parts of: each has one
// serving object for a run (ServingObject in program/Modules.h), which the
// first module to build it owns and later ones extend.
const std::vector<std::string_view>& ContractsOfOneServingObject();

}  // namespace program
