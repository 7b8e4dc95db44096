#pragma once
// The two folders the game knows: the persistent data folder, where it keeps
// its own files (preferences, downloaded data, disk copies), and the read-only
// assets folder shipped with the program.
//
// persistentDataPath, first that applies:
//   set_persistentDataPath(path) (tests point it at a temporary folder)
//   $TARVELLO_DATA_DIR
//   $XDG_DATA_HOME/tarvello (only an absolute XDG_DATA_HOME counts)
//   $HOME/.local/share/tarvello (the home from the user database without HOME)
// The folder is created, with its parents, when the path is first asked for.
//
// assetsPath, first that applies:
//   set_assetsPath(path)
//   $TARVELLO_ASSETS
//   the folder "assets" next to the executable, when it exists
//   the source tree's assets folder this library was built from
//
// Both are resolved once and then kept until changed or ResetForTests; safe to
// read from worker threads. Paths never end in "/" (unless the path is "/").

#include <string>
#include <string_view>

namespace engine {

class Paths {
 public:
  static std::string persistentDataPath();
  static void set_persistentDataPath(std::string_view path);

  static std::string assetsPath();
  static void set_assetsPath(std::string_view path);

  // Forgets overrides and cached lookups; the next read looks again.
  static void ResetForTests();
};

}  // namespace engine
