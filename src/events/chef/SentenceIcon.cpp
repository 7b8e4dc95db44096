#include "events/chef/SentenceIcon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace events::chef {

namespace {

// The gap is the one run drawn in a fully clear colour.
bool IsGap(const engine::ui::TextSegment& segment) { return segment.hasColor && segment.color.a <= 0.0f; }

}  // namespace

bool FindSentenceGap(const engine::ui::Text& text, SentenceGap& out) {
  if (!text.supportRichText()) return false;
  const engine::ui::TextLayout layout = text.ComputeLayout();
  const float ppu = layout.pixelsPerUnit > 0 ? layout.pixelsPerUnit : 1.0f;
  const engine::Rect rect = text.rectTransform()->rect();
  for (const engine::ui::TextLine& line : layout.lines)
    for (const engine::ui::TextSegment& segment : line.segments) {
      if (!IsGap(segment) || segment.width <= 0) continue;
      // Render pixels from the rect's top-left corner to the text's units
      // from its middle (y up).
      const float x = rect.xMin() + (line.x + segment.x + segment.width / 2) / ppu;
      const float y = rect.yMax() - (line.top + line.height / 2) / ppu;
      out.centre = {x - rect.center().x, y - rect.center().y};
      out.size = {segment.width / ppu, line.height / ppu};
      return true;
    }
  return false;
}

void PlaceIconInSentence(engine::ui::Text* text, engine::ui::Image* icon) {
  if (!engine::IsAlive(text) || !engine::IsAlive(icon)) return;
  engine::GameObject* go = icon->gameObject();
  if (go->transform()->parent() != text->transform()) go->transform()->SetParent(text->transform(), false);
  icon->set_raycastTarget(false);
  auto* follower = go->GetComponent<SentenceIcon>();
  if (!follower) follower = go->AddComponent<SentenceIcon>();
  follower->text = text;
  follower->Place();
}

void SentenceIcon::Place() {
  engine::ui::Text* sentence = text.get();
  if (!engine::IsAlive(sentence)) return;
  const engine::ui::TextLayout layout = sentence->ComputeLayout();
  laidText_ = sentence->text();
  laidPixelsPerUnit_ = layout.pixelsPerUnit;
  laidSize_ = sentence->rectTransform()->sizeDelta();
  SentenceGap gap;
  const bool found = FindSentenceGap(*sentence, gap);
  engine::GameObject* go = gameObject();
  if (!found) {
    // No room left for it in this language's sentence: better no icon than
    // one over the words.
    if (go->activeSelf()) go->SetActive(false);
    return;
  }
  auto* rect = engine::ui::RectTransform::Ensure(go);
  rect->set_anchorMin({0.5f, 0.5f});
  rect->set_anchorMax({0.5f, 0.5f});
  rect->set_pivot({0.5f, 0.5f});
  // As tall as the line and no wider than its gap.
  const float side = std::min(gap.size.x, gap.size.y);
  rect->set_sizeDelta({side, side});
  // Anchored at the text rect's middle, where the gap is measured from.
  rect->set_anchoredPosition(gap.centre);
  if (!go->activeSelf()) go->SetActive(true);
}

void SentenceIcon::LateUpdate() {
  engine::ui::Text* sentence = text.get();
  if (!engine::IsAlive(sentence)) return;
  // Laid again only when what the layout depends on has changed (the text's
  // layout is kept by the text: reading it again costs no new layout).
  if (sentence->text() == laidText_ && sentence->rectTransform()->sizeDelta() == laidSize_ &&
      sentence->ComputeLayout().pixelsPerUnit == laidPixelsPerUnit_)
    return;
  Place();
}

}  // namespace events::chef
