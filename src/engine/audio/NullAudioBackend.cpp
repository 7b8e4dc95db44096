/*
 * Makes no sound: it logs the calls it receives and keeps a table of live voices with their
 * current settings. Load gives a clip name a handle, Play turns a known handle into a voice id,
 * and the later calls change or remove that voice by its id. No time passes here, so even a voice
 * that does not loop stays in the table until Stop.
 */
#include <algorithm>

#include "engine/audio/AudioBackend.h"

namespace engine {

const char* ToString(NullAudioBackend::Op op) {
  switch (op) {
    case NullAudioBackend::Op::Load:
      return "Load";
    case NullAudioBackend::Op::Play:
      return "Play";
    case NullAudioBackend::Op::Stop:
      return "Stop";
    case NullAudioBackend::Op::Pause:
      return "Pause";
    case NullAudioBackend::Op::Resume:
      return "Resume";
    case NullAudioBackend::Op::SetVolume:
      return "SetVolume";
    case NullAudioBackend::Op::SetPitch:
      return "SetPitch";
    case NullAudioBackend::Op::SetLoop:
      return "SetLoop";
  }
  return "?";
}

namespace {
NullAudioBackend::Call VoiceCall(NullAudioBackend::Op op, VoiceId voice) {
  // Value-initialised, so fields that an operation does not use keep their defaults.
  NullAudioBackend::Call c{};
  c.op = op;
  c.voice = voice;
  return c;
}
}  // namespace

void NullAudioBackend::Record(Call c) {
  // Turning recording off affects only the log; handles and the voice table are still kept up.
  if (!recording_) return;
  // A full log drops its older half in one go, which keeps trimming rare. Count therefore covers
  // only the calls still held.
  if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
  calls_.push_back(std::move(c));
}

size_t NullAudioBackend::Count(Op op) const {
  return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(), [op](const Call& c) { return c.op == op; }));
}

// The pointer leads into the voice table and must not be used after that voice is stopped.
const NullAudioBackend::Voice* NullAudioBackend::FindVoice(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

std::optional<LoadedClip> NullAudioBackend::Load(const std::string& name, const std::string& path) {
  Call load = VoiceCall(Op::Load, 0);
  load.clip = name;
  Record(std::move(load));
  // A failing load is already in the log at this point, but uses up no handle.
  if (std::find(failing_.begin(), failing_.end(), name) != failing_.end()) return std::nullopt;
  LoadedClip clip;
  // Loading the same name again gives a new handle, and both lead to that name.
  clip.handle = nextHandle_++;
  auto it = decodedLengths_.find(name);
  if (it != decodedLengths_.end()) clip.lengthSeconds = it->second;
  clips_[clip.handle] = name;
  return clip;
}

VoiceId NullAudioBackend::Play(AudioHandle clip, const VoiceStart& start) {
  auto it = clips_.find(clip);
  std::string name = it == clips_.end() ? std::string() : it->second;
  // An unknown handle yields id 0 and no table entry, yet the call is still recorded, with an
  // empty clip name.
  VoiceId id = it == clips_.end() ? 0 : nextVoice_++;
  Record({.op = Op::Play,
          .clip = name,
          .handle = clip,
          .voice = id,
          .volume = start.volume,
          .pitch = start.pitch,
          .loop = start.loop,
          .seconds = start.startSeconds,
          .paused = start.paused});
  if (id) voices_[id] = Voice{name, start.volume, start.pitch, start.loop, start.paused};
  return id;
}

void NullAudioBackend::Stop(VoiceId voice) {
  Record(VoiceCall(Op::Stop, voice));
  // Erasing an unknown id does nothing, so a repeated Stop shows up only in the log.
  voices_.erase(voice);
}

void NullAudioBackend::Pause(VoiceId voice) {
  Record(VoiceCall(Op::Pause, voice));
  // Looked up with find, because indexing would create a voice for an id that was stopped or never
  // given out.
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void NullAudioBackend::Resume(VoiceId voice) {
  Record(VoiceCall(Op::Resume, voice));
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  Call c = VoiceCall(Op::SetVolume, voice);
  c.volume = volume;
  Record(std::move(c));
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch, double positionSeconds) {
  Call c = VoiceCall(Op::SetPitch, voice);
  c.pitch = pitch;
  // The position goes into the log only; the voice table keeps just the pitch.
  c.seconds = positionSeconds;
  Record(std::move(c));
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.pitch = pitch;
}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
  Call c = VoiceCall(Op::SetLoop, voice);
  c.loop = loop;
  Record(std::move(c));
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

}  // namespace engine
