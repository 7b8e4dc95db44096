#pragma once
// Sound clips: loaded once per name and shared by every source that plays
// them.
//
// AudioClips::Get("SFX/Tap") looks for <assets>/audio/SFX/Tap.ogg, .wav, .mp3
// in that order and has the audio back end decode the first that exists.
// A clip whose file is missing or cannot be decoded is silent but otherwise
// behaves like any other: it plays, reports isPlaying and ends after its
// length. That is how a headless run, or a build shipped without some sound,
// keeps the game's timings (the sound manager removes an effect's source after
// the clip's length).
//
// A clip's length, first that applies:
//   the clip table <assets>/audio/clips.json, {"SFX/Tap": 0.42, ...}
//   the length the back end decoded
//   1 second
// The table comes first so that a run with sound and one without (where
// nothing is decoded) time every effect the same; regenerate it when a sound
// file changes.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioClip {
 public:
  // A clip without audio data (silent), of the given length in seconds.
  AudioClip(std::string name, float lengthSeconds, AudioHandle handle = 0)
      : name_(std::move(name)), length_(lengthSeconds < 0 ? 0 : lengthSeconds), handle_(handle) {}

  const std::string& name() const { return name_; }
  // Seconds at pitch 1.
  float length() const { return length_; }
  // False for a silent clip (no file, or the back end could not decode it).
  bool hasAudio() const { return handle_ != 0; }
  AudioHandle handle() const { return handle_; }

  static constexpr float kDefaultLength = 1.0f;

 private:
  std::string name_;
  float length_;
  AudioHandle handle_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClips {
 public:
  // The clip of that name, loaded on first use; the same object every time
  // for the life of the engine's audio service. Never null. Names follow the
  // resource rules (plain "/"-separated segments); a rejected name gives a
  // silent clip of the default length and a warning.
  static AudioClipPtr Get(std::string_view name);
  // The file a clip name resolves to, if one exists.
  static std::optional<std::string> Locate(std::string_view name);
};

}  // namespace engine
