// The JSON readers and writer: both node-tree readers, the record reader with
// its two option sets, and the CSV reader. Properties: nothing the writer
// emits is refused by the strict reader, text written from a read tree reads
// back to the same tree, the forgiving reader accepts every standard text the
// strict one does and reads it the same, and a record written and read back
// writes the same text.

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/json/Csv.h"
#include "engine/json/JsonNode.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/JsonText.h"

namespace {

enum class Shade { Red = 0, Green = 1, Blue = 7 };
TRV_JSON_ENUM_NAMES(Shade, Red, Green, Blue)

struct Inner {
  TRV_JSON_FIELDS(Inner, name, count)
  std::string name;
  int count = 0;
};

// One member of every kind the record reader knows.
struct Sample {
  TRV_JSON_FIELDS(Sample, flag, small, big, ratio, precise, text, shade, inner, list, maybe, table, byNumber, any)
  bool flag = false;
  int8_t small = 0;
  uint64_t big = 0;
  float ratio = 0;
  double precise = 0;
  std::string text;
  Shade shade = Shade::Red;
  Inner inner;
  std::vector<Inner> list;
  std::optional<int> maybe;
  std::map<std::string, int> table;
  std::map<int, std::string> byNumber;
  engine::JsonNode any;
};

bool ValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xc2 && c <= 0xdf) {
      n = 1;
      cp = c & 0x1fu;
    } else if (c >= 0xe0 && c <= 0xef) {
      n = 2;
      cp = c & 0x0fu;
    } else if (c >= 0xf0 && c <= 0xf4) {
      n = 3;
      cp = c & 0x07u;
    } else {
      return false;
    }
    for (std::size_t k = 1; k <= n; ++k) {
      if (i + k >= s.size()) return false;
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3fu);
    }
    if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10ffff)) || (cp >= 0xd800 && cp <= 0xdfff))
      return false;
    i += n + 1;
  }
  return true;
}

// Trees whose every key and string is UTF-8 and whose every number is within
// the double range (and not "-0"). Other trees are written differently on purpose (bytes
// that are not UTF-8 become U+FFFD), so only the strict reader's acceptance
// of the output is checked for them.
bool Plain(const engine::JsonNode& n) {
  switch (n.kind()) {
    case engine::JsonNode::Kind::String:
      return ValidUtf8(n.text());
    case engine::JsonNode::Kind::Number: {
      // The strict reader hands integers on by value, so "-0" comes back as
      // "0": the same number, not the same text.
      double d = 0;
      return n.text() != "-0" && engine::jsontext::ParseJsonDouble(n.text(), d);
    }
    case engine::JsonNode::Kind::Array:
    case engine::JsonNode::Kind::Object:
      for (const std::string& key : n.keys())
        if (!ValidUtf8(key)) return false;
      for (const engine::JsonNode& item : n.items())
        if (!Plain(item)) return false;
      return true;
    default:
      return true;
  }
}

bool HasHugeNumber(const engine::JsonNode& n) {
  if (n.IsNumber()) {
    double d = 0;
    return !engine::jsontext::ParseJsonDouble(n.text(), d);
  }
  for (const engine::JsonNode& item : n.items())
    if (HasHugeNumber(item)) return true;
  return false;
}

void CheckWritten(const engine::JsonNode& tree) {
  const bool plain = Plain(tree);
  for (int indent : {-1, 2}) {
    const std::string written = tree.Dump(indent);
    engine::JsonNode back;
    std::string error;
    if (!engine::JsonNode::ParseStrict(written, back, &error)) {
      // The strict reader refuses numbers beyond the double range that the
      // forgiving reader keeps as text; that choice is checked elsewhere.
      if (HasHugeNumber(tree)) continue;
      fuzz::Fail("the strict reader refuses what the writer wrote");
    }
    if (!plain) continue;
    if (!(back == tree)) fuzz::Fail("a tree written and read back differs");
    if (back.Dump(indent) != written) fuzz::Fail("the text written changes after a read");
  }
}

bool PlainKeys(const Sample& s) {
  for (const auto& [key, value] : s.table)
    if (!ValidUtf8(key)) return false;
  return Plain(s.any);
}

void CheckRecord(std::string_view text, const engine::JsonReadOptions& options) {
  const std::optional<Sample> read = engine::FromJson<Sample>(text, options);
  if (!read) return;
  const std::string written = engine::ToJson(*read);
  if (!PlainKeys(*read)) return;
  const std::optional<Sample> back = engine::FromJson<Sample>(written);
  if (!back) fuzz::Fail("the record reader refuses what the record writer wrote");
  if (engine::ToJson(*back) != written) fuzz::Fail("a record written and read back writes differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);

  engine::JsonNode forgiving;
  const bool forgivingRead = engine::JsonNode::TryParse(text, forgiving);
  if (forgivingRead) CheckWritten(forgiving);

  engine::JsonNode strict;
  if (engine::JsonNode::ParseStrict(text, strict)) {
    CheckWritten(strict);
    const bool bom = text.substr(0, 3) == "\xEF\xBB\xBF";
    if (!bom && !forgivingRead) fuzz::Fail("the forgiving reader refuses standard JSON");
    if (!bom && Plain(forgiving) && !(forgiving == strict))
      fuzz::Fail("the two readers read standard JSON differently");
  }

  CheckRecord(text, engine::JsonReadOptions::Exact());
  CheckRecord(text, engine::JsonReadOptions::Lenient());

  for (char delimiter : {',', ';'}) (void)engine::ParseCsv(text, delimiter);
  return 0;
}
