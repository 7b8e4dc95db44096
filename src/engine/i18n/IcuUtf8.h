#pragma once
// UTF-8 through ICU's macros, for the library's sources only. A malformed
// sequence reads as one U+FFFD, as ICU delimits it (it may span several
// bytes); a value that is not a Unicode scalar is dropped when writing.

#include <unicode/utf8.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::i18n_internal {

class Utf8Reader {
 public:
  explicit Utf8Reader(std::string_view s)
      : p_(reinterpret_cast<const uint8_t*>(s.data())), n_(static_cast<int32_t>(s.size())) {}

  // The next code point; false at the end.
  bool Next(UChar32& c) {
    if (i_ >= n_) return false;
    U8_NEXT(p_, i_, n_, c);
    if (c < 0) c = 0xFFFD;
    return true;
  }

 private:
  const uint8_t* p_;
  int32_t i_ = 0;
  int32_t n_;
};

inline void AppendUtf8(std::string& out, UChar32 c) {
  uint8_t buf[4];
  int32_t len = 0;
  UBool error = false;
  U8_APPEND(buf, len, 4, c, error);
  if (!error) out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(len));
}

}  // namespace engine::i18n_internal
