#pragma once
// Text helpers shared by the JSON readers: invariant number parsing (the
// decimal point is always "."), and ASCII letter-case folding for the readers
// that match keys or names without regard to case.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace engine {

// Thrown by JsonNode::Dump rather than write one member name twice. The
// writer writes only valid UTF-8: a byte of a string value that is not UTF-8
// becomes U+FFFD, one of a member name its Latin-1 character, so names that
// differ stay different; only when that makes a name equal to another name
// of the same object is the tree refused.
class JsonWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine

namespace engine::jsontext {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Without surrounding blanks, tabs and line breaks.
std::string_view Trim(std::string_view s);

// The whole text must be the number. Integers also read from a whole number
// written with a fraction or exponent ("5.0", "1e3") when it fits.
bool ParseJsonInt64(std::string_view text, int64_t& out);
bool ParseJsonUInt64(std::string_view text, uint64_t& out);
// Finite values only; a value beyond the type's range fails.
bool ParseJsonDouble(std::string_view text, double& out);
bool ParseJsonFloat(std::string_view text, float& out);
// Whether a number's text names a value past the double range, which would
// read as infinity. Values so small they round to zero are within it. Both
// JsonNode readers refuse such a number with "number overflow parsing
// '1e400'", the strict reader's own words, so no reader holds a value that
// reads as infinity.
bool IsBeyondDoubleRange(std::string_view text);

// The text of one member's value in a JSON object's text, found without
// reading the rest into a tree: a reader that wants one table of a large
// document parses only that. Nullopt when the text is not an object, has no
// such member, or breaks off. The member name is matched as written (no
// escapes); the value is not checked, only spanned: its parse tells whether
// it reads.
std::optional<std::string_view> MemberText(std::string_view objectText, std::string_view name);

}  // namespace engine::jsontext
