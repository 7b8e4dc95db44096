/*
 * Expands composite patterns in one left-to-right scan: literal text is copied, and each braced
 * item picks an argument, renders it and pads it to its width. An argument is a tagged record;
 * Render switches on the tag and hands the item format to the number code or to the object's own
 * function. Strings and objects are held by view or pointer, so their values must live until the
 * call returns. A malformed pattern throws, and the text built so far is lost.
 */
#include "engine/text/Format.h"

#include "engine/core/Errors.h"
#include "engine/text/TextInternal.h"

namespace engine {

namespace {

using text_internal::BadFormat;

// Width in characters, not bytes, so accented names line up as on the platform.
size_t CodePoints(std::string_view s) {
  // UTF-8 continuation bytes look like 10xxxxxx and are skipped, so a two-byte "é" counts once.
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

constexpr int kLimit = 1000000;  // the platform's bound on indexes and widths

}  // namespace

std::string FormatArg::Render(std::string_view format) const {
  switch (kind_) {
    case Kind::Bool:
      // Bool, char and string ignore the item format.
      return ToString(b_);
    case Kind::Char:
      return std::string(1, c_);
    case Kind::Signed:
      // The byte width matters for hexadecimal, where a negative value shows the bits of its own
      // type.
      return number_internal::FormatSigned(i_, width_, format);
    case Kind::Unsigned:
      return number_internal::FormatUnsigned(u_, width_, format);
    case Kind::Float:
      return format.empty() ? ToString(f_) : ToString(f_, format);
    case Kind::Double:
      return format.empty() ? ToString(d_) : ToString(d_, format);
    case Kind::String:
      return std::string(s_);
    case Kind::Object:
      return render_(obj_, format);
  }
  return {};
}

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 8 * args.size());
  size_t pos = 0;
  const size_t len = pattern.size();
  while (pos < len) {
    char ch = pattern[pos++];
    if (ch == '}') {
      if (pos < len && pattern[pos] == '}') {
        out += '}';
        ++pos;
        continue;
      }
      BadFormat();
    }
    if (ch != '{') {
      out += ch;
      continue;
    }
    if (pos < len && pattern[pos] == '{') {
      out += '{';
      ++pos;
      continue;
    }
    // {index[,alignment][:format]}
    if (pos == len || pattern[pos] < '0' || pattern[pos] > '9') BadFormat();
    int index = 0;
    while (pos < len && pattern[pos] >= '0' && pattern[pos] <= '9') {
      index = index * 10 + (pattern[pos++] - '0');
      // Checked after each digit, so the next multiplication starts below 1,000,000 and cannot
      // overflow an int.
      if (index >= kLimit) BadFormat();
    }
    if (static_cast<size_t>(index) >= args.size())
      throw FormatException(
          "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    while (pos < len && pattern[pos] == ' ') ++pos;
    bool leftAlign = false;
    int width = 0;
    if (pos < len && pattern[pos] == ',') {
      ++pos;
      while (pos < len && pattern[pos] == ' ') ++pos;
      if (pos < len && pattern[pos] == '-') {
        leftAlign = true;
        ++pos;
      }
      if (pos == len || pattern[pos] < '0' || pattern[pos] > '9') BadFormat();
      while (pos < len && pattern[pos] >= '0' && pattern[pos] <= '9') {
        width = width * 10 + (pattern[pos++] - '0');
        if (width >= kLimit) BadFormat();
      }
    }
    while (pos < len && pattern[pos] == ' ') ++pos;
    std::string itemFormat;
    if (pos < len && pattern[pos] == ':') {
      ++pos;
      while (true) {
        if (pos == len) BadFormat();
        char c = pattern[pos++];
        if (c == '{') {
          if (pos < len && pattern[pos] == '{') {
            itemFormat += '{';
            ++pos;
            continue;
          }
          BadFormat();
        }
        if (c == '}') {
          // "}}" counts as an escaped brace before the item may end: "{0:D2}}}" has the format
          // "D2}".
          if (pos < len && pattern[pos] == '}') {
            itemFormat += '}';
            ++pos;
            continue;
          }
          // Steps back so that the check below finds the closing brace, with or without a format.
          --pos;
          break;
        }
        itemFormat += c;
      }
    }
    if (pos == len || pattern[pos] != '}') BadFormat();
    ++pos;
    std::string text = args[static_cast<size_t>(index)].Render(itemFormat);
    size_t shown = CodePoints(text);
    // Compared first because the subtraction is unsigned; text wider than the field is not cut.
    size_t pad = static_cast<size_t>(width) > shown ? static_cast<size_t>(width) - shown : 0;
    if (!leftAlign) out.append(pad, ' ');
    out += text;
    if (leftAlign) out.append(pad, ' ');
  }
  return out;
}

}  // namespace engine
