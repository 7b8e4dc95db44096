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

// Checks the one error body the service's routes share: a time, a message, a type and exactly one
// detail that names the field at fault. An ASSERT in here leaves only this helper, so the calling
// test goes on to its next check.
void ExpectErrorShape(const Reply& reply, int status, const std::string& errorType, const std::string& field) {
  EXPECT_EQ(reply.status, status) << reply.body.dump();
  ASSERT_TRUE(reply.body.is_object()) << reply.body.dump();
  EXPECT_TRUE(reply.body["timestamp"].is_number_integer());
  EXPECT_TRUE(reply.body["message"].is_string() && !reply.body["message"].get<std::string>().empty());
  EXPECT_EQ(reply.body["errorType"], errorType) << reply.body.dump();
  ASSERT_TRUE(reply.body["errorDetails"].is_array());
  // The size is settled first, as the next lines index the first detail.
  ASSERT_EQ(reply.body["errorDetails"].size(), 1u);
  EXPECT_EQ(reply.body["errorDetails"][0]["field"], field);
  EXPECT_TRUE(reply.body["errorDetails"][0]["description"].is_string());
}

// Pins the cipher to an outside result, so that a change to both directions at once, which a round
// trip alone would pass, is noticed.
TEST(FieldCipherTest, MatchesAesCbcWithTextKeyAndVectorAndRefusesWhatDoesNotDecipher) {
  // Known answer: openssl enc -aes-256-cbc with the key's and vector's bytes.
  const cvaccounts::CipherSecrets secrets{"0123456789abcdef0123456789abcdef", "fedcba9876543210"};
  // The address has 18 bytes; padded to whole blocks of 16 it becomes 32, and base64 makes 44
  // characters of those.
  EXPECT_EQ(cvaccounts::Encipher(secrets, "player@example.com"), "6tdnpZbdW01WYZvcm4g82rP3Qwm2r9yWtiMCHukDpSG=");
  EXPECT_EQ(cvaccounts::Decipher(secrets, "6tdnpZbdW01WYZvcm4g82rP3Qwm2r9yWtiMCHukDpSG="), "player@example.com");
  // The space and the exclamation mark are outside the base64 alphabet, so this is refused before
  // any deciphering could succeed.
  EXPECT_FALSE(cvaccounts::Decipher(secrets, "not base64!"));
  EXPECT_FALSE(cvaccounts::Decipher({"0123456789abcdef0123456789abcdeX", "fedcba9876543210"},
                                    "6tdnpZbdW01WYZvcm4g82rP3Qwm2r9yWtiMCHukDpSG="))
      << "another key fails the padding";
  // A key of the wrong length gives an empty string and no exception, so a caller has to look at
  // the result.
  EXPECT_EQ(cvaccounts::Encipher({"short", "fedcba9876543210"}, "x"), "");
  const std::string made = cvaccounts::RandomPrintable(32);
  EXPECT_EQ(made.size(), 32u);
  // Letters and digits alone need no escaping in the records, where the secrets sit in JSON text
  // inside JSON. The cast matters because isalnum is undefined for negative char values.
  for (char c : made) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
}

// Follows one address from unknown to registered, verified and signed in from two devices. The
// steps build on each other: the reward is reported only after the second device's sign-in, so
// that device is refused the offer while it is still open.
TEST_F(AccountServiceTest, ANewPlayerRegistersVerifiesTheCodeAndLaterLogsInToTheSameAccountWithTheRewardDueOnce) {
  const std::string email = "new.player@example.com";
  Reply known = Post(cvaccounts::kVerifyPlayerPath, {{"mailId", Enc(email)}});
  ASSERT_EQ(known.status, 200) << known.body.dump();
  EXPECT_EQ(known.body["register"], false);
  // Comparing enciphered texts works because the same secrets turn the same address into the same
  // text.
  EXPECT_EQ(known.body["mailId"], Enc(email)) << "the address comes back as it was sent";

  const Reply registered = Register(email);
  ASSERT_EQ(registered.status, 200) << registered.body.dump();
  // Checks that the members are there, not what they hold.
  for (const char* member : {"timestamp", "access_token", "token_type", "refresh_token", "expires_in", "scope",
                             "status", "CVID", "xsolla_access_token"})
    EXPECT_TRUE(registered.body.contains(member)) << member;
  EXPECT_EQ(registered.body["token_type"], "Bearer");
  const std::string cvid = registered.body["CVID"];
  // The id travels as text but has to be all of a number's digits: stoll throws when no number can
  // be read from it.
  EXPECT_GT(std::stoll(cvid), 100000) << "a number the web shop's cvsId holds";

  const Reply sent = SendCode(cvaccounts::kSendOtpPath, email);
  ASSERT_EQ(sent.status, 200) << sent.body.dump();
  const std::string referenceId = sent.body["referenceId"];
  const std::string code = CodeOf(referenceId);
  // Asserted before the code is used, as CodeOf() answers an empty string when the hook was not
  // called.
  ASSERT_EQ(code.size(), 6u) << "the hook got the code";
  const Reply verified = VerifyCode(cvaccounts::kVerifyOtpPath, referenceId, code);
  ASSERT_EQ(verified.status, 200) << verified.body.dump();
  EXPECT_EQ(verified.body["status"], "SUCCESS");
  EXPECT_EQ(verified.body[cvaccounts::kFirstLoginRewardDue], true);
  // The same question that answered false at the start of the test, now that the address is
  // verified.
  EXPECT_EQ(Post(cvaccounts::kVerifyPlayerPath, {{"mailId", Enc(email)}}).body["register"], true);

  // A second device logs in: the same account, tokens of its own, no second reward.
  const SignedIn login = LogIn(email, "device-2");
  EXPECT_EQ(login.accountId, cvid);
  EXPECT_FALSE(login.accessToken.empty());
  // The registration's access token is compared because both sessions belong to one account and
  // must not share it.
  EXPECT_NE(login.accessToken, registered.body["access_token"].get<std::string>());
  // Not yet applied at this point, so the refusal comes from the device being another one than the
  // first.
  EXPECT_FALSE(login.rewardDue);
  // The first device reports the reward applied: given, for every device.
  const std::string rewardId = verified.body[cvaccounts::kFirstLoginRewardId];
  // LogIn() without a device is "device-1" again, the one the offer was made to.
  EXPECT_EQ(RewardApplied(LogIn(email), rewardId).body["applied"], true);
  // Restarts on the same data folder, so what follows can only come from what was stored there.
  Start();
  EXPECT_FALSE(LogIn(email).rewardDue) << "the reward stays given across restarts";
  // Capitals and a trailing space lead to the account registered in lower case, so the address is
  // brought to one form before it is looked up.
  EXPECT_EQ(LogIn("NEW.Player@Example.com ").accountId, cvid) << "the address's case and spaces do not matter";

  // The address is taken now.
  ExpectErrorShape(Register(email), 409, "DUPLICATE_EMAIL", "emailId");
}

// The route a code is sent to does not have to match the route that made it. Both directions are
// tried on one account, and the reward's id has to stay the same between them.
TEST_F(AccountServiceTest, EitherVerifyRouteTakesEitherKindOfReferenceAndOffersTheSameRewardUntilItIsApplied) {
  Register("a@example.com");
  const std::string registration = SendCode(cvaccounts::kSendOtpPath, "a@example.com").body["referenceId"];
  // The registration's code through the login route: signed in at once.
  const Reply viaLogin = VerifyCode(cvaccounts::kVerifyLoginOtpPath, registration, CodeOf(registration));
  ASSERT_EQ(viaLogin.status, 200) << viaLogin.body.dump();
  // The conversion to a string throws for any other type, so this also checks that the token is
  // text.
  EXPECT_FALSE(viaLogin.body["access_token"].get<std::string>().empty());
  EXPECT_EQ(viaLogin.body[cvaccounts::kFirstLoginRewardDue], true);
  const std::string rewardId = viaLogin.body[cvaccounts::kFirstLoginRewardId];
  EXPECT_FALSE(rewardId.empty());
  // A login's code through the registration route: the same offer, not yet applied.
  const std::string login = SendCode(cvaccounts::kSendLoginOtpPath, "a@example.com").body["referenceId"];
  // The first verification handed the offer out already; it is still due here because nobody has
  // reported it applied.
  const Reply viaRegister = VerifyCode(cvaccounts::kVerifyOtpPath, login, CodeOf(login));
  ASSERT_EQ(viaRegister.status, 200) << viaRegister.body.dump();
  EXPECT_EQ(viaRegister.body[cvaccounts::kFirstLoginRewardDue], true);
  EXPECT_EQ(viaRegister.body[cvaccounts::kFirstLoginRewardId], rewardId);
}

// An unverified address may be registered once more, which keeps the account id but replaces the
// tokens. DUPLICATE_EMAIL is the answer only for an address that has been verified.
TEST_F(AccountServiceTest, AnAddressRegisteredButNeverVerifiedRegistersAgainAsTheSameAccountAndDropsItsOldTokens) {
  const Reply first = Register("late@example.com", "first-pass");
  const Reply again = Register("late@example.com", "second-pass");
  ASSERT_EQ(again.status, 200) << again.body.dump();
  EXPECT_EQ(again.body["CVID"], first.body["CVID"]);
  // The reference belongs to the one account both registrations share, so the two refreshes below
  // differ in nothing but the token.
  const std::string referenceId = SendCode(cvaccounts::kSendOtpPath, "late@example.com").body["referenceId"];
  EXPECT_EQ(VerifyCode(cvaccounts::kVerifyOtpPath, referenceId, CodeOf(referenceId)).status, 200);
  EXPECT_EQ(
      Post(cvaccounts::kRefreshTokenPath, {{"referenceId", referenceId}, {"refreshToken", first.body["refresh_token"]}})
          .status,
      401)
      << "the first registration's tokens are gone";
  // The refused attempt above must not have harmed the valid token, which is why this one comes
  // second.
  EXPECT_EQ(
      Post(cvaccounts::kRefreshTokenPath, {{"referenceId", referenceId}, {"refreshToken", again.body["refresh_token"]}})
          .status,
      200);
}

// A table of the ways a code goes bad. Each row brings a code into its state and names the error
// type and field; the loop then sends the code to both verify routes and expects the same answer
// from each.
TEST_F(AccountServiceTest, ACodeIsRefusedWhenWrongExpiredUsedOutOfTriesSupersededOrUnknown) {
  struct Case {
    const char* name;
    // Prepares a code and answers the reference id and the code to send.
    std::function<std::pair<std::string, std::string>(AccountServiceTest&, const std::string& email)> prepare;
    const char* errorType;
    const char* field;
  };
  // Sends a login code and reads it back from the hook, so a row starts from a reference and code
  // that would be accepted as they are.
  auto fresh = [](AccountServiceTest& t, const std::string& email) {
    const std::string ref = t.SendCode(cvaccounts::kSendLoginOtpPath, email).body["referenceId"];
    return std::pair{ref, t.CodeOf(ref)};
  };
  // Stays wrong whatever code was drawn: "482913" gives "000000", and a drawn "000000" gives
  // "111111".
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
         // One second past the code's life, counted from the offset in force.
         t.clock_->SetOffsetSeconds(t.clock_->offsetSeconds() + cvaccounts::kCodeSeconds + 1);
         return p;
       },
       "OTP_EXPIRED", "otp"},
      {"used",
       [&](auto& t, auto& e) {
         auto p = fresh(t, e);
         // The first use has to succeed, or the row would test some other refusal.
         EXPECT_EQ(t.VerifyCode(cvaccounts::kVerifyLoginOtpPath, p.first, p.second).status, 200);
         return p;
       },
       "OTP_ALREADY_USED", "otp"},
      {"out of tries",
       [&](auto& t, auto& e) {
         auto p = fresh(t, e);
         for (int i = 0; i < cvaccounts::kCodeTries; ++i)
           EXPECT_EQ(t.VerifyCode(cvaccounts::kVerifyLoginOtpPath, p.first, wrong(p.second)).status, 400);
         // Uses up the tries with wrong codes, then hands back the right one: it must be refused
         // because of the count and not because it does not match.
         return p;  // the right code, too late
       },
       "OTP_ATTEMPTS_EXCEEDED", "otp"},
      {"superseded by a resend",
       [&](auto& t, auto& e) {
         auto p = fresh(t, e);
         // The second code replaces the first. The old one is answered as expired, the same type
         // as for a code that ran out of time.
         fresh(t, e);
         return p;
       },
       "OTP_EXPIRED", "otp"},
      {"unknown reference",
       [&](auto&, auto&) {
         // No code is sent for this row, so the reference itself is unknown and the error names
         // referenceId instead of otp.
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
    // The second route sees the same reference after the first has refused it, so a refusal must
    // not turn into another kind of error on the next request.
    for (const char* path : {cvaccounts::kVerifyOtpPath, cvaccounts::kVerifyLoginOtpPath})
      ExpectErrorShape(VerifyCode(path, referenceId, code), 400, c.errorType, c.field);
    // Takes back the shift of the "expired" row, so the later rows run at the plain time again.
    clock_->SetOffsetSeconds(0);
  }
}

// The limit counts per account and over both send routes together.
TEST_F(AccountServiceTest, AnAccountIsSentABoundedNumberOfCodesAnHour) {
  RegisterAndVerify("busy@example.com");  // its first code
  // Starts at 1 because RegisterAndVerify() has sent one code already; the loop brings the sum to
  // exactly kCodesPerWindow. The routes alternate: i = 1 takes the login route, i = 2 the
  // registration route, so two separate counts would not reach the limit.
  for (int i = 1; i < cvaccounts::kCodesPerWindow; ++i)
    ASSERT_EQ(SendCode(i % 2 ? cvaccounts::kSendLoginOtpPath : cvaccounts::kSendOtpPath, "busy@example.com").status,
              200);
  // The first code beyond the limit is the one refused.
  ExpectErrorShape(SendCode(cvaccounts::kSendLoginOtpPath, "busy@example.com"), 429, "TOO_MANY_REQUESTS",
                   "contactDetail");
  RegisterAndVerify("other@example.com");  // another account is not held up
  // A second past the window the early codes no longer count.
  clock_->SetOffsetSeconds(cvaccounts::kCodeWindowSeconds + 1);
  EXPECT_EQ(SendCode(cvaccounts::kSendLoginOtpPath, "busy@example.com").status, 200);
}

// Each refresh replaces the token it was given. The refusals are told apart by their error type: a
// used token, a token under a foreign reference, and a token that is too old.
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

  // Same reference and same token as the refresh that has just succeeded, so only the earlier use
  // can be the reason.
  ExpectErrorShape(
      Post(cvaccounts::kRefreshTokenPath, {{"referenceId", a.referenceId}, {"refreshToken", a.refreshToken}}), 401,
      "INVALID_REFRESH_TOKEN", "refreshToken");
  // The token of b is unused and valid by itself; the mismatch is blamed on the reference, not on
  // the token.
  ExpectErrorShape(
      Post(cvaccounts::kRefreshTokenPath, {{"referenceId", a.referenceId}, {"refreshToken", b.refreshToken}}), 401,
      "INVALID_REFERENCE", "referenceId");
  // The newest token, not used so far, so that its age is the only thing wrong with it.
  const std::string latest = refreshed.body["refresh_token"];
  clock_->SetOffsetSeconds(cvaccounts::kRefreshTokenSeconds + 1);
  ExpectErrorShape(Post(cvaccounts::kRefreshTokenPath, {{"referenceId", a.referenceId}, {"refreshToken", latest}}), 401,
                   "REFRESH_TOKEN_EXPIRED", "refreshToken");
}

// Each request has one thing wrong, and the error has to name exactly that header or member. No
// account is registered in this test, so these checks must answer before any look at an account's
// password.
TEST_F(AccountServiceTest, RequestsWithoutTheirHeadersOrWithUnreadableFieldsAnswerTheErrorShape) {
  httplib::Headers noGame = CommonHeaders();
  noGame.erase("GAME_ID");
  ExpectErrorShape(Post(cvaccounts::kVerifyPlayerPath, {{"mailId", Enc("a@example.com")}}, noGame), 400, "BAD_REQUEST",
                   "GAME_ID");
  ExpectErrorShape(
      Post(cvaccounts::kVerifyPlayerPath, {{"mailId", Enc("a@example.com")}}, CommonHeaders(), "text/plain"), 400,
      "BAD_REQUEST", "Content-Type");
  // A parameter after the media type is allowed, so the header cannot be compared as a whole
  // string.
  EXPECT_EQ(Post(cvaccounts::kVerifyPlayerPath, {{"mailId", Enc("a@example.com")}}, CommonHeaders(),
                 "application/json; charset=utf-8")
                .status,
            200);
  // Sent in the clear: the failure is one of deciphering. The next request deciphers well and
  // fails only on what it contains.
  ExpectErrorShape(Post(cvaccounts::kVerifyPlayerPath, {{"mailId", "a@example.com"}}), 400, "DECRYPTION_FAILED",
                   "mailId");
  ExpectErrorShape(Post(cvaccounts::kVerifyPlayerPath, {{"mailId", Enc("not-an-address")}}), 400, "INVALID_EMAIL",
                   "mailId");
  // A number where text belongs has to give the error shape too, not a failed conversion.
  ExpectErrorShape(Post(cvaccounts::kSendOtpPath, {{"contactType", 1}, {"contactDetail", Enc("a@example.com")}}), 400,
                   "BAD_REQUEST", "contactType");
  // A well-formed request this time; it fails because the address has no account.
  ExpectErrorShape(SendCode(cvaccounts::kSendLoginOtpPath, "nobody@example.com"), 404, "USER_NOT_FOUND",
                   "contactDetail");
  ExpectErrorShape(Post(cvaccounts::kRegisterPath,
                        {{"emailId", Enc("a@example.com")}, {"password", Enc("one")}, {"confirmPassword", Enc("two")}}),
                   400, "PASSWORD_MISMATCH", "confirmPassword");
  for (const char* path : {cvaccounts::kChangePasswordPath, cvaccounts::kUpdateUserPath,
                           cvaccounts::kFirstLoginRewardPath, cvaccounts::kFirstLoginRewardAppliedPath}) {
    // The bodies are empty, yet the answer is 401 and not a complaint about a missing member: the
    // token is checked before the body.
    ExpectErrorShape(Post(path, json::object()), 401, "UNAUTHORIZED", "Authorization");
    ExpectErrorShape(Post(path, json::object(), Secured("not-a-token")), 401, "UNAUTHORIZED", "Authorization");
  }
  // The address is unknown as well, but the missing password is reported first with 400; the 401
  // for bad credentials comes only after the fields are read.
  ExpectErrorShape(Post(cvaccounts::kLoginPath, {{"emailId", Enc("a@example.com")}}), 400, "BAD_REQUEST", "password");
  ExpectErrorShape(Post(cvaccounts::kLoginPath, {{"emailId", Enc("a@example.com")}, {"password", "plain"}}), 400,
                   "DECRYPTION_FAILED", "password");
}

// Compares the served records with the ones SetUp() wrote: the switches, address and secrets are
// filled in, the other values pass through as authored. It then checks which data the secrets
// depend on.
TEST_F(AccountServiceTest, TheServedRecordsCarryThisBackEndsAddressAndItsSecretsLastSwitchedOnAndKeepTheRest) {
  std::string address = backend_->baseUrl();
  address.pop_back();  // without the trailing "/"
  const json records = ServedRecords();
  const json login = json::parse(records["CV_Login"].get<std::string>());
  EXPECT_EQ(login["runningStatus"], false) << "no experiment is made up for the game's analytics";
  EXPECT_EQ(login["experimentData"]["isActive"], true);
  EXPECT_EQ(login["experimentData"]["isRewardEnabled"], true);
  EXPECT_EQ(login["experimentData"]["hostUrl"], address);
  // The authored file has both secrets empty, so these lengths come from what the back end put in.
  EXPECT_EQ(login["experimentData"]["secretKey"].get<std::string>().size(), cvaccounts::kCipherKeyLength);
  EXPECT_EQ(login["experimentData"]["ivKey"].get<std::string>().size(), cvaccounts::kCipherVectorLength);
  // Authored values, as is unlockAtXp below: filling in the record must not drop or reset them.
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
    // The plain json type sorts its members by name, which would hide the order this checks;
    // ordered_json keeps the order of the text.
    const nlohmann::ordered_json data =
        nlohmann::ordered_json::parse(records[key].get<std::string>())["experimentData"];
    std::vector<std::string> names;
    for (const auto& item : data.items()) names.push_back(item.key());
    // Guards the index size() - 2 below and makes sure something stands before the secrets.
    ASSERT_GE(names.size(), 3u);
    // The authored orders differ from this: "CV_Login" has members after its secrets, and "Xsolla"
    // has ivKey before secretKey with siteUrl behind them. The back end therefore has to move the
    // secrets, and not just fill them in place.
    EXPECT_EQ(names[names.size() - 2], "secretKey") << key;
    EXPECT_EQ(names.back(), "ivKey") << key;
    // The key is a const char*, so one side is made a std::string; comparing two pointers would
    // not compare the text.
    EXPECT_EQ(names.front(), key == std::string("CV_Login") ? "isActive" : "enableFeature") << key;
  }

  // The same secrets for the same data folder after a restart, other ones
  // for another folder.
  const auto before = std::pair{accountCipher_.key, webShopCipher_.key};
  // Start() reads the ciphers anew from the served records, so the next line compares fresh values
  // with the saved ones.
  Start();
  EXPECT_EQ(std::pair(accountCipher_.key, webShopCipher_.key), before);
  EXPECT_NE(accountCipher_.key, webShopCipher_.key);
  // The back end is closed before its data folder is deleted under it. The start after that finds
  // no data and has to make new secrets.
  backend_.reset();
  fs::remove_all(temp_ / "data");
  Start();
  EXPECT_NE(accountCipher_.key, before.first);

  // A missing record stays missing: the game then keeps the feature off.
  platform::backend::remoteconfig::RemoveValue(backend_->database(), "CV_Login");
  // The value was taken out of the running back end's database, with no restart, so the next fetch
  // must show it gone.
  EXPECT_FALSE(ServedRecords().contains("CV_Login"));
}

// Runs a registration, a sign-in and a refresh, then searches the log lines and the raw bytes of
// the data files for the values used on the way.
TEST_F(AccountServiceTest, TheLogAndTheDataFileHoldNoAddressPasswordOrTokenAndTheLogNamesNoCode) {
  // Nothing here creates the "play" folder, so the back end has to make it for the code file.
  const fs::path codeFile = temp_ / "play" / "otp.txt";
  // Replaces the back end SetUp() started, which was given no code file. The log keeps the lines
  // of both.
  Start(codeFile.string());
  const std::string email = "secret.person@example.com";
  const std::string password = "Hunter2-password";
  const SignedIn signedIn = RegisterAndVerify(email, password);
  const SignedIn login = LogIn(email);
  const Reply refreshed =
      Post(cvaccounts::kRefreshTokenPath, {{"referenceId", login.referenceId}, {"refreshToken", login.refreshToken}});
  ASSERT_EQ(refreshed.status, 200);

  // The login's code was sent after the registration's, so it is the one the file has to hold.
  const std::string lastCode = CodeOf(login.referenceId);
  std::ifstream file(codeFile);
  std::string fileText((std::istreambuf_iterator<char>(file)), {});
  // Compares the whole content: with codes appended instead of replaced, the registration's code
  // would still stand in front.
  EXPECT_EQ(fileText, lastCode + "\n") << "the latest code alone";
  struct stat info {};
  ASSERT_EQ(::stat(codeFile.c_str(), &info), 0);
  // The mask leaves the permission bits and drops the file type; 0600 lets only the owner read and
  // write.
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
  // A copy taken once, so each secret is looked for in the same set of lines.
  const std::vector<std::string> log = Log();
  for (const std::string& line : log)
    for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  for (const std::string& reference : {signedIn.referenceId, login.referenceId}) {
    const std::string code = CodeOf(reference);
    int sent = 0;
    for (const std::string& line : log) {
      EXPECT_EQ(line.find(code), std::string::npos) << "a one-time code reached the log: " << line;
      // Looks for the reference id in the line, since that is how a reader of the log can tell
      // which sending it means without seeing the code.
      if (line.find("one-time code sent for reference " + reference) != std::string::npos) ++sent;
    }
    EXPECT_EQ(sent, 1) << "one line tells the code was sent, by its reference";
  }

  // Closed first, so the files are read in the state the back end leaves behind.
  backend_.reset();
  std::string bytes;
  for (const auto& entry : fs::directory_iterator(temp_ / "data")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // The files are joined into one string, so the search does not depend on which file of the
    // folder holds what.
    bytes.append(std::istreambuf_iterator<char>(in), {});
  }
  for (const std::string& secret : secrets) {
    if (secret == accountCipher_.key || secret == accountCipher_.vector) continue;  // kept, as the game needs them
    EXPECT_EQ(bytes.find(secret), std::string::npos) << "the data file holds " << secret;
  }
  // The code file lies outside the data folder, so finding the code here would mean the data
  // itself keeps it in the clear.
  EXPECT_EQ(bytes.find(lastCode), std::string::npos);
}

// The second half sends three different failures that have to look the same from outside, so the
// answer does not tell whether an address has an account.
TEST_F(AccountServiceTest, APasswordSignsInToTheAccountAndAWrongUnknownOrUnverifiedOneIsRefusedAlike) {
  const SignedIn account = RegisterAndVerify("pass@example.com", "right-password");
  // Capitals in the address must not matter for this route either.
  const Reply signedIn = PasswordLogin("Pass@Example.com", "right-password");
  ASSERT_EQ(signedIn.status, 200) << signedIn.body.dump();
  // The login body has more members than the registration's. The two reward members have to be
  // present whether or not a reward is due.
  for (const char* member :
       {"timestamp", "access_token", "token_type", "refresh_token", "expires_in", "scope", "status", "authToken",
        "mobileNumber", "profileCompleted", "customer_id", "customerTier", "gender", "message", "cvid", "referenceId",
        "xsolla_access_token", cvaccounts::kFirstLoginRewardDue, cvaccounts::kFirstLoginRewardId})
    EXPECT_TRUE(signedIn.body.contains(member)) << member;
  EXPECT_EQ(signedIn.body["cvid"], account.accountId);
  EXPECT_EQ(signedIn.body["customer_id"], account.accountId);
  EXPECT_TRUE(signedIn.body["profileCompleted"].is_number_integer()) << "a number in the login body";
  // The sign-in's reference refreshes its tokens, as a code's does.
  const Reply refreshed = Post(cvaccounts::kRefreshTokenPath, {{"referenceId", signedIn.body["referenceId"]},
                                                               {"refreshToken", signedIn.body["refresh_token"]}});
  EXPECT_EQ(refreshed.status, 200) << refreshed.body.dump();

  // Registered with the password the table sends, but no code follows: the missing verification is
  // the only thing wrong with it.
  Register("unverified@example.com", "right-password");
  struct Case {
    const char* what;
    const char* email;
    const char* password;
  };
  // Only the first row has a wrong password. The other two send one that would fit, so their
  // refusal rests on the address.
  for (const Case& c : {Case{"a wrong password", "pass@example.com", "wrong-password"},
                        Case{"an unknown address", "nobody@example.com", "right-password"},
                        Case{"an address never verified", "unverified@example.com", "right-password"}}) {
    SCOPED_TRACE(c.what);
    ExpectErrorShape(PasswordLogin(c.email, c.password), 401, "INVALID_CREDENTIALS", "password");
  }
}

// Wrong passwords are counted per account until a right one clears the count; reaching
// kPasswordTries locks the password for kPasswordLockSeconds.
TEST_F(AccountServiceTest, WrongPasswordsInARowHoldThePasswordBackForAWhileButNotTheCode) {
  const SignedIn account = RegisterAndVerify("locked@example.com", "right-password");
  // A change request that is complete but for the current password it is given, so that password
  // alone decides the answer.
  auto change = [&](const std::string& current) {
    return Post(cvaccounts::kChangePasswordPath,
                {{"cVId", account.accountId},
                 {"email", Enc("locked@example.com")},
                 {"currentPassword", Enc(current)},
                 {"newPassword", Enc("another-password")},
                 {"confirmPassword", Enc("another-password")}},
                Secured(account.accessToken));
  };
  // A right password starts the count again.
  for (int i = 0; i < cvaccounts::kPasswordTries - 1; ++i)
    EXPECT_EQ(PasswordLogin("locked@example.com", "wrong").status, 401);
  // One wrong try short of the limit, so the right password still works. If it did not clear the
  // count, the loop below would reach the limit on its first try.
  EXPECT_EQ(PasswordLogin("locked@example.com", "right-password").status, 200);
  // Sign-in and change count together.
  for (int i = 0; i < cvaccounts::kPasswordTries - 1; ++i)
    EXPECT_EQ(PasswordLogin("locked@example.com", "wrong").status, 401);
  // The wrong try that reaches the limit still gets the plain 401; the lock shows from the next
  // request on.
  ExpectErrorShape(change("wrong"), 401, "INVALID_CREDENTIALS", "currentPassword");
  // The right password is sent on purpose: 429 shows that it is not even considered while the lock
  // holds.
  ExpectErrorShape(PasswordLogin("locked@example.com", "right-password"), 429, "TOO_MANY_ATTEMPTS", "password");
  ExpectErrorShape(change("right-password"), 429, "TOO_MANY_ATTEMPTS", "currentPassword");
  EXPECT_FALSE(LogIn("locked@example.com").accessToken.empty()) << "a code still signs in";
  clock_->SetOffsetSeconds(cvaccounts::kPasswordLockSeconds + 1);
  EXPECT_EQ(PasswordLogin("locked@example.com", "right-password").status, 200);
}

// First the refusals, with a check that they changed nothing, then one change that goes through
// and its effect on each session. A third session from a second device is there to be ended by it.
TEST_F(AccountServiceTest, ThePasswordChangesOnlyForTheTokensOwnAccountWithItsCurrentPasswordAndEndsOtherSessions) {
  const SignedIn mine = RegisterAndVerify("mine@example.com", "old-password");
  const SignedIn other = RegisterAndVerify("other@example.com", "old-password");
  const SignedIn secondDevice = LogIn("mine@example.com", "device-2");
  // Starts from a valid request of the "mine" account and lays a row's changes over it, so each
  // row differs from a valid one only in what it names.
  auto body = [&](json changes) {
    json b{{"cVId", mine.accountId},
           {"email", Enc("mine@example.com")},
           {"currentPassword", Enc("old-password")},
           {"newPassword", Enc("new-password")},
           {"confirmPassword", Enc("new-password")}};
    // An empty {} arrives as a null value and not as an empty object, and update() throws for
    // null, hence the check.
    if (changes.is_object()) b.update(changes);
    return b;
  };
  struct Case {
    const char* what;
    json changes;
    std::string token;
    int status;
    const char* errorType;
    const char* field;
  };
  // The first row leaves the body valid and swaps the token, which is good but belongs to the
  // other account. In the row with 7 characters both new passwords match, so the length is the
  // only reason left.
  const std::vector<Case> refused{
      {"another account's token", {}, other.accessToken, 400, "ACCOUNT_MISMATCH", "cVId"},
      {"another account's address",
       {{"email", Enc("other@example.com")}},
       mine.accessToken,
       400,
       "EMAIL_MISMATCH",
       "email"},
      {"a wrong current password",
       {{"currentPassword", Enc("not-it")}},
       mine.accessToken,
       401,
       "INVALID_CREDENTIALS",
       "currentPassword"},
      {"a confirmation that differs",
       {{"confirmPassword", Enc("new-passworD")}},
       mine.accessToken,
       400,
       "PASSWORD_MISMATCH",
       "confirmPassword"},
      {"a new password of 7 characters",
       {{"newPassword", Enc("1234567")}, {"confirmPassword", Enc("1234567")}},
       mine.accessToken,
       400,
       "INVALID_PASSWORD",
       "newPassword"},
      {"a new password sent in the clear",
       {{"newPassword", "new-password"}},
       mine.accessToken,
       400,
       "DECRYPTION_FAILED",
       "newPassword"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    ExpectErrorShape(Post(cvaccounts::kChangePasswordPath, body(c.changes), Secured(c.token)), c.status, c.errorType,
                     c.field);
  }
  // Also shows that the single wrong current password in the table has not locked the account.
  EXPECT_EQ(PasswordLogin("mine@example.com", "old-password").status, 200) << "nothing changed yet";

  // The same body as the refused rows were built on, with nothing changed, so it also proves their
  // base request valid.
  const Reply changed = Post(cvaccounts::kChangePasswordPath, body({}), Secured(mine.accessToken));
  ASSERT_EQ(changed.status, 200) << changed.body.dump();
  EXPECT_TRUE(changed.body.contains("timestamp") && changed.body.contains("message"));
  EXPECT_EQ(PasswordLogin("mine@example.com", "old-password").status, 401);
  EXPECT_EQ(PasswordLogin("mine@example.com", "new-password").status, 200);
  // The session that changed it goes on; the other device's is over.
  EXPECT_EQ(ClaimReward(mine).status, 200);
  // The reward route only serves as a probe here: its status tells whether the access token is
  // still accepted.
  EXPECT_EQ(ClaimReward(secondDevice, "device-2").status, 401);
  // The refresh token has to end with the access token, or the other device could simply fetch a
  // new one.
  EXPECT_EQ(Post(cvaccounts::kRefreshTokenPath,
                 {{"referenceId", secondDevice.referenceId}, {"refreshToken", secondDevice.refreshToken}})
                .status,
            401);
  // Both accounts had the same old password, so a change that reached too far would show here.
  EXPECT_EQ(PasswordLogin("other@example.com", "old-password").status, 200) << "the other account is untouched";
}

// Proof by a recent code stands in for the current password. What counts is how the session in use
// was opened, not how lately the account itself saw a code.
TEST_F(AccountServiceTest, AnUpdateSetsANewPasswordWithoutTheCurrentOneOnlySoonAfterACodeSignIn) {
  RegisterAndVerify("forgot@example.com", "forgotten-password");
  RegisterAndVerify("someone@example.com", "their-password");
  // Builds a complete, valid form; a row's changes replace single members. The default is an empty
  // object, so update() can take it without a check.
  auto update = [&](const std::string& token, json changes = json::object()) {
    json b{{"emailId", Enc("forgot@example.com")},
           {"isEmailVerified", true},
           {"password", Enc("remembered-password")},
           {"confirmPassword", Enc("remembered-password")},
           {"source", "APP"},
           {"PlayfabBean", {{"titlePlayerId", "p"}, {"masterPlayerId", "p"}, {"titleId", "t"}, {"gameId", "TRV"}}}};
    b.update(changes);
    return Post(cvaccounts::kUpdateUserPath, b, Secured(token));
  };
  const std::string byPassword = PasswordLogin("forgot@example.com", "forgotten-password").body["access_token"];
  // The account was verified by a code moments ago, yet this session came from the password and is
  // refused. The answer is 403 and not 401, as the token itself is valid.
  ExpectErrorShape(update(byPassword), 403, "REAUTHENTICATION_REQUIRED", "Authorization");
  const SignedIn byCode = LogIn("forgot@example.com");
  // The address has an account of its own, so this must fail because it is not the token's.
  ExpectErrorShape(update(byCode.accessToken, {{"emailId", Enc("someone@example.com")}}), 400, "EMAIL_MISMATCH",
                   "emailId");
  ExpectErrorShape(update(byCode.accessToken, {{"isEmailVerified", "yes"}}), 400, "BAD_REQUEST", "isEmailVerified");
  ExpectErrorShape(update(byCode.accessToken, {{"confirmPassword", Enc("something-else")}}), 400, "PASSWORD_MISMATCH",
                   "confirmPassword");

  // Within the window, also through a refresh of the code's session.
  clock_->SetOffsetSeconds(cvaccounts::kRecentCodeSeconds - 60);
  const Reply refreshed =
      Post(cvaccounts::kRefreshTokenPath, {{"referenceId", byCode.referenceId}, {"refreshToken", byCode.refreshToken}});
  ASSERT_EQ(refreshed.status, 200);
  // The access token is newly issued, but its session goes back to a code sign-in, and that has to
  // carry over through the refresh.
  const Reply set = update(refreshed.body["access_token"]);
  ASSERT_EQ(set.status, 200) << set.body.dump();
  EXPECT_TRUE(set.body.contains("message") && set.body.contains("timestamp"));
  EXPECT_EQ(PasswordLogin("forgot@example.com", "remembered-password").status, 200);
  // The address sent in the refused request must not have had its password changed.
  EXPECT_EQ(PasswordLogin("someone@example.com", "their-password").status, 200);

  // Later than the window the current password is wanted.
  const SignedIn later = LogIn("forgot@example.com");
  // Added to the present offset because the sign-in above happened at the shifted time. Set from
  // zero to kRecentCodeSeconds + 1, the clock would be only 61 seconds past that sign-in and still
  // inside the window.
  clock_->SetOffsetSeconds(clock_->offsetSeconds() + cvaccounts::kRecentCodeSeconds + 1);
  ExpectErrorShape(update(later.accessToken), 403, "REAUTHENTICATION_REQUIRED", "Authorization");
}

// The offer belongs to an account and one device, and only a report with the right id from that
// device closes it. Asking for it, signing in again and restarting all leave it open.
TEST_F(AccountServiceTest, TheFirstLoginRewardStaysOfferedToItsDeviceUntilThatDeviceReportsItApplied) {
  const SignedIn first = RegisterAndVerify("gems@example.com", "gems-password");
  ASSERT_TRUE(first.rewardDue);
  ASSERT_FALSE(first.rewardId.empty());
  // A reply without the member counts as not due, or as an empty id, so the checks below fail
  // instead of throwing.
  auto due = [](const Reply& reply) { return reply.body.value(cvaccounts::kFirstLoginRewardDue, false); };
  auto idOf = [](const Reply& reply) { return reply.body.value(cvaccounts::kFirstLoginRewardId, ""); };

  // Killed before the game kept it: every way back to the account offers it again.
  EXPECT_TRUE(due(ClaimReward(first)));
  // Asked a second time on purpose: a claim hands out the offer but does not use it up.
  EXPECT_EQ(idOf(ClaimReward(first)), first.rewardId);
  const SignedIn again = LogIn("gems@example.com");
  EXPECT_TRUE(again.rewardDue);
  EXPECT_EQ(again.rewardId, first.rewardId);
  EXPECT_EQ(idOf(PasswordLogin("gems@example.com", "gems-password")), first.rewardId);
  Start();
  // The session was opened before the restart, so its token has to be accepted from the stored
  // data as well.
  EXPECT_EQ(idOf(ClaimReward(again)), first.rewardId) << "across a restart of the back end";

  // Another device of the account is not offered it, and cannot report it.
  const SignedIn other = LogIn("gems@example.com", "device-2");
  EXPECT_FALSE(other.rewardDue);
  EXPECT_FALSE(due(ClaimReward(other, "device-2")));
  // The id is right and the device is wrong; the next line has it the other way round. Neither
  // report may count, which the claim after them confirms.
  EXPECT_EQ(RewardApplied(other, first.rewardId, "device-2").body["applied"], false);
  EXPECT_EQ(RewardApplied(again, "another-id").body["applied"], false);
  EXPECT_TRUE(due(ClaimReward(again)));

  // Reported: applied, also when reported again; offered to nobody after.
  const Reply applied = RewardApplied(again, first.rewardId);
  ASSERT_EQ(applied.status, 200) << applied.body.dump();
  EXPECT_EQ(applied.body["applied"], true);
  // Reported through the older session of the same device: a repeat, as after a lost answer, gets
  // the same result and no error.
  EXPECT_EQ(RewardApplied(first, first.rewardId).body["applied"], true);
  // From here on each way to the account is tried once more: the claim, a code on both devices and
  // the password.
  EXPECT_FALSE(due(ClaimReward(again)));
  EXPECT_FALSE(LogIn("gems@example.com").rewardDue);
  EXPECT_FALSE(LogIn("gems@example.com", "device-2").rewardDue);
  EXPECT_FALSE(due(PasswordLogin("gems@example.com", "gems-password")));
  // The reward is already applied, but a report without an id is still a bad request.
  ExpectErrorShape(Post(cvaccounts::kFirstLoginRewardAppliedPath, json::object(), Secured(again.accessToken)), 400,
                   "BAD_REQUEST", cvaccounts::kFirstLoginRewardId);
}

}  // namespace
