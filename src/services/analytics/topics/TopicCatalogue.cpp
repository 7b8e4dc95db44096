/*
 * Turns the packaged JSON list into the topic names that are checked during the run. Load fetches
 * the text and Parse reads it. A fault in the list as a whole gives an empty catalogue, while a
 * fault in one entry costs only that entry.
 */
#include "services/analytics/topics/TopicCatalogue.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "services/analytics/topics/TopicKeys.h"

namespace TopicsAndProperties {

namespace {

constexpr std::string_view kLogContext = "[Firebase][Topics]";
constexpr std::string_view kNothingChecked = "; no topic is checked in this run, and pending requests are kept.";

}  // namespace

TopicCatalogue TopicCatalogue::Parse(std::string_view json) {
  TopicCatalogue catalogue;
  engine::JsonNode root;
  std::string error;
  if (!engine::JsonNode::ParseStrict(json, root, &error)) {
    engine::Log::Warning(
        "The messaging topic list does not read as JSON (" + error + ")" + std::string(kNothingChecked), kLogContext);
    return catalogue;
  }
  // A root that is not an object becomes the absent node, so it ends in the same warning as a
  // missing list.
  const engine::JsonNode& list = root.IsObject() ? root["topics"] : engine::JsonNode::Absent();
  if (!list.IsArray()) {
    engine::Log::Warning("The messaging topic list has no \"topics\" list" + std::string(kNothingChecked), kLogContext);
    return catalogue;
  }
  // Entries keep the list's order, and the first of two equal names wins. From
  // ["topic-ftue-incomplete", 5, "topic-ftue-incomplete"] one topic is kept, and entries 1 and 2
  // are warned about, counted from 0.
  for (size_t i = 0; i < list.Count(); ++i) {
    const engine::JsonNode& node = list[i];
    std::string_view why;
    if (!node.IsString() || node.text().empty()) {
      why = "not a topic name";
    } else if (!kTopicKeys.ScopeOf(node.text())) {
      why = "no preference key is listed for it";
    } else if (std::find(catalogue.topics_.begin(), catalogue.topics_.end(), node.text()) != catalogue.topics_.end()) {
      why = "given by an earlier entry";
    } else {
      catalogue.topics_.push_back(node.text());
      continue;
    }
    engine::Log::Warning(
        "Messaging topic entry " + std::to_string(i) + " is skipped (" + std::string(why) + "): " + node.Dump(),
        kLogContext);
  }
  return catalogue;
}

TopicCatalogue TopicCatalogue::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(kResourceName);
  if (!text) {
    engine::Log::Warning("The messaging topic list is missing" + std::string(kNothingChecked), kLogContext);
    return {};
  }
  return Parse(*text);
}

}  // namespace TopicsAndProperties
