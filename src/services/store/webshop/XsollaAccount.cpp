#include "services/store/webshop/XsollaAccount.h"

namespace store::webshop {

// The login client keeps no id or token yet: the player counts as logged
// out, so the web shop sends nothing and its slot asks for a login.
XsollaAccountPort AccountModulePort() {
  XsollaAccountPort port;
  port.cvId = [] { return std::string(); };
  port.tokenType = [] { return std::string(); };
  port.accessToken = [] { return std::string(); };
  port.setXsollaAccessToken = [](const std::string&) {};
  port.refreshAccessToken = [](std::function<void(bool)> done) {
    if (done) done(false);
  };
  return port;
}

}  // namespace store::webshop
