/*
 * Shows tutorial steps over the merge event's scene and keeps the objects they point at above the
 * dimmed screen. A show signal fills in the overlay's parts, raises the step's objects, lays out
 * the dialog around them and places the hand; a hide signal or disabling the handler lowers the
 * objects again. ftueTargets_ links these stages: Raise fills it, LowerAllBut trims it and
 * PlaceDialog reads it, so raising has to come before the layout. showing_ remembers that a step
 * has the back key turned off.
 */
#include "scenes/mergegame/MergeEventOnboarding.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "core/signals/SignalManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiModule.h"
#include "scenes/viewkit/ViewKit.h"

namespace mergegame {

using namespace viewkit;
namespace ui = engine::ui;
namespace sig = Corvane::Modules::MergeEvent::Signals;
using Vessik::Core::SignalSystem::SignalManager;

namespace {

// Raised objects draw above the overlay's blocker and its text.
constexpr int kRaisedOrder = MergeEventOnboardingHandler::kSortingOrder + 2;
constexpr float kHandNudge = 30;

// The guide and the sentence across the screen's width, at its top or bottom.
constexpr engine::Vector2 kWideGroup{1280, 280};
// The guide, 190 wide at -470, ends at -375 and the box, 820 wide at 60, starts at -350, which
// leaves 25 between them. Changing one size or offset means checking the other.
constexpr engine::Vector2 kWideGuide{190, 260};
constexpr engine::Vector2 kWideGuideAt{-470, 0};
constexpr engine::Vector2 kWideBox{820, 170};
constexpr engine::Vector2 kWideBoxAt{60, -20};
// Inside the box, 170 high, the text spans -28 to 72 and the continue line -75 to -35, so a taller
// text would run into the line.
constexpr engine::Vector2 kWideText{780, 100};
constexpr engine::Vector2 kWideTextAt{0, 22};
constexpr engine::Vector2 kWideContinue{600, 40};
constexpr engine::Vector2 kWideContinueAt{0, -55};
constexpr float kUnderTheCounters = 330;
// On a landscape window the middle belongs to the level's board and the top
// to its counters: the sentence stands in a side column under the counters,
// narrower and wrapping, the guide under it.
constexpr engine::Vector2 kColumnGroup{440, 380};
constexpr float kColumnMargin = 10;
// The column group is 380 high and split in halves: the box fills the upper 190 and the guide the
// lower 190.
constexpr engine::Vector2 kColumnGuide{140, 190};
constexpr engine::Vector2 kColumnGuideAt{-130, -95};
constexpr engine::Vector2 kColumnBox{440, 190};
constexpr engine::Vector2 kColumnBoxAt{0, 95};
constexpr engine::Vector2 kColumnText{410, 110};
constexpr engine::Vector2 kColumnTextAt{0, 25};
constexpr engine::Vector2 kColumnContinue{420, 40};
constexpr engine::Vector2 kColumnContinueAt{0, -62};

// Parts are optional: a missing one, or one without a RectTransform, is skipped.
void Place(engine::GameObject* part, engine::Vector2 size, engine::Vector2 at) {
  if (!part) return;
  if (auto* rect = part->GetComponent<ui::RectTransform>()) {
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(at);
  }
}

// Compares the two rectangles in world space. A missing rectangle counts as no overlap, so it
// can't rule out a place for the dialog.
bool Overlaps(ui::RectTransform* a, ui::RectTransform* b) {
  if (!a || !b) return false;
  const auto p = a->GetWorldCorners();
  const auto q = b->GetWorldCorners();
  // Corners 0 and 2 are opposite each other, but a guide mirrored by a negative scale swaps its
  // left and right; min and max put them back in order.
  const float aLeft = std::min(p[0].x, p[2].x), aRight = std::max(p[0].x, p[2].x);
  const float aLow = std::min(p[0].y, p[2].y), aHigh = std::max(p[0].y, p[2].y);
  const float bLeft = std::min(q[0].x, q[2].x), bRight = std::max(q[0].x, q[2].x);
  const float bLow = std::min(q[0].y, q[2].y), bHigh = std::max(q[0].y, q[2].y);
  // Strict comparisons: rectangles that only share an edge, such as 0 to 10 and 10 to 20, don't
  // overlap.
  return aLeft < bRight && bLeft < aRight && aLow < bHigh && bLow < aHigh;
}

}  // namespace

void MergeEventOnboardingHandler::OnEnable() {
  SignalManager::Me().SubscribeSignal(this, &MergeEventOnboardingHandler::OnShowFtueSignalListener);
  SignalManager::Me().SubscribeSignal(this, &MergeEventOnboardingHandler::OnHideFtueSignalListener);
}

void MergeEventOnboardingHandler::OnDisable() {
  SignalManager::Me().UnsubscribeSignal(this, &MergeEventOnboardingHandler::OnShowFtueSignalListener);
  SignalManager::Me().UnsubscribeSignal(this, &MergeEventOnboardingHandler::OnHideFtueSignalListener);
  // Once unsubscribed, the handler gets no hide signal for the step on view. isBackDisabled is
  // static, so without this the back key would stay off after the overlay is gone.
  if (showing_) {
    LowerAll();
    MenuSystem::isBackDisabled = false;
    showing_ = false;
  }
}

// May be called again without a hide in between, for the next step or the same one, so it sets
// each part on or off rather than counting on a hidden overlay.
void MergeEventOnboardingHandler::OnShowFtueSignalListener(const sig::FtueSignal& step) {
  MenuSystem::isBackDisabled = true;
  showing_ = true;
  if (groupCharacter) {
    groupCharacter->SetActive(step.showCharacter);
    if (step.isFlipped) {
      engine::Vector3 scale = groupCharacter->transform()->localScale();
      // Negating the absolute value keeps a repeated flip flipped: both 1 and -1 give -1.
      scale.x = -std::abs(scale.x);
      groupCharacter->transform()->set_localScale(scale);
    }
  }
  const bool blocked = step.blockerType != Corvane::Modules::MergeEvent::BlockerType::None;
  // A tap-to-continue step takes its tap anywhere: the blocker is its area.
  if (groupBlocker) groupBlocker->SetActive(blocked || step.showTapToContinue);
  if (normalBlocker) {
    engine::Color tint = normalBlocker->color();
    // A step that only waits for a tap gets a fully transparent blocker, which still takes the
    // tap. Only the alpha changes; the colour stays.
    tint.a = blocked ? step.opacity : 0.0f;
    normalBlocker->set_color(tint);
  }
  if (tapToContinue) tapToContinue->SetActive(step.showTapToContinue);
  std::string text = step.dialogLocKey.empty() ? std::string() : Localization::Get(step.dialogLocKey);
  // A lookup that returns the key itself is treated as having no translation, and the step's own
  // wording is used. If that is empty too, the box is hidden below.
  if (text.empty() || text == step.dialogLocKey) text = step.dialog;
  if (ftueText) ftueText->set_text(text);
  if (dialog) dialog->SetActive(!text.empty());

  // What this step raises; what the step before raised stays up when this
  // one raises it too (the same step again on a resized window): a canvas
  // taken away goes only at the frame's end, and raising over it would leave
  // the object under the blocker.
  std::vector<engine::GameObject*> raise;
  for (const engine::Ref<engine::GameObject>& target : step.targets)
    if (target) raise.push_back(target.get());
  // Paths are looked up anew for each step; one that matches no object is passed over.
  for (const std::string& path : step.objectsToHighlights)
    if (!path.empty())
      if (engine::GameObject* found = engine::GameObject::Find(path)) raise.push_back(found);
  LowerAllBut(raise);
  // An object named both as a target and by path is raised once, since Raise ignores what it
  // already holds.
  for (engine::GameObject* target : raise) Raise(target);

  // Has to follow the raising and the switching on of parts, because the layout reads both the
  // raised objects and which parts are active.
  PlaceDialog();

  if (handObject) {
    // A step may ask for the hand and have no object for it; the hand then stays hidden.
    engine::GameObject* onto = step.handTapObject.get();
    const bool shown = step.showHand && onto;
    handObject->SetActive(shown);
    if (shown) {
      // The fingertip (the picture's top-left) on the object's middle.
      engine::Vector3 at = onto->transform()->position();
      // An object at (100, 200) puts the hand at (130, 170), and a step offset of (10, -5) moves
      // it on to (140, 165).
      at.x += kHandNudge;
      at.y -= kHandNudge;
      if (step.handOffset) {
        at.x += step.handOffset->x;
        at.y += step.handOffset->y;
      }
      handObject->transform()->set_position(at);
    }
  }
}

// Tries the right column, then the left, on a landscape window, and falls back to the wide layout
// when neither is clear or the window isn't landscape.
void MergeEventOnboardingHandler::PlaceDialog() {
  if (!dialogGroup) return;
  const auto layOut = [this](engine::Vector2 edge, engine::Vector2 at, bool column) {
    // Anchors and pivot share one point, so the group hangs from that edge or corner and the
    // position is its inset: (1, 0) with (-10, 10) sits 10 in from the bottom right corner.
    dialogGroup->set_anchorMin(edge);
    dialogGroup->set_anchorMax(edge);
    dialogGroup->set_pivot(edge);
    dialogGroup->set_sizeDelta(column ? kColumnGroup : kWideGroup);
    dialogGroup->set_anchoredPosition(at);
    Place(groupCharacter.get(), column ? kColumnGuide : kWideGuide, column ? kColumnGuideAt : kWideGuideAt);
    Place(dialog.get(), column ? kColumnBox : kWideBox, column ? kColumnBoxAt : kWideBoxAt);
    if (ftueText) Place(ftueText->gameObject(), column ? kColumnText : kWideText, column ? kColumnTextAt : kWideTextAt);
    Place(tapToContinue.get(), column ? kColumnContinue : kWideContinue, column ? kColumnContinueAt : kWideContinueAt);
    // The label inside has a size of its own and doesn't follow its parent, so it is resized too.
    if (tapToContinue)
      for (int i = 0; i < tapToContinue->transform()->childCount(); ++i)
        Place(tapToContinue->transform()->GetChild(i)->gameObject(), column ? kColumnContinue : kWideContinue, {0, 0});
  };
  if (engine::Screen::width() > engine::Screen::height()) {
    // The first side column whose sentence and guide keep clear of the
    // step's objects.
    std::vector<ui::RectTransform*> parts;
    // Hidden parts don't count: a step without the guide only needs room for its sentence.
    for (engine::GameObject* part : {dialog.get(), groupCharacter.get()})
      if (part && part->activeSelf())
        if (auto* rect = part->GetComponent<ui::RectTransform>()) parts.push_back(rect);
    for (const auto& [edge, at] : {std::pair{engine::Vector2{1, 0}, engine::Vector2{-kColumnMargin, kColumnMargin}},
                                   std::pair{engine::Vector2{0, 0}, engine::Vector2{kColumnMargin, kColumnMargin}}}) {
      layOut(edge, at, true);
      // The world corners must reflect the layout just set; otherwise the overlap test would judge
      // the previous position.
      ui::UiModule::UpdateLayout();
      // With no raised objects this is true at once, so the right column is taken.
      const bool clear = std::none_of(ftueTargets_.begin(), ftueTargets_.end(), [&parts](const auto& target) {
        auto* rect = target ? target->template GetComponent<ui::RectTransform>() : nullptr;
        return std::any_of(parts.begin(), parts.end(),
                           [rect](ui::RectTransform* part) { return Overlaps(part, rect); });
      });
      if (clear) return;
    }
  }
  // Across the screen, in its upper part (under the top bar and the level's
  // counters) when what the step points at is in the lower half.
  bool atTop = false;
  // One raised object below the overlay's middle is enough to send the dialog to the top, even if
  // others are above it.
  for (const engine::Ref<engine::GameObject>& target : ftueTargets_)
    if (target && target->transform()->position().y < transform()->position().y) atTop = true;
  layOut({0.5f, atTop ? 1.0f : 0.0f}, {0, atTop ? -kUnderTheCounters : 0.0f}, false);
}

// Can arrive with no step on view. The back key is given back only if a step took it, so a stray
// hide doesn't turn it on while something else holds it off.
void MergeEventOnboardingHandler::OnHideFtueSignalListener(const sig::HideFtueSignal& hide) {
  if (groupBlocker) groupBlocker->SetActive(false);
  if (groupCharacter) groupCharacter->SetActive(false);
  if (tapToContinue) tapToContinue->SetActive(false);
  if (dialog) dialog->SetActive(false);
  if (handObject) handObject->SetActive(false);
  LowerAll();
  (void)hide;
  if (showing_) MenuSystem::isBackDisabled = false;
  showing_ = false;
}

// The blocker's button also receives taps on steps that merely block the screen; those end here
// because their continue line is off.
void MergeEventOnboardingHandler::CheckAndGoToNextStep() {
  if (tapToContinue && tapToContinue->activeInHierarchy())
    SignalManager::Me().Fire(sig::TryToCheckNextFtueAndRunSignal{});
}

// Gives the object a canvas and raycaster of its own and records it, so that lowering can take
// both away again.
void MergeEventOnboardingHandler::Raise(engine::GameObject* target) {
  if (std::any_of(ftueTargets_.begin(), ftueTargets_.end(),
                  [target](const engine::Ref<engine::GameObject>& t) { return t.get() == target; }))
    return;
  // Such an object isn't recorded: lowering leaves its canvas in place and PlaceDialog doesn't
  // steer around it.
  if (target->GetComponent<ui::Canvas>()) return;  // draws on its own canvas already
  auto* canvas = target->AddComponent<ui::Canvas>();
  // A nested canvas follows its parent's order unless it overrides sorting. With 62 the object
  // draws over the overlay at 60 and under the hand at 63.
  canvas->set_overrideSorting(true);
  canvas->set_sortingOrder(kRaisedOrder);
  // The parent canvas's raycaster doesn't cover a nested canvas, so without this one the raised
  // object would be visible but take no taps.
  target->AddComponent<ui::GraphicRaycaster>();
  ftueTargets_.emplace_back(target);
}

void MergeEventOnboardingHandler::LowerAll() { LowerAllBut({}); }

// Strips the added components from each recorded object not in kept, and forgets objects that no
// longer exist. Kept ones hold on to their canvas and their place in the list.
void MergeEventOnboardingHandler::LowerAllBut(const std::vector<engine::GameObject*>& kept) {
  std::vector<engine::Ref<engine::GameObject>> still;
  for (const engine::Ref<engine::GameObject>& target : ftueTargets_) {
    if (!target) continue;
    if (std::find(kept.begin(), kept.end(), target.get()) != kept.end()) {
      still.push_back(target);
      continue;
    }
    // The raycaster depends on the canvas, so it goes first.
    if (auto* raycaster = target->GetComponent<ui::GraphicRaycaster>()) engine::Destroy(raycaster);
    if (auto* canvas = target->GetComponent<ui::Canvas>()) engine::Destroy(canvas);
  }
  ftueTargets_ = std::move(still);
}

// Creates the whole overlay once and hands its parts to the handler; steps later only switch, fill
// and move them.
MergeEventOnboardingHandler* BuildMergeOnboarding() {
  ui::Canvas* canvas = RootCanvas("MergeEventOnboarding", MergeEventOnboardingHandler::kSortingOrder);
  auto* handler = canvas->gameObject()->AddComponent<MergeEventOnboardingHandler>();
  engine::Transform* root = T(canvas);

  ui::RectTransform* blockerArea = Fill("MergeFtueBlocker", root);
  ui::Image* blocker = blockerArea->gameObject()->AddComponent<ui::Image>();
  blocker->set_color({0, 0, 0, 0.5f});
  auto* tap = blockerArea->gameObject()->AddComponent<ui::Button>();
  // One button over the full screen serves all steps; the handler decides whether a tap counts.
  tap->onClick.AddPersistentListener(handler, &MergeEventOnboardingHandler::CheckAndGoToNextStep);
  handler->groupBlocker = blockerArea->gameObject();
  handler->normalBlocker = blocker;

  // The guide and the sentence at the bottom, clear of the frame's top bar
  // (laid out again for each step).
  ui::RectTransform* group = Node("MergeFtueDialogGroup", root, kWideGroup, {0, 0}, {0.5f, 0.0f});
  handler->dialogGroup = group;
  ui::Image* guide = Picture("MergeFtueCharacter", T(group), "Goal_Character", kWideGuide, kWideGuideAt);
  handler->groupCharacter = guide->gameObject();
  ui::Image* box = Panel("MergeFtueDialog", T(group), kWideBox, kWideBoxAt, palette::kPanelLight);
  handler->ftueText = Label("MergeFtueText", T(box), kWideText, kWideTextAt, Style(32, palette::kText, true));
  // The text and the continue line are children of the box, so hiding the box hides them as well.
  handler->dialog = box->gameObject();
  // "Tap to continue" under the sentence, in the box.
  ui::RectTransform* cont = Node("MergeFtueTapToContinue", T(box), kWideContinue, kWideContinueAt);
  LocalisedLabel("MergeFtueTapToContinueText", T(cont), "mergeFtueTapToContinue", kWideContinue, {0, 0},
                 Style(28, palette::kLink));
  handler->tapToContinue = cont->gameObject();
  ui::Image* hand = Picture("MergeFtueHand", root, "Tutorial_Hand", {90, 90});
  handler->handObject = hand->gameObject();
  // Over the raised objects it points at.
  auto* handCanvas = hand->gameObject()->AddComponent<ui::Canvas>();
  handCanvas->set_overrideSorting(true);
  handCanvas->set_sortingOrder(kRaisedOrder + 1);
  for (engine::GameObject* part : {handler->groupBlocker.get(), handler->groupCharacter.get(), handler->dialog.get(),
                                   handler->tapToContinue.get(), handler->handObject.get()})
    part->SetActive(false);
  return handler;
}

}  // namespace mergegame
