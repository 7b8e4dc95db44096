// The popcorn street's station reader, written against the names of
// scenes/popcornstreet/PopcornStreet.h: the bag places "Plate1".."Plate4"
// and the bag "Item" on each (its shown layers "PlainPopcorn", "LimeCorn",
// "StrawberryCorn", "PineappleCorn", "BlueberryCorn", "ChocolateGanache",
// "Pretzel", "Oreo", "Umbrella"), the bag stack "PlateChunk_<L>", the mixing
// slab "PopcornMixSlab" with the popcorn's and its mixes' layers, the popcorn
// maker "PopcornMaker" (cooking while its "PopcornRedLight" is lit) and its
// bowls "PopcornBowl_<i>" (taking a touch once filled), the syrup pickers
// "<Syrup>SugarSyrupPicker_<L>" in their bottles, the topping pickers
// "<Topping>Picker_<L>", the ice-cream stands "<Flavour>IceCreamPicker_<L>",
// the cola ready as "Main Beverage", the brownie tray "SpecialItemParent"
// and the dust bin.
//
// A bucket is made in two places: its popcorn and what it is mixed with on
// the slab, then in a bag laid from the stack the slab's popcorn and over it
// the toppings; the bag goes to the customer. Cola, ice creams and
// brownies are served as they are.

#include <algorithm>
#include <string>
#include <vector>

#include "autoplay/ReaderParts.h"
#include "autoplay/Readers.h"
#include "engine/core/GameObject.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"

namespace autoplay {

namespace popcorn_reader {
namespace {

using engine::GameObject;
using namespace look;

constexpr int kStreet = 19;
constexpr int kLevels = 4;

constexpr int kPopcorn = Ingredients::Ingredient_PopcornSt_Popcorn;
constexpr int kLime = Ingredients::Ingredient_PopcornSt_Lime_Sugar;
constexpr int kStrawberry = Ingredients::Ingredient_PopcornSt_Strawberry_Sugar;
constexpr int kChocolate = Ingredients::Ingredient_PopcornSt_Chocolate;
constexpr int kPretzel = Ingredients::Ingredient_PopcornSt_Pretzel;

// What the slab mixes: the popcorn, the syrups and the chocolate.
const DishLayer kSlabLayers[] = {{kPopcorn, "PlainPopcorn"},
                                 {kLime, "LimeCorn"},
                                 {kStrawberry, "StrawberryCorn"},
                                 {Ingredients::Ingredient_PopcornSt_Pineapple_Sugar, "PineappleCorn"},
                                 {Ingredients::Ingredient_PopcornSt_Blueberry_Sugar, "BlueberryCorn"},
                                 {kChocolate, "ChocolateGanache"}};
// What a bag adds: the toppings.
const DishLayer kToppingLayers[] = {{kPretzel, "Pretzel"},
                                    {Ingredients::Ingredient_PopcornSt_Oreo, "Oreo"},
                                    {Ingredients::Ingredient_PopcornSt_Umbrella, "Umbrella"}};

// A source of the bought level: its ingredient or product, its per-level
// pickers' prefix, its station and, for a syrup, its bottles' prefix (the
// picker stands in the bottle).
struct Source {
  int id;
  const char* picker;
  const char* station;
  const char* bottle = nullptr;
};
const Source kMixes[] = {
    {kLime, "LimeSugarSyrupPicker_", "LimeSugarSyrupStation", "LimeSugarSyrup_"},
    {kStrawberry, "StrawberrySugarSyrupPicker_", "StrawberrySugarSyrupStation", "StrawberrySugarSyrup_"},
    {Ingredients::Ingredient_PopcornSt_Pineapple_Sugar, "PineappleSugarSyrupPicker_", "PineappleSugarSyrupStation",
     "PineappleSugarSyrup_"},
    {Ingredients::Ingredient_PopcornSt_Blueberry_Sugar, "BlueberrySugarSyrupPicker_", "BlueberrySugarSyrupStation",
     "BlueberrySugarSyrup_"},
    {kChocolate, "ChocolateGanachePicker_", "ChocolateGanacheStation"},
};
const Source kToppings[] = {{kPretzel, "PretzelPicker_", "PretzelStation"},
                            {Ingredients::Ingredient_PopcornSt_Oreo, "OreoPicker_", "OreoStation"},
                            {Ingredients::Ingredient_PopcornSt_Umbrella, "UmbrellaPicker_", "UmbrellaStation"}};
const Source kIceCreams[] = {{Products::Popcorn_O, "MentheIceCreamPicker_", "MentheIceCreamStation"},
                             {Products::Popcorn_K, "CassisIceCreamPicker_", "CassisIceCreamStation"}};

bool IsSlabFood(int id) {
  return std::any_of(std::begin(kSlabLayers), std::end(kSlabLayers), [&](const DishLayer& l) { return l.id == id; });
}

using Recipe = SplitRecipe;

const std::vector<Recipe>& Menu() {
  static const std::vector<Recipe> menu = SplitMenu(kStreet, &IsSlabFood);
  return menu;
}
const Recipe* RecipeOf(int product) { return RecipeIn(Menu(), product); }

// A bag place as it shows.
struct Bag : LaidDish {
  int product() const { return ProductIn(Menu()); }
  bool HasPopcorn() const { return foods.count(kPopcorn) > 0; }
};

using Sources = std::vector<std::pair<int, GameObject*>>;

struct View {
  std::vector<Bag> bags;
  GameObject* firstPlace = nullptr;
  GameObject* stack = nullptr;  // the bag stack
  GameObject* slab = nullptr;
  Foods slabFoods;
  GameObject* maker = nullptr;
  bool makerBusy = false;
  GameObject* bowl = nullptr;  // a bowl of popcorn ready
  Sources mixes, toppings, iceCreams;
  std::vector<GameObject*> drinks;
  GameObject* brownies = nullptr;
  GameObject* dustBin = nullptr;

  static GameObject* Of(const Sources& list, int id) {
    for (const auto& [what, go] : list)
      if (what == id) return go;
    return nullptr;
  }
};

// The picker of the bought level of each source that shows: a syrup's
// picker is found in its shown bottle.
void ReadSources(GameObject* kitchen, const Source* sources, size_t n, Sources& out) {
  for (size_t i = 0; i < n; ++i) {
    GameObject* station = Child(kitchen, sources[i].station);
    if (!sources[i].bottle) {
      if (GameObject* go = ShownStation(station, sources[i].picker)) out.emplace_back(sources[i].id, go);
      continue;
    }
    for (int l = 0; l < kLevels; ++l) {
      GameObject* bottle = Child(station, sources[i].bottle + std::to_string(l));
      GameObject* picker = Child(bottle, sources[i].picker + std::to_string(l));
      if (Shown(bottle) && Drawn(bottle) && Touchable(picker)) out.emplace_back(sources[i].id, picker);
    }
  }
}

View SeeKitchen() {
  View v;
  GameObject* kitchen = FindHolder("Kitchen");
  if (!Shown(kitchen)) return v;
  for (const PlatePlace& place : UnlockedPlates(kitchen)) {
    if (v.firstPlace == nullptr) v.firstPlace = place.plate;
    Bag b;
    b.place = place.plate;
    GameObject* item = Child(place.plate, "Item");
    // A served bucket leaves its place's "Item" drawn with no picture: no bag on it.
    b.laid = Drawn(item) && !SpriteName(item).empty();
    if (b.laid) {
      b.foods = ShownLayers(item, kSlabLayers, std::size(kSlabLayers));
      const Foods toppings = ShownLayers(item, kToppingLayers, std::size(kToppingLayers));
      b.foods.insert(toppings.begin(), toppings.end());
    }
    v.bags.push_back(b);
  }
  v.stack = ShownStation(Child(kitchen, "PlateStack"), "PlateChunk_");
  if (GameObject* slab = Child(kitchen, "PopcornMixSlab"); Touchable(slab)) {
    v.slab = slab;
    v.slabFoods = ShownLayers(slab, kSlabLayers, std::size(kSlabLayers));
  }
  if (GameObject* maker = Child(kitchen, "PopcornMaker"); Touchable(maker)) v.maker = maker;
  v.makerBusy = Shown(Child(kitchen, "PopcornMaker/PopcornRedLight"));
  if (GameObject* bowls = Child(kitchen, "PopcornBowls"))
    for (int i = 0; i < bowls->transform()->childCount() && !v.bowl; ++i) {
      GameObject* bowl = ChildAt(bowls, i);
      if (StartsWith(bowl->name(), "PopcornBowl_") && Touchable(bowl) && Drawn(Child(bowl, "Popcorn"))) v.bowl = bowl;
    }
  ReadSources(kitchen, kMixes, std::size(kMixes), v.mixes);
  ReadSources(kitchen, kToppings, std::size(kToppings), v.toppings);
  ReadSources(kitchen, kIceCreams, std::size(kIceCreams), v.iceCreams);
  v.drinks = ReadyDrinks(Child(kitchen, "BeverageManager"));
  v.brownies = StockedTray(Child(kitchen, "CaramelPopcornBrownieStation/SpecialItemParent"));
  v.dustBin = DustBin(kitchen);
  return v;
}

// The next gesture that brings the slab's popcorn to `slab` (the popcorn and
// its mixes): a bowl of popcorn from the maker (started when none is
// ready), then each mix; none while it waits for the maker.
Gesture MixOnSlab(const View& v, const Foods& slab, bool& waiting) {
  if (!v.slab) return {};
  if (!v.slabFoods.count(kPopcorn)) {
    if (v.bowl) return DragTo(v.bowl, v.slab, "popcorn on the slab");
    waiting = true;
    return v.maker && !v.makerBusy ? TapOn(v.maker, "popcorn maker on") : Gesture{};
  }
  for (int mix : slab)
    if (!v.slabFoods.count(mix))
      if (GameObject* source = View::Of(v.mixes, mix)) return DragTo(source, v.slab, "mix on the slab");
  return {};
}

Gesture Choose(const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");
  if (c.customers.empty()) return {};

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& customer : c.customers) {
    for (int want : customer.wants) {
      if (want == Products::Popcorn_T && !v.drinks.empty()) return DragTo(v.drinks.front(), customer.character, "cola");
      if (want == Products::Popcorn_CPB && v.brownies) return DragTo(v.brownies, customer.character, "brownie");
      if (GameObject* iceCream = View::Of(v.iceCreams, want)) return DragTo(iceCream, customer.character, "ice cream");
      for (const Bag& b : v.bags)
        if (b.laid && b.HasPopcorn() && b.product() == want)
          return DragTo(b.place, customer.character, "bucket " + std::to_string(want));
    }
  }

  // The buckets wanted, each given a bag on its way to it, the most advanced first.
  std::vector<const Recipe*> orders;
  for (const Customer& customer : c.customers)
    for (int want : customer.wants)
      if (const Recipe* r = RecipeOf(want)) orders.push_back(r);
  const PlateMatch m = MatchPlates(
      orders.size(), v.bags.size(), [&](size_t o, size_t b) { return v.bags[b].FitsTowards(*orders[o]); },
      [&](size_t b) { return v.bags[b].foods.size(); });

  // Work on those bags: the slab's popcorn first (a bag takes a topping
  // only over its popcorn), then the toppings.
  bool waiting = false;
  for (size_t o = 0; o < orders.size(); ++o) {
    if (m.plateOf[o] < 0) continue;
    const Recipe& r = *orders[o];
    const Bag& b = v.bags[static_cast<size_t>(m.plateOf[o])];
    if (b.HasPopcorn()) {
      for (int topping : r.onPlate)
        if (!b.foods.count(topping))
          if (GameObject* source = View::Of(v.toppings, topping)) return DragTo(source, b.place, "topping on the bag");
      continue;
    }
    if (v.slabFoods == r.slab) return DragTo(v.slab, b.place, "the slab's popcorn into the bag");
    if (std::includes(r.slab.begin(), r.slab.end(), v.slabFoods.begin(), v.slabFoods.end())) {
      const Gesture g = MixOnSlab(v, r.slab, waiting);
      if (g.kind != Gesture::None || waiting) return g;
    }
  }

  // A fresh bag for a bucket that has none; a bag or a slab nobody wants
  // goes into the bin.
  bool bagless = false;
  for (size_t o = 0; o < orders.size(); ++o) bagless = bagless || m.plateOf[o] < 0;
  if (bagless && v.stack)
    for (const Bag& b : v.bags)
      if (!b.laid) return TapOn(v.stack, "bag");
  if (bagless && v.dustBin)
    for (size_t b = 0; b < v.bags.size(); ++b)
      if (!m.plateUsed[b] && v.bags[b].laid && !v.bags[b].foods.empty())
        return DragTo(v.bags[b].place, v.dustBin, "unwanted bucket");
  if (v.slabFoods.size() > 1 && v.dustBin && !waiting) {
    bool wanted = false;
    for (const Recipe* r : orders)
      wanted = wanted || std::includes(r->slab.begin(), r->slab.end(), v.slabFoods.begin(), v.slabFoods.end());
    if (!wanted) return DragTo(v.slab, v.dustBin, "unwanted slab popcorn");
  }
  return {};
}

using Step = InGameBoardingIDs;

// The steps of the street's lessons that ask for a gesture.
bool Asks(Step step) {
  switch (step) {
    case Step::popcornTapOnPopcornMaker:
    case Step::popcornDragPopcornToBowl:
    case Step::popcornDragLimeSugarSyrup:
    case Step::popcornTapOnPopcornPlate:
    case Step::popcornDragPopcornToBucket:
    case Step::popcornDragPretzelToBucket:
    case Step::popcornServerToCustomer:
    case Step::popcornLv15TapOnPopcornMaker:
    case Step::popcornLv15DragPopcornToBowl:
    case Step::popcornDragStrawberrySyrupToBowl:
    case Step::popcornDragChocolateGanacheToBowl:
    case Step::popcornTapOnPopcornBucket:
    case Step::popcornPlacePopcornToBucket:
    case Step::popcornDragMentheIceCreamToCustomer:
      return true;
    default:
      return false;
  }
}

const Bag* FirstLaid(const View& v) {
  for (const Bag& b : v.bags)
    if (b.laid) return &b;
  return nullptr;
}

Gesture OnSlab(const View& v, GameObject* source, const char* why) {
  return source && v.slab ? DragTo(source, v.slab, why) : Gesture{};
}
Gesture OnFirstBag(const View& v, GameObject* source, const char* why) {
  const Bag* bag = FirstLaid(v);
  return source && bag ? DragTo(source, bag->place, why) : Gesture{};
}

Gesture LessonGesture(const View& v, Step step, const Counter& c) {
  switch (step) {
    case Step::popcornTapOnPopcornMaker:
    case Step::popcornLv15TapOnPopcornMaker:
      return v.maker ? TapOn(v.maker, "lesson: popcorn maker on") : Gesture{};
    case Step::popcornDragPopcornToBowl:
    case Step::popcornLv15DragPopcornToBowl:
      return OnSlab(v, v.bowl, "lesson: popcorn on the slab");
    case Step::popcornDragLimeSugarSyrup:
      return OnSlab(v, View::Of(v.mixes, kLime), "lesson: lime syrup");
    case Step::popcornDragStrawberrySyrupToBowl:
      return OnSlab(v, View::Of(v.mixes, kStrawberry), "lesson: strawberry syrup");
    case Step::popcornDragChocolateGanacheToBowl:
      return OnSlab(v, View::Of(v.mixes, kChocolate), "lesson: chocolate ganache");
    case Step::popcornTapOnPopcornPlate:
    case Step::popcornTapOnPopcornBucket:
      return v.stack ? TapOn(v.stack, "lesson: bag") : Gesture{};
    case Step::popcornDragPopcornToBucket:
    case Step::popcornPlacePopcornToBucket:
      return OnFirstBag(v, v.slab, "lesson: the slab's popcorn into the bag");
    case Step::popcornDragPretzelToBucket:
      return OnFirstBag(v, View::Of(v.toppings, kPretzel), "lesson: pretzel");
    case Step::popcornServerToCustomer: {
      const Bag* bag = FirstLaid(v);
      GameObject* customer = bag ? CustomerFor(c, bag->product()) : nullptr;
      return customer ? DragTo(bag->place, customer, "lesson: serve the bucket") : Gesture{};
    }
    case Step::popcornDragMentheIceCreamToCustomer: {
      GameObject* iceCream = View::Of(v.iceCreams, Products::Popcorn_O);
      GameObject* customer = CustomerFor(c, Products::Popcorn_O);
      return iceCream && customer ? DragTo(iceCream, customer, "lesson: menthe ice cream") : Gesture{};
    }
    default:
      return {};
  }
}

class PopcornReader : public StationReader {
 public:
  int SpecialItem() const override { return Products::Popcorn_CPB; }
  void See() override { view_ = SeeKitchen(); }
  Gesture Choose(const Counter& counter) override { return popcorn_reader::Choose(view_, counter); }
  bool LessonAsks(InGameBoardingIDs step) const override { return Asks(step); }
  Gesture Lesson(InGameBoardingIDs step, const Counter& counter) override {
    return LessonGesture(view_, step, counter);
  }
  // A bag place: during a lesson it takes only the serve the lesson asks for.
  GameObject* ReadOnTarget() override { return view_.firstPlace; }
  float CarryLift() const override { return kCarryLift; }

 private:
  View view_;
};

}  // namespace
}  // namespace popcorn_reader

std::unique_ptr<StationReader> MakePopcornReader() { return std::make_unique<popcorn_reader::PopcornReader>(); }

}  // namespace autoplay
