#pragma once
// The level's extra-life offer as both chef challenges' handlers show and
// close it; included by the two handlers' files. `Handler` has the offer's
// texts (extraLife_*), its settings, ReadEventSettings() and
// ShowLevelResultPopUp().

#include <string>

#include "app/menusystem/StateID.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "events/chef/ui/ChefScreenParts.h"
#include "gameplay/level/session/GameManager.h"

namespace events::chef::ui::parts {

// The offer over the stopped level: the lives it gives and its price, the
// level's `likes` at stake and the `tickets()` held, read once it shows.
template <class Handler, class Likes, class Tickets>
void OpenExtraLifeOffer(Handler& h, const engine::Ref<engine::GameObject>& popup, StateID screen, const Likes& likes,
                        Tickets tickets) {
  if (Shown(popup)) return;
  h.ReadEventSettings();
  ChangeScreen(screen, true);
  MuteEffects(true);
  Show(popup, true);
  if (GameManager* game = GameManager::instance()) game->isInterruptable = false;
  SetText(h.extraLife_Count, "+" + std::to_string(h.iExtraLifeRefillValue));
  SetText(h.extraLife_TicketCost, std::to_string(h.iExtraLifeTicketCost));
  SetText(h.extraLife_LikesCount, std::to_string(likes));
  SetText(h.extraLife_TicketsCount, std::to_string(tickets()));
  engine::Time::set_timeScale(0.0f);
}

// The offer closed: the level goes on after a purchase, the lost level's
// result shows after a refusal.
template <class Handler>
void CloseExtraLifeOffer(Handler& h, const engine::Ref<engine::GameObject>& popup, bool bought) {
  engine::Time::set_timeScale(1.0f);
  if (GameManager* game = GameManager::instance()) game->isInterruptable = true;
  Show(popup, false);
  if (ScreenIs(StateID::InGameState)) {
    ShowWithParent(contracts::Get<contracts::CityMapLive>().menuHUD(), false);
    MuteEffects(false);
  }
  if (bought)
    ChangeScreen(StateID::InGameState, false);
  else
    h.ShowLevelResultPopUp();
  PlayTap();
}

}  // namespace events::chef::ui::parts
