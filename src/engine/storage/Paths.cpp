/*
 * Works out the persistent data folder and the assets folder and keeps each answer in an optional,
 * both guarded by one mutex. A getter fills its optional on first use from environment variables
 * and then fallbacks; a setter replaces it and a reset empties both. The data folder is also
 * created on disk, while the assets folder is only looked up.
 */
#include "engine/storage/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"

#ifndef TARVELLO_SOURCE_ASSETS
#define TARVELLO_SOURCE_ASSETS ""
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

std::mutex gMutex;
std::optional<std::string> gDataPath;
std::optional<std::string> gAssetsPath;

// The size check keeps the root: "/data//" becomes "/data", "//" becomes "/", and an empty path
// stays empty.
std::string TrimTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// An unset variable and an empty one look the same to callers, so either falls through to their
// next choice.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string HomeFolder() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no limit; the buffer is then 16384 bytes.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* result = nullptr;
  // getpwuid_r also returns 0 when the user has no entry, leaving result null, so both are
  // checked. pw_dir points into buffer and is copied into the returned string before buffer goes
  // away.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir)
    return result->pw_dir;
  return ".";
}

std::string DefaultDataPath() {
  std::string explicitDir = Env("TARVELLO_DATA_DIR");
  if (!explicitDir.empty()) return explicitDir;
  std::string xdg = Env("XDG_DATA_HOME");
  if (!xdg.empty() && xdg.front() == '/') return Path::Combine(xdg, "tarvello");
  return Path::Combine(HomeFolder(), ".local/share/tarvello");
}

std::string ExecutableFolder() {
  std::error_code ec;
  // The link names the running binary, so the answer does not depend on the working folder.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

std::string DefaultAssetsPath() {
  std::string env = Env("TARVELLO_ASSETS");
  if (!env.empty()) return env;
  std::error_code ec;
  std::string exeFolder = ExecutableFolder();
  if (!exeFolder.empty()) {
    std::string beside = Path::Combine(exeFolder, "assets");
    // A failed lookup counts as no folder here, and the source tree's path is used.
    if (fs::is_directory(beside, ec)) return beside;
  }
  return TARVELLO_SOURCE_ASSETS;
}

// Logged outside the lock: a log listener may well ask for a path itself.
void CreateDataFolder(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) Log::Warning("Cannot create the persistent data folder " + path + ": " + ec.message());
}

}  // namespace

std::string Paths::persistentDataPath() {
  std::string path;
  {
    std::lock_guard lock(gMutex);
    if (gDataPath) return *gDataPath;
    gDataPath = TrimTrailingSlashes(DefaultDataPath());
    path = *gDataPath;
  }
  CreateDataFolder(path);
  return path;
}

void Paths::set_persistentDataPath(std::string_view path) {
  std::string trimmed = TrimTrailingSlashes(std::string(path));
  {
    std::lock_guard lock(gMutex);
    gDataPath = trimmed;
  }
  CreateDataFolder(trimmed);
}

std::string Paths::assetsPath() {
  std::lock_guard lock(gMutex);
  if (!gAssetsPath) gAssetsPath = TrimTrailingSlashes(DefaultAssetsPath());
  return *gAssetsPath;
}

void Paths::set_assetsPath(std::string_view path) {
  std::lock_guard lock(gMutex);
  gAssetsPath = TrimTrailingSlashes(std::string(path));
}

void Paths::ResetForTests() {
  std::lock_guard lock(gMutex);
  gDataPath.reset();
  gAssetsPath.reset();
}

}  // namespace engine
