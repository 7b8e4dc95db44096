#pragma once
// The service of the local data store: game records by key, with a list of
// keys changed locally that still wait to be synchronised (the store itself
// never synchronises; a caller reads PendingKeys and unmarks keys once they
// are). Values are primitives (texts, flags, numbers, dates) or JSON records
// (see core/storage/StoreValue.h).

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/extensions/JsonExtensions.h"
#include "core/storage/StoreValue.h"
#include "core/storage/SyncableData.h"
#include "engine/text/DateTime.h"
#include "engine/text/Number.h"

namespace Vessik::Core::Abstraction {

class ILocalDataStore {
 public:
  virtual ~ILocalDataStore() = default;

  // The live pending list, in the order keys were marked.
  virtual std::vector<std::string>& PendingKeys() = 0;
  virtual void ClearLocalData() = 0;

  // The cached value, else the stored one, else defaultValue (which is then
  // written and cached). Never fails: a failure is logged and gives the
  // default.
  template <Tarvello::Storage::Storable T>
  T GetKey(std::string_view key, T defaultValue) {
    return GetKeyValue(key, Tarvello::Storage::StoreValue::Of(std::move(defaultValue)), ValueReader::For<T>())
        .template Get<T>();
  }

  std::string GetKey(std::string_view key, const char* defaultValue) {
    return GetKey<std::string>(key, std::string(defaultValue));
  }

  // SetKey(key, value, false, true).
  template <class T>
  void SetKey(std::string_view key, T&& value) {
    SetKey(key, std::forward<T>(value), false, true);
  }
  // Caches and writes value; a synchronised record saved with
  // willAddInPendingList gets the current time stamped (on the caller's record
  // too, when it is passed as a modifiable object: callers read the stamp back)
  // and its key marked pending. File-system failures reach the caller.
  template <class T>
  void SetKey(std::string_view key, T&& value, bool shouldEncrypt, bool willAddInPendingList) {
    // A text literal is kept as a std::string.
    using V = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, std::remove_cvref_t<T>>;
    static_assert(Tarvello::Storage::Storable<V>, "store primitives or JSON records");
    V copy = value;
    bool mark = false;
    if constexpr (std::is_base_of_v<Common::Modals::SyncableData, V>) {
      if (willAddInPendingList) {
        copy.lastModifiedTime = engine::DateTime::UtcNow().ToUnixTimeSeconds();
        mark = true;
        if constexpr (std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>) {
          value.lastModifiedTime = copy.lastModifiedTime;
        }
      }
    }
    SetKeyValue(key, Tarvello::Storage::StoreValue::Of(std::move(copy)), shouldEncrypt, willAddInPendingList, mark);
  }

  virtual void UnMarkKey(std::string_view key) = 0;
  virtual void UnMarkKeys(const std::vector<std::string>& keys) = 0;

 protected:
  // How a requested type is made from a cached value or a stored text.
  struct ValueReader {
    std::type_index type;
    Tarvello::Storage::StoreValue (*convert)(const Tarvello::Storage::StoreValue&);
    Tarvello::Storage::StoreValue (*parse)(std::string_view);

    template <class T>
    static ValueReader For();
  };

  virtual Tarvello::Storage::StoreValue GetKeyValue(std::string_view key, Tarvello::Storage::StoreValue defaultValue,
                                                    const ValueReader& reader) = 0;
  // markPending: a synchronised record saved for synchronisation.
  virtual void SetKeyValue(std::string_view key, Tarvello::Storage::StoreValue value, bool shouldEncrypt,
                           bool willAddInPendingList, bool markPending) = 0;

  // The text read back as T: texts as they are, 32-bit integers, floats and
  // flags by the invariant parse, dates by the extension helpers' pattern,
  // anything else as JSON.
  template <class T>
  static T ParseText(std::string_view text);
  static engine::DateTime ParseDate(std::string_view text);
  static std::string DateText(const engine::DateTime& date);
};

// ---------------------------------------------------------------- templates

template <class T>
T ILocalDataStore::ParseText(std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, bool>) {
    return engine::Parse<T>(text);
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    return ParseDate(text);
  } else {
    return Vessik::Core::Extensions::JsonExtensions::FromJson<T>(text);
  }
}

template <class T>
ILocalDataStore::ValueReader ILocalDataStore::ValueReader::For() {
  return ValueReader{
      std::type_index(typeid(T)),
      [](const Tarvello::Storage::StoreValue& v) { return Tarvello::Storage::StoreValue::Of(v.ConvertTo<T>()); },
      [](std::string_view text) { return Tarvello::Storage::StoreValue::Of(ParseText<T>(text)); },
  };
}

}  // namespace Vessik::Core::Abstraction
