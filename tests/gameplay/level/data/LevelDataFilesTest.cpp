// The level data files shared by the level map and the level reader: a
// downloaded copy that cannot be used never hides the packaged levels, each
// unusable copy is logged once by name and reason, and a file is parsed once
// until it changes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LevelDataTestSupport.h"
#include "engine/core/Log.h"
#include "gameplay/level/data/LevelDataFiles.h"

namespace leveldata_test {
namespace {

const std::string kFile = "LevelData/CityLevelData";

std::string ThreeLevels(int firstTarget) {
  return "{\"Level1\":[" + LevelObject(firstTarget) + "],\"Level2\":[" + LevelObject(firstTarget + 1) +
         "],\"Level3\":[" + LevelObject(firstTarget + 2) + "]}";
}

class LevelDataFilesTest : public LevelDataTest {
 protected:
  // A downloaded copy exactly as given, enciphered or not.
  void DownloadedRaw(const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(data_.path()) / kFile;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  int TargetOf(const std::string& key) {
    const engine::JsonNode* level = LevelDataFiles::FindLevel(kFile, key);
    return level ? (*level)["TARGET"].AsInt() : -1;
  }
};

TEST_F(LevelDataFilesTest, ADownloadedCopyThatCannotBeUsedLeavesThePackagedLevelsAndSaysWhy) {
  struct Case {
    const char* name;
    std::string copy;  // the downloaded copy's bytes
    engine::LogType type;
    std::string logged;
  };
  const Case cases[] = {
      {"not JSON", "{\"Level1\": [", engine::LogType::Error, "is not a JSON object"},
      {"does not decipher", "bm90IHRoZSBzdG9yZWQgZm9ybQ==", engine::LogType::Error, "does not decipher"},
      {"empty", "", engine::LogType::Error, "is empty or cannot be read"},
      {"lacks Level1", "{\"Level2\":[" + LevelObject(7) + "]}", engine::LogType::Warning, "has no \"Level1\""},
      {"over the size cap", "{\"Level1\":[" + LevelObject(7) + "]," + std::string(5 * 1024 * 1024, ' ') + "}",
       engine::LogType::Error, "more than the 4 MB a level data file may hold"},
      {"names that meet when written", "{\"Level1\":[{\"b\xBFg\":1,\"b\xC2\xBFg\":2}]}", engine::LogType::Error,
       "two member names would both be written as"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelDataFiles::ResetForTests();
    Packaged(kFile, ThreeLevels(100));
    DownloadedRaw(c.copy);
    engine::LogCapture log;
    EXPECT_EQ(TargetOf("Level1"), 100) << "the packaged level 1";
    EXPECT_EQ(TargetOf("Level3"), 102);
    EXPECT_TRUE(log.Contains(c.type, "The downloaded level data file \"LevelData/CityLevelData\"")) << c.name;
    EXPECT_TRUE(log.Contains(c.type, c.logged));

    // The level reader takes the same level 1.
    Global::levelNumber = 1;
    Global::levelGamedata.clear();
    ASSERT_TRUE(LevelData::ReadFromFile());
    EXPECT_EQ(LevelData::levelTarget[0], 100);
  }
}

TEST_F(LevelDataFilesTest, TheDownloadedCopyWinsWhereItHasTheLevelAndAddsItsOwn) {
  Packaged(kFile, ThreeLevels(100));
  Downloaded(kFile, "{\"Level1\":[" + LevelObject(500) + "],\"Level4\":[" + LevelObject(503) + "]}");
  EXPECT_EQ(TargetOf("Level1"), 500);
  EXPECT_EQ(TargetOf("Level2"), 101) << "a level the download lacks comes from the package";
  EXPECT_EQ(TargetOf("Level4"), 503);
  EXPECT_EQ(TargetOf("Level5"), -1);
}

TEST_F(LevelDataFilesTest, AFileIsReadOnceUntilItChanges) {
  Packaged(kFile, ThreeLevels(100));
  DownloadedRaw("not level data");
  engine::LogCapture log;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TargetOf("Level1"), 100);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << "the broken copy is read, and reported, once";

  Downloaded(kFile, ThreeLevels(300));
  EXPECT_EQ(TargetOf("Level1"), 300) << "a new download is read again";
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

TEST_F(LevelDataFilesTest, NeitherCopyReadableSaysWhyForTheReader) {
  LevelDataFiles::Lack lack = LevelDataFiles::Lack::None;
  EXPECT_EQ(LevelDataFiles::FindLevel(kFile, "Level1", &lack), nullptr);
  EXPECT_EQ(lack, LevelDataFiles::Lack::NoFile);
  Packaged(kFile, "[1, 2");
  EXPECT_EQ(LevelDataFiles::FindLevel(kFile, "Level1", &lack), nullptr);
  EXPECT_EQ(lack, LevelDataFiles::Lack::NotJson);
  EXPECT_NE(LevelDataFiles::Problem(kFile).find("is not a JSON object"), std::string::npos);
  Packaged(kFile, ThreeLevels(1));
  EXPECT_EQ(LevelDataFiles::FindLevel(kFile, "Level9", &lack), nullptr);
  EXPECT_EQ(lack, LevelDataFiles::Lack::NoKey);
}

}  // namespace
}  // namespace leveldata_test
