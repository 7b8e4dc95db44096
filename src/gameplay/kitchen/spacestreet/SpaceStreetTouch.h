#pragma once
// What the space-street kitchen's touch files (touch down, drag and release,
// the flight home) read alike: the three grilled dishes as pan items, the
// toppings' stations by name, the drawing order of a held plate's layers and
// the sounds of an item's arrival home. Only those files include this.
//
// Main thread only.

#include <string>

#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"
#include "state/global/Global.h"

namespace spacestreettouch {

using K = SpaceStreetKitchenManager;
using namespace streetkitchen::touchnames;

// The grilled dishes: cooked name, burnt name, ingredient entry, id and the
// auto-cooker's pan. The star steak comes first: a drag of it looks at the
// near plates.
inline constexpr streetkitchen::PanItem kGrilled[] = {
    {"StarSteak", "StarSteak_Burnt", K::kStarSteakEntry, K::kStarSteakId, 0},
    {"GrilledSpaceCrab", "GrilledSpaceCrab_Burnt", K::kGrilledSpaceCrabEntry, K::kGrilledSpaceCrabId, 1},
    {"AstroBurrito", "AstroBurrito_Burnt", K::kAstroBurritoEntry, K::kAstroBurritoId, 2},
};
// The layers of a plate's dish that show a grilled dish.
inline constexpr const char* kGrilledLayers[] = {"Ab", "Gsc", "Ss"};
// The toppings by the word their stations' names hold, with their layer.
inline constexpr streetkitchen::ToppingLayer kToppingLayers[] = {
    {"WhiteRiceWithChopStick", "Wr"}, {"SpaceSalad", "Sal"}, {"RanceSauce", "Rs"}};

// Anything held draws at this order.
inline constexpr int kHeldOrder = 14;
// A held plate's layers: salad under sauce, sauce under the star steak, the
// steak under the rice, the rice under crab and burrito.
inline constexpr streetkitchen::LayerOrder kDishLayers[] = {{"Sal", 15}, {"Rs", 16},  {"Ss", 17},
                                                            {"Wr", 18},  {"Gsc", 19}, {"Ab", 19}};
inline constexpr int kFirstUnknownLayer = 16;

inline bool IsDishName(const std::string& name) { return name == "Item" || name == "Item(Clone)"; }
inline bool IsPlatePlace(const std::string& name) { return Contains(name, "Plate") && !Contains(name, "PlateChunk"); }
inline bool IsGrilledName(const std::string& name) { return streetkitchen::IsPanItemName(kGrilled, name); }

// The held item drawn above every station; a held plate's layers (the copy
// of a plate's dish, while it stands for its plate) in their order.
inline void DrawHeld(const K& k, engine::GameObject* held) {
  if (auto* sprite = SpriteOf(held)) sprite->set_sortingOrder(kHeldOrder);
  if (k.isItemSelected && IsDishName(held->name())) streetkitchen::DrawLayers(held, kDishLayers, kFirstUnknownLayer);
}

// The churros are used up: the refill button shows.
inline void ShowRefillWhenOut(const K& k) {
  if (Global::TessaractChurrosCount() < 1) streetkitchen::ShowDessertRefill(k.refillSpecialItem.get());
}

// A copy that found no place: its source shown again, the copy destroyed.
inline void CopyHome(K& k) {
  streetkitchen::ShowSourceAgain(k);
  streetkitchen::Hand::Of(k).Drop();
}

}  // namespace spacestreettouch
