// The reward flight of a purchase: ten coins and/or ten gems fly to the menu
// HUD's counters. It only shows what the grant has already paid; while it is
// in the air isInApp tells the landing pieces to pulse the counters named by
// isCoinHUDAnim and isGoldHUDAnim, and the last one's landing closes the
// purchase (see InAppPurchaseGrant.cpp).

#include "app/mainmenu/MainMenuState.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "ui/rewards/GenerateCollectableCoins.h"

namespace store {

namespace {

constexpr int kFlightSize = 10;

std::optional<engine::Vector3> PositionOf(const engine::Ref<engine::ui::Text>& counter) {
  if (!counter) return std::nullopt;
  return counter->transform()->position();
}

bool IsOfferPack(PackRequested pack, bool coins) {
  return coins ? pack == PackRequested::offer_coin_pack1 || pack == PackRequested::offer_coin_pack2
               : pack == PackRequested::offer_gem_pack1 || pack == PackRequested::offer_gem_pack2;
}

}  // namespace

std::optional<engine::Vector3> InAppPurchaseScript::coinTargetPos() {
  MainMenuState* menu = MainMenuState::instance();
  return menu ? PositionOf(menu->menuHudTotalCoins) : std::nullopt;
}

std::optional<engine::Vector3> InAppPurchaseScript::goldTargetPos() {
  MainMenuState* menu = MainMenuState::instance();
  return menu ? PositionOf(menu->menuHudTotalGolds) : std::nullopt;
}

engine::Vector3 InAppPurchaseScript::CoinStartPos(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(coinStartPos.size())) return {};
  return coinStartPos[static_cast<size_t>(slot)];
}

bool InAppPurchaseScript::CoinLerpAnim(float startPos_x, float startPos_y, float startPos_z, bool isCoin, bool isGold) {
  const engine::Vector3 from{startPos_x, startPos_y, startPos_z};
  bool coins = isCoin;
  bool gems = isGold;
  // On the city map while the monthly pitch offer shows, only its own packs
  // fly (from the offer's place, which is the pack's).
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  if (offers.IsOfferAvailable() && engine::SceneManager::GetActiveScene().name() == "MainMenu" &&
      offers.IsStarterPackTimerEnded()) {
    coins = coins && IsOfferPack(packRequested, true);
    gems = gems && IsOfferPack(packRequested, false);
  }

  bool flew = false;
  GenerateCollectableCoins* flights = GenerateCollectableCoins::instance();
  if (flights) {
    flights->isMenuHUD = true;
    if (coins) {
      if (const std::optional<engine::Vector3> to = coinTargetPos()) {
        flights->GenerateCoins(kFlightSize, from, *to);
        flew = true;
      }
    }
    if (gems) {
      if (const std::optional<engine::Vector3> to = goldTargetPos()) {
        flights->GenerateGolds(kFlightSize, from, *to);
        flew = true;
      }
    }
  }
  isCoinHUDAnim = isCoin;
  isGoldHUDAnim = isGold;
  // The landing pulses the counters and closes the purchase; with nothing in
  // the air there is no landing, so nothing is left pending.
  isInApp = flew;
  return flew;
}

}  // namespace store
