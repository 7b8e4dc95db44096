// The game data document as the loading scene reads it: which copy is read
// (the downloaded one only while it reads as a document), what each owner's
// step leaves behind, and the ad configuration file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/splash/SplashGameData.h"
#include "core/crypto/CipherSettings.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Resources.h"
#include "progression/upgrades/catalogue/RVFUpgradeManager.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "services/liveops/serverdata/AdConfigResponse.h"
#include "services/liveops/serverdata/ConfigResponse.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using liveops::AdConfigResponse;
using liveops::ConfigResponse;
using Utilities::BasicUtilities;

// Names both copies: the packaged resource, and the downloaded file that a test writes under the
// persistent data path.
constexpr const char* kGameData = "ProductData/ServerData";

// The owners of the document's sections keep their state in statics, so the fixture clears them
// before and after every test. The persistent data path points at a temporary folder, so no
// downloaded copy exists until a test writes one.
class ServerDataDocumentsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Paths::set_persistentDataPath(data_.path());
    Reset();
    capture_ = std::make_unique<engine::LogCapture>();
  }
  void TearDown() override {
    capture_.reset();
    Reset();
    engine::Paths::ResetForTests();
    EngineTest::TearDown();
  }
  // Also called between table rows. Without it a burn time or progress trail left by one row could
  // satisfy the checks of the next.
  static void Reset() {
    Global::ResetForTests();
    UpgradeManager::ResetForTests();
    RVFUpgradeManager::ResetForTests();
    BasicUtilities::ResetForTests();
    SplashGameDataProgress::ResetForTests();
  }
  static std::string Packaged() { return engine::Resources::LoadText(kGameData).value_or(""); }
  // The packaged document with another burn time, so a test sees which copy
  // the owners were handed.
  static std::string WithBurnTime(int seconds) {
    // Edits the text in place, so everything but the number stays byte for byte as packaged;
    // WithBurnTime(11) turns the 8 into 11. The search depends on the exact spacing. If it finds
    // nothing, the test is marked failed and the unchanged text is returned.
    std::string text = Packaged();
    const std::string from = R"("ingredient_burntime": 8)";
    const size_t at = text.find(from);
    if (at == std::string::npos)
      ADD_FAILURE() << "the packaged burn time moved";
    else
      text.replace(at, from.size(), R"("ingredient_burntime": )" + std::to_string(seconds));
    return text;
  }

  testing_support::TempFolder data_{"server-data"};
  std::unique_ptr<engine::LogCapture> capture_;
};

TEST_F(ServerDataDocumentsTest, WithoutADownloadedCopyThePackagedDocumentIsHandedToEveryOwner) {
  // Cleared first, so the 8 expected below can only have come from this read.
  Global::dishBurnTime = 0;
  ConfigResponse response;
  response.ReadDataFromText();
  EXPECT_EQ(response.filename, kGameData);
  EXPECT_EQ(Global::gameData, Packaged());
  EXPECT_FLOAT_EQ(SplashGameDataProgress::progressCounter, 0.1f);
  // The trail is compared as a whole, so a step that is skipped, repeated or out of order fails
  // the test.
  EXPECT_EQ(SplashGameDataProgress::reachedCounter, "100 200 300 400 500 600 700 800 900 ");
  EXPECT_EQ(Global::dishBurnTime, 8);
  EXPECT_FALSE(UpgradeManager::loadPending()) << "the catalogue was read from the document";
  EXPECT_FALSE(Global::dailyRewardData.empty()) << "the daily-reward table waits for its owner";
}

TEST_F(ServerDataDocumentsTest, ADownloadedCopyIsReadOnlyWhileItReadsAsADocument) {
  // burnTime tells which copy was used: the downloaded document says 11 and the packaged one 8.
  // enciphered is passed on to WriteFile, so a row can store its text enciphered or as it stands.
  struct Case {
    const char* label;
    std::string stored;
    bool enciphered;
    int burnTime;  // what the owners were handed
  };
  // Only the first row is a whole document and gives 11. The cut one keeps its first 4000
  // characters, so its JSON is not closed, and like the others it must fall back to 8.
  const Case cases[] = {
      {"a downloaded document", WithBurnTime(11), true, 11},
      {"a web page kept by an older build", "<html>Sign in</html>", true, 8},
      {"text that deciphers to nothing", "bm90IGEgY2lwaGVyIHRleHQ=", false, 8},
      {"a document cut short", WithBurnTime(11).substr(0, 4000), true, 8},
      {"an empty file", "", false, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Reset();
    Global::dishBurnTime = 0;
    // Every row writes to the same path, so it replaces the copy left by the row before.
    BasicUtilities::WriteFile(kGameData, c.stored, c.enciphered);
    ConfigResponse().ReadDataFromText();
    EXPECT_EQ(Global::dishBurnTime, c.burnTime);
    EXPECT_FALSE(Global::gameData.empty());
    EXPECT_EQ(SplashGameDataProgress::reachedCounter, "100 200 300 400 500 600 700 800 900 ");
  }
  // capture_ runs across the whole loop, so the warning is looked for once, after the last row.
  EXPECT_TRUE(capture_->Contains(engine::LogType::Warning, "the packaged copy is used"));
}

TEST_F(ServerDataDocumentsTest, ASectionItsOwnerCannotReadLeavesTheOthersTheirs) {
  // The upgrade catalogue refuses a product list that is not a list.
  std::string text = WithBurnTime(13);
  // 12 is the length of "Product_ID" with its quotes. The list that followed now belongs to
  // "Unused_ID" and "Product_ID" is 5, so the document is still valid JSON and the fault lies in
  // one section alone.
  text.replace(text.find("\"Product_ID\""), 12, "\"Product_ID\": 5, \"Unused_ID\"");
  // Goes straight to the parse, without the choice between downloaded and packaged copy.
  ConfigResponse().ParseGameDataResult(text);
  EXPECT_TRUE(capture_->Contains(engine::LogType::Error, "Error: "));
  // The burn time is read after the catalogue, so 13 shows that the parse went on past the error.
  EXPECT_EQ(Global::dishBurnTime, 13) << "the burn time came after the catalogue";
  EXPECT_EQ(SplashGameDataProgress::reachedCounter, "100 200 300 400 500 600 700 800 900 ");
}

// The festival truck's catalogue is read beside the game data: one that does
// not read is named and keeps the truck's levels shut, and every owner of the
// game data still gets its section.
TEST_F(ServerDataDocumentsTest, ATruckCatalogueThatDoesNotReadLeavesTheOtherOwnersTheirs) {
  // Both texts are loaded before the loop moves the assets path, since the resources are then
  // looked up in the temporary folder.
  const std::string gameData = Packaged();
  const std::string catalogue = engine::Resources::LoadText(RVFUpgradeManager::kFileName).value_or("");
  ASSERT_FALSE(catalogue.empty());
  struct Case {
    const char* label;
    std::optional<std::string> shipped;  // none: no file
  };
  // The last row cuts the text at its last appliance entry and closes the list and the object
  // again. It is valid JSON that is one appliance short, so it is the content that must be
  // refused, not the syntax.
  const Case cases[] = {
      {"not JSON", std::string("{\"RVFCaribbean_Product_ID\": [")},
      {"no file", std::nullopt},
      {"the appliances cut to six", catalogue.substr(0, catalogue.rfind(",\n  {\n   \"appliance_name\"")) + "\n ]\n}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Reset();
    // A new folder for each row, so the "no file" row cannot find a catalogue written by an
    // earlier one.
    testing_support::TempFolder assets{"server-data-assets"};
    const std::filesystem::path resources = std::filesystem::path(assets.path()) / "resources";
    std::filesystem::create_directories(resources / "ProductData");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything reads it.
    std::ofstream(resources / "ProductData" / "ServerData.txt") << gameData;
    if (c.shipped) std::ofstream(resources / "RVFServerData.txt") << *c.shipped;
    engine::Paths::set_assetsPath(assets.path());
    Global::dishBurnTime = 0;
    // A capture of its own for each row, so an error logged by an earlier row cannot satisfy the
    // checks below.
    engine::LogCapture log;

    ConfigResponse().ReadDataFromText();

    EXPECT_FALSE(RVFUpgradeManager::IsRead());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "RVFServerData does not read as the festival truck's catalogue"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the truck's levels do not start"));
    EXPECT_EQ(Global::gameData, gameData);
    EXPECT_EQ(SplashGameDataProgress::reachedCounter, "100 200 300 400 500 600 700 800 900 ");
    EXPECT_EQ(Global::dishBurnTime, 8) << "the burn time, read last, still came";
    EXPECT_FALSE(UpgradeManager::loadPending()) << "the streets' catalogue was read";
    // Done before the temporary assets folder goes at the end of the row. The reset drops the
    // persistent data path too, so it is set again.
    engine::Paths::ResetForTests();
    engine::Paths::set_persistentDataPath(data_.path());
  }
  // The shipped one reads.
  ConfigResponse().ReadDataFromText();
  EXPECT_TRUE(RVFUpgradeManager::IsRead());
}

TEST_F(ServerDataDocumentsTest, TheServerFileKeyIsTheCipherSetting) {
  // Compared with the setting itself, so the key is not written out in the test.
  const std::string key = ConfigResponse::JsonEncryptionKey();
  EXPECT_EQ(key, Corvane::Framework::Cryptography::CipherSettings::serverFileKey());
  EXPECT_EQ(key.size(), 32u);
}

TEST_F(ServerDataDocumentsTest, TheAdConfigurationIsFilledOnceAndReplacedWhole) {
  // No file exists yet, so this first read fills it from the packaged resource, with a newline
  // added.
  AdConfigResponse ads;
  ads.ReadDataFromText();
  const std::string packaged = engine::Resources::LoadText(AdConfigResponse::kResourceName).value_or("");
  ASSERT_FALSE(packaged.empty());
  EXPECT_EQ(engine::File::ReadAllText(AdConfigResponse::FilePath()), packaged + "\n");

  // The longer text goes first on purpose: if the second write did not cut the file, the tail of
  // the first would remain after {"second":1}.
  ads.WriteAdDataIntoText(R"({"first":"a much longer text than the second one"})");
  ads.WriteAdDataIntoText(R"({"second":1})");
  EXPECT_EQ(engine::File::ReadAllText(AdConfigResponse::FilePath()), "{\"second\":1}\n");
  EXPECT_EQ(ads.text, "{\"second\":1}\n");

  // The file now differs from the packaged text, so a second filling would be seen here.
  ads.ReadDataFromText();
  EXPECT_EQ(ads.text, "{\"second\":1}\n") << "a file that exists is not filled again";
}

}  // namespace
