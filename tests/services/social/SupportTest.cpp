// Customer support's restore and the per-street progress repair over the
// player's saved state: the message's checks before anything applies, the
// loading-scene gate, what a restore writes (the wallet, the level slots,
// the latest level, the machines), the gifts the inbox hands over, and the
// repair's tiers and counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/popups/PopUpManager.h"
#include "app/splash/ServerDataHandler.h"
#include "progression/levelmap/LevelMapRules.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "services/offers/seasonal/ChristmasMusic.h"
#include "services/social/SocialTestKit.h"
#include "services/social/support/CustSupport.h"
#include "services/social/support/StreetRepair.h"
#include "services/social/support/SupportMessage.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using social::support::CustSupport;
using social::support::ReadMessage;
using social::support::SupportLimits;
using social::support::SupportStep;

// Tests support in three layers: the reading of a message's text, its application by CustSupport,
// and the street repair as a plain function over global state. A message is a row of verb and JSON
// pairs, each part closed by a bar; ReadMessage turns it into steps or refuses it whole.
// SavePlayerLostData applies the saved message and empties it, provided the scene before was the
// loading one, and StoreSupportGift turns an inbox gift into the same kind of message. Progress
// and switches are global, so loops over cases put them back between rows.
std::string Push(const std::string& json) { return "PUSH|" + json + "|"; }
// Wraps a record in the inbox's envelope. The id and the source do not reach the stored message,
// which is built from the data.
std::string Gift(const std::string& data) {
  return R"({"messageId":"gift-1","giftSource":"CustomerSupport","data":)" + data + "}";
}

TEST(SupportMessageTest, EveryValueIsCheckedBeforeAnythingApplies) {
  // The limit is exclusive: with 59, achievement 58 is accepted and 59 refuses the message.
  const SupportLimits limits{59};
  struct Case {
    std::string message;
    bool refused;
    std::size_t steps;
  };
  // The rows sit on the edges: street 23 and level 40 pass, street 24 and level 41 do not.
  // Strings, fractions and negative amounts are refused rather than converted, and a list of
  // streets needs a list of levels of the same length. The verbs differ on broken JSON: PUSH reads
  // it as an empty record and still yields a step, while CLEAR refuses, as it does for an empty
  // list.
  const std::vector<Case> cases = {
      {"", false, 0},
      {"|", false, 0},
      {"GIFT|{\"gc\":5}|", false, 1},  // an unknown key is read and skipped
      {Push(R"({"gc":100})"), false, 1},
      {Push("not json"), false, 1},  // read as an empty record
      {" PUSH |{}|ENABLE|{\"AutoCooker\":[13]}|", false, 2},
      {Push(R"({"progressLocation":[23],"progressLevel":[40]})"), false, 1},
      {Push(R"({"progressLocation":[24],"progressLevel":[1]})"), true, 0},
      {Push(R"({"progressLocation":[-1]})"), true, 0},
      {Push(R"({"progressLocation":[3],"progressLevel":[-2]})"), true, 0},
      {Push(R"({"gc":-100})"), true, 0},
      {Push(R"({"pc":10000001})"), true, 0},
      {Push(R"({"gc":"100"})"), true, 0},
      {Push(R"({"gc":1.5})"), true, 0},
      {Push(R"({"xp":-1})"), true, 0},
      {Push(R"({"playerLevel":5000})"), true, 0},
      {Push(R"({"lrProgressLocation":[1,2],"lrProgressLevel":[3]})"), true, 0},
      {Push(R"({"lrProgressLocation":[1],"lrProgressLevel":[41]})"), true, 0},
      {"CLEAR|{\"Achievement\":\"1,2,58\"}|", false, 1},
      {"CLEAR|{\"Achievement\":\"1,59\"}|", true, 0},
      {"CLEAR|{\"Achievement\":\"1,x\"}|", true, 0},
      {"CLEAR|{\"Achievement\":\"\"}|", true, 0},
      {"CLEAR|broken|", true, 0},
      {"ENABLE|{\"challengeProgress\":-3}|", true, 0},
      // One bad pair refuses the message whole: the good pair before it is not applied.
      {Push(R"({"gc":100})") + "CLEAR|{\"Achievement\":\"99\"}|", true, 0},
  };
  for (const Case& c : cases) {
    const auto read = ReadMessage(c.message, limits);
    EXPECT_EQ(read.refused(), c.refused) << c.message << ": " << read.refusal;
    // A refused message has to come back with no steps at all, so a caller has nothing it could
    // apply by half.
    EXPECT_EQ(read.steps.size(), c.steps) << c.message;
  }
}

TEST(SupportMessageTest, TheLastClearOfAMessageIsTheOneKept) {
  // Both clears are read as steps in their order; the second holds just the 7 and is not merged
  // with the 1 and 2 before it.
  const auto read = ReadMessage("CLEAR|{\"Achievement\":\"1,2\"}|CLEAR|{\"Achievement\":\"7\"}|", SupportLimits{59});
  ASSERT_EQ(read.steps.size(), 2u);
  EXPECT_EQ(read.steps[1].kind, SupportStep::Kind::Clear);
  EXPECT_EQ(read.steps[1].achievements, std::vector<int>{7});
}

class SupportTest : public social_kit::SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    GameManagerWallet::InstallForRun(engine());
    // Opens the scene gate for the tests, since a message is applied only when the scene before
    // was this one. Tests of the gate set another name.
    Global::previousSceneName = "Splash";
    PopUpManager::set_IsCustomerSupportEnabledForUser(false);
    // Kept in a member because TearDown has to hand the same delegate back to unsubscribe it.
    applied_ = engine::Delegate<>([this] { ++appliedCount; });
    support.csApplied() += applied_;
  }
  void TearDown() override {
    support.csApplied() -= applied_;
    Global::previousSceneName.clear();
    SocialTest::TearDown();
  }
  int Stars(int street, int level) { return levelmap::StarsAt(levelmap::StreetBaseSlot(street) + level); }

  CustSupport support;
  int appliedCount = 0;
  engine::Delegate<> applied_;
};

TEST_F(SupportTest, ACoinGiftIsAppliedOnceAndQueuesThePopup) {
  Global::set_FirebaseMessage(Push(R"({"gc":100,"pc":7})"));
  support.SavePlayerLostData();
  EXPECT_EQ(GameManagerWallet::TC(), 100);
  EXPECT_EQ(GameManagerWallet::TG(), 7);
  EXPECT_TRUE(PopUpManager::IsCustomerSupportEnabledForUser());
  // Emptying the saved message is what makes the gift a single one: the second call finds nothing,
  // and the coins stay at 100 and do not become 200.
  EXPECT_EQ(Global::FirebaseMessage(), "");
  EXPECT_EQ(appliedCount, 1);
  support.SavePlayerLostData();
  EXPECT_EQ(GameManagerWallet::TC(), 100);
  EXPECT_EQ(appliedCount, 1);
}

TEST_F(SupportTest, TheMessageWaitsUntilTheFirstScreenAfterTheLoadingScene) {
  Global::set_FirebaseMessage(Push(R"({"gc":100})"));
  Global::previousSceneName = "PastaStreet";
  // With the gate closed the call must leave everything as it was, the message's text included, or
  // the gift would be lost before the next start.
  support.SavePlayerLostData();
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  EXPECT_EQ(Global::FirebaseMessage(), Push(R"({"gc":100})"));
  EXPECT_FALSE(PopUpManager::IsCustomerSupportEnabledForUser());
  // The next start of the app.
  StartRun();
  Global::previousSceneName = "Splash";
  support.SavePlayerLostData();
  EXPECT_EQ(GameManagerWallet::TC(), 100);
}

TEST_F(SupportTest, AnUnknownKeyStillQueuesThePopupAndAnEmptyMessageDoesNothing) {
  support.SavePlayerLostData();
  EXPECT_FALSE(PopUpManager::IsCustomerSupportEnabledForUser());
  EXPECT_EQ(appliedCount, 0);
  // GIFT is no verb the restore knows. Its step does nothing, so the 100 is not paid, but the
  // message still counts as handled and is emptied.
  Global::set_FirebaseMessage("GIFT|{\"gc\":100}|");
  support.SavePlayerLostData();
  EXPECT_TRUE(PopUpManager::IsCustomerSupportEnabledForUser());
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  EXPECT_EQ(Global::FirebaseMessage(), "");
}

TEST_F(SupportTest, StreetsGetTheirLevelsThroughTheSlotRuleHeldToTheStreet) {
  struct Case {
    int street;
    int completed;
    int starred;
  };
  // The second number is what the message asks for, the third what the street can take: 50 is held
  // to 40 on street 5, and 35 to 30 on street 14. A street sent with 0 levels is still unlocked,
  // with level 1 as its latest.
  for (const Case c : {Case{3, 12, 12}, Case{5, 50, 40}, Case{14, 35, 30}, Case{7, 0, 0}}) {
    Global::ResetForTests();
    Global::previousSceneName = "Splash";
    Global::set_FirebaseMessage(Push(R"({"progressLocation":[)" + std::to_string(c.street) + R"(],"progressLevel":[)" +
                                     std::to_string(c.completed) + "]}"));
    support.SavePlayerLostData();
    EXPECT_TRUE(Global::citiesUnlocked[static_cast<std::size_t>(c.street)]) << c.street;
    EXPECT_EQ(levelmap::WonLevels(c.street), c.starred) << c.street;
    if (c.starred > 0) {
      EXPECT_EQ(Stars(c.street, 0), 3);
      EXPECT_EQ(Stars(c.street, c.starred - 1), 3);
    }
    // The slot after the last starred one has to stay at 0. For a street filled to its end this
    // also shows that no star spilled past it.
    EXPECT_EQ(Stars(c.street, c.starred), 0) << c.street;
    EXPECT_EQ(Global::latestLevelUnlocked[static_cast<std::size_t>(c.street)], c.starred + 1) << c.street;
    EXPECT_EQ(Global::allStarLevelsCountPerCity[static_cast<std::size_t>(c.street)], c.starred) << c.street;
    // The stars are on disk, not only in memory.
    std::fill(Global::starsAchievedPerLevel.begin(), Global::starsAchievedPerLevel.end(), 0);
    Global::LoadStarsAchievedPerLevel();
    EXPECT_EQ(levelmap::WonLevels(c.street), c.starred) << c.street;
  }
}

TEST_F(SupportTest, AStreetBeyondTheImplementedOnesIsSkipped) {
  // Street 22 is within the range the reader accepts, so the message is not refused; the street is
  // passed over when applied and the coins beside it are still paid.
  Global::set_FirebaseMessage(Push(R"({"progressLocation":[22],"progressLevel":[5],"gc":10})"));
  support.SavePlayerLostData();
  EXPECT_FALSE(Global::citiesUnlocked[22]);
  EXPECT_EQ(GameManagerWallet::TC(), 10);
}

TEST_F(SupportTest, AutoCookerCodesSwitchOnTheirStreetsMachine) {
  // Code 13 stands for the Alpine machine and 14 for the Tapas one, as the checks below show.
  Global::set_FirebaseMessage("ENABLE|{\"AutoCooker\":[13,14,3]}|");
  support.SavePlayerLostData();
  EXPECT_TRUE(Global::isAutoCookerEnabledForAlpine());
  EXPECT_TRUE(Global::isAutoCookerPurchasedForAlpine());
  EXPECT_TRUE(Global::isAutoCookerUnlockedForAlpine());
  EXPECT_TRUE(Global::isAutoCookerEnabledForTapas());
  // Code 3 names no machine: nothing else is switched on.
  EXPECT_FALSE(Global::isAutoCookerEnabledForPasta());
  EXPECT_FALSE(Global::isAutoCookerEnabledForMaxicon());
  EXPECT_FALSE(Global::isAutoCookerEnabledForAsian());
}

TEST_F(SupportTest, ExperienceAndPlayerLevelAreSetAndTheLevelsBelowCountTowardsTheTotal) {
  contracts::PlayerXP table;
  // Levels below the new one count with their full targets: level 3 gives 100 + 200, plus the one
  // point, so 301. An xp value replaces that point, hence 350 for 50. Level 7 gives 2100 for the
  // six levels below it, plus 5000.
  table.target = {100, 200, 300, 400, 500, 600, 700};
  table.rewardedCoins = {1, 1, 1, 1, 1, 1, 1};
  UpgradeManager::playerXP = table;
  struct Case {
    std::string push;
    int level;
    int total;
    bool pastTheLessons;
  };
  // Every restore gives one point first.
  for (const Case& c :
       {Case{R"({"playerLevel":1})", 1, 1, false}, Case{R"({"playerLevel":3})", 3, 301, false},
        Case{R"({"playerLevel":3,"xp":50})", 3, 350, false}, Case{R"({"playerLevel":7,"xp":5000})", 7, 7100, true}}) {
    Global::set_totalXPEarned(0);
    Global::set_isMissionOnBoardingDone(false);
    PlayerExperience::set_PX(0);
    PlayerExperience::set_PL(1);
    Global::set_FirebaseMessage(Push(c.push));
    support.SavePlayerLostData();
    EXPECT_EQ(PlayerExperience::PL(), c.level) << c.push;
    EXPECT_EQ(Global::totalXPEarned(), c.total) << c.push;
    EXPECT_EQ(Global::isMissionOnBoardingDone(), c.pastTheLessons) << c.push;
  }
  // The table is static and would otherwise stay in place for later tests.
  UpgradeManager::playerXP.reset();
}

// The returned value tells the inbox what to do: true means the gift is dealt with, whether stored
// or refused, and false means it has to stay there and be offered again.
TEST_F(SupportTest, GiftsAreCheckedWholeAndNeverOverwriteAWaitingMessage) {
  // A refused gift is handled for good (it leaves the inbox) and applies nothing.
  EXPECT_TRUE(support.StoreSupportGift(Gift(R"({"gc":100,"progressLocation":[30]})")));
  EXPECT_EQ(Global::FirebaseMessage(), "");
  EXPECT_TRUE(support.StoreSupportGift(R"({"messageId":"gift-2","giftSource":"CustomerSupport"})"));
  EXPECT_EQ(Global::FirebaseMessage(), "");
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  // Off the map screens a good one waits as the message, kept on disk.
  EXPECT_TRUE(support.StoreSupportGift(Gift(R"({"gc":100})")));
  EXPECT_EQ(Global::FirebaseMessage(), Push(R"({"gc":100})"));
  EXPECT_EQ(GameManagerWallet::TC(), 0);
  // A second one waits on the device rather than replace it.
  EXPECT_FALSE(support.StoreSupportGift(Gift(R"({"gc":5})")));
  EXPECT_EQ(Global::FirebaseMessage(), Push(R"({"gc":100})"));
  support.SavePlayerLostData();
  EXPECT_EQ(GameManagerWallet::TC(), 100);
  // The same gift that was turned away above is taken now, because applying the first one emptied
  // the message.
  EXPECT_TRUE(support.StoreSupportGift(Gift(R"({"gc":5})")));
}

TEST_F(SupportTest, AGiftCarriesMachinesBesideItsRecordAndABadOneRefusesTheWholeGift) {
  Global::previousSceneName = "PastaStreet";  // kept, not applied yet
  EXPECT_TRUE(support.StoreSupportGift(R"({"data":{"gc":20},"enable":{"AutoCooker":[14]}})"));
  EXPECT_EQ(Global::FirebaseMessage(), R"(PUSH|{"gc":20}|ENABLE|{"AutoCooker":[14]}|)");
  Global::previousSceneName = "Splash";
  support.SavePlayerLostData();
  EXPECT_TRUE(Global::isAutoCookerEnabledForTapas());
  EXPECT_EQ(GameManagerWallet::TC(), 20);
  // An achievement outside the list refuses the coins beside it too.
  EXPECT_TRUE(support.StoreSupportGift(R"({"data":{"gc":20},"clear":{"Achievement":"500"}})"));
  EXPECT_EQ(Global::FirebaseMessage(), "");
  // Still 20 and not 40: the bad clear kept the second gift's coins from being paid.
  EXPECT_EQ(GameManagerWallet::TC(), 20);
}

class StreetRepairTest : public social_kit::SocialTest {};

TEST_F(StreetRepairTest, TheFirstStreetsTutorialTiers) {
  struct Case {
    int completed;
    bool pasta, whitePasta, basil, cheese, olives, garlicBread, cheeseCake;
  };
  // The tiers add up: a higher count brings everything below it, so 18 sets all but the cheese
  // cake. The mission lessons have no column of their own and share the tier of the white pasta.
  const std::vector<Case> cases = {
      {0, false, false, false, false, false, false, false}, {1, true, false, false, false, false, false, false},
      {4, true, true, false, false, false, false, false},   {8, true, true, true, false, false, false, false},
      {11, true, true, true, true, false, false, false},    {12, true, true, true, true, true, false, false},
      {18, true, true, true, true, true, true, false},      {22, true, true, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    // The counts rise from row to row, so flags left by the row before would hide a tier that
    // failed to switch on.
    Global::ResetForTests();
    social::support::UnlockItemsAccordingToLevelProgressionPerCity(0, c.completed);
    EXPECT_EQ(Global::isPastaOnBoardingDone(), c.pasta) << c.completed;
    EXPECT_EQ(Global::isWhitePastaOnBoardingDone(), c.whitePasta) << c.completed;
    EXPECT_EQ(Global::isMissionOnBoardingDone(), c.whitePasta) << c.completed;
    EXPECT_EQ(Global::isBasilUnlockedOnBoardingDone(), c.basil) << c.completed;
    EXPECT_EQ(Global::isCheeseUnlockedOnBoardingDone(), c.cheese) << c.completed;
    EXPECT_EQ(Global::isOlivesUnlockedOnBoardingDone(), c.olives) << c.completed;
    EXPECT_EQ(Global::isGarlicBreadOnBoardingDone(), c.garlicBread) << c.completed;
    EXPECT_EQ(Global::isCheeseCakeOnBoardingDone(), c.cheeseCake) << c.completed;
  }
}

TEST_F(StreetRepairTest, AnUnfinishedDemoLevelOpensNextAndTheLoadingMusicMakesWay) {
  Global::ResetForTests();
  offers::seasonal::ChristmasMusicManager& music = offers::seasonal::ChristmasMusicManager::Ensure();
  Global::isDemoLevelEnabled = true;
  social::support::UnlockItemsAccordingToLevelProgressionPerCity(0, 0);
  EXPECT_TRUE(ServerDataHandler::OpenDemoLevel());
  EXPECT_EQ(music.fading(), -1);

  // The demo level won: the splash goes to the menus.
  Global::starsAchievedPerLevel[0] = 3;
  // Nothing is reset since the first repair, so the request to open the demo level is still
  // standing. This call has to take it back, not merely leave it unset.
  social::support::UnlockItemsAccordingToLevelProgressionPerCity(0, 1);
  EXPECT_TRUE(Global::IsDemoLevelCompleted());
  EXPECT_FALSE(ServerDataHandler::OpenDemoLevel());
}

TEST_F(StreetRepairTest, StreetTutorialStepsFollowTheCompletedLevels) {
  Global::ResetForTests();
  // One level short of the corn dog's step, which comes with 27.
  social::support::UnlockItemsAccordingToLevelProgressionPerCity(6, 26);
  EXPECT_TRUE(Global::isMacNCheeseOnBoardingDone());
  EXPECT_FALSE(Global::isCornDogOnBoardingDone());
  EXPECT_TRUE(Global::IsCityUnlockOnBoardingDone());
  social::support::UnlockItemsAccordingToLevelProgressionPerCity(6, 27);
  EXPECT_TRUE(Global::isCornDogOnBoardingDone());

  // The bakery reads its saved latest level, not the count it is given.
  Global::latestLevelUnlocked[3] = 4;
  // The 30 is there to disagree with the saved latest level of 4; going by the 4, the first order
  // is done and the glazed butter cake is not.
  social::support::UnlockItemsAccordingToLevelProgressionPerCity(3, 30);
  EXPECT_TRUE(Global::isBakerFirstOrderOnBoardingDone());
  EXPECT_FALSE(Global::isBakerGlazeButterCakeOnBoardingDone());
}

TEST_F(StreetRepairTest, ItemsAreCountedOnceAndOnlyWhenNewlyReached) {
  Global::ResetForTests();
  // Seven completed levels mean the player stands on the eighth, where two items are reached. The
  // same call again adds nothing, and one level more brings two further items, so the total goes
  // 2, 2, 4.
  social::support::UnlockItemsAccordingToLevelProgressionPerCity(18, 7);  // stands on level 8
  EXPECT_TRUE(Global::BrazilAcarajeUnlocked());
  EXPECT_FALSE(Global::BrazilChardUnlocked());
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 2);
  social::support::UnlockItemsAccordingToLevelProgressionPerCity(18, 7);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 2);
  social::support::UnlockItemsAccordingToLevelProgressionPerCity(18, 8);  // level 9
  EXPECT_TRUE(Global::BrazilChardUnlocked());
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 4);
  // A street without a repair routine changes nothing of its own.
  social::support::UnlockItemsAccordingToLevelProgressionPerCity(23, 40);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 4);
}

}  // namespace
