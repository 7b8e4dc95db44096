#pragma once
// What the HUD behaviours ask of the features built on top of them.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<...>(...)) while it
// exists. A behaviour looks the link up at the moment of the call and skips
// the call when there is none, answering as noted on the link.
//
// Links declared elsewhere that these behaviours serve:
//   MainMenuCityBanner (app/mainmenu/MainMenuLinks.h): EnableCityBanner
//   EnableCityBannerLink (state/experience/PlayerExperienceLinks.h): installed
//     by InstallHudLinks for the whole run

namespace engine {
class Engine;
}

// Installs the links the HUD serves for the whole run (EnableCityBannerLink,
// which carries the banner's static street index) as stand-ins, beneath any
// service that answers instead. Once per engine; again is harmless.
void InstallHudLinks(engine::Engine& engine);
