#include "services/store/controller/InAppPurchaseScript.h"

namespace store {

void InAppPurchaseScript::PurchaseItem(const std::string& /*packId*/) {}
void InAppPurchaseScript::PurchaseSuperchefTickets(const std::string& /*packId*/) {}
void InAppPurchaseScript::PurchaseLocationOffered() {}
void InAppPurchaseScript::PurchasePiggyBank(const std::string& /*skuId*/) {}
void InAppPurchaseScript::PurchaseOfferIapOfOfferStack(const std::string& /*skuId*/) {}
void InAppPurchaseScript::PurchaseOfferIapOfIapMenuUiElement(const std::string& /*skuId*/) {}
void InAppPurchaseScript::purchaseFailedEvent(int /*item*/, const std::string& /*reason*/) {}
engine::GameObject* InAppPurchaseScript::loadingScreen() { return nullptr; }
void InAppPurchaseScript::set_isOperationTimerStart(bool value) { isOperationTimerStart = value; }
void InAppPurchaseScript::set_operationTimeOutValue(int /*seconds*/) {}

}  // namespace store
