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
  virtual bool IsRunning() { return false; }
  // False with the reason in message when the player is not logged in; the
  // reason stays empty without the leagues, so there is nothing to report.
  virtual bool IsPlayerLoggedIn(std::string& message) {
    message.clear();
    return false;
  }
  virtual bool IsEntryQuestCompleted() { return false; }
  virtual bool IsPlayingLeaderboardLevel() { return false; }
  virtual bool IsPlayingRandomLeaderboardLevel() { return false; }
  virtual bool IsPlayingCarnivalLbLevel() { return false; }

  // --- Stars ----------------------------------------------------------------
  virtual void PostScoreToLeaderboard(int /*stars*/) {}
  // levelIndex 0-based.
  virtual void RandomLevelPlayed(int /*cityID*/, int /*levelIndex*/, int /*stars*/) {}
  // lbFirebaseCarnivalData.starsPerLevel and carnivalChallengeRewardStar.
  virtual int starsPerLevel() { return 0; }
  virtual int carnivalChallengeRewardStar() { return 0; }
  // The statics of the league's star animation
  // (LeaderboardStarAniamtionLevelscreen.starCount, levelNumberforLbAnimation).
  virtual int starCount() { return 0; }
  virtual void set_starCount(int /*stars*/) {}
  virtual void set_levelNumberforLbAnimation(int /*level*/) {}

  // --- The level pick and the level map --------------------------------------
  // LeaderboardManager.LoadCitiesUnlocked, at the guest login.
  virtual void LoadCitiesUnlocked() {}
  // LeaderboardManager.ResetLeaderboard, when the progress is wiped.
  virtual void ResetLeaderboard() {}
  // LLApiHandler.InitiateApiCall: starts the call when the API is available;
  // callback gets the success flag and the result as JSON text. Without the
  // leagues nothing starts and callback is never called.
  virtual void InitiateApiCall(LLAPI /*api*/, std::function<void(bool, const std::string&)> /*callback*/) {}
  // Picks the league level (LeaderboardLevelPickManager.SetLevel).
  virtual void SetLevel() {}
  // The league's level (an index of the street's level buttons) when leagues
  // run and their picked city is this street; nothing otherwise.
  virtual std::optional<int> LeagueLevelFor(int /*street*/) { return std::nullopt; }
  // Remembered only while leagues run.
  virtual void SetSelectedLeaderboardLevel(int /*levelIndex*/) {}
  // The signals fired when the player taps play for a league level of the
  // map's street, and when a league ends; null without leagues.
  virtual engine::Event<>* LLPlayButtonTapped() { return nullptr; }
  virtual engine::Event<>* LeaderboardEnded() { return nullptr; }

  // --- The league icon and its screens (LeaderBoardUIManager) ----------------
  // Refreshes the league icon (LeaderBoardUIManager.EnableIcon).
  virtual void EnableIcon() {}
  // The league icon of the scene (LeaderboarIcon); null when there is none.
  virtual engine::GameObject* FindLeaderboardIcon() { return nullptr; }
  // The level whose stars fly to the icon (levelNumberforLbAnimation); -1
  // when the icon has no star animation.
  virtual int StarAnimationLevel(engine::GameObject* /*icon*/) { return -1; }
  virtual void EnableStarAnimation(engine::GameObject* /*icon*/, engine::Transform* /*from*/, float /*time*/) {}
  // The league UI's automatic entry popup.
  virtual void ShowAutoEntryPopup() {}
  // A league popup is up (LeaderBoardUIManager.IsPopupEnabled).
  virtual bool IsPopupEnabled() { return false; }
  virtual void ShowLLStatus() {}
  virtual void OpenMainScreenPopup() {}
  virtual void OpenEntryscreenPopup() {}
  // Its two static flags.
  virtual bool displayOvertakeAnim() { return false; }
  virtual void set_displayOvertakeAnim(bool /*value*/) {}
  virtual bool autoTriggerEntryQuestPopup() { return false; }
  virtual void set_autoTriggerEntryQuestPopup(bool /*value*/) {}

  // --- The level-complete panel's league part (LeaderBoardLevelComplete) -----
  virtual void ShowLeaderBoardLevelCompleteScreen() {}
  // The panel's common variant; without the leagues the panel keeps its variant.
  virtual void ShowCommonLevelcomplete() {}
  virtual void SetLevelCompleteStar(int /*starCount*/) {}
  // LeaderboardStarAniamtionLevelscreen.levelNumberforLbAnimation =
  // LeaderboardLevelPickManager.LevelNumber.
  virtual void TakePickedLevelForStarAnimation() {}

  // --- The league's goal popup (LeaderBoardLevelGoalPopup) -------------------
  virtual void SetgoalPopupForLB() {}
  // Plays its "disable" animation and hides it 0.75 s later.
  virtual void DisableLbGoalPopUp() {}

  // --- The league's extra-time offer (LeaderBoardExtraTimeBooster) -----------
  // The offer is there to be shown. Without it a league level that ends short
  // of its target goes to the result screen, and losing the focus does not
  // pause the level.
  virtual bool HasExtraTimeBooster() { return false; }
  virtual void EnableExtratimeBooster(int /*stars*/) {}
  // Hides the offer and shows the quit confirmation.
  virtual void DisableExtratimeBooster() {}
  // Closes the confirmation and opens the result screen.
  virtual void DisableQuitePopup() {}
  // Its two popups; null when there are none.
  virtual engine::GameObject* ExtraTimeboosterPopup() { return nullptr; }
  virtual engine::GameObject* QuitPopup() { return nullptr; }

  // --- The leagues module's server clock (LLUtilities.ServerDateTime) --------
  // False without the leagues: the caller keeps the device's clock.
  virtual bool ServerDateTimeNow(engine::DateTime& /*now*/) { return false; }
  // ConvertDateTime; false without the leagues: the caller parses the text
  // itself.
  virtual bool ConvertDateTime(const std::string& /*text*/, engine::DateTime& /*parsed*/) { return false; }

  // --- The city map's side of the leagues -------------------------------------
  // Asks the league back end for the league status (GetLeaderboardStatus);
  // the answer fires LeaderboardStatusUpdated.
  virtual void GetLeaderboardStatus() {}
  // The picked league level (LeaderboardLevelPickManager): its street (-1
  // while none is picked), its 1-based level and whether it was drawn at random.
  virtual int CityNumber() { return -1; }
  virtual int LevelNumber() { return 0; }
  virtual bool HasRandomLevelAssigned() { return false; }
  // The league status changed; a league level was picked; the player info
  // arrived and the demotion may be checked. Null without leagues.
  virtual engine::Event<>* LeaderboardStatusUpdated() { return nullptr; }
  virtual engine::Event<>* LeaderboardLevelPicked() { return nullptr; }
  virtual engine::Event<>* CheckDemoteCriteria() { return nullptr; }
  // LeaderboardManager.DisplayName.
  virtual void set_DisplayName(const std::string& /*name*/) {}
  // The league API's UpdatePlayerProfileToLeague with {"displayName", "avatarId"};
  // callback gets the success flag and the result as JSON text. Without the
  // leagues nothing starts and callback is never called.
  virtual void UpdatePlayerProfileToLeague(const std::string& /*displayName*/, const std::string& /*avatarId*/,
                                           std::function<void(bool, const std::string&)> /*callback*/) {}
  // LeaderboardManager.IsPlayerMatchedDemoteCriterea: the player was away
  // long enough; it renews the last-active time in every case.
  virtual bool IsPlayerMatchedDemoteCriterea() { return false; }
  // The player's league id where it is kept: the fetched player info
  // (playerInfoData.leagueInfo.id), the league object
  // (llObject.leagueProfile.leagueId) and the saved league record
  // (LeagueLeaderboardData.LeagueId, stored back when set). Nothing where the
  // place does not exist.
  virtual std::optional<int> PlayerInfoLeagueId() { return std::nullopt; }
  virtual void set_PlayerInfoLeagueId(int /*id*/) {}
  virtual std::optional<int> LeaderboardDataLeagueId() { return std::nullopt; }
  virtual void set_LeaderboardDataLeagueId(int /*id*/) {}
  virtual std::optional<int> LeagueLeaderboardDataLeagueId() { return std::nullopt; }
  virtual void set_LeagueLeaderboardDataLeagueId(int /*id*/) {}
  // The cloud function "DemoteInactivePlayer"; callback as above, never called
  // without the leagues.
  virtual void DemoteInactivePlayer(std::function<void(bool, const std::string&)> /*callback*/) {}

  // --- While the session service wakes (in the session's fixed order) ---
  // LLDependencies.Initialize: registers the leagues' services.
  virtual void InitializeDependencies() {}
  // The league data handler's LoadData.
  virtual void LoadData() {}

  // --- Asked by the city map on each entry and by its back key ---
  // LLApiHandler.InitiateApiCall for the player's information, no result callback.
  virtual void RequestPlayerInfo() {}
  // LeaderboardManager.ComingFromLevelSelection and IsForCarnival: the player
  // came back from picking a league level (for the carnival).
  virtual bool ComingFromLevelSelection() { return false; }
  virtual void set_ComingFromLevelSelection(bool /*value*/) {}
  virtual bool IsForCarnival() { return false; }
  virtual void set_IsForCarnival(bool /*value*/) {}
  // LevelPickManager.CityNumber: the street of the picked level.
  virtual int PickedCityNumber() { return 0; }
  // A league result view shows (promoted, demoted, same rank, on top, in that
  // order): claims that view's league reward and answers true.
  virtual bool ClaimShownLeagueResult() { return false; }
};

}  // namespace contracts
