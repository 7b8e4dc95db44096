#include "services/accounts/cvlogin/views/RewardScreenView.h"

#include <string>

#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"

namespace Corvane::Games::CvLogin {

using Vessik::Core::Dependency::DependencyResolver;

void RewardScreenView::OnEnable() {
  CVUIView::OnEnable();
  SetCanvasSortingOrder(sortingOrderValForReward);
}

void RewardScreenView::OnDisable() {
  CVUIView::OnDisable();
  SetCanvasSortingOrder(defaultSortingOrderVal);
}

void RewardScreenView::Subscribe() {
  CVUIView::Subscribe();
  if (tapToClaimBtn)
    tapToClaimBtn->onClick.AddListener(engine::Delegate<>::Bind(this, &RewardScreenView::OnPressedClaimBtn));
  hasClaimed = false;
  if (gemCount) gemCount->set_text(std::to_string(GemAmount()));
}

// The claim binding goes with the base ones, so showing the screen again does
// not bind the button twice.
void RewardScreenView::Unsubscribe() {
  CVUIView::Unsubscribe();
  if (tapToClaimBtn)
    tapToClaimBtn->onClick.RemoveListener(engine::Delegate<>::Bind(this, &RewardScreenView::OnPressedClaimBtn));
}

int RewardScreenView::GemAmount() const {
  std::shared_ptr<CVLoginFirebaseDataHandler> config = fbData;
  if (!config) config = DependencyResolver::Resolve<CVLoginFirebaseDataHandler>();
  return config ? config->CvLoginData().GemsAmount() : CVLoginFirebaseData{}.GemsAmount();
}

void RewardScreenView::OnPressedClaimBtn() {
  if (hasClaimed) return;
  hasClaimed = true;
  if (!gameDataWrapper) gameDataWrapper = DependencyResolver::Resolve<IGameDataWrapper>();
  std::shared_ptr<ICVProgressionManager> progression = DependencyResolver::Resolve<ICVProgressionManager>();
  if (!gameDataWrapper || !progression) {
    // Nothing can be granted or recorded without the game: close unpaid, the
    // record stays earned for the next visit to the city map.
    engine::Log::Warning("The login reward cannot be granted: the game's side of the account module is missing",
                         "CvLogin");
    CVUIView::OnClose();
    return;
  }
  gameDataWrapper->set_IsBackBtnDisabled(true);
  gameDataWrapper->SetMainMenuHUD(true);
  gameDataWrapper->PlayTapSFX();

  // The gems are paid only for an earned, unclaimed record, and the record is
  // marked claimed before they are added: both are written in the same frame,
  // so they become durable together, and a screen shown again (a stale popup
  // flag, a restored copy) pays nothing.
  LoginFlow::Modals::CVProgressionData data = progression->CVProgressionData();
  const bool payable = data.canClaimReward && !data.isRewardClaimed;
  if (payable) {
    data.isRewardClaimed = true;
    progression->set_CVProgressionData(data);
    gameDataWrapper->GiveGems(GemAmount());
  } else {
    engine::Log::Info("The login reward was already claimed or not earned: nothing granted", "CvLogin");
  }

  engine::Ref<RewardScreenView> self(this);
  auto finish = [self] {
    RewardScreenView* view = self.get();
    if (!view) return;
    if (view->gameDataWrapper) view->gameDataWrapper->set_IsBackBtnDisabled(false);
    view->OnClose();
  };
  if (payable)
    gameDataWrapper->StartTrailEffect(finish);
  else
    finish();
}

bool RewardScreenView::OnClose() {
  if (hasClaimed) return CVUIView::OnClose();
  OnPressedClaimBtn();
  return false;
}

void RewardScreenView::SetCanvasSortingOrder(int order) {
  if (mainCanvas) mainCanvas->set_sortingOrder(order);
}

}  // namespace Corvane::Games::CvLogin
