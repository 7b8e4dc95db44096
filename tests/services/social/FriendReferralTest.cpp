// The friend referral on the device: the invitation link's data (a link
// without a second piece or without '=' gives none), the inbox's referral
// gifts kept once by message id, the inviter's reward paid once for the
// waiting friends and counted, the limit of ten, the progress gate, and the
// invitee's 3 gems, once, also for an invitee who is an inviter too.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/popups/PopUpManager.h"
#include "services/social/SocialTestKit.h"
#include "services/social/network/FriendReferral.h"
#include "services/social/network/ReferralKeys.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using social::network::FriendReferFeature;

// The parts are joined without escaping, so an id must hold no quote or backslash. Only the
// message id tells two gifts of one sender apart.
std::string Gift(const std::string& messageId, const std::string& from) {
  return R"({"messageId":")" + messageId + R"(","giftSource":"Friends","from":")" + from +
         R"(","giftName":"Referral"})";
}

class FriendReferralTest : public social_kit::SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    Global::IsFriendReferFeatureOn = true;
    // Stars at this index are what the progress gate reads; a test closes the gate by setting them
    // to 0.
    Global::starsAchievedPerLevel[6] = 2;
  }
  int Gems() { return GameManagerWallet::Balance(contracts::Currency::Gems); }
  FriendReferFeature& referral() { return service.referral(); }
};

TEST_F(FriendReferralTest, TheLinksSecondPieceNamesTheInviter) {
  using Data = std::map<std::string, std::string>;
  // The link is split at '&' and only its second piece is read, so "more=1" in third place is
  // ignored and a lone "playfabID=ABC" gives nothing. An '=' with no name before it gives nothing
  // either.
  const std::pair<const char*, Data> cases[] = {
      {"https://tarvello.example/invite?source=friend&playfabID=ABC", {{"playfabID", "ABC"}}},
      {"a&playfabID=ABC&more=1", {{"playfabID", "ABC"}}},
      {"playfabID=ABC", {}},
      {"a&playfabID", {}},
      {"a&=ABC", {}},
      {"", {}},
  };
  for (const auto& [link, data] : cases) EXPECT_EQ(FriendReferFeature::GetLinkData(link), data) << link;
}

TEST_F(FriendReferralTest, TheInvitersWaitingFriendsArePaidOnceAndCounted) {
  EXPECT_TRUE(service.ApplyFriendReferGift(Gift("gift-1", "F1")));
  EXPECT_TRUE(service.ApplyFriendReferGift(Gift("gift-1", "F1"))) << "a gift kept already is not refused";
  EXPECT_TRUE(service.ApplyFriendReferGift(Gift("gift-2", "F2")));
  EXPECT_FALSE(service.ApplyFriendReferGift("not json"));
  // Four calls leave two friends: the repeated gift-1 counts once and the unreadable text is not
  // kept.
  EXPECT_EQ(FriendReferFeature::PendingFriends(), 2);

  // Reads the kept gifts and switches the inviter's popup on; the receiver's popup stays off
  // because this player did not join through an invite.
  service.GetGiftData();
  EXPECT_TRUE(PopUpManager::IsFriendReferRewardPopupEnabledForUser());
  EXPECT_FALSE(service.DisplayRewardPopupForReceiver());
  const int before = Gems();
  service.DisplayRewardPopup();
  EXPECT_EQ(Gems(), before + 2 * social::network::kGemRewardPerPlayer);
  // The payout leaves two marks: the joined count grows by the friends paid for, and no gift data
  // is left waiting.
  EXPECT_EQ(social::network::kTotalNoOfPlayersJoined.GetInt(), 2);
  EXPECT_EQ(Global::FriendReferRewardData(), "");

  // After a restart nothing is paid again.
  StartRun();
  service.DisplayRewardPopup();
  EXPECT_EQ(Gems(), before + 2 * social::network::kGemRewardPerPlayer);
}

TEST_F(FriendReferralTest, NoFriendCountsPastTheLimitOrBeforeTheProgressGate) {
  service.ApplyFriendReferGift(Gift("gift-1", "F1"));
  Global::starsAchievedPerLevel[6] = 0;
  service.GetGiftData();
  EXPECT_FALSE(PopUpManager::IsFriendReferRewardPopupEnabledForUser());

  Global::starsAchievedPerLevel[6] = 1;
  // With the joined count at the limit there is no room for another friend, so the waiting gift-1
  // counts as 0 pending.
  social::network::kTotalNoOfPlayersJoined.SetInt(social::network::kFriendLimit);
  EXPECT_EQ(FriendReferFeature::PendingFriends(), 0);
  service.GetGiftData();
  EXPECT_FALSE(PopUpManager::IsFriendReferRewardPopupEnabledForUser());
  const int before = Gems();
  // Called directly, although the popup is not enabled: the payout must hold to the limit by
  // itself.
  service.DisplayRewardPopup();
  EXPECT_EQ(Gems(), before);
  service.CheckForFriendRefActivation();
  EXPECT_FALSE(Global::canEnableFriendsRefIcon());
}

TEST_F(FriendReferralTest, TheInviteeIsGivenItsGemsOnce) {
  service.set_PlayerJoinedThroughInvite(true);
  // Uses up the joined-through-invite flag and marks the receiver's popup for display in its
  // place.
  service.CheckForFriendRefActivation();
  EXPECT_FALSE(service.PlayerJoinedThroughInvite());
  EXPECT_TRUE(service.DisplayRewardPopupForReceiver());
  EXPECT_TRUE(PopUpManager::IsFriendReferRewardPopupEnabledForUser());
  const int before = Gems();
  service.OpenFriendReferReceiverRewardPopup();
  // The second opening must add nothing, so the balance grows by a single invitee reward.
  service.OpenFriendReferReceiverRewardPopup();
  EXPECT_EQ(Gems(), before + social::network::kInviteeGems);
}

TEST_F(FriendReferralTest, AnInviteeWhoIsAnInviterTooGetsItsOwnGemsWithTheFriends) {
  service.set_PlayerJoinedThroughInvite(true);
  service.ApplyFriendReferGift(Gift("gift-1", "F1"));
  const int before = Gems();
  // No activation call comes first, so the invite flag is still set. This one call pays for the
  // one waiting friend, adds the player's own invitee gems and clears the flag.
  service.DisplayRewardPopup();
  EXPECT_EQ(Gems(), before + social::network::kGemRewardPerPlayer + social::network::kInviteeGems);
  EXPECT_FALSE(service.PlayerJoinedThroughInvite());
}

}  // namespace
