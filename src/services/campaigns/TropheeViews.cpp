/*
 * Drives the programme's badges and its reward notice. A handler asks CampaignsService to publish
 * badge states, hears the answer as a signal, and switches its objects when the signal names its
 * own placement. The notice is one registered object that Instance() finds, Show fills and OnClose
 * hides, once the service's reward handler accepts the close. The service may be absent, so its
 * users test for null.
 */
#include "services/campaigns/TropheeViews.h"

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopupStacking.h"
#include "contracts/Campaigns.h"
#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "contracts/Sound.h"
#include "core/signals/SignalManager.h"
#include "core/singletons/PlainSingleton.h"
#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "services/campaigns/CampaignsService.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace Corvane::Tarvello::Trophee {
namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

// The cast gives null when the registered Campaigns is of another type.
campaigns::CampaignsService* ProgrammeService() {
  return dynamic_cast<campaigns::CampaignsService*>(&contracts::Get<contracts::Campaigns>());
}

// A function-local static, built on first use and shared by Instance, Awake and OnDestroy.
engine::Ref<TropheeRewardView>& RegisteredNotice() {
  static engine::Ref<TropheeRewardView> holder;
  return holder;
}

}  // namespace

// --- The badges ----------------------------------------------------------------------------------

void TropheeGratificationHandler::OnEnable() {
  placementId = gameObject()->name();
  // The name is stored and the subscription made before the badges are requested, so an answer
  // sent during that call still matches this handler.
  Hub::Me().SubscribeSignal<OnTropheeGratificationUpdated>(this,
                                                           &TropheeGratificationHandler::OnTropheeGratificationUpdate);
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &TropheeGratificationHandler::OnStateChanged));
  if (campaigns::CampaignsService* service = ProgrammeService()) service->PublishProgrammeBadges();
}

void TropheeGratificationHandler::OnDisable() {
  Hub::Me().UnsubscribeSignal<OnTropheeGratificationUpdated>(
      this, &TropheeGratificationHandler::OnTropheeGratificationUpdate);
  // The delegate is built afresh from the same object and method as in OnEnable; the pair has to
  // stay the same in both places.
  MenuSystem::OnStateChanged.Remove(
      engine::Delegate<StateID>::Bind(this, &TropheeGratificationHandler::OnStateChanged));
  // Hidden last, when no signal or state change can light the badges again.
  SetGratification(false);
}

void TropheeGratificationHandler::OnStateChanged(StateID) {
  // The new state is not looked at here; the service publishes again and the badges follow its
  // signal.
  if (campaigns::CampaignsService* service = ProgrammeService()) service->PublishProgrammeBadges();
}

void TropheeGratificationHandler::OnTropheeGratificationUpdate(const OnTropheeGratificationUpdated& signal) {
  // A signal for "LevelSelection" leaves the handler on "ExteriorScreen" as it was.
  if (signal.placement == placementId) SetGratification(signal.val);
}

void TropheeGratificationHandler::SetGratification(bool val) {
  for (engine::Ref<engine::GameObject>& badge : gratificationObjs)
    if (engine::GameObject* go = badge.get(); engine::IsAlive(go) && go->activeSelf() != val) go->SetActive(val);
}

void TropheeGratificationHandler::OnPressBadge() {
  contracts::Get<contracts::Sound>().PlayButtonTap();
  if (campaigns::CampaignsService* service = ProgrammeService()) service->ClaimProgrammeReward(placementId);
}

// --- The notice ----------------------------------------------------------------------------------

TropheeRewardView* TropheeRewardView::Instance() {
  // Built hidden, it wakes only once shown: found the first time it is asked for.
  if (!RegisteredNotice()) RegisteredNotice() = engine::FindObjectOfType<TropheeRewardView>(/*includeInactive=*/true);
  return RegisteredNotice().get();
}

void TropheeRewardView::Awake() {
  // Instance() may have registered this very object before it woke, so only a different registered
  // notice makes this one a duplicate.
  if (RegisteredNotice() && RegisteredNotice().get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  RegisteredNotice() = this;
}

void TropheeRewardView::OnDestroy() {
  // A duplicate destroyed by Awake must not unregister the notice that stays.
  if (RegisteredNotice().get() == this) RegisteredNotice() = nullptr;
}

std::string TropheeRewardView::NoticeText(const std::vector<contracts::RewardsData>& rewards) {
  std::string list;
  for (const contracts::RewardsData& reward : rewards) {
    if (!list.empty()) list += ", ";
    // Types other than coins and gems have no translation key and show their type name.
    const char* key = reward.rewardType == contracts::RewardDataType::Coins  ? "storeCoinPacks"
                      : reward.rewardType == contracts::RewardDataType::Gems ? "storeGemPacks"
                                                                             : nullptr;
    list += std::to_string(reward.rewardValue) + " " +
            (key ? Localization::Get(key) : contracts::RewardDataTypeName(reward.rewardType));
  }
  return engine::Format(Localization::Get("tropheeYouEarned"), list);
}

void TropheeRewardView::Show(const std::vector<contracts::RewardsData>& rewards) {
  // The text is set before the object is switched on, so the notice does not appear with an
  // earlier reward's text.
  if (rewardInfo) rewardInfo->set_text(NoticeText(rewards));
  gameObject()->SetActive(true);
}

void TropheeRewardView::OnClose() {
  campaigns::CampaignsService* service = ProgrammeService();
  // A second press stops here, so the sound and the level-up are not repeated.
  if (!service || !service->TropheeReward().OnClose()) return;
  gameObject()->SetActive(false);
  contracts::Get<contracts::Sound>().PlaySFX("SFX_REWARD_CLAIM", false);
  // The grant held the counters back until now.
  contracts::Get<contracts::MainMenu>().set_dontUpdateHUD(false);
  PlayerExperience::CalculatePlayerExperience();
  if (Global::isPlayerLevelUp()) contracts::Get<contracts::MainMenu>().ShowPlayerLevelUp();
}

bool TropheeRewardView::OnBack() {
  // False means the press was not taken by the notice, for instance because another popup covers
  // it.
  if (!IsPopupActive() || MenuSystem::isBackDisabled || popups::IsUnderAnotherPopup(gameObject())) return false;
  OnClose();
  return true;
}

}  // namespace Corvane::Tarvello::Trophee
