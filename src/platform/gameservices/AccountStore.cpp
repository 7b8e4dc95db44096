/*
 * Looks up the secret that an account signs in with, and makes one only when none exists yet. With
 * a folder, the secret is read from the account's file; if that is missing, random bytes are
 * written to a new file, which is then read back, so the file and not the fresh bytes decides the
 * result. Without a folder, a mutex-guarded map in the process takes the file's place. Failures
 * end in nullopt, and a file that exists but cannot be used is not replaced.
 */
#include "platform/gameservices/AccountStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/crypto/SecureRandom.h"
#include "platform/backend/savedgames/SavedGamesProtocol.h"

namespace platform {
namespace {

constexpr std::size_t kCredentialBytes = 32;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// The credentials of a store without a folder, for the whole process.
std::map<std::string, std::string>& MemoryStore(std::unique_lock<std::mutex>& lock) {
  static std::mutex mutex;
  static std::map<std::string, std::string> credentials;
  // The lock passes to the caller, who must hold it for as long as the returned map is in use.
  lock = std::unique_lock(mutex);
  return credentials;
}

// A single write may take only part of the text, so this goes on from where the last one stopped
// until all of it is out.
bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Missing allows a new credential to be made; Damaged does not, since that would replace one the
// account may already be registered with.
enum class Kept { Found, Missing, Damaged };

Kept Read(const std::string& path, std::string& credential) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  // Only a file that does not exist counts as Missing. One that exists but may not be opened, for
  // instance for lack of permission, is Damaged.
  if (!file) return errno == ENOENT ? Kept::Missing : Kept::Damaged;
  // The two extra bytes leave room for a line ending after a credential of the greatest length.
  char buffer[backend::savedgames::kMaxCredentialLength + 2] = {};
  const std::size_t n = std::fread(buffer, 1, sizeof buffer, file);
  std::fclose(file);
  std::string text(buffer, n);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (!backend::savedgames::IsCredential(text)) return Kept::Damaged;
  credential = std::move(text);
  return Kept::Found;
}

// Written beside the name and linked to it only once on disk: a kill leaves
// no file or a whole one, and of two makers at once the first one's stays.
bool Create(const std::string& folder, const std::string& path, const std::string& credential) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  ::chmod(folder.c_str(), 0700);
  // The process id keeps two processes from writing the same temporary file; the unlink clears one
  // left by an earlier process with that id.
  const std::string temp = path + "." + std::to_string(::getpid()) + ".new";
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, credential + "\n") && ::fsync(fd) == 0;
  ::close(fd);
  // link never replaces an existing name. EEXIST means another maker came first, which counts as
  // success here because CredentialFor reads the file again afterwards.
  const bool linked = written && (::link(temp.c_str(), path.c_str()) == 0 || errno == EEXIST);
  ::unlink(temp.c_str());
  if (!linked) return false;
  // Syncing the folder puts the new name itself on disk, not only the file's contents. This is
  // best effort and does not change the result.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace

// Escaping works byte by byte: "a.b" becomes "a%2Eb.credential". As '%' itself turns into %25, two
// different accounts never get the same name, and a '/' cannot lead out of the folder.
std::string AccountStore::FileName(const std::string& account) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string name;
  for (const char c : account) {
    const auto u = static_cast<unsigned char>(c);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_') {
      name += c;
    } else {
      name += '%';
      name += kHex[u >> 4];
      name += kHex[u & 15];
    }
  }
  return name + ".credential";
}

std::optional<std::string> AccountStore::CredentialFor(const std::string& account) const {
  if (folder_.empty()) {
    // Held to the end of the block, so lookup and creation are one step for other threads.
    std::unique_lock<std::mutex> lock;
    auto& credentials = MemoryStore(lock);
    if (const auto kept = credentials.find(account); kept != credentials.end()) return kept->second;
    const std::optional<std::string> made = engine::crypto::SecureRandomHex(kCredentialBytes);
    if (!made) return std::nullopt;
    return credentials.emplace(account, *made).first->second;
  }
  const std::string path = folder_ + "/" + FileName(account);
  std::string credential;
  Kept kept = Read(path, credential);
  if (kept == Kept::Missing) {
    const std::optional<std::string> made = engine::crypto::SecureRandomHex(kCredentialBytes);
    if (!made) {
      engine::Log::Warning(
          "Game services: no random bytes for the account's credential; the saved games stay "
          "signed out");
      return std::nullopt;
    }
    if (!Create(folder_, path, *made)) {
      const int reason = errno;
      engine::Log::Warning("Game services: the account's credential could not be kept in " + folder_ + " (" +
                           std::strerror(reason) + "); the saved games stay signed out");
      return std::nullopt;
    }
    // Another start may have made the account's first: the file says which.
    kept = Read(path, credential);
  }
  if (kept != Kept::Found) {
    engine::Log::Warning("Game services: the account's credential " + path +
                         " cannot be read or is damaged; the saved games stay signed out (it is left as it is)");
    return std::nullopt;
  }
  return credential;
}

std::string AccountStore::FolderFromEnvironment() {
  if (std::string store = Environment(kFolderVariable); !store.empty()) return store;
  const std::string xdg = Environment("XDG_DATA_HOME");
  // A relative path is passed over and the home folder is used instead.
  if (!xdg.empty() && xdg.front() == '/') return xdg + "/tarvello-gameservices";
  std::string home = Environment("HOME");
  if (home.empty())
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) home = user->pw_dir;
  if (home.empty()) {
    engine::Log::Warning(
        "Game services: no home folder for the account store; the account's credential lives in "
        "memory for this run only");
    return {};
  }
  return home + "/.local/share/tarvello-gameservices";
}

}  // namespace platform
