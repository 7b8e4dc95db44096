#include "services/accounts/cvlogin/screens/CvLoginClient.h"

#include "engine/core/Log.h"

namespace Corvane::Games::CvLogin {

namespace {

// The running game's client. The account client's requests are joined here:
// until they are, every request fails with a message the screens show, and
// the saved values live for the run.
class HandlerClient : public ICvLoginClient {
 public:
  void VerifyPlayer(const std::string&, ScreenApiCallback callback) override { Unavailable(callback); }
  void RegisterPlayer(const std::string&, const std::string&, const std::string&, ScreenApiCallback callback) override {
    Unavailable(callback);
  }
  void SendOtp(const std::string&, ScreenApiCallback callback) override { Unavailable(callback); }
  void SendLoginOtp(const std::string&, ScreenApiCallback callback) override { Unavailable(callback); }
  void VerifyOtp(const std::string&, const std::string&, ScreenApiCallback callback) override { Unavailable(callback); }
  void VerifyLoginOtp(const std::string&, const std::string&, ScreenApiCallback callback) override {
    Unavailable(callback);
  }

  std::string EnteredEmailID() override { return enteredEmail_; }
  void set_EnteredEmailID(const std::string& value) override { enteredEmail_ = value; }
  void set_ReferenceId(const std::string&) override {}
  void set_tempCVID(const std::string&) override {}
  void set_CvId(const std::string&) override {}
  void set_EmailId(const std::string&) override {}
  void set_RefreshToken(const std::string&) override {}
  void set_AccessToken(const std::string&) override {}
  void set_XsollaAccessToken(const std::string&) override {}
  void set_TokenType(const std::string&) override {}
  void set_PlayerName(const std::string&) override {}
  void set_SetCvIdToPlayfabPlayerData(bool) override {}

 private:
  static void Unavailable(const ScreenApiCallback& callback) {
    engine::Log::Warning("[CvLogin] the account service is not available; the request was not sent");
    if (callback) callback(false, R"({"code":0,"resData":{"message":"The account service is not available."}})");
  }
  std::string enteredEmail_;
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
