// The result sequences per mode: what is paid, shown and sent, and when.

#include <string>
#include <vector>

#include "HandOverTestSupport.h"
#include "contracts/Achievements.h"
#include "engine/core/Scene.h"
#include "engine/storage/PreferenceHolds.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace handover_test {
namespace {

// Adds to the base scene a balance of 1000 and a run of 120 coins, which lies between the first
// target of 100 and the second of 150. Stars are not lit here, so a test that needs a win calls
// LightStars itself.
class HandOverNormalLevelTest : public HandOverTest {
 public:
  void SetUp() override {
    HandOverTest::SetUp();
    // Street 0, level 5 (slot 4), played for the first time after levels 1 to 4.
    for (int i = 0; i < 4; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(i)] = 1;
    GameManager::set_TC(1000);
    LevelEarnings::OfThisRun().SetOutright(120);
  }
};

// Follows one won level through the whole sequence. Four frames of 0.25 s reach the payment, where
// the run's 120 coins and the counter's 30 make 150, and the bonus of 190 brings the balance from
// 1000 to 1340. The result screen follows three seconds later.
TEST_F(HandOverNormalLevelTest, FirstClearOfABonusLevelPaysTheBonusAndOpensTheResultScreenAfterFourSeconds) {
  LightStars(1);
  recorder->tutorialPlaying = true;
  CoinValue* onCounter = CounterCoins(0, 30, 5);
  CoinValue* taken = CounterCoins(1, 10, 2);
  // An inactive stack stands for coins the player has picked up. Its 10 coins and 2 XP must stay
  // out of the sums below, which is why XP rises by 5 and not by 7.
  taken->gameObject()->SetActive(false);
  const int px = PlayerExperience::PX();

  manager->ShowResultSreen(0);
  EXPECT_FALSE(GameManager::canGoInside);
  Step(3);  // 0.75 s: nothing is paid before the first second
  EXPECT_EQ(GameManager::TC(), 1000);
  Step(1);
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 150);
  EXPECT_EQ(GameManager::TC(), 1000 + 150 + 190);
  EXPECT_EQ(GameManager::bonus, 190);
  EXPECT_EQ(PlayerExperience::PX(), px + 5);
  // Booking a stack empties it, sets its place to -1 and switches off its parent, so a later pass
  // over the counter finds nothing left to pay.
  EXPECT_EQ(onCounter->amount, 0);
  EXPECT_EQ(onCounter->placeID, -1);
  EXPECT_FALSE(onCounter->gameObject()->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(taken->amount, 10);  // a stack already taken is not booked again
  EXPECT_EQ(manager->currentEarnLabel->text(), "150");
  EXPECT_EQ(menu->menuHudTotalCoins->text(), "1340");
  // The result screen shows what this level brought, 150 + 190 = 340, while the menu's label shows
  // the whole balance of 1340.
  EXPECT_EQ(recorder->balance->text(), "340");
  EXPECT_EQ(recorder->bonusAmount->text(), "190");
  EXPECT_TRUE(recorder->bonusAmount->gameObject()->activeSelf());
  EXPECT_FALSE(recorder->bonusLock->activeSelf());
  EXPECT_EQ(recorder->bonusStatus->text(), "Next bonus at level 10");
  EXPECT_FALSE(manager->isInterruptable);
  EXPECT_FALSE(recorder->pause->interactable());
  EXPECT_FALSE(
      recorder->mission->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Button>()->interactable());
  EXPECT_TRUE(recorder->particle->isPlaying());
  // BuildScene leaves this parent switched off, so an active parent proves that the hand-over
  // turned it on before the effect could be seen.
  EXPECT_TRUE(recorder->particle->gameObject()->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(Global::totalCoinsEarnedThroughoutTheGame(), 340);
  EXPECT_EQ(Global::noOfLevelCompletedInADay(), 1);

  // The order counts as well as the content. The first event already carries coins and bonus
  // together (340); the bonus is then reported once more by itself, with the VIZ flag off for that
  // event.
  ASSERT_EQ(recorder->events.size(), 3u);
  EXPECT_EQ(recorder->events[0].name, static_cast<int>(LevelAnalyticsEvent::currency_sourced));
  EXPECT_EQ(recorder->events[0].source, "Level Complete Reward");
  EXPECT_EQ(recorder->events[0].amount, "340");
  EXPECT_EQ(recorder->events[0].pitchID, "5");
  EXPECT_EQ(recorder->events[1].name, static_cast<int>(LevelAnalyticsEvent::swrve_Level_Won));
  EXPECT_EQ(recorder->events[2].name, static_cast<int>(LevelAnalyticsEvent::currency_sourced));
  EXPECT_EQ(recorder->events[2].source, "Progression Bonus");
  EXPECT_EQ(recorder->events[2].amount, "190");
  EXPECT_FALSE(recorder->events[2].vizTracked);
  EXPECT_EQ(recorder->events[2].sourceName, std::optional<std::string>("Pasta Street"));
  EXPECT_EQ(recorder->achievements,
            (std::vector<int>{static_cast<int>(contracts::CustomAchievementsIDs::complete20LevelsInADay),
                              static_cast<int>(contracts::CustomAchievementsIDs::Complete200Levels)}));
  EXPECT_EQ(recorder->gpAchievements,
            std::vector<int>{static_cast<int>(contracts::GPAchievementID::completeWithoutMakingAnyOfMainDish)});
  EXPECT_TRUE(Played(SoundState::SFX_COIN_PICK));
  EXPECT_TRUE(Played(SoundState::SFX_CROWD_CHEER));
  EXPECT_EQ(resultScreen->entered, 0);

  // Three more seconds of game time, then the result screen.
  const float waited = SecondsUntilResultScreen();
  // One second has already been stepped, so about three of the four remain. The bounds allow one
  // frame of 0.25 s on either side.
  EXPECT_GE(waited, 2.75f);
  EXPECT_LE(waited, 3.25f);
  EXPECT_EQ(host->currentStateID, StateID::LevelResultState);
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(recorder->tutorialPlaying);
  EXPECT_TRUE(Played(SoundState::SFX_STARS_FALL));
  // The journal is shared by the features, so this checks the order between them: kitchen effects
  // stop first, and the two play counters are raised by one afterwards. An extra call to a
  // journalled feature would fail here too.
  EXPECT_EQ(recorder->journal, (std::vector<std::string>{"kitchen particles off", "rate-us 1", "review 1"}));
}

// One row of the bonus table: the level, the stars saved for it before this run, whether this run
// wins, and the bonus expected. A bonus of 0 also means that the lock is shown and the amount
// hidden.
struct BonusCase {
  int street;
  int level;  // within the street
  int savedStars;
  bool won;
  int bonus;
};

// Built on the base fixture and not on the normal-level one, so the balance is not set to 1000 and
// the total can be compared with coins plus bonus alone.
class HandOverBonusTest : public HandOverTest, public testing::WithParamInterface<BonusCase> {};

TEST_P(HandOverBonusTest, BonusIsPaidOnlyOnTheFirstWinOfABonusLevel) {
  const BonusCase& c = GetParam();
  Global::cityID = c.street;
  Global::levelNumber = c.level;
  // The saved-star slot counts from 0 across streets with 40 slots each: street 0, level 5 gives
  // slot 4, and street 14, level 15 gives 14 * 40 + 15 - 1 = 574.
  GameManager::levelNumber = c.street * 40 + c.level - 1;
  // Gives the street's earlier levels two stars each, as if played in order. The loop stops before
  // the level's own slot, which the next line sets from the row because it decides between a first
  // win and a repeat.
  for (int i = 0; i < c.level - 1; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(c.street * 40 + i)] = 2;
  Global::starsAchievedPerLevel[static_cast<size_t>(GameManager::levelNumber)] = c.savedStars;
  // 60 is below the first target of 100 and 120 is above it, so the coins agree with the stars lit
  // on the next line.
  LevelEarnings::OfThisRun().SetOutright(c.won ? 120 : 60);
  LightStars(c.won ? 1 : 0);
  manager->ShowResultSreen(0);
  Step(5);
  // For the first row this is 120 + 190 = 310; for the lost row it is 60 + 0, because the coins
  // are paid whatever the outcome.
  EXPECT_EQ(GameManager::TC(), LevelEarnings::OfThisRun().coins() + c.bonus);
  EXPECT_EQ(recorder->bonusLock->activeSelf(), c.bonus == 0);
  EXPECT_EQ(recorder->bonusAmount->gameObject()->activeSelf(), c.bonus != 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, HandOverBonusTest,
                         testing::Values(BonusCase{0, 5, 0, true, 190},    // first clear of a bonus level
                                         BonusCase{0, 5, 2, true, 0},      // cleared again
                                         BonusCase{0, 1, 0, true, 20},     // level 1 is a bonus level
                                         BonusCase{0, 3, 0, true, 0},      // not a bonus level
                                         BonusCase{0, 5, 0, false, 0},     // lost
                                         BonusCase{14, 15, 0, true, 400},  // the space street's own table
                                         BonusCase{19, 50, 0, true, 0}));  // a bonus level the street pays nothing for

// The player leaves the level within the first second of its result sequence
// (the pause screen still answers then): the coins collected and those left
// on the counter are credited all the same, once.
TEST_F(HandOverNormalLevelTest, LeavingInTheFirstSecondStillCreditsTheLevelsCoins) {
  struct Case {
    const char* how;
    bool quitApp;  // else the level's objects go, as with a scene change
  };
  // The quit comes first because it leaves the scene alive. The scene change destroys the manager
  // and the hand-over with it, after which neither pointer may be followed, so it has to be the
  // last case.
  for (const Case& c : {Case{"an app quit", true}, Case{"a scene change", false}}) {
    SCOPED_TRACE(c.how);
    GameManager::set_TC(1000);
    // Each case is a level of its own, with a run of its own to pay.
    LevelEarnings::OfThisRun().Start();
    LevelEarnings::OfThisRun().SetOutright(120);
    // The bonus and the running total are statics and would carry over from the first case, so
    // both go back to zero before the second.
    GameManager::bonus = 0;
    Global::set_totalCoinsEarnedThroughoutTheGame(0);
    CoinValue* onCounter = CounterCoins(0, 30, 5);
    manager->ShowResultSreen(0);
    Step(2);  // half a second
    // Makes sure the way out is taken before the regular payment; otherwise the credit checked
    // below could come from the sequence itself.
    ASSERT_EQ(GameManager::TC(), 1000);
    if (c.quitApp) {
      handOver->OnApplicationQuit();
    } else {
      // The hand-over sits on the manager's object and goes with it. The counter stack is an
      // object of its own, so it can still be read afterwards.
      engine::DestroyImmediate(manager->gameObject());
    }
    EXPECT_EQ(GameManager::TC(), 1000 + 150);
    EXPECT_EQ(Global::totalCoinsEarnedThroughoutTheGame(), 150);
    EXPECT_EQ(onCounter->amount, 0) << "the counter's coins are not credited twice";
    // Here the sequence runs on after the quit's payment: it pays the coins
    // no second time (only the level's bonus, which it alone decides).
    Step(20);
    EXPECT_EQ(GameManager::TC(), 1000 + 150 + GameManager::bonus) << "the coins are paid once";
  }
}

// The payment is saved with the result it belongs to: from step A until the
// result screen has been entered the preference commits are held, so a kill
// in the wait saves neither. Leaving the level or quitting the app in the
// wait ends the hold, and the payment is saved as before.
enum class WaitEnd { ResultScreen, AppQuit, SceneChange };
// Runs the same wait once for each way it can end. The payment and the start of the hold are
// shared, and only the last step differs.
class HandOverHoldTest : public HandOverNormalLevelTest, public testing::WithParamInterface<WaitEnd> {};

TEST_P(HandOverHoldTest, ThePaymentWaitsToBeSavedWithTheResultScreensRecord) {
  manager->ShowResultSreen(0);
  Step(3);
  EXPECT_FALSE(engine::PreferenceCommitsHeld()) << "nothing is held before the payment";
  Step(1);
  // The bonus is read back and not written as a number, since no stars are lit here and the hold,
  // not the bonus, is being tested.
  ASSERT_EQ(GameManager::TC(), 1000 + 120 + GameManager::bonus);
  EXPECT_TRUE(engine::PreferenceCommitsHeld());
  // Eight frames are two seconds, so three of the four have passed and the hold is checked well
  // before the result screen is due.
  Step(8);  // two seconds into the wait
  EXPECT_TRUE(engine::PreferenceCommitsHeld());
  EXPECT_EQ(resultScreen->entered, 0);
  switch (GetParam()) {
    case WaitEnd::ResultScreen:
      SecondsUntilResultScreen();
      EXPECT_EQ(resultScreen->entered, 1);
      break;
    case WaitEnd::AppQuit:
      // The sequence is still alive after this call, so the hold must be released by the quit
      // itself and not by the objects being destroyed.
      handOver->OnApplicationQuit();
      break;
    case WaitEnd::SceneChange:
      engine::DestroyImmediate(manager->gameObject());
      break;
  }
  EXPECT_FALSE(engine::PreferenceCommitsHeld());
}

INSTANTIATE_TEST_SUITE_P(WaitEnds, HandOverHoldTest,
                         testing::Values(WaitEnd::ResultScreen, WaitEnd::AppQuit, WaitEnd::SceneChange));

// With 60 coins and no star lit, the balance still grows from 1000 to 1060. The result screen
// opens as for a win, but without particles, achievements, cheer or the falling-stars sound.
TEST_F(HandOverNormalLevelTest, ALostLevelStillPaysItsCoinsButCelebratesNothing) {
  LevelEarnings::OfThisRun().SetOutright(60);
  LightStars(0);
  manager->ShowResultSreen(0);
  SecondsUntilResultScreen();
  EXPECT_EQ(GameManager::TC(), 1060);
  // Two events where a won bonus level sends three: the coins are reported before the outcome, and
  // no bonus event follows.
  EXPECT_EQ(recorder->EventNames(), (std::vector<int>{static_cast<int>(LevelAnalyticsEvent::currency_sourced),
                                                      static_cast<int>(LevelAnalyticsEvent::swrve_Level_Failed)}));
  EXPECT_FALSE(recorder->particle->isPlaying());
  EXPECT_TRUE(recorder->achievements.empty());
  EXPECT_FALSE(Played(SoundState::SFX_CROWD_CHEER));
  EXPECT_FALSE(Played(SoundState::SFX_STARS_FALL));
  EXPECT_EQ(host->currentStateID, StateID::LevelResultState);
}

TEST_F(HandOverNormalLevelTest, EveryBonusEarnedReadsCompletedUnlessLevelReplayAddsTwoMore) {
  Global::levelNumber = 40;
  GameManager::levelNumber = 39;
  // Fills all 40 slots, the current level's included (level 40 is slot 39), so no bonus level of
  // the normal street is left to announce.
  for (int i = 0; i < 40; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(i)] = 3;
  LightStars(3);
  manager->ShowResultSreen(0);
  Step(5);
  EXPECT_EQ(recorder->bonusStatus->text(), Localization::Get("completed"));
  EXPECT_EQ(recorder->bonusInfo->text(), Localization::Get("earnedAllBonus"));

  recorder->replayOn = true;
  // Twenty frames are five seconds, enough to run out the four-second sequence. Without them the
  // next hand-over would fall into the running one and would not refresh the texts.
  Step(20);  // the first sequence ends
  manager->ShowResultSreen(0);
  Step(5);
  // Only the replay switch has changed since the first run. No level is listed as a star level
  // here, so the text gives the plain number 45; the next test shows the star numbering.
  EXPECT_EQ(recorder->bonusStatus->text(), "Next bonus at level 45");
}

// Level 45 is a star level, whose earlier stars come from the replay feature and not from the
// saved slots. The first run finds none and pays; the second finds one star and pays the coins
// only.
TEST_F(HandOverNormalLevelTest, AStarLevelOfLevelReplayPaysItsBonusOnItsFirstWinOnly) {
  for (int i = 0; i < 40; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(i)] = 1;
  recorder->replayOn = true;
  recorder->starLevels = {41, 42, 43, 44, 45, 46, 47, 48, 49, 50};
  Global::levelNumber = 45;
  GameManager::levelNumber = 999;  // star levels have no slot in the saved stars
  LightStars(1);
  manager->ShowResultSreen(0);
  Step(5);
  // Counting the bonus levels as 1, 5, 10, 15 and so on, level 45 is the tenth, which is index 9
  // in the street's row.
  EXPECT_EQ(GameManager::bonus, Global::bonusLevelCoinAmount[0][9]);
  // The next bonus level is 50, and the recorder numbers star levels from the end of the 40 normal
  // ones: 50 - 40 = 10.
  EXPECT_EQ(recorder->bonusStatus->text(), "Next bonus at star level 10");

  Step(20);
  // From here on the recorder reports one star for level 45, which turns the same level into a
  // repeat. It is set after the first sequence has ended, so that one still counted as the first
  // win.
  recorder->starLevelStars[45] = 1;
  const int before = GameManager::TC();
  // The replay is a level of its own: its run starts afresh, with as many coins.
  const int coins = LevelEarnings::OfThisRun().coins();
  LevelEarnings::OfThisRun().Start();
  LevelEarnings::OfThisRun().SetOutright(coins);
  manager->ShowResultSreen(0);
  Step(5);
  EXPECT_EQ(GameManager::bonus, 0);
  EXPECT_EQ(GameManager::TC(), before + LevelEarnings::OfThisRun().coins());
}

// Only a middle-left label is mirrored. The upper-left label is the counter-check and must keep
// its alignment although its text is set in the same step.
TEST_F(HandOverNormalLevelTest, ArabicBonusTextsTurnMiddleLeftLabelsRight) {
  Global::set_oldLanguageSelected("Arabic");
  recorder->bonusStatus->set_alignment(engine::ui::TextAnchor::MiddleLeft);
  recorder->bonusInfo->set_alignment(engine::ui::TextAnchor::UpperLeft);
  LightStars(1);
  manager->ShowResultSreen(0);
  Step(5);
  EXPECT_EQ(recorder->bonusStatus->alignment(), engine::ui::TextAnchor::MiddleRight);
  EXPECT_EQ(recorder->bonusInfo->alignment(), engine::ui::TextAnchor::UpperLeft);
}

TEST_F(HandOverNormalLevelTest, ATimeScaleOfZeroHoldsTheSequence) {
  LightStars(1);
  manager->ShowResultSreen(0);
  engine::Time::set_timeScale(0.0f);
  // Forty frames are ten seconds of unscaled time, more than twice the whole sequence, so a wait
  // that ignored the time scale would have paid by now.
  Step(40);
  EXPECT_EQ(GameManager::TC(), 1000);
  engine::Time::set_timeScale(1.0f);
  // After the pause the full four seconds still lie ahead, less one frame of tolerance. The helper
  // answers -1 when the screen never opens, which fails this check as well.
  EXPECT_GE(SecondsUntilResultScreen(), 3.75f);
  EXPECT_EQ(GameManager::TC(), 1000 + 120 + 190);
}

TEST_F(HandOverNormalLevelTest, ASecondHandOverWhileTheSequenceRunsPaysNothingMore) {
  LightStars(1);
  manager->ShowResultSreen(0);
  Step(2);
  // Comes after half a second, before the first payment, when a second sequence could still pay
  // the same coins and bonus.
  manager->ShowResultSreen(0);
  SecondsUntilResultScreen();
  // Five more seconds give a second sequence, had one been started, time to pay and to open the
  // screen again.
  Step(20);
  EXPECT_EQ(GameManager::TC(), 1000 + 120 + 190);
  EXPECT_EQ(resultScreen->entered, 1);
}

// The level lasts 300 s, so half of it is 150: with 160 s left the level counts as quick, with 140
// s left it does not. The counter goes from 2 to 3 and then stays at 3.
TEST_F(HandOverNormalLevelTest, QuickLevelsOfTheTandoorStreetAreCountedUpToThree) {
  Global::cityID = 17;
  LevelData::levelTimer = 300.0f;
  struct Case {
    float remaining;
    int before;
    int after;
  };
  for (const Case& c : {Case{160.0f, 0, 1}, Case{140.0f, 0, 0}, Case{160.0f, 2, 3}, Case{160.0f, 3, 3}}) {
    Global::set_NoOfLevelClearedInLesstime(c.before);
    manager->timeRemaining = c.remaining;
    // No frame is stepped between the cases, so the first sequence is still pending when the later
    // calls arrive. The count must therefore be taken in the call itself, whether or not a
    // sequence is running.
    manager->ShowResultSreen(0);
    EXPECT_EQ(Global::NoOfLevelClearedInLesstime(), c.after) << c.remaining << " s left, " << c.before << " before";
  }
}

TEST_F(HandOverNormalLevelTest, DemoLevelPaysNothingAndKeepsPlayOn) {
  engine::PlayerPrefs::SetInt("OpenDemoLevel", 1);
  // Play is switched on first because a normal hand-over switches it off; only then does the check
  // below show that the demo level left it alone.
  GameManager::canGoInside = true;
  LightStars(1);
  manager->ShowResultSreen(0);
  Step(30);
  EXPECT_TRUE(GameManager::canGoInside);
  EXPECT_TRUE(manager->allCustDone);
  EXPECT_EQ(GameManager::TC(), 1000);
  EXPECT_EQ(resultScreen->entered, 0);
}

TEST_F(HandOverNormalLevelTest, TheTexMexStreetChecksItsMissionsAndTheSandwichStreetItsGrill) {
  Global::cityID = 2;
  manager->ShowResultSreen(0);
  EXPECT_EQ(recorder->journal, std::vector<std::string>{"missions"});
  // Lets the first street's sequence finish, and the clear that follows drops the entries it
  // wrote, so the front of the journal belongs to the second street.
  Step(20);
  recorder->journal.clear();
  Global::cityID = 4;
  manager->ShowResultSreen(0);
  // The missions above are checked inside the call, but the grill only once the sequence runs,
  // hence the five frames that pass its first second.
  Step(5);
  ASSERT_FALSE(recorder->journal.empty());
  EXPECT_EQ(recorder->journal.front(), "grill mission");
}

// --- The other sequences --------------------------------------------------------------------

TEST_F(HandOverTest, ChallengeLevelPaysItsCoinsWithoutBonusAndCountsThemForTheStreet) {
  // The level becomes a challenge through these statics. The 110 coins of the run and the 20 on
  // the counter make 130, so the balance goes from 500 to 630 and the street's challenge total to
  // 130.
  Global::isChallengeEnabled[0] = true;
  Global::isChallangeUnlocked[0] = true;
  Global::set_cityIDForEnableChallenge(0);
  Global::challangeLevelNumber = 3;
  LevelEarnings::OfThisRun().SetOutright(110);
  CounterCoins(0, 20, 1);
  manager->goldTicketEnable->SetActive(true);
  manager->noOfGoldAchieved = 1;
  GameManager::set_TC(500);
  manager->ShowResultSreen(0);
  SecondsUntilResultScreen();
  EXPECT_EQ(GameManager::TC(), 630);
  EXPECT_EQ(Global::totalCoinsEarnedPerChallengeLocation[0], 130);
  EXPECT_EQ(recorder->balance->text(), "130");
  ASSERT_FALSE(recorder->events.empty());
  EXPECT_EQ(recorder->events[0].source, "Challenge Level Complete Reward");
  // The challenge's own level number is reported, not the 5 that the base fixture sets for the
  // normal level.
  EXPECT_EQ(recorder->events[0].pitchID, "3");
  EXPECT_EQ(recorder->achievements,
            std::vector<int>{static_cast<int>(contracts::CustomAchievementsIDs::complete20LevelsInADay)});
  EXPECT_TRUE(Played(SoundState::SFX_STARS_FALL));
  EXPECT_FALSE(Played(SoundState::SFX_COIN_PICK));
  EXPECT_EQ(host->currentStateID, StateID::LevelResultState);
}

// A festival level is won by hearts, so the targets 3, 5 and 7 are compared with the recorder's
// hearts and not with the 80 coins. The coins are paid either way, from 200 to 280.
class HandOverFestivalTest : public HandOverTest {
 public:
  void SetUp() override {
    HandOverTest::SetUp();
    Global::cityID = 24;
    LevelData::levelTarget = {3, 5, 7};
    LevelEarnings::OfThisRun().SetOutright(80);
    GameManager::set_TC(200);
  }
};

TEST_F(HandOverFestivalTest, CoinsAreCreditedBeforeTheLastWaitSoQuittingThenKeepsThem) {
  recorder->hearts = 1;
  manager->ShowResultSreen(0);
  // Five frames are 1.25 s: past the payment and inside the wait that follows it.
  Step(5);
  EXPECT_EQ(GameManager::TC(), 280);
  // The player quits during the three-second wait: the sequence dies with the level.
  engine::DestroyImmediate(manager->gameObject());
  Step(20);
  EXPECT_EQ(GameManager::TC(), 280);
  EXPECT_EQ(resultScreen->entered, 0);
}

TEST_F(HandOverFestivalTest, TheFestivalResultPopupFollowsTheWaitWithTheSoundOfTheOutcome) {
  recorder->hearts = 1;
  manager->ShowResultSreen(0);
  // Used here to run the wait out; its answer is not checked, since the journal below shows the
  // popup.
  SecondsUntilResultScreen();
  EXPECT_EQ(GameManager::TC(), 280);
  EXPECT_EQ(recorder->journal, (std::vector<std::string>{"festival result 80", "rate-us 1", "review 1"}));
  EXPECT_TRUE(Played(SoundState::SFX_GAMEOVER));
  EXPECT_FALSE(recorder->particle->isPlaying());
  EXPECT_TRUE(recorder->events.empty());
}

TEST_F(HandOverFestivalTest, EnoughHeartsCheer) {
  // Exactly the first target, so reaching it is enough and it need not be passed.
  recorder->hearts = 3;
  manager->ShowResultSreen(0);
  SecondsUntilResultScreen();
  EXPECT_TRUE(recorder->particle->isPlaying());
  EXPECT_TRUE(Played(SoundState::SFX_CROWD_CHEER));
  EXPECT_FALSE(Played(SoundState::SFX_GAMEOVER));
}

// --- The partner daily challenge -------------------------------------------------------------

TEST_F(HandOverNormalLevelTest, APendingWithdrawalWithRetriesLeftHandsTheLevelToTheDailyChallenge) {
  // Both conditions are met and the retries are not used up, so the partner's challenge takes
  // over: the result sequence must neither pay nor open its screen during the 7.5 s stepped below.
  partner->unlocked = partner->withdrawing = true;
  partner->status = "WON";
  manager->ShowResultSreen(0);
  Step(30);
  EXPECT_EQ(recorder->journal, (std::vector<std::string>{"connecting", "complete WON"}));
  EXPECT_EQ(GameManager::TC(), 1000);
  EXPECT_EQ(resultScreen->entered, 0);
}

TEST_F(HandOverNormalLevelTest, ExhaustedRetriesAreClearedAndTheResultFollows) {
  partner->unlocked = partner->withdrawing = partner->retryExhausted = true;
  manager->ShowResultSreen(0);
  // Checked before any frame is stepped, so the flag is cleared and saved within the call. The
  // fake counts a save only when it is to be synced to the cloud.
  EXPECT_FALSE(partner->retryExhausted);
  EXPECT_EQ(partner->saves, 1);
  EXPECT_GE(SecondsUntilResultScreen(), 3.75f);
}

// --- Leaving ----------------------------------------------------------------------------------

TEST_F(HandOverNormalLevelTest, GoToMenuResetsTheKitchensThatHaveAResetAndLoadsTheMenuScene) {
  bool loaded = false;
  // The scene's loader merely sets a flag, so the test sees that the menu was asked for without
  // building it.
  engine::SceneManager::RegisterScene("MainMenu", [&loaded] { loaded = true; });
  Global::previousSceneName = "City1";
  manager->currentCustomerDetails = {1, 2};
  // Street 5 has no reset and must leave the journal empty; street 3 has one. The same call is
  // made for both, so the street alone makes the difference.
  Global::cityID = 5;
  handOver->GoToMenu();
  EXPECT_TRUE(recorder->journal.empty());
  Global::cityID = 3;
  handOver->GoToMenu();
  EXPECT_EQ(recorder->journal, std::vector<std::string>{"kitchen reset"});
  EXPECT_TRUE(manager->currentCustomerDetails.empty());
  EXPECT_EQ(Global::previousSceneName, "");
  Step(1);
  EXPECT_TRUE(loaded);
}

}  // namespace
}  // namespace handover_test
