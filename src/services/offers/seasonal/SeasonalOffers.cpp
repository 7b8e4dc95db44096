/*
 * Decides when the four seasonal offers are live, shows their buttons and popups, and starts their
 * purchases. SeasonalOffersDriver passes each frame to SeasonalOffers::Update, which settles price
 * waits every frame and does the slower checks about once a second. The GetOfferDay methods and
 * LiveTest are not plain queries: they can write saved flags and open or close popups, while the
 * DayNow methods apply the matching conditions without those effects. All offers share one
 * SeasonalViews with one background, and it is dropped with its scene, so it is looked up again at
 * each use.
 */
#include "services/offers/seasonal/SeasonalOffers.h"

#include <memory>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "contracts/Tutorial.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Application.h"
#include "services/liveops/sheets/ServerDataConfigHandler.h"
#include "services/offers/seasonal/ChristmasMusic.h"
#include "services/offers/seasonal/SeasonalKeys.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/controller/PackIdentifiers.h"
#include "services/store/offers/OfferKeys.h"
#include "services/store/offers/OfferTiles.h"
#include "services/store/offers/ServerOffers.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/slots/StoreLists.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace offers::seasonal {

using contracts::TypeOfPayer;
using engine::GameObject;

namespace {

// This and the two holders below are function statics, so each exists from its first use, whatever
// order the program's other globals are set up in.
std::function<void(SeasonalViews&)>& ViewsBuilder() {
  static std::function<void(SeasonalViews&)> build;
  return build;
}
std::unique_ptr<SeasonalViews>& ViewsHolder() {
  static std::unique_ptr<SeasonalViews> views;
  return views;
}
std::unique_ptr<SeasonalOffers>& OffersHolder() {
  static std::unique_ptr<SeasonalOffers> offers;
  return offers;
}

void TapSound() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}
// An empty reference is skipped, so a scene builder may leave out objects it does not have.
void Show(const engine::Ref<GameObject>& go, bool shown) {
  if (GameObject* g = go.get()) g->SetActive(shown);
}
// Asks for the state in the hierarchy: a popup that is switched on under a hidden parent does not
// count as shown.
bool Shown(const engine::Ref<GameObject>& go) {
  const GameObject* g = go.get();
  return g && g->activeInHierarchy();
}
void Write(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* t = text.get()) t->set_text(value);
}

store::InAppPurchaseScript* Store() { return store::InAppPurchaseScript::Instance(); }
// Reads the payer group the store last worked out, and treats the player as a non-payer while
// there is no store. RefreshPayer makes the store work it out again.
TypeOfPayer Payer() {
  store::InAppPurchaseScript* s = Store();
  return s ? s->typeOfPayer : TypeOfPayer::NonPayer;
}
void RefreshPayer() {
  if (store::InAppPurchaseScript* s = Store()) s->SetTypeOfPayer();
}
// Gives 0 when the store or the row is missing, so a popup then shows 0 instead of failing.
// GemsOfRow does the same.
int CoinsOfRow(int slot) {
  store::InAppPurchaseScript* s = Store();
  if (!s) return 0;
  const std::optional<store::PurchaseValue> row = s->CoinRow(slot);
  return row ? row->coins : 0;
}
int GemsOfRow(int slot) {
  store::InAppPurchaseScript* s = Store();
  if (!s) return 0;
  const std::optional<store::PurchaseValue> row = s->GemRow(slot);
  return row ? row->gems : 0;
}
void Buy(const std::string& packId) {
  // StorePackName returns an empty name for a negative slot, and such a name must not reach the
  // store.
  if (packId.empty()) return;
  if (store::InAppPurchaseScript* s = Store()) s->PurchaseItem(packId);
}
bool OnboardingPlays() { return contracts::Get<contracts::Tutorial>().onBoardingPlaying(); }

// The popup of an offer, made when needed; null without a scene builder.
SeasonalPopupView* MadeView(SeasonalPopupView SeasonalViews::*which) {
  SeasonalViews* views = MadeSeasonalViews();
  return views ? &(views->*which) : nullptr;
}
// For closing, querying and late price callbacks, which should not build a whole set of views just
// to find that nothing is shown.
SeasonalPopupView* ViewIfMade(SeasonalPopupView SeasonalViews::*which) {
  SeasonalViews* views = SeasonalViewsIfMade();
  return views ? &(views->*which) : nullptr;
}

// The day entry of a table for the player's payer group; null out of range.
const PayerType* DayEntry(const std::vector<OfferDay>& table, int day) {
  // GetOfferDay's -1 may be passed in directly: it yields null here, and callers need only test
  // the entry.
  if (day < 0 || day >= static_cast<int>(table.size())) return nullptr;
  return table[static_cast<size_t>(day)].For(Payer());
}

// Opening may build the views, closing uses only those already there. The tap sound comes after
// the check, so nothing is heard when there is nothing to show or hide.
void ShowEventEnd(const engine::Ref<GameObject> SeasonalViews::*which, bool shown) {
  SeasonalViews* views = shown ? MadeSeasonalViews() : SeasonalViewsIfMade();
  if (!views) return;
  TapSound();
  Show(views->background, shown);
  Show(views->*which, shown);
}

}  // namespace

// --- Views, clock, prices ---

void SetSeasonalViewsBuilder(std::function<void(SeasonalViews&)> build) {
  ViewsBuilder() = std::move(build);
  // Views made by the previous builder are dropped, so the next request builds them with the new
  // one.
  ViewsHolder().reset();
}

SeasonalViews* SeasonalViewsIfMade() {
  SeasonalViews* views = ViewsHolder().get();
  // A scene that has gone takes its objects with it.
  if (views && !views->background.get()) {
    // The background stands for the whole set. A builder that leaves it unset has its views
    // discarded at the next lookup and built again at the next request.
    ViewsHolder().reset();
    return nullptr;
  }
  return views;
}

SeasonalViews* MadeSeasonalViews() {
  if (SeasonalViews* views = SeasonalViewsIfMade()) return views;
  if (!ViewsBuilder()) return nullptr;
  auto views = std::make_unique<SeasonalViews>();
  ViewsBuilder()(*views);
  // The set is stored only after the builder has filled it. A builder must therefore not call
  // MadeSeasonalViews itself: it would find no set and start the builder again without end.
  ViewsHolder() = std::move(views);
  return ViewsHolder().get();
}

// Records in Global::pitchID what led to the popup. An automatic showing wins over the currency
// case, and that case needs both the argument and the menu's own flag. The Thanksgiving and Cyber
// Monday popups read the text back to choose whether to play the tap sound.
void SetPitchSource(bool automatic, bool notEnoughCurrencyCase) {
  const MainMenuState* menu = MainMenuState::instance();
  if (automatic)
    Global::pitchID = "Auto Popup Pitch";
  else if (notEnoughCurrencyCase && menu && menu->isNotEnoughCurrencyPitch)
    Global::pitchID = "Not Enough Currency Pitch";
  else
    Global::pitchID = "Special Offer Cta";
}

bool DeviceOnline() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

engine::DateTime SeasonalNow() { return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp(); }

// Gives the text "null" while a price is not known, and RunPriceWaits compares against exactly
// that text, so the two must stay in step. Online the price comes from the store's localized list,
// otherwise from the text on the store's own price label.
std::string StorePrice(int priceSlot, bool online) {
  store::InAppPurchaseScript* s = Store();
  if (!s || priceSlot < 0) return "null";
  if (online) {
    if (priceSlot >= static_cast<int>(s->localizedPriceValue.size())) return "null";
    return s->localizedPriceValue[static_cast<size_t>(priceSlot)];
  }
  const auto& labels = s->priceLabels.priceLabel;
  if (priceSlot >= static_cast<int>(labels.size())) return "null";
  const engine::ui::Text* label = labels[static_cast<size_t>(priceSlot)].get();
  return label ? label->text() : std::string("null");
}

// --- Christmas ---

int ChristmasOffer::OfferBuyCounterDuringChristmas() {
  return kSeasonalKeys["OfferBuyCounterDuringChristmas"].GetInt(0);
}
void ChristmasOffer::set_OfferBuyCounterDuringChristmas(int value) {
  kSeasonalKeys["OfferBuyCounterDuringChristmas"].SetInt(value);
}

// Returns the live day or -1, and brings the popup and buttons into line with it on the way. With
// the switch off or the daily reward showing it returns at once and leaves both as they are.
// Otherwise the player needs level 4, fewer purchases than the limit and a time inside the window,
// both ends included.
int ChristmasOffer::GetOfferDay() {
  if (Global::isShowingDailyReward || !Global::isChristmasOfferEnabledOnServer) return -1;
  const SeasonWindow& window = Windows().christmas;
  const engine::DateTime start = Global::ConvertDate(window.startDate);
  const engine::DateTime end = Global::ConvertDate(window.endDate);
  const engine::DateTime now = SeasonalNow();
  if (PlayerExperience::PL() >= 4 && OfferBuyCounterDuringChristmas() < maxCountToBuyOffer && start <= now &&
      now <= end) {
    const int day = ChristmasDayIndex(start, now);
    // The built-in window gives 0 to 20, which the table covers. A longer remote window can run
    // past the table, and the offer then closes rather than read beyond its end.
    if (day < 0 || day >= static_cast<int>(ChristmasOfferDays().size())) {
      engine::Log::Warning("[Seasonal] Christmas day " + std::to_string(day) +
                           " has no entry in the day table; the offer stays off");
      ClosePopup(true);
      ShowButtons(false);
      return -1;
    }
    // A change of day allows one more automatic showing. The default of -1 matches no valid day,
    // so the first live day ever seen counts as new too.
    if (day != kSeasonalKeys["PreOfferDay"].GetInt(-1)) {
      kSeasonalKeys["PreOfferDay"].SetInt(day);
      kSeasonalKeys["AutoPopupShownForChristmasOffer"].SetFlag(false);
    }
    if (!kSeasonalKeys["AutoPopupShownForChristmasOffer"].GetFlag()) {
      // The flag must be saved before the popup opens. Filling the popup calls GetOfferID, which
      // comes back into this method, and with the flag still unset it would open the popup again
      // without end.
      kSeasonalKeys["AutoPopupShownForChristmasOffer"].SetFlag(true);
      isAutoShownChristmasPopup = true;
      DisplayChristmasOfferPopUp();
    }
    ShowButtons(true);
    return day;
  }
  ClosePopup(true);
  ShowButtons(false);
  // The closing popup is for players who have seen the offer, and it opens once, after the
  // window's end. Reaching the purchase limit during the window closes the offer without it.
  if (kSeasonalKeys["IsChristmasOfferShownOnce"].GetFlag() && end < now &&
      !kSeasonalKeys["ChristmasOfferEventOverPopupShown"].GetFlag())
    EnableEventOverPopUp();
  return -1;
}

// Repeats GetOfferDay's conditions without its effects, for callers such as the music that only
// need to know. A condition changed in one must be changed in the other, or the music and the
// popup will disagree about the day.
int ChristmasOffer::DayNow() const {
  if (Global::isShowingDailyReward || !Global::isChristmasOfferEnabledOnServer) return -1;
  const SeasonWindow& window = Windows().christmas;
  const engine::DateTime start = Global::ConvertDate(window.startDate);
  const engine::DateTime now = SeasonalNow();
  if (PlayerExperience::PL() < 4 || OfferBuyCounterDuringChristmas() >= maxCountToBuyOffer || now < start ||
      Global::ConvertDate(window.endDate) < now)
    return -1;
  const int day = ChristmasDayIndex(start, now);
  return day >= 0 && day < static_cast<int>(ChristmasOfferDays().size()) ? day : -1;
}

void ChristmasOffer::ShowButtons(bool shown) {
  SeasonalViews* views = shown ? MadeSeasonalViews() : SeasonalViewsIfMade();
  if (!views) return;
  // The two HUD markers below are the same objects that the Thanksgiving and Cyber Monday buttons
  // switch, so the last call decides their state.
  Show(views->christmasOfferButton, shown);
  Show(views->menuHUDCoinOffer, shown);
  Show(views->menuHUDGemOffer, shown);
}

void ChristmasOffer::ClosePopup(bool withSound) {
  SeasonalPopupView* view = ViewIfMade(&SeasonalViews::christmas);
  // GetOfferDay calls this at each check while the offer is off. Leaving early when the popup is
  // not up keeps the tap sound from repeating every time.
  if (!view || !Shown(view->popup)) return;
  if (withSound) TapSound();
  DisableChristmasOfferPopUp();
}

// Goes through GetOfferDay, so asking for the id can itself open or close popups. Element 0 is the
// coin pack: a payer's coinpack5 gives slot 4, a non-payer's coinpack3 slot 2.
int ChristmasOffer::GetOfferID() {
  const int day = GetOfferDay();
  const PayerType* entry = DayEntry(ChristmasOfferDays(), day);
  if (!entry || entry->offerPack.empty()) return -1;
  return ChristmasPackSlot(entry->offerPack[0]);
}

void ChristmasOffer::DisplayChristmasOfferPopUp() {
  SetPitchSource(isAutoShownChristmasPopup);
  // The automatic mark covers a single showing and is cleared once used, so a later tap on the
  // button is not recorded as automatic.
  isAutoShownChristmasPopup = false;
  kSeasonalKeys["IsChristmasOfferShownOnce"].SetFlag(true);
  TapSound();
  SeasonalViews* views = MadeSeasonalViews();
  if (!views) return;
  Show(views->christmas.popup, true);
  Show(views->background, true);
  Show(views->christmas.decorations, true);
  SetChristmasOfferPopUpUI();
}

void ChristmasOffer::DisableChristmasOfferPopUp() {
  SeasonalViews* views = SeasonalViewsIfMade();
  // The wait is cancelled even when the views have gone, otherwise its callback would stay pending
  // for a popup that is closed.
  priceWait = {};
  if (!views) return;
  Show(views->christmas.popup, false);
  Show(views->background, false);
  Show(views->christmas.decorations, false);
}

void ChristmasOffer::SetChristmasOfferPopUpUI() { Fill(GetOfferID(), DayNow()); }

// Refreshes the popup's figures through DayNow, so that a refresh cannot open, close or announce
// anything. It does nothing when the views have not been made or the offer has no day.
void ChristmasOffer::FillPopupForDayNow() {
  if (!ViewIfMade(&SeasonalViews::christmas)) return;
  const int day = DayNow();
  const PayerType* entry = DayEntry(ChristmasOfferDays(), day);
  if (!entry || entry->offerPack.empty()) return;
  Fill(ChristmasPackSlot(entry->offerPack[0]), day);
}

namespace {

// The price the store's sheet asks for a pack the popup's button buys; empty
// while the store has not started or does not sell it.
std::string SoldPackPrice(store::PackRequested pack) {
  store::Purchaser* purchaser = store::Purchaser::Instance();
  if (!purchaser || !purchaser->IsInitialized()) return {};
  for (const store::PackEntry& entry : store::PackTable())
    if (entry.pack == pack && !entry.firstId.empty())
      return purchaser->GetLocalizedIapStringValue(std::string(entry.firstId));
  return {};
}

// The Christmas popup's coin and gem packs of a price slot.
std::optional<std::pair<store::PackRequested, store::PackRequested>> ChristmasPacksOfSlot(int slot) {
  using P = store::PackRequested;
  // The reverse of ChristmasPackSlot: a slot added there needs its pair of packs here, or the
  // popup falls back to the store grid's price.
  if (slot == 2) return std::make_pair(P::christmasOffer_coinpack3, P::christmasOffer_gempack3);
  if (slot == 4) return std::make_pair(P::christmasOffer_coinpack5, P::christmasOffer_gempack5);
  return std::nullopt;
}

}  // namespace

// Writes the amounts, then the prices if the purchaser already knows both, and otherwise leaves a
// wait that RunPriceWaits completes. A slot of -1 leaves the popup as it was.
void ChristmasOffer::Fill(int slot, int day) {
  SeasonalPopupView* view = MadeView(&SeasonalViews::christmas);
  if (slot == -1 || !view) return;
  const std::string coins = store::offers::GroupedNumber(CoinsOfRow(slot));
  const std::string gems = store::offers::GroupedNumber(GemsOfRow(slot));
  Write(view->coinValue, coins);
  Write(view->gemValue, gems);
  // What a purchase gives: the pack with the day's bonus the store adds.
  const PayerType* entry = DayEntry(ChristmasOfferDays(), day);
  // Entry 0 of the percentages belongs to the coins and entry 1 to the gems. An amount of 1000 at
  // 75 percent shows 1000 + 750 = 1750. With no entry for the day the plain amount is shown, and
  // the wide type keeps the multiplication from overflowing.
  const auto withBonus = [entry](long long amount, size_t at) {
    const int percent = entry && at < entry->offerPercent.size() ? entry->offerPercent[at] : 0;
    return store::offers::GroupedNumber(amount + amount * percent / 100);
  };
  Write(view->coinExtraValue, withBonus(CoinsOfRow(slot), 0));
  Write(view->gemExtraValue, withBonus(GemsOfRow(slot), 1));
  // The buttons show what the store's sheet will ask for the packs they buy,
  // once the store knows it; the store grid's price slot stands in until then.
  if (const auto packs = ChristmasPacksOfSlot(slot)) {
    const std::string coinPrice = SoldPackPrice(packs->first), gemPrice = SoldPackPrice(packs->second);
    // Both prices must be known. With only one, the pair would mix the sheet's price with the
    // grid's, so both then take the fallback.
    if (!coinPrice.empty() && !gemPrice.empty()) {
      priceWait = {};
      Write(view->coinPrice, coinPrice);
      Write(view->gemPrice, gemPrice);
      Show(view->priceLoadingIndicator, false);
      return;
    }
  }
  Show(view->priceLoadingIndicator, true);
  priceWait.priceSlot = slot;
  // The callback may run many frames later, after a scene change, so it keeps only the slot and
  // finds the views again. The single price found for the slot is written on both buttons.
  priceWait.done = [slot] {
    SeasonalPopupView* v = ViewIfMade(&SeasonalViews::christmas);
    if (!v) return;
    const std::string price = StorePrice(slot, DeviceOnline());
    Write(v->coinPrice, price);
    Write(v->gemPrice, price);
    Show(v->priceLoadingIndicator, false);
  };
}

void ChristmasOffer::EnableEventOverPopUp() {
  ShowEventEnd(&SeasonalViews::christmasEventEndPopup, true);
  // GetOfferDay tests this flag, so saving it keeps the popup from opening again at the next
  // check.
  kSeasonalKeys["ChristmasOfferEventOverPopupShown"].SetFlag(true);
}
void ChristmasOffer::DisableEventOverPopUp() { ShowEventEnd(&SeasonalViews::christmasEventEndPopup, false); }

void ChristmasOffer::PurchaseCoinItem() {
  // The offer is checked again at the moment of the tap. If it has ended since the popup opened,
  // the slot is -1 and nothing is bought.
  const int slot = GetOfferID();
  if (slot == 2) Buy(std::string(store::PackName(store::PackRequested::christmasOffer_coinpack3)));
  if (slot == 4) Buy(std::string(store::PackName(store::PackRequested::christmasOffer_coinpack5)));
}
void ChristmasOffer::PurchaseGemItem() {
  const int slot = GetOfferID();
  if (slot == 2) Buy(std::string(store::PackName(store::PackRequested::christmasOffer_gempack3)));
  if (slot == 4) Buy(std::string(store::PackName(store::PackRequested::christmasOffer_gempack5)));
}

bool ChristmasOffer::IsPopUpShown() const {
  const SeasonalPopupView* view = ViewIfMade(&SeasonalViews::christmas);
  return view && Shown(view->popup);
}

// --- Chinese New Year ---

int ChineseNewYearEvent::OfferBuyCounterDuringChineseEvent() {
  return kSeasonalKeys["OfferBuyCounterDuringChineseEvent"].GetInt(0);
}
void ChineseNewYearEvent::set_OfferBuyCounterDuringChineseEvent(int value) {
  kSeasonalKeys["OfferBuyCounterDuringChineseEvent"].SetInt(value);
}
std::string ChineseNewYearEvent::startDateChineseEvent() { return Windows().chineseNewYear.startDate; }

// Returns the live day or -1. The first two groups of conditions leave an open popup alone, while
// being offline, outside the window or beyond the table closes it. The player must be above level
// 2, have at most 9 offer purchases and have an expired starter pack.
int ChineseNewYearEvent::GetOfferDay() {
  if (Global::isShowingDailyReward || !Global::isChineseOfferEnabledOnServer || PlayerExperience::PL() <= 2) return -1;
  if (store::InAppPurchaseScript::OfferBuyCount() > 9 ||
      !liveops::sheets::ServerDataConfigHandler::IsStarterPackExpired())
    return -1;
  if (!DeviceOnline()) {
    DisableChineseOfferPopUp(true);
    return -1;
  }
  const SeasonWindow& window = Windows().chineseNewYear;
  const engine::DateTime start = Global::ConvertDate(window.startDate);
  const engine::DateTime end = Global::ConvertDate(window.endDate);
  const engine::DateTime now = SeasonalNow();
  if (now < start || end < now) {
    DisableChineseOfferPopUp(true);
    // Needs an earlier showing and a time past the end, so a player who never saw the offer, or
    // for whom it has not begun, gets no closing popup.
    if (store::offers::kOfferKeys["IsChineseEventOfferShownOnce"].GetFlag() && end < now &&
        !store::offers::kOfferKeys["ChineseOfferEventOverPopupShown"].GetFlag())
      EnableEventOverPopUp();
    return -1;
  }
  // Both ends of the window count, so the built-in ten days give indexes 0 to 10. At the exact end
  // time the offer is still live with index 10.
  const int day = ChineseNewYearDayIndex(start, now);
  if (day < 0 || day >= static_cast<int>(ChineseNewYearOfferDays().size())) {
    engine::Log::Warning("[Seasonal] Chinese New Year day " + std::to_string(day) +
                         " has no entry in the day table; the offer stays off");
    DisableChineseOfferPopUp(true);
    return -1;
  }
  if (day != kSeasonalKeys["PreOfferDayChinese"].GetInt(-1)) {
    kSeasonalKeys["PreOfferDayChinese"].SetInt(day);
    kSeasonalKeys["AutoPopupShownForChineseEventOffer"].SetFlag(false);
  }
  const MenuSystem* menu = MenuSystem::instance();
  const bool onMap = menu && (menu->currentStateID == StateID::LevelSelectionState ||
                              menu->currentStateID == StateID::CitySelectionState);
  // Unlike the Christmas check this does not open the popup. It saves the day's showing as used
  // and marks the next display as automatic, and DisplayChineseOfferPopUp reads that mark for its
  // pitch source.
  if (!kSeasonalKeys["AutoPopupShownForChineseEventOffer"].GetFlag() && PlayerExperience::PL() > 2 &&
      !OnboardingPlays() && onMap) {
    kSeasonalKeys["AutoPopupShownForChineseEventOffer"].SetFlag(true);
    isAutoShownChineseEventPopup = true;
  }
  // Cleared while the offer is live, so that the end of this window can be announced even if an
  // earlier one already was.
  store::offers::kOfferKeys["ChineseOfferEventOverPopupShown"].SetFlag(false);
  return day;
}

// The conditions of GetOfferDay with no popup closed and no flag written. Keep the two in step.
int ChineseNewYearEvent::DayNow() const {
  if (Global::isShowingDailyReward || !Global::isChineseOfferEnabledOnServer || PlayerExperience::PL() <= 2) return -1;
  if (store::InAppPurchaseScript::OfferBuyCount() > 9 ||
      !liveops::sheets::ServerDataConfigHandler::IsStarterPackExpired() || !DeviceOnline())
    return -1;
  const SeasonWindow& window = Windows().chineseNewYear;
  const engine::DateTime start = Global::ConvertDate(window.startDate);
  const engine::DateTime now = SeasonalNow();
  if (now < start || Global::ConvertDate(window.endDate) < now) return -1;
  const int day = ChineseNewYearDayIndex(start, now);
  return day >= 0 && day < static_cast<int>(ChineseNewYearOfferDays().size()) ? day : -1;
}

int ChineseNewYearEvent::GetOfferID() {
  const int day = GetOfferDay();
  // The payer group is worked out again before DayEntry reads it. Without this a player who has
  // just paid could still get the non-payers' pack.
  RefreshPayer();
  const PayerType* entry = DayEntry(ChineseNewYearOfferDays(), day);
  if (!entry || entry->offerPack.empty()) return -1;
  return ChineseNewYearPackSlot(entry->offerPack[0]);
}

void ChineseNewYearEvent::DisplayChineseOfferPopUp() {
  SeasonalViews* views = MadeSeasonalViews();
  // Leaves before any flag changes: with no views nothing was shown, so the offer is not recorded
  // as seen and the automatic mark is kept.
  if (!views) return;
  SetPitchSource(isAutoShownChineseEventPopup);
  isAutoShownChineseEventPopup = false;
  // The first showing is what later opens the offer-over popup.
  store::offers::kOfferKeys["IsChineseEventOfferShownOnce"].SetFlag(true);
  TapSound();
  Show(views->chinese.popup, true);
  Show(views->background, true);
  Show(views->chinese.decorations, true);
  SetChineseOfferPopUpUI();
  CheckIAPPriceLocalisedForChinese();
  // From here Update rewrites the countdown about once a second until the popup is disabled. The
  // direct call after it fills the text at once instead of a second late.
  countdownRunning = true;
  WriteCountdown();
}

void ChineseNewYearEvent::DisableChineseOfferPopUp(bool playSound) {
  // The countdown and the price wait stop even when the popup is not up or its scene has gone, so
  // neither goes on working for a closed popup.
  countdownRunning = false;
  priceWait = {};
  SeasonalViews* views = SeasonalViewsIfMade();
  if (!views || !Shown(views->chinese.popup)) return;
  if (playSound) TapSound();
  Show(views->chinese.decorations, false);
  Show(views->chinese.popup, false);
  Show(views->background, false);
}

void ChineseNewYearEvent::SetChineseOfferPopUpUI() {
  const int day = GetOfferDay();
  const PayerType* entry = DayEntry(ChineseNewYearOfferDays(), day);
  SeasonalPopupView* view = ViewIfMade(&SeasonalViews::chinese);
  if (!entry || !view) return;
  // With four values the second pair, at elements 2 and 3, is the one shown. On a payer's even day
  // that is 25000 * 100 / 100 = 25000 coins and 500 gems, on an odd day 65000 and 1300. A shorter
  // list falls back to the first pair.
  const size_t first = entry->storeOnlyOfferValue.size() > 2 ? 2 : 0;
  auto amount = [entry](size_t i) -> long long {
    // A value without a matching percentage, or the reverse, shows as 0 rather than reading past
    // the shorter list.
    if (i >= entry->storeOnlyOfferValue.size() || i >= entry->storeOnlyOfferPercent.size()) return 0;
    return static_cast<long long>(entry->storeOnlyOfferValue[i]) * entry->storeOnlyOfferPercent[i] / 100;
  };
  const std::string coins = store::offers::GroupedNumber(amount(first));
  const std::string gems = store::offers::GroupedNumber(amount(first + 1));
  Write(view->coinValue, coins);
  Write(view->coinExtraValue, coins);
  Write(view->gemValue, gems);
  Write(view->gemExtraValue, gems);
}

void ChineseNewYearEvent::CheckIAPPriceLocalisedForChinese() {
  const int slot = GetOfferID();
  // Asks the store for localized prices before the wait is set. The callback then reads the
  // store's label, not the localized list, because it passes false to StorePrice.
  if (store::InAppPurchaseScript* s = Store()) s->LocalizePrices();
  if (slot == -1) return;
  if (SeasonalPopupView* view = ViewIfMade(&SeasonalViews::chinese)) Show(view->priceLoadingIndicator, true);
  priceWait.priceSlot = slot;
  priceWait.done = [slot] {
    // Only the 5- and 20-dollar packs have their price shown.
    if (slot != 4 && slot != 2) return;
    SeasonalPopupView* v = ViewIfMade(&SeasonalViews::chinese);
    if (!v) return;
    const std::string price = StorePrice(slot, false);
    Write(v->coinPrice, price);
    Write(v->gemPrice, price);
    Show(v->priceLoadingIndicator, false);
  };
}

void ChineseNewYearEvent::EnableEventOverPopUp() {
  ShowEventEnd(&SeasonalViews::chineseEventEndPopup, true);
  store::offers::kOfferKeys["ChineseOfferEventOverPopupShown"].SetFlag(true);
}
void ChineseNewYearEvent::DisableEventOverPopUp() { ShowEventEnd(&SeasonalViews::chineseEventEndPopup, false); }

namespace {

// The Chinese New Year's pack of a day's slot: its coin or gem pack, the
// combo pack for slot 5, none for the others.
std::optional<store::PackRequested> ChinesePackOfSlot(int slot, bool gems) {
  using P = store::PackRequested;
  // The reverse of ChineseNewYearPackSlot, so the two must list the same slots. Slot 5 gives the
  // same combo pack for either button, and an unknown slot buys nothing.
  switch (slot) {
    case 1:
      return gems ? P::chineseOffer_gemPack2 : P::chineseOffer_coinPack2;
    case 2:
      return gems ? P::chineseOffer_gemPack3 : P::chineseOffer_coinPack3;
    case 4:
      return gems ? P::chineseOffer_gemPack5 : P::chineseOffer_coinPack5;
    case 6:
      return gems ? P::chineseOffer_gemPack6 : P::chineseOffer_coinPack6;
    case 5:
      return P::easterOffer_comboPack;
    default:
      return std::nullopt;
  }
}

}  // namespace

void ChineseNewYearEvent::PurchaseCoinItem() {
  if (const std::optional<store::PackRequested> pack = ChinesePackOfSlot(GetOfferID(), false))
    Buy(std::string(store::PackName(*pack)));
}
void ChineseNewYearEvent::PurchaseGemItem() {
  if (const std::optional<store::PackRequested> pack = ChinesePackOfSlot(GetOfferID(), true))
    Buy(std::string(store::PackName(*pack)));
}

bool ChineseNewYearEvent::IsPopUpShown() const {
  const SeasonalPopupView* view = ViewIfMade(&SeasonalViews::chinese);
  return view && Shown(view->popup);
}

// Counts down to the end of the server offer now presented, which is its start plus its valid
// days, not to the end of the seasonal window. A start of 05/18/2018 11:00:00 with "10" days ends
// on 05/28/2018 at 11:00.
void ChineseNewYearEvent::WriteCountdown() {
  SeasonalPopupView* view = ViewIfMade(&SeasonalViews::chinese);
  engine::ui::Text* timer = view ? view->timer.get() : nullptr;
  if (!timer) return;
  std::optional<engine::DateTime> end;
  if (const store::offers::ServerOffers* offers = store::offers::ServerOffers::Instance()) {
    const store::offers::PopupDetails& shown = offers->popups.presentPopupDetails;
    if (!shown.startDate.empty()) {
      int days = 0;
      try {
        days = std::stoi(shown.validDays);
      } catch (const std::exception&) {
        // A day count that is not a number, or is too large for an int, makes std::stoi throw. It
        // then counts as 0 days and the end equals the start.
        days = 0;
      }
      end = Global::ConvertDate(shown.startDate).AddDays(days);
    }
  }
  // Without a presented server offer there is nothing to count down to: the
  // countdown hides rather than show a time thousands of years past.
  engine::GameObject* plate = timer->transform()->parent() ? timer->transform()->parent()->gameObject() : nullptr;
  // Set in both directions, so a hidden plate comes back as soon as a server offer is presented.
  if (plate) plate->SetActive(end.has_value());
  if (!end) {
    timer->set_text("");
    return;
  }
  const engine::TimeSpan left = *end - SeasonalNow();
  timer->set_text(std::to_string(left.Days()) + "d:" + std::to_string(left.Hours()) +
                  "h:" + std::to_string(left.Minutes()) + "m");
}

// Opens the popup at most once until the flag is reset. The flag is set only at the end, so a call
// in another scene or on a day without an offer does not use up the showing.
void ChineseNewYearEvent::ShowEventPopUp() {
  if (isEventPopupShown) return;
  if (engine::SceneManager::GetActiveScene().name() != "MainMenu") return;
  if (GetOfferDay() == -1) return;
  DisplayChineseOfferPopUp();
  isEventPopupShown = true;
}

// --- Thanksgiving and Cyber Monday ---

int ThanksGivingEvent::LimitFor20DollarIAPPurchase() {
  return store::InAppPurchaseScript::LimitFor20DollarIAPPurchase();
}

// The result keeps its fraction and is negative before the start: 36 hours after it gives 1.5.
double ThanksGivingEvent::DaysSince(const std::string& startDate, engine::DateTime now) {
  return (now - Global::ConvertDate(startDate)).TotalDays();
}

bool ThanksGivingEvent::IsThanksgivingPopUpAutoShownOnce() const {
  return Global::IsThanksGivingOfferAutoShownOnce() || Global::IsThanksGivingOfferAutoShownOnceAfter24Hours() ||
         Global::IsThanksGivingOfferAutoShownOnceAfter48Hours() ||
         Global::IsThanksGivingOfferAutoShownOnceAfter72Hours();
}

// Tells whether the offer is live, and cleans up when it is not: it hides the views and, once the
// time is up, saves the offer as over and announces it. An offer already shown stays live after
// its server switch goes off, but one saved as over never comes back through here.
bool ThanksGivingEvent::LiveTest(bool cyberMonday) {
  const bool over = cyberMonday ? Global::IsCyberMondayOfferOver() : Global::IsThanksGivingOfferOver();
  const bool enabled = cyberMonday ? Global::isCyberMondayEnabledOnServer : Global::isThanksGivingEnabledOnServer;
  const bool shown = cyberMonday ? Global::IsCyberMondayOfferAutoShownOnce() : IsThanksgivingPopUpAutoShownOnce();
  if (over || (!enabled && !shown)) return false;
  const double length = cyberMonday ? 1.0 : 4.0;
  const bool online = DeviceOnline();
  // Offline there is no server time, so the device's clock stands in. That clock can keep an offer
  // running, but it cannot end one for good: the branch that saves the end needs a connection.
  const engine::DateTime now = online ? SeasonalNow() : engine::DateTime::Now();
  const std::string& startDate = cyberMonday ? Windows().cyberMonday.startDate : Windows().thanksgiving.startDate;
  const double days = DaysSince(startDate, now);
  // Inside the window the level alone decides, and a player below level 4 gets false with no
  // cleanup. Both ends are excluded, so at exactly 4.0 days Thanksgiving is over.
  if (days > 0 && days < length) return PlayerExperience::PL() >= 4;
  // A player who has seen the offer keeps it offline even when the device's clock lies before the
  // start.
  if (!online && shown && days < length) return true;
  // Cyber Monday ends only after Thanksgiving has.
  if (cyberMonday && !Global::IsThanksGivingOfferOver()) return false;
  if (SeasonalViews* views = SeasonalViewsIfMade()) {
    SeasonalPopupView& view = cyberMonday ? views->cyberMonday : views->thanksGiving;
    Show(view.popup, false);
    Show(view.decorations, false);
    Show(cyberMonday ? views->cyberMondayOfferButton : views->thanksGivingOfferButton, false);
    Show(views->menuHUDCoinOffer, false);
    Show(views->menuHUDGemOffer, false);
  }
  // The saved flag makes the next call return at the top, so the closing popup below opens once.
  // It is shown only to players who saw the offer, while the end is saved for the others too.
  if (online && days >= length) {
    if (cyberMonday)
      Global::set_IsCyberMondayOfferOver(true);
    else
      Global::set_IsThanksGivingOfferOver(true);
    if (shown) {
      if (SeasonalViews* views = MadeSeasonalViews()) {
        const std::string key = cyberMonday ? "cyberMondayEventEndedTitle" : "thanksgivingEventEndedTitle";
        if (engine::ui::Text* title = views->eventOverPopUpTitle.get()) {
          if (Global::oldLanguageSelected() == "Arabic") {
            title->set_text(Localization::GetWithArabicFix(key));
            // Arabic reads from right to left, so a left-aligned title is turned to the right.
            // Other alignments stay as the scene set them.
            if (title->alignment() == engine::ui::TextAnchor::MiddleLeft)
              title->set_alignment(engine::ui::TextAnchor::MiddleRight);
          } else {
            title->set_text(Localization::Get(key));
          }
        }
        Show(views->background, true);
        Show(views->eventOverPopUp, true);
      }
    }
    if (!cyberMonday)
      if (store::slots::IAPMenuUIElements* lists = store::slots::IAPMenuUIElements::instance())
        Show(lists->thanksGivingDecoration, false);
  }
  return false;
}

bool ThanksGivingEvent::IsTriggerConditionReachedForThanksGivingEvent() { return LiveTest(false); }
bool ThanksGivingEvent::IsTriggerConditionReachedForCyberMondayEvent() { return LiveTest(true); }

// Thanksgiving is tested first and wins when both are live. When neither is, the previous id stays
// in Global, so callers must allow for an old one. The live tests bring their effects on the views
// with them.
void ThanksGivingEvent::SetActiveOfferID() {
  const TypeOfPayer payer = Payer();
  if (IsTriggerConditionReachedForThanksGivingEvent()) {
    Global::set_ActiveOfferID(ThanksgivingOfferId(DaysSince(Windows().thanksgiving.startDate, SeasonalNow()), payer));
  } else if (IsTriggerConditionReachedForCyberMondayEvent()) {
    Global::set_ActiveOfferID(kCyberMondayOfferId);
  }
  static constexpr const char* kPayerNames[] = {"NonPayer", "OfferConvertedPayer", "Payer"};
  // The names are picked by the enum's number, so their order has to follow the values of
  // TypeOfPayer. A value outside the three prints a question mark.
  const int p = static_cast<int>(payer);
  engine::Log::Info(std::string("Type Of Payer = ") + (p >= 0 && p < 3 ? kPayerNames[p] : "?"));
  engine::Log::Info("Offer ID = " + std::to_string(Global::ActiveOfferID()));
}

void ThanksGivingEvent::FillPopup(bool cyberMonday) {
  SeasonalPopupView* view = MadeView(cyberMonday ? &SeasonalViews::cyberMonday : &SeasonalViews::thanksGiving);
  if (!view) return;
  int slot = 6;
  if (!cyberMonday) {
    SetActiveOfferID();
    const int id = Global::ActiveOfferID();
    // Ids 0 to 2 are the non-payers' offers. Since SetActiveOfferID can leave an old id in place,
    // a leftover 3 or 4 stops here and the popup keeps its former contents.
    if (Payer() == TypeOfPayer::NonPayer && id != 0 && id != 1 && id != 2) return;
    const std::optional<ThanksgivingOffer> offer = ThanksgivingOfferOf(id);
    if (!offer) return;
    slot = offer->coinPackSlot;
  }
  Write(view->coinValue, store::offers::GroupedNumber(CoinsOfRow(slot)));
  Write(view->gemValue, store::offers::GroupedNumber(GemsOfRow(slot)));
  // What a purchase gives: the store doubles the offer's pack.
  Write(view->coinExtraValue, store::offers::GroupedNumber(2LL * CoinsOfRow(slot)));
  Write(view->gemExtraValue, store::offers::GroupedNumber(2LL * GemsOfRow(slot)));
  Show(view->priceLoadingIndicator, true);
  PriceWait& wait = cyberMonday ? cyberMondayPriceWait : thanksGivingPriceWait;
  // This slot only decides when the wait ends. For Thanksgiving slot 0 is watched whichever pack
  // is on sale, and the callback then reads the offer's own two price slots.
  wait.priceSlot = cyberMonday ? 6 : 0;
  // The callback is stored in a member of the same object, so the captured pointer stays valid for
  // as long as the wait does.
  wait.done = [this, cyberMonday] {
    SeasonalPopupView* v = ViewIfMade(cyberMonday ? &SeasonalViews::cyberMonday : &SeasonalViews::thanksGiving);
    if (!v) return;
    int coinSlot = 6, gemSlot = 13;
    if (!cyberMonday) {
      // The id is worked out again because the offer changes with the day and may have moved on
      // while the price was awaited.
      SetActiveOfferID();
      const std::optional<ThanksgivingOffer> offer = ThanksgivingOfferOf(Global::ActiveOfferID());
      if (!offer) return;
      coinSlot = offer->coinPriceSlot;
      gemSlot = offer->gemPriceSlot;
    }
    const bool online = DeviceOnline();
    Write(v->coinPrice, StorePrice(coinSlot, online));
    Write(v->gemPrice, StorePrice(gemSlot, online));
    Show(v->priceLoadingIndicator, false);
  };
}

void ThanksGivingEvent::SetThanksGivingPopUpUI() { FillPopup(false); }
void ThanksGivingEvent::SetCyberMondayPopUpUI() { FillPopup(true); }

void ThanksGivingEvent::DisplayThanksGivingPopUp() {
  // The pitch source has to be set first, since the next line reads it to choose the sound. An
  // automatic showing therefore opens silently.
  SetPitchSource(isAutoPopUpShown);
  if (Global::pitchID == "Special Offer Cta") TapSound();
  SeasonalViews* views = MadeSeasonalViews();
  if (!views) return;
  Show(views->thanksGiving.popup, true);
  Show(views->background, true);
  Show(views->thanksGiving.decorations, true);
  // Thanksgiving and Cyber Monday exclude each other on screen: opening one hides the other's
  // popup.
  Show(views->cyberMonday.popup, false);
  SetThanksGivingPopUpUI();
}

void ThanksGivingEvent::DisplayCyberMondayPopUp() {
  SetPitchSource(isAutoPopUpShown, false);
  if (Global::pitchID == "Special Offer Cta") TapSound();
  SeasonalViews* views = MadeSeasonalViews();
  if (!views) return;
  Show(views->cyberMonday.popup, true);
  Show(views->cyberMonday.decorations, true);
  Show(views->thanksGiving.popup, false);
  Show(views->thanksGiving.decorations, false);
  Show(views->background, true);
  SetCyberMondayPopUpUI();
}

void ThanksGivingEvent::DisableThanksGivingPopUp() {
  isAutoPopUpShown = false;
  // Drops the pending price callback before looking for the views, so it is cancelled even when
  // the scene has already gone.
  thanksGivingPriceWait = {};
  TapSound();
  SeasonalViews* views = SeasonalViewsIfMade();
  if (!views) return;
  Show(views->thanksGiving.popup, false);
  Show(views->background, false);
  Show(views->thanksGiving.decorations, false);
}

void ThanksGivingEvent::DisableCyberMondayPopUp() {
  isAutoPopUpShown = false;
  cyberMondayPriceWait = {};
  TapSound();
  SeasonalViews* views = SeasonalViewsIfMade();
  if (!views) return;
  Show(views->cyberMonday.popup, false);
  Show(views->background, false);
  Show(views->cyberMonday.decorations, false);
}

// The button follows the first automatic showing: until one of the four showings is saved it stays
// hidden. A running cooldown, a finished offer or a used-up purchase limit hides it as well. The
// live test is not asked here.
void ThanksGivingEvent::SetThanksGivingOfferButton() {
  const bool shown = !Global::IsThanksGivingOfferCooldownPeriodOn() && IsThanksgivingPopUpAutoShownOnce() &&
                     !Global::IsThanksGivingOfferOver() && LimitFor20DollarIAPPurchase() > 0;
  SeasonalViews* views = shown ? MadeSeasonalViews() : SeasonalViewsIfMade();
  if (!views) return;
  Show(views->thanksGivingOfferButton, shown);
  Show(views->menuHUDCoinOffer, shown);
  Show(views->menuHUDGemOffer, shown);
}

void ThanksGivingEvent::SetCyberMondayOfferButton() {
  // Unlike the Thanksgiving button this runs the live test, so refreshing it can also end the
  // offer and open the closing popup.
  const bool shown = IsTriggerConditionReachedForCyberMondayEvent() && Global::IsCyberMondayOfferAutoShownOnce() &&
                     !Global::IsCyberMondayOfferOver();
  engine::Log::Info(std::string("Global.IsCyberMondayOfferAutoShownOnce = ") +
                    (Global::IsCyberMondayOfferAutoShownOnce() ? "True" : "False"));
  SeasonalViews* views = shown ? MadeSeasonalViews() : SeasonalViewsIfMade();
  if (!views) return;
  Show(views->cyberMondayOfferButton, shown);
  Show(views->menuHUDCoinOffer, shown);
  Show(views->menuHUDGemOffer, shown);
}

void ThanksGivingEvent::AutoEnableThanksgivingOfferPopUp() {
  if (IsTriggerConditionReachedForThanksGivingEvent() && !OnboardingPlays() &&
      !Global::IsThanksGivingOfferAutoShownOnce()) {
    // Saved before the button is set below, because SetThanksGivingOfferButton shows the button
    // only once a showing is recorded. It also keeps this first showing from being repeated.
    Global::set_IsThanksGivingOfferAutoShownOnce(true);
    isAutoPopUpShown = true;
    DisplayThanksGivingPopUp();
    SetThanksGivingOfferButton();
  } else {
    isAutoPopUpShown = false;
  }
}

// Offers one more automatic showing on the second day, the third day and from the fourth day on.
// At 1.5 days the 24-hour showing falls due, at 3.2 days the 72-hour one. A showing that is held
// back, by the onboarding for example, stays due and may come later.
void ThanksGivingEvent::AutoEnableThanksgivingOfferPopUpAfterHours() {
  const double days = DaysSince(Windows().thanksgiving.startDate, SeasonalNow());
  if (days >= 1 && days < 2 && !Global::IsThanksGivingOfferAutoShownOnceAfter24Hours())
    isShowThanksgivingPopUpAfter24Hours = true;
  if (days >= 2 && days < 3 && !Global::IsThanksGivingOfferAutoShownOnceAfter48Hours())
    isShowThanksgivingPopUpAfter48Hours = true;
  if (days >= 3 && !Global::IsThanksGivingOfferAutoShownOnceAfter72Hours()) isShowThanksgivingPopUpAfter72Hours = true;
  struct Later {
    // A reference to the event's own member, so clearing it in the loop clears the member and not
    // a copy.
    bool& due;
    bool (*saved)();
    void (*save)(const bool&);
  };
  const Later later[] = {
      {isShowThanksgivingPopUpAfter24Hours, &Global::IsThanksGivingOfferAutoShownOnceAfter24Hours,
       &Global::set_IsThanksGivingOfferAutoShownOnceAfter24Hours},
      {isShowThanksgivingPopUpAfter48Hours, &Global::IsThanksGivingOfferAutoShownOnceAfter48Hours,
       &Global::set_IsThanksGivingOfferAutoShownOnceAfter48Hours},
      {isShowThanksgivingPopUpAfter72Hours, &Global::IsThanksGivingOfferAutoShownOnceAfter72Hours,
       &Global::set_IsThanksGivingOfferAutoShownOnceAfter72Hours},
  };
  for (const Later& l : later) {
    if (l.due && !l.saved() && IsTriggerConditionReachedForThanksGivingEvent() && !OnboardingPlays()) {
      l.save(true);
      l.due = false;
      isAutoPopUpShown = true;
      DisplayThanksGivingPopUp();
      SetThanksGivingOfferButton();
    } else {
      // A later entry that is not due clears the mark again. This does not affect a popup opened
      // by an earlier entry, which has already read it for its pitch source.
      isAutoPopUpShown = false;
    }
  }
}

void ThanksGivingEvent::AutoEnableCyberMondayOfferPopUp() {
  if (IsTriggerConditionReachedForCyberMondayEvent() && !OnboardingPlays() &&
      !Global::IsCyberMondayOfferAutoShownOnce()) {
    Global::set_IsCyberMondayOfferAutoShownOnce(true);
    isAutoPopUpShown = true;
    DisplayCyberMondayPopUp();
    SetCyberMondayOfferButton();
  } else {
    isAutoPopUpShown = false;
  }
}

// The order matters when several showings fall due together: Cyber Monday comes last and hides the
// Thanksgiving popup when it opens.
void ThanksGivingEvent::ShowOffersAutomatically() {
  AutoEnableThanksgivingOfferPopUp();
  AutoEnableThanksgivingOfferPopUpAfterHours();
  AutoEnableCyberMondayOfferPopUp();
}

void ThanksGivingEvent::DisableEventOverPopUp() {
  SeasonalViews* views = SeasonalViewsIfMade();
  if (!views) return;
  TapSound();
  Show(views->eventOverPopUp, false);
  Show(views->background, false);
}

void ThanksGivingEvent::PurchaseCoinItem(bool cyberMonday) {
  // Uses the stored id without a new live test, so a tap buys the offer last made active. If the
  // id names no offer, nothing is bought.
  const std::optional<ThanksgivingOffer> offer =
      ThanksgivingOfferOf(cyberMonday ? kCyberMondayOfferId : Global::ActiveOfferID());
  if (offer) Buy(StorePackName(offer->coinPackSlot, false));
}
void ThanksGivingEvent::PurchaseGemItem(bool cyberMonday) {
  const std::optional<ThanksgivingOffer> offer =
      ThanksgivingOfferOf(cyberMonday ? kCyberMondayOfferId : Global::ActiveOfferID());
  if (offer) Buy(StorePackName(offer->coinPackSlot, true));
}

bool ThanksGivingEvent::IsThanksGivingPopUpShown() const {
  const SeasonalPopupView* view = ViewIfMade(&SeasonalViews::thanksGiving);
  return view && Shown(view->popup);
}
bool ThanksGivingEvent::IsCyberMondayPopUpShown() const {
  const SeasonalPopupView* view = ViewIfMade(&SeasonalViews::cyberMonday);
  return view && Shown(view->popup);
}
bool ThanksGivingEvent::IsEventOverPopUpShown() const {
  const SeasonalViews* views = SeasonalViewsIfMade();
  return views && Shown(views->eventOverPopUp);
}

void ThanksGivingEvent::Start() {
  // Each offer is tested once as the menu starts, and only one that is live then is tested again
  // every second.
  thanksGivingRetesting = IsTriggerConditionReachedForThanksGivingEvent();
  if (thanksGivingRetesting) SetThanksGivingOfferButton();
  cyberMondayRetesting = IsTriggerConditionReachedForCyberMondayEvent();
  if (cyberMondayRetesting) SetCyberMondayOfferButton();
}

// A live offer is tested until the test fails, and that last test is what hides its views and may
// announce its end. After that it rests until Start runs again.
void ThanksGivingEvent::OnSecond() {
  if (thanksGivingRetesting) thanksGivingRetesting = IsTriggerConditionReachedForThanksGivingEvent();
  if (cyberMondayRetesting) cyberMondayRetesting = IsTriggerConditionReachedForCyberMondayEvent();
  // The cooldown is ended by server time only. Offline it simply stays on, whatever the device's
  // clock says.
  if (Global::IsThanksGivingOfferCooldownPeriodOn() && DeviceOnline()) {
    const engine::DateTime start = Global::ConvertDate(Global::ThanksGivingOfferCoolDownStartTime());
    if (ThanksgivingCooldownEnded(start, SeasonalNow())) {
      // The cooldown must be cleared before the button is refreshed, since the button stays hidden
      // while it is on.
      Global::set_IsThanksGivingOfferCooldownPeriodOn(false);
      SetThanksGivingOfferButton();
    }
  }
}

// --- The run's offers ---

SeasonalOffers* SeasonalOffers::Instance() { return OffersHolder().get(); }
SeasonalOffers& SeasonalOffers::EnsureInstance() {
  if (!OffersHolder()) OffersHolder() = std::make_unique<SeasonalOffers>();
  return *OffersHolder();
}
void SeasonalOffers::DestroyInstance() { OffersHolder().reset(); }

void SeasonalOffers::RunPriceWaits() {
  const bool online = DeviceOnline();
  for (PriceWait* wait : {&christmas.priceWait, &chinese.priceWait, &thanksGiving.thanksGivingPriceWait,
                          &thanksGiving.cyberMondayPriceWait}) {
    if (!wait->Running() || StorePrice(wait->priceSlot, online) == "null") continue;
    // The callback is moved out and the wait emptied before the call. A callback that starts a new
    // wait would otherwise have it wiped on return, and one left in place would run again next
    // frame.
    std::function<void()> done = std::move(wait->done);
    *wait = {};
    if (done) done();
  }
}

void SeasonalOffers::Update(float unscaledDelta) {
  RunPriceWaits();
  // A negative value means the timer is not running. Once started it opens the Chinese New Year
  // popup a second later and then switches itself off, whether or not the popup could be shown.
  if (mainMenuTimer_ >= 0) {
    mainMenuTimer_ += unscaledDelta;
    if (mainMenuTimer_ >= 1.0f) {
      mainMenuTimer_ = -1;
      chinese.ShowEventPopUp();
    }
  }
  secondTimer_ += unscaledDelta;
  if (secondTimer_ < 1.0f) return;
  // Reset to zero rather than reduced by one, so a frame of several seconds causes one round of
  // checks and not a burst of them.
  secondTimer_ = 0;
  thanksGiving.OnSecond();
  AskOnMaps();
  PlayChristmasMusic();
  if (chinese.countdownRunning) chinese.WriteCountdown();
}

void SeasonalOffers::PlayChristmasMusic() {
  // Asks DayNow and not GetOfferDay, because choosing the music must not open a popup or change a
  // saved flag.
  if (christmas.DayNow() != -1) {
    ChristmasMusicManager::Ensure().PlayBGSound(ChristmasSoundState::bgChristmasLoop);
    return;
  }
  ChristmasMusicManager* music = ChristmasMusicManager::instance();
  engine::AudioSource* source = music ? music->bgSoundPlay.get() : nullptr;
  // Fades only a loop that can be heard and is not already fading down, so the check each second
  // does not restart the fade. The daily reward makes DayNow give -1 for a while, and the music is
  // kept through it.
  if (!Global::isShowingDailyReward && source && source->isPlaying() && !source->mute() && music->fading() >= 0)
    music->FadeOut();
}

void SeasonalOffers::PlayChristmasInGameMusic() {
  if (christmas.DayNow() != -1) ChristmasMusicManager::Ensure().PlayBGSound(ChristmasSoundState::bgChristmasInGameLoop);
}

// GetOfferDay can open the Christmas popup, so it is asked only when the player is on a map with
// nothing in front: no curtain, no active popup, no onboarding and no other seasonal popup.
void SeasonalOffers::AskOnMaps() {
  const MenuSystem* menu = MenuSystem::instance();
  if (!menu || MenuSystem::isBackDisabled) return;
  if (menu->currentStateID != StateID::LevelSelectionState && menu->currentStateID != StateID::CitySelectionState)
    return;
  if (const engine::GameObject* curtain = menu->cloudObject.get(); curtain && curtain->activeInHierarchy()) return;
  if (const PopUpManager* queue = PopUpManager::Instance(); queue && queue->isAnyPopupActive) return;
  if (OnboardingPlays() || christmas.IsPopUpShown() || chinese.IsPopUpShown() ||
      thanksGiving.IsThanksGivingPopUpShown() || thanksGiving.IsCyberMondayPopUpShown())
    return;
  // The result is not needed. The call is made for its effects: the buttons, the day's automatic
  // showing and the closing popup.
  christmas.GetOfferDay();
}

void SeasonalOffersDriver::Start() {
  if (SeasonalOffers* offers = SeasonalOffers::Instance()) {
    offers->RestartFirstDisplay();
    offers->thanksGiving.Start();
    offers->PlayChristmasMusic();
  }
}

void SeasonalOffersDriver::OnDestroy() {
  // The music object is kept across scene loads, so it would go on playing after the menu has gone
  // unless it is told to fade.
  if (ChristmasMusicManager* music = ChristmasMusicManager::instance()) music->FadeOut();
}

void SeasonalOffersDriver::Update() {
  // The offers have no frame update of their own and rest while no driver runs. Unscaled time
  // keeps their timers going when the game's time is slowed or stopped.
  if (SeasonalOffers* offers = SeasonalOffers::Instance()) offers->Update(engine::Time::unscaledDeltaTime());
}

}  // namespace offers::seasonal
