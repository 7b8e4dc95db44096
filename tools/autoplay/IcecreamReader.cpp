// The ice-cream street's station reader, written against the names of
// scenes/icecreamstreet/IcecreamStreet.h: the maker's cone slots
// "Slot1".."Slot4" under "IcecreamMachine" (slot k pours
// lavender, raspberry, caramel, matcha) with their cone holder "Item" (its
// shown layers "WaffleCone", "IceCream", "SourPatch", "ToffeePopcorn",
// "WaferCigar", "CrystalisedFlower", "ChocolateCandy") and their nozzle
// "IceCreamMaker" (its lamp "On" lit while it pours), the candy-floss maker
// "CandyFlossMaker" (its lamp "CandyFlossLightRed" lit while it spins) and
// its cones "CandyFlawsCone_<k>" (the floss "CandyFlawsCone_<k>_Floss" takes
// the touch), the topping pickers "<Topping>_<L>" of the bought level on
// their stations, the smoothies ready as "Main Beverage" on the dispensers
// "Main Bevrage DispenserMachine<i>" of "BeverageManager", the cake-pop tray
// "CakePop Parent" and the dust bin.
//
// An ice cream is built in its flavour's slot: a candy-floss cone set in,
// the nozzle switched on, switched off once the ice cream stands ready, then
// its toppings, and served from the slot. The ice cream shows ready when it
// takes its full look (its picture scaled above 0.58 in height), ruined when
// it takes its melted picture ("..._Melt").

#include <algorithm>
#include <iterator>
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

namespace icecream_reader {
namespace {

using engine::GameObject;
using namespace look;

constexpr int kStreet = 9;
// The full look's height, which the pouring look stays below.
constexpr float kReadyHeight = 0.58f;

constexpr int kCone = Ingredients::Ingredient_CandyFlossCone;
// The flavour each maker slot pours, in slot order.
constexpr int kSlotFlavours[] = {Ingredients::Ingredient_LavenderIcecream, Ingredients::Ingredient_RaspberryIcecream,
                                 Ingredients::Ingredient_CaramelIcecream, Ingredients::Ingredient_MatchaIcecream};

struct Topping {
  int id;
  const char* layer;    // on a cone holder
  const char* picker;   // the picker's prefix
  const char* station;  // the pickers' station
};
const Topping kToppings[] = {
    {Ingredients::Ingredient_SourPatch, "SourPatch", "SourPatch_", "SourPatchStation"},
    {Ingredients::Ingredient_ToffeePopcorn, "ToffeePopcorn", "ToffeePopcorn_", "ToffeePopcornStation"},
    {Ingredients::Ingredient_WaferCigar, "WaferCigar", "WaferCigar_", "WaferCigarStation"},
    {Ingredients::Ingredient_CrystalizedFlower, "CrystalisedFlower", "CryslatizedFlower_", "CrystalisedFlowerStation"},
    {Ingredients::Ingredient_ChocolateCandy, "ChocolateCandy", "ChocolateCandy_", "ChocolateCandyStation"},
};
// The smoothies in dispenser order.
constexpr int kSmoothies[] = {Products::SpearmintSmoothie, Products::RoseSmoothie, Products::ForestBerrySmoothie};

struct Recipe {
  int product = -1;
  int flavour = -1;
  std::set<int> toppings;
};

const std::vector<Recipe>& Menu() {
  static const std::vector<Recipe> menu = [] {
    std::vector<Recipe> out;
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(kStreet)) {
      if (t.ingredients.empty()) continue;
      Recipe r;
      r.product = t.productId;
      for (int id : t.ingredients) {
        if (std::find(std::begin(kSlotFlavours), std::end(kSlotFlavours), id) != std::end(kSlotFlavours))
          r.flavour = id;
        else if (id != kCone)
          r.toppings.insert(id);
      }
      out.push_back(r);
    }
    return out;
  }();
  return menu;
}
const Recipe* RecipeOf(int product) { return RecipeIn(Menu(), product); }

// A maker slot as it shows.
struct Slot {
  enum State { Empty, Cone, Pouring, Ready, Ruined };
  GameObject* slot = nullptr;  // what a drop and a pick-up touch
  GameObject* nozzle = nullptr;
  int flavour = -1;
  State state = Empty;
  bool pouring = false;  // the nozzle is on
  std::set<int> toppings;
  int product() const {
    if (state != Ready) return -1;
    for (const Recipe& r : Menu())
      if (r.flavour == flavour && r.toppings == toppings) return r.product;
    return -1;
  }
  bool FitsTowards(const Recipe& r) const {
    if (r.flavour != flavour || state == Empty || state == Ruined) return false;
    return std::includes(r.toppings.begin(), r.toppings.end(), toppings.begin(), toppings.end());
  }
};

struct View {
  std::vector<Slot> slots;
  std::vector<GameObject*> cones;  // the candy floss ready to carry
  GameObject* flossMaker = nullptr;
  bool flossBusy = false;
  std::vector<std::pair<int, GameObject*>> toppings;
  std::vector<std::pair<int, GameObject*>> drinks;      // ready glasses
  std::vector<std::pair<int, GameObject*>> dispensers;  // their taps
  bool drinkPouring = false;
  GameObject* cakePops = nullptr;
  GameObject* dustBin = nullptr;

  GameObject* ToppingOf(int id) const {
    for (const auto& [t, go] : toppings)
      if (t == id) return go;
    return nullptr;
  }
  const Slot* SlotOf(int k) const {
    for (const Slot& s : slots)
      if (s.flavour == kSlotFlavours[k]) return &s;
    return nullptr;
  }
};

void ReadSlot(GameObject* slot, int k, View& v) {
  if (!Touchable(slot)) return;
  GameObject* holder = Child(slot, "Item");
  if (!Shown(holder)) return;  // carried
  Slot s;
  s.slot = slot;
  s.nozzle = Child(slot, "IceCreamMaker");
  s.flavour = kSlotFlavours[k];
  s.pouring = Drawn(Child(slot, "IceCreamMaker/On"));
  GameObject* iceCream = Child(holder, "IceCream");
  if (!Shown(Child(holder, "WaffleCone"))) {
    s.state = Slot::Empty;
  } else if (Shown(iceCream) && Has(SpriteName(iceCream), "_Melt")) {
    s.state = Slot::Ruined;
  } else if (Shown(iceCream) && iceCream->transform()->localScale().y > kReadyHeight) {
    s.state = Slot::Ready;
  } else {
    s.state = s.pouring ? Slot::Pouring : Slot::Cone;
  }
  for (const Topping& t : kToppings)
    if (Drawn(Child(holder, t.layer))) s.toppings.insert(t.id);
  v.slots.push_back(s);
}

View SeeKitchen() {
  View v;
  GameObject* kitchen = FindHolder("Kitchen");
  if (!Shown(kitchen)) return v;
  if (GameObject* machine = Child(kitchen, "IcecreamMachine"); Shown(machine))
    for (int k = 0; k < static_cast<int>(std::size(kSlotFlavours)); ++k)
      ReadSlot(Child(machine, "Slot" + std::to_string(k + 1)), k, v);
  if (GameObject* maker = Child(kitchen, "CandyFlossMaker"); Touchable(maker)) {
    v.flossMaker = maker;
    v.flossBusy = Shown(Child(maker, "CandyFlossLightRed"));
    for (int k = 0; k < 3; ++k) {
      const std::string name = "CandyFlawsCone_" + std::to_string(k);
      GameObject* cone = Child(maker, name);
      if (Drawn(cone))
        if (GameObject* floss = Child(cone, name + "_Floss"); Touchable(floss) && Drawn(floss))
          v.cones.push_back(floss);
    }
  }
  for (const Topping& t : kToppings)
    if (GameObject* go = ShownStation(Child(kitchen, t.station), t.picker)) v.toppings.emplace_back(t.id, go);
  if (GameObject* drinks = Child(kitchen, "BeverageManager"); Shown(drinks)) {
    for (int i = 0; i < drinks->transform()->childCount() && i < static_cast<int>(std::size(kSmoothies)); ++i) {
      GameObject* dispenser = ChildAt(drinks, i);
      if (!Touchable(dispenser)) continue;
      v.dispensers.emplace_back(kSmoothies[i], dispenser);
      v.drinkPouring = v.drinkPouring || Shown(Child(dispenser, "Main Bevrage DispenserDrop"));
      GameObject* glass = ChildAt(dispenser, 0);
      if (Touchable(glass) && Drawn(glass) && glass->name() == "Main Beverage")
        v.drinks.emplace_back(kSmoothies[i], glass);
    }
  }
  v.cakePops = StockedTray(Child(kitchen, "CakePopStation/CakePop Parent"));
  if (GameObject* bin = Child(kitchen, "DustBin"); Touchable(bin)) v.dustBin = bin;
  return v;
}

Gesture Choose(const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");
  // A ready ice cream stops pouring before it overflows; a ruined one goes into the bin.
  for (const Slot& s : v.slots)
    if (s.pouring && (s.state == Slot::Ready || s.state == Slot::Ruined)) return TapOn(s.nozzle, "nozzle off");
  for (const Slot& s : v.slots)
    if (s.state == Slot::Ruined && !s.pouring && v.dustBin) return DragTo(s.slot, v.dustBin, "ruined ice cream");
  if (c.customers.empty()) return {};

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& customer : c.customers)
    for (int want : customer.wants) {
      for (const auto& [product, glass] : v.drinks)
        if (product == want) return DragTo(glass, customer.character, "smoothie");
      if (want == Products::Cakepop && v.cakePops) return DragTo(v.cakePops, customer.character, "cake pop");
      for (const Slot& s : v.slots)
        if (!s.pouring && s.product() == want)
          return DragTo(s.slot, customer.character, "ice cream " + std::to_string(want));
    }

  // The ice creams wanted, each given its flavour's slot when the ice cream
  // there is on its way to it.
  std::vector<bool> used(v.slots.size(), false);
  bool coneWanted = false;
  for (const Customer& customer : c.customers)
    for (int want : customer.wants) {
      const Recipe* r = RecipeOf(want);
      if (r == nullptr) continue;
      int at = -1;
      for (size_t p = 0; p < v.slots.size() && at < 0; ++p)
        if (!used[p] && v.slots[p].FitsTowards(*r)) at = static_cast<int>(p);
      if (at < 0) {
        // An empty slot of the flavour takes a cone.
        for (size_t p = 0; p < v.slots.size() && at < 0; ++p)
          if (!used[p] && v.slots[p].flavour == r->flavour && v.slots[p].state == Slot::Empty && !v.slots[p].pouring) {
            used[p] = true;
            if (!v.cones.empty()) return DragTo(v.cones.front(), v.slots[p].slot, "cone in the slot");
            coneWanted = true;
            at = static_cast<int>(p);
          }
        continue;
      }
      used[static_cast<size_t>(at)] = true;
      const Slot& s = v.slots[static_cast<size_t>(at)];
      if (s.state == Slot::Cone) return TapOn(s.nozzle, "nozzle on");
      if (s.state != Slot::Ready || s.pouring) continue;
      for (int t : r->toppings)
        if (!s.toppings.count(t))
          if (GameObject* picker = v.ToppingOf(t)) return DragTo(picker, s.slot, "topping");
    }
  if (coneWanted && v.cones.empty() && v.flossMaker && !v.flossBusy) return TapOn(v.flossMaker, "candy floss");

  // A ready ice cream nobody wants frees its slot for one that is.
  for (size_t p = 0; p < v.slots.size(); ++p) {
    const Slot& s = v.slots[p];
    if (used[p] || s.state != Slot::Ready || s.pouring || !v.dustBin) continue;
    bool flavourWanted = false;
    for (const Customer& customer : c.customers)
      for (int want : customer.wants)
        if (const Recipe* r = RecipeOf(want); r && r->flavour == s.flavour) flavourWanted = true;
    if (flavourWanted) return DragTo(s.slot, v.dustBin, "unwanted ice cream");
  }

  // A smoothie wanted and none ready or pouring.
  if (!v.drinkPouring)
    for (const auto& [product, dispenser] : v.dispensers)
      if (Wanted(c, product) > 0) {
        bool ready = false;
        for (const auto& [p, glass] : v.drinks) ready = ready || p == product;
        if (!ready && v.drinks.empty()) return TapOn(dispenser, "smoothie on");
      }
  return {};
}

using Step = InGameBoardingIDs;

// The steps of the street's lessons that ask for a gesture.
bool Asks(Step step) {
  switch (step) {
    case Step::TapOnTheCandyFlossIceCreamMaker:
    case Step::TapOnCandyFlossWafer:
    case Step::DropTheWaferConeOnTheSlot:
    case Step::TapOnTheIceCreamMakerButtonStart:
    case Step::TapOnTheIceCreamMakerButtonStop:
    case Step::PickTheSourPatch:
    case Step::DropTheSourPatchOnIceCream:
    case Step::ServeIceCreamToCustomer:
      return true;
    default:
      return false;
  }
}

Gesture LessonGesture(const View& v, Step step, const Counter& c) {
  // The lesson builds a lavender ice cream with sour patch in the first slot.
  const Slot* first = v.SlotOf(0);
  switch (step) {
    case Step::TapOnTheCandyFlossIceCreamMaker:
      return v.flossMaker ? TapOn(v.flossMaker, "lesson: candy floss") : Gesture{};
    case Step::TapOnCandyFlossWafer:
    case Step::DropTheWaferConeOnTheSlot:
      return first && !v.cones.empty() ? DragTo(v.cones.front(), first->slot, "lesson: cone in the slot") : Gesture{};
    case Step::TapOnTheIceCreamMakerButtonStart:
      return first && !first->pouring ? TapOn(first->nozzle, "lesson: nozzle on") : Gesture{};
    case Step::TapOnTheIceCreamMakerButtonStop:
      return first && first->pouring ? TapOn(first->nozzle, "lesson: nozzle off") : Gesture{};
    case Step::PickTheSourPatch:
    case Step::DropTheSourPatchOnIceCream: {
      GameObject* sourPatch = v.ToppingOf(Ingredients::Ingredient_SourPatch);
      return first && sourPatch ? DragTo(sourPatch, first->slot, "lesson: sour patch") : Gesture{};
    }
    case Step::ServeIceCreamToCustomer: {
      if (first == nullptr) return {};
      GameObject* customer = CustomerFor(c, first->product());
      return customer ? DragTo(first->slot, customer, "lesson: serve the ice cream") : Gesture{};
    }
    default:
      return {};
  }
}

class IcecreamReader : public StationReader {
 public:
  int SpecialItem() const override { return Products::Cakepop; }
  void See() override { view_ = SeeKitchen(); }
  Gesture Choose(const Counter& counter) override { return icecream_reader::Choose(view_, counter); }
  bool LessonAsks(InGameBoardingIDs step) const override { return Asks(step); }
  Gesture Lesson(InGameBoardingIDs step, const Counter& counter) override {
    return LessonGesture(view_, step, counter);
  }
  // The raspberry slot: during a lesson it takes no pick-up.
  GameObject* ReadOnTarget() override {
    const Slot* second = view_.SlotOf(1);
    return second ? second->slot : nullptr;
  }
  float CarryLift() const override { return kCarryLift; }

 private:
  View view_;
};

}  // namespace
}  // namespace icecream_reader

std::unique_ptr<StationReader> MakeIcecreamReader() { return std::make_unique<icecream_reader::IcecreamReader>(); }

}  // namespace autoplay
