#pragma once
// The push-messaging topics' scene object: one persistent "TopicsManager" for
// the run (made on its first frame by InstallTopicsForRun; a second one
// destroys itself). Each topic of the catalogue (TopicCatalogue.h) may hold a
// pending request in the preference store under its own name: 1 asks for a
// subscription, -1 for an unsubscription, absent or 0 for nothing
// (ExtensionClass.h writes them). From its start, and then every
// InternetConnectionCheckInterval seconds while the network is reachable, it
// checks every topic in order: a topic holding -1 is handed to
// UnsubscribeToTopic. Requests are not cleared by the check.
//
// SubscribeToTopic and UnsubscribeToTopic reach no service: no topic
// subscription leaves the game. They only count the requests they are given.
// Main thread only.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "services/analytics/topics/TopicCatalogue.h"

namespace engine {
class Engine;
}

namespace TopicsAndProperties {

class TopicsManager : public engine::Behaviour {
  TRV_COMPONENT(TopicsManager, "TopicsManager")

 public:
  // The live instance; one is made on a new persistent object when there is
  // none. Null without an engine, and once the application has quit.
  static TopicsManager* GetInstance();
  static TopicsManager* Instance() { return instance_.get(); }
  // The same readiness the player properties read.
  static bool IsFirebaseReady();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // No effect beyond the count.
  void SubscribeToTopic(const std::string& topicName);
  void UnsubscribeToTopic(const std::vector<std::string>& topicNames);
  // Reads the topic's pending request (0 when none): -1 unsubscribes it. A
  // name that is no topic is refused with a warning.
  void SubscribeOrUnsubscribeTopic(const std::string& topicName);
  // Every topic of the catalogue, in order.
  void CheckAllTheTopicsIfStored();
  engine::Routine CheckAtInterval();

  // The requests the two operations were given in this object's life.
  int subscribeRequests() const { return subscribeRequests_; }
  int unsubscribeRequests() const { return unsubscribeRequests_; }
  const TopicCatalogue& catalogue() const { return catalogue_; }
  // For tests: the topics to check instead of the packaged list.
  void UseCatalogue(TopicCatalogue catalogue) { catalogue_ = std::move(catalogue); }

  static void ResetForTests() {
    instance_ = nullptr;
    quitEngine_ = 0;
  }

 private:
  static inline engine::Ref<TopicsManager> instance_;
  // The engine whose application quit (its serial), 0 for none.
  static inline unsigned long long quitEngine_ = 0;
  TopicCatalogue catalogue_;
  int subscribeRequests_ = 0;
  int unsubscribeRequests_ = 0;
};

// Makes the run's TopicsManager on the first frame.
void InstallTopicsForRun(engine::Engine& engine);

}  // namespace TopicsAndProperties
