#pragma once
// Coins lying on the counter, as the collect-all-coins lesson counts them:
// the scene's CustomerSpawnHandler with `total` coins "Coin_Gold<i>", the
// first `onCounter` shown at counter places 0, 1, ... and one more shown at
// no place (placeID -1), which the lesson does not count.
//
//   kitchenkit::LayCoinsOnCounter(scene, 2);
//
// And the counter places a touch collects coins from (CounterCoinPlaces).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/kit/KitchenScene.h"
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

// The counter places "C1" to "C<count>" of a fresh CustomerSpawnHandler,
// 2.5 apart from x -6 at height `y`, and the coin stacks served customers
// leave there: 3 coins and 1 experience at the place, its customer's
// record in `handler` paid and the place busy.
//
//   kitchenkit::CounterCoinPlaces counter(scene, /*y=*/1.0f);
//   TapAt(counter.At(counter.Lay(*handler, 0)));
class CounterCoinPlaces {
 public:
  CounterCoinPlaces(SceneBuilder& scene, float y, int count = 4) : scene_(scene) {
    engine::ConstructionScope scope;
    spawn = scene.Object("CustomerSpawnHandler")->AddComponent<CustomerSpawnHandler>();
    for (int i = 0; i < count; ++i) {
      engine::GameObject* place = scene.Object("C" + std::to_string(i + 1), {-6.0f + 2.5f * i, y, 0});
      spawn->place.push_back(place->transform());
      places.push_back(place);
    }
  }

  // The coin stack laid on place `index`.
  engine::GameObject* Lay(CustomerHandler& handler, int index) {
    engine::GameObject* place = places[static_cast<size_t>(index)];
    engine::GameObject* coin = scene_.Touchable("Coin_Gold", place->transform()->position(), place, nullptr, {1, 1, 1});
    auto* value = coin->AddComponent<CoinValue>();
    value->amount = 3;
    value->placeID = index;
    value->XP = 1;
    PutRecord(handler.customerDetails, index,
              std::make_shared<CustomerDetail>(index, 0, std::vector<int>{}, true, true, true, false, 0.0f, 0.0f, 3, 1,
                                               false, 3, 0, false, false, -1, false));
    spawn->placeDetails[static_cast<size_t>(index)].customerID = index;
    spawn->placeDetails[static_cast<size_t>(index)].isBusy = true;
    spawn->coinObj.push_back(coin);
    return coin;
  }
  static engine::Vector3 At(const engine::GameObject* go) { return go->transform()->position(); }

  CustomerSpawnHandler* spawn = nullptr;
  std::vector<engine::GameObject*> places;

 private:
  SceneBuilder& scene_;
};

}  // namespace kitchenkit
