#pragma once
// What a serializer sees of a typed value, so that serializers can be swapped
// at run time although C++ has no virtual templates. A value is either simple
// (bool, char, an integer, float, double or std::string), which a serializer
// writes as its own text, or structured (records with TRV_JSON_FIELDS, lists,
// maps, optionals), which it writes as JSON.
//
// A record that may be absent is read as std::optional<Record>: empty text
// gives nothing, as an absent class-typed value would be.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonRecord.h"
#include "engine/text/Number.h"

namespace serialdetail {

template <class T>
concept Simple = std::is_same_v<T, std::string> || std::is_arithmetic_v<T>;

template <class T>
std::string ToText(const T& v) {
  if constexpr (std::is_same_v<T, std::string>) {
    return v;
  } else if constexpr (std::is_same_v<T, bool>) {
    return engine::ToString(v);
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, v);
  } else if constexpr (std::is_floating_point_v<T>) {
    return engine::ToString(v);
  } else {
    return std::to_string(v);
  }
}

// The platform's conversion of text to T (invariant culture). Bad text throws
// engine::FormatException; a number that does not fit engine::OverflowException.
template <class T>
T FromText(std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    return engine::Parse<bool>(text);
  } else if constexpr (std::is_same_v<T, char>) {
    if (text.size() != 1) throw engine::FormatException("String must be exactly one character long.");
    return text.front();
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    return engine::Parse<T>(text);
  } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, uint32_t> ||
                       std::is_same_v<T, uint64_t>) {
    return engine::Parse<T>(text);
  } else if constexpr (std::is_signed_v<T>) {
    const int64_t wide = engine::Parse<int64_t>(text);
    if (wide < std::numeric_limits<T>::min() || wide > std::numeric_limits<T>::max())
      throw engine::OverflowException("Value was either too large or too small.");
    return static_cast<T>(wide);
  } else {
    const uint64_t wide = engine::Parse<uint64_t>(text);
    if (wide > std::numeric_limits<T>::max())
      throw engine::OverflowException("Value was either too large or too small.");
    return static_cast<T>(wide);
  }
}

}  // namespace serialdetail

class SerialValue {
 public:
  template <class T>
  static SerialValue Of(const T& value) {
    SerialValue v;
    v.value_ = &value;
    v.simple_ = serialdetail::Simple<T>;
    if constexpr (serialdetail::Simple<T>) {
      v.text_ = [](const void* p) { return serialdetail::ToText(*static_cast<const T*>(p)); };
    } else {
      v.json_ = [](const void* p) { return engine::ToJsonNode(*static_cast<const T*>(p)); };
    }
    return v;
  }

  bool simple() const { return simple_; }
  // Simple values: their own text form ("42", "True", "1.5").
  std::string Text() const { return text_(value_); }
  // Structured values: their JSON.
  engine::JsonNode Json() const { return json_(value_); }

 private:
  const void* value_ = nullptr;
  bool simple_ = false;
  std::string (*text_)(const void*) = nullptr;
  engine::JsonNode (*json_)(const void*) = nullptr;
};

class SerialTarget {
 public:
  template <class T>
  static SerialTarget Of(T& out) {
    SerialTarget t;
    t.out_ = &out;
    t.simple_ = serialdetail::Simple<T>;
    t.empty_ = [](void* p) { *static_cast<T*>(p) = T{}; };
    if constexpr (serialdetail::Simple<T>) {
      t.text_ = [](void* p, std::string_view text) { *static_cast<T*>(p) = serialdetail::FromText<T>(text); };
    } else {
      t.json_ = [](void* p, const engine::JsonNode& node, const engine::JsonReadOptions& options) {
        T read{};
        if (!engine::FromJsonNode(node, read, options))
          throw engine::JsonParseError("JSON value does not fit the expected type");
        *static_cast<T*>(p) = std::move(read);
      };
    }
    return t;
  }

  bool simple() const { return simple_; }
  // The empty value: nothing, zero, false or an empty text.
  void SetEmpty() { empty_(out_); }
  // Simple targets.
  void SetFromText(std::string_view text) { text_(out_, text); }
  // Structured targets; a misfit throws engine::JsonParseError.
  void SetFromJson(const engine::JsonNode& node, const engine::JsonReadOptions& options = {}) {
    json_(out_, node, options);
  }

 private:
  void* out_ = nullptr;
  bool simple_ = false;
  void (*empty_)(void*) = nullptr;
  void (*text_)(void*, std::string_view) = nullptr;
  void (*json_)(void*, const engine::JsonNode&, const engine::JsonReadOptions&) = nullptr;
};
