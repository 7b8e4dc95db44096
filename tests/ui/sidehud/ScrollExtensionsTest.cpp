// Where a horizontal list scrolls to bring an item into view (the festival's
// level map and the streak slider snap differently at the ends), and whether
// an item is wholly inside its scroll view.

#include <gtest/gtest.h>

#include <vector>

#include "SideHudTestSupport.h"
#include "engine/ui/ScrollRect.h"
#include "ui/sidehud/ScrollExtensions.h"

namespace sidehud_test {
namespace {

using Corvane::Tarvello::RuvaneFestival::Extensions;
using engine::ui::RectTransform;

RectTransform* Sized(GameObject* go, engine::Vector2 size) {
  RectTransform* rect = RectTransform::Ensure(go);
  rect->set_anchorMin({0.5f, 0.5f});
  rect->set_anchorMax({0.5f, 0.5f});
  rect->set_sizeDelta(size);
  return rect;
}

// A 600 wide scroll view whose viewport sits at x 20, y -10 and whose
// content, at x 50, holds seven 100 wide items at x 0, 100, ... 600.
class ScrollSnapTest : public SideHudTest {
 protected:
  void SetUp() override {
    SideHudTest::SetUp();
    GameObject* scrollObject = GameObject::Create("Scroll", canvas->transform());
    Sized(scrollObject, {600, 200});
    scroll = scrollObject->AddComponent<engine::ui::ScrollRect>();
    GameObject* viewport = GameObject::Create("Viewport", scrollObject->transform());
    Sized(viewport, {600, 200});
    viewport->transform()->set_localPosition({20, -10, 0});
    scroll->viewport = RectTransform::Of(viewport);
    GameObject* content = GameObject::Create("Content", viewport->transform());
    Sized(content, {700, 200});
    content->transform()->set_localPosition({50, 0, 0});
    scroll->content = RectTransform::Of(content);
    for (int i = 0; i < 7; ++i) {
      GameObject* item = GameObject::Create("Item", content->transform());
      items.push_back(Sized(item, {100, 100}));
      item->transform()->set_localPosition({100.0f * i, 5, 0});
    }
    Step();
  }

  engine::ui::ScrollRect* scroll = nullptr;
  std::vector<RectTransform*> items;
};

TEST_F(ScrollSnapTest, TheEndsOfAListSnapToTheirSideAndTheRestToTheCentre) {
  struct Case {
    int item;
    float festival;  // GetCenterPosition: left, centre or right snap
    float streak;    // the streak slider's, with its sides the other way round
  };
  const Case cases[] = {
      {0, -170, 180},   // first: festival left (2w - W/2 - 70), streak right (W/2 - w - 20)
      {1, -270, 80},    //
      {2, -270, -20},   // festival centre from here; streak still right
      {3, -370, -320},  // middle: both centre
      {4, -470, -620},  // festival still centre; streak left (w - W/2 - 420)
      {5, -320, -720},  // festival right (W/2 - w/2 - 570)
      {6, -420, -820},  // last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const engine::Vector3 festival = Extensions::GetCenterPosition(scroll, items[c.item]);
    EXPECT_FLOAT_EQ(festival.x, c.festival);
    EXPECT_FLOAT_EQ(festival.y, 0);
    const engine::Vector3 streak = Extensions::GetCenterPositionForStreakEvent(scroll, items[c.item]);
    EXPECT_FLOAT_EQ(streak.x, c.streak);
    EXPECT_FLOAT_EQ(streak.y, 0);
  }
}

TEST_F(ScrollSnapTest, BringingAnItemIntoViewUsesTheViewportAndTheItemButNotTheContent) {
  const engine::Vector2 at = Extensions::GetSnapToPositionToBringChildIntoView(scroll, items[3]);
  EXPECT_FLOAT_EQ(at.x, -320);  // -(20 + 300)
  EXPECT_FLOAT_EQ(at.y, 5);     // -(-10 + 5)
  // Nothing to measure: the origin, no crash.
  EXPECT_FLOAT_EQ(Extensions::GetSnapToCenterPosition(nullptr, items[3]).x, 0);
  EXPECT_FLOAT_EQ(Extensions::GetCenterPosition(scroll, nullptr).x, 0);
}

TEST_F(SideHudTest, AnItemIsFullyVisibleOnlyWithAllFourCornersInsideTheScrollViewAndItsObjectShown) {
  // The scroll view spans screen x 340 to 940, y 260 to 460.
  RectTransform* view = Sized(GameObject::Create("Scroll", canvas->transform()), {600, 200});
  GameObject* go = GameObject::Create("Card", canvas->transform());
  RectTransform* card = Sized(go, {100, 100});
  struct Case {
    const char* what;
    float x;
    bool active;
    int corners;
    bool fully;
  };
  const Case cases[] = {
      {"in the middle", 0, true, 4, true},
      {"half past the right edge", 300, true, 2, false},
      {"off to the left", -500, true, 0, false},
      {"in the middle but hidden", 0, false, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    card->set_anchoredPosition({c.x, 0});
    go->SetActive(c.active);
    Step();
    EXPECT_EQ(Extensions::CountCornersVisibleFrom(card, view, nullptr), c.corners);
    EXPECT_EQ(Extensions::IsFullyVisibleFrom(card, view, nullptr), c.fully);
  }
  EXPECT_FALSE(Extensions::IsFullyVisibleFrom(card, nullptr, nullptr));
}

}  // namespace
}  // namespace sidehud_test
