#pragma once
// What the reset of all saved data asks of the features built on top of the
// player state, beyond ProgressionLinks.h (upgrade catalogue, achievements).
// Each is an engine service installed by its feature.

// The content-bundle controller's saved versions (Game.bundleVersion).
class GameBundleVersionLink {
 public:
  virtual ~GameBundleVersionLink() = default;
  // Entries of Game.bundleVersion, one per street bundle.
  virtual int bundleVersionCount() = 0;
};
