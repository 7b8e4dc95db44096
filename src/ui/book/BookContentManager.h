#pragma once
// Which page sits where. Every page of the book is copied once, at start,
// into the pool, followed by the two closing pages; the pool's children form
// a line with the pages after the shown spread at its front, in reading
// order, and the pages before it at its back, so its last child is the page
// just before the spread. Spread `page` shows content[page] on the left and
// content[page + 1] on the right; `page` is always even.
//
// During a turn four holders are used: left, right, the turning sheet's back
// and the page being uncovered ("next"). The content manager moves pages
// between them on StartDrag, settles them on EndDrag, keeps the page numbers
// and headings, and raises OnEndCondition with which ways a turn may go.

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/book/BookData.h"
#include "ui/book/HeadingBanner.h"

class BookContentManager : public engine::Behaviour {
  TRV_COMPONENT(BookContentManager, "BookContentManager")

 public:
  struct ContentParents {
    engine::Ref<engine::Transform> contentParent_Left;
    engine::Ref<engine::Transform> contentParent_Right;
    engine::Ref<engine::Transform> contentParent_Turning;
    engine::Ref<engine::Transform> contentParent_Next;
  };
  struct PageNumbers {
    engine::Ref<engine::ui::Text> nextPageNumber;
    engine::Ref<engine::ui::Text> turningPageNumber;
    engine::Ref<engine::ui::Text> leftPageNumber;
    engine::Ref<engine::ui::Text> rightPageNumber;
    // Taken from the texts at start.
    engine::Ref<engine::ui::RectTransform> nextPageNumberRect;
    engine::Ref<engine::ui::RectTransform> turningPageNumberRect;
    engine::Ref<engine::ui::RectTransform> leftPageNumberRect;
    engine::Ref<engine::ui::RectTransform> rightPageNumberRect;
  };
  struct Headers {
    // The spread's heading and the turning sheet's.
    engine::Ref<HeadingBanner> header;
    engine::Ref<HeadingBanner> turningHeader;
  };

  // (noMorePages, isEnd): noMorePages leaves one way open, backward when
  // isEnd (the closing pages are on show), else forward.
  static inline engine::Event<bool, bool> OnEndCondition;
  static void ResetForTests() { OnEndCondition.Clear(); }

  std::shared_ptr<BookSO> _bookSO;
  ContentParents parentTransforms;
  PageNumbers pageNumbers;
  Headers headers;
  // Every page not on show.
  engine::Ref<engine::Transform> pagePool;
  // Holds the two closing pages.
  engine::Ref<engine::Transform> comingSoonParent;
  // Every page object, in reading order.
  std::vector<engine::Ref<engine::GameObject>> content;
  int chapter = 0;
  // Index in content of the spread's left page.
  int page = 0;
  // The heading animator on this object; it only moves when played at an
  // explicit normalised time.
  engine::Ref<engine::Animator> headerAnimator;

  // The origin's first child (its last when fromEnd) goes to target, centred;
  // the page target held before goes back to the pool (to its back unless
  // fromEnd). An empty origin moves nothing.
  void MovePage(engine::Transform* origin, engine::Transform* target, bool fromEnd);
  // To the pool's back when placeAtEnd, else its front, unrotated.
  void ReturnPage(engine::Transform* pageTransform, bool placeAtEnd);
  // a takes b's anchors, pivot and anchored position.
  static void CopyRect(engine::ui::RectTransform* a, engine::ui::RectTransform* b);
  // Title texts, backdrop layers and banners of the target from the heading;
  // each part only when the target has it and the heading gives it.
  static void UpdateHeader(HeadingBanner* target, const Heading& content);

  void SetBeginDrag(bool isRightToLeft);
  void SetEndDrag(bool isRightToLeft, bool isFullPageTurn);
  void CheckEnd();
  void InitPages();
  // Leaves in `chapter` the chapter of the spread's left page; the closing
  // pages keep the last chapter's.
  void SetChapter();

  // "01" .. "09", then "10", "11" ...
  static std::string PageNumberText(int number);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void CopyPages();
  // The heading of `chapter`, or null for a book without chapters.
  const Heading* CurrentHeading() const;
  void RefreshHeader(HeadingBanner* target);
  int contentCount() const { return static_cast<int>(content.size()); }
};
