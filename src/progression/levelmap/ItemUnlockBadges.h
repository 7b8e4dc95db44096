#pragma once
// The item-unlock badges of a street's level map: a callout with a picture of
// the coming kitchen item hangs on the button of each level at which the
// street's kitchen gains one, until that level is the next one to play.
//
// The levels are the game's own table, one list per street (slot k of the
// scene's badge record belongs to entry k of the list); which item each slot
// shows and the badge art come with the level map's scene.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// One record per level map, set up with the scene; slot k of every list belongs together.
struct ItemUnlockDetails {
  // The badge root per slot; it carries the badge's callout image.
  std::vector<engine::Ref<engine::GameObject>> itemUnlockParent;
  // The item picture inside the badge, per slot.
  std::vector<engine::Ref<engine::ui::Image>> itemUnlockImage;
  // The picture to show per slot, replaced by the street's downloaded art when it has the name below.
  std::vector<engine::SpritePtr> itemSprites;
  std::vector<std::string> itemSpritesName;
  // Each slot picture's place inside its badge, and its size.
  std::vector<engine::Vector2> itemUnlockImageXYPos = std::vector<engine::Vector2>(6);
  std::vector<engine::Vector2> itemUnlockImageHeightWidth = std::vector<engine::Vector2>(6);
};

namespace levelmap {

// A street's row of the unlock table.
struct ItemUnlockRow {
  // 1-based levels, slot 0 first; a list of zeros shows no badge.
  std::vector<int> levels;
  // The slot whose badge wears the auto-cooker callout; -1 for none.
  int autoCookerSlot = -1;
  // The slot hidden once the street's special item is unlocked; -1 for none.
  int specialItemSlot = -1;
  // The special item's saved unlock (not 0: unlocked); null for none.
  int (*specialItemUnlocked)() = nullptr;
};

// The row of a street id; streets without a list of their own get six zeros.
const ItemUnlockRow& ItemUnlockRowOf(int street);

// The levels of the shown street (Global::cityID) with at least one star; the
// space street counts its 30 levels whatever its slot count.
int FinishedLevelsForBadges();

// Whether the badge of slot k on the street shows for a player with this many
// finished levels: its level lies beyond the next one to play and the
// street's special item, when that slot is its, is still locked.
bool ItemBadgeShows(int street, int slot, int finished);

}  // namespace levelmap
