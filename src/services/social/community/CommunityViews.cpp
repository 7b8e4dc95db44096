/*
 * Fills and closes the community popup and its reward popup, and drives the map icon that opens
 * the first. Callers reach the two views through one registered holder, which must have run Awake
 * before it can be found. Each view refreshes its content whenever it is enabled, from the remote
 * record, the reward tables and the saved progress. The reward is granted as its view is enabled,
 * so the claim button has nothing left to pay. The back key goes from the holder to the views, and
 * true means one of them used it up.
 */
#include "services/social/community/CommunityViews.h"

#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopupStacking.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/ScreenHost.h"
#include "contracts/TextTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "services/social/TapSound.h"
#include "services/social/community/Community.h"

namespace social::community {
namespace {

engine::Ref<DiscordPopupUIHandler>& Registered() {
  static engine::Ref<DiscordPopupUIHandler> holder;
  return holder;
}

void EnableMainMenuHud(bool enable) {
  if (MenuSystem::instance()) contracts::Get<contracts::ScreenHost>().EnableMainMenuHud(enable);
}

std::string Text(const std::string& key) { return contracts::Get<contracts::TextTable>().Get(key); }

std::vector<contracts::RewardsData> JoiningReward() {
  return contracts::Get<contracts::Rewards>().GetRewardData(DiscordPopupFirebaseDataHandler::Current().rewardID);
}

std::string ReplaceAll(std::string text, std::string_view what, const std::string& with) {
  // The search resumes behind the inserted text, so a replacement that itself contains the
  // searched text is not replaced again. An empty search text would match at every position and
  // must not be passed.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

}  // namespace

// --- Both views ------------------------------------------------------------------------------

bool DiscordView::OnBack() {
  // A popup opened over this one takes the key first.
  if (!IsGameobjectActive() || popups::IsUnderAnotherPopup(gameObject())) return false;
  DisablePopup();
  return true;
}

// --- The invitation ------------------------------------------------------------------------------

void DiscordPoupupView::OnEnable() {
  EnableMainMenuHud(false);
  SetRewardData();
  SetPopupState();
}

void DiscordPoupupView::OnDisable() { EnableMainMenuHud(true); }

void DiscordPoupupView::SetRewardData() {
  const std::vector<contracts::RewardsData> rewards = JoiningReward();
  if (rewards.empty()) return;
  if (gemTxt) gemTxt->set_text(std::to_string(rewards.front().rewardValue));
  // Only the first reward is shown, and a type other than Coins gets the gem icon.
  const bool coins = rewards.front().rewardType == contracts::RewardDataType::Coins;
  if (coinIcon) coinIcon->SetActive(coins);
  if (gemIcon) gemIcon->SetActive(!coins);
}

void DiscordPoupupView::SetPopupState() {
  // The icon can reopen this popup after the claim; it then hides the reward and the button takes
  // the go text instead of the join text.
  const bool claimed = DiscordPopupManager::Progress().isRewardClaimed;
  const DiscordPopupFirebaseData config = DiscordPopupFirebaseDataHandler::Current();
  if (gemParentobj) gemParentobj->SetActive(!claimed);
  if (acceptBtnTxt) acceptBtnTxt->set_text(Text(claimed ? config.goBtnKey : config.joinBtnKey));
}

void DiscordPoupupView::OnClose() {
  PlayTapSound();
  OnBack();
}

void DiscordPoupupView::OnPressJoin() {
  PlayTapSound();
  // Saved before the link is opened, so the attempt counts even if opening fails or the app is
  // left and killed.
  DiscordPopupManager::SetUserAttempted();
  OnBack();
  const std::string link = DiscordPopupManager::InviteLink();
  if (link.empty() || !engine::Application::OpenURL(link))
    engine::Log::Warning("[Community] the invite link could not be opened");
}

// --- The reward -------------------------------------------------------------------------------

void DiscordRewardView::OnEnable() {
  SetRewardData();
  // Guards taps for this showing only; the lasting claim is in the saved progress.
  isRewardClaimed = false;
  DiscordPopupManager::ClaimDiscordRewards();
}

std::string DiscordRewardView::RewardTypeKey(const contracts::RewardsData& reward) {
  // One coin gives discordJoiningReward2 and 50 coins discordJoiningReward3; 5 gems give
  // discordJoiningReward5.
  const bool plural = reward.rewardValue > 1;
  switch (reward.rewardType) {
    case contracts::RewardDataType::Coins:
      return plural ? "discordJoiningReward3" : "discordJoiningReward2";
    case contracts::RewardDataType::Gems:
      return plural ? "discordJoiningReward5" : "discordJoiningReward4";
    default:
      return contracts::RewardDataTypeName(reward.rewardType);
  }
}

void DiscordRewardView::SetRewardData() {
  const std::vector<contracts::RewardsData> rewards = JoiningReward();
  if (rewards.empty() || !gemTxt) return;
  std::string text = Text(rewardDescData);
  // The amount goes in before the name, so a "$" inside the reward's name would stay as it is.
  text = ReplaceAll(std::move(text), "$", std::to_string(rewards.front().rewardValue));
  text = ReplaceAll(std::move(text), "#", Text(RewardTypeKey(rewards.front())));
  gemTxt->set_text(text);
}

void DiscordRewardView::OnTapClaim() {
  if (isRewardClaimed) return;
  isRewardClaimed = true;
  PlayTapSound();
  // The grant was made as the view opened; the button only closes it.
  DisablePopup();
}

bool DiscordRewardView::OnBack() {
  // Tested here as well, since OnTapClaim closes without asking.
  if (!IsGameobjectActive() || popups::IsUnderAnotherPopup(gameObject())) return false;
  if (isRewardClaimed) return DiscordView::OnBack();
  // The first back press acts as the claim tap, sound included.
  OnTapClaim();
  return true;
}

// --- The holder ---------------------------------------------------------------------------------

DiscordPopupUIHandler* DiscordPopupUIHandler::Instance() { return Registered().get(); }

void DiscordPopupUIHandler::Awake() {
  // The first holder stays registered; a second removes itself.
  if (Registered() && Registered().get() != this) {
    engine::Destroy(this);
    return;
  }
  Registered() = this;
}

void DiscordPopupUIHandler::OnDestroy() {
  // A duplicate going away must not clear the first holder's registration.
  if (Registered().get() == this) Registered() = nullptr;
}

void DiscordPopupUIHandler::EnableDiscordPopup() {
  if (discordPopupObj) discordPopupObj->ShowPopup();
}

void DiscordPopupUIHandler::EnableRewardPopup() {
  if (discordRewardObj) discordRewardObj->ShowPopup();
}

bool DiscordPopupUIHandler::OnBack() {
  // The reward view is asked only when the invitation did not take the key, so one press closes
  // one popup.
  if (discordPopupObj && discordPopupObj->OnBack()) return true;
  return discordRewardObj && discordRewardObj->OnBack();
}

// --- The icon ------------------------------------------------------------------------------------

void DiscordPopupIcon::OnEnable() {
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &DiscordPopupIcon::OnScreenChanged));
  // The event tells only of later changes, so the current screen is applied by hand.
  InitIcon();
}

void DiscordPopupIcon::OnDisable() {
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &DiscordPopupIcon::OnScreenChanged));
}

void DiscordPopupIcon::InitIcon() {
  const MenuSystem* menu = MenuSystem::instance();
  // No menu counts as NullStateID, which hides the icon.
  OnScreenChanged(menu ? menu->currentStateID : StateID::NullStateID);
}

void DiscordPopupIcon::OnScreenChanged(StateID screen) {
  if (discordIcon) discordIcon->SetActive(screen == StateID::CitySelectionState && DiscordPopupManager::CanShowIcon());
}

void DiscordPopupIcon::OnPressDiscord() {
  PlayTapSound();
  if (DiscordPopupUIHandler* holder = DiscordPopupUIHandler::Instance()) holder->EnableDiscordPopup();
}

}  // namespace social::community
