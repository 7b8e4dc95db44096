// The donut street's station reader, written against the names of
// scenes/donutstreet/DonutStreet.h: the plate places "Plate_1".."Plate_4"
// under "Plates" and their "Item" (drawn once a plate is laid out, its shown
// layers "Donut", "Sprinkles", "HotChocolate", "Marshmallow", "Macarons"),
// the plate stack "PlateChunk_<L>", the batter tub "DonutDough_<L>", the
// cutters "DonutsShaperDough_<i>" with their "RawDonut", the donut maker's
// pans "DonutPan<i>" and the donut each fries (named as it cooks:
// "Donut_BatterCooking", "DonutBatter", "DonutBatter_Burnt"), the topping
// scoops ("SprinklePicker_<L>" in the bowl "SprinklesBowl_<L>", ...), the
// hot chocolate machine "HotChocolateDispener" and the cups of its mugs, the
// donut-hole fryer's switch "DonutHolesFryer" and its bowls
// "DonutHolesCooked<i>", the smoothie ready as "Main Beverage", the
// cheesecake tray "SpecialItem Parent" and the dust bin.
//
// A donut is shaped (the batter fills the cutters, a cutter drops its donut
// into a free pan), fried, laid on a plate and topped; the sprinkles and the
// marshmallow go on after the donut, the hot chocolate's mug and the
// macarons on any laid plate. The donut holes, the smoothie and the
// cheesecake bars are served as they are.

#include <optional>
#include <string>
#include <vector>

#include "autoplay/PlaceDishes.h"
#include "autoplay/ReaderParts.h"
#include "autoplay/Readers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"

namespace autoplay {

namespace donut_reader {
namespace {

using engine::GameObject;
using namespace look;

constexpr int kStreet = 20;

constexpr int kDonut = Ingredients::Ingredient_DonutBatter;
constexpr int kSprinkles = Ingredients::Ingredient_Sprinkles;
constexpr int kHotChocolate = Ingredients::Ingredient_HotChocolate;
constexpr int kMarshmallow = Ingredients::Ingredient_Marshmallow;
constexpr int kMacaron = Ingredients::Ingredient_Macaron;

enum class Holder { Plate };

const DishLayer kPlateLayers[] = {{kDonut, "Donut"},
                                  {kSprinkles, "Sprinkles"},
                                  {kHotChocolate, "HotChocolate"},
                                  {kMarshmallow, "Marshmallow"},
                                  {kMacaron, "Macarons"}};
// The topping scoops: ingredient, the scoop's prefix, the bowl's station.
struct Scoop {
  int id;
  const char* scoop;
  const char* station;
};
const Scoop kScoops[] = {{kSprinkles, "SprinklePicker_", "SprinklesStation"},
                         {kMarshmallow, "MarshmallowPicker_", "MarshmallowStation"},
                         {kMacaron, "MacaronsPicker_", "MacaronsStation"}};

using Recipe = KindRecipe<Holder>;
using Dish = PlaceDish<Holder>;

const std::vector<Recipe>& Menu() {
  static const std::vector<Recipe> menu =
      MenuByKind<Holder>(kStreet, [](const Foods& foods, int) -> std::optional<Holder> {
        if (foods.empty()) return std::nullopt;
        return Holder::Plate;
      });
  return menu;
}

// A pan of the donut maker in use and what it fries.
struct Pan {
  GameObject* pan = nullptr;
  GameObject* donut = nullptr;  // shown: a donut fries or waits there
  bool cooking = false;
  bool cooked = false;
  bool burnt = false;
};

struct View {
  std::vector<Dish> dishes;
  bool unlaidPlace = false;  // a plate place in use without a plate
  GameObject* plateStack = nullptr;
  GameObject* batter = nullptr;
  std::vector<GameObject*> fullCutters;  // the cutters showing their raw donut
  bool emptyCutter = false;              // a cutter in use without one
  std::vector<Pan> pans;
  Stocks scoops;
  std::vector<GameObject*> mugs;  // the cups of the poured mugs
  GameObject* chocolateMachine = nullptr;
  bool pouring = false;
  std::vector<GameObject*> holes;
  GameObject* holeFryer = nullptr;
  bool frying = false;
  std::vector<GameObject*> smoothies;
  GameObject* cheesecake = nullptr;
  GameObject* dustBin = nullptr;
  GameObject* firstPlate = nullptr;
};

// One shown child of `parent` whose name starts with `prefix` and shows lit.
bool AnyShown(GameObject* parent, std::string_view prefix, std::string_view lamp) {
  for (int i = 0; Shown(parent) && i < parent->transform()->childCount(); ++i) {
    GameObject* go = ChildAt(parent, i);
    if (Shown(go) && StartsWith(go->name(), prefix) && Shown(Child(go, lamp))) return true;
  }
  return false;
}

View SeeKitchen() {
  View v;
  GameObject* kitchen = FindHolder("Kitchen");
  if (!Shown(kitchen)) return v;
  // The kitchen's stations, each kept while the kitchen's tree stands.
  static KeptChild plates("Plates"), plateStack("PlateStackStation"), batter("DonutBatterStation"),
      cutterStation("DonutCutters"), makerStation("DonutMaker"), chocolateStation("HotChocolateStation"),
      dispenser("HotChocolateDispener"), holesStation("DonutHolesStation"), holesPan("DonutHolesPan"),
      holesFryer("DonutHolesFryer"), drinks("BeverageManager"), cheesecakeTray("CheeseCakeStation/SpecialItem Parent"),
      bin("DustBin");
  static KeptChild scoops[] = {KeptChild(kScoops[0].station), KeptChild(kScoops[1].station),
                               KeptChild(kScoops[2].station)};
  static_assert(std::size(scoops) == std::size(kScoops));
  // A place takes foods once a plate is laid out: its "Item" drawn with
  // the plate's picture (a served plate's dish keeps no picture).
  ReadPlaces(
      plates.Of(kitchen), "Plate_", Holder::Plate, v.dishes,
      [&](GameObject*, GameObject* item, Dish& d) {
        d.laid = Drawn(item) && !SpriteName(item).empty();
        if (d.laid) d.foods = ShownLayers(item, kPlateLayers, std::size(kPlateLayers));
        v.unlaidPlace = v.unlaidPlace || !d.laid;
      },
      &v.firstPlate);
  v.plateStack = ShownStation(plateStack.Of(kitchen), "PlateChunk_");
  v.batter = ShownStation(batter.Of(kitchen), "DonutDough_");
  if (GameObject* cutters = cutterStation.Of(kitchen); Shown(cutters))
    for (int i = 0; i < cutters->transform()->childCount(); ++i) {
      GameObject* cutter = ChildAt(cutters, i);
      if (!Touchable(cutter) || !StartsWith(cutter->name(), "DonutsShaperDough_")) continue;
      if (Shown(Child(cutter, "RawDonut")))
        v.fullCutters.push_back(cutter);
      else
        v.emptyCutter = true;
    }
  if (GameObject* maker = makerStation.Of(kitchen); Shown(maker))
    for (int i = 0; i < maker->transform()->childCount(); ++i) {
      GameObject* pan = ChildAt(maker, i);
      if (!Shown(pan) || !StartsWith(pan->name(), "DonutPan") || StartsWith(pan->name(), "DonutPanLock")) continue;
      Pan p;
      p.pan = pan;
      GameObject* donut = ChildAt(pan, 0);
      if (Shown(donut)) {
        p.donut = donut;
        p.cooking = donut->name() == "Donut_BatterCooking";
        p.cooked = donut->name() == "DonutBatter";
        p.burnt = donut->name() == "DonutBatter_Burnt";
      }
      v.pans.push_back(p);
    }
  for (size_t k = 0; k < std::size(kScoops); ++k)
    if (GameObject* station = scoops[k].Of(kitchen); Shown(station))
      for (int i = 0; i < station->transform()->childCount(); ++i)
        if (GameObject* scoop = ShownStation(ChildAt(station, i), kScoops[k].scoop))
          v.scoops.emplace_back(kScoops[k].id, scoop);
  if (GameObject* chocolate = chocolateStation.Of(kitchen); Shown(chocolate)) {
    for (int i = 0; i < chocolate->transform()->childCount(); ++i) {
      GameObject* mug = ChildAt(chocolate, i);
      if (!Drawn(mug) || !StartsWith(mug->name(), "HotChocolateMug")) continue;
      if (GameObject* cup = ChildAt(mug, 0); Touchable(cup)) v.mugs.push_back(cup);
    }
    if (GameObject* machine = dispenser.Of(chocolate); Touchable(machine)) {
      v.chocolateMachine = machine;
      v.pouring = AnyShown(machine, "HotChocolateMachine_", "HotChocolateLightRed");
    }
  }
  if (GameObject* station = holesStation.Of(kitchen); Shown(station)) {
    for (int i = 0; i < station->transform()->childCount(); ++i) {
      GameObject* bowl = ChildAt(station, i);
      if (Touchable(bowl) && Drawn(bowl) && StartsWith(bowl->name(), "DonutHolesCooked")) v.holes.push_back(bowl);
    }
    if (GameObject* pan = holesPan.Of(station); Shown(pan)) {
      if (GameObject* fryer = holesFryer.Of(pan); Touchable(fryer)) v.holeFryer = fryer;
      v.frying = AnyShown(pan, "DonutHoleFryer_", "RawDonutHoles");
    }
  }
  v.smoothies = ReadyDrinks(drinks.Of(kitchen));
  v.cheesecake = StockedTray(cheesecakeTray.Of(kitchen));
  if (GameObject* dustBin = bin.Of(kitchen); Touchable(dustBin)) v.dustBin = dustBin;
  return v;
}

GameObject* CookedDonut(const View& v) {
  for (const Pan& p : v.pans)
    if (p.cooked) return p.donut;
  return nullptr;
}
bool FreePan(const View& v) {
  for (const Pan& p : v.pans)
    if (!p.donut) return true;
  return false;
}
// The donuts frying and waiting in the pans.
int DonutsInPans(const View& v) {
  int n = 0;
  for (const Pan& p : v.pans) n += p.cooking || p.cooked;
  return n;
}

// The donut's way, while the donuts wanted outnumber those in the pans: a
// cutter drops its donut into a free pan; the batter fills the cutters once
// none holds a donut.
Gesture ShapeDonut(const View& v, int wanted) {
  if (wanted <= DonutsInPans(v)) return {};
  if (!v.fullCutters.empty() && FreePan(v)) return TapOn(v.fullCutters.front(), "cutter into a pan");
  if (v.fullCutters.empty() && v.emptyCutter && v.batter) return TapOn(v.batter, "batter into the cutters");
  return {};
}

Gesture Choose(const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");
  if (c.customers.empty()) return {};

  if (v.dustBin)
    for (const Pan& p : v.pans)
      if (p.burnt) return DragTo(p.donut, v.dustBin, "burnt donut");

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& customer : c.customers)
    for (int want : customer.wants) {
      if (want == Products::Donut_StrawberrySmoothie && !v.smoothies.empty())
        return DragTo(v.smoothies.front(), customer.character, "smoothie");
      if (want == Products::Donut_DonutHoles && !v.holes.empty())
        return DragTo(v.holes.front(), customer.character, "donut holes");
      if (want == Products::Donut_CheesecakeBars && v.cheesecake)
        return DragTo(v.cheesecake, customer.character, "cheesecake bar");
      if (Gesture g = ServeReadyDish(v.dishes, Menu(), want, customer.character); g.kind != Gesture::None) return g;
    }

  // The dishes wanted, each given a plate whose dish is on its way to it,
  // the most advanced first; a plate takes its donut first.
  const std::vector<const Recipe*> orders = WantedDishes(c, Menu());
  const PlateMatch match = MatchPlaces(orders, v.dishes);
  int donutsWanted = 0;
  bool plateWanted = false;
  bool chocolateWanted = false;
  for (size_t o = 0; o < orders.size(); ++o) {
    const Recipe& r = *orders[o];
    if (match.plateOf[o] < 0) {
      plateWanted = true;
      ++donutsWanted;
      continue;
    }
    const Dish& d = v.dishes[static_cast<size_t>(match.plateOf[o])];
    if (!d.foods.count(kDonut)) {
      if (GameObject* donut = CookedDonut(v)) return DragTo(donut, d.place, "donut on its plate");
      ++donutsWanted;
      continue;
    }
    for (int food : r.foods) {
      if (d.foods.count(food)) continue;
      if (food == kHotChocolate) {
        if (!v.mugs.empty()) return DragTo(v.mugs.front(), d.place, "hot chocolate");
        chocolateWanted = true;
      } else if (GameObject* scoop = StockOf(v.scoops, food)) {
        return DragTo(scoop, d.place, "topping");
      }
    }
  }
  if (plateWanted && v.unlaidPlace && v.plateStack) return TapOn(v.plateStack, "a plate");
  if (Gesture g = ShapeDonut(v, donutsWanted); g.kind != Gesture::None) return g;
  if (chocolateWanted && v.mugs.empty() && v.chocolateMachine && !v.pouring)
    return TapOn(v.chocolateMachine, "hot chocolate machine");
  if (Wanted(c, Products::Donut_DonutHoles) > static_cast<int>(v.holes.size()) && v.holeFryer && !v.frying)
    return TapOn(v.holeFryer, "donut-hole fryer");

  // A plate taken by a dish nobody wants goes into the bin.
  for (size_t o = 0; o < orders.size(); ++o)
    if (Gesture g = BinUnwantedDishFor(o, orders, match, v.dishes, {Holder::Plate}, v.dustBin); g.kind != Gesture::None)
      return g;
  return {};
}

using Step = InGameBoardingIDs;

// The steps of the street's lessons that ask for a gesture on the kitchen (or
// for time while a donut fries); the welcomes and the notes of a new topping
// are read and tapped on.
bool Asks(Step step) {
  switch (step) {
    case Step::donutTapOnDonutBatter:
    case Step::donutTapOnDonutShaper:
    case Step::donutWaitTillDonutCooks:
    case Step::donutTapOnPlate:
    case Step::donutDragDonutToPlate:
    case Step::donutDragSprinkles:
    case Step::donutServeToCustomer:
    case Step::donutTapOnHotChocolateMachine:
    case Step::donutCanAddHotChocolate:
    case Step::donutTapOnDonutHolesMachine:
    case Step::donutServeDonutHolesToCustomer:
      return true;
    default:
      return false;
  }
}

const Dish* FirstDish(const View& v, bool withFood) {
  for (const Dish& d : v.dishes)
    if (d.laid && (!withFood || !d.foods.empty())) return &d;
  return nullptr;
}

Gesture LessonGesture(const View& v, Step step, const Counter& c) {
  switch (step) {
    case Step::donutTapOnDonutBatter:
      return v.batter ? TapOn(v.batter, "lesson: batter into the cutters") : Gesture{};
    case Step::donutTapOnDonutShaper:
      return v.fullCutters.empty() ? Gesture{} : TapOn(v.fullCutters.front(), "lesson: cutter into a pan");
    case Step::donutTapOnPlate:
      return v.plateStack ? TapOn(v.plateStack, "lesson: a plate") : Gesture{};
    case Step::donutDragDonutToPlate: {
      const Dish* d = FirstDish(v, false);
      GameObject* donut = CookedDonut(v);
      return d && donut ? DragTo(donut, d->place, "lesson: donut onto the plate") : Gesture{};
    }
    case Step::donutDragSprinkles: {
      const Dish* d = FirstDish(v, true);
      GameObject* scoop = StockOf(v.scoops, kSprinkles);
      return d && scoop ? DragTo(scoop, d->place, "lesson: sprinkles") : Gesture{};
    }
    case Step::donutServeToCustomer: {
      const Dish* d = FirstDish(v, true);
      if (d == nullptr) return {};
      GameObject* customer = CustomerFor(c, d->Product(Menu()));
      return customer ? DragTo(d->place, customer, "lesson: serve the plate") : Gesture{};
    }
    case Step::donutTapOnHotChocolateMachine:
      return v.chocolateMachine ? TapOn(v.chocolateMachine, "lesson: hot chocolate machine") : Gesture{};
    case Step::donutCanAddHotChocolate: {
      const Dish* d = FirstDish(v, true);
      return d && !v.mugs.empty() ? DragTo(v.mugs.front(), d->place, "lesson: hot chocolate onto the donut")
                                  : Gesture{};
    }
    case Step::donutTapOnDonutHolesMachine:
      return v.holeFryer ? TapOn(v.holeFryer, "lesson: donut-hole fryer") : Gesture{};
    case Step::donutServeDonutHolesToCustomer: {
      if (v.holes.empty()) return {};
      GameObject* customer = CustomerFor(c, Products::Donut_DonutHoles);
      return customer ? DragTo(v.holes.front(), customer, "lesson: donut holes") : Gesture{};
    }
    default:
      return {};
  }
}

// A plate place: a press on it ends a note of a new topping and takes nothing
// while the place is empty.
GameObject* ReadOn(const View& v) { return v.firstPlate; }

}  // namespace
}  // namespace donut_reader

std::unique_ptr<StationReader> MakeDonutReader() {
  using namespace donut_reader;
  return std::make_unique<ViewReader<View>>(ViewSteps<View>{Products::Donut_CheesecakeBars, kCarryLift, &SeeKitchen,
                                                            &Choose, &Asks, &LessonGesture, &ReadOn});
}

}  // namespace autoplay
