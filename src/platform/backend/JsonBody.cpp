#include "platform/backend/JsonBody.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::backend {
namespace {

using nlohmann::json;

// Thrown by nlohmann's parse at the first object or array nested too deep.
struct NestedTooDeep {};

// nlohmann's own parse, with the depth limit: the reader of last resort.
std::string ParseWithNlohmann(std::string_view body, json& into, int maxDepth) {
  try {
    into = json::parse(body, [maxDepth](int depth, json::parse_event_t event, json&) {
      const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
      if (opens && depth >= maxDepth) throw NestedTooDeep{};
      return true;
    });
  } catch (const NestedTooDeep&) {
    into = nullptr;
    return "the body nests objects and arrays deeper than " + std::to_string(maxDepth) + " levels";
  } catch (const json::exception& e) {
    // Not only parse errors: a number out of range ("1e999999") is out_of_range.
    into = nullptr;
    return e.what();
  }
  return {};
}

// Reads a body that is plain JSON; stops (false) at anything it leaves to
// nlohmann, which then reads the whole body again.
class FastReader {
 public:
  FastReader(std::string_view text, int maxDepth)
      : p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

  bool Document(json& into) {
    SkipSpace();
    if (!Value(into, 0)) return false;
    SkipSpace();
    return p_ == end_;
  }

 private:
  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool Value(json& into, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{':
        return Object(into, depth);
      case '[':
        return Array(into, depth);
      case '"': {
        std::string text;
        if (!String(text)) return false;
        into = std::move(text);
        return true;
      }
      case 't':
        return Literal("true", into, json(true));
      case 'f':
        return Literal("false", into, json(false));
      case 'n':
        return Literal("null", into, json(nullptr));
      default:
        return Number(into);
    }
  }

  bool Literal(std::string_view word, json& into, json value) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0)
      return false;
    p_ += word.size();
    into = std::move(value);
    return true;
  }

  // A number's text goes to nlohmann whole, so its type (unsigned, signed,
  // float) and its range are nlohmann's.
  bool Number(json& into) {
    const char* start = p_;
    while (p_ != end_ &&
           ((*p_ >= '0' && *p_ <= '9') || *p_ == '-' || *p_ == '+' || *p_ == '.' || *p_ == 'e' || *p_ == 'E'))
      ++p_;
    if (p_ == start) return false;
    into = json::parse(std::string_view(start, static_cast<std::size_t>(p_ - start)), nullptr, false);
    return !into.is_discarded() && into.is_number();
  }

  bool Object(json& into, int depth) {
    if (depth >= maxDepth_) return false;
    ++p_;
    into = json::object();
    SkipSpace();
    if (p_ != end_ && *p_ == '}') {
      ++p_;
      return true;
    }
    while (true) {
      SkipSpace();
      std::string key;
      if (p_ == end_ || *p_ != '"' || !String(key)) return false;
      SkipSpace();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      SkipSpace();
      json value;
      if (!Value(value, depth + 1)) return false;
      into[std::move(key)] = std::move(value);  // a repeated key: the last one stands, as in nlohmann
      SkipSpace();
      if (p_ == end_) return false;
      if (*p_ == '}') {
        ++p_;
        return true;
      }
      if (*p_ != ',') return false;
      ++p_;
    }
  }

  bool Array(json& into, int depth) {
    if (depth >= maxDepth_) return false;
    ++p_;
    into = json::array();
    SkipSpace();
    if (p_ != end_ && *p_ == ']') {
      ++p_;
      return true;
    }
    while (true) {
      SkipSpace();
      json value;
      if (!Value(value, depth + 1)) return false;
      into.push_back(std::move(value));
      SkipSpace();
      if (p_ == end_) return false;
      if (*p_ == ']') {
        ++p_;
        return true;
      }
      if (*p_ != ',') return false;
      ++p_;
    }
  }

  // The bytes of one well-formed UTF-8 sequence after its lead byte
  // (RFC 3629: no overlong forms, no surrogates, nothing past U+10FFFF);
  // 0 when it is not one.
  std::size_t Continuation(const char* at) const {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(at[i]); };
    const std::size_t left = static_cast<std::size_t>(end_ - at);
    const unsigned char lead = byte(0);
    auto in = [&](std::size_t i, unsigned char low, unsigned char high) {
      return i < left && byte(i) >= low && byte(i) <= high;
    };
    if (lead >= 0xC2 && lead <= 0xDF) return in(1, 0x80, 0xBF) ? 1 : 0;
    if (lead == 0xE0) return in(1, 0xA0, 0xBF) && in(2, 0x80, 0xBF) ? 2 : 0;
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF)
      return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) ? 2 : 0;
    if (lead == 0xED) return in(1, 0x80, 0x9F) && in(2, 0x80, 0xBF) ? 2 : 0;
    if (lead == 0xF0) return in(1, 0x90, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 3 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 3 : 0;
    if (lead == 0xF4) return in(1, 0x80, 0x8F) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 3 : 0;
    return 0;
  }

  // A text without escapes, taken as it stands; one with escapes goes to
  // nlohmann (only that text).
  bool String(std::string& into) {
    const char* start = ++p_;
    for (const char* at = start; at != end_;) {
      at += PlainJsonTextLength(std::string_view(at, static_cast<std::size_t>(end_ - at)));
      if (at == end_) break;
      const unsigned char c = static_cast<unsigned char>(*at);
      if (c == '"') {
        into.assign(start, at);
        p_ = at + 1;
        return true;
      }
      if (c == '\\') return EscapedString(start - 1, into);
      if (c < 0x20) return false;
      if (c < 0x80) {
        ++at;
        continue;
      }
      const std::size_t more = Continuation(at);
      if (more == 0) return false;
      at += more + 1;
    }
    return false;
  }

  bool EscapedString(const char* quote, std::string& into) {
    const char* at = quote + 1;
    while (at != end_ && *at != '"') at += (*at == '\\' && at + 1 != end_) ? 2 : 1;
    if (at == end_) return false;
    const json text = json::parse(std::string_view(quote, static_cast<std::size_t>(at + 1 - quote)), nullptr, false);
    if (text.is_discarded() || !text.is_string()) return false;
    into = text.get<std::string>();
    p_ = at + 1;
    return true;
  }

  const char* p_;
  const char* end_;
  int maxDepth_;
};

}  // namespace

std::size_t PlainJsonTextLength(std::string_view text) {
  const char* const begin = text.data();
  const char* at = begin;
  const char* const end = begin + text.size();
#if defined(__SSE2__)
  // Sixteen bytes at a time: a signed byte below 0x20 is a control byte or
  // one from 0x80 up, so one comparison finds both.
  const __m128i quotes = _mm_set1_epi8('"');
  const __m128i backslashes = _mm_set1_epi8('\\');
  const __m128i space = _mm_set1_epi8(0x20);
  for (; end - at >= 16; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quotes), _mm_cmpeq_epi8(bytes, backslashes)),
                                       _mm_cmplt_epi8(bytes, space));
    if (_mm_movemask_epi8(stops) != 0) break;
  }
#endif
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  // Eight bytes at a time while none of them ends the run; a lane's high bit
  // marks a byte of its kind (the usual "has a zero byte" test).
  for (; end - at >= 8; at += 8) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    const std::uint64_t quote = word ^ (kOnes * '"');
    const std::uint64_t backslash = word ^ (kOnes * '\\');
    const std::uint64_t stops =
        word | ((word - kOnes * 0x20) & ~word) | ((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash);
    if (stops & kHigh) break;
  }
  while (at != end) {
    const unsigned char c = static_cast<unsigned char>(*at);
    if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
    ++at;
  }
  return static_cast<std::size_t>(at - begin);
}

std::string ParseJsonBody(std::string_view body, json& into, int maxDepth) {
  try {
    if (FastReader(body, maxDepth).Document(into)) return {};
  } catch (const json::exception&) {
    // nlohmann below says why.
  }
  return ParseWithNlohmann(body, into, maxDepth);
}

}  // namespace platform::backend
