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

// Where one record of an object of records lies in its text.
struct RecordSpan {
  std::string key;
  size_t at = 0;
  size_t size = 0;
  // The record is an array whose first item is an object (a level's shape).
  bool leadsWithObject = false;
};

// A look over a text of records that builds nothing: true with each record's
// place when TryParseRecords would read the text with no fault and no record
// left out, and then JsonNode::TryParse of a record's span gives the value
// TryParseRecords puts under its key. False when it cannot vouch for the
// text: a fault, but also a member name that is not plain ASCII or holds an
// escape, or a record's key given twice; TryParseRecords decides those.
bool LocateRecords(std::string_view text, std::vector<RecordSpan>& out);

}  // namespace engine
