/*
 * Runs one side column of the menu HUD: sorts its icons, counts how many fit, and shows an up or
 * down arrow when some don't. InitScrollContent orders the children by the asset and refills
 * HUDItemList, which CheckHUDArrowBtns counts against the capacity measured one frame after Start.
 * That check sets countStep, from which StartArrowScroll derives a distance that Update covers
 * frame by frame. Tutorial signals stop dragging and may start the same scroll; the daily quest
 * methods give that icon its own canvas for a while and take it away again.
 */
#include "ui/sidehud/HUDScrollContent.h"

#include <cmath>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/StreakEvent.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "state/global/Global.h"

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

bool TutorialPlaying() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  return tutorial.onBoardingPlaying();
}

}  // namespace

void RegisterHUDScrollContentMethods() {
  using engine::MethodRegistry;
  // The strings are the lookup keys, separate from the C++ names: renaming a method does not
  // rename its key.
  MethodRegistry::Register<HUDScrollContent>("onClickUpArrow", &HUDScrollContent::onClickUpArrow);
  MethodRegistry::Register<HUDScrollContent>("onClickDownArrow", &HUDScrollContent::onClickDownArrow);
  MethodRegistry::Register<HUDScrollContent>("checkcontentPosition", &HUDScrollContent::checkcontentPosition);
  MethodRegistry::Register<HUDScrollContent>("InitScrollContent", &HUDScrollContent::InitScrollContent);
  MethodRegistry::Register<HUDScrollContent>("CheckHUDArrowBtns", &HUDScrollContent::CheckHUDArrowBtns);
  MethodRegistry::Register<HUDScrollContent>("dailyQuestAddCanvas", &HUDScrollContent::dailyQuestAddCanvas);
  MethodRegistry::Register<HUDScrollContent>("dailyQuestRemoveCanvas", &HUDScrollContent::dailyQuestRemoveCanvas);
}

void HUDScrollContent::ResetForTests() { MergeOnboardingStarted.Clear(); }

// The amount is not clamped: 0 gives start, 1 gives end, and values outside that range overshoot.
float HUDScrollContent::LerpPosition(float start, float end, float amt) { return end * amt + (1.0f - amt) * start; }

// --- Life cycle ------------------------------------------------------------------------------

void HUDScrollContent::Start() {
  // Taken before any arrow scroll can move the content, since CheckHUDArrowBtns later puts the
  // column back at this height. Until it is set, that check leaves the position alone.
  if (content) own_.restY = content->transform()->localPosition().y;
  StartCoroutine(MeasureCapacityNextFrame());
  InitScrollContent();
}

void HUDScrollContent::OnEnable() {
  auto& hub = Hub::Me();
  // The handlers fall into three groups: InitScrollContent for a new order, CheckHUDArrowBtns for
  // a new count, and the tutorial handlers. A reorder does not recount, so the arrows wait for
  // their own signal.
  hub.SubscribeSignal<CheckHudArrows>(this, &HUDScrollContent::CheckHUDArrowBtns);
  hub.SubscribeSignal<CheckHudSignal>(this, &HUDScrollContent::InitScrollContent);
  hub.SubscribeSignal<UpdateHudSignal>(this, &HUDScrollContent::InitScrollContent);
  hub.SubscribeSignal(this, &HUDScrollContent::OnHudFtueTriggered);
  hub.SubscribeSignal<HudFtueEndedTriggeredSignal>(this, &HUDScrollContent::OnIconTutorialEnded);
  HUDScrollItem::AEvent.Add(engine::Delegate<>::Bind(this, &HUDScrollContent::CheckHUDArrowBtns));
  Global::CheckHUDItems.Add(engine::Delegate<>::Bind(this, &HUDScrollContent::InitScrollContent));
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &HUDScrollContent::OnScreenChanged));
  MergeOnboardingStarted.Add(engine::Delegate<>::Bind(this, &HUDScrollContent::OnIconTutorialStarted));
  contracts::StreakEvent& streak = contracts::Get<contracts::StreakEvent>();
  streak.onStreakFTUE().Add(engine::Delegate<>::Bind(this, &HUDScrollContent::OnIconTutorialStarted));
  streak.onStreakFTUEEnded().Add(engine::Delegate<>::Bind(this, &HUDScrollContent::OnIconTutorialEnded));
  contracts::RaceEvent& race = contracts::Get<contracts::RaceEvent>();
  race.onRaceFTUE().Add(engine::Delegate<>::Bind(this, &HUDScrollContent::OnIconTutorialStarted));
  race.onRaceFTUEEnded().Add(engine::Delegate<>::Bind(this, &HUDScrollContent::OnIconTutorialEnded));
  if (scrollRect)
    scrollRect->onValueChanged.AddListener(
        engine::Delegate<engine::Vector2>::Bind(this, &HUDScrollContent::OnScrollMoved));
}

void HUDScrollContent::OnDisable() {
  auto& hub = Hub::Me();
  // Each removal mirrors a subscription in OnEnable. The delegates are bound afresh here, so a
  // removal matches by object and method; a handler added above without its pair here would still
  // be registered while the column is disabled.
  hub.UnsubscribeSignal<CheckHudArrows>(this, &HUDScrollContent::CheckHUDArrowBtns);
  hub.UnsubscribeSignal<CheckHudSignal>(this, &HUDScrollContent::InitScrollContent);
  hub.UnsubscribeSignal<UpdateHudSignal>(this, &HUDScrollContent::InitScrollContent);
  hub.UnsubscribeSignal(this, &HUDScrollContent::OnHudFtueTriggered);
  hub.UnsubscribeSignal<HudFtueEndedTriggeredSignal>(this, &HUDScrollContent::OnIconTutorialEnded);
  HUDScrollItem::AEvent.Remove(engine::Delegate<>::Bind(this, &HUDScrollContent::CheckHUDArrowBtns));
  Global::CheckHUDItems.Remove(engine::Delegate<>::Bind(this, &HUDScrollContent::InitScrollContent));
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &HUDScrollContent::OnScreenChanged));
  MergeOnboardingStarted.Remove(engine::Delegate<>::Bind(this, &HUDScrollContent::OnIconTutorialStarted));
  contracts::StreakEvent& streak = contracts::Get<contracts::StreakEvent>();
  streak.onStreakFTUE().Remove(engine::Delegate<>::Bind(this, &HUDScrollContent::OnIconTutorialStarted));
  streak.onStreakFTUEEnded().Remove(engine::Delegate<>::Bind(this, &HUDScrollContent::OnIconTutorialEnded));
  contracts::RaceEvent& race = contracts::Get<contracts::RaceEvent>();
  race.onRaceFTUE().Remove(engine::Delegate<>::Bind(this, &HUDScrollContent::OnIconTutorialStarted));
  race.onRaceFTUEEnded().Remove(engine::Delegate<>::Bind(this, &HUDScrollContent::OnIconTutorialEnded));
  if (scrollRect)
    scrollRect->onValueChanged.RemoveListener(
        engine::Delegate<engine::Vector2>::Bind(this, &HUDScrollContent::OnScrollMoved));
}

// --- Ordering --------------------------------------------------------------------------------

void HUDScrollContent::RebuildItemList() {
  // Hidden icons are listed too, in sibling order, while children without a HUDScrollItem are
  // skipped. An index into this list, such as dailyQuestIndex, is therefore not a sibling index.
  // Missing content leaves the list empty.
  HUDItemList.clear();
  if (!content) return;
  engine::Transform* parent = content->transform();
  for (int i = 0; i < parent->childCount(); ++i)
    if (auto* item = parent->GetChild(i)->GetComponent<HUDScrollItem>()) HUDItemList.emplace_back(item);
}

void HUDScrollContent::InitScrollContent() {
  RebuildItemList();
  // Without the asset the icons keep their present child order, and the list filled above still
  // serves the count.
  if (!HUDItemData) {
    engine::Log::Error("HUD ITEM DATA is NULL ");
    return;
  }
  std::vector<int> order;
  if (contentSide == HUDContentSide::Right) {
    for (Right_HUDItems id : HUDItemData->HUDRightItems) order.push_back(static_cast<int>(id));
  } else {
    for (Left_HUDItems id : HUDItemData->HUDLeftItems) order.push_back(static_cast<int>(id));
  }
  // Each match moves to the next place from the front, so icons the asset doesn't name end up
  // behind the named ones in their old relative order. With children 101, 110, 103 and the order
  // 103, 101, the result is 103, 101, 110.
  sortOrder = 0;
  const std::vector<engine::Ref<HUDScrollItem>> items = HUDItemList;
  for (int entry : order)
    for (const auto& item : items)
      if (item && static_cast<int>(item->HUDId) == entry) item->transform()->SetSiblingIndex(sortOrder++);
  // The moves changed the sibling order, so the list is read again to keep its indices in step
  // with the column.
  RebuildItemList();
}

// --- Capacity ---------------------------------------------------------------------------------

engine::Routine HUDScrollContent::MeasureCapacityNextFrame() {
  // Waits a frame so that the view's height is not read while Start is still running.
  co_yield nullptr;
  MeasureCapacity();
}

void HUDScrollContent::MeasureCapacity() {
  const float pitch = itemSize + spacing;
  // A zero pitch would divide by zero below. Returning here keeps the capacity already held and
  // skips the arrow check.
  if (!view || pitch == 0.0f || !std::isfinite(pitch)) {
    engine::Log::Warning("HUD column '" + gameObject()->name() + "': no view or no icon pitch, capacity kept");
    return;
  }
  const float h = std::fabs(view->rect().height / pitch);
  if (!std::isfinite(h)) return;
  const float whole = std::floor(h);
  // A partly visible icon counts as fitting when its share exceeds kCapacityRoundUp. With itemSize
  // 90, spacing 10 and a view 430 high, h is 4.3: the capacity is 4, or 5 if the threshold lies
  // below 0.3.
  const int capacity = static_cast<int>(whole) + (h - whole > kCapacityRoundUp ? 1 : 0);
  if (contentSide == HUDContentSide::Right) {
    maxItemCapacityRight = capacity;
  } else {
    maxItemCapacityLeft = capacity;
  }
  CheckHUDArrowBtns();
}

int HUDScrollContent::Capacity() const {
  return contentSide == HUDContentSide::Right ? maxItemCapacityRight : maxItemCapacityLeft;
}

// --- Visibility and arrows ----------------------------------------------------------------------

engine::Behaviour* HUDScrollContent::ViewMask() const {
  if (!view) return nullptr;
  // RectMask2D wins when the view has both kinds; with neither, callers get null and leave masking
  // alone.
  if (auto* rectMask = view->GetComponent<engine::ui::RectMask2D>()) return rectMask;
  return view->GetComponent<engine::ui::Mask>();
}

void HUDScrollContent::ShowArrowsPerState() {
  // arrowDirState true means the column can go down, so just one of the two arrows shows at a
  // time.
  SetShown(downArrowBtn, arrowDirState);
  SetShown(upArrowBtn, !arrowDirState);
}

bool HUDScrollContent::AnyArrowShown() const {
  return (upArrowBtn && upArrowBtn->activeSelf()) || (downArrowBtn && downArrowBtn->activeSelf());
}

void HUDScrollContent::CheckHUDArrowBtns() {
  int visible = 0;
  for (const auto& item : HUDItemList)
    if (item && item->gameObject()->activeSelf()) ++visible;
  if (content) {
    engine::Transform* parent = content->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
      engine::GameObject* child = parent->GetChild(i)->gameObject();
      // Active children that aren't HUD items take up room as well. They are missing from
      // HUDItemList, so counting them here doesn't count anything twice.
      if (child->activeSelf() && !child->GetComponent<HUDScrollItem>()) ++visible;
    }
  }
  if (TutorialPlaying()) {
    // Remembers where the daily quest icon stands, because dailyQuestRemoveCanvas finds it by this
    // index.
    for (size_t i = 0; i < HUDItemList.size(); ++i)
      if (HUDItemList[i] && HUDItemList[i]->HUDId == HUDItems::DailyQuest) {
        dailyQuestIndex = static_cast<int>(i);
        break;
      }
  }

  const int capacity = Capacity();
  engine::Behaviour* mask = ViewMask();
  if (visible > capacity) {
    ShowArrowsPerState();
    // The number of icons that don't fit, which sets the length of the next arrow scroll: 7
    // visible with a capacity of 5 gives 2. A column that is exactly full takes the other branch
    // and gets no arrows.
    countStep = visible - capacity;
    canShowArrows = true;
    if (scrollRect) scrollRect->set_enabled(true);
    if (mask) mask->set_enabled(true);
  } else {
    SetShown(upArrowBtn, false);
    SetShown(downArrowBtn, false);
    canShowArrows = false;
    if (scrollRect) scrollRect->set_enabled(false);
    if (mask) mask->set_enabled(false);
    // Nothing left to scroll: the icons stand from the window's top again.
    // Left where a scroll down had put them, an icon that stayed stood above
    // the window, over the counters, once another one hid.
    if (content && own_.restY && arrowDir == ArrowDirection::None) {
      engine::Transform* t = content->transform();
      const engine::Vector3 p = t->localPosition();
      t->set_localPosition({p.x, *own_.restY, p.z});
      // The content is at its top again, so the next overflow starts with the down arrow. While an
      // arrow scroll is running this reset is skipped, as Update is still moving the content.
      arrowDirState = true;
    }
  }
}

// --- Arrow scroll ---------------------------------------------------------------------------------

void HUDScrollContent::StartArrowScroll(ArrowDirection direction) {
  // Each icon beyond the first adds one item and one gap. With countStep 2, spacing 10 and
  // itemSize 90 the distance is kArrowScrollBase + 20 + 90. Going down raises the content's local
  // y, hence the positive sign for Down.
  const float distance = kArrowScrollBase + std::fabs(spacing) * static_cast<float>(countStep) +
                         itemSize * static_cast<float>(countStep - 1);
  arrowDir = direction;
  coverDistance = direction == ArrowDirection::Up ? -distance : distance;
  own_.travelled = 0;
}

void HUDScrollContent::onClickUpArrow() {
  StartArrowScroll(ArrowDirection::Up);
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

void HUDScrollContent::onClickDownArrow() {
  StartArrowScroll(ArrowDirection::Down);
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

void HUDScrollContent::Update() {
  if (arrowDir == ArrowDirection::None) return;
  if (content) {
    engine::Transform* t = content->transform();
    const engine::Vector3 p = t->localPosition();
    // The target moves along with the content, so this is a steady tenth of coverDistance per
    // frame and not an easing: a distance of 200 moves 20 units each frame, at a speed that
    // follows the frame rate.
    t->set_localPosition({p.x, LerpPosition(p.y, p.y + coverDistance, 0.1f), 0.0f});
  }
  // Counts the steps asked for, not the movement achieved, so the limits below are reached even if
  // the content is held in place.
  own_.travelled += std::fabs(coverDistance) * 0.1f;

  const float distance = std::fabs(coverDistance);
  bool atEnd = false;
  if (!content) {
    atEnd = true;
  } else if (scrollRect) {
    const float v = scrollRect->verticalNormalizedPosition();
    // The normalized position is 1 at the top and 0 at the bottom. Testing it together with the
    // direction keeps a downward scroll that starts at the top from ending at once.
    atEnd = (arrowDir == ArrowDirection::Down && v <= kBottomEnd) || (arrowDir == ArrowDirection::Up && v >= kTopEnd);
    // A view that never reports its end stops the scroll all the same.
    if (own_.travelled >= 2.0f * distance) atEnd = true;
  } else {
    // Nothing reports an end: the scroll covers its distance once.
    atEnd = own_.travelled >= distance;
  }
  if (atEnd) {
    arrowDirState = !arrowDirState;
    ShowArrowsPerState();
    arrowDir = ArrowDirection::None;
  }
}

void HUDScrollContent::OnScrollMoved(engine::Vector2) { checkcontentPosition(); }

void HUDScrollContent::checkcontentPosition() {
  // Without overflow both arrows must stay hidden, whatever position the scroll view reports.
  // Between the two ends nothing changes, so the arrows keep their last state.
  if (!canShowArrows || !scrollRect) return;
  const float v = scrollRect->verticalNormalizedPosition();
  if (v <= kBottomEnd) {
    SetShown(upArrowBtn, true);
    SetShown(downArrowBtn, false);
    arrowDirState = false;
  } else if (v >= kTopEnd) {
    SetShown(upArrowBtn, false);
    SetShown(downArrowBtn, true);
    arrowDirState = true;
  }
}

// --- Tutorial ---------------------------------------------------------------------------------------

void HUDScrollContent::DisableDragging() {
  // Holds until a CheckHUDArrowBtns finds more icons than fit and enables the scroll view again.
  // Arrow scrolls still run meanwhile, since Update moves the content's transform itself.
  if (scrollRect) scrollRect->set_enabled(false);
}

void HUDScrollContent::OnHudFtueTriggered(const HudFtueTriggeredSignal& signal) {
  DisableDragging();
  // Both columns stop dragging, but only the left one scrolls. A shown arrow serves as the sign
  // that there is something to scroll.
  if (contentSide != HUDContentSide::Left || !AnyArrowShown()) return;
  StartArrowScroll(signal.useUpArrow ? ArrowDirection::Up : ArrowDirection::Down);
}

void HUDScrollContent::OnIconTutorialStarted() {
  DisableDragging();
  if (contentSide != HUDContentSide::Left || !AnyArrowShown()) return;
  StartArrowScroll(ArrowDirection::Up);
}

void HUDScrollContent::OnIconTutorialEnded() {
  // Recounting restores dragging and the mask if the column still overflows.
  CheckHUDArrowBtns();
  StartCoroutine(RefreshMaskLater());
}

engine::Routine HUDScrollContent::RefreshMaskLater() {
  co_yield engine::WaitForSeconds(kMaskRefreshDelay);
  engine::Behaviour* mask = ViewMask();
  // Switching the mask off and on makes it apply afresh. One that is disabled stays so, because a
  // column whose icons all fit runs without it.
  if (mask && mask->enabled()) {
    mask->set_enabled(false);
    mask->set_enabled(true);
  }
}

void HUDScrollContent::OnScreenChanged(StateID id) {
  if (transform()->childCount() == 0) return;
  // Hides the first child rather than this object, which would run OnDisable and lose the
  // subscription needed to show the column again.
  transform()->GetChild(0)->gameObject()->SetActive(id != StateID::ExteriorUpgradeState);
}

// --- Daily-quest icon above the tutorial overlay ----------------------------------------------------

void HUDScrollContent::dailyQuestAddCanvas() {
  if (contentSide != HUDContentSide::Right) {
    dailyQuestIndex = 0;
    return;
  }
  HUDScrollItem* icon = nullptr;
  int visibleBefore = 0;
  for (size_t i = 0; i < HUDItemList.size(); ++i) {
    HUDScrollItem* item = HUDItemList[i].get();
    if (!item) continue;
    if (item->HUDId == HUDItems::DailyQuest) {
      icon = item;
      dailyQuestIndex = static_cast<int>(i);
      break;
    }
    if (item->gameObject()->activeSelf()) ++visibleBefore;
  }

  if (icon) {
    // The icon's place counted from 1 among the visible ones, including itself even if hidden now,
    // as it may be shown below.
    const int place = visibleBefore + 1;
    const int beyond = place - maxItemCapacityRight;
    if (beyond > 0 && content) {
      engine::Transform* t = content->transform();
      const engine::Vector3 p = t->localPosition();
      // Same formula as StartArrowScroll, but applied in one jump and for this icon only. With 5
      // visible icons before it and a capacity of 4, place is 6 and beyond is 2, giving
      // kArrowScrollBase plus two gaps and one item.
      const float lift = kArrowScrollBase + std::fabs(spacing) * static_cast<float>(beyond) +
                         itemSize * static_cast<float>(beyond - 1);
      t->set_localPosition({p.x, p.y + lift, 0.0f});
      // Scrolls on from the lifted position by a distance based on countStep from the last check,
      // not on beyond; it also plays the tap sound.
      onClickDownArrow();
    }
  }

  const bool tutorialsSeen = Global::isAchievementOnBoardingDone() && Global::isMissionOnBoardingDone() &&
                             Global::isDailyQuestOpenFromOnBoarding;
  if (!tutorialsSeen && !Global::canEnableDailyQuestIcon()) Global::set_canEnableDailyQuestIcon(true);

  engine::ui::Canvas* canvas = nullptr;
  if (icon) {
    engine::GameObject* go = icon->gameObject();
    canvas = go->GetComponent<engine::ui::Canvas>();
    if (!canvas) canvas = go->AddComponent<engine::ui::Canvas>();
    // A nested canvas needs its own raycaster for the icon to receive taps. Parts already on the
    // icon are reused, so a second call adds no duplicates.
    if (!go->GetComponent<engine::ui::GraphicRaycaster>()) go->AddComponent<engine::ui::GraphicRaycaster>();
  }
  if (content && !content->gameObject()->activeInHierarchy()) content->gameObject()->SetActive(true);
  if (icon && Global::canEnableDailyQuestIcon()) icon->gameObject()->SetActive(true);
  if (canvas) StartCoroutine(LiftAboveOverlay(engine::Ref<engine::Component>(canvas)));
}

engine::Routine HUDScrollContent::LiftAboveOverlay(engine::Ref<engine::Component> target) {
  // By the end of the frame the canvas may have been destroyed, so it travels as a Ref and is
  // checked again after the wait.
  co_yield engine::WaitForEndOfFrame{};
  auto* canvas = dynamic_cast<engine::ui::Canvas*>(target.get());
  if (!canvas) co_return;
  // Without the override a nested canvas takes its parent's sorting, and the layer and order set
  // next would have no effect.
  canvas->set_overrideSorting(true);
  canvas->set_sortingLayerName("CanvasLayer");
  canvas->set_sortingOrder(100);
}

void HUDScrollContent::dailyQuestRemoveCanvas() {
  // The list may have been rebuilt since the index was stored, so the range is checked before use.
  if (dailyQuestIndex < 0 || dailyQuestIndex >= static_cast<int>(HUDItemList.size())) return;
  HUDScrollItem* icon = HUDItemList[dailyQuestIndex].get();
  if (!icon) return;
  engine::GameObject* go = icon->gameObject();
  // The raycaster works through the canvas, so it goes first.
  if (auto* raycaster = go->GetComponent<engine::ui::GraphicRaycaster>()) engine::Destroy(raycaster);
  if (auto* canvas = go->GetComponent<engine::ui::Canvas>()) engine::Destroy(canvas);
  // Turning the icon off and on makes its components run their disable and enable steps without
  // the extra canvas. It ends up active even if it was hidden before.
  go->SetActive(false);
  go->SetActive(true);
}
