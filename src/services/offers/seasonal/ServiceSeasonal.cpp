// The seasonal offers and the store's offer stack: the Offers contract's members this family answers.
#include <utility>

#include "app/popups/PopupStacking.h"
#include "services/offers/OffersService.h"
#include "services/offers/seasonal/SeasonalOffers.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/offers/ServerOffers.h"

namespace offers {

namespace {
// May be null, so the members below test it on each call and fall back to a quiet answer: false,
// -1, or doing nothing.
seasonal::SeasonalOffers* Seasonal() { return seasonal::SeasonalOffers::Instance(); }
}  // namespace

std::optional<std::vector<contracts::IAPElementData>> OffersService::elementDataList() {
  return store::offers::CounterList();
}
// The same counter that SeasonalExtra raises for each bonus or double payout it grants.
int OffersService::OfferBuyCount() { return store::InAppPurchaseScript::OfferBuyCount(); }
bool OffersService::IsTriggerConditionReachedForThanksGivingEvent() {
  seasonal::SeasonalOffers* s = Seasonal();
  return s && s->thanksGiving.IsTriggerConditionReachedForThanksGivingEvent();
}
bool OffersService::IsTriggerConditionReachedForCyberMondayEvent() {
  seasonal::SeasonalOffers* s = Seasonal();
  return s && s->thanksGiving.IsTriggerConditionReachedForCyberMondayEvent();
}
void OffersService::DisplayThanksGivingPopUp() {
  if (seasonal::SeasonalOffers* s = Seasonal()) s->thanksGiving.DisplayThanksGivingPopUp();
}
void OffersService::ShowHolidayOffersAutomatically() {
  if (seasonal::SeasonalOffers* s = Seasonal()) s->thanksGiving.ShowOffersAutomatically();
}
bool OffersService::IsThanksgivingPopUpAutoShownOnce() {
  seasonal::SeasonalOffers* s = Seasonal();
  return s && s->thanksGiving.IsThanksgivingPopUpAutoShownOnce();
}
void OffersService::DisplayCyberMondayPopUp() {
  if (seasonal::SeasonalOffers* s = Seasonal()) s->thanksGiving.DisplayCyberMondayPopUp();
}
bool OffersService::IsThanksGivingPopUpShown() {
  seasonal::SeasonalOffers* s = Seasonal();
  return s && s->thanksGiving.IsThanksGivingPopUpShown();
}
void OffersService::DisableThanksGivingPopUp() {
  if (seasonal::SeasonalOffers* s = Seasonal()) s->thanksGiving.DisableThanksGivingPopUp();
}
bool OffersService::IsCyberMondayPopUpShown() {
  seasonal::SeasonalOffers* s = Seasonal();
  return s && s->thanksGiving.IsCyberMondayPopUpShown();
}
void OffersService::DisableCyberMondayPopUp() {
  if (seasonal::SeasonalOffers* s = Seasonal()) s->thanksGiving.DisableCyberMondayPopUp();
}
// Gives the popup object itself, not just a yes or no. Thanksgiving is checked before Cyber
// Monday, so it is the one returned if both are up.
engine::GameObject* OffersService::ShownHolidayOfferPopUp() {
  seasonal::SeasonalViews* views = seasonal::SeasonalViewsIfMade();
  if (!views) return nullptr;
  for (const seasonal::SeasonalPopupView* view : {&views->thanksGiving, &views->cyberMonday})
    if (engine::GameObject* popup = view->popup.get(); popup && popup->activeInHierarchy()) return popup;
  return nullptr;
}
bool OffersService::IsThanksGivingEventOverPopUpShown() {
  seasonal::SeasonalOffers* s = Seasonal();
  return s && s->thanksGiving.IsEventOverPopUpShown();
}
// Closes at most one popup per key press and returns true if it did, so the caller knows the key
// is used up. The order of the tests decides which goes first: the two offer popups, then the
// event-over popups of Christmas, Chinese New Year and Thanksgiving. The Thanksgiving and Cyber
// Monday offer popups are not handled here; they have their own Disable members above.
bool OffersService::CloseSeasonalOfferOnBack() {
  seasonal::SeasonalOffers* s = Seasonal();
  seasonal::SeasonalViews* views = seasonal::SeasonalViewsIfMade();
  if (!s || !views) return false;
  // One drawn under another popup leaves the key to the one on top.
  auto shown = [](const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy() && !popups::IsUnderAnotherPopup(go.get());
  };
  // Each popup is closed through its offer's own method rather than by switching the object off
  // here, which leaves any further closing work to the offer.
  if (shown(views->christmas.popup)) {
    s->christmas.DisableChristmasOfferPopUp();
    return true;
  }
  if (shown(views->chinese.popup)) {
    s->chinese.DisableChineseOfferPopUp(true);
    return true;
  }
  if (shown(views->christmasEventEndPopup)) {
    s->christmas.DisableEventOverPopUp();
    return true;
  }
  if (shown(views->chineseEventEndPopup)) {
    s->chinese.DisableEventOverPopUp();
    return true;
  }
  if (shown(views->eventOverPopUp)) {
    s->thanksGiving.DisableEventOverPopUp();
    return true;
  }
  // Reached when none of the five is on top; false leaves the key to whoever asks next.
  return false;
}
// Day 0 is a valid first day, so the absence of the offers has to be -1 and not 0.
int OffersService::GetChristmasOfferDay() {
  seasonal::SeasonalOffers* s = Seasonal();
  return s ? s->christmas.GetOfferDay() : -1;
}
void OffersService::DisplayChristmasOfferPopUp() {
  if (seasonal::SeasonalOffers* s = Seasonal()) s->christmas.DisplayChristmasOfferPopUp();
}
int OffersService::GetChineseNewYearOfferDay() {
  seasonal::SeasonalOffers* s = Seasonal();
  return s ? s->chinese.GetOfferDay() : -1;
}
void OffersService::DisplayChineseOfferPopUp() {
  if (seasonal::SeasonalOffers* s = Seasonal()) s->chinese.DisplayChineseOfferPopUp();
}
// Asked of the class and not of the instance, so it answers even while there are no seasonal
// offers.
std::optional<std::string> OffersService::startDateChineseEvent() {
  return seasonal::ChineseNewYearEvent::startDateChineseEvent();
}

}  // namespace offers
