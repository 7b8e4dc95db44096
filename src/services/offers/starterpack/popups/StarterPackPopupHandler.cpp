/*
 * Turns the bundle's templates into hidden popups and icons, then shows them one at a time.
 * City-map entry and a level's result each fill a queue of offer ids; TryShowNextQueuedAutoPopup
 * takes ids from its front, and each close pulls the next one until EndSequence hides the
 * background. Asks that cannot be met yet stay in static pending flags, which outlive a scene's
 * handler and are retried on screen changes, bundle load and reconnection. Popups are looked up by
 * offer id but the source is asked by list position, so PositionOf translates between the two.
 */
#include "services/offers/starterpack/popups/StarterPackPopupHandler.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupStacking.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/offers/starterpack/popups/StarterPackBundleHandler.h"
#include "services/offers/starterpack/popups/StarterPackOfferSource.h"
#include "state/global/Global.h"
#include "ui/sidehud/SideHudSignals.h"

namespace offers::starterpack {

namespace {

constexpr const char* kPriorityTag = "[StarterPack Priority 1] ";

bool Online() { return MenuSystem::CheckInternetConnection(); }

// Empty when there is no menu system, so callers skip their work rather than act on some default
// screen.
std::optional<StateID> CurrentScreen() {
  MenuSystem* menu = MenuSystem::instance();
  if (!menu) return std::nullopt;
  return menu->currentStateID;
}

bool OnScreen(StateID id) {
  std::optional<StateID> screen = CurrentScreen();
  return screen && *screen == id;
}

bool TutorialPlaying() { return contracts::Get<contracts::Tutorial>().onBoardingPlaying(); }

// The source with a record whose kill switch is off; null otherwise.
StarterPackOfferSource* LiveSource() {
  StarterPackOfferSource* source = OfferSource();
  // HasRecord is tested before KillSwitch, so the switch is read only from a record that is held.
  if (!source || !source->HasRecord() || source->KillSwitch()) return nullptr;
  return source;
}

void FireHudLayout() {
  auto& hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
  hub.Fire<CheckHudSignal>();
  hub.Fire<CheckHudArrows>();
}

void PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

// The shown part of an icon: its icon object, else its root.
engine::GameObject* IconOf(engine::GameObject* root) {
  if (!engine::IsAlive(root)) return nullptr;
  StarterPackIconView* view = root->GetComponent<StarterPackIconView>();
  return view ? view->Icon() : root;
}

// The const is cast away only to call GetComponent. Null stands both for a dead object and for a
// live one without the view.
StarterPackPopupView* ViewOf(const engine::GameObject* go) {
  return engine::IsAlive(go) ? const_cast<engine::GameObject*>(go)->GetComponent<StarterPackPopupView>() : nullptr;
}

}  // namespace

// One set of hooks serves the whole run. A hook may be empty, so each call site tests it before
// calling.
StarterPackPopupHooks& StarterPackPopupHooks::Current() {
  static StarterPackPopupHooks hooks;
  return hooks;
}

void SetOfferPopupConfigurer(OfferPopupConfigurer configure) {
  StarterPackPopupHooks::Current().configure = std::move(configure);
}

void StarterPackPopupView::Awake() {
  if (closeButton)
    closeButton->onClick.AddListener([] {
      // The handler is looked up at the tap, not captured at Awake, so the button does not hold on
      // to a particular scene's handler.
      if (StarterPackPopupHandler* handler = StarterPackPopupHandler::instance()) handler->DisablePopup();
    });
}

void StarterPackIconView::Awake() {
  if (!button) return;
  // offerIndex is read at the tap because the builder assigns it only after the icon has been
  // instantiated.
  button->onClick.AddListener([this] {
    StarterPackPopupHandler* handler = StarterPackPopupHandler::instance();
    StarterPackOfferSource* source = OfferSource();
    if (!handler || !source) return;
    const std::vector<StarterPackPopupOffer> offers = source->Offers();
    // An icon outside the list opens the background only (no offer has that id).
    const int offerId = offerIndex >= 0 && offerIndex < static_cast<int>(offers.size())
                            ? offers[static_cast<size_t>(offerIndex)].offerId
                            : -1;
    handler->OpenOfferPopup(offerId);
  });
}

// --- The scene's handler ----------------------------------------------------------------------------

StarterPackPopupHandler* StarterPackPopupHandler::instance() {
  if (StarterPackPopupHandler* cached = instance_.get()) return cached;
  if (!engine::Engine::TryCurrent()) return nullptr;
  StarterPackPopupHandler* found = engine::FindObjectOfType<StarterPackPopupHandler>(true);
  // A failed search stores null, so the next call searches again instead of remembering the miss.
  instance_ = found;
  return found;
}

// Resets only the statics; a living handler keeps its own queue and lists. The hooks are emptied
// too, so the neighbouring features must set theirs again afterwards.
void StarterPackPopupHandler::ResetRun() {
  hasTriedShowOfferOnCitySelectionEnter_ = false;
  pendingShowOfferOnCitySelectionEnter_ = false;
  pendingShowOfferAfterLevelResult_ = false;
  instance_ = nullptr;
  StarterPackPopupHooks::Current() = {};
}

void StarterPackPopupHandler::OnEnable() {
  // Guards against subscribing twice, which would run each handler twice per event.
  if (!listening_) {
    onStateChanged_ = engine::Event<StateID>::Handler::Bind(this, &StarterPackPopupHandler::OnMenuStateChangedForIcons);
    MenuSystem::OnStateChanged += onStateChanged_;
    // The event's address is kept so that OnDisable unsubscribes from this same event even if
    // another source has been installed meanwhile. The event must therefore live until then.
    if (StarterPackOfferSource* source = OfferSource()) offerTimerEnded_ = source->OfferTimerEnded();
    if (offerTimerEnded_) {
      onOfferEnds_ = engine::Event<int>::Handler::Bind(this, &StarterPackPopupHandler::OnOfferEnds);
      *offerTimerEnded_ += onOfferEnds_;
    }
    listening_ = true;
  }
  // The event reports only later changes, so the present screen is applied by hand. Icons built by
  // the next call get their own refresh.
  if (std::optional<StateID> screen = CurrentScreen()) OnMenuStateChangedForIcons(*screen);
  EnsureOfferPrefabsInstantiated();
}

void StarterPackPopupHandler::Start() {
  EnsureOfferPrefabsInstantiated();
  // The build above may already have opened the popup through its icon refresh. The pending flag
  // stays set in that case, and hasTriedShowOfferOnCitySelectionEnter_ stops a second opening.
  if (pendingShowOfferOnCitySelectionEnter_ && OnScreen(StateID::CitySelectionState))
    TryShowOfferPopupOnCitySelectionEnter();
}

void StarterPackPopupHandler::OnDisable() {
  if (listening_) {
    MenuSystem::OnStateChanged -= onStateChanged_;
    if (offerTimerEnded_) *offerTimerEnded_ -= onOfferEnds_;
    offerTimerEnded_ = nullptr;
    listening_ = false;
  }
}

void StarterPackPopupHandler::OnDestroy() {
  // Clears the cache only if it points here, as another handler may already have taken the place.
  if (instance_.get() == this) instance_ = nullptr;
}

// Gives the first position with that id, so a duplicate id resolves to the earlier cycle. The
// result is -1 without a record or a match, and callers must test for it before indexing.
int StarterPackPopupHandler::PositionOf(int offerId) const {
  StarterPackOfferSource* source = OfferSource();
  if (!source || !source->HasRecord()) return -1;
  const std::vector<StarterPackPopupOffer> offers = source->Offers();
  for (size_t i = 0; i < offers.size(); ++i)
    if (offers[i].offerId == offerId) return static_cast<int>(i);
  return -1;
}

engine::GameObject* StarterPackPopupHandler::GetOfferPopUpByOfferIndex(int offerId) const {
  for (const auto& popup : activeOfferGameObjects)
    if (StarterPackPopupView* view = ViewOf(popup.get()); view && view->offerIndex == offerId) return popup.get();
  return nullptr;
}

void StarterPackPopupHandler::SetShown(engine::GameObject* go, bool shown) const {
  if (engine::IsAlive(go)) go->SetActive(shown);
}

// --- Building ----------------------------------------------------------------------------------------

void StarterPackPopupHandler::EnsureOfferPrefabsInstantiated() {
  // Can be called repeatedly: it builds only when nothing is built or the earlier objects are
  // gone. The checks come before the lists are cleared, so an early return leaves the existing
  // popups as they are.
  if (!offerPopup || !eventOfferIconParent) return;
  std::shared_ptr<StarterPack_BundleHandler> bundle =
      bundleHandler_ ? bundleHandler_ : StarterPack_BundleHandler::Resolve();
  if (!bundle) return;
  StarterPackOfferSource* source = LiveSource();
  if (!source) return;
  const std::vector<StarterPackPopupOffer> offers = source->Offers();
  if (offers.empty()) return;
  // A bundle that holds none of the listed popups is not adopted; bundleHandler_ keeps its value
  // and a later call tries again.
  if (std::none_of(offers.begin(), offers.end(),
                   [&](const StarterPackPopupOffer& o) { return bundle->GetPrefab(o.prefabName) != nullptr; }))
    return;
  // Two empty lists count as not built, so a call that produced nothing is followed by a fresh
  // attempt. Only the first entry of each list is tested for being gone.
  const bool built = !activeOfferGameObjects.empty() || !eventOfferIcons.empty();
  const bool gone = (!eventOfferIcons.empty() && !eventOfferIcons.front()) ||
                    (!activeOfferGameObjects.empty() && !activeOfferGameObjects.front());
  if (built && !gone) return;
  bundleHandler_ = std::move(bundle);
  eventOfferIcons.clear();
  activeOfferGameObjects.clear();
  InstantiateOfferPrefabsFromBundle();
}

void StarterPackPopupHandler::OnBundleLoaded(std::shared_ptr<StarterPack_BundleHandler> handler) {
  // Without a handler in the argument, the resolved one is used. The member is overwritten even if
  // that is null too, so a failed load also drops the bundle held before.
  if (!handler) handler = StarterPack_BundleHandler::Resolve();
  bundleHandler_ = handler;
  if (!handler) {
    engine::Log::Error("StarterPack_BundleHandler not available");
    return;
  }
  StarterPackOfferSource* source = OfferSource();
  if (!source || !source->HasRecord() || source->Offers().empty()) {
    engine::Log::Warning("StarterPack Firebase data missing");
    return;
  }
  if (source->KillSwitch()) return;
  // Popups built earlier from another copy of the bundle make way.
  for (auto& popup : activeOfferGameObjects)
    if (popup) engine::Destroy(popup.get());
  for (auto& icon : eventOfferIcons)
    if (icon) engine::Destroy(icon.get());
  // The builder appends to both lists, so they must be emptied first or the destroyed objects
  // would stay in front of the new ones.
  eventOfferIcons.clear();
  activeOfferGameObjects.clear();
  InstantiateOfferPrefabsFromBundle();
  RefreshOfferIconsForCurrentState();

  if (pendingShowOfferOnCitySelectionEnter_) {
    if (OnScreen(StateID::CitySelectionState)) {
      PopUpManager* queue = PopUpManager::Instance();
      engine::Log::Info(std::string(kPriorityTag) +
                        "OnBundleLoaded: Showing Starter Pack at priority 1. Other popups active=" +
                        ((queue && queue->isAnyPopupActive) ? "True" : "False") + " (we take precedence regardless).");
      TryShowOfferPopupOnCitySelectionEnter();
      // The attempt returns nothing, so its outcome is read from this flag. It may have been set
      // even earlier, when the icon refresh above opened the popup.
      if (hasTriedShowOfferOnCitySelectionEnter_) {
        // Apart from ResetRun, this is the one place that clears the flag. On the other paths it
        // may stay set after a popup was shown, and the tried flag then turns further attempts
        // away.
        pendingShowOfferOnCitySelectionEnter_ = false;
      } else {
        engine::Log::Info(std::string(kPriorityTag) +
                          "OnBundleLoaded: No eligible offer shown yet; keeping pending to retry in this session.");
      }
    } else {
      engine::Log::Info(std::string(kPriorityTag) +
                        "OnBundleLoaded: Pending was set but not in CitySelectionState; keeping pending and will retry "
                        "when user reaches city selection.");
    }
  }
  // If the player has left the result screen, the ask stays pending until a later level result,
  // and is then judged by that level's outcome.
  if (pendingShowOfferAfterLevelResult_ && OnScreen(StateID::LevelResultState)) TryShowOfferPopupAfterLevelResult();
}

void StarterPackPopupHandler::InstantiateOfferPrefabsFromBundle() {
  if (!bundleHandler_ || !offerPopup || !eventOfferIconParent) return;
  StarterPackOfferSource* source = LiveSource();
  if (!source) return;
  const std::vector<StarterPackPopupOffer> offers = source->Offers();
  engine::Transform* popupParent = offerPopup->transform()->parent();
  for (size_t i = 0; i < offers.size(); ++i) {
    const StarterPackPopupOffer& offer = offers[i];
    // Skipped offers do not shift the numbering, as i remains the list position. With three offers
    // and the second one's window closed, the popups get cycleIndex 0 and 2.
    if (!offer.windowLive || offer.prefabName.empty()) continue;
    engine::GameObject* popupTemplate = bundleHandler_->GetPrefab(offer.prefabName);
    if (!popupTemplate) continue;
    // Both templates are found before anything is instantiated, so a missing icon template drops
    // the whole offer rather than leaving a popup without its icon. An empty eventIconName is
    // valid and gives a popup alone.
    engine::GameObject* iconTemplate = nullptr;
    if (!offer.eventIconName.empty()) {
      iconTemplate = bundleHandler_->GetPrefab(offer.eventIconName);
      if (!iconTemplate) {
        engine::Log::Error("[SP_ICON_PREFAB_MISSING] offerId=" + std::to_string(offer.offerId) +
                           " eventIconName=" + offer.eventIconName);
        continue;
      }
    }
    engine::GameObject* popup = engine::Instantiate(popupTemplate, popupParent, false);
    popup->set_name(offer.prefabName);
    popup->SetActive(false);
    StarterPackPopupView* view = popup->GetComponent<StarterPackPopupView>();
    if (!view) view = popup->AddComponent<StarterPackPopupView>();
    // The two views number differently: for offers with ids 40 and 70, the second popup holds
    // offerIndex 70 and cycleIndex 1, while its icon holds offerIndex 1.
    view->offerIndex = offer.offerId;
    view->cycleIndex = static_cast<int>(i);
    // Called after the view has its id and position, so the hook can read them from the popup.
    if (const auto& built = StarterPackPopupHooks::Current().popupBuilt)
      built(popup, offer.offerId, static_cast<int>(i));
    if (iconTemplate) {
      engine::GameObject* icon = engine::Instantiate(iconTemplate, eventOfferIconParent.get(), false);
      // The shown part inside carries the template's name.
      icon->set_name(offer.eventIconName + "Holder");
      StarterPackIconView* iconView = icon->GetComponent<StarterPackIconView>();
      if (!iconView) iconView = icon->AddComponent<StarterPackIconView>();
      iconView->offerIndex = static_cast<int>(i);
      iconView->allowedStates = bundleHandler_->AllowedStates(offer.eventIconName);
      if (iconView->picture)
        if (engine::SpritePtr art = bundleHandler_->GetSprite(iconView->pictureSprite))
          iconView->picture->set_sprite(art);
      if (const auto& built = StarterPackPopupHooks::Current().iconBuilt)
        built(icon, static_cast<int>(i), iconView->allowedStates);
      // With a separate icon object, the root is switched on and only the inner part is toggled
      // from here on. Without one, both are the same object and the root itself stays hidden.
      engine::GameObject* shownPart = iconView->Icon();
      shownPart->SetActive(false);
      if (shownPart != icon) icon->SetActive(true);
      eventOfferIcons.emplace_back(icon);
    }
    activeOfferGameObjects.emplace_back(popup);
  }
  // Runs after the loop because it walks the finished popup list.
  RegisterOfferPopupsWithPopupManager();
  // Shows the icons first and lets the refresh below narrow them by screen and activity. Without a
  // menu system the refresh does nothing and they stay shown.
  if (!source->KillSwitch())
    for (auto& icon : eventOfferIcons) SetShown(IconOf(icon.get()), true);
  RefreshOfferIconsForCurrentState();
  // Needed besides the refresh, which returns before its own layout signals when no icon was
  // built.
  FireHudLayout();
}

void StarterPackPopupHandler::RegisterOfferPopupsWithPopupManager() {
  PopUpManager* queue = PopUpManager::Instance();
  if (!queue || activeOfferGameObjects.empty()) return;
  for (auto& popup : activeOfferGameObjects) {
    if (!popup) continue;
    PopUp* entry = popup->GetComponent<PopUp>();
    if (!entry) entry = PopUp::AddTo(popup.get(), PopupItemList::StarterPack, PopUpType::Autopopup);
    // A popup registered before keeps its PopUp and its place, so repeated registration adds no
    // duplicate entries.
    const bool listed = std::any_of(queue->popUpList.begin(), queue->popUpList.end(),
                                    [entry](const engine::Ref<PopUp>& e) { return e.get() == entry; });
    if (!listed) queue->popUpList.emplace_back(entry);
  }
  PopUpManager::SetEnabledForUser(PopupItemList::LocationPurchase, false);
  // Comes last so that the queue reads its details with the new entries already listed.
  queue->ReadDetailsForcefully();
}

// --- Icons --------------------------------------------------------------------------------------------

void StarterPackPopupHandler::RefreshOfferIconsForCurrentState() {
  if (std::optional<StateID> screen = CurrentScreen()) OnMenuStateChangedForIcons(*screen);
}

void StarterPackPopupHandler::OnMenuStateChangedForIcons(StateID stateID) {
  StarterPackOfferSource* source = OfferSource();
  // Without icons this returns before the pending asks below; those are then left to Start,
  // OnBundleLoaded and OnInternetConnectionRestored.
  if (eventOfferIcons.empty() || !source) return;
  if (!Online() || !source->HasRecord() || source->KillSwitch()) {
    for (auto& icon : eventOfferIcons) SetShown(IconOf(icon.get()), false);
  } else {
    const int count = static_cast<int>(source->Offers().size());
    for (auto& icon : eventOfferIcons) {
      if (!icon) continue;
      StarterPackIconView* view = icon->GetComponent<StarterPackIconView>();
      // The store screen hides the icon even if allowedStates names it; on the other screens an
      // empty allowedStates means no limit.
      bool shown = stateID != StateID::StoreMenuState;
      if (shown && view && !view->allowedStates.empty())
        shown = std::find(view->allowedStates.begin(), view->allowedStates.end(), stateID) != view->allowedStates.end();
      if (shown) {
        const int position = view ? view->offerIndex : -1;
        // An icon tied to a listed cycle follows that cycle alone; any other shows while some
        // cycle is active. With count 3, offerIndex 1 asks IsOfferActive(1), while 3 or -1 falls
        // back to IsAnyOfferActive.
        shown = position >= 0 && position < count ? source->IsOfferActive(position) : source->IsAnyOfferActive();
      }
      SetShown(IconOf(icon.get()), shown);
    }
    // Must stay behind the loop: the level-result attempt can rebuild eventOfferIcons, which would
    // invalidate the iteration.
    if (stateID == StateID::CitySelectionState && pendingShowOfferOnCitySelectionEnter_)
      TryShowOfferPopupOnCitySelectionEnter();
    else if (stateID == StateID::LevelResultState && pendingShowOfferAfterLevelResult_)
      TryShowOfferPopupAfterLevelResult();
  }
  FireHudLayout();
}

// --- Automatic popups -------------------------------------------------------------------------------

void StarterPackPopupHandler::MarkPendingShowOfferOnCitySelectionEnter() {
  // Once a popup has been shown at city entry in this run, new asks are ignored.
  if (hasTriedShowOfferOnCitySelectionEnter_) return;
  pendingShowOfferOnCitySelectionEnter_ = true;
  engine::Log::Info(std::string(kPriorityTag) +
                    "MarkPendingShowOfferOnCitySelectionEnter: Pending set for start-of-session. Starter Pack will "
                    "show with priority 1 when bundle loads.");
  // With popups already built the ask is tried at once; otherwise the flag waits for the bundle or
  // the screen.
  if (OnScreen(StateID::CitySelectionState) && !activeOfferGameObjects.empty()) TryShowOfferPopupOnCitySelectionEnter();
}

void StarterPackPopupHandler::TryShowOfferPopupOnCitySelectionEnter() {
  // Neither a running sequence nor an open popup may be interrupted, since the queue is rebuilt
  // below. These returns leave the tried flag unset, so the ask can be repeated.
  if (!Online() || hasTriedShowOfferOnCitySelectionEnter_ || isAutoPopupSequenceRunning_ || IsAnyOfferPopupActive())
    return;
  StarterPackOfferSource* source = LiveSource();
  if (!source || activeOfferGameObjects.empty() || TutorialPlaying()) return;
  const std::vector<StarterPackPopupOffer> offers = source->Offers();
  if (offers.empty()) return;
  PopUpManager* queue = PopUpManager::Instance();
  engine::Log::Info(
      std::string(kPriorityTag) +
      "TryShowOfferPopupOnCitySelectionEnter: Displaying Starter Pack with PRIORITY 1. otherPopupsActive=" +
      ((queue && queue->isAnyPopupActive) ? "True" : "False") + " (this popup takes precedence).");
  autoPopupOfferQueue_.clear();
  for (const auto& popup : activeOfferGameObjects) {
    StarterPackPopupView* view = ViewOf(popup.get());
    if (!view) continue;
    // PositionOf reads the source's list anew while the result indexes the copy taken above, so
    // the list must not change during this loop.
    const int position = PositionOf(view->offerIndex);
    if (position < 0) continue;
    if (source->IsOfferActive(position) && offers[static_cast<size_t>(position)].canDisplayAtGameStart)
      autoPopupOfferQueue_.push_back(view->offerIndex);
  }
  // The first id has left the queue by the time this returns. A queue of 40 and 70 shows 40 and
  // leaves 70, so the sequence counts as running; a queue of 40 alone does not. The tried flag is
  // set only when a popup really opened.
  if (TryShowNextQueuedAutoPopup()) {
    isAutoPopupSequenceRunning_ = !autoPopupOfferQueue_.empty();
    hasTriedShowOfferOnCitySelectionEnter_ = true;
  } else {
    isAutoPopupSequenceRunning_ = false;
  }
}

void StarterPackPopupHandler::TryShowOfferPopupAfterLevelResult() {
  if (!Online()) return;
  StarterPackOfferSource* source = LiveSource();
  if (!source) return;
  EnsureOfferPrefabsInstantiated();
  if (activeOfferGameObjects.empty()) {
    // The ask is remembered only while the result screen is still up, so a call from elsewhere
    // leaves no pending popup behind.
    if (OnScreen(StateID::LevelResultState)) pendingShowOfferAfterLevelResult_ = true;
    return;
  }
  const std::vector<StarterPackPopupOffer> offers = source->Offers();
  if (TutorialPlaying() || offers.empty()) return;
  // A running flag with no popup on show is left over from an interrupted sequence. It is cleared
  // so that it cannot block this result's popups.
  if (isAutoPopupSequenceRunning_) {
    if (ShownOfferPopup()) return;
    isAutoPopupSequenceRunning_ = false;
  }
  autoPopupOfferQueue_.clear();
  const Global::LevelResultValue result = Global::levelResultValue;
  for (const auto& popup : activeOfferGameObjects) {
    StarterPackPopupView* view = ViewOf(popup.get());
    if (!view) continue;
    const int position = PositionOf(view->offerIndex);
    if (position < 0 || !source->IsOfferActive(position)) continue;
    const StarterPackPopupOffer& offer = offers[static_cast<size_t>(position)];
    // Any result other than Win or Lost matches neither side, so nothing is queued.
    const bool allowed = (result == Global::LevelResultValue::Win && offer.canDisplayAtLevelWin) ||
                         (result == Global::LevelResultValue::Lost && offer.canDisplayAtLevelLose);
    if (allowed) autoPopupOfferQueue_.push_back(view->offerIndex);
  }
  if (TryShowNextQueuedAutoPopup()) {
    isAutoPopupSequenceRunning_ = !autoPopupOfferQueue_.empty();
    // Cleared only after a popup opened; a pending ask that found no eligible offer stays for
    // another attempt.
    pendingShowOfferAfterLevelResult_ = false;
  } else {
    isAutoPopupSequenceRunning_ = false;
  }
}

// Returns true only when a popup was put on show. It does not update isAutoPopupSequenceRunning_;
// each caller sets that from what is left in the queue.
bool StarterPackPopupHandler::TryShowNextQueuedAutoPopup() {
  StarterPackOfferSource* source = OfferSource();
  if (!source || !source->HasRecord() || autoPopupOfferQueue_.empty()) return false;
  const std::vector<StarterPackPopupOffer> offers = source->Offers();
  if (offers.empty()) return false;
  while (!autoPopupOfferQueue_.empty()) {
    const int offerId = autoPopupOfferQueue_.front();
    autoPopupOfferQueue_.pop_front();
    const int position = PositionOf(offerId);
    engine::GameObject* popup = GetOfferPopUpByOfferIndex(offerId);
    // Activity is checked again because an offer can end while an earlier popup is open. If 40 has
    // ended in a queue of 40, 70 and 90, it is dropped, 70 is shown and 90 stays queued.
    if (position < 0 || !popup || !source->IsOfferActive(position)) continue;
    SetShown(eventDecorations.get(), true);
    SetShown(offerBG.get(), true);
    SetShown(popup, true);
    // Set before the configure hook runs, so the hook finds the index of the cycle now on display.
    source->SetCurrentDisplayCycleIndex(position);
    ConfigurePopup(offerId);
    return true;
  }
  return false;
}

// The hook can receive a null popup, because OpenOfferPopup also comes here with ids that have no
// built popup, such as -1.
void StarterPackPopupHandler::ConfigurePopup(int offerId) {
  if (const auto& configure = StarterPackPopupHooks::Current().configure)
    configure(GetOfferPopUpByOfferIndex(offerId), offerId);
}

// --- Opening and closing ----------------------------------------------------------------------------

void StarterPackPopupHandler::OpenOfferPopup(int offerId) {
  StarterPackOfferSource* source = OfferSource();
  // A source without a record passes this test; no position is found then, and nothing is reported
  // to analytics.
  if (!source || (source->HasRecord() && source->KillSwitch())) return;
  // Opening by hand ends the automatic sequence, so closing this popup does not bring up the
  // offers that were still queued.
  autoPopupOfferQueue_.clear();
  isAutoPopupSequenceRunning_ = false;
  ClearEligibleOfferIdsForGameStart();
  SetShown(eventDecorations.get(), true);
  SetShown(offerBG.get(), true);
  SetShown(GetOfferPopUpByOfferIndex(offerId), true);
  const int position = PositionOf(offerId);
  if (position >= 0) source->SetCurrentDisplayCycleIndex(position);
  ConfigurePopup(offerId);
  // An unknown id stops here with the background already shown, before its position of -1 could
  // index the list.
  if (position < 0) return;
  const std::vector<StarterPackPopupOffer> offers = source->Offers();
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(contracts::AnalyticsEventName::n_ui_button_click, 0, 0, {},
                                                           {}, std::to_string(offerId),
                                                           offers[static_cast<size_t>(position)].prefabName);
}

// Counterpart of the showing steps in TryShowNextQueuedAutoPopup, run when the queue has nothing
// left to show. The offers are re-evaluated only after the background is hidden.
void StarterPackPopupHandler::EndSequence() {
  isAutoPopupSequenceRunning_ = false;
  SetShown(eventDecorations.get(), false);
  SetShown(offerBG.get(), false);
  if (StarterPackOfferSource* source = OfferSource()) source->ProcessData();
}

void StarterPackPopupHandler::DisablePopup() {
  PlayTap();
  SetShown(offerPopup.get(), false);
  for (auto& popup : activeOfferGameObjects) SetShown(popup.get(), false);
  // The background is not touched before this call, so it stays up between two queued popups and
  // is hidden only by EndSequence.
  if (TryShowNextQueuedAutoPopup())
    isAutoPopupSequenceRunning_ = !autoPopupOfferQueue_.empty();
  else
    EndSequence();
}

// The position is ignored: whichever cycle ended, the open popups close and the queue moves on,
// dropping ids that are no longer active.
void StarterPackPopupHandler::OnOfferEnds(int) { DisablePopup(); }

engine::GameObject* StarterPackPopupHandler::ShownOfferPopup() const {
  engine::GameObject* picked = nullptr;
  int pickedIndex = -1;
  for (const auto& popup : activeOfferGameObjects) {
    if (!engine::ShownSelf(popup.get())) continue;
    const int index = popup->transform()->GetSiblingIndex();
    // Built popups share one parent, so their sibling indexes can be compared, and the highest is
    // drawn on top. With shown popups at 2 and 5, the one at 5 is picked.
    if (index > pickedIndex) {
      picked = popup.get();
      pickedIndex = index;
    }
  }
  return picked;
}

bool StarterPackPopupHandler::IsAnyOfferPopupActive() const {
  // The background counts as well, because it can be up without any popup after an icon with no
  // matching offer was tapped.
  return engine::ShownSelf(offerBG.get()) || ShownOfferPopup() || engine::ShownSelf(offerPopup.get());
}

// True means the key was used up here; false leaves it to someone else.
bool StarterPackPopupHandler::OnBack() {
  if (!IsAnyOfferPopupActive()) return false;
  // A popup opened over the pack (an event's reward or announcement) takes
  // the key first, as it takes the taps.
  engine::GameObject* face = engine::ShownSelf(offerBG.get()) ? offerBG.get() : ShownOfferPopup();
  if (popups::IsUnderAnotherPopup(face)) return false;
  engine::GameObject* picked = ShownOfferPopup();
  PlayTap();
  // Only the background or the main popup is up, so the full close is used, which hides offerPopup
  // too.
  if (!picked) {
    DisablePopup();
    return true;
  }
  // Unlike DisablePopup, this hides only the topmost popup. If another is still shown beneath it,
  // the queue and the background are left alone until a further key press.
  picked->SetActive(false);
  if (ShownOfferPopup() || engine::ShownSelf(offerPopup.get())) return true;
  if (!TryShowNextQueuedAutoPopup())
    EndSequence();
  else
    isAutoPopupSequenceRunning_ = !autoPopupOfferQueue_.empty();
  return true;
}

// --- The popup queue and the connection -------------------------------------------------------------

std::vector<PopUp*> StarterPackPopupHandler::GetPopUpsForAutoPopup() const {
  std::vector<PopUp*> entries;
  // Popups without a PopUp component are left out, so the result can be shorter than the popup
  // list.
  for (const auto& popup : activeOfferGameObjects)
    if (popup)
      if (PopUp* entry = popup->GetComponent<PopUp>()) entries.push_back(entry);
  return entries;
}

bool StarterPackPopupHandler::IsOfferEligibleForGameStart(int offerId) const {
  // An empty list gives false for every id here; the rule that empty means no restriction is
  // applied by IsPopUpEligibleForGameStart.
  return std::find(eligibleOfferIdsForGameStart.begin(), eligibleOfferIdsForGameStart.end(), offerId) !=
         eligibleOfferIdsForGameStart.end();
}

bool StarterPackPopupHandler::IsPopUpEligibleForGameStart(PopUp* popUp) const {
  // The restriction can only turn away starter-pack popups: dead entries and popups without the
  // view pass. With only 40 listed, the popup of offer 70 is refused.
  if (!engine::IsAlive(popUp) || eligibleOfferIdsForGameStart.empty()) return true;
  StarterPackPopupView* view = popUp->gameObject()->GetComponent<StarterPackPopupView>();
  return !view || IsOfferEligibleForGameStart(view->offerIndex);
}

void StarterPackPopupHandler::SetEligibleOfferIdsForGameStart(const std::vector<int>* ids) {
  // Null and an empty list both lift the restriction. The argument must not point to this same
  // member, which is emptied before the copy.
  eligibleOfferIdsForGameStart.clear();
  if (ids) eligibleOfferIdsForGameStart = *ids;
}

void StarterPackPopupHandler::RefreshAllWatchAdSlots() {
  if (const auto& refresh = StarterPackPopupHooks::Current().refreshWatchAdSlots) refresh();
}

void StarterPackPopupHandler::OnInternetConnectionRestored() {
  // Building comes first so that the refresh has icons to show. Asks made offline returned without
  // clearing their pending flags, which is why they can be repeated here.
  EnsureOfferPrefabsInstantiated();
  RefreshOfferIconsForCurrentState();
  RefreshAllWatchAdSlots();
  if (pendingShowOfferAfterLevelResult_ && OnScreen(StateID::LevelResultState)) TryShowOfferPopupAfterLevelResult();
  if (pendingShowOfferOnCitySelectionEnter_ && OnScreen(StateID::CitySelectionState))
    TryShowOfferPopupOnCitySelectionEnter();
}

}  // namespace offers::starterpack
