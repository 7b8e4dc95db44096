#include "engine/backends/sdl_audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"

namespace engine {

namespace {
// SDL_mixer keeps one device for the process; a second back end would fight
// the first over its channels.
bool g_deviceOpen = false;

// SDL_mixer and its decoders (and what they pull in: MIDI synthesis, the
// sound servers' clients) are opened with the sound device, not by the loader
// at the program's start: a headless run plays no sound and does not pay for
// relocating them.
struct MixerApi {
  decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&::Mix_Init) Init = nullptr;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&::Mix_Pause) Pause = nullptr;
  decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&::Mix_Playing) Playing = nullptr;
  decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
  decltype(&::Mix_Quit) Quit = nullptr;
  decltype(&::Mix_Resume) Resume = nullptr;
  decltype(&::Mix_Volume) Volume = nullptr;
};

// Null when SDL_mixer cannot be loaded, with `why` saying so.
const MixerApi* LoadMixer(std::string& why) {
  static std::string failure;
  static const MixerApi* api = []() -> const MixerApi* {
    const SharedLibrary lib = SharedLibrary::Open({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, failure);
    if (!lib) {
      failure = "SDL_mixer could not be loaded (" + failure + ")";
      return nullptr;
    }
    static MixerApi a;
    const bool bound = lib.Bind(a.AllocateChannels, "Mix_AllocateChannels") &&
                       lib.Bind(a.CloseAudio, "Mix_CloseAudio") && lib.Bind(a.FreeChunk, "Mix_FreeChunk") &&
                       lib.Bind(a.HaltChannel, "Mix_HaltChannel") && lib.Bind(a.Init, "Mix_Init") &&
                       lib.Bind(a.LoadWAV_RW, "Mix_LoadWAV_RW") && lib.Bind(a.OpenAudio, "Mix_OpenAudio") &&
                       lib.Bind(a.Pause, "Mix_Pause") && lib.Bind(a.PlayChannelTimed, "Mix_PlayChannelTimed") &&
                       lib.Bind(a.Playing, "Mix_Playing") && lib.Bind(a.QuerySpec, "Mix_QuerySpec") &&
                       lib.Bind(a.QuickLoad_RAW, "Mix_QuickLoad_RAW") && lib.Bind(a.Quit, "Mix_Quit") &&
                       lib.Bind(a.Resume, "Mix_Resume") && lib.Bind(a.Volume, "Mix_Volume");
    if (!bound) {
      failure = "SDL_mixer lacks a function the game calls";
      return nullptr;
    }
    return &a;
  }();
  if (!api) why = failure;
  return api;
}

// Set once the device is open; every call below runs on an open device.
const MixerApi* g_mix = nullptr;

// Sounds restarted within this much of the start are started from the
// beginning: a pitch set right after Play must not cut off the attack.
constexpr double kStartSlackSeconds = 0.01;

int ToMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
int PitchKey(float pitch) { return static_cast<int>(std::lround(pitch * 100.0f)); }
}  // namespace

std::vector<int16_t> ResampleS16(const int16_t* samples, size_t frames, int channels, double pitch) {
  std::vector<int16_t> out;
  if (!samples || frames == 0 || channels <= 0 || !(pitch > 0)) return out;
  size_t outFrames = static_cast<size_t>(std::floor(static_cast<double>(frames) / pitch));
  out.resize(outFrames * static_cast<size_t>(channels));
  for (size_t i = 0; i < outFrames; ++i) {
    double at = static_cast<double>(i) * pitch;
    size_t i0 = std::min(static_cast<size_t>(at), frames - 1);
    size_t i1 = std::min(i0 + 1, frames - 1);
    double frac = at - static_cast<double>(i0);
    for (int c = 0; c < channels; ++c) {
      double a = samples[i0 * channels + c];
      double b = samples[i1 * channels + c];
      out[i * channels + c] = static_cast<int16_t>(std::lround(a + (b - a) * frac));
    }
  }
  return out;
}

// ---------------------------------------------------------------------------
// Opening

SdlAudioBackend::SdlAudioBackend(const Options& options) : options_(options) {}

std::shared_ptr<AudioBackend> SdlAudioBackend::Open(const Options& options) {
  auto backend = std::shared_ptr<SdlAudioBackend>(new SdlAudioBackend(options));
  std::string why;
  if (backend->OpenDevice(why)) return backend;
  Log::Warning("No sound: " + why + ". The game runs silent.");
  return std::make_shared<NullAudioBackend>(/*recording=*/false);
}

AudioService& SdlAudioBackend::Install(Engine& engine) { return AudioService::Install(engine, Open()); }

bool SdlAudioBackend::OpenDevice(std::string& why) {
  if (g_deviceOpen) {
    why = "the sound device is already in use by another audio back end";
    return false;
  }
  g_mix = LoadMixer(why);
  if (!g_mix) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = std::string("SDL audio did not start (") + SDL_GetError() + ")";
    return false;
  }
  // Decoders that are missing only make their files silent; no reason to stop.
  g_mix->Init(MIX_INIT_OGG | MIX_INIT_MP3);
  // Signed 16-bit is what the resampler works on; SDL_mixer converts every
  // chunk to the device format, and Mix_OpenAudio does not let the format change.
  if (g_mix->OpenAudio(options_.frequency, AUDIO_S16SYS, 2, options_.chunkSize) != 0) {
    why = std::string("the sound device did not open (") + SDL_GetError() + ")";
    g_mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Uint16 format = 0;
  g_mix->QuerySpec(&frequency_, &format, &outputChannels_);
  if (format != AUDIO_S16SYS || frequency_ <= 0 || outputChannels_ <= 0) {
    why = "the sound device offers no 16-bit output";
    g_mix->CloseAudio();
    g_mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int n = g_mix->AllocateChannels(std::max(1, options_.initialChannels));
  channelOwner_.assign(static_cast<size_t>(n), 0);
  open_ = true;
  g_deviceOpen = true;
  return true;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (!open_) return;
  g_mix->HaltChannel(-1);
  for (auto& [id, v] : voices_)
    if (v.view) g_mix->FreeChunk(v.view);
  voices_.clear();
  for (auto& [handle, clip] : clips_) {
    for (auto& [key, buffer] : clip.pitched)
      if (buffer.chunk) g_mix->FreeChunk(buffer.chunk);
    if (clip.chunk) g_mix->FreeChunk(clip.chunk);
  }
  clips_.clear();
  g_mix->CloseAudio();
  g_mix->Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_deviceOpen = false;
}

// ---------------------------------------------------------------------------
// Clips

double SdlAudioBackend::FrameBytes() const { return 2.0 * outputChannels_; }

std::optional<LoadedClip> SdlAudioBackend::Load(const std::string& name, const std::string& path) {
  if (!open_) return std::nullopt;
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return std::nullopt;  // the engine reports the silent clip
  // We close the file ourselves: SDL_mixer 2.6 leaks it when it cannot tell the format.
  Mix_Chunk* chunk = g_mix->LoadWAV_RW(file, 0);
  SDL_RWclose(file);
  if (!chunk) return std::nullopt;
  AudioHandle handle = nextHandle_++;
  clips_[handle] = Clip{name, chunk, {}};
  LoadedClip loaded;
  loaded.handle = handle;
  loaded.lengthSeconds = static_cast<double>(chunk->alen) / FrameBytes() / frequency_;
  return loaded;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(Clip& clip, float pitch) {
  int key = PitchKey(pitch);
  if (key == 100) return clip.chunk;
  auto it = clip.pitched.find(key);
  if (it != clip.pitched.end()) return it->second.chunk;
  size_t frames = clip.chunk->alen / static_cast<size_t>(FrameBytes());
  std::vector<int16_t> pcm(frames * static_cast<size_t>(outputChannels_));
  std::memcpy(pcm.data(), clip.chunk->abuf, pcm.size() * sizeof(int16_t));
  std::vector<int16_t> resampled = ResampleS16(pcm.data(), frames, outputChannels_, key / 100.0);
  PcmBuffer& buffer = clip.pitched[key];
  buffer.bytes.resize(resampled.size() * sizeof(int16_t));
  std::memcpy(buffer.bytes.data(), resampled.data(), buffer.bytes.size());
  if (!buffer.bytes.empty())
    buffer.chunk = g_mix->QuickLoad_RAW(buffer.bytes.data(), static_cast<Uint32>(buffer.bytes.size()));
  return buffer.chunk;
}

// ---------------------------------------------------------------------------
// Voices

SdlAudioBackend::Voice* SdlAudioBackend::Find(VoiceId id) {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

int SdlAudioBackend::TakeChannel() {
  for (size_t ch = 0; ch < channelOwner_.size(); ++ch) {
    if (g_mix->Playing(static_cast<int>(ch))) continue;  // paused channels count as playing
    if (VoiceId old = channelOwner_[ch]) {
      // A sound that ran out on its own; a loop waiting for its restart keeps its channel.
      auto it = voices_.find(old);
      if (it != voices_.end() && it->second.channel == static_cast<int>(ch)) {
        if (it->second.restartLooping || it->second.loop) continue;
        Release(it->first, it->second);
        voices_.erase(it);
      }
    }
    return static_cast<int>(ch);
  }
  int have = static_cast<int>(channelOwner_.size());
  if (have >= options_.maxChannels) return -1;
  int want = std::min(options_.maxChannels, std::max(1, have * 2));
  int got = g_mix->AllocateChannels(want);
  if (got <= have) return -1;
  channelOwner_.resize(static_cast<size_t>(got), 0);
  return have;
}

void SdlAudioBackend::Release(VoiceId id, Voice& v) {
  // Only halt the channel while it is still this voice's.
  if (v.channel >= 0 && static_cast<size_t>(v.channel) < channelOwner_.size() &&
      channelOwner_[static_cast<size_t>(v.channel)] == id) {
    g_mix->HaltChannel(v.channel);
    channelOwner_[static_cast<size_t>(v.channel)] = 0;
  }
  v.channel = -1;
  if (v.view) {
    g_mix->FreeChunk(v.view);  // after the halt: the mixer no longer reads it
    v.view = nullptr;
  }
}

bool SdlAudioBackend::StartOnChannel(VoiceId id, Voice& v, double positionSeconds) {
  auto clipIt = clips_.find(v.clip);
  if (clipIt == clips_.end() || v.pitch <= 0.001f) return false;
  Mix_Chunk* chunk = ChunkFor(clipIt->second, v.pitch);
  if (!chunk || chunk->alen == 0) return false;

  // Where to start in the (resampled) chunk.
  double frame = std::floor(positionSeconds * frequency_ / (PitchKey(v.pitch) / 100.0));
  size_t offset = static_cast<size_t>(std::max(0.0, frame)) * static_cast<size_t>(FrameBytes());
  if (positionSeconds < kStartSlackSeconds) offset = 0;
  if (offset >= chunk->alen) {
    if (!v.loop) return false;
    offset %= chunk->alen;
  }
  Mix_Chunk* toPlay = chunk;
  int loops = v.loop ? -1 : 0;
  v.restartLooping = false;
  if (offset > 0) {
    v.view = g_mix->QuickLoad_RAW(chunk->abuf + offset, chunk->alen - static_cast<Uint32>(offset));
    if (!v.view) return false;
    toPlay = v.view;
    if (v.loop) {
      // The tail plays once; Update starts the whole clip looping after it.
      loops = 0;
      v.restartLooping = true;
    }
  }

  int channel = TakeChannel();
  if (channel < 0) {
    Log::Warning("All " + std::to_string(options_.maxChannels) + " sound channels are busy; a sound is dropped");
    if (v.view) g_mix->FreeChunk(v.view);
    v.view = nullptr;
    return false;
  }
  // Muted until held, so a sound that starts paused makes no click.
  g_mix->Volume(channel, v.paused ? 0 : ToMixVolume(v.volume));
  if (g_mix->PlayChannelTimed(channel, toPlay, loops, -1) < 0) {
    if (v.view) g_mix->FreeChunk(v.view);
    v.view = nullptr;
    return false;
  }
  if (v.paused) {
    g_mix->Pause(channel);
    g_mix->Volume(channel, ToMixVolume(v.volume));
  }
  v.channel = channel;
  channelOwner_[static_cast<size_t>(channel)] = id;
  return true;
}

VoiceId SdlAudioBackend::Play(AudioHandle clip, const VoiceStart& start) {
  if (!open_ || !clips_.count(clip)) return 0;
  VoiceId id = nextVoice_++;
  Voice v;
  v.clip = clip;
  v.volume = start.volume;
  v.pitch = std::clamp(start.pitch, 0.0f, 3.0f);
  v.loop = start.loop;
  v.paused = start.paused;
  // A voice that gets no channel stays known, silent, so later calls on it are harmless.
  StartOnChannel(id, v, start.startSeconds);
  voices_[id] = v;
  return id;
}

void SdlAudioBackend::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Release(it->first, it->second);
  voices_.erase(it);
}

void SdlAudioBackend::Pause(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v || v->paused) return;
  v->paused = true;
  if (v->channel >= 0) g_mix->Pause(v->channel);
}

void SdlAudioBackend::Resume(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v || !v->paused) return;
  v->paused = false;
  if (v->channel >= 0) g_mix->Resume(v->channel);
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
  Voice* v = Find(voice);
  if (!v) return;
  v->volume = volume;
  if (v->channel >= 0) g_mix->Volume(v->channel, ToMixVolume(volume));
}

void SdlAudioBackend::SetPitch(VoiceId voice, float pitch, double positionSeconds) {
  Voice* v = Find(voice);
  if (!v) return;
  pitch = std::clamp(pitch, 0.0f, 3.0f);
  if (PitchKey(pitch) == PitchKey(v->pitch)) {
    v->pitch = pitch;
    return;
  }
  // The rate of a playing chunk cannot change: restart the resampled one
  // where the sound is now.
  Release(voice, *v);
  v->pitch = pitch;
  StartOnChannel(voice, *v, positionSeconds);
}

void SdlAudioBackend::SetLoop(VoiceId voice, bool loop) {
  // A looping channel cannot be told to stop after this pass, nor a single
  // pass to go on: turning looping off needs nothing here (the engine stops
  // the voice when its clip ends), turning it on restarts the clip looping
  // once this pass ends (see Update).
  if (Voice* v = Find(voice)) v->loop = loop;
}

void SdlAudioBackend::Update() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    bool sounding =
        v.channel >= 0 && channelOwner_[static_cast<size_t>(v.channel)] == it->first && g_mix->Playing(v.channel);
    if (sounding || v.paused || v.channel < 0) {
      ++it;
      continue;
    }
    // The channel ran out.
    Release(it->first, v);
    if (v.loop) {
      StartOnChannel(it->first, v, 0);  // tail done (or looping switched on): loop the whole clip
      ++it;
    } else {
      it = voices_.erase(it);
    }
  }
}

double SdlAudioBackend::VoiceLengthSeconds(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return 0;
  auto clip = clips_.find(it->second.clip);
  if (clip == clips_.end() || !clip->second.chunk) return 0;
  const Mix_Chunk* chunk = clip->second.chunk;
  int key = PitchKey(it->second.pitch);
  if (key != 100) {
    auto p = clip->second.pitched.find(key);
    if (p == clip->second.pitched.end() || !p->second.chunk) return 0;
    chunk = p->second.chunk;
  }
  return static_cast<double>(chunk->alen) / FrameBytes() / frequency_;
}

}  // namespace engine
