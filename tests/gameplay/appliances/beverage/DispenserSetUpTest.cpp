// Which empty cup each street shows, how many dispensers its kitchen uses,
// and the scene's one manager.

#include "contracts/events/Festival.h"
#include "gameplay/appliances/beverage/BeverageFixture.h"

namespace beveragetest {
namespace {

// Checks what the beverage manager derives from the street, the game modes and the bought levels:
// the empty picture, the number of dispensers, the shared lights, the cup art and the single
// instance. The table-driven tests write a street's upgrade rows, build a manager whose record r
// is named after its number, and read the chosen level back from the sprite's name. The street,
// modes and rows must be in place before SetMainBeverageDispenser, ShowDispenser or
// DispenserCapacity is called, since the answers depend on them.
class DispenserSetUpTest : public BeverageTest {};

// All four levels are written to the tables, so the number in emptyCup tells which one the street
// read: barbecue has a 2 only in ingredient4 and must show Cup2_Empty. A "-" means the renderer
// has no sprite.
struct CupCase {
  const char* what;
  int street;
  int product0, product1, product2, ingredient4;  // bought levels
  bool superChef, pelbin;
  int festivalPhase;
  const char* emptyCup;  // the picture dispenser 0 shows
};

TEST_F(DispenserSetUpTest, EachStreetShowsTheEmptyCupOfTheLevelItReads) {
  const CupCase cases[] = {
      {"pasta: coffee's level", 0, 2, 0, 0, 0, false, false, 0, "Cup2_Empty"},
      {"pasta, super-chef: level 3", 0, 1, 0, 0, 0, true, false, 0, "Cup3_Empty"},
      {"bakery ignores super-chef mode", 3, 1, 0, 0, 0, true, false, 0, "Cup1_Empty"},
      {"bakery, Pelbin challenge: level 3", 3, 1, 0, 0, 0, false, true, 0, "Cup3_Empty"},
      {"barbecue: root beer is ingredient 4", 6, 0, 0, 0, 2, false, false, 0, "Cup2_Empty"},
      {"breakfast: juice is product 2", 7, 0, 0, 1, 0, false, false, 0, "Cup1_Empty"},
      {"tandoor: lassi is product 1", 17, 0, 2, 0, 0, false, false, 0, "Cup2_Empty"},
      {"festival: the phase played", 24, 0, 0, 0, 0, false, false, 2, "Cup2_Empty"},
      {"festival, super-chef: level 3", 24, 0, 0, 0, 0, true, false, 1, "Cup3_Empty"},
      {"bubble tea has no drink here", 10, 2, 0, 0, 0, false, false, 0, "-"},
  };
  for (const CupCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Managers of earlier cases are still in the scene, and the first of them would otherwise
    // remain the instance.
    BeverageManager::ResetForTests();
    Global::cityID = c.street;
    Global::isSuperChefGameMode = c.superChef;
    Global::isPelbinEventGameMode = c.pelbin;
    upgrades->Product(c.street, 0, c.product0);
    upgrades->Product(c.street, 1, c.product1);
    upgrades->Product(c.street, 2, c.product2);
    upgrades->Ingredient(c.street, 4, c.ingredient4);
    auto phase = kitchenkit::Install<contracts::Festival>(engine(), std::make_shared<FixedPhase>());
    phase->phase = c.festivalPhase;
    BeverageManager* m = Build(1, 4, std::string("Drinks") + c.what);
    m->SetMainBeverageDispenser(0);
    // Holds for bubble tea too: the renderer is on although it has no picture to draw.
    EXPECT_TRUE(m->spriteRanderer[0]->enabled());
    EXPECT_EQ(SpriteOf(m, 0), c.emptyCup);
  }
}

TEST_F(DispenserSetUpTest, TapasFrescaPicksItsProductButDrawsOnItsOwnCup) {
  Global::cityID = 13;
  upgrades->Product(13, 2, 3);
  BeverageManager* tamarind = Build(3);
  tamarind->spriteRanderer[2]->set_enabled(false);
  // The argument selects product 2, whose level 3 gives record 3, but the picture lands on
  // dispenser 0 of this manager; dispenser 2 must stay without one.
  tamarind->SetMainBeverageDispenser(2);
  EXPECT_EQ(SpriteOf(tamarind, 0), "Cup3_Empty");
  EXPECT_EQ(SpriteOf(tamarind, 2), "-");
}

// appliance is the row the capacity is written to and level its bought level. With {1, 2, 2, 3},
// level 1 gives 2 dispensers, while pasta bought at level 0 gives 3 in super-chef mode because
// level 3 is read instead.
struct CapacityCase {
  const char* what;
  int street, appliance, level;
  bool superChef, pelbin;
  int expected;
};

TEST_F(DispenserSetUpTest, KitchensUseAsManyDispensersAsTheDrinkMachineHolds) {
  // Capacities {1, 2, 2, 3} by level.
  const CapacityCase cases[] = {
      {"pasta coffee machine at level 1", 0, 2, 1, false, false, 2},
      {"pasta in super-chef mode: level 3", 0, 2, 0, true, false, 3},
      {"sandwich cola machine (appliance 0)", 4, 0, 0, false, false, 1},
      {"bakery machine is appliance 4", 3, 4, 1, false, false, 2},
      {"bakery, Pelbin: its highest level", 3, 4, 0, false, true, 3},
      {"ice cream counts unlocked flavours", 9, 3, 3, false, false, 0},
      {"bubble tea has none", 10, 2, 3, false, false, 0},
  };
  for (const CapacityCase& c : cases) {
    SCOPED_TRACE(c.what);
    Global::cityID = c.street;
    Global::isSuperChefGameMode = c.superChef;
    Global::isPelbinEventGameMode = c.pelbin;
    upgrades->Appliance(c.street, c.appliance, c.level, {1, 2, 2, 3});
    // A static call: the count follows from the street, the modes and the tables, and no manager
    // is built in this test.
    EXPECT_EQ(BeverageManager::DispenserCapacity(), c.expected);
  }
  Global::isSuperChefGameMode = false;
  Global::isPelbinEventGameMode = false;
  upgrades->Appliance(0, 2, 1, {1, 2, 2, 3});
  // The row just written would give 2 at level 1; once it is erased the lookup has to answer 0
  // instead of failing.
  upgrades->appliances.erase({0, 2});
  Global::cityID = 0;
  EXPECT_EQ(BeverageManager::DispenserCapacity(), 0) << "a street without the machine's row shows none";
}

// What every street read for its drink before the choices became a table:
// the empty cup dispenser 0 shows with products 0, 1, 2 bought to levels 1,
// 2, 3 and ingredient 4 at level 0, and the dispensers its machine holds
// when appliance e holds 10 + e cups.
struct StreetDrink {
  int street;
  const char* emptyCup;
  int capacity;
};

TEST_F(DispenserSetUpTest, EveryStreetReadsItsOwnCupRecordAndDrinkMachine) {
  // Street 17, for example, shows Cup2_Empty, so it reads product 1 (level 2), and its capacity 12
  // = 10 + 2 comes from appliance 2. Cup0_Empty marks the streets that read ingredient 4. Streets
  // 13 and 24 are absent because their cups depend on the fresca asked for and the festival phase,
  // which have cases of their own above.
  const StreetDrink streets[] = {
      {0, "Cup1_Empty", 12},  {1, "Cup1_Empty", 12},  {2, "Cup1_Empty", 12},  {3, "Cup1_Empty", 14},
      {4, "Cup1_Empty", 10},  {5, "Cup1_Empty", 10},  {6, "Cup0_Empty", 14},  {7, "Cup3_Empty", 10},
      {8, "Cup1_Empty", 10},  {9, "Cup1_Empty", 0},   {10, "-", 0},           {11, "Cup1_Empty", 10},
      {12, "-", 0},           {14, "Cup1_Empty", 12}, {15, "Cup0_Empty", 14}, {16, "-", 0},
      {17, "Cup2_Empty", 12}, {18, "Cup1_Empty", 10}, {19, "Cup1_Empty", 10}, {20, "Cup1_Empty", 10},
      {21, "-", 0},           {22, "-", 0},           {23, "-", 0},
  };
  for (const StreetDrink& c : streets) {
    SCOPED_TRACE("street " + std::to_string(c.street));
    BeverageManager::ResetForTests();
    Global::cityID = c.street;
    for (int product = 0; product < 3; ++product) upgrades->Product(c.street, product, product + 1);
    upgrades->Ingredient(c.street, 4, 0);
    for (int entry = 0; entry < 6; ++entry) upgrades->Appliance(c.street, entry, 0, {10 + entry});
    BeverageManager* m = Build(1, 4, "Drinks" + std::to_string(c.street));
    m->SetMainBeverageDispenser(0);
    EXPECT_EQ(SpriteOf(m, 0), c.emptyCup);
    EXPECT_EQ(BeverageManager::DispenserCapacity(), c.capacity);
  }
}

TEST_F(DispenserSetUpTest, ShowDispenserShowsTheMachineAndItsEmptyCup) {
  Street(0, 2, 0, 1);
  BeverageManager* m = Build(2);
  // Machine 0 stays hidden as Build left it. A machine is the parent of its cup, hence the
  // parent() in the checks.
  m->ShowDispenser(1);
  EXPECT_FALSE(m->colaDispencer[0]->transform()->parent()->gameObject()->activeSelf());
  EXPECT_TRUE(m->colaDispencer[1]->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(SpriteOf(m, 1), "Cup1_Empty");
}

TEST_F(DispenserSetUpTest, TheFirstManagerStaysTheInstanceUntilItIsDestroyed) {
  Street(0, 2);
  BeverageManager* first = Build(1, 4, "First");
  // Built without a reset in between, so both are alive at once and the second finds the place
  // taken.
  BeverageManager* second = Build(1, 4, "Second");
  EXPECT_EQ(BeverageManager::instance(), first);
  engine::Destroy(second->gameObject());
  Step();
  EXPECT_EQ(BeverageManager::instance(), first) << "a second manager going does not clear the first";
  engine::Destroy(first->gameObject());
  Step();
  EXPECT_EQ(BeverageManager::instance(), nullptr);
}

TEST_F(DispenserSetUpTest, LightsAreGreenUntilACupPours) {
  Street(0, 2);
  BeverageManager* m = Build(2);
  EXPECT_TRUE(m->greenLight->activeSelf()) << "creation sets the lights";
  EXPECT_FALSE(m->redLight->activeSelf());
  ShowAll(m);
  // One pouring cup is enough to turn the lights both dispensers share, although dispenser 0 is
  // idle.
  m->StartNow(1);
  EXPECT_TRUE(m->redLight->activeSelf());
  EXPECT_FALSE(m->greenLight->activeSelf());
}

TEST_F(DispenserSetUpTest, CupPicturesComeFromTheStreetsArtTable) {
  const struct {
    int street, fresca;
    int records;
    const char* readyAtLevel2;
  } cases[] = {
      {0, 0, 4, "Coffee_Ready_2"},
      {24, 0, 4, "Sorrel_Filled_2"},
      {13, 2, 4, "TamarindFresca_Filled_2"},
      {9, 0, 12, "SpearmintSmoothie_Filled_2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.street);
    BeverageManager* m = Build(1, 0, "Drinks" + std::to_string(c.street));
    // Build made no records here, so those counted come from the street's art. The assertion also
    // ends the test before colaSprites[2] is read from a list that is too short.
    ASSERT_EQ(m->ReadCupArt(c.street, c.fresca), c.records);
    ASSERT_EQ(m->colaSprites[2].sprites.size(), 2u);
    EXPECT_EQ(m->colaSprites[2].spriteName[1], c.readyAtLevel2);
    EXPECT_EQ(m->colaSprites[2].sprites[1]->name(), c.readyAtLevel2);
    if (c.street == 9) {
      // Street 9 keeps four records to a flavour: record 2 is spearmint at level 2, and record 4 +
      // 2 = 6 is rose at level 2.
      EXPECT_EQ(m->colaSprites[6].spriteName[0], "RoseSmoothie_Empty_2");
    }
  }
  // Begins with four scene records, unlike the managers in the loop, so a list emptied by a street
  // without art would show.
  BeverageManager* none = Build(1, 4, "BubbleTea");
  EXPECT_EQ(none->ReadCupArt(10), 0);
  EXPECT_EQ(none->colaSprites.size(), 4u) << "a street without cup art keeps the scene's";
}

}  // namespace
}  // namespace beveragetest
