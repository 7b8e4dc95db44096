#pragma once
// The tap-to-serve remote switch: one flag for the mechanic and one per street.
// The handler keeps three copies of the last record it applied (its JSON and
// its flag as 1 or 0 in the preference store, and its JSON in a file of the
// app's data folder) and restores from them, the file first, whenever a
// payload is empty, unreadable or an offline "off" that would switch off a
// mechanic the player had on. A new profile's default record (the switch off)
// is what a restore with no copy gives, so it stays unsaved in the store until
// a record other than the default is applied. The registry's
// TapMechanicsFirebaseDataHandler is one; the run's contracts::TapMechanics
// answers from it.
//
//   tap.EnsurePersistentCacheSynced("KitchenManager gate check");
//   if (tap.IsTapEnabledForCity(Global::cityID)) ...

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/json/JsonRecord.h"

namespace liveops::handlers {

struct TapMechanicsRemoteConfigData {
  TRV_JSON_FIELDS(TapMechanicsRemoteConfigData, tapMechanics, city0, city1, city2, city3, city4, city5, city6, city7,
                  city8, city9, city10, city11, city12, city13, city14, city15, city16, city17, city18, city19, city20,
                  city21, city22, city23)
  bool tapMechanics = false;
  int city0 = 0, city1 = 0, city2 = 0, city3 = 0, city4 = 0, city5 = 0, city6 = 0, city7 = 0, city8 = 0, city9 = 0,
      city10 = 0, city11 = 0, city12 = 0, city13 = 0, city14 = 0, city15 = 0, city16 = 0, city17 = 0, city18 = 0,
      city19 = 0, city20 = 0, city21 = 0, city22 = 0, city23 = 0;

  static constexpr int kCities = 24;
  // The flag of street 0 to 23; 0 for any other id.
  int GetCityFlag(int cityID) const;
  void SetCityFlag(int cityID, int value);
  bool HasAnyCityFlagSet() const;
  bool IsCityEnabled(int cityID) const { return tapMechanics && GetCityFlag(cityID) == 1; }
  static TapMechanicsRemoteConfigData Default() { return {}; }
};

class TapMechanicsFirebaseDataHandler : public ::TapMechanicsFirebaseDataHandler {
 public:
  static constexpr std::string_view TapMechanicsDataPP = "TapMechanicsRemoteConfigData";
  static constexpr std::string_view TapMechanicsValuePP = "TapMechanicsRemoteConfigValue";
  static constexpr std::string_view TapMechanicsFileName = "tap_mechanics_cache.json";
  static constexpr std::string_view ExperimentDataField = "\"experimentData\"";
  static constexpr std::string_view TapMechanicsField = "\"tapMechanics\"";
  static constexpr std::string_view CityFlagFieldPrefix = "\"city";

  // The default record made live, then restored from the caches and the
  // caches made to match it.
  TapMechanicsFirebaseDataHandler();

  static std::string DefaultJson();
  // The file's full path in the app's data folder.
  static std::string TapMechanicsFilePath();

  const TapMechanicsRemoteConfigData& TapMechanicsData() const { return data_; }

  // A payload of the dispatch pass: parsed (an experiment envelope's
  // experimentData first), made live and written to the three caches; an
  // empty or unreadable payload, or an offline "off" while the cached flag is
  // on, restores the cached record instead.
  void SetTapMechanicsData(std::string_view json);
  // The record, or nothing for an empty text or one that names no
  // tapMechanics member or does not parse.
  static std::optional<TapMechanicsRemoteConfigData> ParseTapMechanicsJson(std::string_view json);

  // Makes the caches equal the live record, when they differ.
  void EnsurePersistentCacheSynced(const std::string& reason);
  void RestoreTapMechanicsFromPersistentCache(const std::string& reason);
  bool IsTapEnabledForCity(int cityID) const { return data_.IsCityEnabled(cityID); }

  void ReceiveRemoteData(std::string_view rawJson) override { SetTapMechanicsData(rawJson); }
  // Nothing new: the cached record again.
  void ApplyStoredData() override { RestoreTapMechanicsFromPersistentCache("Stored RC data"); }

 private:
  void PersistTapMechanicsToFile(const std::string& reason);
  // With tapMechanics on, no street flag declared and none set: street 0 on.
  static void ApplyLegacyCityFlagShim(TapMechanicsRemoteConfigData& record, bool payloadDeclaresCityFlags);

  // The live record is only ever replaced through here.
  void SetLive(const TapMechanicsRemoteConfigData& record);

  TapMechanicsRemoteConfigData data_;
  // The record's version (moved by each SetLive) and the saved values'
  // change count when the caches last matched the record; 0 for never.
  uint64_t recordVersion_ = 1;
  uint64_t matchedRecord_ = 0;
  uint64_t matchedPrefs_ = 0;
};

// The registry's handler; null before the live-ops module put it in.
TapMechanicsFirebaseDataHandler* TapMechanics();

}  // namespace liveops::handlers
