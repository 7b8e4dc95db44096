/*
 * Builds the web shop's calls and turns their replies into a status and a body. The dispatcher
 * picks the template by type; the template makes headers, body and address from the shared
 * context, then hands them to the context's transport. The two order calls encipher their payload
 * first, while the token call sends its id as plain JSON. A call that cannot be sent is answered
 * from here with an empty status, which differs from the "0" of an exchange that brought no usable
 * code.
 */
#include "services/store/webshop/XsollaApi.h"

#include <charconv>

#include "core/rest/RestApiExecutor.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Corvane::Xsolla::Manager {

namespace {

std::string_view XsollaMethodName(Enum::MethodType method) { return method == Enum::MethodType::GET ? "GET" : "POST"; }

// Runs the callback before the caller's Invoke returns, so whoever starts a call must be ready for
// its answer at that moment. An empty callback is allowed.
void AnswerAtOnce(const ApiCallBackDelegate& callback, std::string status, std::string message) {
  if (callback) callback(Model::XsollaCallBackResponse{std::move(status), std::move(message)});
}

}  // namespace

// The parameter has been moved from by the time the cipher handler is built, so the lambda copies
// the member instead. That relies on context_ being declared before encryption_, since members are
// initialised in the order of their declaration.
XsollaBaseApi::XsollaBaseApi(std::shared_ptr<XsollaApiContext> context)
    : context_(std::move(context)),
      encryption_([c = context_]() -> const Model::XsollaFirebaseData& { return c->record(); }) {}

// With paths {"a", "b"} and the query {"k", "1"} the result ends in "/a/b?k=1&": the last "&"
// stays. Without a query no "?" is added.
std::string XsollaBaseApi::GetUrl(const std::vector<std::string>& paths,
                                  const std::vector<std::pair<std::string, std::string>>& queryString) const {
  std::string address = context_->record().baseUrl + std::string(EndPoint());
  for (const std::string& path : paths) address += "/" + path;
  if (!queryString.empty()) {
    address += "?";
    for (const auto& [key, value] : queryString) address += key + "=" + value + "&";
  }
  return address;
}

void XsollaBaseApi::GetHeaders() {
  // The template is reused for each call of its type, so without the clear the headers of earlier
  // calls, old tokens included, would pile up.
  header_.clear();
  header_.emplace_back("Content-Type", "application/json");
  header_.emplace_back("Authorization", context_->tokenType() + " " + context_->accessToken());
  header_.emplace_back("DEVICE_TYPE", context_->deviceType ? context_->deviceType() : std::string("UnKnown"));
}

// The whole text must be one number in range: "123" gives 123, while "12a" (parsing stops at the
// "a"), "2147483648" (one above the largest 32-bit value), " 5" and an empty id give nothing.
std::optional<int32_t> XsollaBaseApi::NumericCvId() const {
  const std::string id = context_->cvId();
  int32_t value = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
  if (id.empty() || error != std::errc() || end != id.data() + id.size()) return std::nullopt;
  return value;
}

// The order matters: being offline is found before anything is built, and the body is made before
// the address, so a refused body leaves url_ at the previous call's value while header_ is already
// the new one.
void XsollaBaseApi::Invoke(const std::vector<std::string>& paths, engine::JsonNode data,
                           const std::vector<std::pair<std::string, std::string>>& queryString,
                           ApiCallBackDelegate callback) {
  if (!context_->isOnline()) {
    AnswerAtOnce(callback, "", "");
    return;
  }
  GetHeaders();
  // The templates add named fields, so anything but an object is replaced by an empty one; an
  // object's own fields are kept and sent along.
  if (!data.IsObject()) data = engine::JsonNode::Object();
  if (!GetPayload(data)) {
    AnswerAtOnce(callback, "", "The request could not be made");
    return;
  }
  url_ = GetUrl(paths, queryString);
  context_->transport(XsollaMethodName(Method()), url_, header_, data, std::move(callback));
}

// The id goes out as text here, unlike the numeric one of the two calls below. Without an id the
// call is still made, just without the field.
bool XsollaLoginApi::GetPayload(engine::JsonNode& data) {
  const std::string id = context_->cvId();
  if (!id.empty()) data.Set("cvsId", engine::JsonNode(id));
  return true;
}

// A missing or non-numeric id does not stop the call; only a failed encryption does.
bool XsollaGetPurchaseDataApi::GetPayload(engine::JsonNode& data) {
  const std::optional<int32_t> id = NumericCvId();
  if (!id) return true;  // the body stays an empty object
  Model::XsollaGetPurchasePayloadData payload;
  payload.cvsId = *id;
  payload.timeStamp = context_->timeStamp();
  // Without a key nothing useful can be sent: the back end would read an
  // empty field as a bad request, so the call is not made.
  std::optional<std::string> cipherText = encryption_.EncryptString(engine::ToJson(payload));
  if (!cipherText) return false;
  data.Set("requestData", engine::JsonNode(*cipherText));
  return true;
}

// The orders are read when the call is sent, not when it was asked for. As above, without a
// numeric id the call goes out with neither the orders nor the cipher text.
bool XsollaRedeemPurchaseApi::GetPayload(engine::JsonNode& data) {
  const std::optional<int32_t> id = NumericCvId();
  if (!id) return true;
  Model::XsollaRedeemPurchasePayloadData payload;
  payload.cvsId = *id;
  payload.timeStamp = context_->timeStamp();
  payload.orderId = context_->unredeemedOrders();
  // The order ids alone: the account id stays out of the log.
  engine::Log::Info("[Xsolla] Redeeming orders " + engine::ToJson(payload.orderId));
  std::optional<std::string> cipherText = encryption_.EncryptString(engine::ToJson(payload));
  if (!cipherText) return false;
  data.Set("requestData", engine::JsonNode(*cipherText));
  return true;
}

// One context is shared by the three templates, so it is copied into each and must not be moved.
XsollaMainApiHandler::XsollaMainApiHandler(std::shared_ptr<XsollaApiContext> context) {
  apiTemplates_[Model::XsollaApiTypes::GetPurchaseData] = std::make_unique<XsollaGetPurchaseDataApi>(context);
  apiTemplates_[Model::XsollaApiTypes::RedeemItems] = std::make_unique<XsollaRedeemPurchaseApi>(context);
  apiTemplates_[Model::XsollaApiTypes::GetToken] = std::make_unique<XsollaLoginApi>(context);
}

// The map keeps ownership: the pointer is good as long as this handler lives and must not be
// deleted.
IXsollaApiCall* XsollaMainApiHandler::Template(Model::XsollaApiTypes type) {
  auto it = apiTemplates_.find(type);
  return it == apiTemplates_.end() ? nullptr : it->second.get();
}

void XsollaMainApiHandler::Invoke(Model::XsollaApiTypes type, const std::vector<std::string>& paths,
                                  engine::JsonNode data,
                                  const std::vector<std::pair<std::string, std::string>>& queryString,
                                  ApiCallBackDelegate callBack) {
  IXsollaApiCall* call = Template(type);
  if (!call) {
    AnswerAtOnce(callBack, "", "Unable to find API Info");
    return;
  }
  call->Invoke(paths, std::move(data), queryString, std::move(callBack));
}

// The scene object the web shop's calls run on (outside the anonymous
// namespace: a component's type name is its own member, which clang counts
// as unused there).
class XsollaApiHost : public engine::Behaviour {
  TRV_COMPONENT(XsollaApiHost, "Corvane.Xsolla.XsollaApiHost")
};

namespace {

// Made on first use and kept across scene loads, so a scene change does not take away the object
// that calls run on. If the object is gone, the next call makes a new one.
engine::Behaviour* XsollaHost() {
  static engine::Ref<engine::GameObject> object;
  if (!object) {
    engine::GameObject* go = engine::GameObject::Create("XsollaApiHandler");
    go->AddComponent<XsollaApiHost>();
    engine::DontDestroyOnLoad(go);
    object = go;
  }
  return object->GetComponent<XsollaApiHost>();
}

// The runner's envelope as the web shop's reply: its status and its body.
Model::XsollaCallBackResponse XsollaReplyFromEnvelope(const std::string& envelopeText) {
  engine::JsonNode envelope;
  // Text that is not a JSON object counts as no answer at all.
  if (!engine::JsonNode::TryParse(envelopeText, envelope) || !envelope.IsObject()) return {"0", ""};
  Model::XsollaCallBackResponse response;
  const engine::JsonNode* code = envelope.Find("code");
  // The code must be a JSON number: 200 gives "200", but a quoted "200" is read as "0".
  response.statusCode = code && code->IsNumber() ? code->text() : "0";
  if (const engine::JsonNode* body = envelope.Find("resData")) {
    // A string body is passed on without its quotes, while an object, array or number is written
    // back as JSON text. A null or absent body leaves the message empty.
    if (body->IsString()) {
      response.responseMessage = body->text();
    } else if (!body->IsNull()) {
      response.responseMessage = body->Dump();
    }
  }
  if (const engine::JsonNode* error = envelope.Find("error"); error && error->IsString())
    engine::Log::Warning("[Xsolla] - Error Fetching for url. Error: " + error->text());
  return response;
}

}  // namespace

XsollaTransport RestRunnerTransport() {
  return [](std::string_view method, const std::string& url, const HeaderList& headers, const engine::JsonNode& body,
            ApiCallBackDelegate callback) {
    Vessik::Core::Api::RestApiExecutor runner(XsollaHost());
    // The runner's own success flag is ignored: the callback judges the outcome by the status
    // taken from the envelope.
    runner.ExecuteApi(method, url, headers, body, [callback = std::move(callback)](bool, const std::string& result) {
      if (callback) callback(XsollaReplyFromEnvelope(result));
    });
  };
}

}  // namespace Corvane::Xsolla::Manager
