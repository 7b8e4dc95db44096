/*
 * Keeps two button containers of the settings screen in their fixed state and routes the tracking
 * answer. Each enabled component holds one step in the static RefreshUi list, added in OnEnable
 * and taken out in OnDisable, and OnTrackingAnswer runs either that list or the continuation of
 * IdfaManager.
 */
#include "app/settings/IdfaSettingsPopup.h"

#include <algorithm>

#include "app/popups/IdfaManager.h"

void IdfaSettingsPopup::OnTrackingAnswer() {
  if (IdfaManager::CalledFromShowIdfa) {
    // Runs a local copy, so the continuation may replace or clear IdfaPopupClosed while it is
    // still executing.
    if (std::function<void()> run = IdfaManager::IdfaPopupClosed) run();
    return;
  }
  RunRefreshUi();
}

void IdfaSettingsPopup::RunRefreshUi() {
  const std::vector<RefreshStep> steps = RefreshUi;
  for (const RefreshStep& step : steps)
    if (step.run) step.run();
}

void IdfaSettingsPopup::OnEnable() {
  SetButtons();
  // Removing first keeps one step per owner even if enabling happens twice in a row.
  RemoveFromRefreshUi();
  // The step holds a Ref and tests it, so it does nothing once the component is gone.
  RefreshUi.push_back({this, [self = engine::Ref<IdfaSettingsPopup>(this)] {
                         if (IdfaSettingsPopup* popup = self.get()) popup->SetButtons();
                       }});
}

void IdfaSettingsPopup::OnDisable() { RemoveFromRefreshUi(); }

void IdfaSettingsPopup::OnApplicationFocus(bool focused) {
  if (focused) SetButtons();
}

void IdfaSettingsPopup::OnTrackingButtonTap() { IdfaManager::CalledFromShowIdfa = false; }

void IdfaSettingsPopup::SetButtons() {
  // The social network's log-in and log-out: the settings screen keeps the
  // button's label to the player's state.
  if (engine::GameObject* facebook = FBButton_parent.get()) facebook->SetActive(true);
  if (engine::ui::RectTransform* tracking = idfaButtonParent.get()) tracking->gameObject()->SetActive(false);
}

void IdfaSettingsPopup::RemoveFromRefreshUi() {
  std::erase_if(RefreshUi, [this](const RefreshStep& step) { return step.owner == this; });
}

void IdfaSettingsPopup::ResetForTests() { RefreshUi.clear(); }
