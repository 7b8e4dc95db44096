#pragma once
// Number text of the invariant culture, as the platform writes and reads it:
// standard formats (D, N, F, E, G, P, C, X, R), custom patterns (0 # . , % ‰ E0
// ; sections, 'quoted' and \escaped literals), shortest round-trip float text,
// and the integer, float and bool parses.
//
// Rounding, in one place:
// - Format strings ("N0", "F2", "0.##", "{0:0}") round half away from zero on the
//   exact decimal value of the number: 2.5 "F0" is "3", 0.125 "F2" is "0.13",
//   but 1.005 "F2" is "1.00" because the double just below 1.005 is stored.
// - Custom patterns on floating values first round to 15 significant digits
//   (double) or 7 (float), as the platform does for compatibility, then to the
//   pattern's places.
// - Round() below is the platform's Math.Round: half to even unless told
//   otherwise (Round(2.5) is 2, Round(3.5) is 4).
// A negative floating value that rounds to zero keeps its sign ("-0.00"), as the
// platform's floating formatting does; integers never print "-0".

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

enum class MidpointRounding {
  ToEven = 0,
  AwayFromZero = 1,
  ToZero = 2,
  ToNegativeInfinity = 3,
  ToPositiveInfinity = 4
};

// Math.Round(value, digits, mode): digits 0..15 (else ArgumentOutOfRangeException);
// values of magnitude 1e16 and more come back unchanged.
double Round(double value, int digits = 0, MidpointRounding mode = MidpointRounding::ToEven);
inline double Round(double value, MidpointRounding mode) { return Round(value, 0, mode); }

namespace number_internal {
std::string FormatSigned(int64_t value, int byteWidth, std::string_view format);
std::string FormatUnsigned(uint64_t value, int byteWidth, std::string_view format);
}  // namespace number_internal

template <class T>
concept FormattableInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// Integers: "" or "G" plain digits, "D5" at least five digits, "X"/"x" hex of the
// type's two's complement (-1 as int is "FFFFFFFF"), "N0" grouped, "F2", "P",
// "E", "C", or a custom pattern ("00", "#,0", "0.##"). A bad standard letter
// ("R", "Q") throws FormatException.
template <FormattableInteger T>
std::string ToString(T value, std::string_view format = {}) {
  if constexpr (std::is_signed_v<T>)
    return number_internal::FormatSigned(static_cast<int64_t>(value), static_cast<int>(sizeof(T)), format);
  else
    return number_internal::FormatUnsigned(static_cast<uint64_t>(value), static_cast<int>(sizeof(T)), format);
}

// The shortest text that reads back to the same value, laid out as the
// platform's "G" does: fixed notation unless the decimal exponent is at least 9
// (float) / 17 (double) or below -4, then "1E+17", "1E-05". "-0" for negative
// zero; "NaN", "Infinity", "-Infinity".
std::string ToString(float value);
std::string ToString(double value);
// Floating values with a standard format ("F2", "N0", "E3", "G4", "R", "P") or a
// custom pattern. "D" and "X" throw FormatException.
std::string ToString(float value, std::string_view format);
std::string ToString(double value, std::string_view format);
// "True" / "False".
std::string ToString(bool value);

// Invariant parses. Integers: surrounding white space and one leading sign, then
// digits only ("1,000", "1.0", "0x10" fail). Floats: also a decimal point,
// group separators after the first digit ("1,000.5"), an exponent, and
// "Infinity"/"NaN" in any letter case; too large reads as infinity. Booleans:
// "True"/"False" in any letter case, white space trimmed. Try* return false and
// set 0 on failure; Parse<T> throws FormatException, or OverflowException for an
// integer out of range.
bool TryParse(std::string_view text, int32_t& result);
bool TryParse(std::string_view text, int64_t& result);
bool TryParse(std::string_view text, uint32_t& result);
bool TryParse(std::string_view text, uint64_t& result);
bool TryParse(std::string_view text, float& result);
bool TryParse(std::string_view text, double& result);
bool TryParse(std::string_view text, bool& result);

template <class T>
T Parse(std::string_view text);
template <>
int32_t Parse<int32_t>(std::string_view text);
template <>
int64_t Parse<int64_t>(std::string_view text);
template <>
uint32_t Parse<uint32_t>(std::string_view text);
template <>
uint64_t Parse<uint64_t>(std::string_view text);
template <>
float Parse<float>(std::string_view text);
template <>
double Parse<double>(std::string_view text);
template <>
bool Parse<bool>(std::string_view text);

}  // namespace engine
