// The back end's reader of JSON bodies against nlohmann's own parse: the same
// value and type for every body nlohmann takes, nlohmann's reason for every
// body it refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/JsonBody.h"

namespace {

using nlohmann::json;
using platform::backend::ParseJsonBody;
using platform::backend::PlainJsonTextLength;

constexpr int kDepth = 8;

std::string Nested(int levels, const std::string& inner) {
  return std::string(static_cast<std::size_t>(levels), '[') + inner +
         std::string(static_cast<std::size_t>(levels), ']');
}

TEST(JsonBodyTest, ReadsEveryBodyAsNlohmannDoes) {
  const std::string bigText(300000, 'Q');
  std::vector<std::string> bodies{
      "{}", "[]", " \t\r\n{ \"a\" : 1 , \"b\" : [ true , false , null ] } \n",
      "{\"data\":\"" + bigText + "\",\"lastModifiedMillis\":1767268800000,\"description\":\"x\"}",
      // texts
      R"({"a":"plain","b":"","c":"tab\there","d":"\u00e9\ud83d\ude00","e":"\/\\\"\b\f\n\r"})",
      "{\"utf8\":\"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xef\xbf\xbf \xf4\x8f\xbf\xbf\"}", "{\"a\":\"\xc0\x80\"}",
      "{\"a\":\"\xed\xa0\x80\"}", "{\"a\":\"\xf4\x90\x80\x80\"}", "{\"a\":\"\xe2\x82\"}", "{\"a\":\"\xff\"}",
      "{\"a\":\"\x80\"}", "{\"a\":\"raw\ttab\"}", std::string("{\"a\":\"nul\0\"}", 11), R"({"a":"\x"})",
      R"({"a":"\u12"})", R"({"a":"\ud800"})", "{\"a\":\"open", "{\"a\":\"ends with \\",
      // numbers
      R"({"n":[0,-0,1,-1,1.5,-2.25e-3,1E3,1e+2,18446744073709551615,18446744073709551616,-9223372036854775808]})",
      R"({"n":-9223372036854775809})", R"({"n":1e999999})", R"({"n":01})", R"({"n":-})", R"({"n":1.})", R"({"n":.5})",
      R"({"n":+1})", R"({"n":1e})", R"({"n":0x10})", R"({"n":NaN})", R"({"n":12-3})",
      // literals and structure
      R"([true,false,null])", R"([tru])", R"([nul])", R"([True])", R"({"a":1,"a":2})", R"({"a":{"b":1},"a":[2]})",
      R"({"a":1,})", R"([1,])", R"({,})", R"({"a" 1})", R"({a:1})", R"({"a":1}{"b":2})", R"({"a":1} x)", "", "   ",
      "\xef\xbb\xbf{\"bom\":1}", R"({"a":1 /* note */})", R"("text")", "42", "[1 2]",
      // nesting up to the limit and past it
      Nested(kDepth, "1"), Nested(kDepth + 1, "1"), Nested(kDepth - 1, "{\"a\":[]}"), Nested(kDepth - 1, "{\"a\":{}}"),
      "{\"a\":" + Nested(kDepth - 1, "0") + "}", "{\"a\":" + Nested(kDepth, "0") + "}"};
  // Every kind of byte that ends a plain run, at every place in the first
  // words of a text (the reader takes eight bytes at a time).
  for (const char* special : {"\\n", "\\u00e9", "\t", "\x01", "\xc3\xa9", "\xe2\x82\xac", "\xff", "\xc3", "\x7f"}) {
    for (std::size_t at = 0; at < 18; ++at)
      bodies.push_back("{\"a\":\"" + std::string(at, 'p') + special + std::string(9, 'q') + "\"}");
  }
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body.size() > 80 ? body.substr(0, 80) + "..." : body);
    json expected;
    std::string expectedReason;
    int deepest = 0;
    try {
      expected = json::parse(body, [&](int depth, json::parse_event_t event, json&) {
        if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start)
          deepest = std::max(deepest, depth + 1);
        return true;
      });
    } catch (const json::exception& e) {
      expectedReason = e.what();
    }
    if (expectedReason.empty() && deepest > kDepth)
      expectedReason = "the body nests objects and arrays deeper than " + std::to_string(kDepth) + " levels";

    json read = "untouched";
    const std::string reason = ParseJsonBody(body, read, kDepth);
    EXPECT_EQ(reason, expectedReason);
    if (expectedReason.empty()) {
      EXPECT_EQ(read.dump(), expected.dump());
      // The same types too (1 and 1.0 compare equal, but a handler asks is_number_integer).
      std::vector<json::value_t> want, got;
      auto types = [](const json& value, std::vector<json::value_t>& into, auto& self) -> void {
        into.push_back(value.type());
        if (value.is_structured())
          for (const json& item : value) self(item, into, self);
      };
      types(expected, want, types);
      types(read, got, types);
      EXPECT_EQ(got, want);
    } else {
      EXPECT_TRUE(read.is_null()) << "a refused body leaves nothing behind";
    }
  }
}

// A download is written as it stands only when all of it is plain: the
// length must stop at the first byte JSON would escape or check, wherever it is.
TEST(JsonBodyTest, APlainRunEndsAtTheFirstByteJsonWouldEscapeOrCheck) {
  for (const char stop : {'"', '\\', '\n', '\x1f', '\0', '\x80', '\xff'}) {
    for (std::size_t at = 0; at < 40; ++at) {
      std::string text(at, 'A');
      text += stop;
      text += std::string(11, 'B');
      EXPECT_EQ(PlainJsonTextLength(text), at)
          << "stop " << static_cast<int>(static_cast<unsigned char>(stop)) << " at " << at;
    }
  }
  for (const std::string& plain : {std::string(), std::string("x"), std::string(8, '/'), std::string(37, '~') + "\x7f ",
                                   std::string(" !#$%&'()*+,-./09:;<=>?@AZ[]^_`az{|}~")})
    EXPECT_EQ(PlainJsonTextLength(plain), plain.size()) << plain;
}

}  // namespace
