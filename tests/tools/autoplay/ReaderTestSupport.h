#pragma once
// The reader table tests' words for a gesture: what the bot touches, the
// holder it takes it from and where it lets go, as a player would tell it.

#include <string>

#include "autoplay/Readers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace autoplaytest {

// "tap <item>", "drag <item> (<its holder>) -> <onto>" or "none".
inline std::string Say(const autoplay::Gesture& g) {
  switch (g.kind) {
    case autoplay::Gesture::Tap:
      return "tap " + g.item->name();
    case autoplay::Gesture::Drag:
      return "drag " + g.item->name() + " (" + g.item->transform()->parent()->gameObject()->name() + ") -> " +
             g.onto->name();
    case autoplay::Gesture::None:
      break;
  }
  return "none";
}

// The next gesture of play the street's reader picks on the kitchen as it
// shows now; "no reader" for a street the bot cannot play.
inline std::string ChooseOn(int street, const autoplay::Counter& counter) {
  auto reader = autoplay::ReaderFor(street);
  if (!reader) return "no reader";
  reader->See();
  return Say(reader->Choose(counter));
}

}  // namespace autoplaytest
