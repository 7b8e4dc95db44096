/*
 * Both readers share one lookup, in which a value that is not an object counts as a missing field,
 * so a caller may pass in whatever was parsed and gets nothing back instead of an error.
 */
#include "services/liveops/handlers/ExperimentFields.h"

#include <algorithm>
#include <cctype>

namespace liveops::handlers {

std::optional<std::string> GetDictText(const engine::JsonNode& values, std::string_view key) {
  const engine::JsonNode* field = values.IsObject() ? values.Find(key) : nullptr;
  if (!field) return std::nullopt;
  if (field->IsString()) return field->Value();
  if (field->IsObject() || field->IsArray()) return field->Dump();
  return field->Value();
}

// An answer leaves why untouched, so only the returned optional tells success from failure.
std::optional<bool> GetDictFlag(const engine::JsonNode& values, std::string_view key, std::string& why) {
  const engine::JsonNode* field = values.IsObject() ? values.Find(key) : nullptr;
  if (!field) {
    why = "the experiment has no \"" + std::string(key) + "\"";
    return std::nullopt;
  }
  if (field->IsBool()) return field->AsBool();
  if (field->IsString()) {
    std::string text = field->Value();
    // Taking unsigned char keeps tolower defined for bytes above 127. "TRUE" becomes "true" and
    // matches; "1" or "true " matches neither word and ends in why.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true") return true;
    if (text == "false") return false;
  }
  why = "the experiment's \"" + std::string(key) + "\" is not a flag: " + field->Dump();
  return std::nullopt;
}

}  // namespace liveops::handlers
