// A returning player's saved values reach the features that read them as the
// program starts: the program opens the data folder's preference store
// before any feature installs (program::Register), where the features used
// to install on a stand-in store that the data folder's replaced, so what
// they read was a new player's values and what they wrote was dropped.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "core/crypto/CipherSettings.h"
#include "engine/core/Engine.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "program/Backends.h"
#include "program/Program.h"
#include "program/ProgramOptions.h"
#include "services/offers/noads/NoAdsManager.h"
#include "services/offers/noads/NoAdsRecords.h"
#include "services/offers/restaurant/RestaurantKeys.h"
#include "services/offers/restaurant/ResturantUnlockOffer.h"
#include "state/global/Global.h"
#include "support/TempFolder.h"

namespace {

constexpr int kStreetOfferUsed = 3;

class SavedValuesAtStartWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Global::ResetForTests();
    offers::restaurant::ResturantUnlockOffer::ResetForTests();
    engine::Paths::set_persistentDataPath(data_.path());
    Corvane::Framework::Cryptography::CipherSettings::SetForTests(
        {"SavedAtStartPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
  }
  void TearDown() override {
    offers::restaurant::ResturantUnlockOffer::ResetForTests();
    Global::ResetForTests();
    engine::Paths::ResetForTests();
  }

  // What an earlier run left in the data folder: the No Ads offer bought
  // and street 3's restaurant offer used up.
  static void PlayerBoughtNoAdsAndUsedAStreetOffer() {
    engine::Engine earlier;
    earlier.SetService<engine::PreferenceStore>(engine::SqlitePreferenceStore::OpenDefault());
    offers::noads::ProgressionData bought;
    bought.isNoAdsPurchased = true;
    offers::noads::kNoAdsKeys[offers::noads::kProgressionKey].SetString(engine::ToJson(bought));
    offers::restaurant::kRestaurantKeys.family("isResturantOfferShownForCity", kStreetOfferUsed).SetFlag(true);
    engine::PlayerPrefs::Commit();
    earlier.Quit();
  }

  testing_support::TempFolder data_{"saved-at-start"};
};

TEST_F(SavedValuesAtStartWiringTest, AReturningPlayersNoAdsPurchaseAndUsedStreetOfferAreKnownFromTheStart) {
  PlayerBoughtNoAdsAndUsedAStreetOffer();

  // The program's own start, in its order: features and scenes, then the
  // back ends (kept past the engine, as the program keeps them).
  std::unique_ptr<program::Backends> backends;
  engine::Engine engine;
  program::Register(engine);
  program::ProgramOptions options;
  options.headless = true;
  backends = program::InstallBackends(engine, options);

  offers::noads::NoAdsManager* noAds = offers::noads::NoAdsManager::Instance();
  ASSERT_NE(noAds, nullptr);
  EXPECT_TRUE(noAds->IsNoAdsPurchased()) << "a player who bought No Ads is offered it again as a new player";
  std::optional<std::vector<bool>> used = contracts::Get<contracts::Offers>().isResturantOfferShownForCity();
  ASSERT_TRUE(used.has_value());
  ASSERT_GT(used->size(), static_cast<size_t>(kStreetOfferUsed));
  EXPECT_TRUE((*used)[kStreetOfferUsed]) << "the street's restaurant offer, used up, would come back";
  EXPECT_FALSE((*used)[kStreetOfferUsed + 1]);
  engine.Quit();
}

}  // namespace
