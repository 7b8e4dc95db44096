#include "app/settings/IdfaSettingsPopup.h"

#include <algorithm>

#include "app/popups/IdfaManager.h"

void IdfaSettingsPopup::OnTrackingAnswer() {
  if (IdfaManager::CalledFromShowIdfa) {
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
  HideButtons();
  RemoveFromRefreshUi();
  RefreshUi.push_back({this, [self = engine::Ref<IdfaSettingsPopup>(this)] {
                         if (IdfaSettingsPopup* popup = self.get()) popup->HideButtons();
                       }});
}

void IdfaSettingsPopup::OnDisable() { RemoveFromRefreshUi(); }

void IdfaSettingsPopup::OnApplicationFocus(bool focused) {
  if (focused) HideButtons();
}

void IdfaSettingsPopup::OnTrackingButtonTap() { IdfaManager::CalledFromShowIdfa = false; }

void IdfaSettingsPopup::HideButtons() {
  if (engine::GameObject* facebook = FBButton_parent.get()) facebook->SetActive(false);
  if (engine::ui::RectTransform* tracking = idfaButtonParent.get()) tracking->gameObject()->SetActive(false);
}

void IdfaSettingsPopup::RemoveFromRefreshUi() {
  std::erase_if(RefreshUi, [this](const RefreshStep& step) { return step.owner == this; });
}

void IdfaSettingsPopup::ResetForTests() { RefreshUi.clear(); }
