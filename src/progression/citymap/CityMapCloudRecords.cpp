/*
 * Moves three small records between the game's saved values and the cloud-save document as JSON
 * text. On the way out, the current Global values are first copied into CitySelectionState's
 * static records, which are then written as JSON. On the way in, each entry is parsed on its own,
 * and a good one updates both the static record and the saved value behind it. The two directions
 * must stay in step: a field added to one needs its counterpart in the other.
 */
#include "progression/citymap/CityMapCloudRecords.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/global/Global.h"

namespace {

// The entry's record, or nothing (logged) when it cannot be read.
template <class Record>
std::optional<Record> Read(const std::map<std::string, std::string, std::less<>>& document, std::string_view key) {
  // A missing key returns nothing without a log line, since a document need not hold every entry;
  // only text that fails to parse is warned about.
  auto it = document.find(key);
  if (it == document.end()) return std::nullopt;
  std::optional<Record> record = engine::FromJson<Record>(it->second);
  if (!record) engine::Log::Warning("[CityMapCloudRecords] " + std::string(key) + " is not readable; kept as it was");
  return record;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> CityMapCloudRecords::EntriesForCloud() {
  CitySelectionState::spaceStreetData.is30GemRewardRecieved = Global::IsSpaceStreetAllLevelsCompleted();
  std::vector<bool>& seen = CitySelectionState::regenPopUpData.isRegenPopUpSeen;
  // Refilled with false first, so streets beyond the end of the saved array go out as not seen.
  seen.assign(Global::totalNumberOfCities, false);
  const auto& saved = Global::lastLevelPopUpShowedPerCityWithAll3StarComplete;
  for (size_t i = 0; i < seen.size() && i < saved.size(); ++i) seen[i] = saved[i];
  return {
      {std::string(kSpaceStreetDataKey), engine::ToJson(CitySelectionState::spaceStreetData)},
      {std::string(kRegenPopupDataKey), engine::ToJson(CitySelectionState::regenPopUpData)},
      {std::string(kEarlyUnlockDataKey), engine::ToJson(CitySelectionState::earlyUnlockData)},
  };
}

void CityMapCloudRecords::RestoreFromCloud(const std::map<std::string, std::string, std::less<>>& document) {
  if (auto space = Read<SpaceStreetData>(document, kSpaceStreetDataKey)) {
    CitySelectionState::spaceStreetData = *space;
    Global::set_IsSpaceStreetAllLevelsCompleted(space->is30GemRewardRecieved);
  }
  if (auto regen = Read<SaveRegenPopUpDatas>(document, kRegenPopupDataKey)) {
    std::vector<bool>& flags = Global::lastLevelPopUpShowedPerCityWithAll3StarComplete;
    // The smallest of the three sizes bounds the loop. With 30 flags in the document, 24 in Global
    // and 24 streets, 24 are applied; with 10 in the document, streets 10 to 23 keep their present
    // flags.
    const size_t count =
        std::min({regen->isRegenPopUpSeen.size(), flags.size(), static_cast<size_t>(Global::totalNumberOfCities)});
    std::vector<bool>& record = CitySelectionState::regenPopUpData.isRegenPopUpSeen;
    // Sized before the loop, because the record may still be empty when no save has been written
    // yet in this run.
    record.resize(static_cast<size_t>(Global::totalNumberOfCities), false);
    for (size_t i = 0; i < count; ++i) {
      const bool seen = regen->isRegenPopUpSeen[i];
      record[i] = seen;
      flags[i] = seen;
      Global::Indexed::set_lastLevelPopUpShowedPerCityWithAll3StarComplete(static_cast<int>(i), seen);
    }
  }
  if (auto early = Read<EarlyUnlockData>(document, kEarlyUnlockDataKey)) {
    CitySelectionState::earlyUnlockData = *early;
    CitySelectionState::set_EarlyUnlockStartDate(early->earlyUnlockStartTime);
  }
}
