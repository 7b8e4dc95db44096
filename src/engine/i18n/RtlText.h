#pragma once
// Right-to-left text for a renderer that draws glyphs left to right without
// shaping of its own: Arabic letters are replaced by their joined
// presentation forms (initial, medial, final, isolated, lam-alef ligatures,
// through ICU's shaper) and every line is reordered into drawing order by the
// Unicode bidirectional algorithm (ICU's ubidi) in a right-to-left paragraph,
// so Latin words and numbers inside Arabic text still read left to right
// ("Level 5" stays "Level 5", a number keeps its digit order).
//
// Lines: each line (split at "\n") is reordered on its own and the lines keep
// their order. Word-wrapping must happen before Fix, on the logical text:
// reordering a paragraph and then breaking it would put the end of the
// sentence on the first line.
//
// Rich-text tags (<b>, <i>, <color=...>, <size=...>, ...) are taken out before
// shaping and put back around the reordered characters they covered, so they
// stay well formed; a run that the reordering splits gets the tags on each
// piece. The game writes its colour tags backwards for Arabic (">color=#fff<"
// where English has "<color=#fff>") because its texts were made for a shaper
// that reversed the whole string; such mirrored tags are understood too and
// come out in normal form.
//
// Brackets and other mirrored characters inside right-to-left runs are
// mirrored, so "(5)" in Arabic still shows as "(5)".
//
// Fix is for display only: running it twice does not give back the text.

#include <string>
#include <string_view>

namespace engine {

struct RtlOptions {
  // Keep the vowel marks (harakat, shadda, sukun); the game drops them.
  bool showTashkeel = false;
  // Western digits 0-9 become Eastern Arabic digits (U+0660..U+0669).
  bool useHinduNumbers = false;
  // Treat <tag>s as markup rather than text (see above).
  bool richText = true;
};

class RtlText {
 public:
  // UTF-8 in, UTF-8 out. Invalid UTF-8 reads as U+FFFD.
  static std::string Fix(std::string_view utf8, const RtlOptions& options = {});
  // True when the text has any right-to-left letter (Arabic, Hebrew, ...).
  static bool IsRtl(std::string_view utf8);
  // True when the text has right-to-left letters still in logical order: some
  // letter outside the presentation forms and none of those forms, which only
  // Fix's output (or text shaped elsewhere) carries. A label wraps such text
  // first and then fixes each line.
  static bool IsLogicalRtl(std::string_view utf8);
};

// The game's name for the shaper: Fix(text) is the usual form (no vowel
// marks, Western digits); Fix(text, false, true) the one with Eastern digits.
class ArabicFixer {
 public:
  static std::string Fix(std::string_view text, bool showTashkeel = false, bool useHinduNumbers = false) {
    RtlOptions o;
    o.showTashkeel = showTashkeel;
    o.useHinduNumbers = useHinduNumbers;
    return RtlText::Fix(text, o);
  }
};

}  // namespace engine
