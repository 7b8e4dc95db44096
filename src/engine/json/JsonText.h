#pragma once
// Text helpers shared by the JSON readers: invariant number parsing (the
// decimal point is always "."), and ASCII letter-case folding for the readers
// that match keys or names without regard to case.

#include <cstdint>
#include <string_view>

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
// read as infinity. Values so small they round to zero are within it.
bool IsBeyondDoubleRange(std::string_view text);

}  // namespace engine::jsontext
