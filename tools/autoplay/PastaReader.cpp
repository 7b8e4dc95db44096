// The pasta street's station reader: the plates and what lies on them, the
// pans (raw, cooking, cooked or burnt) and the auto-cooker's sauces, the
// pasta trays, sauce jars and topping trays, the coffee cups, the
// garlic-bread trays and oven, the cheesecake tray and the dust bin, under
// the names of scenes/pastastreet/PastaStreet.h.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/ReaderParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"

namespace autoplay {

namespace pasta_reader {
namespace {

using engine::GameObject;
using namespace look;

// The pasta street's menu, as a player learns it: the product a callout
// shows (callout items are named after their product id) and what goes on
// its plate.
constexpr int kCoffee = 4;
constexpr int kGarlicBread = 7;
constexpr int kCheesecake = 11;
enum Topping { kCheese = 0, kOlive = 1, kBasil = 2, kToppings = 3 };
struct Dish {
  int product;
  bool red;  // red-sauce pasta; else white
  std::array<bool, kToppings> toppings;
};
constexpr Dish kDishes[] = {
    {0, true, {false, false, false}}, {1, true, {true, false, false}},   {2, true, {false, true, false}},
    {3, true, {true, true, false}},   {5, false, {false, false, false}}, {6, false, {false, false, true}},
};
const Dish* DishOf(int product) {
  for (const Dish& d : kDishes)
    if (d.product == product) return &d;
  return nullptr;
}

// Screen pixels a carried item rides above the finger, when no kitchen says.
constexpr float kDefaultCarryLift = 50.0f;

struct Plate {
  GameObject* plate = nullptr;
  bool red = true;
  bool pasta = false, sauce = false;
  std::array<bool, kToppings> toppings{};
  bool empty() const { return !pasta && !sauce && !toppings[0] && !toppings[1] && !toppings[2]; }
  // The finished dish it shows, or -1.
  int dish() const {
    if (!pasta || !sauce) return -1;
    for (const Dish& d : kDishes)
      if (d.red == red && d.toppings == toppings) return d.product;
    return -1;
  }
  // Everything on it belongs to the dish.
  bool FitsTowards(const Dish& d) const {
    if (d.red != red) return false;
    for (int t = 0; t < kToppings; ++t)
      if (toppings[t] && !d.toppings[t]) return false;
    return true;
  }
  int layers() const { return pasta + sauce + toppings[0] + toppings[1] + toppings[2]; }
};

enum class PanState { Empty, Cooking, Cooked, Burnt };
struct Pan {
  GameObject* content = nullptr;
  bool red = true;
  PanState state = PanState::Empty;
};

struct View {
  std::vector<Customer> customers;  // waiting, least patience first
  std::vector<GameObject*> coins;
  std::vector<Plate> plates;
  std::vector<Pan> pans;
  GameObject* pastaTray[2] = {nullptr, nullptr};  // red, white
  GameObject* sauceJar[2] = {nullptr, nullptr};
  GameObject* toppingTray[kToppings] = {nullptr, nullptr, nullptr};
  std::vector<GameObject*> coffee;  // ready cups
  std::vector<GameObject*> garlicBread;
  GameObject* ovenStart = nullptr;
  bool ovenBusy = false;
  std::vector<GameObject*> cheesecake;
  GameObject* dustBin = nullptr;
};

// The kitchen's children a look asks for by name, each kept while the
// kitchen's tree stands (KeptChild): the kitchen holds many children, and a
// look asks for a score of them.
class KitchenParts {
 public:
  enum Part {
    kFryingPans,
    kAutoCooker,
    kPastaTrays,
    kRedSauceTrays,
    kWhiteSauceTrays,
    kToppingTrays,
    kBeverageManager,
    kGarlicBreadMachine,
    kCheeseCakeStation,
    kParts
  };
  GameObject* Get(const GameObject* kitchen, Part part) { return fixed_[part].Of(kitchen); }
  GameObject* Plate(const GameObject* kitchen, size_t i) {
    while (plates_.size() <= i) plates_.emplace_back("Plate" + std::to_string(plates_.size()));
    return plates_[i].Of(kitchen);
  }
  // What a look reads below the plate place `i` (its dish, its lock, the
  // dish's layers) and below the stations.
  struct PlateParts {
    KeptChild item{"Item"}, lock{"Lock"}, pasta{"Layer_Pasta"}, sauce{"Layer_Sauce"}, cheese{"Layer_Cheese"},
        olive{"Layer_Olive"}, basil{"Layer_Basil"};
  };
  PlateParts& PartsOfPlate(size_t i) {
    while (plateParts_.size() <= i) plateParts_.emplace_back();
    return plateParts_[i];
  }
  KeptChild cookerSauce[2] = {KeptChild("AutoCookerRedPan/AutoCookerRedSauce"),
                              KeptChild("AutoCookerWhitePan/AutoCookerWhiteSauce")};
  KeptChild ovenDoor{"GarlicOvenDoorClosed"}, cheesecakeTray{"CheeseCakeTray"};

 private:
  std::vector<PlateParts> plateParts_;
  std::array<KeptChild, kParts> fixed_ = {
      KeptChild("FryingPans"),      KeptChild("AutoCooker"),         KeptChild("PastaTrays"),
      KeptChild("RedSauceTrays"),   KeptChild("WhiteSauceTrays"),    KeptChild("ToppingTrays"),
      KeptChild("BeverageManager"), KeptChild("GarlicBreadMachine"), KeptChild("CheeseCakeStation")};
  std::vector<KeptChild> plates_;
};

void SeeKitchen(View& v, KitchenParts& parts) {
  using Part = KitchenParts::Part;
  GameObject* kitchen = FindHolder("Kitchen");
  if (!Shown(kitchen)) return;
  for (size_t i = 0;; ++i) {
    GameObject* plate = parts.Plate(kitchen, i);
    if (plate == nullptr) break;
    KitchenParts::PlateParts& on = parts.PartsOfPlate(i);
    GameObject* dish = on.item.Of(plate);
    // A locked plate wears its lock; a lifted dish has left its plate.
    if (!Touchable(plate) || Shown(on.lock.Of(plate)) || !Shown(dish)) continue;
    Plate p;
    p.plate = plate;
    p.red = !Has(SpriteName(plate), "White");  // the plates of the two lines differ in colour
    p.pasta = Shown(on.pasta.Of(dish));
    p.sauce = Shown(on.sauce.Of(dish));
    p.toppings[kCheese] = Shown(on.cheese.Of(dish));
    p.toppings[kOlive] = Shown(on.olive.Of(dish));
    p.toppings[kBasil] = Shown(on.basil.Of(dish));
    v.plates.push_back(p);
  }
  GameObject* pans = parts.Get(kitchen, Part::kFryingPans);
  for (int i = 0; Shown(pans) && i < pans->transform()->childCount(); ++i) {
    GameObject* pan = ChildAt(pans, i);
    if (!Shown(pan) || !StartsWith(pan->name(), "Pan")) continue;
    Pan p;
    p.content = ChildAt(pan, 0);
    p.red = !Has(SpriteName(pan), "White");
    if (Shown(p.content)) {
      const std::string& look = p.content->name();
      p.state = Has(look, "Burn") ? PanState::Burnt : Has(look, "Cooked") ? PanState::Cooked : PanState::Cooking;
    }
    v.pans.push_back(p);
  }
  // The auto-cooker sets its sauces out at its serve spots; taken from there like a pan's.
  if (GameObject* cooker = parts.Get(kitchen, Part::kAutoCooker); Shown(cooker)) {
    constexpr const char* kSauces[2] = {"AutoCookerRedPan/AutoCookerRedSauce",
                                        "AutoCookerWhitePan/AutoCookerWhiteSauce"};
    for (int line = 0; line < 2; ++line) {
      const char* path = kSauces[line];
      GameObject* sauce = parts.cookerSauce[line].Of(cooker);
      if (!Touchable(sauce)) continue;
      Pan p;
      p.content = sauce;
      p.red = Has(path, "Red");
      p.state = Has(sauce->name(), "Burn")     ? PanState::Burnt
                : Has(sauce->name(), "Cooked") ? PanState::Cooked
                                               : PanState::Cooking;
      v.pans.push_back(p);
    }
  }

  v.pastaTray[0] = ShownStation(parts.Get(kitchen, Part::kPastaTrays), "Ingredient0_");
  v.pastaTray[1] = ShownStation(parts.Get(kitchen, Part::kPastaTrays), "Ingredient4_");
  v.sauceJar[0] = ShownStation(parts.Get(kitchen, Part::kRedSauceTrays), "Ingredient1_Raw");
  v.sauceJar[1] = ShownStation(parts.Get(kitchen, Part::kWhiteSauceTrays), "Ingredient5_Raw");
  GameObject* toppings = parts.Get(kitchen, Part::kToppingTrays);
  v.toppingTray[kCheese] = ShownStation(toppings, "Ingredient2_");
  v.toppingTray[kOlive] = ShownStation(toppings, "Ingredient3_");
  v.toppingTray[kBasil] = ShownStation(toppings, "Ingredient6_");

  GameObject* drinks = parts.Get(kitchen, Part::kBeverageManager);
  for (int i = 0; Shown(drinks) && i < drinks->transform()->childCount(); ++i) {
    GameObject* cup = ChildAt(ChildAt(drinks, i), 0);
    if (Touchable(cup) && Drawn(cup) && cup->name() == "Main Beverage") v.coffee.push_back(cup);
  }

  if (GameObject* oven = parts.Get(kitchen, Part::kGarlicBreadMachine); Shown(oven)) {
    for (int i = 0; i < oven->transform()->childCount(); ++i) {
      GameObject* part = ChildAt(oven, i);
      if (!Shown(part)) continue;
      if (part->name() == "Appetizer_Raw" && Touchable(part)) v.ovenStart = part;
      if (StartsWith(part->name(), "GarlicBreadTray")) {
        GameObject* piece = ChildAt(part, 1);
        if (Touchable(piece) && Drawn(piece)) v.garlicBread.push_back(piece);
      }
    }
    v.ovenBusy = Shown(parts.ovenDoor.Of(oven));
  }

  GameObject* tray = parts.cheesecakeTray.Of(parts.Get(kitchen, Part::kCheeseCakeStation));
  for (int i = 0; Shown(tray) && i < tray->transform()->childCount(); ++i) {
    GameObject* piece = ChildAt(tray, i);
    if (Touchable(piece) && Drawn(piece)) v.cheesecake.push_back(piece);
  }
  v.dustBin = DustBin(kitchen);
}

using Step = InGameBoardingIDs;

// The lessons that show each of play's gestures.
constexpr std::initializer_list<Step> kCoinLessons{Step::firstEarningMsg};
constexpr std::initializer_list<Step> kBinLessons{Step::sauceBurnedMsg, Step::dropSauceInDustbinMsg};
// Anything ready goes to the customer whose callout shows it by the drag the
// first pasta's serving shows; an item's own lesson shows it again.
constexpr std::initializer_list<Step> kServeLessons{Step::pastaReadyToServeMsg, Step::dropPastaHereMsg};
constexpr std::initializer_list<Step> kCoffeeLessons{Step::coffeeReadyTapAndHandOverMsg, Step::pastaReadyToServeMsg,
                                                     Step::dropPastaHereMsg};
constexpr std::initializer_list<Step> kGarlicBreadLessons{Step::garlicBreadReadyMsg, Step::dropGarlicBreadMsg,
                                                          Step::pastaReadyToServeMsg, Step::dropPastaHereMsg};
constexpr std::initializer_list<Step> kCheesecakeLessons{Step::youCanServeCheeseCake,   Step::onceCheeseCakeMsg,
                                                         Step::youCanServeCheeseCakeUI, Step::onceCheeseCakeMsgUI,
                                                         Step::pastaReadyToServeMsg,    Step::dropPastaHereMsg};
constexpr std::initializer_list<Step> kOvenLessons{Step::makeGarlicBreadMsg};
constexpr std::initializer_list<Step> kPourLessons[2]{{Step::tapNPourRedSauceMsg, Step::pourRedSauceHereMsg},
                                                      {Step::whiteSauceIsReady, Step::savedByFoodWarmer}};
constexpr std::initializer_list<Step> kSauceLessons[2]{{Step::tapOnRedSauceMsg},
                                                       {Step::tapOnWhiteSauce, Step::tapOnWhiteSauceAgain}};
constexpr std::initializer_list<Step> kPastaLessons[2]{{Step::tapOnPastaMsg}, {Step::youCanServeWhiteSaucePasta}};
constexpr std::initializer_list<Step> kToppingLessons[kToppings]{
    {Step::canAddCheese}, {Step::canAddOlives}, {Step::basilIntro}};

int Line(bool red) { return red ? 0 : 1; }

Gesture Choose(View& v) {
  if (!v.coins.empty()) return TaughtBy(TapOn(v.coins.front(), "coins"), kCoinLessons);
  if (v.customers.empty()) return {};

  for (const Pan& pan : v.pans)
    if (pan.state == PanState::Burnt && v.dustBin)
      return TaughtBy(DragTo(pan.content, v.dustBin, "burnt sauce"), kBinLessons);

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& c : v.customers) {
    for (int want : c.wants) {
      if (want == kCoffee && !v.coffee.empty())
        return TaughtBy(DragTo(v.coffee.front(), c.character, "coffee"), kCoffeeLessons);
      if (want == kGarlicBread && !v.garlicBread.empty())
        return TaughtBy(DragTo(v.garlicBread.front(), c.character, "garlic bread"), kGarlicBreadLessons);
      if (want == kCheesecake && !v.cheesecake.empty())
        return TaughtBy(DragTo(v.cheesecake.back(), c.character, "cheesecake"), kCheesecakeLessons);
      for (size_t p = 0; p < v.plates.size(); ++p)
        if (v.plates[p].dish() == want)
          return TaughtBy(DragTo(v.plates[p].plate, c.character, "dish " + std::to_string(want)), kServeLessons);
    }
  }

  // Give every dish still wanted a plate that is on its way to it, the most
  // advanced first; the dishes left over need a fresh plate.
  struct Order {
    const Dish* dish;
    int plate = -1;
  };
  std::vector<Order> orders;
  std::vector<bool> plateUsed(v.plates.size(), false);
  for (const Customer& c : v.customers)
    for (int want : c.wants)
      if (const Dish* d = DishOf(want)) orders.push_back({d});
  for (Order& o : orders) {
    int best = -1;
    for (size_t p = 0; p < v.plates.size(); ++p) {
      const Plate& plate = v.plates[p];
      if (plateUsed[p] || plate.empty() || !plate.FitsTowards(*o.dish)) continue;
      if (best < 0 || plate.layers() > v.plates[static_cast<size_t>(best)].layers()) best = static_cast<int>(p);
    }
    if (best >= 0) {
      o.plate = best;
      plateUsed[static_cast<size_t>(best)] = true;
    }
  }

  // Work on those plates: pour a cooked sauce, add the toppings.
  for (const Order& o : orders) {
    if (o.plate < 0) continue;
    Plate& plate = v.plates[static_cast<size_t>(o.plate)];
    if (plate.pasta && !plate.sauce) {
      for (const Pan& pan : v.pans)
        if (pan.state == PanState::Cooked && pan.red == plate.red)
          return TaughtBy(DragTo(pan.content, plate.plate, "pour sauce"), kPourLessons[Line(plate.red)]);
      continue;
    }
    if (!plate.sauce) continue;
    for (int t = 0; t < kToppings; ++t)
      if (o.dish->toppings[t] && !plate.toppings[t] && v.toppingTray[t])
        return TaughtBy(DragTo(v.toppingTray[t], plate.plate, "topping"), kToppingLessons[t]);
  }

  // Sauce takes longest: keep as many pans going as plates will want sauce.
  for (int line = 0; line < 2; ++line) {
    const bool red = line == 0;
    int need = 0, cooking = 0, free = 0;
    for (const Order& o : orders) {
      if (o.dish->red != red) continue;
      if (o.plate < 0 || !v.plates[static_cast<size_t>(o.plate)].sauce) ++need;
    }
    for (const Pan& pan : v.pans) {
      if (pan.red != red) continue;
      if (pan.state == PanState::Cooking || pan.state == PanState::Cooked) ++cooking;
      if (pan.state == PanState::Empty) ++free;
    }
    if (need > cooking && free > 0 && v.sauceJar[line])
      return TaughtBy(TapOn(v.sauceJar[line], "sauce on"), kSauceLessons[line]);
  }

  // A fresh plate of pasta for a dish that has none.
  for (const Order& o : orders) {
    if (o.plate >= 0) continue;
    const int line = o.dish->red ? 0 : 1;
    bool freePlate = false;
    for (const Plate& p : v.plates) freePlate = freePlate || (p.red == o.dish->red && p.empty());
    if (freePlate && v.pastaTray[line]) return TaughtBy(TapOn(v.pastaTray[line], "pasta"), kPastaLessons[line]);
    // Every plate of the line is taken, some by a dish nobody wants now: bin it.
    if (!freePlate && v.dustBin) {
      for (size_t p = 0; p < v.plates.size(); ++p)
        if (!plateUsed[p] && v.plates[p].red == o.dish->red && !v.plates[p].empty())
          return TaughtBy(DragTo(v.plates[p].plate, v.dustBin, "unwanted dish"), kBinLessons);
    }
  }

  // Garlic bread: the oven bakes a tray of it at a time.
  int breads = 0;
  for (const Customer& c : v.customers)
    breads += static_cast<int>(std::count(c.wants.begin(), c.wants.end(), kGarlicBread));
  if (breads > static_cast<int>(v.garlicBread.size()) && v.ovenStart && !v.ovenBusy)
    return TaughtBy(TapOn(v.ovenStart, "garlic bread on"), kOvenLessons);
  return {};
}

// What a shown lesson step of the first street asks the player to do: the
// gesture its message and hand show. A step not listed asks for nothing but
// time (the sauce cooks, the coffee fills) or for a tap on its dark screen.
enum class Asks {
  Nothing,
  RedPasta,
  WhitePasta,
  RedSauce,
  WhiteSauce,
  PourSauce,
  ServeDish,
  Coins,
  Coffee,
  BinBurnt,
  StartOven,
  GarlicBread
};
struct LessonStep {
  Step step;
  Asks asks;
};
constexpr LessonStep kLessonSteps[] = {
    {Step::tapOnPastaMsg, Asks::RedPasta},          {Step::tapOnRedSauceMsg, Asks::RedSauce},
    {Step::tapNPourRedSauceMsg, Asks::PourSauce},   {Step::pastaReadyToServeMsg, Asks::ServeDish},
    {Step::firstEarningMsg, Asks::Coins},           {Step::coffeeReadyTapAndHandOverMsg, Asks::Coffee},
    {Step::sauceBurnedMsg, Asks::BinBurnt},         {Step::makeGarlicBreadMsg, Asks::StartOven},
    {Step::garlicBreadReadyMsg, Asks::GarlicBread}, {Step::youCanServeWhiteSaucePasta, Asks::WhitePasta},
    {Step::tapOnWhiteSauce, Asks::WhiteSauce},      {Step::tapOnWhiteSauceAgain, Asks::WhiteSauce},
    {Step::whiteSauceIsReady, Asks::PourSauce},     {Step::savedByFoodWarmer, Asks::PourSauce},
};

Asks AskedAt(Step step) {
  for (const LessonStep& row : kLessonSteps)
    if (row.step == step) return row.asks;
  return Asks::Nothing;
}

// The first customer waiting who wants `product`, or the first one waiting.
GameObject* CustomerFor(const View& v, int product) {
  Counter counter;
  counter.customers = v.customers;
  return look::CustomerFor(counter, product);
}

// The gesture the lesson asks for, when what it needs shows; none while it
// does not (the sauce still cooks, the bread still bakes).
Gesture LessonGesture(const View& v, Asks asks) {
  switch (asks) {
    case Asks::Nothing:
      return {};
    case Asks::RedPasta:
    case Asks::WhitePasta: {
      GameObject* tray = v.pastaTray[asks == Asks::RedPasta ? 0 : 1];
      return tray ? TapOn(tray, "lesson: pasta") : Gesture{};
    }
    case Asks::RedSauce:
    case Asks::WhiteSauce: {
      GameObject* jar = v.sauceJar[asks == Asks::RedSauce ? 0 : 1];
      return jar ? TapOn(jar, "lesson: sauce on") : Gesture{};
    }
    case Asks::PourSauce:
      for (const Pan& pan : v.pans) {
        if (pan.state != PanState::Cooked) continue;
        for (const Plate& plate : v.plates)
          if (plate.pasta && !plate.sauce && plate.red == pan.red)
            return DragTo(pan.content, plate.plate, "lesson: pour sauce");
      }
      return {};
    case Asks::ServeDish:
      for (const Plate& plate : v.plates)
        if (GameObject* customer = plate.dish() >= 0 ? CustomerFor(v, plate.dish()) : nullptr)
          return DragTo(plate.plate, customer, "lesson: dish " + std::to_string(plate.dish()));
      return {};
    case Asks::Coins:
      return v.coins.empty() ? Gesture{} : TapOn(v.coins.front(), "lesson: coins");
    case Asks::Coffee: {
      GameObject* customer = CustomerFor(v, kCoffee);
      return !v.coffee.empty() && customer ? DragTo(v.coffee.front(), customer, "lesson: coffee") : Gesture{};
    }
    case Asks::BinBurnt:
      for (const Pan& pan : v.pans)
        if (pan.state == PanState::Burnt && v.dustBin) return DragTo(pan.content, v.dustBin, "lesson: burnt sauce");
      return {};
    case Asks::StartOven:
      return v.ovenStart && !v.ovenBusy ? TapOn(v.ovenStart, "lesson: garlic bread on") : Gesture{};
    case Asks::GarlicBread: {
      GameObject* customer = CustomerFor(v, kGarlicBread);
      return !v.garlicBread.empty() && customer ? DragTo(v.garlicBread.front(), customer, "lesson: garlic bread")
                                                : Gesture{};
    }
  }
  return {};
}

class PastaReader : public StationReader {
 public:
  int SpecialItem() const override { return kCheesecake; }
  void See() override {
    view_ = View{};
    SeeKitchen(view_, parts_);
  }
  Gesture Choose(const Counter& counter) override {
    view_.customers = counter.customers;
    view_.coins = counter.coins;
    return pasta_reader::Choose(view_);
  }
  bool LessonAsks(InGameBoardingIDs step) const override { return AskedAt(step) != Asks::Nothing; }
  Gesture Lesson(InGameBoardingIDs step, const Counter& counter) override {
    view_.customers = counter.customers;
    view_.coins = counter.coins;
    return LessonGesture(view_, AskedAt(step));
  }
  GameObject* ReadOnTarget() override { return view_.plates.empty() ? nullptr : view_.plates.front().plate; }
  float CarryLift() const override {
    KitchenManager* kitchen = KitchenManager::instance();
    return kitchen != nullptr ? kitchen->offsetY : kDefaultCarryLift;
  }

 private:
  View view_;
  KitchenParts parts_;
};

}  // namespace
}  // namespace pasta_reader

std::unique_ptr<StationReader> MakePastaReader() { return std::make_unique<pasta_reader::PastaReader>(); }

}  // namespace autoplay
