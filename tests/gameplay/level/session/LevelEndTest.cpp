// The end of a level: what the partner daily challenge hears, which offer
// opens first, the league's coin booking, and the forced win.

#include <functional>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/Leagues.h"
#include "contracts/LevelSession.h"
#include "contracts/RemoteConfig.h"
#include "engine/core/Engine.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "state/experience/PlayerExperience.h"

namespace {

using session_test::SessionTest;

// One row of the table below: arrange changes a freshly started level, and status is the complete
// list of reports expected afterwards. An empty list means that the partner must hear nothing at
// all.
struct StatusCase {
  const char* name;
  std::function<void(SessionTest&)> arrange;
  std::vector<std::string> status;
};

// A level used to be reported to the partner as won whenever time was left,
// even when the customers had all gone below the target.
TEST_F(SessionTest, ThePartnerHearsWonOnlyWhenTheTargetIsReached) {
  const std::vector<StatusCase> cases = {
      {"all customers gone below the target, time left",
       [](SessionTest& t) {
         // Spawned and gone: with the whole live table in this state the level can end while time
         // is left.
         t.customers->live = {{true, true}};
         LevelEarnings::OfThisRun().SetOutright(50);
       },
       {"LOST"}},
      {"all customers gone at the target",
       [](SessionTest& t) {
         t.customers->live = {{true, true}};
         LevelEarnings::OfThisRun().SetOutright(120);
       },
       {"WON"}},
      {"time up, coins on the counter reach the target",
       [](SessionTest& t) {
         // Shortened after the start, so that the time runs out within the 20 frames of a quarter
         // second, that is 5 seconds, which the loop below allows.
         LevelData::levelTimer = 1.0f;
         // The table reports 25 unpaid coins and the level has earned 95: 95 + 25 = 120, exactly
         // the first target, which already counts as reached.
         t.customers->counterCoins = 25;
         LevelEarnings::OfThisRun().SetOutright(95);
       },
       {"WON"}},
      {"time up below the target",
       [](SessionTest&) {
         // The same 95 coins with nothing on the counter stay 25 short of 120.
         LevelData::levelTimer = 1.0f;
         LevelEarnings::OfThisRun().SetOutright(95);
       },
       {"LOST"}},
      {"festival street: hearts count, not coins",
       [](SessionTest& t) {
         // Switched to the festival street after the start. The row sets no coins, and its 12
         // hearts are measured against the first target, lowered here to 10.
         Global::cityID = 24;
         LevelData::levelTarget[0] = 10;
         t.recorder->hearts = 12;
         t.customers->live = {{true, true}};
       },
       {"WON"}},
      {"left through the pause screen: nothing reported",
       [](SessionTest& t) {
         t.customers->live = {{true, true}};
         t.recorder->menuButtonClicked = true;
       },
       {}},
  };
  Install<contracts::DailyChallenge>();
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous row's manager has to go first: a second GameManager removes itself while one is
    // alive, as the last test here shows. On the first pass there is none yet.
    if (manager) engine::DestroyImmediate(manager->gameObject());
    GameManager::ResetForTests();
    Global::ResetForTests();
    LevelData::levelTimer = 90.0f;
    LevelData::levelTarget = {120, 147, 184};
    // One customer who has come and not gone keeps the level running until the row's arrange says
    // otherwise.
    customers->live = {{true, false}};
    customers->counterCoins = 0;
    // The engine's clock runs on from row to row, so the level time is counted from here;
    // otherwise a later row would start with time already used up.
    customers->startTime = engine::Time::time();
    customers->now = 0.0f;
    recorder->hearts = 0;
    recorder->menuButtonClicked = false;
    recorder->winStatus.clear();
    StartLevel();
    c.arrange(*this);
    // Stops early once the time left is negative; the limit ends the loop for rows whose level is
    // over with time remaining.
    RunOutTheClock(20);
    // Comparing the whole list also catches a result that is reported twice.
    EXPECT_EQ(recorder->winStatus, c.status);
  }
}

// One row of the offer table: journal holds the expected popup and icon calls in their order, and
// result says whether the result screen is handed the level instead.
struct OfferCase {
  const char* name;
  std::function<void(SessionTest&)> arrange;
  std::vector<std::string> journal;
  bool result;
};

TEST_F(SessionTest, TheLevelEndOpensAtMostOneOfferElseTheResult) {
  const std::vector<OfferCase> cases = {
      {"owned booster, time up, below the target",
       [](SessionTest& t) {
         Global::set_isBoosterEnabledForUser(true);
         t.Install<contracts::Boosters>();
         t.recorder->etbEnabled = true;  // the booster comes first
       },
       {"booster popup"},
       false},
      {"owned booster but no booster popup in the scene: the next choice",
       [](SessionTest& t) {
         Global::set_isBoosterEnabledForUser(true);
         t.Uninstall<contracts::Boosters>();
       },
       {},
       true},
      {"extra-time offer on, below the target, customers gone with time left",
       [](SessionTest& t) {
         t.recorder->etbEnabled = true;
         // Replaces the negative time that the loop sets before arrange, so this row ends with
         // time on the clock.
         t.manager->timeRemaining = 30.0f;
       },
       {"league icon", "extra-time offer"},
       false},
      {"extra-time offer on, but left through the pause screen",
       [](SessionTest& t) {
         t.recorder->etbEnabled = true;
         t.recorder->menuButtonClicked = true;
       },
       {},
       true},
      {"extra-time offer on, target reached",
       [](SessionTest& t) {
         t.recorder->etbEnabled = true;
         // 130 is past the first target of 120, which is enough to rule the offer out.
         LevelEarnings::OfThisRun().SetOutright(130);
       },
       {},
       true},
      {"demo level: never an offer",
       [](SessionTest& t) {
         t.Demo(true);
         Global::set_isBoosterEnabledForUser(true);
         t.Install<contracts::Boosters>();
         t.recorder->etbEnabled = true;
       },
       {},
       true},
      {"league level with a star, below the third target",
       [](SessionTest& t) {
         t.recorder->leagueLevel = true;
         // No frame runs between arrange and EndLevel, so the star is set by hand; its count is
         // the number in the expected "league offer 1". The 150 coins are still below the third
         // target of 184.
         t.manager->noOfGoldAchieved = 1;
         LevelEarnings::OfThisRun().SetOutright(150);
       },
       {"league icon", "league offer 1"},
       false},
      {"league level without a star", [](SessionTest& t) { t.recorder->leagueLevel = true; }, {}, true},
  };
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (manager) engine::DestroyImmediate(manager->gameObject());
    GameManager::ResetForTests();
    Global::ResetForTests();
    Demo(false);
    *recorder = session_test::Recorder{};
    // The assignment above empties the recorder in place, so the installed services still point at
    // it, but it also wipes the ticket pointer, which is given back here.
    recorder->inGameTicket = inGameTicket;
    Uninstall<contracts::Boosters>();
    // Both offers are reachable in each row, and the recorder's flags decide whether they apply.
    // Boosters was removed just above, so a row that needs it installs it itself.
    for (auto install : {&SessionTest::Install<contracts::ExtraTimeBooster>, &SessionTest::Install<contracts::Leagues>})
      (this->*install)();
    StartLevel();
    // Puts the level one frame past its end without running the clock. It comes before arrange so
    // that a row can set another time.
    manager->timeRemaining = -0.25f;
    c.arrange(*this);

    // The 3 is the number of customers gone; it must arrive unchanged at the result screen in the
    // rows that expect a result.
    manager->EndLevel(3);
    EXPECT_EQ(recorder->journal, c.journal);
    EXPECT_EQ(recorder->results, c.result ? std::vector<int>{3} : std::vector<int>{});
    if (!c.journal.empty()) {
      EXPECT_FALSE(GameManager::canGoInside) << "play waits for the offer";
    }
  }
}

// Coins at places 0 and 2 are booked and the hidden stack at place 1 is passed over: 100 + 30 + 20
// = 150 coins and 5 + 2 = 7 experience points.
TEST_F(SessionTest, TheLeagueBooksTheCounterCoinsBeforeItsOffer) {
  Install<contracts::Leagues>();
  recorder->leagueLevel = true;
  StartLevel();
  CounterCoins(0, 30, 5);
  CoinValue* hidden = CounterCoins(1, 99, 9);
  hidden->gameObject()->SetActive(false);  // no coins at that place
  CoinValue* second = CounterCoins(2, 20, 2);
  LevelEarnings::OfThisRun().SetOutright(100);
  // Read before the level ends, because the check is on the gain and not on the total.
  const int px = PlayerExperience::PX();

  manager->EndLevel(2);
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 150);
  EXPECT_EQ(PlayerExperience::PX(), px + 7);
  EXPECT_EQ(Global::totalXPEarned(), 7);
  EXPECT_EQ(customers->freedPlaces, (std::vector<int>{0, 2}));
  // A booked stack is hidden and emptied and loses its place, while the skipped one keeps its 99.
  EXPECT_FALSE(second->gameObject()->activeSelf());
  EXPECT_EQ(second->amount, 0);
  EXPECT_EQ(second->placeID, -1);
  EXPECT_EQ(hidden->amount, 99);
  // 150 coins light two stars (120, 147) below the third target of 184.
  EXPECT_EQ(manager->noOfGoldAchieved, 2);
  // The 2 shows that the stars are counted after the booking: the 100 coins from before it would
  // not even reach the first target of 120.
  EXPECT_EQ(recorder->journal, (std::vector<std::string>{"league icon", "league offer 2"}));
}

// One row of the forced win table. Without a remote value the RemoteConfig service is removed, so
// the session falls back on its own defaults; ends says whether the level closes.
struct ForcedWinCase {
  const char* name;
  int street;
  int level;
  std::optional<contracts::ForcedWinData> remote;
  bool ends;
};

// The level count is inclusive: by default level 3 still ends and level 4 does not, while a remote
// count of 5 lets level 4 end too.
TEST_F(SessionTest, ThreeStarsInTheFirstLevelsOfTheFirstStreetEndTheLevel) {
  const std::vector<ForcedWinCase> cases = {
      {"defaults, level 3", 0, 3, std::nullopt, true},
      {"defaults, level 4", 0, 4, std::nullopt, false},
      {"defaults, another street", 1, 1, std::nullopt, false},
      {"remote count 5, level 4", 0, 4, contracts::ForcedWinData{true, 5}, true},
      {"remote switch off", 0, 1, contracts::ForcedWinData{false, 3}, false},
  };
  for (const ForcedWinCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (manager) engine::DestroyImmediate(manager->gameObject());
    GameManager::ResetForTests();
    Global::ResetForTests();
    recorder->results.clear();
    customers->startTime = engine::Time::time();
    customers->now = 0.0f;
    if (c.remote) {
      recorder->forcedWin = *c.remote;
      Install<contracts::RemoteConfig>();
    } else {
      Uninstall<contracts::RemoteConfig>();
    }
    // Set after Global's reset, which would wipe them, and before the start, so that the level
    // begins on the right street.
    Global::cityID = c.street;
    Global::levelNumber = c.level;
    StartLevel();

    LevelEarnings::OfThisRun().SetOutright(184);  // the third target
    // Two frames are enough, since the stars follow the coins and do not wait for the slowly
    // climbing bar.
    Step(2, kFrame);
    EXPECT_EQ(manager->noOfGoldAchieved, 3);
    EXPECT_EQ(recorder->results.size(), c.ends ? 1u : 0u);
  }
}

TEST_F(SessionTest, TheSceneManagerServesTheHostAndASecondOneRemovesItself) {
  StartLevel();
  auto* link = engine::FindCurrentService<contracts::LevelSession>();
  ASSERT_NE(link, nullptr);
  LevelEarnings::OfThisRun().SetOutright(42);
  GameManager::challangeLevelNumber = 7;
  EXPECT_EQ(link->coinsCollected(), 42);
  EXPECT_EQ(link->challangeLevelNumber(), 7);
  EXPECT_TRUE(link->isInterruptable());

  auto* second = engine::GameObject::Create("SecondManager")->AddComponent<GameManager>();
  // The plain pointer would dangle once the component has removed itself; the Ref turns false
  // instead and can be tested.
  engine::Ref<GameManager> secondRef(second);
  Step(1, kFrame);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(GameManager::instance(), manager);
  EXPECT_EQ(engine::FindCurrentService<contracts::LevelSession>(), link);

  engine::DestroyImmediate(manager->gameObject());
  // The service goes with its manager, so a host that looks it up between levels gets null and not
  // a dead session.
  EXPECT_EQ(engine::FindCurrentService<contracts::LevelSession>(), nullptr);
}

}  // namespace
