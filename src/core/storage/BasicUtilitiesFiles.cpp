// The file half of BasicUtilities: data files in the persistent data folder.

#include "core/storage/BasicUtilities.h"
#include "core/storage/EncryptDecryptData.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Resources.h"

namespace Utilities {

std::string BasicUtilities::PersistentPath(std::string_view name) {
  // The same rule as for packaged names: plain segments only, so no name
  // reaches outside the persistent data folder.
  if (!engine::Resources::IsValidName(name)) return {};
  // The name goes in as it stands, with no extension added: "IAP/NewIAPConfig" gives the folder's
  // path plus "/IAP/NewIAPConfig". The empty result above is the refusal signal, so callers test
  // for it before they touch the disk.
  return engine::Paths::persistentDataPath() + "/" + std::string(name);
}

std::string BasicUtilities::ReadTextFile(std::string_view name, bool canDecrypt) {
  std::string text;
  const std::string path = PersistentPath(name);
  // A refused name skips the packaged lookup as well, so the text stays empty and is returned as
  // such below. A stored file wins over the packaged one even when its text is empty.
  if (path.empty()) {
    engine::Log::Warning("Data file name refused: \"" + std::string(name) + "\"");
  } else if (std::optional<std::string> stored = engine::File::TryReadAllText(path)) {
    text = *std::move(stored);
  } else if (std::optional<std::string> packaged = engine::Resources::LoadText(name)) {
    text = *std::move(packaged);
  }
  // A missing file ends here, so absence causes no decipher attempt and no warning about one.
  if (!canDecrypt || text.empty()) return text;
  std::string problem;
  std::optional<std::string> plain = DecipherDataText(text, &problem);
  if (!plain) {
    engine::Log::Warning("The data file \"" + std::string(name) + "\" could not be deciphered (" + problem +
                         "); it is read as it is");
    return text;
  }
  return *std::move(plain);
}

// The byte order mark and leading white space are skipped only to find the first real character;
// plain text is returned whole. For a mark, a newline and {"a":1}, three bytes are dropped,
// `first` is 1 and the character there is "{", so the result still begins with the mark.
std::optional<std::string> BasicUtilities::DecipherDataText(std::string_view text, std::string* problem) {
  std::string_view start = text;
  if (start.substr(0, 3) == "\xEF\xBB\xBF") start.remove_prefix(3);
  const size_t first = start.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && (start[first] == '{' || start[first] == '[')) return std::string(text);
  // TryDecryptData reports its own failures through `problem`, but strPassword() is evaluated
  // before that call and may throw, hence the catch here.
  try {
    return EncryptDecryptData::TryDecryptData(text, EncryptDecryptData::strPassword(), problem);
  } catch (const std::exception& e) {
    if (problem) *problem = e.what();
    return std::nullopt;
  }
}

void BasicUtilities::WriteFile(std::string_view name, std::span<const uint8_t> data, bool canEncrypt) {
  const std::string path = PersistentPath(name);
  if (path.empty()) throw engine::IOException("Data file name refused: \"" + std::string(name) + "\"");
  // For "IAP/NewIAPConfig" the last slash is at 3 and the folder made is "IAP"; a name without a
  // slash needs none. The name has passed PersistentPath by now, so its folder lies inside the
  // data folder too.
  const size_t slash = name.rfind('/');
  if (slash != std::string_view::npos) {
    const std::string folder = engine::Paths::persistentDataPath() + "/" + std::string(name.substr(0, slash));
    if (!engine::Directory::CreateDirectory(folder)) {
      throw engine::IOException("Could not create the folder " + folder);
    }
  }
  bool written;
  if (canEncrypt) {
    const std::string text(data.begin(), data.end());
    // Enciphering finishes before the file is opened for writing, so a failure leaves an earlier
    // file as it was.
    std::optional<std::string> stored = EncryptDecryptData::TryEncryptData(text);
    if (!stored) throw engine::IOException("Could not encipher the data file " + path + "; nothing was written");
    written = engine::File::WriteAllText(path, *stored);
  } else {
    written = engine::File::WriteAllBytes(path, data);
  }
  if (!written) throw engine::IOException("Could not write the data file " + path);
}

void BasicUtilities::WriteFile(std::string_view name, std::string_view text, bool canEncrypt) {
  WriteFile(name, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), canEncrypt);
}

// Looks only in the persistent folder: a name that exists just as a packaged resource gives false,
// although ReadTextFile would return its text.
bool BasicUtilities::CheckIfFileExist(std::string_view name) {
  const std::string path = PersistentPath(name);
  return !path.empty() && engine::File::Exists(path);
}

// A cipher failure is already handled inside EncryptDecryptData::DecryptData, which warns and
// returns its input. The catch covers what is thrown outside that handling, such as by
// strPassword().
std::string BasicUtilities::DecryptData(std::string_view encryptedData) {
  try {
    return EncryptDecryptData::DecryptData(encryptedData, EncryptDecryptData::strPassword());
  } catch (const std::exception& e) {
    engine::Log::Warning("Notable to decrypt data for data: " + std::string(encryptedData) + " ERROR: " + e.what());
    return std::string(encryptedData);
  }
}

}  // namespace Utilities
