#pragma once
// The experience info popup, opened from the HUD's experience bar.
// XpInfoHandler (one per scene, XpInfoHandler::Instance()) makes the popup on
// first use from the prefab "Prefabs/XpInfo/Canvas_XpInfo" and reuses it;
// the city map's and the level map's back handlers ask its OnBack first.
// XpInfoPopup is the component on the popup: it draws its canvas with the main
// camera and closes through the handler.
//
// Main thread only.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class XpInfoHandler : public engine::Behaviour {
  TRV_COMPONENT(XpInfoHandler, "XpInfoHandler")

  static constexpr std::string_view XP_INFO_POPUP_NAME = "Prefabs/XpInfo/Canvas_XpInfo";

  // The registered handler; null when there is none.
  static XpInfoHandler* Instance();
  static void ResetForTests();

  bool isInfoPopupOpened = false;
  // Made on first use.
  engine::Ref<engine::GameObject> infoPopup;

  bool IsInfoPopupOpened() const { return isInfoPopupOpened; }

  // Bound to the HUD's experience bar. Without the prefab nothing shows and
  // the popup stays closed (with an error in the log).
  void DisplayInfoPopup();
  void HideInfoPopup();
  // The back key: closes a shown popup and consumes the key (true); false otherwise.
  bool OnBack();

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  static inline engine::Ref<XpInfoHandler> instance_;
};

class XpInfoPopup : public engine::Behaviour {
  TRV_COMPONENT(XpInfoPopup, "XpInfoPopup")

  // Gives the popup's canvas (on its object) the main camera.
  void Awake() override;
  // The popup's close button.
  void HidePopup();
};

// Registers the operations that buttons call by name ("DisplayInfoPopup",
// "HideInfoPopup", "HidePopup"). Calling it again is harmless.
void RegisterXpInfoMethods();
