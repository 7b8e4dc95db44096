#pragma once
// Composite formatting as the platform's String.Format does it, invariant
// culture: "{0}", "{1:D2}", "{0,5}", "{0,-8:N0}", "{{" and "}}" for braces.
//
//   Format("{0:00}:{1:00}", minutes, seconds)        -> "04:07"
//   Format("{0:D1}d:{1:D2}h", span.Days(), span.Hours())
//   Format("{0:%m}m:{0:%s}s", span)                  -> TimeSpan::ToString("%m") ...
//   Format("at {0:yyyy-MM-dd HH:mm:ss.fff}", DateTime::Now())
//
// Arguments: integers, float and double (each keeps its own type's text rules),
// bool ("True"), char, strings (a null const char* prints nothing), DateTime and
// TimeSpan, any type with ToString(std::string_view) or ToString() members, any
// type with a ToString(value) found next to it (the game's enumerations), and
// other enumerations as their number. A bad pattern or an index past the last
// argument throws FormatException.

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/Number.h"

namespace engine {

class FormatArg {
 public:
  template <class T>
  FormatArg(const T& value) {  // NOLINT: implicit on purpose, one per Format argument
    if constexpr (std::same_as<T, bool>) {
      kind_ = Kind::Bool;
      b_ = value;
    } else if constexpr (std::same_as<T, char>) {
      kind_ = Kind::Char;
      c_ = value;
    } else if constexpr (FormattableInteger<T>) {
      if constexpr (std::is_signed_v<T>) {
        kind_ = Kind::Signed;
        i_ = static_cast<int64_t>(value);
      } else {
        kind_ = Kind::Unsigned;
        u_ = static_cast<uint64_t>(value);
      }
      width_ = static_cast<int>(sizeof(T));
    } else if constexpr (std::same_as<T, float>) {
      kind_ = Kind::Float;
      f_ = value;
    } else if constexpr (std::same_as<T, double>) {
      kind_ = Kind::Double;
      d_ = value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      kind_ = Kind::String;
      if constexpr (std::is_pointer_v<T>) {
        s_ = value ? std::string_view(value) : std::string_view();
      } else {
        s_ = std::string_view(value);
      }
    } else {
      kind_ = Kind::Object;
      obj_ = &value;
      render_ = &RenderObject<T>;
    }
  }

  // The argument's text with the item's format ("" when the item has none).
  std::string Render(std::string_view format) const;

 private:
  enum class Kind { Bool, Char, Signed, Unsigned, Float, Double, String, Object };

  template <class T>
  static std::string RenderObject(const void* p, std::string_view format) {
    const T& v = *static_cast<const T*>(p);
    if constexpr (requires {
                    { v.ToString(format) } -> std::convertible_to<std::string>;
                  }) {
      return v.ToString(format);
    } else if constexpr (requires {
                           { v.ToString() } -> std::convertible_to<std::string>;
                         }) {
      return v.ToString();
    } else if constexpr (requires {
                           { ToString(v) } -> std::convertible_to<std::string>;
                         }) {
      return ToString(v);
    } else if constexpr (std::is_enum_v<T>) {
      return FormatArg(static_cast<std::underlying_type_t<T>>(v)).Render(format);
    } else {
      static_assert(sizeof(T) == 0, "engine::Format cannot print this argument type");
    }
  }

  Kind kind_ = Kind::String;
  int width_ = 0;
  bool b_ = false;
  char c_ = 0;
  int64_t i_ = 0;
  uint64_t u_ = 0;
  float f_ = 0;
  double d_ = 0;
  std::string_view s_;
  const void* obj_ = nullptr;
  std::string (*render_)(const void*, std::string_view) = nullptr;
};

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatArgs(pattern, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatArgs(pattern, std::span<const FormatArg>(list, sizeof...(Args)));
  }
}

}  // namespace engine
