#pragma once
// A fresh engine with its memory store, the session fields at their start
// and the missions front installed on a small catalogue text.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/PlayerPrefs.h"
#include "progression/missions/MissionSystemManager.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace missionstest {

// Counts the analytics events sent.
class EventCounter : public contracts::Analytics {
 public:
  void SendAnalyticsEvent(contracts::AnalyticsEventName name) override { sent.push_back(name); }
  int count(contracts::AnalyticsEventName name) const {
    int n = 0;
    for (auto s : sent) n += s == name ? 1 : 0;
    return n;
  }
  std::vector<contracts::AnalyticsEventName> sent;
};

// A catalogue text with `counts[i]` missions on street i, every target
// `target`, each mission's coins 100 + slot and experience 10 + slot.
inline std::string CatalogueText(const std::vector<int>& counts, int target = 5) {
  engine::JsonNode data = engine::JsonNode::Object();
  for (size_t i = 0; i < counts.size() && i < NewMissionManager::missionDataKey().size(); ++i) {
    engine::JsonNode list = engine::JsonNode::Array();
    for (int k = 0; k < counts[i]; ++k) {
      engine::JsonNode m = engine::JsonNode::Object();
      m.Set("mission_number", k + 1);
      m.Set("mission_title", "Mission " + std::to_string(k + 1));
      m.Set("mission_value", target);
      m.Set("mission_description", "");
      m.Set("mission_xp", 10 + k);
      m.Set("mission_coins", 100 + k);
      list.Add(std::move(m));
    }
    data.Set(NewMissionManager::missionDataKey()[i], std::move(list));
  }
  return data.Dump();
}

// 24 missions on every street.
inline std::string FullCatalogueText(int target = 5) { return CatalogueText(std::vector<int>(21, 24), target); }

class MissionsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    UpgradeManager::ResetForTests();
    analytics = std::make_shared<EventCounter>();
    engine().SetService<contracts::Analytics>(analytics);
  }
  void TearDown() override {
    missions.reset();
    UpgradeManager::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }
  // A new front (as after a restart) on the catalogue text, installed.
  MissionSystemManager& Start(const std::string& text) {
    missions = MissionSystemManager::InstallForRun(engine());
    missions->ParseMissionData(text);
    return *missions;
  }
  MissionUI& Mission(int street, int n) {
    MissionUI* m = missions->core().Find(street, n - 1);
    EXPECT_NE(m, nullptr) << "street " << street << " mission " << n;
    static MissionUI none;
    return m ? *m : none;
  }

  std::shared_ptr<EventCounter> analytics;
  std::shared_ptr<MissionSystemManager> missions;
};

}  // namespace missionstest
