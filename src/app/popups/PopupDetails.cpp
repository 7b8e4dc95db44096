/*
 * Turns the packaged JSON list into the records that tell the queue where, in what order and how
 * each kind shows. Load fetches the text and Parse reads it record by record through the helpers.
 * Bad input costs a warning and the affected records, not a failure, so the queue gets a usable
 * handler, possibly empty.
 */
#include "app/popups/PopupDetails.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"

namespace {

constexpr std::string_view kLogContext = "PopupDetailsHandler";

// A whole number given as a JSON number (no fraction).
std::optional<int> WholeNumber(const engine::JsonNode& node) {
  if (!node.IsNumber()) return std::nullopt;
  const double value = node.AsDouble();
  const int whole = node.AsInt();
  // Comparing back refuses fractions: 3.0 gives 3 and passes, while 3.5 equals no whole number and
  // is refused.
  if (static_cast<double>(whole) != value) return std::nullopt;
  return whole;
}

std::optional<PopupItemList> ReadKind(const engine::JsonNode& node) {
  if (node.IsString()) return ParsePopupItemList(node.text());
  // The range test comes before the cast, so -1 or kPopupKindCount itself does not become a kind.
  if (auto n = WholeNumber(node); n && *n >= 0 && *n < kPopupKindCount) return static_cast<PopupItemList>(*n);
  return std::nullopt;
}

std::optional<PopupLocation> ReadLocation(const engine::JsonNode& node) {
  if (node.IsString()) return ParsePopupLocation(node.text());
  if (auto n = WholeNumber(node); n && *n >= 0 && *n < kPopupLocationCount) return static_cast<PopupLocation>(*n);
  return std::nullopt;
}

std::optional<Popup> ReadRecord(const engine::JsonNode& node) {
  if (!node.IsObject()) return std::nullopt;
  auto kind = ReadKind(node["popupDetails"]);
  auto location = ReadLocation(node["popupLocation"]);
  auto priority = WholeNumber(node["priority"]);
  const engine::JsonNode& consecutive = node["showConsecutive"];
  if (!kind || !location || !priority) return std::nullopt;
  // The field may be left out and then means false, but a value of another type, such as 1,
  // rejects the whole record.
  if (consecutive.Exists() && !consecutive.IsBool()) return std::nullopt;
  Popup record;
  record.popupDetails = *kind;
  record.popupLocation = *location;
  record.priority = *priority;
  record.showConsecutive = consecutive.Exists() && consecutive.AsBool();
  return record;
}

}  // namespace

const Popup* PopupDetailsHandler::Find(PopupItemList kind) const {
  // With two records for one kind the first wins. The pointer refers into the vector, so it holds
  // until that list changes.
  for (const Popup& record : popup)
    if (record.popupDetails == kind) return &record;
  return nullptr;
}

PopupDetailsHandler PopupDetailsHandler::Parse(std::string_view json) {
  PopupDetailsHandler handler;
  engine::JsonNode root;
  std::string error;
  if (!engine::JsonNode::ParseStrict(json, root, &error)) {
    engine::Log::Warning("The popup details do not read as JSON (" + error + "); no popup will be queued.",
                         kLogContext);
    return handler;
  }
  const engine::JsonNode& list = root.IsObject() ? root["popup"] : engine::JsonNode::Absent();
  if (!list.IsArray()) {
    engine::Log::Warning("The popup details have no \"popup\" list; no popup will be queued.", kLogContext);
    return handler;
  }
  for (size_t i = 0; i < list.Count(); ++i) {
    if (auto record = ReadRecord(list[i])) {
      handler.popup.push_back(*record);
    } else {
      engine::Log::Warning(
          "Popup details record " + std::to_string(i) + " is not valid and is skipped: " + list[i].Dump(), kLogContext);
    }
  }
  return handler;
}

std::shared_ptr<PopupDetailsHandler> PopupDetailsHandler::Load() {
  std::optional<std::string> text = engine::Resources::LoadText(kResourceName);
  if (!text) {
    engine::Log::Warning("The popup details resource is missing; no popup will be queued.", kLogContext);
    // An empty handler instead of null lets Awake store a result and lookups simply find no
    // record.
    return std::make_shared<PopupDetailsHandler>();
  }
  return std::make_shared<PopupDetailsHandler>(Parse(*text));
}
