#pragma once
// The ad manager (AdManager): the game's front to advertising. Its run-wide
// state (the once-per-run start, the placement in flight, the click guards,
// the reward amounts) lives for the run; each scene's ad buttons belong to
// that scene. CheckAdStatus decides whether a placement's button is offered.

#include "contracts/Ads.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace ads::manager {

// The contract's ad-manager members (contracts::Ads), in its order.
bool HasAdManager();
bool isAdShownOnResultScreen();
void set_isAdShownOnResultScreen(bool value);
void RefreshCappedTVAdState();
void CheckAdStatus(contracts::AdPlacement placement);
int itemSelectedForExterior();
void set_itemSelectedForExterior(int item);
bool IsAdOrOfferWallInFlight();
engine::GameObject* coinParticle();
int TotalAdsViewedCount();
void set_TotalAdsViewedCount(int count);

// The rewarded flow's run-wide state, which the rewarded placements
// (rewarded/) set and clear and the manager reads (IsAdOrOfferWallInFlight,
// CheckAdStatus). Declared for the rewarded flow; held by
// rewarded/ManagerPending.cpp until the manager keeps it.
struct RewardedFlowState {
  contracts::AdPlacement adPlacement = contracts::AdPlacement::Default;  // the placement in flight
  bool isAdForLevelEarningClicked = false;
  bool isAdForFreeCoinClicked = false;
  bool isAdForLTDOTDRewardsClicked = false;
  bool isAdForExteriorUpgradeClicked = false;
  bool isAdForInteriorUpgradeClicked = false;
  bool isAdForCappedTVClicked = false;
  bool isAdForPartyBusClicked = false;
  bool isAdForFreeSpinClicked = false;
  bool isLevelEarningBoosterReceived = false;
  bool isPartyBusBoosterReceived = false;
  bool isCasinoBoosterReceived = false;
};
RewardedFlowState& RewardedState();

void InstallForRun(engine::Engine& engine);

}  // namespace ads::manager
