// Plate composition of the pizza, tex-mex, bakery, sandwich and oriental
// streets: what a sequence of drops makes of a plate (key, price, experience,
// dish), the pictures and sounds on the way, and the tutorial steps.

#include "CompositionTestSupport.h"
#include "contracts/kitchens/PizzaKitchen.h"
#include "contracts/kitchens/SandwichKitchen.h"
#include "engine/core/Time.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/level/sprites/BakeryKitchenManagerSprites.h"
#include "gameplay/level/sprites/SandwichKitchenManagerSprites.h"

namespace composition_test {
namespace {

// Drops ingredient ids one at a time on a plate through the PlateComposition step of a street and
// compares the plate's record with the wanted outcome. The pizza, sandwich and bakery fixtures
// select their street, provide the picture sets and layouts the step reads, and build plates whose
// child pieces carry the ids to be dropped. Some state lives outside the plate:
// ProductManager::added answers for the latest drop, the sound list grows until a check empties
// it, and mode flags and ingredient levels apply to plates filled later. The order of drops,
// checks and settings within a test therefore matters. Table tests build a new plate for each
// case, while the reset tests reuse one plate to show that nothing of the first dish stays behind.
class Streets1to5Test : public CompositionTest {};

// ------------------------------------------------------------------ pizza

struct TestPizzaKitchen : contracts::PizzaKitchen {
  // The kitchen owns the set and plateSprites() hands out its address, so the pointer is good for
  // as long as the registered service lives.
  PizzaPlateSprites sprites;
  TestPizzaKitchen() {
    // Every set gets a prefix of its own and a picture reads back as prefix and index.
    // "squareBase_2" therefore tells both which set the step chose and which level it used.
    sprites.roundPizzaBaseSprites = Pictures("roundBase");
    sprites.squarePizzaBaseSprites = Pictures("squareBase");
    // Only the square base and the square cheese have a separate set for the left; the other
    // shapes and toppings use one set per shape.
    sprites.squarePizzaBaseLeftSprites = Pictures("squareBaseLeft");
    sprites.trianglePizzaBaseSprites = Pictures("triangleBase");
    sprites.roundPizzaCheeseSprites = Pictures("roundCheese");
    sprites.squarePizzaCheeseSprites = Pictures("squareCheese");
    sprites.squarePizzaCheeseLeftSprites = Pictures("squareCheeseLeft");
    sprites.trianglePizzaCheeseSprites = Pictures("triangleCheese");
    sprites.roundPizzaOliveSprites = Pictures("roundOlive");
    sprites.squarePizzaOliveSprites = Pictures("squareOlive");
    sprites.trianglePizzaOliveSprites = Pictures("triangleOlive");
    sprites.roundPizzaPepperoniSprites = Pictures("roundPepperoni");
    sprites.squarePizzaPepperoniSprites = Pictures("squarePepperoni");
    sprites.trianglePizzaPepperoniSprites = Pictures("trianglePepperoni");
    sprites.roundPizzaJalapenoSprites = Pictures("roundJalapeno");
    sprites.squarePizzaJalapenoSprites = Pictures("squareJalapeno");
    sprites.trianglePizzaJalapenoSprites = Pictures("triangleJalapeno");
  }
  const PizzaPlateSprites* plateSprites() override { return &sprites; }
};

// Ids 7 to 9 are the bases and 10 to 13 the toppings. The helpers mix two ways of counting: a base
// is given by its index 0 to 2, a topping by its id.
class PizzaTest : public Streets1to5Test {
 protected:
  void SetUp() override {
    Streets1to5Test::SetUp();
    Street(1);
    engine().SetService<contracts::PizzaKitchen>(std::make_shared<TestPizzaKitchen>());
  }
  // A pizza plate: three base holders (round, square, triangle), each with
  // one piece per topping.
  PlateParts PizzaPlate(int slotId = 0) {
    // The holder starts without pieces because a pizza nests two deep: bases hang under the
    // holder, and each base has toppings of its own.
    PlateParts parts = Plate({}, slotId);
    const char* shapes[] = {"Round", "Square", "Triangle"};
    for (int base = 0; base < 3; ++base) {
      engine::GameObject* holder = Piece(parts.holder->transform(), shapes[base], 7 + base);
      // Toppings are added in id order, so their child position is the id minus 10. Topping()
      // relies on this order, and a piece put in between would make it return the wrong one.
      for (int topping = 10; topping <= 13; ++topping)
        Piece(holder->transform(), std::string(shapes[base]) + std::to_string(topping), topping);
    }
    return parts;
  }
  // The index is the position under the holder, not the id: the square base with id 8 is index 1.
  static engine::GameObject* Base(const PlateParts& parts, int index) {
    return parts.holder->transform()->GetChild(index)->gameObject();
  }
  // For example, base 1 and topping 12 give child 12 - 10 = 2 of the square base, its pepperoni.
  static engine::GameObject* Topping(const PlateParts& parts, int base, int topping) {
    return Base(parts, base)->transform()->GetChild(topping - 10)->gameObject();
  }
  // Ids go on in the order given, which matters because the first base wins. A check of
  // ProductManager::added after the call sees the answer to the last id only.
  void Drop(const PlateParts& parts, const std::vector<int>& ids) {
    for (const int id : ids) PlateComposition::SetPlateItemsForPizza(*parts.plate, id);
  }
};

// The key lists ids in ascending order whatever the order of the drops: 9, 12, 10 becomes
// "9,10,12,". Its price is 3 + 4 + 6 = 13. The wanted experience adds up as 2 for the base, 3 for
// cheese and 1 for each other topping, here 2 + 3 + 1 = 6.
TEST_F(PizzaTest, DropsMakeTheDishOfTheirBaseAndToppings) {
  struct Case {
    const char* name;
    std::vector<int> drops;
    // Filled in the order key, price, experience, dish. A dish of -1 means that no dish matches,
    // and an empty key means that the plate took nothing.
    Outcome want;
  };
  // Entry k costs k + 1: base 7 is entry 0, cheese (10) entry 3.
  const Case cases[] = {
      {"a bare base is no dish yet", {7}, {"7,", 1, 2, -1}},
      {"round base and cheese", {7, 10}, {"7,10,", 5, 5, Products::RC}},
      {"toppings in any order", {9, 12, 10}, {"9,10,12,", 13, 6, Products::TCP}},
      {"four on a square base", {8, 11, 10, 12}, {"8,10,11,12,", 17, 7, Products::SCOP}},
      {"a topping cannot start a pizza", {10}, {"", 0, 0, -1}},
      {"a second base is refused", {7, 8, 10}, {"7,10,", 5, 5, Products::RC}},
      {"a topping goes on once", {7, 10, 10, 13}, {"7,10,13,", 12, 6, Products::RCJa}},
  };
  for (const Case& c : cases) {
    // A plate for each case keeps the base and toppings of one row from deciding what the next row
    // may take.
    PlateParts parts = PizzaPlate();
    for (const int id : c.drops) PlateComposition::SetPlateItemsForPizza(*parts.plate, id);
    ExpectOutcome(*parts.plate, c.want, c.name);
  }
}

// Each sound check empties the list, so it covers just the drops since the check before it.
// Silence alone does not mean refusal here: the accepted base is as quiet as the refused second
// one, which is why the shown pieces are checked too.
TEST_F(PizzaTest, TheBaseIsSilentAndToppingsSoundOnThePlate) {
  PlateParts parts = PizzaPlate();
  Drop(parts, {10});
  ExpectSounds({}, "topping on an empty plate");
  Drop(parts, {8});
  ExpectSounds({}, "base");
  EXPECT_TRUE(Base(parts, 1)->activeSelf());
  EXPECT_EQ(parts.plate->pizzaBaseIndex, 1);
  Drop(parts, {9});
  ExpectSounds({}, "second base");
  EXPECT_FALSE(Base(parts, 2)->activeSelf());
  Drop(parts, {11});
  ExpectSounds({SoundState::SFX_ON_PLATE}, "olive");
  // Each of the three bases has a piece with id 11, so the step must pick the one under the base
  // in use; finding a piece by its id alone could show the wrong olive.
  EXPECT_TRUE(Topping(parts, 1, 11)->activeSelf());
  EXPECT_FALSE(Topping(parts, 0, 11)->activeSelf()) << "only the base in use shows its toppings";
}

// The picture index is the stored level of the ingredient's entry, which is the id minus 7: base 8
// reads entry 1 and cheese 10 reads entry 3. The levels set at the top hold for all four plates
// below.
TEST_F(PizzaTest, PicturesFollowTheEntryLevelTheShapeAndTheSlot) {
  SetIngredientLevel(1, 2);  // square base
  SetIngredientLevel(3, 1);  // cheese
  PlateParts left = PizzaPlate(1);
  Drop(left, {8, 10});
  EXPECT_EQ(PictureOf(Base(left, 1)), "squareBaseLeft_2");
  EXPECT_EQ(PictureOf(Topping(left, 1, 10)), "squareCheeseLeft_1");

  // Same drops and same levels as before, so the different set names come from the slot alone:
  // slot 1 takes the left pictures, slot 2 the ordinary ones.
  PlateParts right = PizzaPlate(2);
  Drop(right, {8, 10});
  EXPECT_EQ(PictureOf(Base(right, 1)), "squareBase_2");
  EXPECT_EQ(PictureOf(Topping(right, 1, 10)), "squareCheese_1");

  // Slot 1 again, but the round shape has no left set. Entries 0 and 6 were not raised, hence
  // index 0 for both pictures.
  PlateParts round = PizzaPlate(1);
  Drop(round, {7, 13});
  EXPECT_EQ(PictureOf(Base(round, 0)), "roundBase_0");
  EXPECT_EQ(PictureOf(Topping(round, 0, 13)), "roundJalapeno_0");

  // The flag is set last because it changes the pictures of plates filled after it. Entries 2 and
  // 5 still have their first level, yet picture 3 shows, while the price stays at 3 + 6 = 9.
  Global::isSuperChefGameMode = true;
  PlateParts superChef = PizzaPlate(0);
  Drop(superChef, {9, 12});
  EXPECT_EQ(PictureOf(Base(superChef, 2)), "triangleBase_3");
  EXPECT_EQ(PictureOf(Topping(superChef, 2, 12)), "trianglePepperoni_3");
  EXPECT_EQ(superChef.plate->productPrice, 3 + 6) << "prices keep the stored levels";
}

// The two plates get the same drops and differ in slot only: slot 3 tilts the pepperoni and keeps
// full scale, slot 0 leaves it level and sets the flattened scale.
TEST_F(PizzaTest, PepperoniOnASquareBaseTurnsToTheRightHandSlots) {
  PlateParts turned = PizzaPlate(3);
  Drop(turned, {8, 12});
  const engine::Transform* slice = Topping(turned, 1, 12)->transform();
  EXPECT_NEAR(slice->localEulerAngles().x, 33.0f, 1e-3f);
  EXPECT_NEAR(slice->localEulerAngles().y, 25.0f, 1e-3f);
  EXPECT_EQ(slice->localScale(), engine::Vector3(1, 1, 1));

  PlateParts plain = PizzaPlate(0);
  Drop(plain, {8, 12});
  const engine::Transform* flat = Topping(plain, 1, 12)->transform();
  EXPECT_NEAR(flat->localEulerAngles().x, 0.0f, 1e-3f);
  EXPECT_EQ(flat->localScale(), engine::Vector3(0.95f, 0.95f, 0.0f));
}

// The flag is shared by every plate: a refused piece must not inherit the
// "used up" of the topping accepted before it, or the kitchen destroys it.
TEST_F(PizzaTest, ARefusedDropKeepsThePlayersPiece) {
  PlateParts parts = PizzaPlate();
  Drop(parts, {7, 11});
  EXPECT_TRUE(ProductManager::added) << "a topping is used up on the plate";
  // The olive has just left the flag true, so reading false afterwards shows that the refusal
  // itself writes the flag and does not merely leave it alone.
  Drop(parts, {8});
  EXPECT_FALSE(ProductManager::added) << "a refused second base goes back";
  Drop(parts, {11});
  EXPECT_FALSE(ProductManager::added) << "an olive already there goes back";
  PlateParts other = PizzaPlate();
  Drop(other, {9});
  EXPECT_FALSE(ProductManager::added) << "a base is not used up by the flag";
}

// Both the list of ids and the remembered base must be cleared. If the base index stayed at 0, the
// lone cheese could still be accepted. The second pizza costs 3 + 4 = 7, with nothing left of the
// 1 + 4 + 5 of the first.
TEST_F(PizzaTest, AResetPlateStartsAPizzaAgain) {
  PlateParts parts = PizzaPlate();
  Drop(parts, {7, 10, 11});
  EXPECT_EQ(parts.plate->productID, Products::RCO);
  parts.plate->Reset();
  EXPECT_EQ(parts.plate->productID, -1);
  EXPECT_EQ(parts.plate->pizzaBaseIndex, -1);
  Drop(parts, {10});
  EXPECT_TRUE(parts.plate->ingredientIDs.empty()) << "after the reset a topping cannot start the pizza";
  Drop(parts, {9, 10});
  ExpectOutcome(*parts.plate, {"9,10,", 7, 5, Products::TC}, "the next pizza");
  EXPECT_EQ(parts.plate->pizzaBaseIndex, 2);
}

// ------------------------------------------------------------------ tex-mex, oriental

struct MainAndSidesCase {
  const char* name;
  // The order is part of the case: the first main dish wins, whereas sides may go on before or
  // after it.
  std::vector<int> drops;
  Outcome want;
};

// Each id adds its number minus 13 to the starting 230, so 14 adds 1 and 17 adds 4, making 235.
// Experience comes to 5 for the main dish and 2 for each side; a refused main dish changes neither
// sum.
TEST_F(Streets1to5Test, ATexMexPlateHoldsOneMainDishAndAnySides) {
  Street(2);
  // The plate starts at the capacity of appliance entry 3 (230).
  const MainAndSidesCase cases[] = {
      {"quesadilla with sour cream", {14, 17}, {"14,17,", 235, 7, Products::QSc}},
      {"a second main dish is refused", {14, 15, 17}, {"14,17,", 235, 7, Products::QSc}},
      {"a side may come first", {18, 15, 19}, {"15,18,19,", 230 + 2 + 5 + 6, 9, Products::CsSR}},
      {"sides alone are no dish", {17, 18}, {"17,18,", 230 + 4 + 5, 4, -1}},
  };
  for (const MainAndSidesCase& c : cases) {
    // OpenPlate gives a plate that already accepts food, while one from Plate() refuses it, as the
    // closed plate in the sound test shows. All six pieces are present, so a refusal cannot be put
    // down to a missing piece.
    PlateParts parts = OpenPlate({14, 15, 16, 17, 18, 19});
    for (const int id : c.drops) PlateComposition::SetPlateItemsForMexicanStreet(*parts.plate, id);
    ExpectOutcome(*parts.plate, c.want, c.name);
  }
}

// An id adds its number minus 34, so 35 adds 1 and 38 adds 4. In the second row 36 arrives after
// 37 and is left out of key and price: 7 + 3 + 5 + 6 = 21.
TEST_F(Streets1to5Test, AnOrientalPlateStartsAtSevenCoins) {
  Street(5);
  const MainAndSidesCase cases[] = {
      {"tofu with bok choy", {35, 38}, {"35,38,", 7 + 1 + 4, 20, Products::TB}},
      {"steak, gravy, noodles", {40, 37, 39, 36}, {"37,39,40,", 7 + 3 + 5 + 6, 24, Products::SSgN}},
  };
  for (const MainAndSidesCase& c : cases) {
    PlateParts parts = OpenPlate({35, 36, 37, 38, 39, 40});
    for (const int id : c.drops) PlateComposition::SetPlateItemsForAsianStreet(*parts.plate, id);
    ExpectOutcome(*parts.plate, c.want, c.name);
    // One sound is wanted per drop, and the refused 36 counts as well, so the number of sounds is
    // that of the drops and not of the pieces on the plate.
    ExpectSounds(std::vector<SoundState>(c.drops.size(), SoundState::SFX_ASIAN_FOOD_ON_PLATE), c.name);
  }
}

TEST_F(Streets1to5Test, TexMexSoundsEveryDropAndUsesUpOnlySides) {
  Street(2);
  PlateParts parts = OpenPlate({14, 15, 17});
  PlateComposition::SetPlateItemsForMexicanStreet(*parts.plate, 14);
  EXPECT_FALSE(ProductManager::added) << "a main dish is not used up";
  PlateComposition::SetPlateItemsForMexicanStreet(*parts.plate, 17);
  EXPECT_TRUE(ProductManager::added);
  // The side before it left the flag true, so this drop must clear it. The third sound in the list
  // below belongs to this refused dish.
  PlateComposition::SetPlateItemsForMexicanStreet(*parts.plate, 15);
  EXPECT_FALSE(ProductManager::added) << "a refused main dish goes back to the player";
  EXPECT_FALSE(parts.Piece(15)->activeSelf());
  ExpectSounds({SoundState::SFX_PLATE_ON_PLATE, SoundState::SFX_PLATE_ON_PLATE, SoundState::SFX_PLATE_ON_PLATE});

  // Made with Plate() and not OpenPlate(), so it is still closed. It refuses without the sound
  // that an open plate gives even for a refused main dish.
  PlateParts closed = Plate({14});
  PlateComposition::SetPlateItemsForMexicanStreet(*closed.plate, 14);
  EXPECT_TRUE(closed.plate->ingredientIDs.empty()) << "a plate not laid out takes nothing";
  ExpectSounds({});
}

// The space-street kitchen's tap-then-tap drop runs the tex-mex step on the
// space street: its ids are all sides there and priced like the id before
// them, and the dish is found among the space street's own templates.
TEST_F(Streets1to5Test, TheSpaceStreetsTapDropBuildsSpaceDishesThroughTheTexMexStep) {
  Street(14);
  PlateParts parts = OpenPlate({108, 111});
  PlateComposition::SetPlateItemsForMexicanStreet(*parts.plate, 108);
  PlateComposition::SetPlateItemsForMexicanStreet(*parts.plate, 111);
  // Each of the two ids adds 1, unlike tex-mex ids, which add the price of their own entry. Hence
  // 232 and not a larger sum.
  ExpectOutcome(*parts.plate, {"108,111,", 230 + 1 + 1, 5 + 2, Products::Space_SsRs}, "star steak with sauce");
}

// ------------------------------------------------------------------ sandwich

struct TestSandwichLayout : contracts::SandwichKitchen {
  bool Present() override { return true; }
  // One offset for each of the eight layer positions. In both lists the index is the child
  // position under the plate's holder.
  std::vector<float> x{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
  // Powers of two make every sum of offsets unique, so a wrong height reveals which positions were
  // added: 162 can only be 128 + 32 + 2.
  std::vector<float> y{1.0f, 2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 128.0f};
  // Not owned by the layout. It stays null until the fixture points it at an object in the scene.
  engine::Transform* breadPlace = nullptr;
  const std::vector<float>& sandwich_Item_OffsetForX() override { return x; }
  const std::vector<float>& sandwich_Item_OffsetForY() override { return y; }
  // Only index 0 has a place, that of the bread; a request for any other index gets null.
  engine::Transform* itemPositionLayer1(int index) override { return index == 0 ? breadPlace : nullptr; }
};

// Adds nothing but the component registration, so that the fixture can attach the sprite fields of
// the base class to an object.
class TestSandwichKitchen : public SandwichKitchenManagerSprites {
  TRV_COMPONENT(TestSandwichKitchen, "TestSandwichKitchen")
};

class SandwichTest : public Streets1to5Test {
 protected:
  void SetUp() override {
    Streets1to5Test::SetUp();
    Street(4);
    layout = std::make_shared<TestSandwichLayout>();
    layout->breadPlace = engine::GameObject::Create("layer1_0")->transform();
    // No layer offset gives this position, so a bread found at 5, 6 was placed from the layout and
    // not by stacking.
    layout->breadPlace->set_localPosition({5.0f, 6.0f, 0.0f});
    engine().SetService<contracts::SandwichKitchen>(layout);
    auto* kitchen = engine::GameObject::Create("SandwichKitchen")->AddComponent<TestSandwichKitchen>();
    kitchen->breadSprites = Pictures("bread");
    kitchen->downBreadSprites = Pictures("downBread");
    kitchen->cheeseSprites = Pictures("cheese");
    kitchen->hamSprites = Pictures("ham");
    // These five sets are all the fixture fills; avocado, tomato and lettuce get none from it.
    kitchen->onionSprites = Pictures("onion");
  }
  // The eight layer positions: the bread, the fillings, the bottom slice.
  PlateParts SandwichPlate() {
    PlateParts parts = OpenPlate({});
    // The holder starts hidden so that a test can see the bread open it, and see a refused filling
    // leave it closed.
    parts.holder->SetActive(false);
    // The order of this list is the layer position, the index into the layout's offsets and the
    // index into parts.pieces, so pieces[5] is the ham. The bottom slice has id -1 because it
    // comes with the bread and is not dropped by itself.
    const std::pair<const char*, int> layers[] = {{"Bread", 28},   {"Cheese", 29}, {"Avocado", 30}, {"Tomato", 31},
                                                  {"Lettuce", 32}, {"Ham", 33},    {"Onion", 34},   {"DownBread", -1}};
    for (const auto& [name, id] : layers) parts.pieces.push_back(Piece(parts.holder->transform(), name, id));
    return parts;
  }
  void Drop(const PlateParts& parts, const std::vector<int>& ids) {
    for (const int id : ids) PlateComposition::SetPlateItemsForSandwichStreet(*parts.plate, id);
  }
  // The service registry shares this object; the fixture keeps its own pointer to set the bread's
  // place.
  std::shared_ptr<TestSandwichLayout> layout;
};

// An id costs its number minus 27, so bread, ham and cheese make 1 + 6 + 2 = 9. The last row drops
// the fillings in descending order and still wants an ascending key.
TEST_F(SandwichTest, TheBreadComesFirstThenAnyFilling) {
  struct Case {
    const char* name;
    std::vector<int> drops;
    Outcome want;
  };
  const Case cases[] = {
      {"lettuce cannot start a sandwich", {32}, {"", 0, 0, -1}},
      {"bread and cheese", {28, 29}, {"28,29,", 1 + 2, 12, Products::BC}},
      {"bread, ham, cheese", {28, 33, 29}, {"28,29,33,", 1 + 2 + 6, 24, Products::BCH}},
      {"all seven", {28, 34, 33, 32, 31, 30, 29}, {"28,29,30,31,32,33,34,", 28, 42, Products::BCHTAOL}},
  };
  for (const Case& c : cases) {
    PlateParts parts = SandwichPlate();
    Drop(parts, c.drops);
    ExpectOutcome(*parts.plate, c.want, c.name);
  }
}

TEST_F(SandwichTest, TheBreadGoesToItsPlaceAndTheLayersStackFromTheTop) {
  SetIngredientLevel(0, 2);
  PlateParts parts = SandwichPlate();
  // Unlike a refused pizza topping, a refused filling does sound. The plate stays empty and its
  // holder hidden, which separates the sound from the acceptance.
  Drop(parts, {32});
  ExpectSounds({SoundState::SFX_TOPPING_ON_SANDWICH}, "lettuce first is refused after its sound");
  EXPECT_FALSE(parts.holder->activeSelf());

  // With no filling yet, the bread lies at the layout's own place and both slices take the level
  // of entry 0.
  Drop(parts, {28});
  EXPECT_TRUE(parts.holder->activeSelf());
  EXPECT_TRUE(parts.pieces[0]->activeSelf());
  EXPECT_TRUE(parts.pieces[7]->activeSelf()) << "the bottom slice";
  EXPECT_EQ(parts.pieces[0]->transform()->localPosition(), engine::Vector3(5, 6, 0));
  EXPECT_EQ(PictureOf(parts.pieces[0]), "bread_2");
  EXPECT_EQ(PictureOf(parts.pieces[7]), "downBread_2");
  EXPECT_FALSE(ProductManager::added) << "the bread is not used up by the flag";

  // Raised before the cheese is dropped, so that its picture "cheese_0" below proves the level is
  // not used for fillings.
  SetIngredientLevel(1, 3);
  Drop(parts, {29, 33});
  EXPECT_TRUE(ProductManager::added);
  // Three dropped pieces count, although four layers show: the bottom slice came with the bread.
  EXPECT_EQ(parts.plate->activeChild, 3);
  // Shown positions 7 (bottom slice), 5 (ham), 1 (cheese), 0 (bread), summed
  // from the top down.
  EXPECT_EQ(parts.pieces[7]->transform()->localPosition(), engine::Vector3(0.8f, 128, 0));
  // Heights add up over the shown layers: 128, then 128 + 32 = 160 for the ham, 162 for the cheese
  // and 163 for the bread. Hidden positions add nothing, and x is each position's own offset
  // without a sum.
  EXPECT_EQ(parts.pieces[5]->transform()->localPosition(), engine::Vector3(0.6f, 160, 0));
  EXPECT_EQ(parts.pieces[1]->transform()->localPosition(), engine::Vector3(0.2f, 162, 0));
  EXPECT_EQ(parts.pieces[0]->transform()->localPosition(), engine::Vector3(0.1f, 163, 0));
  EXPECT_EQ(PictureOf(parts.pieces[1]), "cheese_0") << "fillings show their first picture at any level";
  EXPECT_EQ(PictureOf(parts.pieces[5]), "ham_0");
  ExpectSounds(
      {SoundState::SFX_TOPPING_ON_SANDWICH, SoundState::SFX_TOPPING_ON_SANDWICH, SoundState::SFX_TOPPING_ON_SANDWICH});
}

TEST_F(SandwichTest, AResetPlateNeedsTheBreadAgain) {
  PlateParts parts = SandwichPlate();
  Drop(parts, {28, 29});
  parts.plate->Reset();
  // Opened by hand, so that the cheese dropped next is refused for want of bread and not because
  // the plate is closed.
  parts.plate->canPutIngredients = true;
  EXPECT_EQ(parts.plate->activeChild, 0);
  Drop(parts, {29});
  EXPECT_TRUE(parts.plate->ingredientIDs.empty());
  Drop(parts, {28, 31});
  ExpectOutcome(*parts.plate, {"28,31,", 1 + 4, 12, Products::BT}, "the next sandwich");
}

// ------------------------------------------------------------------ bakery

class TestBakeryKitchen : public BakeryKitchenManagerSprites {
  TRV_COMPONENT(TestBakeryKitchen, "TestBakeryKitchen")
};

class BakeryTest : public Streets1to5Test {
 protected:
  void SetUp() override {
    Streets1to5Test::SetUp();
    Street(3);
    auto* kitchen = engine::GameObject::Create("BakeryKitchen")->AddComponent<TestBakeryKitchen>();
    kitchen->squareCakeBaseSprite = Pictures("squareCake");
    kitchen->mSquareCakeBaseSprite = Pictures("mSquareCake");
    kitchen->roundCakeBaseSprite = Pictures("roundCake");
    kitchen->mRoundCakeBaseSprite = Pictures("mRoundCake");
    kitchen->butterCreamSquareSprite = Pictures("butterCreamSquare");
    kitchen->mButterCreamSquareSprite = Pictures("mButterCreamSquare");
    kitchen->glazeSquareSprite = Pictures("glazeSquare");
    kitchen->mGlazeSquareSprite = Pictures("mGlazeSquare");
    kitchen->strawberrySquareSprite = Pictures("strawberrySquare");
    kitchen->butterCreamRoundSprite = Pictures("butterCreamRound");
    kitchen->mButterCreamRoundSprite = Pictures("mButterCreamRound");
    kitchen->glazeRoundSprite = Pictures("glazeRound");
    kitchen->mGlazeRoundSprite = Pictures("mGlazeRound");
    kitchen->strawberryRoundSprite = Pictures("strawberryRound");
    kitchen->pineappleSprite = Pictures("pineapple");
    kitchen->roundPineappleSprite = Pictures("roundPineapple");
    // Cherry has one set for both cakes, while the other three fruits have a separate one for the
    // round cake. No fruit has a set with the m prefix.
    kitchen->cherrySprite = Pictures("cherry");
    kitchen->kiwiSprite = Pictures("kiwi");
    kitchen->roundKiwiSprite = Pictures("roundKiwi");
  }
  // Two cake holders, each with one piece per cream, glaze and fruit.
  PlateParts CakePlate(int slotId = 0) {
    PlateParts parts = OpenPlate({}, slotId);
    for (const auto& [name, base] : {std::pair<const char*, int>{"SquareCakeBase", 20}, {"RoundCakeBase", 21}}) {
      engine::GameObject* cake = Piece(parts.holder->transform(), name, base);
      for (int topping = 22; topping <= 27; ++topping)
        Piece(cake->transform(), std::string(name) + std::to_string(topping), topping);
    }
    // Switched off so that a test can see the drop of a base turn the holder's picture on.
    parts.holder->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
    return parts;
  }
  static engine::GameObject* Cake(const PlateParts& parts, int base) {
    return parts.holder->transform()->GetChild(base - 20)->gameObject();
  }
  // Child positions follow the id order used in CakePlate(): base 21 with topping 23 is child 1 of
  // child 1.
  static engine::GameObject* Topping(const PlateParts& parts, int base, int topping) {
    return Cake(parts, base)->transform()->GetChild(topping - 22)->gameObject();
  }
  void Drop(const PlateParts& parts, const std::vector<int>& ids) {
    for (const int id : ids) PlateComposition::SetPlateItemsForBakery(*parts.plate, id);
  }
};

// The base decides what may follow. Cream before it is lost, so only the later base counts, for 1
// coin and 8 experience; a second base is left out while the toppings after it still go on.
TEST_F(BakeryTest, ACakeIsItsBaseWithCreamGlazeAndFruit) {
  struct Case {
    const char* name;
    std::vector<int> drops;
    Outcome want;
  };
  // Entry k is id - 20; experience 8 for a base, 1 for everything on it.
  const Case cases[] = {
      {"square cake with butter cream", {20, 22}, {"20,22,", 1 + 3, 9, Products::SBc}},
      {"cream cannot start a cake", {22, 20}, {"20,", 1, 8, -1}},
      {"a second base adds nothing", {21, 20, 22, 23}, {"21,22,23,", 2 + 3 + 4, 10, Products::RBcG}},
      {"the full round cake",
       {21, 27, 26, 25, 24, 23, 22},
       {"21,22,23,24,25,26,27,", 2 + 3 + 4 + 5 + 6 + 7 + 8, 14, Products::RBcGStPChK}},
  };
  for (const Case& c : cases) {
    PlateParts parts = CakePlate();
    Drop(parts, c.drops);
    ExpectOutcome(*parts.plate, c.want, c.name);
  }
}

TEST_F(BakeryTest, APlateNotLaidOutTakesNothing) {
  PlateParts parts = CakePlate();
  // Closed by hand after the builder opened it. Even the base, which an open plate would take,
  // must then leave the key empty and the cake hidden.
  parts.plate->canPutIngredients = false;
  Drop(parts, {20, 22});
  EXPECT_TRUE(parts.plate->ingredientIDs.empty());
  EXPECT_EQ(parts.plate->spriteName, "");
  EXPECT_FALSE(Cake(parts, 20)->activeSelf());
}

TEST_F(BakeryTest, CakePicturesFollowTheSlotTheCakeAndThePelbinMode) {
  // Entry 0 is the square base and entry 3 the glaze; everything else stays at its first level and
  // shows index 0.
  SetIngredientLevel(0, 1);
  SetIngredientLevel(3, 2);
  PlateParts large = CakePlate(0);
  Drop(large, {20, 23});
  EXPECT_TRUE(large.holder->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(large.plate->itemChild.get(), Cake(large, 20));
  EXPECT_EQ(PictureOf(Cake(large, 20)), "squareCake_1");
  EXPECT_EQ(PictureOf(Topping(large, 20, 23)), "glazeSquare_2");

  // Slots 3 and 4 hold the same round cake but take different sets: ordinary pictures in slot 3,
  // those with the m prefix in slot 4. The pineapple follows the shape of the cake.
  PlateParts round3 = CakePlate(3);
  Drop(round3, {21, 23, 25});
  EXPECT_EQ(PictureOf(Cake(round3, 21)), "roundCake_0");
  EXPECT_EQ(PictureOf(Topping(round3, 21, 23)), "glazeRound_2");
  EXPECT_EQ(PictureOf(Topping(round3, 21, 25)), "roundPineapple_0");
  PlateParts round4 = CakePlate(4);
  Drop(round4, {21, 23, 22});
  EXPECT_EQ(PictureOf(Cake(round4, 21)), "mRoundCake_0");
  EXPECT_EQ(PictureOf(Topping(round4, 21, 23)), "mGlazeRound_2");
  EXPECT_EQ(PictureOf(Topping(round4, 21, 22)), "mButterCreamRound_0");
  // Four sounds from three plates: the glaze three times and the cream once. Bases and the
  // pineapple are silent.
  ExpectSounds({SoundState::SFX_CREAM_ON_CAKE, SoundState::SFX_CREAM_ON_CAKE, SoundState::SFX_CREAM_ON_CAKE,
                SoundState::SFX_CREAM_ON_CAKE});

  // Set after the other plates because it changes later pictures: every piece shows index 3
  // whatever its level. The price still uses the stored level, 101 for the base at level 1 where
  // level 0 costs 1.
  Global::isPelbinEventGameMode = true;
  PlateParts pelbin = CakePlate(1);
  Drop(pelbin, {20, 22, 27});
  EXPECT_EQ(PictureOf(Cake(pelbin, 20)), "mSquareCake_3");
  EXPECT_EQ(PictureOf(Topping(pelbin, 20, 22)), "mButterCreamSquare_3");
  EXPECT_EQ(PictureOf(Topping(pelbin, 20, 27)), "kiwi_3");
  EXPECT_EQ(pelbin.plate->productPrice, 101 + 3 + 8) << "prices keep the stored levels (the base at level 1)";
}

TEST_F(BakeryTest, TheCakeLessonMovesOnWithTheCream) {
  tutorial->playing = true;
  tutorial->squareCake = true;
  tutorial->step = CompositionSteps::DragOnButterCream;
  PlateParts first = CakePlate();
  Drop(first, {20, 22});
  EXPECT_EQ(tutorial->calls, (std::vector<std::string>{"hide 149", "show 150"}));
  ExpectSounds({SoundState::SFX_CREAM_ON_CAKE});
  EXPECT_EQ(PictureOf(Topping(first, 20, 22)), "butterCreamSquare_0");

  // Cream poured at another step of the lesson goes on quietly.
  tutorial->calls.clear();
  // At this step the cream is accepted and its piece shows, but it gets no picture, no sound and
  // no call to the lesson.
  tutorial->step = CompositionSteps::TapOnGlaze;
  PlateParts quiet = CakePlate();
  Drop(quiet, {20, 22});
  EXPECT_TRUE(Topping(quiet, 20, 22)->activeSelf());
  EXPECT_EQ(PictureOf(Topping(quiet, 20, 22)), "");
  ExpectSounds({});
  EXPECT_TRUE(tutorial->calls.empty());

  // The same plate goes on, with its base and cream in place. The calls were cleared above, so the
  // pair wanted below comes from the glaze alone.
  tutorial->glazedSquareCake = true;
  tutorial->step = CompositionSteps::DragGlazeOnCake;
  Drop(quiet, {23});
  EXPECT_EQ(tutorial->calls, (std::vector<std::string>{"hide 161", "show 162"}));
}

TEST_F(BakeryTest, ThePelbinMeringueStepEndsTheLessonWithoutCountingItsTime) {
  Global::isPelbinEventGameMode = true;
  tutorial->playing = true;
  tutorial->glazedSquareCake = true;
  tutorial->step = CompositionSteps::DragGlazeOnCake;
  PlateParts parts = CakePlate();
  // The glaze, dropped last, moves the lesson to the meringue step that the drop of 24 below
  // needs.
  Drop(parts, {20, 22, 23});
  EXPECT_EQ(tutorial->step, CompositionSteps::WeCanAddMeringue);

  // Moves the clock on, so that the difference checked below is not measured from time zero.
  Step(30, 0.5f);
  tutorial->lessonStart = 4.0f;
  handler->startTime = 0.0f;
  // Must exist before the drop, since the line it looks for is written during that drop. The text
  // is compared letter for letter.
  engine::LogCapture log;
  Drop(parts, {24});
  // The start time of 0 moves on by the time since the lesson began, less 2. At a clock of 15 that
  // would be 15 - 4 - 2 = 9.
  EXPECT_FLOAT_EQ(handler->startTime, engine::Time::time() - 4.0f - 2.0f);
  EXPECT_FALSE(tutorial->playing);
  EXPECT_FALSE(tutorial->disableTimer);
  EXPECT_TRUE(Global::isPelbinSecondOrderOnBoardingDone());
  EXPECT_TRUE(log.Contains("enabling we can add mirrange"));

  // Once done, the glaze no longer leads to the meringue step.
  tutorial->calls.clear();
  tutorial->playing = true;
  tutorial->step = CompositionSteps::DragGlazeOnCake;
  PlateParts next = CakePlate();
  Drop(next, {20, 23});
  EXPECT_EQ(tutorial->calls, (std::vector<std::string>{"hide 161"}));
}

TEST_F(BakeryTest, AResetCakeTakesAnotherBase) {
  PlateParts parts = CakePlate();
  Drop(parts, {20, 22});
  parts.plate->Reset();
  // The reset plate is opened by hand before the next drops, as in the sandwich test.
  parts.plate->canPutIngredients = true;
  Drop(parts, {21, 22, 26});
  ExpectOutcome(*parts.plate, {"21,22,26,", 2 + 3 + 7, 10, Products::RBcCh}, "the next cake");
  // The pointer to the cake in use must move to the round one; toppings found through the old
  // square cake would show under the wrong base.
  EXPECT_EQ(parts.plate->itemChild.get(), Cake(parts, 21));
  EXPECT_TRUE(Topping(parts, 21, 26)->activeSelf());
}

}  // namespace
}  // namespace composition_test
