// The level data files shared by the level map and the level reader: a
// downloaded copy that cannot be used never hides the packaged levels, each
// unusable copy is logged once by name and reason, and a file is parsed once
// until it changes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "LevelDataTestSupport.h"
#include "engine/core/Log.h"
#include "gameplay/level/data/LevelDataFiles.h"

namespace leveldata_test {
namespace {

// The name carries no extension: Packaged adds ".txt" and puts it under resources, while
// DownloadedRaw uses it as it stands under the data folder.
const std::string kFile = "LevelData/CityLevelData";

// The targets run on from firstTarget, so ThreeLevels(100) gives 100, 101 and 102. One TARGET read
// back therefore tells both which copy and which level answered.
std::string ThreeLevels(int firstTarget) {
  return "{\"Level1\":[" + LevelObject(firstTarget) + "],\"Level2\":[" + LevelObject(firstTarget + 1) +
         "],\"Level3\":[" + LevelObject(firstTarget + 2) + "]}";
}

class LevelDataFilesTest : public LevelDataTest {
 protected:
  // A downloaded copy exactly as given, enciphered or not.
  void DownloadedRaw(const std::string& text) {
    // This goes round BasicUtilities::WriteFile, which Downloaded uses, so that broken bytes reach
    // the reader unaltered.
    const std::filesystem::path path = std::filesystem::path(data_.path()) / kFile;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps the bytes from newline translation. The temporary stream closes at the end
    // of the statement, so the text is on disk before the next lookup.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  int TargetOf(const std::string& key) {
    const engine::JsonNode* level = LevelDataFiles::FindLevel(kFile, key);
    // -1 stands for "no level"; the targets written by these tests are all positive, so the two
    // cannot be confused.
    return level ? (*level)["TARGET"].AsInt() : -1;
  }
};

TEST_F(LevelDataFilesTest, ADownloadedCopyThatCannotBeUsedLeavesThePackagedLevelsAndSaysWhy) {
  struct Case {
    const char* name;
    std::string copy;  // the downloaded copy's bytes
    // Warning for a copy that parses but lacks the level asked for, Error for a copy that is no
    // use at all.
    engine::LogType type;
    std::string logged;
  };
  // Blanks are legal JSON, so in the size case only the 5 MB of padding can be the ground for
  // refusal. In the last case the two names differ as bytes (a lone BF is not valid UTF-8, C2 BF
  // is), and they clash only once written out.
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
    // A file is parsed once and its complaint logged once, so without the reset an earlier case
    // could answer for this one.
    LevelDataFiles::ResetForTests();
    Packaged(kFile, ThreeLevels(100));
    DownloadedRaw(c.copy);
    engine::LogCapture log;
    EXPECT_EQ(TargetOf("Level1"), 100) << "the packaged level 1";
    // Level3 is asked for, not Level2, because the copy in the "lacks Level1" case holds a Level2
    // of its own with target 7, which would win.
    EXPECT_EQ(TargetOf("Level3"), 102);
    EXPECT_TRUE(log.Contains(c.type, "The downloaded level data file \"LevelData/CityLevelData\"")) << c.name;
    EXPECT_TRUE(log.Contains(c.type, c.logged));

    // The level reader takes the same level 1.
    Global::levelNumber = 1;
    // With the text emptied, nothing kept from the previous case can stand in for this one.
    Global::levelGamedata.clear();
    ASSERT_TRUE(LevelData::ReadFromFile());
    EXPECT_EQ(LevelData::levelTarget[0], 100);
  }
}

TEST_F(LevelDataFilesTest, TheDownloadedCopyWinsWhereItHasTheLevelAndAddsItsOwn) {
  Packaged(kFile, ThreeLevels(100));
  // Level1 is in both copies, Level2 in the package only, Level4 in the download only and Level5
  // in neither, so the four lookups cover each way the copies can combine.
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
  // Each lookup falls back to the package, yet the five together may log a single error.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TargetOf("Level1"), 100);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << "the broken copy is read, and reported, once";

  // There is no ResetForTests here: the lookup itself has to notice that the file changed. The
  // same capture is still running, so an unchanged count shows that the good copy added no error.
  Downloaded(kFile, ThreeLevels(300));
  EXPECT_EQ(TargetOf("Level1"), 300) << "a new download is read again";
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

// A level is built from the file's text when first asked for and kept; a
// changed file gives its new levels. Texts of every shape the reader takes
// give the same levels, those it reads whole as well as the others.
TEST_F(LevelDataFilesTest, EachShapeOfFileGivesItsLevelsAndAChangedFileItsNewOnes) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<std::string, int>> targets;  // -1: no level under the key
  };
  const std::string one = LevelObject(11), two = LevelObject(12);
  const Case cases[] = {
      {"plain",
       "{\"Level1\":[" + one + "],\"Level2\":[" + two + "]}",
       {{"Level1", 11}, {"Level2", 12}, {"Level3", -1}}},
      {"spaced, single quotes, trailing commas",
       "\xEF\xBB\xBF {\n 'Level1' : [ " + one + " , ],\n \"Level2\": [" + two + "],\n}",
       {{"Level1", 11}, {"Level2", 12}}},
      {"a key given twice keeps the last", "{\"Level1\":[" + one + "],\"Level1\":[" + two + "]}", {{"Level1", 12}}},
      {"an escaped key", "{\"Level\\u0031\":[" + one + "]}", {{"Level1", 11}}},
      {"a key that is not ASCII",
       "{\"Level1\":[" + one + "],\"Niv\xC3\xA9\":[" + two + "]}",
       {{"Level1", 11}, {"Niv\xC3\xA9", 12}}},
      {"records that are no level",
       "{\"Level1\":[],\"Level2\":[3," + two + "],\"Level3\":" + one + "}",
       {{"Level1", -1}, {"Level2", -1}, {"Level3", -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelDataFiles::ResetForTests();
    Packaged(kFile, c.text);
    for (const auto& [key, target] : c.targets) {
      // TargetOf is what builds the level, so HasLevel is asked on both sides of it: the answer
      // from the unbuilt text and the one from the built level must agree.
      EXPECT_EQ(LevelDataFiles::HasLevel(kFile, key), target != -1) << key << ", asked before the level is built";
      EXPECT_EQ(TargetOf(key), target) << key;
      EXPECT_EQ(LevelDataFiles::HasLevel(kFile, key), target != -1) << key << ", asked after";
    }
  }

  LevelDataFiles::ResetForTests();
  Packaged(kFile, ThreeLevels(100));
  // The pointer is compared only while the files stand unchanged, and is not used after the next
  // Downloaded.
  const engine::JsonNode* first = LevelDataFiles::FindLevel(kFile, "Level2");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(LevelDataFiles::FindLevel(kFile, "Level2"), first) << "built once";
  Downloaded(kFile, ThreeLevels(200));
  EXPECT_EQ(TargetOf("Level2"), 201) << "the changed file's level";
  // Level2 goes from 201 back to 101, so levels of the replaced download must not linger, and the
  // package's own must still be reachable.
  Downloaded(kFile, "{\"Level1\":[" + LevelObject(300) + "]}");
  EXPECT_EQ(TargetOf("Level1"), 300);
  EXPECT_EQ(TargetOf("Level2"), 101) << "a level the new download lacks comes from the package again";
}

TEST_F(LevelDataFilesTest, NeitherCopyReadableSaysWhyForTheReader) {
  // Starting from None proves that the call itself wrote the reason. The stages then follow one
  // another without a reset: no file, a file that does not parse, and a sound file without the
  // key.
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
