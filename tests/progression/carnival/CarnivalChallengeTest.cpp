/*
 * Runs the carnival challenge from the choice of a street through the buy-in, the countdown and
 * the reward or the run's end, and checks the state each step leaves behind. Most of that state is
 * static, in Global, PlayerPrefs and PlayerExperience, so the fixtures reset it around each test
 * and the helpers write it directly. Engine services are replaced by small fakes: a clock the test
 * can move, a switch, an analytics log, a seasonal event and a quests panel. A second fixture adds
 * a fixed run window and records what the challenge sends to the map through its hooks. Many tests
 * walk a table of cases, so whatever one case leaves in the statics has to be put back before the
 * next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/popups/PNPermissionManager.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "contracts/Session.h"
#include "contracts/events/CarnivalSwitch.h"
#include "contracts/events/EventWindows.h"
#include "contracts/events/SeasonalEvent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Random.h"
#include "engine/text/DateTime.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/data/LevelDataFiles.h"
#include "progression/carnival/CarnivalChallenge.h"
#include "services/session/SessionHandler.h"
#include "services/session/SessionService.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace {

using carnival::BuyIn;
using carnival::CarnivalChallenge;

// The session handler's clock at a fixed instant.
class FixedServerClock : public contracts::Session {
 public:
  explicit FixedServerClock(int64_t unix) : unix_(unix) {}
  engine::DateTime CurrentTimeFromServerViaTimestamp() override { return engine::DateTime::FromUnixTimeSeconds(unix_); }
  // Left public so a test can move the time while the engine keeps holding the same clock object.
  int64_t unix_;
};

// The carnival's remote switch as live-ops serves it.
class SwitchOn : public contracts::CarnivalSwitch {
 public:
  // Tests turn the carnival off by leaving this service out or removing it again, not by serving a
  // record that says off.
  std::optional<contracts::CarnivalSwitchRecord> carnivalFirebaseData() override {
    return contracts::CarnivalSwitchRecord{true, 5};
  }
};

// The analytics events in the order they were sent, with the fields the events read.
class EventLog : public contracts::Analytics {
 public:
  void SendAnalyticsEvent(contracts::AnalyticsEventName name) override { events.push_back(name); }
  // The casts print whole numbers without decimals, so a buy-in at 16500 coins and 14 gems is kept
  // as "Challenge Mode Buy In 16500/14". Only the latest report is kept, while the event list
  // grows.
  void SendCurrencySunk(const contracts::CurrencySunkReport& report) override {
    events.push_back(contracts::AnalyticsEventName::currency_sunk);
    sunk = report.type + " " + std::to_string(static_cast<int64_t>(report.coins)) + "/" +
           std::to_string(static_cast<int64_t>(report.gems));
  }
  // The amounts are taken from the Global fields at the moment of the call, not from the report.
  // The sender therefore has to fill those fields before it sends, or the text holds old amounts.
  void SendCurrencySourced(const contracts::CurrencySourcedReport& report) override {
    events.push_back(contracts::AnalyticsEventName::currency_sourced);
    sourced = report.type + " " + Global::gcSourced + "/" + Global::pcSourced;
  }
  // Kept apart from the events list, so exact comparisons of that list don't see these sends. The
  // status is read from Global when the event arrives, so it must be set before the send; an unset
  // status is logged as an empty string.
  void SendFirebaseEvent(contracts::AnalyticsEventName name, int, int) override {
    if (name == contracts::AnalyticsEventName::n_limited_time_event)
      limited.push_back(Global::event_status.value_or(""));
  }
  std::vector<contracts::AnalyticsEventName> events;
  std::vector<std::string> limited;
  std::string sunk, sourced;
};

constexpr int64_t kRunStart = 1'767'000'000;  // a Unix second well inside 2025-12
// 56 hours are 201600 seconds. The start plus this length still fits the int32_t that the trigger
// and end times are cast to.
constexpr int64_t kRunLength = 56 * 3600;

// Gives each test a new challenge on top of reset statics. Tests that need the carnival switched
// on call CarnivalOn themselves, so the default here is a carnival without its switch.
class CarnivalTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the lines below use the engine, and the statics are
    // reset before the challenge is built so that it can't pick up values from an earlier test.
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
    carnival = std::make_shared<CarnivalChallenge>();
    engine().SetService<contracts::Carnival>(carnival);
  }
  void TearDown() override {
    // Resetting again on the way out keeps stars, purchases and player level from reaching tests
    // of other fixtures, which may not reset these statics themselves.
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
    EngineTest::TearDown();
  }
  // The star table is flat with 40 slots per street, so street 1 begins at index 40. This fills
  // the first levels without a gap, which matters because a gap lowers the count of cleared
  // levels. Nothing is saved here, and levels beyond the count keep what they had.
  void ClearLevels(int street, int count) {
    for (int i = 0; i < count; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(street * 40 + i)] = 2;
  }
  // Uses 15 slots per street, so street 2 covers indexes 30 to 44. Calling it again with a larger
  // count only adds stars and a smaller count removes none; a count of 0 just saves the table as
  // it is.
  void StarChallenge(int street, int count) {
    for (int i = 0; i < count; ++i) Global::starsAchievedPerChallangeLevel[static_cast<size_t>(street * 15 + i)] = 1;
    Global::SaveChallangeStarsAchievedPerLevel();
  }
  void Wallet(int coins, int gems) {
    GameManagerWallet::set_TC(coins);
    GameManagerWallet::set_TG(gems);
  }
  // Also raises the player level to 10, because the choice of a street is refused at level 2. A
  // test that wants a low level has to set it after this call, or it is overwritten.
  void CarnivalOn() {
    engine().SetService<contracts::CarnivalSwitch>(std::make_shared<SwitchOn>());
    PlayerExperience::set_PL(10);
  }
  std::shared_ptr<CarnivalChallenge> carnival;
};

// Pins the point where the format changes. With 86399 seconds left the text still has hours,
// minutes and seconds; at exactly 86400 it turns to days, hours and minutes and the seconds
// disappear. A remainder below zero reads as zero, so a late tick never shows a negative time.
TEST(CarnivalCountdown, TextsAndFillAtFixedRemainders) {
  struct Case {
    int64_t remaining;
    const char* text;
  } cases[] = {
      {23 * 3600 + 59 * 60 + 59, "23h:59m:59s"}, {86400, "01d:00h:00m"}, {2 * 86400 + 5 * 3600 + 7 * 60, "02d:05h:07m"},
      {5 * 3600 + 4 * 60 + 3, "05h:04m:03s"},    {0, "00h:00m:00s"},     {-30, "00h:00m:00s"},
  };
  for (const Case& c : cases) EXPECT_EQ(carnival::CountdownText(c.remaining), c.text) << c.remaining;
  // More than a day left: only the hours, minutes and seconds part fills the bar.
  EXPECT_FLOAT_EQ(carnival::CountdownFill(86400 + 3600, kRunLength), 3600.0f / kRunLength);
  // A run length of zero has to give an empty bar, not a division by zero.
  EXPECT_FLOAT_EQ(carnival::CountdownFill(10, 0), 0.0f);
}

TEST_F(CarnivalTest, CountdownReadsTheServerClockWhenKnown) {
  Global::set_ChallengeTriggerTime(static_cast<int32_t>(kRunStart));
  Global::set_ChallengeEndTime(static_cast<int32_t>(kRunStart + kRunLength));
  // 32 hours and one second into a 56 hour run leaves 24 hours less one second, the largest
  // remainder that is still shown without days.
  auto clock = std::make_shared<FixedServerClock>(kRunStart + 32 * 3600 + 1);
  engine().SetService<contracts::Session>(clock);
  EXPECT_EQ(CarnivalChallenge::CountdownNow(), "23h:59m:59s");
  clock->unix_ = kRunStart + 8 * 3600;
  EXPECT_EQ(CarnivalChallenge::CountdownNow(), "02d:00h:00m");
  // The end time stays set here, so it is the zero trigger time alone that empties the text.
  Global::set_ChallengeTriggerTime(0);
  EXPECT_EQ(CarnivalChallenge::CountdownNow(), "") << "no run window, no countdown";
}

TEST_F(CarnivalTest, ConfigurationRowsAndBadFilesFallBack) {
  EXPECT_FALSE(carnival->GetConfigDatum(0)) << "no rows before a file";
  ASSERT_TRUE(carnival->LoadConfigText(
      R"({"configData":[{"cityId":0,"challengeCoinCost":1,"challengeGemCost":2,"challengeCoinRewarded":3,"challengeGemRewarded":4}]})"));
  ASSERT_TRUE(carnival->GetConfigDatum(0));
  EXPECT_EQ(carnival->GetConfigDatum(0)->challengeGemRewarded, 4);
  EXPECT_FALSE(carnival->GetConfigDatum(1)) << "past the end";
  // The last two entries are well-formed JSON with the expected array, but one cost is negative
  // and the other is text. One bad value rejects the whole file, so a load can't leave a mix of
  // old and new rows.
  const char* bad[] = {"", "not json", R"({"rows":[]})", R"({"configData":[{"challengeCoinCost":-5}]})",
                       R"({"configData":[{"challengeCoinCost":"a lot"}]})"};
  for (const char* text : bad) {
    EXPECT_FALSE(carnival->LoadConfigText(text)) << text;
    ASSERT_TRUE(carnival->GetConfigDatum(0)) << "a bad file keeps the rows: " << text;
    // The cost of 1 comes from the good file loaded above, which shows that the old row survived
    // unchanged and was not replaced by a default.
    EXPECT_EQ(carnival->GetConfigDatum(0)->challengeCoinCost, 1);
  }
}

TEST_F(CarnivalTest, ThePackagedConfigurationHasARowPerStreet) {
  carnival->LoadData();
  // Asserted before the last row is read, since row 23 exists only when all 24 were loaded.
  ASSERT_EQ(carnival->configRows(), 24u);
  EXPECT_EQ(carnival->GetConfigDatum(23)->challengeCoinCost, 16500);
}

// Each row sets the multiplier and opens the popup again, so the texts have to be worked out on
// opening. From 30000 coins and 30 gems, 1.25 gives 37500 and 37.5: the popup keeps the fraction
// that the payout later drops. The costs don't move with the multiplier, and the badge and the
// plain fifteen-level text exclude each other.
TEST_F(CarnivalTest, CookOffTextsFollowTheMultiplier) {
  struct Case {
    float m;
    bool badge;
    const char* bonus;
    const char* coins;
    const char* gems;
  } cases[] = {
      {1.0f, false, "", "30000", "30"},
      {1.5f, true, "+50%", "45000", "45"},
      {2.0f, true, "+0%", "60000", "60"},
      {1.25f, true, "+25%", "37500", "37.5"},
  };
  for (const Case& c : cases) {
    Global::carnivalChallengeRewardMultipierInPercent = c.m;
    const carnival::CookOff popup = carnival->OpenCookOff(0);
    EXPECT_EQ(popup.bonusBadgeShown, c.badge) << c.m;
    EXPECT_EQ(popup.bonusText, c.bonus) << c.m;
    EXPECT_EQ(popup.complete15LevelTextShown, !c.badge) << c.m;
    EXPECT_EQ(popup.coinRewardMultiplied, c.coins) << c.m;
    EXPECT_EQ(popup.gemRewardMultiplied, c.gems) << c.m;
    EXPECT_EQ(popup.coinCost, "16500");
    EXPECT_EQ(popup.gemCost, "14");
  }
}

TEST_F(CarnivalTest, CookOffRecountsTheStreetAndItsRequirement) {
  // Eighteen is the exact threshold. With levels 1 to 18 cleared, the next one to play is 19,
  // which is the value expected in latestLevelUnlocked.
  ClearLevels(0, 18);
  carnival::CookOff popup = carnival->OpenCookOff(0);
  EXPECT_TRUE(popup.participateEnabled) << "18 levels cleared open the buy-in";
  EXPECT_EQ(Global::latestLevelUnlocked[0], 19);
  // Index 17 is the eighteenth level, so 17 cleared levels remain and the latest unlocked level
  // goes back to 18. Opening the popup has to recount from the stars; trusting the stored 19 would
  // leave the buy-in open.
  Global::starsAchievedPerLevel[17] = 0;  // a gap lowers the count
  popup = carnival->OpenCookOff(0);
  EXPECT_FALSE(popup.participateEnabled);
  EXPECT_EQ(popup.requiredLevels, 18);
  EXPECT_EQ(Global::latestLevelUnlocked[0], 18);
  EXPECT_EQ(Global::GetSecureInt("latestLevelUnlocked0", 0), 18) << "saved";
  EXPECT_EQ(Global::cityID, 0);
}

// The shortage is worked out against 16500 coins and 14 gems. With 10 gems the player lacks 4;
// with 100 coins and no gems both are short, yet the coins are named first, with 16400 missing.
// Both balances must be checked before either is charged, or a player short of gems would lose the
// coins.
TEST_F(CarnivalTest, BuyInTakesCoinsAndGemsOnlyWhenBothAreHeld) {
  ClearLevels(0, 18);
  Global::set_cityIDForEnableChallenge(0);
  struct Case {
    int coins, gems;
    BuyIn outcome;
    int needed;
    PackType pack;
  } cases[] = {
      {16500, 10, BuyIn::NotEnoughGems, 4, PackType::GemsPack},
      {100, 0, BuyIn::NotEnoughCoins, 16400, PackType::CoinsPack},
      {16499, 100, BuyIn::NotEnoughCoins, 1, PackType::CoinsPack},
  };
  for (const Case& c : cases) {
    Wallet(c.coins, c.gems);
    EXPECT_EQ(carnival->Participate(), c.outcome) << c.coins << "/" << c.gems;
    EXPECT_EQ(Global::amountNeeded, c.needed);
    EXPECT_EQ(Global::packType, c.pack);
    EXPECT_EQ(GameManagerWallet::TC(), c.coins) << "nothing taken when short";
    EXPECT_EQ(GameManagerWallet::TG(), c.gems);
    EXPECT_FALSE(Global::isChallengeEnabled[0]);
  }
  // Exactly the price is enough, and both balances end at zero.
  Wallet(16500, 14);
  Global::isChallangeRewardClaimed[0] = true;  // from an earlier run on this street
  EXPECT_EQ(carnival->Participate(), BuyIn::BoughtIn);
  EXPECT_FALSE(Global::isChallangeRewardClaimed[0]) << "the new run earns its own reward";
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  EXPECT_EQ(GameManagerWallet::TG(), 0);
  EXPECT_TRUE(Global::isChallengeEnabled[0]);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("isChallengeEnabled0", 0), 1) << "the buy-in is saved";
}

TEST_F(CarnivalTest, BuyInRefusedWithoutTheLevels) {
  ClearLevels(0, 17);
  Global::set_cityIDForEnableChallenge(0);
  // Far more than the price is held, so the refusal can only come from the seventeenth level being
  // one short of the eighteen required.
  Wallet(99999, 999);
  EXPECT_EQ(carnival->Participate(), BuyIn::RequirementNotMet);
  EXPECT_EQ(GameManagerWallet::TC(), 99999);
  EXPECT_FALSE(Global::isChallengeEnabled[0]);
}

// Paying works on the challenge street, not on the selected one, so the two are set apart here.
// Street 0 pays 30000 * 1.25 = 37500 coins and 30 * 1.25 = 37.5 gems, cut to 37. Payment also
// marks the week as done and clears the challenge street, which is why the second half has to set
// the street again before it can try to be paid twice.
TEST_F(CarnivalTest, RewardIsPaidOnceAndCompletesTheChallengeStreet) {
  Global::set_cityIDForEnableChallenge(0);
  Global::isChallengeEnabled[0] = true;
  Global::isChallangeUnlocked[0] = true;
  Global::cityID = 3;  // the map shows another street
  Global::carnivalChallengeRewardMultipierInPercent = 1.25f;
  Wallet(0, 0);
  StarChallenge(0, 14);
  EXPECT_FALSE(carnival->PayReward()) << "14 of 15 starred";
  StarChallenge(0, 15);
  const std::optional<carnival::Reward> reward = carnival->PayReward();
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->coins, 37500);
  EXPECT_EQ(reward->gems, 37) << "cut toward zero";
  EXPECT_EQ(reward->gemText, "37") << "what the wallet got";
  EXPECT_EQ(GameManagerWallet::TC(), 37500);
  EXPECT_EQ(GameManagerWallet::TG(), 37);
  EXPECT_TRUE(Global::isChallangeCompleted[0]);
  EXPECT_FALSE(Global::isChallangeCompleted[3]) << "the street on screen is not the challenge street";
  EXPECT_TRUE(CarnivalChallenge::IsChallengeForCurrentWeekCompleted());
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("isChallangeRewardClaimed0", 0), 1);

  // The same street set again with its stars still in: nothing more is paid.
  Global::set_cityIDForEnableChallenge(0);
  // The claimed flag stops the second payment even though all fifteen stars are still there. The
  // street is cleared all the same, so a finished run doesn't stay on as this week's challenge.
  EXPECT_FALSE(carnival->PayReward());
  EXPECT_EQ(GameManagerWallet::TC(), 37500);
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1);
}

// Takes the conditions one at a time: without the switch and then at player level 2 the street
// stays -1, and with the switch on and level 10 the unlocked street 0 is chosen.
TEST_F(CarnivalTest, ChoiceNeedsTheCarnivalAndPicksAnUnlockedStreet) {
  Global::citiesUnlocked[0] = true;
  carnival->GetCityIDForEnableChallenge();
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1) << "carnival off";
  CarnivalOn();
  // Has to follow CarnivalOn, which sets the level to 10.
  PlayerExperience::set_PL(2);
  carnival->GetCityIDForEnableChallenge();
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1) << "player level 2";
  PlayerExperience::set_PL(10);
  Global::set_ChallengeTriggerTime(static_cast<int32_t>(kRunStart));
  carnival->GetCityIDForEnableChallenge();
  EXPECT_EQ(Global::cityIDForEnableChallenge(), 0);
  // The start date is stored in the one invariant form and reads back.
  EXPECT_EQ(Global::ConvertDate(Global::notificationDateForChallenge[0]).ToUnixTimeSeconds() / 60,
            engine::DateTime::FromUnixTimeSeconds(kRunStart).ToUnixTimeSeconds() / 60);
}

TEST_F(CarnivalTest, ChoiceAvoidsThePreviousStreetAndToleratesNone) {
  CarnivalOn();
  Global::citiesUnlocked[0] = true;
  Global::citiesUnlocked[1] = true;
  Global::preCityIDForEnableChallenge = 0;
  // The street is drawn at random, so one pass could miss street 0 by luck. Twenty passes, each
  // starting with no street set, make it unlikely that a choice which ignores the previous street
  // would go unnoticed.
  for (int i = 0; i < 20; ++i) {
    Global::set_cityIDForEnableChallenge(-1);
    carnival->GetCityIDForEnableChallenge();
    EXPECT_EQ(Global::cityIDForEnableChallenge(), 1);
  }
  // Nothing unlocked that can host it: no street, no crash.
  CarnivalChallenge fresh;
  Global::ResetForTests();
  // The object lives on the stack, so the shared pointer is given a deleter that does nothing; the
  // default one would try to free memory that was never allocated with new.
  engine().SetService<contracts::Carnival>(std::shared_ptr<contracts::Carnival>(&fresh, [](contracts::Carnival*) {}));
  Global::citiesUnlocked[13] = true;
  Global::set_cityIDForEnableChallenge(-1);
  Global::set_IsAllChallengeCompleteOnce(false);
  Global::isChallangeCompleted[0] = true;
  fresh.GetCityIDForEnableChallenge();
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1);
}

// The challenge levels of a street the level reader finds in the shipped
// file, read as a challenge level is read for play.
int ShippedChallengeLevels(int street) {
  int found = 0;
  for (int k = 1; k <= 15; ++k) {
    Global::cityID = street;
    Global::isChallengeEnabled[static_cast<size_t>(street)] = true;
    Global::isChallangeUnlocked[static_cast<size_t>(street)] = true;
    Global::challangeLevelNumber = k;
    if (LevelData::ReadFromFile() && LevelData::lastFileName() == "Carnival/ChallengeModeData" &&
        !LevelData::level.empty())
      ++found;
  }
  Global::cityID = 0;
  return found;
}

// With every street unlocked and none done, every street the choice can land
// on has its fifteen challenge levels in the shipped file; so has every other
// street with a kitchen, for a challenge street given some other way.
TEST_F(CarnivalTest, TheChoiceLandsOnlyOnStreetsWhoseChallengeLevelsShip) {
  CarnivalOn();
  Global::set_ChallengeTriggerTime(static_cast<int32_t>(kRunStart));
  std::fill(Global::citiesUnlocked.begin(), Global::citiesUnlocked.end(), true);
  carnival->GetCityIDForEnableChallenge();
  // The street and a copy of the draw list are taken before the levels are counted, because the
  // counting changes the selected street and the challenge flags in Global.
  const int chosen = Global::cityIDForEnableChallenge();
  const std::vector<int> drawable = carnival->drawList();
  ASSERT_FALSE(drawable.empty());
  EXPECT_NE(std::find(drawable.begin(), drawable.end(), chosen), drawable.end()) << chosen;
  for (int street : drawable) EXPECT_EQ(ShippedChallengeLevels(street), 15) << "street " << street << " can be drawn";
  // Covers streets 0 to 20 inclusive, so streets that can be drawn are counted a second time along
  // with the rest.
  for (int street = 0; street <= 20; ++street) EXPECT_EQ(ShippedChallengeLevels(street), 15) << "street " << street;
  // The level reads leave data in these two classes, and the fixture's own TearDown resets neither
  // of them.
  LevelData::ResetForTests();
  LevelDataFiles::ResetForTests();
}

// The draw order and the street are the engine's seeded draws: a run from
// the same seed chooses the same street in the same order, another seed may
// choose another.
TEST_F(CarnivalTest, TheChoiceOfTheStreetRepeatsFromTheSameSeed) {
  // Rebuilds everything the choice depends on, including a new challenge with no draw list from an
  // earlier call. The seed is set last, right before the choice, so that no draw made during
  // set-up can shift the sequence.
  auto chooseFromSeed = [this](int seed) {
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    CarnivalOn();
    std::fill(Global::citiesUnlocked.begin(), Global::citiesUnlocked.end(), true);
    Global::set_cityIDForEnableChallenge(-1);
    carnival = std::make_shared<CarnivalChallenge>();
    engine().SetService<contracts::Carnival>(carnival);
    engine::Random::InitState(seed);
    carnival->GetCityIDForEnableChallenge();
    return std::make_pair(Global::cityIDForEnableChallenge(), carnival->drawList());
  };
  std::set<int> chosen;
  for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    const auto first = chooseFromSeed(seed);
    const auto again = chooseFromSeed(seed);
    EXPECT_EQ(first, again) << "seed " << seed;
    // With a single street to draw from, both runs would agree whatever the seed did, so the
    // comparison means something only when there are at least two.
    ASSERT_GT(first.second.size(), 1u);
    chosen.insert(first.first);
  }
  // Guards against a choice that repeats because it ignores the seed: such a choice would pass
  // every comparison above but give one street for all eight seeds.
  EXPECT_GT(chosen.size(), 1u) << "eight seeds all chose street " << *chosen.begin();
  // The generator's state is shared, so the last seed must not carry over into later tests.
  engine::Random::ResetForTests();
}

// The switch is on and street 0 is unlocked, which is otherwise enough for a choice, so the
// completed week is what keeps the street at -1.
TEST_F(CarnivalTest, WeekDoneStopsTheChoice) {
  CarnivalOn();
  Global::citiesUnlocked[0] = true;
  carnival->set_IsChallengeForCurrentWeekCompleted(true);
  carnival->GetCityIDForEnableChallenge();
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1);
}

// --- The run on the map ------------------------------------------------------------------------------------

class CarnivalRunTest : public CarnivalTest {
 protected:
  // The base set-up has to run first because it creates the challenge that the hooks are attached
  // to. A test that replaces that object loses the hooks and records nothing. The clock starts at
  // the first second of the run, and tests move it from there.
  void SetUp() override {
    CarnivalTest::SetUp();
    clock = std::make_shared<FixedServerClock>(kRunStart);
    engine().SetService<contracts::Session>(clock);
    engine().SetService<contracts::Analytics>(events);
    Global::set_ChallengeTriggerTime(static_cast<int32_t>(kRunStart));
    Global::set_ChallengeEndTime(static_cast<int32_t>(kRunStart + kRunLength));
    // The first value is the street that gets the badge, or -1 for no badge; the second says
    // whether the shortcut is shown.
    carnival->mapHooks.showRun = [this](int badge, bool shortcut) { shown.push_back({badge, shortcut}); };
    carnival->mapHooks.openStatScreen = [this](int street) { statScreens.push_back(street); };
    // After a buy-in the map checks its achievements and opens the street's stat screen.
    carnival->mapHooks.boughtIn = [this](int street) { statScreens.push_back(street); };
    carnival->mapHooks.showCountdown = [this](const carnival::CountdownTick& tick) { ticks.push_back(tick.text); };
  }
  // Street s is this week's, open, and (entered) bought into.
  void OpenRun(int s, bool entered) {
    Global::set_cityIDForEnableChallenge(s);
    Global::isChallangeUnlocked[static_cast<size_t>(s)] = true;
    Global::isChallengeEnabled[static_cast<size_t>(s)] = entered;
    Global::challangeTimer[static_cast<size_t>(s)] = static_cast<int>(kRunStart);
  }
  std::shared_ptr<FixedServerClock> clock;
  std::shared_ptr<EventLog> events = std::make_shared<EventLog>();
  std::vector<std::pair<int, bool>> shown;
  std::vector<int> statScreens;
  std::vector<std::string> ticks;
};

constexpr int kCityMapScreen = 2;
constexpr int kLevelMapScreen = 3;
constexpr int kKitchenScreen = 4;

// Each row is a single tick at a set time. Offline, even ten seconds past the end, nothing changes
// and the text is empty. Online and past the end, the kitchen screen keeps the run open at zero,
// while the level map closes it, so a player isn't thrown out of a level being played. Fifteen
// stars complete the run before its time is up, and street 2 is still marked as unlocked after
// that tick.
TEST_F(CarnivalRunTest, CountdownTicksAtFixedClocks) {
  struct Case {
    const char* what;
    int64_t at;  // seconds after the start
    bool online;
    int screen;
    int starred;
    const char* text;
    bool ended, completed, stillOpen;
  } cases[] = {
      {"a day and more left", 8 * 3600, true, kCityMapScreen, 0, "02d:00h:00m", false, false, true},
      {"under a day", 32 * 3600 + 1, true, kLevelMapScreen, 3, "23h:59m:59s", false, false, true},
      {"offline: nothing moves", kRunLength + 10, false, kCityMapScreen, 0, "", false, false, true},
      {"over in the kitchen: keeps ticking", kRunLength + 10, true, kKitchenScreen, 0, "00h:00m:00s", false, false,
       true},
      {"over on the level map: ended", kRunLength + 10, true, kLevelMapScreen, 0, "00h:00m:00s", true, false, false},
      {"fifteen starred before the time", 3600, true, kCityMapScreen, 15, "", false, true, true},
  };
  for (const Case& c : cases) {
    // A case that ends or completes the run changes the street and its flags, so every case starts
    // from reset globals. The popup flag belongs to PopUpManager and is cleared separately, and
    // the run window has to be written again after the reset.
    Global::ResetForTests();
    PopUpManager::set_IsCarnivalChallangeEndedForUser(false);
    Global::set_ChallengeTriggerTime(static_cast<int32_t>(kRunStart));
    Global::set_ChallengeEndTime(static_cast<int32_t>(kRunStart + kRunLength));
    OpenRun(2, true);
    Global::cityID = 5;  // the map shows another street
    StarChallenge(2, c.starred);
    clock->unix_ = kRunStart + c.at;
    const carnival::CountdownTick tick = carnival->Tick(2, c.online, c.screen);
    // Even the tick that closes the run doesn't ask to stop; it still delivers the final zero
    // text. The stop comes one tick later.
    EXPECT_FALSE(tick.stop) << c.what;
    // The completing row has no expected text, so its text is not compared.
    if (c.starred < 15) {
      EXPECT_EQ(tick.text, c.text) << c.what;
    }
    EXPECT_EQ(tick.ended, c.ended) << c.what;
    EXPECT_EQ(tick.completed, c.completed) << c.what;
    EXPECT_EQ(Global::isChallangeUnlocked[2], c.stillOpen) << c.what;
    EXPECT_EQ(PopUpManager::IsCarnivalChallangeEndedForUser(), c.ended) << c.what << ": the run-over popup is queued";
    EXPECT_EQ(Global::isChallangeCompleted[2], c.completed) << c.what;
    EXPECT_FALSE(Global::isChallangeCompleted[5]) << c.what << ": the street on screen is not the challenge street";
    if (c.ended) {
      EXPECT_EQ(Global::cityIDForEnableChallenge(), -1) << c.what;
      EXPECT_EQ(Global::preCityIDForEnableChallenge, 2) << c.what;
      EXPECT_TRUE(Global::isChallangedtimerEnd[2]) << c.what;
      // The next tick finds the run closed and ends the countdown.
      EXPECT_TRUE(carnival->Tick(2, true, c.screen).stop) << c.what;
    }
  }
  Global::set_ChallengeTriggerTime(0);
  EXPECT_TRUE(carnival->Tick(2, true, kCityMapScreen).stop) << "no run window";
}

TEST_F(CarnivalRunTest, OneCountdownAtATimeOfflineToo) {
  engine::GameObject* go = engine::GameObject::Create("CarnivalCountdown");
  // The countdown runs as a routine on this component, so the test needs a real object in the
  // scene for Step to drive.
  carnival->countdownHost = engine::Ref<engine::Behaviour>(go->AddComponent<carnival::CountdownHost>());
  OpenRun(0, false);
  Global::cityID = 0;
  clock->unix_ = kRunStart + 3600;
  carnival->StartChallangeTimer(0);
  carnival->StartChallangeTimer(0);
  carnival->settingChallengeUI();
  EXPECT_TRUE(carnival->countdownRunning());
  // The first tick happens as the routine starts, before any frame is stepped. Three calls that
  // can start the countdown still give one tick, so a second routine was never begun.
  EXPECT_EQ(ticks.size(), 1u) << "one routine ticked, however often it was started";
  Step(90, 1.0f / 30.0f);  // three seconds
  // One tick at the start and about one per second over three seconds make four. Three is accepted
  // too, because ninety steps of a thirtieth may add up to slightly less than three seconds in
  // floating point.
  EXPECT_GE(ticks.size(), 3u);
  EXPECT_LE(ticks.size(), 4u);
  Global::isChallangeUnlocked[0] = false;
  // Forty frames are about 1.3 seconds, longer than the gap between ticks, so the routine gets at
  // least one tick in which it can see that the street is closed.
  Step(40, 1.0f / 30.0f);
  EXPECT_FALSE(carnival->countdownRunning()) << "a closed run ends its countdown";
}

TEST_F(CarnivalRunTest, AnOpenRunShowsItsBadgeAndShortcutForFiftySixHours) {
  CarnivalOn();
  OpenRun(4, false);
  clock->unix_ = kRunStart + 55 * 3600;
  // Set to true so the test can show that drawing an open run clears it. A week marked as done
  // beside an open run would contradict it.
  carnival->set_IsChallengeForCurrentWeekCompleted(true);
  carnival->settingChallengeUI();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], std::make_pair(4, true));
  EXPECT_FALSE(CarnivalChallenge::IsChallengeForCurrentWeekCompleted());
  shown.clear();
  // The window excludes its end: at exactly 56 hours the hook isn't called at all, as opposed to
  // being called with a hidden badge.
  clock->unix_ = kRunStart + 56 * 3600;
  carnival->settingChallengeUI();
  EXPECT_TRUE(shown.empty()) << "past the window";
  Global::isChallengeEnabled[4] = true;
  clock->unix_ = kRunStart + 3600;
  carnival->settingChallengeUI();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], std::make_pair(-1, true)) << "bought in: no badge, the shortcut leads to the street";
}

// Ending a run remembers its street as the previous one, closes it, clears its date and saves the
// result. The second half cancels a run instead, which leaves a completed run alone.
TEST_F(CarnivalRunTest, EndingAndCancellingARun) {
  OpenRun(6, true);
  Global::notificationDateForChallenge[6] = "2025-12-29 09:20:00";
  carnival->ChallengeTimerEnd();
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1);
  EXPECT_EQ(Global::preCityIDForEnableChallenge, 6);
  EXPECT_FALSE(Global::isChallangeUnlocked[6]);
  EXPECT_FALSE(Global::isChallengeEnabled[6]);
  EXPECT_TRUE(Global::isChallangedtimerEnd[6]);
  EXPECT_EQ(Global::notificationDateForChallenge[6], "");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("isChallangedtimerEnd6", 0), 1) << "saved";
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), std::make_pair(-1, false)) << "badge and shortcut hidden";
  // The street is already -1 here. If the second call copied that over the previous street, the
  // next choice could land on street 6 again.
  carnival->ChallengeTimerEnd();  // again, with no street: harmless
  EXPECT_EQ(Global::preCityIDForEnableChallenge, 6);

  // Cancelling happens only while the pasta street is the one selected.
  OpenRun(1, true);
  Global::cityID = 3;
  carnival->ResetChallenge();
  EXPECT_EQ(Global::cityIDForEnableChallenge(), 1) << "another street selected";
  // The selected street has to be 0 for the cancel to act, although the run being cancelled is on
  // street 1.
  Global::cityID = 0;
  Global::isChallangeCompleted[1] = true;
  carnival->ResetChallenge();
  EXPECT_EQ(Global::cityIDForEnableChallenge(), 1) << "a completed run stays";
  Global::isChallangeCompleted[1] = false;
  carnival->ResetChallenge();
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1);
  EXPECT_FALSE(Global::isChallangeUnlocked[1]);
  EXPECT_FALSE(Global::isChallengeEnabled[1]);
}

// Follows the shortcut through its three outcomes: nothing without a street, the cook-off popup
// for an open run, and the stat screen once the run is bought into. The participation popup is
// queued only in the middle case.
TEST_F(CarnivalRunTest, ShortcutAndParticipationPopup) {
  CarnivalOn();
  carnival->CarnivalShortcut();
  EXPECT_FALSE(carnival->lastShortcutOpenedCookOff) << "no street, nothing";
  carnival->CheckForCarnivalStartCondition();
  EXPECT_FALSE(PopUpManager::IsCarnivalChallangeEnabledForUser());

  OpenRun(0, false);
  carnival->CheckForCarnivalStartCondition();
  EXPECT_TRUE(PopUpManager::IsCarnivalChallangeEnabledForUser()) << "open, not entered: the popup is offered";
  carnival->CarnivalShortcut();
  EXPECT_EQ(carnival->lastShortcutOpenedCookOff, true);
  ASSERT_TRUE(carnival->lastCookOff);
  EXPECT_EQ(carnival->lastCookOff->street, 0);
  EXPECT_TRUE(statScreens.empty());

  // Cleared by hand, because the flag is still set from the check before the buy-in and would hide
  // whether the next check sets it again.
  PopUpManager::set_IsCarnivalChallangeEnabledForUser(false);
  Global::isChallengeEnabled[0] = true;
  carnival->CheckForCarnivalStartCondition();
  EXPECT_FALSE(PopUpManager::IsCarnivalChallangeEnabledForUser()) << "bought in: not offered again";
  carnival->CarnivalShortcut();
  EXPECT_EQ(carnival->lastShortcutOpenedCookOff, false);
  EXPECT_EQ(statScreens, std::vector<int>{0}) << "entered: the street's stat screen";
}

// The map behind the cook-off popup, as the map's view shows it.
struct MapScreen {
  bool mapShown = true;
  bool cookOffShown = false;
  // The hooks capture this object's address, so it must stay in place for as long as the challenge
  // may call them. Showing the popup is not among them: the test sets cookOffShown through the
  // challenge's separate showCookOff callback.
  void Hook(carnival::MapHooks& hooks) {
    hooks.showMap = [this](bool shown) { mapShown = shown; };
    hooks.cookOffShown = [this] { return cookOffShown; };
    hooks.hideCookOff = [this] { cookOffShown = false; };
  }
};

// The popup hides the map, so each way out of it has to bring the map back, or the player is left
// with neither. A shortfall is the exception: at 16500 coins and 10 gems the buy-in fails and the
// popup stays up. In the last row the run ends first, which clears the street, and the close must
// still work without one.
TEST_F(CarnivalRunTest, EveryWayTheCookOffClosesShowsTheMapAgain) {
  struct Case {
    const char* what;
    int coins, gems;
    std::function<void(CarnivalChallenge&)> close;
    bool closed;
  } cases[] = {
      {"its close button", 0, 0, [](CarnivalChallenge& c) { c.closechallangeModepopup(); }, true},
      {"a buy-in", 16500, 14, [](CarnivalChallenge& c) { c.OnClickPaticipate(); }, true},
      {"a buy-in short of gems", 16500, 10, [](CarnivalChallenge& c) { c.OnClickPaticipate(); }, false},
      {"a buy-in short of coins", 100, 14, [](CarnivalChallenge& c) { c.OnClickPaticipate(); }, false},
      {"a cancelled run", 0, 0, [](CarnivalChallenge& c) { c.ResetChallenge(); }, true},
      {"the run-over popup's close after the run ended", 0, 0,
       [](CarnivalChallenge& c) {
         c.ChallengeTimerEnd();
         c.closeChallengeOverPopUp();
       },
       true},
  };
  ClearLevels(0, 18);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Also sets the street back to not entered, which matters after the buy-in row: an entered run
    // would be refused as already entered.
    OpenRun(0, false);
    Global::cityID = 0;
    Global::preCityIDForEnableChallenge = -1;
    Wallet(c.coins, c.gems);
    MapScreen screen;
    screen.Hook(carnival->mapHooks);
    carnival->showCookOff = [&screen](const carnival::CookOff&) { screen.cookOffShown = true; };
    carnival->OnClickCookOffButton(0);
    ASSERT_TRUE(screen.cookOffShown);
    EXPECT_FALSE(screen.mapShown) << "the popup hides the map";
    c.close(*carnival);
    EXPECT_EQ(!screen.cookOffShown, c.closed);
    // Checked together with the line above, this rules out both a popup lying over a visible map
    // and a screen with neither.
    EXPECT_EQ(screen.mapShown, c.closed) << "the map shows exactly when the popup is gone";
    if (!c.closed) {
      // A shortfall keeps the popup over the map; its close brings the map back.
      carnival->closechallangeModepopup();
      EXPECT_FALSE(screen.cookOffShown);
      EXPECT_TRUE(screen.mapShown);
    }
  }
  // The callback refers to a screen that lived only inside the loop, so it is dropped before
  // anything else can call it.
  carnival->showCookOff = nullptr;
}

// A close that always showed the map would uncover it beneath another popup. The challenge has to
// ask through the hook whether its own popup is up first.
TEST_F(CarnivalRunTest, TheCloseOfAPopupThatIsNotShownLeavesTheMapAlone) {
  MapScreen screen;
  screen.Hook(carnival->mapHooks);
  screen.mapShown = false;  // another popup of the map hides it
  carnival->closechallangeModepopup();
  EXPECT_FALSE(screen.mapShown);
}

TEST_F(CarnivalRunTest, ARunBoughtIntoIsNotBoughtAgain) {
  ClearLevels(0, 18);
  OpenRun(0, false);
  // Enough for two buy-ins, which would cost 33000 coins and 28 gems, so the second refusal can't
  // be a shortage. What is left, 23500 and 26, shows a single charge.
  Wallet(40000, 40);
  ASSERT_EQ(carnival->Participate(), BuyIn::BoughtIn);
  EXPECT_EQ(carnival->Participate(), BuyIn::AlreadyEntered);
  EXPECT_EQ(GameManagerWallet::TC(), 40000 - 16500);
  EXPECT_EQ(GameManagerWallet::TG(), 40 - 14);
}

TEST_F(CarnivalRunTest, TheWeeksBadgeOpensItsCookOffAndAsksForTheNotificationPermission) {
  MapScreen screen;
  screen.Hook(carnival->mapHooks);
  carnival->SetCarnivalchanllengeAutopopup();
  EXPECT_FALSE(carnival->lastCookOff) << "no street this week: nothing opens";
  EXPECT_TRUE(screen.mapShown);

  OpenRun(5, false);
  // Selecting a different street from the week's shows that the badge moves both the selected and
  // the last played street to 5.
  Global::cityID = 2;
  Global::set_LatestPlayedCityID(2);
  carnival->SetCarnivalchanllengeAutopopup();
  ASSERT_TRUE(carnival->lastCookOff);
  EXPECT_EQ(carnival->lastCookOff->street, 5) << "the week's street, whichever is selected";
  EXPECT_EQ(Global::cityID, 5);
  EXPECT_EQ(Global::LatestPlayedCityID(), 5);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IscarnivalParticipationPopupSurfaced", 0), 1);
  EXPECT_FALSE(screen.mapShown);
  EXPECT_FALSE(PNPermissionManager::checkForEvent) << "no permission manager, no question";

  // With the permission manager in the scene, the question comes as an event start's.
  engine::GameObject::Create("PNPermissionManager")->AddComponent<PNPermissionManager>();
  ASSERT_NE(PNPermissionManager::Instance(), nullptr);
  carnival->SetCarnivalchanllengeAutopopup();
  EXPECT_TRUE(PNPermissionManager::checkForEvent);
  EXPECT_FALSE(PNPermissionManager::checkForPnPermission) << "the manager took the request";
  // The manager's state is static and the fixture doesn't reset it.
  PNPermissionManager::ResetForTests();
}

// The seasonal event that may run against the carnival.
struct Seasonal : contracts::SeasonalEvent {
  bool conflicts = false;
  bool isConflictsWithChallenge() override { return conflicts; }
};

// Without a seasonal conflict the map is hidden whenever the popup isn't already up, whatever the
// carnival switch says. With a conflict it takes both an expired run and the switch. The last row
// is the one that leaves the expired mark standing: with a conflict and the carnival off, nothing
// is done.
TEST_F(CarnivalRunTest, TheRunOverPopupHidesTheMapOnlyBeforeItWasFirstShown) {
  struct Case {
    const char* what;
    bool conflict, expired, popupShown, carnivalOn;
    bool mapHidden, expiredCleared;
  } cases[] = {
      {"no conflict", false, false, false, false, true, true},
      {"no conflict, popup up already", false, true, true, true, false, true},
      {"conflict, run expired", true, true, false, true, true, true},
      {"conflict, run not expired", true, false, false, true, false, true},
      {"conflict, popup up already", true, true, true, true, false, true},
      {"conflict, carnival off", true, true, false, false, false, false},
  };
  auto seasonal = std::make_shared<Seasonal>();
  engine().SetService<contracts::SeasonalEvent>(seasonal);
  engine::GameObject* popup = engine::GameObject::Create("ChallangeModeFineshPopup");
  carnival->runOverPopup = popup;
  InstallSessionForRun(engine());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MapScreen screen;
    screen.Hook(carnival->mapHooks);
    seasonal->conflicts = c.conflict;
    SessionHandler::isChallengeExpired = c.expired;
    popup->SetActive(c.popupShown);
    // The switch has to be removed first, since an earlier row may have installed it and a row
    // with the carnival off would otherwise run with it on.
    engine().RemoveService<contracts::CarnivalSwitch>();
    if (c.carnivalOn) CarnivalOn();
    carnival->ChallengeOverPopUp();
    EXPECT_EQ(!screen.mapShown, c.mapHidden);
    EXPECT_EQ(!SessionHandler::isChallengeExpired, c.expiredCleared);
  }

  // Closed once, it no longer hides the map; its close showed it.
  MapScreen screen;
  screen.Hook(carnival->mapHooks);
  seasonal->conflicts = false;
  popup->SetActive(true);
  EXPECT_TRUE(carnival->IsChallengeOverPopUpShown());
  // Hidden by hand so that the close has something to restore. It is this close that sets the
  // shown-once mark; the calls in the loop didn't, as later rows could still hide the map.
  screen.mapShown = false;
  carnival->closeChallengeOverPopUp();
  EXPECT_TRUE(screen.mapShown);
  EXPECT_TRUE(carnival->challengeOverPopUpShownOnce());
  // With the popup inactive and no conflict, the first row of the table would hide the map. That
  // it stays visible now is due to the shown-once mark alone.
  popup->SetActive(false);
  carnival->ChallengeOverPopUp();
  EXPECT_TRUE(screen.mapShown);
  // This static belongs to the session handler and isn't reset by the fixture's own TearDown.
  SessionHandler::isChallengeExpired = false;
}

// The quests panel over the map covers the shortcut's place.
struct QuestPanel : contracts::Quests {
  bool active = false;
  bool HasQuestPanel() override { return true; }
  bool isUIActive() override { return active; }
};

// The shortcut needs the switch, a street, and that street unlocked or entered but not completed;
// an open quests panel hides it regardless. The flags are always written for street 2, so the row
// without a street shows that they count for nothing once the street is -1.
TEST_F(CarnivalRunTest, EnteringTheMapShowsTheShortcutExactlyWhileTheWeeksStreetIsOpenOrEntered) {
  struct Case {
    const char* what;
    bool on;
    int street;
    bool unlocked, entered, completed, questPanel;
    bool shown;
  } cases[] = {
      {"open", true, 2, true, false, false, false, true},
      {"entered", true, 2, true, true, false, false, true},
      {"completed", true, 2, true, true, true, false, false},
      {"not unlocked", true, 2, false, false, false, false, false},
      {"no street", true, -1, true, false, false, false, false},
      {"carnival off", false, 2, true, false, false, false, false},
      {"quests panel open", true, 2, true, false, false, true, false},
  };
  auto quests = std::make_shared<QuestPanel>();
  engine().SetService<contracts::Quests>(quests);
  // Being optional, it tells a hook that was called with false from one that wasn't called.
  // Resetting it before each case keeps the previous answer from passing as a new one.
  std::optional<bool> shortcut;
  carnival->mapHooks.showShortcut = [&](bool value) { shortcut = value; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine().RemoveService<contracts::CarnivalSwitch>();
    if (c.on) CarnivalOn();
    Global::set_cityIDForEnableChallenge(c.street);
    Global::isChallangeUnlocked[2] = c.unlocked;
    Global::isChallengeEnabled[2] = c.entered;
    Global::isChallangeCompleted[2] = c.completed;
    quests->active = c.questPanel;
    shortcut.reset();
    carnival->ShowShortcutOnMapEnter();
    ASSERT_TRUE(shortcut) << "the shortcut is set either way";
    EXPECT_EQ(*shortcut, c.shown);
  }
}

// Entering the map pays and shows the reward once. After the claim the fifteen stars are still
// set, so the next entry has to rely on the claimed mark to stay silent.
TEST_F(CarnivalRunTest, ThePaidRewardShowsOnTheMapsPopupUntilClaimed) {
  OpenRun(0, true);
  Global::carnivalChallengeRewardMultipierInPercent = 1.25f;
  std::vector<std::string> shownTexts;
  bool popup = false;
  carnival->mapHooks.showReward = [&](const carnival::Reward& r) {
    popup = true;
    shownTexts = {r.coinText, r.gemText};
  };
  carnival->mapHooks.hideReward = [&] { popup = false; };
  carnival->mapHooks.rewardShown = [&] { return popup; };

  carnival->CheckChallengeCompleted();
  EXPECT_FALSE(popup) << "nothing starred, nothing shown";
  StarChallenge(0, 15);
  carnival->CheckChallengeCompleted();
  EXPECT_TRUE(carnival->IsMapRewardPopupShown());
  EXPECT_EQ(shownTexts, (std::vector<std::string>{"37500", "37"}));
  carnival->ClickOnChallengeRewardPopUp();
  EXPECT_FALSE(carnival->IsMapRewardPopupShown());
  carnival->CheckChallengeCompleted();
  EXPECT_FALSE(popup) << "paid once: the next entry shows nothing";
}

// Two streets are involved: the texts follow the selected one, the wallet the challenge street.
// With street 3 selected the popup reads 50000 * 1.25 = 62500 and 9 * 1.25 = 11.25, cut to 11,
// while the wallet still receives 37500 and 37 from street 0.
TEST_F(CarnivalRunTest, TheRewardPopupNamesTheSelectedStreetsAmountsWhileTheChallengeStreetsArePaid) {
  Global::challengeCoinRewarded[0] = 30000;
  Global::challengeGemRewarded[0] = 30;
  Global::challengeCoinRewarded[3] = 50000;
  Global::challengeGemRewarded[3] = 9;
  Global::carnivalChallengeRewardMultipierInPercent = 1.25f;
  struct Case {
    const char* what;
    int selected;
    std::string coinText, gemText;
  } cases[] = {
      {"back from the challenge street's last level", 0, "37500", "37"},
      {"another street selected on the map", 3, "62500", "11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Paying sets both marks and OpenRun doesn't clear them, so without these two lines the second
    // case would be paid nothing.
    Global::isChallangeRewardClaimed[0] = false;
    Global::isChallangeCompleted[0] = false;
    OpenRun(0, true);
    StarChallenge(0, 15);
    Global::cityID = c.selected;
    Wallet(0, 0);
    const std::optional<carnival::Reward> reward = carnival->PayReward();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->coinText, c.coinText);
    EXPECT_EQ(reward->gemText, c.gemText);
    EXPECT_EQ(GameManagerWallet::TC(), 37500) << "the challenge street's reward is paid";
    EXPECT_EQ(GameManagerWallet::TG(), 37);
    // The report carries the gems before they are cut, 37.5, where the wallet received 37.
    EXPECT_EQ(events->sourced, "Challenge Mode Reward 37500/37.5") << "and reported";
  }
}

// Fixes the order of the reports: the currency event goes out before the challenge event, for the
// buy-in and for the reward alike.
TEST_F(CarnivalRunTest, BuyInAndRewardReportToAnalytics) {
  ClearLevels(0, 18);
  OpenRun(0, false);
  Wallet(20000, 20);
  ASSERT_EQ(carnival->Participate(), BuyIn::BoughtIn);
  using E = contracts::AnalyticsEventName;
  EXPECT_EQ(events->events, (std::vector<E>{E::currency_sunk, E::challenge_bought_in}));
  EXPECT_EQ(events->sunk, "Challenge Mode Buy In 16500/14");
  EXPECT_EQ(statScreens, std::vector<int>{0}) << "the buy-in opens the street's stat screen";

  // Only the ordered list is emptied. The limited-time statuses keep growing across both halves,
  // which is why the last check expects "Started" from the buy-in as well as "Completed" from the
  // reward.
  events->events.clear();
  Global::carnivalChallengeRewardMultipierInPercent = 1.5f;
  StarChallenge(0, 15);
  ASSERT_TRUE(carnival->PayReward());
  EXPECT_EQ(events->events, (std::vector<E>{E::currency_sourced, E::challenge_completed}));
  EXPECT_EQ(events->sourced, "Challenge Mode Reward 45000/45");
  EXPECT_EQ(events->limited, (std::vector<std::string>{"Started", "Completed"}));
}

}  // namespace
