#pragma once
// The fields of a remote-configuration value that is an experiment: a JSON
// object with "runningStatus", "experimentName", "variantName" and
// "experimentData" (RemoteConfigWrapper.GetDictData). The dispatch pass reads
// the four and hands the experiment's data on as text:
//
//   JsonNode values;
//   if (JsonNode::TryParse(remoteValue, values) && values.IsObject()) {
//     std::string why;
//     std::optional<bool> running = GetDictFlag(values, "runningStatus", why);
//     std::optional<std::string> data = GetDictText(values, "experimentData");
//   }

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"

namespace liveops::handlers {

// A field as text: "experimentData" holding an object is that object's JSON;
// a text field is its text; any other field its JSON value's text. Nothing
// when the field is missing.
std::optional<std::string> GetDictText(const engine::JsonNode& values, std::string_view key);

// A field as a flag: a JSON boolean, or the text "true"/"false" in any letter
// case. Nothing, with why set, when the field is missing or is anything else.
std::optional<bool> GetDictFlag(const engine::JsonNode& values, std::string_view key, std::string& why);

}  // namespace liveops::handlers
