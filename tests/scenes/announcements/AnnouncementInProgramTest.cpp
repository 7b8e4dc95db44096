// The announcement popup in the running program against the local back end,
// at a landscape and a portrait screen: the shipped record cached on the
// device, entering the city map asks the contract, which reaches the
// notifications' handlers; the bundle the back end serves is fetched, the
// popup built from its template and shown by the popup queue over the map.
// Its pictures are kept in $TARVELLO_SCREENSHOT_DIR when set. The popup
// closes with its close button and with the back key, and the map is shown
// again.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "content/paths/AwsConstants.h"
#include "contracts/Contract.h"
#include "contracts/Notifications.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonNode.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "program/ProgramWithBackend.h"
#include "services/notifications/announcements/AnnouncementHandlers.h"
#include "services/notifications/announcements/AnnouncementViews.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"

namespace {

namespace fs = std::filesystem;
namespace an = notifications::announcements;

struct Size {
  int width;
  int height;
  const char* name;
};

// The shipped record of "AnnouncementPopup", as the dispatcher caches it.
std::string ShippedRecord() {
  const std::optional<std::string> text =
      engine::File::TryReadAllText(engine::Paths::assetsPath() + "/content/RemoteConfig/RemoteConfigValues.json");
  if (!text) return {};
  engine::JsonNode file, envelope;
  if (!engine::JsonNode::ParseStrict(*text, file) || !file.Find("AnnouncementPopup")) return {};
  if (!engine::JsonNode::ParseStrict(file.Find("AnnouncementPopup")->text(), envelope)) return {};
  const engine::JsonNode* data = envelope.Find("experimentData");
  return data ? data->Dump() : std::string();
}

class AnnouncementInProgram : public programtest::ProgramWithBackendTest, public ::testing::WithParamInterface<Size> {
 protected:
  AnnouncementInProgram() : ProgramWithBackendTest("announcement-program", "AnnouncementInProgram#1") {
    // The shipped bundle, served by the test's back end.
    fs::create_directories(data_.path() + "/EventAssets");
    fs::copy(engine::Paths::assetsPath() + "/content/EventAssets/Announcement",
             data_.path() + "/EventAssets/Announcement", fs::copy_options::recursive);
  }
  void BeforeTheProgramStarts() override {
    // The content and the time service are the test's back end.
    ::setenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable, server_->baseUrl().c_str(), 1);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    SessionHandler::ResetForTests();
    // A new process: the registry and the scene singletons start empty.
    ::DependencyResolver::ResetForTests();
    an::AnnouncementUiManager::ResetForTests();
  }
  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : data_.path() + "/shots";
    fs::create_directories(folder_);
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    an::AnnouncementUiManager::ResetForTests();
  }

  bool ReachTheMenusOnTheWallClock() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    return StepUntil(
        [] {
          const StateID at = programtest::Screen();
          if ((at == StateID::MainMenuState || at == StateID::CitySelectionState) && !MenuSystem::isBackDisabled)
            return true;
          for (const char* name : {"ConsentAcceptButton", "AcceptButton", "GuestButton", "PlayButton"})
            if (engine::GameObject* go = engine::GameObject::Find(name); go && go->activeInHierarchy())
              engine::ui::UiDriver::Tap(name);
          return false;
        },
        4000, 1.0f / 30.0f, true);
  }
  // Whether a tap at the middle of the object reaches it.
  static bool Tappable(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go && go->activeInHierarchy() && engine::ui::ScreenRectOf(go).has_value();
  }
  void Shoot(const std::string& view) {
    engine_.Step(1.0f / 60.0f);
    engine::ui::UiModule::UpdateLayout();
    const std::string path = folder_ + "/" + view + "_" + GetParam().name + ".png";
    ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
    engine::Image shot;
    ASSERT_TRUE(engine::Image::LoadPng(path, shot)) << path;
    EXPECT_EQ(shot.width(), GetParam().width);
  }
  // The object's screen rect lies inside the screen.
  void ExpectOnScreen(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    ASSERT_TRUE(go && go->activeInHierarchy()) << name << " does not show";
    const std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    ASSERT_TRUE(r) << name;
    EXPECT_GE(r->xMin(), 0) << name << " leaves the screen";
    EXPECT_LE(r->xMax(), GetParam().width) << name << " leaves the screen";
    EXPECT_GE(r->yMin(), 0) << name << " leaves the screen";
    EXPECT_LE(r->yMax(), GetParam().height) << name << " leaves the screen";
  }

  std::string folder_;
};

// The player of this run, the shipped record cached as the dispatcher caches it.
void ReturningPlayerWithTheShippedRecord() {
  programtest::ReturningPastaPlayer(3, 4, 5);
  Global::set_IsDemoLevelCompleted(true);
  engine::PlayerPrefs::SetString("FirebaseAnnouncementDataPp", ShippedRecord());
}

bool BundleOnDevice() {
  return engine::File::Exists(engine::Paths::persistentDataPath() + "/Announcement/EventAssets/announcementbundle");
}

using AnnouncementFirstRun = AnnouncementInProgram;

TEST_P(AnnouncementFirstRun, EnteringTheCityMapFetchesTheBundleAndBuildsThePopupThroughTheNotifications) {
  ASSERT_FALSE(ShippedRecord().empty()) << "no shipped announcement record";
  ReturningPlayerWithTheShippedRecord();
  ASSERT_TRUE(ReachTheMenusOnTheWallClock()) << "at screen " << static_cast<int>(programtest::Screen());
  // The registry's objects are the notifications' own.
  using Corvane::Tarvello::Dependepncy::DataDependencies;
  EXPECT_TRUE(std::dynamic_pointer_cast<an::AnnouncementManager>(DataDependencies::AnnouncementManager()));
  EXPECT_TRUE(std::dynamic_pointer_cast<an::AnnouncementBundleHandler>(DataDependencies::AnnouncementBundleHandler()));
  contracts::Notifications& notifications = contracts::Get<contracts::Notifications>();
  ASSERT_TRUE(StepUntil(
      [&] {
        if (programtest::Screen() == StateID::MainMenuState && !MenuSystem::isBackDisabled &&
            programtest::Shown("PlayButton"))
          engine::ui::UiDriver::Tap("PlayButton");
        return notifications.announcementObj() != nullptr;
      },
      4000, 1.0f / 30.0f, true))
      << "no popup built; screen " << static_cast<int>(programtest::Screen());
  EXPECT_TRUE(BundleOnDevice()) << "fetched from the back end";
  EXPECT_EQ(engine::PlayerPrefs::GetString("AnnouncementAssetBundleVersion"), "V_1.0");
  EXPECT_EQ(notifications.announcementObj()->name(), "AnnouncementPopup");
  EXPECT_TRUE(notifications.IsAnnouncementUnlocked());
  EXPECT_FALSE(notifications.IsAnnouncementBundleDue()) << "loaded: the next entry fetches nothing";
}

// A later start: the bundle fetched before is on the device, so it opens as
// the city map is entered and the queue shows the announcement at launch.
TEST_P(AnnouncementInProgram, ALaterStartShowsTheAnnouncementOverTheMapAndItCloses) {
  ReturningPlayerWithTheShippedRecord();
  fs::create_directories(engine::Paths::persistentDataPath() + "/Announcement/EventAssets");
  fs::copy_file(data_.path() + "/EventAssets/Announcement/Android/V_1.0/announcementbundle",
                engine::Paths::persistentDataPath() + "/Announcement/EventAssets/announcementbundle");
  engine::PlayerPrefs::SetString("AnnouncementAssetBundleVersion", "V_1.0");

  ASSERT_TRUE(ReachTheMenusOnTheWallClock()) << "at screen " << static_cast<int>(programtest::Screen());
  ASSERT_TRUE(StepUntil(
      [] {
        if (programtest::Shown("AnnouncementPopup")) return true;
        // Zuze's introduction may have its turn in the queue first: closed
        // as a player closes it.
        if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
        if (programtest::Screen() == StateID::MainMenuState && !MenuSystem::isBackDisabled &&
            programtest::Shown("PlayButton"))
          engine::ui::UiDriver::Tap("PlayButton");
        return false;
      },
      4000, 1.0f / 30.0f, true))
      << "no announcement over the map; screen " << static_cast<int>(programtest::Screen())
      << ", popup built: " << (contracts::Get<contracts::Notifications>().announcementObj() != nullptr);
  EXPECT_EQ(contracts::Get<contracts::Notifications>().announcementObj(),
            engine::GameObject::Find("AnnouncementPopup"));
  ExpectOnScreen("AnnouncementCta1");
  ExpectOnScreen("AnnouncementCloseButton");
  Shoot("AnnouncementOverTheMap");

  ASSERT_TRUE(engine::ui::UiDriver::Tap("AnnouncementCloseButton"));
  engine_.Step(1.0f / 30.0f);
  EXPECT_FALSE(programtest::Shown("AnnouncementPopup")) << "the close button closes it";
  EXPECT_FALSE(contracts::Get<contracts::Notifications>().OnBack()) << "a closed popup leaves the back key alone";

  // Opened again, the back key closes it.
  contracts::Get<contracts::Notifications>().EnablePopup();
  engine_.Step(1.0f / 30.0f);
  ASSERT_TRUE(programtest::Shown("AnnouncementPopup"));
  EXPECT_TRUE(contracts::Get<contracts::Notifications>().OnBack());
  EXPECT_FALSE(programtest::Shown("AnnouncementPopup"));
}

INSTANTIATE_TEST_SUITE_P(Screens, AnnouncementInProgram,
                         ::testing::Values(Size{1280, 720, "1280x720"}, Size{600, 800, "600x800"}),
                         [](const ::testing::TestParamInfo<Size>& size) { return std::string(size.param.name); });
INSTANTIATE_TEST_SUITE_P(Landscape, AnnouncementFirstRun, ::testing::Values(Size{1280, 720, "1280x720"}),
                         [](const ::testing::TestParamInfo<Size>& size) { return std::string(size.param.name); });

}  // namespace
