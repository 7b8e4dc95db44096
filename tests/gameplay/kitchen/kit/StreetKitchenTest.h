#pragma once
// The part of a street kitchen's fixture that every street shares:
//
//   class PizzaKitchenTest : public kitchenkit::StreetKitchenTest<PizzaKitchenManager> {
//     void SetUp() override {
//       StreetKitchenTest::SetUp();
//       DefaultCatalogue(layout);   // the street's own rows
//     }
//   };
//
// Every test starts with fresh statics, Global::cityID the kitchen's street,
// the upgrade tables (`upgrades`) serving contracts::UpgradeCatalogue and
// contracts::UpgradeCatalogue, a recording tutorial (`onBoarding`, no lesson playing),
// the recording missions, quests, achievements and analytics (`sinks`,
// writing to `calls`), the screen host on the level screen, the sound
// recorder and a log capture. Header only: the test binary links the
// kitchen and the stations it resets.

#include <memory>
#include <string>
#include <vector>

#include "contracts/Tutorial.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/kit/KitchenScene.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelRandom.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace kitchenkit {

template <class Kitchen>
class StreetKitchenTest : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    log = std::make_unique<engine::LogCapture>();
    ResetStatics();
    Global::cityID = Kitchen::kStreet;
    upgrades = Install<contracts::UpgradeCatalogue>(engine(), std::make_shared<UpgradeTables>());
    onBoarding = Install<contracts::Tutorial>(engine(), std::make_shared<RecordingOnBoarding>(&calls));
    sinks = RecordingSinks::InstallAll(engine(), calls);
    UseScreen(StateID::InGameState);
    UseSound();
  }

  void TearDown() override {
    kitchen = nullptr;
    handler = nullptr;
    log.reset();
    ResetStatics();
    KitchenTest::TearDown();
  }

 public:
  // The kitchen's live instance and every static a street kitchen's play touches.
  static void ResetStatics() {
    Kitchen::ResetForTests();
    ProductManager::ResetForTests();
    BeverageManager::ResetForTests();
    SpecialItem2::ResetForTests();
    CustomerHandler::ResetForTests();
    CustomerSpawnHandler::ResetForTests();
    MoveCustomer::ResetForTests();
    PotatoWedgesManager::ResetForTests();
    GameManager::ResetForTests();
    PlayerExperience::ResetForTests();
    Ingredients::ResetForTests();
    Products::ResetForTests();
    LevelRandom::ResetForTests();
    Global::ResetForTests();
    engine::Time::set_timeScale(1.0f);
  }

  // The street's upgrade rows, as the tables hold them.
  IngredientUpgrade& IngredientRow(int entry) { return upgrades->ingredients[{Kitchen::kStreet, entry}]; }
  ApplianceUpgrade& ApplianceRow(int entry) { return upgrades->appliances[{Kitchen::kStreet, entry}]; }
  ProductUpgrade& ProductRow(int entry) { return upgrades->products[{Kitchen::kStreet, entry}]; }

  static engine::SpritePtr Sprite(const std::string& name) { return kitchenkit::Sprite(name); }
  static std::vector<engine::SpritePtr> SpriteTable(const std::string& name) { return kitchenkit::SpriteTable(name); }
  static engine::SpriteRenderer* Drawn(engine::GameObject* go, const std::string& spriteName = "") {
    return kitchenkit::Drawn(go, spriteName);
  }
  static engine::GameObject* Hidden(engine::GameObject* go) { return kitchenkit::Hidden(go); }
  // The name of the picture the object shows; empty without one.
  static std::string SpriteNameOf(const engine::GameObject* go) {
    auto* r = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->sprite() ? r->sprite()->name() : std::string();
  }

  // The quests count: eligible, connected, past five levels, lesson done,
  // on this street.
  void OpenQuestGate() {
    Global::set_levelCompletedForQuest(6);
    Global::set_IsQuestActivatedOnBoardingDone(true);
    sinks.quests->eligible = true;
    sinks.quests->questStreets = {Kitchen::kStreet};
    Global::specificQuestLocationIndex = 0;
  }

  // Where a touch on the object lands: its world position.
  static engine::Vector3 At(const engine::GameObject* go) { return go->transform()->position(); }

  // The customer table "CustomerHandler" with the street's dish templates,
  // which the plates' dishes are matched against.
  void CustomerTableWithDishTemplates() {
    handler = engine::GameObject::Create("CustomerHandler")->template AddComponent<CustomerHandler>();
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(Kitchen::kStreet))
      handler->item.push_back(DishTemplates::CreateTemplateObject(t.productId, handler->transform()));
  }
  // A customer at counter place `place` (record id = place) wanting `order`,
  // with 30 of 40 seconds of patience and a plain callout "<id>" per product.
  Guest Seat(int place, const std::vector<int>& order) {
    return SeatGuest(scene, *handler, kitchen, kitchen->scaleCustomers, place, order, 30.0f, 40.0f,
                     [this](engine::GameObject* figure, int id) {
                       auto* callout = scene.Object(std::to_string(id), At(figure), figure);
                       callout->template AddComponent<ProductDetails>()->ID = id;
                       Drawn(callout, "callout");
                     });
  }

  // The kitchen behaviour on its own object, the kit's touchables' kitchen;
  // called inside the fixture's construction scope.
  Kitchen* CreateKitchen(const std::string& name) {
    kitchen = engine::GameObject::Create(name)->template AddComponent<Kitchen>();
    scene.defaultKitchen = kitchen;
    return kitchen;
  }
  // A plate of the table top: "Plate<i>" with a collider, PlateDetails{ID i}
  // and a sprite, and its dish holder "Item" (a ProductManager on itself).
  engine::GameObject* PlateSlot(int i, engine::Vector3 at) {
    auto* plate = scene.Touchable("Plate" + std::to_string(i), at, nullptr, nullptr, {1.4f, 1.0f, 1.0f});
    plate->template AddComponent<PlateDetails>()->ID = i;
    Drawn(plate, "plate");
    auto* holder = scene.Object("Item", at, plate);
    holder->template AddComponent<ProductManager>()->item = holder;
    return plate;
  }
  // The pieces every street's counter has: the dust bin "DustBin" at
  // (7.5, 3) with its lid ("open" hidden, "close"), the hidden result screen,
  // the collected coins' target and the deduction label with its animator.
  void CounterPieces() {
    Kitchen& k = *kitchen;
    auto* bin = scene.Touchable("DustBin", {7.5f, 3, 0}, nullptr, nullptr, {1.0f, 1.0f, 1.0f});
    Hidden(scene.Object("open", {}, bin));
    scene.Object("close", {}, bin);
    k.dustbin = bin;
    k.resultScreenObject = Hidden(scene.Object("ResultScreen"));
    k.targetPosForCollectable = scene.Object("CoinTarget", {-4, 4.8f, 0})->transform();
    k.scoreDeduction = scene.Object("ScoreDeduction")->template AddComponent<engine::ui::Text>();
    k.scoreDeductionAnimator = k.scoreDeduction->gameObject()->template AddComponent<engine::Animator>();
  }

  // A press and a release on the same spot.
  void TapAt(engine::Vector3 at) {
    touch.DownWorld(at);
    touch.Up();
  }
  // Press on `from`, drag to `to` (a few steps), release there.
  void DragDrop(engine::Vector3 from, engine::Vector3 to) {
    touch.DownWorld(from);
    touch.DragToWorld(from + (to - from) * 0.5f);
    touch.DragToWorld(to);
    touch.Up();
  }
  // Press on `from`, drag to `to` (a few steps), hold there.
  void DragTo(engine::Vector3 from, engine::Vector3 to) {
    touch.DownWorld(from);
    touch.DragToWorld(from + (to - from) * 0.5f);
    touch.DragToWorld(to);
  }
  // What the kitchen's hand holds.
  engine::GameObject* Held() const { return kitchen->selectedObject.get(); }
  // A lesson plays at `step`.
  void Lesson(InGameBoardingIDs step) {
    onBoarding->playing = true;
    onBoarding->current = step;
  }
  // `go` at depth `z`, in front of its holder, so a touch there finds it first.
  static engine::GameObject* InFront(engine::GameObject* go, float z = -0.2f) {
    engine::Vector3 at = go->transform()->position();
    at.z = z;
    go->transform()->set_position(at);
    return go;
  }
  // Frames until nothing is held (the flight home has arrived); false after maxFrames.
  bool RunUntilHandEmpty(int maxFrames = 240) {
    return RunUntil([&] { return !kitchen->selectedObject; }, maxFrames);
  }

  // --- Life cycle of the started kitchen
  // The kitchen destroyed: it is no longer the live instance, and its touches
  // and its answers to the other features go with it.
  void DestroyKitchenAndExpectItsLinksGone() {
    engine::Destroy(kitchen->gameObject());
    kitchen = nullptr;
    this->Step();
    EXPECT_EQ(Kitchen::instance(), nullptr);
    EXPECT_EQ(TouchKitchens::Find(Kitchen::kStreet), nullptr);
    EXPECT_EQ(engine::FindCurrentService<contracts::StreetKitchen>(), nullptr);
  }
  // A second kitchen added to the scene goes, and the first stays the live
  // one with the street's touches.
  void AddSecondKitchenAndExpectTheFirstLive() {
    engine::Ref<engine::GameObject> second;
    {
      engine::ConstructionScope scope;
      second = engine::GameObject::Create("Second");
      second->template AddComponent<Kitchen>();
    }
    this->Step();
    EXPECT_EQ(Kitchen::instance(), kitchen);
    EXPECT_TRUE(!second || second->pendingDestroy()) << "the second kitchen goes";
    EXPECT_EQ(TouchKitchens::Find(Kitchen::kStreet), kitchen);
  }

  Kitchen* kitchen = nullptr;
  CustomerHandler* handler = nullptr;
  std::shared_ptr<UpgradeTables> upgrades;
  std::shared_ptr<RecordingOnBoarding> onBoarding;
  RecordingSinks sinks;
  std::unique_ptr<engine::LogCapture> log;
};

}  // namespace kitchenkit
