/*
 * Builds the account back end's POST requests and reads its failure replies. An endpoint
 * constructor copies the common headers, puts its fixed entries into the JSON body and, where it
 * takes optional entries, adds them last; Send then hands headers and body to the REST runner.
 * VXApiPostCommon does the same for a host and endpoint chosen by the caller, from JSON texts or
 * ready values. VXErrorResponse picks a reply envelope apart and makes one text for the player.
 * Arguments that are refused throw ArgumentException while the request is being built, before
 * anything is sent.
 */
#include "core/cvlogin/api/VXApi.h"

#include <set>
#include <utility>

#include "engine/core/Log.h"

namespace Corvane::VX::Core {

// Any value other than SMS is written as "EMAIL".
std::string_view ToString(ContactType type) { return type == ContactType::SMS ? "SMS" : "EMAIL"; }

VXApiCommon::VXApiCommon(std::string host, std::string country, std::string deviceId, std::string deviceType,
                         std::string gameId, std::string language, std::string city, std::string appVersion)
    : host_(std::move(host)) {
  // The host stays out of this list; the content type is fixed because request bodies are JSON
  // objects.
  header_ = {{"Accept-Language", std::move(language)}, {"Content-Type", "application/json"},
             {"COUNTRY", std::move(country)},          {"DEVICE_ID", std::move(deviceId)},
             {"DEVICE_TYPE", std::move(deviceType)},   {"CITY", std::move(city)},
             {"APP_VERSION", std::move(appVersion)},   {"GAME_ID", std::move(gameId)}};
}

// The other two constructors delegate here, so an empty host or endpoint throws before they look
// at headers or body.
VXApiPostCommon::VXApiPostCommon(std::string host, std::string endpoint) {
  if (host.empty()) throw ArgumentException("Value cannot be null or empty.", "host");
  if (endpoint.empty()) throw ArgumentException("Value cannot be null or empty.", "endpoint");
  _hostAddress = std::move(host);
  _apiURL = std::move(endpoint);
}

VXApiPostCommon::VXApiPostCommon(std::string host, std::string endpoint, std::string headJson, std::string contentJson)
    : VXApiPostCommon(std::move(host), std::move(endpoint)) {
  // Both texts must be stored before ResolveInput, which reads them from the members.
  _head = std::move(headJson);
  _content = std::move(contentJson);
  ResolveInput();
}

VXApiPostCommon::VXApiPostCommon(std::string host, std::string endpoint, HeaderList header, engine::JsonNode body)
    : VXApiPostCommon(std::move(host), std::move(endpoint)) {
  header_ = std::move(header);
  // A body that is not an object is ignored here, whereas the constructor taking texts throws for
  // one.
  if (body.IsObject()) data_ = std::move(body);
}

// Rebuilds headers and body from the stored texts. Clearing first keeps a repeated call from
// listing a header twice; an empty text is allowed and leaves no headers, or an empty object as
// the body.
void VXApiPostCommon::ResolveInput() {
  header_.clear();
  data_ = engine::JsonNode::Object();
  if (!_head.empty()) {
    engine::JsonNode head;
    if (!engine::JsonNode::ParseStrict(_head, head) || !head.IsObject())
      throw ArgumentException("The header text is not a JSON object.", "head");
    for (size_t i = 0; i < head.Count(); ++i) header_.emplace_back(head.KeyAt(i), head[i].Value());
  }
  if (!_content.empty()) {
    engine::JsonNode content;
    if (!engine::JsonNode::ParseStrict(_content, content) || !content.IsObject())
      throw ArgumentException("The body text is not a JSON object.", "content");
    data_ = std::move(content);
  }
}

bool VXApiPostCommon::Call(engine::Behaviour* host, Vessik::Core::Api::ApiCallback callback) {
  return Send(host, std::move(callback));
}

// Takes each entry only when it has a usable type, so a missing or odd one leaves its default. For
// example, a "resData" of "down" becomes the error text when "error" is absent or empty, but is
// dropped when "error" already says something.
VXErrorResponse VXErrorResponse::Read(std::string_view envelope) {
  VXErrorResponse out;
  engine::JsonNode node;
  if (!engine::JsonNode::TryParse(envelope, node) || !node.IsObject()) {
    out.error = "The reply could not be read.";
    return out;
  }
  if (const engine::JsonNode* code = node.Find("code"); code && code->IsNumber()) out.code = code->AsInt();
  if (const engine::JsonNode* result = node.Find("resultCode"))
    out.resultCode = result->IsString() ? result->text() : result->Value();
  if (const engine::JsonNode* error = node.Find("error"); error && error->IsString()) out.error = error->text();
  if (const engine::JsonNode* data = node.Find("resData")) {
    if (data->IsObject()) {
      // The object is written out and parsed again into the typed record; if that fails, resData
      // keeps its defaults and the fields read above still stand.
      if (auto body = engine::FromJson<ResData>(data->Dump())) out.resData = std::move(*body);
    } else if (data->IsString() && out.error.empty()) {
      out.error = data->text();
    }
  }
  return out;
}

// Joins the main message and the detail descriptions with spaces, each distinct text once. With
// message "Invalid input" and details "Invalid input", "Name too long", "Name too long", the
// result is "Invalid input Name too long". The envelope's error text is used only when all of
// these are empty.
std::string VXErrorResponse::MessageForPlayer() const {
  std::string text = resData.message;
  std::set<std::string> seen;
  if (!text.empty()) seen.insert(text);
  for (const ErrorDetail& detail : resData.errorDetails) {
    // The insert both tests and records: it reports false for a text already used, including the
    // main message put in above.
    if (detail.description.empty() || !seen.insert(detail.description).second) continue;
    if (!text.empty()) text += " ";
    text += detail.description;
  }
  if (text.empty()) text = error;
  return text;
}

}  // namespace Corvane::VX::Core

namespace Corvane::VX::Core::Abstraction {

// Strips every trailing slash of the host but adds none, so the path must bring its own: "host//"
// and "/login" give "host/login".
std::string VXApi::JoinUrl(std::string_view host, std::string_view path) {
  while (!host.empty() && host.back() == '/') host.remove_suffix(1);
  return std::string(host) + std::string(path);
}

// The result is true on every call and says nothing about the reply; success or failure reaches
// the caller through the callback.
bool VXApi::Send(engine::Behaviour* host, Vessik::Core::Api::ApiCallback callback) const {
  Vessik::Core::Api::RestApiExecutor runner(host);
  runner.set_timeoutSeconds(kRequestTimeoutSeconds);
  runner.ExecuteApi("POST", Url(), header_, data_, std::move(callback));
  return true;
}

void VXApi::AppendOptional(const engine::JsonNode& optional) {
  if (!optional.IsObject()) return;
  // All keys are checked before the first is added, so a clash throws with the body unchanged. One
  // joint loop could leave half of the entries behind.
  for (size_t i = 0; i < optional.Count(); ++i)
    if (data_.HasKey(optional.KeyAt(i)))
      throw ArgumentException("An item with the same key has already been added. Key: " + optional.KeyAt(i), "key");
  for (size_t i = 0; i < optional.Count(); ++i) data_.Append(optional.KeyAt(i), optional[i]);
}

}  // namespace Corvane::VX::Core::Abstraction

namespace Corvane::VX::CVLogin {

using Corvane::VX::CVLogin::Common::Constant;
using engine::JsonNode;

VXEndpoint::VXEndpoint(std::string host, const HeaderList& header, std::string_view path)
    : _hostAddress(std::move(host)), path_(path) {
  // This is a copy, so a header added for one request does not leak into the common set used by
  // the others.
  header_ = header;
}

void VXEndpoint::AddAuthorization(std::string_view authorization) {
  // The value goes out exactly as passed, so the caller supplies the scheme word too, as in
  // "Bearer <token>".
  header_.emplace_back("Authorization", std::string(authorization));
}

VXApiLogin::VXApiLogin(std::string host, const HeaderList& header, std::string emailId, const JsonNode& optional)
    : VXEndpoint(std::move(host), header, Constant::LOGIN_API) {
  data_.Append("emailId", JsonNode(std::move(emailId)));
  // Optional entries come after the fixed one, so an optional "emailId" throws instead of
  // replacing the address.
  AppendOptional(optional);
}

VXApiRegister::VXApiRegister(std::string host, const HeaderList& header, std::string emailId, bool emailVerified,
                             std::string password, std::string confirmPassword, std::string source,
                             const JsonNode& optional)
    : VXEndpoint(std::move(host), header, Constant::REG_API) {
  data_.Append("emailId", JsonNode(std::move(emailId)));
  data_.Append("emailVerified", JsonNode(emailVerified));
  data_.Append("password", JsonNode(std::move(password)));
  data_.Append("confirmPassword", JsonNode(std::move(confirmPassword)));
  data_.Append("source", JsonNode(std::move(source)));
  // Must stay last: the clash check covers only entries already in the body, such as "source".
  AppendOptional(optional);
}

VXApiSendOTP::VXApiSendOTP(std::string host, const HeaderList& header, ContactType contactType,
                           std::string contactDetail)
    : VXEndpoint(std::move(host), header, Constant::SEND_OTP_API) {
  data_.Append("contactType", JsonNode(Corvane::VX::Core::ToString(contactType)));
  data_.Append("contactDetail", JsonNode(std::move(contactDetail)));
}

// Takes the detail before the type, the reverse of VXApiSendOTP, and accepts optional entries.
VXAPISendLoginOTP::VXAPISendLoginOTP(std::string host, const HeaderList& header, std::string contactDetail,
                                     ContactType contactType, const JsonNode& optional)
    : VXEndpoint(std::move(host), header, Constant::SEND_LOGIN_OTP_API) {
  data_.Append("contactDetail", JsonNode(std::move(contactDetail)));
  data_.Append("contactType", JsonNode(Corvane::VX::Core::ToString(contactType)));
  AppendOptional(optional);
}

// Both arguments are strings, so swapping the code and the reference id would still compile.
VXApiVerifyOTP::VXApiVerifyOTP(std::string host, const HeaderList& header, std::string otp, std::string referenceId)
    : VXEndpoint(std::move(host), header, Constant::VERIFY_OTP_API) {
  data_.Append("otp", JsonNode(std::move(otp)));
  data_.Append("referenceId", JsonNode(std::move(referenceId)));
}

VXAPIVerifyLoginOTP::VXAPIVerifyLoginOTP(std::string host, const HeaderList& header, std::string otp,
                                         std::string referenceId)
    : VXEndpoint(std::move(host), header, Constant::VERIFY_LOGIN_OTP_API) {
  data_.Append("otp", JsonNode(std::move(otp)));
  data_.Append("referenceId", JsonNode(std::move(referenceId)));
}

// Here the reference id comes first, unlike in the two code checks above.
VXAPIRefreshToken::VXAPIRefreshToken(std::string host, const HeaderList& header, std::string referenceId,
                                     std::string refreshToken)
    : VXEndpoint(std::move(host), header, Constant::REFRESH_TOKEN_API) {
  data_.Append("referenceId", JsonNode(std::move(referenceId)));
  data_.Append("refreshToken", JsonNode(std::move(refreshToken)));
}

VXAPIChangePassword::VXAPIChangePassword(std::string host, const HeaderList& header, std::string authorization,
                                         std::string cVId, std::string email, std::string currentPassword,
                                         std::string newPassword, std::string confirmPassword)
    : VXEndpoint(std::move(host), header, Constant::CHANGE_PASSWORD_API) {
  // The authorization travels as a header and is not part of the body.
  AddAuthorization(authorization);
  // The body keys differ between endpoints: this one uses "cVId" and "email", not "emailId" as in
  // login and registration.
  data_.Append("cVId", JsonNode(std::move(cVId)));
  data_.Append("email", JsonNode(std::move(email)));
  data_.Append("currentPassword", JsonNode(std::move(currentPassword)));
  data_.Append("newPassword", JsonNode(std::move(newPassword)));
  data_.Append("confirmPassword", JsonNode(std::move(confirmPassword)));
}

VXAPIUpdateUser::VXAPIUpdateUser(std::string host, const HeaderList& header, std::string authorization,
                                 std::string emailId, bool isEmailVerified, std::string password,
                                 std::string confirmPassword, std::string source, const JsonNode& optional)
    : VXEndpoint(std::move(host), header, Constant::UPDATE_USER_API) {
  AddAuthorization(authorization);
  data_.Append("emailId", JsonNode(std::move(emailId)));
  // The flag's key is "isEmailVerified" here but "emailVerified" in the registration.
  data_.Append("isEmailVerified", JsonNode(isEmailVerified));
  data_.Append("password", JsonNode(std::move(password)));
  data_.Append("confirmPassword", JsonNode(std::move(confirmPassword)));
  data_.Append("source", JsonNode(std::move(source)));
  AppendOptional(optional);
}

VXAPIVerifyPlayer::VXAPIVerifyPlayer(std::string host, const HeaderList& header, std::string mailId)
    : VXEndpoint(std::move(host), header, Constant::VERIFY_PLAYER_API) {
  // This endpoint's key for the address is "mailId".
  data_.Append("mailId", JsonNode(std::move(mailId)));
}

}  // namespace Corvane::VX::CVLogin
