#pragma once
// The registration list: every feature contract (src/contracts/) gets its
// answer here, once per engine, before the first scene loads. A feature that
// is not built yet has its stand-in; a built feature replaces its line with
// what serves it for the whole run, or with the stand-in that answers while
// its live instance is not there (the instance installs itself over it).

namespace engine {
class Engine;
}

namespace program {

void RegisterFeatures(engine::Engine& engine);

}  // namespace program
