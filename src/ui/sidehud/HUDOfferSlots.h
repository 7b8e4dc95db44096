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
// map's buttons in the bottom-left corner. The partner wallet's D-Ized count
// has a slot of its own too, where the rows have no room left.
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
  // The partner wallet's D-Ized count: no offer, but it stands with them.
  PartnerWallet = 8,
};

inline constexpr int kHUDOfferSlotCount = 9;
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

// The HUD's shapes. Wide is the desktop's: the level bar, the city map's
// small buttons and the counters side by side in one band, the offers in one
// row under it. A window with too little room across for that band at the
// HUD's readable scale takes one of the others. Tall (a portrait window):
// the counters stack at the right, the offers run in two rows of four, one
// under the level bar and one low in the bottom-left corner, the daily
// quests' column under the counters, all clear of the maps' buttons, streets
// and levels. Short (a small landscape window, 800x600): one low band of the
// level bar, narrowed, at the left and the counters, smaller, at the right,
// with three offers between them (the city map's small buttons stand under
// the band there); two offers under the level bar and three under the
// counters, beside the daily quests' icon at the right edge. Low (a
// phone's short landscape, 700x320): the short band over a window too low
// for the other shapes' rows; one offer in the band's gap, the others in one
// row under the band, above the city map's single row of streets.
enum class HUDShape { Wide, Tall, Short, Low };

// The least room across (HUD canvas units) the wide band needs: the level
// bar (to 374), the two counters with their pluses (530 from the right edge)
// and a gap for the map's small buttons between them; the least room the
// short band needs across (its level bar to 258, three offers to 541, the
// counters' 316); and the least height the tall shape's rows need.
inline constexpr float kHUDWideRoom = 1100;
inline constexpr float kHUDShortRoom = 860;
inline constexpr float kHUDTallRoom = 800;

// The menu HUD's canvas is drawn at 0.92 at the least, so its smallest texts
// keep 12 pixels; a room under 500 units high at that scale (a phone's short
// landscape, 700x320, gives 348) takes the low shape. Keeping the desktop's
// scale there drew the level bar's next-reward line at 5 pixels.
inline constexpr float kHUDSmallestFactor = 0.92f;
inline constexpr float kHUDLowRoom = 500;

// The scale the menu HUD is drawn at, from the factor its scaler gives
// without a floor.
inline constexpr float HUDScaleFor(float factor) { return factor > kHUDSmallestFactor ? factor : kHUDSmallestFactor; }

inline constexpr HUDShape HUDShapeFor(engine::Vector2 room) {
  if (room.x > 0 && room.y > 0 && room.y < kHUDLowRoom) return HUDShape::Low;
  if (!(room.x > 0) || room.x >= kHUDWideRoom) return HUDShape::Wide;
  return room.y >= kHUDTallRoom || room.x < kHUDShortRoom ? HUDShape::Tall : HUDShape::Short;
}

// Top of the slots: under the level bar's star and next-reward line (down to
// 89) and the counters (down to 76); the slots end above the city map's first
// row of cards (150 at 1280x720).
inline constexpr float kHUDOfferSlotTop = -90;
// The tall shape's two rows: the first under the level bar's star (down to
// 89), the second (slots 4-7) in the bottom-left corner, its foot 118 units
// up: over the city map's last street row, under the level map's road and
// above its buttons (at 600x800 the first row stands at 88 to 142 pixels,
// over the map's small buttons at 170, the second at 638 to 691).
inline constexpr float kHUDTallSlotTop = -96;
inline constexpr float kHUDTallLowRowFoot = 118;
// The short shape's slots, touching: 0-1 under the band's level bar (down
// to 58), 2-4 in the band from past the level bar's tap area (258), 5-7
// under the counters, ending at the daily quests' icon (its 82 units at the
// right edge); at 800x600 those start at 506, past the city map's small
// buttons (to 505).
inline constexpr float kHUDShortStep = 94;
inline constexpr float kHUDShortUnderTop = -62;
inline constexpr float kHUDShortBandLeft = 259;
inline constexpr float kHUDShortQuestsRoom = 82;
// The partner wallet's slot, out of the full rows: on the desktop's shape
// at the left edge under the events' column, 162 units up from the foot
// (under the level map's road and the stars of its lower levels, above its
// buttons; left of the city map's streets); on the tall shape the fifth of
// its low row; on the short and low shapes in the bottom-right corner, under
// the city map's last street row and right of the level map's buttons.
inline constexpr float kHUDWideWalletFoot = 162;
inline constexpr float kHUDShortWalletFoot = 6;
// Slots 0-3 run right from the left edge, under the level bar, and end
// before the city map's first small button (400 at 1280 wide); slots 4-7 run
// right from past the map's last small button (740) and end before the daily
// quests' column (1132). The tall and short shapes' rows are above; the low
// shape's row runs on under the short band's level bar (slots 0-4, to 476
// units) and under the counters (5-6, ending at the daily quests' icon), and
// slot 7 stands in the band past the level bar's tap area, before the
// counters (435 units from the left at 700x320).
inline constexpr HUDOfferPlace HUDOfferPlaceOf(HUDOfferSlot slot, HUDShape shape = HUDShape::Wide) {
  constexpr float kStep = 96;
  const int i = static_cast<int>(slot);
  const auto n = static_cast<float>(i);
  if (slot == HUDOfferSlot::PartnerWallet) {
    if (shape == HUDShape::Tall) return {{0.0f, 0.0f}, {6.0f + kStep * 4, kHUDTallLowRowFoot}};
    if (shape == HUDShape::Short) return {{1.0f, 0.0f}, {-6.0f, kHUDShortWalletFoot}};
    if (shape == HUDShape::Low) return {{1.0f, 0.0f}, {-6.0f, 0.0f}};
    return {{0.0f, 0.0f}, {6.0f, kHUDWideWalletFoot}};
  }
  if (shape == HUDShape::Tall)
    return i < 4 ? HUDOfferPlace{{0.0f, 1.0f}, {6.0f + kStep * n, kHUDTallSlotTop}}
                 : HUDOfferPlace{{0.0f, 0.0f}, {6.0f + kStep * static_cast<float>(i - 4), kHUDTallLowRowFoot}};
  if (shape == HUDShape::Low) {
    if (i < 5) return {{0.0f, 1.0f}, {6.0f + kHUDShortStep * n, kHUDShortUnderTop}};
    if (i < 7)
      return {{1.0f, 1.0f}, {-kHUDShortQuestsRoom - kHUDShortStep * static_cast<float>(6 - i), kHUDShortUnderTop}};
    return {{0.0f, 1.0f}, {kHUDShortBandLeft, -4.0f}};
  }
  if (shape == HUDShape::Short) {
    if (i < 2) return {{0.0f, 1.0f}, {6.0f + kHUDShortStep * n, kHUDShortUnderTop}};
    if (i < 5) return {{0.0f, 1.0f}, {kHUDShortBandLeft + kHUDShortStep * static_cast<float>(i - 2), -4.0f}};
    return {{1.0f, 1.0f}, {-kHUDShortQuestsRoom - kHUDShortStep * static_cast<float>(7 - i), kHUDShortUnderTop}};
  }
  if (i < 4) return {{0.0f, 1.0f}, {6.0f + kStep * n, kHUDOfferSlotTop}};
  return {{1.0f, 1.0f}, {-152.0f - kStep * static_cast<float>(7 - i), kHUDOfferSlotTop}};
}
