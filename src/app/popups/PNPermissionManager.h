#pragma once
// The game's own question before the platform's notification permission
// dialog: OK and Later, and from the second showing on a don't-show-again
// toggle. The manager decides when the question is due and hands it to the
// popup queue as the kind PushPermission; the queue opens it at most once a
// calendar day where its location allows.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"

class PNPermissionManager : public engine::Behaviour {
  TRV_COMPONENT(PNPermissionManager, "PNPermissionManager")

 public:
  static PNPermissionManager* Instance() { return _instance.get(); }

  // The popup view and its controls; a missing one is skipped.
  engine::Ref<engine::GameObject> pnPermissionPopup;
  engine::Ref<engine::ui::Button> btnClose;
  engine::Ref<engine::ui::Button> btnLater;
  engine::Ref<engine::ui::Button> btnOk;
  engine::Ref<engine::ui::Toggle> toggleDontShowAgain;

  // A check has been requested / the request comes from an event start.
  // Session flags, false when the app starts.
  static inline bool checkForPnPermission = false;
  static inline bool checkForEvent = false;

  // --- Saved choices ----------------------------------------------------------------
  static bool IsPnPermissionDontShowSelected();
  static void set_IsPnPermissionDontShowSelected(bool value);
  static bool IsPnPermissionLaterSelected();
  static void set_IsPnPermissionLaterSelected(bool value);
  // The number of streets when a player who chose Later was last asked (16 before any).
  static int PnPermissionTotalCitiesImplementedLast();
  static void set_PnPermissionTotalCitiesImplementedLast(int value);
  static bool IsPnPermissionPopupShownOnce();
  static void set_IsPnPermissionPopupShownOnce(bool value);
  static std::string PnPopupShownDateTime();
  static void set_PnPopupShownDateTime(const std::string& value);
  // Written by the receiver of the platform dialog's answer.
  static bool IsPlayerChooseDontAllow();
  static void set_IsPlayerChooseDontAllow(bool value);
  static bool IsPlayerAllowedPnFromNativePopup();
  static void set_IsPlayerAllowedPnFromNativePopup(bool value);

  // Decides whether the question is due and, if so, queues it.
  void CheckPnPermissionPopup(bool calledFromEvent);
  // Opens the popup (the queue's PushPermission step).
  void ShowPnPermissionPopup();

  // Bound to the view.
  void OnOkButtonTapped();
  void OnLaterButtonTapped();
  void OnCloseButtonTapped();
  void OnDontShowToggleValueChanged();
  void OnBackButtonTapped();

  // The platform step behind OK, and the completion of the platform request.
  void HandleNativePopupForAndroid();
  void OkButtonClickForSettingOpen(int status);

  // The platform permission status's name ("Allowed"); the number outside the list.
  static std::string StatusName(int status);

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  static void ResetForTests();

 private:
  // OK and Later while the toggle is off, only the close button while it is on.
  void ApplyToggleState();
  bool ToggleOn() const;

  static inline engine::Ref<PNPermissionManager> _instance;
};
