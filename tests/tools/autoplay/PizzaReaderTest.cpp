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

GameObject* Child(GameObject* parent, int i) { return parent->transform()->GetChild(i)->gameObject(); }
void Collider(GameObject* go, bool on) { go->GetComponent<engine::BoxCollider>()->set_enabled(on); }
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

TEST(AutoplayStreets, EachStreetItPlaysHasItsSceneAndItsGeneratedLevels) {
  struct Row {
    int id;
    std::string scene;
  };
  for (const Row& row : std::vector<Row>{{0, "City1"},
                                         {1, "City2"},
                                         {2, "City3"},
                                         {3, "City4"},
                                         {4, "City5"},
                                         {5, "City6"},
                                         {6, "City7"},
                                         {7, "City8"},
                                         {8, "City9"},
                                         {9, "City10"},
                                         {10, "City11"},
                                         {11, "City12"},
                                         {12, "City13"},
                                         {13, "City14"},
                                         {14, "City15"},
                                         {15, "City16"},
                                         {16, "City17"},
                                         {17, "City18"},
                                         {18, "City19"}}) {
    const autoplay::StreetPlay* s = autoplay::FindStreet(row.id);
    ASSERT_NE(s, nullptr) << row.id;
    EXPECT_EQ(s->scene, row.scene);
    EXPECT_NE(s->markLessonsDone, nullptr);
    EXPECT_NE(autoplay::ReaderFor(row.id), nullptr) << row.id;
  }
  // Street 19 has no kitchen the bot reads.
  EXPECT_EQ(autoplay::FindStreet(19), nullptr);
  EXPECT_EQ(autoplay::ReaderFor(19), nullptr);
  EXPECT_EQ(autoplay::PlayableStreets(),
            "0 (pasta), 1 (pizza), 2 (tex-mex), 3 (bakery), 4 (sandwich), 5 (oriental), 6 (barbecue), 7 (breakfast), "
            "8 (waffle), 9 (ice cream), 10 (bubble tea), 11 (fish and chips), 12 (alpine), 13 (tapas), 14 (space), 15 "
            "(ramen), 16 (taco), 17 (tandoor), 18 (Brazil)");

  // The levels each street's block of the packaged level data holds, from
  // level 1 on: "Level" + (level + street * 40).
  const char* assets = std::getenv("TARVELLO_ASSETS");
  ASSERT_NE(assets, nullptr);
  std::ifstream in(std::string(assets) + "/resources/LevelData/CityLevelData.txt");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const engine::JsonNode data = engine::JsonNode::Parse(text);
  for (int street : {0, 1, 2, 3, 4, 5}) {
    int held = 0;
    while (held < 40 && data.Find("Level" + std::to_string(held + 1 + street * 40))) ++held;
    EXPECT_EQ(autoplay::GeneratedLevels(street), held) << street;
  }
  EXPECT_EQ(autoplay::GeneratedLevels(0), 40);
}

}  // namespace
