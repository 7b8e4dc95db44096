// Operations of the bubble-tea kitchen still to come: each does nothing yet.
// Whoever builds one in its own file removes it from here.

#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"
