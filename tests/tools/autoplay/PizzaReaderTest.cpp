// The bot's reading of the pizza street, against the built scene "City2"
// (no kitchen yet: the stations are put in each state by hand, as the kitchen
// and its appliances show them): for a customer's order it picks the gesture
// a quick player picks, found under the names the scene gives its stations;
// and the streets it plays, with their scenes and the levels their level
// data holds.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/Readers.h"
#include "autoplay/Streets.h"
#include "engine/json/JsonNode.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"
#include "scenes/pizzastreet/PizzaStreetTestSupport.h"
#include "tools/autoplay/ReaderTestSupport.h"

namespace {

using engine::GameObject;

using autoplaytest::Child;
using autoplaytest::Collider;
void Picture(GameObject* go, const std::string& name) {
  go->GetComponent<engine::SpriteRenderer>()->set_sprite(engine::Sprite::Placeholder(name, 8, 8));
}

class PizzaReaderTest : public pizzastreettest::PizzaStreetTest {
 protected:
  void SetUp() override {
    PizzaStreetTest::SetUp();
    Build({.withScreenHost = false});
    // What the kitchen shows at the start of a level with every station of
    // level 0 bought: the plates and slots open, the sources of level 0.
    for (engine::Transform* plate : street.slab) {
      Child(plate->gameObject(), 1)->SetActive(false);  // the lock
    }
    for (engine::Transform* slot : street.pizzaOven) {
      Collider(slot->gameObject(), true);
      slot->Find("Locked")->gameObject()->SetActive(false);
    }
    for (auto* list : {&street.roundPizzaBase, &street.suqarePizzaBase, &street.trianglePizzaBase, &street.pizzaCheese,
                       &street.pizzaOlive, &street.pizzaPepperoni, &street.pizzaJalapeno, &street.appetizerRaw})
      (*list)[0]->SetActive(true);
    for (GameObject* plate : street.appetizerPlates) plate->SetActive(true);
  }

  // A pizza of `base` (0 round, 1 square, 2 triangle) with the toppings
  // (0 cheese .. 3 jalapeno) on `item`, its base's picture `look`.
  static void PutPizza(GameObject* item, int base, const std::vector<int>& toppings, const std::string& look) {
    item->SetActive(true);
    GameObject* b = Child(item, base);
    b->SetActive(true);
    Picture(b, look);
    for (int t : toppings) Child(b, t)->SetActive(true);
  }

  // The counter as the bot reads it, with one customer waiting for `wants`.
  autoplay::Counter Wanting(std::vector<int> wants) {
    autoplay::Counter c = autoplay::SeeCounter(25);
    c.customers.push_back({street.customers[0], std::move(wants), 1.0f});
    return c;
  }

  std::string Choose(const autoplay::Counter& counter) { return autoplaytest::ChooseOn(pizzastreet::kStreet, counter); }
};

TEST_F(PizzaReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  constexpr int kRC = 12, kRCO = 13, kSC = 17, kIcedTea = 23, kWings = 24, kTruffle = 25;
  struct Case {
    const char* what;
    std::vector<int> wants;
    std::function<void(pizzastreet::PizzaStreet&)> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {"a round cheese pizza from nothing: its base", {kRC}, [](auto&) {}, "tap Ingredient_PizzaBaseRound_0"},
      {"a square pizza: the square base", {kSC}, [](auto&) {}, "tap Ingredient_PizzaBaseSqaure_0"},
      {"a base on the plate: its cheese",
       {kRC},
       [](auto& s) { PutPizza(Child(s.slab[0]->gameObject(), 0), 0, {}, "RoundPizzaBase_0"); },
       "drag PizzaCheese_0 (CheeseBowl) -> Plate1"},
      {"cheese on it, the olive still missing",
       {kRCO},
       [](auto& s) { PutPizza(Child(s.slab[1]->gameObject(), 0), 0, {0}, "RoundPizzaBase_0"); },
       "drag Olive_0 (OliveBowl) -> Plate2"},
      {"a finished raw pizza: into a free slot",
       {kRC},
       [](auto& s) { PutPizza(Child(s.slab[0]->gameObject(), 0), 0, {0}, "RoundPizzaBase_0"); },
       "drag Item (Plate1) -> Slot0"},
      {"the first slot busy: the next free one",
       {kRC, kRC},
       [](auto& s) {
         PutPizza(Child(s.slab[0]->gameObject(), 0), 0, {0}, "RoundPizzaBase_0");
         PutPizza(Child(s.pizzaOven[0]->gameObject(), 0), 0, {0}, "RoundPizzaBase_0");
         Collider(s.pizzaOven[0]->gameObject(), false);
       },
       "drag Item (Plate1) -> Slot1"},
      // A slot served from shows its emptied pizza until the next one goes
      // in; read as busy, its only slot took no pizza again.
      {"a slot served from: free again",
       {kRC},
       [](auto& s) {
         PutPizza(Child(s.slab[0]->gameObject(), 0), 0, {0}, "RoundPizzaBase_0");
         Child(s.pizzaOven[0]->gameObject(), 0)->SetActive(true);
       },
       "drag Item (Plate1) -> Slot0"},
      {"a baked pizza in its slot: to the customer",
       {kRC},
       [](auto& s) {
         GameObject* item = Child(s.pizzaOven[2]->gameObject(), 0);
         PutPizza(item, 0, {0}, "RoundPizzaBase_Cooked");
         Collider(item, true);
         Collider(s.pizzaOven[2]->gameObject(), false);
       },
       "drag Item (Slot2) -> Customer1"},
      {"a burnt pizza: into the bin, first",
       {kRC},
       [](auto& s) {
         GameObject* item = Child(s.pizzaOven[1]->gameObject(), 0);
         PutPizza(item, 0, {0}, "RoundPizzaBase_Burnt_0");
         Collider(item, true);
       },
       "drag Item (Slot1) -> DustBin"},
      {"wings wanted and none ready: the fryer", {kWings}, [](auto&) {}, "tap Appetizer_Raw"},
      {"wings ready: to the customer",
       {kWings},
       [](auto& s) { s.wingsPieces[0]->SetActive(true); },
       "drag AppetizerPiece0 (ChickenWingsPlate0) -> Customer1"},
      {"iced tea ready: to the customer",
       {kIcedTea},
       [](auto& s) {
         GameObject* glass = s.teaGlasses[1];
         glass->transform()->parent()->gameObject()->SetActive(true);
         glass->set_name("Main Beverage");
         glass->GetComponent<engine::SpriteRenderer>()->set_enabled(true);
         Collider(glass, true);
       },
       "drag Main Beverage (IcedTeaMachine1) -> Customer1"},
      {"a truffle on the tray: to the customer",
       {kTruffle},
       [](auto& s) {
         for (int i = 5; i < 8; ++i) s.trufflePieces[static_cast<size_t>(i)]->SetActive(true);
       },
       "drag SpecialItem2 (TruffleTray) -> Customer1"},
      {"coins on the counter come first", {kRC}, [](auto& s) { s.coins[2]->SetActive(true); }, "tap Coin_Gold"},
      {"every plate taken by pizzas nobody wants: one into the bin",
       {kSC},
       [](auto& s) {
         for (engine::Transform* plate : s.slab) PutPizza(Child(plate->gameObject(), 0), 2, {0}, "TrianglePizzaBase_0");
       },
       "drag Item (Plate1) -> DustBin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh street for each case.
    TearDown();
    SetUp();
    c.arrange(street);
    EXPECT_EQ(Choose(Wanting(c.wants)), c.gesture);
  }
}

TEST_F(PizzaReaderTest, NothingWaitingAndNoCoinsNothingIsTouched) {
  PutPizza(Child(street.slab[0]->gameObject(), 0), 0, {0}, "RoundPizzaBase_0");
  EXPECT_EQ(Choose(autoplay::SeeCounter(25)), "none");
}

// The streets the bot plays run from the pasta street to this one, with no
// gap: a street whose scene lands moves it on.
constexpr int kLastPlayedStreet = 20;

TEST(AutoplayStreets, EachStreetItPlaysHasItsSceneAndItsGeneratedLevels) {
  // Every street of the game by id, as the bot's table names it.
  const std::vector<std::string> names = {
      "pasta",     "pizza",  "tex-mex",   "bakery",     "sandwich",       "oriental", "barbecue",
      "breakfast", "waffle", "ice cream", "bubble tea", "fish and chips", "alpine",   "tapas",
      "space",     "ramen",  "taco",      "tandoor",    "Brazil",         "popcorn",  "donut"};
  ASSERT_LT(kLastPlayedStreet, static_cast<int>(names.size()));

  // The packaged level data, for the levels each street's block holds from
  // level 1 on: "Level" + (level + street * 40).
  const char* assets = std::getenv("TARVELLO_ASSETS");
  ASSERT_NE(assets, nullptr);
  std::ifstream in(std::string(assets) + "/resources/LevelData/CityLevelData.txt");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const engine::JsonNode data = engine::JsonNode::Parse(text);

  std::string listed;
  for (int id = 0; id <= kLastPlayedStreet; ++id) {
    SCOPED_TRACE("street " + std::to_string(id));
    const autoplay::StreetPlay* s = autoplay::FindStreet(id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name, names[static_cast<size_t>(id)]);
    EXPECT_EQ(std::string(s->scene), "City" + std::to_string(id + 1));
    EXPECT_NE(s->markLessonsDone, nullptr);
    EXPECT_NE(autoplay::ReaderFor(id), nullptr);
    int held = 0;
    while (held < 40 && data.Find("Level" + std::to_string(held + 1 + id * 40))) ++held;
    EXPECT_EQ(autoplay::GeneratedLevels(id), held);
    // The whole-level run plays levels 1 to 5 of every street.
    EXPECT_GE(held, 5);
    listed += (listed.empty() ? "" : ", ") + std::to_string(id) + " (" + names[static_cast<size_t>(id)] + ")";
  }
  EXPECT_EQ(autoplay::GeneratedLevels(0), 40);

  // The festival truck, street 24, plays the festival's fifteen levels from
  // the truck's own file, "Level1" to "Level15".
  {
    SCOPED_TRACE("the festival truck");
    const autoplay::StreetPlay* truck = autoplay::FindStreet(24);
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(std::string(truck->name), "festival truck");
    EXPECT_EQ(std::string(truck->scene), "RVF1");
    EXPECT_NE(truck->markLessonsDone, nullptr);
    EXPECT_NE(autoplay::ReaderFor(24), nullptr);
    std::ifstream truckIn(std::string(assets) + "/resources/RVFCityLevelData.txt");
    const std::string truckText((std::istreambuf_iterator<char>(truckIn)), std::istreambuf_iterator<char>());
    const engine::JsonNode truckData = engine::JsonNode::Parse(truckText);
    int held = 0;
    while (held < 40 && truckData.Find("Level" + std::to_string(held + 1))) ++held;
    EXPECT_EQ(held, 15);
    EXPECT_EQ(autoplay::GeneratedLevels(24), held);
    listed += ", 24 (festival truck)";
  }
  EXPECT_EQ(autoplay::PlayableStreets(), listed);

  // Past the last street of the game, between it and the truck, past the
  // truck and below the first there is nothing to play.
  for (int id : {static_cast<int>(names.size()), 22, 23, 25, -1}) {
    EXPECT_EQ(autoplay::FindStreet(id), nullptr) << id;
    EXPECT_EQ(autoplay::ReaderFor(id), nullptr) << id;
  }
}

}  // namespace
