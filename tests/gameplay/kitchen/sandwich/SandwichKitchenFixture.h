#pragma once
// The sandwich kitchen's test fixture.
//
//   class SandwichSetUpTest : public sandwichtest::SandwichKitchenTest {};
//   TEST_F(SandwichSetUpTest, ...) {
//     upgrades->Ingredient(4, 3, 0, 5);     // rows changed before the start
//     Open();                               // Awake and Start on the level screen
//   }
//
// Every test starts with fresh statics, street 4, the screen host on the
// level screen, the upgrade tables (`upgrades`) serving contracts::UpgradeCatalogue
// and contracts::UpgradeCatalogue, a recording tutorial, the recording missions (which
// judge the street's windows as `missions->judged` says and log them as
// "Missions.<Method>"), quests, achievements and analytics (writing to
// `calls`), the customers' special items recorded
// ("Customer.InstantiateSpecialItem:<place>"), play accepted
// (GameManager::canGoInside) and the level's draws seeded.
//
// The catalogue: ingredient entries 0 (bread) to 6 (onion) at level 0, bread,
// cheese and avocado unlocking at 0 and the others at kLater, prices
// {1 + entry, 10, 20, 30}; products 0 (cola), 1 (soup) and 2 (cookies) at
// level 0, cola unlocking at 0, soup and cookies at kLater; appliances 0
// (cola dispensers) {0, 0, 0, 0}, 1 (grill) {2, 3, 4, 4}, 2 (plates)
// {3, 4, 5, 5}, 3 (soup bowls) {1, 2, 3, 3}.
//
// The small kitchen, in world units:
//   plates "Plate0".."Plate4" at y -3.8, x -6 + 1.8 i (hidden): PlateDetails
//     {ID i}, a sprite, a lock "SlabLock<i>"; child "Item" (ProductManager, a
//     sprite renderer) whose layers "Bread", "Avocado", "Ham", "Tomato",
//     "Onion", "Cheese", "Lettuce", "DownBread" (hidden, IngredientDetails
//     28, 30, 33, 31, 34, 29, 32, -1, a sprite) and "BasePlate".
//   grill slots "Pan_00".."Pan_03" at y -1.8, x -6 + 1.6 i (hidden):
//     FryingPanDetails{ID i}, a lock "GrillLock<i>"; child "Item"
//     (ProductManager) with the plates' layers. The grill body "Grill"
//     (hidden, a sprite), the slots' parent.
//   tray pieces by level for each of the seven ingredients, two per level,
//     hidden ("<Ingredient>Piece<L>_<p>").
//   the soup station "SoupPot" (hidden), its pots "Appetizer_Raw<L>" (hidden)
//     and bowls "SoupBowl0".."2" (hidden, a faded sprite, children "Lock" and
//     "Soup" with a picture).
//   the cookie tray's touch area "CookiesTray" (collider off) and its refill
//     button "RefillCookiesButton" (hidden); the counter pieces of every street.
// Customers come with Order(): "Customer<place + 1>" at x -3 + 2 place,
// y 3.5, one callout per ordered product named by its id, at its rest scale.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Missions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/kit/KitchenScene.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/kit/StreetKitchenTest.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace sandwichtest {

using K = SandwichKitchenManager;
using kitchenkit::Guest;

// The street's timed missions, judged as `judged` says.
class SandwichMissions : public kitchenkit::RecordingMissions {
 public:
  explicit SandwichMissions(kitchenkit::CallLog* log) : RecordingMissions(log), log_(log) {}
  bool judged = true;
  bool Serve4SandwichIn3Seconds() override { return Judge("Serve4SandwichIn3Seconds"); }
  bool Serve4ClientsIn3SecondsInSandwich() override { return Judge("Serve4ClientsIn3SecondsInSandwich"); }

 private:
  bool Judge(const std::string& method) {
    log_->Add("Missions." + method);
    return judged;
  }
  kitchenkit::CallLog* log_;
};

using kitchenkit::RecordingSpecials;

// The layers of a sandwich item, top (child 0) to bottom (child 7).
struct Layer {
  const char* name;
  int id;
};
inline constexpr Layer kLayers[] = {{"Bread", K::kBreadId},     {"Avocado", K::kAvocadoId},    {"Ham", K::kHamId},
                                    {"Tomato", K::kTomatoId},   {"Onion", K::kOnionId},        {"Cheese", K::kCheeseId},
                                    {"Lettuce", K::kLettuceId}, {"DownBread", K::kDownBreadId}};
inline constexpr const char* kIngredientNames[] = {"Bread", "Cheese", "Avocado", "Tomato", "Lettuce", "Ham", "Onion"};

class SandwichKitchenTest : public kitchenkit::StreetKitchenTest<SandwichKitchenManager> {
 protected:
  static constexpr int kStreet = K::kStreet;
  static constexpr int kLater = 100;
  static constexpr int kPlates = 5;
  static constexpr int kGrillSlots = 4;

  void SetUp() override {
    StreetKitchenTest::SetUp();
    SandwichKitchenManagerSprites::ResetForTests();
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<SandwichMissions>(&calls));
    specials = kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<RecordingSpecials>(&calls));
    for (int entry = 0; entry <= 6; ++entry)
      upgrades->Ingredient(kStreet, entry, 0, entry <= K::kAvocado ? 0 : kLater, {1 + entry, 10, 20, 30});
    upgrades->Product(kStreet, K::kColaEntry, 0, 0);
    upgrades->Product(kStreet, K::kSoupEntry, 0, kLater);
    upgrades->Product(kStreet, K::kCookiesEntry, 0, kLater);
    upgrades->Appliance(kStreet, K::kColaDispensers, 0, {0, 0, 0, 0});
    upgrades->Appliance(kStreet, K::kGrill, 0, {2, 3, 4, 4});
    upgrades->Appliance(kStreet, K::kPlates, 0, {3, 4, 5, 5});
    upgrades->Appliance(kStreet, K::kSoupBowls, 0, {1, 2, 3, 3});
    GameManager::canGoInside = true;
    kitchenkit::SeedLevelRandom(3);
  }

  void TearDown() override {
    SandwichKitchenManagerSprites::ResetForTests();
    StreetKitchenTest::TearDown();
  }

  // --- Building ------------------------------------------------------------------------

  // Builds the small kitchen inside one construction scope, so the kitchen's
  // creation sees its scene data; `beforeCreation` runs inside the scope.
  SandwichKitchenManager* BuildKitchen(const std::function<void(SandwichKitchenManager&)>& beforeCreation = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("SandwichKitchenManager");

    for (int i = 0; i < kPlates; ++i) {
      auto* plate = PlateSlot(i, {-6.0f + 1.8f * i, -3.8f, 0});
      plate->SetActive(false);
      auto* item = plate->transform()->GetChild(0)->gameObject();
      item->AddComponent<engine::SpriteRenderer>();
      Layers(item);
      k.slab.push_back(plate->transform());
      k.slabLock.push_back(scene.Object("SlabLock" + std::to_string(i), {}, plate));
    }

    grillBody = Hidden(scene.Object("Grill", {-3.5f, -1.8f, 0}));
    Drawn(grillBody, "grillBody");
    k.fryingPanParentObj = grillBody;
    for (int i = 0; i < kGrillSlots; ++i) {
      auto* slot = Hidden(scene.Touchable("Pan_0" + std::to_string(i), {-6.0f + 1.6f * i, -1.8f, 0}, grillBody));
      slot->AddComponent<FryingPanDetails>()->ID = i;
      auto* item = Hidden(scene.Object("Item", slot->transform()->position(), slot));
      item->AddComponent<ProductManager>()->item = item;
      Layers(item);
      k.fryingPan.push_back(slot->transform());
      k.fryingPanLock.push_back(scene.Object("GrillLock" + std::to_string(i), {}, slot));
    }

    std::vector<IngredientChunk>* chunks[] = {&k.breadChunk,   &k.cheeseChunk, &k.avocadoChunk, &k.tomatoChunk,
                                              &k.lettuceChunk, &k.hamChunk,    &k.onionChunk};
    for (int entry = 0; entry < 7; ++entry) {
      for (int level = 0; level < 4; ++level) {
        IngredientChunk chunk;
        for (int p = 0; p < 2; ++p)
          chunk.obj.push_back(Hidden(scene.Object(std::string(kIngredientNames[entry]) + "Piece" +
                                                  std::to_string(level) + "_" + std::to_string(p))));
        chunks[entry]->push_back(chunk);
      }
    }

    k.soupPot = Hidden(scene.Object("SoupPot", {5.0f, -3.0f, 0}));
    for (int level = 0; level < 4; ++level)
      k.appetizerRaw.push_back(Hidden(scene.Object("Appetizer_Raw" + std::to_string(level), {5.0f, -3.0f, 0})));
    for (int i = 0; i < 3; ++i) {
      auto* bowl = Hidden(scene.Object("SoupBowl" + std::to_string(i), {3.0f + 1.2f * i, -2.5f, 0}));
      Drawn(bowl, "soupBowl")->set_enabled(false);
      scene.Object("Lock", {}, bowl);
      Drawn(scene.Object("Soup", {}, bowl), "soupInBowl");
      k.appetizerPlates.push_back(bowl);
    }

    auto* cookies = scene.Touchable("CookiesTray", {7.0f, -2.4f, 0});
    k.cookiesTray = cookies->GetComponent<engine::BoxCollider>();
    k.cookiesTray->set_enabled(false);
    k.refillSpecialItem = Hidden(scene.Object("RefillCookiesButton", {7.5f, -1.5f, 0}));

    CounterPieces();
    k.grillSprites = SpriteTable("grill");
    k.breadSprites = SpriteTable("rawBread");
    k.downBreadSprites = SpriteTable("rawDownBread");
    k.cheeseSprites = SpriteTable("cheese");
    k.avocadoSprites = SpriteTable("avocado");
    k.tomatoSprites = SpriteTable("tomato");
    k.lettuceSprites = SpriteTable("lettuce");
    k.hamSprites = SpriteTable("ham");
    k.onionSprites = SpriteTable("onion");
    k.deliveryItemOrignalScale = {0.5f, 0.6f, 0.45f, 0.7f};
    k.deleiverItemOrginalScaleBottol = 0.8f;

    if (beforeCreation) beforeCreation(k);
    return kitchen;
  }

  // The layers of a sandwich item and its "BasePlate", all hidden but the base.
  void Layers(engine::GameObject* item) {
    for (const Layer& layer : kLayers) {
      auto* piece = Hidden(scene.Object(layer.name, item->transform()->position(), item));
      piece->AddComponent<IngredientDetails>()->ID = layer.id;
      Drawn(piece, std::string("layer") + layer.name);
    }
    scene.Object("BasePlate", item->transform()->position(), item);
  }

  // The small kitchen woken and started on the level screen.
  void Open(const std::function<void(SandwichKitchenManager&)>& beforeCreation = {}) {
    BuildKitchen(beforeCreation);
    Step();
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* PlateObject(int i) const { return kitchen->slab.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* PlateItem(int i) const { return PlateObject(i)->transform()->GetChild(0)->gameObject(); }
  ProductManager* PlateSandwich(int i) const { return PlateItem(i)->GetComponent<ProductManager>(); }
  engine::GameObject* GrillSlot(int i) const { return kitchen->fryingPan.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* GrillItem(int i) const { return GrillSlot(i)->transform()->GetChild(0)->gameObject(); }
  ProductManager* GrillSandwich(int i) const { return GrillItem(i)->GetComponent<ProductManager>(); }
  engine::GameObject* LayerOf(engine::GameObject* item, const std::string& name) const {
    return item->transform()->Find(name)->gameObject();
  }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }

  // A grilled sandwich `productId` on `item` (a plate's or a grill slot's),
  // worth price and xp, its layers shown.
  engine::GameObject* Grilled(engine::GameObject* item, int productId, int price = 12, int xp = 3) {
    item->SetActive(true);
    ProductManager* record = item->GetComponent<ProductManager>();
    record->productID = productId;
    record->isItemPrepared = true;
    record->productPrice = price;
    record->XP = xp;
    record->ingredientIDs = {K::kBreadId, K::kCheeseId};
    for (const char* layer : {"Bread", "Cheese", "DownBread"}) LayerOf(item, layer)->SetActive(true);
    if (auto* plate = engine::ParentOf(item)->GetComponent<PlateDetails>()) plate->isEmpty = false;
    if (auto* slot = engine::ParentOf(item)->GetComponent<FryingPanDetails>()) slot->isEmpty = false;
    return item;
  }

  // A customer at counter place `place` (record id = place) wanting `order`,
  // `left` of `full` seconds of patience, each callout at its rest scale.
  Guest Order(int place, const std::vector<int>& order, float left = 30.0f, float full = 40.0f) {
    Guest g = kitchenkit::SeatGuest(scene, *handler, kitchen, kitchen->scaleCustomers, place, order, left, full,
                                    [this](engine::GameObject* figure, int id) {
                                      auto* callout =
                                          scene.Object(std::to_string(id), figure->transform()->position(), figure);
                                      callout->AddComponent<ProductDetails>()->ID = id;
                                      const float s = RestScale(id);
                                      callout->transform()->set_localScale({s, s, 1});
                                      Drawn(callout, "callout");
                                    });
    return g;
  }
  float RestScale(int id) const {
    const std::vector<float>& s = kitchen->deliveryItemOrignalScale;
    if (id == K::kColaId) return s[1];
    if (id == K::kSoupId) return s[2];
    if (id == K::kCookiesId) return s[3];
    return s[0];
  }
  // A cookie order in the customer's special-item list (not yet asked for
  // unless `isOrdered`); with `callout`, its callout "SpecialItem2".
  void CookieOrder(Guest& g, bool isOrdered, bool isTimeOver = false, bool isServed = false, bool callout = true) {
    SpecialItemDetail order(g.move->customerID, K::kCookiesId, g.move->customerNumber, 0.0f, isOrdered, 8.0f, false,
                            isTimeOver);
    order.isServed = isServed;
    g.move->customerOrderedSpecialItem = std::vector<SpecialItemDetail>{order};
    if (!callout) return;
    auto* c = scene.Object("SpecialItem2", g.figure->transform()->position(), g.figure);
    c->AddComponent<ProductDetails>()->ID = K::kCookiesId;
    c->transform()->set_localScale({0.9f, 0.9f, 1});
  }
  // The callouts of `g` still standing (not queued for destruction), by id.
  static engine::GameObject* CalloutFor(const Guest& g, int id) {
    engine::Transform* body = g.figure->transform();
    for (int i = body->childCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
      engine::Transform* c = body->GetChild(i);
      auto* record = c->GetComponent<ProductDetails>();
      if (record && !c->gameObject()->pendingDestroy() && record->ID == id) return c->gameObject();
    }
    return nullptr;
  }
  static int CalloutsFor(const Guest& g, int id) {
    int n = 0;
    engine::Transform* body = g.figure->transform();
    for (int i = CustomerHandler::customerDefaultChildCount; i < body->childCount(); ++i) {
      engine::Transform* c = body->GetChild(i);
      auto* record = c->GetComponent<ProductDetails>();
      if (record && !c->gameObject()->pendingDestroy() && record->ID == id) ++n;
    }
    return n;
  }

  std::shared_ptr<SandwichMissions> missions;
  std::shared_ptr<RecordingSpecials> specials;
  engine::GameObject* grillBody = nullptr;
};

}  // namespace sandwichtest
