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
#include "app/popups/PopupLinks.h"
#include "app/settings/SettingScript.h"
#include "app/splash/ServerDataHandler.h"
#include "app/splash/SplashLinks.h"
#include "app/splash/SplashService.h"
#include "contracts/Plugins.h"
#include "contracts/PopUps.h"
#include "contracts/Session.h"
#include "contracts/Splash.h"
#include "contracts/TextTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "scenes/startup/PartyBusSheetStandIn.h"
#include "services/session/SessionHandler.h"
#include "services/session/SessionService.h"
#include "ui/genericui/GenericUi.h"

namespace startup {

namespace {

// Where every read of the party-bus sheet ends.
void MoveOnToLogin() {
  if (ServerDataHandler* splash = ServerDataHandler::instance()) splash->SetFBUI();
}

// The generic popups' back key; before the registry holds them, nothing is open.
// The generic popups, for the loading scene's back key and the popup queue's
// preloading and reward turns. Before the session registers them nothing is
// there to answer.
class GenericPopups final : public SplashGenericUiLink, public GenericUiPopupLink {
 public:
  bool OnBack() override {
    auto popups = Popups();
    return popups && popups->OnBack();
  }
  void PreloadUiPopup() override {
    if (auto popups = Popups()) popups->PreloadUiPopup();
  }
  void PreloadRewardPopup() override {
    if (auto popups = Popups()) popups->PreloadRewardPopup();
  }
  void DisplayRewardPopup() override {
    if (auto popups = Popups()) popups->DisplayRewardPopup();
  }

 private:
  static std::shared_ptr<Corvane::Tarvello::Generi::Ui::GenericUi> Popups() {
    return Corvane::Tarvello::Generi::Ui::GenericUiDependencies::GenericUi();
  }
};

template <class... Links, class Impl>
void Install(engine::Engine& engine, const std::shared_ptr<Impl>& impl) {
  (engine.SetService<Links>(std::static_pointer_cast<Links>(impl)), ...);
}

// Marks an engine that has the adapters.
class StartupAdaptersInstalled {};

}  // namespace

void PartyBusSheetStandIn::ReadPartyConfigFromResources() { MoveOnToLogin(); }
void PartyBusSheetStandIn::ReadStoredPartyBusSheet() { MoveOnToLogin(); }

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
  // The plug-in starter, as its module puts it in.
  if (!engine.FindService<contracts::Plugins>()) InstallPluginsForRun(engine);

  Install<SplashGenericUiLink, GenericUiPopupLink>(engine, std::make_shared<GenericPopups>());
}

}  // namespace startup
