#include "engine/json/JsonNode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/LogQuote.h"
#include "engine/core/Utf8.h"
#include "engine/json/JsonMember.h"
#include "engine/json/JsonRecordFile.h"
#include "engine/json/JsonText.h"
#include "engine/json/WordSearch.h"

namespace engine {

using jsontext::EqualsIgnoreCase;
using jsontext::IsBeyondDoubleRange;
using jsontext::ParseJsonDouble;
using jsontext::ParseJsonFloat;
using jsontext::ParseJsonInt64;
using jsontext::Trim;

namespace {

// Deeper documents are refused: dumping and destroying the tree recurse.
constexpr int kMaxDepth = 512;

template <class F>
void AppendShortest(std::string& out, F v) {
  if (v == 0) {
    if (std::signbit(v))
      out.append("-0.0", 4);
    else
      out.append("0.0", 3);
    return;
  }
  char buf[64];
  const F a = std::fabs(v);
  // A whole number below 2^23 has no shorter form that reads back as it than
  // its own digits (its neighbours are at most half a unit away), which the
  // fixed form writes; most of the catalogue's decimals are whole.
  if (a >= F(1) && a < F(8388608) && std::trunc(v) == v) {
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
    out.append(buf, static_cast<size_t>(r.ptr - buf));
    out.append(".0", 2);
    return;
  }
  const auto fmt = (a >= F(1e-5) && a < F(1e15)) ? std::chars_format::fixed : std::chars_format::scientific;
  auto r = std::to_chars(buf, buf + sizeof buf, v, fmt);
  const std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
  out += s;
  if (s.find_first_of(".e") == std::string_view::npos) out += ".0";
}

template <class F>
std::string FormatShortest(F v) {
  std::string s;
  AppendShortest(s, v);
  return s;
}

template <class I>
void AppendInteger(std::string& out, I v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  // By its length: the pair of pointers took the string's general replace.
  out.append(buf, static_cast<size_t>(r.ptr - buf));
}

bool IsJsonNumberText(std::string_view t) {
  size_t i = 0, n = t.size();
  auto digit = [&](size_t k) { return k < n && t[k] >= '0' && t[k] <= '9'; };
  if (i < n && t[i] == '-') ++i;
  if (!digit(i)) return false;
  if (t[i] == '0') {
    ++i;
  } else {
    while (digit(i)) ++i;
  }
  if (i < n && t[i] == '.') {
    ++i;
    if (!digit(i)) return false;
    while (digit(i)) ++i;
  }
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digit(i)) return false;
    while (digit(i)) ++i;
  }
  return i == n;
}

using wordsearch::BytesEqual;
using wordsearch::kEveryHighBit;

// The index of the first `quote` or backslash from i on, or size: sixteen
// characters a step, then eight. Kept inline in the readers' string loops,
// where a call per string cost the launch half a million instructions.
[[gnu::always_inline]] inline size_t QuoteOrEscapeAt(std::string_view text, size_t i, char quote) {
  const char* const data = text.data();
  const size_t size = text.size();
#if defined(__SSE2__)
  // Sixteen at a step where the text has them: most of the data files'
  // strings end within the first.
  const __m128i quotes = _mm_set1_epi8(quote);
  const __m128i backslashes = _mm_set1_epi8('\\');
  for (; i + 16 <= size; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const int marks =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, quotes), _mm_cmpeq_epi8(bytes, backslashes)));
    if (marks != 0) return i + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(marks)));
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= size; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, data + i, 8);
      const std::uint64_t marks = BytesEqual(word, quote) | BytesEqual(word, '\\');
      if (marks != 0) return i + static_cast<size_t>(std::countr_zero(marks)) / 8;
    }
  }
  while (i < size && data[i] != quote && data[i] != '\\') ++i;
  return i;
}

// A cheap mark of a member name, to rule out most other names without
// comparing them: its length and its first and last eight bytes. Names that
// share a mark are compared.
size_t NameMark(std::string_view name) {
  const size_t n = name.size();
  std::uint64_t head = 0, tail = 0;
  std::memcpy(&head, name.data(), std::min<size_t>(n, 8));
  if (n > 8) std::memcpy(&tail, name.data() + n - 8, 8);
  return static_cast<size_t>((head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full) ^ n);
}

bool IsAscii(std::string_view s) {
  size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, s.data() + i, 8);
    if (word & kEveryHighBit) return false;
  }
  for (; i < s.size(); ++i)
    if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
  return true;
}

bool IsValidUtf8(std::string_view s) {
  if (IsAscii(s)) return true;
  for (size_t i = 0; i < s.size();) {
    const size_t len = engine::utf8::ValidSequenceLength(s, i);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

// A member name as valid UTF-8. Names are matched by code, so two that differ
// must still differ when written: each byte that is not part of a UTF-8
// sequence stands for its Latin-1 character (old files and devices write
// that), where a string value would take U+FFFD.
std::string ValidName(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 8);
  for (size_t i = 0; i < name.size();) {
    const size_t len = engine::utf8::ValidSequenceLength(name, i);
    if (len == 0) {
      engine::utf8::Append(out, static_cast<unsigned char>(name[i]));
      ++i;
    } else {
      out.append(name.substr(i, len));
      i += len;
    }
  }
  return out;
}

// The name as the writer puts it down.
std::string WrittenName(const std::string& name) { return IsValidUtf8(name) ? name : ValidName(name); }

constexpr const char* kOverflowText = "number overflow parsing '";

}  // namespace

// Builds trees for both readers; a friend of JsonNode.
class JsonNodeBuilder {
 public:
  // Places a finished value under the innermost open container.
  void Insert(JsonNode v) {
    if (depth_ == 0) {
      root_ = std::move(v);
      hasRoot_ = true;
      return;
    }
    Level& parent = levels_[depth_ - 1];
    if (parent.kind == JsonNode::Kind::Array) {
      parent.items.push_back(std::move(v));
      return;
    }
    if (depth_ == 1) recordKey_ = key_;
    // A repeated name replaces the earlier value in its place; the names'
    // marks rule out most of the others without comparing their text.
    const size_t hash = NameMark(key_);
    const auto marks = parent.hashes.begin(), end = parent.hashes.end();
    for (auto it = std::find(marks, end, hash); it != end; it = std::find(it + 1, end, hash)) {
      const size_t i = static_cast<size_t>(it - marks);
      if (parent.keys[i] == key_) {
        parent.items[i] = std::move(v);
        return;
      }
    }
    parent.hashes.push_back(hash);
    parent.keys.push_back(std::move(key_));  // the next name replaces it
    parent.items.push_back(std::move(v));
  }
  // Records of the root object that hold names that meet are left out and
  // listed here instead of refusing the text (TryParseRecords).
  void RefuseRecordsInto(std::vector<RefusedRecord>* refused) { refused_ = refused; }
  bool Open(JsonNode::Kind k) {
    if (depth_ >= kMaxDepth) {
      error_ = "JSON nesting is too deep";
      return false;
    }
    // The container joins its parent when it closes, under the name it was
    // opened with; its members gather in the scratch of its depth, whose room
    // the next container there reuses.
    if (static_cast<size_t>(depth_) == levels_.size()) levels_.emplace_back();
    Level& level = levels_[depth_];
    level.kind = k;
    level.oddNames = false;
    level.keys.clear();
    level.items.clear();
    level.hashes.clear();
    if (depth_ > 0 && levels_[depth_ - 1].kind == JsonNode::Kind::Object) level.name = std::move(key_);
    ++depth_;
    return true;
  }
  void Close() {
    // A parsed tree is kept as it is read (the level data for the whole run):
    // the container takes exactly the room its members need.
    Level& level = levels_[depth_ - 1];
    JsonNode done(level.kind);
    done.items_.assign(std::make_move_iterator(level.items.begin()), std::make_move_iterator(level.items.end()));
    done.keys_.assign(std::make_move_iterator(level.keys.begin()), std::make_move_iterator(level.keys.end()));
    level.items.clear();
    level.keys.clear();
    --depth_;
    // The record that held names that meet is complete: it goes, the rest stays.
    if (!spoiledWhy_.empty() && depth_ == 1) {
      recordKey_ = level.name;
      Level& root = levels_[0];
      for (size_t i = 0; i < root.keys.size(); ++i)
        if (root.keys[i] == recordKey_) {
          root.keys.erase(root.keys.begin() + static_cast<std::ptrdiff_t>(i));
          root.hashes.erase(root.hashes.begin() + static_cast<std::ptrdiff_t>(i));
          root.items.erase(root.items.begin() + static_cast<std::ptrdiff_t>(i));
          break;
        }
      refused_->push_back({recordKey_, std::move(spoiledWhy_)});
      spoiledWhy_.clear();
      return;
    }
    if (depth_ > 0 && levels_[depth_ - 1].kind == JsonNode::Kind::Object) key_ = std::move(level.name);
    Insert(std::move(done));
  }
  // False where `name`, once written, would read as another name the open
  // object already has: a name that is not UTF-8 is written as Latin-1
  // characters, so "b\xbfg" and "b\xc2\xbfg" would come out as one name.
  // Such an object is refused when it is read, so that whatever a reader
  // built can be written. The same name twice stays a replacement.
  bool NameFits(const std::string& name) {
    Level& level = levels_[depth_ - 1];
    const bool odd = !IsValidUtf8(name);
    if (!odd && !level.oddNames) return true;
    if (odd) level.oddNames = true;
    const std::string written = WrittenName(name);
    for (const std::string& other : level.keys)
      if (other != name && WrittenName(other) == written) {
        std::string why = "two member names would both be written as \"" + engine::LogQuote(written) + "\"";
        // Inside a record of a file of records: that record alone is refused.
        if (refused_ && depth_ >= 2 && levels_[0].kind == JsonNode::Kind::Object) {
          if (spoiledWhy_.empty()) spoiledWhy_ = std::move(why);
          return true;
        }
        return Fail(std::move(why));
      }
    return true;
  }
  static JsonNode Number(std::string text) {
    JsonNode n(JsonNode::Kind::Number);
    n.text_ = std::move(text);
    return n;
  }

  // --- nlohmann SAX interface, for the strict reader ---
  bool null() {
    Insert(JsonNode());
    return true;
  }
  bool boolean(bool b) {
    Insert(JsonNode(b));
    return true;
  }
  bool number_integer(int64_t v) {
    Insert(Number(std::to_string(v)));
    return true;
  }
  bool number_unsigned(uint64_t v) {
    Insert(Number(std::to_string(v)));
    return true;
  }
  bool number_float(double, const std::string& text) {
    Insert(Number(text));
    return true;
  }
  bool string(std::string& s) {
    Insert(JsonNode(std::move(s)));
    return true;
  }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(JsonNode::Kind::Object); }
  bool key(std::string& k) {
    key_ = std::move(k);
    return true;
  }
  bool end_object() {
    Close();
    return true;
  }
  bool start_array(size_t) { return Open(JsonNode::Kind::Array); }
  bool end_array() {
    Close();
    return true;
  }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& ex) {
    // The reader's message ends with what it last read, bytes included.
    error_ = engine::LogQuote(ex.what(), 200);
    return false;
  }

  // --- the forgiving reader ---
  bool ParseLenient(std::string_view text) {
    text_ = text;
    pos_ = 0;
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    SkipSpace();
    if (pos_ >= text_.size()) return Fail("JSON text is empty");
    if (!Value()) return false;
    SkipSpace();
    if (pos_ < text_.size()) return Fail("unexpected text after the JSON value");
    return true;
  }

  JsonNode TakeRoot() { return std::move(root_); }
  bool hasRoot() const { return hasRoot_; }
  const std::string& error() const { return error_; }

 private:
  bool Fail(std::string what) {
    if (error_.empty()) error_ = what + " at offset " + std::to_string(pos_);
    return false;
  }
  void SkipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
      ++pos_;
  }
  bool Value() {
    if (pos_ >= text_.size()) return Fail("unexpected end of JSON text");
    const char c = text_[pos_];
    if (c == '{') return Container(JsonNode::Kind::Object, '}');
    if (c == '[') return Container(JsonNode::Kind::Array, ']');
    if (c == '"' || c == '\'') {
      std::string s;
      if (!String(s)) return false;
      Insert(JsonNode(std::move(s)));
      return true;
    }
    return Token();
  }
  bool Container(JsonNode::Kind kind, char close) {
    if (!Open(kind)) return Fail(error_);
    ++pos_;
    SkipSpace();
    bool first = true;
    for (;;) {
      if (pos_ < text_.size() && text_[pos_] == close) {
        ++pos_;
        Close();
        return true;
      }
      if (!first) {
        if (pos_ >= text_.size() || text_[pos_] != ',') return Fail(std::string("expected ',' or '") + close + "'");
        ++pos_;
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == close) continue;  // trailing comma
      }
      first = false;
      if (kind == JsonNode::Kind::Object) {
        if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) return Fail("expected a member name");
        std::string k;
        if (!String(k)) return false;
        if (!NameFits(k)) return false;
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_] != ':') return Fail("expected ':'");
        ++pos_;
        SkipSpace();
        key_ = std::move(k);
      }
      if (!Value()) return false;
      SkipSpace();
    }
  }
  bool Hex4(uint32_t& out) {
    if (pos_ + 4 > text_.size()) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = text_[pos_++];
      out <<= 4;
      if (h >= '0' && h <= '9')
        out |= static_cast<uint32_t>(h - '0');
      else if (h >= 'a' && h <= 'f')
        out |= static_cast<uint32_t>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F')
        out |= static_cast<uint32_t>(h - 'A' + 10);
      else
        return false;
    }
    return true;
  }
  bool String(std::string& out) {
    const char quote = text_[pos_++];
    for (;;) {
      // The characters up to the next quote or escape, copied whole: the game
      // data is a quarter of a megabyte of mostly strings, read at every start.
      const size_t run = QuoteOrEscapeAt(text_, pos_, quote);
      out.append(text_.substr(pos_, run - pos_));
      pos_ = run;
      if (pos_ >= text_.size()) return Fail("unterminated string");
      const char c = text_[pos_++];
      if (c == quote) return true;
      if (pos_ >= text_.size()) return Fail("unterminated string");
      const char e = text_[pos_++];
      switch (e) {
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          uint32_t cp;
          if (!Hex4(cp)) return Fail("bad \\u escape");
          if (cp >= 0xD800 && cp <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
            const size_t save = pos_;
            pos_ += 2;
            uint32_t low;
            if (Hex4(low) && low >= 0xDC00 && low <= 0xDFFF) {
              cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            } else {
              pos_ = save;
            }
          }
          if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;  // unpaired surrogate
          engine::utf8::Append(out, cp);
          break;
        }
        default:
          out += e;
          break;  // \" \' \\ \/ and unknown escapes stand for the character
      }
    }
  }
  bool Token() {
    const size_t start = pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == ',' || c == ':' || c == ']' || c == '}' || c == ' ' || c == '\t' || c == '\n' || c == '\r') break;
      ++pos_;
    }
    const std::string_view tok = text_.substr(start, pos_ - start);
    if (tok.empty()) {
      pos_ = start;
      return Fail("unexpected character");
    }
    if (EqualsIgnoreCase(tok, "true") || EqualsIgnoreCase(tok, "false")) {
      Insert(JsonNode(EqualsIgnoreCase(tok, "true")));
      return true;
    }
    if (EqualsIgnoreCase(tok, "null")) {
      Insert(JsonNode());
      return true;
    }
    if (IsJsonNumberText(tok)) {
      // Refused as the strict reader refuses it, rather than kept as a text
      // no reader of the value could use.
      if (IsBeyondDoubleRange(tok)) return Fail(kOverflowText + std::string(tok.substr(0, 40)) + "'");
      Insert(Number(std::string(tok)));
      return true;
    }
    pos_ = start;
    return Fail("unexpected token '" + engine::LogQuote(tok, 20) + "'");
  }

  // An open container: its kind, the name it goes under in an object, and
  // the members read so far.
  struct Level {
    JsonNode::Kind kind = JsonNode::Kind::Null;
    bool oddNames = false;  // holds a name that is not UTF-8
    std::string name;
    std::vector<std::string> keys;
    std::vector<JsonNode> items;
    std::vector<size_t> hashes;  // the keys' marks (NameMark), for objects
  };
  std::vector<Level> levels_;  // by depth; kept past a close for the room
  int depth_ = 0;              // containers open
  std::vector<RefusedRecord>* refused_ = nullptr;
  std::string recordKey_;   // the root member being read
  std::string spoiledWhy_;  // why that member is refused; empty while it is sound
  JsonNode root_;
  bool hasRoot_ = false;
  std::string key_;
  std::string error_;
  std::string_view text_;
  size_t pos_ = 0;
};

JsonNode::JsonNode(int v) : JsonNode(static_cast<long long>(v)) {}
JsonNode::JsonNode(unsigned v) : JsonNode(static_cast<unsigned long long>(v)) {}
JsonNode::JsonNode(long v) : JsonNode(static_cast<long long>(v)) {}
JsonNode::JsonNode(unsigned long v) : JsonNode(static_cast<unsigned long long>(v)) {}
JsonNode::JsonNode(long long v) : kind_(Kind::Number), text_(std::to_string(v)) {}
JsonNode::JsonNode(unsigned long long v) : kind_(Kind::Number), text_(std::to_string(v)) {}
JsonNode::JsonNode(float v) {
  if (std::isfinite(v)) {
    kind_ = Kind::Number;
    text_ = FormatShortest(v);
  }
}
JsonNode::JsonNode(double v) {
  if (std::isfinite(v)) {
    kind_ = Kind::Number;
    text_ = FormatShortest(v);
  }
}

JsonNode JsonNode::NumberText(std::string_view text) {
  if (!IsJsonNumberText(text)) throw JsonParseError("not a JSON number: " + std::string(text));
  if (IsBeyondDoubleRange(text)) throw JsonParseError(kOverflowText + std::string(text.substr(0, 40)) + "'");
  return JsonNodeBuilder::Number(std::string(text));
}

JsonNode JsonNode::Parse(std::string_view text) {
  JsonNode out;
  std::string error;
  if (!TryParse(text, out, &error)) throw JsonParseError(error);
  return out;
}

bool JsonNode::TryParse(std::string_view text, JsonNode& out, std::string* error) {
  JsonNodeBuilder b;
  if (!b.ParseLenient(text)) {
    if (error) *error = b.error();
    return false;
  }
  out = b.TakeRoot();
  return true;
}

namespace {
struct SharedTree {
  std::mutex lock;
  std::string text;
  std::shared_ptr<const JsonNode> tree;
  uint64_t parses = 0;
};
SharedTree& Shared() {
  static SharedTree shared;
  return shared;
}
}  // namespace

std::shared_ptr<const JsonNode> JsonNode::ParseShared(std::string_view text, std::string* error) {
  SharedTree& shared = Shared();
  std::lock_guard<std::mutex> hold(shared.lock);
  if (shared.tree && shared.text == text) return shared.tree;
  ++shared.parses;
  auto tree = std::make_shared<JsonNode>();
  if (!TryParse(text, *tree, error)) return nullptr;
  // The old text's tree is let go whether or not this one is kept.
  shared.tree.reset();
  std::string().swap(shared.text);
  if (text.size() <= kSharedTextCap) {
    shared.text.assign(text);
    shared.tree = tree;
  }
  return tree;
}

void JsonNode::ReleaseShared() {
  SharedTree& shared = Shared();
  std::lock_guard<std::mutex> hold(shared.lock);
  shared.tree.reset();
  std::string().swap(shared.text);
}

uint64_t JsonNode::SharedParseCount() {
  SharedTree& shared = Shared();
  std::lock_guard<std::mutex> hold(shared.lock);
  return shared.parses;
}

bool TryParseRecords(std::string_view text, JsonNode& out, std::vector<RefusedRecord>& refused, std::string* error) {
  JsonNodeBuilder b;
  std::vector<RefusedRecord> left;
  b.RefuseRecordsInto(&left);
  if (!b.ParseLenient(text)) {
    if (error) *error = b.error();
    return false;
  }
  out = b.TakeRoot();
  refused = std::move(left);
  return true;
}

namespace {

// The forgiving reader's grammar walked without building (LocateRecords):
// each step refuses what the reader refuses, and also what it cannot judge
// without building the names (see the header).
class RecordLocator {
 public:
  explicit RecordLocator(std::string_view text) : text_(text) {}

  bool Run(std::vector<RecordSpan>& out) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    SkipSpace();
    if (pos_ >= text_.size() || text_[pos_] != '{') return false;
    ++pos_;
    depth_ = 1;
    SkipSpace();
    bool first = true;
    for (;;) {
      if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        break;
      }
      if (!first && !Comma()) return false;
      if (!first && pos_ < text_.size() && text_[pos_] == '}') continue;  // trailing comma
      first = false;
      std::string_view name;
      if (!Name(name)) return false;
      const size_t at = pos_;
      bool leadsWithObject = false;
      if (text_[pos_] == '[') {
        size_t k = pos_ + 1;
        while (k < text_.size() && IsSpace(text_[k])) ++k;
        leadsWithObject = k < text_.size() && text_[k] == '{';
      }
      if (!Value()) return false;
      out.push_back({std::string(name), at, pos_ - at, leadsWithObject});
      SkipSpace();
    }
    SkipSpace();
    if (pos_ < text_.size()) return false;
    // A key given twice keeps its first place with its last value: left to the reader.
    std::vector<std::string_view> keys;
    keys.reserve(out.size());
    for (const RecordSpan& span : out) keys.emplace_back(span.key);
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
  }

 private:
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  void SkipSpace() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
  }
  // The ',' between members or items, and the space after it.
  bool Comma() {
    if (pos_ >= text_.size() || text_[pos_] != ',') return false;
    ++pos_;
    SkipSpace();
    return true;
  }
  // A member name in plain ASCII without escapes, its ':' and the space
  // after it; pos_ is then at the value.
  bool Name(std::string_view& name) {
    if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) return false;
    const char quote = text_[pos_++];
    const size_t end = QuoteOrEscapeAt(text_, pos_, quote);
    if (end >= text_.size() || text_[end] != quote) return false;
    name = text_.substr(pos_, end - pos_);
    if (!IsAscii(name)) return false;
    pos_ = end + 1;
    SkipSpace();
    if (pos_ >= text_.size() || text_[pos_] != ':') return false;
    ++pos_;
    SkipSpace();
    return pos_ < text_.size();
  }
  bool Value() {
    if (pos_ >= text_.size()) return false;
    const char c = text_[pos_];
    if (c == '{') return Container('}', true);
    if (c == '[') return Container(']', false);
    if (c == '"' || c == '\'') return String();
    return Token();
  }
  bool Container(char close, bool object) {
    if (depth_ >= kMaxDepth) return false;
    ++depth_;
    ++pos_;
    SkipSpace();
    bool first = true;
    for (;;) {
      if (pos_ < text_.size() && text_[pos_] == close) {
        ++pos_;
        --depth_;
        return true;
      }
      if (!first) {
        if (!Comma()) return false;
        if (pos_ < text_.size() && text_[pos_] == close) continue;  // trailing comma
      }
      first = false;
      if (object) {
        std::string_view name;
        if (!Name(name)) return false;
      }
      if (!Value()) return false;
      SkipSpace();
    }
  }
  bool Hex4() {
    if (pos_ + 4 > text_.size()) return false;
    for (int i = 0; i < 4; ++i) {
      const char h = text_[pos_++];
      if (!((h >= '0' && h <= '9') || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F'))) return false;
    }
    return true;
  }
  bool String() {
    const char quote = text_[pos_++];
    for (;;) {
      pos_ = QuoteOrEscapeAt(text_, pos_, quote);
      if (pos_ >= text_.size()) return false;
      if (text_[pos_++] == quote) return true;
      if (pos_ >= text_.size()) return false;
      // Every escape stands for a character; only \u has more to check.
      if (text_[pos_++] == 'u' && !Hex4()) return false;
    }
  }
  bool Token() {
    const size_t start = pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == ',' || c == ':' || c == ']' || c == '}' || IsSpace(c)) break;
      ++pos_;
    }
    const std::string_view tok = text_.substr(start, pos_ - start);
    if (tok.empty()) return false;
    if (EqualsIgnoreCase(tok, "true") || EqualsIgnoreCase(tok, "false") || EqualsIgnoreCase(tok, "null")) return true;
    return IsJsonNumberText(tok) && !IsBeyondDoubleRange(tok);
  }

  std::string_view text_;
  size_t pos_ = 0;
  int depth_ = 0;
};

}  // namespace

bool LocateRecords(std::string_view text, std::vector<RecordSpan>& out) {
  out.clear();
  RecordLocator locator(text);
  if (locator.Run(out)) return true;
  out.clear();
  return false;
}

bool JsonNode::ParseObjectText(const std::optional<std::string>& text, JsonNode& out, std::string& why) {
  if (!text) {
    why = "is missing";
    return false;
  }
  std::string error;
  if (!ParseStrict(*text, out, &error) || !out.IsObject()) {
    why = "is not a JSON object" + (error.empty() ? std::string() : " (" + error + ")");
    return false;
  }
  return true;
}

namespace {

// A quick look at a strict text for the common case: ASCII strings with the
// short escapes, numbers of at most 24 characters without an exponent (and
// not "-0", which the strict reader writes as "0"), the three literals,
// nested at most 64 deep. It says either that the text is such a value (and,
// where the root is an object, where its last member called `name` spans) or
// that it cannot tell; never that the text is wrong. Whatever it cannot tell,
// the full reader decides, with its own errors. What it vouches for, the
// forgiving reader builds as the strict one would.
size_t PlainRunEnd(const char* data, size_t i, size_t size);

class QuickStrictScan {
 public:
  explicit QuickStrictScan(std::string_view text, std::string_view name = {}) : text_(text), name_(name) {}

  bool Scan(bool rootMustBeObject) {
    Blanks();
    if (rootMustBeObject && (at_ >= text_.size() || text_[at_] != '{')) return false;
    if (!Value(0)) return false;
    Blanks();
    return at_ == text_.size();
  }
  const std::optional<std::string_view>& member() const { return member_; }

 private:
  static constexpr int kDepth = 64;
  static constexpr size_t kNumberLength = 24;

  void Blanks() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
      ++at_;
    }
  }
  bool Value(int depth) {
    if (at_ >= text_.size()) return false;
    switch (text_[at_]) {
      case '{':
        return Container(depth, true);
      case '[':
        return Container(depth, false);
      case '"':
        return String(nullptr);
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      default:
        return Number();
    }
  }
  bool Container(int depth, bool object) {
    if (depth + 1 >= kDepth) return false;
    const char close = object ? '}' : ']';
    ++at_;
    Blanks();
    if (at_ < text_.size() && text_[at_] == close) {
      ++at_;
      return true;
    }
    while (true) {
      bool wanted = false;
      if (object) {
        std::string_view key;
        if (at_ >= text_.size() || text_[at_] != '"' || !String(&key)) return false;
        if (depth == 0) {
          // A key with an escape would need unescaping to compare.
          if (key.find('\\') != std::string_view::npos) return false;
          wanted = key == name_;
        }
        Blanks();
        if (at_ >= text_.size() || text_[at_] != ':') return false;
        ++at_;
        Blanks();
      }
      const size_t start = at_;
      if (!Value(depth + 1)) return false;
      if (wanted) member_ = text_.substr(start, at_ - start);
      Blanks();
      if (at_ >= text_.size()) return false;
      if (text_[at_] == close) {
        ++at_;
        return true;
      }
      if (text_[at_] != ',') return false;
      ++at_;
      Blanks();
    }
  }
  // The raw text between the quotes in `raw`.
  bool String(std::string_view* raw) {
    const size_t start = ++at_;
    while ((at_ = PlainRunEnd(text_.data(), at_, text_.size())) < text_.size()) {
      const char c = text_[at_];
      if (c == '"') {
        if (raw) *raw = text_.substr(start, at_ - start);
        ++at_;
        return true;
      }
      // A control character or a byte past ASCII.
      if (c != '\\') return false;
      if (++at_ >= text_.size()) return false;
      switch (text_[at_]) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
          break;
        default:
          return false;
      }
      ++at_;
    }
    return false;
  }
  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  static bool Digit(char c) { return c >= '0' && c <= '9'; }
  bool Number() {
    const size_t start = at_;
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    if (at_ >= text_.size() || !Digit(text_[at_])) return false;
    if (text_[at_] == '0') {
      ++at_;
    } else {
      while (at_ < text_.size() && Digit(text_[at_])) ++at_;
    }
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      if (at_ >= text_.size() || !Digit(text_[at_])) return false;
      while (at_ < text_.size() && Digit(text_[at_])) ++at_;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) return false;
    if (text_.substr(start, at_ - start) == "-0") return false;
    return at_ - start <= kNumberLength;
  }

  std::string_view text_;
  std::string_view name_;
  size_t at_ = 0;
  std::optional<std::string_view> member_;
};

}  // namespace

bool JsonNode::ParseStrict(std::string_view text, JsonNode& out, std::string* error) {
  // nlohmann's lexer takes a NUL byte for the end of the text, so "0\0junk"
  // would read as 0. JSON has no place for a raw NUL byte.
  if (text.find('\0') != std::string_view::npos) {
    if (error) *error = "a NUL byte in the JSON text at offset " + std::to_string(text.find('\0'));
    return false;
  }
  if (QuickStrictScan(text).Scan(false)) {
    JsonNodeBuilder quick;
    if (quick.ParseLenient(text)) {
      out = quick.TakeRoot();
      return true;
    }
  }
  JsonNodeBuilder b;
  const bool ok = nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &b);
  if (!ok || !b.hasRoot()) {
    if (error) *error = b.error().empty() ? "invalid JSON text" : b.error();
    return false;
  }
  out = b.TakeRoot();
  return true;
}

namespace {

// Checks a strict JSON text as the tree reader does, handing only the events
// of one member of the root object on to a tree builder: the rest of the
// text is lexed and counted, never built.
class MemberPicker {
 public:
  explicit MemberPicker(std::string_view name) : name_(name) {}

  bool null() {
    return Value([](JsonNodeBuilder& b) { return b.null(); });
  }
  bool boolean(bool v) {
    return Value([v](JsonNodeBuilder& b) { return b.boolean(v); });
  }
  bool number_integer(int64_t v) {
    return Value([v](JsonNodeBuilder& b) { return b.number_integer(v); });
  }
  bool number_unsigned(uint64_t v) {
    return Value([v](JsonNodeBuilder& b) { return b.number_unsigned(v); });
  }
  bool number_float(double d, const std::string& text) {
    return Value([&](JsonNodeBuilder& b) { return b.number_float(d, text); });
  }
  bool string(std::string& s) {
    return Value([&](JsonNodeBuilder& b) { return b.string(s); });
  }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(size_t n) {
    return Open(true, [n](JsonNodeBuilder& b) { return b.start_object(n); });
  }
  bool start_array(size_t n) {
    return Open(false, [n](JsonNodeBuilder& b) { return b.start_array(n); });
  }
  bool end_object() {
    return Close([](JsonNodeBuilder& b) { return b.end_object(); });
  }
  bool end_array() {
    return Close([](JsonNodeBuilder& b) { return b.end_array(); });
  }
  bool key(std::string& k) {
    if (builder_) return builder_->key(k);
    if (depth_ == 1) wanted_ = k == name_;
    return true;
  }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& ex) {
    error_ = engine::LogQuote(ex.what(), 200);
    return false;
  }

  bool rootIsObject() const { return rootIsObject_; }
  bool hasRoot() const { return hasRoot_; }
  const std::string& error() const { return error_; }
  // The member's last occurrence, as the tree keeps a repeated name.
  std::optional<JsonNode>& member() { return member_; }

 private:
  template <class F>
  bool Value(F&& give) {
    if (depth_ == 0) {
      hasRoot_ = true;
      return true;
    }
    if (builder_) return give(*builder_);
    if (depth_ == 1 && wanted_) {
      JsonNodeBuilder b;
      give(b);
      member_ = b.TakeRoot();
    }
    wanted_ = false;
    return true;
  }
  template <class F>
  bool Open(bool object, F&& give) {
    // The tree reader's bound on nesting, counted from the text's root.
    if (depth_ >= kMaxDepth) {
      error_ = "JSON nesting is too deep";
      return false;
    }
    if (depth_ == 0) rootIsObject_ = object;
    if (!builder_ && depth_ == 1 && wanted_) {
      builder_.emplace();
      memberDepth_ = depth_;
    }
    wanted_ = false;
    ++depth_;
    return builder_ ? give(*builder_) : true;
  }
  template <class F>
  bool Close(F&& give) {
    --depth_;
    if (depth_ == 0) hasRoot_ = true;
    if (!builder_) return true;
    if (!give(*builder_)) return false;
    if (depth_ == memberDepth_) {
      member_ = builder_->TakeRoot();
      builder_.reset();
    }
    return true;
  }

  std::string_view name_;
  std::optional<JsonNodeBuilder> builder_;  // while inside the wanted member
  std::optional<JsonNode> member_;
  std::string error_;
  int depth_ = 0;
  int memberDepth_ = 0;
  bool wanted_ = false;  // the next value at the root is the wanted member
  bool rootIsObject_ = false;
  bool hasRoot_ = false;
};

}  // namespace

bool ParseStrictMember(std::string_view text, std::string_view name, std::optional<JsonNode>& member,
                       std::string* error) {
  member.reset();
  if (text.find('\0') != std::string_view::npos) {
    if (error) *error = "a NUL byte in the JSON text at offset " + std::to_string(text.find('\0'));
    return false;
  }
  // The common text is read quickly and only its member built; a text the
  // quick look cannot vouch for goes through the full reader.
  if (QuickStrictScan quick(text, name); quick.Scan(true)) {
    if (quick.member() && !JsonNode::ParseStrict(*quick.member(), member.emplace())) {
      member.reset();
    } else {
      return true;
    }
  }
  MemberPicker picker(name);
  const bool ok = nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &picker);
  if (!ok || !picker.hasRoot()) {
    if (error) *error = picker.error().empty() ? "invalid JSON text" : picker.error();
    return false;
  }
  if (!picker.rootIsObject()) {
    if (error) *error = "the JSON text is not an object";
    return false;
  }
  member = std::move(picker.member());
  return true;
}

const JsonNode& JsonNode::Absent() {
  static const JsonNode absent = [] {
    JsonNode n;
    n.missing_ = true;
    return n;
  }();
  return absent;
}

const JsonNode& JsonNode::operator[](size_t index) const { return index < items_.size() ? items_[index] : Absent(); }

JsonNode& JsonNode::operator[](size_t index) {
  if (index >= items_.size()) throw std::out_of_range("JSON index " + std::to_string(index) + " out of range");
  return items_[index];
}

const JsonNode* JsonNode::Find(std::string_view key) const {
  if (kind_ != Kind::Object) return nullptr;
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == key) return &items_[i];
  return nullptr;
}

JsonNode* JsonNode::Find(std::string_view key) {
  return const_cast<JsonNode*>(static_cast<const JsonNode&>(*this).Find(key));
}

bool JsonNode::HasKey(std::string_view key) const { return Find(key) != nullptr; }

const JsonNode& JsonNode::operator[](std::string_view key) const {
  const JsonNode* n = Find(key);
  return n ? *n : Absent();
}

JsonNode& JsonNode::operator[](std::string_view key) {
  if (JsonNode* n = Find(key)) return *n;
  return Append(key, JsonNode());
}

const std::string& JsonNode::KeyAt(size_t index) const {
  static const std::string empty;
  return index < keys_.size() ? keys_[index] : empty;
}

void JsonNode::Become(Kind k) {
  if (kind_ == Kind::Null) {
    kind_ = k;
    missing_ = false;
  }
  if (kind_ != k)
    throw std::logic_error(k == Kind::Object ? "JSON value is not an object" : "JSON value is not an array");
}

JsonNode& JsonNode::Add(JsonNode value) {
  Become(Kind::Array);
  items_.push_back(std::move(value));
  return items_.back();
}

JsonNode& JsonNode::Append(std::string_view key, JsonNode value) {
  Become(Kind::Object);
  keys_.emplace_back(key);
  items_.push_back(std::move(value));
  return items_.back();
}

JsonNode& JsonNode::Set(std::string_view key, JsonNode value) {
  Become(Kind::Object);
  if (JsonNode* n = Find(key)) return *n = std::move(value);
  return Append(key, std::move(value));
}

bool JsonNode::Remove(std::string_view key) {
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == key) return RemoveAt(i);
  return false;
}

bool JsonNode::RemoveAt(size_t index) {
  if (index >= items_.size()) return false;
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  if (kind_ == Kind::Object) keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

std::string JsonNode::Value() const {
  switch (kind_) {
    case Kind::String:
    case Kind::Number:
      return text_;
    case Kind::Bool:
      return bool_ ? "true" : "false";
    case Kind::Null:
      return missing_ ? "" : "null";
    default:
      return "";
  }
}

double JsonNode::AsDouble() const {
  if (kind_ == Kind::Bool) return bool_ ? 1.0 : 0.0;
  double d = 0;
  return ParseJsonDouble(Trim(text_), d) ? d : 0.0;
}

float JsonNode::AsFloat() const {
  if (kind_ == Kind::Bool) return bool_ ? 1.0f : 0.0f;
  float f = 0;
  return ParseJsonFloat(Trim(text_), f) ? f : 0.0f;
}

int64_t JsonNode::AsLong() const {
  if (kind_ == Kind::Bool) return bool_ ? 1 : 0;
  if (kind_ != Kind::Number && kind_ != Kind::String) return 0;
  const std::string_view t = Trim(text_);
  int64_t v = 0;
  if (ParseJsonInt64(t, v)) return v;
  double d = 0;
  if (!ParseJsonDouble(t, d)) return 0;
  if (d >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (d <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(d);
}

int JsonNode::AsInt() const {
  const int64_t v = AsLong();
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

bool JsonNode::AsBool() const {
  switch (kind_) {
    case Kind::Bool:
      return bool_;
    case Kind::Number:
      return AsDouble() != 0.0;
    case Kind::String:
      return EqualsIgnoreCase(Trim(text_), "true");
    default:
      return false;
  }
}

void JsonNode::DumpTo(std::string& out, int indent, int depth) const {
  switch (kind_) {
    case Kind::Null:
      out += "null";
      return;
    case Kind::Bool:
      out += bool_ ? "true" : "false";
      return;
    case Kind::Number:
      out += text_;
      return;
    case Kind::String:
      AppendJsonString(out, text_);
      return;
    case Kind::Array:
    case Kind::Object:
      break;
  }
  const bool object = kind_ == Kind::Object;
  out += object ? '{' : '[';
  if (items_.empty()) {
    out += object ? '}' : ']';
    return;
  }
  const auto newline = [&](int d) {
    if (indent < 0) return;
    out += '\n';
    out.append(static_cast<size_t>(indent) * static_cast<size_t>(d), ' ');
  };
  // Names as they are written; filled only for an object with a name that is
  // not valid UTF-8, whose written form could meet another name's.
  std::set<std::string, std::less<>> written;
  const bool checkNames =
      object && std::any_of(keys_.begin(), keys_.end(), [](const std::string& k) { return !IsValidUtf8(k); });
  if (checkNames) written.insert(keys_.begin(), keys_.end());
  for (size_t i = 0; i < items_.size(); ++i) {
    if (i) out += ',';
    newline(depth + 1);
    if (object) {
      if (checkNames && !IsValidUtf8(keys_[i])) {
        std::string name = ValidName(keys_[i]);
        if (!written.insert(name).second)
          throw JsonWriteError("two member names would both be written as \"" + name + "\"");
        AppendJsonString(out, name);
      } else {
        AppendJsonString(out, keys_[i]);
      }
      out += indent < 0 ? ":" : ": ";
    }
    items_[i].DumpTo(out, indent, depth + 1);
  }
  newline(depth);
  out += object ? '}' : ']';
}

std::string JsonNode::Dump(int indent) const {
  std::string out;
  DumpTo(out, indent, 0);
  return out;
}

bool JsonNode::operator==(const JsonNode& o) const {
  return kind_ == o.kind_ && bool_ == o.bool_ && text_ == o.text_ && keys_ == o.keys_ && items_ == o.items_;
}

namespace {

// The characters a JSON string holds as they are: printable ASCII but the
// quote and the backslash.
constexpr std::array<bool, 256> kPlainInString = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

// What a character is written as after a backslash: 0 for one written as
// it is, 'u' for a control without a letter of its own (\u00XX), '8' for a
// byte past ASCII (kept when it starts a valid sequence).
constexpr std::array<char, 256> kEscapeLetter = [] {
  std::array<char, 256> letter{};
  for (int c = 0; c < 0x20; ++c) letter[static_cast<size_t>(c)] = 'u';
  for (int c = 0x80; c < 0x100; ++c) letter[static_cast<size_t>(c)] = '8';
  letter['"'] = '"';
  letter['\\'] = '\\';
  letter['\b'] = 'b';
  letter['\f'] = 'f';
  letter['\n'] = 'n';
  letter['\r'] = 'r';
  letter['\t'] = 't';
  return letter;
}();

// The high bit of each of eight characters that a JSON string does not hold
// as it is (a control, quote, backslash or byte past ASCII). The lowest mark
// is a true one (a false mark only ever follows a true one in the word).
std::uint64_t EscapeMarks(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  const std::uint64_t control = (word - kOnes * 0x20) & ~word;
  const std::uint64_t quote = ((word ^ (kOnes * '"')) - kOnes) & ~(word ^ (kOnes * '"'));
  const std::uint64_t backslash = ((word ^ (kOnes * '\\')) - kOnes) & ~(word ^ (kOnes * '\\'));
  return (control | quote | backslash | word) & kHighs;
}

// The index of the first character from i on that a JSON string does not hold
// as it is, or size: eight characters a step, the first such character
// where the step's lowest mark is.
size_t PlainRunEnd(const char* data, size_t i, size_t size) {
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= size; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, data + i, 8);
      const std::uint64_t marks = EscapeMarks(word);
      if (marks != 0) return i + static_cast<size_t>(std::countr_zero(marks)) / 8;
    }
  }
  while (i < size && kPlainInString[static_cast<unsigned char>(data[i])]) ++i;
  return i;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view s) {
  static const char* const kHex = "0123456789abcdef";
  const char* const data = s.data();
  const size_t size = s.size();
  size_t i = PlainRunEnd(data, 0, size);
  // Most texts (names, keys, numbers as text) need no escape: they go down
  // in one piece with their quotes.
  if (i == size) {
    const size_t at = out.size();
    out.append(size + 2, '"');
    if (size > 0) std::memcpy(out.data() + at + 1, data, size);
    return;
  }
  // The rest is written in place, into room for every character from the
  // first escape on written as two (an escape's length) and the closing
  // quote; the few that take more (a control's six, a broken byte's three)
  // make their extra room first. Texts with many escapes (a record's JSON
  // kept as a text inside another) went a call per piece.
  const size_t at = out.size();
  out.resize(at + 1 + i + 2 * (size - i) + 1);
  char* w = out.data() + at;
  *w++ = '"';
  std::memcpy(w, data, i);
  w += i;
  const auto makeRoom = [&out, &w](size_t extra) {
    const size_t written = static_cast<size_t>(w - out.data());
    out.resize(out.size() + extra);
    w = out.data() + written;
  };
  while (i < size) {
    if constexpr (std::endian::native == std::endian::little) {
      // Eight characters put down at once, the plain ones before the first
      // that needs an escape kept (the room holds sixteen from here on).
      if (size - i >= 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        std::memcpy(w, &word, 8);
        const std::uint64_t marks = EscapeMarks(word);
        if (marks == 0) {
          w += 8;
          i += 8;
          continue;
        }
        const size_t plain = static_cast<size_t>(std::countr_zero(marks)) / 8;
        w += plain;
        i += plain;
      }
    }
    const unsigned char c = static_cast<unsigned char>(data[i]);
    const char letter = kEscapeLetter[c];
    if (letter == 0) {
      *w++ = static_cast<char>(c);
      ++i;
    } else if (letter == 'u') {
      makeRoom(4);
      std::memcpy(w, "\\u00", 4);
      w[4] = kHex[c >> 4];
      w[5] = kHex[c & 0xF];
      w += 6;
      ++i;
    } else if (letter == '8') {
      const size_t len = engine::utf8::ValidSequenceLength(s, i);
      if (len == 0) {
        makeRoom(1);
        std::memcpy(w, "\xEF\xBF\xBD", 3);
        w += 3;
        ++i;
      } else {
        std::memcpy(w, data + i, len);
        w += len;
        i += len;
      }
    } else {
      w[0] = '\\';
      w[1] = letter;
      w += 2;
      ++i;
    }
  }
  *w++ = '"';
  out.resize(static_cast<size_t>(w - out.data()));
}

std::string FormatJsonFloat(float v) { return FormatShortest(v); }
std::string FormatJsonDouble(double v) { return FormatShortest(v); }

void AppendJsonNumber(std::string& out, float v) {
  if (std::isfinite(v))
    AppendShortest(out, v);
  else
    out += "null";
}
void AppendJsonNumber(std::string& out, double v) {
  if (std::isfinite(v))
    AppendShortest(out, v);
  else
    out += "null";
}
void AppendJsonNumber(std::string& out, long long v) { AppendInteger(out, v); }
void AppendJsonNumber(std::string& out, unsigned long long v) { AppendInteger(out, v); }

}  // namespace engine
