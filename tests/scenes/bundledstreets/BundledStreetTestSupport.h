/*
 * Gives street tests a common fixture that builds one street's scene on the test screen and checks
 * how it joins the level screen. A test calls one Build method, which sets the global city and the
 * gameplay flag, runs the street's builder and keeps the result in a member for the test to read.
 * The streets share much static state, so ResetStatics clears it and a test need not start from
 * what the previous one left. A fixture for another street derives from this class, adds its own
 * builder and member, and extends ResetStatics.
 */
#pragma once
// The view tests' 1280 x 720 screen (support/ViewTestSupport.h) around the
// tex-mex, bakery, sandwich and oriental streets' scenes: fresh statics of
// everything the scenes wake, a private persistent folder and a folder for
// screenshots.

#include <gtest/gtest.h>

#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/pause/PauseMenuState.h"
#include "app/settings/SettingScript.h"
#include "content/bundles/Game.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "core/singletons/PlainSingleton.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/extras/CustomerExtras.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"
#include "gameplay/kitchen/oriental/AsianKitchenManager.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/results/LevelResultState.h"
#include "scenes/bakerystreet/BakeryStreet.h"
#include "scenes/maxiconstreet/MaxiconStreet.h"
#include "scenes/orientalstreet/OrientalStreet.h"
#include "scenes/sandwichstreet/SandwichStreet.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "support/StreetShots.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace bundledstreettest {

using engine::GameObject;
using streetshots::Distance;
using streetshots::PixelAt;

// The level screen runs in frames of 1/8 s (values exact in binary).
constexpr float kFrame = 0.125f;

class BundledStreetTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    SetUpIn("English");
    // The persistent path is moved to the private folder before a test body runs, so whatever a
    // built street saves there stays away from real save data.
    engine::Paths::set_persistentDataPath(data_.path());
    CustomerExtras::Install();
  }

  void TearDown() override {
    // The base teardown comes first, so this fixture's own reset of the paths waits until that
    // work is over.
    ViewTest::TearDown();
    engine::Paths::ResetForTests();
  }

  void BuildTexMex(maxiconstreet::Options options = {}) {
    // City and gameplay flag are globals the builder does not receive as arguments, so they must
    // be set before the call. The other Build methods keep the same order.
    Global::cityID = maxiconstreet::kStreet;
    Global::isGamePlayState = true;
    texmex = maxiconstreet::BuildMaxiconStreet(options);
  }
  void BuildBakery(bakerystreet::Options options = {}) {
    Global::cityID = bakerystreet::kStreet;
    Global::isGamePlayState = true;
    bakery = bakerystreet::BuildBakeryStreet(options);
  }
  void BuildSandwich(sandwichstreet::Options options = {}) {
    Global::cityID = sandwichstreet::kStreet;
    Global::isGamePlayState = true;
    sandwich = sandwichstreet::BuildSandwichStreet(options);
  }
  void BuildOriental(orientalstreet::Options options = {}) {
    Global::cityID = orientalstreet::kStreet;
    Global::isGamePlayState = true;
    oriental = orientalstreet::BuildOrientalStreet(options);
  }

  // The street's scene `scene`, registered, loads as the level map loads it
  // with its host: the result, pause and settings screens on the menu system.
  void ExpectLoadsWithItsScreens(const char* scene, int street) {
    // An ASSERT that fails in a helper returns from the helper only; the calling test carries on
    // with its next statement.
    ASSERT_TRUE(engine::SceneManager::HasScene(scene)) << scene;
    // Opened before the load, so the exception count at the end takes in the load itself and both
    // frames after it.
    engine::LogCapture log;
    Global::cityID = street;
    Global::isGamePlayState = true;
    engine::SceneManager::LoadScene(scene);
    Step(2, kFrame);
    ASSERT_NE(MenuSystem::instance(), nullptr) << scene;
    EXPECT_NE(MenuSystem::instance()->gameObject()->GetComponent<LevelResultState>(), nullptr) << scene;
    EXPECT_NE(MenuSystem::instance()->gameObject()->GetComponent<PauseMenuState>(), nullptr) << scene;
    EXPECT_NE(MenuSystem::instance()->gameObject()->GetComponent<SettingScript>(), nullptr) << scene;
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u) << scene;
  }

  // A street built with its host: the level screen's refill button is the
  // kitchen's own (so a touch on it reaches the kitchen), the floor it tints
  // is the kitchen's, and the first frames run clean.
  template <class Street>
  void ExpectHostTakesTheKitchensRefillButtonAndFloor(const Street& s) {
    // The capture starts after the street was built, so only the checks and the two frames below
    // (2 x 0.125 s = 0.25 s) are counted, not the build.
    engine::LogCapture log;
    ASSERT_NE(s.host, nullptr);
    EXPECT_EQ(s.inGameState->refillSpecialItem2.get(), s.refillSpecialItem);
    EXPECT_EQ(s.inGameState->KitchenImage.get(), s.kitchenFloor);
    Step(2, kFrame);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
  }

  // A screenshot of the screen, read back (support/StreetShots.h).
  engine::Image Shoot(const std::string& name) { return shots_.Shoot(name); }

  // A derived fixture with more statics overrides this again and calls it first, as the donut
  // street's does. A new singleton that these scenes wake needs its reset added here.
  void ResetStatics() override {
    // Stored preferences go first, so none of the resets below can pick up a value that an earlier
    // test saved.
    engine::PlayerPrefs::ResetForTests();
    ViewTest::ResetStatics();
    MenuSystem::ResetForTests();
    InGameState::ResetForTests();
    GameManager::ResetForTests();
    LevelData::ResetForTests();
    ProductManager::ResetForTests();
    BeverageManager::ResetForTests();
    AutoCookerManager::ResetForTests();
    PotatoWedgesManager::ResetForTests();
    MaxiconKitchenManager::ResetForTests();
    BakeryKitchenManager::ResetForTests();
    SandwichKitchenManager::ResetForTests();
    AsianKitchenManager::ResetForTests();
    SpecialItem2::ResetForTests();
    CustomerHandler::ResetForTests();
    CustomerSpawnHandler::ResetForTests();
    MoveCustomer::ResetForTests();
    KitchenArt::ResetForTests();
    PlayerExperience::ResetForTests();
    Ingredients::ResetForTests();
    Products::ResetForTests();
    TouchKitchens::ResetForTests();
    Game::ResetForTests();
    engine::InputFeed::ResetForTests();
    engine::Physics::ResetForTests();
    engine::SortingLayers::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    // Time scale is global too: a test that ended with time slowed or stopped would otherwise pass
    // that on to the next test's frames.
    engine::Time::set_timeScale(1.0f);
  }

  // Only the street whose Build method ran is filled in; the other three stay as default
  // constructed, so a test reads just the one it built.
  maxiconstreet::MaxiconStreet texmex;
  bakerystreet::BakeryStreet bakery;
  sandwichstreet::SandwichStreet sandwich;
  orientalstreet::OrientalStreet oriental;
  // As a member the folder object outlives TearDown, because the fixture is destroyed after it.
  testing_support::TempFolder data_{"bundledstreets-data"};
  streetshots::Shots shots_{"bundledstreets-shots"};
};

}  // namespace bundledstreettest
