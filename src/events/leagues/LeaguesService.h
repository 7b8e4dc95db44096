#pragma once
// The weekly league as the game meets it (LeaderboardManager with its level
// pick, the league data handler and the gateway's reply handling), the one
// object serving contracts::Leagues.
//
// The server decides the week: its status, the buckets and their order, the
// week's end and the result. The device keeps the last accepted status, the
// last bucket, the player's league info, the week's entry quest and the
// stars not yet posted, and asks again at fixed moments (the city map's
// first entry in a run, the end of the week's countdown, a claimed result).
//
//  - The league runs when the kill switch of "TRV_Leaderboard" is off, the
//    player has reached its unlock level, the league list reads and the held
//    status is Running.
//  - A won league level's stars fill the week's entry quest first; the post
//    that fills it carries the quest's stars into the league too. A post the
//    back end does not take keeps its stars (with the levels they came from)
//    for the next post of the same week.
//  - A status reply is taken only when it passes IsValidLeaderboardStatus;
//    either way LeaderboardStatusUpdated follows.
//  - The entry reward is the back end's: the post that completes the week's
//    entry quest makes it send a "LeaderboardReward" gift carrying "entry"
//    (the player, league and week). The client asks for the inbox then and
//    pays the league row's GemReward and CoinReward from that gift alone,
//    once a week and league (recorded before the wallet); the entry popup
//    shows its sparkle and gives way to the board.
//  - The week's result comes as the inbox's "LeaderboardReward" gift; its
//    report is kept until the result panel pays it, only when it is the
//    player's and for a week not paid yet. The week ends on the device then
//    (status ReadyToScheduleNextLeaderboard, LeaderboardEnded).
//  - The popup queue shows the result panel on the city map; showing it
//    ends the week on the device (status NextLeaderboardScheduled), and its
//    claim (or the back key) pays the result's band once.
//  - Each bucket gets its place states from the league's row, moves the
//    saved league id, and syncs the display name once a run.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Leagues.h"
#include "engine/core/Event.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonRecord.h"
#include "events/leagues/LLApi.h"
#include "events/leagues/LeagueAnalytics.h"
#include "events/leagues/LeaguePick.h"
#include "events/leagues/LeagueRecords.h"
#include "events/leagues/ui/LeagueBoard.h"
#include "events/leagues/ui/LeagueEntryPopup.h"
#include "events/leagues/ui/LeagueInfoScreen.h"
#include "events/leagues/ui/LeagueLevelComplete.h"
#include "events/leagues/ui/LeagueLevelGoalPopup.h"
#include "events/leagues/ui/LeagueNameInput.h"
#include "events/leagues/ui/LeagueNoticePopup.h"
#include "events/leagues/ui/LeagueResultPanel.h"
#include "events/leagues/ui/LeagueRewardScreen.h"
#include "services/images/RemoteImages.h"

namespace engine {
class Engine;
}

namespace leagues {

// The saved league record ("LeagueLeaderboardData").
struct LeaderboardData {
  TRV_JSON_FIELDS(LeaderboardData, CitiesUnlocked, DisplayName, LeagueId)
  std::vector<int> CitiesUnlocked;
  std::string DisplayName;
  int32_t LeagueId = 1;
};

// Stars the back end has not taken yet, and the week they belong to.
struct PendingStars {
  TRV_JSON_FIELDS(PendingStars, value, levels, carnivalLevels, week)
  int32_t value = 0;
  int32_t levels = 0;
  int32_t carnivalLevels = 0;
  int64_t week = 0;
  bool empty() const { return value == 0 && levels == 0 && carnivalLevels == 0; }
};

class LeaguesService : public contracts::Leagues {
 public:
  // root: the back end's address (the environment's when empty).
  explicit LeaguesService(std::string root = {});

  // Takes the registry's remote records and league file downloads, and
  // serves the contract for the run.
  static void InstallForRun(engine::Engine& engine);

  // --- contracts::Leagues ---------------------------------------------------
  bool IsRunning() override;
  const contracts::EventAnalyticsSlots* AnalyticsReporter() override { return &analytics_.slots(); }
  bool IsPlayerLoggedIn(std::string& message) override;
  bool IsEntryQuestCompleted() override;
  bool IsPlayingLeaderboardLevel() override;
  bool IsPlayingRandomLeaderboardLevel() override;
  bool IsPlayingCarnivalLbLevel() override;
  void PostScoreToLeaderboard(int stars) override;
  void RandomLevelPlayed(int cityID, int levelIndex, int stars) override;
  int starsPerLevel() override;
  int carnivalChallengeRewardStar() override;
  int starCount() override { return starCount_; }
  void set_starCount(int stars) override { starCount_ = stars; }
  void set_levelNumberforLbAnimation(int level) override { levelNumberforLbAnimation_ = level; }
  void ShowLeaderBoardLevelCompleteScreen() override;
  void ShowCommonLevelcomplete() override;
  void SetLevelCompleteStar(int starCount) override;
  bool HasExtraTimeBooster() override;
  void EnableExtratimeBooster(int stars) override;
  void DisableExtratimeBooster() override;
  void DisableQuitePopup() override;
  engine::GameObject* ExtraTimeboosterPopup() override;
  engine::GameObject* QuitPopup() override;
  void SetgoalPopupForLB() override;
  void DisableLbGoalPopUp() override;
  void TakePickedLevelForStarAnimation() override { levelNumberforLbAnimation_ = LevelNumber(); }
  // The level whose stars fly to the league icon.
  int levelNumberforLbAnimation() const { return levelNumberforLbAnimation_; }
  int StarAnimationLevel(engine::GameObject* icon) override;
  // Flies the stars the last league level posted from the level's star to
  // the icon, once: offline the stars wait for the next return to the map.
  void EnableStarAnimation(engine::GameObject* icon, engine::Transform* from, float time) override;
  void LoadCitiesUnlocked() override;
  void ResetLeaderboard() override;
  void InitiateApiCall(contracts::LLAPI api, std::function<void(bool, const std::string&)> callback) override;
  void SetLevel() override;
  std::optional<int> LeagueLevelFor(int street) override;
  void SetSelectedLeaderboardLevel(int levelIndex) override;
  engine::Event<>* LLPlayButtonTapped() override { return &llPlayButtonTapped_; }
  engine::Event<>* LeaderboardEnded() override { return &leaderboardEnded_; }
  bool ServerDateTimeNow(engine::DateTime& now) override;
  bool ConvertDateTime(const std::string& text, engine::DateTime& parsed) override;
  void GetLeaderboardStatus() override;
  int CityNumber() override;
  int LevelNumber() override;
  bool HasRandomLevelAssigned() override;
  engine::Event<>* LeaderboardStatusUpdated() override { return &statusUpdated_; }
  engine::Event<>* LeaderboardLevelPicked() override { return &levelPicked_; }
  engine::Event<>* CheckDemoteCriteria() override { return &checkDemoteCriteria_; }
  std::string DisplayName() override;
  void set_DisplayName(const std::string& name) override;
  void UpdatePlayerProfileToLeague(const std::string& displayName, const std::string& avatarId,
                                   std::function<void(bool, const std::string&)> callback) override;
  bool IsPlayerMatchedDemoteCriterea() override;
  std::optional<int> PlayerInfoLeagueId() override;
  void set_PlayerInfoLeagueId(int id) override;
  std::optional<int> LeaderboardDataLeagueId() override;
  void set_LeaderboardDataLeagueId(int id) override;
  std::optional<int> LeagueLeaderboardDataLeagueId() override;
  void set_LeagueLeaderboardDataLeagueId(int id) override;
  void DemoteInactivePlayer(std::function<void(bool, const std::string&)> callback) override;
  void InitializeDependencies() override;
  void LoadData() override;
  void RequestPlayerInfo() override;
  bool ComingFromLevelSelection() override { return comingFromLevelSelection_; }
  void set_ComingFromLevelSelection(bool value) override { comingFromLevelSelection_ = value; }
  bool IsForCarnival() override { return isForCarnival_; }
  void set_IsForCarnival(bool value) override { isForCarnival_ = value; }
  int PickedCityNumber() override { return CityNumber(); }
  bool ApplyLeagueRewardGift(const std::string& giftJson) override;
  void ShowLLStatus() override;
  void EnableIcon() override;
  engine::GameObject* FindLeaderboardIcon() override;
  void OpenMainScreenPopup() override;
  void OpenEntryscreenPopup() override;
  void ShowAutoEntryPopup() override;
  bool displayOvertakeAnim() override { return displayOvertakeAnim_; }
  void set_displayOvertakeAnim(bool value) override { displayOvertakeAnim_ = value; }
  bool autoTriggerEntryQuestPopup() override { return autoTriggerEntryQuestPopup_; }
  void set_autoTriggerEntryQuestPopup(bool value) override { autoTriggerEntryQuestPopup_ = value; }
  bool CloseLeagueScreen() override;
  bool ClaimShownLeagueResult() override;
  bool IsPopupEnabled() override;
  std::optional<std::string> LeagueLeaderboardData() override;
  void set_LeagueLeaderboardData(const std::string& json) override;

  // --- The league's own questions (screens, tests) ---------------------------
  bool IsKillSwitchActive() const;
  bool IsUnlocked() const;
  // The held status is not Stopped (and the league is switched on and open).
  bool IsActive();
  // The league's id, clamped to the rows of the league list.
  int LeagueId() const;
  // The current league's row; the first row when the id has none.
  const LeagueRow& CurrentLeagueData() const;
  const LeaguesData& leagueData() const { return leagueData_; }
  const LeagueRewardData& leagueRewardData() const { return rewardData_; }
  int QuestStarsCollected() const;
  int LeaderboardStarCount() const;
  const LLStatus& leaderboardStatus() const { return status_; }
  void set_leaderboardStatus(const LLStatus& status) {
    status_ = status;
    hasStatus_ = true;
  }
  const std::optional<LLObject>& leaderboard() const { return bucket_; }
  std::string OwnPlayerId() const { return gateway_.PlayerId(); }
  PendingStars Pending() const;
  // Set by the bucket when the player moved up past a rival; the screens
  // clear it once they have shown it.
  bool playerOvertookAnotherPlayer() const { return overtook_; }
  void clear_playerOvertookAnotherPlayer() { overtook_ = false; }
  bool AutoTriggerEntryQuest() const { return autoTriggerEntryQuest_; }
  void set_AutoTriggerEntryQuest(bool value) { autoTriggerEntryQuest_ = value; }
  bool ReceivedRewardInCurrentSession() const { return receivedRewardInSession_; }
  void set_ReceivedRewardInCurrentSession(bool value) { receivedRewardInSession_ = value; }
  engine::Event<>* LeaderboardFetched() { return &leaderboardFetched_; }
  engine::Event<>* PlayerInfoFetched() { return &playerInfoFetched_; }
  // Fetches the bucket ("GetLeaderboard"); done hears whether it came.
  void FetchLeaderboard(std::function<void(bool)> done = {});
  // Saves the player's entry quest as done (a player with league points has
  // done it): once, by CheckedForStarQuest.
  void SetStarQuestAsCompleted();

  // A player's thumbnail address on the back end; empty for an id that may
  // not enter an address (only letters, digits, '-' and '_', 64 at most).
  std::string PlayerImageUrl(const std::string& playerId) const;
  images::RemoteImages& playerImages() { return playerImages_; }

  // The week's result waiting to be paid (the inbox's report), or none.
  std::optional<PlayerToPromoteDemote> PendingResult() const;
  // The result panel's claim: pays the band of the pending result's league
  // and rank from the reward table (nothing for a place that earns none),
  // records the week as paid, moves the league to the next one, resets the
  // week and asks for the status. False, paying nothing and keeping the
  // result, when there is none or the player is offline or logged out.
  bool ClaimLeagueReward();
  // The play buttons of the main screen and the entry popup: close the
  // screen, then lead to the league level's street. On the city map its
  // stat screen opens (or the street is picked while locked); on that
  // street's level map the map shows the league level (LLPlayButtonTapped);
  // on another street's level map the player goes back to the city map,
  // which opens the league street's stat screen.
  void PlayLeagueLevel() override;
  void EnableNameboardPopup() override;
  // The league icon's tap: offline or logged out the message telling why; below the
  // unlock level the locked notice; while the week runs the entry popup or
  // the main screen; while the back end counts the week's places the
  // counting notice; between weeks the next week's announcement; while it
  // hands out rewards, promotes or schedules, nothing.
  void OnIconClick();
  // The icon's small popup of that kind, filled from the held status.
  void ShowNotice(ui::LeagueNotice kind);
  // The plain message of why a league screen cannot open, by its text's key
  // ("noInternetConnection", "LB_retry").
  void ShowCannotOpen(const std::string& messageKey);
  // The information popup's step (the info buttons open its first page, its
  // next button turns the pages and closes it; `showLeague` goes straight
  // to the list of leagues). Offline or logged out it does not open and the
  // message tells why. Marks the information as seen.
  void ShowInfoScreen(bool showLeague);
  // The information popup while it shows; null otherwise.
  ui::LeagueInfoScreen* InfoShown() const;
  // Whether a league screen may open: true, or false after logging why
  // ("noInternetConnection", "LB_retry") and, with `showPopup`, telling the
  // player in the plain message.
  bool CheckPlayerOnline(bool showPopup);
  // The name input with the saved name in its field; with `boardAfter`, a
  // name it saves opens the main screen it stood in for (the back key or its
  // cross leave it, and the board's next opening asks for the name again).
  void ShowNameInput(bool boardAfter);
  // The name input's OK: an empty name or one holding a banned word shows
  // its error panel; otherwise the name goes to the back end's league
  // (UpdatePlayerProfileToLeague) while the input waits. Taken, it is saved
  // as the league name and the input closes; refused, the error panel.
  void SubmitLeagueName(const std::string& typed);
  // The name input while it shows; null otherwise.
  ui::LeagueNameInput* NameInputShown() const;
  // The reward screen at the tab of the player's own league (online only;
  // else the message tells why).
  void ShowRewardScreen();
  // A tab of the reward screen (1 to 5; 0 is the first league's): its
  // league's table as cards, the player's place marked on the player's own
  // league. Another number leaves the cards as they are.
  void SetRewardScreen(int tab);
  // The reward screen while it shows; null otherwise.
  ui::LeagueRewardScreen* RewardScreenShown() const;
  // The small popup while it shows; null otherwise.
  ui::LeagueNoticePopup* NoticeShown() const;

  // Whether the entry reward of the week that started at leagueStartTime
  // was paid in that league on this device.
  static bool IsEntryRewardPaid(int64_t leagueStartTime, int leagueId);

  // Whether the week that started at leagueStartTime was paid on this device.
  static bool IsWeekPaid(int64_t leagueStartTime);

  // The league record as saved.
  static leagues::LeaderboardData Record();
  static void SaveRecord(const leagues::LeaderboardData& record);

 private:
  bool ApiAvailable() const;
  // Asks for the week's status (GetLeaderboardStatus); `then` hears whether
  // the reply came, after the status is taken.
  void AskStatus(std::function<void(bool)> then);
  // The small popup, made from its template on first use; null when it
  // cannot be made.
  ui::LeagueNoticePopup* Notice();
  void ApplyBucket(LLObject bucket);
  void ApplyStatus(const engine::JsonNode& result);
  void ValidatePlayerData();
  void SendPending();
  // The entry reward's gift: pays once (see the class's comment). False
  // keeps it waiting (the player is not logged in).
  bool ApplyEntryRewardGift(const engine::JsonNode& entry);
  // The entry popup shows that the entry reward came, then the board.
  void ShowEntryRewardPaid();
  engine::DateTime Now() const;
  // The scene's result panel, made hidden from its template on first need.
  ui::LeagueResultPanel* ResultPanel();
  // The reward screen's cards of that tab (see SetRewardScreen).
  void FillRewardScreen(int tab);
  // The result panel's league part of the scene, when it has one.
  static ui::LeagueLevelComplete* LevelCompletePart();
  // The scene's main screen, made hidden from its template on first need.
  ui::LeagueBoard* Board();
  // The scene's entry popup, made hidden from its template on first need.
  ui::LeagueEntryPopup* EntryPopup();
  // The week's time left on the league countdown.
  std::string WeekTimeLeft() const;
  // Writes the time left into `text` now and once a second until `until`
  // (the week's end when none), then onEnd, replacing the countdown `alarm`
  // held; no text only stops it.
  void CountDown(std::shared_ptr<Utilities::Scheduler::AlarmInstance>& alarm, engine::ui::Text* text,
                 std::function<void()> onEnd = {}, std::optional<engine::DateTime> until = std::nullopt,
                 std::string (*format)(int64_t) = &ui::LeagueCountdown);
  // The running week's countdown reached its end on the icon: the week is
  // over on the device until the back end's status says what comes next.
  void OnWeekCountdownEnded();
  // Fills the shown main screen with the held bucket.
  void FillBoard();
  // Asks for the thumbnail of every player of the held bucket not held yet;
  // each that comes shows on the board.
  void LoadPlayerImages();
  // The opening's rank change: a player who climbed since the last opening
  // of the run hears the overtake and sees the row climb.
  void ShowRankChange();
  // On the city map, a result that waits joins the popup queue.
  void OfferPendingResult();
  // The menu scene is active (a street's own scene is named "City...").
  static bool IsOnCitySelection();
  // A reply handler that does nothing once this object is gone.
  template <class F>
  auto Guarded(F handler) {
    return [alive = std::weak_ptr<char>(alive_), handler = std::move(handler)](bool ok,
                                                                               const engine::JsonNode& result) mutable {
      if (!alive.expired()) handler(ok, result);
    };
  }

  std::shared_ptr<char> alive_ = std::make_shared<char>();
  // The result panel of the active scene, made from its template on need.
  engine::Ref<ui::LeagueResultPanel> resultPanel_;
  engine::Ref<ui::LeagueBoard> board_;
  engine::Ref<ui::LeagueEntryPopup> entryPopup_;
  engine::Ref<ui::LeagueNoticePopup> notice_;
  engine::Ref<ui::LeagueInfoScreen> info_;
  engine::Ref<ui::LeagueNameInput> nameInput_;
  engine::Ref<ui::LeagueRewardScreen> rewardScreen_;
  // The name input stands in for the main screen: a name saved opens it.
  bool oneTimeMainScreen_ = false;
  // After the entry reward, the entry popup gives way to the main screen.
  std::shared_ptr<Utilities::Scheduler::TimerInstance> afterEntryReward_;
  // The main screen's rank change, a moment after it opened with rows.
  std::shared_ptr<Utilities::Scheduler::TimerInstance> rankChange_;
  bool rankChangeDue_ = false;
  // The player's place (0-based) at the last opening this run.
  int playerPreviousPosition_ = 0;
  // The week's countdowns of the icon, the main screen and the entry popup.
  std::shared_ptr<Utilities::Scheduler::AlarmInstance> iconCountdown_;
  std::shared_ptr<Utilities::Scheduler::AlarmInstance> boardCountdown_;
  std::shared_ptr<Utilities::Scheduler::AlarmInstance> entryCountdown_;
  std::shared_ptr<Utilities::Scheduler::AlarmInstance> noticeCountdown_;

  LLApiHandler gateway_;
  images::RemoteImages playerImages_{LLConstants::PlayerImagePath};
  LeagueAnalytics analytics_;
  bool loaded_ = false;
  LeaguesData leagueData_;
  LeagueRewardData rewardData_;
  LLStatus status_;
  // A status came from the back end this run.
  bool hasStatus_ = false;
  std::optional<LLObject> bucket_;
  std::optional<PlayerInfoData> playerInfo_;
  bool overtook_ = false;
  bool nameSynced_ = false;
  bool postInFlight_ = false;
  // An entry reward was paid that the entry popup has not shown yet.
  bool entryRewardToShow_ = false;

  bool comingFromLevelSelection_ = false;
  bool isForCarnival_ = false;
  bool autoTriggerEntryQuest_ = false;
  bool receivedRewardInSession_ = false;
  // The run's first automatic league popup was asked for.
  bool autoPopupAsked_ = false;
  bool displayOvertakeAnim_ = false;
  bool autoTriggerEntryQuestPopup_ = false;
  int selectedLevel_ = 0;
  Pick pick_;
  int starCount_ = 0;
  int levelNumberforLbAnimation_ = 0;

  engine::Event<> statusUpdated_;
  engine::Event<> levelPicked_;
  engine::Event<> checkDemoteCriteria_;
  engine::Event<> leaderboardEnded_;
  engine::Event<> llPlayButtonTapped_;
  engine::Event<> leaderboardFetched_;
  engine::Event<> playerInfoFetched_;
};

}  // namespace leagues
