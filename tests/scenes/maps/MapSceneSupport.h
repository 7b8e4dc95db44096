#pragma once
// The fixture of the scene tests that play on a street's level map in the
// real "MainMenu" scene: the start-up scenes' fixture with the maps' statics
// reset, a stand-in "City1" for the pasta street's scene (a tap that leads
// into the street shows as the change of scene), the way to the pasta
// street's level map with the curtain open, a returning player's won levels
// there, a finger's tap on an object and a screenshot written as PNG into
// the test's folder (or $TARVELLO_SCREENSHOT_DIR, for a person to look at).
// UpgradeSceneTest adds the upgrade catalogue for the run and the upgrade
// screens' statics.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "app/sound/SoundState.h"
#include "engine/audio/AudioService.h"
#include "engine/json/JsonNode.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Paths.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/data/LevelDataFiles.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelMapAutoScrollHandler.h"
#include "progression/levelmap/LevelSelection.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/exterior_screen/ExteriorUpgradeState.h"
#include "progression/upgrades/kitchen_screen/UpgradeMenuState.h"
#include "scenes/startup/StartupFlowSupport.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"

namespace startup_flow {

inline constexpr const char* kStreetStandIn = "PastaStreetStandIn";

// How often the tap-refused sound has been played.
inline int Refusals() {
  const std::string clip(SoundClipName(SoundStateInfoOf(SoundState::SFX_BUTTON_TAP_DISABLE).slot));
  int n = 0;
  for (const auto& call : engine::AudioService::Current()->nullBackend()->calls())
    if (call.op == engine::NullAudioBackend::Op::Play && call.clip == clip) ++n;
  return n;
}

class MapSceneTest : public StartupFlowTest {
 protected:
  void SetUp() override {
    StartupFlowTest::SetUp();
    engine::SceneManager::RegisterScene("City1", [] { engine::GameObject::Create(kStreetStandIn); });
  }
  void ResetStatics() override {
    StartupFlowTest::ResetStatics();
    CitySelectionState::ResetForTests();
    LevelSelection::ResetForTests();
    LevelMapAutoScrollHandler::ResetForTests();
    LevelData::ResetForTests();
    PlayerExperience::ResetForTests();
    GameManager::levelNumber = 0;
  }

  // The pasta street's levels won with these stars, from level 1 on; the
  // truck stands at the next one, which is open.
  static void WonPastaStreetLevels(std::initializer_list<int> stars) {
    int level = 0;
    for (int s : stars) Global::starsAchievedPerLevel[static_cast<size_t>(level++)] = s;
    Global::SaveStarsAchievedPerLevel();
    Global::currentLevelNo[0] = level;
    Global::nextLevelNo[0] = level;
    Global::SaveCurrentLevelOfCities();
    Global::latestLevelUnlocked[0] = level + 1;
    Global::SaveCityDetails();
  }

  // The level map is up and its curtain gone.
  static bool OnLevelMap() {
    MenuSystem* host = MenuSystem::instance();
    return host && host->currentStateID == StateID::LevelSelectionState && !MenuSystem::isBackDisabled &&
           !Shown(host->cloudObject.get());
  }

  // Through the start-up scenes to the main menu, then into the scene again
  // on a street's level map the way the game enters it: a new load of the
  // scene with the curtain over it. `onMenu` runs once the main menu is up.
  bool EnterLevelMapOf(int street, const std::function<void()>& onMenu = {}) {
    if (!LaunchToLoginChoice()) return false;
    TapOn("GuestButton");
    if (!RunUntilScene(startup::kMainMenuSceneName, 5)) return false;
    Step(3, kFrame);
    if (onMenu) onMenu();
    Global::cityID = street;
    CitySelectionState::isPlayButtonClicked = false;
    Global::loadLevelSelectionScreen = true;
    engine::SceneManager::LoadScene(startup::kMainMenuSceneName);
    Step(1, kFrame);
    return true;
  }
  // The same, on until the curtain has gone.
  LevelSelection* OpenLevelMapOf(int street, const std::function<void()>& onMenu = {}) {
    if (!EnterLevelMapOf(street, onMenu)) return nullptr;
    if (!RunUntil(OnLevelMap, 5, "the level map, the curtain gone")) return nullptr;
    Step(2, kFrame);
    return LevelSelection::instance();
  }
  LevelSelection* OpenPastaStreetLevelMap() { return OpenLevelMapOf(0); }

  // A finger's tap on the middle of the object, through the event system.
  void Tap(engine::GameObject* go) {
    ASSERT_TRUE(Shown(go)) << (go ? go->name() : "nothing");
    const engine::Rect r = engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(go), nullptr);
    ASSERT_TRUE(engine::ui::UiDriver::TapAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f})) << go->name();
    Step(1, kFrame);
  }
  template <class C>
  void Tap(const engine::Ref<C>& c) {
    Tap(c ? c->gameObject() : nullptr);
  }
  void Tap(const engine::Ref<engine::GameObject>& go) { Tap(go.get()); }

  engine::Image Shoot(const std::string& name) {
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    const std::string folder = keep && *keep ? std::string(keep) : (root_ / "shots").string();
    std::filesystem::create_directories(folder);
    Step(1, kFrame);
    const std::string path = folder + "/" + name + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
    return image;
  }
};

class UpgradeSceneTest : public MapSceneTest {
 protected:
  void SetUp() override {
    MapSceneTest::SetUp();
    // As the program's scene registration does: the catalogue for the run.
    InstallUpgradeManagerForRun();
  }
  void ResetStatics() override {
    MapSceneTest::ResetStatics();
    UpgradeManager::ResetForTests();
    ExteriorUpgradeState::ResetForTests();
    UpgradeMenuState::ResetForTests();
  }

  // A returning player past the upgrade screens' lessons, with the pasta
  // street's first three levels won.
  static void ReturningUpgradePlayer() {
    GameManagerWallet::set_TC(1250);
    GameManagerWallet::set_TG(35);
    PlayerExperience::set_PL(4);
    Global::set_isWelcomingOnBoardingDone(true);
    Global::set_isExteriorUpgradeOnBoardingDone(true);
    Global::set_isUpgradeScreenOnBoardingDone(true);
    WonPastaStreetLevels({3, 3, 3});
  }
};

// The game's assets folder as links, with the packaged level data file
// `file` ("LevelData/CityLevelData") written anew holding only `keys` of the
// shipped file, those in `spoiled` with two more names that would meet when
// written; the folder the game reads its assets from is back as it was when
// this goes.
class PackagedLevelsWith {
 public:
  PackagedLevelsWith(const testing_support::TempFolder& into, const std::string& file,
                     const std::vector<std::string>& keys, const std::set<std::string>& spoiled = {})
      : original_(engine::Paths::assetsPath()) {
    namespace fs = std::filesystem;
    std::string text = "{";
    for (const std::string& key : keys) {
      const engine::JsonNode* record = LevelDataFiles::FindLevel(file, key);
      EXPECT_NE(record, nullptr) << key;
      if (!record) continue;
      std::string dumped = record->Dump();
      if (spoiled.count(key)) dumped.insert(1, "\"b\xBFg\":1,\"b\xC2\xBFg\":2,");
      text += (text.size() > 1 ? ",\"" : "\"") + key + "\":[" + dumped + "]";
    }
    const fs::path root = into.path();
    auto mirror = [](const fs::path& from, const fs::path& to, const std::string& except) {
      fs::create_directories(to);
      for (const fs::directory_entry& e : fs::directory_iterator(from))
        if (e.path().stem() != except) fs::create_symlink(e.path(), to / e.path().filename());
    };
    const fs::path shipped = original_;
    for (const fs::directory_entry& e : fs::directory_iterator(shipped))
      if (e.path().filename() != "resources") fs::create_symlink(e.path(), root / e.path().filename());
    const fs::path folder = fs::path(file).parent_path();
    const std::string stem = fs::path(file).filename().string();
    mirror(shipped / "resources", root / "resources", folder.string());
    mirror(shipped / "resources" / folder, root / "resources" / folder, stem);
    std::ofstream(root / "resources" / folder / (stem + ".txt")) << text << "}";
    engine::Paths::set_assetsPath(root.string());
    LevelData::ResetForTests();
  }
  ~PackagedLevelsWith() {
    engine::Paths::set_assetsPath(original_);
    LevelData::ResetForTests();
  }

 private:
  std::string original_;
};

}  // namespace startup_flow
