#pragma once
// The level being played, as read from the level data files: how many
// customers come, how long the level lasts, the one-star target and one text
// row per customer. The whole level session reads these class-wide fields;
// nothing resets them between levels except the next read.
//
// Files are JSON text named like packaged resources ("LevelData/CityLevelData").
// Flat layout: {"Level12": [ {level object} ], ...}; the chef events keep one
// block per street: {"City3": [ {"Level5": [ {level object} ]} ]}. A level
// object:
//
//   {"ReferenceLevel": 12, "SIZE": 2, "TARGET": 120, "TIME": 90,
//    "C1": "0,2,40,0,3|7", "C2": "1,1,35,6,3"}
//
// Row cells: customer id (its row index from 0), item count, waiting seconds,
// spawn second, item ids joined by '|'. Cells stay text; the customer table
// converts them.
//
// Deliberate choices in the reader: a missing or unreadable file, a missing
// level key or row, a row of more than five cells, a SIZE or TIME below 1 is
// logged as an error naming the file and key, and the reader then holds no
// level (IsLevelReady() false, no customer rows, the text cache cleared so
// the next read tries again). The level session keeps its play switch off for
// such a level instead of running on the previous level's rows. The files
// every mode but the chef events reads come through LevelDataFiles: parsed
// once, capped in size, a bad record refused on its own, and a level the
// downloaded copy lacks taken from the packaged one (the seasonal event's
// file is read from its packaged copy only). The festival street reads level
// "Level<n>" of "RVFCityLevelData", n the festival's level number; a number
// outside 1 to 15, or a truck catalogue ("RVFServerData") that did not read,
// is refused the same way, so the truck's level does not start. Main thread
// only.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

// The level object's numbers, filled by field name (a missing or mistyped
// field reads as 0).
struct LevelFromJson {
  TRV_JSON_FIELDS(LevelFromJson, ReferenceLevel, SIZE, TARGET, TIME)
  int ReferenceLevel = 0;
  int SIZE = 0;
  int TARGET = 0;
  int TIME = 0;
};

class LevelData {
 public:
  static constexpr int kCellsPerRow = 5;
  // One customer row; a cell the row does not supply stays unset (the game's null).
  using Row = std::array<std::optional<std::string>, kCellsPerRow>;

  // Customers of the level: the record's SIZE after a read; the customer table
  // adds its upgrade-bonus customers, the extra-time booster 3 more.
  static inline int maxCustomer = 0;
  // Cells per customer row; always 5.
  static inline int maxEntry = kCellsPerRow;
  // maxCustomer rows as read.
  static inline std::vector<Row> level;
  // Playing time in seconds (the record's TIME); bonuses add to it.
  static inline float levelTimer = 0.0f;
  // Star targets in coins (hearts on the festival street): one, two, three
  // stars. The reader writes only [0]; the customer table derives the others.
  static inline std::array<int, 3> levelTarget{95, 1, 1};

  // Chooses the file and level number for the current mode and reads the
  // level. True when a level is held afterwards.
  static bool ReadFromFile();
  // Reads fileName, finds level levelNo for the current mode and parses it;
  // does nothing while Global::levelGamedata still holds a level's text. An
  // empty name restarts the choice (ReadFromFile). True when a level is held.
  static bool ReadGameData(const std::string& fileName, int levelNo);
  // Parses one level object (JSON text) into the fields above. False, with
  // an error logged, when the object cannot make a level.
  static bool ParseLevelDataLite(const std::string& jsonData);

  // The chef events and the seasonal event read the packaged file only.
  static bool ShouldLoadLevelDataLocally();
  static bool IsSeasonalEventRunning();
  static bool IsSuperChefGameMode();
  static bool IsPelbinEventGameMode();
  static bool IsChallengeEnabled();

  // The upgrade level whose items the chef event's level being played offers
  // (Global::referenceLevelForSuperChef, Global::referenceLevelForPelbinEvent).
  // A kitchen sets its stations up before the level screen reads the level,
  // so the level's record is read here when the one held is another level's.
  static int SuperChefReferenceLevel();
  static int PelbinReferenceLevel();

  // Whether the last read produced a complete level record.
  static bool IsLevelReady() { return levelReady_; }
  // For sessions built without a file (tests, tools): marks the fields above
  // as a complete level.
  static void MarkLevelReady(bool ready) { levelReady_ = ready; }

  // The file and key of the last ReadGameData, for messages and tests
  // ("LevelData/CityLevelData", "Level3"); empty before the first read.
  static const std::string& lastFileName() { return lastFileName_; }
  static const std::string& lastLevelKey() { return lastLevelKey_; }

  static void ResetForTests();

 private:
  static int EventReferenceLevel(const char* fileName, int levelNo, int& reference);
  static bool ParseRecord(const std::string& jsonData, const std::string& described);
  // The same for a record already parsed (found in a level data file).
  static bool ParseRecord(const engine::JsonNode& object, const std::string& described);
  static bool Fail(const std::string& message);

  static inline bool levelReady_ = false;
  static inline std::string lastFileName_;
  static inline std::string lastLevelKey_;
  // The reference level of the record held (its ReferenceLevel).
  static inline int heldReference_ = 0;
};
