/*
 * Turns a screen id into its enumerator's name through a switch, with the plain number as the
 * fallback.
 */
#include "app/menusystem/StateID.h"

#include <string>

std::string StateIDName(StateID id) {
  // There is no default case, so compilers that check switches over enums can warn when a new id
  // has no name here.
  switch (id) {
    case StateID::NullStateID:
      return "NullStateID";
    case StateID::MainMenuState:
      return "MainMenuState";
    case StateID::CitySelectionState:
      return "CitySelectionState";
    case StateID::LevelSelectionState:
      return "LevelSelectionState";
    case StateID::InGameState:
      return "InGameState";
    case StateID::PauseMenuState:
      return "PauseMenuState";
    case StateID::LevelResultState:
      return "LevelResultState";
    case StateID::UpgradeMenuState:
      return "UpgradeMenuState";
    case StateID::StoreMenuState:
      return "StoreMenuState";
    case StateID::AchievementState:
      return "AchievementState";
    case StateID::ExteriorUpgradeState:
      return "ExteriorUpgradeState";
    case StateID::SlotMachineState:
      return "SlotMachineState";
    case StateID::CareerState:
      return "CareerState";
    case StateID::QuestUIState:
      return "QuestUIState";
    case StateID::SuperChefUIState:
      return "SuperChefUIState";
    case StateID::PelbinEventUIState:
      return "PelbinEventUIState";
    case StateID::CasinoState:
      return "CasinoState";
  }
  // The enum has a fixed underlying type and can hold numbers outside its list; a value of 42 ends
  // up here and gives "42".
  return std::to_string(static_cast<std::int32_t>(id));
}
