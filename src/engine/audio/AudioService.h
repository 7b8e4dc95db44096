#pragma once
// The engine's audio service: the back end, the clip registry, the listener
// (global pause and volume) and the frame system that advances every source.
//
// Install it once per engine, before scenes make sound:
//   AudioService::Install(engine, SdlAudioBackend::Open());
// When nothing is installed, the first use installs one over a recording
// NullAudioBackend, so tests and headless runs need no set-up.
//
// Sources advance early in each frame (EarlyUpdate) by the frame's unscaled
// delta, so a clip that ended during the time between two frames reads as
// stopped in that frame's Update.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class Engine;
class AudioSource;

class AudioService : public std::enable_shared_from_this<AudioService> {
 public:
  explicit AudioService(std::shared_ptr<AudioBackend> backend);
  ~AudioService();
  AudioService(const AudioService&) = delete;
  AudioService& operator=(const AudioService&) = delete;

  // Installs (or replaces) the engine's audio service over this back end.
  // Sources made under a replaced service fall silent.
  static AudioService& Install(Engine& engine, std::shared_ptr<AudioBackend> backend);
  // The engine's service, installing the recording default when there is none.
  static AudioService& Of(Engine& engine);
  // Of(current engine); null when no engine exists.
  static AudioService* Current();

  AudioBackend& backend() { return *backend_; }
  // The back end when it is the recording one (tests), else null.
  NullAudioBackend* nullBackend() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

  AudioClipPtr GetClip(std::string_view name);

  bool paused() const { return paused_; }
  void set_paused(bool p);
  float volume() const { return volume_; }
  void set_volume(float v);

  // One frame: advances every source by dt seconds of real time.
  void Update(double dt);

  // For AudioSource.
  void Register(AudioSource* s) { sources_.push_back(s); }
  void Unregister(AudioSource* s);

 private:
  void LoadTable();
  std::shared_ptr<AudioBackend> backend_;
  std::map<std::string, AudioClipPtr, std::less<>> clips_;
  std::map<std::string, float, std::less<>> table_;
  bool tableLoaded_ = false;
  std::vector<AudioSource*> sources_;
  bool paused_ = false;
  float volume_ = 1;
  uint64_t syncedMixerChanges_ = 0;
  int systemId_ = -1;
  Engine* engine_ = nullptr;
};

// The listener statics.
class AudioListener {
 public:
  // Holds every sound (the game pauses all audio when the app goes to the
  // background and resumes it when it comes back).
  static bool pause();
  static void set_pause(bool p);
  // Master volume, 0..1.
  static float volume();
  static void set_volume(float v);
};

}  // namespace engine
