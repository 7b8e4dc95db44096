#pragma once
// The missions of every street: the catalogue read from the mission section
// of the game data (one array per street key, element 0 is Mission1), each
// mission's saved completed flag, claimed flag and progress, the check of a
// street through its condition table, completion, the completion report and
// the claim's bookkeeping.
//
// The in-memory state is the truth once read; every change of a mission is
// written through SaveMissions at once by the code that makes it, the donut
// street's checks included.
//
// Main thread only.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/savedkeys/SavedKeys.h"
#include "progression/missions/MissionKeys.h"
#include "progression/missions/MissionTypes.h"

class NewMissionManager {
 public:
  // The JSON key of each street's mission list, street 0 first.
  static const std::vector<std::string_view>& missionDataKey();

  // The street tables of the end-of-level checks: the slot of each street's
  // mission, -1 for none (despite their names they hold slots).
  static constexpr int arrayForSadCustomerTarget[15] = {-1, -1, -1, 4, 10, 0, 0, 13, -1, -1, -1, -1, -1, -1, -1};
  static constexpr int arrayForServeallCustomerTarget[15] = {-1, -1, -1, -1, -1, -1, -1, 2, -1, -1, -1, -1, -1, -1, -1};
  static constexpr int arrayForEmptyEggpanTarget[15] = {-1, -1, -1, -1, -1, -1, -1, 10, -1, -1, -1, -1, -1, -1, -1};
  static constexpr int arrayForEmptyGrillTarget[15] = {-1, -1, -1, -1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  // Builds every street's list from the catalogue text and restores each
  // street from the saved keys. Bad text logs and leaves the streets read so
  // far; more than 24 entries under one key keep the first 24.
  void ParsingJsonMissionData(std::string_view jsonText);
  bool parsed() const { return parsed_; }

  void LoadMission(int id);
  void LoadAllmission();
  void SaveMissions(int cityID, int missionId);
  void ResetMissions();
  void ResetMissionsOfCity(int id);
  void SetDataForMissionsOnSelectingDeviceData();

  // Mission missionId of street cityId; null outside the lists.
  MissionUI* Find(int cityId, int missionId);
  const MissionUI* Find(int cityId, int missionId) const;
  // The street's list; null for a street without one.
  const std::vector<MissionUI>* Street(int cityId) const;

  // Checks every incomplete mission of the street through its table.
  void CheckMission(int mCityID);
  // One mission through its street's table, saved afterwards; nothing for a
  // street without a table.
  void CheckOneMission(int street, int slot);

  void UnlockCity1Mission(int CityID, int MissionID, int mbStatus);
  void UnlockCity2Mission(int CityID, int MissionID);
  static void ReportMissionCleared(int index, const std::optional<std::string>& name);

  bool isMissionLoaded = false;
  float missionCompletedProgress = 0.0f;
  static inline std::string strSaveData;

 private:
  std::vector<std::vector<MissionUI>> _newMissionLIst;
  // The donut street's cumulative counts, by street and slot.
  std::map<int, std::set<std::string>> counted_;
  bool parsed_ = false;
  // The saved keys of one value of one mission, as SaveMissions writes them:
  // the legacy name only where it differs from the mission's own.
  struct SaveKeys {
    SavedKey saved{""};
    std::optional<SavedKey> legacy;
  };
  // A street's save keys by slot and value, their names side by side in one
  // text. The cloud save's capture saves every mission of every street, so
  // the names are made once, a street at a time.
  struct StreetSaveKeys {
    std::string names;
    std::vector<std::array<SaveKeys, 3>> slots;
  };
  // By street; made when a mission of the street is first saved.
  std::vector<std::unique_ptr<StreetSaveKeys>> saveKeys_;
  const SaveKeys& SaveKeysOf(missions::MissionValue value, int street, int slot);
  static std::unique_ptr<StreetSaveKeys> MakeStreetSaveKeys(int street, size_t slots);

  void ReadSaved(int street, int slot, MissionUI& m);
  void ResetStreet(int street);
};
