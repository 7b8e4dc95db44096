#pragma once
// Simple values as their own text ("42", "True"), everything else as JSON
// with public fields under their names. Empty text reads as the empty value.

#include "core/datahandler/DataInterfaces.h"

class SimpleJsonSerializer : public ISerializer {
 public:
  SimpleJsonSerializer() = default;

 protected:
  // Text that does not convert throws engine::FormatException (simple values)
  // or engine::JsonParseError (structured ones).
  void DeserializeValue(std::string_view text, SerialTarget& target) override;
  std::string SerializeValue(const SerialValue& value) override;
};
