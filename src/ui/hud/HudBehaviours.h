#pragma once
// Small behaviours of the HUD objects: the banner of a newly unlocked street
// on the level-up screen, the star effect's sound that follows the effects
// switch, an object shown and hidden by an animation, and the city map's pick
// of the street to suggest next.

#include <vector>

#include "app/mainmenu/MainMenuLinks.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
}

// The unlock banner of one street.
struct CityBanner {
  engine::Ref<engine::GameObject> bannerObject;
  engine::Ref<engine::GameObject> foodImage;
  engine::Ref<engine::GameObject> nameObject;
};

// Shows the banner of the street in `index` on the main menu's new-street
// screen. The experience logic sets index (a street id) before it calls
// OnEnableCustom.
class EnableCityBanner : public engine::Behaviour, public MainMenuCityBanner {
  TRV_COMPONENT(EnableCityBanner, "EnableCityBanner")
 public:
  // Streets above this one sit one place lower in cityBanner: street 7 has no
  // banner of its own.
  static constexpr int kLastStreetInPlace = 6;

  // In street order, one street fewer from street 7 on.
  std::vector<CityBanner> cityBanner;
  // The street whose banner to show; -1: none. Survives scene changes.
  static inline int index = -1;
  static void ResetForTests() { index = -1; }

  // Puts in the HUD's answer of contracts::Hud (InstallHudForRun).
  void Awake() override;
  // Lowers (and keeps) an index above 6 by one, then shows that banner and
  // the main menu's unlock-screen image. An index with no banner shows nothing.
  void OnEnableCustom() override;
  // Hides the banner of index and sets index to -1.
  void OnDisableCustom() override;

 private:
  const CityBanner* Current() const;
};

// Puts in contracts::Hud as the HUD answers it for the whole run (the banner's
// static street index), as a stand-in beneath any service that answers
// instead: the registration list's HUD module, the start-up scenes and a
// waking banner. Again is harmless.
void InstallHudForRun(engine::Engine& engine);

// Mutes the star effect's sound exactly while sound effects are off.
class EnableStarSound : public engine::Behaviour {
  TRV_COMPONENT(EnableStarSound, "EnableStarSound")
 public:
  void OnEnable() override;
};

// Shows or hides _go from an animation event.
class ShowHUDEvent : public engine::Behaviour {
  TRV_COMPONENT(ShowHUDEvent, "ShowHUDEvent")
 public:
  engine::Ref<engine::GameObject> _go;

  void EnableGO();
  void DisableGO();
};

// The street the city map suggests when the popup for a street whose levels
// are all complete opens: the next street the player may buy, else the street
// of the highest level short of three stars, else a replay street.
class UI_Flow : public engine::Behaviour {
  TRV_COMPONENT(UI_Flow, "UI_Flow")
 public:
  // Levels counted per street in the absolute level index.
  static constexpr int kLevelsPerStreet = 40;
  // Absolute level indices the search skips.
  static constexpr int kSkippedLevelsFirst = 590;
  static constexpr int kSkippedLevelsLast = 599;
  // The level-replay event's star levels.
  static constexpr int kFirstReplayLevel = 41;
  static constexpr int kLastReplayLevel = 50;

  // The twenty streets in the order the game unlocks them.
  std::vector<int> CityListAsUnlockingSequence{0, 1, 6, 14, 2, 3, 4, 5, 8, 7, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19};
  // Set by the last search: the suggestion's levels have all been played.
  bool allLevelsPlayed = false;

  // Gives the canvas on this object the main camera.
  void Awake() override;
  // The street id to suggest, or -1.
  int CheckCitiesUnlockState();
  // The second stage of that search.
  int CheckForCitiesWithLess3StarsInAllLevels();
  // The street of an absolute level index.
  static int StreetOfLevel(int levelIndex);
};

// Registers the operations animation events call by name.
void RegisterHudMethods();
