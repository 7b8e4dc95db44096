#pragma once
// What the street and new-map downloads ask of the screens built on top of
// them: the festival's store switch. Each screen installs its link as an
// engine service (engine::Engine::Current().SetService<...>(...))
// while it exists; a call is skipped while its link is absent, as the game
// skips a screen that is not loaded. The city map's download pop-up and input
// flags, the current screen's number and the text table are the city map's,
// the screen host's and the text table's contracts (contracts::CityMapLive,
// contracts::ScreenHost, contracts::TextTable).

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

// Whether the new map's bundle is being fetched with the download pop-up in use
// (NewMapAssetBundleDataHandler.isDownloadingNewMapExpansion). Unlike the
// links above it lives in the game's DependencyResolver: the new map's
// dependency set-up registers its data handler under this type too.
class NewMapDownloadStatus {
 public:
  virtual ~NewMapDownloadStatus() = default;
  virtual bool IsDownloadingNewMapExpansion() const = 0;
};
