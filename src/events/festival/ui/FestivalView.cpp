/*
 * Gives the festival's views their shared showing, closing and tap sounds, along with free
 * functions for reaching the service, the balance bar, labels and the city map. Showing and hiding
 * switch the root object's active flag, which IsOpen reads back through the hierarchy. The offline
 * path joins several of them: the event's times are checked, the no-internet popup opens, and its
 * callback leads to GoToCityMap.
 */
#include "events/festival/ui/FestivalView.h"

#include <utility>

#include "app/connectivity/NoInternetPopUp.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "contracts/events/Festival.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "events/festival/FestivalService.h"
#include "events/festival/ui/RvfUiManager.h"
#include "state/global/Global.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

bool FestivalView::IsOpen() const {
  const engine::GameObject* go = gameObject();
  return go != nullptr && go->activeInHierarchy();
}

void FestivalView::Show() {
  if (engine::GameObject* go = gameObject()) go->SetActive(true);
}

void FestivalView::Hide() {
  if (engine::GameObject* go = gameObject()) go->SetActive(false);
}

// Hiding comes before the callback; the other way round, a callback that shows this view again
// would have it hidden straight after.
void FestivalView::CloseWithTap() {
  PlayTap();
  Hide();
  // Taken first: the callback may open this view again with a new one.
  if (std::function<void()> then = std::exchange(onClose, nullptr)) then();
}

void FestivalView::PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

void FestivalView::PlayRefusedTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE, false);
}

void FestivalNoInternet::BackAction() {
  if (NoInternetPopUp* popup = GetComponent<NoInternetPopUp>()) {
    PlayTap();
    popup->ClosePopUp();
  } else {
    CloseWithTap();
  }
}

// Casting a pointer makes another implementation of the contract come back as null instead of
// throwing std::bad_cast, so callers must test the result.
events::festival::FestivalService* ServedFestival() {
  return dynamic_cast<events::festival::FestivalService*>(&contracts::Get<contracts::Festival>());
}

void RaiseFestivalHud(bool shown) {
  engine::Event<bool>* hook = contracts::Get<contracts::Festival>().triggerHUD();
  if (hook && !hook->empty()) hook->Invoke(shown);
}

void SetLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.get()) t->set_text(text);
}

bool FestivalOnline() {
  return MenuSystem::CheckInternetConnection() && contracts::Get<contracts::Session>().isServerTimeFetched();
}

void GoToCityMap() {
  // Set ahead of the transition, so the flag is already in place for whatever that call runs at
  // once.
  Global::loadCitySelectionState = true;
  if (MenuSystem* host = MenuSystem::instance()) host->CloudStateTransition(0);
}

void NoInternetBackToTheCityMap() {
  contracts::Get<contracts::Festival>().CheckEventTimings();
  RvfDependencies::RvfUiManager().OpenNoInternetPopup([] {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
    GoToCityMap();
  });
}

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
