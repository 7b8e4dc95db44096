#pragma once
// The chef challenge's two data files and their readers.
//
// The event data ("SuperChef/SuperChefEventData"): ticket prices, pack sizes,
// lives, likes, booster prices and durations, and three milestone rows, every
// number a JSON string holding a decimal integer (a whole JSON number is taken
// too). A value that is not a whole number in range, a missing key, or other
// than three milestone rows fails the whole read: the event stays closed with
// a log line saying why, and no field of a half-read file is ever used.
//
// The level data ("SuperChef/SuperChefLevelData"): "City<street>" for each
// street of the weekly rotation, whose first element holds "Level1" to
// "Level3" (the 1x, 2x and 3x modes), each an array whose first element is
// an ordinary level object. A file lacking any of them, or one with no
// customers, time or target, is refused as a whole.
//
// SuperChefDataHandler takes over the registry's stand-in: the session's
// LoadData reads the event data once per start, so a file downloaded later is
// used from the next start on.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/events/SuperChef.h"
#include "core/remoteconfig/DataHandlerStandIns.h"

namespace engine {
class JsonNode;
}

namespace events::chef {

struct SuperChefMilestoneData {
  std::string MileStone;
  int32_t CoinReward = 0;
  int32_t GemsReward = 0;
  // The step from the previous milestone.
  int32_t LikesRequired = 0;
};

struct SuperChefClass {
  int32_t TicketCost1x = 0;
  int32_t TicketCost2x = 0;
  int32_t TicketCost3x = 0;
  int32_t TicketIAPTicketPack1 = 0;
  int32_t TicketIAPTicketPack2 = 0;
  int32_t TicketIAPTicketPack3 = 0;
  int32_t TicketIAPGemCost1 = 0;
  int32_t TicketIAPGemCost2 = 0;
  int32_t TicketIAPGemCost3 = 0;
  int32_t MaxStrike = 0;
  int32_t LikesPerCustomer = 0;
  int32_t TastyPastryCost = 0;
  int32_t NoBurnCost = 0;
  int32_t ExtraLifeCost = 0;
  int32_t ExtraLifeBoosterDuration = 0;
  int32_t TastyPastryDuration = 0;
  int32_t TicketsPerNormalLevel = 0;
  // Read, then replaced by the weekly rotation.
  int32_t SuperChefCityID = 0;
  std::vector<SuperChefMilestoneData> SuperChef_Varient;

  static constexpr int kMilestones = 3;
  // The likes milestone `milestone` (1 to 3) needs in all; nothing for another number.
  std::optional<int64_t> LikesToReach(int milestone) const;
};

// The streets the event takes turns on, and its levels (1x, 2x, 3x).
using contracts::kSuperChefStreets;
inline constexpr int kSuperChefLevels = 3;

struct SuperChefEventFile {
  static constexpr std::string_view kFileName = "SuperChef/SuperChefEventData";
  // The file's record, or nothing with `why` saying what is wrong.
  static std::optional<SuperChefClass> Read(std::string_view text, std::string& why);
};

struct SuperChefLevelFile {
  static constexpr std::string_view kFileName = "SuperChef/SuperChefLevelData";
  static bool Reads(std::string_view text, std::string& why);
  // The level object of `street`'s level `level` in the file's root; null for
  // a street outside the rotation, a level outside 1 to 3 or a missing entry.
  static const engine::JsonNode* FindLevel(const engine::JsonNode& root, int street, int level);
};

// The bakery twin's numbers ("PelbinVariantData", shipped with the game):
// three player variants, each ten milestone rows. Every row gives its
// milestone's "CoinReward", "GemsReward" and "LikesRequired"; the first row
// also gives the event-wide numbers (ticket prices, packs, lives, likes,
// boosters), read from it alone. Every number a JSON string holding a decimal
// integer; any fault fails the whole read.
struct PelbinEventMilestoneData {
  std::string MileStone;
  int32_t CoinReward = 0;
  int32_t GemsReward = 0;
  int32_t LikesRequired = 0;
};

struct PelbinEventClass {
  static constexpr int kMilestones = 10;
  struct Variant {
    // The event-wide numbers (its first row; the street and milestone rows of
    // the record are not the twin's).
    SuperChefClass numbers;
    std::vector<PelbinEventMilestoneData> milestones;
    // The likes milestone `milestone` (1 to 10) needs in all; nothing for another number.
    std::optional<int64_t> LikesToReach(int milestone) const;
  };
  Variant PelbinEvent_VarientA;
  Variant PelbinEvent_VarientB;
  Variant PelbinEvent_VarientC;
  // Variant 0, 1, 2 (a, b, c); A for any other number.
  const Variant& Chosen(int variant) const;
};

struct PelbinVariantFile {
  static constexpr std::string_view kFileName = "PelbinVariantData";
  static std::optional<PelbinEventClass> Read(std::string_view text, std::string& why);
  // The shipped text read; nothing, logged, when it does not read whole.
  static std::optional<PelbinEventClass> Load();
};

class SuperChefDataHandler : public ::SuperChefDataHandler {
 public:
  // Reads the event data (the device's copy, else the packaged file) and
  // checks the level data.
  void LoadData();
  // The event data as this start read it; nothing before LoadData or when it did not read.
  const std::optional<SuperChefClass>& SuperChefEventData() const { return eventData_; }
  // Why the event cannot run on the files as read; nothing when it can.
  std::optional<std::string> DataFault() const;
  // Why each file as read cannot be used; nothing when it can (or is not read yet).
  const std::optional<std::string>& EventDataFault() const { return eventFault_; }
  const std::optional<std::string>& LevelDataFault() const { return levelFault_; }
  // After a download changed the level data's copy.
  void CheckLevelData();

  // The versions of the copies on this device ("V_1.0" while none is saved).
  static std::string SuperChefLevelDataVersion();
  static void set_SuperChefLevelDataVersion(const std::string& version);
  static std::string SuperChefEventDataVersion();
  static void set_SuperChefEventDataVersion(const std::string& version);

  // The registry's handler while it is this class; null otherwise.
  static std::shared_ptr<SuperChefDataHandler> Current();
  static void Register();

 private:
  bool loaded_ = false;
  std::optional<SuperChefClass> eventData_;
  std::optional<std::string> eventFault_;
  std::optional<std::string> levelFault_;
};

}  // namespace events::chef
