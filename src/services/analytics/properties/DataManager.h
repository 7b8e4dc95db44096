#pragma once
// Where a player property waits while it cannot be sent: the preference under
// the property's own name, through its listed key (PropertyKeys.h). Each kind
// parks as follows and reads back nothing when the stored value is its
// "nothing parked" mark, or outside the kind's codes:
//
//   kind   stored as            nothing parked when
//   int    integer              absent or -1
//   float  float                absent or -1.0
//   bool   1 (true) / 0 (false) absent or any integer but 0 and 1
//   date   text                 absent or "0"
//   text   text                 absent or "-1"
//   day    0, 1, 2; -1 absent   absent or any integer but 0, 1 and 2
//
// A value stored under another type reads as nothing parked (the store notes
// the damage and keeps the stored value aside). Only the properties read or
// write these keys. Main thread only.

#include <optional>

#include "services/analytics/properties/PropertyCatalogue.h"

namespace TopicsAndProperties {

class DataManager {
 public:
  DataManager() = delete;

  // The parked value of the row's property; nothing when none is parked.
  static std::optional<PropertyValue> Read(const PropertyRow& row);
  // Parks the value, over any value parked before. The value must be one the
  // row's kind accepts.
  static void Write(const PropertyRow& row, const PropertyValue& value);
  // Whether anything, a mark included, is stored under the row's key.
  static bool Has(const PropertyRow& row);
  // Deletes the key when it is stored.
  static void Remove(const PropertyRow& row);
};

}  // namespace TopicsAndProperties
