// The city map's game-services sign-in and its sync popups in the running
// program, against the local back end: a player who started signed out (no
// cloud copy read, none written) taps the map's game-services button, signs
// in from its login popup, and the run's cloud read and decision follow
// under the loading screen. Another device's copy ahead of this one is
// applied and the sync popup's Ok opens the menus again with it; an empty
// cloud gets this device's copy and the Ok closes the popup; closing the
// login popup keeps the player signed out.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/FileSystem.h"
#include "engine/system/Application.h"
#include "engine/ui/UiDriver.h"
#include "platform/gameservices/GameServices.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/cloudsave/conflict/DataConflictManager.h"
#include "services/cloudsave/document/CloudDataManager.h"
#include "services/cloudsave/signin/GameServicesSyncPopups.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "support/TempFolder.h"
#include "ui/genericui/GenericUi.h"

namespace {

using Status = platform::SavedGameRequestStatus;
using Sync = cloudsave::GameServicesSyncPopups;

class CloudSyncWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  explicit CloudSyncWiringTest(const std::string& account = "sync-player")
      : WithPlayerTaps("cloud-sync-wiring", "CloudSyncWiring#1",
                       {{"TARVELLO_GAME_SERVICES", "signed-in"},
                        {"TARVELLO_GAME_SERVICES_ACCOUNT", account},
                        {"TARVELLO_DEVICE_ID", "sync-here"}}) {}

  // A returning player of level 10 who starts signed out, on the city map.
  void SignedOutOnTheCityMap() {
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(6, 7, 10);
    ASSERT_TRUE(StepUntil([] { return platform::GameServices::current() != nullptr; }));
    platform::GameServices::current()->SignOut();
    Global::set_googleAutoLogin(false);
    engine::SceneManager::LoadScene(program::kFirstScene);
    auto onCityMap = [] { return programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; };
    for (float t = 0; t < 120 && !onCityMap(); t += programtest::kFrame) {
      for (const char* name : {"ConsentAcceptButton", "AcceptButton", "GuestButton", "PlayButton"})
        if (Find(name)) engine::ui::UiDriver::Tap(name);
      engine_.Step(programtest::kFrame);
    }
    ASSERT_TRUE(onCityMap()) << "stuck on screen " << static_cast<int>(programtest::Screen());
    ASSERT_FALSE(contracts::Get<contracts::CloudSave>().IsSignedIn());
    ASSERT_FALSE(GooglePlayServices::isLoadCalled()) << "a signed-out start reads no cloud copy";
  }

  // The map's game-services button, once the popups the map opens by itself
  // (an announcement, a few seconds after the map shows) are closed as a
  // player closes them.
  void TapTheGameServicesButton() {
    for (int frame = 0; frame < 120 || !Find("GpsLoginButton"); ++frame) {
      if (frame > 600) break;
      if (Find("CloseButton")) Tap("CloseButton");
      Frames(1);
    }
    Tap("GpsLoginButton");
  }
  // A tap on the shown button whose path ends in `tail`.
  void TapPath(const std::string& tail) {
    for (const autoplay::Tappable& t : autoplay::VisibleTappables()) {
      if (t.path.size() < tail.size() || t.path.compare(t.path.size() - tail.size(), tail.size(), tail) != 0) continue;
      const engine::Vector2 at = t.screen.center();
      engine::InputFeed::PointerMove(at);
      engine::InputFeed::PointerDown(at);
      Frames(1);
      engine::InputFeed::PointerUp(at);
      Frames(1);
      return;
    }
    ADD_FAILURE() << tail << " cannot be tapped";
  }

  // The saved game of the account as another client (another device's folder) reads or writes it.
  std::optional<std::vector<uint8_t>> OtherDevice(const std::optional<std::string>& commit) {
    platform::LocalGameServices other(platform::LocalGameServices::SettingsFromEnvironment(otherFolder_.path()));
    double now = 0;
    auto until = [&](const std::function<bool()>& done) {
      return StepUntil([&] {
        other.Poll(now += 0.01);
        return done();
      });
    };
    std::optional<platform::SavedGameMetadata> opened;
    other.OpenWithAutomaticConflictResolution("TRV_GAME_DATA", platform::DataSource::ReadCacheOrNetwork,
                                              platform::ConflictResolutionStrategy::UseMostRecentlySaved,
                                              [&](Status s, const platform::SavedGameMetadata& m) {
                                                if (s == Status::Success) opened = m;
                                              });
    if (!until([&] { return opened.has_value(); })) return std::nullopt;
    if (commit) {
      bool done = false;
      other.CommitUpdate(*opened, {}, {commit->begin(), commit->end()},
                         [&](Status, const platform::SavedGameMetadata&) { done = true; });
      until([&] { return done; });
      return std::vector<uint8_t>{};
    }
    std::optional<std::vector<uint8_t>> bytes;
    other.ReadBinaryData(*opened, [&](Status, const std::vector<uint8_t>& b) { bytes = b; });
    until([&] { return bytes.has_value(); });
    return bytes;
  }

  // This device's last document, as another device ahead of it at `level` saved it an hour earlier.
  std::string OtherDevicesCopy(int level) {
    contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
    float stepped = 0;
    StepFrame(stepped);
    std::optional<std::string> text =
        engine::File::TryReadAllText(CloudDataManager::LocalFilePath(CloudDataManager::SAVE_FILE_NAME));
    EXPECT_TRUE(text);
    engine::JsonNode document;
    EXPECT_TRUE(engine::JsonNode::ParseStrict(text.value_or("{}"), document));
    engine::JsonNode& info = document["DataInfo"][size_t{0}];
    info.Set("deviceID", std::string("sync-there"));
    info.Set("lastTimeSaved", info["lastTimeSaved"].AsLong() - 3600);
    document["gameData"][size_t{0}].Set("playerLevel", level);
    return document.ToString();
  }

  bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

  testing_support::TempFolder otherFolder_{"cloud-sync-other-device"};
};

TEST_F(CloudSyncWiringTest, SigningInOnTheCityMapAppliesAnotherDevicesCopyAheadAndTheOkOpensTheMenusWithIt) {
  SignedOutOnTheCityMap();
  ASSERT_TRUE(OtherDevice(OtherDevicesCopy(12)));
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_NE(map, nullptr);

  TapTheGameServicesButton();
  ASSERT_TRUE(Shown(map->loginPopup)) << "the map's game-services button opens the login popup";
  TapPath("CloudLoginPopUp/Panel/SignInButton");
  ASSERT_TRUE(StepUntil([&] { return Shown(map->syncSuccess); })) << "no sync popup after the sign-in";
  EXPECT_TRUE(contracts::Get<contracts::CloudSave>().IsSignedIn());
  EXPECT_FALSE(Shown(map->loginPopup));
  EXPECT_FALSE(Shown(map->loadingScreen));
  EXPECT_EQ(map->syncSuccessText->text(), Localization::GetWithArabicFix(Sync::kLoadedTextKey));
  EXPECT_EQ(PlayerExperience::PL(), 12) << "the other device's copy ahead was applied";

  MenuSystem* before = MenuSystem::instance();
  TapPath("CloudSyncSuccessPopUp/Panel/ReloadButton");
  ASSERT_TRUE(StepUntil([&] {
    return MenuSystem::instance() && MenuSystem::instance() != before &&
           programtest::Screen() == StateID::CitySelectionState;
  })) << "the menus did not open again on the city map";
  EXPECT_EQ(PlayerExperience::PL(), 12);
}

// Signed in from the start, the run's decision found another device's copy
// older than three minutes and kept this device's; later, on the city map,
// the other device saves again (this device is back on the network): the
// multi-device check's next pass asks on the map, Yes takes the other
// device's copy through the comparison, and that save is not asked about
// again.
class CloudReconnectWiringTest : public CloudSyncWiringTest {
 protected:
  CloudReconnectWiringTest() : CloudSyncWiringTest("sync-player-reconnect") {}
};

TEST_F(CloudReconnectWiringTest, AnotherDevicesSaveMomentsOldAsksOnTheCityMapAndYesTakesItsCopy) {
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  programtest::ReturningPastaPlayer(6, 7, 10);
  // The other device saved long ago: the start's decision keeps this device's copy.
  ASSERT_TRUE(OtherDevice(R"({"DataInfo":[{"deviceID":"sync-there","timeWhenSaved":"then","lastTimeSaved":1}],)"
                          R"("gameData":[{}]})"));
  engine::SceneManager::LoadScene(program::kFirstScene);
  // On the wall clock too: the cloud read waits for the back end's answer.
  ASSERT_TRUE(StepUntil([this] {
    for (const char* name : {"ConsentAcceptButton", "AcceptButton", "GuestButton", "PlayButton"})
      if (Find(name)) engine::ui::UiDriver::Tap(name);
    return programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled;
  })) << "stuck on screen "
      << static_cast<int>(programtest::Screen());
  ASSERT_TRUE(GooglePlayServices::isLoadCalled()) << "the signed-in start read the cloud";
  // This device's saves of its arrival on the map reach the cloud first (a
  // save made while the one before it was under way follows it there, and
  // the map saves again after its league entry, three seconds on the wall
  // clock): four seconds on, and two seconds on the map without a cloud write.
  const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(4);
  int idleFrames = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        const CloudDataManager* cloud = CloudDataManager::Instance();
        idleFrames = cloud && !cloud->IsProcessing() ? idleFrames + 1 : 0;
        return idleFrames >= 120 && std::chrono::steady_clock::now() >= settled;
      },
      20000))
      << "this device's saves did not end";

  // The other device's save of a moment ago, a level ahead.
  std::string copy = OtherDevicesCopy(11);
  engine::JsonNode document;
  ASSERT_TRUE(engine::JsonNode::ParseStrict(copy, document));
  engine::JsonNode& info = document["DataInfo"][size_t{0}];
  info.Set("lastTimeSaved", info["lastTimeSaved"].AsLong() + 3600);
  ASSERT_TRUE(OtherDevice(document.ToString()));

  // The check's next pass, 150 seconds on.
  auto question = [] {
    auto ui = Corvane::Tarvello::Generi::Ui::GenericUiDependencies::GenericUi();
    return ui && ui->popup && ui->popup->gameObject()->activeInHierarchy() &&
           ui->popup->txtDescription->text() == cloudsave::DataConflictManager::MULTI_DEVICE_INFO_TEXT;
  };
  // The map's own first popups (Zuze's introduction among them) may come
  // first in the queue: the player closes them, and the question follows.
  for (int second = 0; second < 200 && !question(); ++second) {
    CloseTheMapsFirstPopups();
    StepUntil([] { return false; }, 1, 1.0f);
  }
  ASSERT_TRUE(question()) << "the multi-device question did not open on the city map";
  ASSERT_TRUE(Find("YesButton"));
  TapPath("ConfirmationButtons/YesButton");
  ASSERT_TRUE(StepUntil([] { return PlayerExperience::PL() == 11; }, 300)) << "Yes did not take the other copy";
  for (int second = 0; second < 160; ++second) StepUntil([] { return false; }, 1, 1.0f);
  EXPECT_FALSE(question()) << "the same save was asked about again";
}

class CloudSyncToAnEmptyCloudTest : public CloudSyncWiringTest {
 protected:
  CloudSyncToAnEmptyCloudTest() : CloudSyncWiringTest("sync-player-new") {}
};

TEST_F(CloudSyncToAnEmptyCloudTest, SigningInWithAnEmptyCloudSavesThisDevicesCopyAndTheOkClosesThePopup) {
  SignedOutOnTheCityMap();
  CitySelectionState* map = CitySelectionState::instance();
  TapTheGameServicesButton();
  TapPath("CloudLoginPopUp/Panel/SignInButton");
  ASSERT_TRUE(StepUntil([&] { return Shown(map->syncSuccess); }));
  EXPECT_EQ(map->syncSuccessText->text(), Localization::GetWithArabicFix(Sync::kSavedTextKey));
  EXPECT_TRUE(GooglePlayServices::isLoadCalled());
  TapPath("CloudSyncSuccessPopUp/Panel/OkButton");
  EXPECT_FALSE(Shown(map->syncSuccess));
  // This device's copy went to the cloud (its write answers on the wall clock).
  std::optional<std::vector<uint8_t>> bytes;
  for (int look = 0; look < 50 && (!bytes || bytes->empty()); ++look) {
    StepUntil([] { return false; }, 100);
    bytes = OtherDevice(std::nullopt);
  }
  ASSERT_TRUE(bytes && !bytes->empty()) << "nothing went to the cloud";
  const std::optional<contracts::DataInfo> info =
      CloudDataManager::ReadDataInfo(std::string(bytes->begin(), bytes->end()));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->deviceID, engine::SystemInfo::deviceUniqueIdentifier());
}

TEST_F(CloudSyncToAnEmptyCloudTest, ClosingTheLoginPopupKeepsThePlayerSignedOut) {
  SignedOutOnTheCityMap();
  CitySelectionState* map = CitySelectionState::instance();
  TapTheGameServicesButton();
  ASSERT_TRUE(Shown(map->loginPopup));
  TapPath("CloudLoginPopUp/Panel/CloseButton");
  EXPECT_FALSE(Shown(map->loginPopup));
  EXPECT_TRUE(GooglePlayServices::isNoSyncClicked());
  Frames(30);
  EXPECT_FALSE(contracts::Get<contracts::CloudSave>().IsSignedIn());
}

}  // namespace
