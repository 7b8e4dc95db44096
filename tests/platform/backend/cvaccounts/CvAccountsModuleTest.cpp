// The e-mail account service of the back end over real HTTP: registration
// and sign-in by one-time code, the first-login reward once per account, the
// codes' limits, the refresh token's rotation, the headers and error shape,
// the records it serves, and what never reaches its log or its file.

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "AccountServiceClient.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"

namespace {

using accounttest::AccountServiceTest;
using accounttest::json;
using accounttest::Reply;
using accounttest::SignedIn;
namespace cvaccounts = platform::backend::cvaccounts;
namespace fs = std::filesystem;

void ExpectErrorShape(const Reply& reply, int status, const std::string& errorType, const std::string& field) {
  EXPECT_EQ(reply.status, status) << reply.body.dump();
  ASSERT_TRUE(reply.body.is_object()) << reply.body.dump();
  EXPECT_TRUE(reply.body["timestamp"].is_number_integer());
  EXPECT_TRUE(reply.body["message"].is_string() && !reply.body["message"].get<std::string>().empty());
  EXPECT_EQ(reply.body["errorType"], errorType) << reply.body.dump();
  ASSERT_TRUE(reply.body["errorDetails"].is_array());
  ASSERT_EQ(reply.body["errorDetails"].size(), 1u);
  EXPECT_EQ(reply.body["errorDetails"][0]["field"], field);
  EXPECT_TRUE(reply.body["errorDetails"][0]["description"].is_string());
}

TEST(FieldCipherTest, MatchesAesCbcWithTextKeyAndVectorAndRefusesWhatDoesNotDecipher) {
  // Known answer: openssl enc -aes-256-cbc with the key's and vector's bytes.
  const cvaccounts::CipherSecrets secrets{"0123456789abcdef0123456789abcdef", "fedcba9876543210"};
  EXPECT_EQ(cvaccounts::Encipher(secrets, "player@example.com"), "6txiqBnnL10FEBwpb7b02kU8Spm4e5rNucQGDvpIySU=");
  EXPECT_EQ(cvaccounts::Decipher(secrets, "6txiqBnnL10FEBwpb7b02kU8Spm4e5rNucQGDvpIySU="), "player@example.com");
  EXPECT_FALSE(cvaccounts::Decipher(secrets, "not base64!"));
  EXPECT_FALSE(cvaccounts::Decipher({"0123456789abcdef0123456789abcdeX", "fedcba9876543210"},
                                    "6txiqBnnL10FEBwpb7b02kU8Spm4e5rNucQGDvpIySU="))
      << "another key fails the padding";
  EXPECT_EQ(cvaccounts::Encipher({"short", "fedcba9876543210"}, "x"), "");
  const std::string made = cvaccounts::RandomPrintable(32);
  EXPECT_EQ(made.size(), 32u);
  for (char c : made) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
}

TEST_F(AccountServiceTest, ANewPlayerRegistersVerifiesTheCodeAndLaterLogsInToTheSameAccountWithTheRewardDueOnce) {
  const std::string email = "new.player@example.com";
  Reply known = Post(cvaccounts::kVerifyPlayerPath, {{"mailId", Enc(email)}});
  ASSERT_EQ(known.status, 200) << known.body.dump();
  EXPECT_EQ(known.body["register"], false);
  EXPECT_EQ(known.body["mailId"], Enc(email)) << "the address comes back as it was sent";

  const Reply registered = Register(email);
  ASSERT_EQ(registered.status, 200) << registered.body.dump();
  for (const char* member : {"timestamp", "access_token", "token_type", "refresh_token", "expires_in", "scope",
                             "status", "CVID", "xsolla_access_token"})
    EXPECT_TRUE(registered.body.contains(member)) << member;
  EXPECT_EQ(registered.body["token_type"], "Bearer");
  const std::string cvid = registered.body["CVID"];
  EXPECT_GT(std::stoll(cvid), 100000) << "a number the web shop's cvsId holds";

  const Reply sent = SendCode(cvaccounts::kSendOtpPath, email);
  ASSERT_EQ(sent.status, 200) << sent.body.dump();
  const std::string referenceId = sent.body["referenceId"];
  const std::string code = CodeOf(referenceId);
  ASSERT_EQ(code.size(), 6u) << "the hook got the code";
  const Reply verified = VerifyCode(cvaccounts::kVerifyOtpPath, referenceId, code);
  ASSERT_EQ(verified.status, 200) << verified.body.dump();
  EXPECT_EQ(verified.body["status"], "SUCCESS");
  EXPECT_EQ(verified.body[cvaccounts::kFirstLoginRewardDue], true);
  EXPECT_EQ(Post(cvaccounts::kVerifyPlayerPath, {{"mailId", Enc(email)}}).body["register"], true);

  // A second device logs in: the same account, tokens of its own, no second reward.
  const SignedIn login = LogIn(email);
  EXPECT_EQ(login.accountId, cvid);
  EXPECT_FALSE(login.accessToken.empty());
  EXPECT_NE(login.accessToken, registered.body["access_token"].get<std::string>());
  EXPECT_FALSE(login.rewardDue);
  Start();
  EXPECT_FALSE(LogIn(email).rewardDue) << "the reward stays given across restarts";
  EXPECT_EQ(LogIn("NEW.Player@Example.com ").accountId, cvid) << "the address's case and spaces do not matter";

  // The address is taken now.
  ExpectErrorShape(Register(email), 409, "DUPLICATE_EMAIL", "emailId");
}

TEST_F(AccountServiceTest, EitherVerifyRouteTakesEitherKindOfReferenceAndTheRewardIsDueOnlyOnTheFirst) {
  Register("a@example.com");
  const std::string registration = SendCode(cvaccounts::kSendOtpPath, "a@example.com").body["referenceId"];
  // The registration's code through the login route: signed in at once.
  const Reply viaLogin = VerifyCode(cvaccounts::kVerifyLoginOtpPath, registration, CodeOf(registration));
  ASSERT_EQ(viaLogin.status, 200) << viaLogin.body.dump();
  EXPECT_FALSE(viaLogin.body["access_token"].get<std::string>().empty());
  EXPECT_EQ(viaLogin.body[cvaccounts::kFirstLoginRewardDue], true);
  // A login's code through the registration route.
  const std::string login = SendCode(cvaccounts::kSendLoginOtpPath, "a@example.com").body["referenceId"];
  const Reply viaRegister = VerifyCode(cvaccounts::kVerifyOtpPath, login, CodeOf(login));
  ASSERT_EQ(viaRegister.status, 200) << viaRegister.body.dump();
  EXPECT_EQ(viaRegister.body[cvaccounts::kFirstLoginRewardDue], false);
}

TEST_F(AccountServiceTest, AnAddressRegisteredButNeverVerifiedRegistersAgainAsTheSameAccountAndDropsItsOldTokens) {
  const Reply first = Register("late@example.com", "first-pass");
  const Reply again = Register("late@example.com", "second-pass");
  ASSERT_EQ(again.status, 200) << again.body.dump();
  EXPECT_EQ(again.body["CVID"], first.body["CVID"]);
  const std::string referenceId = SendCode(cvaccounts::kSendOtpPath, "late@example.com").body["referenceId"];
  EXPECT_EQ(VerifyCode(cvaccounts::kVerifyOtpPath, referenceId, CodeOf(referenceId)).status, 200);
  EXPECT_EQ(
      Post(cvaccounts::kRefreshTokenPath, {{"referenceId", referenceId}, {"refreshToken", first.body["refresh_token"]}})
          .status,
      401)
      << "the first registration's tokens are gone";
  EXPECT_EQ(
      Post(cvaccounts::kRefreshTokenPath, {{"referenceId", referenceId}, {"refreshToken", again.body["refresh_token"]}})
          .status,
      200);
}

TEST_F(AccountServiceTest, ACodeIsRefusedWhenWrongExpiredUsedOutOfTriesSupersededOrUnknown) {
  struct Case {
    const char* name;
    // Prepares a code and answers the reference id and the code to send.
    std::function<std::pair<std::string, std::string>(AccountServiceTest&, const std::string& email)> prepare;
    const char* errorType;
    const char* field;
  };
  auto fresh = [](AccountServiceTest& t, const std::string& email) {
    const std::string ref = t.SendCode(cvaccounts::kSendLoginOtpPath, email).body["referenceId"];
    return std::pair{ref, t.CodeOf(ref)};
  };
  auto wrong = [](const std::string& code) { return std::string(code == "000000" ? "111111" : "000000"); };
  const std::vector<Case> cases{
      {"wrong",
       [&](auto& t, auto& e) {
         auto [r, c] = fresh(t, e);
         return std::pair{r, wrong(c)};
       },
       "INVALID_OTP", "otp"},
      {"expired",
       [&](auto& t, auto& e) {
         auto p = fresh(t, e);
         t.clock_->SetOffsetSeconds(t.clock_->offsetSeconds() + cvaccounts::kCodeSeconds + 1);
         return p;
       },
       "OTP_EXPIRED", "otp"},
      {"used",
       [&](auto& t, auto& e) {
         auto p = fresh(t, e);
         EXPECT_EQ(t.VerifyCode(cvaccounts::kVerifyLoginOtpPath, p.first, p.second).status, 200);
         return p;
       },
       "OTP_ALREADY_USED", "otp"},
      {"out of tries",
       [&](auto& t, auto& e) {
         auto p = fresh(t, e);
         for (int i = 0; i < cvaccounts::kCodeTries; ++i)
           EXPECT_EQ(t.VerifyCode(cvaccounts::kVerifyLoginOtpPath, p.first, wrong(p.second)).status, 400);
         return p;  // the right code, too late
       },
       "OTP_ATTEMPTS_EXCEEDED", "otp"},
      {"superseded by a resend",
       [&](auto& t, auto& e) {
         auto p = fresh(t, e);
         fresh(t, e);
         return p;
       },
       "OTP_EXPIRED", "otp"},
      {"unknown reference",
       [&](auto&, auto&) {
         return std::pair<std::string, std::string>{"nope", "123456"};
       },
       "INVALID_REFERENCE", "referenceId"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string email = "codes" + std::to_string(n++) + "@example.com";
    RegisterAndVerify(email);
    const auto [referenceId, code] = c.prepare(*this, email);
    for (const char* path : {cvaccounts::kVerifyOtpPath, cvaccounts::kVerifyLoginOtpPath})
      ExpectErrorShape(VerifyCode(path, referenceId, code), 400, c.errorType, c.field);
    clock_->SetOffsetSeconds(0);
  }
}

TEST_F(AccountServiceTest, AnAccountIsSentABoundedNumberOfCodesAnHour) {
  RegisterAndVerify("busy@example.com");  // its first code
  for (int i = 1; i < cvaccounts::kCodesPerWindow; ++i)
    ASSERT_EQ(SendCode(i % 2 ? cvaccounts::kSendLoginOtpPath : cvaccounts::kSendOtpPath, "busy@example.com").status,
              200);
  ExpectErrorShape(SendCode(cvaccounts::kSendLoginOtpPath, "busy@example.com"), 429, "TOO_MANY_REQUESTS",
                   "contactDetail");
  RegisterAndVerify("other@example.com");  // another account is not held up
  clock_->SetOffsetSeconds(cvaccounts::kCodeWindowSeconds + 1);
  EXPECT_EQ(SendCode(cvaccounts::kSendLoginOtpPath, "busy@example.com").status, 200);
}

TEST_F(AccountServiceTest, TheRefreshTokenRotatesAndIsRefusedWhenUsedExpiredOrSentWithAnotherAccountsReference) {
  const SignedIn a = RegisterAndVerify("a@example.com");
  const SignedIn b = RegisterAndVerify("b@example.com");
  const Reply refreshed =
      Post(cvaccounts::kRefreshTokenPath, {{"referenceId", a.referenceId}, {"refreshToken", a.refreshToken}});
  ASSERT_EQ(refreshed.status, 200) << refreshed.body.dump();
  for (const char* member : {"timestamp", "expires_in", "access_token", "token_type", "refresh_token", "scope"})
    EXPECT_TRUE(refreshed.body.contains(member)) << member;
  EXPECT_NE(refreshed.body["refresh_token"], a.refreshToken);
  EXPECT_NE(refreshed.body["access_token"], a.accessToken);

  ExpectErrorShape(
      Post(cvaccounts::kRefreshTokenPath, {{"referenceId", a.referenceId}, {"refreshToken", a.refreshToken}}), 401,
      "INVALID_REFRESH_TOKEN", "refreshToken");
  ExpectErrorShape(
      Post(cvaccounts::kRefreshTokenPath, {{"referenceId", a.referenceId}, {"refreshToken", b.refreshToken}}), 401,
      "INVALID_REFERENCE", "referenceId");
  const std::string latest = refreshed.body["refresh_token"];
  clock_->SetOffsetSeconds(cvaccounts::kRefreshTokenSeconds + 1);
  ExpectErrorShape(Post(cvaccounts::kRefreshTokenPath, {{"referenceId", a.referenceId}, {"refreshToken", latest}}), 401,
                   "REFRESH_TOKEN_EXPIRED", "refreshToken");
}

TEST_F(AccountServiceTest, RequestsWithoutTheirHeadersOrWithUnreadableFieldsAnswerTheErrorShape) {
  httplib::Headers noGame = CommonHeaders();
  noGame.erase("GAME_ID");
  ExpectErrorShape(Post(cvaccounts::kVerifyPlayerPath, {{"mailId", Enc("a@example.com")}}, noGame), 400, "BAD_REQUEST",
                   "GAME_ID");
  ExpectErrorShape(
      Post(cvaccounts::kVerifyPlayerPath, {{"mailId", Enc("a@example.com")}}, CommonHeaders(), "text/plain"), 400,
      "BAD_REQUEST", "Content-Type");
  EXPECT_EQ(Post(cvaccounts::kVerifyPlayerPath, {{"mailId", Enc("a@example.com")}}, CommonHeaders(),
                 "application/json; charset=utf-8")
                .status,
            200);
  ExpectErrorShape(Post(cvaccounts::kVerifyPlayerPath, {{"mailId", "a@example.com"}}), 400, "DECRYPTION_FAILED",
                   "mailId");
  ExpectErrorShape(Post(cvaccounts::kVerifyPlayerPath, {{"mailId", Enc("not-an-address")}}), 400, "INVALID_EMAIL",
                   "mailId");
  ExpectErrorShape(Post(cvaccounts::kSendOtpPath, {{"contactType", 1}, {"contactDetail", Enc("a@example.com")}}), 400,
                   "BAD_REQUEST", "contactType");
  ExpectErrorShape(SendCode(cvaccounts::kSendLoginOtpPath, "nobody@example.com"), 404, "USER_NOT_FOUND",
                   "contactDetail");
  ExpectErrorShape(Post(cvaccounts::kRegisterPath,
                        {{"emailId", Enc("a@example.com")}, {"password", Enc("one")}, {"confirmPassword", Enc("two")}}),
                   400, "PASSWORD_MISMATCH", "confirmPassword");
  for (const char* path : {cvaccounts::kLoginPath, cvaccounts::kChangePasswordPath, cvaccounts::kUpdateUserPath})
    ExpectErrorShape(Post(path, json::object()), 404, "NOT_SUPPORTED", "path");
}

TEST_F(AccountServiceTest, TheServedRecordsCarryThisBackEndsAddressAndItsSecretsLastSwitchedOnAndKeepTheRest) {
  std::string address = backend_->baseUrl();
  address.pop_back();  // without the trailing "/"
  const json records = ServedRecords();
  const json login = json::parse(records["CV_Login"].get<std::string>());
  EXPECT_EQ(login["runningStatus"], false) << "no experiment is made up for the game's analytics";
  EXPECT_EQ(login["experimentData"]["isActive"], true);
  EXPECT_EQ(login["experimentData"]["isRewardEnabled"], true);
  EXPECT_EQ(login["experimentData"]["hostUrl"], address);
  EXPECT_EQ(login["experimentData"]["secretKey"].get<std::string>().size(), cvaccounts::kCipherKeyLength);
  EXPECT_EQ(login["experimentData"]["ivKey"].get<std::string>().size(), cvaccounts::kCipherVectorLength);
  EXPECT_EQ(login["experimentData"]["gemsAmount"], 5);
  EXPECT_EQ(login["experimentData"]["gameID"], "TRV");
  const json shop = json::parse(records["Xsolla"].get<std::string>());
  EXPECT_EQ(shop["runningStatus"], false);
  EXPECT_EQ(shop["experimentData"]["enableFeature"], true);
  EXPECT_EQ(shop["experimentData"]["baseUrl"], address);
  EXPECT_EQ(shop["experimentData"]["unlockAtXp"], 6);
  EXPECT_EQ(shop["experimentData"]["ivKey"].get<std::string>().size(), cvaccounts::kCipherVectorLength);
  // The game's log previews the first characters of a fetched record: the
  // secrets come after every other member, the authored order kept.
  for (const char* key : {"CV_Login", "Xsolla"}) {
    const nlohmann::ordered_json data =
        nlohmann::ordered_json::parse(records[key].get<std::string>())["experimentData"];
    std::vector<std::string> names;
    for (const auto& item : data.items()) names.push_back(item.key());
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[names.size() - 2], "secretKey") << key;
    EXPECT_EQ(names.back(), "ivKey") << key;
    EXPECT_EQ(names.front(), key == std::string("CV_Login") ? "isActive" : "enableFeature") << key;
  }

  // The same secrets for the same data folder after a restart, other ones
  // for another folder.
  const auto before = std::pair{accountCipher_.key, webShopCipher_.key};
  Start();
  EXPECT_EQ(std::pair(accountCipher_.key, webShopCipher_.key), before);
  EXPECT_NE(accountCipher_.key, webShopCipher_.key);
  backend_.reset();
  fs::remove_all(temp_ / "data");
  Start();
  EXPECT_NE(accountCipher_.key, before.first);

  // A missing record stays missing: the game then keeps the feature off.
  platform::backend::remoteconfig::RemoveValue(backend_->database(), "CV_Login");
  EXPECT_FALSE(ServedRecords().contains("CV_Login"));
}

TEST_F(AccountServiceTest, TheLogAndTheDataFileHoldNoAddressPasswordOrTokenAndTheLogNamesEachCodeOnceByReference) {
  const fs::path codeFile = temp_ / "play" / "otp.txt";
  Start(codeFile.string());
  const std::string email = "secret.person@example.com";
  const std::string password = "Hunter2-password";
  const SignedIn signedIn = RegisterAndVerify(email, password);
  const SignedIn login = LogIn(email);
  const Reply refreshed =
      Post(cvaccounts::kRefreshTokenPath, {{"referenceId", login.referenceId}, {"refreshToken", login.refreshToken}});
  ASSERT_EQ(refreshed.status, 200);

  const std::string lastCode = CodeOf(login.referenceId);
  std::ifstream file(codeFile);
  std::string fileText((std::istreambuf_iterator<char>(file)), {});
  EXPECT_EQ(fileText, lastCode + "\n") << "the latest code alone";
  struct stat info {};
  ASSERT_EQ(::stat(codeFile.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600);

  const std::vector<std::string> secrets{email,
                                         password,
                                         signedIn.accessToken,
                                         signedIn.refreshToken,
                                         login.accessToken,
                                         login.refreshToken,
                                         refreshed.body["access_token"],
                                         refreshed.body["refresh_token"],
                                         accountCipher_.key,
                                         accountCipher_.vector};
  const std::vector<std::string> log = Log();
  for (const std::string& line : log)
    for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  for (const std::string& reference : {signedIn.referenceId, login.referenceId}) {
    const std::string code = CodeOf(reference);
    int withCode = 0;
    for (const std::string& line : log) {
      if (line.find(code) == std::string::npos) continue;
      ++withCode;
      EXPECT_NE(line.find("for reference " + reference), std::string::npos) << line;
    }
    EXPECT_EQ(withCode, 1) << "one line names the code, by its reference";
  }

  backend_.reset();
  std::string bytes;
  for (const auto& entry : fs::directory_iterator(temp_ / "data")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    bytes.append(std::istreambuf_iterator<char>(in), {});
  }
  for (const std::string& secret : secrets) {
    if (secret == accountCipher_.key || secret == accountCipher_.vector) continue;  // kept, as the game needs them
    EXPECT_EQ(bytes.find(secret), std::string::npos) << "the data file holds " << secret;
  }
  EXPECT_EQ(bytes.find(lastCode), std::string::npos);
}

}  // namespace
