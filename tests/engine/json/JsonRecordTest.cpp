/*
 * Checks the JSON record layer by turning small sample types into text and back and comparing
 * exact strings and field values. The sample types list their fields through macros or through a
 * hand-written visit function, and their member defaults matter: many checks recognise a skipped
 * key by the default still being there. The first tests pin the text format, number forms and
 * exact, lenient and overwriting reads. The last one runs a wide set of values through the direct
 * writer and through the node tree and requires equal bytes, so a change to either path shows up
 * there.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace jsontest {

// The values leave a gap between 1 and 5, so writing an enumerator's position instead of its value
// would show: Whale must come out as 5, not 2.
enum class PayerType { NonPayer = 0, Payer = 1, Whale = 5 };
TRV_JSON_ENUM_NAMES(PayerType, NonPayer, Payer, Whale)

struct Reward {
  TRV_JSON_FIELDS(Reward, name, amount)
  std::string name = "coins";
  // Non-zero on purpose for the reading tests: an element read without an amount must show 10,
  // which a zeroed member could not prove.
  int amount = 10;
};

// Mixes scalars, an enum, a nested record, a list, a map and optionals. The order in the field
// list is the order of the written keys, so moving a name there changes the text expected by the
// tests.
struct Progress {
  TRV_JSON_FIELDS(Progress, level, payer, ratio, precise, total, eventId, active, reward, rewards, counts, bonus, note)
  int level = 1;
  PayerType payer = PayerType::NonPayer;
  // 0.5 and the 0.25 below are exact in binary, so their shortest text is the same at either
  // precision.
  float ratio = 0.5f;
  double precise = 0.25;
  int64_t total = 0;
  uint8_t eventId = 0;
  bool active = false;
  Reward reward;
  std::vector<Reward> rewards;
  std::map<std::string, int> counts;
  std::optional<Reward> bonus;
  std::optional<std::string> note;
};

struct Base {
  TRV_JSON_FIELDS(Base, id)
  int id = 0;
};
struct Derived : Base {
  TRV_JSON_FIELDS_DERIVED(Derived, Base, extra)
  std::string extra;
};

// A field kept under a key other than its name.
struct Energy {
  // Self is deduced, so the same function takes a const record for writing and a mutable one for
  // reading.
  template <class Self, class V>
  static void TrvJsonVisit(Self& self, V&& visit) {
    visit("energyBalance", self.energy_);
  }
  int energy_ = 100;
};

// Fields that differ from one record to the next, and names given as text
// made at run time: the writer that keeps each type's names written cannot
// take them from the first record.
struct Varying {
  template <class Self, class V>
  static void TrvJsonVisit(Self& self, V&& visit) {
    // The key is a temporary string that ends with this call, so a visitor that kept a pointer to
    // its characters would be left dangling.
    visit(std::string(self.renamed ? "other" : "count"), self.count);
    // The number of visited fields depends on the record's own value: with withTotal false the
    // object has a single key.
    if (self.withTotal) visit("total", self.total);
  }
  // The tests fill this type by position, as in Varying{true, false}, so the two flags must stay
  // first and in this order.
  bool renamed = false;
  bool withTotal = true;
  int count = 1;
  int total = 2;
};

// A field name past ASCII.
struct Accented {
  template <class Self, class V>
  static void TrvJsonVisit(Self& self, V&& visit) {
    visit("caf\xc3\xa9", self.cafe);
    visit("plain", self.plain);
  }
  int cafe = 3;
  int plain = 4;
};

struct WithList {
  // The default list is not empty, so a reader that appended would give 1, 2, 7 for the text [7]
  // and be noticed.
  TRV_JSON_FIELDS(WithList, ids)
  std::vector<uint8_t> ids = {1, 2};
};

struct Manifest {
  TRV_JSON_FIELDS(Manifest, tag, customData)
  std::string tag;
  engine::JsonNode customData;  // any JSON
};

struct Customer {
  enum class Mood { Calm = 0, Impatient = 2 };
  TRV_JSON_ENUM_NAMES_IN_CLASS(Mood, Calm, Impatient)
  TRV_JSON_FIELDS(Customer, mood)
  Mood mood = Mood::Calm;
};

// Whole numbers of every width at their ends and flags, beside a name too
// long to go down in one piece with its value.
struct Scalars {
  TRV_JSON_FIELDS(Scalars, off, on, smallest, largest, tiny, wide,
                  aFieldWhoseNameIsLongerThanAnyTheSavesGiveTheirFields, after)
  bool off = false;
  bool on = true;
  // The longest signed value: 19 digits and a sign, 20 characters. The unsigned maximum below also
  // takes 20, all of them digits.
  int64_t smallest = std::numeric_limits<int64_t>::min();
  uint64_t largest = std::numeric_limits<uint64_t>::max();
  // One-byte integers are character types in C++, so this must come out as the number -128 and not
  // as a character.
  int8_t tiny = -128;
  uint16_t wide = 65535;
  // Written as a subtraction because 2147483648 does not fit an int; each part of this expression
  // does.
  int aFieldWhoseNameIsLongerThanAnyTheSavesGiveTheirFields = -2147483647 - 1;
  bool after = true;
};

}  // namespace jsontest

namespace {

using engine::FromJson;
using engine::JsonReadOptions;
using engine::ToJson;
using namespace jsontest;

TEST(JsonRecordTest, WritesMembersInDeclarationOrderWithEnumsAsNumbersAndAbsentOptionalsAsNull) {
  Progress p;
  p.payer = PayerType::Whale;
  p.rewards = {Reward{"gems", 2}};
  // Given as b, a but expected as a, b: std::map keeps its keys sorted, and the text follows the
  // map's order.
  p.counts = {{"b", 2}, {"a", 1}};
  p.eventId = 255;
  // Far above 2^53, so a detour through double would round it and change the last digits.
  p.total = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(ToJson(p), R"({"level":1,"payer":5,"ratio":0.5,"precise":0.25,"total":9223372036854775807,"eventId":255,)"
                       R"("active":false,"reward":{"name":"coins","amount":10},"rewards":[{"name":"gems","amount":2}],)"
                       R"("counts":{"a":1,"b":2},"bonus":null,"note":null})");
  EXPECT_EQ(ToJson(Reward{}, true), "{\n  \"name\": \"coins\",\n  \"amount\": 10\n}");
  EXPECT_EQ(engine::ToJsonIndented(Reward{}, 4), "{\n    \"name\": \"coins\",\n    \"amount\": 10\n}");
}

TEST(JsonRecordTest, RoundTripsEveryMemberExactly) {
  Progress p;
  p.level = -7;
  p.payer = PayerType::Payer;
  p.ratio = 13.0f / 6.0f;
  // The sum is not the double nearest 0.3; it needs 17 significant digits, 0.30000000000000004, to
  // read back as the same value.
  p.precise = 0.1 + 0.2;
  p.total = std::numeric_limits<int64_t>::min();
  p.eventId = 200;
  p.active = true;
  p.reward = {"x\"y", 3};
  p.rewards = {Reward{"a", 1}, Reward{"b", 2}};
  p.counts = {{"k", 9}};
  p.bonus = Reward{"bonus", 50};
  // An empty string is a present value. It must be written as "" and come back engaged, unlike an
  // absent note, which is null.
  p.note = "";
  const std::string text = ToJson(p);
  EXPECT_NE(text.find("\"ratio\":2.1666667,"), std::string::npos) << text;  // shortest float32 text
  auto back = FromJson<Progress>(text);
  ASSERT_TRUE(back);
  // Comparing the texts also covers the members not checked one by one below, such as the rewards,
  // counts and bonus.
  EXPECT_EQ(ToJson(*back), text);
  EXPECT_EQ(back->ratio, p.ratio);
  EXPECT_EQ(back->precise, p.precise);
  EXPECT_EQ(back->total, p.total);
  ASSERT_TRUE(back->note);
  EXPECT_EQ(*back->note, "");
}

TEST(JsonRecordTest, FloatTextFormats) {
  struct Case {
    float value;
    const char* text;
  };
  // The table covers the sign of zero, the change from fixed to exponent form, and the values
  // around 2^23 = 8388608. From there on a float has no fraction bits, while 8388607.5 just below
  // still keeps its half.
  const Case cases[] = {{1.0f, "1.0"},
                        {0.1f, "0.1"},
                        {-0.0f, "-0.0"},
                        {100000000.0f, "100000000.0"},
                        {1e20f, "1e+20"},
                        {1.5e-7f, "1.5e-07"},
                        {3.4028235e38f, "3.4028235e+38"},
                        {30.0f, "30.0"},
                        {-120.0f, "-120.0"},
                        {1.5f, "1.5"},
                        {8388607.0f, "8388607.0"},
                        {8388608.0f, "8388608.0"},
                        {16777216.0f, "16777216.0"},
                        {8388607.5f, "8388607.5"}};
  for (const Case& c : cases) EXPECT_EQ(engine::FormatJsonFloat(c.value), c.text);
  // JSON has no token for NaN, so the text is null rather than a number.
  EXPECT_EQ(ToJson(std::numeric_limits<float>::quiet_NaN()), "null");
  // Whole numbers are written from their digits: the same text as the
  // shortest fixed form of the value, for floats and doubles alike.
  for (long long n = 1; n < (1 << 24); n = n * 3 + 1)
    for (long long v : {n, -n, n + 1}) {
      char buf[64];
      // n runs 1, 4, 13, 40 and so on up to 7174453, so each value tried is below 2^24 and
      // converts to float without rounding. to_chars adds no terminating zero, which is why the
      // string is cut at r.ptr, and it prints whole numbers without a point, hence the added ".0".
      const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::fixed);
      EXPECT_EQ(engine::FormatJsonFloat(static_cast<float>(v)), std::string(buf, r.ptr) + ".0") << v;
      const auto d = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::fixed);
      EXPECT_EQ(engine::FormatJsonDouble(static_cast<double>(v)), std::string(buf, d.ptr) + ".0") << v;
    }
}

TEST(JsonRecordTest, ReadingKeepsDefaultsForMissingUnknownAndMistypedMembers) {
  auto p =
      FromJson<Progress>(R"({"level": "high", "payer": 1, "unknown": {"deep": [1]}, "ratio": 2, "eventId": 256,)"
                         R"( "active": 1, "reward": {"amount": 99}, "rewards": [{"name": "a"}, 5], "note": null})");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->level, 1);  // string for an int: default kept
  EXPECT_EQ(p->payer, PayerType::Payer);
  EXPECT_EQ(p->ratio, 2.0f);           // an integer for a float is fine
  EXPECT_EQ(p->eventId, 0);            // out of the byte range
  EXPECT_FALSE(p->active);             // a number for a flag
  EXPECT_EQ(p->reward.name, "coins");  // nested default survives
  EXPECT_EQ(p->reward.amount, 99);
  // The stray 5 still takes up a slot, so the later elements of a list keep their positions.
  ASSERT_EQ(p->rewards.size(), 2u);
  EXPECT_EQ(p->rewards[0].name, "a");
  EXPECT_EQ(p->rewards[0].amount, 10);
  EXPECT_EQ(p->rewards[1].name, "coins");  // a misfit element stays a default element
  EXPECT_FALSE(p->note);
  EXPECT_EQ(p->precise, 0.25);  // missing
}

TEST(JsonRecordTest, IntegerMembersAcceptWholeNumbersOnly) {
  struct Case {
    const char* value;
    int expected;
  };
  // What counts is the value, not the spelling: 5.0 and 1e2 are whole and accepted. An expected 1
  // means the default was kept, as for 5.5, for true and for 2147483648, which is one past the int
  // maximum.
  const Case cases[] = {{"5", 5},          {"5.0", 5}, {"1e2", 100}, {"5.5", 1}, {"-2147483648", -2147483647 - 1},
                        {"2147483648", 1}, {"true", 1}};
  for (const Case& c : cases) {
    auto p = FromJson<Progress>(std::string(R"({"level":)") + c.value + "}");
    ASSERT_TRUE(p) << c.value;
    EXPECT_EQ(p->level, c.expected) << c.value;
  }
}

TEST(JsonRecordTest, ListsInTheTextReplaceDefaultListsRatherThanAppend) {
  WithList w;
  ASSERT_TRUE(engine::FromJsonOverwrite(R"({"ids":[7]})", w));
  EXPECT_EQ(w.ids, std::vector<uint8_t>{7});
  EXPECT_EQ(ToJson(w), R"({"ids":[7]})");  // bytes as numbers
}

TEST(JsonRecordTest, EmptyOrInvalidTextYieldsNoRecord) {
  // Several of these are valid JSON, such as null, [1] and 42, but not objects, so they cannot
  // fill a record.
  const char* bad[] = {"", "  ", "{", "null", "[1]", "42", "\"text\"", "{\"level\":1} trailing", "{'level':1}"};
  for (const char* text : bad) {
    EXPECT_FALSE(FromJson<Progress>(text)) << text;
    EXPECT_THROW(engine::FromJsonOrThrow<Progress>(text), engine::JsonParseError) << text;
    EXPECT_EQ(engine::FromJsonOrDefault<Progress>(text).level, 1) << text;
    Progress target;
    // 42 differs from the default 1, so the check below tells an untouched target from one reset
    // to defaults. The text with trailing characters matters most here: its object is complete and
    // sets level, yet the target must not change.
    target.level = 42;
    EXPECT_FALSE(engine::FromJsonOverwrite(text, target)) << text;
    EXPECT_EQ(target.level, 42) << text;
  }
}

TEST(JsonRecordTest, OverwriteTouchesOnlyPresentMembers) {
  Progress p;
  p.level = 30;
  // Differs from the default "coins", so replacing the nested record with a fresh one before
  // reading it would be caught.
  p.reward.name = "kept";
  ASSERT_TRUE(engine::FromJsonOverwrite(R"({"active":true,"reward":{"amount":1}})", p));
  EXPECT_EQ(p.level, 30);
  EXPECT_TRUE(p.active);
  EXPECT_EQ(p.reward.name, "kept");
  EXPECT_EQ(p.reward.amount, 1);
}

TEST(JsonRecordTest, LenientReaderMatchesKeysInAnyCaseEnumNamesAndNumberTexts) {
  // Only "level" and "note" match a member name exactly. The exact reader therefore passes over
  // the other keys, while the lenient one also has to convert their quoted values.
  const char* text = R"({"LEVEL": 3, "level": 4, "Payer": "whale", "Ratio": "1.25", "ACTIVE": "True", "note": 12})";
  auto exact = FromJson<Progress>(text);
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->level, 4);
  EXPECT_EQ(exact->payer, PayerType::NonPayer);
  EXPECT_EQ(exact->ratio, 0.5f);
  EXPECT_FALSE(exact->note);  // a number is not text for the exact reader: default (none) kept

  auto lenient = FromJson<Progress>(text, JsonReadOptions::Lenient());
  ASSERT_TRUE(lenient);
  EXPECT_EQ(lenient->level, 4);  // an exact key wins over a case-folded one
  EXPECT_EQ(lenient->payer, PayerType::Whale);
  EXPECT_EQ(lenient->ratio, 1.25f);
  EXPECT_TRUE(lenient->active);
  EXPECT_EQ(lenient->note, "12");

  auto byNumberText = FromJson<Progress>(R"({"payer": "5"})", JsonReadOptions::Lenient());
  EXPECT_EQ(byNumberText->payer, PayerType::Whale);
  // A name that matches no enumerator does not fail the read; the member keeps its default.
  auto unknownName = FromJson<Progress>(R"({"payer": "Dolphin"})", JsonReadOptions::Lenient());
  EXPECT_EQ(unknownName->payer, PayerType::NonPayer);
  auto nested = FromJson<Customer>(R"({"mood": "IMPATIENT"})", JsonReadOptions::Lenient());
  EXPECT_EQ(nested->mood, Customer::Mood::Impatient);
  // Leniency affects reading only: the enum is written as its number again.
  EXPECT_EQ(ToJson(*nested), R"({"mood":2})");
}

TEST(JsonRecordTest, DerivedRecordsWriteBaseMembersFirstAndRenamedKeysWork) {
  Derived d;
  d.id = 4;
  d.extra = "e";
  EXPECT_EQ(ToJson(d), R"({"id":4,"extra":"e"})");
  // The keys come in the reverse of the written order, since members are found by name and not by
  // position.
  auto back = FromJson<Derived>(R"({"extra":"x","id":9})");
  EXPECT_EQ(back->id, 9);
  EXPECT_EQ(back->extra, "x");

  EXPECT_EQ(ToJson(Energy{}), R"({"energyBalance":100})");
  EXPECT_EQ(FromJson<Energy>(R"({"energyBalance":7})")->energy_, 7);
}

TEST(JsonRecordTest, PlainValuesMapsWithNumberKeysAndAnyJsonMembers) {
  EXPECT_EQ(FromJson<int>("42"), 42);
  EXPECT_FALSE(FromJson<int>(""));
  EXPECT_EQ(ToJson(std::vector<std::string>{"k1", "k2"}), R"(["k1","k2"])");
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_EQ((FromJson<std::map<std::string, bool>>(R"({"a":true,"b":false})")->at("a")), true);

  // The keys are ordered as numbers, 2 before 10. Sorted as text, "10" would come first and the
  // expected string below would differ.
  std::map<int, PayerType> byId{{2, PayerType::Payer}, {10, PayerType::Whale}};
  const std::string text = ToJson(byId);
  EXPECT_EQ(text, R"({"2":1,"10":5})");
  EXPECT_EQ(FromJson<decltype(byId)>(text), byId);

  auto m = FromJson<Manifest>(R"({"tag":"t","customData":{"any":[1.50,"x"]}})");
  ASSERT_TRUE(m);
  // A number held as any JSON keeps its source spelling; going through a double would drop the
  // final zero of 1.50.
  EXPECT_EQ(m->customData["any"][0].Value(), "1.50");
  EXPECT_EQ(ToJson(*m), R"({"tag":"t","customData":{"any":[1.50,"x"]}})");
}

// The writer goes from the fields straight to text; the tree's writer is the
// reference, byte for byte, in the compact and both indented forms, written
// alone and as the member of an outer text.
TEST(JsonRecordTest, StraightWriterGivesTheTreeWritersBytes) {
  Progress full;
  full.level = -3;
  full.payer = PayerType::Payer;
  full.ratio = 2.1666667f;
  full.precise = 1e-7;
  full.total = std::numeric_limits<int64_t>::min();
  full.eventId = 200;
  full.active = true;
  // Mixes characters with short escapes, a control character without one, and 0x7f, which lies
  // just outside the range JSON requires to be escaped.
  full.reward = Reward{"quote \" back \\ tab \t nl \n bell \x07 del \x7f", -1};
  full.rewards = {Reward{"caf\xc3\xa9", 0}, Reward{"bad \xff\xfe byte", 3}, Reward{"", 1}};
  full.counts = {{"plain", 1}, {"caf\xc3\xa9", 2}, {"z\"q", 3}};
  // Text that looks like JSON must stay a quoted string with its inner quotes escaped, not become
  // a nested object.
  full.bonus = Reward{"{\"embedded\":\"json\"}", 4};
  full.note = "";

  Progress oddNames;
  oddNames.counts = {{"a\xe9", 1}, {"b", 2}};  // a Latin-1 name goes through the tree's own writer
  Progress notFinite;
  notFinite.ratio = std::numeric_limits<float>::infinity();
  notFinite.precise = std::numeric_limits<double>::quiet_NaN();

  Manifest manifest;
  manifest.tag = "m";
  manifest.customData = engine::JsonNode::Parse(R"({"a":[1.50,{"b":[]},{}],"c":{"d":null}})");

  struct Case {
    const char* what;
    engine::JsonNode tree;
    std::string written[3];
  };
  // Reduces values of different types to one Case type so they can share a vector. The three texts
  // are made right away because many arguments are temporaries that end with the add call.
  auto forms = [](const auto& value) {
    Case c{"", engine::ToJsonNode(value), {}};
    // Must match the list of the same name before the comparing loop: written[k] is checked
    // against the tree dumped with indents[k].
    const int indents[3] = {-1, 2, 4};
    for (int k = 0; k < 3; ++k) {
      // Starting from a bracket shows that the writer appends to the string and does not clear it.
      // The expected text starts the same way.
      std::string out = "[";
      engine::AppendJson(out, value, indents[k], 1);
      c.written[k] = out;
    }
    return c;
  };
  std::vector<Case> cases;
  auto add = [&](const char* what, const auto& value) {
    cases.push_back(forms(value));
    cases.back().what = what;
  };
  add("defaults", Progress{});
  add("every member set, escapes and UTF-8", full);
  add("a map name not valid UTF-8", oddNames);
  add("numbers not finite", notFinite);
  add("derived record", Derived{});
  add("renamed key", Energy{});
  add("any JSON member", manifest);
  add("empty list", std::vector<Reward>{});
  // std::vector<bool> packs its flags and has no bool objects to refer to, so its elements need
  // handling that works without a bool reference.
  add("list of flags", std::vector<bool>{true, false});
  add("empty map", std::map<int, int>{});
  add("optional list", std::optional<std::vector<int>>{std::vector<int>{1, 2}});
  // The order of the three Varying cases matters. This one writes count and total; the next writes
  // count alone, and the third writes other and total, so names remembered from the first would
  // give wrong text.
  add("a record of a type's first shape", Varying{});
  add("the same type with a field fewer", Varying{false, false});
  add("the same type with a field renamed", Varying{true, true});
  add("a field name past ASCII", Accented{});
  add("whole numbers at their ends, flags and a long name", Scalars{});
  add("a list of such records", std::vector<Scalars>{Scalars{}, Scalars{true, false, 0, 0, 0, 0, 7, false}});
  // Every third entry is a 20-character number close to the int64 minimum, and those between are
  // short: k = 1 gives 6919 and k = 2 gives 14838. Long and short items thus meet at changing
  // offsets in the output.
  std::vector<int64_t> longList;
  for (int64_t k = 0; k < 300; ++k)
    longList.push_back(k % 3 == 0 ? std::numeric_limits<int64_t>::min() + k : k * 7919 - 1000);
  add("a list of whole numbers longer than one piece", longList);
  add("a list of the largest unsigned numbers", std::vector<uint64_t>(40, std::numeric_limits<uint64_t>::max()));
  add("a list of small signed numbers", std::vector<int8_t>{-128, 0, 127});
  // The shape changes inside one list: count and total, then count, then other, then count and
  // total again.
  add("a list of records, some of another shape",
      std::vector<Varying>{Varying{}, Varying{false, false}, Varying{true, false}, Varying{}});

  const int indents[3] = {-1, 2, 4};
  for (const Case& c : cases)
    for (int k = 0; k < 3; ++k) {
      std::string expected = "[";
      c.tree.DumpTo(expected, indents[k], 1);
      EXPECT_EQ(c.written[k], expected) << c.what << ", indent " << indents[k];
    }
  // The loop above covers appending to an outer text; these three compare the whole-text calls,
  // which start at the outermost level.
  EXPECT_EQ(ToJson(full), engine::ToJsonNode(full).Dump());
  EXPECT_EQ(ToJson(full, true), engine::ToJsonNode(full).Dump(2));
  EXPECT_EQ(engine::ToJsonIndented(full, 4), engine::ToJsonNode(full).Dump(4));
}

}  // namespace
