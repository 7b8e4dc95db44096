/*
 * A fixture that gives a test fresh static state and lets it build the street when it chooses.
 * SetUp prepares the screen, the data path and the street id; the test then calls Build, which
 * leaves the scene in the street member, and may call Shoot for pictures. Much of the game's state
 * lives in statics, so ResetStatics clears them class by class.
 */
#pragma once
// The view tests' 1280 x 720 screen (support/ViewTestSupport.h) around the
// pizza street's scene: fresh statics of everything the scene wakes, the
// street id 1, a private persistent folder and a folder for screenshots.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "core/singletons/PlainSingleton.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/extras/CustomerExtras.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "scenes/pizzastreet/PizzaStreet.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "support/StreetShots.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace pizzastreettest {

using engine::GameObject;

// The level screen runs in frames of 1/8 s (values exact in binary).
constexpr float kFrame = 0.125f;

class PizzaStreetTest : public viewtest::ViewTest {
 protected:
  // The path and the street id are set after SetUpIn, so nothing that call does can replace them,
  // and before the test body, where Build runs.
  void SetUp() override {
    SetUpIn("English");
    engine::Paths::set_persistentDataPath(data_.path());
    Global::cityID = pizzastreet::kStreet;
    CustomerExtras::Install();
  }

  // The data path is put back only after the base has torn down, so work done there still finds
  // this test's folder; data_ itself outlives TearDown.
  void TearDown() override {
    ViewTest::TearDown();
    engine::Paths::ResetForTests();
  }

  // SetUp does not call this, so a test can change statics or options first. The game play flag is
  // raised before the builder runs, so code woken by it already reads true.
  void Build(pizzastreet::Options options = {}) {
    Global::isGamePlayState = true;
    street = pizzastreet::BuildPizzaStreet(options);
  }

  // A screenshot of the screen, read back (support/StreetShots.h).
  engine::Image Shoot(const std::string& name) { return shots_.Shoot(name); }

  // A static the scene comes to use needs its reset here too, or its value carries over into the
  // next test of the same process.
  void ResetStatics() override {
    engine::PlayerPrefs::ResetForTests();
    ViewTest::ResetStatics();
    MenuSystem::ResetForTests();
    InGameState::ResetForTests();
    GameManager::ResetForTests();
    LevelData::ResetForTests();
    ProductManager::ResetForTests();
    BeverageManager::ResetForTests();
    SpecialItem2::ResetForTests();
    CustomerHandler::ResetForTests();
    CustomerSpawnHandler::ResetForTests();
    MoveCustomer::ResetForTests();
    KitchenArt::ResetForTests();
    PlayerExperience::ResetForTests();
    Ingredients::ResetForTests();
    Products::ResetForTests();
    TouchKitchens::ResetForTests();
    engine::InputFeed::ResetForTests();
    engine::Physics::ResetForTests();
    engine::SortingLayers::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    // A test that ends paused or slowed would otherwise hand its time scale to the next one.
    engine::Time::set_timeScale(1.0f);
  }

  pizzastreet::PizzaStreet street;
  testing_support::TempFolder data_{"pizzastreet-data"};
  streetshots::Shots shots_{"pizzastreet-shots"};
};

using streetshots::Distance;
using streetshots::PixelAt;

}  // namespace pizzastreettest
