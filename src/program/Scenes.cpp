#include "program/Scenes.h"

#include "core/app/FoundationStartup.h"
#include "core/app/GameEntryPoint.h"
#include "engine/core/Engine.h"
#include "gameplay/customers/character/CustomerCharacterPrefab.h"
#include "gameplay/customers/extras/CustomerExtras.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "scenes/chefviews/ChefViewTemplates.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/festivalpopups/FestivalPopupTemplates.h"
#include "scenes/festivalscreens/FestivalScreenTemplates.h"
#include "scenes/festivalviews/FestivalViewTemplates.h"
#include "scenes/leagueviews/LeagueViewTemplates.h"
#include "scenes/levelreplayviews/LevelReplayViewTemplates.h"
#include "scenes/mergegame/MergeGameScene.h"
#include "scenes/raceviews/RaceViewTemplates.h"
#include "scenes/startup/StartupScenes.h"
#include "scenes/streakviews/StreakViewTemplates.h"
#include "scenes/towerviews/TowerViewTemplates.h"
#include "scenes/voredviews/VoredViewTemplates.h"
#include "state/global/Global.h"

// Each street's scene registration, from the street list.
#define TARVELLO_STREET(id, folder, builder, botName, scene, kitchen, reader, art) \
  namespace folder {                                                               \
  void Register##builder##Scene();                                                 \
  }
#include "contracts/Streets.def"
#undef TARVELLO_STREET

namespace program {

void RegisterScenes() {
  Corvane::Tarvello::Utilities::RegisterFoundationScenes();
  Corvane::Tarvello::Utilities::BootstrapAfterFirstSceneLoad();

  startup::RegisterStartupMethods();
  startup::RegisterStartupScenes();

  // An empty stage where only the entry point wakes the foundation services.
  engine::SceneManager::RegisterScene(
      "Boot", [] { engine::GameObject::Create("GameEntryPoint")->AddComponent<Corvane::Games::ZQ::GameEntryPoint>(); });
  demo::RegisterDemoScene();
  // The merge event's own scene, entered from its HUD icon.
  mergegame::RegisterMergeGameScene();

  // What every street scene's level uses: the customer characters and their
  // special orders.
  RegisterCustomerCharacterPrefabs();
  CustomerExtras::Install();
  // The upgrade catalogue and the saved upgrade levels, for the whole run:
  // every street kitchen prices, sizes and times its items from it.
  InstallUpgradeManagerForRun();
  // The festival's views, which RvfUiManager makes in any scene that opens
  // one: the screens' and the notice and pass popups' own templates first,
  // the stand-in panels for the rest.
  festivalscreens::RegisterFestivalScreenTemplates();
  festivalpopups::RegisterFestivalPopupTemplates();
  festivalviews::RegisterFestivalViewTemplates();
  // The streak's popups, which StreakEventUiManager makes in any scene that shows one.
  streakviews::RegisterStreakViewTemplates();
  // The race's popups, which RaceEventUIManager makes in any scene that shows one.
  raceviews::RegisterRaceViewTemplates();
  // The delivery event's screens, which VoredEventUiManager makes in any scene that opens one.
  voredviews::RegisterVoredViewTemplates();
  // The reward tower's built-in popups, which ZadudUvAruziraUiManager makes in any scene that opens one.
  towerviews::RegisterTowerViewTemplates();
  // Level replay's announcements and postcard-piece screen, which LevelReplayabilityUiManager makes.
  levelreplayviews::RegisterLevelReplayViewTemplates();
  // The weekly league's result panel, which the league's serving object makes in the scene that shows it.
  leagueviews::RegisterLeagueViewTemplates();
  // The weekly chef challenge's popups, result and level HUD, which SuperChefScreens makes in any scene that needs
  // them.
  chefviews::RegisterChefViewTemplates();

  // Every street's scene, the first (pasta) entered from the level map;
  // the art of most comes with their content bundles.
#define TARVELLO_STREET(id, folder, builder, botName, scene, kitchen, reader, art) folder::Register##builder##Scene();
#include "contracts/Streets.def"
#undef TARVELLO_STREET

  // A brand-new player's first level is the demo level on the first street;
  // its result screen's next button wipes the demo's progress and opens the
  // main menu on the street's level map.
  Global::isDemoLevelEnabled = engine::SceneManager::HasScene(kDemoLevelScene);
}

}  // namespace program
