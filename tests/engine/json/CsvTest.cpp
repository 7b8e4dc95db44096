#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Csv.h"

namespace {

using Table = std::vector<engine::CsvRecord>;

TEST(CsvTest, SplitsRecordsAndFieldsByTheQuotingRules) {
  struct Case {
    const char* text;
    Table expected;
  };
  const Case cases[] = {
      {"KEY,English,French\nhello,Hello,Bonjour\n", {{"KEY", "English", "French"}, {"hello", "Hello", "Bonjour"}}},
      {"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"a\rb", {{"a"}, {"b"}}},
      {"k,\"one, two\",\"say \"\"hi\"\"\"", {{"k", "one, two", "say \"hi\""}}},
      {"k,\"line1\r\nline2\",z", {{"k", "line1\r\nline2", "z"}}},
      {"k,,\n,x", {{"k", "", ""}, {"", "x"}}},
      {"a\n\n\nb", {{"a"}, {"b"}}},          // blank lines skipped
      {"\"\"\n", {{""}}},                    // an empty quoted field is a record
      {" a , b ", {{" a ", " b "}}},         // no trimming
      {"k,ab\"c", {{"k", "ab\"c"}}},         // a quote inside a field is kept
      {"k,\"ab\"c,d", {{"k", "abc", "d"}}},  // text after the closing quote is kept
      {"k,\"open", {{"k", "open"}}},         // unterminated quote runs to the end
      // After a closing quote the field is no longer empty: a later quote is
      // an ordinary character, and a delimiter or line break still ends it.
      {"k,\"ab\"c\"d,e\n\"x\"y\nz", {{"k", "abc\"d", "e"}, {"xy"}, {"z"}}},
      // Doubled quotes at either end of a quoted field, and one left open.
      {"k,\"\"\"x\"\"\",\"a\"\"", {{"k", "\"x\"", "a\""}}},
      // Long runs on a line with quotes, a quote and a line break among them.
      {"a_long_key_name,\"a quoted text, with a comma\",plain text after it\"and a quote\r\n"
       "second_long_key,\"x\"tail of the field,last field of the record\rthird record here",
       {{"a_long_key_name", "a quoted text, with a comma", "plain text after it\"and a quote"},
        {"second_long_key", "xtail of the field", "last field of the record"},
        {"third record here"}}},
      {"\xEF\xBB\xBFKEY,English", {{"KEY", "English"}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(engine::ParseCsv(c.text), c.expected);
    // The text table reads its rows one piece at a time: each piece must be
    // exactly its record, quoted line breaks and all.
    Table pieces;
    for (std::string_view piece : engine::SplitCsvRecords(c.text)) {
      const Table one = engine::ParseCsv(piece);
      ASSERT_EQ(one.size(), 1u) << piece;
      pieces.push_back(one.front());
    }
    EXPECT_EQ(pieces, c.expected);
  }
  EXPECT_EQ(engine::ParseCsv("a;b,c", ';'), (Table{{"a", "b,c"}}));
  EXPECT_EQ(engine::SplitCsvRecords("a;b\nc,d;e", ';'), (std::vector<std::string_view>{"a;b", "c,d;e"}));
}

}  // namespace
