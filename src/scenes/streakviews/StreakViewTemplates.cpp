/*
 * Builds the streak event's screens, popups and effects in code. Each template builder returns an
 * inactive root whose component already holds the labels, buttons and rows it works with, its
 * button clicks bound to that component's methods. RegisterStreakViewTemplates ties the builders
 * to the names the screens ask for, so it has to run before a copy is wanted. The ladder's step
 * and the reward tile are reached by name alone, through keys stored in the slider and the reward
 * rows. The HUD icon is no template: it is built straight into the column it is given, with a
 * handler of its own under the HUD.
 */
#include "scenes/streakviews/StreakViewTemplates.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/localisation/UiLocalize.h"
#include "engine/anim/Animator.h"
#include "engine/render/Screen.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "events/streak/ui/StreakEventClaimPopups.h"
#include "events/streak/ui/StreakEventDownloadPopup.h"
#include "events/streak/ui/StreakEventIcon.h"
#include "events/streak/ui/StreakEventLadder.h"
#include "events/streak/ui/StreakEventLostPopups.h"
#include "events/streak/ui/StreakEventMainScreen.h"
#include "events/streak/ui/StreakEventRewardViews.h"
#include "events/streak/ui/StreakEventUi.h"
#include "events/streak/ui/StreakEventUiManager.h"
#include "events/streak/ui/StreakEventWinTrail.h"
#include "scenes/viewkit/RoomFitter.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace streakviews {

using namespace viewkit;
using namespace events::streak::ui;
using K = contracts::StreakEventPopup;
namespace ui = engine::ui;
using engine::ui::RectTransform;

// Makes a message bubble and returns its component, for the caller to store in its view. The
// bubble is left hidden, so that stored reference is how the view gets at it later.
StreakEventTooltip* TooltipBubble(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                  engine::Vector2 at, int fontSize) {
  ui::Image* bubble = Panel(name, parent, size, at, palette::kText);
  auto* tooltip = bubble->gameObject()->AddComponent<StreakEventTooltip>();
  // The text box is 10 units narrower than the bubble on either side and 5 shorter at top and
  // bottom: a 620 x 80 bubble holds a 600 x 70 text. The colours are the panels' in reverse, dark
  // on light, so the bubble stands out from what it covers.
  ui::Text* text =
      Label("TooltipText", T(bubble), {size.x - 20, size.y - 10}, {0, 0}, Style(fontSize, palette::kPanel));
  // No key is given here, since the message depends on why the bubble is shown.
  text->gameObject()->AddComponent<UiLocalize>();
  tooltip->txtTooltip = text;
  bubble->gameObject()->SetActive(false);
  return tooltip;
}

namespace {

// Over the screens; the lost and restored popups over the main screen.
constexpr int kMainSortingOrder = 100;
// The claim effect adds 5 to this and stands at 115, over the claim popups at 110.
constexpr int kOverSortingOrder = 110;

// The parts' templates the screens make copies of.
constexpr const char* kStepTemplate = "Prefabs/StreakEvent/StreakEventSliderLevel";
// Both keys are stored as text in the views and registered at the end of this file. The two uses
// share the constant, so a view can't ask for a name that was never registered.
constexpr const char* kRewardTileTemplate = "Prefabs/StreakEvent/StreakEventRewardView";
// One distance shared by the step's width, the length of its bar, the slider's layout and the
// scroll's sensitivity. Changing it in one of those places alone would part the bars from their
// circles.
constexpr float kStepSpacing = 110;

// A row of reward tiles under `parent`.
StreakEventMileStoneCompleteRewardView* RewardRow(const std::string& name, engine::Transform* parent,
                                                  engine::Vector2 at, float spacing = 96) {
  // Three spacings wide: 288 units at the default 96 and 276 at the step bubble's 92. Both hold
  // three tiles of 88 units (264), and a spacing under 88 would make neighbouring tiles overlap.
  ui::RectTransform* row = Node(name, parent, {spacing * 3, 90}, at);
  auto* view = row->gameObject()->AddComponent<StreakEventMileStoneCompleteRewardView>();
  view->toolTipParent = T(row);
  // This is the tile's template key, not an object. The row starts empty, and its tiles are copies
  // made from that template.
  view->rewardObj = kRewardTileTemplate;
  view->tileSpacing = spacing;
  return view;
}

// The tile has no parent because it is a template to copy from, and it stays inactive so that the
// template itself is never drawn.
engine::GameObject* BuildRewardTile() {
  engine::GameObject* root = Node("StreakEventRewardView", nullptr, {88, 88})->gameObject();
  auto* tile = root->AddComponent<StreakEventRewardView>();
  Panel("Plate", T(root), {88, 88}, {0, 0}, palette::kPanelLight);
  // The amount is large enough to read at 12 pixels on a ladder step's
  // two-reward bubble, drawn at 0.75, on a portrait window's 0.7.
  tile->IconImg = Picture("Icon", T(root), "Icon_Coin", {52, 52}, {0, 12});
  Badge("ValuePlate", T(root), {86, 32}, {0, -26});
  // 24 units x 0.75 x 0.7 comes to 12.6 pixels. A size of 22 would give 11.55 and fall under the
  // 12 pixels wanted.
  tile->rewardValue = Label("Value", T(root), {86, 32}, {0, -26}, Style(24, palette::kText, true));
  root->SetActive(false);
  return root;
}

// One step: the bar from the step before, the circles and marks, the number
// and the reward bubble above.
engine::GameObject* BuildStep() {
  // The root is exactly one spacing wide and its circle stands at x 0, so steps placed one spacing
  // apart have their circles 110 units apart. The children are made from back to front: the bar,
  // the ring, the circles, then the tick and the number.
  engine::GameObject* root = Node("StreakEventSliderLevel", nullptr, {kStepSpacing, 220})->gameObject();
  auto* step = root->AddComponent<StreakEventSliderLevel>();
  // The bar is 60 units long and centred half a spacing to the left, so it runs from x -85 to -25.
  // The circles' edges are at -79 (the step before) and -31 (this one), so each end is tucked 6
  // units under a circle and no gap shows.
  engine::GameObject* bar = Node("Bar", T(root), {kStepSpacing - 50, 16}, {-kStepSpacing / 2, -50})->gameObject();
  Panel("Track", T(bar), {kStepSpacing - 50, 16}, {0, 0}, palette::kTrack);
  ui::Image* fill = Panel("Fill", T(bar), {kStepSpacing - 50, 16}, {0, 0}, palette::kGreen);
  // Filling from the left makes the bar grow from the step before towards this one as the fill
  // amount rises from 0 to 1.
  fill->set_type(ui::Image::Type::Filled);
  fill->set_fillMethod(ui::Image::FillMethod::Horizontal);
  fill->set_fillOrigin(static_cast<int>(ui::Image::OriginHorizontal::Left));
  // The whole bar, track and fill together, so that the step can switch both at once; the fill
  // alone is handed over below for its amount.
  step->sliderParent = bar;
  step->imgSliderFill = fill;
  // At 76 units against the base circle's 62, this shows as a ring 7 units wide around it. The
  // ring, the green and red circles and the tick are all left on in the template: which of them a
  // step shows is for StreakEventSliderLevel to set on its copy.
  step->yellowCircle = Panel("YellowCircle", T(root), {76, 76}, {0, -50}, palette::kLink)->gameObject();
  Panel("BaseCircle", T(root), {62, 62}, {0, -50}, palette::kGrey);
  step->greenCircle = Panel("GreenCircle", T(root), {62, 62}, {0, -50}, palette::kGreen)->gameObject();
  step->redCircle = Panel("RedCircle", T(root), {62, 62}, {0, -50}, palette::kRed)->gameObject();
  step->tickMark = Picture("Tick", T(root), "Icon_Tick", {44, 44}, {0, -50})->gameObject();
  // The number shares the circle's middle with the tick, so the two would lie on top of each other
  // if both were shown.
  step->txtLevelNum = Label("Number", T(root), {60, 44}, {0, -50}, Style(28, palette::kText, true));
  // The bubble over the step, with its rewards.
  ui::Image* bubble = Panel("RewardBubble", T(root), {104, 100}, {0, 50}, palette::kPanelLight);
  // The reward component sits on the bubble itself, so the bubble and its row of tiles can be
  // shown or hidden as one.
  auto* reward = bubble->gameObject()->AddComponent<StreakEventSliderMilestoneReward>();
  reward->rewards = RewardRow("Rewards", T(bubble), {0, 0}, 92);
  step->milestoneReward = reward;
  // A filled step's green circle swells; the current step's ring pulses.
  std::vector<engine::AnimationTrack> atRest = ScaleTracks("GreenCircle", {{0, 1}});
  // Both circles at scale 1. The rest state has to write the two of them, or a ring caught halfway
  // through its pulse, at 1.06 say, would keep that size.
  for (engine::AnimationTrack& t : ScaleTracks("YellowCircle", {{0, 1}})) atRest.push_back(t);
  auto* animator = root->AddComponent<engine::Animator>();
  // The tracks find their circles by child name, so "GreenCircle" and "YellowCircle" must match
  // the names given above. The swell is played once and goes on to Rest, while the ring's pulse
  // loops and doesn't end by itself. CircleIdle is the way out of it: it writes scale 1 to both
  // circles for 0.1 seconds and then goes to Rest.
  animator->set_runtimeAnimatorController(ClipController(
      "StreakEventStep", "Rest",
      {{"GreenCircleSizeIncrease", 0.3f, false, ScaleTracks("GreenCircle", {{0, 1}, {0.15f, 1.25f}, {0.3f, 1}}),
        "Rest"},
       {"CircleCurrentMilestone", 1.0f, true, ScaleTracks("YellowCircle", {{0, 1}, {0.5f, 1.12f}, {1.0f, 1}}), ""},
       {"CircleIdle", 0.1f, false, atRest, "Rest"}},
      atRest));
  step->buttonAnimator = animator;
  root->SetActive(false);
  return root;
}

// The character with its stacks of plates.
StreakEventZuzeAnimationHandler* BuildZuze(engine::Transform* parent, engine::Vector2 at) {
  // Only the figure is animated. The stacks, the dropped plates and the sparkles are separate
  // hidden objects, which the handler turns on as the streak calls for them.
  ui::RectTransform* root = Node("Zuze", parent, {150, 260}, at);
  auto* zuze = root->gameObject()->AddComponent<StreakEventZuzeAnimationHandler>();
  Picture("Figure", T(root), "StreakEvent_Zuze", {130, 170}, {0, -45});
  // The stacks go into the list in rising order, so index 0 holds two plates, index 1 four and
  // index 2 six. The numbers also match the endings of the clip names below (Idle_Plate2,
  // Drop_Plate4 and so on), so another size needs an entry here and two clips there.
  for (int plates : {2, 4, 6}) {
    // Plates are 8 units tall and 11 apart, which leaves 3 units between them. The first stands at
    // y -36 and the sixth at 19, so the tallest stack still fits the holder's 80 units, whose
    // edges are at -40 and 40.
    ui::RectTransform* stack = Node("Plates" + std::to_string(plates), T(root), {110, 80}, {0, 88});
    for (int i = 0; i < plates; ++i)
      Panel("Plate", T(stack), {100, 8}, {0, -36 + 11.0f * static_cast<float>(i)}, palette::kText);
    zuze->plateStacks.emplace_back(Hidden(stack->gameObject()));
  }
  // Three shards at x -50, 0 and 50, level with the foot of the figure, whose lower edge is at y
  // -130.
  ui::RectTransform* dropped = Node("DroppedPlates", T(root), {150, 30}, {0, -120});
  for (int i = 0; i < 3; ++i)
    Panel("Shard", T(dropped), {36, 10}, {-50.0f + 50.0f * static_cast<float>(i), 0}, palette::kText);
  zuze->droppedPlates = Hidden(dropped->gameObject());
  // The sparkles either side of a growing stack.
  for (const float side : {-1.0f, 1.0f}) {
    // The sign of the side picks the name, the place (x -66 or 66) and, below, the handler's
    // field, so one pass makes the left sparkle and the next the right.
    ui::Image* sparkle =
        Panel(side < 0 ? "PlatesAddingLeft" : "PlatesAddingRight", T(root), {28, 28}, {66 * side, 96}, palette::kLink);
    // A decoration must not catch taps meant for what lies under it.
    sparkle->set_raycastTarget(false);
    (side < 0 ? zuze->particleLeftPlatesAdding : zuze->particleRightPlatesAdding) = Hidden(sparkle->gameObject());
  }
  // The figure bobs while it holds its plates and tips over when they drop.
  using engine::AnimatedProperty;
  // The loop ends at the height it starts from, -45, so it repeats without a jump; that is also
  // where the figure is placed above, and the two have to change together. The single key for the
  // tilt looks idle but is needed: a drop leaves the figure leaning by 8 degrees, and this stands
  // it upright when plates are held again.
  const auto bob = [](const char* trigger) {
    return TriggeredClip{trigger,
                         1.2f,
                         true,
                         {Track("Figure", AnimatedProperty::LocalPositionY, {{0, -45}, {0.6f, -40}, {1.2f, -45}}),
                          Track("Figure", AnimatedProperty::LocalEulerZ, {{0, 0}})},
                         ""};
  };
  // The figure leans to 14 degrees while sinking from -45 to -52, then settles at 8 degrees and
  // stays low. The event at 0.8 seconds, the clip's last moment, names the handler's method as
  // text, so its spelling has to stay as it is on both sides.
  const auto drop = [](const char* trigger) {
    return TriggeredClip{trigger,
                         0.8f,
                         false,
                         {Track("Figure", AnimatedProperty::LocalEulerZ, {{0, 0}, {0.3f, 14}, {0.8f, 8}}),
                          Track("Figure", AnimatedProperty::LocalPositionY, {{0, -45}, {0.3f, -52}})},
                         "",
                         {{0.8f, "OnPlateDropAnimationCompeted"}}};
  };
  auto* animator = root->gameObject()->AddComponent<engine::Animator>();
  // The clips for two, four and six plates differ only in their trigger: they move the figure and
  // never the plates. The last list is the resting pose, which writes both height and tilt so that
  // nothing is left over from a bob or a drop.
  animator->set_runtimeAnimatorController(
      ClipController("StreakEventZuze", "Stand",
                     {bob("Idle_Plate2"), bob("Idle_Plate4"), bob("Idle_Plate6"), drop("Drop_Plate2"),
                      drop("Drop_Plate4"), drop("Drop_Plate6")},
                     {Track("Figure", AnimatedProperty::LocalPositionY, {{0, -45}}),
                      Track("Figure", AnimatedProperty::LocalEulerZ, {{0, 0}})}));
  zuze->zuzeAnimator = animator;
  return zuze;
}

// The main screen's panel as made, and the wider, shorter one of a window too
// short to hold it at the popups' readable floor (a phone's short landscape).
constexpr engine::Vector2 kMainPanel{780, 620};
// At a scale of 0.7 this takes 630 x 287 pixels before margins, which a 700 x 320 window can hold.
// The tall panel would need 546 x 434 there and run over the height.
constexpr engine::Vector2 kShortMainPanel{900, 410};

// Lays the main screen out for the window each time its size changes: as
// made where the panel shows whole at the popups' floor (0.7), else the
// shorter panel with the title and timer in one row over the ladder and the
// description beside Play under it. Held to the tall panel, a 700x320 window
// drew it at about 0.5, its two-reward amounts at 9 px.
class StreakMainRoomFitter : public viewkit::RoomFitter<bool> {
  // The measured room is a single bool, true for the short panel, so there are just two layouts to
  // tell apart however the window is resized.
  TRV_COMPONENT(StreakMainRoomFitter, "Corvane.Tarvello.StreakEvent.StreakMainRoomFitter")
 public:
  // The one reference LayOut works from: every part it moves is looked up under this panel, and
  // without it nothing is laid out.
  engine::Ref<RectTransform> panel;

 protected:
  // Whether the window is too short for the tall panel at the floor.
  std::optional<bool> Measure(ui::CanvasScaler& s) override {
    // The window is measured in pixels and set against the reference resolution. LayOut changes
    // neither, so the answer can't swing back and forth with the layout that is in place.
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height())};
    // A window without a size gives no answer, rather than a choice based on a scale of zero.
    // Written as a negated test, it turns away NaN as well.
    if (!(screen.x > 0) || !(screen.y > 0)) return std::nullopt;
    // The tall panel with its margin on both sides. The test always uses the tall one, even while
    // the short one is showing, so that a window that grows again gets it back.
    const engine::Vector2 whole = kMainPanel + engine::Vector2{2 * kPopupMargin, 2 * kPopupMargin};
    const engine::Vector2 reference = s.referenceResolution;
    // The lesser of the two ratios, the scale at which the whole reference resolution fits the
    // window.
    const float base = std::min(screen.x / reference.x, screen.y / reference.y);
    // Both width and height must have room for the panel at the floor scale. The half pixel of
    // slack keeps rounding from failing a window that fits exactly.
    const bool holdsAtFloor = screen.x >= whole.x * kPopupSmallestScaleFactor - 0.5f &&
                              screen.y >= whole.y * kPopupSmallestScaleFactor - 0.5f;
    // Both conditions are needed. A window whose own scale reaches the floor keeps the tall panel
    // whatever the first test says, and so does one drawn at the floor with room for all of it.
    return !holdsAtFloor && base < kPopupSmallestScaleFactor;
  }
  // Places every part in both branches, since the window may go from short to tall and back while
  // the screen is open. A part moved in one branch only would keep the other layout's place after
  // a resize.
  void LayOut(const bool& short_) override {
    RectTransform* p = panel.get();
    if (!p) return;
    auto part = [p](const char* name) -> RectTransform* {
      // Parts are found by name among the panel's children, so the names used here must stay the
      // same as those BuildMainScreen gives them.
      engine::Transform* t = p->transform()->Find(name);
      return t ? RectTransform::Of(t->gameObject()) : nullptr;
    };
    const engine::Vector2 size = short_ ? kShortMainPanel : kMainPanel;
    // The scaler has to be told which panel it must keep whole, margins included. If it still held
    // the tall size, it would go on shrinking the canvas for 620 units of height and the short
    // panel would gain nothing.
    if (ui::CanvasScaler* s = ScalerToRead())
      s->floorKeepsWhole = size + engine::Vector2{2 * kPopupMargin, 2 * kPopupMargin};
    PlaceRect(p, size, {});
    // Worked out from the panel's size, so it serves both layouts: the cross is centred at (372,
    // 292) on the tall panel and at (432, 187) on the short one.
    PlaceRect(part("StreakMainCloseButton"), {64, 64}, {size.x / 2 - 18, size.y / 2 - 18});
    if (short_) {
      // The top row's lowest edge is the info button's, at y 144, and the bottom row's highest is
      // Play's, at -124. The character, the tallest thing in the ladder, spans -120 to 140 with
      // its group at y 10, so it clears both rows by 4 units. Moving or enlarging any of these
      // uses up that room.
      PlaceRect(part("StreakInfoButton"), {56, 56}, {-410, 172});
      PlaceRect(part("Title"), {380, 50}, {-170, 172});
      PlaceRect(part("TimerIcon"), {36, 36}, {90, 172});
      PlaceRect(part("Timer"), {160, 40}, {190, 172});
      PlaceRect(part("Ladder"), {720, 300}, {0, 10});
      PlaceRect(part("Description"), {540, 64}, {-170, -162});
      PlaceRect(part("StreakMainPlayButton"), {280, 76}, {280, -162});
      // The bubble lies right over the description, as wide and a little taller, because the short
      // panel has no free space for it.
      PlaceRect(part("Tooltip"), {540, 72}, {-170, -162});
    } else {
      // The same sizes and places that BuildMainScreen gives the parts when it makes them; a
      // change to one has to be made in the other.
      PlaceRect(part("StreakInfoButton"), {56, 56}, {-340, 262});
      PlaceRect(part("Title"), {520, 60}, {0, 264});
      PlaceRect(part("TimerIcon"), {36, 36}, {-70, 210});
      PlaceRect(part("Timer"), {160, 40}, {30, 210});
      PlaceRect(part("Ladder"), {720, 300}, {0, 30});
      PlaceRect(part("Description"), {720, 64}, {0, -170});
      PlaceRect(part("StreakMainPlayButton"), {280, 76}, {0, -250});
      PlaceRect(part("Tooltip"), {620, 80}, {0, -165});
    }
  }
};

// The panel is narrow enough for a portrait window to draw it at the popups'
// readable floor (0.7); the ladder shows four steps and scrolls for the rest.
// At 1160 units wide a 600x800 window drew it at 0.5, its amounts at 10 px.
// A window too short for it takes the short panel (StreakMainRoomFitter).
engine::GameObject* BuildMainScreen() {
  // The root takes the same prefab name that the screen is registered under. The view component is
  // added before the parts, because the listeners and references below all point to it.
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::mainScreen), kMainSortingOrder, kMainPanel);
  auto* view = c.root->AddComponent<StreakEventMainScreen>();
  LocalisedLabel("Title", T(c.panel), "streakMainTitle", {520, 60}, {0, 264}, Style(36, palette::kText, true));
  Picture("TimerIcon", T(c.panel), "Icon_Clock", {36, 36}, {-70, 210});
  view->txtEventTimer = Label("Timer", T(c.panel), {160, 40}, {30, 210}, Style(26, palette::kText, true));
  ui::Button* info = PictureButton("StreakInfoButton", T(c.panel), "Icon_Help", {56, 56}, {-340, 262});
  info->onClick.AddPersistentListener(view, &StreakEventMainScreen::OnInfoButtonTap);
  view->btnInfo = info;
  ui::Button* cross = CloseCross(c.panel);
  // The room fitter looks the cross up by this name, so it can't keep the one CloseCross gives it.
  cross->gameObject()->set_name("StreakMainCloseButton");
  cross->onClick.AddPersistentListener(view, &StreakEventMainScreen::OnCloseButtonTap);
  view->btnClose = cross;

  // The ladder's group: the character, the row of steps and its arrows.
  ui::RectTransform* group = Node("Ladder", T(c.panel), {720, 300}, {0, 30});
  view->parentObj = group->gameObject();
  // The group's 720 units are shared out along x: the character from -360 to -210, the left arrow
  // from -204 to -152, this viewport from -150 to 300 and the right arrow from 302 to 354. Four
  // steps take 440 of the viewport's 450 units.
  ui::Image* viewport = Panel("Viewport", T(group), {450, 240}, {75, 0}, palette::kClear);
  viewport->gameObject()->AddComponent<ui::RectMask2D>();
  // The row starts with no width, and its pivot is on its left edge so that it grows to the right
  // as it is widened for its steps.
  ui::RectTransform* steps = Node("Steps", T(viewport), {0, 240}, {0, 0}, {0.0f, 0.5f});
  auto* scroll = viewport->gameObject()->AddComponent<ui::ScrollRect>();
  scroll->content = steps;
  scroll->horizontal = true;
  scroll->vertical = false;
  // Clamped stops the row at its first and last step instead of letting it be pulled past them.
  scroll->movementType = ui::ScrollRect::MovementType::Clamped;
  // One unit of wheel movement shifts the row by one step.
  scroll->scrollSensitivity = kStepSpacing;
  auto* slider = group->gameObject()->AddComponent<StreakEventSlider>();
  slider->streakEventSliderLevel = kStepTemplate;
  slider->cointainer = steps;
  slider->viewport = RectTransform::Of(viewport);
  slider->streakMilestoneScroll = scroll;
  slider->stepSpacing = kStepSpacing;
  slider->zuzeAnimHandler = BuildZuze(T(group), {-285, 0});
  ui::Button* left = PictureButton("LadderLeft", T(group), "Icon_ArrowLeft", {52, 52}, {-178, -50});
  left->onClick.AddPersistentListener(slider, &StreakEventSlider::OnProgressLeftArrowButtonTap);
  ui::Button* right = PictureButton("LadderRight", T(group), "Icon_ArrowRight", {52, 52}, {328, -50});
  right->onClick.AddPersistentListener(slider, &StreakEventSlider::OnProgressRightArrowButtonTap);
  slider->btnProgressLeft = left;
  slider->btnProgressRight = right;
  // A held arrow runs along the ladder; a ten-step ladder is crossed in about a second.
  slider->useAutoScroll = true;
  // Ten steps take 1100 units, 650 more than the viewport shows, so at 900 units a second the far
  // end is reached in about 0.7 seconds.
  slider->autoScrollSpeed = 900;
  // Each arrow has this part for being held as well as its click listener for a single tap. The
  // comparison sets the direction: true for the left arrow, false for the right.
  for (ui::Button* arrow : {left, right}) {
    auto* hold = arrow->gameObject()->AddComponent<StreakEventLadderArrow>();
    hold->slider = slider;
    hold->left = arrow == left;
  }
  // The arrows are handed over a second time, as plain objects in a list, so the slider can switch
  // them off together.
  slider->lstGameobjectsToDisable = {engine::Ref<engine::GameObject>(left->gameObject()),
                                     engine::Ref<engine::GameObject>(right->gameObject())};
  view->streakEventSlider = slider;

  LocalisedLabel("Description", T(c.panel), "streakMainText", {720, 64}, {0, -170}, Style(24));
  ui::Button* play =
      TextButton("StreakMainPlayButton", T(c.panel), "streakMainPlay", {280, 76}, {0, -250}, palette::kGreen);
  play->onClick.AddPersistentListener(view, &StreakEventMainScreen::OnPlayButtonTap);
  view->btnPlay = play;
  // The bubble over Play that says why there is nothing to play.
  view->streakEventTooltip = TooltipBubble("Tooltip", T(c.panel), {620, 80}, {0, -165}, 22);
  // Added last, when all the parts it looks up by name are in place. The scaler is the one on the
  // popup's own canvas.
  auto* fitter = c.root->AddComponent<StreakMainRoomFitter>();
  fitter->scaler = c.root->GetComponent<ui::CanvasScaler>();
  fitter->panel = c.panel->rectTransform();
  c.root->SetActive(false);
  return c.root;
}

// The goal screen's ladder: the row of steps alone, without arrows or the
// character, as it stands.
engine::GameObject* BuildGoalsLadder() {
  // Shares StreakEventSlider with the main screen but leaves its scroll, arrow and character
  // fields unset, so code in the slider that uses them has to allow for their absence.
  ui::RectTransform* root = Node("StreakEventSlider", nullptr, {900, 230});
  Panel("Backing", T(root), {900, 150}, {0, -40}, palette::kPanel);
  // Eight steps of 110 units fill the 880 exactly. With no scroll rect here, steps outside the
  // viewport are cut off by the mask and the player can't drag them into view.
  ui::Image* viewport = Panel("Viewport", T(root), {880, 230}, {0, 0}, palette::kClear);
  viewport->gameObject()->AddComponent<ui::RectMask2D>();
  ui::RectTransform* steps = Node("Steps", T(viewport), {0, 230}, {0, 0}, {0.0f, 0.5f});
  auto* slider = root->gameObject()->AddComponent<StreakEventSlider>();
  slider->streakEventSliderLevel = kStepTemplate;
  slider->cointainer = steps;
  slider->viewport = RectTransform::Of(viewport);
  slider->stepSpacing = kStepSpacing;
  root->gameObject()->SetActive(false);
  return root->gameObject();
}

// The page and its cross both call OnCloseButtonTap, so a tap on either has the same effect.
engine::GameObject* BuildInfo() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::infoScreen), kOverSortingOrder, {900, 560});
  auto* view = c.root->AddComponent<StreakEventInfo>();
  // The whole page closes it.
  auto* surface = c.panel->gameObject()->AddComponent<ui::Button>();
  surface->onClick.AddPersistentListener(view, &StreakEventInfo::OnCloseButtonTap);
  view->btnPopup = surface;
  LocalisedLabel("Title", T(c.panel), "streakInfoTitle", {800, 64}, {0, 220}, Style(36, palette::kText, true));
  const char* lines[] = {"streakInfo1", "streakInfo2", "streakInfo3"};
  // The lines stand at y 100, -20 and -140, each 100 units tall with 20 between them. A fourth
  // would reach down to -310, past the panel's lower edge at -280.
  for (int i = 0; i < 3; ++i)
    LocalisedLabel("Line" + std::to_string(i + 1), T(c.panel), lines[i], {800, 100},
                   {0, 100 - 120.0f * static_cast<float>(i)}, Style(26));
  ui::Button* cross = CloseCross(c.panel);
  cross->onClick.AddPersistentListener(view, &StreakEventInfo::OnCloseButtonTap);
  view->btnClose = cross;
  c.root->SetActive(false);
  return c.root;
}

// A busy mark over a claim popup's buttons while the partner answers.
engine::GameObject* Loader(ui::Image* panel, engine::Vector2 at) {
  // Returned hidden, for the popup to show while it waits. Call this after the buttons are made,
  // so that the mark is drawn over them.
  ui::Image* busy = Panel("Loader", T(panel), {120, 50}, at, palette::kTrack);
  Label("Dots", T(busy), {120, 50}, {0, 0}, Style(30, palette::kText, true), "...");
  return Hidden(busy->gameObject());
}

// Two columns centred at x -210 and 210: the reward reached, above Claim, and the next one, above
// Continue. There is no close cross, so those two buttons are the popup's only ways on.
engine::GameObject* BuildMilestoneComplete() {
  // Low enough for a phone's short landscape (700x320) to draw it at 0.7,
  // where at 560 units tall its amounts read 11 pixels.
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::rewardedMilestoneReached), kOverSortingOrder, {900, 400});
  auto* view = c.root->AddComponent<StreakEventMilestoneComplete>();
  LocalisedLabel("Title", T(c.panel), "streakMilestoneTitle", {800, 56}, {0, 162}, Style(36, palette::kText, true));
  LocalisedLabel("Description", T(c.panel), "streakMilestoneText", {800, 60}, {0, 104}, Style(24));
  LocalisedLabel("NowTitle", T(c.panel), "streakMilestoneNow", {360, 36}, {-210, 54}, Style(24, palette::kLink, true));
  LocalisedLabel("NextTitle", T(c.panel), "streakMilestoneNext", {360, 36}, {210, 54}, Style(24, palette::kLink, true));
  // Each row is 288 units wide, so the columns run from -354 to -66 and from 66 to 354 and stay
  // apart.
  view->CurrentReward = RewardRow("CurrentReward", T(c.panel), {-210, -16});
  view->UpcomingReward = RewardRow("UpcomingReward", T(c.panel), {210, -16});
  ui::Button* claim =
      TextButton("StreakClaimButton", T(c.panel), "streakClaim", {300, 76}, {-210, -146}, palette::kGreen);
  claim->onClick.AddPersistentListener(view, &StreakEventMilestoneComplete::OnClaimButtonTap);
  view->btnClaim = claim;
  ui::Button* go =
      TextButton("StreakContinueButton", T(c.panel), "streakContinue", {300, 76}, {210, -146}, palette::kOrange);
  go->onClick.AddPersistentListener(view, &StreakEventMilestoneComplete::OnContinueButtonTap);
  view->btnContinue = go;
  // Claim ends at x -60 and Continue begins at 60, so the 120-unit mark fits the gap between them
  // exactly.
  view->loader = Loader(c.panel, {0, -146});
  c.root->SetActive(false);
  return c.root;
}

// The cross and the claim button both call OnOkButtonTap, so closing the popup does just what
// claiming does and the final reward isn't passed over.
engine::GameObject* BuildEventComplete() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::EventCompleted), kOverSortingOrder, {860, 520});
  auto* view = c.root->AddComponent<StreakEventComplete>();
  LocalisedLabel("Title", T(c.panel), "streakCompleteTitle", {780, 64}, {0, 200}, Style(36, palette::kText, true));
  LocalisedLabel("Description", T(c.panel), "streakCompleteText", {780, 80}, {0, 120}, Style(24));
  view->currentReward = RewardRow("FinalReward", T(c.panel), {0, 10});
  ui::Button* ok =
      TextButton("StreakCompleteClaimButton", T(c.panel), "streakClaim", {300, 76}, {0, -170}, palette::kGreen);
  ok->onClick.AddPersistentListener(view, &StreakEventComplete::OnOkButtonTap);
  view->btnOk = ok;
  ui::Button* cross = CloseCross(c.panel);
  cross->onClick.AddPersistentListener(view, &StreakEventComplete::OnOkButtonTap);
  view->btnClose = cross;
  // Set above the button here, as there is only one: the mark's lower edge is at y -115 and the
  // button's top at -132.
  view->loader = Loader(c.panel, {0, -90});
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildClaimEffect() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::RewardClaim), kOverSortingOrder + 5, {760, 420});
  auto* view = c.root->AddComponent<StreakEventClaimEffect>();
  LocalisedLabel("Title", T(c.panel), "streakComplete3", {680, 64}, {0, 150}, Style(36, palette::kText, true));
  // A plain label with no key, because the view writes this text itself when it knows what was
  // claimed.
  view->txtDescription = Label("Description", T(c.panel), {680, 120}, {0, 30}, Style(26));
  ui::Button* ok = TextButton("StreakClaimEffectOkButton", T(c.panel), "ok", {260, 72}, {0, -140}, palette::kGreen);
  ok->onClick.AddPersistentListener(view, &StreakEventClaimEffect::OnOkButtonTap);
  view->btnOk = ok;
  c.root->SetActive(false);
  return c.root;
}

// The win trail's glow and the hit on the HUD icon.
engine::GameObject* BuildTrailGlow() {
  ui::Image* glow = Panel("StreakEventIconVfx", nullptr, {36, 36}, {0, 0}, palette::kLink);
  // The glow flies across the screen, so it must let taps through to the buttons it passes.
  glow->set_raycastTarget(false);
  glow->gameObject()->SetActive(false);
  return glow->gameObject();
}

engine::GameObject* BuildTrailHit() {
  // Slightly more than half opaque, so the HUD icon can still be seen under the flash.
  ui::Image* hit = Panel("StreakEventIconHitvfx", nullptr, {110, 110}, {0, 0}, {1.0f, 0.84f, 0.30f, 0.55f});
  hit->set_raycastTarget(false);
  hit->gameObject()->SetActive(false);
  return hit->gameObject();
}

engine::GameObject* BuildLost() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::LostStreakEvent), kOverSortingOrder, {760, 500});
  auto* view = c.root->AddComponent<StreakEventStreakLost>();
  LocalisedLabel("Title", T(c.panel), "streakLostTitle", {680, 70}, {0, 180}, Style(36, palette::kText, true));
  LocalisedLabel("Description", T(c.panel), "streakLostText", {680, 130}, {0, 70}, Style(26));
  ui::Button* watch =
      TextButton("StreakWatchAdButton", T(c.panel), "streakLostWatch", {360, 80}, {0, -60}, palette::kGreen);
  watch->onClick.AddPersistentListener(view, &StreakEventStreakLost::OnWatchButtonTap);
  view->btnWatch = watch;
  // The button's own image is kept beside the button, so the view can change its look without
  // searching for it.
  view->btnWatchImg = watch->gameObject()->GetComponent<ui::Image>();
  ui::Button* giveUp =
      TextButton("StreakGiveUpButton", T(c.panel), "streakLostGiveUp", {260, 64}, {0, -170}, palette::kRed, 24);
  // Giving up and the cross both call OnCloseButtonTap. Only this button is stored in btnClose, so
  // a change the view makes through that field doesn't reach the cross.
  giveUp->onClick.AddPersistentListener(view, &StreakEventStreakLost::OnCloseButtonTap);
  view->btnClose = giveUp;
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &StreakEventStreakLost::OnCloseButtonTap);
  // The bubble over the ad button.
  view->streakEventTooltip = TooltipBubble("Tooltip", T(c.panel), {560, 90}, {0, 40}, 22);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildRestored() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::progressRestored), kOverSortingOrder, {720, 440});
  auto* view = c.root->AddComponent<StreakEventStreakRestored>();
  LocalisedLabel("Title", T(c.panel), "streakRestoredTitle", {640, 70}, {0, 150}, Style(36, palette::kText, true));
  LocalisedLabel("Description", T(c.panel), "streakRestoredText", {640, 100}, {0, 60}, Style(26));
  view->txtMilestoneNum = Label("MilestoneNum", T(c.panel), {240, 90}, {0, -40}, Style(60, palette::kText, true));
  ui::Button* play =
      TextButton("StreakRestoredPlayButton", T(c.panel), "streakRestoredPlay", {260, 72}, {0, -150}, palette::kGreen);
  // Play is the one button here: the popup has no cross, so OnPlayButtonTap has to handle its
  // closing too.
  play->onClick.AddPersistentListener(view, &StreakEventStreakRestored::OnPlayButtonTap);
  view->btnPlay = play;
  c.root->SetActive(false);
  return c.root;
}

// The bundle's download popup: the streak's name, the download's progress
// or, without a connection, what the download needs.
engine::GameObject* BuildDownloadPanel() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::DownloadPopup), kOverSortingOrder, {720, 400});
  auto* view = c.root->AddComponent<StreakEventDownloadPopup>();
  LocalisedLabel("Title", T(c.panel), "streakMainTitle", {640, 70}, {0, 130}, Style(32, palette::kText, true));
  // This panel and the offline one below have the same size and place, so only one may be shown at
  // a time. The template starts with the download showing and the offline panel hidden.
  engine::GameObject* downloading = Node("DownloadPanel", T(c.panel), {680, 200}, {0, -20})->gameObject();
  view->progressText = Label("StreakDownloadProgress", T(downloading), {640, 60}, {0, 30}, Style(26));
  view->downloadPanel = downloading;
  engine::GameObject* offline = Node("NoInternetPanel", T(c.panel), {680, 200}, {0, -20})->gameObject();
  LocalisedLabel("Description", T(offline), "downloadNeedsInternet", {640, 120}, {0, 30}, Style(26));
  view->noInternetPanel = offline;
  offline->SetActive(false);
  // The type is spelled out because a pointer to an inherited member carries the base class's
  // type, which could clash with the view's when the compiler deduces it from both arguments.
  CloseCross(c.panel)->onClick.AddPersistentListener<StreakEventDownloadPopup>(
      view, &StreakEventDownloadPopup::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

}  // namespace

// Unlike the builders above, this makes the live icon at once, so calling it twice would give two
// icons and two handlers.
void BuildStreakHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize) {
  ui::Button* button =
      PictureButton("StreakEventIcon", column, "Icon_StreakEvent", {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  engine::GameObject* root = button->gameObject();
  root->AddComponent<HUDScrollItem>()->HUDId = HUDItems::StreakEvent;
  auto* icon = root->AddComponent<StreakEventIcon>();
  button->onClick.AddPersistentListener(icon, &StreakEventIcon::OnTapIcon);

  // Online: the time left under the icon and the streak on its right side,
  // between its own time plate and the one of the icon above (a badge at
  // the top corner stood in that plate while the column's icons overlapped),
  // and inside the column's window (40 units either side of the middle).
  engine::GameObject* active = Node("Active", T(root), {iconSize, iconSize})->gameObject();
  // The plate is centred 4 units above the icon's lower edge and is 30 tall, so it hangs 11 units
  // below the icon. The label has the same size and place and must move with it.
  Badge("TimerPlate", T(active), {iconSize + 20, 30}, {0, -iconSize / 2 + 4});
  icon->txtTimer = Label("Timer", T(active), {iconSize + 20, 30}, {0, -iconSize / 2 + 4}, Style(18));
  // Half the plate's 40 units is taken off, so its right edge is level with the icon's. For an
  // 80-unit icon the centre is at x 20 and the edge at 40, just inside the column's window.
  const engine::Vector2 countAt{iconSize / 2 - 20, 0};
  Badge("CountPlate", T(active), {40, 34}, countAt);
  icon->txtMilestoneNum = Label("MilestoneNum", T(active), {40, 34}, countAt, Style(22, palette::kText, true));
  // Offline: a dimmed face.
  engine::GameObject* offline = Panel("Offline", T(root), {iconSize, iconSize}, {0, 0}, {0, 0, 0, 0.55f})->gameObject();
  offline->SetActive(false);
  // The two faces are lists that the icon switches between, so a part added later to either state
  // has to go under its object or into its list.
  icon->eventActiveState = {engine::Ref<engine::GameObject>(active)};
  icon->eventDisabledState = {engine::Ref<engine::GameObject>(offline)};

  // The bubble beside the icon, towards the screen's middle.
  icon->streakEventTooltip = TooltipBubble("StreakIconTooltip", T(root), {360, 90}, {iconSize / 2 + 190, 0}, 20);
  root->SetActive(false);

  // The handler lives on its own object because the icon starts inactive, and a component on an
  // inactive object gets no updates with which to turn itself on.
  auto* handler = engine::GameObject::Create("StreakEventIconHandler")->AddComponent<StreakEventIconHandler>();
  handler->transform()->SetParent(hud, false);
  handler->streakIcon = root;
  handler->streakEventIcon = icon;
  // The icon belongs to these two screens only; another screen that should have it must be added
  // here.
  handler->allowedStates = {StateID::CitySelectionState, StateID::LevelSelectionState};
}

// A new popup needs a builder and a line here under the same GetPrefabName value that its canvas
// is made with. Registering under a name already taken relies on RegisterTemplateOnce to keep a
// single entry.
void RegisterStreakViewTemplates() {
  RegisterTemplateOnce(kRewardTileTemplate, &BuildRewardTile);
  RegisterTemplateOnce(kStepTemplate, &BuildStep);
  // The trail's keys belong to the handler that spawns the effects, so they are taken from it
  // rather than repeated.
  RegisterTemplateOnce(StreakEventWinTrailEffectHandler::kTrailTemplate, &BuildTrailGlow);
  RegisterTemplateOnce(StreakEventWinTrailEffectHandler::kHitTemplate, &BuildTrailHit);
  RegisterTemplateOnce(GetPrefabName(K::mainScreen), &BuildMainScreen);
  RegisterTemplateOnce(GetPrefabName(K::infoScreen), &BuildInfo);
  RegisterTemplateOnce(GetPrefabName(K::rewardedMilestoneReached), &BuildMilestoneComplete);
  RegisterTemplateOnce(GetPrefabName(K::EventCompleted), &BuildEventComplete);
  RegisterTemplateOnce(GetPrefabName(K::RewardClaim), &BuildClaimEffect);
  RegisterTemplateOnce(GetPrefabName(K::LostStreakEvent), &BuildLost);
  RegisterTemplateOnce(GetPrefabName(K::progressRestored), &BuildRestored);
  RegisterTemplateOnce(GetPrefabName(K::DownloadPopup), &BuildDownloadPanel);
  RegisterTemplateOnce(GetPrefabName(K::MilestoneOnGoals), &BuildGoalsLadder);
}

}  // namespace streakviews
