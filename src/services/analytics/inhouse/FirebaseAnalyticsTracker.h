#pragma once
// The tracker of Firebase Analytics. Its events go out with their map as
// event parameters (integers as integer parameters, floats as floating ones,
// everything else as text); the custom-data callback's metrics and
// attributes become user properties before every event. Purchases are not
// tracked on Firebase (always false). The Firebase app itself is started
// elsewhere; Initialize only marks the tracker ready.
//
// The user id goes out only while ids may leave (ConsentGate.h); before that
// it is logged and dropped. A failing service call is logged and the event
// reported as not sent.

#include "services/analytics/inhouse/AnalyticTracker.h"
#include "services/analytics/inhouse/ConsentGate.h"

namespace Corvane::Engine::Modules::Analytics::Firebase {

class FirebaseAnalyticsTracker : public Implementation::AnalyticTracker {
 public:
  static constexpr const char* kModuleName = "Firebase";

  explicit FirebaseAnalyticsTracker(Settings settings = {.moduleName = kModuleName},
                                    IdsMayLeave idsMayLeave = ConsentNotReceived);

  void set_idsMayLeave(IdsMayLeave idsMayLeave) { idsMayLeave_ = std::move(idsMayLeave); }

  std::string LOG_TAG() const override { return "[FirebaseAnalyticsTracker]"; }

  void Init() {}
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

  // The one call that hands an event to Firebase Analytics, as given: no
  // filter, no user properties; with no parameters, the name alone. False
  // with no service; the service's own failure reaches the caller. The
  // analytics front's Firebase events leave here too.
  bool LogEvent(const std::string& eventName, const DataMap& parameters);

 private:
  IdsMayLeave idsMayLeave_;
};

}  // namespace Corvane::Engine::Modules::Analytics::Firebase
