/*
 * Two builders lay out the offer and the question about giving it up, and a view component runs
 * each. The offer's texts come from the running event's deal record and are written again when the
 * language changes or the store reports its products. Buying fires a signal at the store and puts
 * the view into a waiting state; the answer comes back as a success or failure signal, matched by
 * product id. Success leaves for the event's play scene, failure shows a message and keeps the
 * offer open. RegisterExtensionDealScreens must run before the screen switcher can build either
 * screen.
 */
#include "scenes/mergegame/ExtensionDealScreens.h"

#include <string>

#include "app/localisation/Localization.h"
#include "contracts/Store.h"
#include "core/net/NetworkUtility.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "events/merge/game/ExtensionDealPurchase.h"
#include "events/merge/game/MergeEventPort.h"
#include "events/merge/game/MergeEventService.h"
#include "events/merge/port/ViewSignals.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/store/purchasing/BillingSystem.h"

namespace mergegame {

using namespace viewkit;
namespace mev = Corvane::Modules::MergeEvent;
namespace ui = engine::ui;
namespace deal = events::merge::extensiondeal;
using events::merge::MergeEventPort;
using events::merge::MergeEventService;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

namespace {

// Gives an empty string when no event runs or the event has no meta, so callers can put the result
// straight into a text.
std::string EventTitle() {
  MergeEventPort* port = MergeEventService::RunningPort();
  const mev::EventMeta* meta = port ? port->CurrentEventMeta() : nullptr;
  return meta ? meta->title : std::string();
}

// The search resumes behind the inserted value, so a value that contains the mark is not expanded
// again: filling "{0}" in "{0} ends" with "a{0}" gives "a{0} ends", and the next search starts at
// 4. The mark must not be empty, as an empty one matches at every position.
void Replace(std::string& text, std::string_view mark, const std::string& value) {
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
    text.replace(at, mark.size(), value);
}

// The text of `key` with "{0}" and "{1}" filled.
std::string Formatted(const std::string& key, const std::string& first, const std::string& second = {}) {
  std::string text = Localization::GetWithArabicFix(key);
  Replace(text, "{0}", first);
  // When the caller gives one value, second is empty and a "{1}" in the text is removed instead of
  // being shown.
  Replace(text, "{1}", second);
  return text;
}

// Compares first, so the repeated fills after a language change or a price update leave an
// unchanged text alone. A missing text is skipped.
void SetText(const engine::Ref<ui::Text>& text, const std::string& value) {
  if (text && text->text() != value) text->set_text(value);
}

// A plate in the middle of the screen host, under the frame's top bar.
ui::Image* Plate(const char* name, engine::Transform* root, engine::Vector2 size) {
  return Panel(name, root, size, {0, 0}, palette::kPanel);
}

// Returns null when no event is running, before anything is created. The view's references are
// wired first, because Init and UpdateView at the end work on them.
engine::GameObject* BuildOffer(engine::Transform* canvas) {
  MergeEventPort* port = MergeEventService::RunningPort();
  if (!port) return nullptr;
  ui::RectTransform* root = Fill("MergeEventExtension", canvas);
  auto* view = root->gameObject()->AddComponent<MergeEventExtensionView>();
  ui::Image* plate = Plate("ExtensionPlate", T(root), {940, 500});
  Label("MergeExtensionEventName", T(plate), {820, 40}, {0, 215}, Style(28, palette::kLink), EventTitle());
  LocalisedLabel("MergeExtensionTitle", T(plate), "MergeEvent_ExtensionTitle", {760, 60}, {0, 168},
                 Style(44, palette::kText, true));
  view->txtDescription = Label("MergeExtensionText", T(plate), {840, 84}, {0, 98}, Style(28));
  Panel("MergeExtensionTimePlate", T(plate), {380, 76}, {-200, 14}, palette::kPanelLight);
  view->txtExtraTime =
      Label("MergeExtensionExtraTime", T(plate), {360, 70}, {-200, 14}, Style(34, palette::kText, true));
  Panel("MergeExtensionTokensPlate", T(plate), {380, 76}, {200, 14}, palette::kPanelLight);
  view->txtTokenMultiplier =
      Label("MergeExtensionTokens", T(plate), {360, 70}, {200, 14}, Style(34, palette::kLink, true));
  // The regular price, struck through, over the offer's price on Buy.
  view->txtNonOfferPrice =
      Label("MergeExtensionRegularPrice", T(plate), {300, 40}, {0, -62}, Style(28, palette::kGrey));
  Panel("MergeExtensionRegularPriceStrike", T(plate), {96, 4}, {0, -62}, palette::kRed);
  ui::Image* buyFace = Panel("MergeExtensionBuyButton", T(plate), {320, 84}, {0, -130}, palette::kGreen);
  auto* buy = buyFace->gameObject()->AddComponent<ui::Button>();
  buy->set_targetGraphic(buyFace);
  view->buyButton = buy;
  view->txtBuyPrice = Label("MergeExtensionPrice", T(buyFace), {300, 84}, {}, Style(36, palette::kText, true));
  // The listener holds a Ref and tests it at the tap, so a tap that comes after the view is gone
  // does nothing.
  buy->onClick.AddListener([self = engine::Ref<MergeEventExtensionView>(view)] {
    if (self) self->OnBuyButtonClicked();
  });
  view->txtMessage = Label("MergeExtensionMessage", T(plate), {880, 60}, {0, -208}, Style(28, palette::kLink));
  view->txtMessage->gameObject()->SetActive(false);
  ui::Button* close = CloseCross(plate);
  close->gameObject()->set_name("MergeExtensionCloseButton");
  close->onClick.AddListener([self = engine::Ref<MergeEventExtensionView>(view)] {
    if (self) self->OnCloseButtonClick();
  });
  view->btnClose = engine::Ref<ui::Button>(close);
  // Over the plate while the store answers.
  ui::Image* waiting = Panel("MergeExtensionWaiting", T(plate), {940, 500}, {0, 0}, palette::kDim);
  LocalisedLabel("MergeExtensionWaitingText", T(waiting), "MergeEvent_ExtensionWaiting", {800, 60}, {0, 0},
                 Style(34, palette::kText, true));
  // The view keeps the whole panel as its loader, so switching this one object shows or hides both
  // the dimming and its text. It has the plate's full 940 x 500 size and is created after the
  // buttons, so it lies over them.
  view->loading = waiting->gameObject();
  waiting->gameObject()->SetActive(false);
  view->Init();
  view->UpdateView();
  // Asked for last, when the texts are in place: prices the store learns from this arrive through
  // OnPricesKnown, which fills the texts again.
  deal::FetchProducts();
  return root->gameObject();
}

// Unlike the offer, this is built even without a running event; the question then carries an empty
// title.
engine::GameObject* BuildGiveUp(engine::Transform* canvas) {
  ui::RectTransform* root = Fill("MergeEventExtensionGiveUp", canvas);
  auto* view = root->gameObject()->AddComponent<MergeEventExtensionCancelView>();
  Dimmer("MergeExtensionGiveUpDimmer", T(root));
  ui::Image* plate = Plate("GiveUpPlate", T(root), {820, 400});
  LocalisedLabel("MergeExtensionGiveUpTitle", T(plate), "MergeEvent_ExtensionGiveUpTitle", {740, 60}, {0, 135},
                 Style(40, palette::kText, true));
  view->txtDescription = Label("MergeExtensionGiveUpText", T(plate), {740, 110}, {0, 35}, Style(28));
  const engine::Ref<MergeEventExtensionCancelView> self(view);
  TextButton("MergeExtensionKeepButton", T(plate), "MergeEvent_ExtensionKeep", {320, 84}, {-180, -120}, palette::kGreen,
             30)
      ->onClick.AddListener([self] {
        if (self) self->OnPositiveButtonClick();
      });
  TextButton("MergeExtensionGiveUpButton", T(plate), "MergeEvent_ExtensionGiveUp", {320, 84}, {180, -120},
             palette::kRed, 30)
      ->onClick.AddListener([self] {
        if (self) self->OnNegativeClick();
      });
  view->UpdateView();
  return root->gameObject();
}

}  // namespace

// ---------------------------------------------------------------- the offer

void MergeEventExtensionView::Init() {
  if (MergeEventPort* port = MergeEventService::RunningPort()) {
    // Offered once per event, whether or not the player buys.
    if (auto* current = port->EventData().GetCurrentEventProgression()) current->isEventExtensionShowed = true;
    // Saved as soon as the offer opens, so the mark does not depend on how the player leaves the
    // screen.
    port->SaveProgression(false);
  }
  isWaitingForIap = false;
}

// Hides the loader but leaves isWaitingForIap as it is; SetWaiting is the one that changes both
// together.
void MergeEventExtensionView::UpdateView() {
  if (loading) loading->SetActive(false);
  FillTexts();
}

// Reads the deal record anew on each call, so it can serve as the handler for language and price
// changes too. Without a running event the texts keep what they show. A multiplier of 2 goes into
// the description as "2x" but into the token text as a plain "2", so that text's translation has
// to bring its own sign.
void MergeEventExtensionView::FillTexts() {
  MergeEventPort* port = MergeEventService::RunningPort();
  if (!port) return;
  const mev::ExtensionDealLiveOpsInfo& record = port->ExtensionDealLiveOpsInfo();
  const std::string multiplier = std::to_string(record.tokenMultiplier);
  if (txtDescription) SetText(txtDescription, Formatted(keyDescription, EventTitle(), multiplier + "x"));
  if (txtTokenMultiplier) SetText(txtTokenMultiplier, Formatted(keyTokenMultiplier, multiplier));
  if (txtExtraTime) SetText(txtExtraTime, Formatted(keyExtraTime, deal::ExtraDaysText(record.extensionTimeInMinutes)));
  if (txtBuyPrice) SetText(txtBuyPrice, deal::PriceOf(record.skuId));
  if (txtNonOfferPrice) SetText(txtNonOfferPrice, deal::PriceOf(record.nonOfferedSkuId));
}

// The listening_ flag pairs this with OnDisable: a second enable without a disable between them
// would otherwise subscribe the handlers twice, and one store answer would be handled twice.
void MergeEventExtensionView::OnEnable() {
  if (listening_) return;
  listening_ = true;
  Hub::Me().SubscribeSignal<contracts::IapSuccessfulSignal>(this, &MergeEventExtensionView::OnIapSuccessful);
  Hub::Me().SubscribeSignal<store::IapFailSignal>(this, &MergeEventExtensionView::OnIapFail);
  Hub::Me().SubscribeSignal<store::IapInitializedSignal>(this, &MergeEventExtensionView::OnPricesKnown);
  Localization::onLocalize.Add(engine::Delegate<>::Bind(this, &MergeEventExtensionView::FillTexts));
}

void MergeEventExtensionView::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  Hub::Me().UnsubscribeSignal<contracts::IapSuccessfulSignal>(this, &MergeEventExtensionView::OnIapSuccessful);
  Hub::Me().UnsubscribeSignal<store::IapFailSignal>(this, &MergeEventExtensionView::OnIapFail);
  Hub::Me().UnsubscribeSignal<store::IapInitializedSignal>(this, &MergeEventExtensionView::OnPricesKnown);
  // The delegate is bound anew here, so the removal relies on it comparing equal to the one added
  // in OnEnable: same object, same method. Change both places together.
  Localization::onLocalize.Remove(engine::Delegate<>::Bind(this, &MergeEventExtensionView::FillTexts));
}

void MergeEventExtensionView::OnPricesKnown(const store::IapInitializedSignal&) { FillTexts(); }

// Keeps the flag, the Buy button and the loader in step. The flag also blocks OnCloseButtonClick,
// so a wait that is never ended would hold the player on this screen; both store answers for this
// product therefore call it with false.
void MergeEventExtensionView::SetWaiting(bool waiting) {
  isWaitingForIap = waiting;
  if (buyButton) buyButton->set_interactable(!waiting);
  if (loading) loading->SetActive(waiting);
}

void MergeEventExtensionView::ShowMessage(const std::string& key) {
  if (!txtMessage) return;
  txtMessage->set_text(Localization::Get(key));
  txtMessage->gameObject()->SetActive(true);
}

// The checks run in order: connection, a purchase already waiting, then a product to buy. Each one
// leaves before the waiting state is entered, so a refused tap has nothing to undo.
void MergeEventExtensionView::OnBuyButtonClicked() {
  if (!Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection()) {
    // Without a registered connection popup the screen change would have nothing to build, so the
    // message goes on the offer's own plate.
    if (mev::MergeEventStateHandler::HasScreenBuilder(mev::EventScreen::InternetPopup))
      mev::View::Signals::FireScreenChange(mev::EventScreen::InternetPopup, mev::ScreenOption::ShowAsDialog);
    else
      ShowMessage("noInternetConnection");
    return;
  }
  if (isWaitingForIap) return;
  const std::string sku = deal::OfferedSku();
  if (sku.empty()) {
    engine::Log::Warning("[Merge-Event] - the extension deal names no product; nothing to buy");
    ShowMessage("MergeEvent_ExtensionNotBought");
    return;
  }
  // Clears the message of an earlier attempt, so an old failure does not stand beside the new
  // purchase.
  if (txtMessage) txtMessage->gameObject()->SetActive(false);
  // Set before the signal is fired: if the store answers while Fire is still running, the handler
  // ends the wait. Set afterwards, the loader would come up again with no answer left to remove
  // it.
  SetWaiting(true);
  engine::Log::Info("Starting Event Extension IAP");
  Hub::Me().Fire(store::StartIapSignal{sku});
}

void MergeEventExtensionView::OnIapSuccessful(const contracts::IapSuccessfulSignal& signal) {
  const std::string sku = deal::OfferedSku();
  engine::Log::Info("IAP Success received for SKU: " + signal.SkuId + ", Event SKU: " + sku);
  // The signal is broadcast for purchases of other products too, so only the deal's own id passes.
  // The empty check keeps a deal without a product from matching a signal with an empty id.
  if (sku.empty() || signal.SkuId != sku) return;
  // The store's road extended the event on the purchase's record.
  SetWaiting(false);
  // The offer is closed before the play scene is requested.
  mev::View::Signals::FireGoBackOnScreen();
  mev::View::Signals::FireLoadGamePlayScene();
}

void MergeEventExtensionView::OnIapFail(const store::IapFailSignal& signal) {
  const std::string sku = deal::OfferedSku();
  engine::Log::Info("IAP failed received for SKU: " + signal.SkuId + ", Event SKU: " + sku +
                    ", Error: " + signal.Error);
  // Same filter as for success: another product's failure must not end this wait or show its
  // message here.
  if (sku.empty() || signal.SkuId != sku) return;
  // Ending the wait makes Buy and the close cross work again, so the player can retry or leave.
  SetWaiting(false);
  ShowMessage("MergeEvent_ExtensionNotBought");
}

void MergeEventExtensionView::OnCloseButtonClick() {
  if (isWaitingForIap) return;
  mev::View::Signals::FireScreenChange(mev::EventScreen::EventExtensionCancellationConfirmation,
                                       mev::ScreenOption::ShowAsDialog);
}

// ---------------------------------------------------------------- giving it up

void MergeEventExtensionCancelView::UpdateView() {
  if (txtDescription) SetText(txtDescription, Formatted(keyConfirm, EventTitle()));
}

// The question is a formatted text, so it has to be built again by UpdateView when the language
// changes.
void MergeEventExtensionCancelView::OnEnable() {
  Localization::onLocalize.Add(engine::Delegate<>::Bind(this, &MergeEventExtensionCancelView::UpdateView));
}

void MergeEventExtensionCancelView::OnDisable() {
  Localization::onLocalize.Remove(engine::Delegate<>::Bind(this, &MergeEventExtensionCancelView::UpdateView));
}

void MergeEventExtensionCancelView::OnPositiveButtonClick() { mev::View::Signals::FireGoBackOnScreen(); }

// The order matters: going back first takes the question away, then the expiry screen is shown.
// The other way round, the step back would act on the expiry screen.
void MergeEventExtensionCancelView::OnNegativeClick() {
  mev::View::Signals::FireGoBackOnScreen();
  mev::View::Signals::FireScreenChange(mev::EventScreen::EventExpire, mev::ScreenOption::Show);
}

bool MergeEventExtensionCancelView::HandleBackButton() {
  OnPositiveButtonClick();
  return true;
}

// Stores the builders under their screen ids; OnCloseButtonClick asks for the second by its id, so
// both are needed for the flow.
void RegisterExtensionDealScreens() {
  mev::MergeEventStateHandler::SetScreenBuilder(mev::EventScreen::EventExtension, &BuildOffer);
  mev::MergeEventStateHandler::SetScreenBuilder(mev::EventScreen::EventExtensionCancellationConfirmation, &BuildGiveUp);
}

}  // namespace mergegame
