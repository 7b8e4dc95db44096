#pragma once
// The customers' special items (the dessert a served customer may ask for)
// recorded instead of shown: "Customer.InstantiateSpecialItem:<customerID>"
// and "Customer.DestroySpecialItem:<customerID>", as the kitchens ask
// contracts::Customers for them.
//
//   specials = kitchenkit::Install<contracts::Customers>(engine(),
//   std::make_shared<kitchenkit::RecordingSpecials>(&calls));
//
// Header only: the test binary links the customers.

#include "contracts/Customers.h"
#include "engine/core/GameObject.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"

namespace kitchenkit {

class RecordingSpecials : public contracts::Customers {
 public:
  explicit RecordingSpecials(CallLog* log) : log_(log) {}
  bool InstantiateSpecialItem(engine::GameObject& character) override {
    log_->Add("Customer.InstantiateSpecialItem:" + Args(CustomerIdOf(character)));
    return true;
  }
  void DestroySpecialItem(engine::GameObject& character) override {
    log_->Add("Customer.DestroySpecialItem:" + Args(CustomerIdOf(character)));
  }

 private:
  static int CustomerIdOf(engine::GameObject& character) {
    const auto* move = character.GetComponent<MoveCustomer>();
    return move ? move->customerID : -1;
  }
  CallLog* log_;
};

}  // namespace kitchenkit
