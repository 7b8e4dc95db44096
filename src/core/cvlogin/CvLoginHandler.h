#pragma once
// The e-mail account's client: one instance in the in-house registry
// (DependencyResolver::Resolve<CvLoginHandler>()), built by the module's
// DIManager. It takes the back end's address, game id, cipher key and vector
// from the account-login record ("CV_Login"), and sets itself up again each
// time that record is applied, so a record that arrives after start-up (a
// fresh install's first run) reaches it in the same run.
//
// Each operation builds one request of the request layer (api/VXApi.h),
// enciphers the personal fields (e-mail address, password, one-time
// password) and runs it on the given screen object; the callback gets the
// REST runner's envelope:
//
//   handler->SendOtp(screen, typedEmail, [](bool ok, const std::string& reply) {
//     if (!ok) ShowMessage(VXErrorResponse::Read(reply).MessageForPlayer());
//   });
//
// Every call ends in exactly one callback: a request the handler cannot send
// (no host, no cipher, no network) fails one frame later with the envelope of
// a failure and a message for the player; a back end that never answers
// fails at the runner's time-out.
//
// The account's tokens and ids live in the preference store, each value
// enciphered under the configured key and vector (never in the clear); a
// stored value that no longer deciphers (the key changed) reads as empty,
// with one log line. No token, id, address or code reaches a log line.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/crypto/Crypto.h"
#include "core/cvlogin/AccountSignals.h"
#include "core/cvlogin/CloudScriptHandler.h"
#include "core/cvlogin/api/VXApi.h"
#include "engine/json/JsonRecord.h"

class CVLoginFirebaseDataHandler;

namespace Corvane::Games::CvLogin::API {

// Sent to the back end under "PlayfabBean" so the account can be joined to
// the PlayFab player.
struct PlayfabBeanData {
  TRV_JSON_FIELDS(PlayfabBeanData, titlePlayerId, masterPlayerId, titleId, gameId)
  std::string titlePlayerId;
  std::string masterPlayerId;
  std::string titleId;
  std::string gameId;
};

}  // namespace Corvane::Games::CvLogin::API

namespace Corvane::Games::CvLogin {

using Vessik::Core::Api::ApiCallback;

class CvLoginHandler {
 public:
  static constexpr std::string_view StaticTypeName = "Corvane.Games.CvLogin.CvLoginHandler";

  CvLoginHandler();
  virtual ~CvLoginHandler();
  CvLoginHandler(const CvLoginHandler&) = delete;
  CvLoginHandler& operator=(const CvLoginHandler&) = delete;

  // ---- Set-up ----
  // Copies the record, builds the common header set and the two ciphers.
  // Runs once per applied record: a second call with the same record does
  // nothing.
  void Init(const std::string& countryCode);
  // Copies host, key, vector and game id from the account-login record.
  void SetDataFromFirebase();
  // The PlayFab player's ids and the game id, for the registration.
  void SetPlayfabBeanData();

  bool isInitialized() const { return isInitialized_; }
  const std::string& hostUrl() const { return hostUrl_; }
  const std::string& gameId() const { return gameId_; }
  const Corvane::VX::Core::VXApiCommon& common() const { return common_; }
  const API::PlayfabBeanData& playfabBeanData() const { return playfabBeanData_; }
  // Both ciphers work (a vector of 16 and a key of 16, 24 or 32 characters).
  bool HasCipher() const;
  // The last request built; it lives until its reply.
  const std::shared_ptr<Corvane::VX::Core::Abstraction::VXApi>& apiCaller() const { return _apiCaller; }

  // ---- Requests (host: the screen object the request runs on) ----
  void SendOtp(engine::Behaviour* host, const std::string& emailId, ApiCallback callback);
  void VerifyOtp(engine::Behaviour* host, const std::string& referenceId, const std::string& otp, ApiCallback callback);
  void RegisterPlayer(engine::Behaviour* host, const std::string& name, const std::string& emailId,
                      const std::string& password, ApiCallback callback);
  void VerifyPlayer(engine::Behaviour* host, const std::string& emailId, ApiCallback callback);
  void SendLoginOtp(engine::Behaviour* host, const std::string& emailId, ApiCallback callback);
  void VerifyLoginOtp(engine::Behaviour* host, const std::string& referenceId, const std::string& otp,
                      ApiCallback callback);
  // Sends the saved refresh token with the reference id.
  void RefreshTokenApi(engine::Behaviour* host, const std::string& referenceId, ApiCallback callback);
  void LoginPlayer(engine::Behaviour* host, const std::string& emailId, const std::string& referenceId,
                   const std::string& cvId, ApiCallback callback);
  // The sign-in with the account's password: the login request with the
  // password enciphered as its optional entry.
  void LoginPlayerWithPassword(engine::Behaviour* host, const std::string& emailId, const std::string& password,
                               ApiCallback callback);
  void UpdateUser(engine::Behaviour* host, const std::string& authorization, const std::string& emailId,
                  bool isEmailVerified, const std::string& password, ApiCallback callback);
  // The password change: the address and the three passwords enciphered.
  void ChangePassword(engine::Behaviour* host, const std::string& authorization, const std::string& cvId,
                      const std::string& emailId, const std::string& currentPassword, const std::string& newPassword,
                      ApiCallback callback);
  // The account's first-login reward for this device, and the report that
  // the game has kept it (the back end offers it again until then).
  void ClaimFirstLoginReward(engine::Behaviour* host, const std::string& authorization, ApiCallback callback);
  void FirstLoginRewardApplied(engine::Behaviour* host, const std::string& authorization, const std::string& rewardId,
                               ApiCallback callback);

  // ---- Saved values (deciphered; empty when none) ----
  std::string CvId() const;
  void set_CvId(std::string_view value);
  std::string EmailId() const;
  void set_EmailId(std::string_view value);
  std::string PlayerName() const;
  void set_PlayerName(std::string_view value);
  std::string AccessToken() const;
  void set_AccessToken(std::string_view value);
  std::string TokenType() const;
  void set_TokenType(std::string_view value);
  std::string RefreshToken() const;
  void set_RefreshToken(std::string_view value);
  std::string ReferenceId() const;
  void set_ReferenceId(std::string_view value);
  std::string XsollaAccessToken() const;
  void set_XsollaAccessToken(std::string_view value);
  std::string EnteredEmailID() const;
  void set_EnteredEmailID(std::string_view value);
  std::string tempCVID() const;
  void set_tempCVID(std::string_view value);
  // The stored text of the account id as it is (enciphered).
  std::string EncryptedCvId() const;
  // The id and address still have to be copied to the PlayFab player (memory
  // only).
  bool SetCvIdToPlayfabPlayerData() const { return setCvIdToPlayfabPlayerData_; }
  void set_SetCvIdToPlayfabPlayerData(bool value) { setCvIdToPlayfabPlayerData_ = value; }

  // Logged in: an account id is stored.
  bool IsLoggedIn() const { return !CvId().empty(); }
  // The "Authorization" value of the saved tokens ("Bearer <token>"); empty
  // while either is missing.
  std::string Authorization() const;

  // ---- What the screens and the token refresh save from a reply ----
  // A successful register envelope: tempCVID, the tokens and the typed name.
  bool SaveRegisterReply(std::string_view envelope, std::string_view playerName);
  // A one-time password was sent (registration, login or a resend): the
  // reply's reference id and, when given, the typed address.
  bool SaveOtpSentReply(std::string_view envelope, std::string_view enteredEmail = {});
  // The player confirmed the finished registration: the pending id becomes
  // the account id.
  void ConfirmRegistration();
  // A verified login code: the account id from the back end's reply, the
  // address typed, the tokens.
  bool SaveLoginOtpReply(std::string_view envelope);
  // A password sign-in: as a verified login code, and the sign-in's
  // reference id for the token refresh.
  bool SavePasswordLoginReply(std::string_view envelope);
  // A refreshed token.
  bool SaveRefreshReply(std::string_view envelope);
  // Logs the player out of the account: the account id, the pending id and
  // every token are cleared (the game's progress stays as it is).
  void Logout();

  // ---- The account id and PlayFab ----
  virtual void ReadyToStartGameListener(const Corvane::Games::Signals::ReadyToStartGame& signal);
  // Reads the account record kept beside the PlayFab player. The account id
  // is never taken from it: only the back end's login reply sets it.
  void GetCvIdData();
  void SetCvIdData(const NdIdData& record);

 private:
  using Request = std::shared_ptr<Corvane::VX::Core::Abstraction::VXApi>;

  // Sets up again when a new account-login record was applied since.
  void EnsureCurrent() const;
  void Setup(const std::string& countryCode);
  // enc(x) for a request field; nothing when there is no working cipher.
  std::optional<std::string> EncipherField(std::string_view plain) const;
  // Builds and sends one request, or fails the callback one frame later
  // with `why` (for the log) and a message for the player.
  void Run(engine::Behaviour* host, std::string_view operation, const std::function<Request()>& build,
           ApiCallback callback);
  void Fail(std::string_view operation, std::string_view why, ApiCallback callback) const;

  std::string ReadSaved(std::string_view key) const;
  void WriteSaved(std::string_view key, std::string_view value) const;

  Corvane::VX::Core::VXApiCommon common_;
  Request _apiCaller;
  API::PlayfabBeanData playfabBeanData_;
  std::optional<Corvane::Framework::Cryptography::CryptoAes> cvLoginEncryption_;
  std::optional<Corvane::Framework::Cryptography::CryptoAes> dataStoringEncryption_;
  bool isInitialized_ = false;
  std::string countryCode_ = "IN";
  std::string gameId_, hostUrl_, secretKey_, ivKey_;
  // The account-login record's apply count that the set-up reflects.
  uint64_t recordSeen_ = 0;
  bool setCvIdToPlayfabPlayerData_ = false;
  // Keys whose stored value did not decipher, logged once each.
  mutable std::set<std::string, std::less<>> undecipherable_;
};

}  // namespace Corvane::Games::CvLogin
