#pragma once
// The community popup's remote record ("TRV_DiscordPopup", cached under
// "FirebaseDiscordpopupData") and the player's progress with it ("DiscordPopupProgress",
// which the cloud copy carries): the popup surfaces by itself on the city map
// at most once per cool-down (minutes on the server clock, online only) until
// the player pressed join; its icon shows from the record's level; the
// joining reward is granted once, and is marked claimed and saved before it
// is paid, so a kill in between never pays twice.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/Rewards.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/json/JsonRecord.h"
#include "engine/text/DateTime.h"

namespace social::community {

struct DiscordPopupFirebaseData {
  TRV_JSON_FIELDS(DiscordPopupFirebaseData, enableFeature, canSurfaceAutoPopup, canShowDiscordIcon, unlockAtXp,
                  popupTitleKey, popupButtonKey, iconLabelKey, autopopupCoolDown, rewardID, discordServerUrl,
                  joinBtnKey, goBtnKey)
  bool enableFeature = false;
  bool canSurfaceAutoPopup = false;
  bool canShowDiscordIcon = false;
  // A player level.
  int32_t unlockAtXp = 2;
  std::string popupTitleKey;
  std::string popupButtonKey;
  std::string iconLabelKey;
  // Minutes.
  float autopopupCoolDown = 24.0f;
  std::string rewardID = "r_1";
  // The invite link; the packaged settings give it when the record does not.
  std::string discordServerUrl;
  std::string joinBtnKey = "join";
  std::string goBtnKey = "go";
};

class DiscordPopupFirebaseDataHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<DiscordPopupFirebaseData,
                                                                       ::DiscordPopupFirebaseDataHandler> {
 public:
  DiscordPopupFirebaseDataHandler();
  void SetDiscordPopupData() { ApplyData(); }
  const DiscordPopupFirebaseData& discordPopupFirebaseData() const { return record(); }

  // The registry's handler's record; the defaults (all off) without it.
  static DiscordPopupFirebaseData Current();
  static void Register();
};

struct DiscordPopupProgress {
  TRV_JSON_FIELDS(DiscordPopupProgress, isRewardClaimed, lastSeen, isUserAttempted, canRewardBeClaimed)
  bool isRewardClaimed = false;
  // Whole seconds since 1970 on the server clock when the popup last surfaced by itself; 0 never.
  int64_t lastSeen = 0;
  bool isUserAttempted = false;
  bool canRewardBeClaimed = false;
};

// The rules over the saved progress. Every change is saved at once and asks
// for a cloud save. The clock and the connection are asked through the
// functions below, once per question.
class DiscordPopupManager {
 public:
  static DiscordPopupProgress Progress();
  // Saves, then asks the cloud copy to follow.
  static void SetProgress(const DiscordPopupProgress& progress);
  // A restored cloud copy's record, stored without another upload; false
  // (nothing changed, logged) when it does not read.
  static bool RestoreProgress(const std::string& json);

  static bool IsPlayerReachedXP();
  static bool IsLastSeenCooldownEnded();
  static bool CanShowAutoPopup();
  static bool CanShowIcon();
  // The city map's entry: raise the queue's flags and have it gather again.
  static void CheckAndEnablePopup();
  static void CheckAndEnableRewardPopup();

  static void SetLastShownPopup();
  static void SetUserAttempted();
  static void SetRewardIsReady();
  static void SetRewardClaimed();
  // Grants the joining reward once; true when it was paid now.
  static bool ClaimDiscordRewards();

  static bool IsLinkFromDiscord(const std::string& linkQuery);

  // The community's invite link: the record's, else the packaged setting's.
  static std::string InviteLink();
};

}  // namespace social::community
