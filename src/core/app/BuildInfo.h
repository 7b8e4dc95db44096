#pragma once
// The build record, packaged as the resource "BuildInfo" and written by the
// build. The settings screen shows versionCode, the update check compares it
// with the store's, the feedback mail carries appVersion and versionCode.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

struct BuildInfo {
  TRV_JSON_FIELDS(BuildInfo, packageName, packageId, appVersion, versionCode, engineVersion, releaseStage)

  static constexpr const char* ResourceName = "BuildInfo";

  std::string packageName;
  std::string packageId;
  std::string appVersion;
  int32_t versionCode = 0;
  std::string engineVersion;
  std::string releaseStage;

  // The packaged record; nothing when the resource is missing, or unreadable
  // (then with a warning in the log).
  static std::optional<BuildInfo> Load();
};
