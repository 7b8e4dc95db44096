/*
 * Checks how the data and assets folders are chosen from environment variables, explicit overrides
 * and built-in fallbacks. Each test sets its variables through ScopedEnv and then calls
 * Paths::ResetForTests, so the next lookup is worked out from them, and it resets again at the end
 * so that its paths do not leak into later tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "StorageTest.h"
#include "engine/storage/Paths.h"

using engine::Paths;

namespace storage_tests {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied into a string at once, because setenv or unsetenv may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  // A copy would restore the variable a second time, perhaps after a later change.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Held as a bare pointer, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PathsTest, PersistentDataFolderComesFromTheEnvironment) {
  TempDir temp;
  const std::string t = temp.path();
  struct Case {
    const char* what;
    std::optional<std::string> dataDir, xdg;
    std::string expected;
  };
  const Case cases[] = {
      {"explicit folder wins", t + "/explicit/", t + "/xdg", t + "/explicit"},
      {"XDG data home", std::nullopt, t + "/xdg", t + "/xdg/tarvello"},
      {"empty values count as unset", "", "", t + "/home/.local/share/tarvello"},
      {"a relative XDG data home is ignored", std::nullopt, "relative", t + "/home/.local/share/tarvello"},
      {"home folder", std::nullopt, std::nullopt, t + "/home/.local/share/tarvello"},
  };
  for (const auto& c : cases) {
    // HOME points into the temporary folder too, so the fallback cases do not create folders in
    // the real home.
    ScopedEnv home("HOME", t + "/home");
    ScopedEnv dataDir("TARVELLO_DATA_DIR", c.dataDir);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    Paths::ResetForTests();
    EXPECT_EQ(Paths::persistentDataPath(), c.expected) << c.what;
    EXPECT_TRUE(engine::Directory::Exists(c.expected)) << c.what;  // made on first use
  }
  // The loop's ScopedEnv objects are gone here, so later lookups start from the restored
  // environment.
  Paths::ResetForTests();
}

TEST(PathsTest, AnOverrideWinsUntilReset) {
  TempDir temp;
  ScopedEnv dataDir("TARVELLO_DATA_DIR", temp.path() + "/env");
  ScopedEnv assets("TARVELLO_ASSETS", temp.path() + "/envassets");
  Paths::ResetForTests();
  // The trailing slash is there to be dropped, as the check below expects.
  Paths::set_persistentDataPath(temp.path() + "/override/");
  Paths::set_assetsPath(temp.path() + "/assets");
  EXPECT_EQ(Paths::persistentDataPath(), temp.path() + "/override");
  EXPECT_TRUE(engine::Directory::Exists(temp.path() + "/override"));
  EXPECT_EQ(Paths::assetsPath(), temp.path() + "/assets");
  Paths::ResetForTests();
  EXPECT_EQ(Paths::persistentDataPath(), temp.path() + "/env");
  EXPECT_EQ(Paths::assetsPath(), temp.path() + "/envassets");
  Paths::ResetForTests();
}

TEST(PathsTest, WithoutTheEnvironmentTheSourceTreeAssetsAreFound) {
  ScopedEnv assets("TARVELLO_ASSETS", std::nullopt);
  Paths::ResetForTests();
  // The test binary has no assets folder beside it, so the source tree's is used.
  EXPECT_TRUE(engine::Directory::Exists(Paths::assetsPath())) << Paths::assetsPath();
  EXPECT_EQ(engine::Path::GetFileName(Paths::assetsPath()), "assets");
  Paths::ResetForTests();
}

}  // namespace
}  // namespace storage_tests
