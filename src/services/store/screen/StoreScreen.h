#pragma once
// The store screen (screen state 8): the state that opens the store panel
// over the screen it came from, and the panel's short and full views with
// their pack sections. The screen's scene objects are built by
// scenes/store; this folder keeps its behaviour.

namespace engine {
class Engine;
}

namespace store::screen {

// The HUD's store button and every opener: opens the store from the current
// screen.
void OnClickStoreState();
// Called by every opener right after the switch to the store.
void OnClickChooseInApp(int buttonIndex);

// Run objects of the store screen, put in once with the store module.
void InstallForRun(engine::Engine& engine);

}  // namespace store::screen
