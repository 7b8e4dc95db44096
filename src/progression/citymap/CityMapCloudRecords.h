#pragma once
// The city map's three entries of the cloud-save document: the space-street
// reward flag, the street-completion popup flags and the early-unlock start.
// Each entry is one key whose value is the record written as a JSON object
// with the field names as members. The cloud save's feature records capture
// the entries here for every document they write and restore them here as a
// document is applied; the map only asks for the save.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CityMapCloudRecords {
 public:
  static constexpr std::string_view kSpaceStreetDataKey = "SPACE_STREET_DATA";
  static constexpr std::string_view kRegenPopupDataKey = "REGEN_POPUP_DATA";
  static constexpr std::string_view kEarlyUnlockDataKey = "EARLY_UNLOCK_DATA";

  // Copies the saved values into CitySelectionState's records (the space
  // street's all-levels flag, the 24 all-three-stars popup flags; the early
  // unlock's record already holds its text) and returns the three entries in
  // this order, as key and JSON text.
  static std::vector<std::pair<std::string, std::string>> EntriesForCloud();

  // Applies the entries of a restored document: the space street's flag and
  // the early-unlock start are saved, each popup flag read (at most 24; more
  // are ignored) is put into Global's array and saved under its key. An entry
  // that is missing or not a readable object leaves its record and saved
  // values unchanged.
  static void RestoreFromCloud(const std::map<std::string, std::string, std::less<>>& document);
};
