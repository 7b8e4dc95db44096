// Level replay's manager over a packaged folder of its own: the reward and
// requirement tables, and star-level files for some streets; the server clock
// is the test's.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupLinks.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/PopUps.h"
#include "contracts/Rewards.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "core/storage/BasicUtilities.h"
#include "core/timing/Scheduler.h"
#include "core/timing/ServerDateTimeSource.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/DateTime.h"
#include "events/levelreplay/LevelReplayConfig.h"
#include "events/levelreplay/LevelReplayKeys.h"
#include "events/levelreplay/LevelReplayService.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace events::levelreplay {
namespace {

// Stored countdown ends are in milliseconds, so an expected end is (kStart + 5 * 60) * 1000.
constexpr int64_t kStart = 1'800'000'000;  // server seconds

// Reads the fixture's now_ through a pointer, so a test moves server time by changing one number,
// with nothing to install again. The pointed-to number has to outlive the installed clock, which
// is why TearDown resets the time source before the fixture goes away.
struct Clock : Utilities::IServerDateTime {
  int64_t* now;
  explicit Clock(int64_t* n) : now(n) {}
  engine::DateTime Now() override { return engine::DateTime::FromUnixTimeSeconds(*now); }
};

struct CloudCopy : contracts::CloudSave {
  int saves = 0;
  void SaveAllDataToCloud() override { ++saves; }
};

struct Rewards : contracts::Rewards {
  std::vector<std::vector<contracts::RewardsData>> granted;
  // The saved progress record as each grant found it.
  std::vector<std::string> savedAtGrant;
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int) override {
    granted.push_back(rewards);
    // Read during the grant itself. Once the claim has returned, the saved record would look the
    // same whichever came first, the save or the grant.
    savedAtGrant.push_back(kGameDataKey.GetString());
    return {};
  }
};

// Each named event with the reporter's values as it was named.
struct Reports : contracts::Analytics {
  struct Sent {
    contracts::AnalyticsEventName event;
    contracts::EventAnalyticsSlots slots;
  };
  std::vector<Sent> sent;
  void SendAnalyticsEventForAmazon(contracts::AnalyticsEventName event) override {
    // The live service is looked up at send time, so the values come from the service the latest
    // Run registered.
    const contracts::EventAnalyticsSlots* slots = contracts::Get<contracts::LevelReplay>().AnalyticsReporter();
    // The slots are copied, so a later report that refills them leaves the recorded ones alone.
    // Without a reporter the event is recorded with empty slots.
    sent.push_back({event, slots ? *slots : contracts::EventAnalyticsSlots{}});
  }
};

struct PopUps : contracts::PopUps {
  int rereads = 0;
  void ReadDetailsForcefully() override { ++rereads; }
};

// Requirements "city1" to "city23": star level k of street s needs 3 * k + s stars.
std::string Requirements() {
  std::string text = "{";
  for (int list = 1; list <= 23; ++list) {
    text += (list > 1 ? "," : "") + std::string("\"city") + std::to_string(list) + "\":[";
    // List names count from 1 and streets from 0: "city3" belongs to street 2.
    const int street = list - 1;
    // Street 14 has 30 normal levels, so its star levels are 31 to 40, while other streets have 41
    // to 50.
    const int normal = street == 14 ? 30 : 40;
    // For street 2 and k = 5 this writes levelNo 45 with 3 * 5 + 2 = 17 stars required.
    for (int k = 1; k <= 10; ++k)
      text += (k > 1 ? "," : "") + std::string("{\"levelNo\":") + std::to_string(normal + k) +
              ",\"starsRequired\":" + std::to_string(3 * k + street) + ",\"postCardID\":0}";
    text += "]";
  }
  return text + "}";
}

// Rows for streets 0 to 2. Street 1 is the one with four non-zero amounts, and the claim test
// relies on that when it expects a grant of four entries.
constexpr const char* kRewards =
    R"({"rewardData":[{"cityID":0,"coins":500,"gems":0,"noBurn":0,"jukeBox":0},)"
    R"({"cityID":1,"coins":1000,"gems":20,"noBurn":2,"jukeBox":1},{"cityID":2,"coins":0,"gems":30,"noBurn":0,"jukeBox":0}]})";
// About the smallest text StarLevelTextReads accepts: "Level1" is present and its list is not
// empty.
constexpr const char* kStarLevels = R"({"Level1":[{"TIME":90}],"Level2":[{"TIME":90}]})";

// Gives each test its own folders, saved data and clock. A test sets the world up with Star, Serve
// and Packaged, then calls Run to build a service over it; calling Run again plays a restart,
// because prefs_ and the folders stay as they were.
class LevelReplayManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(prefs_);
    engine().SetService<contracts::CloudSave>(cloud_);
    engine().SetService<contracts::Rewards>(rewards_);
    engine().SetService<contracts::PopUps>(popups_);
    engine().SetService<contracts::Analytics>(reports_);
    engine::Paths::set_persistentDataPath(data_.path());
    engine::Paths::set_assetsPath(assets_.path());
    Utilities::ServerDateTimeSource::Install(std::make_shared<Clock>(&now_));
    ::DependencyResolver::ResetForTests();
    // Has to follow the resolver's reset and precede Serve, which resolves the handler registered
    // here.
    RegisterLevelReplayHandlers();
    Global::totalCitiesImplemented = 20;
    // 24 streets of 40 slots make the 960 star slots below. Level l of street s sits in slot s *
    // 40 + l - 1. Street 14 takes 40 slots too, though it has 30 normal levels.
    Global::totalLevelsPerCity = std::vector<int>(24, 40);
    Global::starsAchievedPerLevel = std::vector<int>(960, 0);
    Packaged(std::string(kRewardFileName), kRewards);
    Packaged(std::string(kRequirementsFileName), Requirements());
    // Streets 0 to 3 get real star levels. Street 4 gets a stub below and later streets no file,
    // so tests can tell a playable street from one without star levels.
    for (int street : {0, 1, 2, 3}) Packaged(std::string(kStarLevelFilePrefix) + std::to_string(street), kStarLevels);
    // A stub as the game shipped it before its star levels were authored.
    Packaged(std::string(kStarLevelFilePrefix) + "4", R"({"dataVersion": "V_1.0", "source": "packaged"})");
    // The timer is in minutes: 5 puts the end 300 seconds after the countdown starts.
    Serve(R"({"enableFeature":true,"eventEndTimer":5})");
  }
  // Much of the state is static and would leak into the next test, so it is put back here. The
  // base class is torn down last, as it was set up first.
  void TearDown() override {
    service_.reset();
    Utilities::Scheduler::ResetForTests();
    Utilities::ServerDateTimeSource::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    engine::Paths::ResetForTests();
    EngineTest::TearDown();
  }

  // Writes a text where the game looks for a packaged resource. Writing the same name again
  // replaces the old text, which the faulty-table test uses to swap one file at a time.
  void Packaged(const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(assets_.path()) / "resources" / (name + ".txt");
    // Names may carry a subfolder, such as "LevelReplayability/RewardData", so the parent folder
    // is made first.
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a following Run reads it.
    std::ofstream(path) << text;
  }
  void Serve(const std::string& record) {
    ::DependencyResolver::Resolve<::LevelReplayabilityFirebaseDataHandler>()->ReceiveRemoteData(record);
  }
  // A new run of the game over the same saved data, its tables read and
  // the event bundle loaded.
  LevelReplayService& Run(bool bundle = true) {
    // The returned reference is good for this run. After another Run, go through service_ or the
    // new reference, since the old one names the replaced service.
    service_.reset();
    service_ = std::make_shared<LevelReplayService>();
    engine().SetService<contracts::LevelReplay>(service_);
    // Set before the data loads so the player's kind can be decided within Run. With false it
    // stays NotDetermined.
    service_->SetEventAssetLoaded(bundle);
    service_->LoadData();
    return *service_;
  }
  // Slots count from 0 over all streets: slot 4 is street 0's fifth level, and slot 2 * 40 + 39 is
  // street 2's 40th.
  void Star(int slot, int stars = 1) { Global::starsAchievedPerLevel[static_cast<size_t>(slot)] = stars; }
  // The first check finds a new player (no fifth level yet), who then wins it.
  void BecomeNewPlayerWithTheFifthLevel() {
    // Slot 4 must still be without stars here, or a first check would find an old player and the
    // assertion below would fail.
    Run();
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on and
    // may report further failures.
    ASSERT_EQ(service_->TimerData().lRUser, LevelReplayabilityUser::NewUser);
    Star(4);
    // This is the second check. The kind is already saved as NewUser, and with the fifth level won
    // the player now qualifies, which starts the countdown.
    service_->OnLevelSelectionLoaded();
  }
  // The first check of a qualified player starts the countdown; it runs out.
  void UnlockCountdown() {
    BecomeNewPlayerWithTheFifthLevel();
    ASSERT_TRUE(service_->countdownRunning());
    // Six minutes is one past the five served in SetUp.
    now_ += 6 * 60;
    // Changing now_ runs no code by itself; the steps let the scheduler see the new time.
    Step(20, 0.1f);
    ASSERT_TRUE(service_->IsEventStarted());
  }

  int64_t now_ = kStart;
  // Shared by successive runs within a test, which is what makes a second Run a restart and not a
  // fresh install.
  std::shared_ptr<engine::MemoryPreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  std::shared_ptr<CloudCopy> cloud_ = std::make_shared<CloudCopy>();
  std::shared_ptr<Rewards> rewards_ = std::make_shared<Rewards>();
  std::shared_ptr<PopUps> popups_ = std::make_shared<PopUps>();
  testing_support::TempFolder data_{"levelreplay-data"};
  testing_support::TempFolder assets_{"levelreplay-assets"};
  std::shared_ptr<Reports> reports_ = std::make_shared<Reports>();
  std::shared_ptr<LevelReplayService> service_;
};

// The kind follows from the stars present at the first check, and qualifying from the stars
// present later, so each case lists the two sets apart.
TEST_F(LevelReplayManagerTest, NewAndOldPlayersQualifyByTheirTargetLevels) {
  struct Case {
    const char* label;
    std::vector<int> starredBeforeFirstCheck;
    std::vector<int> starredAfter;
    LevelReplayabilityUser kind;
    bool qualified;
  };
  // Street 2's 39th level is slot 2 * 40 + 38 = 118; street 4 has only a stub
  // and street 14 is the space street.
  const Case cases[] = {
      {"a new player without the fifth level", {}, {}, LevelReplayabilityUser::NewUser, false},
      {"a new player who wins the fifth level", {}, {4}, LevelReplayabilityUser::NewUser, true},
      {"an old player with only the fifth level", {4}, {}, LevelReplayabilityUser::OldUser, false},
      {"an old player with a street's 39th level", {4}, {118}, LevelReplayabilityUser::OldUser, true},
      {"an old player whose 39th level is on a street without star levels",
       {4},
       {4 * 40 + 38},
       LevelReplayabilityUser::OldUser,
       false},
      {"an old player whose 39th level is on the space street",
       {4},
       {14 * 40 + 38},
       LevelReplayabilityUser::OldUser,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Erases the kind saved by the previous case, which would otherwise hold for this one.
    prefs_->DeleteAll();
    Serve(R"({"enableFeature":true})");
    Global::starsAchievedPerLevel = std::vector<int>(960, 0);
    for (int slot : c.starredBeforeFirstCheck) Star(slot);
    LevelReplayService& lr = Run();
    LevelReplayabilityTimerData data = lr.TimerData();
    EXPECT_EQ(data.lRUser, c.kind) << "decided at the first check and saved";
    for (int slot : c.starredAfter) Star(slot);
    // Read again after the stars were added: the qualification is judged on present stars with the
    // saved kind.
    data = lr.TimerData();
    EXPECT_EQ(lr.LRUserQualified(data), c.qualified);
    EXPECT_EQ(lr.TimerData().lRUser, c.kind) << "the kind is decided once";
  }
}

TEST_F(LevelReplayManagerTest, TheCountdownOpensTheStarLevelsWhenItEndsOnTheServerClock) {
  // Set before the countdown so that the countdown is the one thing still holding street 0 back.
  // Slot 39 is not the fifth level, so the player still counts as new.
  Star(39);  // street 0's last normal level
  BecomeNewPlayerWithTheFifthLevel();
  LevelReplayService& lr = *service_;
  EXPECT_TRUE(PopUpManager::IsEnabledForUser(PopupItemList::LevelReplayComingSoon));
  ASSERT_TRUE(lr.countdownRunning());
  EXPECT_FALSE(lr.IsCityHasStarLevelDataAndActiveAndUnlocked(0)) << "not before the countdown ends";
  std::vector<int64_t> ticks;
  int done = 0;
  lr.LevelReplayabilityTimer += engine::Delegate<int64_t>([&](int64_t left) { ticks.push_back(left); });
  lr.LevelReplayabilityTimerOnDone += engine::Delegate<>([&] { ++done; });

  // Four of the five minutes pass, leaving 60 seconds for the last tick.
  now_ += 4 * 60;
  Step(20, 0.1f);
  EXPECT_FALSE(lr.hasTimerEnded());
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks.back(), 60) << "a minute of the five left";

  // A scene load drops the alarm; the next screen change schedules it again
  // towards the stored end.
  Utilities::Scheduler::AlarmsList.clear();
  MenuSystem::OnStateChanged.Invoke(StateID::CitySelectionState);
  // Six minutes in total, one past the end.
  now_ += 2 * 60;
  Step(20, 0.1f);
  // One call, although the alarm was scheduled twice.
  EXPECT_EQ(done, 1);
  // The clock stands a minute past the end, yet the last tick says 0 and not -60.
  EXPECT_EQ(ticks.back(), 0);
  EXPECT_TRUE(lr.hasTimerEnded());
  EXPECT_TRUE(PopUpManager::IsEnabledForUser(PopupItemList::LevelReplayAnnouncement));
  EXPECT_TRUE(lr.IsCityHasStarLevelDataAndActiveAndUnlocked(0));
  EXPECT_TRUE(lr.IsStarLevelHandOverDue(0));
  EXPECT_FALSE(lr.IsCityHasStarLevelDataAndActiveAndUnlocked(1)) << "street 1's last level has no star";
  EXPECT_FALSE(lr.IsCityHasStarLevelDataAndActiveAndUnlocked(4)) << "a stub holds no star levels";
}

// The end is saved as a point in time, not as time left, so the countdown goes on while no game is
// running.
TEST_F(LevelReplayManagerTest, ACountdownThatEndedWhileTheGameWasClosedEndsAtTheFirstCheck) {
  BecomeNewPlayerWithTheFifthLevel();
  ASSERT_TRUE(service_->countdownRunning());
  const int64_t end = service_->TimerData().endTime;
  EXPECT_EQ(end, (kStart + 5 * 60) * 1000);
  service_.reset();  // the game is closed

  // An hour passes with no steps, so the check within Run has to notice the end by itself.
  now_ += 60 * 60;
  LevelReplayService& lr = Run();
  EXPECT_FALSE(lr.countdownRunning());
  EXPECT_TRUE(lr.hasTimerEnded());
  EXPECT_TRUE(lr.IsEventStarted());
  EXPECT_EQ(lr.TimerData().endTime, end) << "a stored end never moves";
  EXPECT_TRUE(PopUpManager::IsEnabledForUser(PopupItemList::LevelReplayAnnouncement));

  // A restart before the end resumes the same countdown rather than a new one.
  prefs_->DeleteAll();
  // The stars have to go along with the saved data: with slot 4 still won, the first check would
  // find an old player.
  Global::starsAchievedPerLevel = std::vector<int>(960, 0);
  BecomeNewPlayerWithTheFifthLevel();
  const int64_t secondEnd = service_->TimerData().endTime;
  // One of the five minutes passes. A countdown begun afresh by the restart would end 60'000
  // milliseconds later than secondEnd.
  now_ += 60;
  Run();
  EXPECT_TRUE(service_->countdownRunning());
  EXPECT_EQ(service_->TimerData().endTime, secondEnd);
}

// A star level's number is its level less the street's normal levels: 45 - 40 = 5 on street 2, but
// 31 - 30 = 1 on street 14.
TEST_F(LevelReplayManagerTest, StarLevelsBeginAfterEachStreetsNormalLevels) {
  UnlockCountdown();
  LevelReplayService& lr = *service_;
  struct Case {
    int street, level;
    bool star;
    int number;
  };
  // The number counts only where star is true. Street 24 lies past the last street, 23, so its
  // level 41 is no star level.
  const Case cases[] = {
      {0, 40, false, 0},  {0, 41, true, 1},  {2, 45, true, 5},   {0, 50, true, 10},
      {14, 30, false, 0}, {14, 31, true, 1}, {14, 40, true, 10}, {24, 41, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("street " + std::to_string(c.street) + " level " + std::to_string(c.level));
    EXPECT_EQ(lr.IsStarLevel(c.street, c.level), c.star);
    if (c.star) {
      EXPECT_EQ(lr.GetStarLevelNumber(c.street, c.level), c.number);
    }
  }
  // Level 40 is street 14's tenth star level, while level 49 on street 0 is the ninth.
  EXPECT_TRUE(lr.IsLastStarLevel(14, 40));
  EXPECT_FALSE(lr.IsLastStarLevel(0, 49));

  // Street 2's star level 45 reads list "city3", entry 4: 3 * 5 + 2.
  EXPECT_EQ(lr.GetRequiredStars(2, 45), 17);
  // The list is "city15" and the entry its first, giving 3 * 1 + 14 = 17.
  EXPECT_EQ(lr.GetRequiredStars(14, 31), 3 + 14) << "the space street's first star level";

  // The space street opens its star levels on its 30th level, not a 40th.
  Star(14 * 40 + 29);
  EXPECT_TRUE(lr.IsStarLevelsUnlockedForCity(14));
  // Street 13 would need its 40th level, slot 13 * 40 + 39 = 559, which has no star.
  EXPECT_FALSE(lr.IsStarLevelsUnlockedForCity(13));
}

TEST_F(LevelReplayManagerTest, TheLevelMapScrollsToTheStreetsActiveStarLevel) {
  LevelReplayService& lr = Run();
  // One star on street 2's 40th level finishes the street, so the -1 below comes from the
  // countdown alone.
  Star(2 * 40 + 39, 1);
  EXPECT_EQ(lr.StarLevelScrollIndex(2), -1) << "before the countdown ends";
  // This starts another run over the same saved data, so the lines below use service_ and no
  // longer lr.
  UnlockCountdown();
  // Street 2's star level n needs 3n + 2 stars; one star so far.
  EXPECT_EQ(service_->StarTrack(2).states[0], ButtonState::ToBeActive);
  // Scroll indexes count from 0 and levels from 1.
  EXPECT_EQ(service_->StarLevelScrollIndex(2), 40) << "star level 1 is level 41";
  // Two more levels at three stars bring the normal stars to 1 + 3 + 3 = 7. The three won on level
  // 41 make 10.
  Star(2 * 40 + 0, 3);
  Star(2 * 40 + 1, 3);
  service_->SetStarsEarned(2, 41, 3);
  EXPECT_EQ(service_->StarTrack(2).states[0], ButtonState::Completed);
  EXPECT_EQ(service_->StarTrack(2).states[1], ButtonState::Active) << "10 stars reach the 8 needed";
  EXPECT_EQ(service_->StarLevelScrollIndex(2), 41);
  // One star is enough to complete a star level. With levels 41 to 50 won there is no active one
  // left, hence the -1 below.
  for (int level = 42; level <= 50; ++level) service_->SetStarsEarned(2, level, 1);
  EXPECT_EQ(service_->StarTrack(2).activeStar, -1);
  EXPECT_EQ(service_->StarLevelScrollIndex(2), 49) << "all won: the last star level";
  EXPECT_EQ(service_->StarLevelScrollIndex(14), -1) << "a street not finished";
}

// Street 2 gets 3 + 2 = 5 normal stars and 2 + 3 = 5 on star levels, 10 together.
TEST_F(LevelReplayManagerTest, StarsOnlyRiseAndCountWithTheStreetsNormalStars) {
  UnlockCountdown();
  LevelReplayService& lr = *service_;
  Star(2 * 40 + 0, 3);
  Star(2 * 40 + 39, 2);
  lr.SetStarsEarned(2, 41, 2);
  // A poorer result after a better one: the saved 2 has to stay.
  lr.SetStarsEarned(2, 41, 1);
  lr.SetStarsEarned(2, 42, 3);
  lr.SetStarsEarned(2, 40, 3);  // a normal level: not the replay's
  EXPECT_EQ(lr.GetStarsEarned(2, 41), 2);
  EXPECT_EQ(lr.GetStarsEarned(2, 40), 0);
  EXPECT_EQ(lr.GetTotalStarsCollectedInCity(2), 5 + 5);
  // Level 43 is the third star level and needs 3 * 3 + 2 = 11, so the street is one star short.
  EXPECT_EQ(lr.GetStarProgressForLevel(2, 43), "10/" + std::to_string(3 * 3 + 2));
  EXPECT_TRUE(lr.IsPreviousLevelCompleted(2, 43));
  // Level 43 has not been won, so 44 has no completed level before it.
  EXPECT_FALSE(lr.IsPreviousLevelCompleted(2, 44));
  // The second argument picks star levels with exactly that many stars: level 42 is the one with
  // three, and the eight from 43 to 50 have none.
  EXPECT_EQ(lr.GetTotalStarProgress(2, 3), 1);
  EXPECT_EQ(lr.GetTotalStarProgress(2, 0), 8);
  EXPECT_EQ(lr.GetTotalStarProgress(5, 0), 10) << "a street never played";
  EXPECT_EQ(lr.GetUnclaimedPostCardInAllCities(), 2) << "the three-star level holds a piece";
}

// Works on the saved record directly, without a service, so the random choice can be handed in and
// its range checked.
TEST_F(LevelReplayManagerTest, APieceIsDrawnFromThePiecesTheStreetHasNotUsed) {
  LevelReplayabilityGameData data;
  StarLevelCityData& street = data.GetStartLevelCityData(3);
  // Pieces 0 to 8 go to levels 41 to 49, leaving piece 9 as the sole one to draw.
  for (int piece = 0; piece <= 8; ++piece) {
    StarLevelProgressData& level = street.GetStarLevelData(41 + piece);
    level.starsEarned = 3;
    level.postCardID = piece;
    level.isPostCardClaimed = true;
  }
  for (int draw = 0; draw < 9; ++draw) {
    // The chooser receives the number of unused pieces and answers with an index below it. It
    // picks among the unused pieces, not among the ten, so no draw can repeat a piece.
    const int pick = data.GetUnusedRandomPostCardID(3, [&](int count) {
      EXPECT_EQ(count, 1);
      return draw % count;
    });
    EXPECT_EQ(pick, 9);
  }
  // Neither stars nor the claimed flag are set for level 50: a piece counts as used by its
  // postCardID alone.
  street.GetStarLevelData(50).postCardID = 9;
  EXPECT_EQ(data.GetUnusedRandomPostCardID(3, [](int) { return 0; }), -1) << "all ten used";
  // With nothing used the count is 10, so the last index, 9, picks piece 9.
  EXPECT_EQ(data.GetUnusedRandomPostCardID(4, [](int count) { return count - 1; }), 9) << "a street never touched";
}

TEST_F(LevelReplayManagerTest, TenPiecesPayTheStreetsRewardOnceEvenAcrossAKill) {
  UnlockCountdown();
  Star(1 * 40 + 39);
  LevelReplayService& lr = *service_;
  // Taking index 0 picks the lowest unused piece, so the ten pieces come out in order.
  lr.randomBelow = [](int) { return 0; };
  for (int level = 41; level <= 50; ++level) lr.SetStarsEarned(1, level, 3);
  // Ten three-star levels are not enough: the pieces must also have been collected.
  EXPECT_FALSE(lr.ClaimPostCardReward(1)) << "no piece collected yet";
  std::vector<int> pieces;
  for (int n = 0; n < 10; ++n) pieces.push_back(lr.CollectNextPostCardPiece(1));
  EXPECT_EQ(pieces, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // The eleventh request finds no three-star level with a piece left and answers -1.
  EXPECT_EQ(lr.CollectNextPostCardPiece(1), -1) << "each star level holds one piece";
  lr.SetStarsEarned(1, 41, 3);
  EXPECT_FALSE(lr.HasUnclaimedPostCard(1)) << "a second three-star win gives no second piece";

  // The grant is made after the claim is saved: a kill right after it finds
  // the card paid.
  rewards_->granted.clear();
  ASSERT_TRUE(lr.ClaimPostCardReward(1));
  ASSERT_EQ(rewards_->granted.size(), 1u);
  // Parses the record as it stood inside GiveRewards, not as it stands now.
  const std::optional<LevelReplayabilityGameData> atGrant =
      engine::FromJson<LevelReplayabilityGameData>(rewards_->savedAtGrant.at(0));
  ASSERT_TRUE(atGrant);
  ASSERT_NE(atGrant->FindCity(1), nullptr);
  EXPECT_TRUE(atGrant->FindCity(1)->isRewardClaimed) << "the claim was saved before the grant";
  // Street 1's row has coins, gems, noBurn and jukeBox above zero, one entry for each.
  ASSERT_EQ(rewards_->granted[0].size(), 4u);
  EXPECT_EQ(rewards_->granted[0][0].rewardValue, 1000);
  // The grant's one currency_sourced report names the star-level reward and the street.
  EXPECT_EQ(rewards_->granted[0][0].trackingValue, "starlevel_reward");
  EXPECT_EQ(rewards_->granted[0][0].trackingValueMetric3, 1);
  EXPECT_EQ(Global::phaseNum, 1) << "one street's postcard is whole";
  EXPECT_EQ(rewards_->granted[0][1].rewardType, contracts::RewardDataType::Gems);
  EXPECT_FALSE(lr.ClaimPostCardReward(1)) << "a second tap";
  Run();
  EXPECT_TRUE(service_->IsRewardClaimed(1));
  EXPECT_FALSE(service_->ClaimPostCardReward(1)) << "after a restart";
  // rewards_ outlives the restart, so this count covers the claims of both runs.
  EXPECT_EQ(rewards_->granted.size(), 1u);
}

TEST_F(LevelReplayManagerTest, TheTrucksPlaceAndTheStreetsFirstStartAreKeptPerStreetOverARestart) {
  UnlockCountdown();
  LevelReplayService& lr = *service_;
  EXPECT_EQ(lr.GetTruckLastPos(2), 0) << "the truck has not stood on a star level yet";
  EXPECT_FALSE(lr.HasStarLevelStartTracked(2));
  lr.SetTruckLastPos(2, 43);
  lr.SetStarLevelStartTracked(2);
  // Both values must come back from the saved data, as the new service starts with nothing in
  // memory.
  Run();
  EXPECT_EQ(service_->GetTruckLastPos(2), 43);
  EXPECT_TRUE(service_->HasStarLevelStartTracked(2));
  EXPECT_EQ(service_->GetTruckLastPos(1), 0) << "another street keeps its own";
  EXPECT_FALSE(service_->HasStarLevelStartTracked(1));
}

TEST_F(LevelReplayManagerTest, SavedRecordsThatDoNotReadStartFreshAndAreKeptAside) {
  // The record breaks off in mid-object. It has to be in place before Run, which is when saved
  // records are read.
  kGameDataKey.SetString("{\"starLevelCityData\":[{\"cityIdx\":1,");
  kTimerDataKey.SetString("not json");
  // Started before Run so that it hears the message logged while loading.
  engine::LogCapture log;
  LevelReplayService& lr = Run();
  EXPECT_TRUE(lr.GameData().starLevelCityData.empty());
  EXPECT_EQ(kUnreadableGameDataKey.GetString(), "{\"starLevelCityData\":[{\"cityIdx\":1,");
  EXPECT_EQ(kUnreadableTimerDataKey.GetString(), "not json");
  EXPECT_TRUE(log.Contains("levelReplayablilityGameDataUnreadable"));

  // A restored cloud copy is brought into range; one that does not read
  // leaves the device's record.
  lr.set_LevelReplayabilityGameData(
      R"({"starLevelCityData":[{"cityIdx":3,"starLevelProgressData":[{"levelIdx":41,"starsEarned":9,"postCardID":12,"isPostCardClaimed":true}]}]})");
  // The 9 stars are cut to 3. Piece 12 lies outside 0 to 9 and becomes -1, and its claimed flag
  // falls with it; kept, the flag would mark a piece as collected that nobody has.
  const StarLevelProgressData level = lr.GameData().starLevelCityData.at(0).starLevelProgressData.at(0);
  EXPECT_EQ(level.starsEarned, 3);
  EXPECT_EQ(level.postCardID, -1);
  EXPECT_FALSE(level.isPostCardClaimed) << "the piece stays to collect";
  lr.set_LevelReplayabilityGameData("garbage");
  // The one street restored above is still there, so the unreadable text replaced nothing.
  EXPECT_EQ(lr.GameData().starLevelCityData.size(), 1u);
}

// A fault in either table closes the whole feature, not just the street concerned. Lists may hold
// at most ten star levels, and a level number must fit its street: 45 is too high for street 14,
// which ends at 40.
TEST_F(LevelReplayManagerTest, DataTablesThatDoNotFitTheStreetsKeepTheFeatureClosed) {
  struct Case {
    const char* label;
    const char* file;
    std::string text;
  };
  const Case cases[] = {
      {"an empty requirement file", "LevelRequirements", ""},
      {"a requirement list for no street", "LevelRequirements", R"({"city24":[]})"},
      {"a requirement list with eleven star levels", "LevelRequirements",
       R"({"city1":[{"starsRequired":1},{"starsRequired":1},{"starsRequired":1},{"starsRequired":1},{"starsRequired":1},{"starsRequired":1},{"starsRequired":1},{"starsRequired":1},{"starsRequired":1},{"starsRequired":1},{"starsRequired":1}]})"},
      {"a star level beyond the space street's", "LevelRequirements",
       R"({"city15":[{"levelNo":45,"starsRequired":1}]})"},
      {"a requirement list that is no list", "LevelRequirements", R"({"city2":{"levelNo":41}})"},
      {"a reward for a street outside 0 to 23", "RewardData", R"({"rewardData":[{"cityID":24,"coins":5}]})"},
      {"a negative reward", "RewardData", R"({"rewardData":[{"cityID":1,"coins":-5}]})"},
      {"an unreadable reward file", "RewardData", "{rewardData"},
  };
  Star(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Both good tables are put back first, so each case has exactly one faulty file.
    Packaged(std::string(kRewardFileName), kRewards);
    Packaged(std::string(kRequirementsFileName), Requirements());
    Packaged("LevelReplayability/" + std::string(c.file), c.text);
    engine::LogCapture log;
    LevelReplayService& lr = Run();
    EXPECT_TRUE(lr.dataFault().has_value());
    EXPECT_TRUE(log.Contains("level replay stays closed"));
    EXPECT_FALSE(lr.IsEventEnabled());
    // Level 41 is street 0's first star level when the tables read, so this answer comes from the
    // fault.
    EXPECT_FALSE(lr.IsStarLevel(0, 41));
    EXPECT_FALSE(lr.countdownRunning());
  }
  Packaged(std::string(kRewardFileName), kRewards);
  Packaged(std::string(kRequirementsFileName), Requirements());
  // The same fixture opens again with good tables, which shows that the faults above were what
  // closed it.
  EXPECT_TRUE(Run().IsEventEnabled()) << "the authored-shape tables open it";
}

TEST_F(LevelReplayManagerTest, AnEmptyOrUnreadableDownloadIsNoDataFile) {
  struct Case {
    const char* label;
    // The three readers share one shape: the result says whether the text can be used, and the
    // string receives the reason when it cannot.
    bool (*reads)(const std::string&, std::string&);
    std::string text;
    bool accepted;
  };
  const Case cases[] = {
      {"an empty reward reply", RewardTextReads, "", false},
      {"a reward table", RewardTextReads, kRewards, true},
      {"an empty requirement reply", RequirementTextReads, "", false},
      {"an error page for requirements", RequirementTextReads, "<html>503</html>", false},
      {"a requirement table", RequirementTextReads, Requirements(), true},
      {"an empty star-level reply", StarLevelTextReads, "", false},
      {"a star-level file without levels", StarLevelTextReads, R"({"dataVersion":"V_1.0"})", false},
      {"a star-level file", StarLevelTextReads, kStarLevels, true},
      {"a star-level file with its level as an object", StarLevelTextReads, R"({"Level1":{"TIME":90}})", true},
      {"a star-level file whose first level is an empty list", StarLevelTextReads, R"({"Level1":[]})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string why;
    EXPECT_EQ(c.reads(c.text, why), c.accepted);
    // A reason must be given exactly when the text is refused. why is new for each case, so no
    // earlier reason lingers.
    EXPECT_EQ(why.empty(), c.accepted);
  }
}

TEST_F(LevelReplayManagerTest, TheShippedTablesGiveEveryStarLevelStreetItsRewardRequirementsAndLevels) {
  // Reads the game's real assets and not the fixture's temporary folder, so this test guards the
  // authored data itself.
  const std::string shipped = std::string(TARVELLO_ASSETS_DIR) + "/resources/";
  auto read = [&](std::string_view name) {
    // A missing file reads as an empty text, which the readers refuse, so it fails the test
    // instead of slipping by.
    std::ifstream in(shipped + std::string(name) + ".txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  std::string why;
  const std::optional<RewardTable> rewards = RewardTable::Read(read(kRewardFileName), why);
  ASSERT_TRUE(rewards) << why;
  const std::optional<RequirementTable> requirements =
      RequirementTable::Read(read(kRequirementsFileName), NormalLevelsOf, why);
  ASSERT_TRUE(requirements) << why;
  for (int street : kStarLevelStreets) {
    SCOPED_TRACE("street " + std::to_string(street));
    const std::vector<contracts::RewardsData>* reward = rewards->RewardsOf(street);
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->empty());
    // Below any possible requirement, so the first star level passes the comparison.
    int previous = -1;
    for (int star = 1; star <= kStarLevelsPerStreet; ++star) {
      const std::optional<int> needed = requirements->RequiredStars(street, star);
      ASSERT_TRUE(needed) << "star level " << star;
      EXPECT_GE(*needed, previous) << "a later star level never needs fewer stars";
      // Three stars for each level that comes before: 3 * 40 = 120 for street 0's first star
      // level, 3 * 49 = 147 for its tenth, and 3 * 30 = 90 for street 14's first. A level's own
      // stars cannot help to open it.
      EXPECT_LE(*needed, 3 * (NormalLevelsOf(street) + star - 1)) << "reachable before star level " << star;
      previous = *needed;
    }
    EXPECT_TRUE(StarLevelTextReads(read(std::string(kStarLevelFilePrefix) + std::to_string(street)), why)) << why;
  }
}

// Counts the bundle news the popup queue and the level map hear.
struct AssetNews {
  using Hub = Vessik::Core::SignalSystem::SignalManager;
  int heard = 0;
  AssetNews() { Hub::Me().SubscribeSignal<LRAssetUpdated>(this, &AssetNews::On); }
  // Unsubscribing in the destructor keeps the signal manager from calling a listener that is gone,
  // even when a failed ASSERT ends the test early.
  ~AssetNews() { Hub::Me().UnsubscribeSignal<LRAssetUpdated>(this, &AssetNews::On); }
  void On(const LRAssetUpdated&) { ++heard; }
};

TEST_F(LevelReplayManagerTest, TheBundlesWaitForTheSwitchAndAnEventBundleHandedOverIsToldOnce) {
  Serve(R"({"enableFeature":false})");
  // Run(false) leaves the event bundle out, so the service is still waiting for it.
  LevelReplayService& off = Run(false);
  off.LoadEventAssets();
  EXPECT_EQ(off.bundles().GetEventAsset(), nullptr) << "nothing is fetched while the feature is off";

  Serve(R"({"enableFeature":true,"eventEndTimer":5})");
  LevelReplayService& lr = Run(false);
  EXPECT_EQ(lr.TryLoadingPostcardAssetBundle(4, true), nullptr) << "a street whose file is a stub has no postcard";
  EXPECT_FALSE(lr.IsPostCardAssetLoaded(4));
  EXPECT_FALSE(lr.IsPostCardAssetLoaded(0)) << "no bundle came yet";
  EXPECT_EQ(lr.TimerData().lRUser, LevelReplayabilityUser::NotDetermined) << "nothing is decided without the bundle";

  // The event bundle's hand-over: it is in, the news goes out once, and the
  // coming-soon check that hears it decides the player and starts the countdown.
  AssetNews news;
  Star(4);
  LevelReplayabilityTimerData decided;
  // With the fifth level already won, a first check would decide for an old player, who does not
  // qualify by that level. Saving NewUser beforehand makes this player qualify.
  decided.lRUser = LevelReplayabilityUser::NewUser;
  lr.SetTimerData(decided);
  // Checked before the call because calling an empty callback would end the test run instead of
  // failing one test.
  ASSERT_TRUE(lr.bundles().onEventAssetLoaded);
  lr.bundles().onEventAssetLoaded();
  EXPECT_TRUE(lr.IsEventAssetLoaded());
  // Exactly one signal, so listeners do not run their checks twice for one bundle.
  EXPECT_EQ(news.heard, 1);
  EXPECT_TRUE(lr.countdownRunning());
  EXPECT_TRUE(lr.TimerData().hasTimerStarted);
}

TEST_F(LevelReplayManagerTest, TheStarLevelResultsReportsCarryTheStreetsStarsAndPieces) {
  UnlockCountdown();
  // Also wins the 40th level, which opens street 0's star levels.
  for (int slot = 0; slot < 40; ++slot) Star(slot, 2);  // street 0: 80 normal stars
  LevelReplayService& lr = *service_;
  lr.randomBelow = [](int) { return 0; };
  // Three stars here and one on level 42 make 80 + 3 + 1 = 84, the total that appears in the cases
  // below.
  lr.SetStarsEarned(0, 41, 3);
  lr.SetStarsEarned(0, 42, 1);
  // Level 41 is the one with three stars, so the street's first piece comes from it.
  lr.CollectNextPostCardPiece(0);
  reports_->sent.clear();

  using Name = contracts::AnalyticsEventName;
  struct Case {
    const char* label;
    std::function<void()> report;
    Name event;
    std::vector<int> metrics;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"a star level's end",
       [&] { lr.TrackStarLevel(0, 42, "complete"); },
       Name::star_level,
       {1, 84, 0, 0},
       {"complete", "", "", ""}},
      {"the tenth star level failed",
       [&] { lr.TrackStarLevelComplete(0, true); },
       Name::starlevel_complete,
       {84, 0, 0, 0},
       {"complete", "fail", "", ""}},
      {"the tenth star level won",
       [&] { lr.TrackStarLevelComplete(0, false); },
       Name::starlevel_complete,
       {84, 0, 0, 0},
       {"complete", "success", "", ""}},
      // Without the street's postcard bundle the piece's name is left out.
      {"a piece earned",
       [&] { lr.TrackStarLevelPostCard(0, 41, true); },
       Name::starlevel_postcard,
       {3, 1, 1, 0},
       {"success", "", "", ""}},
      {"no piece",
       [&] { lr.TrackStarLevelPostCard(0, 42, false); },
       Name::starlevel_postcard,
       {1, 0, 1, 0},
       {"fail", "", "", ""}},
      {"the street's first star level started",
       [&] { lr.TrackStarLevelEntry(0); },
       Name::starlevel_entry,
       {84, 0, 0, 0},
       {"start", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    reports_->sent.clear();
    c.report();
    ASSERT_EQ(reports_->sent.size(), 1u);
    const Reports::Sent& sent = reports_->sent[0];
    EXPECT_EQ(sent.event, c.event);
    // All four numbers are compared, and the four texts after them, so a value left over from the
    // previous case's report would show up.
    EXPECT_EQ((std::vector<int>{sent.slots.CustomMetric1, sent.slots.CustomMetric2, sent.slots.CustomMetric3,
                                sent.slots.CustomMetric4}),
              c.metrics);
    EXPECT_EQ((std::vector<std::string>{sent.slots.CustomAttrib1, sent.slots.CustomAttrib2, sent.slots.CustomAttrib3,
                                        sent.slots.CustomAttrib4}),
              c.texts);
  }

  // A whole postcard paid reports the street's pieces and the streets completed.
  for (int level = 42; level <= 50; ++level) lr.SetStarsEarned(0, level, 3);
  // Nine more pieces join the one collected above, making the ten a claim needs.
  for (int n = 0; n < 9; ++n) lr.CollectNextPostCardPiece(0);
  reports_->sent.clear();
  ASSERT_TRUE(lr.ClaimPostCardReward(0));
  ASSERT_EQ(reports_->sent.size(), 1u);
  EXPECT_EQ(reports_->sent[0].event, Name::ruvane_postcard);
  // Ten pieces on this street, and one street completed.
  EXPECT_EQ(reports_->sent[0].slots.CustomMetric1, 10);
  EXPECT_EQ(reports_->sent[0].slots.CustomMetric2, 1);
  EXPECT_EQ(reports_->sent[0].slots.CustomAttrib1, "success");
}

}  // namespace
}  // namespace events::levelreplay
