#pragma once
// The Play Points announcement: the run's objects, made once at the program's start.

namespace engine {
class Engine;
}

namespace store::playpoints {

void InstallForRun(engine::Engine& engine);

}  // namespace store::playpoints
