#pragma once
// The default collectable templates, registered as prefabs by name: a coin, an
// in-level coin, a gem, the star-collecting event's gem, the chef challenge's
// ticket and an experience star. Each is a sprite drawn in code (a gold disc,
// diamonds, a ticket, a star) on the "CollectibleLayer" sorting layer, a
// dynamic Box2D body without gravity, a small sparkle particle effect and a
// MoveCollectable with its physics-path speed. A scene with art of its own
// registers its own prefabs under these names first, or sets the spawner's
// template fields itself.

#include <string_view>

inline constexpr std::string_view kCoinPrefab = "Collectables/Coin";
inline constexpr std::string_view kCoinInGamePrefab = "Collectables/CoinInGame";
inline constexpr std::string_view kGemPrefab = "Collectables/Gem";
inline constexpr std::string_view kStarCollectGemPrefab = "Collectables/GemStarCollect";
inline constexpr std::string_view kSuperChefTicketPrefab = "Collectables/SuperChefTicket";
inline constexpr std::string_view kXpStarPrefab = "Collectables/XpStar";

// Physics-path speed of the default templates, in units per second (three
// times that beyond 2 units from the start). At the fixed step of 1/50 s a
// boosted step stays well under the 1.5 units that could skip the arrival
// circle.
inline constexpr float kDefaultCollectableSpeed = 6.0f;

// Registers every template that no prefab of the current engine already
// holds, and the sprites they draw. Calling it again is harmless.
void RegisterCollectablePrefabs();
