#pragma once
// Small steps the sandwich kitchen's touch files (touch down, drag, release,
// fly-back, dust bin) share: the topping trays' names at the street's current
// levels, the drawing order of a held sandwich's layers, the source item
// shown again, the cookie tray's shadow slots and the refill button. Only
// those files include this.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"

namespace sandwichtouch {

using namespace streetkitchen::touchnames;
using K = SandwichKitchenManager;

// Drawing order of anything held, and of a held sandwich copy itself.
constexpr int kHeldOrder = 20;
// A soup or cookie copy is carried tilted by this many degrees about z.
constexpr float kCarriedTilt = -23.23f;
// The child of a sandwich copy that is the plate it left the grill on.
constexpr int kGrillBasePlateChild = 8;

using streetkitchen::ComponentOf;

// The tray name of an ingredient entry at its current level
// ("Ingredient_Cheese_2"); the bread's is "Ingredient_Bread_" + its level.
std::string TrayName(int entry);

// The topping entry (cheese to onion) whose tray name at its current level
// `name` holds, as a copy of that tray is named; -1 for none.
int ToppingEntryIn(const std::string& name);

// A copy of a topping tray, at whatever level: a topping is never served.
bool IsToppingCopy(const std::string& name);

// The copy templates of a topping entry, by level; null for the bread or any
// other entry.
const std::vector<engine::Ref<engine::GameObject>>* Templates(K& k, int entry);

// A sandwich copy ("Item" or "Item(Clone)") drawn at kHeldOrder with each
// shown layer at the height its name gives; a child of another name at the
// height of the one before it. Nothing for any other copy.
void OrderSandwichLayers(engine::GameObject* copy);

// The source item shown again (active, its sprite on) and forgotten.
void ShowSourceAgain(K& k);

// The cookie tray's shadow slot of the piece that comes home shown again;
// with `hideNext` the slot after it is hidden, when there is one.
void ShowCookieShadowAgain(bool hideNext);

// With the cookies used up: the refill button shown and the tray's first
// shadow hidden.
void ShowRefillWhenOut(K& k);

// The refill popup under a lifted finger or a landing copy: any popup shown
// closes unless the finger is on it; a press that began on the refill
// button and ends on it opens the popup (`hideButton`: the button hides
// meanwhile).
void RefillPopupUnder(K& k, const engine::GameObject* hit, bool hideButton);

}  // namespace sandwichtouch
