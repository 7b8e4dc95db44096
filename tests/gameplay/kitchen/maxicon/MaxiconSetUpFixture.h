#pragma once
// The tex-mex kitchen's set-up and serve fixture: the touch fixture's small
// kitchen (MaxiconKitchenFixture.h) with what the set-up lays out besides:
//
//   class SetUpTest : public maxicontest::MaxiconSetUpTest {};
//   TEST_F(SetUpTest, ...) {
//     StartKitchen();       // built and started as the set-up leaves it
//   }
//
// The catalogue as the touch fixture has it, but chicken steak, chimichanga,
// rice, corn and churros unlock at kLater, three warmer slots' capacity is
// the layout's, and there are rows for the dispensers (none) and the corn
// plates. Added to the scene, before the kitchen is created:
//   the plates' lock marks shown; the pans hidden, each with its pan picture (a sprite), and the pan group
//     object "FryingPans"; the auto-cooker "AutoCooker" (hidden).
//   the warmer slots hidden, the warmer's picture on "FoodWarmer".
//   corn plates "CornPlate1", "CornPlate2" beside the touch fixture's one
//     (children "Lock" and a portion with a sprite), all hidden; raw corn by
//     level "Corn_Raw<L>" and the pot "StewPot" (hidden).
//   the decorations of every station by level, two pieces each, hidden:
//     "PlateChunk<L>", "QuesadillaChunk<L>", "ChickenSteakChunk<L>",
//     "ChimichangaChunk<L>", "SourCreamChunk<L>", "SaladChunk<L>", "RiceChunk<L>".
//   the churros tray's collider on "ChurrosTray"; a smoothie glass and a corn
//     portion the end-of-level check looks at ("CheckGlass", "CheckCorn",
//     ProductDetails -1).
//   sprite tables of four placeholders "<table>_<level>"; twelve pan
//     pictures "fryingPan_<i>"; the cooking sequences "<item>_<level>_<stage>".
// Customers come with Seated(): as the touch fixture's Seat(), with each
// callout at its rest size, named by its product id.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "gameplay/kitchen/kit/KitchenScene.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenFixture.h"

namespace maxicontest {

// The street's served products.
inline constexpr int kQuesadillaPlate = 39;       // Q
inline constexpr int kQuesadillaSaladPlate = 41;  // QS
inline constexpr int kChickenSteakPlate = 47;     // Cs
inline constexpr int kChimichangaPlate = 55;      // Cc
inline constexpr int kChimichangaRicePlate = 58;  // CcR

// The street's upgrade entries.
enum IngredientRowId { kQuesadillaRow = 0, kChickenSteakRow, kChimichangaRow, kSourCreamRow, kSaladRow, kRiceRow };
enum ProductRowId { kSmoothieRow = 0, kCornRow, kChurrosRow };
enum ApplianceRowId {
  kPlatesRow = 0,
  kQuesadillaPansRow,
  kDispensersRow,
  kPlateLookRow,
  kFoodWarmerRow,
  kChickenSteakPansRow,
  kChimichangaPansRow,
  kCornPlatesRow
};

class MaxiconSetUpTest : public MaxiconKitchenTest {
 protected:
  static constexpr int kLater = 100;
  static constexpr int kCornPlates = 3;

  void SetUp() override {
    MaxiconKitchenTest::SetUp();
    for (int entry : {kChickenSteakRow, kChimichangaRow, kRiceRow}) IngredientRow(entry).unlockLevel = kLater;
    for (int entry : {kCornRow, kChurrosRow}) ProductRow(entry).unlockLevel = kLater;
    const int street = MaxiconKitchenManager::kStreet;
    upgrades->Appliance(street, kDispensersRow, 0, {0, 0, 0, 0});
    upgrades->Appliance(street, kCornPlatesRow, 0, {kCornPlates, kCornPlates, kCornPlates, kCornPlates});
  }

 public:
  // The callouts' rest sizes the touch fixture gives the kitchen: 0 dish, 1 smoothie, 2 corn, 3 churros.
  float RestScale(int kind) const { return kitchen->deliveryItemOrignalScale.at(static_cast<size_t>(kind)); }

  // The kitchen built with the set-up's stations and started, as the
  // set-up leaves it.
  void StartKitchen(const MaxiconKitchenLayout& l = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    BuildWithStations(l);
    Step();
  }
  // The kitchen built with the set-up's stations, not started.
  MaxiconKitchenManager* BuildWithStations(const MaxiconKitchenLayout& l = {}) {
    return BuildKitchen(l, [this](MaxiconKitchenManager& k) { AddSetUpStations(k); });
  }

  void AddSetUpStations(MaxiconKitchenManager& k) {
    for (const auto& lock : k.slabLock) lock->SetActive(true);
    k.fryingPanParentObj = scene.Object("FryingPans")->transform();
    for (const auto& pan : k.fryingPan) {
      Drawn(pan->gameObject(), "pan");
      pan->gameObject()->SetActive(false);
    }
    k.autoCooker = Hidden(scene.Object("AutoCooker", {0, -1.8f, 0}));
    for (const auto& slot : k.storage) slot->gameObject()->SetActive(false);
    k.foodWarmerSpriteRendrer = Drawn(scene.Object("FoodWarmer", {2.0f, -2.4f, 0}), "foodWarmer");

    for (const auto& plate : k.appetizerPlates) plate->SetActive(false);
    for (int i = static_cast<int>(k.appetizerPlates.size()); i < kCornPlates; ++i) {
      auto* plate = Hidden(scene.Object("CornPlate" + std::to_string(i), {5.5f, -1.2f + 1.2f * i, 0}));
      Drawn(plate, "cornPlate");
      scene.Object("Lock", {}, plate);
      Drawn(scene.Object("Portion", {}, plate), "cornPortion");
      k.appetizerPlates.push_back(plate);
    }
    for (int level = 0; level < 4; ++level)
      k.appetizerRaw.push_back(Hidden(scene.Object("Corn_Raw" + std::to_string(level), {6.5f, 1.8f, 0})));
    k.stewPot = Hidden(scene.Object("StewPot", {6.5f, 3.0f, 0}));

    auto chunks = [&](const std::string& prefix, std::vector<IngredientChunk>& into) {
      for (int level = 0; level < 4; ++level) {
        IngredientChunk record;
        for (int p = 0; p < 2; ++p)
          record.obj.push_back(Hidden(scene.Object(prefix + std::to_string(level), {-6.2f + 0.5f * p, 3.2f, 0})));
        into.push_back(record);
      }
    };
    chunks("PlateChunk", k.plateChunk);
    chunks("QuesadillaChunk", k.quesadillaChunk);
    chunks("ChickenSteakChunk", k.chickenSteakChunk);
    chunks("ChimichangaChunk", k.chimichangaChunk);
    chunks("SourCreamChunk", k.sourCreamChunk);
    chunks("SaladChunk", k.saladChunk);
    chunks("RiceChunk", k.riceChunk);

    k.churrosTray = scene.Object("ChurrosTray", {3.4f, 0.2f, 0})->AddComponent<engine::BoxCollider>();
    for (auto [name, list] :
         {std::pair{"CheckGlass", &k.smoothiesForCheckMission}, std::pair{"CheckCorn", &k.cornForCheckMission}}) {
      auto* item = scene.Object(name, {5.0f, 4.0f, 0});
      item->AddComponent<ProductDetails>()->ID = -1;
      list->push_back(item);
    }

    k.foodWarmerSprites = SpriteTable("foodWarmer");
    k.fryingPanSprites.clear();
    for (int i = 0; i < 12; ++i) k.fryingPanSprites.push_back(Sprite("fryingPan_" + std::to_string(i)));
    k.fryingPanQuesadillaCombination = CookingTable("Quesadilla");
    k.fryingPanChickenSteakCombination = CookingTable("ChickenSteak");
    k.fryingPanChickenChimichangaCombination = CookingTable("Chimichanga");
    k.quesadillaSprites = SpriteTable("quesadilla");
    k.chickensteakSprites = SpriteTable("chickenSteak");
    k.chimichangaSprites = SpriteTable("chimichanga");
    k.sourcreamSprites = SpriteTable("sourCream");
    k.saladSprites = SpriteTable("salad");
    k.riceSprites = SpriteTable("rice");
  }

  // --- Parts -----------------------------------------------------------------------------

  static engine::GameObject* Child(engine::GameObject* go, const std::string& name) {
    engine::Transform* t = go->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
  }

  // A finished dish `productId` on plate `plate`, worth price and xp, with
  // the pieces `shown`.
  void Finished(int plate, int productId, int price, int xp, std::initializer_list<const char*> shown = {}) {
    ProductManager* record = Dish(plate);
    record->productID = productId;
    record->isItemPrepared = true;
    record->productPrice = price;
    record->XP = xp;
    for (const char* name : shown) Piece(plate, name)->SetActive(true);
    Plate(plate)->isEmpty = false;
  }

  // A smoothie glass, corn portion or churros piece carrying ProductDetails.
  engine::GameObject* Item(const std::string& name, int productId, int price, int xp,
                           engine::GameObject* parent = nullptr) {
    return kitchenkit::ProductItem(scene, name, {5.0f, 0.5f, 0}, productId, price, xp, parent);
  }

  // A customer at counter place `place` (record id = place) wanting `order`,
  // with `left` of `full` seconds of patience.
  kitchenkit::Guest Seated(int place, const std::vector<int>& order, float left = 30.0f, float full = 40.0f) {
    return kitchenkit::SeatGuest(scene, *handler, kitchen, kitchen->scaleCustomers, place, order, left, full,
                                 [this](engine::GameObject* figure, int id) { AddCallout(figure, id); });
  }
  engine::GameObject* AddCallout(engine::GameObject* figure, int id) {
    auto* callout = scene.Object(std::to_string(id), figure->transform()->position(), figure);
    callout->AddComponent<ProductDetails>()->ID = id;
    Drawn(callout, "callout");
    const float s = RestScale(CalloutKind(id));
    callout->transform()->set_localScale({s, s, 1});
    return callout;
  }
  static int CalloutKind(int productId) {
    switch (productId) {
      case kSmoothie:
        return 1;
      case kCorn:
        return 2;
      case kChurros:
        return 3;
      default:
        return 0;
    }
  }
  static engine::GameObject* Callout(engine::GameObject* customer, int n) {
    return customer->transform()->GetChild(CustomerHandler::customerDefaultChildCount + n)->gameObject();
  }

  // A churros order on the customer (a callout "SpecialItem2" for product 65
  // once ordered).
  void OrderChurros(kitchenkit::Guest& g, bool isOrdered = true, bool isTimeOver = false) {
    g.move->customerOrderedSpecialItem = std::vector<SpecialItemDetail>{SpecialItemDetail(
        g.move->customerID, kChurros, g.move->customerNumber, 0.0f, isOrdered, 8.0f, false, isTimeOver)};
    if (!isOrdered) return;
    auto* callout = scene.Object("SpecialItem2", g.figure->transform()->position(), g.figure);
    callout->AddComponent<ProductDetails>()->ID = kChurros;
  }

  // The touch fixture's churros tray, unlocked, on a stand (returned), as
  // the scene holds it.
  engine::GameObject* ChurrosStand(int pieces, int stock) {
    Global::set_ChurrosUnlocked(1);
    auto* stand = scene.Object("ChurrosStand", {7.0f, -2.4f, 0});
    ChurrosTray(pieces, stock)->transform()->SetParent(stand->transform());
    return stand;
  }
};

}  // namespace maxicontest
