#pragma once
// The tower track's stage tiles are recycled as the player climbs: a tile
// leaving the view is given back and handed out again for the next stage.
// The pool creates a tile only when none waits, shows a tile it hands out
// (placed back under the track at scale 1, however it was moved while out),
// hides one given back, refuses one given back twice and destroys one given
// back while the pool already keeps its most.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace events::tower {

template <class Tile>
class TowerStagePool {
 public:
  struct Steps {
    std::function<Tile*()> create;
    // Shown and placed under the track at scale 1.
    std::function<void(Tile*)> onGet;
    std::function<void(Tile*)> onRelease;
    std::function<void(Tile*)> destroy;
  };
  static constexpr int kPoolCapacity = 20;
  static constexpr int kMaximumPoolSize = 25;

  explicit TowerStagePool(Steps steps, int capacity = kPoolCapacity, int maximum = kMaximumPoolSize)
      : steps_(std::move(steps)), maximum_(maximum) {
    waiting_.reserve(static_cast<size_t>(capacity));
  }
  ~TowerStagePool() {
    for (Tile* tile : waiting_) steps_.destroy(tile);
  }
  TowerStagePool(const TowerStagePool&) = delete;
  TowerStagePool& operator=(const TowerStagePool&) = delete;

  Tile* Get() {
    Tile* tile = nullptr;
    if (waiting_.empty()) {
      tile = steps_.create();
    } else {
      tile = waiting_.back();
      waiting_.pop_back();
    }
    steps_.onGet(tile);
    return tile;
  }
  // False (nothing done) for a tile already waiting.
  bool Release(Tile* tile) {
    if (std::find(waiting_.begin(), waiting_.end(), tile) != waiting_.end()) return false;
    steps_.onRelease(tile);
    if (static_cast<int>(waiting_.size()) >= maximum_)
      steps_.destroy(tile);
    else
      waiting_.push_back(tile);
    return true;
  }
  int CountInactive() const { return static_cast<int>(waiting_.size()); }

 private:
  Steps steps_;
  int maximum_;
  std::vector<Tile*> waiting_;
};

}  // namespace events::tower
