// The barbecue street's station reader, written against the names of
// scenes/bbqstreet/BBQStreet.h: the plate places "plate1".."plate4" and the
// plate "Item" on each (its shown foods "PorkChops", "GrilledCorn",
// "GrilledZucchini", "Bread"), the side trays "SideTray1", "SideTray2" and
// their "Item" ("MashedPotato", "HushPuppies", "BakedBeans", "Bread"), the
// plate stack "PorkChopsPlatesChunk", the raw pork chops "PorkChopsRaw_<L>"
// and the grills' chops ("PorkChops_Cooking", "_Cooked", "_Burnt"), the side
// supplies "<Side>_<L>" of the bought level, the root beer ready as "Main
// Beverage", the oven "Mac n cheese oven" and its "MacNCheesePlate"s (child
// 0 their root beer), the fryer "Corn Dog Fryer" and its "CornDogPlate"s
// (child 0 their zucchini), the merchandise "<Item>_<L>", the key-lime-pie
// tray "SpecialItem Parent" and the dust bin.
//
// A dish is built where it is served from: a pork chop grilled and laid on a
// plate from the stack with its sides, the sides on a tray, the root beer on
// a mac and cheese, the zucchini on a corn dog; root beer, merchandise and
// the pie are served as they are.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "autoplay/PlaceDishes.h"
#include "autoplay/ReaderParts.h"
#include "autoplay/Readers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"

namespace autoplay {

namespace bbq_reader {
namespace {

using engine::GameObject;
using namespace look;

constexpr int kStreet = 6;

constexpr int kPorkChop = Ingredients::Ingredient_BBQ_PorkChops;
constexpr int kMash = Ingredients::Ingredient_BBQ_MashedPotato;
constexpr int kPuppies = Ingredients::Ingredient_BBQ_HushPuppies;
constexpr int kCorn = Ingredients::Ingredient_BBQ_GrilledCorn;
constexpr int kRootBeer = Ingredients::Ingredient_BBQ_RootBeer;
constexpr int kZucchini = Ingredients::Ingredient_BBQ_GrilledZucchini;
constexpr int kMac = Ingredients::Ingredient_BBQ_MacCheese;
constexpr int kBread = Ingredients::Ingredient_BBQ_ArtisanBread;
constexpr int kBeans = Ingredients::Ingredient_BBQ_BackedBeans;
constexpr int kCornDog = Ingredients::Ingredient_BBQ_CornDog;

// Where a dish is built and served from.
enum class Holder { Plate, Tray, Mac, CornDog };

struct Food {
  int id;
  const char* name;  // on a plate's or tray's "Item"
};
const Food kPlateFoods[] = {
    {kPorkChop, "PorkChops"}, {kCorn, "GrilledCorn"}, {kZucchini, "GrilledZucchini"}, {kBread, "Bread"}};
const Food kTrayFoods[] = {
    {kMash, "MashedPotato"}, {kPuppies, "HushPuppies"}, {kBeans, "BakedBeans"}, {kBread, "Bread"}};
// The side supplies: ingredient, supply prefix, the station they stand on.
const StockPlace kSupplies[] = {
    {kMash, "MashedPotato_", "MashedPotatoTray"}, {kPuppies, "HushPuppies_", "HushPuppiesTray"},
    {kBeans, "BakedBeans_", "BakedBeansTray"},    {kBread, "Bread_", "ArtisanBreadTray"},
    {kCorn, "GrilledCorn_", "GrilledCornTray"},   {kZucchini, "GrilledZucchini_", "GrilledZucchiniTray"}};
const StockPlace kShelves[] = {{Products::CottonCandy, "CottonCandy_", "CottonCandyTray"},
                               {Products::Lollipop, "Lollipop_", "LollipopTray"},
                               {Products::Mugs, "Mug_", "MugTray"},
                               {Products::Caps, "Cap_", "CapTray"}};

using Recipe = KindRecipe<Holder>;
using Dish = PlaceDish<Holder>;

const std::vector<Recipe>& Menu() {
  static const std::vector<Recipe> menu =
      MenuByKind<Holder>(kStreet, [](const Foods& foods, int) -> std::optional<Holder> {
        if (foods.count(kPorkChop)) return Holder::Plate;
        if (foods.count(kMac)) return Holder::Mac;
        if (foods.count(kCornDog)) return Holder::CornDog;
        if (foods.count(kRootBeer)) return std::nullopt;  // the root beer alone is served from its dispenser
        return Holder::Tray;
      });
  return menu;
}

struct View {
  std::vector<Dish> dishes;  // plates, trays, then the cookers' plates
  GameObject* stack = nullptr;
  GameObject* raw = nullptr;
  PanFoods chops;  // on the grills
  Stocks supplies;
  Stocks shelves;
  std::vector<GameObject*> rootBeer;
  GameObject* oven = nullptr;
  GameObject* fryer = nullptr;
  bool ovenBusy = false;
  bool fryerBusy = false;
  GameObject* pie = nullptr;
  GameObject* dustBin = nullptr;
  GameObject* firstSlot = nullptr;
};

void ReadFoods(GameObject* item, const Food* foods, size_t n, Dish& d) {
  for (size_t f = 0; f < n; ++f)
    if (Drawn(Child(item, foods[f].name))) d.foods.insert(foods[f].id);
}

View SeeKitchen() {
  View v;
  GameObject* kitchen = FindHolder("Kitchen");
  if (!Shown(kitchen)) return v;
  ReadPlaces(
      Child(kitchen, "Plates"), "plate", Holder::Plate, v.dishes,
      [](GameObject*, GameObject* item, Dish& d) {
        d.laid = Drawn(item);
        if (d.laid) ReadFoods(item, kPlateFoods, std::size(kPlateFoods), d);
      },
      &v.firstSlot);
  ReadPlaces(Child(kitchen, "SideTrays"), "SideTray", Holder::Tray, v.dishes,
             [](GameObject*, GameObject* item, Dish& d) {
               d.laid = true;
               if (Shown(item)) ReadFoods(item, kTrayFoods, std::size(kTrayFoods), d);
             });
  ReadCookerPlates(Child(kitchen, "MacNCheeseStation"), "MacNCheeseSlot", "MacNCheesePlate", Holder::Mac, kMac,
                   kRootBeer, v.dishes);
  ReadCookerPlates(Child(kitchen, "CornDogPlate"), "CornDogSlot", "CornDogPlate", Holder::CornDog, kCornDog, kZucchini,
                   v.dishes);
  if (GameObject* stack = Child(kitchen, "PlateStack/PorkChopsPlatesChunk"); Touchable(stack)) v.stack = stack;
  v.raw = ShownStation(Child(kitchen, "PorkChopsTray"), "PorkChopsRaw_");
  v.chops = ReadPanFoods(Child(kitchen, "Grills"), "Grill", "GrillLock", "PorkChops");
  v.supplies = ReadStocks(kitchen, kSupplies);
  v.shelves = ReadStocks(kitchen, kShelves);
  v.rootBeer = ReadyDrinks(Child(kitchen, "BeverageManager"));
  if (GameObject* oven = Child(kitchen, "MacNCheeseStation/Mac n cheese oven"); Touchable(oven)) v.oven = oven;
  v.ovenBusy = Shown(Child(kitchen, "MacNCheeseStation/Mac n cheese oven/OvenLightRed"));
  if (GameObject* fryer = Child(kitchen, "CornDogPlate/Corn Dog Fryer"); Touchable(fryer)) v.fryer = fryer;
  v.fryerBusy = Shown(Child(kitchen, "CornDogPlate/Corn Dog Fryer/FryerLightRed"));
  v.pie = StockedTray(Child(kitchen, "KeyLimePieStation/SpecialItem Parent"));
  if (GameObject* bin = Child(kitchen, "DustBin"); Touchable(bin)) v.dustBin = bin;
  return v;
}

// Where `food` is taken from: the grills' chops, the dispensers' root beer,
// else the side's supply.
GameObject* SourceOf(const View& v, int food) {
  if (food == kPorkChop) return v.chops.Cooked();
  if (food == kRootBeer) return v.rootBeer.empty() ? nullptr : v.rootBeer.front();
  return StockOf(v.supplies, food);
}

Gesture Choose(const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");
  if (c.customers.empty()) return {};

  for (const PanFood& chop : v.chops.ready)
    if (chop.burnt && v.dustBin) return DragTo(chop.item, v.dustBin, "burnt pork chop");

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& customer : c.customers) {
    for (int want : customer.wants) {
      if (want == Products::Rb && !v.rootBeer.empty())
        return DragTo(v.rootBeer.front(), customer.character, "root beer");
      if (want == Products::MiniKeyLimePie && v.pie) return DragTo(v.pie, customer.character, "key-lime pie");
      for (const auto& [product, shelf] : v.shelves)
        if (product == want) return DragTo(shelf, customer.character, "merchandise");
      if (Gesture g = ServeReadyDish(v.dishes, Menu(), want, customer.character); g.kind != Gesture::None) return g;
    }
  }

  // The dishes wanted, each given a place whose dish is on its way to it,
  // the most advanced first.
  const std::vector<const Recipe*> orders = WantedDishes(c, Menu());
  const PlateMatch match = MatchPlaces(orders, v.dishes);
  const std::vector<int>& placeOf = match.plateOf;

  // Work on those places: a plate takes its pork chop first.
  bool chopWanted = false;
  for (size_t o = 0; o < orders.size(); ++o) {
    const Recipe& r = *orders[o];
    if (placeOf[o] < 0) {
      if (r.holder == Holder::Plate) chopWanted = true;
      continue;
    }
    const Dish& d = v.dishes[static_cast<size_t>(placeOf[o])];
    if (r.holder == Holder::Plate && !d.foods.count(kPorkChop)) {
      chopWanted = true;
      if (GameObject* chop = SourceOf(v, kPorkChop)) return DragTo(chop, d.place, "pork chop");
      continue;
    }
    for (int food : r.foods)
      if (!d.foods.count(food))
        if (GameObject* source = SourceOf(v, food)) return DragTo(source, d.place, "side");
  }
  if (chopWanted && v.chops.cooking == 0 && v.chops.Cooked() == nullptr && v.raw)
    return TapOn(v.raw, "pork chop on a grill");

  // A fresh plate for a pork-chop dish that has none; a place taken by a
  // dish nobody wants goes into the bin.
  for (size_t o = 0; o < orders.size(); ++o) {
    if (placeOf[o] >= 0) continue;
    if (orders[o]->holder == Holder::Plate && v.stack)
      for (const Dish& d : v.dishes)
        if (d.holder == Holder::Plate && !d.laid) return TapOn(v.stack, "plate");
    if (Gesture g = BinUnwantedDishFor(o, orders, match, v.dishes, {Holder::Plate, Holder::Tray}, v.dustBin);
        g.kind != Gesture::None)
      return g;
  }

  // The cookers fill their plates at a time.
  if (MoreWanted(orders, v.dishes, Holder::Mac) && v.oven && !v.ovenBusy) return TapOn(v.oven, "oven on");
  if (MoreWanted(orders, v.dishes, Holder::CornDog) && v.fryer && !v.fryerBusy) return TapOn(v.fryer, "fryer on");
  return {};
}

using Step = InGameBoardingIDs;

// The steps of the street's lessons that ask for a gesture.
bool Asks(Step step) {
  switch (step) {
    case Step::tapOnMashPotato:
    case Step::dragMashPotatoToPlate:
    case Step::serveMashPotatoToCustomer:
    case Step::tapOnPorkChop:
    case Step::tapOnPlate:
    case Step::dragPorkChopOnPlate:
    case Step::servePorkChopToCustomer:
    case Step::tapOnOven:
    case Step::tapOnRootBeer:
    case Step::rootBeerOnThePlate:
    case Step::serveRootBeerToCustomer:
    case Step::tapOnCornDogFryer:
    case Step::tapOnGrilledPotatos:
    case Step::dragGrilledPotatoOnCornDogPlate:
    case Step::serveCornDogToCustomer:
      return true;
    default:
      return false;
  }
}

const Dish* FirstDish(const View& v, Holder holder, bool withFood) { return FirstDishOf(v.dishes, holder, withFood); }

Gesture ServeFrom(const Dish* d, const Counter& c, const char* why) { return ServeDishFrom(d, Menu(), c, why); }

Gesture LessonGesture(const View& v, Step step, const Counter& c) {
  switch (step) {
    case Step::tapOnMashPotato:
    case Step::dragMashPotatoToPlate: {
      const Dish* tray = FirstDish(v, Holder::Tray, false);
      GameObject* mash = StockOf(v.supplies, kMash);
      return tray && mash ? DragTo(mash, tray->place, "lesson: mashed potato") : Gesture{};
    }
    case Step::serveMashPotatoToCustomer:
      return ServeFrom(FirstDish(v, Holder::Tray, true), c, "lesson: serve the tray");
    case Step::tapOnPorkChop:
      return v.raw ? TapOn(v.raw, "lesson: pork chop") : Gesture{};
    case Step::tapOnPlate:
      return v.stack ? TapOn(v.stack, "lesson: plate") : Gesture{};
    case Step::dragPorkChopOnPlate: {
      const Dish* plate = FirstDish(v, Holder::Plate, false);
      GameObject* chop = v.chops.Cooked();
      return plate && chop ? DragTo(chop, plate->place, "lesson: chop on the plate") : Gesture{};
    }
    case Step::servePorkChopToCustomer:
      return ServeFrom(FirstDish(v, Holder::Plate, true), c, "lesson: serve the plate");
    case Step::tapOnOven:
      return v.oven ? TapOn(v.oven, "lesson: oven on") : Gesture{};
    case Step::tapOnRootBeer:
    case Step::rootBeerOnThePlate: {
      const Dish* mac = FirstDish(v, Holder::Mac, true);
      return mac && !v.rootBeer.empty() ? DragTo(v.rootBeer.front(), mac->place, "lesson: root beer") : Gesture{};
    }
    case Step::serveRootBeerToCustomer:
      return ServeFrom(FirstDish(v, Holder::Mac, true), c, "lesson: serve the mac and cheese");
    case Step::tapOnCornDogFryer:
      return v.fryer ? TapOn(v.fryer, "lesson: fryer on") : Gesture{};
    case Step::tapOnGrilledPotatos:
    case Step::dragGrilledPotatoOnCornDogPlate: {
      const Dish* dog = FirstDish(v, Holder::CornDog, true);
      GameObject* zucchini = StockOf(v.supplies, kZucchini);
      return dog && zucchini ? DragTo(zucchini, dog->place, "lesson: zucchini") : Gesture{};
    }
    case Step::serveCornDogToCustomer:
      return ServeFrom(FirstDish(v, Holder::CornDog, true), c, "lesson: serve the corn dog");
    default:
      return {};
  }
}

// A plate place: during a lesson it takes only the serve the lesson asks for.
GameObject* ReadOn(const View& v) { return v.firstSlot; }

}  // namespace
}  // namespace bbq_reader

std::unique_ptr<StationReader> MakeBBQReader() {
  using namespace bbq_reader;
  return std::make_unique<ViewReader<View>>(
      ViewSteps<View>{Products::MiniKeyLimePie, kCarryLift, &SeeKitchen, &Choose, &Asks, &LessonGesture, &ReadOn});
}

}  // namespace autoplay
