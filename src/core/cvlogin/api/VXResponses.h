#pragma once
// The shapes in which callers read a successful envelope of the account back
// end: {"code": <status>, "resultCode": 1, "resData": <body record>}. The
// JSON keys are the field names.
//
//   auto reply = engine::FromJson<VXAPIVerifyLoginOTPResponse>(envelope);
//   if (reply) handler.set_CvId(reply->resData.cvid);

#include <cstdint>
#include <string>

#include "engine/json/JsonRecord.h"

namespace Corvane::VX::CVLogin {

// A reply record: the HTTP status, 1 on success, and the body.
#define TRV_VX_REPLY(Reply, Body)                     \
  struct Reply {                                      \
    TRV_JSON_FIELDS(Reply, code, resultCode, resData) \
    int64_t code = 0;                                 \
    int64_t resultCode = 0;                           \
    Body resData;                                     \
  };

struct LoginResponseData {
  TRV_JSON_FIELDS(LoginResponseData, timestamp, access_token, token_type, refresh_token, expires_in, scope, status,
                  authToken, mobileNumber, profileCompleted, customer_id, customerTier, gender, message, cvid,
                  referenceId, xsolla_access_token)
  int64_t timestamp = 0;
  std::string access_token;
  std::string token_type;
  std::string refresh_token;
  int64_t expires_in = 0;
  std::string scope;
  std::string status;
  std::string authToken;
  std::string mobileNumber;
  int32_t profileCompleted = 0;
  std::string customer_id;
  std::string customerTier;
  std::string gender;
  std::string message;
  // The back end's additions: the account id, this sign-in's reference (for
  // the token refresh) and the web-shop token issued with it.
  std::string cvid;
  std::string referenceId;
  std::string xsolla_access_token;
};
TRV_VX_REPLY(VXApiLoginResponse, LoginResponseData)

struct RegisterResponseData {
  TRV_JSON_FIELDS(RegisterResponseData, timestamp, access_token, token_type, refresh_token, expires_in, scope, status,
                  CVID, xsolla_access_token)
  int64_t timestamp = 0;
  std::string access_token;
  std::string token_type;
  std::string refresh_token;
  int64_t expires_in = 0;
  std::string scope;
  std::string status;
  std::string CVID;  // the new account's id
  std::string xsolla_access_token;
};
TRV_VX_REPLY(VXApiRegisterResponse, RegisterResponseData)

struct SendOTPResponseData {
  TRV_JSON_FIELDS(SendOTPResponseData, timestamp, memberStatus, message, referenceId)
  int64_t timestamp = 0;
  std::string memberStatus;
  std::string message;
  std::string referenceId;
};
TRV_VX_REPLY(VXApiSendOTPResponse, SendOTPResponseData)

struct SendLoginOTPResponseData {
  TRV_JSON_FIELDS(SendLoginOTPResponseData, timestamp, message, referenceId)
  int64_t timestamp = 0;
  std::string message;
  std::string referenceId;
};
TRV_VX_REPLY(VXAPISendLoginOTPResponse, SendLoginOTPResponseData)

struct VerifyOTPResponseData {
  TRV_JSON_FIELDS(VerifyOTPResponseData, timestamp, message, status)
  int64_t timestamp = 0;
  std::string message;
  std::string status;
};
TRV_VX_REPLY(VXApiVerifyOTPResponse, VerifyOTPResponseData)

struct VerifyLoginOTPResponseData {
  TRV_JSON_FIELDS(VerifyLoginOTPResponseData, timestamp, access_token, token_type, refresh_token, expires_in, scope,
                  status, authToken, mobileNumber, profileCompleted, customerTier, gender, message, xsolla_access_token,
                  cvid)
  int64_t timestamp = 0;
  std::string access_token;
  std::string token_type;
  std::string refresh_token;
  int64_t expires_in = 0;
  std::string scope;
  std::string status;
  std::string authToken;
  std::string mobileNumber;
  std::string profileCompleted;  // text here, a number in the login body
  std::string customerTier;
  std::string gender;
  std::string message;
  std::string xsolla_access_token;
  std::string cvid;  // the account id
};
TRV_VX_REPLY(VXAPIVerifyLoginOTPResponse, VerifyLoginOTPResponseData)

struct RefreshTokenResponseData {
  TRV_JSON_FIELDS(RefreshTokenResponseData, timestamp, expires_in, access_token, token_type, refresh_token, scope)
  int64_t timestamp = 0;
  int64_t expires_in = 0;
  std::string access_token;
  std::string token_type;
  std::string refresh_token;
  std::string scope;
};
TRV_VX_REPLY(VXApiRefreshTokenResponse, RefreshTokenResponseData)

struct ChangePasswordResponseData {
  TRV_JSON_FIELDS(ChangePasswordResponseData, timestamp, message)
  int64_t timestamp = 0;
  std::string message;
};
TRV_VX_REPLY(VXAPIChangePasswordResponse, ChangePasswordResponseData)

struct VXAPIUpdateUserResponseData {
  TRV_JSON_FIELDS(VXAPIUpdateUserResponseData, message, timestamp)
  std::string message;
  int64_t timestamp = 0;
};
TRV_VX_REPLY(VXAPIUpdateUserResponse, VXAPIUpdateUserResponseData)

struct VXAPIVerifyPlayerResponseData {
  // "register" is a C++ keyword, so the member is named apart from its key.
  template <class TrvSelf, class TrvVisitor>
  static void TrvJsonVisit(TrvSelf& self, TrvVisitor&& visit) {
    visit("mailId", self.mailId);
    visit("register", self.register_);
  }
  std::string mailId;
  bool register_ = false;  // an account exists for the address
};
TRV_VX_REPLY(VXAPIVerifyPlayerResponse, VXAPIVerifyPlayerResponseData)

#undef TRV_VX_REPLY

}  // namespace Corvane::VX::CVLogin
