// The debug panel's level replay page over the feature's serving object and
// the star-level tables the game ships: its tab shows it alone with the
// feature's state, which its switch flips for the run; the stars, piece, red
// dot, truck and resets it edits reach the saved records; a whole street's
// star levels get three stars and ten different pieces; the bundle lines
// tell whether each file is on the device and its bundle loaded. Its buttons
// stay inside the page.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "app/localisation/Localization.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/LevelReplay.h"
#include "core/registry/DependencyResolver.h"
#include "core/timing/Scheduler.h"
#include "core/timing/ServerDateTimeSource.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/DateTime.h"
#include "events/levelreplay/LevelReplayConfig.h"
#include "events/levelreplay/LevelReplayService.h"
#include "events/levelreplay/devtools/LevelReplayDebug.h"
#include "scenes/devtools/DebugPageChecks.h"
#include "scenes/devtools/DebugPanelView.h"
#include "state/global/Global.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace {

using events::levelreplay::LevelReplayabilityGameData;
using events::levelreplay::LevelReplayabilityTimerData;
using events::levelreplay::LevelReplayService;
using events::levelreplay::LRAssetBundleDebugStatus;

// Drives the replay page of the debug panel against a real LevelReplayService and checks both
// ends: what the service then holds and what the page's texts say. The fixture replaces the
// surroundings with a fixed clock, a cloud save that does nothing, preferences in memory and a
// temporary data folder. Order matters in SetUp: the remote record and the level tables are in
// place before LoadData, and the service is registered before the panel is built and opened. Tests
// then type into the page's fields and invoke its buttons' click events directly.
struct ReplayPageClock : Utilities::IServerDateTime {
  engine::DateTime Now() override { return engine::DateTime::FromUnixTimeSeconds(1'800'000'000); }
};

struct QuietReplayCloud : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

class LevelReplayDebugPageTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    // Points the persistent data path at the test's own folder. The bundle test writes its file
    // under this same folder, so the page's answer about a file on the device depends on this
    // line.
    engine::Paths::set_persistentDataPath(data_.path());
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::CloudSave>(std::make_shared<QuietReplayCloud>());
    Utilities::ServerDateTimeSource::Install(std::make_shared<ReplayPageClock>());
    ::DependencyResolver::ResetForTests();
    // The resolver is emptied first so that handlers left by another test cannot answer.
    // Registration has to come before the Resolve below, which needs the handler to exist to
    // receive the remote record.
    events::levelreplay::RegisterLevelReplayHandlers();
    ::DependencyResolver::Resolve<::LevelReplayabilityFirebaseDataHandler>()->ReceiveRemoteData(
        R"({"enableFeature":true})");
    // The three tables have to agree with each other: 24 cities of 40 levels make the 960 entries
    // of the flat star list, all at zero stars. The implemented cities are fewer, 20 of those 24.
    Global::totalCitiesImplemented = 20;
    Global::totalLevelsPerCity = std::vector<int>(24, 40);
    Global::starsAchievedPerLevel = std::vector<int>(960, 0);
    service_ = std::make_shared<LevelReplayService>();
    engine().SetService<contracts::LevelReplay>(service_);
    service_->LoadData();
    // A fault in the shipped tables ends SetUp here with the fault's own text. GoogleTest then
    // skips the test body but still runs TearDown, so the panel is not built over a service
    // without data.
    ASSERT_FALSE(service_->dataFault()) << *service_->dataFault();
    v_ = devtoolsscene::BuildDebugPanelView();
    v_.tool->OpenDebug();
  }
  void TearDown() override {
    // Gives up the fixture's own reference before the scheduler, clock, resolver, preferences and
    // paths are reset under it.
    service_.reset();
    Utilities::Scheduler::ResetForTests();
    Utilities::ServerDateTimeSource::ResetForTests();
    ::DependencyResolver::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    engine::Paths::ResetForTests();
    ViewTest::TearDown();
  }
  // Calls the click event itself, with no pointer or hit test involved. A tap therefore says
  // nothing about where a button lies, which is why the layout has a test of its own.
  void Tap(const char* button) { v_.buttons.at(button)->onClick.Invoke(); }
  void Type(engine::Ref<engine::ui::InputField>& field, const std::string& text) { field->set_text(text); }

  testing_support::TempFolder data_{"levelreplay-debug-page"};
  std::shared_ptr<LevelReplayService> service_;
  devtoolsscene::DebugPanelView v_;
};

TEST_F(LevelReplayDebugPageTest, ThePageShowsTheFeaturesStateAndItsSwitchFlipsItForTheRun) {
  Tap("ReplayTab");
  for (engine::GameObject* page :
       {v_.actionsPage, v_.resetsPage, v_.infoPage, v_.streakPage, v_.racePage, v_.voredPage, v_.towerPage})
    EXPECT_FALSE(page->activeSelf());
  ASSERT_TRUE(v_.replayPage->activeSelf());
  Step();
  EXPECT_EQ(v_.replay->eventState->text(), "waiting") << "on, but no countdown has run";
  EXPECT_EQ(v_.replay->levelId->text(), "41") << "the first star level of the typed street";

  Tap("ReplayToggleFeature");
  // No Step comes between the tap and this read, so the button's handler has to refresh the text
  // itself.
  EXPECT_EQ(v_.replay->eventState->text(), "off");
  EXPECT_FALSE(service_->IsEventEnabled());
  // The cached remote record must still say true while the service says off. A switch that wrote
  // into the record would carry its change over to the next run.
  const std::string cached = engine::PlayerPrefs::GetString("LevelReplayabilityFirebaseData");
  EXPECT_NE(cached.find("\"enableFeature\":true"), std::string::npos) << "the switch is not saved";
  Tap("ReplayToggleFeature");
  EXPECT_TRUE(service_->IsEventEnabled());
  EXPECT_EQ(v_.replay->eventState->text(), "waiting");
}

TEST_F(LevelReplayDebugPageTest, TheEditsReachTheSavedRecords) {
  Tap("ReplayTab");
  Type(v_.replay->cityId, "2");
  Type(v_.replay->levelId, "45");
  Type(v_.replay->stars, "2");
  Tap("ReplaySetStars");
  EXPECT_EQ(service_->GetStarsEarned(2, 45), 2);
  // The number of stars needed comes from the shipped tables, so the test asks the service for it
  // instead of fixing a value that a table change would break. The ASSERT guards the dereference
  // below.
  const std::optional<int> needs = service_->GetRequiredStars(2, 45);
  ASSERT_TRUE(needs);
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the text begins with this sentence. What the card pays is left open.
  EXPECT_EQ(v_.replay->levelReplayabilityRewardData->text().rfind(
                "Level 45 needs " + std::to_string(*needs) + " stars; the card pays ", 0),
            0u)
      << v_.replay->levelReplayabilityRewardData->text();
  // The comma is part of the search: without it, a text with 25 stars would match as well.
  EXPECT_NE(v_.replay->levelReplayabilityGameData->text().find("stars 2,"), std::string::npos)
      << v_.replay->levelReplayabilityGameData->text();

  Tap("ReplaySetPostCardClaimed");
  EXPECT_TRUE(service_->IsPostCardClaimed(2, 45));
  EXPECT_EQ(service_->GetPostCardProgress(2), 1);
  // The street stays 2 and only the level changes. Were level 7 counted as a star level, the
  // progress would go from 1 to 2.
  Type(v_.replay->levelId, "7");
  Tap("ReplaySetPostCardClaimed");
  EXPECT_EQ(service_->GetPostCardProgress(2), 1) << "a normal level holds no piece";

  Tap("ReplayNotification");
  // The street's record has to exist before the next line reads through it, so this is an ASSERT
  // and not an EXPECT.
  ASSERT_TRUE(service_->GameData().FindCity(2));
  EXPECT_TRUE(service_->GameData().FindCity(2)->hasNotification);
  Tap("ReplayResetTruck");
  // The reset puts the truck's last position at 1, not at 0.
  EXPECT_EQ(service_->GetTruckLastPos(0), 1);

  // A running timer is handed straight to the service, with both fields away from their defaults,
  // so that the reset has something to clear.
  LevelReplayabilityTimerData timer;
  timer.hasTimerStarted = true;
  timer.startTime = 5;
  service_->SetTimerData(timer);
  Tap("ReplayResetTimer");
  EXPECT_FALSE(service_->TimerData().hasTimerStarted);
  EXPECT_EQ(service_->TimerData().startTime, 0);

  Tap("ReplayResetData");
  EXPECT_TRUE(service_->GameData().starLevelCityData.empty());
  // With the street's record gone, asking for a level's stars gives 0, where the same question
  // gave 2 earlier in this test.
  EXPECT_EQ(service_->GetStarsEarned(2, 45), 0);
}

TEST_F(LevelReplayDebugPageTest, AStreetCompletedGivesItsTenStarLevelsThreeStarsAndTenDifferentPieces) {
  Tap("ReplayTab");
  Type(v_.replay->cityId, "2");
  Tap("ReplayCompleteStreet");
  // A set drops duplicates, so ten levels fill it with 0 to 9 only if no two of them share a
  // piece. One repeated piece would leave nine entries and fail the comparison.
  std::set<int> pieces;
  for (int level = 41; level <= 50; ++level) {
    EXPECT_EQ(service_->GetStarsEarned(2, level), 3) << level;
    EXPECT_TRUE(service_->IsPostCardClaimed(2, level)) << level;
  }
  // The named copy lives through the loop below. Looping over a member reached through a temporary
  // record would leave the range dangling.
  const LevelReplayabilityGameData data = service_->GameData();
  ASSERT_TRUE(data.FindCity(2));
  for (const auto& level : data.FindCity(2)->starLevelProgressData) pieces.insert(level.postCardID);
  EXPECT_EQ(pieces, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(service_->GetPostCardProgress(2), 10);
}

TEST_F(LevelReplayDebugPageTest, TheBundleLinesTellTheFileOnTheDeviceAndTheLoadedBundle) {
  const std::filesystem::path file =
      std::filesystem::path(data_.path()) / "LevelReplayability/PostCardAssets/postcardcity_2";
  // An output stream creates a file but not its folders, so they are made first.
  std::filesystem::create_directories(file.parent_path());
  // The unnamed stream is destroyed at the end of this statement, which closes the file before the
  // page looks for it. The page is asked whether the file is there, so its content need not be a
  // real bundle.
  std::ofstream(file) << "bundle";
  Tap("ReplayTab");
  Type(v_.replay->cityId, "2");
  Step();
  auto* event = v_.replay->eventAssetStatus->GetComponent<LRAssetBundleDebugStatus>();
  auto* street = v_.replay->postCardAssetStatus->GetComponent<LRAssetBundleDebugStatus>();
  EXPECT_EQ(event->fileName->text(), "Event Asset");
  EXPECT_EQ(event->Local->text(), "file no");
  EXPECT_EQ(event->status->text(), "loaded no");
  // The expected street name goes through the same localisation lookup, so the check does not
  // depend on the wording of the translation.
  EXPECT_EQ(street->fileName->text(), Localization::Get("texMexStreet") + " (City_2)");
  EXPECT_EQ(street->Local->text(), "file yes");
  EXPECT_EQ(street->status->text(), "loaded no") << "a file on the device is not a loaded bundle";
}

TEST_F(LevelReplayDebugPageTest, EveryButtonOfTheReplayPageAndEveryTabStaysInsideItsArea) {
  Tap("ReplayTab");
  Type(v_.replay->cityId, "2");
  Tap("ReplayDisplayData");
  Step();
  // The number of buttons is pinned too, so the check cannot pass by finding none. Adding or
  // removing a button on this page means changing the 10.
  EXPECT_EQ(devtoolstest::ExpectButtonsInside(v_, v_.replayPage, true), 10);

  // A shot of the page for a person to look at ($TARVELLO_SCREENSHOT_DIR keeps it).
  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  // An unset variable gives a null pointer and an empty one an empty text; both fall back to the
  // test's folder. The null check has to come first, as reading through null is undefined.
  const std::string path = std::string(keep && *keep ? keep : data_.path()) + "/debug_panel_levelreplay.png";
  EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
}

}  // namespace
