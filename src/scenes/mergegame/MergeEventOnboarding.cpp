#include "scenes/mergegame/MergeEventOnboarding.h"

#include <algorithm>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "core/signals/SignalManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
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

}  // namespace

void MergeEventOnboardingHandler::OnEnable() {
  SignalManager::Me().SubscribeSignal(this, &MergeEventOnboardingHandler::OnShowFtueSignalListener);
  SignalManager::Me().SubscribeSignal(this, &MergeEventOnboardingHandler::OnHideFtueSignalListener);
}

void MergeEventOnboardingHandler::OnDisable() {
  SignalManager::Me().UnsubscribeSignal(this, &MergeEventOnboardingHandler::OnShowFtueSignalListener);
  SignalManager::Me().UnsubscribeSignal(this, &MergeEventOnboardingHandler::OnHideFtueSignalListener);
  if (showing_) {
    LowerAll();
    MenuSystem::isBackDisabled = false;
    showing_ = false;
  }
}

void MergeEventOnboardingHandler::OnShowFtueSignalListener(const sig::FtueSignal& step) {
  MenuSystem::isBackDisabled = true;
  showing_ = true;
  if (groupCharacter) {
    groupCharacter->SetActive(step.showCharacter);
    if (step.isFlipped) {
      engine::Vector3 scale = groupCharacter->transform()->localScale();
      scale.x = -std::abs(scale.x);
      groupCharacter->transform()->set_localScale(scale);
    }
  }
  const bool blocked = step.blockerType != Corvane::Modules::MergeEvent::BlockerType::None;
  // A tap-to-continue step takes its tap anywhere: the blocker is its area.
  if (groupBlocker) groupBlocker->SetActive(blocked || step.showTapToContinue);
  if (normalBlocker) {
    engine::Color tint = normalBlocker->color();
    tint.a = blocked ? step.opacity : 0.0f;
    normalBlocker->set_color(tint);
  }
  if (tapToContinue) tapToContinue->SetActive(step.showTapToContinue);
  std::string text = step.dialogLocKey.empty() ? std::string() : Localization::Get(step.dialogLocKey);
  if (text.empty() || text == step.dialogLocKey) text = step.dialog;
  if (ftueText) ftueText->set_text(text);
  if (dialog) dialog->SetActive(!text.empty());

  LowerAll();
  for (const engine::Ref<engine::GameObject>& target : step.targets)
    if (target) Raise(target.get());
  for (const std::string& path : step.objectsToHighlights)
    if (!path.empty())
      if (engine::GameObject* found = engine::GameObject::Find(path)) Raise(found);

  // The sentence keeps clear of what the step points at: at the top of the
  // screen when that is in the lower half.
  bool atTop = false;
  for (const engine::Ref<engine::GameObject>& target : ftueTargets_)
    if (target && target->transform()->position().y < transform()->position().y) atTop = true;
  if (dialogGroup) {
    const engine::Vector2 edge{0.5f, atTop ? 1.0f : 0.0f};
    dialogGroup->set_anchorMin(edge);
    dialogGroup->set_anchorMax(edge);
    dialogGroup->set_pivot(edge);
    dialogGroup->set_anchoredPosition({0, 0});
  }

  if (handObject) {
    engine::GameObject* onto = step.handTapObject.get();
    const bool shown = step.showHand && onto;
    handObject->SetActive(shown);
    if (shown) {
      // The fingertip (the picture's top-left) on the object's middle.
      engine::Vector3 at = onto->transform()->position();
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

void MergeEventOnboardingHandler::CheckAndGoToNextStep() {
  if (tapToContinue && tapToContinue->activeInHierarchy())
    SignalManager::Me().Fire(sig::TryToCheckNextFtueAndRunSignal{});
}

void MergeEventOnboardingHandler::Raise(engine::GameObject* target) {
  if (std::any_of(ftueTargets_.begin(), ftueTargets_.end(),
                  [target](const engine::Ref<engine::GameObject>& t) { return t.get() == target; }))
    return;
  if (target->GetComponent<ui::Canvas>()) return;  // draws on its own canvas already
  auto* canvas = target->AddComponent<ui::Canvas>();
  canvas->set_overrideSorting(true);
  canvas->set_sortingOrder(kRaisedOrder);
  target->AddComponent<ui::GraphicRaycaster>();
  ftueTargets_.emplace_back(target);
}

void MergeEventOnboardingHandler::LowerAll() {
  for (const engine::Ref<engine::GameObject>& target : ftueTargets_) {
    if (!target) continue;
    if (auto* raycaster = target->GetComponent<ui::GraphicRaycaster>()) engine::Destroy(raycaster);
    if (auto* canvas = target->GetComponent<ui::Canvas>()) engine::Destroy(canvas);
  }
  ftueTargets_.clear();
}

MergeEventOnboardingHandler* BuildMergeOnboarding() {
  ui::Canvas* canvas = RootCanvas("MergeEventOnboarding", MergeEventOnboardingHandler::kSortingOrder);
  auto* handler = canvas->gameObject()->AddComponent<MergeEventOnboardingHandler>();
  engine::Transform* root = T(canvas);

  ui::RectTransform* blockerArea = Fill("MergeFtueBlocker", root);
  ui::Image* blocker = blockerArea->gameObject()->AddComponent<ui::Image>();
  blocker->set_color({0, 0, 0, 0.5f});
  auto* tap = blockerArea->gameObject()->AddComponent<ui::Button>();
  tap->onClick.AddPersistentListener(handler, &MergeEventOnboardingHandler::CheckAndGoToNextStep);
  handler->groupBlocker = blockerArea->gameObject();
  handler->normalBlocker = blocker;

  // The guide and the sentence at the bottom, clear of the frame's top bar.
  ui::RectTransform* group = Node("MergeFtueDialogGroup", root, {1280, 280}, {0, 0}, {0.5f, 0.0f});
  handler->dialogGroup = group;
  ui::Image* guide = Picture("MergeFtueCharacter", T(group), "Goal_Character", {190, 260}, {-470, 0});
  handler->groupCharacter = guide->gameObject();
  ui::Image* box = Panel("MergeFtueDialog", T(group), {820, 170}, {60, -20}, palette::kPanelLight);
  handler->ftueText = Label("MergeFtueText", T(box), {780, 100}, {0, 22}, Style(32, palette::kText, true));
  handler->dialog = box->gameObject();
  // "Tap to continue" under the sentence, in the box.
  ui::RectTransform* cont = Node("MergeFtueTapToContinue", T(box), {600, 40}, {0, -55});
  LocalisedLabel("MergeFtueTapToContinueText", T(cont), "mergeFtueTapToContinue", {600, 40}, {0, 0},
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
