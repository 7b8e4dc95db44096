#pragma once
// The parts of a street kitchen's fixture that the kitchens built on plate
// places, pans, a drinks station and a special-item tray share:
//
//   class OrientalKitchenTest : public kitchenkit::CounterKitchenTest<AsianKitchenManager> {
//     void SetUp() override {
//       CounterKitchenTest::SetUp();
//       missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<OrientalMissions>(&calls));
//     }
//     float RestOf(int id) const override { ... }   // a callout's rest size
//   };
//
// What a test reads off the scene (a place's plate and its dish record, a
// pan, a cup and its machine, the stock levels shown, a customer's callouts),
// what it puts there (a dish on a plate, a customer's order, a special-item
// request) and the hand-over a release makes before a serve. The street's
// timed missions judge as `judged` says (JudgedMissions). Header only.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Quests.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/kit/KitchenScene.h"
#include "gameplay/kitchen/kit/KitchenSuperChef.h"
#include "gameplay/kitchen/kit/ServeCases.h"
#include "gameplay/kitchen/kit/StreetKitchenTest.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/level/session/CoinPieces.h"
#include "state/global/Global.h"

namespace kitchenkit {

// A street's timed missions: each judgement is logged as "Missions.<Method>"
// and answers `judged`. A street overrides its own windows with Judge.
class JudgedMissions : public RecordingMissions {
 public:
  explicit JudgedMissions(CallLog* log) : RecordingMissions(log), log_(log) {}
  bool judged = true;

 protected:
  bool Judge(const std::string& method) {
    log_->Add("Missions." + method);
    return judged;
  }

 private:
  CallLog* log_;
};

// A timed mission window: the judge `method` runs `seconds` after the first
// serve of `product`; `counter` is the street's count of serves inside it.
struct WindowCase {
  const char* method;
  int product;
  float seconds;
  int& (*counter)();
};

// A street's special item (its dessert tray's piece) as the serve cases
// sell it.
struct SpecialItemSale {
  int product;
  int price;
  int xp;
  // The customer's request for it, asked for or not and timed out or not.
  std::function<void(Guest&, bool isOrdered, bool isTimeOver)> order;
  // The tray unlocked with `left` pieces, and the pieces left.
  std::function<void(int left)> stock;
  std::function<int()> left;
  // The street's count of the item sold; none: the street keeps none.
  std::function<int()> sold;
  const char* servedName;
  // A piece of the tray handed over as the release hands it.
  std::function<engine::Transform*()> ready;
};

template <class Kitchen>
class CounterKitchenTest : public StreetKitchenTest<Kitchen> {
 protected:
  using Base = StreetKitchenTest<Kitchen>;
  using Base::kitchen;
  using Base::scene;

  void TearDown() override {
    drinks = nullptr;
    Base::TearDown();
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* Place(int i) const { return kitchen->slab.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* PlateItem(int i) const { return Place(i)->transform()->GetChild(0)->gameObject(); }
  ProductManager* PlateRecord(int i) const { return PlateItem(i)->template GetComponent<ProductManager>(); }
  engine::GameObject* Layer(int place, const char* name) const {
    return PlateItem(place)->transform()->Find(name)->gameObject();
  }
  engine::GameObject* Pan(int i) const { return kitchen->fryingPan.at(static_cast<size_t>(i))->gameObject(); }
  FryingPanDetails* PanDetails(int i) const { return Pan(i)->template GetComponent<FryingPanDetails>(); }
  engine::GameObject* Cup(int i) const { return drinks->colaDispencer.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* Machine(int i) const { return Cup(i)->transform()->parent()->gameObject(); }

  static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return Shown(go.get()); }
  // Every piece of the stock's level `level` shows.
  static bool ChunkShown(const std::vector<IngredientChunk>& chunks, int level) {
    for (const auto& piece : chunks.at(static_cast<size_t>(level)).obj)
      if (!Shown(piece)) return false;
    return true;
  }
  // The stock levels whose pieces show, in order.
  static std::vector<int> ChunkLevelsShown(const std::vector<IngredientChunk>& chunks) {
    std::vector<int> shown;
    for (int level = 0; level < static_cast<int>(chunks.size()); ++level)
      if (ChunkShown(chunks, level)) shown.push_back(level);
    return shown;
  }

  // Four hidden touchables "<stem><level>" at `at`, one per upgrade level.
  std::vector<engine::Ref<engine::GameObject>> ByLevel(const std::string& stem, engine::Vector3 at = {}) {
    std::vector<engine::Ref<engine::GameObject>> set;
    for (int level = 0; level < 4; ++level)
      set.emplace_back(
          Base::Hidden(scene.Touchable(stem + std::to_string(level), at, nullptr, nullptr, {0.5f, 0.5f, 1})));
    return set;
  }

  // A new selection named `name`, picked at scale (2, 2, 2), takes `after`
  // on its first frame in the hand, and only once.
  struct PickUpScaleCase {
    const char* name;
    engine::Vector3 after;
  };
  void ExpectPickUpScales(const std::vector<PickUpScaleCase>& cases) {
    for (const PickUpScaleCase& c : cases) {
      SCOPED_TRACE(c.name);
      auto* held = scene.Object(c.name);
      held->transform()->set_localScale({2, 2, 2});
      kitchen->selectedObject = held;
      kitchen->doScale = true;
      this->Step();
      EXPECT_FALSE(kitchen->doScale);
      EXPECT_EQ(held->transform()->localScale(), c.after);
      this->Step();
      EXPECT_EQ(held->transform()->localScale(), c.after) << "once per pick";
    }
  }

  // A plate dish `dish` (made of `dishLayers`) laid on place `i`, worth price and xp.
  void DishOnPlate(int i, int dish, int price = 12, int xp = 3) {
    ProductManager* record = PlateRecord(i);
    record->productID = dish;
    record->productPrice = price;
    record->XP = xp;
    record->ingredientIDs = dishLayers;
    Place(i)->template GetComponent<PlateDetails>()->isEmpty = false;
  }

  // Counter place `i` of the kitchen's `slab` (and its lock "Lock" in
  // `slabLock`): the kit's plate slot at (-5 + 1.8 i, -3.5), faded, its dish
  // holder "Item" drawn "platePicture" with one hidden, drawn layer per
  // (name, ingredient id) of `layers`.
  engine::GameObject* CounterPlace(int i, const std::vector<std::pair<const char*, int>>& layers) {
    engine::GameObject* place = this->PlateSlot(i, {-5.0f + 1.8f * i, -3.5f, 0});
    place->template GetComponent<engine::SpriteRenderer>()->set_color(engine::Color(1, 1, 1, 0.4f));
    engine::GameObject* item = place->transform()->GetChild(0)->gameObject();
    Base::Drawn(item, "platePicture");
    for (const auto& [name, id] : layers) {
      auto* layer = Base::Hidden(scene.Object(name, item->transform()->position(), item));
      layer->template AddComponent<IngredientDetails>()->ID = id;
      Base::Drawn(layer, std::string("layer") + name);
    }
    kitchen->slab.push_back(place->transform());
    kitchen->slabLock.push_back(scene.Object("Lock", {}, place));
    return place;
  }

  // --- Customers -------------------------------------------------------------------------

  // A customer at counter place `place` wanting `order`, with `left` of
  // `full` seconds of patience; each callout "<id>" at its rest size.
  Guest Order(int place, const std::vector<int>& order, float left = 30.0f, float full = 40.0f) {
    Guest g = SeatGuest(scene, *this->handler, kitchen, kitchen->scaleCustomers, place, order, left, full,
                        [this](engine::GameObject* figure, int id) {
                          auto* c = scene.Object(std::to_string(id), figure->transform()->position(), figure);
                          c->template AddComponent<ProductDetails>()->ID = id;
                          Base::Drawn(c, "callout");
                        });
    for (int i = CustomerHandler::customerDefaultChildCount; i < g.figure->transform()->childCount(); ++i) {
      engine::Transform* callout = g.figure->transform()->GetChild(i);
      const float s = RestOf(callout->template GetComponent<ProductDetails>()->ID);
      callout->set_localScale({s, s, 1});
    }
    return g;
  }
  // The size a callout of product `id` rests at.
  virtual float RestOf(int id) const { return 1.0f; }

  // The customer's request for the special item `product` (asked for when
  // `isOrdered`), with its callout "SpecialItem2" once asked for.
  void SpecialOrder(Guest& g, int product, bool isOrdered, bool isTimeOver = false) {
    g.move->customerOrderedSpecialItem = std::vector<SpecialItemDetail>{SpecialItemDetail(
        g.move->customerID, product, g.move->customerNumber, 0.0f, isOrdered, 8.0f, false, isTimeOver)};
    if (!isOrdered) return;
    auto* c = scene.Object("SpecialItem2", g.figure->transform()->position(), g.figure);
    c->template AddComponent<ProductDetails>()->ID = product;
  }
  // The same, its callout named by the product's id (as the street's dessert
  // callout is told apart by name).
  void SpecialOrderNamedById(Guest& g, int product, bool isOrdered, bool isTimeOver = false) {
    SpecialOrder(g, product, isOrdered, isTimeOver);
    if (!isOrdered) return;
    engine::Transform* body = g.figure->transform();
    body->GetChild(body->childCount() - 1)->gameObject()->set_name(std::to_string(product));
  }
  // The latest callout of `g` still showing product `id`; null without one.
  static engine::GameObject* CalloutFor(const Guest& g, int id) {
    engine::Transform* body = g.figure->transform();
    for (int i = body->childCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
      engine::Transform* c = body->GetChild(i);
      auto* record = c->template GetComponent<ProductDetails>();
      if (record && !c->gameObject()->pendingDestroy() && record->ID == id) return c->gameObject();
    }
    return nullptr;
  }
  // How many callouts of `g` still show product `id`.
  static int CalloutsFor(const Guest& g, int id) {
    int n = 0;
    engine::Transform* body = g.figure->transform();
    for (int i = body->childCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
      engine::Transform* c = body->GetChild(i);
      auto* record = c->template GetComponent<ProductDetails>();
      if (record && !c->gameObject()->pendingDestroy() && record->ID == id) ++n;
    }
    return n;
  }

  // --- Serving ---------------------------------------------------------------------------

  // `item` handed over as a release hands it: the held source in
  // itemSelected, its copy ("<name>(Clone)", at 1.5) in the hand, the hand's
  // scale at rest.
  engine::Transform* HandOver(engine::GameObject* item) {
    kitchen->itemSelected = item;
    kitchen->isItemSelected = true;
    copy = scene.Object(item->name() + "(Clone)");
    copy->transform()->set_localScale({1.5f, 1.5f, 1});
    kitchen->selectedObject = copy.get();
    kitchen->scaleX = 1.0f;
    kitchen->scaleY = 1.0f;
    kitchen->doScale = false;
    return item->transform();
  }
  void Serve(const Guest& g, engine::Transform* item) {
    kitchen->matched = false;
    kitchen->CheckProduct(g.figure->transform(), item);
  }

  // The first serve (by `served(place)`) opens the window, the next inside it
  // only counts, and the judge runs by name at its end, once; an unjudged
  // window closes, so the next serve opens a new one. `judged` is the
  // street's missions' answer.
  void ExpectTimedWindow(const WindowCase& c, bool& judged, const std::function<void(int place)>& served) {
    served(0);
    EXPECT_EQ(c.counter(), 1);
    ASSERT_TRUE(this->InvokePending(kitchen, c.method));
    this->RunGameSeconds(c.seconds - 0.5f);
    served(1);
    EXPECT_EQ(c.counter(), 2) << "a serve inside the window only counts";
    this->RunGameSeconds(0.4f);
    const std::string judge = std::string("Missions.") + c.method;
    EXPECT_FALSE(this->calls.Has(judge)) << "not before its time";
    ASSERT_TRUE(this->RunUntilInvoked(kitchen, c.method));
    EXPECT_EQ(this->calls.Count(judge), 1) << "one window, one judgement";
    EXPECT_EQ(c.counter(), 2) << "the judge keeps what it judged";

    judged = false;
    c.counter() = 0;
    served(2);
    ASSERT_TRUE(this->RunUntilInvoked(kitchen, c.method));
    EXPECT_EQ(c.counter(), 0) << "an unjudged window closes, so the next serve opens a new one";
  }

  // A window of the street, named by its check, with its counter.
  struct OpenWindow {
    const char* method;
    std::function<int()> counter;
  };
  // `openAll(place)` opens every window of `windows` (each counter at 1). A
  // reset of the level closes them unjudged, their checks cancelled; opened
  // again, the kitchen going away closes them too, so no counter stays above
  // 0 with no check left to judge it.
  void ExpectWindowsCloseWithTheLevel(const std::vector<OpenWindow>& windows,
                                      const std::function<void(int place)>& openAll) {
    openAll(0);
    for (const OpenWindow& w : windows) ASSERT_EQ(w.counter(), 1) << w.method;
    kitchen->ResetProgress();
    for (const OpenWindow& w : windows) {
      EXPECT_EQ(w.counter(), 0) << w.method;
      EXPECT_FALSE(this->InvokePending(kitchen, w.method)) << w.method;
    }
    openAll(1);
    for (const OpenWindow& w : windows) ASSERT_EQ(w.counter(), 1) << w.method;
    engine::Destroy(kitchen->gameObject());
    kitchen = nullptr;
    this->Step();
    for (const OpenWindow& w : windows) EXPECT_EQ(w.counter(), 0) << w.method << ": the counter does not stay stuck";
  }

  // The served item is billed on both of the customer's records, the tip
  // (30 of 40 seconds left) still applies, the customer counts as served, and
  // the copy in the hand is used up. Only a plate dish's price counts as
  // coins from serving.
  Guest ExpectBilled(const BillCase& c, const ServeSteps& steps) {
    Global::isSuperChefGameMode = c.superChef;
    const int product = steps.product(c.item);
    Guest g = Order(0, {product}, 30, 40);
    Serve(g, steps.ready(product, 0));
    EXPECT_TRUE(kitchen->matched);
    for (const CustomerDetailPtr& record : {g.live, g.total}) {
      EXPECT_EQ(record->billAmount, c.price);
      EXPECT_EQ(record->xp, c.xp);
      EXPECT_EQ(record->tipAmount, 4) << "30 of 40 seconds left";
      EXPECT_TRUE(record->isServed);
    }
    EXPECT_EQ(Global::tipEarnedInCurrentLevel, 4);
    EXPECT_EQ(Global::totalNoOfCustomersServed(), 1);
    EXPECT_EQ(Global::totalNoOfCoinsEarnedFromServingPasta(), c.item == Serving::kPlateDish ? c.price : 0)
        << "only a plate dish's price counts as coins from serving";
    EXPECT_FALSE(kitchen->selectedObject) << "the copy is used up";
    EXPECT_TRUE(!copy || copy->pendingDestroy());
    EXPECT_TRUE(kitchen->doScale);
    EXPECT_FALSE(kitchen->isItemSelected);
    return g;
  }

  // Each serve but the last gives patience back by the items still open, and
  // the customer waits for the rest; the last serves the customer.
  void ExpectPatienceGivenBack(const PatienceCase& c, const ServeSteps& steps) {
    std::vector<int> order;
    for (Serving item : c.order) order.push_back(steps.product(item));
    Guest g = Order(0, order, c.left, 40);
    for (size_t i = 0; i + 1 < order.size(); ++i) {
      SCOPED_TRACE(i);
      Serve(g, steps.ready(order[i], static_cast<int>(i)));
      ASSERT_TRUE(kitchen->matched);
      EXPECT_FLOAT_EQ(g.live->waitingTime, c.after[i]);
      EXPECT_EQ(g.live->numberOfItemOrdered, static_cast<int>(order.size() - i - 1));
      EXPECT_FALSE(g.move->isGoing) << "the customer waits for the rest";
      EXPECT_FALSE(g.live->isServed);
      EXPECT_EQ(g.live->tipAmount, 0);
    }
    Serve(g, steps.ready(order.back(), 3));
    EXPECT_TRUE(g.live->isServed);
    EXPECT_TRUE(g.move->isGoing);
  }

  // The quest counters move only behind their gate: a plate dish and a drink
  // served to a customer with the gate closed count nothing; with it open,
  // the same order (the drink served within three seconds) counts the
  // served customer, the two-item order, the quick serve and the drink,
  // each with its twin of the quest's street.
  void ExpectQuestCountersBehindTheirGate(const ServeSteps& steps) {
    using contracts::KitchenQuestCounter;
    const int dish = steps.product(Serving::kPlateDish);
    const int drink = steps.product(Serving::kDrink);
    Guest closed = Order(0, {dish, drink}, 39.5f, 40);
    Serve(closed, steps.ready(dish, 0));
    Serve(closed, steps.ready(drink, 0));
    EXPECT_FALSE(this->calls.Has(QuestIncrement(KitchenQuestCounter::totalCustServed))) << "the gate is closed";
    EXPECT_FALSE(this->calls.Has(QuestIncrement(KitchenQuestCounter::totalDrinksServed)));

    this->OpenQuestGate();
    Guest g = Order(1, {dish, drink}, 39.5f, 40);
    Serve(g, steps.ready(dish, 1));
    g.live->waitingTime = 39.5f;  // served within three seconds
    this->calls.Clear();
    Serve(g, steps.ready(drink, 1));
    for (auto counter : {KitchenQuestCounter::totalCustServed, KitchenQuestCounter::totalCustServedInLoc,
                         KitchenQuestCounter::served2orMoreOrder, KitchenQuestCounter::served2orMoreOrderInLoc,
                         KitchenQuestCounter::servedWithin3Sec, KitchenQuestCounter::servedWithin3SecInLoc,
                         KitchenQuestCounter::totalDrinksServed, KitchenQuestCounter::totalDrinksServedInLoc})
      EXPECT_TRUE(this->calls.Has(QuestIncrement(counter))) << static_cast<int>(counter);
  }

  // The patience won back is capped on the live record: the full patience
  // as loaded stays what it was, so a customer cannot be made to wait
  // longer than its order allows, nor tip on a raised full patience.
  void ExpectPatienceCappedOnTheLiveRecord(const ServeSteps& steps) {
    const int dish = steps.product(Serving::kPlateDish);
    const int drink = steps.product(Serving::kDrink);
    const int appetizer = steps.product(Serving::kAppetizer);
    Guest g = Order(0, {dish, drink, appetizer}, 38, 40);
    Serve(g, steps.ready(dish, 0));
    ASSERT_TRUE(kitchen->matched);
    EXPECT_FLOAT_EQ(g.live->waitingTime, 40);
    EXPECT_FLOAT_EQ(g.total->waitingTime, 40) << "the full patience as loaded";
    EXPECT_FLOAT_EQ(g.move->increaseBy, 15 * g.move->decreamentAmount);
    Serve(g, steps.ready(drink, 0));
    EXPECT_FLOAT_EQ(g.live->waitingTime, 40);
    EXPECT_FLOAT_EQ(g.total->waitingTime, 40);
    g.live->waitingTime = 20;
    Serve(g, steps.ready(appetizer, 0));
    EXPECT_EQ(g.live->tipAmount, 0) << "half of the full patience earns no tip";
  }

  // A plate dish served with `c.left` of `c.full` seconds left pays `c.tip`
  // on both records and every tip counter of the level and the quests (the
  // every-customer-tipped count only on a street that keeps that mission:
  // `everyCustomerTipCounts`).
  void ExpectTip(const TipCase& c, const ServeSteps& steps, bool everyCustomerTipCounts = true) {
    const int product = steps.product(Serving::kPlateDish);
    Guest g = Order(0, {product}, c.left, c.full);
    Serve(g, steps.ready(product, 0));
    EXPECT_EQ(g.live->tipAmount, c.tip);
    EXPECT_EQ(g.total->tipAmount, c.tip);
    EXPECT_EQ(Global::tipAmount, c.tip);
    EXPECT_EQ(Global::totalTipsEarned(), c.tip);
    EXPECT_EQ(Global::totalTipRecievedInALevel, c.tip);
    EXPECT_FLOAT_EQ(Global::delayInDelivery, c.full - c.left);
    EXPECT_EQ(Global::noOfCustomerWhoPayedTipInALevel, c.tip > 0 ? 1 : 0);
    EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, c.tip > 0 && everyCustomerTipCounts ? 1 : 0);
    EXPECT_TRUE(this->calls.Has(QuestEvent(contracts::e_QUEST_TYPE::TipsCollect, c.tip)));
  }

  // The callout of `c.product` on a customer who also orders `otherDish`
  // (for the street's special item `s`, who asks for it instead) grows under
  // the item `ready(product)` hands over, names itself in the hover's record,
  // and never grows past its bound; the other dish's callout stays at rest.
  void ExpectCalloutGrowth(const GrowCase& c, int otherDish, const SpecialItemSale& s,
                           const std::function<engine::Transform*(int product)>& ready) {
    const bool special = c.product == s.product;
    Guest g = Order(0, special ? std::vector<int>{otherDish} : std::vector<int>{otherDish, c.product});
    if (special) s.order(g, true, false);
    engine::GameObject* callout = CalloutFor(g, c.product);
    ASSERT_NE(callout, nullptr);
    callout->transform()->set_localScale({c.rest, c.rest, 1});
    ready(c.product);
    ScaledDeliveryItems record = kitchen->CheckProductDelivery(g.figure, kitchen->itemSelected.get());
    EXPECT_NEAR(callout->transform()->localScale().x, c.grown, 1e-5f);
    EXPECT_EQ(record.objTransform.get(), callout->transform());
    EXPECT_TRUE(record.isScaleCustomer);
    EXPECT_FLOAT_EQ(CalloutFor(g, otherDish)->transform()->localScale().x, RestOf(otherDish)) << "another dish stays";

    for (int i = 0; i < 5; ++i) kitchen->CheckProductDelivery(g.figure, kitchen->itemSelected.get());
    EXPECT_NEAR(callout->transform()->localScale().x, c.bound, 1e-5f) << "never past its bound";
  }

  // Once a drink `drink` was dragged over a customer who asked for the
  // special item, a drink callout grows at most 0.12 above its rest size
  // (0.15 before), on every customer.
  void ExpectSpecialItemCalloutLowersLaterGrowth(const SpecialItemSale& s, int dish, int drink,
                                                 const std::function<engine::Transform*(int product)>& ready) {
    Guest withSpecial = Order(0, {dish});
    s.order(withSpecial, true, false);
    ready(drink);
    kitchen->CheckProductDelivery(withSpecial.figure, kitchen->itemSelected.get());
    EXPECT_FLOAT_EQ(kitchen->maxScaledSizeOfDeliveryItem, 0.12f) << "a drink over a special item's callout";

    Guest g = Order(1, {drink});
    engine::GameObject* callout = CalloutFor(g, drink);
    for (int i = 0; i < 5; ++i) kitchen->CheckProductDelivery(g.figure, kitchen->itemSelected.get());
    EXPECT_NEAR(callout->transform()->localScale().x, RestOf(drink) + 0.12f, 1e-5f);
  }

  // A customer whose order of `dish` is complete and who asked for the
  // special item pays for it without another tip or customer counted; the
  // tray gives up the piece and the hand is empty.
  Guest ExpectSpecialItemPaid(const SpecialItemSale& s, int dish) {
    Guest g = Order(0, {dish});
    g.live->isServed = true;
    g.live->numberOfItemOrdered = 0;
    g.live->itemID->clear();
    s.order(g, true, false);
    s.stock(3);
    Serve(g, s.ready());
    EXPECT_TRUE(kitchen->matched);
    EXPECT_TRUE(g.live->isServedSpecialItem);
    EXPECT_TRUE(g.total->isServedSpecialItem);
    for (const CustomerDetailPtr& record : {g.live, g.total}) {
      EXPECT_EQ(record->billAmount, s.price);
      EXPECT_EQ(record->xp, s.xp);
      EXPECT_EQ(record->tipAmount, 0);
    }
    EXPECT_EQ(Global::totalNoOfCustomersServed(), 0) << "the customer was counted with its order";
    if (s.sold) {
      EXPECT_EQ(s.sold(), 1);
    }
    EXPECT_EQ(Global::itemServed, s.servedName);
    EXPECT_TRUE(this->calls.Has(QuestEvent(contracts::e_QUEST_TYPE::SpecialItems)));
    EXPECT_TRUE(this->calls.Has("Analytics.SendAnalyticsEvent:" +
                                Args(static_cast<int>(contracts::AnalyticsEventName::special_item_sold))));
    EXPECT_TRUE(this->sound.Heard(SoundState::SFX_SELECT_APPETIZER));
    EXPECT_EQ(s.left(), 2) << "the tray gives up the piece";
    EXPECT_FALSE(kitchen->itemSelected);
    EXPECT_FALSE(kitchen->selectedObject);
    EXPECT_FALSE(kitchen->wrongDelivery);
    return g;
  }

  // A special item handed to a customer whose request for it is not open
  // (not asked for yet, or timed out) is no serve: it stays the player's and
  // on the tray, nothing is billed or counted, and the release sends it home.
  void ExpectSpecialItemRefused(const SpecialItemSale& s, int dish, bool isOrdered, bool isTimeOver) {
    Guest g = Order(0, {dish});
    s.order(g, isOrdered, isTimeOver);
    if (!isOrdered) {
      auto* c = scene.Object("SpecialItem2", g.figure->transform()->position(), g.figure);
      c->template AddComponent<ProductDetails>()->ID = s.product;
    }
    s.stock(3);
    engine::Transform* piece = s.ready();
    Serve(g, piece);
    EXPECT_FALSE(kitchen->matched) << "the release sends it home";
    EXPECT_EQ(s.left(), 3) << "no piece leaves the tray unpaid";
    EXPECT_EQ(kitchen->itemSelected.get(), piece->gameObject());
    EXPECT_EQ(kitchen->selectedObject.get(), copy.get());
    EXPECT_EQ(g.live->billAmount, 0);
    if (s.sold) {
      EXPECT_EQ(s.sold(), 0);
    }
    EXPECT_FALSE(this->calls.Has(QuestEvent(contracts::e_QUEST_TYPE::SpecialItems)));
  }

  // With `c.coins` counter coins waiting (and a fifth that lies on no place)
  // when `serve` completes an order, the collect-all-coins lesson shows after
  // a second and freezes the level only at exactly `lessonCoins`, and never
  // once it was done.
  void ExpectCoinLesson(const CoinLessonCase& c, int lessonCoins, const std::function<void()>& serve) {
    Global::set_isCollectAllCoinsOnBoardingDone(c.done);
    auto* spawner = engine::GameObject::Create("CustomerSpawnHandler")->template AddComponent<CustomerSpawnHandler>();
    for (int i = 0; i < 5; ++i) {
      auto* coin = scene.Object("Coin_Gold" + std::to_string(i));
      coin->template AddComponent<CoinValue>()->placeID = i == 4 ? -1 : i;
      coin->SetActive(i < c.coins || i == 4);
      spawner->coinObj.push_back(coin);
    }
    serve();
    ASSERT_TRUE(kitchen->matched);
    this->Step(30);
    const bool starts = c.coins == lessonCoins && !c.done;
    EXPECT_EQ(this->onBoarding->playing, starts);
    EXPECT_EQ(this->calls.Count("OnBoarding.DisplayAfterDelay:collectAllCoins,1"), starts ? 1 : 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), starts ? 0.0f : 1.0f);
  }

  // --- The dust bin ----------------------------------------------------------------------

  // In super-chef levels a throw (of what `hold` puts in the hand) costs a
  // like in the 1x, 2x and 3x modes and none in any other, and the
  // likes-lost animation plays either way.
  void ExpectSuperChefThrowsCostALike(const std::function<void()>& hold) {
    auto chef = Install<contracts::SuperChef>(this->engine(), std::make_shared<RecordingSuperChef>());
    const int expected[] = {1, 1, 1, 0};
    for (int mode = 0; mode < 4; ++mode) {
      SCOPED_TRACE(mode);
      chef->mode = mode;
      chef->likesLost = 0;
      chef->animations = 0;
      hold();
      kitchen->HandleDustBin();
      EXPECT_EQ(chef->likesLost, expected[mode]);
      EXPECT_EQ(chef->animations, 1);
    }
  }

  // Two throws (of what `first` and `second` put in the hand) before the
  // level takes the charge are both paid: `total` coins.
  void ExpectTwoThrowsBothPaid(const std::function<void()>& first, const std::function<void()>& second, int total) {
    first();
    kitchen->HandleDustBin();
    second();
    kitchen->HandleDustBin();
    EXPECT_EQ(GameManager::coinsLost, total);
    EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 2);
  }

  // A throw made while the level has no coin yet set the zero-coins flag and
  // told its achievement.
  void ExpectZeroCoinsThrowFlagged() {
    EXPECT_TRUE(Global::isDishDumpInDustbinWhileEarningZero);
    EXPECT_TRUE(
        this->calls.Has("Achievements.CheckGPAchievement:" +
                        Args(static_cast<int>(contracts::GPAchievementID::discardAnyDishWhileYouHave0CoinsInALevel))));
  }

  // With nothing held only the discard achievement is checked; each held
  // thing of `unknown` (put in the hand by `hold`) the bin does not take is
  // kept, uncharged, though the bin's sound plays (the move's end stays silent).
  void ExpectNothingOrUnknownThingsKept(const std::function<engine::GameObject*(const std::string&)>& hold,
                                        const std::vector<std::string>& unknown) {
    kitchen->HandleDustBin();
    EXPECT_EQ(GameManager::coinsLost, 0);
    EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
    EXPECT_FALSE(this->sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
    const std::string check =
        "Achievements.CheckGPAchievement:" +
        Args(static_cast<int>(contracts::GPAchievementID::discard10DishesIntoTheRecycleBinInOneLevel));
    EXPECT_EQ(this->calls.Count(check), 1);
    int checks = 1;
    for (const std::string& name : unknown) {
      SCOPED_TRACE(name);
      engine::Ref<engine::GameObject> held = hold(name);
      kitchen->HandleDustBin();
      EXPECT_EQ(GameManager::coinsLost, 0);
      EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
      EXPECT_EQ(kitchen->selectedObject.get(), held.get());
      EXPECT_FALSE(kitchen->wrongDelivery);
      EXPECT_EQ(this->calls.Count(check), ++checks);
    }
  }

  // --- Drinks ----------------------------------------------------------------------------

  // Main-drink dispenser `i` of `drinks`: its hidden machine `machineName` at
  // `at` (drawn "dispenserScene"), the cup "Main Beverage" of `product`
  // (price, xp) with its BeverageDispenser, the machine's hidden "Shadow" and
  // the dispenser's hidden drop "Drop<i>"; the machine.
  engine::GameObject* DrinkDispenser(int i, const std::string& machineName, engine::Vector3 at, int product, int price,
                                     int xp) {
    auto* machine = Base::Hidden(scene.Object(machineName, at, drinks->gameObject()));
    Base::Drawn(machine, "dispenserScene");
    auto* cup = ProductItem(scene, "Main Beverage", at, product, price, xp, machine);
    auto* dispenser = cup->template AddComponent<BeverageDispenser>();
    dispenser->ID = i;
    drinks->spriteRanderer.push_back(cup->template GetComponent<engine::SpriteRenderer>());
    drinks->colaDispencer.push_back(dispenser);
    drinks->colaTransform.push_back(cup);
    drinks->productDetails.push_back(cup->template GetComponent<ProductDetails>());
    Base::Hidden(scene.Object("Shadow", at, machine));
    drinks->colaDrop.push_back(Base::Hidden(scene.Object("Drop" + std::to_string(i), at, drinks->gameObject()))
                                   ->template AddComponent<engine::ParticleSystem>());
    return machine;
  }

  // The kitchen started by `start` on the case's screen holds an item that
  // far above the finger.
  void ExpectHoldHeight(const HoldHeightCase& c, const std::function<void()>& start) {
    engine::Screen::SetSize(c.width, c.height);
    Global::isTablet = c.tablet;
    start();
    EXPECT_FLOAT_EQ(kitchen->offsetY, c.offset);
  }

  BeverageManager* drinks = nullptr;
  // The ingredients of a dish DishOnPlate lays.
  std::vector<int> dishLayers;
  // The copy in the hand since the last HandOver.
  engine::Ref<engine::GameObject> copy;
};

}  // namespace kitchenkit
