/*
 * Turns events into JSON and passes them to the shared service log, enforcing the start-up order.
 * An event gathers typed properties and is built into a JsonNode when tracked, then handed to
 * Record, or to Refuse while no player id has been accepted. Initialize must therefore succeed
 * before Track or TrackGroup counts anything.
 */
#include "platform/analytics/GameStateLabs.h"

#include <cmath>
#include <type_traits>

namespace platform::analytics {
namespace {

engine::JsonNode ValueJson(const GslValue& value) {
  return std::visit(
      [](const auto& v) -> engine::JsonNode {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, float>) {
          engine::JsonNode node(v);
          // A whole float prints without a point, so 3.0f gives "3" and becomes "3.0", which keeps
          // it distinct from the integer 3; 2.5 stays as it is.
          if (node.IsNumber() && node.text().find_first_of(".eE") == std::string::npos)
            return engine::JsonNode::NumberText(node.text() + ".0");
          return node;
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          return engine::JsonNode(static_cast<int>(v));
        } else {
          return engine::JsonNode(v);
        }
      },
      value);
}

engine::JsonNode EventJson(const GslEvent& event) {
  engine::JsonNode properties = engine::JsonNode::Object();
  for (const auto& [key, value] : event.properties()) properties.Append(key, ValueJson(value));
  engine::JsonNode out = engine::JsonNode::Object();
  out.Append("name", engine::JsonNode(event.name()));
  out.Append("properties", std::move(properties));
  return out;
}

}  // namespace

void GslEvent::AddProperty(const std::string& key, GslValue value) {
  // Refusal comes first, so a throw leaves the properties untouched.
  for (const std::string& refused : refusedKeys_)
    if (refused == key) throw ServiceError("GameStateLabs: the property '" + key + "' cannot be added");
  for (auto& [k, v] : properties_) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  properties_.emplace_back(key, std::move(value));
}

GslSdk::GslSdk(ServiceLog& log, AnswerQueue& answers) : StandIn("GameStateLabs", log, answers) {}

GslEvent GslSdk::CreateEvent(const std::string& name) const {
  GslEvent event(name);
  // The list is copied, so keys refused later do not affect this event.
  event.refusedKeys_ = refusedKeys_;
  return event;
}

void GslSdk::Initialize(const std::string& playerId) {
  LogParams params;
  if (playerId.empty()) {
    params.Add("playerId", "");
  } else {
    params.Id("playerId");
  }
  if (initialized_) return Refuse("Initialize", "already initialized", params);
  ThrowIfFailing("Initialize");
  Record("Initialize", params);
  // An empty id is recorded but does not start the SDK, so a later call with a real id still can.
  initialized_ = !playerId.empty();
}

void GslSdk::Track(const GslEvent& event) {
  ThrowIfFailing("Track");
  const engine::JsonNode json = EventJson(event);
  const LogParams params = LogParams().AddAll(json);
  if (!initialized_) return Refuse("Track", kNotStarted, params);
  ++tracked_;
  Record("Track", params);
}

void GslSdk::TrackGroup(const std::vector<GslEvent>& events) {
  ThrowIfFailing("TrackGroup");
  engine::JsonNode list = engine::JsonNode::Array();
  for (const GslEvent& event : events) list.Add(EventJson(event));
  const LogParams params = LogParams().Add("events", std::move(list));
  if (!initialized_) return Refuse("TrackGroup", kNotStarted, params);
  // Three events make one record but raise the count by three.
  tracked_ += static_cast<int>(events.size());
  Record("TrackGroup", params);
}

}  // namespace platform::analytics
