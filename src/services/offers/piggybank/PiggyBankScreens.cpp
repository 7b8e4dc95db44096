/*
 * Draws the bank as an icon on the two selection screens, a main popup and an info popup. It keeps
 * no gem count of its own: numbers are read from PiggyBankMaster at each redraw, and the bank's
 * events, bound between OnEnable and OnDisable, say when to redraw. A purchase is handed to the
 * store controller, and its payout comes back later as paidOut, which starts a delayed close.
 * Update runs the effect timers, where a negative value means idle, and ticks the countdown about
 * once a second.
 */
#include "services/offers/piggybank/PiggyBankScreens.h"

#include <algorithm>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/StreetIds.h"
#include "contracts/events/Festival.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "services/offers/piggybank/PiggyBank.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/purchasing/Purchaser.h"
#include "state/global/Global.h"

namespace offers::piggybank {

namespace {

// The festival's scenes hide their HUD bar: the bank's popup asks for the
// balances while it is open there.
void AskFestivalHud(bool shown) {
  // Streets below kFestivalStreet need no request, and the festival may offer no event to ask
  // through.
  if (Global::cityID < contracts::kFestivalStreet) return;
  if (engine::Event<bool>* hud = contracts::Get<contracts::Festival>().triggerHUD()) hud->Invoke(shown);
}

engine::Ref<PiggyBankUI>& UiRef() {
  static engine::Ref<PiggyBankUI> ui;
  return ui;
}

std::function<PiggyBankUI*()>& UiBuilder() {
  static std::function<PiggyBankUI*()> build;
  return build;
}

void TapSound() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

// An unset reference is skipped, so a view built without some of its objects still works; Write
// does the same for texts.
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

void Write(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* t = text.get()) t->set_text(value);
}

// Counts the parents too: an object switched on under a hidden parent is not shown.
bool Active(const engine::Ref<engine::GameObject>& go) {
  const engine::GameObject* g = go.get();
  return g && g->activeInHierarchy();
}

constexpr engine::Color kFilledLook{0.96f, 0.58f, 0.18f, 1.0f};
constexpr engine::Color kNotFilledLook{0.23f, 0.35f, 0.60f, 1.0f};
constexpr engine::Color kBuyEnabled{0.30f, 0.69f, 0.31f, 1.0f};
constexpr engine::Color kBuyDisabled{0.50f, 0.52f, 0.56f, 1.0f};

// Fetched at each use rather than stored, because ResetForRun replaces the bank and a kept
// reference would dangle.
PiggyBankMaster& Bank() { return PiggyBankMaster::Run(); }

}  // namespace

// Builds the view on the first call, and again whenever the reference reads null. It returns null
// while no builder is set or when the builder makes nothing, so callers must check.
PiggyBankUI* PiggyBankUI::instance() {
  if (!UiRef().get() && UiBuilder()) {
    if (PiggyBankUI* made = UiBuilder()()) UiRef() = engine::Ref<PiggyBankUI>(made);
  }
  return UiRef().get();
}

// For callers that must not bring the view into being just by asking.
PiggyBankUI* PiggyBankUI::instanceIfMade() { return UiRef().get(); }

void PiggyBankUI::SetBuilder(std::function<PiggyBankUI*()> build) {
  UiBuilder() = std::move(build);
  // Forgets the present view as well; otherwise instance() would go on returning it and never use
  // the new builder.
  UiRef() = {};
}

void PiggyBankUI::ResetForTests() {
  UiBuilder() = nullptr;
  UiRef() = {};
}

bool PiggyBankUI::ShownOn(StateID state) {
  return state == StateID::CitySelectionState || state == StateID::LevelSelectionState;
}

// --- The icon ---

void PiggyBankUI::ShowPiggyBankIcon(bool letIconDisappear) {
  // The wish is remembered, so OnStateChanged can bring the icon back on a later screen without a
  // new request. Note that the parameter is the inverse of it.
  iconWanted_ = !letIconDisappear;
  SetPiggyBankIconUI();
  const MenuSystem* menu = MenuSystem::instance();
  Show(piggyBankIcon, iconWanted_ && Bank().HasTier() && menu && ShownOn(menu->currentStateID));
}

void PiggyBankUI::SetPiggyBankIconUI() {
  PiggyBankMaster& bank = Bank();
  SetPiggyBankUI();
  Show(exclamationObject, bank.IsPiggyBankClaimable());
  // One test drives both the timer and the filled colour, so the two cannot disagree.
  const bool full = bank.IsPiggyBankTimerStartable(piggyBankTimerEnded);
  Show(timerObject, full);
  if (engine::ui::Image* bg = piggyBankIconBG_IMG.get()) bg->set_color(full ? kFilledLook : kNotFilledLook);
}

// --- The popup ---

void PiggyBankUI::SetPiggyBankUI() {
  PiggyBankMaster& bank = Bank();
  if (engine::ui::Image* bar = progressBar.get()) bar->set_fillAmount(0);
  Write(valuesForProgessBar[0], "0");
  Write(valuesForProgessBar[1], PiggyBankMaster::NumberText(bank.PiggyBankMinRewardValue));
  Write(valuesForProgessBar[2], PiggyBankMaster::NumberText(bank.PiggyBankMaxRewardValue));
  // The price is asked for on each redraw, so a store price that arrives late replaces the default
  // the next time.
  Write(piggyBankIAPPriceText, GetUsdOrLocalizedPrice(bank.PiggyBankSKUName, bank.PiggyBankUsdValue));
  const float fraction = bank.FillFraction();
  engine::Log::Info("[Piggy Bank] Progress value : " + std::to_string(fraction));
  Write(progressText, bank.CounterText());
  if (engine::ui::Image* bar = progressBar.get()) bar->set_fillAmount(fraction);
  Write(counterText, bank.CounterText());
}

// The store's own price text wins. The configured default stands in when there is no purchaser, no
// product id or an empty answer.
std::string PiggyBankUI::GetUsdOrLocalizedPrice(const std::string& skuId, const std::string& defaultPrice) {
  if (store::Purchaser* purchaser = store::Purchaser::Instance()) {
    std::string price = skuId.empty() ? std::string() : purchaser->GetLocalizedIapStringValue(skuId);
    if (!price.empty()) return price;
  }
  return defaultPrice;
}

// With a capacity of 150, 0 gems give the live text, 1 to 149 the half text and 150 the full one.
// Without a tier, gems above 0 give the half text.
std::string PiggyBankUI::StateKey() {
  const PiggyBankMaster& bank = Bank();
  const int gems = PiggyBankMaster::TotalGemsCollectedInPiggyBank();
  if (gems <= 0) return "piggybankLive";
  if (bank.HasTier() && gems >= bank.PiggyBankMaxRewardValue) return "piggybankFullDesc";
  return "piggybankHalfDesc";
}

std::string PiggyBankUI::Description() {
  const PiggyBankMaster& bank = Bank();
  std::string text = Localization::GetWithArabicFix("piggybankDesc");
  for (const auto& [marker, value] : {std::pair<std::string, float>{"[X]", bank.PiggyBankMinRewardValue},
                                      std::pair<std::string, float>{"[Y]", bank.PiggyBankMaxRewardValue}}) {
    const std::string shown = PiggyBankMaster::NumberText(value);
    // Replaces each occurrence and goes on searching behind the inserted number, so what was put
    // in is not scanned again.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + shown.size()))
      text.replace(at, marker.size(), shown);
  }
  return text;
}

void PiggyBankUI::SetAccurateposPriceTag() {
  engine::ui::RectTransform* tip = piggyBankMinvalueTip.get();
  engine::ui::Image* bar = progressBar.get();
  const PiggyBankMaster& bank = Bank();
  // HasTier also guarantees a capacity above 0 for the division below.
  if (!tip || !bar || !bank.HasTier()) return;
  const float w = bar->rectTransform()->sizeDelta().x;
  // Measured from the middle of the bar: a minimum of 100, a maximum of 150 and a width of 300
  // give 200 - 150 = 50, right of the centre.
  const float x = bank.PiggyBankMinRewardValue / bank.PiggyBankMaxRewardValue * w - w / 2;
  tip->set_anchoredPosition({x, tip->anchoredPosition().y});
}

void PiggyBankUI::OpenPiggyBankPopUp() {
  PiggyBankMaster& bank = Bank();
  // May choose the tier as a side effect, so the values read further down are set by then.
  if (!bank.IsLive()) return;
  engine::Log::Info("Open Piggy bank popUp PiggyBank");
  engine::Log::Info(std::string("PiggyBankMaster.PiggyBankTimerDateSetted    ") +
                    (PiggyBankMaster::PiggyBankTimerDateSetted() ? "True" : "False"));
  engine::Log::Info("piggyBankTimerStartTime " + PiggyBankMaster::piggyBankTimerStartTime());
  TapSound();
  // The queue shows the popup through its entry, so it knows a popup is open.
  RegisterWithPopupQueue();
  // Registration has to come first, because it refuses a popup that is already visible. The direct
  // Show after this opens the popup even when there is no queue.
  if (PopUpManager* queue = PopUpManager::Instance()) queue->DisplayPopup(PopupItemList::PiggyBank);
  Show(piggyBankMainPopUp, true);
  SetPiggyBankUI();
  // Just the colour changes; the button still takes taps, so that BuyPiggyBank can explain a bank
  // below its minimum with the tooltip.
  if (engine::ui::Button* buy = buyPiggyBankChildButton.get())
    if (auto* look = buy->gameObject()->GetComponent<engine::ui::Image>())
      look->set_color(bank.IsPiggyBankClaimable() ? kBuyEnabled : kBuyDisabled);
  Show(timerObjectInPopUP, bank.IsPiggyBankTimerStartable(piggyBankTimerEnded));
  AskFestivalHud(true);
  SetAccurateposPriceTag();
  Write(piggyBankIsFullText, Localization::GetWithArabicFix(StateKey()));
  const std::string description = Description();
  Write(piggyBankTooltipText, description);
  Write(infoDescriptionText, description);
  // A store that started before the bank's record came learns its product now.
  store::Purchaser* purchaser = store::Purchaser::Instance();
  // Asks for the product just when the store is running and has not fetched it yet. It is a
  // consumable because the same product can be bought again for a later bank.
  if (purchaser && purchaser->IsInitialized() && !bank.PiggyBankSKUName.empty() &&
      purchaser->GetProductStatusBySkuId(bank.PiggyBankSKUName) == store::ProductStatus::NotFetched)
    purchaser->FetchAdditionalProducts({{bank.PiggyBankSKUName, platform::store::ProductType::Consumable}});
  // Fills in the time at once instead of leaving the old text until Update's next tick.
  TickCountdown();
}

void PiggyBankUI::ClosePiggyBankPopUp() {
  engine::Log::Info("Close Piggy bank popUp PiggyBank");
  // Read before the popup is hidden, since afterwards it would be false and the festival's HUD
  // request would not be withdrawn.
  const bool wasShown = IsPopUpShown();
  // Stops the tooltip's timer, so that it cannot run on and hide a tooltip opened later.
  tooltipLeft_ = -1;
  Show(piggyBankTooltip, false);
  TapSound();
  Show(piggyBankMainPopUp, false);
  if (wasShown) AskFestivalHud(false);
}

bool PiggyBankUI::IsPopUpShown() const { return Active(piggyBankMainPopUp); }

// Can run at every opening: an existing entry is reused and listed once. It does nothing without a
// popup or a queue.
void PiggyBankUI::RegisterWithPopupQueue() {
  engine::GameObject* popup = piggyBankMainPopUp.get();
  PopUpManager* queue = PopUpManager::Instance();
  if (!popup || !queue) return;
  PopUp* entry = popup->GetComponent<PopUp>();
  if (!entry) {
    // An entry added to a shown view would count as an open popup at once.
    if (popup->activeInHierarchy()) return;
    entry = PopUp::AddTo(popup, PopupItemList::PiggyBank, PopUpType::Autopopup);
  }
  if (!entry) return;
  // Compared by object, not by popup kind, so a rebuilt view gets its own place in the list.
  const bool listed = std::any_of(queue->popUpList.begin(), queue->popUpList.end(),
                                  [entry](const engine::Ref<PopUp>& e) { return e.get() == entry; });
  if (listed) return;
  queue->popUpList.emplace_back(entry);
  queue->ReadDetailsForcefully();
}

void PiggyBankUI::OpenPiggyBankInfoPopUp() {
  engine::Log::Info("Open Piggy bank Info popUp PiggyBank");
  TapSound();
  Show(piggyBankInfoPopUp, true);
  SetAccurateposPriceTag();
  const std::string description = Description();
  Write(piggyBankTooltipText, description);
  Write(infoDescriptionText, description);
}

void PiggyBankUI::ClosePiggyBankInfoPopUp() {
  engine::Log::Info("Close Piggy bank Info popUp PiggyBank");
  TapSound();
  Show(piggyBankInfoPopUp, false);
}

bool PiggyBankUI::IsInfoPopUpShown() const { return Active(piggyBankInfoPopUp); }

void PiggyBankUI::BuyPiggyBank() {
  TapSound();
  PiggyBankMaster& bank = Bank();
  if (!bank.IsLive()) return;
  // A bank below its minimum never reaches the store; the tap shows the tooltip instead.
  if (!bank.IsPiggyBankClaimable()) {
    DisplayPiggyBankTooltip();
    return;
  }
  // Nothing is paid here: the store's purchase chain pays the bank.
  if (store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance())
    controller->PurchasePiggyBank(bank.PiggyBankSKUName);
  SetPiggyBankIconUI();
}

void PiggyBankUI::DisplayPiggyBankTooltip() {
  Show(piggyBankTooltip, true);
  // A second tap while the tooltip is up starts its time again from the full length.
  tooltipLeft_ = kTooltipSeconds;
}

// --- Events ---

void PiggyBankUI::OnEnable() {
  PiggyBankMaster& bank = Bank();
  bank.changed.Add(engine::Delegate<>::Bind(this, &PiggyBankUI::OnChanged));
  bank.dropped.Add(engine::Delegate<float, bool>::Bind(this, &PiggyBankUI::OnDropped));
  bank.paidOut.Add(engine::Delegate<>::Bind(this, &PiggyBankUI::OnPaidOut));
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &PiggyBankUI::OnStateChanged));
  Show(gemTrailAnimation, false);
}

// Must undo OnEnable handler for handler: one left bound would go on calling this view while it is
// disabled.
void PiggyBankUI::OnDisable() {
  PiggyBankMaster& bank = Bank();
  bank.changed.Remove(engine::Delegate<>::Bind(this, &PiggyBankUI::OnChanged));
  bank.dropped.Remove(engine::Delegate<float, bool>::Bind(this, &PiggyBankUI::OnDropped));
  bank.paidOut.Remove(engine::Delegate<>::Bind(this, &PiggyBankUI::OnPaidOut));
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &PiggyBankUI::OnStateChanged));
}

void PiggyBankUI::OnChanged() {
  SetPiggyBankIconUI();
  // This handler can hide the icon but never shows it; that is left to ShowPiggyBankIcon and
  // OnStateChanged, which know the wish and the screen.
  if (!Bank().HasTier()) Show(piggyBankIcon, false);
}

void PiggyBankUI::OnDropped(float seconds, bool wasFull) {
  Write(numberOfGemsAddedText, "+" + std::to_string(Bank().PiggyBankGemPayOut));
  Show(gemsCollectionEffect, true);
  collectionLeft_ = seconds;
  // A drop into an already full bank gets a second effect, held back so that it follows the first;
  // Update starts it.
  if (wasFull) fullDelayLeft_ = kFullEffectDelaySeconds;
}

void PiggyBankUI::OnPaidOut() {
  // A payout that arrives while the close is pending does not put the close off.
  if (closeLeft_ >= 0) return;
  Show(gemTrailAnimation, true);
  closeLeft_ = kCloseAfterPayoutSeconds;
  // The ended countdown belonged to the bought bank. Left set, it would keep the next bank from
  // showing its full look and timer.
  piggyBankTimerEnded = false;
}

void PiggyBankUI::OnStateChanged(StateID state) {
  // The unlock rule is asked separately because HasTier does not look at it.
  Show(piggyBankIcon, iconWanted_ && ShownOn(state) && Bank().HasTier() && Bank().CheckForPiggyBankUnlockCondition());
  // Leaving the selection screens hides both popups, and coming back restores just the icon.
  if (!ShownOn(state)) {
    if (IsPopUpShown()) Show(piggyBankMainPopUp, false);
    if (IsInfoPopUpShown()) Show(piggyBankInfoPopUp, false);
  }
}

void PiggyBankUI::TickCountdown() {
  PiggyBankMaster& bank = Bank();
  if (!bank.IsPiggyBankTimerStartable(piggyBankTimerEnded)) return;
  const std::optional<engine::TimeSpan> left = bank.CountdownLeft();
  // Less than a second counts as ended, so the text never shows "0s".
  if (!left || *left < engine::TimeSpan::FromSeconds(1)) {
    // Ended, or no moment to count from: the bank stays buyable, its full look goes.
    Show(timerObject, false);
    Show(timerObjectInPopUP, false);
    // Set before the redraw, which reads it to drop the filled look; it also makes later ticks
    // return early.
    piggyBankTimerEnded = true;
    SetPiggyBankIconUI();
    return;
  }
  timeRemainingSmall = PiggyBankMaster::CountdownText(*left);
  Write(timerText, timeRemainingSmall);
  Write(timerTextInPopUp, timeRemainingSmall);
}

void PiggyBankUI::Update() {
  const float dt = engine::Time::deltaTime();
  // Effects on dt stop when the game's time is paused, while the full effect and the countdown run
  // on in real time.
  const float realDt = engine::Time::unscaledDeltaTime();
  // The subtraction inside the test makes each timer fire once: 0.01 less a frame of 0.016 is
  // -0.006, which hides the tooltip, and the next frame skips it as idle.
  if (tooltipLeft_ >= 0 && (tooltipLeft_ -= dt) < 0) Show(piggyBankTooltip, false);
  if (collectionLeft_ >= 0 && (collectionLeft_ -= dt) < 0) Show(gemsCollectionEffect, false);
  if (fullDelayLeft_ >= 0 && (fullDelayLeft_ -= realDt) < 0) {
    Show(gemsFullEffect, true);
    // The delay hands over to the effect's own timer, which already counts this frame in the check
    // below.
    fullLeft_ = kFullEffectSeconds;
  }
  if (fullLeft_ >= 0 && (fullLeft_ -= realDt) < 0) Show(gemsFullEffect, false);
  if (closeLeft_ >= 0 && (closeLeft_ -= dt) < 0) {
    // A popup the player has closed in the meantime is left alone; an open one goes through the
    // normal close, which also withdraws the HUD request.
    if (IsPopUpShown()) ClosePiggyBankPopUp();
    Show(gemTrailAnimation, false);
  }
  nextTick_ -= realDt;
  if (nextTick_ <= 0) {
    // Set to a full second rather than added to, so one long frame causes a single tick and no
    // backlog.
    nextTick_ = 1.0f;
    TickCountdown();
  }
}

}  // namespace offers::piggybank
