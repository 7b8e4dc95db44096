#include "engine/backends/sdl/SdlFontRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/storage/Paths.h"

namespace engine {
namespace {

constexpr int kBold = 1;
constexpr int kItalic = 2;
// Sizes beyond this only come from a broken layout; they would allocate huge
// surfaces for nothing.
constexpr int kMaxPixelSize = 512;
// Lines worth keeping: a label or a sentence at UI sizes (pixels of the mask).
constexpr size_t kMaxCachedLinePixels = 64 * 1024;
constexpr size_t kLineCacheCapacity = 512;
// Measured pieces kept (words and short lines: a few hundred bytes each).
constexpr size_t kWidthCacheCapacity = 4096;

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

// Joiners and variation selectors have no glyph of their own in most fonts
// but only mean something next to the letters they follow.
bool IsFormatMark(char32_t cp) {
  return (cp >= 0x200B && cp <= 0x200F) || cp == 0x2060 || (cp >= 0xFE00 && cp <= 0xFE0F) ||
         (cp >= 0xE0100 && cp <= 0xE01EF);
}

bool IsCombiningMark(char32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x0483 && cp <= 0x0489) || (cp >= 0x0591 && cp <= 0x05C7) ||
         (cp >= 0x0610 && cp <= 0x061A) || (cp >= 0x064B && cp <= 0x065F) || cp == 0x0670 ||
         (cp >= 0x06D6 && cp <= 0x06ED) || (cp >= 0x0900 && cp <= 0x0903) || (cp >= 0x093A && cp <= 0x094F) ||
         (cp >= 0x0951 && cp <= 0x0957) || (cp >= 0x0962 && cp <= 0x0963) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
         (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0x3099 && cp <= 0x309A) ||
         (cp >= 0xFE20 && cp <= 0xFE2F);
}

bool IsSpace(char32_t cp) { return cp == 0x20 || cp == 0xA0 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x202F; }

// Characters that keep the face of the run they follow.
bool IsSticky(char32_t cp) { return IsSpace(cp) || IsCombiningMark(cp) || IsFormatMark(cp); }

bool Readable(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

uint32_t BigEndian32(const unsigned char* b) {
  return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | uint32_t{b[3]};
}

// Whether the file's first bytes are those of a TrueType or OpenType font
// (or a web font) holding the face asked for; a collection's header names
// how many faces it holds. Opening a face parses its tables and runs its
// font program, dearer than any line drawn with it, so a face is opened at
// its first use; a file that is none of these is opened once here.
enum class FontHeader { Face, NotAFont, Unknown };
FontHeader ReadFontHeader(const std::string& path, int index) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return FontHeader::NotAFont;
  unsigned char head[12] = {};
  const size_t got = std::fread(head, 1, sizeof head, file);
  std::fclose(file);
  if (got < 4) return FontHeader::NotAFont;
  const uint32_t tag = BigEndian32(head);
  if (tag == 0x74746366u) {  // "ttcf"
    if (got < 12) return FontHeader::NotAFont;
    return index >= 0 && static_cast<uint32_t>(index) < BigEndian32(head + 8) ? FontHeader::Face : FontHeader::NotAFont;
  }
  // 1.0 (TrueType), "OTTO", "true", "typ1", "wOFF", "wOF2": a single face.
  for (uint32_t single : {0x00010000u, 0x4F54544Fu, 0x74727565u, 0x74797031u, 0x774F4646u, 0x774F4632u})
    if (tag == single) return index == 0 ? FontHeader::Face : FontHeader::NotAFont;
  return FontHeader::Unknown;
}

}  // namespace

std::vector<FontFace> SdlFontRasterizer::DefaultFaces() {
  const std::string noto = "/usr/share/fonts/truetype/noto/";
  const std::string cjk = "/usr/share/fonts/opentype/noto/";
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
  return {
      {"Noto Sans", noto + "NotoSans-Regular.ttf", noto + "NotoSans-Bold.ttf", noto + "NotoSans-Italic.ttf",
       noto + "NotoSans-BoldItalic.ttf", 0, ""},
      // Covers the presentation forms the text library shapes Arabic into.
      {"Noto Sans Arabic", noto + "NotoSansArabic-Regular.ttf", noto + "NotoSansArabic-Bold.ttf", "", "", 0, ""},
      {"Noto Sans Devanagari", noto + "NotoSansDevanagari-Regular.ttf", noto + "NotoSansDevanagari-Bold.ttf", "", "", 0,
       "Deva"},
      // Face 2 of the collection is the Simplified Chinese design; kana and
      // hangul are the same in every face of it.
      {"Noto Sans CJK SC", cjk + "NotoSansCJK-Regular.ttc", cjk + "NotoSansCJK-Bold.ttc", "", "", 2, ""},
      // Last resort for symbols, arrows and scripts the others lack.
      {"DejaVu Sans", dejavu + "DejaVuSans.ttf", dejavu + "DejaVuSans-Bold.ttf", dejavu + "DejaVuSans-Oblique.ttf",
       dejavu + "DejaVuSans-BoldOblique.ttf", 0, ""},
  };
}

std::vector<FontFace> SdlFontRasterizer::ParseFaceList(std::string_view spec, const std::string& baseDir) {
  std::vector<FontFace> faces;
  size_t start = 0;
  while (start <= spec.size()) {
    size_t end = spec.find(':', start);
    if (end == std::string_view::npos) end = spec.size();
    std::string entry(spec.substr(start, end - start));
    start = end + 1;
    if (entry.empty()) continue;
    FontFace face;
    size_t hash = entry.rfind('#');
    if (hash != std::string::npos) {
      std::string number = entry.substr(hash + 1);
      char* stop = nullptr;
      long index = std::strtol(number.c_str(), &stop, 10);
      if (number.empty() || *stop != '\0' || index < 0 || index > 255) {
        Log::Warning("TARVELLO_FONTS: '" + entry + "' has a bad face number; the entry is skipped");
        continue;
      }
      face.index = static_cast<int>(index);
      entry.resize(hash);
    }
    std::filesystem::path path(entry);
    if (path.is_relative() && !baseDir.empty()) path = std::filesystem::path(baseDir) / path;
    face.regular = path.string();
    face.name = path.filename().string();
    faces.push_back(std::move(face));
  }
  return faces;
}

std::vector<FontFace> SdlFontRasterizer::ConfiguredFaces() {
  const char* spec = std::getenv("TARVELLO_FONTS");
  if (spec && *spec) return ParseFaceList(spec, Paths::assetsPath());
  return DefaultFaces();
}

SdlFontRasterizer::SdlFontRasterizer() : SdlFontRasterizer(ConfiguredFaces()) {}

SdlFontRasterizer::SdlFontRasterizer(std::vector<FontFace> faces) {
  if (TTF_Init() != 0) {
    Log::Warning(std::string("Text cannot be drawn: SDL_ttf failed to start: ") + TTF_GetError());
    return;
  }
  ttfReady_ = true;
  for (FontFace& f : faces) {
    if (!Readable(f.regular)) {
      Log::Warning("Font file missing: " + f.regular + " (" + f.name + "); its scripts fall back to other fonts");
      continue;
    }
    for (std::string* variant : {&f.bold, &f.italic, &f.boldItalic})
      if (!Readable(*variant)) variant->clear();
    const FontHeader header = ReadFontHeader(f.regular, f.index);
    if (header == FontHeader::NotAFont) {
      Log::Warning("Font file unreadable: " + f.regular + " (" + f.name + "): no font face " + std::to_string(f.index) +
                   " in it");
      continue;
    }
    if (header == FontHeader::Unknown) {
      TTF_Font* probe = OpenFace(f, 16, 0);
      if (!probe) {
        Log::Warning("Font file unreadable: " + f.regular + " (" + f.name + "): " + TTF_GetError());
        continue;
      }
      TTF_CloseFont(probe);
    }
    faces_.push_back(std::move(f));
  }
  if (faces_.empty()) Log::Warning("No font could be opened: text will not be drawn");
  failedFaces_.assign(faces_.size(), false);
  // Every face at a few sizes and styles stays open without thrashing.
  fontCapacity_ = std::max<size_t>(64, faces_.size() * 8);
}

SdlFontRasterizer::~SdlFontRasterizer() {
  CloseAll();
  if (ttfReady_) TTF_Quit();
}

void SdlFontRasterizer::CloseAll() {
  for (auto& [key, open] : fonts_)
    if (open.font) TTF_CloseFont(open.font);
  fonts_.clear();
  fontLru_.clear();
}

TTF_Font* SdlFontRasterizer::OpenFace(const FontFace& f, int pixelSize, int style) {
  // The best real file for the style; whatever it lacks is synthesised.
  std::string path = f.regular;
  int synth = style;
  if (style == (kBold | kItalic) && !f.boldItalic.empty()) {
    path = f.boldItalic;
    synth = 0;
  } else if ((style & kBold) && !f.bold.empty()) {
    path = f.bold;
    synth = style & ~kBold;
  } else if ((style & kItalic) && !f.italic.empty()) {
    path = f.italic;
    synth = style & ~kItalic;
  }
  // At SDL_ttf's default 72 dpi a point is a pixel, so this is the em size.
  TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, f.index);
  if (!font && path != f.regular) {
    font = TTF_OpenFontIndex(f.regular.c_str(), pixelSize, f.index);
    synth = style;
  }
  if (!font) return nullptr;
  TTF_SetFontStyle(font, (synth & kBold ? TTF_STYLE_BOLD : 0) | (synth & kItalic ? TTF_STYLE_ITALIC : 0));
  // Text comes in display order already; the shaper must not flip it.
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  if (!f.script.empty()) TTF_SetFontScriptName(font, f.script.c_str());
  return font;
}

TTF_Font* SdlFontRasterizer::Font(int face, int pixelSize, int style) {
  FontKey key{face, pixelSize, style};
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    fontLru_.splice(fontLru_.begin(), fontLru_, it->second.lru);
    return it->second.font;
  }
  // A font that fails to open at this size stays recorded as null, so a
  // broken file is not retried on every line.
  TTF_Font* font = OpenFace(faces_[face], pixelSize, style);
  if (!font && !failedFaces_[static_cast<size_t>(face)]) {
    // A file that looked like a font but does not open: said once; its
    // scripts fall back to the other faces.
    failedFaces_[static_cast<size_t>(face)] = true;
    Log::Warning("Font file unreadable: " + faces_[face].regular + " (" + faces_[face].name + "): " + TTF_GetError());
  }
  fontLru_.push_front(key);
  fonts_[key] = OpenFont{font, fontLru_.begin()};
  while (fonts_.size() > fontCapacity_) {
    auto victim = fonts_.find(fontLru_.back());
    if (victim->second.font) TTF_CloseFont(victim->second.font);
    fonts_.erase(victim);
    fontLru_.pop_back();
  }
  return font;
}

std::vector<SdlFontRasterizer::Run> SdlFontRasterizer::SplitRuns(const std::string& utf8, int pixelSize, bool bold,
                                                                 bool italic) {
  std::vector<Run> runs;
  if (faces_.empty() || pixelSize <= 0) return runs;
  pixelSize = std::min(pixelSize, kMaxPixelSize);
  const int style = (bold ? kBold : 0) | (italic ? kItalic : 0);
  const int faceCount = static_cast<int>(faces_.size());
  const auto provides = [&](int face, char32_t cp) {
    TTF_Font* font = Font(face, pixelSize, style);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0;
  };
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = engine::utf8::Next(utf8, i);
    if (IsControl(cp)) continue;
    int chosen = -1;
    if (!runs.empty() && IsSticky(cp) && (IsFormatMark(cp) || provides(runs.back().face, cp))) {
      chosen = runs.back().face;
    } else {
      for (int face = 0; face < faceCount && chosen < 0; ++face)
        if (provides(face, cp)) chosen = face;
    }
    // Nobody has it: the current face draws its missing-glyph box.
    if (chosen < 0) chosen = runs.empty() ? 0 : runs.back().face;
    if (runs.empty() || runs.back().face != chosen) runs.push_back({chosen, {}});
    engine::utf8::Append(runs.back().utf8, cp);
  }
  return runs;
}

TextBitmap SdlFontRasterizer::RenderLine(const std::string& utf8, int pixelSize, bool bold, bool italic) {
  if (faces_.empty() || pixelSize <= 0 || utf8.empty()) return {};
  pixelSize = std::min(pixelSize, kMaxPixelSize);
  const int style = (bold ? kBold : 0) | (italic ? kItalic : 0);
  std::string key = std::to_string(pixelSize) + '|' + static_cast<char>('0' + style) + '|' + utf8;
  if (auto it = lines_.find(key); it != lines_.end()) {
    lineLru_.splice(lineLru_.begin(), lineLru_, it->second.lru);
    return it->second.bitmap;
  }
  TextBitmap bitmap = Render(utf8, pixelSize, style);
  const size_t pixels = static_cast<size_t>(bitmap.mask.width()) * static_cast<size_t>(bitmap.mask.height());
  if (pixels <= kMaxCachedLinePixels) {
    lineLru_.push_front(key);
    lines_[key] = CachedLine{bitmap, lineLru_.begin()};
    if (lines_.size() > kLineCacheCapacity) {
      lines_.erase(lineLru_.back());
      lineLru_.pop_back();
    }
  }
  return bitmap;
}

TextBitmap SdlFontRasterizer::Render(const std::string& utf8, int pixelSize, int style) {
  struct Piece {
    SDL_Surface* surface = nullptr;  // null: blank (nothing visible in the run)
    int width = 0, height = 0, baseline = 0;
  };
  std::vector<Piece> pieces;
  const SDL_Color white{255, 255, 255, 255};
  for (const Run& run : SplitRuns(utf8, pixelSize, style & kBold, style & kItalic)) {
    TTF_Font* font = Font(run.face, pixelSize, style);
    if (!font) continue;
    Piece p;
    p.baseline = TTF_FontAscent(font);
    // SDL_ttf moves the baseline down by however far the tallest glyph rises
    // above the font's ascent, so that glyph is not cut off.
    for (size_t i = 0; i < run.utf8.size();) {
      char32_t cp = engine::utf8::Next(run.utf8, i);
      int minx, maxx, miny, maxy, advance;
      if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) == 0)
        p.baseline = std::max(p.baseline, maxy);
    }
    p.surface = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), white);
    if (p.surface) {
      p.width = p.surface->w;
      p.height = p.surface->h;
    } else if (TTF_SizeUTF8(font, run.utf8.c_str(), &p.width, &p.height) != 0) {
      continue;
    }
    p.baseline = std::min(p.baseline, p.height);
    pieces.push_back(p);
  }

  int width = 0, above = 0, below = 0;
  for (const Piece& p : pieces) {
    width += p.width;
    above = std::max(above, p.baseline);
    below = std::max(below, p.height - p.baseline);
  }
  TextBitmap out;
  if (width > 0 && above + below > 0) {
    out.mask = Image(width, above + below, Rgba{255, 255, 255, 0});
    out.baseline = above;
  }
  int x0 = 0;
  for (Piece& p : pieces) {
    if (SDL_Surface* s = p.surface) {
      const int y0 = above - p.baseline;
      const SDL_PixelFormat* fmt = s->format;
      // Blended output is 32-bit ARGB; read alpha through the format's mask anyway.
      if (fmt->BytesPerPixel == 4 && SDL_LockSurface(s) == 0) {
        for (int y = 0; y < s->h; ++y) {
          const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
          for (int x = 0; x < s->w; ++x)
            out.mask.at(x0 + x, y0 + y).a = static_cast<uint8_t>((row[x] & fmt->Amask) >> fmt->Ashift);
        }
        SDL_UnlockSurface(s);
      }
      SDL_FreeSurface(s);
    }
    x0 += p.width;
  }
  return out;
}

int SdlFontRasterizer::MeasureLine(const std::string& utf8, int pixelSize, bool bold, bool italic) {
  if (faces_.empty() || pixelSize <= 0 || utf8.empty()) return 0;
  pixelSize = std::min(pixelSize, kMaxPixelSize);
  const int style = (bold ? kBold : 0) | (italic ? kItalic : 0);
  std::string key = std::to_string(pixelSize) + '|' + static_cast<char>('0' + style) + '|' + utf8;
  if (auto it = lines_.find(key); it != lines_.end()) return it->second.bitmap.mask.width();
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  int width = 0;
  for (const Run& run : SplitRuns(utf8, pixelSize, bold, italic)) {
    TTF_Font* font = Font(run.face, pixelSize, style);
    int w = 0, h = 0;
    if (font && TTF_SizeUTF8(font, run.utf8.c_str(), &w, &h) == 0) width += w;
  }
  if (widths_.size() >= kWidthCacheCapacity) widths_.clear();
  widths_.emplace(std::move(key), width);
  return width;
}

int SdlFontRasterizer::LineHeight(int pixelSize) {
  if (faces_.empty() || pixelSize <= 0) return std::max(pixelSize, 0);
  TTF_Font* font = Font(0, std::min(pixelSize, kMaxPixelSize), 0);
  return font ? TTF_FontLineSkip(font) : pixelSize;
}

int SdlFontRasterizer::Ascent(int pixelSize) {
  if (faces_.empty() || pixelSize <= 0) return -1;
  TTF_Font* font = Font(0, std::min(pixelSize, kMaxPixelSize), 0);
  return font ? TTF_FontAscent(font) : -1;
}

}  // namespace engine
