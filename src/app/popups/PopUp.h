#pragma once
// The entry of a popup view in the automatic popup queue: a component on the
// view. The view being shown (the component enabled on an active object) is
// the popup being open; the queue reads that to wait its turn.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/popups/PopupTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

class PopUp : public engine::Behaviour {
  TRV_COMPONENT(PopUp, "PopUp")

 public:
  PopupItemList popUpName = PopupItemList::ForceUpdate;
  PopUpType popUpType = PopUpType::Autopopup;
  PopupLocation popupLocation = PopupLocation::GameLaunch;
  // Lower numbers open first.
  int Priority = 0;
  // Whether the entry may be queued; recomputed on every gathering.
  bool IsavailableForUser = false;
  // True while the view is shown.
  bool IsActive = false;
  // A consecutive entry may open after another popup opened in the same scene
  // and is not held to the once-per-session locations.
  bool IsShowConsecutive = false;
  // Result of the last location check.
  bool itCanShow = false;
  // The last location check turned this entry away (wrong screens, wrong
  // scene, or its location's one popup of the run already shown).
  bool turnedAwayByLocation = false;

  // Raised with the kind when an entry's view shows and hides. Nothing in the
  // game listens; kept for tools and tests.
  static inline engine::Event<PopupItemList> popupOpened;
  static inline engine::Event<PopupItemList> popupClosed;
  // Once-per-session location marks, set by the state-transform step and never
  // cleared while the app runs.
  static inline bool levelSelectionFromCityMapDisplayedPopup = false;
  static inline bool cityMapFromResultOrSettingsDisplayed = false;

  // Gives a popup view its entry. Add it while the view is hidden: an entry
  // enabled on a shown view counts as an open popup and stamps its kind's day.
  static PopUp* AddTo(engine::GameObject* view, PopupItemList kind, PopUpType type = PopUpType::Autopopup);

  // Shows the view, and its parent when that is hidden.
  void ShowPopup();
  // Hides the view (for close buttons).
  void ClosePopup();
  // The entry's turn in the queue; its kind's show step runs here.
  void AutoPopUpShow(PopupItemList popupName);
  // The location check: whether the entry may open on the current screen.
  bool CheckProperSceneToDisplay();
  // The daily rule over the kind's day stamp oldTime (location check included).
  bool CheckPopupConditions(const std::string& oldTime);
  // Marks the once-per-session locations after the entry opened.
  void CheckForStateTransforms();
  // Recomputes the manager's isAnyPopupActive.
  void SetIfAnyPopupActive();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void ResetForTests();

 private:
  // What happens when the view hides; also run by a failed location check.
  void OnHidden();
  void OnSceneUnloaded(engine::Scene& scene);
  void ListenForSceneUnloads(bool on);
  // The kind's show step (PopupShowSteps.cpp).
  void RunShowStep();
  // Whether this copy is subscribed to scene unloads; a copy made by
  // Instantiate starts unsubscribed.
  struct Subscription {
    bool on = false;
    Subscription() = default;
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription&) { return *this; }
  } listening_;
};

// Popup views a scene holds without making them: each is a prefab made, with
// its queue entry, the first time it is needed in that scene: when the queue
// gathers while its kind's saved flag is up, or when its feature asks for the
// view (Make). Until then the scene pays nothing for it. The views a scene
// would make anyway while its queue starts are made then, before the
// features' own popups, so the queue meets them in the order it met them
// when the scene was built with them.
class PopUpWhenDue : public engine::Behaviour {
  TRV_COMPONENT(PopUpWhenDue, "PopUpWhenDue")

 public:
  // Places the views on a hidden holder of the active scene: the pairs of the
  // kind and the prefab that makes the kind's view.
  static void Place(std::string_view holderName, std::vector<std::pair<PopupItemList, std::string>> views);
  // The kind's view, made now with its entry (hidden) and handed to the
  // queue; null when no holder of the active scene waits to make that kind.
  static engine::GameObject* Make(PopupItemList kind);
  // Makes the views whose kinds' saved flags are up (the queue's gathering).
  static void MakeDue();

  static void ResetForTests();

 private:
  std::vector<std::pair<PopupItemList, std::string>> waiting_;
};

// A screen the automatic queue waits for while it shows, though it is no
// popup of the queue's own: an event's screens (its ladder, its run, its
// deliveries), which an automatic popup would open over, taking the back key
// from them. Counted while enabled on a shown object.
class QueueHold : public engine::Behaviour {
  TRV_COMPONENT(QueueHold, "QueueHold")

 public:
  // Some hold is shown: the queue gives no turn.
  static bool AnyShown() { return shown_ > 0; }

  void OnEnable() override { ++shown_; }
  void OnDisable() override {
    if (shown_ > 0) --shown_;
  }

  static void ResetForTests() { shown_ = 0; }

 private:
  static inline int shown_ = 0;
};
