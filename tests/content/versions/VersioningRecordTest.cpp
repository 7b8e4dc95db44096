// The packaged record of built-in versions: what it reads, that every version
// it names has its packaged file, and how its handler takes over the remote-
// configuration registry's place.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "VersionsTest.h"
#include "content/versions/AssetVersioning.h"
#include "content/versions/DataVersionHandler.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/storage/VersioningTools.h"
#include "engine/storage/Resources.h"

namespace {

using Corvane::Tarvello::DataVersioning::DataVersionDependency;
using Corvane::Tarvello::DataVersioning::DataVersionHandler;
using versions_tests::VersionsTest;

using VersioningRecordTest = VersionsTest;

// The table from DataFiles() drives the test. Each row gives a resource name, a property name for
// traces, a pointer to the accessor of its version, and whether the file comes once per street, so
// a row added there is checked here without further code.
TEST_F(VersioningRecordTest, ThePackagedRecordNamesAVersionForEveryPackagedDataFile) {
  DataVersionHandler handler;
  // Fatal on failure, because the checks below read the record this call fills, and a record that
  // could not be read leaves empty versions.
  ASSERT_TRUE(handler.InitVersioning());
  const AssetVersioning& versions = handler.AssetVersioning;
  EXPECT_EQ(versions.LevelDataVersion(), "V_1.0");
  for (const AssetVersioning::DataFile& file : AssetVersioning::DataFiles()) {
    SCOPED_TRACE(std::string(file.property));
    // Calls the accessor through the row's member-function pointer, on this handler's record.
    const std::string& version = (versions.*file.version)();
    EXPECT_NO_THROW(Utilities::VersioningTools::GetVersionNo(version)) << version;
    // A per-street file is looked up once per street, its number appended from 0 to
    // kStreetFileCount - 1; any other file is looked up once under its bare name.
    const int copies = file.perStreet ? AssetVersioning::kStreetFileCount : 1;
    for (int street = 0; street < copies; ++street) {
      const std::string name = std::string(file.resourceName) + (file.perStreet ? std::to_string(street) : "");
      // The packaged copy says which version it is, and it is the built-in one.
      std::optional<std::string> text = engine::Resources::LoadText(name);
      // Stops here when the resource is absent, since the next line dereferences the optional.
      ASSERT_TRUE(text) << name;
      // The quotes are part of the search, so a file that says "V_1.01" does not pass for V_1.0.
      EXPECT_NE(text->find("\"" + version + "\""), std::string::npos) << name;
    }
  }
}

TEST_F(VersioningRecordTest, PropertiesReadTheProductionSetOnly) {
  // The Sandbox values are V_9.9, which no Production value uses, so a property reading the wrong
  // set shows up at once. The JSON key and the property may order their words differently:
  // ProductionNewIAPDataVersion answers through IAPNewDataVersion().
  auto parsed = engine::FromJson<AssetVersioning>(
      R"({"SandboxLevelDataVersion":"V_9.9","ProductionLevelDataVersion":"V_1.3",
          "SandboxNewIAPDataVersion":"V_9.9","ProductionNewIAPDataVersion":"V_2.0",
          "ProductionSkuIdDataVersion":"V_1.1","ProductionPlayerProfileAvatarDataVersion":"V_1.2"})");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->LevelDataVersion(), "V_1.3");
  EXPECT_EQ(parsed->IAPNewDataVersion(), "V_2.0");
  EXPECT_EQ(parsed->SkuIdDataVerison(), "V_1.1");
  EXPECT_EQ(parsed->PlayerProfileAvatarDataVerison(), "V_1.2");
}

TEST_F(VersioningRecordTest, AMissingRecordLeavesEveryVersionEmpty) {
  // The resources folder exists but is empty, so the load fails for want of the record and not of
  // the folder.
  const std::filesystem::path empty = root_ / "no-assets";
  std::filesystem::create_directories(empty / "resources");
  engine::Paths::set_assetsPath(empty.string());
  DataVersionHandler handler;
  // Seeds a version first: finding it empty afterwards proves that the failed load clears old
  // values, which a fresh record could not show.
  handler.AssetVersioning.ProductionLevelDataVersion = "V_1.0";
  EXPECT_FALSE(handler.InitVersioning());
  EXPECT_EQ(handler.AssetVersioning.LevelDataVersion(), "");
  EXPECT_TRUE(log().Contains(engine::LogType::Error, "Versioning"));
}

TEST_F(VersioningRecordTest, TheHandlerTakesTheRegistrysPlace) {
  Corvane::Tarvello::Dependepncy::DataDependencies::Initialize();
  DataVersionDependency::Initialize();
  // Read after both Initialize calls, so this is what the registry answers once the handler has
  // taken its place.
  std::shared_ptr<::DataVersionHandler> fromRegistry =
      Corvane::Tarvello::Dependepncy::DataDependencies::DataVersionHandler();
  std::shared_ptr<DataVersionHandler> handler = DataVersionDependency::DataVersionHandler();
  ASSERT_TRUE(handler);
  // Both pointers must have the same class type before their addresses can be compared, hence the
  // cast to the global class.
  EXPECT_EQ(static_cast<::DataVersionHandler*>(handler.get()), fromRegistry.get());
  EXPECT_EQ(handler->HandlerName(), "DataVersionHandler");
}

}  // namespace
