#pragma once
// The game data text ("ProductData/ServerData") is read at start-up by the
// upgrade catalogue, the missions and the achievements, one after another in
// the same frame. ReadGameDataTree parses it once for all three: the tree of
// the text is kept to the end of the frame in which it was parsed, for the
// next reader of the same text, and let go then, so it does not stay in
// memory for the run. A text that does not parse gives null and the error to
// each reader, as a parse of its own would.

#include <memory>
#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"

namespace Utilities {

std::shared_ptr<const engine::JsonNode> ReadGameDataTree(std::string_view text, std::string* error = nullptr);

}  // namespace Utilities
