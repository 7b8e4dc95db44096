#pragma once
// One side column of feature icons on the menu HUD (events on the left, offers
// and features on the right). The column orders its icons by the HUD order
// asset, counts the visible ones and, when more are shown than fit, shows an
// up or a down arrow that scrolls the column by the hidden part. Tutorial
// steps that point at an icon scroll the column so that the icon shows, and
// the daily-quest icon can be lifted above the tutorial's dark overlay.
//
// The column listens, while enabled, to the signals CheckHudArrows,
// CheckHudSignal, UpdateHudSignal, HudFtueTriggeredSignal and
// HudFtueEndedTriggeredSignal on the signal hub, to HUDScrollItem::AEvent,
// Global::CheckHUDItems, MenuSystem::OnStateChanged,
// HUDScrollContent::MergeOnboardingStarted, the streak and race events'
// tutorial events (contracts::StreakEvent, contracts::RaceEvent) and its own scroll view's position change
// (checkcontentPosition); it drops every one of them when disabled.
//
// Deliberate choices:
//   - the capacity read from the view is skipped (the set capacity stays, with
//     a warning) when itemSize + spacing is 0 or the view is missing, instead
//     of dividing by zero; after it is read the arrows are counted again;
//   - an arrow scroll also ends once it has travelled twice its distance (a
//     scroll view that never reports its end), or once it has covered its
//     distance when the column has no scroll view, instead of moving the
//     icons off the screen for ever.
//
// Main thread only.

#include <memory>
#include <optional>
#include <vector>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"
#include "ui/sidehud/SideHudSignals.h"

class HUDScrollContent : public engine::Behaviour {
  TRV_COMPONENT(HUDScrollContent, "HUDScrollContent")

  // Raised by the tutorial when the merge event's icon tutorial begins.
  static inline engine::Event<> MergeOnboardingStarted;
  static void ResetForTests();

  // Base of an arrow scroll's distance, in the column's units.
  static constexpr float kArrowScrollBase = 75.0f;
  // Scroll view positions (1 top, 0 bottom) that count as an end.
  static constexpr float kBottomEnd = 0.05f;
  static constexpr float kTopEnd = 0.95f;
  // A fractional capacity above this counts as one more icon.
  static constexpr float kCapacityRoundUp = 0.85f;
  // Scaled seconds after a tutorial's end before the mask clips anew.
  static constexpr float kMaskRefreshDelay = 1.0f;

  // --- Set in the scene --------------------------------------------------------------
  // The order asset; missing: the scene's order stays (with an error).
  std::shared_ptr<const HUDOrderData> HUDItemData;
  HUDContentSide contentSide = HUDContentSide::Left;
  // Parent of the icons, moved when scrolling.
  engine::Ref<engine::ui::RectTransform> content;
  // The visible window; carries a RectMask2D (or a Mask).
  engine::Ref<engine::ui::RectTransform> view;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::GameObject> upArrowBtn;
  engine::Ref<engine::GameObject> downArrowBtn;

  // --- State -----------------------------------------------------------------------------
  // The icons, in the order of content's children.
  std::vector<engine::Ref<HUDScrollItem>> HUDItemList;
  ArrowDirection arrowDir = ArrowDirection::None;
  int sortOrder = 0;
  // Visible icons beyond the capacity.
  int countStep = 0;
  // Distance of the running arrow scroll.
  float coverDistance = 0;
  bool canShowArrows = false;
  // Height of one icon and the spacing between icons (its absolute value is
  // used for distances).
  float itemSize = 75.0f;
  float spacing = -8.0f;
  int maxItemCapacityLeft = 4;
  int maxItemCapacityRight = 3;
  // True: the down arrow is the one shown; false: the up arrow.
  bool arrowDirState = true;
  // Position of the daily-quest icon in HUDItemList.
  int dailyQuestIndex = 0;

  // Re-orders content's icons by the order asset.
  void InitScrollContent();
  // Counts the visible icons; shows the arrows, the dragging and the mask
  // when more are shown than fit, else hides them.
  void CheckHUDArrowBtns();
  // The arrow buttons: start an arrow scroll, with the tap sound.
  void onClickUpArrow();
  void onClickDownArrow();
  // The scroll view's position changed: swaps the arrows at either end.
  void checkcontentPosition();
  // Tutorial steps on the daily-quest icon (right column).
  void dailyQuestAddCanvas();
  void dailyQuestRemoveCanvas();
  // The capacity of the column's side from the view's height.
  void MeasureCapacity();

  // end x amt + (1 - amt) x start.
  static float LerpPosition(float start, float end, float amt);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void RebuildItemList();
  void StartArrowScroll(ArrowDirection direction);
  void ShowArrowsPerState();
  bool AnyArrowShown() const;
  void DisableDragging();
  int Capacity() const;
  engine::Behaviour* ViewMask() const;
  engine::Routine MeasureCapacityNextFrame();
  engine::Routine RefreshMaskLater();
  engine::Routine LiftAboveOverlay(engine::Ref<engine::Component> canvas);

  void OnHudFtueTriggered(const HudFtueTriggeredSignal& signal);
  void OnIconTutorialStarted();
  void OnIconTutorialEnded();
  void OnScreenChanged(StateID id);
  void OnScrollMoved(engine::Vector2 position);

  // What belongs to this column alone: a copy starts without it.
  struct PerObject {
    float travelled = 0;
    // The content's place when it started: the icons from the window's top.
    std::optional<float> restY;
    PerObject() = default;
    PerObject(const PerObject&) {}
    PerObject& operator=(const PerObject&) { return *this; }
  };
  PerObject own_;
};

// Registers the column's operations that buttons call by name
// ("onClickUpArrow", "onClickDownArrow", "dailyQuestAddCanvas", ...).
// Calling it again is harmless.
void RegisterHUDScrollContentMethods();
