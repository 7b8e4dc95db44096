/*
 * Writes and deletes the stored requests of topics and the parked values of properties by name,
 * after checking the name against the matching key table.
 */
#include "services/analytics/topics/ExtensionClass.h"

#include <string_view>

#include "engine/core/Log.h"
#include "services/analytics/properties/PropertyKeys.h"
#include "services/analytics/topics/TopicKeys.h"

namespace TopicsAndProperties {

namespace {

// Finds the key by exact name. An unlisted name gives a warning and null, which the callers take
// as nothing to do, so no preference is ever written under a stray name.
const SavedKey* Listed(const SavedKeyTable& table, const std::string& name, std::string_view what) {
  for (const SavedKey& key : table.keys)
    if (key.name == name) return &key;
  engine::Log::Warning("\"" + name + "\" is no " + std::string(what) + "; nothing is written.", "[Firebase][Topics]");
  return nullptr;
}

// Accepts null, so that the result of Listed can be passed straight in.
void Delete(const SavedKey* key) {
  if (key && key->Has()) key->Delete();
}

}  // namespace

void ExtensionClass::RemovePropertyFromPreferences(const std::string& propertyName) {
  Delete(Listed(kPropertyKeys, propertyName, "player property"));
}

void ExtensionClass::SubscribeTopicLater(const std::string& topicName) {
  if (const SavedKey* key = Listed(kTopicKeys, topicName, "messaging topic")) key->SetInt(1);
}

void ExtensionClass::UnsubscribeTopicLater(const std::string& topicName) {
  if (const SavedKey* key = Listed(kTopicKeys, topicName, "messaging topic")) key->SetInt(-1);
}

void ExtensionClass::RemoveTopicFromPreferences(const std::string& topicName) {
  Delete(Listed(kTopicKeys, topicName, "messaging topic"));
}

}  // namespace TopicsAndProperties
