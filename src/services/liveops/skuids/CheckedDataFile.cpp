#include "services/liveops/skuids/CheckedDataFile.h"

#include <utility>

#include "engine/core/Log.h"

namespace liveops {

using Corvane::Tarvello::DataVersioning::DataFileVersions;
using Corvane::Tarvello::DataVersioning::VersionedDataFile;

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

void SyncCheckedDataFile(std::string name, const Corvane::Tarvello::AWS::AwsUrl& address, DataFileVersions versions,
                         ReadsAsRecord reads, VersionedDataFile::SaveCurrentVersion saveCurrentVersion,
                         VersionedDataFile::Done done) {
  // The fetched text is staged and checked before it can take the stored
  // copy's place; a refused one leaves the copy and its version as they were.
  VersionedDataFile::Sync(std::move(name), address, std::move(versions), std::move(saveCurrentVersion), std::move(done),
                          [reads = std::move(reads)](const std::string& text, std::string& why) {
                            if (!reads || reads(text)) return true;
                            why = "it does not read as its record";
                            return false;
                          });
}

}  // namespace liveops
