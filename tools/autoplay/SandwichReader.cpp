// The sandwich street's station reader, written against the names of
// scenes/sandwichstreet/SandwichStreet.h: the plates "Plate1".."Plate4" and
// the sandwich on each (its "Item" and the shown layers "Bread", "Cheese",
// "Avocado", "Tomato", "Lettuce", "Ham", "Onion" under it), the ingredient
// trays "Ingredient_<Word>_<L>" of the bought level, the grill slots
// "Pan_00".."Pan_03" under "Grill" with the sandwich on each (its "Item",
// taking a touch once grilled; its bread's picture grilled or burnt), the
// colas ready as "Main Beverage", the soup pot "Appetizer_Raw" and the soup
// bowls' soups, the cookie tray "SpecialItem Parent" and the dust bin.
//
// A tap on the bread lays a slice on the first free plate; a filling is
// dragged onto the plate; a sandwich stacked in full is dragged onto a free
// grill slot, and once grilled it is served from the grill. Colas, soups and
// cookies are served as they are ready.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "autoplay/ReaderParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"

namespace autoplay {

namespace sandwich_reader {
namespace {

using engine::GameObject;
using namespace look;

constexpr int kStreet = 4;
constexpr SideNames kSides = {186, 187, 188, "cola", "soup", "cookies", "soup on"};
constexpr SideStations kSideStations = {"SoupPot", "SoupBowl", "Pot", "CookiesStation/SpecialItem Parent"};
constexpr int kFillings = 6;
// The fillings in the kitchen's tray order; the layer objects and the trays
// are named by the word.
constexpr const char* kFillingWords[kFillings] = {"Cheese", "Avocado", "Tomato", "Lettuce", "Ham", "Onion"};
constexpr int kFillingIds[kFillings] = {Ingredients::Ingredient_SandwichCheese, Ingredients::Ingredient_SandwichAvocado,
                                        Ingredients::Ingredient_SandwichTomato, Ingredients::Ingredient_SandwichLettuce,
                                        Ingredients::Ingredient_SandwichHam,    Ingredients::Ingredient_SandwichOnion};

using Fillings = std::array<bool, kFillings>;

struct Recipe {
  int product = -1;
  Fillings fillings{};
};

const std::vector<Recipe>& Menu() {
  static const std::vector<Recipe> menu = [] {
    std::vector<Recipe> out;
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(kStreet)) {
      Recipe r;
      r.product = t.productId;
      bool bread = false;
      for (int id : t.ingredients) {
        bread = bread || id == Ingredients::Ingredient_SandwichBread;
        for (int f = 0; f < kFillings; ++f)
          if (id == kFillingIds[f]) r.fillings[static_cast<size_t>(f)] = true;
      }
      if (bread) out.push_back(r);
    }
    return out;
  }();
  return menu;
}
const Recipe* RecipeOf(int product) { return RecipeIn(Menu(), product); }

// A sandwich as its shown layers spell it.
struct Sandwich {
  GameObject* item = nullptr;
  bool bread = false;  // none: no sandwich
  Fillings fillings{};
  int product() const {
    if (!bread) return -1;
    for (const Recipe& r : Menu())
      if (r.fillings == fillings) return r.product;
    return -1;
  }
  bool FitsTowards(const Recipe& r) const {
    if (!bread) return false;
    for (int f = 0; f < kFillings; ++f)
      if (fillings[f] && !r.fillings[f]) return false;
    return true;
  }
  int layers() const { return static_cast<int>(std::count(fillings.begin(), fillings.end(), true)); }
};

Sandwich ReadSandwich(GameObject* item) {
  Sandwich s;
  s.item = item;
  if (!Shown(item)) return s;
  s.bread = Shown(Child(item, "Bread"));
  for (int f = 0; f < kFillings; ++f) s.fillings[static_cast<size_t>(f)] = Shown(Child(item, kFillingWords[f]));
  return s;
}

struct Plate {
  GameObject* plate = nullptr;
  Sandwich sandwich;
};

struct Slot {
  GameObject* slot = nullptr;
  bool free = false;  // takes a sandwich
  Sandwich sandwich;
  bool grilled = false;  // taking a touch, not burnt
  bool burnt = false;
};

struct View {
  std::vector<Plate> plates;  // unlocked, in slab order
  std::vector<Slot> slots;    // shown, in order
  GameObject* bread = nullptr;
  GameObject* filling[kFillings] = {};
  Sides sides;
  GameObject* dustBin = nullptr;
};

View SeeKitchen() {
  View v;
  GameObject* kitchen = FindHolder("Kitchen");
  if (!Shown(kitchen)) return v;
  for (const PlatePlace& place : UnlockedPlates(kitchen))
    v.plates.push_back({place.plate, ReadSandwich(Child(place.plate, "Item"))});
  if (GameObject* grill = Child(kitchen, "Grill"); Shown(grill)) {
    for (int i = 0; i < grill->transform()->childCount(); ++i) {
      GameObject* slot = ChildAt(grill, i);
      if (!Shown(slot) || !StartsWith(slot->name(), "Pan_0")) continue;
      Slot s;
      s.slot = slot;
      s.sandwich = ReadSandwich(Child(slot, "Item"));
      if (s.sandwich.bread) {
        const std::string bread = SpriteName(Child(s.sandwich.item, "Bread"));
        s.burnt = Has(bread, "Burn");
        s.grilled = !s.burnt && Touchable(s.sandwich.item);
      } else {
        s.free = Touchable(slot);
      }
      v.slots.push_back(s);
    }
  }
  v.bread = ShownStation(Child(kitchen, "BreadTray"), "Ingredient_Bread_");
  for (int f = 0; f < kFillings; ++f)
    v.filling[f] = ShownStation(Child(kitchen, std::string(kFillingWords[f]) + "Tray"),
                                std::string("Ingredient_") + kFillingWords[f] + "_");
  v.sides = ReadSides(kitchen, kSideStations);
  v.dustBin = DustBin(kitchen);
  return v;
}

GameObject* FreeSlot(const View& v) {
  for (const Slot& s : v.slots)
    if (s.free) return s.slot;
  return nullptr;
}
bool FreePlate(const View& v) {
  for (const Plate& p : v.plates)
    if (!p.sandwich.bread) return true;
  return false;
}

Gesture Choose(const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");
  if (c.customers.empty()) return {};

  for (const Slot& s : v.slots)
    if (s.burnt && v.dustBin && Touchable(s.sandwich.item)) return DragTo(s.sandwich.item, v.dustBin, "burnt sandwich");

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& customer : c.customers) {
    for (int want : customer.wants) {
      if (Gesture g = ServeSide(kSides, v.sides, want, customer.character); g.kind != Gesture::None) return g;
      for (const Slot& s : v.slots)
        if (s.grilled && s.sandwich.product() == want)
          return DragTo(s.sandwich.item, customer.character, "sandwich " + std::to_string(want));
    }
  }

  // The sandwiches wanted that no grill slot toasts yet, each given a plate
  // whose sandwich is on its way to it, the most stacked first.
  const std::vector<const Recipe*> orders = OrdersToMake<Recipe>(c, v.slots.size(), RecipeOf, [&](size_t s, int want) {
    return !v.slots[s].burnt && v.slots[s].sandwich.product() == want;
  });
  const PlateMatch match = MatchPlates(
      orders.size(), v.plates.size(), [&](size_t o, size_t p) { return v.plates[p].sandwich.FitsTowards(*orders[o]); },
      [&](size_t p) { return v.plates[p].sandwich.layers(); });
  const std::vector<int>& plateOf = match.plateOf;
  const std::vector<bool>& plateUsed = match.plateUsed;

  // Stack those sandwiches, and one stacked in full goes on the grill.
  for (size_t o = 0; o < orders.size(); ++o) {
    if (plateOf[o] < 0) continue;
    const Plate& plate = v.plates[static_cast<size_t>(plateOf[o])];
    const Recipe& r = *orders[o];
    if (plate.sandwich.fillings == r.fillings) {
      if (GameObject* slot = FreeSlot(v)) return DragTo(plate.plate, slot, "grill");
      continue;
    }
    for (int f = 0; f < kFillings; ++f)
      if (r.fillings[f] && !plate.sandwich.fillings[f] && v.filling[f])
        return DragTo(v.filling[f], plate.plate, "filling");
  }

  // A fresh slice of bread for a sandwich that has no plate; a sandwich
  // nobody wants gives its plate up when no plate is free.
  for (size_t o = 0; o < orders.size(); ++o) {
    if (plateOf[o] >= 0) continue;
    if (FreePlate(v)) {
      if (v.bread) return TapOn(v.bread, "bread");
      continue;
    }
    if (v.dustBin)
      for (size_t p = 0; p < v.plates.size(); ++p)
        if (!plateUsed[p] && v.plates[p].sandwich.bread)
          return DragTo(v.plates[p].plate, v.dustBin, "unwanted sandwich");
  }

  // Soup: the pot fills its bowls at a time.
  return StartAppetizer(kSides, v.sides, c);
}

class SandwichReader : public StationReader {
 public:
  int SpecialItem() const override { return kSides.special; }
  void See() override { view_ = SeeKitchen(); }
  Gesture Choose(const Counter& counter) override { return sandwich_reader::Choose(view_, counter); }
  // The street's lessons hold only for their messages; the bot reads them
  // and taps on.
  bool LessonAsks(InGameBoardingIDs) const override { return false; }
  Gesture Lesson(InGameBoardingIDs, const Counter&) override { return {}; }
  // A plate without a sandwich: a touch there picks nothing up.
  GameObject* ReadOnTarget() override {
    for (const Plate& p : view_.plates)
      if (!p.sandwich.bread) return p.plate;
    return view_.plates.empty() ? nullptr : view_.plates.front().plate;
  }
  float CarryLift() const override { return kCarryLift; }

 private:
  View view_;
};

}  // namespace
}  // namespace sandwich_reader

std::unique_ptr<StationReader> MakeSandwichReader() { return std::make_unique<sandwich_reader::SandwichReader>(); }

}  // namespace autoplay
