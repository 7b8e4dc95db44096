#pragma once
// The platform store as the purchase road's tests play it.

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/StoreClient.h"

namespace store::fakes {

// The platform store as the wrapper sees it: the products it sells, the
// purchases started and the ones confirmed.
class FakeStoreController : public platform::store::StoreController {
 public:
  std::vector<platform::store::Product> sold;
  std::vector<std::string> initiated;
  std::vector<std::string> confirmed;

  void Sell(const std::string& id, const std::string& price, double value, const std::string& currency = "USD",
            bool available = true) {
    platform::store::Product p;
    p.definition.id = id;
    p.availableToPurchase = available;
    p.localizedPriceString = price;
    p.localizedPrice = value;
    p.isoCurrencyCode = currency;
    sold.push_back(p);
  }
  std::vector<platform::store::Product> products() const override { return sold; }
  const platform::store::Product* WithID(const std::string& id) const override {
    for (const auto& p : sold)
      if (p.definition.id == id) return &p;
    return nullptr;
  }
  void InitiatePurchase(const std::string& productId) override { initiated.push_back(productId); }
  void ConfirmPendingPurchase(const platform::store::Product& product) override {
    confirmed.push_back(product.transactionID);
  }
  // The last fetch asked for, and its two answers.
  std::set<platform::store::ProductDefinition> fetched;
  std::function<void()> fetchSucceeded;
  std::function<void(platform::store::InitializationFailureReason, std::string)> fetchFailed;
  void FetchAdditionalProducts(
      const std::set<platform::store::ProductDefinition>& products, std::function<void()> onSuccess,
      std::function<void(platform::store::InitializationFailureReason, std::string)> onFailure) override {
    fetched = products;
    fetchSucceeded = std::move(onSuccess);
    fetchFailed = std::move(onFailure);
  }
};
class FakeExtensions : public platform::store::ExtensionProvider {};
}  // namespace store::fakes
