#include "events/festival/FestivalConfig.h"

#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace events::festival {

std::optional<std::string> RvfFirebaseData::ScheduleFault() const {
  if (onePhaseTime <= 0) return "a phase of " + std::to_string(onePhaseTime) + " hours";
  if (cooldownTime < 0) return "a cool-down of " + std::to_string(cooldownTime) + " hours";
  if (eventCooldownTime < 0) return "a gap between events of " + std::to_string(eventCooldownTime) + " hours";
  if (unlockAtXpLevel < 0) return "an unlock level of " + std::to_string(unlockAtXpLevel);
  return std::nullopt;
}

RvfFirebaseData RvfFirebaseDataHandler::Current() {
  const auto handler =
      std::dynamic_pointer_cast<RvfFirebaseDataHandler>(::DependencyResolver::Resolve<::RvfFirebaseDataHandler>());
  return handler ? handler->rvfFirebaseData() : RvfFirebaseData{};
}

void RvfFirebaseDataHandler::Register() {
  ::DependencyResolver::Register<::RvfFirebaseDataHandler, RvfFirebaseDataHandler>();
}

RVFEventHandlerData RVFEventHandlerData::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(kResourceName);
  std::optional<RVFEventHandlerData> asset = text ? engine::FromJson<RVFEventHandlerData>(*text) : std::nullopt;
  if (!asset) {
    engine::Log::Error("[Festival] the events asset \"" + std::string(kResourceName) +
                       "\" is missing or unreadable; no festival event starts");
    return {};
  }
  return std::move(*asset);
}

const EventHandlerData* RVFEventHandlerData::GetRVFEventHandlerData(const std::string& name) const {
  for (const EventHandlerData& e : eventHandlerData)
    if (e.eventName == name) return &e;
  return nullptr;
}

}  // namespace events::festival
