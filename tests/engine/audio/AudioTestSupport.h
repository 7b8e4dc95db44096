#pragma once
// An engine with a recording audio back end and a throw-away assets folder
// whose audio/ holds the files and the clip table a test asks for.

#include <filesystem>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/storage/Paths.h"
#include "support/EngineTest.h"

namespace audiotest {

class AudioTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An (undecodable) file assets/audio/<name><ext>; the null back end "loads" it.
  void AddFile(const std::string& name, const std::string& ext = ".wav");
  void WriteTable(const std::string& json);

  engine::NullAudioBackend& backend() { return *backend_; }
  // A source on a new active object, playOnAwake off unless asked.
  engine::AudioSource* MakeSource(const std::string& clipName, bool playOnAwake = false);
  // The voice the backend last started.
  engine::VoiceId lastVoice() const;

  std::filesystem::path assets_;
  std::shared_ptr<engine::NullAudioBackend> backend_;
};

}  // namespace audiotest
