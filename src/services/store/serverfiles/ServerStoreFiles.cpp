/*
 * Passes calls about the store files on to the one ServerIAPHandler, so callers need not include
 * its class. The version, guard and offer-flag calls reach the handler's statics and need no
 * handler. Restart, localisation and download calls do nothing until CreateHandler has made one,
 * and until then the product list and the JSON texts come back empty.
 */
#include "services/store/serverfiles/ServerStoreFiles.h"

#include "services/store/serverfiles/ServerIAPHandler.h"

namespace store::serverfiles {

void set_serverControlFileLiveVersion(const std::string& version) {
  ServerIAPHandler::set_serverControlFileLiveVersion(version);
}

bool HandlerExists() { return ServerIAPHandler::Instance() != nullptr; }

void CreateHandler() { ServerIAPHandler::Create(); }

void RestartFromLocal() {
  // The true asks for the stored copies, so a restart asked here does not itself begin a download.
  if (ServerIAPHandler* handler = ServerIAPHandler::Instance()) handler->StartProcessRef(true);
}

void set_isRunning(bool running) { ServerIAPHandler::set_isRunning(running); }

void LocalizeData() {
  if (ServerIAPHandler* handler = ServerIAPHandler::Instance()) handler->LocalizeData();
}

std::string serverControlFileLocalVersion() { return ServerIAPHandler::serverControlFileLocalVersion(); }

std::string serverControlFileLiveVersion() { return ServerIAPHandler::serverControlFileLiveVersion(); }

void StartServerControlDownload() {
  if (ServerIAPHandler* handler = ServerIAPHandler::Instance()) handler->StartCustom();
}

std::vector<std::string> ServerProductIds() {
  ServerIAPHandler* handler = ServerIAPHandler::Instance();
  // The handler can exist before its purchaser does, so both are tested.
  return handler && handler->Purchaser() ? handler->Purchaser()->skus() : std::vector<std::string>{};
}

std::string serverControlJSONData() {
  ServerIAPHandler* handler = ServerIAPHandler::Instance();
  return handler ? handler->serverControlJSONData() : std::string();
}

std::string serverControlLocalizedJSON() {
  ServerIAPHandler* handler = ServerIAPHandler::Instance();
  return handler ? handler->serverControlLocalizedJSON() : std::string();
}

bool checkOfferInNextSession() { return ServerIAPHandler::checkOfferInNextSession(); }

// A run starts with no handler and the live version unknown.
void InstallForRun(engine::Engine& /*engine*/) { ServerIAPHandler::ResetForRun(); }

}  // namespace store::serverfiles
