#pragma once
// Typed values under text keys, through a reader, a writer and a serializer
// supplied by the user (the gift feature passes one key store as reader and
// writer). A value saved without a key is stored under its type's simple name,
// so it is found again by type.
//
// The simple name is the platform's: "Int32", "Boolean", "String", "Single",
// ...; a record gives it with a StaticTypeName member
// (static constexpr std::string_view StaticTypeName = "Corvane.Tarvello.Gifts.GiftBox";),
// of which the part after the last dot is used.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/datahandler/DataInterfaces.h"

namespace datahandlerdetail {

template <class T>
struct SimpleName;

template <class T>
requires requires { T::StaticTypeName; }
struct SimpleName<T> {
  static std::string Get() {
    std::string_view full = T::StaticTypeName;
    const size_t dot = full.rfind('.');
    return std::string(dot == std::string_view::npos ? full : full.substr(dot + 1));
  }
};

#define TRV_DATAHANDLER_NAME(Type, Name)      \
  template <>                                 \
  struct SimpleName<Type> {                   \
    static std::string Get() { return Name; } \
  };
TRV_DATAHANDLER_NAME(bool, "Boolean")
TRV_DATAHANDLER_NAME(char, "Char")
TRV_DATAHANDLER_NAME(int8_t, "SByte")
TRV_DATAHANDLER_NAME(uint8_t, "Byte")
TRV_DATAHANDLER_NAME(int16_t, "Int16")
TRV_DATAHANDLER_NAME(uint16_t, "UInt16")
TRV_DATAHANDLER_NAME(int32_t, "Int32")
TRV_DATAHANDLER_NAME(uint32_t, "UInt32")
TRV_DATAHANDLER_NAME(int64_t, "Int64")
TRV_DATAHANDLER_NAME(uint64_t, "UInt64")
TRV_DATAHANDLER_NAME(float, "Single")
TRV_DATAHANDLER_NAME(double, "Double")
TRV_DATAHANDLER_NAME(std::string, "String")
#undef TRV_DATAHANDLER_NAME

// An optional record stands for the record itself (a class type that may be null).
template <class T>
struct SimpleName<std::optional<T>> : SimpleName<T> {};
template <class T>
struct SimpleName<std::vector<T>> {
  static std::string Get() { return "List`1"; }
};
template <class K, class V>
struct SimpleName<std::map<K, V>> {
  static std::string Get() { return "Dictionary`2"; }
};
template <class K, class V>
struct SimpleName<std::unordered_map<K, V>> {
  static std::string Get() { return "Dictionary`2"; }
};

template <class T>
concept Named = requires {
  SimpleName<T>::Get();
};

}  // namespace datahandlerdetail

class BaseDataHandler {
 public:
  BaseDataHandler() = default;
  BaseDataHandler(std::shared_ptr<IDataReader> reader, std::shared_ptr<IDataWriter> writer)
      : dataReader(std::move(reader)), dataWriter(std::move(writer)) {}
  virtual ~BaseDataHandler() = default;

  void SetDataSerializer(std::shared_ptr<ISerializer> serializer) { dataSerializer = std::move(serializer); }

  // Asks the reader, or the writer when no reader is set.
  template <class T>
  bool Exists(std::string_view key = {}) {
    const std::string k = KeyFor<T>(key);
    if (dataReader) return dataReader->DataExists(k);
    if (dataWriter) return dataWriter->DataExists(k);
    throw std::logic_error("BaseDataHandler has neither a data reader nor a data writer");
  }

  template <class T>
  void Save(const T& t, std::string_view key = {}) {
    if (!dataSerializer) throw std::logic_error("BaseDataHandler has no data serializer");
    if (!dataWriter) throw std::logic_error("BaseDataHandler has no data writer");
    dataWriter->WriteData(KeyFor<T>(key), dataSerializer->Serialize(t));
  }

  // A key the reader does not hold reads as empty text, which gives the empty T.
  template <class T>
  T Load(std::string_view key = {}) {
    if (!dataReader) throw std::logic_error("BaseDataHandler has no data reader");
    if (!dataSerializer) throw std::logic_error("BaseDataHandler has no data serializer");
    return dataSerializer->template Deserialize<T>(dataReader->ReadData(KeyFor<T>(key)));
  }

  // key, or T's simple name for an empty key. A type without a simple name
  // needs a key (std::invalid_argument otherwise).
  template <class T>
  static std::string KeyFor(std::string_view key) {
    if (!key.empty()) return std::string(key);
    if constexpr (datahandlerdetail::Named<T>)
      return datahandlerdetail::SimpleName<T>::Get();
    else
      throw std::invalid_argument("a value of a type without StaticTypeName needs a key");
  }

 protected:
  std::shared_ptr<IDataReader> dataReader;
  std::shared_ptr<IDataWriter> dataWriter;
  std::shared_ptr<ISerializer> dataSerializer;
};
