// The ads as a new user meets them in the built program, against the back end
// in this process (its ads module's ads last 0 s, so a watched ad's reward
// is recorded at once on the network's signed callback): the result screen's
// earnings booster watched and paid once against the back end's record of
// the ad, and nothing without the network's signed callback; with no ad to
// show nothing offered and nothing paid; the player's id in no log line, and
// given to the mediation only once the player's consent allows it; the interstitial on the level map between levels
// for a player the remote configuration lets have them, and none once no-ads
// is bought, after a restart and on a profile restored from the saved game;
// a cancelled or failed no-ads purchase leaving the interstitials on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "JourneyFixture.h"
#include "platform/backend/Database.h"
#include "platform/backend/ads/AdsProtocol.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"

namespace e2e {
namespace {

class AdsJourney : public E2E {
 protected:
  void SetUp() override {
    backendAds_.adSeconds = 0;
    E2E::SetUp();
    ServeTheRealContent();
    env_["TARVELLO_BACKEND_URL"] = contentUrl_;
    // Every ad unit fills at once; the placeholder ad screen decides the outcome.
    env_["TARVELLO_ADS_SCRIPT"] = "*:delay=0";
  }

  // Interstitials between levels from the first level attempted in a session,
  // at any player level.
  void InterstitialsForEveryone() {
    platform::backend::remoteconfig::SetValue(
        server_->database(), "InterstitialAdsData",
        R"({"runningStatus":true,"experimentData":{"enableFeature":true,"adIntervel":1,"unlockAtXp":0}})");
  }

  // The back end's record of the rewarded ads: shown and recorded as
  // rewarded, and claimed.
  struct AdRecord {
    std::int64_t rewarded = 0, claimed = 0;
  };
  AdRecord RewardRecord() {
    AdRecord record;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      const std::vector<platform::backend::SqlRow> rows =
          sql.Execute("SELECT COALESCE(SUM(rewarded), 0), COALESCE(SUM(claimed), 0) FROM ad_impressions");
      record.rewarded = std::get<std::int64_t>(rows.at(0).at(0));
      record.claimed = std::get<std::int64_t>(rows.at(0).at(1));
      return true;
    });
    return record;
  }

  // The ad screens a journey closed over the level map (its interstitials:
  // the journey taps no rewarded ad there).
  static int Interstitials(const Journey& j) {
    return static_cast<int>(std::count(j.adScenes.begin(), j.adScenes.end(), "MainMenu"));
  }

  int SavedCoins() {
    const std::optional<Saved> saved = Report();
    return saved ? saved->coins : -1;
  }

  // The back end's player ids.
  std::vector<std::string> PlayerIds() {
    std::vector<std::string> ids;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      for (const platform::backend::SqlRow& row : sql.Execute("SELECT id FROM players"))
        ids.push_back(std::get<std::string>(row.at(0)));
      return false;
    });
    return ids;
  }
};

// A new player's level 1 result: the booster's ad watched to its end pays the
// booster's coins once, before the result is left; a new start holds the
// level's coins plus the booster's, and the back end holds one reward,
// claimed once.
TEST_F(AdsJourney, ANewPlayersWatchedEarningBoosterPaysItsCoinsOnce) {
  const int plain = [&] {
    const std::string mine = profile_;
    UseNewProfile("no-ad");
    const Journey j = RunJourney("journey", {"--ads", "skip"});
    EXPECT_EQ(j.exitCode, 0) << j.output;
    const int coins = SavedCoins();
    profile_ = mine;
    return coins;
  }();
  ASSERT_GT(plain, 0);

  const Journey watched = RunJourney("journey", {"--ads", "watch"});
  ASSERT_EQ(watched.exitCode, 0) << watched.output;
  ASSERT_EQ(watched.boosterTaps, 1) << watched.output;
  ASSERT_TRUE(watched.booster.has_value()) << watched.output;
  const int booster = watched.booster->after - watched.booster->before;
  EXPECT_GT(booster, 0) << "the watched booster paid nothing\n" << watched.output;
  EXPECT_EQ(SavedCoins(), plain + booster) << watched.output;
  const AdRecord record = RewardRecord();
  EXPECT_EQ(record.rewarded, 1);
  EXPECT_EQ(record.claimed, 1);
}

// The booster's ad watched to its end, but the ad network's stand-in in the
// game has no secret, or another than the back end's: its reward callback is
// missing or refused, so the back end holds no reward for the showing and
// the booster pays nothing; a new start holds the coins of a run without it.
TEST_F(AdsJourney, AWatchedBoosterWithoutTheNetworksSignedCallbackPaysNothing) {
  const int plain = [&] {
    UseNewProfile("no-ad");
    const Journey j = RunJourney("journey", {"--ads", "skip"});
    EXPECT_EQ(j.exitCode, 0) << j.output;
    return SavedCoins();
  }();
  ASSERT_GT(plain, 0);
  for (const char* secret : {"", "a guessed secret"}) {
    SCOPED_TRACE(*secret ? "another secret" : "no secret");
    UseNewProfile(*secret ? "guessed" : "none");
    env_[platform::backend::ads::kNetworkSecretVariable] = secret;
    const Journey watched = RunJourney("journey", {"--ads", "watch"});
    ASSERT_EQ(watched.exitCode, 0) << watched.output;
    ASSERT_EQ(watched.boosterTaps, 1) << watched.output;
    ASSERT_TRUE(watched.booster.has_value()) << watched.output;
    EXPECT_EQ(watched.booster->after, watched.booster->before) << "the unconfirmed ad paid\n" << watched.output;
    EXPECT_EQ(SavedCoins(), plain) << watched.output;
  }
  const AdRecord record = RewardRecord();
  EXPECT_EQ(record.rewarded, 0);
  EXPECT_EQ(record.claimed, 0);
}

// The logs of a run that watched an ad, the game's and the back end's, hold
// no player id; a player who declines consent is shown the ads and paid the
// booster as one who accepts, but only the one who accepts has its id handed
// to the mediation (the log says only whether one is set).
TEST_F(AdsJourney, ThePlayersIdIsInNoLogAndGoesToTheMediationOnlyWithConsent) {
  struct Case {
    const char* consent;
    bool idHanded;
  };
  for (const Case& c : {Case{"decline", false}, Case{"accept", true}}) {
    SCOPED_TRACE(c.consent);
    UseNewProfile(c.consent);
    const size_t before = GameLogs().size();
    const Journey watched = RunJourney("journey", {"--ads", "watch", "--consent", c.consent});
    ASSERT_EQ(watched.exitCode, 0) << watched.output;
    ASSERT_TRUE(watched.booster.has_value()) << watched.output;
    EXPECT_GT(watched.booster->after - watched.booster->before, 0) << "the watched booster paid nothing";
    const std::string run = GameLogs().substr(before);
    EXPECT_NE(run.find(std::string("[CV Ad Module] [AppLovin] consent : ") + (c.idHanded ? "True" : "False")),
              std::string::npos);
    EXPECT_EQ(run.find("[CV Ad Module] [AppLovin] userID : (set)") != std::string::npos, c.idHanded);
  }
  const std::vector<std::string> players = PlayerIds();
  ASSERT_GE(players.size(), 2u);
  const std::string game = GameLogs();
  const std::string backend = BackEndLog();
  for (const std::string& id : players) {
    EXPECT_EQ(game.find(id), std::string::npos) << id << " is in the game's log";
    EXPECT_EQ(backend.find(id), std::string::npos) << id << " is in the back end's log";
  }
}

// No ad unit fills: the result offers no booster to tap, no ad screen shows,
// and the coins and the back end's record are as without ads.
TEST_F(AdsJourney, WithNoFillNoBoosterIsOfferedAndNothingIsGranted) {
  env_["TARVELLO_ADS_SCRIPT"] = "*:fill=no";
  InterstitialsForEveryone();
  const Journey j = RunJourney("journey-on", {"--ads", "watch"});
  ASSERT_EQ(j.exitCode, 0) << j.output;
  EXPECT_EQ(j.boosterTaps, 0) << j.output;
  EXPECT_TRUE(j.adScenes.empty()) << j.output;
  const AdRecord record = RewardRecord();
  EXPECT_EQ(record.rewarded, 0);
  EXPECT_EQ(record.claimed, 0);
}

// The ad screens a journey closed over the level map before its stop named
// `stop` (-1 when it did not pass it).
int InterstitialsBefore(const Journey& j, const std::string& stop) {
  const size_t to = j.output.find("stop " + stop + " (");
  if (to == std::string::npos) return -1;
  int count = 0;
  for (size_t at = j.output.find("ad watched (MainMenu"); at < to; at = j.output.find("ad watched (MainMenu", at + 1))
    ++count;
  return count;
}

// The no-ads offer answered Cancel or Fail on the level map after a
// returning player's level 2 (the offer is made to a player who may get
// interstitials): the player is back on the menu without the purchased
// popup, and the interstitials go on at the next start's return to the map.
TEST_F(AdsJourney, ACancelledOrFailedNoAdsPurchaseGrantsNothingAndTheInterstitialsGoOn) {
  InterstitialsForEveryone();
  for (const char* answer : {"cancel", "fail"}) {
    SCOPED_TRACE(answer);
    UseNewProfile(answer);
    ASSERT_EQ(RunJourney("journey").exitCode, 0);
    const Journey offered = RunJourney("journey", {"--noads", answer});
    ASSERT_EQ(offered.exitCode, 0) << offered.output;
    ASSERT_TRUE(offered.Passed("back from no-ads")) << offered.output;
    EXPECT_FALSE(offered.Passed("no-ads purchased")) << offered.output;
    const Journey again = RunJourney("journey-on");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    ASSERT_TRUE(again.Passed("level map again")) << again.output;
    EXPECT_GE(Interstitials(again), 1) << "no interstitial after a no-ads purchase that was not made\n" << again.output;
  }
}

// No-ads bought on the level map after a returning player's level 2, where
// an interstitial showed on the way (the store's sheet answered Buy): the
// purchased popup shows, and the next start's return to the level map after
// its level shows no interstitial.
TEST_F(AdsJourney, BoughtNoAdsStopsTheInterstitialsAlsoAfterARestart) {
  InterstitialsForEveryone();
  ASSERT_EQ(RunJourney("journey").exitCode, 0);
  const Journey bought = RunJourney("journey", {"--noads", "buy"});
  ASSERT_EQ(bought.exitCode, 0) << bought.output;
  ASSERT_TRUE(bought.Passed("no-ads purchased")) << bought.output;
  EXPECT_GE(InterstitialsBefore(bought, "no-ads icon"), 1) << "no interstitial before no-ads\n" << bought.output;

  const Journey again = RunJourney("journey-on");
  ASSERT_EQ(again.exitCode, 0) << again.output;
  ASSERT_TRUE(again.Passed("level map again")) << again.output;
  EXPECT_EQ(Interstitials(again), 0) << "an interstitial after no-ads was bought\n" << again.output;
}

// No-ads bought on one profile of an account, then a second profile of the
// same account (a reinstall) restored from the saved game: it is no new
// player, and its return to the level map after its level shows no
// interstitial.
TEST_F(AdsJourney, BoughtNoAdsStopsTheInterstitialsOnAProfileRestoredFromTheSavedGame) {
  InterstitialsForEveryone();
  UseAccount("noads-account", "noads-device");
  ASSERT_EQ(RunJourney("journey").exitCode, 0);
  const Journey bought = RunJourney("journey", {"--noads", "buy"});
  ASSERT_EQ(bought.exitCode, 0) << bought.output;
  ASSERT_TRUE(bought.Passed("no-ads purchased")) << bought.output;

  UseNewProfile("restored");
  // The saved game may hold the first achievement claimed before the first
  // level-up was saved (the last commits of a run may not have reached the
  // back end, more often under load): the restored player meets no
  // achievements lesson then (CloudSaveJourney's restored claim).
  const Journey restored = RunJourney("journey-on");
  ASSERT_EQ(restored.exitCode, 0) << restored.output;
  ASSERT_FALSE(restored.Passed("level demo")) << "the saved game was not restored\n" << restored.output;
  ASSERT_TRUE(restored.Passed("level map again")) << restored.output;
  EXPECT_EQ(Interstitials(restored), 0) << "an interstitial on the restored profile\n" << restored.output;
}

}  // namespace
}  // namespace e2e
