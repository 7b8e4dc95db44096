/*
 * Gives the level data tests a closed world: temporary folders in place of the real ones, fakes in
 * place of other systems, and small builders of level JSON. SetUp clears the static state, then
 * sets the cipher and the paths, and only then may a test write files and read levels. The fakes
 * are plain fields that a test changes between reads, since the engine is given the same shared
 * objects. The target passed to LevelObject comes back through the reader and so shows which file
 * and record were chosen.
 */
#pragma once
// A private assets folder and persistent data folder for the level reader,
// level files written into them by the tests, and recording stand-ins for the
// modes' owners (seasonal event, city map, level replay, festival).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/menusystem/MenuSystemLinks.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/LevelReplay.h"
#include "contracts/events/Festival.h"
#include "contracts/events/SeasonalEvent.h"
#include "core/crypto/CipherSettings.h"
#include "core/storage/BasicUtilities.h"
#include "core/storage/EncryptDecryptData.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/level/data/LevelData.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace leveldata_test {

// The tests set `running` and `clicked` apart, because an event that runs but was not clicked must
// leave the normal levels in use.
struct FakeSeasonal : contracts::SeasonalEvent {
  bool running = false;
  int clicked = 0;
  bool EventParticipated() override { return false; }
  bool isSeasonalEventRunning() override { return running; }
  int IsSeasonalEventClicked() override { return clicked; }
  void RunStartCheck() override {}
};

struct FakeCityMap : contracts::CityMapStatics {
  bool playButton = false;
  bool isPlayButtonClicked() override { return playButton; }
  void set_isPlayButtonClicked(bool value) override { playButton = value; }
};

// Levels beyond `normalLevels` of a street are star levels.
struct FakeReplay : contracts::LevelReplay {
  // With 40, level 45 of street 2 is star level 45 - 40 = 5. Streets above 23 have no star levels,
  // whatever the number.
  int normalLevels = 40;
  bool IsStarLevel(int street, int levelNum) override { return street <= 23 && levelNum > normalLevels; }
  int GetStarLevelNumber(int, int levelNum) override { return levelNum - normalLevels; }
};

// The truck's catalogue counts as read while `catalogueRead`.
struct FakeFestival : contracts::Festival {
  int level = 1;
  int hearts = 0;
  bool catalogueRead = true;
  ApplianceUpgrade pans;
  int currentLevelNumber() override { return level; }
  int heartsCollected() override { return hearts; }
  // The pointer leads into this fake, so it holds only as long as the fake lives; null is how an
  // unread catalogue shows itself.
  const ApplianceUpgrade* festivalApplianceUpgrade(int) override { return catalogueRead ? &pans : nullptr; }
};

// A level object whose TARGET tells which record was read.
inline std::string LevelObject(int target, int size = 1, int time = 90, int reference = 7) {
  std::string text = "{\"ReferenceLevel\":" + std::to_string(reference) + ",\"SIZE\":" + std::to_string(size) +
                     ",\"TARGET\":" + std::to_string(target) + ",\"TIME\":" + std::to_string(time);
  // Row keys count from 1 but the first cell from 0, and the fourth cell grows by 5 a row: size 2
  // gives C1 "0,1,30,0,0" and C2 "1,1,30,5,0". A size of 0 or less adds no rows.
  for (int i = 1; i <= size; ++i) {
    text +=
        ",\"C" + std::to_string(i) + "\":\"" + std::to_string(i - 1) + ",1,30," + std::to_string(5 * (i - 1)) + ",0\"";
  }
  return text + "}";
}

// {"<key>": [object]}
inline std::string Flat(const std::string& key, const std::string& object) {
  return "{\"" + key + "\":[" + object + "]}";
}

// {"City<street>": [{"<key>": [object]}]}
inline std::string PerStreet(int street, const std::string& key, const std::string& object) {
  return "{\"City" + std::to_string(street) + "\":[" + Flat(key, object) + "]}";
}

class LevelDataTest : public testing_support::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    // This has to come before the lines below, because it also resets CipherSettings and would
    // undo the test settings.
    ResetStatics();
    using Corvane::Framework::Cryptography::CipherSettings;
    CipherSettings::SetForTests({"LevelsTestPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
    engine::Paths::set_assetsPath(assets_.path());
    engine::Paths::set_persistentDataPath(data_.path());
    engine().SetService<contracts::SeasonalEvent>(seasonal);
    engine().SetService<contracts::CityMapStatics>(cityMap);
  }
  void TearDown() override {
    // The engine goes first, while the statics and paths are still as the test left them; the base
    // class, set up first, is torn down last.
    engine_.reset();
    ResetStatics();
    engine::Paths::ResetForTests();
    EngineTest::TearDown();
  }
  static void ResetStatics() {
    Global::ResetForTests();
    LevelData::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    EncryptDecryptData::ResetForTests();
    Corvane::Framework::Cryptography::CipherSettings::ResetForTests();
  }

  // A file shipped with the application: <assets>/resources/<name>.txt.
  void Packaged(const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(assets_.path()) / "resources" / (name + ".txt");
    // Names such as "LevelData/CityLevelData" contain a folder, which the stream would not create
    // by itself.
    std::filesystem::create_directories(path.parent_path());
    // Opening the stream truncates, so a second call with the same name replaces the whole text.
    std::ofstream(path) << text;
  }
  // A downloaded copy in the persistent folder, enciphered as the downloader keeps it.
  void Downloaded(const std::string& name, const std::string& text) {
    Utilities::BasicUtilities::WriteFile(name, text, true);
  }
  void Demo(bool on) { engine::PlayerPrefs::SetInt("OpenDemoLevel", on ? 1 : 0); }

  // googletest builds a new fixture object for each test, so folders and fakes are never shared
  // between tests.
  testing_support::TempFolder assets_{"leveldata-assets"};
  testing_support::TempFolder data_{"leveldata-data"};
  std::shared_ptr<FakeSeasonal> seasonal = std::make_shared<FakeSeasonal>();
  std::shared_ptr<FakeCityMap> cityMap = std::make_shared<FakeCityMap>();
};

}  // namespace leveldata_test
