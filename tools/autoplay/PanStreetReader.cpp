// The station reader of a street whose kitchen fries its main items on pans
// (the tex-mex, oriental and breakfast streets), read by the names its PanStreet table
// gives: the plates "Plate1".."Plate4" and the dish on each (its shown
// pieces of the main item and of the toppings), the plate stack
// "PlateChunk_<L>", the raw main items "Ingredient_<Main>_Raw_<L>", the
// twelve pans "Pan<i>" and the food warmer's "Storage<i>" slots with what
// lies on them (named by the main item's word once cooked, with "_Burnt"
// once burnt), the auto-cooker's pans when it stands in for the pans, the
// topping trays of the bought level, the drinks ready as "Main Beverage",
// the appetizer station and its portions, the special item's tray and the
// dust bin; on a street with a second pan item, that item's raw station,
// pans and piece on the dish as the main items' are; on a street whose
// drinks stand on machines of their own, each machine's drinks.
//
// A dish is laid out on a plate from the stack, takes its main item cooked
// on a pan (or kept warm, or off the auto-cooker), then its second pan item
// if it has one, then its toppings, and is served from the plate; the side
// products are served as they are ready.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/ReaderParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"

namespace autoplay {

namespace panstreet_reader {
namespace {

using engine::GameObject;
using namespace look;

constexpr int kMains = PanStreet::kMains;
constexpr int kToppings = PanStreet::kToppings;
// The pan items: the main items, then the second pan items.
constexpr int kPanItems = 2 * kMains;

// A pan item's word ("Quesadilla"), a main item's below kMains, a second
// pan item's from there; null where the street has none.
const char* PanWord(const PanStreet& street, int item) {
  return item < kMains ? street.mainWords[static_cast<size_t>(item)]
                       : street.secondWords[static_cast<size_t>(item - kMains)];
}

// A dish as the menu spells it: its main item, its second pan item and its
// toppings.
struct Recipe {
  int product = -1;
  int main = -1;    // by the street's main words
  int second = -1;  // by the street's second words; -1: none
  std::array<bool, kToppings> toppings{};
};
using Menu = std::vector<Recipe>;

// The index of ingredient `id` among `ids` (the street's own list), else
// among the `count` ids from `first`; -1 when it is none of them.
template <size_t N>
int IndexOf(int id, const std::array<int, N>& ids, int first) {
  for (size_t i = 0; i < N; ++i)
    if (ids[i] >= 0 ? ids[i] == id : first >= 0 && id == first + static_cast<int>(i)) return static_cast<int>(i);
  return -1;
}

Menu ReadMenu(const PanStreet& street) {
  Menu out;
  for (const DishTemplates::Template& t : DishTemplates::ForStreet(street.street)) {
    Recipe r;
    r.product = t.productId;
    for (int id : t.ingredients) {
      if (const int m = IndexOf(id, street.mainIds, street.firstMain); m >= 0) r.main = m;
      if (const int m = IndexOf(id, street.secondIds, -1); m >= 0) r.second = m;
      if (const int k = IndexOf(id, street.toppingIds, street.firstTopping); k >= 0)
        r.toppings[static_cast<size_t>(k)] = true;
    }
    if (r.main >= 0) out.push_back(r);
  }
  return out;
}
// A dish as it shows on a plate.
struct Dish {
  int main = -1;
  int second = -1;
  std::array<bool, kToppings> toppings{};
  int product(const Menu& menu) const {
    for (const Recipe& r : menu)
      if (r.main == main && r.second == second && r.toppings == toppings) return r.product;
    return -1;
  }
  bool FitsTowards(const Recipe& r) const {
    if (main >= 0 && main != r.main) return false;
    if (second >= 0 && second != r.second) return false;
    for (int t = 0; t < kToppings; ++t)
      if (toppings[t] && !r.toppings[t]) return false;
    return true;
  }
  int pieces() const {
    return (main >= 0 ? 1 : 0) + (second >= 0 ? 1 : 0) +
           static_cast<int>(std::count(toppings.begin(), toppings.end(), true));
  }
};

struct Plate {
  GameObject* plate = nullptr;
  GameObject* item = nullptr;  // the "Item" a touch picks up
  bool laid = false;           // a plate is laid out on it
  Dish dish;
};

// A pan item lying cooked (or burnt) where a touch picks it up.
struct Cooked {
  GameObject* item = nullptr;
  int main = -1;  // the pan item (PanWord)
  bool burnt = false;
};

struct View {
  std::vector<Plate> plates;  // unlocked, in slab order
  GameObject* stack = nullptr;
  std::array<GameObject*, kPanItems> raw{};  // by pan item
  std::array<int, kPanItems> cooking{};      // items on the pans, not done yet
  std::vector<Cooked> cooked;                // on the pans, in the warmer, off the auto-cooker
  GameObject* topping[kToppings] = {nullptr, nullptr, nullptr};
  Sides sides;
  std::vector<std::vector<GameObject*>> machineDrinks;  // by the street's drink machines
  GameObject* dustBin = nullptr;
};

bool HasPicture(const GameObject* go) {
  auto* r = go->GetComponent<engine::SpriteRenderer>();
  return r != nullptr && r->sprite() != nullptr;
}

// What lies on a pan, a warmer slot or an auto-cooker pan, by its name.
void ReadCooked(const PanStreet& street, GameObject* item, View& v) {
  if (!Shown(item)) return;
  const std::string& name = item->name();
  for (int m = 0; m < kPanItems; ++m) {
    const char* word = PanWord(street, m);
    if (word == nullptr) continue;
    const char* cooked = m < kMains ? street.cookedNames[static_cast<size_t>(m)] : nullptr;
    if (name == (cooked != nullptr ? cooked : word) && Touchable(item)) v.cooked.push_back({item, m, false});
    if (name == std::string(word) + "_Burnt" && Touchable(item)) v.cooked.push_back({item, m, true});
    if (Has(name, "Cooking") && Has(name, word)) ++v.cooking[static_cast<size_t>(m)];
  }
}

View SeeKitchen(const PanStreet& street) {
  View v;
  GameObject* kitchen = FindHolder("Kitchen");
  if (!Shown(kitchen)) return v;
  for (const PlatePlace& place : UnlockedPlates(kitchen)) {
    Plate p;
    p.plate = place.plate;
    p.item = Child(place.plate, "Item");
    // A served or binned dish leaves its holder shown without a picture:
    // only a plate laid from the stack has one.
    p.laid = Drawn(p.item) && HasPicture(p.item);
    if (p.laid) {
      for (int m = 0; m < kMains; ++m) {
        const char* main = street.mainPieces[static_cast<size_t>(m)];
        const char* second = street.secondPieces[static_cast<size_t>(m)];
        if (main != nullptr && Shown(Child(p.item, main))) p.dish.main = m;
        if (second != nullptr && Shown(Child(p.item, second))) p.dish.second = m;
      }
      for (int t = 0; t < kToppings; ++t)
        p.dish.toppings[static_cast<size_t>(t)] = Shown(Child(p.item, street.toppingPieces[static_cast<size_t>(t)]));
    }
    v.plates.push_back(p);
  }
  v.stack = ShownStation(Child(kitchen, "PlateStack"), "PlateChunk_");
  if (GameObject* pans = Child(kitchen, "FryingPans"); Shown(pans)) {
    for (int m = 0; m < kPanItems; ++m) {
      if (PanWord(street, m) == nullptr) continue;
      const std::string word = PanWord(street, m);
      v.raw[static_cast<size_t>(m)] = ShownStation(Child(pans, word + "RawStation"), "Ingredient_" + word + "_Raw_");
    }
    for (int i = 0; i < pans->transform()->childCount(); ++i) {
      GameObject* pan = ChildAt(pans, i);
      if (Shown(pan) && StartsWith(pan->name(), "Pan")) ReadCooked(street, ChildAt(pan, 0), v);
    }
  }
  if (GameObject* cooker = Child(kitchen, "AutoCooker"); Shown(cooker))
    for (int m = 0; m < kPanItems; ++m)
      if (PanWord(street, m) != nullptr)
        if (GameObject* pan = Child(cooker, std::string("AutoCooker") + PanWord(street, m) + "Pan"))
          ReadCooked(street, ChildAt(pan, 0), v);
  if (GameObject* warmer = Child(kitchen, "FoodWarmer"); Shown(warmer))
    for (int i = 0; i < warmer->transform()->childCount(); ++i) {
      GameObject* slot = ChildAt(warmer, i);
      if (Shown(slot) && StartsWith(slot->name(), "Storage")) ReadCooked(street, ChildAt(slot, 0), v);
    }
  for (int t = 0; t < kToppings; ++t)
    v.topping[t] = ShownStation(Child(kitchen, street.toppingStations[static_cast<size_t>(t)]),
                                street.toppingSources[static_cast<size_t>(t)]);
  v.sides = ReadSides(kitchen, street.stations);
  for (const PanStreet::DrinkMachine& machine : street.drinkMachines)
    v.machineDrinks.push_back(ReadyDrinks(Child(kitchen, machine.manager)));
  v.dustBin = DustBin(kitchen);
  return v;
}

// A pan item ready, not burnt; null when none is.
const Cooked* CookedMain(const View& v, int main) {
  for (const Cooked& c : v.cooked)
    if (!c.burnt && c.main == main) return &c;
  return nullptr;
}

Gesture Choose(const PanStreet& street, const Menu& menu, const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");
  if (c.customers.empty()) return {};

  for (const Cooked& cooked : v.cooked)
    if (cooked.burnt && v.dustBin) return DragTo(cooked.item, v.dustBin, street.burntWhy);

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& customer : c.customers) {
    for (int want : customer.wants) {
      if (Gesture g = ServeSide(street.sides, v.sides, want, customer.character); g.kind != Gesture::None) return g;
      for (size_t k = 0; k < street.drinkMachines.size() && k < v.machineDrinks.size(); ++k)
        if (want == street.drinkMachines[k].product && !v.machineDrinks[k].empty())
          return DragTo(v.machineDrinks[k].front(), customer.character, street.drinkMachines[k].why);
      for (const Plate& p : v.plates)
        if (p.laid && p.dish.product(menu) == want)
          return DragTo(p.item, customer.character, "dish " + std::to_string(want));
    }
  }

  // The dishes wanted, each given a plate whose dish is on its way to it,
  // the most advanced first.
  const std::vector<const Recipe*> orders = OrdersToMake<Recipe>(
      c, 0, [&](int want) { return RecipeIn(menu, want); }, [](size_t, int) { return false; });
  const PlateMatch match = MatchPlates(
      orders.size(), v.plates.size(),
      [&](size_t o, size_t p) { return v.plates[p].laid && v.plates[p].dish.FitsTowards(*orders[o]); },
      [&](size_t p) { return v.plates[p].dish.pieces(); });

  // Work on those plates: the main item first, then the second pan item,
  // then the toppings; a pan item nobody has cooked yet goes on a pan (the
  // second one while the main item cooks).
  const auto fry = [&](int item, const char* why) -> Gesture {
    const auto i = static_cast<size_t>(item);
    if (v.cooking[i] == 0 && v.raw[i]) return TapOn(v.raw[i], why);
    return {};
  };
  for (size_t o = 0; o < orders.size(); ++o) {
    if (match.plateOf[o] < 0) continue;
    const Plate& plate = v.plates[static_cast<size_t>(match.plateOf[o])];
    const Recipe& r = *orders[o];
    const bool secondMissing = r.second >= 0 && plate.dish.second < 0;
    if (plate.dish.main < 0) {
      if (const Cooked* cooked = CookedMain(v, r.main)) return DragTo(cooked->item, plate.plate, street.mainWhy);
      if (Gesture g = fry(r.main, street.panWhy); g.kind != Gesture::None) return g;
      if (secondMissing && !CookedMain(v, kMains + r.second))
        if (Gesture g = fry(kMains + r.second, street.secondPanWhy); g.kind != Gesture::None) return g;
      continue;
    }
    if (secondMissing) {
      if (const Cooked* cooked = CookedMain(v, kMains + r.second))
        return DragTo(cooked->item, plate.plate, street.secondWhy);
      if (Gesture g = fry(kMains + r.second, street.secondPanWhy); g.kind != Gesture::None) return g;
      continue;
    }
    for (int t = 0; t < kToppings; ++t)
      if (r.toppings[t] && !plate.dish.toppings[t] && v.topping[t])
        return DragTo(v.topping[t], plate.plate, street.toppingWhy);
  }

  // A fresh plate for a dish that has none; a plate taken by a dish nobody
  // wants goes into the bin.
  bool unlaid = false;
  for (const Plate& p : v.plates) unlaid = unlaid || !p.laid;
  for (size_t o = 0; o < orders.size(); ++o) {
    if (match.plateOf[o] >= 0) continue;
    if (unlaid && v.stack) return TapOn(v.stack, "plate");
    if (!unlaid && v.dustBin)
      for (size_t p = 0; p < v.plates.size(); ++p)
        if (!match.plateUsed[p] && v.plates[p].dish.pieces() > 0)
          return DragTo(v.plates[p].item, v.dustBin, "unwanted dish");
  }

  // The appetizer station fills its plates at a time.
  return StartAppetizer(street.sides, v.sides, c);
}

// The gesture a lesson step asks for, as the step's message and hand show it.
Gesture Lesson(const PanStreet& street, const View& v, const PanStreet::LessonStep& step, const Counter& c) {
  using Move = PanStreet::LessonStep;
  switch (step.move) {
    case Move::TapRaw:
      return v.raw[step.main] ? TapOn(v.raw[step.main], street.panWhy) : Gesture{};
    case Move::TapStack:
      return v.stack ? TapOn(v.stack, "plate") : Gesture{};
    case Move::MainOntoPlate: {
      const Cooked* cooked = CookedMain(v, step.main);
      if (!cooked) return {};
      for (const Plate& p : v.plates)
        if (p.laid && p.dish.main < 0) return DragTo(cooked->item, p.plate, street.mainWhy);
      return {};
    }
    case Move::ServePlate:
      if (c.customers.empty()) return {};
      for (const Plate& p : v.plates)
        if (p.laid && p.dish.main >= 0) return DragTo(p.item, c.customers.front().character, "lesson dish");
      return {};
    case Move::Wait:
      break;
  }
  return {};
}

class PanStreetReader : public StationReader {
 public:
  explicit PanStreetReader(const PanStreet& street) : street_(street) {}
  int SpecialItem() const override { return street_.sides.special; }
  void See() override { view_ = SeeKitchen(street_); }
  Gesture Choose(const Counter& counter) override {
    if (!menu_) menu_ = ReadMenu(street_);
    if (!street_.emptyPlaceLooksLaid) return panstreet_reader::Choose(street_, *menu_, view_, counter);
    // A main item that did not stay on the plate it was dropped on tells
    // the player so, and a plate is laid from the stack next: such places
    // count as not laid until a plate is laid from the stack.
    for (Plate& p : view_.plates) {
      if (p.plate == mainDroppedOn_ && p.dish.main < 0) refused_.push_back(p.plate);
      if (std::find(refused_.begin(), refused_.end(), p.plate) != refused_.end() && p.dish.main < 0) p.laid = false;
    }
    const Gesture g = panstreet_reader::Choose(street_, *menu_, view_, counter);
    mainDroppedOn_ = g.kind == Gesture::Drag && g.why == street_.mainWhy ? g.onto : nullptr;
    if (g.kind == Gesture::Tap && g.item == view_.stack) refused_.clear();
    return g;
  }
  // A lesson step the street lists asks for its gesture; the others hold
  // only for their messages, which the bot reads and taps on.
  bool LessonAsks(InGameBoardingIDs step) const override { return LessonStepOf(step) != nullptr; }
  Gesture Lesson(InGameBoardingIDs step, const Counter& counter) override {
    const PanStreet::LessonStep* s = LessonStepOf(step);
    return s ? panstreet_reader::Lesson(street_, view_, *s, counter) : Gesture{};
  }
  // A plate without a dish: it takes no touch a lesson does not ask for.
  GameObject* ReadOnTarget() override {
    for (const Plate& p : view_.plates)
      if (!p.laid) return p.plate;
    return view_.plates.empty() ? nullptr : view_.plates.front().plate;
  }
  float CarryLift() const override { return kCarryLift; }

 private:
  const PanStreet::LessonStep* LessonStepOf(InGameBoardingIDs step) const {
    for (const PanStreet::LessonStep& s : street_.lesson)
      if (s.step == step) return &s;
    return nullptr;
  }

  PanStreet street_;
  // Read on the first choice, once the street's dish templates are in.
  std::optional<Menu> menu_;
  View view_;
  // The plate the last gesture dropped a main item on, and the places that
  // refused one since the last plate laid; compared, never read.
  const GameObject* mainDroppedOn_ = nullptr;
  std::vector<const GameObject*> refused_;
};

}  // namespace
}  // namespace panstreet_reader

std::unique_ptr<StationReader> MakePanStreetReader(const PanStreet& street) {
  return std::make_unique<panstreet_reader::PanStreetReader>(street);
}

}  // namespace autoplay
