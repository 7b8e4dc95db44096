#pragma once
// A watch on what PlayerPrefs writes: the observer sees the key of every Set,
// as it happens (a Set of the value already held included). The saved-key test records the keys
// a whole run writes this way, including those deleted again before the end.
//
// A watch on what reaches the file: after each commit that succeeded, the
// observer sees the keys of the rows it wrote or deleted (each key once per
// commit, as the store writes it once). A key that changes in every frame is
// a row in every frame's commit; the per-level bound of the bot's runs counts
// rows this way. The observer runs inside the commit and must not call the
// store.
//
// One observer of each kind at a time; an empty one ends the watch. Main
// thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

void SetPreferenceWriteObserver(std::function<void(std::string_view key)> observer);

using PreferenceCommitObserver = std::function<void(const std::vector<std::string>& rowKeys)>;
void SetPreferenceCommitObserver(PreferenceCommitObserver observer);
// The watch on the commits, empty when none is set; for the stores that commit.
const PreferenceCommitObserver& CurrentPreferenceCommitObserver();

}  // namespace engine
