#include <gtest/gtest.h>

#include "ConflictTestSupport.h"

namespace conflict_test {
namespace {

class MultiDeviceCheckTest : public ConflictRun {};

// Who saved the cloud copy and how long ago decides whether the question
// opens: another device within three minutes (3.0 included) asks; an older
// save, this device's save, a copy without a device id, or a copy saved "in
// the future" by a fast clock beyond the limit do not.
TEST_F(MultiDeviceCheckTest, TheQuestionOpensOnlyForAnotherDeviceWithinThreeMinutes) {
  struct Case {
    const char* what;
    std::string device;
    double secondsAgo;
    bool asks;
  };
  const Case cases[] = {
      {"another device, 2 minutes", "device-there", 120, true},
      {"another device, exactly 3 minutes", "device-there", 180, true},
      {"another device, a moment ago", "device-there", 0, true},
      {"another device, 4 minutes", "device-there", 240, false},
      {"this device, a moment ago", kThisDevice, 10, false},
      {"no device id", "", 10, false},
      {"a blank device id", "  \t", 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    saved->document = Document(c.device, SavedAgo(c.secondsAgo));
    check()->CheckDataConflict();
    Answer();
    EXPECT_EQ(QuestionShown(), c.asks);
    EXPECT_EQ(saved->reads, 1);
    if (c.asks) {
      EXPECT_EQ(question()->txtDescription->text(), cloudsave::DataConflictManager::MULTI_DEVICE_INFO_TEXT);
      EXPECT_FALSE(question()->btnClose->gameObject()->activeInHierarchy()) << "the question has no way around it";
      EXPECT_TRUE(question()->btnYes->gameObject()->activeInHierarchy());
      EXPECT_TRUE(question()->btnNo->gameObject()->activeInHierarchy());
      // While the question is open no pass runs.
      Wait(151);
      EXPECT_EQ(saved->reads, 1);
    } else {
      // The next pass reads again after 150 seconds, not before.
      Wait(149);
      EXPECT_EQ(saved->reads, 1);
      Wait(2);
      EXPECT_EQ(saved->reads, 2);
    }
  }
}

TEST_F(MultiDeviceCheckTest, TheAgeRuleCountsMinutesOnTheServerClock) {
  struct Case {
    double secondsAgo;
    bool completed;
  };
  for (const Case& c : {Case{179, false}, Case{180, false}, Case{181, true}, Case{3600, true}, Case{-60, false}}) {
    SCOPED_TRACE(c.secondsAgo);
    EXPECT_EQ(cloudsave::DataConflictManager::IsMultiDeviceCoolDownCompleted(SavedAgo(c.secondsAgo)), c.completed);
  }
}

// The server clock reads as the device's wall clock and the save's time is
// UTC: the age is the same in every zone (the game compared the two as they
// were, so east of UTC no save was ever recent and west of it every save was).
TEST_F(MultiDeviceCheckTest, TheAgeIsTheSameInEveryZone) {
  for (int offsetHours : {0, 5, -5, 14, -11}) {
    SCOPED_TRACE(offsetHours);
    clock_->SetLocalOffsetSeconds(offsetHours * 3600);
    clock->now = engine::DateTime::SpecifyKind(kNow, engine::DateTimeKind::Utc).ToLocalTime();
    EXPECT_FALSE(cloudsave::DataConflictManager::IsMultiDeviceCoolDownCompleted(SavedAgo(120)));
    EXPECT_TRUE(cloudsave::DataConflictManager::IsMultiDeviceCoolDownCompleted(SavedAgo(240)));
  }
}

// During a level the pass reads nothing and waits 150 seconds; a save by
// another device that arrives while a level runs never opens the question
// there either.
TEST_F(MultiDeviceCheckTest, ALevelInProgressPostponesThePass) {
  MenuSystem* host = HostOn(StateID::InGameState);
  saved->document = Document("device-there", SavedAgo(5));
  check()->CheckDataConflict();
  Answer();
  EXPECT_EQ(saved->opens, 0);
  EXPECT_FALSE(QuestionShown());

  // The level ends on the map: the next pass asks.
  auto* map = host->gameObject()->AddComponent<Screen>();
  map->stateID = StateID::CitySelectionState;
  host->states.emplace_back(map);
  host->changeState(StateID::CitySelectionState, false);
  Wait(151);
  EXPECT_EQ(saved->reads, 1);
  EXPECT_TRUE(QuestionShown());
}

TEST_F(MultiDeviceCheckTest, YesAppliesTheCopyAndKeepsChecking) {
  saved->document = Document("device-there", SavedAgo(60));
  check()->CheckDataConflict();
  Answer();
  ASSERT_TRUE(QuestionShown());
  question()->btnYes->onClick.Invoke();
  Step();
  EXPECT_FALSE(QuestionShown());
  EXPECT_EQ(check()->cloudData, saved->document) << "the document Yes applies is the one read";
  EXPECT_TRUE(loads.empty());
  // Checking goes on: the next read comes 150 seconds later.
  saved->document = Document("device-there", SavedAgo(600));
  Wait(151);
  EXPECT_EQ(saved->reads, 2);
  EXPECT_FALSE(QuestionShown());
}

TEST_F(MultiDeviceCheckTest, NoStartsTheLoadingSceneOverWithoutApplying) {
  saved->document = Document("device-there", SavedAgo(60));
  check()->CheckDataConflict();
  Answer();
  ASSERT_TRUE(QuestionShown());
  question()->btnNo->onClick.Invoke();
  Step(2);
  EXPECT_TRUE(Global::m_bIsRefreshFromSettings);
  EXPECT_EQ(loads, std::vector<std::string>{"Splash"});
  // The chain ended with the answer: the loading scene's restore starts the next one.
  Wait(151);
  EXPECT_EQ(saved->reads, 1);
  check()->CheckDataConflict();
  Answer();
  EXPECT_EQ(saved->reads, 2);
}

// A save the player chose to go on over is not asked about again in its
// three minutes (the question came back every 150 seconds); a newer save of
// the other device asks again.
TEST_F(MultiDeviceCheckTest, ASaveThePlayerWentOnOverIsNotAskedAboutAgain) {
  saved->document = Document("device-there", SavedAgo(20));
  check()->CheckDataConflict();
  Answer();
  ASSERT_TRUE(QuestionShown());
  question()->btnYes->onClick.Invoke();
  Step();
  // The same save on the next pass (the server clock stands: still within its three minutes).
  Wait(151);
  EXPECT_EQ(saved->reads, 2);
  EXPECT_FALSE(QuestionShown());
  saved->document = Document("device-there", SavedAgo(5));
  Wait(151);
  EXPECT_EQ(saved->reads, 3);
  EXPECT_TRUE(QuestionShown());
}

// The question arises on every scene the check runs on: on the loading
// scene that scene's own popup asks (the restore decision's), so the pass
// only waits; a scene without the generic popup yet (a street entered
// straight from the loading scene) gets one. It used to log "no message
// popup in this scene" every 150 seconds while the loading scene stood.
TEST_F(MultiDeviceCheckTest, TheQuestionIsAskedOnEverySceneOrLeftToTheLoadingScenesOwn) {
  saved->document = Document("device-there", SavedAgo(20));
  engine::SceneManager::LoadScene("Splash");
  Step();
  ASSERT_EQ(loads, std::vector<std::string>{"Splash"});
  check()->CheckDataConflict();
  Answer();
  EXPECT_FALSE(QuestionShown());
  EXPECT_EQ(saved->reads, 1);

  engine::SceneManager::RegisterScene("Street", [] {});
  engine::SceneManager::LoadScene("Street");
  Step();
  ASSERT_EQ(GenericUiDependencies::GenericUi()->popup.get(), nullptr) << "the street has no popup of its own";
  Wait(151);
  EXPECT_EQ(saved->reads, 2);
  EXPECT_TRUE(QuestionShown());
  EXPECT_EQ(question()->txtDescription->text(), cloudsave::DataConflictManager::MULTI_DEVICE_INFO_TEXT);
}

// Each outside call used to start another 150-second chain, so a run that
// restored twice read the saved game twice as often, for ever.
TEST_F(MultiDeviceCheckTest, OneChainPerRun) {
  saved->document = Document(kThisDevice, SavedAgo(10));
  check()->CheckDataConflict();
  check()->CheckDataConflict();  // while the read is under way
  Answer();
  EXPECT_EQ(saved->reads, 1);
  check()->CheckDataConflict();  // while the next pass waits
  Wait(151);
  EXPECT_EQ(saved->reads, 2);
  Wait(151);
  EXPECT_EQ(saved->reads, 3);
}

// A failed open, a copy that is no JSON, or one without "DataInfo": the pass
// counts it as no device id and checks again later.
TEST_F(MultiDeviceCheckTest, AnUnreadableCopyIsRetriedLater) {
  struct Case {
    const char* what;
    platform::SavedGameRequestStatus open;
    std::string document;
  };
  const Case cases[] = {
      {"open failed", platform::SavedGameRequestStatus::TimeoutError, Document("device-there", SavedAgo(5))},
      {"not JSON", platform::SavedGameRequestStatus::Success, "{not json"},
      {"no DataInfo", platform::SavedGameRequestStatus::Success, R"({"gameData":[{}]})"},
      {"empty", platform::SavedGameRequestStatus::Success, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    saved->openStatus = c.open;
    saved->document = c.document;
    std::vector<contracts::DataInfo> delivered;
    check()->GetServerDataDeviceId([&](const contracts::DataInfo& info) { delivered.push_back(info); });
    Answer();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].deviceID, "");
    EXPECT_EQ(delivered[0].lastTimeSaved, 0);
    check()->CheckDataConflict();
    Answer();
    EXPECT_FALSE(QuestionShown());
    const int opens = saved->opens;
    Wait(151);
    EXPECT_EQ(saved->opens, opens + 1);
  }
}

// A DataInfo written as the text of an object reads the same as the object.
TEST_F(MultiDeviceCheckTest, TheDataInfoReadsAsObjectOrText) {
  saved->document = R"({"DataInfo":["{\"deviceID\":\"d2\",\"timeWhenSaved\":\"t\",\"lastTimeSaved\":42}"]})";
  contracts::DataInfo got;
  check()->GetServerDataDeviceId([&](const contracts::DataInfo& info) { got = info; });
  Answer();
  EXPECT_EQ(got.deviceID, "d2");
  EXPECT_EQ(got.timeWhenSaved, "t");
  EXPECT_EQ(got.lastTimeSaved, 42);
}

}  // namespace
}  // namespace conflict_test
