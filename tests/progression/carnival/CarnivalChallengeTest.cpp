#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/DateTime.h"
#include "progression/carnival/CarnivalChallenge.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace {

using carnival::BuyIn;
using carnival::CarnivalChallenge;

// The session handler's clock at a fixed instant.
class FixedServerClock : public GlobalSessionLink {
 public:
  explicit FixedServerClock(int64_t unix) : unix_(unix) {}
  engine::DateTime CurrentTimeFromServerViaTimestamp() override { return engine::DateTime::FromUnixTimeSeconds(unix_); }
  int64_t unix_;
};

constexpr int64_t kRunStart = 1'767'000'000;  // a Unix second well inside 2025-12
constexpr int64_t kRunLength = 56 * 3600;

class CarnivalTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
    carnival = std::make_shared<CarnivalChallenge>();
    engine().SetService<contracts::Carnival>(carnival);
  }
  void TearDown() override {
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
    EngineTest::TearDown();
  }
  void ClearLevels(int street, int count) {
    for (int i = 0; i < count; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(street * 40 + i)] = 2;
  }
  void StarChallenge(int street, int count) {
    for (int i = 0; i < count; ++i) Global::starsAchievedPerChallangeLevel[static_cast<size_t>(street * 15 + i)] = 1;
    Global::SaveChallangeStarsAchievedPerLevel();
  }
  void Wallet(int coins, int gems) {
    GameManagerWallet::set_TC(coins);
    GameManagerWallet::set_TG(gems);
  }
  void CarnivalOn() {
    carnival->SetSwitchRecord(contracts::CarnivalSwitchRecord{true, 5});
    PlayerExperience::set_PL(10);
  }
  std::shared_ptr<CarnivalChallenge> carnival;
};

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
  EXPECT_FLOAT_EQ(carnival::CountdownFill(10, 0), 0.0f);
}

TEST_F(CarnivalTest, CountdownReadsTheServerClockWhenKnown) {
  Global::set_ChallengeTriggerTime(static_cast<int32_t>(kRunStart));
  Global::set_ChallengeEndTime(static_cast<int32_t>(kRunStart + kRunLength));
  auto clock = std::make_shared<FixedServerClock>(kRunStart + 32 * 3600 + 1);
  engine().SetService<GlobalSessionLink>(clock);
  EXPECT_EQ(CarnivalChallenge::CountdownNow(), "23h:59m:59s");
  clock->unix_ = kRunStart + 8 * 3600;
  EXPECT_EQ(CarnivalChallenge::CountdownNow(), "02d:00h:00m");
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
  const char* bad[] = {"", "not json", R"({"rows":[]})", R"({"configData":[{"challengeCoinCost":-5}]})",
                       R"({"configData":[{"challengeCoinCost":"a lot"}]})"};
  for (const char* text : bad) {
    EXPECT_FALSE(carnival->LoadConfigText(text)) << text;
    ASSERT_TRUE(carnival->GetConfigDatum(0)) << "a bad file keeps the rows: " << text;
    EXPECT_EQ(carnival->GetConfigDatum(0)->challengeCoinCost, 1);
  }
}

TEST_F(CarnivalTest, ThePackagedConfigurationHasARowPerStreet) {
  carnival->LoadData();
  ASSERT_EQ(carnival->configRows(), 24u);
  EXPECT_EQ(carnival->GetConfigDatum(23)->challengeCoinCost, 16500);
}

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
  ClearLevels(0, 18);
  carnival::CookOff popup = carnival->OpenCookOff(0);
  EXPECT_TRUE(popup.participateEnabled) << "18 levels cleared open the buy-in";
  EXPECT_EQ(Global::latestLevelUnlocked[0], 19);
  Global::starsAchievedPerLevel[17] = 0;  // a gap lowers the count
  popup = carnival->OpenCookOff(0);
  EXPECT_FALSE(popup.participateEnabled);
  EXPECT_EQ(popup.requiredLevels, 18);
  EXPECT_EQ(Global::latestLevelUnlocked[0], 18);
  EXPECT_EQ(Global::Unshuffle(engine::PlayerPrefs::GetInt("latestLevelUnlocked0", 0)), 18) << "saved";
  EXPECT_EQ(Global::cityID, 0);
}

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
  Wallet(99999, 999);
  EXPECT_EQ(carnival->Participate(), BuyIn::RequirementNotMet);
  EXPECT_EQ(GameManagerWallet::TC(), 99999);
  EXPECT_FALSE(Global::isChallengeEnabled[0]);
}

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
  EXPECT_EQ(reward->gemText, "37.5");
  EXPECT_EQ(GameManagerWallet::TC(), 37500);
  EXPECT_EQ(GameManagerWallet::TG(), 37);
  EXPECT_TRUE(Global::isChallangeCompleted[0]);
  EXPECT_FALSE(Global::isChallangeCompleted[3]) << "the street on screen is not the challenge street";
  EXPECT_TRUE(CarnivalChallenge::IsChallengeForCurrentWeekCompleted());
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("isChallangeRewardClaimed0", 0), 1);

  // The same street set again with its stars still in: nothing more is paid.
  Global::set_cityIDForEnableChallenge(0);
  EXPECT_FALSE(carnival->PayReward());
  EXPECT_EQ(GameManagerWallet::TC(), 37500);
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1);
}

TEST_F(CarnivalTest, ChoiceNeedsTheCarnivalAndPicksAnUnlockedStreet) {
  Global::citiesUnlocked[0] = true;
  carnival->GetCityIDForEnableChallenge();
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1) << "carnival off";
  CarnivalOn();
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
  for (int i = 0; i < 20; ++i) {
    Global::set_cityIDForEnableChallenge(-1);
    carnival->GetCityIDForEnableChallenge();
    EXPECT_EQ(Global::cityIDForEnableChallenge(), 1);
  }
  // Nothing unlocked that can host it: no street, no crash.
  CarnivalChallenge fresh;
  Global::ResetForTests();
  fresh.SetSwitchRecord(contracts::CarnivalSwitchRecord{true, 5});
  engine().SetService<contracts::Carnival>(std::shared_ptr<contracts::Carnival>(&fresh, [](contracts::Carnival*) {}));
  Global::citiesUnlocked[13] = true;
  Global::set_cityIDForEnableChallenge(-1);
  Global::set_IsAllChallengeCompleteOnce(false);
  Global::isChallangeCompleted[0] = true;
  fresh.GetCityIDForEnableChallenge();
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1);
}

TEST_F(CarnivalTest, WeekDoneStopsTheChoice) {
  CarnivalOn();
  Global::citiesUnlocked[0] = true;
  carnival->set_IsChallengeForCurrentWeekCompleted(true);
  carnival->GetCityIDForEnableChallenge();
  EXPECT_EQ(Global::cityIDForEnableChallenge(), -1);
}

}  // namespace
