#pragma once
// The gate a campaign popup asks before it shows: a fixed chain of checks,
// asked in order, the first that objects ending the test (and named in the
// log by its full type name):
//
//   InGamePlayConditionChecker   a screen host exists, and it is on neither the level nor the pause screen
//   SplashSceneConditionChecker  not the loading scene, and a map was entered in this run
//   FTUEConditionChecker         no lesson is playing
//   AnimationConditionChecker    no popup is animating out (MenuSystem::isBackDisabled)
//   EventsConditionChecker       no event has its own popup up: the delivery event's, the rolling
//                                offers', the race's, or a merge scene
//
// The events' popup managers live in layers above this one, so the program
// hands their "any popup shown" questions in (EventPopupProbes); a question
// not handed in counts as no popup. Every answer is read afresh from the game.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/remoteconfig/DataHandlerStandIns.h"

namespace campaigns {

struct EventPopupProbes {
  std::function<bool()> voredEventPopupShown;
  std::function<bool()> rollingOffersPopupShown;
  std::function<bool()> raceEventPopupShown;
};

// The run's probes (none until the program installs them).
EventPopupProbes& Probes();

}  // namespace campaigns

namespace Corvane::Tarvello::KinoaClient::PopupHandler::ConditionChecker {

class IConditionChecker {
 public:
  virtual ~IConditionChecker() = default;
  virtual bool IsConditionMet() = 0;
  // Namespace and class, as the log names it.
  virtual std::string_view TypeName() const = 0;
};

class IEventCondition {
 public:
  virtual ~IEventCondition() = default;
  // That event has a popup of its own on screen.
  virtual bool IsConditionActive() = 0;
};

class InGamePlayConditionChecker : public IConditionChecker {
 public:
  bool IsConditionMet() override;
  std::string_view TypeName() const override;
};
class SplashSceneConditionChecker : public IConditionChecker {
 public:
  bool IsConditionMet() override;
  std::string_view TypeName() const override;
};
class FTUEConditionChecker : public IConditionChecker {
 public:
  bool IsConditionMet() override;
  std::string_view TypeName() const override;
};
class AnimationConditionChecker : public IConditionChecker {
 public:
  bool IsConditionMet() override;
  std::string_view TypeName() const override;
};

class VoredEventCondition : public IEventCondition {
 public:
  bool IsConditionActive() override;
};
class RollingOffersCondition : public IEventCondition {
 public:
  bool IsConditionActive() override;
};
class RaceEventCondition : public IEventCondition {
 public:
  bool IsConditionActive() override;
};
class MergeEventCondition : public IEventCondition {
 public:
  bool IsConditionActive() override;
};

class EventsConditionChecker : public IConditionChecker {
 public:
  EventsConditionChecker();
  bool IsConditionMet() override;
  std::string_view TypeName() const override;
  std::vector<std::unique_ptr<IEventCondition>> eventConditions;
};

}  // namespace Corvane::Tarvello::KinoaClient::PopupHandler::ConditionChecker

namespace campaigns {

// The registry's gate (the stand-in's name), its chain built once.
class KinoaPopupConditionChecker : public ::KinoaPopupConditionChecker {
 public:
  KinoaPopupConditionChecker() { InitCheckers(); }
  void InitCheckers();
  bool IsShowPopupConditionMet();
  std::vector<std::unique_ptr<Corvane::Tarvello::KinoaClient::PopupHandler::ConditionChecker::IConditionChecker>>
      conditionCheckers;
};

}  // namespace campaigns
