// The oriental street's station reader, written against the names of
// scenes/orientalstreet/OrientalStreet.h: the plate places "Plate1".."Plate4"
// and the dish on each (its shown layers "T", "F", "S" for the protein and
// "B", "Sg", "N" for the sides), the plate stock "PlateChunk_<L>", the raw
// proteins "Ingredient_<Protein>_Raw_<L>", the twelve pans "Pan<i>" and the
// food warmer's "Storage<i>" places with what lies on them (named "Tofu",
// "Fish", "Steak" once cooked, with "_Burnt" once burnt), the auto-cooker's
// pans when it stands in for the pans, the side stocks "BokChoy_",
// "SoyGravy_", "Noodles_" of the bought level, the green tea ready as "Main
// Beverage", the stew pot "Appetizer_Raw" and the dumpling plates' portions,
// the pudding tray "SpecialItem Parent" and the dust bin.
//
// A dish is laid out on a plate from the stock, takes its protein fried on a
// pan (or kept warm, or off the auto-cooker) and then its sides, and is
// served from the plate; green tea, dumplings and pudding are served as they
// are ready.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "autoplay/Readers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"

namespace autoplay {

namespace {

using engine::GameObject;
using namespace look;

constexpr int kStreet = 5;
constexpr int kGreenTea = 213;
constexpr int kDumpling = 214;
constexpr int kPudding = 215;
constexpr int kFirstMain = 35;     // tofu, fish, steak: 35 to 37
constexpr int kFirstTopping = 38;  // bok choy, soy gravy, noodles: 38 to 40
constexpr int kMains = 3;
constexpr int kToppings = 3;
constexpr const char* kMainWords[kMains] = {"Tofu", "Fish", "Steak"};
constexpr const char* kMainPieces[kMains] = {"T", "F", "S"};
constexpr const char* kToppingPieces[kToppings] = {"B", "Sg", "N"};
constexpr const char* kToppingSources[kToppings] = {"BokChoy_", "SoyGravy_", "Noodles_"};
constexpr const char* kToppingStations[kToppings] = {"BokChoyTray", "SoyGravyTray", "NoodlesTray"};
// Screen pixels a carried item rides above the finger (the kitchen's offsetY
// on the 720-pixel reference screen, a phone's 7 %).
constexpr float kCarryLift = 50.0f;
constexpr const char* kProteinOnPlate = "protein";

// A dish as the menu spells it: its main item and its toppings.
struct Recipe {
  int product = -1;
  int main = -1;  // 0 tofu, 1 fish, 2 steak
  std::array<bool, kToppings> toppings{};
};

const std::vector<Recipe>& Menu() {
  static const std::vector<Recipe> menu = [] {
    std::vector<Recipe> out;
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(kStreet)) {
      Recipe r;
      r.product = t.productId;
      for (int id : t.ingredients) {
        if (id >= kFirstMain && id < kFirstMain + kMains) r.main = id - kFirstMain;
        if (id >= kFirstTopping && id < kFirstTopping + kToppings)
          r.toppings[static_cast<size_t>(id - kFirstTopping)] = true;
      }
      if (r.main >= 0) out.push_back(r);
    }
    return out;
  }();
  return menu;
}
const Recipe* RecipeOf(int product) {
  for (const Recipe& r : Menu())
    if (r.product == product) return &r;
  return nullptr;
}

// A dish as it shows on a plate.
struct Dish {
  int main = -1;
  std::array<bool, kToppings> toppings{};
  int product() const {
    for (const Recipe& r : Menu())
      if (r.main == main && r.toppings == toppings) return r.product;
    return -1;
  }
  bool FitsTowards(const Recipe& r) const {
    if (main >= 0 && main != r.main) return false;
    for (int t = 0; t < kToppings; ++t)
      if (toppings[t] && !r.toppings[t]) return false;
    return true;
  }
  int pieces() const {
    return (main >= 0 ? 1 : 0) + static_cast<int>(std::count(toppings.begin(), toppings.end(), true));
  }
};

struct Plate {
  GameObject* plate = nullptr;
  GameObject* item = nullptr;  // the "Item" a touch picks up
  bool laid = false;           // a plate is laid out on it
  Dish dish;
};

// A main item lying cooked (or burnt) where a touch picks it up.
struct Cooked {
  GameObject* item = nullptr;
  int main = -1;
  bool burnt = false;
};

struct View {
  std::vector<Plate> plates;  // unlocked, in slab order
  GameObject* stack = nullptr;
  GameObject* raw[kMains] = {nullptr, nullptr, nullptr};
  int cooking[kMains] = {0, 0, 0};  // items on the pans, not done yet
  std::vector<Cooked> cooked;       // on the pans, in the warmer, off the auto-cooker
  GameObject* topping[kToppings] = {nullptr, nullptr, nullptr};
  std::vector<GameObject*> tea;
  std::vector<GameObject*> dumplings;
  GameObject* potStart = nullptr;
  bool potBusy = false;
  GameObject* pudding = nullptr;
  GameObject* dustBin = nullptr;
};

bool HasPicture(const GameObject* go) {
  auto* r = go->GetComponent<engine::SpriteRenderer>();
  return r != nullptr && r->sprite() != nullptr;
}

// What lies on a pan, a warmer slot or an auto-cooker pan, by its name.
void ReadCooked(GameObject* item, View& v) {
  if (!Shown(item)) return;
  const std::string& name = item->name();
  for (int m = 0; m < kMains; ++m) {
    if (name == kMainWords[m] && Touchable(item)) v.cooked.push_back({item, m, false});
    if (name == std::string(kMainWords[m]) + "_Burnt" && Touchable(item)) v.cooked.push_back({item, m, true});
    if (Has(name, "Cooking") && Has(name, kMainWords[m])) ++v.cooking[m];
  }
}

View SeeKitchen() {
  View v;
  GameObject* kitchen = GameObject::Find("Kitchen");
  if (!Shown(kitchen)) return v;
  if (GameObject* plates = Child(kitchen, "Plates")) {
    for (int i = 1;; ++i) {
      GameObject* plate = Child(plates, "Plate" + std::to_string(i));
      if (plate == nullptr) break;
      // A locked plate wears its lock; a lifted dish has left its plate.
      if (!Touchable(plate) || Shown(Child(plate, "Lock"))) continue;
      Plate p;
      p.plate = plate;
      p.item = Child(plate, "Item");
      // A served or binned dish leaves its holder shown without a picture:
      // only a plate laid from the stack has one.
      p.laid = Drawn(p.item) && HasPicture(p.item);
      if (p.laid) {
        for (int m = 0; m < kMains; ++m)
          if (Shown(Child(p.item, kMainPieces[m]))) p.dish.main = m;
        for (int t = 0; t < kToppings; ++t)
          p.dish.toppings[static_cast<size_t>(t)] = Shown(Child(p.item, kToppingPieces[t]));
      }
      v.plates.push_back(p);
    }
  }
  v.stack = ShownStation(Child(kitchen, "PlateStack"), "PlateChunk_");
  if (GameObject* pans = Child(kitchen, "FryingPans"); Shown(pans)) {
    for (int m = 0; m < kMains; ++m)
      v.raw[m] = ShownStation(Child(pans, std::string(kMainWords[m]) + "RawStation"),
                              std::string("Ingredient_") + kMainWords[m] + "_Raw_");
    for (int i = 0; i < pans->transform()->childCount(); ++i) {
      GameObject* pan = ChildAt(pans, i);
      if (Shown(pan) && StartsWith(pan->name(), "Pan")) ReadCooked(ChildAt(pan, 0), v);
    }
  }
  if (GameObject* cooker = Child(kitchen, "AutoCooker"); Shown(cooker))
    for (int m = 0; m < kMains; ++m)
      if (GameObject* pan = Child(cooker, std::string("AutoCooker") + kMainWords[m] + "Pan"))
        ReadCooked(ChildAt(pan, 0), v);
  if (GameObject* warmer = Child(kitchen, "FoodWarmer"); Shown(warmer))
    for (int i = 0; i < warmer->transform()->childCount(); ++i) {
      GameObject* slot = ChildAt(warmer, i);
      if (Shown(slot) && StartsWith(slot->name(), "Storage")) ReadCooked(ChildAt(slot, 0), v);
    }
  for (int t = 0; t < kToppings; ++t)
    v.topping[t] = ShownStation(Child(kitchen, kToppingStations[t]), kToppingSources[t]);
  v.tea = ReadyDrinks(Child(kitchen, "BeverageManager"));
  const AppetizerView pot = ReadAppetizer(Child(kitchen, "StewPot"), "DumplingPlate", "Pot");
  v.potStart = pot.start;
  v.dumplings = pot.ready;
  v.potBusy = pot.busy;
  // A touch on the tray takes its next piece.
  v.pudding = StockedTray(Child(kitchen, "PuddingStation/SpecialItem Parent"));
  if (GameObject* bin = Child(kitchen, "DustBin"); Touchable(bin)) v.dustBin = bin;
  return v;
}

const Cooked* CookedMain(const View& v, int main) {
  for (const Cooked& c : v.cooked)
    if (!c.burnt && c.main == main) return &c;
  return nullptr;
}

Gesture Choose(const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");
  if (c.customers.empty()) return {};

  for (const Cooked& cooked : v.cooked)
    if (cooked.burnt && v.dustBin) return DragTo(cooked.item, v.dustBin, "burnt protein");

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& customer : c.customers) {
    for (int want : customer.wants) {
      if (want == kGreenTea && !v.tea.empty()) return DragTo(v.tea.front(), customer.character, "green tea");
      if (want == kDumpling && !v.dumplings.empty())
        return DragTo(v.dumplings.front(), customer.character, "dumplings");
      if (want == kPudding && v.pudding) return DragTo(v.pudding, customer.character, "pudding");
      for (const Plate& p : v.plates)
        if (p.laid && p.dish.product() == want)
          return DragTo(p.item, customer.character, "dish " + std::to_string(want));
    }
  }

  // The dishes wanted, each given a plate whose dish is on its way to it,
  // the most advanced first.
  std::vector<const Recipe*> orders;
  for (const Customer& customer : c.customers)
    for (int want : customer.wants)
      if (const Recipe* r = RecipeOf(want)) orders.push_back(r);
  std::vector<int> plateOf(orders.size(), -1);
  std::vector<bool> plateUsed(v.plates.size(), false);
  for (size_t o = 0; o < orders.size(); ++o) {
    int best = -1;
    for (size_t p = 0; p < v.plates.size(); ++p) {
      const Plate& plate = v.plates[p];
      if (plateUsed[p] || !plate.laid || !plate.dish.FitsTowards(*orders[o])) continue;
      if (best < 0 || plate.dish.pieces() > v.plates[static_cast<size_t>(best)].dish.pieces())
        best = static_cast<int>(p);
    }
    if (best >= 0) {
      plateOf[o] = best;
      plateUsed[static_cast<size_t>(best)] = true;
    }
  }

  // Work on those plates: the protein first, then the sides; a protein
  // nobody has fried yet goes on a pan.
  for (size_t o = 0; o < orders.size(); ++o) {
    if (plateOf[o] < 0) continue;
    const Plate& plate = v.plates[static_cast<size_t>(plateOf[o])];
    const Recipe& r = *orders[o];
    if (plate.dish.main < 0) {
      if (const Cooked* cooked = CookedMain(v, r.main)) return DragTo(cooked->item, plate.plate, kProteinOnPlate);
      if (v.cooking[r.main] == 0 && v.raw[r.main]) return TapOn(v.raw[r.main], "protein on a pan");
      continue;
    }
    for (int t = 0; t < kToppings; ++t)
      if (r.toppings[t] && !plate.dish.toppings[t] && v.topping[t]) return DragTo(v.topping[t], plate.plate, "side");
  }

  // A fresh plate for a dish that has none; a plate taken by a dish nobody
  // wants goes into the bin.
  bool unlaid = false;
  for (const Plate& p : v.plates) unlaid = unlaid || !p.laid;
  for (size_t o = 0; o < orders.size(); ++o) {
    if (plateOf[o] >= 0) continue;
    if (unlaid && v.stack) return TapOn(v.stack, "plate");
    if (!unlaid && v.dustBin)
      for (size_t p = 0; p < v.plates.size(); ++p)
        if (!plateUsed[p] && v.plates[p].dish.pieces() > 0) return DragTo(v.plates[p].item, v.dustBin, "unwanted dish");
  }

  // Dumplings: the pot fills its plates at a time.
  int dumplings = 0;
  for (const Customer& customer : c.customers)
    dumplings += static_cast<int>(std::count(customer.wants.begin(), customer.wants.end(), kDumpling));
  if (dumplings > static_cast<int>(v.dumplings.size()) && v.potStart && !v.potBusy)
    return TapOn(v.potStart, "stew pot on");
  return {};
}

class OrientalReader : public StationReader {
 public:
  int SpecialItem() const override { return kPudding; }
  void See() override { view_ = SeeKitchen(); }
  // A protein dragged over an empty plate place gives the place's "Item" the
  // place's picture, so the place looks laid but takes nothing: a protein
  // that did not stay on the plate it was dropped on tells the player so,
  // and a plate is laid from the stock next.
  // Such places count as not laid until a plate is laid from the stock.
  Gesture Choose(const Counter& counter) override {
    for (Plate& p : view_.plates) {
      if (p.plate == proteinDroppedOn_ && p.dish.main < 0) refused_.push_back(p.plate);
      if (std::find(refused_.begin(), refused_.end(), p.plate) != refused_.end() && p.dish.main < 0) p.laid = false;
    }
    const Gesture g = autoplay::Choose(view_, counter);
    proteinDroppedOn_ = g.kind == Gesture::Drag && g.why == kProteinOnPlate ? g.onto : nullptr;
    if (g.kind == Gesture::Tap && g.item == view_.stack) refused_.clear();
    return g;
  }
  // The street's lessons hold only for their messages; the bot reads them
  // and taps on.
  bool LessonAsks(InGameBoardingIDs) const override { return false; }
  Gesture Lesson(InGameBoardingIDs, const Counter&) override { return {}; }
  // A plate without a dish: it takes no touch a lesson does not ask for.
  GameObject* ReadOnTarget() override {
    for (const Plate& p : view_.plates)
      if (!p.laid) return p.plate;
    return view_.plates.empty() ? nullptr : view_.plates.front().plate;
  }
  float CarryLift() const override { return kCarryLift; }

 private:
  View view_;
  // The plate the last gesture dropped a protein on, and the places that
  // refused one since the last plate laid; compared, never read.
  const GameObject* proteinDroppedOn_ = nullptr;
  std::vector<const GameObject*> refused_;
};

}  // namespace

std::unique_ptr<StationReader> MakeOrientalReader() { return std::make_unique<OrientalReader>(); }

}  // namespace autoplay
