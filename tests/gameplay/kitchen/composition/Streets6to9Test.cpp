// Plate composition of the barbecue, breakfast, waffle and ice-cream streets:
// the kinds of plate on the barbecue street, one main dish on the breakfast
// plates, the waffle stacks and the ice-cream cones.

#include "CompositionTestSupport.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/level/sprites/IcecreamKitchenManagerSprites.h"

namespace composition_test {
namespace {

// ------------------------------------------------------------------ barbecue

class BBQTest : public CompositionTest {
 protected:
  void SetUp() override {
    CompositionTest::SetUp();
    Street(6);
    flag = std::make_shared<RecordingFlag>();
    engine().SetService<contracts::BBQKitchen>(flag);
  }
  // A slot with two pieces of each id (the pieces of a dish come in layers).
  PlateParts BBQPlate(int slotId, bool shown) {
    // Id 41 comes twice and first, so pieces[0] and pieces[1] are the two layers of the pork chop
    // and each later id has one piece.
    PlateParts parts = Plate({41, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50}, slotId);
    // Stands for a plate already put on the slot. Main plates refuse food without it, while side
    // trays and the mac and corn dog plates open by themselves.
    parts.holder->SetActive(shown);
    return parts;
  }
  static void Drop(const PlateParts& parts, const std::vector<int>& ids) {
    for (const int id : ids) PlateComposition::SetPlateItemsForBBQStreet(*parts.plate, id);
  }
  // Shared with the service registry. The fixture keeps its pointer so that a test can read how
  // often the flag was set.
  std::shared_ptr<RecordingFlag> flag;
};

// The slot id picks the kind of plate: the rows use 0 to 3 as main plates, 4 and 5 as side trays,
// 7 for mac and cheese, 10 for the corn dog and 12 for none. Each id adds its number minus 40, so
// pork chop and corn cost 520 + 1 + 4 = 525.
TEST_F(BBQTest, EachKindOfPlateTakesItsOwnFood) {
  struct Case {
    const char* name;
    int slot;
    // Whether the holder is active before the first drop; it decides the outcome for main plates
    // only.
    bool shown;
    std::vector<int> drops;
    Outcome want;
  };
  // Main plates start at the preparation time of appliance entry 2 (520),
  // side trays at entry 3's (530), the others at 0; pieces earn no experience.
  const Case cases[] = {
      {"a pork chop", 0, true, {41}, {"41,", 521, 0, Products::Pc}},
      {"pork chop and corn", 1, true, {44, 41}, {"41,44,", 525, 0, Products::PcGc}},
      {"corn or zucchini, not both", 2, true, {41, 44, 46}, {"41,44,", 525, 0, Products::PcGc}},
      {"a main plate not yet on its slot", 3, false, {41, 48}, {"", 0, 0, -1}},
      {"a side tray opens itself", 4, false, {43, 42}, {"42,43,", 535, 0, Products::MpHp}},
      {"a side tray takes no pork chop", 5, true, {41, 49, 48}, {"48,49,", 530 + 8 + 9, 0, Products::BBb}},
      {"root beer on the mac and cheese", 7, false, {45, 47, 45}, {"45,47,", 5 + 7, 0, Products::RbMc}},
      {"zucchini on the corn dog", 10, false, {46, 50, 46}, {"46,50,", 6 + 10, 0, Products::CdGz}},
      {"a slot of no kind", 12, true, {47, 42}, {"", 0, 0, -1}},
  };
  for (const Case& c : cases) {
    // The same eleven pieces hang on every plate, so a refusal comes from the slot's kind or from
    // what already lies there, not from a missing piece.
    PlateParts parts = BBQPlate(c.slot, c.shown);
    Drop(parts, c.drops);
    ExpectOutcome(*parts.plate, c.want, c.name);
  }
}

// A sound is no sign of acceptance on this street. The checks therefore look at the ids, the flag
// and the shown pieces as well.
TEST_F(BBQTest, EveryFoodButThePorkChopSoundsAlsoWhenRefused) {
  PlateParts macPlate = BBQPlate(7, false);
  Drop(macPlate, {45});
  ExpectSounds({SoundState::SFX_BBQ_ITEM_ON_PLATE}, "root beer before the dish");
  EXPECT_TRUE(macPlate.plate->ingredientIDs.empty());
  EXPECT_FALSE(ProductManager::added);
  // The same root beer is accepted now that 47 lies on the plate. The order in this list matters,
  // because 45 first would be refused again.
  Drop(macPlate, {47, 45});
  EXPECT_TRUE(macPlate.holder->activeSelf());
  EXPECT_TRUE(macPlate.pieces[0]->activeSelf()) << "root beer shows the holder's first child";
  EXPECT_TRUE(ProductManager::added);
  // Empties the list without checking it, so that the next check sees the pork chop alone.
  TakeSounds();

  PlateParts main = BBQPlate(2, true);
  Drop(main, {41});
  ExpectSounds({SoundState::SFX_BBQ_GRILLED_CHICKEN_ON_PLATE}, "the pork chop");
  // Both layers with the dropped id must show, not just the first one found.
  EXPECT_EQ(main.ShownPieces(), (std::vector<int>{41, 41}));
  Drop(main, {48});
  // An accepted bread makes two sounds in this order, where the pork chop made only the second of
  // them.
  ExpectSounds({SoundState::SFX_BBQ_ITEM_ON_PLATE, SoundState::SFX_BBQ_GRILLED_CHICKEN_ON_PLATE}, "the bread");

  // Slot 2 again, but with no plate shown. The pork chop, which sounded on the shown plate, now
  // stays silent and goes back.
  PlateParts hidden = BBQPlate(2, false);
  Drop(hidden, {41});
  ExpectSounds({}, "a pork chop with no plate on the slot");
  EXPECT_FALSE(ProductManager::added);
}

// Three of the steps set the kitchen's flag once each, and the count runs on from 1 to 3. The pork
// chop step leaves the flag alone and moves the lesson on by its hide and show calls.
TEST_F(BBQTest, TheLessonsNoteThePiecesTheyAskFor) {
  tutorial->playing = true;
  tutorial->step = CompositionSteps::dragMashPotatoToPlate;
  Drop(BBQPlate(4, false), {42});
  EXPECT_EQ(flag->sets, 1);
  tutorial->step = CompositionSteps::rootBeerOnThePlate;
  // The dish has to be there before the root beer is accepted. The count rises by one for the two
  // drops, so the dish itself does not set the flag.
  Drop(BBQPlate(8, false), {47, 45});
  EXPECT_EQ(flag->sets, 2);
  tutorial->step = CompositionSteps::dragGrilledPotatoOnCornDogPlate;
  Drop(BBQPlate(11, false), {50, 46});
  EXPECT_EQ(flag->sets, 3);
  tutorial->step = CompositionSteps::dragPorkChopOnPlate;
  Drop(BBQPlate(0, true), {41});
  // The calls are not cleared between the steps, so this list also shows that the three steps
  // before made none.
  EXPECT_EQ(tutorial->calls, (std::vector<std::string>{"hide 131", "show 132"}));
  EXPECT_EQ(flag->sets, 3);
}

// A reset hides the holder, and a hidden main plate takes nothing. The next dish must therefore
// wait until the plate is shown again, and its price starts afresh at 520.
TEST_F(BBQTest, AResetMainPlateWaitsForItsPlateAgain) {
  PlateParts parts = BBQPlate(0, true);
  Drop(parts, {41, 46});
  EXPECT_EQ(parts.plate->productID, Products::PcGz);
  parts.plate->Reset();
  EXPECT_FALSE(parts.holder->activeSelf());
  Drop(parts, {41});
  EXPECT_TRUE(parts.plate->ingredientIDs.empty());
  // Does by hand what putting a new plate on the slot does; without it the second pork chop would
  // be refused like the first.
  parts.holder->SetActive(true);
  Drop(parts, {41, 48});
  ExpectOutcome(*parts.plate, {"41,48,", 520 + 1 + 8, 0, Products::PcB}, "the next plate");
}

// ------------------------------------------------------------------ breakfast

TEST_F(CompositionTest, ABreakfastPlateHoldsOneMainDishAndAnySides) {
  Street(7);
  struct Case {
    const char* name;
    std::vector<int> drops;
    Outcome want;
    // How many sides the global counter should have gained. Main dishes do not count, accepted or
    // refused.
    int sidesCounted;
  };
  // The plate starts at the capacity of appliance entry 3 (230); an id is
  // priced at entry id - 51.
  const Case cases[] = {
      {"bacon alone", {54}, {"54,", 234, 9, Products::B}, 0},
      {"a second main dish is refused", {54, 51}, {"54,", 234, 9, Products::B}, 0},
      {"bacon with fried tomatoes", {54, 52}, {"52,54,", 236, 11, Products::BFt}, 1},
      {"a side may come first", {53, 55, 56}, {"53,55,56,", 230 + 3 + 5 + 6, 22, Products::SsBnTt}, 2},
  };
  for (const Case& c : cases) {
    // The counter is global and outlives the plate, so without this the sides of one row would be
    // added to the next.
    Global::set_NoOfBreakfastIngredientsServed(0);
    PlateParts parts = OpenPlate({51, 52, 53, 54, 55, 56});
    for (const int id : c.drops) PlateComposition::SetPlateItemsForBreakfastStreet(*parts.plate, id);
    ExpectOutcome(*parts.plate, c.want, c.name);
    EXPECT_EQ(Global::NoOfBreakfastIngredientsServed(), c.sidesCounted) << c.name;
    // The refused second main dish sounds as well, so the wanted number is that of the drops.
    ExpectSounds(std::vector<SoundState>(c.drops.size(), SoundState::SFX_PLATE_ON_PLATE), c.name);
  }
}

TEST_F(CompositionTest, ABreakfastMainDishIsNotUsedUpButASideIs) {
  Street(7);
  PlateParts parts = OpenPlate({51, 52, 54});
  PlateComposition::SetPlateItemsForBreakfastStreet(*parts.plate, 54);
  EXPECT_FALSE(ProductManager::added);
  PlateComposition::SetPlateItemsForBreakfastStreet(*parts.plate, 52);
  EXPECT_TRUE(ProductManager::added);
  // The side dropped before left the flag true, so false here shows that refusing the egg clears
  // it.
  PlateComposition::SetPlateItemsForBreakfastStreet(*parts.plate, 51);
  EXPECT_FALSE(ProductManager::added) << "the refused egg goes back";
  EXPECT_FALSE(parts.Piece(51)->activeSelf());
}

// ------------------------------------------------------------------ waffle

class WaffleTest : public CompositionTest {
 protected:
  void SetUp() override {
    CompositionTest::SetUp();
    Street(8);
  }
  // The slab (its record named with "Slab") and a serving plate, each with the
  // same named layers.
  PlateParts Layered(const std::string& name, int slotId = 0) {
    // The name goes to the plate's record; a name with "Slab" in it marks the slab on which a
    // stack is built.
    PlateParts parts = Plate({}, slotId, name);
    // Listed in id order, so the index into parts.pieces is the id minus 57: pieces[1] is the
    // chocolate syrup and pieces[7] the ice cream.
    const std::pair<const char*, int> layers[] = {{"Waffle", 57},     {"ChocolateSyrup", 58}, {"Banana", 59},
                                                  {"Strawberry", 60}, {"Blackberries", 61},   {"StrawberrySyrup", 62},
                                                  {"MapleSyrup", 63}, {"Icecream", 64},       {"BlueberrySyrup", 65}};
    for (const auto& [layer, id] : layers) parts.pieces.push_back(Piece(parts.holder->transform(), layer, id));
    // A plate from the builder starts closed, so it is opened here; one test closes it again to
    // see food refused.
    parts.plate->canPutIngredients = true;
    return parts;
  }
  // The number after the id says where the food goes: 0 is a serving plate, 1 the slab and 2 the
  // storage. The last argument is the holder of a whole stack, and null when a single piece is
  // dropped.
  static void OnSlab(const PlateParts& slab, const std::vector<int>& ids) {
    for (const int id : ids) PlateComposition::SetPlateItemsForWaffle(*slab.plate, id, 1, nullptr);
  }
};

// The matched field follows the latest drop: false after the refused syrup, true once the ice
// cream is taken. Each layer costs its id minus 56, so ice cream with chocolate syrup comes to 8 +
// 2 = 10.
TEST_F(WaffleTest, AStackStartsWithAWaffleOrAnIceCream) {
  // A global count that other plates may have raised, so it is cleared for the check of exactly 1
  // below.
  Global::set_NoOfIceCreamDishesMade(0);
  PlateParts slab = Layered("WaffleSlab");
  OnSlab(slab, {58});
  EXPECT_TRUE(slab.plate->ingredientIDs.empty()) << "syrup on an empty slab";
  EXPECT_FALSE(slab.plate->matched);
  ExpectSounds({});

  OnSlab(slab, {64});
  EXPECT_TRUE(slab.plate->matched);
  EXPECT_TRUE(ProductManager::added);
  EXPECT_EQ(Global::NoOfIceCreamDishesMade(), 1);
  ExpectSounds({SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE});

  OnSlab(slab, {58});
  ExpectSounds({SoundState::SFX_SYRUP_ON_WAFFLE_ICECREAM});
  // A stack is no dish yet: its key is parsed, not matched.
  EXPECT_EQ(slab.plate->spriteName, "58,64,");
  EXPECT_EQ(slab.plate->productPrice, 2 + 8);
  EXPECT_EQ(slab.plate->XP, 20);
  EXPECT_EQ(slab.plate->productID, -1);
  EXPECT_EQ(slab.plate->ingredientContains, (std::vector<int>{58, 64}));
}

TEST_F(WaffleTest, AStackWithoutRoomForAPieceRefusesIt) {
  PlateParts slab = Layered("WaffleSlab");
  slab.pieces[7]->SetActive(true);  // an ice-cream layer left showing
  // The waffle is taken and leaves the flag true. The assertion below makes sure of that, as
  // otherwise the false after the ice cream would prove nothing.
  OnSlab(slab, {57});
  ASSERT_TRUE(ProductManager::added);
  // An ice cream needs a hidden layer to show, and the only one is already active. The refusal
  // must also keep its id out of the record.
  OnSlab(slab, {64});
  EXPECT_FALSE(ProductManager::added) << "no hidden ice-cream layer is left";
  EXPECT_FALSE(slab.plate->matched);
  EXPECT_FALSE(slab.plate->Contains(64));
}

// The fruit has to lie on the plate before the stack arrives, and the stack must carry a syrup.
// The test that follows shows a stack sent back when both are missing.
TEST_F(WaffleTest, AServingPlateTakesFruitThenASyrupedStack) {
  PlateParts slab = Layered("WaffleSlab");
  OnSlab(slab, {64, 58});
  PlateParts plate = Layered("ServingPlate");
  PlateComposition::SetPlateItemsForWaffle(*plate.plate, 59, 0, nullptr);
  EXPECT_TRUE(ProductManager::added);
  EXPECT_EQ(plate.plate->productPrice, 7 + 3) << "a fruit adds its own price to the plate's 7";
  // Drops the sounds of the slab and the fruit, so the next check hears the stack alone.
  TakeSounds();

  // An id of -1 means no single piece: the whole stack comes over through its holder, and its ids
  // join the banana's in one ascending key.
  PlateComposition::SetPlateItemsForWaffle(*plate.plate, -1, 0, slab.holder);
  ExpectSounds({SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE});
  EXPECT_TRUE(ProductManager::added);
  // The 17 is the plate's own 7 plus the stack's 10; the 3 that the banana had added is not part
  // of this sum.
  ExpectOutcome(*plate.plate, {"58,59,64,", 7 + 10, 22, Products::IChsB}, "ice cream, chocolate, banana");
  EXPECT_TRUE(plate.pieces[7]->activeSelf()) << "the stack's layers show on the plate by name";
  EXPECT_TRUE(plate.pieces[1]->activeSelf());
}

// The stack has no syrup and the plate no fruit. Building the stack left the flag true, so false
// afterwards shows that the refusal writes it.
TEST_F(WaffleTest, AStackWithoutSyrupOrAPlateWithoutFruitSendsTheStackBack) {
  PlateParts bare = Layered("WaffleSlab");
  OnSlab(bare, {57});
  PlateParts empty = Layered("ServingPlate");
  PlateComposition::SetPlateItemsForWaffle(*empty.plate, -1, 0, bare.holder);
  EXPECT_FALSE(ProductManager::added);
  EXPECT_TRUE(empty.plate->ingredientIDs.empty());

  // A single piece that belongs on the stack is refused at once.
  PlateComposition::SetPlateItemsForWaffle(*empty.plate, 62, 0, nullptr);
  EXPECT_TRUE(empty.plate->ingredientIDs.empty());
  EXPECT_FALSE(ProductManager::added);

  PlateParts closed = Layered("ServingPlate");
  // A banana is welcome on an open serving plate, as the test above shows, so the closed state
  // alone causes this refusal.
  closed.plate->canPutIngredients = false;
  PlateComposition::SetPlateItemsForWaffle(*closed.plate, 59, 0, nullptr);
  EXPECT_TRUE(closed.plate->ingredientIDs.empty());
}

// Storage takes a stack over as it is: 57 and 63 cost 1 + 7 = 8, without the 7 that a serving
// plate adds, and no fruit is needed.
TEST_F(WaffleTest, AParkedStackKeepsItsLayersAndItsPrice) {
  PlateParts slab = Layered("WaffleSlab");
  OnSlab(slab, {57, 63});
  PlateParts storage = Layered("Storage");
  PlateComposition::SetPlateItemsForWaffle(*storage.plate, -1, 2, slab.holder);
  EXPECT_TRUE(ProductManager::added);
  EXPECT_TRUE(storage.plate->matched);
  EXPECT_EQ(storage.plate->spriteName, "57,63,");
  EXPECT_EQ(storage.plate->productPrice, 1 + 7);
  EXPECT_EQ(storage.plate->ingredientContains, (std::vector<int>{57, 63}));
}

TEST_F(WaffleTest, AResetSlabStartsANewStack) {
  PlateParts slab = Layered("WaffleSlab");
  OnSlab(slab, {57, 65});
  slab.plate->Reset();
  // A syrup cannot start a stack, so its refusal shows that the waffle is forgotten. The slab was
  // not opened by hand after the reset and still takes the next stack.
  OnSlab(slab, {65});
  EXPECT_TRUE(slab.plate->ingredientIDs.empty());
  OnSlab(slab, {64, 62});
  EXPECT_EQ(slab.plate->spriteName, "62,64,");
  EXPECT_EQ(slab.plate->productPrice, 6 + 8);
}

// ------------------------------------------------------------------ ice cream

class TestIcecreamKitchen : public IcecreamKitchenManagerSprites {
  TRV_COMPONENT(TestIcecreamKitchen, "TestIcecreamKitchen")
};

class IcecreamTest : public CompositionTest {
 protected:
  void SetUp() override {
    CompositionTest::SetUp();
    Street(9);
    auto* kitchen = engine::GameObject::Create("IcecreamKitchen")->AddComponent<TestIcecreamKitchen>();
    kitchen->lavenderIcecreamSprite = Pictures("lavender");
    kitchen->raspberryIcecreamSprite = Pictures("raspberry");
    kitchen->matchaIcecreamSprite = Pictures("matcha");
    kitchen->caramelIcecreamSprite = Pictures("caramel");
  }
  // A cone: its record with the toppings and a "WaffleCone" holding the floss.
  PlateParts Cone() {
    // The five toppings come first, so the cone made next is child 5 of the holder, the position
    // one of the tests reads. The name "Item" matters too, since the move to a serving place
    // depends on it.
    PlateParts parts = Plate({71, 72, 73, 74, 75}, 0, "Item");
    engine::GameObject* cone = engine::GameObject::Create("WaffleCone", parts.holder->transform());
    // Hidden at first, so that a test can see the drop of 66 show it.
    engine::GameObject::Create("Floss", cone->transform())->SetActive(false);
    return parts;
  }
  // A serving place: a record whose holder carries its own record, the cone
  // with its floss first, the flavour picture "IceCream" and the toppings.
  struct Serving {
    // The outer record, on which the step is called; its item is the holder below.
    PlateParts place;
    engine::GameObject* holder;
    // The record on the holder itself, where a moved dish ends up. The tests read key, price and
    // dish from here and not from the outer record.
    ProductManager* record;
  };
  Serving ServingPlace() {
    Serving s{Plate({}, 0, "Place"), nullptr, nullptr};
    s.holder = engine::GameObject::Create("Served", s.place.slot->transform());
    s.record = s.holder->AddComponent<ProductManager>();
    s.record->item = s.holder;
    // The order of the children is fixed: the cone is child 0, the flavour picture child 1, and
    // toppings 71 to 73 are children 2 to 4. The tests find them by these positions.
    engine::GameObject* cone = engine::GameObject::Create("Cone", s.holder->transform());
    engine::GameObject::Create("Floss", cone->transform())->SetActive(false);
    auto* icecream = engine::GameObject::Create("IceCream", s.holder->transform());
    icecream->AddComponent<engine::SpriteRenderer>();
    icecream->SetActive(false);
    for (const int id : {71, 72, 73}) Piece(s.holder->transform(), "Topping" + std::to_string(id), id);
    s.place.plate->item = s.holder;
    Step();
    return s;
  }
  // Index 0 adds a single piece to a cone, and no stack is passed. Index 1 moves a finished cone.
  static void OnCone(const PlateParts& cone, const std::vector<int>& ids) {
    for (const int id : ids) PlateComposition::SetPlateItemsForIcecreamStreet(*cone.plate, id, 0, nullptr);
  }
};

// The pieces may come in any order: the caramel goes on before the cone and the key is still
// "66,70,". Lavender with sour patch costs 1 + 2 + 3 = 6. Toppings alone add up price and
// experience but match no dish.
TEST_F(IcecreamTest, AConeIsTheFlossConeWithAFlavourAndToppings) {
  struct Case {
    const char* name;
    std::vector<int> drops;
    Outcome want;
  };
  // Entry k is id - 66; the cone earns no experience.
  const Case cases[] = {
      {"lavender with sour patch", {66, 67, 71}, {"66,67,71,", 1 + 2 + 3, 21, Products::LSp}},
      {"a plain caramel", {70, 66}, {"66,70,", 1 + 6, 16, Products::C}},
      {"matcha with three toppings",
       {66, 69, 75, 73, 72},
       {"66,69,72,73,75,", 1 + 8 + 5 + 7 + 9, 36, Products::MTpWcCc}},
      {"toppings alone are no ice cream", {71, 72}, {"71,72,", 3 + 5, 11, -1}},
  };
  for (const Case& c : cases) {
    PlateParts cone = Cone();
    OnCone(cone, c.drops);
    ExpectOutcome(*cone.plate, c.want, c.name);
  }
  // Stands after the loop, so it covers all the cones: no drop in any row makes a sound.
  ExpectSounds({});
}

TEST_F(IcecreamTest, TheConeShowsItsFlossAndItsToppings) {
  PlateParts cone = Cone();
  OnCone(cone, {66, 71});
  engine::GameObject* waffleCone = cone.holder->transform()->GetChild(5)->gameObject();
  EXPECT_TRUE(waffleCone->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_TRUE(cone.Piece(71)->activeSelf());
  EXPECT_FALSE(ProductManager::added) << "nothing on a cone is taken for a used-up piece";
}

// The level of entry 1 belongs to the lavender, so its picture is index 2. Key, price and
// experience must equal the cone's, and just the pieces on the cone may show: child 3, the unused
// topping 72, stays hidden.
TEST_F(IcecreamTest, AFinishedConeMovesToItsServingPlaceWithItsFlavourPicture) {
  SetIngredientLevel(1, 2);
  PlateParts cone = Cone();
  OnCone(cone, {66, 67, 71});
  Serving serving = ServingPlace();
  PlateComposition::SetPlateItemsForIcecreamStreet(*serving.place.plate, -1, 1, cone.holder);
  EXPECT_EQ(serving.record->spriteName, cone.plate->spriteName);
  EXPECT_EQ(serving.record->productID, Products::LSp);
  EXPECT_TRUE(serving.record->matched);
  EXPECT_EQ(serving.record->productPrice, cone.plate->productPrice);
  EXPECT_EQ(serving.record->XP, 21);
  engine::GameObject* icecream = serving.holder->transform()->GetChild(1)->gameObject();
  EXPECT_TRUE(icecream->activeSelf());
  EXPECT_EQ(PictureOf(icecream), "lavender_2");
  EXPECT_TRUE(serving.holder->transform()->GetChild(0)->GetChild(0)->gameObject()->activeSelf()) << "the floss";
  EXPECT_TRUE(serving.holder->transform()->GetChild(2)->gameObject()->activeSelf()) << "the sour patch";
  EXPECT_FALSE(serving.holder->transform()->GetChild(3)->gameObject()->activeSelf());
}

// Three different levels, so that reading the wrong entry shows as a wrong index. The entry does
// not follow the order of the ids: 68 reads entry 3, 70 entry 5 and 69 entry 7.
TEST_F(IcecreamTest, EachFlavourShowsWithItsOwnEntrysLevel) {
  SetIngredientLevel(3, 1);
  SetIngredientLevel(5, 2);
  SetIngredientLevel(7, 3);
  const std::pair<int, const char*> flavours[] = {{68, "raspberry_1"}, {70, "caramel_2"}, {69, "matcha_3"}};
  for (const auto& [flavour, picture] : flavours) {
    PlateParts cone = Cone();
    OnCone(cone, {66, flavour});
    Serving serving = ServingPlace();
    PlateComposition::SetPlateItemsForIcecreamStreet(*serving.place.plate, -1, 1, cone.holder);
    EXPECT_EQ(PictureOf(serving.holder->transform()->GetChild(1)->gameObject()), picture) << flavour;
  }
}

// The serving place must keep the dish after the emptied cone is reset.
TEST_F(IcecreamTest, ResettingTheConeLeavesTheServedIceCreamWhole) {
  PlateParts cone = Cone();
  OnCone(cone, {66, 68, 72});
  Serving serving = ServingPlace();
  PlateComposition::SetPlateItemsForIcecreamStreet(*serving.place.plate, -1, 1, cone.holder);
  // Empties the cone's own list. Were that list shared with the serving place, the served dish
  // would lose its ids here.
  cone.plate->Reset();
  EXPECT_TRUE(cone.plate->ingredientIDs.empty());
  EXPECT_EQ(serving.record->ingredientIDs, (std::vector<int>{66, 68, 72}));
  EXPECT_EQ(serving.record->productID, Products::RTp);

  // The opposite check: ids added to the reused cone must not appear in the dish already served.
  OnCone(cone, {66, 67});
  EXPECT_EQ(serving.record->ingredientIDs, (std::vector<int>{66, 68, 72})) << "the next cone is its own";
  ExpectOutcome(*cone.plate, {"66,67,", 1 + 2, 16, Products::L}, "the next cone");
}

TEST_F(IcecreamTest, OnlyAnItemMovesAndOnlyIndicesZeroAndOneDoAnything) {
  PlateParts cone = Cone();
  OnCone(cone, {66, 67});
  Serving serving = ServingPlace();
  engine::GameObject* other = engine::GameObject::Create("Scoop");
  // This object has a record and a key like a cone, but it is called "Scoop" and not "Item", so
  // nothing is moved and the serving key stays empty.
  other->AddComponent<ProductManager>()->spriteName = "66,";
  PlateComposition::SetPlateItemsForIcecreamStreet(*serving.place.plate, -1, 1, other);
  EXPECT_EQ(serving.record->spriteName, "");
  // Topping 71 has a piece on this cone and would be taken with index 0; with index 2 the call
  // leaves the plate as it was.
  PlateComposition::SetPlateItemsForIcecreamStreet(*cone.plate, 71, 2, nullptr);
  EXPECT_FALSE(cone.plate->Contains(71));
}

}  // namespace
}  // namespace composition_test
