#pragma once
// The sounds an item makes landing home, as a street's table of rows in
// place of a switch of its own: which kind of arrived item (ArrivalKind) and
// which ids, when the sound is due, and the one or two sounds it plays.
//
//   constexpr streetkitchen::ArrivalSoundRow kArrivalSounds[] = {
//       {Is::Dish, -1, -1, SoundDue::Dragged, SoundState::SFX_PLATE_ON_WOOD},
//       {Is::Product, kIcedTeaId, kIcedTeaId, SoundDue::Always, SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
//        SoundState::SFX_GLASS_RETURN},
//   };
//   streetkitchen::PlayArrivalRows(kind, playPlatePutDownSound, shouldPlaySFX, kArrivalSounds);
//
// Main thread only.

#include <optional>

#include "app/sound/SoundState.h"
#include "gameplay/kitchen/shared/HeldCopy.h"

namespace streetkitchen {

// When a row's sound is due: always, while the plate's put-down sound is due
// (the hold lifted a plate's dish), or for an item the player dragged.
enum class SoundDue : unsigned char { Always, PlateSound, Dragged };

struct ArrivalSoundRow {
  ArrivalKind::Is is;
  int first;  // the ids the row names, first to last; a dish row names none
  int last;
  SoundDue due;
  SoundState sound;
  std::optional<SoundState> then = std::nullopt;  // played right after `sound`
};

// The first row naming the arrived item decides: its sounds play when they
// are due (`plateSound`: the plate's put-down sound is due; `dragged`: the
// item was dragged), else nothing does. An item no row names lands without
// a sound.
template <class Rows>
void PlayArrivalRows(const ArrivalKind& kind, bool plateSound, bool dragged, const Rows& rows) {
  for (const ArrivalSoundRow& row : rows) {
    if (row.is != kind.is) continue;
    if (row.is != ArrivalKind::Is::Dish && (kind.id < row.first || kind.id > row.last)) continue;
    const bool due = row.due == SoundDue::Always || (row.due == SoundDue::PlateSound && plateSound) ||
                     (row.due == SoundDue::Dragged && dragged);
    if (!due) return;
    PlaySfx(row.sound);
    if (row.then) PlaySfx(*row.then);
    return;
  }
}

}  // namespace streetkitchen
