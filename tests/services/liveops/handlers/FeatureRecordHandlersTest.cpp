// The piggy bank's, the extra-time booster's, the street prices' and the
// forced win's handlers: what each keeps across starts, what a bad or empty
// value leaves, and the readers that share their records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "services/liveops/handlers/FeatureRecordHandlers.h"
#include "services/liveops/handlers/HandlerFixture.h"
#include "state/global/Global.h"

namespace liveops::handlers {
namespace {

using FeatureRecordHandlersTest = liveopstest::HandlerTest;

// Has one entry in xpDatas, without which the handler would throw the text away. It leaves out
// members such as nonPayerGemFillRate, so reading it also shows defaults being filled in.
constexpr const char* kPiggyWithBrackets =
    R"({"enableFeature":true,"payerGemFillRate":20,"unlockCondition":{"isSingleTriggerValue":true,"triggerValue":12},)"
    R"("xpDatas":[{"minXp":1,"maxXp":30,"payerData":{"minMilestone":50,"maxMilestone":200,"androidSkuId":"piggy_1",)"
    R"("defaultUsdValue":"1.99"},"nonPayerData":{"minMilestone":40}}]})";

// No handler receives a text here, so every value comes from construction alone. The forced win is
// the one feature that starts switched on.
TEST_F(FeatureRecordHandlersTest, AFirstRunWithoutConnectionHasEveryFeatureOnItsDefaults) {
  const PiggyBankFirebaseDataHandler piggy;
  const PiggyBankFirebaseData& bank = piggy.piggyBankFirebaseData();
  EXPECT_FALSE(bank.enableFeature);
  EXPECT_EQ(bank.payerGemFillRate, 10);
  EXPECT_EQ(bank.nonPayerGemFillRate, 5);
  EXPECT_EQ(bank.countdownTimerInMinutes, 1440);
  EXPECT_TRUE(bank.xpDatas.empty());
  EXPECT_FALSE(bank.unlockCondition.isSingleTriggerValue);
  EXPECT_EQ(bank.unlockCondition.triggerOption.level, 4);
  EXPECT_EQ(bank.unlockCondition.triggerOption.restaurant, 0);

  const EtbFirebaseDataHandler etb;
  EXPECT_FALSE(etb.etbFirebaseData().enableFeature);
  EXPECT_EQ(etb.etbFirebaseData().gemCost, 45);
  EXPECT_EQ(etb.etbFirebaseData().leaderboardGemCost, 15);
  EXPECT_EQ(etb.etbFirebaseData().usePerLevel, 2);

  const ForcedWinLiveOpsHandler forcedWin;
  EXPECT_TRUE(forcedWin.LiveOpsData().featureEnabled);
  EXPECT_EQ(forcedWin.LiveOpsData().levelCount, 3);

  // Copied before the handler is built, so a constructor that wrote to the global prices would be
  // noticed.
  const std::vector<int> coins = Global::unlockCityCoinsRequired;
  CityUnlockFirebaseDataHandler cityUnlock;
  EXPECT_EQ(Global::unlockCityCoinsRequired, coins) << "the built-in prices";
}

// Members given in the text replace the defaults, while nonPayerGemFillRate, which is missing,
// stays at 5. The nested bracket values are read as well.
TEST_F(FeatureRecordHandlersTest, APiggyBankTextWithLevelBracketsIsKeptAndRead) {
  PiggyBankFirebaseDataHandler handler;
  handler.ReceiveRemoteData(kPiggyWithBrackets);
  const PiggyBankFirebaseData& bank = handler.piggyBankFirebaseData();
  EXPECT_TRUE(bank.enableFeature);
  EXPECT_EQ(bank.payerGemFillRate, 20);
  EXPECT_EQ(bank.nonPayerGemFillRate, 5);
  EXPECT_TRUE(bank.unlockCondition.isSingleTriggerValue);
  EXPECT_EQ(bank.unlockCondition.triggerValue, 12);
  ASSERT_EQ(bank.xpDatas.size(), 1u);
  EXPECT_EQ(bank.xpDatas[0].payerData.androidSkuId, "piggy_1");
  EXPECT_EQ(bank.xpDatas[0].payerData.defaultUsdValue, "1.99");
  EXPECT_EQ(bank.xpDatas[0].nonPayerData.minMilestone, 40);
  // The next start, offline, reads the same.
  EXPECT_EQ(PiggyBankFirebaseDataHandler().piggyBankFirebaseData().xpDatas.size(), 1u);
}

class PiggyBankFixVersionTest : public liveopstest::HandlerTest, public ::testing::WithParamInterface<const char*> {};

// A good text is received first, so there is a stored key to delete and an enabled record to lose.
// Afterwards the key is gone, and both the record and the handler's text are the defaults, not the
// earlier good ones.
TEST_P(PiggyBankFixVersionTest, ATextWithoutLevelBracketsIsDeletedAtTheNextParse) {
  PiggyBankFirebaseDataHandler handler;
  handler.ReceiveRemoteData(kPiggyWithBrackets);
  handler.ReceiveRemoteData(GetParam());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("PiggyBankFirebaseData"));
  EXPECT_FALSE(handler.piggyBankFirebaseData().enableFeature) << "the default record";
  EXPECT_TRUE(handler.piggyBankFirebaseData().xpDatas.empty());
  EXPECT_EQ(handler.firebaseData(), handler.defaultText());
}

// An empty list, a missing member, a member of the wrong type, broken JSON, an empty text and a
// JSON null must all end the same way.
INSTANTIATE_TEST_SUITE_P(Texts, PiggyBankFixVersionTest,
                         ::testing::Values(R"({"enableFeature":true,"xpDatas":[]})",  // stored online, then deleted
                                           R"({"enableFeature":true})",               //
                                           R"({"enableFeature":true,"xpDatas":{}})",  // wrong type
                                           "{enableFeature", "", "null"));

// The booster does not ask the handler but reads through EtbFirebaseData::Saved(), so each
// received text must reach the place that function reads from as well as the handler's own record.
TEST_F(FeatureRecordHandlersTest, TheExtraTimeBoosterCachesWhereTheBoosterReadsIt) {
  EtbFirebaseDataHandler handler;
  handler.ReceiveRemoteData(R"({"enableFeature":true,"gemCost":30,"enableForCities":[0,2]})");
  EXPECT_TRUE(handler.etbFirebaseData().enableFeature);
  EXPECT_EQ(handler.etbFirebaseData().gemCost, 30);
  const EtbFirebaseData saved = EtbFirebaseData::Saved();
  EXPECT_TRUE(saved.enableFeature);
  EXPECT_EQ(saved.gemCost, 30);
  EXPECT_EQ(saved.enableForCities, (std::vector<int>{0, 2}));

  // A broken text after a good one: the cost returns from 30 to 45, and the saved copy must
  // follow, or the booster would go on using the old record.
  handler.ReceiveRemoteData("{gemCost:");
  EXPECT_EQ(handler.etbFirebaseData().gemCost, 45);
  EXPECT_FALSE(EtbFirebaseData::Saved().enableFeature) << "the booster reads the defaults too";
  EXPECT_TRUE(log_->Contains(engine::LogType::Warning, "\"FirebaseExtraTimeBoosterData\""));
}

// ------------------------------------------------------------------ street prices

struct PriceCase {
  // Also becomes the test's name suffix, so it has to be unique and made of letters and digits
  // only, without spaces.
  const char* name;
  const char* text;
  // Replaces the built-in prices from the front; an empty list means that nothing may change.
  std::vector<int> firstCoins;  // the first entries afterwards
  std::vector<int> firstGems;
};

class CityUnlockPricesTest : public liveopstest::HandlerTest, public ::testing::WithParamInterface<PriceCase> {};

// The expected prices are the built-in ones with the row's entries laid over the start. For
// "Shorter" the first three coin prices become 0, 100 and 200 and the first two gem prices 0 and
// 1, and all later streets keep theirs.
TEST_P(CityUnlockPricesTest, OnlyTheReceivedEntriesOfAnEnabledRecordChange) {
  // Copies, because the handler writes into the global lists themselves.
  const std::vector<int> builtInCoins = Global::unlockCityCoinsRequired;
  const std::vector<int> builtInGems = Global::unlockCityGemsRequired;
  CityUnlockFirebaseDataHandler handler;
  handler.FirebaseCityUnlockData(GetParam().text);
  // The length must not follow a shorter received list, since a street past its end would then
  // have no price. It is asserted before the lists are compared entry by entry.
  ASSERT_EQ(Global::unlockCityCoinsRequired.size(), builtInCoins.size());
  ASSERT_EQ(Global::unlockCityGemsRequired.size(), builtInGems.size());
  std::vector<int> coins = builtInCoins, gems = builtInGems;
  std::copy(GetParam().firstCoins.begin(), GetParam().firstCoins.end(), coins.begin());
  std::copy(GetParam().firstGems.begin(), GetParam().firstGems.end(), gems.begin());
  EXPECT_EQ(Global::unlockCityCoinsRequired, coins);
  EXPECT_EQ(Global::unlockCityGemsRequired, gems);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CityUnlockPricesTest,
    ::testing::Values(
        PriceCase{"Shorter",
                  R"({"enableFeature":true,"cityUnlockCoinsRequired":[0,100,200],"cityUnlockGemsRequired":[0,1]})",
                  {0, 100, 200},
                  {0, 1}},
        PriceCase{"Disabled", R"({"enableFeature":false,"cityUnlockCoinsRequired":[0,100,200]})", {}, {}},
        PriceCase{"ExperienceIsNotApplied", R"({"enableFeature":true,"cityUnlockExpRequired":[9,9,9]})", {}, {}},
        PriceCase{"Garbage", R"({"enableFeature":true,"cityUnlockCoinsRequired":[1,2)", {}, {}},
        PriceCase{"Empty", "", {}, {}}),
    [](const ::testing::TestParamInfo<PriceCase>& p) { return std::string(p.param.name); });

TEST_F(FeatureRecordHandlersTest, StreetPricesPastTheGamesStreetsAreLeftOut) {
  std::string coins;
  // Builds 30 prices, 1000 to 1029, with a comma before each one but the first.
  for (int i = 0; i < 30; ++i) coins += (i ? "," : "") + std::to_string(1000 + i);
  CityUnlockFirebaseDataHandler handler;
  handler.FirebaseCityUnlockData(R"({"enableFeature":true,"cityUnlockCoinsRequired":[)" + coins + "]}");
  ASSERT_EQ(Global::unlockCityCoinsRequired.size(), 24u);
  // The 24th received price, 1000 + 23; the six after it are not applied.
  EXPECT_EQ(Global::unlockCityCoinsRequired.back(), 1023);
  // The record itself keeps all 30, so the cut is made when the prices are applied and not when
  // the text is parsed.
  EXPECT_EQ(handler.cityUnlockFirebaseData().cityUnlockCoinsRequired.size(), 30u);
}

// ------------------------------------------------------------------ forced win

struct ForcedWinCase {
  const char* name;
  const char* text;
  bool enabled;
  int levels;
};

class ForcedWinTextTest : public liveopstest::HandlerTest, public ::testing::WithParamInterface<ForcedWinCase> {};

// The earlier record, false and 7, differs from the defaults, true and 3, in both members. The
// result therefore shows whether a text kept the old record or went back to the defaults.
TEST_P(ForcedWinTextTest, AfterAnEarlierRecord) {
  ForcedWinLiveOpsHandler handler;
  handler.SetFirebaseData(R"({"featureEnabled":false,"levelCount":7})");
  handler.ReceiveRemoteData(GetParam().text);
  EXPECT_EQ(handler.LiveOpsData().featureEnabled, GetParam().enabled);
  EXPECT_EQ(handler.LiveOpsData().levelCount, GetParam().levels);
}

// With only levelCount sent, featureEnabled is true, the default, and not the earlier false: a new
// text never merges with the record before it. Members of the wrong type get their defaults too.
// Only the empty text leaves the earlier record in place.
INSTANTIATE_TEST_SUITE_P(
    Texts, ForcedWinTextTest,
    ::testing::Values(ForcedWinCase{"Complete", R"({"featureEnabled":true,"levelCount":5})", true, 5},
                      ForcedWinCase{"MissingMember", R"({"levelCount":1})", true, 1},
                      ForcedWinCase{"WrongType", R"({"featureEnabled":0,"levelCount":"2"})", true, 3},
                      ForcedWinCase{"GarbageGivesTheDefaults", "featureEnabled=false", true, 3},
                      ForcedWinCase{"EmptyKeepsTheRecord", "", false, 7}),
    [](const ::testing::TestParamInfo<ForcedWinCase>& p) { return std::string(p.param.name); });

// Unlike the piggy bank and the extra-time booster, this record is not read back at the next
// start: a second handler built after the feature was switched off has it on again.
TEST_F(FeatureRecordHandlersTest, TheForcedWinLastsForTheRunOnly) {
  ForcedWinLiveOpsHandler handler;
  handler.SetFirebaseData(R"({"featureEnabled":false})");
  // The received text is logged word for word after the prefix, so changing either one breaks this
  // check.
  EXPECT_TRUE(log_->Contains("[Forced Win] Firebase Data {\"featureEnabled\":false}"));
  EXPECT_TRUE(ForcedWinLiveOpsHandler().LiveOpsData().featureEnabled) << "a new run starts on";
}

}  // namespace
}  // namespace liveops::handlers
