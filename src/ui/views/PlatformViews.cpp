#include "ui/views/PlatformViews.h"

#include <string>

#include "app/connectivity/InitPlugins.h"
#include "app/menusystem/MenuSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "state/global/Global.h"

namespace {

bool ArabicSelected() { return Global::oldLanguageSelected() == "Arabic"; }

}  // namespace

void ArabicScaleFixer::OnEnable() {
  transform()->set_localScale(ArabicSelected() ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1});
}

void ObjectChangerForArabic::Flip() {
  if (!ArabicSelected()) return;
  engine::Vector3 scale = transform()->localScale();
  scale.x = -scale.x;
  transform()->set_localScale(scale);
}

void ObjectPlateformBehaviour::OnEnable() {
  if (IOS_Platform) {
    gameObject()->SetActive(false);
    return;
  }
  if (InitPlugins* plugins = InitPlugins::instance()) plugins->CheckGoogleplayLoggIn();
  if (gameObject()->name().find("Android") == std::string::npos) return;
  engine::Log::Info("Global.cityID!" + std::to_string(Global::cityID));
  if (Global::cityID == kStreetKeepingAndroidObjects) return;
  MenuSystem* host = MenuSystem::instance();
  if (host && host->currentStateID == StateID::LevelSelectionState) gameObject()->SetActive(false);
}
