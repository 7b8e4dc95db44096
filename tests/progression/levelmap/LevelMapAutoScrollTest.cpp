// The level row's auto-scroll over a row laid out as the level map lays it
// out: 40 normal places, the street's own shown and the rest hidden, then ten
// star-level places right after the street's last level. A level index
// counts the street's normal levels and then its star levels, whatever the
// street's count.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/levelmap/LevelMapAutoScrollHandler.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
namespace ui = engine::ui;

constexpr int kRowPlaces = 40;
constexpr int kStarPlaces = 10;
constexpr float kStep = 200;
constexpr float kPlaceWidth = 180;
constexpr float kViewWidth = 1000;

class LevelMapAutoScrollTest : public testing_support::EngineTest {
 protected:
  static ui::RectTransform* Rect(const std::string& name, GameObject* parent, float width, float x) {
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    ui::RectTransform* r = ui::RectTransform::Ensure(go);
    r->set_anchorMin({0, 0.5f});
    r->set_anchorMax({0, 0.5f});
    r->set_pivot({0, 0.5f});
    r->set_sizeDelta({width, 100});
    r->set_anchoredPosition({x, 0});
    return r;
  }
  // A street of `normal` levels, its star levels shown or not.
  void Lay(int normal, bool starLevels) {
    GameObject* view = GameObject::Create("LevelSelectScreen");
    viewRect = Rect("View", nullptr, kViewWidth, 0);
    viewRect->transform()->SetParent(view->transform(), false);
    row = Rect("Content", viewRect->gameObject(), 0, 0);
    handler = view->AddComponent<LevelMapAutoScrollHandler>();
    handler->content = row;
    handler->viewport = viewRect;
    for (int k = 0; k < kRowPlaces; ++k) {
      ui::RectTransform* place = Rect("Level_" + std::to_string(k + 1), row->gameObject(), kPlaceWidth, kStep * k);
      place->gameObject()->SetActive(k < normal);
      handler->places.emplace_back(place);
    }
    for (int star = 1; star <= kStarPlaces; ++star) {
      ui::RectTransform* place =
          Rect("StarLevel_" + std::to_string(star), row->gameObject(), kPlaceWidth, kStep * (normal + star - 1));
      place->gameObject()->SetActive(starLevels);
      handler->places.emplace_back(place);
      starPlaces.push_back(place);
    }
    const int shown = normal + (starLevels ? kStarPlaces : 0);
    row->set_sizeDelta({kStep * shown, 100});
    Step();
  }
  // Where the row's shown part starts and ends.
  float Scrolled() const { return -row->anchoredPosition().x; }
  bool Shows(const ui::RectTransform* place) const {
    const float left = place->anchoredPosition().x;
    return left >= Scrolled() && left + kPlaceWidth <= Scrolled() + kViewWidth;
  }

  ui::RectTransform* viewRect = nullptr;
  ui::RectTransform* row = nullptr;
  LevelMapAutoScrollHandler* handler = nullptr;
  std::vector<ui::RectTransform*> starPlaces;
};

TEST_F(LevelMapAutoScrollTest, AStarLevelsIndexCountsFromTheStreetsOwnNormalLevels) {
  struct Case {
    const char* label;
    int normal;
    int star;  // 1 to 10
  };
  const Case cases[] = {
      {"the first star level of a 40-level street", 40, 1},   {"the last star level of a 40-level street", 40, 10},
      {"the first star level of the 30-level street", 30, 1}, {"the fifth star level of the 30-level street", 30, 5},
      {"the last star level of the 30-level street", 30, 10}, {"the first star level of a 12-level street", 12, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    starPlaces.clear();
    Lay(c.normal, true);
    ui::RectTransform* place = starPlaces[static_cast<size_t>(c.star - 1)];
    ASSERT_FALSE(Shows(place)) << "the row starts at its first level";
    // Level number normal + star, index one less.
    EXPECT_TRUE(LevelMapAutoScrollHandler::OnSetScrollPosition);
    LevelMapAutoScrollHandler::OnSetScrollPosition(c.normal + c.star - 1);
    EXPECT_TRUE(Shows(place)) << "scrolled " << Scrolled();
    if (c.star == kStarPlaces) {
      EXPECT_FLOAT_EQ(Scrolled(), place->anchoredPosition().x + kPlaceWidth - kViewWidth)
          << "the last level sits at the right edge";
    }
  }
}

TEST_F(LevelMapAutoScrollTest, TheStreetsLastNormalLevelAndIndexesBeyondItsLevelsAreItsOwn) {
  Lay(30, false);
  // The 30th level is the last shown place: at the right edge.
  EXPECT_TRUE(handler->ScrollTo(29));
  EXPECT_FLOAT_EQ(Scrolled(), kStep * 29 + kPlaceWidth - kViewWidth);
  const float before = Scrolled();
  // Without its star levels the street has no 31st level; the hidden row places are no one's.
  for (int index : {30, 39, 40, 49, 50, -1}) {
    EXPECT_FALSE(handler->ScrollTo(index)) << index;
    EXPECT_FLOAT_EQ(Scrolled(), before) << index;
  }
}

}  // namespace
