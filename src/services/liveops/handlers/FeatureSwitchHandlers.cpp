/*
 * Carries the switches' records from text to decision. The plane and the welcome-back reward parse
 * at construction and again after each remote value, which is saved before it is applied; the test
 * colour works the other way round and saves only a text it could parse. The interstitial manager
 * and the two functions at the end keep no copy of a record: each call looks the handler up and
 * uses its current record, with a fallback when there is none.
 */
#include "services/liveops/handlers/FeatureSwitchHandlers.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "engine/core/Log.h"
#include "services/liveops/handlers/RegisteredHandler.h"
#include "state/global/Global.h"

namespace liveops::handlers {

namespace {

// The UTC time as the remote configuration's log lines write it.
std::string UtcNow() {
  // One clock reading feeds both the seconds and the milliseconds; two readings could fall on
  // either side of a second and print a time that never was.
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  // gmtime_r fills the local struct, whereas gmtime would use a static one that other calls can
  // overwrite.
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  char withMillis[40];
  // The padding keeps the fraction's place value: 7 milliseconds print as .007, not .7.
  std::snprintf(withMillis, sizeof withMillis, "%s.%03d", text, static_cast<int>(millis));
  return withMillis;
}

}  // namespace

// ------------------------------------------------------------------ customised interstitials

bool CustomizedInterstitialManager::IsFeatureEnabled() const {
  const CustomizedInterstitialFirebaseDataHandler* handler = CustomizedInterstitialData();
  return handler && handler->customizedInterstitialFirebaseData().enableFeature;
}

// Does not look at enableFeature; a caller that cares about the switch asks IsFeatureEnabled as
// well. Without the handler the threshold is the record's built-in 10.0.
bool CustomizedInterstitialManager::ShallDisplayInterstitial() const {
  const CustomizedInterstitialFirebaseDataHandler* handler = CustomizedInterstitialData();
  const double usdValue =
      handler ? handler->customizedInterstitialFirebaseData().usdValue : CustomizedInterstitialFirebaseData{}.usdValue;
  return CanShowIntersitialAds(Global::totalUsdSpentOnIap(), usdValue);
}

bool CustomizedInterstitialManager::CanShowIntersitialAds(float totalUsdSpentOnIap, double usdValue) {
  // The condition is "has spent enough", so the answer is its opposite and a logged True means no
  // interstitial. With a threshold of 10, a spending of 9.5 shows one and exactly 10 does not. A
  // threshold of 0 is met by a spending of 0, so nobody sees one.
  const bool conditionMet = usdValue <= static_cast<double>(totalUsdSpentOnIap);
  engine::Log::Info("[No Ads][Interstitial] Current LTV - " + std::to_string(totalUsdSpentOnIap) +
                    ". Is LTV condition Matched - " + (conditionMet ? "True" : "False"));
  return !conditionMet;
}

// ------------------------------------------------------------------ the plane

PlaneFirebaseDataHandler::PlaneFirebaseDataHandler()
    : RemoteConfigRecordHandler(std::string(PlaneFeatureFirebaseDataPP)) {
  engine::Log::Info("[PlaneFeature-RC] CONSTRUCTOR at " + UtcNow());
  SetPlaneFeatureData();
}

void PlaneFirebaseDataHandler::SetPlaneFeatureData() {
  // Read only for the length in the log line; this copy is not what fills the record.
  const std::string cached = SavedKeyName(preferenceKey()).GetString();
  engine::Log::Info(
      "[PlaneFeature-RC] APPLIED (SetPlaneFeatureData) - Plane_Feature_2 data parsed and set to logic at " + UtcNow() +
      ", rawDataLength=" + std::to_string(cached.size()));
  // Has to come before the second log line, which prints killSwitch from the record this call
  // fills.
  ApplyData();
  engine::Log::Info(std::string("[PlaneFeature-RC] APPLIED DONE - PlaneFirebaseData.killSwitch=") +
                    (record().killSwitch ? "True" : "False") + " at " + UtcNow());
}

void PlaneFirebaseDataHandler::ReceiveRemoteData(std::string_view rawJson) {
  // Saved before the apply, which takes its text from the preference store and not from rawJson.
  set_firebaseData(rawJson);
  SetPlaneFeatureData();
}

// ------------------------------------------------------------------ per-platform store variables

std::optional<PlatformVariables> PlatformVariablesFirebaseData::GetVariableForCurrentPlatform() const {
  if (!platformVariables) return std::nullopt;
  constexpr int kAndroid = 11;
  // List order decides between duplicates: of two Android entries for Google Play with version
  // codes 120 and 130, in that order, the 120 one is returned. Platform and store must both match,
  // so an Android entry for Amazon is passed over. The result is a copy and does not depend on the
  // list afterwards.
  for (const PlatformVariables& entry : *platformVariables)
    if (entry.platform == kAndroid && entry.store == kCurrentStore) return entry;
  return std::nullopt;
}

// ------------------------------------------------------------------ welcome back

WelcomeBackFirebaseDataHandler::WelcomeBackFirebaseDataHandler()
    : RemoteConfigRecordHandler(std::string(WelcomeBackFirebasePP)) {
  SetWelcomeBackData();
}

void WelcomeBackFirebaseDataHandler::SetWelcomeBackData() {
  // The log line below prints the text, not the parsed fields, so a text that gives no record can
  // appear there while the record holds the defaults.
  ApplyData();
  engine::Log::Info("WelcomeBackData +++ 2 ++++ " + WelcomeBackDataFirebase());
}

void WelcomeBackFirebaseDataHandler::ReceiveRemoteData(std::string_view rawJson) {
  set_WelcomeBackDataFirebase(rawJson);
  SetWelcomeBackData();
}

// ------------------------------------------------------------------ test colour

TestColorFirebaseDataHandler::TestColorFirebaseDataHandler() { ApplyStoredData(); }

// Also called from the constructor, where a virtual call runs this class's own version and not
// that of a class derived from it.
void TestColorFirebaseDataHandler::ApplyStoredData() {
  const SavedKeyName key{std::string(TestColorDataPP)};
  // With nothing saved, the default record goes through the same setter as JSON, so once it parses
  // it is saved too and the key exists from then on. The temporary string lives until the call
  // returns, which keeps the setter's view valid.
  SetTestColorData(key.Has() ? key.GetString() : engine::ToJson(TestColorRemoteConfigData{}));
}

void TestColorFirebaseDataHandler::SetTestColorData(std::string_view json) {
  // An empty text resets the record without a warning and leaves the saved text alone. With
  // colorval 4 saved, the record shows 0 until ApplyStoredData next runs and brings the 4 back.
  if (json.empty()) {
    data_ = {};
    return;
  }
  std::optional<TestColorRemoteConfigData> parsed = engine::FromJson<TestColorRemoteConfigData>(json);
  if (!parsed) {
    engine::Log::Warning("[TestColor] Failed to parse remote config JSON: the text of \"" +
                         std::string(TestColorDataPP) + "\" is not a test colour record. Using defaults.");
    data_ = {};
    return;
  }
  data_ = *parsed;
  // Reached only after a successful parse, so a bad text cannot replace a good one. The text is
  // saved as received, not rebuilt from the record, so fields the record does not know are kept.
  SavedKeyName(std::string(TestColorDataPP)).SetString(json);
  engine::Log::Info(std::string("[TestColor] Remote config applied | killSwitch=") +
                    (data_.killSwitch ? "True" : "False") + ", colorval=" + std::to_string(data_.colorval));
}

// ------------------------------------------------------------------ the registry's objects

BalancyFirebaseDataHandler* Balancy() { return Registered<BalancyFirebaseDataHandler, ::BalancyFirebaseDataHandler>(); }
RewardFirebaseDataHandler* Reward() { return Registered<RewardFirebaseDataHandler, ::RewardFirebaseDataHandler>(); }
CustomizedInterstitialFirebaseDataHandler* CustomizedInterstitialData() {
  return Registered<CustomizedInterstitialFirebaseDataHandler, ::CustomizedInterstitialFirebaseDataHandler>();
}
CustomizedInterstitialManager* CustomizedInterstitial() {
  return Registered<CustomizedInterstitialManager, ::CustomizedInterstitialManager>();
}
PlaneFirebaseDataHandler* Plane() { return Registered<PlaneFirebaseDataHandler, ::PlaneFirebaseDataHandler>(); }
PlatformVariablesFirebaseDataHandler* PlatformVariablesData() {
  return Registered<PlatformVariablesFirebaseDataHandler, ::PlatformVariablesFirebaseDataHandler>();
}
WelcomeBackFirebaseDataHandler* WelcomeBack() {
  return Registered<WelcomeBackFirebaseDataHandler, ::WelcomeBackFirebaseDataHandler>();
}
TestColorFirebaseDataHandler* TestColor() {
  return Registered<TestColorFirebaseDataHandler, ::TestColorFirebaseDataHandler>();
}

// Nothing comes back in two cases a caller cannot tell apart: no handler is registered, or the
// list has no entry for this platform and store.
std::optional<contracts::PlatformVariables> CurrentPlatformVariables() {
  const PlatformVariablesFirebaseDataHandler* handler = PlatformVariablesData();
  if (!handler) return std::nullopt;
  std::optional<PlatformVariables> entry = handler->platformVariablesFirebaseData().GetVariableForCurrentPlatform();
  if (!entry) return std::nullopt;
  return contracts::PlatformVariables{entry->versionCode, entry->appLink};
}

// Nothing means only that the handler is absent. A record with killSwitch on is still returned, so
// the caller has to test the flag before giving gems.
std::optional<contracts::RemoteConfig::WelcomeBackData> WelcomeBackRecord() {
  const WelcomeBackFirebaseDataHandler* handler = WelcomeBack();
  if (!handler) return std::nullopt;
  const WelcomeBackFirebaseData& record = handler->welcomeBackFirebaseData();
  return contracts::RemoteConfig::WelcomeBackData{record.killSwitch, record.gemsToGive, record.inActiveDays};
}

}  // namespace liveops::handlers
