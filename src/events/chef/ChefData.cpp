/*
 * Turns the text of the chef data files into checked records and keeps the session's verdict on
 * them. The two event readers fill a local record, stop at the first fault and hand the record out
 * only when the whole text passes; otherwise the reason is in why. They share the number helpers,
 * so both files follow the same number rules. SuperChefDataHandler keeps the weekly record and one
 * fault for each of its two files, and LoadData has to run before DataFault can report that the
 * event may run. The bakery data has no such holder here: Load reads it afresh on each call.
 */
#include "events/chef/ChefData.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "content/versions/VersionedDataFile.h"
#include "core/registry/DependencyResolver.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "events/chef/ChefKeys.h"
#include "gameplay/level/data/LevelData.h"

namespace events::chef {

namespace {

using Corvane::Tarvello::DataVersioning::VersionedDataFile;

// A whole number from 0 to the int range: a string of decimal digits, or a
// JSON number without a fraction. Anything else is not one.
std::optional<int32_t> WholeNumber(const engine::JsonNode& node) {
  if (node.IsString()) {
    const std::string& s = node.text();
    int32_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars takes no leading space or plus sign and stops at the first character that is no
    // digit, so "12x" fails the end test. "-5" parses and falls to the sign test, and "3000000000"
    // comes back as an error instead of a wrapped value.
    if (s.empty() || error != std::errc() || end != s.data() + s.size() || value < 0) return std::nullopt;
    return value;
  }
  if (node.IsNumber()) {
    const double d = node.AsDouble();
    // 3.0 passes and 2.5 does not. NaN gets past both range tests but differs from its own floor,
    // so it is refused too. The range has to be settled before the cast, because converting a
    // double outside the int32_t range is undefined.
    if (d < 0 || d > std::numeric_limits<int32_t>::max() || std::floor(d) != d) return std::nullopt;
    return static_cast<int32_t>(d);
  }
  return std::nullopt;
}

// Reads `key` of `object` into `out`; false with `why` naming the key.
bool ReadWhole(const engine::JsonNode& object, const char* key, int32_t& out, std::string& why,
               std::string_view where = {}) {
  const engine::JsonNode* node = object.Find(key);
  if (!node) {
    why = "has no \"" + std::string(key) + "\"" + std::string(where);
    return false;
  }
  std::optional<int32_t> value = WholeNumber(*node);
  if (!value) {
    why = "gives \"" + std::string(key) + "\"" + std::string(where) + " the value " +
          (node->IsString()       ? "\"" + node->text() + "\""
           : node->text().empty() ? "of another kind"
                                  : node->text()) +
          ", which is not a whole number";
    return false;
  }
  // Written only on success, so a refused key leaves the caller's value as it was.
  out = *value;
  return true;
}

// The event-wide numbers every chef challenge's data gives (all but the
// weekly challenge's street); false with `why` naming the first fault.
bool ReadEventNumbers(const engine::JsonNode& object, SuperChefClass& data, std::string& why,
                      std::string_view where = {}) {
  // Pairs each key with the member it fills. A field added to the event-wide numbers needs a row
  // here too, or it stays 0 with no fault reported.
  const struct {
    const char* key;
    int32_t SuperChefClass::*field;
  } numbers[] = {
      {"TicketCost1x", &SuperChefClass::TicketCost1x},
      {"TicketCost2x", &SuperChefClass::TicketCost2x},
      {"TicketCost3x", &SuperChefClass::TicketCost3x},
      {"TicketIAPTicketPack1", &SuperChefClass::TicketIAPTicketPack1},
      {"TicketIAPTicketPack2", &SuperChefClass::TicketIAPTicketPack2},
      {"TicketIAPTicketPack3", &SuperChefClass::TicketIAPTicketPack3},
      {"TicketIAPGemCost1", &SuperChefClass::TicketIAPGemCost1},
      {"TicketIAPGemCost2", &SuperChefClass::TicketIAPGemCost2},
      {"TicketIAPGemCost3", &SuperChefClass::TicketIAPGemCost3},
      {"MaxStrike", &SuperChefClass::MaxStrike},
      {"LikesPerCustomer", &SuperChefClass::LikesPerCustomer},
      {"TastyPastryCost", &SuperChefClass::TastyPastryCost},
      {"NoBurnCost", &SuperChefClass::NoBurnCost},
      {"ExtraLifeCost", &SuperChefClass::ExtraLifeCost},
      {"ExtraLifeBoosterDuration", &SuperChefClass::ExtraLifeBoosterDuration},
      {"TastyPastryDuration", &SuperChefClass::TastyPastryDuration},
      {"TicketsPerNormalLevel", &SuperChefClass::TicketsPerNormalLevel},
  };
  // The first bad key in table order ends the loop, and why speaks of that key alone. Fields
  // before it are already filled by then, so a caller has to drop the record when this returns
  // false.
  for (const auto& n : numbers)
    if (!ReadWhole(object, n.key, data.*n.field, why, where)) return false;
  // A level that starts with no life is lost before the first customer.
  if (data.MaxStrike < 1) {
    why = "gives a level no lives (\"MaxStrike\" " + std::to_string(data.MaxStrike) + ")" + std::string(where);
    return false;
  }
  return true;
}

}  // namespace

// Adds up the steps from the first milestone on: with steps of 10, 20 and 30, milestone 2 needs 30
// likes and milestone 3 needs 60. The sum is 64 bits wide because each step may be as large as an
// int32_t allows. A record without rows gives nothing for every number.
std::optional<int64_t> SuperChefClass::LikesToReach(int milestone) const {
  if (milestone < 1 || milestone > static_cast<int>(SuperChef_Varient.size())) return std::nullopt;
  int64_t likes = 0;
  for (int k = 0; k < milestone; ++k) likes += SuperChef_Varient[static_cast<size_t>(k)].LikesRequired;
  return likes;
}

std::optional<SuperChefClass> SuperChefEventFile::Read(std::string_view text, std::string& why) {
  engine::JsonNode root;
  // Tested ahead of the parse so that the log tells an absent file from a damaged one.
  if (text.empty()) {
    why = "is missing";
    return std::nullopt;
  }
  if (!engine::JsonNode::TryParse(text, root) || !root.IsObject()) {
    why = "is not a JSON object";
    return std::nullopt;
  }
  SuperChefClass data;
  // The street is required here although the rotation replaces it, so a file without
  // "SuperChefCityID" is refused. It is read apart from the shared numbers because the bakery rows
  // are not asked for it.
  if (!ReadEventNumbers(root, data, why) || !ReadWhole(root, "SuperChefCityID", data.SuperChefCityID, why))
    return std::nullopt;

  const engine::JsonNode* rows = root.Find("SuperChef_Varient");
  // The count must match exactly: a fourth row refuses the file just as a missing one does.
  if (!rows || !rows->IsArray() || rows->Count() != SuperChefClass::kMilestones) {
    why = "does not hold " + std::to_string(SuperChefClass::kMilestones) + " milestone rows in \"SuperChef_Varient\"";
    return std::nullopt;
  }
  for (size_t k = 0; k < rows->Count(); ++k) {
    const engine::JsonNode& row = (*rows)[k];
    const std::string where = " in milestone " + std::to_string(k + 1);
    if (!row.IsObject()) {
      why = "holds no milestone row" + where.substr(3);
      return std::nullopt;
    }
    SuperChefMilestoneData milestone;
    // The label is optional. When it is absent or not a string, MileStone stays empty and the read
    // goes on.
    if (const engine::JsonNode* label = row.Find("MileStone"); label && label->IsString())
      milestone.MileStone = label->text();
    if (!ReadWhole(row, "CoinReward", milestone.CoinReward, why, where) ||
        !ReadWhole(row, "GemsReward", milestone.GemsReward, why, where) ||
        !ReadWhole(row, "LikesRequired", milestone.LikesRequired, why, where))
      return std::nullopt;
    // Each milestone lies beyond the one before it.
    if (milestone.LikesRequired < 1) {
      why = "asks no likes" + where;
      return std::nullopt;
    }
    // File order is kept, and LikesToReach depends on it: index 0 holds milestone 1. As each step
    // is at least 1, the totals rise from one milestone to the next.
    data.SuperChef_Varient.push_back(std::move(milestone));
  }
  return data;
}

// --- The bakery twin ---

std::optional<int64_t> PelbinEventClass::Variant::LikesToReach(int milestone) const {
  // The bound is the number of rows held, so a variant that was never filled gives nothing instead
  // of reading past the end.
  if (milestone < 1 || milestone > static_cast<int>(milestones.size())) return std::nullopt;
  int64_t likes = 0;
  for (int k = 0; k < milestone; ++k) likes += milestones[static_cast<size_t>(k)].LikesRequired;
  return likes;
}

// The result refers into this object, so it must not be used after the PelbinEventClass is gone.
const PelbinEventClass::Variant& PelbinEventClass::Chosen(int variant) const {
  switch (variant) {
    case 1:
      return PelbinEvent_VarientB;
    case 2:
      return PelbinEvent_VarientC;
    default:
      return PelbinEvent_VarientA;
  }
}

std::optional<PelbinEventClass> PelbinVariantFile::Read(std::string_view text, std::string& why) {
  engine::JsonNode root;
  if (text.empty()) {
    why = "is missing";
    return std::nullopt;
  }
  if (!engine::JsonNode::TryParse(text, root) || !root.IsObject()) {
    why = "is not a JSON object";
    return std::nullopt;
  }
  PelbinEventClass data;
  const struct {
    const char* key;
    PelbinEventClass::Variant PelbinEventClass::*variant;
  } variants[] = {
      {"PelbinEvent_VarientA", &PelbinEventClass::PelbinEvent_VarientA},
      {"PelbinEvent_VarientB", &PelbinEventClass::PelbinEvent_VarientB},
      {"PelbinEvent_VarientC", &PelbinEventClass::PelbinEvent_VarientC},
  };
  // All three variants have to pass. A fault in the last one also discards the two already read,
  // since data is returned only after the loop.
  for (const auto& v : variants) {
    const engine::JsonNode* rows = root.Find(v.key);
    if (!rows || !rows->IsArray() || rows->Count() != PelbinEventClass::kMilestones) {
      why = "does not hold " + std::to_string(PelbinEventClass::kMilestones) + " milestone rows in \"" + v.key + "\"";
      return std::nullopt;
    }
    PelbinEventClass::Variant& variant = data.*v.variant;
    for (size_t k = 0; k < rows->Count(); ++k) {
      const engine::JsonNode& row = (*rows)[k];
      const std::string where = " in " + std::string(v.key) + " milestone " + std::to_string(k + 1);
      if (!row.IsObject()) {
        why = "holds no milestone row" + where.substr(3);
        return std::nullopt;
      }
      // This runs before the row's own rewards are read, so a first row with faults in both
      // reports the event-wide one. It leaves numbers.SuperChef_Varient empty, so the likes totals
      // have to come from the variant's own LikesToReach and not from that of numbers.
      if (k == 0 && !ReadEventNumbers(row, variant.numbers, why, where)) return std::nullopt;
      PelbinEventMilestoneData milestone;
      if (const engine::JsonNode* label = row.Find("MileStone"); label && label->IsString())
        milestone.MileStone = label->text();
      if (!ReadWhole(row, "CoinReward", milestone.CoinReward, why, where) ||
          !ReadWhole(row, "GemsReward", milestone.GemsReward, why, where) ||
          !ReadWhole(row, "LikesRequired", milestone.LikesRequired, why, where))
        return std::nullopt;
      if (milestone.LikesRequired < 1) {
        why = "asks no likes" + where;
        return std::nullopt;
      }
      variant.milestones.push_back(std::move(milestone));
    }
  }
  return data;
}

std::optional<PelbinEventClass> PelbinVariantFile::Load() {
  std::string why;
  std::optional<PelbinEventClass> data =
      Read(Utilities::BasicUtilities::ReadTextFile(std::string(kFileName), true), why);
  // The reason is filled in only when the read fails, so it is used nowhere but in this branch.
  if (!data)
    engine::Log::Error("[Pelbin] the variant data \"" + std::string(kFileName) + "\" " + why +
                       "; the bakery event stays closed");
  return data;
}

// Walks from the root to "City" plus the street, its first element, "Level" plus the level, and
// that array's first element. The pointer leads into root, so the caller has to keep root alive
// and unchanged while using it.
const engine::JsonNode* SuperChefLevelFile::FindLevel(const engine::JsonNode& root, int street, int level) {
  bool inRotation = false;
  for (int s : kSuperChefStreets) inRotation = inRotation || s == street;
  if (!inRotation || level < 1 || level > kSuperChefLevels || !root.IsObject()) return nullptr;
  const engine::JsonNode* city = root.Find("City" + std::to_string(street));
  // The count is tested before element 0 is touched, so an empty array ends as a missing entry.
  if (!city || !city->IsArray() || city->Count() == 0 || !(*city)[0].IsObject()) return nullptr;
  const engine::JsonNode* entry = (*city)[0].Find("Level" + std::to_string(level));
  if (!entry || !entry->IsArray() || entry->Count() == 0 || !(*entry)[0].IsObject()) return nullptr;
  return &(*entry)[0];
}

// A check only: the parsed levels are dropped at the end, and whoever needs one parses the text
// again and calls FindLevel. Every street of the rotation is tested, so one bad level closes the
// event in the weeks of the other streets as well.
bool SuperChefLevelFile::Reads(std::string_view text, std::string& why) {
  engine::JsonNode root;
  if (text.empty()) {
    why = "is missing";
    return false;
  }
  if (!engine::JsonNode::TryParse(text, root) || !root.IsObject()) {
    why = "is not a JSON object";
    return false;
  }
  for (int street : kSuperChefStreets) {
    for (int n = 1; n <= kSuperChefLevels; ++n) {
      const std::string name = "\"City" + std::to_string(street) + "\" \"Level" + std::to_string(n) + "\"";
      const engine::JsonNode* level = FindLevel(root, street, n);
      if (!level) {
        why = "holds no level " + name;
        return false;
      }
      LevelFromJson numbers;
      engine::FromJsonNode(*level, numbers);
      // Each of the three must be at least 1; a level with customers and time but a target of 0 is
      // refused.
      if (numbers.SIZE < 1 || numbers.TIME < 1 || numbers.TARGET < 1) {
        why = "gives " + name + " no customers, time or target";
        return false;
      }
    }
  }
  return true;
}

// --- The handler ---

void SuperChefDataHandler::LoadData() {
  // Set even if the reads below fail, so that DataFault then gives the file's own fault instead of
  // saying that nothing was read.
  loaded_ = true;
  std::string why;
  // The result replaces whatever was held, so a repeated load that fails leaves no older record in
  // use.
  eventData_ = SuperChefEventFile::Read(
      Utilities::BasicUtilities::ReadTextFile(std::string(SuperChefEventFile::kFileName), true), why);
  if (eventData_) {
    // Clears the fault of an earlier load; without this, a repaired file would still count as
    // unusable.
    eventFault_.reset();
  } else {
    engine::Log::Error("[SuperChef] the event data \"" + std::string(SuperChefEventFile::kFileName) + "\" " + why +
                       "; the chef challenge stays closed");
    eventFault_ = "the event data " + why;
  }
  CheckLevelData();
}

// Changes levelFault_ alone, so it can run again after a download without touching the event
// record in use. Called before LoadData, it does not open the event, because loaded_ stays false.
void SuperChefDataHandler::CheckLevelData() {
  std::string why;
  if (SuperChefLevelFile::Reads(
          Utilities::BasicUtilities::ReadTextFile(std::string(SuperChefLevelFile::kFileName), true), why)) {
    levelFault_.reset();
    return;
  }
  engine::Log::Error("[SuperChef] the level data \"" + std::string(SuperChefLevelFile::kFileName) + "\" " + why +
                     "; the chef challenge stays closed");
  levelFault_ = "the level data " + why;
}

std::optional<std::string> SuperChefDataHandler::DataFault() const {
  if (!loaded_) return std::string("the event data is not read yet");
  // With both files at fault, the event data's reason is the one given; the level data's shows
  // once the first is mended.
  if (eventFault_) return eventFault_;
  return levelFault_;
}

std::string SuperChefDataHandler::SuperChefLevelDataVersion() {
  return VersionedDataFile::HeldVersion(kLevelDataVersionKey.name);
}
void SuperChefDataHandler::set_SuperChefLevelDataVersion(const std::string& version) {
  VersionedDataFile::SetHeldVersion(kLevelDataVersionKey.name, version);
}
std::string SuperChefDataHandler::SuperChefEventDataVersion() {
  return VersionedDataFile::HeldVersion(kEventDataVersionKey.name);
}
void SuperChefDataHandler::set_SuperChefEventDataVersion(const std::string& version) {
  VersionedDataFile::SetHeldVersion(kEventDataVersionKey.name, version);
}

std::shared_ptr<SuperChefDataHandler> SuperChefDataHandler::Current() {
  return std::dynamic_pointer_cast<SuperChefDataHandler>(::DependencyResolver::Resolve<::SuperChefDataHandler>());
}

void SuperChefDataHandler::Register() {
  ::DependencyResolver::Register<::SuperChefDataHandler, SuperChefDataHandler>();
}

}  // namespace events::chef
