#pragma once
// The campaigns' records as the remote configuration, the device and the
// cloud copy hold them: the campaign switches ("TRV_Kinoa"), the player's
// campaign progression, one campaign message, the popup kinds with the view
// table that names each kind's screen ("Kinoa/KinoaPrefabSO"), and the
// partner reward programme's record ("TRV_Trophee") with its placements.
// JSON keys are the field names.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Campaigns.h"
#include "core/unlockcondition/TriggerOptions.h"
#include "engine/json/JsonRecord.h"

namespace Corvane::Tarvello::KinoaClient {

// KinoaClientConstant.
inline constexpr std::string_view KINOA_FOLDER_NAME = "Kinoa/";
inline constexpr std::string_view KINOA_SO_PATH = "Kinoa/KinoaPrefabSO";

// The campaign switches. enableTemplateFeature and unlockTrigger are carried
// for the campaign service; the game itself reads only the download time.
struct KinoaFirebaseData {
  TRV_JSON_FIELDS(KinoaFirebaseData, enableTemplateFeature, timeOutDuration, unlockTrigger)
  bool enableTemplateFeature = false;
  // Seconds allowed for one campaign picture's download.
  float timeOutDuration = 10.0f;
  // Street 0, level 4 by default.
  Corvane::Utility::UnlockCondition::EventTrigger unlockTrigger{};
};

// The player's id at the campaign service; only loaded, saved and carried.
struct KinoaProgressionData {
  TRV_JSON_FIELDS(KinoaProgressionData, userId)
  std::string userId;
};

struct InappMessageData {
  TRV_JSON_FIELDS(InappMessageData, isNew)
  bool isNew = false;
};

// One campaign message as the game keeps it.
struct InAppMessageEntry {
  TRV_JSON_FIELDS(InAppMessageEntry, uuid, title, data)
  std::string uuid;
  std::string title;
  InappMessageData data;
};

// The campaign screens; the numbers are the view table's.
enum class KinoaPopup {
  oneCtaTemplate = 0,
  milestoneProgressionTemplate = 1,
  KinoaLoader = 2,
  purchaseFailPopup = 3,
  milestoneRewardPopup = 4,
  twoCtaTemplate = 5,
};
std::string_view KinoaPopupName(KinoaPopup popup);

namespace Scriptables {

struct KinoaPrefabPrefabType {
  TRV_JSON_FIELDS(KinoaPrefabPrefabType, kinoaPopup, prefabObj)
  KinoaPopup kinoaPopup = KinoaPopup::oneCtaTemplate;
  // The screen's template name.
  std::string prefabObj;
};

// The view table: each campaign screen's template, in the authored order.
struct KinoaPrefabSO {
  TRV_JSON_FIELDS(KinoaPrefabSO, kinoaPrefabTypes)
  std::vector<KinoaPrefabPrefabType> kinoaPrefabTypes;

  // The first entry's template for the kind; nothing when no entry names it.
  std::optional<std::string> GetPrefabName(KinoaPopup popupType) const;
};

}  // namespace Scriptables
}  // namespace Corvane::Tarvello::KinoaClient

namespace Corvane::Tarvello::Trophee {

using contracts::TropheePlacement;

// TropheeConstants.TROPHEE: the source the programme's grants report.
inline constexpr std::string_view TROPHEE = "trophee";

struct TropheePlacementData {
  TRV_JSON_FIELDS(TropheePlacementData, placement, enablePlacement, shareReward, exploreReward, copyActionReward,
                  finalRewardId, gratificationInfo)
  // The placement's enumeration name ("LevelSelection"), or its number as text.
  std::string placement;
  bool enablePlacement = false;
  int shareReward = 0;
  int exploreReward = 0;
  int copyActionReward = 0;
  // The final reward's id in the reward tables.
  std::string finalRewardId;
  std::string gratificationInfo;

  // The placement read from `placement` with exact letter case; a text that
  // names no placement gives nothing (and is read again next time).
  std::optional<TropheePlacement> Placement() const;

 private:
  mutable std::optional<TropheePlacement> trophee_;
};

struct TropheeFirebaseData {
  TRV_JSON_FIELDS(TropheeFirebaseData, enableFeature, unlockAtXp, tropheePlacementData)
  bool enableFeature = false;
  // The player level from which the programme shows.
  int unlockAtXp = 6;
  std::vector<TropheePlacementData> tropheePlacementData;

  // On, the player's level at least unlockAtXp, and the placement's first
  // record enabled.
  bool IsTropheeActive(TropheePlacement placement, int playerLevel) const;
  // The placement's first record; null when none names it.
  const TropheePlacementData* GetTropheePLacement(TropheePlacement placement) const;
};

}  // namespace Corvane::Tarvello::Trophee
