#pragma once
// The common base of the ads module's network adapters: the placement table
// (placement name -> the network's ad unit id) built from the rows of this
// platform's store, and the hooks every adapter fills in.
//
// An adapter is made with its rows, then started (its network's callbacks
// attached); it detaches when it is destroyed:
//
//   auto appLovin = std::make_shared<AppLovinAdManager>(rows, PlatformMediation());
//   appLovin->Start();
//   ads::system::AddNetwork({appLovin->NetworkName(), appLovin});

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "services/ads/system/AdsSystem.h"

namespace ads::adapters {

// The store a placement row is for. The game runs as AndroidGooglePlayStore.
enum class Store { AndroidGooglePlayStore = 0, iOSAppleStore = 1, AndroidAmazonStore = 2, WebGLPleyStore = 3 };
TRV_JSON_ENUM_NAMES(Store, AndroidGooglePlayStore, iOSAppleStore, AndroidAmazonStore, WebGLPleyStore)

// One row of an adapter's placement list.
struct PlacementData {
  std::string placementName;
  std::string adUnitID;
  Store store = Store::AndroidGooglePlayStore;
  bool operator==(const PlacementData&) const = default;
};

class AdSDKManager : public system::AdsManagerBase {
 public:
  // Builds the placement table: the rows of this platform's store, in list
  // order; a placement named twice keeps its first row (a log line with
  // logTag says so).
  AdSDKManager(std::vector<PlacementData> placementIds, std::string_view logTag);

  virtual std::string NetworkName() const = 0;
  // The adapter's log prefix; every line it writes begins with it.
  virtual std::string TAG() const = 0;

  // The start hook: attaches to the network service's callbacks.
  virtual void Start() { SubscribeToCallbacks(); }

  // The ad unit of a placement on this platform; nothing for a placement
  // without a row.
  std::optional<std::string> AdUnitOf(const std::string& placement) const;
  const std::map<std::string, std::string>& placementData() const { return placementData_; }
  Store platform() const { return platform_; }

 protected:
  virtual void SubscribeToCallbacks() = 0;
  virtual void UnsubscribeToCallbacks() = 0;

  std::vector<PlacementData> placementIds_;

 private:
  Store platform_ = Store::AndroidGooglePlayStore;
  std::map<std::string, std::string> placementData_;
};

}  // namespace ads::adapters
