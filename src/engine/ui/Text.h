#pragma once
// Text in a rect: wrapping, nine alignments, line spacing, rich-text tags,
// an upper-case switch. Glyphs are measured and drawn by the painter's font
// rasteriser (a back end); without one, texts measure as empty and draw
// nothing.
//
// Layout happens in "render pixels": the font size times the canvas's pixels
// per canvas unit (its scale factor), so text is laid out for the screen it is
// shown on; results are given back in canvas units.
//  - Lines break at "\n"; with Wrap they also break at spaces (and between
//    Chinese, Japanese and Korean characters, which have none) to fit the
//    rect's width (a word wider than the rect breaks between characters, and
//    the layout counts as overflowing), and the spaces at a wrap point are
//    dropped.
//  - Right-to-left text in logical order (Arabic not yet through
//    RtlText::Fix) is wrapped as written and then shaped and reordered line
//    by line, so its first words stay on the first line. Text that arrives
//    already fixed is laid out as it stands.
//  - With best fit the font size is the largest from resizeTextMaxSize down
//    to resizeTextMinSize at which the text fits the rect without breaking a
//    word (the smallest when none does); fontSize is then unused.
//  - A line is as tall as the rasteriser's line height for the largest size
//    on it; the next line starts lineSpacing line heights below (above, for a
//    negative spacing, which the game uses for right-to-left layouts).
//  - With vertical Truncate, lines that do not fit the rect's height whole
//    are dropped (none at all when the first does not fit).
//  - Line and block offsets are rounded to whole render pixels so glyphs
//    land on pixel boundaries.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// A font the game picks for a text (Latin, Arabic, Devanagari, Chinese). The
// rasteriser chooses glyphs today; the name travels with the text for when
// it takes one.
class Font {
 public:
  explicit Font(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};
using FontPtr = std::shared_ptr<const Font>;

// A piece of one line in one style.
struct TextSegment {
  std::string text;
  int pixelSize = 0;
  bool bold = false, italic = false;
  bool hasColor = false;
  Color color;
  float x = 0;      // render pixels from the line's start
  float width = 0;  // render pixels
};

struct TextLine {
  std::vector<TextSegment> segments;
  float x = 0;    // render pixels from the rect's left edge
  float top = 0;  // render pixels below the rect's top edge
  float width = 0, height = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0, height = 0;  // of the block, render pixels
  float pixelsPerUnit = 1;      // render pixels per canvas unit
  // The text did not fit the rect: a word broke between characters, a line
  // is wider than the rect, or lines reach past its height (shown or dropped).
  bool overflowed = false;
  int fontSize = 0;  // the size laid out at (canvas units): best fit's choice
};

class Text : public Graphic, public ContentSizedLayoutElement {
  TRV_COMPONENT(Text, "Text")
 public:
  Text();
  Text(const Text& other);

  const std::string& text() const { return text_; }
  void set_text(std::string t);
  const FontPtr& font() const { return font_; }
  void set_font(FontPtr f) { font_ = std::move(f); }
  int fontSize() const { return fontSize_; }
  void set_fontSize(int s);
  FontStyle fontStyle() const { return fontStyle_; }
  void set_fontStyle(FontStyle s);
  float lineSpacing() const { return lineSpacing_; }
  void set_lineSpacing(float s);
  bool supportRichText() const { return supportRichText_; }
  void set_supportRichText(bool on);
  TextAnchor alignment() const { return alignment_; }
  void set_alignment(TextAnchor a);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void set_horizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void set_verticalOverflow(VerticalWrapMode m);
  // Shows letters in upper case (the tags and the stored text are untouched).
  bool upperCase() const { return upperCase_; }
  void set_upperCase(bool on);
  // Best fit: the font shrinks from the largest size to the smallest until
  // the text fits (see above).
  bool resizeTextForBestFit() const { return bestFit_; }
  void set_resizeTextForBestFit(bool on);
  int resizeTextMinSize() const { return bestFitMin_; }
  void set_resizeTextMinSize(int s);
  int resizeTextMaxSize() const { return bestFitMax_; }
  void set_resizeTextMaxSize(int s);

  // Render pixels per canvas unit: the canvas's scale factor (1 off-canvas).
  float pixelsPerUnit() const;
  // The text laid out in the current rect.
  TextLayout ComputeLayout() const;

  // Layout: the unwrapped width and the height wrapped to the current width.
  float preferredWidth() const override;
  float preferredHeight() const override;

  void OnRectTransformDimensionsChange() override { SetLayoutDirty(); }
  void Draw(UiDrawContext& ctx) const override;

 private:
  struct Settings {
    std::string text;
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool richText = true, upperCase = false;
    bool bestFit = false;
    int bestFitMin = 0, bestFitMax = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode hwrap = HorizontalWrapMode::Wrap;
    VerticalWrapMode vwrap = VerticalWrapMode::Truncate;
    float ppu = 1;
    float width = 0, height = 0;  // canvas units
    const void* rasterizer = nullptr;
    bool operator==(const Settings&) const = default;
  };
  Settings CurrentSettings() const;
  static void WantedSize(Settings& s);
  const TextLayout& CachedLayout(const Settings& s, int slot) const;

  std::string text_;
  FontPtr font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1.0f;
  bool supportRichText_ = true;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool upperCase_ = false;
  bool bestFit_ = false;
  int bestFitMin_ = 10, bestFitMax_ = 40;

  // Layouts for drawing, preferred width and preferred height, and the
  // rendered masks of the segments drawn last.
  struct CacheSlot {
    bool valid = false;
    Settings key;
    TextLayout layout;
  };
  mutable CacheSlot cache_[3];
  mutable std::map<std::string, TextBitmap> bitmaps_;
};

// What LayoutText needs; sizes in canvas units.
struct TextLayoutInput {
  std::string text;
  TextStyle base;  // base.size: the font size
  bool richText = true;
  bool upperCase = false;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode hwrap = HorizontalWrapMode::Wrap;
  VerticalWrapMode vwrap = VerticalWrapMode::Truncate;
  float width = 0, height = 0;
  float pixelsPerUnit = 1;
};

// Lays out text by the rules above; exposed for tests.
TextLayout LayoutText(const TextLayoutInput& in, FontRasterizer* font);

}  // namespace engine::ui
