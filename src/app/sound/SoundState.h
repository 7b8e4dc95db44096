#pragma once
// Every named sound of the game: music tracks, ambience and effects, with the
// clip slot each one plays. SoundManager::PlaySFX dispatches on it; the
// numbers are fixed (screens and kitchens store and pass them).

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class SoundState {
#define SOUND_STATE(name, value, kind, slot, volume) name = value,
#include "app/sound/SoundCatalogue.def"
#undef SOUND_STATE
};

// How PlaySFX treats a member.
enum class SoundKind {
  Music,       // PlayBGSound only; PlaySFX ignores it
  None,        // nothing at all
  OneShot,     // a new listed source, removed after the clip's length
  Unlisted,    // the same, but kept out of the effect list
  Button,      // played once on the shared sfxSource
  AutoCooker,  // played once on the shared autoCooker source
  Special,     // its own rule in PlaySFX
  Loop,        // a looping listed source, removed after the station's cooking time
};

struct SoundStateInfo {
  SoundState state;
  std::string_view name;
  SoundKind kind;
  int slot;  // -1: no clip slot
  float volume;
};

constexpr int kSoundStateCount = 0
#define SOUND_STATE(name, value, kind, slot, volume) +1
#include "app/sound/SoundCatalogue.def"
#undef SOUND_STATE
    ;

// Clip slots 0..180 of the manager's clip list.
constexpr int kSoundClipSlotCount = 181;

// The catalogue row of a member; the whole table in value order.
const SoundStateInfo& SoundStateInfoOf(SoundState state);
const std::array<SoundStateInfo, kSoundStateCount>& SoundStateTable();

std::string_view ToString(SoundState state);
std::optional<SoundState> ParseSoundState(std::string_view name);

// The clip name (for engine::AudioClips::Get) of a slot: "Sound/<name of the
// first member that plays it>", or a name of its own for the slots only a
// street variant plays. Empty for a slot no sound uses.
std::string_view SoundClipName(int slot);

// The customers' voice lines, one list for the sound manager's CustomerSound
// (played by index from a customer's mood animations) and every customer's
// own voices (the kitchens play 4 or 5 when an order is served):
//   0 happy, 1 neutral, 2 disappointed, 3 angry (the moods at the counter),
//   4 a cheerful thanks, 5 a curt one.
constexpr int kCustomerVoiceCount = 6;
// "Sound/CustomerVoice/CUSTOMER_VOICE_<index>"; empty outside 0..5.
std::string CustomerVoiceClipName(int index);
