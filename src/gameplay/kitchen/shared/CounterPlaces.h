#pragma once
// The measures of the counter most street scenes lay out alike, which their
// drag and release read: the customer places, the reach of the release ray
// and how much a customer figure grows under an item it would take. A street
// whose counter differs keeps its own measure beside its touch code.
//
// Main thread only.

namespace streetkitchen {

// Counter places named "Customer1" to "Customer9".
inline constexpr int kCounterPlaces = 9;

// The release ray runs from depth -5 over at most this length.
inline constexpr float kReleaseRayLength = 5.0f;

// A customer figure under a matching item grows by this at every place
// (HighlightCustomersUnderDrag's `growth`), where the figures stand alike.
inline float EvenFigureGrowth(int /*place*/) { return 0.035f; }

}  // namespace streetkitchen
