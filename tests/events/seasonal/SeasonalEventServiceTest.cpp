// The seasonal event's manager on a held clock over kept preferences: a
// season taken from the remote record once, its announcement, the run going
// live at the start, the buy-in (refused without taking or resetting
// anything, taken once), the player's own end across a restart, the run's end,
// the ended popup and the reset for the next season.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Rewards.h"
#include "core/registry/DependencyResolver.h"
#include "events/seasonal/SeasonalConfig.h"
#include "events/seasonal/SeasonalEventService.h"
#include "events/seasonal/SeasonalKeys.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace events::seasonal {
namespace {

using engine::DateTime;

const DateTime kSeasonStart(2027, 1, 10, 14, 0, 0);
const DateTime kSeasonFinal(2027, 1, 24, 14, 0, 0);
constexpr const char* kSeasonRecord =
    R"({"enableFeature":true,"eventStartDate":"2027-01-10 14:00:00","eventFinalEndDate":"2027-01-24 14:00:00"})";

// The game's wallet under the contract: its balance check and its deduction.
struct GameWallet : contracts::Rewards {
  bool HasLowCurrency(const std::vector<contracts::RewardsData>& prices) override {
    for (const auto& p : prices)
      if (p.rewardValue > Balance(p.rewardType)) return true;
    return false;
  }
  contracts::RewardAmounts DeductCurrencies(const std::vector<contracts::RewardsData>& prices, const std::string&,
                                            int) override {
    ++deductions;
    contracts::RewardAmounts taken;
    for (const auto& p : prices) {
      const auto currency = p.rewardType == contracts::RewardDataType::Coins ? GameManagerWallet::Currency::Coins
                                                                             : GameManagerWallet::Currency::Gems;
      GameManagerWallet::SetOutright(currency, Balance(p.rewardType) - p.rewardValue, "test");
      (p.rewardType == contracts::RewardDataType::Coins ? taken.coins : taken.gems) += p.rewardValue;
    }
    return taken;
  }
  static int Balance(contracts::RewardDataType type) {
    return type == contracts::RewardDataType::Coins ? GameManagerWallet::TC() : GameManagerWallet::TG();
  }
  int deductions = 0;
};

struct SentEvents : contracts::Analytics {
  void SendAnalyticsEvent(contracts::AnalyticsEventName name) override { sent.push_back(name); }
  std::vector<contracts::AnalyticsEventName> sent;
};

class SeasonalEventServiceTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<contracts::Rewards>(wallet_);
    engine().SetService<contracts::Analytics>(analytics_);
    Global::set_isPastaOnBoardingDone(true);
    Global::latestLevelUnlocked[1] = 30;
    Global::Lfirebase_allproductUnlockedIncity[1] = 23;
    SetBalance(20000, 20);
    Serve(kSeasonRecord);
    Restart();
  }
  void Serve(const std::string& record) {
    SeasonalEventFirebaseDataHandler::Register();
    std::dynamic_pointer_cast<SeasonalEventFirebaseDataHandler>(
        ::DependencyResolver::Resolve<::SeasonalEventFirebaseDataHandler>())
        ->ReceiveRemoteData(record);
  }
  static void SetBalance(int coins, int gems) {
    GameManagerWallet::SetOutright(GameManagerWallet::Currency::Coins, coins, "test");
    GameManagerWallet::SetOutright(GameManagerWallet::Currency::Gems, gems, "test");
  }
  // A new manager over the same preferences, as after a kill, and its start-up check.
  void Restart() {
    SeasonalClock clock;
    clock.now = [this] { return now_; };
    clock.online = [this] { return online_; };
    event_ = std::make_unique<SeasonalEventService>(clock);
    event_->RunStartCheck();
  }
  // Moves the held clock on and lets the manager step as its frames would.
  void Wait(engine::TimeSpan span) {
    now_ = now_ + span;
    event_->Advance(1.0f);
  }

  std::shared_ptr<GameWallet> wallet_ = std::make_shared<GameWallet>();
  std::shared_ptr<SentEvents> analytics_ = std::make_shared<SentEvents>();
  std::unique_ptr<SeasonalEventService> event_;
  DateTime now_ = kSeasonStart.AddDays(-5);
  bool online_ = true;
};

TEST_F(SeasonalEventServiceTest, ASeasonIsAnnouncedGoesLiveAndEndsWithItsPopupAndAReset) {
  EXPECT_FALSE(event_->canShowAnnouncementTimer()) << "five days before the start";
  EXPECT_EQ(event_->seasonalEventStartDate(), kSeasonStart);

  now_ = kSeasonStart.AddDays(-2);
  event_->RunStartCheck();
  EXPECT_TRUE(event_->canShowAnnouncementTimer());
  EXPECT_TRUE(event_->AnnouncementPopupDue());
  EXPECT_EQ(event_->AnnouncementTimerText(), "2d:0h:0m");
  event_->SetAnnouncementPopUp();
  EXPECT_FALSE(event_->AnnouncementPopupDue()) << "the automatic announcement shows once";
  EXPECT_FALSE(event_->isSeasonalEventRunning());

  // The announcement's count-down reaches the start: the run is live at once.
  now_ = kSeasonStart.AddSeconds(-1);
  Wait(engine::TimeSpan(0, 0, 0, 1));
  EXPECT_FALSE(event_->canShowAnnouncementTimer());
  EXPECT_TRUE(event_->isSeasonalEventRunning());
  EXPECT_TRUE(event_->BuyInOpen());
  EXPECT_EQ(event_->RunTimerText(), "14d:0h:0m") << "to the final end before a buy-in";

  now_ = kSeasonStart.AddDays(1);
  EXPECT_TRUE(event_->OnClickParticipate2().taken);
  EXPECT_EQ(event_->IsSeasonalEventClicked(), 1);
  EXPECT_EQ(event_->EndDate(), kSeasonStart.AddDays(6)) << "five days from the buy-in";

  // A restart keeps the run and its own end.
  Restart();
  EXPECT_TRUE(event_->EventParticipated());
  EXPECT_TRUE(event_->isSeasonalEventRunning());
  EXPECT_EQ(event_->EndDate(), kSeasonStart.AddDays(6));
  EXPECT_FALSE(event_->isEventEnded());

  // The run's time runs out.
  now_ = kSeasonStart.AddDays(6).AddSeconds(-1);
  Wait(engine::TimeSpan(0, 0, 0, 1));
  EXPECT_FALSE(event_->isSeasonalEventRunning());
  EXPECT_TRUE(kTimerEndedKey.GetFlag());

  Restart();
  EXPECT_FALSE(event_->isSeasonalEventRunning());
  ASSERT_TRUE(event_->isEventEnded());
  Global::starsAchievedPerSeasonalEvent[3] = 1;
  event_->ShowOfferEndedFunction();
  event_->Advance(0.6f);
  EXPECT_FALSE(event_->isEventEnded());
  EXPECT_FALSE(event_->EventParticipated());
  EXPECT_EQ(Global::starsAchievedPerSeasonalEvent[3], 0);
  EXPECT_EQ(event_->seasonalEventStartDate(), std::nullopt);

  // The same season served again does not come back; a new one does.
  Restart();
  EXPECT_EQ(event_->seasonalEventStartDate(), std::nullopt);
  EXPECT_FALSE(event_->isSeasonalEventRunning());
  Serve(R"({"enableFeature":true,"eventStartDate":"2027-03-10 14:00:00","eventFinalEndDate":"2027-03-20 14:00:00"})");
  Restart();
  EXPECT_EQ(event_->seasonalEventStartDate(), DateTime(2027, 3, 10, 14, 0, 0));
}

TEST_F(SeasonalEventServiceTest, BuyInIsDecidedBeforeAnythingIsTakenOrReset) {
  now_ = kSeasonStart.AddDays(1);
  event_->RunStartCheck();
  ASSERT_TRUE(event_->isSeasonalEventRunning());
  struct Case {
    const char* name;
    int coins;
    int gems;
    int latestLevel;
    BuyInVerdict verdict;
  } refused[] = {
      {"a coin short", 16499, 20, 30, BuyInVerdict::NotEnoughCoins},
      {"a gem short", 20000, 13, 30, BuyInVerdict::NotEnoughGems},
      {"street 1 only at the requirement", 20000, 20, 23, BuyInVerdict::NeedsProgress},
  };
  for (const Case& c : refused) {
    SetBalance(c.coins, c.gems);
    Global::latestLevelUnlocked[1] = c.latestLevel;
    Global::starsAchievedPerSeasonalEvent[0] = 1;
    EXPECT_EQ(event_->OnClickParticipate2().check.verdict, c.verdict) << c.name;
    EXPECT_EQ(GameManagerWallet::TC(), c.coins) << c.name;
    EXPECT_EQ(GameManagerWallet::TG(), c.gems) << c.name;
    EXPECT_EQ(Global::starsAchievedPerSeasonalEvent[0], 1) << c.name << ": nothing reset";
    EXPECT_FALSE(event_->EventParticipated()) << c.name;
  }
  EXPECT_EQ(wallet_->deductions, 0);
  EXPECT_TRUE(analytics_->sent.empty()) << "no buy-in reported";

  // Exactly the price: taken once; a second tap a day later changes nothing.
  SetBalance(16500, 14);
  Global::latestLevelUnlocked[1] = 24;
  EXPECT_TRUE(event_->OnClickParticipate2().taken);
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  EXPECT_EQ(GameManagerWallet::TG(), 0);
  EXPECT_EQ(Global::starsAchievedPerSeasonalEvent[0], 0) << "the run starts afresh";
  const DateTime personalEnd = event_->EndDate();
  SetBalance(20000, 20);
  Global::starsAchievedPerSeasonalEvent[0] = 1;
  now_ = now_.AddDays(1);
  EXPECT_EQ(event_->OnClickParticipate2().check.verdict, BuyInVerdict::AlreadyIn);
  EXPECT_EQ(wallet_->deductions, 1);
  EXPECT_EQ(GameManagerWallet::TC(), 20000);
  EXPECT_EQ(Global::starsAchievedPerSeasonalEvent[0], 1);
  EXPECT_EQ(event_->EndDate(), personalEnd);
  EXPECT_EQ(analytics_->sent, std::vector{contracts::AnalyticsEventName::challenge_bought_in});
}

TEST_F(SeasonalEventServiceTest, PersonalEndIsTheFinalEndWhenItComesWithinFiveDays) {
  struct Case {
    const char* name;
    DateTime buyIn;
    bool online;
    DateTime expected;
  } cases[] = {
      {"ten days before the final end", kSeasonFinal.AddDays(-10), true, kSeasonFinal.AddDays(-5)},
      {"three days before it", kSeasonFinal.AddDays(-3), true, kSeasonFinal},
      {"exactly five days before, online", kSeasonFinal.AddDays(-5), true, kSeasonFinal},
      {"three days before it, offline", kSeasonFinal.AddDays(-3), false, kSeasonFinal},
  };
  for (const Case& c : cases) {
    event_->ResetSeasonalVariable();
    kSeasonTakenKey.Delete();
    SetBalance(20000, 20);
    now_ = c.buyIn;
    online_ = c.online;
    Restart();
    ASSERT_TRUE(event_->isSeasonalEventRunning()) << c.name;
    ASSERT_TRUE(event_->OnClickParticipate2().taken) << c.name;
    EXPECT_EQ(event_->EndDate(), c.expected) << c.name;
    // Past the player's own end the run is over, whatever the season's end.
    now_ = c.expected;
    Restart();
    EXPECT_FALSE(event_->isSeasonalEventRunning()) << c.name;
    EXPECT_TRUE(event_->isEventEnded()) << c.name;
  }
}

TEST_F(SeasonalEventServiceTest, APlayerWhoOnlySawTheSeasonGetsTheEndedPopupAfterItsFinalEnd) {
  now_ = kSeasonStart.AddDays(2);
  Restart();
  ASSERT_TRUE(event_->isSeasonalEventRunning());
  EXPECT_FALSE(event_->isEventEnded());
  now_ = kSeasonFinal;
  Restart();
  EXPECT_FALSE(event_->isSeasonalEventRunning());
  EXPECT_TRUE(event_->isEventEnded());
  EXPECT_EQ(event_->OnClickParticipate2().check.verdict, BuyInVerdict::NeedsProgress) << "no buy-in after the end";
  EXPECT_EQ(wallet_->deductions, 0);
}

// The city map's carnival starting a day before the season: held back; the
// street chosen for it, whose carnival has not begun, is given up and saved so.
TEST_F(SeasonalEventServiceTest, ACarnivalOverlappingTheSeasonIsHeldBackAndItsStreetGivenUp) {
  const int street = 3;
  Global::set_ChallengeTriggerTime(static_cast<int32_t>(kSeasonStart.AddDays(-1).ToUnixTimeSeconds()));
  Global::set_cityIDForEnableChallenge(street);
  Global::isChallengeEnabled[street] = true;
  Global::isChallangeUnlocked[street] = false;
  Restart();
  EXPECT_TRUE(event_->isConflictsWithChallenge());
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1);
  EXPECT_FALSE(Global::isChallengeEnabled[street]);
  Global::isChallengeEnabled[street] = true;
  Global::LoadChallengeCityDetails();
  EXPECT_FALSE(Global::isChallengeEnabled[street]) << "the street given up is saved";

  // A carnival a week after the season's start does not overlap it.
  Global::set_ChallengeTriggerTime(static_cast<int32_t>(kSeasonStart.AddDays(7).ToUnixTimeSeconds()));
  Restart();
  EXPECT_FALSE(event_->isConflictsWithChallenge());
}

// A carnival already open on its street when the season comes: it keeps its
// street and holds the season back; the run's count-down waits meanwhile (a
// participant's own end passing does not end the run under the carnival).
TEST_F(SeasonalEventServiceTest, ACarnivalOpenOnItsStreetHoldsTheSeasonBackAndItsRunWaits) {
  const int street = 2;
  Global::set_ChallengeTriggerTime(static_cast<int32_t>(kSeasonStart.AddDays(-2).ToUnixTimeSeconds()));
  Global::set_cityIDForEnableChallenge(street);
  Global::isChallengeEnabled[street] = true;
  Global::isChallangeUnlocked[street] = true;
  now_ = kSeasonStart.AddDays(1);
  Restart();
  ASSERT_TRUE(event_->isSeasonalEventRunning());
  EXPECT_TRUE(event_->CarnivalHoldsTheSeason());
  EXPECT_EQ(Global::cityIDForEnableChallenge(), street) << "the open carnival keeps its street";
  EXPECT_TRUE(Global::isChallengeEnabled[street]);
  ASSERT_TRUE(event_->OnClickParticipate2().taken);
  now_ = event_->EndDate();
  Wait(engine::TimeSpan(0, 0, 0, 1));
  EXPECT_TRUE(event_->isSeasonalEventRunning()) << "the held run does not count down";
  EXPECT_FALSE(kTimerEndedKey.GetFlag());

  // Without the carnival the same moment ends the run.
  event_->set_UpdateSenarioConflits(false);
  Wait(engine::TimeSpan(0, 0, 0, 1));
  EXPECT_FALSE(event_->isSeasonalEventRunning());
  EXPECT_TRUE(kTimerEndedKey.GetFlag());
}

TEST_F(SeasonalEventServiceTest, ARecordThatSetsNoSeasonLeavesTheEventClosed) {
  const char* records[] = {
      R"({"enableFeature":false,"eventStartDate":"2027-05-10 14:00:00","eventFinalEndDate":"2027-05-20 14:00:00"})",
      R"({"enableFeature":true,"eventStartDate":"soon","eventFinalEndDate":"2027-05-20 14:00:00"})",
      R"({"enableFeature":true,"eventStartDate":"2027-05-10 14:00:00","eventFinalEndDate":"2027-05-01 14:00:00"})",
      R"({"enableFeature":true})",
      "not a record",
  };
  for (const char* record : records) {
    event_->ResetSeasonalVariable();
    kSeasonTakenKey.Delete();
    Serve(record);
    now_ = DateTime(2027, 5, 12, 0, 0, 0);
    Restart();
    EXPECT_EQ(event_->seasonalEventStartDate(), std::nullopt) << record;
    EXPECT_FALSE(event_->isSeasonalEventRunning()) << record;
    EXPECT_FALSE(event_->isEventEnded()) << record;
  }
}

}  // namespace
}  // namespace events::seasonal
