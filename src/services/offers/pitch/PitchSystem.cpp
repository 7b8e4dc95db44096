/*
 * Runs the two pitch offers as a small state machine over saved flags: a trigger check opens the
 * starter pack or the monthly offer, a once-a-second coroutine counts its window down from
 * Global::OfferTriggerTime, and the end of the count closes the popup and moves the flags on.
 * IsStarterPackTimerEnded picks the phase, and with it the popup, badge, clock and regular prices
 * used. The flags are saved but the coroutine and isTimerRunning are not, so a new run has to
 * resume the count through StartPitchTimer or EnableOfferPopup. Views are built on demand by
 * EnsureView, so a view may be null until then. A second coroutine fills the prices once the store
 * has them.
 */
#include "services/offers/pitch/PitchSystem.h"

#include <string>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "contracts/Offers.h"
#include "contracts/Session.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "engine/ui/Text.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/offers/pitch/PitchCalendar.h"
#include "services/offers/pitch/PitchKeys.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/freerewards/FreeRewards.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace offers::pitch {

namespace {

// The badge of the offer button: "2" for the starter pack, "4" for the monthly offer.
constexpr const char* kStarterBadge = "2";
constexpr const char* kMonthlyBadge = "4";
// The store's localized price list: the pitch prices wait for this entry.
constexpr size_t kPricesReadyEntry = 11;
// The starter popup's coin and gem prices, then the monthly popup's.
constexpr size_t kPitchPriceEntries[] = {14, 15, 16, 17, 18, 19};

// Either switch is enough, whichever offer is open: it keeps the button and the end message of a
// running offer alive when only the other offer's switch is on.
bool AnySwitchOn() { return Global::isOfferEnableFromServer || Global::isStarterPackSwitchOn; }

void Show(engine::GameObject* go, bool show) {
  if (go) go->SetActive(show);
}

// A popup is shown with its parent (the popup canvas).
void ShowWithParent(engine::GameObject* popup, bool show) {
  if (!popup) return;
  // Both objects are switched because Shown asks for activity in the whole hierarchy, which needs
  // the parent active too.
  popup->SetActive(show);
  if (engine::Transform* parent = popup->transform()->parent()) parent->gameObject()->SetActive(show);
}

bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

void PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

void SetCityMapShown(bool show) { contracts::Get<contracts::CityMapLive>().SetCurrentCityMapScreen(show, false); }

bool DailyRewardPopupShown() {
  engine::GameObject* popup = contracts::Get<contracts::DailyReward>().dailyRewardPopUp();
  return popup && popup->activeInHierarchy();
}

void ShowTextPopup(bool show, const std::string& text, bool placeButton, int okButton) {
  if (MainMenuState* menu = MainMenuState::instance()) menu->DisplayTextPopUp(show, text, placeButton, okButton);
}

bool TextPopupShown() {
  MainMenuState* menu = MainMenuState::instance();
  return menu && menu->textPopUp && menu->textPopUp->activeInHierarchy();
}

store::InAppPurchaseScript* Store() { return store::InAppPurchaseScript::Instance(); }

}  // namespace

bool PitchOnline() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

PitchSystem& PitchSystem::instance() {
  if (!instance_) {
    engine::GameObject* go = engine::GameObject::Create("PitchSystem");
    // The object outlives scene loads while its views do not, which is why EnsureView may have to
    // build more than once in a run.
    engine::DontDestroyOnLoad(go);
    instance_ = engine::Ref<PitchSystem>(go->AddComponent<PitchSystem>());
  }
  return *instance_;
}

PitchSystem* PitchSystem::existing() { return instance_.get(); }

void PitchSystem::OnDestroy() {
  // Only the current instance clears the reference, so a second component being destroyed cannot
  // drop the live one.
  if (instance_.get() == this) instance_ = {};
}

void PitchSystem::ResetForTests() {
  instance_ = {};
  isOfferTimerEnded = false;
}

// The views live on the menu scene; after a scene load they are made again.
void PitchSystem::EnsureView() {
  // One live view of these three counts as built. buildView therefore has to set at least one of
  // them, or each later call builds again.
  if (starterPack || offerPopup || citySelectionOfferButton || !buildView) return;
  priceTexts.clear();
  packValueTexts.clear();
  pitchPriceLoadingIndicator.clear();
  buildView(*this);
  LocalizeBestOfferText();
  FillPackValues();
}

// --- The saved history ---

bool PitchSystem::IsOfferAvailable() { return kPitchKeys["IsOfferAvailable"].GetFlag(); }
void PitchSystem::set_IsOfferAvailable(bool value) { kPitchKeys["IsOfferAvailable"].SetFlag(value); }
bool PitchSystem::IsStarterPackShown() { return kPitchKeys["IsStarterPackShown"].GetFlag(); }
void PitchSystem::set_IsStarterPackShown(bool value) { kPitchKeys["IsStarterPackShown"].SetFlag(value); }
bool PitchSystem::IsStarterPackTimerStarted() { return kPitchKeys["IsStarterPackTimerStarted"].GetFlag(); }
void PitchSystem::set_IsStarterPackTimerStarted(bool value) { kPitchKeys["IsStarterPackTimerStarted"].SetFlag(value); }
bool PitchSystem::IsStarterPackTimerEnded() { return kPitchKeys["IsStarterPackTimerEnded"].GetFlag(); }
void PitchSystem::set_IsStarterPackTimerEnded(bool value) { kPitchKeys["IsStarterPackTimerEnded"].SetFlag(value); }
std::string PitchSystem::StarterPackStartTime() { return kPitchKeys["StarterPackStartTime"].GetString(); }
void PitchSystem::set_StarterPackStartTime(const std::string& value) {
  kPitchKeys["StarterPackStartTime"].SetString(value);
}
bool PitchSystem::IsPurchasedHigherThanStarterPack() {
  return kPitchKeys["IsPurchasedHigherThanStarterPack"].GetFlag();
}
void PitchSystem::set_IsPurchasedHigherThanStarterPack(bool value) {
  kPitchKeys["IsPurchasedHigherThanStarterPack"].SetFlag(value);
}
int PitchSystem::PurchasedIAP_ID() { return kPitchKeys["PurchasedIAP_ID"].GetInt(-1); }
void PitchSystem::set_PurchasedIAP_ID(int value) { kPitchKeys["PurchasedIAP_ID"].SetInt(value); }
bool PitchSystem::IsPurchasedStarterPack() { return kPitchKeys["IsPurchasedStarterPack"].GetFlag(); }
void PitchSystem::set_IsPurchasedStarterPack(bool value) { kPitchKeys["IsPurchasedStarterPack"].SetFlag(value); }
std::string PitchSystem::CityIDStr() { return kPitchKeys["CityIDStr"].GetString(); }
void PitchSystem::set_CityIDStr(const std::string& value) { kPitchKeys["CityIDStr"].SetString(value); }
bool PitchSystem::HasCityIDStr() { return kPitchKeys["CityIDStr"].Has(); }
void PitchSystem::ClearCityIDStr() { kPitchKeys["CityIDStr"].Delete(); }
bool PitchSystem::CanShowCityUnlockedPitch() { return kPitchKeys["CanShowCityUnlockedPitch"].GetFlag(); }
void PitchSystem::set_CanShowCityUnlockedPitch(bool value) { kPitchKeys["CanShowCityUnlockedPitch"].SetFlag(value); }
bool PitchSystem::LockedCityTappedNotEnoughCurrency() {
  return kPitchKeys["LockedCityTappedNotEnoughCurrency"].GetFlag();
}
void PitchSystem::set_LockedCityTappedNotEnoughCurrency(bool value) {
  kPitchKeys["LockedCityTappedNotEnoughCurrency"].SetFlag(value);
}

// The same bound as the PL() < 3 test in CheckOfferPackTriggerCondition; the two have to change
// together.
bool PitchSystem::IsTriggerConditionReached() { return PlayerExperience::PL() > 2; }

bool PitchSystem::IsChallengeEnabled() {
  for (bool on : Global::isChallengeEnabled)
    if (on) return true;
  return false;
}

// --- Views ---

engine::GameObject* PitchSystem::OpenPopup() const {
  // The answer changes as soon as the starter pack's ended flag is set, and it is null before the
  // views are built; ShowPopup accepts null.
  return IsStarterPackTimerEnded() ? offerPopup.get() : starterPack.get();
}

void PitchSystem::ShowPopup(engine::GameObject* popup, bool show) {
  // Without its popup the city map stays as it is: hiding it would leave the
  // player on an empty screen. A popup already closed leaves the map alone
  // too: the window may end while the player is on another screen.
  if (!popup || (!show && !popup->activeInHierarchy())) return;
  ShowWithParent(popup, show);
  // Map and popup take turns on the screen: opening the popup hides the map, closing it brings the
  // map back.
  SetCityMapShown(!show);
}

void PitchSystem::ShowOfferButton(bool show) {
  EnsureView();
  Show(citySelectionOfferButton.get(), show);
}

bool PitchSystem::IsPitchPopupShown() const { return Shown(offerPopup) || Shown(starterPack); }

void PitchSystem::SetOfferBadgeText(const std::string& text) {
  EnsureView();
  if (offerButtonNotificationText) offerButtonNotificationText->set_text(text);
}

void PitchSystem::LocalizeBestOfferText() {
  if (bestoffertext) bestoffertext->set_text(Localization::Get("bestValue"));
}

// --- The trigger ---

void PitchSystem::CheckOfferPackTriggerCondition() {
  // An open offer is never triggered again, so its trigger time stays as saved. Only the button is
  // restored here; the countdown is not.
  if (IsOfferAvailable()) {
    if (AnySwitchOn()) ShowOfferButton(true);
    return;
  }
  if (PlayerExperience::PL() < 3) return;
  const engine::DateTime now = contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp();

  // A starter pack that is switched off also leads here. A player who never started one then
  // leaves at once, because the start text is empty.
  if (IsStarterPackTimerEnded() || !Global::isStarterPackSwitchOn) {
    // The monthly offer.
    if (StarterPackStartTime().empty() || !Global::isOfferEnableFromServer || !PitchOnline()) return;
    const std::optional<engine::DateTime> start = ReadTriggerTime(StarterPackStartTime());
    // TotalDays counts fractions, so 24.9 days is still too early: a starter pack begun on 10
    // March 2024 at 2 PM allows a monthly offer from 4 April at 2 PM.
    if (!start || (now - *start).TotalDays() < kDaysAfterStarterPack) return;
    // This limits the opening, not the run. In April 2024 the first Thursday is the 4th and its 96
    // hours last until the 8th at 2 PM; an offer not opened by the end of the 7th stays closed,
    // while one already open counts on.
    if (now.Day() > kLastTriggerDayOfMonth) return;
    Global::set_OfferTriggerTime("");
    Global::set_OfferTriggerTime(MonthlyTriggerText(now));
    // The trigger time is saved before this test, so early in the month it can name a moment still
    // to come. Only IsOfferAvailable, set further down, marks the offer as open.
    if (!MonthlyOfferOpens(now, StarterPackStartTime())) return;
    if (TextPopupShown()) ShowTextPopup(false, "", false, 0);
    set_IsOfferAvailable(true);
    EnsureView();
    ShowOfferButton(true);
    ShowPopup(offerPopup.get(), true);
    SetOfferBadgeText(kMonthlyBadge);
    if (PitchOnline()) StartPriceCheck();
    engine::Log::Info(std::string(kPitchLogTag) + "The monthly offer opens, triggered at " +
                      Global::OfferTriggerTime());
  } else {
    // The starter pack, once.
    set_IsOfferAvailable(true);
    ShowOfferButton(true);
    if (PitchOnline()) StartPriceCheck();
    // A starter pack shown before gets its flag, button and prices back, but no second popup and
    // no new start time, and this call does not start its countdown.
    if (IsStarterPackShown()) return;
    // A trigger time already saved is kept. A new one is the device clock's own date text, which
    // ReadTriggerTime reads through its second, looser form.
    if (Global::OfferTriggerTime().empty()) Global::set_OfferTriggerTime(engine::DateTime::Now().ToString());
    // The start is copied because EndCountdown empties the trigger time, while the monthly offer's
    // 25-day rule still needs the start long afterwards.
    set_StarterPackStartTime(Global::OfferTriggerTime());
    set_IsStarterPackTimerStarted(true);
    set_IsStarterPackShown(true);
    EnsureView();
    ShowPopup(starterPack.get(), true);
    SetOfferBadgeText(kStarterBadge);
    engine::Log::Info(std::string(kPitchLogTag) + "The starter pack opens, started at " + StarterPackStartTime());
  }
  StartCountdown();
}

// --- The countdown ---

void PitchSystem::StartPitchTimer() {
  // A saved starter pack start is enough by itself. Without one, a trigger time and at least one
  // switch are both needed.
  if (StarterPackStartTime().empty() && (Global::OfferTriggerTime().empty() || !AnySwitchOn())) return;
  StartCountdown();
}

void PitchSystem::StartCountdown() {
  // Raised before the early return on purpose: if a tick called by a screen ended the count while
  // the coroutine was still waiting out its second, that coroutine carries on and no second one is
  // started.
  isTimerRunning = true;
  isOfferTimerEnded = false;
  if (countdown_ && countdown_.IsRunning()) return;
  countdown_ = StartCoroutine(Countdown());
}

engine::Routine PitchSystem::Countdown() {
  // The button is tested first because ShowOfferButton would build missing views, and starting a
  // countdown should not do that by itself.
  if (citySelectionOfferButton && Global::canShowPitchingSystem() && IsOfferAvailable() && AnySwitchOn())
    ShowOfferButton(true);
  while (isTimerRunning) {
    TickCountdown();
    // The tick may just have ended the countdown; leaving here saves a last one-second wait.
    if (!isTimerRunning) break;
    co_yield engine::WaitForSeconds(1.0f);
  }
}

void PitchSystem::TickCountdown() {
  // Returning without ending keeps the coroutine polling, so a trigger time written later is
  // picked up on the next tick.
  if (Global::OfferTriggerTime().empty()) return;
  const std::optional<engine::DateTime> start = ReadTriggerTime(Global::OfferTriggerTime());
  if (!start) return;
  // The monthly offer runs on the server clock while online; the starter
  // pack on the device clock, as it was started.
  const engine::DateTime now = IsStarterPackTimerEnded() && PitchOnline()
                                   ? contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp()
                                   : engine::DateTime::Now();
  // With a start on 4 April at 14:00:00 and now 5 April at 14:00:01, 71h 59m 59s remain and the
  // text reads "2d:23h:59m".
  const engine::TimeSpan remaining = OfferRemaining(*start, now);
  engine::ui::Text* timer = Shown(starterPack) ? starterPackTimerText.get() : pitchPopupTimerText.get();
  if (timer) timer->set_text(CountdownText(remaining));
  // A daily reward popup only postpones the end. The remainder goes negative meanwhile, which
  // still counts as ended, so the first tick after that popup closes finishes the offer.
  if (CountdownEnded(remaining) && !DailyRewardPopupShown()) EndCountdown();
}

void PitchSystem::EndCountdown() {
  // Has to come before the flags change: once the starter pack is marked ended, OpenPopup names
  // the monthly popup and the starter popup would stay on screen.
  ShowPopup(OpenPopup(), false);
  isTimerRunning = false;
  isOfferTimerEnded = true;
  Global::set_OfferTriggerTime("");
  // While a street challenge runs the flags stay; the city map repeats this
  // step when it closes its challenge-over popup.
  if (!IsChallengeEnabled() && (!IsStarterPackTimerEnded() || IsOfferAvailable()) && AnySwitchOn()) {
    // Reached by a starter pack not yet ended or by an open monthly offer. A monthly count that
    // ends with no offer open shows no message.
    ShowTextPopup(true,
                  Localization::GetWithArabicFix("limitedOfferExpired") + "\n" +
                      Localization::GetWithArabicFix("whenNextOfferAvailable"),
                  true, 2);
    set_IsOfferAvailable(false);
    // For a starter pack this is the step into the monthly phase; for a monthly offer the flag is
    // already set.
    set_IsStarterPackTimerEnded(true);
  }
  ShowOfferButton(false);
  // The store's marks of the offer go with it.
  store::freerewards::HideStarterOfferEnds();
  engine::Log::Info(std::string(kPitchLogTag) + "The pitch offer's window is over");
}

// --- The popups ---

void PitchSystem::EnableOfferPopup() {
  PlayTap();
  if (CitySelectionState* map = CitySelectionState::instance(); map && map->isbubbleTeaOnboardingEnabled) return;
  EnsureView();
  if (PitchOnline()) StartPriceCheck();
  const bool monthly = IsStarterPackTimerEnded();
  // isTimerRunning starts false in each run, so opening the popup is one of the ways an offer's
  // count resumes.
  if (!isTimerRunning) StartCountdown();
  SetOfferBadgeText(monthly ? kMonthlyBadge : kStarterBadge);
  ShowPopup(OpenPopup(), true);
}

void PitchSystem::CloseOfferPopup() {
  PlayTap();
  // Closing leaves the flags and the countdown alone, so the offer can be opened again from its
  // button until the window ends.
  ShowPopup(OpenPopup(), false);
  contracts::CityMapLive& map = contracts::Get<contracts::CityMapLive>();
  map.CheckChallengeTrigger();
  map.settingChallengeUI();
  // The event call passes only a name, so its details are put into the Global fields before it.
  Global::dismissType = "close_button";
  Global::pitchID = "City Select";
  Global::pitchResult = "Cancelled";
  Global::offerID = "double";
  Global::skuOfProduct = "null";
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::pitch_action_taken);
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "null";
}

// The product id picks the purchase path: "starter_coin_pack1" contains "coin" and goes to
// PurchaseCoinItem, "starter_gem_pack1" goes to PurchaseItem. A new pack's id has to follow this
// naming.
void PitchSystem::BuyPack(const std::string& sku) {
  store::InAppPurchaseScript* store = Store();
  if (!store) {
    engine::Log::Warning(std::string(kPitchLogTag) + "No store to buy " + sku + " from");
    return;
  }
  // The store's purchase chain grants the pack once its receipt is validated.
  if (sku.find("coin") != std::string::npos)
    store->PurchaseCoinItem(sku);
  else
    store->PurchaseItem(sku);
}

// --- Prices ---

void PitchSystem::FillPackValues() {
  const store::InAppPurchaseScript* store = Store();
  if (!store) return;
  for (size_t i = 0; i < packValueTexts.size() && i < std::size(kPitchPackValues); ++i) {
    const PitchPackValue& pack = kPitchPackValues[i];
    const auto& table = pack.coins ? store->purchaseValueForCoinPack : store->purchaseValueForGemPack;
    // A row the store's table does not have yet leaves the text as it is; PriceCheck calls this
    // method again once the prices are in. Text 2, for example, shows the coins of row 8 in the
    // coin table.
    if (!packValueTexts[i] || pack.row < 0 || static_cast<size_t>(pack.row) >= table.size()) continue;
    const auto& value = table[static_cast<size_t>(pack.row)];
    packValueTexts[i]->set_text(std::to_string(pack.coins ? value.coins : value.gems));
  }
}

void PitchSystem::StartPriceCheck() {
  // One check at a time, though a finished one may run again, so reopening the popup refreshes the
  // prices.
  if (priceCheck_ && priceCheck_.IsRunning()) return;
  priceCheck_ = StartCoroutine(PriceCheck());
}

engine::Routine PitchSystem::PriceCheck() {
  for (const engine::Ref<engine::GameObject>& indicator : pitchPriceLoadingIndicator) Show(indicator.get(), true);
  for (const engine::Ref<engine::ui::Text>& price : priceTexts)
    if (price) price->gameObject()->SetActive(false);
  const std::function<bool()> ready = [] {
    store::InAppPurchaseScript* store = Store();
    // The store is looked up on each test because it may not exist yet. The list has to hold at
    // least 12 entries, and entry 11 must no longer be the placeholder text "null".
    return store && store->localizedPriceValue.size() > kPricesReadyEntry &&
           store->localizedPriceValue[kPricesReadyEntry] != "null";
  };
  co_yield engine::WaitUntil(ready);
  for (const engine::Ref<engine::GameObject>& indicator : pitchPriceLoadingIndicator) Show(indicator.get(), false);
  FillPackValues();
  store::InAppPurchaseScript* store = Store();
  // Runs over the views as they are after the wait, so ones rebuilt meanwhile are filled too. Text
  // 2, the first monthly coin price, takes entry 16.
  for (size_t i = 0; i < priceTexts.size() && i < std::size(kPitchPriceEntries); ++i) {
    if (!priceTexts[i]) continue;
    priceTexts[i]->gameObject()->SetActive(true);
    // Readiness proves only entries up to 11, while the pitch prices sit at 14 to 19, so each
    // index is checked again.
    if (store && kPitchPriceEntries[i] < store->localizedPriceValue.size())
      priceTexts[i]->set_text(store->localizedPriceValue[kPitchPriceEntries[i]]);
  }
  LocalizePitchIAPPrice();
}

void PitchSystem::LocalizePitchIAPPrice() {
  const store::InAppPurchaseScript* store = Store();
  if (!store) return;
  const std::vector<std::string>& prices = store->localizedPriceValue;
  auto known = [&prices](size_t entry) { return entry < prices.size() && prices[entry] != "null"; };
  auto fill = [this, &prices](size_t text, size_t entry) {
    // A regular price becomes visible only together with its text, so one the store does not know
    // stays hidden.
    if (text >= regularPriceTexts.size() || !regularPriceTexts[text]) return;
    regularPriceTexts[text]->set_text(prices[entry]);
    regularPriceTexts[text]->gameObject()->SetActive(true);
  };
  // In the order of priceTexts: the starter pack's two, then the monthly
  // offer's two coin and two gem packs.
  if (IsStarterPackTimerEnded()) {
    // Entry 4 stands for the pair: if it exists, index 3 is in range too, and both coin prices
    // appear together. Entry 11 does the same for 10.
    if (known(4)) {
      fill(2, 3);
      fill(3, 4);
    }
    if (known(11)) {
      fill(4, 10);
      fill(5, 11);
    }
  } else {
    // The starter pack's two prices are independent, so one can appear without the other.
    if (known(2)) fill(0, 2);
    if (known(9)) fill(1, 9);
  }
}

}  // namespace offers::pitch
