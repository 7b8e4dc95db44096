#pragma once
// The second map's shared objects live for the process: a test that crosses
// to it starts them afresh, as a new run of the game finds them.

#include "content/islands/NewMapDependency.h"
#include "content/islands/NewMapUnit.h"

namespace testing_support {

inline void StartTheNewMapAfresh() {
  namespace NM = Corvane::Tarvello::NewMapExpansion;
  NM::Ui::NewMapUnit::ResetForTests();
  if (auto manager = NM::NewMapDependency::NewMapManager()) {
    manager->canTapOnArrow = true;
    manager->isAllAssignmentDone = false;
  }
  if (auto data = NM::NewMapDependency::NewMapAssetBundleDataHandler()) {
    data->SetNewMapAssets();
    data->isDownloadingNewMapExpansion = false;
  }
}

}  // namespace testing_support
