#pragma once
// The web shop's remote record ("Xsolla"), cached as JSON under
// "XsollaFirebaseData" so the last record received serves from the start of
// the next run until that run's value arrives. Without a cached text, or
// with one that gives no record, the defaults hold: the feature off, no back
// end address, no cipher key.
//
// It takes over the registry's stand-in ::XsollaFirebaseDataHandler, so the
// dispatcher's ReceiveRemoteData / ApplyStoredData reach it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "services/store/webshop/XsollaRecords.h"

namespace store::webshop {

class XsollaFirebaseDataHandler
    : public ::Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<::Corvane::Xsolla::Model::XsollaFirebaseData,
                                                                         ::XsollaFirebaseDataHandler> {
 public:
  static constexpr std::string_view XSOLLA_FIREBASE_DATA_PP = "XsollaFirebaseData";

  XsollaFirebaseDataHandler();

  const ::Corvane::Xsolla::Model::XsollaFirebaseData& XsollaFirebaseData() const { return record(); }
  const std::string& rawDefaultData() const { return defaultText(); }
  std::string FirebaseXsollaData() const { return firebaseData(); }
  void set_FirebaseXsollaData(std::string_view text) { set_firebaseData(text); }
  // Parses the cached text; logs the record in use, its key and vector left out.
  void SetXsollaFirebaseData();

  void ReceiveRemoteData(std::string_view rawJson) override;
  void ApplyStoredData() override { SetXsollaFirebaseData(); }

  // Called after each record applied (the bundle address and the popup
  // names follow the record).
  std::function<void()> onRecordApplied;

  // The run's handler through the registry; null before the store registers it.
  static std::shared_ptr<XsollaFirebaseDataHandler> Resolve();
  static void Register();
};

}  // namespace store::webshop
