#pragma once
// The view tests' 1280 x 720 screen (support/ViewTestSupport.h) around the
// pasta street's scene: fresh statics of everything the scene wakes, the
// upgrade catalogue of the packaged game data serving the kitchen and the
// plates (kitchenkit::UpgradeTables), a level file of street 0 in a private
// persistent folder, and the kit's touch driver; the street's lessons are
// done. Play runs on the driven clock: PlayUntilStarted, PlayUntil(done),
// the waits for a customer, and FingerFor to carry an item over a target.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "core/crypto/CipherSettings.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "core/singletons/PlainSingleton.h"
#include "core/storage/BasicUtilities.h"
#include "core/storage/EncryptDecryptData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/json/JsonNode.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/extras/CustomerExtras.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/catalogue/UpgradeCatalogueData.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "scenes/pastastreet/PastaStreet.h"
#include "scenes/pastastreet/PastaStreetLevel.h"
#include "state/experience/PlayerExperience.h"
#include "support/StreetShots.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace pastastreettest {

using engine::GameObject;

// The level screen runs in frames of 1/8 s (values exact in binary).
constexpr float kFrame = 0.125f;

class PastaStreetTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    SetUpIn("English");
    using Corvane::Framework::Cryptography::CipherSettings;
    CipherSettings::SetForTests({"PastaStreetPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
    engine::Paths::set_persistentDataPath(data_.path());
    Global::cityID = 0;
    pastastreet::MarkLessonsDone();  // no tutorial
    CustomerExtras::Install();
    upgrades =
        kitchenkit::Install<contracts::UpgradeCatalogue>(engine(), std::make_shared<kitchenkit::UpgradeTables>());
    LoadCatalogue();
  }

  void TearDown() override {
    ViewTest::TearDown();
    engine::Paths::ResetForTests();
  }

  // Street 0's rows of the packaged game data, every entry at level 0.
  void LoadCatalogue() {
    std::optional<std::string> text = engine::Resources::LoadText("ProductData/ServerData");
    ASSERT_TRUE(text.has_value());
    const engine::JsonNode data = engine::JsonNode::Parse(*text);
    const auto ingredients = UpgradeCatalogueData::ReadIngredients(data, "");
    const auto appliances = UpgradeCatalogueData::ReadAppliances(data, "");
    const auto products = UpgradeCatalogueData::ReadProducts(data, "");
    for (size_t i = 0; i < ingredients.size(); ++i) upgrades->ingredients[{0, static_cast<int>(i)}] = ingredients[i];
    for (size_t i = 0; i < appliances.size(); ++i) upgrades->appliances[{0, static_cast<int>(i)}] = appliances[i];
    for (size_t i = 0; i < products.size(); ++i) upgrades->products[{0, static_cast<int>(i)}] = products[i];
  }
  void SetLevels(std::vector<int> ingredients, std::vector<int> appliances, std::vector<int> products) {
    for (size_t i = 0; i < ingredients.size(); ++i)
      upgrades->ingredients[{0, static_cast<int>(i)}].upgradeLevel = ingredients[i];
    for (size_t i = 0; i < appliances.size(); ++i)
      upgrades->appliances[{0, static_cast<int>(i)}].upgradeLevel = appliances[i];
    for (size_t i = 0; i < products.size(); ++i)
      upgrades->products[{0, static_cast<int>(i)}].upgradeLevel = products[i];
  }

  // A level of street 0 with the given customer rows ("id,items,wait,spawn,ids").
  void WriteLevel(int level, int seconds, int target, const std::vector<std::string>& rows) {
    std::string object = "{\"ReferenceLevel\":" + std::to_string(level) + ",\"SIZE\":" + std::to_string(rows.size()) +
                         ",\"TARGET\":" + std::to_string(target) + ",\"TIME\":" + std::to_string(seconds);
    for (size_t i = 0; i < rows.size(); ++i) object += ",\"C" + std::to_string(i + 1) + "\":\"" + rows[i] + "\"";
    object += "}";
    Utilities::BasicUtilities::WriteFile("LevelData/CityLevelData",
                                         "{\"Level" + std::to_string(level) + "\":[" + object + "]}", true);
    Global::levelNumber = level;
  }

  // The scene as the level map opens it: the host puts the level screen up
  // on its first frame.
  void Build(pastastreet::Options options = {}) {
    Global::isGamePlayState = true;
    street = pastastreet::BuildPastaStreet(options);
  }

  // Frames until play has started (the goal popup came and went).
  void PlayUntilStarted(int maxFrames = 80) {
    for (int i = 0; i < maxFrames; ++i) {
      Step(1, kFrame);
      if (pastastreet::PlayStarted(street)) return;
    }
    FAIL() << "play did not start";
  }

  // Frames of the level until `done` holds (checked before each frame);
  // false when it still does not after maxFrames.
  bool PlayUntil(const std::function<bool()>& done, int maxFrames = 400) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step(1, kFrame);
    }
    return done();
  }

  // The finger's point that holds the carried item over `target`: the
  // kitchen keeps a carried item offsetY screen pixels above the finger.
  engine::Vector3 FingerFor(engine::Vector3 target) const {
    engine::Camera* camera = engine::Camera::main();
    const float pixelsPerUnit = engine::Screen::height() / (2.0f * camera->orthographicSize);
    return {target.x, target.y - street.kitchen->offsetY / pixelsPerUnit, 0};
  }

  // The character standing for customer record `id`, or null.
  GameObject* CharacterOf(int id) const {
    for (GameObject* c : street.customers) {
      auto* move = c->GetComponent<MoveCustomer>();
      if (c->activeSelf() && move && move->customerID == id) return c;
    }
    return nullptr;
  }

  // Frames until the character of customer record `id` has walked in.
  bool WaitForCustomer(int id, int maxFrames = 200) {
    return PlayUntil(
        [&] {
          GameObject* c = CharacterOf(id);
          return c && !c->GetComponent<MoveCustomer>()->isComing;
        },
        maxFrames);
  }

  // Frames until customer record `id` stands at its place with its order
  // shown; its character, or null when it never did.
  GameObject* UntilCustomerWaits(int id, int maxFrames = 400) {
    GameObject* waiting = nullptr;
    PlayUntil(
        [&] {
          GameObject* character = CharacterOf(id);
          auto* move = character ? character->GetComponent<MoveCustomer>() : nullptr;
          if (move && !move->isComing && !move->isGoing &&
              character->transform()->childCount() > CustomerHandler::customerDefaultChildCount)
            waiting = character;
          return waiting != nullptr;
        },
        maxFrames);
    return waiting;
  }

  // A screenshot of the screen, read back (support/StreetShots.h).
  engine::Image Shoot(const std::string& name) { return shots_.Shoot(name); }

  void ResetStatics() override {
    engine::PlayerPrefs::ResetForTests();
    ViewTest::ResetStatics();
    MenuSystem::ResetForTests();
    InGameState::ResetForTests();
    GameManager::ResetForTests();
    LevelData::ResetForTests();
    KitchenManager::ResetForTests();
    ProductManager::ResetForTests();
    BeverageManager::ResetForTests();
    AutoCookerManager::ResetForTests();
    SpecialItem1::ResetForTests();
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
    EncryptDecryptData::ResetForTests();
    Corvane::Framework::Cryptography::CipherSettings::ResetForTests();
    engine::Time::set_timeScale(1.0f);
  }

  std::shared_ptr<kitchenkit::UpgradeTables> upgrades;
  pastastreet::PastaStreet street;
  kitchenkit::TouchDriver touch{kFrame};
  testing_support::TempFolder data_{"pastastreet-data"};
  streetshots::Shots shots_{"pastastreet-shots"};
};

// The object's box collider is there and switched on (it takes touches).
inline bool ColliderOn(GameObject* go) {
  auto* box = go->GetComponent<engine::BoxCollider>();
  return box && box->enabled();
}

// Pixels inside r far from `color`: what was drawn over it.
using viewtest::InkIn;

using streetshots::Distance;
using streetshots::PixelAt;

}  // namespace pastastreettest
