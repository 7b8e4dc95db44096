#pragma once
// Whether the last time-service check (MenuSystem::CheckInternetSpeed) has
// finished. The agreement scene, the loading scene and the screen host all
// wait on it; it lives here so that the host does not depend on the agreement
// scene, which reads and writes the same flag under its own name.

class ConnectionCheck {
 public:
  ConnectionCheck() = delete;

  // Cleared when a check starts, set when its request has ended (whatever the
  // outcome); false until the first check of the run ends.
  static inline bool isInternetConnectionChecked = false;

  static void ResetForTests() { isInternetConnectionChecked = false; }
};
