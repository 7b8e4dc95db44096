#pragma once
// "The current street's kitchen" (contracts::StreetKitchen) as every street
// kitchen answers it while it is the live one: the level screen's drinks and
// dust bin, the result hand-over's particles and reset, the customers' callout
// sizes and dust bin (only under the kitchen's own id) and the trays' lost
// pick. Held weakly: once the kitchen is gone every call is skipped. A
// street adds what only it answers by deriving from it.
//
//   services_.Install<contracts::StreetKitchen>(
//       std::make_shared<streetkitchen::StreetKitchenAnswers<KitchenManager>>(
//           this, contracts::StreetKitchenId::KitchenManager));
//
// Main thread only.

#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace streetkitchen {

template <class Kitchen>
class StreetKitchenAnswers : public contracts::StreetKitchen {
 public:
  StreetKitchenAnswers(Kitchen* kitchen, contracts::StreetKitchenId id) : kitchen_(kitchen), id_(id) {}

  void StartPreparingMainBeverage() override {
    if (auto* k = kitchen_.get()) k->StartPreparingMainBeverage();
  }
  void EnableDustBinCollider() override {
    if (auto* k = kitchen_.get()) k->EnableDustBinCollider();
  }
  void DisableDustBinCollider() override {
    if (auto* k = kitchen_.get()) k->DisableDustBinCollider();
  }
  void DisableAllParticles() override {
    if (auto* k = kitchen_.get()) k->DisableAllParticles();
  }
  void ResetProgress() override {
    if (auto* k = kitchen_.get()) k->ResetProgress();
  }
  void CheckForItemUnlocking(int levelNo) override {
    if (auto* k = kitchen_.get()) k->CheckForItemUnlocking(levelNo);
  }
  // No other street's kitchen is in this street's scene.
  void ResetCustomerOrderScale(contracts::StreetKitchenId kitchen, int customerNumber) override {
    auto* k = kitchen_.get();
    if (!k || kitchen != id_) return;
    if (customerNumber == kAllCustomers)
      k->ResetCustomerOrderScale();
    else
      k->ResetCustomerOrderScale(customerNumber);
  }
  engine::GameObject* dustbin(contracts::StreetKitchenId kitchen) override {
    auto* k = kitchen_.get();
    if (!k || kitchen != id_) return nullptr;
    return k->dustbin.get();
  }
  engine::GameObject* itemSelected() override {
    auto* k = kitchen_.get();
    return k ? k->itemSelected.get() : nullptr;
  }

 protected:
  Kitchen* kitchen() const { return kitchen_.get(); }
  // What `read` answers on the live kitchen, or `none` once it is gone.
  template <class Read, class None>
  auto Ask(Read read, None none) const {
    using Answer = decltype(read(*kitchen_.get()));
    Kitchen* k = kitchen_.get();
    return k ? read(*k) : static_cast<Answer>(none);
  }

 private:
  engine::Ref<Kitchen> kitchen_;
  contracts::StreetKitchenId id_;
};

// The answers of a street whose kitchen keeps a dessert tray: its refill
// icon (the kitchen's refillSpecialItem) and the tray's touch area `Tray`
// (a member of the kitchen), which a refill during the level opens again.
//
//   class Services : public streetkitchen::DessertStreetAnswers<K, &K::puddingTray> { ... };
template <class Kitchen, auto Tray>
class DessertStreetAnswers : public StreetKitchenAnswers<Kitchen> {
 public:
  using StreetKitchenAnswers<Kitchen>::StreetKitchenAnswers;

  engine::GameObject* refillSpecialItem() override {
    Kitchen* k = this->kitchen();
    return k ? k->refillSpecialItem.get() : nullptr;
  }
  void EnableDessertTrayCollider() override {
    Kitchen* k = this->kitchen();
    if (k && k->*Tray) (k->*Tray)->set_enabled(true);
  }
};

}  // namespace streetkitchen
