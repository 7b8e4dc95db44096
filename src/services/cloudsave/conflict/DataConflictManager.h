#pragma once
// The multi-device check (DataConflictManager), taking over the registry's
// stand-in. (Scaffold: built out by the conflict folder.)

#include <functional>
#include <memory>

#include "contracts/CloudSave.h"
#include "core/remoteconfig/DataHandlerStandIns.h"

namespace cloudsave {

class DataConflictManager : public ::DataConflictManager {
 public:
  // The registry's shared instance; null while the stand-in answers.
  static std::shared_ptr<DataConflictManager> Shared();

  void CheckDataConflict();
  void GetServerDataDeviceId(std::function<void(const contracts::DataInfo&)> serverData);
};

// The cloud loading text's back-key flag (CloudLoadingTextScript.isBackPressedForLoading).
void set_isBackPressedForLoading(bool value);

}  // namespace cloudsave
