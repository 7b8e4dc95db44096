// A data file fetched by the running program's download manager: the text is
// stored enciphered under the server files' key of the build's cipher
// settings, never in the clear, and after a restart of the program on the
// same profile it reads back with the key the restarted program gives. A
// build whose settings hold no server-file key stores nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/versions/DownloadManager.h"
#include "content/versions/RijndaleEnc.h"
#include "contracts/Contract.h"
#include "contracts/RemoteConfig.h"
#include "core/crypto/CipherSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "program/HeadlessProgram.h"
#include "program/ProfileFolder.h"
#include "program/Scenes.h"
#include "state/global/Global.h"
#include "support/TempFolder.h"

namespace {

using Corvane::Framework::Cryptography::CipherSettings;
using programtest::kFrame;

constexpr const char* kUrl = "https://cdn.example/Game+Config+Sheets/DynamicData/LevelData/V_1.1/CityLevelData.txt";
constexpr const char* kFile = "LevelData/CityLevelData";
constexpr const char* kSheet = R"({"levels":[{"id":1,"customers":12},{"id":2,"customers":14}]})";

// Fetch looks up the download manager as soon as a run is constructed, so the first scene is
// loaded and one frame stepped here.
struct DownloadingRun : programtest::HeadlessProgramRun {
  DownloadingRun() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    engine.Step(kFrame);
  }
};

class DownloadedTextJourney : public ::testing::Test {
 protected:
  // Set before a test body constructs its run. Runs within one test share this folder, which is
  // what makes a second run a restart on the same profile.
  void SetUp() override { engine::Paths::set_persistentDataPath(data_.path()); }
  // These settings are process-wide and would otherwise carry over into the next test. The runs
  // are locals of the test body, so they are already destroyed here.
  void TearDown() override {
    CipherSettings::ResetForTests();
    Global::ResetForTests();
    engine::Paths::ResetForTests();
  }
  // Called before a run is constructed, so the program starts with these settings in place.
  static void Settings(bool withServerFiles) {
    CipherSettings::SetForTests({"DownloadedTextPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv",
                                 withServerFiles ? "Journey-Server-Key-0123456789abc" : "",
                                 withServerFiles ? "Journey-Vector-1" : ""});
  }
  // The sheet fetched through the program's download manager; the callback's answer.
  static std::optional<bool> Fetch(DownloadingRun& run) {
    // An empty result means that a service was missing or that no callback came within the frame
    // limit; true or false is the callback's own answer.
    DownloadManager* downloads = DownloadManager::Instance();
    if (!downloads) {
      ADD_FAILURE() << "the program made no download manager";
      return std::nullopt;
    }
    engine::HttpService* http = engine::HttpService::Find();
    if (!http) {
      ADD_FAILURE() << "the program has no web requests";
      return std::nullopt;
    }
    // The reply has to be registered before the download starts, under the same URL that is
    // requested.
    http->UseFakeTransport().AddReply(kUrl, {.status = 200, .body = kSheet});
    std::optional<bool> done;
    downloads->DownloadDataWithURL(kUrl, engine::Paths::persistentDataPath() + "/" + kFile, E_Download_FileType::Text,
                                   [&done](bool ok) { done = ok; });
    // The request advances only as frames are stepped; the limit of 80 keeps a lost callback from
    // hanging the test.
    for (int i = 0; i < 80 && !done; ++i) run.engine.Step(kFrame);
    return done;
  }
  std::string Stored() const {
    // Binary mode keeps the enciphered bytes unchanged. A file that cannot be opened reads as an
    // empty string.
    std::ifstream in(std::filesystem::path(data_.path()) / kFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  testing_support::TempFolder data_{"downloaded-text"};
};

TEST_F(DownloadedTextJourney, AFetchedTextIsStoredEncipheredAndReadsBackAfterARestart) {
  Settings(true);
  {
    // The inner scope destroys the first program before the second one is constructed.
    DownloadingRun run;
    ASSERT_EQ(Fetch(run), std::optional<bool>(true));
  }
  const std::string stored = Stored();
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored.find("levels"), std::string::npos) << "never in the clear";
  // The sheet is 60 bytes, which leaves 12 over a multiple of 16, so text stored as it came would
  // fail here too.
  EXPECT_EQ(stored.size() % 16, 0u);

  DownloadingRun restarted;
  // The restarted run fetches nothing, so the bytes decrypted below come from the first run's
  // file.
  const std::string key = contracts::Get<contracts::RemoteConfig>().JsonEncryptionKey();
  EXPECT_EQ(key, CipherSettings::serverFileKey()) << "the build's key, before any remote configuration";
  const std::vector<uint8_t> bytes(stored.begin(), stored.end());
  EXPECT_EQ(RijndaleEnc().Decrypt(bytes, key), kSheet);
}

TEST_F(DownloadedTextJourney, ABuildWithoutAServerFileKeyStoresNoFetchedText) {
  Settings(false);
  DownloadingRun run;
  // Comparing with a held false also rules out the empty result of a callback that never came.
  EXPECT_EQ(Fetch(run), std::optional<bool>(false)) << "the request ends as failed";
  // Existence is checked directly because Stored returns an empty string for a missing file and an
  // empty one alike.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data_.path()) / kFile));
}

}  // namespace
