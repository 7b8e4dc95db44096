/*
 * Keeps the theme record in two forms, the cached JSON text and the parsed LiveOpsData. Remote
 * text is written to the cache first and then parsed back from it, so the constructor, a remote
 * update and a stored reload share SetFirebaseData.
 */
#include "services/liveops/themes/ThemesABLiveOps.h"

#include <optional>

#include "core/savedkeys/SavedKeys.h"
#include "engine/core/Log.h"

namespace Corvane::ThemesAB::LiveOps::Modal {

// rawDefaultData has to be ready before the body runs, since reading an empty cache falls back to
// it.
ThemesABLiveOpsManager::ThemesABLiveOpsManager() : rawDefaultData(engine::ToJson(ThemesABLiveOpsData{})) {
  SetFirebaseData();
}

std::string ThemesABLiveOpsManager::LiveOpsDataPP() const {
  std::string text = SavedKeyName(std::string(ThemesABFirebaseDataPP)).GetString(rawDefaultData);
  engine::Log::Info("[Themes AB] Getter - Firebase Data" + text);
  return text;
}

void ThemesABLiveOpsManager::set_LiveOpsDataPP(std::string_view text) {
  engine::Log::Info("[Themes AB] Setter - Firebase Data " + std::string(text));
  SavedKeyName(std::string(ThemesABFirebaseDataPP)).SetString(text);
}

void ThemesABLiveOpsManager::SetFirebaseData() {
  std::optional<ThemesABLiveOpsData> parsed = engine::FromJson<ThemesABLiveOpsData>(LiveOpsDataPP());
  if (!parsed) engine::Log::Warning("[Themes AB] The cached theme record is unreadable; the theme stays off");
  // The whole record is replaced, so an unreadable text also drops the values parsed earlier.
  LiveOpsData = parsed ? *parsed : ThemesABLiveOpsData{};
  engine::Log::Info("[Themes AB] Firebase Data " + engine::ToJson(LiveOpsData));
}

void ThemesABLiveOpsManager::ReceiveRemoteData(std::string_view rawJson) {
  set_LiveOpsDataPP(rawJson);
  SetFirebaseData();
}

void ThemesABLiveOpsManager::ApplyStoredData() { SetFirebaseData(); }

}  // namespace Corvane::ThemesAB::LiveOps::Modal
