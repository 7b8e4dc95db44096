/*
 * Commands append one line of text to calls, the method's name and usually its argument, so a test
 * can compare a whole sequence with plain strings. Queries leave no entry: readiness, the reward
 * amount and the network's name are answered silently. Loads report success, while shows report
 * failure and raise no event, so a test that needs an ad to run its course raises the inherited
 * events itself.
 */
#pragma once
// A front of the ads module that notes every call the game makes, in order,
// and answers readiness as the test sets it.

#include <set>
#include <string>
#include <vector>

#include "services/ads/system/AdsSystem.h"

namespace adstest {

class FakeFront final : public ads::system::AdsSystemManager {
 public:
  std::vector<std::string> calls;
  std::set<std::string> ready;  // placements with a rewarded ad ready
  std::string network;

  void SetupNetwork(const std::string& name) override {
    network = name;
    calls.push_back("SetupNetwork " + name);
  }
  std::string CurrentNetworkName() const override { return network; }
  void SetConsent(bool consent) override { calls.push_back(std::string("SetConsent ") + (consent ? "true" : "false")); }
  // The age is left out of the entry: a test sees that it was set, not to what.
  void SetAge(std::int32_t) override { calls.push_back("SetAge"); }
  void SetUserId(const std::string& id) override { calls.push_back("SetUserId " + id); }
  void OpenDebugWindow() override { calls.push_back("OpenDebugWindow"); }
  void SetVerboseLogging(bool verbose) override {
    calls.push_back(std::string("SetVerboseLogging ") + (verbose ? "true" : "false"));
  }
  void Initialize() override { calls.push_back("Initialize"); }
  bool LoadInterstitialAd(const std::string& p) override {
    calls.push_back("LoadInterstitialAd " + p);
    return true;
  }
  bool LoadRewardedAd(const std::string& p) override {
    calls.push_back("LoadRewardedAd " + p);
    return true;
  }
  bool ShowInterstitialAd(const std::string& p) override {
    calls.push_back("ShowInterstitialAd " + p);
    return false;
  }
  bool ShowRewardedAd(const std::string& p) override {
    calls.push_back("ShowRewardedAd " + p);
    return false;
  }
  bool IsInterstitialAdReady(const std::string&) override { return false; }
  bool IsRewardedAdReady(const std::string& p) override { return ready.contains(p); }
  ads::system::AdRevenueStructure GetRewardAmount(const std::string&) override { return {}; }
};

}  // namespace adstest
