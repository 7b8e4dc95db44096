#pragma once
// The player profile's records: the player's saved profile (name, chosen
// avatar, bought avatars, the name's sync with the league board), the
// live-ops record of "TRV_PlayerProfile", and the avatar catalogue.

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace events::profile {

// The player's saved profile, as JSON under "playerProfileProgression" and in
// the cloud copy's "playerProfileData".
struct PlayerProfileProgressionData {
  TRV_JSON_FIELDS(PlayerProfileProgressionData, isFirstAutoPopupShown, currentAvatarSelected, currentPlayerName,
                  unlockedAvatars, isNameSyncedToLB)
  // The avatar-selection screen has surfaced once by itself.
  bool isFirstAutoPopupShown = false;
  // Empty: the live-ops default avatar is shown.
  std::string currentAvatarSelected;
  std::string currentPlayerName;
  // The bought avatars, in the order they were bought.
  std::vector<std::string> unlockedAvatars;
  // The league board holds the current name and avatar; false while a name
  // waits to be accepted there.
  bool isNameSyncedToLB = true;
  bool operator==(const PlayerProfileProgressionData&) const = default;
};

struct DefaultAvatarInfo {
  TRV_JSON_FIELDS(DefaultAvatarInfo, defaultId, defaultName)
  std::string defaultId = "chef0001";
  std::string defaultName = "Guest123";
  const std::string& DefaultId() const { return defaultId; }
  const std::string& DefaultName() const { return defaultName; }
};

// The live-ops record ("TRV_PlayerProfile"); a missing member keeps its default.
struct PlayerProfileFirebaseData {
  TRV_JSON_FIELDS(PlayerProfileFirebaseData, killSwitch, assetBundleVersion, avatarDataVersion, prefabSOName,
                  avatarSOName, defaultAvatarInfo)
  // On: the profile is off (no bundle, no entry button; the settings offer
  // the leagues' own name entry).
  bool killSwitch = false;
  std::string assetBundleVersion = "V_1.0";
  std::string avatarDataVersion = "V_1.0";
  std::string prefabSOName = "PlayerProfileNameSO";
  std::string avatarSOName = "PlayerProfileAvatarSO";
  DefaultAvatarInfo defaultAvatarInfo;
};

struct UnlockCostInfo {
  TRV_JSON_FIELDS(UnlockCostInfo, coins, gems)
  int coins = 0;
  int gems = 0;
  int Coins() const { return coins; }
  int Gems() const { return gems; }
};

// One avatar of the catalogue.
struct ProfilePictureData {
  TRV_JSON_FIELDS(ProfilePictureData, avatarId, isActive, isLocked, unlockCostInfo, unlockXP)
  std::string avatarId;
  // Only active avatars are offered.
  bool isActive = false;
  // A locked avatar is bought before it can be chosen.
  bool isLocked = false;
  UnlockCostInfo unlockCostInfo;
  int unlockXP = 0;
};

// The avatar catalogue ("PlayerProfile/PlayerProfilesData"), in display order.
struct ProfilePictureAvatarData {
  TRV_JSON_FIELDS(ProfilePictureAvatarData, profilePictureDatas)
  std::vector<ProfilePictureData> profilePictureDatas;
  // The entry of the id, or null.
  const ProfilePictureData* Find(const std::string& avatarId) const;
};

}  // namespace events::profile
