// The player properties and the messaging topics in the running program: the
// game's own callers (the data load's purchase count, the menu host's session
// count) make the one PropertiesManager, whose values wait in the preference
// store until Firebase is ready and then reach Firebase Analytics' stand-in.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/analytics/OutsideServices.h"
#include "program/ProgramInProcess.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/RecordingOutlets.h"
#include "services/analytics/properties/PropertiesManager.h"
#include "services/analytics/topics/TopicsManager.h"

namespace {

using analyticstest::RecordingOutlets;
using TopicsAndProperties::PropertiesManager;
using TopicsAndProperties::TopicsManager;

class PlayerPropertiesWiringTest : public programtest::ProgramInProcessTest {
 protected:
  PlayerPropertiesWiringTest() : ProgramInProcessTest("player-properties-wiring", "PropertiesWiringPassword#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    // A new run counts its session at the host's first start, which sets the session properties.
    MenuSystem::firstRun = true;
    manager_ = analytics::AnalyticsManager::instance();
    ASSERT_NE(manager_, nullptr) << "the program installed no analytics manager";
    outlets_->firebaseReady = false;
    manager_->set_outlets(outlets_);
    programtest::ReturningPastaPlayer(6, 7, 10);
  }
  void Play(float seconds) {
    float stepped = 0;
    for (float t = 0; t < seconds; t += stepped)
      if (!StepFrame(stepped)) break;
  }
  static bool Parked(const char* key) { return engine::PlayerPrefs::store().Get(key).has_value(); }

  analytics::AnalyticsManager* manager_ = nullptr;
  std::shared_ptr<RecordingOutlets> outlets_ = std::make_shared<RecordingOutlets>();
};

TEST_F(PlayerPropertiesWiringTest, TheGamesCallersParkPropertiesUntilFirebaseIsReadyAndTheFlushSendsThem) {
  ASSERT_TRUE(ReachTheMenus());
  Play(3.0f);
  ASSERT_NE(PropertiesManager::Instance(), nullptr) << "no caller made the properties' scene object";
  EXPECT_EQ(PropertiesManager::Instance()->gameObject()->scene(), &engine_.persistentScene());
  ASSERT_NE(TopicsManager::Instance(), nullptr) << "the run has no topics manager";
  for (const char* key : {"player_total_conversions", "player_total_sessions", "player_max_age",
                          "highest_city_unlocked", "CoinBalance", "Current_Exp_level"})
    EXPECT_TRUE(Parked(key)) << key << " is not waiting while Firebase is not ready";

  platform::analytics::OutsideServicesSettings inMemory;
  inMemory.inMemoryLog = true;
  platform::analytics::OutsideServices& services = platform::analytics::InstallOutsideServices(engine_, inMemory);
  outlets_->firebaseReady = true;
  Play(11.0f);
  const auto& received = services.firebaseAnalytics().userProperties();
  ASSERT_TRUE(received.count("player_total_sessions")) << "the flush sent nothing to Firebase Analytics";
  EXPECT_EQ(received.at("Current_Exp_level"), "10");
  EXPECT_EQ(received.at("highest_city_unlocked"), "0");
  for (const char* key : {"player_total_conversions", "player_total_sessions", "CoinBalance"})
    EXPECT_FALSE(Parked(key)) << key << " is still waiting after it was sent";
}

}  // namespace
