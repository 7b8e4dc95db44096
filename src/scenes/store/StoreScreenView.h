#pragma once
// The store panel (screen state 8): its background, close button, the short
// and full views with their pack sections, the free reward tiles and the
// panel's pack lists.

namespace engine {
class GameObject;
}
class MenuState;

namespace storescene {

enum class StoreSceneKind { Menu, Street };

// Builds the store panel (hidden) and adds the wired store state to the
// screen host's object; returns the state for the host's list.
MenuState* AddStoreScreen(engine::GameObject* hostObject, engine::GameObject* hud, StoreSceneKind kind);

}  // namespace storescene
