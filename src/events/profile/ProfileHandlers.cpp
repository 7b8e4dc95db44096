/*
 * Keeps the player's profile: the live-ops record, the avatar catalogue, and the saved progression
 * with name and avatar. The live-ops record names the catalogue version that the downloader asks
 * for, and the manager then reads the catalogue text and checks restored avatars against it.
 * Changes to the progression are made in memory first and written as JSON by SaveData, which can
 * also ask for a cloud save. A submitted name is stored locally before the league is told, and a
 * flag records whether the league has confirmed it.
 */
#include "events/profile/ProfileHandlers.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "app/popups/PopUpManager.h"
#include "content/paths/AwsUrl.h"
#include "content/versions/DataVersionHandler.h"
#include "content/versions/VersionedDataFile.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "core/registry/DependencyResolver.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "events/profile/ProfanityFilter.h"
#include "events/profile/ProfileAnalytics.h"

namespace events::profile {
namespace {

constexpr std::string_view kCatalogueFileName = "PlayerProfile/PlayerProfilesData";
constexpr std::string_view kDefaultDataVersion = "V_1.0";

// Empty text counts as blank, because all_of holds for an empty range. The unsigned char parameter
// matters: isspace is undefined for negative char values, which bytes outside ASCII can give.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Returns a pointer into the catalogue's own vector, so it must not be kept across a catalogue
// reload. If an id occurs twice, the first entry wins.
const ProfilePictureData* ProfilePictureAvatarData::Find(const std::string& avatarId) const {
  for (const ProfilePictureData& entry : profilePictureDatas)
    if (entry.avatarId == avatarId) return &entry;
  return nullptr;
}

// --- The live-ops record ---

void PlayerProfileFirebaseDataHandler::SetFirebaseData(std::string_view rawJson) {
  if (IsBlank(rawJson)) return;
  // Only the exact text "null" selects the default record. Other text must parse before it is
  // stored, so a bad record is turned away while the previous one is still in place.
  const bool isNull = rawJson == "null";
  if (!isNull && !engine::FromJson<PlayerProfileFirebaseData>(rawJson)) {
    engine::Log::Error("[Player Profile] \"TRV_PlayerProfile\" is no profile record; the profile keeps its record");
    return;
  }
  engine::Log::Info("[Player Profile] Firebase Data " + std::string(rawJson));
  set_firebaseData(isNull ? defaultText() : rawJson);
  ApplyData();
}

// The registry knows the handler by its global base type, hence the cast to this namespace's
// class. With nothing registered, or another implementation there, the cast gives null and the
// caller gets a default-built record.
PlayerProfileFirebaseData PlayerProfileFirebaseDataHandler::Current() {
  auto handler = std::dynamic_pointer_cast<PlayerProfileFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::PlayerProfileFirebaseDataHandler>());
  return handler ? handler->LiveOpsData() : PlayerProfileFirebaseData{};
}

// --- The avatar catalogue's download ---

bool CatalogueTextReads(const std::string& text, std::string& why) {
  // The parsed catalogue is discarded, as only readability matters here; why is written on failure
  // alone.
  if (!engine::FromJson<ProfilePictureAvatarData>(text)) {
    why = "the text is no avatar catalogue";
    return false;
  }
  return true;
}

void PlayerProfilesDataDownloader::DownloadAvatarData() {
  using Corvane::Tarvello::DataVersioning::DataVersionDependency;
  using Corvane::Tarvello::DataVersioning::VersionedDataFile;
  static const Corvane::Tarvello::AWS::PlayerProfileAvatarDataURL kAddress;
  // The saved version is read from and written to the same key that PlayerProfileDataVersion uses,
  // so both see one value, with "V_1.0" standing in until something is saved.
  VersionedDataFile::SyncEventFile(
      "[Player Profile]", {std::string(kCatalogueFileName),
                           "Avatar data",
                           kAddress,
                           DataVersionDependency::ShippedVersion(&AssetVersioning::PlayerProfileAvatarDataVerison,
                                                                 std::string(VersionedDataFile::kDefaultVersion)),
                           PlayerProfileFirebaseDataHandler::Current().avatarDataVersion,
                           kDataVersionKey.GetString(kDefaultDataVersion),
                           [](const std::string& version) { kDataVersionKey.SetString(version); },
                           false,
                           CatalogueTextReads,
                           {}});
}

// --- The saved profile ---

PlayerProfileProgressionHandler::PlayerProfileProgressionHandler() { LoadData(); }

std::string PlayerProfileProgressionHandler::PlayerProfileDataVersion() const {
  return kDataVersionKey.GetString(kDefaultDataVersion);
}
void PlayerProfileProgressionHandler::set_PlayerProfileDataVersion(std::string_view version) {
  kDataVersionKey.SetString(version);
}

void PlayerProfileProgressionHandler::SetAutoPopupShown(bool isShown) {
  data_.isFirstAutoPopupShown = isShown;
  SaveData(true);
}

void PlayerProfileProgressionHandler::LoadData() {
  const std::string text = kProgressionKey.GetString();
  engine::Log::Info("[Player Profile] Progression data - " + text);
  // Reset before reading, so blank or unreadable text leaves a default profile and no remains of
  // the earlier one.
  data_ = {};
  if (IsBlank(text)) return;
  if (std::optional<PlayerProfileProgressionData> parsed = engine::FromJson<PlayerProfileProgressionData>(text)) {
    data_ = std::move(*parsed);
    return;
  }
  // Kept aside, not overwritten by the next save.
  engine::Log::Error("[Player Profile] The saved profile does not read; it is kept aside under \"" +
                     std::string(kUnreadableProgressionKey.name) + "\" and the profile starts afresh");
  // There is one slot for this copy; a later unreadable profile replaces it.
  kUnreadableProgressionKey.SetString(text);
}

// The local write comes before the cloud request, so the stored text is already current when the
// cloud save starts.
void PlayerProfileProgressionHandler::SaveData(bool syncToCloud) const {
  kProgressionKey.SetString(engine::ToJson(data_));
  if (syncToCloud) contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

// --- The manager ---

PlayerProfileManager::PlayerProfileManager() : progression_(std::make_unique<PlayerProfileProgressionHandler>()) {}

void PlayerProfileManager::LoadCatalogue() {
  const std::string text = Utilities::BasicUtilities::ReadTextFile(kCatalogueFileName, true);
  std::optional<ProfilePictureAvatarData> parsed = engine::FromJson<ProfilePictureAvatarData>(text);
  if (!parsed) {
    engine::Log::Error("[Player Profile] The avatar catalogue \"" + std::string(kCatalogueFileName) +
                       "\" does not read; no avatars are offered");
    // Emptied on failure, so a failed reload also withdraws the avatars of an earlier successful
    // one. An empty catalogue also turns off the avatar check in RestoreFromCloud.
    catalogue_ = {};
    return;
  }
  catalogue_ = std::move(*parsed);
}

void PlayerProfileManager::CheckAndEnablePlayerProfilePopup() {
  if (!CanShowPopup()) return;
  // The flag is set even when no popup queue exists; only the queueing below needs an instance.
  PopUpManager::set_IsPlayerProfilePopupEnableForUser(true);
  if (PopUpManager* queue = PopUpManager::Instance()) {
    queue->AddPlayerProfilePopupToList();
    queue->ReadDetailsForcefully();
  }
}

NameRefusal PlayerProfileManager::CheckName(const std::string& name) {
  if (name.empty()) return NameRefusal::Empty;
  // Each check builds a filter and so loads the word list again; testing for an empty name first
  // avoids that load.
  if (ProfanityFilter().Contains(name)) return NameRefusal::BannedWord;
  return NameRefusal::None;
}

// The return value tells only whether the name was accepted; the league's result arrives through
// answered. A refused name changes nothing and never calls answered.
NameRefusal PlayerProfileManager::SubmitName(const std::string& name, Answered answered) {
  if (const NameRefusal refusal = CheckName(name); refusal != NameRefusal::None) return refusal;
  // Saved before the board answers: a name the player chose is never lost to
  // a call that does not come back.
  progression_->SetCurrentName(name);
  progression_->SetNameSyncedToLB(false);
  progression_->SaveData(true);
  // Captures the manager's address, so the manager must outlive the call, and a copy of the name
  // to compare later. If "Ann" is sent and then "Bea", the answer for "Ann" finds "Bea" stored and
  // leaves the synced flag false until the answer for "Bea" arrives.
  auto done = [this, name, answered = std::move(answered)](bool status, const std::string& result) {
    if (status) {
      contracts::Get<contracts::Leagues>().set_DisplayName(name);
      // A name chosen after this one is still waiting for its own answer.
      if (progression_->ProgressionData().currentPlayerName == name) {
        progression_->SetNameSyncedToLB(true);
        progression_->SaveData(true);
      }
      engine::Log::Info(engine::Format("[Player Profile] LlApi:: status  : {0}\tresult  : {1}", "True", result));
    } else {
      engine::Log::Info("[Player Profile] Leaderboard name not synced");
    }
    if (answered) answered(status);
  };
  // Without a league service the same callback runs at once with false, so answered can fire
  // before this method returns. The name stays saved and unsynced, and no analytics event is sent.
  if (!contracts::Served<contracts::Leagues>()) {
    done(false, {});
    return NameRefusal::None;
  }
  ProfileAnalytics::TrackUsernameSent(name);
  contracts::Get<contracts::Leagues>().UpdatePlayerProfileToLeague(
      name, progression_->ProgressionData().currentAvatarSelected, std::move(done));
  return NameRefusal::None;
}

// Parses into a separate object and installs it last, so a false return leaves the current profile
// untouched. The catalogue should be loaded beforehand: with an empty one the avatar check is
// skipped, since otherwise every chosen avatar would be dropped.
bool PlayerProfileManager::RestoreFromCloud(const std::string& json) {
  std::optional<PlayerProfileProgressionData> restored = engine::FromJson<PlayerProfileProgressionData>(json);
  if (!restored) {
    engine::Log::Warning("[Player Profile] The cloud copy's profile does not read; the profile on the device stays");
    return false;
  }
  // The chosen avatar must be one the catalogue offers and the player may use.
  if (!restored->currentAvatarSelected.empty() && !catalogue_.profilePictureDatas.empty()) {
    const ProfilePictureData* entry = catalogue_.Find(restored->currentAvatarSelected);
    // A locked avatar passes only if the restored copy itself lists it as unlocked; unlocks in the
    // profile being replaced do not count. An inactive entry fails even when unlocked.
    const bool usable =
        entry && entry->isActive && (!entry->isLocked || Contains(restored->unlockedAvatars, entry->avatarId));
    if (!usable) {
      engine::Log::Warning("[Player Profile] The cloud copy names the avatar \"" + restored->currentAvatarSelected +
                           "\", which the catalogue does not offer; the default avatar is shown");
      // Only the selection is cleared; the restored name and unlocked avatars are kept.
      restored->currentAvatarSelected.clear();
    }
  }
  progression_->SetData(std::move(*restored));
  // Saved on the device only, as the data has just come from the cloud.
  progression_->SaveData(false);
  return true;
}

// Must run before the services are resolved: until then Current gives a default record and the
// analytics bridge's events are skipped. Each implementation is registered under its base type,
// the one the callers ask for.
void RegisterProfileHandlers() {
  ::DependencyResolver::Register<::PlayerProfileFirebaseDataHandler, PlayerProfileFirebaseDataHandler>();
  ::DependencyResolver::Register<::PlayerProfilesDataDownloader, PlayerProfilesDataDownloader>();
  ::DependencyResolver::Register<Corvane::PlayerProfile::Abstraction::IAnalyticsManager,
                                 PlayerProfileAnalyticsManager>();
}

}  // namespace events::profile
