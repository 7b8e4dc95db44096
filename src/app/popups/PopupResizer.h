#pragma once
// Fits a popup's backgrounds and close button to the number of buttons shown
// in its row: the component sits on the row, and the widths are authored per
// count (index = shown buttons - 2).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

// The three view elements a resize moves; a missing one is skipped.
struct PopupObject {
  engine::Ref<engine::ui::RectTransform> outerBG;
  engine::Ref<engine::ui::RectTransform> InnerBG;
  engine::Ref<engine::Transform> closeButton;
};

class PopupResizer : public engine::Behaviour {
  TRV_COMPONENT(PopupResizer, "PopupResizer")

 public:
  PopupObject popupObject;
  std::vector<float> outerBGWidth;
  std::vector<float> innerBGWidth;
  std::vector<float> closeButtonPos;

  // With fewer than two shown buttons nothing changes; a count beyond a table
  // leaves that element as it is.
  void Resize();
};
