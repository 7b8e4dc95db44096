// The theme's record, its bundle's states and the sprites it swaps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/remoteconfig/DataDependencies.h"
#include "engine/core/Engine.h"
#include "services/liveops/themes/ThemesTestSupport.h"

namespace themes_test {
namespace {

using Corvane::Tarvello::Dependepncy::DataDependencies;
using engine::PlayerPrefs;

// --- the record ---------------------------------------------------------------------------------

TEST_F(ThemesTest, TheCachedTextGivesTheRecordAndAnUnreadableOneLeavesTheThemeOff) {
  // Expected outcome per cached text: whether the theme ends up on, and the version kept when the
  // text gives none.
  struct Case {
    const char* cached;  // null: nothing cached
    bool on;
    const char* version;
  };
  // The rows cover absent, full, partial and unreadable text. {"isThemeEnabled":true} keeps the
  // default V_1.0, {"themeVersion":"V_4","other":1} takes V_4 while the theme stays off, and a
  // JSON array counts as unreadable just as "not json" does.
  for (const Case& c :
       {Case{nullptr, false, "V_1.0"}, Case{kThemeOn, true, "V_1.0"},
        Case{R"({"isThemeEnabled":true,"themeVersion":"V_2.3"})", true, "V_2.3"},
        Case{R"({"isThemeEnabled":true})", true, "V_1.0"}, Case{R"({"themeVersion":"V_4","other":1})", false, "V_4"},
        Case{"not json", false, "V_1.0"}, Case{"[true]", false, "V_1.0"}, Case{"", false, "V_1.0"}}) {
    // Empties the preferences before each row, so that a null row really has no key. The last row
    // differs from it: an empty text is stored as a value and must still give the defaults.
    PlayerPrefs::DeleteAll();
    if (c.cached) CacheRecord(c.cached);
    // Has to follow the caching, because the record is read while the theme's objects are made; no
    // later call applies it here.
    StartTheme();
    EXPECT_EQ(liveOps->LiveOpsData.isThemeEnabled, c.on) << (c.cached ? c.cached : "(none)");
    EXPECT_EQ(liveOps->LiveOpsData.themeVersion, c.version) << (c.cached ? c.cached : "(none)");
  }
}

TEST_F(ThemesTest, TheDispatchersCallsReachTheRegistrysHandlerAfterTheDataRegistryIsSetUp) {
  // The live-ops install maps the theme's classes; the session registers the
  // data handlers later, before anything resolves them.
  TA::ThemesDependencies::Initialize();
  DataDependencies::Initialize();
  std::shared_ptr<::ThemesABLiveOpsManager> handler = DataDependencies::Get<::ThemesABLiveOpsManager>();
  liveOps = TA::ThemesDependencies::LiveOpsManager();
  bundles = TA::ThemesDependencies::BundleHandler();
  ASSERT_TRUE(liveOps) << "the theme's own class answers";
  // Compares addresses, not contents: both registries must hand out one object, or a record
  // received through the data registry would never reach the one the theme uses.
  ASSERT_EQ(handler.get(), liveOps.get());
  EXPECT_EQ(DataDependencies::Get<::ThemesABBundleHandler>().get(), bundles.get());

  // Received text takes effect at once and is also stored unchanged under the cache key, which is
  // where the next start reads it.
  handler->ReceiveRemoteData(R"({"isThemeEnabled":true,"themeVersion":"V_3"})");
  EXPECT_TRUE(liveOps->LiveOpsData.isThemeEnabled);
  EXPECT_EQ(PlayerPrefs::GetString("ThemesABFirebaseData"), R"({"isThemeEnabled":true,"themeVersion":"V_3"})");

  // The stored-only path applies what is cached, without storing anything.
  CacheRecord(R"({"isThemeEnabled":false})");
  handler->ApplyStoredData();
  // The record held V_3 until now. The cached text names no version and V_1.0 comes back, so
  // applying it replaces the whole record and does not merge fields into the old one.
  EXPECT_FALSE(liveOps->LiveOpsData.isThemeEnabled);
  EXPECT_EQ(liveOps->LiveOpsData.themeVersion, "V_1.0");
}

// --- the three theme states ---------------------------------------------------------------------

struct ThemeCounts {
  // Counts the check's signal, which fires with the theme on or off.
  int checks = 0;
  // Counts arrivals of the bundle's assets, which come later than the opening of its file.
  int loaded = 0;
  // Counts refreshes as they start, so a needless refresh per frame would show up here.
  int batches = 0;
};

// Builds a small scene with one picture that has a themed twin and one that exists only with the
// theme. A test prepares the record and the bundle before Start, since making the manager already
// runs the check against them.
class ThemeStatesTest : public ThemesTest {
 protected:
  void Start(ThemeCounts& counts) {
    StartTheme();
    auto& hub = Vessik::Core::SignalSystem::SignalManager::Me();
    // Listens before the manager is made, as its creation fires the signal; a later subscription
    // would leave the count at 0.
    onCheck_ = engine::Delegate<>([&counts] { ++counts.checks; });
    hub.SubscribeSignal<TA::Signals::OnThemeBundleLoadCalledSignal>(onCheck_);
    bundles->OnBundleLoadedEvent += engine::Event<>::Handler([&counts] { ++counts.loaded; });
    // As the scenes do: the manager first, whose creation runs the start-up
    // check (a replacer made first would create one of its own).
    manager = MakeManager();
    ASSERT_EQ(ThemeSpriteManager::Existing(), manager);
    manager->OnBatchUpdateStarted += engine::Event<>::Handler([&counts] { ++counts.batches; });
    logo = Picture("Logo", "Logo");
    // Starts from the plain logo picture and is then bound to a sprite that comes with the theme.
    // Whether its object is active tells if that sprite was found.
    garland = Picture("Garland", "Logo");
    garland->SetAsThemeOnlyObject("Theme_Garland");
    original = engine::Sprites::Get("Logo");
  }
  bool GarlandShown() const { return garland->gameObject()->activeSelf(); }

  engine::Delegate<> onCheck_;
  ThemeSpriteReplacer* logo = nullptr;
  ThemeSpriteReplacer* garland = nullptr;
  ThemeSpriteManager* manager = nullptr;
  engine::SpritePtr original;
};

TEST_F(ThemeStatesTest, ThemeOffAsksForNothingAndKeepsTheGamesSprites) {
  PutBundleOnDevice();  // a theme switched off later leaves its file: still nothing is loaded
  ThemeCounts counts;
  Start(counts);
  // Thirty frames make one second of game time, enough for a load or fetch to show itself if one
  // had been started.
  Frames(30);
  EXPECT_EQ(counts.checks, 1) << "the check's signal fires also without a theme";
  EXPECT_FALSE(bundles->IsBundleLoaded());
  EXPECT_TRUE(fake->requests().empty());
  EXPECT_EQ(Shown(logo), original);
  EXPECT_FALSE(GarlandShown());
  EXPECT_EQ(counts.loaded, 0);
}

TEST_F(ThemeStatesTest, ThemeOnWithTheBundleOnTheDeviceShowsTheBundlesSpritesOnceItsAssetsArrive) {
  CacheRecord(kThemeOn);
  PutBundleOnDevice();
  ThemeCounts counts;
  Start(counts);
  EXPECT_EQ(Shown(logo), original) << "the game's sprite until the assets are in";
  // The assets arrive some frames after the check, so the test steps until the event instead of
  // assuming a fixed number of frames.
  ASSERT_TRUE(Until([&] { return counts.loaded == 1; }));
  // Without this stop a null sprite would pass the next check too, since null also differs from
  // the game's sprite.
  ASSERT_TRUE(Themed("Logo"));
  EXPECT_NE(Themed("Logo"), original);
  EXPECT_EQ(Shown(logo), Themed("Logo"));
  EXPECT_TRUE(logo->IsUsingThemedSprite());
  EXPECT_TRUE(GarlandShown()) << "a theme-only object shows once its sprite is in";
  EXPECT_EQ(Shown(garland), Themed("Theme_Garland"));
  EXPECT_TRUE(fake->requests().empty()) << "opened from the device, not fetched";
  // One when the manager's first frame finds the theme active (the bundle
  // open, its assets not in yet), one when they arrive.
  EXPECT_EQ(counts.batches, 2);
  Frames(60);
  EXPECT_EQ(counts.batches, 2) << "no refresh per frame";
  EXPECT_EQ(counts.loaded, 1);
}

TEST_F(ThemeStatesTest, ThemeOnWithTheBundleMissingAndItsFetchFailingKeepsTheGamesSpritesAndFetchesAgainNextStart) {
  CacheRecord(kThemeOn);
  // Answers with status 500 and a text body, so a body stored without looking at the status would
  // show up as a file on the device.
  Serve("V_1.0", 500);
  ThemeCounts counts;
  Start(counts);
  // Waits for the request as well as for the idle loader, because an idle loader alone could also
  // mean that the fetch has not begun.
  ASSERT_TRUE(Until([&] { return !fake->requests().empty() && !bundles->IsLoadingAssets(); }));
  Frames(30);
  EXPECT_FALSE(bundles->IsBundleLoaded());
  EXPECT_FALSE(BundleOnDevice()) << "an error page is never stored as the bundle";
  EXPECT_EQ(Shown(logo), original);
  EXPECT_FALSE(GarlandShown());
  EXPECT_EQ(counts.loaded, 0);
  EXPECT_EQ(counts.checks, 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("ThemesBundleVersion")) << "no version saved for a bundle that never came";
}

TEST_F(ThemeStatesTest, ThemeOnWithAStoredFileThatDoesNotOpenKeepsTheGamesSprites) {
  CacheRecord(kThemeOn);
  WriteFile(DataFile("Themes/EventAssets/themesbundle"), "not a bundle");
  // Saves the version the record asks for, so the broken file looks current and is opened instead
  // of being replaced for its version.
  PlayerPrefs::SetString("ThemesBundleVersion", "V_1.0");
  // With no network nothing can be fetched in place of the broken file, so its absence below comes
  // from the deletion alone.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  ThemeCounts counts;
  Start(counts);
  Frames(30);
  EXPECT_FALSE(bundles->IsBundleLoaded());
  EXPECT_FALSE(BundleOnDevice()) << "deleted, so the next start fetches it anew";
  EXPECT_EQ(Shown(logo), original);
  EXPECT_FALSE(GarlandShown());
  EXPECT_EQ(counts.loaded, 0);
}

TEST_F(ThemeStatesTest, AMissingBundleIsFetchedOnceStoredWithItsVersionAndOpenedFromTheDeviceNextStart) {
  // V_2.0 differs from the default V_1.0, so the address and the saved version checked below can
  // only have come from the record.
  CacheRecord(R"({"isThemeEnabled":true,"themeVersion":"V_2.0"})");
  Serve("V_2.0");
  {
    ThemeCounts counts;
    Start(counts);
    ASSERT_TRUE(Until([&] { return counts.loaded == 1; }));
    EXPECT_EQ(Shown(logo), Themed("Logo"));
    EXPECT_TRUE(GarlandShown());
  }
  // Stops the test here if the list is empty, as the next line reads its first entry.
  ASSERT_EQ(fake->requests().size(), 1u);
  EXPECT_EQ(fake->requests()[0].url, BundleUrl("V_2.0"));
  EXPECT_TRUE(BundleOnDevice());
  EXPECT_EQ(PlayerPrefs::GetString("ThemesBundleVersion"), "V_2.0");

  // The next start: the file of the current version is opened, not fetched.
  bundles->UnloadBundle();
  EXPECT_EQ(Shown(logo), original) << "unloading reverts every sprite";
  EXPECT_FALSE(GarlandShown());
  ::DependencyResolver::ResetForTests();
  // The first run's manager has to be gone before Start, which requires the new one to be the
  // existing one. The frame lets the destruction take effect. The preferences and the stored file
  // stay, as they would between two starts.
  engine::Destroy(manager->gameObject());
  Frames(1);
  ThemeCounts again;
  Start(again);
  ASSERT_TRUE(Until([&] { return again.loaded == 1; }));
  // Still the single request of the first start, so the second one used the stored file.
  EXPECT_EQ(fake->requests().size(), 1u);
  EXPECT_EQ(Shown(logo), Themed("Logo"));
}

TEST_F(ThemeStatesTest, AStoredBundleOfAnotherVersionIsReplacedByTheRecordsVersion) {
  CacheRecord(R"({"isThemeEnabled":true,"themeVersion":"V_2.0"})");
  // The stored file holds the very bytes that are served below. Just the saved version, V_1.0
  // against the record's V_2.0, makes it outdated.
  PutBundleOnDevice("V_1.0");
  Serve("V_2.0");
  ThemeCounts counts;
  Start(counts);
  ASSERT_TRUE(Until([&] { return counts.loaded == 1; }));
  ASSERT_EQ(fake->requests().size(), 1u);
  EXPECT_EQ(fake->requests()[0].url, BundleUrl("V_2.0"));
  EXPECT_EQ(PlayerPrefs::GetString("ThemesBundleVersion"), "V_2.0");
  EXPECT_EQ(Shown(logo), Themed("Logo"));
}

// --- the batch refresh --------------------------------------------------------------------------

TEST_F(ThemeStatesTest, TheBatchSkipsHiddenObjectsDropsDestroyedOnesAndEnablingPicksTheThemeUp) {
  CacheRecord(kThemeOn);
  PutBundleOnDevice();
  ThemeCounts counts;
  Start(counts);
  // These pictures are made after the manager and before the assets arrive, so the batch started
  // by that arrival meets each kind: hidden, copied, nameless, destroyed and without a themed
  // twin.
  ThemeSpriteReplacer* hidden = Picture("HiddenLogo", "Logo");
  hidden->gameObject()->SetActive(false);
  ThemeSpriteReplacer* copied = Picture("CopiedLogo", "Logo (Clone)");
  ThemeSpriteReplacer* blank = Picture("Blank", "Logo");
  // Clears both the picture and the name noted from it; with either one left, the replacer could
  // still find a themed sprite to look up.
  blank->imageComponent->set_sprite(nullptr);
  blank->detectedSpriteName.clear();
  ThemeSpriteReplacer* gone = Picture("Gone", "Logo");
  ThemeSpriteReplacer* street = Picture("Frame", "Street_2");  // the bundle has no card of street 2
  // Taken before the load, so the later comparison is with the game's own sprite.
  const engine::SpritePtr street2 = Shown(street);
  engine::Destroy(gone->gameObject());
  int updatedInBatch = -1;
  // Notes the size of the set at the end of each batch, the last one winning. A value still at -1
  // would mean that no batch completed.
  manager->OnBatchUpdateCompleted += engine::Event<>::Handler([&] { updatedInBatch = manager->registeredReplacers; });

  ASSERT_TRUE(Until([&] { return counts.loaded == 1; }));
  // Kept so that enabling the hidden picture below can be shown to work on its own, without a
  // refresh of the whole set.
  const int batches = counts.batches;
  EXPECT_EQ(Shown(copied), Themed("Logo")) << "\" (Clone)\" is left out of the name";
  EXPECT_EQ(Shown(blank), nullptr) << "a replacer without a name never changes its object";
  EXPECT_EQ(Shown(street), street2) << "a sprite the bundle lacks stays the game's";
  EXPECT_EQ(Shown(hidden), original) << "skipped while hidden";
  // Read while the picture is still hidden, because enabling it further down may bring it back
  // into the set.
  const std::vector<ThemeSpriteReplacer*> live = manager->GetRegisteredReplacers();
  EXPECT_EQ(std::count(live.begin(), live.end(), hidden), 0) << "a hidden replacer is out of the set";
  EXPECT_EQ(updatedInBatch, static_cast<int>(live.size())) << "the destroyed replacer left the set";

  hidden->gameObject()->SetActive(true);
  EXPECT_EQ(Shown(hidden), Themed("Logo")) << "enabling applies the theme";
  EXPECT_EQ(counts.batches, batches) << "without another batch";
}

TEST_F(ThemeStatesTest, AThemeOnlyObjectMadeBeforeTheAssetsHidesAndIsShownByTheirBatch) {
  CacheRecord(kThemeOn);
  PutBundleOnDevice();
  ThemeCounts counts;
  Start(counts);
  // Start ties the garland to its sprite while the bundle's assets are still on their way, so the
  // lookup finds nothing yet and the object hides itself.
  EXPECT_FALSE(GarlandShown()) << "hidden while its sprite is not in";
  EXPECT_FALSE(garland->IsUsingThemedSprite());
  ASSERT_TRUE(Until([&] { return counts.loaded == 1; }));
  EXPECT_TRUE(GarlandShown());
  EXPECT_TRUE(garland->IsUsingThemedSprite());
}

// Builds its scene by hand instead of using ThemeStatesTest::Start, whose objects wake one by one
// as they are made.
TEST_F(ThemesTest, AThemeOnlyObjectSetUpWhileItsSceneIsBuiltIsShownWhenTheAssetsArrive) {
  CacheRecord(kThemeOn);
  PutBundleOnDevice();
  StartTheme();
  ThemeSpriteReplacer* garland = nullptr;
  {
    // A scene under construction: nothing wakes until it is built.
    engine::ConstructionScope scope;
    MakeManager();
    garland = Picture("Garland", "Logo");
    // Runs before the replacer has woken, so the sprite's name must be kept until then. If waking
    // lost it, the garland would come up as an ordinary picture.
    garland->SetAsThemeOnlyObject("Theme_Garland");
  }
  // Closing the scope has woken the scene; with no sprite in yet the garland must be hidden.
  EXPECT_FALSE(garland->gameObject()->activeSelf());
  // Waits for the sprite and the visible object together, so an object shown too early does not
  // end the wait. The hidden garland must still be reached by the batch, or it would never appear.
  ASSERT_TRUE(Until([&] { return bundles->GetSprite("Theme_Garland") && garland->gameObject()->activeSelf(); }));
  EXPECT_EQ(Shown(garland), Themed("Theme_Garland"));
}

}  // namespace
}  // namespace themes_test
