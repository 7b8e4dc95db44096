#pragma once
// An order-keeping JSON tree for the game code that walks loosely shaped data
// (server store configuration, remote-configuration envelopes, reply bodies):
// object members stay in the order they were read or added and can be reached
// by key or by position; numbers keep the exact text they were read with, so a
// subtree written back reads the same ("1.50" stays "1.50").
//
// Two readers:
//  - Parse / TryParse, the forgiving reader of the node-tree code: true, false
//    and null in any letter case, strings in double or single quotes, a
//    trailing comma before "]" or "}".
//  - ParseStrict, standard JSON only (the record reader uses it).
// In both, a repeated member replaces the earlier value in its place.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonNode {
 public:
  enum class Kind : uint8_t { Null, Bool, Number, String, Array, Object };

  JsonNode() = default;  // null
  JsonNode(std::nullptr_t) {}
  JsonNode(bool b) : kind_(Kind::Bool), bool_(b) {}
  JsonNode(int v);
  JsonNode(unsigned v);
  JsonNode(long v);
  JsonNode(unsigned long v);
  JsonNode(long long v);
  JsonNode(unsigned long long v);
  // Shortest text that reads back as the same float32 ("2.1666667").
  JsonNode(float v);
  JsonNode(double v);
  JsonNode(const char* s) : kind_(Kind::String), text_(s) {}
  JsonNode(std::string s) : kind_(Kind::String), text_(std::move(s)) {}
  JsonNode(std::string_view s) : kind_(Kind::String), text_(s) {}

  static JsonNode Object() { return JsonNode(Kind::Object); }
  static JsonNode Array() { return JsonNode(Kind::Array); }
  // A number given by its JSON text; throws JsonParseError unless the text is
  // a JSON number.
  static JsonNode NumberText(std::string_view text);

  // Forgiving reader (see the top of this file). Throws JsonParseError.
  static JsonNode Parse(std::string_view text);
  static bool TryParse(std::string_view text, JsonNode& out, std::string* error = nullptr);
  // TryParse for a text several readers take in turn (the game data): the
  // last text read (up to kSharedTextCap bytes) keeps its tree, so the same
  // text again is not parsed again. A different text replaces it; a text that
  // does not parse is kept by no one and gives null (and the error) each time.
  static constexpr size_t kSharedTextCap = size_t{4} << 20;
  static std::shared_ptr<const JsonNode> ParseShared(std::string_view text, std::string* error = nullptr);
  // How many times ParseShared has parsed a text rather than reused one.
  static uint64_t SharedParseCount();
  // Lets go of the kept tree and its text (its readers keep their copies).
  static void ReleaseShared();
  // Standard JSON; a UTF-8 byte-order mark before the text is skipped.
  static bool ParseStrict(std::string_view text, JsonNode& out, std::string* error = nullptr);
  // A settings text that must be one JSON object, read with ParseStrict:
  // false with `why` set to "is missing" when there is no text, or to "is not
  // a JSON object" and the parser's reason in brackets.
  static bool ParseObjectText(const std::optional<std::string>& text, JsonNode& out, std::string& why);

  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }
  // False only for the placeholder that a lookup of an absent member or an
  // out-of-range position returns.
  bool Exists() const { return !missing_; }

  // Items of an array, members of an object, else 0.
  size_t Count() const { return items_.size(); }

  // By position, for arrays and objects alike (objects in member order).
  // Const access out of range gives the absent placeholder; non-const access
  // out of range throws std::out_of_range.
  const JsonNode& operator[](size_t index) const;
  JsonNode& operator[](size_t index);
  const JsonNode& operator[](int index) const { return (*this)[static_cast<size_t>(index < 0 ? SIZE_MAX : index)]; }
  JsonNode& operator[](int index) { return (*this)[static_cast<size_t>(index < 0 ? SIZE_MAX : index)]; }

  // By key. Const access to an absent member gives the absent placeholder.
  // Non-const access adds a null member when absent (a null node becomes an
  // empty object first), so `node["a"]["b"] = 1` builds the path; it throws
  // std::logic_error on a node that is neither null nor an object.
  const JsonNode& operator[](std::string_view key) const;
  JsonNode& operator[](std::string_view key);
  const JsonNode& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
  JsonNode& operator[](const char* key) { return (*this)[std::string_view(key)]; }

  bool HasKey(std::string_view key) const;
  const JsonNode* Find(std::string_view key) const;
  JsonNode* Find(std::string_view key);
  // Key of the member at a position of an object ("" out of range).
  const std::string& KeyAt(size_t index) const;
  const std::vector<std::string>& keys() const { return keys_; }
  // Array items or object values, in order.
  const std::vector<JsonNode>& items() const { return items_; }

  // Appends to an array (a null node becomes an array first).
  JsonNode& Add(JsonNode value);
  // Adds or replaces (in place) a member of an object (a null node becomes an
  // object first).
  JsonNode& Set(std::string_view key, JsonNode value);
  // Adds a member at the end without looking for one of the same key (the
  // record writer, whose keys are known to differ).
  JsonNode& Append(std::string_view key, JsonNode value);
  bool Remove(std::string_view key);
  bool RemoveAt(size_t index);

  // The value as text: a string without quotes, a number as its text, a bool
  // as "true"/"false", null as "null"; "" for arrays, objects and the absent
  // placeholder.
  std::string Value() const;
  const std::string& text() const { return text_; }  // raw string or number text

  // Conversions of Value(); text that does not convert gives 0 / false.
  // AsInt truncates a fractional number toward zero and saturates at the
  // 32-bit range. AsBool accepts "true"/"false" in any letter case, with
  // surrounding blanks.
  int AsInt() const;
  int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  bool AsBool() const;

  // JSON text: compact with indent < 0, else members on their own lines
  // indented by that many spaces per level. Strings are quoted, so a dumped
  // string subtree keeps its quotes.
  std::string Dump(int indent = -1) const;
  std::string ToString() const { return Dump(); }
  // Dump appended to out, as written `depth` levels down a tree.
  void DumpTo(std::string& out, int indent, int depth) const;

  // Same kind and, recursively, same texts, keys and order.
  bool operator==(const JsonNode& o) const;
  bool operator!=(const JsonNode& o) const { return !(*this == o); }

  static const JsonNode& Absent();

 private:
  explicit JsonNode(Kind k) : kind_(k) {}
  // A null node turns into an empty k; throws std::logic_error on another kind.
  void Become(Kind k);
  friend class JsonNodeBuilder;

  Kind kind_ = Kind::Null;
  bool bool_ = false;
  bool missing_ = false;
  std::string text_;
  std::vector<std::string> keys_;  // object keys, parallel to items_
  std::vector<JsonNode> items_;
};

// Writes text as a quoted JSON string: quotes, backslashes and control
// characters escaped, other characters kept as UTF-8 (invalid bytes become
// U+FFFD so the output is always valid UTF-8).
void AppendJsonString(std::string& out, std::string_view text);

// Shortest round-trip texts used for numbers everywhere in the JSON writers:
// plain notation from 1e-5 up to 1e15, exponent notation outside; a whole
// value gets ".0" ("1.0"), so it reads back as a floating-point number.
std::string FormatJsonFloat(float v);
std::string FormatJsonDouble(double v);
// The same texts appended to out; a value that is not finite is written as null.
void AppendJsonNumber(std::string& out, float v);
void AppendJsonNumber(std::string& out, double v);
void AppendJsonNumber(std::string& out, long long v);
void AppendJsonNumber(std::string& out, unsigned long long v);

}  // namespace engine
