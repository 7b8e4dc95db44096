#pragma once
// One member of a large JSON object, read strictly without building the rest.

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"

namespace engine {

// JsonNode::ParseStrict for a text that must be one JSON object of which only
// the member `name` is wanted: the whole text is checked as ParseStrict checks
// it, but only that member is built (a repeated name's last value, as the tree
// keeps it). False where ParseStrict would refuse the text or its root is no
// object; `member` is empty where the object has no such member. (MemberText
// spans one member's text and checks nothing else.)
bool ParseStrictMember(std::string_view text, std::string_view name, std::optional<JsonNode>& member,
                       std::string* error = nullptr);

}  // namespace engine
