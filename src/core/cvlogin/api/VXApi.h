#pragma once
// The account back end's request layer: one request class per endpoint on a
// small shared core. A request takes the handler's common header set, the
// host and the endpoint's fields, builds its JSON body (members in the order
// they are given), POSTs it through the REST runner and hands the runner's
// envelope to the caller's callback unchanged:
//
//   VXApiCommon common(host, "IN", deviceId, "Android", "TRV", "EN", "", "");
//   auto request = std::make_shared<VXApiSendOTP>(common.Host(), common.Header(),
//                                                 ContactType::EMAIL, enciphered);
//   request->Call(screen, [](bool ok, const std::string& envelope) { ... });
//
// The classes send what they are given: which fields are enciphered is the
// login handler's business. Every request carries the runner's bounded
// time-out (a back end that never answers ends in a failed callback), and a
// failed reply is read with VXErrorResponse. Main thread only.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/rest/RestApiExecutor.h"
#include "engine/core/Component.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonRecord.h"

namespace Corvane::VX::Core {

// How a one-time password reaches the player; travels as its name.
enum class ContactType { SMS = 0, EMAIL = 1 };
std::string_view ToString(ContactType type);

// Header name and value, in the order they are sent.
using HeaderList = Vessik::Core::Api::RestApiExecutor::Headers;

// A refused argument (an empty host, a body key given twice); the message
// names the parameter.
class ArgumentException : public std::invalid_argument {
 public:
  ArgumentException(const std::string& message, std::string paramName)
      : std::invalid_argument(message + " (Parameter '" + paramName + "')"), paramName_(std::move(paramName)) {}
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

}  // namespace Corvane::VX::Core

namespace Corvane::VX::Core::Abstraction {

// The base of every request: its headers and body, and one send.
class VXApi {
 public:
  // Seconds one account request may take before it fails; the replies are
  // small, and a screen waits on each with its loader up.
  static constexpr double kRequestTimeoutSeconds = 20.0;

  virtual ~VXApi() = default;

  // Starts the request on the host behaviour (its routine lives there) and
  // returns true at once; the outcome comes through the callback.
  virtual bool Call(engine::Behaviour* host, Vessik::Core::Api::ApiCallback callback) = 0;

  const HeaderList& Header() const { return header_; }
  // The body: a JSON object whose members keep their order.
  const engine::JsonNode& Data() const { return data_; }
  // The address the request goes to.
  virtual std::string Url() const = 0;

 protected:
  // Host with every trailing "/" removed, then the path.
  static std::string JoinUrl(std::string_view host, std::string_view path);
  // Sends "POST" to Url() with Header() and Data().
  bool Send(engine::Behaviour* host, Vessik::Core::Api::ApiCallback callback) const;
  // Appends the optional entries after the fixed fields; a key already in
  // the body is refused with an ArgumentException and nothing is added.
  void AppendOptional(const engine::JsonNode& optional);

  HeaderList header_;
  engine::JsonNode data_ = engine::JsonNode::Object();
};

}  // namespace Corvane::VX::Core::Abstraction

namespace Corvane::VX::Core {

// The header set and host shared by every request of one handler.
class VXApiCommon {
 public:
  VXApiCommon() = default;
  VXApiCommon(std::string host, std::string country, std::string deviceId, std::string deviceType, std::string gameId,
              std::string language, std::string city, std::string appVersion);

  // "Accept-Language", "Content-Type", "COUNTRY", "DEVICE_ID", "DEVICE_TYPE",
  // "CITY", "APP_VERSION", "GAME_ID", in this order.
  const HeaderList& Header() const { return header_; }
  const std::string& Host() const { return host_; }

 private:
  HeaderList header_;
  std::string host_;
};

// A POST to any endpoint.
class VXApiPostCommon : public Abstraction::VXApi {
 public:
  VXApiPostCommon(std::string host, std::string endpoint);
  VXApiPostCommon(std::string host, std::string endpoint, std::string headJson, std::string contentJson);
  VXApiPostCommon(std::string host, std::string endpoint, HeaderList header, engine::JsonNode body);

  // Reads _head and _content into the header and body (empty text: empty).
  void ResolveInput();
  bool Call(engine::Behaviour* host, Vessik::Core::Api::ApiCallback callback) override;
  std::string Url() const override { return JoinUrl(_hostAddress, _apiURL); }

 private:
  std::string _head;
  std::string _content;
  std::string _apiURL;
  std::string _hostAddress;
};

// The shape of every failed reply.
struct VXErrorResponse {
  struct ErrorDetail {
    TRV_JSON_FIELDS(ErrorDetail, field, description)
    std::string field;
    std::string description;
  };
  struct ResData {
    TRV_JSON_FIELDS(ResData, timestamp, message, errorType, errorDetails)
    int64_t timestamp = 0;
    std::string message;
    std::string errorType;
    std::vector<ErrorDetail> errorDetails;
  };
  TRV_JSON_FIELDS(VXErrorResponse, code, resultCode, error, resData)
  int32_t code = 0;
  std::string resultCode;
  std::string error;
  ResData resData;

  // The envelope of a failed call read leniently: a resData that is text
  // (the runner's own message) leaves the record's message empty and is
  // kept in `error` when that is empty.
  static VXErrorResponse Read(std::string_view envelope);
  // What the player is told: the message, then each detail's description,
  // joined by " " (no detail repeated); the transport's error when the back
  // end said nothing.
  std::string MessageForPlayer() const;
};

}  // namespace Corvane::VX::Core

namespace Corvane::VX::CVLogin::Common {

struct Constant {
  static constexpr const char* LOGIN_API = "/api/ns/customer/affiliatecv/unsec/login";
  static constexpr const char* REG_API = "/api/ns/customer/affiliatecv/unsec/v2/register";
  static constexpr const char* SEND_OTP_API = "/api/ns/customer/affiliatecv/unsec/v2/sendOtp";
  static constexpr const char* SEND_LOGIN_OTP_API = "/api/ns/customer/affiliatecv/v2/unsec/send/login/otp";
  static constexpr const char* VERIFY_OTP_API = "/api/ns/customer/affiliatecv/unsec/v3/verifyOtp";
  static constexpr const char* VERIFY_LOGIN_OTP_API = "/api/ns/customer/affiliatecv/v4/unsec/verify/login/otp";
  static constexpr const char* REFRESH_TOKEN_API = "/api/ns/customer/affiliatecv/v1/refreshToken";
  static constexpr const char* CHANGE_PASSWORD_API = "/api/ns/customer/affiliatecv/sec/v2/changePassword";
  static constexpr const char* UPDATE_USER_API = "/api/ns/customer/affiliatecv/sec/v2/update";
  static constexpr const char* VERIFY_PLAYER_API = "/api/ns/customer/affiliatecv/unsec/player/v1/verify";
  // The first-login reward's claim and the report that the game applied it.
  static constexpr const char* FIRST_LOGIN_REWARD_API = "/api/ns/customer/affiliatecv/sec/v1/firstLoginReward";
  static constexpr const char* FIRST_LOGIN_REWARD_APPLIED_API =
      "/api/ns/customer/affiliatecv/sec/v1/firstLoginReward/applied";
};

}  // namespace Corvane::VX::CVLogin::Common

namespace Corvane::VX::CVLogin {

using Corvane::VX::Core::ContactType;
using Corvane::VX::Core::HeaderList;

// One endpoint: its path, the host, and the header set it was given.
class VXEndpoint : public Corvane::VX::Core::Abstraction::VXApi {
 public:
  bool Call(engine::Behaviour* host, Vessik::Core::Api::ApiCallback callback) override { return Send(host, callback); }
  std::string Url() const override { return JoinUrl(_hostAddress, path_); }

 protected:
  VXEndpoint(std::string host, const HeaderList& header, std::string_view path);
  // The two secured endpoints: the common set plus "Authorization". The
  // common set itself never gains it.
  void AddAuthorization(std::string_view authorization);

  std::string _hostAddress;

 private:
  std::string path_;
};

class VXApiLogin final : public VXEndpoint {
 public:
  VXApiLogin(std::string host, const HeaderList& header, std::string emailId,
             const engine::JsonNode& optional = engine::JsonNode::Object());
};

class VXApiRegister final : public VXEndpoint {
 public:
  VXApiRegister(std::string host, const HeaderList& header, std::string emailId, bool emailVerified,
                std::string password, std::string confirmPassword, std::string source,
                const engine::JsonNode& optional = engine::JsonNode::Object());
};

class VXApiSendOTP final : public VXEndpoint {
 public:
  VXApiSendOTP(std::string host, const HeaderList& header, ContactType contactType, std::string contactDetail);
};

class VXAPISendLoginOTP final : public VXEndpoint {
 public:
  VXAPISendLoginOTP(std::string host, const HeaderList& header, std::string contactDetail, ContactType contactType,
                    const engine::JsonNode& optional = engine::JsonNode::Object());
};

class VXApiVerifyOTP final : public VXEndpoint {
 public:
  VXApiVerifyOTP(std::string host, const HeaderList& header, std::string otp, std::string referenceId);
};

class VXAPIVerifyLoginOTP final : public VXEndpoint {
 public:
  VXAPIVerifyLoginOTP(std::string host, const HeaderList& header, std::string otp, std::string referenceId);
};

class VXAPIRefreshToken final : public VXEndpoint {
 public:
  VXAPIRefreshToken(std::string host, const HeaderList& header, std::string referenceId, std::string refreshToken);
};

class VXAPIChangePassword final : public VXEndpoint {
 public:
  VXAPIChangePassword(std::string host, const HeaderList& header, std::string authorization, std::string cVId,
                      std::string email, std::string currentPassword, std::string newPassword,
                      std::string confirmPassword);
};

class VXAPIUpdateUser final : public VXEndpoint {
 public:
  VXAPIUpdateUser(std::string host, const HeaderList& header, std::string authorization, std::string emailId,
                  bool isEmailVerified, std::string password, std::string confirmPassword, std::string source,
                  const engine::JsonNode& optional = engine::JsonNode::Object());
};

class VXAPIVerifyPlayer final : public VXEndpoint {
 public:
  VXAPIVerifyPlayer(std::string host, const HeaderList& header, std::string mailId);
};

}  // namespace Corvane::VX::CVLogin
