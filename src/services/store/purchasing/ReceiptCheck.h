#pragma once
// The back end's receipt check, as the purchase road asks it: whether a
// delivered purchase's receipt is the store's, for the product the game was
// told it bought, and not consumed yet (POST /receipts/v1/validate); and the
// consumption of a purchase the game has granted and saved, with what it
// granted (POST /receipts/v1/consume), which the back end's ledger keeps
// beside the transaction. Both go with the run's back-end session and wait
// at most kWaitSeconds; the answer comes on a later frame. Neither the
// receipt nor the session's token is ever written to a log line.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace store {

struct ReceiptVerdict {
  enum class Kind {
    Valid,     // grant it (state "new", or "granted": checked before, not consumed)
    Invalid,   // never grant it; reason says why ("signature", "product", "consumed", "malformed")
    NoAnswer,  // no back end, no session, a time-out or a server error: ask again later
  };
  Kind kind = Kind::NoAnswer;
  std::string reason;
  std::string state;
  // What the store charged for the purchase, in US dollars, as the back end
  // recorded it; none when its answer named no price.
  std::optional<double> priceUsd;
};

// What the game paid for one purchase, for the back end's ledger.
struct GrantRecord {
  std::int64_t coins = 0;
  std::int64_t gems = 0;
};

class ReceiptCheck {
 public:
  static constexpr double kWaitSeconds = 10.0;

  using VerdictDone = std::function<void(const ReceiptVerdict&)>;
  // done(true) when the back end marked the transaction consumed, or does
  // not hold it; done(false) when it did not answer.
  using ConsumeDone = std::function<void(bool answered)>;

  static void Validate(const std::string& receipt, const std::string& productId, VerdictDone done);
  // grant: what the game paid for it; none when it no longer knows (the
  // ledger then keeps no grant for it, unless an earlier consume gave one).
  static void Consume(const std::string& transactionId, const std::optional<GrantRecord>& grant, ConsumeDone done);
};

}  // namespace store
