#include "app/popups/IdfaManager.h"

#include <utility>

void IdfaManager::ShowIdfaPopup(std::function<void()> continuation) {
  IdfaPopupClosed = std::move(continuation);
  // Run from the stored copy: the continuation may itself call ShowIdfaPopup
  // and replace it, so it runs from a copy that lives through the call.
  if (std::function<void()> run = IdfaPopupClosed) run();
}

bool IdfaManager::HasIdfaShownOnce() { return kIdfaKeys["HasIdfaShownOnce"].GetFlag(); }

void IdfaManager::set_HasIdfaShownOnce(bool shown) { kIdfaKeys["HasIdfaShownOnce"].SetFlag(shown); }

void IdfaManager::ResetForTests() {
  IdfaPopupClosed = nullptr;
  CalledFromShowIdfa = false;
}
