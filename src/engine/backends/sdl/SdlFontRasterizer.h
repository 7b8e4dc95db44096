#pragma once
// Text lines rasterised with SDL_ttf (FreeType and HarfBuzz), for the window
// and for headless screenshots alike: TTF_Init needs no video subsystem.
//
// No single font covers every script the game shows, so a line is split into
// runs by the first face (in list order) that has a glyph for each codepoint;
// spaces, combining marks and joiners stay in the run they follow when its
// face has them, so a word is never cut between fonts. Each run is shaped and
// drawn by its own face and the runs are set side by side on one shared
// baseline. Text arrives in display order (the text library has already
// shaped Arabic into presentation forms and put it in visual order), so runs
// are laid out left to right and never reordered here.
//
// Faces, first that applies:
//   the list given to the constructor (tests);
//   $TARVELLO_FONTS: entries separated by ':', each a font file with an
//     optional "#N" face index for collections, e.g.
//     "fonts/Body.ttf:/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc#2";
//     relative paths are read below the assets folder. Bold and italic are
//     synthesised for these faces;
//   DefaultFaces(): the Debian font packages (Noto Sans, Noto Sans Arabic,
//     Noto Sans Devanagari, Noto Sans CJK, DejaVu Sans as the last resort).
// A face whose file is missing or is no font is dropped with a warning; with
// no face at all every line renders as an empty mask and measures 0. A face is
// opened at its first use (a font's file header is read at the start); one
// that then fails to open is said once and draws nothing, its scripts falling
// back to the other faces.
//
// Opened fonts are cached per (file, face index, pixel size, style) and small
// rendered lines in an LRU cache. Main thread only, like the painter.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Painter.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontFace {
  std::string name;  // for the log
  std::string regular;
  // Real style files where the family has them; empty or missing: the regular
  // file with a synthesised style.
  std::string bold, italic, boldItalic;
  int index = 0;       // face within a collection (.ttc)
  std::string script;  // ISO 15924 tag for shaping ("Deva"); empty: guessed from the text
};

class SdlFontRasterizer final : public FontRasterizer {
 public:
  // The Noto / DejaVu faces installed by the Debian font packages.
  static std::vector<FontFace> DefaultFaces();
  // Faces from a $TARVELLO_FONTS value; relative paths resolve against baseDir.
  static std::vector<FontFace> ParseFaceList(std::string_view spec, const std::string& baseDir);
  // $TARVELLO_FONTS when set and not empty, else DefaultFaces().
  static std::vector<FontFace> ConfiguredFaces();

  SdlFontRasterizer();  // ConfiguredFaces()
  explicit SdlFontRasterizer(std::vector<FontFace> faces);
  ~SdlFontRasterizer() override;
  SdlFontRasterizer(const SdlFontRasterizer&) = delete;
  SdlFontRasterizer& operator=(const SdlFontRasterizer&) = delete;

  TextBitmap RenderLine(const std::string& utf8, int pixelSize, bool bold, bool italic) override;
  int MeasureLine(const std::string& utf8, int pixelSize, bool bold, bool italic) override;
  // The first face's line spacing; the pixel size itself without any face.
  int LineHeight(int pixelSize) override;
  int Ascent(int pixelSize) override;

  // The faces whose files are fonts, in fallback order.
  const std::vector<FontFace>& faces() const { return faces_; }

  // One stretch of a line drawn by one face (index into faces()).
  struct Run {
    int face = 0;
    std::string utf8;
  };
  // How a line is split between the faces; control characters are dropped
  // and invalid UTF-8 becomes U+FFFD.
  std::vector<Run> SplitRuns(const std::string& utf8, int pixelSize, bool bold, bool italic);

 private:
  struct FontKey {
    int face;
    int pixelSize;
    int style;  // bit 0 bold, bit 1 italic
    bool operator==(const FontKey&) const = default;
  };
  struct FontKeyHash {
    size_t operator()(const FontKey& k) const {
      return (static_cast<size_t>(k.face) * 1315423911u) ^ (static_cast<size_t>(k.pixelSize) << 2) ^
             static_cast<size_t>(k.style);
    }
  };
  struct OpenFont {
    TTF_Font* font = nullptr;
    std::list<FontKey>::iterator lru;
  };
  struct CachedLine {
    TextBitmap bitmap;
    std::list<std::string>::iterator lru;
  };

  // The font of a face at a size and style, opened on first use; null when
  // the file cannot be opened at that size.
  TTF_Font* Font(int face, int pixelSize, int style);
  TTF_Font* OpenFace(const FontFace& f, int pixelSize, int style);
  TextBitmap Render(const std::string& utf8, int pixelSize, int style);
  void CloseAll();

  std::vector<FontFace> faces_;
  // Faces whose file failed to open at a first use (said once).
  std::vector<bool> failedFaces_;
  bool ttfReady_ = false;

  std::unordered_map<FontKey, OpenFont, FontKeyHash> fonts_;
  std::list<FontKey> fontLru_;  // most recent first
  size_t fontCapacity_ = 64;

  std::unordered_map<std::string, CachedLine> lines_;
  std::list<std::string> lineLru_;
  // Widths of pieces measured and not drawn: a wrapping layout measures
  // each word and space of its text again at every place it tries, and
  // shaping a piece is far dearer than finding it here. Emptied when full.
  std::unordered_map<std::string, int> widths_;
};

}  // namespace engine
