#pragma once
// What the cloud snapshot asks of the features built on top of the player
// state, beyond ProgressionLinks.h and GlobalLinks.h (the payer type). Each is
// an engine service installed by its feature; while one is absent its values
// read as a fresh player's (false, 0, nothing).

#include <optional>
#include <string>

#include "state/snapshot/PBGameData.h"

// The mission list (NewMissionManager._newMissionLIst).
class NewMissionManagerLink {
 public:
  virtual ~NewMissionManagerLink() = default;
  // Missions of a street; nothing when the list has no entry for it.
  virtual std::optional<int> missionCount(int street) = 0;
};

// The store screen's saved social rewards (StoreMenuState).
class StoreMenuStateLink {
 public:
  virtual ~StoreMenuStateLink() = default;
  virtual bool isFBPageLiked() = 0;
  virtual bool fbLikePopShown() = 0;
  virtual bool isTwitterFollowed() = 0;
  virtual bool twitterFollowedPopShown() = 0;
};

// ChineseNewYearEvent.OfferBuyCounterDuringChineseEvent.
class ChineseNewYearEventLink {
 public:
  virtual ~ChineseNewYearEventLink() = default;
  virtual int OfferBuyCounterDuringChineseEvent() = 0;
};

// Promotion.IsDownloaded.
class PromotionLink {
 public:
  virtual ~PromotionLink() = default;
  virtual bool IsDownloaded() = 0;
};

// The store's saved purchase history (Purchaser.IapData).
class PurchaserLink {
 public:
  virtual ~PurchaserLink() = default;
  virtual IapData iapData() = 0;
};
