#pragma once
// The remote configuration's signals, published through the program's signal
// hub. None carries a value.

#include <string_view>

// After every fetch attempt: the values readable now are final for this
// attempt (the new ones after a success, the previous ones after a failure).
struct RemoteConfigActivatedSignal {
  static constexpr std::string_view StaticTypeName = "RemoteConfigActivatedSignal";
};

// The fetch was cancelled or failed; published just before the activated one.
struct RemoteConfigFetchFailedSignal {
  static constexpr std::string_view StaticTypeName = "RemoteConfigFetchFailedSignal";
};

// Listened for by the live-ops setup; nothing publishes it.
struct RemoteConfigFetchedSignal {
  static constexpr std::string_view StaticTypeName = "RemoteConfigFetchedSignal";
};
