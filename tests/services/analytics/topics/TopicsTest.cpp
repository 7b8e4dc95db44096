// The push-messaging topics: the packaged list, the pending requests in the
// preference store, and the check that runs at once and then every 10
// seconds while the network is reachable, reaching no service.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "services/analytics/topics/ExtensionClass.h"
#include "services/analytics/topics/TopicCatalogue.h"
#include "services/analytics/topics/TopicKeys.h"
#include "services/analytics/topics/TopicsManager.h"
#include "support/EngineTest.h"

namespace {

using TopicsAndProperties::ExtensionClass;
using TopicsAndProperties::TopicCatalogue;
using TopicsAndProperties::TopicsManager;

// Checks how pending topic requests travel from the preference store to the topics manager. The
// ExtensionClass helpers write a marker under the topic's name, 1 for a subscription and -1 for an
// unsubscription, and the manager reads the markers on each check and counts the requests it
// makes. The tests move time by stepping the engine and then compare the counters with the store.
// The manager and the reachability are static state, so the fixture resets the manager on both
// sides of a test and sets the network reachable before each one.
class TopicsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TopicsManager::ResetForTests();
    Reachable(true);
  }
  void TearDown() override {
    // These resets run before the base class's TearDown, the reverse of SetUp, so the engine set
    // up by the base is still there while the manager goes.
    TopicsManager::ResetForTests();
    engine::Application::ResetForTests();
    EngineTest::TearDown();
  }
  static void Reachable(bool on) {
    engine::Application::set_internetReachability(on ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                     : engine::NetworkReachability::NotReachable);
  }
  // An empty optional means that the key is absent, which lets a test tell a deleted marker from
  // one that holds some value.
  std::optional<engine::PreferenceValue> Stored(std::string_view key) { return engine::PlayerPrefs::store().Get(key); }
};

// The loop compares the packaged list with the key table entry by entry, and the three literal
// names after it would also catch both being reordered together. The size is an ASSERT because
// index 17 is read below.
TEST_F(TopicsTest, ThePackagedListHoldsTheEighteenTopicsInCheckOrder) {
  const TopicCatalogue catalogue = TopicCatalogue::Load();
  const std::vector<std::string>& topics = catalogue.topics();
  ASSERT_EQ(topics.size(), 18u);
  for (size_t i = 0; i < topics.size(); ++i)
    EXPECT_EQ(topics[i], TopicsAndProperties::kTopicKeyList[i].name) << "topic " << i;
  EXPECT_EQ(topics[1], "topic-challenge-mode-available-not-bought");
  EXPECT_EQ(topics[3], "location_unlocked_1_pasta");
  EXPECT_EQ(topics[17], "location_unlocked_15_space");
}

TEST_F(TopicsTest, APendingUnsubscriptionIsCheckedAtOnceAndEveryTenSecondsAndStays) {
  ExtensionClass::UnsubscribeTopicLater("location_unlocked_3_texmex");
  ExtensionClass::SubscribeTopicLater("topic-ftue-incomplete");
  TopicsManager* topics = TopicsManager::GetInstance();
  Step();
  EXPECT_EQ(topics->unsubscribeRequests(), 1) << "the first check runs at once";
  engine().StepSeconds(9.8f, 0.1f);
  EXPECT_EQ(topics->unsubscribeRequests(), 1);
  // Steps just past the ten-second point instead of exactly onto it, so that small float errors in
  // adding up 0.1 do not decide the result.
  engine().StepSeconds(0.3f, 0.1f);
  EXPECT_EQ(topics->unsubscribeRequests(), 2);
  engine().StepSeconds(20.0f, 0.1f);
  EXPECT_EQ(topics->unsubscribeRequests(), 4);
  // A pending subscription leads to no request; neither marker is cleared.
  EXPECT_EQ(topics->subscribeRequests(), 0);
  EXPECT_TRUE(engine::SamePreferenceValue(*Stored("location_unlocked_3_texmex"), int32_t{-1}));
  EXPECT_TRUE(engine::SamePreferenceValue(*Stored("topic-ftue-incomplete"), int32_t{1}));
}

// The 30.5 seconds offline cover several check times, yet the count is 1 after ten reachable
// seconds. Missed checks are therefore not made up later, and the pending marker outlives the
// offline time.
TEST_F(TopicsTest, WithTheNetworkUnreachableNoTopicIsChecked) {
  ExtensionClass::UnsubscribeTopicLater("location_unlocked_15_space");
  Reachable(false);
  TopicsManager* topics = TopicsManager::GetInstance();
  engine().StepSeconds(30.5f, 0.1f);
  EXPECT_EQ(topics->unsubscribeRequests(), 0);
  Reachable(true);
  engine().StepSeconds(10.0f, 0.1f);
  EXPECT_EQ(topics->unsubscribeRequests(), 1);
}

// Three topics are marked and one marker is removed again, so a single pass makes 2 requests. The
// check is called directly with no frame stepped, which keeps the timed checks out of the count.
TEST_F(TopicsTest, OneRequestPerPendingTopicPerCheck) {
  ExtensionClass::UnsubscribeTopicLater("location_unlocked_1_pasta");
  ExtensionClass::UnsubscribeTopicLater("location_unlocked_2_pizza");
  ExtensionClass::UnsubscribeTopicLater("location_unlocked_4_baker");
  ExtensionClass::RemoveTopicFromPreferences("location_unlocked_4_baker");
  TopicsManager* topics = TopicsManager::GetInstance();
  topics->CheckAllTheTopicsIfStored();
  EXPECT_EQ(topics->unsubscribeRequests(), 2);
  EXPECT_FALSE(Stored("location_unlocked_4_baker").has_value());
}

// Each of the five calls with an unknown name logs one warning, which gives the 5 at the end. The
// capture has to exist before the first call to see them all.
TEST_F(TopicsTest, TheHelpersRefuseANameThatIsNoTopic) {
  engine::LogCapture log;
  ExtensionClass::SubscribeTopicLater("SessionCount");
  ExtensionClass::UnsubscribeTopicLater("location_unlocked_16_moon");
  ExtensionClass::RemoveTopicFromPreferences("TC");
  ExtensionClass::RemovePropertyFromPreferences("TG");
  // Written past the helpers, since they would refuse the name. The value -1 looks just like a
  // pending unsubscription, so the manager has to check the name itself and not only the marker.
  // The key must also survive, as the list of keys shows.
  engine::PlayerPrefs::store().Set("TC", int32_t{-1});
  TopicsManager* topics = TopicsManager::GetInstance();
  topics->SubscribeOrUnsubscribeTopic("TC");
  EXPECT_EQ(topics->unsubscribeRequests(), 0);
  EXPECT_EQ(engine::PlayerPrefs::store().Keys(), std::vector<std::string>{"TC"});
  EXPECT_EQ(log.Count(engine::LogType::Warning), 5u);
}

// The counterpart of the refusal above: this name is a known property, so the helper does delete
// its entry.
TEST_F(TopicsTest, ThePropertyHelperDeletesOnlyAParkedProperty) {
  engine::PlayerPrefs::store().Set("player_total_sessions", int32_t{4});
  ExtensionClass::RemovePropertyFromPreferences("player_total_sessions");
  EXPECT_FALSE(Stored("player_total_sessions").has_value());
  ExtensionClass::RemovePropertyFromPreferences("player_total_sessions");  // nothing there: no harm
}

TEST_F(TopicsTest, AListThatCannotBeUsedChecksNothingAndKeepsTheRequests) {
  struct Bad {
    const char* json;
    const char* warning;
    size_t kept;
  };
  // The first two texts give no usable list at all. The third keeps 1 of its 5 entries: the first
  // pizza topic stays, while the number, the unknown name, the repeated topic and the empty text
  // are skipped one by one.
  for (const Bad& bad : {Bad{"{\"topics\": [\"topic-ftue", "does not read as JSON", 0},
                         Bad{"{\"topic\": []}", "has no \"topics\" list", 0},
                         Bad{"{\"topics\": [\"location_unlocked_2_pizza\", 7, \"topic-unknown\", "
                             "\"location_unlocked_2_pizza\", \"\"]}",
                             "is skipped", 1}}) {
    SCOPED_TRACE(bad.json);
    engine::LogCapture log;
    const TopicCatalogue catalogue = TopicCatalogue::Parse(bad.json);
    EXPECT_EQ(catalogue.topics().size(), bad.kept);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, bad.warning));
  }
  ExtensionClass::UnsubscribeTopicLater("location_unlocked_5_sandwich");
  TopicsManager* topics = TopicsManager::GetInstance();
  // Swapped in before any frame runs, so that even the immediate first check works on the empty
  // list. The 10.5 seconds cover that check and the next one. The marker stays at -1, so the
  // request is not lost to a bad list.
  topics->UseCatalogue(TopicCatalogue::Parse("not a list"));
  engine().StepSeconds(10.5f, 0.1f);
  EXPECT_EQ(topics->unsubscribeRequests(), 0);
  EXPECT_TRUE(engine::SamePreferenceValue(*Stored("location_unlocked_5_sandwich"), int32_t{-1}));
}

// Installing only arranges the creation; the object appears with the first frame and lives in the
// persistent scene.
TEST_F(TopicsTest, TheRunsInstallMakesOnePersistentTopicsManagerOnTheFirstFrame) {
  TopicsAndProperties::InstallTopicsForRun(engine());
  EXPECT_EQ(TopicsManager::Instance(), nullptr);
  Step();
  ASSERT_NE(TopicsManager::Instance(), nullptr);
  EXPECT_EQ(TopicsManager::Instance()->gameObject()->name(), "TopicsManager");
  EXPECT_EQ(TopicsManager::Instance()->gameObject()->scene(), &engine().persistentScene());
  // Adds a rival by hand, under the same name. A few frames are then stepped to let the surplus
  // manager disappear before the count is taken.
  engine::GameObject::Create("TopicsManager")->AddComponent<TopicsManager>();
  Step(3);
  EXPECT_EQ(engine::FindObjectsOfType<TopicsManager>().size(), 1u) << "a second topics manager stayed";
}

}  // namespace
