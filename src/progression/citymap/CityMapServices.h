#pragma once
// What the live city map answers, installed while it is the registered
// instance. Internal to this library.

#include <memory>

#include "engine/core/Services.h"

class CitySelectionState;

namespace citymap_detail {

// Installs the map's answer to contracts::CityMapLive into the current
// engine through `installed`, bound weakly to map; `installed.RemoveAll()`
// takes it out while it is still its own (a newer map may have taken it over).
void InstallLiveSide(CitySelectionState* map, engine::ServiceSet& installed);

}  // namespace citymap_detail
