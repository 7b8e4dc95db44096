/*
 * Gives the exterior screen tests short ways to set up and drive the screen, and records what the
 * screen tells its services. SetUp clears the static state, registers one Listeners object under
 * five service interfaces, fills street 0 and then builds the screen. A test adjusts the catalogue
 * through Street or Record and the money through Wallet, calls Enter and Select, and reads the
 * outcome from Row, Record and the recorders. The catalogue and Global are static, so they are
 * cleared both before and after a test.
 */
#pragma once
// The exterior screen tests' fixture: a fresh engine on a manual clock with a
// memory preference store, the upgrade catalogue with chosen exterior rows
// (the pasta street, and fixture rows for the streets whose own data is not
// in the game data yet), the screen built by its scene builder, and
// recorders for the wallet's listeners (analytics, quests, achievements,
// cloud copy, ads, festival).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Missions.h"
#include "contracts/Quests.h"
#include "contracts/events/Festival.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/exterior_screen/ExteriorUpgradeState.h"
#include "scenes/exterior/ExteriorUpgradeView.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace exteriortest {

// One object stands behind five interfaces, so a test reads every count from the same place.
class Listeners : public contracts::Analytics,
                  public contracts::Quests,
                  public contracts::Achievements,
                  public contracts::CloudSave,
                  public contracts::Missions {
 public:
  void SendAnalyticsEvent(contracts::AnalyticsEventName name) override { ++events[static_cast<int>(name)]; }
  // Also counts as a currency_sunk event, so Event(currency_sunk) rises together with the size of
  // sunk.
  void SendCurrencySunk(const contracts::CurrencySunkReport& report) override {
    SendAnalyticsEvent(contracts::AnalyticsEventName::currency_sunk);
    sunk.push_back(report);
  }
  void SendFirebaseEvent(contracts::AnalyticsEventName name, int, int) override { ++firebase[static_cast<int>(name)]; }
  // A call without data is kept as an empty map, so tests can read the second member without
  // testing an optional first.
  void TrackEvent(const std::string& name, const std::optional<CustomData>& data, bool) override {
    tracked.push_back({name, data.value_or(CustomData{})});
  }
  std::string GetCityNameBasedOnID(int cityID) override { return "street" + std::to_string(cityID); }
  // Keeps the sub type and the value; the quest type and the last number are dropped.
  void OnEventForQuest(contracts::e_QUEST_TYPE, contracts::e_QUEST_SUB_TYPE subType, int value, int) override {
    quests.push_back({static_cast<int>(subType), value});
  }
  void CheckGPAchievement(contracts::GPAchievementID) override { ++achievementChecks; }
  void SaveAllDataToCloud() override { ++cloudSaves; }
  void CheckMissions() override { ++missionChecks; }

  // Looking up an event that was not sent inserts a zero and returns it, which is why this cannot
  // be const.
  int Event(contracts::AnalyticsEventName name) { return events[static_cast<int>(name)]; }
  int Firebase(contracts::AnalyticsEventName name) { return firebase[static_cast<int>(name)]; }

  std::map<int, int> events;
  std::map<int, int> firebase;
  std::vector<contracts::CurrencySunkReport> sunk;  // each spend's report, in order
  std::vector<std::pair<std::string, CustomData>> tracked;
  std::vector<std::pair<int, int>> quests;
  int achievementChecks = 0;
  int cloudSaves = 0;
  int missionChecks = 0;
};

// A rewarded ad that is ready and ends as the test says.
class AdsRecorder : public contracts::Ads {
 public:
  bool IsRewardedAdAvailable(contracts::AdPlacement) override { return ready; }
  // Calls onClosed before returning, so whatever the screen does when the ad closes has happened
  // by the time its own call ends. The count and the placement are stored first, so the callback
  // already sees them.
  void ShowRewardedAd(contracts::AdPlacement placement, std::function<void(bool)> onClosed) override {
    ++shown;
    lastPlacement = placement;
    onClosed(playsToEnd);
  }
  // The selection is copied into the entry, so a later change of selected does not alter checks
  // already recorded.
  void CheckAdStatus(contracts::AdPlacement placement) override { checked.emplace_back(placement, selected); }
  int itemSelectedForExterior() override { return selected; }
  void set_itemSelectedForExterior(int item) override { selected = item; }
  bool ready = true;
  bool playsToEnd = true;
  int shown = 0;
  int selected = -1;
  contracts::AdPlacement lastPlacement = contracts::AdPlacement::Default;
  // Each button check the screen asked of the ad module, with the item then selected.
  std::vector<std::pair<contracts::AdPlacement, int>> checked;
};

// SetUp does not register this switch; a test that wants instant upgrades has to set it as the
// service itself.
class FestivalSwitch : public contracts::Festival {
 public:
  bool IsInstantExteriorUpgradeOn() override { return true; }
};

// An exterior item: `max` levels, prices and rewards per level as given
// (entry 0 is never read), effects rising by one a level, install times in
// minutes.
struct ItemSpec {
  std::string name;
  int id;
  int level;
  int max;
  // Indexed by the level being bought: tables at level 0 with {0, 300, 900, 2000} cost coins[1],
  // which is 300. An item with max 3 therefore takes four entries, and so do the lists below.
  std::vector<int> coins;
  std::vector<int> gems;
  std::vector<int> instant;
  std::vector<float> minutes;
};

inline InteriorUpgrade MakeItem(const ItemSpec& spec) {
  InteriorUpgrade row;
  row.name = spec.name;
  row.id = spec.id;
  row.upgradeLevel = spec.level;
  row.maxUpgradeLevel = spec.max;
  row.upgradeCostCoins = spec.coins;
  row.upgradeCostGolds = spec.gems;
  row.speedUpCostGems = spec.instant;
  row.installTime = spec.minutes;
  // Runs to max inclusive, so each list gets max + 1 entries and can be indexed by level. Level 2
  // gives 20 experience, 2 customers, 2.0 waiting time, 1.0 tip time and a tip value of 2.
  for (int k = 0; k <= spec.max; ++k) {
    row.xpRewarded.push_back(k * 10);
    row.extraCustomer.push_back(k);
    row.customerWaitTime.push_back(static_cast<float>(k));
    row.tipTime.push_back(0.5f * static_cast<float>(k));
    row.tipValue.push_back(k);
  }
  return row;
}

class ExteriorScreenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    listeners = std::make_shared<Listeners>();
    store = std::make_shared<engine::MemoryPreferenceStore>();
    engine().SetService<engine::PreferenceStore>(store);
    engine().SetService<contracts::Analytics>(listeners);
    engine().SetService<contracts::Quests>(listeners);
    engine().SetService<contracts::Achievements>(listeners);
    engine().SetService<contracts::CloudSave>(listeners);
    engine().SetService<contracts::Missions>(listeners);
    // Creates all the street slots before any is filled, because Street indexes the vector without
    // a bounds check.
    UpgradeManager::exteriorUpgradePerCity.assign(UpgradeManager::kStreetSlots, ExteriorUpgradePerCity{});
    // The three rows cover an unbought item, a partly upgraded one and a maxed one. Their ids
    // equal their positions, so Record(i) and Row(i) speak of the same item.
    Street(0, {
                  {"tables", 0, 0, 3, {0, 300, 900, 2000}, {0, 0, 3, 6}, {0, 2, 4, 8}, {0, 30, 60, 120}},
                  {"plants", 1, 1, 3, {0, 200, 400, 800}, {0, 0, 5, 0}, {0, 1, 3, 5}, {0, 10, 20, 30}},
                  {"speakers", 2, 3, 3, {0, 100, 200, 300}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 1, 1}},
              });
    manager = engine::GameObject::Create("UpgradeManager")->AddComponent<UpgradeManager>();
    screen = exteriorscene::AddExteriorUpgradeScreen(engine::GameObject::Create("MenuSystem"));
  }
  // The statics are cleared after the engine is down, so values written to them during its
  // teardown do not reach the next test.
  void TearDown() override {
    EngineTest::TearDown();
    ResetStatics();
  }
  static void ResetStatics() {
    UpgradeManager::ResetForTests();
    ExteriorUpgradeState::ResetForTests();
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
  }

  // Replaces the street's whole list, so a reference taken from Record before the call must be
  // taken again.
  static void Street(int street, const std::vector<ItemSpec>& items) {
    std::vector<InteriorUpgrade> rows;
    for (const ItemSpec& spec : items) rows.push_back(MakeItem(spec));
    UpgradeManager::exteriorUpgradePerCity[static_cast<size_t>(street)].interiorUpgrade = std::move(rows);
  }
  // Dereferences the lookup unchecked: the id must exist on that street. The reference is to the
  // live record, so a test can edit prices and levels through it.
  static InteriorUpgrade& Record(int id, int street = 0) { return *UpgradeManager::Exterior(street, id); }
  static void Wallet(int coins, int gems) {
    GameManagerWallet::set_TC(coins);
    GameManagerWallet::set_TG(gems);
  }
  // The same set of rows serves whichever street was entered last, hence the fixed index 0.
  ExteriorUpgradeItemsUI& Row(int i) { return screen->exteriorUpgradeDetails[0].exteriorUpgradeItems[i]; }
  static bool Shown(engine::GameObject* go) { return engine::ShownInHierarchy(go); }
  template <class C>
  static bool Shown(const engine::Ref<C>& c) {
    // An empty reference counts as not shown. References to a GameObject pick the overload below
    // instead.
    return c && engine::ShownInHierarchy(c->gameObject());
  }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return engine::ShownInHierarchy(go.get()); }
  static float LocalX(const engine::Ref<engine::GameObject>& go) {
    return engine::ui::RectTransform::Of(go.get())->anchoredPosition().x;
  }

  // OnEnter takes no street, so the city has to be set before it is called.
  void Enter(int street = 0) {
    Global::cityID = street;
    screen->OnEnter();
  }
  void Select(int row) { screen->OnClickItemSelect(row); }
  // Lets `seconds` pass on the wall clock, then half a second of frames.
  void Wait(double seconds) {
    // The half second of frames is taken off first: Wait(3) advances the clock by 2.5 and then
    // steps five frames of 0.1. At 0.5 or less the clock is not advanced, but the five frames
    // still run.
    if (seconds > 0.5) clock().Advance(seconds - 0.5);
    Step(5, 0.1f);
  }

  std::shared_ptr<engine::MemoryPreferenceStore> store;
  std::shared_ptr<Listeners> listeners = std::make_shared<Listeners>();
  UpgradeManager* manager = nullptr;
  ExteriorUpgradeState* screen = nullptr;
};

}  // namespace exteriortest
