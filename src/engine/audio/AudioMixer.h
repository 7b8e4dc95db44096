#pragma once
// Mixer groups: a named volume that a source's output passes through, nested
// under a parent group. Only what the game uses: routing a source to a group
// and a linear volume per group (0..1, multiplied along the chain up to the
// master group). Mixer snapshots, effects and exposed parameters are not
// modelled.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent, AudioMixer* mixer)
      : name_(std::move(name)), parent_(std::move(parent)), mixer_(mixer) {}

  const std::string& name() const { return name_; }
  AudioMixer* audioMixer() const { return mixer_; }
  const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }

  float volume() const { return volume_; }
  void set_volume(float v) {
    const float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (clamped != volume_) ++changes_;
    volume_ = clamped;
  }
  bool mute() const { return mute_; }
  void set_mute(bool m) {
    if (m != mute_) ++changes_;
    mute_ = m;
  }
  // What reaches the speakers from this group: its volume times every parent's.
  float effectiveVolume() const;
  // Moves on whenever any group's volume or mute changes: the audio service
  // hands the sources' gains to their voices again only then (every other
  // part of a gain is handed on by its own setter).
  static uint64_t ChangeCount() { return changes_; }

 private:
  std::string name_;
  std::shared_ptr<AudioMixerGroup> parent_;
  AudioMixer* mixer_;  // the mixer owns its groups
  float volume_ = 1;
  bool mute_ = false;
  static inline uint64_t changes_ = 0;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

class AudioMixer {
 public:
  explicit AudioMixer(std::string name);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  const std::string& name() const { return name_; }
  const AudioMixerGroupPtr& master() const { return groups_.front(); }
  // A new group under parent (the master group when null).
  AudioMixerGroupPtr AddGroup(std::string name, AudioMixerGroupPtr parent = nullptr);
  // Groups whose path ("Master/Music/Menu") ends with the given path, in the
  // order they were added; an empty path matches every group.
  std::vector<AudioMixerGroupPtr> FindMatchingGroups(std::string_view subPath) const;

 private:
  std::string PathOf(const AudioMixerGroup& g) const;
  std::string name_;
  std::vector<AudioMixerGroupPtr> groups_;
};

}  // namespace engine
