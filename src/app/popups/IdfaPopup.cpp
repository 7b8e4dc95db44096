#include "app/popups/IdfaPopup.h"

#include <functional>

#include "app/popups/IdfaManager.h"
#include "engine/core/GameObject.h"

void IdfaPopup::OnEnable() { IdfaManager::set_HasIdfaShownOnce(true); }

void IdfaPopup::OnAccept() { Close(); }

void IdfaPopup::OnReject() {
  engine::Ref<IdfaPopup> self(this);
  // A copy: the continuation may replace the stored one.
  if (std::function<void()> run = IdfaManager::IdfaPopupClosed) run();
  if (self) Close();
}

// Hiding the view is also what closes its queue entry (PopUp), if it has one.
void IdfaPopup::Close() { gameObject()->SetActive(false); }
