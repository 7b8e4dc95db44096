#include "services/store/webshop/XsollaAccount.h"

#include <memory>
#include <string>

#include "core/cvlogin/CvLoginHandler.h"
#include "core/cvlogin/RefreshTokenApi.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/GameObject.h"

namespace store::webshop {

namespace {

using Corvane::Games::CvLogin::CvLoginHandler;

std::shared_ptr<CvLoginHandler> Account() {
  return Vessik::Core::Dependency::DependencyResolver::Resolve<CvLoginHandler>();
}

}  // namespace

// The web shop's view of the e-mail account: its id and tokens as the
// account client keeps them.
XsollaAccountPort AccountModulePort() {
  XsollaAccountPort port;
  port.cvId = [] {
    std::shared_ptr<CvLoginHandler> account = Account();
    return account ? account->CvId() : std::string();
  };
  port.tokenType = [] {
    std::shared_ptr<CvLoginHandler> account = Account();
    return account ? account->TokenType() : std::string();
  };
  port.accessToken = [] {
    std::shared_ptr<CvLoginHandler> account = Account();
    return account ? account->AccessToken() : std::string();
  };
  port.setXsollaAccessToken = [](const std::string& token) {
    if (std::shared_ptr<CvLoginHandler> account = Account()) account->set_XsollaAccessToken(token);
  };
  // The refresh asks the web shop for the orders again itself once the new
  // token is stored (and logs the player out when it fails), so `done` is
  // not called here: the orders would be asked for twice.
  port.refreshAccessToken = [](std::function<void(bool)> /*done*/) {
    engine::GameObject::Create("RefreshTokenApi")
        ->AddComponent<Corvane::Games::CvLogin::RefreshTokenApi>()
        ->RefreshToken();
  };
  return port;
}

}  // namespace store::webshop
