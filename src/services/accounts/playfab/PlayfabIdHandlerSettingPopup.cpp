#include "services/accounts/playfab/PlayfabIdHandlerSettingPopup.h"

#include <algorithm>
#include <cctype>

#include "app/localisation/Localization.h"
#include "engine/system/Application.h"
#include "services/accounts/playfab/PlayfabLoginHandler.h"

void PlayfabIdHandlerSettingPopup::OnEnable() {
  SetButtonInteractable();
  SetPlayfabID();
  EnableDisableCopiedText(false);
  if (playfabButton) {
    tap_ = engine::Delegate<>::Bind(this, &PlayfabIdHandlerSettingPopup::CopyIdToClipBoard);
    playfabButton->onClick.AddListener(tap_);
  }
}

void PlayfabIdHandlerSettingPopup::OnDisable() {
  if (playfabButton && tap_) playfabButton->onClick.RemoveListener(tap_);
  tap_ = {};
}

void PlayfabIdHandlerSettingPopup::SetButtonInteractable() {
  if (playfabButton) playfabButton->set_interactable(true);
}

void PlayfabIdHandlerSettingPopup::SetPlayfabID() {
  const std::string id = accounts::PlayfabLoginHandler::PlayfabID();
  if (std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c); })) {
    DisablePlayfabButton();
    return;
  }
  if (playfabButton) playfabButton->gameObject()->SetActive(true);
  playfabId = id;
  if (playfabText) playfabText->set_text(Localization::ReplaceLocalize(locaKeyforPlayfabId, locaKeyforreplaceID, id));
}

void PlayfabIdHandlerSettingPopup::CopyIdToClipBoard() {
  if (playfabButton) playfabButton->set_interactable(false);
  EnableDisableCopiedText(false);
  engine::GUIUtility::set_systemCopyBuffer(playfabId);
  EnableDisableCopiedText(true);
  if (playfabButton) playfabButton->set_interactable(true);
}

void PlayfabIdHandlerSettingPopup::EnableDisableCopiedText(bool shown) {
  if (copiedText) copiedText->SetActive(shown);
}

void PlayfabIdHandlerSettingPopup::DisablePlayfabButton() {
  if (playfabButton) playfabButton->gameObject()->SetActive(false);
}
