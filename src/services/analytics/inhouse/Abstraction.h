#pragma once
// The in-house analytics module's two faces: the manager a caller talks to
// (IAnalyticManager) and the trackers, one per analytics service, that the
// manager hands every call to (IAnalyticTracker). It separates what to track
// from which service receives it.
//
// A tracker's TrackEvent and TrackIAP answer true when the call reached its
// service; the manager's answer nothing. Nothing is queued or retried.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/analytics/inhouse/AnalyticValue.h"

namespace Corvane::Engine::Modules::Analytics {

// The store client's product record, as far as the module reads it.
struct Product {
  std::string storeSpecificId;
  std::string localizedTitle;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  std::string transactionID;
  std::string appleOriginalTransactionID;
  bool appleProductIsRestored = false;
};

namespace Abstraction {

// Asked with an event's name; fills the metrics and the attributes a tracker
// adds to it (as user properties on Firebase, as parameters on Facebook).
using GetCustomData =
    std::function<void(const std::string& eventName, DataMap& propertyOrMetric, DataMap& propertyOrAttribute)>;

class IAnalyticManager {
 public:
  virtual ~IAnalyticManager() = default;
  virtual const std::vector<std::string>& DisabledModules() const = 0;
  virtual void Initialize() = 0;
  virtual void SetLogDetail(bool allowLogging, engine::LogType logLevel) = 0;
  virtual void SetPreInitData(const DataMap& data) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void TrackEvent(const std::string& eventName) = 0;
  // No map (nullopt) is the name-only form.
  virtual void TrackEvent(const std::string& eventName, const std::optional<DataMap>& data) = 0;
  // No or an empty list is the name-only form; an odd count throws
  // std::invalid_argument from the first tracker that converts it.
  virtual void TrackEvent(const std::string& eventName, const std::vector<std::string>& args) = 0;
  virtual void TrackEvent(const std::string& eventName, const DataMap& dataOrMatic, const DataMap& dataOrAttribute) = 0;
  virtual void TrackIAP(const Product& product, const DataMap& data, bool restoreFlag) = 0;
  virtual void TrackIAP(const std::string& eventName, const Product& product, const DataMap& data,
                        bool restoreFlag) = 0;
};

class IAnalyticTracker {
 public:
  virtual ~IAnalyticTracker() = default;
  virtual void set_CustomDataRetrieverForTracker(GetCustomData retriever) = 0;
  virtual bool ShouldTrackIAP() const = 0;
  virtual void set_ShouldTrackIAP(bool value) = 0;
  virtual bool IsActive() const = 0;
  virtual void set_IsActive(bool value) = 0;
  virtual const std::string& ModuleName() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsAllowAll() const = 0;
  virtual const std::vector<std::string>& WhiteOrBlackList() const = 0;

  virtual void Initialize() = 0;
  virtual void SetLogDetail(bool allowLogging, engine::LogType logLevel) = 0;
  virtual void SetPreInitData(const DataMap& data) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual bool TrackEvent(const std::string& eventName) = 0;
  virtual bool TrackEvent(const std::string& eventName, const DataMap& parameters) = 0;
  virtual bool TrackEvent(const std::string& eventName, const std::vector<std::string>& args) = 0;
  virtual bool TrackEvent(const std::string& eventName, const DataMap& dataOrMatic, const DataMap& dataOrAttribute) = 0;
  virtual bool TrackIAP(const Product& product, const DataMap& data, bool restoreFlag) = 0;
  virtual bool TrackIAP(const std::string& eventName, const Product& product, const DataMap& data,
                        bool restoreFlag) = 0;
};

}  // namespace Abstraction
}  // namespace Corvane::Engine::Modules::Analytics
