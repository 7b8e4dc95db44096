// The pizza street's station reader, written against the names of
// scenes/pizzastreet/PizzaStreet.h: the plates "Plate1".."Plate4" and the
// pizza on each (its shown base "Round", "Square" or "Triangle" and the shown
// toppings "Cheese", "Olives", "Pepperoni", "Jalapeno"), the base and topping
// sources of the bought level, the oven slots "Slot<i>" (free while the slot
// takes a touch; its pizza baking, baked or burnt by the base's picture),
// the glasses of iced tea ready as "Main Beverage", the wings fryer
// "Appetizer_Raw" and the wings plates' portions, the truffle pieces and the
// dust bin.
//
// A pizza is built on a plate from a base and its toppings, baked in a free
// slot and served from the slot (or from a plate once baked); wings and tea
// are served as they are ready, truffles from the tray.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "autoplay/ReaderParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"

namespace autoplay {

namespace pizza_reader {
namespace {

using engine::GameObject;
using namespace look;

constexpr SideNames kSides = {23, 24, 25, "iced tea", "wings", "truffle", "wings on"};
constexpr int kIcedTea = kSides.drink;
constexpr int kChickenWings = kSides.appetizer;
constexpr int kRoundBase = 7;
constexpr int kCheese = 10;
constexpr int kBases = 3;
constexpr int kToppings = 4;  // cheese, olive, pepperoni, jalapeno (10 to 13)
constexpr const char* kBaseNames[kBases] = {"Round", "Square", "Triangle"};
constexpr const char* kToppingNames[kToppings] = {"Cheese", "Olives", "Pepperoni", "Jalapeno"};
constexpr const char* kBaseSources[kBases] = {"Ingredient_PizzaBaseRound_", "Ingredient_PizzaBaseSqaure_",
                                              "Ingredient_PizzaBaseTriangle_"};
constexpr const char* kBaseStations[kBases] = {"RoundBaseStation", "SquareBaseStation", "TriangleBaseStation"};
constexpr const char* kToppingSources[kToppings] = {"PizzaCheese_", "Olive_", "Pepperoni_", "Jalapeno_"};
constexpr const char* kToppingStations[kToppings] = {"CheeseBowl", "OliveBowl", "PepperoniBowl", "JalapenoBowl"};

// A pizza as the menu spells it: its base and its toppings.
struct Recipe {
  int product = -1;
  int base = -1;  // 0 round, 1 square, 2 triangle
  std::array<bool, kToppings> toppings{};
};

// The street's pizzas, as a player learns the menu.
const std::vector<Recipe>& Menu() {
  static const std::vector<Recipe> menu = [] {
    std::vector<Recipe> out;
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(1)) {
      if (t.ingredients.empty()) continue;
      Recipe r;
      r.product = t.productId;
      for (int id : t.ingredients) {
        if (id >= kRoundBase && id < kRoundBase + kBases) r.base = id - kRoundBase;
        if (id >= kCheese && id < kCheese + kToppings) r.toppings[static_cast<size_t>(id - kCheese)] = true;
      }
      if (r.base >= 0) out.push_back(r);
    }
    return out;
  }();
  return menu;
}
const Recipe* RecipeOf(int product) { return RecipeIn(Menu(), product); }

enum class Bake { Raw, Baking, Baked, Burnt };

// A pizza as it shows on a plate or in a slot.
struct Pizza {
  GameObject* item = nullptr;  // the "Item" a touch picks up
  int base = -1;
  std::array<bool, kToppings> toppings{};
  Bake bake = Bake::Raw;
  int product() const {
    for (const Recipe& r : Menu())
      if (r.base == base && r.toppings == toppings) return r.product;
    return -1;
  }
  bool FitsTowards(const Recipe& r) const {
    if (r.base != base) return false;
    for (int t = 0; t < kToppings; ++t)
      if (toppings[t] && !r.toppings[t]) return false;
    return true;
  }
  int layers() const { return static_cast<int>(std::count(toppings.begin(), toppings.end(), true)); }
};

Pizza ReadPizza(GameObject* item) {
  Pizza p;
  p.item = item;
  for (int b = 0; b < kBases; ++b) {
    GameObject* base = Child(item, kBaseNames[b]);
    if (!Shown(base)) continue;
    p.base = b;
    const std::string look = SpriteName(base);
    p.bake = Has(look, "Burnt") ? Bake::Burnt : Has(look, "Cooked") ? Bake::Baked : Bake::Raw;
    for (int t = 0; t < kToppings; ++t) p.toppings[static_cast<size_t>(t)] = Shown(Child(base, kToppingNames[t]));
  }
  return p;
}

struct Plate {
  GameObject* plate = nullptr;
  bool empty = true;
  Pizza pizza;
};

struct Slot {
  GameObject* slot = nullptr;
  bool free = false;  // takes a pizza
  bool holds = false;
  Pizza pizza;
};

struct View {
  std::vector<Plate> plates;  // unlocked, in slab order
  std::vector<Slot> slots;
  GameObject* baseSource[kBases] = {nullptr, nullptr, nullptr};
  GameObject* toppingSource[kToppings] = {nullptr, nullptr, nullptr, nullptr};
  // The truffle a drag serves: the last one on the tray.
  Sides sides;
  GameObject* dustBin = nullptr;
};

View SeeKitchen() {
  View v;
  GameObject* kitchen = FindHolder("Kitchen");
  if (!Shown(kitchen)) return v;
  for (const PlatePlace& place : UnlockedPlates(kitchen)) {
    Plate p;
    p.plate = place.plate;
    GameObject* item = Child(place.plate, "Item");
    if (Shown(item)) {
      p.pizza = ReadPizza(item);
      p.empty = p.pizza.base < 0;
    }
    v.plates.push_back(p);
  }
  if (GameObject* oven = Child(kitchen, "PizzaOven"); Shown(oven)) {
    for (int i = 0; i < oven->transform()->childCount(); ++i) {
      GameObject* slot = ChildAt(oven, i);
      if (!Shown(slot) || !StartsWith(slot->name(), "Slot") || Shown(Child(slot, "Locked"))) continue;
      Slot s;
      s.slot = slot;
      // A slot served from shows its emptied pizza until the next one goes in.
      GameObject* item = ChildAt(slot, 0);
      if (Shown(item)) s.pizza = ReadPizza(item);
      s.holds = s.pizza.base >= 0;
      if (s.holds) {
        if (s.pizza.bake == Bake::Raw) s.pizza.bake = Bake::Baking;
        // Only a ready pizza takes a touch in its slot.
        if (!Touchable(item) && s.pizza.bake == Bake::Baked) s.pizza.bake = Bake::Baking;
      }
      s.free = Touchable(slot) && !s.holds;
      v.slots.push_back(s);
    }
  }
  for (int b = 0; b < kBases; ++b) v.baseSource[b] = ShownStation(Child(kitchen, kBaseStations[b]), kBaseSources[b]);
  for (int t = 0; t < kToppings; ++t)
    v.toppingSource[t] = ShownStation(Child(kitchen, kToppingStations[t]), kToppingSources[t]);
  v.sides.drinks = ReadyDrinks(Child(kitchen, "BeverageManager"));
  v.sides.appetizer = ReadAppetizer(Child(kitchen, "ChickenWingsFryer"), "ChickenWingsPlate", "Fryer");
  GameObject* tray = Child(kitchen, "TruffleStation/TruffleTray");
  for (int i = 0; Shown(tray) && i < tray->transform()->childCount(); ++i) {
    GameObject* piece = ChildAt(tray, i);
    if (Touchable(piece) && Drawn(piece)) v.sides.special = piece;
  }
  v.dustBin = DustBin(kitchen);
  return v;
}

GameObject* FreeSlot(const View& v) {
  for (const Slot& s : v.slots)
    if (s.free) return s.slot;
  return nullptr;
}

Gesture Choose(const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");
  if (c.customers.empty()) return {};

  for (const Slot& s : v.slots)
    if (s.holds && s.pizza.bake == Bake::Burnt && v.dustBin) return DragTo(s.pizza.item, v.dustBin, "burnt pizza");

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& customer : c.customers) {
    for (int want : customer.wants) {
      if (Gesture g = ServeSide(kSides, v.sides, want, customer.character); g.kind != Gesture::None) return g;
      for (const Slot& s : v.slots)
        if (s.holds && s.pizza.bake == Bake::Baked && s.pizza.product() == want)
          return DragTo(s.pizza.item, customer.character, "pizza " + std::to_string(want));
      for (const Plate& p : v.plates)
        if (!p.empty && p.pizza.bake == Bake::Baked && p.pizza.product() == want)
          return DragTo(p.pizza.item, customer.character, "pizza " + std::to_string(want));
    }
  }

  // The pizzas still wanted, less those already in the oven.
  const std::vector<const Recipe*> orders = OrdersToMake<Recipe>(c, v.slots.size(), RecipeOf, [&](size_t s, int want) {
    return v.slots[s].holds && v.slots[s].pizza.product() == want;
  });

  // Give each a plate whose pizza is on its way to it, the most advanced first.
  const PlateMatch match = MatchPlates(
      orders.size(), v.plates.size(),
      [&](size_t o, size_t p) {
        const Plate& plate = v.plates[p];
        return !plate.empty && plate.pizza.bake == Bake::Raw && plate.pizza.FitsTowards(*orders[o]);
      },
      [&](size_t p) { return v.plates[p].pizza.layers(); });
  const std::vector<int>& plateOf = match.plateOf;
  const std::vector<bool>& plateUsed = match.plateUsed;

  // Work on those plates: a finished pizza into the oven, else its next topping.
  for (size_t o = 0; o < orders.size(); ++o) {
    if (plateOf[o] < 0) continue;
    const Plate& plate = v.plates[static_cast<size_t>(plateOf[o])];
    if (plate.pizza.toppings == orders[o]->toppings) {
      if (GameObject* slot = FreeSlot(v)) return DragTo(plate.pizza.item, slot, "bake");
      continue;
    }
    for (int t = 0; t < kToppings; ++t)
      if (orders[o]->toppings[t] && !plate.pizza.toppings[t] && v.toppingSource[t])
        return DragTo(v.toppingSource[t], plate.plate, "topping");
  }

  // A fresh base for a pizza that has no plate; a plate taken by a pizza
  // nobody wants goes into the bin.
  bool freePlate = false;
  for (const Plate& p : v.plates) freePlate = freePlate || p.empty;
  for (size_t o = 0; o < orders.size(); ++o) {
    if (plateOf[o] >= 0) continue;
    if (freePlate && v.baseSource[orders[o]->base]) return TapOn(v.baseSource[orders[o]->base], "base");
    if (!freePlate && v.dustBin) {
      for (size_t p = 0; p < v.plates.size(); ++p)
        if (!plateUsed[p] && !v.plates[p].empty) return DragTo(v.plates[p].pizza.item, v.dustBin, "unwanted pizza");
    }
  }

  // Wings: the fryer fills its plates at a time.
  return StartAppetizer(kSides, v.sides, c);
}

// What a shown lesson step of the pizza street asks the player to do.
enum class Asks { Nothing, RoundBase, Cheese, Olive, Bake, ToTableTop, Serve, Coins, StartFryer, Wings, IcedTea };
using Step = InGameBoardingIDs;
struct LessonStep {
  Step step;
  Asks asks;
};
constexpr LessonStep kLessonSteps[] = {
    {Step::roundPizzatapOnTheBaseMsg, Asks::RoundBase},
    {Step::pizzaInAdvanceBakeMsg, Asks::RoundBase},
    {Step::tomatoSaucePizzaBaseSelectMsg, Asks::RoundBase},
    {Step::roundPizzaAddSomeCheeseMsg, Asks::Cheese},
    {Step::pizzaInAdvanceAddCheeseMsg, Asks::Cheese},
    {Step::tomatoSaucePizzaAddCheeseMsg, Asks::Cheese},
    {Step::tomatoSaucePizzaAddTomatoSauceToPizzaMsg, Asks::Olive},
    {Step::putOliveOnPizza, Asks::Olive},
    {Step::roundPizzaReadyForBakingMsg, Asks::Bake},
    {Step::roundPizzaPlaceInTheOvenMsg, Asks::Bake},
    {Step::pizzaInAdvancePlaceInOvenMsg, Asks::Bake},
    {Step::pizzaInAdvanceDragMsg, Asks::Bake},
    {Step::tomatoSaucePizzaPizzaInOvenMsg, Asks::Bake},
    {Step::tomatoSaucePizzaDragMsg, Asks::Bake},
    {Step::roundPizzaIsDoneBakingMsg, Asks::Serve},
    {Step::roundPizzaReadyToServeMsg, Asks::Serve},
    {Step::pizzaInAdvanceReadyMsg, Asks::ToTableTop},
    {Step::pizzaInAdvancePlaceItOnTheTableTopMsg, Asks::ToTableTop},
    {Step::pizzaInAdvanceAnotherCustomerMsg, Asks::Serve},
    {Step::tomatoSaucePizzaPizzaReadyMsg, Asks::Serve},
    {Step::tomatoSaucePizzaServeToTheCustomerMsg, Asks::Serve},
    {Step::roundPizzacollectMoneyMsg, Asks::Coins},
    {Step::chickenWingsCookingMsg, Asks::StartFryer},
    {Step::garlicBreadReadyMsg, Asks::Wings},
    {Step::lemonTeaReadyToServe, Asks::IcedTea},
    {Step::coffeeReadyTapAndHandOverMsg, Asks::IcedTea},
};

Asks AskedAt(Step step) {
  for (const LessonStep& row : kLessonSteps)
    if (row.step == step) return row.asks;
  return Asks::Nothing;
}

Gesture LessonGesture(const View& v, const Counter& c, Asks asks) {
  auto firstRawPlate = [&]() -> const Plate* {
    for (const Plate& p : v.plates)
      if (!p.empty && p.pizza.bake == Bake::Raw) return &p;
    return nullptr;
  };
  switch (asks) {
    case Asks::Nothing:
      return {};
    case Asks::RoundBase:
      return v.baseSource[0] ? TapOn(v.baseSource[0], "lesson: round base") : Gesture{};
    case Asks::Cheese:
    case Asks::Olive: {
      const int topping = asks == Asks::Cheese ? 0 : 1;
      const Plate* plate = firstRawPlate();
      return plate && v.toppingSource[topping] ? DragTo(v.toppingSource[topping], plate->plate, "lesson: topping")
                                               : Gesture{};
    }
    case Asks::Bake: {
      const Plate* plate = firstRawPlate();
      GameObject* slot = FreeSlot(v);
      return plate && slot ? DragTo(plate->pizza.item, slot, "lesson: bake") : Gesture{};
    }
    case Asks::ToTableTop: {
      // The pizza baked in advance waits on an empty plate for its customer.
      GameObject* plate = nullptr;
      for (const Plate& p : v.plates)
        if (p.empty && !plate) plate = p.plate;
      for (const Slot& s : v.slots)
        if (s.holds && s.pizza.bake == Bake::Baked && plate) return DragTo(s.pizza.item, plate, "lesson: table top");
      return {};
    }
    case Asks::Serve:
      for (const Slot& s : v.slots)
        if (s.holds && s.pizza.bake == Bake::Baked)
          if (GameObject* customer = CustomerFor(c, s.pizza.product()))
            return DragTo(s.pizza.item, customer, "lesson: pizza");
      for (const Plate& p : v.plates)
        if (!p.empty && p.pizza.bake == Bake::Baked)
          if (GameObject* customer = CustomerFor(c, p.pizza.product()))
            return DragTo(p.pizza.item, customer, "lesson: pizza");
      return {};
    case Asks::Coins:
      return c.coins.empty() ? Gesture{} : TapOn(c.coins.front(), "lesson: coins");
    case Asks::StartFryer:
      return v.sides.appetizer.start && !v.sides.appetizer.busy ? TapOn(v.sides.appetizer.start, "lesson: wings on")
                                                                : Gesture{};
    case Asks::Wings: {
      GameObject* customer = CustomerFor(c, kChickenWings);
      const std::vector<GameObject*>& wings = v.sides.appetizer.ready;
      return !wings.empty() && customer ? DragTo(wings.front(), customer, "lesson: wings") : Gesture{};
    }
    case Asks::IcedTea: {
      GameObject* customer = CustomerFor(c, kIcedTea);
      const std::vector<GameObject*>& tea = v.sides.drinks;
      return !tea.empty() && customer ? DragTo(tea.front(), customer, "lesson: iced tea") : Gesture{};
    }
  }
  return {};
}

class PizzaReader : public StationReader {
 public:
  int SpecialItem() const override { return kSides.special; }
  void See() override { view_ = SeeKitchen(); }
  Gesture Choose(const Counter& counter) override { return pizza_reader::Choose(view_, counter); }
  bool LessonAsks(InGameBoardingIDs step) const override { return AskedAt(step) != Asks::Nothing; }
  Gesture Lesson(InGameBoardingIDs step, const Counter& counter) override {
    return LessonGesture(view_, counter, AskedAt(step));
  }
  // An empty plate: it takes no touch a lesson does not ask for.
  GameObject* ReadOnTarget() override {
    for (const Plate& p : view_.plates)
      if (p.empty) return p.plate;
    return view_.plates.empty() ? nullptr : view_.plates.front().plate;
  }
  float CarryLift() const override { return kCarryLift; }

 private:
  View view_;
};

}  // namespace
}  // namespace pizza_reader

std::unique_ptr<StationReader> MakePizzaReader() { return std::make_unique<pizza_reader::PizzaReader>(); }

}  // namespace autoplay
