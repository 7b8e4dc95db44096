#include "services/store/webshopui/WebshopuiInstall.h"

#include "services/store/webshopui/XsollaBundleHandler.h"

namespace store::webshopui {

// The art bundle's handler takes over the registry's stand-in.
void InstallForRun(engine::Engine& /*engine*/) { XsollaBundleHandler::Register(); }

}  // namespace store::webshopui
