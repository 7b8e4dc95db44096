#pragma once
// The server-controlled store files (ServerIAPHandler): the payer and
// non-payer documents, the localisation table and the sprite bundle, each
// kept by version, downloaded from the back end.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace store::serverfiles {

void set_serverControlFileLiveVersion(const std::string& version);
bool HandlerExists();
void CreateHandler();
void RestartFromLocal();
void set_isRunning(bool running);
void LocalizeData();
std::string serverControlFileLocalVersion();
std::string serverControlFileLiveVersion();
void StartServerControlDownload();
// The products the store files sell (both groups), for the store's product
// registration; empty before the files are loaded.
std::vector<std::string> ServerProductIds();

// The server-control document (its "offerData") and its localized copy (its
// "autoPopupData") as JSON text, "" while none is loaded; while
// checkOfferInNextSession is set the offer cascade does nothing.
std::string serverControlJSONData();
std::string serverControlLocalizedJSON();
bool checkOfferInNextSession();

void InstallForRun(engine::Engine& engine);

}  // namespace store::serverfiles
