/*
 * Wipes the profile around a small set of developer settings: they are read into memory, the wipe
 * runs, and they are written back. The order in Run matters, because after the wipe neither the
 * settings nor the earlier cloud state can be relied on. The cloud copy is dealt with separately,
 * through a query whose answer decides on deletion.
 */
#include "app/devtools/DeveloperProfileReset.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/devtools/DebugTool.h"
#include "app/menusystem/MenuSystem.h"
#include "app/wipe/ProgressWipe.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Notifications.h"
#include "core/devtools/DevToolKeys.h"
#include "engine/system/Application.h"

void DeveloperProfileReset::DeleteCloudSaveOfThisDevice() {
  const std::string thisDevice = engine::SystemInfo::deviceUniqueIdentifier();
  // A device without an id of its own cannot tell its copy from another's.
  if (thisDevice == engine::SystemInfo::unsupportedIdentifier) return;
  // The id is captured by value because the answer may arrive after this function has returned.
  contracts::Get<contracts::CloudSave>().GetServerDataDeviceId([thisDevice](const contracts::DataInfo& info) {
    if (info.deviceID.empty() || info.deviceID != thisDevice) return;
    contracts::Get<contracts::CloudSave>().DeleteSavedGame();
  });
}

bool DeveloperProfileReset::Run(DebugTool* panel) {
  if (!MenuSystem::HasConnection()) return false;

  // Only keys that exist are collected, so an absent setting stays absent afterwards instead of
  // coming back as an empty text or 0.
  std::vector<std::pair<std::string, std::string>> texts;
  for (const char* key : kKeptTextKeys)
    if (const SavedKey& k = DevTools::kDevToolKeys.at(key); k.Has()) texts.emplace_back(key, k.GetString());
  std::vector<std::pair<std::string, int>> numbers;
  for (const char* key : kKeptNumberKeys)
    if (const SavedKey& k = DevTools::kDevToolKeys.at(key); k.Has()) numbers.emplace_back(key, k.GetInt());
  const bool cloudLoaded = contracts::Get<contracts::CloudSave>().isLoadCalled();

  ProgressWipe wipe;
  // The wipe leaves the cloud copy alone; DeleteCloudSaveOfThisDevice decides on it below.
  wipe.keepCloudSave = true;
  wipe.Wipe(WipeForm::DeleteProfile);

  for (const auto& [key, value] : texts) DevTools::kDevToolKeys.at(key).SetString(value);
  for (const auto& [key, value] : numbers) DevTools::kDevToolKeys.at(key).SetInt(value);
  contracts::Get<contracts::Notifications>().set_firedChallengeNotification2(false);
  if (cloudLoaded) DeleteCloudSaveOfThisDevice();
  if (panel) panel->CloseDebug();
  return true;
}
