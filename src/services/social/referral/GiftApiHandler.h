#pragma once
// The gift service over the back end's cloud script: a gift sent to another
// player ("SendOrAskGift"), and a gift inbox kept for the run in the shared
// KeysHolder under "Inbox". The back end decides what a sent gift is worth
// and whether it is sent at all: the sender is the session's player, the
// source is the server's, and its answer {"sent":<bool>,...} is the only
// word on it. The friend referral sends its referral gift through it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/datahandler/BaseDataHandler.h"
#include "engine/json/JsonRecord.h"

namespace social::referral {

// A gift between two players: who receives and who sends (PlayFab ids), its
// kind ("Referral") and whether it is given rather than asked for.
struct InboxItemInfo {
  TRV_JSON_FIELDS(InboxItemInfo, receiver, from, giftType, isSending)
  std::string receiver;
  std::string from;
  std::string giftType;
  bool isSending = false;
};

struct Inbox {
  static constexpr std::string_view StaticTypeName = "Inbox";
  TRV_JSON_FIELDS(Inbox, Gifts)
  std::vector<InboxItemInfo> Gifts;
};

// How a sent gift ended: the back end's "sent", or why it was not.
struct GiftSendResult {
  bool sent = false;
  std::string reason;
};

class GiftApiHandler {
 public:
  GiftApiHandler();

  // The inbox of the run; none before one was saved, or when it holds no gift.
  std::optional<Inbox> GetInboxData();
  // Asks the back end to send the gift; the answer is logged ("Send Gift
  // Success : " and the result, or "Send Gift Failed : " and the error) and
  // handed to done when one is given.
  void SendGiftToPlayer(const InboxItemInfo& giftInfo, std::function<void(const GiftSendResult&)> done = {});
  // An inbox with no gift, saved under its own name.
  void ResetInbox();

 private:
  BaseDataHandler dataStorageHandler_;
};

}  // namespace social::referral
