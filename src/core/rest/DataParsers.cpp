/*
 * Turns a reply body into a JsonNode, either a parsed JSON object or the plain text, decoding a
 * named character set to UTF-8 on the way. ApplicationJsonParser passes the bytes through the
 * decoder it is given and then the strict JSON parser, while the two text parsers ignore decoder
 * and encoding and share ParseText. Malformed UTF-7, UTF-16 and UTF-32 input is replaced rather
 * than refused. On failure the JSON parser leaves null but the text parsers leave a message
 * string, so the returned bool has to be checked before data is used.
 */
#include "core/rest/DataParsers.h"

#include <cctype>
#include <exception>

#include "core/rest/LogRedaction.h"
#include "engine/core/Log.h"

namespace Vessik::Core::Api {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Appends one code point as one to four bytes. Surrogates and values past U+10FFFF have no UTF-8
// form, so they are replaced first and the branches below see only encodable values. U+20AC takes
// the three-byte branch: 0xE0|2, 0x80|2, 0x80|0x2C, giving E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Joins UTF-16 code units into code points; a lone surrogate becomes U+FFFD.
class Utf16Joiner {
 public:
  explicit Utf16Joiner(std::string& out) : out_(out) {}
  void Push(char16_t unit) {
    // A high surrogate is held back until the next unit shows whether it is half of a pair. D83D
    // then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    if (high_) {
      if (unit >= 0xDC00 && unit <= 0xDFFF) {
        AppendUtf8(out_, 0x10000 + ((static_cast<char32_t>(high_) - 0xD800) << 10) + (unit - 0xDC00));
        high_ = 0;
        return;
      }
      // The held surrogate had no partner: it is replaced, and the current unit is still handled
      // below, so it is not lost.
      AppendUtf8(out_, kReplacement);
      high_ = 0;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      high_ = unit;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      AppendUtf8(out_, kReplacement);
    } else {
      AppendUtf8(out_, unit);
    }
  }
  // Has to run after the last Push, or a high surrogate at the very end of the input would vanish
  // without a replacement.
  void Finish() {
    if (high_) AppendUtf8(out_, kReplacement);
    high_ = 0;
  }

 private:
  std::string& out_;
  // The high surrogate waiting for its partner; 0 means none, which no surrogate can equal.
  char16_t high_ = 0;
};

std::string DecodeUtf16Le(std::span<const uint8_t> bytes) {
  std::string out;
  Utf16Joiner joiner(out);
  size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) joiner.Push(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
  joiner.Finish();
  // An odd byte left at the end becomes one U+FFFD, after Finish so that a pending surrogate's
  // replacement keeps its place before it. Bytes 41 00 42 give "A" and U+FFFD.
  if (i < bytes.size()) AppendUtf8(out, kReplacement);
  return out;
}

std::string DecodeUtf32Le(std::span<const uint8_t> bytes) {
  std::string out;
  size_t i = 0;
  for (; i + 3 < bytes.size(); i += 4) {
    // Each byte is widened before its shift, since a byte of 0x80 or more shifted by 24 would not
    // fit a signed int.
    const char32_t cp = static_cast<char32_t>(bytes[i]) | (static_cast<char32_t>(bytes[i + 1]) << 8) |
                        (static_cast<char32_t>(bytes[i + 2]) << 16) | (static_cast<char32_t>(bytes[i + 3]) << 24);
    AppendUtf8(out, cp);
  }
  // One to three bytes left over become a single U+FFFD.
  if (i < bytes.size()) AppendUtf8(out, kReplacement);
  return out;
}

std::string DecodeAscii(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (uint8_t b : bytes) out.push_back(b < 0x80 ? static_cast<char>(b) : '?');
  return out;
}

// The 6-bit value of a Base64 character, or -1 for any other byte, which is what ends a run in
// DecodeUtf7; "=" and "-" both end it.
int Base64Value(uint8_t c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// RFC 2152: "+" opens a run of modified Base64 holding UTF-16 big-endian
// units, closed by any other character (a closing "-" is dropped); "+-" is a
// plain "+".
std::string DecodeUtf7(std::span<const uint8_t> bytes) {
  std::string out;
  Utf16Joiner joiner(out);
  size_t i = 0;
  while (i < bytes.size()) {
    const uint8_t c = bytes[i];
    if (c != '+') {
      joiner.Push(c < 0x80 ? static_cast<char16_t>(c) : static_cast<char16_t>(kReplacement));
      ++i;
      continue;
    }
    ++i;
    if (i < bytes.size() && bytes[i] == '-') {
      joiner.Push(u'+');
      ++i;
      continue;
    }
    // Six bits arrive per character and a unit leaves whenever 16 are there. In "+AGE-" the values
    // 0, 6, 4 make 18 bits: the upper 16 are 0x0061, "a", and the last two are padding that is
    // dropped with the run. Older bits shifted out of the top of bits have already been pushed.
    uint32_t bits = 0;
    int bitCount = 0;
    while (i < bytes.size() && Base64Value(bytes[i]) >= 0) {
      bits = (bits << 6) | static_cast<uint32_t>(Base64Value(bytes[i]));
      bitCount += 6;
      if (bitCount >= 16) {
        bitCount -= 16;
        joiner.Push(static_cast<char16_t>((bits >> bitCount) & 0xFFFF));
      }
      ++i;
    }
    if (i < bytes.size() && bytes[i] == '-') ++i;
  }
  joiner.Finish();
  return out;
}

std::string BodyText(const engine::DownloadHandler* handler) { return handler ? handler->text() : std::string(); }

bool ParseText(const engine::DownloadHandler* downloadHandler, engine::JsonNode& data) {
  try {
    std::string text = BodyText(downloadHandler);
    // An empty body is a failure whose reason travels in data, as does an exception's message
    // below.
    if (text.empty()) {
      data = engine::JsonNode("Response data is Empty");
      return false;
    }
    data = engine::JsonNode(std::move(text));
    return true;
  } catch (const std::exception& e) {
    data = engine::JsonNode(e.what());
    return false;
  }
}

}  // namespace

bool DataDecoder::TryDecodeData(std::string_view encoding, std::span<const uint8_t> bytes, std::string& data) {
  std::string name;
  for (char c : encoding) name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (name == "utf-8" || name == "default") {
    data = engine::DecodeUtf8Text(bytes.data(), bytes.size());
  } else if (name == "utf-7") {
    data = DecodeUtf7(bytes);
  } else if (name == "utf-32") {
    data = DecodeUtf32Le(bytes);
  } else if (name == "unicode") {
    data = DecodeUtf16Le(bytes);
  } else if (name == "ascii") {
    data = DecodeAscii(bytes);
  } else {
    data.clear();
    return false;
  }
  // A known encoding still fails when it yields no text, so an empty body and an unknown name look
  // alike to the caller.
  return !data.empty();
}

bool ApplicationJsonParser::TryToParseData(const engine::DownloadHandler* downloadHandler, IDataDecoder& dataDecoder,
                                           std::string_view encoding, engine::JsonNode& data) {
  // Cleared first, so that each early return below leaves null and not a value from an earlier
  // call.
  data = engine::JsonNode();
  try {
    if (!downloadHandler || downloadHandler->data().empty()) return false;
    const auto& bytes = downloadHandler->data();
    std::string text;
    if (encoding.empty()) {
      text = engine::DecodeUtf8Text(bytes.data(), bytes.size());
    } else if (!dataDecoder.TryDecodeData(encoding, bytes, text)) {
      return false;
    }
    engine::JsonNode parsed;
    if (!engine::JsonNode::ParseStrict(text, parsed) || !parsed.IsObject()) return false;
    // Only the redacted copy is logged; data receives the full object. The log line has to come
    // before the move that empties parsed.
    engine::Log::Info("[CV API] Data in Parser " + RedactJson(parsed).Dump());
    data = std::move(parsed);
    return true;
  } catch (const std::exception&) {
    data = engine::JsonNode();
    return false;
  }
}

bool TextJsonParser::TryToParseData(const engine::DownloadHandler* downloadHandler, IDataDecoder&, std::string_view,
                                    engine::JsonNode& data) {
  return ParseText(downloadHandler, data);
}

bool TextParser::TryToParseData(const engine::DownloadHandler* downloadHandler, IDataDecoder&, std::string_view,
                                engine::JsonNode& data) {
  return ParseText(downloadHandler, data);
}

}  // namespace Vessik::Core::Api
