#pragma once
// The starter-pack popups of a menu scene (StarterPackPopupHandler): one
// popup, and at most one HUD icon, for every live offer of the record, built
// from the art bundle's templates when the bundle is there; which popups
// open by themselves at the run's first city-map visit and after a won or
// lost level, one after another in the offer list's order; opening by an
// icon; closing by the close button, the back key and the offer's end; and
// the popups handed to the popup queue.
//
// A popup's root carries a StarterPackPopupView holding its offer's id; an
// icon's root a StarterPackIconView holding its offer's list position.
// The slots inside a popup are configured by the slot feature through
// SetOfferPopupConfigurer. Main thread only.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class PopUp;

namespace offers::starterpack {

class StarterPack_BundleHandler;

// At the root of every offer popup.
class StarterPackPopupView : public engine::Behaviour {
  TRV_COMPONENT(StarterPackPopupView, "StarterPackPopupView")
 public:
  // The offer's offerId.
  int offerIndex = 0;
  // The offer's position in the record's list.
  int cycleIndex = -1;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Text> timerText;
  engine::Ref<engine::ui::Text> titleText;
  // Where the slots sit.
  engine::Ref<engine::GameObject> slotRow;
  void Awake() override;
};

// At the root of every HUD icon; the root stays active and its icon object
// shows or hides.
class StarterPackIconView : public engine::Behaviour {
  TRV_COMPONENT(StarterPackIconView, "StarterPackIconView")
 public:
  // The offer's position in the record's list (not its id).
  int offerIndex = -1;
  // The screens it may show on; empty means every screen.
  std::vector<StateID> allowedStates;
  // The icon shown on the HUD ("StarterPackHudIcon"); the root when unset.
  engine::Ref<engine::GameObject> iconObj;
  engine::Ref<engine::ui::Text> timerText;
  // Opens the offer when set; an icon whose countdown handler opens it leaves it unset.
  engine::Ref<engine::ui::Button> button;
  // The picture drawn with the bundle's sprite of that name.
  engine::Ref<engine::ui::Image> picture;
  std::string pictureSprite;
  void Awake() override;
  engine::GameObject* Icon() { return iconObj ? iconObj.get() : gameObject(); }
};

// What the neighbouring features do with the popups and icons once made:
// their countdowns and the slots inside, set at the program's start.
struct StarterPackPopupHooks {
  // A popup was made for the offer of that id at that list position.
  std::function<void(engine::GameObject* popup, int offerId, int position)> popupBuilt;
  // An icon was made for the offer at that list position.
  std::function<void(engine::GameObject* icon, int position, const std::vector<StateID>& allowedStates)> iconBuilt;
  // Configures the shown popup of an offer (its call-to-action variant and slots).
  std::function<void(engine::GameObject* popup, int offerId)> configure;
  // Greys the watch-ad slots of every popup by the ad's readiness.
  std::function<void()> refreshWatchAdSlots;
  static StarterPackPopupHooks& Current();
};

// Sets the hooks' configure (the slot views do, when they are built in).
using OfferPopupConfigurer = std::function<void(engine::GameObject* popup, int offerId)>;
void SetOfferPopupConfigurer(OfferPopupConfigurer configure);

class StarterPackPopupHandler : public engine::Behaviour {
  TRV_COMPONENT(StarterPackPopupHandler, "StarterPackPopupHandler")
 public:
  engine::Ref<engine::GameObject> eventDecorations;
  engine::Ref<engine::GameObject> offerBG;
  // The main popup; built popups go under its parent.
  engine::Ref<engine::GameObject> offerPopup;
  engine::Ref<engine::Transform> eventOfferIconParent;
  std::vector<engine::Ref<engine::GameObject>> eventOfferIcons;
  std::vector<engine::Ref<engine::GameObject>> activeOfferGameObjects;
  // Offer ids allowed at game start; empty means no restriction.
  std::vector<int> eligibleOfferIdsForGameStart;

  // The scene's handler; null when the scene has none.
  static StarterPackPopupHandler* instance();

  void OnEnable() override;
  // The scene has set the handler's objects: a bundle loaded earlier in the
  // run gives this scene its popups, and a pending game-start ask is tried.
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnBundleLoaded(std::shared_ptr<StarterPack_BundleHandler> handler);
  void EnsureOfferPrefabsInstantiated();
  void OpenOfferPopup(int offerId);
  void RefreshAllWatchAdSlots();
  void OnInternetConnectionRestored();
  void MarkPendingShowOfferOnCitySelectionEnter();
  void TryShowOfferPopupOnCitySelectionEnter();
  void TryShowOfferPopupAfterLevelResult();
  bool OnBack();
  bool IsAnyOfferPopupActive() const;
  std::vector<PopUp*> GetPopUpsForAutoPopup() const;
  bool HasEligibleOffersForGameStart() const { return !eligibleOfferIdsForGameStart.empty(); }
  bool IsOfferEligibleForGameStart(int offerId) const;
  bool IsPopUpEligibleForGameStart(PopUp* popUp) const;
  void SetEligibleOfferIdsForGameStart(const std::vector<int>* ids);
  void ClearEligibleOfferIdsForGameStart() { eligibleOfferIdsForGameStart.clear(); }
  void DisablePopup();
  void OnOfferEnds(int position);
  void OnMenuStateChangedForIcons(StateID stateID);
  bool HasEventOfferIcons() const { return !eventOfferIcons.empty(); }
  engine::GameObject* GetOfferPopUpByOfferIndex(int offerId) const;
  // The popup shown now, or null.
  engine::GameObject* ShownOfferPopup() const;
  // Offer ids still queued behind the shown one.
  const std::deque<int>& AutoPopupQueue() const { return autoPopupOfferQueue_; }

  // The run's flags and hooks back to their start (a new run).
  static void ResetRun();
  static void ResetForTests() { ResetRun(); }
  static bool HasTriedShowOfferOnCitySelectionEnter() { return hasTriedShowOfferOnCitySelectionEnter_; }
  static bool PendingShowOfferOnCitySelectionEnter() { return pendingShowOfferOnCitySelectionEnter_; }

 private:
  void InstantiateOfferPrefabsFromBundle();
  void RegisterOfferPopupsWithPopupManager();
  void RefreshOfferIconsForCurrentState();
  bool TryShowNextQueuedAutoPopup();
  void EndSequence();
  void ConfigurePopup(int offerId);
  int PositionOf(int offerId) const;
  void SetShown(engine::GameObject* go, bool shown) const;

  std::shared_ptr<StarterPack_BundleHandler> bundleHandler_;
  std::deque<int> autoPopupOfferQueue_;
  bool isAutoPopupSequenceRunning_ = false;
  engine::Event<StateID>::Handler onStateChanged_;
  engine::Event<int>::Handler onOfferEnds_;
  engine::Event<int>* offerTimerEnded_ = nullptr;
  bool listening_ = false;

  static inline bool hasTriedShowOfferOnCitySelectionEnter_ = false;
  static inline bool pendingShowOfferOnCitySelectionEnter_ = false;
  static inline bool pendingShowOfferAfterLevelResult_ = false;
  static inline engine::Ref<StarterPackPopupHandler> instance_;
};

}  // namespace offers::starterpack
