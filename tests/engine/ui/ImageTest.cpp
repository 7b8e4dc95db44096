/*
 * Checks how an image is filled, fitted, sliced and tiled, first as plain geometry and then as
 * drawn pixels. The fill table asks a lone Image whether points lie in its filled part, with no
 * canvas or frame involved. The drawing tests put one picture in the middle of a canvas, step a
 * frame, render it and read single pixels on either side of an expected edge. Settings changed
 * after a render show up only in a newly taken frame, so a test that changes the image takes
 * another one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestSupport.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace engine::ui;

namespace {

using engine::ui::Image;
using Method = Image::FillMethod;

struct FillCase {
  const char* name;
  Method method;
  int origin;
  bool clockwise;
  float amount;
  Vector2 point;  // 0..1 of the rect, y up
  bool inside;
};

TEST(ImageFillTest, FilledPartFollowsMethodOriginAndDirection) {
  // The radial rows pick points well to one side of the sweep's end. Half of the corner fan is 45
  // degrees, measured from the left edge: (0.2, 0.8) lies about 14 degrees from that edge and is
  // inside, (0.8, 0.2) about 76 degrees and is outside. The last two rows cover the ends of the
  // range, where nothing or everything is filled.
  const FillCase cases[] = {
      {"left quarter", Method::Horizontal, 0, true, 0.25f, {0.2f, 0.5f}, true},
      {"left quarter, past it", Method::Horizontal, 0, true, 0.25f, {0.3f, 0.5f}, false},
      {"right quarter", Method::Horizontal, 1, true, 0.25f, {0.8f, 0.5f}, true},
      {"right quarter, before it", Method::Horizontal, 1, true, 0.25f, {0.7f, 0.5f}, false},
      {"bottom half", Method::Vertical, 0, true, 0.5f, {0.5f, 0.4f}, true},
      {"bottom half, above it", Method::Vertical, 0, true, 0.5f, {0.5f, 0.6f}, false},
      {"top half", Method::Vertical, 1, true, 0.5f, {0.5f, 0.6f}, true},
      {"clock from six, a quarter: lower left", Method::Radial360, 0, true, 0.25f, {0.3f, 0.3f}, true},
      {"clock from six, a quarter: not lower right", Method::Radial360, 0, true, 0.25f, {0.7f, 0.3f}, false},
      {"clock from six, a quarter: not upper left", Method::Radial360, 0, true, 0.25f, {0.3f, 0.7f}, false},
      {"anticlockwise from six: lower right", Method::Radial360, 0, false, 0.25f, {0.7f, 0.3f}, true},
      {"clock from twelve, half: right side", Method::Radial360, 2, true, 0.5f, {0.8f, 0.5f}, true},
      {"clock from twelve, half: not left side", Method::Radial360, 2, true, 0.5f, {0.2f, 0.5f}, false},
      {"half dial on the bottom, half: left", Method::Radial180, 0, true, 0.5f, {0.2f, 0.3f}, true},
      {"half dial on the bottom, half: not right", Method::Radial180, 0, true, 0.5f, {0.8f, 0.3f}, false},
      {"corner fan, half: along the left edge", Method::Radial90, 0, true, 0.5f, {0.2f, 0.8f}, true},
      {"corner fan, half: not along the bottom", Method::Radial90, 0, true, 0.5f, {0.8f, 0.2f}, false},
      {"empty", Method::Radial360, 0, true, 0.0f, {0.5f, 0.1f}, false},
      {"full", Method::Radial90, 3, false, 1.0f, {0.01f, 0.99f}, true},
  };
  // One image serves all rows, so the loop sets method, origin, direction and amount each time; a
  // setting left out would carry over from the row before.
  Image image;
  image.set_type(Image::Type::Filled);
  for (const auto& c : cases) {
    image.set_fillMethod(c.method);
    image.set_fillOrigin(c.origin);
    image.set_fillClockwise(c.clockwise);
    image.set_fillAmount(c.amount);
    EXPECT_EQ(image.FillContains(c.point.x, c.point.y), c.inside) << c.name;
  }
}

class ImageDrawTest : public ui_test::UiTest {
 protected:
  // Without a sprite the image draws as a plain white rect, which is why the fill tests can look
  // at the red channel alone.
  Image* Make(Vector2 size, SpritePtr sprite = nullptr) {
    Canvas* canvas = MakeCanvas();
    auto* img = MakeRect("Picture", canvas, size)->gameObject()->AddComponent<Image>();
    img->set_sprite(std::move(sprite));
    return img;
  }
  engine::Image Frame() {
    Step();
    engine::Image frame;
    RenderPipeline::Render(frame);
    return frame;
  }
  // Screen point (origin bottom-left) to the frame's pixel.
  static Rgba At(const engine::Image& f, int x, int y) { return f.at(x, f.height() - 1 - y); }
  // Paints a frame borderPx wide around the centre colour; with 0 no pixel meets the test and the
  // whole picture stays centre. This colours pixels only: the border used for slicing is set on
  // the sprite separately.
  static SpritePtr Solid(const std::string& name, int w, int h, Rgba border, Rgba centre, int borderPx = 0) {
    auto img = std::make_shared<engine::Image>(w, h, centre);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (x < borderPx || y < borderPx || x >= w - borderPx || y >= h - borderPx) img->at(x, y) = border;
    return std::make_shared<Sprite>(name, img);
  }
};

TEST_F(ImageDrawTest, HorizontalAndRadialFillsDrawOnlyTheirPart) {
  Image* bar = Make({100, 40});
  bar->set_type(Image::Type::Filled);
  bar->set_fillMethod(Method::Horizontal);
  bar->set_fillAmount(0.3f);
  engine::Image f = Frame();
  // The bar spans x 150..250 on the screen: its left 30 are drawn.
  EXPECT_EQ(At(f, 155, 150).r, 255);
  // The fill ends at 150 + 0.3 * 100 = 180, so 178 and 182 catch an edge that is off by more than
  // two pixels.
  EXPECT_EQ(At(f, 178, 150).r, 255);
  EXPECT_EQ(At(f, 182, 150).r, 0);

  bar->set_fillMethod(Method::Radial360);
  bar->set_fillAmount(0.25f);  // from six o'clock, clockwise: the lower-left quarter
  f = Frame();
  // Seen from the centre at (200, 150), the three points lie lower left, lower right and upper
  // left; only the first is in the quarter.
  EXPECT_EQ(At(f, 170, 140).r, 255);
  EXPECT_EQ(At(f, 230, 140).r, 0);
  EXPECT_EQ(At(f, 170, 160).r, 0);
}

TEST_F(ImageDrawTest, PreserveAspectFitsTheSpriteInsideTheRect) {
  Image* img = Make({100, 100}, Solid("Wide", 200, 100, {255, 0, 0, 255}, {255, 0, 0, 255}));
  img->set_preserveAspect(true);
  // The 200 x 100 sprite is halved to 100 x 50 to fit the width, then centred, so it starts at -25
  // rather than -50. The rect is in the image's own units around its pivot and can be read before
  // any frame has run.
  Rect r = img->DrawingRect();
  EXPECT_FLOAT_EQ(r.x, -50);
  EXPECT_FLOAT_EQ(r.y, -25);
  EXPECT_FLOAT_EQ(r.width, 100);
  EXPECT_FLOAT_EQ(r.height, 50);
  engine::Image f = Frame();
  EXPECT_EQ(At(f, 200, 160).r, 255);
  EXPECT_EQ(At(f, 200, 190).r, 0);  // above the fitted picture
}

TEST_F(ImageDrawTest, SlicedKeepsBordersAtTheirSize) {
  SpritePtr framed = Solid("Framed", 30, 30, {255, 0, 0, 255}, {0, 0, 255, 255}, 10);
  framed->set_border({10, 10, 10, 10});
  // Stretched as a whole, 30 px over 100 units would make each red border about 33 wide, and the
  // samples at 165 and 235 would be red. Blue there shows that the borders kept their 10 units.
  Image* img = Make({100, 60}, framed);
  img->set_type(Image::Type::Sliced);
  engine::Image f = Frame();
  // The rect spans x 150..250: 10 units of border on each side, stretched centre between.
  EXPECT_EQ(At(f, 155, 150), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(At(f, 165, 150), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(At(f, 235, 150), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(At(f, 245, 150), (Rgba{255, 0, 0, 255}));
}

// A dotted trail between a hand and an arrow (the lessons' drag hint) drawn
// four times its width: the trail's dots keep their width and repeat, where
// stretched they became bars.
TEST_F(ImageDrawTest, TiledRepeatsTheMiddleAtItsOwnSizeBetweenFixedBorders) {
  // 10 px of red each side; between them 10 px of a 2 px blue dot every 5 px.
  auto art = std::make_shared<engine::Image>(30, 10, Rgba{255, 255, 255, 255});
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 30; ++x) {
      // Blue falls on columns 10, 11, 15 and 16, so one copy of the middle holds two dots and ten
      // copies fill the 100 units.
      if (x < 10 || x >= 20)
        art->at(x, y) = {255, 0, 0, 255};
      else if ((x - 10) % 5 < 2)
        art->at(x, y) = {0, 0, 255, 255};
    }
  auto trail = std::make_shared<Sprite>("Trail", art);
  trail->set_border({10, 0, 10, 0});
  Image* img = Make({120, 10}, trail);
  img->set_type(Image::Type::Tiled);
  engine::Image f = Frame();
  // The rect spans x 140..260: borders at 140..150 and 250..260, the middle
  // 100 units of dots: 20 dots, each 2 px wide, 5 px apart.
  EXPECT_EQ(At(f, 145, 150), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(At(f, 255, 150), (Rgba{255, 0, 0, 255}));
  int dots = 0, widest = 0, run = 0;
  // A dot is counted at its first blue pixel, when run is still 0, and any other colour ends the
  // run: 150 and 151 raise it to 1 and 2, 152 clears it. Blurred or merged dots would change the
  // count or the widest run.
  for (int x = 150; x < 250; ++x) {
    const bool blue = At(f, x, 150) == Rgba{0, 0, 255, 255};
    if (blue && run == 0) ++dots;
    run = blue ? run + 1 : 0;
    widest = std::max(widest, run);
  }
  EXPECT_EQ(dots, 20);
  EXPECT_EQ(widest, 2);

  // Stretched, the same trail draws two bars of 20 px.
  img->set_type(Image::Type::Sliced);
  f = Frame();
  widest = run = 0;
  for (int x = 150; x < 250; ++x) {
    run = At(f, x, 150) == Rgba{0, 0, 255, 255} ? run + 1 : 0;
    widest = std::max(widest, run);
  }
  // The 10 px middle is stretched tenfold, so a 2 px dot becomes 20; one pixel of room is left for
  // the blending at its ends.
  EXPECT_GE(widest, 19);
}

}  // namespace
