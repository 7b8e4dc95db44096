#pragma once
// The campaigns' fixture: an engine on a manual clock with a memory store of
// preferences that survives a restart (the registry's objects made afresh
// over the same saved data), the real wallet, and recorders for the reward
// grants, the currency reports and the cloud save.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/LevelSession.h"
#include "contracts/Rewards.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/storage/PreferenceStore.h"
#include "services/campaigns/CampaignImages.h"
#include "services/campaigns/CampaignsService.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace campaigns_kit {

struct AnalyticsRecorder : contracts::Analytics {
  void SendCurrencySourced(const contracts::CurrencySourcedReport& report) override { sourced.push_back(report); }
  std::vector<contracts::CurrencySourcedReport> sourced;
};

struct CloudSaveRecorder : contracts::CloudSave {
  void SaveAllDataToCloud() override { ++saves; }
  int saves = 0;
};

struct LevelSessionStub : contracts::LevelSession {
  int coinsCollected() override { return coins; }
  int coins = 0;
};

// Pays nothing itself: it records each grant and what the device had saved
// at that moment, so a test can tell whether the grant was on disk first.
struct RewardsRecorder : contracts::Rewards {
  std::vector<contracts::RewardsData> GetRewardData(const std::string& id) override {
    for (const auto& [known, list] : table)
      if (known == id) return list;
    return {};
  }
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int) override {
    grants.push_back(rewards);
    savedAtGrant.push_back(onGrant ? onGrant() : std::string());
    return {};
  }
  std::vector<std::pair<std::string, std::vector<contracts::RewardsData>>> table;
  std::vector<std::vector<contracts::RewardsData>> grants;
  std::function<std::string()> onGrant;
  std::vector<std::string> savedAtGrant;
};

inline contracts::RewardsData Reward(contracts::RewardDataType type, int value) {
  contracts::RewardsData r;
  r.rewardType = type;
  r.rewardValue = value;
  return r;
}

class CampaignsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
    StartRun();
  }
  void TearDown() override {
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    campaigns::ResetImagesForTests();
    campaigns::Probes() = {};
    EngineTest::TearDown();
  }

  // A new run over the same saved data: the campaign objects are built again on first use.
  void StartRun() {
    ::DependencyResolver::ResetForTests();
    campaigns::ResetImagesForTests();
    engine().SetService<engine::PreferenceStore>(prefs);
    engine().SetService<contracts::Analytics>(analytics);
    engine().SetService<contracts::CloudSave>(cloud);
    engine().SetService<contracts::Rewards>(rewards);
    engine().SetService<contracts::LevelSession>(level);
    GameManagerWallet::InstallForRun(engine());
    service = std::make_shared<campaigns::CampaignsService>();
    engine().SetService<contracts::Campaigns>(service);
    campaigns::InstallCampaignsForRun(engine(), service.get(), probes);
    // The session's registration of every handler comes after the features' install.
    Corvane::Tarvello::Dependepncy::DataDependencies::Initialize();
  }

  std::shared_ptr<engine::MemoryPreferenceStore> prefs = std::make_shared<engine::MemoryPreferenceStore>();
  std::shared_ptr<AnalyticsRecorder> analytics = std::make_shared<AnalyticsRecorder>();
  std::shared_ptr<CloudSaveRecorder> cloud = std::make_shared<CloudSaveRecorder>();
  std::shared_ptr<RewardsRecorder> rewards = std::make_shared<RewardsRecorder>();
  std::shared_ptr<LevelSessionStub> level = std::make_shared<LevelSessionStub>();
  std::shared_ptr<campaigns::CampaignsService> service;
  campaigns::EventPopupProbes probes;
};

}  // namespace campaigns_kit
