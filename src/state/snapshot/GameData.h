#pragma once
// The holder of the cloud snapshot: a component on the long-lived cloud-save
// object (the cloud glue, GoogleCloudSave, sits on the same object and takes
// the records from here). It keeps one snapshot and the street record last
// built, and sizes their lists from the saved state.
//
// The first holder to wake becomes GameData::instance and lives across scene
// loads; a later one removes its object. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/snapshot/PBGameData.h"
#include "state/snapshot/ResetData.h"

class GameData : public engine::Behaviour {
  TRV_COMPONENT(GameData, "GameData")

 public:
  // Saved-text keys of the auto-cooker timers that the snapshot mirrors.
  static constexpr std::string_view kPastaAutoCookerTimerKey = "startDateAutoCookerTimer";
  static constexpr std::string_view kTexMexAutoCookerTimerKey = "startDateAutoCookerTimerTexMex";
  static constexpr std::string_view kAsianAutoCookerTimerKey = "startDateAutoCookerTimerAsian";
  static constexpr std::string_view kBBQAutoOvenTimerKey = "startDateAutoOvenTimerBBQ";
  static constexpr std::string_view kIceCreamAutoCookerTimerKey = "startDateAutoCookerAvailableForIceCream";
  static constexpr std::string_view kBubbleTeaAutoCookerTimerKey = "startDateAutoCookerAvailableForBubbleTea";

  PBGameData pBGameData;
  // The street record last built for a street 0 to 11, and for a street from 12 on.
  SaveCityForPB city;
  SaveCityAfterBubbleTeaForPB saveCityAfterBubbleTeaForPB;

  static inline engine::Ref<GameData> instance;
  // The snapshot's lists have been sized by DefineSize; the settings screen's
  // reset and the profile deletions clear it.
  static inline bool isAllGameDataInit = false;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Sizes the snapshot's per-level, per-street and per-achievement lists from
  // the global state and sets isAllGameDataInit.
  void DefineSize();
  // Replaces both street records by new ones and sizes the lists of the one
  // that belongs to the street (0 to 11 city, 12 to 20
  // saveCityAfterBubbleTeaForPB; above 20 none) from the upgrade catalogue and
  // the mission list, with empty (null) entries.
  void InitializeCity(int cityIndex);
  // A fresh player's state in the snapshot: level 1, nothing earned, the
  // challenge track reset, the other mirrored values copied from the store.
  // The feature records are left alone and nothing is sent to the cloud.
  void ResetAndSavePBGameDataToCloud();

  // Copies into data the saved values that the snapshot mirrors between the
  // dessert unlocks and the promotion flag (unlocks, auto-cookers, the
  // challenge track, pitch offers, social rewards, timers, purchases and
  // advertising), as the cloud glue does when it refreshes the snapshot.
  // Values the snapshot does not refresh keep what data holds. With
  // freshPlayer the values a fresh player's snapshot fixes itself (the
  // challenge track, the two pitch values and the attempt counts) are left
  // alone too.
  // It ends with CopyFeatureKeys.
  static void CopyMirroredValues(PBGameData& data, bool freshPlayer = false);

  // The progress keys of every feature's saved-key table into
  // data.featureKeys, and back: a restore writes each key the copy carries
  // and deletes the table keys it does not, so the device holds the copy's
  // progress. A copy without featureKeys (saved before it existed) changes
  // nothing; an entry that is not one value of the three types is skipped.
  static void CopyFeatureKeys(PBGameData& data);
  static void RestoreFeatureKeys(const PBGameData& data);

  static void ResetForTests();
};
