#pragma once
// The one object answering contracts::CloudSave for the run. It owns no state
// of its own: each question goes to the part that keeps the answer, the cloud
// document's manager (CloudDataManager), the snapshot's module
// (GoogleCloudSave), the multi-device check (DataConflictManager), the cloud
// loading text, the PlayFab login and inbox, and the game services' sign-in
// (GameServicesSession, which runs the game's steps on the sign-in's answer).
// The account module's calls (OnBack, ShowPopup, RegisterCVProgressionManager,
// CanClaimCVLoginReward) go to the account module (accounts/).

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "contracts/CloudSave.h"
#include "platform/gameservices/GameServices.h"
#include "services/cloudsave/signin/GameServicesSession.h"

namespace cloudsave {

class CloudSaveService final : public contracts::CloudSave {
 public:
  explicit CloudSaveService(platform::GameServicesSignIn signIn) : signIn_(std::move(signIn)) {}

  GameServicesSession& session() { return signIn_; }

  bool IsAuthenticated() override;
  void LoadFromCloud() override;
  void set_isBackPressedForLoading(bool value) override;
  void SaveAllDataToCloud() override;
  void SavePropertiesData() override;
  void SaveLastPlayedCityID(int street) override;
  void SaveRegenPopUpData() override;
  void DeleteSavedGame() override;
  void WriteDocumentEntries(const std::vector<std::pair<std::string, std::string>>& entries) override;
  std::map<std::string, std::string, std::less<>> TakeRestoredDocumentEntries(
      const std::vector<std::string>& keys) override;

  void GetServerDataDeviceId(std::function<void(const contracts::DataInfo&)> callback) override;

  engine::GameObject* resetSyncPopUp() override;
  void WriteCloudPBGameDataToLocal(const PBGameData& data) override;
  void SavePBGameDataToCloud() override;

  bool IsSignedIn() override { return signIn_.IsSignedIn(); }
  bool LogIn() override { return signIn_.LogIn(); }
  void SignOut() override { signIn_.SignOut(); }
  std::string localUserId() override { return signIn_.localUserId(); }
  void DisplayAchievement() override { signIn_.DisplayAchievement(); }
  void DisplayLeaderboard() override { signIn_.DisplayLeaderboard(); }
  void set_clickNoInternet(bool value) override;
  bool isLoadCalled() override;
  void set_isLoadCalled(bool value) override;
  void set_isResetDone(bool value) override;

  std::string PlayfabID() override;
  void set_PlayfabID(const std::string& id) override;
  bool IsPlayfabLoggedIn() override;
  void ExecuteCloudScript(const std::string& function, const engine::JsonNode& parameter,
                          CloudScriptDone done) override;
  void FetchInboxData() override;

  // The account module's calls (accounts/).
  bool OnBack() override;
  void ShowPopup(contracts::CvLoginScreen popup, std::function<void()> onDone) override;
  void RegisterCVProgressionManager() override;
  bool CanClaimCVLoginReward() override;

 private:
  GameServicesSession signIn_;
};

}  // namespace cloudsave
