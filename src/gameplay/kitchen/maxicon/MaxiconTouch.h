#pragma once
// Small steps the tex-mex kitchen's touch files (touch down, drag, release,
// fly-back, dust bin) share: the station names at the street's current
// levels, the main items and their stations, the sprite and scale steps of a
// hold and the ways a hold ends. Only those files include this; every other
// file of the kitchen keeps its own helpers.

#include <string>
#include <vector>

#include "app/sound/SoundState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "gameplay/kitchen/maxicon/MaxiconEntries.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"

class ProductManager;

namespace maxicontouch {

using namespace streetkitchen::touchnames;

// Ingredient entries of the tex-mex street.
enum : int { kQuesadillaEntry, kChickenSteakEntry, kChimichangaEntry, kSourCreamEntry, kSaladEntry, kRiceEntry };
// Appliance and product entries.
using maxiconentries::kChurrosEntry;
using maxiconentries::kPlatesEntry;
using maxiconentries::kSmoothieEntry;
constexpr int kPlateSourceEntry = 3;
// Ingredient ids of the main items and the toppings (IngredientDetails.ID).
enum : int { kQuesadillaId = 14, kChickenSteakId = 15, kChimichangaId = 16, kSourCreamId = 17, kRiceId = 19 };
// Product ids a held product copy carries (ProductDetails.ID).
enum : int { kSmoothieId = 63, kCornId = 64, kChurrosId = 65 };
// Drawing order of anything held.
constexpr int kHeldOrder = 14;

// The level of an ingredient entry in decimal, as the station names carry it.
inline std::string L(int entry) { return std::to_string(MaxiconKitchenManager::IngredientLevel(entry)); }

// The three main items: cooked name, burnt name, ingredient entry, id and
// auto-cooker slot.
using MainItem = streetkitchen::PanItem;
inline constexpr MainItem kMainItems[] = {
    {"Quesadilla", "Quesadilla_Burnt", kQuesadillaEntry, kQuesadillaId, 0},
    {"ChickenSteak", "ChickenSteak_Burnt", kChickenSteakEntry, kChickenSteakId, 1},
    {"Chimichanga", "Chimichanga_Burnt", kChimichangaEntry, kChimichangaId, 2},
};
inline const MainItem* CookedMain(const std::string& name) { return streetkitchen::CookedItem(kMainItems, name); }
inline const MainItem* BurntMain(const std::string& name) { return streetkitchen::BurntItem(kMainItems, name); }
inline bool IsMainName(const std::string& name) { return streetkitchen::IsPanItemName(kMainItems, name); }
inline const MainItem* MainWordIn(const std::string& name) { return streetkitchen::ItemWordIn(kMainItems, name); }
inline bool HoldsOtherMain(const ProductManager& dish, const MainItem& main) {
  return streetkitchen::HoldsOtherItem(kMainItems, dish, main);
}

// A topping bowl or its copy: the name holds "SourCream_", "Salad_" or
// "Rice_" followed by that topping's current level; its entry, or -1.
int ToppingEntryIn(const std::string& name);

inline void ClearSprite(const engine::GameObject* object) {
  if (auto* sprite = SpriteOf(object)) sprite->set_sprite(nullptr);
}
using streetkitchen::OnAutoCooker;
using streetkitchen::RestartAutoCookerSlot;

// Every plate back at its resting size (z kept).
void ResetPlates(MaxiconKitchenManager& k);

// The held copy used up: its scale back, destroyed, the hand let go.
inline void DestroyCopy(MaxiconKitchenManager& k) { streetkitchen::Hand::Of(k).Drop(); }
// The held item stays where it is, at its remembered scale, out of the hand.
inline void LetGo(MaxiconKitchenManager& k) { streetkitchen::Hand::Of(k).LetGo(); }

// A source shown again (active, its sprite on) and forgotten, with the hold's
// source flags cleared.
void ShowSourceAgain(MaxiconKitchenManager& k);

using streetkitchen::EmptyWarmerSlot;

// The held item, when it is an ingredient (a main item or a topping),
// offered to the dish of `plate` (its first child), which takes it when it
// can and tells in `matched` whether it is a dish now; the dish's record, or
// null when the plate holds none.
ProductManager* OfferToPlate(MaxiconKitchenManager& k, engine::Transform* plate);

// A cooked main item that went onto a plate from the auto-cooker or a
// food-warmer slot: the auto-cooker slot runs again, or the warmer slot is
// emptied and the item there hidden at its place, without a picture.
void FreeOffPanStation(MaxiconKitchenManager& k, engine::GameObject* held, const MainItem& main);

// The held cooked main item stored in the food-warmer slot `slot` by a
// release, its station freed and the hold ended; at the end of a flight home
// (`arrival`) it makes no sound and an auto-cooker item is not put back
// where it was taken. False, with nothing changed, for anything else held.
bool StoreHeld(MaxiconKitchenManager& k, engine::GameObject* slot, bool arrival);

// Draws the held item above every station; a plate dish's toppings each at
// their own height.
void DrawHeld(MaxiconKitchenManager& k, engine::GameObject* held);

// The churros tray's shadow slot shown or hidden, when the tray has it.
void SetTrayShadow(int slot, bool on);

// With the churros used up: the refill button shown (the level screen
// refits its layout once it shows) and the tray's first shadow hidden.
void ShowRefillWhenOut(MaxiconKitchenManager& k);

}  // namespace maxicontouch
