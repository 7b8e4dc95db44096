#pragma once
// The links the live city map answers, installed while it is the registered
// instance. Internal to this library.

#include <memory>

class CitySelectionState;
class CitySelectionStateServices;

namespace citymap_detail {

// Installs the map's links into the current engine, bound weakly to map.
std::shared_ptr<CitySelectionStateServices> InstallServices(CitySelectionState* map);
// Removes those of services that are still the installed ones (a newer map
// may have taken them over).
void RemoveServices(const std::shared_ptr<CitySelectionStateServices>& services);

}  // namespace citymap_detail
