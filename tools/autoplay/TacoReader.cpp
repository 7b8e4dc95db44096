// The taco street's station reader, written against the names of
// scenes/tacostreet/TacoStreet.h: the plate places "Plates_1".."Plates_4"
// under "Plates" and their "Item" (drawn once a plate is laid from
// "PlateChunk"; its shown layers "HardShellTaco", "BowlTaco", "Guacamole",
// "Salsa", "RefridBeans", "MexicanRice", "Cheese"), the taco makers
// "HardShellTacoMaker_<i>" and "BowlTacoMaker_<i>" under "TacoMakers" (their
// "Raw", "Cooking", "CookedTaco" and "BurnedTaco" showing the maker's state,
// the tacos "Taco_Cooked", "BowlTaco_Cooked", "Taco_Burned",
// "BowlTaco_Burned" in them), the auto-cooker's lanes and their tacos, the
// plain tortilla "PlainTortillaStand/PlainTortilla_Chunk", the toppings
// "Guacamole_Chunk", "Salsa_Chunk", "RefriedBeans_Chunk", "Cheese_Chunk_<L>",
// the chips makers "ChipsStation/TortillaChipsMaker_<L>" (busy while their
// "LightRed" shows) and their chips plates' "NachoItem" (shown layers
// "Nacho", "RefriedBeans", "Guacamole", "Salsa"), the rice makers and their
// bowls' "MexicanRice_Picker", the empanada ovens and their "Empanada_Plate"s,
// the flan tray "FlanStation/SpecialItem Parent" and the dust bin.
//
// A taco is built on a plate laid from the stack: its shell cooked in a
// maker from a plain tortilla, then its toppings; chips are topped on their
// chips plate; empanadas and flan are served as they are.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "autoplay/PlaceDishes.h"
#include "autoplay/ReaderParts.h"
#include "autoplay/Readers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"

namespace autoplay {

namespace taco_reader {
namespace {

using engine::GameObject;
using namespace look;

constexpr int kStreet = 16;

constexpr int kTortilla = Ingredients::Ingredient_Taco_PlainTortilla;
constexpr int kGuacamole = Ingredients::Ingredient_Taco_Guacamole;
constexpr int kCheese = Ingredients::Ingredient_Taco_Cheese;
constexpr int kSalsa = Ingredients::Ingredient_Taco_Salsa;
constexpr int kRice = Ingredients::Ingredient_Taco_MexicanRice;
constexpr int kBeans = Ingredients::Ingredient_Taco_RefriedBeans;
constexpr int kChips = Ingredients::Ingredient_Taco_Chips;
constexpr int kHardShell = Ingredients::Ingredient_Taco_HardShellTaco;
constexpr int kBowlShell = Ingredients::Ingredient_Taco_BowlTaco;

// Where a dish is built and served from.
enum class Holder { Plate, Chips };

const DishLayer kPlateLayers[] = {
    {kHardShell, "HardShellTaco"}, {kBowlShell, "BowlTaco"}, {kGuacamole, "Guacamole"}, {kSalsa, "Salsa"},
    {kBeans, "RefridBeans"},       {kRice, "MexicanRice"},   {kCheese, "Cheese"}};
const DishLayer kChipsLayers[] = {
    {kChips, "Nacho"}, {kBeans, "RefriedBeans"}, {kGuacamole, "Guacamole"}, {kSalsa, "Salsa"}};

using Recipe = KindRecipe<Holder>;
using Dish = PlaceDish<Holder>;

const std::vector<Recipe>& Menu() {
  static const std::vector<Recipe> menu =
      MenuByKind<Holder>(kStreet, [](const Foods& foods, int) -> std::optional<Holder> {
        if (foods.count(kChips)) return Holder::Chips;
        if (foods.count(kHardShell) || foods.count(kBowlShell)) return Holder::Plate;
        return std::nullopt;
      });
  return menu;
}

// One taco maker as it shows.
struct Maker {
  GameObject* maker = nullptr;
  bool bowl = false;
  bool raw = false;      // a tortilla waits for the tap
  bool cooking = false;  // cooking, or finished under the no-burn booster
  GameObject* cooked = nullptr;
  GameObject* burnt = nullptr;
  bool Empty() const { return !raw && !cooking && !cooked && !burnt; }
};

struct View {
  std::vector<Dish> dishes;  // the plates, then the chips plates
  bool freePlace = false;    // an unlocked plate place without a plate
  GameObject* plateStack = nullptr;
  std::vector<Maker> makers;  // the manual makers, then the lanes' tacos
  GameObject* tortilla = nullptr;
  GameObject* guacamole = nullptr;
  GameObject* salsa = nullptr;
  GameObject* beans = nullptr;
  GameObject* cheese = nullptr;
  GameObject* chipsMaker = nullptr;
  bool chipsBusy = false;
  GameObject* riceMaker = nullptr;
  bool riceBusy = false;
  std::vector<GameObject*> rice;
  GameObject* oven = nullptr;
  bool ovenBusy = false;
  std::vector<GameObject*> empanadas;
  GameObject* flan = nullptr;
  GameObject* dustBin = nullptr;
  GameObject* firstPlate = nullptr;
};

GameObject* TouchableAt(GameObject* kitchen, const char* path) {
  GameObject* go = Child(kitchen, path);
  return Touchable(go) ? go : nullptr;
}

void ReadMakers(GameObject* parent, View& v) {
  if (!Shown(parent)) return;
  for (int i = 0; i < parent->transform()->childCount(); ++i) {
    GameObject* go = ChildAt(parent, i);
    if (!Shown(go)) continue;
    Maker m;
    m.maker = go;
    m.bowl = StartsWith(go->name(), "BowlTacoMaker_");
    if (!m.bowl && !StartsWith(go->name(), "HardShellTacoMaker_")) continue;
    m.raw = Shown(Child(go, "Raw"));
    m.cooking = Shown(Child(go, "Cooking"));
    if (GameObject* cooked = ChildAt(Child(go, "CookedTaco"), 0); Touchable(cooked) && Drawn(cooked)) m.cooked = cooked;
    if (GameObject* burnt = ChildAt(Child(go, "BurnedTaco"), 0); Touchable(burnt) && Drawn(burnt)) m.burnt = burnt;
    // With the no-burn booster a finished taco shows while its maker still cooks.
    if (m.cooked) m.cooking = false;
    v.makers.push_back(m);
  }
}

void ReadLanes(GameObject* cooker, View& v) {
  if (!Shown(cooker)) return;
  for (const auto& [lane, taco, bowl] : {std::tuple{"AutoCookerHardShellLane", "Taco_Cooked", false},
                                         std::tuple{"AutoCookerBowlLane", "BowlTaco_Cooked", true}}) {
    Maker m;
    m.maker = Child(cooker, lane);
    m.bowl = bowl;
    GameObject* t = Child(m.maker, taco);
    if (Touchable(t) && Drawn(t))
      m.cooked = t;
    else
      m.cooking = true;  // the lane always has one on its way
    v.makers.push_back(m);
  }
}

View SeeKitchen() {
  View v;
  GameObject* kitchen = FindHolder("Kitchen");
  if (!Shown(kitchen)) return v;
  // A plate place takes foods once a plate is laid: its "Item" drawn with
  // the plate's picture (a served plate leaves it drawn without one).
  ReadPlaces(
      Child(kitchen, "Plates"), "Plates_", Holder::Plate, v.dishes,
      [&](GameObject*, GameObject* item, Dish& d) {
        d.laid = Drawn(item) && !SpriteName(item).empty();
        if (d.laid) d.foods = ShownLayers(item, kPlateLayers, std::size(kPlateLayers));
        v.freePlace = v.freePlace || !d.laid;
      },
      &v.firstPlate);
  if (GameObject* chips = Child(kitchen, "ChipsStation"); Shown(chips)) {
    for (int i = 1;; ++i) {
      GameObject* place = Child(chips, "ChipsPlate_" + std::to_string(i));
      if (place == nullptr) break;
      GameObject* item = Child(place, "NachoItem");
      if (!Touchable(item) || !Drawn(item)) continue;
      Dish d;
      d.holder = Holder::Chips;
      d.place = item;
      d.laid = true;
      d.foods = ShownLayers(item, kChipsLayers, std::size(kChipsLayers));
      v.dishes.push_back(d);
    }
    v.chipsMaker = ShownStation(chips, "TortillaChipsMaker_");
    v.chipsBusy = v.chipsMaker && Shown(Child(v.chipsMaker, "LightRed"));
  }
  v.plateStack = TouchableAt(kitchen, "PlateChunk");
  ReadMakers(Child(kitchen, "TacoMakers"), v);
  ReadLanes(Child(kitchen, "AutoCooker"), v);
  v.tortilla = TouchableAt(kitchen, "PlainTortillaStand/PlainTortilla_Chunk");
  v.guacamole = TouchableAt(kitchen, "Guacamole_Chunk");
  v.salsa = TouchableAt(kitchen, "Salsa_Chunk");
  v.beans = TouchableAt(kitchen, "RefriedBeans_Chunk");
  v.cheese = ShownStation(kitchen, "Cheese_Chunk_");
  if (GameObject* rice = Child(kitchen, "MexicanRiceStation"); Shown(rice)) {
    v.riceMaker = ShownStation(Child(rice, "MexicanRiceMakers"), "MexicanRiceMaker_");
    v.riceBusy = Shown(Child(rice, "MexicanRiceMakers/RedLight")) && !v.riceMaker;
    for (int i = 1;; ++i) {
      GameObject* bowl = Child(rice, "RiceBowl_" + std::to_string(i));
      if (bowl == nullptr) break;
      if (GameObject* picker = Child(bowl, "MexicanRice_Picker"); Touchable(picker) && Drawn(picker))
        v.rice.push_back(picker);
    }
  }
  if (GameObject* oven = Child(kitchen, "EmpanadaStation"); Shown(oven)) {
    v.oven = ShownStation(oven, "EmpanadaOven_");
    for (int i = 0; i < oven->transform()->childCount(); ++i) {
      GameObject* go = ChildAt(oven, i);
      if (go->name() == "Empanada_Plate" && Touchable(go) && Drawn(go)) v.empanadas.push_back(go);
      if (StartsWith(go->name(), "EmpanadaOven_") && Shown(go) && Shown(Child(go, "LightRed"))) v.ovenBusy = true;
    }
  }
  v.flan = StockedTray(Child(kitchen, "FlanStation/SpecialItem Parent"));
  v.dustBin = TouchableAt(kitchen, "DustBin");
  return v;
}

// Where a topping is taken from.
GameObject* SourceOf(const View& v, int food) {
  switch (food) {
    case kGuacamole:
      return v.guacamole;
    case kSalsa:
      return v.salsa;
    case kBeans:
      return v.beans;
    case kCheese:
      return v.cheese;
    case kRice:
      return v.rice.empty() ? nullptr : v.rice.front();
    default:
      return nullptr;
  }
}

GameObject* ReadyTaco(const View& v, bool bowl) {
  for (const Maker& m : v.makers)
    if (m.bowl == bowl && m.cooked) return m.cooked;
  return nullptr;
}

// The taco makers' part: a waiting tortilla cooked, then a tortilla into an
// empty maker while more shells of its kind are wanted than are on their way.
Gesture MakeShells(const View& v, const int (&wanted)[2]) {
  for (const Maker& m : v.makers)
    if (m.raw) return TapOn(m.maker, "taco maker on");
  for (bool bowl : {false, true}) {
    int onTheWay = 0;
    for (const Maker& m : v.makers)
      if (m.bowl == bowl && (m.cooking || m.cooked)) ++onTheWay;
    if (wanted[bowl] <= onTheWay || !v.tortilla) continue;
    for (const Maker& m : v.makers)
      if (m.bowl == bowl && m.Empty() && m.maker && Touchable(m.maker))
        return DragTo(v.tortilla, m.maker, "tortilla into a maker");
  }
  return {};
}

Gesture Choose(const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");
  if (c.customers.empty()) return {};

  for (const Maker& m : v.makers)
    if (m.burnt && v.dustBin) return DragTo(m.burnt, v.dustBin, "burnt taco");

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& customer : c.customers) {
    for (int want : customer.wants) {
      if (want == Products::Taco_Flan && v.flan) return DragTo(v.flan, customer.character, "flan");
      if (want == Products::Taco_Empanada && !v.empanadas.empty())
        return DragTo(v.empanadas.front(), customer.character, "empanada");
      if (Gesture g = ServeReadyDish(v.dishes, Menu(), want, customer.character); g.kind != Gesture::None) return g;
    }
  }

  // The dishes wanted, each given a plate whose dish is on its way to it,
  // the most advanced first.
  const std::vector<const Recipe*> orders = WantedDishes(c, Menu());
  const PlateMatch match = MatchPlaces(orders, v.dishes);
  int shellsWanted[2] = {0, 0};  // hard shell, bowl
  bool plateWanted = false;
  bool riceWanted = false;
  for (size_t o = 0; o < orders.size(); ++o) {
    const Recipe& r = *orders[o];
    const bool bowl = r.foods.count(kBowlShell) > 0;
    riceWanted = riceWanted || r.foods.count(kRice) > 0;
    if (match.plateOf[o] < 0) {
      if (r.holder == Holder::Plate) {
        plateWanted = true;
        ++shellsWanted[bowl];
      }
      continue;
    }
    const Dish& d = v.dishes[static_cast<size_t>(match.plateOf[o])];
    if (r.holder == Holder::Plate && !d.foods.count(bowl ? kBowlShell : kHardShell)) {
      ++shellsWanted[bowl];
      if (GameObject* taco = ReadyTaco(v, bowl)) return DragTo(taco, d.place, "taco onto its plate");
      continue;
    }
    for (int food : r.foods)
      if (!d.foods.count(food) && food != kChips && food != kHardShell && food != kBowlShell)
        if (GameObject* source = SourceOf(v, food)) return DragTo(source, d.place, "topping");
  }

  // A plate laid for a taco that has none.
  if (plateWanted && v.freePlace && v.plateStack) return TapOn(v.plateStack, "plate");
  if (Gesture g = MakeShells(v, shellsWanted); g.kind != Gesture::None) return g;

  // A plate taken by a dish nobody wants goes into the bin.
  for (size_t o = 0; o < orders.size(); ++o)
    if (Gesture g = BinUnwantedDishFor(o, orders, match, v.dishes, {Holder::Plate}, v.dustBin); g.kind != Gesture::None)
      return g;

  // The machines fill their plates at a time.
  if (MoreWanted(orders, v.dishes, Holder::Chips) && v.chipsMaker && !v.chipsBusy)
    return TapOn(v.chipsMaker, "chips maker on");
  if (riceWanted && v.rice.empty() && v.riceMaker && !v.riceBusy) return TapOn(v.riceMaker, "rice maker on");
  int empanadasWanted = 0;
  for (const Customer& customer : c.customers)
    for (int want : customer.wants) empanadasWanted += want == Products::Taco_Empanada;
  if (empanadasWanted > static_cast<int>(v.empanadas.size()) && v.oven && !v.ovenBusy)
    return TapOn(v.oven, "empanada oven on");
  return {};
}

using Step = InGameBoardingIDs;

// The steps of the street's lessons that ask for a gesture.
bool Asks(Step step) {
  switch (step) {
    case Step::DragPlainTortilla:
    case Step::ReleasePlainTortilla:
    case Step::TapOnHardShellTacoMaker:
    case Step::TapOnPlates:
    case Step::DragTacoOnPlate:
    case Step::DragTacoOnPlate2:
    case Step::TapOnGuacamole:
    case Step::DragGuacamoleOnPlate:
    case Step::TacoIsReadyToServe:
    case Step::CollectCoinsTaco:
    case Step::TapOnChipsMaker:
    case Step::DragGuacamoleOnChips:
    case Step::ReleaseGuacamoleOnChips:
    case Step::ChipsIsReadyToServe:
    case Step::dragPlainTortillaOnBowlTacoMaker:
    case Step::dragPlainTortillaOnBowlTacoMakerAgain:
    case Step::tapOnBowlTacoMaker:
    case Step::TapOnRiceCookerToStartCooking:
    case Step::TapOnPlates2:
    case Step::DragMexicanRiceOnPlate:
    case Step::DragMexicanRiceOnPlate2:
    case Step::customerEmpanadaIntro:
      return true;
    default:
      return false;
  }
}

const Dish* FirstDish(const View& v, Holder holder, bool withFood) { return FirstDishOf(v.dishes, holder, withFood); }

Gesture ServeFrom(const Dish* d, const Counter& c, const char* why) { return ServeDishFrom(d, Menu(), c, why); }

Gesture Onto(GameObject* source, GameObject* target, const char* why) {
  return source && target ? DragTo(source, target, why) : Gesture{};
}
Gesture Onto(GameObject* source, const Dish* d, const char* why) { return Onto(source, d ? d->place : nullptr, why); }

const Maker* FirstMaker(const View& v, bool bowl) {
  for (const Maker& m : v.makers)
    if (m.bowl == bowl && m.maker && Touchable(m.maker)) return &m;
  for (const Maker& m : v.makers)
    if (m.bowl == bowl) return &m;
  return nullptr;
}

Gesture LessonGesture(const View& v, Step step, const Counter& c) {
  const Maker* hardShell = FirstMaker(v, false);
  const Maker* bowl = FirstMaker(v, true);
  switch (step) {
    case Step::DragPlainTortilla:
    case Step::ReleasePlainTortilla:
      return Onto(v.tortilla, hardShell ? hardShell->maker : nullptr, "lesson: tortilla into the maker");
    case Step::dragPlainTortillaOnBowlTacoMaker:
    case Step::dragPlainTortillaOnBowlTacoMakerAgain:
      return Onto(v.tortilla, bowl ? bowl->maker : nullptr, "lesson: tortilla into the bowl maker");
    case Step::TapOnHardShellTacoMaker:
      return hardShell ? TapOn(hardShell->maker, "lesson: taco maker on") : Gesture{};
    case Step::tapOnBowlTacoMaker:
      return bowl ? TapOn(bowl->maker, "lesson: bowl maker on") : Gesture{};
    case Step::TapOnPlates:
    case Step::TapOnPlates2:
      return v.plateStack ? TapOn(v.plateStack, "lesson: a plate") : Gesture{};
    case Step::DragTacoOnPlate:
    case Step::DragTacoOnPlate2:
      return Onto(ReadyTaco(v, false), FirstDish(v, Holder::Plate, false), "lesson: taco onto the plate");
    case Step::TapOnGuacamole:
    case Step::DragGuacamoleOnPlate:
      return Onto(v.guacamole, FirstDish(v, Holder::Plate, true), "lesson: guacamole");
    case Step::TacoIsReadyToServe:
      return ServeFrom(FirstDish(v, Holder::Plate, true), c, "lesson: serve the taco");
    case Step::CollectCoinsTaco:
      return c.coins.empty() ? Gesture{} : TapOn(c.coins.front(), "lesson: coins");
    case Step::TapOnChipsMaker:
      return v.chipsMaker ? TapOn(v.chipsMaker, "lesson: chips maker on") : Gesture{};
    case Step::DragGuacamoleOnChips:
    case Step::ReleaseGuacamoleOnChips:
      return Onto(v.guacamole, FirstDish(v, Holder::Chips, true), "lesson: guacamole on the chips");
    case Step::ChipsIsReadyToServe:
      return ServeFrom(FirstDish(v, Holder::Chips, true), c, "lesson: serve the chips");
    case Step::TapOnRiceCookerToStartCooking:
      return v.riceMaker ? TapOn(v.riceMaker, "lesson: rice maker on") : Gesture{};
    case Step::DragMexicanRiceOnPlate:
    case Step::DragMexicanRiceOnPlate2:
      return Onto(v.rice.empty() ? nullptr : v.rice.front(), FirstDish(v, Holder::Plate, false), "lesson: rice");
    case Step::customerEmpanadaIntro:
      return v.oven ? TapOn(v.oven, "lesson: empanada oven on") : Gesture{};
    default:
      return {};
  }
}

// A plate place: during a lesson it takes only the serve the lesson asks for.
GameObject* ReadOn(const View& v) { return v.firstPlate; }

}  // namespace
}  // namespace taco_reader

std::unique_ptr<StationReader> MakeTacoReader() {
  using namespace taco_reader;
  return std::make_unique<ViewReader<View>>(
      ViewSteps<View>{Products::Taco_Flan, kCarryLift, &SeeKitchen, &Choose, &Asks, &LessonGesture, &ReadOn});
}

}  // namespace autoplay
