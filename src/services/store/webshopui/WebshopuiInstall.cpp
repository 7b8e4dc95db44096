#include "services/store/webshopui/WebshopuiInstall.h"

namespace store::webshopui {

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace store::webshopui
