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
//
// Web payments. The web packs are authored in the content folder
// ("Social/WebPacks.json": {"host":"https://...","IAP":[{"coinpack_coins",
// "coinpack_gems","coinpack_price","gempack_coins","gempack_gems",
// "gempack_price"},...]}, entry n for coin pack n and gem pack n, counts as
// numbers or decimal texts, read at each start); a pack's product page is
// "<host>/third/opengraph/coinpack<n>.html" (gempack<n>). Player routes:
//   POST /Social/Payments {"product":"<page>","quantity":1}: stands in for
//     the network's record of a payment the player made in its dialog; a pack
//     without a price is refused (400 NotForSale) before anything is paid ->
//     {"payment_id","status":"completed","signed_request":"<sig>.<payload>"},
//     the payload Base64 JSON {"algorithm","payment_id","user_id","product",
//     "status","issued_at"} and the signature its hexadecimal HMAC-SHA256
//     with the back end's own secret (kept in its file, never served).
//   POST /Social/RedeemPayment {"signed_request":"..."}: what the dialog
//     returned. A signature that does not check is 400 BadSignature; a
//     payment of another player, or not completed, credits nothing. Each
//     payment id is credited once, with the amounts the table gave it when it
//     was paid -> {"credited":true,"paymentId","pack","coins","gems"}, then
//     {"credited":false,"reason":"already credited",...}.

#include <cstddef>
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
constexpr const char* kWebPacksFile = "Social/WebPacks.json";
constexpr const char* kPaymentsPath = "/Social/Payments";
constexpr const char* kRedeemPaymentPath = "/Social/RedeemPayment";
constexpr const char* kWebPaymentsSecret = "webpayments";
constexpr int kWebPacksPerKind = 6;
constexpr std::size_t kMaxSignedRequest = 4096;
// The most friends the network's "/me" lists.
constexpr int kFriendsLimit = 100;

// The referral records', the network's people and the invitations' tables.
BackendModule Module();
// The functions the accounts' ExecuteCloudScript runs for this module.
std::vector<accounts::CloudScriptFunction> CloudScriptFunctions();

}  // namespace platform::backend::social
