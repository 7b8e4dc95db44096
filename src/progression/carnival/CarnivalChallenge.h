#pragma once
// The weekly carnival challenge, served as contracts::Carnival for the whole
// run (InstallForRun). It keeps the carnival configuration (one row of costs
// and rewards per street, read from "Carnival/CarnivalConfig"), chooses the
// challenge street, runs the countdown on the map's one clock, ends or
// cancels a run, fills the cook-off popup, takes the buy-in, pays the reward
// and offers the participation and run-over popups. Its state is the saved
// state of Global, so a run survives restarts; the maps' views only show
// what it says, through the hooks they set while they exist.
//
// Our own guards:
//   - the reward is paid once per run: a street whose reward is marked
//     claimed is never paid again, even when its completion flags linger,
//     and a new buy-in on the same street clears that mark for its own run;
//   - fifteen starred challenge levels complete the challenge street, not
//     the street that happens to be selected on the map;
//   - an empty draw list chooses no street (logged) instead of failing;
//   - a configuration file that is missing or not readable is logged and
//     leaves the built-in prices; a row with a negative amount is refused;
//   - one countdown runs at a time, offline too: a second start while one
//     runs is ignored, so countdowns started offline never pile up;
//   - a run already bought into is not bought again;
//   - every way the cook-off popup closes (its close, the back key, a
//     buy-in, a cancelled run, the run-over popup's close) shows the map it
//     hid, so no path leaves the map hidden.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/events/Carnival.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"

namespace engine {
class Engine;
}

namespace carnival {

inline constexpr int kChallengeLevelsPerStreet = 15;
inline constexpr int kStreets = 24;
inline constexpr int kLevelsPerStreet = 40;
inline constexpr const char* kConfigFile = "Carnival/CarnivalConfig";

// The one clock of the carnival: the server time when the session handler
// has it, the device clock otherwise.
engine::DateTime Now();

// The countdown's text for a remaining time in seconds: "05h:04m:03s" below a
// day, "01d:00h:00m" from a day on; nothing left reads "00h:00m:00s".
std::string CountdownText(int64_t remainingSeconds);
// The countdown bar's fill: the hours, minutes and seconds part of the
// remaining time (whole days left out) over the run's length; 0 for a run of
// no length.
float CountdownFill(int64_t remainingSeconds, int64_t lengthSeconds);

// The rows of a carnival configuration text ({"configData": [{...}, ...]});
// nothing, with the reason in *error, when it is not one.
std::optional<std::vector<contracts::CarnivalConfigRow>> ParseConfig(const std::string& text, std::string* error);

// What the cook-off popup of a street shows.
struct CookOff {
  int street = -1;
  std::string coinCost, gemCost, coinReward, gemReward;
  // The rewards after the multiplier, in decimals ("37.5").
  std::string coinRewardMultiplied, gemRewardMultiplied;
  bool bonusBadgeShown = false;
  std::string bonusText;  // "+25%"
  bool complete15LevelTextShown = false;
  // The buy-in button is open: enough levels of the street are cleared.
  bool participateEnabled = false;
  int requiredLevels = 0;
  // Levels of the street cleared in a row from the first.
  int levelsCleared = 0;
  std::string countdown;
};

enum class BuyIn { BoughtIn, NoStreet, RequirementNotMet, NotEnoughCoins, NotEnoughGems, AlreadyEntered };

// One second of the countdown of a street's run.
struct CountdownTick {
  // The routine ends (no start, the run closed or completed, the run over).
  bool stop = false;
  // Online only: the texts were written.
  bool online = false;
  std::string text;
  float fill = 0.0f;
  // The run came to its end with this tick (time out or fifteen starred).
  bool ended = false;
  bool completed = false;
};

struct Reward;

// What the city map shows of the run, written by the carnival's calls.
struct MapHooks {
  // The badge of a street (-1: none) and the shortcut button.
  std::function<void(int badgeStreet, bool shortcutShown)> showRun;
  // The countdown on the shortcut, the stat screen and the badge; offline
  // the shortcut's timer frame is hidden.
  std::function<void(const CountdownTick& tick)> showCountdown;
  // The run-over popup.
  std::function<void(bool shown)> showRunOver;
  // The stat screen of a street (after a buy-in, and the shortcut of a run
  // already entered).
  std::function<void(int street)> openStatScreen;
  // Hides the cook-off popup (a cancelled run, the close button, a buy-in),
  // and whether it is shown.
  std::function<void()> hideCookOff;
  std::function<bool()> cookOffShown;
  // The city map's screen behind the carnival's popups: hidden while the
  // cook-off or the run-over popup is up, shown again when each closes.
  std::function<void(bool shown)> showMap;
  // The shortcut button alone, as the map's entry decides it.
  std::function<void(bool shown)> showShortcut;
  // The map's own steps after a buy-in: the spending achievements, the
  // street's stat screen, the street buttons.
  std::function<void(int street)> boughtIn;
  // The reward popup with the paid reward's texts; hidden again on its claim.
  std::function<void(const Reward& reward)> showReward;
  std::function<void()> hideReward;
  std::function<bool()> rewardShown;
};

// The level map's carnival track, while a level map exists.
struct TrackHooks {
  // The countdown's text on the track.
  std::function<void(const std::string& text)> showCountdown;
  // False when the map the hook was set by has unloaded since.
  std::function<bool()> playCompletionParticles;
  std::function<bool()> rewardPopupShown;
  std::function<void()> claimReward;
};

// The host of the countdown routine: one object of the menu scene.
class CountdownHost : public engine::Behaviour {
  TRV_COMPONENT(CountdownHost, "CarnivalCountdownHost")
};

// The reward paid by CheckChallengeCompleted.
struct Reward {
  int street = -1;
  int coins = 0;
  int gems = 0;
  // The texts of the reward popup: the multiplied amounts of the street
  // selected on the map, in decimals.
  std::string coinText, gemText;
};

class CarnivalChallenge : public contracts::Carnival {
 public:
  // Installs a challenge as the carnival's service of the engine for the
  // whole run (the engine holds it) and reads its configuration.
  static std::shared_ptr<CarnivalChallenge> InstallForRun(engine::Engine& engine);

  // --- contracts::Carnival ---
  std::optional<contracts::CarnivalConfigRow> GetConfigDatum(int index) override;
  void LoadData() override;
  void GetCityIDForEnableChallenge() override;
  void set_IsChallengeForCurrentWeekCompleted(bool value) override;
  // The remote switch (enableFeature, unlockAtXp) as live-ops serves it
  // (contracts::CarnivalSwitch); until it does, none: the carnival stays off.
  std::optional<contracts::CarnivalSwitchRecord> carnivalFirebaseData() override;

  // The map's calls: the popup's contents and outcomes are kept for its view
  // (lastCookOff, lastBuyIn, lastReward).
  void OnClickCookOffButton(int cityid) override;
  bool OnClickPaticipate() override { return (lastBuyIn = Participate()) == BuyIn::BoughtIn; }
  // The paid reward shows on the map's reward popup.
  void CheckChallengeCompleted() override;

  // --- The run on the map ---
  void CheckChallengeTrigger() override;
  void settingChallengeUI() override;
  // Starts the street's countdown on the host, unless one runs already.
  void StartChallangeTimer(int cityID) override;
  void ChallengeTimerEnd() override;
  void ResetChallenge() override;
  void CheckNextCarnivalOnSameSession() override;
  void LocalizeChallangeText(int index) override;
  void CarnivalShortcut() override;
  void ShowShortcutOnMapEnter() override;
  bool IsMapRewardPopupShown() override { return mapHooks.rewardShown && mapHooks.rewardShown(); }
  void ClickOnChallengeRewardPopUp() override;
  void CheckForCarnivalStartCondition() override;
  void closechallangeModepopup() override;
  void closeChallengeOverPopUp() override;
  engine::GameObject* ChallangeModeFineshPopup() override { return runOverPopup.get(); }
  bool IsChallengeOverPopUpShown() override;
  void ChallengeOverPopUp() override;
  void SetCarnivalchanllengeAutopopup() override;
  // The run-over popup has been closed once in this run of the app.
  bool challengeOverPopUpShownOnce() const { return challengeOverPopUpShownOnce_; }
  // The scene's run-over popup, while one is built.
  engine::Ref<engine::GameObject> runOverPopup;
  // The level map's calls, passed to its track while one exists.
  void CallChallengeParticleCoroutine() override;
  bool IsChallengeRewardPopupShown() override;
  void ClaimChallangeReward() override;

  // One tick of the countdown of a street at the clock's instant; `online`
  // as MenuSystem.CheckInternetConnection, `screen` the current screen state
  // (its number). Writes the run's flags as the tick decides.
  CountdownTick Tick(int cityID, bool online, int screen);
  // The countdown routine is running.
  bool countdownRunning() const { return countdownRunning_; }
  // The last countdown text (LevelSelection.challengeTimeRemaining reads it).
  static inline std::string challengeTimeRemaining;
  MapHooks mapHooks;
  TrackHooks trackHooks;
  // The result screen paid the reward while no level map was there to play
  // its fireworks (none set the hooks, or the one that did has unloaded);
  // the next level map of the completed street plays them.
  bool completionParticlesPending = false;
  engine::Ref<engine::Behaviour> countdownHost;
  // The shortcut's tap (CarnivalShortcut) opened what: the cook-off (true) or the stat screen.
  std::optional<bool> lastShortcutOpenedCookOff;
  std::optional<CookOff> lastCookOff;
  std::optional<BuyIn> lastBuyIn;
  std::optional<Reward> lastReward;
  // The scene's cook-off popup, while one is built: shows what was opened.
  std::function<void(const CookOff&)> showCookOff;

  // Saved "IsChallengeForCurrentWeekCompleted".
  static bool IsChallengeForCurrentWeekCompleted();

  // Takes the configuration from a text (the file's or a downloaded one);
  // false, logged, and the rows kept as they were when it is not readable.
  bool LoadConfigText(const std::string& text);
  size_t configRows() const { return rows_.size(); }

  // The challenge street, or -1.
  static int Street();
  // The challenge of the street is open (inside its run window) and not yet bought into.
  static bool IsOpenNotEntered(int street);
  // Challenge levels of a street with stars, from the first up to the first without.
  static int StarredChallengeLevels(int street);
  // Levels of a street with stars, from the first up to the first without.
  static int ClearedLevels(int street);

  // The countdown of the current run at the clock's instant: empty before a
  // run window is known.
  static std::string CountdownNow();

  // Opens the cook-off popup of a street: recounts and saves the street's
  // next open level and selects the street.
  CookOff OpenCookOff(int street);
  // The buy-in of the selected (or challenge) street. Coins and gems are taken
  // only when the player holds both; short, Global::amountNeeded and packType
  // say what is missing (coins first).
  BuyIn Participate();
  // On each entry to the map: pays the reward once all challenge levels of
  // the challenge street have stars. Nothing when there is nothing to pay.
  std::optional<Reward> PayReward();

  // The draw list of this run of the app (tests look at it).
  const std::vector<int>& drawList() const { return drawList_; }
  // Streets offered before any random draw (scene data).
  std::vector<int> newChallengeCityList;

 private:
  void FillDrawList();
  engine::Routine Countdown(int cityID);
  void SendLimitedTimeEvent(const std::string& status, const std::string& result);
  // Hides the cook-off popup and shows the map behind it again.
  void CloseCookOff();
  void ShowMap(bool shown);
  std::vector<contracts::CarnivalConfigRow> rows_;
  bool countdownRunning_ = false;
  bool challengeOverPopUpShownOnce_ = false;
  std::vector<int> drawList_;
  bool listFilled_ = false;
};

}  // namespace carnival
