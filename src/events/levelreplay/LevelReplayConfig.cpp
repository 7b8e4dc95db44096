/*
 * Turns the remote record into one download request per level replay data file and supplies the
 * checks those files must pass. Current takes the record from the registry, the two downloaders
 * copy its version strings into their own fields, and each request then pairs that version with
 * the shipped one, the held one and a reader. RegisterLevelReplayHandlers has to run first: while
 * the registry holds other handlers, Current falls back to the default record and
 * FlipFeatureForRun does nothing.
 */
#include "events/levelreplay/LevelReplayConfig.h"

#include <array>
#include <optional>
#include <utility>

#include "content/paths/AwsUrl.h"
#include "content/versions/DataVersionHandler.h"
#include "content/versions/VersionedDataFile.h"
#include "core/registry/DependencyResolver.h"
#include "engine/json/JsonMember.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "state/global/Global.h"
#include "state/global/GlobalTypes.h"

namespace events::levelreplay {

namespace {

using Corvane::Tarvello::DataVersioning::DataVersionDependency;
using Corvane::Tarvello::DataVersioning::VersionedDataFile;

// Street 14 takes its level count from a global of its own, and kStarLevelStreets skips it, so no
// star level file is requested for it.
constexpr int kSpaceStreet = 14;

std::string Shipped(const std::string& (AssetVersioning::*version)() const) {
  return DataVersionDependency::ShippedVersion(version, std::string(VersionedDataFile::kDefaultVersion));
}

void Download(VersionedDataFile::EventFile file) { VersionedDataFile::SyncEventFile("[LevelReplay]", std::move(file)); }

}  // namespace

// The special street is tested before the list is touched, so an entry at index 14 of the list is
// never used.
int NormalLevelsOf(int street) {
  if (street == kSpaceStreet) return Global::numberOfLevelsInSpaceStreet;
  const std::vector<int>& counts = Global::totalLevelsPerCity;
  // A street the list does not reach counts as 40 levels; RequirementTable::Read then accepts
  // level numbers 41 to 50 for it.
  if (street < 0 || street >= static_cast<int>(counts.size())) return 40;
  return counts[static_cast<size_t>(street)];
}

bool RewardTextReads(const std::string& text, std::string& why) { return RewardTable::Read(text, why).has_value(); }

// The parsed table is dropped, only success and the reason are kept. The verdict depends on the
// street level counts at the moment of the call.
bool RequirementTextReads(const std::string& text, std::string& why) {
  return RequirementTable::Read(text, NormalLevelsOf, why).has_value();
}

bool StarLevelTextReads(const std::string& text, std::string& why) {
  // Each street's file is checked at every launch: only its first level is
  // built, the rest of the text is read through.
  std::optional<engine::JsonNode> level;
  if (!engine::ParseStrictMember(text, "Level1", level)) {
    why = "the text is no JSON object";
    return false;
  }
  // A level is an object, or (as the street files write it) a list whose
  // first element is one.
  const engine::JsonNode* first = level ? &*level : nullptr;
  // A list is replaced by its first element; an empty list becomes null and is refused by the next
  // check, just like a missing "Level1".
  if (first && first->IsArray()) first = first->Count() > 0 ? &(*first)[size_t{0}] : nullptr;
  if (!first || !first->IsObject()) {
    why = "the file holds no \"Level1\" level";
    return false;
  }
  return true;
}

// Returns a copy, so a caller keeps the values it read even if the handler's record changes later.
LevelReplayabilityFirebaseData LevelReplayabilityFirebaseDataHandler::Current() {
  auto handler = std::dynamic_pointer_cast<LevelReplayabilityFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::LevelReplayabilityFirebaseDataHandler>());
  return handler ? handler->levelReplayabilityFirebaseData() : LevelReplayabilityFirebaseData{};
}

// Changes the handler's own record, so later calls of Current see the new switch while copies
// taken earlier do not. A second call restores the first state.
bool LevelReplayabilityFirebaseDataHandler::FlipFeatureForRun() {
  auto handler = std::dynamic_pointer_cast<LevelReplayabilityFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::LevelReplayabilityFirebaseDataHandler>());
  if (!handler) return false;
  handler->mutableRecord().enableFeature = !handler->mutableRecord().enableFeature;
  return true;
}

void LevelReplayabilityDataDownloader::DownloadData() {
  static const Corvane::Tarvello::AWS::LevelReplayabilityRewardDataURL kRewards;
  static const Corvane::Tarvello::AWS::LevelReplayabilityLevelRequirementURL kRequirements;
  const LevelReplayabilityFirebaseData record = LevelReplayabilityFirebaseDataHandler::Current();
  RewardDataVersion = record.rewardDataVersion;
  LevelRequirementVersion = record.levelRequirementVersion;
  // The values are positional, and three versions stand in a row: shipped, named by the record,
  // held on this device. Keep that order, since they are all version texts and a swap is easy to
  // miss. The lambda stores the new held version under the same key it was read from.
  Download({std::string(kRewardFileName),
            "Reward data",
            kRewards,
            Shipped(&AssetVersioning::LevelReplayabilityRewardDataVersion),
            RewardDataVersion,
            kRewardDataVersionKey.GetString(VersionedDataFile::kDefaultVersion),
            [](const std::string& v) { kRewardDataVersionKey.SetString(v); },
            false,
            RewardTextReads,
            {}});
  Download({std::string(kRequirementsFileName),
            "Level Requirements data",
            kRequirements,
            Shipped(&AssetVersioning::LevelReplayabilityLevelRequirementsVersion),
            LevelRequirementVersion,
            kRequirementsVersionKey.GetString(VersionedDataFile::kDefaultVersion),
            [](const std::string& v) { kRequirementsVersionKey.SetString(v); },
            false,
            RequirementTextReads,
            {}});
}

void LRLevelDataDownloadHandler::DownloadLevelData() {
  using Corvane::Tarvello::AWS::LevelReplayabilityLevelDataURL;
  // Expands to one address per entry of kStarLevelStreets, in the same order, so index 14 holds
  // the address of street 15. Addresses are therefore looked up by position, while file names and
  // keys use the street number.
  static const std::array<LevelReplayabilityLevelDataURL, kStarLevelStreets.size()> kAddresses = [] {
    return [&]<size_t... I>(std::index_sequence<I...>) {
      return std::array<LevelReplayabilityLevelDataURL, sizeof...(I)>{
          LevelReplayabilityLevelDataURL(static_cast<CityStateID>(kStarLevelStreets[I]))...};
    }
    (std::make_index_sequence<kStarLevelStreets.size()>{});
  }();
  LevelDataVersion = LevelReplayabilityFirebaseDataHandler::Current().levelDataVersion;
  const std::string shipped = Shipped(&AssetVersioning::LevelReplayabilityLevelDataVersion);
  for (size_t i = 0; i < kStarLevelStreets.size(); ++i) {
    const int street = kStarLevelStreets[i];
    // Only a street whose star levels the game carries has any, whatever is
    // downloaded; the others' files are not asked for.
    const std::string name = std::string(kStarLevelFilePrefix) + std::to_string(street);
    std::string unused;
    const std::optional<std::string> packaged = engine::Resources::LoadText(name);
    // The reason is discarded here, because a street without a readable packaged file is simply
    // passed over.
    if (!packaged || !StarLevelTextReads(*packaged, unused)) continue;
    // All streets share the shipped and the named version, but the held version is kept per
    // street, so one street can lag behind the others and be brought up to date alone. The lambda
    // captures the street by value, which keeps it valid after this loop step.
    Download({name,
              "Star level data of street " + std::to_string(street),
              kAddresses[i],
              shipped,
              LevelDataVersion,
              kLevelDataVersionFamily(street).GetString(VersionedDataFile::kDefaultVersion),
              [street](const std::string& v) { kLevelDataVersionFamily(street).SetString(v); },
              false,
              StarLevelTextReads,
              {}});
  }
}

// The leading :: names the base class that serves as the registry key; without it the name would
// mean the class of this namespace, and the lookups above, which use the same :: key, would not
// find it.
void RegisterLevelReplayHandlers() {
  ::DependencyResolver::Register<::LevelReplayabilityFirebaseDataHandler, LevelReplayabilityFirebaseDataHandler>();
  ::DependencyResolver::Register<::LevelReplayabilityDataDownloader, LevelReplayabilityDataDownloader>();
  ::DependencyResolver::Register<::LRLevelDataDownloadHandler, LRLevelDataDownloadHandler>();
}

}  // namespace events::levelreplay
