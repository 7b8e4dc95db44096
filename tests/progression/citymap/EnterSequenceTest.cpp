// The city map's enter sequence: every feature it asks, in the map's order,
// for a new player, a returning payer and a player offline, with what each
// set-up changes; the delayed calls it starts; the daily-quest refresh
// subscription.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CityMapTestSupport.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Ads.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/DailyChallenge.h"
#include "contracts/DailyReward.h"
#include "contracts/Leagues.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Social.h"
#include "contracts/ZuzePopup.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/Festival.h"
#include "contracts/events/PartyBus.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/events/VoredEvent.h"
#include "services/session/SessionHandler.h"
#include "services/session/SessionService.h"

namespace citymap_test {
namespace {

using Calls = std::vector<std::string>;

// What the player brings to the map.
struct Player {
  // The defaults describe a new player online with nothing pending, so Player{} is the baseline
  // that NewPlayerOrder() matches and each test sets only the fields in which its player differs.
  bool online = true;
  // LoggedStore shows the outcome: 0 purchases leads to the label "non-payer", while the returning
  // player's 2 leads to "payer".
  int purchases = 0;
  bool facebook = false;          // logged in, the login reward not yet given
  bool gameServices = false;      // signed in
  bool dailyRewardTaken = false;  // today's reward already received
  // Returned unchanged by LoggedDaily::userCurrentDayInGame(). At 0, with the reward not taken and
  // no connection, the entry shows the onboarding steps in place of "daily reward".
  int rewardDay = 0;
  bool questRefresh = false;
  bool leagueReturn = false;  // back from picking a league level
};

// One recorder per feature, all writing to the same log.
struct Log {
  // Labels in the order the calls came, across all features. The tests mostly compare the whole
  // vector, so a missing, extra or swapped call fails just as a wrong one does.
  Calls calls;
  void operator()(const std::string& call) { calls.push_back(call); }
};

// Like the recorders below, it keeps a reference to the one shared Log and not a copy, because the
// order between features is what the tests check. Ad checks for other placements leave no label.
struct LoggedAds : contracts::Ads {
  Log& log;
  explicit LoggedAds(Log& l) : log(l) {}
  void CheckAdStatus(contracts::AdPlacement p) override {
    if (p == contracts::AdPlacement::Kinoa) log("rewarded ad");
  }
};
// Questions about the player are answered silently from Player, while steps of the entry write a
// label. The silent ones show only through what they cause, as IsLoggedIn() does through "currency
// sourced".
struct LoggedSocial : contracts::Social {
  Log& log;
  const Player& p;
  // Starts false and is set by the code under test, not by the tests. The recorder stays installed
  // between two entries, so the second one reads back true and gives no second login reward.
  bool launched = false;
  LoggedSocial(Log& l, const Player& pl) : log(l), p(pl) {}
  void CreateFriendReferLink() override { log("friend link"); }
  void CheckForFriendRefActivation() override { log("friend referral"); }
  void GetGiftData() override { log("friend gifts"); }
  bool IsLoggedIn() override { return p.facebook; }
  bool launchedOnce() override { return launched; }
  void set_launchedOnce(bool v) override { launched = v; }
  void SavePlayerLostData() override { log("customer support restore"); }
  void CheckAndEnableDiscordPopups() override { log("discord"); }
  bool IsPlayerProfileBundleDue() override {
    log("player profile");
    return false;
  }
};
struct LoggedOffers : contracts::Offers {
  Log& log;
  explicit LoggedOffers(Log& l) : log(l) {}
  void OnStartCustom(bool show, bool hide) override {
    // Only the combination show = true, hide = false counts as the piggy bank step; a call with
    // other arguments leaves no label, and the order check then fails.
    if (show && !hide) log("piggy bank");
  }
  // The query itself is the sign that the step was reached, so it is logged before answering. The
  // empty answer, like the false ones further down, offers the map nothing to show.
  std::optional<CrossPromotionRecord> crossPromotion() override {
    log("cross promotions");
    return std::nullopt;
  }
  void OnEnableCustom() override { log("converter"); }
  bool IsOfferAvailable() override {
    log("offer badge");
    return false;
  }
  void CheckOfferPackTriggerCondition() override { log("offer pack"); }
  void StartPitchTimer() override { log("pitch timer"); }
  bool HasStarterPackOfferHandler() override {
    log("starter pack");
    return false;
  }
  void ProcessLTDData() override { log("limited deal"); }
  void CheckForRollingOfferEventRunning() override { log("rolling offers"); }
  void PreloadNoAdsPopups() override { log("no ads"); }
};
struct LoggedLeagues : contracts::Leagues {
  Log& log;
  // Enter() writes this field directly, so preparing the player does not pass through the logging
  // setter.
  bool returning = false;
  explicit LoggedLeagues(Log& l) : log(l) {}
  void EnableIcon() override { log("league icon"); }
  void ShowAutoEntryPopup() override { log("league entry popup"); }
  void RequestPlayerInfo() override { log("league player info"); }
  bool ComingFromLevelSelection() override { return returning; }
  void set_ComingFromLevelSelection(bool v) override {
    // Logs only the change from true to false, the moment the map uses up the return. Clearing a
    // flag that is already false stays silent, so "league return" does not appear for players who
    // did not pick a league level.
    if (!v && returning) log("league return");
    returning = v;
  }
  int PickedCityNumber() override { return 0; }
};
struct LoggedPelbin : contracts::PelbinEvent {
  Log& log;
  explicit LoggedPelbin(Log& l) : log(l) {}
  void ResetLevelStartPopUpOnMapEnter() override { log("chef challenge screens"); }
};
struct LoggedSuperChef : contracts::SuperChef {
  Log& log;
  explicit LoggedSuperChef(Log& l) : log(l) {}
  void ResetLevelStartPopUpOnMapEnter() override { log("super chef screens"); }
};
// Stands in for the map's live side. These methods return nothing, so each call leaves its label
// and has no other effect; "live side" from OnEnterSequence() closes the expected order.
struct LoggedLive : contracts::CityMapLive {
  Log& log;
  explicit LoggedLive(Log& l) : log(l) {}
  void CarnivalShortcut() override { log("carnival shortcut"); }
  void CheckChallengeTrigger() override { log("carnival restore"); }
  void ShowOnBoarding() override { log("welcome onboarding"); }
  void ShowCruiseRoyaleOnBoarding() override { log("cruise royale onboarding"); }
  void ShowAllLevelsCompletePopUp() override { log("all-levels popup"); }
  void StartSurfacingCarnivalParticipationPopup() override { log("carnival participation"); }
  void StartDisableCityNameOnCityChallenge() override { log("challenge street name"); }
  void LocalizeChallangeText(int) override { log("carnival labels"); }
  void StartLeagueListeners() override { log("league listeners"); }
  void LeaderboardSetup() override { log("league set-up"); }
  void ResetLbPlayButton() override { log("league play button"); }
  void SetLeaderboardLevel() override { log("league level"); }
  void AddLeagueDemotionCheck() override { log("league demotion check"); }
  void OnEnterSequence() override { log("live side"); }
};
struct LoggedQuests : contracts::Quests {
  Log& log;
  bool refresh = false;
  // Owned by the recorder and handed out by pointer, so subscriptions stay valid as long as the
  // recorder lives. The fixture keeps it in quests, which also lets a test raise the signal
  // itself.
  engine::Event<> refreshEvent;
  explicit LoggedQuests(Log& l) : log(l) {}
  void SetQuestDataOnGameStart() override { log("daily quests"); }
  engine::Event<>* showQuestUIOnRefresh() override { return &refreshEvent; }
  bool isShowDailyQuestUIOnRefresh() override { return refresh; }
  // Silent on purpose of the comparison: the tests read the field afterwards to see whether the
  // map has taken the request (false) or left it pending (true).
  void set_isShowDailyQuestUIOnRefresh(bool v) override { refresh = v; }
};
struct LoggedStore : FakeStore {
  Log& log;
  explicit LoggedStore(Log& l) : log(l) {}
  void set_typeOfPayer(contracts::TypeOfPayer t) override {
    log(t == contracts::TypeOfPayer::Payer ? "payer" : "non-payer");
  }
  // A getter that logs, because reading the version is the only trace this step leaves here.
  // Offline the label is absent from the expected calls.
  std::string serverControlFileLiveVersion() override {
    log("server control");
    return "-1";
  }
  // Only pack 0 has a value, 500 here and 5 in the gem counterpart. Any other index yields
  // nothing, so the balances checked in the returning-payer test can come only from the first
  // pack.
  std::optional<int> freePackCoinValue(int i) override { return i == 0 ? std::optional<int>(500) : std::nullopt; }
  std::optional<int> freePackGemValue(int i) override { return i == 0 ? std::optional<int>(5) : std::nullopt; }
  void InvokeGetPurchaseAPI() override { log("web shop"); }
};
struct LoggedPartyBus : contracts::PartyBus {
  Log& log;
  explicit LoggedPartyBus(Log& l) : log(l) {}
  // The co_return makes this a coroutine, so the label is written when its body runs and not
  // merely because the routine object was created. It ends without waiting, so it adds no delay to
  // the entry.
  engine::Routine CheckPartyBusConfigSheet() override {
    log("party bus sheet");
    co_return;
  }
};
struct LoggedNotifications : contracts::Notifications {
  Log& log;
  explicit LoggedNotifications(Log& l) : log(l) {}
  bool IsAnnouncementUnlocked() override {
    log("announcements");
    return false;
  }
};
struct LoggedCloud : contracts::CloudSave {
  Log& log;
  const Player& p;
  LoggedCloud(Log& l, const Player& pl) : log(l), p(pl) {}
  // Not logged, since it is a condition and not a step. When true, its effect is seen in the "game
  // services login" label written by LoggedReports.
  bool IsAuthenticated() override { return p.gameServices; }
  void FetchInboxData() override { log("inbox"); }
  bool CanClaimCVLoginReward() override {
    log("account reward");
    return false;
  }
};
// The answers describe an event with nothing going on: no reward to wait for, no bundle version,
// status None, feature disabled. The four questions still appear one after another in the expected
// order, while RefreshIconState() is heard only from a delayed call.
struct LoggedStreak : contracts::StreakEvent {
  Log& log;
  explicit LoggedStreak(Log& l) : log(l) {}
  void StartProcess() override { log("streak start"); }
  bool WaitTillRewardIsDistributed() override {
    log("streak rewards");
    return false;
  }
  std::optional<std::string> RemoteBundleVersion() override {
    log("streak bundle");
    return std::nullopt;
  }
  int milestoneNum() override { return 0; }
  contracts::StreakStatus streakStatus() override {
    log("streak status");
    return contracts::StreakStatus::None;
  }
  bool IsFeatureEnabled() override {
    log("streak popup");
    return false;
  }
  void RefreshIconState() override { log("streak icon"); }
};
struct LoggedRace : contracts::RaceEvent {
  Log& log;
  explicit LoggedRace(Log& l) : log(l) {}
  void StartProcess() override { log("race start"); }
  void RefreshIconState() override { log("race icon"); }
};
struct LoggedDaily : contracts::DailyReward {
  Log& log;
  const Player& p;
  LoggedDaily(Log& l, const Player& pl) : log(l), p(pl) {}
  // Silent, with its effect visible in the list: when the reward is already taken, "daily reward"
  // is missing from the expected calls.
  bool rewardRecieved() override { return p.dailyRewardTaken; }
  void StartCustom() override { log("daily reward"); }
  int userCurrentDayInGame() override { return p.rewardDay; }
  void ShowOfferPopup() override { log("daily offer popup"); }
};
// The event is reported as disabled, and accordingly "all-levels check" is not followed by
// "all-levels popup" in the expected order. No postcard is waiting either, but the bundle counts
// as loaded.
struct LoggedReplay : contracts::LevelReplay {
  Log& log;
  explicit LoggedReplay(Log& l) : log(l) {}
  bool IsEventEnabled() override {
    log("all-levels check");
    return false;
  }
  std::optional<int> GetUnclaimedPostCardInAllCities() override {
    log("postcards");
    return std::nullopt;
  }
  bool IsEventAssetLoaded() override {
    log("level replay bundle");
    return true;
  }
};
struct LoggedCarnival : contracts::Carnival {
  Log& log;
  explicit LoggedCarnival(Log& l) : log(l) {}
  void CheckChallengeCompleted() override { log("carnival completed"); }
  void ShowShortcutOnMapEnter() override { log("carnival shortcut shown"); }
};
struct LoggedFestival : contracts::Festival {
  Log& log;
  explicit LoggedFestival(Log& l) : log(l) {}
  bool IsRVFEnabled() override {
    log("festival popups");
    return false;
  }
};
struct LoggedRemote : contracts::RemoteConfig {
  Log& log;
  explicit LoggedRemote(Log& l) : log(l) {}
  std::optional<WelcomeBackData> WelcomeBackFirebaseData() override {
    log("welcome back");
    return std::nullopt;
  }
};
// Derives from the shared fake and not from the contract, so only the start check needs overriding
// here and the rest of the behaviour is inherited.
struct LoggedSeasonal : FakeSeasonal {
  Log& log;
  explicit LoggedSeasonal(Log& l) : log(l) {}
  void RunStartCheck() override { log("seasonal event"); }
};
struct LoggedStars : contracts::StarCollectEvent {
  Log& log;
  explicit LoggedStars(Log& l) : log(l) {}
  void CheckTriggerCondition() override { log("star event"); }
};
struct LoggedChallenge : contracts::DailyChallenge {
  Log& log;
  explicit LoggedChallenge(Log& l) : log(l) {}
  bool IsUnlockConditionMet() override {
    log("daily challenge");
    return false;
  }
};
struct LoggedZuze : contracts::ZuzePopup {
  Log& log;
  explicit LoggedZuze(Log& l) : log(l) {}
  void CheckAndEnableZuzePopup() override { log("zuze"); }
};
struct LoggedDelivery : contracts::VoredEvent {
  Log& log;
  explicit LoggedDelivery(Log& l) : log(l) {}
  void StartProcess() override { log("delivery event"); }
  void CheckForEventPopup() override { log("delivery popup"); }
};
struct LoggedReports : FakeAnalytics {
  Log& log;
  explicit LoggedReports(Log& l) : log(l) {}
  void SendAnalyticsEvent(contracts::AnalyticsEventName name) override {
    // Forwarded first so the fake keeps its own record of the event; the tests read inherited
    // state such as iapType and SourcedType() from this same object. Only two event names are also
    // copied into the log, the others would otherwise disturb the exact order.
    FakeAnalytics::SendAnalyticsEvent(name);
    if (name == contracts::AnalyticsEventName::gplay_login) log("game services login");
    if (name == contracts::AnalyticsEventName::currency_sourced) log("currency sourced");
  }
  void SendFirebaseEvent(contracts::AnalyticsEventName name, int, int) override {
    // Each event other than first_launch is written as "day launch". One entry sends both kinds,
    // the day launch first.
    log(name == contracts::AnalyticsEventName::first_launch ? "first launch" : "day launch");
  }
};

class EnterSequenceTest : public CityMapTest {
 protected:
  // The party bus flag is static and outlives a test. It is cleared both here and in TearDown(),
  // because an entry that finds it set would not read the sheet again and "party bus sheet" would
  // be missing from the order.
  void SetUp() override {
    CityMapTest::SetUp();
    InstallSessionForRun(engine());
    SessionHandler::partyBusDataReadingStarted = false;
  }
  void TearDown() override {
    SessionHandler::partyBusDataReadingStarted = false;
    CityMapTest::TearDown();
  }

  // Builds the map, puts the recorders in place (the map's own live side
  // gives way to the recorder) and enters the map as this player.
  void Enter(const Player& p) {
    // Copied into the fixture before any recorder is built: three of them keep a reference to this
    // member. Referring to the parameter instead would dangle, since callers may pass a temporary
    // such as Player{}.
    player = p;
    Global::set_noOfPurchasesDone(p.purchases);
    // Done by default, because a quest refresh is ignored until this lesson is finished. The test
    // that needs the unfinished case sets it back to false after entering.
    Global::set_isDailyQuestGeneralOnBoardingDone(true);
    if (!p.online) engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    // Must come before the Install calls: Build() puts the map's own live side in place, and the
    // recorder has to replace it rather than be replaced by it.
    Build();
    Install<contracts::Ads>(std::make_shared<LoggedAds>(log));
    social = std::make_shared<LoggedSocial>(log, player);
    // Recorders that a test later reads or changes are also kept in a fixture member; the rest are
    // handed straight to Install and are seen only through the log.
    Install<contracts::Social>(social);
    Install<contracts::Offers>(std::make_shared<LoggedOffers>(log));
    leagues = std::make_shared<LoggedLeagues>(log);
    leagues->returning = p.leagueReturn;
    Install<contracts::Leagues>(leagues);
    Install<contracts::PelbinEvent>(std::make_shared<LoggedPelbin>(log));
    Install<contracts::SuperChef>(std::make_shared<LoggedSuperChef>(log));
    Install<contracts::CityMapLive>(std::make_shared<LoggedLive>(log));
    quests = std::make_shared<LoggedQuests>(log);
    quests->refresh = p.questRefresh;
    Install<contracts::Quests>(quests);
    Install<contracts::Store>(std::make_shared<LoggedStore>(log));
    Install<contracts::PartyBus>(std::make_shared<LoggedPartyBus>(log));
    Install<contracts::Notifications>(std::make_shared<LoggedNotifications>(log));
    Install<contracts::CloudSave>(std::make_shared<LoggedCloud>(log, player));
    Install<contracts::StreakEvent>(std::make_shared<LoggedStreak>(log));
    Install<contracts::RaceEvent>(std::make_shared<LoggedRace>(log));
    Install<contracts::DailyReward>(std::make_shared<LoggedDaily>(log, player));
    Install<contracts::LevelReplay>(std::make_shared<LoggedReplay>(log));
    Install<contracts::Carnival>(std::make_shared<LoggedCarnival>(log));
    Install<contracts::Festival>(std::make_shared<LoggedFestival>(log));
    Install<contracts::RemoteConfig>(std::make_shared<LoggedRemote>(log));
    Install<contracts::SeasonalEvent>(std::make_shared<LoggedSeasonal>(log));
    Install<contracts::StarCollectEvent>(std::make_shared<LoggedStars>(log));
    Install<contracts::DailyChallenge>(std::make_shared<LoggedChallenge>(log));
    Install<contracts::ZuzePopup>(std::make_shared<LoggedZuze>(log));
    Install<contracts::VoredEvent>(std::make_shared<LoggedDelivery>(log));
    reports = std::make_shared<LoggedReports>(log);
    Install<contracts::Analytics>(reports);
    // Drops whatever building and installing may have logged, so the log starts with the first
    // call of the entry itself.
    log.calls.clear();
    host->changeState(StateID::CitySelectionState, false);
  }

  // The log and the player live in the fixture, not in Enter(), because the recorders refer to
  // them and go on being called by delayed calls and by later entries after Enter() has returned.
  Log log;
  Player player;
  std::shared_ptr<LoggedSocial> social;
  std::shared_ptr<LoggedLeagues> leagues;
  std::shared_ptr<LoggedQuests> quests;
  std::shared_ptr<LoggedReports> reports;
};

// The whole order for a player online with nothing special: each later set-up
// is this list with its own differences.
Calls NewPlayerOrder() {
  // Returned by value, so each test edits its own copy. "converter" is listed twice because the
  // entry asks it at two points. The event icons and the league entry popup are absent, since they
  // come from delayed calls after the entry.
  return {"rewarded ad",
          "friend link",
          "piggy bank",
          "friend referral",
          "friend gifts",
          "league icon",
          "cross promotions",
          "chef challenge screens",
          "super chef screens",
          "carnival shortcut shown",
          "daily quests",
          "non-payer",
          "party bus sheet",
          "server control",
          "announcements",
          "converter",
          "carnival participation",
          "customer support restore",
          "carnival restore",  // the restore step (LoadGame)
          "streak start",
          "race start",
          "daily reward",
          "cruise royale onboarding",
          "all-levels check",
          "welcome back",
          "carnival completed",
          "festival popups",
          "postcards",
          "offer badge",
          "offer pack",
          "carnival labels",
          "seasonal event",
          "converter",
          "star event",
          "league listeners",
          "league player info",
          "league set-up",
          "league play button",
          "league level",
          "league demotion check",
          "inbox",
          "account reward",
          "level replay bundle",
          "day launch",
          "first launch",
          "starter pack",
          "limited deal",
          "daily challenge",
          "streak rewards",
          "streak bundle",
          "streak status",
          "streak popup",
          "zuze",
          "discord",
          "player profile",
          "rolling offers",
          "delivery event",
          "delivery popup",
          "web shop",
          "no ads",
          "live side"};
}

// Swaps the first match for zero or more labels at the same position; later duplicates stay. For
// example, replacing "b" in {a, b, c} with {x, y} gives {a, x, y, c}. The list is edited through a
// reference because ASSERT_NE needs a function returning void. A label that is not found fails the
// test and leaves the list unchanged.
void Replace(Calls& calls, const std::string& what, const Calls& with) {
  auto at = std::find(calls.begin(), calls.end(), what);
  ASSERT_NE(at, calls.end()) << what;
  // erase() invalidates the old iterator and returns the position after the removed label, which
  // is where the new ones belong, even at the end of the list.
  at = calls.erase(at);
  calls.insert(at, with.begin(), with.end());
}
// An empty replacement leaves only the erase, so a misspelt label is reported here too and not
// silently ignored.
void Remove(Calls& calls, const std::string& what) { Replace(calls, what, {}); }
void InsertAfter(Calls& calls, const std::string& after, const Calls& what) {
  auto at = std::find(calls.begin(), calls.end(), after);
  ASSERT_NE(at, calls.end()) << after;
  // at + 1 is valid only because the assertion above has ruled out end(); after the last label it
  // simply appends.
  calls.insert(at + 1, what.begin(), what.end());
}

TEST_F(EnterSequenceTest, ANewPlayerOnlineIsAskedEveryFeatureInTheMapsOrder) {
  Enter(Player{});
  EXPECT_EQ(log.calls, NewPlayerOrder());
  EXPECT_EQ(reports->iapType, std::optional<int>(2)) << "a player who has bought nothing gets the packs of case_none";

  // Emptied between the stages so that each comparison covers only the calls of its own time
  // window.
  log.calls.clear();
  EXPECT_FALSE(map->ischeckforSpaceStreetOnBoarding);
  // Twelve steps of 0.05 s carry the clock past the 0.5 s icon refresh but stay well short of the
  // 3 s league popup, so the two groups of delayed calls can be checked apart.
  engine().StepSeconds(0.6f, 0.05f);
  // The map's first frame relabels the carnival (its Start), then the delayed calls come.
  EXPECT_EQ(log.calls, (Calls{"carnival labels", "streak icon", "race icon"})) << "the event icons 0.5 s later";
  EXPECT_TRUE(map->ischeckforSpaceStreetOnBoarding)
      << "the map's own all-levels check ran 0.1 s after the entry (every way out of it marks the space tour's check)";
  log.calls.clear();
  // Brings the total to 0.6 + 2.6 = 3.2 s after the entry, just past the 3 s popup.
  engine().StepSeconds(2.6f, 0.1f);
  EXPECT_EQ(log.calls, Calls{"league entry popup"}) << "the league's popup comes 3 s after the entry";
}

TEST_F(EnterSequenceTest, AReturningPayerGetsTheLoginRewardOnceAndTheOncePerRunStepsStayDone) {
  Player p;
  p.purchases = 2;
  p.facebook = true;
  p.gameServices = true;
  p.dailyRewardTaken = true;
  p.rewardDay = 5;
  p.questRefresh = true;
  // Non-zero starting balances show that the reward is added and not assigned: 100 + 500 = 600 and
  // 10 + 5 = 15.
  GameManagerWallet::set_TC(100);
  GameManagerWallet::set_TG(10);
  Enter(p);

  Calls expected = NewPlayerOrder();
  Replace(expected, "non-payer", {"payer"});
  // The order inside the pair matters too: the login reward is booked before the game services
  // login is reported, both directly after "carnival participation".
  InsertAfter(expected, "carnival participation", {"currency sourced", "game services login"});
  Remove(expected, "daily reward");
  EXPECT_EQ(log.calls, expected);
  EXPECT_EQ(reports->iapType, std::nullopt) << "a payer's pack arrangement is left as the A/B values set it";
  EXPECT_EQ(GameManagerWallet::TC(), 600) << "the store's first free pack";
  EXPECT_EQ(GameManagerWallet::TG(), 15);
  EXPECT_TRUE(social->launched);
  EXPECT_TRUE(menu->notificationPopUp->activeSelf()) << "the reward is told";
  EXPECT_EQ(reports->SourcedType(), std::optional<std::string>("Facebook Login Reward"));
  // Holds the amount granted, as text, and not the new balance of 600.
  EXPECT_EQ(Global::gcSourced, "500");
  // Right after the entry the quest panel is only scheduled. The 0.3 s stepped next lets that call
  // run, which queues the panel and clears the refresh request.
  EXPECT_TRUE(map->IsInvoking("ShowQuestUIOnRefresh"));
  engine().StepSeconds(0.3f, 0.05f);
  EXPECT_TRUE(PopUpManager::IsDailyQuestEnabledForUser()) << "the quest panel is queued a moment later";
  EXPECT_FALSE(quests->refresh);

  // The second entry of the run: no second reward, no second login report,
  // no second league set-up, no second launch report.
  host->changeState(StateID::LevelSelectionState, true);
  log.calls.clear();
  host->changeState(StateID::CitySelectionState, true);
  // Starts from this player's list and not from the new player's, so "payer" and the missing
  // "daily reward" carry over. What is removed next are the steps that run once per session, whose
  // guards were set by the first entry.
  Calls again = expected;
  for (const char* once : {"currency sourced", "game services login", "league player info", "league set-up",
                           "day launch", "first launch", "party bus sheet"})
    Remove(again, once);
  EXPECT_EQ(log.calls, again);
  // Still 15 and not 20, which confirms through the balance what the missing "currency sourced"
  // label says.
  EXPECT_EQ(GameManagerWallet::TG(), 15);
}

TEST_F(EnterSequenceTest, OfflineTheServerDownloadsAreSkippedAndADayZeroPlayerGetsTheOnboardingInstead) {
  Player p;
  p.online = false;
  // A refresh is requested on purpose: with none pending, the final check that nothing is
  // scheduled would hold even with a connection.
  p.questRefresh = true;
  Enter(p);
  Calls expected = NewPlayerOrder();
  Remove(expected, "party bus sheet");
  Remove(expected, "server control");
  // The four labels replace only "daily reward". The baseline's own "cruise royale onboarding"
  // comes straight after it and stays, so this list expects that label twice, once inside the
  // onboarding group and once in its usual place.
  Replace(expected, "daily reward",
          {"welcome onboarding", "cruise royale onboarding", "daily offer popup", "pitch timer"});
  EXPECT_EQ(log.calls, expected);
  EXPECT_FALSE(map->IsInvoking("ShowQuestUIOnRefresh")) << "the quest panel waits for a connection";
}

TEST_F(EnterSequenceTest, BackFromALeagueLevelPickOpensThatStreetsStatScreen) {
  Player p;
  p.leagueReturn = true;
  Enter(p);
  // Only the presence of the label is checked, since the full order is covered by the other tests.
  // It can be logged only if the flag was true when the map cleared it.
  EXPECT_NE(std::find(log.calls.begin(), log.calls.end(), "league return"), log.calls.end());
  EXPECT_FALSE(leagues->returning);
  EXPECT_TRUE(CitySelectionState::isPlayButtonClicked);
  // The screen is looked for only after some steps, while the flags above are already settled when
  // the entry returns.
  Step(3);
  EXPECT_TRUE(Shown(map->stats.statScreen));
}

TEST_F(EnterSequenceTest, TheQuestRefreshSignalReachesTheMapOnceHoweverOftenItIsEntered) {
  Enter(Player{});
  host->changeState(StateID::LevelSelectionState, true);
  host->changeState(StateID::CitySelectionState, true);
  // Set only after both entries, so neither of them can take the request. What follows is
  // therefore the work of the signal and not of the enter sequence.
  quests->refresh = true;
  quests->refreshEvent.Invoke();
  Step(2);
  EXPECT_TRUE(PopUpManager::IsDailyQuestEnabledForUser());
  EXPECT_FALSE(quests->refresh) << "the request is taken";

  // A refresh before the daily-quest lesson is done asks for nothing.
  PopUpManager::set_IsDailyQuestEnabledForUser(false);
  Global::set_isDailyQuestGeneralOnBoardingDone(false);
  quests->refresh = true;
  quests->refreshEvent.Invoke();
  Step(2);
  EXPECT_FALSE(PopUpManager::IsDailyQuestEnabledForUser());
  // Still pending: the refused signal leaves the request in place and does not use it up.
  EXPECT_TRUE(quests->refresh);
}

}  // namespace
}  // namespace citymap_test
