#pragma once
// The local data store on files: the text of each key in its own file in the
// folder <basePath>/infos/, named after the key with ".bin" added.
//
// Keys are encoded into file names, so no key can reach outside the folder
// or into a sub-folder: letters, digits, "_", "-" and "." stay as they are
// (so "__list" is "__list.bin"), every other byte becomes "%XX"; a name that
// would grow past 200 bytes keeps its first 100 and ends in "~" and the key's
// SHA-256. Different keys always get different files.
//
// Texts are UTF-8; every write replaces the whole file atomically.
// File-system failures of writes and clears throw engine::IOException.

#include <memory>
#include <string>
#include <string_view>

#include "core/storage/LocalDataStoreMaster.h"

namespace Vessik::Core::LocalDataStore {

class LocalFileDataStore : public Abstraction::LocalDataStoreMaster {
 public:
  // Reads the two key lists from basePath/infos/.
  LocalFileDataStore(std::shared_ptr<Vessik::Core::Abstraction::IMasterLogger> log, std::string_view basePath);

  // Deletes every key's file, then every file left directly in the folder,
  // then the folder (which fails while a sub-folder is left in it).
  void ClearLocalData() override;

  // The folder, ending in "/".
  const std::string& path() const { return _path; }
  // The file name of a key inside the folder.
  static std::string FileNameForKey(std::string_view key);

 protected:
  std::string GetKeysRawData(std::string_view key, std::string_view defaultValue) override;
  bool WriteData(std::string_view key, std::string_view value) override;
  void ClearData(std::string_view key) override;

 private:
  std::string PathOf(std::string_view key) const { return _path + FileNameForKey(key); }
  std::string FolderPath() const { return _path.substr(0, _path.size() - 1); }

  std::string _path;
};

}  // namespace Vessik::Core::LocalDataStore
