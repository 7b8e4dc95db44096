// The software painter on small images: which pixels a shape covers, the
// blended values, clipping, and the placeholders drawn for missing art.

#include <map>
#include <set>

#include "RenderTest.h"

namespace render_tests {
namespace {

using engine::Affine2;
using engine::Color;
using engine::Image;
using engine::Painter;
using engine::Rect;
using engine::Rgba;

Affine2 Box(float x, float y, float w, float h) { return Affine2::Translate(x, y) * Affine2::Scale(w, h); }

TEST(PainterTest, QuadCoversThePixelsWhoseCentresLieInsideIt) {
  struct Case {
    const char* what;
    Affine2 quad;
    const char* coverage;
  } cases[] = {
      {"whole pixels", Box(2, 1, 3, 2),
       "......\n"
       "..###.\n"
       "..###.\n"
       "......\n"},
      // An edge on a pixel centre counts on the left/top side only, so quads
      // that share an edge never paint a pixel twice or leave a gap.
      {"edges on pixel centres", Box(0.5f, 0.5f, 2, 2),
       "##....\n"
       "##....\n"
       "......\n"
       "......\n"},
      {"negative size (mirrored)", Box(5, 3, -2, -2),
       "......\n"
       "...##.\n"
       "...##.\n"
       "......\n"},
      {"rotated 45 degrees", Affine2{1.4142136f, 1.4142136f, -1.4142136f, 1.4142136f, 3.2f, 0},
       "...#..\n"
       "..###.\n"
       "...#..\n"
       "......\n"},
      {"partly outside the image", Box(-3, -3, 5, 5),
       "##....\n"
       "##....\n"
       "......\n"
       "......\n"},
      {"squashed to a line", Box(1, 1, 4, 0), "......\n......\n......\n......\n"},
  };
  for (const Case& c : cases) {
    Image img(6, 4, kBlack);
    Painter p(img);
    p.FillQuad(c.quad, Color::red());
    EXPECT_EQ(Coverage(img, kRed), c.coverage) << c.what;
  }
}

TEST(PainterTest, BlendsSourceOverWithStraightAlpha) {
  struct Case {
    const char* what;
    Rgba dst;
    std::vector<Color> fills;
    Rgba expected;
  } cases[] = {
      {"half red over opaque white", kWhite, {{1, 0, 0, 0.5f}}, {255, 127, 127, 255}},
      {"half red over transparent keeps the colour, alpha halves", {}, {{1, 0, 0, 0.5f}}, {255, 0, 0, 128}},
      // 0.5 blue over 0.5 red: alpha 0.75, colour (0.25 red + 0.5 blue) / 0.75.
      {"half blue over half red on transparent", {}, {{1, 0, 0, 0.5f}, {0, 0, 1, 0.5f}}, {85, 0, 170, 192}},
      {"opaque replaces", {10, 20, 30, 40}, {{0, 1, 0, 1}}, kGreen},
      {"fully transparent leaves the pixel alone", {10, 20, 30, 40}, {{0, 1, 0, 0}}, {10, 20, 30, 40}},
  };
  for (const Case& c : cases) {
    Image img(1, 1, c.dst);
    Painter p(img);
    for (Color f : c.fills) p.FillQuad(Box(0, 0, 1, 1), f);
    EXPECT_EQ(ToString(img.at(0, 0)), ToString(c.expected)) << c.what;
  }
}

TEST(PainterTest, ImagesAreSampledNearestAndMultipliedByTheTint) {
  // 2 x 2 source: red green / blue half-transparent white.
  Image src(2, 2);
  src.at(0, 0) = kRed;
  src.at(1, 0) = kGreen;
  src.at(0, 1) = kBlue;
  src.at(1, 1) = {255, 255, 255, 128};

  Image img(4, 4, kBlack);
  Painter p(img);
  p.DrawImage(Box(0, 0, 4, 4), src, Rect(0, 0, 2, 2), Color::white());
  EXPECT_EQ(img.at(1, 1), kRed);  // each texel covers 2 x 2 pixels
  EXPECT_EQ(img.at(2, 1), kGreen);
  EXPECT_EQ(img.at(1, 2), kBlue);
  EXPECT_EQ(ToString(img.at(3, 3)), ToString({128, 128, 128, 255}));  // half white over black

  // A source rect picks one texel; the tint multiplies colour and alpha.
  Image tinted(2, 2, kWhite);
  Painter q(tinted);
  q.DrawImage(Box(0, 0, 2, 2), src, Rect(1, 0, 1, 1), Color(0.5f, 1, 1, 1));
  EXPECT_EQ(ToString(tinted.at(0, 0)), ToString({0, 255, 0, 255}));
  q.DrawImage(Box(0, 0, 2, 2), src, Rect(0, 0, 1, 1), Color(0.5f, 1, 1, 0.5f));
  // red * (128, 255, 255, 128) over green: (128 * 128 + 0 * 127) / 255 = 64, 255 * 127 / 255 = 127.
  EXPECT_EQ(ToString(tinted.at(1, 1)), ToString({64, 127, 0, 255}));
}

TEST(PainterTest, ClipAndTransformApplyToEverythingDrawn) {
  Image img(6, 4, kBlack);
  Painter p(img);
  p.SetClip(Rect(1, 1, 3, 2));
  p.FillQuad(Box(0, 0, 6, 4), Color::red());
  EXPECT_EQ(Coverage(img, kRed),
            "......\n"
            ".###..\n"
            ".###..\n"
            "......\n");

  // Clear fills only the clip rect, and ignores the transform.
  p.SetClip(Rect(4, 0, 2, 4));
  p.SetTransform(Affine2::Translate(100, 100));
  p.Clear(Color::green());
  EXPECT_EQ(Coverage(img, kGreen),
            "....##\n"
            "....##\n"
            "....##\n"
            "....##\n");

  p.SetClip({});
  p.SetTransform(Affine2::Translate(1, 2) * Affine2::Scale(2, 1));
  p.FillQuad(Box(0, 0, 1, 1), Color::blue());
  EXPECT_EQ(Coverage(img, kBlue),
            "......\n"
            "......\n"
            ".##...\n"
            "......\n");
}

TEST(PainterTest, EllipseDiamondAndOutlineShapes) {
  Image img(8, 8, kBlack);
  Painter p(img);
  p.FillDiamond(Box(0, 0, 8, 8), Color::red());
  EXPECT_EQ(Coverage(img, kRed),
            "........\n"
            "...##...\n"
            "..####..\n"
            ".######.\n"
            ".######.\n"
            "..####..\n"
            "...##...\n"
            "........\n");

  img.Fill(kBlack);
  p.FillEllipse(Box(0, 0, 8, 8), Color::red());
  EXPECT_EQ(Coverage(img, kRed),
            "..####..\n"
            ".######.\n"
            "########\n"
            "########\n"
            "########\n"
            "########\n"
            ".######.\n"
            "..####..\n");

  img.Fill(kBlack);
  p.StrokeQuad(Box(1, 1, 6, 5), Color::red(), 1);
  EXPECT_EQ(Coverage(img, kRed),
            "........\n"
            ".######.\n"
            ".#....#.\n"
            ".#....#.\n"
            ".#....#.\n"
            ".######.\n"
            "........\n"
            "........\n");
}

TEST(PainterTest, TextMaskIsBlendedInTheTintAtItsTopLeft) {
  Image mask(2, 1, {255, 255, 255, 0});
  mask.at(1, 0).a = 255;
  Image img(4, 2, kBlack);
  Painter p(img);
  p.DrawMask(Affine2::Translate(1, 1), mask, Color::red());
  EXPECT_EQ(Coverage(img, kRed),
            "....\n"
            "..#.\n");
}

// A stand-in for the SDL_ttf back end: a solid block per character.
class BlockFont : public engine::FontRasterizer {
 public:
  engine::TextBitmap RenderLine(const std::string& utf8, int pixelSize, bool, bool) override {
    rendered.push_back(utf8);
    return {Image(MeasureLine(utf8, pixelSize, false, false), pixelSize, {255, 255, 255, 255}), pixelSize};
  }
  int MeasureLine(const std::string& utf8, int pixelSize, bool, bool) override {
    return static_cast<int>(utf8.size()) * pixelSize / 2;
  }
  int LineHeight(int pixelSize) override { return pixelSize; }
  std::vector<std::string> rendered;
};

Rgba ToRgba(Color c) {
  auto b = [](float v) { return static_cast<uint8_t>(v * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

TEST(PlaceholderTest, ColourComesFromTheNameAndStaysTheSameAcrossRunsAndBuilds) {
  EXPECT_EQ(engine::PlaceholderColor("CookedNaan_3"), engine::PlaceholderColor("CookedNaan_3"));
  EXPECT_NE(engine::PlaceholderColor("CookedNaan_3"), engine::PlaceholderColor("CookedNaan_4"));
  // Pinned: placeholder colours are how people recognise missing art between
  // runs, so the name hash must not depend on the standard library.
  EXPECT_EQ(ToString(ToRgba(engine::PlaceholderColor("CookedNaan_3"))), "(81,103,221,255)");
}

TEST(PlaceholderTest, DrawsTheNamesColourAndALabelOnlyWithAFont) {
  Painter::SetFontRasterizer(nullptr);
  Image img(40, 40, kBlack);
  Painter p(img);
  p.DrawPlaceholder(Box(0, 0, 40, 40), "CookedNaan_3", Color::white());
  const Rgba fill = ToRgba(engine::PlaceholderColor("CookedNaan_3"));
  EXPECT_EQ(ToString(img.at(20, 20)), ToString(fill));
  Image again(40, 40, kBlack);
  Painter(again).DrawPlaceholder(Box(0, 0, 40, 40), "CookedNaan_3", Color::white());
  EXPECT_EQ(Coverage(again, fill), Coverage(img, fill));

  auto font = std::make_shared<BlockFont>();
  Painter::SetFontRasterizer(font);
  img.Fill(kBlack);
  p.DrawPlaceholder(Box(0, 0, 40, 40), "ÄbcdefghijKLMN", Color::white());
  ASSERT_EQ(font->rendered.size(), 1u);
  EXPECT_EQ(font->rendered[0], "Äbcdefghij");  // ten characters, not ten bytes
  Rgba centre = img.at(20, 20);
  EXPECT_TRUE((centre == kWhite || centre == Rgba{20, 20, 20, 255})) << ToString(centre);  // contrasting ink
  p.DrawPlaceholder(Box(0, 0, 40, 40), "ÄbcdefghijKLMN", Color::white());
  EXPECT_EQ(font->rendered.size(), 1u);  // the label is rendered once, then reused
  Painter::SetFontRasterizer(nullptr);
}

TEST(PlaceholderTest, NamesSpreadOverColoursAndAllThreeShapes) {
  // Shapes are told apart by a corner pixel (only the rectangle fills it) and
  // by a pixel between edge and centre that the ellipse covers and the diamond not.
  std::map<std::string, int> shapes;
  std::set<std::string> colours;
  for (int i = 0; i < 30; ++i) {
    std::string name = "Item_" + std::to_string(i);
    Image img(20, 20, kBlack);
    Painter(img).DrawPlaceholder(Box(0, 0, 20, 20), name, Color::white());
    const char* shape = img.at(1, 1) != kBlack ? "rect" : (img.at(4, 4) != kBlack ? "ellipse" : "diamond");
    ++shapes[shape];
    colours.insert(ToString(img.at(10, 10)));
  }
  EXPECT_EQ(shapes.size(), 3u);
  EXPECT_GT(colours.size(), 25u);
}

}  // namespace
}  // namespace render_tests
