/*
 * Turns shown kitchen objects into small values and picks the side gestures from them. ReadSides
 * fills a Sides, and ServeSide and StartAppetizer decide on that without looking at the scene
 * again. SplitMenu prepares the recipes a LaidDish compares its shown layers with. A default
 * Gesture, kind None, says that no step applies.
 */
#include "autoplay/ReaderParts.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"

namespace autoplay {

using engine::GameObject;
using namespace look;

Foods ShownLayers(GameObject* dish, const DishLayer* layers, size_t n) {
  Foods foods;
  for (size_t i = 0; i < n; ++i)
    if (Shown(Child(dish, layers[i].name))) foods.insert(layers[i].id);
  return foods;
}

Foods SplitRecipe::All() const {
  Foods all = slab;
  all.insert(onPlate.begin(), onPlate.end());
  return all;
}

std::vector<SplitRecipe> SplitMenu(int street, bool (*onSlab)(int id)) {
  std::vector<SplitRecipe> out;
  for (const DishTemplates::Template& t : DishTemplates::ForStreet(street)) {
    // An empty recipe would equal the foods of a bare plate, and ProductIn would report it as a
    // finished dish.
    if (t.ingredients.empty()) continue;
    SplitRecipe r;
    r.product = t.productId;
    for (int id : t.ingredients) (onSlab(id) ? r.slab : r.onPlate).insert(id);
    out.push_back(r);
  }
  return out;
}

int LaidDish::ProductIn(const std::vector<SplitRecipe>& menu) const {
  for (const SplitRecipe& r : menu)
    if (r.All() == foods) return r.product;
  return -1;
}

bool LaidDish::FitsTowards(const SplitRecipe& r) const {
  const Foods all = r.All();
  // std::includes needs sorted ranges, which std::set gives. Foods {1,3} fit {1,2,3} but {1,4} do
  // not; a laid plate still empty fits every recipe.
  return laid && std::includes(all.begin(), all.end(), foods.begin(), foods.end());
}

Sides ReadSides(GameObject* kitchen, const SideStations& at) {
  Sides s;
  s.drinks = ReadyDrinks(Child(kitchen, "BeverageManager"));
  s.appetizer = ReadAppetizer(Child(kitchen, at.appetizer), at.portion, at.lamp);
  // A touch on the tray takes its next piece.
  s.special = StockedTray(Child(kitchen, at.special));
  return s;
}

Gesture ServeSide(const SideNames& names, const Sides& sides, int want, GameObject* customer) {
  if (want == names.drink && !sides.drinks.empty()) return DragTo(sides.drinks.front(), customer, names.drinkWhy);
  if (want == names.appetizer && !sides.appetizer.ready.empty())
    return DragTo(sides.appetizer.ready.front(), customer, names.appetizerWhy);
  if (want == names.special && sides.special) return DragTo(sides.special, customer, names.specialWhy);
  return {};
}

std::vector<PlatePlace> UnlockedPlates(GameObject* kitchen) {
  std::vector<PlatePlace> out;
  GameObject* plates = Child(kitchen, "Plates");
  if (plates == nullptr) return out;
  // The first missing number ends the scan: with Plate1, Plate2 and Plate4, Plate4 is never
  // reached.
  for (int i = 1;; ++i) {
    GameObject* plate = Child(plates, "Plate" + std::to_string(i));
    if (plate == nullptr) break;
    // A locked plate wears its lock; a lifted dish has left its plate.
    if (!Touchable(plate) || Shown(Child(plate, "Lock"))) continue;
    // The scene's number is kept because skipped plates shift the index: with Plate1 locked, entry
    // 0 has number 2.
    out.push_back({plate, i});
  }
  return out;
}

GameObject* DustBin(GameObject* kitchen) {
  static KeptChild kept("DustBin");
  GameObject* bin = kept.Of(kitchen);
  // Asked afresh on every call, since the kept child says nothing of its collider or whether it
  // shows.
  return Touchable(bin) ? bin : nullptr;
}

int Wanted(const Counter& counter, int product) {
  int n = 0;
  for (const Customer& customer : counter.customers)
    n += static_cast<int>(std::count(customer.wants.begin(), customer.wants.end(), product));
  return n;
}

Gesture StartAppetizer(const SideNames& names, const Sides& sides, const Counter& counter) {
  const AppetizerView& station = sides.appetizer;
  // Two wanted and two ready start nothing; a third order does. The cast keeps the comparison
  // between signed numbers.
  if (Wanted(counter, names.appetizer) > static_cast<int>(station.ready.size()) && station.start && !station.busy)
    return TapOn(station.start, names.startWhy);
  return {};
}

}  // namespace autoplay
