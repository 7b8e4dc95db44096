/*
 * Runs the partner wallet's popup screens: a manager makes each view from a template named in a
 * view table, shows it and lists the shown ones, while the base view handles enabling, closing and
 * the exit animation. Activating a view runs OnEnable and so its Subscribe, which wires buttons
 * and signals and fills the texts; deactivating it undoes the wiring through Unsubscribe. The
 * buttons hand their work to the handler from MainHandler(), whose answers and signals lead back
 * to the view. Callbacks hold a Ref to their view and test it first, since the view can be gone by
 * then.
 */
#include "services/partners/wallet/WalletScreens.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Partners.h"
#include "core/signals/SignalManager.h"
#include "core/storage/Utility.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/render/Camera.h"
#include "engine/storage/Resources.h"
#include "engine/system/Application.h"
#include "services/partners/wallet/WalletService.h"
#include "services/partners/wallet/WalletSignals.h"
#include "state/global/Global.h"

namespace partners::wallet {
// Null when the registered Partners contract is another implementation, which is why the callers
// test the pointer before use.
RidoveMainHandler* MainHandler() { return dynamic_cast<RidoveMainHandler*>(&contracts::Get<contracts::Partners>()); }
}  // namespace partners::wallet

namespace Corvane::Tarvello::RidoVE::Ui {

namespace {

using partners::wallet::MainHandler;
using partners::wallet::WalletCallAnswer;
namespace Signals = Corvane::Tarvello::RidoVE::Signals;

Vessik::Core::SignalSystem::SignalManager& ScreensHub() {
  return Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
}

// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised.
engine::Ref<RidoveUIManager>& ScreensCurrent() {
  static engine::Ref<RidoveUIManager> current;
  return current;
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->set_text(value);
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) { engine::SetShown(go.get(), on); }

void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
  if (button) button->set_interactable(on);
}

// Listen and Unlisten come in pairs: each builds its delegate from the view and the method, so a
// removal has to name the same two that were added.
template <class V>
void Listen(const engine::Ref<engine::ui::Button>& button, V* view, void (V::*method)()) {
  if (button) button->onClick.AddListener(engine::Delegate<>::Bind(view, method));
}
template <class V>
void Unlisten(const engine::Ref<engine::ui::Button>& button, V* view, void (V::*method)()) {
  if (button) button->onClick.RemoveListener(engine::Delegate<>::Bind(view, method));
}

void ShowScreen(RidovePopup popup) {
  if (RidoveUIManager* manager = RidoveUIManager::Instance()) manager->ShowPopup(popup);
}

// The view table, read once per run.
const std::map<RidovePopup, std::string>& ViewTable() {
  static const std::map<RidovePopup, std::string> table = [] {
    std::map<RidovePopup, std::string> read;
    const std::optional<std::string> text = engine::Resources::LoadText(kRidoveSOPath);
    engine::JsonNode root;
    // A failed read returns an empty table, and being static it stays empty for the run: each
    // LoadPopup then logs its own error and ShowPopup shows nothing.
    if (!text || !engine::JsonNode::TryParse(*text, root) || !root["ridovePrefabTypes"].IsArray()) {
      engine::Log::Error(std::string("[Ridove] The view table ") + std::string(kRidoveSOPath) + " does not read");
      return read;
    }
    for (const engine::JsonNode& entry : root["ridovePrefabTypes"].items()) {
      const int type = entry["ridovePopup"].AsInt();
      const std::string name = entry["prefabObj"].Value();
      // The range is tested before the cast to the enum. The upper bound counts on
      // NoInternetScreen being the highest value, so a popup added after it must move this bound
      // too.
      if (type < 0 || type > static_cast<int>(RidovePopup::NoInternetScreen) || name.empty()) continue;
      read.emplace(static_cast<RidovePopup>(type), name);  // the first of a type stays
    }
    return read;
  }();
  return table;
}

std::string Number(std::int64_t value) { return std::to_string(value); }

// A number as the screens show it: its middle four digits hidden.
std::string MaskedNumber(const std::string& countryCode, const std::string& number) {
  // Expects the number without its country code: "+91" and "9876543210" give "+91 987XXXX210".
  // Below ten characters just the country code is shown, which also keeps substr(7) in range.
  if (number.size() < 10) return countryCode;
  return countryCode + " " + number.substr(0, 3) + "XXXX" + number.substr(7);
}

// A localised text the code writes into a label: shaped for Arabic.
std::string ForLabel(const std::string& text) {
  return Localization::IsArabicSelected() ? Localization::ArabicForLabel(text, false) : text;
}

}  // namespace

const char* NameOf(RidovePopup popup) {
  // There is no default case, so the compiler can warn when an enumerator is added without a name;
  // the last return serves a value outside the enum.
  switch (popup) {
    case RidovePopup::infoScreen:
      return "infoScreen";
    case RidovePopup::announcementScreen:
      return "announcementScreen";
    case RidovePopup::walletScreen:
      return "walletScreen";
    case RidovePopup::congratulationScreen:
      return "congratulationScreen";
    case RidovePopup::loginScreen:
      return "loginScreen";
    case RidovePopup::verifyOtpScreen:
      return "verifyOtpScreen";
    case RidovePopup::TransactionScreen:
      return "TransactionScreen";
    case RidovePopup::NoInternetScreen:
      return "NoInternetScreen";
  }
  return "unknown";
}

// Empty when the table has no entry for the popup; LoadPopup takes that as a failure and
// instantiates nothing.
std::string TemplateNameOf(RidovePopup popup) {
  const auto& table = ViewTable();
  const auto found = table.find(popup);
  return found == table.end() ? std::string() : found->second;
}

void OpenPartnerPage(const std::string& url) {
  // Searching backwards from position 0 can match at the very start only, so this is a prefix
  // test. It is case-sensitive, and an empty address fails it too.
  if (url.rfind("https://", 0) != 0) {
    engine::Log::Warning("[Ridove] The partner's page has no https address in the live-ops record; nothing opened");
    return;
  }
  engine::Application::OpenURL(url);
}

// --- The base view ---

void RidoveUIView::OnEnable() {
  if (!canvas) canvas = engine::Ref<engine::ui::Canvas>(GetComponent<engine::ui::Canvas>());
  // The camera is fetched at each enable, so the canvas follows whichever camera is the main one
  // at that time.
  if (canvas)
    if (engine::Camera* main = engine::Camera::main()) canvas->set_worldCamera(main);
  Subscribe();
}

void RidoveUIView::OnDisable() { Unsubscribe(); }

void RidoveUIView::Subscribe() {
  // The flag guards the close button alone. The derived screens add their own listeners outside it
  // and count on OnEnable and OnDisable taking turns.
  if (subscribed_) return;
  Listen(closeBtn, this, &RidoveUIView::OnPressedCloseBtn);
  subscribed_ = true;
}

void RidoveUIView::Unsubscribe() {
  if (!subscribed_) return;
  Unlisten(closeBtn, this, &RidoveUIView::OnPressedCloseBtn);
  subscribed_ = false;
}

void RidoveUIView::PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

void RidoveUIView::PlayTapDisabled() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE, false);
}

// True means the caller must stop, as the offline screen has been put up in place of its action.
// The button handlers ask this before they change any state.
bool RidoveUIView::ShowNoInternetIfOffline() {
  if (MenuSystem::HasConnection()) return false;
  ShowScreen(RidovePopup::NoInternetScreen);
  PlayTapDisabled();
  return true;
}

void RidoveUIView::OnPressedCloseBtn() {
  PlayTap();
  // OnBack may only have started the exit animation, so the view leaves the shown list here
  // already; the later removal in DisablePopup then finds nothing to erase.
  if (OnBack())
    if (RidoveUIManager* manager = RidoveUIManager::Instance()) manager->RemovePopupFromShown(this);
}

bool RidoveUIView::IsSceneObjectActive() const { return gameObject()->activeSelf(); }

void RidoveUIView::ShowPopup(std::function<void()> onDone) {
  // Stored before the activation: SetActive runs OnEnable and Subscribe, and a close coming from
  // there must already find the callback.
  onClosePopUp_ = std::move(onDone);
  gameObject()->SetActive(true);
}

void RidoveUIView::DisablePopup() {
  if (RidoveUIManager* manager = RidoveUIManager::Instance()) manager->RemovePopupFromShown(this);
  gameObject()->SetActive(false);
  // The member is emptied before the call, so the callback runs once per showing, and one that
  // opens this same view again can store a new callback without losing it.
  if (std::function<void()> done = std::exchange(onClosePopUp_, {})) done();
}

// True says that closing has begun, not that it is finished: with an animator the view stays
// active until the coroutine ends. An inactive view, or back being disabled, gives false and
// changes nothing.
bool RidoveUIView::OnBack() {
  if (!IsSceneObjectActive() || MenuSystem::isBackDisabled) return false;
  if (animator) {
    StartCoroutine(PlayExitAnimation(engine::Ref<RidoveUIView>(this)));
  } else {
    DisablePopup();
  }
  return true;
}

// Takes a Ref because the view can be destroyed between two frames; it is tested again after each
// wait.
engine::Routine RidoveUIView::PlayExitAnimation(engine::Ref<RidoveUIView> self) {
  // OnBack reads this shared flag, so neither this view nor another can start closing while the
  // animation plays.
  MenuSystem::isBackDisabled = true;
  if (self && self->animator) {
    self->animator->SetTrigger("Out");
    // The animator takes up the trigger in its own update. Without this wait the loop could read
    // the previous state, already past 1.0, and end at once.
    co_yield engine::WaitForEndOfFrame();
    // normalizedTime counts plays of the current state: 0.5 is half way, 1.0 the end of the first
    // play. Yielding nullptr waits one frame.
    while (self && self->animator && self->animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f)
      co_yield nullptr;
    co_yield engine::WaitForEndOfFrame();
  }
  if (self) self->DisablePopup();
  MenuSystem::isBackDisabled = false;
}

// --- The manager ---

RidoveUIManager* RidoveUIManager::Instance() { return ScreensCurrent().get(); }

void RidoveUIManager::Awake() { ScreensCurrent() = engine::Ref<RidoveUIManager>(this); }

void RidoveUIManager::OnDestroy() {
  // Cleared only if the entry is still this manager, so an old one destroyed after a new one's
  // Awake does not take the new one away.
  if (ScreensCurrent().get() == this) ScreensCurrent() = {};
}

void RidoveUIManager::LoadPopup(RidovePopup popupType) {
  if (HasPopupLoaded(popupType)) return;
  // HasPopupLoaded is also false for a view whose object was destroyed. That stale entry is
  // dropped first, so a failed load leaves none behind.
  dictRidoveEventPopup.erase(popupType);
  const std::string name = TemplateNameOf(popupType);
  engine::GameObject* made = name.empty() ? nullptr : engine::Instantiate(name, transform());
  RidoveUIView* view = made ? made->GetComponent<RidoveUIView>() : nullptr;
  if (!view) {
    // An instance without a RidoveUIView cannot be shown or tracked, so it is destroyed instead of
    // being left under the manager.
    if (made) engine::Destroy(made);
    engine::Log::Error(std::string("Error : Ridove popup is not assigned properly for ") + NameOf(popupType));
    return;
  }
  // The view waits inactive, because the change to active in ShowPopup is what runs OnEnable and
  // wires its buttons.
  made->SetActive(false);
  made->set_name(name);
  dictRidoveEventPopup[popupType] = engine::Ref<RidoveUIView>(view);
}

bool RidoveUIManager::HasPopupLoaded(RidovePopup popupType) const {
  const auto found = dictRidoveEventPopup.find(popupType);
  return found != dictRidoveEventPopup.end() && found->second;
}

// Null both for a popup that was not loaded and for one whose object is gone.
RidoveUIView* RidoveUIManager::GetPopUp(RidovePopup popupType) const {
  const auto found = dictRidoveEventPopup.find(popupType);
  return found == dictRidoveEventPopup.end() ? nullptr : found->second.get();
}

void RidoveUIManager::ShowPopup(RidovePopup popupType, std::function<void()> onDone) {
  LoadPopup(popupType);
  RidoveUIView* view = GetPopUp(popupType);
  // For a view that is already active nothing happens, and onDone is dropped without a call. A
  // view still playing its exit animation counts as active, so it cannot be shown again until that
  // ends.
  if (!view || view->IsSceneObjectActive()) return;
  // The latest shown stands over the others.
  view->transform()->SetAsLastSibling();
  view->ShowPopup(std::move(onDone));
  shownRidovePopups.emplace_back(view);
}

// Closes the latest shown view only. False means that nothing was closed: no view is listed, the
// top one is inactive, or back is disabled.
bool RidoveUIManager::OnBack() {
  // Destroyed views are taken out first, so that back() below gives a live one.
  std::erase_if(shownRidovePopups, [](const engine::Ref<RidoveUIView>& v) { return !v; });
  if (shownRidovePopups.empty()) return false;
  RidoveUIView* top = shownRidovePopups.back().get();
  if (!top->OnBack()) return false;
  RemovePopupFromShown(top);
  return true;
}

// Removing a view that is not listed does nothing, so the button, the back key's path and
// DisablePopup may each call this for the same closing.
void RidoveUIManager::RemovePopupFromShown(RidoveUIView* view) {
  std::erase_if(shownRidovePopups, [view](const engine::Ref<RidoveUIView>& v) { return !v || v.get() == view; });
}

bool RidoveUIManager::IsAnyShown() const {
  return std::any_of(shownRidovePopups.begin(), shownRidovePopups.end(),
                     [](const engine::Ref<RidoveUIView>& v) { return v && v->IsSceneObjectActive(); });
}

// --- The wallet screen ---

void RidoveWalletScreenView::Subscribe() {
  Listen(visitStoreBtn, this, &RidoveWalletScreenView::OnVisitStore);
  Listen(infoBtn, this, &RidoveWalletScreenView::OnClickInfoBtn);
  Listen(transactionHistoryBtn, this, &RidoveWalletScreenView::OnTransactionHistoryBtn);
  Listen(loginBtn, this, &RidoveWalletScreenView::OnClickLoginBtn);
  Listen(withdrawBtn, this, &RidoveWalletScreenView::OnWithdrawBtnClicked);
  ScreensHub().SubscribeSignal<Signals::UpdateWalletScreenSignal>(
      engine::Delegate<>::Bind(this, &RidoveWalletScreenView::OnWalletChanged));
  ScreensHub().SubscribeSignal<Signals::OnGetBalanceAPICallBackReceivedSignal>(
      engine::Delegate<>::Bind(this, &RidoveWalletScreenView::OnWalletChanged));
  RidoveUIView::Subscribe();
  if (invalidText) invalidText->gameObject()->SetActive(false);
  // Comes last so that the panels show the wallet's present data on opening, without waiting for
  // the next signal.
  CheckAndEnableUI();
}

void RidoveWalletScreenView::Unsubscribe() {
  Unlisten(visitStoreBtn, this, &RidoveWalletScreenView::OnVisitStore);
  Unlisten(infoBtn, this, &RidoveWalletScreenView::OnClickInfoBtn);
  Unlisten(transactionHistoryBtn, this, &RidoveWalletScreenView::OnTransactionHistoryBtn);
  Unlisten(loginBtn, this, &RidoveWalletScreenView::OnClickLoginBtn);
  Unlisten(withdrawBtn, this, &RidoveWalletScreenView::OnWithdrawBtnClicked);
  ScreensHub().UnsubscribeSignal<Signals::UpdateWalletScreenSignal>(
      engine::Delegate<>::Bind(this, &RidoveWalletScreenView::OnWalletChanged));
  ScreensHub().UnsubscribeSignal<Signals::OnGetBalanceAPICallBackReceivedSignal>(
      engine::Delegate<>::Bind(this, &RidoveWalletScreenView::OnWalletChanged));
  RidoveUIView::Unsubscribe();
}

void RidoveWalletScreenView::OnWalletChanged() { CheckAndEnableUI(); }

void RidoveWalletScreenView::CheckAndEnableUI() {
  // Two independent choices follow: a linked number picks the login or the withdraw panel, and
  // shouldAllowLogin the active or the inactive one. Without a handler both are false, and SetUI
  // leaves the texts as they were.
  partners::wallet::RidoveMainHandler* wallet = MainHandler();
  const bool linked = wallet && wallet->Data().IsPhoneNumberLinked();
  if (transactionHistoryBtn) transactionHistoryBtn->gameObject()->SetActive(linked);
  Show(loginPanel, !linked);
  Show(withdrawPanel, linked);
  const bool allowLogin = wallet && wallet->LiveOps().shouldAllowLogin;
  Show(KCashActivePanel, allowLogin);
  Show(KCashInActivePanel, !allowLogin);
  SetUI();
}

void RidoveWalletScreenView::SetUI() {
  partners::wallet::RidoveMainHandler* wallet = MainHandler();
  if (!wallet) return;
  const auto& data = wallet->Data();
  SetText(loginLocalBalanceTxt, Number(data.localBalance));
  SetText(kCashWalletBalanceTxt, Number(data.mainBalance));
  SetText(kCashLocalBalanceTxt, Number(data.localBalance));
  SetText(kCashMinWithdrawAmtTxt, Number(data.minWithdrawAmount));
  SetText(kCashPhoneNumTxt, ForLabel(Localization::ReplaceLocalize(keyForWithdrawDescription, locKeyForPhoneReplaceText,
                                                                   data.GetMaskedLinkedPhoneNum())));
  // A minimum of 0 means it is not known yet; without that test any balance would pass. With a
  // minimum of 500, a local balance of 499 keeps the button off and 500 turns it on, unless a
  // withdrawal is open.
  SetInteractable(withdrawBtn,
                  !withdrawOpen_ && data.minWithdrawAmount != 0 && data.localBalance >= data.minWithdrawAmount);
}

void RidoveWalletScreenView::OnClickInfoBtn() {
  PlayTap();
  ShowScreen(RidovePopup::infoScreen);
}

void RidoveWalletScreenView::OnVisitStore() {
  PlayTap();
  if (partners::wallet::RidoveMainHandler* wallet = MainHandler()) {
    OpenPartnerPage(wallet->LiveOps().mainInfoData.storeUrl);
    wallet->TrackAnalytics("ui_button_click", {}, {"visit_kratos_store_button", "", "", "KCash-daily challenge"});
  }
}

void RidoveWalletScreenView::OnTransactionHistoryBtn() {
  if (ShowNoInternetIfOffline()) return;
  PlayTap();
  partners::wallet::RidoveMainHandler* wallet = MainHandler();
  // Entries are asked for only with a session token, but the screen opens either way. Its rows are
  // made when TransactionDataReceivedSignal arrives.
  if (wallet && wallet->Data().HasRidoveAuthToken()) wallet->GetTransactions({});
  ShowScreen(RidovePopup::TransactionScreen);
}

void RidoveWalletScreenView::OnClickLoginBtn() {
  if (ShowNoInternetIfOffline()) return;
  PlayTap();
  ShowScreen(RidovePopup::loginScreen);
}

void RidoveWalletScreenView::OnWithdrawBtnClicked() {
  if (ShowNoInternetIfOffline()) return;
  partners::wallet::RidoveMainHandler* wallet = MainHandler();
  if (!wallet || withdrawOpen_) return;
  PlayTap();
  if (invalidText) invalidText->gameObject()->SetActive(false);
  // Raised before the call, so that an answer given within the call itself still leaves it
  // lowered. While it is up, SetUI keeps the button off whatever balance signals come in.
  withdrawOpen_ = true;
  SetInteractable(withdrawBtn, false);
  wallet->Withdraw([self = engine::Ref<RidoveWalletScreenView>(this)](const WalletCallAnswer& answer) {
    if (!self) return;
    // Lowered before SetUI, which reads it; the other way round the button would stay off after a
    // failed withdrawal.
    self->withdrawOpen_ = false;
    if (!answer.ok) {
      if (self->invalidText) {
        self->invalidText->set_text(ForLabel(answer.message));
        self->invalidText->gameObject()->SetActive(true);
      }
      self->SetUI();
      return;
    }
    if (partners::wallet::RidoveMainHandler* w = MainHandler())
      w->TrackAnalytics("ui_button_click", {}, {"withdraw", "", "", "KCash-daily challenge"});
    ShowScreen(RidovePopup::congratulationScreen);
    // The refreshed balance decides the button again.
    SetInteractable(self->withdrawBtn, false);
  });
}

// --- The congratulation ---

void RidoveCongratulationScreenView::Subscribe() {
  RidoveUIView::Subscribe();
  Listen(goToStore, this, &RidoveCongratulationScreenView::OnClickGoToStore);
  // The amount is read once, on opening, so withdrawnBalance has to be set before this screen is
  // shown.
  if (partners::wallet::RidoveMainHandler* wallet = MainHandler())
    SetText(withdrawnAmtTxt, Number(wallet->Data().withdrawnBalance));
}

void RidoveCongratulationScreenView::Unsubscribe() {
  RidoveUIView::Unsubscribe();
  Unlisten(goToStore, this, &RidoveCongratulationScreenView::OnClickGoToStore);
}

void RidoveCongratulationScreenView::OnClickGoToStore() {
  if (partners::wallet::RidoveMainHandler* wallet = MainHandler())
    OpenPartnerPage(wallet->LiveOps().mainInfoData.storeUrl);
}

// --- The transactions ---

std::string TransactionTitleOf(const std::string& eventName) {
  // An event can carry a number after '#': "Streak#3" splits into "Streak" and "3", and the 3 then
  // replaces the X of the localised text.
  const std::size_t hash = eventName.find('#');
  // Without a '#' the position is npos, and substr(0, npos) gives the whole name.
  const std::string name = eventName.substr(0, hash);
  const std::string subId = hash == std::string::npos ? std::string() : eventName.substr(hash + 1);
  if (name == "Streak" && !subId.empty()) return Localization::ReplaceLocalize("ridoVETxnStreak", "X", subId);
  if (name == "DailyReward" && !subId.empty()) return Localization::ReplaceLocalize("ridoVETxnDailyReward", "X", subId);
  // From here the whole event name is compared. A name that matches nothing, such as "Streak"
  // without a number, is shown just as it came.
  if (eventName == "LevelWin") return Localization::Get("ridoVETxnLevelWin");
  if (eventName == "Withdraw") return Localization::Get("ridoVETxnWithdraw");
  if (eventName == "DailyChallenge") return Localization::Get("ridoVETxnDailyChallenge");
  return eventName;
}

// Puts the clock before the date, as in "03:05 PM, 7 Mar 2024". A time that does not convert gives
// an empty text, and the exception ends here so that one bad entry cannot stop the rest of the
// list.
std::string RowTimeOf(const std::string& isoTime) {
  if (isoTime.empty()) return {};
  try {
    const engine::DateTime when = Global::ConvertISO8601ToDateTime(isoTime);
    const std::string clock = when.ToString("hh:mm tt");
    return clock + ", " + when.ToString("d MMM yyyy");
  } catch (const std::exception&) {
    return {};
  }
}

void RidoveTransactionDataHandler::SetData(const std::string& event, const std::string& isoTime, std::int32_t amount,
                                           const std::string& type) {
  if (eventName) eventName->set_text(ForLabel(TransactionTitleOf(event)));
  if (dateTime) {
    const std::string shown = RowTimeOf(isoTime);
    if (!shown.empty()) {
      dateTime->set_text(shown);
    } else {
      // The label keeps the text it had. An entry with no time at all ends up here too.
      engine::Log::Error("Date Parsing Failed. DateTime = " + isoTime);
    }
  }
  if (kcashAmount) {
    // Only the exact text "DEBIT" counts as a debit and every other type as a gain, so an amount
    // of 50 reads "-50" in red or "+50" in green.
    const bool debit = type == "DEBIT";
    kcashAmount->set_text(std::string(debit ? "-" : "+") + std::to_string(amount));
    kcashAmount->set_color(debit ? redColor : greenColor);
  }
}

void RidoveTransactionScreenView::Subscribe() {
  contentTabsInstance.clear();
  partners::wallet::RidoveMainHandler* wallet = MainHandler();
  // Stays up until PopulateData hides it, which happens when the transaction signal arrives.
  Show(loader, true);
  Listen(infoBtn, this, &RidoveTransactionScreenView::OnClickInfoBtn);
  ScreensHub().SubscribeSignal<Signals::TransactionDataReceivedSignal>(
      engine::Delegate<>::Bind(this, &RidoveTransactionScreenView::PopulateData));
  if (noTransactionsText) noTransactionsText->gameObject()->SetActive(false);
  RidoveUIView::Subscribe();
  (void)wallet;
}

void RidoveTransactionScreenView::Unsubscribe() {
  Unlisten(infoBtn, this, &RidoveTransactionScreenView::OnClickInfoBtn);
  ScreensHub().UnsubscribeSignal<Signals::TransactionDataReceivedSignal>(
      engine::Delegate<>::Bind(this, &RidoveTransactionScreenView::PopulateData));
  // The rows last for one showing; the next opening builds them anew from the data of its own
  // signal.
  DeleteData();
  if (noTransactionsText) noTransactionsText->gameObject()->SetActive(false);
  RidoveUIView::Unsubscribe();
}

void RidoveTransactionScreenView::PopulateData() {
  // The signal can come more than once while the screen is open, so the rows of the previous fill
  // are destroyed first.
  DeleteData();
  Show(loader, false);
  partners::wallet::RidoveMainHandler* wallet = MainHandler();
  if (!wallet) return;
  const std::size_t max = wallet->LiveOps().maxTransactionInUI;
  // A copy, so that sorting leaves the session's own list in its order.
  std::vector<Corvane::RidoVE::Modals::TransactionData> ordered = wallet->Data().transactions;
  // Newest first, by comparing the time strings themselves. That follows the calendar as long as
  // they share one ISO 8601 layout: "2024-05-10" is greater than "2024-05-09". Entries with equal
  // times keep their order.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.dateTime > b.dateTime; });
  auto note = [this](const std::string& key) {
    if (!noTransactionsText) return;
    noTransactionsText->set_text(ForLabel(Localization::Get(key)));
    noTransactionsText->gameObject()->SetActive(true);
  };
  // A limit of 0 turns the list off and has its own note. With a limit of 5 and 12 entries, the
  // loop below makes rows for the 5 newest.
  if (max == 0) return note(locaKeyForFirebaseDisabledTransaction);
  if (ordered.empty()) note(locaKeyFornoTransactions);
  if (!contentTabs || !parentContent) return;
  for (std::size_t i = 0; i < ordered.size() && i < max; ++i) {
    engine::GameObject* row = engine::Instantiate(contentTabs->gameObject(), parentContent->transform());
    row->set_name(contentTabs->gameObject()->name());
    row->SetActive(true);
    if (auto* handler = row->GetComponent<RidoveTransactionDataHandler>()) {
      const auto& entry = ordered[i];
      handler->SetData(entry.eventName, entry.dateTime, entry.amount, entry.transactionType);
    }
    contentTabsInstance.emplace_back(row);
  }
}

void RidoveTransactionScreenView::DeleteData() {
  // Only the copies are listed here, so the template in contentTabs survives for the next fill.
  for (const engine::Ref<engine::GameObject>& row : contentTabsInstance)
    if (row) engine::Destroy(row.get());
  contentTabsInstance.clear();
}

void RidoveTransactionScreenView::OnClickInfoBtn() {
  PlayTap();
  ShowScreen(RidovePopup::infoScreen);
}

// --- The phone login ---

void RidoveLoginScreenView::Subscribe() {
  RidoveUIView::Subscribe();
  if (phoneNumber) {
    phoneNumber->onValueChanged.AddListener(
        engine::Delegate<const std::string&>::Bind(this, &RidoveLoginScreenView::UpdateUI));
    phoneNumber->set_text("");
  }
  Listen(verifyButton, this, &RidoveLoginScreenView::OnClickButton);
  Listen(termsBtn, this, &RidoveLoginScreenView::OnPressedTerms);
  Listen(privacyBtn, this, &RidoveLoginScreenView::OnPressedPrivacy);
  SetText(invalidText, "");
  if (invalidText) invalidText->gameObject()->SetActive(false);
  // Called directly as well, because clearing a field that is already empty need not raise its
  // change event.
  UpdateUI("");
}

void RidoveLoginScreenView::Unsubscribe() {
  RidoveUIView::Unsubscribe();
  if (phoneNumber)
    phoneNumber->onValueChanged.RemoveListener(
        engine::Delegate<const std::string&>::Bind(this, &RidoveLoginScreenView::UpdateUI));
  Unlisten(verifyButton, this, &RidoveLoginScreenView::OnClickButton);
  Unlisten(termsBtn, this, &RidoveLoginScreenView::OnPressedTerms);
  Unlisten(privacyBtn, this, &RidoveLoginScreenView::OnPressedPrivacy);
}

void RidoveLoginScreenView::UpdateUI(const std::string& text) {
  // Off while its request is open: one code request at a time.
  SetInteractable(verifyButton, !text.empty() && !requestOpen_);
}

void RidoveLoginScreenView::OnPressedTerms() {
  PlayTap();
  if (partners::wallet::RidoveMainHandler* wallet = MainHandler())
    OpenPartnerPage(wallet->LiveOps().mainInfoData.tncUrl);
}

void RidoveLoginScreenView::OnPressedPrivacy() {
  PlayTap();
  if (partners::wallet::RidoveMainHandler* wallet = MainHandler())
    OpenPartnerPage(wallet->LiveOps().mainInfoData.privacyUrl);
}

void RidoveLoginScreenView::ShowInvalid(const std::string& text, bool forAMoment) {
  if (!invalidText) return;
  invalidText->set_text(ForLabel(text));
  invalidText->gameObject()->SetActive(true);
  // Each message gets a number, so that a timer hides only its own. If message 5 appears one
  // second after message 4, the timer of 4 wakes, finds 5 in invalidShowing_ and leaves the text
  // up.
  const int showing = ++invalidShowing_;
  if (!forAMoment) return;
  // The lambda captures nothing on purpose: it is a temporary that ends with this statement, while
  // its parameters are copied into the coroutine's frame and live as long as that does.
  StartCoroutine([](engine::Ref<RidoveLoginScreenView> self, int mine) -> engine::Routine {
    co_yield engine::WaitForSeconds(2.0f);
    if (self && self->invalidShowing_ == mine && self->invalidText) self->invalidText->gameObject()->SetActive(false);
  }(engine::Ref<RidoveLoginScreenView>(this), showing));
}

void RidoveLoginScreenView::OnClickButton() {
  if (requestOpen_) return;
  if (ShowNoInternetIfOffline()) return;
  PlayTap();
  partners::wallet::RidoveMainHandler* wallet = MainHandler();
  if (!wallet || !phoneNumber) return;
  const std::string typed = phoneNumber->text();
  if (invalidText) invalidText->gameObject()->SetActive(false);
  // Tested on the device, so a number of the wrong form costs no request. This note hides itself
  // after two seconds, whereas an error from the call stays up.
  if (!partners::wallet::IsAcceptedMobileNumber(typed)) {
    ShowInvalid(Localization::Get("ridoVELoginPopupText3"), true);
    return;
  }
  // Raised before UpdateUI, which reads it to turn the button off.
  requestOpen_ = true;
  UpdateUI(typed);
  wallet->RegisterOtp(typed, countryCode ? countryCode->text() : std::string("+91"),
                      [self = engine::Ref<RidoveLoginScreenView>(this)](const WalletCallAnswer& answer) {
                        if (!self) return;
                        self->requestOpen_ = false;
                        // The field may have been edited during the request, so the button is
                        // decided from its present text.
                        self->UpdateUI(self->phoneNumber ? self->phoneNumber->text() : std::string());
                        if (!answer.ok) {
                          self->ShowInvalid(answer.message, false);
                          return;
                        }
                        // This screen starts closing first; the code entry then goes up as the
                        // last sibling, above an exit animation that may still be playing.
                        self->OnBack();
                        ShowScreen(RidovePopup::verifyOtpScreen);
                      });
}

// --- The code entry ---

void RidoveOTPTextInputHandler::OnEnable() {
  if (!currentInputField)
    currentInputField = engine::Ref<engine::ui::InputField>(GetComponent<engine::ui::InputField>());
  if (currentInputField)
    currentInputField->onValueChanged.AddListener(
        engine::Delegate<const std::string&>::Bind(this, &RidoveOTPTextInputHandler::OnValueChanged));
  SetTextFieldsEmpty();
}

void RidoveOTPTextInputHandler::OnDisable() {
  if (currentInputField)
    currentInputField->onValueChanged.RemoveListener(
        engine::Delegate<const std::string&>::Bind(this, &RidoveOTPTextInputHandler::OnValueChanged));
}

void RidoveOTPTextInputHandler::SetTextFieldsEmpty() {
  if (currentInputField) currentInputField->set_text("");
  // Called directly too, so the boxes are cleared even when there is no input field or its text
  // was empty already.
  OnValueChanged("");
}

// Spreads the text of one input field over the boxes. With four boxes "12" gives "1", "2" and two
// empty ones; characters beyond the last box are not shown.
void RidoveOTPTextInputHandler::OnValueChanged(const std::string& value) {
  // One character a box, whole UTF-8 sequences.
  std::size_t at = 0;
  for (const auto& box : otpTextFields) {
    std::size_t end = at;
    if (end < value.size()) {
      // Bytes of the form 10xxxxxx continue a UTF-8 character and are taken along with it, so a
      // two-byte character moves the position from 0 to 2.
      ++end;
      while (end < value.size() && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) ++end;
    }
    // The position never passes the end of the text, so substr cannot throw; at the end it yields
    // an empty string, which clears the box.
    SetText(box, value.substr(at, end - at));
    at = end;
  }
}

std::string RidoveVerifyOtpScreenView::TimeLeftText(std::int64_t seconds) {
  return Vessik::Core::Utilities::Utility::ToTimeFormatTwoDigitValue(
      engine::TimeSpan::FromSeconds(static_cast<double>(seconds)));
}

void RidoveVerifyOtpScreenView::Subscribe() {
  RidoveUIView::Subscribe();
  partners::wallet::RidoveMainHandler* wallet = MainHandler();
  if (wallet)
    SetText(phoneNumberText, ForLabel(Localization::ReplaceLocalize(
                                 locKeyForOtpSent, locKeyForPhoneReplaceText,
                                 MaskedNumber(wallet->Data().countryCode, wallet->Data().phoneNumber))));
  if (invalidOtp) invalidOtp->gameObject()->SetActive(false);
  Show(loader, false);
  verifying_ = false;
  if (otp) {
    otp->onValueChanged.AddListener(
        engine::Delegate<const std::string&>::Bind(this, &RidoveVerifyOtpScreenView::UpdateButtonUI));
    otp->set_text("");
  }
  SetInteractable(verifyBtn, false);
  Listen(verifyBtn, this, &RidoveVerifyOtpScreenView::OnClickButton);
  Listen(resendButton, this, &RidoveVerifyOtpScreenView::OnClickResend);
  // No remaining time equals -1, so the Update call below draws the timer and the button instead
  // of returning early.
  shownSecondsLeft_ = -1;
  Update();
}

void RidoveVerifyOtpScreenView::Unsubscribe() {
  RidoveUIView::Unsubscribe();
  if (otp)
    otp->onValueChanged.RemoveListener(
        engine::Delegate<const std::string&>::Bind(this, &RidoveVerifyOtpScreenView::UpdateButtonUI));
  Unlisten(verifyBtn, this, &RidoveVerifyOtpScreenView::OnClickButton);
  Unlisten(resendButton, this, &RidoveVerifyOtpScreenView::OnClickResend);
}

void RidoveVerifyOtpScreenView::Update() {
  partners::wallet::RidoveMainHandler* wallet = MainHandler();
  // The time left is asked of the handler and not counted here, so closing and reopening the
  // screen does not restart the countdown.
  const std::int64_t left = wallet ? wallet->CodeCoolDownLeft(wallet->Now()) : 0;
  if (left == shownSecondsLeft_) return;  // the texts change once a second
  shownSecondsLeft_ = left;
  // Resending opens at zero only: with 42 seconds left the button is off and the timer is shown.
  ChangeButtonState(left == 0);
  if (left > 0) SetText(resendTimerText, TimeLeftText(left));
}

void RidoveVerifyOtpScreenView::ChangeButtonState(bool enabled) {
  Show(resendTimer, !enabled);
  SetInteractable(resendButton, enabled);
  SetText(resendTxt, ForLabel(Localization::Get(enabled ? locaKeyNoTime : locaKeyWithTime)));
}

void RidoveVerifyOtpScreenView::UpdateButtonUI(const std::string& text) {
  // Typing during a check cannot turn the button on again, because verifying_ is part of the
  // condition.
  SetInteractable(verifyBtn, !verifying_ && partners::wallet::IsWholeOneTimeCode(text));
}

void RidoveVerifyOtpScreenView::ShowError(const std::string& text) {
  if (!invalidOtp) return;
  invalidOtp->set_text(ForLabel(text));
  invalidOtp->gameObject()->SetActive(true);
}

void RidoveVerifyOtpScreenView::OnClickButton() {
  if (verifying_) return;
  if (ShowNoInternetIfOffline()) return;
  partners::wallet::RidoveMainHandler* wallet = MainHandler();
  if (!wallet || !otp) return;
  PlayTap();
  Show(loader, true);
  verifying_ = true;
  SetInteractable(verifyBtn, false);
  if (invalidOtp) invalidOtp->gameObject()->SetActive(false);
  wallet->VerifyOtp(otp->text(), [self = engine::Ref<RidoveVerifyOtpScreenView>(this)](const WalletCallAnswer& a) {
    if (!self) return;
    // Lowered before UpdateButtonUI runs, which would otherwise keep the button off and block
    // another try.
    self->verifying_ = false;
    Show(self->loader, false);
    if (!a.ok) {
      self->ShowError(a.message);
      self->UpdateButtonUI(self->otp ? self->otp->text() : std::string());
      return;
    }
    self->OnBack();
  });
}

void RidoveVerifyOtpScreenView::OnClickResend() {
  if (ShowNoInternetIfOffline()) return;
  partners::wallet::RidoveMainHandler* wallet = MainHandler();
  if (!wallet) return;
  PlayTap();
  wallet->ResendOtp([self = engine::Ref<RidoveVerifyOtpScreenView>(this)](const WalletCallAnswer& a) {
    if (!self) return;
    if (!a.ok) self->ShowError(a.message);
    // Makes the next Update redraw the timer and the button from the cool-down as it stands after
    // the answer.
    self->shownSecondsLeft_ = -1;
  });
  // Redraws right after the request is made, without waiting for its answer.
  shownSecondsLeft_ = -1;
  Update();
}

// --- The announcement ---

void RidoveAnnouncementScreenView::Subscribe() {
  RidoveUIView::Subscribe();
  Listen(joinBtn, this, &RidoveAnnouncementScreenView::OnPressedJoinBtn);
  Listen(termsNConditionBtn, this, &RidoveAnnouncementScreenView::OnPressedTnCBtn);
  Listen(privacyBtn, this, &RidoveAnnouncementScreenView::OnPressedPrivacyBtn);
}

void RidoveAnnouncementScreenView::Unsubscribe() {
  RidoveUIView::Unsubscribe();
  Unlisten(joinBtn, this, &RidoveAnnouncementScreenView::OnPressedJoinBtn);
  Unlisten(termsNConditionBtn, this, &RidoveAnnouncementScreenView::OnPressedTnCBtn);
  Unlisten(privacyBtn, this, &RidoveAnnouncementScreenView::OnPressedPrivacyBtn);
}

void RidoveAnnouncementScreenView::OnPressedJoinBtn() {
  // Tested before closing, so that without a connection the announcement stays up and can be
  // answered later.
  if (ShowNoInternetIfOffline()) return;
  if (OnBack())
    if (RidoveUIManager* manager = RidoveUIManager::Instance()) manager->RemovePopupFromShown(this);
  PlayTap();
  if (partners::wallet::RidoveMainHandler* wallet = MainHandler())
    wallet->TrackAnalytics("ftue", {}, {"wallet_balance_screen", "", "", "KCash"});
  // ShowPopup does not look at isBackDisabled, so the wallet opens above the announcement even
  // while that one's exit animation runs.
  ShowScreen(RidovePopup::walletScreen);
}

void RidoveAnnouncementScreenView::OnPressedTnCBtn() {
  PlayTap();
  if (partners::wallet::RidoveMainHandler* wallet = MainHandler())
    OpenPartnerPage(wallet->LiveOps().mainInfoData.tncUrl);
}

void RidoveAnnouncementScreenView::OnPressedPrivacyBtn() {
  PlayTap();
  // The address is read from the live-ops record at the press, so a changed record takes effect
  // without reopening the screen.
  if (partners::wallet::RidoveMainHandler* wallet = MainHandler())
    OpenPartnerPage(wallet->LiveOps().mainInfoData.privacyUrl);
}

}  // namespace Corvane::Tarvello::RidoVE::Ui
