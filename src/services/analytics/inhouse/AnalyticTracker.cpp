/*
 * Decides whether an event may go out and prepares the maps that travel with it. The filter reads
 * the tracker's own flag and list and sends nothing itself, so the concrete trackers call it
 * before their other work. Pairing and merging both keep keys in first-seen order and let the
 * later value win.
 */
#include "services/analytics/inhouse/AnalyticTracker.h"

#include <algorithm>
#include <stdexcept>

namespace Corvane::Engine::Modules::Analytics::Implementation {

bool AnalyticTracker::CheckEventWhiteListed(const std::string& eventName) const {
  if (!IsInitialized()) {
    engine::Log::Info(LOG_TAG() + " - SDK is not initialized");
    return false;
  }
  const auto& list = WhiteOrBlackList();
  const bool listed = std::find(list.begin(), list.end(), eventName) != list.end();
  // With the list {"a"} and IsAllowAll true, "a" is refused and "b" passes; with IsAllowAll false
  // it is the reverse, and an empty list then refuses every event.
  if (listed && IsAllowAll()) {
    engine::Log::Info(LOG_TAG() + " - Event: " + eventName + " is black-listed for this SDK.");
    return false;
  }
  if (!listed && !IsAllowAll()) {
    engine::Log::Info(LOG_TAG() + " - Event: " + eventName + " is not white-listed for this SDK.");
    return false;
  }
  return true;
}

TextMap AnalyticTracker::ConvertParamsToDictionary(const std::vector<std::string>& keyValues) const {
  // An even count is what keeps keyValues[i + 1] in range in the loop below.
  if (keyValues.size() % 2 != 0) throw std::invalid_argument(LOG_TAG() + " - Key-value pairs are not balanced.");
  TextMap pairs;
  for (size_t i = 0; i < keyValues.size(); i += 2) {
    auto same = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == keyValues[i]; });
    if (same != pairs.end()) {
      same->second = keyValues[i + 1];
    } else {
      pairs.emplace_back(keyValues[i], keyValues[i + 1]);
    }
  }
  return pairs;
}

DataMap AnalyticTracker::MergeDictionary(const DataMap& first, const DataMap& second) {
  DataMap merged = first;
  for (const auto& [key, value] : second) merged.Set(key, value);
  return merged;
}

void AnalyticTracker::CustomData(const std::string& eventName, DataMap& metrics, DataMap& attributes) const {
  if (retriever_) retriever_(eventName, metrics, attributes);
}

}  // namespace Corvane::Engine::Modules::Analytics::Implementation
