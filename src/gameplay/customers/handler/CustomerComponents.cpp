#include "gameplay/customers/handler/CustomerComponents.h"

#include "engine/core/GameObject.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "state/global/Global.h"

int CustomerID::RegularNumberFromName(const std::string& animatorObjectName) {
  int number = 1;
  for (const char* regular : kRegularNames) {
    if (animatorObjectName.find(regular) != std::string::npos) return number;
    ++number;
  }
  return -1;
}

void CustomerID::Start() {
  if (Global::cityID == kStreetWithoutRegulars) return;
  auto* move = GetComponent<MoveCustomer>();
  if (!move || !move->customerAnimator) return;
  iCustomerDailyQuestID = RegularNumberFromName(move->customerAnimator->gameObject()->name());
}
