/*
 * Converts a Primitive to text, flag, integer, floating value or date, with one function per
 * target kind. Each function picks its branch by the type the variant holds, and the ChangeType
 * template in the header chooses the function and passes the target's limits and name. Integers
 * are worked out at 64 bits and narrowed only after a range check, so the smaller types share the
 * same code. Failures leave as exceptions, and no default value is returned in their place.
 */
#include "core/storage/StoreValue.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/text/Number.h"

namespace Tarvello::Storage {
namespace storedetail {
namespace {

[[noreturn]] void Overflow(const char* typeName) {
  throw engine::OverflowException(std::string("Value was either too large or too small for an ") + typeName + ".");
}

// Being noreturn lets the visitor branches that call it end without a return value.
[[noreturn]] void BadCast(const char* from, const char* to) {
  throw InvalidCastException(std::string("Invalid cast from '") + from + "' to '" + to + "'.");
}

// Half to even, as the platform's conversion of a floating value to an integer.
double RoundToEven(double v) { return std::nearbyint(v); }

}  // namespace

std::string ToText(const Primitive& v) {
  return std::visit(
      [](const auto& x) -> std::string {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::string>) {
          return x;
        } else if constexpr (std::is_same_v<X, engine::DateTime>) {
          return x.ToString();
        } else if constexpr (std::is_same_v<X, int64_t> || std::is_same_v<X, uint64_t>) {
          return std::to_string(x);
        } else {
          return engine::ToString(x);  // bool, float, double
        }
      },
      v);
}

bool ToBool(const Primitive& v) {
  return std::visit(
      [](const auto& x) -> bool {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::string>) {
          return engine::Parse<bool>(x);
        } else if constexpr (std::is_same_v<X, engine::DateTime>) {
          BadCast("DateTime", "Boolean");
        } else {
          // Any non-zero number is true, and so is NaN, because NaN compares unequal to 0.
          return x != 0;
        }
      },
      v);
}

// Gets a 64-bit result from whichever type is held, then checks it against min and max. For an
// Int16 the text "70000" parses without trouble and is refused by the last check, as it is above
// 32767.
int64_t ToSigned(const Primitive& v, int64_t min, int64_t max, const char* typeName) {
  const int64_t result = std::visit(
      [&](const auto& x) -> int64_t {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::string>) {
          return engine::Parse<int64_t>(x);
        } else if constexpr (std::is_same_v<X, engine::DateTime>) {
          BadCast("DateTime", typeName);
        } else if constexpr (std::is_same_v<X, bool>) {
          return x ? 1 : 0;
        } else if constexpr (std::is_same_v<X, int64_t>) {
          return x;
        } else if constexpr (std::is_same_v<X, uint64_t>) {
          // Compared while still unsigned: after the cast 2^64 - 1 would be -1 and could pass the
          // range check below.
          if (x > static_cast<uint64_t>(max)) Overflow(typeName);
          return static_cast<int64_t>(x);
        } else {
          // Rounding comes before the range checks, so for an Int16 32767.4 becomes 32767 and
          // fits, while 32767.5 becomes 32768 and overflows.
          const double r = RoundToEven(static_cast<double>(x));
          // 2^63 itself does not fit; NaN fails both tests.
          if (!(r >= static_cast<double>(min) && r < 9223372036854775808.0)) Overflow(typeName);
          return static_cast<int64_t>(r);
        }
      },
      v);
  // Narrows to the target type; the floating branch above only made sure that the cast to int64_t
  // is defined.
  if (result < min || result > max) Overflow(typeName);
  return result;
}

uint64_t ToUnsigned(const Primitive& v, uint64_t max, const char* typeName) {
  const uint64_t result = std::visit(
      [&](const auto& x) -> uint64_t {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::string>) {
          return engine::Parse<uint64_t>(x);
        } else if constexpr (std::is_same_v<X, engine::DateTime>) {
          BadCast("DateTime", typeName);
        } else if constexpr (std::is_same_v<X, bool>) {
          return x ? 1 : 0;
        } else if constexpr (std::is_same_v<X, int64_t>) {
          // A negative value has to be caught before the cast, which would wrap it to a large
          // positive number.
          if (x < 0) Overflow(typeName);
          return static_cast<uint64_t>(x);
        } else if constexpr (std::is_same_v<X, uint64_t>) {
          return x;
        } else {
          const double r = RoundToEven(static_cast<double>(x));
          // The cast is defined only below 2^64, and NaN fails the test. -0.5 rounds to negative
          // zero, which passes and gives 0.
          if (!(r >= 0 && r < 18446744073709551616.0)) Overflow(typeName);
          return static_cast<uint64_t>(r);
        }
      },
      v);
  if (result > max) Overflow(typeName);
  return result;
}

double ToDouble(const Primitive& v) {
  return std::visit(
      [](const auto& x) -> double {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::string>) {
          return engine::Parse<double>(x);
        } else if constexpr (std::is_same_v<X, engine::DateTime>) {
          BadCast("DateTime", "Double");
        } else if constexpr (std::is_same_v<X, bool>) {
          return x ? 1.0 : 0.0;
        } else {
          // Integers beyond 2^53 may lose their low digits here, as a double holds 53 significant
          // bits.
          return static_cast<double>(x);
        }
      },
      v);
}

float ToFloat(const Primitive& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return engine::Parse<float>(*s);
  if (std::holds_alternative<engine::DateTime>(v)) BadCast("DateTime", "Single");
  if (const auto* f = std::get_if<float>(&v)) return *f;
  return static_cast<float>(ToDouble(v));
}

engine::DateTime ToDate(const Primitive& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return engine::DateTime::Parse(*s);
  if (const auto* d = std::get_if<engine::DateTime>(&v)) return *d;
  // Texts and dates have returned by now, so just flags and numbers get here; all number kinds
  // share one name in the message.
  BadCast(std::holds_alternative<bool>(v) ? "Boolean" : "Number", "DateTime");
}

}  // namespace storedetail

std::string PrimitiveText(const Primitive& value) { return storedetail::ToText(value); }

// json_ was set by Of for the same type that ptr_ points to, which makes its cast from void valid.
// A StoreValue that holds nothing gives the text "null".
std::string StoreValue::Text() const {
  if (primitive_) return PrimitiveText(*primitive_);
  if (json_) return json_(ptr_.get());
  return "null";
}

}  // namespace Tarvello::Storage
