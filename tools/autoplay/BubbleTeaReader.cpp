// The bubble-tea street's station reader, written against the names of
// scenes/bubbleteastreet/BubbleTeaStreet.h: the glass places "Glass1".."4"
// under "GlassPlaces" (open while their cover "TableTopLock<i>" is hidden)
// with their drink "Item" (a glass stands there while it is drawn; its shown
// layers "Lmch", "Tlv", "Cvl", "Mpf", "Bbr", "Strrs", "Boba", "Wcr", "FGs"),
// the glass stack "GlassChunk_<L>" under "GlassStack", the juice makers
// "JuiceMaker<m>" under "JuiceMakers" (shown once unlocked; their empty jug
// "JuiceMakerEmpty<m>" shown while they wait for a start) with their jug, named after its
// juice, under "JuiceMakerJug<m>" (ready when its "Juice" shows) and their
// flavour source "<stem><L>", the boba steamer's body "BobaSteamerBody"
// and its portions "Boba_1".."3" under "BobaSteamer", the toppings
// "WhippedCream_<L>" and "Fruit_Garnish_<L>" in their level's stand under
// "WhippedCreamStation" and "FruitGarnishStation", the merchandise pieces
// "Cup_<L>", "Lolipop_<L>", "Popcorn_<L>", "Baloon_<L>" in their stands under
// "CupStation" ..., the pretzel oven "Pretzel Oven Maker" (closed while it
// bakes) with its pretzels "Pretzel_<i>" in the slots "PretzelSlot<i>", the
// fortune cookies' tray "SpecialItem Parent" and the dust bin.
//
// A tea is built in a glass set out from the stack: its juice poured from
// a jug its blender has filled, then boba steamed by holding the steamer,
// whipped cream and fruit garnish, in any order, and served from the glass.

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "autoplay/ReaderParts.h"
#include "autoplay/Readers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"

namespace autoplay {

namespace bubbletea_reader {
namespace {

using engine::GameObject;
using namespace look;

constexpr int kStreet = 10;
// Seconds a finger stays on the steamer: the longest steaming time of a
// portion (6 s at the first level), and a step to spare.
constexpr float kHoldSeconds = 6.5f;

constexpr int kBoba = 84;
constexpr int kCream = 76;
constexpr int kGarnish = 81;
constexpr int kFortuneCookies = 530;
constexpr int kPretzel = 528;

// The six juices by blender: the flavour source's stem, the full jug's name,
// the layer in a glass, the ingredient.
struct Juice {
  const char* stem;
  const char* jug;
  const char* layer;
  int id;
};
constexpr Juice kJuices[] = {
    {"Blueberry_Blackberry_", "Blueberry_blackberry_Juice", "Bbr", 82},
    {"Coconut_Vanila_", "Coconut_Vanila_Juice", "Cvl", 79},
    {"Strawberry_Raspberry_", "Strawberry_Raspberry_Juice", "Strrs", 83},
    {"Taro_Lavender_", "Taro_Lavender_Juice", "Tlv", 78},
    {"Lime_Matcha_", "Lime_Matcha_Juice", "Lmch", 77},
    {"Mango_PassionFruit_", "Mango_PassionFruit_Juice", "Mpf", 80},
};
constexpr int kLimeMatcha = 4;

// A glass's layers beside the juices.
struct Layer {
  const char* name;
  int id;
};
constexpr Layer kToppingLayers[] = {{"Boba", kBoba}, {"Wcr", kCream}, {"FGs", kGarnish}};

// Merchandise: its station, stands and pieces, and the product.
struct Goods {
  const char* station;
  const char* stand;
  const char* piece;
  int product;
};
constexpr Goods kGoods[] = {
    {"CupStation", "CupStand_", "Cup_", 525},
    {"LolipopStation", "LolipopStand_", "Lolipop_", 526},
    {"PopcornStation", "PopcornStand_", "Popcorn_", 527},
    {"BaloonStation", "BaloonStand_", "Baloon_", 524},
};

struct Recipe {
  int product = -1;
  std::set<int> ids;  // the juice and the toppings
  int juice = -1;
};

const std::vector<Recipe>& Menu() {
  static const std::vector<Recipe> menu = [] {
    std::vector<Recipe> out;
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(kStreet)) {
      if (t.ingredients.empty()) continue;
      Recipe r;
      r.product = t.productId;
      r.ids.insert(t.ingredients.begin(), t.ingredients.end());
      for (size_t m = 0; m < std::size(kJuices); ++m)
        if (r.ids.count(kJuices[m].id)) r.juice = static_cast<int>(m);
      out.push_back(r);
    }
    return out;
  }();
  return menu;
}
const Recipe* RecipeOf(int product) { return RecipeIn(Menu(), product); }

struct Glass {
  GameObject* place = nullptr;  // what a drop and a pick-up touch
  bool standing = false;        // a glass stands there
  std::set<int> ids;
};

struct Blender {
  GameObject* source = nullptr;  // the tap that starts it
  GameObject* jug = nullptr;     // a full jug to carry
  bool busy = false;             // blending, or its juice waits
};

struct View {
  std::vector<Glass> glasses;  // the open places
  GameObject* stack = nullptr;
  std::vector<Blender> blenders = std::vector<Blender>(std::size(kJuices));
  GameObject* steamer = nullptr;
  std::vector<GameObject*> boba;
  GameObject* cream = nullptr;
  GameObject* garnish = nullptr;
  std::vector<std::pair<int, GameObject*>> goods;
  GameObject* oven = nullptr;
  bool ovenBusy = false;
  std::vector<GameObject*> pretzels;
  GameObject* cookies = nullptr;
  GameObject* dustBin = nullptr;
};

// The piece of a station's shown level: its stand "<stand><L>" shown, the
// piece "<piece><L>" inside it taking a touch.
GameObject* LevelPiece(GameObject* station, const char* stand, const char* piece) {
  if (!Shown(station)) return nullptr;
  for (int i = 0; i < station->transform()->childCount(); ++i) {
    GameObject* level = ChildAt(station, i);
    if (!Shown(level) || !StartsWith(level->name(), stand)) continue;
    if (GameObject* go = ShownStation(level, piece)) return go;
  }
  return nullptr;
}

void ReadGlasses(GameObject* kitchen, View& v) {
  GameObject* places = Child(kitchen, "GlassPlaces");
  if (!Shown(places)) return;
  for (int i = 0; i < 4; ++i) {
    GameObject* place = Child(places, "Glass" + std::to_string(i + 1));
    if (!Touchable(place) || Shown(Child(places, "TableTopLock" + std::to_string(i)))) continue;
    Glass g;
    g.place = place;
    GameObject* drink = Child(place, "Item");
    // A glass carried away leaves its place without its drink.
    if (!Shown(drink)) continue;
    g.standing = Drawn(drink) && !SpriteName(drink).empty();
    for (const Juice& j : kJuices)
      if (Shown(Child(drink, j.layer))) g.ids.insert(j.id);
    for (const Layer& l : kToppingLayers)
      if (Shown(Child(drink, l.name))) g.ids.insert(l.id);
    v.glasses.push_back(g);
  }
}

View SeeKitchen() {
  View v;
  GameObject* kitchen = FindHolder("Kitchen");
  if (!Shown(kitchen)) return v;
  ReadGlasses(kitchen, v);
  v.stack = ShownStation(Child(kitchen, "GlassStack"), "GlassChunk_");
  if (GameObject* makers = Child(kitchen, "JuiceMakers"); Shown(makers)) {
    for (size_t m = 0; m < std::size(kJuices); ++m) {
      const std::string n = std::to_string(m);
      GameObject* maker = Child(makers, "JuiceMaker" + n);
      if (!Shown(maker)) continue;
      Blender& b = v.blenders[m];
      b.source = ShownStation(maker, kJuices[m].stem);
      GameObject* jug = Child(maker, "JuiceMakerJug" + n + "/" + kJuices[m].jug);
      if (Touchable(jug) && Shown(Child(jug, "Juice"))) b.jug = jug;
      // The empty jug shows only while the blender waits for a start; the
      // fruit hops in before the blend begins.
      b.busy = !Shown(Child(maker, "JuiceMakerEmpty" + n)) || Shown(Child(maker, "FruitDrop" + n));
    }
  }
  if (GameObject* steamer = Child(kitchen, "BobaSteamer"); Shown(steamer)) {
    if (GameObject* body = Child(steamer, "BobaSteamerBody"); Touchable(body)) v.steamer = body;
    for (int k = 1; k <= 3; ++k)
      if (GameObject* portion = Child(steamer, "Boba_" + std::to_string(k)); Touchable(portion) && Drawn(portion))
        v.boba.push_back(portion);
  }
  v.cream = LevelPiece(Child(kitchen, "WhippedCreamStation"), "WhippedCreamLevel_", "WhippedCream_");
  v.garnish = LevelPiece(Child(kitchen, "FruitGarnishStation"), "FruitGarnishLevel_", "Fruit_Garnish_");
  for (const Goods& g : kGoods)
    if (GameObject* piece = LevelPiece(Child(kitchen, g.station), g.stand, g.piece))
      v.goods.emplace_back(g.product, piece);
  if (GameObject* oven = Child(kitchen, "Pretzel Oven Maker"); Touchable(oven)) {
    v.oven = oven;
    v.ovenBusy = Shown(Child(oven, "PretzelOvenClose"));
    for (int i = 0; i < 3; ++i) {
      GameObject* slot = Child(oven, "PretzelSlot" + std::to_string(i));
      if (!Drawn(slot)) continue;
      if (GameObject* pretzel = Child(slot, "Pretzel_" + std::to_string(i)); Touchable(pretzel))
        v.pretzels.push_back(pretzel);
    }
  }
  v.cookies = StockedTray(Child(kitchen, "FortuneCookiesStation/SpecialItem Parent"));
  v.dustBin = DustBin(kitchen);
  return v;
}

bool FitsTowards(const Glass& g, const Recipe& r) {
  return g.standing && std::includes(r.ids.begin(), r.ids.end(), g.ids.begin(), g.ids.end());
}

Gesture HoldOn(GameObject* item, std::string why) {
  Gesture g = TapOn(item, std::move(why));
  g.holdSeconds = kHoldSeconds;
  return g;
}

// The next step towards recipe r in glass g; none when each step waits.
// Holding the steamer keeps the finger busy: it comes only when `hold`.
Gesture Towards(const View& v, const Glass& g, const Recipe& r, bool hold) {
  if (r.juice >= 0 && !g.ids.count(kJuices[static_cast<size_t>(r.juice)].id)) {
    const Blender& b = v.blenders[static_cast<size_t>(r.juice)];
    if (b.jug) return DragTo(b.jug, g.place, "juice");
    if (!b.busy && b.source) return TapOn(b.source, "blender on");
  }
  if (r.ids.count(kBoba) && !g.ids.count(kBoba)) {
    if (!v.boba.empty()) return DragTo(v.boba.front(), g.place, "boba");
    if (v.steamer && hold) return HoldOn(v.steamer, "steam boba");
  }
  if (r.ids.count(kCream) && !g.ids.count(kCream) && v.cream) return DragTo(v.cream, g.place, "whipped cream");
  if (r.ids.count(kGarnish) && !g.ids.count(kGarnish) && v.garnish) return DragTo(v.garnish, g.place, "fruit garnish");
  return {};
}

Gesture Choose(const View& v, const Counter& c) {
  if (!c.coins.empty()) return TapOn(c.coins.front(), "coins");
  if (c.customers.empty()) return {};

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& customer : c.customers)
    for (int want : customer.wants) {
      for (const auto& [product, piece] : v.goods)
        if (product == want) return DragTo(piece, customer.character, "merchandise");
      if (want == kPretzel && !v.pretzels.empty()) return DragTo(v.pretzels.front(), customer.character, "pretzel");
      if (want == kFortuneCookies && v.cookies) return DragTo(v.cookies, customer.character, "fortune cookie");
      if (const Recipe* r = RecipeOf(want))
        for (const Glass& g : v.glasses)
          if (g.standing && g.ids == r->ids) return DragTo(g.place, customer.character, "tea " + std::to_string(want));
    }

  // The teas wanted, each given a glass on its way to it.
  std::vector<const Recipe*> orders;
  for (const Customer& customer : c.customers)
    for (int want : customer.wants)
      if (const Recipe* r = RecipeOf(want)) orders.push_back(r);
  const PlateMatch match = MatchPlates(
      orders.size(), v.glasses.size(), [&](size_t o, size_t p) { return FitsTowards(v.glasses[p], *orders[o]); },
      [&](size_t p) { return v.glasses[p].ids.size(); });
  bool glassWanted = false;
  for (size_t o = 0; o < orders.size(); ++o) {
    if (match.plateOf[o] < 0) {
      glassWanted = true;
      continue;
    }
    const Gesture next = Towards(v, v.glasses[static_cast<size_t>(match.plateOf[o])], *orders[o], false);
    if (next.kind != Gesture::None) return next;
  }
  if (glassWanted) {
    // An open place without a glass takes one from the stack; else a glass
    // no order can use goes into the bin.
    bool placeFree = false;
    for (const Glass& g : v.glasses) placeFree = placeFree || !g.standing;
    if (placeFree && v.stack) return TapOn(v.stack, "glass");
    for (size_t p = 0; p < v.glasses.size(); ++p)
      if (!match.plateUsed[p] && v.glasses[p].standing && !v.glasses[p].ids.empty() && v.dustBin)
        return DragTo(v.glasses[p].place, v.dustBin, "unwanted tea");
  }
  // The juices of the teas still waiting for a glass, started meanwhile.
  for (size_t o = 0; o < orders.size(); ++o) {
    if (match.plateOf[o] >= 0 || orders[o]->juice < 0) continue;
    const Blender& b = v.blenders[static_cast<size_t>(orders[o]->juice)];
    if (!b.busy && !b.jug && b.source) return TapOn(b.source, "blender on");
  }
  if (Wanted(c, kPretzel) > 0 && v.pretzels.empty() && v.oven && !v.ovenBusy) return TapOn(v.oven, "pretzel oven");
  // Nothing else to do: the steamer held for a tea that wants boba.
  for (size_t o = 0; o < orders.size(); ++o)
    if (match.plateOf[o] >= 0) {
      const Gesture next = Towards(v, v.glasses[static_cast<size_t>(match.plateOf[o])], *orders[o], true);
      if (next.kind != Gesture::None) return next;
    }
  return {};
}

using Step = InGameBoardingIDs;

// The steps of the street's lessons that ask for a gesture.
bool Asks(Step step) {
  switch (step) {
    case Step::TapOnLimematcha:
    case Step::TapOnglass:
    case Step::DragLimemtchaOnGlass:
    case Step::PlaceLimematchaOnGlass:
    case Step::TapAndHoldOnBoba:
    case Step::WhileHolding:
    case Step::DragBobaToGlass:
    case Step::WhiledragingBoba:
    case Step::DragWhippedcream:
    case Step::PlaceWhippedCream:
    case Step::ServerLimeTeaToCustomer:
    case Step::TapOnPretzelOven:
      return true;
    default:
      return false;
  }
}

Gesture LessonGesture(const View& v, Step step, const Counter& c) {
  // The lesson builds a lime-matcha tea with boba and whipped cream in the first glass set out.
  const Glass* glass = nullptr;
  for (const Glass& g : v.glasses)
    if (g.standing && glass == nullptr) glass = &g;
  const Blender& lime = v.blenders[kLimeMatcha];
  switch (step) {
    case Step::TapOnLimematcha:
      return lime.source ? TapOn(lime.source, "lesson: lime matcha") : Gesture{};
    case Step::TapOnglass:
      return v.stack ? TapOn(v.stack, "lesson: glass") : Gesture{};
    case Step::DragLimemtchaOnGlass:
    case Step::PlaceLimematchaOnGlass:
      return glass && lime.jug ? DragTo(lime.jug, glass->place, "lesson: juice in the glass") : Gesture{};
    case Step::TapAndHoldOnBoba:
    case Step::WhileHolding:
      return v.steamer && v.boba.empty() ? HoldOn(v.steamer, "lesson: steam boba") : Gesture{};
    case Step::DragBobaToGlass:
    case Step::WhiledragingBoba:
      return glass && !v.boba.empty() ? DragTo(v.boba.front(), glass->place, "lesson: boba in the glass") : Gesture{};
    case Step::DragWhippedcream:
    case Step::PlaceWhippedCream:
      return glass && v.cream ? DragTo(v.cream, glass->place, "lesson: whipped cream") : Gesture{};
    case Step::ServerLimeTeaToCustomer: {
      if (glass == nullptr) return {};
      GameObject* customer = CustomerFor(c, 480);
      return customer ? DragTo(glass->place, customer, "lesson: serve the tea") : Gesture{};
    }
    case Step::TapOnPretzelOven:
      return v.oven ? TapOn(v.oven, "lesson: pretzel oven") : Gesture{};
    default:
      return {};
  }
}

class BubbleTeaReader : public StationReader {
 public:
  int SpecialItem() const override { return kFortuneCookies; }
  void See() override { view_ = SeeKitchen(); }
  Gesture Choose(const Counter& counter) override { return bubbletea_reader::Choose(view_, counter); }
  bool LessonAsks(InGameBoardingIDs step) const override { return Asks(step); }
  Gesture Lesson(InGameBoardingIDs step, const Counter& counter) override {
    return LessonGesture(view_, step, counter);
  }
  // The dust bin: during a lesson it takes nothing.
  GameObject* ReadOnTarget() override {
    GameObject* kitchen = FindHolder("Kitchen");
    GameObject* bin = kitchen ? Child(kitchen, "DustBin") : nullptr;
    return Shown(bin) ? bin : nullptr;
  }
  float CarryLift() const override { return kCarryLift; }

 private:
  View view_;
};

}  // namespace
}  // namespace bubbletea_reader

std::unique_ptr<StationReader> MakeBubbleTeaReader() { return std::make_unique<bubbletea_reader::BubbleTeaReader>(); }

}  // namespace autoplay
