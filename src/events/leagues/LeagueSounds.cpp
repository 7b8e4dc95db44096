/*
 * Turns a league sound into its entry of the game's sound catalogue and plays that entry through
 * the scene's sound manager.
 */
#include "events/leagues/LeagueSounds.h"

#include "app/sound/SoundManager.h"

namespace leagues {

std::optional<SoundState> CatalogueSoundOf(LbSoundState sound) {
  switch (sound) {
    case LbSoundState::ButtonTap:
      return SoundState::SFX_LB_BUTTON_TAP;
    case LbSoundState::StarTrail:
      return SoundState::SFX_LB_STAR_TRAIL;
    case LbSoundState::BarFill:
      return std::nullopt;
    case LbSoundState::AutoRewardclaim:
      return SoundState::SFX_LB_AUTO_REWARD_CLAIM;
    case LbSoundState::OvertakeAnimation:
      return SoundState::SFX_LB_OVERTAKE_ANIMATION;
    case LbSoundState::ScreenChange:
      return SoundState::SFX_LB_SCREEN_CHANGE;
    case LbSoundState::LeaguePromoation:
      return SoundState::SFX_LB_LEAGUE_PROMOTION;
    case LbSoundState::LeagueDemotion:
      return SoundState::SFX_LB_LEAGUE_DEMOTION;
    case LbSoundState::StayingAnimation:
      return SoundState::SFX_LB_STAYING_ANIMATION;
    case LbSoundState::TopLeagueStay:
      return SoundState::SFX_LB_TOP_LEAGUE_STAY;
  }
  // The switch has no default, so a compiler set to warn can name an enumerator left out; a value
  // outside the enum ends here and gets no clip.
  return std::nullopt;
}

void PlayLbSFX(LbSoundState sound) {
  const std::optional<SoundState> clip = CatalogueSoundOf(sound);
  // BarFill comes back from the catalogue as nothing, so it ends here without asking for the
  // player.
  if (!clip) return;
  if (SoundManager* player = SoundManager::instance()) player->PlaySFX(*clip, false);
}

}  // namespace leagues
