// The level's customer table: records from the level rows, dessert demand,
// upgrade bonuses, star targets and the handler's registration.

#include <gtest/gtest.h>

#include <set>

#include "CustomersTestSupport.h"
#include "gameplay/level/session/LevelRandom.h"

using namespace customers_test;

namespace {

// The first draw of a level with this seed: 0 picks a 25 % dessert share, 1 a 35 % one.
int ShareDraw(int seed) { return engine::RandomGenerator(static_cast<uint32_t>(seed)).Range(0, 2); }

// Counts in the live table; the totals table never carries the dessert flag.
int DessertCustomers(const CustomerHandler& handler) {
  int count = 0;
  for (const auto& record : handler.customerDetails) count += record->isOrderedSpecialItem ? 1 : 0;
  return count;
}

// Row i asks for one item, product 3, with 30 s of patience. Spawn times are 4 s apart, so Rows(3)
// spawns at 0, 4 and 8. The id equals the row's index because the table ends at a row whose id
// differs from its position.
std::vector<std::string> Rows(int count, int firstSpawn = 0) {
  std::vector<std::string> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back(std::to_string(i) + ",1,30," + std::to_string(firstSpawn + 4 * i) + ",3");
  return rows;
}

}  // namespace

// Products 0 and 7 have names and 44 has none, so the joined text ends in a comma: 14 + 1 + 12 + 1
// = 28 characters.
TEST(CustomerDetailTest, RecordNamesItsOrderAndOwnsItsList) {
  std::vector<int> order{0, 7, 44};
  CustomerDetail record(2, 3, order, false, false, false, false, 37.5f, 6.0f, 0, 0, false, 0, 5, false, false, 0,
                        false);
  // Unknown ids leave empty names, so their separators stay.
  EXPECT_EQ(record.itemName, "pasta_redsauce,garlic_bread,");
  EXPECT_EQ(record.itemName.size(), 28u);
  EXPECT_FLOAT_EQ(record.heartMeter, 37.5f);
  EXPECT_FLOAT_EQ(record.tipTimeIncreased, 5.0f);
  // Changing the caller's vector after construction shows whether the record kept a list of its
  // own; a shared one would now start with 9.
  order[0] = 9;
  EXPECT_EQ(record.itemID, (std::vector<int>{0, 7, 44}));
  // Names follow the order of the list, not the order of the ids.
  EXPECT_EQ(CustomerDetail::BuildItemName({11, 4}), "cheese_cake,expesso_coffee");
}

TEST_F(CustomersTest, TableIsBuiltFromTheLevelRecordsRows) {
  Global::cityID = 0;
  BuildStreet(4, 3);
  ASSERT_TRUE(LevelData::ParseLevelDataLite(
      R"({"ReferenceLevel": 12, "SIZE": 2, "TARGET": 120, "TIME": 90, "C1": "0,2,40,0,3|7", "C2": "1,1,35,6,3"})"));
  Global::tipEarnedInCurrentLevel = 9;
  // A leftover tip from an earlier level makes the reset to 0 visible further down.
  Global::totalTipRecievedInALevel = 9;
  StartLevel();

  // ASSERT rather than EXPECT: Live and Totals index without a bounds check, so a short table has
  // to stop the test here.
  ASSERT_EQ(handler->customerDetails.size(), 2u);
  ASSERT_EQ(handler->customerDetailsForTotal.size(), 2u);
  for (int id = 0; id < 2; ++id) {
    EXPECT_EQ(Live(id).id, id);
    EXPECT_NE(&Live(id), &Totals(id)) << "the totals table holds records of its own";
    EXPECT_EQ(Live(id).itemID, Totals(id).itemID);
    EXPECT_FALSE(Live(id).isSpawned || Live(id).isOrdered || Live(id).isServed);
  }
  EXPECT_EQ(Live(0).itemID, (std::vector<int>{3, 7}));
  EXPECT_EQ(Live(0).numberOfItemOrdered, 2);
  EXPECT_FLOAT_EQ(Live(0).waitingTime, 40.0f);
  EXPECT_FLOAT_EQ(Live(1).spawnTime, 6.0f);
  EXPECT_EQ(Live(1).itemName, "pasta_redsauce_olive_cheese");

  // One entry per customer, in row order, holding how many items that customer asks for.
  EXPECT_EQ(CustomerHandler::customerItemOrderNumber, (std::vector<int>{2, 1}));
  EXPECT_EQ(Global::totalNoOfCustomers, 2);
  // Two customers give 8, so the payable tip grows by 4 for a customer; the five customers of the
  // upgrade test give 20.
  EXPECT_EQ(Global::totalTipPayableInALevel, 8);
  EXPECT_EQ(Global::totalTipRecievedInALevel, 0);
  EXPECT_EQ(handler->cDetails.size(), 0u);
  EXPECT_EQ(LevelData::levelTarget, (std::array<int, 3>{120, 147, 180}));

  // A delivery changes the live order only.
  Live(0).itemID->pop_back();
  // With a list shared between the tables this would read {3} after the pop.
  EXPECT_EQ(Totals(0).itemID, (std::vector<int>{3, 7}));
}

// The second target is the same on the streets compared, while the third is higher away from
// street 0: a first target of 120 gives 180 there and 184 on street 1. In demo mode the same 120
// gives 28 as the second target and 50 or 52 as the third.
TEST_F(CustomersTest, StarTargetsFollowTheOneStarTarget) {
  struct Case {
    int street, target;
    bool demo;
    int second, third;
  };
  const Case cases[] = {
      {0, 120, false, 147, 180}, {1, 120, false, 147, 184}, {0, 100, false, 122, 150},
      {5, 100, false, 122, 153}, {0, 120, true, 28, 50},    {3, 120, true, 28, 52},
  };
  BuildStreet(2, 2);
  for (const Case& c : cases) {
    Global::cityID = c.street;
    // Written in each round, false as well as true, because the flag is shared state and would
    // otherwise carry over to the next case.
    ServerDataHandler::set_OpenDemoLevel(c.demo);
    SetRows(Rows(2), c.target);
    // The same handler starts level after level, so these rounds also need StartLevel to replace
    // the previous table and targets.
    StartLevel();
    EXPECT_EQ(LevelData::levelTarget, (std::array<int, 3>{c.target, c.second, c.third}))
        << "street " << c.street << " target " << c.target << " demo " << c.demo;
  }
}

// The share of the customer count is rounded down. Two customers give 0.5 or 0.7, so none; three
// give 0.75 or 1.05, so none or one; ten give 2.5 or 3.5, so two or three.
TEST_F(CustomersTest, DessertShareDependsOnTheDrawAndTheCustomerCount) {
  Global::cityID = 2;
  Global::set_ChurrosUnlocked(1);
  BuildStreet(2, 2);
  for (int n : {2, 3, 10}) {
    for (int seed = 1; seed <= 12; ++seed) {
      // Reseeding right before the start ties the level to ShareDraw, which takes the first number
      // of a fresh generator with the same seed. If StartLevel drew anything else from the level's
      // generator before the share, the expected counts would no longer match.
      LevelRandom::InitState(seed);
      SetRows(Rows(n));
      StartLevel();
      const bool larger = ShareDraw(seed) == 1;
      const int expected = n == 2 ? 0 : n == 3 ? (larger ? 1 : 0) : (larger ? 3 : 2);
      EXPECT_EQ(DessertCustomers(*handler), expected) << n << " customers, seed " << seed;
      for (size_t i = 0; i < handler->customerDetails.size(); ++i) {
        if (Live(static_cast<int>(i)).isOrderedSpecialItem) {
          // With the churros unlocked, a chosen customer on street 2 asks for product 65.
          EXPECT_EQ(Live(static_cast<int>(i)).specialItemID, 65);
        }
        EXPECT_FALSE(Totals(static_cast<int>(i)).isOrderedSpecialItem) << "the demand is kept in the live table only";
      }
      EXPECT_TRUE(handler->customerDemandingSpecialItem.empty());
    }
  }
}

// The choice of customers is random, so both halves run over 30 seeds. Before the tutorial is done
// customer 0 must be passed over for every seed; afterwards it is enough that one seed picks that
// customer.
TEST_F(CustomersTest, PizzaStreetsFirstCustomerWaitsForItsTutorialBeforeTheTruffle) {
  Global::cityID = 1;
  Global::set_ChocolateTruffleUnlocked(1);
  BuildStreet(2, 2);
  bool firstEverDemanded = false;
  for (bool tutorialDone : {false, true}) {
    Global::set_isPizzaFirstOrderOnBoardingDone(tutorialDone);
    for (int seed = 1; seed <= 30; ++seed) {
      LevelRandom::InitState(seed);
      SetRows(Rows(3));
      StartLevel();
      if (!tutorialDone) {
        EXPECT_FALSE(Live(0).isOrderedSpecialItem) << "seed " << seed;
      }
      // Gathers over the seeds of the second half only; while tutorialDone is false the right side
      // is false and leaves the result as it was.
      firstEverDemanded |= tutorialDone && Live(0).isOrderedSpecialItem;
      // The counter must equal the current table after each of the 60 starts, so it has to begin
      // again at every level and not add up across them.
      EXPECT_EQ(Global::noOfChocolateTruffleOrderedInALevel, DessertCustomers(*handler));
    }
  }
  EXPECT_TRUE(firstEverDemanded) << "after the tutorial the first customer may order the truffle";
}

// Product 11 is the cheese cake and 10 the other dessert. The first part unlocks 11 alone, the
// second unlocks 10 as well.
TEST_F(CustomersTest, PastaStreetDessertFollowsWhatIsUnlocked) {
  Global::cityID = 0;
  BuildStreet(2, 2);

  Global::set_IsSpecialItem_2_Unlocked(1);
  SetRows(Rows(10));
  StartLevel();
  // Ten customers give at least two desserts for either share, so this holds without knowing the
  // draw. It also keeps the loop below from passing on a table with no dessert in it.
  ASSERT_GT(DessertCustomers(*handler), 0);
  for (const auto& record : handler->customerDetails)
    if (record->isOrderedSpecialItem) {
      EXPECT_EQ(record->specialItemID, 11);
    }
  EXPECT_EQ(Global::noOfCheeseCakeOrderedInALevel, DessertCustomers(*handler));

  // With both desserts each chosen customer gets one of them; only the cheese
  // cakes are counted.
  Global::set_IsSpecialItem_1_Unlocked(1);
  std::set<int> seen;
  for (int seed = 1; seed <= 10; ++seed) {
    LevelRandom::InitState(seed);
    // The ten rows set before the loop are still in LevelData, so only the seed differs from one
    // start to the next.
    StartLevel();
    int cheeseCakes = 0;
    for (const auto& record : handler->customerDetails) {
      if (!record->isOrderedSpecialItem) continue;
      seen.insert(record->specialItemID);
      cheeseCakes += record->specialItemID == 11 ? 1 : 0;
    }
    EXPECT_EQ(Global::noOfCheeseCakeOrderedInALevel, cheeseCakes);
  }
  // Across the ten seeds both desserts must turn up, and no third product.
  EXPECT_EQ(seen, (std::set<int>{10, 11}));
}

// The first case locks the dessert on a street that normally serves it. The others leave it
// unlocked, so the mode or the street alone has to suppress the demand.
TEST_F(CustomersTest, NoDessertDemandWhereTheStreetOrModeHasNone) {
  struct Case {
    const char* what;
    int street;
    bool unlock, superChef, pelbin;
  };
  const Case cases[] = {
      {"locked dessert", 2, false, false, false},    {"super-chef level", 2, true, true, false},
      {"ticketed chef event", 2, true, false, true}, {"street without a kitchen", 21, true, false, false},
      {"festival street", 24, true, false, false},
  };
  BuildStreet(2, 2);
  for (const Case& c : cases) {
    Global::cityID = c.street;
    Global::set_ChurrosUnlocked(c.unlock ? 1 : 0);
    // Both mode flags are rewritten for each case, so the super-chef case does not leak into the
    // ones after it.
    Global::isSuperChefGameMode = c.superChef;
    Global::isPelbinEventGameMode = c.pelbin;
    for (int seed = 1; seed <= 5; ++seed) {
      LevelRandom::InitState(seed);
      // Ten customers would bring two or three desserts on an ordinary level, so a count of 0 is
      // not the result of rounding down.
      SetRows(Rows(10));
      StartLevel();
      EXPECT_EQ(DessertCustomers(*handler), 0) << c.what;
    }
  }
}

// The two bonuses are summed field by field: 2 + 1 = 3 extra tip, 1 + 1 = 2 extra customers, 3 + 0
// = 3 and 4 + 2 = 6 seconds. Three rows therefore become five customers.
TEST_F(CustomersTest, InteriorUpgradesLengthenPatienceAndAddCustomers) {
  Global::cityID = 3;
  auto upgrades = std::make_shared<FakeUpgrades>();
  upgrades->bonuses = {{2, 1, 3.0f, 4.0f}, {1, 1, 0.0f, 2.0f}};
  Install<contracts::UpgradeCatalogue>(upgrades);
  BuildStreet(2, 2);
  SetRows({"0,2,40,0,3|7", "1,1,35,20,4", "2,1,30,40,5"}, 100, 90.0f);
  engine::LogCapture log;
  StartLevel();

  EXPECT_EQ(upgrades->extraTip, 3);
  ASSERT_EQ(handler->customerDetails.size(), 5u);
  ASSERT_EQ(handler->customerDetailsForTotal.size(), 5u);
  // T = 3 and W = 6 seconds on every customer of the rows, in both tables.
  const float loaded[] = {40.0f, 35.0f, 30.0f};
  for (int id = 0; id < 3; ++id) {
    // Both times lengthen the patience: 40 + 3 + 6 = 49, then 44 and 39. Only the 3 is also kept
    // as tipTimeIncreased.
    EXPECT_FLOAT_EQ(Live(id).waitingTime, loaded[id] + 9.0f);
    EXPECT_FLOAT_EQ(Totals(id).waitingTime, loaded[id] + 9.0f);
    EXPECT_FLOAT_EQ(Live(id).tipTimeIncreased, 3.0f);
    EXPECT_FLOAT_EQ(Totals(id).tipTimeIncreased, 3.0f);
  }
  EXPECT_TRUE(log.Contains("Customer Details => Before 0 Details  40"));
  EXPECT_TRUE(log.Contains("Customer Details => After 0 Details  49 waitTimeToBeAdd 6 tipTimeToBeIncreased 3"));

  // Two extra customers, 5 s apart after the last, with the first customer's patience.
  for (int id = 3; id < 5; ++id) {
    EXPECT_EQ(Live(id).id, id);
    EXPECT_EQ(Totals(id).id, id);
    // The first customer's patience is copied after it was lengthened, 49 and not 40, yet the
    // added records have no tipTimeIncreased of their own.
    EXPECT_FLOAT_EQ(Live(id).waitingTime, 49.0f);
    EXPECT_FLOAT_EQ(Live(id).tipTimeIncreased, 0.0f);
    EXPECT_FALSE(Live(id).isOrderedSpecialItem);
    EXPECT_NE(&Live(id), &Totals(id));
    EXPECT_EQ(Live(id).itemID, Totals(id).itemID);
    // The added orders are not fixed here, but the item count has to agree with the length of the
    // list.
    EXPECT_EQ(static_cast<int>(Live(id).itemID->size()), Live(id).numberOfItemOrdered);
  }
  // The last row spawns at 40, so the additions come at 45 and 50.
  EXPECT_FLOAT_EQ(Live(3).spawnTime, 45.0f);
  EXPECT_FLOAT_EQ(Live(4).spawnTime, 50.0f);

  EXPECT_EQ(LevelData::maxCustomer, 5);
  // The level clock is lengthened too, from the 90 s given to SetRows to 104.
  EXPECT_FLOAT_EQ(LevelData::levelTimer, 104.0f);
  EXPECT_EQ(CustomerHandler::customerItemOrderNumber.size(), 5u);
  EXPECT_EQ(Global::totalNoOfCustomers, 5);
  EXPECT_EQ(Global::totalTipPayableInALevel, 20);
}

TEST_F(CustomersTest, ChefEventAndFestivalLevelsTakeNoUpgradeBonus) {
  auto upgrades = std::make_shared<FakeUpgrades>();
  upgrades->bonuses = {{2, 1, 3.0f, 4.0f}};
  Install<contracts::UpgradeCatalogue>(upgrades);
  BuildStreet(2, 2);

  // Super-chef: the rows only; the previous level's totals and targets stay.
  Global::cityID = 2;
  Global::isSuperChefGameMode = true;
  Global::set_ChurrosUnlocked(1);
  // SetRows below overwrites the first target with 120. The 7 and 9 are marks that show the other
  // two are not worked out in this mode.
  LevelData::levelTarget = {95, 7, 9};
  Global::totalNoOfCustomers = 6;
  SetRows(Rows(10), 120);
  StartLevel();
  EXPECT_EQ(handler->customerDetails.size(), 10u);
  EXPECT_FLOAT_EQ(Live(0).waitingTime, 30.0f);
  EXPECT_EQ(DessertCustomers(*handler), 0);
  // The table holds ten records, yet both level totals are expected at 0, so the 6 set above must
  // not survive.
  EXPECT_EQ(Global::totalNoOfCustomers, 0);
  EXPECT_EQ(Global::totalTipPayableInALevel, 0);
  EXPECT_EQ(LevelData::levelTarget, (std::array<int, 3>{120, 7, 9}));
  // FakeUpgrades starts at -1, so a 0 proves that the value was written and not merely left alone.
  EXPECT_EQ(upgrades->extraTip, 0) << "the extra tip of the last level is cleared";
  EXPECT_EQ(CustomerHandler::customerItemOrderNumber.size(), 10u);

  // The festival street: targets as usual, no bonus.
  Global::isSuperChefGameMode = false;
  Global::cityID = 24;
  SetRows(Rows(2), 120);
  StartLevel();
  EXPECT_EQ(handler->customerDetails.size(), 2u);
  EXPECT_FLOAT_EQ(Live(0).waitingTime, 30.0f);
  // Street 24 takes the higher third target, 184, like the other streets after street 0.
  EXPECT_EQ(LevelData::levelTarget, (std::array<int, 3>{120, 147, 184}));
  EXPECT_EQ(Global::totalNoOfCustomers, 2);
}

TEST_F(CustomersTest, AnEmptyLevelLogsAndStillSetsItsTargets) {
  Global::cityID = 4;
  auto upgrades = std::make_shared<FakeUpgrades>();
  // Two extra customers are on offer, but with no first customer to take the patience from the
  // table has to stay empty.
  upgrades->bonuses = {{0, 2, 0.0f, 0.0f}};
  Install<contracts::UpgradeCatalogue>(upgrades);
  BuildStreet(2, 2);
  SetRows({}, 100);
  engine::LogCapture log;
  StartLevel();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Customer Details is Null pls check it again"));
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_EQ(Global::totalNoOfCustomers, 0);
  EXPECT_EQ(Global::totalTipPayableInALevel, 0);
  EXPECT_EQ(LevelData::levelTarget, (std::array<int, 3>{100, 122, 153}));
}

// Reading stops at the first bad row, and later rows are dropped even when they are good: in the
// first case row 2 is readable but only row 0 is kept. The log numbers rows from 1, so with one
// row kept the bad one is C2.
TEST_F(CustomersTest, AnUnreadableRowEndsTheTableBeforeIt) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int declared;  // LevelData::maxCustomer as the reader left it
    int kept;
  };
  const Case cases[] = {
      {"an item count that is not a number", {"0,1,30,0,3", "1,x,30,5,3", "2,1,30,9,3"}, 3, 1},
      {"more item ids than its count", {"0,1,30,0,3", "1,1,30,5,3|4"}, 2, 1},
      {"an item id that is not a number", {"0,2,30,0,3|a"}, 1, 0},
      {"an id that is not its row", {"0,1,30,0,3", "5,1,30,5,3"}, 2, 1},
      {"a negative item count", {"0,1,30,0,3", "1,-1,30,5,3"}, 2, 1},
      {"a missing fifth cell", {"0,1,30,0"}, 1, 0},
      {"fewer rows than customers", {"0,1,30,0,3", "1,1,30,4,3"}, 3, 2},
  };
  Global::cityID = 5;
  BuildStreet(2, 2);
  for (const Case& c : cases) {
    SetRows(c.rows);
    // Has to follow SetRows, which sets the count to the number of rows. The last case declares 3
    // for two rows, so the third is reported as C3.
    LevelData::maxCustomer = c.declared;
    // A new capture for each case keeps an error of the previous one from satisfying the check.
    engine::LogCapture log;
    StartLevel();
    EXPECT_EQ(static_cast<int>(handler->customerDetails.size()), c.kept) << c.what;
    EXPECT_EQ(static_cast<int>(handler->customerDetailsForTotal.size()), c.kept) << c.what;
    // The declared count is lowered to the kept rows, so it agrees with the size of the table.
    EXPECT_EQ(LevelData::maxCustomer, c.kept) << c.what;
    EXPECT_EQ(Global::totalNoOfCustomers, c.kept) << c.what;
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Customer_Debug] Level row C" + std::to_string(c.kept + 1)))
        << c.what;
  }
}

// Too few ids are filled up with 0 and raise no error, unlike too many, which end the table. Three
// items with the ids 7 and 8 become {7, 8, 0}.
TEST_F(CustomersTest, RowCellsAreReadLikeTheLevelFilesWriteThem) {
  Global::cityID = 5;
  BuildStreet(2, 2);
  // Blanks around the numbers are allowed; missing item ids are product 0.
  SetRows({"0, 3 ,30,0, 7 | 8 ", "1,3,25,4,9"});
  engine::LogCapture log;
  StartLevel();
  ASSERT_EQ(handler->customerDetails.size(), 2u);
  EXPECT_EQ(Live(0).itemID, (std::vector<int>{7, 8, 0}));
  EXPECT_EQ(Live(0).numberOfItemOrdered, 3);
  EXPECT_EQ(Live(1).itemID, (std::vector<int>{9, 0, 0}));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

// The parts every street builds its customers of: ten on some streets,
// eleven for the festival truck, nine elsewhere and for an unknown id.
TEST(CustomerChildCountTest, EveryStreetBuildsItsCustomersOfTheirOwnParts) {
  const std::set<int> ten = {3, 4, 6, 9, 10, 11, 15, 16, 18, 20};
  for (int street = -1; street <= 25; ++street) {
    const int expected = street == 24 ? 11 : ten.contains(street) ? 10 : 9;
    EXPECT_EQ(CustomerHandler::DefaultChildCountForStreet(street), expected) << "street " << street;
  }
}

// The order matters: the starting value 8 can be seen only before BuildStreet, and the city has to
// be set before it because creating the handler fixes the count, 10 for street 11.
TEST_F(CustomersTest, OneHandlerPerSceneWithTheStreetsChildCount) {
  EXPECT_EQ(CustomerHandler::customerDefaultChildCount, 8) << "before any handler";
  const std::pair<int, int> streets[] = {{0, 9}, {3, 10}, {6, 10}, {20, 10}, {14, 9}, {24, 11}, {21, 9}};
  for (auto [street, children] : streets) EXPECT_EQ(CustomerHandler::DefaultChildCountForStreet(street), children);

  Global::cityID = 11;
  BuildStreet(1, 1);
  EXPECT_EQ(CustomerHandler::customerDefaultChildCount, 10);
  EXPECT_EQ(CustomerHandler::instance(), handler);
  EXPECT_TRUE(contracts::Served<contracts::Customers>()) << "the table answers for a scene without the program";
  EXPECT_TRUE(contracts::Get<contracts::Customers>().HasCustomers());

  auto* second = engine::GameObject::Create("SecondHandler");
  second->AddComponent<CustomerHandler>();
  // The duplicate is removed with its whole object by the next frame, and the first handler stays
  // the instance.
  Step();
  EXPECT_EQ(engine::GameObject::Find("SecondHandler"), nullptr);
  EXPECT_EQ(CustomerHandler::instance(), handler);

  // The reservations are static and could outlive the handler, so one is planted to show that
  // destroying the handler clears them.
  CustomerHandler::_tapServeReservations[0][3] = 1;
  engine::Destroy(handler->gameObject());
  Step();
  EXPECT_TRUE(CustomerHandler::_tapServeReservations.empty());
  EXPECT_EQ(CustomerHandler::instance(), nullptr);
  EXPECT_FALSE(contracts::Served<contracts::Customers>());
  // Get still returns something to ask once the service is gone, and it reports no customers.
  EXPECT_FALSE(contracts::Get<contracts::Customers>().HasCustomers());
}

TEST_F(CustomersTest, HandlerStartsTheLevelClockAtItsFirstFrame) {
  // Thirty frames of 0.1 s bring the clock to about 3 s before the handler exists, so a start time
  // taken from the clock differs from the initial 0. The bound of 2.9 leaves room for float
  // rounding.
  Step(30, 0.1f);
  BuildStreet(1, 1);
  EXPECT_FLOAT_EQ(handler->startTime, 0.0f);
  Step();
  EXPECT_GT(handler->startTime, 2.9f);
  EXPECT_FLOAT_EQ(handler->startTime, engine::Time::time());
}

// A regular is recognised by a name found inside a longer one, with -1 for no match. The same
// Abeni figure is regular 5 on street 2 and none on street 14.
TEST_F(CustomersTest, CustomerCharacterKnowsWhichRegularItIs) {
  const std::pair<const char*, int> names[] = {
      {"Customer_Xander_Anim", 1}, {"Charlotte", 6}, {"SophiaKobe", 3}, {"Samantha2", 2}, {"Bob", -1}};
  for (auto [name, number] : names) EXPECT_EQ(CustomerID::RegularNumberFromName(name), number) << name;

  for (auto [street, expected] : {std::pair{2, 5}, std::pair{14, -1}}) {
    Global::cityID = street;
    auto* figure = engine::GameObject::Create("Figure");
    auto* move = figure->AddComponent<TestMoveCustomer>();
    // The parent is called just "Figure", so the number has to come from the name of the
    // animator's object. The link must be in place before Step, when the marker works out its
    // number.
    move->customerAnimator =
        engine::GameObject::Create("Abeni_Skin", figure->transform())->AddComponent<engine::Animator>();
    auto* marker = figure->AddComponent<CustomerID>();
    Step();
    EXPECT_EQ(marker->iCustomerDailyQuestID, expected) << "street " << street;
  }
}
