#pragma once
// The level-replay event (LevelReplayabilityManager with its game data, asset
// data, UI manager, unlock timer and reports): the star levels 41 to 50 of a
// street played again for stars and postcards. Without it the event is off:
// no street has star levels, no level is one, no star was earned and nothing
// is loaded, recorded or sent.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Defaults.h"
#include "contracts/events/EventAnalytics.h"
#include "engine/core/Event.h"

enum class CityStateID;
class PopUp;

namespace contracts {

class LevelReplay {
 public:
  virtual ~LevelReplay() = default;

  // --- The event and its star levels -----------------------------------------
  virtual bool IsEventEnabled() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsEventAssetLoaded() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The street has star levels of the event (levels 41 to 50).
  virtual bool IsCityHasStarLevelData(int /*cityId*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsCityHasStarLevelDataAndActiveAndUnlocked(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Replay on, street at most 23 and levelNum beyond the street's normal levels.
  virtual bool IsStarLevel(int /*street*/, int /*levelNum*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // levelNum minus the street's normal level count.
  virtual int GetStarLevelNumber(int /*street*/, int /*levelNum*/) {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual bool IsLastStarLevel(int /*street*/, int /*levelNo*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The unlock timer (LevelReplayabilityTimerData.hasTimerEnded).
  virtual bool hasTimerEnded() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- Stars earned -----------------------------------------------------------
  // Stars earned on a level (1-based level number) of the street.
  virtual int GetStarsEarned(int /*cityId*/, int /*levelNo*/) {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // Keeps the higher of the saved and the new value.
  virtual void SetStarsEarned(int /*street*/, int /*levelNo*/, int /*stars*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual int GetTotalStarsEarned(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual int GetLevelProgress(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // Star levels of the street won with exactly `stars` stars (0 to 3).
  virtual int GetTotalStarProgress(int /*street*/, int /*stars*/) {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }

  // --- Postcards ----------------------------------------------------------------
  virtual bool IsPostCardAssetLoaded(int /*cityId*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool HasUnclaimedPostCard(int /*cityId*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Some street has a postcard earned and not yet claimed.
  virtual bool HasUnclaimedPostCardInAllCities() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The street of the first record with an unclaimed postcard (its cityIdx).
  virtual std::optional<int> GetUnclaimedPostCardInAllCities() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual bool IsPostCardClaimed(int /*street*/, int /*levelNo*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Raised when a postcard piece is collected; null without the replay.
  virtual engine::Event<>* postCardCollected() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- Its screens ---------------------------------------------------------------
  // Creates the event's self-opening screens, hidden, and returns their
  // entries; empty when the event assets are not loaded.
  virtual std::vector<PopUp*> LoadLevelReplayabilityAutoPopPrefabsToScene() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual void OpenComingSoonAnnouncementScreen() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OpenStarLevelAnnouncementScreen() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OpenPostCardEarnScreen(int /*cityId*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The street's postcard bundle is loaded and it has active, unlocked star
  // levels: then the level map hands its last level over to the event.
  virtual bool IsStarLevelHandOverDue(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void OnLevelSelectionLoaded() { TARVELLO_DEFAULT_ANSWER(); }
  // The level index (level number - 1) the map scrolls to when it hands over
  // to the star levels: the active star level, else the last completed one;
  // -1 for none.
  virtual int StarLevelScrollIndex(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return -1;
  }
  // True when a screen of the event took the back key.
  virtual bool OnBack() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- Records and reports -------------------------------------------------------
  virtual bool HasStarLevelCompletedTracked(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void SetStarLevelCompletedTracked(int /*street*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void TrackStarLevelComplete(int /*street*/, bool /*isLevelFailed*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void TrackStarLevelPostCard(int /*street*/, int /*levelNo*/, bool /*threeStars*/) {
    TARVELLO_DEFAULT_ANSWER();
  }
  virtual void TrackStarLevel(int /*street*/, int /*levelNo*/, const std::string& /*status*/) {
    TARVELLO_DEFAULT_ANSWER();
  }
  // The analytics reporter of the star-level reports, filled before each is
  // named; null while the feature has none.
  virtual const EventAnalyticsSlots* AnalyticsReporter() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- The saved bundle versions, kept across a progress wipe --------------------
  virtual std::string GetLocalEventABVersion() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual void SetLocalEventABVersion(const std::string& /*version*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool HasLocalBundleVersion(CityStateID /*id*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual std::string GetLocalBundleVersion(CityStateID /*id*/) {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual void SetLocalBundleVersion(CityStateID /*id*/, const std::string& /*version*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- While the session service wakes (in the session's fixed order) ---
  // LevelReplayabilityDependency.Initialize.
  virtual void InitializeDependencies() { TARVELLO_DEFAULT_ANSWER(); }
  // The replay data handler's LoadData.
  virtual void LoadData() { TARVELLO_DEFAULT_ANSWER(); }
  // LoadEventAssets of the replay's content-bundle data.
  virtual void LoadEventAssets() { TARVELLO_DEFAULT_ANSWER(); }

  // LevelReplayabilityUiManager.CheckLevelReplayabilityPopup: a level-replay screen shows.
  virtual bool CheckLevelReplayabilityPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The cloud copy's records of the level replay ---
  // Each getter gives the saved record (JSON for a record) or nothing while
  // the feature is missing; each setter takes a restored one and stores it
  // on the device without asking for a cloud save, unless said otherwise.
  // LevelReplayabilityManager.GameData.
  virtual std::optional<std::string> LevelReplayabilityGameData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_LevelReplayabilityGameData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
  // LevelReplayabilityManager.LevelReplayabilityTimerData.
  virtual std::optional<std::string> LevelReplayabilityTimerData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_LevelReplayabilityTimerData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
