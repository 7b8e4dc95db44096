#pragma once
// A sound player on a scene object, with this behaviour:
//
// - Play starts the clip from the beginning (also when it was paused or is
//   already playing); PlayOneShot plays a clip over whatever plays, without
//   touching clip or time, any number at once, never looping.
// - isPlaying is true while the clip or any one-shot is sounding, muted or
//   not; false after Pause, Stop, or when a non-looping clip has ended.
// - Sounds advance on the unscaled frame time, at the source's pitch: the
//   game's time scale does not slow them (audio runs on its own clock), while pitch 2 ends a clip in half its length.
// - Disabling the source, deactivating its object or destroying it stops every
//   sound. playOnAwake (on by default) plays the clip each
//   time the source becomes enabled and active.
// - Play or PlayOneShot on a disabled source logs a warning and does nothing.
// - While the listener is paused (AudioListener::set_pause) nothing advances
//   and nothing is heard; isPlaying keeps its value. Sounds started then
//   begin held.
// - Assigning a different clip stops the clip that plays; assigning the same
//   one changes nothing.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioService;

class AudioSource : public Behaviour {
  TRV_COMPONENT(AudioSource, "AudioSource")

  AudioSource();
  // A copy takes the settings (clip, volume, pitch, ...) but nothing that
  // plays: it starts silent, and plays on enable when playOnAwake says so.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const AudioClipPtr& clip() const { return clip_; }
  void set_clip(AudioClipPtr c);
  float volume() const { return volume_; }
  void set_volume(float v);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void set_pitch(float p);  // clamped to -3..3; a negative pitch plays at its size
  bool loop() const { return loop_; }
  void set_loop(bool on);
  bool mute() const { return mute_; }
  void set_mute(bool on);
  bool playOnAwake() const { return playOnAwake_; }
  void set_playOnAwake(bool on) { playOnAwake_ = on; }
  const AudioMixerGroupPtr& outputAudioMixerGroup() const { return group_; }
  void set_outputAudioMixerGroup(AudioMixerGroupPtr g);

  // Position in the clip, seconds (0 while stopped). Setting it seeks.
  float time() const { return static_cast<float>(time_); }
  void set_time(float seconds);
  bool isPlaying() const;

  void Play();
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // For the audio service, while its listener plays: moves every sound on
  // by dt seconds of real time. Most sources of a scene sound nothing at a
  // given frame: those return before the call.
  void Advance(double dt) {
    if (!paused_ && (playing_ || !oneShots_.empty())) AdvanceSounds(dt);
  }
  // Re-sends changed gains (after a mixer group or the listener changed).
  void SyncVolumes();
  void OnListenerPauseChanged(bool paused);

 private:
  void AdvanceSounds(double dt);
  struct Sound {
    AudioClipPtr clip;
    double position = 0;
    float scale = 1;  // one-shot volume scale
    VoiceId voice = 0;
    float sentVolume = -1;
  };

  AudioBackend* backend() const;
  bool listenerPaused() const;
  float GainFor(const Sound& s) const;
  double Rate() const;
  void StartVoice(Sound& s, bool loop);
  void StopVoice(Sound& s);
  void StopAll();
  bool CanPlay();
  void Attach();
  void Detach();

  // Settings (copied).
  AudioClipPtr clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  AudioMixerGroupPtr group_;

  // What plays (not copied).
  std::weak_ptr<AudioService> service_;
  bool playing_ = false;  // the clip (main sound) is started, maybe paused
  bool paused_ = false;   // Pause() holds every sound of the source
  double time_ = 0;
  Sound main_;
  std::vector<Sound> oneShots_;
};

}  // namespace engine
