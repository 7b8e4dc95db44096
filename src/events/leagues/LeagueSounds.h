#pragma once
// The league's own sounds (LeaderBoardSoundManager.PlayLbSFX): each plays its
// clip of the game's sound catalogue once on the effects source, so the
// settings' effects switch mutes them with the rest. The bar's fill has no
// sound of its own.

#include <optional>

#include "app/sound/SoundState.h"

namespace leagues {

enum class LbSoundState {
  ButtonTap = 0,
  StarTrail = 1,
  BarFill = 2,
  AutoRewardclaim = 3,
  OvertakeAnimation = 4,
  ScreenChange = 5,
  LeaguePromoation = 6,
  LeagueDemotion = 7,
  StayingAnimation = 8,
  TopLeagueStay = 9,
};

// The catalogue's sound of a league sound; nothing for one that plays none.
std::optional<SoundState> CatalogueSoundOf(LbSoundState sound);

// Plays it when the scene has its sound player.
void PlayLbSFX(LbSoundState sound);

}  // namespace leagues
