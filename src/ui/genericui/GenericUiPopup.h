#pragma once
// The components on the two generic popup templates ("Prefabs/Canvas_GenericPopup"
// and "Prefabs/Canvas_GenericRewardPopup"). The templates are scene data: they
// set the fields below and bind OnCloseButtonTap to the close button (and to
// whichever other buttons should also close the popup) as persistent listeners.
// The component sits on the popup's root object; the popup is shown while that
// object is active.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Corvane::Tarvello::Generi::Ui {

// The message popup: a text, an Ok button and a close button, and the yes and
// no buttons under their own parent.
class GenericUiPopup : public engine::Behaviour {
  TRV_COMPONENT(GenericUiPopup, "Corvane.Tarvello.Generi.Ui.GenericUiPopup")

 public:
  engine::Ref<engine::ui::Text> txtDescription;
  engine::Ref<engine::ui::Button> btnOk;
  engine::Ref<engine::ui::Button> btnClose;
  engine::Ref<engine::ui::Button> btnYes;
  engine::Ref<engine::ui::Button> btnNo;
  engine::Ref<engine::GameObject> confirmationButtonParent;

  engine::ui::Text* DesciptionText() const { return txtDescription.get(); }
  engine::ui::Button* OkButton() const { return btnOk.get(); }
  engine::ui::Button* CloseButton() const { return btnClose.get(); }
  engine::GameObject* ConfirmationButtonParent() const { return confirmationButtonParent.get(); }
  engine::ui::Button* YesButton() const { return btnYes.get(); }
  engine::ui::Button* NoButton() const { return btnNo.get(); }

  // Tap sound (when the scene has a sound manager), then the popup hides.
  void OnCloseButtonTap();
};

// The reward message: a text and an Ok button.
class GenericRewardPopup : public engine::Behaviour {
  TRV_COMPONENT(GenericRewardPopup, "Corvane.Tarvello.Generi.Ui.GenericRewardPopup")

 public:
  engine::Ref<engine::ui::Text> txtDescription;
  engine::Ref<engine::ui::Button> btnOk;

  engine::ui::Text* DesciptionText() const { return txtDescription.get(); }
  engine::ui::Button* OkButton() const { return btnOk.get(); }

  // Tap sound, then the popup hides.
  void OnCloseButtonTap();

  // However the popup was hidden, the generic popups hear of it on the next
  // frame and give the next waiting reward its turn.
  void OnDisable() override;
};

}  // namespace Corvane::Tarvello::Generi::Ui
