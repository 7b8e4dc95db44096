/*
 * Keeps a tree of volume groups in one flat list, each group pointing up to its parent. Gains and
 * paths are worked out on request by walking those parent links, so nothing needs refreshing when
 * a volume changes.
 */
#include "engine/audio/AudioMixer.h"

namespace engine {

// Volumes of 0.5 under 0.8 give 0.4; a mute anywhere up the chain gives 0.
float AudioMixerGroup::effectiveVolume() const {
  float v = 1;
  for (const AudioMixerGroup* g = this; g; g = g->parent_.get()) {
    if (g->mute_) return 0;
    v *= g->volume_;
  }
  return v;
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
  // Must stay the first entry, since master() returns the front of the list.
  groups_.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr, this));
}

AudioMixerGroupPtr AudioMixer::AddGroup(std::string name, AudioMixerGroupPtr parent) {
  if (!parent) parent = master();
  auto g = std::make_shared<AudioMixerGroup>(std::move(name), std::move(parent), this);
  groups_.push_back(g);
  return g;
}

std::string AudioMixer::PathOf(const AudioMixerGroup& g) const {
  std::string path = g.name();
  for (const AudioMixerGroup* p = g.parent().get(); p; p = p->parent().get()) path = p->name() + "/" + path;
  return path;
}

std::vector<AudioMixerGroupPtr> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<AudioMixerGroupPtr> out;
  for (auto& g : groups_) {
    std::string path = PathOf(*g);
    if (subPath.empty()) {
      out.push_back(g);
      continue;
    }
    // Keeps the unsigned subtraction below from wrapping around.
    if (path.size() < subPath.size()) continue;
    size_t at = path.size() - subPath.size();
    // Match whole segments only: "Music" matches "Master/Music", not "Master/MenuMusic".
    if (path.compare(at, subPath.size(), subPath) == 0 && (at == 0 || path[at - 1] == '/')) out.push_back(g);
  }
  return out;
}

}  // namespace engine
