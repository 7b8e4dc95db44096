#pragma once
// Switches and probes a kitchen test sets up in one line:
//
//   kitchenkit::SuperChefLevel superChef;        // every entry plays at level 3, no price or experience
//   kitchenkit::ChefEventLevel chefEvent(12);    // the bakery's Pelbin event level, reference level 12
//   auto tap = kitchenkit::TapServeOn(engine(), {1});   // tap-serving switched on for street 1
//   kitchenkit::SeedLevelRandom(7);              // the level's draws (exits, voices) fixed
//   kitchenkit::PrefsSnapshot before;  ...;  auto changed = kitchenkit::PrefsSnapshot().ChangedSince(before);
//
// The scoped switches put the mode back when they go out of scope.
// Header only.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "gameplay/level/session/LevelRandom.h"
#include "state/global/Global.h"

namespace kitchenkit {

// A super-chef level for the switch's life.
class SuperChefLevel {
 public:
  SuperChefLevel() : was_(Global::isSuperChefGameMode) { Global::isSuperChefGameMode = true; }
  ~SuperChefLevel() { Global::isSuperChefGameMode = was_; }
  SuperChefLevel(const SuperChefLevel&) = delete;
  SuperChefLevel& operator=(const SuperChefLevel&) = delete;

 private:
  bool was_;
};

// A chef-event (Pelbin) level for the switch's life, unlocking items as at
// `referenceLevel`.
class ChefEventLevel {
 public:
  explicit ChefEventLevel(int referenceLevel = 0)
      : was_(Global::isPelbinEventGameMode), wasLevel_(Global::referenceLevelForPelbinEvent) {
    Global::isPelbinEventGameMode = true;
    Global::referenceLevelForPelbinEvent = referenceLevel;
  }
  ~ChefEventLevel() {
    Global::isPelbinEventGameMode = was_;
    Global::referenceLevelForPelbinEvent = wasLevel_;
  }
  ChefEventLevel(const ChefEventLevel&) = delete;
  ChefEventLevel& operator=(const ChefEventLevel&) = delete;

 private:
  bool was_;
  int wasLevel_;
};

// The live-ops tap-mechanics switch: tap-serving on for the listed streets.
// `syncs` counts the cache syncs the kitchens asked for.
class TapSwitch : public contracts::TapMechanics {
 public:
  std::set<int> streets;
  int syncs = 0;
  void EnsurePersistentCacheSynced(const std::string&) override { ++syncs; }
  bool IsTapEnabledForCity(int cityID) override { return streets.count(cityID) > 0; }
};

inline std::shared_ptr<TapSwitch> TapServeOn(engine::Engine& engine, std::initializer_list<int> streets) {
  auto tap = std::make_shared<TapSwitch>();
  tap->streets = streets;
  engine.SetService<contracts::TapMechanics>(tap);
  return tap;
}

// The level's random source seeded: the draws that follow are the same on
// every run.
inline void SeedLevelRandom(uint32_t seed) { LevelRandom::InitState(seed); }

// The saved preferences at one moment, and what changed since another.
class PrefsSnapshot {
 public:
  PrefsSnapshot() {
    engine::PreferenceStore& store = engine::PlayerPrefs::store();
    for (const std::string& key : store.Keys())
      if (std::optional<engine::PreferenceValue> value = store.Get(key)) values_.emplace(key, *value);
  }

  // The keys added, changed or removed since `before`, sorted.
  std::vector<std::string> ChangedSince(const PrefsSnapshot& before) const {
    std::vector<std::string> changed;
    for (const auto& [key, value] : values_) {
      auto it = before.values_.find(key);
      if (it == before.values_.end() || !engine::SamePreferenceValue(it->second, value)) changed.push_back(key);
    }
    for (const auto& [key, value] : before.values_)
      if (!values_.count(key)) changed.push_back(key);
    std::sort(changed.begin(), changed.end());
    return changed;
  }

  // The saved integer under `key`; nothing when absent or not an integer.
  std::optional<int> Int(std::string_view key) const {
    auto it = values_.find(std::string(key));
    if (it == values_.end() || !std::holds_alternative<int32_t>(it->second)) return std::nullopt;
    return std::get<int32_t>(it->second);
  }

 private:
  std::map<std::string, engine::PreferenceValue> values_;
};

}  // namespace kitchenkit
