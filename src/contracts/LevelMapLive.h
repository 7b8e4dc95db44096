#pragma once
// The level map's live side: what its later features add to the map (the
// interstitials and onboarding prompts, the carnival and seasonal tracks, the
// item-unlock badges, the daily-challenge and party-bus hooks, friends, the
// league marker and golden key, the popup checks, the countdowns and their
// rows of the back key). Without it nothing happens, checks answer false and
// no row takes the back key.

namespace contracts {

class LevelMapLive {
 public:
  virtual ~LevelMapLive() = default;

  // The event tracks: each shows its track on entering (lights, colours,
  // stars and pointers, the screen, the drawing, the completion particles).
  virtual void CheckChallengeCompleted() {}
  virtual void ShowChallengeTrack() {}
  virtual void ShowSeasonalTrack() {}

  // Item-unlock badges of the street.
  virtual void SetItemUnlockUI(int /*street*/) {}

  // Friends, league marker and golden key.
  virtual void SetFriendUI() {}
  virtual void SetLeaderboardIcon() {}
  virtual void DisableLbIcon() {}
  virtual void OnGoldenKeyPurchased() {}

  // Countdowns: the location discount of a street, and the carnival
  // countdown of the current street when a street's challenge timer is
  // stored and the countdown is not running yet.
  virtual void ShowLocationDiscountPopUp(int /*street*/) {}
  virtual void StartChallengeCountdowns() {}
};

}  // namespace contracts
