// The account client: its cipher, its set-up from the account-login record
// (also when the record comes late), its enciphered saved values, logout,
// the requests of a register and login run, the token refresh, the PlayFab
// copy of the account id, and the log of a whole run.

#include <gtest/gtest.h>

#include "CvLoginTest.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "core/crypto/Crypto.h"
#include "core/cvlogin/CvLoginKeys.h"
#include "core/cvlogin/DIManager.h"
#include "core/cvlogin/RefreshTokenApi.h"
#include "core/cvlogin/api/VXApi.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/rest/BackendSession.h"

namespace {

using Corvane::Framework::Cryptography::CryptoAes;
using Corvane::Games::CvLogin::CorvaneLoginConstants;
using Corvane::Games::CvLogin::RefreshTokenApi;
using Corvane::VX::Core::VXErrorResponse;
using Corvane::VX::CVLogin::Common::Constant;
using namespace cvlogin_tests;
using engine::JsonNode;

// Drives the account client against a scripted back end and reads what it leaves behind: requests,
// saved values and log lines. ApplyRecord supplies host, key and vector, Answer scripts a reply,
// and Await starts a request and hands back the result of its callback. A good reply is then
// passed to the matching Save method, and later requests use the reference and tokens kept from
// it. Enc computes the expected enciphered text; this works because the same key, vector and text
// always give the same output.
std::string Enc(std::string_view plain, const std::string& key = kKey, const std::string& iv = kIv) {
  return CryptoAes(iv).EncryptToString(plain, key);
}
// Reads the raw saved text, without the deciphering that the client's own getters do.
std::string Stored(const char* key) { return engine::PlayerPrefs::GetString(key); }

// Answers of `openssl enc -aes-<bits>-cbc -K <hex of key> -iv <hex of vector> -base64`.
TEST(CvLoginCipherTest, KnownAnswersForEachKeySize) {
  struct Case {
    std::string key;
    std::string plain;
    std::string cipher;
  };
  // The address fills exactly 16 bytes, so its cipher text is 32 bytes long with a whole block of
  // padding; "hunter2" stays within 16. The non-ASCII text is split into two literals because the
  // c of "code" is a hexadecimal digit and would otherwise be read as part of the escape before
  // it.
  const std::vector<Case> cases = {
      {kKey, "cook@example.com", "xfflp3U9WEsPseenbXVB52PzC6s09CSiTBxATYB2jvc="},
      {kKey, "hunter2", "4EcCmFpt6DHf3gm7P5czaA=="},
      {kKey, "483920", "4NFrL/6syHcn0WWMtEqfNQ=="},
      {kKey,
       "\xC3\x9Cn\xC3\xAF"
       "code\xE2\x9C\x93",
       "cY74Kf+6pyDI2gBJLmp7sw=="},
      {"kitchen-key-16ch", "cook@example.com", "ooJrYeaf7EcE/3cB02ubE/JsQr7dW3HS+nAHxPyy8dY="},
      {"twentyfour-char-key-abcd", "cook@example.com", "WcjDsFcsDdpkDYGMsjfrvMJpJ5iZ1pViHYsm5J+IY4k="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " " + c.plain);
    EXPECT_EQ(Enc(c.plain, c.key), c.cipher);
    EXPECT_EQ(CryptoAes(kIv).DecryptToString(c.cipher, c.key), c.plain);
  }
}

class CvLoginHandlerTest : public CvLoginTest {};

TEST_F(CvLoginHandlerTest, ARecordThatArrivesAfterStartUpReachesTheClient) {
  // The reference is kept across ApplyRecord below, so the test proves that the existing client
  // picks up the record and not that a new one is made.
  auto& login = handler();  // built at start-up, before the record
  EXPECT_TRUE(login.hostUrl().empty());
  EXPECT_FALSE(login.HasCipher());
  // With neither host nor cipher the request must still end in its callback, with a failure that
  // carries a text for the player. A client that just returned would leave the screen waiting.
  Reply early = Await([&](auto cb) { login.SendOtp(screen, "cook@example.com", cb); });
  EXPECT_FALSE(early.isSuccess);
  EXPECT_TRUE(fake->requests().empty()) << "nothing goes to an empty host";
  EXPECT_FALSE(VXErrorResponse::Read(early.result).MessageForPlayer().empty()) << "the screen has a message";

  ApplyRecord();
  Answer(Constant::SEND_OTP_API, R"({"referenceId":"ref-1"})");
  Reply sent = Await([&](auto cb) { login.SendOtp(screen, "cook@example.com", cb); });
  EXPECT_TRUE(sent.isSuccess);
  ASSERT_EQ(fake->requests().size(), 1u);
  // The contact detail travels enciphered with the key and vector of the record that has just
  // arrived, and the member order is part of the comparison.
  EXPECT_EQ(SentBody(0).Dump(), R"({"contactType":"EMAIL","contactDetail":")" + Enc("cook@example.com") + "\"}");
  // The record's host has no closing slash; the client adds it.
  EXPECT_EQ(login.hostUrl(), kHost + "/");
}

// As the game starts: the entry point builds the client before the data
// registry makes the account-login record, and the remote configuration
// applies the record later still.
TEST_F(CvLoginHandlerTest, TheGamesOwnClientFollowsTheRecordTheRemoteConfigurationApplies) {
  // Drops the fixture's own record, so the only one the client can follow is the one the data
  // registry makes below.
  record.reset();
  // Two different resolvers share this class name, one in a namespace and one global. Both are
  // emptied, or objects of an earlier set-up would be found instead of new ones.
  Vessik::Core::Dependency::DependencyResolver::ResetForTests();
  ::DependencyResolver::ResetForTests();
  Corvane::Games::CvLogin::DIManager::Register();
  // Builds the client while no login record exists yet; Initialize comes afterwards. Swapping the
  // two would test the easy order, in which the record is already there when the client starts.
  Corvane::Games::CvLogin::DIManager::ForceResolve();
  Corvane::Tarvello::Dependepncy::DataDependencies::Initialize();
  auto login = Vessik::Core::Dependency::DependencyResolver::Resolve<Corvane::Games::CvLogin::CvLoginHandler>();
  ASSERT_TRUE(login);
  // Initialize makes the record but fills in no host. The values come with ReceiveRemoteData, and
  // the client has to notice them without being built again.
  EXPECT_TRUE(login->hostUrl().empty());
  Vessik::Core::Dependency::DependencyResolver::Resolve<CVLoginFirebaseDataHandler>()->ReceiveRemoteData(
      LoginRecordJson());
  Answer(Constant::VERIFY_PLAYER_API, R"({"register":true})");
  EXPECT_TRUE(Await([&](auto cb) { login->VerifyPlayer(screen, "cook@example.com", cb); }).isSuccess);
  EXPECT_EQ(SentBody(0)["mailId"].text(), Enc("cook@example.com"));
  ::DependencyResolver::ResetForTests();
}

TEST_F(CvLoginHandlerTest, SavedValuesAreKeptEncipheredAndReadBack) {
  ApplyRecord();
  auto& login = handler();
  login.set_CvId("cv-42");
  login.set_AccessToken("access-1");
  // Compares the raw saved text, so a setter that kept the id readable would fail even though the
  // getter returned the right value.
  EXPECT_EQ(Stored(CorvaneLoginConstants::CV_ID_PP), Enc("cv-42"));
  EXPECT_EQ(login.EncryptedCvId(), Enc("cv-42"));
  EXPECT_EQ(Stored(CorvaneLoginConstants::ACCESS_TOKEN_PP), Enc("access-1"));
  EXPECT_EQ(login.CvId(), "cv-42");
  EXPECT_TRUE(login.IsLoggedIn());

  // An empty value is saved as empty text and not enciphered. CryptoAes refuses a blank text with
  // an error, so the setter has to treat this case apart.
  login.set_CvId("");
  EXPECT_EQ(Stored(CorvaneLoginConstants::CV_ID_PP), "");
  EXPECT_EQ(login.CvId(), "");
  EXPECT_EQ(login.EncryptedCvId(), "");
}

TEST_F(CvLoginHandlerTest, AValueThatNoLongerDeciphersReadsAsEmptyWithOneLogLine) {
  ApplyRecord();
  handler().set_RefreshToken("refresh-1");
  // The token was saved under the old key, so its text can no longer be read once this record is
  // applied.
  ApplyRecord(LoginRecordJson(kHost, "ffffffffffffffffffffffffffffffff", kIv));  // a new key
  // Read twice on purpose: each read gives an empty token, but the failure may be logged only
  // once. A getter that logged every time would flood the log.
  EXPECT_EQ(handler().RefreshToken(), "");
  EXPECT_EQ(handler().RefreshToken(), "");
  int lines = 0;
  // The comparison yields true or false and adds 1 or 0, so lines ends up as the number of
  // messages that name the value.
  for (const auto& m : log().messages()) lines += m.text.find("\"CvLoginReferenceToken\"") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_FALSE(Stored(CorvaneLoginConstants::REFRESH_TOKEN_PP).empty()) << "the stored text is left as it was";
}

TEST_F(CvLoginHandlerTest, WithoutAWorkingCipherNothingIsSavedInTheClear) {
  // Three ways to have no cipher: an empty vector, a key of 5 characters and a vector of 23 bytes.
  // In each case the setter must drop the token, because the alternative would be to save it as
  // readable text.
  for (const std::string& record : {LoginRecordJson(kHost, kKey, ""), LoginRecordJson(kHost, "short", kIv),
                                    LoginRecordJson(kHost, kKey, "vector-too-long-for-aes")}) {
    SCOPED_TRACE(record);
    ApplyRecord(record);
    handler().set_AccessToken("access-in-clear");
    EXPECT_EQ(Stored(CorvaneLoginConstants::ACCESS_TOKEN_PP), "");
    EXPECT_FALSE(handler().HasCipher());
    // The code would have to be enciphered for the request body, so without a cipher the request
    // fails before anything is sent.
    Reply refused = Await([&](auto cb) { handler().VerifyLoginOtp(screen, "ref", "123456", cb); });
    EXPECT_FALSE(refused.isSuccess);
  }
  // Checked after the loop, so it covers all three records at once.
  EXPECT_TRUE(fake->requests().empty());
  EXPECT_FALSE(AllLog().find("access-in-clear") != std::string::npos);
}

TEST_F(CvLoginHandlerTest, LogoutClearsTheAccountIdAndEveryToken) {
  ApplyRecord();
  auto& login = handler();
  // Every value is filled first; otherwise the empty texts checked after Logout could simply be
  // values that were never set.
  login.set_CvId("cv-1");
  login.set_tempCVID("cv-1");
  login.set_AccessToken("a");
  login.set_TokenType("Bearer");
  login.set_RefreshToken("r");
  login.set_XsollaAccessToken("x");
  login.set_ReferenceId("ref");
  login.set_SetCvIdToPlayfabPlayerData(true);
  login.Logout();
  // Reads the saved texts and not the getters, because a getter also returns an empty text for a
  // value it cannot decipher.
  for (const char* key :
       {CorvaneLoginConstants::CV_ID_PP, CorvaneLoginConstants::TEMP_CV_ID_PP, CorvaneLoginConstants::ACCESS_TOKEN_PP,
        CorvaneLoginConstants::TOKEN_TYPE_PP, CorvaneLoginConstants::REFRESH_TOKEN_PP,
        CorvaneLoginConstants::XSOLLA_ACCESS_TOKEN_PP, CorvaneLoginConstants::REFERENCE_ID_PP})
    EXPECT_EQ(Stored(key), "") << key;
  EXPECT_FALSE(login.IsLoggedIn());
  // The pending copy to PlayFab is cancelled too. If it stayed set, a later signal would try to
  // copy an account that has been logged out.
  EXPECT_FALSE(login.SetCvIdToPlayfabPlayerData());
}

TEST_F(CvLoginHandlerTest, NothingIsSentOffline) {
  ApplyRecord();
  // The record is applied first, so host and cipher are in order and the missing network is the
  // only reason left for the refusal.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  Reply offline = Await([&](auto cb) { handler().VerifyPlayer(screen, "cook@example.com", cb); });
  EXPECT_FALSE(offline.isSuccess);
  EXPECT_EQ(VXErrorResponse::Read(offline.result).resultCode, "2 => ConnectionError");
  EXPECT_TRUE(fake->requests().empty());
}

// A whole register, login and refresh run against a scripted back end: the
// bodies the client sends, the values it keeps, and a log that holds none of
// the player's secrets or ids.
TEST_F(CvLoginHandlerTest, RegisterLoginAndRefreshRunSendsTheRightBodiesAndLogsNoSecret) {
  ApplyRecord();
  // Each secret has its own distinctive text, so the search through the log at the end can tell
  // which one leaked.
  const std::string email = "cook@example.com", password = "hunter2-pw", otp = "483920";
  Answer(Constant::VERIFY_PLAYER_API, R"({"mailId":")" + Enc(email) + R"(","register":false})");
  // This reply spells the account id CVID, while the login reply further down uses cvid. The
  // client has to read both spellings.
  Answer(Constant::REG_API, R"({"access_token":"acc-reg-1","token_type":"Bearer","refresh_token":"ref-tok-1",
         "CVID":"cv-777","xsolla_access_token":"xs-tok-1"})");
  Answer(Constant::SEND_OTP_API, R"({"memberStatus":"NEW","message":"sent","referenceId":"refid-1"})");
  Answer(Constant::VERIFY_OTP_API, R"({"message":"verified","status":"SUCCESS"})");
  Answer(Constant::SEND_LOGIN_OTP_API, R"({"message":"sent","referenceId":"refid-2"})");
  Answer(Constant::VERIFY_LOGIN_OTP_API, R"({"access_token":"acc-log-2","token_type":"Bearer",
         "refresh_token":"ref-tok-2","xsolla_access_token":"xs-tok-2","cvid":"cv-777","mobileNumber":"9876501234"})");
  Answer(Constant::REFRESH_TOKEN_API,
         R"({"access_token":"acc-new-3","token_type":"Bearer","refresh_token":"ref-tok-3"})");
  auto& login = handler();

  EXPECT_TRUE(Await([&](auto cb) { login.VerifyPlayer(screen, email, cb); }).isSuccess);
  Reply reg = Await([&](auto cb) { login.RegisterPlayer(screen, "Ann", email, password, cb); });
  ASSERT_TRUE(reg.isSuccess);
  // Takes over the tokens of the registration reply. Reading and saving are separate steps, so a
  // screen that skips this call would go on without them.
  EXPECT_TRUE(login.SaveRegisterReply(reg.result, "Ann"));
  Reply code = Await([&](auto cb) { login.SendOtp(screen, email, cb); });
  // Saving the reply keeps its reference id, which the next request reads through ReferenceId.
  // Without this step the code would be sent with no valid reference.
  EXPECT_TRUE(login.SaveOtpSentReply(code.result, email));
  EXPECT_TRUE(Await([&](auto cb) { login.VerifyOtp(screen, login.ReferenceId(), otp, cb); }).isSuccess);
  // The account id, the address and the request to copy the id to PlayFab are checked after this
  // call, once the code has been verified.
  login.ConfirmRegistration();
  EXPECT_EQ(login.CvId(), "cv-777");
  EXPECT_EQ(login.EmailId(), email);
  EXPECT_TRUE(login.SetCvIdToPlayfabPlayerData());

  // Both replies carry the id cv-777. Without the logout the check after the login would pass on
  // the id left over from the registration.
  login.Logout();
  Reply loginCode = Await([&](auto cb) { login.SendLoginOtp(screen, email, cb); });
  EXPECT_TRUE(login.SaveOtpSentReply(loginCode.result, email));
  Reply verified = Await([&](auto cb) { login.VerifyLoginOtp(screen, login.ReferenceId(), otp, cb); });
  EXPECT_TRUE(login.SaveLoginOtpReply(verified.result));
  EXPECT_EQ(login.CvId(), "cv-777") << "the id of the back end's login reply";
  EXPECT_EQ(login.AccessToken(), "acc-log-2");
  EXPECT_EQ(login.XsollaAccessToken(), "xs-tok-2");

  // The refresh has no callback to wait for, so the frames are stepped until the new access token
  // shows up, at most 300 of them or five seconds of engine time.
  auto* refresh = engine::GameObject::Create("RefreshTokenApi")->AddComponent<RefreshTokenApi>();
  refresh->RefreshToken();
  StepUntil([&] { return login.AccessToken() == "acc-new-3"; }, 300, 1.0f / 60, std::chrono::microseconds(100));
  EXPECT_EQ(login.RefreshToken(), "ref-tok-3");

  const std::vector<std::string> paths = {Constant::VERIFY_PLAYER_API,  Constant::REG_API,
                                          Constant::SEND_OTP_API,       Constant::VERIFY_OTP_API,
                                          Constant::SEND_LOGIN_OTP_API, Constant::VERIFY_LOGIN_OTP_API,
                                          Constant::REFRESH_TOKEN_API};
  // Equal counts mean that no step sent a repeated or extra request; the loop then proves the
  // order.
  ASSERT_EQ(fake->requests().size(), paths.size());
  for (size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(SentPath(i), paths[i]) << i;

  const JsonNode body = SentBody(1);
  // Compares the full list of members in order, so a member that is added, lost or moved is
  // noticed even where its value is not checked.
  EXPECT_EQ(body.keys(),
            (std::vector<std::string>{"emailId", "emailVerified", "password", "confirmPassword", "source",
                                      "isMarketingPromoChecked", "PlayfabBean", "firstName", "deviceToken"}));
  EXPECT_EQ(body["emailId"].text(), Enc(email));
  EXPECT_EQ(body["password"].text(), Enc(password));
  EXPECT_EQ(body["confirmPassword"].text(), body["password"].text());
  EXPECT_EQ(body["deviceToken"].text(), CorvaneLoginConstants::DUMMY_DEVICE_TOKEN);
  EXPECT_EQ(body["PlayfabBean"]["gameId"].text(), "TRV");
  EXPECT_EQ(SentBody(3).Dump(), R"({"otp":")" + Enc(otp) + R"(","referenceId":"refid-1"})");
  // The refresh must name the reference and the token of the login, not refid-1 and ref-tok-1 from
  // the registration. Both go out as the back end issued them, without enciphering.
  EXPECT_EQ(SentBody(6).Dump(), R"({"referenceId":"refid-2","refreshToken":"ref-tok-2"})");

  const std::string all = AllLog();
  // The header block is still logged for diagnosis, with just the value of DEVICE_ID replaced. A
  // change that left out the whole line would fail here.
  EXPECT_NE(all.find("Verify Player -> URL: " + kHost + "/, end Point: " + Constant::VERIFY_PLAYER_API +
                     " Headers: \nAccept-Language = EN\nContent-Type = application/json\nCOUNTRY = IN\n"
                     "DEVICE_ID = [REDACTED]\nDEVICE_TYPE = "),
            std::string::npos)
      << "the header line keeps its shape without the device id";
  // Enciphered forms are searched for as well as plain ones. The same input always gives the same
  // cipher text, so a logged one would still mark the player. The key, the vector and the device
  // id belong to the list too.
  for (const std::string& value : {email,
                                   Enc(email),
                                   password,
                                   Enc(password),
                                   otp,
                                   Enc(otp),
                                   std::string("cv-777"),
                                   std::string("acc-reg-1"),
                                   std::string("ref-tok-1"),
                                   std::string("xs-tok-1"),
                                   std::string("refid-1"),
                                   std::string("refid-2"),
                                   std::string("acc-log-2"),
                                   std::string("ref-tok-2"),
                                   std::string("xs-tok-2"),
                                   std::string("acc-new-3"),
                                   std::string("ref-tok-3"),
                                   std::string("9876501234"),
                                   kKey,
                                   kIv,
                                   BackendSession::DeviceId()})
    EXPECT_EQ(all.find(value), std::string::npos) << value << " is in the log";
}

TEST_F(CvLoginHandlerTest, ThePasswordRequestsSendTheirFieldsEncipheredAndTheSecuredOnesTheSessionsAuthorization) {
  ApplyRecord();
  auto& login = handler();
  const std::string email = "cook@example.com", current = "old-pass-1", chosen = "new-pass-2";
  // The reply gives the id twice, as cvid and customer_id, and holds no e-mail address. The
  // address checked after the sign-in must therefore come from the client's own side.
  Answer(Constant::LOGIN_API, R"({"access_token":"acc-pw-1","token_type":"Bearer","refresh_token":"ref-pw-1",
         "cvid":"cv-9","customer_id":"cv-9","referenceId":"sign-in-1","xsolla_access_token":"xs-pw-1",
         "profileCompleted":1})");
  Answer(Constant::CHANGE_PASSWORD_API, R"({"message":"changed"})");
  Answer(Constant::UPDATE_USER_API, R"({"message":"set"})");
  Answer(Constant::FIRST_LOGIN_REWARD_API, R"({"firstLoginRewardDue":true,"firstLoginRewardId":"r-1"})");
  Answer(Constant::FIRST_LOGIN_REWARD_APPLIED_API, R"({"applied":true})");

  // Keeps the address typed on the screen before the request starts, since SavePasswordLoginReply
  // is given nothing but the reply.
  login.set_EnteredEmailID(email);
  Reply signedIn = Await([&](auto cb) { login.LoginPlayerWithPassword(screen, email, current, cb); });
  ASSERT_TRUE(signedIn.isSuccess);
  EXPECT_TRUE(login.SavePasswordLoginReply(signedIn.result));
  EXPECT_EQ(login.CvId(), "cv-9");
  EXPECT_EQ(login.EmailId(), email);
  EXPECT_EQ(login.ReferenceId(), "sign-in-1") << "the token refresh names the sign-in's reference";
  EXPECT_EQ(login.XsollaAccessToken(), "xs-pw-1");
  // Built from the saved token type, a space and the saved access token, so it is valid only after
  // the sign-in reply has been saved.
  EXPECT_EQ(login.Authorization(), "Bearer acc-pw-1");

  EXPECT_TRUE(Await([&](auto cb) {
                // The new password is passed once, and the client fills both newPassword and
                // confirmPassword from it, as the body checked below shows.
                login.ChangePassword(screen, login.Authorization(), login.CvId(), email, current, chosen, cb);
              }).isSuccess);
  EXPECT_TRUE(
      Await([&](auto cb) { login.UpdateUser(screen, login.Authorization(), email, true, chosen, cb); }).isSuccess);
  EXPECT_TRUE(Await([&](auto cb) { login.ClaimFirstLoginReward(screen, login.Authorization(), cb); }).isSuccess);
  EXPECT_TRUE(
      Await([&](auto cb) { login.FirstLoginRewardApplied(screen, login.Authorization(), "r-1", cb); }).isSuccess);

  ASSERT_EQ(fake->requests().size(), 5u);
  EXPECT_EQ(SentBody(0).Dump(), R"({"emailId":")" + Enc(email) + R"(","password":")" + Enc(current) + R"("})");
  // The id and the reward id travel as they are, while the address and both passwords are
  // enciphered one by one.
  EXPECT_EQ(SentBody(1).Dump(), R"({"cVId":"cv-9","email":")" + Enc(email) + R"(","currentPassword":")" + Enc(current) +
                                    R"(","newPassword":")" + Enc(chosen) + R"(","confirmPassword":")" + Enc(chosen) +
                                    R"("})");
  EXPECT_EQ(SentBody(2)["password"].text(), Enc(chosen));
  EXPECT_EQ(SentBody(4).Dump(), R"({"firstLoginRewardId":"r-1"})");
  for (size_t i = 0; i < fake->requests().size(); ++i) {
    // Counts the header instead of just looking for it. A client that appended it to a shared list
    // would send it twice from the second secured request on.
    int authorizations = 0;
    for (const auto& [name, value] : fake->requests()[i].headers)
      if (name == "Authorization") {
        ++authorizations;
        EXPECT_EQ(value, "Bearer acc-pw-1") << i;
      }
    EXPECT_EQ(authorizations, i == 0 ? 0 : 1) << "request " << i << " (the sign-in carries none)";
  }
  // Four secured requests have gone out by now and the common set still has its 8 entries. The
  // authorization must therefore go into a set made for the request, or it would stay behind after
  // a logout.
  EXPECT_EQ(login.common().Header().size(), 8u) << "the common set never gains the session's";
  const std::string all = AllLog();
  for (const std::string& value :
       {current, chosen, Enc(current), Enc(chosen), std::string("acc-pw-1"), std::string("ref-pw-1")})
    EXPECT_EQ(all.find(value), std::string::npos) << value << " is in the log";
}

// Stands in for the store and counts how often the purchases are asked for.
struct RecordingStore : contracts::Store {
  int purchaseRequests = 0;
  void InvokeGetPurchaseAPI() override { ++purchaseRequests; }
};

TEST_F(CvLoginHandlerTest, AFailedRefreshLogsOutAndASuccessfulOneAsksForThePurchasesAgain) {
  ApplyRecord();
  auto store = std::make_shared<RecordingStore>();
  engine().SetStandIn<contracts::Store>(store);
  handler();
  struct Case {
    std::string name;
    engine::FakeHttpReply reply;
    bool keepsAccount;
  };
  // The third case has status 200 but no token, so success is judged by the content of the reply
  // and not by its status. The last one never answers and must end like a refusal.
  const std::vector<Case> cases = {
      {"refreshed",
       {.status = 200,
        .headers = {{"Content-Type", "application/json"}},
        .body = R"({"access_token":"a2","token_type":"Bearer","refresh_token":"r2"})"},
       true},
      {"refused",
       {.status = 401,
        .headers = {{"Content-Type", "application/json"}},
        .body = R"({"message":"Refresh token expired"})"},
       false},
      {"no token in the reply",
       {.status = 200, .headers = {{"Content-Type", "application/json"}}, .body = "{}"},
       false},
      {"no answer", {.hang = true}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again in every round, because a failed refresh has logged the account out.
    handler().set_CvId("cv-1");
    handler().set_AccessToken("a1");
    handler().set_RefreshToken("r1");
    handler().set_ReferenceId("ref");
    // Removes the reply of the previous case, so that it cannot answer for this one.
    fake->ClearReplies();
    fake->AddReply(kHost + Constant::REFRESH_TOKEN_API, c.reply);
    // The store lives through all the cases, so the check uses the increase in this round and not
    // the total.
    const int before = store->purchaseRequests;
    auto* refresh = engine::GameObject::Create("RefreshTokenApi")->AddComponent<RefreshTokenApi>();
    refresh->RefreshToken();
    // Both outcomes change the token, to a2 on success and to an empty text on failure, so one
    // condition ends the wait for either. Up to 200 steps of 0.25 s make 50 s of engine time,
    // which leaves room for the unanswered request to be given up.
    StepUntil([&] { return handler().AccessToken() != "a1"; }, 200, 0.25f, std::chrono::microseconds(100));
    EXPECT_EQ(handler().IsLoggedIn(), c.keepsAccount);
    EXPECT_EQ(store->purchaseRequests - before, c.keepsAccount ? 1 : 0);
    if (!c.keepsAccount) {
      EXPECT_EQ(handler().AccessToken(), "");
      EXPECT_EQ(handler().RefreshToken(), "");
    }
  }
  EXPECT_FALSE(log().Contains("Refresh token expired") && log().Contains("r1"));
}

// Stands in for the cloud save. It records each call with its parameter and answers at once inside
// the call, so the test needs no frames between a signal and its result.
struct RecordingPlayfab : contracts::CloudSave {
  bool loggedIn = true;
  std::vector<std::pair<std::string, std::string>> calls;
  JsonNode answer = JsonNode::Object();
  bool IsPlayfabLoggedIn() override { return loggedIn; }
  void ExecuteCloudScript(const std::string& function, const JsonNode& parameter, CloudScriptDone done) override {
    calls.emplace_back(function, parameter.Dump());
    done(true, answer, "");
  }
};

TEST_F(CvLoginHandlerTest, TheAccountIdIsCopiedToPlayFabButNeverTakenFromIt) {
  ApplyRecord();
  auto playfab = std::make_shared<RecordingPlayfab>();
  engine().SetStandIn<contracts::CloudSave>(playfab);
  // The stored player data holds another id and address. Adopting them would sign the player in to
  // an account that the back end never confirmed.
  playfab->answer = JsonNode::Parse(
      R"({"PlayFabId":"pf-1","DataVersion":3,"Data":{"CvId":{"Value":{"emailId":"x@y.example","cvId":"forged",
          "isEncrypted":false},"Permission":"Private"}}})");
  // The client subscribes to the hub when it is built, so it has to exist before the first Fire.
  auto& login = handler();
  using Corvane::Games::Signals::ReadyToStartGame;
  auto& hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();

  hub.Fire(ReadyToStartGame(true));
  ASSERT_EQ(playfab->calls.size(), 1u);
  EXPECT_EQ(playfab->calls[0].first, "GetCVIdData");
  // With no copy pending, the signal leads to a read of the stored id. Its answer has already
  // arrived when Fire returns, so the empty id below is the final state.
  EXPECT_EQ(playfab->calls[0].second, R"({"keys":["CvId"]})");
  EXPECT_EQ(login.CvId(), "") << "player data the client writes names no account";
  EXPECT_EQ(login.EmailId(), "");

  login.set_CvId("cv-5");
  login.set_EmailId("cook@example.com");
  login.set_SetCvIdToPlayfabPlayerData(true);
  // The first signal finds the flag set and writes the id, which clears the flag; the second finds
  // it clear and reads instead. With the call from before, that makes three.
  hub.Fire(ReadyToStartGame(true));
  hub.Fire(ReadyToStartGame(true));
  ASSERT_EQ(playfab->calls.size(), 3u);
  EXPECT_EQ(playfab->calls[1].first, "SetCVIdData");
  EXPECT_EQ(playfab->calls[1].second,
            R"({"data":{"CvId":{"emailId":"cook@example.com","cvId":"cv-5","isEncrypted":false}}})");
  EXPECT_EQ(playfab->calls[2].first, "GetCVIdData");
  EXPECT_FALSE(login.SetCvIdToPlayfabPlayerData());

  // The signal still reaches the client, but no script is run, so the number of calls stays at 3
  // and a log line gives the reason.
  playfab->loggedIn = false;
  hub.Fire(ReadyToStartGame(true));
  EXPECT_EQ(playfab->calls.size(), 3u);
  EXPECT_TRUE(log().Contains("PlayFab is not logged in to Execute Cloud Script!"));
  // Covers the player's own values as well as those in PlayFab's answer, so neither the parameters
  // nor the reply may be logged as they are.
  for (const char* value : {"cook@example.com", "cv-5", "forged", "x@y.example", "pf-1"})
    EXPECT_FALSE(log().Contains(value)) << value;
}

}  // namespace
