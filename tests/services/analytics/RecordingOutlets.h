/*
 * Records the manager's calls instead of sending them: each sending override appends its arguments
 * to the public list of its service. A test hands the object to the manager through set_outlets,
 * keeps its own shared pointer, makes its calls and then reads the lists. Order is kept within a
 * list but not between two lists. Nothing here empties them, so a test that works in steps
 * compares sizes or takes a new recorder.
 */
#pragma once
// The outside services of the analytics front as a test sees them: every
// call each service received, in order, and switches for whether Facebook
// and Firebase answer as ready.

#include <optional>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsOutlets.h"

namespace analyticstest {

// One shape for four services: each recorded call fills either properties or texts and leaves the
// other empty.
struct SentEvent {
  std::string name;
  analytics::AnalyticsProperties properties;  // GameStateLabs, Firebase
  analytics::TextPairs texts;                 // Facebook, the attribution service
  std::optional<float> valueToSum;

  // The value sent under `key`, or nullopt when the event has no such key.
  std::optional<analytics::AnalyticsValue> Value(const std::string& key) const {
    // The first match wins, with properties searched before texts. A text is wrapped as an
    // AnalyticsValue, so a test compares both sorts in the same way.
    for (const auto& [k, v] : properties)
      if (k == key) return v;
    for (const auto& [k, v] : texts)
      if (k == key) return analytics::AnalyticsValue(v);
    return std::nullopt;
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& p : properties) keys.push_back(p.first);
    for (const auto& p : texts) keys.push_back(p.first);
    return keys;
  }
};

class RecordingOutlets : public analytics::AnalyticsOutlets {
 public:
  void TrackGameStateLabsEvent(const std::string& eventName, const analytics::AnalyticsProperties& p) override {
    gameStateLabs.push_back({eventName, p, {}, std::nullopt});
  }
  // Both Firebase questions share one flag, so a started core with analytics not yet ready cannot
  // be set up here.
  bool FirebaseCoreInitialized() override { return firebaseReady; }
  bool FirebaseAnalyticsReady() override { return firebaseReady; }
  // Records whatever firebaseReady says, so an event in the list while the flag is false shows
  // that the caller sent without regard to it.
  void LogFirebaseEvent(const std::string& eventName, const analytics::AnalyticsProperties& p) override {
    firebase.push_back({eventName, p, {}, std::nullopt});
  }
  bool FacebookInitialized() override { return facebookReady; }
  void LogFacebookEvent(const std::string& eventName, std::optional<float> valueToSum,
                        const analytics::TextPairs& p) override {
    facebook.push_back({eventName, {}, p, valueToSum});
  }
  void EnsureSingularStarted(const std::string& reason) override { singularReasons.push_back(reason); }
  void SendSingularEvent(const std::string& eventName, const analytics::TextPairs& data) override {
    singular.push_back({eventName, {}, data, std::nullopt});
  }

  // The name is optional because an attribution purchase may come without one; an in-house
  // purchase, kept in the same type, always has its name.
  struct Purchase {
    std::optional<std::string> eventName;
    contracts::StoreProduct product;
    analytics::TextPairs attributes;
    bool isRestored = false;
  };
  void SendSingularPurchase(const std::optional<std::string>& eventName, const contracts::StoreProduct& product,
                            const analytics::TextPairs& attributes, bool isRestored) override {
    singularPurchases.push_back({eventName, product, attributes, isRestored});
  }
  void SendSingularAdRevenue(const analytics::AdRevenueReport& report) override { adRevenue.push_back(report); }
  void TrackInHousePurchase(const std::string& eventName, const contracts::StoreProduct& product,
                            const analytics::TextPairs& attributes, bool isRestored) override {
    inHousePurchases.push_back({eventName, product, attributes, isRestored});
  }

  static std::vector<std::string> Names(const std::vector<SentEvent>& events) {
    std::vector<std::string> names;
    for (const SentEvent& e : events) names.push_back(e.name);
    return names;
  }

  // Read anew at each question, so a test can switch a service off or on between two calls.
  bool firebaseReady = true;
  bool facebookReady = true;
  std::vector<SentEvent> gameStateLabs, firebase, facebook, singular;
  std::vector<std::string> singularReasons;
  std::vector<Purchase> singularPurchases, inHousePurchases;
  std::vector<analytics::AdRevenueReport> adRevenue;
};

}  // namespace analyticstest
