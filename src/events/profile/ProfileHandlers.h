#pragma once
// The player profile's handlers:
// - PlayerProfileFirebaseDataHandler takes "TRV_PlayerProfile" from the
//   remote-configuration pass in place of the registry's stand-in and keeps
//   its record (the last good text is cached on the device, so an offline
//   start uses it);
// - PlayerProfileProgressionHandler holds the player's saved profile
//   ("playerProfileProgression"): its setters change the held record and the
//   caller saves, except SetAutoPopupShown, which saves at once;
// - PlayerProfileManager joins them with the avatar catalogue and sends a
//   chosen name to the league board.
//
// A saved record that does not read is kept aside under its own key and the
// player goes on with a fresh one; a cloud restore that does not read, or
// names an avatar the catalogue does not have, changes nothing of it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "events/profile/ProfileKeys.h"
#include "events/profile/ProfileRecords.h"

namespace events::profile {

class PlayerProfileFirebaseDataHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<PlayerProfileFirebaseData,
                                                                       ::PlayerProfileFirebaseDataHandler> {
 public:
  PlayerProfileFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(kRemoteCopyKey.name)) {}
  const PlayerProfileFirebaseData& LiveOpsData() const { return record(); }
  // A blank text keeps the record; "null" gives the defaults; a text that is
  // no record is logged and keeps the record (and the cached text).
  void SetFirebaseData(std::string_view rawJson);
  void ReceiveRemoteData(std::string_view rawJson) override { SetFirebaseData(rawJson); }

  // The registry's record; the defaults while another handler is there.
  static PlayerProfileFirebaseData Current();
};

// Brings the avatar catalogue to the version the live-ops record names: the
// shipped copy when it is newer than the held one, nothing when the held one
// is that version, else a fetch that replaces the copy only when it reads as
// a catalogue. The catalogue is read at start-up, so a fetched one serves
// from the next run.
class PlayerProfilesDataDownloader : public ::PlayerProfilesDataDownloader {
 public:
  void DownloadData() override { DownloadAvatarData(); }
  void DownloadAvatarData();
};

class PlayerProfileProgressionHandler {
 public:
  // Loads the saved record.
  PlayerProfileProgressionHandler();

  const PlayerProfileProgressionData& ProgressionData() const { return data_; }
  // The version of the avatar catalogue this device holds.
  std::string PlayerProfileDataVersion() const;
  void set_PlayerProfileDataVersion(std::string_view version);

  void SetCurrentAvatar(std::string_view avatarId) { data_.currentAvatarSelected = avatarId; }
  void SetCurrentName(std::string_view name) { data_.currentPlayerName = name; }
  void SetNameSyncedToLB(bool isSynced) { data_.isNameSyncedToLB = isSynced; }
  void AddUnlockedAvatars(std::string_view avatarId) { data_.unlockedAvatars.emplace_back(avatarId); }
  // Sets the flag and saves, with a cloud refresh.
  void SetAutoPopupShown(bool isShown);

  void LoadData();
  void SetData(PlayerProfileProgressionData data) { data_ = std::move(data); }
  // Writes the record; with syncToCloud the cloud copy is refreshed too.
  void SaveData(bool syncToCloud) const;

 private:
  PlayerProfileProgressionData data_;
};

// Why a name was refused before sending.
enum class NameRefusal { None, Empty, BannedWord };

class PlayerProfileManager {
 public:
  PlayerProfileManager();

  PlayerProfileProgressionHandler& ProgressionHandler() { return *progression_; }
  PlayerProfileFirebaseData LiveOpsData() const { return PlayerProfileFirebaseDataHandler::Current(); }

  // The avatar catalogue: the data file ("PlayerProfile/PlayerProfilesData",
  // the device's copy else the packaged one), read once a run.
  void LoadCatalogue();
  const ProfilePictureAvatarData& Catalogue() const { return catalogue_; }

  // The avatar-selection screen has not surfaced by itself yet.
  bool CanShowPopup() const { return !progression_->ProgressionData().isFirstAutoPopupShown; }
  // Once the profile's art is in: puts the selection screen on the automatic
  // popup queue (kind 87) unless it has surfaced by itself before.
  void CheckAndEnablePlayerProfilePopup();

  // The name entry's confirm: an empty name or one holding a banned word is
  // refused (nothing saved or sent). Otherwise the name is saved at once as
  // not yet on the board, then sent with the chosen avatar to the league
  // board; answered says whether the board took it (the record is saved
  // again, synced, when it did). The league board's name follows the
  // answer; a refused or unsent name is sent again at the next city-map
  // start.
  using Answered = std::function<void(bool synced)>;
  NameRefusal SubmitName(const std::string& name, Answered answered);
  static NameRefusal CheckName(const std::string& name);

  // A restored cloud copy of the record: saved on the device, not uploaded
  // again. False (nothing changed) when it does not read.
  bool RestoreFromCloud(const std::string& json);

 private:
  std::unique_ptr<PlayerProfileProgressionHandler> progression_;
  ProfilePictureAvatarData catalogue_;
};

// Whether a text serves as the avatar catalogue.
bool CatalogueTextReads(const std::string& text, std::string& why);

// Puts the live-ops handler and the downloader in the registry in place of their stand-ins.
void RegisterProfileHandlers();

}  // namespace events::profile
