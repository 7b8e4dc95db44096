/*
 * Plays one main clip and any number of overlapping one-shots by keeping a timing model of each
 * sound and, where a clip has audio, a matching voice in the back end. The model decides when a
 * sound ends: the service's frame advance moves the positions and stops finished voices, so silent
 * clips run out just like audible ones. The back end is reached through a weak reference to the
 * service, so once that service is gone only the model changes. Voice id 0 means that a sound has
 * no voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource() { Attach(); }

// The copy registers itself, because the service keeps raw pointers to its sources. It joins the
// current service, which need not be the one the other source belongs to.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      group_(other.group_) {
  Attach();
}

AudioSource::~AudioSource() {
  // Stopping comes first because it needs service_ to reach the back end, and Detach clears that.
  // After OnDestroy both steps find nothing left to do.
  StopAll();
  Detach();
}

void AudioSource::Attach() {
  if (AudioService* s = AudioService::Current()) {
    service_ = s->weak_from_this();
    s->Register(this);
  }
}

void AudioSource::Detach() {
  if (auto s = service_.lock()) s->Unregister(this);
  service_.reset();
}

AudioBackend* AudioSource::backend() const {
  auto s = service_.lock();
  return s ? &s->backend() : nullptr;  // the engine keeps the service alive
}

bool AudioSource::listenerPaused() const {
  auto s = service_.lock();
  return s && s->paused();
}

// Clamps only the final product, so a one-shot scale above 1 can make up for lower factors. Volume
// 0.5, scale 1.5, group 0.8 and listener 0.5 give 0.3; volume 0.5 with scale 3 and no other
// reduction gives 1.
float AudioSource::GainFor(const Sound& s) const {
  if (mute_) return 0;
  float g = volume_ * s.scale;
  if (group_) g *= group_->effectiveVolume();
  if (auto service = service_.lock()) g *= service->volume();
  return std::clamp(g, 0.0f, 1.0f);
}

// Pitch -2 advances at rate 2. At pitch 0 positions stand still, so a sound with time left does
// not end.
double AudioSource::Rate() const { return std::fabs(static_cast<double>(pitch_)); }

void AudioSource::StartVoice(Sound& s, bool loop) {
  s.voice = 0;
  AudioBackend* b = backend();
  if (!b || !s.clip || !s.clip->hasAudio()) return;  // silent: only the model plays
  VoiceStart start;
  start.volume = GainFor(s);
  start.pitch = static_cast<float>(Rate());
  start.loop = loop;
  start.startSeconds = s.position;
  // Either hold is enough to start the voice paused; the matching resume releases it later.
  start.paused = paused_ || listenerPaused();
  s.voice = b->Play(s.clip->handle(), start);
  // Remembered so that SyncVolumes can skip a gain the voice already has.
  s.sentVolume = start.volume;
}

void AudioSource::StopVoice(Sound& s) {
  if (!s.voice) return;
  if (AudioBackend* b = backend()) b->Stop(s.voice);
  s.voice = 0;
}

void AudioSource::StopAll() {
  // Voices are stopped before their records are cleared, since the records hold the only copy of
  // the voice ids.
  StopVoice(main_);
  main_ = Sound{};
  for (Sound& s : oneShots_) StopVoice(s);
  oneShots_.clear();
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

bool AudioSource::CanPlay() {
  if (isActiveAndEnabled()) return true;
  Log::Warning("Can not play a disabled audio source", name());
  return false;
}

// ---------------------------------------------------------------------------
// Settings

void AudioSource::set_clip(AudioClipPtr c) {
  if (c == clip_) return;
  clip_ = std::move(c);
  if (playing_) {
    StopVoice(main_);
    main_ = Sound{};
    playing_ = false;
    time_ = 0;
    // One-shots outlive the clip change and stay held if the source was paused. With none left
    // there is nothing to hold, and a leftover flag would make the next sound start paused.
    if (oneShots_.empty()) paused_ = false;
  }
}

void AudioSource::set_volume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  SyncVolumes();
}

void AudioSource::set_mute(bool on) {
  mute_ = on;
  SyncVolumes();
}

void AudioSource::set_outputAudioMixerGroup(AudioMixerGroupPtr g) {
  group_ = std::move(g);
  SyncVolumes();
}

void AudioSource::set_pitch(float p) {
  p = std::clamp(p, -3.0f, 3.0f);
  if (p == pitch_) return;
  pitch_ = p;
  AudioBackend* b = backend();
  if (!b) return;
  float rate = static_cast<float>(Rate());
  // The model's position goes along with the new rate; AdvanceSounds picks up the same rate at its
  // next step.
  if (main_.voice) b->SetPitch(main_.voice, rate, main_.position);
  for (Sound& s : oneShots_)
    if (s.voice) b->SetPitch(s.voice, rate, s.position);
}

void AudioSource::set_loop(bool on) {
  if (on == loop_) return;
  loop_ = on;
  if (main_.voice)
    if (AudioBackend* b = backend()) b->SetLoop(main_.voice, on);
}

void AudioSource::set_time(float seconds) {
  double length = clip_ ? clip_->length() : 0;
  // With a 10 second clip, 12 becomes 10, and a clip that does not loop then ends at the next
  // advance. Without a clip the time is 0.
  time_ = std::clamp(static_cast<double>(seconds), 0.0, length);
  if (!playing_) return;
  main_.position = time_;
  if (main_.voice) {
    StopVoice(main_);
    // Seeking restarts the voice, and StartVoice reads main_.position, so that must already hold
    // the new time.
    StartVoice(main_, loop_);
  }
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

// ---------------------------------------------------------------------------
// Transport

void AudioSource::Play() {
  if (!CanPlay()) return;
  StopVoice(main_);
  main_ = Sound{};
  time_ = 0;
  if (paused_) {
    // Play takes the whole source out of Pause, one-shots included.
    paused_ = false;
    if (!listenerPaused())
      if (AudioBackend* b = backend())
        for (Sound& s : oneShots_)
          if (s.voice) b->Resume(s.voice);
  }
  // A null clip starts nothing, but the old sound has been stopped and the pause lifted by now.
  playing_ = clip_ != nullptr;
  if (!playing_) return;
  main_.clip = clip_;
  StartVoice(main_, loop_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!CanPlay()) return;
  if (!clip) {
    Log::Warning("PlayOneShot was called with a null AudioClip", name());
    return;
  }
  Sound s;
  s.clip = clip;
  s.scale = std::max(volumeScale, 0.0f);
  // Unlike Play, this leaves paused_ alone, so a one-shot added to a paused source waits for
  // UnPause.
  StartVoice(s, false);
  oneShots_.push_back(std::move(s));
}

void AudioSource::Stop() { StopAll(); }

void AudioSource::Pause() {
  // Pausing an idle source sets no flag, so sounds started afterwards are heard.
  if (paused_ || (!playing_ && oneShots_.empty())) return;
  paused_ = true;
  if (listenerPaused()) return;  // already held
  if (AudioBackend* b = backend()) {
    if (main_.voice) b->Pause(main_.voice);
    for (Sound& s : oneShots_)
      if (s.voice) b->Pause(s.voice);
  }
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (listenerPaused()) return;  // stays held until the listener resumes
  if (AudioBackend* b = backend()) {
    if (main_.voice) b->Resume(main_.voice);
    for (Sound& s : oneShots_)
      if (s.voice) b->Resume(s.voice);
  }
}

// ---------------------------------------------------------------------------
// Life cycle

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { StopAll(); }

void AudioSource::OnDestroy() {
  StopAll();
  Detach();
}

// ---------------------------------------------------------------------------
// For the service

void AudioSource::AdvanceSounds(double dt) {
  double step = dt * Rate();
  if (playing_) {
    double length = main_.clip ? main_.clip->length() : 0;
    main_.position += step;
    if (main_.position >= length) {
      if (loop_) {
        // The remainder keeps the overshoot: length 2, position 1.9 and step 0.25 give 0.15. The
        // voice was started looping and wraps by itself. The length check keeps fmod from dividing
        // by zero.
        main_.position = length > 0 ? std::fmod(main_.position, length) : 0;
      } else {
        StopVoice(main_);
        main_ = Sound{};
        playing_ = false;
      }
    }
    // After an ended clip main_ is fresh, so this sets the time back to 0.
    time_ = main_.position;
  }
  for (auto it = oneShots_.begin(); it != oneShots_.end();) {
    it->position += step;
    // The clip is not null here, because PlayOneShot refuses null ones.
    if (it->position >= it->clip->length()) {
      StopVoice(*it);
      it = oneShots_.erase(it);
    } else {
      ++it;
    }
  }
}

void AudioSource::SyncVolumes() {
  AudioBackend* b = backend();
  if (!b) return;
  auto sync = [&](Sound& s) {
    if (!s.voice) return;
    float g = GainFor(s);
    // Skips voices whose gain did not change, so calling this for every source costs few back-end
    // calls.
    if (g == s.sentVolume) return;
    b->SetVolume(s.voice, g);
    s.sentVolume = g;
  };
  sync(main_);
  for (Sound& s : oneShots_) sync(s);
}

void AudioSource::OnListenerPauseChanged(bool paused) {
  // UnPause during a listener pause clears only the flag, and the voices are then resumed from
  // here.
  if (paused_) return;  // held by its own Pause either way
  AudioBackend* b = backend();
  if (!b) return;
  auto apply = [&](Sound& s) {
    if (!s.voice) return;
    if (paused)
      b->Pause(s.voice);
    else
      b->Resume(s.voice);
  };
  apply(main_);
  for (Sound& s : oneShots_) apply(s);
}

}  // namespace engine
