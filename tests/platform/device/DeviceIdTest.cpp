// The install's id: the environment's when given, else made once per data
// folder and kept there as a file, so it survives a restart, a damaged file
// is replaced, and two data folders (two devices) never share one.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "platform/device/DeviceId.h"
#include "support/TempFolder.h"

namespace {

// Checks the id at two levels: DeviceIdFor, which is given a folder, and SystemInfo, which answers
// for the present data folder once InstallDeviceIdentifier has run. Both are compared with the
// file in the folder, read by Kept. The environment variable and the installed identifier belong
// to the whole process, so the fixture clears them around the tests.
class DeviceIdTest : public ::testing::Test {
 protected:
  // A variable set in the shell that runs the tests would win over the kept file and make the file
  // checks fail.
  void SetUp() override { ::unsetenv(platform::kDeviceIdVariable); }
  void TearDown() override {
    ::unsetenv(platform::kDeviceIdVariable);
    // Takes back InstallDeviceIdentifier, so that a later test again starts with the unsupported
    // identifier.
    engine::SystemInfo::ResetForTests();
  }
  // A missing file reads as "(none)", which cannot equal an id with its newline.
  static std::string Kept(const std::string& folder) {
    return engine::File::TryReadAllText(folder + "/" + platform::kDeviceIdFile).value_or("(none)");
  }
  testing_support::TempFolder first_{"device-a"};
  testing_support::TempFolder second_{"device-b"};
};

TEST_F(DeviceIdTest, AnIdIsMadeOncePerDataFolderAndKeptThere) {
  const std::string id = platform::DeviceIdFor(first_.path());
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(Kept(first_.path()), id + "\n");
  EXPECT_EQ(platform::DeviceIdFor(first_.path()), id) << "read back, not made again";
  EXPECT_NE(platform::DeviceIdFor(second_.path()), id) << "another device has its own";

  // In turn: nothing, too few characters, the right 32 characters but not ones an id may hold, and
  // too many.
  for (const std::string& damaged : std::vector<std::string>{"", "short", std::string(32, 'Z'), std::string(40, 'a')}) {
    SCOPED_TRACE(damaged);
    // The temporary stream closes at the end of this statement, so the damaged text is on disk
    // before the id is asked for.
    std::ofstream(first_.path() + "/" + platform::kDeviceIdFile) << damaged;
    const std::string fresh = platform::DeviceIdFor(first_.path());
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_EQ(Kept(first_.path()), fresh + "\n");
  }
}

TEST_F(DeviceIdTest, TheEnvironmentsIdWinsAndTheSystemInfoAnswersThePresentDataFolder) {
  // The data path is shared by the process, so it is kept here and put back at the end.
  const std::string before = engine::Paths::persistentDataPath();
  EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), engine::SystemInfo::unsupportedIdentifier);
  platform::InstallDeviceIdentifier();
  engine::Paths::set_persistentDataPath(first_.path());
  const std::string id = engine::SystemInfo::deviceUniqueIdentifier();
  EXPECT_EQ(Kept(first_.path()), id + "\n");
  EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), id);
  // The folder is changed after the identifier was installed, so a different id shows that the
  // path is looked up when asked and not fixed at installation.
  engine::Paths::set_persistentDataPath(second_.path());
  EXPECT_NE(engine::SystemInfo::deviceUniqueIdentifier(), id);

  ::setenv(platform::kDeviceIdVariable, "tablet-2", 1);
  EXPECT_EQ(platform::DeviceIdFor(first_.path()), "tablet-2");
  EXPECT_EQ(Kept(first_.path()), id + "\n") << "the kept id is left for runs without the variable";
  engine::Paths::set_persistentDataPath(before);
}

}  // namespace
