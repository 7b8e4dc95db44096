/*
 * Keeps one live tap-mechanics record in step with a cache file and two preference keys. A remote
 * payload is parsed, checked against the offline rule, adjusted for old payloads, made live and
 * then saved; a payload that fails on the way leads to a restore instead. The restore tries its
 * sources from richest to poorest and ends in the default record, so it leaves a live record
 * whatever it finds. SetLive moves a version number, which the cache check uses together with the
 * preference store's change count to skip work when nothing moved.
 */
#include "services/liveops/handlers/TapMechanicsFirebaseDataHandler.h"

#include <array>
#include <climits>
#include <exception>
#include <optional>

#include "app/menusystem/MenuSystem.h"
#include "core/savedkeys/SavedKeys.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/liveops/handlers/RegisteredHandler.h"

namespace liveops::handlers {

namespace {

using Record = TapMechanicsRemoteConfigData;

// Pointers to the street members, indexed by street id, so entry 5 must stay city5. A new street
// needs a member, an entry here and a larger kCities.
constexpr std::array<int Record::*, Record::kCities> kCityFlags = {
    &Record::city0,  &Record::city1,  &Record::city2,  &Record::city3,  &Record::city4,  &Record::city5,
    &Record::city6,  &Record::city7,  &Record::city8,  &Record::city9,  &Record::city10, &Record::city11,
    &Record::city12, &Record::city13, &Record::city14, &Record::city15, &Record::city16, &Record::city17,
    &Record::city18, &Record::city19, &Record::city20, &Record::city21, &Record::city22, &Record::city23};

SavedKeyName DataKey() { return SavedKeyName(std::string(TapMechanicsFirebaseDataHandler::TapMechanicsDataPP)); }
SavedKeyName ValueKey() { return SavedKeyName(std::string(TapMechanicsFirebaseDataHandler::TapMechanicsValuePP)); }

std::string Flag(bool value) { return value ? "True" : "False"; }

// The default record's JSON over no saved copy: a restore without the file
// then makes the default record live, as a new profile has it.
bool UnsavedDefault(const std::string& json) {
  // The default's JSON is built once, on the first call. Both keys must be absent: if either
  // exists, an older choice is stored and the default has to overwrite it.
  static const std::string defaultJson = TapMechanicsFirebaseDataHandler::DefaultJson();
  return json == defaultJson && !DataKey().Has() && !ValueKey().Has();
}

// The record's two saved copies, its JSON and its switch. The default record
// over missing copies leaves them missing: they would read back the same.
void SaveCopies(const Record& record, const std::string& json) {
  // A switch-off that equals the default is still written when an earlier "on" left its keys
  // behind; otherwise the old "on" would stay in the store.
  if (UnsavedDefault(json)) return;
  DataKey().SetString(json);
  ValueKey().SetInt(record.tapMechanics ? 1 : 0);
}

// The balanced object that starts at the first "{" at or after `from`; every
// brace counts, also inside quoted texts. Nothing when it never closes.
std::optional<std::string_view> BalancedObjectFrom(std::string_view text, size_t from) {
  // The scan begins on an opening brace, so depth is 1 after the first step and cannot go below
  // zero. For {"a":{"b":1}},"c" it runs 1, 2, 1, 0 and returns {"a":{"b":1}}. The result is a view
  // into the given text and lives no longer than that text does.
  const size_t start = text.find('{', from);
  if (start == std::string_view::npos) return std::nullopt;
  int depth = 0;
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] == '{') ++depth;
    if (text[i] == '}' && --depth == 0) return text.substr(start, i - start + 1);
  }
  return std::nullopt;
}

}  // namespace

int TapMechanicsRemoteConfigData::GetCityFlag(int cityID) const {
  // The check guards the table index: -1 and 24 both answer 0, which reads as a street that is
  // off.
  if (cityID < 0 || cityID >= kCities) return 0;
  return this->*kCityFlags[static_cast<size_t>(cityID)];
}

void TapMechanicsRemoteConfigData::SetCityFlag(int cityID, int value) {
  // An id outside the table is ignored, so no member changes.
  if (cityID < 0 || cityID >= kCities) return;
  this->*kCityFlags[static_cast<size_t>(cityID)] = value;
}

bool TapMechanicsRemoteConfigData::HasAnyCityFlagSet() const {
  // Just the value 1 counts as set, as in IsCityEnabled; a flag of 2 is treated like 0 in both
  // places.
  for (int id = 0; id < kCities; ++id)
    if (GetCityFlag(id) == 1) return true;
  return false;
}

TapMechanicsFirebaseDataHandler::TapMechanicsFirebaseDataHandler() {
  // The order matters: the restore replaces this default with the cached record if there is one,
  // and the sync then compares the caches with the final record. Syncing before the restore could
  // overwrite a player's saved copies with the default.
  SetLive(Record::Default());
  RestoreTapMechanicsFromPersistentCache("Constructor boot");
  EnsurePersistentCacheSynced("Constructor post-restore");
}

std::string TapMechanicsFirebaseDataHandler::DefaultJson() { return engine::ToJson(Record::Default()); }

std::string TapMechanicsFirebaseDataHandler::TapMechanicsFilePath() {
  return engine::Path::Combine(engine::Paths::persistentDataPath(), TapMechanicsFileName);
}

std::optional<Record> TapMechanicsFirebaseDataHandler::ParseTapMechanicsJson(std::string_view json) {
  if (json.empty()) return std::nullopt;
  // For {"experimentData":{"tapMechanics":true}} the search finds the field name, and the inner
  // object after it is parsed alone. If that object never closes, lacks the switch's name or does
  // not parse, the whole text gets its chance below.
  if (const size_t at = json.find(ExperimentDataField); at != std::string_view::npos) {
    if (std::optional<std::string_view> inner = BalancedObjectFrom(json, at);
        inner && inner->find(TapMechanicsField) != std::string_view::npos) {
      if (std::optional<Record> parsed = engine::FromJson<Record>(*inner)) return parsed;
    }
  }
  // This is a plain text search for the quoted name, done before parsing, so an unrelated object
  // is turned away instead of being read as a record.
  if (json.find(TapMechanicsField) == std::string_view::npos) return std::nullopt;
  return engine::FromJson<Record>(json);
}

void TapMechanicsFirebaseDataHandler::ApplyLegacyCityFlagShim(Record& record, bool payloadDeclaresCityFlags) {
  // A payload of {"tapMechanics":true} turns street 0 on. One that also has "city0":0 is left
  // alone, because its sender knows the street flags and chose to keep them off.
  if (!record.tapMechanics || payloadDeclaresCityFlags || record.HasAnyCityFlagSet()) return;
  record.city0 = 1;
  engine::Log::Info(
      "[TapMechanics] Legacy payload detected (no per-city keys) | promoting city0=1 for backward compatibility");
}

void TapMechanicsFirebaseDataHandler::SetTapMechanicsData(std::string_view json) {
  const bool online = MenuSystem::CheckInternetConnection();
  engine::Log::Info("[TapMechanics] SetTapMechanicsData called | len=" + std::to_string(json.size()) +
                    " | internet=" + Flag(online));
  // An empty payload carries no decision, so it must not count as "off"; the cached record is
  // brought back.
  if (json.empty()) {
    RestoreTapMechanicsFromPersistentCache("Empty RC payload");
    return;
  }
  try {
    // Looked up in the raw text because the parsed record cannot tell a missing street flag from
    // one sent as 0.
    const bool declaresCityFlags = json.find(CityFlagFieldPrefix) != std::string_view::npos;
    std::optional<Record> parsed = ParseTapMechanicsJson(json);
    if (!parsed) {
      RestoreTapMechanicsFromPersistentCache("Parsed null from RC");
      return;
    }
    // A payload that arrives offline must not switch off a mechanic the
    // player last had on.
    if (!online && !parsed->tapMechanics && ValueKey().Has() && ValueKey().GetInt(0) == 1) {
      // The comparison uses the saved flag, not the live record. Offline with a saved 1, a payload
      // of false ends here; the same payload online, or with a saved 0 or no saved flag, is
      // applied.
      engine::Log::Warning("[TapMechanics] Ignoring offline false payload because cached last-known value is true.");
      RestoreTapMechanicsFromPersistentCache("Offline false payload ignored");
      return;
    }
    // The shim runs before the record goes live, so a promoted street 0 also reaches the saved
    // copies and the file.
    ApplyLegacyCityFlagShim(*parsed, declaresCityFlags);
    SetLive(*parsed);
    // The JSON is made from the live record, not from the payload, so a later sync, which
    // serialises the same record, finds equal text.
    SaveCopies(data_, engine::ToJson(data_));
    // Both keys go out with the frame's commit; a Save here would also write
    // the counters the level keeps waiting for its result.
    PersistTapMechanicsToFile("RC apply");
    engine::Log::Info("[TapMechanics] Remote config applied | tapMechanics=" + Flag(data_.tapMechanics) +
                      " | city0=" + std::to_string(data_.city0) + " | city1=" + std::to_string(data_.city1));
  } catch (const std::exception& e) {
    // Whatever threw, even after the record went live, the restore below replaces the live record
    // with a cached one or the default.
    engine::Log::Warning(std::string("[TapMechanics] Failed to parse remote config JSON: ") + e.what() +
                         ". Restoring last cached mechanics.");
    RestoreTapMechanicsFromPersistentCache("Parse error");
  }
}

void TapMechanicsFirebaseDataHandler::PersistTapMechanicsToFile(const std::string& reason) {
  const std::string path = TapMechanicsFilePath();
  // The file is replaced whole (a temporary file renamed over it), so a kill
  // leaves the old copy or the new one.
  if (!engine::File::WriteAllText(path, engine::ToJson(data_))) {
    // A failed write is only logged; the live record and the preference keys stay as they are.
    engine::Log::Warning("[TapMechanics] File cache write failed (" + reason + "): the file could not be written");
    return;
  }
  engine::Log::Info("[TapMechanics] File cache updated (" + reason + ") | tapMechanics=" + Flag(data_.tapMechanics) +
                    " | path=" + path);
}

void TapMechanicsFirebaseDataHandler::SetLive(const Record& record) {
  data_ = record;
  // The version moves even when the new record equals the old one, which costs one extra
  // comparison at the next sync but never misses a change.
  ++recordVersion_;
}

void TapMechanicsFirebaseDataHandler::EnsurePersistentCacheSynced(const std::string& reason) {
  // Asked at every touch of a kitchen: while neither the live record nor any
  // saved value changed since the caches last matched it, they still do.
  if (matchedRecord_ == recordVersion_ && matchedPrefs_ == engine::PlayerPrefs::ChangeCount()) return;
  const std::string liveJson = engine::ToJson(data_);
  const int32_t live = data_.tapMechanics ? 1 : 0;
  // Missing copies of the default record are in step with it.
  const bool unsavedDefault = UnsavedDefault(liveJson);
  // The JSON covers the street flags too, so a change from city1=0 to city1=1 is seen here even
  // though the saved switch stays 1.
  const bool jsonDrift = !unsavedDefault && DataKey().GetString() != liveJson;
  // The fallback INT_MIN equals neither 0 nor 1, so a read that falls back to it counts as a
  // difference and leads to a rewrite.
  if (!unsavedDefault && (jsonDrift || !ValueKey().Has() || ValueKey().GetInt(INT_MIN) != live)) {
    SaveCopies(data_, liveJson);
    PersistTapMechanicsToFile(reason);  // the keys go out with the frame's commit
    engine::Log::Info("[TapMechanics] Cache sync (" + reason + ") | persistedParent=" + std::to_string(live) +
                      " | jsonDrift=" + Flag(jsonDrift));
  }
  // Both marks are taken after the writes above. Taking the change count earlier would leave out
  // this method's own writes, and the next call would compare everything again.
  matchedRecord_ = recordVersion_;
  matchedPrefs_ = engine::PlayerPrefs::ChangeCount();
}

// Each way out calls SetLive exactly once, and none of them writes a cache. Bringing the other
// copies in line is left to EnsurePersistentCacheSynced.
void TapMechanicsFirebaseDataHandler::RestoreTapMechanicsFromPersistentCache(const std::string& reason) {
  const std::string path = TapMechanicsFilePath();
  if (engine::File::Exists(path)) {
    const std::optional<std::string> text = engine::File::TryReadAllText(path);
    // An unreadable file and one that does not parse both leave this empty, and the preference
    // copies are tried next.
    std::optional<Record> fromFile = text ? engine::FromJson<Record>(*text) : std::nullopt;
    if (fromFile) {
      SetLive(*fromFile);
      engine::Log::Info("[TapMechanics] Restored from file cache (" + reason +
                        ") | tapMechanics=" + Flag(data_.tapMechanics) + " | city0=" + std::to_string(data_.city0) +
                        " | city1=" + std::to_string(data_.city1) + " | path=" + path);
      return;
    }
    engine::Log::Warning("[TapMechanics] File restore failed (" + reason +
                         "): " + (text ? "the file is not a tap mechanics record" : "the file could not be read"));
  }
  if (const std::string cached = DataKey().GetString(); !cached.empty()) {
    if (std::optional<Record> fromPrefs = engine::FromJson<Record>(cached)) {
      SetLive(*fromPrefs);
      engine::Log::Info("[TapMechanics] Restored from PlayerPrefs JSON (" + reason +
                        ") | tapMechanics=" + Flag(data_.tapMechanics) + " | city0=" + std::to_string(data_.city0) +
                        " | city1=" + std::to_string(data_.city1));
      return;
    }
    engine::Log::Warning("[TapMechanics] PlayerPrefs JSON restore failed (" + reason +
                         "): the text is not a tap mechanics record. Falling back to bool cache or defaults.");
  }
  if (ValueKey().Has()) {
    const int32_t value = ValueKey().GetInt(0);
    Record record;
    // The saved switch holds no street flags, so this starts from a fresh record; any number other
    // than 1 means off.
    record.tapMechanics = value == 1;
    // Passing false says that no street flags were declared. A saved 1 thus comes back with street
    // 0 on, where otherwise the switch would be on with no street enabled; a saved 0 stays fully
    // off.
    ApplyLegacyCityFlagShim(record, false);
    SetLive(record);
    engine::Log::Info("[TapMechanics] Restored from bool cache (" + reason +
                      ") | tapMechanics=" + Flag(data_.tapMechanics) + " | intValue=" + std::to_string(value));
    return;
  }
  SetLive(Record::Default());
  engine::Log::Info("[TapMechanics] No cache available (" + reason + ") | using defaults");
}

TapMechanicsFirebaseDataHandler* TapMechanics() {
  // The two arguments share a name but not a namespace: the first is this folder's class, the
  // second the registry's type. The returned pointer does not own the handler.
  return Registered<TapMechanicsFirebaseDataHandler, ::TapMechanicsFirebaseDataHandler>();
}

}  // namespace liveops::handlers
