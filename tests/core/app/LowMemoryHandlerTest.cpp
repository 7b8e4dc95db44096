// The low-memory purge: its object made after the first scene, the cooldown
// between accepted warnings, and warnings while a purge still runs.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/app/AppFixture.h"
#include "core/app/FoundationStartup.h"
#include "core/app/LowMemoryHandler.h"
#include "engine/core/Engine.h"
#include "platform/device/Device.h"

namespace {

using app_tests::AppFixture;
using Corvane::Tarvello::Utilities::LowMemoryHandler;

constexpr const char* kStarted = "[LowMemoryHandler] Low memory warning \u2014 purging unused assets.";
constexpr const char* kDone = "[LowMemoryHandler] Memory purge complete.";

class LowMemoryHandlerTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    engine::SceneManager::RegisterScene("Splash", [] { engine::GameObject::Create("Splash"); });
    engine::SceneManager::RegisterScene("CityMap", [] { engine::GameObject::Create("Map"); });
    // After the engine's set-up, which drops every log listener.
    capture_ = std::make_unique<engine::LogCapture>();
  }
  void TearDown() override {
    capture_.reset();
    AppFixture::TearDown();
  }

  size_t Count(const char* line) const {
    size_t n = 0;
    for (const auto& m : capture_->messages())
      if (m.type == engine::LogType::Warning && m.text == line) ++n;
    return n;
  }

  // Makes the unload wait until the test completes the operation.
  std::shared_ptr<engine::AsyncOperation> HoldUnloadOpen() {
    auto op = std::make_shared<engine::AsyncOperation>();
    LowMemoryHandler::unloadUnusedAssets = [op] { return op; };
    return op;
  }

  std::unique_ptr<engine::LogCapture> capture_;
};

TEST_F(LowMemoryHandlerTest, HandlerIsMadeOnceAfterTheFirstSceneAndSurvivesSceneLoads) {
  Corvane::Tarvello::Utilities::BootstrapAfterFirstSceneLoad();
  EXPECT_EQ(engine::FindObjectOfType<LowMemoryHandler>(), nullptr);

  engine::SceneManager::LoadScene("Splash");
  Step();
  auto handlers = engine::FindObjectsOfType<LowMemoryHandler>();
  ASSERT_EQ(handlers.size(), 1u);
  EXPECT_EQ(handlers[0]->gameObject()->name(), "LowMemoryHandler");

  engine::SceneManager::LoadScene("CityMap");
  Step();
  LowMemoryHandler::Bootstrap();  // a live handler exists: nothing new
  handlers = engine::FindObjectsOfType<LowMemoryHandler>();
  ASSERT_EQ(handlers.size(), 1u);
  EXPECT_TRUE(handlers[0]->enabled());
}

// Warnings at the listed unscaled times; the first comes at time zero.
struct CooldownCase {
  const char* name;
  std::vector<float> warnAt;
  size_t purges;
};

class LowMemoryCooldownTest : public LowMemoryHandlerTest, public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(LowMemoryCooldownTest, WarningsInsideTheCooldownAreDropped) {
  LowMemoryHandler::Bootstrap();
  float now = 0;
  for (float at : GetParam().warnAt) {
    if (at > now) Step(static_cast<int>((at - now) / 0.25f), 0.25f);
    now = at;
    ASSERT_EQ(engine::Time::unscaledTime(), at);
    platform::Device::RaiseLowMemory();
  }
  Step(2);
  EXPECT_EQ(Count(kStarted), GetParam().purges);
  EXPECT_EQ(Count(kDone), GetParam().purges);
}

INSTANTIATE_TEST_SUITE_P(Gaps, LowMemoryCooldownTest,
                         ::testing::Values(CooldownCase{"FirstWarningAtStartUpPurges", {0.0f}, 1},
                                           CooldownCase{"FiveSecondsApartPurgeOnce", {0.0f, 5.0f}, 1},
                                           CooldownCase{"TwelveSecondsApartPurgeTwice", {0.0f, 12.0f}, 2},
                                           CooldownCase{"ExactlyTheCooldownApartPurgesTwice", {0.0f, 10.0f}, 2},
                                           CooldownCase{
                                               "DroppedWarningDoesNotRestartTheCooldown", {0.0f, 8.0f, 11.0f}, 2}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LowMemoryHandlerTest, WarningDuringARunningPurgeEndsAtOnce) {
  LowMemoryHandler::Bootstrap();
  auto unload = HoldUnloadOpen();

  platform::Device::RaiseLowMemory();
  Step(48, 0.25f);  // 12 s: past the cooldown, the first purge still unloading
  platform::Device::RaiseLowMemory();
  Step();
  EXPECT_EQ(Count(kStarted), 1u);
  EXPECT_EQ(Count(kDone), 0u);

  unload->Complete();
  Step(2);
  EXPECT_EQ(Count(kDone), 1u);

  // The cooldown counts from the second, accepted warning.
  Step(40, 0.25f);
  platform::Device::RaiseLowMemory();
  Step(2);
  EXPECT_EQ(Count(kStarted), 2u);
}

TEST_F(LowMemoryHandlerTest, DisabledHandlerIgnoresWarnings) {
  LowMemoryHandler::Bootstrap();
  engine::FindObjectOfType<LowMemoryHandler>()->set_enabled(false);
  platform::Device::RaiseLowMemory();
  Step();
  EXPECT_EQ(Count(kStarted), 0u);
}

// A purge cut off half-way, its object gone, used to leave the purging flag
// set for the rest of the run, so no later warning freed anything.
TEST_F(LowMemoryHandlerTest, PurgeCutOffByItsObjectsDeathDoesNotBlockLaterPurges) {
  LowMemoryHandler::Bootstrap();
  HoldUnloadOpen();
  platform::Device::RaiseLowMemory();
  engine::Destroy(engine::FindObjectOfType<LowMemoryHandler>()->gameObject());
  Step();

  LowMemoryHandler::unloadUnusedAssets = nullptr;
  LowMemoryHandler::Bootstrap();
  platform::Device::RaiseLowMemory();
  Step(2);
  EXPECT_EQ(Count(kStarted), 2u);
  EXPECT_EQ(Count(kDone), 1u);
}

}  // namespace
