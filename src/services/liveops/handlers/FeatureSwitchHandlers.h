#pragma once
// The small remote-configuration handlers of the live-ops switches: each keeps
// its key's last JSON text in the preference store and parses it into a plain
// record with built-in defaults, so its feature has a record from the first
// use, online or not. Each takes over the registry's stand-in of its name
// (DataHandlerStandIns.h): the live-ops module puts one of each in the
// registry for the run (InstallHandlersForRun), and the registry's property
// hands it out; the accessors at the end give it with its own type.
//
//   if (auto* versions = liveops::handlers::Reward())
//     Fetch(RewardConstants::RewardDataFileName, versions->record().rewardDataVersion);

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/RemoteConfig.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/json/JsonRecord.h"

namespace liveops::handlers {

using ::Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler;

// ------------------------------------------------------------------ Balancy

// Cached and parsed only: nothing reads the switch.
struct BalancyFirebaseData {
  TRV_JSON_FIELDS(BalancyFirebaseData, killSwitch)
  bool killSwitch = true;
};

class BalancyFirebaseDataHandler : public RemoteConfigRecordHandler<BalancyFirebaseData, ::BalancyFirebaseDataHandler> {
 public:
  static constexpr std::string_view BalancyFirebaseDataPP = "BalancyFirebaseData";
  BalancyFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(BalancyFirebaseDataPP)) {}
  const BalancyFirebaseData& balancyFirebaseData() const { return record(); }
};

// ------------------------------------------------------------------ common reward data versions

// The common reward files and the preferences of the versions on the device.
struct RewardConstants {
  static constexpr std::string_view RewardsFolderName = "Rewards/";
  static constexpr std::string_view RewardDataFileName = "Rewards/RewardData";
  static constexpr std::string_view RewardDataVersionPP = "CommonRewardDataVersion";
  static constexpr std::string_view RewardGroupDataFileName = "Rewards/RewardGroupData";
  static constexpr std::string_view RewardGroupDataVersionPP = "CommonRewardGroupDataVersion";
};

// The versions of the reward data and reward group files to fetch.
struct RewardFirebaseData {
  TRV_JSON_FIELDS(RewardFirebaseData, rewardDataVersion, rewardGroupDataVersion)
  std::string rewardDataVersion = "V_1.0";
  std::string rewardGroupDataVersion = "V_1.0";
};

class RewardFirebaseDataHandler : public RemoteConfigRecordHandler<RewardFirebaseData, ::RewardFirebaseDataHandler> {
 public:
  static constexpr std::string_view RewardFirebaseDataPP = "RewardFirebaseData";
  RewardFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(RewardFirebaseDataPP)) {}
  const RewardFirebaseData& rewardFirebaseData() const { return record(); }
};

// ------------------------------------------------------------------ customised interstitials

struct CustomizedInterstitialFirebaseData {
  TRV_JSON_FIELDS(CustomizedInterstitialFirebaseData, enableFeature, usdValue)
  bool enableFeature = false;
  // Interstitials show only to players who have spent less than this (US dollars).
  double usdValue = 10.0;
};

class CustomizedInterstitialFirebaseDataHandler
    : public RemoteConfigRecordHandler<CustomizedInterstitialFirebaseData,
                                       ::CustomizedInterstitialFirebaseDataHandler> {
 public:
  static constexpr std::string_view FirebaseCustomizedInterstitialDataPP = "FirebaseCustomizedInterstitialData";
  CustomizedInterstitialFirebaseDataHandler()
      : RemoteConfigRecordHandler(std::string(FirebaseCustomizedInterstitialDataPP)) {}
  const CustomizedInterstitialFirebaseData& customizedInterstitialFirebaseData() const { return record(); }
};

// The customised interstitial decision, from the handler above.
class CustomizedInterstitialManager : public ::CustomizedInterstitialManager {
 public:
  // The record's enableFeature; false without the handler.
  bool IsFeatureEnabled() const;
  // CanShowIntersitialAds(): true only while the player's lifetime spending is
  // below the record's usdValue.
  bool ShallDisplayInterstitial() const;
  // The decision for a spending and a threshold: the threshold is met when it
  // is at most the spending, compared as doubles.
  static bool CanShowIntersitialAds(float totalUsdSpentOnIap, double usdValue);
};

// ------------------------------------------------------------------ the plane

struct PlaneFirebaseData {
  TRV_JSON_FIELDS(PlaneFirebaseData, killSwitch)
  bool killSwitch = false;
};

class PlaneFirebaseDataHandler : public RemoteConfigRecordHandler<PlaneFirebaseData, ::PlaneFirebaseDataHandler> {
 public:
  static constexpr std::string_view PlaneFeatureFirebaseDataPP = "planeFeatureFirebaseData";
  PlaneFirebaseDataHandler();
  const PlaneFirebaseData& planeFirebaseData() const { return record(); }
  // The pattern's apply with the plane's two log lines around the parse.
  void SetPlaneFeatureData();
  void ReceiveRemoteData(std::string_view rawJson) override;
  void ApplyStoredData() override { SetPlaneFeatureData(); }
};

// ------------------------------------------------------------------ per-platform store variables

// The build's store (StoresHandler.GetCurrentStore answers GooglePlay).
enum class Store : int { GooglePlay = 0, Amazon = 1, AppleAppStore = 2, GooglePlayPC = 3, Samsung = 4 };
TRV_JSON_ENUM_NAMES(Store, GooglePlay, Amazon, AppleAppStore, GooglePlayPC, Samsung)
inline constexpr Store kCurrentStore = Store::GooglePlay;

struct PlatformVariables {
  TRV_JSON_FIELDS(PlatformVariables, platform, platformName, store, versionCode, appLink)
  int platform = 0;  // the engine's platform code; 11 is Android
  std::string platformName;
  Store store = Store::GooglePlay;
  int32_t versionCode = 0;  // above the build's own: an update is available
  std::string appLink;
};

struct PlatformVariablesFirebaseData {
  TRV_JSON_FIELDS(PlatformVariablesFirebaseData, platformVariables)
  std::optional<std::vector<PlatformVariables>> platformVariables;

  // The first Android entry of the build's store; nothing when the list is
  // missing, empty or has none.
  std::optional<PlatformVariables> GetVariableForCurrentPlatform() const;
};

// Reads with the general JSON library's reader (any letter case, store names).
class PlatformVariablesFirebaseDataHandler
    : public RemoteConfigRecordHandler<PlatformVariablesFirebaseData, ::PlatformVariablesFirebaseDataHandler> {
 public:
  static constexpr std::string_view PlatformVariablesFirebasePP = "PlatformVariablesFirebase";
  PlatformVariablesFirebaseDataHandler()
      : RemoteConfigRecordHandler(std::string(PlatformVariablesFirebasePP), engine::JsonReadOptions::Lenient()) {}
  const PlatformVariablesFirebaseData& platformVariablesFirebaseData() const { return record(); }
};

// ------------------------------------------------------------------ welcome back

struct WelcomeBackFirebaseData {
  TRV_JSON_FIELDS(WelcomeBackFirebaseData, killSwitch, gemsToGive, inActiveDays)
  bool killSwitch = false;  // switches the reward off
  int32_t gemsToGive = 5;
  int32_t inActiveDays = 17;  // days of absence, with fractions, the reward needs
  bool IsKillSwitchEnabled() const { return killSwitch; }
};

class WelcomeBackFirebaseDataHandler
    : public RemoteConfigRecordHandler<WelcomeBackFirebaseData, ::WelcomeBackFirebaseDataHandler> {
 public:
  static constexpr std::string_view WelcomeBackFirebasePP = "WelcomeBackFirebase";
  WelcomeBackFirebaseDataHandler();
  const WelcomeBackFirebaseData& welcomeBackFirebaseData() const { return record(); }
  // The saved "WelcomeBackFirebase" text, or the default record's JSON while
  // none is saved; the dispatcher stores a new value through the setter.
  std::string WelcomeBackDataFirebase() const { return firebaseData(); }
  void set_WelcomeBackDataFirebase(std::string_view json) { set_firebaseData(json); }
  // Parses WelcomeBackDataFirebase into the record (the defaults when it
  // gives none), logging the text it read.
  void SetWelcomeBackData();
  void ReceiveRemoteData(std::string_view rawJson) override;
  void ApplyStoredData() override { SetWelcomeBackData(); }
};

// ------------------------------------------------------------------ test colour

struct TestColorRemoteConfigData {
  TRV_JSON_FIELDS(TestColorRemoteConfigData, killSwitch, colorval)
  bool killSwitch = false;
  int colorval = 0;
};

// Unlike the pattern, only a text that gives a record is cached; a bad text
// leaves the default record and the earlier text.
class TestColorFirebaseDataHandler : public ::TestColorFirebaseDataHandler {
 public:
  static constexpr std::string_view TestColorDataPP = "TestColorRemoteConfigData";
  TestColorFirebaseDataHandler();
  const TestColorRemoteConfigData& TestColorData() const { return data_; }
  void SetTestColorData(std::string_view json);

  void ReceiveRemoteData(std::string_view rawJson) override { SetTestColorData(rawJson); }
  void ApplyStoredData() override;

 private:
  TestColorRemoteConfigData data_;
};

// ------------------------------------------------------------------ the registry's objects

// The handlers above as the registry holds them; null when it has none of
// this kind (before the live-ops module put them in).
BalancyFirebaseDataHandler* Balancy();
RewardFirebaseDataHandler* Reward();
CustomizedInterstitialFirebaseDataHandler* CustomizedInterstitialData();
CustomizedInterstitialManager* CustomizedInterstitial();
PlaneFirebaseDataHandler* Plane();
PlatformVariablesFirebaseDataHandler* PlatformVariablesData();
WelcomeBackFirebaseDataHandler* WelcomeBack();
TestColorFirebaseDataHandler* TestColor();

// What contracts::RemoteConfig answers from them.
std::optional<contracts::PlatformVariables> CurrentPlatformVariables();
std::optional<contracts::RemoteConfig::WelcomeBackData> WelcomeBackRecord();

}  // namespace liveops::handlers
