#pragma once
// Signals the HUD columns hear on the signal hub. Their publishers (the
// tutorial, the offer icons, the partner platforms, the merge event) are built
// later and include this header, so publisher and listeners share the types.

#include <string_view>

// A tutorial step that points at a HUD icon starts. The chef challenge's
// introduction fires it with useUpArrow false.
struct HudFtueTriggeredSignal {
  static constexpr std::string_view StaticTypeName = "HudFtueTriggeredSignal";
  bool useUpArrow = false;
};

// That tutorial step ends (the tap on its icon).
struct HudFtueEndedTriggeredSignal {
  static constexpr std::string_view StaticTypeName = "HudFtueEndedTriggeredSignal";
};

// HUD icons appeared or disappeared: count the visible ones and place the arrows again.
struct CheckHudArrows {
  static constexpr std::string_view StaticTypeName = "CheckHudArrows";
};

// A HUD icon of an offer was added, shown or hidden: order the icons again.
struct CheckHudSignal {
  static constexpr std::string_view StaticTypeName = "CheckHudSignal";
};

// The merge event's HUD icons changed: order the icons again.
struct UpdateHudSignal {
  static constexpr std::string_view StaticTypeName = "UpdateHudSignal";
};
