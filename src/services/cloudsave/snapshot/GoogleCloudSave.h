#pragma once
// The manager behind the cloud copy's game data (GoogleCloudSave): the street
// records and the game-data snapshot, captured from and restored to the live
// state (snapshot/), and the comparison and conflict choice popup
// (conflict/GoogleCloudSaveChoice.cpp). (Scaffold: both halves are built out
// by their folders.)

#include <optional>
#include <string>

#include "state/snapshot/PBGameData.h"

namespace engine {
class GameObject;
}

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

  // --- The comparison and the conflict choice (conflict/) ---
  HigherData ReturnHigherData(const PBGameData& cloud);
  void SetResetSyncPopUpForPB(const PBGameData& cloud);
  engine::GameObject* resetSyncPopUp();
  void InitGameState();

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
