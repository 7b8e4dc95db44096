#include "progression/missions/MissionKeys.h"

#include <array>
#include <map>
#include <vector>

#include "progression/missions/MissionTypes.h"

namespace missions {
namespace {

const char* Prefix(MissionValue value) {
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

std::string Plain(int street, int slot) { return std::to_string(street + 1) + std::to_string(slot + 1); }
std::string Separated(int street, int slot) { return std::to_string(street + 1) + "_" + std::to_string(slot + 1); }

// How the game wrote a street's part after the prefix: the street and slot
// numbers run together, on one street after a "_", on two with a "_" between.
enum class TailForm { Plain, Underscored, Separated };

TailForm TailFormOf(int street) {
  static const std::map<int, TailForm> forms = {
      {10, TailForm::Underscored}, {13, TailForm::Separated}, {14, TailForm::Separated}};
  auto found = forms.find(street);
  return found != forms.end() ? found->second : TailForm::Plain;
}

// The game's part after the prefix.
std::string LegacyTail(int street, int slot) {
  switch (TailFormOf(street)) {
    case TailForm::Underscored:
      return "_" + Plain(street, slot);
    case TailForm::Separated:
      return Separated(street, slot);
    case TailForm::Plain:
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

}  // namespace

std::optional<std::pair<int, int>> SharedLegacyKeyPartner(int street, int slot) {
  // Asked for every mission value the start-up reads: the partners of the
  // missions in the lists are worked out once.
  using Partners = std::array<std::array<std::optional<std::pair<int, int>>, kMissionSlots>, kMissionStreets>;
  static const Partners partners = [] {
    Partners table{};
    for (const auto& [tail, owners] : LegacyOwners())
      for (const auto& owner : owners)
        for (const auto& other : owners)
          if (auto& partner = table[static_cast<size_t>(owner.first)][static_cast<size_t>(owner.second)];
              other != owner && !partner)
            partner = other;
    return table;
  }();
  if (street >= 0 && street < kMissionStreets && slot >= 0 && slot < kMissionSlots)
    return partners[static_cast<size_t>(street)][static_cast<size_t>(slot)];
  const auto found = LegacyOwners().find(LegacyTail(street, slot));
  if (found == LegacyOwners().end()) return std::nullopt;
  for (const auto& owner : found->second)
    if (owner != std::pair<int, int>{street, slot}) return owner;
  return std::nullopt;
}

std::string LegacyMissionKey(MissionValue value, int street, int slot) {
  return Prefix(value) + LegacyTail(street, slot);
}

std::string MissionKey(MissionValue value, int street, int slot) {
  if (SharedLegacyKeyPartner(street, slot)) return Prefix(value) + Separated(street, slot);
  return LegacyMissionKey(value, street, slot);
}

}  // namespace missions
