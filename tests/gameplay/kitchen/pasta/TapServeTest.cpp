// Tap-to-serve on the pasta street, driven through the router with real ray
// casts: the remote switch, the choice and reservation of the customer, the
// flight of a copy (drawn 20 above its source) and its landing, the serve
// with the reserved product, and the clean-up of the kitchen.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "contracts/Quests.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/StillCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "gameplay/kitchen/pasta/PastaKitchenFixture.h"
#include "gameplay/kitchen/tapserve/TapServeQueue.h"
#include "gameplay/kitchen/trays/DessertTrays.h"

namespace {

// The remote switch as the live-ops handler answers it.
class TapSwitch : public contracts::TapMechanics {
 public:
  bool tapMechanics = true;
  int streetFlag = 1;  // the city0 flag
  std::vector<std::string> syncReasons;
  std::vector<int> askedFor;
  void EnsurePersistentCacheSynced(const std::string& reason) override { syncReasons.push_back(reason); }
  bool IsTapEnabledForCity(int cityID) override {
    askedFor.push_back(cityID);
    return tapMechanics && cityID == 0 && streetFlag == 1;
  }
};

// A customer character standing at its place (not walking).
using StandingCustomer = StillCustomer;

// Writes down where the flying copy is when the serve reaches its bookkeeping.
class ServeProbe : public contracts::Quests {
 public:
  std::vector<engine::Vector3> copyAtServe;
  bool throwOnServe = false;
  void set_iCurrentCustomerServed(int) override {
    if (throwOnServe) throw std::runtime_error("quest book is closed");
    if (engine::GameObject* copy = engine::GameObject::Find("TapServe_FlyItem"))
      copyAtServe.push_back(copy->transform()->position());
  }
};

constexpr int kRedPasta = Products::ITEM_1;
constexpr int kCoffee = Products::MainBeverage;
constexpr int kGarlicBread = Products::Appetizer;
constexpr float kTapFrame = 1.0f / 60.0f;

class TapServeTest : public pastatest::PastaKitchenTest {
 protected:
  void SetUp() override {
    PastaKitchenTest::SetUp();
    CustomerSpawnHandler::ResetForTests();
    SpecialItem2::ResetForTests();
    tapSwitch = kitchenkit::Install<contracts::TapMechanics>(engine(), std::make_shared<TapSwitch>());
    probe = kitchenkit::Install<contracts::Quests>(engine(), std::make_shared<ServeProbe>());
    GameManager::canGoInside = true;
    // The customer model comes first: it sets how many own children a customer has.
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    spawner = engine::GameObject::Create("CustomerSpawnHandler")->AddComponent<CustomerSpawnHandler>();
    spawner->set_enabled(false);  // the places' own per-frame refresh is not under test
    BuildKitchen();
    Step();
  }
  void TearDown() override {
    PastaKitchenTest::TearDown();
    CustomerSpawnHandler::ResetForTests();
    SpecialItem2::ResetForTests();
  }

  // A standing customer at `place` (record id = place) ordering `products`,
  // each callout worth `price`, with `patience` seconds left.
  engine::GameObject* Seat(int place, const std::vector<int>& products, float patience = 30, int price = 9) {
    engine::GameObject* figure = AddCustomer(place, products);
    figure->AddComponent<StandingCustomer>();
    for (size_t n = 0; n < products.size(); ++n)
      Callout(figure, static_cast<int>(n))->GetComponent<ProductDetails>()->price = price;
    handler->Customers.push_back(figure);
    AddRecord(place, products, patience);
    spawner->placeDetails.emplace_back(place, place, nullptr, true);
    return figure;
  }
  void AddRecord(int id, const std::vector<int>& products, float patience) {
    for (CustomerTable* table : {&handler->customerDetails, &handler->customerDetailsForTotal}) {
      while (static_cast<int>(table->size()) <= id) table->push_back(nullptr);
      (*table)[static_cast<size_t>(id)] =
          std::make_shared<CustomerDetail>(id, static_cast<int>(products.size()), products, true, true, false, false,
                                           patience, 0.0f, 0, 0, false, 0, 0, false, false, -1, false);
    }
  }
  CustomerDetail* Live(int id) { return handler->customerDetails.at(static_cast<size_t>(id)).get(); }

  // Plate `plate` holds a finished dish of `productId`.
  void ReadyDish(int plate, int productId) {
    ProductManager* record = PlateRecord(plate);
    record->productID = productId;
    record->productPrice = 5;
    record->spriteName = "dish";
    PlateObject(plate)->GetComponent<PlateDetails>()->isEmpty = false;
  }
  // A filled coffee cup with its dispenser record, touchable, at `x`.
  engine::GameObject* Cup(float x, const std::string& tag = "") {
    auto* cup = scene.Touchable("Main Beverage", {x, -4.5f, 0}, nullptr, nullptr, {0.8f, 0.8f, 1.0f});
    auto* record = cup->AddComponent<ProductDetails>();
    record->ID = kCoffee;
    record->price = 3;
    cup->AddComponent<BeverageDispenser>()->ID = 0;
    Drawn(cup, "cup" + tag);
    return cup;
  }
  engine::GameObject* GarlicBread(float x) {
    auto* plate = scene.Object("AppetizerPlateServe", {x, -4.5f, 0});
    Drawn(plate, "appetizerPlate");
    auto* piece = scene.Touchable("Appetizer0", {x, -4.5f, 0}, plate, nullptr, {0.8f, 0.8f, 1.0f});
    piece->AddComponent<ProductDetails>()->ID = kGarlicBread;
    Drawn(piece, "garlicBread");
    return piece;
  }

  // A tap on an object, as a finger lifts without moving.
  void TapOn(engine::GameObject* object) {
    touch.DownWorld(object->transform()->position());
    touch.Up();
  }

  std::vector<engine::GameObject*> Copies() {
    std::vector<engine::GameObject*> copies;
    for (engine::GameObject* go : engine::AllSceneObjects(true))
      if (go->name() == "TapServe_FlyItem" && go->alive() && !go->pendingDestroy()) copies.push_back(go);
    return copies;
  }
  // Runs frames until no flight is under way; false after `maxFrames`.
  bool RunUntilLanded(int maxFrames = 240) {
    return RunUntil([&] { return kitchen->tapServeInFlightCount == 0; }, maxFrames, kTapFrame);
  }
  static bool AllRenderersOn(engine::GameObject* go) {
    for (auto* r : go->GetComponentsInChildren<engine::SpriteRenderer>(true))
      if (!r->enabled()) return false;
    return true;
  }
  static bool AnyRendererOn(engine::GameObject* go) {
    for (auto* r : go->GetComponentsInChildren<engine::SpriteRenderer>(true))
      if (r->enabled()) return true;
    return false;
  }
  static bool ColliderOn(engine::GameObject* go) { return go->GetComponent<engine::Collider>()->enabled(); }
  static int Reserved(int customerId, int productId) {
    return CustomerHandler::GetTapServeReservationCount(customerId, productId);
  }

  std::shared_ptr<TapSwitch> tapSwitch;
  std::shared_ptr<ServeProbe> probe;
  CustomerHandler* handler = nullptr;
  CustomerSpawnHandler* spawner = nullptr;
};

// --- The switch ----------------------------------------------------------------------------

TEST_F(TapServeTest, OnlyAConfiguredYesForThePastaStreetSwitchesTapServeOn) {
  struct Case {
    const char* what;
    bool linked;
    bool tapMechanics;
    int streetFlag;
    bool on;
  };
  const Case cases[] = {
      {"on", true, true, 1, true},
      {"tap mechanics off", true, false, 1, false},
      {"street flag 0", true, true, 0, false},
      {"street flag 2", true, true, 2, false},
      {"no handler", false, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.linked)
      engine().SetService<contracts::TapMechanics>(tapSwitch);
    else
      engine().RemoveService<contracts::TapMechanics>();
    tapSwitch->tapMechanics = c.tapMechanics;
    tapSwitch->streetFlag = c.streetFlag;
    tapSwitch->syncReasons.clear();
    tapSwitch->askedFor.clear();
    EXPECT_EQ(kitchen->IsCity0TapOnlyServingEnabled(), c.on);
    if (c.linked) {
      // The saved copy is brought in line before every answer.
      EXPECT_EQ(tapSwitch->syncReasons, (std::vector<std::string>{"KitchenManager gate check"}));
      EXPECT_EQ(tapSwitch->askedFor, (std::vector<int>{0}));
    }
  }
}

TEST_F(TapServeTest, WithTapServeOffATapOnADishLiftsItAsBefore) {
  tapSwitch->tapMechanics = false;
  Seat(0, {kRedPasta});
  ReadyDish(0, kRedPasta);
  touch.DownWorld(PlateObject(0)->transform()->position());
  EXPECT_TRUE(Copies().empty());
  EXPECT_EQ(Reserved(0, kRedPasta), 0);
  EXPECT_EQ(kitchen->itemSelected.get(), PlateItem(0)) << "the dish went into the hand";
  EXPECT_TRUE(kitchen->selectedObject);
  touch.Up();
}

// --- A flight ---------------------------------------------------------------------------------

TEST_F(TapServeTest, ATappedDishFliesWithItsPlateToTheLeastPatientCustomerAndIsServedThere) {
  Seat(0, {kRedPasta}, /*patience=*/25);
  engine::GameObject* hurried = Seat(1, {kRedPasta}, /*patience=*/8, /*price=*/14);
  ReadyDish(0, kRedPasta);
  engine::GameObject* plate = PlateObject(0);
  const int plateOrder = plate->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  const engine::Vector3 callout = Callout(hurried, 0)->transform()->position();

  TapOn(plate);
  ASSERT_EQ(Copies().size(), 1u);
  engine::GameObject* copy = Copies()[0];
  EXPECT_EQ(kitchen->tapServeInFlightCount, 1);
  EXPECT_EQ(Reserved(1, kRedPasta), 1);
  EXPECT_EQ(Reserved(0, kRedPasta), 0);
  // The copy is the plate with its dish, drawn above it; the source is gone from
  // sight and touch meanwhile.
  EXPECT_EQ(copy->GetComponent<engine::SpriteRenderer>()->sortingOrder(), plateOrder + 20);
  ASSERT_GT(copy->transform()->childCount(), 0);
  EXPECT_EQ(copy->transform()->GetChild(0)->GetComponent<engine::SpriteRenderer>()->sortingOrder(),
            PlateItem(0)->GetComponent<engine::SpriteRenderer>()->sortingOrder() + 20);
  EXPECT_FALSE(AnyRendererOn(plate));
  EXPECT_FALSE(ColliderOn(plate));

  ASSERT_TRUE(RunUntilLanded());
  // Served on arrival at the callout, with the reserved product and the callout's price.
  ASSERT_EQ(probe->copyAtServe.size(), 1u);
  EXPECT_NEAR(engine::Vector3::Distance(probe->copyAtServe[0], callout), 0.0f, 1e-4f);
  EXPECT_EQ(Live(1)->numberOfItemOrdered, 0);
  EXPECT_EQ(Live(1)->billAmount, 14);
  EXPECT_EQ(Live(0)->numberOfItemOrdered, 1);
  // The kitchen is in order again.
  Step();
  EXPECT_TRUE(Copies().empty());
  EXPECT_TRUE(AllRenderersOn(plate));
  EXPECT_TRUE(ColliderOn(plate));
  EXPECT_EQ(Reserved(1, kRedPasta), 0);
  EXPECT_EQ(PlateRecord(0)->productID, -1) << "the plate is empty after the serve";
  EXPECT_FALSE(kitchen->matched);
}

TEST_F(TapServeTest, TwoDishesForOneCustomerLandOneAfterTheOther) {
  Seat(0, {kRedPasta, kRedPasta});
  ReadyDish(0, kRedPasta);
  ReadyDish(1, kRedPasta);
  TapOn(PlateObject(0));
  // During a flight a tap on a plate does nothing at all ...
  TapOn(PlateObject(1));
  EXPECT_EQ(Copies().size(), 1u);
  ASSERT_TRUE(RunUntilLanded());
  Step();
  EXPECT_EQ(Live(0)->numberOfItemOrdered, 1);

  // ... so the second dish is tapped after the first has landed; the customer
  // still needs one and takes it.
  TapOn(PlateObject(1));
  EXPECT_EQ(Reserved(0, kRedPasta), 1);
  ASSERT_TRUE(RunUntilLanded());
  EXPECT_EQ(Live(0)->numberOfItemOrdered, 0);
}

TEST_F(TapServeTest, TwoQueuedFlightsToOneCustomerWaitForEachOther) {
  // Two dishes reserved for one customer who ordered two: the second flight
  // takes off only after the first has been served.
  Seat(0, {kRedPasta, kRedPasta});
  ReadyDish(0, kRedPasta);
  ReadyDish(1, kRedPasta);
  kitchen->TryTapServeProduct(PlateItem(0), kRedPasta);
  kitchen->TryTapServeProduct(PlateItem(1), kRedPasta);
  EXPECT_EQ(Reserved(0, kRedPasta), 2);
  EXPECT_EQ(Copies().size(), 1u);
  EXPECT_EQ(kitchen->GetTapServePerCustomerQueue().PendingCount(0), 1);
  EXPECT_TRUE(AnyRendererOn(PlateObject(1))) << "the second plate waits on the counter";
  RunUntil([&] { return Live(0)->numberOfItemOrdered == 1; }, 120, kTapFrame);
  Step(2);
  EXPECT_FALSE(AnyRendererOn(PlateObject(1))) << "the second plate is in the air now";
  EXPECT_EQ(Copies().size(), 1u);
  ASSERT_TRUE(RunUntilLanded());
  EXPECT_EQ(Live(0)->numberOfItemOrdered, 0);
  EXPECT_EQ(Reserved(0, kRedPasta), 0);
}

TEST_F(TapServeTest, NoCustomerToTakeItMeansNothingHappens) {
  struct Case {
    const char* what;
    int ordered;
    bool walking;
    int alreadyReserved;
  };
  const Case cases[] = {
      {"nobody ordered it", Products::ITEM_2, false, 0},
      {"every open callout is promised", kRedPasta, false, 1},
      {"the customer is still walking in", kRedPasta, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CustomerHandler::ClearTapServeReservations();
    handler->Customers.clear();
    spawner->placeDetails.clear();
    engine::GameObject* customer = Seat(0, {c.ordered});
    customer->GetComponent<StandingCustomer>()->isComing = c.walking;
    if (c.alreadyReserved) CustomerHandler::ReserveCustomerProductForTapServe(customer->transform(), c.ordered);
    ReadyDish(0, kRedPasta);
    TapOn(PlateObject(0));
    EXPECT_TRUE(Copies().empty());
    EXPECT_EQ(kitchen->tapServeInFlightCount, 0);
    EXPECT_TRUE(AllRenderersOn(PlateObject(0))) << "the dish stays where it is";
    EXPECT_FALSE(kitchen->selectedObject);
    engine::DestroyImmediate(customer);
  }
}

TEST_F(TapServeTest, ACoffeeFromADispenserKeepsItsCupUntouchableOnceServedAndNotOtherwise) {
  Seat(0, {kCoffee});
  engine::GameObject* cup = Cup(2.0f);
  TapOn(cup);
  EXPECT_EQ(kitchen->itemSelected.get(), cup);
  EXPECT_TRUE(kitchen->isItemSelected);
  ASSERT_TRUE(RunUntilLanded());
  Step();
  EXPECT_EQ(Live(0)->numberOfItemOrdered, 0);
  EXPECT_TRUE(AllRenderersOn(cup));
  EXPECT_FALSE(ColliderOn(cup)) << "the served cup waits for its dispenser's next fill";

  // A failed serve: the callout vanished while the cup flew.
  engine::GameObject* second = Seat(1, {kCoffee});
  engine::GameObject* otherCup = Cup(-1.0f, "2");
  TapOn(otherCup);
  ASSERT_EQ(Reserved(1, kCoffee), 1);
  engine::DestroyImmediate(Callout(second, 0));
  ASSERT_TRUE(RunUntilLanded());
  EXPECT_TRUE(ColliderOn(otherCup)) << "an unserved cup can be taken again";
  EXPECT_TRUE(AllRenderersOn(otherCup));
  EXPECT_EQ(Reserved(1, kCoffee), 0);
}

TEST_F(TapServeTest, GarlicBreadFliesToItsCalloutAndIsServed) {
  engine::GameObject* customer = Seat(0, {kRedPasta, kGarlicBread});
  engine::GameObject* piece = GarlicBread(-2.0f);
  const engine::Vector3 callout = Callout(customer, 1)->transform()->position();
  TapOn(piece);
  EXPECT_EQ(Reserved(0, kGarlicBread), 1);
  ASSERT_TRUE(RunUntilLanded());
  ASSERT_EQ(probe->copyAtServe.size(), 1u);
  EXPECT_NEAR(engine::Vector3::Distance(probe->copyAtServe[0], callout), 0.0f, 1e-4f);
  EXPECT_EQ(Live(0)->numberOfItemOrdered, 1);
  EXPECT_EQ(Reserved(0, kGarlicBread), 0);
}

TEST_F(TapServeTest, DuringAFlightOnlyASecondCoffeeIsTapped) {
  Seat(0, {kRedPasta});
  Seat(1, {kCoffee});
  ReadyDish(0, kRedPasta);
  engine::GameObject* cup = Cup(2.0f);
  TapOn(PlateObject(0));
  ASSERT_EQ(kitchen->tapServeInFlightCount, 1);

  // Anything else is ignored, down and up alike: no dust bin, no selection.
  TapOn(kitchen->dustbin.get());
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_EQ(kitchen->tapServeInFlightCount, 1);

  TapOn(cup);
  EXPECT_EQ(kitchen->tapServeInFlightCount, 2) << "the coffee flies beside the dish";
  EXPECT_EQ(Reserved(1, kCoffee), 1);
  ASSERT_TRUE(RunUntilLanded());
  EXPECT_EQ(Live(0)->numberOfItemOrdered, 0);
  EXPECT_EQ(Live(1)->numberOfItemOrdered, 0);
}

TEST_F(TapServeTest, AFlightFlies30UnitsASecondAndAtLeastATenthOfASecond) {
  struct Case {
    const char* what;
    engine::Vector3 from;
    int frames;  // at 60 frames a second
  };
  // The customer at place 0 stands at (-3, 3.5); without a matching callout the
  // copy lands 0.25 above it.
  const Case cases[] = {
      {"start and end coincide", {-3, 3.75f, 0}, 6},
      {"6 units away", {-3, -2.25f, 0}, 12},
  };
  engine::GameObject* customer = Seat(0, {kRedPasta});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* item = scene.Object("Loose", c.from);
    Drawn(item, "loose");
    kitchen->StartCoroutine(kitchen->FlyAndServeToCustomer(
        TapServeDeliveryRequest::Create(item->transform(), customer->transform(), Products::ITEM_3)));
    std::vector<engine::Vector3> path;
    int frames = 0;
    while (kitchen->tapServeInFlightCount > 0 && frames < 100) {
      for (engine::GameObject* copy : Copies()) path.push_back(copy->transform()->position());
      Step(1, kTapFrame);
      ++frames;
    }
    EXPECT_NEAR(frames, c.frames, 1);
    // Every point lies on the way to 0.25 above the customer.
    const engine::Vector3 end = customer->transform()->position() + engine::Vector3{0, 0.25f, 0};
    ASSERT_FALSE(path.empty());
    EXPECT_NEAR(engine::Vector3::Distance(path.front(), c.from), 0.0f, 1e-4f);
    for (const engine::Vector3& p : path)
      EXPECT_NEAR(engine::Vector3::Distance(c.from, p) + engine::Vector3::Distance(p, end),
                  engine::Vector3::Distance(c.from, end), 1e-3f);
    engine::DestroyImmediate(item);
  }
}

TEST_F(TapServeTest, AServeThatThrowsIsLoggedAndTheKitchenStillPutBackInOrder) {
  engine::LogCapture log;
  probe->throwOnServe = true;
  Seat(0, {kRedPasta});
  ReadyDish(0, kRedPasta);
  TapOn(PlateObject(0));
  ASSERT_TRUE(RunUntilLanded());
  Step();
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[KitchenManager] CheckProduct threw during tap-serve fly delivery (productId=0): "
                           "quest book is closed"));
  EXPECT_TRUE(Copies().empty());
  EXPECT_TRUE(AllRenderersOn(PlateObject(0)));
  EXPECT_TRUE(ColliderOn(PlateObject(0)));
  EXPECT_EQ(Reserved(0, kRedPasta), 0);
  EXPECT_EQ(kitchen->tapServeInFlightCount, 0);
  EXPECT_FALSE(kitchen->matched);
}

TEST_F(TapServeTest, TheLastCheesecakeByFlightHidesTheTraysFirstMarker) {
  engine::GameObject* customer = Seat(0, {kRedPasta});
  SpecialItem2* tray = nullptr;
  engine::GameObject* piece = nullptr;
  {
    engine::ConstructionScope scope;
    auto* trayObject = scene.Object("SpecialItem2Tray", {1, -4.5f, 0});
    tray = trayObject->AddComponent<SpecialItem2>();
    piece = scene.Object("SpecialItem2", {1, -4.5f, 0}, trayObject);
    piece->AddComponent<ProductDetails>()->ID = Products::SpecialItem2;
    Drawn(piece, "cheesecake");
    tray->shadowObj.push_back(scene.Object("Shadow0"));
  }
  Global::set_SI_2_Count(0);
  tray->shadowObj[0]->SetActive(true);
  kitchen->StartCoroutine(kitchen->FlyAndServeToCustomer(piece, customer));
  ASSERT_TRUE(RunUntilLanded());
  EXPECT_FALSE(tray->shadowObj[0]->activeSelf());
}

// --- The reservation a flight gives back ---------------------------------------------------------

TEST_F(TapServeTest, AFlightGivesBackItsOwnReservationNotThatOfTheNextCustomerAtTheSameCharacter) {
  // A coffee flies to customer 0. While it is in the air customer 0 leaves,
  // and its character comes back as customer 1, who orders a coffee too; a
  // second cup is tapped for customer 1. On landing the first cup must neither
  // serve customer 1 nor give back the reservation the second cup holds.
  engine::GameObject* character = Seat(0, {kCoffee});
  engine::GameObject* first = Cup(-4.0f, "1");
  engine::GameObject* second = Cup(0.0f, "2");
  engine::GameObject* third = Cup(4.0f, "3");
  TapOn(first);
  ASSERT_EQ(Reserved(0, kCoffee), 1);

  CustomerHandler::ReleaseAllTapReservationsForCustomer(0);  // customer 0 walks out
  character->GetComponent<CustomerID>()->ID = 1;             // the character shows customer 1
  AddRecord(1, {kCoffee}, 30);
  spawner->placeDetails[0].customerID = 1;
  TapOn(second);
  ASSERT_EQ(Reserved(1, kCoffee), 1);
  ASSERT_EQ(kitchen->tapServeInFlightCount, 2);

  // The first cup lands first (it is nearer): nothing served, customer 1's promise kept.
  RunUntil([&] { return kitchen->tapServeInFlightCount == 1; }, 120, kTapFrame);
  EXPECT_EQ(Live(1)->numberOfItemOrdered, 1);
  EXPECT_EQ(Reserved(1, kCoffee), 1);
  EXPECT_TRUE(ColliderOn(first)) << "the unserved cup can be taken again";

  TapOn(third);
  EXPECT_EQ(Reserved(1, kCoffee), 1) << "customer 1's one coffee is already on its way";
  ASSERT_TRUE(RunUntilLanded());
  EXPECT_EQ(Live(1)->numberOfItemOrdered, 0);
  EXPECT_EQ(Reserved(1, kCoffee), 0);
  EXPECT_TRUE(ColliderOn(third));
}

TEST_F(TapServeTest, ARefusedQueueGivesTheReservationBack) {
  // The kitchen's queue runs on the kitchen; once it cannot, nothing stays promised.
  Seat(0, {kRedPasta});
  ReadyDish(0, kRedPasta);
  kitchen->_tapServePerCustomerQueue =
      std::make_shared<TapServePerCustomerQueue>(nullptr, [](TapServeDeliveryRequest) { return engine::Routine(); });
  kitchen->TryTapServeProduct(PlateItem(0), kRedPasta);
  EXPECT_EQ(Reserved(0, kRedPasta), 0);
}

// --- A reset while flights are in the air -------------------------------------------------------

TEST_F(TapServeTest, AResetStopsEveryFlightSoNoneLandsOnTheNextLevelsOrders) {
  // A dish in the air to customer 0 with a second one queued behind it, and a
  // cheesecake flying outside the queue to customer 1, when the player
  // leaves the level. The next level seats new customers under the same
  // record ids; no flight of the old level may reach them.
  Seat(0, {kRedPasta, kRedPasta});
  engine::GameObject* dessertCustomer = Seat(1, {kRedPasta});
  ReadyDish(0, kRedPasta);
  ReadyDish(1, kRedPasta);
  engine::GameObject* piece = nullptr;
  {
    engine::ConstructionScope scope;
    auto* trayObject = scene.Object("SpecialItem2Tray", {4, -4.5f, 0});
    trayObject->AddComponent<SpecialItem2>();
    piece = scene.Object("SpecialItem2", {4, -4.5f, 0}, trayObject);
    piece->AddComponent<ProductDetails>()->ID = Products::SpecialItem2;
    Drawn(piece, "cheesecake");
  }
  kitchen->TryTapServeProduct(PlateItem(0), kRedPasta);
  kitchen->TryTapServeProduct(PlateItem(1), kRedPasta);
  kitchen->GetTapServePerCustomerQueue().StartUnqueued(kitchen->FlyAndServeToCustomer(piece, dessertCustomer));
  Step();
  ASSERT_EQ(kitchen->tapServeInFlightCount, 2);
  ASSERT_EQ(kitchen->GetTapServePerCustomerQueue().PendingCount(0), 1);

  kitchen->ResetProgress();
  EXPECT_TRUE(Copies().empty()) << "no copy is left in the air";
  EXPECT_EQ(kitchen->tapServeInFlightCount, 0);
  EXPECT_FALSE(kitchen->GetTapServePerCustomerQueue().IsCustomerActive(0));
  EXPECT_EQ(kitchen->GetTapServePerCustomerQueue().PendingCount(0), 0);
  EXPECT_EQ(Reserved(0, kRedPasta), 0);
  EXPECT_TRUE(AllRenderersOn(PlateObject(0))) << "the stopped flight gave its plate back";
  EXPECT_TRUE(ColliderOn(PlateObject(0)));
  EXPECT_TRUE(AllRenderersOn(piece));

  // The next level's customers, under the same ids.
  handler->Customers.clear();
  spawner->placeDetails.clear();
  Seat(0, {kRedPasta});
  Seat(1, {kRedPasta});
  Step(60);
  EXPECT_TRUE(probe->copyAtServe.empty()) << "nothing was served after the reset";
  EXPECT_EQ(Live(0)->numberOfItemOrdered, 1);
  EXPECT_EQ(Live(1)->numberOfItemOrdered, 1);
  EXPECT_TRUE(Copies().empty());

  // Tap-serving works again in the new level.
  ReadyDish(0, kRedPasta);
  kitchen->TryTapServeProduct(PlateItem(0), kRedPasta);
  ASSERT_TRUE(RunUntilLanded());
  EXPECT_EQ(Live(0)->numberOfItemOrdered, 0);
}

}  // namespace
