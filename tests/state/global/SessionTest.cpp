// The session fields: start values, the built-in tables, the resets.

#include "state/global/GlobalTestSupport.h"

namespace global_test {
namespace {

using GlobalSession = GlobalTest;

// Pins the start state of the static Global fields and what each of three resets puts back. The
// first two tests set nothing themselves, so they hold only if the fixture leaves fresh values
// behind. The reset tests first write values that differ from the defaults, call one reset and
// then read the fields again; the two narrower resets are also checked for one field they must
// leave alone. The last test needs no fixture, because it reads only enumerator names and numbers.
TEST_F(GlobalSession, StartValuesAndArrayLengths) {
  EXPECT_EQ(Global::cityID, 0);
  EXPECT_EQ(Global::totalCitiesImplemented, 20);
  EXPECT_EQ(Global::latestLevelUnlocked, std::vector<int>(24, 1));
  EXPECT_EQ(Global::latestChallangeLevelUnlocked, std::vector<int>(24, 1));
  EXPECT_EQ(Global::totalLevelsPerCity, std::vector<int>(24, 40));
  EXPECT_EQ(Global::totalChallengeLevelsPerCity, std::vector<int>(24, 15));
  EXPECT_EQ(Global::randomCitiesChallengeArray.size(), 17u);
  EXPECT_EQ(Global::isChallengeShownForNewCity.size(), 1u);
  // 960 is 24 street slots times 40 levels, the two numbers checked above.
  EXPECT_EQ(Global::starsAchievedPerLevel.size(), 960u);
  EXPECT_EQ(Global::attempts_before_level_win.size(), 960u);
  // 300 is 20 streets times 15 challenge levels; all 24 slots would give 360.
  EXPECT_EQ(Global::starsAchievedPerChallangeLevel.size(), 300u);
  EXPECT_EQ(Global::starsAchievedPerSeasonalEvent.size(), 15u);
  EXPECT_EQ(Global::seg_container.size(), 43u);
  EXPECT_EQ(Global::currentRVFLevelNo.size(), 1u);
  EXPECT_EQ(Global::bundleVersion.size(), 24u);
  EXPECT_EQ(Global::bundleVersion[4], 17);
  EXPECT_TRUE(Global::listOfKeysToBePushedtoCloud.empty());
  EXPECT_TRUE(Global::levelAllStars.empty());
  EXPECT_EQ(Global::defaultCharacterLayer.size(), 10u);
  EXPECT_EQ(Global::defaultCharacterLayer[9], "Character10BackLayer");
  EXPECT_EQ(Global::dateTimeFormat, "MM/dd/yyyy HH:mm:ss");
  EXPECT_EQ(Global::minFPS, 100);
  EXPECT_EQ(Global::flurryID.size(), 20u);
  // Analytics context before any purchase or event.
  for (const std::string* text : {&Global::IAPPrice, &Global::IAPCurrencyCode, &Global::pitchID, &Global::pitchResult,
                                  &Global::offerID, &Global::skuOfProduct, &Global::IAPFailReason}) {
    // The start value is the four-letter text "null", not an empty string. Only item_name below
    // starts as an optional without a value.
    EXPECT_EQ(*text, "null");
  }
  EXPECT_EQ(Global::iap_purchase_source, "others");
  EXPECT_EQ(Global::event_result, "false");
  EXPECT_EQ(Global::launchSource, "unknown");
  EXPECT_FALSE(Global::item_name.has_value());
}

TEST_F(GlobalSession, StreetPricesAndBonusTable) {
  EXPECT_EQ(Global::unlockCityExperienceLevel[0], 0);
  EXPECT_EQ(Global::unlockCityCoinsRequired[0], 0);
  EXPECT_EQ(Global::unlockCityGemsRequired[0], 0);
  for (int street : {21, 22, 23}) EXPECT_EQ(Global::unlockCityExperienceLevel[street], 1000);
  EXPECT_EQ(Global::unlockCityCoinsRequired[13], 65000);
  EXPECT_EQ(Global::unlockCityGemsRequired[19], 35);

  // Every street index has a bonus row, and rows are as long as the bonus levels.
  ASSERT_EQ(Global::bonusLevelCoinAmount.size(), 24u);
  // A bonus amount is found by the column of its level in bonusLevel, so a shorter row would be
  // read past its end by code that walks the levels.
  for (const auto& row : Global::bonusLevelCoinAmount) EXPECT_EQ(row.size(), Global::bonusLevel.size());
  for (int k = 7; k < 11; ++k) EXPECT_EQ(Global::bonusLevelCoinAmount[14][k], 0);
  for (int street = 16; street <= 21; ++street) {
    EXPECT_EQ(Global::bonusLevelCoinAmount[street][9], 0);
    EXPECT_EQ(Global::bonusLevelCoinAmount[street][10], 0);
  }
  EXPECT_EQ(Global::bonusLevelCoinAmount[5][10], 8000);
  // A street without bonuses still needs its full row of eleven zeros.
  EXPECT_EQ(Global::bonusLevelCoinAmount[23], std::vector<int>(11, 0));
}

TEST_F(GlobalSession, ResetForTestsRestoresEveryFieldInDeclarationOrder) {
  Global::cityID = 7;
  // A reset that rebuilt randomCitiesChallengeArray before restoring this count would size it from
  // 3, and the length check below would fail.
  Global::totalCitiesImplementedForChallengeMode = 3;
  Global::randomCitiesChallengeArray.clear();
  Global::levelAllStars[2] = {"1"};
  Global::item_name = "Pizza";
  Global::levelResultValue = Global::LevelResultValue::Abandon;
  Global::savedDate = engine::DateTime(2020, 1, 1);
  int raised = 0;
  // The handler holds a reference to a local variable, so it must not outlive this test. Invoking
  // the event after the reset shows that the handler is gone, as raised stays 0.
  Global::CheckHUDItems += [&raised] { ++raised; };

  Global::ResetForTests();
  EXPECT_EQ(Global::cityID, 0);
  EXPECT_EQ(Global::randomCitiesChallengeArray.size(), 17u);  // sized from the restored value
  EXPECT_TRUE(Global::levelAllStars.empty());
  EXPECT_FALSE(Global::item_name.has_value());
  EXPECT_EQ(Global::levelResultValue, Global::LevelResultValue::Win);
  EXPECT_EQ(Global::savedDate, engine::DateTime());
  Global::CheckHUDItems.Invoke();
  EXPECT_EQ(raised, 0);
}

TEST_F(GlobalSession, LevelCountersStartEveryLevelAtZero) {
  Global::noOfPizzaServedIn10Seconds = 4;
  Global::isDishBurned = true;
  Global::isCollectTipFromEveryCustomerInTacoStreet = true;
  Global::cityID = 5;  // not a per-level field
  Global::ResetLevelCounters();
  EXPECT_EQ(Global::noOfPizzaServedIn10Seconds, 0);
  EXPECT_FALSE(Global::isDishBurned);
  EXPECT_FALSE(Global::isCollectTipFromEveryCustomerInTacoStreet);
  EXPECT_EQ(Global::cityID, 5);
}

TEST_F(GlobalSession, ProfileResetPutsTheAnalyticsContextBack) {
  Global::invokedFromState = "CitySelectionState";
  Global::cancellationMessage = "x";
  Global::dismissType = "x";
  Global::latestCityUnlocked = 6;
  // The reset must leave an optional that holds empty text. No value and empty text compare as
  // different, so starting from no value shows that the reset really assigns the field.
  Global::newScreenTab = std::nullopt;
  Global::itemServed = "Pasta";
  Global::tapCount = 3;
  Global::tappedInside = true;
  Global::loadDelay = 1.5f;
  Global::delayInDelivery = 2.5f;
  Global::achievementCompletedCount = 9;
  Global::IAPPrice = "4.99";  // not part of the reset
  Global::ResetFlurryData();
  EXPECT_EQ(Global::invokedFromState, "NullStateID");
  EXPECT_EQ(Global::cancellationMessage, "no_internet_connection");
  EXPECT_EQ(Global::dismissType, "close_button");
  EXPECT_EQ(Global::latestCityUnlocked, 1);
  EXPECT_EQ(Global::newScreenTab, std::optional<std::string>(""));
  EXPECT_EQ(Global::itemServed, "");
  EXPECT_EQ(Global::tapCount, 0);
  EXPECT_FALSE(Global::tappedInside);
  EXPECT_EQ(Global::loadDelay, 0.0f);
  EXPECT_EQ(Global::delayInDelivery, 0.0f);
  EXPECT_EQ(Global::achievementCompletedCount, 0);
  EXPECT_EQ(Global::IAPPrice, "4.99");
}

TEST(GlobalEnumerations, NamesAreTheOnesAnalyticsSends) {
  // ToString has to give the exact spelling of the enumerator, so renaming one, Negetive25
  // included, changes the text.
  EXPECT_EQ(Global::ToString(Global::LevelResultValue::Abandon), "Abandon");
  EXPECT_EQ(Global::ToString(Global::FriendReferShareLocation::free_gems), "free_gems");
  EXPECT_EQ(Global::ToString(Global::IAP_PercentageValue::Negetive25), "Negetive25");
  EXPECT_EQ(Global::ToString(Global::ItemPurchaseType::ETBooster), "ETBooster");
  // Numbers are pinned as well as names: an enumerator inserted earlier in the list would shift
  // this one.
  EXPECT_EQ(static_cast<int>(Global::ItemPurchaseType::ETBooster), 7);
  EXPECT_EQ(static_cast<int>(CityStateID::RVFCARIBBEAN), 24);
}

}  // namespace
}  // namespace global_test
