#pragma once
// The book's visual parts: the turning sheet (its mask and picture), the page
// it uncovers, the four shadows, the heading animator, the two handles whose
// screen x bound a turn, and the two page halves and arrows that start turns,
// which it opens and locks as the content manager and the turner tell it.
//
// Touches on a page half are gated by its graphic's raycast target; an arrow
// by its button's interactable flag and its animator's "isActive".

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/book/BookData.h"

class Book : public engine::Behaviour {
  TRV_COMPONENT(Book, "Book")

 public:
  // Animation states and parameter of the heading and arrow animators.
  static constexpr const char* kHeaderLeftRight = "HeaderLeft-Right";
  static constexpr const char* kHeaderRightLeft = "HeaderRight-Left";
  static constexpr const char* kHeaderDefault = "Default";
  static constexpr const char* kIsActive = "isActive";

  std::shared_ptr<PageTurnCurves> curvesSO;
  // Seconds of the snap after release.
  float snapDuration = 0.5f;

  // The turning sheet's mask and the picture inside it.
  engine::Ref<engine::ui::RectTransform> targetParent;
  engine::Ref<engine::ui::RectTransform> targetVisual;
  // The page being uncovered and its picture.
  engine::Ref<engine::ui::RectTransform> nextPageMask;
  engine::Ref<engine::ui::RectTransform> nextPageVisual;
  // The heading printed on the turning sheet.
  engine::Ref<engine::GameObject> animatedHeader;

  engine::Ref<engine::ui::Image> leadingShadow;
  engine::Ref<engine::ui::Image> followingShadow;
  engine::Ref<engine::ui::RectTransform> pageShadowTransform;
  // Taken from pageShadowTransform's object when the book wakes.
  engine::Ref<engine::ui::Image> pageShadow;
  engine::Ref<engine::ui::RectTransform> nextPageShadowTransform;
  // The shadows' colours and full alphas, read when the book wakes.
  engine::Color leadingShadowCol = engine::Color::white();
  engine::Color followingShadowCol = engine::Color::white();
  engine::Color pageShadowCol = engine::Color::white();
  float leadingShadowAlpha = 1;
  float followingShadowAlpha = 1;
  float pageShadowAlpha = 1;
  // Canvas units the two edge shadows sit off their anchor.
  float followingShadowX = 10;
  float leadingShadowX = 16;

  engine::Ref<engine::Animator> headerAnimator;
  // Their world x (screen pixels on an overlay canvas) bound a turn.
  engine::Ref<engine::Transform> _leftHandle;
  engine::Ref<engine::Transform> _rightHandle;
  int headerLeftRightHash = engine::Animator::StringToHash(kHeaderLeftRight);
  int headerRightLeftHash = engine::Animator::StringToHash(kHeaderRightLeft);
  int headerDefaultHash = engine::Animator::StringToHash(kHeaderDefault);
  int isActiveHash = engine::Animator::StringToHash(kIsActive);

  // The page halves that take the turning drags.
  engine::Ref<engine::ui::Graphic> _leftTarget;
  engine::Ref<engine::ui::Graphic> _rightTarget;
  engine::Ref<engine::Animator> leftArrow;
  engine::Ref<engine::Animator> rightArrow;
  // Taken from the arrow objects when the book wakes.
  engine::Ref<engine::ui::Button> leftArrowBtn;
  engine::Ref<engine::ui::Button> rightArrowBtn;

  // With noMorePages only one way stays open: forward (the right side) unless
  // isEnd, backward (the left side) when isEnd. Otherwise both.
  void SetBookEnd(bool noMorePages, bool isEnd);
  // Both halves and both arrow buttons refuse touches, whatever the argument.
  void LockBook(bool isRightToLeft);

  // The curves, or flat ones when none are set.
  const PageTurnCurves& curves() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetSide(engine::ui::Graphic* target, engine::Animator* arrow, engine::ui::Button* button, bool open);
};
