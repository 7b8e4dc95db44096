#pragma once
// The versioned data files of live-ops (the product id sheet, the refill-cost
// table, the XP reward table) synced through VersionedDataFile, whose fetched
// copy takes the stored one's place only when it reads as the file's record:
// a reply that is not (garbage, an error page served as a success, a record
// of another shape) is logged with the file's name, the stored copy and its
// version stay, and the next start asks again.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "content/paths/AwsUrl.h"
#include "content/versions/VersionedDataFile.h"
#include "engine/json/JsonNode.h"

namespace liveops {

// Whether a (deciphered) text reads as the file's record.
using ReadsAsRecord = std::function<bool(const std::string& text)>;

void SyncCheckedDataFile(std::string name, const Corvane::Tarvello::AWS::AwsUrl& address,
                         Corvane::Tarvello::DataVersioning::DataFileVersions versions, ReadsAsRecord reads,
                         Corvane::Tarvello::DataVersioning::VersionedDataFile::SaveCurrentVersion saveCurrentVersion,
                         Corvane::Tarvello::DataVersioning::VersionedDataFile::Done done);

// The JSON kinds the live-ops records' members are read as.
enum class JsonKind { Number, Text, Flag };
using MemberKinds = std::initializer_list<std::pair<std::string_view, JsonKind>>;

// Whether every member of `object` named in `members` is of its kind (members
// it lacks are fine); the first that is not in *wrong. The record reader
// would keep a default for such a member without a word, which for a price
// means a price of 0.
bool MembersOfKinds(const engine::JsonNode& object, MemberKinds members, std::string* wrong = nullptr);

// Logs a remote-configuration value that is not its record (not JSON, not an
// object, or a member of the wrong kind), naming its key; the handler then
// reads its defaults for what does not read.
void LogUnreadRemoteValue(std::string_view key, std::string_view rawJson, MemberKinds members);

}  // namespace liveops
