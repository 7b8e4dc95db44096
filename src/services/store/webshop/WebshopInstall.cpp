#include "services/store/webshop/WebshopInstall.h"

namespace store::webshop {

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace store::webshop
