// The festival truck's station reader, written against the names its
// kitchen's touches answer to (gameplay/kitchen/festival/): the main-dish
// plate places "MainDishPlate_<i>" and the bowls "SideDishPlate_<i>", each
// with its dish "Item" as child 0 and the pieces shown on it; the plate
// stack "PlateChunk"; the raw oxtail "MainDishRaw..." a tap puts on a pan;
// the pans' "CookedOxtail" and "BurntOxtail"; the pickers of the plates' and
// bowls' ingredients ("AddOnDishPicker_0_" jerk sauce, "_1_" butter beans,
// "_2_" rice; "SideDishPicker_0_" fish tea, "_1_" callaloo, "_2_" mannish
// water) and of the sweets ("MerchandisePicker_0" cherimoya, "_1" candy
// sticks, "_2" gummy fish, "_3" ackee); the sorrel ready as "Main Beverage";
// the barbie fryer "Appliance_1" and its plates "AppetizerPlate_0_<i>" (child
// 0 their jerk sauce), the jerk-fish roaster "Appliance_2" and its plates
// "AppetizerPlate_1_<i>" (child 0 their sorrel); and the dust bin.
//
// The stations are found by name anywhere in the kitchen, once per look, as
// a player finds them wherever the truck stands them. A dish is built where
// it is served from: an oxtail fried and laid on a plate from the stack with
// its sides, the soups and rice in a bowl, jerk sauce on a barbie fry, the
// sorrel on a jerk fish; the sorrel and the sweets are served as they are.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/PlaceDishes.h"
#include "autoplay/ReaderParts.h"
#include "autoplay/Readers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"

namespace autoplay {

namespace festival_reader {
namespace {

using engine::GameObject;
using namespace look;

// The truck's ingredients (RVFIngredients) and the dishes served as they
// are or from a cooker's plate (RVFProducts).
enum Ingredient { kOxtail = 0, kMannishWater, kCallaloo, kButterBeans, kJerkSauce, kRice, kFishTea };
constexpr int kBarbieFry = 3, kSorrel = 4, kJerkFish = 5, kBarbieFryJerkSauce = 19, kSorrelJerkFish = 20;
// A cooker's portion and the sorrel poured on a jerk fish, as pieces of the
// dish a cooker's plate makes (apart from the ingredients' ids).
constexpr int kPortion = 100;
constexpr int kSorrelOnTop = 101;

// Where a dish is built and served from.
enum class Holder { Plate, Bowl, Barbie, JerkFish };

using Recipe = KindRecipe<Holder>;
using Dish = PlaceDish<Holder>;

const std::vector<Recipe>& Menu() {
  static const std::vector<Recipe> menu = [] {
    std::vector<Recipe> m;
    auto add = [&m](int product, Holder holder, Foods foods) { m.push_back({product, holder, std::move(foods)}); };
    add(0, Holder::Plate, {kOxtail});
    add(10, Holder::Plate, {kOxtail, kButterBeans});
    add(11, Holder::Plate, {kOxtail, kJerkSauce});
    add(12, Holder::Plate, {kOxtail, kRice});
    add(21, Holder::Plate, {kOxtail, kJerkSauce, kRice});
    add(22, Holder::Plate, {kOxtail, kButterBeans, kRice});
    add(1, Holder::Bowl, {kMannishWater});
    add(2, Holder::Bowl, {kCallaloo});
    add(13, Holder::Bowl, {kMannishWater, kCallaloo});
    add(14, Holder::Bowl, {kMannishWater, kFishTea});
    add(15, Holder::Bowl, {kMannishWater, kRice});
    add(16, Holder::Bowl, {kCallaloo, kFishTea});
    add(17, Holder::Bowl, {kCallaloo, kRice});
    add(18, Holder::Bowl, {kRice, kFishTea});
    add(23, Holder::Bowl, {kMannishWater, kCallaloo, kFishTea});
    add(24, Holder::Bowl, {kMannishWater, kCallaloo, kRice});
    add(25, Holder::Bowl, {kMannishWater, kFishTea, kRice});
    add(26, Holder::Bowl, {kCallaloo, kFishTea, kRice});
    add(27, Holder::Bowl, {kMannishWater, kCallaloo, kFishTea, kRice});
    add(kBarbieFry, Holder::Barbie, {kPortion});
    add(kBarbieFryJerkSauce, Holder::Barbie, {kPortion, kJerkSauce});
    add(kJerkFish, Holder::JerkFish, {kPortion});
    add(kSorrelJerkFish, Holder::JerkFish, {kPortion, kSorrelOnTop});
    return m;
  }();
  return menu;
}

// The pickers by the piece they give, in the order their names are tried.
struct Picker {
  const char* name;
  int id;
};
constexpr Picker kIngredientPickers[] = {{"AddOnDishPicker_0", kJerkSauce}, {"AddOnDishPicker_1", kButterBeans},
                                         {"AddOnDishPicker_2", kRice},      {"SideDishPicker_0", kFishTea},
                                         {"SideDishPicker_1", kCallaloo},   {"SideDishPicker_2", kMannishWater}};
constexpr Picker kSweetPickers[] = {
    {"MerchandisePicker_0", 9}, {"MerchandisePicker_1", 7}, {"MerchandisePicker_2", 6}, {"MerchandisePicker_3", 8}};

struct View {
  std::vector<Dish> dishes;  // main-dish plates, bowls, then the cookers' plates
  GameObject* stack = nullptr;
  GameObject* raw = nullptr;
  std::vector<GameObject*> cooked;
  std::vector<GameObject*> burnt;
  int cooking = 0;  // oxtails on the pans neither cooked nor burnt yet
  Stocks ingredients;
  Stocks sweets;
  std::vector<GameObject*> sorrel;
  GameObject* fryer = nullptr;
  GameObject* roaster = nullptr;
  GameObject* dustBin = nullptr;
};

// The ingredients shown on a dish: its shown pieces, by the ingredient each is.
Foods ShownPieces(GameObject* item) {
  Foods foods;
  if (!Shown(item)) return foods;
  for (int i = 0; i < item->transform()->childCount(); ++i) {
    GameObject* piece = ChildAt(item, i);
    if (!Shown(piece)) continue;
    if (const auto* details = piece->GetComponent<IngredientDetails>(); details && details->ID >= 0)
      foods.insert(details->ID);
  }
  return foods;
}

// A dish place in use (its lock, child 1, hidden): laid when its dish shows
// (a bowl once it takes a touch).
void ReadPlace(GameObject* place, Holder holder, View& v) {
  if (Shown(ChildAt(place, 1))) return;
  if (!Touchable(place) && holder == Holder::Bowl) return;
  GameObject* item = ChildAt(place, 0);
  Dish d;
  d.holder = holder;
  d.place = place;
  d.laid = holder == Holder::Bowl ? Shown(item) : Shown(item) && Touchable(place);
  if (d.laid) d.foods = ShownPieces(item);
  v.dishes.push_back(d);
}

// A cooker's plate holding a portion, with its topping once child 0 shows.
void ReadCookerPlate(GameObject* plate, Holder holder, int topping, View& v) {
  if (!Touchable(plate) || !Drawn(plate)) return;
  Dish d;
  d.holder = holder;
  d.place = plate;
  d.laid = true;
  d.foods = {kPortion};
  if (Drawn(ChildAt(plate, 0))) d.foods.insert(topping);
  v.dishes.push_back(d);
}

void Collect(GameObject* go, View& v) {
  if (!Shown(go)) return;
  const std::string& name = go->name();
  if (StartsWith(name, "MainDishPlate_")) {
    ReadPlace(go, Holder::Plate, v);
  } else if (StartsWith(name, "SideDishPlate_")) {
    ReadPlace(go, Holder::Bowl, v);
  } else if (StartsWith(name, "AppetizerPlate_0_") && !Has(name, "Slot")) {
    ReadCookerPlate(go, Holder::Barbie, kJerkSauce, v);
    return;
  } else if (StartsWith(name, "AppetizerPlate_1_") && !Has(name, "Slot")) {
    ReadCookerPlate(go, Holder::JerkFish, kSorrelOnTop, v);
    return;
  } else if (name == "PlateChunk") {
    if (Touchable(go)) v.stack = go;
  } else if (Has(name, "MainDishRaw")) {
    if (Touchable(go) && !v.raw) v.raw = go;
  } else if (go->GetComponent<FryingPanDetails>() != nullptr) {
    GameObject* item = ChildAt(go, 0);
    if (Shown(item) && item->name() != "CookedOxtail" && item->name() != "BurntOxtail") ++v.cooking;
  } else if (name == "CookedOxtail") {
    if (Touchable(go)) v.cooked.push_back(go);
    return;
  } else if (name == "BurntOxtail") {
    if (Touchable(go)) v.burnt.push_back(go);
    return;
  } else if (name == "Main Beverage") {
    if (Touchable(go) && Drawn(go)) v.sorrel.push_back(go);
    return;
  } else if (name == "Appliance_1") {
    if (Touchable(go)) v.fryer = go;
  } else if (name == "Appliance_2") {
    if (Touchable(go)) v.roaster = go;
  } else if (name == "DustBin") {
    if (Touchable(go)) v.dustBin = go;
  } else if (Touchable(go)) {
    for (const Picker& p : kIngredientPickers)
      if (StartsWith(name, p.name)) v.ingredients.emplace_back(p.id, go);
    for (const Picker& p : kSweetPickers)
      if (StartsWith(name, p.name)) v.sweets.emplace_back(p.id, go);
  }
  for (int i = 0; i < go->transform()->childCount(); ++i) Collect(ChildAt(go, i), v);
}

View SeeKitchen() {
  View v;
  Collect(FindHolder("Kitchen"), v);
  return v;
}

// A cooker is started once: while its portions cook, a second tap does
// nothing but cost a touch, so the bot waits as long as the slowest cooker
// of the truck takes before it taps the same one again.
constexpr float kCookerSeconds = 9.0f;
struct Started {
  float fryer = -1e9f;
  float roaster = -1e9f;
};
Started& LastStarts() {
  static Started started;
  return started;
}

// The wants the customers have that are served as they are.
Gesture ServeAsTheyAre(const View& v, int want, GameObject* customer) {
  if (want == kSorrel && !v.sorrel.empty()) return DragTo(v.sorrel.front(), customer, "sorrel");
  for (const auto& [product, picker] : v.sweets)
    if (product == want) return DragTo(picker, customer, "sweet");
  return {};
}

Gesture Choose(const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");
  if (!v.burnt.empty() && v.dustBin) return DragTo(v.burnt.front(), v.dustBin, "burnt oxtail");
  if (c.customers.empty()) return {};

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& customer : c.customers)
    for (int want : customer.wants) {
      if (Gesture g = ServeAsTheyAre(v, want, customer.character); g.kind != Gesture::None) return g;
      if (Gesture g = ServeReadyDish(v.dishes, Menu(), want, customer.character); g.kind != Gesture::None) return g;
    }

  const std::vector<const Recipe*> orders = WantedDishes(c, Menu());
  const PlateMatch match = MatchPlaces(orders, v.dishes);
  int oxtailsWanted = 0;  // plate dishes still without their oxtail
  for (size_t o = 0; o < orders.size(); ++o) {
    const Recipe& r = *orders[o];
    const int placed = match.plateOf[o];
    if (placed < 0) {
      oxtailsWanted += r.holder == Holder::Plate;
      continue;
    }
    const Dish& d = v.dishes[static_cast<size_t>(placed)];
    if (r.holder == Holder::Plate && !d.foods.count(kOxtail)) {
      ++oxtailsWanted;
      if (!v.cooked.empty()) return DragTo(v.cooked.front(), d.place, "oxtail");
      continue;
    }
    for (int food : r.foods) {
      if (d.foods.count(food) || food == kPortion) continue;
      if (food == kSorrelOnTop) {
        if (!v.sorrel.empty()) return DragTo(v.sorrel.front(), d.place, "sorrel on the jerk fish");
        continue;
      }
      if (GameObject* source = StockOf(v.ingredients, food)) return DragTo(source, d.place, "side");
    }
  }
  // An oxtail on a free pan for each plate dish the pans do not cover yet.
  if (v.raw && oxtailsWanted > v.cooking + static_cast<int>(v.cooked.size())) return TapOn(v.raw, "oxtail on a pan");

  // A fresh plate for an oxtail dish that has none; a place holding a dish
  // nobody wants goes into the bin.
  for (size_t o = 0; o < orders.size(); ++o) {
    if (match.plateOf[o] >= 0) continue;
    if (orders[o]->holder == Holder::Plate && v.stack)
      for (const Dish& d : v.dishes)
        if (d.holder == Holder::Plate && !d.laid) return TapOn(v.stack, "plate");
    if (Gesture g = BinUnwantedDishFor(o, orders, match, v.dishes, {Holder::Plate, Holder::Bowl}, v.dustBin);
        g.kind != Gesture::None)
      return g;
  }

  // The cookers fill their plates at a time.
  const float now = engine::Time::time();
  Started& started = LastStarts();
  if (started.fryer > now) started = {};  // a new run's clock
  if (MoreWanted(orders, v.dishes, Holder::Barbie) && v.fryer && now - started.fryer > kCookerSeconds) {
    started.fryer = now;
    return TapOn(v.fryer, "barbie fryer on");
  }
  if (MoreWanted(orders, v.dishes, Holder::JerkFish) && v.roaster && now - started.roaster > kCookerSeconds) {
    started.roaster = now;
    return TapOn(v.roaster, "roaster on");
  }
  return {};
}

using Step = InGameBoardingIDs;

// The steps of the truck's lessons that ask for a gesture (a run that opens
// its levels directly marks them done first, Streets.cpp).
bool Asks(Step step) {
  switch (step) {
    case Step::caribbeanTapOnOxtail:
    case Step::caribbeanTapOnPlate:
    case Step::caribbeanDragOxtailOnPlate:
    case Step::caribbeanServeOxtailToTheCustomer:
    case Step::caribbeanTapOnMannishWater:
    case Step::caribbeanReleaseMannishWaterToThePlate:
    case Step::caribbeanServeMannishWaterToCustomer:
    case Step::caribbeanTapOnOven:
    case Step::caribbeanSorrelOnThePlate:
    case Step::caribbeanServeSorrelToCustomer:
    case Step::caribbeanTapOnBarbieChickenFryer:
    case Step::caribbeanDragJerkSauceOnBarbieChickenPlate:
    case Step::caribbeanServeBarbieChickenToCustomer:
      return true;
    default:
      return false;
  }
}

// The first dish of `holder` holding `food`, served to the customer who wants it.
Gesture ServeFrom(const View& v, const Counter& c, Holder holder, int food, const char* why) {
  for (const Dish& d : v.dishes) {
    if (d.holder != holder || !d.laid || !d.foods.count(food)) continue;
    if (GameObject* customer = CustomerFor(c, d.Product(Menu()))) return DragTo(d.place, customer, why);
  }
  return {};
}

Gesture LessonGesture(const View& v, Step step, const Counter& c) {
  switch (step) {
    case Step::caribbeanTapOnOxtail:
      return v.raw ? TapOn(v.raw, "lesson: oxtail on a pan") : Gesture{};
    case Step::caribbeanTapOnPlate:
      return v.stack ? TapOn(v.stack, "lesson: plate") : Gesture{};
    case Step::caribbeanDragOxtailOnPlate: {
      const Dish* plate = DishAt(v.dishes, "MainDishPlate_1");
      return !v.cooked.empty() && plate ? DragTo(v.cooked.front(), plate->place, "lesson: oxtail onto the plate")
                                        : Gesture{};
    }
    case Step::caribbeanServeOxtailToTheCustomer:
      return ServeFrom(v, c, Holder::Plate, kOxtail, "lesson: serve the oxtail");
    case Step::caribbeanTapOnMannishWater:
    case Step::caribbeanReleaseMannishWaterToThePlate: {
      const Dish* bowl = DishAt(v.dishes, "SideDishPlate_1");
      GameObject* pot = StockOf(v.ingredients, kMannishWater);
      return pot && bowl ? DragTo(pot, bowl->place, "lesson: mannish water into the bowl") : Gesture{};
    }
    case Step::caribbeanServeMannishWaterToCustomer:
      return ServeFrom(v, c, Holder::Bowl, kMannishWater, "lesson: serve the mannish water");
    case Step::caribbeanTapOnOven:
      return v.roaster ? TapOn(v.roaster, "lesson: roaster on") : Gesture{};
    case Step::caribbeanSorrelOnThePlate: {
      const Dish* plate = DishAt(v.dishes, "AppetizerPlate_1_0");
      return !v.sorrel.empty() && plate ? DragTo(v.sorrel.front(), plate->place, "lesson: sorrel on the jerk fish")
                                        : Gesture{};
    }
    case Step::caribbeanServeSorrelToCustomer:
      return ServeFrom(v, c, Holder::JerkFish, kSorrelOnTop, "lesson: serve the jerk fish");
    case Step::caribbeanTapOnBarbieChickenFryer:
      return v.fryer ? TapOn(v.fryer, "lesson: barbie fryer on") : Gesture{};
    case Step::caribbeanDragJerkSauceOnBarbieChickenPlate: {
      const Dish* plate = DishAt(v.dishes, "AppetizerPlate_0_0");
      GameObject* sauce = StockOf(v.ingredients, kJerkSauce);
      return sauce && plate ? DragTo(sauce, plate->place, "lesson: jerk sauce on the barbie chicken") : Gesture{};
    }
    case Step::caribbeanServeBarbieChickenToCustomer:
      return ServeFrom(v, c, Holder::Barbie, kJerkSauce, "lesson: serve the barbie chicken");
    default:
      return {};
  }
}

// A lesson's message is read on with a tap on the first plate place.
GameObject* ReadOn(const View& v) {
  for (const Dish& d : v.dishes)
    if (d.holder == Holder::Plate) return d.place;
  return nullptr;
}

}  // namespace
}  // namespace festival_reader

std::unique_ptr<StationReader> MakeFestivalReader() {
  using namespace festival_reader;
  return std::make_unique<ViewReader<View>>(
      ViewSteps<View>{-1, kCarryLift, &SeeKitchen, &Choose, &Asks, &LessonGesture, &ReadOn});
}

}  // namespace autoplay
