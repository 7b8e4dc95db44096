#pragma once
// The two small interfaces of the automation library's id-keyed timing
// services, and their callback types.

#include <functional>
#include <string>

#include "engine/text/TimeSpan.h"

namespace Corvane::Core::Automation::Scheduling {

// Time left and the share elapsed (0 at the start, 1 at the end).
using TimerTickDelegate = std::function<void(engine::TimeSpan remainTime, float progress)>;
// The share left (1 at the start, 0 at the end).
using SchedularProgressDelegate = std::function<void(float progress)>;
using AutoMotorProcessEndDelegate = std::function<void()>;

template <class T>
class ITicker {
 public:
  virtual ~ITicker() = default;
  // The id forms return whether an entry had that id.
  virtual bool IncreaseProgress(int id, float seconds) = 0;
  virtual void IncreaseProgress(const std::string& tag, float seconds) = 0;
  virtual bool DecreaseProgress(int id, float seconds) = 0;
  virtual void DecreaseProgress(const std::string& tag, float seconds) = 0;
  virtual void Remove(int id) = 0;
  virtual void RemoveAllByTag(const std::string& tag) = 0;
  virtual void RemoveAll() = 0;
  // The new entry's id: 1, 2, 3 ... per service, never reused.
  virtual int Schedule(const T& option) = 0;
};

template <class T>
class IScheduler {
 public:
  virtual ~IScheduler() = default;
  virtual void Pause(int id) = 0;
  virtual void Resume(int id) = 0;
  virtual void Reset(int id) = 0;
  virtual void Set(int id, float value) = 0;
};

}  // namespace Corvane::Core::Automation::Scheduling
