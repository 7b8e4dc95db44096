#include "engine/audio/AudioService.h"

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LogQuote.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Resources.h"

namespace engine {

namespace {
constexpr std::string_view kAudioFolder = "audio";
constexpr std::string_view kTableFile = "clips.json";
constexpr std::string_view kExtensions[] = {".ogg", ".wav", ".mp3"};

std::string AudioRoot() { return Paths::assetsPath() + "/" + std::string(kAudioFolder); }

// What the clips of one audio folder are read from: its clip table and the
// file each clip name resolves to. A process reads them once a folder: the
// game's assets do not change while it runs, and every engine made after the
// first (each test case makes one, and the sound manager's set-up asks for
// every clip of the catalogue) would read and stat the same files again. A
// run that points the assets elsewhere reads that folder on its own.
struct AudioFolder {
  bool tableRead = false;
  std::map<std::string, float, std::less<>> table;
  std::map<std::string, std::optional<std::string>, std::less<>> files;
};

std::mutex& FoldersMutex() {
  static std::mutex mutex;
  return mutex;
}

// The folder's entry, made on first use; callers hold FoldersMutex(). Entries
// are never removed, so a reference stays valid.
AudioFolder& FolderAt(const std::string& root) {
  static std::map<std::string, AudioFolder, std::less<>> folders;
  return folders[root];
}
}  // namespace

// ---------------------------------------------------------------------------
// Service

AudioService::AudioService(std::shared_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  if (!backend_) backend_ = std::make_shared<NullAudioBackend>();
}

AudioService::~AudioService() = default;

AudioService& AudioService::Install(Engine& engine, std::shared_ptr<AudioBackend> backend) {
  if (AudioService* old = engine.FindService<AudioService>()) {
    if (old->systemId_ >= 0) engine.RemoveSystem(old->systemId_);
  }
  auto service = std::make_shared<AudioService>(std::move(backend));
  service->engine_ = &engine;
  std::weak_ptr<AudioService> weak = service;
  // The service can be replaced or torn down with the engine; the system then
  // finds nothing to advance.
  service->systemId_ = engine.AddSystem(FramePhase::EarlyUpdate, [weak, &engine] {
    if (auto s = weak.lock()) s->Update(engine.time().unscaledDeltaTime);
  });
  engine.SetService<AudioService>(service);
  return *service;
}

AudioService& AudioService::Of(Engine& engine) {
  if (AudioService* s = engine.FindService<AudioService>()) return *s;
  return Install(engine, std::make_shared<NullAudioBackend>());
}

AudioService* AudioService::Current() {
  Engine* e = Engine::TryCurrent();
  return e ? &Of(*e) : nullptr;
}

void AudioService::Unregister(AudioSource* s) { std::erase(sources_, s); }

void AudioService::Update(double dt) {
  // Advancing runs no game code, so the list cannot change underneath.
  // While the listener is paused every source holds where it is.
  if (!paused_)
    for (AudioSource* s : sources_) s->Advance(dt);
  // A source's own volume, mute and group and the listener's volume reach
  // its voices as they are set; a mixer group's change is the one that
  // reaches them here, at the next frame, and only when there was one.
  const uint64_t mixerChanges = AudioMixerGroup::ChangeCount();
  if (mixerChanges != syncedMixerChanges_) {
    syncedMixerChanges_ = mixerChanges;
    for (AudioSource* s : sources_) s->SyncVolumes();
  }
  backend_->Update();
}

void AudioService::set_paused(bool p) {
  if (p == paused_) return;
  paused_ = p;
  for (AudioSource* s : sources_) s->OnListenerPauseChanged(p);
}

void AudioService::set_volume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  for (AudioSource* s : sources_) s->SyncVolumes();
}

// ---------------------------------------------------------------------------
// Clips

void AudioService::LoadTable() {
  tableLoaded_ = true;
  const std::string root = AudioRoot();
  std::lock_guard lock(FoldersMutex());
  AudioFolder& folder = FolderAt(root);
  if (folder.tableRead) {
    table_ = folder.table;
    return;
  }
  folder.tableRead = true;
  std::string path = root + "/" + std::string(kTableFile);
  auto text = File::TryReadAllText(path);
  if (!text) return;
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) {
    Log::Warning("Clip table " + path + " is not a JSON object of clip lengths; every clip uses its own length");
    return;
  }
  for (auto& [name, value] : doc.items()) {
    if (value.is_number() && value.get<double>() >= 0) {
      folder.table[name] = value.get<float>();
    } else {
      Log::Warning("Clip table " + path + ": the length of \"" + name + "\" is not a number of seconds");
    }
  }
  table_ = folder.table;
}

AudioClipPtr AudioService::GetClip(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  if (!tableLoaded_) LoadTable();

  std::string key(name);
  float length = -1;
  if (auto t = table_.find(name); t != table_.end()) length = t->second;

  AudioHandle handle = 0;
  if (auto file = AudioClips::Locate(name)) {
    if (auto loaded = backend_->Load(key, *file)) {
      handle = loaded->handle;
      if (length < 0 && loaded->lengthSeconds >= 0) length = static_cast<float>(loaded->lengthSeconds);
    } else {
      Log::Warning("Could not decode the sound " + *file + "; the clip \"" + key + "\" stays silent");
    }
  }
  if (length < 0) length = AudioClip::kDefaultLength;
  auto clip = std::make_shared<AudioClip>(key, length, handle);
  clips_.emplace(std::move(key), clip);
  return clip;
}

AudioClipPtr AudioClips::Get(std::string_view name) {
  if (!Resources::IsValidName(name)) {
    Log::Warning("Rejected clip name \"" + LogQuote(name, 48) + "\"");
    return std::make_shared<AudioClip>(std::string(name.substr(0, 200)), AudioClip::kDefaultLength);
  }
  AudioService* s = AudioService::Current();
  if (!s) return std::make_shared<AudioClip>(std::string(name), AudioClip::kDefaultLength);
  return s->GetClip(name);
}

std::optional<std::string> AudioClips::Locate(std::string_view name) {
  if (!Resources::IsValidName(name)) return std::nullopt;
  const std::string root = AudioRoot();
  std::lock_guard lock(FoldersMutex());
  AudioFolder& folder = FolderAt(root);
  if (auto known = folder.files.find(name); known != folder.files.end()) return known->second;
  std::optional<std::string> found;
  std::string base = root + "/" + std::string(name);
  for (std::string_view ext : kExtensions) {
    std::string candidate = base + std::string(ext);
    if (File::Exists(candidate)) {
      found = std::move(candidate);
      break;
    }
  }
  folder.files.emplace(std::string(name), found);
  return found;
}

// ---------------------------------------------------------------------------
// Listener

bool AudioListener::pause() {
  AudioService* s = AudioService::Current();
  return s && s->paused();
}
void AudioListener::set_pause(bool p) {
  if (AudioService* s = AudioService::Current()) s->set_paused(p);
}
float AudioListener::volume() {
  AudioService* s = AudioService::Current();
  return s ? s->volume() : 1.0f;
}
void AudioListener::set_volume(float v) {
  if (AudioService* s = AudioService::Current()) s->set_volume(v);
}

}  // namespace engine
