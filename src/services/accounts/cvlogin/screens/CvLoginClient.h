#pragma once
// What the account screens ask of the account client: its six requests and
// the saved values the screens write from the replies. The running game's
// client forwards to CvLoginHandler; tests give their own.

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Games::CvLogin {

// A success flag and the reply's JSON text.
using ScreenApiCallback = std::function<void(bool isSuccess, const std::string& result)>;

class ICvLoginClient {
 public:
  virtual ~ICvLoginClient() = default;

  virtual void VerifyPlayer(const std::string& email, ScreenApiCallback callback) = 0;
  virtual void RegisterPlayer(const std::string& name, const std::string& email, const std::string& password,
                              ScreenApiCallback callback) = 0;
  virtual void SendOtp(const std::string& email, ScreenApiCallback callback) = 0;
  virtual void SendLoginOtp(const std::string& email, ScreenApiCallback callback) = 0;
  virtual void VerifyOtp(const std::string& referenceId, const std::string& otp, ScreenApiCallback callback) = 0;
  virtual void VerifyLoginOtp(const std::string& referenceId, const std::string& otp, ScreenApiCallback callback) = 0;

  // The address the last code went to.
  virtual std::string EnteredEmailID() = 0;
  virtual void set_EnteredEmailID(const std::string& value) = 0;
  virtual void set_ReferenceId(const std::string& value) = 0;
  virtual void set_tempCVID(const std::string& value) = 0;
  virtual void set_CvId(const std::string& value) = 0;
  virtual void set_EmailId(const std::string& value) = 0;
  virtual void set_RefreshToken(const std::string& value) = 0;
  virtual void set_AccessToken(const std::string& value) = 0;
  virtual void set_XsollaAccessToken(const std::string& value) = 0;
  virtual void set_TokenType(const std::string& value) = 0;
  virtual void set_PlayerName(const std::string& value) = 0;
  virtual void set_SetCvIdToPlayfabPlayerData(bool value) = 0;
};

// The client the screens use: the one set, else the running game's.
std::shared_ptr<ICvLoginClient> CvLoginClient();
// Tests put theirs in; null goes back to the running game's.
void SetCvLoginClient(std::shared_ptr<ICvLoginClient> client);

}  // namespace Corvane::Games::CvLogin
