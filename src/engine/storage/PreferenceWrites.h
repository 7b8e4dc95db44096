#pragma once
// A watch on what PlayerPrefs writes: the observer sees the key of every Set,
// as it happens (a Set of the value already held included). The saved-key test records the keys
// a whole run writes this way, including those deleted again before the end.
// One observer at a time; an empty one ends the watch. Main thread only.

#include <functional>
#include <string_view>

namespace engine {

void SetPreferenceWriteObserver(std::function<void(std::string_view key)> observer);

}  // namespace engine
