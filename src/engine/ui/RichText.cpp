/*
 * Turns marked-up text into runs of one style in three passes: the string is cut into text and tag
 * tokens, opening and closing tags are paired, and the tokens are replayed over a stack of styles.
 * Whether something is a tag depends on its own characters alone; pairing decides later whether it
 * takes effect. A character of the input therefore either ends up in a run or belongs to a matched
 * tag.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdint>

namespace engine::ui {
namespace {

enum class TagKind { Bold, Italic, Size, Color };

// size has a meaning only for an opening Size tag and color only for an opening Color tag. matched
// stays false until the pairing pass finds the partner.
struct Token {
  bool isTag = false;
  std::string text;  // the raw text of a tag, or the text itself
  TagKind kind = TagKind::Bold;
  bool closing = false;
  int size = 0;
  Color color;
  bool matched = false;
};

struct NamedColor {
  const char* name;
  // Red, green, blue and alpha from the high byte down.
  uint32_t rgba;
};

// The colour names rich text knows.
constexpr NamedColor kNames[] = {
    {"aqua", 0x00ffffff},   {"black", 0x000000ff},     {"blue", 0x0000ffff},    {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},   {"darkblue", 0x0000a0ff},  {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},
    {"grey", 0x808080ff},   {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},    {"magenta", 0xff00ffff},
    {"maroon", 0x800000ff}, {"navy", 0x000080ff},      {"olive", 0x808000ff},   {"orange", 0xffa500ff},
    {"purple", 0x800080ff}, {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},  {"teal", 0x008080ff},
    {"white", 0xffffffff},  {"yellow", 0xffff00ff},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes of non-ASCII text can have.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view v) {
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

bool ParseSize(std::string_view v, int& out) {
  v = Unquote(v);
  // Four digits keep n at 9999 or less, so the sum below cannot overflow. The limit counts
  // characters: "00012" fails although its value is 12.
  if (v.empty() || v.size() > 4) return false;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  // Signs have already failed as non-digits, so this turns away zero, as in "0" or "000".
  if (n <= 0) return false;
  out = n;
  return true;
}

Token TextToken(const std::string& text) {
  Token t;
  t.text = text;
  return t;
}

// A tag starting at s[pos] == '<'; false when it is no tag we know.
bool ReadTag(std::string_view s, size_t pos, Token& tag, size_t& end) {
  size_t close = s.find('>', pos + 1);
  if (close == std::string_view::npos) return false;
  std::string_view body = s.substr(pos + 1, close - pos - 1);
  // A second '<' before the '>' makes the first one plain text: in "a < <b>" the first is refused
  // here and the scan reaches the real tag later.
  if (body.find('<') != std::string_view::npos) return false;
  // tag and end are written before name and value are checked, so the caller may use them only
  // when the result is true.
  tag = Token{};
  tag.isTag = true;
  tag.text = std::string(s.substr(pos, close - pos + 1));
  end = close + 1;
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    // The name must fill the rest of the body, so "</b >" and "</size=3>" are not tags.
    std::string name = Lower(body.substr(1));
    if (name == "b")
      tag.kind = TagKind::Bold;
    else if (name == "i")
      tag.kind = TagKind::Italic;
    else if (name == "size")
      tag.kind = TagKind::Size;
    else if (name == "color")
      tag.kind = TagKind::Color;
    else
      return false;
    return true;
  }
  size_t eq = body.find('=');
  // Without '=' eq is npos, and substr then takes the whole body as the name.
  std::string name = Lower(body.substr(0, eq));
  if (eq == std::string_view::npos) {
    if (name == "b")
      tag.kind = TagKind::Bold;
    else if (name == "i")
      tag.kind = TagKind::Italic;
    else
      return false;
    return true;
  }
  std::string_view value = body.substr(eq + 1);
  if (name == "size") {
    tag.kind = TagKind::Size;
    return ParseSize(value, tag.size);
  }
  if (name == "color") {
    tag.kind = TagKind::Color;
    return RichText::ParseColor(Unquote(value), tag.color);
  }
  return false;
}

}  // namespace

bool RichText::ParseColor(std::string_view value, Color& out) {
  if (value.empty()) return false;
  if (value.front() == '#') {
    // '#' with six digits, or with eight when alpha is given. The short "#rgb" form is refused
    // here.
    if (value.size() != 7 && value.size() != 9) return false;
    return Color::TryParseHtmlString(std::string(value), out);
  }
  std::string name = Lower(value);
  for (const auto& n : kNames)
    if (name == n.name) {
      // For "orange" the green byte is 0xa5 = 165, stored as 165 / 255, about 0.647.
      out = {static_cast<float>((n.rgba >> 24) & 0xFF) / 255.0f, static_cast<float>((n.rgba >> 16) & 0xFF) / 255.0f,
             static_cast<float>((n.rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(n.rgba & 0xFF) / 255.0f};
      return true;
    }
  return false;
}

// "a<b>c</b>d" becomes five tokens and then three runs: "a" in the base style, "c" in bold, "d" in
// the base style again.
std::vector<TextRun> RichText::Parse(std::string_view s, const TextStyle& base) {
  // 1. Tokens: text and well-formed tags.
  std::vector<Token> tokens;
  std::string pending;
  for (size_t i = 0; i < s.size();) {
    Token tag;
    size_t end = 0;
    if (s[i] == '<' && ReadTag(s, i, tag, end)) {
      // Text gathered so far goes in first, so the tokens keep the order of the input.
      if (!pending.empty()) {
        tokens.push_back(TextToken(pending));
        pending.clear();
      }
      tokens.push_back(std::move(tag));
      i = end;
    } else {
      // A refused '<' moves the scan on by one character only, so a valid tag starting right
      // behind it is still found.
      pending += s[i++];
    }
  }
  if (!pending.empty()) tokens.push_back(TextToken(pending));

  // 2. Pair opening and closing tags; the rest shows as text.
  std::vector<size_t> open;
  for (size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (!t.isTag) continue;
    if (!t.closing) {
      // Only the innermost open tag can be closed, and an unclosed one blocks those outside it: in
      // "<b><i>x</b>" the top is italic, so </b> finds no partner and all three tags show as text.
      open.push_back(i);
    } else if (!open.empty() && tokens[open.back()].kind == t.kind) {
      tokens[open.back()].matched = true;
      t.matched = true;
      open.pop_back();
    }
  }

  // 3. Runs.
  std::vector<TextRun> runs;
  std::vector<TextStyle> stack{base};
  auto append = [&](const std::string& text) {
    if (text.empty()) return;
    // Merging joins unmatched tags with the text around them, and makes "a<b></b>c" the single run
    // "ac".
    if (!runs.empty() && runs.back().style == stack.back()) {
      runs.back().text += text;
    } else {
      runs.push_back({text, stack.back()});
    }
  };
  for (const Token& t : tokens) {
    if (!t.isTag || !t.matched) {
      append(t.text);
      continue;
    }
    if (t.closing) {
      if (stack.size() > 1) stack.pop_back();
      continue;
    }
    // Starting from the current top lets nested tags add up; the closing tag pops back to the
    // style before.
    TextStyle next = stack.back();
    switch (t.kind) {
      case TagKind::Bold:
        next.bold = true;
        break;
      case TagKind::Italic:
        next.italic = true;
        break;
      case TagKind::Size:
        next.size = t.size;
        break;
      case TagKind::Color:
        next.hasColor = true;
        next.color = t.color;
        break;
    }
    stack.push_back(next);
  }
  return runs;
}

}  // namespace engine::ui
