#pragma once
// The rich-text tags texts understand: <b>, <i>, <size=N>, <color=#rrggbb>,
// <color=#rrggbbaa> and <color=name> (the names listed in RichText.cpp, such as
// "orange"), each closed by its own closing tag. Anything else that looks
// like a tag, a tag with a bad value, and a tag without its partner is shown
// as typed, so a stray bracket never eats text. Tags close in the reverse order they
// opened; a closing tag that does not match the innermost open one is text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

struct TextStyle {
  int size = 14;
  bool bold = false;
  bool italic = false;
  bool hasColor = false;  // false: the text component's colour
  Color color = Color::white();
  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::string text;
  TextStyle style;
  bool operator==(const TextRun&) const = default;
};

class RichText {
 public:
  // Runs of one style each, in order; adjacent runs of equal style merged.
  static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base);
  // "#rrggbb", "#rrggbbaa" or a colour name; false on anything else.
  static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine::ui
