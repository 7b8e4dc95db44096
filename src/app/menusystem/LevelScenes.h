#pragma once

// The scenes a level is played in: "City1" .. "City24" for the streets,
// "RVF1" and up for the festival. Street ids count from 0; the festival's
// follow the streets' (24 is "RVF1").

#include <string>

namespace menusystem {

inline std::string StreetSceneName(int cityId) {
  return cityId > 23 ? "RVF" + std::to_string(cityId - 23) : "City" + std::to_string(cityId + 1);
}

inline bool IsLevelScene(const std::string& name) { return name.rfind("City", 0) == 0 || name.rfind("RVF", 0) == 0; }

}  // namespace menusystem
