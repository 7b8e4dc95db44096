#include "autoplay/Bot.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"

namespace autoplay {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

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

// Seconds a new player takes to read a lesson's message before tapping on.
constexpr float kReadSeconds = 1.0f;
// Frames a finger rests on the screen in a tap on a lesson's message.
constexpr int kTapHoldFrames = 4;
// Seconds a lesson that shows no step is waited for before play goes on.
constexpr float kLessonGapSeconds = 3.0f;

// Screen pixels a carried item rides above the finger, when no kitchen says.
constexpr float kDefaultCarryLift = 50.0f;

bool Shown(const GameObject* go) { return go != nullptr && go->activeInHierarchy(); }
GameObject* Child(const GameObject* parent, std::string_view path) {
  if (parent == nullptr) return nullptr;
  Transform* t = parent->transform()->Find(path);
  return t != nullptr ? t->gameObject() : nullptr;
}
GameObject* ChildAt(const GameObject* parent, int i) {
  if (parent == nullptr || i < 0 || i >= parent->transform()->childCount()) return nullptr;
  return parent->transform()->GetChild(i)->gameObject();
}
bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool Drawn(const GameObject* go) {
  if (!Shown(go)) return false;
  auto* r = go->GetComponent<engine::SpriteRenderer>();
  return r == nullptr || r->enabled();
}
bool Touchable(const GameObject* go) {
  if (!Shown(go)) return false;
  auto* c = go->GetComponent<engine::Collider>();
  return c != nullptr && c->enabled();
}
std::string SpriteName(const GameObject* go) {
  auto* r = go->GetComponent<engine::SpriteRenderer>();
  return r != nullptr && r->sprite() ? r->sprite()->name() : std::string();
}
std::optional<int> NumberName(std::string_view name) {
  int value = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (name.empty() || ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return value;
}

// Where a finger touches an object: the middle of what takes the touch.
Vector3 TouchPoint(const GameObject* go) {
  if (auto* c = go->GetComponent<engine::Collider>()) return c->bounds().center;
  return go->transform()->position();
}

// --- What the screen shows ---------------------------------------------------------------------

struct Customer {
  GameObject* character = nullptr;
  std::vector<int> wants;  // products of the shown callout items
  float patience = 1;      // the patience bar's height, 1 full
};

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

void SeeCustomers(View& v) {
  GameObject* pool = GameObject::Find("Customers");
  if (!Shown(pool)) return;
  for (int i = 0; i < pool->transform()->childCount(); ++i) {
    GameObject* c = ChildAt(pool, i);
    if (!Shown(c) || !StartsWith(c->name(), "Customer") || StartsWith(c->name(), "CustomerExit")) continue;
    // The order callout shows once the customer stands at the counter.
    if (!Shown(Child(c, "ItemPlace"))) continue;
    Customer seen;
    seen.character = c;
    for (int k = 0; k < c->transform()->childCount(); ++k) {
      GameObject* item = ChildAt(c, k);
      if (!Shown(item)) continue;
      const std::string& name = item->name();
      if (std::optional<int> product = NumberName(name)) {
        seen.wants.push_back(*product);
      } else if (name == "SpecialItem2" || StartsWith(name, "SpecialItem2(")) {
        seen.wants.push_back(kCheesecake);
      }
    }
    if (GameObject* bar = Child(c, "WaitingBar/Bar"); Shown(bar)) seen.patience = bar->transform()->localScale().y;
    if (!seen.wants.empty()) v.customers.push_back(seen);
  }
  std::stable_sort(v.customers.begin(), v.customers.end(),
                   [](const Customer& a, const Customer& b) { return a.patience < b.patience; });
}

void SeeCoins(View& v) {
  GameObject* places = GameObject::Find("CustomerPlaces");
  if (!Shown(places)) return;
  for (int i = 0; i < places->transform()->childCount(); ++i)
    if (GameObject* coin = Child(ChildAt(places, i), "Coin_Gold"); Touchable(coin)) v.coins.push_back(coin);
}

// The shown one of a station's per-level objects whose name starts with prefix.
GameObject* ShownStation(GameObject* parent, std::string_view prefix) {
  if (!Shown(parent)) return nullptr;
  for (int i = 0; i < parent->transform()->childCount(); ++i) {
    GameObject* go = ChildAt(parent, i);
    if (Touchable(go) && StartsWith(go->name(), prefix)) return go;
  }
  return nullptr;
}

void SeeKitchen(View& v) {
  GameObject* kitchen = GameObject::Find("Kitchen");
  if (!Shown(kitchen)) return;
  for (int i = 0;; ++i) {
    GameObject* plate = Child(kitchen, "Plate" + std::to_string(i));
    if (plate == nullptr) break;
    GameObject* dish = Child(plate, "Item");
    // A locked plate wears its lock; a lifted dish has left its plate.
    if (!Touchable(plate) || Shown(Child(plate, "Lock")) || !Shown(dish)) continue;
    Plate p;
    p.plate = plate;
    p.red = !Has(SpriteName(plate), "White");  // the plates of the two lines differ in colour
    p.pasta = Shown(Child(dish, "Layer_Pasta"));
    p.sauce = Shown(Child(dish, "Layer_Sauce"));
    p.toppings[kCheese] = Shown(Child(dish, "Layer_Cheese"));
    p.toppings[kOlive] = Shown(Child(dish, "Layer_Olive"));
    p.toppings[kBasil] = Shown(Child(dish, "Layer_Basil"));
    v.plates.push_back(p);
  }
  GameObject* pans = Child(kitchen, "FryingPans");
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
  if (GameObject* cooker = Child(kitchen, "AutoCooker"); Shown(cooker)) {
    for (const char* path : {"AutoCookerRedPan/AutoCookerRedSauce", "AutoCookerWhitePan/AutoCookerWhiteSauce"}) {
      GameObject* sauce = Child(cooker, path);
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

  v.pastaTray[0] = ShownStation(Child(kitchen, "PastaTrays"), "Ingredient0_");
  v.pastaTray[1] = ShownStation(Child(kitchen, "PastaTrays"), "Ingredient4_");
  v.sauceJar[0] = ShownStation(Child(kitchen, "RedSauceTrays"), "Ingredient1_Raw");
  v.sauceJar[1] = ShownStation(Child(kitchen, "WhiteSauceTrays"), "Ingredient5_Raw");
  GameObject* toppings = Child(kitchen, "ToppingTrays");
  v.toppingTray[kCheese] = ShownStation(toppings, "Ingredient2_");
  v.toppingTray[kOlive] = ShownStation(toppings, "Ingredient3_");
  v.toppingTray[kBasil] = ShownStation(toppings, "Ingredient6_");

  GameObject* drinks = Child(kitchen, "BeverageManager");
  for (int i = 0; Shown(drinks) && i < drinks->transform()->childCount(); ++i) {
    GameObject* cup = ChildAt(ChildAt(drinks, i), 0);
    if (Touchable(cup) && Drawn(cup) && cup->name() == "Main Beverage") v.coffee.push_back(cup);
  }

  if (GameObject* oven = Child(kitchen, "GarlicBreadMachine"); Shown(oven)) {
    for (int i = 0; i < oven->transform()->childCount(); ++i) {
      GameObject* part = ChildAt(oven, i);
      if (!Shown(part)) continue;
      if (part->name() == "Appetizer_Raw" && Touchable(part)) v.ovenStart = part;
      if (StartsWith(part->name(), "GarlicBreadTray")) {
        GameObject* piece = ChildAt(part, 1);
        if (Touchable(piece) && Drawn(piece)) v.garlicBread.push_back(piece);
      }
    }
    v.ovenBusy = Shown(Child(oven, "GarlicOvenDoorClosed"));
  }

  GameObject* tray = Child(kitchen, "CheeseCakeStation/CheeseCakeTray");
  for (int i = 0; Shown(tray) && i < tray->transform()->childCount(); ++i) {
    GameObject* piece = ChildAt(tray, i);
    if (Touchable(piece) && Drawn(piece)) v.cheesecake.push_back(piece);
  }
  if (GameObject* bin = Child(kitchen, "DustBin"); Touchable(bin)) v.dustBin = bin;
}

// --- Choosing the next gesture ------------------------------------------------------------------

struct Gesture {
  enum Kind { None, Tap, Drag } kind = None;
  GameObject* item = nullptr;
  GameObject* onto = nullptr;
  std::string why;
};

Gesture TapOn(GameObject* item, std::string why) { return {Gesture::Tap, item, nullptr, std::move(why)}; }
Gesture DragTo(GameObject* item, GameObject* onto, std::string why) {
  return {Gesture::Drag, item, onto, std::move(why)};
}

Gesture Choose(View& v) {
  if (!v.coins.empty()) return TapOn(v.coins.front(), "coins");
  if (v.customers.empty()) return {};

  for (const Pan& pan : v.pans)
    if (pan.state == PanState::Burnt && v.dustBin) return DragTo(pan.content, v.dustBin, "burnt sauce");

  // Serve what is ready, to the customer whose patience runs out first.
  for (const Customer& c : v.customers) {
    for (int want : c.wants) {
      if (want == kCoffee && !v.coffee.empty()) return DragTo(v.coffee.front(), c.character, "coffee");
      if (want == kGarlicBread && !v.garlicBread.empty())
        return DragTo(v.garlicBread.front(), c.character, "garlic bread");
      if (want == kCheesecake && !v.cheesecake.empty()) return DragTo(v.cheesecake.back(), c.character, "cheesecake");
      for (size_t p = 0; p < v.plates.size(); ++p)
        if (v.plates[p].dish() == want) return DragTo(v.plates[p].plate, c.character, "dish " + std::to_string(want));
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
          return DragTo(pan.content, plate.plate, "pour sauce");
      continue;
    }
    if (!plate.sauce) continue;
    for (int t = 0; t < kToppings; ++t)
      if (o.dish->toppings[t] && !plate.toppings[t] && v.toppingTray[t])
        return DragTo(v.toppingTray[t], plate.plate, "topping");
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
    if (need > cooking && free > 0 && v.sauceJar[line]) return TapOn(v.sauceJar[line], "sauce on");
  }

  // A fresh plate of pasta for a dish that has none.
  for (const Order& o : orders) {
    if (o.plate >= 0) continue;
    const int line = o.dish->red ? 0 : 1;
    bool freePlate = false;
    for (const Plate& p : v.plates) freePlate = freePlate || (p.red == o.dish->red && p.empty());
    if (freePlate && v.pastaTray[line]) return TapOn(v.pastaTray[line], "pasta");
    // Every plate of the line is taken, some by a dish nobody wants now: bin it.
    if (!freePlate && v.dustBin) {
      for (size_t p = 0; p < v.plates.size(); ++p)
        if (!plateUsed[p] && v.plates[p].red == o.dish->red && !v.plates[p].empty())
          return DragTo(v.plates[p].plate, v.dustBin, "unwanted dish");
    }
  }

  // Garlic bread: the oven bakes a tray of it at a time.
  int breads = 0;
  for (const Customer& c : v.customers)
    breads += static_cast<int>(std::count(c.wants.begin(), c.wants.end(), kGarlicBread));
  if (breads > static_cast<int>(v.garlicBread.size()) && v.ovenStart && !v.ovenBusy)
    return TapOn(v.ovenStart, "garlic bread on");
  return {};
}

Vector2 ScreenOf(Vector3 world) {
  engine::Camera* camera = engine::Camera::main();
  const Vector3 p = camera->WorldToScreenPoint(world);
  return {p.x, p.y};
}

}  // namespace

void Bot::BeforeFrame() {
  if (next_ < steps_.size()) {
    Feed(steps_[next_++]);
    if (next_ == steps_.size()) nextLookAt_ = engine::Time::unscaledTime() + options_.settleSeconds;
    return;
  }
  if (engine::Time::unscaledTime() < nextLookAt_) return;
  nextLookAt_ = engine::Time::unscaledTime() + options_.lookEverySeconds;
  Look();
}

namespace {

// --- Following a lesson -------------------------------------------------------------------------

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
using Step = InGameBoardingIDs;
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
  for (const Customer& c : v.customers)
    if (std::find(c.wants.begin(), c.wants.end(), product) != c.wants.end()) return c.character;
  return v.customers.empty() ? nullptr : v.customers.front().character;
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

// The shown step's message, while a lesson holds the game; null otherwise.
GameObject* ShownLessonMessage() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (!tutorial.onBoardingPlaying()) return nullptr;
  GameObject* message = tutorial.inGameOnBoardingObj(tutorial.currentBoardingID());
  return Shown(message) ? message : nullptr;
}

// The message's dark screen, when it waits for the player's tap.
GameObject* DarkScreenWaitingForTap(GameObject* message) {
  GameObject* dark = Child(message, "Dark Screen");
  auto* image = dark ? dark->GetComponent<engine::ui::Image>() : nullptr;
  return image != nullptr && image->raycastTarget() && Shown(dark) ? dark : nullptr;
}

}  // namespace

void Bot::Look() {
  if (engine::Camera::main() == nullptr) return;
  View view;
  SeeCustomers(view);
  SeeCoins(view);
  SeeKitchen(view);
  if (GameObject* message = ShownLessonMessage()) {
    lessonQuietSince_ = -1;
    const InGameBoardingIDs step = contracts::Get<contracts::Tutorial>().currentBoardingID();
    if (static_cast<int>(step) != lessonShown_) {
      lessonShown_ = static_cast<int>(step);
      const std::string name(InGameBoarding::ToString(step));
      lessons_.push_back(name);
      if (options_.onLesson) options_.onLesson(name);
    }
    // A new player does what the message and its hand show, and nothing else.
    if (GameObject* dark = DarkScreenWaitingForTap(message)) {
      TapScreen(dark, "lesson: tap on");
      return;
    }
    const Asks asks = AskedAt(step);
    const Gesture g = LessonGesture(view, asks);
    if (g.kind == Gesture::Tap) Tap(g.item, g.why);
    if (g.kind == Gesture::Drag) Drag(g.item, g.onto, g.why);
    // A message that asks for no gesture is read and then tapped on: a step
    // that ends by time goes on once the player has tapped the kitchen. The
    // tap goes to a plate, which takes no touch the lesson does not ask for.
    if (asks == Asks::Nothing && !view.plates.empty() && engine::Time::unscaledTime() >= nextReadTapAt_) {
      nextReadTapAt_ = engine::Time::unscaledTime() + kReadSeconds;
      Tap(view.plates.front().plate, "lesson: read on", kTapHoldFrames);
    }
    return;
  }
  // Between two steps of a lesson (the next one shows a moment later) a new
  // player waits for it; a lesson that shows no step for long is played on.
  if (contracts::Get<contracts::Tutorial>().onBoardingPlaying()) {
    const float now = engine::Time::unscaledTime();
    if (lessonQuietSince_ < 0) lessonQuietSince_ = now;
    if (now - lessonQuietSince_ < kLessonGapSeconds) return;
  } else {
    lessonQuietSince_ = -1;
  }
  const Gesture g = Choose(view);
  if (g.kind == Gesture::Tap) Tap(g.item, g.why);
  if (g.kind == Gesture::Drag) Drag(g.item, g.onto, g.why);
}

void Bot::TapScreen(GameObject* shown, const std::string& why) {
  // The middle of the screen: the dark screen covers it all.
  const Vector2 at{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
  // The finger rests a few frames, as a finger does: a step that ends by
  // time sees the tap while the finger is down.
  steps_ = {{StepKind::Press, at}};
  for (int i = 0; i < kTapHoldFrames; ++i) steps_.push_back({StepKind::Move, at});
  steps_.push_back({StepKind::Release, at});
  next_ = 0;
  Note("tap " + shown->name() + " (" + why + ")");
  Feed(steps_[next_++]);
}

void Bot::Tap(GameObject* item, const std::string& why, int holdFrames) {
  const Vector2 at = ScreenOf(TouchPoint(item));
  steps_ = {{StepKind::Press, at}};
  for (int i = 0; i < holdFrames; ++i) steps_.push_back({StepKind::Move, at});
  steps_.push_back({StepKind::Release, at});
  next_ = 0;
  Note("tap " + item->name() + " (" + why + ")");
  Feed(steps_[next_++]);
}

void Bot::Drag(GameObject* item, GameObject* onto, const std::string& why) {
  const Vector2 from = ScreenOf(TouchPoint(item));
  // The carried item rides above the finger: the finger stops below the target.
  KitchenManager* kitchen = KitchenManager::instance();
  const float lift = kitchen != nullptr ? kitchen->offsetY : kDefaultCarryLift;
  const Vector2 target = ScreenOf(TouchPoint(onto));
  const Vector2 to{target.x, target.y - lift};
  const Vector2 half{(from.x + to.x) / 2, (from.y + to.y) / 2};
  steps_ = {{StepKind::Press, from}, {StepKind::Move, half}, {StepKind::Move, to}, {StepKind::Release, to}};
  next_ = 0;
  Note("drag " + item->name() + " -> " + onto->name() + " (" + why + ")");
  Feed(steps_[next_++]);
}

void Bot::Feed(const Step& step) {
  switch (step.kind) {
    case StepKind::Press:
      engine::InputFeed::PointerMove(step.at);
      engine::InputFeed::PointerDown(step.at);
      ++touches_;
      break;
    case StepKind::Move:
      engine::InputFeed::PointerMove(step.at);
      break;
    case StepKind::Release:
      engine::InputFeed::PointerUp(step.at);
      break;
  }
}

void Bot::Note(const std::string& line) {
  if (options_.keepLog) log_.push_back(line);
}

}  // namespace autoplay
