#include "content/versions/VersionedDataFile.h"

#include <exception>
#include <memory>
#include <optional>

#include "core/rest/DownloadHandler.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"

namespace Corvane::Tarvello::DataVersioning {

namespace {

using Utilities::VersioningTools;

void Finish(const VersionedDataFile::Done& done, bool success, VersionedDataFile::AssetCacheType source) {
  if (!done) return;
  try {
    done(success, source);
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
}

void Save(const VersionedDataFile::SaveCurrentVersion& save, const std::string& version) {
  if (!save) return;
  try {
    save(version);
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
}

// GetAssetCacheType reports a failed copy of the packaged file only in the
// log; the copy is in place when it reads back as the packaged text.
bool PackagedCopyInPlace(const std::string& name) {
  std::optional<std::string> packaged = engine::Resources::LoadText(name);
  if (!packaged || !Utilities::BasicUtilities::CheckIfFileExist(name)) return false;
  const std::string path = Utilities::BasicUtilities::PersistentPath(name);
  std::optional<std::string> stored = engine::File::TryReadAllText(path);
  return stored && *stored == VersioningTools::ToAsciiBytes(*packaged);
}

}  // namespace

bool VersionedDataFile::IsPlainVersion(std::string_view version) {
  if (version.empty() || version.find("..") != std::string_view::npos) return false;
  for (char c : version) {
    const bool plain =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
    if (!plain) return false;
  }
  return true;
}

void VersionedDataFile::Sync(std::string name, const Corvane::Tarvello::AWS::AwsUrl& address, DataFileVersions versions,
                             SaveCurrentVersion saveCurrentVersion, Done done) {
  AssetCacheType source = AssetCacheType::New;
  try {
    source = VersioningTools::GetAssetCacheType(name, versions.builtIn, versions.remote, versions.current);
  } catch (const std::exception& e) {
    engine::Log::Error("Data file " + name + ": the versions cannot be compared (" + e.what() + ")");
    Finish(done, false, AssetCacheType::New);
    return;
  }

  switch (source) {
    case AssetCacheType::Old:
      Finish(done, true, source);
      return;
    case AssetCacheType::Local:
      if (!PackagedCopyInPlace(name)) {
        Finish(done, false, source);
        return;
      }
      Save(saveCurrentVersion, versions.builtIn);
      Finish(done, true, source);
      return;
    case AssetCacheType::New:
      break;
  }

  if (!IsPlainVersion(versions.remote)) {
    engine::Log::Error("Data file " + name + ": the remote version \"" + versions.remote + "\" is not a version");
    Finish(done, false, source);
    return;
  }
  const std::string url = address.GetURL(versions.remote);
  Utilities::DownloadHandler::DownloadFile(
      name, url, Utilities::DownloadHandler::FileType::Text, nullptr,
      [save = std::move(saveCurrentVersion), done = std::move(done), remote = versions.remote](
          bool success, const std::shared_ptr<engine::WebRequest>&) {
        if (success) Save(save, remote);
        Finish(done, success, AssetCacheType::New);
      });
}

}  // namespace Corvane::Tarvello::DataVersioning
