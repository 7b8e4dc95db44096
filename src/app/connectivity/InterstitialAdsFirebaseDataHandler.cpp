/*
 * Keeps the interstitial settings twice, as saved JSON text and as the parsed record that callers
 * read. Storing text alone does not change the record; SetInterstitialData has to follow.
 */
#include "app/connectivity/InterstitialAdsFirebaseDataHandler.h"

#include <optional>
#include <utility>

#include "core/registry/DependencyResolver.h"
#include "state/global/Global.h"

namespace Corvane::Tarvello::InterstitialAds {

InterstitialAdsFirebaseDataHandler::InterstitialAdsFirebaseDataHandler()
    : rawDefaultData(engine::ToJson(InterstitialAdsFirebaseData{})) {
  // With nothing saved this parses the default record's own JSON, which gives enableFeature true,
  // adIntervel 2 and unlockAtXp 5.
  SetInterstitialData();
}

std::string InterstitialAdsFirebaseDataHandler::FirebaseInterstitialEventData() const {
  return Global::CatalogueKey(INTERSTITIAL_ADS_FIREBASE_DATA_PP).GetString(rawDefaultData);
}

void InterstitialAdsFirebaseDataHandler::set_FirebaseInterstitialEventData(std::string_view json) {
  Global::CatalogueKey(INTERSTITIAL_ADS_FIREBASE_DATA_PP).SetString(json);
}

void InterstitialAdsFirebaseDataHandler::SetInterstitialData() {
  std::optional<InterstitialAdsFirebaseData> parsed =
      engine::FromJson<InterstitialAdsFirebaseData>(FirebaseInterstitialEventData());
  // A failed parse resets all the fields and does not keep the previous settings.
  interstitialEventFirebaseData_ = parsed ? std::move(*parsed) : InterstitialAdsFirebaseData{};
}

void InterstitialAdsFirebaseDataHandler::ReceiveRemoteData(std::string_view rawJson) {
  // Stored first, since the parse reads the saved text.
  set_FirebaseInterstitialEventData(rawJson);
  SetInterstitialData();
}

void InterstitialAdsDependencies::Initialize() {
  ::DependencyResolver::Register<::InterstitialAdsFirebaseDataHandler,
                                 ::Corvane::Tarvello::InterstitialAds::InterstitialAdsFirebaseDataHandler>();
}

std::shared_ptr<::Corvane::Tarvello::InterstitialAds::InterstitialAdsFirebaseDataHandler>
InterstitialAdsDependencies::InterstitialAdsFirebaseDataHandler() {
  // The registry hands out the base type; the cast gives null if the object is of another class.
  return std::dynamic_pointer_cast<::Corvane::Tarvello::InterstitialAds::InterstitialAdsFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::InterstitialAdsFirebaseDataHandler>());
}

}  // namespace Corvane::Tarvello::InterstitialAds
