// The level-up: one level at most per call, the reward credited and reported,
// the HUD labels and the level-up screen's reward labels, the guard.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "state/experience/ExperienceFakes.h"
#include "state/wallet/GameManagerWallet.h"

namespace state_test {
namespace {

// Runs the XP calculation from a chosen level and XP and checks everything a level-up touches:
// level and remaining XP, wallet and running totals, analytics, events and screen labels. SetUp
// installs a small reward table, the fake menu and an analytics recorder, and tests add further
// fakes only for the services they look at. Start sets the state, CalculatePlayerExperience does
// the work, and the checks read the globals and fakes afterwards. Later tests cover a step that
// throws, absent services, and steps that depend on the level or the open screen.
class PlayerLevelUp : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    catalogue = Install<FakeUpgradeCatalogue>();
    // Level 1 needs 50 XP and pays 100 coins and 1 gem, level 2 needs 120 and pays 200 and 2, and
    // level 3 and above need 200 and pay 300 and 3.
    catalogue->table = contracts::PlayerXP{40, 0, {50, 120, 200}, {100, 200, 300}, {1, 2, 3}};
    menu = Install<FakeMainMenu>();
    analytics = Install<RecordingAnalytics>();
  }

  // Sets level and XP and nothing else. Wallet, totals and flags keep what earlier calls in the
  // same test left.
  static void Start(int level, int xp) {
    PlayerExperience::set_PL(level);
    PlayerExperience::set_PX(xp);
  }

  std::shared_ptr<FakeUpgradeCatalogue> catalogue;
  std::shared_ptr<FakeMainMenu> menu;
  std::shared_ptr<RecordingAnalytics> analytics;
};

TEST_F(PlayerLevelUp, RaisesAtMostOneLevelPerCallAndUsesTheLastRowBeyondTheTable) {
  struct Case {
    const char* what;
    int level, xp, calls;
    // The target is the one for the level now held. The last target is the one just met, or the
    // table's first number, 40, while no level-up has happened.
    int expectLevel, expectXp, expectTarget, expectLastTarget, expectCoins, expectGems;
    const char* screenCoins;  // the level-up screen's reward labels
    const char* screenGems;
    const char* nextCoins;  // the next level-up's reward labels
    const char* nextGems;
  };
  // From level 1 with 200 XP, the first call takes 50 and leaves 150 at level 2, though 150 would
  // already pay for the next level. The second call takes 120 and leaves 30 at level 3, with 100 +
  // 200 coins and 1 + 2 gems credited. In the last row 100 XP is short of 120, so nothing is
  // credited, yet the screen labels still show the reward that belongs to having reached level 2.
  const Case cases[] = {
      {"one level, surplus kept", 1, 60, 1, 2, 10, 120, 50, 100, 1, "100", "1", "200", "2"},
      {"large gain waits for the next call", 1, 200, 1, 2, 150, 120, 50, 100, 1, "100", "1", "200", "2"},
      {"large gain, second call", 1, 200, 2, 3, 30, 200, 120, 300, 3, "200", "2", "300", "3"},
      {"last row from the table's end", 3, 210, 1, 4, 10, 200, 200, 300, 3, "300", "3", "300", "3"},
      {"every later level like the last row", 7, 450, 1, 8, 250, 200, 200, 300, 3, "300", "3", "300", "3"},
      {"below the target", 2, 100, 1, 2, 100, 120, 40, 0, 0, "100", "1", "200", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stored values and globals are both wiped because the rows expect absolute coin and gem
    // totals. Rewards from the row before would otherwise add up.
    engine::PlayerPrefs::DeleteAll();
    Global::ResetForTests();
    Start(c.level, c.xp);
    for (int i = 0; i < c.calls; ++i) PlayerExperience::CalculatePlayerExperience();

    EXPECT_EQ(PlayerExperience::PL(), c.expectLevel);
    EXPECT_EQ(PlayerExperience::PX(), c.expectXp);
    EXPECT_EQ(PlayerExperience::Target(), c.expectTarget);
    EXPECT_EQ(PlayerExperience::lastTarget(), c.expectLastTarget);
    EXPECT_EQ(GameManagerWallet::TC(), c.expectCoins);
    EXPECT_EQ(GameManagerWallet::TG(), c.expectGems);
    // One reward is counted in three places: the wallet, the lifetime totals and the monetized
    // collections. They agree here because each row starts from zero.
    EXPECT_EQ(Global::totalCoinsEarnedThroughoutTheGame(), c.expectCoins);
    EXPECT_EQ(Global::totalGemsEarnedThroughoutTheGame(), c.expectGems);
    EXPECT_EQ(Global::monetizedGCCollection(), c.expectCoins);
    EXPECT_EQ(Global::monetizedPCCollection(), c.expectGems);
    EXPECT_EQ(Global::isPlayerLevelUp(), c.expectLevel > c.level);
    EXPECT_TRUE(PlayerExperience::doUpdate);

    const MainMenuStateXpWidgets& w = menu->w;
    EXPECT_EQ(w.playerLevelText->text(), std::to_string(c.expectLevel));
    EXPECT_EQ(w.menuHudPlayerXpLevel->text(), std::to_string(c.expectLevel));
    EXPECT_EQ(w.menuHudPlayerXpCurrentProgress->text(),
              std::to_string(c.expectXp) + " / " + std::to_string(c.expectTarget));
    // The screen labels show the reward for the level just finished and the next-level labels the
    // one to come: at level 2 these are 100 and 200 coins. Beyond the table both come from its
    // last row.
    EXPECT_EQ(w.levelUpCoinRewardText->text(), c.screenCoins);
    EXPECT_EQ(w.levelUpGoldRewardText->text(), c.screenGems);
    EXPECT_EQ(w.levelUpCoinRewardTextCityUnlock->text(), c.screenCoins);
    EXPECT_EQ(w.levelUpGoldRewardTextCityUnlock->text(), c.screenGems);
    EXPECT_EQ(w.nextLevelRewardCoinAmount->text(), c.nextCoins);
    EXPECT_EQ(w.nextLevelRewardGemAmount->text(), c.nextGems);
  }
}

TEST_F(PlayerLevelUp, ReportsTheRewardWithItsSourceAndMarksTheCloudCopy) {
  Global::cityID = 6;
  int raised = 0;
  int levelWhenRaised = 0;
  PlayerExperience::playerLeveledUp.Add([&] {
    ++raised;
    // Read inside the listener, which proves that the level is already raised when the event
    // fires.
    levelWhenRaised = PlayerExperience::PL();
  });
  Start(1, 60);
  PlayerExperience::CalculatePlayerExperience();

  // Stops the test if nothing was sent, as the next line takes the first entry.
  ASSERT_EQ(analytics->sent.size(), 1u);
  const RecordingAnalytics::Sent& sent = analytics->sent[0];
  EXPECT_EQ(sent.eventName, static_cast<int>(PlayerExperience::kCurrencySourcedEvent));
  // The report is sent at level 2, but its source names level 1, the level whose target was met.
  EXPECT_EQ(sent.levelAtSend, 2);
  EXPECT_EQ(sent.sourceType, "Player Level Up Reward");
  EXPECT_EQ(sent.sourceName, "Level 1");
  EXPECT_EQ(sent.gcSourced, "100");
  EXPECT_EQ(sent.pcSourced, "1");
  EXPECT_EQ(sent.coins, 100.0);
  EXPECT_EQ(sent.gems, 1.0);
  // No offer is involved, and the report says so with the word "null" as text, not with an empty
  // string.
  EXPECT_EQ(sent.offerID, "null");
  EXPECT_EQ(sent.pitchResult, "null");
  EXPECT_EQ(sent.pitchID, "null");
  EXPECT_EQ(raised, 1);
  // Together with the count above, this shows one event per level-up, raised at the new level.
  EXPECT_EQ(levelWhenRaised, 2);
  // The reward goes through the wallet, which marks the cloud dirty list.
  EXPECT_EQ(Global::listOfKeysToBePushedtoCloud, (std::vector<int>{-1, 6}));

  // No level-up: nothing more is reported or raised.
  PlayerExperience::CalculatePlayerExperience();
  // The 10 XP left over are short of the 120 needed, so this second call changes no level.
  EXPECT_EQ(analytics->sent.size(), 1u);
  EXPECT_EQ(raised, 1);
}

TEST_F(PlayerLevelUp, AtLevelOneTheLevelUpScreenCasinoNoteAndAchievementsAreLeftAlone) {
  auto achievements = Install<RecordingAchievements>();
  // Matches the player's level on purpose, so only the rule for level 1 keeps the casino note from
  // being taken.
  Global::unlockCasinoExperienceLevel = 1;
  // Shown by hand. It would be hidden again if the level-up screen were reset.
  menu->w.unlockScreenImage2->SetActive(true);
  Start(1, 10);
  PlayerExperience::CalculatePlayerExperience();

  EXPECT_EQ(menu->w.playerLevelText->text(), "1");
  EXPECT_EQ(menu->w.levelUpCoinRewardText->text(), "");
  EXPECT_TRUE(menu->w.unlockScreenImage2->activeSelf());
  EXPECT_FALSE(Global::Slot_FtueSlotMachineUnlockPopUpShown());
  EXPECT_TRUE(achievements->calls.empty());
  // The next level's reward is written even at level 1, from the table's first row.
  EXPECT_EQ(menu->w.nextLevelRewardCoinAmount->text(), "100");
}

TEST_F(PlayerLevelUp, InLevelLabelsAreWrittenOnlyInTheLevelScreen) {
  auto screens = Install<FixedMenuSystem>();
  // The main menu comes first because the progress label is not cleared between rounds. It must
  // still be empty then, and the second round fills it.
  for (int state : {PlayerExperience::kMainMenuState, PlayerExperience::kInGameState}) {
    screens->state = state;
    menu->w.inGameHudPlayerXpLevel->set_text("");
    // 30 XP is short of 120, so the labels are shown to be refreshed without a level-up.
    Start(2, 30);
    PlayerExperience::CalculatePlayerExperience();
    EXPECT_EQ(menu->w.inGameHudPlayerXpLevel->text(), state == PlayerExperience::kInGameState ? "2" : "");
    EXPECT_EQ(menu->w.inGameHudPlayerXpCurrentProgress->text(),
              state == PlayerExperience::kInGameState ? "30 / 120" : "");
  }
}

TEST_F(PlayerLevelUp, AFailingStepIsLoggedAndWhatWasChangedStands) {
  engine::LogCapture log;
  // The plus sign turns the lambda, which captures nothing, into a plain function pointer.
  PlayerExperience::playerLeveledUp.Add(+[] { throw std::runtime_error("listener broke"); });
  Start(1, 60);
  PlayerExperience::CalculatePlayerExperience();

  EXPECT_TRUE(log.Contains(engine::LogType::Error, "PLayer experience Issue: listener broke"));
  // Level, XP and reward are changed before the event is raised, and nothing rolls them back when
  // a listener throws.
  EXPECT_EQ(PlayerExperience::PL(), 2);
  EXPECT_EQ(PlayerExperience::PX(), 10);
  EXPECT_EQ(GameManagerWallet::TC(), 100);
  // The steps after the failure did not run...
  EXPECT_FALSE(Global::isPlayerLevelUp());
  EXPECT_EQ(menu->w.playerLevelText->text(), "");
  // ...but the next level's reward is shown, outside the guard.
  EXPECT_EQ(menu->w.nextLevelRewardCoinAmount->text(), "200");
}

TEST_F(PlayerLevelUp, WithoutTheCatalogueNothingChangesAndTheProblemIsLogged) {
  engine::LogCapture log;
  // Empties the table while the catalogue service itself stays installed.
  catalogue->table.reset();
  // 500 XP would be enough for a level-up if the table were there, so an unchanged level is due to
  // its absence.
  Start(1, 500);
  PlayerExperience::CalculatePlayerExperience();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "PLayer experience Issue: "));
  EXPECT_EQ(PlayerExperience::PL(), 1);
  EXPECT_EQ(PlayerExperience::PX(), 500);
  EXPECT_EQ(PlayerExperience::lastTarget(), 0);
}

TEST_F(PlayerLevelUp, WithoutTheMainMenuTheLevelStillRises) {
  engine().RemoveService<contracts::MainMenu>();
  engine::LogCapture log;
  Start(1, 60);
  PlayerExperience::CalculatePlayerExperience();
  EXPECT_EQ(PlayerExperience::PL(), 2);
  EXPECT_TRUE(Global::isPlayerLevelUp());
  // An absent menu is an ordinary case: the widget steps are skipped without an error, and the
  // steps after them still run.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(PlayerLevelUp, CasinoUnlockIsNotedOnceAndItsSegmentReportedOnce) {
  Global::unlockCasinoExperienceLevel = 7;
  // Level 6 lies beyond the table and costs 200 XP, so this call lands exactly on the casino's
  // level 7.
  Start(6, 200);
  PlayerExperience::CalculatePlayerExperience();
  EXPECT_TRUE(Global::Slot_FtueSlotMachineUnlockPopUpShown());
  EXPECT_TRUE(Global::seg_container[21]);
  EXPECT_TRUE(Global::seg_temp_container[21]);
  // Counts by event number because the list also holds a currency report for each level-up.
  auto segmentEvents = [&] {
    int n = 0;
    for (const auto& s : analytics->sent)
      n += s.eventName == static_cast<int>(PlayerExperience::kSegPartyBusUnlockedEvent);
    return n;
  };
  EXPECT_EQ(segmentEvents(), 1);

  // Goes on from level 7 to 8 with the note already taken, so no second segment event may follow.
  PlayerExperience::set_PX(200);
  PlayerExperience::CalculatePlayerExperience();
  EXPECT_EQ(segmentEvents(), 1);

  // A segment already reported is not reported again when the note is taken.
  engine::PlayerPrefs::DeleteAll();
  // The note lives in the stored values just wiped, while the segment flags are still set in
  // memory. The note is therefore taken anew but the event is held back.
  Start(6, 200);
  PlayerExperience::CalculatePlayerExperience();
  EXPECT_TRUE(Global::Slot_FtueSlotMachineUnlockPopUpShown());
  EXPECT_EQ(segmentEvents(), 1);
}

// Whether the achievements are checked depends on the open screen. Level 2 with 10 XP gives no
// level-up, so the check belongs to every calculation above level 1 and not to the level-up
// itself.
TEST_F(PlayerLevelUp, LevelAchievementsAreCheckedOutsideTheMenuAndTheCityMap) {
  auto achievements = Install<RecordingAchievements>();
  auto screens = Install<FixedMenuSystem>();
  struct Case {
    int state;
    bool checked;
  };
  for (const Case& c :
       {Case{0, true}, Case{PlayerExperience::kMainMenuState, false},
        Case{PlayerExperience::kCitySelectionState, false}, Case{PlayerExperience::kInGameState, true}}) {
    achievements->calls.clear();
    screens->state = c.state;
    Start(2, 10);
    PlayerExperience::CalculatePlayerExperience();
    // The exact list also fixes the order: loading comes before the three checks.
    EXPECT_EQ(achievements->calls,
              c.checked ? (std::vector<std::string>{"load", "6", "11", "13"}) : std::vector<std::string>{})
        << "state " << c.state;
  }
}

TEST_F(PlayerLevelUp, ReachingLevel21RelocalisesTheServerStoreAndLaysOutTheStore) {
  auto remote = Install<FixedRemoteVariants>();
  remote->iapType = 2;
  auto store = Install<RecordingStore>();
  Start(20, 200);
  PlayerExperience::CalculatePlayerExperience();
  // Reaching level 21 is not enough: without the handler even the store's layout is left alone.
  EXPECT_TRUE(store->calls.empty()) << "no server store handler";

  store->handlerExists = true;
  // Starts again from level 20, so that level 21 is reached a second time, now with the handler
  // present.
  Start(20, 200);
  PlayerExperience::CalculatePlayerExperience();
  // The handler is marked as not running before its data is localised again.
  EXPECT_EQ(store->handlerCalls, (std::vector<std::string>{"isRunning=false", "LocalizeData"}));
  // The 2 is the layout type set on the remote fake above, passed through to the store.
  EXPECT_EQ(store->calls, (std::vector<std::string>{"SetGrid", "ReArrangeIAPStack 2"}));

  store->handlerCalls.clear();
  store->calls.clear();
  Start(21, 200);
  PlayerExperience::CalculatePlayerExperience();
  EXPECT_TRUE(store->handlerCalls.empty()) << "only level 21";
}

TEST_F(PlayerLevelUp, IncreaseXPForSourceAndSyncAddsOnePointThenSavesTheCloudCopy) {
  // One point short of the target: 49 + 1 meets 50 exactly, which is enough for the level-up and
  // leaves 0 XP.
  Start(1, 49);
  Global::set_totalXPEarned(7);
  PlayerExperience::IncreaseXPForSourceAndSync();
  EXPECT_EQ(PlayerExperience::PL(), 2);
  EXPECT_EQ(PlayerExperience::PX(), 0);
  // The lifetime total rises by the same single point, from 7 to 8, and the level-up takes nothing
  // off it.
  EXPECT_EQ(Global::totalXPEarned(), 8);

  // Installed only now, so the call above also shows that the step works with no cloud service.
  auto cloud = Install<RecordingCloud>();
  Start(2, 119);
  PlayerExperience::IncreaseXPForSourceAndSync();
  // 119 + 1 meets level 2's target of 120. The save sees level 3, so it happens after the
  // calculation, and it happens once.
  EXPECT_EQ(cloud->levelAtSave, (std::vector<int>{3}));
}

}  // namespace
}  // namespace state_test
