#pragma once
// The social features' fixture: an engine on a manual clock with a memory
// store of preferences that survives a restart (the run's objects made
// afresh over the same saved data), the registry's handlers put back at each
// start, and recorders for the analytics, the rewards and the cloud save.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Rewards.h"
#include "contracts/Tutorial.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "platform/review/InAppReview.h"
#include "services/social/SocialService.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace social_kit {

struct AnalyticsRecorder : contracts::Analytics {
  void SendFirebaseEvent(contracts::AnalyticsEventName name, int, int, const std::vector<double>&,
                         const std::vector<std::string>& attributes, const std::string&, const std::string&) override {
    if (name == contracts::AnalyticsEventName::RateUs) pairs.push_back(attributes);
  }
  std::vector<std::vector<std::string>> pairs;
};

// The plain analytics events sent, in order.
struct EventRecorder : AnalyticsRecorder {
  void SendAnalyticsEvent(contracts::AnalyticsEventName name) override { events.push_back(name); }
  int Count(contracts::AnalyticsEventName name) const {
    int n = 0;
    for (contracts::AnalyticsEventName e : events) n += e == name;
    return n;
  }
  std::vector<contracts::AnalyticsEventName> events;
};

struct TutorialStub : contracts::Tutorial {
  bool onBoardingPlaying() override { return playing; }
  bool playing = false;
};

struct CloudSaveRecorder : contracts::CloudSave {
  void SaveAllDataToCloud() override { ++saves; }
  std::string PlayfabID() override { return id; }
  int saves = 0;
  std::string id = "PLAYER1";
};

// Pays nothing itself: it records each grant and what the device had saved
// at that moment, so a test can tell whether the claim was on disk first.
struct RewardsRecorder : contracts::Rewards {
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    if (id != known) return {};
    contracts::RewardsData gems;
    gems.rewardType = contracts::RewardDataType::Gems;
    gems.rewardValue = amount;
    gems.rewardID = id;
    return {gems};
  }
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int) override {
    for (const contracts::RewardsData& r : rewards) {
      paid += r.rewardValue;
      tracking.push_back(r.trackingValue);
    }
    savedAtGrant.push_back(onGrant ? onGrant() : std::string());
    return {};
  }
  std::string known = "r_1";
  int amount = 25;
  int paid = 0;
  std::vector<std::string> tracking;
  std::function<std::string()> onGrant;
  std::vector<std::string> savedAtGrant;
};

class SocialTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetUtc(engine::DateTime(2027, 1, 1, 10, 0, 0));
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
    platform::review::ResetForTests();
    StartRun();
  }
  void TearDown() override {
    ::DependencyResolver::ResetForTests();
    platform::review::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    EngineTest::TearDown();
  }

  // A new run over the same saved data: the handlers are built again on first use.
  void StartRun() {
    ::DependencyResolver::ResetForTests();
    engine().SetService<engine::PreferenceStore>(prefs);
    engine().SetService<contracts::Analytics>(analytics);
    engine().SetService<contracts::Tutorial>(tutorial);
    engine().SetService<contracts::CloudSave>(cloud);
    engine().SetService<contracts::Rewards>(rewards);
    social::SocialService::InstallForRun();
  }

  void SetUtc(engine::DateTime utc) {
    clock().SetUtcNowUnixMs(engine::DateTime::SpecifyKind(utc, engine::DateTimeKind::Utc).ToUnixTimeMilliseconds());
  }

  std::shared_ptr<engine::MemoryPreferenceStore> prefs = std::make_shared<engine::MemoryPreferenceStore>();
  std::shared_ptr<AnalyticsRecorder> analytics = std::make_shared<AnalyticsRecorder>();
  std::shared_ptr<TutorialStub> tutorial = std::make_shared<TutorialStub>();
  std::shared_ptr<CloudSaveRecorder> cloud = std::make_shared<CloudSaveRecorder>();
  std::shared_ptr<RewardsRecorder> rewards = std::make_shared<RewardsRecorder>();
  social::SocialService service;
};

}  // namespace social_kit
