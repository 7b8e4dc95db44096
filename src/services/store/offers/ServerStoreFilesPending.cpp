// Until the server-control files' handler answers these, no document is
// loaded and the cascade finds no "offerData".
#include "services/store/serverfiles/ServerStoreFiles.h"

namespace store::serverfiles {

std::string serverControlJSONData() { return {}; }
std::string serverControlLocalizedJSON() { return {}; }
bool checkOfferInNextSession() { return false; }

}  // namespace store::serverfiles
