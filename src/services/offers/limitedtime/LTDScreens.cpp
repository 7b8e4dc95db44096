/*
 * Shows the running deal as a popup and as a HUD icon, both fed by the events of the run's
 * LTDOfferHandler. Each subscribes in OnEnable and unsubscribes in OnDisable, and looks the
 * handler up every time because it may not exist. The icon decides its visibility on screen
 * changes and whenever a new timer starts; a tap on it builds the popup if necessary and opens it.
 * Opening fills the texts and slots from the current record, and the countdown's end closes the
 * popup again.
 */
#include "services/offers/limitedtime/LTDScreens.h"

#include <string>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "engine/core/Log.h"
#include "services/offers/limitedtime/LTDOfferHandler.h"
#include "services/store/serverfiles/ServerControlLocalization.h"
#include "services/store/slots/PackSlots.h"
#include "services/store/trails/RewardTrails.h"
#include "state/global/Global.h"
#include "ui/views/AnimationViews.h"

namespace offers::limitedtime {

namespace {

// Shared by instance, instanceIfMade and SetBuilder. An empty reference means that no popup is
// held at the moment.
engine::Ref<LTDPopupHandler>& LTDPopupRef() {
  static engine::Ref<LTDPopupHandler> popup;
  return popup;
}

std::function<LTDPopupHandler*()>& LTDPopupBuilder() {
  static std::function<LTDPopupHandler*()> build;
  return build;
}

void LTDTapSound() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

// The deal's title and description: the store files' text table has the
// say when it holds the key in the player's language; otherwise the game's
// own table gives it in every language, so a table served without the
// deal's rows (or without the player's language) shows no raw key.
std::string LTDText(const std::string& key) {
  namespace sc = store::serverfiles;
  const bool served = sc::ServerControlLocalization::Exists(key) &&
                      sc::ServerControlLocalization::HasLanguage(Localization::language());
  if (!served && Localization::Exists(key)) return Localization::Get(key);
  // Also reached when neither table holds the key, so the served table decides what a missing text
  // looks like.
  return sc::ServerControlLocalization::Get(key);
}

void ShowLTDObject(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

std::string LTDCountdown(engine::TimeSpan left) { return store::slots::TimeFormatThreeDigit(left.TotalSeconds()); }

}  // namespace

// --- The popup ---

LTDPopupHandler* LTDPopupHandler::instance() {
  // The popup is built on first demand. A builder that returns null leaves the reference empty, so
  // the next call tries again.
  if (!LTDPopupRef().get() && LTDPopupBuilder()) {
    if (LTDPopupHandler* made = LTDPopupBuilder()()) LTDPopupRef() = engine::Ref<LTDPopupHandler>(made);
  }
  return LTDPopupRef().get();
}

// Never builds, for callers that only want to know about a popup that already exists.
LTDPopupHandler* LTDPopupHandler::instanceIfMade() { return LTDPopupRef().get(); }

void LTDPopupHandler::SetBuilder(std::function<LTDPopupHandler*()> build) {
  LTDPopupBuilder() = std::move(build);
  // Forgets the popup already held, so that the next instance() call uses the new builder.
  LTDPopupRef() = {};
}

void LTDPopupHandler::ResetForTests() {
  LTDPopupBuilder() = nullptr;
  LTDPopupRef() = {};
}

bool LTDPopupHandler::IsShown() const {
  const engine::GameObject* popup = offerPopup.get();
  // Asks for the state in the hierarchy, so a popup under an inactive parent counts as not shown.
  return popup && popup->activeInHierarchy();
}

void LTDPopupHandler::OpenOfferPopup() {
  ShowLTDObject(eventDecorations, true);
  ShowLTDObject(offerBG, true);
  ShowLTDObject(offerPopup, true);
  SetTexts();
  // Slots are cleared before the record is checked, so opening without a record shows no bundles
  // from an earlier opening.
  specialPackHandler.DisableAllSlots();
  LTDOfferHandler* handler = LTDOfferHandler::Instance();
  if (handler && handler->firebaseData) {
    // A copy of the offered bundles, at most two, so a third one in the record gets no slot here.
    const std::vector<store::catalogue::SpecialBundleData> bundles = handler->firebaseData->GetBundles();
    specialPackHandler.InitPack(&bundles, 0.0f, "others");
  }
  // The bot and the tests find the deal's buy buttons by one name.
  for (const engine::Ref<store::slots::IAPSpecialComboSlotData>& slot : specialPackHandler.slotObjPool)
    if (store::slots::IAPSpecialComboSlotData* s = slot.get())
      if (engine::ui::Button* buy = s->buyBtn.get()) buy->gameObject()->set_name("LTDBuyButton");
  // Withdraws the request ProcessData made. As isShownOnce stays set, the popup is not asked for
  // again in this run, though the icon can still open it.
  PopUpManager::set_IsServerOfferEnabledForUser(false);
  // A store that started before the deal's record came learns its products now.
  FetchTheDealsProducts();
  if (AnimatorsCascadeManager* cascade = AnimatorsCascadeManager::Instance()) cascade->TriggerCascade(false);
}

// The end of the countdown comes through here too, by way of OnEnded.
void LTDPopupHandler::DisablePopup() {
  LTDTapSound();
  ShowLTDObject(eventDecorations, false);
  ShowLTDObject(offerBG, false);
  ShowLTDObject(offerPopup, false);
  if (AnimatorsCascadeManager* cascade = AnimatorsCascadeManager::Instance()) cascade->animatorsList.ClearList();
}

void LTDPopupHandler::SetTexts() {
  engine::ui::Text* title = TitleTxt.get();
  engine::ui::Text* desc = DescTxt.get();
  LTDOfferHandler* handler = LTDOfferHandler::Instance();
  // Without both labels and a record neither text is touched, so title and description change
  // together or not at all.
  if (!title || !desc || !handler || !handler->firebaseData) return;
  const LTDFirebaseData& data = *handler->firebaseData;
  // Arabic takes its texts straight from the game's own table through the Arabic fix; the served
  // table is used for the other languages only.
  if (Global::oldLanguageSelected() != "Arabic") {
    title->set_text(LTDText(data.titleKey));
    desc->set_text(LTDText(data.descKey));
    return;
  }
  title->set_text(Localization::GetWithArabicFix(data.titleKey));
  desc->set_text(Localization::GetWithArabicFix(data.descKey));
  for (engine::ui::Text* text : {title, desc})
    if (text->alignment() == engine::ui::TextAnchor::MiddleLeft)
      text->set_alignment(engine::ui::TextAnchor::MiddleRight);
}

void LTDPopupHandler::OnEnable() {
  if (LTDOfferHandler* handler = LTDOfferHandler::Instance()) {
    handler->offerTimerEnded.Add(engine::Delegate<>::Bind(this, &LTDPopupHandler::OnEnded));
    handler->offerTimerDifference.Add(engine::Delegate<engine::TimeSpan>::Bind(this, &LTDPopupHandler::OnTimer));
    // Writes the time left at once, so the label does not show an old value until the next tick.
    OnTimer(handler->GetTimeRemaining());
  }
  // The purchase event is static and needs no offer handler, so it is subscribed outside the
  // check.
  LTDPurchaseCallbackReceiver::onPurchaseCallback.Add(
      engine::Delegate<const std::string&>::Bind(this, &LTDPopupHandler::OnPurchaseCallback));
}

// Mirrors OnEnable. Remove is given a delegate bound to the same object and method, so a
// subscription added there needs its counterpart here, or the event would go on calling a disabled
// popup.
void LTDPopupHandler::OnDisable() {
  specialPackHandler.DisableAllSlots();
  if (LTDOfferHandler* handler = LTDOfferHandler::Instance()) {
    handler->offerTimerEnded.Remove(engine::Delegate<>::Bind(this, &LTDPopupHandler::OnEnded));
    handler->offerTimerDifference.Remove(engine::Delegate<engine::TimeSpan>::Bind(this, &LTDPopupHandler::OnTimer));
  }
  LTDPurchaseCallbackReceiver::onPurchaseCallback.Remove(
      engine::Delegate<const std::string&>::Bind(this, &LTDPopupHandler::OnPurchaseCallback));
}

void LTDPopupHandler::OnTimer(engine::TimeSpan left) {
  if (engine::ui::Text* text = timerTxt.get()) text->set_text(LTDCountdown(left));
}

void LTDPopupHandler::OnEnded() { DisablePopup(); }

void LTDPopupHandler::OnPurchaseCallback(const std::string& sku) {
  LTDOfferHandler* handler = LTDOfferHandler::Instance();
  // Uses the run's record only. A purchase paid from the saved record, with none delivered in this
  // run, plays no trail.
  if (!handler || !handler->firebaseData) return;
  const store::catalogue::SpecialBundleData* bundle = handler->firebaseData->GetBundleData(sku);
  const std::optional<engine::Rect> from = specialPackHandler.GetIAPSlotForTrail(sku);
  // The trail needs a starting place as well as a reward, so a bundle without a visible slot is
  // skipped; its rewards were paid before this event.
  if (!bundle || bundle->rewardId.empty() || !from) return;
  store::trails::PlayTrailEffect(bundle->rewardId, *from, nullptr);
}

// --- The HUD icon ---

void LTDIconHandler::OnEnable() {
  if (LTDOfferHandler* handler = LTDOfferHandler::Instance()) {
    handler->offerTimerDifference.Add(engine::Delegate<engine::TimeSpan>::Bind(this, &LTDIconHandler::OnTimer));
    handler->offerTimerEnded.Add(engine::Delegate<>::Bind(this, &LTDIconHandler::OnEnded));
    handler->timerUpdated.Add(engine::Delegate<>::Bind(this, &LTDIconHandler::OnTimerUpdated));
    Write(handler->GetTimeRemaining());
  }
  // Subscribed even without an offer handler, since OnStateChanged looks it up itself and hides
  // the icon when there is none.
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &LTDIconHandler::OnStateChanged));
  if (engine::ui::Button* button = ltdOfferButton.get())
    button->onClick.AddListener(engine::Delegate<>::Bind(this, &LTDIconHandler::OnTap));
}

void LTDIconHandler::OnDisable() {
  if (LTDOfferHandler* handler = LTDOfferHandler::Instance()) {
    handler->offerTimerDifference.Remove(engine::Delegate<engine::TimeSpan>::Bind(this, &LTDIconHandler::OnTimer));
    handler->offerTimerEnded.Remove(engine::Delegate<>::Bind(this, &LTDIconHandler::OnEnded));
    handler->timerUpdated.Remove(engine::Delegate<>::Bind(this, &LTDIconHandler::OnTimerUpdated));
  }
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &LTDIconHandler::OnStateChanged));
  if (engine::ui::Button* button = ltdOfferButton.get())
    button->onClick.RemoveListener(engine::Delegate<>::Bind(this, &LTDIconHandler::OnTap));
}

void LTDIconHandler::OnStateChanged(StateID state) {
  // Hidden unless proven otherwise: a screen outside allowedStates, a missing handler, an inactive
  // deal or a running starter pack each leave this false.
  bool shown = false;
  for (StateID allowed : allowedStates)
    if (allowed == state) {
      LTDOfferHandler* handler = LTDOfferHandler::Instance();
      shown = handler && handler->IsOfferActive() && !StarterPackRuns();
      break;
    }
  ShowLTDObject(iconObj, shown);
}

void LTDIconHandler::OnTimerUpdated() {
  // Replays the current screen's state, because a deal that starts while the player stays on one
  // screen brings no state change of its own.
  if (MenuSystem* menu = MenuSystem::instance()) OnStateChanged(menu->currentStateID);
  if (LTDOfferHandler* handler = LTDOfferHandler::Instance()) Write(handler->GetTimeRemaining());
}

void LTDIconHandler::OnTap() {
  LTDTapSound();
  // Uses instance and not instanceIfMade, so the first tap builds the popup.
  if (LTDPopupHandler* popup = LTDPopupHandler::instance()) popup->OpenOfferPopup();
}

void LTDIconHandler::OnTimer(engine::TimeSpan left) { Write(left); }

void LTDIconHandler::Write(engine::TimeSpan left) {
  engine::ui::Text* text = timerTxt.get();
  if (!text) return;
  // The HUD's strip is one offer slot wide: a hundred days or more out, its
  // days and hours ("1825d:11h"), where the minutes as well shrank the whole
  // countdown past what a player reads on a small window.
  std::string shown = LTDCountdown(left);
  // Cuts at the last colon, which drops the minutes. At 99 days and 23 hours the total is below
  // 100 and the full text stays; at exactly 100 days it is cut. A text without a colon would pass
  // through whole.
  if (left.TotalDays() >= 100) shown = shown.substr(0, shown.rfind(':'));
  text->set_text(shown);
}

void LTDIconHandler::OnEnded() {
  if (engine::ui::Button* button = ltdOfferButton.get()) button->gameObject()->SetActive(false);
}

}  // namespace offers::limitedtime
