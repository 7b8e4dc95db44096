#pragma once
// The level-replay event (LevelReplayabilityManager with its game data, asset
// data, UI manager, unlock timer and reports): the star levels 41 to 50 of a
// street played again for stars and postcards. Without it the event is off:
// no street has star levels, no level is one, no star was earned and nothing
// is loaded, recorded or sent.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

enum class CityStateID;
class PopUp;

namespace contracts {

class LevelReplay {
 public:
  virtual ~LevelReplay() = default;

  // --- The event and its star levels -----------------------------------------
  virtual bool IsEventEnabled() { return false; }
  virtual bool IsEventAssetLoaded() { return false; }
  // The street has star levels of the event (levels 41 to 50).
  virtual bool IsCityHasStarLevelData(int /*cityId*/) { return false; }
  virtual bool IsCityHasStarLevelDataAndActiveAndUnlocked(int /*street*/) { return false; }
  // Replay on, street at most 23 and levelNum beyond the street's normal levels.
  virtual bool IsStarLevel(int /*street*/, int /*levelNum*/) { return false; }
  // levelNum minus the street's normal level count.
  virtual int GetStarLevelNumber(int /*street*/, int /*levelNum*/) { return 0; }
  virtual bool IsLastStarLevel(int /*street*/, int /*levelNo*/) { return false; }
  // The unlock timer (LevelReplayabilityTimerData.hasTimerEnded).
  virtual bool hasTimerEnded() { return false; }

  // --- Stars earned -----------------------------------------------------------
  // Stars earned on a level (1-based level number) of the street.
  virtual int GetStarsEarned(int /*cityId*/, int /*levelNo*/) { return 0; }
  // Keeps the higher of the saved and the new value.
  virtual void SetStarsEarned(int /*street*/, int /*levelNo*/, int /*stars*/) {}
  virtual int GetTotalStarsEarned(int /*street*/) { return 0; }
  virtual int GetLevelProgress(int /*street*/) { return 0; }
  // Star levels of the street won with exactly `stars` stars (0 to 3).
  virtual int GetTotalStarProgress(int /*street*/, int /*stars*/) { return 0; }

  // --- Postcards ----------------------------------------------------------------
  virtual bool IsPostCardAssetLoaded(int /*cityId*/) { return false; }
  virtual bool HasUnclaimedPostCard(int /*cityId*/) { return false; }
  // Some street has a postcard earned and not yet claimed.
  virtual bool HasUnclaimedPostCardInAllCities() { return false; }
  // The street of the first record with an unclaimed postcard (its cityIdx).
  virtual std::optional<int> GetUnclaimedPostCardInAllCities() { return std::nullopt; }
  virtual bool IsPostCardClaimed(int /*street*/, int /*levelNo*/) { return false; }
  // Raised when a postcard piece is collected; null without the replay.
  virtual engine::Event<>* postCardCollected() { return nullptr; }

  // --- Its screens ---------------------------------------------------------------
  // Creates the event's self-opening screens, hidden, and returns their
  // entries; empty when the event assets are not loaded.
  virtual std::vector<PopUp*> LoadLevelReplayabilityAutoPopPrefabsToScene() { return {}; }
  virtual void OpenComingSoonAnnouncementScreen() {}
  virtual void OpenStarLevelAnnouncementScreen() {}
  virtual void OpenPostCardEarnScreen(int /*cityId*/) {}
  // The street's postcard bundle is loaded and it has active, unlocked star
  // levels: then the level map hands its last level over to the event.
  virtual bool IsStarLevelHandOverDue(int /*street*/) { return false; }
  virtual void OnLevelSelectionLoaded() {}
  // True when a screen of the event took the back key.
  virtual bool OnBack() { return false; }

  // --- Records and reports -------------------------------------------------------
  virtual bool HasStarLevelCompletedTracked(int /*street*/) { return false; }
  virtual void SetStarLevelCompletedTracked(int /*street*/) {}
  virtual void TrackStarLevelComplete(int /*street*/, bool /*isLevelFailed*/) {}
  virtual void TrackStarLevelPostCard(int /*street*/, int /*levelNo*/, bool /*threeStars*/) {}
  virtual void TrackStarLevel(int /*street*/, int /*levelNo*/, const std::string& /*status*/) {}

  // --- The saved bundle versions, kept across a progress wipe --------------------
  virtual std::string GetLocalEventABVersion() { return {}; }
  virtual void SetLocalEventABVersion(const std::string& /*version*/) {}
  virtual bool HasLocalBundleVersion(CityStateID /*id*/) { return false; }
  virtual std::string GetLocalBundleVersion(CityStateID /*id*/) { return {}; }
  virtual void SetLocalBundleVersion(CityStateID /*id*/, const std::string& /*version*/) {}

  // --- While the session service wakes (in the session's fixed order) ---
  // LevelReplayabilityDependency.Initialize.
  virtual void InitializeDependencies() {}
  // The replay data handler's LoadData.
  virtual void LoadData() {}
  // LoadEventAssets of the replay's content-bundle data.
  virtual void LoadEventAssets() {}

  // LevelReplayabilityUiManager.CheckLevelReplayabilityPopup: a level-replay screen shows.
  virtual bool CheckLevelReplayabilityPopup() { return false; }
};

}  // namespace contracts
