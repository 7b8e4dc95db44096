#pragma once
// The places of the offers' icons on the menu HUD of the city map and the
// level map: one row of equal slots in the band under the top bar (the level
// bar on the left, the coin and gem counters on the right), above the maps'
// streets and levels. The row keeps clear of the city map's small buttons,
// which stand in the middle of that band on a wide screen, by leaving a gap
// there; the right column of feature icons (the daily quests) stands right of
// its last slot. Every offer has its own slot, so all of them can show at
// once without one covering another; the four seasonal offers share one, as
// only one season runs at a time. The piggy bank's slot keeps it off the level
// map's buttons in the bottom-left corner.
//
// Sizes are in the HUD's canvas units (1280 wide at every window size; the
// band is 60 units high at 1280x720 and the same units from the top on a tall
// screen, where the maps' rows stand far lower).

#include "engine/core/Math.h"

enum class HUDOfferSlot {
  StarterPack = 0,
  PersistentPack = 1,
  Pitch = 2,
  LimitedTimeDeal = 3,
  Seasonal = 4,
  NoAds = 5,
  CappedTv = 6,
  PiggyBank = 7,
};

inline constexpr int kHUDOfferSlotCount = 8;
// One slot: an icon (or text button) with its countdown strip under it.
inline constexpr engine::Vector2 kHUDOfferSlotSize{94, 58};
// The height of a slot's countdown strip, at its bottom.
inline constexpr float kHUDOfferTimerHeight = 18;

struct HUDOfferPlace {
  // The HUD's point the slot is anchored and pivoted at.
  engine::Vector2 anchor;
  // The slot's anchored corner from that point.
  engine::Vector2 at;
};

// Top of the slots: under the level bar's star and next-reward line (down to
// 89) and the counters (down to 76); the slots end above the city map's first
// row of cards (150 at 1280x720).
inline constexpr float kHUDOfferSlotTop = -90;
// Slots 0-3 run right from the left edge, under the level bar, and end
// before the city map's first small button (400 at 1280 wide); slots 4-7 run
// right from past the map's last small button (740) and end before the daily
// quests' column (1132).
inline constexpr HUDOfferPlace HUDOfferPlaceOf(HUDOfferSlot slot) {
  constexpr float kStep = 96;
  const int i = static_cast<int>(slot);
  if (i < 4) return {{0.0f, 1.0f}, {6.0f + kStep * static_cast<float>(i), kHUDOfferSlotTop}};
  return {{1.0f, 1.0f}, {-152.0f - kStep * static_cast<float>(7 - i), kHUDOfferSlotTop}};
}
