// Secrets never reach the log, and reply bodies decode from the character
// sets the back end may name.

#include <gtest/gtest.h>

#include "RestTest.h"
#include "core/rest/DataParsers.h"
#include "core/rest/LogRedaction.h"

namespace {

using rest_tests::RestTest;
using namespace Vessik::Core::Api;

// Checks that secrets and personal data are replaced before text or JSON is logged, and that reply
// bodies and content types are decoded as expected. Free text is matched by pattern, JSON by key
// at any depth, and strings inside JSON go through the text rules as well. One test runs the whole
// REST runner to show that hiding affects the log and not the reply the caller gets. The decoder
// tests cover named encodings, refused ones and the split of a content type.
TEST(LogRedactionTest, SecretValuesAreHiddenWhereverTheyAppear) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"https://a.example/x?user=ann&token=abc123&y=1", "https://a.example/x?user=ann&token=[REDACTED]&y=1"},
      {"password=hunter2", "password=[REDACTED]"},
      {R"({"refreshToken": "r-1", "name": "Ann"})", R"({"refreshToken": "[REDACTED]", "name": "Ann"})"},
      {R"({\"otp\":\"4711\"})", R"({\"otp\":\"[REDACTED]\"})"},
      {"Authorization: Bearer eyJ.abc.def", "Authorization: Bearer [REDACTED]"},
      {"sent Bearer xyz to the server", "sent Bearer [REDACTED] to the server"},
      {"api_key=K9&Session-Id: 77", "api_key=[REDACTED]&Session-Id: [REDACTED]"},
      {"nothing to hide here", "nothing to hide here"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(RedactText(text), expected) << text;
}

TEST(LogRedactionTest, JsonMembersWithSecretKeysAreHiddenAtAnyDepth) {
  const engine::JsonNode node = engine::JsonNode::Parse(
      R"({"code":200,"resData":{"accessToken":"a-1","user":{"name":"Ann","OTP_code":123456},
          "note":"{\"password\":\"pw\"}","list":[{"secret":"s"}]}})");
  // The numeric code becomes a string, since the marker replaces the value whatever its type. The
  // note's key is not secret, but its text holds escaped JSON with a password, and only that part
  // is replaced.
  EXPECT_EQ(RedactJson(node).Dump(),
            R"({"code":200,"resData":{"accessToken":"[REDACTED]","user":{"name":"Ann","OTP_code":"[REDACTED]"},)"
            R"("note":"{\"password\":\"[REDACTED]\"}","list":[{"secret":"[REDACTED]"}]}})");
  // A key counts as secret when the word is only part of it, so prefixes such as "X-Auth-" do not
  // hide it from the check.
  EXPECT_TRUE(IsSecretKey("X-Auth-Token"));
  EXPECT_FALSE(IsSecretKey("email"));
}

// The account back end's personal fields: the address, the account and
// player ids and the reference of a code, by key and in free text.
TEST(LogRedactionTest, PersonalDataIsHiddenByFieldAndInAddresses) {
  const std::vector<std::pair<std::string, std::string>> text = {
      {"https://a.example/x?emailId=ann%40b.example&page=2", "https://a.example/x?emailId=[REDACTED]&page=2"},
      {"https://a.example/x?customer_id=c-1&titlePlayerId=t-2",
       "https://a.example/x?customer_id=[REDACTED]&titlePlayerId=[REDACTED]"},
      {"the account cvId: cv-9", "the account cvId: [REDACTED]"},
      {"sent to ann.lee+tv@mail.example.com today", "sent to [REDACTED] today"},
      {"user@host without a dot stays", "user@host without a dot stays"},
  };
  // A value ends at the next "&", so "page=2" survives after the hidden address. In free text an
  // address needs a dot after the "@", which is why "user@host" stays as it is.
  for (const auto& [in, expected] : text) EXPECT_EQ(RedactText(in), expected) << in;

  // Each field carries its own short value, so a failure names the field that was missed. The
  // spellings of one id differ only in case and all have to match.
  const engine::JsonNode node = engine::JsonNode::Parse(
      R"({"resData":{"emailId":"e1","mailId":"e2","email":"e3","contactDetail":"e4","cvid":"i1","CVID":"i2",
          "cVId":"i3","cvId":"i4","customer_id":"i5","titlePlayerId":"i6","masterPlayerId":"i7","PlayFabId":"i8",
          "referenceId":"r1","mobileNumber":"m1","xsolla_access_token":"t1","Authorization":"t2",
          "confirmPassword":"p1","currentPassword":"p2","newPassword":"p3","otp":"o1","status":"SUCCESS",
          "note":"mail me at cook@example.com"}})");
  const std::string redacted = RedactJson(node).Dump();
  // The leading quote ties a short value such as "e1" to the start of a JSON string, so it is not
  // found by chance inside a key.
  for (const char* value : {"e1", "e2", "e3", "e4", "i1", "i2", "i3",
                            "i4", "i5", "i6", "i7", "i8", "r1", "m1",
                            "t1", "t2", "p1", "p2", "p3", "o1", "cook@example.com"})
    EXPECT_EQ(redacted.find(std::string("\"") + value), std::string::npos) << value;
  // Guards against passing by hiding everything.
  EXPECT_NE(redacted.find("\"SUCCESS\""), std::string::npos) << "other fields stay readable";
  EXPECT_TRUE(IsPersonalKey("emailId"));
  EXPECT_TRUE(IsRedactedKey("masterPlayerId"));
  EXPECT_FALSE(IsRedactedKey("status"));
}

// Gives the log test a suite name of its own while keeping the base fixture unchanged.
class RestLogTest : public RestTest {};

TEST_F(RestLogTest, RunnerLogsNoPasswordOneTimePasswordOrToken) {
  // The one-time password sits in the query, so the logged address has to be cleaned as well as
  // the bodies.
  const std::string url = "https://accounts.example/api/verifyOtp?otp=654321";
  fake->AddReply(url, {.status = 200,
                       .headers = {{"Content-Type", "application/json"}, {"Set-Cookie", "sid=cookie-777"}},
                       .body = R"({"accessToken":"tok-123","refreshToken":"ref-456","user":{"otp":"987654"}})"});
  engine::JsonNode data = engine::JsonNode::Object();
  data.Set("password", engine::JsonNode("hunter2"));
  std::string result;
  RestApiExecutor(host).ExecuteApi("POST", url, {{"Content-Type", "application/json"}, {"Authorization", "Bearer zzz"}},
                                   data, [&](bool, const std::string& r) { result = r; });
  FramesUntil([&] { return !result.empty(); });

  EXPECT_NE(result.find("tok-123"), std::string::npos) << "the caller gets the reply as it came";
  // Proves that a reply was logged at all; without it the checks below would also pass on an empty
  // log.
  EXPECT_TRUE(log().Contains("[CV API] Response Data - "));
  // The first three come from the reply body, then one each from the address, the reply's cookie
  // header, the request body and the request's authorization header.
  for (const char* secret : {"tok-123", "ref-456", "987654", "654321", "cookie-777", "hunter2", "zzz"}) {
    EXPECT_FALSE(log().Contains(secret)) << secret;
  }
}

TEST(DataDecoderTest, NamedEncodingsDecodeToUtf8AndUnknownOnesAreRefused) {
  auto bytes = [](std::initializer_list<int> b) {
    std::vector<uint8_t> v;
    for (int x : b) v.push_back(static_cast<uint8_t>(x));
    return v;
  };
  auto text = [](std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  struct Case {
    std::string encoding;
    std::vector<uint8_t> input;
    bool ok;
    std::string expected;
  };
  // The last two cases are refusals, one for an encoding name that is not supported and one for
  // empty input under a supported name. In the ASCII case the byte above the 7-bit range turns
  // into "?" and does not fail the whole text.
  const std::vector<Case> cases = {
      {"utf-8", text("Crème"), true, "Crème"},
      {"UTF-8", text("a"), true, "a"},
      {"default", text("b"), true, "b"},
      {"unicode", bytes({'h', 0, 'i', 0, 0x3D, 0xD8, 0x00, 0xDE}), true, "hi\xF0\x9F\x98\x80"},
      {"utf-32", bytes({0x41, 0, 0, 0, 0x00, 0xF6, 0x01, 0x00}), true, "A\xF0\x9F\x98\x80"},
      {"ascii", bytes({'c', 0xE9}), true, "c?"},
      {"utf-7", text("Hi Mom -+Jjo--!"), true, "Hi Mom -\xE2\x98\xBA-!"},
      {"utf-7", text("1 +- 1"), true, "1 + 1"},
      {"latin1", text("x"), false, ""},
      {"utf-8", {}, false, ""},
  };
  DataDecoder decoder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encoding + " " + c.expected);
    // Starts non-empty so that a refusal must clear the output: "latin1" has to leave an empty
    // string, not "stale".
    std::string out = "stale";
    EXPECT_EQ(decoder.TryDecodeData(c.encoding, c.input, out), c.ok);
    EXPECT_EQ(out, c.expected);
  }
}

TEST(ContentTypeTest, TypeIsBeforeTheSemicolonAndOnlyAnUntrimmedCharsetCounts) {
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ(RestApiExecutor::GetContentTypeAndEncoding("application/json"), (P{"application/json", ""}));
  EXPECT_EQ(RestApiExecutor::GetContentTypeAndEncoding("application/json;charset=utf-8"),
            (P{"application/json", "utf-8"}));
  // The blank after the semicolon hides the charset, so the encoding comes back empty while the
  // type is still cut off correctly.
  EXPECT_EQ(RestApiExecutor::GetContentTypeAndEncoding("text/json; charset=utf-8"), (P{"text/json", ""}));
  EXPECT_EQ(RestApiExecutor::GetContentTypeAndEncoding(""), (P{"", ""}));
}

}  // namespace
