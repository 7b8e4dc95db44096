#pragma once
// The theme's remote record and its handler.
//
// The record arrives under the remote-configuration key "TRV_Themes" and is
// cached as JSON under "ThemesABFirebaseData", so a theme switched on remotely
// is read from the cache at the next start (the start-up check runs before
// the new value arrives). The handler takes over the registry's stand-in
// ::ThemesABLiveOpsManager (see ThemesDependencies), so the dispatcher's
// ReceiveRemoteData / ApplyStoredData reach it:
//
//   ReceiveRemoteData(value)  LiveOpsDataPP = value, then SetFirebaseData()
//   ApplyStoredData()         SetFirebaseData() on the cached text

#include <string>
#include <string_view>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/json/JsonRecord.h"

namespace Corvane::ThemesAB::LiveOps::Modal {

struct ThemesABLiveOpsData {
  TRV_JSON_FIELDS(ThemesABLiveOpsData, isThemeEnabled, themeVersion)
  bool isThemeEnabled = false;
  // The theme bundle's version folder on the content server; after a load it
  // is the saved bundle version.
  std::string themeVersion = "V_1.0";
};

class ThemesABLiveOpsManager : public ::ThemesABLiveOpsManager {
 public:
  static constexpr std::string_view RemoteConfigKey = "TRV_Themes";
  static constexpr std::string_view ThemesABFirebaseDataPP = "ThemesABFirebaseData";

  // Parses whatever is cached, so the record is usable from the first read.
  ThemesABLiveOpsManager();

  const std::string rawDefaultData;
  // Never empty once built.
  ThemesABLiveOpsData LiveOpsData;

  // The cached text, or the default record's JSON while nothing is cached.
  std::string LiveOpsDataPP() const;
  void set_LiveOpsDataPP(std::string_view text);
  // Parses the cached text; a text that gives no record (empty, not JSON, not
  // an object) leaves a default record: theme off.
  void SetFirebaseData();

  void ReceiveRemoteData(std::string_view rawJson) override;
  void ApplyStoredData() override;
};

}  // namespace Corvane::ThemesAB::LiveOps::Modal
