#pragma once
// The forgiving JSON reader (JsonNode::TryParse) for a text that is an object
// of records, as a level file is ({"Level1": [...], "Level2": [...]}): one
// record that cannot be read costs that record, not the whole text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonNode.h"

namespace engine {

// A record left out by TryParseRecords, and why.
struct RefusedRecord {
  std::string key;
  std::string why;
};

// As JsonNode::TryParse, but a record holding an object whose names would
// meet when written is left out of `out` and listed in `refused`, so the other
// records are kept. Any other fault, and names that meet among the records'
// own keys, refuse the whole text as TryParse does.
bool TryParseRecords(std::string_view text, JsonNode& out, std::vector<RefusedRecord>& refused,
                     std::string* error = nullptr);

}  // namespace engine
