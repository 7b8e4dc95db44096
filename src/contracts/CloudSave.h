#pragma once
// Cloud save and login: the cloud data manager (CloudDataManager), the
// cloud-save module (GoogleCloudSave), the game services' sign-in
// (GooglePlayServices and the platform's local user), the PlayFab login and
// the maker's account module (CVUIManager). Without them the player is not
// signed in anywhere, nothing goes to or comes from the cloud and no account
// screen shows.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
class JsonNode;
}  // namespace engine

struct PBGameData;

namespace contracts {

// Who saved a cloud copy and when (the cloud document's "DataInfo"); all empty
// when unknown.
struct DataInfo {
  // The platform's unique identifier of the device that saved.
  std::string deviceID;
  std::string timeWhenSaved;
  // Whole seconds since 1970-01-01 UTC.
  int64_t lastTimeSaved = 0;
};

// The account module's screens (CvLoginScreen).
enum class CvLoginScreen {
  None = 0,
  Register = 1,
  VerifyRegisterOtp = 2,
  Login = 3,
  VerifyLoginOtp = 4,
  RegistrationSucceed = 5,
  NoInternet = 6,
  GenericMessage = 7,
  RewardScreen = 8,
  // The signed-in account's password (the settings screen's password button).
  ChangePassword = 9,
};

class CloudSave {
 public:
  virtual ~CloudSave() = default;

  // --- The cloud data manager (CloudDataManager.Instance) ----------------------
  // Signed in to the cloud.
  virtual bool IsAuthenticated() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Restores the cloud copy; calls ServerDataHandler::instance()->LoadNextScene()
  // when finished or timed out. Only asked while IsAuthenticated().
  virtual void LoadFromCloud() { TARVELLO_DEFAULT_ANSWER(); }
  // The cloud loading text's back-key flag, cleared on the level map.
  virtual void set_isBackPressedForLoading(bool value) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SaveAllDataToCloud() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SavePropertiesData() { TARVELLO_DEFAULT_ANSWER(); }
  // The record of the last street played (SaveLastPlayedCityID).
  virtual void SaveLastPlayedCityID(int /*street*/) { TARVELLO_DEFAULT_ANSWER(); }
  // Stores the streets' completion-popup flags in the cloud (SaveRegenPopUpData).
  virtual void SaveRegenPopUpData() { TARVELLO_DEFAULT_ANSWER(); }
  // Deletes this player's saved game of the game services.
  virtual void DeleteSavedGame() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The features' own entries of the cloud document ---
  // A feature's entries (key and JSON text), handed over as it asks for a
  // save; the document carries the latest of each key at its next write.
  virtual void WriteDocumentEntries(const std::vector<std::pair<std::string, std::string>>& /*entries*/) {
    TARVELLO_DEFAULT_ANSWER();
  }
  // The entries under `keys` of the document last restored from the cloud,
  // each handed out once: empty when none was restored since.
  virtual std::map<std::string, std::string, std::less<>> TakeRestoredDocumentEntries(
      const std::vector<std::string>& /*keys*/) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }

  // --- The multi-device check (DataConflictManager) ------------------------------
  // Reads the cloud copy's record of who saved it and hands it to callback (an
  // empty record when there is no copy or it cannot be read). Without cloud
  // save there is no copy to read and callback is never called.
  virtual void GetServerDataDeviceId(std::function<void(const DataInfo&)> /*callback*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The cloud-save module's popup and restore (GoogleCloudSave.instance) ----
  // Null when there is none.
  virtual engine::GameObject* resetSyncPopUp() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual void WriteCloudPBGameDataToLocal(const PBGameData& /*data*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The game services (GooglePlayServices and the platform's local user) ----
  // The platform's local user is authenticated.
  virtual bool IsSignedIn() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Starts the sign-in; false when there are no game services to sign in to,
  // so whoever asked for it keeps asking (googleAutoLogin stays as it is).
  virtual bool LogIn() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void SignOut() { TARVELLO_DEFAULT_ANSWER(); }
  // The local user's id; empty when none.
  virtual std::string localUserId() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // The achievements and leaderboard buttons' requests: the platform's screen
  // at once when signed in, else a sign-in is started and the screen opens on
  // its success (a failed one keeps the request for the next sign-in).
  virtual void DisplayAchievement() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void DisplayLeaderboard() { TARVELLO_DEFAULT_ANSWER(); }
  // The static GooglePlayServices.clickNoInternet.
  virtual void set_clickNoInternet(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // Its cloud flags.
  virtual bool isLoadCalled() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_isLoadCalled(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_isResetDone(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The PlayFab login (PlayfabLoginHandler.PlayfabID) ------------------------
  // Empty when none.
  virtual std::string PlayfabID() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual void set_PlayfabID(const std::string& /*id*/) { TARVELLO_DEFAULT_ANSWER(); }
  // PlayfabLoginHandler.IsPlayfabLoggedIn.
  virtual bool IsPlayfabLoggedIn() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Runs a cloud function of the PlayFab title with its parameter; done gets
  // (ok, the function's result, the error text) on the main thread. Without
  // the PlayFab login nothing is called.
  using CloudScriptDone = std::function<void(bool ok, const engine::JsonNode& result, const std::string& error)>;
  virtual void ExecuteCloudScript(const std::string& /*function*/, const engine::JsonNode& /*parameter*/,
                                  CloudScriptDone /*done*/) {
    TARVELLO_DEFAULT_ANSWER();
  }

  // --- The account module's views (CVUIManager) ---------------------------------
  // True when a shown account popup took the back key.
  virtual bool OnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void ShowPopup(CvLoginScreen /*popup*/, std::function<void()> /*onDone*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- While the session service wakes (in the session's fixed order) ---
  // Creates the account module's CVProgressionManager and registers it as ICVProgressionManager.
  virtual void RegisterCVProgressionManager() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Asked by the city map on each entry ---
  // The account module's login reward can be claimed (CVProgressionData:
  // canClaimReward set, isRewardClaimed clear).
  virtual bool CanClaimCVLoginReward() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // PlayfabDataHandler.FetchInboxData.
  virtual void FetchInboxData() { TARVELLO_DEFAULT_ANSWER(); }
  // GoogleCloudSave.SavePBGameDataToCloud: the progress into the cloud snapshot.
  virtual void SavePBGameDataToCloud() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
