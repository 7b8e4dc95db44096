#pragma once
// The built-in game data: the packaged text "ProductData/ServerData", which
// the loading scene waits for in Global.gameData.

inline constexpr const char* kBuiltInGameDataName = "ProductData/ServerData";
inline constexpr const char* kLevelDataName = "LevelData/CityLevelData";

// Reads the built-in game data into Global.gameData; a failure logs "Error: "
// with its message and leaves gameData as it was.
void ReadBuiltInGameData();
