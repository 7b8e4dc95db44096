// The first in-house object: what is set up when it wakes and when it starts,
// and a second copy brought by a later scene load.

#include <gtest/gtest.h>

#include <filesystem>
#include <typeindex>

#include "core/app/AppFixture.h"
#include "core/cvlogin/CloudScriptHandler.h"
#include "core/cvlogin/CvLoginHandler.h"
#include "core/logging/EngineLogger.h"
#include "core/storage/LocalFileDataStore.h"
#include "engine/core/Engine.h"
#include "engine/text/DateTime.h"
#include "platform/device/Device.h"

namespace {

using app_tests::AppFixture;
using Corvane::Engine::Utilities::ServerTime;
using Corvane::Engine::Utilities::TimeOptions;
using Corvane::Games::CvLogin::CloudScriptHandler;
using Corvane::Games::CvLogin::CvLoginHandler;
using Corvane::Games::Signals::ReadyToStartGame;
using Corvane::Games::ZQ::GameEntryPoint;
using InHouse = Vessik::Core::Dependency::DependencyResolver;
using Vessik::Core::Abstraction::ILocalDataStore;
using Vessik::Core::Abstraction::IMasterLogger;
using Vessik::Core::LocalDataStore::LocalFileDataStore;
using Vessik::Core::SignalSystem::SignalManager;

class GameEntryPointTest : public AppFixture {
 protected:
  GameEntryPoint* CreateEntryPoint() { return engine::GameObject::Create("Boot")->AddComponent<GameEntryPoint>(); }

  static bool Mapped(std::type_index type) { return InHouse::types().count(type) > 0; }
  static bool Built(std::type_index type) { return InHouse::instances().count(type) > 0; }
};

TEST_F(GameEntryPointTest, WakingSetsUpTheInHouseServices) {
  GameEntryPoint* entry = CreateEntryPoint();

  // The screen is kept lit for the whole start-up.
  EXPECT_EQ(platform::Device::sleepTimeout(), platform::SleepTimeout::NeverSleep);

  // The singleton files itself under its namespace and survives scene loads.
  EXPECT_EQ(engine::GameObject::Find("Corvane/Games/ZQ/GameEntryPoint"), entry->gameObject());
  EXPECT_EQ(GameEntryPoint::Me(), entry);

  // The logging front is the in-house registry's, with the engine-log sink.
  ASSERT_NE(entry->Log(), nullptr);
  EXPECT_EQ(InHouse::Resolve<IMasterLogger>().get(), static_cast<IMasterLogger*>(entry->Log().get()));
  EXPECT_NE(std::dynamic_pointer_cast<Vessik::Engine::Logging::EngineLogger>(entry->Log()->GetLogger("EngineLogger")),
            nullptr);
  engine::LogCapture capture;
  entry->Log()->LogWarning("Boot", 1, "front reaches the engine log");
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "front reaches the engine log"));

  // The local data store keeps its files in the persistent data folder.
  ASSERT_NE(entry->LocalDataStore(), nullptr);
  EXPECT_EQ(InHouse::Resolve<ILocalDataStore>(), entry->LocalDataStore());
  entry->LocalDataStore()->SetKey("CvId", std::string("abc"));
  EXPECT_TRUE(std::filesystem::exists(dataDir_ / "infos" / LocalFileDataStore::FileNameForKey("CvId")));

  // The account services are mapped, not built yet.
  EXPECT_TRUE(Mapped(typeid(CvLoginHandler)));
  EXPECT_TRUE(Mapped(typeid(CloudScriptHandler)));
  EXPECT_FALSE(Built(typeid(CvLoginHandler)));
  EXPECT_FALSE(Built(typeid(CloudScriptHandler)));
}

TEST_F(GameEntryPointTest, StartingBuildsTheAccountServicesAndLetsTheScreenSleep) {
  CreateEntryPoint();
  Step();

  EXPECT_EQ(platform::Device::sleepTimeout(), 5);
  EXPECT_TRUE(Built(typeid(CvLoginHandler)));
  EXPECT_TRUE(Built(typeid(CloudScriptHandler)));
  // The login client listens for the game being ready from its construction on.
  EXPECT_EQ(Vessik::Core::Singleton::Singleton<SignalManager>::Me().SubscriberCount<ReadyToStartGame>(), 1u);
}

TEST_F(GameEntryPointTest, ServerClockRunsOnTheDeviceUtcTimeUntilTheServerSetsIt) {
  clock().SetUtcNowUnixMs(1767268800250LL);  // a quarter second past the minute
  CreateEntryPoint();
  EXPECT_EQ(ServerTime::TimeOption(), TimeOptions::ServerTime);
  EXPECT_EQ(ServerTime::Now(), engine::DateTime::UtcNow());

  Step(360, 0.25f);  // 90 s of real time
  EXPECT_EQ(ServerTime::Now(), engine::DateTime::UtcNow());
  EXPECT_EQ(ServerTime::Now().Kind(), engine::DateTimeKind::Utc);
}

TEST_F(GameEntryPointTest, CopyFromALaterSceneLoadChangesNothing) {
  GameEntryPoint* first = CreateEntryPoint();
  Step();
  // The merge event has since set the clock from its server.
  const engine::DateTime serverNow(2030, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc);
  ServerTime::SetServerTime(serverNow, engine::DateTimeKind::Utc);
  auto store = first->LocalDataStore();

  engine::SceneManager::RegisterScene("Splash",
                                      [] { engine::GameObject::Create("Boot")->AddComponent<GameEntryPoint>(); });
  engine::LogCapture capture;
  engine::SceneManager::LoadScene("Splash");
  Step(3);

  EXPECT_EQ(engine::FindObjectsOfType<GameEntryPoint>().size(), 1u);
  EXPECT_EQ(GameEntryPoint::Me(), first);
  EXPECT_EQ(ServerTime::Now(), serverNow);  // less than a second has passed
  EXPECT_EQ(platform::Device::sleepTimeout(), 5);
  EXPECT_EQ(InHouse::Resolve<ILocalDataStore>(), store);
  EXPECT_EQ(capture.Count(engine::LogType::Exception), 0u);
  EXPECT_EQ(capture.Count(engine::LogType::Error), 0u);
}

TEST_F(GameEntryPointTest, NewEntryPointAfterTheFirstIsGoneKeepsTheExistingSink) {
  GameEntryPoint* first = CreateEntryPoint();
  auto front = first->Log();
  auto sink = front->GetLogger("EngineLogger");
  engine::DestroyImmediate(first->gameObject());

  engine::LogCapture capture;
  GameEntryPoint* second = CreateEntryPoint();

  EXPECT_EQ(capture.Count(engine::LogType::Exception), 0u);
  EXPECT_EQ(second->Log(), front);
  EXPECT_EQ(front->GetLogger("EngineLogger"), sink);
  ASSERT_NE(second->LocalDataStore(), nullptr);
  EXPECT_EQ(InHouse::Resolve<ILocalDataStore>(), second->LocalDataStore());
}

}  // namespace
