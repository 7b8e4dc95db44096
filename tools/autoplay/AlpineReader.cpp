// The alpine street's station reader, written against the names of
// scenes/alpinestreet/AlpineStreet.h: the plate places "Plate1".."Plate4"
// and the dish "Item" on each (its shown layers "Sausage", "Pretzel bun",
// "Ketchup", "Mustard", "Sauerkraut", "Rosti", "Curry"), the plate stack
// "PlateChunk_<L>", the sausage maker's units "SausageUnit<k>" (working
// while their "LightRed" is lit) with their switches "Switch_<k>" and the
// raw sausages "SausageRaw_<k>" they turn out (4 to 6 the auto-cooker's),
// the pans "Pan0".."Pan6" under "FryingPans" and what lies on them
// ("SausageCooked", "Sausage_Burnt", "RostiCooked", "RostiReady",
// "Rosti_Burnt", "..._Cooking" while they fry), the grated potato
// "Rosti Raw_<L>", the potato oven "PotatoOven" (baking while its "Close"
// door shows) and its plates "PotatoPlate<i>" with the dish "PotatoItem"
// ("Potato Skins", "Ketchup", "Mustard", "Curry"), the stocks
// "<Stock>Stock_<L>" with the piece a drag takes, the Schorle
// "Schorle_<L>_Picker", the fondue "ChocolateFondue_<L>", the cake tray
// "SpecialItem Parent" and the dust bin.
//
// A plate dish is laid on a plate from the stack: a pretzel bun first, then
// the sausage grilled on a pan, or a rosti fried on a pan under melted
// cheese, then its sauces and sauerkraut; a potato dish is the oven's potato
// skins on their plate with their sauces. Both are served from their plates;
// the Schorle, the fondue and the cake are served as they stand.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "autoplay/ReaderParts.h"
#include "autoplay/Readers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"

namespace autoplay {

namespace alpine_reader {
namespace {

using engine::GameObject;
using namespace look;

constexpr int kStreet = 12;

constexpr int kSausage = Ingredients::Ingredient_Sausage;
constexpr int kBun = Ingredients::Ingredient_PretzelBun;
constexpr int kPotato = Ingredients::Ingredient_PotatoSkins;
constexpr int kRosti = Ingredients::Ingredient_Rosti;

using Layer = DishLayer;
const Layer kPlateLayers[] = {{kSausage, "Sausage"},
                              {kBun, "Pretzel bun"},
                              {Ingredients::Ingredient_AlpineKetchup, "Ketchup"},
                              {Ingredients::Ingredient_MustardSauce, "Mustard"},
                              {Ingredients::Ingredient_Sauerkraut, "Sauerkraut"},
                              {kRosti, "Rosti"},
                              {Ingredients::Ingredient_CurrySauce, "Curry"}};
const Layer kPotatoLayers[] = {{kPotato, "Potato Skins"},
                               {Ingredients::Ingredient_AlpineKetchup, "Ketchup"},
                               {Ingredients::Ingredient_MustardSauce, "Mustard"},
                               {Ingredients::Ingredient_CurrySauce, "Curry"}};

// A stock of the bought level: its ingredient, its station and the prefix
// of the piece a drag takes.
struct Stock {
  int id;
  const char* station;
  const char* piece;
};
const Stock kStocks[] = {{kBun, "PretzelBunStation", "Pretzel bun Raw_"},
                         {Ingredients::Ingredient_Cheese, "CheeseStation", "Emmental cheese_"},
                         {Ingredients::Ingredient_Sauerkraut, "SauerkrautStation", "Sauerkraut_"},
                         {Ingredients::Ingredient_AlpineKetchup, "KetchupStation", "Ketchup_"},
                         {Ingredients::Ingredient_MustardSauce, "MustardStation", "Mustard_"},
                         {Ingredients::Ingredient_CurrySauce, "CurryStation", "Curry_"}};

struct Recipe {
  int product = -1;
  Foods foods;
  bool potato() const { return foods.count(kPotato) > 0; }
  int main() const { return foods.count(kRosti) ? kRosti : foods.count(kSausage) ? kSausage : -1; }
};

const std::vector<Recipe>& Menu() {
  static const std::vector<Recipe> menu = [] {
    std::vector<Recipe> out;
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(kStreet)) {
      if (t.ingredients.empty()) continue;
      out.push_back({t.productId, Foods(t.ingredients.begin(), t.ingredients.end())});
    }
    return out;
  }();
  return menu;
}
const Recipe* RecipeOf(int product) { return RecipeIn(Menu(), product); }

// A plate place or a potato plate as it shows.
struct Plate {
  GameObject* place = nullptr;
  bool potato = false;
  bool laid = false;  // a plate (or the oven's potato skins) on it
  Foods foods;
  int product() const {
    for (const Recipe& r : Menu())
      if (r.foods == foods) return r.product;
    return -1;
  }
  bool FitsTowards(const Recipe& r) const {
    return laid && potato == r.potato() && std::includes(r.foods.begin(), r.foods.end(), foods.begin(), foods.end());
  }
};

// What lies on a pan.
struct PanItem {
  GameObject* item = nullptr;
  int main = -1;
  bool cooking = false, done = false, burnt = false, cheesed = false;
};

struct View {
  std::vector<Plate> plates, potatoPlates;
  GameObject* firstPlace = nullptr;
  GameObject* stack = nullptr;
  std::vector<GameObject*> switches;  // idle units' switches
  int unitsWorking = 0;
  std::vector<GameObject*> rawSausages;
  std::vector<PanItem> pans;
  int freeSausagePans = 0, freeRostiPans = 0;
  GameObject* grated = nullptr;  // the grated potato
  GameObject* oven = nullptr;
  bool ovenBusy = false;
  std::vector<std::pair<int, GameObject*>> stocks;
  GameObject* schorle = nullptr;
  GameObject* fondue = nullptr;
  GameObject* cake = nullptr;
  GameObject* dustBin = nullptr;

  GameObject* StockOf(int id) const {
    for (const auto& [what, go] : stocks)
      if (what == id) return go;
    return nullptr;
  }
  const PanItem* Done(int main) const {
    for (const PanItem& p : pans)
      if (p.main == main && p.done && !p.burnt && (main != kRosti || p.cheesed)) return &p;
    return nullptr;
  }
  // A rosti fried and waiting for its cheese.
  const PanItem* Unmelted() const {
    for (const PanItem& p : pans)
      if (p.main == kRosti && p.done && !p.cheesed && !p.burnt) return &p;
    return nullptr;
  }
  int Underway(int main) const {
    int n = 0;
    for (const PanItem& p : pans) n += p.main == main && !p.burnt ? 1 : 0;
    return n;
  }
};

// The piece a drag takes from a stock of the bought level: the shown
// level's piece, the child of its "<Stock>Stock_<L>".
GameObject* StockPiece(GameObject* station, const char* piece) {
  if (!Shown(station)) return nullptr;
  for (int i = 0; i < station->transform()->childCount(); ++i) {
    GameObject* level = ChildAt(station, i);
    if (!Shown(level)) continue;
    if (GameObject* go = ChildAt(level, 0); Touchable(go) && StartsWith(go->name(), piece)) return go;
  }
  return nullptr;
}

void ReadPlates(GameObject* parent, const char* word, const char* item, const Layer* layers, size_t n, bool potato,
                std::vector<Plate>& out, GameObject** first) {
  if (!Shown(parent)) return;
  for (int i = 0; i < parent->transform()->childCount(); ++i) {
    GameObject* place = ChildAt(parent, i);
    if (!StartsWith(place->name(), word) || !Touchable(place) || Shown(Child(place, "Lock"))) continue;
    if (first && *first == nullptr) *first = place;
    Plate p;
    p.place = place;
    p.potato = potato;
    GameObject* dish = Child(place, item);
    // A served dish leaves its place's "Item" drawn with no picture: no plate on it.
    p.laid = Drawn(dish) && !SpriteName(dish).empty();
    if (p.laid) p.foods = ShownLayers(dish, layers, n);
    if (potato && p.foods.empty()) p.laid = false;
    out.push_back(p);
  }
}

View SeeKitchen() {
  View v;
  GameObject* kitchen = FindHolder("Kitchen");
  if (!Shown(kitchen)) return v;
  ReadPlates(Child(kitchen, "Plates"), "Plate", "Item", kPlateLayers, std::size(kPlateLayers), false, v.plates,
             &v.firstPlace);
  ReadPlates(kitchen, "PotatoPlate", "PotatoItem", kPotatoLayers, std::size(kPotatoLayers), true, v.potatoPlates,
             nullptr);
  v.stack = ShownStation(Child(kitchen, "PlateStack"), "PlateChunk_");
  if (GameObject* maker = Child(kitchen, "SausageMaker"); Shown(maker))
    for (int i = 0; i < maker->transform()->childCount(); ++i) {
      GameObject* unit = ChildAt(maker, i);
      if (!Shown(unit) || !StartsWith(unit->name(), "SausageUnit")) continue;
      if (Shown(Child(unit, "LightRed"))) ++v.unitsWorking;
      GameObject* raw = nullptr;
      GameObject* tap = nullptr;
      for (int c = 0; c < unit->transform()->childCount(); ++c) {
        GameObject* part = ChildAt(unit, c);
        if (StartsWith(part->name(), "SausageRaw_") && Touchable(part)) raw = part;
        if (StartsWith(part->name(), "Switch_") && Touchable(part)) tap = part;
      }
      if (raw)
        v.rawSausages.push_back(raw);
      else if (tap && !Shown(Child(unit, "LightRed")) && !Shown(Child(unit, "SwitchOn")))
        v.switches.push_back(tap);
    }
  if (GameObject* cooker = Child(kitchen, "AutoCooker"); Shown(cooker))
    for (int i = 0; i < cooker->transform()->childCount(); ++i)
      if (GameObject* raw = ChildAt(cooker, i); StartsWith(raw->name(), "SausageRaw_") && Touchable(raw))
        v.rawSausages.push_back(raw);
  if (GameObject* pans = Child(kitchen, "FryingPans"); Shown(pans)) {
    for (int i = 0; i < pans->transform()->childCount(); ++i) {
      GameObject* pan = ChildAt(pans, i);
      if (!Shown(pan) || !StartsWith(pan->name(), "Pan")) continue;
      const bool rostiPan = NumberName(pan->name()).value_or(0) >= 4;
      GameObject* item = ChildAt(pan, 0);
      if (!Shown(item)) {
        ++(rostiPan ? v.freeRostiPans : v.freeSausagePans);
        continue;
      }
      const std::string& n = item->name();
      PanItem p{item, rostiPan ? kRosti : kSausage};
      p.cooking = Has(n, "Cooking");
      p.burnt = Has(n, "Burnt");
      p.done = n == "SausageCooked" || n == "RostiCooked" || n == "RostiReady";
      p.cheesed = n == "RostiReady";
      v.pans.push_back(p);
    }
    v.grated = ShownStation(Child(pans, "RostiRawStation"), "Rosti Raw_");
  }
  if (GameObject* oven = Child(kitchen, "PotatoOven"); Touchable(oven)) {
    v.oven = oven;
    v.ovenBusy = Shown(Child(oven, "Close"));
  }
  for (const Stock& s : kStocks)
    if (GameObject* go = StockPiece(Child(kitchen, s.station), s.piece)) v.stocks.emplace_back(s.id, go);
  for (int l = 0; l < 4 && !v.schorle; ++l)
    if (GameObject* go =
            Child(kitchen, "SchorleStation" + std::to_string(l) + "/Schorle_" + std::to_string(l) + "_Picker");
        Touchable(go))
      v.schorle = go;
  if (GameObject* fondue = Child(kitchen, "FondueStation"); Shown(fondue))
    v.fondue = ShownStation(fondue, "ChocolateFondue_");
  v.cake = StockedTray(Child(kitchen, "BlackForestStation/SpecialItem Parent"));
  if (GameObject* bin = Child(kitchen, "DustBin"); Touchable(bin)) v.dustBin = bin;
  return v;
}

// The next gesture towards a main item (a sausage or a rosti) for the plate
// dishes still without one: `need` of them.
Gesture SupplyMain(const View& v, int main, int need) {
  if (need <= 0) return {};
  if (main == kSausage) {
    const int supply = v.Underway(kSausage) + static_cast<int>(v.rawSausages.size()) + v.unitsWorking;
    if (!v.rawSausages.empty() && v.freeSausagePans > 0 && v.Underway(kSausage) < need)
      return TapOn(v.rawSausages.front(), "sausage on a pan");
    if (supply < need && !v.switches.empty()) return TapOn(v.switches.front(), "sausage maker on");
    return {};
  }
  if (const PanItem* rosti = v.Unmelted())
    if (GameObject* cheese = v.StockOf(Ingredients::Ingredient_Cheese))
      return DragTo(cheese, rosti->item, "cheese on the rosti");
  if (v.Underway(kRosti) < need && v.freeRostiPans > 0 && v.grated) return TapOn(v.grated, "rosti on a pan");
  return {};
}

Gesture Choose(const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");
  if (c.customers.empty()) return {};

  for (const PanItem& p : v.pans)
    if (p.burnt && v.dustBin) return DragTo(p.item, v.dustBin, "burnt item");

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& customer : c.customers)
    for (int want : customer.wants) {
      if (want == Products::Sho && v.schorle) return DragTo(v.schorle, customer.character, "Schorle");
      if (want == Products::Fon && v.fondue) return DragTo(v.fondue, customer.character, "fondue");
      if (want == Products::BlackForest && v.cake) return DragTo(v.cake, customer.character, "black-forest cake");
      for (const std::vector<Plate>* plates : {&v.plates, &v.potatoPlates})
        for (const Plate& p : *plates)
          if (p.laid && p.product() == want) return DragTo(p.place, customer.character, "dish " + std::to_string(want));
    }

  // The dishes wanted, each given a plate whose dish is on its way to it.
  std::vector<const Recipe*> orders;
  for (const Customer& customer : c.customers)
    for (int want : customer.wants)
      if (const Recipe* r = RecipeOf(want)) orders.push_back(r);
  std::vector<const Plate*> plates;
  for (const Plate& p : v.plates) plates.push_back(&p);
  for (const Plate& p : v.potatoPlates) plates.push_back(&p);
  const PlateMatch m = MatchPlates(
      orders.size(), plates.size(), [&](size_t o, size_t p) { return plates[p]->FitsTowards(*orders[o]); },
      [&](size_t p) { return plates[p]->foods.size(); });

  // Work on those plates: the bun, then the main item, then the rest.
  int needSausage = 0, needRosti = 0;
  for (size_t o = 0; o < orders.size(); ++o) {
    if (m.plateOf[o] < 0) continue;
    const Recipe& r = *orders[o];
    const Plate& p = *plates[static_cast<size_t>(m.plateOf[o])];
    if (r.potato()) {
      for (int id : r.foods)
        if (!p.foods.count(id))
          if (GameObject* sauce = v.StockOf(id)) return DragTo(sauce, p.place, "sauce on the potato skins");
      continue;
    }
    if (r.foods.count(kBun) && !p.foods.count(kBun)) {
      if (GameObject* bun = v.StockOf(kBun)) return DragTo(bun, p.place, "pretzel bun");
      continue;
    }
    const int main = r.main();
    if (main >= 0 && !p.foods.count(main)) {
      if (const PanItem* done = v.Done(main)) return DragTo(done->item, p.place, "main item on the plate");
      ++(main == kRosti ? needRosti : needSausage);
      continue;
    }
    for (int id : r.foods)
      if (!p.foods.count(id))
        if (GameObject* piece = v.StockOf(id)) return DragTo(piece, p.place, "on the plate");
  }
  if (Gesture g = SupplyMain(v, kSausage, needSausage); g.kind != Gesture::None) return g;
  if (Gesture g = SupplyMain(v, kRosti, needRosti); g.kind != Gesture::None) return g;

  // A fresh plate, or potato skins from the oven, for a dish that has none;
  // a dish nobody wants goes into the bin.
  bool platelessDish = false, platelessPotato = false;
  for (size_t o = 0; o < orders.size(); ++o)
    if (m.plateOf[o] < 0) (orders[o]->potato() ? platelessPotato : platelessDish) = true;
  if (platelessDish && v.stack)
    for (const Plate& p : v.plates)
      if (!p.laid) return TapOn(v.stack, "plate");
  if (platelessPotato && v.oven && !v.ovenBusy)
    for (const Plate& p : v.potatoPlates)
      if (!p.laid) return TapOn(v.oven, "potato oven on");
  if ((platelessDish || platelessPotato) && v.dustBin)
    for (size_t p = 0; p < plates.size(); ++p)
      if (!m.plateUsed[p] && plates[p]->laid && (plates[p]->potato ? platelessPotato : platelessDish) &&
          !plates[p]->foods.empty())
        return DragTo(plates[p]->place, v.dustBin, "unwanted dish");
  return {};
}

using Step = InGameBoardingIDs;

// The steps of the street's lessons that ask for a gesture.
bool Asks(Step step) {
  switch (step) {
    case Step::WeWillNeedToPrepareSausage:
    case Step::SausageIsNowReadyTapToCook:
    case Step::TapHereOnPlate:
    case Step::TapHereToTakeOnePretzelBun:
    case Step::PlacePretzelBunHere:
    case Step::TakeSausageFromPan:
    case Step::PlaceSausageHere:
    case Step::CustomerAlsoWantsKetchup:
    case Step::PlaceKetchupHere:
    case Step::TapaOnGratedPotatoToStartCooking:
    case Step::GratedPotatoIsReadyNowWeCanPutCheese:
    case Step::PlaceCheeseHere:
    case Step::PlacePlateHere:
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

Gesture OntoFirstPlate(const View& v, GameObject* item, const char* why) {
  const Plate* plate = FirstLaid(v);
  return item && plate ? DragTo(item, plate->place, why) : Gesture{};
}

Gesture LessonGesture(const View& v, Step step, const Counter&) {
  switch (step) {
    case Step::WeWillNeedToPrepareSausage:
      return v.switches.empty() ? Gesture{} : TapOn(v.switches.front(), "lesson: sausage maker on");
    case Step::SausageIsNowReadyTapToCook:
      return v.rawSausages.empty() ? Gesture{} : TapOn(v.rawSausages.front(), "lesson: sausage on a pan");
    case Step::TapHereOnPlate:
    case Step::PlacePlateHere:
      return v.stack ? TapOn(v.stack, "lesson: plate") : Gesture{};
    case Step::TapHereToTakeOnePretzelBun:
    case Step::PlacePretzelBunHere:
      return OntoFirstPlate(v, v.StockOf(kBun), "lesson: pretzel bun");
    case Step::TakeSausageFromPan:
    case Step::PlaceSausageHere: {
      const PanItem* done = v.Done(kSausage);
      return OntoFirstPlate(v, done ? done->item : nullptr, "lesson: sausage on the plate");
    }
    case Step::CustomerAlsoWantsKetchup:
    case Step::PlaceKetchupHere:
      return OntoFirstPlate(v, v.StockOf(Ingredients::Ingredient_AlpineKetchup), "lesson: ketchup");
    case Step::TapaOnGratedPotatoToStartCooking:
      return v.grated ? TapOn(v.grated, "lesson: rosti on a pan") : Gesture{};
    case Step::GratedPotatoIsReadyNowWeCanPutCheese:
    case Step::PlaceCheeseHere: {
      const PanItem* rosti = v.Unmelted();
      GameObject* cheese = v.StockOf(Ingredients::Ingredient_Cheese);
      return rosti && cheese ? DragTo(cheese, rosti->item, "lesson: cheese on the rosti") : Gesture{};
    }
    default:
      return {};
  }
}

// A plate place: during a lesson it takes only the gesture the lesson asks for.
GameObject* ReadOn(const View& v) { return v.firstPlace; }

}  // namespace
}  // namespace alpine_reader

std::unique_ptr<StationReader> MakeAlpineReader() {
  using namespace alpine_reader;
  return std::make_unique<ViewReader<View>>(
      ViewSteps<View>{Products::BlackForest, kCarryLift, &SeeKitchen, &Choose, &Asks, &LessonGesture, &ReadOn});
}

}  // namespace autoplay
