/*
 * Lays out text and draws it. A Builder parses the markup into glyphs that remember their run,
 * wraps them into lines, measures each line into segments and places the block in the rect, all in
 * pixels. Text fills the layout input from its fields, keeps separate cached layouts for drawing,
 * preferred width and preferred height, and draws segments from bitmaps kept between draws.
 * Wrapping works in logical order; right-to-left lines turn into drawing order only when a line is
 * built.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/i18n/RtlText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

// At least one pixel, however small the scale. 14 units at 1.5 pixels per unit give 21.
int RenderSize(float canvasSize, float ppu) { return std::max(1, static_cast<int>(std::lround(canvasSize * ppu))); }

// Halves go up on both sides of zero: -2.5 becomes -2, where std::round gives -3.
float RoundPx(float v) { return std::floor(v + 0.5f); }

// One code point with the run it came from.
struct Glyph {
  std::string cp;
  // Index into the builder's styles_, which has one entry per run.
  int run = 0;
};

// Scripts written without spaces, where a line may break between any two
// characters: CJK ideographs, kana, hangul and their punctuation.
bool BreaksAnywhere(const std::string& cp) {
  const char32_t c = utf8::Decode(cp);
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

std::string FixForDisplay(const std::string& logical) {
  RtlOptions o;
  o.richText = false;  // tags were taken out before layout
  return RtlText::Fix(logical, o);
}

struct RenderStyle {
  int pixelSize = 1;
  bool bold = false, italic = false;
  bool hasColor = false;
  Color color;
};

// Good for one Run: Prepare appends to styles_ and glyphs_, and brokeWord_ is not reset. The input
// is held by reference and must outlive the builder.
class Builder {
 public:
  Builder(const TextLayoutInput& in, FontRasterizer* font) : in_(in), font_(font) {}

  TextLayout Run() {
    TextLayout out;
    out.pixelsPerUnit = in_.pixelsPerUnit;
    out.fontSize = in_.base.size;
    // The result then has no lines, but its scale and font size are already filled in.
    if (!font_ || in_.text.empty()) return out;
    Prepare();
    const float maxWidth = in_.width * in_.pixelsPerUnit;
    const bool wrap = in_.hwrap == HorizontalWrapMode::Wrap;

    // Paragraphs at hard breaks, each wrapped greedily by words.
    std::vector<std::vector<Glyph>> lines;
    std::vector<Glyph> paragraph;
    auto flushParagraph = [&] {
      WrapParagraph(paragraph, wrap, maxWidth, lines);
      paragraph.clear();
    };
    for (size_t i = 0; i < glyphs_.size(); ++i) {
      const std::string& cp = glyphs_[i].cp;
      // A CR before an LF is skipped and the LF makes the break, so the pair counts once.
      if (cp == "\r" && i + 1 < glyphs_.size() && glyphs_[i + 1].cp == "\n") continue;
      if (cp == "\n" || cp == "\r") {
        flushParagraph();
        continue;
      }
      paragraph.push_back(glyphs_[i]);
    }
    // The last paragraph has no break to close it. Text ending in a line break gets an empty last
    // line here.
    flushParagraph();

    // Measure and stack the lines.
    std::vector<TextLine> built;
    float cursor = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      TextLine line = BuildLine(lines[i]);
      line.top = cursor;
      // Spacing scales the step, not the line: with height 20 and spacing 1.5 the tops are 0, 30
      // and 60, and the third line still ends at 80.
      cursor += line.height * in_.lineSpacing;
      built.push_back(std::move(line));
    }
    // Block extent (a negative spacing stacks lines upwards).
    auto extent = [](const std::vector<TextLine>& ls, float& lo, float& hi) {
      lo = 0, hi = 0;
      for (size_t i = 0; i < ls.size(); ++i) {
        float a = ls[i].top, b = ls[i].top + ls[i].height;
        if (i == 0 || a < lo) lo = a;
        if (i == 0 || b > hi) hi = b;
      }
    };
    if (in_.vwrap == VerticalWrapMode::Truncate) {
      // The small allowance keeps a line that fits exactly from being lost to rounding.
      const float maxHeight = in_.height * in_.pixelsPerUnit + 0.01f;
      std::vector<TextLine> kept;
      for (auto& line : built) {
        // Lines are tried one at a time until the block is too tall. The first line gets no
        // exception, so a very low rect can end up with no lines.
        kept.push_back(line);
        float lo, hi;
        extent(kept, lo, hi);
        if (hi - lo > maxHeight) {
          kept.pop_back();
          break;
        }
      }
      built = std::move(kept);
    }
    float lo, hi;
    extent(built, lo, hi);
    out.height = built.empty() ? 0 : hi - lo;
    // The best-fit search reads this flag. It is set by a word broken between characters, by
    // dropped lines, or by a size more than half a pixel over the rect; a width or height of 0
    // skips that size test.
    out.overflowed = brokeWord_ || built.size() < lines.size() ||
                     (in_.height > 0 && out.height > in_.height * in_.pixelsPerUnit + 0.5f);
    if (in_.width > 0)
      for (const auto& line : built) out.overflowed = out.overflowed || line.width > maxWidth + 0.5f;

    // Relies on anchors being numbered row by row, three to a row: 5 gives column 2, so hAlign 1,
    // and row 1, so vAlign 0.5.
    const int a = static_cast<int>(in_.alignment);
    const float hAlign = static_cast<float>(a % 3) * 0.5f, vAlign = static_cast<float>(a / 3) * 0.5f;
    const float rectW = in_.width * in_.pixelsPerUnit, rectH = in_.height * in_.pixelsPerUnit;
    // Taking off lo puts the topmost line at the aligned place even when negative spacing has
    // stacked lines above the first. A block of 40 in a rect of 100 at vAlign 0.5 starts at 30.
    const float blockTop = RoundPx((rectH - out.height) * vAlign) - lo;
    for (auto& line : built) {
      out.width = std::max(out.width, line.width);
      // Whole pixels, and negative for a line wider than the rect: 120 centred in 100 starts at
      // -10.
      line.x = RoundPx((rectW - line.width) * hAlign);
      line.top = line.top + blockTop;
    }
    out.lines = std::move(built);
    return out;
  }

 private:
  // Must run before wrapping and measuring, since Width and BuildLine look up styles_ by a glyph's
  // run.
  void Prepare() {
    TextStyle base = in_.base;
    std::vector<TextRun> runs =
        in_.richText ? RichText::Parse(in_.text, base) : std::vector<TextRun>{TextRun{in_.text, base}};
    for (size_t r = 0; r < runs.size(); ++r) {
      const TextRun& run = runs[r];
      styles_.push_back({RenderSize(static_cast<float>(run.style.size), in_.pixelsPerUnit), run.style.bold,
                         run.style.italic, run.style.hasColor, run.style.color});
      // Upper case comes after parsing, so it cannot touch tag names or values, and before
      // splitting, so the glyphs hold the final text.
      std::string text = in_.upperCase ? utf8::ToUpper(run.text) : run.text;
      for (auto& cp : utf8::Split(text)) glyphs_.push_back({std::move(cp), static_cast<int>(r)});
    }
    baseSize_ = RenderSize(static_cast<float>(base.size), in_.pixelsPerUnit);
    std::string all;
    for (const Glyph& g : glyphs_) all += g.cp;
    // Direction is decided once from the whole text, so all its lines are treated alike.
    rtl_ = RtlText::IsLogicalRtl(all);
  }

  float Measure(const std::string& s, const RenderStyle& st) const {
    if (s.empty()) return 0;
    // Right-to-left text is shaped first, because joined letter forms can differ in width from
    // single letters.
    return static_cast<float>(font_->MeasureLine(rtl_ ? FixForDisplay(s) : s, st.pixelSize, st.bold, st.italic));
  }

  // Width of glyphs [from, to), measured per run.
  float Width(const std::vector<Glyph>& g, size_t from, size_t to) const {
    // Glyphs of one run are joined and measured as one string, so the rasteriser sees neighbours
    // together instead of having single widths added up.
    float w = 0;
    std::string piece;
    int run = -1;
    for (size_t i = from; i < to; ++i) {
      // piece is empty until a run is known, so the starting -1 never serves as an index.
      if (g[i].run != run && !piece.empty()) {
        w += Measure(piece, styles_[run]);
        piece.clear();
      }
      run = g[i].run;
      piece += g[i].cp;
    }
    if (!piece.empty()) w += Measure(piece, styles_[run]);
    return w;
  }

  static bool IsSpace(const Glyph& g) { return g.cp == " " || g.cp == "\t"; }
  static bool IsHyphen(const Glyph& g) { return g.cp == "-" || g.cp == "\u2010"; }
  static bool StaysWithWordBefore(const Glyph& g) {
    return g.cp == "!" || g.cp == "?" || g.cp == ":" || g.cp == ";" || g.cp == "\u00bb";
  }

  // Each pass takes the spaces and the word that follow i, adds them if they fit, or else closes
  // the line and tries the word again on a fresh one. At least one line comes out, so an empty
  // paragraph still takes up height.
  void WrapParagraph(const std::vector<Glyph>& p, bool wrap, float maxWidth, std::vector<std::vector<Glyph>>& lines) {
    if (!wrap || p.empty()) {
      lines.push_back(p);
      return;
    }
    std::vector<Glyph> line;
    float lineWidth = 0;
    bool lineHasWord = false;
    size_t i = 0;
    while (i < p.size()) {
      // The spaces before the next word, then the word.
      size_t spaceEnd = i;
      while (spaceEnd < p.size() && IsSpace(p[spaceEnd])) ++spaceEnd;
      size_t wordEnd = spaceEnd;
      // Where the word's part since its last hyphen starts.
      size_t partStart = spaceEnd;
      while (wordEnd < p.size() && !IsSpace(p[wordEnd])) {
        ++wordEnd;
        // Ends the word at a character that allows a break on either side, so text in those
        // scripts is placed character by character.
        if (wordEnd < p.size() && (BreaksAnywhere(p[wordEnd - 1].cp) || BreaksAnywhere(p[wordEnd].cp))) break;
        if (wordEnd < p.size() && IsHyphen(p[wordEnd - 1]) && !IsSpace(p[wordEnd]) && !IsHyphen(p[wordEnd])) {
          // A compound may break after a hyphen inside it ("Mac-and-Cheese-"
          // / "Teller"), not after a single letter ("D-Ized", "e-mail"
          // stay whole): a lone letter left at a line's end reads as no word.
          const bool part = wordEnd - 1 >= partStart + 2;
          // Moves on even when no break is made, so parts are counted from the latest hyphen: in
          // "a-b-cde" the second hyphen, at index 3, is tested against 2 + 2 and the compound
          // stays whole.
          partStart = wordEnd;
          if (part) break;
        }
      }
      // Punctuation set off by a space (French "!", "?", ":", ";", "»")
      // stays on the line of the word before it.
      while (wordEnd > spaceEnd && wordEnd < p.size()) {
        // "Oui !" thus counts as one word, and a wrap carries both to the next line. The loop
        // repeats for a further mark set off by another space.
        size_t next = wordEnd;
        while (next < p.size() && IsSpace(p[next])) ++next;
        if (next == wordEnd || next >= p.size() || !StaysWithWordBefore(p[next])) break;
        while (next < p.size() && !IsSpace(p[next])) ++next;
        wordEnd = next;
      }
      const float spaceWidth = Width(p, i, spaceEnd);
      const float wordWidth = Width(p, spaceEnd, wordEnd);
      // A line without a word takes the next one whatever its width and breaks it below if need
      // be; sending it on to a new line each time would never end.
      if (!lineHasWord || lineWidth + spaceWidth + wordWidth <= maxWidth) {
        if (lineHasWord || line.empty()) {
          // Spaces lead the paragraph's first line as typed; after a wrap they went with the break.
          line.insert(line.end(), p.begin() + static_cast<long>(i), p.begin() + static_cast<long>(spaceEnd));
          lineWidth += spaceWidth;
        }
        size_t from = spaceEnd;
        // A word wider than the line breaks between characters.
        while (from < wordEnd && lineWidth + Width(p, from, wordEnd) > maxWidth) {
          // Grows the piece until one more character would be too wide, measuring it whole at each
          // step because shaped or kerned widths need not add up.
          size_t fit = from;
          while (fit < wordEnd && lineWidth + Width(p, from, fit + 1) <= maxWidth) ++fit;
          // Keeps the loop moving when the rect is narrower than one character. If the line
          // already holds leading spaces, it is closed as it is and the character goes to the next
          // one.
          if (fit == from && line.empty()) fit = from + 1;  // at least one character a line
          line.insert(line.end(), p.begin() + static_cast<long>(from), p.begin() + static_cast<long>(fit));
          const float pieceWidth = Width(p, from, fit);
          from = fit;
          if (from < wordEnd) {
            // Reported through overflowed, so best fit goes on to a smaller size rather than
            // accept a split word.
            brokeWord_ = true;
            lines.push_back(std::move(line));
            line.clear();
            lineWidth = 0;
          } else {
            lineWidth += pieceWidth;
          }
        }
        // The rest that fits stays on the open line, so the next word can follow it.
        line.insert(line.end(), p.begin() + static_cast<long>(from), p.begin() + static_cast<long>(wordEnd));
        lineWidth += Width(p, from, wordEnd);
        lineHasWord = lineHasWord || wordEnd > spaceEnd;
      } else if (wordEnd == spaceEnd) {
        break;  // trailing spaces that do not fit are dropped, not wrapped
      } else {
        // The word is not placed yet: the next pass finds it at i again and sets it on the empty
        // line.
        lines.push_back(std::move(line));
        line.clear();
        lineWidth = 0;
        lineHasWord = false;
        i = spaceEnd;  // the spaces at the wrap point are dropped
        continue;
      }
      i = wordEnd;
    }
    // The open line is still to be stored, also after the early break for trailing spaces.
    lines.push_back(std::move(line));
  }

  // Logical right-to-left lines become drawing order: each run's piece
  // shaped and reordered, the pieces set from right to left.
  std::vector<Glyph> ToVisual(const std::vector<Glyph>& g) const {
    std::vector<std::pair<int, std::string>> pieces;
    for (const Glyph& gl : g) {
      // Pieces are kept per run, so each keeps its style when the order turns round: runs 0, 1, 2
      // come out as 2, 1, 0.
      if (pieces.empty() || pieces.back().first != gl.run) pieces.emplace_back(gl.run, std::string());
      pieces.back().second += gl.cp;
    }
    std::vector<Glyph> out;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
      for (auto& cp : utf8::Split(FixForDisplay(it->second))) out.push_back({std::move(cp), it->first});
    return out;
  }

  TextLine BuildLine(const std::vector<Glyph>& logical) const {
    const std::vector<Glyph> g = rtl_ ? ToVisual(logical) : logical;
    TextLine line;
    int lineHeightSize = 0;
    std::string piece;
    int run = -1;
    auto flush = [&] {
      if (piece.empty()) return;
      const RenderStyle& st = styles_[run];
      TextSegment seg;
      seg.text = piece;
      seg.pixelSize = st.pixelSize;
      seg.bold = st.bold;
      seg.italic = st.italic;
      seg.hasColor = st.hasColor;
      seg.color = st.color;
      // Counted from the line's left edge: the width of the segments before it.
      seg.x = line.width;
      // piece is in drawing order by now. Measure would shape and reorder right-to-left text a
      // second time, so the font is asked directly.
      seg.width = static_cast<float>(font_->MeasureLine(piece, st.pixelSize, st.bold, st.italic));
      line.width += seg.width;
      lineHeightSize = std::max(lineHeightSize, st.pixelSize);
      line.segments.push_back(std::move(seg));
      piece.clear();
    };
    for (const Glyph& gl : g) {
      // Also true for the first glyph, where flush finds nothing and returns.
      if (gl.run != run) flush();
      run = gl.run;
      piece += gl.cp;
    }
    flush();
    // The largest run sets the height. An empty line has no run and takes the base size, so blank
    // lines keep their room.
    line.height = static_cast<float>(font_->LineHeight(lineHeightSize > 0 ? lineHeightSize : baseSize_));
    return line;
  }

  const TextLayoutInput& in_;
  FontRasterizer* font_;
  std::vector<RenderStyle> styles_;
  std::vector<Glyph> glyphs_;
  int baseSize_ = 1;
  bool rtl_ = false;
  bool brokeWord_ = false;
};

}  // namespace

TextLayout LayoutText(const TextLayoutInput& in, FontRasterizer* font) { return Builder(in, font).Run(); }

// ---------------------------------------------------------------------------

Text::Text() { color_ = Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f); }

// Caches stay behind: a copy lays itself out for its own rect.
Text::Text(const Text& o)
    : Graphic(o),
      text_(o.text_),
      font_(o.font_),
      fontSize_(o.fontSize_),
      fontStyle_(o.fontStyle_),
      lineSpacing_(o.lineSpacing_),
      supportRichText_(o.supportRichText_),
      alignment_(o.alignment_),
      horizontalOverflow_(o.horizontalOverflow_),
      verticalOverflow_(o.verticalOverflow_),
      upperCase_(o.upperCase_),
      bestFit_(o.bestFit_),
      bestFitMin_(o.bestFitMin_),
      bestFitMax_(o.bestFitMax_) {}

// Like the setters below, marks the layout dirty only on a real change. The cached layouts need no
// reset, because CachedLayout compares the settings itself.
void Text::set_text(std::string t) {
  if (SetIfChanged(text_, std::move(t))) SetLayoutDirty();
}
void Text::set_fontSize(int s) {
  if (SetIfChanged(fontSize_, s)) SetLayoutDirty();
}
void Text::set_fontStyle(FontStyle s) {
  if (SetIfChanged(fontStyle_, s)) SetLayoutDirty();
}
void Text::set_lineSpacing(float s) {
  if (SetIfChanged(lineSpacing_, s)) SetLayoutDirty();
}
void Text::set_supportRichText(bool on) {
  if (SetIfChanged(supportRichText_, on)) SetLayoutDirty();
}
void Text::set_alignment(TextAnchor a) {
  if (SetIfChanged(alignment_, a)) SetLayoutDirty();
}
void Text::set_horizontalOverflow(HorizontalWrapMode m) {
  if (SetIfChanged(horizontalOverflow_, m)) SetLayoutDirty();
}
void Text::set_verticalOverflow(VerticalWrapMode m) {
  if (SetIfChanged(verticalOverflow_, m)) SetLayoutDirty();
}
void Text::set_upperCase(bool on) {
  if (SetIfChanged(upperCase_, on)) SetLayoutDirty();
}
void Text::set_resizeTextForBestFit(bool on) {
  if (SetIfChanged(bestFit_, on)) SetLayoutDirty();
}
void Text::set_resizeTextMinSize(int s) {
  if (SetIfChanged(bestFitMin_, s)) SetLayoutDirty();
}
void Text::set_resizeTextMaxSize(int s) {
  if (SetIfChanged(bestFitMax_, s)) SetLayoutDirty();
}

float Text::pixelsPerUnit() const {
  Canvas* c = canvas();
  // Without a canvas one unit is one pixel.
  return c ? c->textPixelsPerUnit() : 1.0f;
}

// A snapshot that serves as input and cache key at once. Anything that affects a layout has to be
// in it, or a change would go on showing the old layout.
Text::Settings Text::CurrentSettings() const {
  Settings s;
  s.text = text_;
  s.fontSize = fontSize_;
  s.fontStyle = fontStyle_;
  s.lineSpacing = lineSpacing_;
  s.richText = supportRichText_;
  s.upperCase = upperCase_;
  s.bestFit = bestFit_;
  s.bestFitMin = bestFitMin_;
  s.bestFitMax = bestFitMax_;
  s.alignment = alignment_;
  s.hwrap = horizontalOverflow_;
  s.vwrap = verticalOverflow_;
  s.ppu = pixelsPerUnit();
  Rect r = rectTransform()->rect();
  s.width = r.width;
  s.height = r.height;
  // Part of the key so that a different rasteriser leads to a new layout.
  s.rasterizer = Painter::fontRasterizer();
  return s;
}

// Each use has its own slot, so drawing and the preferred sizes do not push each other's layout
// out. The returned reference shows new content once the same slot is laid out again.
const TextLayout& Text::CachedLayout(const Settings& s, int slot) const {
  CacheSlot& c = cache_[slot];
  if (c.valid && c.key == s) return c.layout;
  TextLayoutInput in;
  in.text = s.text;
  in.base.size = s.fontSize;
  in.base.bold = s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic;
  in.base.italic = s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldAndItalic;
  in.richText = s.richText;
  in.upperCase = s.upperCase;
  in.lineSpacing = s.lineSpacing;
  in.alignment = s.alignment;
  in.hwrap = s.hwrap;
  in.vwrap = s.vwrap;
  in.width = s.width;
  in.height = s.height;
  in.pixelsPerUnit = s.ppu;
  FontRasterizer* font = Painter::fontRasterizer();
  if (s.bestFit) {
    // Largest first; the smallest stays when nothing fits.
    const int largest = std::max(1, s.bestFitMax), smallest = std::clamp(s.bestFitMin, 1, largest);
    // With sizes 10 to 20 this is at most 11 layouts, spared again while the settings stay the
    // same. The first that does not overflow is kept.
    for (int size = largest; size >= smallest; --size) {
      in.base.size = size;
      c.layout = LayoutText(in, font);
      if (!c.layout.overflowed) break;
    }
  } else {
    c.layout = LayoutText(in, font);
  }
  c.key = s;
  c.valid = true;
  return c.layout;
}

// What a best-fit text asks of a layout: room for its largest size.
void Text::WantedSize(Settings& s) {
  if (!s.bestFit) return;
  s.bestFit = false;
  s.fontSize = s.bestFitMax;
}

TextLayout Text::ComputeLayout() const { return CachedLayout(CurrentSettings(), 0); }

float Text::preferredWidth() const {
  Settings s = CurrentSettings();
  s.hwrap = HorizontalWrapMode::Overflow;
  s.vwrap = VerticalWrapMode::Overflow;
  // Alignment does not change the measured size, so a fixed value keeps it from causing a new
  // layout.
  s.alignment = TextAnchor::UpperLeft;
  WantedSize(s);
  // With neither wrapping nor truncation the rect plays no part. Zeros keep it out of the key, so
  // resizing does not undo this result.
  s.width = 0;
  s.height = 0;
  const TextLayout& l = CachedLayout(s, 1);
  // Back from pixels to units: 210 pixels at 1.5 per unit are 140.
  return l.pixelsPerUnit > 0 ? l.width / l.pixelsPerUnit : 0;
}

float Text::preferredHeight() const {
  // Wrap mode and width stay as they are, since the height depends on where lines break; only the
  // rect's height is left out.
  Settings s = CurrentSettings();
  s.vwrap = VerticalWrapMode::Overflow;
  s.alignment = TextAnchor::UpperLeft;
  WantedSize(s);
  s.height = 0;
  const TextLayout& l = CachedLayout(s, 2);
  return l.pixelsPerUnit > 0 ? l.height / l.pixelsPerUnit : 0;
}

void Text::Draw(UiDrawContext& ctx) const {
  FontRasterizer* font = Painter::fontRasterizer();
  if (!font || text_.empty()) return;
  const TextLayout& layout = CachedLayout(CurrentSettings(), 0);
  if (layout.lines.empty() || !(layout.pixelsPerUnit > 0)) return;
  const Color base = DrawColor(ctx.alpha);
  const Rect r = rectTransform()->rect();
  const float unitsPerPx = 1.0f / layout.pixelsPerUnit;

  // Collects the bitmaps this draw needs. It replaces bitmaps_ at the end, which drops those no
  // longer shown.
  std::map<std::string, TextBitmap> used;
  for (const TextLine& line : layout.lines) {
    // Segments of one line share a baseline.
    std::vector<const TextBitmap*> masks;
    int baseline = 0, largest = 0;
    for (const TextSegment& seg : line.segments) {
      largest = std::max(largest, seg.pixelSize);
      // A bold "Hi" at 21 pixels has the key "21b-Hi". Colour is left out because it is applied
      // when drawing, so equal text in two colours shares a bitmap.
      std::string key = std::to_string(seg.pixelSize) + (seg.bold ? "b" : "-") + (seg.italic ? "i" : "-") + seg.text;
      auto it = used.find(key);
      if (it == used.end()) {
        auto cached = bitmaps_.find(key);
        if (cached != bitmaps_.end()) {
          // Moving leaves an emptied entry in bitmaps_, which does no harm: a repeat of the key is
          // found in used first.
          it = used.emplace(key, std::move(cached->second)).first;
        } else {
          it = used.emplace(key, font->RenderLine(seg.text, seg.pixelSize, seg.bold, seg.italic)).first;
        }
      }
      // Pointers to std::map elements stay valid while more are inserted, which masks depends on.
      masks.push_back(&it->second);
      baseline = std::max(baseline, it->second.baseline);
    }
    // The line's own baseline, when the rasteriser gives it: a face that
    // rises above it (Arabic's) is drawn up to it, not pushed down by it.
    if (const int ascent = font->Ascent(largest); ascent >= 0) baseline = ascent;
    for (size_t i = 0; i < line.segments.size(); ++i) {
      const TextSegment& seg = line.segments[i];
      const TextBitmap& bm = *masks[i];
      if (bm.mask.empty()) continue;
      Color c = base;
      if (seg.hasColor) {
        // A tag's colour replaces the text's own, but still follows the transition tint and the
        // inherited alpha.
        Color t = transitionColor();
        c = {seg.color.r * t.r, seg.color.g * t.g, seg.color.b * t.b, seg.color.a * t.a * ctx.alpha};
      }
      const float leftPx = line.x + seg.x;
      // Lowers a segment with a smaller ascent onto the shared baseline: with 20 for the line and
      // 12 for the bitmap it starts 8 pixels further down.
      const float topPx = line.top + static_cast<float>(baseline - bm.baseline);
      // The layout counts pixels down from the top, the rect counts units up from the bottom. With
      // yMax 50, topPx 10, a height of 20 and 2 pixels per unit, the lower edge is 50 - 30 * 0.5 =
      // 35.
      Rect local{r.xMin() + leftPx * unitsPerPx, r.yMax() - (topPx + static_cast<float>(bm.mask.height())) * unitsPerPx,
                 static_cast<float>(bm.mask.width()) * unitsPerPx, static_cast<float>(bm.mask.height()) * unitsPerPx};
      Affine2 m = RectToPixels(ctx, local);
      // Upright, unscaled text lands on whole pixels so glyphs stay crisp.
      if (m.b == 0 && m.c == 0) {
        m.tx = std::round(m.tx);
        m.ty = std::round(m.ty);
      }
      ctx.painter.DrawImage(m, bm.mask,
                            Rect(0, 0, static_cast<float>(bm.mask.width()), static_cast<float>(bm.mask.height())), c);
    }
  }
  bitmaps_ = std::move(used);
}

}  // namespace engine::ui
