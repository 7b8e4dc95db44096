/*
 * Turns a missing text into an exception so that it shares one catch block with a failing read;
 * the assignment comes last, so gameData changes only after a successful load.
 */
#include "app/splash/SplashGameData.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "state/global/Global.h"

void ReadBuiltInGameData() {
  try {
    std::optional<std::string> text = engine::Resources::LoadText(kBuiltInGameDataName);
    if (!text) throw std::runtime_error(std::string("the built-in text ") + kBuiltInGameDataName + " is missing");
    Global::gameData = std::move(*text);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Error: ") + e.what());
  }
}
