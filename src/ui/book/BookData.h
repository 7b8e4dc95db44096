#pragma once
// The book's content and motion data, authored by the designers: the
// chapters with their headings and page templates, and the curves that shape
// a page turn.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

// A curve of keys (time, value, tangents) evaluated with cubic Hermite
// segments, held flat before the first key and after the last. The engine has
// no animation curve of its own; the book only needs this much of one.
class BookCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  BookCurve() = default;
  explicit BookCurve(std::vector<Key> keys);
  // A straight run between two keys.
  static BookCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat at both ends (tangents 0).
  static BookCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;  // by time
};

// The three curves over 0..1 of a turn.
struct PageTurnCurves {
  // Anchored x of the turning sheet's mask.
  BookCurve activePageMaskMotion;
  // Anchored x of the turning sheet's picture in an arrow turn.
  BookCurve activePageVisualMotion;
  // Normalised time of the heading animation for a turn's progress.
  BookCurve headersAnimationTiming;
};

struct Heading {
  std::string title = "New Chapter";
  engine::Color textColor = engine::Color::white();
  engine::SpritePtr banner;
  engine::SpritePtr background;
  engine::SpritePtr midground;
  engine::SpritePtr foreground;
};

struct Chapter {
  Heading heading;
  // Page templates, in reading order; each is copied once when the book opens.
  std::vector<engine::Ref<engine::GameObject>> pages;
};

struct BookSO {
  std::vector<Chapter> chapters;
};
