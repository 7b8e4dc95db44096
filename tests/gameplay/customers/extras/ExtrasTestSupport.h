#pragma once
// A small street for the dessert and special-customer tests: a customer
// handler with customer characters (each a real MoveCustomer with its
// patience bar, dessert bar and frame, dessert anchor and background), the
// street's item templates, the customer table, and recording stand-ins for
// the tutorial, the upgrade catalogue, the festival manager and the chef
// challenges. Nobody raises the per-frame event, so the characters stand
// still and only what a test drives happens.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "content/bundles/Game.h"
#include "contracts/Contract.h"
#include "contracts/Customers.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/Festival.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/system/Random.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/extras/CustomerExtras.h"
#include "gameplay/customers/extras/CustomerQuirks.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelRandom.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace special_test {

struct FakeTutorial : contracts::Tutorial {
  bool Exists() override { return true; }
  bool playing = false;
  std::optional<bool> disableTimer;
  std::optional<float> timeBeforeOnBoarding;
  std::vector<std::string> steps;
  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
  void set_disableTimer(bool value) override { disableTimer = value; }
  void set_timeBeforeOnBoarding(float value) override { timeBeforeOnBoarding = value; }
  void DisplayInGameOnBoarding(InGameBoardingIDs step) override { steps.push_back(InGameBoarding::ToString(step)); }
};

// Saved product levels by (street, record).
struct FakeUpgrades : contracts::UpgradeCatalogue {
  std::vector<std::pair<std::pair<int, int>, int>> levels;
  std::optional<int> ingredientUpgradeLevel(int, int) override { return std::nullopt; }
  std::optional<int> applianceUpgradeLevel(int, int) override { return std::nullopt; }
  std::optional<int> productUpgradeLevel(int street, int index) override {
    for (auto& [key, level] : levels)
      if (key == std::make_pair(street, index)) return level;
    return std::nullopt;
  }
  std::optional<int> productMaxUpgradeLevel(int, int) override { return std::nullopt; }
};

struct FakeFestival : contracts::Festival {
  int level = 1;
  int counter = 0;
  int currentLevelNumber() override { return level; }
  int heartsCollected() override { return 0; }
  int settingCheatForSpecialCustomerOnboarding() override { return counter; }
  void set_settingCheatForSpecialCustomerOnboarding(int value) override { counter = value; }
};

template <class Contract>
struct FakeChefEvent : Contract {
  int strikes = 0;
  bool HasMaster() override { return true; }
  engine::Ref<engine::Animator> heartBreak;
  void onCustomerMovedWithoutGivingLikes() override { ++strikes; }
  engine::Animator* inGame_HeartBreakAnim() override { return heartBreak.get(); }
};

class SpecialTest : public testing_support::EngineTest {
 protected:
  // Children every character has of its own before order callouts.
  static constexpr int kOwnChildren = 5;
  // Frame length exact in binary: 1/64 of the dessert bar per frame.
  static constexpr float kFrame = 0.125f;

  void SetUp() override {
    EngineTest::SetUp();
    CustomerHandler::ResetForTests();
    Global::ResetForTests();
    GameManager::ResetForTests();
    MenuSystem::ResetForTests();
    MoveCustomer::ResetForTests();
    SpecialCustomerHandler::ResetForTests();
    KitchenArt::ResetForTests();
    Game::ResetForTests();
    LevelRandom::InitState(20240611);
    CustomerExtras::Install();
  }
  void TearDown() override {
    engine_.reset();
    CustomerHandler::ResetForTests();
    MenuSystem::ResetForTests();
    SpecialCustomerHandler::ResetForTests();
    Game::ResetForTests();
    EngineTest::TearDown();
  }

  // The street: `characters` customer characters named "Customer1".. (active,
  // their components started), `templates` item templates, and one table row
  // per character with the given full patience.
  void BuildStreet(int characters, int templates = 0, float patience = 20.0f) {
    {
      engine::ConstructionScope scope;
      handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
      for (int c = 0; c < characters; ++c) handler->Customers.push_back(MakeCharacter(c));
      for (int k = 0; k < templates; ++k) handler->item.push_back(MakeTemplate(k));
      for (int c = 0; c < characters; ++c) {
        auto exit = [&](int e) {
          return engine::GameObject::Create("Exit" + std::to_string(c) + "_" + std::to_string(e));
        };
        Move(c)->customerGoingTarget = {exit(0)->transform(), exit(1)->transform()};
      }
    }
    CustomerHandler::customerDefaultChildCount = kOwnChildren;
    for (int id = 0; id < characters; ++id) {
      handler->customerDetails.push_back(Record(id, patience));
      handler->customerDetailsForTotal.push_back(Record(id, patience));
    }
    // The characters' Start; the frame length is the one routines started
    // next take for their first step.
    Step(1, kFrame);
    for (int c = 0; c < characters; ++c) Serve(c, c);
  }

  static CustomerDetailPtr Record(int id, float patience) {
    return std::make_shared<CustomerDetail>(id, 2, std::vector<int>{1, 2}, true, true, false, false, patience, 0.0f, 10,
                                            0, false, 1, 0, true, false, 11, false);
  }

  // Character c stands at the counter with record id.
  void Serve(int c, int id) {
    MoveCustomer* move = Move(c);
    move->customerID = id;
    move->customerNumber = c;
    move->customerDataIndex = id;
    move->customerDetail = {handler->customerDetails[static_cast<size_t>(id)]};
    move->isComing = false;
    move->isGoing = false;
  }

  // Gives character c a dessert order of that item.
  void OrderDessert(int c, int itemId) {
    Move(c)->customerOrderedSpecialItem = std::vector<SpecialItemDetail>{
        SpecialItemDetail(Move(c)->customerID, itemId, c, 0.0f, false, 0.0f, false, false)};
  }

  engine::GameObject* Figure(int c) const { return handler->Customers[static_cast<size_t>(c)].get(); }
  MoveCustomer* Move(int c) const { return Figure(c)->GetComponent<MoveCustomer>(); }
  CustomerDetail& Live(int id) const { return *handler->customerDetails[static_cast<size_t>(id)]; }
  CustomerDetail& Totals(int id) const { return *handler->customerDetailsForTotal[static_cast<size_t>(id)]; }

  // The children of character c with that name (not yet destroyed).
  std::vector<engine::GameObject*> ChildrenNamed(int c, std::string_view name) const {
    std::vector<engine::GameObject*> found;
    engine::Transform* t = Figure(c)->transform();
    for (int i = 0; i < t->childCount(); ++i)
      if (t->GetChild(i)->gameObject()->name() == name && !t->GetChild(i)->gameObject()->pendingDestroy())
        found.push_back(t->GetChild(i)->gameObject());
    return found;
  }

  engine::Transform* DessertBar(int c) const { return Move(c)->specialItemWaitingBar.get(); }
  bool DessertBarShown(int c) const { return DessertBar(c)->parent()->gameObject()->activeSelf(); }

  template <class Link, class Impl>
  void Install(const std::shared_ptr<Impl>& impl) {
    engine().SetService<Link>(std::static_pointer_cast<Link>(impl));
  }

  CustomerHandler* handler = nullptr;

 private:
  static engine::GameObject* MakeCharacter(int c) {
    auto* figure = engine::GameObject::Create("Customer" + std::to_string(c + 1));
    figure->transform()->set_position({3.0f * static_cast<float>(c), 0.0f, 0.0f});
    auto* move = figure->AddComponent<MoveCustomer>();
    figure->AddComponent<CustomerID>();
    figure->AddComponent<CustomerCharacterstics>();
    auto* bars = engine::GameObject::Create("WaitingBar", figure->transform());
    engine::GameObject::Create("Bar", bars->transform());
    auto* dessertBars = engine::GameObject::Create("SpecialItemWaitingBar", figure->transform());
    engine::GameObject::Create("Bar", dessertBars->transform())->AddComponent<engine::SpriteRenderer>();
    dessertBars->SetActive(false);
    auto* anchor = engine::GameObject::Create("Special Item Pos", figure->transform());
    anchor->transform()->set_localPosition({1.25f, 2.5f, 0.0f});
    engine::GameObject::Create("ItemPlace", figure->transform())->AddComponent<engine::SpriteRenderer>();
    auto* background = engine::GameObject::Create("SpecialItemBg", figure->transform());
    background->SetActive(false);
    move->specialItemBg = background;
    move->specialItemScale = 0.75f;
    move->color = {engine::Color::green(), engine::Color::yellow(), engine::Color::red()};
    return figure;
  }

  // Template k: a hidden item with a product id of its own and two parts.
  static engine::GameObject* MakeTemplate(int k) {
    auto* item = engine::GameObject::Create("template" + std::to_string(k));
    item->AddComponent<engine::SpriteRenderer>()->set_sprite(engine::Sprites::Get("TemplateArt"));
    item->AddComponent<ProductDetails>()->ID = 100000 + k;
    for (int part = 0; part < 2; ++part)
      engine::GameObject::Create("part" + std::to_string(part), item->transform())
          ->AddComponent<engine::SpriteRenderer>()
          ->set_sprite(engine::Sprites::Get("TemplatePartArt"));
    item->SetActive(false);
    return item;
  }
};

inline std::string SpriteName(const engine::GameObject* object) {
  auto* renderer = object->GetComponent<engine::SpriteRenderer>();
  return renderer && renderer->sprite() ? renderer->sprite()->name() : std::string();
}

}  // namespace special_test
