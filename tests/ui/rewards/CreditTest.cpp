// Where each kind of flight credits its reward (nothing, at launch, on
// arrival) and that it does so exactly once: also with several fixed steps a
// frame, and also when a scene change cuts the flight short.

#include <functional>
#include <string>
#include <vector>

#include "RewardsTestSupport.h"
#include "state/experience/ProgressionFakes.h"

namespace rewards_test {
namespace {

struct Balances {
  int coins = 0, gems = 0, xp = 0, totalXp = 0;
  bool operator==(const Balances&) const = default;
};

Balances Now() {
  return {GameManagerWallet::TC(), GameManagerWallet::TG(), PlayerExperience::PX(), Global::totalXPEarned()};
}

std::ostream& operator<<(std::ostream& os, const Balances& b) {
  return os << "{coins " << b.coins << ", gems " << b.gems << ", xp " << b.xp << ", total xp " << b.totalXp << "}";
}

struct Kind {
  const char* what;
  std::function<void(GenerateCollectableCoins&)> launch;
  Balances atLaunch;  // right after the call, before any frame
  Balances credited;  // once the flight is over, however it ended
  std::vector<std::string> reports;
};

// Quest 2 gives 25 coins or 3 gems (and one XP for the claim); the milestone
// at repeat count 1 gives 8 gems; achievement 3 gives 40 coins or 15 XP;
// mission 1 of street 2 gives 60 coins or 9 XP.
std::vector<Kind> Kinds() {
  constexpr Vector3 s{6, -3, 0}, t{-7, 4, 0};
  return {
      {"plain coins", [=](auto& g) { g.GenerateCoins(1, s, t); }, {}, {}, {}},
      {"plain in-level coins", [=](auto& g) { g.GenerateCoinsInGame(1, s, t); }, {}, {}, {}},
      {"plain gems", [=](auto& g) { g.GenerateGolds(1, s, t); }, {}, {}, {}},
      {"plain experience", [=](auto& g) { g.GenerateXP(1, s, t); }, {}, {}, {}},
      {"quest coins",
       [=](auto& g) { g.GenerateCoinsForQuest(1, s, t, 2); },
       {25, 0, 1, 1},
       {25, 0, 1, 1},
       {"Daily Quest Reward"}},
      {"quest gems",
       [=](auto& g) { g.GenerateGoldForQuest(1, s, t, 2); },
       {0, 3, 1, 1},
       {0, 3, 1, 1},
       {"Daily Quest Reward"}},
      {"milestone gems",
       [=](auto& g) { g.GenerateGoldForQuest(1, s, t, 3); },
       {0, 8, 1, 1},
       {0, 8, 1, 1},
       {"Daily Quest Milestone Reward"}},
      {"achievement coins",
       [=](auto& g) { g.GenerateCoinsForAchievement(1, s, t, 3); },
       {},
       {40, 0, 0, 0},
       {"Achievement Reward"}},
      {"achievement experience", [=](auto& g) { g.GenerateXPForAchievement(1, s, t, 3); }, {}, {0, 0, 15, 15}, {}},
      {"mission coins",
       [=](auto& g) { g.GenerateCoinsForMission(1, s, t, 0, 1); },
       {},
       {60, 0, 0, 0},
       {"Mission Reward"}},
      {"mission experience", [=](auto& g) { g.GenerateXPForMission(1, s, t, 0, 1); }, {}, {0, 0, 9, 9}, {}},
      {"quest flight of size 0", [=](auto& g) { g.GenerateCoinsForQuest(0, s, t, 2); }, {}, {}, {}},
  };
}

TEST_F(RewardsTest, EachKindCreditsOnceAtLaunchOrOnArrival) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.what);
    kind.launch(*spawner);
    EXPECT_EQ(Now(), kind.atLaunch);
    // Frames of 0.1 s: five fixed steps each, so an object that arrives early
    // in a frame gets more steps before it is destroyed.
    FlyAll(0.1f);
    EXPECT_EQ(Now(), kind.credited);
    EXPECT_EQ(analytics->sourceTypes(), kind.reports);
    if (kind.credited.coins > 0) {
      EXPECT_EQ(menu->menuHudTotalCoins->text(), std::to_string(kind.credited.coins));
    }

    engine::PlayerPrefs::DeleteAll();
    analytics->reports.clear();
    menu->menuHudTotalCoins->set_text("");
  }
}

TEST_F(RewardsTest, AFlightCutShortByASceneChangeStillCreditsOnce) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.what);
    // A fresh menu scene for each flight, then away from it mid-flight.
    TearDown();
    SetUp();
    engine::SceneManager::RegisterScene("City3", [] { GameObject::Create("Kitchen"); });
    kind.launch(*spawner);
    Step(1, 0.1f);
    Step(1, 0.1f);
    ASSERT_LE(Flyers().size(), 1u);
    engine::SceneManager::LoadScene("City3");
    Step(1, 0.1f);
    ASSERT_TRUE(Flyers().empty());
    Step(5, 0.1f);
    EXPECT_EQ(Now(), kind.credited);
    EXPECT_EQ(analytics->sourceTypes(), kind.reports);
  }
}

TEST_F(RewardsTest, QuestCreditsNameTheQuestOrTheMilestone) {
  spawner->GenerateGoldForQuest(1, kStart, kCounter, 3);
  spawner->GenerateCoinsForQuest(1, kStart, kCounter, 1);
  ASSERT_EQ(analytics->reports.size(), 2u);
  const Report& milestone = analytics->reports[0];
  EXPECT_EQ(milestone.event, 1);
  EXPECT_EQ(milestone.sourceName, "null");
  EXPECT_EQ(milestone.xpSourced, 0);
  EXPECT_EQ(milestone.pcSourced, "8");
  EXPECT_EQ(milestone.gcSourced, "0");
  const Report& quest = analytics->reports[1];
  EXPECT_EQ(quest.sourceType, "Daily Quest Reward");
  EXPECT_EQ(quest.sourceName, "Serve 10 customers");
  EXPECT_EQ(quest.xpSourced, 5);
  EXPECT_EQ(quest.gcSourced, "10");
  EXPECT_EQ(quest.pcSourced, "0");
  EXPECT_EQ(Global::monetizedPCCollection(), 8);
  EXPECT_EQ(Global::monetizedGCCollection(), 10);
  EXPECT_EQ(Global::offerID, "null");
  // The milestone claims no row; quest 1 claims row 0.
  EXPECT_EQ(quests->claimedRows, std::vector<int>{0});

  // A quest that names nothing credits nothing, with a warning.
  engine::LogCapture log;
  spawner->GenerateCoinsForQuest(1, kStart, kCounter, 0);
  EXPECT_EQ(GameManagerWallet::TC(), 10);
  EXPECT_EQ(analytics->reports.size(), 2u);
}

TEST_F(RewardsTest, AnExperienceStarThatRaisesALevelStartsTheLevelUpUnlessATutorialPlays) {
  auto catalogue = std::make_shared<state_test::FakeUpgradeCatalogue>();
  catalogue->table = contracts::PlayerXP{40, 0, {50, 120, 200}, {100, 200, 300}, {1, 2, 3}};
  engine().SetService<contracts::UpgradeCatalogue>(catalogue);
  auto levelUpShown = [&] {
    return menu->playerLevelUpScreen->activeInHierarchy() || menu->newCityUnlockLevelUpScreen->activeInHierarchy();
  };
  for (bool tutorialPlays : {false, true}) {
    SCOPED_TRACE(tutorialPlays ? "tutorial playing" : "no tutorial");
    engine::PlayerPrefs::DeleteAll();
    PlayerExperience::ResetForTests();
    PlayerExperience::set_PL(1);
    PlayerExperience::set_PX(40);
    tutorial->playing = tutorialPlays;
    for (auto* screen : {menu->playerLevelUpScreen.get(), menu->newCityUnlockLevelUpScreen.get()})
      screen->transform()->parent()->gameObject()->SetActive(false);

    spawner->GenerateXPForAchievement(1, kStart, kCounter, 3);
    EXPECT_FALSE(Global::isPlayerLevelUp());
    FlyAll();
    EXPECT_EQ(PlayerExperience::PL(), 2);
    EXPECT_EQ(PlayerExperience::PX(), 5);  // 40 + 15 - 50
    EXPECT_EQ(Global::totalXPEarned(), 15);
    EXPECT_TRUE(Global::isPlayerLevelUp());
    EXPECT_EQ(levelUpShown(), !tutorialPlays);
    // The level's coins are on the menu's counter.
    EXPECT_EQ(menu->menuHudTotalCoins->text(), "100");
  }
}

TEST_F(RewardsTest, APurchasedPackIsGrantedByTheNextCoinOrGemArrivalAndNeverLost) {
  // The pack's own gem flight: pulses the counters the store asks for and grants the pack once.
  store->inApp = true;
  store->goldAnim = true;
  spawner->GenerateGolds(1, kStart, kCounter);
  engine::Ref<MoveCollectable> gem(Flyer());
  while (gem && !gem->hasArrived()) Step(1, 0.02f);
  EXPECT_EQ(store->grants, 1);
  EXPECT_TRUE(Pulsing(spawner->inMenuHUDGoldAnimator.get(), "GoldAnim"));
  EXPECT_FALSE(Pulsing(spawner->inMenuHUDCoinAnimator.get(), "CoinAnim"));
  FlyAll();
  EXPECT_EQ(store->grants, 1);

  // An achievement flight that lands while a pack waits grants the pack and
  // still pays the achievement.
  store->inApp = true;
  spawner->GenerateCoinsForAchievement(1, kStart, kCounter, 3);
  FlyAll();
  EXPECT_EQ(store->grants, 2);
  EXPECT_EQ(GameManagerWallet::TC(), 40);

  // The pack's flight cut short by a scene change: the pack is granted anyway.
  engine::SceneManager::RegisterScene("City1", [] {});
  store->inApp = true;
  spawner->GenerateCoins(1, kStart, kCounter);
  Step(1, 0.05f);
  engine::SceneManager::LoadScene("City1");
  Step(2, 0.05f);
  EXPECT_EQ(store->grants, 3);
}

TEST_F(RewardsTest, TheDailyLoginRewardIsRecordedWhenItsCoinsArrive) {
  dailyReward->received = true;
  spawner->GenerateCoins(1, kStart, kCounter);
  EXPECT_TRUE(dailyReward->calls.empty());
  FlyAll();
  EXPECT_EQ(dailyReward->calls, (std::vector<std::string>{"update", "disable"}));
  spawner->GenerateCoins(1, kStart, kCounter);
  FlyAll();
  EXPECT_EQ(dailyReward->calls.size(), 2u);
}

TEST_F(RewardsTest, TicketsAndEventGemsComeFromTheirOwnTemplatesAndClearTheFlags) {
  const std::string ticket = "SuperChefTicketCollectable(Clone)";
  ticketFlag->flag = true;
  starFlag->flag = true;
  spawner->GenerateTickets(10, kStart, kCounter);
  EXPECT_TRUE(Flyers().empty()) << "the ticket waits a tenth of a second of real time";
  engine::Time::set_timeScale(0);  // real time, not game time
  Step(1, 0.0625f);
  EXPECT_TRUE(Flyers().empty());
  Step(1, 0.0625f);
  ASSERT_EQ(Flyers().size(), 1u) << "one object, whatever size is asked for";
  EXPECT_EQ(Flyer()->gameObject()->name(), ticket);
  EXPECT_FALSE(ticketFlag->flag);
  EXPECT_FALSE(starFlag->flag);
  engine::Time::set_timeScale(1);
  FlyAll();

  spawner->GenerateGolds(1, kStart, kCounter);
  EXPECT_EQ(Flyer()->gameObject()->name(), "GemCollectable(Clone)");
  FlyAll();
  starFlag->flag = true;
  spawner->GenerateGolds(1, kStart, kCounter);
  EXPECT_EQ(Flyer()->gameObject()->name(), "StarCollectGemCollectable(Clone)");
  EXPECT_FALSE(starFlag->flag);
  FlyAll();

  spawner->GenerateGolds(0, kStart, kCounter);
  EXPECT_TRUE(Flyers().empty());
}

TEST_F(RewardsTest, AQuestTicketFlightCutShortDuringItsWaitCreditsOnceAndClearsTheFlags) {
  engine::SceneManager::RegisterScene("City1", [] {});
  ticketFlag->flag = true;
  spawner->GenerateGoldForQuest(1, kStart, kCounter, 2);
  EXPECT_EQ(GameManagerWallet::TG(), 0) << "credited as the object is made";
  engine::SceneManager::LoadScene("City1");
  Step(1, 0.02f);
  EXPECT_EQ(GameManagerWallet::TG(), 3);
  EXPECT_FALSE(ticketFlag->flag);
  Step(10, 0.02f);
  EXPECT_EQ(GameManagerWallet::TG(), 3);
  EXPECT_EQ(analytics->sourceTypes(), std::vector<std::string>{"Daily Quest Reward"});
}

TEST_F(RewardsTest, AMissingTemplateStillCreditsWhatTheFlightCarries) {
  engine::LogCapture log;
  spawner->coinObj = nullptr;
  spawner->xpObj = nullptr;
  spawner->GenerateCoinsForQuest(1, kStart, kCounter, 2);
  spawner->GenerateCoinsForAchievement(1, kStart, kCounter, 3);
  spawner->GenerateXPForMission(1, kStart, kCounter, 0, 1);
  EXPECT_TRUE(Flyers().empty());
  EXPECT_EQ(Now(), (Balances{25 + 40, 0, 1 + 9, 1 + 9}));
  Step(5, 0.1f);
  EXPECT_EQ(Now(), (Balances{25 + 40, 0, 1 + 9, 1 + 9}));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no coin template"));
}

TEST_F(RewardsTest, TheSpawnerIsASceneSingleton) {
  EXPECT_EQ(GenerateCollectableCoins::instance(), spawner);
  GameObject* second = GameObject::Create("Second");
  second->AddComponent<GenerateCollectableCoins>();
  Step();
  EXPECT_EQ(GenerateCollectableCoins::instance(), spawner);
  EXPECT_EQ(engine::GameObject::Find("Second"), nullptr) << "the second one removed itself";
  engine::Destroy(spawnerObject);
  Step();
  EXPECT_EQ(GenerateCollectableCoins::instance(), nullptr);
}

}  // namespace
}  // namespace rewards_test
