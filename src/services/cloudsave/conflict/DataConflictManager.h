#pragma once
// The multi-device check (DataConflictManager), taking over the registry's
// stand-in. While the game runs it reads who saved the cloud copy every 150
// seconds; when another device saved it at most three minutes ago and no
// level is in progress, it asks whether to go on here: Yes applies that
// copy (the decision without this check) and keeps checking, No starts the
// loading scene over.
//
//   if (auto check = cloudsave::DataConflictManager::Shared()) check->CheckDataConflict();
//
// The first call of a run starts the chain of passes; a call while the chain
// is running (a pass waiting, a read under way or the question open) starts no
// second chain. On the loading scene the restore decision asks with the
// scene's own popup, so a pass there only waits for the next; elsewhere a
// scene without the generic popup gets one from its template. A save the
// player already chose to go on over is not asked about again. Main thread only; the saved game's answers and the
// scheduled passes arrive as callbacks on the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/CloudSave.h"
#include "core/remoteconfig/DataHandlerStandIns.h"

namespace platform {
enum class SavedGameRequestStatus;
struct SavedGameMetadata;
}  // namespace platform

namespace cloudsave {

class DataConflictManager : public ::DataConflictManager {
 public:
  static constexpr std::string_view DATA_INFO_KEY = "DataInfo";
  static constexpr std::string_view TAG = "[Multi-Device Check]";
  static constexpr std::string_view MULTI_DEVICE_INFO_TEXT =
      "Another device is logged in. Do you want to continue on this device?";
  static constexpr int MULTI_DEVICE_RECHECK_THRESHOLD = 150;
  static constexpr int64_t MULTI_DEVICE_WAIT_TIME_IN_MINUTES = 3;
  // The saved game the cloud copy lives in.
  static constexpr std::string_view kSavedGameName = "TRV_GAME_DATA";

  // The registry's shared instance; null while the stand-in answers.
  static std::shared_ptr<DataConflictManager> Shared();
  // Maps the registry's entry to this class (before anything resolves it).
  static void Initialize();
  // A new run's check: no chain, no question, nothing read or answered yet
  // (the registry's instance outlives a run played in the same process).
  void ResetForRun();

  // The last document a read gave; empty until one is read.
  std::string cloudData;

  // One pass, called from outside the chain (the restore decision): starts
  // the run's chain unless it is already running.
  void CheckDataConflict();
  // Logs why and schedules the next pass in MULTI_DEVICE_RECHECK_THRESHOLD seconds.
  void RecheckMultiDevice(const std::string& message);
  // Opens and reads the saved game and hands its DataInfo to serverData (an
  // empty one when there is no copy or it does not read).
  void GetServerDataDeviceId(std::function<void(const contracts::DataInfo&)> serverData);
  void DataWithDeviceIdCheck(const contracts::DataInfo& info);
  // Whether a save at timeWhenSaved (whole seconds since 1970) is more than
  // MULTI_DEVICE_WAIT_TIME_IN_MINUTES old on the server clock.
  static bool IsMultiDeviceCoolDownCompleted(int64_t timeWhenSaved);
  void DisplayMultipleDeviceOnlinePopup(std::function<void()> yesButton, std::function<void()> noButton);
  void ConflictYesButtonClick();
  void ConflictNoButtonClicked();
  // The question with other answers (the restore decision away from the
  // loading scene); false when this scene has no popup to ask with.
  bool Ask(std::function<void()> yesButton, std::function<void()> noButton);
  // The player chose to go on here over this save: it is not asked about again.
  void AnsweredFor(const contracts::DataInfo& info);

  // The chain's state, for the developer panel and tests.
  bool chainRunning() const;
  bool asking() const { return asking_; }

 private:
  // A pass of the chain itself (the scheduler's call).
  void Pass();
  void OnFileOpenToLoad(platform::SavedGameRequestStatus status, const platform::SavedGameMetadata& metadata,
                        std::function<void(const contracts::DataInfo&)> serverData);
  void OnGameLoad(platform::SavedGameRequestStatus status, const std::vector<uint8_t>& bytes,
                  std::function<void(const contracts::DataInfo&)> serverData);

  // The generic question on this scene, made from its template when the
  // scene has none yet; false when it cannot be shown.
  static bool ShowQuestion(std::function<void()> yesButton, std::function<void()> noButton);

  contracts::DataInfo answered_;  // the save the player last chose to go on over
  bool waiting_ = false;          // a pass is scheduled
  bool reading_ = false;          // the chain's read is under way
  bool asking_ = false;           // the question is open
};

// The cloud loading text's back-key flag (CloudLoadingTextScript.isBackPressedForLoading).
void set_isBackPressedForLoading(bool value);

}  // namespace cloudsave
