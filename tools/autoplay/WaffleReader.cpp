// The waffle street's station reader, written against the names of
// scenes/wafflestreet/WaffleStreet.h: the plate places "Plate1".."Plate4"
// and the dish "Item" on each (its shown layers "W", "I", "Chs", "Ss", "Ms",
// "Bs", "Str", "B", "Bb"), the plate stack "PlateChunk_<L>", the waffle slab
// "WaffleSlab" with the same layers but the fruit, the waffle maker
// "WaffleMaker" (cooking while its "WaffleRedLight" is lit) and the top
// waffle of its stack "Waffle_<i>", the toppings "StrawBerry_<L>",
// "Banana_<L>", "Blackberry_<L>", the syrups "<Syrup>_<L>", the ice-cream tub
// "IceCream_<L>", the milkshakes "VanilaMilkShake_<L>" and
// "ChocolateMilkShake_<L>", the hot chocolate ready as "Main Beverage", the
// cupcake tray "SpecialItem Parent" and the dust bin.
//
// A dish is built in two places: its waffle or ice cream and its one syrup
// on the slab, its fruit on a plate laid from the stack; the slab's dish goes
// onto the plate, and the plate to the customer. Drinks, milkshakes and
// cupcakes are served as they are.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "autoplay/ReaderParts.h"
#include "autoplay/Readers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"

namespace autoplay {

namespace waffle_reader {
namespace {

using engine::GameObject;
using namespace look;

constexpr int kStreet = 8;

constexpr int kWaffle = Ingredients::Ingredient_Waffle;
constexpr int kIcecream = Ingredients::Ingredient_Icecream;

using Layer = DishLayer;
// What the slab builds: the bases and the syrups.
const Layer kStackLayers[] = {{kWaffle, "W"},
                              {kIcecream, "I"},
                              {Ingredients::Ingredient_ChocolateSyrup, "Chs"},
                              {Ingredients::Ingredient_Strawberry_Syrup, "Ss"},
                              {Ingredients::Ingredient_Maple_Syrup, "Ms"},
                              {Ingredients::Ingredient_Blueberry_Syrup, "Bs"}};
// What a plate adds: the fruit.
const Layer kFruitLayers[] = {{Ingredients::Ingredient_Strawberry, "Str"},
                              {Ingredients::Ingredient_Banana, "B"},
                              {Ingredients::Ingredient_Blackberries, "Bb"}};

// A source of the bought level: its ingredient or product, its per-level
// objects' prefix and the stand they are on.
struct Source {
  int id;
  const char* prefix;
  const char* station;
};
const Source kSyrups[] = {{Ingredients::Ingredient_ChocolateSyrup, "ChocolateSyrup_", "ChocolateSyrupTray"},
                          {Ingredients::Ingredient_Strawberry_Syrup, "StrawberrySyrup_", "StrawberrySyrupTray"},
                          {Ingredients::Ingredient_Maple_Syrup, "MapleSyrup_", "MapleSyrupTray"},
                          {Ingredients::Ingredient_Blueberry_Syrup, "BlueberrySyrup_", "BlueberrySyrupTray"}};
const Source kFruits[] = {{Ingredients::Ingredient_Strawberry, "StrawBerry_", "StrawberryTray"},
                          {Ingredients::Ingredient_Banana, "Banana_", "BananaTray"},
                          {Ingredients::Ingredient_Blackberries, "Blackberry_", "BlackberryTray"}};
const Source kShakes[] = {{Products::Vanila_MilkShake, "VanilaMilkShake_", "VanillaThickShakeTray"},
                          {Products::Chocolate_MilkShake, "ChocolateMilkShake_", "ChocolateThickShakeTray"}};

bool IsStackFood(int id) {
  return std::any_of(std::begin(kStackLayers), std::end(kStackLayers), [&](const Layer& l) { return l.id == id; });
}
bool IsBase(int id) { return id == kWaffle || id == kIcecream; }

using Recipe = SplitRecipe;

const std::vector<Recipe>& Menu() {
  static const std::vector<Recipe> menu = SplitMenu(kStreet, &IsStackFood);
  return menu;
}
const Recipe* RecipeOf(int product) { return RecipeIn(Menu(), product); }

// A plate place as it shows.
struct Plate : LaidDish {
  int product() const { return ProductIn(Menu()); }
  bool HasStack() const { return foods.count(kWaffle) || foods.count(kIcecream); }
};

struct View {
  std::vector<Plate> plates;
  GameObject* firstPlace = nullptr;
  GameObject* stack = nullptr;  // the plate stack
  GameObject* slab = nullptr;
  Foods slabFoods;
  GameObject* maker = nullptr;
  bool makerBusy = false;
  GameObject* waffle = nullptr;  // the maker's top waffle
  GameObject* tub = nullptr;
  std::vector<std::pair<int, GameObject*>> syrups, fruits, shakes;
  std::vector<GameObject*> drinks;
  GameObject* cupcakes = nullptr;
  GameObject* dustBin = nullptr;

  static GameObject* Of(const std::vector<std::pair<int, GameObject*>>& list, int id) {
    for (const auto& [what, go] : list)
      if (what == id) return go;
    return nullptr;
  }
  bool SlabHasSyrup() const {
    return std::any_of(slabFoods.begin(), slabFoods.end(), [](int id) { return IsStackFood(id) && !IsBase(id); });
  }
};

void ReadSources(GameObject* kitchen, const Source* sources, size_t n, std::vector<std::pair<int, GameObject*>>& out) {
  for (size_t i = 0; i < n; ++i)
    if (GameObject* go = ShownStation(Child(kitchen, sources[i].station), sources[i].prefix))
      out.emplace_back(sources[i].id, go);
}

View SeeKitchen() {
  View v;
  GameObject* kitchen = FindHolder("Kitchen");
  if (!Shown(kitchen)) return v;
  if (GameObject* plates = Child(kitchen, "Plates"); Shown(plates)) {
    for (int i = 1;; ++i) {
      GameObject* place = Child(plates, "Plate" + std::to_string(i));
      if (place == nullptr) break;
      if (v.firstPlace == nullptr && Touchable(place)) v.firstPlace = place;
      if (!Touchable(place) || Shown(Child(place, "Lock"))) continue;
      Plate p;
      p.place = place;
      GameObject* item = Child(place, "Item");
      // A served dish leaves its place's "Item" drawn with no picture: no plate on it.
      p.laid = Drawn(item) && !SpriteName(item).empty();
      if (p.laid) {
        p.foods = ShownLayers(item, kStackLayers, std::size(kStackLayers));
        const Foods fruit = ShownLayers(item, kFruitLayers, std::size(kFruitLayers));
        p.foods.insert(fruit.begin(), fruit.end());
      }
      v.plates.push_back(p);
    }
  }
  v.stack = ShownStation(Child(kitchen, "PlateStack"), "PlateChunk_");
  if (GameObject* slab = Child(kitchen, "WaffleSlab"); Touchable(slab)) {
    v.slab = slab;
    v.slabFoods = ShownLayers(slab, kStackLayers, std::size(kStackLayers));
  }
  if (GameObject* maker = Child(kitchen, "WaffleMaker"); Touchable(maker)) v.maker = maker;
  v.makerBusy = Shown(Child(kitchen, "WaffleMaker/WaffleRedLight"));
  v.waffle = ShownStation(Child(kitchen, "WaffleStack"), "Waffle_");
  v.tub = ShownStation(Child(kitchen, "IcecreamTray"), "IceCream_");
  ReadSources(kitchen, kSyrups, std::size(kSyrups), v.syrups);
  ReadSources(kitchen, kFruits, std::size(kFruits), v.fruits);
  ReadSources(kitchen, kShakes, std::size(kShakes), v.shakes);
  v.drinks = ReadyDrinks(Child(kitchen, "BeverageManager"));
  v.cupcakes = StockedTray(Child(kitchen, "CupcakeStation/SpecialItem Parent"));
  if (GameObject* bin = Child(kitchen, "DustBin"); Touchable(bin)) v.dustBin = bin;
  return v;
}

// The next gesture that brings the slab's dish to `stack` (bases and one
// syrup): a waffle from the maker (started when it has none), a scoop of ice
// cream, then the syrup; none while it waits for the maker.
Gesture BuildOnSlab(const View& v, const Foods& stack, bool& waiting) {
  if (!v.slab) return {};
  for (int base : {kWaffle, kIcecream}) {
    if (!stack.count(base) || v.slabFoods.count(base)) continue;
    if (base == kIcecream) return v.tub ? TapOn(v.tub, "ice cream on the slab") : Gesture{};
    if (v.waffle) return DragTo(v.waffle, v.slab, "waffle on the slab");
    waiting = true;
    return v.maker && !v.makerBusy ? TapOn(v.maker, "waffle maker on") : Gesture{};
  }
  for (int syrup : stack)
    if (!IsBase(syrup) && !v.slabFoods.count(syrup))
      if (GameObject* bottle = View::Of(v.syrups, syrup)) return DragTo(bottle, v.slab, "syrup on the slab");
  return {};
}

Gesture Choose(const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");
  if (c.customers.empty()) return {};

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& customer : c.customers) {
    for (int want : customer.wants) {
      if (want == Products::RedVelvetHotChocolate && !v.drinks.empty())
        return DragTo(v.drinks.front(), customer.character, "hot chocolate");
      if (want == Products::CupCake && v.cupcakes) return DragTo(v.cupcakes, customer.character, "cupcake");
      if (GameObject* shake = View::Of(v.shakes, want)) return DragTo(shake, customer.character, "milkshake");
      for (const Plate& p : v.plates)
        if (p.laid && !p.foods.empty() && p.product() == want)
          return DragTo(p.place, customer.character, "dish " + std::to_string(want));
    }
  }

  // The dishes wanted, each given a plate whose dish is on its way to it,
  // the most advanced first.
  std::vector<const Recipe*> orders;
  for (const Customer& customer : c.customers)
    for (int want : customer.wants)
      if (const Recipe* r = RecipeOf(want)) orders.push_back(r);
  const PlateMatch m = MatchPlates(
      orders.size(), v.plates.size(), [&](size_t o, size_t p) { return v.plates[p].FitsTowards(*orders[o]); },
      [&](size_t p) { return v.plates[p].foods.size(); });

  // Work on those plates: the fruit first, then the slab's dish.
  bool waiting = false;
  for (size_t o = 0; o < orders.size(); ++o) {
    if (m.plateOf[o] < 0) continue;
    const Recipe& r = *orders[o];
    const Plate& p = v.plates[static_cast<size_t>(m.plateOf[o])];
    for (int fruit : r.onPlate)
      if (!p.foods.count(fruit))
        if (GameObject* source = View::Of(v.fruits, fruit)) return DragTo(source, p.place, "fruit on the plate");
    if (p.HasStack()) continue;
    if (v.slabFoods == r.slab) return DragTo(v.slab, p.place, "the slab's dish on the plate");
    if (std::includes(r.slab.begin(), r.slab.end(), v.slabFoods.begin(), v.slabFoods.end())) {
      const Gesture g = BuildOnSlab(v, r.slab, waiting);
      if (g.kind != Gesture::None || waiting) return g;
    }
  }

  // A fresh plate for a dish that has none; a plate or a slab dish nobody
  // wants goes into the bin.
  bool plateless = false;
  for (size_t o = 0; o < orders.size(); ++o) plateless = plateless || m.plateOf[o] < 0;
  if (plateless && v.stack)
    for (const Plate& p : v.plates)
      if (!p.laid) return TapOn(v.stack, "plate");
  if (plateless && v.dustBin)
    for (size_t p = 0; p < v.plates.size(); ++p)
      if (!m.plateUsed[p] && v.plates[p].laid && !v.plates[p].foods.empty())
        return DragTo(v.plates[p].place, v.dustBin, "unwanted dish");
  if (!v.slabFoods.empty() && v.dustBin && !waiting) {
    bool wanted = false;
    for (const Recipe* r : orders)
      wanted = wanted || std::includes(r->slab.begin(), r->slab.end(), v.slabFoods.begin(), v.slabFoods.end());
    if (!wanted && v.SlabHasSyrup()) return DragTo(v.slab, v.dustBin, "unwanted slab dish");
  }
  return {};
}

using Step = InGameBoardingIDs;

// The steps of the street's lessons that ask for a gesture.
bool Asks(Step step) {
  switch (step) {
    case Step::TapOnWaffleMaker:
    case Step::DragWaffleToTable:
    case Step::PlaceWaffleOnTable:
    case Step::DragChocolateSyrup:
    case Step::DragChocolateSyrupOnWaffle:
    case Step::TapOnWafflePlate:
    case Step::DragWaffleToPlate:
    case Step::PlaceWaffleOnPlate:
    case Step::ServeWaffleToCustomer:
    case Step::TapOnIceCreamAgain:
    case Step::DragBlueberrySyrup:
    case Step::DragBlueberrySyrupOnTable:
    case Step::DragIceCreamDishToCustomer:
    case Step::TapOnIceCream_Level15:
    case Step::PrepareSomeWaffle_Level15:
    case Step::DragWaffleOnTable_Level15:
    case Step::PlaceWaffleToTable_Level15:
    case Step::DragStrawberySyrupOnTable_Level15:
    case Step::PlaceStrawberySyrupOnTable_Level15:
    case Step::TapOnPlateChuck_level15:
    case Step::DragWaffleToPlate_level15:
    case Step::PlaceWaffleOnPlate_level15:
    case Step::ServeWaffleToCustomer_level15:
      return true;
    default:
      return false;
  }
}

const Plate* FirstLaid(const View& v) {
  for (const Plate& p : v.plates)
    if (p.laid) return &p;
  return nullptr;
}

// The lesson's dish from the slab to the first laid plate and on to its
// customer, a plate laid first when none is.
Gesture PlateAndServe(const View& v, const Counter& c, const char* why) {
  const Plate* plate = FirstLaid(v);
  if (plate && plate->HasStack()) {
    GameObject* customer = CustomerFor(c, plate->product());
    return customer ? DragTo(plate->place, customer, why) : Gesture{};
  }
  if (!v.slabFoods.empty() && plate) return DragTo(v.slab, plate->place, "lesson: the dish on the plate");
  return v.stack && !v.slabFoods.empty() ? TapOn(v.stack, "lesson: plate") : Gesture{};
}

Gesture SyrupOnSlab(const View& v, int syrup, const char* why) {
  GameObject* bottle = View::Of(v.syrups, syrup);
  return bottle && v.slab ? DragTo(bottle, v.slab, why) : Gesture{};
}

Gesture LessonGesture(const View& v, Step step, const Counter& c) {
  switch (step) {
    case Step::TapOnWaffleMaker:
    case Step::PrepareSomeWaffle_Level15:
      return v.maker ? TapOn(v.maker, "lesson: waffle maker on") : Gesture{};
    case Step::DragWaffleToTable:
    case Step::PlaceWaffleOnTable:
    case Step::DragWaffleOnTable_Level15:
    case Step::PlaceWaffleToTable_Level15:
      return v.waffle && v.slab ? DragTo(v.waffle, v.slab, "lesson: waffle on the slab") : Gesture{};
    case Step::DragChocolateSyrup:
    case Step::DragChocolateSyrupOnWaffle:
      return SyrupOnSlab(v, Ingredients::Ingredient_ChocolateSyrup, "lesson: chocolate syrup");
    case Step::DragBlueberrySyrup:
    case Step::DragBlueberrySyrupOnTable:
      return SyrupOnSlab(v, Ingredients::Ingredient_Blueberry_Syrup, "lesson: blueberry syrup");
    case Step::DragStrawberySyrupOnTable_Level15:
    case Step::PlaceStrawberySyrupOnTable_Level15:
      return SyrupOnSlab(v, Ingredients::Ingredient_Strawberry_Syrup, "lesson: strawberry syrup");
    case Step::TapOnIceCreamAgain:
    case Step::TapOnIceCream_Level15:
      return v.tub ? TapOn(v.tub, "lesson: ice cream") : Gesture{};
    case Step::TapOnWafflePlate:
    case Step::TapOnPlateChuck_level15:
      return v.stack ? TapOn(v.stack, "lesson: plate") : Gesture{};
    case Step::DragWaffleToPlate:
    case Step::PlaceWaffleOnPlate:
    case Step::DragWaffleToPlate_level15:
    case Step::PlaceWaffleOnPlate_level15:
    case Step::ServeWaffleToCustomer:
    case Step::ServeWaffleToCustomer_level15:
    case Step::DragIceCreamDishToCustomer:
      return PlateAndServe(v, c, "lesson: serve the waffle");
    default:
      return {};
  }
}

class WaffleReader : public StationReader {
 public:
  int SpecialItem() const override { return Products::CupCake; }
  void See() override { view_ = SeeKitchen(); }
  Gesture Choose(const Counter& counter) override { return waffle_reader::Choose(view_, counter); }
  bool LessonAsks(InGameBoardingIDs step) const override { return Asks(step); }
  Gesture Lesson(InGameBoardingIDs step, const Counter& counter) override {
    return LessonGesture(view_, step, counter);
  }
  // A plate place: during a lesson it takes only the serve the lesson asks for.
  GameObject* ReadOnTarget() override { return view_.firstPlace; }
  float CarryLift() const override { return kCarryLift; }

 private:
  View view_;
};

}  // namespace
}  // namespace waffle_reader

std::unique_ptr<StationReader> MakeWaffleReader() { return std::make_unique<waffle_reader::WaffleReader>(); }

}  // namespace autoplay
