#pragma once
// The steps the popcorn kitchen's touch files (touch down and placing; drag
// and release; the flight home and its landing; the dust bin) share: the
// pickers by the level in their names, a bag and its layers' drawing
// orders, the freezer's panel, the bags' price and a bag place's record.
// Internal to the kitchen's library.
//
// Main thread only.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"

namespace popcorntouch {

using K = PopcornKitchenManager;
using namespace streetkitchen::touchnames;

// Drawing orders: anything held at the touch down (a popcorn bowl's popcorn
// over it), a lifted source's copy while dragged, any other copy while
// dragged (a bowl's popcorn over it).
inline constexpr int kHeldOrder = 14;
inline constexpr int kHeldBowlPopcornOrder = 15;
inline constexpr int kDraggedSourceOrder = 18;
inline constexpr int kDraggedCopyOrder = 19;
inline constexpr int kDraggedBowlPopcornOrder = 20;

// A bag's layers, by name: the popcorn under its syrup under the chocolate
// under the toppings; a layer of another name keeps the order of the one
// before it, and the first piece of every layer draws at 22.
inline constexpr int kFirstLayerOrder = 19;
inline constexpr int kLayerPieceOrder = 22;
inline constexpr streetkitchen::LayerOrder kBagLayers[] = {
    {"PlainPopcorn", 19},     {"StrawberryCorn", 20}, {"PineappleCorn", 20}, {"BlueberryCorn", 20}, {"LimeCorn", 20},
    {"ChocolateGanache", 21}, {"Pretzel", 23},        {"Oreo", 24},          {"Umbrella", 25}};

inline bool IsBagName(const std::string& name) { return name == "Item" || name == "Item(Clone)"; }
inline void DrawBagLayers(const engine::GameObject* bag) {
  streetkitchen::DrawLayers(bag, kBagLayers, kFirstLayerOrder, kLayerPieceOrder);
}

// The level a station's name carries: the first of "0", "1", "2", "3" it
// holds, 0 for none.
inline int LevelDigit(const std::string& name) {
  for (int level = 0; level <= 3; ++level)
    if (Contains(name, std::to_string(level))) return level;
  return 0;
}

// A picker of a syrup, the chocolate or a topping: the word its name starts
// with (followed by the level it is drawn at), its upgrade entry, its
// ingredient, the kitchen's pickers by level and, for a syrup, its bottles.
struct Picker {
  const char* word;
  int entry;
  int id;
  std::vector<engine::Ref<engine::GameObject>> K::*pickers;
  std::vector<IngredientChunk> K::*bottles;  // null: no bottle to refill
};
inline constexpr Picker kSyrups[] = {
    {"LimeSugarSyrupPicker_", K::kLimeSugarEntry, K::kLimeSugarId, &K::limeSugarPicker, &K::limeSugarChunk},
    {"StrawberrySugarSyrupPicker_", K::kStrawberrySugarEntry, K::kStrawberrySugarId, &K::strawberrySugarPicker,
     &K::strawberrySugarChunk},
    {"PineappleSugarSyrupPicker_", K::kPineappleSugarEntry, K::kPineappleSugarId, &K::pineappleSugarPicker,
     &K::pineappleSugarChunk},
    {"BlueberrySugarSyrupPicker_", K::kBlueberrySugarEntry, K::kBlueberrySugarId, &K::blueberrySugarPicker,
     &K::blueberrySugarChunk},
    {"ChocolateGanachePicker_", K::kChocolateEntry, K::kChocolateId, &K::chocolatePicker, nullptr}};
inline constexpr Picker kToppings[] = {
    {"OreoPicker_", K::kOreoEntry, K::kOreoId, &K::oreoPicker, nullptr},
    {"PretzelPicker_", K::kPretzelEntry, K::kPretzelId, &K::pretzelPicker, nullptr},
    {"UmbrellaPicker_", K::kUmbrellaEntry, K::kUmbrellaId, &K::umbrellaPicker, nullptr}};

// A picker's name at the level its ingredient plays at now.
inline std::string PickerName(const Picker& picker) {
  return picker.word + std::to_string(K::IngredientLevel(picker.entry));
}
// The syrup (or chocolate) or topping picker whose name at its level `name`
// holds; null for none.
template <size_t N>
const Picker* PickerIn(const Picker (&table)[N], const std::string& name) {
  for (const Picker& picker : table)
    if (Contains(name, PickerName(picker))) return &picker;
  return nullptr;
}
// A topping picker's copy by its word alone (whatever level it was taken at).
inline const Picker* ToppingWordIn(const std::string& name) {
  for (const Picker& picker : kToppings)
    if (Contains(name, picker.word)) return &picker;
  return nullptr;
}

// The ice-cream stands' pickers at their level ("MentheIceCreamPicker_" or
// "CassisIceCreamPicker_" and the level).
inline std::string MentheName() {
  return "MentheIceCreamPicker_" + std::to_string(K::ProductLevel(K::kMentheIceCreamEntry));
}
inline std::string CassisName() {
  return "CassisIceCreamPicker_" + std::to_string(K::ProductLevel(K::kCassisIceCreamEntry));
}

// The ingredient a carried item is; -1 for anything else.
using streetkitchen::IngredientOf;
inline ProductManager* RecordOf(const engine::GameObject* go) {
  return engine::IsAlive(go) ? go->GetComponent<ProductManager>() : nullptr;
}
// The bag record of a bag place or a storage place (its first child); null
// without one.
inline ProductManager* BagOf(const engine::GameObject* place) {
  return RecordOf(ChildAt(const_cast<engine::GameObject*>(place), 0));
}

// A new bag's price: the paper bags' preparation time at their bought level.
int NewBagPrice();
// A bag place's bag as a new one set out on it: the place taken, the bag at
// the place's origin, drawn as the paper bag of its level, taking
// ingredients, worth a new bag's price.
void SetOutBag(engine::GameObject* place, engine::GameObject* bag);

// The freezer's panel at its level open or closed.
void SetFreezerPanel(const K& k, bool open);

// The held bag copy kept by the freezer place `place`, outside the lessons
// and once the freezer is unlocked for this level (in super-chef levels by
// the level played, as its stations show): a bag with popcorn or a syrup
// goes into a free place, which keeps its product; the panel closes. False,
// with the copy still held, for anything else.
bool StoreBag(K& k, engine::GameObject* place);

// Whether the bag-place copy or stored-bag copy `held` is a bag ("Item").
inline bool IsBagCopy(const std::string& name) { return Contains(name, "Item"); }

// The syrups a bag must hold (or its popcorn) to go into the freezer.
inline bool HoldsPopcornOrSyrup(const ProductManager* bag) {
  if (bag == nullptr) return false;
  for (int id : {K::kLimeSugarId, K::kPineappleSugarId, K::kStrawberrySugarId, K::kBlueberrySugarId, K::kPopcornId})
    if (bag->Contains(id)) return true;
  return false;
}

// The refill button shows once the brownies are used up.
inline void ShowRefillWhenOut(K& k) {
  if (Global::CaramelPopcornBrownieCount() < 1) streetkitchen::ShowDessertRefill(k.refillSpecialItem.get());
}

}  // namespace popcorntouch
