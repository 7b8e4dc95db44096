#pragma once
// The reading and deciding steps the street readers share: the side
// stations every street has (a drink machine, an appetizer station, a
// special item's tray), the orders still to make once what already cooks is
// counted, and the plates given to those orders.

#include <array>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "autoplay/Readers.h"

namespace engine {
class GameObject;
}

namespace autoplay {

// Screen pixels a carried item rides above the finger on the 720-pixel
// reference screen (a kitchen's offsetY, a phone's 7 % of the screen's
// height; the bot makes it the screen's own); the bakery's is its own.
inline constexpr float kCarryLift = 50.0f;

// A street's side products and the words its gestures give for them.
struct SideNames {
  int drink = -1;
  int appetizer = -1;
  int special = -1;
  const char* drinkWhy = "";      // "smoothie"
  const char* appetizerWhy = "";  // "corn"
  const char* specialWhy = "";    // "churros"
  const char* startWhy = "";      // "corn on": the appetizer station started
};

// What the side stations show ready.
struct Sides {
  std::vector<engine::GameObject*> drinks;
  look::AppetizerView appetizer;
  engine::GameObject* special = nullptr;  // what a drag serves the special item from
};

// Where the side stations stand in a street's "Kitchen".
struct SideStations {
  const char* appetizer = "";  // "StewPot"
  const char* portion = "";    // "CornPlate": its plates
  const char* lamp = "";       // "Pot": its lamp "<lamp>LightRed"
  const char* special = "";    // "ChurrosStation/SpecialItem Parent": the tray
};
// The drinks of "BeverageManager", the appetizer station and the stocked tray.
Sides ReadSides(engine::GameObject* kitchen, const SideStations& at);

// The drag that serves `want` to `customer` when it is a side product ready;
// none otherwise.
Gesture ServeSide(const SideNames& names, const Sides& sides, int want, engine::GameObject* customer);
// The tap that starts the appetizer station when the customers want more
// portions than it shows ready and it stands idle; none otherwise.
Gesture StartAppetizer(const SideNames& names, const Sides& sides, const Counter& counter);

// The plate places "Plate1", "Plate2" ... under the kitchen's "Plates" that
// are unlocked (taking a touch, their "Lock" hidden), in slab order.
struct PlatePlace {
  engine::GameObject* plate = nullptr;
  int number = 0;  // 1 for "Plate1"
};
std::vector<PlatePlace> UnlockedPlates(engine::GameObject* kitchen);
// The kitchen's "DustBin" while it takes a touch, else null.
engine::GameObject* DustBin(engine::GameObject* kitchen);

// How many of `product` the waiting customers want in all.
int Wanted(const Counter& counter, int product);

// A layer of a dish a street builds piece by piece: the ingredient and the
// name of the object that shows it on the dish.
struct DishLayer {
  int id;
  const char* name;
};
using Foods = std::set<int>;
// The ingredients of `layers` whose objects show on `dish`.
Foods ShownLayers(engine::GameObject* dish, const DishLayer* layers, size_t n);

// A dish built in two places: the part a slab builds and the part added on
// its plate (the waffle street's bases and syrups, then its fruit; the
// popcorn street's popcorn and mixes, then its toppings).
struct SplitRecipe {
  int product = -1;
  Foods slab;
  Foods onPlate;
  Foods All() const;
};
// The street's menu, each dish's ingredients split by `onSlab`.
std::vector<SplitRecipe> SplitMenu(int street, bool (*onSlab)(int id));

// A plate place of such a street as it shows: a plate laid on it and the
// layers shown on it.
struct LaidDish {
  engine::GameObject* place = nullptr;
  bool laid = false;
  Foods foods;
  // The dish of `menu` it shows whole; -1 when none.
  int ProductIn(const std::vector<SplitRecipe>& menu) const;
  // Its dish is on its way to `r`.
  bool FitsTowards(const SplitRecipe& r) const;
};

// The recipe of `product` on a street's menu (recipes with a `product`);
// null when the menu has none.
template <class Recipe>
const Recipe* RecipeIn(const std::vector<Recipe>& menu, int product) {
  for (const Recipe& r : menu)
    if (r.product == product) return &r;
  return nullptr;
}

// The dishes the waiting customers want, in their order, less one for each
// of `slots` places (a grill slot, an oven slot) that already holds it:
// `recipeOf(want)` the dish's recipe (null: not a dish of the kitchen),
// `holds(slot, want)` whether the place holds that dish under way.
template <class Recipe, class RecipeOf, class Holds>
std::vector<const Recipe*> OrdersToMake(const Counter& counter, size_t slots, RecipeOf recipeOf, Holds holds) {
  std::vector<const Recipe*> orders;
  std::vector<bool> counted(slots, false);
  for (const Customer& customer : counter.customers)
    for (int want : customer.wants) {
      const Recipe* r = recipeOf(want);
      if (r == nullptr) continue;
      bool underway = false;
      for (size_t s = 0; s < slots && !underway; ++s)
        if (!counted[s] && holds(s, want)) underway = counted[s] = true;
      if (!underway) orders.push_back(r);
    }
  return orders;
}

// Each order given a plate of its own whose dish is on its way to it, the
// most advanced (the most pieces) first; an order without one has -1.
struct PlateMatch {
  std::vector<int> plateOf;     // per order
  std::vector<bool> plateUsed;  // per plate
};
// `fits(order, plate)` whether the plate's dish is on its way to the order,
// `pieces(plate)` how far it has come.
template <class Fits, class Pieces>
PlateMatch MatchPlates(size_t orders, size_t plates, Fits fits, Pieces pieces) {
  PlateMatch m{std::vector<int>(orders, -1), std::vector<bool>(plates, false)};
  for (size_t o = 0; o < orders; ++o) {
    int best = -1;
    for (size_t p = 0; p < plates; ++p) {
      if (m.plateUsed[p] || !fits(o, p)) continue;
      if (best < 0 || pieces(p) > pieces(static_cast<size_t>(best))) best = static_cast<int>(p);
    }
    if (best >= 0) {
      m.plateOf[o] = best;
      m.plateUsed[static_cast<size_t>(best)] = true;
    }
  }
  return m;
}

}  // namespace autoplay

namespace autoplay {

// A street whose kitchen fries a main item on pans (or keeps it warm, or
// takes it off the auto-cooker), lays it on a plate from the stack, adds its
// toppings from their trays and serves from the plate; by the names its
// scene gives each part. Up to three main items (a word left empty: none)
// and three toppings; a street may add a second pan item a dish takes after
// its main item (up to three kinds), fried on pans of its own.
struct PanStreet {
  static constexpr int kMains = 3;
  static constexpr int kToppings = 3;
  using Names = std::array<const char*, 3>;
  int street = -1;
  SideNames sides;
  SideStations stations;
  int firstMain = -1;     // the main items' ingredient ids, in a row
  int firstTopping = -1;  // the toppings' ingredient ids, in a row
  // A street whose ids are not in a row gives them one by one instead.
  std::array<int, kMains> mainIds{-1, -1, -1};
  std::array<int, kToppings> toppingIds{-1, -1, -1};
  Names mainWords{};  // "Quesadilla": the cooked item, "<word>_Burnt", "<word>RawStation"
  // The cooked item's name where the pans name it other than its word
  // ("Eggs" for "Egg"); empty: the word.
  Names cookedNames{};
  Names mainPieces{};           // the main item's piece shown on the dish
  Names toppingPieces{};        // the toppings' pieces shown on the dish
  Names toppingSources{};       // the topping trays' per-level objects' prefix
  Names toppingStations{};      // the topping trays
  const char* burntWhy = "";    // a burnt main item into the bin
  const char* mainWhy = "";     // a main item onto its plate
  const char* panWhy = "";      // a raw main item onto a pan
  const char* toppingWhy = "";  // a topping onto its plate
  // The second pan items: their ingredient ids, their words (as the main
  // items' words), their pieces shown on the dish; no words: none.
  std::array<int, kMains> secondIds{-1, -1, -1};
  Names secondWords{};
  Names secondPieces{};
  const char* secondWhy = "";     // a second pan item onto its plate
  const char* secondPanWhy = "";  // a raw second pan item onto a pan
  // Drinks served from machines of their own, one product each ("<manager>"
  // in the kitchen, read as "BeverageManager" is); none: the kitchen's
  // "BeverageManager" serves `sides.drink`.
  struct DrinkMachine {
    const char* manager;
    int product;
    const char* why;
  };
  std::vector<DrinkMachine> drinkMachines;
  // A main item dropped on a place without a plate gives the place's "Item"
  // the place's picture: the place looks laid but takes nothing.
  bool emptyPlaceLooksLaid = false;
  // The street's lesson steps that ask for a gesture, and the gesture each
  // asks for; a step not listed is read and tapped on.
  struct LessonStep {
    enum Move {
      Wait,           // the kitchen moves the step on (a main item cooking)
      TapRaw,         // main item `main` onto a pan
      TapStack,       // a plate from the stack
      MainOntoPlate,  // cooked main item `main` onto the laid plate
      ServePlate,     // the plate's dish to the customer who wants it
    };
    InGameBoardingIDs step;
    Move move = Wait;
    int main = 0;
  };
  std::vector<LessonStep> lesson;
};

std::unique_ptr<StationReader> MakePanStreetReader(const PanStreet& street);

// A street reader that reads its kitchen into a view of its own and decides
// on that view alone: the street's steps.
template <class View>
struct ViewSteps {
  int specialItem = -1;  // the product a "SpecialItem2" callout stands for
  float carryLift = 0;   // screen pixels a carried item rides above the finger
  View (*see)() = nullptr;
  Gesture (*choose)(const View&, const Counter&) = nullptr;
  bool (*asks)(InGameBoardingIDs) = nullptr;
  Gesture (*lesson)(const View&, InGameBoardingIDs, const Counter&) = nullptr;
  // What a tap that reads a lesson's message touches.
  engine::GameObject* (*readOn)(const View&) = nullptr;
};

template <class View>
class ViewReader : public StationReader {
 public:
  explicit ViewReader(const ViewSteps<View>& steps) : steps_(steps) {}
  int SpecialItem() const override { return steps_.specialItem; }
  void See() override { view_ = steps_.see(); }
  Gesture Choose(const Counter& counter) override { return steps_.choose(view_, counter); }
  bool LessonAsks(InGameBoardingIDs step) const override { return steps_.asks(step); }
  Gesture Lesson(InGameBoardingIDs step, const Counter& counter) override {
    return steps_.lesson(view_, step, counter);
  }
  engine::GameObject* ReadOnTarget() override { return steps_.readOn(view_); }
  float CarryLift() const override { return steps_.carryLift; }

 private:
  ViewSteps<View> steps_;
  View view_;
};

}  // namespace autoplay
