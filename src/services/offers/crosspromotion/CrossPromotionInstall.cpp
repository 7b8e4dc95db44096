/*
 * Holds the built-in promotions in one function-local object, default-constructed on first use and
 * overwritten in place at install, so references taken earlier see the loaded data.
 */
#include "services/offers/crosspromotion/CrossPromotionInstall.h"

#include "engine/core/Engine.h"

namespace offers::crosspromotion {

namespace {
BuiltInPromotions& Loaded() {
  static BuiltInPromotions loaded;
  return loaded;
}
}  // namespace

const BuiltInPromotions& BuiltIns() { return Loaded(); }

void InstallCrossPromotionForRun(engine::Engine& /*engine*/) {
  CrossPromotionFirebaseHandler::Register();
  CrossPromotionProgressHandler::Register();
  Loaded() = BuiltInPromotions::Load();
}

}  // namespace offers::crosspromotion
