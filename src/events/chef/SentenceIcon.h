#pragma once
// The chef challenges' likes and hearts lessons show a thumb or a heart
// inside their sentence. Each language's sentence leaves a gap for it where
// its words read well: an invisible run (a rich-text run of clear colour),
// so the gap is as wide as the run in the text's own font and moves with
// the sentence's wrapping. The icon is laid over that gap, as tall as its
// line, and follows it when the text, its size or the window changes; it
// never covers a word. A sentence without a gap shows no icon.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace events::chef {

// Lays `icon` into the gap of `text`'s sentence (the icon becomes the
// text's child); nothing for a missing one.
void PlaceIconInSentence(engine::ui::Text* text, engine::ui::Image* icon);

// Where the gap of a laid-out sentence stands, in the text's own units from
// its rect's middle, and how tall its line is; nothing without a gap.
struct SentenceGap {
  engine::Vector2 centre;
  engine::Vector2 size;
};
bool FindSentenceGap(const engine::ui::Text& text, SentenceGap& out);

// On the icon: lays it again when the sentence's layout may have changed.
class SentenceIcon : public engine::Behaviour {
  TRV_COMPONENT(SentenceIcon, "SentenceIcon")

 public:
  engine::Ref<engine::ui::Text> text;
  // Lays the icon now.
  void Place();
  void LateUpdate() override;

 private:
  std::string laidText_;
  float laidPixelsPerUnit_ = 0;
  engine::Vector2 laidSize_{};
};

}  // namespace events::chef
