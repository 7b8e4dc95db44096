#pragma once
// Values of any type kept by the caches of the preference and data stores
// (the game caches plain objects of any type), with the platform's general type
// conversion between texts, flags, numbers and dates, and the text form a
// value is saved as.
//
// Primitive types: std::string, bool, the 16-, 32- and 64-bit integers (signed
// and unsigned), float, double and engine::DateTime. Any other type is a
// record written and read as JSON (engine/json: TRV_JSON_FIELDS).
//
// Conversions follow the platform's general conversion:
//   to text      a flag as True/False, a number as its shortest round-trip
//                text, a date as "MM/dd/yyyy HH:mm:ss";
//   to a flag    "True"/"False" in any letter case (trimmed), a number as != 0;
//   to a number  invariant text (surrounding blanks, one sign), a flag as 0 or
//                1, floating values rounded half to even into integers; out of
//                range is engine::OverflowException;
//   to a date    the general invariant date parse;
// a bad text is engine::FormatException, a pair the conversion does not know
// (a date to a number, a record to anything else) InvalidCastException.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>

#include "engine/json/JsonRecord.h"
#include "engine/text/DateTime.h"

namespace Tarvello::Storage {

class InvalidCastException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
concept StoredPrimitive = std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_same_v<T, int16_t> ||
    std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, uint16_t> ||
    std::is_same_v<T, uint32_t> || std::is_same_v<T, uint64_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, engine::DateTime>;

template <class T>
concept StoredRecord = !StoredPrimitive<T> && engine::JsonRecord<T>;

template <class T>
concept Storable = StoredPrimitive<T> || StoredRecord<T>;

// A primitive value by its kind.
using Primitive = std::variant<std::string, bool, int64_t, uint64_t, float, double, engine::DateTime>;

template <StoredPrimitive T>
Primitive ToPrimitive(const T& v) {
  if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_same_v<T, float> ||
                std::is_same_v<T, double> || std::is_same_v<T, engine::DateTime>) {
    return v;
  } else if constexpr (std::is_signed_v<T>) {
    return static_cast<int64_t>(v);
  } else {
    return static_cast<uint64_t>(v);
  }
}

// The text form a primitive is saved as (dates as "MM/dd/yyyy HH:mm:ss").
std::string PrimitiveText(const Primitive& value);

namespace storedetail {
std::string ToText(const Primitive& v);
bool ToBool(const Primitive& v);
int64_t ToSigned(const Primitive& v, int64_t min, int64_t max, const char* typeName);
uint64_t ToUnsigned(const Primitive& v, uint64_t max, const char* typeName);
double ToDouble(const Primitive& v);
float ToFloat(const Primitive& v);
engine::DateTime ToDate(const Primitive& v);
}  // namespace storedetail

// The platform's general conversion of a primitive into T.
template <StoredPrimitive T>
T ChangeType(const Primitive& v) {
  using namespace storedetail;
  if constexpr (std::is_same_v<T, std::string>) {
    return ToText(v);
  } else if constexpr (std::is_same_v<T, bool>) {
    return ToBool(v);
  } else if constexpr (std::is_same_v<T, float>) {
    return ToFloat(v);
  } else if constexpr (std::is_same_v<T, double>) {
    return ToDouble(v);
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    return ToDate(v);
  } else if constexpr (std::is_signed_v<T>) {
    constexpr const char* name = sizeof(T) == 2 ? "Int16" : sizeof(T) == 4 ? "Int32" : "Int64";
    return static_cast<T>(ToSigned(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), name));
  } else {
    constexpr const char* name = sizeof(T) == 2 ? "UInt16" : sizeof(T) == 4 ? "UInt32" : "UInt64";
    return static_cast<T>(ToUnsigned(v, std::numeric_limits<T>::max(), name));
  }
}

// One cached value of any storable type. Copies share the (immutable) value,
// so a value can leave a locked map by copy cheaply.
class StoreValue {
 public:
  StoreValue() = default;

  template <Storable T>
  static StoreValue Of(T value) {
    StoreValue v;
    v.type_ = std::type_index(typeid(T));
    auto shared = std::make_shared<const T>(std::move(value));
    v.ptr_ = shared;
    if constexpr (StoredPrimitive<T>) {
      v.primitive_ = ToPrimitive(*shared);
    } else {
      v.json_ = [](const void* p) { return engine::ToJson(*static_cast<const T*>(p)); };
    }
    return v;
  }

  bool has_value() const { return ptr_ != nullptr; }
  std::type_index type() const { return type_; }
  template <class T>
  bool Is() const {
    return has_value() && type_ == std::type_index(typeid(T));
  }
  // The value as T; InvalidCastException when it is something else.
  template <class T>
  const T& Get() const {
    if (!Is<T>()) throw InvalidCastException("The cached value is of another type.");
    return *static_cast<const T*>(ptr_.get());
  }
  const void* raw() const { return ptr_.get(); }

  // Set for primitives.
  const std::optional<Primitive>& primitive() const { return primitive_; }
  // The saved text: a primitive's text form, a record's compact JSON.
  std::string Text() const;

  // The value as T, converting a primitive with ChangeType; a record of
  // another type cannot be converted (InvalidCastException).
  template <Storable T>
  T ConvertTo() const {
    if (Is<T>()) return Get<T>();
    if constexpr (StoredPrimitive<T>) {
      if (primitive_) return ChangeType<T>(*primitive_);
    }
    throw InvalidCastException("Object must implement IConvertible.");
  }

 private:
  std::shared_ptr<const void> ptr_;
  std::type_index type_ = std::type_index(typeid(void));
  std::optional<Primitive> primitive_;
  std::string (*json_)(const void*) = nullptr;
};

// A text read back as T: primitives by ChangeType, records as JSON (a text
// that is not a T's JSON throws engine::JsonParseError).
template <Storable T>
T ParseStoredText(std::string_view text) {
  if constexpr (StoredPrimitive<T>) {
    return ChangeType<T>(Primitive(std::string(text)));
  } else {
    return engine::FromJsonOrThrow<T>(text);
  }
}

}  // namespace Tarvello::Storage
