#pragma once
// The dispensers' test fixture: a manager with n dispensers laid out as the
// street scenes have them, the upgrade tables, a recording tutorial and the
// kit's driven clock and sound recorder.
//
// Layout (world units, z 0): the manager "Drinks" at the origin; machine i
// "Machine<i>" at x = -3 + 2 i, hidden; its child 0 the cup "Cup<i>" (local y
// 0.5: BeverageDispenser{ID i}, ProductDetails, a box collider, a sprite),
// child 1 the stream "Drop<i>" and child 2 the steam "Steam<i>" (particle
// systems, hidden). The lights "RedLight" and "GreenLight" sit on the manager;
// per-dispenser lights "Red<i>"/"Green<i>" (children after the machines) fill
// the bakery and waffle lists.
// colaSprites holds `records` records, record r with the placeholders
// "Cup<r>_Empty" and "Cup<r>_Ready".

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Analytics.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "contracts/kitchens/TapasKitchen.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/DOTween.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

namespace beveragetest {

// The coffee lesson's flag over the kit's scripted tutorial: one object
// answers the whole tutorial.
class RecordingCoffeeLesson : public kitchenkit::RecordingOnBoarding {
 public:
  void set_ftueCoffeeFilled(bool value) override { ftueCoffeeFilled = value; }
  bool ftueCoffeeFilled = false;
};

class RecordingAnalytics : public contracts::Analytics {
 public:
  void SendAnalyticsEvent(contracts::AnalyticsEventName name_) override {
    const int eventName = static_cast<int>(name_);
    events.push_back(eventName);
  }
  std::vector<int> events;
};

class FixedPhase : public contracts::Festival {
 public:
  int CurrentSeletedPhase() override { return phase; }
  int phase = 0;
};

class TapasKitchen : public contracts::TapasKitchen {
 public:
  BeverageManager* frescaManager(int frescaID) override {
    return frescaID >= 0 && frescaID < static_cast<int>(managers.size()) ? managers[frescaID] : nullptr;
  }
  void CalculateClipLengthForFresca(int frescaID) override { clipLengthAskedFor.push_back(frescaID); }
  std::vector<BeverageManager*> managers;
  std::vector<int> clipLengthAskedFor;
};

// The truck's tables beside the phase it plays (phase 0 unless set).
class FestivalTruck : public FixedPhase {
 public:
  int applianceUpgradeLevel() override { return level; }
  const ApplianceUpgrade* festivalApplianceUpgrade(int entry) override { return entry == 4 ? &jar : nullptr; }
  const ProductUpgrade* festivalProductUpgrade(int entry) override { return entry == 0 ? &sorrel : nullptr; }
  int SorrelBeverageXP() override { return 9; }
  int level = 0;
  ApplianceUpgrade jar;
  ProductUpgrade sorrel;
};

class BeverageTest : public kitchenkit::KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    BeverageManager::ResetForTests();
    engine::DOTween::ResetForTests();
    upgrades =
        kitchenkit::Install<contracts::UpgradeCatalogue>(engine(), std::make_shared<kitchenkit::UpgradeTables>());
    coffeeLesson = kitchenkit::Install<contracts::Tutorial>(engine(), std::make_shared<RecordingCoffeeLesson>());
    onBoarding = coffeeLesson;
    analytics = kitchenkit::Install<contracts::Analytics>(engine(), std::make_shared<RecordingAnalytics>());
    UseScreen(StateID::InGameState);
    UseSound();
  }
  void TearDown() override {
    BeverageManager::ResetForTests();
    KitchenTest::TearDown();
  }

  // The drink's appliance, product 0 and ingredient 4 rows of a street, at
  // the given levels (preparation times {5, 4, 3, 2}, capacities {1, 2, 2, 3}).
  void Street(int street, int applianceEntry, int applianceLevel = 0, int productLevel = 0) {
    Global::cityID = street;
    upgrades->Appliance(street, applianceEntry, applianceLevel, {1, 2, 2, 3}, 0, {5, 4, 3, 2});
    for (int k = 0; k < 3; ++k) upgrades->Product(street, k, productLevel, 0, {4, 5, 6, 7});
    upgrades->Ingredient(street, 4, productLevel, 0, {2, 3, 4, 5});
  }

  BeverageManager* Build(int dispensers, int records = 4, const std::string& name = "Drinks") {
    engine::ConstructionScope scope;
    engine::GameObject* root = scene.Object(name);
    BeverageManager* m = root->AddComponent<BeverageManager>();
    for (int r = 0; r < records; ++r) {
      ColaSprites record;
      record.spriteName = {"Cup" + std::to_string(r) + "_Empty", "Cup" + std::to_string(r) + "_Ready"};
      for (const std::string& n : record.spriteName) record.sprites.push_back(engine::Sprite::Placeholder(n));
      m->colaSprites.push_back(record);
    }
    for (int i = 0; i < dispensers; ++i) {
      const std::string n = std::to_string(i);
      engine::GameObject* machine = scene.Object("Machine" + n, {-3.0f + 2.0f * i, 0, 0}, root);
      machine->SetActive(false);
      engine::GameObject* cup = scene.Object("Cup" + n, {-3.0f + 2.0f * i, 0.5f, 0}, machine);
      cup->AddComponent<BeverageDispenser>()->ID = i;
      m->colaDispencer.push_back(cup->GetComponent<BeverageDispenser>());
      m->productDetails.push_back(cup->AddComponent<ProductDetails>());
      cup->AddComponent<engine::BoxCollider>()->set_size({1, 1, 1});
      m->spriteRanderer.push_back(cup->AddComponent<engine::SpriteRenderer>());
      m->colaTransform.push_back(cup);
      m->pos.push_back({});
      engine::GameObject* drop = scene.Object("Drop" + n, {}, machine);
      m->colaDrop.push_back(drop->AddComponent<engine::ParticleSystem>());
      drop->SetActive(false);
      engine::GameObject* steam = scene.Object("Steam" + n, {}, machine);
      m->steamParticle.push_back(steam->AddComponent<engine::ParticleSystem>());
      steam->SetActive(false);
      m->shadow.push_back(scene.Object("Shadow" + n, {}, machine));
      m->shadow.back()->SetActive(false);
    }
    // After the machines, so that child i of the manager is machine i.
    for (int i = 0; i < dispensers; ++i) {
      m->redLightBakery.push_back(scene.Object("Red" + std::to_string(i), {}, root));
      m->greenLightBakery.push_back(scene.Object("Green" + std::to_string(i), {}, root));
      m->redLightWaffleStreet.push_back(m->redLightBakery.back());
      m->greenLightWaffleStreet.push_back(m->greenLightBakery.back());
    }
    m->redLight = scene.Object("RedLight", {}, root);
    m->greenLight = scene.Object("GreenLight", {}, root);
    return m;
  }

  // Shows each machine and its cup's empty picture, as a kitchen does at the start of play.
  void ShowAll(BeverageManager* m) {
    for (size_t i = 0; i < m->colaDispencer.size(); ++i) m->ShowDispenser(static_cast<int>(i));
  }

  static engine::GameObject* Cup(BeverageManager* m, int i) { return m->colaTransform[i].get(); }
  static std::string SpriteOf(BeverageManager* m, int i) {
    const engine::SpritePtr& s = m->spriteRanderer[i]->sprite();
    return s ? s->name() : "-";
  }
  // Ready as a kitchen sees it: named for pick-up, touchable, a product id.
  static bool Ready(BeverageManager* m, int i) {
    engine::GameObject* cup = Cup(m, i);
    return cup->name() == "Main Beverage" && cup->GetComponent<engine::Collider>()->enabled() &&
           m->productDetails[i]->ID != -1;
  }
  // What the kitchens' pointer ray from in front of the cup hits ("-" for nothing).
  static std::string RayHitAt(engine::Vector3 at) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast({at.x, at.y, -5}, {0, 0, 1}, hit)) return "-";
    return hit.gameObject()->name();
  }

  // Steps frames of 1/8 s (exact in binary, so a deadline is never decided by rounding).
  bool Run(float gameSeconds, float frame = 0.125f) { return RunGameSeconds(gameSeconds, frame); }

  std::shared_ptr<kitchenkit::UpgradeTables> upgrades;
  std::shared_ptr<kitchenkit::RecordingOnBoarding> onBoarding;
  std::shared_ptr<RecordingCoffeeLesson> coffeeLesson;
  std::shared_ptr<RecordingAnalytics> analytics;
};

}  // namespace beveragetest
