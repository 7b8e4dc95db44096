#pragma once
// The dishes of a street that builds them on places of a few kinds (plates
// from a stack, trays, the plates a cooker fills) and serves them from where
// they were built: the street's menu by kind, what each place shows, the
// serve of what is ready, the places given to the orders, the dish nobody
// wants put in the bin and the cookers started for the portions still
// wanted. `Kind` is the street's own enum of places.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "autoplay/ReaderParts.h"
#include "autoplay/Readers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"

namespace autoplay {

template <class Kind>
struct KindRecipe {
  int product = -1;
  Kind holder{};
  Foods foods;
};

// The street's dishes, each with the kind of place it is built on:
// `kindOf(foods)`, none for a product not built on a place.
template <class Kind, class KindOf>
std::vector<KindRecipe<Kind>> MenuByKind(int street, KindOf kindOf) {
  std::vector<KindRecipe<Kind>> out;
  for (const DishTemplates::Template& t : DishTemplates::ForStreet(street)) {
    KindRecipe<Kind> r;
    r.product = t.productId;
    r.foods.insert(t.ingredients.begin(), t.ingredients.end());
    const std::optional<Kind> kind = kindOf(r.foods, r.product);
    if (!kind) continue;
    r.holder = *kind;
    out.push_back(r);
  }
  return out;
}

// A place a dish is built on, as it shows.
template <class Kind>
struct PlaceDish {
  Kind holder{};
  engine::GameObject* place = nullptr;  // what a drop and a pick-up touch
  bool laid = false;                    // the place can take foods (a plate laid, a bowl with its broth)
  Foods foods;

  int Product(const std::vector<KindRecipe<Kind>>& menu) const {
    for (const KindRecipe<Kind>& r : menu)
      if (r.holder == holder && r.foods == foods) return r.product;
    return -1;
  }
  bool FitsTowards(const KindRecipe<Kind>& r) const {
    if (r.holder != holder || !laid) return false;
    return std::includes(r.foods.begin(), r.foods.end(), foods.begin(), foods.end());
  }
};

// The places under `parent` named "<prefix><i>" from 1 that take a touch
// with their "Lock" hidden, each read by `read(place, item, dish)` (its
// "Item" given); `first`, when given, takes the first place that takes a
// touch, locked or not.
template <class Kind, class Read>
void ReadPlaces(engine::GameObject* parent, const std::string& prefix, Kind holder, std::vector<PlaceDish<Kind>>& out,
                Read read, engine::GameObject** first = nullptr) {
  using namespace look;
  if (!Shown(parent)) return;
  // The places by number, in one walk over the children: the first one of
  // each name, as a look by name finds it.
  std::vector<engine::GameObject*> numbered;
  for (const auto& child : parent->transform()->childObjects()) {
    if (!child->alive() || !StartsWith(child->name(), prefix)) continue;
    // "<prefix>7", not "<prefix>07": the number as the name spells it.
    const std::string_view number = std::string_view(child->name()).substr(prefix.size());
    const std::optional<int> n = number.starts_with('0') ? std::nullopt : NumberName(number);
    if (!n || *n < 1) continue;
    if (numbered.size() < static_cast<size_t>(*n)) numbered.resize(static_cast<size_t>(*n), nullptr);
    if (numbered[static_cast<size_t>(*n) - 1] == nullptr) numbered[static_cast<size_t>(*n) - 1] = child.get();
  }
  for (size_t i = 0; i < numbered.size(); ++i) {
    engine::GameObject* place = numbered[i];
    if (place == nullptr) break;
    if (first && *first == nullptr && Touchable(place)) *first = place;
    if (!Touchable(place) || Shown(Child(place, "Lock"))) continue;
    PlaceDish<Kind> d;
    d.holder = holder;
    d.place = place;
    read(place, Child(place, "Item"), d);
    out.push_back(d);
  }
}

// A cooker's finished plates "<plateName>" under its places "<slot><i>":
// each holds `dish`, and `side` once its child 0 shows.
template <class Kind>
void ReadCookerPlates(engine::GameObject* station, const std::string& slot, const std::string& plateName, Kind holder,
                      int dish, int side, std::vector<PlaceDish<Kind>>& out) {
  using namespace look;
  if (!Shown(station)) return;
  for (int i = 0; i < station->transform()->childCount(); ++i) {
    engine::GameObject* place = ChildAt(station, i);
    if (!Shown(place) || !StartsWith(place->name(), slot)) continue;
    engine::GameObject* plate = Child(place, plateName);
    if (!Touchable(plate) || !Drawn(plate)) continue;
    PlaceDish<Kind> d;
    d.holder = holder;
    d.place = plate;
    d.laid = true;
    d.foods.insert(dish);
    if (Drawn(ChildAt(plate, 0))) d.foods.insert(side);
    out.push_back(d);
  }
}

// The dish at the place named `place` (a lesson's plate, the one its steps take); null for none.
template <class Kind>
const PlaceDish<Kind>* DishAt(const std::vector<PlaceDish<Kind>>& dishes, std::string_view place) {
  for (const PlaceDish<Kind>& d : dishes)
    if (d.place->name() == place) return &d;
  return nullptr;
}

// The drag that serves `want` to `customer` from a place whose dish is it; none otherwise.
template <class Kind>
Gesture ServeReadyDish(const std::vector<PlaceDish<Kind>>& dishes, const std::vector<KindRecipe<Kind>>& menu, int want,
                       engine::GameObject* customer) {
  for (const PlaceDish<Kind>& d : dishes)
    if (d.laid && !d.foods.empty() && d.Product(menu) == want)
      return DragTo(d.place, customer, "dish " + std::to_string(want));
  return {};
}

// The dishes the waiting customers want, in their order.
template <class Kind>
std::vector<const KindRecipe<Kind>*> WantedDishes(const Counter& c, const std::vector<KindRecipe<Kind>>& menu) {
  std::vector<const KindRecipe<Kind>*> orders;
  for (const Customer& customer : c.customers)
    for (int want : customer.wants)
      if (const KindRecipe<Kind>* r = RecipeIn(menu, want)) orders.push_back(r);
  return orders;
}

// Each order given a place whose dish is on its way to it, the most advanced first.
template <class Kind>
PlateMatch MatchPlaces(const std::vector<const KindRecipe<Kind>*>& orders, const std::vector<PlaceDish<Kind>>& dishes) {
  return MatchPlates(
      orders.size(), dishes.size(), [&](size_t o, size_t p) { return dishes[p].FitsTowards(*orders[o]); },
      [&](size_t p) { return dishes[p].foods.size(); });
}

// Order `o`, of a kind in `binned` and left without a place while every
// place of its kind holds a dish: the drag that puts an unwanted one into the
// bin; none otherwise.
template <class Kind>
Gesture BinUnwantedDishFor(size_t o, const std::vector<const KindRecipe<Kind>*>& orders, const PlateMatch& match,
                           const std::vector<PlaceDish<Kind>>& dishes, std::initializer_list<Kind> binned,
                           engine::GameObject* dustBin) {
  if (!dustBin || match.plateOf[o] >= 0) return {};
  const Kind holder = orders[o]->holder;
  if (std::find(binned.begin(), binned.end(), holder) == binned.end()) return {};
  for (const PlaceDish<Kind>& d : dishes)
    if (d.holder == holder && (!d.laid || d.foods.empty())) return {};
  for (size_t p = 0; p < dishes.size(); ++p)
    if (!match.plateUsed[p] && dishes[p].holder == holder && !dishes[p].foods.empty())
      return DragTo(dishes[p].place, dustBin, "unwanted dish");
  return {};
}

// The first place of `kind` with a plate laid (and, with `withFood`, food
// on it); null when none.
template <class Kind>
const PlaceDish<Kind>* FirstDishOf(const std::vector<PlaceDish<Kind>>& dishes, Kind kind, bool withFood) {
  for (const PlaceDish<Kind>& d : dishes)
    if (d.holder == kind && d.laid && (!withFood || !d.foods.empty())) return &d;
  return nullptr;
}

// The drag that serves the dish on `d` to the first customer waiting who
// wants it (else the first one waiting); none without a dish or a customer.
template <class Kind>
Gesture ServeDishFrom(const PlaceDish<Kind>* d, const std::vector<KindRecipe<Kind>>& menu, const Counter& c,
                      const char* why) {
  if (d == nullptr) return {};
  engine::GameObject* customer = look::CustomerFor(c, d->Product(menu));
  return customer ? DragTo(d->place, customer, why) : Gesture{};
}

// Whether the orders want more dishes of `kind` than the places show ready:
// a cooker that fills its plates at a time is worth starting.
template <class Kind>
bool MoreWanted(const std::vector<const KindRecipe<Kind>*>& orders, const std::vector<PlaceDish<Kind>>& dishes,
                Kind kind) {
  int wanted = 0, ready = 0;
  for (const KindRecipe<Kind>* r : orders) wanted += r->holder == kind;
  for (const PlaceDish<Kind>& d : dishes) ready += d.holder == kind;
  return wanted > ready;
}

// What the pans under `parent` hold: each "<pan>..." (not "<lock>...")
// holding its item as child 0, named "<word>_Cooking" while it cooks, then
// "<word>_Cooked" and "<word>_Burnt" (taken while it takes a touch).
struct PanFood {
  engine::GameObject* item = nullptr;
  bool burnt = false;
};
struct PanFoods {
  int cooking = 0;
  std::vector<PanFood> ready;  // cooked or burnt
  engine::GameObject* Cooked() const {
    for (const PanFood& f : ready)
      if (!f.burnt) return f.item;
    return nullptr;
  }
};
inline PanFoods ReadPanFoods(engine::GameObject* parent, std::string_view pan, std::string_view lock,
                             const std::string& word) {
  using namespace look;
  PanFoods out;
  if (!Shown(parent)) return out;
  for (int i = 0; i < parent->transform()->childCount(); ++i) {
    engine::GameObject* p = ChildAt(parent, i);
    if (!Shown(p) || !StartsWith(p->name(), pan) || StartsWith(p->name(), lock)) continue;
    engine::GameObject* item = ChildAt(p, 0);
    if (!Shown(item)) continue;
    const std::string& name = item->name();
    if (name == word + "_Cooking") ++out.cooking;
    if (name == word + "_Cooked" && Touchable(item)) out.ready.push_back({item, false});
    if (Has(name, word + "_Burnt") && Touchable(item)) out.ready.push_back({item, true});
  }
  return out;
}

// The stocks a street shows at the bought level: each `id` (an ingredient,
// or a product for merchandise) with the piece "<prefix><L>" a touch copies,
// on its station under the kitchen.
struct StockPlace {
  int id;
  const char* prefix;
  const char* station;
};
using Stocks = std::vector<std::pair<int, engine::GameObject*>>;
template <size_t N>
Stocks ReadStocks(engine::GameObject* kitchen, const StockPlace (&places)[N]) {
  Stocks out;
  for (const StockPlace& s : places)
    if (engine::GameObject* go = look::ShownStation(look::Child(kitchen, s.station), s.prefix))
      out.emplace_back(s.id, go);
  return out;
}
inline engine::GameObject* StockOf(const Stocks& stocks, int id) {
  for (const auto& [food, go] : stocks)
    if (food == id) return go;
  return nullptr;
}

}  // namespace autoplay
