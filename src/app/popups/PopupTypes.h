#pragma once
// The shared types of the automatic popup queue: the popup kinds, whether an
// entry may be queued, where the player is as the queue sees it, and where an
// entry may open.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The 95 popup kinds, 0 to 94. Saved flags, authored details and other
// features name them by these numbers.
enum class PopupItemList : std::int32_t {
#define POPUP_KIND(name, number) name = number,
#include "app/popups/PopupKinds.def"
#undef POPUP_KIND
};
inline constexpr int kPopupKindCount = 95;

enum class PopUpType : std::int32_t {
  Autopopup = 0,  // the entry may be queued
  Normal = 1,     // the entry only opens on demand
};

// The queue's own view of the screen. UpgradeMenuState is a value of the type
// only; the queue never enters it.
enum class PopupState : std::int32_t {
  Splash = 0,
  CitySelection = 1,
  LevelSelection = 2,
  LevelResult = 3,
  Settings = 4,
  UpgradeMenuState = 5,
  ExteriorUpgradeState = 6,
};

// Where an entry may open, judged on the current and the previous popup state.
enum class PopupLocation : std::int32_t {
  GameLaunch = 0,
  CityMapOnLaunch = 1,
  LevelSelectionScreenFromCityMap = 2,
  InGameScreen = 3,
  LevelSelectionFromResultScreen = 4,
  CityMapfromResultOrSettings = 5,
  ButtonClick = 6,
  CityMapOnLaunchAndSettingsAndResult = 7,
  CityMapOrLevelSelectionFromResult = 8,
  LevelSelectionFromCityMapOrResult = 9,
  CityMapOnLaunchOrLevelSelectionFromResult = 10,
  CityMapOnLaunchOrCitySelectionOrLevelSelectionFromResult = 11,
  RVFGoldenFridgeRewardLocation = 12,
  CityMapOnLaunchOrFromLevelSelection = 13,
  LevelSelectionFromCityMapOrFromResult = 14,
  ShowPopupCityMapOrLevelMap = 15,
  CityMapFromAnywhere = 16,
  CitySelectionAndLevelSelectionAndExteriorUpgrade = 17,
};
inline constexpr int kPopupLocationCount = 18;

// Member names ("DailyRewards"); the number as text outside the list.
std::string ToString(PopupItemList kind);
std::string ToString(PopUpType type);
std::string ToString(PopupState state);
std::string ToString(PopupLocation location);
// By exact member name; nothing for an unknown name.
std::optional<PopupItemList> ParsePopupItemList(std::string_view name);
std::optional<PopupLocation> ParsePopupLocation(std::string_view name);

// Whether a location lets an entry open with current popup state c after p.
bool LocationAllows(PopupLocation location, PopupState c, PopupState p);
