// The starter-pack art bundle against a scripted content server: the three
// bundle states with the version saved only once a fetch has put its file in
// place, a new version fetched beside the old file, a bundle failing its
// hash, and a current file that does not open fetched again with a bounded
// back-off.

#include <gtest/gtest.h>

#include "StarterPackPopupsTestSupport.h"

namespace starterpack_test {
namespace {

using StarterPackBundleTest = StarterPackTest;

constexpr const char* kVersionKey = "StarterPackAssetBundleVersion";

TEST_F(StarterPackBundleTest, FirstRunFetchesTheRecordsVersionAndSavesItOnlyOnceTheFileIsInPlace) {
  source->version = "V_1.0";
  Serve("V_1.0", 200, /*delayFrames=*/6);
  EXPECT_FALSE(bundles->GetPrefab("StarterPackPopup_1")) << "nothing is held before the load";

  bundles->LoadEventBundle(true);
  ASSERT_EQ(fake->requests().size(), 1u);
  EXPECT_EQ(fake->requests()[0].url, BundleUrl("V_1.0"));
  Frames(2);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(kVersionKey)) << "the version is saved once the download is done";
  EXPECT_FALSE(bundles->bundleData());

  ASSERT_TRUE(Until([&] { return bundles->GetPrefab("StarterPackPopup_1") != nullptr; }));
  EXPECT_TRUE(BundleOnDevice());
  EXPECT_EQ(engine::PlayerPrefs::GetString(kVersionKey), "V_1.0");
  EXPECT_TRUE(bundles->GetPrefab("StarterPackPopup_2"));
  EXPECT_TRUE(bundles->GetPrefab("StarterPackHudIcon"));
  EXPECT_TRUE(bundles->GetSprite("StarterPack_Icon"));
  EXPECT_FALSE(bundles->GetPrefab("NoSuchPopup"));
  EXPECT_EQ(
      bundles->AllowedStates("StarterPackHudIcon"),
      (std::vector<StateID>{StateID::CitySelectionState, StateID::LevelSelectionState, StateID::LevelResultState}));
  EXPECT_TRUE(bundles->AllowedStates("StarterPackPopup_1").empty()) << "an icon not listed shows everywhere";
}

TEST_F(StarterPackBundleTest, ACurrentFileOnTheDeviceLoadsWithoutAFetch) {
  PutBundleOnDevice("V_1.0");
  source->version = "V_1.0";
  ASSERT_TRUE(LoadContents());
  EXPECT_TRUE(fake->requests().empty());
  EXPECT_TRUE(bundles->bundleData());
  EXPECT_FALSE(bundles->IsVersionMismatch());
}

TEST_F(StarterPackBundleTest, ANewVersionIsFetchedBesideTheOldFileWhichStaysUntilTheNewOneIsInPlace) {
  PutBundleOnDevice("V_1.0");
  source->version = "V_2.0";
  Serve("V_2.0", 200, /*delayFrames=*/6);
  bundles->LoadEventBundle(true);
  EXPECT_TRUE(BundleOnDevice()) << "the outdated file stays while the new one downloads";
  EXPECT_TRUE(bundles->IsVersionMismatch());
  ASSERT_EQ(RequestsTo(BundleUrl("V_2.0")), 1);
  ASSERT_TRUE(Until([&] { return bundles->GetPrefab("StarterPackPopup_1") != nullptr; }));
  EXPECT_TRUE(BundleOnDevice());
  EXPECT_EQ(engine::PlayerPrefs::GetString(kVersionKey), "V_2.0");
  EXPECT_FALSE(bundles->IsVersionMismatch());
}

// Regression: a failed download of a new version used to leave the offer
// without any art, the old file having been deleted first.
TEST_F(StarterPackBundleTest, AFailedDownloadOfANewVersionKeepsThePreviousArt) {
  PutBundleOnDevice("V_1.0");
  source->version = "V_2.0";
  for (int i = 0; i <= sp::StarterPack_BundleHandler::kMaxRefetches; ++i) Serve("V_2.0", 500);
  bundles->LoadEventBundle(true);
  ASSERT_TRUE(Until([&] { return bundles->GetPrefab("StarterPackPopup_1") != nullptr; }))
      << "the previous art is not in use";
  EXPECT_TRUE(BundleOnDevice());
  EXPECT_EQ(engine::PlayerPrefs::GetString(kVersionKey), "V_1.0") << "the new version was never in place";
  EXPECT_TRUE(bundles->IsVersionMismatch()) << "the next check tries the new version again";
}

TEST_F(StarterPackBundleTest, NoRecordMeansNoFetch) {
  source->record = false;
  bundles->LoadEventBundle(true);
  Frames(3);
  EXPECT_TRUE(fake->requests().empty());
  EXPECT_FALSE(bundles->bundleData());
}

TEST_F(StarterPackBundleTest, ABundleFailingTheRecordsHashIsDeletedAndBuildsNoPopup) {
  BuildMenuScene();
  PutBundleOnDevice("V_1.0");
  source->hash = "00000000000000000000000000000000";
  bundles->LoadEventBundle(true);
  Frames(10);
  EXPECT_TRUE(bundles->IsRefused());
  EXPECT_FALSE(bundles->bundleData());
  EXPECT_FALSE(bundles->GetPrefab("StarterPackPopup_1"));
  EXPECT_FALSE(BundleOnDevice());
  EXPECT_TRUE(log().Contains(engine::LogType::Error, "fails its hash"));
  EXPECT_TRUE(popups->activeOfferGameObjects.empty()) << "the offers stay off";
  EXPECT_TRUE(fake->requests().empty()) << "a refused copy is not fetched again at once";
}

TEST_F(StarterPackBundleTest, ABundlePassingTheRecordsHashIsUsed) {
  PutBundleOnDevice("V_1.0");
  source->hash = engine::AssetBundle::LoadFromMemory({shipped.begin(), shipped.end()})->hash().ToString();
  ASSERT_TRUE(LoadContents());
  EXPECT_FALSE(bundles->IsRefused());
  EXPECT_TRUE(bundles->GetPrefab("StarterPackPopup_1"));
}

TEST_F(StarterPackBundleTest, AServedBundleFailingItsOwnHashIsNeitherStoredNorVersioned) {
  std::string damaged = shipped;
  damaged[damaged.size() - 3] ^= 0x5A;  // a body byte: the content hash no longer adds up
  Serve("V_1.0", 200, 0, damaged);
  Serve("V_1.0", 200, 0, damaged);
  bundles->LoadEventBundle(true);
  Frames(20);
  EXPECT_FALSE(BundleOnDevice());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(kVersionKey));
  EXPECT_FALSE(bundles->bundleData());
}

TEST_F(StarterPackBundleTest, ACurrentFileThatDoesNotOpenIsFetchedAgain) {
  PutBundleOnDevice("V_1.0", "not a bundle");
  Serve("V_1.0", 500);
  Serve("V_1.0", 200);
  bundles->LoadEventBundle(true);
  // The damaged file is replaced: the first fetch fails, the one after the pause succeeds.
  ASSERT_TRUE(Until([&] { return bundles->GetPrefab("StarterPackPopup_1") != nullptr; }, 300));
  EXPECT_EQ(RequestsTo(BundleUrl("V_1.0")), 2);
  EXPECT_TRUE(BundleOnDevice());
  EXPECT_EQ(engine::PlayerPrefs::GetString(kVersionKey), "V_1.0");
  EXPECT_EQ(bundles->Refetches(), 0) << "a success starts the count again";
}

TEST_F(StarterPackBundleTest, FailedFetchesAreTriedAgainABoundedNumberOfTimes) {
  PutBundleOnDevice("V_1.0", "not a bundle");
  Serve("V_1.0", 500);
  bundles->LoadEventBundle(true);
  // 1 + 2 + 4 + 8 seconds of pauses and then some: no fetch after the last try.
  Frames(60 * 30, kFrame);
  EXPECT_EQ(RequestsTo(BundleUrl("V_1.0")), 1 + sp::StarterPack_BundleHandler::kMaxRefetches);
  EXPECT_FALSE(bundles->bundleData());
  // The manager's next check still asks.
  bundles->LoadEventBundle(true);
  Frames(5);
  EXPECT_EQ(RequestsTo(BundleUrl("V_1.0")), 2 + sp::StarterPack_BundleHandler::kMaxRefetches);
}

}  // namespace
}  // namespace starterpack_test
