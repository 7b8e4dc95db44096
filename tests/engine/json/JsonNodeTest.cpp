#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/LogQuote.h"
#include "engine/json/JsonMember.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonRecordFile.h"
#include "engine/json/JsonText.h"

namespace {

using engine::JsonNode;

TEST(JsonNodeTest, KeepsMemberOrderAndReachesMembersByKeyAndPosition) {
  JsonNode root = JsonNode::Parse(R"({"zeta": 1, "alpha": {"x": "a"}, "mid": [10, 20]})");
  ASSERT_TRUE(root.IsObject());
  ASSERT_EQ(root.Count(), 3u);
  EXPECT_EQ(root.KeyAt(0), "zeta");
  EXPECT_EQ(root.KeyAt(2), "mid");
  EXPECT_EQ(root[1]["x"].Value(), "a");  // second member by position
  EXPECT_EQ(root["mid"][1].AsInt(), 20);
  EXPECT_EQ(root.Dump(), R"({"zeta":1,"alpha":{"x":"a"},"mid":[10,20]})");
}

TEST(JsonNodeTest, RepeatedMemberReplacesEarlierValueInPlace) {
  for (bool strict : {false, true}) {
    JsonNode root;
    const char* text = R"({"a": 1, "b": 2, "a": 3})";
    ASSERT_TRUE(strict ? JsonNode::ParseStrict(text, root) : JsonNode::TryParse(text, root));
    EXPECT_EQ(root.Dump(), R"({"a":3,"b":2})") << "strict=" << strict;
    // Containers too, at any depth, while siblings are still open.
    const char* nested = R"({"a": {"x": 1}, "b": [1, {"c": 2, "d": [], "c": {"e": 4}}], "a": {"y": [2]}})";
    ASSERT_TRUE(strict ? JsonNode::ParseStrict(nested, root) : JsonNode::TryParse(nested, root));
    EXPECT_EQ(root.Dump(), R"({"a":{"y":[2]},"b":[1,{"c":{"e":4},"d":[]}]})") << "strict=" << strict;
    // Names alike in their length and their first and last eight characters
    // are still told apart, and a repeat of one still found.
    const char* alike = R"({"abcdefgh_1_12345678": 1, "abcdefgh_2_12345678": 2, "abcdefgh": 3, "abcdefg": 4,)"
                        R"( "abcdefgh_1_12345678": 5, "abcdefgh9": 6, "abcdefgh": 7})";
    ASSERT_TRUE(strict ? JsonNode::ParseStrict(alike, root) : JsonNode::TryParse(alike, root));
    EXPECT_EQ(root.Dump(),
              R"({"abcdefgh_1_12345678":5,"abcdefgh_2_12345678":2,"abcdefgh":7,"abcdefg":4,"abcdefgh9":6})")
        << "strict=" << strict;
  }
}

TEST(JsonNodeTest, NumbersKeepTheirTextThroughARedump) {
  const std::string text = R"([1.50,1e3,-0.0,123456789012345678901234567890,2.1666667])";
  EXPECT_EQ(JsonNode::Parse(text).Dump(), text);
  JsonNode strict;
  ASSERT_TRUE(JsonNode::ParseStrict(text, strict));
  EXPECT_EQ(strict.Dump(), text);
}

TEST(JsonNodeTest, ForgivingReaderAcceptsAnyCaseLiteralsSingleQuotesAndTrailingCommas) {
  JsonNode root = JsonNode::Parse("{'a': True, \"b\": FALSE, \"c\": Null, \"d\": [1, 2,],}");
  EXPECT_TRUE(root["a"].IsBool());
  EXPECT_TRUE(root["a"].AsBool());
  EXPECT_FALSE(root["b"].AsBool());
  EXPECT_TRUE(root["c"].IsNull());
  EXPECT_TRUE(root["c"].Exists());
  EXPECT_EQ(root["d"].Count(), 2u);
  EXPECT_EQ(root.Dump(), R"({"a":true,"b":false,"c":null,"d":[1,2]})");

  JsonNode strict;
  EXPECT_FALSE(JsonNode::ParseStrict(R"({"a": True})", strict));
  EXPECT_FALSE(JsonNode::ParseStrict(R"([1,])", strict));
}

TEST(JsonNodeTest, SubtreeRedumpKeepsStringQuotesWhileValueDoesNot) {
  JsonNode root = JsonNode::Parse(R"({"experimentData": "{\"k\":1}", "obj": {"s": "x"}})");
  EXPECT_EQ(root["experimentData"].Value(), R"({"k":1})");
  EXPECT_EQ(root["experimentData"].Dump(), R"("{\"k\":1}")");
  EXPECT_EQ(root["obj"].Dump(), R"({"s":"x"})");
  EXPECT_EQ(root["obj"].Value(), "");
}

TEST(JsonNodeTest, IndentedDumpWithThreeSpaces) {
  JsonNode root = JsonNode::Parse(R"({"Payer": {"ids": [1, "two"], "empty": {}, "none": []}})");
  EXPECT_EQ(root["Payer"].Dump(3),
            "{\n"
            "   \"ids\": [\n"
            "      1,\n"
            "      \"two\"\n"
            "   ],\n"
            "   \"empty\": {},\n"
            "   \"none\": []\n"
            "}");
}

TEST(JsonNodeTest, AbsentLookupsChainWithoutChangingTheTree) {
  const JsonNode root = JsonNode::Parse(R"({"a": {"b": [1]}})");
  const JsonNode& missing = root["x"]["y"][3];
  EXPECT_FALSE(missing.Exists());
  EXPECT_TRUE(missing.IsNull());
  EXPECT_EQ(missing.Value(), "");
  EXPECT_EQ(missing.AsInt(), 0);
  EXPECT_FALSE(root["a"]["b"][1].Exists());
  EXPECT_EQ(root.Dump(), R"({"a":{"b":[1]}})");
  EXPECT_EQ(JsonNode::Parse("null").Value(), "null");  // an explicit null reads as text "null"
}

TEST(JsonNodeTest, MutationBuildsPathsAndReplacesMembersInPlace) {
  JsonNode root;
  root["offer"]["title"] = "Hi";
  root["offer"]["count"] = 3;
  root["list"].Add(1.5f);
  root["list"].Add(JsonNode::Object()).Set("k", true);
  root["offer"]["title"] = "Hello";  // stays first
  EXPECT_EQ(root.Dump(), R"({"offer":{"title":"Hello","count":3},"list":[1.5,{"k":true}]})");
  EXPECT_TRUE(root.Remove("offer"));
  EXPECT_FALSE(root.HasKey("offer"));
  EXPECT_THROW(root["list"]["k"], std::logic_error);  // an array has no members
  EXPECT_THROW(root["list"][size_t{5}], std::out_of_range);
}

TEST(JsonNodeTest, ConversionsOfValueText) {
  struct Case {
    const char* json;
    int asInt;
    int64_t asLong;
    double asDouble;
    bool asBool;
  };
  const Case cases[] = {
      {"12", 12, 12, 12.0, true},
      {"\"12\"", 12, 12, 12.0, false},
      {"1.9", 1, 1, 1.9, true},
      {"-1.9", -1, -1, -1.9, true},
      {"\"abc\"", 0, 0, 0.0, false},
      {"\" TRUE \"", 0, 0, 0.0, true},
      {"\"False\"", 0, 0, 0.0, false},
      {"true", 1, 1, 1.0, true},
      {"0", 0, 0, 0.0, false},
      {"9007199254740993", 2147483647, 9007199254740993LL, 9007199254740992.0, true},
      {"-3000000000", -2147483647 - 1, -3000000000LL, -3e9, true},
      {"null", 0, 0, 0.0, false},
      {"[1]", 0, 0, 0.0, false},
  };
  for (const Case& c : cases) {
    const JsonNode n = JsonNode::Parse(c.json);
    EXPECT_EQ(n.AsInt(), c.asInt) << c.json;
    EXPECT_EQ(n.AsLong(), c.asLong) << c.json;
    EXPECT_DOUBLE_EQ(n.AsDouble(), c.asDouble) << c.json;
    EXPECT_EQ(n.AsBool(), c.asBool) << c.json;
  }
  EXPECT_EQ(JsonNode::Parse("2.1666667").AsFloat(), 2.1666667f);
}

TEST(JsonNodeTest, StringEscapesReadAndWrite) {
  const JsonNode n = JsonNode::Parse(R"(["caf\u00e9", "\ud83c\udf55", "\ud800x", "a\"b\\c\n\t\u0001"])");
  EXPECT_EQ(n[0].Value(), "caf\xC3\xA9");
  EXPECT_EQ(n[1].Value(), "\xF0\x9F\x8D\x95");  // surrogate pair joined
  EXPECT_EQ(n[2].Value(), "\xEF\xBF\xBDx");     // lone surrogate replaced
  EXPECT_EQ(n.Dump(), "[\"caf\xC3\xA9\",\"\xF0\x9F\x8D\x95\",\"\xEF\xBF\xBDx\",\"a\\\"b\\\\c\\n\\t\\u0001\"]");
  // Bytes that are not UTF-8 never reach the output.
  EXPECT_EQ(JsonNode(std::string("ok\xFF\xC0")).Dump(), "\"ok\xEF\xBF\xBD\xEF\xBF\xBD\"");
}

// The writer takes plain text several characters at a time: a character
// that must be escaped, or a byte past ASCII, is found wherever it stands in
// the text, and the text goes after what the output already holds.
TEST(JsonNodeTest, EveryCharacterNeedingAnEscapeIsFoundWhereverItStands) {
  const std::pair<std::string, std::string> cases[] = {{"\"", "\\\""},
                                                       {"\\", "\\\\"},
                                                       {"\n", "\\n"},
                                                       {"\t", "\\t"},
                                                       {"\b", "\\b"},
                                                       {"\f", "\\f"},
                                                       {"\r", "\\r"},
                                                       {std::string(1, '\0'), "\\u0000"},
                                                       {"\x1f", "\\u001f"},
                                                       {"\xC3\xA9", "\xC3\xA9"},
                                                       {"\xFF", "\xEF\xBF\xBD"},
                                                       {"\x7f", "\x7f"},
                                                       {" ", " "},
                                                       {"~", "~"}};
  for (const auto& [raw, written] : cases) {
    for (size_t length = 1; length <= 17; ++length) {
      for (size_t at = 0; at < length; ++at) {
        const std::string before(at, 'a');
        const std::string after(length - at - 1, 'z');
        std::string out = "[1,";
        engine::AppendJsonString(out, before + raw + after);
        EXPECT_EQ(out, "[1,\"" + before + written + after + "\"") << "length " << length << " at " << at;
      }
    }
  }
  std::string out = "x";
  engine::AppendJsonString(out, "");
  EXPECT_EQ(out, "x\"\"");
  engine::AppendJsonString(out, "sixteen plain ch");
  EXPECT_EQ(out, "x\"\"\"sixteen plain ch\"");
}

// Texts made mostly of escapes (a record's JSON kept inside another, a run
// of controls or broken bytes, each written longer than two characters) are
// written whole and read back as they were, whatever the plain text around.
TEST(JsonNodeTest, TextsOfManyEscapesInARowAreWrittenWhole) {
  struct Case {
    std::string unit;     // repeated
    std::string written;  // what each one is written as
  };
  const Case cases[] = {{"\"", "\\\""},
                        {"\x01", "\\u0001"},
                        {"\x1f\n", "\\u001f\\n"},
                        {"\xFF", "\xEF\xBF\xBD"},
                        {"\xC3\xA9\"", "\xC3\xA9\\\""},
                        {"{\"a\":1,", "{\\\"a\\\":1,"}};
  for (const Case& c : cases) {
    for (size_t count = 1; count <= 40; count += 3) {
      for (const std::string& around : {std::string(), std::string("plain"), std::string(19, 'p')}) {
        std::string raw = around;
        std::string written = around;
        for (size_t k = 0; k < count; ++k) {
          raw += c.unit;
          written += c.written;
        }
        raw += around;
        written += around;
        std::string out = "[";
        engine::AppendJsonString(out, raw);
        ASSERT_EQ(out, "[\"" + written + "\"") << c.written << " x" << count << " around " << around.size();
        JsonNode back;
        ASSERT_TRUE(JsonNode::ParseStrict(out.substr(1), back));
        if (c.unit != "\xFF") {
          EXPECT_EQ(back.Value(), raw);
        }
      }
    }
  }
}

TEST(JsonNodeTest, BadTextIsReportedNotCrashed) {
  const char* bad[] = {"", "   ", "{", R"({"a" 1})", R"({"a": 1} x)", "[1 2]", "\"open", "{a: 1}", "nope", "01x"};
  for (const char* text : bad) {
    JsonNode out = JsonNode::Parse("7");
    std::string error;
    EXPECT_FALSE(JsonNode::TryParse(text, out, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(out.Dump(), "7") << "output untouched for " << text;
    EXPECT_THROW(JsonNode::Parse(text), engine::JsonParseError) << text;
    EXPECT_FALSE(JsonNode::ParseStrict(text, out)) << text;
  }
  // A NUL byte does not end the text: what follows it is not ignored.
  using namespace std::string_literals;
  for (const std::string& text : {"0\0junk"s, "{}\0 x"s, "[1]\0"s, "\0"s}) {
    JsonNode out = JsonNode::Parse("7");
    std::string error;
    EXPECT_FALSE(JsonNode::ParseStrict(text, out, &error)) << text.size();
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(out.Dump(), "7");
    EXPECT_FALSE(JsonNode::TryParse(text, out)) << text.size();
  }
  // Deep nesting is refused by both readers instead of exhausting the stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  JsonNode out;
  EXPECT_FALSE(JsonNode::TryParse(deep, out));
  EXPECT_FALSE(JsonNode::ParseStrict(deep, out));
}

// Both readers treat a number past the double range the same way: refused,
// with the same words. One that only rounds to zero is a number like any other.
TEST(JsonNodeTest, NumbersBeyondTheDoubleRangeAreRefusedByEveryReader) {
  // Written out in digits too: the range is the value's, not the exponent's.
  const std::string beyond[] = {"1e400",
                                "-1e400",
                                "1E+309",
                                "123456789e301",
                                "0.5e310",
                                "2" + std::string(308, '0'),
                                "-" + std::string(309, '9'),
                                "1" + std::string(309, '0') + ".5"};
  for (const std::string& number : beyond) {
    SCOPED_TRACE(number);
    const std::string text = std::string("{\"coins\": ") + number + "}";
    JsonNode out;
    std::string lenientError, strictError;
    EXPECT_FALSE(JsonNode::TryParse(text, out, &lenientError));
    EXPECT_FALSE(JsonNode::ParseStrict(text, out, &strictError));
    // A long number is quoted by its start.
    const std::string expected =
        std::string("number overflow parsing '") + (number.size() <= 40 ? number + "'" : number.substr(0, 40));
    EXPECT_NE(lenientError.find(expected), std::string::npos) << lenientError;
    EXPECT_NE(strictError.find(expected), std::string::npos) << strictError;
    EXPECT_THROW(JsonNode::NumberText(number), engine::JsonParseError);
  }
  const std::string within[] = {"1e-400",
                                "1.7976931348623157e308",
                                "-0.0000001e-330",
                                "1e308",
                                std::string(299, '9'),
                                "1" + std::string(299, '0'),
                                "-1" + std::string(308, '0'),
                                "0." + std::string(400, '0') + "1"};
  for (const std::string& number : within) {
    SCOPED_TRACE(number);
    const std::string text = std::string("[") + number + "]";
    JsonNode lenient, strict;
    EXPECT_TRUE(JsonNode::TryParse(text, lenient));
    EXPECT_TRUE(JsonNode::ParseStrict(text, strict));
    EXPECT_NO_THROW(JsonNode::NumberText(number));
  }
}

// Names that differ only in bytes that are not UTF-8 used to be written alike
// (both as U+FFFD), and the second member was lost when read back.
TEST(JsonNodeTest, MemberNamesThatAreNotUtf8StayDistinctWhenWritten) {
  JsonNode root = JsonNode::Object();
  root.Set("caf\xE9", 1);
  root.Set("caf\xE8", 2);
  root.Set("plain", 3);
  const std::string text = root.Dump();
  JsonNode back;
  ASSERT_TRUE(JsonNode::ParseStrict(text, back)) << text;
  ASSERT_EQ(back.Count(), 3u) << text;
  EXPECT_EQ(back["caf\xC3\xA9"].AsInt(), 1) << "a stray byte reads as its Latin-1 character";
  EXPECT_EQ(back["caf\xC3\xA8"].AsInt(), 2);
  EXPECT_EQ(back.Dump(), text) << "written once, the text is stable";

  // The forgiving reader keeps such names apart as well.
  JsonNode read = JsonNode::Parse("{\"a\xFF\": 1, \"a\xFE\": 2}");
  ASSERT_EQ(read.Count(), 2u);
  ASSERT_TRUE(JsonNode::ParseStrict(read.Dump(), back));
  EXPECT_EQ(back.Count(), 2u);

  // A name whose written form is another name of the object is refused, not
  // written twice.
  JsonNode clash = JsonNode::Object();
  clash.Set("caf\xC3\xA9", 1);
  clash.Set("caf\xE9", 2);
  EXPECT_THROW(clash.Dump(), engine::JsonWriteError);

  // String values stay valid UTF-8 too.
  EXPECT_EQ(JsonNode("a\xFF"
                     "b")
                .Dump(),
            "\"a\xEF\xBF\xBD"
            "b\"");
}

// What a reader builds, the writer can write: an object whose names would
// meet once written is refused when it is read, in either order and at any
// depth, with the error naming the name in plain ASCII.
TEST(JsonNodeTest, ReadersRefuseNamesThatWouldMeetWhenWritten) {
  const char* clashes[] = {
      "{\"b\xBFg\":[],\"b\xC2\xBFg\":[]}",
      "{\"b\xC2\xBFg\":[],\"b\xBFg\":[]}",
      "{\"levels\":{\"x\":1,\"caf\xE9\":2,\"y\":3,\"caf\xC3\xA9\":4}}",
  };
  for (const char* text : clashes) {
    SCOPED_TRACE(engine::LogQuote(text, 80));
    JsonNode out = JsonNode::Parse("7");
    std::string error;
    EXPECT_FALSE(JsonNode::TryParse(text, out, &error));
    EXPECT_NE(error.find("two member names would both be written as"), std::string::npos) << error;
    for (const char c : error) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << engine::LogQuote(error, 200);
    EXPECT_EQ(out.Dump(), "7");
    EXPECT_FALSE(JsonNode::ParseStrict(text, out));
  }
  // Names that stay apart, the same name twice and names in sibling objects
  // are read as before, and what was read writes and reads back.
  for (const char* text :
       {"{\"a\xFF\":1,\"a\xFE\":2}", "{\"caf\xE9\":1,\"caf\xE9\":2}", "[{\"caf\xE9\":1},{\"caf\xC3\xA9\":2}]"}) {
    SCOPED_TRACE(engine::LogQuote(text, 80));
    JsonNode read;
    ASSERT_TRUE(JsonNode::TryParse(text, read));
    JsonNode back;
    EXPECT_NO_THROW(EXPECT_TRUE(JsonNode::ParseStrict(read.Dump(), back)));
  }
}

// A file of records read record by record: a record holding names that
// would meet is left out and named, the others are kept in their order and
// the tree writes; a fault of the text itself, or names that meet among the
// records' own keys, still refuse the whole text.
TEST(JsonNodeTest, ARecordWhoseNamesMeetIsLeftOutOfAFileOfRecords) {
  struct Case {
    const char* name;
    std::string text;
    std::string kept;                  // the tree written, "" when the text is refused
    std::vector<std::string> refused;  // the records left out
  };
  const std::vector<Case> cases = {
      {"one bad record among good ones",
       "{\"L1\":[{\"a\":1}],\"L2\":[{\"x\":{\"b\xBFg\":1,\"b\xC2\xBFg\":2}}],\"L3\":[{\"c\":3}]}",
       "{\"L1\":[{\"a\":1}],\"L3\":[{\"c\":3}]}",
       {"L2"}},
      {"each bad record named",
       "{\"L1\":{\"caf\xE9\":1,\"caf\xC3\xA9\":2},\"L2\":2,\"L3\":[{\"b\xBFg\":1,\"b\xC2\xBFg\":2}]}",
       "{\"L2\":2}",
       {"L1", "L3"}},
      {"a bad record given again whole",
       "{\"L1\":{\"b\xBFg\":1,\"b\xC2\xBFg\":2},\"L1\":{\"a\":1}}",
       "{\"L1\":{\"a\":1}}",
       {"L1"}},
      {"a good record given again bad",
       "{\"L1\":{\"a\":1},\"L2\":2,\"L1\":{\"b\xBFg\":1,\"b\xC2\xBFg\":2},\"L3\":3}",
       "{\"L2\":2,\"L3\":3}",
       {"L1"}},
      {"the records' own keys meet", "{\"L\xBF\":1,\"L\xC2\xBF\":2}", "", {}},
      {"a broken text after a bad record", "{\"L1\":{\"b\xBFg\":1,\"b\xC2\xBFg\":2},\"L2\":[", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JsonNode out = JsonNode::Parse("7");
    std::vector<engine::RefusedRecord> refused;
    std::string error;
    const bool read = engine::TryParseRecords(c.text, out, refused, &error);
    if (c.kept.empty()) {
      EXPECT_FALSE(read);
      EXPECT_FALSE(error.empty());
      EXPECT_EQ(out.Dump(), "7");
      continue;
    }
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(out.Dump(), c.kept);
    std::vector<std::string> keys;
    for (const engine::RefusedRecord& r : refused) {
      keys.push_back(r.key);
      EXPECT_NE(r.why.find("two member names would both be written as"), std::string::npos) << r.why;
    }
    EXPECT_EQ(keys, c.refused);
    // The reader for other callers still refuses the text whole.
    EXPECT_FALSE(JsonNode::TryParse(c.text, out));
  }
}

// A string's end and its escapes are found wherever they fall in the text,
// in both quotes, however long the runs of plain characters around them.
TEST(JsonNodeTest, StringsEndAndEscapeWhereverTheirMarksFall) {
  for (size_t before = 0; before <= 40; ++before) {
    for (size_t after : {size_t{0}, size_t{7}, size_t{16}, size_t{33}}) {
      const std::string head(before, 'a'), tail(after, 'b');
      SCOPED_TRACE(std::to_string(before) + " before, " + std::to_string(after) + " after");
      JsonNode out;
      ASSERT_TRUE(JsonNode::TryParse(
          "[\"" + head + "\\\"" + tail + "\", '" + head + "\\\\" + tail + "'," + "\"" + head + "\"]", out));
      EXPECT_EQ(out[0].text(), head + "\"" + tail);
      EXPECT_EQ(out[1].text(), head + "\\" + tail);
      EXPECT_EQ(out[2].text(), head);
      EXPECT_FALSE(JsonNode::TryParse("[\"" + head + tail, out)) << "unterminated";
    }
  }
}

// What the quick look at a file of records vouches for, the forgiving reader
// reads whole with nothing left out, and each record read alone from its
// span is the value the reader puts under its key. Every text one byte away
// from a sound one (a byte taken out, or one of the grammar's bytes put in)
// holds to that too, so a fault the look let through would show here.
TEST(JsonNodeTest, WhatTheRecordLookVouchesForTheReaderReadsTheSame) {
  auto holds = [](const std::string& text) {
    std::vector<engine::RecordSpan> spans;
    if (!engine::LocateRecords(text, spans)) return;
    JsonNode whole;
    std::vector<engine::RefusedRecord> refused;
    std::string error;
    ASSERT_TRUE(engine::TryParseRecords(text, whole, refused, &error)) << engine::LogQuote(text, 300) << ": " << error;
    EXPECT_TRUE(refused.empty()) << engine::LogQuote(text, 300);
    ASSERT_EQ(spans.size(), whole.Count()) << engine::LogQuote(text, 300);
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].key, whole.KeyAt(i));
      JsonNode alone;
      ASSERT_TRUE(JsonNode::TryParse(std::string_view(text).substr(spans[i].at, spans[i].size), alone))
          << engine::LogQuote(text, 300);
      EXPECT_EQ(alone, whole[i]) << engine::LogQuote(text, 300);
      const JsonNode& value = whole[i];
      EXPECT_EQ(spans[i].leadsWithObject, value.IsArray() && value.Count() > 0 && value[size_t{0}].IsObject())
          << spans[i].key;
    }
  };
  const std::string sound =
      "\xEF\xBB\xBF { \"Level1\" : [ {\"TARGET\": 20, \"C1\": \"0,1|0\", 'T': -1.5e2, \"k\": [true, NULL, {}],} ],\n"
      "'Level2':[{\"a\":{\"b\":[[]]},\"a\":\"x\\\"y\\u00e9\\n\"}],\"Level3\":[],\"Level4\":[7,{}],\"Level5\":3,}";
  std::vector<engine::RecordSpan> spans;
  ASSERT_TRUE(engine::LocateRecords(sound, spans)) << "the sound text is vouched for";
  ASSERT_EQ(spans.size(), 5u);
  EXPECT_TRUE(spans[0].leadsWithObject);
  EXPECT_FALSE(spans[2].leadsWithObject) << "an empty array";
  EXPECT_FALSE(spans[3].leadsWithObject) << "its first item is a number";
  holds(sound);
  const std::string grammar = "{}[]\"',:\\ u0e-.1tnx\xC3";
  for (size_t i = 0; i <= sound.size(); ++i) {
    if (i < sound.size()) holds(sound.substr(0, i) + sound.substr(i + 1));
    for (const char c : grammar) holds(sound.substr(0, i) + c + sound.substr(i));
  }

  // Texts the reader takes that the look leaves to it.
  const char* const declined[] = {
      "{\"L1\":[{\"a\":1}],\"L1\":[{\"a\":2}]}",  // a record's key twice
      "{\"L\\u0031\":[{\"a\":1}]}",               // an escape in a name
      "{\"L1\":[{\"caf\xC3\xA9\":1}]}",           // a name that is not ASCII
      "[{\"a\":1}]",                              // not an object of records
  };
  for (const char* text : declined) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(engine::LocateRecords(text, spans));
    JsonNode whole;
    EXPECT_TRUE(JsonNode::TryParse(text, whole));
  }
  std::string deep = "{\"L\":" + std::string(600, '[') + std::string(600, ']') + "}";
  EXPECT_FALSE(engine::LocateRecords(deep, spans)) << "deeper than the reader goes";
}

// Bytes of a bad text quoted in an error are few and printable.
TEST(JsonNodeTest, ErrorsQuoteAFewPrintableBytesOfTheText) {
  const std::string junk = "\x01\xFF\xFE" + std::string(500, 'z') + "\n\x1b[31m";
  for (const std::string& text : {junk, "[" + junk + "]", "{\"a\": \"" + junk}) {
    JsonNode out;
    std::string lenient, strict;
    EXPECT_FALSE(JsonNode::TryParse(text, out, &lenient));
    EXPECT_FALSE(JsonNode::ParseStrict(text, out, &strict));
    for (const std::string& error : {lenient, strict}) {
      EXPECT_FALSE(error.empty());
      EXPECT_LT(error.size(), 260u) << error;
      for (const char c : error) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << engine::LogQuote(error, 300);
    }
  }
  EXPECT_EQ(engine::LogQuote("ok \\ \x7f\xC3\xA9", 40), "ok \\\\ \\x7f\\xc3\\xa9");
  EXPECT_EQ(engine::LogQuote("abcdef", 3), "abc...");
}

TEST(JsonNodeTest, ByteOrderMarkIsSkipped) {
  JsonNode out;
  ASSERT_TRUE(JsonNode::ParseStrict("\xEF\xBB\xBF{\"a\":1}", out));
  EXPECT_EQ(out["a"].AsInt(), 1);
  EXPECT_EQ(JsonNode::Parse("\xEF\xBB\xBF[true]")[0].AsBool(), true);
}

// The game data is read by several readers in turn; the same text is parsed
// once for all of them, a changed text again, and a bad text refused each time.
// A settings text: no text, a text that is no JSON, JSON that is no object,
// and an object.
TEST(JsonNodeTest, ObjectTextSaysWhyItIsNoObject) {
  struct Case {
    std::optional<std::string> text;
    bool ok;
    const char* whyStarts;
  };
  const Case cases[] = {{std::nullopt, false, "is missing"},
                        {std::string("{\"a\": "), false, "is not a JSON object ("},
                        {std::string("[1, 2]"), false, "is not a JSON object"},
                        {std::string("{\"a\": 1}"), true, ""}};
  for (const Case& c : cases) {
    JsonNode out;
    std::string why;
    EXPECT_EQ(JsonNode::ParseObjectText(c.text, out, why), c.ok) << c.text.value_or("(none)");
    EXPECT_EQ(why.rfind(c.whyStarts, 0), 0u) << why;
    if (c.ok) {
      EXPECT_EQ(out["a"].AsInt(), 1);
    }
  }
}

TEST(JsonNodeTest, SharedParseReusesTheTreeOfTheSameTextOnly) {
  const std::string text = R"({"Achievements": [1, 2], "shared": true})";
  const uint64_t before = JsonNode::SharedParseCount();
  const auto first = JsonNode::ParseShared(text);
  const auto second = JsonNode::ParseShared(std::string(text));  // another copy of the same text
  ASSERT_TRUE(first);
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(JsonNode::SharedParseCount(), before + 1);
  EXPECT_EQ((*first)["Achievements"].Count(), 2u);

  const std::string changed = R"({"Achievements": [1, 2, 3], "shared": true})";
  const auto third = JsonNode::ParseShared(changed);
  ASSERT_TRUE(third);
  EXPECT_NE(third.get(), first.get());
  EXPECT_EQ((*third)["Achievements"].Count(), 3u);
  EXPECT_EQ(JsonNode::SharedParseCount(), before + 2);
  // The first reader's tree lives on for as long as it holds it.
  EXPECT_EQ((*first)["Achievements"].Count(), 2u);

  for (int reader = 0; reader < 2; ++reader) {
    std::string error;
    EXPECT_FALSE(JsonNode::ParseShared(R"({"Achievements": [1, )", &error)) << reader;
    EXPECT_FALSE(error.empty()) << reader;
  }
  EXPECT_EQ(JsonNode::SharedParseCount(), before + 4);
  // A bad text does not put out the good one kept before it.
  EXPECT_EQ(JsonNode::ParseShared(changed).get(), third.get());
  EXPECT_EQ(JsonNode::SharedParseCount(), before + 4);

  // A text over the cap is parsed but not kept.
  const std::string big = "[\"" + std::string(JsonNode::kSharedTextCap, 'x') + "\"]";
  const auto large = JsonNode::ParseShared(big);
  ASSERT_TRUE(large);
  EXPECT_NE(JsonNode::ParseShared(big).get(), large.get());
  EXPECT_EQ(JsonNode::SharedParseCount(), before + 6);
}

// The strict reader takes the common text by a quicker way; whatever way it
// goes, a value reads as it does where the text around it sends the reader
// the full way (a "\u" escape beside it).
TEST(JsonNodeTest, TheStrictReadersQuickWayReadsAsItsFullWay) {
  const std::string cases[] = {
      "0",
      "-0",
      "-0.0",
      "12",
      "-12",
      "1.50",
      "18446744073709551615",
      "18446744073709551616",
      "-9223372036854775808",
      "-9223372036854775809",
      "123456789012345678901234",
      "true",
      "false",
      "null",
      R"("")",
      R"("a\"b\\c\/d\b\f\n\r\t")",
      R"({})",
      R"([])",
      R"({"a":1,"a":[2]})",
      R"({"a":{"b":1,"c":2,"b":{"d":null}},"e":[{"f":"g"},[],{}]})",
      " \n\t\r{ \"k\" : [ 1 , 2.5 ] } \n",
      R"({"":0})",
      R"([1,[2,[3,[4]]]])",
      R"({"a":01})",
      R"([1,])",
      R"({"a" 1})",
      R"("open)",
      R"(tru)",
      R"([1]x)",
      "",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(engine::LogQuote(text, 80));
    JsonNode quick;
    const bool quickReads = JsonNode::ParseStrict(text, quick);
    JsonNode full;
    const bool fullReads = JsonNode::ParseStrict("[" + text + ",\"\\u00e9\"]", full);
    ASSERT_EQ(quickReads, fullReads);
    if (quickReads) {
      EXPECT_EQ(quick, full[0]);
      EXPECT_EQ(quick.Dump(), full[0].Dump());
    }
  }
}

// The one-member reader gives what the strict tree reader gives for that
// member, and refuses what it refuses, though it builds nothing else.
TEST(JsonNodeTest, OneMemberOfAStrictTextIsWhatTheTreeHolds) {
  const std::string deep = R"({"Level1":1,"x":)" + std::string(600, '[') + std::string(600, ']') + "}";
  const std::string cases[] = {
      R"({"a":1,"Level1":[{"TIME":90,"n":[1,2.5,"x",null,true]}],"z":{"Level1":0}})",
      R"({"Level1":{"TIME":90}})",
      R"({"Level1":"first","Level1":[{"k":2}]})",
      R"({"Level1":[{"k":2}],"Level1":7})",
      R"({"b":{"Level1":[1]}})",
      R"({"Level1":[]})",
      R"({})",
      "\xEF\xBB\xBF{\"Level1\":{}}",
      R"([{"Level1":{}}])",
      R"("Level1")",
      R"({"Level1":{"a":1},"x":})",
      R"({"Level1":{"a":1}} junk)",
      R"({"Level1":{"a":1},"x":1e400})",
      std::string("{\"Level1\":{},\"x\":\"a\0b\"}", 23),
      deep,
      "",
      // Texts at the edges of the quick look the common case takes, and past
      // them: each must answer as the tree does, whichever reader decides.
      " \t\r\n{ \"Level1\" : [ 1 , { \"a\" : \"b\" } ] , \"c\" : -0.25 }\n ",
      R"({"Level\u0031":{"a":1}})",
      R"({"Level1\n":1,"Level1":2})",
      R"({"x":"a\"b\\c\/d\b\f\n\r\t","Level1":"q\"uote"})",
      R"({"Level1":"\u00e9","x":"\ud83d\ude00"})",
      R"({"Level1":"\x"})",
      "{\"Level1\":\"caf\xC3\xA9\"}",
      "{\"Level1\":\"a\tb\"}",
      "{\"Level1\":\"a\x7F\"}",
      R"({"Level1":"open)",
      R"({"Level1":01})",
      R"({"Level1":-})",
      R"({"Level1":1.})",
      R"({"Level1":.5})",
      R"({"Level1":-0})",
      R"({"Level1":1E5,"x":2e-3})",
      R"({"Level1":123456789012345678901234})",
      R"({"Level1":1234567890123456789012345678901234567890})",
      R"({"Level1":[tru]})",
      R"({"Level1":[nul]})",
      R"({"Level1":truex})",
      R"({"Level1":[true,false,null]})",
      R"({"Level1":[1,]})",
      R"({,"Level1":1})",
      R"({"Level1":1,})",
      R"({"Level1" 1})",
      R"({"":1,"Level1":{"":[]}})",
      R"({"Level1":{"Level1":{"Level1":3}}})",
      R"({"Level1":1}{})",
      R"({"Level1":1})" + std::string(" /* note */"),
      R"({"Level1":)" + std::string(62, '[') + std::string(62, ']') + "}",
      R"({"Level1":)" + std::string(63, '[') + std::string(63, ']') + "}",
      R"({"Level1":)" + std::string(70, '[') + std::string(70, ']') + "}",
      R"({"Level1":)" + std::string(70, '[') + std::string(69, ']') + "}",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(engine::LogQuote(text, 80));
    JsonNode tree;
    const bool treeReads = JsonNode::ParseStrict(text, tree) && tree.IsObject();
    std::optional<JsonNode> member;
    std::string error;
    ASSERT_EQ(engine::ParseStrictMember(text, "Level1", member, &error), treeReads);
    EXPECT_EQ(error.empty(), treeReads);
    const JsonNode* expected = treeReads ? tree.Find("Level1") : nullptr;
    ASSERT_EQ(member.has_value(), expected != nullptr);
    if (expected) {
      EXPECT_EQ(member->Dump(), expected->Dump());
    }
  }
}

}  // namespace

// One member's text out of a document, without reading the rest.
TEST(JsonMemberTextTest, FindsOneMembersValueTextOrNothing) {
  struct Case {
    const char* name;
    std::string_view text;
    std::string_view member;
    std::optional<std::string_view> expected;
  };
  const Case cases[] = {
      {"array after others", R"({"a":1,"b":{"IAP":[9]},"IAP":[{"x":"]}"},2]})", "IAP", R"([{"x":"]}"},2])"},
      {"first member", R"(  { "IAP" : [1, 2] , "z": 0 })", "IAP", "[1, 2]"},
      {"scalar and string", R"({"n":-1.5e3,"s":"a\"b"})", "s", R"("a\"b")"},
      {"number", R"({"n":-1.5e3,"s":"a\"b"})", "n", "-1.5e3"},
      {"only inside a nested object", R"({"b":{"IAP":[9]}})", "IAP", std::nullopt},
      {"missing", R"({"a":1})", "IAP", std::nullopt},
      {"empty object", "{}", "IAP", std::nullopt},
      {"not an object", "[1,2]", "IAP", std::nullopt},
      {"broken off in the value", R"({"IAP":[1,2)", "IAP", std::nullopt},
      {"broken off before it", R"({"a":"x)", "IAP", std::nullopt},
      {"no colon", R"({"a" 1,"IAP":[]})", "IAP", std::nullopt},
      {"empty text", "", "IAP", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::jsontext::MemberText(c.text, c.member), c.expected);
  }
}
