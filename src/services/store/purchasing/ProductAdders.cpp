/*
 * Turns several sources of product ids into consumable declarations on one store configuration.
 * The factory makes the adders in a set order; a caller runs AddProducts on each, and every id
 * passes through AddConsumable, which drops empty ones. Fixed families hand their table to the
 * adder when it is made, while the festival, catalogue, remote and server adders ask for their ids
 * at the moment AddProducts runs. FixedProductIds gives the built-in part of the same ids as a
 * plain list, without a configuration.
 */
#include "services/store/purchasing/ProductAdders.h"

#include <span>
#include <string_view>

#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/ministore/MiniStore.h"
#include "services/store/purchasing/IAPProducts.h"
#include "services/store/serverfiles/ServerStoreFiles.h"
#include "services/store/street/StreetPurchase.h"

namespace store {
namespace {

using platform::store::StoreConfiguration;

// The tables hold string views, so each id is copied into a string before it reaches
// AddConsumable.
void AddFixedIds(StoreConfiguration& configuration, std::span<const std::string_view> ids) {
  for (std::string_view id : ids) AddConsumable(configuration, std::string(id));
}

// An adder of a fixed list.
class FixedProductAdder final : public IProductAdder {
 public:
  // Neither the name nor the ids are copied: both must outlive the adder, so pass a string literal
  // and a table that stays in place, not a temporary.
  FixedProductAdder(const char* name, std::span<const std::string_view> ids) : name_(name), ids_(ids) {}
  const char* Name() const override { return name_; }
  void AddProducts(StoreConfiguration& configuration) const override { AddFixedIds(configuration, ids_); }

 private:
  const char* name_;
  std::span<const std::string_view> ids_;
};

// The special offers: the festival pass's ids held at this store start,
// then the fixed ones.
class AddSpecialOfferProducts final : public IProductAdder {
 public:
  const char* Name() const override { return "AddSpecialOfferProducts"; }
  void AddProducts(StoreConfiguration& configuration) const override {
    // The pass ids are read here and not kept in the adder, so ids set through SetFestivalPassIds
    // after the adder was made are still the ones declared.
    AddConsumable(configuration, IAPProducts::skuBattlePass());
    AddConsumable(configuration, IAPProducts::skuBattlePassDiscount());
    AddFixedIds(configuration, IAPProducts::SpecialOfferProducts());
  }
};

class AddIAPDataProducts final : public IProductAdder {
 public:
  const char* Name() const override { return "AddIAPDataProducts"; }
  void AddProducts(StoreConfiguration& configuration) const override {
    for (const std::string& id : catalogue::IAPDependency::CatalogueSkuIds()) AddConsumable(configuration, id);
  }
};

// The newer features' remote records (starter pack, rolling offers, street
// unlock, merge event deal, limited-time deal, Play Points, no-ads offer,
// piggy bank, mini store): each declares the ids its record names once that
// feature keeps one.
class AddProductsFromFirebase final : public IProductAdder {
 public:
  const char* Name() const override { return "AddProductsFromFirebase"; }
  // Goes through the streets, the mini store and then the controller's receivers. Without a
  // controller the receivers are left out, and a receiver with no productIds function is skipped,
  // since calling an empty one would throw.
  void AddProducts(StoreConfiguration& configuration) const override {
    for (const std::string& id : street::ProductIds()) AddConsumable(configuration, id);
    for (const std::string& id : ministore::ProductIds()) AddConsumable(configuration, id);
    // The feature receivers' products (the no-ads offer's two).
    if (const InAppPurchaseScript* controller = InAppPurchaseScript::Instance())
      for (const InAppPurchaseScript::PurchaseReceiver& receiver : controller->purchaseReceivers)
        if (receiver.productIds)
          for (const std::string& id : receiver.productIds()) AddConsumable(configuration, id);
  }
};

// The server-controlled store files' SKUs, once the files are loaded.
class AddServerIAPProducts final : public IProductAdder {
 public:
  const char* Name() const override { return "AddServerIAPProducts"; }
  void AddProducts(StoreConfiguration& configuration) const override {
    for (const std::string& id : serverfiles::ServerProductIds()) AddConsumable(configuration, id);
  }
};

}  // namespace

// The one place where the adders' ids become products, so the empty check and the consumable type
// hold for all of them.
void AddConsumable(StoreConfiguration& configuration, const std::string& id) {
  if (!id.empty()) configuration.AddProduct(id, platform::store::ProductType::Consumable);
}

// The order follows the factory's, with the two pass ids just ahead of the special offers as in
// AddSpecialOfferProducts. A fixed family added to the factory must be added here too. The strings
// are copies, so a later change of the pass ids does not reach a list already returned.
std::vector<std::string> FixedProductIds() {
  std::vector<std::string> ids;
  auto append = [&ids](std::span<const std::string_view> table) {
    for (std::string_view id : table) ids.emplace_back(id);
  };
  append(IAPProducts::LocationProducts());
  append(IAPProducts::TicketProducts());
  append(IAPProducts::CoinAndGemProducts());
  ids.push_back(IAPProducts::skuBattlePass());
  ids.push_back(IAPProducts::skuBattlePassDiscount());
  append(IAPProducts::SpecialOfferProducts());
  append(IAPProducts::PersistentStarterProducts());
  return ids;
}

// The caller owns the adders.
std::vector<std::unique_ptr<IProductAdder>> ProductAdderFactory::CreateProductAdders() {
  std::vector<std::unique_ptr<IProductAdder>> adders;
  adders.push_back(std::make_unique<FixedProductAdder>("AddLocationPurchaseProducts", IAPProducts::LocationProducts()));
  adders.push_back(std::make_unique<FixedProductAdder>("AddTicketProducts", IAPProducts::TicketProducts()));
  adders.push_back(std::make_unique<AddIAPDataProducts>());
  adders.push_back(std::make_unique<AddProductsFromFirebase>());
  adders.push_back(std::make_unique<FixedProductAdder>("AddCoinsNGemProducts", IAPProducts::CoinAndGemProducts()));
  adders.push_back(std::make_unique<AddSpecialOfferProducts>());
  adders.push_back(
      std::make_unique<FixedProductAdder>("AddPersistentStarterProducts", IAPProducts::PersistentStarterProducts()));
  adders.push_back(std::make_unique<AddServerIAPProducts>());
  return adders;
}

}  // namespace store
