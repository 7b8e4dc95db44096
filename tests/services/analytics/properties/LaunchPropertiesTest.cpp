// The launch-time properties the scene object sends 2 seconds after its
// start: what each reads from the saved state, in the order they go out.

#include <memory>
#include <string>
#include <vector>

#include "contracts/Session.h"
#include "engine/core/GameObject.h"
#include "engine/text/DateTime.h"
#include "platform/android/AndroidNative.h"
#include "platform/android/AndroidPlatform.h"
#include "services/analytics/properties/PropertiesTestSupport.h"
#include "state/experience/PlayerExperience.h"
#include "state/wallet/GameManagerWallet.h"

namespace properties_test {
namespace {

// Runs the launch-time send against a fixed server time and saved state that each test prepares,
// then compares the texts Firebase receives. The fixture registers the clock as the session
// service and goes online, so values land in `sent` instead of being parked in the preference
// store. Tests of the timing step the engine past the 2-second delay. The others call
// SendLaunchProperties directly and never step, so the delayed send cannot add a second value to
// what they compare. State has to be in place before the send, whichever way it is triggered.
struct FixedServerClock : contracts::Session {
  engine::DateTime now;
  engine::DateTime CurrentTimeFromServerViaTimestamp() override { return now; }
};

// A Wednesday morning; the days after it are the weekend's.
const engine::DateTime kWednesday(2026, 12, 30, 9, 15, 0);

class LaunchPropertiesTest : public PropertiesTest {
 protected:
  void SetUp() override {
    PropertiesTest::SetUp();
    engine().SetService<contracts::Session>(clock_);
    clock_->now = kWednesday;
    GoOnline();
  }
  // Writes the stars from slot street * n on, where n is the street's level count. The street must
  // be at least 1, because the slot just before its first level is written too, and
  // levelsWithStars must not exceed n, or the stars run into the next street.
  void OnAChallengeStreet(int street, bool enabled, bool unlocked, int levelsWithStars) {
    Global::set_cityIDForEnableChallenge(street);
    Global::isChallengeEnabled[street] = enabled;
    Global::isChallangeUnlocked[street] = unlocked;
    const int n = Global::totalChallengeLevelsPerCity[street];
    // The stars go 1, 2, 3, 1 and so on: four levels hold 7 stars, yet the clearance expected for
    // them is "4", so levels with stars are counted and not the stars themselves.
    for (int i = 0; i < levelsWithStars; ++i) Global::starsAchievedPerChallangeLevel[street * n + i] = 1 + i % 3;
    // One starred level of the street before, which must not count.
    Global::starsAchievedPerChallangeLevel[street * n - 1] = 3;
    Global::SaveChallangeStarsAchievedPerLevel();
    // Zeroes the table in memory once it is saved, so a non-zero clearance can only come from
    // reading the saved stars back.
    std::fill(Global::starsAchievedPerChallangeLevel.begin(), Global::starsAchievedPerChallangeLevel.end(), 0);
  }
  // WithPhone reuses a bridge that exists, so one left behind would reach the next test and spoil
  // the check made without a phone bridge.
  void TearDown() override {
    AndroidNative::ResetForTests();
    PropertiesTest::TearDown();
  }
  // The phone bridge over a phone that answers `permission`.
  void WithPhone(platform::NotificationPermissionStatus permission) {
    auto phone = std::make_shared<platform::ScriptedAndroidPlatform>();
    phone->permission = permission;
    engine().SetService<platform::AndroidPlatform>(phone);
    // Only the first call in a test creates the bridge. Later calls just replace the platform
    // service, so the existing bridge has to answer from the new phone.
    if (!AndroidNative::instance()) engine::GameObject::Create("AndroidNative")->AddComponent<AndroidNative>();
  }
  // The engine holds this same object as its session service, so assigning `now` changes the
  // server time at once, without registering the clock again.
  std::shared_ptr<FixedServerClock> clock_ = std::make_shared<FixedServerClock>();
};

TEST_F(LaunchPropertiesTest, TheStartSendsTheLaunchPropertiesInOrderAfterTwoSeconds) {
  Global::set_IsFirstLaunch(true);
  Global::set_FirstLaunchDate("");
  Global::set_IsPartyBusOnBoardingDone(true);
  Global::set_noOfPurchasesDone(0);
  Global::latestLevelUnlocked[0] = 7;
  GameManagerWallet::set_TC(1500);
  GameManagerWallet::set_TG(35);
  PlayerExperience::set_PL(4);
  WithPhone(platform::NotificationPermissionStatus::Allowed);
  sent.clear();

  PropertiesManager::GetInstance();
  // 1.9 seconds stay just short of the delay and the next 0.2 bring the total to 2.1, which pins
  // the send between the two.
  engine().StepSeconds(1.9f, 0.1f);
  EXPECT_TRUE(sent.empty());
  engine().StepSeconds(0.2f, 0.1f);

  const std::string now = kWednesday.ToString();
  // The whole vector is compared, so order and duplicates count as well as values. Level 7
  // unlocked goes out as pasta_level "6", one less, and each wallet balance goes out twice: 1500
  // as wallet_pc_at_launch and CoinBalance, 35 as wallet_gc_at_launch and GemBalance.
  EXPECT_EQ(sent, (std::vector<Sent>{{"player_first_launch_date", now},
                                     {"player_last_launch_date", now},
                                     {"last_active_date", now},
                                     {"party_active", "True"},
                                     {"player_total_conversions", "0"},
                                     {"pasta_level", "6"},
                                     {"challenge_mode_active", "False"},
                                     {"challenge_mode_clearance", "0"},
                                     {"challenge_mode_day", "null"},
                                     {"wallet_pc_at_launch", "1500"},
                                     {"wallet_gc_at_launch", "35"},
                                     {"GemBalance", "35"},
                                     {"CoinBalance", "1500"},
                                     {"Current_Exp_level", "4"},
                                     {"IsPayer", "False"},
                                     {"PushNotifications", "True"}}));
  EXPECT_EQ(Global::FirstLaunchDate(), now);
}

// The first-launch flag is still set here, so it is the known date alone that holds the property
// back, and that date must not be overwritten with the clock's.
TEST_F(LaunchPropertiesTest, AFirstLaunchDateAlreadyKnownIsNotSentAgain) {
  Global::set_IsFirstLaunch(true);
  Global::set_FirstLaunchDate("12/01/2026 08:00:00");
  PropertiesManager::GetInstance()->SendLaunchProperties();
  EXPECT_TRUE(SentFor("player_first_launch_date").empty());
  EXPECT_EQ(Global::FirstLaunchDate(), "12/01/2026 08:00:00");
}

// One row of the table below. An empty `day` means the property is not sent at all, which differs
// from sending the text "null".
struct ChallengeCase {
  const char* label;
  int daysAfterWednesday;
  int street;  // -1 for none
  bool enabled;
  bool unlocked;
  int levelsWithStars;
  const char* active;
  const char* clearance;
  std::vector<std::string> day;  // what challenge_mode_day receives
};

// The rows separate the two flags. Active needs both enabled and unlocked, the clearance is
// counted whatever they say, and the day follows only the unlock: on the same Saturday a locked
// street gives "null" and an unlocked but disabled one gives "Saturday". An unlocked street sends
// no day on Wednesday or Thursday.
TEST_F(LaunchPropertiesTest, TheWeeklyChallengesStateClearanceAndDay) {
  for (const ChallengeCase& c : {
           ChallengeCase{"no challenge street", 0, -1, false, false, 0, "False", "0", {"null"}},
           ChallengeCase{"open on a Wednesday", 0, 2, true, true, 4, "True", "4", {}},
           ChallengeCase{"open on a Thursday", 1, 2, true, true, 2, "True", "2", {}},
           ChallengeCase{"open on a Friday", 2, 2, true, true, 2, "True", "2", {"Friday"}},
           ChallengeCase{"open on a Saturday", 3, 3, true, true, 0, "True", "0", {"Saturday"}},
           ChallengeCase{"open on a Sunday", 4, 1, true, true, 15, "True", "15", {"Sunday"}},
           ChallengeCase{"enabled but locked", 3, 2, true, false, 3, "False", "3", {"null"}},
           ChallengeCase{"unlocked but not enabled", 3, 2, false, true, 1, "False", "1", {"Saturday"}},
       }) {
    SCOPED_TRACE(c.label);
    // The cases share one fixture, so the street, the flags, the saved stars and the recorded
    // sends must be cleared each time or they would carry over into the next case.
    Global::ResetForTests();
    engine::PlayerPrefs::DeleteAll();
    sent.clear();
    clock_->now = kWednesday.AddDays(c.daysAfterWednesday);
    if (c.street >= 0) OnAChallengeStreet(c.street, c.enabled, c.unlocked, c.levelsWithStars);
    PropertiesManager::GetInstance()->SendLaunchProperties();
    EXPECT_EQ(SentFor("challenge_mode_active"), std::vector<std::string>{c.active});
    EXPECT_EQ(SentFor("challenge_mode_clearance"), std::vector<std::string>{c.clearance});
    EXPECT_EQ(SentFor("challenge_mode_day"), c.day);
  }
}

TEST_F(LaunchPropertiesTest, AChallengeStreetOutsideTheTablesCountsAsNone) {
  // The id is set directly because OnAChallengeStreet would use 400 as an index into the tables.
  Global::set_cityIDForEnableChallenge(400);
  PropertiesManager::GetInstance()->SendLaunchProperties();
  EXPECT_EQ(SentFor("challenge_mode_active"), std::vector<std::string>{"False"});
  EXPECT_EQ(SentFor("challenge_mode_day"), std::vector<std::string>{"null"});
}

TEST_F(LaunchPropertiesTest, NotificationsCountAsOnOnlyWhenThePhoneAllowsThem) {
  // Has to run before the first WithPhone, which creates a bridge that then stays for the rest of
  // the test.
  PropertiesManager::GetInstance()->SendLaunchProperties();
  EXPECT_EQ(SentFor("PushNotifications"), std::vector<std::string>{"False"}) << "without a phone bridge";
  using Status = platform::NotificationPermissionStatus;
  for (Status status : {Status::Allowed, Status::Denied, Status::NotRequested, Status::NotificationsBlockedForApp}) {
    sent.clear();
    WithPhone(status);
    PropertiesManager::GetInstance()->SendLaunchProperties();
    EXPECT_EQ(SentFor("PushNotifications"), std::vector<std::string>{status == Status::Allowed ? "True" : "False"})
        << static_cast<int>(status);
  }
}

// The counterpart of the zero purchases in the first test: a count of 3 turns IsPayer to "True"
// and goes out itself as "3".
TEST_F(LaunchPropertiesTest, APayerIsReportedAsOne) {
  Global::set_noOfPurchasesDone(3);
  sent.clear();
  PropertiesManager::GetInstance()->SendLaunchProperties();
  EXPECT_EQ(SentFor("IsPayer"), std::vector<std::string>{"True"});
  EXPECT_EQ(SentFor("player_total_conversions"), std::vector<std::string>{"3"});
}

TEST_F(LaunchPropertiesTest, OfflineTheLaunchPropertiesWaitAndGoOutWithTheFirstFlush) {
  GoOffline();
  GameManagerWallet::set_TC(800);
  PropertiesManager::GetInstance();
  engine().StepSeconds(2.1f, 0.1f);
  EXPECT_TRUE(sent.empty());
  ASSERT_TRUE(Stored("CoinBalance").has_value());
  // The parked value keeps its type, an int32_t, and becomes the text "800" only when it is sent.
  EXPECT_TRUE(engine::SamePreferenceValue(*Stored("CoinBalance"), int32_t{800}));
  online = true;
  // With the 2.1 seconds before, this makes 5.2, just past the flush loop's first wait of 5
  // seconds. Sending also removes the parked value, so a later pass cannot repeat it.
  engine().StepSeconds(3.1f, 0.1f);
  EXPECT_EQ(SentFor("CoinBalance"), std::vector<std::string>{"800"});
  EXPECT_FALSE(Stored("CoinBalance").has_value());
}

TEST_F(LaunchPropertiesTest, ASecondSceneObjectDestroysItselfAndTheFirstSurvivesSceneLoads) {
  PropertiesManager* first = PropertiesManager::GetInstance();
  engine::GameObject* other = engine::GameObject::Create("PropertiesManager");
  other->AddComponent<PropertiesManager>();
  // Gives the second component a step to start and find that an instance already exists.
  Step();
  EXPECT_EQ(PropertiesManager::GetInstance(), first);
  // No scene is loaded here; the test relies on the object living in the persistent scene.
  EXPECT_EQ(first->gameObject()->scene(), &engine().persistentScene());
  engine().StepSeconds(2.1f, 0.1f);
  EXPECT_EQ(SentFor("CoinBalance").size(), 1u) << "the launch properties went out more than once";
}

}  // namespace
}  // namespace properties_test
