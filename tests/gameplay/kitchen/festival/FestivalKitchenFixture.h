#pragma once
// The festival truck's kitchen tests: a small truck with its stations named
// as the truck's scene names them, its catalogue served by a festival of
// fixed tables (TruckFestival), woken and started on the level screen.
//
// The small truck, in world units:
//   main-dish plates "MainDishPlate_0".."_2" at y -3.5 (the kit's counter
//     places), each with its hidden "Item" holding the hidden pieces
//     "MainDish" (oxtail 0), "AddOnDish_1" (butter beans 3), "AddOnDish_0"
//     (jerk sauce 4), "AddOnDish_2" (rice 5);
//   bowls "SideDishPlate_0", "_1" at y -1.5 (PlateDetails 4 and 5, a lock
//     each), each with its "Item" (hidden pieces mannish water 1, callaloo
//     2, rice 5, fish tea 6);
//   three pans "FryingPan0".."2" at y 1 (FryingPanDetails, locked), each with
//     a hidden item (IngredientDetails 0) and a hidden No-Burn icon; lids
//     "Lid0", "Lid1";
//   per phase 0 to 3, hidden: the oxtail tray "MainDishRaw_<p>"; the pickers
//     "SideDishPicker_<k>_<p>", "AddOnDishPicker_<k>_<p>" (IngredientDetails)
//     and "MerchandisePicker_<k>_<p>" (ProductDetails) on their trays;
//   the barbie plate slot with its portion "AppetizerPlate_0_0"
//     (ProductManager; its topping, IngredientDetails 4, hidden) and the
//     jerk-fish slot with "AppetizerPlate_1_0" (its sorrel, ProductDetails 4,
//     hidden);
//   one sorrel tap: "SorrelMachine0" with its glass "Main Beverage"
//     (BeverageDispenser 0, ProductDetails 4, price 7), each phase's look a
//     child; and the kit's counter pieces.
//
// The catalogue: every item unlocks at level 1 but callaloo (3), fish tea
// (4), the jerk-fish roast (5) and the barbie fry (6). Ingredient prices
// {10 + e, 20 + e, 30 + e, 40 + e} by phase, product prices {50 + e, 60 + e,
// 70 + e, 80 + e}; capacities by appliance level: pans {1, 2, 2, 3}, plates
// {1, 2, 2, 3}, the plate's price {5} at its level 0, bowls {1, 1, 2, 2},
// taps {1, 1, 1, 1}, roaster and fryer {1, 1, 1, 1}.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/StreetIds.h"
#include "contracts/events/Festival.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/festival/RVFCaribbeanKitchenManager.h"
#include "gameplay/kitchen/kit/CounterKitchenTest.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"

namespace festivaltest {

using K = RVFCaribbeanKitchenManager;

// The festival's level being played and the truck's tables, fixed.
class TruckFestival : public contracts::Festival {
 public:
  TruckFestival() {
    const int ingredientUnlock[] = {1, 1, 3, 1, 1, 1, 4};
    const int productUnlock[] = {1, 5, 6, 1, 1, 1, 1};
    for (int e = 0; e < 7; ++e) {
      ingredients[e].unlockLevel = ingredientUnlock[e];
      ingredients[e].price = {10 + e, 20 + e, 30 + e, 40 + e};
      products[e].unlockLevel = productUnlock[e];
      products[e].price = {50 + e, 60 + e, 70 + e, 80 + e};
    }
    appliances[K::kPansEntry].capacity = {1, 2, 2, 3};
    appliances[K::kMainPlatesEntry].capacity = {1, 2, 2, 3};
    appliances[K::kPlatePriceEntry].capacity = {5};
    appliances[K::kBowlsEntry].capacity = {1, 1, 2, 2};
    appliances[K::kJuicerTapsEntry].capacity = {1, 1, 1, 1};
    appliances[K::kRoasterEntry].capacity = {1, 1, 1, 1};
    appliances[K::kFryerEntry].capacity = {1, 1, 1, 1};
  }

  int CurrentSeletedPhase() override { return phase; }
  int currentLevelNumber() override { return level; }
  int heartsCollected() override { return hearts; }
  void AddHeartsCollected(int h) override { hearts += h; }
  void set_heartsCollected(int h) override { hearts = h; }
  bool noBurnBooster() override { return noBurn; }
  void set_noBurnBooster(bool on) override { noBurn = on; }
  int SorrelBeverageXP() override { return 4; }
  std::optional<int> RVFIngredientXP(int id) override {
    static const int xp[] = {6, 2, 2, 1, 1, 1, 2};
    return id >= 0 && id < 7 ? std::optional<int>(xp[id]) : std::nullopt;
  }
  int applianceUpgradeLevel() override { return K::CalculateApplianceLevel(level); }
  const IngredientUpgrade* festivalIngredientUpgrade(int street, int entry) override {
    return street == K::kStreet && entry >= 0 && entry < 7 ? &ingredients[entry] : nullptr;
  }
  const ProductUpgrade* festivalProductUpgrade(int entry) override {
    return entry >= 0 && entry < 7 ? &products[entry] : nullptr;
  }
  const ApplianceUpgrade* festivalApplianceUpgrade(int entry) override {
    return entry >= 0 && entry < 7 ? &appliances[entry] : nullptr;
  }
  void set_CompletedKitchenOnboarding(int value) override { kitchenLessons = value; }

  int phase = 0;
  int level = 1;
  int hearts = 0;
  bool noBurn = false;
  int kitchenLessons = 0;
  IngredientUpgrade ingredients[7];
  ProductUpgrade products[7];
  ApplianceUpgrade appliances[7];
};

class FestivalKitchenTest : public kitchenkit::CounterKitchenTest<K> {
 protected:
  static constexpr int kPlates = 3;
  static constexpr int kBowls = 2;
  static constexpr int kPans = 3;

  void SetUp() override {
    CounterKitchenTest::SetUp();
    festival = kitchenkit::Install<contracts::Festival>(engine(), std::make_shared<TruckFestival>());
  }

  void TearDown() override {
    festival = nullptr;
    CounterKitchenTest::TearDown();
  }

  // The truck built, then woken and started on the level screen at the
  // festival's level `level` and phase `phase`.
  void Start(int level = 12, int phase = 0, const std::function<void(K&)>& beforeStart = {}) {
    festival->level = level;
    festival->phase = phase;
    Build(beforeStart);
    Step();
  }

  engine::GameObject* Bowl(int i) const { return kitchen->sideTray.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* BowlItem(int i) const { return Bowl(i)->transform()->GetChild(0)->gameObject(); }
  ProductManager* BowlRecord(int i) const { return BowlItem(i)->GetComponent<ProductManager>(); }
  // The picker `name` ("SideDishPicker_2") of phase `phase`.
  engine::GameObject* Picker(const std::string& name, int phase = 0) const {
    return engine::GameObject::Find(name + "_" + std::to_string(phase));
  }

  // The kitchen's hand holds a copy of `source` as a pick makes it; the
  // source is the held one when `asSource`.
  engine::GameObject* Hold(engine::GameObject* source, bool asSource = false) {
    engine::GameObject* held = engine::Instantiate(source);
    held->set_name(source->name());
    held->SetActive(true);
    kitchen->selectedObject = held;
    kitchen->scaleX = 1;
    kitchen->scaleY = 1;
    kitchen->doScale = false;
    if (asSource) {
      kitchen->itemSelected = source;
      kitchen->isItemSelected = true;
      kitchen->canMatchWithCustomers = true;
    }
    return held;
  }

  engine::GameObject* barbiePortion = nullptr;
  engine::GameObject* jerkFishPortion = nullptr;
  engine::GameObject* glass = nullptr;
  std::shared_ptr<TruckFestival> festival;

 private:
  void Build(const std::function<void(K&)>& beforeStart) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(K::kStreet))
      handler->item.push_back(
          DishTemplates::CreateTemplateObject(t.productId, handler->transform(), contracts::kFestivalStreet));
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("RVFCaribbeanKitchenManager");

    for (int i = 0; i < kPlates; ++i) {
      engine::GameObject* place = CounterPlace(i, {{"MainDish", K::Caribbean_Oxtail},
                                                   {"AddOnDish_1", K::Caribbean_ButterBean},
                                                   {"AddOnDish_0", K::Caribbean_JerkSauce},
                                                   {"AddOnDish_2", K::Caribbean_Rice}});
      place->set_name("MainDishPlate_" + std::to_string(i));
      Hidden(PlateItem(i));
    }
    for (int i = 0; i < kBowls; ++i) {
      auto* bowl = scene.Touchable("SideDishPlate_" + std::to_string(i), {-5.0f + 1.8f * i, -1.5f, 0}, nullptr, nullptr,
                                   {1.4f, 1.0f, 1.0f});
      bowl->AddComponent<PlateDetails>()->ID = 4 + i;
      Drawn(bowl, "bowl");
      auto* item = scene.Object("Item", At(bowl), bowl);
      item->AddComponent<ProductManager>()->item = item;
      Drawn(item, "bowlPicture");
      for (auto [name, id] : std::vector<std::pair<const char*, int>>{{"MannishWater", K::Caribbean_MannishWater},
                                                                      {"Callaloo", K::Caribbean_Calloloo},
                                                                      {"Rice", K::Caribbean_Rice},
                                                                      {"FishTea", K::Caribbean_FishTea}}) {
        auto* piece = Hidden(scene.Object(name, At(item), item));
        piece->AddComponent<IngredientDetails>()->ID = id;
        Drawn(piece);
      }
      k.sideTray.push_back(bowl->transform());
      k.sideTrayLock.push_back(scene.Object("Lock", {}, bowl));
    }
    for (int j = 0; j < kPans; ++j) {
      auto* pan = scene.Touchable("FryingPan" + std::to_string(j), {-5.0f + 1.5f * j, 1, 0}, nullptr, nullptr,
                                  {1.2f, 1.0f, 1.0f});
      auto* details = pan->AddComponent<FryingPanDetails>();
      details->isUnlocked = false;
      details->set_enabled(false);
      Drawn(pan, "pan");
      auto* food = Hidden(scene.Touchable("Oxtail", At(pan), pan, nullptr, {0.8f, 0.8f, 1.0f}));
      food->AddComponent<IngredientDetails>()->ID = K::Caribbean_Oxtail;
      Drawn(food);
      Hidden(scene.Object("NoBurn", At(pan), pan));
      k.fryingPan.push_back(pan->transform());
      if (j > 0) k.topLid.push_back(scene.Object("Lid" + std::to_string(j - 1), At(pan)));
    }
    // The trays by phase, the pickers on them.
    struct TrayRow {
      std::vector<engine::Ref<engine::GameObject>> K::*chunk;
      const char* picker;
      int id;
      bool sweet;
    };
    const TrayRow rows[] = {{&K::mannishWaterChunk, "SideDishPicker_2", K::Caribbean_MannishWater, false},
                            {&K::callalooChunk, "SideDishPicker_1", K::Caribbean_Calloloo, false},
                            {&K::fishTeaChunk, "SideDishPicker_0", K::Caribbean_FishTea, false},
                            {&K::jerkSauceChunk, "AddOnDishPicker_0", K::Caribbean_JerkSauce, false},
                            {&K::butterBeanChunk, "AddOnDishPicker_1", K::Caribbean_ButterBean, false},
                            {&K::riceChunk, "AddOnDishPicker_2", K::Caribbean_Rice, false},
                            {&K::cherimoyaChunk, "MerchandisePicker_0", K::CM, true},
                            {&K::candyStickChunk, "MerchandisePicker_1", K::CS, true},
                            {&K::gummyFishChunk, "MerchandisePicker_2", K::GF, true},
                            {&K::AckeeChunk, "MerchandisePicker_3", K::AK, true}};
    float x = -5.0f;
    for (const TrayRow& row : rows) {
      for (int phase = 0; phase < 4; ++phase) {
        auto* tray = Hidden(scene.Object(std::string(row.picker) + "Tray_" + std::to_string(phase), {x, -4.6f, 0}));
        auto* picker = scene.Touchable(std::string(row.picker) + "_" + std::to_string(phase), {x, -4.6f, 0}, tray,
                                       nullptr, {0.6f, 0.6f, 1.0f});
        if (row.sweet)
          picker->AddComponent<ProductDetails>()->ID = -1;
        else
          picker->AddComponent<IngredientDetails>()->ID = -1;
        Drawn(picker);
        (k.*row.chunk).emplace_back(tray);
      }
      x += 0.9f;
    }
    for (int phase = 0; phase < 4; ++phase) {
      auto* raw = Hidden(
          scene.Touchable("MainDishRaw_" + std::to_string(phase), {4.5f, 1, 0}, nullptr, nullptr, {0.8f, 0.8f, 1.0f}));
      raw->AddComponent<IngredientDetails>()->ID = K::Caribbean_Oxtail;
      Drawn(raw);
      k.oxtailChunk.emplace_back(raw);
    }
    // The appetizer plates, their portions waiting on the counter.
    auto appetizer = [&](const std::string& name, engine::Vector3 at, int product, auto topping) {
      auto* slot = scene.Object(name + "Slot", at);
      auto* portion = scene.Touchable(name, at, slot, nullptr, {1.0f, 0.8f, 1.0f});
      auto* record = portion->AddComponent<ProductManager>();
      record->item = portion;
      record->productID = product;
      record->productPrice = 8;
      record->canPutIngredients = true;
      Drawn(portion);
      auto* top = Hidden(scene.Object(name + "Top", at, portion));
      topping(top);
      Drawn(top);
      return std::pair{slot, portion};
    };
    auto [barbieSlot, barbie] = appetizer("AppetizerPlate_0_0", {2.5f, -1.5f, 0}, K::BF, [](engine::GameObject* top) {
      top->AddComponent<IngredientDetails>()->ID = K::Caribbean_JerkSauce;
    });
    auto [fishSlot, fish] = appetizer("AppetizerPlate_1_0", {4.5f, -1.5f, 0}, K::JFR,
                                      [](engine::GameObject* top) { top->AddComponent<ProductDetails>()->ID = K::S; });
    barbiePortion = barbie;
    jerkFishPortion = fish;
    k.barbiePlates.emplace_back(barbieSlot);
    k.jerkFishPlates.emplace_back(fishSlot);

    drinks = scene.Object("BeverageManager")->AddComponent<BeverageManager>();
    engine::GameObject* machine = DrinkDispenser(0, "SorrelMachine0", {6.5f, -3.5f, 0}, K::S, 7, 2);
    glass = machine->transform()->GetChild(0)->gameObject();
    for (int phase = 0; phase < 4; ++phase) scene.Object("SorrelLook" + std::to_string(phase), At(glass), glass);

    CounterPieces();
    k.deliveryItemOrignalScale = {0.6f, 0.7f, 1.0f, 1.0f, 0.8f, 0.9f};
    if (beforeStart) beforeStart(k);
  }
};

}  // namespace festivaltest
