#pragma once
// The campaign pictures and reward badges.
//
// KinoaImageDownloadHandler keeps the run's campaign pictures by a key made
// from the picture's address: the SHA-256 of its UTF-8 bytes in 64 lower-case
// hex digits and ".png" (68 characters for any address; addresses that differ
// only in letter case get different keys). The key is the only name a
// picture is ever kept under: an address never becomes a file or cache path.
// DownloadImage queues an address once, whether it is cached, queued or in
// flight, and the queue is drained one picture at a time through the shared
// picture fetcher (images::RemoteImages: bounded by the campaign record's
// download time and in bytes, a PNG only, its disk copy named from a hash of
// the address); each picture that arrives is kept under its key and named to
// onArrived. A failed fetch leaves the views' own pictures and may be asked
// for again.
//
// RewardBadges is the badge row of an offer (KinoaResourceSpawner): one badge
// per reward with a value, in list order; a reward type that has no badge is
// logged and skipped.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Rewards.h"
#include "engine/render/Sprite.h"
#include "services/images/RemoteImages.h"

namespace campaigns {

// A picture as the views draw it: the sprite name it is registered under.
struct CampaignPicture {
  std::string spriteName;
  int width = 0;
  int height = 0;
  engine::SpritePtr sprite;
};

class KinoaImageDownloadHandler {
 public:
  // The campaign record's download time (seconds) at the moment it is made.
  KinoaImageDownloadHandler();

  // Empty for an empty address; else the digest key described above.
  static std::string GetFileName(std::string_view url);

  void DownloadImage(const std::string& url);
  // The cached picture for the address; nothing when never fetched.
  std::optional<CampaignPicture> TryGetSprite(std::string_view url) const;

  // The worker's side: the next address to fetch (marked as fetching), and
  // the fetched picture (or nothing for a failed fetch, which may be asked
  // again later).
  std::optional<std::string> NextDownload();
  void Store(const std::string& url, std::optional<CampaignPicture> picture);
  // Starts the next queued fetch when none runs.
  void Pump();

  // Told the address of each picture that arrived.
  std::function<void(const std::string& url)> onArrived;

  bool isDownloading = false;
  float timeOutDuration = 10.0f;
  const std::deque<std::string>& downloadQueue() const { return downloadQueue_; }

 private:
  std::map<std::string, CampaignPicture> cachedSprites_;
  std::deque<std::string> downloadQueue_;
  std::set<std::string> downloadingUrls_;
  images::RemoteImages fetcher_{"KinoaImages"};
};

// The run's handler, made on first use.
KinoaImageDownloadHandler& ImageDownloadHandler();
void ResetImagesForTests();

struct RewardBadge {
  contracts::RewardDataType type = contracts::RewardDataType::Coins;
  std::string text;
};

// The types that have a badge: coins, gems, the two multipliers and no ads.
bool HasBadge(contracts::RewardDataType type);
// "250" for coins and gems, "2X" for a multiplier, "No Ads".
std::string BadgeText(const contracts::RewardsData& reward);
// Rewards worth 0 are skipped; a type without a badge logs
// "No prefab found for resource key: <type>" and is skipped.
std::vector<RewardBadge> RewardBadges(const std::vector<contracts::RewardsData>& rewards);

}  // namespace campaigns
