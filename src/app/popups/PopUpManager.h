#pragma once
// The automatic popup queue. Features never open their automatic popups
// themselves: they raise their kind's saved flag (or hand over their view's
// PopUp entry) and call ReadDetailsForcefully. The queue gathers the entries
// that are automatic, available and not yet showing, orders them (consecutive
// ones first, then by priority, ties in the order they joined), and when the
// screen is free (no popup open, no cloud curtain, no tutorial step, not in a
// level) gives the head its turn: the kind's show step opens the feature's
// view, and the entry leaves the queue.
//
// One manager lives from the first scene that holds it to the end of the app;
// Init runs on every scene load. Other features reach it through
// contracts::PopUps (PopUpsService.h), which answers for the run through the
// registered instance.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/popups/PopUp.h"
#include "app/popups/PopupDetails.h"
#include "app/popups/PopupTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/text/DateTime.h"

class PopUpManager : public engine::Behaviour {
  TRV_COMPONENT(PopUpManager, "PopUpManager")

 public:
  // --- Registration -------------------------------------------------------------
  static PopUpManager* Instance() { return _instance.get(); }

  // --- Scene data ------------------------------------------------------------------
  // The details asset; the packaged one is loaded on Awake when none is set.
  std::shared_ptr<::PopupDetailsHandler> detailsHandler;
  // Every entry known in the current scene.
  std::vector<engine::Ref<PopUp>> popUpList;
  // The ordered queue.
  std::vector<engine::Ref<PopUp>> autoPopupList;
  bool hasSettingsScreenOpenedFirstTime = true;
  // An automatic popup has opened since the last scene load.
  bool shownAtlestOnePopup = false;
  // Some entry of popUpList is shown.
  bool isAnyPopupActive = false;

  const ::PopupDetailsHandler* PopupDetailsHandler() const { return detailsHandler.get(); }
  bool IsSettingsScreenOpen() const { return _isSettingsScreenOpen; }
  // Stores the value; the first time ever it also lets one more popup open in
  // the scene (shownAtlestOnePopup = false).
  void set_IsSettingsScreenOpen(bool open);

  // --- Popup states (kept across scene loads) ------------------------------------------
  static PopupState CurrentState() { return _currentState; }
  static PopupState PreviousState() { return _previousState; }
  // A new value raises onPopupStateChanged while both states still hold their
  // old values, then shifts the current one into the previous one.
  static void set_CurrentState(PopupState state);
  static inline engine::Event<> onPopupStateChanged;
  // Set by the festival's completed screen so the festival's main screen opens
  // on the city map whatever its day stamp says.
  static inline bool IsRvfMainMenuEnabledForcefully = false;

  // --- Session suppression flags -----------------------------------------------------------
#define POPUP_SUPPRESSION(kind, name) static inline bool name = false;
#include "app/popups/PopupSuppression.def"
#undef POPUP_SUPPRESSION
  // The kind's flag, or null for a kind without one.
  static bool* SuppressionFlag(PopupItemList kind);

  // --- Saved flags and day stamps --------------------------------------------------------------
#define POPUP_FLAG(kind, property, key) \
  static bool property();               \
  static void set_##property(bool value);
#include "state/global/GlobalPopupFlags.def"
#undef POPUP_FLAG
#define POPUP_STAMP(kind, property, key) \
  static std::string property();         \
  static void set_##property(std::string_view value);
#include "state/global/GlobalPopupStamps.def"
#undef POPUP_STAMP

  // The same by kind: whether it has a saved flag, its value (false without
  // one), and writing it (ignored without one).
  static bool HasEnabledFlag(PopupItemList kind);
  static bool IsEnabledForUser(PopupItemList kind);
  static void SetEnabledForUser(PopupItemList kind, bool value);
  // The kind's day stamp; nothing for a kind without one.
  static std::optional<std::string> DayStamp(PopupItemList kind);
  // The session clock: the server-based time, or the device's local time.
  static engine::DateTime SessionNow();
  // Milliseconds from 1970-01-01 00:00 to t, both on the session clock, as text.
  static std::string StampText(engine::DateTime t);
  // Writes the kind's day stamp for moment t (ignored for a kind without one).
  static void WriteDayStamp(PopupItemList kind, engine::DateTime t);
  // The moment a stamp stands for; nothing for a text that is not a stamp.
  static std::optional<engine::DateTime> ReadStamp(std::string_view stamp);

  // --- Queue operations -------------------------------------------------------------------------
  // The gathering, at once (features call it after raising a flag).
  void ReadDetailsForcefully() { GetDetailsFromObject(); }
  void GetDetailsFromObject();
  // Starts a turn (also reached by name from timed calls).
  void ShowAutoPopUp();
  // Schedules a turn 0.25 s from now (for views to call).
  void CheckNextPopup();
  // On-demand opening: the first known entry of that kind shows its view.
  void DisplayPopup(PopupItemList popupname);
  // The entry leaves the queue. A kind whose flag goes with its turn loses
  // it, except when its location turned the entry away: the flag then waits
  // for a visit to that location.
  void RemoveFromAutoPopup(PopupItemList popup, bool turnedAwayByLocation = false);
  // Maps the current screen to a popup state and re-gathers; the screen host
  // calls it after every switch.
  void UpdatePopupState();
  // Writes the kind's day stamp with the session time.
  void DateTimeSetToPlayerPref(PopupItemList popup);
  // The availability rule.
  void EnablePopupForUser(bool& isActive, PopupItemList popup);
  // Clears the saved flag of the kinds whose flag goes with their turn.
  void ResetBoolVaraibleForPopup(PopupItemList popup);
  // The per-scene set-up.
  void Init();

  // Adding operations: each adds the entries a feature hands over that are not
  // listed yet; only the last one gathers.
  void AddRaceEventPopupToList();
  void AddXsollaPopupToList();
  void AddTOFEventPopupToList();
  void AddVoredEventPopupToList();
  void AddPlayerProfilePopupToList();
  void AddRollingOffersPopupToList();
  void AddAnnouncementPopupToList();
  void AddDailyChallengePopupToList();
  void AddNoAdsPopupToList();
  // The campaign popups of this scene (kinds 92 to 94), then a gathering.
  void AddKinoaPopupToList();
  void AddStarterPackOfferPopupsToList();
  // Lists an entry made after the scene's set-up (a view made when first
  // needed); gathered at the next gathering.
  void AddEntry(PopUp* entry) { AddToList(entry); }

  // The turn-taking routine.
  engine::Routine ShowNextPopUp();

  // Show steps and entries use these.
  // The first queued entry; null when the queue is empty.
  PopUp* Head() const;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  static void ResetForTests();

 private:
  void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
  void OnLRAssetUpdated();
  bool AddToList(PopUp* entry);
  void AddAllToList(const std::vector<PopUp*>& entries);
  void AddObjectEntry(engine::GameObject* view);
  bool IsQueued(const PopUp* entry) const;
  bool IsKindQueued(PopupItemList kind) const;
  void Unregister();

  bool _isSettingsScreenOpen = false;
  // This copy became the instance and listens for scene loads.
  bool subscribed_ = false;

  static inline engine::Ref<PopUpManager> _instance;
  static inline PopupState _currentState = PopupState::Splash;
  static inline PopupState _previousState = PopupState::Splash;
};

// Registers the methods reached by name (the timed turn, gathering and
// starter-pack adding). The manager also does it on Awake.
void RegisterPopupMethods();
