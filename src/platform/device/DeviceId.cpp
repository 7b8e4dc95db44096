/*
 * Finds the install's id by trying sources in order: the environment variable, taken as it stands;
 * the file in the data folder, when it holds 32 lowercase hex digits; else a fresh random id
 * written to that file. The installed provider remembers the result per folder, so for a folder
 * already asked about, a changed variable or file counts only in the next process.
 */
#include "platform/device/DeviceId.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <random>

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"

namespace platform {
namespace {

constexpr size_t kIdLength = 32;

bool IsKeptId(const std::string& text) {
  if (text.size() != kIdLength) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string NewId() {
  std::random_device device;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string id;
  while (id.size() < kIdLength) {
    // One draw gives eight digits, lowest four bits first, so an id takes four draws. A draw of
    // 0x1f yields "f1000000".
    unsigned value = device();
    for (int i = 0; i < 8 && id.size() < kIdLength; ++i, value >>= 4) id += kDigits[value & 15u];
  }
  return id;
}

}  // namespace

std::string DeviceIdFor(const std::string& dataFolder) {
  if (const char* given = std::getenv(kDeviceIdVariable); given && *given) return given;
  const std::string path = engine::Path::Combine(dataFolder, kDeviceIdFile);
  if (const auto kept = engine::File::TryReadAllText(path)) {
    const size_t end = kept->find_last_not_of("\r\n ");
    const std::string text = end == std::string::npos ? std::string() : kept->substr(0, end + 1);
    if (IsKeptId(text)) return text;
    engine::Log::Warning("Device: " + path + " does not hold a device id; a new one is made");
  }
  const std::string id = NewId();
  engine::Directory::CreateDirectory(dataFolder);
  if (!engine::File::WriteAllText(path, id + "\n"))
    engine::Log::Warning("Device: the device id could not be kept in " + path + "; it holds for this run only");
  return id;
}

void InstallDeviceIdentifier() {
  engine::SystemInfo::SetDeviceUniqueIdentifierProvider([] {
    static std::mutex mutex;
    static std::map<std::string, std::string> ids;
    const std::string folder = engine::Paths::persistentDataPath();
    const std::lock_guard<std::mutex> lock(mutex);
    // The lock is held across the file work too, so two threads asking at once cannot make two ids
    // for one folder.
    auto [at, made] = ids.try_emplace(folder);
    if (made) at->second = DeviceIdFor(folder);
    return at->second;
  });
}

}  // namespace platform
