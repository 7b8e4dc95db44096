#pragma once
// The web shop's view of the player's account: the account module's login
// client (its saved account id, token type and access token, the web shop's
// own token, and its token refresh "RefreshTokenApi").

#include "services/store/webshop/XsollaManager.h"

namespace store::webshop {

XsollaAccountPort AccountModulePort();

}  // namespace store::webshop
