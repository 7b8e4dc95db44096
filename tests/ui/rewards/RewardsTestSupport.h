/*
 * SetUp wipes the static state, builds the scene and registers one fake per contract with the
 * engine, so code that asks the engine for a service gets the fake, while the test holds the same
 * object by its concrete type. A test fills or changes the fakes' public fields, launches a flight
 * from the spawner and steps frames until the collectable is gone. It then reads the results from
 * the fakes, the menu texts and the counters' pulse parameters. Fixtures that extend this one must
 * call its SetUp before they touch the scene, and its TearDown drops the engine before the statics
 * are reset.
 */
#pragma once
// A menu scene in miniature for the reward flights: a screen host (its own
// start-up switched off), the main menu with its coin and gem counters and
// level-up screens, the spawner with the default collectable templates and
// three HUD counters with pulse animators, and recording stand-ins for every
// feature a flight calls.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "contracts/LevelMapLive.h"
#include "contracts/Missions.h"
#include "contracts/Quests.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"
#include "ui/rewards/CollectablePrefabs.h"
#include "ui/rewards/GenerateCollectableCoins.h"
#include "ui/rewards/MoveCollectable.h"

namespace rewards_test {

using engine::GameObject;
using engine::Vector3;

// One currency_sourced report with the analytics fields it was sent with.
struct Report {
  int event = 0;
  std::string sourceType;
  std::string sourceName;
  std::string gcSourced;
  std::string pcSourced;
  double xpSourced = 0;
};

// Copies the Global sourced fields at the moment of each send. A later change to Global leaves
// earlier reports as they were, so a test can check what was set before the send and not merely at
// the end.
struct RecordingAnalytics : contracts::Analytics {
  std::vector<Report> reports;
  void SendAnalyticsEvent(contracts::AnalyticsEventName name_) override {
    const int eventName = static_cast<int>(name_);
    reports.push_back({eventName, "<none>", "<none>", Global::gcSourced, Global::pcSourced, Global::xpSourced});
  }
  void SendCurrencySourced(const contracts::CurrencySourcedReport& report) override {
    reports.push_back({static_cast<int>(contracts::AnalyticsEventName::currency_sourced), report.type,
                       report.name.value_or("<none>"), Global::gcSourced, Global::pcSourced, Global::xpSourced});
  }
  // The source types in sending order, for comparing a whole run of reports at once.
  std::vector<std::string> sourceTypes() const {
    std::vector<std::string> out;
    for (const Report& r : reports) out.push_back(r.sourceType);
    return out;
  }
};

// Quests and milestones come from lists that a test may refill at any time. The count follows the
// list, and an index below zero or past the end gives nullopt instead of reading outside it.
struct FakeDailyQuests : contracts::Quests {
  std::vector<contracts::DailyQuestEntry> quests;
  std::vector<int> milestoneGems, milestoneCoins;
  int repeat = 0;
  // Rows in the order they were claimed; a row claimed twice appears twice.
  std::vector<int> claimedRows;
  int questCount() override { return static_cast<int>(quests.size()); }
  std::optional<contracts::DailyQuestEntry> quest(int index) override {
    if (index < 0 || index >= questCount()) return std::nullopt;
    return quests[index];
  }
  int iDailyQuestMilestoneRepeatCount() override { return repeat; }
  std::optional<int> milestoneGemRewards(int index) override { return At(milestoneGems, index); }
  std::optional<int> milestoneCoinRewards(int index) override { return At(milestoneCoins, index); }
  void OnClaimAfterAddingCoins(int row) override { claimedRows.push_back(row); }
  // Shared bounds check of both milestone lists: with three entries, indexes 0 to 2 give a value,
  // while -1 and 3 give nullopt.
  static std::optional<int> At(const std::vector<int>& v, int i) {
    if (i < 0 || i >= static_cast<int>(v.size())) return std::nullopt;
    return v[i];
  }
};

struct FakeAchievements : contracts::Achievements {
  std::map<int, contracts::RewardsGrant> table;
  std::optional<contracts::RewardsGrant> achievement(contracts::CustomAchievementsIDs id) override {
    auto it = table.find(static_cast<int>(id));
    // The found grant is wrapped in an optional by hand because the two branches of the
    // conditional need a common type. An id that is not in the table gives nullopt.
    return it == table.end() ? std::nullopt : std::optional<contracts::RewardsGrant>(it->second);
  }
};

struct FakeMissions : contracts::Missions {
  // Keyed by city and then mission, so the same mission id in two cities can hold two different
  // grants.
  std::map<std::pair<int, int>, contracts::RewardsGrant> table;
  std::optional<contracts::RewardsGrant> mission(int cityId, int missionId) override {
    auto it = table.find({cityId, missionId});
    return it == table.end() ? std::nullopt : std::optional<contracts::RewardsGrant>(it->second);
  }
};

// A pack that waits for its flight; granting it clears the wait, as the store does.
struct FakeStore : contracts::Store {
  bool inApp = false, goldAnim = false, coinAnim = false;
  // Counts the grants, which shows a pack granted twice as well as one never granted.
  int grants = 0;
  bool isInApp() override { return inApp; }
  bool isGoldHUDAnim() override { return goldAnim; }
  bool isCoinHUDAnim() override { return coinAnim; }
  void UpdateCoinsAndGoldAfterAnim() override {
    ++grants;
    // Only the wait is cleared; the two animation flags keep what the test set.
    inApp = false;
  }
};

struct FakeDailyReward : contracts::DailyReward {
  bool received = false;
  // Both calls go into one list so that their order can be checked, not just that they happened.
  std::vector<std::string> calls;
  bool rewardRecieved() override { return received; }
  void UpdateDailyRewardRecieved() override {
    calls.push_back("update");
    // The update takes the received mark away, as a claimed reward would; DisablePopup leaves it
    // alone.
    received = false;
  }
  void DisablePopup() override { calls.push_back("disable"); }
};

struct FakeTutorial : contracts::Tutorial {
  // The tutorial is present in every test, so `playing` alone decides whether one is running.
  bool Exists() override { return true; }
  bool playing = false;
  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
};

struct FakeTicketFlag : contracts::SuperChef {
  bool flag = false;
  bool ticketCollectForSuperChef() override { return flag; }
  void set_ticketCollectForSuperChef(bool value) override { flag = value; }
};

struct FakeStarCollectFlag : contracts::StarCollectEvent {
  bool flag = false;
  bool gemForStarCollect() override { return flag; }
  void set_gemForStarCollect(bool value) override { flag = value; }
};

struct FakeLevelMap : contracts::LevelMapLive {
  // Null until a test assigns a screen, so the case without a daily quest screen is the default.
  engine::Ref<GameObject> screen;
  GameObject* dailyQuestSystemScreen() override { return screen.get(); }
};

class RewardsTest : public testing_support::EngineTest {
 protected:
  // Where the test flights start and end (world units): 14.8 units apart.
  static constexpr Vector3 kStart{6, -3, 0};
  static constexpr Vector3 kCounter{-7, 4, 0};

  void SetUp() override {
    EngineTest::SetUp();
    // Runs before anything is created, so the scene is not built on values an earlier test left
    // behind.
    ResetStatics();
    // Must follow ResetStatics, which resets the sorting layers too.
    engine::SortingLayers::Define({"Default", "CanvasLayer", "CollectibleLayer", "Fortune Wheel"});

    GameObject* hostObject = GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    // The host's own start-up (first screen, sessions, analytics) is not under test.
    host->set_enabled(false);
    // Set by hand because the disabled host does not go through its own start-up to reach a first
    // screen.
    host->currentStateID = StateID::CitySelectionState;

    {
      // The menu's counters and level-up screens are all assigned while this scope is open; it
      // closes with the block, before the spawner is created.
      engine::ConstructionScope scope;
      menu = GameObject::Create("MainMenu")->AddComponent<MainMenuState>();
      GameObject* hud = GameObject::Create("MenuHUD");
      menu->menuHudTotalCoins = GameObject::Create("Coins", hud->transform())->AddComponent<engine::ui::Text>();
      menu->menuHudTotalGolds = GameObject::Create("Gems", hud->transform())->AddComponent<engine::ui::Text>();
      // The loop runs over pointers to the two menu fields, so assigning through `screen` fills
      // the fields themselves.
      for (auto* screen : {&menu->playerLevelUpScreen, &menu->newCityUnlockLevelUpScreen}) {
        GameObject* parent = GameObject::Create("LevelUpParent");
        *screen = GameObject::Create("LevelUpScreen", parent->transform());
        // The parent is switched off rather than the screen, so showing a level-up screen takes
        // activating the parent as well.
        parent->SetActive(false);
      }
    }

    spawnerObject = GameObject::Create("GenerateCollectableCoins");
    spawner = spawnerObject->AddComponent<GenerateCollectableCoins>();
    spawner->AssignDefaultTemplates();
    spawner->parentObj = GameObject::Create("LevelCoins")->transform();
    spawner->inGameHUDCoinAnimator = Counter("InGameCoinCounter");
    spawner->inMenuHUDCoinAnimator = Counter("MenuCoinCounter");
    spawner->inMenuHUDGoldAnimator = Counter("MenuGemCounter");
    spawner->inMenuHUDXPAnimator = Counter("MenuXpBar");

    // Install hands back the concrete fake, which lets the tests reach its recording fields
    // without a cast.
    analytics = Install<contracts::Analytics>(std::make_shared<RecordingAnalytics>());
    quests = Install<contracts::Quests>(std::make_shared<FakeDailyQuests>());
    achievements = Install<contracts::Achievements>(std::make_shared<FakeAchievements>());
    missions = Install<contracts::Missions>(std::make_shared<FakeMissions>());
    store = Install<contracts::Store>(std::make_shared<FakeStore>());
    dailyReward = Install<contracts::DailyReward>(std::make_shared<FakeDailyReward>());
    tutorial = Install<contracts::Tutorial>(std::make_shared<FakeTutorial>());
    ticketFlag = Install<contracts::SuperChef>(std::make_shared<FakeTicketFlag>());
    starFlag = Install<contracts::StarCollectEvent>(std::make_shared<FakeStarCollectFlag>());
    levelMap = Install<contracts::LevelMapLive>(std::make_shared<FakeLevelMap>());

    // The second quest has no text, which gives the tests a case with the optional left empty.
    quests->quests = {{1, 10, 5, "Serve 10 customers", false}, {3, 25, 7, std::nullopt, false}};
    quests->milestoneGems = {4, 8, 12};
    quests->milestoneCoins = {100, 200, 300};
    quests->repeat = 1;
    achievements->table[3] = {40, 15, "Master Chef"};
    // Matches the city in the mission key below: with city 2 current, mission 1 is found and any
    // other mission id gives nullopt.
    Global::cityID = 2;
    missions->table[{2, 1}] = {60, 9, "Serve the mayor"};
    Step();
  }

  void TearDown() override {
    // The engine goes first, so that anything its objects do while being destroyed happens before
    // the statics are wiped and cannot leave new traces in them.
    engine_.reset();
    ResetStatics();
    EngineTest::TearDown();
  }

  // Called at both ends of a test: at the start against leftovers, at the end so that other suites
  // in the same program find defaults. A static that a flight comes to use belongs in this list.
  // The time scale is included because a test may pause or slow the game.
  static void ResetStatics() {
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
    MenuSystem::ResetForTests();
    MainMenuState::ResetForTests();
    GenerateCollectableCoins::ResetForTests();
    engine::AnimatorControllers::ResetForTests();
    engine::Sprites::ResetForTests();
    engine::SortingLayers::ResetForTests();
    engine::Time::set_timeScale(1.0f);
  }

  template <class Interface, class T>
  std::shared_ptr<T> Install(std::shared_ptr<T> link) {
    // `Interface` has to be named by the caller, since it decides which service is replaced; `T`
    // is deduced from the link.
    engine().SetService<Interface>(link);
    return link;
  }

  // A HUD counter whose animator has the three pulse parameters.
  static engine::Animator* Counter(const std::string& name) {
    // Built on the first call and shared by all counters of all tests, so it must not be changed
    // through one of them.
    static const engine::AnimatorControllerPtr controller = [] {
      auto c = std::make_shared<engine::AnimatorController>();
      c->name = "HudCounter";
      for (const char* p : {"CoinAnim", "GoldAnim", "XPAnim"})
        c->parameters.push_back({p, engine::AnimatorControllerParameterType::Bool});
      c->layers.emplace_back();
      // A single state with nothing but a name: a pulse is visible only in the bool parameters,
      // which is what Pulsing reads.
      c->layers.back().states.push_back({});
      c->layers.back().states.back().name = "Idle";
      return c;
    }();
    auto* animator = GameObject::Create(name)->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    return animator;
  }

  // The collectables in the air, oldest first.
  static std::vector<MoveCollectable*> Flyers() { return engine::FindObjectsOfType<MoveCollectable>(); }
  // The newest collectable, or null with none in the air. To get hold of a particular flight, call
  // it right after the launch, before another one starts.
  static MoveCollectable* Flyer() {
    auto all = Flyers();
    return all.empty() ? nullptr : all.back();
  }

  // Steps frames, their deltas taken in turn from `pattern`, until the
  // collectable is gone; the unscaled seconds that took (-1 past `limit`).
  double FlyUntilGone(MoveCollectable* flyer, const std::vector<float>& pattern, double limit = 20.0) {
    // The Ref turns false once the collectable is destroyed, whereas the raw pointer would dangle
    // after the landing step.
    engine::Ref<MoveCollectable> ref(flyer);
    double elapsed = 0;
    for (size_t i = 0; ref; ++i) {
      // Checked before the step, so a flight that ends in the very frame that crosses the limit
      // still returns its time: with steps of 0.5 and a limit of 20, the result can be 20.5.
      if (elapsed > limit) return -1;
      // `pattern` must not be empty, as its size is the divisor here. A pattern of 0.1 and 0.3
      // gives frames of 0.1, 0.3, 0.1 and so on, which mimics an uneven frame rate.
      const float dt = pattern[i % pattern.size()];
      Step(1, dt);
      elapsed += dt;
    }
    return elapsed;
  }

  // Runs frames of dt until no collectable is left in the air.
  void FlyAll(float dt = 0.1f) {
    // The cap of 400 frames keeps a stuck flight from hanging the run: 40 seconds at the default
    // step, but only about 6.7 at 1/60.
    for (int i = 0; i < 400 && !Flyers().empty(); ++i) Step(1, dt);
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
    // failure itself.
    ASSERT_TRUE(Flyers().empty()) << "a collectable never arrived";
  }

  static bool Pulsing(engine::Animator* counter, const char* parameter) { return counter->GetBool(parameter); }

  // These raw pointers refer to objects of the running engine and must not be used once TearDown
  // has reset it.
  MenuSystem* host = nullptr;
  MainMenuState* menu = nullptr;
  GameObject* spawnerObject = nullptr;
  GenerateCollectableCoins* spawner = nullptr;
  std::shared_ptr<RecordingAnalytics> analytics;
  std::shared_ptr<FakeDailyQuests> quests;
  std::shared_ptr<FakeAchievements> achievements;
  std::shared_ptr<FakeMissions> missions;
  std::shared_ptr<FakeStore> store;
  std::shared_ptr<FakeDailyReward> dailyReward;
  std::shared_ptr<FakeTutorial> tutorial;
  std::shared_ptr<FakeTicketFlag> ticketFlag;
  std::shared_ptr<FakeStarCollectFlag> starFlag;
  std::shared_ptr<FakeLevelMap> levelMap;
};

}  // namespace rewards_test
