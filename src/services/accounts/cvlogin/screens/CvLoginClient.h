#pragma once
// What the account screens ask of the account client: its requests and the
// saved values the screens write from the replies. The running game's client
// forwards to CvLoginHandler; tests give their own.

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
  // The sign-in with the account's password.
  virtual void LoginWithPassword(const std::string& email, const std::string& password, ScreenApiCallback callback);
  // The signed-in account's requests, made with its saved tokens (refreshed
  // once when the back end no longer takes them): the password change, a new
  // password without the current one (soon after a sign-in by code), and the
  // first-login reward's claim and the report that the game kept it.
  virtual void ChangePassword(const std::string& currentPassword, const std::string& newPassword,
                              ScreenApiCallback callback);
  virtual void SetNewPassword(const std::string& newPassword, ScreenApiCallback callback);
  virtual void ClaimFirstLoginReward(ScreenApiCallback callback);
  virtual void FirstLoginRewardApplied(const std::string& rewardId, ScreenApiCallback callback);
  // An account is signed in, with tokens to use.
  virtual bool IsSignedIn() { return false; }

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
