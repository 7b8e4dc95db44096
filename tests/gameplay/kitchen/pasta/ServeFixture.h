#pragma once
// The serve's and the dust bin's fixture: the small pasta kitchen with a
// customer table, seated customers (MoveCustomer, CustomerID, records in both
// tables), and the stations a served or thrown item comes from (a coffee
// dispenser, the garlic-bread machine, the cheesecake tray, a dish on a
// plate). Touches go through the router with real ray casts; an item is
// dragged so that the held copy (which rides offsetY pixels above the finger)
// ends over the target.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/kit/KitchenScene.h"
#include "gameplay/kitchen/pasta/KitchenServeMethods.h"
#include "gameplay/kitchen/pasta/PastaKitchenFixture.h"
#include "gameplay/kitchen/pasta/ServeLinkRecorders.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/global/Global.h"

namespace pastatest {

struct Guest {
  engine::GameObject* figure = nullptr;
  MoveCustomer* move = nullptr;
  CustomerDetailPtr live;
  CustomerDetailPtr total;
};

class ServeFixture : public PastaKitchenTest {
 protected:
  void SetUp() override {
    PastaKitchenTest::SetUp();
    MoveCustomer::ResetForTests();
    BeverageManager::ResetForTests();
    SpecialItem2::ResetForTests();
    RegisterKitchenServeMethods();
    links = InstallServeLinks(engine(), &calls);
    UseSound();
  }

  void TearDown() override {
    handler = nullptr;
    drinks = nullptr;
    tray = nullptr;
    PastaKitchenTest::TearDown();
    MoveCustomer::ResetForTests();
    BeverageManager::ResetForTests();
    SpecialItem2::ResetForTests();
  }

  // The small kitchen with a customer table, started (unlocking and set-up
  // have run). The handler comes first: it fixes customerDefaultChildCount,
  // which the customers' layout follows.
  void Open() {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    BuildKitchen();
    Step();
  }

  // The pasta street's own scene in place of the small kitchen, started.
  void OpenFullScene() {
    UseFullScene();
    handler = street.customerHandler;
    Step();
  }

  // Pool character `figure` of the full scene standing at counter place
  // `place`, with record id `place`, wanting `order`.
  Guest SeatInScene(int figure, int place, const std::vector<int>& order, float left = 30.0f, float full = 40.0f) {
    engine::GameObject* character = street.customers.at(static_cast<size_t>(figure));
    character->transform()->set_position(street.places.at(static_cast<size_t>(place))->position());
    character->SetActive(true);
    character->GetComponent<CustomerID>()->ID = place;
    if (auto* collider = character->GetComponent<engine::BoxCollider>()) collider->set_enabled(true);
    for (int id : order) {
      auto* callout = scene.Object(std::to_string(id), character->transform()->position(), character);
      callout->AddComponent<ProductDetails>()->ID = id;
    }
    return Seated(character, place, figure, order, left, full);
  }

  // A customer at counter place `place` (record id = place) wanting `order`,
  // with `left` of `full` seconds of patience.
  Guest Seat(int place, const std::vector<int>& order, float left = 30.0f, float full = 40.0f) {
    engine::GameObject* figure = AddCustomer(place, order);
    kitchenkit::MakeCustomer(scene, *handler, figure, place);
    return Seated(figure, place, place, order, left, full);
  }

  // The records of a standing customer in both tables, and its character's
  // fields for them.
  Guest Seated(engine::GameObject* figure, int place, int figureNumber, const std::vector<int>& order, float left,
               float full) {
    Guest g;
    g.figure = figure;
    g.move = figure->GetComponent<MoveCustomer>();
    g.move->customerID = place;
    g.move->customerDataIndex = place;
    g.move->customerNumber = figureNumber;
    g.move->decreamentAmount = 0.01f;
    const int n = static_cast<int>(order.size());
    g.live = std::make_shared<CustomerDetail>(place, n, order, true, true, false, false, left, 0.0f, 0, 0, false, 0, 0,
                                              false, false, -1, false);
    g.total = std::make_shared<CustomerDetail>(place, n, order, true, true, false, false, full, 0.0f, 0, 0, false, 0, 0,
                                               false, false, -1, false);
    g.live->itemName = "order" + std::to_string(place);
    Put(handler->customerDetails, place, g.live);
    Put(handler->customerDetailsForTotal, place, g.total);
    g.move->customerDetail = {g.live};
    return g;
  }

  // Gives the customer an open dessert order (a callout "SpecialItem2" over it).
  void OrderDessert(Guest& g, bool isOrdered = true, bool isTimeOver = false) {
    g.move->customerOrderedSpecialItem = std::vector<SpecialItemDetail>{
        SpecialItemDetail(g.move->customerID, 11, g.move->customerNumber, 0.0f, isOrdered, 8.0f, false, isTimeOver)};
    auto* callout = scene.Object("SpecialItem2", g.figure->transform()->position(), g.figure);
    callout->AddComponent<ProductDetails>()->ID = 11;
  }

  // A finished dish on plate `plate`.
  void Dish(int plate, int productId, int price, int xp) {
    ProductManager* record = PlateRecord(plate);
    record->productID = productId;
    record->productPrice = price;
    record->XP = xp;
    record->spriteName = productId >= 5 ? "4,5," : "0,1,";
    record->ingredientIDs = productId >= 5 ? std::vector<int>{4, 5} : std::vector<int>{0, 1};
    PlateObject(plate)->GetComponent<PlateDetails>()->isEmpty = false;
  }

  // A ready coffee in dispenser 0: BeverageManager > "CoffeeMachine0" > the cup.
  engine::GameObject* Coffee(int price, int xp, engine::Vector3 at = {4.2f, -2.0f, 0}) {
    auto* managerObject = engine::GameObject::Create("BeverageManager");
    drinks = managerObject->AddComponent<BeverageManager>();
    auto* machine = scene.Object("CoffeeMachine0", at, managerObject);
    auto* cup = scene.Touchable("Main Beverage", at, machine, nullptr, {0.8f, 0.8f, 1.0f});
    cup->AddComponent<BeverageDispenser>()->ID = 0;
    auto* record = cup->AddComponent<ProductDetails>();
    record->ID = 4;
    record->price = price;
    record->XP = xp;
    auto* picture = Drawn(cup, "coffeeCup");
    auto* drop = scene.Object("CoffeeDrop0", at, machine)->AddComponent<engine::ParticleSystem>();
    drinks->colaDispencer = {cup->GetComponent<BeverageDispenser>()};
    drinks->productDetails = {record};
    drinks->spriteRanderer = {picture};
    drinks->colaTransform = {cup};
    drinks->colaDrop = {drop};
    drinks->pos = {at};
    return cup;
  }

  // The dispenser has filled the cup again (a served cup starts its next fill).
  void Refill(engine::GameObject* cup) { cup->GetComponent<ProductDetails>()->ID = 4; }

  // A garlic-bread portion on the appetizer machine: machine > plate > portion
  // (with a first child, its picture).
  engine::GameObject* GarlicBread(int price, int xp, engine::Vector3 at = {0.2f, 2.1f, 0}) {
    breadMachine = scene.Object("GarlicBreadMachine", at);
    auto* plate = scene.Object("BreadPlate0", at, breadMachine);
    Drawn(plate, "breadPlate");
    auto* portion = scene.Touchable("Appetizer0", at, plate, nullptr, {0.8f, 0.6f, 1.0f});
    auto* record = portion->AddComponent<ProductDetails>();
    record->ID = 7;
    record->price = price;
    record->XP = xp;
    Drawn(portion, "garlicBread");
    scene.Object("Crumbs", at, portion);
    links->machines[breadMachine] = {portion};
    return portion;
  }

  // The cheesecake tray with `pieces` pieces (the stock is Global::SI_2_Count).
  engine::GameObject* CheeseCakeTray(int pieces = 3, engine::Vector3 at = {3.4f, 0.2f, 0}) {
    Global::set_IsSpecialItem_2_Unlocked(1);
    engine::ConstructionScope scope;
    auto* trayObject = scene.Object("CheeseCakeTray", at);
    for (int i = 0; i < pieces; ++i) {
      auto* piece = Hidden(scene.Touchable("SpecialItem2", at, trayObject, nullptr, {0.8f, 0.6f, 1.0f}));
      piece->AddComponent<ProductDetails>();
      Drawn(piece, "cheeseCakePiece");
    }
    tray = trayObject->AddComponent<SpecialItem2>();
    return trayObject;
  }

  // Down on `from`, drag until the held copy is over `to`, release.
  void DragServe(engine::Vector3 from, engine::Vector3 to) {
    touch.DownWorld(from);
    touch.DragToWorld(PointerFor(to));
    touch.Up();
  }
  void DragServe(engine::GameObject* from, engine::GameObject* to) {
    DragServe(from->transform()->position(), to->transform()->position());
  }

  // Where the finger goes so that the held copy lands on `itemAt`.
  engine::Vector3 PointerFor(engine::Vector3 itemAt) const {
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 a = camera->ScreenToWorldPoint({0, 0, 10});
    const engine::Vector3 b = camera->ScreenToWorldPoint({0, kitchen->offsetY, 10});
    return {itemAt.x - (b.x - a.x), itemAt.y - (b.y - a.y), 0};
  }

  int Count(const std::string& entry) const { return calls.Count(entry); }

  std::shared_ptr<ServeLinks> links;
  CustomerHandler* handler = nullptr;
  BeverageManager* drinks = nullptr;
  SpecialItem2* tray = nullptr;
  engine::GameObject* breadMachine = nullptr;

 private:
  static void Put(CustomerTable& table, int index, CustomerDetailPtr record) {
    kitchenkit::PutRecord(table, index, std::move(record));
  }
};

}  // namespace pastatest
