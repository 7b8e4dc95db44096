// The fish-and-chips street's station reader, written against the names of
// scenes/fishandchipsstreet/FishAndChipsStreet.h: the plate places
// "Plate1".."Plate4" and the dish "Item" on each (its shown layers "Kp",
// "Cod", "Hcp", "Md", "Mbns"), the plate stack "PlateChunk_<L>", the cod box
// "CodChunk_<L>", the beer-batter bowls' raw cod "BeerBatter_Cod_Raw<i>",
// the fryers "Pan0".."Pan3" under "FryingPans" with the cod in them
// ("CodCooked" once fried, "Cod_Burnt" once burnt), the food warmer's
// places "Storage<i>" keeping a fried cod, the sauces "Ketchup_<L>",
// "Mustard_<L>", "MushyBeans_<L>" on their stations, the chips fryer
// "DeepFryer" (its picture "Fryer_Fill_<L>" while it fries) and its portions "HandCutChips_<i>" on the slots
// "ChipsSlot<i>", the crumpet pan's tap "Crumpetpan" (frying while its
// "CrumpetLightRed" shows) and its crumpets "Crumpet_<i>", the cider ready as
// "Main Beverage", the cherry-tart tray "SpecialItem Parent" and the dust bin.
//
// A dish is laid on a plate from the stack: the cod, dipped in a batter bowl
// filled from the box and fried, then its chips and sauces in any order; it
// is served from its plate. Crumpets, cider and tarts are served as they
// stand.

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

namespace fishandchips_reader {
namespace {

using engine::GameObject;
using namespace look;

constexpr int kStreet = 11;

constexpr int kCod = Ingredients::Ingredient_Cod;
constexpr int kChips = Ingredients::Ingredient_Hand_Cut_Chips;

const DishLayer kLayers[] = {{Ingredients::Ingredient_Ketchup, "Kp"},
                             {kCod, "Cod"},
                             {kChips, "Hcp"},
                             {Ingredients::Ingredient_Mustard, "Md"},
                             {Ingredients::Ingredient_Mushy_Beans, "Mbns"}};

// A sauce station: its ingredient, the station and the prefix of the piece
// a drag takes.
struct Sauce {
  int id;
  const char* station;
  const char* piece;
};
const Sauce kSauces[] = {{Ingredients::Ingredient_Ketchup, "KetchupStation", "Ketchup_"},
                         {Ingredients::Ingredient_Mustard, "MustardStation", "Mustard_"},
                         {Ingredients::Ingredient_Mushy_Beans, "MushyBeansStation", "MushyBeans_"}};

struct Recipe {
  int product = -1;
  Foods foods;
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

// A plate place as it shows.
struct Plate {
  GameObject* place = nullptr;
  bool laid = false;
  Foods foods;
  int product() const {
    for (const Recipe& r : Menu())
      if (r.foods == foods) return r.product;
    return -1;
  }
  bool FitsTowards(const Recipe& r) const {
    return laid && std::includes(r.foods.begin(), r.foods.end(), foods.begin(), foods.end());
  }
};

struct View {
  std::vector<Plate> plates;
  GameObject* firstPlace = nullptr;
  GameObject* stack = nullptr;
  GameObject* codBox = nullptr;
  std::vector<GameObject*> rawCods;  // dipped, in their bowls
  // Fried cods: those kept in the warmer first, then those in the fryers
  // (`inFryers` of them, the last).
  std::vector<GameObject*> friedCods, burntCods;
  size_t inFryers = 0;
  int codsFrying = 0, freeFryers = 0;
  std::vector<GameObject*> freeWarmerPlaces;
  std::vector<std::pair<int, GameObject*>> sauces;
  GameObject* fryer = nullptr;
  std::vector<GameObject*> chips;
  bool chipsFrying = false;
  GameObject* crumpetPan = nullptr;
  bool crumpetsFrying = false;
  std::vector<GameObject*> crumpets;
  std::vector<GameObject*> ciders;
  GameObject* tart = nullptr;
  GameObject* dustBin = nullptr;

  GameObject* SauceOf(int id) const {
    for (const auto& [what, go] : sauces)
      if (what == id) return go;
    return nullptr;
  }
  GameObject* Piece(int id) const {
    if (id == kChips) return chips.empty() ? nullptr : chips.front();
    return SauceOf(id);
  }
};

// The piece a drag takes from a sauce station: the shown level's piece.
GameObject* SaucePiece(GameObject* station, const char* piece) {
  if (!Shown(station)) return nullptr;
  for (int i = 0; i < station->transform()->childCount(); ++i) {
    GameObject* level = ChildAt(station, i);
    if (!Shown(level)) continue;
    for (int c = 0; c < level->transform()->childCount(); ++c)
      if (GameObject* go = ChildAt(level, c); Touchable(go) && StartsWith(go->name(), piece)) return go;
  }
  return nullptr;
}

View SeeKitchen() {
  View v;
  GameObject* kitchen = FindHolder("Kitchen");
  if (!Shown(kitchen)) return v;
  if (GameObject* plates = Child(kitchen, "Plates"); Shown(plates))
    for (int i = 0; i < plates->transform()->childCount(); ++i) {
      GameObject* place = ChildAt(plates, i);
      if (!StartsWith(place->name(), "Plate") || !Touchable(place) || Shown(Child(place, "Lock"))) continue;
      if (v.firstPlace == nullptr) v.firstPlace = place;
      Plate p;
      p.place = place;
      GameObject* dish = Child(place, "Item");
      // A served dish leaves its place's "Item" drawn with no picture: no plate on it.
      p.laid = Drawn(dish) && !SpriteName(dish).empty();
      if (p.laid) p.foods = ShownLayers(dish, kLayers, std::size(kLayers));
      v.plates.push_back(p);
    }
  v.stack = ShownStation(Child(kitchen, "PlateStack"), "PlateChunk_");
  v.codBox = ShownStation(Child(kitchen, "CodBox"), "CodChunk_");
  if (GameObject* bowls = Child(kitchen, "BeerBatter"); Shown(bowls))
    for (int i = 0; i < bowls->transform()->childCount(); ++i) {
      GameObject* bowl = ChildAt(bowls, i);
      if (!Shown(bowl) || !StartsWith(bowl->name(), "BeerBatter") || Has(bowl->name(), "Lock")) continue;
      GameObject* raw = Child(bowl, "BeerBatter_Cod_Raw" + std::to_string(i));
      if (Touchable(raw)) v.rawCods.push_back(raw);
    }
  if (GameObject* fryers = Child(kitchen, "FryingPans"); Shown(fryers))
    for (int i = 0; i < fryers->transform()->childCount(); ++i) {
      GameObject* pan = ChildAt(fryers, i);
      if (!Shown(pan) || !StartsWith(pan->name(), "Pan")) continue;
      GameObject* cod = ChildAt(pan, 0);
      if (!Shown(cod)) {
        ++v.freeFryers;
        continue;
      }
      if (cod->name() == "CodCooked") {
        v.friedCods.push_back(cod);
        ++v.inFryers;
      } else if (Has(cod->name(), "Burnt"))
        v.burntCods.push_back(cod);
      else
        ++v.codsFrying;
    }
  if (GameObject* warmer = Child(kitchen, "FoodWarmer"); Shown(warmer))
    for (int i = 0; i < warmer->transform()->childCount(); ++i) {
      GameObject* place = ChildAt(warmer, i);
      if (!Touchable(place) || !StartsWith(place->name(), "Storage")) continue;
      GameObject* kept = ChildAt(place, 0);
      if (Shown(kept) && kept->name() == "CodCooked")
        v.friedCods.insert(v.friedCods.begin() + static_cast<long>(v.friedCods.size() - v.inFryers), kept);
      else if (!Shown(kept))
        v.freeWarmerPlaces.push_back(place);
    }
  for (const Sauce& s : kSauces)
    if (GameObject* go = SaucePiece(Child(kitchen, s.station), s.piece)) v.sauces.emplace_back(s.id, go);
  if (GameObject* fryer = Child(kitchen, "DeepFryer"); Touchable(fryer)) {
    v.fryer = fryer;
    // The fryer shows itself filled while the chips fry.
    v.chipsFrying = Has(SpriteName(fryer), "Fill");
  }
  for (int i = 0; i < kitchen->transform()->childCount(); ++i) {
    GameObject* go = ChildAt(kitchen, i);
    if (StartsWith(go->name(), "ChipsSlot") && Drawn(go))
      for (int c = 0; c < go->transform()->childCount(); ++c)
        if (GameObject* portion = ChildAt(go, c); StartsWith(portion->name(), "HandCutChips_") && Touchable(portion))
          v.chips.push_back(portion);
    if (StartsWith(go->name(), "Crumpet_") && Touchable(go) && Drawn(go)) v.crumpets.push_back(go);
  }
  if (GameObject* pan = Child(kitchen, "CrumpetPan"); Shown(pan)) {
    if (GameObject* tap = Child(pan, "Crumpetpan"); Touchable(tap)) v.crumpetPan = tap;
    v.crumpetsFrying = Shown(Child(pan, "CrumpetLightRed"));
  }
  v.ciders = ReadyDrinks(Child(kitchen, "BeverageManager"));
  v.tart = StockedTray(Child(kitchen, "CherryTartStation/SpecialItem Parent"));
  v.dustBin = DustBin(kitchen);
  return v;
}

Gesture Choose(const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");

  for (GameObject* burnt : v.burntCods)
    if (v.dustBin) return DragTo(burnt, v.dustBin, "burnt cod");
  if (c.customers.empty()) return {};

  // Serve what is ready, to the customer whose patience runs out first.
  size_t cider = 0, crumpet = 0;
  for (const Customer& customer : c.customers)
    for (int want : customer.wants) {
      if (want == Products::Cider && cider < v.ciders.size())
        return DragTo(v.ciders[cider], customer.character, "cider");
      if (want == Products::Crumpet && crumpet < v.crumpets.size())
        return DragTo(v.crumpets[crumpet], customer.character, "crumpet");
      if (want == Products::CherryTrat && v.tart) return DragTo(v.tart, customer.character, "cherry tart");
      for (const Plate& p : v.plates)
        if (p.laid && p.product() == want) return DragTo(p.place, customer.character, "dish " + std::to_string(want));
    }

  // Crumpets for those who want more than the pan shows.
  if (v.crumpetPan && !v.crumpetsFrying && Wanted(c, Products::Crumpet) > static_cast<int>(v.crumpets.size()))
    return TapOn(v.crumpetPan, "crumpet pan on");

  // The dishes wanted, each given a plate whose dish is on its way to it.
  std::vector<const Recipe*> orders;
  for (const Customer& customer : c.customers)
    for (int want : customer.wants)
      if (const Recipe* r = RecipeOf(want)) orders.push_back(r);
  const PlateMatch m = MatchPlates(
      orders.size(), v.plates.size(), [&](size_t o, size_t p) { return v.plates[p].FitsTowards(*orders[o]); },
      [&](size_t p) { return v.plates[p].foods.size(); });

  // Work on those plates: the cod, the chips and the sauces.
  int needCod = 0, needChips = 0;
  size_t friedCod = 0;
  for (size_t o = 0; o < orders.size(); ++o) {
    if (m.plateOf[o] < 0) {
      ++needCod;
      needChips += orders[o]->foods.count(kChips) ? 1 : 0;
      continue;
    }
    const Recipe& r = *orders[o];
    const Plate& p = v.plates[static_cast<size_t>(m.plateOf[o])];
    for (int id : r.foods) {
      if (p.foods.count(id)) continue;
      if (id == kCod) {
        if (friedCod < v.friedCods.size()) return DragTo(v.friedCods[friedCod], p.place, "cod on the plate");
        ++needCod;
        continue;
      }
      if (GameObject* piece = v.Piece(id)) return DragTo(piece, p.place, "on the plate");
      if (id == kChips) ++needChips;
    }
  }

  // Cod under way for the plates still without one: in the batter from the
  // box, then into a fryer.
  const int codUnderway = v.codsFrying + static_cast<int>(v.friedCods.size());
  if (needCod > codUnderway) {
    if (!v.rawCods.empty() && v.freeFryers > 0) return TapOn(v.rawCods.front(), "cod into the fryer");
    if (v.rawCods.empty() && v.codBox) return TapOn(v.codBox, "cod into the batter");
  }
  if (needChips > static_cast<int>(v.chips.size()) && v.fryer && !v.chipsFrying)
    return TapOn(v.fryer, "chips fryer on");

  // A fried cod nobody can take yet keeps in the warmer before it burns.
  if (!v.freeWarmerPlaces.empty() && v.inFryers > 0)
    return DragTo(v.friedCods[v.friedCods.size() - v.inFryers], v.freeWarmerPlaces.front(), "cod into the warmer");

  // A fresh plate for a dish that has none; a dish nobody wants goes into
  // the bin.
  bool plateless = false;
  for (size_t o = 0; o < orders.size(); ++o) plateless = plateless || m.plateOf[o] < 0;
  if (plateless && v.stack)
    for (const Plate& p : v.plates)
      if (!p.laid) return TapOn(v.stack, "plate");
  if (plateless && v.dustBin)
    for (size_t p = 0; p < v.plates.size(); ++p)
      if (!m.plateUsed[p] && v.plates[p].laid && !v.plates[p].foods.empty())
        return DragTo(v.plates[p].place, v.dustBin, "unwanted dish");
  return {};
}

using Step = InGameBoardingIDs;

// The steps of the street's lesson that ask for a gesture.
bool Asks(Step step) {
  switch (step) {
    case Step::TapOnCod:
    case Step::TapOnbeerBatter:
    case Step::TapOnPlateFishAndChips:
    case Step::DragCodToPlateAndServeItToCustomer:
      return true;
    default:
      return false;
  }
}

Gesture LessonGesture(const View& v, Step step, const Counter& c) {
  switch (step) {
    case Step::TapOnCod:
      return v.codBox ? TapOn(v.codBox, "lesson: cod into the batter") : Gesture{};
    case Step::TapOnbeerBatter:
      return v.rawCods.empty() ? Gesture{} : TapOn(v.rawCods.front(), "lesson: cod into the fryer");
    case Step::TapOnPlateFishAndChips:
      return v.stack ? TapOn(v.stack, "lesson: plate") : Gesture{};
    case Step::DragCodToPlateAndServeItToCustomer:
      // The step's second half: the plate that took the cod to its customer.
      for (const Plate& p : v.plates)
        if (p.laid && p.foods.count(kCod)) {
          GameObject* customer = CustomerFor(c, p.product());
          return customer ? DragTo(p.place, customer, "lesson: the cod to the customer") : Gesture{};
        }
      for (const Plate& p : v.plates)
        if (p.laid && !v.friedCods.empty()) return DragTo(v.friedCods.front(), p.place, "lesson: cod on the plate");
      return {};
    default:
      return {};
  }
}

// A plate place: during the lesson it takes only the gesture the lesson asks for.
GameObject* ReadOn(const View& v) { return v.firstPlace; }

}  // namespace
}  // namespace fishandchips_reader

std::unique_ptr<StationReader> MakeFishAndChipsReader() {
  using namespace fishandchips_reader;
  return std::make_unique<ViewReader<View>>(
      ViewSteps<View>{Products::CherryTrat, kCarryLift, &SeeKitchen, &Choose, &Asks, &LessonGesture, &ReadOn});
}

}  // namespace autoplay
