#include "program/Scenes.h"

#include "core/app/FoundationStartup.h"
#include "core/app/GameEntryPoint.h"
#include "engine/core/Engine.h"
#include "gameplay/customers/character/CustomerCharacterPrefab.h"
#include "gameplay/customers/extras/CustomerExtras.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "scenes/alpinestreet/AlpineStreet.h"
#include "scenes/bakerystreet/BakeryStreet.h"
#include "scenes/bbqstreet/BBQStreet.h"
#include "scenes/brazilstreet/BrazilStreet.h"
#include "scenes/breakfaststreet/BreakfastStreet.h"
#include "scenes/bubbleteastreet/BubbleTeaStreet.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/donutstreet/DonutStreet.h"
#include "scenes/festivalstreet/FestivalStreet.h"
#include "scenes/fishandchipsstreet/FishAndChipsStreet.h"
#include "scenes/icecreamstreet/IcecreamStreet.h"
#include "scenes/maxiconstreet/MaxiconStreet.h"
#include "scenes/orientalstreet/OrientalStreet.h"
#include "scenes/pastastreet/PastaStreet.h"
#include "scenes/pizzastreet/PizzaStreet.h"
#include "scenes/popcornstreet/PopcornStreet.h"
#include "scenes/ramenstreet/RamenStreet.h"
#include "scenes/sandwichstreet/SandwichStreet.h"
#include "scenes/spacestreet/SpaceStreet.h"
#include "scenes/startup/StartupScenes.h"
#include "scenes/tacostreet/TacoStreet.h"
#include "scenes/tandoorstreet/TandoorStreet.h"
#include "scenes/tapasstreet/TapasStreet.h"
#include "scenes/wafflestreet/WaffleStreet.h"
#include "state/global/Global.h"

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

  // What every street scene's level uses: the customer characters and their
  // special orders.
  RegisterCustomerCharacterPrefabs();
  CustomerExtras::Install();
  // The upgrade catalogue and the saved upgrade levels, for the whole run:
  // every street kitchen prices, sizes and times its items from it.
  InstallUpgradeManagerForRun();

  // The first street, entered from the level map.
  pastastreet::RegisterPastaStreetScene();
  // The pizza street, the first street after pasta.
  pizzastreet::RegisterPizzaStreetScene();
  // The tex-mex and bakery streets, whose art comes with their content bundles.
  maxiconstreet::RegisterMaxiconStreetScene();
  bakerystreet::RegisterBakeryStreetScene();
  // The sandwich and oriental streets, bundled as well.
  sandwichstreet::RegisterSandwichStreetScene();
  orientalstreet::RegisterOrientalStreetScene();
  // The barbecue street, whose art ships with the game.
  bbqstreet::RegisterBBQStreetScene();
  // The breakfast street, whose art comes with its content bundle.
  breakfaststreet::RegisterBreakfastStreetScene();
  // The waffle street, whose art comes with its content bundle.
  wafflestreet::RegisterWaffleStreetScene();
  // The ice-cream street, whose art comes with its content bundle as well.
  icecreamstreet::RegisterIcecreamStreetScene();
  // The bubble-tea street, whose art comes with its content bundle.
  bubbleteastreet::RegisterBubbleTeaStreetScene();
  // The alpine street, whose art comes with its content bundle.
  alpinestreet::RegisterAlpineStreetScene();
  // The ramen street, whose art comes with its content bundle.
  ramenstreet::RegisterRamenStreetScene();
  // The fish-and-chips street, whose art comes with its content bundle as well.
  fishandchipsstreet::RegisterFishAndChipsStreetScene();
  // The tapas street, whose art comes with its content bundle.
  tapasstreet::RegisterTapasStreetScene();
  // The space street, whose art comes with its content bundle.
  spacestreet::RegisterSpaceStreetScene();
  // The taco street, whose art comes with its content bundle.
  tacostreet::RegisterTacoStreetScene();
  // The tandoor street, whose art comes with its content bundle.
  tandoorstreet::RegisterTandoorStreetScene();
  // The Brazil street, whose art comes with its content bundle.
  brazilstreet::RegisterBrazilStreetScene();
  // The popcorn street, whose art comes with its content bundle.
  popcornstreet::RegisterPopcornStreetScene();
  // The donut street, whose art comes with its content bundle.
  donutstreet::RegisterDonutStreetScene();
  // The festival truck, whose art is placeholders until it has a content bundle.
  festivalstreet::RegisterFestivalStreetScene();

  // A brand-new player's first level is the demo level on the first street;
  // its result screen's next button wipes the demo's progress and opens the
  // main menu on the street's level map.
  Global::isDemoLevelEnabled = engine::SceneManager::HasScene(kDemoLevelScene);
}

}  // namespace program
