#pragma once
// The weekly leagues on the account back end (LeaderboardManager and its
// level pick, LeaderBoardUIManager with the league icon, the league's
// extra-time booster, its goal popup, the level-complete panel's league part
// and the leagues module's server clock), as the screens, the level and the
// result screen ask them. Without the leagues no league runs: the player is
// not logged in to them, no level is a league level, nothing is posted and no
// league screen, icon or popup shows.

#include <functional>
#include <optional>
#include <string>

#include "contracts/Defaults.h"
#include "contracts/events/EventAnalytics.h"
#include "engine/core/Event.h"

namespace engine {
class DateTime;
class GameObject;
class Transform;
}  // namespace engine

namespace contracts {

// The leagues module's API calls (LLAPI), as the developer panel starts them.
enum class LLAPI { LLAPI_GetLeaderboard = 1 };

class Leagues {
 public:
  virtual ~Leagues() = default;

  // --- Running, logging in, the level being played -------------------------
  // LeaderboardManager.IsRunning.
  virtual bool IsRunning() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // False with the reason in message when the player is not logged in; the
  // reason stays empty without the leagues, so there is nothing to report.
  virtual bool IsPlayerLoggedIn(std::string& message) {
    TARVELLO_DEFAULT_ANSWER();
    message.clear();
    return false;
  }
  virtual bool IsEntryQuestCompleted() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsPlayingLeaderboardLevel() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsPlayingRandomLeaderboardLevel() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool IsPlayingCarnivalLbLevel() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // The league reports' values (LeaderboardAnalyticsHandler), filled before
  // each is named; null without the leagues.
  virtual const EventAnalyticsSlots* AnalyticsReporter() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- Stars ----------------------------------------------------------------
  virtual void PostScoreToLeaderboard(int /*stars*/) { TARVELLO_DEFAULT_ANSWER(); }
  // levelIndex 0-based.
  virtual void RandomLevelPlayed(int /*cityID*/, int /*levelIndex*/, int /*stars*/) { TARVELLO_DEFAULT_ANSWER(); }
  // lbFirebaseCarnivalData.starsPerLevel and carnivalChallengeRewardStar.
  virtual int starsPerLevel() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual int carnivalChallengeRewardStar() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // The statics of the league's star animation
  // (LeaderboardStarAniamtionLevelscreen.starCount, levelNumberforLbAnimation).
  virtual int starCount() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual void set_starCount(int /*stars*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_levelNumberforLbAnimation(int /*level*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The level pick and the level map --------------------------------------
  // LeaderboardManager.LoadCitiesUnlocked, at the guest login.
  virtual void LoadCitiesUnlocked() { TARVELLO_DEFAULT_ANSWER(); }
  // LeaderboardManager.ResetLeaderboard, when the progress is wiped.
  virtual void ResetLeaderboard() { TARVELLO_DEFAULT_ANSWER(); }
  // LLApiHandler.InitiateApiCall: starts the call when the API is available;
  // callback gets the success flag and the result as JSON text. Without the
  // leagues nothing starts and callback is never called.
  virtual void InitiateApiCall(LLAPI /*api*/, std::function<void(bool, const std::string&)> /*callback*/) {
    TARVELLO_DEFAULT_ANSWER();
  }
  // Picks the league level (LeaderboardLevelPickManager.SetLevel).
  virtual void SetLevel() { TARVELLO_DEFAULT_ANSWER(); }
  // The league's level (an index of the street's level buttons) when leagues
  // run and their picked city is this street; nothing otherwise.
  virtual std::optional<int> LeagueLevelFor(int /*street*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // Remembered only while leagues run.
  virtual void SetSelectedLeaderboardLevel(int /*levelIndex*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The signals fired when the player taps play for a league level of the
  // map's street, and when a league ends; null without leagues.
  virtual engine::Event<>* LLPlayButtonTapped() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::Event<>* LeaderboardEnded() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- The league icon and its screens (LeaderBoardUIManager) ----------------
  // Refreshes the league icon (LeaderBoardUIManager.EnableIcon).
  virtual void EnableIcon() { TARVELLO_DEFAULT_ANSWER(); }
  // The league icon of the scene (LeaderboarIcon); null when there is none.
  virtual engine::GameObject* FindLeaderboardIcon() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The level whose stars fly to the icon (levelNumberforLbAnimation); -1
  // when the icon has no star animation.
  virtual int StarAnimationLevel(engine::GameObject* /*icon*/) {
    TARVELLO_DEFAULT_ANSWER();
    return -1;
  }
  virtual void EnableStarAnimation(engine::GameObject* /*icon*/, engine::Transform* /*from*/, float /*time*/) {
    TARVELLO_DEFAULT_ANSWER();
  }
  // The league UI's automatic entry popup.
  virtual void ShowAutoEntryPopup() { TARVELLO_DEFAULT_ANSWER(); }
  // A league popup is up (LeaderBoardUIManager.IsPopupEnabled).
  virtual bool IsPopupEnabled() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void ShowLLStatus() { TARVELLO_DEFAULT_ANSWER(); }
  // The back key or a close button: closes the league's main screen when it
  // shows and answers true; false (nothing closed) otherwise.
  virtual bool CloseLeagueScreen() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void OpenMainScreenPopup() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void OpenEntryscreenPopup() { TARVELLO_DEFAULT_ANSWER(); }
  // The play button of the league's main screen and entry popup: closes the
  // screen and leads to the league level's street.
  virtual void PlayLeagueLevel() { TARVELLO_DEFAULT_ANSWER(); }
  // The settings' edit-name button (LeaderBoardNameInput_settings): the
  // league's name input over the settings; a name saved there opens no
  // screen. CloseLeagueScreen closes it.
  virtual void EnableNameboardPopup() { TARVELLO_DEFAULT_ANSWER(); }
  // Its two static flags.
  virtual bool displayOvertakeAnim() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_displayOvertakeAnim(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool autoTriggerEntryQuestPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_autoTriggerEntryQuestPopup(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }

  // --- The level-complete panel's league part (LeaderBoardLevelComplete) -----
  virtual void ShowLeaderBoardLevelCompleteScreen() { TARVELLO_DEFAULT_ANSWER(); }
  // The panel's common variant; without the leagues the panel keeps its variant.
  virtual void ShowCommonLevelcomplete() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void SetLevelCompleteStar(int /*starCount*/) { TARVELLO_DEFAULT_ANSWER(); }
  // LeaderboardStarAniamtionLevelscreen.levelNumberforLbAnimation =
  // LeaderboardLevelPickManager.LevelNumber.
  virtual void TakePickedLevelForStarAnimation() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The league's goal popup (LeaderBoardLevelGoalPopup) -------------------
  virtual void SetgoalPopupForLB() { TARVELLO_DEFAULT_ANSWER(); }
  // Plays its "disable" animation and hides it 0.75 s later.
  virtual void DisableLbGoalPopUp() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The league's extra-time offer (LeaderBoardExtraTimeBooster) -----------
  // The offer is there to be shown. Without it a league level that ends short
  // of its target goes to the result screen, and losing the focus does not
  // pause the level.
  virtual bool HasExtraTimeBooster() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void EnableExtratimeBooster(int /*stars*/) { TARVELLO_DEFAULT_ANSWER(); }
  // Hides the offer and shows the quit confirmation.
  virtual void DisableExtratimeBooster() { TARVELLO_DEFAULT_ANSWER(); }
  // Closes the confirmation and opens the result screen.
  virtual void DisableQuitePopup() { TARVELLO_DEFAULT_ANSWER(); }
  // Its two popups; null when there are none.
  virtual engine::GameObject* ExtraTimeboosterPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::GameObject* QuitPopup() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- The leagues module's server clock (LLUtilities.ServerDateTime) --------
  // False without the leagues: the caller keeps the device's clock.
  virtual bool ServerDateTimeNow(engine::DateTime& /*now*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // ConvertDateTime; false without the leagues: the caller parses the text
  // itself.
  virtual bool ConvertDateTime(const std::string& /*text*/, engine::DateTime& /*parsed*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The city map's side of the leagues -------------------------------------
  // Asks the league back end for the league status (GetLeaderboardStatus);
  // the answer fires LeaderboardStatusUpdated.
  virtual void GetLeaderboardStatus() { TARVELLO_DEFAULT_ANSWER(); }
  // The picked league level (LeaderboardLevelPickManager): its street (-1
  // while none is picked), its 1-based level and whether it was drawn at random.
  virtual int CityNumber() {
    TARVELLO_DEFAULT_ANSWER();
    return -1;
  }
  virtual int LevelNumber() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  virtual bool HasRandomLevelAssigned() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The league status changed; a league level was picked; the player info
  // arrived and the demotion may be checked. Null without leagues.
  virtual engine::Event<>* LeaderboardStatusUpdated() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::Event<>* LeaderboardLevelPicked() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  virtual engine::Event<>* CheckDemoteCriteria() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // LeaderboardManager.DisplayName: the player's leaderboard name; empty
  // while none is set (and without the leagues).
  virtual std::string DisplayName() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  virtual void set_DisplayName(const std::string& /*name*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The league API's UpdatePlayerProfileToLeague with {"displayName", "avatarId"};
  // callback gets the success flag and the result as JSON text. Without the
  // leagues nothing starts and callback is never called.
  virtual void UpdatePlayerProfileToLeague(const std::string& /*displayName*/, const std::string& /*avatarId*/,
                                           std::function<void(bool, const std::string&)> /*callback*/) {
    TARVELLO_DEFAULT_ANSWER();
  }
  // LeaderboardManager.IsPlayerMatchedDemoteCriterea: the player was away
  // long enough; it renews the last-active time in every case.
  virtual bool IsPlayerMatchedDemoteCriterea() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The player's league id where it is kept: the fetched player info
  // (playerInfoData.leagueInfo.id), the league object
  // (llObject.leagueProfile.leagueId) and the saved league record
  // (LeagueLeaderboardData.LeagueId, stored back when set). Nothing where the
  // place does not exist.
  virtual std::optional<int> PlayerInfoLeagueId() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_PlayerInfoLeagueId(int /*id*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual std::optional<int> LeaderboardDataLeagueId() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_LeaderboardDataLeagueId(int /*id*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual std::optional<int> LeagueLeaderboardDataLeagueId() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_LeagueLeaderboardDataLeagueId(int /*id*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The cloud function "DemoteInactivePlayer"; callback as above, never called
  // without the leagues.
  virtual void DemoteInactivePlayer(std::function<void(bool, const std::string&)> /*callback*/) {
    TARVELLO_DEFAULT_ANSWER();
  }

  // --- While the session service wakes (in the session's fixed order) ---
  // LLDependencies.Initialize: registers the leagues' services.
  virtual void InitializeDependencies() { TARVELLO_DEFAULT_ANSWER(); }
  // The league data handler's LoadData.
  virtual void LoadData() { TARVELLO_DEFAULT_ANSWER(); }

  // --- Asked by the city map on each entry and by its back key ---
  // LLApiHandler.InitiateApiCall for the player's information, no result callback.
  virtual void RequestPlayerInfo() { TARVELLO_DEFAULT_ANSWER(); }
  // LeaderboardManager.ComingFromLevelSelection and IsForCarnival: the player
  // came back from picking a league level (for the carnival).
  virtual bool ComingFromLevelSelection() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_ComingFromLevelSelection(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual bool IsForCarnival() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_IsForCarnival(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // LevelPickManager.CityNumber: the street of the picked level.
  virtual int PickedCityNumber() {
    TARVELLO_DEFAULT_ANSWER();
    return 0;
  }
  // A league result view shows (promoted, demoted, same rank, on top, in that
  // order): claims that view's league reward and answers true.
  virtual bool ClaimShownLeagueResult() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // LeaderboardManager.RewardData from the inbox: takes a league-reward gift
  // the back end sent, the gift's JSON as the back end answered its claim
  // (its "report": the league result). True once it is kept as the pending
  // reward; false leaves the gift waiting for a later inbox read.
  virtual bool ApplyLeagueRewardGift(const std::string& /*giftJson*/) {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The cloud copy's records of the leagues ---
  // Each getter gives the saved record (JSON for a record) or nothing while
  // the feature is missing; each setter takes a restored one and stores it
  // on the device without asking for a cloud save, unless said otherwise.
  // LeaderboardManager.LeagueLeaderboardData; the getter's record carries LeaderboardManager.DisplayName, the setter
  // also takes its DisplayName and reloads the unlocked streets (LoadCitiesUnlocked).
  virtual std::optional<std::string> LeagueLeaderboardData() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  virtual void set_LeagueLeaderboardData(const std::string& /*json*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
