#include "services/accounts/playfab/PlayfabLoginHandler.h"

namespace accounts {

// Scaffold: no login until the accounts' folder builds it.
std::string PlayfabLoginHandler::PlayfabID() { return {}; }
void PlayfabLoginHandler::set_PlayfabID(const std::string&) {}
bool PlayfabLoginHandler::IsPlayfabLoggedIn() { return false; }
void FetchInboxData() {}
void InstallPlayfabForRun(engine::Engine&) {}

}  // namespace accounts
