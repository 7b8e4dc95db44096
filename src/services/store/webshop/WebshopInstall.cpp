#include "services/store/webshop/WebshopInstall.h"

#include "services/store/webshop/XsollaFirebaseDataHandler.h"
#include "services/store/webshop/XsollaManager.h"

namespace store::webshop {

void InstallForRun(engine::Engine& /*engine*/) {
  XsollaFirebaseDataHandler::Register();
  XsollaManager::Register();
}

}  // namespace store::webshop
