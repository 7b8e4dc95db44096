/*
 * Rules on when the community popup, its icon and its joining reward may surface, from the remote
 * record and the saved progress. Both are read afresh for each question, so a changed record or a
 * restored progress counts from the next call. A change to the progress is a read, one field set
 * and a SetProgress. The reward moves through saved flags: join pressed, then ready, then claimed.
 * No view is opened from here; a flag is raised on PopUpManager and its queue is told to gather
 * again.
 */
#include "services/social/community/Community.h"

#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "core/net/LLServerDateTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/social/SocialKeys.h"
#include "services/social/SocialSettings.h"
#include "state/experience/PlayerExperience.h"

namespace social::community {
namespace {

constexpr const char* kRewardTracking = "discord_reward";

int64_t ServerSecondsNow() { return LLUtilities::ServerDateTime::Now().ToUnixTimeSeconds(); }

// Raise the PopUpManager flag before calling this, so that the new gathering can find it. Without
// a queue instance nothing is gathered.
void RegatherQueue() {
  if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
}

}  // namespace

// --- The record ----------------------------------------------------------------------------

DiscordPopupFirebaseDataHandler::DiscordPopupFirebaseDataHandler()
    : RemoteConfigRecordHandler(std::string(kDiscordFirebaseData.name)) {}

DiscordPopupFirebaseData DiscordPopupFirebaseDataHandler::Current() {
  // A handler that is missing or of another type makes the cast null, and the default record keeps
  // the feature off.
  auto handler = std::dynamic_pointer_cast<DiscordPopupFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::DiscordPopupFirebaseDataHandler>());
  return handler ? handler->discordPopupFirebaseData() : DiscordPopupFirebaseData{};
}

void DiscordPopupFirebaseDataHandler::Register() {
  ::DependencyResolver::Register<::DiscordPopupFirebaseDataHandler, DiscordPopupFirebaseDataHandler>();
}

// --- The progress ----------------------------------------------------------------------------

DiscordPopupProgress DiscordPopupManager::Progress() {
  const std::string text = kDiscordPopupProgress.GetString();
  // Nothing saved yet means a new player and does not deserve the warning below.
  if (text.empty()) return {};
  std::optional<DiscordPopupProgress> parsed = engine::FromJson<DiscordPopupProgress>(text);
  if (!parsed) {
    // Kept as it is: a later good write replaces it, nothing is lost by reading.
    engine::Log::Warning("[Community] the saved progress does not read; it counts as a new player's");
    return {};
  }
  return *parsed;
}

void DiscordPopupManager::SetProgress(const DiscordPopupProgress& progress) {
  kDiscordPopupProgress.SetString(engine::ToJson(progress));
  engine::PlayerPrefs::Save();
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

bool DiscordPopupManager::RestoreProgress(const std::string& json) {
  // Parsed only as a check; the text itself is stored, past SetProgress, which would send the
  // restored copy straight back up.
  if (!engine::FromJson<DiscordPopupProgress>(json)) {
    engine::Log::Warning("[Community] the cloud copy's progress does not read; the device's is kept");
    return false;
  }
  kDiscordPopupProgress.SetString(json);
  return true;
}

bool DiscordPopupManager::IsPlayerReachedXP() {
  return PlayerExperience::PL() >= DiscordPopupFirebaseDataHandler::Current().unlockAtXp;
}

bool DiscordPopupManager::IsLastSeenCooldownEnded() {
  if (!MenuSystem::CheckInternetConnection()) return false;
  const DiscordPopupProgress progress = Progress();
  if (progress.lastSeen == 0) return true;
  // With the default 24 minutes, 1440 seconds since the last showing give exactly 24.0 and still
  // wait; 1441 give 24.02 and pass.
  const double minutes = static_cast<double>(ServerSecondsNow() - progress.lastSeen) / 60.0;
  return static_cast<float>(minutes) > DiscordPopupFirebaseDataHandler::Current().autopopupCoolDown;
}

bool DiscordPopupManager::CanShowAutoPopup() {
  const DiscordPopupFirebaseData config = DiscordPopupFirebaseDataHandler::Current();
  const DiscordPopupProgress progress = Progress();
  // Once join is pressed the popup no longer surfaces by itself, rewarded or not.
  return MenuSystem::CheckInternetConnection() && config.enableFeature && config.canSurfaceAutoPopup &&
         IsPlayerReachedXP() && !progress.isUserAttempted && !progress.isRewardClaimed && IsLastSeenCooldownEnded();
}

bool DiscordPopupManager::CanShowIcon() {
  const DiscordPopupFirebaseData config = DiscordPopupFirebaseDataHandler::Current();
  // Progress plays no part, so the icon still leads to the popup after joining or claiming.
  return config.enableFeature && config.canShowDiscordIcon && IsPlayerReachedXP();
}

void DiscordPopupManager::CheckAndEnablePopup() {
  if (!CanShowAutoPopup()) return;
  PopUpManager::set_IsDiscordPopupEnableForUser(true);
  RegatherQueue();
}

void DiscordPopupManager::CheckAndEnableRewardPopup() {
  const DiscordPopupProgress progress = Progress();
  if (progress.isRewardClaimed || !progress.canRewardBeClaimed || !progress.isUserAttempted) return;
  PopUpManager::set_IsDiscordRewardEnableForUser(true);
  RegatherQueue();
}

void DiscordPopupManager::SetLastShownPopup() {
  // Offline the stamp is skipped and lastSeen keeps its former value.
  if (!MenuSystem::CheckInternetConnection()) return;
  DiscordPopupProgress progress = Progress();
  progress.lastSeen = ServerSecondsNow();
  SetProgress(progress);
}

void DiscordPopupManager::SetUserAttempted() {
  DiscordPopupProgress progress = Progress();
  progress.isUserAttempted = true;
  SetProgress(progress);
}

void DiscordPopupManager::SetRewardIsReady() {
  DiscordPopupProgress progress = Progress();
  // Readiness reported before join was pressed is dropped, not remembered.
  if (!progress.isUserAttempted) return;
  progress.canRewardBeClaimed = true;
  SetProgress(progress);
  // Must follow the save, since the check reads the progress back from storage.
  CheckAndEnableRewardPopup();
}

void DiscordPopupManager::SetRewardClaimed() {
  DiscordPopupProgress progress = Progress();
  progress.isRewardClaimed = true;
  SetProgress(progress);
}

bool DiscordPopupManager::ClaimDiscordRewards() {
  const DiscordPopupProgress progress = Progress();
  if (!progress.canRewardBeClaimed || progress.isRewardClaimed) return false;
  const std::string rewardId = DiscordPopupFirebaseDataHandler::Current().rewardID;
  contracts::Rewards& rewards = contracts::Get<contracts::Rewards>();
  std::vector<contracts::RewardsData> list = rewards.GetRewardData(rewardId);
  // Left before anything is marked, so the claim can be tried again once the tables know the id.
  if (list.empty()) {
    engine::Log::Warning("[Community] the reward tables hold no reward \"" + rewardId +
                         "\"; nothing is granted and the reward stays unclaimed");
    return false;
  }
  for (contracts::RewardsData& reward : list) reward.trackingValue = kRewardTracking;
  // Claimed and on disk before the payment: a kill between the two loses
  // this one grant rather than paying it again on every start.
  SetRewardClaimed();
  rewards.GiveRewards(list, /*dontUpdateHud=*/false, engine::Vector3{}, /*trackAnalytics=*/true, 1);
  return true;
}

bool DiscordPopupManager::IsLinkFromDiscord(const std::string& linkQuery) {
  engine::Log::Info("Discord GetLinkData Called");
  std::vector<std::string> parts(1);
  for (char c : linkQuery) {
    if (c == '=')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  // Exactly one '=' with any name before it: "ref=discord" passes, "ref=discord&x=1" splits into
  // three parts and fails, and "ref=Discord" fails on case.
  return parts.size() == 2 && parts[1] == "discord";
}

std::string DiscordPopupManager::InviteLink() {
  const std::string fromRecord = DiscordPopupFirebaseDataHandler::Current().discordServerUrl;
  // May still be empty when the packaged settings name no link either, so the caller has to test
  // it.
  return fromRecord.empty() ? PackagedLinks().communityInviteUrl : fromRecord;
}

}  // namespace social::community
