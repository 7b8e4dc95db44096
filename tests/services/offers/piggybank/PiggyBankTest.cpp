// The piggy bank on the offer kit: the record as remote configuration
// delivers it to the live-ops handler, the saved bank, the session's clock
// against the full bank's countdown, and the bank bought through the store's
// whole purchase chain.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "services/liveops/handlers/FeatureRecordHandlers.h"
#include "services/offers/OffersService.h"
#include "services/offers/kit/OfferTestKit.h"
#include "services/offers/piggybank/PiggyBank.h"
#include "services/offers/piggybank/PiggyBankInstall.h"
#include "services/offers/piggybank/PiggyBankKeys.h"
#include "services/offers/piggybank/PiggyBankScreens.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using offers::piggybank::kPiggyBankKeys;
using offers::piggybank::PiggyBankMaster;
using offers::piggybank::PiggyBankUI;
using StandIn = ::Corvane::Tarvello::PiggyBankFirebase::Manager::PiggyBankFirebaseDataHandler;

// Runs the bank against a fake store, settable clocks and a hand-written JSON record. The fixture
// first registers the handler, the bank and the Offers object, then sets the player's level and
// won stars, and last delivers the record, so a test starts with an unlocked non-payer bank of 50
// to 150 gems. Tests write the saved values through static setters and then act through Offers(),
// Bank() or store.Buy. State is split in two: the saved gems, bank level and full moment survive
// ResetForRun, while the tier values read from the record belong to the run and are built again.
constexpr const char* kSmall = "piggy_test_small";
constexpr const char* kSmallPayer = "piggy_test_small_payer";
constexpr const char* kBig = "piggy_test_big";

// Levels 1 to 10: a non-payer bank of 50 to 150 gems, a payer's of 100 to
// 300; levels 11 to 20: 100 to 400 for everyone. Street 0's level 4 unlocks it.
std::string Record(bool on = true, const std::string& unlock = R"({"triggerOption":{"restaurant":0,"level":4}})") {
  // Both fill rates are 10, so a drop adds 10 gems to a payer's and a non-payer's bank alike, and
  // the expected totals in the tests count on it. The 1440 minutes give a full bank a countdown of
  // 24 hours. The unlock text is pasted in unquoted, so it must be a complete JSON object.
  return std::string(R"({"enableFeature":)") + (on ? "true" : "false") + R"(,"unlockCondition":)" + unlock +
         R"(,"payerGemFillRate":10,"nonPayerGemFillRate":10,"countdownTimerInMinutes":1440,"xpDatas":[)"
         R"({"minXp":1,"maxXp":10,)"
         R"("payerData":{"minMilestone":100,"maxMilestone":300,"androidSkuId":")" +
         kSmallPayer +
         R"(","defaultUsdValue":"$4.99"},)"
         R"("nonPayerData":{"minMilestone":50,"maxMilestone":150,"androidSkuId":")" +
         kSmall +
         R"(","defaultUsdValue":"$2.99"}},)"
         R"({"minXp":11,"maxXp":20,)"
         R"("payerData":{"minMilestone":100,"maxMilestone":400,"androidSkuId":")" +
         kBig +
         R"(","defaultUsdValue":"$9.99"},)"
         R"("nonPayerData":{"minMilestone":100,"maxMilestone":400,"androidSkuId":")" +
         kBig + R"(","defaultUsdValue":"$9.99"}}]})";
}

// The helpers are mostly static because the bank, the stars and the player's level are
// process-wide. A test that changes one of them changes it for all the calls that follow in that
// test.
class PiggyBankTest : public offer_kit::OfferKitTest {
 protected:
  // The three tier products are named by the record above. The fourth is sold by the same store
  // but no tier names it, which lets the purchase test check that the bank turns it down.
  PiggyBankTest()
      : OfferKitTest("piggy-bank", {{kSmall, "Piggy Bank", 2990000},
                                    {kSmallPayer, "Piggy Bank", 4990000},
                                    {kBig, "Piggy Bank", 9990000},
                                    {"not_a_piggy_bank", "Other", 990000}}) {}

  // The order matters: Deliver looks the handler up in the registry, so InstallTheRun has to come
  // first. Level 5 falls in the 1 to 10 tier, and winning street 0's level 4 meets the record's
  // default unlock condition. All clocks stand at noon on 11 March 2027, and the full moments
  // written by the tests are measured from there.
  void SetUp() override {
    OfferKitTest::SetUp();
    InstallTheRun();
    PlayerExperience::set_PL(5);
    WinLevel(0, 4);
    clocks.SetAll(engine::DateTime(2027, 3, 11, 12, 0, 0));
    Deliver(Record());
  }
  // Statics outlive a single test in the same process. Without this, a popup instance or a tier
  // read by one test would still be there for the next.
  void ResetStatics() override {
    OfferKitTest::ResetStatics();
    PiggyBankUI::ResetForTests();
    PiggyBankMaster::ResetForRun();
  }

  // The run's objects as the program makes them: the live-ops handler in the
  // registry (it reads the cached record), the bank, the Offers object.
  void InstallTheRun() {
    ::DependencyResolver::Register<StandIn, liveops::handlers::PiggyBankFirebaseDataHandler>();
    // The bank is installed before the Offers object that passes calls on to it, and the restart
    // test runs this same sequence a second time.
    offers::piggybank::InstallPiggyBankForRun(engine());
    engine().SetService<contracts::Offers>(std::make_shared<offers::OffersService>());
  }
  // ASSERT_NE needs a function returning void. When it fails it leaves only Deliver, not the
  // calling test, so later failures in that test may simply follow from this one.
  static void Deliver(const std::string& json) {
    liveops::handlers::PiggyBankFirebaseDataHandler* handler = liveops::handlers::PiggyBank();
    ASSERT_NE(handler, nullptr) << "the registry does not hold the piggy bank's handler";
    handler->ReceiveRemoteData(json);
  }
  // Clears every star first, so exactly one level counts as won after the call and an earlier win
  // is forgotten. A street holds 40 levels and levels count from 1: street 2, level 10 is 2 * 40 +
  // 10 - 1 = 89. The 960 entries cover 24 streets, so street must stay within 0 to 23.
  static void WinLevel(int street, int level) {
    Global::starsAchievedPerLevel.assign(960, 0);
    Global::starsAchievedPerLevel[street * 40 + level - 1] = 1;
  }
  static PiggyBankMaster& Bank() { return PiggyBankMaster::Run(); }
  static int Gems() { return PiggyBankMaster::TotalGemsCollectedInPiggyBank(); }
  static contracts::Offers& Offers() { return contracts::Get<contracts::Offers>(); }
  // A won level, as the result screen drops it, then the next level's start.
  static void WinAndStartNext() {
    // The 3 is not the number of gems: the drop takes the record's fill rate, so 30 becomes 40.
    // Clearing the flag afterwards is what lets the next drop count; while it is set, further
    // drops add nothing.
    Offers().AddGemsToPiggyBank(3);
    Offers().set_PiggyGemsAdded(false);
  }
};

// The unlock condition comes in two shapes, a level of a street or a player level, and the table
// tries both on each side of their limit. The bank is not reset between rows, so each answer has
// to come from the record just delivered and not from one read earlier.
TEST_F(PiggyBankTest, TheBankUnlocksByItsTriggerAndOnlyWithTheFeatureOn) {
  struct Case {
    const char* name;
    bool on;
    std::string unlock;
    int level;
    int wonStreet, wonLevel;
    bool unlocked;
  };
  // The rows with levels 9, 10 and 11 catch an index that is off by one, since their stars sit at
  // 88, 89 and 90 and only 89 may unlock.
  const std::string street2Level10 = R"({"triggerOption":{"restaurant":2,"level":10}})";
  // This trigger looks at the player's level alone. Its rows win street 0's level 1, which has no
  // part in the condition, and differ only in level 8 against level 7.
  const std::string level8 = R"({"isSingleTriggerValue":true,"triggerValue":8})";
  const Case cases[] = {
      {"street 0 level 4 won", true, R"({"triggerOption":{"restaurant":0,"level":4}})", 5, 0, 4, true},
      {"street 0 level 3 won only", true, R"({"triggerOption":{"restaurant":0,"level":4}})", 5, 0, 3, false},
      {"street 2 level 10 reads index 89", true, street2Level10, 5, 2, 10, true},
      {"street 2 level 9 is index 88", true, street2Level10, 5, 2, 9, false},
      {"street 2 level 11 is index 90", true, street2Level10, 5, 2, 11, false},
      {"player level 8 reached", true, level8, 8, 0, 1, true},
      {"player level 7", true, level8, 7, 0, 1, false},
      {"the feature off", false, R"({"triggerOption":{"restaurant":0,"level":4}})", 5, 0, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deliver(Record(c.on, c.unlock));
    PlayerExperience::set_PL(c.level);
    WinLevel(c.wonStreet, c.wonLevel);
    EXPECT_EQ(Bank().CheckForPiggyBankUnlockCondition(), c.unlocked);
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    if (c.name == std::string("street 2 level 10 reads index 89")) {
      EXPECT_EQ(Global::starsAchievedPerLevel[89], 1);
    }
  }
}

TEST_F(PiggyBankTest, TheTierFollowsTheBanksLevelAndThePayerGetsThePayerValues) {
  // A savedBankLevel of 0 means that no bank has been sized yet, so the player's own level picks
  // the tier. With 5 saved and the player at 12, the bank stays in the 1 to 10 tier and keeps its
  // 50 to 150 gems.
  struct Case {
    const char* name;
    int playerLevel;
    int savedBankLevel;
    int purchases;
    float min, max;
    const char* sku;
    const char* price;
    bool payer;
  };
  const Case cases[] = {
      {"a new player's first bank follows the level", 5, 0, 0, 50, 150, kSmall, "$2.99", false},
      {"a payer", 5, 0, 1, 100, 300, kSmallPayer, "$4.99", true},
      {"the next tier", 12, 0, 0, 100, 400, kBig, "$9.99", false},
      {"the bank keeps its size while the player levels up", 12, 5, 0, 50, 150, kSmall, "$2.99", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the tier of the previous row, so the values below are worked out from this row's level
    // and purchases.
    PiggyBankMaster::ResetForRun();
    PlayerExperience::set_PL(c.playerLevel);
    PiggyBankMaster::set_XpForCurrentPiggyBank(c.savedBankLevel);
    Global::set_noOfPurchasesDone(c.purchases);
    // Must run before the fields are read, since it is the call that fills them from the record.
    // As an assertion it also ends the test at the first row without a tier, before stale values
    // could be compared.
    ASSERT_TRUE(Bank().SetValuesAccordingToRemoteConfig());
    EXPECT_EQ(Bank().PiggyBankMinRewardValue, c.min);
    EXPECT_EQ(Bank().PiggyBankMaxRewardValue, c.max);
    EXPECT_EQ(Bank().PiggyBankSKUName, c.sku);
    EXPECT_EQ(Bank().PiggyBankUsdValue, c.price);
    EXPECT_EQ(Bank().IsPayerPiggyBankActive, c.payer);
    EXPECT_EQ(Global::Piggy_Bank_Varient_for_FirebaseAnalytics(), c.payer ? "Payer" : "Non Payer");
    EXPECT_EQ(Global::bucketID().value_or(""), "var_piggy_bank_on");
  }
}

// Follows one bank from below its minimum to its capacity. Two guards are at work: the flag that
// allows one drop per level, and the date flag that allows the full moment to be written once.
TEST_F(PiggyBankTest, AWonLevelDropsOnceAndTheBankStopsAtItsCapacityRecordingWhenItBecameFull) {
  // 40 of 50 needed, then 50 of 150.
  PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(30);
  // 30 + 10 = 40 is still under the minimum, so the counter shows the 50 needed to buy. Once 50 is
  // reached the counter switches to the capacity of 150.
  WinAndStartNext();
  EXPECT_EQ(Gems(), 40);
  EXPECT_EQ(Bank().CounterText(), "40/50");
  EXPECT_FALSE(Bank().IsPiggyBankClaimable());
  // The result screen's drop runs again before a new level starts: nothing more.
  Offers().AddGemsToPiggyBank(3);
  // The flag set by the first call is still on, so this one is ignored: the total ends at 50, not
  // 60.
  Offers().AddGemsToPiggyBank(3);
  Offers().set_PiggyGemsAdded(false);
  EXPECT_EQ(Gems(), 50);
  EXPECT_EQ(Bank().CounterText(), "50/150");
  EXPECT_TRUE(Bank().IsPiggyBankClaimable()) << "buying at exactly the minimum is allowed";

  // 145 + 10 stops at 150, and the full moment is written once.
  PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(145);
  const engine::DateTime fullAt(2027, 3, 11, 12, 0, 0);
  clocks.SetSession(fullAt);
  // Called on the bank itself, because the returned Drop tells an added drop from one that met a
  // full bank. 145 + 10 would be 155, and the total is cut to 150.
  EXPECT_EQ(Bank().AddGemsToPiggyBank(3), PiggyBankMaster::Drop::Added);
  EXPECT_EQ(Gems(), 150);
  EXPECT_TRUE(PiggyBankMaster::PiggyBankTimerDateSetted());
  EXPECT_EQ(PiggyBankMaster::piggyBankTimerStartTime(), fullAt.ToString());
  // Without this the next call would be a repeat for the same level, and the test would not show
  // what a new level's drop does to a full bank.
  Offers().set_PiggyGemsAdded(false);
  // Moving the clock makes a second write visible, as the saved text would then read three hours
  // later. It also sets up the countdown below: 24 hours less 3 leaves 21.
  clocks.SetSession(fullAt.AddHours(3));
  EXPECT_EQ(Bank().AddGemsToPiggyBank(3), PiggyBankMaster::Drop::AlreadyFull) << "a full bank replays its effects";
  // Asks for the timer directly as well, so that neither the drop nor this call may replace the
  // moment already saved.
  Bank().SetTimer();
  EXPECT_EQ(Gems(), 150);
  EXPECT_EQ(PiggyBankMaster::piggyBankTimerStartTime(), fullAt.ToString()) << "the full moment was written again";
  EXPECT_EQ(Bank().CounterText(), "150/150");
  EXPECT_TRUE(Bank().IsPiggyBankTimerStartable(false));
  EXPECT_FALSE(Bank().IsPiggyBankTimerStartable(true));
  // 21 hours of the 24 left, from the saved moment.
  ASSERT_TRUE(Bank().CountdownLeft().has_value());
  EXPECT_EQ(PiggyBankMaster::CountdownText(*Bank().CountdownLeft()), "21h:0m");
}

TEST_F(PiggyBankTest, ALockedBankTakesNoDrops) {
  // WinLevel wipes the stars, so the level 4 win from SetUp is gone and the bank is locked again.
  WinLevel(0, 3);
  WinAndStartNext();
  EXPECT_EQ(Gems(), 0);
  EXPECT_FALSE(PopUpManager::IsPiggyBankEnabledForUser());
  // The popup queue's flag is read after this call both times: it stays off while the bank is
  // locked and turns on once level 4 is won, so the flag follows the bank's state at the start of
  // the scene's work.
  Offers().OnStartCustom(true, false);
  EXPECT_FALSE(PopUpManager::IsPiggyBankEnabledForUser());
  WinLevel(0, 4);
  Offers().OnStartCustom(true, false);
  EXPECT_TRUE(PopUpManager::IsPiggyBankEnabledForUser()) << "an unlocked bank lets the queue show its popup";
}

TEST_F(PiggyBankTest, TheCountdownReadsInItsLargestTwoUnits) {
  // The day form starts above 24 hours, not at 24: 25 hours give one day and one hour, while
  // exactly 24 hours use the hour form, whose hour part has wrapped to 0. Below an hour the text
  // is in minutes and seconds, and below a minute in seconds alone.
  struct Case {
    engine::TimeSpan left;
    const char* text;
  };
  const Case cases[] = {
      {engine::TimeSpan::FromHours(25), "1d:1h"},
      {engine::TimeSpan::FromHours(24), "0h:0m"},
      {engine::TimeSpan::FromMinutes(23 * 60 + 30), "23h:30m"},
      {engine::TimeSpan::FromSeconds(90), "1m:30s"},
      {engine::TimeSpan::FromSeconds(45), "45s"},
      {engine::TimeSpan::FromDays(2) + engine::TimeSpan::FromHours(5), "2d:5h"},
  };
  for (const Case& c : cases) EXPECT_EQ(PiggyBankMaster::CountdownText(c.left), c.text) << c.text;
  // Checked first so that the missing countdowns below can only come from the start moment and not
  // from a bank without a tier.
  ASSERT_TRUE(Bank().IsLive());

  // No moment to count from, or one that does not read: no countdown.
  EXPECT_FALSE(Bank().CountdownLeft().has_value());
  PiggyBankMaster::set_piggyBankTimerStartTime("not a date");
  EXPECT_FALSE(Bank().CountdownLeft().has_value());
  // Passed: the time left is not positive, and the bank stays buyable.
  PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(150);
  // This is 48 hours before the session's clock, so a countdown of 24 hours stands at minus 24.
  // The optional still holds a value then; an expired countdown differs from one that never
  // started.
  PiggyBankMaster::set_piggyBankTimerStartTime(engine::DateTime(2027, 3, 9, 12, 0, 0).ToString());
  ASSERT_TRUE(Bank().CountdownLeft().has_value());
  EXPECT_LT(*Bank().CountdownLeft(), engine::TimeSpan());
  EXPECT_TRUE(Bank().IsPiggyBankClaimable());
}

TEST_F(PiggyBankTest, ThePopupsTextsFollowTheGemsAndTheTier) {
  ASSERT_TRUE(Bank().IsLive());
  struct Case {
    int gems;
    const char* state;
    const char* counter;
    float fill;
  };
  // The fill is measured against the capacity, so 75 of 150 gives 0.5. The middle row is past the
  // minimum of 50 but not full, which gives it a text of its own.
  const Case cases[] = {
      {0, "piggybankLive", "0/50", 0.0f},
      {75, "piggybankHalfDesc", "75/150", 0.5f},
      {150, "piggybankFullDesc", "150/150", 1.0f},
  };
  for (const Case& c : cases) {
    PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(c.gems);
    EXPECT_EQ(PiggyBankUI::StateKey(), c.state) << c.gems;
    EXPECT_EQ(Bank().CounterText(), c.counter) << c.gems;
    EXPECT_FLOAT_EQ(Bank().FillFraction(), c.fill) << c.gems;
  }
  // The template's two marks have to be replaced by the tier's minimum and capacity; a mark left
  // over would be shown to the player.
  const std::string description = PiggyBankUI::Description();
  EXPECT_EQ(description.find("[X]"), std::string::npos) << description;
  EXPECT_EQ(description.find("[Y]"), std::string::npos) << description;
  EXPECT_NE(description.find("50"), std::string::npos) << description;
  EXPECT_NE(description.find("150"), std::string::npos) << description;
  // No store price known: the tier's own text.
  EXPECT_EQ(PiggyBankUI::GetUsdOrLocalizedPrice("", "$2.99"), "$2.99");
  EXPECT_EQ(PiggyBankMaster::NumberText(150), "150");
  // Whole numbers print without a decimal part, and a fraction keeps its own. 37.5 is exact in
  // binary, so no rounding enters the comparison.
  EXPECT_EQ(PiggyBankMaster::NumberText(37.5f), "37.5");
}

// The saved bank is filled once, before the loop, and must come through all three rows. Bad data
// may hide the bank for the run but may not alter what the player has collected.
TEST_F(PiggyBankTest, ALevelWithNoTierHasNoBankAndAFullBankStaysFullUnderBadData) {
  PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(150);
  PiggyBankMaster::set_piggyBankTimerStartTime(engine::DateTime(2027, 3, 11, 10, 0, 0).ToString());
  PiggyBankMaster::set_PiggyBankTimerDateSetted(true);

  struct Case {
    const char* name;
    std::string record;
    int playerLevel;
  };
  const Case cases[] = {
      {"a level no tier covers", Record(), 25},
      {"a record that does not read", "{not json", 5},
      {"a tier without capacity or product",
       R"({"enableFeature":true,"unlockCondition":{"triggerOption":{"restaurant":0,"level":4}},)"
       R"("xpDatas":[{"minXp":1,"maxXp":99,"payerData":{},"nonPayerData":{}}]})",
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PiggyBankMaster::ResetForRun();
    PlayerExperience::set_PL(c.playerLevel);
    // With no saved bank level the player's level chooses the tier, so 25 lands beyond the last
    // tier, which ends at 20. A saved level from 1 to 20 would find a tier and defeat the first
    // row.
    PiggyBankMaster::set_XpForCurrentPiggyBank(0);
    Deliver(c.record);
    EXPECT_FALSE(Bank().IsLive());
    EXPECT_FALSE(Bank().HasTier());
    EXPECT_EQ(Bank().FillFraction(), 0.0f) << "no division by a capacity of 0";
    // From here on the row tries what could alter or show the bank: a drop, the cheat tap and the
    // automatic popup. The checks after them expect the 150 gems and the saved moment unchanged.
    WinAndStartNext();
    Bank().OnTapCheat();
    // Passes as well when the list has no entries; the rule is that a tier without a product never
    // puts an empty id into it.
    for (const std::string& sku : Bank().ProductIds()) EXPECT_FALSE(sku.empty());
    Offers().ShowPiggyBankAutoPopUp();
    EXPECT_FALSE(Offers().IsPiggyBankPopUpShown());
    EXPECT_EQ(Gems(), 150) << "the saved bank was touched";
    EXPECT_EQ(PiggyBankMaster::piggyBankTimerStartTime(), engine::DateTime(2027, 3, 11, 10, 0, 0).ToString());
  }
  // Good data again: the same full bank is back.
  PiggyBankMaster::ResetForRun();
  PlayerExperience::set_PL(5);
  Deliver(Record());
  EXPECT_TRUE(Bank().IsLive());
  EXPECT_TRUE(Bank().IsPiggyBankTimerStartable(false));
}

TEST_F(PiggyBankTest, TheCloudCopyCarriesTheBankAndPutsItBack) {
  // The copy is an optional, so it is asserted before its fields are read. 120 gems and level 4
  // differ from the values restored later, which shows that the restore replaces them.
  PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(120);
  PiggyBankMaster::set_XpForCurrentPiggyBank(4);
  const std::optional<contracts::PiggyBankProgress> taken = Offers().piggyBankProgress();
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->TotalGemsCollectedInPiggyBank, 120);
  EXPECT_EQ(taken->XpForCurrentPiggyBank, 4);
  EXPECT_EQ(taken->piggyBankTimerStartTime, "");

  const std::string fullAt = engine::DateTime(2027, 3, 10, 8, 0, 0).ToString();
  // The braces fill the fields in order: full moment, gems, bank level.
  Offers().set_piggyBankProgress({fullAt, 150, 3});
  EXPECT_EQ(Gems(), 150);
  EXPECT_EQ(PiggyBankMaster::XpForCurrentPiggyBank(), 3);
  EXPECT_EQ(PiggyBankMaster::piggyBankTimerStartTime(), fullAt);
  EXPECT_TRUE(PiggyBankMaster::PiggyBankTimerDateSetted()) << "a restored full moment is written once, not again";
  // The flag has to follow the restored copy in both directions. Left on from the copy before, it
  // would keep this bank of 20 gems from recording its own moment when it fills.
  Offers().set_piggyBankProgress({"", 20, 3});
  EXPECT_FALSE(PiggyBankMaster::PiggyBankTimerDateSetted());
}

// The popup is never made here, so the payout must not depend on it. The purchase goes through the
// store, and the wallet, the saved bank, the analytics and the next tier are read afterwards.
TEST_F(PiggyBankTest, BuyingTheBankPaysItsGemsOnceWithNoScreenAndEmptiesIt) {
  ASSERT_TRUE(store.Start());
  ASSERT_EQ(PiggyBankUI::instanceIfMade(), nullptr);
  PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(150);
  PiggyBankMaster::set_piggyBankTimerStartTime(engine::DateTime(2027, 3, 11, 10, 0, 0).ToString());
  PiggyBankMaster::set_PiggyBankTimerDateSetted(true);
  // Starting at 7 shows that the payout is added to the wallet and does not replace it: 7 + 150 =
  // 157.
  GameManagerWallet::set_TG(7);
  // Differs from the 5 of SetUp, so the bank level found after the purchase must have been taken
  // when the gems were paid.
  PlayerExperience::set_PL(6);

  const offer_kit::Purchase p = store.Buy(kSmall);
  EXPECT_TRUE(p.granted) << p.failure;
  EXPECT_EQ(GameManagerWallet::TG(), 157);
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(PiggyBankMaster::XpForCurrentPiggyBank(), 6) << "the next bank is sized at the payout's level";
  EXPECT_FALSE(PiggyBankMaster::PiggyBankTimerDateSetted());
  EXPECT_EQ(PiggyBankMaster::piggyBankTimerStartTime(), "");
  const std::vector<offer_kit::AnalyticsRecorder::Send> sourced =
      analytics->Of(contracts::AnalyticsEventName::currency_sourced);
  ASSERT_FALSE(sourced.empty());
  // The full moment was saved as 10:00 and the clock stands at 12:00, so the purchase falls inside
  // the 24 hours.
  EXPECT_EQ(sourced.front().fields.at("sourceName"), "purchase_during_timer");
  EXPECT_EQ(sourced.front().fields.at("pcSourced"), "150");
  EXPECT_EQ(sourced.front().fields.at("pitchID"), "PiggyBank");
  EXPECT_EQ(Global::piggy_bank_bought.value_or(""), "piggy_bank_full");
  EXPECT_EQ(Global::Piggy_Bank_Status(), "");
  // The purchase made the player a payer: the next bank is a payer's.
  EXPECT_TRUE(Bank().IsPayerPiggyBankActive);
  EXPECT_EQ(Bank().PiggyBankSKUName, kSmallPayer);
  EXPECT_EQ(Bank().CounterText(), "0/100");

  // Another tier's product still pays the current gems; a half bank is "half".
  PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(60);
  const offer_kit::Purchase other = store.Buy(kBig);
  EXPECT_TRUE(other.granted) << other.failure;
  EXPECT_EQ(GameManagerWallet::TG(), 217);
  EXPECT_EQ(Global::piggy_bank_bought.value_or(""), "piggy_bank_half");

  // A product that is no bank's is not the bank's to pay.
  PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(60);
  // The return value tells the caller whether the product was the bank's. On false nothing may be
  // touched, so both the gems and the wallet keep their values.
  EXPECT_FALSE(Bank().OnProcessIAPPurchase("not_a_piggy_bank"));
  EXPECT_EQ(Gems(), 60);
  EXPECT_EQ(GameManagerWallet::TG(), 217);
}

TEST_F(PiggyBankTest, APurchaseAfterARestartIsPaidFromTheSavedBank) {
  ASSERT_TRUE(store.Start());
  PiggyBankMaster::set_TotalGemsCollectedInPiggyBank(90);
  GameManagerWallet::set_TG(0);
  // The next run: the bank's run objects are new, no screen has shown it and
  // remote configuration has not answered; the handler reads its cached record.
  PiggyBankMaster::ResetForRun();
  ::DependencyResolver::ResetForTests();
  InstallTheRun();
  // Makes sure that the tier has not been loaded yet, so the purchase itself has to cope with a
  // bank nobody has looked at in this run.
  ASSERT_FALSE(Bank().isDataSetForSession);

  const offer_kit::Purchase p = store.Buy(kSmall);
  EXPECT_TRUE(p.granted) << p.failure;
  EXPECT_EQ(GameManagerWallet::TG(), 90);
  EXPECT_EQ(Gems(), 0);
  // The same transaction is not paid twice.
  EXPECT_EQ(offer_kit::StoreDriver::GrantedTransactions().size(), 1u);
}

}  // namespace
