// The packaged build record and the live-ops switch record.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/app/AppFixture.h"
#include "core/app/BuildInfo.h"
#include "core/app/OptionalFeature.h"
#include "engine/json/JsonRecord.h"

namespace {

using app_tests::AppFixture;
using Corvane::Core::Common::LiveOps::OptionalFeature;

// Checks how two JSON-backed records behave when their source is complete, partial, absent or
// broken. The build record is read through the engine's assets path, so a test that needs its own
// text points that path at a private folder before it calls Load. The feature record is parsed
// straight from a string and needs no fixture.
class SharedRecordsTest : public AppFixture {
 protected:
  // A private assets folder whose resources/BuildInfo.json holds text.
  void UseBuildInfoText(const std::string& text) {
    const auto assets = dataDir_ / "assets";
    std::filesystem::create_directories(assets / "resources");
    // An empty text writes no file at all, which stands for a missing record. It does not remove a
    // file written earlier, so a test that needs the missing case must run it first.
    if (!text.empty()) std::ofstream(assets / "resources" / "BuildInfo.json") << text;
    engine::Paths::set_assetsPath(assets.string());
  }
};

TEST_F(SharedRecordsTest, ShippedBuildRecordReadsCompletely) {
  std::optional<BuildInfo> info = BuildInfo::Load();
  ASSERT_TRUE(info.has_value());
  EXPECT_FALSE(info->packageName.empty());
  EXPECT_FALSE(info->packageId.empty());
  EXPECT_FALSE(info->appVersion.empty());
  EXPECT_GT(info->versionCode, 0);
  EXPECT_FALSE(info->engineVersion.empty());
  EXPECT_FALSE(info->releaseStage.empty());
}

TEST_F(SharedRecordsTest, BuildRecordFieldsComeFromTheResource) {
  UseBuildInfoText(
      R"({"packageName":"Tarvello","packageId":"com.example.tarvello","appVersion":"2.4.1","versionCode":241,)"
      R"("engineVersion":"e-9","releaseStage":"beta"})");
  std::optional<BuildInfo> info = BuildInfo::Load();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->packageId, "com.example.tarvello");
  EXPECT_EQ(info->appVersion, "2.4.1");
  EXPECT_EQ(info->versionCode, 241);
  EXPECT_EQ(info->engineVersion, "e-9");
  EXPECT_EQ(info->releaseStage, "beta");
}

TEST_F(SharedRecordsTest, MissingOrDamagedBuildRecordGivesNothing) {
  engine::LogCapture capture;
  UseBuildInfoText("");
  EXPECT_FALSE(BuildInfo::Load().has_value());
  // A missing record is a quiet outcome: no value and no warning. Only the damaged text below has
  // to be reported.
  EXPECT_EQ(capture.Count(engine::LogType::Warning), 0u);

  // The object breaks off after the colon, so parsing fails although the resource itself is found.
  UseBuildInfoText("{\"versionCode\": ");
  EXPECT_FALSE(BuildInfo::Load().has_value());
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "The packaged build record \"BuildInfo\" could not be read."));
}

TEST(OptionalFeatureTest, MembersMissingFromTheConfigurationKeepTheirDefaults) {
  const OptionalFeature fresh;
  EXPECT_FALSE(fresh.isActive);
  EXPECT_EQ(fresh.coolDownInSeconds, 60u);
  EXPECT_EQ(fresh.max, 1u);

  // The text leaves out coolDownInSeconds, so 60 has to survive from the member's initialiser
  // while max goes from 1 to 3.
  std::optional<OptionalFeature> read = engine::FromJson<OptionalFeature>(R"({"isActive":true,"max":3})");
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(read->isActive);
  EXPECT_EQ(read->coolDownInSeconds, 60u);
  EXPECT_EQ(read->max, 3u);
  EXPECT_EQ(engine::ToJson(fresh), R"({"isActive":false,"coolDownInSeconds":60,"max":1})");
}

}  // namespace
