/*
 * Carries the account screens' requests to the registry's CvLoginHandler and passes on the values
 * they save. A request goes through Send, which needs both the handler and the popup manager and
 * otherwise answers with a failure straight away. Requests made with the saved tokens go through
 * SendSecured, which adds one token refresh and one repeat after a refusal. The handler is looked
 * up for each call and not kept. The client in use is one shared pointer, which CvLoginClient
 * fills when it is empty and SetCvLoginClient replaces.
 */
#include "services/accounts/cvlogin/screens/CvLoginClient.h"

#include "core/cvlogin/CvLoginHandler.h"
#include "core/cvlogin/api/VXApi.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/Log.h"
#include "services/accounts/cvlogin/CVUIManager.h"

namespace Corvane::Games::CvLogin {

namespace {

// Has the code, resData and message layout of a back-end reply, so the screens can read it as they
// read one.
constexpr const char* kNotOffered = R"({"code":0,"resData":{"message":"The account service is not available."}})";

// Answers before it returns, so the caller's callback runs inside the request call itself.
void NotOffered(const char* what, const ScreenApiCallback& callback) {
  engine::Log::Warning(std::string("[CvLogin] this account client does not offer ") + what);
  if (callback) callback(false, kNotOffered);
}

}  // namespace

// A client without these answers as a service that is not there.
void ICvLoginClient::LoginWithPassword(const std::string&, const std::string&, ScreenApiCallback callback) {
  NotOffered("the password sign-in", callback);
}
void ICvLoginClient::ChangePassword(const std::string&, const std::string&, ScreenApiCallback callback) {
  NotOffered("the password change", callback);
}
void ICvLoginClient::SetNewPassword(const std::string&, ScreenApiCallback callback) {
  NotOffered("a new password", callback);
}
void ICvLoginClient::ClaimFirstLoginReward(ScreenApiCallback callback) {
  NotOffered("the first-login reward", callback);
}
void ICvLoginClient::FirstLoginRewardApplied(const std::string&, ScreenApiCallback callback) {
  NotOffered("the first-login reward", callback);
}

namespace {

// The running game's client: the account client of the in-house registry.
// Its requests run on the popup layer's manager, which lives for the run;
// the screens guard their own replies. Without a client (or a manager) a
// request fails at once with a message the screens show.
class HandlerClient : public ICvLoginClient {
 public:
  void VerifyPlayer(const std::string& email, ScreenApiCallback callback) override {
    // Capturing by reference holds here because Send runs the lambda before it returns and does
    // not keep it.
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
  void LoginWithPassword(const std::string& email, const std::string& password, ScreenApiCallback callback) override {
    Send(callback, [&](CvLoginHandler& h, engine::Behaviour* host) {
      h.LoginPlayerWithPassword(host, email, password, callback);
    });
  }
  void ChangePassword(const std::string& currentPassword, const std::string& newPassword,
                      ScreenApiCallback callback) override {
    // The passwords are captured by value because this lambda may run a second time from the
    // refresh reply, when the arguments of this call are gone.
    SendSecured(callback, [currentPassword, newPassword](CvLoginHandler& h, engine::Behaviour* host,
                                                         const ScreenApiCallback& done) {
      // Authorization() is read inside the lambda, so a repeat after a refresh asks the handler
      // again and does not resend the refused token.
      h.ChangePassword(host, h.Authorization(), h.CvId(), h.EmailId(), currentPassword, newPassword, done);
    });
  }
  void SetNewPassword(const std::string& newPassword, ScreenApiCallback callback) override {
    // The back end decides whether the address is verified; the account is
    // one only a verified code signs in to.
    SendSecured(callback, [newPassword](CvLoginHandler& h, engine::Behaviour* host, const ScreenApiCallback& done) {
      h.UpdateUser(host, h.Authorization(), h.EmailId(), true, newPassword, done);
    });
  }
  void ClaimFirstLoginReward(ScreenApiCallback callback) override {
    SendSecured(callback, [](CvLoginHandler& h, engine::Behaviour* host, const ScreenApiCallback& done) {
      h.ClaimFirstLoginReward(host, h.Authorization(), done);
    });
  }
  void FirstLoginRewardApplied(const std::string& rewardId, ScreenApiCallback callback) override {
    SendSecured(callback, [rewardId](CvLoginHandler& h, engine::Behaviour* host, const ScreenApiCallback& done) {
      h.FirstLoginRewardApplied(host, h.Authorization(), rewardId, done);
    });
  }
  bool IsSignedIn() override {
    std::shared_ptr<CvLoginHandler> h = Handler();
    // The token is checked as well as the logged-in state because the secured requests have
    // nothing to send without it; no handler reads as signed out.
    return h && h->IsLoggedIn() && !h->Authorization().empty();
  }

  std::string EnteredEmailID() override {
    std::shared_ptr<CvLoginHandler> h = Handler();
    // Without a handler the address reads as empty, and the setters below drop their value.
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
  // Runs send at once with the handler and the popup manager as host, or answers callback with a
  // failure when either is absent. send gets a plain reference: the local shared pointer keeps the
  // handler alive during the call, not after it.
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
  // A request with the saved tokens. An access token the back end no longer
  // takes (it lives an hour) is refreshed once and the request sent again;
  // a refresh that fails answers the first failure.
  using SecuredSend = std::function<void(CvLoginHandler&, engine::Behaviour*, const ScreenApiCallback&)>;
  // The first send gets a wrapped callback that inspects the reply, while the repeat gets the
  // caller's own callback. A second refusal is therefore delivered as it stands, which keeps the
  // exchange from looping.
  static void SendSecured(const ScreenApiCallback& callback, SecuredSend send) {
    Send(callback, [&](CvLoginHandler& h, engine::Behaviour* host) {
      // send and callback are captured by value because the reply may come after SendSecured has
      // returned.
      send(h, host, [send, callback](bool ok, const std::string& result) {
        // Only a failure whose errorType is UNAUTHORIZED leads to a refresh; a success or another
        // kind of failure goes straight to the caller.
        if (ok || Corvane::VX::Core::VXErrorResponse::Read(result).resData.errorType != "UNAUTHORIZED") {
          if (callback) callback(ok, result);
          return;
        }
        // Both are looked up again because either may have gone while the request ran. Without
        // them the refusal itself is the answer.
        std::shared_ptr<CvLoginHandler> again = Handler();
        CVUIManager* layer = CVUIManager::Me();
        if (!again || !layer) {
          if (callback) callback(ok, result);
          return;
        }
        engine::Log::Info("[CvLogin] the access token is refused; it is refreshed once");
        again->RefreshTokenApi(layer, again->ReferenceId(),
                               [send, callback, result](bool refreshed, const std::string& reply) {
                                 std::shared_ptr<CvLoginHandler> client = Handler();
                                 CVUIManager* manager = CVUIManager::Me();
                                 // The order of the tests matters: SaveRefreshReply runs only
                                 // after a successful refresh and with a client at hand, and the
                                 // repeat goes out only once the reply has been saved. On a miss
                                 // the caller gets result, the first refusal, and not the
                                 // refresh's own reply.
                                 if (!refreshed || !client || !manager || !client->SaveRefreshReply(reply)) {
                                   if (callback) callback(false, result);
                                   return;
                                 }
                                 send(*client, manager, callback);
                               });
      });
    });
  }
};

// Returns a reference so that both functions below can replace the pointer. As a static inside the
// function it is made on first use, whatever the order in which other statics are set up.
std::shared_ptr<ICvLoginClient>& Current() {
  static std::shared_ptr<ICvLoginClient> client;
  return client;
}

}  // namespace

std::shared_ptr<ICvLoginClient> CvLoginClient() {
  // Also runs again after SetCvLoginClient(nullptr), so the screens can use the returned pointer
  // without a null test.
  if (!Current()) Current() = std::make_shared<HandlerClient>();
  return Current();
}

void SetCvLoginClient(std::shared_ptr<ICvLoginClient> client) { Current() = std::move(client); }

}  // namespace Corvane::Games::CvLogin
