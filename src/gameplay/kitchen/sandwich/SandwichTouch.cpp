// The steps the sandwich kitchen's touch files share (SandwichTouch.h).

#include "gameplay/kitchen/sandwich/SandwichTouch.h"

#include "engine/render/Renderer.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/global/Global.h"

namespace sandwichtouch {

namespace {

// The tray names' words by ingredient entry, bread first.
constexpr const char* kTrayWords[] = {"Ingredient_Bread_",  "Ingredient_Cheese_",  "Ingredient_Avocado_",
                                      "Ingredient_Tomato_", "Ingredient_Lettuce_", "Ingredient_Ham_",
                                      "Ingredient_Onion_"};

// The drawing order of a held sandwich's layers, by the layer's name.
struct Layer {
  const char* name;
  int order;
};
constexpr Layer kLayers[] = {{"BasePlate", 20}, {"DownBread", 22}, {"Lettuce", 23}, {"Cheese", 24}, {"Onion", 25},
                             {"Tomato", 26},    {"Ham", 27},       {"Avocado", 28}, {"Bread", 29}};
// What a child of another name is drawn at when it comes first.
constexpr int kFirstUnknownLayer = 21;

void SetOrder(const engine::GameObject* object, int order) {
  if (auto* sprite = SpriteOf(object)) sprite->set_sortingOrder(order);
}

}  // namespace

std::string TrayName(int entry) {
  if (entry < K::kBread || entry > K::kOnion) return {};
  return kTrayWords[entry] + std::to_string(K::IngredientLevel(entry));
}

int ToppingEntryIn(const std::string& name) {
  for (int entry = K::kCheese; entry <= K::kOnion; ++entry)
    if (Contains(name, TrayName(entry))) return entry;
  return -1;
}

bool IsToppingCopy(const std::string& name) {
  for (int entry = K::kCheese; entry <= K::kOnion; ++entry)
    if (Contains(name, kTrayWords[entry])) return true;
  return false;
}

const std::vector<engine::Ref<engine::GameObject>>* Templates(K& k, int entry) {
  switch (entry) {
    case K::kCheese:
      return &k.cheese;
    case K::kAvocado:
      return &k.avocado;
    case K::kTomato:
      return &k.tomato;
    case K::kLettuce:
      return &k.lettuce;
    case K::kHam:
      return &k.ham;
    case K::kOnion:
      return &k.onion;
    default:
      return nullptr;
  }
}

void OrderSandwichLayers(engine::GameObject* copy) {
  if (!engine::IsAlive(copy) || (copy->name() != "Item" && copy->name() != "Item(Clone)")) return;
  SetOrder(copy, kHeldOrder);
  int order = kFirstUnknownLayer;
  engine::Transform* t = copy->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::GameObject* child = t->GetChild(i)->gameObject();
    if (!child->activeSelf()) continue;
    for (const Layer& layer : kLayers)
      if (child->name() == layer.name) order = layer.order;
    SetOrder(child, order);
  }
}

void ShowSourceAgain(K& k) { streetkitchen::ForgetShownSource(k); }

void ShowCookieShadowAgain(bool hideNext) {
  SpecialItem2* tray = SpecialItem2::instance();
  if (tray == nullptr) return;
  // The slot of the piece the tray hands out next, by the tray's one rule:
  // the piece that comes home is that piece again.
  const int slot = tray->NextPieceIndex();
  streetkitchen::Show(At(tray->shadowObj, slot), true);
  if (hideNext && slot + 1 < static_cast<int>(tray->shadowObj.size()))
    streetkitchen::Show(At(tray->shadowObj, slot + 1), false);
}

void ShowRefillWhenOut(K& k) {
  if (Global::CookiesCount() >= 1) return;
  engine::SetShown(k.refillSpecialItem.get(), true);
  if (SpecialItem2* tray = SpecialItem2::instance()) streetkitchen::Show(At(tray->shadowObj, 0), false);
}

void RefillPopupUnder(K& k, const engine::GameObject* hit, bool hideButton) {
  streetkitchen::RefillPopupOnRelease(k.isRefillButtonPressed, hit->name(), "RefillCookiesButton",
                                      hideButton ? k.refillSpecialItem.get() : nullptr);
}

}  // namespace sandwichtouch
