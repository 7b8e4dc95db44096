#include "services/store/serverfiles/ServerStoreFiles.h"

namespace store::serverfiles {

void set_serverControlFileLiveVersion(const std::string& /*version*/) {}
bool HandlerExists() { return false; }
void CreateHandler() {}
void RestartFromLocal() {}
void set_isRunning(bool /*running*/) {}
void LocalizeData() {}
std::string serverControlFileLocalVersion() { return ""; }
std::string serverControlFileLiveVersion() { return "-1"; }
void StartServerControlDownload() {}

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace store::serverfiles
