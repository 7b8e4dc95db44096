#pragma once
// Signals every audio player listens to, fired through the signal hub. Id -1
// addresses every player, any other value the player with that id. Nothing in
// the game fires them yet; they are the module's remote control.

#include <cstdint>
#include <string_view>

namespace Vessik::Engine::Sounds::Signals {

class AudioSignal {
 public:
  static constexpr std::string_view StaticTypeName = "Vessik.Engine.Sounds.Signals.AudioSignal";
  static constexpr int64_t kAll = -1;

  explicit AudioSignal(int64_t id) : id_(id) {}
  int64_t Id() const { return id_; }
  // Whether a player with this id is addressed.
  bool Addresses(int64_t playerId) const { return id_ == kAll || id_ == playerId; }

 private:
  int64_t id_;
};

class MuteAudiosSignal : public AudioSignal {
 public:
  static constexpr std::string_view StaticTypeName = "Vessik.Engine.Sounds.Signals.MuteAudiosSignal";
  using AudioSignal::AudioSignal;
};

class UnmuteAudiosSignal : public AudioSignal {
 public:
  static constexpr std::string_view StaticTypeName = "Vessik.Engine.Sounds.Signals.UnmuteAudiosSignal";
  using AudioSignal::AudioSignal;
};

class PauseAudiosSignal : public AudioSignal {
 public:
  static constexpr std::string_view StaticTypeName = "Vessik.Engine.Sounds.Signals.PauseAudiosSignal";
  using AudioSignal::AudioSignal;
};

class ResumeAudiosSignal : public AudioSignal {
 public:
  static constexpr std::string_view StaticTypeName = "Vessik.Engine.Sounds.Signals.ResumeAudiosSignal";
  using AudioSignal::AudioSignal;
};

}  // namespace Vessik::Engine::Sounds::Signals
