#pragma once
// The tracker of Facebook app events. Its events go out as app events with a
// value to sum of 0 and the caller's map completed by the custom-data
// callback's metrics, then attributes (a later key replaces an earlier one).
// Purchases go out as Facebook purchases of the product's price and currency,
// with the product's ids and the restore flags added. Facebook takes no user
// id. Initialize starts the Facebook SDK once per tracker.
//
// A failing service call is logged and the event reported as not sent.

#include <optional>

#include "services/analytics/inhouse/AnalyticTracker.h"

namespace Corvane::Engine::Modules::Analytics::Facebook {

class FacebookAnalyticsTracker : public Implementation::AnalyticTracker {
 public:
  static constexpr const char* kModuleName = "Facebook";

  explicit FacebookAnalyticsTracker(Settings settings = {.moduleName = kModuleName})
      : AnalyticTracker(std::move(settings)) {}

  std::string LOG_TAG() const override { return "[FacebookAnalyticsTracker]"; }

  // Starts the Facebook SDK and marks the tracker ready.
  void Init();
  void Initialize() override;
  void SetLogDetail(bool allowLogging, engine::LogType logLevel) override;
  void SetPreInitData(const DataMap& data) override;
  void SetUserId(const std::string& userId) override;
  bool TrackEvent(const std::string& eventName) override;
  bool TrackEvent(const std::string& eventName, const DataMap& parameters) override;
  bool TrackEvent(const std::string& eventName, const std::vector<std::string>& args) override;
  bool TrackEvent(const std::string& eventName, const DataMap& dataOrMatic, const DataMap& dataOrAttribute) override;
  bool TrackIAP(const Product& product, const DataMap& data, bool restoreFlag) override;
  bool TrackIAP(const std::string& eventName, const Product& product, const DataMap& data, bool restoreFlag) override;

  // The one call that hands an app event to the Facebook SDK, as given: no
  // filter, no default properties. False with no SDK; the SDK's own failure
  // reaches the caller. The analytics front's segment events leave here too.
  bool LogAppEvent(const std::string& eventName, std::optional<float> valueToSum, const DataMap& parameters);
  // The SDK has started (a frame after Init asked it to).
  bool SdkInitialized() const;

 private:
  DataMap GetUpdatedDataWithDefaultParameters(const std::string& eventName, const DataMap& data) const;
};

}  // namespace Corvane::Engine::Modules::Analytics::Facebook
