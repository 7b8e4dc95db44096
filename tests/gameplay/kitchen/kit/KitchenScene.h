#pragma once
// Scene pieces every kitchen fixture builds alike: placeholder pictures and
// level tables, drawn and hidden objects, and a customer figure made ready to
// be served (its character with two exits, its looks, its handler slot and
// its rows in the order tables).
// Header only.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"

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

}  // namespace kitchenkit
