// The pasta street on screens of every shape a player may have: at each size
// of the table the level starts and a headless screenshot is taken (kept in
// $TARVELLO_SCREENSHOT_DIR when set). Every station a player plays with lies
// inside what the camera shows; a screen whose shape the street's table has
// no whole view for is letterboxed to the nearest shape that has one (black
// bars, the kitchen never cut); no sky shows below the kitchen's floor; and
// the level's panels do not cover each other.

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "PastaStreetTestSupport.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "gameplay/customers/character/CustomerCharacterPrefab.h"
#include "scenes/pastastreet/PastaStreetLayout.h"

namespace pastastreettest {
namespace {

using pastastreet::PastaStreetLayout;

struct ScreenCase {
  const char* name;
  int width;
  int height;
  // The shape the camera shows (width / height): the screen's own, or the
  // letterbox's.
  float viewRatio;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

constexpr float kOwn = 0.0f;

const ScreenCase kScreens[] = {
    {"Hd1280x720", 1280, 720, kOwn},
    {"FourByThree800x600", 800, 600, kOwn},
    // Portrait: no row of the table fits the kitchen into 3:4; 4:3 is the
    // nearest listed shape that shows all of it. The picture takes the whole
    // width and the kitchen fills it, its widest station at the edge; the
    // bars above and below stay, since a taller picture at that width would
    // show past the street's art (sky below the floor).
    {"Portrait600x800", 600, 800, 1.33f},
    // 20:9 has no row on the pasta street; the nearest listed shape that
    // shows the whole kitchen is 16:9 (21:9's row cuts the bottom row).
    {"TwentyByNine800x360", 800, 360, 1.77f},
    // A low desktop window: the bottom row (the bin, the garlic bread) stays
    // in view, the kitchen letterboxed to 16:9 as well.
    {"LowWindow700x320", 700, 320, 1.77f},
    {"FullHd1920x1080", 1920, 1080, kOwn},
    {"Ultrawide2560x1080", 2560, 1080, 1.77f},
};

class PastaStreetScreenSizesTest : public PastaStreetTest, public testing::WithParamInterface<ScreenCase> {
 protected:
  // What the main camera shows, in world units.
  static engine::Rect Visible() {
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 lo = camera->ViewportToWorldPoint({0, 0, 0});
    const engine::Vector3 hi = camera->ViewportToWorldPoint({1, 1, 0});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }

  // Inside, with a thousandth of a unit of slack for the float sums.
  static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float e = 1e-3f;
    return inner.xMin() >= outer.xMin() - e && inner.xMax() <= outer.xMax() + e && inner.yMin() >= outer.yMin() - e &&
           inner.yMax() <= outer.yMax() + e;
  }

  static engine::Rect ColliderRect(GameObject* go) {
    const auto b = go->GetComponent<engine::BoxCollider>()->bounds();
    return {b.min().x, b.min().y, b.size().x, b.size().y};
  }

  // A UI node's rectangle in screen pixels.
  static engine::Rect ScreenRect(engine::Component* c) {
    return engine::ui::ScreenRectOf(c->gameObject()).value_or(engine::Rect{});
  }
};

TEST_P(PastaStreetScreenSizesTest, TheWholeKitchenIsOnScreen) {
  const ScreenCase& c = GetParam();
  engine::Screen::SetSize(c.width, c.height);
  WriteLevel(25, 150, 100, {"0,1,90,0,0", "1,2,90,0,4|1"});
  Build();
  PlayUntilStarted();
  const engine::Image shot = Shoot(std::string("pasta_street_") + c.name);
  ASSERT_EQ(shot.width(), c.width);
  ASSERT_EQ(shot.height(), c.height);

  // The camera's picture: the screen's shape, or centred bars around the view.
  engine::Camera* camera = engine::Camera::main();
  const engine::Rect pixels = camera->pixelRect();
  const float screenRatio = static_cast<float>(c.width) / static_cast<float>(c.height);
  const float ratio = pixels.width / pixels.height;
  if (c.viewRatio == kOwn) {
    EXPECT_EQ(pixels.width, static_cast<float>(c.width));
    EXPECT_EQ(pixels.height, static_cast<float>(c.height));
  } else {
    EXPECT_NEAR(ratio, c.viewRatio, 0.01f) << "letterboxed to the listed shape";
    EXPECT_NEAR(pixels.x * 2 + pixels.width, static_cast<float>(c.width), 1.0f) << "centred";
    EXPECT_NEAR(pixels.y * 2 + pixels.height, static_cast<float>(c.height), 1.0f) << "centred";
    // The bar is black, the picture is not.
    const bool sideBars = screenRatio > ratio;
    const engine::Rgba bar = sideBars ? shot.at(1, c.height / 2) : shot.at(c.width / 2, c.height - 2);
    EXPECT_EQ(Distance(bar, {0, 0, 0, 255}), 0) << "the letterbox's bar";
  }

  // Every station lies inside the view, as the layout places it and as its
  // touch box stands in the scene.
  const engine::Rect visible = Visible();
  if (c.viewRatio != kOwn && screenRatio < ratio) {
    // Bars above and below: the kitchen is as wide as the picture, with the
    // customers at their places and their callouts.
    const engine::Rect kitchen = street.layout.PlayBounds();
    float reach = std::max(std::abs(kitchen.xMin()), std::abs(kitchen.xMax()));
    const engine::Rect customer = CustomerReach();
    for (int i = 0; i < street.layout.Count("customerPlaces"); ++i) {
      const float x = street.layout.World("customerPlaces", i).x;
      reach = std::max({reach, std::abs(x + customer.xMin()), std::abs(x + customer.xMax())});
    }
    EXPECT_NEAR(visible.width * 0.5f, reach, 0.01f) << "the widest station or callout at the picture's edge";
    EXPECT_EQ(pixels.width, static_cast<float>(c.width)) << "the picture takes the whole width";
  }
  for (const std::string& station : PastaStreetLayout::PlayStations())
    EXPECT_TRUE(Inside(street.layout.WorldBounds(station), visible)) << station;
  std::vector<GameObject*> stations = street.plates;
  for (GameObject* pan : street.pans) stations.push_back(pan);
  for (std::vector<GameObject*>* list :
       {&street.warmerSlots, &street.coffeeCups, &street.garlicBreadPieces, &street.cheeseCakePieces, &street.coins})
    stations.insert(stations.end(), list->begin(), list->end());
  stations.push_back(street.dustBin);
  stations.push_back(street.refillButton);
  for (GameObject* station : stations) {
    ASSERT_NE(station->GetComponent<engine::BoxCollider>(), nullptr) << station->name();
    EXPECT_TRUE(Inside(ColliderRect(station), visible)) << station->name();
  }

  // The floor reaches the bottom of the picture: the lowest row of the
  // camera's picture is no sky.
  const int bottomRow = c.height - 1 - static_cast<int>(pixels.y) - 1;
  const engine::Rgba sky{static_cast<uint8_t>(0.45f * 255 + 0.5f), static_cast<uint8_t>(0.70f * 255 + 0.5f),
                         static_cast<uint8_t>(0.88f * 255 + 0.5f), 255};
  for (float at : {0.1f, 0.5f, 0.9f}) {
    const int x = static_cast<int>(pixels.x + pixels.width * at);
    EXPECT_GT(Distance(shot.at(x, bottomRow), sky), 30) << "sky below the floor at " << at;
  }

  // The level's panels keep apart: the customers' counter, the time and the
  // coins earned never cover the stars of the coin bar.
  levelscene::LevelView& v = street.levelView;
  ASSERT_EQ(v.goldStar.size(), 3u);
  for (GameObject* lit : v.goldStar) {
    const engine::Rect star = ScreenRect(lit->transform()->parent());
    for (engine::ui::Text* label : {v.totalCustomerRemainingLabel, v.remainingTimeLabel, v.currentEarnLabel}) {
      const engine::Rect box = ScreenRect(label->transform()->parent());
      EXPECT_FALSE(star.Overlaps(box)) << label->transform()->parent()->gameObject()->name() << " covers "
                                       << lit->transform()->parent()->gameObject()->name();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, PastaStreetScreenSizesTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<ScreenCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace pastastreettest
