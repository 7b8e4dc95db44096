#include "services/social/network/FriendReferViews.h"

#include <string>

#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "engine/core/GameObject.h"

namespace social::network {

FriendReferRewardView* FriendReferRewardView::Instance() {
  return engine::FindObjectOfType<FriendReferRewardView>(true);
}

void FriendReferRewardView::Show(int gems, const std::string& message) {
  if (engine::ui::Text* amount = gemRewardAmountText.get()) amount->set_text(std::to_string(gems));
  if (engine::ui::Text* text = mainRewardPopUpText.get()) text->set_text(message);
  gameObject()->SetActive(true);
}

void FriendReferRewardView::closeRewardPopUp() {
  if (SoundManager* sound = engine::FindObjectOfType<SoundManager>(true))
    sound->PlaySFX(SoundState::SFX_REWARDED, false);
  gameObject()->SetActive(false);
  if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
}

bool FriendReferRewardView::OnBack() {
  if (!IsShown()) return false;
  closeRewardPopUp();
  return true;
}

}  // namespace social::network
