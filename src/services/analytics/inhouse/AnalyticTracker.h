#pragma once
// What every tracker shares: its switches (module name, active, purchases
// tracked, the block or allow list of event names), the custom-data callback,
// and the helpers of the concrete trackers: the event filter, the pairing of a
// flat key, value list and the merge of two maps.
//
// The list of event names is a block list while IsAllowAll is set (the
// default) and an allow list while it is cleared. Every TrackEvent form asks
// the filter first; a tracker not yet initialised refuses everything.

#include <string>
#include <vector>

#include "services/analytics/inhouse/Abstraction.h"

namespace Corvane::Engine::Modules::Analytics::Implementation {

class AnalyticTracker : public Abstraction::IAnalyticTracker {
 public:
  // The settings a scene object would carry.
  struct Settings {
    std::string moduleName;
    bool isActive = true;
    bool shouldTrackIAP = true;
    bool isAllAllow = true;
    std::vector<std::string> whiteOrBlackList;
  };

  explicit AnalyticTracker(Settings settings) : settings_(std::move(settings)) {}

  void set_CustomDataRetrieverForTracker(Abstraction::GetCustomData retriever) override {
    retriever_ = std::move(retriever);
  }
  bool ShouldTrackIAP() const override { return settings_.shouldTrackIAP; }
  void set_ShouldTrackIAP(bool value) override { settings_.shouldTrackIAP = value; }
  bool IsActive() const override { return settings_.isActive; }
  void set_IsActive(bool value) override { settings_.isActive = value; }
  const std::string& ModuleName() const override { return settings_.moduleName; }
  bool IsInitialized() const override { return initialized_; }
  bool IsAllowAll() const override { return settings_.isAllAllow; }
  const std::vector<std::string>& WhiteOrBlackList() const override { return settings_.whiteOrBlackList; }

  virtual std::string LOG_TAG() const { return "[AnalyticTracker]"; }

  // True when the event may go to this tracker's service; a refusal is logged.
  bool CheckEventWhiteListed(const std::string& eventName) const;
  // Pairs of key (even place) and value; a later pair replaces an earlier
  // value of its key. An odd count throws std::invalid_argument
  // ("<LOG_TAG> - Key-value pairs are not balanced.").
  TextMap ConvertParamsToDictionary(const std::vector<std::string>& keyValues) const;
  // Every key of both, in order of first appearance; second's value wins.
  static DataMap MergeDictionary(const DataMap& first, const DataMap& second);

 protected:
  // The callback's (metrics, attributes); two empty maps without one.
  void CustomData(const std::string& eventName, DataMap& metrics, DataMap& attributes) const;
  void set_IsInitialized(bool value) { initialized_ = value; }

 private:
  Settings settings_;
  Abstraction::GetCustomData retriever_;
  bool initialized_ = false;
};

}  // namespace Corvane::Engine::Modules::Analytics::Implementation
