/*
 * Shows the chain as a row of trucks at a toll, sends taps out as claims, and rolls the row once a
 * claim has been granted. The front truck fires the claim, the manager answers with
 * RollingOfferDistributeRewards, and the truck plays its feedback before it tells the main screen
 * to roll. Places in the chain are read from the manager's progression, so the screen can be torn
 * down and laid out again at any time. A registry keeps the one main screen and the stack that the
 * back button walks, while the icon handler checks each second whether the way in may show.
 * Delayed callbacks hold engine::Ref handles and test them, because a truck or screen may be gone
 * by the time they run.
 */
#include "services/offers/rollingoffers/RollingOffersScreens.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/sound/SoundManager.h"
#include "core/signals/SignalManager.h"
#include "core/storage/Utility.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "services/offers/rollingoffers/RollingOffersAnalytics.h"
#include "services/offers/rollingoffers/RollingOffersManager.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/BillingSystem.h"
#include "services/store/purchasing/Purchaser.h"

namespace offers::rollingoffers {

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// Looked up at each use and possibly null, so callers test it.
RollingOffersManager* Manager() { return RollingOffersManager::Instance(); }

void Play(SoundState sound) {
  if (SoundManager* s = SoundManager::instance()) s->PlaySFX(sound, false);
}

// The localised text of the key; the fallback while the table has none.
std::string Localised(const std::string& key, const std::string& fallback) {
  // The fallback covers a missing key only; a key that exists with an empty text gives the empty
  // text.
  return Localization::Exists(key) ? Localization::Get(key) : fallback;
}

bool Online() { return MenuSystem::CheckInternetConnection(); }

void DropTimer(std::shared_ptr<Utilities::Scheduler::TimerInstance>& timer) {
  if (!timer) return;
  // The member is emptied before the timer is deleted, so code that runs during the deletion
  // already sees no timer. OnDone is cleared first so that a cancelled timer cannot run its
  // callback.
  std::shared_ptr<Utilities::Scheduler::TimerInstance> t = std::move(timer);
  t->OnDone = nullptr;
  t->DeleteTimer();
}

}  // namespace

std::string TimeLeftText(engine::TimeSpan left) { return Vessik::Core::Utilities::Utility::ToTimeFormatTwoDigit(left); }

// ------------------------------------------------------------------ trucks

void RollingOffersTruck::Init(int pos, const OffersData& offer, int indexInChain) {
  // The fields are set first because the helpers below read them.
  truckPos = pos;
  data = offer;
  chainIndex = indexInChain;
  // A golden truck without a product has no price to look up and keeps the label it was built
  // with.
  if (data.truckType != TruckType::IAP || !data.skuIdForPurchase.empty()) SetCalimText();
  InitRewardsUi();
  InitTruckButton();
}

void RollingOffersTruck::InitTruckButton() {
  // Only the truck at the toll, place 0, is free of the lock; the roll calls this again when a
  // truck arrives there.
  if (engine::ui::Button* lock = disabledStateButton.get()) lock->gameObject()->SetActive(truckPos != 0);
}

void RollingOffersTruck::SetCalimText() {
  engine::ui::Text* label = calimBtnTxt.get();
  if (!label) return;
  switch (data.truckType) {
    case TruckType::Free:
      label->set_text(Localised("free", "FREE"));
      break;
    case TruckType::Ads:
      label->set_text(buttonText);
      break;
    case TruckType::IAP: {
      store::Purchaser* purchaser = store::Purchaser::Instance();
      // The store's price is empty until it knows the product, so the record's price stands in.
      // OnPurchaserInitialized sets the label again once the store has started.
      const std::string price =
          purchaser ? purchaser->GetLocalizedIapStringValue(data.skuIdForPurchase) : std::string();
      label->set_text(price.empty() ? data.defaultPrice : price);
      break;
    }
  }
}

void RollingOffersTruck::InitRewardsUi() {
  RollingOffersManager* m = Manager();
  if (!m || !m->binding().rewardsFor) return;
  const std::vector<contracts::RewardsData> rewards = m->binding().rewardsFor(data.rewardId);
  // With no rewards resolved the views stay as they were built, neither hidden nor filled.
  if (rewards.empty()) return;
  // All are hidden first, so the views that no reward claims below stay hidden.
  for (RollingOffersRewardView& view : rewardDataViews)
    if (engine::GameObject* parent = view.parentObj.get()) parent->SetActive(false);
  // A view takes one reward at most. Two coin rewards fill two coin views in order; with a single
  // coin view the second reward is not shown.
  std::vector<bool> used(rewardDataViews.size(), false);
  for (const contracts::RewardsData& r : rewards) {
    for (size_t i = 0; i < rewardDataViews.size(); ++i) {
      if (used[i] || rewardDataViews[i].rewardDataType != r.rewardType) continue;
      used[i] = true;
      if (engine::ui::Text* text = rewardDataViews[i].rewardVal.get()) text->set_text(std::to_string(r.rewardValue));
      if (engine::GameObject* parent = rewardDataViews[i].parentObj.get()) parent->SetActive(true);
      break;
    }
  }
}

void RollingOffersTruck::OnClaimBtnPressed() {
  // Trucks behind the front can still receive a tap, so the place is tested here and not left to
  // the lock alone.
  if (truckPos != 0) {
    OnLockedButtonPressed();
    return;
  }
  // Stops a second tap from claiming the same offer while the first is handled or its feedback
  // plays.
  if (isClaimed) return;
  RollingOfferStartClaimProcess claim{data, chainIndex};
  switch (data.truckType) {
    case TruckType::Free:
      Play(SoundState::SFX_BUTTON_TAP);
      // Marked before the signal goes out, so a tap that arrives during its handling is ignored.
      isClaimed = true;
      Hub::Me().Fire(claim);
      return;
    case TruckType::Ads: {
      RollingOffersManager* m = Manager();
      // Both a connection and a loaded ad are needed. Otherwise the truck stays unclaimed and the
      // tooltip explains, so the player can tap again later.
      const bool ready = m && m->binding().isAdReady && m->binding().isAdReady();
      if (Online() && ready) {
        isClaimed = true;
        Hub::Me().Fire(claim);
      } else {
        ShowToolTip();
      }
      return;
    }
    case TruckType::IAP:
      isClaimed = true;
      if (data.skuIdForPurchase.empty()) return;
      Play(SoundState::SFX_BUTTON_TAP);
      if (!Online()) {
        // The mark set above is taken back, since no purchase starts and the truck must stay
        // tappable.
        isClaimed = false;
        if (MainMenuState* menu = MainMenuState::instance()) menu->ShowNoInternetPopup();
        return;
      }
      Hub::Me().Fire(claim);
      return;
  }
}

void RollingOffersTruck::OnLockedButtonPressed() {
  ++lockedTaps;
  Play(SoundState::SFX_BUTTON_TAP_DISABLE);
}

void RollingOffersTruck::ShowToolTip() {
  engine::GameObject* tip = toolTip.get();
  if (!tip) return;
  tip->SetActive(true);
  if (engine::ui::Text* text = toolTipText.get()) text->set_text(Localised(toolTipLocaKey, "No video available now"));
  // A new tap restarts the two seconds: taps at 0 and 1.5 seconds hide the tip at 3.5, where the
  // first timer would have hidden it at 2.
  DropTimer(toolTipTimer_);
  toolTipTimer_ = Utilities::Scheduler::Schedule(2.0f, {}, [at = engine::Ref<engine::GameObject>(tip)] {
    if (engine::GameObject* t = at.get()) t->SetActive(false);
  });
}

void RollingOffersTruck::OnEnable() {
  // Each subscription here needs its match in OnDisable, with the same method, or a disabled truck
  // would go on answering.
  Hub::Me().SubscribeSignal<RollingOfferDistributeRewards>(this, &RollingOffersTruck::OnDistributeRewards);
  // A truck is enabled before Init gives it its offer, so every truck
  // listens and only a golden one answers.
  Hub::Me().SubscribeSignal<RollingOfferPuchaseSuccessSignal>(this, &RollingOffersTruck::OnPurchaseSuccess);
  Hub::Me().SubscribeSignal<store::IapFailSignal>(this, &RollingOffersTruck::OnIapFail);
  Hub::Me().SubscribeSignal<store::PurchaserInitializedSignal>(this, &RollingOffersTruck::OnPurchaserInitialized);
}

void RollingOffersTruck::OnDisable() {
  Hub::Me().UnsubscribeSignal<RollingOfferDistributeRewards>(this, &RollingOffersTruck::OnDistributeRewards);
  Hub::Me().UnsubscribeSignal<RollingOfferPuchaseSuccessSignal>(this, &RollingOffersTruck::OnPurchaseSuccess);
  Hub::Me().UnsubscribeSignal<store::IapFailSignal>(this, &RollingOffersTruck::OnIapFail);
  Hub::Me().UnsubscribeSignal<store::PurchaserInitializedSignal>(this, &RollingOffersTruck::OnPurchaserInitialized);
  DropTimer(toolTipTimer_);
  // A truck disabled during its feedback never asks for the roll. Nothing is lost, as the grant is
  // already saved and the screen lays the row out from the progression when it is next enabled.
  DropTimer(claimEndTimer_);
}

void RollingOffersTruck::OnDistributeRewards(const RollingOfferDistributeRewards& signal) {
  // The truck whose offer was granted: the front truck of that chain place.
  if (signal.chainIndex < 0 || signal.chainIndex != chainIndex || truckPos != 0) return;
  // Reached only by the front truck whose chain place was granted; a grant that did not move the
  // chain carries -1 and stops at the test above.
  if (engine::GameObject* flash = rewardFeedback.get()) flash->SetActive(true);
  Play(SoundState::SFX_ITEM_PURCHASE_SUCCESS);
  // The end of the claim's animation rolls the chain.
  DropTimer(claimEndTimer_);
  claimEndTimer_ =
      Utilities::Scheduler::Schedule(kClaimFeedbackSeconds, {}, [self = engine::Ref<RollingOffersTruck>(this)] {
        RollingOffersTruck* truck = self.get();
        if (!truck) return;
        // This timer has just run out, so its handle is let go before a later DropTimer could try
        // to cancel it.
        truck->claimEndTimer_.reset();
        if (engine::GameObject* flash = truck->rewardFeedback.get()) flash->SetActive(false);
        // The roll comes first, then the early end, which changes the description once the last
        // offer is claimed. Nothing of the truck is used after this signal, because its listeners
        // may remove it.
        Hub::Me().Fire(OnClaimedRollingOffersSignals{});
        RollingOffersManager* m = Manager();
        if (m && m->EventManager().IsEventEndedEarly()) Hub::Me().Fire(RollingOffersEndedEarlySignal{});
      });
}

// A golden truck's purchase has ended (either way): the store's purchase
// cover and its no-answer guard end with it. Any purchase's end does, since
// only one runs at a time and the truck's tap started the cover.
void RollingOffersTruck::EndPurchaseCover() {
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (!controller) return;
  // These two calls undo what GameBuy put up before the purchase: the cover and the no-answer
  // guard.
  controller->HideLoadingScreen();
  controller->set_isOperationTimerStart(false);
}

void RollingOffersTruck::OnPurchaseSuccess(const RollingOfferPuchaseSuccessSignal&) {
  // The bought product is not compared, so each golden truck on screen answers; ending the cover
  // more than once ends in the same state.
  if (data.truckType == TruckType::IAP) EndPurchaseCover();
}

// A failed purchase lets the golden truck be tapped again.
void RollingOffersTruck::OnIapFail(const store::IapFailSignal&) {
  if (data.truckType != TruckType::IAP) return;
  // Undoes the mark made in OnClaimBtnPressed, which would otherwise make the truck ignore further
  // taps.
  isClaimed = false;
  EndPurchaseCover();
}

void RollingOffersTruck::OnPurchaserInitialized(const store::PurchaserInitializedSignal&) {
  if (data.truckType == TruckType::IAP) SetCalimText();
}

// ------------------------------------------------------------------ views

void RollingOffersUIView::ShowPopup() { gameObject()->SetActive(true); }
// Hiding only deactivates the object, so the registry can show the same screen again without
// building it.
void RollingOffersUIView::HidePopup() { gameObject()->SetActive(false); }
bool RollingOffersUIView::IsPopupActive() const { return gameObject()->activeSelf(); }

bool RollingOffersUIView::OnBack() {
  // False leaves the press unused, and the registry then keeps this screen on its stack.
  if (!IsPopupActive() || MenuSystem::isBackDisabled) return false;
  Play(SoundState::SFX_BUTTON_TAP);
  HidePopup();
  return true;
}

// Goes through the registry and not straight to HidePopup, so the entry on the back stack is
// removed as well.
void RollingOffersUIView::OnCloseButtonPressed() { RollingOffersUIManager::OnBack(); }

void RollingOfferMainScreenUIView::OnEnable() {
  if (RollingOffersManager* m = Manager()) {
    // OnDisable removes this with a delegate bound to the same object and method, so the two must
    // be changed together.
    m->TimerHandler().eventActiveTimer.Add(
        engine::Delegate<engine::TimeSpan>::Bind(this, &RollingOfferMainScreenUIView::OnEventTimerUpdate));
    if (m->binding().loadAd) m->binding().loadAd();
  }
  Hub::Me().SubscribeSignal<OnClaimedRollingOffersSignals>(this, &RollingOfferMainScreenUIView::OnClaimedRollingOffers);
  Hub::Me().SubscribeSignal<RollingOffersEndedEarlySignal>(this, &RollingOfferMainScreenUIView::OnEndedEarly);
  if (MenuSystem* menu = MenuSystem::instance()) menu->EnableMainMenuHud(false);
  store::Purchaser* purchaser = store::Purchaser::Instance();
  // The store is started only if it is neither ready nor already starting, so opening the screen
  // does not start it twice. The trucks refresh their prices when it is ready.
  if (Online() && purchaser && !purchaser->IsInitialized() && !purchaser->isInitializing)
    purchaser->InitializePurchasing();
  SetLocalizedText();
  // Writes the time at once, so the label does not show old text until the next tick.
  if (RollingOffersManager* m = Manager()) OnEventTimerUpdate(m->TimerHandler().TimeLeft());
  // Lays the row out afresh at each opening, which picks up a grant made while the screen was
  // closed.
  InitTruck();
  SetToll(false);
}

void RollingOfferMainScreenUIView::OnDisable() {
  if (RollingOffersManager* m = Manager())
    m->TimerHandler().eventActiveTimer.Remove(
        engine::Delegate<engine::TimeSpan>::Bind(this, &RollingOfferMainScreenUIView::OnEventTimerUpdate));
  Hub::Me().UnsubscribeSignal<OnClaimedRollingOffersSignals>(this,
                                                             &RollingOfferMainScreenUIView::OnClaimedRollingOffers);
  Hub::Me().UnsubscribeSignal<RollingOffersEndedEarlySignal>(this, &RollingOfferMainScreenUIView::OnEndedEarly);
  if (MenuSystem* menu = MenuSystem::instance()) menu->EnableMainMenuHud(true);
  DropTimer(tollTimer_);
  // The trucks are destroyed here, moving ones included, and OnEnable builds new ones.
  ResetSpawnPoints();
}

void RollingOfferMainScreenUIView::SetLocalizedText() {
  engine::ui::Text* text = eventDescriptionText.get();
  RollingOffersManager* m = Manager();
  if (!text || !m) return;
  // The same label serves both states, so it is set again when the early-end signal arrives and
  // each time the screen opens.
  text->set_text(m->EventManager().IsEventEndedEarly()
                     ? Localised(locaKeyForEventEnd, "Every offer is claimed! Come back next week.")
                     : Localised(locaKeyForEventDescription, "Claim the truck at the toll to roll the next one in!"));
}

void RollingOfferMainScreenUIView::OnEndedEarly() { SetLocalizedText(); }

void RollingOfferMainScreenUIView::OnEventTimerUpdate(engine::TimeSpan left) {
  if (engine::ui::Text* text = timerText.get()) text->set_text(TimeLeftText(left));
}

void RollingOfferMainScreenUIView::ResetSpawnPoints() {
  for (engine::Ref<RollingOffersTruck>& at : spawned) {
    if (RollingOffersTruck* truck = at.get()) {
      // The tween is stopped before its object is destroyed, so that it does not go on moving a
      // transform that is gone.
      engine::DOKill(truck->transform());
      engine::Destroy(truck->gameObject());
    }
    at = {};
  }
  // A rolling truck has left spawned and is listed only here, so without this second pass it would
  // outlive the row.
  for (engine::Ref<RollingOffersTruck>& at : inMotion_) {
    if (RollingOffersTruck* truck = at.get()) {
      engine::DOKill(truck->transform());
      engine::Destroy(truck->gameObject());
    }
  }
  inMotion_.clear();
  // Sized to the spawn points, so a place indexes both lists; PlaceTruck and the roll depend on
  // that.
  spawned.assign(truckSpawnPoints.size(), {});
  moving_ = 0;
}

// The caller must pass a place within the spawn points. A chain index outside the record gives
// null and leaves the place empty.
RollingOffersTruck* RollingOfferMainScreenUIView::PlaceTruck(int place, int chainIndex) {
  RollingOffersManager* m = Manager();
  engine::GameObject* container = truckContainer.get();
  if (!m || !container || !buildTruck) return nullptr;
  const std::vector<OffersData>& chain = m->LiveOpsData().rollingOffersDatas;
  if (chainIndex < 0 || chainIndex >= static_cast<int>(chain.size())) return nullptr;
  const OffersData& offer = chain[static_cast<size_t>(chainIndex)];
  RollingOffersTruck* truck = buildTruck(offer.truckType, container->transform());
  // An offer whose type has no truck leaves a gap in the row, and the others are still placed.
  if (!truck) {
    engine::Log::Warning(engine::Format("[Rolling Offers] No truck for the type of offer {0}; left out", chainIndex));
    return nullptr;
  }
  truck->transform()->set_localPosition(truckSpawnPoints[static_cast<size_t>(place)]);
  truck->Init(place, offer, chainIndex);
  // Listed only after Init, so a truck found in spawned already has its offer and place.
  spawned[static_cast<size_t>(place)] = engine::Ref<RollingOffersTruck>(truck);
  return truck;
}

void RollingOfferMainScreenUIView::InitTruck() {
  ResetSpawnPoints();
  RollingOffersManager* m = Manager();
  if (!m) return;
  // Starts from the first unclaimed offer. With four spawn points, currentTruckId 2 and a chain of
  // four, offers 2 and 3 take places 0 and 1 and the rest stay empty.
  int i = m->ProgressionHandler().ProgressionData().currentTruckId;
  const int n = static_cast<int>(m->LiveOpsData().rollingOffersDatas.size());
  // The last place stays free for the truck that enters.
  for (int p = 0; p + 1 < static_cast<int>(truckSpawnPoints.size()); ++p) {
    if (i >= n) break;
    PlaceTruck(p, i);
    ++i;
  }
}

void RollingOfferMainScreenUIView::SetToll(bool open) {
  tollOpen_ = open;
  // The two sprites are switched as a pair, so just one of them shows.
  if (engine::GameObject* o = openTollSprite.get()) o->SetActive(open);
  if (engine::GameObject* c = closedTollSprite.get()) c->SetActive(!open);
}

void RollingOfferMainScreenUIView::OnClaimedRollingOffers() {
  SetToll(true);
  if (RollingOffersManager* m = Manager())
    RollingOffersAnalyticsHandler::TrackAnalytics(m->EventManager().GetCurrentOfferData());
  // The entering truck is placed before the shift, so the loop below moves it in together with the
  // others.
  SpawnLastTruck();
  for (int p = 0; p < static_cast<int>(spawned.size()); ++p) MoveTruckToPreviousPos(p);
  // A roll that starts before the last one closed the toll drops the older timer, which would
  // otherwise close it too early.
  DropTimer(tollTimer_);
  // Lasts as long as the trucks' move, so the toll closes as the row comes to rest.
  tollTimer_ = Utilities::Scheduler::Schedule(Constants::RollingOffersAnimationTime, {},
                                              [self = engine::Ref<RollingOfferMainScreenUIView>(this)] {
                                                if (RollingOfferMainScreenUIView* view = self.get()) {
                                                  view->tollTimer_.reset();
                                                  view->SetToll(false);
                                                }
                                              });
}

void RollingOfferMainScreenUIView::SpawnLastTruck() {
  RollingOffersManager* m = Manager();
  if (!m || spawned.empty()) return;
  // The trucks on screen are one less than the places: the offer entering
  // comes that many after the one just claimed.
  const int places = static_cast<int>(spawned.size());
  // The grant has already moved currentTruckId on, and nextTruckId still holds the offer just
  // claimed.
  const int k = m->ProgressionHandler().ProgressionData().nextTruckId;
  // With four places and offer 1 claimed, offers 1, 2 and 3 are on screen, so 1 + 3 = 4 enters at
  // place 3 and moves up to place 2.
  const int entering = k + (places - 1);
  const int n = static_cast<int>(m->LiveOpsData().rollingOffersDatas.size());
  // Near the chain's end no offer is left to enter and the row grows shorter. A last place still
  // in use is not overwritten.
  if (entering >= n || spawned[static_cast<size_t>(places - 1)]) return;
  PlaceTruck(places - 1, entering);
}

void RollingOfferMainScreenUIView::MoveTruckToPreviousPos(int place) {
  // The slot is emptied as the move starts and the new one is filled on arrival, so in between the
  // truck is known only through inMotion_.
  engine::Ref<RollingOffersTruck> at = std::exchange(spawned[static_cast<size_t>(place)], {});
  RollingOffersTruck* truck = at.get();
  if (!truck) return;
  // The front truck drives out to exitPoint; any other takes the point of the place ahead.
  const engine::Vector3 target = place == 0 ? exitPoint : truckSpawnPoints[static_cast<size_t>(place - 1)];
  ++moving_;
  inMotion_.push_back(at);
  engine::DOLocalMove(truck->transform(), target, Constants::RollingOffersAnimationTime)
      .OnComplete([self = engine::Ref<RollingOfferMainScreenUIView>(this), at, place] {
        RollingOfferMainScreenUIView* view = self.get();
        RollingOffersTruck* t = at.get();
        if (!view || !t) return;
        // Being listed in inMotion_ is the proof that this move still counts, since
        // ResetSpawnPoints clears the list.
        auto it = std::find_if(view->inMotion_.begin(), view->inMotion_.end(),
                               [t](const engine::Ref<RollingOffersTruck>& m) { return m.get() == t; });
        if (it == view->inMotion_.end()) return;  // the screen was rebuilt meanwhile
        view->inMotion_.erase(it);
        --view->moving_;
        if (place == 0) {
          // Beyond the toll.
          engine::Destroy(t->gameObject());
          return;
        }
        view->spawned[static_cast<size_t>(place - 1)] = at;
        // The place changes only on arrival, so a truck rolling from place 1 to the toll stays
        // locked until it gets there.
        t->truckPos = place - 1;
        t->InitTruckButton();
      });
}

// ------------------------------------------------------------------ the registry

namespace {

// State shared by the static methods of RollingOffersUIManager: how to build the screen, the
// screen itself, and the screens shown, with the latest last.
struct Registry {
  std::function<RollingOfferMainScreenUIView*()> build;
  engine::Ref<RollingOfferMainScreenUIView> mainScreen;
  std::vector<engine::Ref<RollingOffersUIView>> alreadyShownPopup;
};
Registry& Reg() {
  // Created on first use, so SetBuilder can be called at any point of the start-up.
  static Registry r;
  return r;
}

bool BundleOpen() {
  // Without a manager the bundle counts as closed, which keeps both the screen and the icon away.
  RollingOffersManager* m = Manager();
  return m && m->binding().isBundleLoaded && m->binding().isBundleLoaded();
}

}  // namespace

void RollingOffersUIManager::SetBuilder(std::function<RollingOfferMainScreenUIView*()> build) {
  Reg().build = std::move(build);
}

void RollingOffersUIManager::LoadPopup(contracts::RollingOffersPopup) {
  Registry& r = Reg();
  // Makes repeated calls harmless: a screen already made is kept, and without a builder nothing
  // happens.
  if (r.mainScreen || !r.build) return;
  // The screen's art is the bundle's: nothing is made before it is open.
  if (!BundleOpen()) {
    engine::Log::Info("[Rolling Offers] The bundle is not open; the main screen is not made yet");
    return;
  }
  if (RollingOfferMainScreenUIView* view = r.build()) r.mainScreen = engine::Ref<RollingOfferMainScreenUIView>(view);
}

bool RollingOffersUIManager::HasPopupLoaded(contracts::RollingOffersPopup) {
  return static_cast<bool>(Reg().mainScreen.get());
}

RollingOfferMainScreenUIView* RollingOffersUIManager::GetPopUp(contracts::RollingOffersPopup) {
  return Reg().mainScreen.get();
}

void RollingOffersUIManager::ShowPopup(contracts::RollingOffersPopup popup) {
  // Makes the screen on demand if the preload has not. With the bundle still closed there is no
  // view, and the request ends below without being remembered.
  LoadPopup(popup);
  RollingOfferMainScreenUIView* view = GetPopUp(popup);
  if (!view || view->IsPopupActive()) return;
  view->ShowPopup();
  Registry& r = Reg();
  // The screen's old entry is taken out before it is added again, along with entries whose object
  // is gone. It is thus listed once and on top, so one back press closes it.
  r.alreadyShownPopup.erase(
      std::remove_if(r.alreadyShownPopup.begin(), r.alreadyShownPopup.end(),
                     [view](const engine::Ref<RollingOffersUIView>& v) { return !v.get() || v.get() == view; }),
      r.alreadyShownPopup.end());
  r.alreadyShownPopup.push_back(engine::Ref<RollingOffersUIView>(view));
}

bool RollingOffersUIManager::OnBack() {
  Registry& r = Reg();
  while (!r.alreadyShownPopup.empty() && !r.alreadyShownPopup.back().get()) r.alreadyShownPopup.pop_back();
  // False tells the caller that no rolling offers screen used the back press.
  if (r.alreadyShownPopup.empty()) return false;
  // A screen that refuses to close keeps its entry, so the next press reaches it again.
  if (!r.alreadyShownPopup.back()->OnBack()) return false;
  r.alreadyShownPopup.pop_back();
  return true;
}

bool RollingOffersUIManager::IsAnyPopupActive() {
  // The whole stack is searched, because an entry can remain after its screen was hidden by other
  // means.
  for (const engine::Ref<RollingOffersUIView>& v : Reg().alreadyShownPopup)
    if (v.get() && v->IsPopupActive()) return true;
  return false;
}

// Builds the screen without showing it, so that the popup queue has an entry to take.
void RollingOffersUIManager::PreLoadAutoPopup() { LoadPopup(contracts::RollingOffersPopup::MainScreen); }

std::vector<PopUp*> RollingOffersUIManager::GetPopUpForAutoPopup() {
  std::vector<PopUp*> out;
  // The list stays empty while the screen is not made or its object carries no PopUp component.
  if (RollingOfferMainScreenUIView* view = Reg().mainScreen.get())
    if (PopUp* entry = view->gameObject()->GetComponent<PopUp>()) out.push_back(entry);
  return out;
}

// The builder goes too, so SetBuilder must be called again before a screen can be made.
void RollingOffersUIManager::ResetForTests() { Reg() = Registry{}; }

// ------------------------------------------------------------------ the icon

void RollingOffersIconHandler::OnEnable() {
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &RollingOffersIconHandler::OnStateChanged));
  Hub::Me().SubscribeSignal<RollingOffersEndedEarlySignal>(this, &RollingOffersIconHandler::Hide);
  Hub::Me().SubscribeSignal<RollingOffersEndSignal>(this, &RollingOffersIconHandler::Hide);
  if (RollingOffersManager* m = Manager())
    m->TimerHandler().eventActiveTimer.Add(
        engine::Delegate<engine::TimeSpan>::Bind(this, &RollingOffersIconHandler::OnTimer));
  if (RollingOffersManager* m = Manager()) OnTimer(m->TimerHandler().TimeLeft());
  if (engine::ui::Button* tap = tapBtn.get())
    tap->onClick.AddListener([self = engine::Ref<RollingOffersIconHandler>(this)] {
      if (RollingOffersIconHandler* h = self.get()) h->OnTap();
    });
  // Hidden first; the check that follows shows the icon if its conditions hold and starts the
  // one-second cycle.
  Hide();
  CheckConnection();
}

void RollingOffersIconHandler::OnDisable() {
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &RollingOffersIconHandler::OnStateChanged));
  Hub::Me().UnsubscribeSignal<RollingOffersEndedEarlySignal>(this, &RollingOffersIconHandler::Hide);
  Hub::Me().UnsubscribeSignal<RollingOffersEndSignal>(this, &RollingOffersIconHandler::Hide);
  if (RollingOffersManager* m = Manager())
    m->TimerHandler().eventActiveTimer.Remove(
        engine::Delegate<engine::TimeSpan>::Bind(this, &RollingOffersIconHandler::OnTimer));
  // Without this, each enabling would add one more listener, and a single tap would run OnTap
  // several times.
  if (engine::ui::Button* tap = tapBtn.get()) tap->onClick.RemoveAllListeners();
  // Ends the cycle of checks, since each one is scheduled by the one before.
  DropTimer(check_);
  DropTimer(toolTipTimer_);
}

void RollingOffersIconHandler::Hide() {
  // Hides the icon only for now: the next check shows it again if the event still counts as
  // active.
  if (engine::GameObject* icon = rollingOffersIconObj.get()) icon->SetActive(false);
}

void RollingOffersIconHandler::OnStateChanged(StateID state) {
  engine::GameObject* icon = rollingOffersIconObj.get();
  RollingOffersManager* m = Manager();
  if (!icon) return;
  // All must hold at once: no kill switch, a running event, an open bundle and a menu state from
  // the allowed list. A missing manager hides the icon.
  const bool show = m && !m->LiveOpsData().killSwitch && m->EventManager().IsEventActive() && BundleOpen() &&
                    std::find(allowedStates.begin(), allowedStates.end(), state) != allowedStates.end();
  icon->SetActive(show);
}

void RollingOffersIconHandler::CheckConnection() {
  RollingOffersManager* m = Manager();
  if (m && !m->LiveOpsData().killSwitch) {
    if (Online()) {
      // The first check after a lost connection starts the event process once; the exchange clears
      // the mark, so later checks do not repeat it.
      if (std::exchange(checkAfterConnection, false)) m->EventManager().StartProcess();
      MenuSystem* menu = MenuSystem::instance();
      // Run on each online check and not only when the menu changes, so a bundle that opens or an
      // event that starts shows the icon within about a second.
      OnStateChanged(menu ? menu->CurrentStateID() : StateID::MainMenuState);
    } else {
      Hide();
      checkAfterConnection = true;
    }
  } else {
    // The cycle goes on even under the kill switch, so the icon can return when a new record lifts
    // it.
    Hide();
  }
  DropTimer(check_);
  check_ = Utilities::Scheduler::Schedule(1.0f, {}, [self = engine::Ref<RollingOffersIconHandler>(this)] {
    if (RollingOffersIconHandler* h = self.get()) {
      // Let go before the next check, whose DropTimer would otherwise cancel the timer that is
      // running this callback.
      h->check_.reset();
      h->CheckConnection();
    }
  });
}

void RollingOffersIconHandler::OnTimer(engine::TimeSpan left) {
  if (engine::ui::Text* text = timerTxt.get()) text->set_text(TimeLeftText(left));
}

void RollingOffersIconHandler::OnTap() {
  Play(SoundState::SFX_BUTTON_TAP);
  if (!Online()) {
    if (engine::GameObject* tip = noInternetToolTip.get()) {
      tip->SetActive(true);
      // Restarts the two seconds on a repeated tap, so an earlier timer does not cut the tip
      // short.
      DropTimer(toolTipTimer_);
      toolTipTimer_ = Utilities::Scheduler::Schedule(2.0f, {}, [at = engine::Ref<engine::GameObject>(tip)] {
        if (engine::GameObject* t = at.get()) t->SetActive(false);
      });
    }
    return;
  }
  RollingOffersManager* m = Manager();
  // Asked again at the tap, because the icon's state can be up to a second old and the event may
  // have ended since.
  if (m && m->EventManager().IsEventActive())
    RollingOffersUIManager::ShowPopup(contracts::RollingOffersPopup::MainScreen);
}

}  // namespace offers::rollingoffers
