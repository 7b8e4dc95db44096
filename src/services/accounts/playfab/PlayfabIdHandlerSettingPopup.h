#pragma once
// The player's id on the settings screen: a component on the screen's object
// that shows the saved player id (PlayfabLoginHandler::PlayfabID) in the
// text of its button, and copies it to the system clipboard when the button
// is tapped, with a "copied" note. Without an id the button is hidden. The
// text is the localised line of locaKeyforPlayfabId with the placeholder
// locaKeyforreplaceID replaced by the id. It refreshes each time the screen
// opens (OnEnable).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class PlayfabIdHandlerSettingPopup : public engine::Behaviour {
  TRV_COMPONENT(PlayfabIdHandlerSettingPopup, "PlayfabIdHandlerSettingPopup")

 public:
  engine::Ref<engine::ui::Button> playfabButton;
  engine::Ref<engine::ui::Text> playfabText;
  engine::Ref<engine::GameObject> copiedText;
  std::string locaKeyforPlayfabId;
  std::string locaKeyforreplaceID;
  // The id shown now, the one a tap copies.
  std::string playfabId;

  void OnEnable() override;
  void OnDisable() override;

  void SetButtonInteractable();
  void SetPlayfabID();
  void CopyIdToClipBoard();
  void EnableDisableCopiedText(bool shown);
  void DisablePlayfabButton();

 private:
  engine::Delegate<> tap_;
};
