#pragma once
// The tracking pre-prompt: a component on its popup view. Shown, it marks the
// pre-prompt as shown once; its accept closes it, its reject first runs the
// continuation kept by IdfaManager::ShowIdfaPopup, then closes it. Closing
// hides the view.

#include "engine/core/Component.h"

class IdfaPopup : public engine::Behaviour {
  TRV_COMPONENT(IdfaPopup, "IdfaPopup")

 public:
  void OnEnable() override;

  void OnAccept();
  void OnReject();

 private:
  void Close();
};
