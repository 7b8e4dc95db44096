#pragma once
// The features' records of the cloud-save document (the entries after the
// streets): captured from their owners, checked and restored. (Scaffold: the
// records' folder builds them out.)

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cloudsave::records {

// A full save's feature entries in document order, as key and the value's
// compact JSON text (without the enclosing brackets); "DAILY_QUEST_DATA_V3"
// last, only while daily quests are on.
std::vector<std::pair<std::string, std::string>> CaptureFeatureRecords();
// One entry's capture alone (a direct save by its owner); nothing for a key
// that is not a feature record.
std::optional<std::string> CaptureFeatureRecord(std::string_view key);

// The keys a whole-document restore applies, in the order it applies them.
const std::vector<std::string_view>& RestoreOrder();
// Whether `value` (an entry's first array element as JSON text) reads as the
// key's record; a restore applies nothing when one of its entries does not.
bool CanRestore(std::string_view key, std::string_view value);
// Applies one checked entry to its owner.
void RestoreFeatureRecord(std::string_view key, std::string_view value);

}  // namespace cloudsave::records
