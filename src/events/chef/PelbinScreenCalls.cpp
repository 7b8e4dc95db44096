// The bakery twin's screen members: what the map, the level, the customers,
// the kitchen and the pause ask of its screens, handed to the installed
// PelbinViewsPort. Without one the event shows nothing and nothing counts as
// open.

#include <string>

#include "events/chef/ChefService.h"
#include "events/chef/PelbinViewsPort.h"

namespace events::chef {

namespace {

// Looked up anew for each call and not kept, so a port installed or removed between two calls
// takes effect at the next one.
PelbinViewsPort* InstalledPelbinScreens() { return PelbinViewsPort::Current(); }

}  // namespace

// The value is passed on and not stored here: a port installed later does not learn of it and
// starts from its own state. The same holds for the other setters below.
void PelbinEventService::set_vedazaPartyClickable(bool value) {
  if (PelbinViewsPort* screens = InstalledPelbinScreens()) screens->SetVedazaPartyClickable(value);
}

void PelbinEventService::UpdateTimeInHUD(const std::string& text) {
  if (PelbinViewsPort* screens = InstalledPelbinScreens()) screens->UpdateTimeInHUD(text);
}

void PelbinEventService::PlayVedazaPastryAnimation(bool play) {
  if (PelbinViewsPort* screens = InstalledPelbinScreens()) screens->PlayVedazaPastryAnimation(play);
}

engine::Animator* PelbinEventService::inGame_HeartBreakAnim() {
  PelbinViewsPort* screens = InstalledPelbinScreens();
  // Null both without a port and with one that keeps the base port's default, so callers must test
  // the result before using it.
  return screens ? screens->HeartBreakAnim() : nullptr;
}

void PelbinEventService::EnableMinusLikesAnim() {
  if (PelbinViewsPort* screens = InstalledPelbinScreens()) screens->EnableMinusLikesAnim();
}

void PelbinEventService::DisableVedazaPartyBuyPopUp() {
  if (PelbinViewsPort* screens = InstalledPelbinScreens()) screens->DisableVedazaPartyBuyPopUp();
}

void PelbinEventService::SetLevelRestartPopUp() {
  if (PelbinViewsPort* screens = InstalledPelbinScreens()) screens->SetLevelRestartPopUp();
}

void PelbinEventService::SetGotoMainMenuPopUp() {
  if (PelbinViewsPort* screens = InstalledPelbinScreens()) screens->SetGotoMainMenuPopUp();
}

void PelbinEventService::set_tapped(bool value) {
  if (PelbinViewsPort* screens = InstalledPelbinScreens()) screens->SetTapped(value);
}

engine::GameObject* PelbinEventService::ExtraLifePurchasePopUp() {
  // Without the event there is no mode whose offer could be up.
  if (!HasMaster()) return nullptr;
  // Reached only when the event is enabled and its data has loaded; a port that has an offer
  // object is not asked otherwise.
  PelbinViewsPort* screens = InstalledPelbinScreens();
  return screens ? screens->ExtraLifePurchasePopUp() : nullptr;
}

void PelbinEventService::ShowLevelResultScreen(bool fromRetry) {
  // The flag goes on unchanged; the port's own parameter for it is called isFailed.
  if (PelbinViewsPort* screens = InstalledPelbinScreens()) screens->ShowLevelResultScreen(fromRetry);
}

void PelbinEventService::ShowNormalLevelTicketPopUp() {
  if (PelbinViewsPort* screens = InstalledPelbinScreens()) screens->ShowNormalLevelTicketPopUp();
}

bool PelbinEventService::IsPopUpShown(contracts::ChefEventPopUp popup) {
  PelbinViewsPort* screens = InstalledPelbinScreens();
  // The null test comes first, so false can mean either a closed popup or no port at all.
  return screens && screens->IsPopUpShown(popup);
}

bool PelbinEventService::IsResultScreenShown() {
  PelbinViewsPort* screens = InstalledPelbinScreens();
  return screens && screens->IsResultScreenShown();
}

void PelbinEventService::ResetLevelStartPopUpOnMapEnter() {
  if (PelbinViewsPort* screens = InstalledPelbinScreens()) screens->ResetLevelStartPopUpOnMapEnter();
}

bool PelbinEventService::IsCookbookPopupShown() {
  PelbinViewsPort* screens = InstalledPelbinScreens();
  // The cookbook has its own query and close call on this event's port; the base shared by both
  // challenges declares neither.
  return screens && screens->IsCookbookShown();
}

void PelbinEventService::OnDisableCookbook() {
  // Only the screen closes: the unlock digits and the recipe the book opens at next stay as they
  // are in the service.
  if (PelbinViewsPort* screens = InstalledPelbinScreens()) screens->CloseCookbook();
}

}  // namespace events::chef
