#pragma once
// The festival's saved progress: each read parses its key into a new record
// (the default record when the key is absent, empty or unreadable), which the
// caller owns and changes; a change counts only once it is written back here,
// and each write of the player's progress asks the cloud copy to refresh. The
// restores (the cloud copy handing back what it carried) bring a record into
// range and store it on the device without asking for another upload.
// Main thread only.

#include <optional>
#include <string>

#include "events/festival/FestivalRecords.h"

namespace events::festival {

class FestivalProgress {
 public:
  FestivalProgress() = delete;

  static RuvaneFestivalData EventData();
  static void SetEventData(const RuvaneFestivalData& record);
  static RvfGameData GameData();
  static void SetGameData(const RvfGameData& record);
  static RvfUserData UserData();
  static void SetUserData(const RvfUserData& record);
  static RvfEventPlayed EventPlayed();
  static void SetEventPlayed(const RvfEventPlayed& record);
  static LifeEnergyData LifeEnergy();
  static void SetLifeEnergy(const LifeEnergyData& record);

  // The event number; its write asks for no cloud refresh.
  static int EventId();
  static void SetEventId(int value);
  // Boosters held, never fewer than 0; a write asks for a cloud refresh.
  static int JukeBoxRemainingUse();
  static void SetJukeBoxRemainingUse(int value);
  static int NoBurnRemainingUse();
  static void SetNoBurnRemainingUse(int value);

  // The reward table's version on this device ("V_0.1" until one is kept).
  static std::string RewardDataVersion();
  static void SetRewardDataVersion(const std::string& version);

  // --- The cloud copy's records: text out, restored text in ---
  // A restore that cannot be read leaves the device's record, with a log line.
  static std::string GameDataJson();
  static void RestoreGameData(const std::string& json);
  static std::string EventDataJson();
  static void RestoreEventData(const std::string& json);
  static std::string UserDataJson();
  static void RestoreUserData(const std::string& json);
  static std::string EventPlayedJson();
  static void RestoreEventPlayed(const std::string& json);
  static void RestoreEventId(int value);
  static void RestoreJukeBoxRemainingUse(int value);
  static void RestoreNoBurnRemainingUse(int value);

  // The festival's reset: deletes its keys, the device-only version with them.
  static void DeleteAll();
};

}  // namespace events::festival
