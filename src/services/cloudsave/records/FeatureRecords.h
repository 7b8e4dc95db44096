#pragma once
// The features' records of the cloud-save document (the entries after the
// streets): captured from their owners, checked and restored. The records'
// fields are in FeatureRecordTypes.h. What the game keeps itself (Global's
// saved values, the city map's records) is read and written directly; the
// features built on top of it through their contracts, so a feature that is
// not there captures its record's defaults and ignores a restore.

#include <cstdint>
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
// Every feature record's key in document order (the keys these captures and
// restores own).
const std::vector<std::string_view>& DocumentOrder();

// The keys a whole-document restore applies, in the order it applies them.
const std::vector<std::string_view>& RestoreOrder();
// Whether `value` (an entry's first array element as JSON text) reads as the
// key's record; a restore applies nothing when one of its entries does not.
// Empty text, text that is not JSON, a member of another kind than the
// record's field, or a number kept as text that does not read as a 32-bit
// integer say no. A key this folder has no restore for says yes: nothing of
// it is applied.
bool CanRestore(std::string_view key, std::string_view value);
// Applies one checked entry to its owner; the daily quests' only while they
// are switched on.
void RestoreFeatureRecord(std::string_view key, std::string_view value);

// The super-chef record reset (zero dates, version "0", street "16", counts
// "0", ended version "-1", every flag off) and its text; the event's own
// values are left as they are.
std::string ClearSuperChefData();

// The party bus's start time (ticks of the converter's wall clock; nothing
// for the empty date) as the record's text, and back. The text is the
// whole seconds from 1970-01-01 05:30, or the date text of the empty date.
std::string PartyBusStartText(std::optional<int64_t> ticks);
std::optional<int64_t> PartyBusStartFromText(std::string_view text);

// The ads viewed of the properties record as it was last captured or
// restored in this run; nothing before either.
std::optional<int> PropertiesRecordAdsViewed();

// The shared records back to new ones.
void ResetSharedRecordsForTests();

}  // namespace cloudsave::records
