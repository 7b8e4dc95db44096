#include "scenes/startup/StartupServices.h"

#include <memory>

#include "app/connectivity/ConnectivityLinks.h"
#include "app/connectivity/InitPlugins.h"
#include "app/localisation/TextTableService.h"
#include "app/mainmenu/MainMenuLinks.h"
#include "app/mainmenu/MainMenuService.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/pause/PauseMenuState.h"
#include "app/popups/PopUpsService.h"
#include "app/settings/SettingScript.h"
#include "app/splash/SplashService.h"
#include "contracts/GenericUi.h"
#include "contracts/Plugins.h"
#include "contracts/PopUps.h"
#include "contracts/Session.h"
#include "contracts/Splash.h"
#include "contracts/TextTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "services/session/SessionHandler.h"
#include "services/session/SessionService.h"
#include "ui/genericui/GenericUiService.h"

namespace startup {

namespace {

// Marks an engine that has the adapters.
class StartupAdaptersInstalled {};

}  // namespace

void InstallStartupServices(engine::Engine& engine) {
  if (engine.FindService<StartupAdaptersInstalled>()) return;
  engine.SetService<StartupAdaptersInstalled>(std::make_shared<StartupAdaptersInstalled>());

  // The session service, the loading scene and the text table: their modules put them in for
  // the run, and own them; an engine without the program's registration gets
  // the same here.
  if (!engine.FindService<contracts::Session>()) InstallSessionForRun(engine);
  if (!engine.FindService<contracts::Splash>()) InstallSplashForRun(engine);
  if (!engine.FindService<contracts::TextTable>()) InstallTextTableForRun(engine);

  // The main menu's static HUD flag, beneath any main menu that serves itself.
  InstallMainMenuForRun(engine);
  if (!engine.FindService<contracts::PopUps>()) InstallPopUpsForRun(engine);
  // The generic popups and the plug-in starter, as their modules put them in.
  if (!engine.FindService<contracts::GenericUi>()) InstallGenericUiForRun(engine);
  if (!engine.FindService<contracts::Plugins>()) InstallPluginsForRun(engine);
}

}  // namespace startup
