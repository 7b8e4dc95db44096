// What the result screen tells the other features: leagues, events, quests,
// missions, achievements, rate-us, offers, chef-event tickets, analytics.
// Most cases run the whole entry (Enter / ReEnter); a few call one feed on a
// prepared result to cover a table of conditions.

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/mainmenu/MainMenuLinks.h"
#include "app/popups/PopupLinks.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/Missions.h"
#include "contracts/Quests.h"
#include "contracts/Session.h"
#include "contracts/Social.h"
#include "contracts/Tutorial.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/events/TowerEvent.h"
#include "contracts/events/VoredEvent.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "progression/results/ResultsTestSupport.h"
#include "state/global/GlobalLinks.h"

namespace results_test {
namespace {

// The quest types and sub-types as the recorder writes them down.
struct ResultsQuestType {
  // The casts turn the enumerators into plain ints, so they can be compared with the int rows that
  // OnEventForQuest pushes into `quests`.
  static constexpr int CompleteLevels = static_cast<int>(contracts::e_QUEST_TYPE::CompleteLevels);
  static constexpr int StarsCollect = static_cast<int>(contracts::e_QUEST_TYPE::StarsCollect);
  static constexpr int CityLevels = static_cast<int>(contracts::e_QUEST_TYPE::CityLevels);
  static constexpr int UniqueLevels = static_cast<int>(contracts::e_QUEST_TYPE::UniqueLevels);
};
struct ResultsQuestSubType {
  static constexpr int None = static_cast<int>(contracts::e_QUEST_SUB_TYPE::None);
  static constexpr int Levels = static_cast<int>(contracts::e_QUEST_SUB_TYPE::Levels);
  static constexpr int Unique_Levels = static_cast<int>(contracts::e_QUEST_SUB_TYPE::Unique_Levels);
  static constexpr int Levels_Without_Losing_Customers =
      static_cast<int>(contracts::e_QUEST_SUB_TYPE::Levels_Without_Losing_Customers);
  static constexpr int Stars = static_cast<int>(contracts::e_QUEST_SUB_TYPE::Stars);
};

using engine::DateTime;

// The Pelbin event answers its own contract beside the super chef's (both
// carry the chef events' ticket calls), writing into the feeds' notes.
struct PelbinTickets : contracts::PelbinEvent {
  // Not owned, and used by both noting calls below without a null check. InstallFeeds sets it
  // before the service is registered, and that order has to stay.
  CallNotes* notes = nullptr;
  bool HasMaster() override { return true; }
  void IncreaseTicketsForLevelsCleared(int tickets) override {
    notes->Note("pelbin tickets " + std::to_string(tickets));
  }
  // Same text as the super chef's popup note in FeedRecorder, so a count of "ticket popup" adds
  // both events together.
  void ShowNormalLevelTicketPopUp() override { notes->Note("ticket popup"); }
};

// Every later feature the feeds call. `calls` holds them in order, with
// the analytics fields of Global as they stood when an event went out.
struct FeedRecorder : CallNotes,
                      contracts::Analytics,
                      contracts::StarCollectEvent,
                      contracts::VoredEvent,
                      contracts::Ads,
                      contracts::Offers,
                      contracts::RaceEvent,
                      contracts::TowerEvent,
                      contracts::StreakEvent,
                      contracts::Leagues,
                      contracts::Social,
                      contracts::Quests,
                      contracts::Missions,
                      contracts::StreetKitchen,
                      contracts::Achievements,
                      contracts::Tutorial,
                      contracts::SuperChef,
                      contracts::Session,
                      contracts::CloudSave {
  // One override serves whichever base contracts declare Exists, so they can't be switched off one
  // at a time here. A test that needs a feature missing uninstalls its contract instead.
  bool Exists() override { return true; }
  // Not owned. SetUp points it at the result under test so that OnEventForQuest can raise the
  // quest flag in the middle of a report; while it is null, no quest is moved.
  LevelResultState* result = nullptr;

  // Switches of the features.
  bool adShown = false;
  // Answers IsStarCollectEventTimerStarted. It is separate from `starCollectOn`, so setting one
  // doesn't change the other.
  bool starHaulTimer = false;
  // The highest milestone already collected: with 2, MilestoneRewardCollected is true for 1 and 2
  // and false for 3. The star haul analytics are then expected to carry 2 as the cleared
  // milestone.
  int milestone = 0;
  bool starCollectOn = false;
  // Null stands for a screen without a jar. The star jar test also covers a jar that exists but is
  // inactive.
  engine::GameObject* jar = nullptr;
  bool towerTracks = false;
  // Login as the leagues see it. Social has its own switch, `socialLoggedIn`, which starts as
  // false.
  bool loggedIn = true;
  bool pickedLeague = false;
  bool randomLeague = false;
  bool carnivalLeague = false;
  bool entryQuestDone = true;
  int carnivalStarsPerLevel = 0;
  int carnivalRewardStars = 0;
  int questMovesAt = -1;  // the report (0-based) that moves a quest; -1 none
  // Mission counting. The code under test writes it too, through
  // set_missionRelatedToLevelsInPerInGameSession, so a test that enters a result has to set it
  // again before relying on it afterwards.
  bool counting = false;
  bool leftFood = false;
  // Held as an int so that a table row can name the variant by number; rateUsVariant casts it to
  // the enum.
  int rateUsVariantValue = 0;
  contracts::RateUsFirebaseData rateUsData;
  bool onBoarding = false;
  bool superChefActive = true;
  // Lies inside the windows that OpenChefEventWindows sets, 1 May to 20 May 2024. Moving it past
  // 20 May closes both events at once.
  DateTime now = DateTime(2024, 5, 10, 12, 0, 0);
  bool socialLoggedIn = false;

  // These back getters and setters, so a feed that reads a counter and writes it back one higher
  // leaves a visible 1 after the first entry and a 2 if it wrongly counted again.
  int levelsPlayed = 0;
  int friendLevelsPlayed = 0;
  int playedLevel = 0;
  int questReports = 0;
  // One row per daily quest report, in the order of arrival: type, sub-type, value, stars. The
  // tests compare whole rows, so the column order matters.
  std::vector<std::vector<int>> quests;
  std::vector<contracts::QuestLevelWin> questWins;
  std::vector<int> leaguePosts;
  // Starts at -1 so that a test can tell "not set" from a star count of 0.
  int starCount = -1;
  int lbAnimationLevel = -1;
  std::vector<int> gpChecks;

  // Analytics.
  void SendAnalyticsEvent(contracts::AnalyticsEventName name_) override {
    const int eventName = static_cast<int>(name_);
    Note("event " + std::to_string(eventName));
  }
  // The event's data travels in fields of Global, not in the arguments, so the fields are copied
  // into the note at the moment of the call. Reading them after the entry could show values that a
  // later feed has written.
  void SendFirebaseEvent(contracts::AnalyticsEventName name_, int, int) override {
    const int eventName = static_cast<int>(name_);
    // The incoming name and ResultsFeedEvent are different enum types, so both are compared by
    // their integer value.
    if (eventName == static_cast<int>(ResultsFeedEvent::n_limited_time_event)) {
      // Order of the parts: event type, status, milestone, result, level. "firebase limited
      // StarHaul Playing_Level_Won 2 null 12" is milestone 2 at level 12, where "null" is the text
      // held in event_result. A status that is not set prints as "<null>", so the two can't be
      // confused.
      Note("firebase limited " + std::string(Global::ToString(Global::limitedTypeEventName)) + " " +
           Global::event_status.value_or("<null>") + " " + std::to_string(Global::mileStone_cleared) + " " +
           Global::event_result + " " + std::to_string(Global::firebase_analytics_level));
    } else if (eventName == static_cast<int>(ResultsFeedEvent::n_level)) {
      Note("firebase level " + std::string(Global::ToString(Global::levelResultValue)) + " " +
           std::to_string(Global::coinsEarned_LevelResult));
    } else {
      Note("firebase " + std::to_string(eventName));
    }
  }
  void Track_LevelComplete_Event(double coinsSourced) override {
    Note("viz level complete");
    levelCompleteCoins.push_back(coinsSourced);
  }
  std::vector<double> levelCompleteCoins;
  // The one TrackEvent of the contract, reached by the feed's bare events and
  // by its level-progress event with data.
  void TrackEvent(const std::string& eventName, const std::optional<CustomData>& data, bool crm) override {
    // A bare event becomes "track name". With data, the key and value pairs follow, preceded by "
    // +fb" when crm is set. The crm flag is not noted for an event without data, so a test can't
    // check it there.
    std::string line = "track " + eventName;
    if (data) {
      if (crm) line += " +fb";
      for (const auto& [k, v] : *data) line += " " + k + " " + v;
    }
    Note(line);
  }
  void SendFacebookEvents(const std::string& eventName, const FacebookParameters& p, std::optional<float>) override {
    std::string line = "facebook " + eventName;
    for (const auto& [k, v] : p) line += " " + k + "=" + v;
    Note(line);
  }

  // Ads.
  void RefreshCappedTVAdState() override {}
  bool HasAdManager() override { return true; }
  void CheckAdStatus(contracts::AdPlacement placement) override {
    Note("ad status " + std::to_string(static_cast<int>(placement)));
  }
  bool isAdShownOnResultScreen() override { return adShown; }
  int itemSelectedForExterior() override { return -1; }
  engine::GameObject* adEnabledButtton() override { return nullptr; }
  bool IsAdOrOfferWallInFlight() override { return false; }
  void set_isAdShownOnResultScreen(bool value) override { adShown = value; }
  engine::GameObject* coinParticle() override { return nullptr; }
  engine::GameObject* NextAdAvailablePopup() override { return nullptr; }
  void DisableCapTVAdPopup() override {}

  // Vira Vozo.
  bool IsStarCollectEventTimerStarted() override { return starHaulTimer; }
  // Counts as collected up to and including `milestone`, so the code under test can find the
  // cleared milestone by asking for single numbers.
  bool MilestoneRewardCollected(int m) override { return m <= milestone; }
  engine::GameObject* rewardScreen() override { return nullptr; }
  engine::GameObject* infoScreen() override { return nullptr; }
  engine::GameObject* starCollectScreen() override { return nullptr; }
  engine::GameObject* eventEndScreen() override { return nullptr; }
  engine::GameObject* jarObjectLevelResult() override { return jar; }
  void ClaimMileStoneReward() override {}
  void UpdateJar(bool animate) override { Note(std::string("jar ") + (animate ? "animated" : "still")); }
  void DestroyAllStars() override {}
  void InstantiateStarsForAnim(int stars) override { Note("fly stars " + std::to_string(stars)); }
  bool isStarCollectEventOn() override { return starCollectOn; }
  void AssignValuesAsPerDataDownloaded() override {}
  void OpenEventEndPopup() override {}
  void CheckTriggerCondition() override { Note("star trigger check"); }

  // Offers.
  void OnStartCustom(bool showAutoPopup, bool letIconDisappear) override {
    // The two flags become two digits, showAutoPopup first: "piggy start 10" means the popup is
    // shown and the icon stays.
    Note(std::string("piggy start ") + (showAutoPopup ? "1" : "0") + (letIconDisappear ? "1" : "0"));
  }
  void set_PiggyGemsAdded(bool) override {}
  bool IsPiggyBankInfoPopUpShown() override { return false; }
  void ClosePiggyBankInfoPopUp() override {}
  bool IsPiggyBankPopUpShown() override { return false; }
  void ClosePiggyBankPopUp() override {}
  // The cast drops the fraction, so 12.9 seconds would be noted as 12.
  void AddGemsToPiggyBank(float seconds) override { Note("piggy gems " + std::to_string(static_cast<int>(seconds))); }
  void ProcessStarterPackData() override { Note("starter pack data"); }

  // Entry counters.
  void CheckAndEnableAnnouncementPopup() override { Note("vored announcement"); }
  void EnableIcon() override { Note("league icon"); }
  int TotalLevelsPlayed() override { return levelsPlayed; }
  void set_TotalLevelsPlayed(int value) override { levelsPlayed = value; }
  void set_playedLevel(int value) override { playedLevel = value; }
  int LevelsPlayed() override { return friendLevelsPlayed; }
  void set_LevelsPlayed(int value) override { friendLevelsPlayed = value; }

  // Race, tower, streak.
  void UpdateRaceScoreData(int stars) override { Note("race fuel " + std::to_string(stars)); }
  void UpdateSkilletData(int stars) override { Note("tower skillet " + std::to_string(stars)); }
  bool CanTrackTOFAnalytics() override { return towerTracks; }
  // Fixed numbers that the tower test finds again in its note: id 77 as it is, and the stage index
  // 4 as stage 5, because the report counts stages from 1.
  int tofID() override { return 77; }
  int CurrentStageIndex() override { return 4; }
  void TrackTOFLevelAttempt(int b, int c, int g, contracts::TowerAttemptResult result, int id, int replayed,
                            int stage) override {
    // The first three numbers are joined without spaces, so three zeros read "000". Result, id,
    // replay mark and stage follow, each after a space.
    Note("tof attempt " + std::to_string(b) + std::to_string(c) + std::to_string(g) + " " +
         std::to_string(static_cast<int>(result)) + " " + std::to_string(id) + " " + std::to_string(replayed) + " " +
         std::to_string(stage));
  }
  void UpdateStreakData(int stars) override { Note("streak " + std::to_string(stars)); }

  // Leagues.
  bool IsPlayerLoggedIn(std::string& message) override {
    // Filled in whether or not the player is logged in. The login test looks for this word in the
    // log, which shows that the feed passes on the leagues' own message.
    message = "offline";
    return loggedIn;
  }
  bool IsEntryQuestCompleted() override { return entryQuestDone; }
  void PostScoreToLeaderboard(int stars) override {
    // Kept twice: the vector lets a test compare the amounts and the number of posts in one step,
    // and the note keeps the place among the other calls.
    leaguePosts.push_back(stars);
    Note("league post " + std::to_string(stars));
  }
  int starsPerLevel() override { return carnivalStarsPerLevel; }
  int carnivalChallengeRewardStar() override { return carnivalRewardStars; }
  void set_starCount(int stars) override { starCount = stars; }
  void set_levelNumberforLbAnimation(int level) override { lbAnimationLevel = level; }
  void RandomLevelPlayed(int city, int level, int stars) override {
    Note("random level played " + std::to_string(city) + " " + std::to_string(level) + " " + std::to_string(stars));
  }
  // A random league level counts as a leaderboard level too. With `randomLeague` alone set, both
  // this and the next query are true; with `pickedLeague` alone, only this one is.
  bool IsPlayingLeaderboardLevel() override { return pickedLeague || randomLeague; }
  bool IsPlayingRandomLeaderboardLevel() override { return randomLeague; }
  bool IsPlayingCarnivalLbLevel() override { return carnivalLeague; }

  // Daily quests: the manager raises isQuestPresent before the report returns.
  void OnEventForQuest(contracts::e_QUEST_TYPE type_, contracts::e_QUEST_SUB_TYPE subType_, int value,
                       int stars) override {
    const int type = static_cast<int>(type_);
    const int subType = static_cast<int>(subType_);
    quests.push_back({type, subType, value, stars});
    // The count is compared before it goes up, so 0 moves a quest with the first report and 2 with
    // the third. It starts at 0, so -1 doesn't match. Raising the flag inside the call lets the
    // feed see it before its next report.
    if (questReports++ == questMovesAt && result) result->IsQuestUpdated(true);
  }
  void ClearContinuousLevelArray(int value) override { Note("clear continuous " + std::to_string(value)); }
  // Kept apart from `quests`, so a custom quest win doesn't change the number of daily quest
  // reports that the tests count.
  void OnLevelWonForQuest(const contracts::QuestLevelWin& win) override { questWins.push_back(win); }

  // Missions and kitchens.
  void CheckMissions() override { Note("missions"); }
  void CheckMissionForEmptyGrill() override { Note("mission empty grill"); }
  bool missionRelatedToLevelsInPerInGameSession() override { return counting; }
  void set_missionRelatedToLevelsInPerInGameSession(bool value) override { counting = value; }
  void CheckMissionForEmptyEggPan(int mission) override { Note("mission egg pan " + std::to_string(mission)); }
  void CheckMissionForSadCustomer() override { Note("mission sad customer"); }
  void CheckMissionForSadCustomerForCity5() override { Note("mission sad customer 5"); }
  void CheckMissionForSadCustomerForCity7() override { Note("mission sad customer 7"); }
  void CheckMissionForSadCustomerForCity8() override { Note("mission sad customer 8"); }
  void CheckMissionForServeAllCustomerForCity8() override { Note("mission serve all 8"); }
  void CheckMissionForCustomerForAlpine() override { Note("mission alpine"); }
  // Holds a value here in both cases, so the tests see "nothing left" as false and not as an empty
  // optional.
  std::optional<bool> CheckForDishRemainAtLevelEnd() override { return leftFood; }

  // Achievements.
  void CheckGPAchievement(contracts::GPAchievementID id_) override {
    const int id = static_cast<int>(id_);
    // Goes into `gpChecks` and not into `calls`, so a test that compares all noted calls isn't
    // disturbed by these checks.
    gpChecks.push_back(id);
  }
  void LoadCustomAchievements() override {}
  void CheckAchievements(contracts::CustomAchievementsIDs id_) override {
    const int id = static_cast<int>(id_);
    Note("achievement " + std::to_string(id));
  }
  std::vector<contracts::CustomAchievementsIDs> achIDs() override { return {}; }
  std::string title(contracts::CustomAchievementsIDs) override { return {}; }
  // Together with isUnlocked this gives ids 0 to 3 with id 1 unlocked, so a sweep over the locked
  // ones has a gap to step over: 0, 2, 3.
  int noOfAchievements() override { return 4; }
  bool isUnlocked(contracts::CustomAchievementsIDs id_) override {
    const int id = static_cast<int>(id_);
    return id == 1;
  }
  void SaveCustomAchievements() override { Note("save achievements"); }

  // Rate-us.
  contracts::RateUsVariantNew rateUsVariant() override {
    return static_cast<contracts::RateUsVariantNew>(rateUsVariantValue);
  }
  contracts::RateUsFirebaseData rateUsFirebaseData() override { return rateUsData; }
  bool CanTrackLevelsPlayed() override { return false; }
  int LevelsPlayedDynamicData() override { return 0; }
  void EnableLevelFrequencyTracking() override {}
  void ResetLevelsPlayed() override {}
  // While this is true the rate-us popup is held back and its request stays pending; see
  // NewRateUsFlowOpensThePopupOnceOutsideTheTutorial.
  bool onBoardingPlaying() override { return onBoarding; }
  void set_onBoardingPlaying(bool value) override { onBoarding = value; }
  void OpenRateUsPopup() override { Note("rate-us popup"); }

  // Chef events.
  bool IsEventActivated() override { return superChefActive; }
  void IncreaseTicketsForLevelsCleared(int tickets) override { Note("super-chef tickets " + std::to_string(tickets)); }
  // Both events' popups share the name; the log tells them apart by the grant before.
  void ShowNormalLevelTicketPopUp() override { Note("ticket popup"); }
  // The clock the event windows are measured against. Tests move `now` instead of depending on the
  // real date.
  DateTime CurrentTimeFromServerViaTimestamp() override { return now; }

  // Social and cloud.
  bool IsLoggedIn() override { return socialLoggedIn; }
  void PostScore() override { Note("social score"); }
  void SaveAllDataToCloud() override { Note("cloud save"); }
};

// Puts one recorder behind the feature contracts on top of the ResultTest setup, so a test can
// either run the whole entry or call a single feed and then read what was noted.
class FeedsTest : public ResultTest {
 public:
  // The base setup has to run first, because the recorder takes its `result` pointer from it. The
  // star table is then filled with zeros, so a test starts without a won level and has to write
  // any earlier best itself.
  void SetUp() override {
    ResultTest::SetUp();
    feeds->result = result;
    InstallFeeds();
    Global::starsAchievedPerLevel.assign(960, 0);
  }

  // The same recorder is registered under many contracts, so calls to different features end up in
  // one list in the order they were made. A contract the feeds start to use has to be added here,
  // and to the uninstall list of MissingOptionalManagersMakeEveryFeedANoOp.
  void InstallFeeds() {
    InstallAs<contracts::Analytics>(feeds);
    InstallAs<contracts::StarCollectEvent>(feeds);
    InstallAs<contracts::VoredEvent>(feeds);
    InstallAs<contracts::Ads>(feeds);
    InstallAs<contracts::Offers>(feeds);
    InstallAs<contracts::RaceEvent>(feeds);
    InstallAs<contracts::TowerEvent>(feeds);
    InstallAs<contracts::StreakEvent>(feeds);
    InstallAs<contracts::Leagues>(feeds);
    InstallAs<contracts::Social>(feeds);
    InstallAs<contracts::Quests>(feeds);
    InstallAs<contracts::Missions>(feeds);
    InstallAs<contracts::StreetKitchen>(feeds);
    InstallAs<contracts::Achievements>(feeds);
    InstallAs<contracts::Achievements>(feeds);
    InstallAs<contracts::Achievements>(feeds);
    InstallAs<contracts::Analytics>(feeds);
    InstallAs<contracts::Tutorial>(feeds);
    InstallAs<contracts::SuperChef>(feeds);
    // Has to come before the service is set, since the ticket calls use the pointer unchecked. The
    // fixture's `feeds` member keeps the recorder alive while the test runs.
    pelbin->notes = feeds.get();
    engine().SetService<contracts::PelbinEvent>(pelbin);
    InstallAs<contracts::Session>(feeds);
    InstallAs<contracts::CloudSave>(feeds);
  }

  // A result prepared for calling one feed directly.
  void Prepare(int stars, bool firstEntry = true) {
    // Fewer than 1 star means a lost level, so Prepare(0) is a failure and Prepare(2) a win. With
    // firstEntry false both entry flags go down, as in a result that is entered again. Other
    // state, such as isQuestPresent or the Global fields, is left alone, so tests that loop over
    // cases reset it themselves.
    result->starAchieved = stars;
    result->isLevelFailed = stars < 1;
    result->isFirstEntry = firstEntry;
    result->isFireAnalytics = firstEntry;
  }

  // Both chef events open now for a won normal level.
  void OpenChefEventWindows() {
    // The date strings are month/day/year. With the recorder's clock at 10 May 2024, both windows
    // are open with ten days to go.
    Global::set_superChefEventEndDateForUser(std::string("05/20/2024 00:00:00"));
    Global::set_SuperChefEventStartTimestamp(1714521600);  // 2024-05-01
    // The running version has to be above the ended one: 3 against 2 is a live run, while 3
    // against 3 counts as ended and grants nothing. The Pelbin pair below works the same way.
    Global::set_SuperChefEventRunningVersion(3);
    Global::set_SuperChefEventEndedVersion(2);
    // Five tickets here and four for Pelbin, so an amount taken from the wrong event would show in
    // the notes.
    Global::ticketsEarnedPlayingNormalLevels = 5;
    Global::set_PelbinEventStartDateFromServer("05/01/2024 00:00:00");
    Global::set_PelbinEventEndDateFromServer("05/20/2024 00:00:00");
    Global::IsPelbinEventEnabledFromSwrve = true;
    // Slot 9 is the tenth pasta level, counted from 0. Pelbin grants tickets only once that level
    // is won, so without this star its window would stay shut whatever the dates say.
    Global::starsAchievedPerLevel[9] = 1;
    Global::set_PelbinEventRunningVersion(3);
    Global::set_PelbinEventEndedVersion(2);
    Global::pelbinTicketsEarnedPlayingNormalLevels = 4;
  }

  std::shared_ptr<FeedRecorder> feeds = std::make_shared<FeedRecorder>();
  std::shared_ptr<PelbinTickets> pelbin = std::make_shared<PelbinTickets>();
};

// --- Once per result, however often it is entered ----------------------------------------------

TEST_F(FeedsTest, FirstLevelWonCountsReportsAndPostsOncePerResult) {
  // Level 1 of street 0 has feeds of its own, such as the first tutorial event, so this one level
  // reaches many of the feeds at once.
  SetNormalLevel(0, 1);
  LightStars(1);
  // The league, the mission counting and the event windows have to be ready before Enter, since
  // the first entry is the one that reports.
  feeds->randomLeague = true;
  feeds->counting = true;
  OpenChefEventWindows();

  Enter();
  // Entered three times in all, so a feed without its once-per-result guard would show up with a
  // count of 3 below.
  ReEnter();
  ReEnter();

  EXPECT_EQ(feeds->Count("event " + std::to_string(static_cast<int>(ResultsFeedEvent::ftue_l1_level1_cleared))), 1);
  EXPECT_EQ(feeds->Starting("track level_progress"),
            std::vector<std::string>{"track level_progress +fb content_city_number 1 content_level_number 1"});
  // Facebook gets city and level packed into a single value, unlike the tracking event above,
  // which sends them as two pairs.
  EXPECT_EQ(
      feeds->Starting("facebook level_progress"),
      std::vector<std::string>{"facebook level_progress current_level=content_city_number1_content_level_number1"});
  EXPECT_EQ(feeds->Count("event " + std::to_string(static_cast<int>(ResultsFeedEvent::level_attempt))), 1);
  // The win carries 0 coins because this test sets no earnings.
  EXPECT_EQ(feeds->Starting("firebase level"), std::vector<std::string>{"firebase level Win 0"});
  // Comparing the whole vector checks the amount and also that there was a single post.
  EXPECT_EQ(feeds->leaguePosts, std::vector<int>{1});
  EXPECT_EQ(feeds->Count("super-chef tickets 5"), 1);
  EXPECT_EQ(feeds->Count("pelbin tickets 4"), 1);
  EXPECT_EQ(feeds->levelsPlayed, 1);
  EXPECT_EQ(feeds->friendLevelsPlayed, 1);
  EXPECT_EQ(feeds->playedLevel, 1);
  EXPECT_EQ(feeds->Count("vored announcement"), 1);
  // Mission counting ends with the first entry, so the no-burn run counts once.
  EXPECT_EQ(Global::noOfLevelClearedWithoutBurningDishInARow(), 1);
}

TEST_F(FeedsTest, LevelProgressIsReportedOncePerResultAlsoWithoutTheAdManager) {
  // The analytics must not depend on the ad manager being there. The link is dropped before the
  // first entry, so neither entry can reach it.
  Uninstall<contracts::Ads>();
  SetNormalLevel(0, 1);
  LightStars(1);
  Enter();
  ReEnter();
  EXPECT_EQ(feeds->Starting("track level_progress").size(), 1u);
}

// --- League posts, stars quest and streak of a replayed level ----------------------------------

// Street 2, level 7, best 3, won again with 3 stars.
void ReplayThreeStarsAfterABestOfThree(FeedsTest& t, bool random) {
  // Comes first because it sets GameManager::levelNumber, which the next lines use as the slot of
  // the earlier best.
  t.SetNormalLevel(2, 7);
  // The earlier best goes into the table in memory and is also saved, so both hold the same 3 when
  // the entry works out the new stars.
  Global::starsAchievedPerLevel[static_cast<size_t>(GameManager::levelNumber)] = 3;
  Global::SaveStarsAchievedForLevel(GameManager::levelNumber);
  // Exactly one of the two league kinds is on, which is what separates the two tests that use this
  // helper.
  t.feeds->pickedLeague = !random;
  t.feeds->randomLeague = random;
  t.LightStars(3);
  t.Enter();
  // The streak event gets all 3 stars of the run, although 3 won against a best of 3 leaves no new
  // ones.
  EXPECT_EQ(t.feeds->Count("streak 3"), 1);
  // The stars quest counts new stars, and 3 - 3 = 0, so no report of that type may appear among
  // the others.
  for (const auto& q : t.feeds->quests) EXPECT_NE(q[0], ResultsQuestType::StarsCollect);
}

TEST_F(FeedsTest, ReplayOfAPickedLeagueLevelWithNoNewStarsPostsNothing) {
  ReplayThreeStarsAfterABestOfThree(*this, false);
  // A picked league level is paid by new stars, and here there are none. The feed has to leave the
  // post out altogether, not send a 0.
  EXPECT_TRUE(feeds->leaguePosts.empty());
}

TEST_F(FeedsTest, ReplayOfARandomLeagueLevelPostsAllItsStarsOnce) {
  ReplayThreeStarsAfterABestOfThree(*this, true);
  // A second entry, to show that the random league post and its "level played" note happen once
  // per result.
  ReEnter();
  EXPECT_EQ(feeds->leaguePosts, std::vector<int>{3});
  EXPECT_EQ(feeds->starCount, 3);
  // City 2, level index 6, 3 stars: the level is passed counted from 0, so level 7 arrives as 6.
  EXPECT_EQ(feeds->Count("random level played 2 6 3"), 1);
  // The streak event hears every entry.
  EXPECT_EQ(feeds->Count("streak 3"), 2);
}

TEST_F(FeedsTest, PickedLeagueLevelPostsOnlyTheNewStars) {
  SetNormalLevel(1, 4);
  // An earlier best of 1 and a win with 3 leave 3 - 1 = 2 new stars. That 2 is expected in the
  // post, in starCount and in the stars quest.
  Global::starsAchievedPerLevel[static_cast<size_t>(GameManager::levelNumber)] = 1;
  Global::SaveStarsAchievedForLevel(GameManager::levelNumber);
  feeds->pickedLeague = true;
  LightStars(3);
  Enter();
  EXPECT_EQ(feeds->leaguePosts, std::vector<int>{2});
  EXPECT_EQ(feeds->starCount, 2);
  // Stops the test here if nothing was reported, since front() on an empty vector is undefined
  // behaviour.
  ASSERT_FALSE(feeds->quests.empty());
  // The stars quest has to be the first quest report of the entry. It carries the level's slot as
  // its value and the new stars, not the 3 won, in the last column.
  EXPECT_EQ(feeds->quests.front(), (std::vector<int>{ResultsQuestType::StarsCollect, ResultsQuestSubType::Stars,
                                                     GameManager::levelNumber, 2}));
}

TEST_F(FeedsTest, LeaguesPostNothingForAPlayerWhoIsNotLoggedIn) {
  // Has to exist before the feeds run, as the login message is written while they are being
  // called.
  engine::LogCapture logs;
  feeds->loggedIn = false;
  feeds->randomLeague = true;
  // A won first entry, so neither a failed level nor a repeated entry explains the missing posts.
  Prepare(3);
  result->PostRandomLeagueStars();
  result->PostPickedLeagueStars(2);
  EXPECT_TRUE(feeds->leaguePosts.empty());
  EXPECT_TRUE(logs.Contains("Player is not online  : offline"));
}

TEST_F(FeedsTest, FirstWinOfTheLastCarnivalLevelPostsTheLevelStarsAndTheGrandReward) {
  // The last level of the carnival brings the reward for finishing on top of the stars per level:
  // 5 + 20 = 25, sent as one post. The level for the leaderboard animation counts from 0, so level
  // 15 is recorded as 14.
  SetCarnivalLevel(3, 15);
  feeds->carnivalLeague = true;
  feeds->carnivalStarsPerLevel = 5;
  feeds->carnivalRewardStars = 20;
  LightTicket();
  Enter();
  EXPECT_EQ(feeds->leaguePosts, std::vector<int>{25});
  EXPECT_EQ(feeds->starCount, 25);
  EXPECT_EQ(feeds->lbAnimationLevel, 14);
  // The ticket is now recorded: a second run of the level posts nothing.
  feeds->leaguePosts.clear();
  // What stops the second post is the recorded ticket, so the first win has to be stored before
  // the result is entered again.
  ReEnter();
  EXPECT_TRUE(feeds->leaguePosts.empty());
}

// --- Level analytics ---------------------------------------------------------------------------

TEST_F(FeedsTest, LevelAnalyticsByKindAndOutcome) {
  // `sent` lists the firebase notes in order. While Vira Vozo runs, the limited-time event goes
  // out before the normal level event, and a swap would fail the comparison.
  struct Case {
    const char* name;
    bool carnival;
    bool timer;
    int stars;
    std::vector<std::string> sent;
  };
  // Carnival rows send the limited-time event alone. In the last row the Vira Vozo timer runs too,
  // yet the event is still of type Carnival with milestone 0: the carnival takes precedence.
  const std::vector<Case> cases = {
      {"failed carnival level", true, false, 0, {"firebase limited Carnival Playing_Level_Lost 0 null 33"}},
      {"failed level while Vira Vozo runs",
       false,
       true,
       0,
       {"firebase limited StarHaul Playing_Level_Lost 2 null 12", "firebase level Lost 40"}},
      {"failed level", false, false, 0, {"firebase level Lost 40"}},
      {"won level while Vira Vozo runs",
       false,
       true,
       2,
       {"firebase limited StarHaul Playing_Level_Won 2 null 12", "firebase level Win 55"}},
      {"won carnival level", true, true, 1, {"firebase limited Carnival Playing_Level_Won 0 null 33"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    feeds->calls.clear();
    if (c.carnival) {
      SetCarnivalLevel(2, 3);
    } else {
      SetNormalLevel(0, 5);
      // A normal row can follow a carnival row, so the challenge state is switched back by hand.
      // Otherwise the normal level could be taken for a carnival one.
      Global::isChallengeEnabled.assign(24, false);
      CitySelectionState::isPlayButtonClicked = true;
    }
    // Counted from 0 and reported from 1, so 32 is expected as 33 in the carnival rows. Normal
    // rows report the analytics level 12 unchanged.
    GameManager::challangeLevelNumber = 32;
    // A lost level reports the 40 earned in the run; a won level adds the bonus of 15 and reports
    // 55.
    LevelEarnings::OfThisRun().SetOutright(40);
    GameManager::bonus = 15;
    Global::set_levelNoForAnalytics(12);
    feeds->starHaulTimer = c.timer;
    // Shows up as the cleared milestone in the Vira Vozo rows and must not leak into the carnival
    // ones, which expect 0.
    feeds->milestone = 2;
    Prepare(c.stars);
    if (c.stars > 0) {
      result->SendLevelWonAnalytics();
    } else {
      result->SendLevelLostAnalytics();
    }
    EXPECT_EQ(feeds->Starting("firebase"), c.sent);
    // This event goes out for normal levels, won or lost, and not for carnival levels.
    EXPECT_EQ(feeds->Count("viz level complete"), c.carnival ? 0 : 1);

    // A re-entry of the same result reports nothing more.
    feeds->calls.clear();
    // Lowered by hand while isFireAnalytics stays true from Prepare, so it is isFirstEntry alone
    // that holds both events back here.
    result->isFirstEntry = false;
    result->SendLevelLostAnalytics();
    result->SendLevelWonAnalytics();
    EXPECT_TRUE(feeds->Starting("firebase").empty());
  }
}

TEST_F(FeedsTest, FailedCarnivalLevelThroughTheEntrySendsOnlyTheLimitedTimeEvent) {
  // No ticket is lit, so the entry treats the level as lost. The expected level is the carnival
  // slot plus 1, as in the table above.
  SetCarnivalLevel(2, 3);
  Enter();
  EXPECT_EQ(feeds->Starting("firebase"),
            std::vector<std::string>{"firebase limited Carnival Playing_Level_Lost 0 null " +
                                     std::to_string(GameManager::challangeLevelNumber + 1)});
}

TEST_F(FeedsTest, StarHaulStartIsReportedOnceAndTowerFailureOncePerResult) {
  feeds->starHaulTimer = true;
  feeds->milestone = 1;
  feeds->towerTracks = true;
  // Stored request to report the start. The first call sends the event and lowers it, so the
  // second call finds nothing to send. Leaving it raised would repeat the start event.
  Global::set_IsStarHaulStartedFirebaseAnalytics(true);
  Global::set_levelNoForAnalytics(8);
  Prepare(0);
  result->SendStarHaulStarted();
  result->SendStarHaulStarted();
  result->ReportTowerAttemptOfFailure();
  result->ReportTowerAttemptOfFailure();
  EXPECT_EQ(feeds->Starting("firebase"), std::vector<std::string>{"firebase limited StarHaul Started 1 null 8"});
  EXPECT_FALSE(Global::IsStarHaulStartedFirebaseAnalytics());
  // Reads as: three zeros, result 2, tower id 77, replay mark 0, stage 5. The stage comes from the
  // index 4 plus 1, and the second call must add no line.
  EXPECT_EQ(feeds->Starting("tof"), std::vector<std::string>{"tof attempt 000 2 77 0 5"});
}

// --- Daily quests ------------------------------------------------------------------------------

TEST_F(FeedsTest, QuestReportsStopAfterTheFirstThatMovedAQuest) {
  struct Case {
    int movesAt;
    bool customerLost;
    bool fire;
    size_t reports;
  };
  // The five reports drop to four with a lost customer, since the report for levels without a loss
  // is left out. A quest moved by the first report ends the chain after 1, and one moved by the
  // third after 3. A re-entry reports none.
  for (const Case& c : {Case{-1, false, true, 5}, Case{-1, true, true, 4}, Case{0, false, true, 1},
                        Case{2, false, true, 3}, Case{-1, false, false, 0}}) {
    SCOPED_TRACE("moves at " + std::to_string(c.movesAt) + (c.customerLost ? ", customer lost" : "") +
                 (c.fire ? "" : ", re-entry"));
    feeds->quests.clear();
    // The recorder's count and isQuestPresent have to start fresh in each round. A flag left up by
    // the row before would hold back the reports of the next one.
    feeds->questReports = 0;
    feeds->questMovesAt = c.movesAt;
    result->isQuestPresent = false;
    Global::isCustomerLost = c.customerLost;
    Prepare(2, c.fire);
    // 123 is just an easily found level value; the full list below shows which reports carry it.
    result->ReportLevelQuests(123);
    EXPECT_EQ(feeds->quests.size(), c.reports);
  }
  // The full order when nothing moves and no customer was lost.
  feeds->quests.clear();
  feeds->questMovesAt = -1;
  result->isQuestPresent = false;
  Global::isCustomerLost = false;
  Prepare(2);
  result->ReportLevelQuests(123);
  const std::vector<std::vector<int>> expected = {
      {ResultsQuestType::CompleteLevels, ResultsQuestSubType::Levels, -1, -1},
      {ResultsQuestType::CompleteLevels, ResultsQuestSubType::Unique_Levels, 123, -1},
      {ResultsQuestType::CompleteLevels, ResultsQuestSubType::Levels_Without_Losing_Customers, 123, -1},
      {ResultsQuestType::UniqueLevels, ResultsQuestSubType::None, 123, -1},
      {ResultsQuestType::CityLevels, ResultsQuestSubType::None, -1, -1}};
  // Compares the order as well as the content. The order decides which quest gets its chance
  // first, because the chain stops at the first that moves. A -1 marks a field the report doesn't
  // use.
  EXPECT_EQ(feeds->quests, expected);
  // A stars quest after a moved quest is not reported either.
  result->IsQuestUpdated(true);
  feeds->quests.clear();
  result->ReportStarsQuest(2);
  EXPECT_TRUE(feeds->quests.empty());
}

// The fault: the custom quests never heard of a won level, so their level
// counters stayed at 0.
TEST_F(FeedsTest, EveryWonLevelReachesTheCustomQuestsWithHowItWasPlayed) {
  struct Case {
    const char* name;
    int movesAt;  // a daily quest the win moved first
    bool customerLost;
    int tipped;  // of the level's four customers
    bool everyoneTipped;
  };
  // The street is set directly, without choosing a level. The level name is built from it and the
  // number passed in: street 3 and 123 give "3_123".
  Global::cityID = 3;
  Global::totalNoOfCustomers = 4;
  // All customers tipped needs both conditions: 3 of 4 is too few, and 4 of 4 doesn't count when a
  // customer was lost. The second row also shows that a daily quest moved by the first report
  // doesn't keep the win from the custom quests.
  for (const Case& c : {Case{"all tipped", -1, false, 4, true}, Case{"a daily quest moved first", 0, false, 3, false},
                        Case{"a customer lost", -1, true, 4, false}}) {
    SCOPED_TRACE(c.name);
    feeds->questWins.clear();
    feeds->questReports = 0;
    feeds->questMovesAt = c.movesAt;
    result->isQuestPresent = false;
    Global::isCustomerLost = c.customerLost;
    Global::noOfCustomerWhoPayedTipInALevel = c.tipped;
    Prepare(2);
    result->ReportLevelQuests(123);
    // Checks for one win exactly, and stops before the element is read if there is none.
    ASSERT_EQ(feeds->questWins.size(), 1u);
    const contracts::QuestLevelWin& win = feeds->questWins[0];
    EXPECT_EQ(win.street, 3);
    EXPECT_EQ(win.level, "3_123");
    EXPECT_EQ(win.stars, 2);
    EXPECT_EQ(win.customerLost, c.customerLost);
    EXPECT_EQ(win.everyCustomerTipped, c.everyoneTipped);
  }
  // A result entered again is the same win: not counted twice.
  feeds->questWins.clear();
  Prepare(2, false);
  result->ReportLevelQuests(123);
  EXPECT_TRUE(feeds->questWins.empty());
}

// --- Missions and their counters ---------------------------------------------------------------

TEST_F(FeedsTest, LeftoverFoodAndTheBrazilStreetTipCount) {
  struct Case {
    int street;
    int levelNo;
    bool tipMissionCleared;
    int tips;
    int expectedTippers;
  };
  // The tip count is made at level 20 of street 18 while its tip mission is open. There 37 in tips
  // comes out as 9 tippers and 3 as none, which fits a whole-number division by 4. Another level,
  // another street or a cleared mission leaves the count untouched.
  for (const Case& c : {Case{18, 20, false, 37, 9}, Case{18, 20, false, 3, 0}, Case{18, 20, true, 37, -1},
                        Case{18, 19, false, 37, -1}, Case{17, 20, false, 37, -1}}) {
    SCOPED_TRACE("street " + std::to_string(c.street) + " level " + std::to_string(c.levelNo));
    // A mark for "not written". A 0 here couldn't be told from the row where 3 in tips really
    // gives 0 tippers.
    Global::set_NoOfCustomersGaveTips(-1);
    SetNormalLevel(c.street, c.levelNo);
    Global::set_BrazilStreetTipMissionCleared(c.tipMissionCleared);
    Global::tipEarnedInCurrentLevel = c.tips;
    result->CheckLeftoverFood();
    EXPECT_EQ(Global::NoOfCustomersGaveTips(), c.expectedTippers);
  }

  feeds->leftFood = true;
  // One street for each of the three flags. They are checked after the loop, so this also shows
  // that a later street doesn't lower the flag an earlier one raised.
  for (int street : {2, 3, 14}) {
    SetNormalLevel(street, 1);
    result->CheckLeftoverFood();
  }
  EXPECT_TRUE(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevel);
  EXPECT_TRUE(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInCity4);
  EXPECT_TRUE(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet);
}

// What each street's result screen checked and counted before the street
// choices became tables: the missions asked at entry, the leftover-food flag
// a dish left behind sets (1: level, 2: city 4, 3: space street), and the
// street's own no-loss counter a won level adds to (13: tapas, 15: ramen,
// 16: taco).
struct StreetResultFigure {
  int street;
  // The note expected from the recorder, or an empty string if the street asks for no mission at
  // entry.
  const char* entryMission;
  int leftoverFlag;
  int noLossCounter;
};

TEST_F(FeedsTest, EachStreetChecksAndCountsItsOwnMissions) {
  // Streets without a mission, flag or counter are listed as well, with empty figures, so a street
  // that gains a check by mistake fails its row.
  const StreetResultFigure figures[] = {
      {0, "", 0, 0},
      {1, "", 0, 0},
      {2, "", 1, 0},
      {3, "", 2, 0},
      {4, "mission empty grill", 0, 0},
      {5, "", 0, 0},
      {6, "", 0, 0},
      {7, "mission egg pan 10", 0, 0},
      {8, "", 0, 0},
      {9, "", 0, 0},
      {10, "", 0, 0},
      {11, "", 0, 0},
      {12, "", 0, 0},
      {13, "", 0, 13},
      {14, "", 3, 0},
      {15, "", 0, 15},
      {16, "", 0, 16},
      {17, "", 0, 0},
      {18, "", 0, 0},
      {19, "", 0, 0},
      {20, "", 0, 0},
      {24, "", 0, 0},
  };
  // Food is left behind on every street of the table, so a row with flag 0 shows that the street
  // ignores it, not that there was nothing to see.
  feeds->leftFood = true;
  feeds->counting = true;
  for (const StreetResultFigure& f : figures) {
    SCOPED_TRACE("street " + std::to_string(f.street));
    SetNormalLevel(f.street, 3);
    // The flags and counters outlast a round, so they are cleared for each street. Without this,
    // the flag raised at street 2 would still be up at street 3 and fail its row.
    Global::isCustomerLost = false;
    Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevel = false;
    Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInCity4 = false;
    Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet = false;
    Global::set_noOfLevelsClearedWithoutLosingCustomerTapas(0);
    Global::set_noOfLevelsClearedWithoutLosingCustomerConsecutivelyRamenStreet(0);
    Global::set_noOfLevelsClearedWithoutLosingCustomerConsecutivelyTacoStreet(0);
    // `asked` joins whatever has been noted, so the list has to be emptied right before the entry
    // check.
    feeds->calls.clear();
    result->CheckMissionsOnEntry();
    std::string asked;
    // Joined without a separator. No street expects more than one mission, so a second one makes
    // the text longer and the comparison fails.
    for (const std::string& call : feeds->calls) asked += call;
    EXPECT_EQ(asked, f.entryMission);
    result->CheckLeftoverFood();
    EXPECT_EQ(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevel, f.leftoverFlag == 1);
    EXPECT_EQ(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInCity4, f.leftoverFlag == 2);
    EXPECT_EQ(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet, f.leftoverFlag == 3);
    // Runs with no customer lost and counting on, so a street with its own counter goes from 0 to
    // 1. The three checks together also catch a win added to another street's counter.
    result->CountTipsAndNoLoss();
    EXPECT_EQ(Global::noOfLevelsClearedWithoutLosingCustomerTapas(), f.noLossCounter == 13 ? 1 : 0);
    EXPECT_EQ(Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyRamenStreet(), f.noLossCounter == 15 ? 1 : 0);
    EXPECT_EQ(Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyTacoStreet(), f.noLossCounter == 16 ? 1 : 0);
  }
}

TEST_F(FeedsTest, AlpineStreetListsAFullServiceLevelOnceAndALostCustomerClearsTheList) {
  // Slots count from 0 with 40 to a street: 12 * 40 + 4 = 484 for level 5.
  SetNormalLevel(12, 5);  // slot 484
  // Starts with another level in the list, to show that a new entry is appended after the "|" and
  // the old one is kept.
  Global::set_LevelsPlayedAlpine("481|");
  Global::totalNoOfCustomers = 8;
  Global::noOfCustomersServedInCurrentLevel = 8;
  result->CheckCustomerMissions();
  // The same level a second time: the slot must not be listed twice, though the mission itself is
  // asked on both calls.
  result->CheckCustomerMissions();
  EXPECT_EQ(Global::LevelsPlayedAlpine(), "481|484|");
  EXPECT_EQ(feeds->Count("mission alpine"), 2);

  // One customer of eight not served. The check drops the whole list, not just this level, and
  // also marks the customer as lost.
  Global::noOfCustomersServedInCurrentLevel = 7;
  result->CheckCustomerMissions();
  EXPECT_EQ(Global::LevelsPlayedAlpine(), "");
  EXPECT_TRUE(Global::isCustomerLost);
}

TEST_F(FeedsTest, CountersCountOnlyWhileMissionCountingAndResetWithout) {
  // Counting on: the runs grow. Counting off: only the resets happen.
  for (bool counting : {true, false}) {
    SCOPED_TRACE(counting ? "counting" : "not counting");
    // All counters start at 4, so the three outcomes differ: 5 has grown, 4 was left alone and 0
    // was reset.
    Global::set_noOfLevelClearedConsecutivelyWith3Stars(4);
    Global::set_noOfLevelClearedWithoutBurningDishInARow(4);
    Global::set_noOfLevelsClearedWithTipFromAllCustomers(4);
    Global::set_totalNoOfTimesLevelFailed(4);
    Global::set_noOfLevelsClearedWithoutLosingCustomerTapas(4);
    feeds->counting = counting;
    // Street 13, so the tapas no-loss counter takes part as well.
    SetNormalLevel(13, 3);
    Global::isCustomerLost = false;
    Global::isDishBurned = false;
    Prepare(3);
    result->CountThreeStarStreak();
    result->CountWin();
    result->CountTipsAndNoLoss();
    // Called directly although the prepared result is a win: the point is whether the counter
    // follows the counting switch, not when the entry would call it.
    result->CountFailure();
    EXPECT_EQ(Global::noOfLevelClearedConsecutivelyWith3Stars(), counting ? 5 : 4);
    EXPECT_EQ(Global::noOfLevelClearedWithoutBurningDishInARow(), counting ? 5 : 4);
    EXPECT_EQ(Global::noOfLevelsClearedWithTipFromAllCustomers(), counting ? 5 : 4);
    EXPECT_EQ(Global::totalNoOfTimesLevelFailed(), counting ? 5 : 4);
    EXPECT_EQ(Global::noOfLevelsClearedWithoutLosingCustomerTapas(), counting ? 5 : 4);

    // Each run is now broken: 2 stars instead of 3, a burnt dish, and 9 of 10 in tips. The
    // expected zeros hold for both rounds, because a reset doesn't depend on the counting switch.
    Prepare(2);
    Global::isDishBurned = true;
    Global::totalTipPayableInALevel = 10;
    Global::totalTipRecievedInALevel = 9;
    result->CountThreeStarStreak();
    result->CountWin();
    result->CountTipsAndNoLoss();
    EXPECT_EQ(Global::noOfLevelClearedConsecutivelyWith3Stars(), 0);
    EXPECT_EQ(Global::noOfLevelClearedWithoutBurningDishInARow(), 0);
    EXPECT_EQ(Global::noOfLevelsClearedWithTipFromAllCustomers(), 0);
    // Puts the tips back to nothing owed. Otherwise the second round would begin with 9 of 10,
    // reset the tip run and miss its expected 4.
    Global::totalTipPayableInALevel = 0;
    Global::totalTipRecievedInALevel = 0;
  }
}

TEST_F(FeedsTest, NoBurnAchievementsAreAskedOnlyForAWinWithoutABurntDish) {
  Prepare(2);
  // The level is won, so the burnt dish is the one thing that holds the checks back. The same
  // result asks for all three as soon as the flag is lowered.
  Global::isDishBurned = true;
  result->CheckNoBurnAchievements();
  EXPECT_TRUE(feeds->gpChecks.empty());
  Global::isDishBurned = false;
  result->CheckNoBurnAchievements();
  EXPECT_EQ(feeds->gpChecks, (std::vector<int>{0, 32, 2}));
}

TEST_F(FeedsTest, AchievementSweepChecksTheLockedOnesSavesAndAsksTheStoreAchievementsInOrder) {
  // Of the ids 0 to 3 the recorder reports 1 as unlocked, so the sweep has to ask for 0, 2 and 3
  // and then save once, not once per achievement.
  result->CheckAllAchievements();
  EXPECT_EQ(feeds->Starting("achievement"),
            (std::vector<std::string>{"achievement 0", "achievement 2", "achievement 3"}));
  EXPECT_EQ(feeds->Count("save achievements"), 1);
  EXPECT_EQ(feeds->gpChecks, (std::vector<int>{52, 26, 14, 51, 55, 56, 57, 50, 38}));
}

// --- Rate-us -----------------------------------------------------------------------------------

TEST_F(FeedsTest, RateUsDecisionTable) {
  struct Case {
    const char* name;
    int variant;
    bool enabledFromServer;
    int clearedSlots;
    int carnivalWins;
    int skips;
    bool failed;
    int street;
    int levelNo;
    int latestPasta;
    bool expected;
  };
  // Ten cleared levels and two carnival wins make a seasoned player; nine levels or one win make a
  // new one. The seasoned player is asked with no skip, the new one after one skip. Pasta level 5,
  // just unlocked and won, gives a seasoned player with one skip another chance, but not after
  // two. A failed level or the server switch turns the popup off.
  const std::vector<Case> cases = {
      {"seasoned player, no skip", 1, true, 10, 2, 0, false, 2, 7, 1, true},
      {"seasoned player, failed level", 1, true, 10, 2, 0, true, 2, 7, 1, false},
      {"seasoned player, one skip", 1, true, 10, 2, 1, false, 2, 7, 1, false},
      {"one skip, pasta level 5 just unlocked", 1, true, 10, 2, 1, false, 0, 5, 5, true},
      {"one skip, pasta level 5 failed", 1, true, 10, 2, 1, true, 0, 5, 5, false},
      {"two skips, pasta level 5", 1, true, 10, 2, 2, false, 0, 5, 5, false},
      {"new player, one skip", 2, true, 9, 2, 1, false, 2, 7, 1, true},
      {"new player, no skip", 1, true, 10, 1, 0, false, 2, 7, 1, false},
      {"rating off on the server", 1, false, 10, 2, 0, false, 2, 7, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A static flag that would carry over from the row before, so a row expecting false could fail
    // because of an earlier true.
    LevelResultState::shouldrateuspopupShown = false;
    feeds->rateUsVariantValue = c.variant;
    Global::isRateEnabledFromServer = c.enabledFromServer;
    Global::starsAchievedPerLevel.assign(960, 0);
    // Puts the wins into every third slot (0, 3, 6 and so on up to 27 for ten), so the levels have
    // to be counted and not taken from an unbroken run at the start.
    for (int i = 0; i < c.clearedSlots; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(i * 3)] = 1;
    Global::starsAchievedPerChallangeLevel.assign(300, 0);
    for (int i = 0; i < c.carnivalWins; ++i) Global::starsAchievedPerChallangeLevel[static_cast<size_t>(i)] = 1;
    Global::set_RateUsSkipButtonClicked(c.skips);
    SetNormalLevel(c.street, c.levelNo);
    Global::latestLevelUnlocked[0] = c.latestPasta;
    Prepare(c.failed ? 0 : 2);
    result->DecideRateUs();
    EXPECT_EQ(LevelResultState::shouldrateuspopupShown, c.expected);
  }

  // A star already chosen once stops the new flows.
  LevelResultState::shouldrateuspopupShown = false;
  // The rest of the last row still stands: ten levels, two carnival wins, no skip. With the server
  // switch back on, this is the first row again, which expects true, so only the star chosen
  // earlier can keep the flag down.
  Global::isRateEnabledFromServer = true;
  Global::set_IsUpdatedRateUsSelectedStarOnce(true);
  result->DecideRateUs();
  EXPECT_FALSE(LevelResultState::shouldrateuspopupShown);
}

TEST_F(FeedsTest, OldRateUsFlowWaitsForThePlayerLevelAndKeepsItsFlag) {
  // Variant 0 selects the old flow, which goes by the player level and not by cleared levels or
  // skips. The required level itself is enough: 5 of 6 is refused and 6 of 6 accepted.
  feeds->rateUsVariantValue = 0;
  feeds->rateUsData.enableFeature = true;
  feeds->rateUsData.requiredXP = 6;
  PlayerExperience::set_PL(5);
  result->DecideRateUs();
  EXPECT_FALSE(LevelResultState::shouldrateuspopupShown);
  PlayerExperience::set_PL(6);
  result->DecideRateUs();
  EXPECT_TRUE(LevelResultState::shouldrateuspopupShown);

  // The HUD gets a parent because the old flow hides both objects. activeSelf tells of an object's
  // own switch, so the two checks below prove that each was turned off itself and not just hidden
  // through its parent.
  engine::GameObject* hudParent = GameObject::Create("MenuHudParent");
  result->menuHUD = GameObject::Create("MenuHud", hudParent->transform());
  result->ShowRateUs();
  // The old flow leaves the flag up and doesn't go through OpenRateUsPopup, unlike the new flow in
  // the next test.
  EXPECT_TRUE(LevelResultState::shouldrateuspopupShown);
  EXPECT_EQ(feeds->Count("rate-us popup"), 0);
  EXPECT_FALSE(hudParent->activeSelf());
  EXPECT_FALSE(result->menuHUD->activeSelf());
}

TEST_F(FeedsTest, NewRateUsFlowOpensThePopupOnceOutsideTheTutorial) {
  feeds->rateUsVariantValue = 1;
  LevelResultState::shouldrateuspopupShown = true;
  feeds->onBoarding = true;
  // During the tutorial the call must leave the flag up, so that the popup is put off and not
  // lost.
  result->ShowRateUs();
  EXPECT_TRUE(LevelResultState::shouldrateuspopupShown);
  feeds->onBoarding = false;
  result->ShowRateUs();
  // The call before has opened the popup and lowered the flag, so this one finds no request. The
  // count of 1 below covers all three calls.
  result->ShowRateUs();
  EXPECT_FALSE(LevelResultState::shouldrateuspopupShown);
  EXPECT_EQ(feeds->Count("rate-us popup"), 1);
}

// --- Chef-event tickets ------------------------------------------------------------------------

TEST_F(FeedsTest, TicketGrantsFollowTheEventWindowsAndSurviveBadDates) {
  struct Case {
    const char* name;
    // Changes one condition of the open state. It takes the fixture because some rows alter the
    // recorder's clock or switch, or prepare a different result.
    std::function<void(FeedsTest&)> change;
    bool superChef;
    bool pelbin;
  };
  // Each row breaks one condition, and the other event should go on granting unless it shares that
  // condition. A failed level stops both, and so does moving the clock to 1 June, since both
  // windows end on 20 May. The start timestamp 1716000000 falls on 18 May 2024, after the clock's
  // 10 May. Empty or unreadable dates count as a closed window.
  const std::vector<Case> cases = {
      {"both windows open", [](FeedsTest&) {}, true, true},
      {"level failed", [](FeedsTest& t) { t.Prepare(0); }, false, false},
      {"super-chef end date empty", [](FeedsTest&) { Global::set_superChefEventEndDateForUser(std::string()); }, false,
       true},
      {"super-chef end date not a date",
       [](FeedsTest&) { Global::set_superChefEventEndDateForUser(std::string("soon")); }, false, true},
      {"super-chef not started", [](FeedsTest&) { Global::set_SuperChefEventStartTimestamp(1716000000); }, false, true},
      {"super-chef run ended", [](FeedsTest&) { Global::set_SuperChefEventEndedVersion(3); }, false, true},
      {"super-chef off", [](FeedsTest& t) { t.feeds->superChefActive = false; }, false, true},
      {"pelbin start date empty", [](FeedsTest&) { Global::set_PelbinEventStartDateFromServer(""); }, true, false},
      {"pelbin end date not a date", [](FeedsTest&) { Global::set_PelbinEventEndDateFromServer("31/31/2024 99:00"); },
       true, false},
      {"pelbin window passed", [](FeedsTest& t) { t.feeds->now = DateTime(2024, 6, 1); }, false, false},
      {"pelbin switched off", [](FeedsTest&) { Global::IsPelbinEventEnabledFromSwrve = false; }, true, false},
      {"tenth pasta level not won", [](FeedsTest&) { Global::starsAchievedPerLevel[9] = 0; }, true, false},
      {"star table shorter than ten slots", [](FeedsTest&) { Global::starsAchievedPerLevel.resize(5); }, true, false},
      {"pelbin run ended", [](FeedsTest&) { Global::set_PelbinEventEndedVersion(3); }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    feeds->calls.clear();
    feeds->superChefActive = true;
    feeds->now = DateTime(2024, 5, 10, 12, 0, 0);
    // Has to come before OpenChefEventWindows, which writes slot 9. The row that cuts the table to
    // five slots would otherwise leave the next row writing past its end.
    Global::starsAchievedPerLevel.assign(960, 0);
    OpenChefEventWindows();
    Prepare(2);
    // Comes last, after the open state is built, or the setup would undo the change.
    c.change(*this);
    // A date that can't be read must not throw out of the result screen, nor keep the other event
    // from granting its tickets.
    EXPECT_NO_THROW(result->GrantEventTickets());
    EXPECT_EQ(feeds->Count("super-chef tickets 5"), c.superChef ? 1 : 0);
    EXPECT_EQ(feeds->Count("event " + std::to_string(static_cast<int>(ResultsFeedEvent::superchef_tickets_earned))),
              c.superChef ? 1 : 0);
    EXPECT_EQ(feeds->Count("pelbin tickets 4"), c.pelbin ? 1 : 0);
    EXPECT_EQ(feeds->Count("event " + std::to_string(static_cast<int>(ResultsFeedEvent::pelbin_tickets_earned))),
              c.pelbin ? 1 : 0);
    // Both events note the same popup text, so the expected count is 2, 1 or 0, depending on how
    // many of them grant.
    EXPECT_EQ(feeds->Count("ticket popup"), (c.superChef ? 1 : 0) + (c.pelbin ? 1 : 0));
  }
}

TEST_F(FeedsTest, PelbinGrantRecordsItsAnalyticsAndEmptyDatesAreLogged) {
  OpenChefEventWindows();
  Prepare(1);
  result->GrantEventTickets();
  EXPECT_EQ(Global::pelbinEvent_Analytics_TicketBuyType, std::optional<std::string>("Level"));
  // The amount equals the Pelbin tickets set up for the level, and the type "Level" tells where
  // they came from.
  EXPECT_EQ(Global::pelbinEvent_Analytics_NumberOfTicketsBought, 4);

  // Started after the first grant, so the errors found below come from the second one, made with
  // empty dates.
  engine::LogCapture logs;
  Global::set_PelbinEventStartDateFromServer("");
  Global::set_PelbinEventEndDateFromServer("");
  // Both dates are empty and both errors are expected, so the check must not stop at the first
  // one.
  result->GrantEventTickets();
  EXPECT_TRUE(logs.Contains(engine::LogType::Error, "Global.PelbinEventStartDateFromServer is Null or empty"));
  EXPECT_TRUE(logs.Contains(engine::LogType::Error, "Global.PelbinEventEndDateFromServer is Null or empty"));
}

// --- Timed events and small feeds --------------------------------------------------------------

TEST_F(FeedsTest, StarJarFliesTheNewStarsOnlyWhileItsJarShowsAndTheTimerRuns) {
  struct Case {
    bool jar;
    bool jarShown;
    bool timer;
    std::vector<std::string> calls;
  };
  // The jar is refreshed only if it exists and is shown; the stars fly only if the timer runs as
  // well. The last two rows expect no call at all, even with the timer on.
  for (const Case& c : {Case{true, true, true, {"jar still", "fly stars 2"}}, Case{true, true, false, {"jar still"}},
                        Case{true, false, true, {}}, Case{false, false, true, {}}}) {
    feeds->calls.clear();
    engine::GameObject* jar = c.jar ? GameObject::Create("Jar") : nullptr;
    if (jar) jar->SetActive(c.jarShown);
    feeds->jar = jar;
    feeds->starHaulTimer = c.timer;
    result->UpdateStarJarWithNewStars(2);
    // Collected by kind, jar first, so this compares which calls were made but not their order
    // relative to each other.
    std::vector<std::string> seen = feeds->Starting("jar");
    for (const auto& f : feeds->Starting("fly")) seen.push_back(f);
    EXPECT_EQ(seen, c.calls);
  }
}

TEST_F(FeedsTest, FirstWinMilestonesOfThePastaStreetAreSentOncePerPlayer) {
  struct Case {
    int levelNo;
    ResultsFeedEvent event;
  };
  for (const Case& c :
       {Case{2, ResultsFeedEvent::ftue_l1_second_level_clear}, Case{6, ResultsFeedEvent::ow_engagement_1},
        Case{9, ResultsFeedEvent::ow_engagement_2}, Case{16, ResultsFeedEvent::ow_engagement_3}}) {
    SCOPED_TRACE("level " + std::to_string(c.levelNo));
    SetNormalLevel(0, c.levelNo);
    Prepare(1);
    result->SendFirstWinAnalytics();
    // The result is still a first entry here, so the second event has to be held back by the
    // milestone's own record, not by the entry flag.
    result->SendFirstWinAnalytics();
    EXPECT_EQ(feeds->Count("event " + std::to_string(static_cast<int>(c.event))), 1);
  }
  // The same levels of another street send none of them.
  feeds->calls.clear();
  // Level 6 is the pasta level that sends ow_engagement_1, so on street 3 the street alone makes
  // the difference.
  SetNormalLevel(3, 6);
  result->SendFirstWinAnalytics();
  EXPECT_EQ(feeds->Count("event " + std::to_string(static_cast<int>(ResultsFeedEvent::ow_engagement_1))), 0);
}

TEST_F(FeedsTest, StreetCompletionIsSentForTheLastLevelsFirstWin) {
  struct Case {
    int street;
    int levelNo;
    int previousBest;
    bool sent;
  };
  // The last level depends on the street: 40 on street 3 and 30 on street 14, where level 40
  // doesn't count. An earlier best of 2 means the street was already finished, so nothing is sent
  // again.
  for (const Case& c : {Case{3, 40, 0, true}, Case{3, 40, 2, false}, Case{3, 39, 0, false}, Case{14, 30, 0, true},
                        Case{14, 40, 0, false}}) {
    SCOPED_TRACE("street " + std::to_string(c.street) + " level " + std::to_string(c.levelNo));
    feeds->calls.clear();
    SetNormalLevel(c.street, c.levelNo);
    result->SendStreetCompletion(c.previousBest);
    EXPECT_EQ(feeds->Count("event " + std::to_string(static_cast<int>(ResultsFeedEvent::swrve_Location_Completed))),
              c.sent ? 1 : 0);
    if (c.sent) {
      // The event takes its level from this Global field, so it is checked only in the rows where
      // the event went out.
      EXPECT_EQ(Global::levelNoForAnalytics(), c.levelNo);
    }
  }
}

TEST_F(FeedsTest, MissingOptionalManagersMakeEveryFeedANoOp) {
  // Drop every feed link, including the entry recorder's analytics.
  Uninstall<contracts::Quests>();
  Uninstall<contracts::Analytics>();
  Uninstall<contracts::Analytics>();
  Uninstall<contracts::Analytics>();
  Uninstall<contracts::Analytics>();
  Uninstall<contracts::Ads>();
  Uninstall<contracts::StarCollectEvent>();
  Uninstall<contracts::Offers>();
  Uninstall<contracts::VoredEvent>();
  Uninstall<contracts::Leagues>();
  Uninstall<contracts::Social>();
  Uninstall<contracts::RaceEvent>();
  Uninstall<contracts::TowerEvent>();
  Uninstall<contracts::StreakEvent>();
  Uninstall<contracts::Quests>();
  Uninstall<contracts::Missions>();
  Uninstall<contracts::Missions>();
  Uninstall<contracts::StreetKitchen>();
  Uninstall<contracts::Achievements>();
  Uninstall<contracts::Achievements>();
  Uninstall<contracts::Achievements>();
  Uninstall<contracts::Analytics>();
  Uninstall<contracts::Tutorial>();
  Uninstall<contracts::SuperChef>();
  Uninstall<contracts::PelbinEvent>();
  Uninstall<contracts::Session>();
  Uninstall<contracts::CloudSave>();
  // The windows are opened and the rate-us flag is raised on purpose, so the ticket and rate-us
  // feeds get as far as their missing managers and don't return early for another reason.
  OpenChefEventWindows();
  LevelResultState::shouldrateuspopupShown = true;

  // Streets that take their own branches in the feeds: 0 has the first-win milestones, 2 the
  // leftover flag, 4 and 7 their entry missions, 12 the alpine list and 18 the tip count, which
  // needs level 20.
  for (int street : {0, 2, 4, 7, 12, 18}) {
    SetNormalLevel(street, 20);
    // A lost and a won result, because some feeds return early for one of the two.
    for (int stars : {0, 3}) {
      Prepare(stars);
      // All feeds run in one statement, so the first to throw ends the block and the ones after it
      // are not tried for that street and result.
      EXPECT_NO_THROW({
        result->RefreshPiggyBank();
        result->CountLevelEntry();
        result->SendFirstWinAnalytics();
        result->SendCarnivalCompleted();
        result->SendCarnivalLocationCompleted();
        result->SendStarHaulStarted();
        result->SendStreetCompletion(0);
        result->SendLevelLostAnalytics();
        result->SendLevelWonAnalytics();
        result->ReportLevelAttempt();
        result->ReportTowerAttemptOfFailure();
        result->PostCarnivalLeagueStars();
        result->PostPickedLeagueStars(1);
        result->PostRandomLeagueStars();
        result->RefreshStarJar();
        result->UpdateStreakEvent();
        result->UpdateStarJarWithNewStars(1);
        result->CheckStarEventTrigger();
        result->ReportStarsQuest(1);
        result->ClearContinuousLevelsQuest();
        result->ReportLevelQuests(1);
        result->CheckMissionsOnEntry();
        result->CheckLeftoverFood();
        result->CheckCustomerMissions();
        result->CountThreeStarStreak();
        result->CountFailure();
        result->CountWin();
        result->CountTipsAndNoLoss();
        result->CheckPlayHourAchievement();
        result->CheckLoseStreakAchievement();
        result->CheckNoBurnAchievements();
        result->CheckAllAchievements();
        result->DecideRateUs();
        result->ShowRateUs();
        result->AddPiggyBankGems();
        result->ProcessStarterPackData();
        result->GrantEventTickets();
        result->PostSocialScore();
        result->SaveToCloud();
      });
    }
  }
  // The recorder is still alive in the fixture but no longer registered, so a note here would mean
  // that a feed reached it through a link kept from before.
  EXPECT_TRUE(feeds->calls.empty());
}

}  // namespace
}  // namespace results_test
