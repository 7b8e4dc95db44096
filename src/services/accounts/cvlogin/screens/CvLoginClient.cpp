#include "services/accounts/cvlogin/screens/CvLoginClient.h"

#include "core/cvlogin/CvLoginHandler.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/Log.h"
#include "services/accounts/cvlogin/CVUIManager.h"

namespace Corvane::Games::CvLogin {

namespace {

// The running game's client: the account client of the in-house registry.
// Its requests run on the popup layer's manager, which lives for the run;
// the screens guard their own replies. Without a client (or a manager) a
// request fails at once with a message the screens show.
class HandlerClient : public ICvLoginClient {
 public:
  void VerifyPlayer(const std::string& email, ScreenApiCallback callback) override {
    Send(callback, [&](CvLoginHandler& h, engine::Behaviour* host) { h.VerifyPlayer(host, email, callback); });
  }
  void RegisterPlayer(const std::string& name, const std::string& email, const std::string& password,
                      ScreenApiCallback callback) override {
    Send(callback,
         [&](CvLoginHandler& h, engine::Behaviour* host) { h.RegisterPlayer(host, name, email, password, callback); });
  }
  void SendOtp(const std::string& email, ScreenApiCallback callback) override {
    Send(callback, [&](CvLoginHandler& h, engine::Behaviour* host) { h.SendOtp(host, email, callback); });
  }
  void SendLoginOtp(const std::string& email, ScreenApiCallback callback) override {
    Send(callback, [&](CvLoginHandler& h, engine::Behaviour* host) { h.SendLoginOtp(host, email, callback); });
  }
  void VerifyOtp(const std::string& referenceId, const std::string& otp, ScreenApiCallback callback) override {
    Send(callback, [&](CvLoginHandler& h, engine::Behaviour* host) { h.VerifyOtp(host, referenceId, otp, callback); });
  }
  void VerifyLoginOtp(const std::string& referenceId, const std::string& otp, ScreenApiCallback callback) override {
    Send(callback,
         [&](CvLoginHandler& h, engine::Behaviour* host) { h.VerifyLoginOtp(host, referenceId, otp, callback); });
  }

  std::string EnteredEmailID() override {
    std::shared_ptr<CvLoginHandler> h = Handler();
    return h ? h->EnteredEmailID() : std::string();
  }
  void set_EnteredEmailID(const std::string& value) override {
    if (auto h = Handler()) h->set_EnteredEmailID(value);
  }
  void set_ReferenceId(const std::string& value) override {
    if (auto h = Handler()) h->set_ReferenceId(value);
  }
  void set_tempCVID(const std::string& value) override {
    if (auto h = Handler()) h->set_tempCVID(value);
  }
  void set_CvId(const std::string& value) override {
    if (auto h = Handler()) h->set_CvId(value);
  }
  void set_EmailId(const std::string& value) override {
    if (auto h = Handler()) h->set_EmailId(value);
  }
  void set_RefreshToken(const std::string& value) override {
    if (auto h = Handler()) h->set_RefreshToken(value);
  }
  void set_AccessToken(const std::string& value) override {
    if (auto h = Handler()) h->set_AccessToken(value);
  }
  void set_XsollaAccessToken(const std::string& value) override {
    if (auto h = Handler()) h->set_XsollaAccessToken(value);
  }
  void set_TokenType(const std::string& value) override {
    if (auto h = Handler()) h->set_TokenType(value);
  }
  void set_PlayerName(const std::string& value) override {
    if (auto h = Handler()) h->set_PlayerName(value);
  }
  void set_SetCvIdToPlayfabPlayerData(bool value) override {
    if (auto h = Handler()) h->set_SetCvIdToPlayfabPlayerData(value);
  }

 private:
  static std::shared_ptr<CvLoginHandler> Handler() {
    return Vessik::Core::Dependency::DependencyResolver::Resolve<CvLoginHandler>();
  }
  template <class F>
  static void Send(const ScreenApiCallback& callback, F&& send) {
    std::shared_ptr<CvLoginHandler> handler = Handler();
    CVUIManager* host = CVUIManager::Me();
    if (!handler || !host) {
      engine::Log::Warning("[CvLogin] the account service is not available; the request was not sent");
      if (callback) callback(false, R"({"code":0,"resData":{"message":"The account service is not available."}})");
      return;
    }
    send(*handler, host);
  }
};

std::shared_ptr<ICvLoginClient>& Current() {
  static std::shared_ptr<ICvLoginClient> client;
  return client;
}

}  // namespace

std::shared_ptr<ICvLoginClient> CvLoginClient() {
  if (!Current()) Current() = std::make_shared<HandlerClient>();
  return Current();
}

void SetCvLoginClient(std::shared_ptr<ICvLoginClient> client) { Current() = std::move(client); }

}  // namespace Corvane::Games::CvLogin
