#pragma once
// An auto-cooker scene: the manager's object ("AutoCooker") with the
// travelling pans as direct children, each pan's item as its first child,
// and each pan's three points beside it in the same parent space.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/harness/ApplianceHarness.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "state/global/Global.h"

namespace cookertest {

using appliancekit::Shown;

// One travelling pan with its item and its points.
struct Pan {
  engine::GameObject* pan = nullptr;
  engine::GameObject* item = nullptr;
  std::vector<engine::Ref<engine::GameObject>> points;
  engine::GameObject* idle = nullptr;
  engine::GameObject* cooking = nullptr;
  engine::ParticleSystem* fried = nullptr;
  engine::ParticleSystem* frying = nullptr;
  std::vector<engine::Ref<engine::GameObject>> raw;

  IngredientDetails* details() const { return item->GetComponent<IngredientDetails>(); }
  bool takeable() const { return item->GetComponent<engine::BoxCollider>()->enabled(); }
  engine::SpritePtr sprite() const { return item->GetComponent<engine::SpriteRenderer>()->sprite(); }
};

class AutoCookerTest : public appliancekit::ApplianceTest {
 protected:
  void SetUp() override {
    ApplianceTest::SetUp();
    AutoCookerManager::ResetForTests();
    UseSound();
  }
  void TearDown() override {
    engine_.reset();
    AutoCookerManager::ResetForTests();
    ApplianceTest::TearDown();
  }

  // A pan under `root` at `start` with points [0] start, [1] cooking spot, [2] serve spot.
  Pan MakePan(engine::GameObject* root, const std::string& name, engine::Vector3 start, engine::Vector3 cook,
              engine::Vector3 serve, const std::vector<std::string>& itemParts = {}) {
    Pan p;
    p.pan = appliancekit::StationBuilder::Sprite(name, root);
    p.pan->AddComponent<engine::BoxCollider>();
    p.pan->transform()->set_localPosition({-5, -5, 0});  // where the scene left it
    p.item = appliancekit::StationBuilder::Sprite("Item", p.pan);
    p.item->AddComponent<engine::BoxCollider>();
    p.item->AddComponent<IngredientDetails>()->ID = 99;
    for (const std::string& part : itemParts) appliancekit::StationBuilder::Sprite(part, p.item);
    const engine::Vector3 at[] = {start, cook, serve};
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* point = engine::GameObject::Create(name + "Target" + std::to_string(i), root->transform());
      point->transform()->set_localPosition(at[i]);
      p.points.push_back(point);
    }
    p.idle = engine::GameObject::Create(name + "Idle", root->transform());
    p.cooking = engine::GameObject::Create(name + "Cooking", root->transform());
    p.cooking->SetActive(false);
    p.fried = appliancekit::StationBuilder::Effect(name + "Fried", root);
    p.frying = appliancekit::StationBuilder::Effect(name + "Frying", root);
    for (int level = 0; level < 4; ++level) {
      engine::GameObject* display = engine::GameObject::Create(name + "Raw" + std::to_string(level), root->transform());
      display->SetActive(false);
      p.raw.push_back(display);
    }
    return p;
  }

  // Whole frames until the pan's item can be taken; the game time it took.
  float SecondsUntilTakeable(const Pan& p, float limit = 30) {
    const float from = Now();
    RunUntil([&] { return p.takeable() || Now() - from > limit; }, 100000);
    return Now() - from;
  }

  AutoCookerManager* manager = nullptr;
  engine::GameObject* root = nullptr;
};

}  // namespace cookertest
