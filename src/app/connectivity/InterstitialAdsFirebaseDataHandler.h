#pragma once
// The remote-configured interstitial settings: the live-ops setup stores the
// value of "InterstitialAdsData" here and calls SetInterstitialData; the level
// map and the no-ads feature read InterstitialEventFirebaseData.
//
// It takes over the remote-configuration registry's stand-in
// ::InterstitialAdsFirebaseDataHandler: InterstitialAdsDependencies::Initialize
// (after DataDependencies::Initialize) maps the stand-in's type to this class,
// so DataDependencies::InterstitialAdsFirebaseDataHandler() builds one of these;
// InterstitialAdsDependencies::InterstitialAdsFirebaseDataHandler() hands it
// out with its own type.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/json/JsonRecord.h"

struct InterstitialAdsFirebaseData {
  TRV_JSON_FIELDS(InterstitialAdsFirebaseData, enableFeature, adIntervel, unlockAtXp)
  // Interstitials between levels are switched on.
  bool enableFeature = true;
  // Levels attempted in this app session from which an interstitial may show.
  int adIntervel = 2;
  // The lowest player level at which interstitials may show.
  int unlockAtXp = 5;
};

namespace Corvane::Tarvello::InterstitialAds {

class InterstitialAdsFirebaseDataHandler : public ::InterstitialAdsFirebaseDataHandler {
 public:
  static constexpr const char* INTERSTITIAL_ADS_FIREBASE_DATA_PP = "InterstitialEventFirebaseData";

  InterstitialAdsFirebaseDataHandler();

  // The JSON text of a default record.
  std::string rawDefaultData;

  const InterstitialAdsFirebaseData& InterstitialEventFirebaseData() const { return interstitialEventFirebaseData_; }
  void set_InterstitialEventFirebaseData(InterstitialAdsFirebaseData data) {
    interstitialEventFirebaseData_ = std::move(data);
  }

  // The saved remote text, rawDefaultData while none is saved.
  std::string FirebaseInterstitialEventData() const;
  void set_FirebaseInterstitialEventData(std::string_view json);

  // Parses the saved text into the current settings; a text that gives no
  // record (not JSON, not an object) leaves a default record.
  void SetInterstitialData();

  // The dispatcher's entry: stores the text and applies it.
  void ReceiveRemoteData(std::string_view rawJson) override;

 private:
  InterstitialAdsFirebaseData interstitialEventFirebaseData_;
};

class InterstitialAdsDependencies {
 public:
  // Re-maps the registry's InterstitialAdsFirebaseDataHandler to the class
  // above. Runs after DataDependencies::Initialize and before anything
  // resolves it.
  static void Initialize();
  // The shared handler; null before the registry knows it (or when another
  // class was mapped).
  static std::shared_ptr<::Corvane::Tarvello::InterstitialAds::InterstitialAdsFirebaseDataHandler>
  InterstitialAdsFirebaseDataHandler();
};

}  // namespace Corvane::Tarvello::InterstitialAds
