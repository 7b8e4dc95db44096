#pragma once
// The seam between the engine's audio model and whatever makes sound. The
// engine decides what plays, where each sound is and when it ends (driven by
// the frame clock, so every run is repeatable); a back end only turns those
// decisions into sound. The desktop build installs the SDL_mixer back end;
// tests and headless runs use NullAudioBackend, which records every call.
//
// All calls come from the main thread. Ids are never 0 except to mean "none".

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using AudioHandle = uint64_t;  // a decoded clip
using VoiceId = uint64_t;      // one playing sound

struct LoadedClip {
  AudioHandle handle = 0;
  // Decoded length in seconds; negative when the back end cannot tell.
  double lengthSeconds = -1;
};

struct VoiceStart {
  float volume = 1;  // final gain 0..1: mute, mixer groups and listener already applied
  float pitch = 1;   // playback rate; 2 plays twice as fast and an octave up
  bool loop = false;
  double startSeconds = 0;  // position in the clip to start from
  bool paused = false;      // start held (the listener is paused)
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Decodes the file at path (name is the clip's name, for messages). Nothing
  // when the file cannot be decoded; the clip then stays silent.
  virtual std::optional<LoadedClip> Load(const std::string& name, const std::string& path) = 0;
  // Starts a sound; 0 when it could not start (the engine carries on silently).
  virtual VoiceId Play(AudioHandle clip, const VoiceStart& start) = 0;
  // Every call below ignores ids it does not know or that have ended.
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // The engine passes where the sound is now, so a back end that has to
  // restart the sound to change its rate knows where to pick it up.
  virtual void SetPitch(VoiceId voice, float pitch, double positionSeconds) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  // Once per frame, after the engine advanced its sounds.
  virtual void Update() {}
};

// Makes no sound and records what it was asked to do.
class NullAudioBackend final : public AudioBackend {
 public:
  enum class Op { Load, Play, Stop, Pause, Resume, SetVolume, SetPitch, SetLoop };
  struct Call {
    Op op;
    std::string clip;  // clip name (Load, Play)
    AudioHandle handle = 0;
    VoiceId voice = 0;
    float volume = 0;
    float pitch = 0;
    bool loop = false;
    double seconds = 0;  // start or current position
    bool paused = false;
  };
  struct Voice {
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
  };

  // recording = false keeps no call log (a long headless run).
  explicit NullAudioBackend(bool recording = true) : recording_(recording) {}

  std::optional<LoadedClip> Load(const std::string& name, const std::string& path) override;
  VoiceId Play(AudioHandle clip, const VoiceStart& start) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPitch(VoiceId voice, float pitch, double positionSeconds) override;
  void SetLoop(VoiceId voice, bool loop) override;

  // The length Load reports for a clip name (default: unknown).
  void SetDecodedLength(const std::string& name, double seconds) { decodedLengths_[name] = seconds; }
  // Load fails for this clip name, as for a broken file.
  void FailLoad(const std::string& name) { failing_.push_back(name); }

  // The log keeps at most kMaxCalls entries; older ones are dropped first.
  static constexpr size_t kMaxCalls = 65536;
  const std::vector<Call>& calls() const { return calls_; }
  size_t Count(Op op) const;
  void ClearCalls() { calls_.clear(); }
  void set_recording(bool on) { recording_ = on; }

  // Sounds started and not stopped yet.
  const std::map<VoiceId, Voice>& voices() const { return voices_; }
  const Voice* FindVoice(VoiceId voice) const;

 private:
  void Record(Call c);
  bool recording_;
  std::vector<Call> calls_;
  std::map<VoiceId, Voice> voices_;
  std::map<AudioHandle, std::string> clips_;
  std::map<std::string, double> decodedLengths_;
  std::vector<std::string> failing_;
  AudioHandle nextHandle_ = 1;
  VoiceId nextVoice_ = 1;
};

const char* ToString(NullAudioBackend::Op op);

}  // namespace engine
