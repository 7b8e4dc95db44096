#pragma once
// The partner wallet's session tokens and D-Ized ledger, for the partner's
// other services that pay into the same wallet (the daily challenge).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/backend/BackendModule.h"

namespace platform::backend::partners {

// The wallet user whose access token ("user-jwt-token") the request carries,
// while that token is live at `now` (Unix seconds).
std::optional<std::string> WalletUserOf(BackendCall& call, std::int64_t now);

// One entry of the user's ledger: kind "CREDIT" or "DEBIT", amount above 0,
// named as the transaction list shows it.
void EnterLedger(BackendCall& call, const std::string& user, const std::string& kind, std::int64_t amount,
                 const std::string& name, std::int64_t now);

}  // namespace platform::backend::partners
