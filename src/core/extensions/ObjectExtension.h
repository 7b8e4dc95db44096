#pragma once
// The in-house null rule for any value: absent (a null pointer, an empty
// optional) or a blank text counts as null; any other value does not. Also
// the kind tests the JSON conversions use.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/extensions/StringExtension.h"

namespace Vessik::Core::Extensions {

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

template <class T>
concept TextLike = std::is_convertible_v<const T&, std::string_view>;

template <class T>
concept PointerLike = (std::is_pointer_v<T> && !TextLike<T>) || IsSmartPointer<T>::value;

}  // namespace detail

class ObjectExtension {
 public:
  template <class T>
  static bool IsNull(const T& obj) {
    if constexpr (std::is_null_pointer_v<T>) {
      return true;
    } else if constexpr (std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>) {
      return StringExtension::IsNullOrEmpty(static_cast<const char*>(obj));
    } else if constexpr (detail::TextLike<T>) {
      return StringExtension::IsNullOrEmpty(std::string_view(obj));
    } else if constexpr (detail::PointerLike<T>) {
      if (!obj) return true;
      using Pointee = std::remove_cvref_t<decltype(*obj)>;
      if constexpr (detail::TextLike<Pointee>) return StringExtension::IsNullOrEmpty(std::string_view(*obj));
      return false;
    } else if constexpr (detail::IsOptional<T>::value) {
      return !obj.has_value() || IsNull(*obj);
    } else {
      return false;
    }
  }
  template <class T>
  static bool IsNotNull(const T& obj) {
    return !IsNull(obj);
  }

  // 16-, 32- and 64-bit integers of either sign, float and double; not bytes,
  // characters or bool.
  template <class T>
  static constexpr bool IsNumberType() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool> || std::is_same_v<U, char> || std::is_same_v<U, wchar_t> ||
                  std::is_same_v<U, char8_t> || std::is_same_v<U, char16_t> || std::is_same_v<U, char32_t>)
      return false;
    else if constexpr (std::is_integral_v<U>)
      return sizeof(U) == 2 || sizeof(U) == 4 || sizeof(U) == 8;
    else
      return std::is_same_v<U, float> || std::is_same_v<U, double>;
  }
  template <class T>
  static constexpr bool IsNumber(const T&) {
    return IsNumberType<T>();
  }

  // A text, a bool or a number.
  template <class T>
  static constexpr bool IsPrimitiveTypeOf() {
    using U = std::remove_cvref_t<T>;
    return detail::TextLike<U> || std::is_same_v<U, bool> || IsNumberType<U>();
  }
  template <class T>
  static constexpr bool IsPrimitiveType(const T&) {
    return IsPrimitiveTypeOf<T>();
  }

  // A key-value table (any map type).
  template <class T>
  static constexpr bool IsKVPObject(const T&) {
    return requires {
      typename T::key_type;
      typename T::mapped_type;
    };
  }

  // Whether obj is a T or derives from one (a null pointer is not).
  template <class T, class U>
  static bool IsA(const U* obj) {
    if (!obj) return false;
    if constexpr (std::is_base_of_v<T, U> || std::is_same_v<T, U>)
      return true;
    else if constexpr (std::is_polymorphic_v<U>)
      return dynamic_cast<const T*>(obj) != nullptr;
    else
      return false;
  }
  template <class T, class U>
  static bool IsA(const std::shared_ptr<U>& obj) {
    return IsA<T>(obj.get());
  }
  template <class T, class U>
  static bool IsA(const U& obj) requires(!std::is_pointer_v<U> && !detail::IsSmartPointer<U>::value) {
    return IsA<T>(&obj);
  }
};

}  // namespace Vessik::Core::Extensions
