#pragma once
// The silent PlayFab login by device id and the run's player id
// (PlayfabLoginHandler), and the inbox (PlayfabDataHandler). (Scaffold: built
// out by the accounts' folder.)

#include <string>

namespace engine {
class Engine;
}

namespace accounts {

class PlayfabLoginHandler {
 public:
  // The player id (saved under "SavedPlayfabID"); empty when none.
  static std::string PlayfabID();
  static void set_PlayfabID(const std::string& id);
  static bool IsPlayfabLoggedIn();
};

// PlayfabDataHandler.FetchInboxData: reads the inbox and applies its gifts.
void FetchInboxData();

// Puts the PlayFab login and the inbox in place for the run.
void InstallPlayfabForRun(engine::Engine& engine);

}  // namespace accounts
