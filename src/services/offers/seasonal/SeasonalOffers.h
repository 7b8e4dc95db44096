#pragma once
// The seasonal offers of the run: the Christmas offer, the Chinese New Year
// event and the Thanksgiving event with its Cyber Monday follow-up. Each
// reads its window from the run's windows (SeasonalCalendar.h), its day
// table and its saved flags, and drives its popup and HUD button. Buying is
// the store's ordinary pack purchase: the popup's buttons ask the store for
// the day's pack.
//
// The popups, buttons and texts (SeasonalViews) are made by the scene's
// builder the first time an offer needs them; hiding never builds them.
// Everything runs on the main thread; Update() is called every frame by the
// scene's driver (the price waits, and once a second the Thanksgiving and
// Cyber Monday re-tests, the cooldown check, the maps' ask of the Christmas
// offer and the Chinese countdown).

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/offers/seasonal/SeasonalCalendar.h"

namespace offers::seasonal {

// One offer popup with its amounts, prices and loading indicator.
struct SeasonalPopupView {
  engine::Ref<engine::GameObject> popup;
  engine::Ref<engine::GameObject> decorations;
  engine::Ref<engine::ui::Text> coinValue, gemValue, coinExtraValue, gemExtraValue, coinPrice, gemPrice;
  engine::Ref<engine::GameObject> priceLoadingIndicator;
  engine::Ref<engine::ui::Button> coinBuyButton, gemBuyButton, closeButton;
  // The Chinese New Year popup's countdown.
  engine::Ref<engine::ui::Text> timer;
};

struct SeasonalViews {
  // The dimmer behind every seasonal popup.
  engine::Ref<engine::GameObject> background;
  SeasonalPopupView christmas, chinese, thanksGiving, cyberMonday;
  // The offer-over popups: Christmas's, Chinese New Year's, and the one the
  // Thanksgiving and Cyber Monday offers share with its title.
  engine::Ref<engine::GameObject> christmasEventEndPopup, chineseEventEndPopup, eventOverPopUp;
  engine::Ref<engine::ui::Text> eventOverPopUpTitle;
  // The HUD buttons and the HUD's two offer labels.
  engine::Ref<engine::GameObject> christmasOfferButton, chineseOfferButton, thanksGivingOfferButton,
      cyberMondayOfferButton, menuHUDCoinOffer, menuHUDGemOffer;
};

// The scene's builder; the views once made; the views, made when needed
// (null when the scene has no builder).
void SetSeasonalViewsBuilder(std::function<void(SeasonalViews&)> build);
SeasonalViews* SeasonalViewsIfMade();
SeasonalViews* MadeSeasonalViews();

// How the popup now opening was opened (Global::pitchID).
void SetPitchSource(bool automatic, bool notEnoughCurrencyCase = true);

// A price wait: until the store knows the price of `priceSlot` (its
// localised price online, its price label offline), then `done`.
struct PriceWait {
  int priceSlot = -1;
  std::function<void()> done;
  bool Running() const { return priceSlot >= 0; }
};
// The store's price of a price slot: the localised price online, the price
// label's text offline; "null" while unknown.
std::string StorePrice(int priceSlot, bool online);
bool DeviceOnline();
engine::DateTime SeasonalNow();

class ChristmasOffer {
 public:
  static constexpr int maxCountToBuyOffer = 5;

  static int OfferBuyCounterDuringChristmas();
  static void set_OfferBuyCounterDuringChristmas(int value);

  int GetOfferDay();
  // The day GetOfferDay reports now, without its showing and hiding.
  int DayNow() const;
  int GetOfferID();
  void DisplayChristmasOfferPopUp();
  void DisableChristmasOfferPopUp();
  void SetChristmasOfferPopUpUI();
  // The popup's amounts and prices for the day DayNow reports, without the
  // day's showing (the store's screen refresh fills it so); only a popup
  // already made.
  void FillPopupForDayNow();
  void EnableEventOverPopUp();
  void DisableEventOverPopUp();
  // The popup's two buy buttons: the day's coin or gem pack, through the store.
  void PurchaseCoinItem();
  void PurchaseGemItem();
  bool IsPopUpShown() const;

  bool isAutoShownChristmasPopup = false;
  PriceWait priceWait;

 private:
  void Fill(int slot, int day);
  void ShowButtons(bool shown);
  void ClosePopup(bool withSound);
};

class ChineseNewYearEvent {
 public:
  static int OfferBuyCounterDuringChineseEvent();
  static void set_OfferBuyCounterDuringChineseEvent(int value);
  static std::string startDateChineseEvent();

  int GetOfferDay();
  // The day GetOfferDay reports now, without its showing and hiding.
  int DayNow() const;
  int GetOfferID();
  void DisplayChineseOfferPopUp();
  void DisableChineseOfferPopUp(bool playSound);
  void SetChineseOfferPopUpUI();
  void CheckIAPPriceLocalisedForChinese();
  void EnableEventOverPopUp();
  void DisableEventOverPopUp();
  void PurchaseCoinItem();
  void PurchaseGemItem();
  bool IsPopUpShown() const;
  // The countdown of the store's presented server offer, written once.
  void WriteCountdown();
  // Once a run, shortly after the main menu opens: the first display.
  void ShowEventPopUp();

  bool isEventPopupShown = false;
  bool isAutoShownChineseEventPopup = false;
  bool countdownRunning = false;
  PriceWait priceWait;
};

class ThanksGivingEvent {
 public:
  static int LimitFor20DollarIAPPurchase();

  bool IsTriggerConditionReachedForThanksGivingEvent();
  bool IsTriggerConditionReachedForCyberMondayEvent();
  void SetActiveOfferID();
  bool IsThanksgivingPopUpAutoShownOnce() const;
  void DisplayThanksGivingPopUp();
  void DisplayCyberMondayPopUp();
  void DisableThanksGivingPopUp();
  void DisableCyberMondayPopUp();
  void SetThanksGivingPopUpUI();
  void SetCyberMondayPopUpUI();
  void SetThanksGivingOfferButton();
  void SetCyberMondayOfferButton();
  // On entering the level map without onboarding, in this order.
  void ShowOffersAutomatically();
  void AutoEnableThanksgivingOfferPopUp();
  void AutoEnableThanksgivingOfferPopUpAfterHours();
  void AutoEnableCyberMondayOfferPopUp();
  void DisableEventOverPopUp();
  void PurchaseCoinItem(bool cyberMonday);
  void PurchaseGemItem(bool cyberMonday);
  bool IsThanksGivingPopUpShown() const;
  bool IsCyberMondayPopUpShown() const;
  bool IsEventOverPopUpShown() const;
  // Once a second: the live re-tests while they hold, the cooldown check.
  void OnSecond();
  // At the run's start: the buttons and the periodic checks.
  void Start();

  // Fractional days since a start date text.
  static double DaysSince(const std::string& startDate, engine::DateTime now);

  bool isAutoPopUpShown = false;
  bool isShowThanksgivingPopUpAfter24Hours = false;
  bool isShowThanksgivingPopUpAfter48Hours = false;
  bool isShowThanksgivingPopUpAfter72Hours = false;
  bool thanksGivingRetesting = false;
  bool cyberMondayRetesting = false;
  PriceWait thanksGivingPriceWait;
  PriceWait cyberMondayPriceWait;

 private:
  bool LiveTest(bool cyberMonday);
  void FillPopup(bool cyberMonday);
};

// The run's three offers (made by InstallSeasonalForRun).
class SeasonalOffers {
 public:
  static SeasonalOffers* Instance();
  static SeasonalOffers& EnsureInstance();
  static void DestroyInstance();

  ChristmasOffer christmas;
  ChineseNewYearEvent chinese;
  ThanksGivingEvent thanksGiving;

  // Every frame, with the frame's unscaled time.
  void Update(float unscaledDelta);
  // Runs the price waits whose price is known.
  void RunPriceWaits();
  // The seasonal music while the Christmas offer has a day; faded out when it
  // has none (the daily reward on screen changes nothing).
  void PlayChristmasMusic();
  // A level's scene: the in-game seasonal loop while Christmas has a day.
  void PlayChristmasInGameMusic();
  // On the level map and the city map, with no popup open, no curtain and no
  // lesson: the Christmas offer is asked for its day, so its popup opens by
  // itself once a day and its HUD button shows while it has one.
  void AskOnMaps();
  // A main menu scene starts: its first display of the Chinese New Year
  // offer is tried a second later (once shown, not again in the run).
  void RestartFirstDisplay() { mainMenuTimer_ = 0; }

 private:
  float secondTimer_ = 0;
  float mainMenuTimer_ = 0;
};

// The scene's driver of the run's offers: their start, then every frame.
class SeasonalOffersDriver : public engine::Behaviour {
  TRV_COMPONENT(SeasonalOffersDriver, "SeasonalOffersDriver")
 public:
  void Start() override;
  void Update() override;
  // The menu going fades the seasonal music out.
  void OnDestroy() override;
};

}  // namespace offers::seasonal
