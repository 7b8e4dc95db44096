#pragma once
// The desktop audio back end over SDL_mixer. Every clip is decoded into a
// chunk (ogg, wav, mp3); each sound gets a mixer channel, and channels are
// added when all are busy. SDL_mixer has no playback rate, so a sound at a
// pitch other than 1 plays from a resampled copy of its chunk (made once per
// clip and pitch), which changes its speed and its tone together.
//
// No sound device (a headless machine, CI, a container) is not an error: Open
// logs one warning and hands back a silent back end, and the game runs on.
// SDL_AUDIODRIVER chooses the driver as usual ("dummy" mixes into nothing).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class Engine;
class AudioService;

class SdlAudioBackend final : public AudioBackend {
 public:
  struct Options {
    int frequency = 44100;
    int chunkSize = 1024;  // samples per mix; smaller is quicker to start, costlier
    int initialChannels = 16;
    int maxChannels = 256;
  };

  // The SDL_mixer back end, or a silent one (after one warning) when no
  // device opens or another SDL_mixer back end is already open.
  static std::shared_ptr<AudioBackend> Open(const Options& options);
  static std::shared_ptr<AudioBackend> Open() { return Open(Options{}); }
  // Opens and installs it as the engine's audio service.
  static AudioService& Install(Engine& engine);

  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  std::optional<LoadedClip> Load(const std::string& name, const std::string& path) override;
  VoiceId Play(AudioHandle clip, const VoiceStart& start) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPitch(VoiceId voice, float pitch, double positionSeconds) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void Update() override;

  int frequency() const { return frequency_; }
  int outputChannels() const { return outputChannels_; }
  int mixerChannels() const { return static_cast<int>(channelOwner_.size()); }
  size_t liveVoices() const { return voices_.size(); }
  // Length in seconds of what the voice plays (its clip at its pitch); 0 when unknown.
  double VoiceLengthSeconds(VoiceId voice) const;

 private:
  struct PcmBuffer {
    std::vector<uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;  // views bytes; does not own them
  };
  struct Clip {
    std::string name;
    Mix_Chunk* chunk = nullptr;        // decoded by SDL_mixer; owned
    std::map<int, PcmBuffer> pitched;  // by pitch in hundredths
  };
  struct Voice {
    AudioHandle clip = 0;
    int channel = -1;  // -1: silent (pitch 0, or no channel to be had)
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    Mix_Chunk* view = nullptr;    // the tail of a chunk when started mid-clip; owned
    bool restartLooping = false;  // plays a tail now, loops the whole clip after it
  };

  explicit SdlAudioBackend(const Options& options);
  bool OpenDevice(std::string& why);
  Mix_Chunk* ChunkFor(Clip& clip, float pitch);
  bool StartOnChannel(VoiceId id, Voice& v, double positionSeconds);
  int TakeChannel();
  void Release(VoiceId id, Voice& v);
  Voice* Find(VoiceId id);
  double FrameBytes() const;

  Options options_;
  int frequency_ = 0;
  int outputChannels_ = 0;
  bool open_ = false;
  std::map<AudioHandle, Clip> clips_;
  std::map<VoiceId, Voice> voices_;
  std::vector<VoiceId> channelOwner_;
  AudioHandle nextHandle_ = 1;
  VoiceId nextVoice_ = 1;
};

// Resamples interleaved 16-bit frames to play `pitch` times as fast: the
// result has floor(frames / pitch) frames, each interpolated linearly between
// the two source frames around position i * pitch (the last frame repeats
// past the end).
std::vector<int16_t> ResampleS16(const int16_t* samples, size_t frames, int channels, double pitch);

}  // namespace engine
