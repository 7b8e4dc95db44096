/*
 * Turns a drag or a previous/next call into a page number and slides the content there. Each page
 * change passes through SetSnapTarget, which keeps the index, the target position and the dots in
 * step, and Update then moves the content. A running drag holds that slide back until EndDrag
 * clears isDragging.
 */
#include "services/partners/wallet/WalletCarousel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace Corvane::Tarvello::RidoVE::Ui {

// The inner max keeps the upper bound at 0 when there are no pages, because std::clamp needs
// bounds in order.
int RidoveScrollHandler::Clamped(int page) const { return std::clamp(page, 0, std::max(0, totalPages - 1)); }

void RidoveScrollHandler::OnEnable() {
  currentIndex = 0;
  targetPosition = 0;
  UpdateDots();
}

void RidoveScrollHandler::UpdateDots() {
  for (std::size_t i = 0; i < allDots.size(); ++i) {
    const bool current = static_cast<int>(i) == currentIndex;
    engine::SetShown(allDots[i].get(), current);
    if (i < headers.size()) engine::SetShown(headers[i].get(), current);
  }
}

void RidoveScrollHandler::SetSnapTarget(int page) {
  currentIndex = page;
  // Later pages lie to the right, so the content moves left: page 2 at pageSize 600 gives -1200.
  targetPosition = -pageSize * static_cast<float>(page);
  UpdateDots();
}

void RidoveScrollHandler::MoveToPreviousPage() { SetSnapTarget(Clamped(currentIndex - 1)); }

void RidoveScrollHandler::MoveToNextPage() { SetSnapTarget(Clamped(currentIndex + 1)); }

void RidoveScrollHandler::OnBeginDrag(engine::ui::PointerEventData& eventData) {
  isDragging = true;
  dragStartPos = eventData.position;
  lastDragTime = engine::Time::unscaledTime();
}

void RidoveScrollHandler::OnEndDrag(engine::ui::PointerEventData& eventData) {
  EndDrag(eventData.position, eventData.delta.x, engine::Time::unscaledTime() - lastDragTime);
}

void RidoveScrollHandler::EndDrag(engine::Vector2 at, float lastFrameDeltaX, float seconds) {
  isDragging = false;
  const float distance = std::fabs(at.x - dragStartPos.x);
  const float speed = seconds > 0 ? lastFrameDeltaX / seconds : 0.0f;
  // With the default values a drag has to pass 600 * 0.2 = 120 units to count by distance.
  if (distance > pageSize * swipeThreshold || std::fabs(speed) > swipeThreshold)
    currentIndex = Clamped(speed > 0 ? currentIndex - 1 : currentIndex + 1);
  SetSnapTarget(currentIndex);
}

void RidoveScrollHandler::Update() {
  engine::ui::RectTransform* content = contentRectTransform.get();
  if (isDragging || !content) return;
  const engine::Vector2 now = content->anchoredPosition();
  const engine::Vector2 goal{targetPosition, now.y};
  if (std::fabs(goal.x - now.x) < 0.01f) return;
  // The cap at 1 makes a long frame land on the goal instead of passing it. At snapSpeed 8 a frame
  // of 0.02 seconds covers 0.16 of the way left.
  const float step = std::clamp(engine::Time::deltaTime() * snapSpeed, 0.0f, 1.0f);
  content->set_anchoredPosition({now.x + (goal.x - now.x) * step, now.y});
}

}  // namespace Corvane::Tarvello::RidoVE::Ui
