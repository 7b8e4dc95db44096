#include "progression/levelmap/LevelMapAutoScrollHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace {

// The rect's left and right edges in its parent's units, measured from the
// parent's left edge (the row is anchored there).
struct Span {
  float left = 0;
  float right = 0;
};

Span SpanOf(const engine::ui::RectTransform* r) {
  const float left = r->anchoredPosition().x - r->pivot().x * r->sizeDelta().x;
  return {left, left + r->sizeDelta().x};
}

}  // namespace

bool LevelMapAutoScrollHandler::ScrollTo(int levelIndex) {
  if (levelIndex < 0) return false;
  // The level's place is the levelIndex-th shown one: the street's own
  // normal levels come first (a street of 30 hides the row's places 31 to
  // 40), then its star levels.
  engine::ui::RectTransform* place = nullptr;
  int shownPlaces = 0;
  for (const engine::Ref<engine::ui::RectTransform>& p : places) {
    if (!p || !p->gameObject()->activeSelf()) continue;
    if (shownPlaces == levelIndex) place = p.get();
    ++shownPlaces;
  }
  engine::ui::RectTransform* row = content.get();
  engine::ui::RectTransform* view = viewport ? viewport.get() : engine::ui::RectTransform::Of(gameObject());
  if (!place || !row || !view) return false;

  const float viewWidth = view->rect().width;
  const float rowWidth = row->rect().width;
  const Span span = SpanOf(place);
  // The row's x is minus the scrolled distance.
  const float scrolled = -row->anchoredPosition().x;
  if (span.left >= scrolled && span.right <= scrolled + viewWidth) return false;

  float target;
  if (levelIndex < 2) {
    target = span.left;
  } else if (levelIndex >= shownPlaces - 3) {
    target = span.right - viewWidth;
  } else {
    target = (span.left + span.right - viewWidth) / 2;
  }
  target = std::clamp(target, 0.0f, std::max(0.0f, rowWidth - viewWidth));
  row->set_anchoredPosition({-target, row->anchoredPosition().y});
  return true;
}

void LevelMapAutoScrollHandler::OnEnable() {
  engine::Ref<LevelMapAutoScrollHandler> self(this);
  current_ = self;
  OnSetScrollPosition = [self](int levelIndex) {
    if (LevelMapAutoScrollHandler* handler = self.get()) handler->ScrollTo(levelIndex);
  };
}

void LevelMapAutoScrollHandler::OnDisable() {
  // Another handler enabled since then keeps its callback.
  if (current_.get() != this) return;
  OnSetScrollPosition = nullptr;
  current_ = nullptr;
}
