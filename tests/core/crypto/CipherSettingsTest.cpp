// Where the cipher secrets come from: the packaged settings file, a build's
// override file, and the refusals that keep a broken build from starting.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/crypto/CipherSettings.h"
#include "engine/storage/Paths.h"
#include "support/TempFolder.h"

namespace {

using namespace Corvane::Framework::Cryptography;

// Checks which source each cipher secret is taken from and which exact error stops a load. Current
// does the loading, so a test first arranges the environment variable or the assets path and then
// calls it, directly or through ErrorOf. The variable, the path and the loaded settings are shared
// by the whole process, which is why SetUp and TearDown both put them back. Files a test writes
// live in a folder of its own.
class CipherSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder name, so tests of one run do not find each other's
    // files. FolderSafe is applied because the name becomes a path component.
    dir_ = std::filesystem::temp_directory_path() /
           ("tarvello-cipher-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            testing_support::FolderSafe(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
    // A variable inherited from the shell that started the tests would otherwise replace packaged
    // values in tests that expect the shipped ones.
    unsetenv(CipherSettings::kOverrideVariable);
    engine::Paths::ResetForTests();
    CipherSettings::ResetForTests();
  }
  void TearDown() override {
    unsetenv(CipherSettings::kOverrideVariable);
    engine::Paths::ResetForTests();
    CipherSettings::ResetForTests();
    std::filesystem::remove_all(dir_);
  }

  std::string Write(const std::string& name, const std::string& text) {
    const auto path = dir_ / name;
    // The name may hold a folder, as in resources/CipherSettings.json, so the parent is made
    // before the file is opened. A stream does not create folders.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  // Gives the message of the expected error. If nothing is thrown the test is marked as failed and
  // the empty text is returned; an exception of another type is not caught here and ends the test.
  static std::string ErrorOf() {
    try {
      CipherSettings::Current();
    } catch (const CipherSettingsError& e) {
      return e.what();
    }
    ADD_FAILURE() << "expected CipherSettingsError";
    return {};
  }

  std::filesystem::path dir_;
};

TEST_F(CipherSettingsTest, PackagedSettingsHoldTheShippedSecrets) {
  const CipherSettingsValues v = CipherSettings::Current();
  EXPECT_EQ(v.savedDataPassword, "HelloQuartz#78");
  EXPECT_EQ(v.savedDataSalt, "Pq8sKw47Rz");
  EXPECT_EQ(v.stringCipherDefaultIV, "Gm#4tQw8Zr%Jp2Lc");
  // Size checks only: a key of 32 characters and a vector of 16, both within the limits that the
  // refusal cases below spell out.
  EXPECT_EQ(v.serverFileKey.size(), 32u) << "the server files' built-in key";
  EXPECT_EQ(v.serverFileIV.size(), 16u);
}

TEST_F(CipherSettingsTest, OverrideFileReplacesOnlyTheMembersItHolds) {
  // The override names the password alone, so the salt and the vector checked below must still
  // come from the packaged file. The last argument of setenv lets it replace an existing value.
  setenv(CipherSettings::kOverrideVariable, Write("build.json", R"({"savedDataPassword":"BuildSecret#1"})").c_str(), 1);
  const CipherSettingsValues v = CipherSettings::Current();
  EXPECT_EQ(v.savedDataPassword, "BuildSecret#1");
  EXPECT_EQ(v.savedDataSalt, "Pq8sKw47Rz");
  EXPECT_EQ(v.stringCipherDefaultIV, "Gm#4tQw8Zr%Jp2Lc");
}

TEST_F(CipherSettingsTest, NamedOverrideThatCannotBeReadStopsInsteadOfUsingThePackagedSecrets) {
  // This path is never created. A named but unreadable override has to be an error, since falling
  // back would start a build with secrets other than the ones it asked for.
  const std::string missing = (dir_ / "nowhere.json").string();
  setenv(CipherSettings::kOverrideVariable, missing.c_str(), 1);
  EXPECT_EQ(ErrorOf(),
            "Cipher settings: the override file " + missing + " (named by $TARVELLO_CIPHER_SETTINGS) cannot be read");
}

TEST_F(CipherSettingsTest, BrokenSettingsAreRefusedWithTheReason) {
  struct Case {
    const char* file;
    const char* error;
  };
  const Case cases[] = {
      {R"({"savedDataPassword":"p","savedDataSalt":"short","stringCipherDefaultIV":"Gm#4tQw8Zr%Jp2Lc"})",
       "Cipher settings: \"savedDataSalt\" must have at least 8 bytes"},
      {R"({"savedDataPassword":"p","savedDataSalt":"Pq8sKw47Rz","stringCipherDefaultIV":"tooshort"})",
       "Cipher settings: \"stringCipherDefaultIV\" must have 16, 24 or 32 bytes"},
      {R"({"savedDataSalt":"Pq8sKw47Rz","stringCipherDefaultIV":"Gm#4tQw8Zr%Jp2Lc"})",
       "Cipher settings: \"savedDataPassword\" is missing"},
      {R"({"savedDataPassword":5})",
       "Cipher settings: \"savedDataPassword\" in packaged resource \"CipherSettings\" must be a text"},
      {R"(["HelloQuartz#78"])", "Cipher settings: packaged resource \"CipherSettings\" must hold a JSON object"},
      {R"({"savedDataPassword":"p","savedDataSalt":"Pq8sKw47Rz","stringCipherDefaultIV":"Gm#4tQw8Zr%Jp2Lc",)"
       R"("serverFileKey":"0123456789abcdef0123","serverFileIV":"0123456789abcdef"})",
       "Cipher settings: \"serverFileKey\" must have 16, 24 or 32 ASCII characters"},
      {R"({"savedDataPassword":"p","savedDataSalt":"Pq8sKw47Rz","stringCipherDefaultIV":"Gm#4tQw8Zr%Jp2Lc",)"
       R"("serverFileKey":"0123456789abcdef","serverFileIV":"0123456789abcde\u00e9"})",
       "Cipher settings: \"serverFileIV\" must have 16 ASCII characters"},
      {R"({"savedDataPassword":"p","savedDataSalt":"Pq8sKw47Rz","stringCipherDefaultIV":"Gm#4tQw8Zr%Jp2Lc",)"
       R"("serverFileKey":"0123456789abcdef"})",
       "Cipher settings: \"serverFileKey\" and \"serverFileIV\" go together"},
  };
  engine::Paths::set_assetsPath(dir_.string());
  for (const auto& c : cases) {
    Write("resources/CipherSettings.json", c.file);
    // Drops whatever the previous round left loaded, so the error always belongs to the file just
    // written.
    CipherSettings::ResetForTests();
    EXPECT_EQ(ErrorOf(), c.error);
  }
}

TEST_F(CipherSettingsTest, MissingPackagedSettingsStopTheStartAndAreLookedForAgain) {
  engine::Paths::set_assetsPath(dir_.string());
  EXPECT_EQ(ErrorOf(), "Cipher settings: the packaged resource \"CipherSettings\" is missing (looked in " +
                           (dir_ / "resources").string() + ")");
  // There is no reset between the failure above and this second try. The load must therefore not
  // remember that the file was missing, and must look in the folder again.
  Write("resources/CipherSettings.json",
        R"({"savedDataPassword":"p","savedDataSalt":"Pq8sKw47Rz","stringCipherDefaultIV":"Gm#4tQw8Zr%Jp2Lc"})");
  EXPECT_EQ(CipherSettings::Current().savedDataPassword, "p");
}

}  // namespace
