#pragma once
// Small steps the oriental kitchen's touch files (touch down, drag, release,
// fly-back, dust bin) share: the station names at the street's current
// levels, the three proteins and their stations, the drawing order of a held
// plate and the ways a hold ends. Only those files include this.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/oriental/AsianEntries.h"
#include "gameplay/kitchen/oriental/AsianKitchenManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"

namespace asiantouch {

using namespace streetkitchen::touchnames;

// Ingredient entries of the oriental street.
enum : int { kTofuEntry, kFishEntry, kSteakEntry, kBokChoyEntry, kSoyGravyEntry, kNoodlesEntry };
// Appliance entries.
constexpr int kPlacesEntry = 1;
constexpr int kPlatesEntry = 2;
// Product entries.
using asianentries::kDumplingEntry;
using asianentries::kGreenTeaEntry;
using asianentries::kPuddingEntry;
// Ingredient ids of the proteins (IngredientDetails.ID).
enum : int { kTofuId = 35, kFishId = 36, kSteakId = 37 };
// Product ids a held product copy carries (ProductDetails.ID).
enum : int { kGreenTeaId = 213, kDumplingId = 214, kPuddingId = 215 };
// Drawing order of anything held.
constexpr int kHeldOrder = 14;

// The three proteins: cooked name, burnt name, ingredient entry, id and
// auto-cooker pan.
inline constexpr streetkitchen::PanItem kProteins[] = {
    {"Tofu", "Tofu_Burnt", kTofuEntry, kTofuId, 0},
    {"Fish", "Fish_Burnt", kFishEntry, kFishId, 1},
    {"Steak", "Steak_Burnt", kSteakEntry, kSteakId, 2},
};
inline const streetkitchen::PanItem* CookedProtein(const std::string& name) {
  return streetkitchen::CookedItem(kProteins, name);
}
inline const streetkitchen::PanItem* BurntProtein(const std::string& name) {
  return streetkitchen::BurntItem(kProteins, name);
}
inline bool IsProteinName(const std::string& name) { return streetkitchen::IsPanItemName(kProteins, name); }

// The level of an ingredient entry in decimal, as the station names carry it.
inline std::string L(int entry) { return std::to_string(AsianKitchenManager::IngredientLevel(entry)); }

// A side stock or its copy: the name holds "BokChoy_", "SoyGravy_" or
// "Noodles_" followed by that side's current level; its entry, or -1.
int SideEntryIn(const std::string& name);

// A plate place: its name holds "Plate" but not "PlateChunk" (the stock).
inline bool IsPlatePlace(const std::string& name) { return Contains(name, "Plate") && !Contains(name, "PlateChunk"); }

inline void ClearSprite(const engine::GameObject* object) {
  if (auto* sprite = SpriteOf(object)) sprite->set_sprite(nullptr);
}

// The held item stays where it is, at its remembered scale, out of the hand.
inline void LetGo(AsianKitchenManager& k) { streetkitchen::Hand::Of(k).LetGo(); }
// The held copy used up: its scale back, destroyed, the hand let go.
inline void DestroyCopy(AsianKitchenManager& k) { streetkitchen::Hand::Of(k).Drop(); }

// A held plate copy ("Item" or "Item(Clone)") drawn above the stations, its
// shown layers each at its own height: proteins above bok choy above the
// soy gravy and the noodles.
void DrawHeldPlate(const engine::GameObject* held);

// The pudding tray's shadow `slot` shown or hidden, when the tray has it.
inline void SetTrayShadow(int slot, bool on) { streetkitchen::SetDessertShadow(slot, on); }

// With the puddings used up: the refill button shown and the tray's first
// shadow hidden.
void ShowRefillWhenOut(AsianKitchenManager& k);

// The refill popup steps of a release under `hit`: an open popup closes
// unless the finger is on it, and the pudding refill button, pressed at this
// touch's touch down, opens it (the press is used up either way). A drag
// switches off the dust bin's third child's touch area; a tap the bin's own
// and leaves the button shown.
void RefillSteps(AsianKitchenManager& k, const engine::GameObject* hit, bool dragged);

}  // namespace asiantouch
