/*
 * Forwards the contract's calls to the parts that do the work, looking each part up at the moment
 * of the call instead of keeping a pointer. When a part is absent, a command does nothing and a
 * query returns false, null or an empty map. The PlayFab and GooglePlayServices calls go to static
 * or free functions and need no such check.
 */
#include "services/cloudsave/CloudSaveService.h"

#include "services/accounts/playfab/PlayfabClient.h"
#include "services/accounts/playfab/PlayfabLoginHandler.h"
#include "services/cloudsave/conflict/DataConflictManager.h"
#include "services/cloudsave/document/CloudDataManager.h"
#include "services/cloudsave/signin/CloudLoadingWatchdog.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"

namespace cloudsave {

bool CloudSaveService::IsAuthenticated() {
  CloudDataManager* m = CloudDataManager::Instance();
  // Without a manager the player counts as not authenticated.
  return m && m->IsAuthenticated();
}
void CloudSaveService::LoadFromCloud() {
  // The loading scene's cloud read: the watchdog lets the scene go on should it never end.
  if (CloudLoadingWatchdog* watchdog = CloudLoadingWatchdog::current()) watchdog->RestartGoogleCloudTimer();
  // The watchdog's timer is restarted before the read starts, so the whole read is covered, even
  // one that ends within this call.
  if (CloudDataManager* m = CloudDataManager::Instance()) m->LoadFromCloud();
}
// The namespace qualifier picks the free function; the bare name would find this member again and
// recurse without end.
void CloudSaveService::set_isBackPressedForLoading(bool value) { cloudsave::set_isBackPressedForLoading(value); }
void CloudSaveService::SaveAllDataToCloud() {
  if (CloudDataManager* m = CloudDataManager::Instance()) m->RequestSave();
}
void CloudSaveService::SavePropertiesData() {
  if (CloudDataManager* m = CloudDataManager::Instance()) m->SavePropertiesData();
}
void CloudSaveService::SaveLastPlayedCityID(int street) {
  if (CloudDataManager* m = CloudDataManager::Instance()) m->SaveLastPlayedCityID(street);
}
void CloudSaveService::SaveRegenPopUpData() {
  if (CloudDataManager* m = CloudDataManager::Instance()) m->SaveRegenPopUpData();
}
void CloudSaveService::DeleteSavedGame() {
  if (CloudDataManager* m = CloudDataManager::Instance()) m->DeleteSavedGame();
}
void CloudSaveService::WriteDocumentEntries(const std::vector<std::pair<std::string, std::string>>& entries) {
  if (CloudDataManager* m = CloudDataManager::Instance()) m->WriteDocumentEntries(entries);
}
std::map<std::string, std::string, std::less<>> CloudSaveService::TakeRestoredDocumentEntries(
    const std::vector<std::string>& keys) {
  CloudDataManager* m = CloudDataManager::Instance();
  // The empty map is spelled out in full because a conditional expression cannot take bare braces
  // as a branch.
  return m ? m->TakeRestoredDocumentEntries(keys) : std::map<std::string, std::string, std::less<>>{};
}

void CloudSaveService::GetServerDataDeviceId(std::function<void(const contracts::DataInfo&)> callback) {
  // The callback is run by the check, so with no check registered it is not called.
  if (auto check = DataConflictManager::Shared()) check->GetServerDataDeviceId(std::move(callback));
}

engine::GameObject* CloudSaveService::resetSyncPopUp() {
  GoogleCloudSave* g = GoogleCloudSave::instance();
  // Null when the snapshot's module is absent, so callers have to test the result.
  return g ? g->resetSyncPopUp() : nullptr;
}
void CloudSaveService::WriteCloudPBGameDataToLocal(const PBGameData& data) {
  if (GoogleCloudSave* g = GoogleCloudSave::instance()) g->WriteCloudPBGameDataToLocal(data);
}
void CloudSaveService::SavePBGameDataToCloud() {
  if (GoogleCloudSave* g = GoogleCloudSave::instance()) g->SavePBGameDataToCloud();
}

// These flags are static on GooglePlayServices, so they can be read and set without a snapshot
// instance.
void CloudSaveService::set_clickNoInternet(bool value) { GooglePlayServices::set_clickNoInternet(value); }
bool CloudSaveService::isLoadCalled() { return GooglePlayServices::isLoadCalled(); }
void CloudSaveService::set_isLoadCalled(bool value) { GooglePlayServices::set_isLoadCalled(value); }
void CloudSaveService::set_isResetDone(bool value) { GooglePlayServices::set_isResetDone(value); }

std::string CloudSaveService::PlayfabID() { return accounts::PlayfabLoginHandler::PlayfabID(); }
void CloudSaveService::set_PlayfabID(const std::string& id) { accounts::PlayfabLoginHandler::set_PlayfabID(id); }
bool CloudSaveService::IsPlayfabLoggedIn() { return accounts::PlayfabLoginHandler::IsPlayfabLoggedIn(); }
void CloudSaveService::ExecuteCloudScript(const std::string& function, const engine::JsonNode& parameter,
                                          CloudScriptDone done) {
  // Qualified for the same reason as the loading flag above: the member has the same name as the
  // function it calls.
  accounts::ExecuteCloudScript(function, parameter, std::move(done));
}
void CloudSaveService::FetchInboxData() { accounts::FetchInboxData(); }

}  // namespace cloudsave
