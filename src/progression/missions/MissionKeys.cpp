#include "progression/missions/MissionKeys.h"

#include <array>
#include <charconv>
#include <map>
#include <string_view>
#include <vector>

#include "progression/missions/MissionTypes.h"

namespace missions {
namespace {

std::string_view Prefix(MissionValue value) {
  switch (value) {
    case MissionValue::Unlocked:
      return "MissionIsUnlocked";
    case MissionValue::Claimed:
      return "MissionIsClaimed";
    case MissionValue::Progress:
      return "MissionCurrentProgress";
  }
  return "";
}

// The prefix, "_" before the street when `leading`, the street number, "_"
// between the numbers when `between`, and the mission number, added to `out`.
void Compose(std::string& out, MissionValue value, int street, int slot, bool leading, bool between) {
  char numbers[32];
  char* at = numbers;
  char* const end = numbers + sizeof numbers;
  if (leading) *at++ = '_';
  at = std::to_chars(at, end, street + 1).ptr;
  if (between) *at++ = '_';
  at = std::to_chars(at, end, slot + 1).ptr;
  out.append(Prefix(value));
  out.append(numbers, static_cast<size_t>(at - numbers));
}

std::string Plain(int street, int slot) { return std::to_string(street + 1) + std::to_string(slot + 1); }
std::string Separated(int street, int slot) { return std::to_string(street + 1) + "_" + std::to_string(slot + 1); }

// How a street's saved mission keys join the street and the slot after the
// prefix: plainly, with an underscore in front, or with one between.
enum class Tail { Plain, Leading, Separated };
struct StreetTail {
  int street;
  Tail tail;
};
constexpr StreetTail kStreetTails[] = {{10, Tail::Leading}, {13, Tail::Separated}, {14, Tail::Separated}};

Tail TailOf(int street) {
  for (const StreetTail& row : kStreetTails)
    if (row.street == street) return row.tail;
  return Tail::Plain;
}

// The game's part after the prefix.
std::string LegacyTail(int street, int slot) {
  switch (TailOf(street)) {
    case Tail::Leading:
      return "_" + Plain(street, slot);
    case Tail::Separated:
      return Separated(street, slot);
    case Tail::Plain:
      break;
  }
  return Plain(street, slot);
}

// Every old tail with the missions that wrote it.
const std::map<std::string, std::vector<std::pair<int, int>>>& LegacyOwners() {
  static const auto owners = [] {
    std::map<std::string, std::vector<std::pair<int, int>>> m;
    for (int street = 0; street < kMissionStreets; ++street)
      for (int slot = 0; slot < kMissionSlots; ++slot) m[LegacyTail(street, slot)].push_back({street, slot});
    return m;
  }();
  return owners;
}

std::optional<std::pair<int, int>> PartnerByTail(int street, int slot) {
  const auto found = LegacyOwners().find(LegacyTail(street, slot));
  if (found == LegacyOwners().end()) return std::nullopt;
  for (const auto& owner : found->second)
    if (owner != std::pair<int, int>{street, slot}) return owner;
  return std::nullopt;
}

// Each mission's partner, found once: every key of every mission asks for it
// (a cloud save's first capture names some three thousand keys).
using PartnerTable = std::array<std::array<std::optional<std::pair<int, int>>, kMissionSlots>, kMissionStreets>;
const PartnerTable& Partners() {
  static const PartnerTable partners = [] {
    PartnerTable t;
    for (int street = 0; street < kMissionStreets; ++street)
      for (int slot = 0; slot < kMissionSlots; ++slot)
        t[static_cast<size_t>(street)][static_cast<size_t>(slot)] = PartnerByTail(street, slot);
    return t;
  }();
  return partners;
}

}  // namespace

std::optional<std::pair<int, int>> SharedLegacyKeyPartner(int street, int slot) {
  if (street >= 0 && street < kMissionStreets && slot >= 0 && slot < kMissionSlots)
    return Partners()[static_cast<size_t>(street)][static_cast<size_t>(slot)];
  return PartnerByTail(street, slot);
}

void AppendLegacyMissionKey(std::string& out, MissionValue value, int street, int slot) {
  // The same forms as LegacyTail.
  const Tail tail = TailOf(street);
  Compose(out, value, street, slot, tail == Tail::Leading, tail == Tail::Separated);
}

void AppendMissionKey(std::string& out, MissionValue value, int street, int slot) {
  if (SharedLegacyKeyPartner(street, slot))
    Compose(out, value, street, slot, false, true);
  else
    AppendLegacyMissionKey(out, value, street, slot);
}

std::string LegacyMissionKey(MissionValue value, int street, int slot) {
  std::string key;
  AppendLegacyMissionKey(key, value, street, slot);
  return key;
}

std::string MissionKey(MissionValue value, int street, int slot) {
  std::string key;
  AppendMissionKey(key, value, street, slot);
  return key;
}

}  // namespace missions
