// The platform's account store of the local game-services client: an
// account's credential is made once and kept, for every later start and
// every other client of the machine, in a file only its owner reads; a
// damaged one is never replaced (that would lock the account out), and no
// account name reaches outside the folder.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/backend/savedgames/SavedGamesProtocol.h"
#include "platform/gameservices/AccountStore.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::AccountStore;

// Puts the store's answers beside what lies on disk: its files, their bytes and their permissions.
// The tests build a new AccountStore for each question, so a credential found again must have come
// from the folder and not from an object's memory. ReadFile gives the raw bytes, and an empty
// string for a file that cannot be opened. File names come from the static FileName, and the
// default folder from FolderFromEnvironment, which depends on variables of the process.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AccountStoreTest, TheFirstSignInMakesTheCredentialAndEveryLaterStartFindsTheSame) {
  testing_support::TempFolder temp("account-store");
  const std::string folder = temp.path() + "/store";
  const auto made = AccountStore(folder).CredentialFor("alice");
  ASSERT_TRUE(made.has_value());
  EXPECT_TRUE(platform::backend::savedgames::IsCredential(*made));
  EXPECT_EQ(made->size(), 64u) << "32 random bytes as hex";
  EXPECT_EQ(AccountStore(folder).CredentialFor("alice"), made) << "another start, or another profile, finds it";
  const auto bobs = AccountStore(folder).CredentialFor("bob");
  ASSERT_TRUE(bobs.has_value());
  EXPECT_NE(*bobs, *made);
  EXPECT_NE(AccountStore(temp.path() + "/another-machine").CredentialFor("alice"), made)
      << "another machine's store makes its own";

  const fs::path file = fs::path(folder) / "alice.credential";
  EXPECT_EQ(ReadFile(file), *made + "\n");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask keeps the nine permission bits and drops the file type, which st_mode also holds.
  EXPECT_EQ(info.st_mode & 0777, 0600u) << "a secret only its owner reads";
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // Anything without the credential ending, such as a temporary file from the writing, would count
  // as left over.
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_EQ(entry.path().extension(), ".credential") << "a file left behind: " << entry.path();
}

TEST(AccountStoreTest, ADamagedCredentialIsLeftAsItIsAndNoneIsAnswered) {
  testing_support::TempFolder temp("account-store");
  const fs::path file = fs::path(temp.path()) / "alice.credential";
  // Four kinds of damage: empty, too short, too long, and two runs of 40 characters with a space
  // between them.
  for (const std::string& damaged : {std::string(), std::string("short\n"), std::string(300, 'a'),
                                     std::string(40, 'a') + " " + std::string(40, 'b')}) {
    SCOPED_TRACE(damaged.size());
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged; }
    EXPECT_FALSE(AccountStore(temp.path()).CredentialFor("alice").has_value());
    // Comparing the bytes shows that the refusal did not rewrite, trim or remove the file.
    EXPECT_EQ(ReadFile(file), damaged);
  }
}

TEST(AccountStoreTest, AnAccountNameNeverLeavesTheFolderOrMeetsAnotherAccountsFile) {
  // Slashes, dots and the percent sign are written as % and two hex digits. Because the percent
  // sign is escaped too, "a/b" becomes a%2Fb while an account really named "a%2Fb" becomes
  // a%252Fb, and the two keep separate files.
  const std::pair<const char*, const char*> names[] = {
      {"local-player", "local-player.credential"},
      {"../escape", "%2E%2E%2Fescape.credential"},
      {"a/b", "a%2Fb.credential"},
      {"a%2Fb", "a%252Fb.credential"},
      {".hidden", "%2Ehidden.credential"},
  };
  std::set<std::string> files;
  for (const auto& [account, file] : names) {
    EXPECT_EQ(AccountStore::FileName(account), file);
    files.insert(AccountStore::FileName(account));
  }
  // A set drops duplicates, so an equal count means that no two accounts share a file name.
  EXPECT_EQ(files.size(), std::size(names));
}

TEST(AccountStoreTest, TheStoreIsTheEnvironmentsOrThePlayersOutsideEveryGameFolder) {
  const char* saved[] = {"TARVELLO_GAME_SERVICES_STORE", "XDG_DATA_HOME", "HOME"};
  std::string before[3];
  // Remembers whether the variable existed, since an empty value and an unset one both leave an
  // empty string in before.
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    const char* v = std::getenv(saved[i]);
    had[i] = v != nullptr;
    before[i] = v ? v : "";
  }
  ::setenv("TARVELLO_GAME_SERVICES_STORE", "/somewhere/store", 1);
  EXPECT_EQ(AccountStore::FolderFromEnvironment(), "/somewhere/store");
  ::unsetenv("TARVELLO_GAME_SERVICES_STORE");
  ::setenv("XDG_DATA_HOME", "/data-home", 1);
  EXPECT_EQ(AccountStore::FolderFromEnvironment(), "/data-home/tarvello-gameservices");
  ::setenv("XDG_DATA_HOME", "relative", 1);
  ::setenv("HOME", "/home/player", 1);
  // A relative XDG_DATA_HOME is passed over, and the folder under HOME is used instead.
  EXPECT_EQ(AccountStore::FolderFromEnvironment(), "/home/player/.local/share/tarvello-gameservices");
  // The checks above do not end the test when they fail, so the variables are put back in that
  // case too.
  for (int i = 0; i < 3; ++i) {
    if (had[i])
      ::setenv(saved[i], before[i].c_str(), 1);
    else
      ::unsetenv(saved[i]);
  }
}

}  // namespace
