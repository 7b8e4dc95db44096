// The campaign pictures' keys, the reward badges, the multiplier rewards a
// campaign button pays after a level, and the texts the campaign views show.

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "CampaignsTestKit.h"
#include "engine/core/Log.h"
#include "services/campaigns/CampaignImages.h"
#include "services/campaigns/CampaignRewards.h"

namespace {

using campaigns::KinoaImageDownloadHandler;
using campaigns_kit::Reward;
using contracts::RewardDataType;

// Adds nothing of its own to the base fixture. Each test therefore starts with Global and
// PlayerExperience reset, a new image handler and empty recorders, which is why the tests can
// expect exact queue lengths, report counts and totals.
class CampaignRewardsTest : public campaigns_kit::CampaignsTest {};

TEST_F(CampaignRewardsTest, APicturesKeyIsADigestNameAndEachAddressIsQueuedOnce) {
  // Two addresses that differ only in letter case, two shaped like file paths, a very short one
  // and a very long one: the name must have the same form for all six.
  const std::vector<std::string> addresses = {"https://cdn.example.com/offer.png",
                                              "https://cdn.example.com/OFFER.png",
                                              "../../saves/Global.json",
                                              "C:\\Windows\\x",
                                              "a",
                                              std::string(5000, 'z')};
  std::set<std::string> names;
  for (const std::string& url : addresses) {
    const std::string name = KinoaImageDownloadHandler::GetFileName(url);
    // 68 is 64 hex digits plus the 4 characters of ".png". The message cuts the address to 40
    // characters so that the 5000-character one stays readable.
    EXPECT_EQ(name.size(), 68u) << url.substr(0, 40);
    // The first character that is not a lower-case hex digit must be the dot at index 64, so no
    // slash, backslash or ".." from an address can end up in a file name.
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), 64u) << "no part of the address reaches the name";
    EXPECT_TRUE(name.ends_with(".png"));
    names.insert(name);
  }
  // The set drops duplicates, so equal sizes mean that all six names differ.
  EXPECT_EQ(names.size(), addresses.size()) << "two addresses share a picture";
  EXPECT_EQ(KinoaImageDownloadHandler::GetFileName(""), "");

  KinoaImageDownloadHandler& images = campaigns::ImageDownloadHandler();
  // A repeated address and an empty one both leave the queue alone, so three calls make one entry.
  images.DownloadImage(addresses[0]);
  images.DownloadImage(addresses[0]);
  images.DownloadImage("");
  EXPECT_EQ(images.downloadQueue().size(), 1u);
  EXPECT_FALSE(images.TryGetSprite(addresses[1]).has_value()) << "never fetched";

  // Taking the address empties the queue but does not forget the address. From here the test walks
  // it through its remaining states, in flight and then cached, and asks for it again in each.
  ASSERT_EQ(images.NextDownload(), addresses[0]);
  images.DownloadImage(addresses[0]);
  EXPECT_TRUE(images.downloadQueue().empty()) << "queued again while in flight";
  // Storing ends the flight. The null last member does not matter: the lookup below still finds an
  // entry.
  images.Store(addresses[0], campaigns::CampaignPicture{"offer", 64, 64, nullptr});
  images.DownloadImage(addresses[0]);
  EXPECT_TRUE(images.downloadQueue().empty()) << "queued again once cached";
  ASSERT_TRUE(images.TryGetSprite(addresses[0]).has_value());
  EXPECT_FALSE(images.TryGetSprite(addresses[1]).has_value()) << "letter case was ignored";
}

TEST_F(CampaignRewardsTest, TheImageTimeLimitIsTheCampaignRecords) {
  EXPECT_FLOAT_EQ(campaigns::ImageDownloadHandler().timeOutDuration, 10.0f);
  // The line above already made a handler with the default of 10 seconds. After the reset the
  // served 3.5 is read by a new handler, so this does not show whether a handler in use picks up a
  // changed limit.
  campaigns::ResetImagesForTests();
  ::DependencyResolver::Resolve<::KinoaFirebaseHandler>()->ReceiveRemoteData(R"({"timeOutDuration":3.5})");
  EXPECT_FLOAT_EQ(campaigns::ImageDownloadHandler().timeOutDuration, 3.5f);
}

TEST_F(CampaignRewardsTest, BadgesReadTheirValuesInListOrderAndATypeWithoutABadgeIsLoggedOnce) {
  engine::LogCapture log;
  // Four rewards make three badges: the Gems entry of value 0 is left out without a warning, while
  // the others keep their order. Multipliers read as "2X", and NoAds shows fixed words instead of
  // its value.
  const std::vector<campaigns::RewardBadge> badges =
      campaigns::RewardBadges({Reward(RewardDataType::Coins, 250), Reward(RewardDataType::XPMultiplier, 2),
                               Reward(RewardDataType::NoAds, 1), Reward(RewardDataType::Gems, 0)});
  ASSERT_EQ(badges.size(), 3u);
  EXPECT_EQ(badges[0].text, "250");
  EXPECT_EQ(badges[1].text, "2X");
  EXPECT_EQ(badges[2].text, "No Ads");
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);

  const auto kcash = campaigns::RewardBadges({Reward(RewardDataType::KCash, 5), Reward(RewardDataType::Gems, 7)});
  ASSERT_EQ(kcash.size(), 1u) << "the other rewards keep their badges";
  EXPECT_EQ(kcash[0].text, "7");
  // The capture has been open since the start of the test, so this one warning is the total for
  // both calls.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "No prefab found for resource key: KCash"));
  EXPECT_EQ(campaigns::BadgeText(Reward(RewardDataType::CoinMultiplier, 3)), "3X");
}

TEST_F(CampaignRewardsTest, TheCoinMultiplierPaysTheLevelsCoinsWithoutTipsHeldInsideTheWalletsRange) {
  struct Case {
    int multiplier, coins, tips;
    int32_t paid;
  };
  // The payout is (coins - tips) * multiplier, held between 0 and INT_MAX. The first case gives
  // (100 - 20) * 2 = 160; the last gives 100 * -4 = -400, which is held at 0.
  const Case cases[] = {
      {2, 100, 20, 160},
      {INT_MAX, 100, 0, INT_MAX},  // reckoned in 64 bits, then held
      {3, 10, 20, 0},              // more tips than coins pays nothing, not a debt
      {-4, 100, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(campaigns::MultipliedCoins(c.multiplier, c.coins, c.tips), c.paid) << c.multiplier << "x" << c.coins;

  // The same sum as the first case, now through the real path: the coins come from the level
  // session, the tips from Global, and the result goes to the wallet, the analytics report and
  // Global's counters.
  level->coins = 100;
  Global::tipEarnedInCurrentLevel = 20;
  // The wallet is compared by difference, so the test does not depend on the starting balance.
  const int before = GameManagerWallet::TC();
  const campaigns::MultiplierPayout paid =
      campaigns::DistributeRewardsForMultiplier({Reward(RewardDataType::CoinMultiplier, 2)});
  EXPECT_EQ(paid.coins, 160);
  EXPECT_EQ(GameManagerWallet::TC(), before + 160);
  ASSERT_EQ(analytics->sourced.size(), 1u);
  EXPECT_EQ(analytics->sourced[0].coins, 160);
  EXPECT_EQ(analytics->sourced[0].gems, 0);
  EXPECT_EQ(analytics->sourced[0].type, "Kinoa");
  // These are exact values, not differences, and rely on the Global reset in SetUp.
  EXPECT_EQ(Global::gcSourced, "160");
  EXPECT_EQ(Global::pcSourced, "0");
  EXPECT_EQ(Global::monetizedGCCollection(), 160);
}

TEST_F(CampaignRewardsTest, TheXpMultiplierAddsToTheLevelsExperienceAndOnlyMultipliersArePaid) {
  Global::totalXpEarnedPerLevel = 40;
  // The player's own experience takes no part in the payout: 120 is the level's 40 times 3.
  PlayerExperience::set_PX(7);
  level->coins = 50;
  const campaigns::MultiplierPayout paid = campaigns::DistributeRewardsForMultiplier(
      {Reward(RewardDataType::Coins, 900), Reward(RewardDataType::XPMultiplier, 3), Reward(RewardDataType::Gems, 9)});
  EXPECT_EQ(paid.xp, 120);
  // The level has 50 coins, but without a CoinMultiplier in the list neither they nor the plain
  // 900 are paid, and no currency report is sent.
  EXPECT_EQ(paid.coins, 0) << "a plain coin reward is not the button's to pay";
  EXPECT_TRUE(analytics->sourced.empty());
}

TEST_F(CampaignRewardsTest, TheViewsTextsAndPlacements) {
  using engine::TimeSpan;
  struct Countdown {
    TimeSpan left;
    const char* text;
  };
  // From one day up the text shows days, hours and minutes and drops the seconds; below a day it
  // shows hours, minutes and seconds. A time already past is held at zero.
  const Countdown countdowns[] = {
      {TimeSpan(1, 2, 5, 0), "01d:02h:05m"},
      {TimeSpan(0, 2, 5, 9), "02h:05m:09s"},
      {TimeSpan(0, 0, 0, -30), "00h:00m:00s"},
  };
  for (const Countdown& c : countdowns) EXPECT_EQ(campaigns::CountdownText(c.left), c.text);

  EXPECT_EQ(campaigns::PlacementOfState(StateID::LevelSelectionState), "level_selection");
  EXPECT_EQ(campaigns::PlacementOfState(StateID::ExteriorUpgradeState), "exterior_upgrade");
  // A state without a placement name of its own falls back to the state's name.
  EXPECT_EQ(campaigns::PlacementOfState(StateID::MainMenuState), "MainMenuState");
  EXPECT_EQ(campaigns::GetCurrentPlacementBasedOnState(), "") << "no screen host";

  // The progress is cut, not rounded, so the text cannot read 1000/1000 before the target is
  // reached.
  EXPECT_EQ(campaigns::MilestoneProgressText(999.9, 1000), "999/1000");
  EXPECT_FLOAT_EQ(campaigns::MilestoneFraction(500, 1000), 0.5f);
  // A target of zero gives an empty bar instead of a division by zero.
  EXPECT_FLOAT_EQ(campaigns::MilestoneFraction(5, 0), 0.0f);
  EXPECT_FLOAT_EQ(campaigns::MarqueWorldX(-200.0f, 400.0f, 0.5f, 0.5f), -100.0f);

  // Entries of one type replace each other instead of adding up: 500 and then 650 give 650, not
  // 1150. Types other than coins and gems are passed over.
  const campaigns::CoinsAndGems box =
      campaigns::CoinsAndGemsOf({Reward(RewardDataType::Coins, 500), Reward(RewardDataType::Gems, 20),
                                 Reward(RewardDataType::Coins, 650), Reward(RewardDataType::NoAds, 1)});
  EXPECT_EQ(box.coins, 650) << "a later entry of a type decides";
  EXPECT_EQ(box.gems, 20);
  // hasCoins tells a list without a coin entry from one that has it.
  EXPECT_FALSE(campaigns::CoinsAndGemsOf({Reward(RewardDataType::Gems, 15)}).hasCoins);
}

}  // namespace
