#pragma once
// The in-house analytics module's manager: the caller talks to it, and it
// hands every call to each valid tracker in turn.
//
//   AnalyticManager manager;
//   manager.Place(std::make_shared<FirebaseAnalyticsTracker>());
//   manager.Place(std::make_shared<FacebookAnalyticsTracker>());
//   manager.Initialize();
//   manager.TrackEvent("level_start", DataMap{{"level", 3}});
//
// Trackers are placed beside the manager, as components on its object would
// be, and are held weakly: one that is gone is skipped. Initialize collects
// the placed trackers and initialises the valid ones; before it the manager
// has no trackers and every call does nothing. A tracker is valid while it
// still lives, its ModuleName is not in DisabledModules (exact comparison)
// and it IsActive; the list is rebuilt on every call, so a switch takes effect
// on the next one. A tracker switched off at Initialize stays uninitialised
// (and refuses every event) until Initialize runs again.
//
// Exceptions of a tracker, its service or its callback reach the caller; the
// trackers after it get no call. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "services/analytics/inhouse/Abstraction.h"
#include "services/analytics/inhouse/AnalyticTracker.h"

namespace Corvane::Engine::Modules::Analytics::Implementation {

class AnalyticManager : public Abstraction::IAnalyticManager {
 public:
  // Puts a tracker beside the manager; Initialize collects it.
  void Place(const std::shared_ptr<AnalyticTracker>& tracker);
  void set_disableModule(std::vector<std::string> names) { disableModule_ = std::move(names); }

  const std::vector<std::string>& DisabledModules() const override { return disableModule_; }
  // The trackers Initialize collected (gone ones included).
  const std::vector<std::weak_ptr<AnalyticTracker>>& AnalyticsTrackers() const { return trackers_; }
  std::vector<std::shared_ptr<AnalyticTracker>> GetValidTrackers() const;

  void Initialize() override;
  void SetLogDetail(bool allowLogging, engine::LogType logLevel) override;
  void SetPreInitData(const DataMap& data) override;
  void SetUserId(const std::string& userId) override;
  void TrackEvent(const std::string& eventName) override;
  void TrackEvent(const std::string& eventName, const std::optional<DataMap>& data) override;
  void TrackEvent(const std::string& eventName, const std::vector<std::string>& args) override;
  void TrackEvent(const std::string& eventName, const DataMap& dataOrMatic, const DataMap& dataOrAttribute) override;
  void TrackIAP(const Product& product, const DataMap& data, bool restoreFlag) override;
  void TrackIAP(const std::string& eventName, const Product& product, const DataMap& data, bool restoreFlag) override;

 private:
  std::vector<std::weak_ptr<AnalyticTracker>> placed_;
  std::vector<std::weak_ptr<AnalyticTracker>> trackers_;
  std::vector<std::string> disableModule_;
};

}  // namespace Corvane::Engine::Modules::Analytics::Implementation
