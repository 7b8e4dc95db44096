// The Brazil street's station reader, written against the names of
// scenes/brazilstreet/BrazilStreet.h: the plate places "Plate_1".."Plate_4"
// and their "Item" (its shown layers "Feijoada", "Acaraje", "Salsa",
// "Chard", "Oranges"), the prep pans "Cooking_Ingredient_<n>" under
// "PrepTable" (their content shown by the picture of their first child),
// the bins "Broth", "Pork" and "Beans", the stove's pots (child 0 of
// "FryingPans/Pan<i>", named "CookedFejioada" once cooked and
// "BurntFejioada" once burnt), the food warmer's kept pots, the acaraje on
// the fryer's trays (fried "AcarajeFried_", topped "Acaraje_Cooked_"), the
// fryer "DeepFryer", the vatapa bowl "VatapaBowl_<L>", the topping bins
// "<Topping>_Bin", the induction cooker "OPSBowl_Cooker" and its bowls
// "OPS_<i>", the lemonade ready as "Main Beverage", the papaya-cream tray
// "SpecialItem Parent" and the dust bin.
//
// A feijoada is made in a prep pan (broth, then pork and beans), cooked in
// a pot on the stove and carried to a plate; its toppings follow, the
// acaraje fried and topped with vatapa first. Lemonade, one-pot shrimp and
// papaya cream are served as they are.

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

namespace brazil_reader {
namespace {

using engine::GameObject;
using namespace look;

constexpr int kStreet = 18;

constexpr int kFeijoada = Ingredients::Ingredient_Brazil_Fejioda;
constexpr int kAcaraje = Ingredients::Ingredient_Brazil_Acaraje_Vt;
constexpr int kOranges = Ingredients::Ingredient_Brazil_OrangeSlice;
constexpr int kSalsa = Ingredients::Ingredient_Brazil_Salsa;
constexpr int kChard = Ingredients::Ingredient_Brazil_Chard;

enum class Holder { Plate };

const DishLayer kPlateLayers[] = {
    {kFeijoada, "Feijoada"}, {kAcaraje, "Acaraje"}, {kSalsa, "Salsa"}, {kChard, "Chard"}, {kOranges, "Oranges"}};

using Recipe = KindRecipe<Holder>;
using Dish = PlaceDish<Holder>;

const std::vector<Recipe>& Menu() {
  static const std::vector<Recipe> menu =
      MenuByKind<Holder>(kStreet, [](const Foods& foods, int) -> std::optional<Holder> {
        if (!foods.count(kFeijoada)) return std::nullopt;
        return Holder::Plate;
      });
  return menu;
}

// What a prep pan holds, by the picture of its first child.
enum class Prep { Free, Locked, Broth, BrothPork, BrothBeans, Ready, Other };

struct PrepPan {
  GameObject* pan = nullptr;
  Prep holds = Prep::Free;
};

struct View {
  std::vector<Dish> dishes;
  std::vector<PrepPan> prep;
  GameObject* broth = nullptr;
  GameObject* pork = nullptr;
  GameObject* beans = nullptr;
  int cooking = 0;                  // pots on the stove still cooking
  std::vector<GameObject*> cooked;  // cooked pots, on the stove or kept warm
  std::vector<GameObject*> burnt;   // burnt pots on the stove
  std::vector<GameObject*> friedAcaraje;
  std::vector<GameObject*> toppedAcaraje;
  GameObject* fryer = nullptr;
  bool fryerBusy = false;
  GameObject* vatapa = nullptr;
  GameObject* oranges = nullptr;
  GameObject* salsa = nullptr;
  GameObject* chard = nullptr;
  GameObject* induction = nullptr;
  bool inductionBusy = false;
  std::vector<GameObject*> shrimp;
  std::vector<GameObject*> lemonade;
  GameObject* papaya = nullptr;
  GameObject* dustBin = nullptr;
  GameObject* firstPlate = nullptr;
};

Prep PrepOf(GameObject* pan, GameObject* lock) {
  if (!Shown(pan)) return Shown(lock) ? Prep::Locked : Prep::Free;
  const std::string picture = SpriteName(ChildAt(pan, 0));
  if (StartsWith(picture, "PrepPan_BrothPork_")) return Prep::BrothPork;
  if (StartsWith(picture, "PrepPan_BrothBeans_")) return Prep::BrothBeans;
  if (StartsWith(picture, "PrepPan_Broth_")) return Prep::Broth;
  if (StartsWith(picture, "PrepPan_BrothBeansPork_")) return Prep::Ready;
  return Prep::Other;
}

GameObject* Bin(GameObject* kitchen, const char* path) {
  GameObject* bin = Child(kitchen, path);
  return Touchable(bin) ? bin : nullptr;
}

View SeeKitchen() {
  View v;
  GameObject* kitchen = FindHolder("Kitchen");
  if (!Shown(kitchen)) return v;
  // A plate place takes foods once its plate is laid: its "Item" shown.
  ReadPlaces(
      Child(kitchen, "Plates"), "Plate_", Holder::Plate, v.dishes,
      [](GameObject*, GameObject* item, Dish& d) {
        d.laid = Shown(item);
        if (d.laid) d.foods = ShownLayers(item, kPlateLayers, std::size(kPlateLayers));
      },
      &v.firstPlate);
  GameObject* table = Child(kitchen, "PrepTable");
  for (int n = 1;; ++n) {
    GameObject* pan = Child(table, "Cooking_Ingredient_" + std::to_string(n));
    if (pan == nullptr) break;
    v.prep.push_back({pan, PrepOf(pan, Child(table, "PrepPanLock" + std::to_string(n - 1)))});
  }
  v.broth = Bin(table, "Broth");
  v.pork = Bin(table, "Pork");
  v.beans = Bin(table, "Beans");
  if (GameObject* pans = Child(kitchen, "FryingPans"); Shown(pans)) {
    for (int i = 0; i < pans->transform()->childCount(); ++i) {
      GameObject* pot = ChildAt(ChildAt(pans, i), 0);
      if (!Shown(pot)) continue;
      if (pot->name() == "CookedFejioada" && Touchable(pot))
        v.cooked.push_back(pot);
      else if (pot->name() == "BurntFejioada" && Touchable(pot))
        v.burnt.push_back(pot);
      else
        ++v.cooking;
    }
  }
  if (GameObject* warmer = Child(kitchen, "FoodWarmer"); Shown(warmer)) {
    for (int i = 0; i < warmer->transform()->childCount(); ++i) {
      GameObject* kept = ChildAt(ChildAt(warmer, i), 2);
      if (kept && kept->name() == "CookedFejioada" && Touchable(kept)) v.cooked.push_back(kept);
    }
  }
  if (GameObject* trays = Child(kitchen, "AcarajeTrays"); Shown(trays)) {
    for (int i = 0; i < trays->transform()->childCount(); ++i) {
      GameObject* piece = ChildAt(trays, i);
      if (!StartsWith(piece->name(), "Acaraje_") || !Touchable(piece)) continue;
      const std::string picture = SpriteName(piece);
      if (StartsWith(picture, "Acaraje_Cooked_"))
        v.toppedAcaraje.push_back(piece);
      else
        v.friedAcaraje.push_back(piece);
    }
  }
  if (GameObject* fryer = Child(kitchen, "AcarajeStation/DeepFryer"); Touchable(fryer)) {
    v.fryer = fryer;
    v.fryerBusy = Shown(Child(fryer, "FryingParticle"));
  }
  v.vatapa = ShownStation(Child(kitchen, "VatapaStation"), "VatapaBowl_");
  v.oranges = Bin(kitchen, "Oranges_Bin");
  v.salsa = Bin(kitchen, "Salsa_Bin");
  v.chard = Bin(kitchen, "Chard_Bin");
  if (GameObject* cooker = Child(kitchen, "ShrimpStation/OPSBowl_Cooker"); Touchable(cooker)) {
    v.induction = cooker;
    v.inductionBusy = Shown(Child(cooker, "InductionLightRed"));
  }
  for (int i = 0;; ++i) {
    GameObject* bowl = Child(kitchen, "OPS_" + std::to_string(i));
    if (bowl == nullptr) break;
    if (Touchable(bowl)) v.shrimp.push_back(bowl);
  }
  v.lemonade = ReadyDrinks(Child(kitchen, "BeverageManager"));
  v.papaya = StockedTray(Child(kitchen, "PapayaCreamStation/SpecialItem Parent"));
  if (GameObject* bin = Child(kitchen, "DustBin"); Touchable(bin)) v.dustBin = bin;
  return v;
}

// The first prep pan holding `what`; null when none.
GameObject* PrepPanWith(const View& v, Prep what) {
  for (const PrepPan& p : v.prep)
    if (p.holds == what) return p.pan;
  return nullptr;
}

// The pots on the stove or kept warm, cooking or cooked.
int PotsOn(const View& v) { return v.cooking + static_cast<int>(v.cooked.size()); }

// The next tap that brings a feijoada on while `needed` more are wanted than
// the stove and the warmer hold: a finished prep pan onto the stove, pork or
// beans into a pan of broth, broth into a free pan when the pans under way
// are fewer than wanted.
Gesture FeijoadaOn(const View& v, int needed, const char* why) {
  if (needed <= 0) return {};
  if (GameObject* pan = PrepPanWith(v, Prep::Ready)) return TapOn(pan, std::string(why) + ": pot onto the stove");
  if (PrepPanWith(v, Prep::Broth) || PrepPanWith(v, Prep::BrothBeans))
    if (v.pork) return TapOn(v.pork, std::string(why) + ": pork");
  if (PrepPanWith(v, Prep::BrothPork) && v.beans) return TapOn(v.beans, std::string(why) + ": beans");
  int underWay = 0;
  for (const PrepPan& p : v.prep) underWay += p.holds != Prep::Free && p.holds != Prep::Locked;
  if (underWay < needed && PrepPanWith(v, Prep::Free) && v.broth) return TapOn(v.broth, std::string(why) + ": broth");
  return {};
}

GameObject* ToppingSource(const View& v, int food) {
  switch (food) {
    case kOranges:
      return v.oranges;
    case kSalsa:
      return v.salsa;
    case kChard:
      return v.chard;
    case kAcaraje:
      return v.toppedAcaraje.empty() ? nullptr : v.toppedAcaraje.front();
    default:
      return nullptr;
  }
}

// The acaraje on its way: topped with vatapa, else fried.
Gesture AcarajeOn(const View& v) {
  if (!v.friedAcaraje.empty() && v.vatapa) return TapOn(v.vatapa, "vatapa");
  if (v.friedAcaraje.empty() && v.fryer && !v.fryerBusy) return TapOn(v.fryer, "acaraje fryer on");
  return {};
}

Gesture Choose(const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");
  if (c.customers.empty()) return {};

  if (!v.burnt.empty() && v.dustBin) return DragTo(v.burnt.front(), v.dustBin, "burnt feijoada");

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& customer : c.customers) {
    for (int want : customer.wants) {
      if (want == Products::Brazil_Le && !v.lemonade.empty())
        return DragTo(v.lemonade.front(), customer.character, "lemonade");
      if (want == Products::Brazil_Ps && !v.shrimp.empty())
        return DragTo(v.shrimp.front(), customer.character, "one-pot shrimp");
      if (want == Products::Brazil_PCr && v.papaya) return DragTo(v.papaya, customer.character, "papaya cream");
      if (Gesture g = ServeReadyDish(v.dishes, Menu(), want, customer.character); g.kind != Gesture::None) return g;
    }
  }

  // The dishes wanted, each given a plate whose dish is on its way to it,
  // the most advanced first.
  const std::vector<const Recipe*> orders = WantedDishes(c, Menu());
  const PlateMatch match = MatchPlaces(orders, v.dishes);
  int feijoadaWanted = 0;
  bool acarajeWanted = false;
  for (size_t o = 0; o < orders.size(); ++o) {
    const Recipe& r = *orders[o];
    if (match.plateOf[o] < 0) {
      ++feijoadaWanted;
      continue;
    }
    const Dish& d = v.dishes[static_cast<size_t>(match.plateOf[o])];
    if (!d.foods.count(kFeijoada)) {
      ++feijoadaWanted;
      if (!v.cooked.empty()) return DragTo(v.cooked.front(), d.place, "feijoada onto its plate");
      continue;
    }
    for (int food : r.foods) {
      if (d.foods.count(food)) continue;
      if (GameObject* source = ToppingSource(v, food)) return DragTo(source, d.place, "topping");
      if (food == kAcaraje) acarajeWanted = true;
    }
  }
  if (acarajeWanted)
    if (Gesture g = AcarajeOn(v); g.kind != Gesture::None) return g;
  if (Gesture g = FeijoadaOn(v, feijoadaWanted - PotsOn(v), "feijoada"); g.kind != Gesture::None) return g;

  // A plate taken by a dish nobody wants goes into the bin.
  for (size_t o = 0; o < orders.size(); ++o)
    if (Gesture g = BinUnwantedDishFor(o, orders, match, v.dishes, {Holder::Plate}, v.dustBin); g.kind != Gesture::None)
      return g;

  // The induction cooker fills its bowls at a time.
  if (Wanted(c, Products::Brazil_Ps) > static_cast<int>(v.shrimp.size()) && v.induction && !v.inductionBusy)
    return TapOn(v.induction, "induction cooker on");
  return {};
}

using Step = InGameBoardingIDs;

// The steps of the street's lessons that ask for a gesture.
bool Asks(Step step) {
  switch (step) {
    case Step::brazilStreetTapOnBroth:
    case Step::brazilStreetTapOnPork:
    case Step::brazilStreetTapOnBeans:
    case Step::brazilStreetTapOnBowl:
    case Step::brazilStreetDragPotToPlate:
    case Step::brazilStreetDragOrangeToPlate:
    case Step::brazilStreetDragPlateToCustomer:
    case Step::brazilStreetTapOnFryer:
    case Step::brazilStreetTapOnVattapa:
    case Step::brazilStreetDragVattapaToPlate:
    case Step::brazilStreetTapOnInductionCooker:
    case Step::brazilStreetDragShrimpToCustomer:
      return true;
    default:
      return false;
  }
}

// The lesson's plate: "Plate_1", the one its steps take.
const Dish* LessonPlate(const View& v) { return DishAt(v.dishes, "Plate_1"); }

Gesture LessonGesture(const View& v, Step step, const Counter& c) {
  const Dish* plate = LessonPlate(v);
  switch (step) {
    case Step::brazilStreetTapOnBroth:
      return v.broth ? TapOn(v.broth, "lesson: broth") : Gesture{};
    case Step::brazilStreetTapOnPork:
      return v.pork ? TapOn(v.pork, "lesson: pork") : Gesture{};
    case Step::brazilStreetTapOnBeans:
      return v.beans ? TapOn(v.beans, "lesson: beans") : Gesture{};
    case Step::brazilStreetTapOnBowl: {
      GameObject* pan = PrepPanWith(v, Prep::Ready);
      return pan ? TapOn(pan, "lesson: pot onto the stove") : Gesture{};
    }
    case Step::brazilStreetDragPotToPlate:
      return !v.cooked.empty() && plate ? DragTo(v.cooked.front(), plate->place, "lesson: feijoada onto the plate")
                                        : Gesture{};
    case Step::brazilStreetDragOrangeToPlate:
      return v.oranges && plate ? DragTo(v.oranges, plate->place, "lesson: oranges") : Gesture{};
    case Step::brazilStreetTapOnFryer:
      return v.fryer ? TapOn(v.fryer, "lesson: fryer on") : Gesture{};
    case Step::brazilStreetTapOnVattapa:
      return v.vatapa ? TapOn(v.vatapa, "lesson: vatapa") : Gesture{};
    case Step::brazilStreetDragVattapaToPlate: {
      // The topped acaraje onto a plate that holds a feijoada without one.
      for (const Dish& d : v.dishes)
        if (d.foods.count(kFeijoada) && !d.foods.count(kAcaraje) && !v.toppedAcaraje.empty())
          return DragTo(v.toppedAcaraje.front(), d.place, "lesson: acaraje onto the plate");
      return Choose(v, c);
    }
    case Step::brazilStreetDragPlateToCustomer:
      for (const Dish& d : v.dishes) {
        if (d.foods.empty()) continue;
        if (GameObject* customer = CustomerFor(c, d.Product(Menu())))
          return DragTo(d.place, customer, "lesson: serve the plate");
      }
      return {};
    case Step::brazilStreetTapOnInductionCooker:
      return v.induction ? TapOn(v.induction, "lesson: induction cooker on") : Gesture{};
    case Step::brazilStreetDragShrimpToCustomer:
      if (!v.shrimp.empty())
        if (GameObject* customer = CustomerFor(c, Products::Brazil_Ps))
          return DragTo(v.shrimp.front(), customer, "lesson: serve the shrimp");
      return {};
    default:
      return {};
  }
}

// A plate: during a lesson it takes only the serve the lesson asks for.
GameObject* ReadOn(const View& v) { return v.firstPlate; }

}  // namespace
}  // namespace brazil_reader

std::unique_ptr<StationReader> MakeBrazilReader() {
  using namespace brazil_reader;
  return std::make_unique<ViewReader<View>>(
      ViewSteps<View>{Products::Brazil_PCr, kCarryLift, &SeeKitchen, &Choose, &Asks, &LessonGesture, &ReadOn});
}

}  // namespace autoplay
