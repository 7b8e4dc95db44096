/*
 * Runs one page turn from its start until it settles. HandleStartDrag fixes the direction, the
 * range of x and the shadow layout; HandleDrag turns each x into progress and places the mask,
 * picture, shadows and heading from it; HandleEndDrag tweens the turn to rest and then raises
 * EndDrag. A finger reaches these steps through PageTurn, while HandleButtonInput drives them from
 * a tween. The later steps read the direction, range, distance and slider left by the earlier
 * ones, so a turn has to begin with HandleStartDrag.
 */
#include "ui/book/PageTurnFunctions.h"

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"

using engine::DOTween;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

namespace {

constexpr float kPi = 3.1415927f;

// Anchors spanning the full height at the given x.
void AnchorAt(RectTransform* rect, float x, Vector2 low, Vector2 high) {
  // The vectors are copies, so aMin and aMax keep their own x; just their y values matter here.
  low.x = x;
  high.x = x;
  rect->set_anchorMin(low);
  rect->set_anchorMax(high);
}

void SetRectShown(RectTransform* rect, bool shown) {
  if (rect) rect->gameObject()->SetActive(shown);
}

void SetAlpha(engine::ui::Image* image, engine::Color colour, float alpha) {
  if (!image) return;
  colour.a = alpha;
  image->set_color(colour);
}

// A point exactly on the middle counts as left.
bool OnRightHalf(float x) { return x > static_cast<float>(engine::Screen::width()) * 0.5f; }

}  // namespace

// Keeps the sheet's starting y, because MoveMask writes the whole anchored position and not just
// x.
void PageTurnFunctions::Awake() {
  if (Book* book = _book.get())
    if (RectTransform* sheet = book->targetParent.get()) maskPos.y = sheet->anchoredPosition().y;
}

float PageTurnFunctions::MaskCurve(float t) const {
  return _book ? _book->curves().activePageMaskMotion.Evaluate(t) : 0.0f;
}
float PageTurnFunctions::VisualCurve(float t) const {
  return _book ? _book->curves().activePageVisualMotion.Evaluate(t) : 0.0f;
}
float PageTurnFunctions::HeaderTiming(float t) const {
  return _book ? _book->curves().headersAnimationTiming.Evaluate(t) : 0.0f;
}

float PageTurnFunctions::LeftHandleX() const {
  return _book && _book->_leftHandle ? _book->_leftHandle->position().x : 0.0f;
}
float PageTurnFunctions::RightHandleX() const {
  return _book && _book->_rightHandle ? _book->_rightHandle->position().x : 0.0f;
}

float PageTurnFunctions::ClampBetweenHandles(float x) const {
  const float a = LeftHandleX(), b = RightHandleX();
  // Either handle may have the smaller x, and Clamp needs the lower bound first.
  return engine::Mathf::Clamp(x, std::fmin(a, b), std::fmax(a, b));
}

float PageTurnFunctions::SliderAt(float x) const {
  const float span = range.second - range.first;
  if (span == 0) return 0;
  // The signed span makes this work both ways: from 900 to 100, x 700 gives -200 / -800 = 0.25;
  // from 100 to 900, x 300 gives 0.25 too.
  return engine::Mathf::Clamp01((x - range.first) / span);
}

void PageTurnFunctions::PlayHeader(int stateHash, float normalizedTime) {
  if (Book* book = _book.get())
    if (engine::Animator* animator = book->headerAnimator.get()) animator->Play(stateHash, -1, normalizedTime);
}

void PageTurnFunctions::HandleStartDrag(bool isRightToLeft, float x, bool isAutomated) {
  Book* book = _book.get();
  if (!book) return;
  RectTransform* picture = book->targetVisual.get();
  // This y is anchored in an arrow turn but a world y in a drag, so HandleDrag's useCurves has to
  // match isAutomated for the whole turn.
  visualPos.y = isAutomated || !picture ? 0.0f : picture->transform()->position().y;
  if (isRightToLeft) {
    range = {RightHandleX(), LeftHandleX()};
    directionRemapped = -1;
    direction = 0;
  } else {
    range = {LeftHandleX(), RightHandleX()};
    directionRemapped = 1;
    direction = 1;
  }
  // Needs the range set above for its progress, and runs before the sheet is shown so that the
  // sheet appears already in place.
  SetDragTransforms(isRightToLeft, x, isAutomated);
  SetRectShown(book->targetParent.get(), true);
  SetRectShown(book->nextPageMask.get(), true);
  // Signed travel of the mask, scaled by progress in HandleDrag. With end values 500 and -300 it
  // is 800; at progress 0.25 the mask is at 500 - 200 = 300 going forward and at -300 + 200 = -100
  // going back.
  distance = MaskCurve(0) - MaskCurve(1);
  currentAnimatorStateHash = direction == 1 ? book->headerLeftRightHash : book->headerRightLeftHash;
  PlayHeader(currentAnimatorStateHash, 0);
  if (engine::GameObject* heading = book->animatedHeader.get()) heading->SetActive(true);
  StartDrag.Invoke(isRightToLeft);
}

// Mirrors the layout for the direction. In a forward turn the following shadow and the page shadow
// sit on the right edge of their parents, the leading and next-page shadows on the left; a
// backward turn swaps the edges and the x flips. The picture then gets its pivot and first
// position.
void PageTurnFunctions::SetDragTransforms(bool isRightToLeft, float x, bool isAutomated) {
  Book* book = _book.get();
  if (!book) return;
  const Vector3 plain = Vector3::one();
  if (RectTransform* shadow = book->followingShadow ? book->followingShadow->rectTransform() : nullptr) {
    AnchorAt(shadow, isRightToLeft ? 1.0f : 0.0f, aMin, aMax);
    shadow->transform()->set_localScale(isRightToLeft ? plain : invertX);
    // The offset changes sign with the edge, which keeps the two directions mirror images.
    shadowAnchorPos.x = isRightToLeft ? -book->followingShadowX : book->followingShadowX;
    shadow->set_anchoredPosition(shadowAnchorPos);
  }
  if (RectTransform* shadow = book->pageShadowTransform.get()) {
    AnchorAt(shadow, isRightToLeft ? 1.0f : 0.0f, aMin, aMax);
    shadow->transform()->set_localScale(isRightToLeft ? invertX : plain);
  }
  if (RectTransform* shadow = book->leadingShadow ? book->leadingShadow->rectTransform() : nullptr) {
    AnchorAt(shadow, isRightToLeft ? 0.0f : 1.0f, aMin, aMax);
    shadow->transform()->set_localScale(isRightToLeft ? invertX : plain);
    shadowAnchorPos.x = isRightToLeft ? book->leadingShadowX : -book->leadingShadowX;
    shadow->set_anchoredPosition(shadowAnchorPos);
  }
  if (RectTransform* shadow = book->nextPageShadowTransform.get()) {
    AnchorAt(shadow, isRightToLeft ? 0.0f : 1.0f, aMin, aMax);
    shadow->transform()->set_localScale(isRightToLeft ? plain : invertX);
  }
  RectTransform* picture = book->targetVisual.get();
  // Set before the position, since the pivot is the point being placed: the picture's left edge
  // follows the pointer in a forward turn, its right edge in a backward one.
  if (picture) picture->set_pivot(isRightToLeft ? Vector2(0, 0.5f) : Vector2(1, 0.5f));

  slider = SliderAt(x);
  if (!picture) return;
  if (isAutomated)
    picture->set_anchoredPosition({VisualCurve(slider), visualPos.y});
  else
    picture->transform()->set_position({ClampBetweenHandles(x), visualPos.y, 0});
}

void PageTurnFunctions::HandleDrag(float x, bool useCurves) {
  Book* book = _book.get();
  if (!book) return;
  slider = SliderAt(x);
  RectTransform* picture = book->targetVisual.get();
  if (useCurves) {
    // Progress rises from 0 in both directions, but a backward turn reads the curves from 1 down
    // to 0: at slider 0.25, along is 0.25 forward and 0.75 backward.
    const float along = std::fabs(static_cast<float>(direction) - slider);
    maskPos.x = MaskCurve(along);
    visualPos.x = VisualCurve(along);
  } else {
    // A straight run between the mask curve's two end values.
    maskPos.x = MaskCurve(static_cast<float>(direction)) + distance * slider * static_cast<float>(directionRemapped);
    // A world x, unlike the anchored x of the curve branch, so the picture is placed differently
    // below.
    visualPos.x = ClampBetweenHandles(x);
  }
  // The mask first: the picture lies inside it, and placed before the mask
  // moved it would trail the finger by the mask's step of this frame.
  MoveMask(maskPos.x);
  if (picture) {
    if (useCurves)
      picture->set_anchoredPosition(visualPos);
    else
      picture->transform()->set_position({visualPos.x, visualPos.y, 0});
  }

  // Half a sine wave: both shadows are clear at the ends of the turn and reach their full alpha at
  // progress 0.5.
  const float s = std::sin(slider * kPi);
  SetAlpha(book->leadingShadow.get(), book->leadingShadowCol, book->leadingShadowAlpha * s);
  SetAlpha(book->followingShadow.get(), book->followingShadowCol, book->followingShadowAlpha * s);
  // The page shadow darkens fast and then levels out: progress 0.5 gives 1 - 0.25 = 0.75 of its
  // alpha, progress 1 all of it.
  const float rest = 1 - slider;
  SetAlpha(book->pageShadow.get(), book->pageShadowCol, (1 - rest * rest) * book->pageShadowAlpha);
  PlayHeader(currentAnimatorStateHash, HeaderTiming(slider));
}

// The sheet's mask to anchored x (its y stays), the uncovered page's mask
// with it, and that page's picture against it.
void PageTurnFunctions::MoveMask(float x) {
  Book* book = _book.get();
  if (!book) return;
  maskPos.x = x;
  RectTransform* sheet = book->targetParent.get();
  if (sheet) sheet->set_anchoredPosition(maskPos);
  if (RectTransform* uncovered = book->nextPageMask.get(); uncovered && sheet)
    uncovered->transform()->set_position(sheet->transform()->position());
  // Comes last because it reads back the sheet's anchored x written above.
  UpdateNextPagePos();
}

void PageTurnFunctions::UpdateNextPagePos() {
  Book* book = _book.get();
  if (!book) return;
  const float sheetX = book->targetParent ? book->targetParent->anchoredPosition().x : maskPos.x;
  const float d = static_cast<float>(direction);
  // Cancels the mask's movement so the picture inside it keeps its place. It comes to MaskCurve(0)
  // - sheetX going forward and MaskCurve(1) - sheetX going back: with a start value of 500 and the
  // sheet at 300, the offset is 200.
  nextPagePos.x = MaskCurve(1) * d - sheetX - MaskCurve(0) * (d - 1);
  if (RectTransform* picture = book->nextPageVisual.get()) picture->set_anchoredPosition(nextPagePos);
}

void PageTurnFunctions::HandleEndDrag(bool isLastInputOnRightSide) {
  Book* book = _book.get();
  if (!book) return;
  const bool right = isLastInputOnRightSide;
  // Time 0 on these curves is the rest position on the right and 1 the one on the left, whatever
  // the direction of the turn.
  const float maskEnd = right ? MaskCurve(0) : MaskCurve(1);
  const float visualEnd = right ? VisualCurve(0) : VisualCurve(1);
  // True when the turn completes; a turn that is taken back fades the page shadow out instead.
  const bool shadowStays = right ? direction == 1 : direction == 0;
  const float pageShadowEnd = shadowStays ? book->pageShadowAlpha : 0.0f;
  // Also 1 for a completed turn and 0 for one taken back: a forward turn let go on the left gives
  // |1 - 0| = 1, on the right 0.
  const float headerEnd = right ? static_cast<float>(direction) : std::fabs(1.0f - static_cast<float>(direction));
  const bool isRightToLeft = direction == 0;
  // Over to the far side: a forward turn let go on the left, a backward one on the right.
  const bool isFullPageTurn = isRightToLeft ? !right : right;
  const float snap = book->snapDuration;
  const float fade = snap * 0.5f;
  // The tweens outlive this call, so they hold these references and check them at each step.
  engine::Ref<RectTransform> sheet = book->targetParent;
  engine::Ref<RectTransform> picture = book->targetVisual;
  engine::Ref<RectTransform> uncovered = book->nextPageMask;

  DOTween::To<float>([this, sheet] { return sheet ? sheet->anchoredPosition().x : maskPos.x; },
                     [this](float v) { MoveMask(v); }, maskEnd, snap)
      .SetEase(engine::Ease::OutExpo)
      .SetTarget(this);

  // Works in anchored x even after a drag that set world positions, and rereads y at each step so
  // the picture moves just sideways.
  DOTween::To<float>([picture] { return picture ? picture->anchoredPosition().x : 0.0f; },
                     [picture](float v) {
                       if (RectTransform* p = picture.get()) p->set_anchoredPosition({v, p->anchoredPosition().y});
                     },
                     visualEnd, snap)
      .SetEase(engine::Ease::OutExpo)
      .SetTarget(this)
      .OnComplete([sheet, uncovered, isRightToLeft, isFullPageTurn] {
        // Both masks are hidden before the listeners run, so a listener that rearranges the pages
        // finds the sheet already gone.
        SetRectShown(sheet.get(), false);
        SetRectShown(uncovered.get(), false);
        EndDrag.Invoke(isRightToLeft, isFullPageTurn);
      });

  if (engine::ui::Image* shadow = book->pageShadow.get()) engine::DOFade(shadow, pageShadowEnd, fade).SetTarget(this);

  // Taken from the last progress, so the heading continues from the pose HandleDrag left it in.
  const float headerStart = HeaderTiming(slider);
  const int stateHash = currentAnimatorStateHash;
  const int defaultHash = book->headerDefaultHash;
  DOTween::To<float>([headerStart] { return headerStart; }, [this, stateHash](float v) { PlayHeader(stateHash, v); },
                     headerEnd, snap)
      .SetTarget(this)
      .OnComplete([this, defaultHash] { PlayHeader(defaultHash, 1); });

  if (engine::ui::Image* shadow = book->leadingShadow.get()) engine::DOFade(shadow, 0.0f, fade).SetTarget(this);
  if (engine::ui::Image* shadow = book->followingShadow.get()) engine::DOFade(shadow, 0.0f, fade).SetTarget(this);
}

// Plays a whole turn by moving an x from one handle to the other and feeding it to HandleDrag as a
// pointer would. HandleEndDrag is then told the far side, left for the right button, which makes
// it a full turn.
void PageTurnFunctions::HandleButtonInput(bool isRightButton) {
  if (!_book) return;
  HandleStartDrag(isRightButton, isRightButton ? RightHandleX() : LeftHandleX(), true);
  engine::Log::Info(engine::Format("Book turn range: ({0}, {1})", range.first, range.second));
  // Shared by the getter and the setter, both of which run after this function has returned.
  auto value = std::make_shared<float>(range.first);
  DOTween::To<float>([value] { return *value; },
                     [this, value](float v) {
                       *value = v;
                       HandleDrag(v, true);
                     },
                     range.second, automatedTurnDuration)
      .SetEase(engine::Ease::Linear)
      .SetTarget(this)
      .OnComplete([this, isRightButton] { HandleEndDrag(!isRightButton); });
}

// The direction comes from where this page half lies, not from the pointer: a drag on the right
// half turns forward even if the finger first moves right.
void PageTurn::OnBeginDrag(engine::ui::PointerEventData& eventData) {
  if (PageTurnFunctions* handler = _handler.get())
    handler->HandleStartDrag(OnRightHalf(transform()->position().x), eventData.position.x, false);
}

void PageTurn::OnDrag(engine::ui::PointerEventData& eventData) {
  if (PageTurnFunctions* handler = _handler.get()) handler->HandleDrag(eventData.position.x, false);
}

void PageTurn::OnEndDrag(engine::ui::PointerEventData& eventData) {
  // Here the pointer decides, so the side of release settles whether the page goes over.
  if (PageTurnFunctions* handler = _handler.get()) handler->HandleEndDrag(OnRightHalf(eventData.position.x));
}
