/*
 * Answers what the game asks of the core record: whether a trigger is met, which events may run,
 * and where the data document and bundles are found. Progress is compared as four numbers, and
 * TryParse reads the dotted form that ToString writes. The URL getters fill a folder format with a
 * version and the platform, then join it below awsBaseUrl, so that address has to be set first.
 * The event lookups scan eventStatus in data order on each call.
 */
#include "events/merge/data/LiveOpsRecords.h"

#include <array>
#include <charconv>

namespace Corvane::Modules::MergeEvent {

std::string TriggerOptions::ToString() const {
  return std::to_string(world) + "." + std::to_string(restaurant) + "." + std::to_string(level) + "." +
         std::to_string(static_cast<int>(condition));
}

int TriggerOptions::CompareTo(const std::optional<TriggerOptions>& other) const {
  if (!other) return 1;
  const std::array<int, 4> mine{world, restaurant, level, static_cast<int>(condition)};
  const std::array<int, 4> theirs{other->world, other->restaurant, other->level, static_cast<int>(other->condition)};
  for (size_t i = 0; i < mine.size(); ++i)
    if (mine[i] != theirs[i]) return mine[i] < theirs[i] ? -1 : 1;
  return 0;
}

bool TriggerOptions::TryParse(std::string_view text, TriggerOptions& options) {
  options = TriggerOptions{};
  std::array<int, 4> parts{};
  size_t at = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    // The last piece runs to the end of the text, so a fifth part fails: in "3.1.7.0.2" the piece
    // is "0.2" and from_chars stops at its dot.
    const size_t dot = i + 1 < parts.size() ? text.find('.', at) : text.size();
    if (dot == std::string_view::npos) return false;
    const std::string_view piece = text.substr(at, dot - at);
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), parts[i]);
    // from_chars takes a minus sign and stops at the first character that is no digit, so sign and
    // end are both checked: "-1" and "7a" fail.
    if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size() || parts[i] < 0) return false;
    at = dot + 1;
  }
  options.world = parts[0];
  options.restaurant = parts[1];
  options.level = parts[2];
  options.condition = parts[3] >= 1 ? Condition::Complete : Condition::Reach;
  return true;
}

bool IsTriggerMet(const std::optional<EventTrigger>& trigger, int64_t gameValue, const TriggerOptions& gameProgress) {
  if (!trigger) return false;
  if (trigger->isSingleTriggerValue) return gameValue >= trigger->triggerValue;
  // Without a triggerOption CompareTo gives 1, so such a trigger is met at any progress.
  return gameProgress.CompareTo(trigger->triggerOption) >= 0;
}

std::string FormatFolder(std::string_view format, std::string_view version, std::string_view platform) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    // One pass over the format: braces inside an inserted version are not expanded again, and
    // other text such as "{2}" is copied as it stands.
    if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
        (format[i + 1] == '0' || format[i + 1] == '1')) {
      out += format[i + 1] == '0' ? version : platform;
      i += 2;
    } else {
      out += format[i];
    }
  }
  return out;
}

std::string JoinUrl(std::string_view base, std::string_view part) {
  if (!part.empty() && part.front() == '/') return std::string(part);
  // The empty cases return before out.back(), which needs a string with at least one character.
  if (base.empty()) return std::string(part);
  if (part.empty()) return std::string(base);
  std::string out(base);
  if (out.back() != '/') out += '/';
  out += part;
  return out;
}

std::string MergeEventLiveOpsInfo::GetJsonDataUrl() const {
  return JoinUrl(awsBaseUrl, FormatFolder(jsonDataFolderFormat, dataVersion, platform));
}

std::string MergeEventLiveOpsInfo::GetGenericAssetsBundleUrl() const {
  return JoinUrl(awsBaseUrl, FormatFolder(genericAssetBundleFolderFormat, assetBundleVersion.value_or(""), platform));
}

std::string MergeEventLiveOpsInfo::GetEventAssetsBundleUrl(uint8_t eventId) const {
  return JoinUrl(awsBaseUrl,
                 FormatFolder(eventAssetBundleFolderFormat, GetAssetBungleVersionForEvent(eventId), platform));
}

std::string MergeEventLiveOpsInfo::GetAssetBungleVersionForEvent(uint8_t eventId) const {
  // A matching entry wins even when its version is empty.
  if (eventAssetBundleVersionOverride)
    for (const EventAssetVersion& v : *eventAssetBundleVersionOverride)
      if (v.eventId == eventId) return v.version;
  return assetBundleVersion.value_or("");
}

// The pointer leads into eventStatus and holds only until that list changes. If an id is listed
// twice, the first entry counts.
const EventsData* MergeEventLiveOpsInfo::GetEventDataByID(uint8_t id) const {
  for (const EventsData& e : eventStatus)
    if (e.id == id) return &e;
  return nullptr;
}

bool MergeEventLiveOpsInfo::GetEventStatusByID(uint8_t id) const {
  const EventsData* e = GetEventDataByID(id);
  return e && e->isActive;
}

std::string MergeEventLiveOpsInfo::GetEventNameByID(uint8_t id) const {
  const EventsData* e = GetEventDataByID(id);
  return e ? e->name : std::string();
}

// Tests each entry by itself, so for an id listed twice a later active entry is included although
// GetEventStatusByID goes by the first.
std::vector<EventsData> MergeEventLiveOpsInfo::ActiveEventList() const {
  std::vector<EventsData> active;
  for (const EventsData& e : eventStatus)
    if (e.isActive) active.push_back(e);
  return active;
}

std::vector<uint8_t> MergeEventLiveOpsInfo::GetActiveEventStatusID() const {
  std::vector<uint8_t> ids;
  for (const EventsData& e : eventStatus)
    if (e.isActive) ids.push_back(e.id);
  return ids;
}

}  // namespace Corvane::Modules::MergeEvent
