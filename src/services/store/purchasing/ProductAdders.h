#pragma once
// The product registration: before the store starts, each adder declares one
// family of product ids as consumables: the older store's fixed ids, the
// catalogue's, the newer features' remote records and the server-controlled
// store file's. The configuration holds each id once; an empty id is never
// declared.

#include <memory>
#include <string>
#include <vector>

#include "platform/store/StoreClient.h"

namespace store {

class IProductAdder {
 public:
  virtual ~IProductAdder() = default;
  virtual const char* Name() const = 0;
  virtual void AddProducts(platform::store::StoreConfiguration& configuration) const = 0;
};

class ProductAdderFactory {
 public:
  // One new adder of each kind, in declaration order.
  static std::vector<std::unique_ptr<IProductAdder>> CreateProductAdders();
};

// The older store's fixed ids, in the adders' order: the streets, the
// tickets, the coin and gem packs, the special offers and the persistent
// starter packs.
std::vector<std::string> FixedProductIds();

// Declares id as a consumable unless it is empty.
void AddConsumable(platform::store::StoreConfiguration& configuration, const std::string& id);

}  // namespace store
