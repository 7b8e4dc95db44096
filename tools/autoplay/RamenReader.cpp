// The ramen street's station reader, written against the names of
// scenes/ramenstreet/RamenStreet.h: the bowls "Bowl1".."Bowl4" and their
// "Item" (the broth, its shown layers "Noodles", "Nori", "BoiledEgg",
// "Katsu"), the trays "TrayPlate1", "TrayPlate2" and their "Item"
// ("Onigiri", "EggRolls", "Katsu", "SoySauce"), the noodle pans' noodles
// ("Noodles_Cooking", "_Cooked", "_Burnt"), the raw noodles "NoodlesRaw_<L>",
// the "Broth Pot", the stocks "<Side>_<L>" of the bought level, the kombucha
// tea ready as "Main Beverage", the oven "Gyoza_Oven" and its "Gyoza_Plate"s
// (child 0 their tea), the fryer "Takoyaki_Maker" and its "Takoyaki_Plate"s
// (child 0 their nori), the merchandise "<Item>_<L>", the mochi tray
// "SpecialItem Parent" and the dust bin.
//
// A dish is built where it is served from: broth poured into a bowl, the
// boiled noodles laid in it and its toppings after; the sides on a tray;
// the tea on a gyoza plate, the nori on a takoyaki plate; the tea alone,
// merchandise and mochi are served as they are.

#include <optional>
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

namespace ramen_reader {
namespace {

using engine::GameObject;
using namespace look;

constexpr int kStreet = 15;

constexpr int kNoodles = Ingredients::Ingredient_Ramen_Noodles;
constexpr int kOnigiri = Ingredients::Ingredient_Ramen_Onigiri;
constexpr int kEggRolls = Ingredients::Ingredient_Ramen_EggRolls;
constexpr int kBoiledEgg = Ingredients::Ingredient_Ramen_BoiledEggs;
constexpr int kTea = Ingredients::Ingredient_Ramen_KombuchaTea;
constexpr int kNori = Ingredients::Ingredient_Ramen_Nori;
constexpr int kGyoza = Ingredients::Ingredient_Ramen_Gyoza;
constexpr int kKatsu = Ingredients::Ingredient_Ramen_Katsu;
constexpr int kSoySauce = Ingredients::Ingredient_Ramen_SoySauce;
constexpr int kTakoyaki = Ingredients::Ingredient_Ramen_Takoyaki;

// Where a dish is built and served from.
enum class Holder { Bowl, Tray, Gyoza, Takoyaki };

const DishLayer kBowlLayers[] = {{kNoodles, "Noodles"}, {kNori, "Nori"}, {kBoiledEgg, "BoiledEgg"}, {kKatsu, "Katsu"}};
const DishLayer kTrayLayers[] = {
    {kOnigiri, "Onigiri"}, {kEggRolls, "EggRolls"}, {kKatsu, "Katsu"}, {kSoySauce, "SoySauce"}};
// The stocks: ingredient, piece prefix, the station they stand on.
const StockPlace kSupplies[] = {{kOnigiri, "Onigiri_", "OnigiriTray"},
                                {kEggRolls, "EggRolls_", "EggRollsTray"},
                                {kBoiledEgg, "BoiledEgg_", "BoiledEggTray"},
                                {kNori, "Nori_", "NoriTray"},
                                {kKatsu, "Katsu_", "KatsuTray"},
                                {kSoySauce, "SoySauce_", "SoySauceTray"}};
const StockPlace kShelves[] = {{Products::Ramen_KawaiiPlushies, "KawaiiPlushies_", "KawaiiPlushiesTray"},
                               {Products::Ramen_ChocolateSticks, "ChocolateSticks_", "ChocolateSticksTray"},
                               {Products::Ramen_KitusneMask, "KitsuneMask_", "KitsuneMaskTray"},
                               {Products::Ramen_JapaneseFan, "JapaneseFan_", "JapaneseFanTray"}};

using Recipe = KindRecipe<Holder>;
using Dish = PlaceDish<Holder>;

const std::vector<Recipe>& Menu() {
  static const std::vector<Recipe> menu =
      MenuByKind<Holder>(kStreet, [](const Foods& foods, int product) -> std::optional<Holder> {
        if (foods.empty() || product == Products::Ramen_Kt) return std::nullopt;  // the tea alone: its dispenser
        if (foods.count(kNoodles)) return Holder::Bowl;
        if (foods.count(kGyoza)) return Holder::Gyoza;
        if (foods.count(kTakoyaki)) return Holder::Takoyaki;
        return Holder::Tray;
      });
  return menu;
}

struct View {
  std::vector<Dish> dishes;  // bowls, trays, then the cookers' plates
  GameObject* raw = nullptr;
  GameObject* brothPot = nullptr;
  bool bowlWithoutBroth = false;
  PanFoods noodles;
  Stocks supplies;
  Stocks shelves;
  std::vector<GameObject*> tea;
  GameObject* oven = nullptr;
  GameObject* fryer = nullptr;
  bool ovenBusy = false;
  bool fryerBusy = false;
  GameObject* mochi = nullptr;
  GameObject* dustBin = nullptr;
  GameObject* firstBowl = nullptr;
};

View SeeKitchen() {
  View v;
  GameObject* kitchen = FindHolder("Kitchen");
  if (!Shown(kitchen)) return v;
  // A bowl takes foods once the broth is poured: its "Item" drawn.
  ReadPlaces(
      Child(kitchen, "Bowls"), "Bowl", Holder::Bowl, v.dishes,
      [&](GameObject*, GameObject* item, Dish& d) {
        d.laid = Drawn(item);
        if (d.laid) d.foods = ShownLayers(item, kBowlLayers, std::size(kBowlLayers));
        v.bowlWithoutBroth = v.bowlWithoutBroth || !d.laid;
      },
      &v.firstBowl);
  ReadPlaces(Child(kitchen, "Trays"), "TrayPlate", Holder::Tray, v.dishes, [](GameObject*, GameObject* item, Dish& d) {
    d.laid = true;
    if (Shown(item)) d.foods = ShownLayers(item, kTrayLayers, std::size(kTrayLayers));
  });
  ReadCookerPlates(Child(kitchen, "GyozaStation"), "GyozaSlot", "Gyoza_Plate", Holder::Gyoza, kGyoza, kTea, v.dishes);
  ReadCookerPlates(Child(kitchen, "Takayoki_Plate"), "TakoyakiSlot", "Takoyaki_Plate", Holder::Takoyaki, kTakoyaki,
                   kNori, v.dishes);
  if (GameObject* pot = Child(kitchen, "Broth Pot"); Touchable(pot)) v.brothPot = pot;
  v.raw = ShownStation(Child(kitchen, "FryingPans/NoodlesRawStation"), "NoodlesRaw_");
  v.noodles = ReadPanFoods(Child(kitchen, "FryingPans"), "Pan", "PanLock", "Noodles");
  v.supplies = ReadStocks(kitchen, kSupplies);
  v.shelves = ReadStocks(kitchen, kShelves);
  v.tea = ReadyDrinks(Child(kitchen, "BeverageManager"));
  if (GameObject* oven = Child(kitchen, "GyozaStation/Gyoza_Oven"); Touchable(oven)) v.oven = oven;
  v.ovenBusy = Shown(Child(kitchen, "GyozaStation/Gyoza_Oven/GyozaOvenLightRed"));
  if (GameObject* fryer = Child(kitchen, "Takayoki_Plate/Takoyaki_Maker"); Touchable(fryer)) v.fryer = fryer;
  v.fryerBusy = Shown(Child(kitchen, "Takayoki_Plate/Takoyaki_Maker/TakoyakiFryerLightRed"));
  v.mochi = StockedTray(Child(kitchen, "MochiStation/SpecialItem Parent"));
  if (GameObject* bin = Child(kitchen, "DustBin"); Touchable(bin)) v.dustBin = bin;
  return v;
}

// Where `food` is taken from: the pans' noodles, the dispensers' tea, else
// the food's stock.
GameObject* SourceOf(const View& v, int food) {
  if (food == kNoodles) return v.noodles.Cooked();
  if (food == kTea) return v.tea.empty() ? nullptr : v.tea.front();
  return StockOf(v.supplies, food);
}

Gesture Choose(const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");
  if (c.customers.empty()) return {};

  for (const PanFood& n : v.noodles.ready)
    if (n.burnt && v.dustBin) return DragTo(n.item, v.dustBin, "burnt noodles");

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& customer : c.customers) {
    for (int want : customer.wants) {
      if (want == Products::Ramen_Kt && !v.tea.empty()) return DragTo(v.tea.front(), customer.character, "kombucha");
      if (want == Products::Ramen_Mochi && v.mochi) return DragTo(v.mochi, customer.character, "mochi");
      for (const auto& [product, shelf] : v.shelves)
        if (product == want) return DragTo(shelf, customer.character, "merchandise");
      if (Gesture g = ServeReadyDish(v.dishes, Menu(), want, customer.character); g.kind != Gesture::None) return g;
    }
  }

  // The dishes wanted, each given a place whose dish is on its way to it,
  // the most advanced first.
  const std::vector<const Recipe*> orders = WantedDishes(c, Menu());
  const PlateMatch match = MatchPlaces(orders, v.dishes);

  // Work on those places: a bowl takes its noodles first.
  bool noodlesWanted = false;
  bool brothWanted = false;
  for (size_t o = 0; o < orders.size(); ++o) {
    const Recipe& r = *orders[o];
    if (match.plateOf[o] < 0) {
      if (r.holder == Holder::Bowl) noodlesWanted = brothWanted = true;
      continue;
    }
    const Dish& d = v.dishes[static_cast<size_t>(match.plateOf[o])];
    if (r.holder == Holder::Bowl && !d.foods.count(kNoodles)) {
      noodlesWanted = true;
      if (GameObject* noodles = SourceOf(v, kNoodles)) return DragTo(noodles, d.place, "noodles");
      continue;
    }
    for (int food : r.foods)
      if (!d.foods.count(food) && food != kGyoza && food != kTakoyaki)
        if (GameObject* source = SourceOf(v, food)) return DragTo(source, d.place, "topping");
  }
  if (noodlesWanted && v.noodles.cooking == 0 && v.noodles.Cooked() == nullptr && v.raw)
    return TapOn(v.raw, "noodles on");
  // Broth into a bowl for a bowl order that has none.
  if (brothWanted && v.bowlWithoutBroth && v.brothPot) return TapOn(v.brothPot, "broth");

  // A place taken by a dish nobody wants goes into the bin.
  for (size_t o = 0; o < orders.size(); ++o)
    if (Gesture g = BinUnwantedDishFor(o, orders, match, v.dishes, {Holder::Bowl, Holder::Tray}, v.dustBin);
        g.kind != Gesture::None)
      return g;

  // The cookers fill their plates at a time.
  if (MoreWanted(orders, v.dishes, Holder::Gyoza) && v.oven && !v.ovenBusy) return TapOn(v.oven, "gyoza oven on");
  if (MoreWanted(orders, v.dishes, Holder::Takoyaki) && v.fryer && !v.fryerBusy)
    return TapOn(v.fryer, "takoyaki fryer on");
  return {};
}

using Step = InGameBoardingIDs;

// The steps of the street's lessons that ask for a gesture.
bool Asks(Step step) {
  switch (step) {
    case Step::dragOnigiri:
    case Step::releaseOnigiri:
    case Step::serveOnigiri:
    case Step::tapOnNoodles:
    case Step::tapOnBrothPot:
    case Step::dragNoodles:
    case Step::releaseNoodles:
    case Step::serveRamenToCustomer:
    case Step::gyozaPanIntro:
    case Step::grabKombuchaTea:
    case Step::placeKombuchaTea:
    case Step::serveGyozaKombuchaTeaToCustomer:
    case Step::takoyakiIntro:
    case Step::grabNori:
    case Step::placeNori:
    case Step::serveTakoyakiNoriToCustomer:
      return true;
    default:
      return false;
  }
}

const Dish* FirstDish(const View& v, Holder holder, bool withFood) { return FirstDishOf(v.dishes, holder, withFood); }

Gesture ServeFrom(const Dish* d, const Counter& c, const char* why) { return ServeDishFrom(d, Menu(), c, why); }

Gesture Onto(GameObject* source, const Dish* d, const char* why) {
  return source && d ? DragTo(source, d->place, why) : Gesture{};
}

Gesture LessonGesture(const View& v, Step step, const Counter& c) {
  switch (step) {
    case Step::dragOnigiri:
    case Step::releaseOnigiri:
      return Onto(StockOf(v.supplies, kOnigiri), FirstDish(v, Holder::Tray, false), "lesson: onigiri");
    case Step::serveOnigiri:
      return ServeFrom(FirstDish(v, Holder::Tray, true), c, "lesson: serve the tray");
    case Step::tapOnNoodles:
      return v.raw ? TapOn(v.raw, "lesson: noodles") : Gesture{};
    case Step::tapOnBrothPot:
      return v.brothPot ? TapOn(v.brothPot, "lesson: broth") : Gesture{};
    case Step::dragNoodles:
    case Step::releaseNoodles:
      return Onto(v.noodles.Cooked(), FirstDish(v, Holder::Bowl, false), "lesson: noodles in the bowl");
    case Step::serveRamenToCustomer:
      return ServeFrom(FirstDish(v, Holder::Bowl, true), c, "lesson: serve the ramen");
    case Step::gyozaPanIntro:
      return v.oven ? TapOn(v.oven, "lesson: gyoza oven on") : Gesture{};
    case Step::grabKombuchaTea:
    case Step::placeKombuchaTea:
      return Onto(v.tea.empty() ? nullptr : v.tea.front(), FirstDish(v, Holder::Gyoza, true), "lesson: tea on gyoza");
    case Step::serveGyozaKombuchaTeaToCustomer:
      return ServeFrom(FirstDish(v, Holder::Gyoza, true), c, "lesson: serve the gyoza");
    case Step::takoyakiIntro:
      return v.fryer ? TapOn(v.fryer, "lesson: takoyaki fryer on") : Gesture{};
    case Step::grabNori:
    case Step::placeNori:
      return Onto(StockOf(v.supplies, kNori), FirstDish(v, Holder::Takoyaki, true), "lesson: nori on takoyaki");
    case Step::serveTakoyakiNoriToCustomer:
      return ServeFrom(FirstDish(v, Holder::Takoyaki, true), c, "lesson: serve the takoyaki");
    default:
      return {};
  }
}

// A bowl: during a lesson it takes only the serve the lesson asks for.
GameObject* ReadOn(const View& v) { return v.firstBowl; }

}  // namespace
}  // namespace ramen_reader

std::unique_ptr<StationReader> MakeRamenReader() {
  using namespace ramen_reader;
  return std::make_unique<ViewReader<View>>(
      ViewSteps<View>{Products::Ramen_Mochi, kCarryLift, &SeeKitchen, &Choose, &Asks, &LessonGesture, &ReadOn});
}

}  // namespace autoplay
