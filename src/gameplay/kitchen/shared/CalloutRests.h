#pragma once

// A kitchen's order callouts back at their rest sizes, read from a table:
// the rows say which callouts rest at which size, the first row that takes
// a callout decides, and a callout no row takes keeps its size. A row reads
// the callout's product id from its name (CalloutId: the dessert callout
// "SpecialItem2" has none) or from its ProductDetails, matches one id or a
// test on the id, and rests the callout at an entry of the kitchen's
// deliveryItemOrignalScale or at a size of its own.
//
//   inline constexpr streetkitchen::CalloutRest kCalloutRests[] = {
//       {.test = &K::IsPlateDish, .element = kPlateDishScale},
//       {.id = K::kDanishPastryId, .fixedRest = 0.9f},
//   };
//   void K::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, kCalloutRests); }
//
// Main thread only.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Transform.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/shared/OrderServe.h"

namespace streetkitchen {

// Where a row reads a callout's product id.
enum class CalloutKey : unsigned char { Name, Record };

struct CalloutRest {
  CalloutKey key = CalloutKey::Name;
  int id = -1;                                    // the one id the row takes, unless `test` is given
  bool (*test)(int productId) = nullptr;          // the ids the row takes
  size_t element = 0;                             // the entry of deliveryItemOrignalScale the callout rests at
  std::optional<float> fixedRest = std::nullopt;  // or the rest size itself
};

// `callout` at the rest size of the first row of `rows` that takes it
// (entries past the end of `restScales` are 0); unchanged when none does.
template <class Rows>
void RestCalloutBy(engine::Transform* callout, const std::vector<float>& restScales, const Rows& rows) {
  const std::optional<int> named = CalloutId(callout);
  const auto* record = callout->GetComponent<ProductDetails>();
  for (const CalloutRest& row : rows) {
    std::optional<int> id = named;
    if (row.key == CalloutKey::Record) id = record ? std::optional<int>(record->ID) : std::nullopt;
    if (!id || !(row.test ? row.test(*id) : *id == row.id)) continue;
    const float s = row.fixedRest ? *row.fixedRest : RestScaleAt(restScales, row.element);
    callout->set_localScale({s, s, 1});
    return;
  }
}

// Both forms of a kitchen's ResetCustomerOrderScale from its table: the
// callouts of every customer, or of the customer with that number.
template <class Kitchen, class Rows>
void RestCallouts(Kitchen& k, const Rows& rows) {
  ResetOrderCallouts(
      [&k, &rows](engine::Transform* callout) { RestCalloutBy(callout, k.deliveryItemOrignalScale, rows); });
}
template <class Kitchen, class Rows>
void RestCallouts(Kitchen& k, int customerNumber, const Rows& rows) {
  ResetOrderCallouts(customerNumber, [&k, &rows](engine::Transform* callout) {
    RestCalloutBy(callout, k.deliveryItemOrignalScale, rows);
  });
}

}  // namespace streetkitchen
