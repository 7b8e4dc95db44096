// Turning the book's pages, frame by frame: drags on the page halves through
// the event system, releases on either side, arrow turns, and the limits at
// the first spread and at the closing pages.

#include <gtest/gtest.h>

#include <cmath>

#include "BookTestSupport.h"

namespace booktest {
namespace {

using Names = std::vector<std::string>;

// The closing pages have left their own parent by now and wait in the pool behind the unread
// pages. The manager's page counts from zero, while the printed numbers count from one.
TEST_F(BookTest, OpensOnTheFirstSpreadWithOnlyForwardOpen) {
  Build({4});
  ASSERT_EQ(manager->content.size(), 6u);  // four pages and the two closing pages
  EXPECT_EQ(Page(left), "P1");
  EXPECT_EQ(Page(right), "P2");
  EXPECT_EQ(Pages(pool), (Names{"P3", "P4", "CS1", "CS2"}));
  EXPECT_EQ(closing->childCount(), 0);
  EXPECT_EQ(LeftNumber(), "01");
  EXPECT_EQ(RightNumber(), "02");
  EXPECT_EQ(manager->page, 0);
  EXPECT_EQ(manager->chapter, 0);
  EXPECT_EQ(HalvesOpen(), (Open{false, true}));
  EXPECT_EQ(ArrowsOpen(), (Open{false, true}));
  // Opening the book reports exactly once. The first flag is set at both ends of the book and the
  // second tells them apart: here it is false, at the closing pages it is true.
  EXPECT_EQ(*endConditions, (std::vector<std::pair<bool, bool>>{{true, false}}));

  // A page taken into a holder sits centred in it.
  auto* shown = RectTransform::Of(left->GetChild(0));
  EXPECT_EQ(shown->anchorMin(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(shown->anchoredPosition(), Vector2(0, 0));

  HeadingBanner* header = manager->headers.header.get();
  EXPECT_EQ(header->title->text(), "Chapter 1");
  EXPECT_EQ(header->animatedTitle->text(), "Chapter 1");
  EXPECT_FLOAT_EQ(header->title->color().r, 0.1f);
  EXPECT_EQ(header->banner->sprite(), manager->_bookSO->chapters[0].heading.banner);
  EXPECT_EQ(headerAnimator->speed(), 0.0f);  // the heading only moves when scrubbed
  // The sheet and the shadows wait out of sight.
  EXPECT_FALSE(book->targetParent->gameObject()->activeSelf());
  EXPECT_EQ(book->leadingShadow->color().a, 0.0f);
  // The shadow images are already faded to 0, so the alphas they were built with, 0.8 and 0.5,
  // must have been recorded first. Without them a turn would not know how dark to make the
  // shadows.
  EXPECT_FLOAT_EQ(book->leadingShadowAlpha, 0.8f);
  EXPECT_FLOAT_EQ(book->pageShadowAlpha, 0.5f);
}

// The pages are dealt out to the holders when the drag starts and are only settled into left and
// right once the snap has ended, so the two moments are checked separately.
TEST_F(BookTest, ForwardDragFollowsThePointerAndCompletesAfterTheSnap) {
  Build({4});
  // The press lands on the right half, which spans x 200 to 400. A press alone starts nothing; it
  // takes the 20 pixel move after it.
  input.Press({360, kMid});
  EXPECT_TRUE(startDrags->empty());
  input.MoveTo({340, kMid});  // past the drag threshold: the turn starts
  ASSERT_EQ(*startDrags, std::vector<bool>{true});
  EXPECT_TRUE(Locked());
  // The page index moves on when the turn starts, not when it lands, so a cancelled turn has to
  // take it back.
  EXPECT_EQ(manager->page, 2);
  EXPECT_EQ(Page(turning), "P3");  // the sheet's back
  EXPECT_EQ(Page(next), "P2");     // its front: the old right page
  EXPECT_EQ(Page(right), "P4");    // uncovered beneath
  EXPECT_EQ(Page(left), "P1");
  EXPECT_EQ(manager->pageNumbers.nextPageNumber->text(), "02");
  EXPECT_EQ(manager->pageNumbers.turningPageNumber->text(), "03");
  EXPECT_EQ(RightNumber(), "04");
  EXPECT_EQ(LeftNumber(), "01");
  EXPECT_TRUE(book->targetParent->gameObject()->activeSelf());
  EXPECT_TRUE(book->animatedHeader->activeSelf());

  // The handles stand at 380 and 20, so the progress is (380 - 200) / 360 = 0.5.
  input.MoveTo({200, kMid});  // half way between the handles
  EXPECT_FLOAT_EQ(turner->slider, 0.5f);
  EXPECT_FLOAT_EQ(book->targetParent->anchoredPosition().x, 0);  // 100 -> -100, straight
  EXPECT_FLOAT_EQ(book->targetParent->anchoredPosition().y, 7);  // its own y stays
  EXPECT_FLOAT_EQ(book->targetVisual->transform()->position().x, 200);
  EXPECT_FLOAT_EQ(book->nextPageMask->transform()->position().x, book->targetParent->transform()->position().x);
  // The mask has moved from 100 to 0, so the picture inside it is shifted by +100 to cancel that.
  // Without the shift the page would slide along with its mask.
  EXPECT_FLOAT_EQ(book->nextPageVisual->anchoredPosition().x, 100);  // the uncovered page holds still
  // At the middle the shadow has the full alpha it was built with, and it is back at 0 when the
  // slider reaches 1.
  EXPECT_NEAR(book->leadingShadow->color().a, 0.8f, 1e-5f);          // deepest half way
  EXPECT_NEAR(book->followingShadow->color().a, 0.6f, 1e-5f);
  EXPECT_NEAR(book->pageShadow->color().a, 0.75f * 0.5f, 1e-5f);
  auto state = headerAnimator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(state.IsName(Book::kHeaderRightLeft));
  EXPECT_FLOAT_EQ(state.normalizedTime, 0.5f);

  // Unclamped, x 10 would give (380 - 10) / 360, a little over 1. Both the progress and the
  // sheet's position stop at the handle, x 20.
  input.MoveTo({10, kMid});  // past the left handle: held there
  EXPECT_FLOAT_EQ(turner->slider, 1);
  EXPECT_FLOAT_EQ(book->targetVisual->transform()->position().x, 20);
  EXPECT_NEAR(book->leadingShadow->color().a, 0, 1e-5f);

  // The side of the release decides the outcome. The release runs a frame itself, so with the two
  // frames below three of the snap's four have passed.
  input.Release();  // on the left half: the sheet goes over
  Frames(2);        // 0.375 s of the 0.5 s snap
  EXPECT_EQ(Page(left), "P1");
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(book->targetParent->gameObject()->activeSelf());
  Frames(1);
  EXPECT_FALSE(book->targetParent->gameObject()->activeSelf());
  EXPECT_FALSE(book->nextPageMask->gameObject()->activeSelf());
  EXPECT_EQ(Page(left), "P3");
  EXPECT_EQ(Page(right), "P4");
  EXPECT_EQ(turning->childCount(), 0);
  EXPECT_EQ(next->childCount(), 0);
  // The pool keeps its pages in turning order: a forward turn takes P3 and P4 from the front and
  // puts the replaced P1 and P2 at the back.
  EXPECT_EQ(Pages(pool), (Names{"CS1", "CS2", "P1", "P2"}));
  EXPECT_EQ(LeftNumber(), "03");
  EXPECT_EQ(RightNumber(), "04");
  EXPECT_EQ(manager->page, 2);
  EXPECT_EQ(HalvesOpen(), (Open{true, true}));
  EXPECT_EQ(ArrowsOpen(), (Open{true, true}));
  // The sheet comes to rest at the end values of the mask and picture curves, -100 and -150.
  EXPECT_FLOAT_EQ(book->targetParent->anchoredPosition().x, -100);
  EXPECT_FLOAT_EQ(book->targetVisual->anchoredPosition().x, -150);
  EXPECT_NEAR(book->pageShadow->color().a, 0.5f, 1e-5f);  // a forward turn keeps it
  EXPECT_EQ(book->leadingShadow->color().a, 0.0f);
  Frames(1);
  state = headerAnimator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(state.IsName(Book::kHeaderDefault));
  EXPECT_FLOAT_EQ(state.normalizedTime, 1);
}

// A cancelled turn must undo everything its start changed: page index, holders, pool order,
// numbers and what is open. Anything left behind would show up in the next turn.
TEST_F(BookTest, ForwardDragLetGoOnTheRightPutsEverythingBack) {
  Build({4});
  const Names poolBefore = Pages(pool);
  input.Press({360, kMid});
  input.MoveTo({340, kMid});
  // The pointer crosses the middle at x 200 and comes back before it lets go. Only where it is
  // released counts, not how far it got.
  input.MoveTo({150, kMid});
  input.MoveTo({330, kMid});
  input.Release();
  // With the frame of the release this makes four, the full 0.5 s of the snap.
  Frames(3);
  EXPECT_EQ(manager->page, 0);
  EXPECT_EQ(Page(left), "P1");
  EXPECT_EQ(Page(right), "P2");
  // The order matters as much as the content, because the next turn draws its pages by their place
  // in the pool.
  EXPECT_EQ(Pages(pool), poolBefore);
  EXPECT_EQ(turning->childCount() + next->childCount(), 0);
  EXPECT_EQ(LeftNumber(), "01");
  EXPECT_EQ(RightNumber(), "02");
  EXPECT_EQ(HalvesOpen(), (Open{false, true}));
  EXPECT_EQ(ArrowsOpen(), (Open{false, true}));
  // The mask is back at the start of its curve, 100, ready for another forward turn.
  EXPECT_FLOAT_EQ(book->targetParent->anchoredPosition().x, 100);
  EXPECT_EQ(book->pageShadow->color().a, 0.0f);
  EXPECT_FALSE(manager->headers.turningHeader->gameObject()->activeSelf());
}

// Backward, the left half starts the turn and a release on the right completes it. The second drag
// relies on the first having restored spread 2 completely.
TEST_F(BookTest, BackwardTurnsCompleteOrCancelBySide) {
  Build({4});
  ArrowTurn(true);
  ASSERT_EQ(manager->page, 2);
  const Names poolAtSpread2 = Pages(pool);

  // Let go on the left again: the sheet falls back, spread 2 stays.
  input.Press({40, kMid});
  input.MoveTo({60, kMid});
  ASSERT_EQ(startDrags->back(), false);
  // As in a forward turn, the index changes at the start: 2 becomes 0 here and returns to 2 when
  // the turn is cancelled.
  EXPECT_EQ(manager->page, 0);
  // The sheet is the same leaf as in the forward turn, P2 on one side and P3 on the other, with
  // the sides swapped between the two holders. P1 is uncovered on the left.
  EXPECT_EQ(Page(turning), "P2");
  EXPECT_EQ(Page(next), "P3");
  EXPECT_EQ(Page(left), "P1");
  EXPECT_EQ(manager->pageNumbers.turningPageNumber->text(), "02");
  EXPECT_EQ(LeftNumber(), "01");
  input.MoveTo({150, kMid});
  input.MoveTo({90, kMid});
  // Released at x 90, left of the middle, after having been at 150. Both points lie on the left
  // half, so the sheet falls back.
  input.Release();
  Frames(3);
  EXPECT_EQ(manager->page, 2);
  EXPECT_EQ(Page(left), "P3");
  EXPECT_EQ(Page(right), "P4");
  EXPECT_EQ(Pages(pool), poolAtSpread2);
  EXPECT_EQ(LeftNumber(), "03");
  EXPECT_EQ(book->pageShadow->color().a, 0.0f);  // a cancelled turn lets it go
  EXPECT_EQ(HalvesOpen(), (Open{true, true}));

  // Let go on the right: back on pages 01 and 02, only forward open.
  input.Press({40, kMid});
  input.MoveTo({60, kMid});
  input.MoveTo({350, kMid});
  input.Release();
  Frames(3);
  EXPECT_EQ(manager->page, 0);
  EXPECT_EQ(Page(left), "P1");
  EXPECT_EQ(Page(right), "P2");
  // A completed backward turn puts P3 and P4 at the front of the pool, ahead of the closing pages.
  // Put at the back, they would be dealt too late by the next forward turn.
  EXPECT_EQ(Pages(pool), (Names{"P3", "P4", "CS1", "CS2"}));
  EXPECT_EQ(LeftNumber(), "01");
  EXPECT_EQ(RightNumber(), "02");
  EXPECT_EQ(HalvesOpen(), (Open{false, true}));
  EXPECT_EQ(ArrowsOpen(), (Open{false, true}));
  EXPECT_FLOAT_EQ(book->targetParent->anchoredPosition().x, 100);
  EXPECT_NEAR(book->pageShadow->color().a, 0.5f, 1e-5f);  // a completed turn keeps it
}

// The turn takes 12 frames: 8 for the automated run of 1 s and 4 for the snap of 0.5 s. The click
// runs no frame of its own, so the count starts at the first call to Frames.
TEST_F(BookTest, ArrowTurnRunsItsDurationThenSnapsAndNothingElseStartsMeanwhile) {
  Build({4});
  ASSERT_TRUE(engine::ui::UiDriver::Click("RightArrow"));
  EXPECT_EQ(*startDrags, std::vector<bool>{true});
  EXPECT_TRUE(Locked());
  EXPECT_EQ(book->targetVisual->anchoredPosition().y, 0);

  Frames(4);  // half of automatedTurnDuration
  EXPECT_FLOAT_EQ(turner->slider, 0.5f);
  EXPECT_FLOAT_EQ(book->targetParent->anchoredPosition().x, 0);  // along the mask curve
  EXPECT_FLOAT_EQ(book->targetVisual->anchoredPosition().x, 0);  // and the picture curve
  // Taps and drags on a locked book do nothing.
  EXPECT_FALSE(engine::ui::UiDriver::Click("LeftArrow"));
  EXPECT_FALSE(engine::ui::UiDriver::Click("RightArrow"));
  // The press, the move and the release run one frame each, so the turn goes on underneath: 4 + 3
  // frames have passed, and the single frame below is the eighth. Adding or dropping a pointer
  // step here shifts every count after it.
  input.Press({300, kMid});
  input.MoveTo({250, kMid});
  input.Release();
  EXPECT_EQ(startDrags->size(), 1u);

  Frames(1);  // 8 frames: the automated run is over, the snap begins
  EXPECT_FLOAT_EQ(turner->slider, 1);
  Frames(3);
  // Eleven frames in, the index already names the new spread while the holders still show the old
  // one. Code that reads the page during a turn gets the target, not what lies open.
  EXPECT_EQ(manager->page, 2);
  EXPECT_EQ(Page(left), "P1");  // not settled yet
  EXPECT_TRUE(Locked());
  Frames(1);
  EXPECT_EQ(Page(left), "P3");
  EXPECT_EQ(Page(right), "P4");
  EXPECT_EQ(HalvesOpen(), (Open{true, true}));
}

TEST_F(BookTest, TheClosingPagesLeaveOnlyBackwardOpen) {
  Build({4});
  ArrowTurn(true);
  ArrowTurn(true);
  EXPECT_EQ(manager->page, 4);
  EXPECT_EQ(Page(left), "CS1");
  EXPECT_EQ(Page(right), "CS2");
  // The closing pages are numbered on from the last real page, so four pages give 05 and 06.
  EXPECT_EQ(LeftNumber(), "05");
  EXPECT_EQ(RightNumber(), "06");
  EXPECT_EQ(HalvesOpen(), (Open{true, false}));
  EXPECT_EQ(ArrowsOpen(), (Open{true, false}));
  EXPECT_EQ(endConditions->back(), (std::pair<bool, bool>{true, true}));
  // The closing spread belongs to no chapter, so its heading is hidden. The turn back has to show
  // it again.
  EXPECT_FALSE(manager->headers.header->gameObject()->activeSelf());

  const size_t starts = startDrags->size();
  EXPECT_FALSE(engine::ui::UiDriver::Click("RightArrow"));
  input.Press({300, kMid});  // the right half takes no touch
  input.MoveTo({200, kMid});
  input.Release();
  EXPECT_EQ(startDrags->size(), starts);

  ArrowTurn(false);
  EXPECT_EQ(manager->page, 2);
  EXPECT_EQ(Page(left), "P3");
  EXPECT_EQ(Page(right), "P4");
  EXPECT_TRUE(manager->headers.header->gameObject()->activeSelf());
  EXPECT_EQ(HalvesOpen(), (Open{true, true}));
  ArrowTurn(false);
  // Two turns back undo two turns forward in the pool as well, down to the order it had when the
  // book opened.
  EXPECT_EQ(Pages(pool), (Names{"P3", "P4", "CS1", "CS2"}));
  EXPECT_EQ(HalvesOpen(), (Open{false, true}));
}

// The chapter boundary falls inside a spread: P3 ends chapter 1 and P4 begins chapter 2. That
// spread is headed "Chapter 1", so the left page decides. The closing spread keeps the title of
// the last chapter.
TEST_F(BookTest, NumbersAndHeadingsFollowTheSpreadAcrossChapters) {
  Build({3, 7});  // ten pages, then the closing pages 11 and 12
  struct Spread {
    std::string leftNo, rightNo, leftPage, rightPage, title;
  };
  const Spread spreads[] = {
      {"01", "02", "P1", "P2", "Chapter 1"},  {"03", "04", "P3", "P4", "Chapter 1"},
      {"05", "06", "P5", "P6", "Chapter 2"},  {"07", "08", "P7", "P8", "Chapter 2"},
      {"09", "10", "P9", "P10", "Chapter 2"}, {"11", "12", "CS1", "CS2", "Chapter 2"},
  };
  for (size_t i = 0; i < std::size(spreads); ++i) {
    const Spread& s = spreads[i];
    SCOPED_TRACE(testing::Message() << "spread " << i);
    if (i > 0) {
      ASSERT_TRUE(engine::ui::UiDriver::Click("RightArrow"));
      // While the sheet turns it carries the coming chapter's heading.
      EXPECT_EQ(manager->headers.turningHeader->title->text(), s.title);
      Frames(12);
    }
    // The index is that of the left page, counted from zero: spread 2 has index 4 and shows number
    // 05.
    EXPECT_EQ(manager->page, static_cast<int>(2 * i));
    EXPECT_EQ(LeftNumber(), s.leftNo);
    EXPECT_EQ(RightNumber(), s.rightNo);
    EXPECT_EQ(Page(left), s.leftPage);
    EXPECT_EQ(Page(right), s.rightPage);
    EXPECT_EQ(manager->headers.header->title->text(), s.title);
  }
  EXPECT_EQ(manager->chapter, 1);
}

TEST_F(BookTest, NumbersBelowTenHaveALeadingZero) {
  // The rows stand on both sides of the step from one digit to two, and 100 shows that longer
  // numbers are neither padded nor cut.
  const std::pair<int, const char*> rows[] = {{1, "01"}, {9, "09"}, {10, "10"}, {11, "11"}, {100, "100"}};
  for (auto [n, text] : rows) EXPECT_EQ(BookContentManager::PageNumberText(n), text);
}

TEST_F(BookTest, ShadowsAndSheetAreLaidOutForTheTurnsDirection) {
  Build({4});
  ArrowTurn(true);  // spread 2, so both ways are open
  struct Row {
    bool forward;
    float following, page, leading, uncovered;  // anchor x of each shadow
    float followingScale, pageScale, leadingScale, uncoveredScale;
    float followingX, leadingX;
    float pivotX;
  };
  // The backward row mirrors the forward one: each anchor and the pivot go from a to 1 - a, and
  // each scale and offset changes its sign. A change to one row normally needs its mirror in the
  // other.
  const Row rows[] = {
      {true, 1, 1, 0, 0, 1, -1, -1, 1, -10, 16, 0},
      {false, 0, 0, 1, 1, -1, 1, 1, -1, 10, -16, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.forward ? "forward" : "backward");
    turner->SetDragTransforms(r.forward, 200, false);
    auto check = [](RectTransform* rt, float anchorX, float scaleX) {
      // Equal anchor x with y from 0 to 1 pins the shadow to one vertical edge and stretches it
      // over the full height. A scale of -1 flips the image left to right.
      EXPECT_EQ(rt->anchorMin(), Vector2(anchorX, 0));
      EXPECT_EQ(rt->anchorMax(), Vector2(anchorX, 1));
      EXPECT_EQ(rt->transform()->localScale(), engine::Vector3(scaleX, 1, 1));
    };
    check(book->followingShadow->rectTransform(), r.following, r.followingScale);
    check(book->pageShadowTransform.get(), r.page, r.pageScale);
    check(book->leadingShadow->rectTransform(), r.leading, r.leadingScale);
    check(book->nextPageShadowTransform.get(), r.uncovered, r.uncoveredScale);
    EXPECT_EQ(book->followingShadow->rectTransform()->anchoredPosition(), Vector2(r.followingX, 0));
    EXPECT_EQ(book->leadingShadow->rectTransform()->anchoredPosition(), Vector2(r.leadingX, 0));
    // Pivot 0 places the sheet by its left edge on a forward turn, pivot 1 by its right edge on a
    // backward one.
    EXPECT_EQ(book->targetVisual->pivot(), Vector2(r.pivotX, 0.5f));
  }
}

TEST_F(BookTest, HandlesAtOnePointGiveNoProgressInsteadOfADivisionByZero) {
  Build({4});
  // The distance between the handles, normally 380 - 20 = 360, becomes 0, and the progress is
  // divided by it.
  book->_rightHandle->set_position(book->_leftHandle->position());
  input.Press({360, kMid});
  input.MoveTo({300, kMid});
  input.MoveTo({100, kMid});
  EXPECT_EQ(turner->slider, 0.0f);
  EXPECT_FLOAT_EQ(book->targetParent->anchoredPosition().x, 100);
  EXPECT_TRUE(std::isfinite(book->nextPageVisual->anchoredPosition().x));
  EXPECT_TRUE(std::isfinite(book->pageShadow->color().a));
  // The slider is still 0, yet the release at x 100 lies on the left half. Completion depends on
  // that side and not on the progress.
  input.Release();
  Frames(4);
  EXPECT_EQ(manager->page, 2);  // let go on the left: over it goes
}

// The banner picture and the title each have an animated twin, and a pair is changed together or
// not at all, so that the two never show different headings. The other pictures are set singly.
TEST_F(BookTest, HeaderTakesOnlyThePartsBothSidesHave) {
  Build({4});
  HeadingBanner* banner = manager->headers.turningHeader.get();
  Heading heading;
  heading.title = "Spices";
  heading.background = engine::Sprites::Get("Back");
  auto* oldMid = banner->midground->sprite().get();
  // Only the banner's side of the pair is removed. The heading still brings a picture, which then
  // has to be ignored.
  banner->animatedBanner = nullptr;
  heading.banner = engine::Sprites::Get("Ribbon");
  BookContentManager::UpdateHeader(banner, heading);
  EXPECT_EQ(banner->title->text(), "Spices");
  EXPECT_EQ(banner->background->sprite(), heading.background);
  EXPECT_EQ(banner->midground->sprite().get(), oldMid);  // the heading has none
  EXPECT_NE(banner->banner->sprite(), heading.banner);   // its animated twin is missing

  banner->animatedTitle = nullptr;
  heading.title = "Sweets";
  BookContentManager::UpdateHeader(banner, heading);
  // The title had both labels in the first call and took "Spices". With its twin gone it keeps
  // that text.
  EXPECT_EQ(banner->title->text(), "Spices");
  // A missing banner is accepted and nothing happens.
  BookContentManager::UpdateHeader(nullptr, heading);
}

}  // namespace
}  // namespace booktest
