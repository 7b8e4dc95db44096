#pragma once
// A request's JSON body read into nlohmann::json, as nlohmann::json::parse
// reads it (the same values, the same types, the last of a repeated key), at
// a fraction of its cost on a big body: the texts, which are most of a cloud
// save's bytes, are checked and copied in one pass. Anything this reader does
// not take on its own (a text with escapes, a number, a malformed body) goes
// to nlohmann, so what it accepts and the reason it refuses stay nlohmann's.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform::backend {

// The body's value in *into; the reason it is refused, else empty. A body
// whose objects and arrays nest deeper than maxDepth is refused.
std::string ParseJsonBody(std::string_view body, nlohmann::json& into, int maxDepth);

// How many bytes from the start of text JSON writes and reads as they stand
// inside quotes: up to the first quote, backslash, control character or byte
// beyond ASCII (a Base64 text is plain all through).
std::size_t PlainJsonTextLength(std::string_view text);

}  // namespace platform::backend
