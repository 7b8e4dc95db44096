#pragma once

// A kitchen's CheckProduct as a table: which of its serve helpers takes a
// carried item on a customer's callout. The walk over the callouts, the
// refusal of a figure without its customer id and the steps after a serve
// are CheckProductOn's; a street only says, per kind of carried item, which
// product ids go to which helper.
//
// A row names one product id, a test on the id, or nothing (any id), and a
// helper: a member of the kitchen taking (customer, item), (customer, item,
// callout) or (customer, item, callout, productId), or any callable taking
// the kitchen first and then one of those. The first row that matches serves;
// an id no row matches is not served.
//
// Main thread only.

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/OrderServe.h"

namespace streetkitchen {

// One of the helper shapes a row takes.
template <class Serve, class Kitchen>
concept ServeHelper = std::is_invocable_v<Serve, Kitchen&, engine::Transform*, engine::Transform*> ||
    std::is_invocable_v<Serve, Kitchen&, engine::Transform*, engine::Transform*, engine::Transform*> ||
    std::is_invocable_v<Serve, Kitchen&, engine::Transform*, engine::Transform*, engine::Transform*, int>;

template <class Kitchen>
class ServeRow {
 public:
  using IdTest = bool (*)(int productId);

  template <ServeHelper<Kitchen> Serve>
  ServeRow(Serve serve) : serve_(Adapt(std::move(serve))) {}  // NOLINT(google-explicit-constructor)
  template <ServeHelper<Kitchen> Serve>
  ServeRow(int productId, Serve serve) : id_(productId), serve_(Adapt(std::move(serve))) {}
  template <ServeHelper<Kitchen> Serve>
  ServeRow(IdTest test, Serve serve) : test_(test), serve_(Adapt(std::move(serve))) {}

  bool Matches(int productId) const {
    if (test_) return test_(productId);
    return !id_ || *id_ == productId;
  }
  void Serve(Kitchen& k, engine::Transform* customer, engine::Transform* item, engine::Transform* callout,
             int productId) const {
    serve_(k, customer, item, callout, productId);
  }

 private:
  using T = engine::Transform*;
  using Call = std::function<void(Kitchen&, T, T, T, int)>;

  template <class Serve>
  static Call Adapt(Serve serve) {
    if constexpr (std::is_invocable_v<Serve, Kitchen&, T, T, T, int>)
      return [serve](Kitchen& k, T c, T i, T o, int id) { std::invoke(serve, k, c, i, o, id); };
    else if constexpr (std::is_invocable_v<Serve, Kitchen&, T, T, T>)
      return [serve](Kitchen& k, T c, T i, T o, int) { std::invoke(serve, k, c, i, o); };
    else
      return [serve](Kitchen& k, T c, T i, T, int) { std::invoke(serve, k, c, i); };
  }

  std::optional<int> id_;
  IdTest test_ = nullptr;
  Call serve_;
};

// The rows for a carried dish (it carries a ProductManager, matched by its
// productID) and for a carried product (a ProductDetails, matched by its ID).
template <class Kitchen>
struct ServeTable {
  std::vector<ServeRow<Kitchen>> dishes;
  std::vector<ServeRow<Kitchen>> products;
};

// A kitchen's CheckProduct: `item` handed to `customer` through CheckProductOn,
// each callout whose product id is the carried item's offered to the first
// row of `table` that matches it.
template <class Kitchen>
void ServeFromTable(Kitchen& k, engine::Transform* customer, engine::Transform* item, const char* refusedBy,
                    const ServeTable<Kitchen>& table) {
  CheckProductOn(k, customer, item, refusedBy,
                 [&](engine::Transform* callout, int id, ProductManager* dish, ProductDetails* product) {
                   if ((dish ? dish->productID : product->ID) != id) return;
                   for (const ServeRow<Kitchen>& row : dish ? table.dishes : table.products) {
                     if (!row.Matches(id)) continue;
                     row.Serve(k, customer, item, callout, id);
                     return;
                   }
                 });
}

}  // namespace streetkitchen
