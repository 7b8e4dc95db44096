#include "engine/i18n/RtlText.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/ushape.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/i18n/IcuUtf8.h"

namespace engine {

namespace {

using i18n_internal::AppendUtf8;

// --- UTF-8 / UTF-16 -------------------------------------------------------

std::u16string ToUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  i18n_internal::Utf8Reader reader(s);
  for (UChar32 c; reader.Next(c);) {
    if (c <= 0xFFFF) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      out.push_back(static_cast<char16_t>(U16_LEAD(c)));
      out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    }
  }
  return out;
}

// --- Character classes ----------------------------------------------------

bool IsTashkeel(char16_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }
bool IsMark(UChar32 c) { return u_charType(c) == U_NON_SPACING_MARK; }
bool IsRtlLetter(UChar32 c) {
  auto d = u_charDirection(c);
  return d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC;
}
// The alefs that join a preceding lam into one of the lam-alef ligatures U+FEF5..U+FEFC.
bool IsLigatingAlef(char16_t c) { return c == 0x0622 || c == 0x0623 || c == 0x0625 || c == 0x0627; }
bool IsLamAlefLigature(char16_t c) { return c >= 0xFEF5 && c <= 0xFEFC; }
// ICU's spacing forms of the harakat.
bool IsShapedTashkeel(char16_t c) { return c >= 0xFE70 && c <= 0xFE7F; }

// --- Rich-text tags ---------------------------------------------------------

// The tags the game's labels understand; anything else in angle brackets is text.
constexpr std::array<std::string_view, 13> kTagNames = {"b",    "i",   "u",   "s",    "color", "size", "material",
                                                        "quad", "sub", "sup", "mark", "alpha", "font"};

struct Token {
  bool close = false;
  bool mirrored = false;  // written ">name<" for a shaper that reverses everything
  std::string name;
  std::string open;  // the opening tag in normal form
  size_t pos = 0;    // position in the text without tags
};

struct Tag {
  std::string name;
  std::string open;
};

// A tag starting at t[i] ('<' normally, '>' when mirrored); sets `end` past it.
bool ReadTag(const std::u16string& t, size_t i, Token& tok, size_t& end) {
  const char16_t opener = t[i];
  const char16_t closer = opener == u'<' ? u'>' : u'<';
  size_t j = i + 1;
  tok = Token{};
  tok.mirrored = opener == u'>';
  if (j < t.size() && t[j] == u'/') {
    tok.close = true;
    ++j;
  }
  while (j < t.size() && ((t[j] >= u'a' && t[j] <= u'z') || (t[j] >= u'A' && t[j] <= u'Z'))) {
    tok.name.push_back(static_cast<char>(t[j] | 0x20));
    ++j;
  }
  if (std::find(kTagNames.begin(), kTagNames.end(), tok.name) == kTagNames.end()) return false;
  std::string value;
  if (!tok.close && j < t.size() && t[j] == u'=') {
    ++j;
    size_t v = j;
    while (j < t.size() && t[j] != u'<' && t[j] != u'>' && t[j] != u'\n') ++j;
    std::u16string raw = t.substr(v, j - v);
    for (size_t k = 0; k < raw.size();) {
      UChar32 c;
      U16_NEXT(raw.data(), k, raw.size(), c);
      AppendUtf8(value, c);
    }
    value.insert(value.begin(), '=');
  }
  if (j >= t.size() || t[j] != closer) return false;
  end = j + 1;
  // The tag's own spelling is kept (upper case included) in what is put back.
  std::string spelled;
  for (size_t k = i + 1 + (tok.close ? 1 : 0); k < i + 1 + (tok.close ? 1 : 0) + tok.name.size(); ++k)
    spelled.push_back(static_cast<char>(t[k]));
  tok.open = "<" + spelled + value + ">";
  return true;
}

// Character attributes: each character carries the id of the stack of tags
// around it; id 0 is no tags.
class Stacks {
 public:
  Stacks() { Intern({}); }
  int Intern(const std::vector<int>& s) {
    auto [it, added] = ids_.emplace(s, static_cast<int>(list_.size()));
    if (added) list_.push_back(s);
    return it->second;
  }
  const std::vector<int>& operator[](int id) const { return list_[static_cast<size_t>(id)]; }

 private:
  std::map<std::vector<int>, int> ids_;
  std::vector<std::vector<int>> list_;
};

void CloseLast(std::vector<int>& stack, const std::vector<Tag>& tags, const std::string& name) {
  for (size_t k = stack.size(); k > 0; --k)
    if (tags[static_cast<size_t>(stack[k - 1])].name == name) {
      stack.erase(stack.begin() + static_cast<long>(k - 1));
      return;
    }
  // A close without an open is dropped.
}

struct Marked {
  std::u16string text;    // without tags
  std::vector<int> attr;  // stack id per UTF-16 unit
  std::vector<Tag> tags;
  Stacks stacks;
};

Marked TakeTags(const std::u16string& t, bool richText) {
  Marked m;
  std::vector<Token> tokens;
  for (size_t i = 0; i < t.size();) {
    Token tok;
    size_t end = 0;
    if (richText && (t[i] == u'<' || t[i] == u'>') && ReadTag(t, i, tok, end)) {
      tok.pos = m.text.size();
      tokens.push_back(std::move(tok));
      i = end;
    } else {
      m.text.push_back(t[i++]);
    }
  }
  const size_t n = m.text.size();
  m.attr.assign(n, 0);
  if (tokens.empty()) return m;

  // Normal tags apply forwards. Mirrored ones were written for a shaper that
  // reverses the whole line, so they read the same way from the end: there
  // ">color=..<" opens and ">/color<" closes.
  std::vector<std::vector<int>> forward(n), backward(n);
  std::vector<int> stack;
  size_t next = 0;
  auto tagFor = [&](const Token& tok) {
    m.tags.push_back(Tag{tok.name, tok.open});
    return static_cast<int>(m.tags.size() - 1);
  };
  for (size_t i = 0; i < n; ++i) {
    for (; next < tokens.size() && tokens[next].pos <= i; ++next) {
      const Token& tok = tokens[next];
      if (tok.mirrored) continue;
      if (tok.close)
        CloseLast(stack, m.tags, tok.name);
      else
        stack.push_back(tagFor(tok));
    }
    forward[i] = stack;
  }
  stack.clear();
  size_t back = tokens.size();
  for (size_t i = n; i > 0; --i) {
    // Tokens right after character i-1, latest first.
    for (; back > 0 && tokens[back - 1].pos >= i; --back) {
      const Token& tok = tokens[back - 1];
      if (!tok.mirrored) continue;
      if (tok.close)
        CloseLast(stack, m.tags, tok.name);
      else
        stack.push_back(tagFor(tok));
    }
    backward[i - 1] = stack;
  }
  for (size_t i = 0; i < n; ++i) {
    std::vector<int> all = forward[i];
    all.insert(all.end(), backward[i].begin(), backward[i].end());
    m.attr[i] = m.stacks.Intern(all);
  }
  return m;
}

// --- Output -----------------------------------------------------------------

class Emitter {
 public:
  Emitter(const std::vector<Tag>& tags, const Stacks& stacks) : tags_(tags), stacks_(stacks) {}
  void Put(UChar32 c, int stackId) {
    Switch(stackId);
    AppendUtf8(out_, c);
  }
  void Raw(std::string_view s) { out_ += s; }
  void Switch(int stackId) {
    const std::vector<int>& want = stacks_[stackId];
    size_t common = 0;
    while (common < current_.size() && common < want.size() && current_[common] == want[common]) ++common;
    for (size_t k = current_.size(); k > common; --k)
      out_ += "</" + tags_[static_cast<size_t>(current_[k - 1])].name + ">";
    for (size_t k = common; k < want.size(); ++k) out_ += tags_[static_cast<size_t>(want[k])].open;
    current_ = want;
  }
  std::string Take() { return std::move(out_); }

 private:
  const std::vector<Tag>& tags_;
  const Stacks& stacks_;
  std::vector<int> current_;
  std::string out_;
};

// --- One line ------------------------------------------------------------------

// Joined presentation forms, with attributes carried over. On any failure
// the line is left unshaped (still reordered), never lost.
void Shape(std::u16string& text, std::vector<int>& attr) {
  if (text.empty()) return;
  const uint32_t options = U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LAMALEF_RESIZE;
  UErrorCode e = U_ZERO_ERROR;
  const auto n = static_cast<int32_t>(text.size());
  int32_t len = u_shapeArabic(text.data(), n, nullptr, 0, options, &e);
  if (e != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(e)) return;
  e = U_ZERO_ERROR;
  std::u16string out(static_cast<size_t>(len), u'\0');
  len = u_shapeArabic(text.data(), n, out.data(), len, options, &e);
  if (U_FAILURE(e)) return;
  out.resize(static_cast<size_t>(len));

  // The shaper only merges a lam with the alef after it (marks may sit in
  // between); everything else maps one to one.
  std::vector<int> outAttr(out.size(), 0);
  size_t j = 0;
  bool lamAlef = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (lamAlef && IsLigatingAlef(c)) {
      lamAlef = false;
      continue;
    }
    if (lamAlef && !IsMark(c)) lamAlef = false;
    if (j >= out.size()) return;
    outAttr[j] = attr[i];
    // Vowel marks stay combining characters, drawn over their letter, rather
    // than ICU's spacing forms.
    if (IsMark(c) && IsShapedTashkeel(out[j])) out[j] = c;
    if (c == 0x0644 && IsLamAlefLigature(out[j])) lamAlef = true;
    ++j;
  }
  if (j != out.size()) return;
  text = std::move(out);
  attr = std::move(outAttr);
}

void EmitReordered(const std::u16string& text, const std::vector<int>& attr, bool rtl, Emitter& emit) {
  const auto n = static_cast<int32_t>(text.size());
  auto put = [&](int32_t at, UChar32 c) {
    if (!u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL)) emit.Put(c, attr[static_cast<size_t>(at)]);
  };
  auto forward = [&](int32_t from, int32_t to, bool mirrorFirst) {
    for (int32_t k = from; k < to;) {
      int32_t at = k;
      UChar32 c;
      U16_NEXT(text.data(), k, to, c);
      if (mirrorFirst && at == from && u_isMirrored(c)) c = u_charMirror(c);
      put(at, c);
    }
  };
  if (!rtl || n == 0) {
    forward(0, n, false);
    return;
  }
  UErrorCode e = U_ZERO_ERROR;
  std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_openSized(n, 0, &e), &ubidi_close);
  if (bidi) ubidi_setPara(bidi.get(), text.data(), n, UBIDI_RTL, nullptr, &e);
  int32_t runs = bidi && U_SUCCESS(e) ? ubidi_countRuns(bidi.get(), &e) : -1;
  if (runs < 0 || U_FAILURE(e)) {
    forward(0, n, false);
    return;
  }
  for (int32_t r = 0; r < runs; ++r) {
    int32_t start = 0, length = 0;
    UBiDiDirection dir = ubidi_getVisualRun(bidi.get(), r, &start, &length);
    if (dir == UBIDI_LTR) {
      forward(start, start + length, false);
      continue;
    }
    // Right to left: letters in reverse, each letter followed by its marks
    // (a mark is drawn over the glyph before it), mirrored characters mirrored.
    int32_t end = start + length;
    while (end > start) {
      int32_t k = end;
      UChar32 c;
      do {
        U16_PREV(text.data(), start, k, c);
      } while (k > start && IsMark(c));
      forward(k, end, true);
      end = k;
    }
  }
}

void FixLine(std::u16string text, std::vector<int> attr, const RtlOptions& options, Emitter& emit) {
  bool rtl = false;
  for (size_t i = 0; i < text.size();) {
    UChar32 c;
    U16_NEXT(text.data(), i, text.size(), c);
    if (IsRtlLetter(c)) {
      rtl = true;
      break;
    }
  }
  if (!options.showTashkeel) {
    size_t w = 0;
    for (size_t i = 0; i < text.size(); ++i)
      if (!IsTashkeel(text[i])) {
        text[w] = text[i];
        attr[w] = attr[i];
        ++w;
      }
    text.resize(w);
    attr.resize(w);
  }
  if (options.useHinduNumbers)
    for (char16_t& c : text)
      if (c >= u'0' && c <= u'9') c = static_cast<char16_t>(0x0660 + (c - u'0'));
  if (rtl) Shape(text, attr);
  // A line without any right-to-left letter (a name, a time, an English
  // leftover in the Arabic table) keeps its order.
  EmitReordered(text, attr, rtl, emit);
  emit.Switch(0);
}

}  // namespace

std::string RtlText::Fix(std::string_view utf8, const RtlOptions& options) {
  Marked m = TakeTags(ToUtf16(utf8), options.richText);
  Emitter emit(m.tags, m.stacks);
  size_t lineStart = 0;
  while (true) {
    size_t lineEnd = m.text.find(u'\n', lineStart);
    size_t end = lineEnd == std::u16string::npos ? m.text.size() : lineEnd;
    bool cr = end > lineStart && m.text[end - 1] == u'\r';
    size_t contentEnd = cr ? end - 1 : end;
    FixLine(
        m.text.substr(lineStart, contentEnd - lineStart),
        std::vector<int>(m.attr.begin() + static_cast<long>(lineStart), m.attr.begin() + static_cast<long>(contentEnd)),
        options, emit);
    if (cr) emit.Raw("\r");
    if (lineEnd == std::u16string::npos) break;
    emit.Raw("\n");
    lineStart = lineEnd + 1;
  }
  return emit.Take();
}

bool RtlText::IsRtl(std::string_view utf8) {
  // A malformed sequence reads as U+FFFD, which is no letter.
  i18n_internal::Utf8Reader reader(utf8);
  for (UChar32 c; reader.Next(c);)
    if (IsRtlLetter(c)) return true;
  return false;
}

bool RtlText::IsLogicalRtl(std::string_view utf8) {
  i18n_internal::Utf8Reader reader(utf8);
  bool logical = false;
  for (UChar32 c; reader.Next(c);) {
    const bool presentationForm = (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
    if (presentationForm) return false;
    if (IsRtlLetter(c)) logical = true;
  }
  return logical;
}

}  // namespace engine
