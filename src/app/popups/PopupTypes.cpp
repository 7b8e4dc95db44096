/*
 * Turns popup enum values into text and back, and decides whether a popup location accepts a pair
 * of screen states. Kinds, locations and states get their text from tables indexed by the
 * enumerator's number, and the Parse functions search the kind and location tables the other way
 * round, so a table and its enum have to change together. PopUpType uses a switch instead.
 * LocationAllows depends on its three arguments alone; no queue state is read or kept here.
 */
#include "app/popups/PopupTypes.h"

#include <array>

namespace {

// Filled by position, while the enum takes its numbers from the same rows. The two agree only as
// long as the rows of PopupKinds.def run from 0 in number order without gaps; a row out of place
// would give a kind another kind's name.
constexpr std::array<std::string_view, kPopupKindCount> kKindNames = {
#define POPUP_KIND(name, number) #name,
#include "app/popups/PopupKinds.def"
#undef POPUP_KIND
};

// The position is the PopupLocation value, so ButtonClick has to stay at index 6. A new location
// goes into the enum, the count, this table and LocationAllows.
constexpr std::array<std::string_view, kPopupLocationCount> kLocationNames = {
    "GameLaunch",
    "CityMapOnLaunch",
    "LevelSelectionScreenFromCityMap",
    "InGameScreen",
    "LevelSelectionFromResultScreen",
    "CityMapfromResultOrSettings",
    "ButtonClick",
    "CityMapOnLaunchAndSettingsAndResult",
    "CityMapOrLevelSelectionFromResult",
    "LevelSelectionFromCityMapOrResult",
    "CityMapOnLaunchOrLevelSelectionFromResult",
    "CityMapOnLaunchOrCitySelectionOrLevelSelectionFromResult",
    "RVFGoldenFridgeRewardLocation",
    "CityMapOnLaunchOrFromLevelSelection",
    "LevelSelectionFromCityMapOrFromResult",
    "ShowPopupCityMapOrLevelMap",
    "CityMapFromAnywhere",
    "CitySelectionAndLevelSelectionAndExteriorUpgrade",
};

constexpr std::array<std::string_view, 7> kStateNames = {
    "Splash", "CitySelection", "LevelSelection", "LevelResult", "Settings", "UpgradeMenuState", "ExteriorUpgradeState",
};

template <size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int value) {
  // The range test comes before the indexing because a value cast from a saved number may lie
  // outside the table: location 17 gives its name, 18 gives "18" and -1 gives "-1".
  if (value >= 0 && value < static_cast<int>(N)) return std::string(names[value]);
  return std::to_string(value);
}

template <class E, size_t N>
std::optional<E> Find(const std::array<std::string_view, N>& names, std::string_view name) {
  // The index found is the enumerator's value: "InGameScreen" stands at 3 and so parses to
  // PopupLocation 3. The match is case-sensitive, and the number text that NameOf writes for
  // unknown values does not parse back.
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace

std::string ToString(PopupItemList kind) { return NameOf(kKindNames, static_cast<int>(kind)); }
std::string ToString(PopupLocation location) { return NameOf(kLocationNames, static_cast<int>(location)); }
std::string ToString(PopupState state) { return NameOf(kStateNames, static_cast<int>(state)); }
std::string ToString(PopUpType type) {
  switch (type) {
    case PopUpType::Autopopup:
      return "Autopopup";
    case PopUpType::Normal:
      return "Normal";
  }
  return std::to_string(static_cast<int>(type));
}

std::optional<PopupItemList> ParsePopupItemList(std::string_view name) { return Find<PopupItemList>(kKindNames, name); }
std::optional<PopupLocation> ParsePopupLocation(std::string_view name) {
  return Find<PopupLocation>(kLocationNames, name);
}

// Most rules need both states. With c CitySelection and p Settings, CityMapfromResultOrSettings
// accepts, while CityMapOnLaunchOrFromLevelSelection refuses, because it takes only Splash or
// LevelSelection before the city map.
bool LocationAllows(PopupLocation location, PopupState c, PopupState p) {
  using S = PopupState;
  const bool city = c == S::CitySelection;
  const bool levels = c == S::LevelSelection;
  switch (location) {
    case PopupLocation::GameLaunch:
      return p == S::Splash;
    case PopupLocation::CityMapOnLaunch:
      return city && p == S::Splash;
    case PopupLocation::LevelSelectionScreenFromCityMap:
      return levels && p == S::CitySelection;
    case PopupLocation::InGameScreen:
      return false;
    case PopupLocation::LevelSelectionFromResultScreen:
      return levels && p == S::LevelResult;
    case PopupLocation::CityMapfromResultOrSettings:
      return city && (p == S::LevelResult || p == S::Settings);
    case PopupLocation::ButtonClick:
      return true;
    case PopupLocation::CityMapOnLaunchAndSettingsAndResult:
      return city && (p == S::Splash || p == S::LevelResult || p == S::Settings);
    case PopupLocation::CityMapOrLevelSelectionFromResult:
      return (city || levels) && p == S::LevelResult;
    case PopupLocation::LevelSelectionFromCityMapOrResult:
      return (levels && p == S::CitySelection) || p == S::LevelResult;
    case PopupLocation::CityMapOnLaunchOrLevelSelectionFromResult:
      return (city && p == S::Splash) || (levels && p == S::LevelResult);
    case PopupLocation::CityMapOnLaunchOrCitySelectionOrLevelSelectionFromResult:
      return (city && (p == S::Splash || p == S::LevelResult)) || (levels && p == S::LevelResult);
    case PopupLocation::RVFGoldenFridgeRewardLocation:
      return city && (p == S::Splash || p == S::LevelSelection || p == S::LevelResult || p == S::Settings);
    case PopupLocation::CityMapOnLaunchOrFromLevelSelection:
      return city && (p == S::Splash || p == S::LevelSelection);
    case PopupLocation::LevelSelectionFromCityMapOrFromResult:
      return levels && (p == S::CitySelection || p == S::LevelResult);
    case PopupLocation::ShowPopupCityMapOrLevelMap:
      return city || levels;
    case PopupLocation::CityMapFromAnywhere:
      return city;
    case PopupLocation::CitySelectionAndLevelSelectionAndExteriorUpgrade:
      return city || levels || c == S::ExteriorUpgradeState;
  }
  // Reached only by a value that is no enumerator, such as 18 cast to the type; such an entry does
  // not open.
  return false;
}
