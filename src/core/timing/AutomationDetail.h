#pragma once
// What the automation library's id-keyed services (Schedular, Timer) share:
// how a failing entry callback reaches the logging front, and the bookkeeping
// of their entry lists. Not for use outside them.

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/logging/LoggerInterfaces.h"

namespace Corvane::Core::Automation::Scheduling::detail {

// Mask value the services pass to the logging front with callback failures.
inline constexpr int kCallbackFailureMask = 10;

// Logs the failure under the service's feature name, as "Error: <what>" and as
// the exception; without a logging front it is dropped.
inline void ReportFailure(const std::shared_ptr<Vessik::Core::Abstraction::IMasterLogger>& log, const char* feature,
                          std::exception_ptr error) {
  if (!log) return;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    log->LogError(feature, kCallbackFailureMask, std::string("Error: ") + e.what());
    log->LogException(feature, kCallbackFailureMask, e);
  } catch (...) {
    const std::runtime_error unknown("Unknown exception");
    log->LogError(feature, kCallbackFailureMask, std::string("Error: ") + unknown.what());
    log->LogException(feature, kCallbackFailureMask, unknown);
  }
}

// Runs one entry's callback; whatever it throws is reported, so the pass over
// the other entries goes on.
template <class F>
void RunGuarded(const std::shared_ptr<Vessik::Core::Abstraction::IMasterLogger>& log, const char* feature, F&& f) {
  try {
    f();
  } catch (...) {
    ReportFailure(log, feature, std::current_exception());
  }
}

// Shared, so a callback that empties the list cannot free the entry under its caller.
template <class Item>
std::shared_ptr<Item> FindById(const std::vector<std::shared_ptr<Item>>& items, int id) {
  for (const auto& item : items)
    if (item && item->id == id) return item;
  return nullptr;
}

// After a pass: drops the completed and removed entries, and gives back the
// list's spare room when any went.
template <class Item>
void DropFinished(std::vector<std::shared_ptr<Item>>& items) {
  const size_t before = items.size();
  std::erase_if(items, [](const auto& item) { return !item || item->isCompleted || item->isRemoved; });
  if (items.size() != before) items.shrink_to_fit();
}

}  // namespace Corvane::Core::Automation::Scheduling::detail
