#pragma once
// What the small view components ask of the features built on top of them.
//
// Each feature installs its link as an engine service
// (engine::Engine::Current().SetService<ViewsCitySelectionLink>(...)) while it
// exists. A component looks the link up at the moment of the call and skips
// the call when there is none, as the game skips a screen or manager that is
// not in the scene.
//
// Links declared elsewhere that these components also use:
//   CitySelectionStateDownloadLink: the city map's input flags and download
//     popups (content/bundles/ContentLinks.h)
//   contracts::LevelMapStatics::SelectLevel: the level map

namespace engine {
class Transform;
}

// The city map (CitySelectionState.instance), as its street buttons use it.
class ViewsCitySelectionLink {
 public:
  virtual ~ViewsCitySelectionLink() = default;
  // Stops the street download that the map is running, if any.
  virtual void StopCityDownload() = 0;
  // The stat screen of an unlocked street (0-based street index).
  virtual void SetStatScreen(int cityIndex) = 0;
  // Opens a locked street's purchase or download (0-based street index).
  virtual void OnSelectCity(int cityIndex) = 0;
};
