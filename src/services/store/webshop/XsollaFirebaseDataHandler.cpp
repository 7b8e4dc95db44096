/*
 * Takes in the web shop's remote record, fresh or from the cache, logs a masked copy and then
 * tells the listener.
 */
#include "services/store/webshop/XsollaFirebaseDataHandler.h"

#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"

namespace store::webshop {

XsollaFirebaseDataHandler::XsollaFirebaseDataHandler()
    : RemoteConfigRecordHandler(std::string(XSOLLA_FIREBASE_DATA_PP)) {}

void XsollaFirebaseDataHandler::SetXsollaFirebaseData() {
  ApplyData();
  ::Corvane::Xsolla::Model::XsollaFirebaseData shown = record();
  // Only the copy is masked, so the record in use keeps its values for deciphering; an empty field
  // stays empty, which lets the log tell a missing key from one that is there.
  shown.ivKey = shown.ivKey.empty() ? "" : "[set]";
  shown.secretKey = shown.secretKey.empty() ? "" : "[set]";
  engine::Log::Info("[Xsolla] Firebase Data - " + engine::ToJson(shown));
  if (onRecordApplied) onRecordApplied();
}

void XsollaFirebaseDataHandler::ReceiveRemoteData(std::string_view rawJson) {
  // The text is stored first because the next call parses the stored text, not `rawJson`.
  set_FirebaseXsollaData(rawJson);
  SetXsollaFirebaseData();
}

std::shared_ptr<XsollaFirebaseDataHandler> XsollaFirebaseDataHandler::Resolve() {
  return std::dynamic_pointer_cast<XsollaFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::XsollaFirebaseDataHandler>());
}

void XsollaFirebaseDataHandler::Register() {
  ::DependencyResolver::Register<::XsollaFirebaseDataHandler, XsollaFirebaseDataHandler>();
}

}  // namespace store::webshop
