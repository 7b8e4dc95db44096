// The saved upgrade state: the keys of every kitchen level, start time and
// exterior record, the merge of saved values into a fresh catalogue, a
// restart on the same store, and the resets.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "UpgradeTestSupport.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/PreferenceWrites.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

namespace upgradetest {
namespace {

using Kind = UpgradeManager::KitchenKind;

// Street 1 (the pizza street) with one exterior item and two products in
// place of its packaged ones, plus the packaged pasta street.
std::string WithPizzaStreet(std::string data) {
  engine::JsonNode parsed = engine::JsonNode::Parse(data);
  parsed.Remove("Pizza_ExteriorUpgrades");
  parsed.Remove("Pizza_Product_ID");
  data = parsed.Dump();
  const std::string extra =
      "\"Pizza_ExteriorUpgrades\":[{\"exterior_name\":\"awning\",\"exterior_id\":0,\"exterior_MaxUpgradeLevel\":2,"
      "\"exterior_coincost\":\"0,10,20\",\"exterior_gemcost\":\"0,0,1\",\"exterior_xpreward\":\"0,1,2\","
      "\"extra_customers\":\"0,1,2\",\"exterior_waittime\":\"0,1,2\",\"exterior_tiptime\":\"0,1,2\","
      "\"exterior_tipamount\":\"0,1,2\",\"install_time\":\"0,1,2\",\"speed_boost\":\"0,1,2\"}],"
      "\"Pizza_Product_ID\":[" +
      std::string(
          "{\"product_name\":\"Margherita\",\"product_id\":0,\"product_maxupgradelevel\":3,\"product_unlocklevel\":1,"
          "\"product_price\":\"10,11,12,13\",\"product_coincost\":\"0,1,2,3\",\"product_gemcost\":\"0,0,0,0\","
          "\"product_xpreward\":\"0,1,1,1\",\"product_install_time\":\"0,1,1,1\",\"product_adboost\":\"0,1,1,1\"},"
          "{\"product_name\":\"Cola\",\"product_id\":1,\"product_maxupgradelevel\":3,\"product_unlocklevel\":2,"
          "\"product_price\":\"3,4,5,6\",\"product_coincost\":\"0,1,2,3\",\"product_gemcost\":\"0,0,0,0\","
          "\"product_xpreward\":\"0,1,1,1\",\"product_install_time\":\"0,1,1,1\",\"product_adboost\":\"0,1,1,1\"}],");
  data.insert(data.find('{') + 1, extra);
  return data;
}

class UpgradeSavedStateTest : public UpgradeTest {};

TEST_F(UpgradeSavedStateTest, EveryValueHasItsOwnKey) {
  struct Case {
    Kind kind;
    int street;
    int item;
    const char* level;
    const char* start;
  };
  const Case cases[] = {
      {Kind::Ingredient, 0, 3, "IUL3", "CityOneIngridientUpgradeStartTime3"},
      {Kind::Product, 0, 5, "PUL5", "CityOneProductUpgradeStartTime5"},
      {Kind::Appliance, 0, 6, "AUL6", "CityOneApplianceUpgradeStartTime6"},
      {Kind::Ingredient, 2, 2, "NCIUL12", "NewCitiesIngridientUpgradeStartTime12"},
      {Kind::Ingredient, 11, 3, "NCIUL103", "NewCitiesIngridientUpgradeStartTime103"},
      // From row 11 on the underscore keeps row 11 item 2 apart from row 1 item 12.
      {Kind::Ingredient, 12, 2, "NCIUL_112", "NewCitiesIngridientUpgradeStartTime_112"},
      {Kind::Product, 2, 11, "NCPUL111", "NewCitiesProductUpgradeStartTime111"},
      {Kind::Appliance, 23, 11, "NCAUL_2211", "NewCitiesApplianceUpgradeStartTime_2211"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpgradeManager::LevelKey(c.kind, c.street, c.item), c.level);
    EXPECT_EQ(UpgradeManager::StartTimeKey(c.kind, c.street, c.item), c.start);
  }
  EXPECT_EQ(UpgradeManager::ExteriorKey(0, 2), "interior2");
  EXPECT_EQ(UpgradeManager::ExteriorKey(10, 3), "exterior103");
  EXPECT_EQ(UpgradeManager::ExteriorKey(11, 3), "exterior_113");
}

TEST_F(UpgradeSavedStateTest, SavedLevelsAreAppliedCappedAtEachItemsMaximum) {
  SaveInt("PUL1", 2);
  SaveInt("IUL0", 1);
  SaveInt("AUL0", 5);  // above the plates' maximum of 2
  SaveInt("NCPUL01", 3);
  SaveInt("CityOneProductUpgradeStartTime1", 1700000000);
  SaveInt("NewCitiesIngridientUpgradeStartTime_112", 1600000000);
  UpgradeManager::ParseUpgradeData(WithPizzaStreet(PackagedGameData()));

  EXPECT_EQ(UpgradeManager::Product(0, 1)->upgradeLevel, 2);
  EXPECT_EQ(UpgradeManager::Ingredient(0, 0)->upgradeLevel, 1);
  EXPECT_EQ(UpgradeManager::Appliance(0, 0)->upgradeLevel, 2);
  EXPECT_EQ(UpgradeManager::applianceUpgradeLevel[0], 5) << "the table keeps what was saved";
  EXPECT_EQ(SavedInt("AUL0"), 5) << "and so does the store until the table is written";
  EXPECT_EQ(UpgradeManager::Product(1, 1)->upgradeLevel, 3);
  EXPECT_EQ(UpgradeManager::Product(1, 0)->upgradeLevel, 0);
  EXPECT_EQ(UpgradeManager::productUpgradeStartime[1], 1700000000);
  EXPECT_EQ(UpgradeManager::newCitiesIngredientUpgradeStartime[11][2], 1600000000);
  // Nothing else was saved: everything else is 0.
  EXPECT_EQ(UpgradeManager::Product(0, 0)->upgradeLevel, 0);
  EXPECT_EQ(UpgradeManager::newCitiesProductUpgradeLevel[0][0], 0);
  EXPECT_EQ(UpgradeManager::ingredientUpgradeStartime[0], 0);

  // A raw value below 1 reads as 0, whatever it would unscramble to.
  engine::PlayerPrefs::SetInt("PUL1", -5);
  UpgradeManager::LoadUpgradeLevel();
  EXPECT_EQ(UpgradeManager::productUpgradeLevel[1], 0);
}

TEST_F(UpgradeSavedStateTest, OneItemsSaveWritesOnlyTheKindsAskedFor) {
  UpgradeManager::newCitiesIngredientUpgradeLevel[10][3] = 2;
  UpgradeManager::newCitiesProductUpgradeLevel[10][3] = 1;
  UpgradeManager::newCitiesIngredientUpgradeStartime[10][3] = 1234;
  UpgradeManager::SaveUpgradeLevel(11, 3, true, false, false);
  EXPECT_EQ(SavedInt("NCIUL103"), 2);
  EXPECT_EQ(SavedInt("NewCitiesIngridientUpgradeStartTime103"), 1234);
  EXPECT_EQ(SavedInt("NCPUL103"), -1) << "products were not asked for";

  UpgradeManager::SaveUpgradeLevel(11, 3, false, true, true);
  EXPECT_EQ(SavedInt("NCPUL103"), 1);
  EXPECT_EQ(SavedInt("NCAUL103"), 0);
  // Outside the tables nothing is written and nothing breaks.
  UpgradeManager::SaveUpgradeLevel(0, 7, false, true, false);
  UpgradeManager::SaveUpgradeLevel(24, 0, true, true, true);
  UpgradeManager::SaveUpgradeLevel(3, 12, true, true, true);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("PUL7"));
}

TEST_F(UpgradeSavedStateTest, BoughtLevelsSurviveARestartOnTheSameStore) {
  testing_support::TempFolder folder("upgrade-prefs");
  const std::string file = folder.path() + "/prefs.sqlite";
  const std::string data = WithPizzaStreet(PackagedGameData());
  engine().SetService<engine::PreferenceStore>(std::make_shared<engine::SqlitePreferenceStore>(file));

  // First run: a kitchen purchase and an exterior purchase, saved as the
  // screens save them.
  UpgradeManager::ParseUpgradeData(data);
  CreateManager();
  UpgradeManager::productUpgradeLevel[1] = 2;
  UpgradeManager::Product(0, 1)->upgradeLevel = 2;
  UpgradeManager::SaveUpgradeLevel(0, 1, false, true, false);
  UpgradeManager::newCitiesApplianceUpgradeLevel[0][0] = 1;
  UpgradeManager::SaveUpgradeLevel(1, 0, false, false, true);
  InteriorUpgrade& awning = *UpgradeManager::Exterior(1, 0);
  awning.upgradeLevel = 1;
  awning.isUpgradeStarted = true;
  awning.startDate = "03/04/2025 10:20:30";
  UpgradeManager::SaveSingleObject(1, 0);
  UpgradeManager::Exterior(0, 1)->upgradeLevel = 3;
  UpgradeManager::SaveObject();

  // Second run: a new engine, fresh statics, the same file.
  engine_.reset();
  ResetStatics();
  engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{clock_});
  engine().SetService<engine::PreferenceStore>(std::make_shared<engine::SqlitePreferenceStore>(file));
  UpgradeManager::ParseUpgradeData(data);
  CreateManager();

  EXPECT_EQ(UpgradeManager::Product(0, 1)->upgradeLevel, 2);
  EXPECT_EQ(UpgradeManager::Appliance(0, 0)->upgradeLevel, 0);
  EXPECT_EQ(UpgradeManager::newCitiesApplianceUpgradeLevel[0][0], 1);
  EXPECT_EQ(UpgradeManager::Exterior(0, 1)->upgradeLevel, 3);
  const InteriorUpgrade& restored = *UpgradeManager::Exterior(1, 0);
  EXPECT_EQ(restored.upgradeLevel, 1);
  EXPECT_TRUE(restored.isUpgradeStarted);
  EXPECT_EQ(restored.startDate, "03/04/2025 10:20:30");
  EXPECT_EQ(restored.tipValue, (std::vector<int>{0, 1, 2})) << "the lists are the catalogue's";
}

TEST_F(UpgradeSavedStateTest, ASavedExteriorRecordKeepsItsLevelAndTimerButTakesTheCataloguesLists) {
  InteriorUpgrade saved;
  saved.name = "old tables";
  saved.id = 0;
  saved.upgradeLevel = 5;  // above today's maximum of 3: kept as saved
  saved.maxUpgradeLevel = 9;
  saved.tipValue = {7, 7, 7};
  saved.isUpgradeStarted = true;
  saved.startDate = "01/02/2025 08:00:00";
  saved.timeProgress = 0.5f;
  engine::PlayerPrefs::SetString("interior0", engine::ToJson(saved));

  UpgradeManager::ParseUpgradeData(PackagedGameData());
  const InteriorUpgrade& merged = *UpgradeManager::Exterior(0, 0);
  EXPECT_EQ(merged.name, "old tables");
  EXPECT_EQ(merged.upgradeLevel, 5);
  EXPECT_TRUE(merged.isUpgradeStarted);
  EXPECT_EQ(merged.startDate, "01/02/2025 08:00:00");
  EXPECT_FLOAT_EQ(merged.timeProgress, 0.5f);
  EXPECT_EQ(merged.maxUpgradeLevel, 3);
  EXPECT_EQ(merged.tipValue, (std::vector<int>{0, 1, 1, 2}));
  // The merged record is what is stored now.
  EXPECT_EQ(engine::FromJson<InteriorUpgrade>(engine::PlayerPrefs::GetString("interior0"))->tipValue, merged.tipValue);
}

// Every key written while it lives (each attempt, changed or not).
class WrittenKeys {
 public:
  WrittenKeys() {
    engine::SetPreferenceWriteObserver([this](std::string_view key) { keys.emplace_back(key); });
  }
  ~WrittenKeys() { engine::SetPreferenceWriteObserver(nullptr); }
  WrittenKeys(const WrittenKeys&) = delete;
  WrittenKeys& operator=(const WrittenKeys&) = delete;
  std::vector<std::string> keys;
};

// Every exterior record of the tables, as stored text.
std::vector<std::string> ExteriorTexts() {
  std::vector<std::string> texts;
  for (int street = 0; street <= std::min(Global::totalCitiesImplemented, UpgradeManager::kStreetSlots - 1); ++street)
    if (const std::vector<InteriorUpgrade>* records = UpgradeManager::Exteriors(street))
      for (const InteriorUpgrade& record : *records) texts.push_back(engine::ToJson(record));
  return texts;
}

// A first start: nothing saved. The load writes nothing (no record has
// changed), a purchase is stored at once, and the next start reads the
// purchase and every other record as the catalogue gives it.
TEST_F(UpgradeSavedStateTest, AFirstLoadWritesNoExteriorRecordAndAPurchaseIsStoredAtOnce) {
  {
    WrittenKeys written;
    UpgradeManager::ParseUpgradeData(PackagedGameData());
    EXPECT_EQ(written.keys, std::vector<std::string>{});
  }
  std::vector<std::string> catalogue = ExteriorTexts();
  ASSERT_GT(catalogue.size(), 2u) << "the packaged catalogue has exterior records";
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(UpgradeManager::ExteriorKey(0, 2)));

  InteriorUpgrade& bought = *UpgradeManager::Exterior(0, 2);
  bought.upgradeLevel = 1;
  {
    WrittenKeys written;
    UpgradeManager::SaveSingleObject(0, 2);
    EXPECT_EQ(written.keys, std::vector<std::string>{"interior2"});
  }
  catalogue[2] = engine::ToJson(bought);

  // A restart on the same store.
  UpgradeManager::ResetForTests();
  UpgradeManager::ParseUpgradeData(PackagedGameData());
  EXPECT_EQ(UpgradeManager::Exterior(0, 2)->upgradeLevel, 1);
  EXPECT_EQ(ExteriorTexts(), catalogue) << "a record never stored reads as the catalogue's";
}

// A later start over records stored as the last load left them (an older
// build stored every one): nothing is written, since none has changed.
TEST_F(UpgradeSavedStateTest, ALoadOverUnchangedExteriorRecordsWritesNothing) {
  const std::string data = WithPizzaStreet(PackagedGameData());
  UpgradeManager::ParseUpgradeData(data);
  UpgradeManager::Exterior(1, 0)->upgradeLevel = 1;
  UpgradeManager::Exterior(1, 0)->isUpgradeStarted = true;
  UpgradeManager::Exterior(1, 0)->startDate = "2026-12-28T03:38:52";
  UpgradeManager::SaveObject();
  const std::vector<std::string> stored = ExteriorTexts();

  UpgradeManager::ResetForTests();
  WrittenKeys written;
  UpgradeManager::ParseUpgradeData(data);
  EXPECT_EQ(written.keys, std::vector<std::string>{});
  EXPECT_EQ(ExteriorTexts(), stored);
}

TEST_F(UpgradeSavedStateTest, AnUnreadableSavedExteriorRecordStartsAfreshAndTheLoadGoesOn) {
  engine::PlayerPrefs::SetString("interior1", "{not a record");
  SaveInt("PUL1", 2);
  engine::LogCapture log;
  UpgradeManager::ParseUpgradeData(PackagedGameData());

  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "interior1"));
  EXPECT_EQ(UpgradeManager::Exterior(0, 1)->name, "plants");
  EXPECT_EQ(UpgradeManager::Exterior(0, 1)->upgradeLevel, 0);
  EXPECT_EQ(engine::FromJson<InteriorUpgrade>(engine::PlayerPrefs::GetString("interior1"))->name, "plants");
  EXPECT_EQ(UpgradeManager::Product(0, 1)->upgradeLevel, 2) << "the kitchen levels were still applied";
}

TEST_F(UpgradeSavedStateTest, TheResetsClearLevelsTimersAndExteriorRecords) {
  SaveInt("PUL1", 2);
  SaveInt("NCPUL01", 3);
  SaveInt("CityOneApplianceUpgradeStartTime2", 99);
  SaveInt("NewCitiesProductUpgradeStartTime_221", 77);
  UpgradeManager::ParseUpgradeData(WithPizzaStreet(PackagedGameData()));
  UpgradeManager::Exterior(0, 0)->upgradeLevel = 2;
  UpgradeManager::Exterior(1, 0)->upgradeLevel = 1;
  UpgradeManager::Exterior(1, 0)->startDate = "01/02/2025 08:00:00";
  UpgradeManager::SaveObject();
  // A kitchen install running when the wipe comes.
  UpgradeManager::Appliance(0, 2)->startDate = 1767268800;
  UpgradeManager::Appliance(0, 2)->isUpgradeStarted = true;
  UpgradeManager::Product(1, 1)->startDate = 1767268800;

  UpgradeManager::ResetUpgradeLevel();
  UpgradeManager::ResetInteriorUpgradeTimer();
  UpgradeManager::ResetObject();

  EXPECT_EQ(UpgradeManager::Product(0, 1)->upgradeLevel, 0);
  EXPECT_EQ(UpgradeManager::Product(1, 1)->upgradeLevel, 0);
  EXPECT_EQ(SavedInt("PUL1"), 0);
  EXPECT_EQ(SavedInt("NCPUL01"), 0);
  EXPECT_EQ(SavedInt("CityOneApplianceUpgradeStartTime2"), 0);
  EXPECT_EQ(SavedInt("NewCitiesProductUpgradeStartTime_221"), 0);
  EXPECT_EQ(UpgradeManager::Appliance(0, 2)->startDate, 0) << "a resumed timer would level the wiped kitchen";
  EXPECT_FALSE(UpgradeManager::Appliance(0, 2)->isUpgradeStarted);
  EXPECT_EQ(UpgradeManager::Product(1, 1)->startDate, 0);
  EXPECT_EQ(UpgradeManager::Exterior(1, 0)->upgradeLevel, 0);
  EXPECT_TRUE(UpgradeManager::Exterior(1, 0)->startDate.empty());
  // Street 0 keeps a record at level 0; the other streets an empty text.
  EXPECT_EQ(engine::FromJson<InteriorUpgrade>(engine::PlayerPrefs::GetString("interior0"))->upgradeLevel, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetString("exterior10", "x"), "");

  // The next load stores the catalogue's record for the emptied one.
  UpgradeManager::Exterior(1, 0)->upgradeLevel = 2;
  UpgradeManager::LoadObject();
  EXPECT_EQ(engine::FromJson<InteriorUpgrade>(engine::PlayerPrefs::GetString("exterior10"))->upgradeLevel, 2);
}

TEST_F(UpgradeSavedStateTest, CreatingTheObjectReappliesTheSavedLevelsOfTheCurrentStreet) {
  UpgradeManager::ParseUpgradeData(WithPizzaStreet(PackagedGameData()));
  // Levels stored after the catalogue load, as a cloud restore stores them.
  SaveInt("PUL1", 1);
  SaveInt("NCPUL00", 2);
  Global::cityID = 1;
  UpgradeManager* manager = CreateManager();

  EXPECT_EQ(UpgradeManager::instance(), manager);
  EXPECT_EQ(UpgradeManager::Product(1, 0)->upgradeLevel, 2) << "the current street";
  EXPECT_EQ(UpgradeManager::Product(0, 1)->upgradeLevel, 0) << "another street waits for its own refresh";
  EXPECT_EQ(UpgradeManager::productUpgradeLevel[1], 1) << "but every table was read";

  // A second object is not registered; the first one's end clears the registration.
  UpgradeManager* second = CreateManager();
  EXPECT_EQ(UpgradeManager::instance(), manager);
  engine::DestroyImmediate(manager->gameObject());
  EXPECT_EQ(UpgradeManager::instance(), second) << "the one left in the scene is found";
}

}  // namespace
}  // namespace upgradetest
