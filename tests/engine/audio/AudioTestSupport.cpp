/*
 * Gives each audio test an engine of its own, wired to a back end that records calls, and an
 * assets folder with a random suffix under the temp directory. Tests fill that folder, make
 * sources and then read the recorded calls back.
 */
#include "AudioTestSupport.h"

#include <fstream>
#include <random>

#include "engine/core/GameObject.h"

namespace audiotest {

using namespace engine;

void AudioTest::SetUp() {
  EngineTest::SetUp();
  std::random_device rd;
  assets_ = std::filesystem::temp_directory_path() / ("tarvello_audio_" + std::to_string(rd()));
  std::filesystem::create_directories(assets_ / "audio");
  Paths::set_assetsPath(assets_.string());
  backend_ = std::make_shared<NullAudioBackend>();
  AudioService::Install(engine(), backend_);
}

void AudioTest::TearDown() {
  // The engine goes down while its assets path and folder still exist.
  EngineTest::TearDown();
  Paths::ResetForTests();
  // With an error_code, a failed removal does not throw out of teardown.
  std::error_code ec;
  std::filesystem::remove_all(assets_, ec);
}

void AudioTest::AddFile(const std::string& name, const std::string& ext) {
  auto path = assets_ / "audio" / (name + ext);
  // A name such as "ui/click" needs its subfolder made first.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << "not really audio";
}

void AudioTest::WriteTable(const std::string& json) { std::ofstream(assets_ / "audio" / "clips.json") << json; }

AudioSource* AudioTest::MakeSource(const std::string& clipName, bool playOnAwake) {
  auto* go = GameObject::Create("Speaker");
  auto* s = go->AddComponent<AudioSource>();
  s->set_playOnAwake(playOnAwake);
  if (!clipName.empty()) s->set_clip(AudioClips::Get(clipName));
  return s;
}

VoiceId AudioTest::lastVoice() const {
  for (auto it = backend_->calls().rbegin(); it != backend_->calls().rend(); ++it)
    if (it->op == NullAudioBackend::Op::Play) return it->voice;
  // 0 means that no Play was recorded.
  return 0;
}

}  // namespace audiotest
