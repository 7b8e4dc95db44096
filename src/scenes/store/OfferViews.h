#pragma once
// The server offer popup, the HUD offer icon and the special-offer tile
// templates of the menu scene.

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace storescene {

// A server offer's tile at its own size: tall enough for each row's line at
// its size (best fit would shrink a label whose box is lower than its line).
inline constexpr engine::Vector2 kOfferTileSize{240, 340};

void AddServerOfferViews(engine::GameObject* hostObject, engine::GameObject* menuHUD);

// Draws the tiles in the grid's slots at the grid's cell height, at their own
// size at the most: the desktop's row is lower than a tile, and a small
// window's grid gives the tiles their own size, their texts drawn at the
// size they are laid out at.
void FitOfferTilesToCells(engine::Transform* grid);

}  // namespace storescene
