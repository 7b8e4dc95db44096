/*
 * Each test gets a back end of its own on a free local port, with a temporary folder for its
 * authored content and its data. Start() must come before the request helpers: it makes the client
 * for the port and reads the cipher secrets Enc() works with from the served records. Codes travel
 * beside HTTP: the hook files them in codes_ by reference id, and CodeOf() hands them to the
 * verify helpers. The hook and the logger run while the server answers, so codes_ and log_ share
 * mutex_. A further Start() restarts the back end on the same data folder and clock.
 */
#pragma once
// A back end in the test process and a client of its e-mail account service
// that speaks as the game does: the common headers, the personal fields
// enciphered with the key and vector the back end serves in "CV_Login", the
// one-time codes taken from the module's hook. Shared by the account and
// web-shop tests.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/cvaccounts/CvAccountsModule.h"
#include "platform/backend/cvaccounts/FieldCipher.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/timeservice/TimeServiceModule.h"

namespace accounttest {

namespace fs = std::filesystem;
using nlohmann::json;
namespace backend = platform::backend;
namespace cvaccounts = platform::backend::cvaccounts;

struct Reply {
  // Stays 0 when no answer came at all, which no HTTP status equals, so a check of the status
  // fails then too.
  int status = 0;
  // Holds nlohmann's discarded value when the answer is not JSON; Post() parses without
  // exceptions.
  json body;
};

// What a test needs to go on with a session. A member missing from the reply's object becomes
// empty or false here instead of throwing.
struct SignedIn {
  std::string accountId;
  std::string accessToken;
  std::string refreshToken;
  // The id the code was verified under; a refresh has to send it along with the refresh token.
  std::string referenceId;
  bool rewardDue = false;
  std::string rewardId;
};

class AccountServiceTest : public ::testing::Test {
 public:
  void SetUp() override {
    std::random_device rd;
    // Two random numbers in the name keep test processes that run side by side out of each other's
    // folders.
    temp_ = fs::temp_directory_path() / ("tarvello_cvacc_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(temp_ / "content" / "RemoteConfig");
    // The two records as the authored file has them: off, no host, no secrets.
    std::ofstream(temp_ / "content" / "RemoteConfig" / "RemoteConfigValues.json")
        << json{{"CV_Login",
                 R"({"runningStatus":false,"experimentData":{"isActive":false,"gameID":"TRV","hostUrl":"","secretKey":"","ivKey":"","isRewardEnabled":false,"gemsAmount":5,"cvLoginOTPResendDuration":120}})"},
                {"Xsolla",
                 R"({"runningStatus":false,"experimentData":{"enableFeature":false,"unlockAtXp":6,"bundleVersion":"V_1.0","baseUrl":"","ivKey":"","secretKey":"","siteUrl":""}})"}}
               .dump();
    // Set through a free function and not on the back end object, so it outlasts the restarts a
    // test makes with Start(). It captures this, which is why TearDown() has to take it away
    // again.
    cvaccounts::SetOneTimeCodeHook([this](const std::string& referenceId, const std::string& code) {
      std::lock_guard lock(mutex_);
      codes_[referenceId] = code;
    });
    Start();
  }
  void TearDown() override {
    cvaccounts::SetOneTimeCodeHook({});
    // The back end goes before its folder does, as its data lies in there.
    backend_.reset();
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    fs::remove_all(temp_, ec);
  }
  void Start(std::string oneTimeCodeFile = {}) {
    // Destroyed before the next one is built: with the assignment alone, both would exist for a
    // moment over the same data folder.
    backend_.reset();
    backend_ =
        std::make_unique<backend::Backend>(backend::BackendSettings{.contentRoot = (temp_ / "content").string(),
                                                                    .dataFolder = (temp_ / "data").string(),
                                                                    .oneTimeCodeFile = std::move(oneTimeCodeFile),
                                                                    .modules = backend::Modules({.clock = clock_})});
    backend_->SetLogger([this](const std::string& line) {
      std::lock_guard lock(mutex_);
      log_.push_back(line);
    });
    // Port 0 lets the system pick a free port, so a restart can land on another one and the client
    // is made anew after it.
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
    // Read again at each start, since a new data folder brings other secrets. A record's value is
    // itself JSON text inside the JSON answer, hence the second parse.
    const json records = ServedRecords();
    const json login = json::parse(records["CV_Login"].get<std::string>())["experimentData"];
    accountCipher_ = {login["secretKey"].get<std::string>(), login["ivKey"].get<std::string>()};
    const json shop = json::parse(records["Xsolla"].get<std::string>())["experimentData"];
    webShopCipher_ = {shop["secretKey"].get<std::string>(), shop["ivKey"].get<std::string>()};
  }

  // Goes through client_, so it works only once Start() has made one. Without an answer the check
  // fails and the result is a null value.
  json ServedRecords() {
    auto res = client_->Post("/v1/projects/tarvello-local/namespaces/firebase:fetch", R"({"appInstanceId":"x"})",
                             "application/json");
    EXPECT_TRUE(res && res->status == 200);
    return res ? json::parse(res->body)["entries"] : json();
  }

  static httplib::Headers CommonHeaders(const std::string& device = "device-1") {
    return {{"Accept-Language", "EN"},
            {"COUNTRY", "IN"},
            {"DEVICE_ID", device},
            {"DEVICE_TYPE", "Android"},
            {"GAME_ID", "TRV"}};
  }
  // The common headers and a session's access token, as the secured routes want them.
  static httplib::Headers Secured(const std::string& accessToken, const std::string& device = "device-1") {
    httplib::Headers headers = CommonHeaders(device);
    headers.emplace("Authorization", "Bearer " + accessToken);
    return headers;
  }
  Reply Post(const std::string& path, const json& body, httplib::Headers headers = CommonHeaders(),
             const std::string& contentType = "application/json") {
    auto res = client_->Post(path, headers, body.dump(), contentType);
    if (!res) return {};
    return {res->status, json::parse(res->body, nullptr, false)};
  }
  // A fixed key and vector give the same result for the same text, so a test may compare a reply
  // with a second Enc() of it.
  std::string Enc(const std::string& text) const { return cvaccounts::Encipher(accountCipher_, text); }
  // An id the hook has not seen gives an empty string, as the map's operator[] makes a new entry
  // for it.
  std::string CodeOf(const std::string& referenceId) {
    std::lock_guard lock(mutex_);
    return codes_[referenceId];
  }

  // verify player, register, send the code, verify it: as the register form.
  Reply Register(const std::string& email, const std::string& password = "pa55word!") {
    // Sends the registration step alone; RegisterAndVerify() adds the code's two steps, without
    // which the address stays unverified.
    return Post(cvaccounts::kRegisterPath, {{"emailId", Enc(email)},
                                            {"emailVerified", false},
                                            {"password", Enc(password)},
                                            {"confirmPassword", Enc(password)},
                                            {"source", "APP"},
                                            {"isMarketingPromoChecked", true},
                                            {"firstName", "Ada"},
                                            {"deviceToken", "0000-0000-0000-0000"}});
  }
  // The path decides whether it is a registration's or a login's code; the body is the same for
  // both.
  Reply SendCode(const char* path, const std::string& email) {
    return Post(path, {{"contactType", "EMAIL"}, {"contactDetail", Enc(email)}});
  }
  Reply VerifyCode(const char* path, const std::string& referenceId, const std::string& code,
                   const std::string& device = "device-1") {
    // The code goes enciphered, the reference id in the clear.
    return Post(path, {{"otp", Enc(code)}, {"referenceId", referenceId}}, CommonHeaders(device));
  }
  // The account id and tokens come from the registration's reply, the reward from the
  // verification's. The checks are EXPECTs because an ASSERT cannot leave a function that returns
  // a value; after a failure the helper goes on with what it has.
  SignedIn RegisterAndVerify(const std::string& email, const std::string& password = "pa55word!",
                             const std::string& device = "device-1") {
    const Reply registered = Register(email, password);
    EXPECT_EQ(registered.status, 200) << registered.body.dump();
    const Reply sent = SendCode(cvaccounts::kSendOtpPath, email);
    EXPECT_EQ(sent.status, 200) << sent.body.dump();
    const std::string referenceId = sent.body.value("referenceId", "");
    const Reply verified = VerifyCode(cvaccounts::kVerifyOtpPath, referenceId, CodeOf(referenceId), device);
    EXPECT_EQ(verified.status, 200) << verified.body.dump();
    return {registered.body.value("CVID", ""),
            registered.body.value("access_token", ""),
            registered.body.value("refresh_token", ""),
            referenceId,
            verified.body.value(cvaccounts::kFirstLoginRewardDue, false),
            verified.body.value(cvaccounts::kFirstLoginRewardId, "")};
  }
  // Here the tokens come from the verification's reply, which spells the account id "cvid" where
  // the registration's has "CVID".
  SignedIn LogIn(const std::string& email, const std::string& device = "device-1") {
    const Reply sent = SendCode(cvaccounts::kSendLoginOtpPath, email);
    EXPECT_EQ(sent.status, 200) << sent.body.dump();
    const std::string referenceId = sent.body.value("referenceId", "");
    const Reply verified = VerifyCode(cvaccounts::kVerifyLoginOtpPath, referenceId, CodeOf(referenceId), device);
    EXPECT_EQ(verified.status, 200) << verified.body.dump();
    return {verified.body.value("cvid", ""),
            verified.body.value("access_token", ""),
            verified.body.value("refresh_token", ""),
            referenceId,
            verified.body.value(cvaccounts::kFirstLoginRewardDue, false),
            verified.body.value(cvaccounts::kFirstLoginRewardId, "")};
  }
  // The sign-in with the password, as the login form's password button sends it.
  Reply PasswordLogin(const std::string& email, const std::string& password, const std::string& device = "device-1") {
    return Post(cvaccounts::kLoginPath, {{"emailId", Enc(email)}, {"password", Enc(password)}}, CommonHeaders(device));
  }
  // The device reports the first-login reward applied.
  Reply RewardApplied(const SignedIn& session, const std::string& rewardId, const std::string& device = "device-1") {
    return Post(cvaccounts::kFirstLoginRewardAppliedPath, {{cvaccounts::kFirstLoginRewardId, rewardId}},
                Secured(session.accessToken, device));
  }
  Reply ClaimReward(const SignedIn& session, const std::string& device = "device-1") {
    // The body is empty: the account follows from the token and the device from its header.
    return Post(cvaccounts::kFirstLoginRewardPath, json::object(), Secured(session.accessToken, device));
  }
  // Hands out a copy, so a test can walk the lines without holding the lock.
  std::vector<std::string> Log() {
    std::lock_guard lock(mutex_);
    return log_;
  }

  fs::path temp_;
  // Given to each back end Start() makes, so an offset set by a test holds across a restart too.
  std::shared_ptr<backend::timeservice::Clock> clock_ = std::make_shared<backend::timeservice::Clock>();
  std::unique_ptr<backend::Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
  cvaccounts::CipherSecrets accountCipher_;
  cvaccounts::CipherSecrets webShopCipher_;
  std::mutex mutex_;
  std::map<std::string, std::string> codes_;
  std::vector<std::string> log_;
};

}  // namespace accounttest
