// Data files in the persistent folder (read with packaged fallback, enciphered
// writes, refused names), the version decision, and the three small helpers.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/storage/BasicUtilities.h"
#include "core/storage/StorageFixture.h"
#include "core/storage/Utility.h"
#include "core/storage/VersioningTools.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/system/Random.h"

namespace {

using storage_tests::kStoredJson;
using storage_tests::StorageFixture;
using Utilities::BasicUtilities;
using Utilities::VersioningTools;
using AssetCacheType = Utilities::VersioningTools::AssetCacheType;

// The plain text of kStoredJson: enciphering it has to give exactly that stored form, as the write
// test checks.
const std::string kJson = R"({"coins":250,"chef":"Zoë"})";

class DataFilesTest : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    // Packaged resources of this test, next to the shipped cipher settings.
    assets_ = root_ / "assets";
    std::filesystem::create_directories(assets_ / "resources");
    // The source is the assets path still in force, so this copy has to come before the path is
    // switched below.
    std::filesystem::copy_file(engine::Paths::assetsPath() + "/resources/CipherSettings.json",
                               assets_ / "resources" / "CipherSettings.json");
    engine::Paths::set_assetsPath(assets_.string());
  }
  // The name includes the file's extension, while reads leave it out: a packaged
  // "IAP/NewIAPConfig.json" is found as "IAP/NewIAPConfig", and a ".txt" file is found the same
  // way.
  void Package(const std::string& name, const std::string& text) {
    WriteRaw((assets_ / "resources" / name).string(), text);
  }
  std::filesystem::path assets_;
};

TEST_F(DataFilesTest, PlainStoredFileReadsUnchangedThroughTheDecipher) {
  WriteRaw(DataFile("Carnival/CarnivalConfig"), kJson);
  EXPECT_EQ(BasicUtilities::ReadTextFile("Carnival/CarnivalConfig", true), kJson);
  EXPECT_EQ(BasicUtilities::ReadTextFile("Carnival/CarnivalConfig", false), kJson);
}

// A plain file used to go through the cipher and log "decrypt Exception" at
// every read, so a real failure did not stand out and named no file.
TEST_F(DataFilesTest, OnlyAFileThatReallyDoesNotDecipherIsReportedByName) {
  // Three bytes of UTF-8 mark, then white space. The mark is dropped but the white space stays,
  // and the text still counts as plain JSON although the brace is not its first character.
  Package("LevelData/CityLevelData.txt", "\xEF\xBB\xBF\n  " + kJson);
  WriteRaw(DataFile("Carnival/CarnivalConfig"), "[1, 2]");
  WriteRaw(DataFile("IAP/NewIAPConfig"), kStoredJson);
  {
    engine::LogCapture log;
    EXPECT_EQ(BasicUtilities::ReadTextFile("LevelData/CityLevelData", true), "\n  " + kJson) << "the mark is dropped";
    EXPECT_EQ(BasicUtilities::ReadTextFile("Carnival/CarnivalConfig", true), "[1, 2]");
    EXPECT_EQ(BasicUtilities::ReadTextFile("IAP/NewIAPConfig", true), kJson);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u) << "plain and enciphered files read without a word";
  }
  // Spaces and "!" do not belong to Base64, and the text does not start like JSON, so it passes
  // neither as plain nor as enciphered. The reader still gets the text unchanged, with one
  // warning.
  WriteRaw(DataFile("Broken/Data"), "this is neither JSON nor Base64!");
  engine::LogCapture log;
  EXPECT_EQ(BasicUtilities::ReadTextFile("Broken/Data", true), "this is neither JSON nor Base64!");
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "The data file \"Broken/Data\" could not be deciphered"));
  std::string problem;
  // The lower-level call reports failure through its result and puts the reason in problem, so the
  // caller can add the file's name.
  EXPECT_FALSE(BasicUtilities::DecipherDataText("this is neither JSON nor Base64!", &problem));
  EXPECT_FALSE(problem.empty());
}

TEST_F(DataFilesTest, EncipheredWriteCreatesTheFoldersAndReadsBack) {
  BasicUtilities::WriteFile("Leaderboard/Season/LeagueData", kJson, true);
  EXPECT_EQ(ReadRaw(DataFile("Leaderboard/Season/LeagueData")), kStoredJson);
  EXPECT_TRUE(BasicUtilities::CheckIfFileExist("Leaderboard/Season/LeagueData"));
  EXPECT_EQ(BasicUtilities::ReadTextFile("Leaderboard/Season/LeagueData", true), kJson);
  // Reading without the decipher shows the stored form, which proves that the file itself is
  // enciphered.
  EXPECT_EQ(BasicUtilities::ReadTextFile("Leaderboard/Season/LeagueData", false), kStoredJson);
}

TEST_F(DataFilesTest, PlainWriteKeepsTheBytesAndReplacesTheFile) {
  // The zero byte and 0xFF would be lost or changed by any handling as text.
  const std::vector<uint8_t> bytes = {'a', 0, 0xFF, '\n'};
  BasicUtilities::WriteFile("IAP/NewIAPConfig", std::span<const uint8_t>(bytes), false);
  // The second write is shorter, so bytes left at the end would show that the old file was written
  // over instead of replaced.
  BasicUtilities::WriteFile("IAP/NewIAPConfig", std::span<const uint8_t>(bytes).first(2), false);
  // The length 2 is given explicitly, because a string built from the literal alone would stop at
  // the zero byte and hold just "a".
  EXPECT_EQ(ReadRaw(DataFile("IAP/NewIAPConfig")), std::string("a\0", 2));
}

TEST_F(DataFilesTest, MissingFileFallsBackToThePackagedCopyThenToNothing) {
  Package("IAP/NewIAPConfig.json", kJson);
  EXPECT_EQ(BasicUtilities::ReadTextFile("IAP/NewIAPConfig", true), kJson);
  EXPECT_FALSE(BasicUtilities::CheckIfFileExist("IAP/NewIAPConfig"));  // packaged copies do not count
  // With neither a stored nor a packaged copy the result is empty text, not an exception, so
  // callers have to check for it.
  EXPECT_EQ(BasicUtilities::ReadTextFile("Nowhere/Config", true), "");
  EXPECT_EQ(BasicUtilities::ReadTextFile("Nowhere/Config", false), "");
  // The stored copy wins over the packaged one.
  WriteRaw(DataFile("IAP/NewIAPConfig"), "{}");
  EXPECT_EQ(BasicUtilities::ReadTextFile("IAP/NewIAPConfig", true), "{}");
}

TEST_F(DataFilesTest, NamesThatWouldLeaveTheDataFolderAreRefused) {
  // A real file beside the data folder: a name that got through would read "secret" instead of
  // nothing, and the last check shows that no refused write changed it.
  WriteRaw((root_ / "outside").string(), "secret");
  // Covers steps to the parent at the start and in the middle, an absolute path, a backslash, an
  // empty name, an empty part and a "." part.
  for (const std::string name :
       {"../outside", "/etc/hostname", "IAP/../../outside", "IAP\\Config", "", "IAP//x", "./outside"}) {
    SCOPED_TRACE(name);
    engine::LogCapture log;
    EXPECT_EQ(BasicUtilities::ReadTextFile(name, false), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Data file name refused"));
    EXPECT_FALSE(BasicUtilities::CheckIfFileExist(name));
    // A refused read gives empty text and a warning, but a refused write throws, so the caller
    // learns that nothing was saved.
    EXPECT_THROW(BasicUtilities::WriteFile(name, "x", false), engine::IOException);
  }
  EXPECT_EQ(ReadRaw((root_ / "outside").string()), "secret");
}

TEST_F(DataFilesTest, EncipheredWriteThatCannotEncipherWritesNothing) {
  std::filesystem::remove(assets_ / "resources" / "CipherSettings.json");
  // Settings that were already loaded would stay in memory after the file is removed; the reset
  // makes the next use read them again and fail.
  Corvane::Framework::Cryptography::CipherSettings::ResetForTests();
  EXPECT_THROW(BasicUtilities::WriteFile("IAP/NewIAPConfig", kJson, true), engine::IOException);
  // The failure has to come before the target is opened, so neither an empty nor a plain file is
  // left behind.
  EXPECT_FALSE(std::filesystem::exists(DataFile("IAP/NewIAPConfig")));
}

TEST_F(DataFilesTest, NewerPackagedCopyIsCopiedAsAsciiAndReportedLocal) {
  Package("Config/Menu.json", R"({"title":"Crème 🍰"})");
  // After the name come the built-in, the remote and the current version. Built-in 1.1 is above
  // current 1.0, so the packaged file is copied into the data folder and the answer is Local.
  EXPECT_EQ(VersioningTools::GetAssetCacheType("Config/Menu", "V_1.1", "V_1.0", "V_1.0"), AssetCacheType::Local);
  // One "?" per UTF-16 unit: two for the character beyond the first plane.
  EXPECT_EQ(ReadRaw(DataFile("Config/Menu")), R"({"title":"Cr?me ??"})");
}

TEST_F(DataFilesTest, CurrentCopyIsKeptOnlyWhileItsFileExists) {
  WriteRaw(DataFile("Config/Menu"), "{}");
  // Nothing is newer and the file exists, so it is kept. The same versions give New once the file
  // is gone.
  EXPECT_EQ(VersioningTools::GetAssetCacheType("Config/Menu", "V_1.0", "V_1.0", "V_1.0"), AssetCacheType::Old);
  std::filesystem::remove(DataFile("Config/Menu"));
  EXPECT_EQ(VersioningTools::GetAssetCacheType("Config/Menu", "V_1.0", "V_1.0", "V_1.0"), AssetCacheType::New);
  WriteRaw(DataFile("Config/Menu"), "{}");
  // The file exists again, but remote 1.2 differs from current 1.0, so a fetch is still asked for.
  EXPECT_EQ(VersioningTools::GetAssetCacheType("Config/Menu", "V_1.0", "V_1.2", "V_1.0"), AssetCacheType::New);
}

TEST_F(DataFilesTest, ShorterVersionRanksBelowTheSameWithMoreParts) {
  Package("Config/Menu.json", "{}");
  // Built-in 1.0 is below current 1.0.0: no copy; remote 1.0 is not 1.0.0: fetch.
  EXPECT_EQ(VersioningTools::GetAssetCacheType("Config/Menu", "V_1.0", "V_1.0", "V_1.0.0"), AssetCacheType::New);
  EXPECT_FALSE(std::filesystem::exists(DataFile("Config/Menu")));
}

TEST_F(DataFilesTest, FailedCopyIsLoggedAndStillReportedLocal) {
  engine::LogCapture log;
  // Built-in 2.0 is above current 1.0, which settles the answer as Local before the copy is tried.
  // No such packaged file exists, so a caller learns of the failure from the log, not from the
  // result.
  EXPECT_EQ(VersioningTools::GetAssetCacheType("Config/Missing", "V_2.0", "V_1.0", "V_1.0"), AssetCacheType::Local);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Writing from resources to persistentData failed: "));
}

TEST_F(DataFilesTest, VersionTextsParseAndCompareAsThePlatformDoes) {
  using V = VersioningTools::Version;
  // Parts that are not given are -1, not 0. That is why 1.0 ranks below 1.0.0: the third parts
  // compare as -1 against 0.
  EXPECT_EQ(VersioningTools::GetVersionNo("V_1.0"), (V{1, 0, -1, -1}));
  // The number is the piece between the first and second underscore; what stands around it is
  // ignored.
  EXPECT_EQ(VersioningTools::GetVersionNo("Config_2.3.4.5_beta"), (V{2, 3, 4, 5}));
  EXPECT_LT(VersioningTools::GetVersionNo("V_1.0"), VersioningTools::GetVersionNo("V_1.0.0"));
  // Parts compare as numbers; as text, "10" would come before "9".
  EXPECT_LT(VersioningTools::GetVersionNo("V_1.9"), VersioningTools::GetVersionNo("V_1.10"));
  EXPECT_GT(VersioningTools::GetVersionNo("V_2.0"), VersioningTools::GetVersionNo("V_1.99.99"));

  // Without an underscore there is no second piece to take, which gives out_of_range. A wrong
  // number of parts, below two or above four, gives invalid_argument, and a part that is not a
  // plain number gives FormatException.
  EXPECT_THROW(VersioningTools::GetVersionNo("V1.0"), std::out_of_range);
  EXPECT_THROW(VersioningTools::GetVersionNo("V_1"), std::invalid_argument);
  EXPECT_THROW(VersioningTools::GetVersionNo("V_1.2.3.4.5"), std::invalid_argument);
  EXPECT_THROW(VersioningTools::GetVersionNo("V_1.x"), engine::FormatException);
  EXPECT_THROW(VersioningTools::GetVersionNo("V_1.-2"), engine::FormatException);
  // A bad text reaches the caller before anything is decided.
  EXPECT_THROW(VersioningTools::GetAssetCacheType("Config/Menu", "V_1.0", "V1.0", "V_1.0"), std::out_of_range);
}

TEST_F(DataFilesTest, CountdownTextsPickTheirUnitsByLength) {
  using engine::TimeSpan;
  using Vessik::Core::Utilities::Utility;
  struct Case {
    TimeSpan span;
    const char* twoDigit;
    // The same digits as twoDigit, without the unit letters.
    const char* twoDigitValue;
    const char* threeDigit;
  };
  // The two-unit form shows minutes and seconds below an hour, hours and minutes below a day, and
  // days and hours from there on. Smaller units are cut off, not rounded: 5:04:03 gives "05h:04m".
  // Days are padded in the three-unit form alone, so 24 hours give "1d:00h" but "01d:00h:00m". A
  // TimeSpan of 50 hours counts as 2 days and 2 hours.
  const Case cases[] = {
      {TimeSpan(0, 0, 0), "00m:00s", "00:00", "00h:00m:00s"},
      {TimeSpan(0, 1, 30), "01m:30s", "01:30", "00h:01m:30s"},
      {TimeSpan(0, 3, 7), "03m:07s", "03:07", "00h:03m:07s"},
      {TimeSpan(0, 59, 59), "59m:59s", "59:59", "00h:59m:59s"},
      {TimeSpan(1, 0, 0), "01h:00m", "01:00", "01h:00m:00s"},
      {TimeSpan(5, 4, 3), "05h:04m", "05:04", "05h:04m:03s"},
      {TimeSpan(23, 59, 59), "23h:59m", "23:59", "23h:59m:59s"},
      {TimeSpan(24, 0, 0), "1d:00h", "1:00", "01d:00h:00m"},
      {TimeSpan(2, 1, 7, 0), "2d:01h", "2:01", "02d:01h:07m"},
      {TimeSpan(50, 0, 0), "2d:02h", "2:02", "02d:02h:00m"},
      {TimeSpan(12, 3, 0, 0), "12d:03h", "12:03", "12d:03h:00m"},
      {TimeSpan(12, 5, 0, 0), "12d:05h", "12:05", "12d:05h:00m"},
      // A timer read just after its end shows zero, not a negative count.
      {TimeSpan(0, 0, -5), "00m:00s", "00:00", "00h:00m:00s"},
  };
  for (const auto& c : cases) {
    // The two-unit text is printed on failure to show which row of the table failed.
    EXPECT_EQ(Utility::ToTimeFormatTwoDigit(c.span), c.twoDigit) << c.twoDigit;
    EXPECT_EQ(Utility::ToTimeFormatTwoDigitValue(c.span), c.twoDigitValue) << c.twoDigit;
    EXPECT_EQ(Utility::ToTimeFormatThreeDigit(c.span), c.threeDigit) << c.twoDigit;
  }
}

TEST_F(DataFilesTest, RandomTextHasTheAskedSizeInLettersAToY) {
  using Vessik::Core::Utilities::Utility;
  // The size is given in units of 1024 characters, so 0.5 asks for 512 and the 0.25 used below for
  // 256.
  const std::string text = Utility::GetRandomString(0.5f);
  ASSERT_EQ(text.size(), 512u);
  // Y is the last letter allowed, so a Z in the text fails the test.
  for (char c : text) ASSERT_TRUE(c >= 'A' && c <= 'Y') << c;
  EXPECT_EQ(Utility::GetRandomString(0.0f), "");
  EXPECT_EQ(Utility::GetRandomString(0.0009f), "");  // 0.92 characters truncate to none
  // Seeded from the engine's source, so a seeded run repeats.
  engine::Random::InitState(42);
  const std::string first = Utility::GetRandomString(0.25f);
  engine::Random::InitState(42);
  EXPECT_EQ(Utility::GetRandomString(0.25f), first);
}

TEST_F(DataFilesTest, AgeTakesOneDayOffForEveryFourFullYears) {
  using Vessik::Core::Utilities::Utility;
  const engine::DateTime today = engine::DateTime::Today();
  EXPECT_DOUBLE_EQ(Utility::PlayerCurrentAge(today.AddDays(-365)), 1.0);
  // 7305 days hold 20 full years of 365 days. One day off for each four years takes away 5, and
  // 7300 / 365 is exactly 20.
  EXPECT_DOUBLE_EQ(Utility::PlayerCurrentAge(today.AddDays(-(20 * 365 + 5))), 20.0);
  // Half days count: 1460.5 days are just over 4 years, so one day comes off and 1459.5 remain.
  EXPECT_DOUBLE_EQ(Utility::PlayerCurrentAge(today.AddDays(-1460.5)), 1459.5 / 365);
  // Measured to the start of today, not to now (the clock starts at noon).
  clock().Advance(11 * 3600);
  EXPECT_DOUBLE_EQ(Utility::PlayerCurrentAge(today.AddDays(-365)), 1.0);
  // From noon, 11 hours lead to 23:00 on the same day, and this hour reaches midnight. The birth
  // date stays fixed, so the span grows from 365 to 366 days.
  clock().Advance(3600);  // past midnight: one more day
  EXPECT_DOUBLE_EQ(Utility::PlayerCurrentAge(today.AddDays(-365)), 366.0 / 365);
}

}  // namespace
