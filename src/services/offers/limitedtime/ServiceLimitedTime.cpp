// The limited-time deal and sale (limitedtime/): the Offers contract's members this family answers.
#include "app/popups/PopupStacking.h"
#include "services/offers/OffersService.h"
#include "services/offers/limitedtime/LTDOfferHandler.h"
#include "services/offers/limitedtime/LTDScreens.h"
#include "services/offers/limitedtime/LimitedTimeInstall.h"

namespace offers {

using limitedtime::LTDOfferHandler;
using limitedtime::LTDPopupHandler;

// Tells only that the handler holds a record; the deal itself may still be inactive, which
// IsLTDOfferActive answers.
bool OffersService::LTDHasFirebaseData() {
  const LTDOfferHandler* handler = LTDOfferHandler::Instance();
  return handler && handler->firebaseData.has_value();
}
bool OffersService::IsLTDOfferActive() {
  const LTDOfferHandler* handler = LTDOfferHandler::Instance();
  return handler && handler->IsOfferActive();
}
// Goes through instance(), which may build the popup, unlike the questions below that must not.
void OffersService::OpenLTDOfferPopup() {
  if (LTDPopupHandler* popup = LTDPopupHandler::instance()) popup->OpenOfferPopup();
}
// Only a popup already made can be shown: asking never builds it.
bool OffersService::IsLTDPopupShown() { return limitedtime::IsLTDPopupShown(); }
void OffersService::DisableLTDPopup() {
  // A shown popup has been made, so after this check instance() returns it and builds nothing.
  if (limitedtime::IsLTDPopupShown()) LTDPopupHandler::instance()->DisablePopup();
}
// True means that the back press closed the popup; false means that it did nothing here.
bool OffersService::LTDPopupOnBack() {
  if (!limitedtime::IsLTDPopupShown()) return false;
  LTDPopupHandler* popup = LTDPopupHandler::instance();
  // A popup lying under another one stays open, so one back press does not close a popup beneath
  // the top one.
  if (popups::IsUnderAnotherPopup(popup->offerPopup.get())) return false;
  popup->DisablePopup();
  return true;
}
void OffersService::InitializeLTDDependencies() { limitedtime::InitializeLTDDependencies(); }
void OffersService::ProcessLTDData() {
  if (LTDOfferHandler* handler = LTDOfferHandler::Instance()) handler->ProcessData();
}

}  // namespace offers
