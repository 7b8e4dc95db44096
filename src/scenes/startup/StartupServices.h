#pragma once
// The composition root of the start-up scenes: small adapters that let one
// component answer the link another declared for it, so neither has to know
// the other. Each adapter is one engine service for the whole run; at every
// call it forwards to the live object of the moment (SessionHandler::instance(),
// ServerDataHandler::instance(), MainMenuState::instance(), PopUpManager::
// Instance(), the component on the screen host's object MenuSystem::
// instance()->gameObject()) and, while there is none, answers as the link
// says a missing feature does: a routine that ends at once, false, nothing.
//
//   SessionHandler     -> contracts::Session (services/session: SessionService)
//   ServerDataHandler  -> contracts::Splash (app/splash: SplashService)
//   Localization       -> contracts::TextTable (app/localisation: TextTableService)
//   MainMenuState      -> contracts::MainMenu's run stand-in (app/mainmenu: InstallMainMenuForRun)
//   PopUpManager       -> contracts::PopUps (app/popups: PopUpsService)
//   GenericUi          -> contracts::GenericUi (ui/genericui: GenericUiService)
//   InitPlugins        -> contracts::Plugins (app/connectivity: InstallPluginsForRun)
//
// The adapters are services, installed once per engine: as everywhere, a
// service installed later (a test's recording implementation) serves instead.

namespace engine {
class Engine;
}

namespace startup {

// Installs the adapters into the engine; once per engine, again does nothing.
void InstallStartupServices(engine::Engine& engine);

}  // namespace startup
