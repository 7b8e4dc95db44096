#pragma once
// The customers' special items (the dessert a served customer may ask for)
// recorded instead of shown: "Customer.InstantiateSpecialItem:<customerID>"
// and "Customer.DestroySpecialItem:<customerID>"; the bar's drain and the
// other routines end at once.
//
//   specials = kitchenkit::Install<CustomerSpecialLink>(engine(),
//   std::make_shared<kitchenkit::RecordingSpecials>(&calls));
//
// Header only: the test binary links the customers' character.

#include "engine/core/Routine.h"
#include "gameplay/customers/character/CustomerCharacterLinks.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"

namespace kitchenkit {

class RecordingSpecials : public CustomerSpecialLink {
 public:
  explicit RecordingSpecials(CallLog* log) : log_(log) {}
  void InstantiateSpecialItem(MoveCustomer& customer) override {
    log_->Add("Customer.InstantiateSpecialItem:" + Args(customer.customerID));
  }
  engine::Routine FillObject(MoveCustomer&, float, float, float) override { co_return; }
  void DestroySpecialItem(MoveCustomer& customer) override {
    log_->Add("Customer.DestroySpecialItem:" + Args(customer.customerID));
  }
  engine::Routine ShowSpecialCustomerOnboarding(MoveCustomer&) override { co_return; }
  engine::Routine DoEveryXSeconds(MoveCustomer&) override { co_return; }
  void PelbinEventStrikeSystem(MoveCustomer&) override {}
  void SuperChefStrikeSystem(MoveCustomer&) override {}

 private:
  CallLog* log_;
};

}  // namespace kitchenkit
