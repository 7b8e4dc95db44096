/*
 * Expands the sound catalogue into one constant table and answers lookups from it. Going from a
 * member to its row is plain indexing by the member's number, so the catalogue has to list its
 * members in value order from 0 without gaps, or rows and members drift apart. Clip names by slot
 * are derived from the same table once, at the first request, and kept for the rest of the run.
 */
#include "app/sound/SoundState.h"

#include <map>
#include <string>

namespace {

constexpr std::array<SoundStateInfo, kSoundStateCount> kTable{{
#define SOUND_STATE(name, value, kind, slot, volume) {SoundState::name, #name, SoundKind::kind, slot, volume},
#include "app/sound/SoundCatalogue.def"
#undef SOUND_STATE
}};

// Slots that no member names as its own: street variants of a member.
struct ExtraSlot {
  int slot;
  std::string_view name;
};
constexpr ExtraSlot kExtraSlots[] = {
    {81, "Sound/SFX_MAIN_BEVERAGE_SELECT_SANDWICH"},  // sandwich and barbecue streets
    {160, "Sound/SFX_OVEN_TANDOOR"},                  // tandoor street oven
};

const std::array<std::string, kSoundClipSlotCount>& SlotNames() {
  static const std::array<std::string, kSoundClipSlotCount> names = [] {
    std::array<std::string, kSoundClipSlotCount> n;
    // Several members may share a slot; the first row in catalogue order names it and later ones
    // are skipped. Rows with slot -1 have no clip and are passed over.
    for (const auto& row : kTable)
      if (row.slot >= 0 && row.slot < kSoundClipSlotCount && n[row.slot].empty())
        n[row.slot] = "Sound/" + std::string(row.name);
    // Written last and without a range test, so an extra slot replaces any name a row gave it and
    // must lie in 0..180.
    for (const auto& extra : kExtraSlots) n[extra.slot] = std::string(extra.name);
    return n;
  }();
  return names;
}

}  // namespace

const std::array<SoundStateInfo, kSoundStateCount>& SoundStateTable() { return kTable; }

const SoundStateInfo& SoundStateInfoOf(SoundState state) {
  // Stands in for numbers outside the catalogue. Its state field is only a filler; the empty name,
  // kind None and slot -1 mark it as unknown.
  static const SoundStateInfo kUnknown{SoundState::BG_MUSIC_MAIN, "", SoundKind::None, -1, 1.0f};
  int i = static_cast<int>(state);
  return (i >= 0 && i < kSoundStateCount) ? kTable[i] : kUnknown;
}

std::string_view ToString(SoundState state) { return SoundStateInfoOf(state).name; }

std::optional<SoundState> ParseSoundState(std::string_view name) {
  for (const auto& row : kTable)
    if (row.name == name) return row.state;
  return std::nullopt;
}

std::string_view SoundClipName(int slot) {
  if (slot < 0 || slot >= kSoundClipSlotCount) return {};
  return SlotNames()[slot];
}

std::string CustomerVoiceClipName(int index) {
  if (index < 0 || index >= kCustomerVoiceCount) return {};
  return "Sound/CustomerVoice/CUSTOMER_VOICE_" + std::to_string(index);
}
