#include "services/cloudsave/conflict/DataConflictManager.h"

#include "core/remoteconfig/DataDependencies.h"

namespace cloudsave {

// Scaffold: checks nothing until the multi-device check is built.
std::shared_ptr<DataConflictManager> DataConflictManager::Shared() {
  return std::dynamic_pointer_cast<DataConflictManager>(
      ::Corvane::Tarvello::Dependepncy::DataDependencies::DataConflictManager());
}
void DataConflictManager::CheckDataConflict() {}
void DataConflictManager::GetServerDataDeviceId(std::function<void(const contracts::DataInfo&)>) {}

void set_isBackPressedForLoading(bool) {}

}  // namespace cloudsave
