#pragma once
// The level row's auto-scroll: while enabled it answers the level map's
// scroll requests (LevelSelection::SetScrollPosition) through the static
// callback OnSetScrollPosition, bringing a level's place into view. A place
// that is already fully visible leaves the row where it is; otherwise the
// row is moved so the place shows snapped to the left edge for the first two
// places, to the right edge for the last three, centred for the others,
// never beyond the row's ends. Negative or unknown indexes are ignored.
//
// A level index counts the street's levels, its normal levels and then its
// star levels: index k is the row's k-th shown place, so a street with fewer
// normal levels than the row has places (its last ones hidden) finds its
// star levels right after its own last level.
//
// Sits on the scroll view's object; content is the row (anchored and pivoted
// at its left edge), places every place of the row in level order (the
// normal levels' places, then the star levels').

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class LevelMapAutoScrollHandler : public engine::Behaviour {
  TRV_COMPONENT(LevelMapAutoScrollHandler, "LevelMapAutoScrollHandler")

 public:
  // Set while a handler is enabled; holds it weakly.
  static inline std::function<void(int)> OnSetScrollPosition;
  static void ResetForTests() {
    OnSetScrollPosition = nullptr;
    current_ = nullptr;
  }

  engine::Ref<engine::ui::RectTransform> content;
  engine::Ref<engine::ui::RectTransform> viewport;
  std::vector<engine::Ref<engine::ui::RectTransform>> places;

  // Moves the row so that the level's place shows; false when it is ignored
  // (no such shown place) or already shown.
  bool ScrollTo(int levelIndex);

  void OnEnable() override;
  void OnDisable() override;

 private:
  // The handler the callback belongs to.
  static inline engine::Ref<LevelMapAutoScrollHandler> current_;
};
