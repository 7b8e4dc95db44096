// The weekly challenge's screen members: what the map, the level, the
// customers, the kitchens and the pause ask of its screens, handed to the
// installed SuperChefViewsPort. Without one the event shows nothing and
// nothing counts as open.

#include <string>

#include "events/chef/ChefService.h"
#include "events/chef/SuperChefViewsPort.h"

namespace events::chef {

namespace {

SuperChefViewsPort* InstalledScreens() { return SuperChefViewsPort::Current(); }

}  // namespace

void SuperChefService::TapOnGetStart() {
  if (SuperChefViewsPort* screens = InstalledScreens()) screens->TapOnGetStart();
}

engine::GameObject* SuperChefService::superChefIcon() {
  SuperChefViewsPort* screens = InstalledScreens();
  return screens ? screens->SuperChefIcon() : nullptr;
}

void SuperChefService::set_vedazaPartyClickable(bool value) {
  if (SuperChefViewsPort* screens = InstalledScreens()) screens->SetVedazaPartyClickable(value);
}

void SuperChefService::UpdateTimeInHUD(const std::string& text) {
  if (SuperChefViewsPort* screens = InstalledScreens()) screens->UpdateTimeInHUD(text);
}

void SuperChefService::PlayVedazaPastryAnimation(bool play) {
  if (SuperChefViewsPort* screens = InstalledScreens()) screens->PlayVedazaPastryAnimation(play);
}

engine::Animator* SuperChefService::inGame_HeartBreakAnim() {
  SuperChefViewsPort* screens = InstalledScreens();
  return screens ? screens->HeartBreakAnim() : nullptr;
}

void SuperChefService::EnableMinusLikesAnim() {
  if (SuperChefViewsPort* screens = InstalledScreens()) screens->EnableMinusLikesAnim();
}

void SuperChefService::DisableVedazaPartyBuyPopUp() {
  if (SuperChefViewsPort* screens = InstalledScreens()) screens->DisableVedazaPartyBuyPopUp();
}

void SuperChefService::SetLevelRestartPopUp() {
  if (SuperChefViewsPort* screens = InstalledScreens()) screens->SetLevelRestartPopUp();
}

void SuperChefService::SetGotoMainMenuPopUp() {
  if (SuperChefViewsPort* screens = InstalledScreens()) screens->SetGotoMainMenuPopUp();
}

void SuperChefService::set_tapped(bool value) {
  if (SuperChefViewsPort* screens = InstalledScreens()) screens->SetTapped(value);
}

engine::GameObject* SuperChefService::ExtraLifePurchasePopUp() {
  // Without the event there is no mode whose offer could be up. The screens
  // are asked first: a level's look asks at every frame, and outside the
  // event's levels no screens are made, which is the cheaper answer.
  SuperChefViewsPort* screens = InstalledScreens();
  engine::GameObject* popup = screens ? screens->ExtraLifePurchasePopUp() : nullptr;
  return popup != nullptr && HasMaster() ? popup : nullptr;
}

void SuperChefService::ShowLevelResultScreen(bool fromRetry) {
  if (SuperChefViewsPort* screens = InstalledScreens()) screens->ShowLevelResultScreen(fromRetry);
}

void SuperChefService::ShowNormalLevelTicketPopUp() {
  if (SuperChefViewsPort* screens = InstalledScreens()) screens->ShowNormalLevelTicketPopUp();
}

bool SuperChefService::IsPopUpShown(contracts::ChefEventPopUp popup) {
  SuperChefViewsPort* screens = InstalledScreens();
  return screens && screens->IsPopUpShown(popup);
}

bool SuperChefService::IsResultScreenShown() {
  SuperChefViewsPort* screens = InstalledScreens();
  return screens && screens->IsResultScreenShown();
}

void SuperChefService::DisablePopUp(contracts::ChefEventPopUp popup) {
  if (SuperChefViewsPort* screens = InstalledScreens()) screens->DisablePopUp(popup);
}

void SuperChefService::ResetLevelStartPopUpOnMapEnter() {
  if (SuperChefViewsPort* screens = InstalledScreens()) screens->ResetLevelStartPopUpOnMapEnter();
}

void SuperChefService::HoldPauseBriefly() {
  shoudShowPause_ = false;
  if (pauseHold_) pauseHold_->DeleteTimer();
  // Real time, kept across a scene change: the pause must come back.
  pauseHold_ = Utilities::Scheduler::Schedule(
      0.2f, {},
      [this] {
        pauseHold_.reset();
        shoudShowPause_ = true;
      },
      false, false);
}

}  // namespace events::chef
