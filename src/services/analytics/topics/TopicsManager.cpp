/*
 * Looks through the stored topic requests at a fixed interval while the game is online.
 * InstallTopicsForRun has the manager made in the first frame; Awake then loads the catalogue and
 * Start begins the endless check. A single live instance is kept, and none is made again once its
 * engine has quit.
 */
#include "services/analytics/topics/TopicsManager.h"

#include <memory>

#include "app/menusystem/MenuSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/analytics/properties/PropertiesManager.h"
#include "services/analytics/topics/TopicKeys.h"

namespace TopicsAndProperties {

TopicsManager* TopicsManager::GetInstance() {
  if (TopicsManager* live = instance_.get()) return live;
  const engine::Engine* engine = engine::Engine::TryCurrent();
  // After the quit no new object is made: the scenes are being torn down.
  if (!engine || engine->serial() == quitEngine_) return nullptr;
  engine::GameObject* holder = engine::GameObject::Create("TopicsManager");
  return holder->AddComponent<TopicsManager>();
}

bool TopicsManager::IsFirebaseReady() { return PropertiesManager::IsFirebaseReady(); }

void TopicsManager::Awake() {
  TopicsManager* live = instance_.get();
  if (live && live != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::DontDestroyOnLoad(gameObject());
  catalogue_ = TopicCatalogue::Load();
}

void TopicsManager::Start() {
  // A duplicate must not begin a second check loop beside the live one's.
  if (instance_.get() == this) StartCoroutine(CheckAtInterval());
}

void TopicsManager::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
}

void TopicsManager::OnApplicationQuit() {
  instance_ = nullptr;
  if (const engine::Engine* engine = engine::Engine::TryCurrent()) quitEngine_ = engine->serial();
}

void TopicsManager::SubscribeToTopic(const std::string& /*topicName*/) { ++subscribeRequests_; }

void TopicsManager::UnsubscribeToTopic(const std::vector<std::string>& /*topicNames*/) { ++unsubscribeRequests_; }

void TopicsManager::SubscribeOrUnsubscribeTopic(const std::string& topicName) {
  if (!kTopicKeys.ScopeOf(topicName)) {
    engine::Log::Warning("\"" + topicName + "\" is no messaging topic; it is not checked.", "[Firebase][Topics]");
    return;
  }
  // A topic without a stored request reads as 0, which asks for nothing.
  if (kTopicKeys.at(topicName).GetInt(0) == -1) UnsubscribeToTopic({topicName});
}

void TopicsManager::CheckAllTheTopicsIfStored() {
  for (const std::string& topic : catalogue_.topics()) SubscribeOrUnsubscribeTopic(topic);
}

// The first check comes at once and the wait follows it. An offline pass is skipped and leaves the
// stored requests for a later one.
engine::Routine TopicsManager::CheckAtInterval() {
  while (true) {
    if (MenuSystem::CheckInternetConnection()) CheckAllTheTopicsIfStored();
    co_yield engine::WaitForSeconds(Constants::InternetConnectionCheckInterval);
  }
}

void InstallTopicsForRun(engine::Engine& engine) {
  // The system must know its own id to remove itself, but AddSystem returns that id only after the
  // lambda is made. The shared int bridges this: it holds -1 until the assignment, and the lambda
  // reads it in its first frame.
  auto system = std::make_shared<int>(-1);
  *system = engine.AddSystem(engine::FramePhase::EarlyUpdate, [system] {
    engine::Engine::Current().RemoveSystem(*system);
    TopicsManager::GetInstance();
  });
}

}  // namespace TopicsAndProperties
