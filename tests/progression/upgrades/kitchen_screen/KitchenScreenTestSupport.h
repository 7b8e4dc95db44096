/*
 * Gives each kitchen screen test a complete, isolated world to act on and the means to read back
 * what happened. SetUp clears the static state, installs the recorders as the engine's services,
 * fills the upgrade catalogue and only then builds the screen next to its host. A test may still
 * change records, flags and the wallet before it calls Enter, which sets the street and switches
 * the host to the screen. What the game code reports then piles up in the recorders, while the row
 * and visibility helpers read the screen itself. TearDown clears the same static state again, so
 * nothing leaks into the next test.
 */
#pragma once
// The kitchen screen tests' fixture: a fresh engine with a memory preference
// store, the upgrade catalogue with chosen kitchen rows (the pasta street's
// real prices, and fixture rows for any street a test names), the screen
// built by its scene builder on a host with a level map stand-in, and
// recorders for what a purchase tells (analytics, quests, achievements,
// cloud copy, missions) and for the tutorial.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Missions.h"
#include "contracts/Quests.h"
#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/kitchen_screen/UpgradeMenuState.h"
#include "scenes/kitchenupgrade/KitchenUpgradeView.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"
#include "ui/rewards/GenerateCollectableCoins.h"
#include "ui/rewards/MoveCollectable.h"

namespace kitchentest {

using Kind = UpgradeManager::KitchenKind;

// One object stands behind five service contracts, so a purchase that tells several of them leaves
// its whole trace in one place. Nothing is forwarded; calls are counted or stored with the
// arguments the tests look at.
class Listeners : public contracts::Analytics,
                  public contracts::Quests,
                  public contracts::Achievements,
                  public contracts::CloudSave,
                  public contracts::Missions {
 public:
  void SendAnalyticsEvent(contracts::AnalyticsEventName name) override { ++events[static_cast<int>(name)]; }
  void SendCurrencySunk(const contracts::CurrencySunkReport& report) override {
    SendAnalyticsEvent(contracts::AnalyticsEventName::currency_sunk);
    sunk.push_back({report.type, report.name.value_or("<none>"), Global::currencySunkNameForSwrve, report.level,
                    static_cast<int>(report.coins), static_cast<int>(report.gems)});
  }
  void SendFirebaseEvent(contracts::AnalyticsEventName name, int, int) override { ++firebase[static_cast<int>(name)]; }
  // Missing data is stored as an empty CustomData, so tracked cannot tell an event sent without
  // data from one sent with empty data. The last argument is dropped.
  void TrackEvent(const std::string& name, const std::optional<CustomData>& data, bool) override {
    tracked.push_back({name, data.value_or(CustomData{})});
  }
  // Street 0 answers "pasta" and any other a made-up name, so street 2 gives "street2".
  std::string GetCityNameBasedOnID(int cityID) override {
    return cityID == 0 ? "pasta" : "street" + std::to_string(cityID);
  }
  // Sets the sink type from the two global costs, which the caller must have filled in first.
  // Costs of 400 coins and 2 gems give "Coins & Gems", 120 coins and 0 gems give "Coins", and 0
  // coins gives "Gems" even when the gem cost is 0 too.
  void CheckSunktypeforItemPurchase() override {
    Global::Sunktype = Global::item_cost_coin > 0 && Global::item_cost_gem > 0 ? "Coins & Gems"
                       : Global::item_cost_coin == 0                           ? "Gems"
                                                                               : "Coins";
  }
  // Only the sub-type and the value are kept, in call order; the quest type and the last argument
  // are ignored.
  void OnEventForQuest(contracts::e_QUEST_TYPE, contracts::e_QUEST_SUB_TYPE subType, int value, int) override {
    quests.push_back({static_cast<int>(subType), value});
  }
  // Both kinds of achievement check share one counter, so a test sees how many checks ran but not
  // which.
  void CheckAchievements(contracts::CustomAchievementsIDs) override { ++achievementChecks; }
  void CheckGPAchievement(contracts::GPAchievementID) override { ++achievementChecks; }
  void SaveAllDataToCloud() override { ++cloudSaves; }
  void CheckMissions() override { ++missionChecks; }
  // Stores the global cost as it stands during the call, so a test can prove the cost was set
  // before the mission was told.
  void CheckMissionForPurchaseUpgradeWortthAtleat4000CoinsPizza(int mission) override {
    pizzaMissions.push_back({mission, Global::upgradeCostForMission});
  }

  // Reading through operator[] gives 0 for an event that never came, at the price of adding an
  // entry to the map; compare counts through this method and not by the map's size.
  int Event(contracts::AnalyticsEventName name) { return events[static_cast<int>(name)]; }
  int Firebase(contracts::AnalyticsEventName name) { return firebase[static_cast<int>(name)]; }

  // One currency sink as reported: dotted holds the global name read during the call, the other
  // fields come from the report.
  struct Sunk {
    std::string sinkType, upgradeName, dotted;
    int level = 0, coins = 0, gems = 0;
  };
  std::map<int, int> events;
  std::map<int, int> firebase;
  std::vector<Sunk> sunk;
  std::vector<std::pair<std::string, CustomData>> tracked;
  std::vector<std::pair<int, int>> quests;
  int achievementChecks = 0;
  int cloudSaves = 0;
  int missionChecks = 0;
  std::vector<std::pair<int, int>> pizzaMissions;  // mission, the cost it was told
};

// A tutorial whose lesson objects exist or not, recording its calls.
class TutorialRecorder : public contracts::Tutorial {
 public:
  bool Exists() override { return true; }
  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
  InGameBoardingIDs currentBoardingID() override { return current; }
  // The current step ends on a tap anywhere (else it waits for a tap on its target).
  bool endsOnAnyTap = true;
  bool currentStepEndsOnAnyTap() override { return endsOnAnyTap; }
  // Hiding some other lesson is recorded but leaves the current one running; only hiding the
  // current lesson returns to defaultID.
  void HideInGameOnBoarding(InGameBoardingIDs id) override {
    hidden.push_back(id);
    if (id == current) current = InGameBoardingIDs::defaultID;
  }
  // The delay is recorded and not waited for: once the routine runs, the lesson is current at
  // once.
  engine::Routine DisplayOnBoardingAfterDelay(InGameBoardingIDs id, float delay) override {
    shownAfter.push_back({id, delay});
    current = id;
    co_return;
  }
  // The same object answers for every lesson. It stays null, meaning no lesson object, until a
  // test sets it.
  engine::GameObject* inGameOnBoardingObj(InGameBoardingIDs) override { return stepObject; }

  bool playing = false;
  InGameBoardingIDs current = InGameBoardingIDs::defaultID;
  engine::GameObject* stepObject = nullptr;
  std::vector<InGameBoardingIDs> hidden;
  std::vector<std::pair<InGameBoardingIDs, float>> shownAfter;
};

// One kitchen item: its level, its top level, its coin and gem prices and
// experience by level (entry 0 is the unlock's), its unlock level.
struct ItemSpec {
  std::string name;
  int level = 0;
  int max = 3;
  std::vector<int> coins = {0, 100, 300, 900};
  std::vector<int> gems = {0, 0, 2, 5};
  std::vector<int> xp = {0, 10, 20, 30};
  int unlockLevel = 1;
};

// Works for the appliance, ingredient and product records alike because they share these field
// names. Names and IDs are called differently in each type, so Street fills them in.
template <class R>
R MakeRecord(const ItemSpec& spec) {
  R r;
  r.upgradeLevel = spec.level;
  r.maxUpgradeLevel = spec.max;
  r.upgradeCostCoins = spec.coins;
  r.upgradeCostGolds = spec.gems;
  r.xpRewarded = spec.xp;
  r.unlockLevel = spec.unlockLevel;
  return r;
}

// The level map as far as the screen leaves for it.
class MapStandIn : public MenuState {
 public:
  TRV_COMPONENT(MapStandIn, "MapStandIn")
  void Awake() override { stateID = StateID::LevelSelectionState; }
};

class KitchenScreenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Also done here and not only in TearDown, so a test starts clean even after one from another
    // fixture. It must come before the flags and catalogue are set below, or it would wipe them.
    ResetStatics();
    // New recorders for each SetUp, so counts start from zero and a test needs no baseline.
    listeners = std::make_shared<Listeners>();
    tutorial = std::make_shared<TutorialRecorder>();
    store = std::make_shared<engine::MemoryPreferenceStore>();
    engine().SetService<engine::PreferenceStore>(store);
    engine().SetService<contracts::Analytics>(listeners);
    engine().SetService<contracts::Quests>(listeners);
    engine().SetService<contracts::Achievements>(listeners);
    engine().SetService<contracts::CloudSave>(listeners);
    engine().SetService<contracts::Missions>(listeners);
    engine().SetService<contracts::Tutorial>(tutorial);
    // The three lists get an empty entry for each street slot before any street is filled, because
    // Street writes by index and never grows them.
    UpgradeManager::productUpgradePerCity.assign(UpgradeManager::kStreetSlots, ProductUpgradePerCity{});
    UpgradeManager::ingredientUpgardePerCity.assign(UpgradeManager::kStreetSlots, IngredientUpgardePerCity{});
    UpgradeManager::applianceUpgradePerCity.assign(UpgradeManager::kStreetSlots, ApplianceUpgradePerCity{});
    PastaStreet();
    hostObject = engine::GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    levelMap = hostObject->AddComponent<MapStandIn>();
    screen = kitchenupgradescene::AddKitchenUpgradeScreen(hostObject);
    // Both states are listed before the first frame runs, so the host can go to the map and back
    // to the screen.
    host->states = {engine::Ref<MenuState>(levelMap), engine::Ref<MenuState>(screen)};
    // Marks the screen's own lesson as done, so ordinary tests are not interrupted by it. A test
    // of that lesson has to clear the flag before entering.
    Global::set_isUpgradeScreenOnBoardingDone(true);
  }
  void TearDown() override {
    // The engine goes down first, so that anything written to static state while it does is
    // cleared by the reset after it.
    EngineTest::TearDown();
    ResetStatics();
  }
  static void ResetStatics() {
    UpgradeManager::ResetForTests();
    UpgradeMenuState::ResetForTests();
    MenuSystem::ResetForTests();
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    GenerateCollectableCoins::ResetForTests();
  }

  // The scene's reward flights, whose experience star is a plain object.
  void AddFlights() {
    // The template must exist before it is handed to xpObj. A test that runs SetUp again has to
    // call this again, since the new engine has no flights and starTemplate still points to the
    // old object.
    starTemplate = engine::GameObject::Create("XPStar");
    auto* flights = engine::GameObject::Create("GenerateCollectableCoins")->AddComponent<GenerateCollectableCoins>();
    flights->xpObj = starTemplate;
  }
  // The experience stars that set off in this frame: where each started and
  // where it flies.
  struct Star {
    engine::Vector3 from, to;
  };
  std::vector<Star> StarsInTheAir() {
    // A frame of zero length lets new flights begin without using up any flight time.
    Step(1, 0.0f);
    std::vector<Star> stars;
    // Other collectables fly with the same component, so only those marked isXP are returned.
    for (MoveCollectable* c : engine::FindObjectsOfType<MoveCollectable>())
      if (c->isXP) stars.push_back({c->originalPos, c->targetPos});
    return stars;
  }
  void LandAllStars() {
    // Takes every flight out of the air, coins and the like included, by destroying it on the
    // spot; none of them reaches its target.
    for (MoveCollectable* c : engine::FindObjectsOfType<MoveCollectable>()) engine::DestroyImmediate(c->gameObject());
  }
  static engine::Vector3 Where(const engine::Ref<engine::GameObject>& go) { return go->transform()->position(); }

  // The pasta street's kitchen as the game data holds it.
  static void PastaStreet() {
    // Row order matters, because tests address rows by number: the sauce pans are appliances 1 and
    // 5 and the cheese cake is product 5. Entry n of a list belongs to reaching level n, so Pasta
    // Plates cost 300 coins for level 1 and 900 coins with 5 gems for level 2. Their top level is
    // 2, so the fourth entry is an unused 0. A row without a last number unlocks at level 1.
    Street(0,
           {{"Pasta Plates", 0, 2, {0, 300, 900, 0}, {0, 0, 5, 0}, {0, 15, 30, 0}},
            {"Red Sauce Pans", 0, 3, {0, 250, 700, 1600}, {0, 0, 4, 8}, {0, 12, 25, 40}},
            {"Coffee Machine", 0, 3, {0, 250, 700, 1600}, {0, 0, 4, 8}, {0, 12, 25, 40}},
            {"Garlic Bread Oven", 0, 3, {0, 300, 800, 1800}, {0, 0, 4, 8}, {0, 15, 30, 45}, 4},
            {"White Pasta Plates", 0, 2, {0, 400, 1000, 0}, {0, 0, 5, 0}, {0, 20, 40, 0}, 12},
            {"White Sauce Pans", 0, 3, {0, 350, 900, 2000}, {0, 0, 4, 8}, {0, 18, 35, 50}, 12},
            {"Food Warmer", 0, 3, {0, 500, 1200, 2500}, {0, 0, 5, 10}, {0, 25, 50, 75}, 20}},
           {{"Pasta", 0, 3, {0, 120, 400, 1000}, {0, 0, 2, 5}, {0, 8, 20, 35}},
            {"Tomato Sauce", 0, 3, {0, 150, 450, 1100}, {0, 0, 2, 5}, {0, 8, 20, 35}},
            {"Cheese", 0, 3, {0, 100, 350, 900}, {0, 0, 2, 4}, {0, 6, 15, 30}, 3},
            {"Olives", 0, 3, {0, 100, 350, 900}, {0, 0, 2, 4}, {0, 6, 15, 30}, 5},
            {"White Pasta", 0, 3, {0, 200, 550, 1300}, {0, 0, 3, 6}, {0, 10, 25, 40}, 12},
            {"White Sauce", 0, 3, {0, 220, 600, 1400}, {0, 0, 3, 6}, {0, 10, 25, 40}, 12},
            {"Basil", 0, 3, {0, 150, 400, 1000}, {0, 0, 2, 4}, {0, 6, 15, 30}, 16}},
           {{"Coffee", 0, 3, {0, 150, 450, 1200}, {0, 0, 3, 6}, {0, 10, 25, 40}},
            {"Garlic Bread", 0, 3, {0, 200, 600, 1500}, {0, 0, 3, 6}, {0, 10, 25, 40}, 4},
            {"Lemon Tea", 0, 3, {0, 250, 700, 1600}, {0, 0, 3, 6}, {0, 10, 25, 40}, 10},
            {"Soda", 0, 3, {0, 300, 800, 1800}, {0, 0, 4, 8}, {0, 10, 25, 40}, 14},
            {"Bruschetta", 0, 3, {0, 400, 1000, 2200}, {0, 0, 4, 8}, {0, 10, 25, 40}, 18},
            {"Cheese Cake", 0, 3, {0, 350, 900, 2000}, {0, 0, 4, 8}, {0, 10, 25, 40}, 6}});
  }
  // A street's catalogue: appliances, ingredients and products in row order.
  static void Street(int street, const std::vector<ItemSpec>& appliances, const std::vector<ItemSpec>& ingredients,
                     const std::vector<ItemSpec>& products) {
    // The street must lie below kStreetSlots, as the index is not checked. Each record's ID is its
    // position in the list, and a second call for a street replaces its records.
    const size_t s = static_cast<size_t>(street);
    std::vector<ApplianceUpgrade> a;
    for (size_t i = 0; i < appliances.size(); ++i) {
      a.push_back(MakeRecord<ApplianceUpgrade>(appliances[i]));
      a.back().applianceName = appliances[i].name;
      a.back().applianceID = static_cast<int>(i);
    }
    std::vector<IngredientUpgrade> g;
    for (size_t i = 0; i < ingredients.size(); ++i) {
      g.push_back(MakeRecord<IngredientUpgrade>(ingredients[i]));
      g.back().ingredientName = ingredients[i].name;
      g.back().ingredientID = static_cast<int>(i);
    }
    std::vector<ProductUpgrade> p;
    for (size_t i = 0; i < products.size(); ++i) {
      p.push_back(MakeRecord<ProductUpgrade>(products[i]));
      p.back().productName = products[i].name;
      p.back().productID = static_cast<int>(i);
    }
    // The records go in before the loop below, because Level reads them back from UpgradeManager.
    // Rows without a record count as level 0, so refilling a street with fewer items also clears
    // the slots of the dropped ones.
    UpgradeManager::applianceUpgradePerCity[s].applianceUpgrade = std::move(a);
    UpgradeManager::ingredientUpgardePerCity[s].ingredientUpgrade = std::move(g);
    UpgradeManager::productUpgradePerCity[s].productUpgrade = std::move(p);
    // The kitchen tables follow the records' levels.
    for (Kind kind : {Kind::Appliance, Kind::Ingredient, Kind::Product})
      for (int i = 0; i < UpgradeManager::kNewCitiesItems; ++i)
        if (int* slot = UpgradeManager::KitchenLevelSlot(kind, street, i)) *slot = Level(kind, street, i);
  }
  // A fixture street of n items of each kind, named after it.
  static void FixtureStreet(int street, int n, const ItemSpec& like = {}) {
    // Every item of every kind is a copy of the same spec with only the name changed.
    // FixtureStreet(2, 5) gives A0 to A4, I0 to I4 and P0 to P4, so rows 5 and up have no record
    // on that street.
    std::vector<ItemSpec> a, g, p;
    for (int i = 0; i < n; ++i) {
      ItemSpec spec = like;
      spec.name = "A" + std::to_string(i);
      a.push_back(spec);
      spec.name = "I" + std::to_string(i);
      g.push_back(spec);
      spec.name = "P" + std::to_string(i);
      p.push_back(spec);
    }
    Street(street, a, g, p);
  }
  // Reads the catalogue record and not the kitchen table, so tests compare the two to see that a
  // purchase updated both. A missing record gives 0, the same as an item not yet upgraded.
  static int Level(Kind kind, int street, int i) {
    switch (kind) {
      case Kind::Appliance: {
        const ApplianceUpgrade* r = UpgradeManager::Appliance(street, i);
        return r ? r->upgradeLevel : 0;
      }
      case Kind::Ingredient: {
        const IngredientUpgrade* r = UpgradeManager::Ingredient(street, i);
        return r ? r->upgradeLevel : 0;
      }
      case Kind::Product: {
        const ProductUpgrade* r = UpgradeManager::Product(street, i);
        return r ? r->upgradeLevel : 0;
      }
    }
    return 0;
  }
  // Sets the balances outright and adds nothing to what was there.
  static void Wallet(int coins, int gems) {
    GameManagerWallet::set_TC(coins);
    GameManagerWallet::set_TG(gems);
  }
  // Gives the part of a row that all three kinds share; Product returns the full product row with
  // its unlock and refill fields. The index is not checked, so it must name a row the scene
  // builder made.
  UpgradeDetailsRow& Row(Kind kind, int i) {
    switch (kind) {
      case Kind::Appliance:
        return screen->kitchenUpgradeDetails[static_cast<size_t>(i)];
      case Kind::Ingredient:
        return screen->ingredientUpgradeDetails[static_cast<size_t>(i)];
      case Kind::Product:
        break;
    }
    return screen->productUpgradeDetails[static_cast<size_t>(i)];
  }
  UpgradeDetailsForProduct& Product(int i) { return screen->productUpgradeDetails[static_cast<size_t>(i)]; }
  static bool Shown(engine::GameObject* go) { return engine::ShownInHierarchy(go); }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return engine::ShownInHierarchy(go.get()); }
  template <class C>
  static bool Shown(const engine::Ref<C>& c) {
    // An empty component reference counts as not shown, and is tested first because gameObject()
    // is called through it.
    return c && engine::ShownInHierarchy(c->gameObject());
  }
  static bool Self(const engine::Ref<engine::GameObject>& go) { return engine::ShownSelf(go.get()); }
  static engine::GameObject* Child(const engine::Ref<engine::GameObject>& go, int i) {
    return go->transform()->GetChild(i)->gameObject();
  }
  static bool Locked(const UpgradeDetailsRow& row) {
    // Both conditions must hold: a row with its lock showing over visible item info does not count
    // as locked.
    return engine::ShownSelf(row.lockImgObj.get()) && !engine::ShownSelf(row.itemInfo.get());
  }
  static float BadgeX(const engine::Ref<engine::ui::Text>& price) {
    // Measures the price text's parent, which is the badge that moves, and not the text inside it.
    return engine::ui::RectTransform::Of(price->gameObject()->parentObject())->anchoredPosition().x;
  }
  static bool Bang(const engine::Ref<engine::GameObject>& badge) {
    if (!engine::ShownSelf(badge.get())) return false;
    engine::Transform* t = badge->transform();
    // The mark is looked for in the badge's last child only, so the badge needs at least one
    // child. A last child without a text, or with other text, gives false.
    auto* text = t->GetChild(t->childCount() - 1)->gameObject()->GetComponent<engine::ui::Text>();
    return text && text->text() == "!";
  }

  // The screen entered from the level map on a street.
  void Enter(int street = 0) {
    // The street and the way back are set before the state change, so that they are already in
    // place for whatever the screen does on entering.
    Global::cityID = street;
    screen->backID = StateID::LevelSelectionState;
    host->changeState(StateID::UpgradeMenuState, true);
  }

  std::shared_ptr<engine::MemoryPreferenceStore> store;
  std::shared_ptr<Listeners> listeners;
  std::shared_ptr<TutorialRecorder> tutorial;
  // Plain pointers that the fixture does not own. SetUp renews all but starTemplate and TearDown
  // leaves them as they are, so they must not be used between the two.
  engine::GameObject* hostObject = nullptr;
  MenuSystem* host = nullptr;
  MenuState* levelMap = nullptr;
  UpgradeMenuState* screen = nullptr;
  engine::GameObject* starTemplate = nullptr;
};

}  // namespace kitchentest
