#pragma once
// The store's free reward tiles (free packs, follow, like, sign-in, invite)
// and the invite popup, built inside the store panel.

namespace engine {
class Transform;
}

namespace storescene {

// Builds the free reward tiles under the parent (a section of the store
// panel) and wires them to the run's free rewards.
void BuildFreeRewardTiles(engine::Transform* parent);

}  // namespace storescene
