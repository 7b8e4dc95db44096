#include "gameplay/level/data/LevelData.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "app/menusystem/MenuSystemLinks.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/LevelReplay.h"
#include "contracts/events/Festival.h"
#include "contracts/events/SeasonalEvent.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "gameplay/level/data/LevelDataFiles.h"
#include "state/global/Global.h"

namespace {

constexpr const char* kCityLevelData = "LevelData/CityLevelData";
constexpr const char* kFestivalLevelData = "RVFCityLevelData";
constexpr const char* kSuperChefFile = "SuperChef";
constexpr const char* kSuperChefText = "SuperChef/SuperChefLevelData";
constexpr const char* kPelbinFile = "PelbinEvent";
constexpr const char* kSeasonalFile = "SeasonalEventData";
constexpr const char* kChallengeFile = "Carnival/ChallengeModeData";
constexpr const char* kStarLevelFile = "LevelReplayability/StarLevelData/StartLevelDataCity";

// Streets 0 to 23 have normal levels; 24 and above is the festival street.
constexpr int kLastNormalStreet = 23;
// The truck plays levels 1 to 15 of a phase.
constexpr int kFestivalLevels = 15;

int Street() { return Global::cityID; }

// Per-street tables have one entry per normal street; a street outside them
// reads as unset.
bool StreetFlag(const std::vector<bool>& flags, int street) {
  return street >= 0 && street < static_cast<int>(flags.size()) && flags[street];
}
int StreetCount(const std::vector<int>& counts, int street) {
  return street >= 0 && street < static_cast<int>(counts.size()) ? counts[street] : 0;
}

bool IsPlayButtonClicked() { return contracts::Get<contracts::CityMapStatics>().isPlayButtonClicked(); }

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kBlanks);
  return std::string(text.substr(first, last - first + 1));
}

// The row's JSON text with its quotes blanked out, trimmed and split at every
// comma, empty cells included.
std::vector<std::string> SplitRow(const engine::JsonNode& value) {
  std::string text = value.Dump();
  std::replace(text.begin(), text.end(), '"', ' ');
  const std::string trimmed = Trim(text);
  std::vector<std::string> cells;
  size_t start = 0;
  while (true) {
    const size_t comma = trimmed.find(',', start);
    if (comma == std::string::npos) {
      cells.push_back(trimmed.substr(start));
      return cells;
    }
    cells.push_back(trimmed.substr(start, comma - start));
    start = comma + 1;
  }
}

// Element 0 of the array under key, when it is an object.
const engine::JsonNode* FirstObjectUnder(const engine::JsonNode& parent, const std::string& key) {
  const engine::JsonNode* value = parent.Find(key);
  if (!value || !value->IsArray() || value->Count() == 0) return nullptr;
  const engine::JsonNode& first = (*value)[size_t{0}];
  return first.IsObject() ? &first : nullptr;
}

}  // namespace

bool LevelData::Fail(const std::string& message) {
  engine::Log::Error("[LevelData] " + message + "; the level cannot start");
  levelReady_ = false;
  maxCustomer = 0;
  level.clear();
  // A later read must look at the file again rather than keep a text that
  // gave no level.
  Global::levelGamedata.clear();
  return false;
}

bool LevelData::IsSeasonalEventRunning() {
  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
  return seasonal.isSeasonalEventRunning() && seasonal.IsSeasonalEventClicked() == 1;
}

bool LevelData::IsSuperChefGameMode() { return Global::isSuperChefGameMode; }
bool LevelData::IsPelbinEventGameMode() { return Global::isPelbinEventGameMode; }

bool LevelData::ShouldLoadLevelDataLocally() {
  return IsSuperChefGameMode() || IsPelbinEventGameMode() || IsSeasonalEventRunning();
}

bool LevelData::IsChallengeEnabled() {
  const int street = Street();
  return street <= kLastNormalStreet && StreetFlag(Global::isChallengeEnabled, street) &&
         StreetFlag(Global::isChallangeUnlocked, street) && !IsPlayButtonClicked();
}

bool LevelData::ReadFromFile() {
  Global::levelGamedata.clear();
  const int street = Street();
  if (IsSuperChefGameMode()) return ReadGameData(kSuperChefFile, Global::superChefLevelNo());
  if (IsPelbinEventGameMode()) return ReadGameData(kPelbinFile, Global::PelbinEventLevelNo());
  if (IsSeasonalEventRunning()) return ReadGameData(kSeasonalFile, Global::seasonalEventLevelNo);
  if (IsChallengeEnabled()) {
    return ReadGameData(kChallengeFile, Global::challangeLevelNumber +
                                            street * StreetCount(Global::totalChallengeLevelsPerCity, street));
  }

  const bool festival = street > kLastNormalStreet;
  const std::string file = festival ? kFestivalLevelData : kCityLevelData;
  if (ServerDataHandler::OpenDemoLevel()) return ReadGameData(file, 0);
  if (!festival) {
    contracts::LevelReplay& replay = contracts::Get<contracts::LevelReplay>();
    if (replay.IsStarLevel(street, Global::levelNumber)) {
      return ReadGameData(kStarLevelFile + std::to_string(street),
                          replay.GetStarLevelNumber(street, Global::levelNumber));
    }
  }
  if (festival) {
    contracts::Festival& rvf = contracts::Get<contracts::Festival>();
    // The truck's stations, prices and times all come from its catalogue: a
    // level without one would run on empty pans and plates.
    if (!rvf.festivalApplianceUpgrade(0)) return Fail("The festival truck's catalogue \"RVFServerData\" is not read");
    const int levelNo = rvf.currentLevelNumber();
    if (levelNo < 1 || levelNo > kFestivalLevels) {
      return Fail("Festival level " + std::to_string(levelNo) + " is not one of the truck's levels 1 to " +
                  std::to_string(kFestivalLevels));
    }
    return ReadGameData(file, levelNo);
  }
  return ReadGameData(file, Global::levelNumber + street * StreetCount(Global::totalLevelsPerCity, street));
}

int LevelData::SuperChefReferenceLevel() {
  return EventReferenceLevel(kSuperChefFile, Global::superChefLevelNo(), Global::referenceLevelForSuperChef);
}

int LevelData::PelbinReferenceLevel() {
  return EventReferenceLevel(kPelbinFile, Global::PelbinEventLevelNo(), Global::referenceLevelForPelbinEvent);
}

int LevelData::EventReferenceLevel(const char* fileName, int levelNo, int& reference) {
  const std::string key = "City" + std::to_string(Street()) + "/Level" + std::to_string(levelNo);
  if (levelReady_ && lastFileName_ == fileName && lastLevelKey_ == key) return reference = heldReference_;
  // A level that cannot be read keeps the reference level held (the level
  // screen then reports the level and does not start it).
  const int held = reference;
  if (!ReadFromFile()) reference = held;
  return reference;
}

bool LevelData::ReadGameData(const std::string& fileName, int levelNo) {
  if (fileName.empty()) return ReadFromFile();
  if (!Global::levelGamedata.empty()) return levelReady_;

  const int street = Street();
  const bool chefEvent = IsSuperChefGameMode() || IsPelbinEventGameMode();
  const bool local = ShouldLoadLevelDataLocally();
  // The seasonal event's levels come through the level data files as the
  // others do, from the packaged copy only; the chef events read their text.
  const bool filed = !chefEvent;
  const LevelDataFiles::Copies copies =
      local ? LevelDataFiles::Copies::PackagedOnly : LevelDataFiles::Copies::DownloadedFirst;
  std::string text;
  if (!filed) {
    text = engine::Resources::LoadText(fileName).value_or(std::string());
    if (IsSuperChefGameMode()) text = Utilities::BasicUtilities::ReadTextFile(kSuperChefText, true);
  } else if (!local) {
    engine::Log::Info("Trying to load Level Data from persistentDataPath. File Name " + fileName);
  }

  // Chosen before the file is looked at, so every message names file and key.
  std::string prefix = "Level";
  if (chefEvent) {
    // The street's block holds "Level" keys.
  } else if (IsSeasonalEventRunning()) {
    prefix = "SeasonalEventLevel";
  } else if (street <= kLastNormalStreet && StreetFlag(Global::isChallengeEnabled, street) &&
             !StreetFlag(Global::isChallangeCompleted, street) && StreetFlag(Global::isChallangeUnlocked, street) &&
             !IsPlayButtonClicked()) {
    // One condition more than the file choice: a completed challenge that is
    // still enabled reads its file with the normal prefix.
    prefix = "ChallengeLevel";
  }
  const std::string cityKey = "City" + std::to_string(street);
  lastFileName_ = fileName;
  lastLevelKey_ = (chefEvent ? cityKey + "/" : std::string()) + prefix + std::to_string(levelNo);

  // Super-chef text comes from its own file, so messages name that one.
  const std::string source = IsSuperChefGameMode() ? std::string(kSuperChefText) : fileName;
  if (filed) {
    // The downloaded copy first, else the packaged one, each parsed once.
    const std::string key = prefix + std::to_string(levelNo);
    LevelDataFiles::Lack lack = LevelDataFiles::Lack::None;
    const engine::JsonNode* record = LevelDataFiles::FindLevel(fileName, key, &lack, copies);
    switch (lack) {
      case LevelDataFiles::Lack::None:
        break;
      case LevelDataFiles::Lack::NoFile:
        return Fail("Level data file \"" + source + "\" is missing or empty");
      case LevelDataFiles::Lack::NotJson:
        return Fail("Level data file \"" + source + "\" is not a JSON object (" +
                    LevelDataFiles::Problem(fileName, copies) + ")");
      case LevelDataFiles::Lack::BadRecord:
        return Fail("Level record \"" + lastLevelKey_ + "\" of \"" + source + "\" is refused (" +
                    LevelDataFiles::RecordProblem(fileName, key, copies) + ")");
      case LevelDataFiles::Lack::NoKey:
        return Fail("Level key \"" + lastLevelKey_ + "\" not found in \"" + source + "\"");
    }
    Global::levelGamedata = record->Dump();
    return ParseRecord(*record, "\"" + lastLevelKey_ + "\" of \"" + source + "\"");
  }
  if (text.empty()) return Fail("Level data file \"" + source + "\" is missing or empty");
  if (static_cast<std::int64_t>(text.size()) > LevelDataFiles::kMostBytes)
    return Fail("Level data file \"" + source + "\" " +
                LevelDataFiles::TooLarge(static_cast<std::int64_t>(text.size())) + "; its levels are not used");
  Global::levelGamedata = text;

  engine::JsonNode root;
  std::string error;
  if (!engine::JsonNode::TryParse(text, root, &error) || !root.IsObject()) {
    return Fail("Level data file \"" + source + "\" is not a JSON object" + (error.empty() ? "" : " (" + error + ")"));
  }
  const engine::JsonNode* levels = &root;
  if (chefEvent) {
    levels = FirstObjectUnder(root, cityKey);
    if (!levels) return Fail("Street key \"" + cityKey + "\" not found in \"" + source + "\"");
  }
  const engine::JsonNode* record = FirstObjectUnder(*levels, prefix + std::to_string(levelNo));
  if (!record) return Fail("Level key \"" + lastLevelKey_ + "\" not found in \"" + source + "\"");
  return ParseRecord(*record, "\"" + lastLevelKey_ + "\" of \"" + source + "\"");
}

bool LevelData::ParseLevelDataLite(const std::string& jsonData) { return ParseRecord(jsonData, "the level record"); }

bool LevelData::ParseRecord(const std::string& jsonData, const std::string& described) {
  engine::JsonNode object;
  if (!engine::JsonNode::TryParse(jsonData, object) || !object.IsObject()) {
    return Fail(described + " is not a JSON object");
  }
  return ParseRecord(object, described);
}

bool LevelData::ParseRecord(const engine::JsonNode& object, const std::string& described) {
  if (!object.IsObject()) return Fail(described + " is not a JSON object");
  LevelFromJson record;
  engine::FromJsonNode(object, record);
  // A level without customers or without time would start and be lost on
  // its first frame.
  if (record.SIZE < 1 || record.TIME < 1) {
    return Fail(described + " has SIZE " + std::to_string(record.SIZE) + " and TIME " + std::to_string(record.TIME) +
                "; a level needs at least one customer and one second");
  }

  // Every row is checked before anything is kept, so a bad record never
  // leaves half a level behind.
  // Rows are added as they are found: a record that claims two billion
  // customers ends at its first missing row instead of allocating for all.
  std::vector<Row> rows;
  for (int i = 1; i <= record.SIZE; ++i) {
    const std::string key = "C" + std::to_string(i);
    const engine::JsonNode* value = object.Find(key);
    if (!value || value->IsNull()) return Fail(described + " has no customer row \"" + key + "\"");
    std::vector<std::string> cells = SplitRow(*value);
    if (cells.size() > static_cast<size_t>(kCellsPerRow)) {
      return Fail("Customer row \"" + key + "\" of " + described + " has " + std::to_string(cells.size()) +
                  " cells, more than " + std::to_string(kCellsPerRow));
    }
    Row& row = rows.emplace_back();
    for (size_t j = 0; j < cells.size(); ++j) row[j] = std::move(cells[j]);
  }

  Global::referenceLevelForSuperChef = record.ReferenceLevel;
  Global::referenceLevelForPelbinEvent = record.ReferenceLevel;
  heldReference_ = record.ReferenceLevel;
  maxCustomer = record.SIZE;
  maxEntry = kCellsPerRow;
  level = std::move(rows);
  levelTarget[0] = record.TARGET;
  levelTimer = static_cast<float>(record.TIME);
  levelReady_ = true;
  return true;
}

void LevelData::ResetForTests() {
  maxCustomer = 0;
  maxEntry = kCellsPerRow;
  level.clear();
  levelTimer = 0.0f;
  levelTarget = {95, 1, 1};
  levelReady_ = false;
  lastFileName_.clear();
  lastLevelKey_.clear();
  heldReference_ = 0;
  LevelDataFiles::ResetForTests();
}
