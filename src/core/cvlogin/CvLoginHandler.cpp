/*
 * Drives the account login: sends requests to the account host with addresses, codes and passwords
 * enciphered, and keeps the session's values enciphered under saved keys. Setup turns the remote
 * configuration record into host, headers and ciphers, and EnsureCurrent repeats it when the
 * record has been applied again. Requests go through Run, which reports a request it cannot send
 * in the same envelope form as a reply. The Save methods take a reply envelope and fill the saved
 * values that Authorization, RefreshTokenApi and the PlayFab copy read. ReadyToStartGame triggers
 * that copy.
 */
#include "core/cvlogin/CvLoginHandler.h"

#include <exception>
#include <utility>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "core/cvlogin/CvLoginKeys.h"
#include "core/cvlogin/api/VXResponses.h"
#include "core/net/NetworkUtility.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "core/rest/BackendSession.h"
#include "core/rest/LogRedaction.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/system/Application.h"
#include "engine/system/MainThreadQueue.h"

namespace Corvane::Games::CvLogin {

namespace {

using Corvane::VX::Core::ContactType;
using engine::JsonNode;
using C = CorvaneLoginConstants;
namespace vx = Corvane::VX::CVLogin;

constexpr std::string_view kTag = "[CV Login] ";
constexpr std::string_view kMessageOffline = "No internet connection. Please check your connection and try again.";
constexpr std::string_view kMessageUnavailable = "The account service is not available right now. Please try later.";

Vessik::Core::SignalSystem::SignalManager& Hub() {
  return Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
}

// Resolved anew on each call and possibly null; the callers then go on with the values they
// already hold.
std::shared_ptr<::CVLoginFirebaseDataHandler> LoginRecord() {
  return Vessik::Core::Dependency::DependencyResolver::Resolve<::CVLoginFirebaseDataHandler>();
}

// The runner's failure envelope, for a request that never left.
std::string NotSentEnvelope(engine::WebRequestResult result, std::string_view error, std::string_view message) {
  // The same nesting as a reply from the host: the text meant for the player sits in resData, the
  // technical reason beside it in error.
  JsonNode resData = JsonNode::Object();
  resData.Set("message", JsonNode(message));
  JsonNode envelope = JsonNode::Object();
  envelope.Set("code", JsonNode(0));
  envelope.Set("resultCode", JsonNode(std::to_string(static_cast<int>(result)) + " => " + engine::ToString(result)));
  envelope.Set("error", JsonNode(error));
  envelope.Set("resData", std::move(resData));
  return envelope.Dump(2);
}

template <class Reply>
std::optional<Reply> ReadReply(std::string_view envelope) {
  // A reply that does not parse becomes nullopt, so the Save methods can treat it like a reply
  // without an account and no exception reaches their callers.
  try {
    return engine::FromJson<Reply>(envelope);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

const SavedKey& Key(std::string_view key) { return kCvLoginKeys.at(key); }

}  // namespace

// Init runs with whatever record exists at this moment; one applied later is picked up by
// EnsureCurrent.
CvLoginHandler::CvLoginHandler() {
  Hub().SubscribeSignal(this, &CvLoginHandler::ReadyToStartGameListener);
  Init("IN");
}

// The hub holds a plain pointer to this object, so the subscription must not
// outlive it.
CvLoginHandler::~CvLoginHandler() { Hub().UnsubscribeSignal(this, &CvLoginHandler::ReadyToStartGameListener); }

// ---------------------------------------------------------------- set-up

void CvLoginHandler::Init(const std::string& countryCode) {
  countryCode_ = countryCode;
  auto record = LoginRecord();
  // AppliedCount serves as a version number: a count equal to recordSeen_ means the host, keys and
  // game id are those of the last Setup.
  const uint64_t applied = record ? record->AppliedCount() : 0;
  if (isInitialized_ && applied == recordSeen_) return;
  Setup(countryCode);
}

void CvLoginHandler::EnsureCurrent() const {
  auto record = LoginRecord();
  // Once set up, a missing record is no reason to start over, but a different count is: if Setup
  // ran at count 1 and the record now says 2, the next request or saved-value access sets up
  // again.
  if (isInitialized_ && (!record || record->AppliedCount() == recordSeen_)) return;
  // The const getters come through here too, hence the cast; it requires that the handler object
  // itself is not declared const. The country code is the one last given to Init.
  const_cast<CvLoginHandler*>(this)->Setup(countryCode_);
}

void CvLoginHandler::SetDataFromFirebase() {
  auto record = LoginRecord();
  // Leaves recordSeen_ alone, so a record that turns up later with another count still triggers
  // Setup.
  if (!record) return;
  const CVLoginFirebaseData& data = record->CvLoginData();
  hostUrl_ = data.HostUrl();
  secretKey_ = data.SecretKey();
  ivKey_ = data.IvKey();
  gameId_ = data.GameId();
  recordSeen_ = record->AppliedCount();
}

void CvLoginHandler::Setup(const std::string& countryCode) {
  // Has to come first: the common headers take the host and game id from it, and the ciphers take
  // the vector and key.
  SetDataFromFirebase();
  common_ = Corvane::VX::Core::VXApiCommon(hostUrl_, countryCode, BackendSession::DeviceId(),
                                           engine::ToString(engine::Application::platform()), gameId_, "EN", "", "");
  // Dropped before the vector is tested, so an empty ivKey_ does not leave a cipher of an earlier
  // record in use.
  cvLoginEncryption_.reset();
  dataStoringEncryption_.reset();
  undecipherable_.clear();
  if (!ivKey_.empty()) {
    try {
      cvLoginEncryption_.emplace(ivKey_);
      dataStoringEncryption_.emplace(ivKey_);
      // The key is checked on use; a trial tells the set-up at once.
      (void)cvLoginEncryption_->EncryptToString("check", secretKey_);
    } catch (const std::exception& e) {
      // The texts are the cipher's fixed ones; the key and vector are not logged.
      engine::Log::Warning(std::string(kTag) + "The account cipher is refused: " + e.what());
      // Both go, whichever failed: EncipherField and ReadSaved each test only their own cipher,
      // and HasCipher promises the pair.
      cvLoginEncryption_.reset();
      dataStoringEncryption_.reset();
    }
  }
  // Set even when no host or cipher came out of the record. Requests then fail one by one in Run,
  // and the set-up is not repeated until the record changes.
  isInitialized_ = true;
  SetPlayfabBeanData();
  engine::Log::Info(std::string(kTag) + "Set up: host " + (hostUrl_.empty() ? "none" : "configured") + ", cipher " +
                    (HasCipher() ? "ready" : "none"));
}

void CvLoginHandler::SetPlayfabBeanData() {
  playfabBeanData_.masterPlayerId = contracts::Get<contracts::CloudSave>().PlayfabID();
  playfabBeanData_.titlePlayerId = BackendSession::PlayerId(BackendSession::AddressFromEnvironment());
  if (playfabBeanData_.titlePlayerId.empty()) playfabBeanData_.titlePlayerId = playfabBeanData_.masterPlayerId;
  playfabBeanData_.titleId = BackendSession::TitleId();
  playfabBeanData_.gameId = gameId_;
}

bool CvLoginHandler::HasCipher() const { return cvLoginEncryption_.has_value() && dataStoringEncryption_.has_value(); }

// nullopt stands for a missing cipher and for a refused text alike; the request builders turn it
// into a null request, which Run reports.
std::optional<std::string> CvLoginHandler::EncipherField(std::string_view plain) const {
  if (!cvLoginEncryption_) return std::nullopt;
  try {
    return cvLoginEncryption_->EncryptToString(plain, secretKey_);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// ---------------------------------------------------------------- requests

void CvLoginHandler::Fail(std::string_view operation, std::string_view why, ApiCallback callback) const {
  // Compared by text, so it must stay equal to the literal that Run passes. Other reasons become
  // DataProcessingError with the "not available" message.
  const bool offline = why == "no network";
  engine::Log::Warning(std::string(kTag) + std::string(operation) + " not sent: " + std::string(why));
  // Built before anything is posted: why may point into an exception that is gone when the queue
  // runs. The posted task owns its text and holds no pointer to this handler.
  std::string envelope = NotSentEnvelope(
      offline ? engine::WebRequestResult::ConnectionError : engine::WebRequestResult::DataProcessingError, why,
      offline ? kMessageOffline : kMessageUnavailable);
  if (!callback) return;
  // One frame later, as a sent request's failure would come.
  engine::MainThreadQueue::Post([cb = std::move(callback), envelope = std::move(envelope)] { cb(false, envelope); });
}

// The common path of the requests. build is called before this returns, which is why the builders
// may capture their method's parameters by reference; only the callback lives on.
void CvLoginHandler::Run(engine::Behaviour* host, std::string_view operation, const std::function<Request()>& build,
                         ApiCallback callback) {
  // Comes first so that the checks below and the builder see the current host, headers and
  // ciphers, not those of an earlier record.
  EnsureCurrent();
  if (hostUrl_.empty()) return Fail(operation, "no account host configured", std::move(callback));
  if (!Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection())
    return Fail(operation, "no network", std::move(callback));
  Request request;
  try {
    request = build();
  } catch (const std::exception& e) {
    return Fail(operation, e.what(), std::move(callback));
  }
  // Null is the builders' sign that a field could not be enciphered or the saved token not read;
  // stopping here keeps such a field from going out in the clear.
  if (!request) return Fail(operation, "no working account cipher", std::move(callback));
  // Holds the latest request only. A second one started meanwhile replaces it here, while the
  // first lives on through its own callback.
  _apiCaller = request;
  engine::Log::Info(std::string(kTag) + std::string(operation) + " sent");
  // The callback keeps the request alive until its reply.
  request->Call(host, [request, cb = std::move(callback)](bool ok, const std::string& result) {
    if (cb) cb(ok, result);
  });
}

// Asks for a code to be sent to the address. SaveOtpSentReply keeps the reference id of such a
// reply, and VerifyOtp needs that id together with the code.
void CvLoginHandler::SendOtp(engine::Behaviour* host, const std::string& emailId, ApiCallback callback) {
  Run(
      host, "SendOtp",
      [&]() -> Request {
        auto email = EncipherField(emailId);
        if (!email) return nullptr;
        return std::make_shared<vx::VXApiSendOTP>(common_.Host(), common_.Header(), ContactType::EMAIL, *email);
      },
      std::move(callback));
}

void CvLoginHandler::VerifyOtp(engine::Behaviour* host, const std::string& referenceId, const std::string& otp,
                               ApiCallback callback) {
  Run(
      host, "VerifyOtp",
      [&]() -> Request {
        auto code = EncipherField(otp);
        if (!code) return nullptr;
        return std::make_shared<vx::VXApiVerifyOTP>(common_.Host(), common_.Header(), *code, referenceId);
      },
      std::move(callback));
}

void CvLoginHandler::RegisterPlayer(engine::Behaviour* host, const std::string& name, const std::string& emailId,
                                    const std::string& password, ApiCallback callback) {
  Run(
      host, "RegisterPlayer",
      [&]() -> Request {
        auto email = EncipherField(emailId);
        auto secret = EncipherField(password);
        if (!email || !secret) return nullptr;
        SetPlayfabBeanData();  // PlayFab may have logged in since the set-up
        // Read straight from its key, past ReadSaved, so no deciphering applies. An empty token is
        // replaced by a fixed placeholder, so the field is filled in either case.
        std::string deviceToken = Key(C::FIREBASE_MESSAGING_TOKEN_PP).GetString();
        if (deviceToken.empty()) deviceToken = C::DUMMY_DEVICE_TOKEN;
        JsonNode optional = JsonNode::Object();
        optional.Append(C::IS_MARKETING_PROMO_CHECKED, JsonNode(true));
        optional.Append(C::PLAYFAB_BEAN, engine::ToJsonNode(playfabBeanData_));
        optional.Append(C::FIRST_NAME, JsonNode(name));
        optional.Append(C::DEVICE_TOKEN, JsonNode(deviceToken));
        // One enciphered text fills both password arguments, so the two are identical by
        // construction.
        return std::make_shared<vx::VXApiRegister>(common_.Host(), common_.Header(), *email, false, *secret, *secret,
                                                   C::SOURCE_TYPE_APP, optional);
      },
      std::move(callback));
}

void CvLoginHandler::VerifyPlayer(engine::Behaviour* host, const std::string& emailId, ApiCallback callback) {
  // Run does this as well, but the log text below reads common_ before Run is reached.
  EnsureCurrent();
  std::string headers;
  // The DEVICE_ID value is masked by its header name here, and the assembled text still passes
  // through RedactText before it is logged.
  for (const auto& [name, value] : common_.Header())
    headers += "\n" + name + " = " + (name == "DEVICE_ID" ? std::string(Vessik::Core::Api::kRedacted) : value);
  engine::Log::Info(Vessik::Core::Api::RedactText("Verify Player -> URL: " + common_.Host() + ", end Point: " +
                                                  vx::Common::Constant::VERIFY_PLAYER_API + " Headers: " + headers));
  Run(
      host, "VerifyPlayer",
      [&]() -> Request {
        auto email = EncipherField(emailId);
        if (!email) return nullptr;
        return std::make_shared<vx::VXAPIVerifyPlayer>(common_.Host(), common_.Header(), *email);
      },
      std::move(callback));
}

void CvLoginHandler::SendLoginOtp(engine::Behaviour* host, const std::string& emailId, ApiCallback callback) {
  Run(
      host, "SendLoginOtp",
      [&]() -> Request {
        auto email = EncipherField(emailId);
        if (!email) return nullptr;
        // The contact type follows the address here, the reverse of the order in SendOtp.
        return std::make_shared<vx::VXAPISendLoginOTP>(common_.Host(), common_.Header(), *email, ContactType::EMAIL);
      },
      std::move(callback));
}

void CvLoginHandler::VerifyLoginOtp(engine::Behaviour* host, const std::string& referenceId, const std::string& otp,
                                    ApiCallback callback) {
  Run(
      host, "VerifyLoginOtp",
      [&]() -> Request {
        auto code = EncipherField(otp);
        if (!code) return nullptr;
        return std::make_shared<vx::VXAPIVerifyLoginOTP>(common_.Host(), common_.Header(), *code, referenceId);
      },
      std::move(callback));
}

void CvLoginHandler::RefreshTokenApi(engine::Behaviour* host, const std::string& referenceId, ApiCallback callback) {
  Run(
      host, "RefreshTokenApi",
      [&]() -> Request {
        if (!HasCipher()) return nullptr;  // the saved refresh token cannot be read
        return std::make_shared<vx::VXAPIRefreshToken>(common_.Host(), common_.Header(), referenceId, RefreshToken());
      },
      std::move(callback));
}

// Uses the same VXApiLogin request as LoginPlayerWithPassword. The optional part tells them apart:
// reference id and account id here, an enciphered password there.
void CvLoginHandler::LoginPlayer(engine::Behaviour* host, const std::string& emailId, const std::string& referenceId,
                                 const std::string& cvId, ApiCallback callback) {
  Run(
      host, "LoginPlayer",
      [&]() -> Request {
        auto email = EncipherField(emailId);
        if (!email) return nullptr;
        JsonNode optional = JsonNode::Object();
        optional.Append(C::REQUEST_REFERENCE_ID, JsonNode(referenceId));
        optional.Append(C::REQUEST_CV_ID, JsonNode(cvId));
        return std::make_shared<vx::VXApiLogin>(common_.Host(), common_.Header(), *email, optional);
      },
      std::move(callback));
}

void CvLoginHandler::UpdateUser(engine::Behaviour* host, const std::string& authorization, const std::string& emailId,
                                bool isEmailVerified, const std::string& password, ApiCallback callback) {
  Run(
      host, "UpdateUser",
      [&]() -> Request {
        auto email = EncipherField(emailId);
        auto secret = EncipherField(password);
        if (!email || !secret) return nullptr;
        SetPlayfabBeanData();
        JsonNode optional = JsonNode::Object();
        optional.Append(C::PLAYFAB_BEAN, engine::ToJsonNode(playfabBeanData_));
        return std::make_shared<vx::VXAPIUpdateUser>(common_.Host(), common_.Header(), authorization, *email,
                                                     isEmailVerified, *secret, *secret, C::SOURCE_TYPE_APP, optional);
      },
      std::move(callback));
}

void CvLoginHandler::LoginPlayerWithPassword(engine::Behaviour* host, const std::string& emailId,
                                             const std::string& password, ApiCallback callback) {
  Run(
      host, "LoginPlayerWithPassword",
      [&]() -> Request {
        auto email = EncipherField(emailId);
        auto secret = EncipherField(password);
        if (!email || !secret) return nullptr;
        JsonNode optional = JsonNode::Object();
        optional.Append("password", JsonNode(*secret));
        return std::make_shared<vx::VXApiLogin>(common_.Host(), common_.Header(), *email, optional);
      },
      std::move(callback));
}

void CvLoginHandler::ChangePassword(engine::Behaviour* host, const std::string& authorization, const std::string& cvId,
                                    const std::string& emailId, const std::string& currentPassword,
                                    const std::string& newPassword, ApiCallback callback) {
  Run(
      host, "ChangePassword",
      [&]() -> Request {
        auto email = EncipherField(emailId);
        auto current = EncipherField(currentPassword);
        auto chosen = EncipherField(newPassword);
        // All three texts must encipher or nothing is sent; the new password then fills the last
        // two arguments.
        if (!email || !current || !chosen) return nullptr;
        return std::make_shared<vx::VXAPIChangePassword>(common_.Host(), common_.Header(), authorization, cvId, *email,
                                                         *current, *chosen, *chosen);
      },
      std::move(callback));
}

namespace {
// A secured request of the module's own shape: the common headers and the
// session's "Authorization".
std::shared_ptr<Corvane::VX::Core::VXApiPostCommon> SecuredPost(const Corvane::VX::Core::VXApiCommon& common,
                                                                const char* path, const std::string& authorization,
                                                                JsonNode body) {
  // A copy, so the Authorization header belongs to this one request and common_ stays without it.
  Corvane::VX::Core::HeaderList header = common.Header();
  header.emplace_back("Authorization", authorization);
  return std::make_shared<Corvane::VX::Core::VXApiPostCommon>(common.Host(), path, std::move(header), std::move(body));
}
}  // namespace

void CvLoginHandler::ClaimFirstLoginReward(engine::Behaviour* host, const std::string& authorization,
                                           ApiCallback callback) {
  Run(
      host, "ClaimFirstLoginReward",
      [&]() -> Request {
        // Nothing is enciphered here or in FirstLoginRewardApplied, so both can be sent even when
        // the set-up yielded no cipher. The session's authorization comes from the caller.
        return SecuredPost(common_, vx::Common::Constant::FIRST_LOGIN_REWARD_API, authorization, JsonNode::Object());
      },
      std::move(callback));
}

void CvLoginHandler::FirstLoginRewardApplied(engine::Behaviour* host, const std::string& authorization,
                                             const std::string& rewardId, ApiCallback callback) {
  Run(
      host, "FirstLoginRewardApplied",
      [&]() -> Request {
        JsonNode body = JsonNode::Object();
        body.Set("firstLoginRewardId", JsonNode(rewardId));
        return SecuredPost(common_, vx::Common::Constant::FIRST_LOGIN_REWARD_APPLIED_API, authorization,
                           std::move(body));
      },
      std::move(callback));
}

// ---------------------------------------------------------------- saved values

std::string CvLoginHandler::ReadSaved(std::string_view key) const {
  EnsureCurrent();
  const std::string stored = Key(key).GetString();
  // Empty means cleared or not saved yet, which is normal and gives no warning.
  if (stored.empty()) return {};
  auto warnOnce = [&](std::string_view why) {
    // insert(...).second is true only the first time a key is added, so a getter called repeatedly
    // logs once, until WriteSaved stores that key again or Setup clears the set.
    if (undecipherable_.insert(std::string(key)).second)
      engine::Log::Warning(std::string(kTag) + "The saved \"" + std::string(key) + "\" " + std::string(why) +
                           "; it reads as empty");
  };
  if (!dataStoringEncryption_) {
    warnOnce("cannot be deciphered without the account cipher");
    return {};
  }
  try {
    return dataStoringEncryption_->DecryptToString(stored, secretKey_);
  } catch (const std::exception&) {
    warnOnce("no longer deciphers (the account key changed)");
    // The stored text stays in place, so it can be read again if a later record brings back the
    // key it was written with.
    return {};
  }
}

void CvLoginHandler::WriteSaved(std::string_view key, std::string_view value) const {
  EnsureCurrent();
  const SavedKey& saved = Key(key);
  undecipherable_.erase(std::string(key));
  // An empty value is stored as it is, not enciphered. ReadSaved can then recognise it without a
  // cipher, and Logout can clear values when there is none.
  if (value.empty()) {
    saved.SetString("");
    return;
  }
  if (dataStoringEncryption_) {
    try {
      saved.SetString(dataStoringEncryption_->EncryptToString(value, secretKey_));
      return;
    } catch (const std::exception&) {
    }
  }
  // Never kept in the clear: without a cipher the value is not kept at all.
  engine::Log::Warning(std::string(kTag) + "No account cipher; \"" + std::string(key) + "\" is not saved");
  // Also overwrites the earlier value, so the getter returns empty instead of something left from
  // a former session.
  saved.SetString("");
}

// Each use defines the getter and setter of one enciphered key: TRV_CV_SAVED(CvId, CV_ID_PP) gives
// CvId(), which goes through ReadSaved, and set_CvId(value), which goes through WriteSaved.
#define TRV_CV_SAVED(Property, KeyName)                                          \
  std::string CvLoginHandler::Property() const { return ReadSaved(C::KeyName); } \
  void CvLoginHandler::set_##Property(std::string_view value) { WriteSaved(C::KeyName, value); }

TRV_CV_SAVED(CvId, CV_ID_PP)
TRV_CV_SAVED(EmailId, EMAIL_ID_PP)
TRV_CV_SAVED(PlayerName, PLAYER_NAME_PP)
TRV_CV_SAVED(AccessToken, ACCESS_TOKEN_PP)
TRV_CV_SAVED(TokenType, TOKEN_TYPE_PP)
TRV_CV_SAVED(RefreshToken, REFRESH_TOKEN_PP)
TRV_CV_SAVED(ReferenceId, REFERENCE_ID_PP)
TRV_CV_SAVED(XsollaAccessToken, XSOLLA_ACCESS_TOKEN_PP)
TRV_CV_SAVED(EnteredEmailID, TEMP_EMAIL_ID_PP)
TRV_CV_SAVED(tempCVID, TEMP_CV_ID_PP)

#undef TRV_CV_SAVED

std::string CvLoginHandler::EncryptedCvId() const { return Key(C::CV_ID_PP).GetString(); }

std::string CvLoginHandler::Authorization() const {
  const std::string type = TokenType();
  const std::string token = AccessToken();
  // Type "Bearer" and token "abc" give "Bearer abc". If either reads as empty, also because it no
  // longer deciphers, the result is empty and not half a header value.
  if (type.empty() || token.empty()) return {};
  return type + " " + token;
}

// ---------------------------------------------------------------- replies

bool CvLoginHandler::SaveRegisterReply(std::string_view envelope, std::string_view playerName) {
  auto reply = ReadReply<vx::VXApiRegisterResponse>(envelope);
  // Tested before the first setter runs, so a refused reply leaves the saved session as it was.
  // The other Save methods keep the same order.
  if (!reply || reply->resData.CVID.empty()) {
    engine::Log::Warning(std::string(kTag) + "The register reply names no account; nothing saved");
    return false;
  }
  // The new id goes to tempCVID; CvId keeps its value until ConfirmRegistration copies it over.
  set_tempCVID(reply->resData.CVID);
  set_RefreshToken(reply->resData.refresh_token);
  set_AccessToken(reply->resData.access_token);
  set_TokenType(reply->resData.token_type);
  set_XsollaAccessToken(reply->resData.xsolla_access_token);
  set_PlayerName(playerName);
  return true;
}

bool CvLoginHandler::SaveOtpSentReply(std::string_view envelope, std::string_view enteredEmail) {
  auto reply = ReadReply<vx::VXAPISendLoginOTPResponse>(envelope);
  if (!reply || reply->resData.referenceId.empty()) {
    engine::Log::Warning(std::string(kTag) + "The code reply names no reference; nothing saved");
    return false;
  }
  set_ReferenceId(reply->resData.referenceId);
  // An empty address keeps the one entered earlier, so a caller can pass none when only the
  // reference changes.
  if (!enteredEmail.empty()) set_EnteredEmailID(enteredEmail);
  return true;
}

// Completes a registration from what earlier steps saved: tempCVID from SaveRegisterReply and
// EnteredEmailID from SaveOtpSentReply. It does not check them, so it must run after both. The
// flag makes the next ReadyToStartGame copy the record to PlayFab.
void CvLoginHandler::ConfirmRegistration() {
  set_CvId(tempCVID());
  set_EmailId(EnteredEmailID());
  set_SetCvIdToPlayfabPlayerData(true);
}

bool CvLoginHandler::SaveLoginOtpReply(std::string_view envelope) {
  auto reply = ReadReply<vx::VXAPIVerifyLoginOTPResponse>(envelope);
  if (!reply || reply->resData.cvid.empty()) {
    engine::Log::Warning(std::string(kTag) + "The login reply names no account; nothing saved");
    return false;
  }
  set_CvId(reply->resData.cvid);
  // The address comes from EnteredEmailID, saved when the code was requested, not from this reply.
  set_EmailId(EnteredEmailID());
  set_RefreshToken(reply->resData.refresh_token);
  set_AccessToken(reply->resData.access_token);
  set_XsollaAccessToken(reply->resData.xsolla_access_token);
  set_TokenType(reply->resData.token_type);
  set_SetCvIdToPlayfabPlayerData(true);
  // Keeps both ids equal, so a ConfirmRegistration after this login would write the same id again.
  set_tempCVID(reply->resData.cvid);
  return true;
}

bool CvLoginHandler::SavePasswordLoginReply(std::string_view envelope) {
  auto reply = ReadReply<vx::VXApiLoginResponse>(envelope);
  if (!reply) {
    engine::Log::Warning(std::string(kTag) + "The login reply does not read; nothing saved");
    return false;
  }
  // cvid wins when present: an empty cvid with customer_id "C7" gives "C7", and two empty ids are
  // refused below.
  const std::string& cvid = reply->resData.cvid.empty() ? reply->resData.customer_id : reply->resData.cvid;
  // The token is required as well as the id, because without it Authorization() would return empty
  // right after a login reported as successful.
  if (cvid.empty() || reply->resData.access_token.empty()) {
    engine::Log::Warning(std::string(kTag) + "The login reply names no account; nothing saved");
    return false;
  }
  set_CvId(cvid);
  // The address has to be in EnteredEmailID before this reply is handled; this method does not
  // receive it as a parameter.
  set_EmailId(EnteredEmailID());
  set_RefreshToken(reply->resData.refresh_token);
  set_AccessToken(reply->resData.access_token);
  set_XsollaAccessToken(reply->resData.xsolla_access_token);
  set_TokenType(reply->resData.token_type);
  if (!reply->resData.referenceId.empty()) set_ReferenceId(reply->resData.referenceId);
  set_SetCvIdToPlayfabPlayerData(true);
  set_tempCVID(cvid);
  return true;
}

bool CvLoginHandler::SaveRefreshReply(std::string_view envelope) {
  auto reply = ReadReply<vx::VXApiRefreshTokenResponse>(envelope);
  // Refuses without a log line, unlike the other Save methods; the caller learns it from the
  // result, and the current tokens stay.
  if (!reply || reply->resData.access_token.empty()) return false;
  set_RefreshToken(reply->resData.refresh_token);
  set_AccessToken(reply->resData.access_token);
  set_TokenType(reply->resData.token_type);
  return true;
}

// Empty writes bypass the cipher, so this works without one. EmailId, PlayerName and
// EnteredEmailID keep their values. Clearing the flag also cancels a PlayFab copy that has not run
// yet.
void CvLoginHandler::Logout() {
  set_CvId("");
  set_tempCVID("");
  set_AccessToken("");
  set_TokenType("");
  set_RefreshToken("");
  set_XsollaAccessToken("");
  set_ReferenceId("");
  set_SetCvIdToPlayfabPlayerData(false);
  engine::Log::Info(std::string(kTag) + "Logged out of the account; its tokens are cleared");
}

// ---------------------------------------------------------------- PlayFab copy

void CvLoginHandler::ReadyToStartGameListener(const Corvane::Games::Signals::ReadyToStartGame& /*signal*/) {
  // The flag picks the direction: after a login or a confirmed registration the record is written
  // to PlayFab, otherwise it is only read and logged. The signal's own IsLoggedIn is not
  // consulted.
  if (!SetCvIdToPlayfabPlayerData()) {
    GetCvIdData();
    return;
  }
  NdIdData record;
  // EmailId() and CvId() return deciphered text, which agrees with the record's default
  // isEncrypted = false.
  record.emailId = EmailId();
  record.cvId = CvId();
  SetCvIdData(record);
  set_SetCvIdToPlayfabPlayerData(false);
}

namespace {
std::shared_ptr<CloudScriptHandler> CloudScripts() {
  auto scripts = Vessik::Core::Dependency::DependencyResolver::Resolve<CloudScriptHandler>();
  // CloudScriptHandler holds no state, so a fresh one serves as well as a registered one.
  return scripts ? scripts : std::make_shared<CloudScriptHandler>();
}
}  // namespace

void CvLoginHandler::SetCvIdData(const NdIdData& record) {
  engine::Log::Info(std::string(kTag) + "SetCvIdData:: copying the account record to the PlayFab player");
  // Nests the record as "data", then CV_ID_KEY, then emailId, cvId and isEncrypted. The outcome is
  // only logged, and the callbacks capture nothing, so they do not need this handler to be alive.
  JsonNode cvId = JsonNode::Object();
  cvId.Set(C::CV_ID_KEY, engine::ToJsonNode(record));
  JsonNode request = JsonNode::Object();
  request.Set("data", std::move(cvId));
  CloudScripts()->ExecuteCloudScript(
      FunctionName::SetCVIdData, request,
      [](const JsonNode& result) {
        engine::Log::Info("SetCVIdData Success  : " + Vessik::Core::Api::RedactJson(result).Dump());
      },
      [](const std::string& error) {
        engine::Log::Warning("SetCVIdData Error  : " + Vessik::Core::Api::RedactText(error));
      });
}

void CvLoginHandler::GetCvIdData() {
  JsonNode keys = JsonNode::Array();
  keys.Add(JsonNode(C::CV_ID_KEY));
  JsonNode request = JsonNode::Object();
  request.Set(C::DATA_KEYS, std::move(keys));
  CloudScripts()->ExecuteCloudScript(
      FunctionName::GetCVIdData, request,
      [](const JsonNode& result) {
        engine::Log::Info("GetCVIdData Success  : " + Vessik::Core::Api::RedactJson(result).Dump());
        auto reply = ReadReply<GetCvIdDataResponse>(result.Dump());
        // Data and CvId are both optional, so a player without a stored record ends here without a
        // log line of its own.
        if (!reply || !reply->Data || !reply->Data->CvId) return;
        // The player data is written by the client itself, so anyone could
        // put any id there; the account id comes from the back end's login
        // reply alone.
        engine::Log::Info(std::string(kTag) +
                          "PlayFab holds an account record for this player; the account id is not taken from it");
      },
      [](const std::string& error) {
        engine::Log::Warning("GetCVIdData Error  : " + Vessik::Core::Api::RedactText(error));
      });
}

}  // namespace Corvane::Games::CvLogin
