#pragma once
// The page turn itself. A turn starts from a drag on a page half (PageTurn)
// or an arrow (HandleButtonInput); while it runs the turning sheet's mask
// follows the pointer in a straight run between the mask curve's end values
// (or along the curves in an arrow turn), its picture follows the pointer,
// the page being uncovered stays still on screen, the shadows deepen towards
// the middle and the heading animation is scrubbed to the progress. On
// release everything snaps over snapDuration to the side it was let go on;
// only then EndDrag tells the content manager where the pages settle.
//
// Progress is (x - range start) / (range end - range start), clamped to 0..1,
// and 0 when both ends of the range are one point. Every motion is a tween of
// the scaled frame time targeted at this component, so it dies with the view.

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "ui/book/Book.h"

class PageTurnFunctions : public engine::Behaviour {
  TRV_COMPONENT(PageTurnFunctions, "PageTurnFunctions")

 public:
  // A turn started (right to left: forward).
  static inline engine::Event<bool> StartDrag;
  // The sheet has settled; isFullPageTurn: it went over to the far side.
  static inline engine::Event<bool, bool> EndDrag;
  static void ResetForTests() {
    StartDrag.Clear();
    EndDrag.Clear();
  }

  engine::Ref<Book> _book;
  // Seconds of an arrow turn.
  float automatedTurnDuration = 1.0f;

  // Working values of the turn in progress.
  engine::Vector2 maskPos;
  engine::Vector2 visualPos;
  engine::Vector2 nextPagePos;
  // Screen x where the turn starts and where it ends.
  std::pair<float, float> range{0.0f, 0.0f};
  float distance = 0;
  int directionRemapped = -1;  // -1 right to left, +1 left to right
  int direction = 0;           // 0 right to left, 1 left to right
  engine::Vector2 aMin{0, 0};
  engine::Vector2 aMax{0, 1};
  engine::Vector3 invertX{-1, 1, 1};
  engine::Vector2 shadowAnchorPos;
  // Progress of the turn, 0..1.
  float slider = 0;
  int currentAnimatorStateHash = 0;

  void HandleStartDrag(bool isRightToLeft, float x, bool isAutomated);
  void HandleDrag(float x, bool useCurves);
  void HandleEndDrag(bool isLastInputOnRightSide);
  void SetDragTransforms(bool isRightToLeft, float x, bool isAutomated);
  void UpdateNextPagePos();
  // The arrows: the right one turns forward, the left one back.
  void HandleButtonInput(bool isRightButton);

  void Awake() override;

 private:
  float MaskCurve(float t) const;
  float VisualCurve(float t) const;
  float HeaderTiming(float t) const;
  float SliderAt(float x) const;
  float LeftHandleX() const;
  float RightHandleX() const;
  float ClampBetweenHandles(float x) const;
  void MoveMask(float x);
  void PlayHeader(int stateHash, float normalizedTime);
};

// The receiver of drags on one page half; which half it is comes from its
// side of the screen.
class PageTurn : public engine::Behaviour,
                 public engine::ui::IBeginDragHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IEndDragHandler {
  TRV_COMPONENT(PageTurn, "PageTurn")

 public:
  engine::Ref<PageTurnFunctions> _handler;

  void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnEndDrag(engine::ui::PointerEventData& eventData) override;
};
