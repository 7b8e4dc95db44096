#pragma once
// The ids of the screens. The numbers are fixed: other features and saved
// analytics store them.

#include <cstdint>
#include <string_view>

enum class StateID : std::int32_t {
  NullStateID = 0,
  MainMenuState = 1,
  CitySelectionState = 2,
  LevelSelectionState = 3,
  InGameState = 4,
  PauseMenuState = 5,
  LevelResultState = 6,
  UpgradeMenuState = 7,
  StoreMenuState = 8,
  AchievementState = 9,
  ExteriorUpgradeState = 10,
  SlotMachineState = 11,
  CareerState = 12,
  QuestUIState = 13,
  SuperChefUIState = 14,
  PelbinEventUIState = 15,
  CasinoState = 16,
};

// The member name ("StoreMenuState"); the number as text for a value outside the list.
std::string StateIDName(StateID id);
