#pragma once
// The social features' side of the back end.
//
// The friend referral's cloud-script function, run through the accounts'
// POST /Client/ExecuteCloudScript (player's):
//   "SendOrAskGift" {"receiver":"<inviter's PlayFab id>","giftType":"Referral",
//   "isSending":true,...} -> {"sent":true,"messageId":"<id>"} or
//   {"sent":false,"reason":"<why>"}.
// The back end decides everything that gives value: the sender is the
// session's player (a "from" in the request is ignored); the sender must be
// a new player by the back end's own record of the account's creation (an
// account made within kNewPlayerSeconds); an invitee refers once, never
// itself, and only a player the back end knows; an inviter gets at most
// kMaxReferralsPerInviter gifts. The gift goes to the inviter's inbox with
// the source "Friends", which the server sets (accounts::SendGift).
//
// The social network's own side, for its stand-in on the device: the people
// of the network and who is whose friend are authored in the content folder
// ("Social/Network.json": {"users":[{"id","first_name","last_name",
// "gender","age_range":{"min","max"},"picture"}],"friends":[["<id>","<id>"],
// ...]}, read at each start; without it the network has nobody). Player
// routes, answered in the PlayFab envelope:
//   POST /Social/Me {"networkId":"<id>"}: the session's player is that
//     network user (the first player to name a user keeps it: another
//     player naming it answers 409 NetworkUserTaken) and answers the
//     network's "/me" fields: {"id","name","gender","age_range",
//     "friends":{"data":[{"id","name"},...]}}, the friends being those who
//     play (a network user some player is); "friends" is left out when none
//     does.
//   POST /Social/AppRequests {"message","title","data"}: an invitation of
//     the player's friends who do not play yet; each recipient is recorded
//     once per request -> {"request":"<id>","to":"<id>,<id>"}, or
//     {"request":"<id>"} with no "to" when every friend plays already.
//   POST /Social/Scores {"score":"<10 digits>"}: the player's progress
//     score, kept for its network user -> {"stored":true}.
//   POST /Social/FriendScores {}: the friends who play, as the network's
//     "me/friends" fields: {"data":[{"id","first_name","last_name",
//     "picture":{"data":{"url"}},"scores":{"data":[{"score"}]}}]}; a friend
//     with no score has no "scores". Only the caller's friends are listed.
//     A user's "picture" is its authored secure address ("https://..."),
//     else this server's picture of the user below (empty while the content
//     folder has no pictures).
// Public route (as the network's picture host is):
//   GET /Social/Pictures/<id>.png: a network user's profile picture, one of
//     the PNGs under the content folder's "Social/Pictures/", chosen by the
//     id (read at each start); 404 for an id that is not a network user's.

#include <cstdint>
#include <vector>

#include "platform/backend/BackendModule.h"
#include "platform/backend/accounts/AccountsModule.h"

namespace platform::backend::social {

constexpr const char* kSendOrAskGift = "SendOrAskGift";
constexpr const char* kFriendsSource = "Friends";
constexpr std::int64_t kNewPlayerSeconds = 24 * 3600;
constexpr int kMaxReferralsPerInviter = 10;
constexpr const char* kNetworkFile = "Social/Network.json";
constexpr const char* kMePath = "/Social/Me";
constexpr const char* kAppRequestsPath = "/Social/AppRequests";
constexpr const char* kScoresPath = "/Social/Scores";
constexpr const char* kFriendScoresPath = "/Social/FriendScores";
constexpr const char* kPicturesPath = "/Social/Pictures/{file}";
constexpr const char* kPicturesFolder = "Social/Pictures";
// The most friends the network's "/me" lists.
constexpr int kFriendsLimit = 100;

// The referral records', the network's people and the invitations' tables.
BackendModule Module();
// The functions the accounts' ExecuteCloudScript runs for this module.
std::vector<accounts::CloudScriptFunction> CloudScriptFunctions();

}  // namespace platform::backend::social
