#include "app/adsheet/AdSheet.h"

namespace adsheet {

void InstallForRun(engine::Engine& /*engine*/) {}

engine::GameObject* Shown() { return nullptr; }

}  // namespace adsheet
