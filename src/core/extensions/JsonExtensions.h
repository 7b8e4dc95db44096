#pragma once
// Objects to and from JSON text with the general-purpose reader of the newer
// modules (keys in any letter case, enumeration names, numbers in text), and
// conversion of one object into another type through JSON. Records declare
// their fields with TRV_JSON_FIELDS (engine/json/JsonRecord.h).

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/extensions/ObjectExtension.h"
#include "core/extensions/StringExtension.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonRecord.h"

namespace Vessik::Core::Extensions {

enum class Formatting { None = 0, Indented = 1 };

class JsonExtensions {
 public:
  // Compact unless changed (nothing in the game changes it).
  static inline Formatting FormattingOption = Formatting::None;

  template <class T>
  static std::string ToJson(const T& obj) {
    return ToJson(obj, FormattingOption);
  }
  // A null pointer writes as null.
  template <class T>
  static std::string ToJson(const T& obj, Formatting formatting) {
    if constexpr (detail::PointerLike<T>) {
      if (!obj) return "null";
      return ToJson(*obj, formatting);
    } else {
      return engine::ToJson(obj, formatting == Formatting::Indented);
    }
  }

  // The T in the text; blank text or null gives the empty T. Text that is not
  // JSON, or JSON that does not fit T, throws engine::JsonParseError.
  template <class T>
  static T FromJson(std::string_view jsonData) {
    T out{};
    if (StringExtension::IsNullOrEmpty(jsonData)) return out;
    engine::JsonNode root;
    std::string error;
    if (!engine::JsonNode::ParseStrict(jsonData, root, &error)) throw engine::JsonParseError(error);
    if (root.IsNull()) return out;
    if (!engine::FromJsonNode(root, out, engine::JsonReadOptions::Lenient()))
      throw engine::JsonParseError("JSON value does not fit the expected type");
    return out;
  }

  // A T made from obj through its JSON text. An absent object (or blank text)
  // gives the empty T; a text, bool or number throws std::invalid_argument.
  template <class T, class U>
  static T ConvertTo(const U& obj) {
    if (ObjectExtension::IsNull(obj)) return T{};
    if constexpr (detail::PointerLike<U>) {
      return ConvertTo<T>(*obj);
    } else if constexpr (ObjectExtension::IsPrimitiveTypeOf<U>()) {
      throw std::invalid_argument("Primitive data type can't converted to Json.");
    } else if constexpr (std::is_same_v<U, engine::JsonNode>) {
      return FromJson<T>(obj.Dump());
    } else {
      return FromJson<T>(ToJson(obj, Formatting::None));
    }
  }

  static void ResetForTests() { FormattingOption = Formatting::None; }
};

}  // namespace Vessik::Core::Extensions
