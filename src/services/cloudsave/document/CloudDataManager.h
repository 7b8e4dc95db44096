#pragma once
// The cloud-save document's manager. (Scaffold: the document's helper builds
// it out; the names below are what the rest of cloud save calls.)

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CloudDataManager {
 public:
  // The run's manager; null while none is installed.
  static CloudDataManager* Instance();

  bool IsAuthenticated();
  void LoadFromCloud();
  void SaveAllDataToCloud();
  void SavePropertiesData();
  void SaveLastPlayedCityID(int street);
  void SaveRegenPopUpData();
  void DeleteSavedGame();
  void WriteDocumentEntries(const std::vector<std::pair<std::string, std::string>>& entries);
  std::map<std::string, std::string, std::less<>> TakeRestoredDocumentEntries(const std::vector<std::string>& keys);

  // The decision for a document (the multi-device check's Yes calls it without the check).
  void WriteToLocal(const std::string& cloudData, bool shallCheckConflict);
  // Stops the cloud read's time-out watch (the iOS receiver).
  void StopLoadTimeout();
};

// The game services' run flags of the cloud read (GooglePlayServices).
namespace GooglePlayServices {
bool isLoadCalled();
void set_isLoadCalled(bool value);
void set_isResetDone(bool value);
void set_clickNoInternet(bool value);
}  // namespace GooglePlayServices
