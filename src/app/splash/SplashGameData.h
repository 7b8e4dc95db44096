#pragma once
// The built-in game data: the packaged text "ProductData/ServerData", which
// the loading scene waits for in Global.gameData, and the loading scene's
// record of how far the game-data read came.

#include <string>

inline constexpr const char* kBuiltInGameDataName = "ProductData/ServerData";
inline constexpr const char* kLevelDataName = "LevelData/CityLevelData";

// Reads the built-in game data into Global.gameData; a failure logs "Error: "
// with its message and leaves gameData as it was.
void ReadBuiltInGameData();

// How far the loading scene's game-data read came: the progress (0.1 once the
// game data has been handed out) and the marks each owner's step appends
// ("100 " to "900 "), for diagnosis. For the run only.
struct SplashGameDataProgress {
  static inline float progressCounter = 0.0f;
  static inline std::string reachedCounter;
  static void ResetForTests() {
    progressCounter = 0.0f;
    reachedCounter.clear();
  }
};
