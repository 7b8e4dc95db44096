#pragma once
// Coins lying on the counter, as the collect-all-coins lesson counts them:
// the scene's CustomerSpawnHandler with `total` coins "Coin_Gold<i>", the
// first `onCounter` shown at counter places 0, 1, ... and one more shown at
// no place (placeID -1), which the lesson does not count.
//
//   kitchenkit::LayCoinsOnCounter(scene, 2);

#include <string>

#include "engine/core/GameObject.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"
#include "gameplay/level/session/CoinPieces.h"

namespace kitchenkit {

inline CustomerSpawnHandler* LayCoinsOnCounter(SceneBuilder& scene, int onCounter, int total = 5) {
  auto* spawner = engine::GameObject::Create("CustomerSpawnHandler")->AddComponent<CustomerSpawnHandler>();
  for (int i = 0; i < total; ++i) {
    auto* coin = scene.Object("Coin_Gold" + std::to_string(i));
    const bool offCounter = i == total - 1;
    coin->AddComponent<CoinValue>()->placeID = offCounter ? -1 : i;
    coin->SetActive(i < onCounter || offCounter);
    spawner->coinObj.push_back(coin);
  }
  return spawner;
}

}  // namespace kitchenkit
