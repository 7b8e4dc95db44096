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

#include <cstdint>
#include <vector>

#include "platform/backend/BackendModule.h"
#include "platform/backend/accounts/AccountsModule.h"

namespace platform::backend::social {

constexpr const char* kSendOrAskGift = "SendOrAskGift";
constexpr const char* kFriendsSource = "Friends";
constexpr std::int64_t kNewPlayerSeconds = 24 * 3600;
constexpr int kMaxReferralsPerInviter = 10;

// The referral records' table.
BackendModule Module();
// The functions the accounts' ExecuteCloudScript runs for this module.
std::vector<accounts::CloudScriptFunction> CloudScriptFunctions();

}  // namespace platform::backend::social
