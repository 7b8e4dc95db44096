#pragma once
// What each street's kitchen sounds like: the cooking loops its stations play,
// how long each one sounds (which station's time bounds it), and the clip,
// volume and pitch a street gives a sound in place of the catalogue's. The
// sound manager reads these rows; a street without a row, or a sound its row
// does not name, plays the catalogue row and the loops common to every street.

#include <optional>
#include <string_view>
#include <vector>

#include "app/sound/SoundState.h"

// Where a loop's lifetime comes from.
enum class LoopTimeSource {
  None,               // no station stops it on this street: gone on the next frame
  Endless,            // stays until the effect list is cleared
  Appliance,          // the street's appliance `value`, at its upgrade level
  ApplianceOrTop,     // the same, at its top level on the demo level
  FollowedAppliance,  // the appliance a frying loop follows (SoundManager::sound_ID)
  Festival,           // the festival truck's appliance `value`
  CroquetteFryer,     // the tapas croquette fryer's time
  TapasClip,          // the tapas drink station's clip length
  Seconds,            // `value` seconds
};

// Which game mode's single cooking time replaces the loop's.
enum class LoopTimeMode {
  Kept,       // none: the time stands
  SuperChef,  // super-chef levels
  ChefEvent,  // the bakery's chef event
};

struct LoopTime {
  LoopTimeSource source = LoopTimeSource::None;
  int value = 0;
  LoopTimeMode mode = LoopTimeMode::Kept;
};

// A street's bought auto-appliance, which cooks on a time of its own.
enum class BoughtCooker { None, BbqAutoOven, AlpineAutoCooker, IceCreamAutoCooker };

struct StreetLoop {
  SoundState state;
  LoopTime time;
  // When `cooker` is bought, `boughtTime` stands in for `time`.
  BoughtCooker cooker = BoughtCooker::None;
  LoopTime boughtTime{};
  int slot = -1;                  // -1: the catalogue's clip slot
  std::optional<float> volume{};  // else the catalogue's
  float pitch = 1.0f;
};

// The loop a street's level keeps asking for while play runs (it starts only
// when not already playing), as a music track or as an effect.
struct StreetPlayLoop {
  SoundState state;
  bool music = false;
};

struct StreetSounds {
  int street = -1;
  std::string_view kitchen;           // for the reader; the kitchen folder's name
  int beverageSelectSlot = 27;        // SFX_MAIN_BEVERAGE_SELECT
  float negativeCookerVolume = 1.0f;  // SFX_NEGATIVECOOKER_TACO
  float negativeCookerPitch = 1.0f;
  std::vector<StreetLoop> loops;
  std::optional<StreetPlayLoop> playLoop{};  // none: the level plays no loop of the street's own
  // The level starts the gameplay music itself as it starts.
  bool gameplayMusicAtStart = false;
  // The street's map has music of its own: the seasonal music keeps silent over it.
  bool mapHasOwnMusic = false;
};

// The row of `street`; an empty row (catalogue sounds only) for an id without one.
const StreetSounds& StreetSoundsOf(int street);

// The loop `state` plays on `street`: the street's own entry, else the one
// every street shares; null when neither names it.
const StreetLoop* FindStreetLoop(int street, SoundState state);
