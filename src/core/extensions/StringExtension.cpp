/*
 * Reads UTF-8 text by code point, so that the blank test and the cuts work on characters instead
 * of bytes. One decoder serves both: the blank test asks it for one character after another, and
 * the cuts use it to build a table of byte offsets. The blank test in turn filters the pieces of a
 * split, and the integer split filters those again by parsing them.
 */
#include "core/extensions/StringExtension.h"

#include <stdexcept>

#include "engine/core/Errors.h"
#include "engine/text/Number.h"

namespace Vessik::Core::Extensions {

namespace {

// Decodes one UTF-8 sequence at text[i]; advances i. A malformed byte reads as
// U+FFFD and advances by one, so the walk always ends.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  size_t extra = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  }
  // extra is still 0 for a stray continuation byte or an invalid lead byte. The second test
  // catches a sequence cut off by the end of the text: for E2 82 alone, 0 + 2 >= 2 holds.
  if (extra == 0 || i + extra >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  for (size_t k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) {
      // Gives up the lead byte alone, because the byte that broke the sequence may start a
      // character of its own.
      ++i;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  i += extra + 1;
  return cp;
}

// Byte offsets of the code point boundaries, with the end last.
std::vector<size_t> Boundaries(std::string_view text) {
  std::vector<size_t> at;
  for (size_t i = 0; i < text.size();) {
    at.push_back(i);
    NextCodePoint(text, i);
  }
  // The end offset makes the table one longer than the character count, so an empty text gives {0}
  // and a length of 0.
  at.push_back(text.size());
  return at;
}

void CheckCount(int count) {
  if (count < 0) throw engine::ArgumentOutOfRangeException("count must not be negative");
}

}  // namespace

bool StringExtension::IsWhiteSpace(char32_t c) {
  switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      // U+200B, the zero width space, lies just past this range and so counts as text.
      return c >= 0x2000 && c <= 0x200A;
  }
}

bool StringExtension::IsNullOrEmpty(std::string_view checkString) {
  for (size_t i = 0; i < checkString.size();)
    if (!IsWhiteSpace(NextCodePoint(checkString, i))) return false;
  // An empty text skips the loop and lands here. A malformed byte does not, since U+FFFD is not
  // white space.
  return true;
}

std::string StringExtension::Left(std::string_view obj, int count) {
  // Must come before the casts below, which would turn a negative count into a huge one and return
  // the whole text.
  CheckCount(count);
  const std::vector<size_t> at = Boundaries(obj);
  const size_t length = at.size() - 1;
  if (length <= static_cast<size_t>(count)) return std::string(obj);
  // "héllo" has the offsets 0, 1, 3, 4, 5, 6, so a count of 2 cuts at byte 3 and keeps "hé".
  return std::string(obj.substr(0, at[static_cast<size_t>(count)]));
}

std::string StringExtension::Right(std::string_view obj, int count) {
  CheckCount(count);
  const std::vector<size_t> at = Boundaries(obj);
  const size_t length = at.size() - 1;
  if (length <= static_cast<size_t>(count)) return std::string(obj);
  // For "héllo" and a count of 2 this starts at at[3], byte 4, and gives "lo". A count of 0 starts
  // at the end and gives an empty text.
  return std::string(obj.substr(at[length - static_cast<size_t>(count)]));
}

std::vector<std::string> StringExtension::SplitItemToList(std::string_view data, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = data.find(separator, start);
    const std::string_view piece =
        data.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!IsNullOrEmpty(piece)) pieces.emplace_back(piece);
    // Tested after the piece is stored, so the text behind the last separator is kept too.
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

std::vector<int> StringExtension::SplitItemToIntList(std::string_view data, char separator) {
  std::vector<int> numbers;
  for (const std::string& piece : SplitItemToList(data, separator)) {
    int32_t value = 0;
    if (engine::TryParse(piece, value)) numbers.push_back(value);
  }
  return numbers;
}

std::string StringExtension::ReplaceText(std::string_view mainText, std::string_view newValue,
                                         const std::vector<std::string>& args) {
  std::string text(mainText);
  for (const std::string& old : args) {
    // find would match an empty text at the same offset again and again, and the loop below would
    // not end.
    if (old.empty()) throw std::invalid_argument("String cannot be of zero length.");
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(old); at != std::string::npos; at = text.find(old, from)) {
      out.append(text, from, at - from);
      out.append(newValue);
      from = at + old.size();
    }
    out.append(text, from, std::string::npos);
    // Inserted text is not searched again for the same old text, but the next one in args does see
    // it: "a" with newValue "xx" and args {"a", "x"} becomes "xx", then "xxxx".
    text = std::move(out);
  }
  return text;
}

}  // namespace Vessik::Core::Extensions
