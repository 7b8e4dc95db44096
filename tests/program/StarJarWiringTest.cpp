// The star jar in the running program. Registered, it is served by its one
// object; with the authored record (switched off, as shipped) every caller that branches
// on it finds it off: no run, no milestone claimed, no gem flight, no jar on
// the result screen, and the event windows compute no window. A record that
// switches it on with a weekday entry reaches the jar's handler through the
// registry; the event windows then hand it the entry's window and the jar
// opens its run on it, reading the packaged milestone rows.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "contracts/All.h"
#include "contracts/Contract.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/storage/Paths.h"
#include "events/starjar/StarJarConfig.h"
#include "events/starjar/StarJarService.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/Features.h"

namespace {

using contracts::Get;

class StarJarWiringTest : public ::testing::Test {
 protected:
  StarJarWiringTest() { program::RegisterFeatures(engine_); }
  engine::Engine engine_;
};

TEST_F(StarJarWiringTest, WithTheAuthoredRecordTheJarIsServedAndOff) {
  ASSERT_TRUE(contracts::Served<contracts::StarCollectEvent>());
  contracts::StarCollectEvent& jar = Get<contracts::StarCollectEvent>();
  jar.InitializeDependencies();
  // The authored value, as the remote configuration serves it.
  std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
  const nlohmann::json authored = nlohmann::json::parse(values.value("TRV_StarHaul", std::string()), nullptr, false);
  ASSERT_TRUE(authored.contains("experimentData"));
  std::dynamic_pointer_cast<events::starjar::StarHaulFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::StarHaulFirebaseDataHandler>())
      ->ReceiveRemoteData(authored["experimentData"].dump());
  const struct {
    const char* what;
    bool answer;
  } rows[] = {
      {"star collect switched on", jar.isStarCollectEventOn()},
      {"star haul enabled", jar.enableFeature()},
      {"star haul timer started", jar.IsStarCollectEventTimerStarted()},
      {"star haul milestone 1 collected", jar.MilestoneRewardCollected(1)},
      {"star gem on the next flight", jar.gemForStarCollect()},
      {"a weekday entry to schedule", !jar.starHaulEventData().empty()},
  };
  for (const auto& row : rows) EXPECT_FALSE(row.answer) << row.what;
  EXPECT_EQ(jar.jarObjectLevelResult(), nullptr);
}

TEST_F(StarJarWiringTest, ASwitchedOnRecordOpensARunOnTheWindowTheEventWindowsHandIn) {
  contracts::StarCollectEvent& jar = Get<contracts::StarCollectEvent>();
  jar.InitializeDependencies();
  auto handler = std::dynamic_pointer_cast<events::starjar::StarHaulFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::StarHaulFirebaseDataHandler>());
  ASSERT_NE(handler, nullptr) << "the jar's handler replaces the registry's stand-in";
  std::string days;
  for (int d = 0; d < 7; ++d)
    days += std::string(d ? "," : "") + R"({"eventActiveDay":)" + std::to_string(d) +
            R"(,"startHour":0,"startMins":0,"eventRuntimeInHours":24,"themeId":1})";
  handler->ReceiveRemoteData(R"({"eventDataVersion":"V_1.0","enableFeature":true,"eventData":[)" + days + "]}");
  ASSERT_TRUE(jar.enableFeature());

  Get<contracts::EventWindows>().CheckStarHaulAndSuperChefWindows();
  const std::optional<contracts::StarHaulWindow> window = jar.starHaulWindow();
  ASSERT_TRUE(window);
  EXPECT_GT(window->end, window->start) << "today's entry gives the window";
  jar.CheckTriggerCondition();
  EXPECT_TRUE(jar.IsStarCollectEventTimerStarted()) << "the packaged milestone rows read and the run opens";
}

}  // namespace
