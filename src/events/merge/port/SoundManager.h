#pragma once
// The merge module's sound front over the run's audio manager: a sound is
// asked for by its id, looked up among the module's sounds and played as a
// one-shot effect or as music. The event's bundles carry no sounds of their
// own yet, so the module's generic sounds (the game's clips under the
// module's ids) answer every id; an id neither knows plays nothing.
//
// The game's music and effect switches reach SetMuteValue (the audio
// manager's mute flag per type). Without an audio manager (the run shutting
// down) nothing plays and nothing changes. Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>

#include "events/merge/data/EventCoreData.h"
#include "ui/audiomanager/SoundInfo.h"

namespace Corvane::Modules::MergeEvent {

class SoundManager {
 public:
  static constexpr std::string_view kButtonClick = "ButtonClick";

  static SoundManager& Me();

  // The sound of that id; none for an empty or unknown id.
  std::shared_ptr<Vessik::Engine::Sounds::Modals::SoundInfo> GetSoundInfo(std::string_view soundId) const;
  // The player's id, or -1 when nothing plays.
  int64_t PlaySound(std::string_view soundId, SoundTypes soundType);
  int64_t PlaySfx(std::string_view soundId) { return PlaySound(soundId, SoundTypes::OneShot); }
  int64_t PlayBg(std::string_view soundId) { return PlaySound(soundId, SoundTypes::BG); }
  void SetMuteValue(SoundTypes soundType, bool isMute);
};

}  // namespace Corvane::Modules::MergeEvent
