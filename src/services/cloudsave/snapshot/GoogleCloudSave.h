#pragma once
// The manager behind the cloud copy's game data (GoogleCloudSave): the street
// records and the game-data snapshot, captured from and restored to the live
// state (snapshot/), and the comparison and conflict choice popup
// (conflict/GoogleCloudSaveChoice.cpp).
//
// One manager serves the run (InstallGoogleCloudSaveForRun); it works on the
// snapshot holder GameData::instance, which the install puts on a long-lived
// object of its own. Main thread only.

#include <optional>
#include <string>

#include "state/snapshot/PBGameData.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class GameData;

// The side that holds more progress (ReturnHigherData).
enum class HigherData { cloudXP = 0, deviceXP = 1, cloudGC = 2, deviceGC = 3, noHigherData = 4 };

class GoogleCloudSave {
 public:
  // The run's module; null while none is installed.
  static GoogleCloudSave* instance();

  // --- The street records and the snapshot (snapshot/) ---
  void SavePBGameDataToCloud();
  void SaveCityDataOnCloud(int cityIndex);
  void WriteCloudPBGameDataToLocal(const PBGameData& data);
  void WriteCloudCityDataToLocal(const SaveCityForPB& city, int cityIndex);
  void WriteCloudCityAfterBubbleTeaDataToLocal(const SaveCityAfterBubbleTeaForPB& city, int cityIndex);

  // --- Capture and restore: the snapshot's own members (snapshot/) ---
  // The holder the records are kept in; null until it has woken.
  GameData* gameData();
  // The live state into the holder's snapshot (and one street's record),
  // whatever the scene: the captures SavePBGameDataToCloud and
  // SaveCityDataOnCloud run outside "AgreementScene" and "Splash", where the
  // live state may not be read yet. The document's full save does not build
  // on those scenes at all; it waits for the next scene.
  void CaptureLiveState();
  void CaptureLiveCity(int cityIndex);
  // The active scene is one before the player's state is read.
  static bool IsBeforeTheGame();
  // A street from 12 on: its kitchen entries and exterior texts into the
  // holder's later street record.
  void SaveCityDataAfterBubbleTeaInPB_Redundancy(int cityIndex);
  // Mission i of street j into the store.
  void SaveMissions(int j, int i);
  void PopulateMissionsFromCloudAfterBubbleTea(int cityIndex, const SaveCityAfterBubbleTeaForPB& city);
  // Every achievement's flags and progress into the store.
  void SaveAchievements();
  // The features' records and counters: asked of each feature (kept as they
  // are while the feature gives nothing), and handed back to each feature
  // (nothing handed while the record is null), from the copy p or the
  // holder's snapshot h as each record is restored.
  static void CaptureFeatureRecords(PBGameData& data);
  static void RestoreFeatureRecords(const PBGameData& p, const PBGameData& h);
  // The merge event's progress of the last snapshot restored (JSON); the
  // merge module takes it while its own saved text is empty.
  static inline std::string mergeData;

  // --- The comparison and the conflict choice (conflict/) ---
  HigherData ReturnHigherData(const PBGameData& cloud);
  // The live coins, gems or player level differ from the copy's, or the
  // level is the same and the experience differs.
  static bool IsLocalDataDifferent(const PBGameData& cloud);
  // Whether the player chooses before one copy is kept: the wallets differ
  // with the same experience, or the copy the comparison keeps holds fewer
  // coins or gems than the one it drops (those are the player's too).
  static bool AsksBeforeKeepingOneCopy(HigherData higher, const PBGameData& cloud);
  void SetResetSyncPopUpForPB(const PBGameData& cloud);
  engine::GameObject* resetSyncPopUp();
  void InitGameState();
  // The analytics player properties from the live state and a cloud copy
  // (both copies' history counted), and those that hold once the copy is
  // decided (streets opened, calendar days, session frequency, last active day).
  void SetProperties(const PBGameData& cloud);
  void SetPropertiesAfterConflictDone();

  // --- The conflict choice's own members (conflict/GoogleCloudSaveChoice.cpp) ---
  // "LocalSave" or "CloudSave" once a choice is applied; the analytics event
  // conflict_resolution_gamesave_selected carries it.
  static inline std::string conflictDataOptionChosen;
  // The cloud snapshot waiting for the choice popup: the loading scene has no
  // screen host, so the choice opens on the first scene that has one.
  static inline std::optional<PBGameData> pendingChoice;
  // Opens the waiting choice on the current scene's screen host; false when
  // nothing waits or the scene has none.
  static bool ShowPendingChoice();
  // The chosen option applied (1 the cloud copy, 2 this device's copy).
  static void ApplyChoice(int option, const PBGameData& cloud);
};

// Puts the run's manager in place (the engine's service) and, on the first
// frame, the snapshot holder's long-lived object.
void InstallGoogleCloudSaveForRun(engine::Engine& engine);
