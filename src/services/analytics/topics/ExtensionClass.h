#pragma once
// Small helpers over the topics' pending requests and the parked player
// properties. A name that is not a listed topic or property key is refused
// with a warning and nothing is written.

#include <string>

namespace TopicsAndProperties {

class ExtensionClass {
 public:
  ExtensionClass() = delete;

  // Deletes the parked value of the property, when there is one.
  static void RemovePropertyFromPreferences(const std::string& propertyName);
  // Stores 1 under the topic: a subscription is asked for.
  static void SubscribeTopicLater(const std::string& topicName);
  // Stores -1 under the topic: an unsubscription is asked for.
  static void UnsubscribeTopicLater(const std::string& topicName);
  // Deletes the topic's request, when there is one.
  static void RemoveTopicFromPreferences(const std::string& topicName);
};

}  // namespace TopicsAndProperties
