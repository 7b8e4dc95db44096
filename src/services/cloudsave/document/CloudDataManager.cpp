#include "services/cloudsave/document/CloudDataManager.h"

// Scaffold: answers nothing until the document is built.
CloudDataManager* CloudDataManager::Instance() { return nullptr; }
bool CloudDataManager::IsAuthenticated() { return false; }
void CloudDataManager::LoadFromCloud() {}
void CloudDataManager::SaveAllDataToCloud() {}
void CloudDataManager::SavePropertiesData() {}
void CloudDataManager::SaveLastPlayedCityID(int) {}
void CloudDataManager::SaveRegenPopUpData() {}
void CloudDataManager::DeleteSavedGame() {}
void CloudDataManager::WriteDocumentEntries(const std::vector<std::pair<std::string, std::string>>&) {}
std::map<std::string, std::string, std::less<>> CloudDataManager::TakeRestoredDocumentEntries(
    const std::vector<std::string>&) {
  return {};
}
void CloudDataManager::WriteToLocal(const std::string&, bool) {}
void CloudDataManager::StopLoadTimeout() {}

namespace GooglePlayServices {
namespace {
bool loadCalled = false;
}
bool isLoadCalled() { return loadCalled; }
void set_isLoadCalled(bool value) { loadCalled = value; }
void set_isResetDone(bool) {}
void set_clickNoInternet(bool) {}
}  // namespace GooglePlayServices
