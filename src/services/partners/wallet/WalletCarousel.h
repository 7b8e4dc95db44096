#pragma once
// The wallet's paged carousel (RidoveScrollHandler): pages side by side in a
// moving content rect, one dot and one header shown for the current page. A
// drag longer than swipeThreshold of a page, or faster than swipeThreshold
// units a second, turns one page (to the right: back), clamped to the
// pages; the content then slides to its page, a little each frame, until it
// stands within 0.01 of it. Enabling it again starts on page 0.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::Tarvello::RidoVE::Ui {

class RidoveScrollHandler : public engine::Behaviour,
                            public engine::ui::IBeginDragHandler,
                            public engine::ui::IDragHandler,
                            public engine::ui::IEndDragHandler {
  TRV_COMPONENT(RidoveScrollHandler, "Corvane.Tarvello.RidoVE.Ui.RidoveScrollHandler")
 public:
  float pageSize = 600;
  float swipeThreshold = 0.2f;
  float snapSpeed = 8;
  int totalPages = 0;
  int currentIndex = 0;
  engine::Ref<engine::ui::RectTransform> contentRectTransform;
  std::vector<engine::Ref<engine::GameObject>> allDots;
  std::vector<engine::Ref<engine::GameObject>> headers;
  float targetPosition = 0;
  bool isDragging = false;
  engine::Vector2 dragStartPos{};
  float lastDragTime = 0;

  void OnEnable() override;
  void Update() override;
  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override {}
  void OnEndDrag(engine::ui::PointerEventData& eventData) override;

  void SetSnapTarget(int page);
  void UpdateDots();
  void MoveToPreviousPage();
  void MoveToNextPage();
  // The end of a drag from the page it began on: the pointer's end, its
  // movement in the last frame and the seconds the drag took.
  void EndDrag(engine::Vector2 at, float lastFrameDeltaX, float seconds);

 private:
  int Clamped(int page) const;
};

}  // namespace Corvane::Tarvello::RidoVE::Ui
