#pragma once
// Small steps the barbecue kitchen's touch files (touch down, drag, release,
// fly-back, dust bin) share: the street's entries and ids, the supply names
// at the current levels, the pork chop as the one item the grills cook, the
// drawing order of a held plate's or tray's food, the plates back at rest,
// the lessons' step swaps and the key-lime-pie tray's slots. Only those files
// include this.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/bbq/BBQKitchenManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"

namespace bbqtouch {

using namespace streetkitchen::touchnames;
using K = BBQKitchenManager;

// Ingredient entries of the barbecue street.
constexpr int kPorkChopEntry = 0;
constexpr int kMashedPotatoEntry = 1;
constexpr int kHushPuppiesEntry = 2;
constexpr int kGrilledCornEntry = 3;
constexpr int kRootBeerEntry = 4;
constexpr int kGrilledZucchiniEntry = 5;
constexpr int kBreadEntry = 7;
constexpr int kBakedBeansEntry = 8;
// Appliance entries.
enum : int { kGrillsEntry, kSlotsEntry, kPlatesEntry, kTraysEntry };
// Product entries.
enum : int { kKeyLimePieEntry, kLollipopEntry, kMugsEntry, kCottonCandyEntry, kCapsEntry };
// Ingredient ids (IngredientDetails.ID).
enum : int { kPorkChopId = 41, kHushPuppiesId = 43, kRootBeerId = 45, kGrilledZucchiniId = 46, kBreadId = 48 };
// Drawing order of anything held.
constexpr int kHeldOrder = 20;
// The plate kinds by PlateDetails.ID.
inline bool IsSlotId(int id) { return id >= 0 && id <= 3; }
inline bool IsTrayId(int id) { return id == 4 || id == 5; }
inline bool IsMacNCheesePlateId(int id) { return id >= 6 && id <= 8; }
inline bool IsCornDogPlateId(int id) { return id > 8; }

// The pork chop, the one item the grills cook and the player holds itself.
inline constexpr streetkitchen::PanItem kPorkChop[] = {
    {"PorkChops_Cooked", "PorkChops_Burnt", kPorkChopEntry, kPorkChopId, -1},
};
inline bool IsChopName(const std::string& name) { return streetkitchen::IsPanItemName(kPorkChop, name); }

// The level of an entry in decimal, as the supply names carry it.
inline std::string IngredientDigit(int entry) { return std::to_string(K::IngredientLevel(entry)); }
inline std::string ProductDigit(int entry) { return std::to_string(K::ProductLevel(entry)); }

// A side dish the supplies give: its name's stem, its ingredient entry and
// its supply list.
struct Side {
  const char* stem;
  int entry;
  std::vector<engine::Ref<engine::GameObject>> K::*supplies;
};
// In the order the dust bin tests them.
inline constexpr Side kSides[] = {
    {"HushPuppies_", kHushPuppiesEntry, &K::hushPuppies},
    {"BakedBeans_", kBakedBeansEntry, &K::bakedBeans},
    {"GrilledCorn_", kGrilledCornEntry, &K::grilledCorn},
    {"GrilledZucchini_", kGrilledZucchiniEntry, &K::grilledZuchhini},
    {"MashedPotato_", kMashedPotatoEntry, &K::mashedPotato},
    {"Bread_", kBreadEntry, &K::bread},
};
// The supply's name at the current level ("HushPuppies_2").
inline std::string SupplyName(const Side& side) { return side.stem + IngredientDigit(side.entry); }

// The PlateDetails.ID of the object's holder; -1 without one.
int HolderPlateId(const engine::GameObject* item);

// A held plate's or tray's food ("Item" or "Item(Clone)") drawn in its
// stacking order, by the food's name; `onTray` picks the tray's order.
void DrawHeldFood(const engine::GameObject* held, bool onTray);
// Whether the held food came off a tray (its source's holder's name holds "Tray").
inline bool FromTray(const K& k) {
  engine::GameObject* holder = engine::ParentOf(k.itemSelected.get());
  return holder != nullptr && Contains(holder->name(), "Tray");
}

// The plate slots, the trays and the mac-and-cheese plates back at their
// rest size (z 1).
void RestAllPlates(K& k);

// A lesson's step S done: S hidden and T shown, while a lesson plays at S;
// `withPrevious` first notes S as the step to come back to.
void Advance(Step from, Step to, bool withPrevious);

// The key-lime-pie tray, when the street has one.
engine::GameObject* PieTray();

// With no pie left: the refill button shown and the tray's first shadow hidden.
void ShowRefillWhenOut(K& k);

}  // namespace bbqtouch
