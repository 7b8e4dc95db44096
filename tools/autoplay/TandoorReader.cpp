// The tandoor street's station reader, written against the names of
// scenes/tandoorstreet/TandoorStreet.h: the plate places "Plate_1".."Plate_4"
// under "Plates" and their "PlateItem" (drawn once a plate is laid out, its
// shown foods "Naan", "TandoorChicken", "ButterChicken", "Raita",
// "Biryani"), the plate stack "PlateChunk_<L>", the clay oven's slots
// "OvenSlot<i>" and what bakes in them ("SlotItem", told by the words of its
// picture), the naan dough "RawNaan_<L>" and skewers "RawTandoorSkewer_<L>",
// the naan slicer "NaanSlicer_<L>" with the naan lying in it
// ("NaanInSlicer1_<L>", "NaanInSlicer2_<L>") and its lamps, the cut naan
// "Appetizer" on the "CutNaanPlate<i>", the side dishes' scoops
// ("ButterChickenPicker_<L>" ...), the lassi ready as "Main Beverage", the
// halwa tray "Halwa Parent" and the dust bin.
//
// A naan is baked, cut (one naan makes two halves) and laid on a plate; a
// tandoori chicken goes from its slot straight onto a plate; the side
// dishes go on after; lassi and halwa are served as they are.

#include <optional>
#include <string>
#include <vector>

#include "autoplay/PlaceDishes.h"
#include "autoplay/ReaderParts.h"
#include "autoplay/Readers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"

namespace autoplay {

namespace tandoor_reader {
namespace {

using engine::GameObject;
using namespace look;

constexpr int kStreet = 17;
constexpr int kLevels = 4;

constexpr int kNaan = Ingredients::Ingredient_Tandoor_Naan;
constexpr int kChicken = Ingredients::Ingredient_Tandoor_TandooriChicken;
constexpr int kButterChicken = Ingredients::Ingredient_Tandoor_ButterCM;
constexpr int kRaita = Ingredients::Ingredient_Tandoor_Raita;
constexpr int kBiriyani = Ingredients::Ingredient_Tandoor_Biriyani;
// A baked naan is cut into two halves, each a plate's naan.
constexpr int kHalvesPerNaan = 2;

enum class Holder { Plate };

const DishLayer kPlateLayers[] = {{kNaan, "Naan"},
                                  {kChicken, "TandoorChicken"},
                                  {kButterChicken, "ButterChicken"},
                                  {kRaita, "Raita"},
                                  {kBiriyani, "Biryani"}};
// The side dishes: ingredient, the scoop's prefix, the pot's prefix.
struct SidePlace {
  int id;
  const char* picker;
  const char* pot;
};
const SidePlace kSides[] = {{kButterChicken, "ButterChickenPicker_", "ButterChickenStation_"},
                            {kRaita, "RaitaPicker_", "RaitaStation_"},
                            {kBiriyani, "BiryaniPicker_", "BiryaniStation_"}};

using Recipe = KindRecipe<Holder>;
using Dish = PlaceDish<Holder>;

const std::vector<Recipe>& Menu() {
  static const std::vector<Recipe> menu =
      MenuByKind<Holder>(kStreet, [](const Foods& foods, int) -> std::optional<Holder> {
        if (foods.empty()) return std::nullopt;
        return Holder::Plate;
      });
  return menu;
}

// What an oven slot holds, by the words of its item's picture.
struct Slot {
  GameObject* slot = nullptr;  // an open slot (its lock hidden)
  GameObject* item = nullptr;  // shown: something bakes or waits there
  bool rawNaan = false;        // baking
  bool rawChicken = false;
  bool naan = false;     // baked naan
  bool chicken = false;  // baked tandoori chicken
  bool burnt = false;
};

struct View {
  std::vector<Dish> dishes;
  bool unlaidPlace = false;  // a plate place in use without a plate
  GameObject* plateStack = nullptr;
  std::vector<Slot> slots;  // the open slots
  GameObject* dough = nullptr;
  GameObject* skewer = nullptr;
  GameObject* slicer = nullptr;
  int naanLying = 0;     // naan lying in the slicers, cut or not yet
  bool slicing = false;  // a slicer's busy lamp lit
  std::vector<GameObject*> cutNaan;
  Stocks sides;
  std::vector<GameObject*> lassi;
  GameObject* halwa = nullptr;
  GameObject* dustBin = nullptr;
  GameObject* firstPlate = nullptr;
};

Slot ReadSlot(GameObject* slot) {
  Slot s;
  s.slot = slot;
  GameObject* item = Child(slot, "SlotItem");
  if (!Drawn(item)) return s;
  s.item = item;
  const std::string picture = SpriteName(item);
  s.rawNaan = Has(picture, "SingleRawNaan");
  s.rawChicken = Has(picture, "RawTandooriChicken");
  s.naan = Has(picture, "CookedNaan_");
  s.chicken = Has(picture, "CookedRotatingTandoorChicken");
  s.burnt = Has(picture, "OvenBurnt") || Has(picture, "BurntRotatingTandoorChicken");
  return s;
}

View SeeKitchen() {
  View v;
  GameObject* kitchen = FindHolder("Kitchen");
  if (!Shown(kitchen)) return v;
  // A place takes foods once a plate is laid out: its "PlateItem" drawn.
  ReadPlaces(
      Child(kitchen, "Plates"), "Plate_", Holder::Plate, v.dishes,
      [&](GameObject* place, GameObject*, Dish& d) {
        GameObject* item = Child(place, "PlateItem");
        d.laid = Drawn(item);
        if (d.laid) d.foods = ShownLayers(item, kPlateLayers, std::size(kPlateLayers));
        v.unlaidPlace = v.unlaidPlace || !d.laid;
      },
      &v.firstPlate);
  v.plateStack = ShownStation(Child(kitchen, "PlateStack"), "PlateChunk_");
  if (GameObject* oven = Child(kitchen, "ClayOven"); Shown(oven))
    for (int i = 0; i < oven->transform()->childCount(); ++i) {
      GameObject* slot = ChildAt(oven, i);
      if (StartsWith(slot->name(), "OvenSlotLock") || !StartsWith(slot->name(), "OvenSlot")) continue;
      // An open slot shows no lock; it takes a drop only while it is empty.
      const std::string number = slot->name().substr(std::string("OvenSlot").size());
      if (Shown(slot) && !Shown(Child(oven, "OvenSlotLock" + number))) v.slots.push_back(ReadSlot(slot));
    }
  v.dough = ShownStation(Child(kitchen, "RawSupplies"), "RawNaan_");
  v.skewer = ShownStation(Child(kitchen, "RawSupplies"), "RawTandoorSkewer_");
  if (GameObject* slicers = Child(kitchen, "NaanSlicers"); Shown(slicers)) {
    v.slicer = ShownStation(slicers, "NaanSlicer_");
    for (int i = 0; i < slicers->transform()->childCount(); ++i) {
      GameObject* go = ChildAt(slicers, i);
      if (Shown(go) && StartsWith(go->name(), "NaanInSlicer")) ++v.naanLying;
      if (Shown(go) && StartsWith(go->name(), "CutNaanPlate"))
        if (GameObject* half = Child(go, "Appetizer"); Touchable(half)) v.cutNaan.push_back(half);
    }
    if (v.slicer) v.slicing = Shown(Child(v.slicer, "LeftLightRed")) || Shown(Child(v.slicer, "RightLightRed"));
  }
  for (const SidePlace& side : kSides)
    for (int l = 0; l < kLevels; ++l) {
      GameObject* pot = Child(kitchen, side.pot + std::to_string(l));
      if (!Shown(pot)) continue;
      if (GameObject* scoop = Child(pot, side.picker + std::to_string(l)); Touchable(scoop))
        v.sides.emplace_back(side.id, scoop);
    }
  v.lassi = ReadyDrinks(Child(kitchen, "BeverageManager"));
  v.halwa = StockedTray(Child(kitchen, "HalwaStation/Halwa Parent"));
  if (GameObject* bin = Child(kitchen, "DustBin"); Touchable(bin)) v.dustBin = bin;
  return v;
}

GameObject* FreeSlot(const View& v) {
  for (const Slot& s : v.slots)
    if (!s.item && Touchable(s.slot)) return s.slot;
  return nullptr;
}

template <class Pick>
GameObject* SlotItemWhere(const View& v, Pick pick) {
  for (const Slot& s : v.slots)
    if (s.item && pick(s)) return s.item;
  return nullptr;
}
int SlotsWhere(const View& v, bool (*pick)(const Slot&)) {
  int n = 0;
  for (const Slot& s : v.slots) n += s.item && pick(s);
  return n;
}

// The cut naan and the naan on their way to being cut, as halves.
int NaanOnItsWay(const View& v) {
  const int inOven = SlotsWhere(v, [](const Slot& s) { return s.naan || s.rawNaan; });
  return static_cast<int>(v.cutNaan.size()) + kHalvesPerNaan * (v.naanLying + inOven);
}

GameObject* MainOf(const View& v, int food) {
  if (food == kNaan) return v.cutNaan.empty() ? nullptr : v.cutNaan.front();
  if (food == kChicken) return SlotItemWhere(v, [](const Slot& s) { return s.chicken; });
  return nullptr;
}

Gesture Choose(const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");
  if (c.customers.empty()) return {};

  if (v.dustBin)
    if (GameObject* burnt = SlotItemWhere(v, [](const Slot& s) { return s.burnt; }))
      return DragTo(burnt, v.dustBin, "burnt item");

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& customer : c.customers)
    for (int want : customer.wants) {
      if (want == Products::Tandoor_Ml && !v.lassi.empty()) return DragTo(v.lassi.front(), customer.character, "lassi");
      if (want == Products::Tandoor_Ch && v.halwa) return DragTo(v.halwa, customer.character, "halwa");
      if (Gesture g = ServeReadyDish(v.dishes, Menu(), want, customer.character); g.kind != Gesture::None) return g;
    }

  // The dishes wanted, each given a plate whose dish is on its way to it,
  // the most advanced first; a plate takes its naan or chicken first.
  const std::vector<const Recipe*> orders = WantedDishes(c, Menu());
  const PlateMatch match = MatchPlaces(orders, v.dishes);
  int naanWanted = 0;
  int chickenWanted = 0;
  bool plateWanted = false;
  for (size_t o = 0; o < orders.size(); ++o) {
    const Recipe& r = *orders[o];
    const int main = r.foods.count(kNaan) ? kNaan : kChicken;
    if (match.plateOf[o] < 0) {
      plateWanted = true;
      (main == kNaan ? naanWanted : chickenWanted) += 1;
      continue;
    }
    const Dish& d = v.dishes[static_cast<size_t>(match.plateOf[o])];
    if (!d.foods.count(main)) {
      if (GameObject* source = MainOf(v, main))
        return DragTo(source, d.place, main == kNaan ? "naan on its plate" : "chicken on its plate");
      (main == kNaan ? naanWanted : chickenWanted) += 1;
      continue;
    }
    for (int food : r.foods)
      if (!d.foods.count(food))
        if (GameObject* scoop = StockOf(v.sides, food)) return DragTo(scoop, d.place, "side dish");
  }
  if (plateWanted && v.unlaidPlace && v.plateStack) return TapOn(v.plateStack, "a plate");

  // The naan's way: baked naan into the slicer while none lies in it, the
  // slicer started on a naan lying in it, dough into the oven while the
  // halves on their way fall short.
  if (naanWanted > 0 && v.slicer) {
    if (v.naanLying > 0 && !v.slicing) return TapOn(v.slicer, "slicer on");
    if (v.naanLying == 0)
      if (GameObject* baked = SlotItemWhere(v, [](const Slot& s) { return s.naan; }))
        return DragTo(baked, v.slicer, "naan to the slicer");
  }
  GameObject* free = FreeSlot(v);
  if (free && v.dough && naanWanted > NaanOnItsWay(v)) return DragTo(v.dough, free, "naan dough in the oven");
  const int chickenOnItsWay = SlotsWhere(v, [](const Slot& s) { return s.chicken || s.rawChicken; });
  if (free && v.skewer && chickenWanted > chickenOnItsWay) return DragTo(v.skewer, free, "skewer in the oven");

  // A plate taken by a dish nobody wants goes into the bin.
  for (size_t o = 0; o < orders.size(); ++o)
    if (Gesture g = BinUnwantedDishFor(o, orders, match, v.dishes, {Holder::Plate}, v.dustBin); g.kind != Gesture::None)
      return g;
  return {};
}

using Step = InGameBoardingIDs;

// The steps of the street's lessons: each asks for a gesture on the kitchen.
bool Asks(Step step) { return step >= Step::DragNanDough && step <= Step::ServeTandoorToCustomer; }

const Dish* FirstDish(const View& v, bool withFood) {
  for (const Dish& d : v.dishes)
    if (d.laid && (!withFood || !d.foods.empty())) return &d;
  return nullptr;
}

Gesture LessonGesture(const View& v, Step step, const Counter& c) {
  GameObject* free = FreeSlot(v);
  switch (step) {
    case Step::DragNanDough:
      return v.dough && free ? DragTo(v.dough, free, "lesson: naan dough in the oven") : Gesture{};
    case Step::DragTandoorSkewer:
      return v.skewer && free ? DragTo(v.skewer, free, "lesson: skewer in the oven") : Gesture{};
    case Step::TapOnPlateForNan:
    case Step::TapOnPlateForTandoor:
      return v.plateStack ? TapOn(v.plateStack, "lesson: a plate") : Gesture{};
    case Step::NanReadyDragToSlicer:
      if (GameObject* baked = SlotItemWhere(v, [](const Slot& s) { return s.naan; }); baked && v.slicer)
        return DragTo(baked, v.slicer, "lesson: naan to the slicer");
      return {};
    case Step::TapOnNanSlicer:
      return v.slicer ? TapOn(v.slicer, "lesson: slicer on") : Gesture{};
    case Step::DragNanToPlate:
    case Step::DragTandoorToPlate: {
      const Dish* d = FirstDish(v, false);
      GameObject* main = MainOf(v, step == Step::DragNanToPlate ? kNaan : kChicken);
      return d && main ? DragTo(main, d->place, "lesson: onto the plate") : Gesture{};
    }
    case Step::ServeNanToCustomer:
    case Step::ServeTandoorToCustomer: {
      const Dish* d = FirstDish(v, true);
      if (d == nullptr) return {};
      GameObject* customer = CustomerFor(c, d->Product(Menu()));
      return customer ? DragTo(d->place, customer, "lesson: serve the plate") : Gesture{};
    }
    default:
      return {};
  }
}

// A plate place: during a lesson it takes only the serve the lesson asks for.
GameObject* ReadOn(const View& v) { return v.firstPlate; }

}  // namespace
}  // namespace tandoor_reader

std::unique_ptr<StationReader> MakeTandoorReader() {
  using namespace tandoor_reader;
  return std::make_unique<ViewReader<View>>(
      ViewSteps<View>{Products::Tandoor_Ch, kCarryLift, &SeeKitchen, &Choose, &Asks, &LessonGesture, &ReadOn});
}

}  // namespace autoplay
