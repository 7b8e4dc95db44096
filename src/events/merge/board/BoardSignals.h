#pragma once
// The signals of a merge level, on the program's SignalManager. The board,
// the customers, the kitchen's scorekeeper and the level's screens talk only
// through these; payloads are set when the signal is made.

#include <cstdint>
#include <string>

#include "core/signals/SignalManager.h"
#include "engine/core/Math.h"
#include "events/merge/data/EventCoreData.h"

namespace Corvane::Modules::MergeEvent {

namespace Kitchen::Signals {
struct MergeEventLevelPlaySignal {
  int Level = 0;
};
struct LevelStartSignal {};
struct LevelEndSignal {};
struct LevelFinishSignal {
  int LevelNo = 0;
  int64_t PreviousToken = 0;
  int64_t EarnedToken = 0;
  int CustomerFullyServedCount = 0;
  int LevelAttempt = 0;
};
struct LevelFailSignal {
  int LevelNo = 0;
  int64_t PreviousToken = 0;
  int64_t EarnedToken = 0;
  int CustomerFullyServedCount = 0;
  int TotalCustomer = 0;
  int AttemptCount = 0;
};
struct DontDestroyGamePlaySignal {
  int64_t tokenEarned = 0;
  int customerLostCount = 0;
};
struct ContinueLevelGamePlaySignal {};
struct RefillPatientMeterAndAddCustomerSignal {};
struct LevelResumeSignal {};
struct QuitSignal {
  bool shouldTrackAnalytics = false;
};
struct RestartSignal {};
struct GamePlayTimerStartedSignal {};
struct GamePlayTimerStoppedSignal {};
// A short tip over the board (the board-full tip, the basket's tip).
struct TextToolTipSignal {
  std::string Text;
  std::string Key;
};
// A dish was touched: the merge tip shows what two of it make.
struct UpdateToolTipViewSignal {
  std::string DishId;
  int DishLevel = 0;
};
// The tips are hidden.
struct ClearToolTipSignal {
  std::string DishId;
  int DishLevel = 0;
};
}  // namespace Kitchen::Signals

namespace Foods::Signals {
// A dish offered to the customer at `Counter`, or to any customer (-1).
struct DishTryToServeSignal {
  std::string Id;
  int UpgradeLevel = 0;
  int Counter = -1;
  int RowIdx = 0;
  int ColumnIdx = 0;
};
struct DishAcceptedSignal {
  Dish dish;
  int RowIdx = 0;
  int ColumnIdx = 0;
};
struct DishRejectedSignal {
  Dish dish;
  int RowIdx = 0;
  int ColumnIdx = 0;
};
struct PossibleCustomerForDoubleTapSignal {
  Dish dish;
  int CounterIndex = 0;
  engine::Vector3 TargetPos;
  int RowIdx = 0;
  int ColumnIdx = 0;
};
struct EnergyConsumptionSignal {
  uint32_t Consumption = 0;
};
}  // namespace Foods::Signals

namespace Customers::Signals {
struct CustomerEnterSignal {
  int CustomerId = 0;
  uint8_t CounterNumber = 0;
  CustomerTypes CustomerType = CustomerTypes::None;
};
struct CustomerExitSignal {
  uint8_t CounterNumber = 0;
  int CustomerId = 0;
  CustomerTypes CustomerType = CustomerTypes::None;
  int PendingOrder = 0;
};
struct CustomerFailedSignal {};
struct CustomerFullyServedSignal {
  int Slot = 0;
  int CustomerId = 0;
  int Token = 0;
  bool IsTokenFlyBy = false;
};
struct PatientMeeterOverSignal {
  int CustomerId = 0;
};
struct CustomerSpawnTimeStartedSignal {};
struct CustomerSpawnTimeStoppedSignal {};
struct AllCustomerExistedSignal {};
}  // namespace Customers::Signals

// The hub the level's signals travel on.
inline Vessik::Core::SignalSystem::SignalManager& Hub() {
  return Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
}

}  // namespace Corvane::Modules::MergeEvent
