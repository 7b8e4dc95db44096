#pragma once
// The "streakevent" bundle as the content server serves it, for the screens
// made from the templates it names.

#include <cstdlib>
#include <string>

#include "engine/bundle/AssetBundle.h"

namespace events::streak::ui {

inline engine::AssetBundlePtr ShippedStreakBundle() {
  const char* assets = std::getenv("TARVELLO_ASSETS");
  if (!assets) return nullptr;
  return engine::AssetBundle::LoadFromFile(std::string(assets) +
                                           "/content/EventAssets/StreakEvent/Android/V_1.0/streakevent");
}

}  // namespace events::streak::ui
