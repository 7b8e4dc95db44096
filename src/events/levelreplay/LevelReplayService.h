#pragma once
// The one object that answers contracts::LevelReplay for the run: the
// level-replay manager. It decides whether the feature is on, whether the
// player qualified (a new player by a star on the remote record's target
// slot, an old one, who already had the first street's fifth level when the
// feature first looked, by a star on the target level of a street with star
// levels), runs the unlock countdown on a Scheduler alarm against the server
// clock (its end is stored, so a countdown that ended while the game was
// closed ends at the first check), says which streets show star levels and
// keeps the progress record: best stars per star level, one postcard piece
// per three-star star level, the street's reward once its card is complete.
//
// Both saved records are read anew at every access and written whole by each
// change; a saved text that does not read gives a fresh record and is kept
// aside under its own key, logged. A postcard reward is marked claimed and
// saved before it is paid, so a second tap or a kill in between pays once.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/LevelReplay.h"
#include "engine/core/Event.h"
#include "events/kit/EventAlarm.h"
#include "events/levelreplay/LevelReplayAnalytics.h"
#include "events/levelreplay/LevelReplayBundles.h"
#include "events/levelreplay/LevelReplayData.h"
#include "events/levelreplay/StarLevelTrack.h"

enum class StateID;

namespace events::levelreplay {

class LevelReplayService : public contracts::LevelReplay {
 public:
  LevelReplayService();
  ~LevelReplayService() override;

  // --- contracts::LevelReplay ---
  bool IsEventEnabled() override;
  bool IsCityHasStarLevelData(int street) override;
  bool IsCityHasStarLevelDataAndActiveAndUnlocked(int street) override;
  bool IsStarLevel(int street, int levelNum) override;
  int GetStarLevelNumber(int street, int levelNum) override;
  bool IsLastStarLevel(int street, int levelNo) override;
  bool hasTimerEnded() override;
  int GetStarsEarned(int street, int levelNo) override;
  void SetStarsEarned(int street, int levelNo, int stars) override;
  int GetTotalStarsEarned(int street) override;
  int GetLevelProgress(int street) override;
  int GetTotalStarProgress(int street, int stars) override;
  bool HasUnclaimedPostCard(int street) override;
  bool HasUnclaimedPostCardInAllCities() override;
  std::optional<int> GetUnclaimedPostCardInAllCities() override;
  bool IsPostCardClaimed(int street, int levelNo) override;
  engine::Event<>* postCardCollected() override { return &postCardCollected_; }
  bool IsStarLevelHandOverDue(int street) override;
  void OnLevelSelectionLoaded() override;
  int StarLevelScrollIndex(int street) override;
  // The street's star-level buttons as the map shows them.
  StarTrackPlan StarTrack(int street);
  // Raised by OnLevelSelectionLoaded, once the level map has laid out a
  // street whose star levels take over its scroll.
  engine::Event<> levelSelectionLoaded;
  // The level number the map's truck last stood on among the street's star
  // levels (0: none yet), saved with the progress.
  int GetTruckLastPos(int street);
  void SetTruckLastPos(int street, int level);
  bool HasStarLevelStartTracked(int street);
  void SetStarLevelStartTracked(int street);
  // "starlevel_entry": the first star level of the street is started.
  void TrackStarLevelEntry(int street);
  // The street's postcard reward stamped for its one "currency_sourced"
  // report, which the grant sends.
  std::vector<contracts::RewardsData> TrackRewards(const std::vector<contracts::RewardsData>& rewards, int street);
  bool HasStarLevelCompletedTracked(int street) override;
  void SetStarLevelCompletedTracked(int street) override;
  // The star-level result's reports (LevelReplayAnalytics).
  void TrackStarLevelComplete(int street, bool isLevelFailed) override;
  void TrackStarLevelPostCard(int street, int levelNo, bool threeStars) override;
  void TrackStarLevel(int street, int levelNo, const std::string& status) override;
  const contracts::EventAnalyticsSlots* AnalyticsReporter() override { return &analytics_.slots(); }
  std::string GetLocalEventABVersion() override;
  void SetLocalEventABVersion(const std::string& version) override;
  bool HasLocalBundleVersion(CityStateID id) override;
  std::string GetLocalBundleVersion(CityStateID id) override;
  void SetLocalBundleVersion(CityStateID id, const std::string& version) override;
  void InitializeDependencies() override;
  void LoadData() override;
  // Nothing while the feature is off; otherwise the event bundle (made and
  // run the first time, run again while it is not in), then in the
  // background the postcard bundles of the streets with a piece to collect.
  void LoadEventAssets() override;
  // The screens come with the event bundle: none before it is in.
  std::vector<PopUp*> LoadLevelReplayabilityAutoPopPrefabsToScene() override;
  void OpenComingSoonAnnouncementScreen() override;
  void OpenStarLevelAnnouncementScreen() override;
  void OpenPostCardEarnScreen(int street) override;
  bool IsEventAssetLoaded() override { return eventAssetLoaded_; }
  // The street has star levels and its postcard bundle is in.
  bool IsPostCardAssetLoaded(int street) override;
  bool OnBack() override;
  bool CheckLevelReplayabilityPopup() override;
  std::optional<std::string> LevelReplayabilityGameData() override;
  void set_LevelReplayabilityGameData(const std::string& json) override;
  std::optional<std::string> LevelReplayabilityTimerData() override;
  void set_LevelReplayabilityTimerData(const std::string& json) override;

  // --- The manager's own questions (the star-level screens ask them) ---
  bool IsEventStarted();
  bool IsEventActive() { return IsEventEnabled() && IsEventStarted(); }
  // The qualification rule; decides and saves the player's kind the first time.
  bool LRUserQualified(events::levelreplay::LevelReplayabilityTimerData& data);
  void ResetLPUser();
  // Switched on, the event bundle in and the player qualified: the HUD icon shows.
  bool HasPlayerUnlockedLR();
  // The unlock countdown's seconds left on the server clock; 0 when none runs.
  int64_t CountdownSecondsLeft();
  // Stars of the street's last normal level: its star levels may show.
  bool IsStarLevelsUnlockedForCity(int street);
  // Some street with star levels (not the space street) has a star on its 40th level.
  bool HasFinishedAStreetWithStarLevels();
  bool IsPreviousLevelCompleted(int street, int level);
  // Stars the street must hold before the star level; nothing when the
  // requirement table is closed or holds no such star level.
  std::optional<int> GetRequiredStars(int street, int level);
  int CalculateStarsAchieved(int street);
  int GetTotalStarsCollectedInCity(int street);
  // "<stars the street holds>/<stars the star level needs>".
  std::string GetStarProgressForLevel(int street, int level);
  // Star levels with stars, or -1 when all ten have them.
  int GetActiveLevelLR(int street);
  int GetPostCardProgress(int street);
  // Streets with star levels whose ten pieces are collected (paid or not).
  int GetTotalStarLevelCompletedCities();
  // The street's postcard name ("CityName" of its postcard bundle's
  // "PostCardCityData_<n>"); empty while that bundle is not in.
  std::string PostCardCityName(int street);
  const std::vector<contracts::RewardsData>* GetRewardDataForCity(int street) const;

  // The coming-soon check, run at start and whenever the level map or a menu
  // state comes: qualification, then the countdown.
  void CheckLevelReplayabilityComingSoon();
  void StartStarLevelFeatureUnlockTimer();
  bool countdownRunning() const { return alarm_.running(); }

  // Stores a drawn piece on the star level's record and marks it claimed;
  // a negative id changes nothing.
  void SetPostCardCollected(int street, int level, int postCardIdx);
  // The postcard-piece screen's step: the street's first unclaimed
  // three-star star level gets a piece not yet used; answers it, or -1.
  int CollectNextPostCardPiece(int street);
  // Pays a complete card's reward once; false when the card is incomplete,
  // already paid or the street has no reward. holdHud keeps the HUD's
  // balances as they were until the screen showing the reward lets go.
  bool ClaimPostCardReward(int street, bool holdHud = false);
  bool IsRewardClaimed(int street);

  // The event bundle is there (its loader says so once it handed one over).
  void SetEventAssetLoaded(bool loaded) { eventAssetLoaded_ = loaded; }
  // The street's postcard bundle, made or run again; none for a street
  // without star levels. loadInBg false shows the download popup.
  events::bundles::EventBundleHandler* TryLoadingPostcardAssetBundle(int street, bool loadInBg);
  LevelReplayBundles& bundles() { return bundles_; }

  // The saved records, as the manager reads them.
  events::levelreplay::LevelReplayabilityGameData GameData();
  void SetGameData(const events::levelreplay::LevelReplayabilityGameData& data);
  events::levelreplay::LevelReplayabilityTimerData TimerData();
  void SetTimerData(const events::levelreplay::LevelReplayabilityTimerData& data);

  // Whether the tables read by LoadData opened the feature, and why not.
  const std::optional<std::string>& dataFault() const { return dataFault_; }

  // Raised once a second while the countdown runs (seconds left), with 0 at
  // its end; and when it ends.
  engine::Event<int64_t> LevelReplayabilityTimer;
  engine::Event<> LevelReplayabilityTimerOnDone;

  // Draws a number in 0 to count - 1; the engine's random range by default.
  std::function<int(int)> randomBelow;

  static void InstallForRun(engine::Engine& engine);

 private:
  void OnStateChanged(StateID state);
  // A bundle handed over: the coming-soon check runs again.
  void OnAssetUpdated();
  void FinishCountdown();
  bool EnabledAndDataOpen();

  engine::Event<> postCardCollected_;
  LevelReplayBundles bundles_;
  LevelReplayAnalytics analytics_;
  events::kit::EventAlarm alarm_;
  std::optional<RewardTable> rewards_;
  std::optional<RequirementTable> requirements_;
  std::optional<std::string> dataFault_;
  // Whether each street carries star levels; none before the data is loaded.
  enum class CityData : uint8_t { NotRead, None, Carried };
  std::vector<CityData> hasCityData_ = std::vector<CityData>(kStreets, CityData::None);
  bool dataLoaded_ = false;
  bool eventAssetLoaded_ = false;
  bool postCardFeatureUnlocked_ = false;
};

}  // namespace events::levelreplay
