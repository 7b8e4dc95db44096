#pragma once
// The limited-time deal and the limited-time sale: the run's objects, made once at the program's start.

namespace engine {
class Engine;
}

namespace offers::limitedtime {

void InstallLimitedTimeForRun(engine::Engine& engine);
// Registers the deal's record handler (unless the run did already) and its
// place in the store's purchase chain; the session calls it while it wakes.
void InitializeLTDDependencies();
// The deal's popup has been made and is shown.
bool IsLTDPopupShown();

}  // namespace offers::limitedtime
