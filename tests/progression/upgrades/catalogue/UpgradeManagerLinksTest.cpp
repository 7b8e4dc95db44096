// What the catalogue answers other layers through contracts::UpgradeCatalogue,
// while the UpgradeManager object exists, and how the program puts one in
// place for the whole run.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "UpgradeTestSupport.h"
#include "contracts/Contract.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "progression/upgrades/catalogue/UpgradeManagerLinks.h"

namespace upgradetest {
namespace {

// Compares what contracts::UpgradeCatalogue answers with UpgradeManager's static tables and the
// saved preferences. CreateManager makes a manager inside a test, with ParseUpgradeData called
// first where data is wanted. InstallUpgradeManagerForRun sets up one for the whole run that reads
// the catalogue at the first request, and loadPending tells whether that is still to come. Saved
// levels are put into the preferences before the catalogue is read. Tables and preferences are
// static state, so the tests that go through several fresh runs destroy the manager and reset
// before each round.
template <class Link>
Link* Find() {
  return engine::FindCurrentService<Link>();
}

// A missing row becomes nullopt, so a case can expect no answer without dereferencing a null
// pointer. A present row gives the price at the level it now has, which ties the check to the
// saved level as well as to the price list.
template <class Row>
std::optional<int> PriceOf(const Row* row) {
  return row ? std::optional<int>(ValueAtLevel(row->price, row->upgradeLevel)) : std::nullopt;
}

class UpgradeManagerLinksTest : public UpgradeTest {
 protected:
  // The packaged catalogue with bought levels: garlic bread 2, tomato sauce 3,
  // red sauce pans 1, and the tables outside at 2.
  void LoadWithLevels() {
    // The number in the key is the item's place in the saved table. On street 0 it equals the item
    // number, so these three reach product 1, ingredient 1 and appliance 1.
    SaveInt("PUL1", 2);
    SaveInt("IUL1", 3);
    SaveInt("AUL1", 1);
    // Just the name and the level are filled in, so the costs that a test later reads for this
    // item, such as 2000 coins for level 3, have to come from the packaged data.
    InteriorUpgrade tables;
    tables.name = "tables";
    tables.upgradeLevel = 2;
    engine::PlayerPrefs::SetString("interior0", engine::ToJson(tables));
    // The saves above must be in place by now, since the levels the tests expect are the saved
    // ones.
    UpgradeManager::ParseUpgradeData(PackagedGameData());
    manager = CreateManager();
  }
  // Not an owning pointer: it is valid until the manager's object is destroyed, and the test that
  // destroys it sets it again before the next use.
  UpgradeManager* manager = nullptr;
};

TEST_F(UpgradeManagerLinksTest, EveryMemberIsAnsweredFromTheCatalogue) {
  LoadWithLevels();
  // The value is a function, so the lookup runs in the loop after loading, and an optional, so a
  // missing answer can be told from 0.
  struct Case {
    const char* call;
    std::function<std::optional<int>()> value;
    std::optional<int> expected;
  };
  // What stands for a missing answer depends on the member: nullopt for levels and for the counts
  // of one street, 0 for preparation times, -1 for costs and an empty list for a street's records.
  const std::optional<int> none;
  const Case cases[] = {
      // Kitchen, plate and tray records: prices and capacities at the bought level.
      {"Kitchen product(0,1) price", [] { return PriceOf(Find<contracts::UpgradeCatalogue>()->productUpgrade(0, 1)); },
       8},
      {"Kitchen product(0,6)", [] { return PriceOf(Find<contracts::UpgradeCatalogue>()->productUpgrade(0, 6)); }, none},
      {"Kitchen product(21,0)", [] { return PriceOf(Find<contracts::UpgradeCatalogue>()->productUpgrade(21, 0)); },
       none},
      {"Plate ingredient(0,1) price",
       [] { return PriceOf(Find<contracts::UpgradeCatalogue>()->ingredientUpgrade(0, 1)); }, 8},
      {"Plate appliance(0,1) capacity",
       [] {
         // Appliance 1 was saved at level 1, so this reads entry 1 of the capacity list.
         const ApplianceUpgrade* a = Find<contracts::UpgradeCatalogue>()->applianceUpgrade(0, 1);
         return std::optional<int>(ValueAtLevel(a->capacity, a->upgradeLevel));
       },
       3},
      {"Trays product(0,5) price", [] { return PriceOf(Find<contracts::UpgradeCatalogue>()->productUpgrade(0, 5)); },
       10},
      // Levels.
      {"Callout productUpgradeLevel(0,1)",
       [] { return Find<contracts::UpgradeCatalogue>()->productUpgradeLevel(0, 1); }, 2},
      {"Callout productMaxUpgradeLevel(0,1)",
       [] { return Find<contracts::UpgradeCatalogue>()->productMaxUpgradeLevel(0, 1); }, 3},
      {"Callout applianceUpgradeLevel(0,1)",
       [] { return Find<contracts::UpgradeCatalogue>()->applianceUpgradeLevel(0, 1); }, 1},
      {"Callout ingredientUpgradeLevel(0,7)",
       [] { return Find<contracts::UpgradeCatalogue>()->ingredientUpgradeLevel(0, 7); }, none},
      {"Sprite ingredientUpgradeLevel(0,1)",
       [] { return Find<contracts::UpgradeCatalogue>()->ingredientUpgradeLevel(0, 1); }, 3},
      {"Sprite productUpgradeLevel(21,0)",
       [] { return Find<contracts::UpgradeCatalogue>()->productUpgradeLevel(21, 0); }, none},
      // Unlock levels.
      {"Customers ingredientUnlockLevel(0,4)",
       [] { return Find<contracts::UpgradeCatalogue>()->ingredientUnlockLevel(0, 4); }, 12},
      {"Customers ingredientUnlockLevel(0,-1)",
       [] { return Find<contracts::UpgradeCatalogue>()->ingredientUnlockLevel(0, -1); }, none},
      {"InGame productUnlockLevel(0,4)", [] { return Find<contracts::UpgradeCatalogue>()->productUnlockLevel(0, 4); },
       18},
      {"InGame applianceUnlockLevel(0,6)",
       [] { return Find<contracts::UpgradeCatalogue>()->applianceUnlockLevel(0, 6); }, 20},
      {"InGame applianceUnlockLevel(24,0)",
       [] { return Find<contracts::UpgradeCatalogue>()->applianceUnlockLevel(24, 0); }, none},
      // Preparation times at the bought level and at the top level.
      {"Sound AppliancePreparationTime(0,1)",
       [] { return std::optional<int>(Find<contracts::UpgradeCatalogue>()->AppliancePreparationTime(0, 1)); }, 5},
      {"Sound ApplianceTopPreparationTime(0,1)",
       [] { return std::optional<int>(Find<contracts::UpgradeCatalogue>()->ApplianceTopPreparationTime(0, 1)); }, 3},
      {"Sound AppliancePreparationTime(0,9)",
       [] { return std::optional<int>(Find<contracts::UpgradeCatalogue>()->AppliancePreparationTime(0, 9)); }, 0},
      {"Sound FestivalPreparationTime(24,0)",
       [] { return std::optional<int>(Find<contracts::UpgradeCatalogue>()->FestivalPreparationTime(24, 0)); }, 0},
      {"Sound autoFryerCroquetteTimeTapas",
       [] { return std::optional<int>(Find<contracts::UpgradeCatalogue>()->autoFryerCroquetteTimeTapas()); }, 3},
      // The experience table and the table sizes of the cloud snapshot.
      {"Progression playerXP initialTarget",
       [] { return std::optional<int>(Find<contracts::UpgradeCatalogue>()->playerXP()->initialTarget); }, 50},
      {"Progression productUpgradeLevelCount",
       [] { return std::optional<int>(Find<contracts::UpgradeCatalogue>()->productUpgradeLevelCount()); }, 6},
      {"Progression ingredientUpgradeLevelCount",
       [] { return std::optional<int>(Find<contracts::UpgradeCatalogue>()->ingredientUpgradeLevelCount()); }, 7},
      {"Progression interiorUpgradeLevelCount",
       [] { return std::optional<int>(Find<contracts::UpgradeCatalogue>()->interiorUpgradeLevelCount()); }, 3},
      {"Progression productUpgradeStartimeCount",
       [] { return std::optional<int>(Find<contracts::UpgradeCatalogue>()->productUpgradeStartimeCount()); }, 7},
      {"Progression newCitiesIngredientItemCount",
       [] { return std::optional<int>(Find<contracts::UpgradeCatalogue>()->newCitiesIngredientItemCount()); }, 12},
      {"Progression exteriorUpgradeCount(0)",
       [] { return Find<contracts::UpgradeCatalogue>()->exteriorUpgradeCount(0); }, 3},
      {"Progression productUpgradeCount(20)",
       [] { return Find<contracts::UpgradeCatalogue>()->productUpgradeCount(20); }, 3},
      {"Progression applianceUpgradeCount(21)",
       [] { return Find<contracts::UpgradeCatalogue>()->applianceUpgradeCount(21); }, none},
      // Menus.
      {"MainMenu applianceUpgradeCostCoins(0,1,2)",
       [] { return std::optional<int>(Find<contracts::UpgradeCatalogue>()->applianceUpgradeCostCoins(0, 1, 2)); }, 700},
      {"MainMenu applianceUpgradeCostCoins(0,1,4)",
       [] { return std::optional<int>(Find<contracts::UpgradeCatalogue>()->applianceUpgradeCostCoins(0, 1, 4)); }, -1},
      {"MainMenu applianceUpgradeCostCoins(21,0,1)",
       [] { return std::optional<int>(Find<contracts::UpgradeCatalogue>()->applianceUpgradeCostCoins(21, 0, 1)); }, -1},
      {"Menu isExteriorUpgradeStarted(0,9)",
       [] { return std::optional<int>(Find<contracts::UpgradeCatalogue>()->isExteriorUpgradeStarted(0, 9)); }, 0},
      // The city map's records.
      {"CityMap productUpgrades(0) size",
       [] {
         // The six products of street 0 are numbered 0 to 5, which is why product(0,6) above is
         // expected to be missing.
         return std::optional<int>(static_cast<int>(Find<contracts::UpgradeCatalogue>()->productUpgrades(0).size()));
       },
       6},
      {"CityMap productUpgrades(0)[1] level",
       [] { return std::optional<int>(Find<contracts::UpgradeCatalogue>()->productUpgrades(0)[1]->upgradeLevel); }, 2},
      {"CityMap exteriorUpgrades(0)[0] coins of level 3",
       [] {
         // The costs are indexed by the level to be reached, so entry 3 can be read while the
         // tables stand at level 2.
         return std::optional<int>(Find<contracts::UpgradeCatalogue>()->exteriorUpgrades(0)[0]->upgradeCostCoins[3]);
       },
       2000},
      {"CityMap applianceUpgrades(22) size",
       [] {
         // A street without appliance records gives an empty list, so a caller can loop over the
         // result without a null check.
         return std::optional<int>(static_cast<int>(Find<contracts::UpgradeCatalogue>()->applianceUpgrades(22).size()));
       },
       0},
      {"CityMap progress food, with levels bought",
       [] {
         // The comparison's bool becomes 1 or 0 to fit the table; the share itself is not pinned
         // to a number.
         return std::optional<int>(Find<contracts::UpgradeCatalogue>()->progress().currentFoodUpgradeProgress > 0.0f);
       },
       1},
  };
  // The service is looked up anew for every row. A wrong answer is reported under the row's label
  // and the loop goes on to the next.
  for (const Case& c : cases) EXPECT_EQ(c.value(), c.expected) << c.call;

  // The exterior bonuses at each item's level: the tables at 2, the others at 0.
  const std::vector<contracts::InteriorUpgradeBonus> bonuses =
      Find<contracts::UpgradeCatalogue>()->InteriorUpgradeBonuses(0);
  // Stops on a wrong size, because the checks below index into the list.
  ASSERT_EQ(bonuses.size(), 3u);
  EXPECT_EQ(bonuses[0].tipValue, 1);
  EXPECT_EQ(bonuses[0].extraCustomer, 2);
  EXPECT_FLOAT_EQ(bonuses[0].tipTime, 1.0f);
  EXPECT_FLOAT_EQ(bonuses[0].customerWaitTime, 3.0f);
  // An item at level 0 keeps its place in the list with a bonus of 0, so positions still match the
  // item numbers.
  EXPECT_EQ(bonuses[2].tipValue, 0);
  EXPECT_TRUE(Find<contracts::UpgradeCatalogue>()->InteriorUpgradeBonuses(21).empty());
}

TEST_F(UpgradeManagerLinksTest, TheWritesGoThroughToTheCatalogue) {
  LoadWithLevels();
  // The tip bonus is one value for customers and for the wipe.
  Find<contracts::UpgradeCatalogue>()->set_extraTipAmount(4);
  // The value set through the contract appears in the static field, so both sides work on one
  // copy.
  EXPECT_EQ(UpgradeManager::extraTipAmount, 4);
  Find<contracts::UpgradeCatalogue>()->set_extraTipAmount(0);
  EXPECT_EQ(Find<contracts::UpgradeCatalogue>()->extraTipAmount(), 0);

  // A running exterior timer is seen by the menus.
  UpgradeManager::Exterior(0, 1)->isUpgradeStarted = true;
  // The flag was changed on the record itself, and the contract shows it without a refresh.
  EXPECT_TRUE(Find<contracts::UpgradeCatalogue>()->isExteriorUpgradeStarted(0, 1));

  // The city map's refresh applies the tables to the street's records.
  UpgradeManager::productUpgradeLevel[0] = 1;
  // Unlike the flag above, a kitchen level is held twice, in the flat table and in the street's
  // record. The record keeps its old 0 until RefreshStreet brings the table's 1 over.
  EXPECT_EQ(Find<contracts::UpgradeCatalogue>()->productUpgradeLevel(0, 0), 0);
  Find<contracts::UpgradeCatalogue>()->RefreshStreet(0);
  EXPECT_EQ(Find<contracts::UpgradeCatalogue>()->productUpgradeLevel(0, 0), 1);

  // The profile reset, in the wipe's order, then its saves.
  contracts::UpgradeCatalogue* wipe = Find<contracts::UpgradeCatalogue>();
  // The resets must come before the saves. Saved first, the old levels would stay in the
  // preferences and return at the next load.
  wipe->ResetUpgradeLevel();
  wipe->ResetInteriorUpgradeTimer();
  wipe->ResetObject();
  wipe->SaveUpgradeLevel();
  wipe->SaveObject();
  // The record itself is back from 2 to 0, with no RefreshStreet call after the reset.
  EXPECT_EQ(Find<contracts::UpgradeCatalogue>()->productUpgradeLevel(0, 1), 0);
  // LoadWithLevels put 2 under this key, so 0 proves that the reset level was written.
  EXPECT_EQ(SavedInt("PUL1"), 0);
  EXPECT_EQ(Find<contracts::UpgradeCatalogue>()->InteriorUpgradeBonuses(0)[0].extraCustomer, 0);
  // The exterior record is saved whole as JSON, so it is parsed back to look at its level, which
  // was 2 before.
  EXPECT_EQ(engine::FromJson<InteriorUpgrade>(engine::PlayerPrefs::GetString("interior0"))->upgradeLevel, 0);
}

TEST_F(UpgradeManagerLinksTest, TheCatalogueIsThereOnlyWhileTheObjectIs) {
  // No manager has been created yet, so the lookup gives null rather than a catalogue without
  // data.
  EXPECT_EQ(Find<contracts::UpgradeCatalogue>(), nullptr);
  LoadWithLevels();
  ASSERT_NE(Find<contracts::UpgradeCatalogue>(), nullptr);
  // DestroyImmediate finishes the destruction inside the call, so the checks below need no engine
  // step in between. Both ways to the catalogue, the service and instance(), must be gone by then.
  engine::DestroyImmediate(manager->gameObject());
  EXPECT_EQ(Find<contracts::UpgradeCatalogue>(), nullptr);
  EXPECT_EQ(UpgradeManager::instance(), nullptr);

  // A stand-in installed later stays when the object goes.
  manager = CreateManager();
  ASSERT_NE(Find<contracts::UpgradeCatalogue>(), nullptr);
  // Overriding one member is enough, because the contract's other members have default bodies.
  struct StandIn : contracts::UpgradeCatalogue {
    bool isExteriorUpgradeStarted(int, int) override { return true; }
  };
  auto standIn = std::make_shared<StandIn>();
  // Takes the place of the service registered for the manager, which is still alive at this point.
  engine().SetService<contracts::UpgradeCatalogue>(standIn);
  engine::DestroyImmediate(manager->gameObject());
  // The manager's end may withdraw its own registration but not whatever happens to be registered:
  // clearing the service without comparing would remove this replacement as well.
  EXPECT_EQ(Find<contracts::UpgradeCatalogue>(), standIn.get());
  EXPECT_EQ(UpgradeManager::instance(), nullptr);
}

TEST_F(UpgradeManagerLinksTest, BeforeTheCatalogueIsLoadedEveryAnswerIsTheMissingOne) {
  // The capture starts before the manager exists, so that the error logged during its creation is
  // included.
  engine::LogCapture log;
  CreateManager();
  // The unusual capitals belong to the logged text, so the two have to be changed together.
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "IngredientUpgrade is NUll"));
  // No ParseUpgradeData call came before this, so even street 0 has no records. The answers take
  // the same forms as for an unknown street or item: null, nullopt, 0, an empty list or -1.
  EXPECT_EQ(Find<contracts::UpgradeCatalogue>()->productUpgrade(0, 0), nullptr);
  EXPECT_EQ(Find<contracts::UpgradeCatalogue>()->playerXP(), nullptr);
  EXPECT_EQ(Find<contracts::UpgradeCatalogue>()->exteriorUpgradeCount(0), std::nullopt);
  EXPECT_EQ(Find<contracts::UpgradeCatalogue>()->interiorUpgradeLevelCount(), 0);
  EXPECT_TRUE(Find<contracts::UpgradeCatalogue>()->InteriorUpgradeBonuses(0).empty());
  EXPECT_EQ(Find<contracts::UpgradeCatalogue>()->applianceUpgradeCostCoins(0, 0, 1), -1);
  EXPECT_EQ(Find<contracts::UpgradeCatalogue>()->AppliancePreparationTime(0, 1), 0);
  // These three calls have no result to compare. They must get through the empty tables without an
  // exception, which the log count below checks.
  Find<contracts::UpgradeCatalogue>()->RefreshStreet(0);
  Find<contracts::UpgradeCatalogue>()->ResetObject();
  Find<contracts::UpgradeCatalogue>()->SaveObject();
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(UpgradeManagerLinksTest, TheProgramsManagerAnswersBeforeTheFirstSceneIsBuiltAndStaysForTheRun) {
  SaveInt("PUL1", 2);
  // Gets one entry for each scene built. A nullopt means the builder found no catalogue or no
  // record, which a plain 0 would not make clear.
  std::vector<std::optional<int>> seenByBuilders;
  // The price is asked for inside the scene's builder, so a manager that appeared after the scene
  // was built would be too late and leave a nullopt here.
  auto probe = [&seenByBuilders] {
    engine::GameObject::Create("Street");
    auto* upgrades = engine::FindCurrentService<contracts::UpgradeCatalogue>();
    seenByBuilders.push_back(upgrades ? PriceOf(upgrades->productUpgrade(0, 1)) : std::nullopt);
  };
  engine::SceneManager::RegisterScene("First", probe);
  engine::SceneManager::RegisterScene("Second", probe);

  // Has to come before the first LoadScene, as the first builder already asks for a price.
  InstallUpgradeManagerForRun();
  engine::SceneManager::LoadScene("First");
  Step();
  // Loading another scene replaces the first one and its ordinary objects; the manager has to
  // survive that to answer the second builder.
  engine::SceneManager::LoadScene("Second");
  Step();

  // Each builder must have run once. The size is checked first because the next lines index the
  // list.
  ASSERT_EQ(seenByBuilders.size(), 2u);
  EXPECT_EQ(seenByBuilders[0], 8) << "garlic bread at its saved level 2, from the packaged data";
  EXPECT_EQ(seenByBuilders[1], 8) << "the object outlives the first scene";
  ASSERT_NE(UpgradeManager::instance(), nullptr);
  EXPECT_EQ(UpgradeManager::instance()->gameObject()->name(), "UpgradeManager");
  // Counts the objects as well, since a second manager made along the way need not show through
  // instance().
  EXPECT_EQ(engine::FindObjectsOfType<UpgradeManager>().size(), 1u) << "installed once";
}

// The run's manager answers from the first frame, but the catalogue is read
// only when something first asks for it: the first screens show none of it.
// Whatever asks first gets it read, with the saved levels, and a save asked
// for first does not store the empty tables over them.
TEST_F(UpgradeManagerLinksTest, TheRunsCatalogueIsReadForItsFirstReaderNotOnTheFirstFrame) {
  using Kind = UpgradeManager::KitchenKind;
  // One way of being the first to need the catalogue. The ask function drops the answer, because
  // what counts is the load it sets off.
  struct Reader {
    const char* name;
    std::function<void()> ask;
  };
  // Calls through the contract and direct static calls are both listed, since each path has to set
  // off the load by itself.
  const Reader readers[] = {
      {"a kitchen record, through the contract", [] { Find<contracts::UpgradeCatalogue>()->productUpgrade(0, 1); }},
      {"the experience table, through the contract", [] { Find<contracts::UpgradeCatalogue>()->playerXP(); }},
      {"the street's upgrade shares, through the contract", [] { Find<contracts::UpgradeCatalogue>()->progress(); }},
      {"an exterior record", [] { UpgradeManager::Exterior(0, 0); }},
      {"a kitchen level's slot", [] { UpgradeManager::KitchenLevelSlot(Kind::Product, 0, 1); }},
      {"a save of every kitchen level", [] { UpgradeManager::SaveUpgradeLevel(); }},
      {"a save of every exterior record", [] { UpgradeManager::SaveObject(); }},
  };
  // The builder makes one object and asks nothing of the catalogue, so the load is still pending
  // when the reader's turn comes.
  engine::SceneManager::RegisterScene("Agreement", [] { engine::GameObject::Create("Agreement"); });
  for (const Reader& reader : readers) {
    SCOPED_TRACE(reader.name);
    // A fresh run on a profile with garlic bread bought to level 2.
    for (UpgradeManager* old : engine::FindObjectsOfType<UpgradeManager>()) engine::DestroyImmediate(old->gameObject());
    // The tables are static and outlive the object. Without this reset the second reader would
    // find the catalogue that the first one caused to be read.
    UpgradeManager::ResetForTests();
    SaveInt("PUL1", 2);
    InstallUpgradeManagerForRun();
    engine::SceneManager::LoadScene("Agreement");
    Step();
    Step();

    ASSERT_NE(UpgradeManager::instance(), nullptr);
    EXPECT_TRUE(contracts::Served<contracts::UpgradeCatalogue>()) << "the contract is served from the first frame";
    // Being served and being loaded are separate states: finding the service must not count as
    // asking it for data.
    EXPECT_TRUE(UpgradeManager::loadPending());
    EXPECT_TRUE(UpgradeManager::productUpgradePerCity.empty()) << "read before anything asked";

    reader.ask();
    // Checked ahead of the price below, because that lookup is a reader too and would load the
    // catalogue even if the reader under test had not.
    EXPECT_FALSE(UpgradeManager::loadPending());
    ASSERT_FALSE(UpgradeManager::productUpgradePerCity.empty());
    // Index 1 of the flat table is garlic bread, the item saved under PUL1.
    EXPECT_EQ(UpgradeManager::productUpgradeLevel[1], 2);
    EXPECT_EQ(PriceOf(Find<contracts::UpgradeCatalogue>()->productUpgrade(0, 1)), 8);
    // This matters above all for the two save readers: they must load first and then write, so
    // that the 2 is written back instead of being lost.
    EXPECT_EQ(SavedInt("PUL1"), 2) << "the saved level is kept";
  }
}

// The start-up reads the game-data document for every owner. While the run's
// catalogue waits for its first ask, the document gives it only the
// experience table the menus show, and the first ask reads the rest; once
// read, a document read later (a downloaded copy) reads the whole catalogue
// again over the saved levels.
TEST_F(UpgradeManagerLinksTest, TheStartUpsDocumentLeavesAWaitingCatalogueUnreadButItsExperienceTable) {
  SaveInt("PUL1", 2);
  InstallUpgradeManagerForRun();
  Step();
  // Stops if the catalogue has been read already, since the checks below would then say nothing
  // about waiting.
  ASSERT_TRUE(UpgradeManager::loadPending());

  Global::gameData = PackagedGameData();
  UpgradeManager::ReadGameDataAtStart(Global::gameData);
  EXPECT_TRUE(UpgradeManager::loadPending());
  EXPECT_TRUE(UpgradeManager::productUpgradePerCity.empty()) << "the kitchen tables were read at start-up";
  // In a run that has read no document yet, this same call loads the whole catalogue, as the list
  // of readers above shows. Here the experience table is already present, so the call can answer
  // without that.
  const contracts::PlayerXP* xp = Find<contracts::UpgradeCatalogue>()->playerXP();
  ASSERT_NE(xp, nullptr);
  EXPECT_FALSE(xp->target.empty());
  EXPECT_TRUE(UpgradeManager::loadPending()) << "the player's level read the whole catalogue";

  // A product's price needs the kitchen tables, so this is the request that ends the waiting.
  EXPECT_EQ(PriceOf(Find<contracts::UpgradeCatalogue>()->productUpgrade(0, 1)), 8);
  EXPECT_FALSE(UpgradeManager::loadPending());
  EXPECT_EQ(UpgradeManager::productUpgradeLevel[1], 2);

  // The save is changed while the table still holds 2, which makes a second read visible: the 3
  // has to come from the preferences.
  SaveInt("PUL1", 3);
  UpgradeManager::ReadGameDataAtStart(Global::gameData);
  EXPECT_EQ(UpgradeManager::productUpgradeLevel[1], 3) << "a document read after the first ask left the catalogue";
}

// An exterior install under way on the current street resumes as the
// catalogue is read, not before (there is no record to time before).
TEST_F(UpgradeManagerLinksTest, AnInstallUnderWayResumesWhenTheRunsCatalogueIsRead) {
  InteriorUpgrade tables;
  tables.name = "tables";
  tables.upgradeLevel = 1;
  tables.isUpgradeStarted = true;
  // A start time of now makes this an install that has just begun, so it is still running when the
  // catalogue is read a moment later.
  tables.startDate = UpgradeManager::ExteriorDateText(UpgradeManager::ExteriorClockNow());
  engine::PlayerPrefs::SetString("interior0", engine::ToJson(tables));
  // Timers resume for the current street, so this must be the street to which the saved record
  // belongs.
  Global::cityID = 0;

  InstallUpgradeManagerForRun();
  Step();
  UpgradeManager* manager = UpgradeManager::instance();
  ASSERT_NE(manager, nullptr);
  // The flags are indexed by street, then by item. The manager exists at this point, but no record
  // has been read.
  EXPECT_FALSE(manager->newCitiesisUpgradeTimerStarted[0][0]);

  // This lookup is the first request: it loads the catalogue, and the timer has been resumed by
  // the time it returns.
  ASSERT_NE(UpgradeManager::Exterior(0, 0), nullptr);
  EXPECT_TRUE(UpgradeManager::Exterior(0, 0)->isUpgradeStarted);
  EXPECT_TRUE(manager->newCitiesisUpgradeTimerStarted[0][0]);
  EXPECT_FALSE(manager->newCitiesisUpgradeTimerStarted[0][1]) << "only the items with an install under way";
}

// The reminders scheduled at quit count the street's install timers. On a run
// that never read the catalogue, it is read for that only when the saved
// progress holds an install that may be running; otherwise there is nothing
// to count and the whole game data would be parsed at quit for a zero.
TEST_F(UpgradeManagerLinksTest, TheQuitRemindersReadTheCatalogueOnlyForASavedInstall) {
  InteriorUpgrade running;
  running.name = "tables";
  running.upgradeLevel = 1;
  running.isUpgradeStarted = true;
  running.startDate = UpgradeManager::ExteriorDateText(UpgradeManager::ExteriorClockNow());
  // Copies the running record and clears the flag and the start date, so the two cases differ in
  // nothing else. A bought level alone must not cause a read.
  InteriorUpgrade finished = running;
  finished.isUpgradeStarted = false;
  finished.startDate.clear();
  // The two results are kept apart because a read need not lead to an exterior reminder: the
  // unreadable record and the kitchen install both cause a read and leave the exterior count at 0.
  struct Case {
    const char* name;
    std::function<void()> save;
    bool catalogueRead;
    bool exteriorReminder;
  };
  const Case cases[] = {
      {"a new profile", [] {}, false, false},
      {"an exterior bought and installed",
       [&] { engine::PlayerPrefs::SetString("interior0", engine::ToJson(finished)); }, false, false},
      {"an exterior install under way", [&] { engine::PlayerPrefs::SetString("interior0", engine::ToJson(running)); },
       true, true},
      {"an exterior record that does not read", [] { engine::PlayerPrefs::SetString("interior0", "{broken"); }, true,
       false},
      {"a kitchen install under way",
       [] {
         // A kitchen install is saved as a start time in a family of global values, not as a JSON
         // record, so looking through the exterior records alone would miss it.
         Global::FindFamily(UpgradeManager::cityOneProductUpgradeStartimeConst)
             ->set(1, 0, GlobalValue(int32_t{UpgradeManager::GetEpochTime(engine::DateTime::UtcNow())}));
       },
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (UpgradeManager* old : engine::FindObjectsOfType<UpgradeManager>()) engine::DestroyImmediate(old->gameObject());
    // Tables, preferences and globals are all cleared, so that an install saved by one case cannot
    // cause a read in the next.
    UpgradeManager::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    // The street and the timer switch are set after the globals are reset, so that the reset
    // cannot undo them.
    Global::cityID = 0;
    Global::set_isUpgradeTimerEnabled(true);
    // Runs on cleared preferences and before the manager is installed, so the manager meets the
    // progress as if an earlier run had saved it.
    c.save();
    InstallUpgradeManagerForRun();
    Step();
    ASSERT_TRUE(UpgradeManager::loadPending());

    // Both calculations run in every case, exterior first, and the check below covers the two
    // together: it does not tell which of them caused a read.
    UpgradeManager::CalculateUpgradeNotificationTime();
    UpgradeManager::CalculateKitchenUpgradeNotificationTime();
    // Comes straight after the calculations, before any lookup that could load the catalogue by
    // itself.
    EXPECT_EQ(!UpgradeManager::loadPending(), c.catalogueRead);
    EXPECT_EQ(Global::upgradeNotificationTime() > 0, c.exteriorReminder);
    // One running exterior install counts as one item; the kitchen install adds nothing to this
    // number.
    EXPECT_EQ(Global::noOfItemsForNotification, c.exteriorReminder ? 1 : 0);
    // Without a read there is no kitchen install to time, so the result must be 0. For the cases
    // that do read, the kitchen time is left unchecked.
    if (!c.catalogueRead) {
      EXPECT_EQ(Global::KitchenUpgradeNotificationTime(), 0);
    }
  }
}

}  // namespace
}  // namespace upgradetest
