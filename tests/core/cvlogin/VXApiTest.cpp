// The account back end's requests as they leave the device: address, the
// eight common headers in order, "Authorization" only on the two secured
// endpoints, body members in order, and the reading of failed replies.

#include <gtest/gtest.h>

#include "CvLoginTest.h"
#include "core/cvlogin/api/VXApi.h"
#include "core/cvlogin/api/VXResponses.h"

namespace {

using namespace Corvane::VX::CVLogin;
using Corvane::VX::Core::ArgumentException;
using Corvane::VX::Core::HeaderList;
using Corvane::VX::Core::VXApiCommon;
using Corvane::VX::Core::VXApiPostCommon;
using Corvane::VX::Core::VXErrorResponse;
using cvlogin_tests::CvLoginTest;
using cvlogin_tests::kHost;
using engine::JsonNode;

VXApiCommon Common(std::string host = kHost) {
  return VXApiCommon(std::move(host), "IN", "device-7", "Android", "TRV", "EN", "", "1.2");
}

const HeaderList kCommonHeaders = {{"Accept-Language", "EN"},  {"Content-Type", "application/json"},
                                   {"COUNTRY", "IN"},          {"DEVICE_ID", "device-7"},
                                   {"DEVICE_TYPE", "Android"}, {"CITY", ""},
                                   {"APP_VERSION", "1.2"},     {"GAME_ID", "TRV"}};

TEST(VXApiTest, EveryEndpointHasItsPathBodyOrderAndHeaders) {
  const VXApiCommon c = Common();
  JsonNode extra = JsonNode::Object();
  extra.Set("referenceId", JsonNode("r1"));
  extra.Set("cvId", JsonNode("cv1"));
  HeaderList secured = kCommonHeaders;
  secured.emplace_back("Authorization", "Bearer t");
  struct Case {
    std::string name;
    std::shared_ptr<Corvane::VX::Core::Abstraction::VXApi> request;
    std::string path;
    std::string body;
    HeaderList headers;
  };
  const std::vector<Case> cases = {
      {"login", std::make_shared<VXApiLogin>(c.Host(), c.Header(), "e", extra), Common::Constant::LOGIN_API,
       R"({"emailId":"e","referenceId":"r1","cvId":"cv1"})", kCommonHeaders},
      {"register", std::make_shared<VXApiRegister>(c.Host(), c.Header(), "e", false, "p", "p", "APP"),
       "/api/ns/customer/affiliatecv/unsec/v2/register",
       R"({"emailId":"e","emailVerified":false,"password":"p","confirmPassword":"p","source":"APP"})", kCommonHeaders},
      {"send code", std::make_shared<VXApiSendOTP>(c.Host(), c.Header(), ContactType::EMAIL, "e"),
       "/api/ns/customer/affiliatecv/unsec/v2/sendOtp", R"({"contactType":"EMAIL","contactDetail":"e"})",
       kCommonHeaders},
      {"send login code", std::make_shared<VXAPISendLoginOTP>(c.Host(), c.Header(), "e", ContactType::EMAIL),
       "/api/ns/customer/affiliatecv/v2/unsec/send/login/otp", R"({"contactDetail":"e","contactType":"EMAIL"})",
       kCommonHeaders},
      {"verify code", std::make_shared<VXApiVerifyOTP>(c.Host(), c.Header(), "o", "r"),
       "/api/ns/customer/affiliatecv/unsec/v3/verifyOtp", R"({"otp":"o","referenceId":"r"})", kCommonHeaders},
      {"verify login code", std::make_shared<VXAPIVerifyLoginOTP>(c.Host(), c.Header(), "o", "r"),
       "/api/ns/customer/affiliatecv/v4/unsec/verify/login/otp", R"({"otp":"o","referenceId":"r"})", kCommonHeaders},
      {"refresh", std::make_shared<VXAPIRefreshToken>(c.Host(), c.Header(), "r", "rt"),
       "/api/ns/customer/affiliatecv/v1/refreshToken", R"({"referenceId":"r","refreshToken":"rt"})", kCommonHeaders},
      {"change password",
       std::make_shared<VXAPIChangePassword>(c.Host(), c.Header(), "Bearer t", "cv", "e", "old", "new", "new"),
       "/api/ns/customer/affiliatecv/sec/v2/changePassword",
       R"({"cVId":"cv","email":"e","currentPassword":"old","newPassword":"new","confirmPassword":"new"})", secured},
      {"update", std::make_shared<VXAPIUpdateUser>(c.Host(), c.Header(), "Bearer t", "e", true, "p", "p", "APP"),
       "/api/ns/customer/affiliatecv/sec/v2/update",
       R"({"emailId":"e","isEmailVerified":true,"password":"p","confirmPassword":"p","source":"APP"})", secured},
      {"verify player", std::make_shared<VXAPIVerifyPlayer>(c.Host(), c.Header(), "e"),
       "/api/ns/customer/affiliatecv/unsec/player/v1/verify", R"({"mailId":"e"})", kCommonHeaders},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(k.request->Url(), kHost + k.path);
    EXPECT_EQ(k.request->Data().Dump(), k.body);
    EXPECT_EQ(k.request->Header(), k.headers);
  }
  EXPECT_EQ(c.Header(), kCommonHeaders) << "the common set never gains Authorization";
}

TEST(VXApiTest, TrailingSlashesOfTheHostDoNotChangeTheAddress) {
  for (std::string host : {kHost, kHost + "/", kHost + "//"}) {
    VXAPIVerifyPlayer request(host, {}, "e");
    EXPECT_EQ(request.Url(), kHost + "/api/ns/customer/affiliatecv/unsec/player/v1/verify") << host;
  }
}

TEST(VXApiTest, OptionalEntriesFollowInOrderAndAKeyGivenTwiceIsRefused) {
  JsonNode optional = JsonNode::Object();
  optional.Set("isMarketingPromoChecked", JsonNode(true));
  optional.Set("firstName", JsonNode("Ann"));
  VXApiRegister request(kHost, {}, "e", false, "p", "p", "APP", optional);
  EXPECT_EQ(request.Data().KeyAt(5), "isMarketingPromoChecked");
  EXPECT_EQ(request.Data().KeyAt(6), "firstName");

  JsonNode duplicate = JsonNode::Object();
  duplicate.Set("firstName", JsonNode("Ann"));
  duplicate.Set("password", JsonNode("other"));
  EXPECT_THROW(VXApiRegister(kHost, {}, "e", false, "p", "p", "APP", duplicate), ArgumentException);
  EXPECT_THROW(VXApiLogin(kHost, {}, "e",
                          [] {
                            JsonNode n = JsonNode::Object();
                            n.Set("emailId", JsonNode("x"));
                            return n;
                          }()),
               ArgumentException);
}

TEST(VXApiTest, PostCommonRefusesAnEmptyHostOrEndpointAndReadsItsTexts) {
  try {
    VXApiPostCommon("", "/x");
    FAIL() << "an empty host is refused";
  } catch (const ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "host");
  }
  try {
    VXApiPostCommon(kHost, "");
    FAIL() << "an empty endpoint is refused";
  } catch (const ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "endpoint");
  }
  VXApiPostCommon texts(kHost + "/", "/api/x", R"({"A":"1","B":"2"})", R"({"z":1,"a":[true]})");
  EXPECT_EQ(texts.Url(), kHost + "/api/x");
  EXPECT_EQ(texts.Header(), (HeaderList{{"A", "1"}, {"B", "2"}}));
  EXPECT_EQ(texts.Data().Dump(), R"({"z":1,"a":[true]})");
  VXApiPostCommon empty(kHost, "/api/x", "", "");
  EXPECT_TRUE(empty.Header().empty());
  EXPECT_EQ(empty.Data().Dump(), "{}");
}

TEST(VXApiTest, FailedRepliesJoinTheirDetailsIntoOneMessage) {
  struct Case {
    std::string envelope;
    int code;
    std::string message;
  };
  const std::vector<Case> cases = {
      {R"({"code":400,"resultCode":"3 => ProtocolError","error":"HTTP/1.1 400 Bad Request",
          "resData":{"message":"Invalid input.","errorType":"VALIDATION",
          "errorDetails":[{"field":"emailId","description":"Email is taken."},
                          {"field":"password","description":"Password is too short."},
                          {"field":"x","description":"Email is taken."}]}})",
       400, "Invalid input. Email is taken. Password is too short."},
      {R"({"code":0,"resultCode":"2 => ConnectionError","error":"Request timeout","resData":null})", 0,
       "Request timeout"},
      {R"({"code":502,"resultCode":"3 => ProtocolError","error":"","resData":"Response data is Empty"})", 502,
       "Response data is Empty"},
      {"not json", 0, "The reply could not be read."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.envelope);
    const VXErrorResponse error = VXErrorResponse::Read(c.envelope);
    EXPECT_EQ(error.code, c.code);
    EXPECT_EQ(error.MessageForPlayer(), c.message);
  }
}

TEST(VXApiTest, ReplyRecordsKeepTheirFieldTypes) {
  auto login = engine::FromJson<VXApiLoginResponse>(
      R"({"code":200,"resultCode":1,"resData":{"profileCompleted":1,"expires_in":3600,"customer_id":"c"}})");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->resData.profileCompleted, 1);
  EXPECT_EQ(login->resData.expires_in, 3600);
  auto otp = engine::FromJson<VXAPIVerifyLoginOTPResponse>(
      R"({"code":200,"resultCode":1,"resData":{"profileCompleted":"YES","cvid":"cv-9"}})");
  ASSERT_TRUE(otp);
  EXPECT_EQ(otp->resData.profileCompleted, "YES");
  EXPECT_EQ(otp->resData.cvid, "cv-9");
  auto player = engine::FromJson<VXAPIVerifyPlayerResponse>(R"({"resData":{"mailId":"m","register":true}})");
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->resData.register_);
}

// Through the runner: what the transport receives, and a hung request ending
// at the time-out.
TEST_F(CvLoginTest, RequestsGoOutAsBuiltWithABoundedTimeOut) {
  Answer(Common::Constant::REFRESH_TOKEN_API, R"({"access_token":"a"})");
  const VXApiCommon c = Common(kHost + "//");
  auto request = std::make_shared<VXAPIRefreshToken>(c.Host(), c.Header(), "r", "rt");
  cvlogin_tests::Reply reply = Await([&](auto cb) { EXPECT_TRUE(request->Call(screen, cb)); });
  EXPECT_TRUE(reply.isSuccess);
  ASSERT_EQ(fake->requests().size(), 1u);
  const engine::HttpTransferRequest& sent = fake->requests()[0];
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.url, kHost + Common::Constant::REFRESH_TOKEN_API);
  EXPECT_EQ(std::string(sent.body.begin(), sent.body.end()), R"({"referenceId":"r","refreshToken":"rt"})");
  HeaderList sentHeaders(sent.headers.begin(), sent.headers.end());
  EXPECT_EQ(sentHeaders, kCommonHeaders);
  EXPECT_GT(sent.totalTimeoutSeconds, 0);
  EXPECT_LE(sent.totalTimeoutSeconds, Corvane::VX::Core::Abstraction::VXApi::kRequestTimeoutSeconds);

  fake->AddReply(kHost + Common::Constant::VERIFY_OTP_API, {.hang = true});
  auto hung = std::make_shared<VXApiVerifyOTP>(c.Host(), c.Header(), "o", "r");
  cvlogin_tests::Reply timedOut = Await([&](auto cb) { hung->Call(screen, cb); }, 200, 0.25f);
  EXPECT_FALSE(timedOut.isSuccess);
  EXPECT_EQ(VXErrorResponse::Read(timedOut.result).code, 0);
  EXPECT_EQ(VXErrorResponse::Read(timedOut.result).resultCode, "2 => ConnectionError");
}

}  // namespace
