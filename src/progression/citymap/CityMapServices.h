#pragma once
// The links the live city map answers, installed while it is the registered
// instance. Internal to this library.

#include <memory>

#include "engine/core/Services.h"

class CitySelectionState;
class CitySelectionStateServices;

namespace citymap_detail {

// Installs the map's links into the current engine through `installed`,
// bound weakly to map; `installed.RemoveAll()` takes out those that are still
// its own (a newer map may have taken them over).
std::shared_ptr<CitySelectionStateServices> InstallServices(CitySelectionState* map, engine::ServiceSet& installed);

// Installs the map's answer to contracts::CityMapLive, bound weakly to map.
void InstallLiveSide(CitySelectionState* map, engine::ServiceSet& installed);

}  // namespace citymap_detail
