/*
 * Keeps the base store's keyed texts on disk, one file per key. Construction sets the folder path
 * and then loads the two key lists. Reads, writes and deletes then all find their file through
 * PathOf, which adds the folder to FileNameForKey. That mapping must stay stable, because a key
 * whose name came out differently would no longer find the text saved under the old name.
 */
#include "core/storage/LocalFileDataStore.h"

#include "core/extensions/StringExtension.h"
#include "engine/crypto/Crypto.h"
#include "engine/storage/FileSystem.h"

namespace Vessik::Core::LocalDataStore {
namespace {

constexpr size_t kMaxEncodedName = 200;
// A shortened name is 100 bytes, "~" and 64 hex digits, 165 in all before ".bin" is added.
constexpr size_t kKeptPrefix = 100;

bool KeptAsIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

}  // namespace

std::string LocalFileDataStore::FileNameForKey(std::string_view key) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string name;
  name.reserve(key.size());
  for (unsigned char c : key) {
    if (KeptAsIs(c)) {
      name += static_cast<char>(c);
    } else {
      name += '%';
      // c is unsigned, so the shift gives 0 to 15 and stays inside kHex; "/" (0x2F) becomes "%2F".
      name += kHex[c >> 4];
      name += kHex[c & 0xF];
    }
  }
  // "~" is always encoded above, so a shortened name never equals a plain one.
  if (name.size() > kMaxEncodedName) name = name.substr(0, kKeptPrefix) + "~" + engine::crypto::Sha256Hex(key);
  return name + ".bin";
}

LocalFileDataStore::LocalFileDataStore(std::shared_ptr<Vessik::Core::Abstraction::IMasterLogger> log,
                                       std::string_view basePath)
    : LocalDataStoreMaster(std::move(log)), _path(std::string(basePath) + "/infos/") {
  // Both reads need _path, and the overrides below can only be reached once the base constructor
  // has finished.
  ReadAllKeyInfo();
  ReadPendingKeyInfo();
}

std::string LocalFileDataStore::GetKeysRawData(std::string_view key, std::string_view defaultValue) {
  std::optional<std::string> text = engine::File::TryReadAllText(PathOf(key));
  // An empty file counts as a missing one, so a key saved with an empty text reads back as
  // defaultValue.
  if (!text || Vessik::Core::Extensions::StringExtension::IsNullOrEmpty(*text)) return std::string(defaultValue);
  return *std::move(text);
}

bool LocalFileDataStore::WriteData(std::string_view key, std::string_view value) {
  // Checked on every write, since ClearLocalData removes the folder while this object lives on.
  if (!engine::Directory::Exists(FolderPath()) && !engine::Directory::CreateDirectory(FolderPath())) {
    throw engine::IOException("Could not create the data store folder " + FolderPath());
  }
  const std::string path = PathOf(key);
  if (!engine::File::WriteAllText(path, value)) throw engine::IOException("Could not write " + path);
  return true;
}

void LocalFileDataStore::ClearData(std::string_view key) {
  const std::string path = PathOf(key);
  // A key without a file is already clear and raises nothing.
  if (engine::File::Exists(path) && !engine::File::Delete(path)) {
    throw engine::IOException("Could not delete " + path);
  }
}

void LocalFileDataStore::ClearLocalData() {
  LocalDataStoreMaster::ClearLocalData();
  const std::string folder = FolderPath();
  if (!engine::Directory::Exists(folder)) return;
  // Whatever files the base's own clearing left behind must go first, or the folder could not be
  // deleted.
  for (const std::string& file : engine::Directory::GetFiles(folder)) {
    if (!engine::File::Delete(file)) throw engine::IOException("Could not delete " + file);
  }
  if (!engine::Directory::Delete(folder)) throw engine::IOException("Could not delete the folder " + folder);
}

}  // namespace Vessik::Core::LocalDataStore
