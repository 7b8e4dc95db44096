// A small screen drawn with the real font rasteriser and compared with a
// committed picture. Set TARVELLO_UPDATE_GOLDEN=1 to write the picture anew
// after a deliberate change (and look at it before committing it).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#if defined(TARVELLO_HAVE_SDL_FONTS)
#include "engine/backends/sdl/SdlFontRasterizer.h"
#endif

using namespace engine;
using namespace engine::ui;

namespace {

using engine::ui::Image;

// Null stands for any reason the real font can't be used: a build without the SDL fonts, no
// regular DejaVu file on disk, or a rasteriser that ends up with no faces. The test turns null
// into a skip, so a machine without the font doesn't report a failure.
std::shared_ptr<FontRasterizer> DejaVu() {
#if defined(TARVELLO_HAVE_SDL_FONTS)
  const std::string dir = "/usr/share/fonts/truetype/dejavu/";
  // Only the regular file is probed. The bold and italic paths are handed to the rasteriser
  // without a check here.
  if (!std::filesystem::exists(dir + "DejaVuSans.ttf")) return nullptr;
  FontFace face;
  face.name = "DejaVu Sans";
  face.regular = dir + "DejaVuSans.ttf";
  face.bold = dir + "DejaVuSans-Bold.ttf";
  face.italic = dir + "DejaVuSans-Oblique.ttf";
  face.boldItalic = dir + "DejaVuSans-BoldOblique.ttf";
  auto font = std::make_shared<SdlFontRasterizer>(std::vector<FontFace>{face});
  if (font->faces().empty()) return nullptr;
  return font;
#else
  return nullptr;
#endif
}

class GoldenTest : public ui_test::UiTest {
 protected:
  // Returns the component so that a caller can set what the parameters leave out, as the title
  // does with its bold style.
  Text* Label(Component* parent, const std::string& text, Vector2 size, Vector2 at, TextAnchor a, int fontSize = 16) {
    RectTransform* rt = MakeRect("Label", parent, size, at);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->set_fontSize(fontSize);
    t->set_color(Color::white());
    t->set_alignment(a);
    t->set_text(text);
    return t;
  }
  Image* Box(Component* parent, Vector2 size, Vector2 at, Color c) {
    auto* img = MakeRect("Box", parent, size, at)->gameObject()->AddComponent<Image>();
    img->set_color(c);
    return img;
  }
};

TEST_F(GoldenTest, CanvasWithPanelTextsAndRow) {
  std::shared_ptr<FontRasterizer> rasterizer = DejaVu();
  if (!rasterizer) GTEST_SKIP() << "no SDL_ttf rasteriser or DejaVu font here";
  Painter::SetFontRasterizer(rasterizer);
  // The size is fixed before the canvas is made, because the committed picture must have the same
  // width and height. The 224 x 144 panel then leaves a margin of 8 on every side.
  Screen::SetSize(240, 160);

  Canvas* canvas = MakeCanvas();
  Image* panel = Box(canvas, {224, 144}, {}, {0.16f, 0.2f, 0.3f, 1});
  Label(panel, "Tarvello", {208, 28}, {0, 52}, TextAnchor::UpperLeft, 20)->set_fontStyle(FontStyle::Bold);
  Label(panel, "<color=#ffcc00>Gold</color> and <b>bold</b>", {208, 24}, {0, 22}, TextAnchor::MiddleCenter);
  // Two boxes 100 wide centred at -54 and 54 cover -104..-4 and 4..104, so together they span the
  // same 208 as the other labels, with a gap of 8 in the middle.
  Label(panel, "left", {100, 20}, {-54, -4}, TextAnchor::MiddleLeft, 14);
  Label(panel, "right", {100, 20}, {54, -4}, TextAnchor::MiddleRight, 14);

  // A row of three swatches and a radial timer laid out by a horizontal group.
  RectTransform* row = MakeRect("Row", panel, {208, 36}, {0, -40});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->set_spacing(8);
  group->set_padding({4, 4, 4, 4});
  // Without force expand the four pictures keep their 28 units: 4 * 28 + 3 * 8 = 136 of the 200
  // inside the padding, which leaves 32 free at either end.
  group->set_childForceExpandWidth(false);
  group->set_childAlignment(TextAnchor::MiddleCenter);
  const Color swatches[] = {{0.9f, 0.3f, 0.3f, 1}, {0.3f, 0.8f, 0.4f, 1}, {0.3f, 0.5f, 0.95f, 1}};
  for (const Color& c : swatches) {
    Image* s = Box(row, {28, 28}, {}, c);
    s->gameObject()->AddComponent<LayoutElement>()->set_preferredWidth(28);
  }
  Image* timer = Box(row, {28, 28}, {}, {1, 0.85f, 0.3f, 1});
  timer->gameObject()->AddComponent<LayoutElement>()->set_preferredWidth(28);
  // Fill method, origin and direction stay at the component's defaults, so the picture pins those
  // defaults too.
  timer->set_type(Image::Type::Filled);
  timer->set_fillAmount(0.6f);
  Label(panel, "12:05", {208, 20}, {0, -62}, TextAnchor::LowerRight, 12);
  Step();

  engine::Image frame;
  RenderPipeline::Render(frame);
  const std::string golden = std::string(TARVELLO_UI_GOLDEN_DIR) + "/ui_canvas.png";
  const char* update = std::getenv("TARVELLO_UPDATE_GOLDEN");
  // Only the exact value 1 rewrites the picture; any other value compares as usual. The run then
  // ends as skipped, since nothing was compared.
  if (update && std::string(update) == "1") {
    ASSERT_TRUE(frame.SavePng(golden));
    GTEST_SKIP() << "golden picture written to " << golden;
  }
  engine::Image expected;
  const std::string actual = std::string(TARVELLO_UI_ACTUAL_DIR) + "/ui_canvas.actual.png";
  if (!engine::Image::LoadPng(golden, expected)) {
    frame.SavePng(actual);
    FAIL() << "no golden picture at " << golden << "; run with TARVELLO_UPDATE_GOLDEN=1 (this run: " << actual << ")";
  }
  // These must stop the test on a mismatch, because the loop below reads both pictures at the same
  // coordinates.
  ASSERT_EQ(frame.width(), expected.width());
  ASSERT_EQ(frame.height(), expected.height());
  // Font versions differ in their antialiasing by a few levels; anything a
  // person would notice moves many pixels by much more.
  int off = 0, worst = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const Rgba a = frame.at(x, y), b = expected.at(x, y);
      // A pixel counts by its worst channel, alpha included: green 20 against 40 gives 20 and is
      // off, even if the other three agree.
      int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
      worst = std::max(worst, d);
      if (d > 16) ++off;
    }
  // Integer division: 240 * 160 / 500 gives 76, so 76 differing pixels pass and 77 fail.
  const int allowed = frame.width() * frame.height() / 500;  // 0.2%
  if (off > allowed) frame.SavePng(actual);
  EXPECT_LE(off, allowed) << off << " pixels differ by more than 16 (worst " << worst << "); see " << actual;
}

}  // namespace
