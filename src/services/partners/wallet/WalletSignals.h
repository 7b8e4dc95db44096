#pragma once
// The partner wallet's signals, fired on the program's signal hub (main
// thread, delivered at once) by the main handler after each answer.

namespace Corvane::Tarvello::RidoVE::Signals {

// A session answered with a token (the balance is asked for next).
struct OnSessionAPICallBackReceivedSignal {};
// A balance answered: RidoveData's balances and smallest withdrawal are new.
struct OnGetBalanceAPICallBackReceivedSignal {};
// The transactions answered: RidoveData's list is new.
struct TransactionDataReceivedSignal {};
// A withdrawal was recorded by the partner.
struct OnWithdrawSuccessfulSignal {};
// The phone link may have changed (after a verification and its session).
struct UpdateWalletScreenSignal {};
// The resend button was tapped: its countdown starts again.
struct UpdateResendButtonState {
  bool isEnabled = false;
};

}  // namespace Corvane::Tarvello::RidoVE::Signals
