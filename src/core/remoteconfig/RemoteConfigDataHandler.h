#pragma once
// The common base of the objects the remote-configuration registry keeps, and
// the pattern most remote-configuration handlers follow.
//
// A handler of the pattern caches its key's last remote JSON text in the
// preference store, parses it into a plain record and hands that record to its
// feature. The dispatcher stores each new text and asks the handler to apply
// it; the constructor applies whatever was cached before, so a feature has a
// usable record from its first use, online or not:
//
//   struct PlaneFirebaseData {
//     TRV_JSON_FIELDS(PlaneFirebaseData, killSwitch)
//     bool killSwitch = false;
//   };
//   class PlaneFirebaseDataHandler : public RemoteConfigRecordHandler<PlaneFirebaseData> {
//    public:
//     PlaneFirebaseDataHandler() : RemoteConfigRecordHandler("planeFeatureFirebaseData") {}
//   };

#include <string>
#include <string_view>
#include <utility>

#include "core/savedkeys/SavedKeys.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"

namespace Corvane::Tarvello::Dependepncy {

class RemoteConfigDataHandler {
 public:
  virtual ~RemoteConfigDataHandler() = default;

  // The class's name as the game writes it ("CarnivalFirebaseDataHandler").
  virtual std::string_view HandlerName() const = 0;

  // The dispatcher hands its key's newest JSON text here. A handler whose
  // feature has not taken it over keeps its defaults and ignores the text.
  virtual void ReceiveRemoteData(std::string_view rawJson) {}
  // Applies the cached text again without storing a new one: the dispatcher's
  // path where a key is stored only online, or its value came empty.
  virtual void ApplyStoredData() {}
};

// TBase is RemoteConfigDataHandler, or the registry's stand-in class a
// feature's handler takes over (DataHandlerStandIns.h), so the registry's
// property hands out the feature's handler.
template <class TRecord, class TBase = RemoteConfigDataHandler>
class RemoteConfigRecordHandler : public TBase {
 public:
  const std::string& preferenceKey() const { return preferenceKey_; }
  // The JSON of a record of default values.
  const std::string& defaultText() const { return defaultText_; }

  // The cached remote text: the saved value of the key, or the default text
  // while nothing is saved.
  // The key is the handler's own, chosen by its subclass; it belongs in its
  // feature's saved-key table as a device-only key (the newest text comes
  // from the server on any device).
  std::string firebaseData() const { return SavedKeyName(preferenceKey_).GetString(defaultText_); }
  void set_firebaseData(std::string_view text) { SavedKeyName(preferenceKey_).SetString(text); }

  // Parses the cached text into the record. Members the text lacks keep their
  // defaults; a text that gives no record (empty, not JSON, not an object)
  // leaves a record of default values, and a text that is there but gives no
  // record is logged with the key (the text stays cached until the next one).
  void ApplyData() {
    const std::string text = firebaseData();
    std::optional<TRecord> parsed = engine::FromJson<TRecord>(text, readOptions_);
    if (!parsed && !text.empty())
      engine::Log::Warning("[RC] The cached text of \"" + preferenceKey_ + "\" gives no record; using the defaults");
    record_ = parsed ? std::move(*parsed) : TRecord{};
  }

  const TRecord& record() const { return record_; }

  void ReceiveRemoteData(std::string_view rawJson) override {
    set_firebaseData(rawJson);
    ApplyData();
  }
  void ApplyStoredData() override { ApplyData(); }

 protected:
  // Most handlers read with the engine's exact reader; the few that use the
  // general JSON library pass JsonReadOptions::Lenient().
  explicit RemoteConfigRecordHandler(std::string preferenceKey,
                                     engine::JsonReadOptions readOptions = engine::JsonReadOptions::Exact())
      : preferenceKey_(std::move(preferenceKey)), defaultText_(engine::ToJson(TRecord{})), readOptions_(readOptions) {
    ApplyData();
  }

  TRecord& mutableRecord() { return record_; }

 private:
  std::string preferenceKey_;
  std::string defaultText_;
  engine::JsonReadOptions readOptions_;
  TRecord record_{};
};

}  // namespace Corvane::Tarvello::Dependepncy
