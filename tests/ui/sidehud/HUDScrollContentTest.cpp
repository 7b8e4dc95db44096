// The HUD side columns: ordering by the order asset, the capacity read from
// the view, counting and arrows, the arrow scroll frame by frame, tutorial
// scrolling, the screen switch and the daily-quest icon's lift.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SideHudTestSupport.h"
#include "contracts/events/StreakEvent.h"
#include "engine/core/Log.h"
#include "ui/sidehud/SideHudSignals.h"

namespace sidehud_test {
namespace {

using H = HUDItems;

std::vector<int> Ids(std::initializer_list<H> items) {
  std::vector<int> out;
  for (H h : items) out.push_back(static_cast<int>(h));
  return out;
}

TEST_F(SideHudTest, IconsAreOrderedByTheAssetAndUnnamedOnesKeepTheirOrderBehind) {
  HUDScrollContent* right =
      Column(HUDContentSide::Right, {H::NoAds, H::StarterPack, H::Kinoa, H::DailyQuest, H::FriendRefer, H::Balancy});
  auto order = std::make_shared<HUDOrderData>();
  order->HUDRightItems = {Right_HUDItems::DailyQuest, Right_HUDItems::BalancyIcon, Right_HUDItems::StarterPack,
                          Right_HUDItems::RollingOffers};
  order->HUDLeftItems = {Left_HUDItems::StreakEvent};
  right->HUDItemData = order;
  Step();  // starts: orders at once
  EXPECT_EQ(Order(right), Ids({H::DailyQuest, H::Balancy, H::StarterPack, H::NoAds, H::Kinoa, H::FriendRefer}));
  ASSERT_EQ(right->HUDItemList.size(), 6u);
  EXPECT_EQ(right->HUDItemList[0]->HUDId, H::DailyQuest) << "the list follows the new order";

  // The left column takes the left list.
  HUDScrollContent* left = Column(HUDContentSide::Left, {H::Leaderboard, H::SuperChef, H::StreakEvent});
  left->HUDItemData = order;
  Step();
  EXPECT_EQ(Order(left), Ids({H::StreakEvent, H::Leaderboard, H::SuperChef}));

  // Ordered again whenever Global asks for it.
  order->HUDRightItems = {Right_HUDItems::FriendRefer};
  Global::CheckHUDItems.Invoke();
  EXPECT_EQ(Order(right), Ids({H::FriendRefer, H::DailyQuest, H::Balancy, H::StarterPack, H::NoAds, H::Kinoa}));

  // Without an asset the scene's order stays.
  engine::LogCapture log;
  right->HUDItemData = nullptr;
  right->InitScrollContent();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "HUD ITEM DATA is NULL "));
  EXPECT_EQ(Order(right).front(), static_cast<int>(H::FriendRefer));
  EXPECT_EQ(right->HUDItemList.size(), 6u);
}

TEST_F(SideHudTest, CapacityIsReadFromTheViewOneFrameAfterTheColumnStarts) {
  struct Case {
    float viewHeight;
    HUDContentSide side;
    int capacity;
  };
  // 300 / 67 = 4.48, 330 / 67 = 4.93 (above .85: one more), 67 * 4 = 268 exactly.
  const Case cases[] = {{300, HUDContentSide::Right, 4},
                        {330, HUDContentSide::Right, 5},
                        {268, HUDContentSide::Left, 4},
                        {40, HUDContentSide::Left, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.viewHeight);
    HUDScrollContent* column = Column(c.side, {H::StarterPack});
    column->view->set_sizeDelta({100, c.viewHeight});
    Step();  // Start
    EXPECT_EQ(column->maxItemCapacityRight, 3);
    EXPECT_EQ(column->maxItemCapacityLeft, 4);
    Step();
    EXPECT_EQ(c.side == HUDContentSide::Right ? column->maxItemCapacityRight : column->maxItemCapacityLeft, c.capacity);
  }

  // No pitch (icons exactly overlapping) or no view: the capacity stays.
  engine::LogCapture log;
  HUDScrollContent* flat = Column(HUDContentSide::Right, {H::StarterPack});
  flat->itemSize = 8;
  flat->spacing = -8;
  HUDScrollContent* blind = Column(HUDContentSide::Left, {H::Leaderboard});
  blind->view = nullptr;
  Step(2);
  EXPECT_EQ(flat->maxItemCapacityRight, 3);
  EXPECT_EQ(blind->maxItemCapacityLeft, 4);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "capacity kept"));
}

TEST_F(SideHudTest, ArrowsDraggingAndMaskFollowTheVisibleIcons) {
  HUDScrollContent* column =
      Column(HUDContentSide::Right, {H::StarterPack, H::DailyQuest, H::NoAds, H::FriendRefer, H::Kinoa});
  column->view->set_sizeDelta({100, 3 * kPitch + 8});
  Step(2);  // started, capacity read (3)
  ASSERT_EQ(column->maxItemCapacityRight, 3);
  column->CheckHUDArrowBtns();
  EXPECT_TRUE(column->canShowArrows);
  EXPECT_EQ(column->countStep, 2);
  EXPECT_TRUE(Down(column));
  EXPECT_FALSE(Up(column));
  EXPECT_TRUE(column->scrollRect->enabled());
  EXPECT_TRUE(MaskOf(column)->enabled());

  // An icon hidden by its feature re-counts at once: four still overflow.
  engine::Transform* content = column->content->transform();
  content->GetChild(4)->gameObject()->SetActive(false);
  EXPECT_EQ(column->countStep, 1);
  // Exactly the capacity: no arrows, no dragging, no mask.
  content->GetChild(3)->gameObject()->SetActive(false);
  EXPECT_FALSE(column->canShowArrows);
  EXPECT_FALSE(Up(column));
  EXPECT_FALSE(Down(column));
  EXPECT_FALSE(column->scrollRect->enabled());
  EXPECT_FALSE(MaskOf(column)->enabled());

  // A shown child without an icon component counts too; the up arrow shows
  // when the column was last scrolled down.
  GameObject::Create("Banner", content);
  column->arrowDirState = false;
  Hub::Me().Fire(CheckHudArrows{});
  EXPECT_TRUE(column->canShowArrows);
  EXPECT_TRUE(Up(column));
  EXPECT_FALSE(Down(column));
}

TEST_F(SideHudTest, TheDownArrowScrollsTheHiddenPartASixteenthAFrameThenOffersTheUpArrow) {
  HUDScrollContent* column =
      Column(HUDContentSide::Right, {H::StarterPack, H::DailyQuest, H::NoAds, H::FriendRefer, H::Kinoa});
  Step(2);
  column->CheckHUDArrowBtns();
  ASSERT_EQ(column->countStep, 2);

  column->onClickDownArrow();
  EXPECT_EQ(column->arrowDir, ArrowDirection::Down);
  // 75 + 8 x 2 + 75 x 1.
  EXPECT_FLOAT_EQ(column->coverDistance, 166.0f);
  // The content (5 icons, 343 tall) overhangs the view (3 icons, 209) by 134:
  // the scroll view reports 0.05 or less once it has moved 127.3, in frame 8.
  for (int frame = 1; frame <= 8; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    Step();
    EXPECT_NEAR(ContentY(column), 16.6f * frame, 1e-3f);
    EXPECT_EQ(column->arrowDir, frame < 8 ? ArrowDirection::Down : ArrowDirection::None);
  }
  EXPECT_LE(column->scrollRect->verticalNormalizedPosition(), 0.05f);
  EXPECT_FALSE(column->arrowDirState);
  EXPECT_TRUE(Up(column));
  EXPECT_FALSE(Down(column));
  Step(3);
  EXPECT_NEAR(ContentY(column), 16.6f * 8, 1e-3f) << "stays once done";

  // And back up: -166, 16.6 a frame, until 0.95 or more.
  column->onClickUpArrow();
  EXPECT_FLOAT_EQ(column->coverDistance, -166.0f);
  int frames = 0;
  while (column->arrowDir == ArrowDirection::Up && frames < 30) {
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, 8);
  EXPECT_GE(column->scrollRect->verticalNormalizedPosition(), 0.95f);
  EXPECT_TRUE(column->arrowDirState);
  EXPECT_TRUE(Down(column));
  EXPECT_FALSE(Up(column));
}

// Scrolled down, then icons hidden until the rest fit the window: the rest
// stand from the window's top again (left where the scroll put them, the one
// icon that stayed stood above the window, over the HUD's counters), and the
// next overflow offers the down arrow.
TEST_F(SideHudTest, IconsThatFitAgainAfterAScrollDownStandFromTheWindowsTop) {
  HUDScrollContent* column = Column(HUDContentSide::Right, {H::DailyQuest, H::Kinoa}, /*visibleIcons=*/1);
  Step(2);
  column->CheckHUDArrowBtns();
  ASSERT_TRUE(column->canShowArrows);
  column->onClickDownArrow();
  for (int frame = 0; frame < 30 && column->arrowDir != ArrowDirection::None; ++frame) Step();
  ASSERT_GT(ContentY(column), 10.0f) << "scrolled down";
  engine::Transform* content = column->content->transform();
  content->GetChild(0)->gameObject()->SetActive(false);
  EXPECT_FALSE(column->canShowArrows);
  EXPECT_FLOAT_EQ(ContentY(column), 0.0f) << "back at the window's top";
  content->GetChild(0)->gameObject()->SetActive(true);
  EXPECT_TRUE(Down(column));
  EXPECT_FALSE(Up(column));
}

TEST_F(SideHudTest, AnArrowScrollThatNothingEndsStopsOnItsOwn) {
  // Without a scroll view nothing reports the end: the scroll covers its
  // distance once (10 frames) instead of running for ever.
  HUDScrollContent* bare = Column(HUDContentSide::Left, {H::Leaderboard, H::SuperChef});
  bare->scrollRect = nullptr;
  Step(2);
  bare->countStep = 1;
  bare->onClickDownArrow();
  EXPECT_FLOAT_EQ(bare->coverDistance, 75.0f + 8.0f);
  Step(9);
  EXPECT_EQ(bare->arrowDir, ArrowDirection::Down);
  Step();
  EXPECT_EQ(bare->arrowDir, ArrowDirection::None);
  EXPECT_NEAR(ContentY(bare), 83.0f, 1e-3f);
  EXPECT_TRUE(Up(bare));

  // A scroll view that is not wired to the column's content reports the
  // bottom for ever: an up scroll stops after twice its distance.
  HUDScrollContent* unwired = Column(HUDContentSide::Right, {H::StarterPack, H::NoAds, H::Kinoa, H::FriendRefer});
  unwired->scrollRect->content = nullptr;
  Step(2);
  unwired->countStep = 1;
  unwired->onClickUpArrow();
  int frames = 0;
  while (unwired->arrowDir != ArrowDirection::None && frames < 100) {
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, 20);

  // Nothing to scroll: a zero distance ends at the next frame.
  bare->countStep = 0;
  bare->coverDistance = 0;
  bare->onClickUpArrow();
  Step();
  EXPECT_EQ(bare->arrowDir, ArrowDirection::None);
}

TEST_F(SideHudTest, DraggingToAnEndSwapsTheArrows) {
  HUDScrollContent* column =
      Column(HUDContentSide::Right, {H::StarterPack, H::DailyQuest, H::NoAds, H::FriendRefer, H::Kinoa});
  Step(2);
  column->CheckHUDArrowBtns();
  column->scrollRect->set_verticalNormalizedPosition(0);
  Step();  // the scroll view reports the move after Update
  EXPECT_TRUE(Up(column));
  EXPECT_FALSE(Down(column));
  EXPECT_FALSE(column->arrowDirState);
  column->scrollRect->set_verticalNormalizedPosition(1);
  Step();
  EXPECT_TRUE(Down(column));
  EXPECT_TRUE(column->arrowDirState);

  // Without arrows the position is not watched.
  column->canShowArrows = false;
  column->checkcontentPosition();
  column->scrollRect->set_verticalNormalizedPosition(0);
  column->checkcontentPosition();
  EXPECT_TRUE(Down(column));
}

struct FakeStreak : contracts::StreakEvent {
  engine::Event<> start, end;
  engine::Event<>& onStreakFTUE() override { return start; }
  engine::Event<>& onStreakFTUEEnded() override { return end; }
};

TEST_F(SideHudTest, TutorialStepsScrollTheLeftColumnToTheirIcon) {
  auto streak = std::make_shared<FakeStreak>();
  engine().SetService<contracts::StreakEvent>(streak);
  const std::vector<H> events = {H::Leaderboard, H::RuvaneFestival, H::SuperChef,
                                 H::StarHaul,    H::StreakEvent,    H::RaceEvent};
  HUDScrollContent* left = Column(HUDContentSide::Left, events, 4);
  HUDScrollContent* right =
      Column(HUDContentSide::Right, {H::StarterPack, H::DailyQuest, H::NoAds, H::FriendRefer, H::Kinoa});
  Step(2);
  left->CheckHUDArrowBtns();
  right->CheckHUDArrowBtns();
  ASSERT_TRUE(Down(left));
  ASSERT_TRUE(Down(right));

  // The chef challenge's introduction: a down scroll on the left only; both
  // columns stop taking drags.
  Hub::Me().Fire(HudFtueTriggeredSignal{false});
  EXPECT_EQ(left->arrowDir, ArrowDirection::Down);
  EXPECT_EQ(right->arrowDir, ArrowDirection::None);
  EXPECT_FALSE(left->scrollRect->enabled());
  EXPECT_FALSE(right->scrollRect->enabled());
  Step(20);
  EXPECT_EQ(left->arrowDir, ArrowDirection::None);
  EXPECT_TRUE(Up(left));

  // Its end: counted again (dragging back), and a second later the mask is
  // switched off and on so that it clips anew.
  const int enables = MaskOf(left)->enables;
  Hub::Me().Fire(HudFtueEndedTriggeredSignal{});
  EXPECT_TRUE(left->scrollRect->enabled());
  EXPECT_TRUE(right->scrollRect->enabled());
  engine().StepSeconds(0.9f, 0.1f);
  EXPECT_EQ(MaskOf(left)->enables, enables);
  engine().StepSeconds(0.2f, 0.1f);
  EXPECT_EQ(MaskOf(left)->enables, enables + 1);

  // The streak, race and merge icon tutorials scroll up.
  streak->start.Invoke();
  EXPECT_EQ(left->arrowDir, ArrowDirection::Up);
  Step(20);
  left->CheckHUDArrowBtns();
  ASSERT_TRUE(Down(left));
  HUDScrollContent::MergeOnboardingStarted.Invoke();
  EXPECT_EQ(left->arrowDir, ArrowDirection::Up);
  Step(20);
  streak->end.Invoke();
  EXPECT_TRUE(left->scrollRect->enabled());

  // With no arrow shown there is nothing to scroll.
  left->upArrowBtn->SetActive(false);
  left->downArrowBtn->SetActive(false);
  Hub::Me().Fire(HudFtueTriggeredSignal{true});
  EXPECT_EQ(left->arrowDir, ArrowDirection::None);
}

TEST_F(SideHudTest, ADisabledColumnHearsNothingAndTheScreenSwitchHidesItOnTheExteriorScreen) {
  auto streak = std::make_shared<FakeStreak>();
  engine().SetService<contracts::StreakEvent>(streak);
  HUDScrollContent* column = Column(HUDContentSide::Left, {H::Leaderboard});
  Step(2);
  GameObject* root = column->transform()->GetChild(0)->gameObject();
  MenuSystem::OnStateChanged.Invoke(StateID::ExteriorUpgradeState);
  EXPECT_FALSE(root->activeSelf());
  MenuSystem::OnStateChanged.Invoke(StateID::CitySelectionState);
  EXPECT_TRUE(root->activeSelf());

  column->set_enabled(false);
  EXPECT_EQ(Hub::Me().SubscriberCount<CheckHudArrows>(), 0u);
  EXPECT_EQ(Hub::Me().SubscriberCount<CheckHudSignal>(), 0u);
  EXPECT_EQ(Hub::Me().SubscriberCount<UpdateHudSignal>(), 0u);
  EXPECT_EQ(Hub::Me().SubscriberCount<HudFtueTriggeredSignal>(), 0u);
  EXPECT_EQ(Hub::Me().SubscriberCount<HudFtueEndedTriggeredSignal>(), 0u);
  EXPECT_EQ(HUDScrollItem::AEvent.size(), 0u);
  EXPECT_EQ(Global::CheckHUDItems.size(), 0u);
  EXPECT_EQ(MenuSystem::OnStateChanged.size(), 0u);
  EXPECT_EQ(HUDScrollContent::MergeOnboardingStarted.size(), 0u);
  EXPECT_EQ(streak->start.size(), 0u);
  EXPECT_EQ(streak->end.size(), 0u);
  column->set_enabled(true);
  EXPECT_EQ(Hub::Me().SubscriberCount<CheckHudArrows>(), 1u);
  EXPECT_EQ(streak->end.size(), 1u);
}

TEST_F(SideHudTest, TheDailyQuestIconIsScrolledIntoViewAndLiftedAboveTheTutorialOverlay) {
  HUDScrollContent* right =
      Column(HUDContentSide::Right, {H::StarterPack, H::NoAds, H::FriendRefer, H::Kinoa, H::DailyQuest});
  right->content->transform()->GetChild(4)->gameObject()->SetActive(false);  // the icon waits for the tutorial
  Step(2);
  tutorial->playing = true;
  right->CheckHUDArrowBtns();
  EXPECT_EQ(right->dailyQuestIndex, 4) << "noted while a tutorial plays";
  ASSERT_EQ(right->countStep, 1);

  right->dailyQuestAddCanvas();
  // Fifth of five with room for three: lifted by 75 + 8 x 2 + 75 x 1 and a
  // down scroll started.
  EXPECT_NEAR(ContentY(right), 166.0f, 1e-3f);
  EXPECT_EQ(right->arrowDir, ArrowDirection::Down);
  EXPECT_TRUE(Global::canEnableDailyQuestIcon());
  GameObject* icon = right->content->transform()->GetChild(4)->gameObject();
  EXPECT_TRUE(icon->activeSelf());
  auto* iconCanvas = icon->GetComponent<engine::ui::Canvas>();
  ASSERT_NE(iconCanvas, nullptr);
  EXPECT_NE(icon->GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
  EXPECT_FALSE(iconCanvas->overrideSorting()) << "sorted at the end of the frame";
  Step();
  EXPECT_TRUE(iconCanvas->overrideSorting());
  EXPECT_EQ(iconCanvas->sortingLayerName(), "CanvasLayer");
  EXPECT_EQ(iconCanvas->sortingOrder(), 100);

  right->dailyQuestRemoveCanvas();
  Step();
  EXPECT_EQ(icon->GetComponent<engine::ui::Canvas>(), nullptr);
  EXPECT_EQ(icon->GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
  EXPECT_TRUE(icon->activeSelf());

  // Every tutorial seen: the icon is not forced on. The left column only
  // resets its index.
  Global::set_canEnableDailyQuestIcon(false);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::isDailyQuestOpenFromOnBoarding = true;
  icon->SetActive(false);
  right->dailyQuestAddCanvas();
  EXPECT_FALSE(Global::canEnableDailyQuestIcon());
  EXPECT_FALSE(icon->activeSelf());
  HUDScrollContent* left = Column(HUDContentSide::Left, {H::Leaderboard});
  left->dailyQuestIndex = 3;
  left->dailyQuestAddCanvas();
  EXPECT_EQ(left->dailyQuestIndex, 0);
}

}  // namespace
}  // namespace sidehud_test
