#pragma once
// The web shop's three back-end calls and their dispatcher. Each call is a
// template (XsollaBaseApi) that builds its address from the record's
// "baseUrl" at each call, its headers (the account's token) and its body, and
// hands the exchange to the transport: the REST runner in the game, a fake
// in tests. Every call ends in exactly one callback.
//
//   token          POST /api/ns/customer/affiliatecv/xsolla/token/v1/get   {"cvsId": "<id>"}
//   purchase data  POST /api/ns/cvs/xsolla/v1/getPurchaseData              {"requestData": "<Base64>"}
//   redeem         POST /api/ns/cvs/xsolla/v1/redeemItems                  {"requestData": "<Base64>"}

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonNode.h"
#include "services/store/webshop/XsollaCipher.h"
#include "services/store/webshop/XsollaRecords.h"

namespace Corvane::Xsolla::Manager {

using ApiCallBackDelegate = std::function<void(const Model::XsollaCallBackResponse&)>;
using HeaderList = std::vector<std::pair<std::string, std::string>>;

// One HTTP exchange: method, address, headers and JSON body; the callback
// gets the status as digits ("0" when nothing answered) and the body as text.
using XsollaTransport = std::function<void(std::string_view method, const std::string& url, const HeaderList& headers,
                                           const engine::JsonNode& body, ApiCallBackDelegate callback)>;

// What the calls read of the game when they are sent.
struct XsollaApiContext {
  std::function<const Model::XsollaFirebaseData&()> record;
  std::function<bool()> isOnline;
  std::function<std::string()> cvId;
  std::function<std::string()> tokenType;
  std::function<std::string()> accessToken;
  std::function<int64_t()> timeStamp;  // the server clock's Unix seconds
  std::function<std::vector<int32_t>()> unredeemedOrders;
  std::function<std::string()> deviceType;
  XsollaTransport transport;
};

class IXsollaApiCall {
 public:
  virtual ~IXsollaApiCall() = default;
  virtual std::string_view EndPoint() const = 0;
  virtual Enum::MethodType Method() const = 0;
  virtual void Invoke(const std::vector<std::string>& paths, engine::JsonNode data,
                      const std::vector<std::pair<std::string, std::string>>& queryString,
                      ApiCallBackDelegate callback) = 0;
};

class XsollaBaseApi : public IXsollaApiCall {
 public:
  explicit XsollaBaseApi(std::shared_ptr<XsollaApiContext> context);

  // baseUrl + EndPoint, then "/" + each path, then "?" and "key=value&" for
  // each query entry (nothing escaped; the game's own calls pass neither).
  std::string GetUrl(const std::vector<std::string>& paths,
                     const std::vector<std::pair<std::string, std::string>>& queryString) const;
  // The template's fields added to `data`; false when the body cannot be
  // made (then nothing is sent and the callback hears status "").
  virtual bool GetPayload(engine::JsonNode& data) = 0;
  // Content-Type, Authorization (the account's token type and token) and
  // DEVICE_TYPE, in that order.
  void GetHeaders();
  // Offline: the callback at once with status "" and nothing sent.
  void Invoke(const std::vector<std::string>& paths, engine::JsonNode data,
              const std::vector<std::pair<std::string, std::string>>& queryString,
              ApiCallBackDelegate callback) override;

  const HeaderList& header() const { return header_; }
  const std::string& url() const { return url_; }

 protected:
  // The account id as a 32-bit number, when it is one.
  std::optional<int32_t> NumericCvId() const;
  std::shared_ptr<XsollaApiContext> context_;
  XsollaEncryptionHandler encryption_;

 private:
  HeaderList header_;
  std::string url_;
};

class XsollaLoginApi final : public XsollaBaseApi {
 public:
  using XsollaBaseApi::XsollaBaseApi;
  std::string_view EndPoint() const override { return "/api/ns/customer/affiliatecv/xsolla/token/v1/get"; }
  Enum::MethodType Method() const override { return Enum::MethodType::POST; }
  bool GetPayload(engine::JsonNode& data) override;
};

class XsollaGetPurchaseDataApi final : public XsollaBaseApi {
 public:
  using XsollaBaseApi::XsollaBaseApi;
  std::string_view EndPoint() const override { return "/api/ns/cvs/xsolla/v1/getPurchaseData"; }
  Enum::MethodType Method() const override { return Enum::MethodType::POST; }
  bool GetPayload(engine::JsonNode& data) override;
};

class XsollaRedeemPurchaseApi final : public XsollaBaseApi {
 public:
  using XsollaBaseApi::XsollaBaseApi;
  std::string_view EndPoint() const override { return "/api/ns/cvs/xsolla/v1/redeemItems"; }
  Enum::MethodType Method() const override { return Enum::MethodType::POST; }
  bool GetPayload(engine::JsonNode& data) override;
};

class XsollaMainApiHandler {
 public:
  explicit XsollaMainApiHandler(std::shared_ptr<XsollaApiContext> context);
  // Runs the template of `type`; an unknown type is answered at once with
  // status "" and "Unable to find API Info".
  void Invoke(Model::XsollaApiTypes type, const std::vector<std::string>& paths, engine::JsonNode data,
              const std::vector<std::pair<std::string, std::string>>& queryString, ApiCallBackDelegate callBack);
  IXsollaApiCall* Template(Model::XsollaApiTypes type);

 private:
  std::map<Model::XsollaApiTypes, std::unique_ptr<IXsollaApiCall>> apiTemplates_;
};

// The game's transport: the REST runner on a scene object of its own, which
// lives for the run. Its time-out ends a hung call with status "0".
XsollaTransport RestRunnerTransport();

}  // namespace Corvane::Xsolla::Manager
