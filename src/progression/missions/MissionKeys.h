#pragma once
// The saved keys of a mission's three values. The game's key is a prefix,
// the street number (id + 1) and the mission number (slot + 1) run together,
// which gives two missions one key in two places: street 1's missions 11 to
// 19 and street 20's 1 to 9 (MissionIsUnlocked211 ...), and street 0's 21 to
// 24 and street 11's 1 to 4 (MissionIsUnlocked121 ...). Those missions are
// saved under the prefix, the street number, "_" and the mission number
// instead (the form streets 13 and 14 always used), so no two missions share
// a key; every other mission keeps the game's key, which old saves hold.

#include <optional>
#include <string>
#include <utility>

namespace missions {

enum class MissionValue { Unlocked, Claimed, Progress };

// The key a mission's value is saved under.
std::string MissionKey(MissionValue value, int street, int slot);
// The key the game saved it under; the same as MissionKey except for the
// missions whose old key is shared.
std::string LegacyMissionKey(MissionValue value, int street, int slot);
// The same two keys added to the end of `out`, for keys kept side by side in
// one text.
void AppendMissionKey(std::string& out, MissionValue value, int street, int slot);
void AppendLegacyMissionKey(std::string& out, MissionValue value, int street, int slot);
// The other mission (street, slot) whose old key is the same as this one's;
// nothing for a mission whose old key is its own.
std::optional<std::pair<int, int>> SharedLegacyKeyPartner(int street, int slot);

}  // namespace missions
