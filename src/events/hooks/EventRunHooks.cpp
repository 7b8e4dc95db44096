/*
 * Ties an event's handlers to two static events and to the session's signal hub, and answers
 * whether something holds the screen. The two event hooks are Connection members that end with the
 * object, while the hub subscription is made and undone by hand.
 */
#include "events/hooks/EventRunHooks.h"

#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "services/session/SessionSignals.h"
#include "state/reset/UnloadGlobal.h"

namespace events {

EventRunHooks::EventRunHooks(Handlers handlers) : handlers_(std::move(handlers)) {
  // The lambdas capture this, which stays valid because the object can be neither copied nor
  // moved.
  if (handlers_.screenChanged)
    stateHook_ =
        engine::Connection(MenuSystem::OnStateChanged,
                           engine::Delegate<StateID>([this](StateID state) { handlers_.screenChanged(state); }));
  if (handlers_.progressWiped)
    resetHook_ = engine::Connection(UnloadGlobal::onResetAllPlayerPrefData,
                                    engine::Delegate<>([this] { handlers_.progressWiped(); }));
  if (handlers_.serverTimeFetched)
    SessionSignalHub::Me().SubscribeSignal<ServerTimeFetchedSignal>(this, &EventRunHooks::OnServerTimeFetched);
}

EventRunHooks::~EventRunHooks() {
  // Tested by the same handler as in the constructor, so the unsubscribe matches a subscribe that
  // was made.
  if (handlers_.serverTimeFetched)
    SessionSignalHub::Me().UnsubscribeSignal<ServerTimeFetchedSignal>(this, &EventRunHooks::OnServerTimeFetched);
}

void EventRunHooks::OnServerTimeFetched(const ServerTimeFetchedSignal&) { handlers_.serverTimeFetched(); }

bool ScreenHeldForIntroduction() {
  // A missing popup manager counts as holding nothing, as does a missing menu system below.
  if (const PopUpManager* popups = PopUpManager::Instance(); popups && popups->isAnyPopupActive) return true;
  if (contracts::Get<contracts::Tutorial>().onBoardingPlaying()) return true;
  const MenuSystem* host = MenuSystem::instance();
  return host && host->cloudObject && host->cloudObject->activeInHierarchy();
}

}  // namespace events
