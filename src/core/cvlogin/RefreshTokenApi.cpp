/*
 * Carries one token refresh from request to outcome. RefreshToken sends the saved reference id
 * through the account client, and the reply comes back to OnTokenRefreshedResponse. That method
 * either saves the new token and asks the store for the purchases again, or logs the player out.
 */
#include "core/cvlogin/RefreshTokenApi.h"

#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "core/cvlogin/CvLoginHandler.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/rest/LogRedaction.h"
#include "engine/core/Log.h"

namespace Corvane::Games::CvLogin {

void RefreshTokenApi::RefreshToken() {
  cvLoginHandler = Vessik::Core::Dependency::DependencyResolver::Resolve<CvLoginHandler>();
  if (!cvLoginHandler) {
    engine::Log::Warning(std::string(TAG) + " No account client to refresh the token with");
    return;
  }
  engine::Log::Info(std::string(TAG) + " OnTokenRefresh Call");
  // The callback can outlive this object, so it captures a reference it can test instead of a bare
  // pointer.
  engine::Ref<RefreshTokenApi> self(this);
  cvLoginHandler->RefreshTokenApi(this, cvLoginHandler->ReferenceId(),
                                  [self](bool isSuccess, const std::string& result) {
                                    // An abort because this object went is not the back end's answer.
                                    if (self) self->OnTokenRefreshedResponse(isSuccess, result);
                                  });
}

void RefreshTokenApi::OnTokenRefreshedResponse(bool isSuccess, const std::string& result) {
  if (!cvLoginHandler) cvLoginHandler = Vessik::Core::Dependency::DependencyResolver::Resolve<CvLoginHandler>();
  if (!cvLoginHandler) return;
  // SaveRefreshReply runs for a successful reply only; when it returns false, control falls
  // through to the logout below.
  if (isSuccess && cvLoginHandler->SaveRefreshReply(result)) {
    engine::Log::Info(std::string(TAG) + " OnTokenRefreshedResponse  > the token is refreshed");
    contracts::Get<contracts::Store>().InvokeGetPurchaseAPI();
    return;
  }
  // A successful envelope carries no failure text to read, so that case gets a fixed message.
  const std::string message = isSuccess ? std::string("the reply holds no token")
                                        : Corvane::VX::Core::VXErrorResponse::Read(result).MessageForPlayer();
  engine::Log::Warning(std::string(TAG) +
                       " OnTokenRefreshedResponse  > Error  :" + Vessik::Core::Api::RedactText(message));
  cvLoginHandler->Logout();
}

}  // namespace Corvane::Games::CvLogin
