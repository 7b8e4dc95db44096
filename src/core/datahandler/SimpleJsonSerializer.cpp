#include "core/datahandler/SimpleJsonSerializer.h"

#include <string>

void SimpleJsonSerializer::DeserializeValue(std::string_view text, SerialTarget& target) {
  if (text.empty()) {
    target.SetEmpty();
    return;
  }
  if (target.simple()) {
    target.SetFromText(text);
    return;
  }
  engine::JsonNode root;
  std::string error;
  if (!engine::JsonNode::ParseStrict(text, root, &error)) throw engine::JsonParseError(error);
  if (root.IsNull()) {
    target.SetEmpty();
    return;
  }
  target.SetFromJson(root);
}

std::string SimpleJsonSerializer::SerializeValue(const SerialValue& value) {
  return value.simple() ? value.Text() : value.Json().Dump();
}
