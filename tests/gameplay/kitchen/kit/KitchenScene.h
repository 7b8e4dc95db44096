#pragma once
// Scene pieces every kitchen fixture builds alike: placeholder pictures and
// level tables, drawn and hidden objects, and a customer figure made ready to
// be served (its character with two exits, its looks, its handler slot and
// its rows in the order tables).
// Header only.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"

namespace kitchenkit {

inline engine::SpritePtr Sprite(const std::string& name) { return engine::Sprite::Placeholder(name); }
// Four placeholders "<name>_<level>", one per upgrade level.
inline std::vector<engine::SpritePtr> SpriteTable(const std::string& name) {
  std::vector<engine::SpritePtr> table;
  for (int level = 0; level < 4; ++level) table.push_back(Sprite(name + "_" + std::to_string(level)));
  return table;
}
// A sprite renderer showing `spriteName` (the object's name when empty).
inline engine::SpriteRenderer* Drawn(engine::GameObject* go, const std::string& spriteName = "") {
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->set_sprite(Sprite(spriteName.empty() ? go->name() : spriteName));
  return r;
}
inline engine::GameObject* Hidden(engine::GameObject* go) {
  go->SetActive(false);
  return go;
}

// Row `index` of an order table, the table grown to hold it.
inline void PutRecord(CustomerTable& table, int index, CustomerDetailPtr record) {
  if (static_cast<int>(table.size()) <= index) table.resize(static_cast<size_t>(index) + 1);
  table[static_cast<size_t>(index)] = std::move(record);
}

// The figure at counter place `place` made a customer: its character with
// the exits "Exit<place>_0" and "_1", its looks, and the handler's figure
// slot `place`.
inline MoveCustomer* MakeCustomer(SceneBuilder& scene, CustomerHandler& handler, engine::GameObject* figure,
                                  int place) {
  auto* move = figure->AddComponent<MoveCustomer>();
  for (int exit = 0; exit < 2; ++exit)
    move->customerGoingTarget.push_back(
        scene.Object("Exit" + std::to_string(place) + "_" + std::to_string(exit), {8.0f + exit, 3.5f, 0})->transform());
  figure->AddComponent<CustomerCharacterstics>();
  if (static_cast<int>(handler.Customers.size()) <= place) handler.Customers.resize(static_cast<size_t>(place) + 1);
  handler.Customers[static_cast<size_t>(place)] = figure;
  return move;
}

// A seated customer: its figure, its character and its two order records.
struct Guest {
  engine::GameObject* figure = nullptr;
  MoveCustomer* move = nullptr;
  CustomerDetailPtr live;
  CustomerDetailPtr total;
};

// A customer at counter place `place` (record id = place) wanting `order`,
// with `left` of `full` seconds of patience: the touchable figure
// "Customer<place + 1>" at (-3 + 2 place, 3.5) routed to `kitchen`, the
// handler's default children, one callout per ordered product made by
// `addCallout(figure, id)`, the character (MakeCustomer), both order records
// and the place's rest size 1 in `scaleCustomers`.
inline Guest SeatGuest(SceneBuilder& scene, CustomerHandler& handler, engine::Behaviour* kitchen,
                       std::vector<ScaleCustomers>& scaleCustomers, int place, const std::vector<int>& order,
                       float left, float full, const std::function<void(engine::GameObject*, int)>& addCallout) {
  auto* figure = scene.Touchable("Customer" + std::to_string(place + 1), {-3.0f + 2.0f * place, 3.5f, 0}, nullptr,
                                 kitchen, {1.2f, 1.6f, 1.0f});
  figure->AddComponent<CustomerID>()->ID = place;
  for (int c = 0; c < CustomerHandler::customerDefaultChildCount; ++c)
    scene.Object("Part" + std::to_string(c), figure->transform()->position(), figure);
  for (int id : order) addCallout(figure, id);
  MoveCustomer* move = MakeCustomer(scene, handler, figure, place);
  if (static_cast<int>(scaleCustomers.size()) <= place) scaleCustomers.resize(static_cast<size_t>(place) + 1);
  scaleCustomers[static_cast<size_t>(place)] = {1.0f, 1.0f, figure->transform()};

  Guest g;
  g.figure = figure;
  g.move = move;
  move->customerID = place;
  move->customerDataIndex = place;
  move->customerNumber = place;
  move->decreamentAmount = 0.01f;
  const int n = static_cast<int>(order.size());
  g.live = std::make_shared<CustomerDetail>(place, n, order, true, true, false, false, left, 0.0f, 0, 0, false, 0, 0,
                                            false, false, -1, false);
  g.total = std::make_shared<CustomerDetail>(place, n, order, true, true, false, false, full, 0.0f, 0, 0, false, 0, 0,
                                             false, false, -1, false);
  g.live->itemName = "order" + std::to_string(place);
  PutRecord(handler.customerDetails, place, g.live);
  PutRecord(handler.customerDetailsForTotal, place, g.total);
  move->customerDetail = {g.live};
  return g;
}

// SeatGuest with the order's callouts as a street names them: "<id>", a
// ProductDetails with the id and a picture "callout", each at the rest size
// `restOf(id)`.
inline Guest SeatGuestAtRest(SceneBuilder& scene, CustomerHandler& handler, engine::Behaviour* kitchen,
                             std::vector<ScaleCustomers>& scaleCustomers, int place, const std::vector<int>& order,
                             float left, float full, const std::function<float(int)>& restOf) {
  return SeatGuest(scene, handler, kitchen, scaleCustomers, place, order, left, full,
                   [&](engine::GameObject* figure, int id) {
                     auto* c = scene.Object(std::to_string(id), figure->transform()->position(), figure);
                     c->AddComponent<ProductDetails>()->ID = id;
                     Drawn(c, "callout");
                     const float s = restOf(id);
                     c->transform()->set_localScale({s, s, 1});
                   });
}

// The guest's order callout of product `id` not yet served (last first);
// null without one.
inline engine::GameObject* CalloutFor(const Guest& g, int id) {
  engine::Transform* body = g.figure->transform();
  for (int i = body->childCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
    engine::Transform* c = body->GetChild(i);
    auto* record = c->GetComponent<ProductDetails>();
    if (record && !c->gameObject()->pendingDestroy() && record->ID == id) return c->gameObject();
  }
  return nullptr;
}

// A touchable item carrying ProductDetails (a drink, a portion, a dessert
// piece) at `at`, drawn with its own name.
inline engine::GameObject* ProductItem(SceneBuilder& scene, const std::string& name, engine::Vector3 at, int productId,
                                       int price, int xp, engine::GameObject* parent = nullptr) {
  auto* item = scene.Touchable(name, at, parent, nullptr, {0.8f, 0.8f, 1.0f});
  auto* record = item->AddComponent<ProductDetails>();
  record->ID = productId;
  record->price = price;
  record->XP = xp;
  Drawn(item);
  return item;
}

// Makes the guest angry: its mood's animator plays "Angry", as the customer
// whose patience has run low shows it.
inline void MakeAngry(SceneBuilder& scene, Guest& g) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->layers.emplace_back();
  engine::AnimatorState angry;
  angry.name = "Angry";
  controller->layers.back().states.push_back(angry);
  g.move->customerAnimator = scene.Object("Mood", {}, g.figure)->AddComponent<engine::Animator>();
  g.move->customerAnimator->set_runtimeAnimatorController(controller);
}

}  // namespace kitchenkit
