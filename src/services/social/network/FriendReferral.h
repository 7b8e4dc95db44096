#pragma once
// The friend referral. An invitation link carries the inviter's PlayFab id;
// a player who starts the game for the first time through one asks the back
// end (its cloud-script function "SendOrAskGift", through the gift service)
// to send the inviter a referral gift, and once the back end has sent it is
// given 3 gems later. The inviter's gifts come through
// the inbox, each claimed once by its message id and kept on the device until
// the reward popup pays gemRewardPerPlayer gems a friend, for at most ten
// friends. The back end decides who counts: the client only sends the
// invitation's inviter and claims what the inbox holds.
//
// An invitation reaches the desktop game as the link's query in the
// environment variable TARVELLO_REFERRAL_LINK.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "services/social/referral/GiftApiHandler.h"

namespace social::network {

constexpr const char* kReferralLinkVariable = "TARVELLO_REFERRAL_LINK";
constexpr const char* kReferralLinkBase = "https://tarvello.example/invite?source=friend";
constexpr int kFriendLimit = 10;
constexpr int kGemRewardPerPlayer = 3;
constexpr int kInviteeGems = 3;

class FriendReferFeature {
 public:
  FriendReferFeature();
  ~FriendReferFeature();
  FriendReferFeature(const FriendReferFeature&) = delete;
  FriendReferFeature& operator=(const FriendReferFeature&) = delete;

  // The link's query split at '&': its second piece's "name=value". A query
  // without a second piece, or a piece without '=', gives nothing.
  static std::map<std::string, std::string> GetLinkData(std::string_view linkQuery);
  // This player's invitation link, naming it as the inviter; empty before the
  // PlayFab login gave an id.
  static std::string InviteLink();

  // An invitation arrived: once PlayFab has logged in, a new player sends
  // the inviter's gift.
  void ReceiveLink(const std::string& linkQuery);
  // The inbox's claimed "Friends" gift, kept until it is rewarded; false
  // (the gift waits in the inbox) when it cannot be kept.
  bool ApplyReferralGift(const std::string& giftJson);

  // The seventh level of the first street holds a star.
  static bool ProgressGatePasses();
  // Friends waiting to be rewarded; 0 once ten have been.
  static int PendingFriends();
  // City map: the inviter's waiting friends queue the reward popup.
  void GetGiftData();
  // The inviter's reward: pays the waiting friends' gems once and counts them.
  void DisplayRewardPopup();
  // The invitee's reward: its 3 gems once.
  void OpenFriendReferReceiverRewardPopup();
  // Map entries: the button's flag, the invitee's reward and the automatic popup.
  void CheckForFriendRefActivation();

  bool PlayerJoinedThroughInvite() const;
  void set_PlayerJoinedThroughInvite(bool value);
  bool DisplayRewardPopupForReceiver() const;
  // The result screen's count of finished street levels.
  void set_playedLevel(int value);
  int LevelsPlayed() const;
  void set_LevelsPlayed(int value);

 private:
  void OnPlayfabLogin(bool ok);
  void SetShortLinkUses(const std::map<std::string, std::string>& linkData);
  void GiveRewardForGettingInvited();
  void CheckIfAutoPopUpToBeShowed();

  engine::Delegate<bool> listener_;
  std::string pendingLink_;
  referral::GiftApiHandler gifts_;
  // Gone with the feature: a send answered after it is dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace social::network
