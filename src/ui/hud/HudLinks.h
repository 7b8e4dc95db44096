#pragma once
// What the HUD behaviours ask of the features built on top of them.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<HudLevelReplayLink>(...)) while it
// exists. A behaviour looks the link up at the moment of the call and skips
// the call when there is none, answering as noted on the link.
//
// Links declared elsewhere that these behaviours serve:
//   MainMenuCityBanner (app/mainmenu/MainMenuLinks.h): EnableCityBanner
//   EnableCityBannerLink (state/experience/PlayerExperienceLinks.h): installed
//     by InstallHudLinks for the whole run

// The level-replay event (LevelReplayabilityDependency.LevelReplayabilityManager).
// Missing link: the event is off.
class HudLevelReplayLink {
 public:
  virtual ~HudLevelReplayLink() = default;
  virtual bool IsEventEnabled() = 0;
  // The street has star levels of the event (levels 41 to 50).
  virtual bool IsCityHasStarLevelData(int cityId) = 0;
  // Stars earned on a level (1-based level number) of the street.
  virtual int GetStarsEarned(int cityId, int levelNo) = 0;
};

namespace engine {
class Engine;
}

// Installs the links the HUD serves for the whole run (EnableCityBannerLink,
// which carries the banner's static street index) as stand-ins, beneath any
// service that answers instead. Once per engine; again is harmless.
void InstallHudLinks(engine::Engine& engine);
