/*
 * Passes each call on to the trackers that GetValidTrackers picks at that moment. Place only fills
 * placed_; Initialize copies that list to trackers_, which the other calls read, so a tracker
 * placed later gets nothing until Initialize runs again. The true or false that a tracker answers
 * is dropped.
 */
#include "services/analytics/inhouse/AnalyticManager.h"

#include <algorithm>

namespace Corvane::Engine::Modules::Analytics::Implementation {

// A null tracker is ignored. A tracker placed twice is listed twice and gets every call twice, so
// place each one once.
void AnalyticManager::Place(const std::shared_ptr<AnalyticTracker>& tracker) {
  if (tracker) placed_.push_back(tracker);
}

// The returned shared pointers keep the trackers alive until the caller's loop ends, even if their
// owner lets go meanwhile. The order is that of placing.
std::vector<std::shared_ptr<AnalyticTracker>> AnalyticManager::GetValidTrackers() const {
  std::vector<std::shared_ptr<AnalyticTracker>> valid;
  for (const auto& weak : trackers_) {
    std::shared_ptr<AnalyticTracker> tracker = weak.lock();
    if (!tracker) continue;
    if (std::find(disableModule_.begin(), disableModule_.end(), tracker->ModuleName()) != disableModule_.end()) {
      continue;
    }
    if (!tracker->IsActive()) continue;
    valid.push_back(std::move(tracker));
  }
  return valid;
}

void AnalyticManager::Initialize() {
  std::erase_if(placed_, [](const auto& weak) { return weak.expired(); });
  // Replaces the list instead of adding to it, so running Initialize again does not double the
  // entries.
  trackers_ = placed_;
  for (const auto& tracker : GetValidTrackers()) tracker->Initialize();
}

void AnalyticManager::SetLogDetail(bool allowLogging, engine::LogType logLevel) {
  for (const auto& tracker : GetValidTrackers()) tracker->SetLogDetail(allowLogging, logLevel);
}

void AnalyticManager::SetPreInitData(const DataMap& data) {
  for (const auto& tracker : GetValidTrackers()) tracker->SetPreInitData(data);
}

void AnalyticManager::SetUserId(const std::string& userId) {
  for (const auto& tracker : GetValidTrackers()) tracker->SetUserId(userId);
}

void AnalyticManager::TrackEvent(const std::string& eventName) {
  for (const auto& tracker : GetValidTrackers()) tracker->TrackEvent(eventName);
}

void AnalyticManager::TrackEvent(const std::string& eventName, const std::optional<DataMap>& data) {
  for (const auto& tracker : GetValidTrackers()) {
    // An empty map still counts as data and takes the form with parameters; only nullopt selects
    // the name alone.
    if (data) {
      tracker->TrackEvent(eventName, *data);
    } else {
      tracker->TrackEvent(eventName);
    }
  }
}

void AnalyticManager::TrackEvent(const std::string& eventName, const std::vector<std::string>& args) {
  for (const auto& tracker : GetValidTrackers()) {
    if (args.empty()) {
      tracker->TrackEvent(eventName);
    } else {
      tracker->TrackEvent(eventName, args);
    }
  }
}

void AnalyticManager::TrackEvent(const std::string& eventName, const DataMap& dataOrMatic,
                                 const DataMap& dataOrAttribute) {
  for (const auto& tracker : GetValidTrackers()) tracker->TrackEvent(eventName, dataOrMatic, dataOrAttribute);
}

// ShouldTrackIAP is not read here; acting on it is left to the tracker.
void AnalyticManager::TrackIAP(const Product& product, const DataMap& data, bool restoreFlag) {
  for (const auto& tracker : GetValidTrackers()) tracker->TrackIAP(product, data, restoreFlag);
}

void AnalyticManager::TrackIAP(const std::string& eventName, const Product& product, const DataMap& data,
                               bool restoreFlag) {
  for (const auto& tracker : GetValidTrackers()) tracker->TrackIAP(eventName, product, data, restoreFlag);
}

}  // namespace Corvane::Engine::Modules::Analytics::Implementation
