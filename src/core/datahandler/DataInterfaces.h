#pragma once
// The three exchangeable parts of BaseDataHandler: where text values are read
// from and written to by key, and how typed values become text and back.

#include <string>
#include <string_view>

#include "core/datahandler/SerialValue.h"

class IDataReader {
 public:
  virtual ~IDataReader() = default;
  virtual bool DataExists(const std::string& key) = 0;
  // Empty when the key is not held.
  virtual std::string ReadData(const std::string& key) = 0;
};

class IDataWriter {
 public:
  virtual ~IDataWriter() = default;
  virtual bool DataExists(const std::string& key) = 0;
  virtual void WriteData(const std::string& key, const std::string& data) = 0;
};

class ISerializer {
 public:
  virtual ~ISerializer() = default;

  template <class T>
  T Deserialize(std::string_view text) {
    T out{};
    SerialTarget target = SerialTarget::Of(out);
    DeserializeValue(text, target);
    return out;
  }
  template <class T>
  std::string Serialize(const T& t) {
    return SerializeValue(SerialValue::Of(t));
  }

 protected:
  virtual void DeserializeValue(std::string_view text, SerialTarget& target) = 0;
  virtual std::string SerializeValue(const SerialValue& value) = 0;
};
