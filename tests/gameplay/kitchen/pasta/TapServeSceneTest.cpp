// Tap-to-serve on the pasta street's own scene: a level runs from its level
// file, its customer walks in with the order of the file, and a tap on the
// ready product (through the router with real ray casts) flies it there and
// serves it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
// For its includes and constants; its fixture installs the special-customer
// placements, which this binary does not link, so the fixture below stands in.
#include "scenes/pastastreet/PastaStreetTestSupport.h"

namespace {

constexpr float kFrame = pastastreettest::kFrame;

class TapSwitchOn : public KitchenTapMechanicsLink {
 public:
  void EnsurePersistentCacheSynced(const std::string&) override {}
  bool IsTapEnabledForCity(int cityID) override { return cityID == 0; }
};

// The scene tests' street fixture (tests/scenes/pastastreet), less the
// special-customer placements, which this binary does not link and which no
// order here needs.
class TapServeSceneTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    SetUpIn("English");
    using Corvane::Framework::Cryptography::CipherSettings;
    CipherSettings::SetForTests({"PastaStreetPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
    engine::Paths::set_persistentDataPath(data_.path());
    Global::cityID = 0;
    // No tutorial: the first-street lessons are done.
    Global::set_isPastaOnBoardingDone(true);
    Global::set_isCoffeeOnBoardingDone(true);
    Global::set_isMissionOnBoardingDone(true);
    Global::set_isAchievementOnBoardingDone(true);
    Global::set_isGarlicBreadOnBoardingDone(true);
    Global::set_isWhitePastaOnBoardingDone(true);
    Global::set_isBurnedPastaOnBoardingDone(true);
    Global::set_isCollectAllCoinsOnBoardingDone(true);
    upgrades = kitchenkit::Install<KitchenUpgradeLink, PlateUpgradeLink>(engine(),
                                                                         std::make_shared<kitchenkit::UpgradeTables>());
    LoadCatalogue();
    engine().SetService<KitchenTapMechanicsLink>(std::make_shared<TapSwitchOn>());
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
  void Build() {
    Global::isGamePlayState = true;
    street = pastastreet::BuildPastaStreet();
  }
  void PlayUntilStarted(int maxFrames = 80) {
    for (int i = 0; i < maxFrames; ++i) {
      Step(1, kFrame);
      if (GameManager::canGoInside && street.levelView.levelGoalDisplay &&
          !street.levelView.levelGoalDisplay->activeSelf() && street.gameManager &&
          street.gameManager->gameObject()->activeSelf())
        return;
    }
    FAIL() << "play did not start";
  }
  engine::GameObject* CharacterOf(int id) const {
    for (engine::GameObject* c : street.customers) {
      auto* move = c->GetComponent<MoveCustomer>();
      if (c->activeSelf() && move && move->customerID == id) return c;
    }
    return nullptr;
  }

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

  // Plays until customer record 0 stands at its place with its order shown.
  engine::GameObject* PlayUntilCustomerWaits(int maxFrames = 400) {
    PlayUntilStarted();
    for (int i = 0; i < maxFrames; ++i) {
      engine::GameObject* character = CharacterOf(0);
      auto* move = character ? character->GetComponent<MoveCustomer>() : nullptr;
      if (move && !move->isComing && !move->isGoing &&
          character->transform()->childCount() > CustomerHandler::customerDefaultChildCount)
        return character;
      Step(1, kFrame);
    }
    ADD_FAILURE() << "customer 0 never waited at the counter";
    return nullptr;
  }
  static bool Ready(engine::GameObject* cup) {
    auto* box = cup->GetComponent<engine::BoxCollider>();
    return cup->activeInHierarchy() && cup->name() == "Main Beverage" && box && box->enabled();
  }
  void TapAt(engine::GameObject* item) {
    touch.DownWorld(item->transform()->position());
    touch.Up();
  }
  bool RunUntilLanded(int maxFrames = 80) {
    for (int i = 0; i < maxFrames && street.kitchen->tapServeInFlightCount > 0; ++i) Step(1, kFrame);
    return street.kitchen->tapServeInFlightCount == 0;
  }
  CustomerDetail* Live(int id) { return street.customerHandler->customerDetails.at(static_cast<size_t>(id)).get(); }

  std::shared_ptr<kitchenkit::UpgradeTables> upgrades;
  pastastreet::PastaStreet street;
  kitchenkit::TouchDriver touch{kFrame};
  testing_support::TempFolder data_{"tapserve-scene-data"};
};

TEST_F(TapServeSceneTest, AFreshCoffeeTappedAtTheMachineReachesTheCustomerWhoOrderedIt) {
  WriteLevel(1, 120, 10, {"0,1,60,1,4"});
  Build();
  engine::GameObject* customer = PlayUntilCustomerWaits();
  ASSERT_NE(customer, nullptr);
  engine::GameObject* cup = nullptr;
  for (int i = 0; i < 200 && !cup; ++i) {
    for (engine::GameObject* c : street.coffeeCups)
      if (Ready(c)) cup = c;
    if (!cup) Step(1, kFrame);
  }
  ASSERT_NE(cup, nullptr) << "no coffee was ready";

  touch.DownWorld(cup->transform()->position());
  EXPECT_EQ(street.kitchen->tapServeInFlightCount, 1);
  EXPECT_NE(engine::GameObject::Find("TapServe_FlyItem"), nullptr);
  EXPECT_EQ(CustomerHandler::GetTapServeReservationCount(0, Products::MainBeverage), 1);
  touch.Up();
  ASSERT_TRUE(RunUntilLanded());
  EXPECT_EQ(Live(0)->numberOfItemOrdered, 0);
  EXPECT_GT(Live(0)->billAmount, 0);
  EXPECT_EQ(CustomerHandler::GetTapServeReservationCount(0, Products::MainBeverage), 0);
  EXPECT_FALSE(cup->GetComponent<engine::BoxCollider>()->enabled()) << "the served cup waits for its next fill";
}

TEST_F(TapServeSceneTest, AReadyDishTappedOnItsPlateIsServedAndThePlateIsFreeAgain) {
  WriteLevel(1, 120, 10, {"0,1,60,1,0"});
  Build();
  engine::GameObject* customer = PlayUntilCustomerWaits();
  ASSERT_NE(customer, nullptr);
  // A red-sauce pasta finished on plate 0, as the plate composition leaves it.
  ProductManager* dish = street.plateRecords[0];
  dish->productID = Products::ITEM_1;
  dish->productPrice = 6;
  dish->spriteName = "RedSaucePasta";
  dish->GetComponent<engine::SpriteRenderer>()->set_sprite(street.kitchen->redSauceBoiledPasta[0]);
  dish->gameObject()->SetActive(true);
  street.plates[0]->GetComponent<PlateDetails>()->isEmpty = false;

  // A reserved dish is paid at the price its callout shows.
  engine::Transform* callout = customer->transform()->GetChild(customer->transform()->childCount() - 1);
  ASSERT_EQ(callout->GetComponent<ProductDetails>()->ID, Products::ITEM_1);
  const int calloutPrice = callout->GetComponent<ProductDetails>()->price;

  TapAt(street.plates[0]);
  ASSERT_TRUE(RunUntilLanded());
  Step(1, kFrame);
  EXPECT_EQ(Live(0)->numberOfItemOrdered, 0);
  EXPECT_EQ(Live(0)->billAmount, calloutPrice);
  EXPECT_EQ(dish->productID, -1);
  EXPECT_TRUE(street.plates[0]->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_TRUE(street.plates[0]->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(engine::GameObject::Find("TapServe_FlyItem"), nullptr);
}

}  // namespace
