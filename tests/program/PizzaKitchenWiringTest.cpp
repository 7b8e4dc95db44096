// The pizza kitchen under the program's own registration: once the street's
// kitchen lives, the pizza oven, the level screen, the customers, the trays
// and the result screen reach it, not the stand-ins the program registers for
// a scene without it; once it is gone they fall back to those.

#include <gtest/gtest.h>

#include "contracts/Contract.h"
#include "contracts/kitchens/PizzaKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/kitchen/pizza/PizzaKitchenManager.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "program/Features.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;

class PizzaKitchenWiringTest : public ::testing::Test {
 protected:
  PizzaKitchenWiringTest() {
    Global::ResetForTests();
    PizzaKitchenManager::ResetForTests();
    program::RegisterFeatures(engine_);
    Global::cityID = PizzaKitchenManager::kStreet;
  }
  ~PizzaKitchenWiringTest() override {
    PizzaKitchenManager::ResetForTests();
    Global::ResetForTests();
  }

  // A kitchen with one oven slot whose light is drawn.
  PizzaKitchenManager* Kitchen() {
    engine::ConstructionScope scope;
    auto* kitchen = GameObject::Create("PizzaKitchenManager")->AddComponent<PizzaKitchenManager>();
    auto* slot = GameObject::Create("Oven0");
    oven_ = slot->AddComponent<PizzaOven>();
    auto* item = GameObject::Create("OvenItem", slot->transform());
    item->AddComponent<ProductManager>()->item = item;
    oven_->item = item->transform();
    light_ = GameObject::Create("Light", slot->transform());
    light_->AddComponent<engine::SpriteRenderer>();
    oven_->ovenLight = light_;
    kitchen->pizzaOven.push_back(slot->transform());
    kitchen->redlightSprite = engine::Sprite::Placeholder("redLight");
    kitchen->greenlightSprite = engine::Sprite::Placeholder("greenLight");
    kitchen->dustbin = GameObject::Create("DustBin");
    kitchen->refillSpecialItem2 = GameObject::Create("TruffleRefill");
    return kitchen;
  }

  engine::Engine engine_;
  PizzaOven* oven_ = nullptr;
  GameObject* light_ = nullptr;
};

TEST_F(PizzaKitchenWiringTest, TheLiveKitchenAnswersItsStreetsCallersAndHandsBackWhenGone) {
  EXPECT_FALSE(contracts::Served<contracts::PizzaKitchen>()) << "no kitchen yet: the program's stand-in";
  EXPECT_EQ(contracts::Get<contracts::PizzaKitchen>().kitchenObject(), nullptr);

  PizzaKitchenManager* kitchen = Kitchen();
  engine_.Step(0.1f);
  EXPECT_TRUE(contracts::Served<contracts::PizzaKitchen>());
  EXPECT_TRUE(contracts::Served<contracts::StreetKitchen>());
  EXPECT_EQ(contracts::Get<contracts::PizzaKitchen>().kitchenObject(), kitchen->gameObject());
  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::PizzaKitchenManager), kitchen->dustbin.get());
  EXPECT_EQ(street.refillSpecialItem2(), kitchen->refillSpecialItem2.get());
  EXPECT_NE(engine_.FindService<contracts::StreetKitchen>(), nullptr);

  // The real oven reaches the kitchen's lights.
  oven_->startNow(nullptr, "7,10,");
  auto* renderer = light_->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(renderer->sprite(), nullptr);
  EXPECT_EQ(renderer->sprite()->name(), "redLight");

  engine::DestroyImmediate(kitchen->gameObject());
  EXPECT_FALSE(contracts::Served<contracts::PizzaKitchen>());
  EXPECT_EQ(engine_.FindService<contracts::StreetKitchen>(), nullptr);
  EXPECT_EQ(contracts::Get<contracts::StreetKitchen>().dustbin(contracts::StreetKitchenId::PizzaKitchenManager),
            nullptr);
}

}  // namespace
