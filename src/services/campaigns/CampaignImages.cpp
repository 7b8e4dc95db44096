/*
 * Fetches campaign pictures one at a time, keeps them in memory, and builds the badges for reward
 * lists. DownloadImage only queues an address, so a Pump must follow; Pump starts the front one,
 * Store files the answer, and the fetch callback pumps again until the queue is empty. The maps
 * use two keys: pictures go by file name, running requests by address.
 */
#include "services/campaigns/CampaignImages.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "services/campaigns/CampaignHandlers.h"

namespace campaigns {
namespace {

std::unique_ptr<KinoaImageDownloadHandler>& Slot() {
  static std::unique_ptr<KinoaImageDownloadHandler> handler;
  return handler;
}

}  // namespace

KinoaImageDownloadHandler::KinoaImageDownloadHandler()
    : timeOutDuration(KinoaFirebaseHandler::Current().timeOutDuration) {
  // The time-out is taken once, when the handler is built; a record that arrives later does not
  // change the fetcher's here.
  fetcher_.set_seconds(timeOutDuration);
}

std::string KinoaImageDownloadHandler::GetFileName(std::string_view url) {
  if (url.empty()) return {};
  // The hash gives 64 hex digits, so a name has 68 characters and none of the address's slashes or
  // query marks. The ending is ".png" whatever the address ends in.
  return engine::crypto::Sha256Hex(url) + ".png";
}

void KinoaImageDownloadHandler::DownloadImage(const std::string& url) {
  if (url.empty()) return;
  const std::string fileName = GetFileName(url);
  if (fileName.empty() || cachedSprites_.count(fileName)) return;
  if (downloadingUrls_.count(url)) return;
  if (std::find(downloadQueue_.begin(), downloadQueue_.end(), url) != downloadQueue_.end()) return;
  downloadQueue_.push_back(url);
  // Marked when queued, not when the fetch starts, so a second request is dropped both while
  // waiting and while loading.
  downloadingUrls_.insert(url);
}

// Only looks: a miss does not queue a download.
std::optional<CampaignPicture> KinoaImageDownloadHandler::TryGetSprite(std::string_view url) const {
  if (url.empty()) return std::nullopt;
  const std::string fileName = GetFileName(url);
  if (fileName.empty()) return std::nullopt;
  auto it = cachedSprites_.find(fileName);
  if (it == cachedSprites_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> KinoaImageDownloadHandler::NextDownload() {
  if (downloadQueue_.empty()) return std::nullopt;
  std::string url = std::move(downloadQueue_.front());
  downloadQueue_.pop_front();
  // Whoever takes an address must finish with Store, or this flag stays set and Pump starts
  // nothing more.
  isDownloading = true;
  return url;
}

void KinoaImageDownloadHandler::Store(const std::string& url, std::optional<CampaignPicture> picture) {
  // Done for a failed picture too; otherwise DownloadImage would keep dropping the address.
  downloadingUrls_.erase(url);
  isDownloading = false;
  if (!picture) {
    engine::Log::Warning("[Kinoa] A campaign picture did not arrive; it may be asked for again");
    return;
  }
  // Filed before onArrived runs, so the listener can already get the picture from TryGetSprite.
  cachedSprites_[GetFileName(url)] = std::move(*picture);
  if (onArrived) onArrived(url);
}

void KinoaImageDownloadHandler::Pump() {
  if (isDownloading) return;
  std::optional<std::string> url = NextDownload();
  if (!url) return;
  const std::string address = *url;
  // The fetcher keeps its answers for its own life, which is this handler's.
  fetcher_.Load(GetFileName(address), address, [this, address](const engine::SpritePtr& sprite) {
    std::optional<CampaignPicture> picture;
    if (sprite)
      picture = CampaignPicture{sprite->name(), static_cast<int>(sprite->rect().width),
                                static_cast<int>(sprite->rect().height), sprite};
    Store(address, std::move(picture));
    // Must follow Store, which clears isDownloading; before it, Pump would return at once. A
    // failed picture also gets here, so it does not hold up the queue.
    Pump();
  });
}

KinoaImageDownloadHandler& ImageDownloadHandler() {
  if (!Slot()) Slot() = std::make_unique<KinoaImageDownloadHandler>();
  return *Slot();
}

// References given out earlier end here; the next ImageDownloadHandler call builds a new handler.
void ResetImagesForTests() { Slot().reset(); }

bool HasBadge(contracts::RewardDataType type) {
  using T = contracts::RewardDataType;
  return type == T::Coins || type == T::Gems || type == T::CoinMultiplier || type == T::XPMultiplier ||
         type == T::NoAds;
}

std::string BadgeText(const contracts::RewardsData& reward) {
  using T = contracts::RewardDataType;
  if (reward.rewardType == T::NoAds) return "No Ads";
  const bool multiplier = reward.rewardType == T::CoinMultiplier || reward.rewardType == T::XPMultiplier;
  // 500 coins read "500"; a coin multiplier of 2 reads "2X".
  return std::to_string(reward.rewardValue) + (multiplier ? "X" : "");
}

std::vector<RewardBadge> RewardBadges(const std::vector<contracts::RewardsData>& rewards) {
  std::vector<RewardBadge> badges;
  for (const contracts::RewardsData& reward : rewards) {
    // Tested before the type, so a zero reward is dropped without a warning, NoAds included. The
    // result can be shorter than the input, so indexes need not match.
    if (reward.rewardValue == 0) continue;
    if (!HasBadge(reward.rewardType)) {
      engine::Log::Warning(std::string("No prefab found for resource key: ") +
                           contracts::RewardDataTypeName(reward.rewardType));
      continue;
    }
    badges.push_back({reward.rewardType, BadgeText(reward)});
  }
  return badges;
}

}  // namespace campaigns
