#pragma once
// Which of the city map's two maps is shown, whether the new map's art has
// been loaded once, the saved version of its bundle file, and the crossing
// from one map to the other. One shared instance (NewMapDependency).

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Corvane::Tarvello::NewMapExpansion::Manager {

class NewMapManager : public std::enable_shared_from_this<NewMapManager> {
 public:
  // Run when the new map's art should be put onto its screen (the map
  // switch's transition raises it; NewMapSpriteLoader listens).
  engine::Event<> TriggerMapAssetLoading;
  bool isAllAssignmentDone = false;
  bool canTapOnArrow = true;

  // "CurrentMap": 0 the first map, 1 the new map. Read and written on every access.
  int CurrentMapState() const;
  void set_CurrentMapState(int value);
  // "IsAssetDownloadingDoneOnce", stored as 1 or 0; true only for a stored 1.
  bool IsAssetDownloadingDoneOnce() const;
  void set_IsAssetDownloadingDoneOnce(bool value);

  // "NewMapExpansionAssetBundleVersion", "V_0.1" when absent.
  std::string GetLocalNewMapExpansionABVersion() const;
  void SetLocalNewMapExpansionABVersion(const std::string& val);

  // Makes mapNum current and runs the switch on the coroutine scheduler:
  // cloud cover closes, after 1 s the art is put on, after 3 s more the city
  // map shows the map, the cover opens, the main music plays and the arrow
  // can be tapped again.
  void MoveToSelectedMap(int mapNum);
  void SetCurrentMapStateToOldMap() { set_CurrentMapState(0); }
  void TriggerAssetLoading() { TriggerMapAssetLoading.Invoke(); }
  // Stops the new map's running fetch (the player left the download pop-up).
  void StopAssetDownloadCoroutine();

 private:
  static engine::Routine SwitchMapRoutine(std::weak_ptr<NewMapManager> self);
};

}  // namespace Corvane::Tarvello::NewMapExpansion::Manager
