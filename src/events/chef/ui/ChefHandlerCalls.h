#pragma once
// The level's extra-life offer and the ticket panel's packs as both chef
// challenges' handlers show them; included by the two handlers' files.
// `Handler` has the offer's texts (extraLife_*), its settings,
// ReadEventSettings(), ShowLevelResultPopUp() and UpdateTicketCount().

#include <array>
#include <optional>
#include <string>

#include "app/localisation/Localization.h"
#include "app/menusystem/StateID.h"
#include "app/sound/SoundState.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "events/chef/ChefTickets.h"
#include "events/chef/ui/ChefScreenParts.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/upgrades/refills/UpgradeShortage.h"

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

// The ticket panel's packs of `kind`: each one's tickets over the price it is
// sold for, the gem picture beside a gem price only. True for each pack shown
// at its store price: a tap on it buys it in the store, on another for gems.
template <size_t N>
std::array<bool, N> FillTicketPacks(ChefEventKind kind, const std::array<engine::Ref<engine::ui::Text>, N>& costs,
                                    const std::array<engine::Ref<engine::ui::Text>, N>& counts,
                                    const std::array<engine::Ref<engine::GameObject>, N>& gemPictures) {
  const std::string tickets = " " + Localization::Get("superChefTickets");
  std::array<bool, N> inStore{};
  for (int n = 1; n <= static_cast<int>(N); ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    const std::optional<TicketPack> pack = TicketPackOf(kind, n);
    inStore[i] = !TicketPackStorePrice(kind, n).empty();
    SetText(costs[i], TicketPackPriceText(kind, n));
    SetText(counts[i], pack ? std::to_string(pack->tickets) + tickets : std::string());
    Show(gemPictures[i], pack && !inStore[i]);
  }
  return inStore;
}

// A pack button (1 to 3): the pack for its gems, or the store's offer of gems
// (its `shortageTag`) when too few are held. `event` and `data` name the
// event and its data in the log of a pack that is not there.
template <class Handler>
void BuyTicketPack(Handler& h, ChefEventKind kind, int option, const char* shortageTag, const char* event,
                   const char* data) {
  const std::optional<TicketPack> pack = TicketPackOf(kind, option);
  switch (BuyTicketPackWithGems(kind, option)) {
    case TicketPackBought::Bought:
      contracts::Get<contracts::MainMenu>().UpdateTreasury();
      h.UpdateTicketCount();
      PlaySfx(SoundState::SFX_ITEM_PURCHASE_SUCCESS);
      return;
    case TicketPackBought::NotEnoughGems:
      GemShortage::Refuse(pack ? pack->gems : 0, shortageTag);
      PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
      return;
    case TicketPackBought::NoSuchPack:
      engine::Log::Error(std::string("[") + event + "] no ticket pack " + std::to_string(option) + " in the " + data);
      return;
  }
}

}  // namespace events::chef::ui::parts
