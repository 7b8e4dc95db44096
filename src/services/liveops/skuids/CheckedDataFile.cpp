#include "services/liveops/skuids/CheckedDataFile.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"

namespace liveops {

using Corvane::Tarvello::DataVersioning::DataFileVersions;
using Corvane::Tarvello::DataVersioning::VersionedDataFile;
using Utilities::BasicUtilities;
using AssetCacheType = Utilities::VersioningTools::AssetCacheType;

bool MembersOfKinds(const engine::JsonNode& object, MemberKinds members, std::string* wrong) {
  for (const auto& [name, kind] : members) {
    const engine::JsonNode* member = object.Find(name);
    if (!member) continue;
    const bool fits = kind == JsonKind::Number ? member->IsNumber()
                      : kind == JsonKind::Text ? member->IsString()
                                               : member->IsBool();
    if (!fits) {
      if (wrong) *wrong = std::string(name);
      return false;
    }
  }
  return true;
}

void LogUnreadRemoteValue(std::string_view key, std::string_view rawJson, MemberKinds members) {
  engine::JsonNode root;
  if (!engine::JsonNode::TryParse(rawJson, root) || !root.IsObject()) {
    engine::Log::Warning("[LiveOps] " + std::string(key) + ": the value is not a JSON object; the defaults are used");
    return;
  }
  std::string wrong;
  if (!MembersOfKinds(root, members, &wrong)) {
    engine::Log::Warning("[LiveOps] " + std::string(key) + ": \"" + wrong +
                         "\" has the wrong type; its default is used");
  }
}

const char* CacheTypeName(AssetCacheType type) {
  switch (type) {
    case AssetCacheType::New:
      return "New";
    case AssetCacheType::Old:
      return "Old";
    case AssetCacheType::Local:
      return "Local";
  }
  return "New";
}

void SyncCheckedDataFile(std::string name, const Corvane::Tarvello::AWS::AwsUrl& address, DataFileVersions versions,
                         ReadsAsRecord reads, VersionedDataFile::SaveCurrentVersion saveCurrentVersion,
                         VersionedDataFile::Done done) {
  const std::string path = BasicUtilities::PersistentPath(name);
  // The stored bytes as they are (enciphered), to put back after a bad fetch.
  std::optional<std::vector<uint8_t>> kept = path.empty() ? std::nullopt : engine::File::TryReadAllBytes(path);
  auto pending = std::make_shared<std::optional<std::string>>();
  VersionedDataFile::Sync(
      name, address, std::move(versions), [pending](const std::string& v) { *pending = v; },
      [name, path, kept = std::move(kept), pending, reads = std::move(reads), save = std::move(saveCurrentVersion),
       done = std::move(done)](bool success, AssetCacheType source) {
        if (success && source == AssetCacheType::New && reads && !reads(BasicUtilities::ReadTextFile(name, true))) {
          engine::Log::Error("Data file " + name +
                             ": the downloaded copy does not read as its record; the stored copy is kept");
          if (kept) {
            engine::File::WriteAllBytes(path, *kept);
          } else {
            engine::File::Delete(path);
          }
          success = false;
        }
        if (success && *pending && save) save(**pending);
        if (done) done(success, source);
      });
}

}  // namespace liveops
