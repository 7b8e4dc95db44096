#pragma once
// The release's and the fly-back's fixture: the serve's kitchen (seated
// customers, a coffee dispenser, the cheesecake tray, dishes on plates) with
// the street's dish templates, a FryingPanDetails on every pan, food-warmer
// slots laid out as the scene has them, a "BG Overlay" to catch a flying item
// with, and recording links for the mission check, the refill price and the
// lemon-tea lesson flag.
//
// Levels differ in every name the kitchen builds (red sauce 2, white sauce 1,
// white pans 3), so a name of the wrong level or line cannot pass by accident.
// Every touch goes through the router with real ray casts; the held item
// rides offsetY pixels above the finger, so PointerFor places the finger
// where the item lands on its target.

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Missions.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/UpgradeRefills.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "gameplay/kitchen/pasta/ServeFixture.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "gameplay/level/session/GameManager.h"

namespace pastatest {

// The mission check and the refill price table, by the cheesecake's bought
// level.
class ReleaseLinks : public contracts::Missions, public contracts::UpgradeRefills {
 public:
  explicit ReleaseLinks(kitchenkit::CallLog* log) : log_(log) {}

  std::vector<int> refillPrices{10, 20, 30, 40};

  void CheckMissions() override { log_->Add("Missions.CheckMissions"); }
  void CheckMissionForEmptyGrill() override { log_->Add("Missions.CheckMissionForEmptyGrill"); }
  std::optional<int> RefillPrice(int street) override {
    auto* upgrades = engine::FindCurrentService<contracts::UpgradeCatalogue>();
    const ProductUpgrade* cheesecake = upgrades ? upgrades->productUpgrade(street, 5) : nullptr;
    const int level = cheesecake ? cheesecake->upgradeLevel : 0;
    if (level < 0 || level >= static_cast<int>(refillPrices.size())) return std::nullopt;
    return refillPrices[static_cast<size_t>(level)];
  }

 private:
  kitchenkit::CallLog* log_;
};

class ReleaseFixture : public ServeFixture {
 protected:
  static constexpr int kRedLevel = 2;
  static constexpr int kWhiteLevel = 1;
  static constexpr int kWhitePanLevel = 3;

  void SetUp() override {
    ServeFixture::SetUp();
    IngredientRow(1).upgradeLevel = kRedLevel;
    IngredientRow(5).upgradeLevel = kWhiteLevel;
    ApplianceRow(5).upgradeLevel = kWhitePanLevel;
    IngredientRow(1).price = {3, 5, 7, 9};
    IngredientRow(5).price = {4, 6, 8, 10};
    releaseLinks = kitchenkit::Install<contracts::Missions, contracts::UpgradeRefills>(
        engine(), std::make_shared<ReleaseLinks>(&calls));
  }

  static std::string RedCooked() { return "Ingredient1_Cooked" + std::to_string(kRedLevel); }
  static std::string RedBurnt() { return "Ingredient1_Burn" + std::to_string(kRedLevel); }
  static std::string WhiteCooked() {
    return "Ingredient5_Cooked" + std::to_string(kWhiteLevel) + "_" + std::to_string(kWhitePanLevel);
  }

  // The kitchen after its first frame, with pans that can hold a sauce, the
  // street's dish templates and warmer slots as the scene lays them out.
  void OpenKitchen(const PastaKitchenLayout& l = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    BuildKitchen(l, [](KitchenManager& k) {
      for (int i = 0; i < static_cast<int>(k.fryingPan.size()); ++i) {
        auto* pan = k.fryingPan[static_cast<size_t>(i)]->gameObject()->AddComponent<FryingPanDetails>();
        pan->ID = i;
        pan->set_enabled(false);
      }
    });
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(KitchenManager::kStreet))
      handler->item.emplace_back(DishTemplates::CreateTemplateObject(t.productId, handler->transform()));
    for (auto& slot : kitchen->storage) DressWarmerSlot(slot->gameObject());
    Step();
  }

  // A food-warmer slot as the scene has it: child 0 the parked item (hidden,
  // touchable, IngredientDetails, a sprite, its sauce layer "Sauce"), child 1
  // the taken-slot marker, and the anchors "RedSauce" and "WhiteSauce" (each
  // with one child) that place a parked sauce and its layer.
  void DressWarmerSlot(engine::GameObject* slot) {
    engine::GameObject* parked = slot->transform()->GetChild(0)->gameObject();
    parked->AddComponent<engine::BoxCollider>()->set_size({0.8f, 0.6f, 1.0f});
    parked->AddComponent<ProductMover>()->KitchenManager = engine::Ref<engine::Behaviour>(kitchen);
    parked->AddComponent<IngredientDetails>()->ID = -1;
    Drawn(parked, "emptySlot");
    Drawn(scene.Object("Sauce", slot->transform()->position(), parked), "noSauce");
    parked->set_name("Cooked Ingredients");
    parked->SetActive(false);
    engine::GameObject* red = scene.Object("RedSauce", slot->transform()->position(), slot);
    red->transform()->set_localPosition({-0.1f, 0.05f, 0});
    scene.Object("RedLayerAnchor", {}, red)->transform()->set_localPosition({0.02f, 0.03f, 0});
    engine::GameObject* white = scene.Object("WhiteSauce", slot->transform()->position(), slot);
    white->transform()->set_localPosition({0.1f, -0.05f, 0});
    scene.Object("WhiteLayerAnchor", {}, white)->transform()->set_localPosition({-0.02f, -0.03f, 0});
  }

  // A cooked (or burnt) sauce waiting in pan `pan`, named by the pan.
  engine::GameObject* SauceInPan(int pan, bool burnt = false) {
    const bool red = pan < 4;
    Pan(pan)->SetActive(true);
    Pan(pan)->GetComponent<FryingPanDetails>()->isEmpty = false;
    engine::GameObject* content = PanContent(pan);
    content->set_name(burnt ? RedBurnt() : red ? RedCooked() : WhiteCooked());
    content->SetActive(true);
    auto* details = content->GetComponent<IngredientDetails>();
    if (details == nullptr) details = content->AddComponent<IngredientDetails>();
    details->ID = burnt ? -1 : red ? 1 : 5;
    content->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite(red ? "redSaucePan" : "whiteSaucePan"));
    engine::GameObject* layer = content->transform()->GetChild(0)->gameObject();
    layer->SetActive(true);
    layer->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite(red ? "redSauceCooked" : "whiteSauceCooked"));
    return content;
  }

  // A pasta base (0 red, 4 white) and what follows it on plate `plate`.
  void OnPlate(int plate, std::initializer_list<int> ids) {
    for (int id : ids) PlateRecord(plate)->SetPlateItems(id);
  }

  // A "BG Overlay" backdrop at `at` (a popup's: a touch on it does nothing).
  engine::GameObject* Overlay(engine::Vector3 at = {-1.6f, 1.6f, 0}) {
    return scene.Touchable("BG Overlay", at, nullptr, kitchen, {1.0f, 0.6f, 1.0f});
  }

  // Down on `item`, drag until the held item hangs over `itemAt`, release.
  void Drop(engine::GameObject* item, engine::Vector3 itemAt) {
    touch.DownWorld(item->transform()->position());
    touch.DragToWorld(PointerFor(itemAt));
    touch.Up();
  }
  void Drop(engine::GameObject* item, engine::GameObject* target) { Drop(item, target->transform()->position()); }

  // Runs frames until the hand is empty (the flight has landed).
  bool LandFlight() {
    return RunUntil([this] { return !kitchen->selectedObject; });
  }

  // A level session whose clock reads `secondsLeft`; its own frame is off.
  GameManager* Session(float secondsLeft) {
    auto* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    Step();
    session->set_enabled(false);
    GameManager::canGoInside = true;
    session->timeRemaining = secondsLeft;
    return session;
  }

  static bool Shown(const engine::GameObject* go) { return go != nullptr && go->activeSelf(); }
  static bool SpriteOn(const engine::GameObject* go) {
    auto* r = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r != nullptr && r->enabled();
  }
  static bool ColliderOn(const engine::GameObject* go) {
    auto* c = go ? go->GetComponent<engine::Collider>() : nullptr;
    return c != nullptr && c->enabled();
  }
  static float DistanceXY(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
  engine::GameObject* Slot(int i) const { return kitchen->storage.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* Parked(int i) const { return Slot(i)->transform()->GetChild(0)->gameObject(); }

  // Where nothing with a collider lies.
  static constexpr engine::Vector3 kNowhere{0.9f, -0.4f, 0};

  std::shared_ptr<ReleaseLinks> releaseLinks;
};

}  // namespace pastatest
