/*
 * Moves the book's page objects between a pool and four holders so that a finished turn leaves the
 * right two pages on show. Start fills the pool and lays out the first spread. SetBeginDrag moves
 * the pages, `page` and the numbers ahead to the spread being turned to, and SetEndDrag either
 * settles that state or puts the old one back, so the two must come in pairs with the same
 * direction. Both outcomes finish in CheckEnd, whose event tells listeners which ways are open.
 */
#include "ui/book/BookContentManager.h"

#include "engine/core/Engine.h"
#include "ui/book/PageTurnFunctions.h"

using engine::Transform;
using engine::ui::RectTransform;
using engine::ui::Text;

namespace {

Transform* FirstChild(Transform* holder) { return holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr; }

void CentreRect(Transform* page) {
  RectTransform* rect = RectTransform::Of(page);
  if (!rect) return;
  rect->set_anchorMin({0.5f, 0.5f});
  rect->set_anchorMax({0.5f, 0.5f});
  rect->set_anchoredPosition({0, 0});
}

std::string TextOf(const engine::Ref<Text>& label) { return label ? label->text() : std::string(); }

void SetText(const engine::Ref<Text>& label, std::string value) {
  if (Text* t = label.get()) t->set_text(std::move(value));
}

void SetBannerShown(const engine::Ref<HeadingBanner>& banner, bool shown) {
  if (HeadingBanner* b = banner.get()) b->gameObject()->SetActive(shown);
}

}  // namespace

std::string BookContentManager::PageNumberText(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

void BookContentManager::OnEnable() {
  PageTurnFunctions::StartDrag.Add(engine::Delegate<bool>::Bind(this, &BookContentManager::SetBeginDrag));
  PageTurnFunctions::EndDrag.Add(engine::Delegate<bool, bool>::Bind(this, &BookContentManager::SetEndDrag));
}

void BookContentManager::OnDisable() {
  PageTurnFunctions::StartDrag.Remove(engine::Delegate<bool>::Bind(this, &BookContentManager::SetBeginDrag));
  PageTurnFunctions::EndDrag.Remove(engine::Delegate<bool, bool>::Bind(this, &BookContentManager::SetEndDrag));
}

void BookContentManager::Start() {
  if (!headerAnimator) headerAnimator = GetComponent<engine::Animator>();
  CopyPages();
  pageNumbers.nextPageNumberRect = RectTransform::Of(pageNumbers.nextPageNumber.get());
  pageNumbers.turningPageNumberRect = RectTransform::Of(pageNumbers.turningPageNumber.get());
  pageNumbers.leftPageNumberRect = RectTransform::Of(pageNumbers.leftPageNumber.get());
  pageNumbers.rightPageNumberRect = RectTransform::Of(pageNumbers.rightPageNumber.get());
  InitPages();
  if (auto* animator = headerAnimator.get()) animator->set_speed(0);
}

void BookContentManager::CopyPages() {
  Transform* pool = pagePool.get();
  if (!pool) return;
  if (_bookSO)
    for (const Chapter& c : _bookSO->chapters)
      for (const auto& source : c.pages)
        if (engine::GameObject* copy = engine::Instantiate(source.get(), pool, false)) content.emplace_back(copy);
  // The closing pages follow the last chapter, at the pool's back.
  if (Transform* closing = comingSoonParent.get()) {
    // Collected before any is moved: taking child 0 away would shift child 1 into its place while
    // the loop still counts.
    std::vector<Transform*> pages;
    for (int i = 0; i < closing->childCount() && i < 2; ++i) pages.push_back(closing->GetChild(i));
    for (Transform* p : pages) {
      content.emplace_back(p->gameObject());
      p->SetParent(pool, false);
      p->SetAsLastSibling();
    }
  }
}

// SetParent puts the moved page behind the one already there, so child 0 is the old page. Drawing
// from the front sends the old page to the pool's back, and the reverse, which keeps the line in
// order.
void BookContentManager::MovePage(Transform* origin, Transform* target, bool fromEnd) {
  if (!origin || !target || origin->childCount() == 0) return;
  Transform* moved = origin->GetChild(fromEnd ? origin->childCount() - 1 : 0);
  moved->SetParent(target, false);
  CentreRect(moved);
  if (target->childCount() > 1) ReturnPage(target->GetChild(0), !fromEnd);
}

void BookContentManager::ReturnPage(Transform* pageTransform, bool placeAtEnd) {
  Transform* pool = pagePool.get();
  if (!pageTransform || !pool) return;
  pageTransform->SetParent(pool, false);
  if (placeAtEnd)
    pageTransform->SetAsLastSibling();
  else
    pageTransform->SetAsFirstSibling();
  // The position is not reset here; MovePage centres the page when it next leaves the pool.
  pageTransform->set_localRotation(engine::Quaternion::identity());
}

void BookContentManager::CopyRect(RectTransform* a, RectTransform* b) {
  if (!a || !b) return;
  a->set_anchorMin(b->anchorMin());
  a->set_anchorMax(b->anchorMax());
  a->set_pivot(b->pivot());
  a->set_anchoredPosition(b->anchoredPosition());
}

void BookContentManager::UpdateHeader(HeadingBanner* target, const Heading& content) {
  if (!target) return;
  if (Text* title = target->title.get(); title && target->animatedTitle) {
    for (Text* t : {title, target->animatedTitle.get()}) {
      t->set_text(content.title);
      t->set_color(content.textColor);
    }
  }
  const std::pair<engine::ui::Image*, const engine::SpritePtr*> layers[] = {
      {target->background.get(), &content.background},
      {target->midground.get(), &content.midground},
      {target->foreground.get(), &content.foreground},
  };
  // A layer the heading has no sprite for keeps the picture it had.
  for (auto& [image, sprite] : layers)
    if (image && *sprite) image->set_sprite(*sprite);
  if (target->banner && target->animatedBanner && content.banner) {
    target->banner->set_sprite(content.banner);
    target->animatedBanner->set_sprite(content.banner);
  }
}

const Heading* BookContentManager::CurrentHeading() const {
  if (!_bookSO || chapter < 0 || chapter >= static_cast<int>(_bookSO->chapters.size())) return nullptr;
  return &_bookSO->chapters[chapter].heading;
}

void BookContentManager::RefreshHeader(HeadingBanner* target) {
  if (const Heading* heading = CurrentHeading()) UpdateHeader(target, *heading);
}

void BookContentManager::SetChapter() {
  chapter = 0;
  if (!_bookSO || _bookSO->chapters.empty()) return;
  // Running page count up to and including chapter i. With chapters of 4 and 6 pages, page 2 gives
  // chapter 0, page 4 is below 10 but not below 4 and gives 1, and closing page 10 leaves the loop
  // for the last chapter.
  int first = 0;
  for (size_t i = 0; i < _bookSO->chapters.size(); ++i) {
    first += static_cast<int>(_bookSO->chapters[i].pages.size());
    if (page < first) {
      chapter = static_cast<int>(i);
      return;
    }
  }
  chapter = static_cast<int>(_bookSO->chapters.size()) - 1;
}

void BookContentManager::InitPages() {
  OnEndCondition.Invoke(true, false);
  MovePage(pagePool.get(), parentTransforms.contentParent_Left.get(), false);
  MovePage(pagePool.get(), parentTransforms.contentParent_Right.get(), false);
  SetText(pageNumbers.leftPageNumber, PageNumberText(page + 1));
  SetText(pageNumbers.rightPageNumber, PageNumberText(page + 2));
  RefreshHeader(headers.header.get());
}

// With 8 pages in content, page 0 opens forward only, 2 and 4 both ways, and 6, the closing
// spread, backward only.
void BookContentManager::CheckEnd() {
  if (page == 0)
    OnEndCondition.Invoke(true, false);
  else if (page >= contentCount() - 2)
    OnEndCondition.Invoke(true, true);
  else
    OnEndCondition.Invoke(false, false);
}

void BookContentManager::SetBeginDrag(bool isRightToLeft) {
  Transform* pool = pagePool.get();
  Transform* left = parentTransforms.contentParent_Left.get();
  Transform* right = parentTransforms.contentParent_Right.get();
  Transform* turning = parentTransforms.contentParent_Turning.get();
  Transform* next = parentTransforms.contentParent_Next.get();
  PageNumbers& n = pageNumbers;
  // Example: pages 0 and 1 on show, pool 2 3 4 5. Page 2 goes to turning, 1 to next and 3 to
  // right, leaving 4 5. The right holder must be emptied into next before it is refilled, or
  // MovePage would send page 1 to the pool.
  if (isRightToLeft) {
    MovePage(pool, turning, false);  // the next page: the lifted sheet's back
    MovePage(right, next, false);    // the old right page: its front
    MovePage(pool, right, false);    // the page after it, uncovered
    // Read before the right number is overwritten below; SetEndDrag takes it back from here when
    // the turn is dropped.
    SetText(n.nextPageNumber, TextOf(n.rightPageNumber));
    page += 2;
    SetText(n.turningPageNumber, PageNumberText(page + 1));
    SetText(n.rightPageNumber, PageNumberText(page + 2));
    SetChapter();
    CopyRect(n.nextPageNumberRect.get(), n.rightPageNumberRect.get());
    if (n.nextPageNumber && n.rightPageNumber) n.nextPageNumber->set_alignment(n.rightPageNumber->alignment());
    CopyRect(n.turningPageNumberRect.get(), n.leftPageNumberRect.get());
    if (page >= contentCount() - 2) SetBannerShown(headers.turningHeader, false);
  } else {
    // The mirror case draws from the pool's back: with 2 and 3 on show and pool 4 5 0 1, page 1
    // goes to turning, 2 to next and 0 to left, leaving 4 5.
    MovePage(pool, turning, true);  // the page before the spread
    MovePage(left, next, true);
    MovePage(pool, left, true);
    SetText(n.nextPageNumber, TextOf(n.leftPageNumber));
    page = page - 2 < 0 ? 0 : page - 2;
    // The sheet's back becomes the right page here, so going from page 2 to 0 it reads 02 and the
    // left page 01.
    SetText(n.turningPageNumber, PageNumberText(page + 2));
    SetText(n.leftPageNumber, PageNumberText(page + 1));
    SetChapter();
    CopyRect(n.nextPageNumberRect.get(), n.leftPageNumberRect.get());
    if (n.nextPageNumber && n.leftPageNumber) n.nextPageNumber->set_alignment(n.leftPageNumber->alignment());
    CopyRect(n.turningPageNumberRect.get(), n.rightPageNumberRect.get());
  }
  RefreshHeader(headers.turningHeader.get());
}

void BookContentManager::SetEndDrag(bool isRightToLeft, bool isFullPageTurn) {
  Transform* left = parentTransforms.contentParent_Left.get();
  Transform* right = parentTransforms.contentParent_Right.get();
  Transform* turning = parentTransforms.contentParent_Turning.get();
  Transform* next = parentTransforms.contentParent_Next.get();
  Transform* lifted = FirstChild(next);
  PageNumbers& n = pageNumbers;

  if (isRightToLeft && isFullPageTurn) {
    // In the forward example page 0 and then page 1 go to the back, giving 4 5 0 1, so the last
    // child is again the page just before the spread.
    MovePage(turning, left, false);  // the old left page goes to the pool's back
    ReturnPage(lifted, true);
    SetText(n.leftPageNumber, TextOf(n.turningPageNumber));
    // SetBeginDrag has already set the chapter and page has not changed since, so the heading is
    // the new spread's.
    RefreshHeader(headers.header.get());
    SetChapter();
  } else if (isRightToLeft) {
    // The turn is dropped: page 3 goes to the front before 2, so the pool reads 2 3 4 5 again.
    // Right is emptied first, since MovePage would send page 3 to the pool's back.
    ReturnPage(FirstChild(right), false);
    MovePage(next, right, false);
    ReturnPage(FirstChild(turning), false);
    page -= 2;
    SetText(n.rightPageNumber, TextOf(n.nextPageNumber));
    SetChapter();
    RefreshHeader(headers.header.get());
    SetBannerShown(headers.turningHeader, false);
    CheckEnd();
    return;
  } else if (isFullPageTurn) {
    // In the backward example 3 and then 2 go to the front, giving 2 3 4 5.
    MovePage(turning, right, true);  // the old right page goes to the pool's front
    ReturnPage(lifted, false);
    SetText(n.rightPageNumber, TextOf(n.turningPageNumber));
    RefreshHeader(headers.header.get());
    SetChapter();
  } else {
    // Page 0 goes to the back before 1, restoring 4 5 0 1.
    ReturnPage(FirstChild(left), true);
    MovePage(next, left, false);
    ReturnPage(FirstChild(turning), true);
    page += 2;
    SetText(n.leftPageNumber, TextOf(n.nextPageNumber));
    SetChapter();
    RefreshHeader(headers.header.get());
  }

  // The closing spread shows no heading: with 8 pages, arriving at page 6 hides the banner, and a
  // completed backward turn from 6 to 4 shows it again.
  const bool atClosingPages = page >= contentCount() - 2;
  if (!isRightToLeft && isFullPageTurn) {
    if (!atClosingPages) SetBannerShown(headers.header, true);
  } else if (atClosingPages) {
    SetBannerShown(headers.header, false);
  }
  SetBannerShown(headers.turningHeader, false);
  CheckEnd();
}
