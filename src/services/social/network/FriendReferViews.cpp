/*
 * Fills, shows and closes the referral's two popups, one for a reward and one for sharing the
 * invitation link. Each is shown by activating its own object, and that active state is what the
 * back key handling checks. Closing the reward popup also prompts the popup queue, while closing
 * the share popup only hides it.
 */
#include "services/social/network/FriendReferViews.h"

#include <string>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/system/Application.h"
#include "services/social/TapSound.h"
#include "services/social/network/FriendReferral.h"
#include "services/social/network/ReferralKeys.h"
#include "state/global/Global.h"

namespace social::network {

FriendReferRewardView* FriendReferRewardView::Instance() {
  return engine::FindObjectOfType<FriendReferRewardView>(true);
}

// Only displays the amount it is given and pays nothing itself. A text that isn't assigned is
// skipped and the popup still opens.
void FriendReferRewardView::Show(int gems, const std::string& message) {
  if (engine::ui::Text* amount = gemRewardAmountText.get()) amount->set_text(std::to_string(gems));
  if (engine::ui::Text* text = mainRewardPopUpText.get()) text->set_text(message);
  gameObject()->SetActive(true);
}

void FriendReferRewardView::closeRewardPopUp() {
  if (SoundManager* sound = engine::FindObjectOfType<SoundManager>(true))
    sound->PlaySFX(SoundState::SFX_REWARDED, false);
  // Hidden before the queue is called, so this popup no longer counts as shown when the queue
  // runs.
  gameObject()->SetActive(false);
  if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
}

// False leaves the key to the caller; otherwise it takes the same path as the button, sound and
// queue included.
bool FriendReferRewardView::OnBack() {
  if (!IsShown()) return false;
  closeRewardPopUp();
  return true;
}

FriendRefShareView* FriendRefShareView::Instance() { return engine::FindObjectOfType<FriendRefShareView>(true); }

void FriendRefShareView::OpenPopUp() {
  if (IsShown()) return;
  const MenuSystem* menu = MenuSystem::instance();
  // The store is tested first, so it wins whatever scene is active; after that, a scene name
  // containing "City" gives level_map and any other city_map.
  if (menu && menu->currentStateID == StateID::StoreMenuState)
    Global::friendReferShareLocation = Global::FriendReferShareLocation::free_gems;
  else if (engine::SceneManager::GetActiveScene().name().find("City") != std::string::npos)
    Global::friendReferShareLocation = Global::FriendReferShareLocation::level_map;
  else
    Global::friendReferShareLocation = Global::FriendReferShareLocation::city_map;
  std::string text = Localization::Get("Popdescription1");
  // Only the first capital X is replaced, so a translation must not have one ahead of the amount's
  // place. With an amount of 50, "Get X gems" would read "Get 50 gems"; a text without an X is
  // shown as it is.
  if (const size_t at = text.find('X'); at != std::string::npos)
    text.replace(at, 1, std::to_string(kGemRewardPerPlayer));
  if (engine::ui::Text* label = mainPopUpTextLabel.get()) label->set_text(text);
  PlayTapSound();
  gameObject()->SetActive(true);
  // Set before the event is sent, as is the share location above, so both are current at that
  // moment.
  Global::friendReferRewardFrom = Global::FriendReferRewardFrom::share;
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::popup);
  kLevelsPlayed.SetInt(0);
  engine::PlayerPrefs::Save();
}

void FriendRefShareView::ClosePopUp() {
  PlayTapSound();
  gameObject()->SetActive(false);
}

void FriendRefShareView::ShareLink() {
  PlayTapSound();
  const std::string link = FriendReferFeature::InviteLink();
  // An empty link returns early, which leaves the clipboard's content untouched. The popup stays
  // open in either case.
  if (link.empty()) {
    engine::Log::Warning("[FriendRefer] no invitation link before the PlayFab log-in; nothing is shared");
    return;
  }
  engine::GUIUtility::set_systemCopyBuffer(link);
  engine::Log::Info("[FriendRefer] the invitation link is on the clipboard");
}

bool FriendRefShareView::OnBack() {
  if (!IsShown()) return false;
  ClosePopUp();
  return true;
}

}  // namespace social::network
