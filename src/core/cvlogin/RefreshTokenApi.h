#pragma once
// Refreshes the account's access token. The web shop adds this behaviour to
// a scene object named "RefreshTokenApi" when the back end refuses its
// purchase-data request, and calls RefreshToken once:
//
//   auto* refresh = engine::GameObject::Create("RefreshTokenApi")->AddComponent<RefreshTokenApi>();
//   refresh->RefreshToken();
//
// A refreshed token is saved and the web shop asks for the purchases again;
// a refresh that fails (network, an expired refresh token, a refusal, a
// reply without a token) logs the player out of the account: the account id
// and every token are cleared. When the object is destroyed before the
// reply, nothing happens. No log line holds a token or an id.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Corvane::Games::CvLogin {

class CvLoginHandler;

class RefreshTokenApi : public engine::Behaviour {
  TRV_COMPONENT(RefreshTokenApi, "RefreshTokenApi")

 public:
  static constexpr std::string_view TAG = "[Refresh Token]";

  void RefreshToken();
  void OnTokenRefreshedResponse(bool isSuccess, const std::string& result);

  std::shared_ptr<CvLoginHandler> cvLoginHandler;
};

}  // namespace Corvane::Games::CvLogin
