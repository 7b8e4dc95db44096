#pragma once
// The identities of the feature icons in the menu HUD's two side columns, and
// the data asset that orders each column. The numbers are fixed: the order
// asset and every icon's HUDScrollItem hold them.

#include <vector>

enum class HUDContentSide { Left = 0, Right = 1 };

enum class ArrowDirection { None = 0, Up = 1, Down = 2 };

enum class HUDItems {
  // Left column: the running events.
  Leaderboard = 0,
  RuvaneFestival = 1,
  CarnivalChallenge = 2,
  SuperChef = 3,
  StarHaul = 4,
  ZadudUvAruzira = 5,
  StreakEvent = 6,
  RaceEvent = 7,
  MergeEvent = 8,
  VoredEvent = 9,
  KinoaEvents = 10,
  // Right column: offers and features.
  StarterPack = 101,
  EarlyUnlockIcon = 102,
  DailyQuest = 103,
  ResturantOffer = 104,
  FriendRefer = 105,
  VelmoraAd = 106,
  PostCardCollection = 107,
  ChineseOfferBtn = 108,
  GalaxyClan = 109,
  Balancy = 110,
  RollingOffers = 111,
  DailyChallenge = 112,
  NoAds = 113,
  Kinoa = 114,
  // The community popup's icon.
  Community = 115,
};

// The element types of the order lists: the same numbers as HUDItems (110 is
// named BalancyIcon here).
enum class Left_HUDItems {
  Leaderboard = 0,
  RuvaneFestival = 1,
  CarnivalChallenge = 2,
  SuperChef = 3,
  StarHaul = 4,
  ZadudUvAruzira = 5,
  StreakEvent = 6,
  RaceEvent = 7,
  MergeEvent = 8,
  VoredEvent = 9,
  KinoaEvents = 10,
};

enum class Right_HUDItems {
  StarterPack = 101,
  EarlyUnlockIcon = 102,
  DailyQuest = 103,
  ResturantOffer = 104,
  FriendRefer = 105,
  VelmoraAd = 106,
  PostCardCollection = 107,
  ChineseOfferBtn = 108,
  GalaxyClan = 109,
  BalancyIcon = 110,
  RollingOffers = 111,
  DailyChallenge = 112,
  NoAds = 113,
  Kinoa = 114,
  Community = 115,
};

// The HUD order asset (set in the scene): the icons of each column, top first.
// An icon matches an entry when the numbers are equal.
struct HUDOrderData {
  std::vector<Left_HUDItems> HUDLeftItems;
  std::vector<Right_HUDItems> HUDRightItems;
};
