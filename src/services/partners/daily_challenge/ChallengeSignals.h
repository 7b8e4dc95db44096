#pragma once
// The daily challenge's signals, fired on the program's signal hub (main
// thread, delivered at once) when a window's alarm passes its end.

namespace Corvane::DailyChallenge::Signals {

// The day's window has ended: the next map entry or this signal opens the next.
struct OnDailyTimerEndedSignal {};
// The month's window has ended.
struct OnMonthlyTimerEndedSignal {};

}  // namespace Corvane::DailyChallenge::Signals
