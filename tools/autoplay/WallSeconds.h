#pragma once
// The bot is a tool, not game logic: its waits on the back end and on
// payments are measured on the wall clock, in seconds.

#include <chrono>

namespace autoplay {

inline double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace autoplay
