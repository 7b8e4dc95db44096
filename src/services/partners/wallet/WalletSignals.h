#pragma once
// The partner wallet's signals, fired on the program's signal hub (main
// thread, delivered at once) by the main handler after each answer.

namespace Corvane::Tarvello::RidoVE::Signals {

// A balance answered: RidoveData's balances and smallest withdrawal are new.
struct OnGetBalanceAPICallBackReceivedSignal {};
// The transactions answered: RidoveData's list is new.
struct TransactionDataReceivedSignal {};
// The phone link may have changed (after a verification and its session).
struct UpdateWalletScreenSignal {};

}  // namespace Corvane::Tarvello::RidoVE::Signals
