// The bakery street's station reader, written against the names of
// scenes/bakerystreet/BakeryStreet.h: the worktops "Plate1".."Plate6" (the
// first three take square cakes, the others round ones) with the cake on
// each ("Item", its shown holder "SquareCakeBase" or "RoundCakeBase" and the
// holder's shown dressings "ButterCream", "Glaze", "Raspberry", "Orange",
// "Gems", "Cherry"), the bases "Ingredient_CakeBaseSquare_<L>" and
// "Ingredient_CakeBaseRound_<L>", the dressing bowls "<Dressing>_<L>", the
// oven slots "Slot<i>" under "BakeryOven" (free while the slot takes a
// touch; a cake in it ready once it takes a touch, burnt by its picture),
// the hot chocolate ready as "Main Beverage", the waffle maker
// "Appetizer_Raw" and the waffle plates' waffles, the donut tray
// "Donut Parent" and the dust bin.
//
// A tap on a base lays a cake on the first free worktop of its shape; a
// dressing is dragged onto the worktop; a dressed cake (butter cream on it)
// is dragged into a free oven slot, and once baked it is served from the
// slot. Hot chocolate, waffles and donuts are served as they are ready.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "autoplay/ReaderParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"

namespace autoplay {

namespace bakery_reader {
namespace {

using engine::GameObject;
using namespace look;
using Step = InGameBoardingIDs;

constexpr int kStreet = 3;
constexpr SideNames kSides = {130, 131, 132, "hot chocolate", "waffle", "donut", "waffle maker on"};
constexpr SideStations kSideStations = {"WaffleMaker", "WafflePlate", "Maker", "DonutStation/Donut Parent"};
constexpr int kShapes = 2;  // 0 square, 1 round
constexpr int kDressings = 6;
constexpr int kButterCream = 0;  // the dressing every cake takes before the oven
constexpr int kGlaze = 1;
constexpr const char* kHolders[kShapes] = {"SquareCakeBase", "RoundCakeBase"};
constexpr const char* kBaseStations[kShapes] = {"SquareBaseStation", "RoundBaseStation"};
constexpr const char* kBaseSources[kShapes] = {"Ingredient_CakeBaseSquare_", "Ingredient_CakeBaseRound_"};
constexpr int kBaseIds[kShapes] = {Ingredients::Ingredient_SquareCakeBase, Ingredients::Ingredient_RoundCakeBase};
// The dressings in the order they go on: butter cream first.
constexpr const char* kDressingNames[kDressings] = {"ButterCream", "Glaze", "Raspberry", "Orange", "Gems", "Cherry"};
constexpr int kDressingIds[kDressings] = {Ingredients::Ingredient_ButterCream, Ingredients::Ingredient_Glaze,
                                          Ingredients::Ingredient_Raspberry,   Ingredients::Ingredient_Orange,
                                          Ingredients::Ingredient_Gems,        Ingredients::Ingredient_Cherry};
// The first round worktop's slab index.
constexpr int kFirstRoundWorktop = 3;
// Screen pixels a carried item rides above the finger (the kitchen's offsetY,
// 3 % of the 720-pixel reference screen).
constexpr float kBakeryCarryLift = 21.0f;

struct Recipe {
  int product = -1;
  int shape = -1;
  std::array<bool, kDressings> dressings{};
};

const std::vector<Recipe>& Menu() {
  static const std::vector<Recipe> menu = [] {
    std::vector<Recipe> out;
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(kStreet)) {
      Recipe r;
      r.product = t.productId;
      for (int id : t.ingredients) {
        for (int s = 0; s < kShapes; ++s)
          if (id == kBaseIds[s]) r.shape = s;
        for (int d = 0; d < kDressings; ++d)
          if (id == kDressingIds[d]) r.dressings[static_cast<size_t>(d)] = true;
      }
      if (r.shape >= 0) out.push_back(r);
    }
    return out;
  }();
  return menu;
}
const Recipe* RecipeOf(int product) { return RecipeIn(Menu(), product); }

// A cake as it shows on a worktop or in a slot.
struct Cake {
  GameObject* item = nullptr;
  int shape = -1;  // none: no cake
  std::array<bool, kDressings> dressings{};
  bool burnt = false;
  int product() const {
    for (const Recipe& r : Menu())
      if (r.shape == shape && r.dressings == dressings) return r.product;
    return -1;
  }
  bool FitsTowards(const Recipe& r) const {
    if (shape != r.shape) return false;
    for (int d = 0; d < kDressings; ++d)
      if (dressings[d] && !r.dressings[d]) return false;
    return true;
  }
  int layers() const { return static_cast<int>(std::count(dressings.begin(), dressings.end(), true)); }
};

Cake ReadCake(GameObject* item) {
  Cake c;
  c.item = item;
  if (!Shown(item)) return c;
  for (int s = 0; s < kShapes; ++s) {
    GameObject* holder = Child(item, kHolders[s]);
    if (!Shown(holder)) continue;
    c.shape = s;
    c.burnt = Has(SpriteName(holder), "Burnt");
    for (int d = 0; d < kDressings; ++d) c.dressings[static_cast<size_t>(d)] = Shown(Child(holder, kDressingNames[d]));
  }
  return c;
}

struct Worktop {
  GameObject* worktop = nullptr;
  int shape = 0;
  Cake cake;
};

struct Slot {
  GameObject* slot = nullptr;
  bool free = false;   // takes a cake
  bool ready = false;  // its cake baked and taking a touch
  Cake cake;
};

struct View {
  std::vector<Worktop> worktops;  // unlocked, in slab order
  std::vector<Slot> slots;
  GameObject* base[kShapes] = {nullptr, nullptr};
  GameObject* dressing[kDressings] = {};
  Sides sides;
  GameObject* dustBin = nullptr;
};

View SeeKitchen() {
  View v;
  GameObject* kitchen = FindHolder("Kitchen");
  if (!Shown(kitchen)) return v;
  for (const PlatePlace& place : UnlockedPlates(kitchen)) {
    Worktop w;
    w.worktop = place.plate;
    w.shape = place.number - 1 < kFirstRoundWorktop ? 0 : 1;
    w.cake = ReadCake(Child(place.plate, "Item"));
    v.worktops.push_back(w);
  }
  if (GameObject* oven = Child(kitchen, "BakeryOven"); Shown(oven)) {
    for (int i = 0; i < oven->transform()->childCount(); ++i) {
      GameObject* slot = ChildAt(oven, i);
      if (!Shown(slot) || !StartsWith(slot->name(), "Slot") || Shown(Child(slot, "Locked"))) continue;
      Slot s;
      s.slot = slot;
      s.cake = ReadCake(ChildAt(slot, 0));
      const bool holds = s.cake.shape >= 0;
      s.ready = holds && Touchable(s.cake.item);
      s.free = Touchable(slot) && !holds;
      v.slots.push_back(s);
    }
  }
  for (int s = 0; s < kShapes; ++s) v.base[s] = ShownStation(Child(kitchen, kBaseStations[s]), kBaseSources[s]);
  for (int d = 0; d < kDressings; ++d)
    v.dressing[d] =
        ShownStation(Child(kitchen, std::string(kDressingNames[d]) + "Bowl"), std::string(kDressingNames[d]) + "_");
  v.sides = ReadSides(kitchen, kSideStations);
  v.dustBin = DustBin(kitchen);
  return v;
}

GameObject* FreeSlot(const View& v) {
  for (const Slot& s : v.slots)
    if (s.free) return s.slot;
  return nullptr;
}
bool FreeWorktop(const View& v, int shape) {
  for (const Worktop& w : v.worktops)
    if (w.shape == shape && w.cake.shape < 0) return true;
  return false;
}
// The next dressing the cake lacks towards the recipe, butter cream first.
int MissingDressing(const Cake& cake, const Recipe& r) {
  for (int d = 0; d < kDressings; ++d)
    if (r.dressings[d] && !cake.dressings[d]) return d;
  return -1;
}

Gesture Choose(const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");
  if (c.customers.empty()) return {};

  for (const Slot& s : v.slots)
    if (s.ready && s.cake.burnt && v.dustBin) return DragTo(s.cake.item, v.dustBin, "burnt cake");

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& customer : c.customers) {
    for (int want : customer.wants) {
      if (Gesture g = ServeSide(kSides, v.sides, want, customer.character); g.kind != Gesture::None) return g;
      for (const Slot& s : v.slots)
        if (s.ready && !s.cake.burnt && s.cake.product() == want)
          return DragTo(s.cake.item, customer.character, "cake " + std::to_string(want));
    }
  }

  // The cakes wanted that no oven bakes yet, each given a worktop whose cake
  // is on its way to it, the most dressed first.
  const std::vector<const Recipe*> orders = OrdersToMake<Recipe>(c, v.slots.size(), RecipeOf, [&](size_t s, int want) {
    return !v.slots[s].cake.burnt && v.slots[s].cake.product() == want;
  });
  const PlateMatch match = MatchPlates(
      orders.size(), v.worktops.size(),
      [&](size_t o, size_t w) {
        const Cake& cake = v.worktops[w].cake;
        return cake.shape >= 0 && cake.FitsTowards(*orders[o]);
      },
      [&](size_t w) { return v.worktops[w].cake.layers(); });
  const std::vector<int>& worktopOf = match.plateOf;
  const std::vector<bool>& worktopUsed = match.plateUsed;

  // Dress those cakes, and a cake dressed in full goes into the oven.
  for (size_t o = 0; o < orders.size(); ++o) {
    if (worktopOf[o] < 0) continue;
    const Worktop& w = v.worktops[static_cast<size_t>(worktopOf[o])];
    const int missing = MissingDressing(w.cake, *orders[o]);
    if (missing < 0) {
      if (GameObject* slot = FreeSlot(v)) return DragTo(w.cake.item, slot, "bake");
      continue;
    }
    if (v.dressing[missing]) return DragTo(v.dressing[missing], w.worktop, "dressing");
  }

  // A fresh cake for an order that has none; a cake nobody wants gives its
  // worktop up when no worktop of the shape is free.
  for (size_t o = 0; o < orders.size(); ++o) {
    if (worktopOf[o] >= 0) continue;
    const int shape = orders[o]->shape;
    if (FreeWorktop(v, shape)) {
      if (v.base[shape]) return TapOn(v.base[shape], "cake base");
      continue;
    }
    if (v.dustBin)
      for (size_t w = 0; w < v.worktops.size(); ++w)
        if (!worktopUsed[w] && v.worktops[w].shape == shape && v.worktops[w].cake.shape >= 0)
          return DragTo(v.worktops[w].cake.item, v.dustBin, "unwanted cake");
  }

  // Waffles: the maker fills its plates at a time.
  return StartAppetizer(kSides, v.sides, c);
}

// What a lesson step of the street's two cake lessons asks for.
enum class Asks { SquareBase, Dressing, Bake, Serve, Waffles };
struct LessonStep {
  Step step;
  Asks asks;
  int dressing = -1;
};
constexpr LessonStep kLessonSteps[] = {
    {Step::TapOnSquareBaseCake, Asks::SquareBase},
    {Step::TapOnSquareBaseCakeAgain, Asks::SquareBase},
    {Step::TapOnButterCream, Asks::Dressing, kButterCream},
    {Step::DragOnButterCream, Asks::Dressing, kButterCream},
    {Step::TapOnButterCreamAgain, Asks::Dressing, kButterCream},
    {Step::DragOnButterCreamAgain, Asks::Dressing, kButterCream},
    {Step::TapOnGlaze, Asks::Dressing, kGlaze},
    {Step::DragGlazeOnCake, Asks::Dressing, kGlaze},
    {Step::SelectTheButterCreamCake, Asks::Bake},
    {Step::DragOnBakersOven, Asks::Bake},
    {Step::SelectTheGlazedButterCreamCake, Asks::Bake},
    {Step::DragOnBakersOvenAgain, Asks::Bake},
    {Step::SelectCakeFromOven, Asks::Serve},
    {Step::DragCakeToCustomer, Asks::Serve},
    {Step::SelectCakeFromOvenAgain, Asks::Serve},
    {Step::DragCakeToCustomerAgain, Asks::Serve},
    {Step::TapHereToMakeWaffels, Asks::Waffles},
};
const LessonStep* LessonOf(Step step) {
  for (const LessonStep& s : kLessonSteps)
    if (s.step == step) return &s;
  return nullptr;
}

// The lessons' cake: the first square worktop's.
const Worktop* LessonWorktop(const View& v) {
  for (const Worktop& w : v.worktops)
    if (w.shape == 0 && w.cake.shape == 0) return &w;
  return nullptr;
}

Gesture Lesson(const View& v, Step step, const Counter& c) {
  const LessonStep* s = LessonOf(step);
  if (s == nullptr) return {};
  const Worktop* w = LessonWorktop(v);
  switch (s->asks) {
    case Asks::SquareBase:
      if (v.base[0]) return TapOn(v.base[0], "lesson: square base");
      break;
    case Asks::Dressing:
      if (w && v.dressing[s->dressing]) return DragTo(v.dressing[s->dressing], w->worktop, "lesson: dressing");
      break;
    case Asks::Bake:
      if (w)
        if (GameObject* slot = FreeSlot(v)) return DragTo(w->cake.item, slot, "lesson: bake");
      break;
    case Asks::Serve:
      for (const Slot& slot : v.slots)
        if (slot.ready)
          if (GameObject* customer = CustomerFor(c, slot.cake.product()))
            return DragTo(slot.cake.item, customer, "lesson: serve");
      break;
    case Asks::Waffles:
      if (v.sides.appetizer.start) return TapOn(v.sides.appetizer.start, "lesson: waffle maker");
      break;
  }
  return {};
}

class BakeryReader : public StationReader {
 public:
  int SpecialItem() const override { return kSides.special; }
  void See() override { view_ = SeeKitchen(); }
  Gesture Choose(const Counter& counter) override { return bakery_reader::Choose(view_, counter); }
  bool LessonAsks(InGameBoardingIDs step) const override { return LessonOf(step) != nullptr; }
  Gesture Lesson(InGameBoardingIDs step, const Counter& counter) override {
    return bakery_reader::Lesson(view_, step, counter);
  }
  // A worktop without a cake: a touch there picks nothing up.
  GameObject* ReadOnTarget() override {
    for (const Worktop& w : view_.worktops)
      if (w.cake.shape < 0) return w.worktop;
    return view_.worktops.empty() ? nullptr : view_.worktops.front().worktop;
  }
  float CarryLift() const override { return kBakeryCarryLift; }

 private:
  View view_;
};

}  // namespace
}  // namespace bakery_reader

std::unique_ptr<StationReader> MakeBakeryReader() { return std::make_unique<bakery_reader::BakeryReader>(); }

}  // namespace autoplay
