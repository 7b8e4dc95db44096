/*
 * Answers for the festival's remote settings: whether they can schedule an event, what gem prices
 * are charged, and which packaged events exist. Current copies the record that CurrentInPlace
 * points at, and CurrentInPlace finds it through the registry's handler or falls back to a default
 * one. Faulty numbers stay in the record as they came, so a seller has to ask the price methods
 * instead of reading the fields.
 */
#include "events/festival/FestivalConfig.h"

#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace events::festival {

// Reports the first fault found, in the order tested. Zero is accepted for both cool-downs but not
// for a phase: onePhaseTime 0 gives "a phase of 0 hours", while cooldownTime 0 passes.
std::optional<std::string> RvfFirebaseData::ScheduleFault() const {
  if (onePhaseTime <= 0) return "a phase of " + std::to_string(onePhaseTime) + " hours";
  if (cooldownTime < 0) return "a cool-down of " + std::to_string(cooldownTime) + " hours";
  if (eventCooldownTime < 0) return "a gap between events of " + std::to_string(eventCooldownTime) + " hours";
  if (unlockAtXpLevel < 0) return "an unlock level of " + std::to_string(unlockAtXpLevel);
  return std::nullopt;
}

namespace {

// The fallback is returned unchecked, so it must be above 0 itself. A booster price of -5 logs the
// warning and sells at the default 20; a price of 1 is kept.
int32_t SoldAt(int32_t price, int32_t fallback, const char* what) {
  if (price > 0) return price;
  engine::Log::Warning("[Festival] the record's gem price of " + std::to_string(price) + " for " + what +
                       " would give it away; sold at " + std::to_string(fallback) + " gems");
  return fallback;
}

}  // namespace

int32_t RvfFirebaseData::LifeRefillGemPrice() const {
  return SoldAt(restoreLifeGemPrice, RvfFirebaseData{}.restoreLifeGemPrice, "the lives' refill");
}

int32_t RvfFirebaseData::BoosterGemPrice() const {
  return SoldAt(restoreBoosterGemPrice, RvfFirebaseData{}.restoreBoosterGemPrice, "a booster");
}

RvfFirebaseData RvfFirebaseDataHandler::Current() { return *CurrentInPlace(); }

std::shared_ptr<const RvfFirebaseData> RvfFirebaseDataHandler::CurrentInPlace() {
  // Asked every frame by the festival's back key: the registry's answer holds
  // while its stamp stands still (a handler built, stored, replaced or
  // dropped moves it). The record itself is read anew at every call.
  struct Seen {
    bool asked = false;
    uint64_t stamp = 0;
    std::shared_ptr<RvfFirebaseDataHandler> handler;
  };
  static Seen seen;
  // The flag covers the first call, when the registry's stamp could equal the initial 0 and
  // nothing has been resolved yet.
  if (!seen.asked || seen.stamp != ::DependencyResolver::changeStamp()) {
    // The cast gives null when the registry's handler is not the festival's, and that null is
    // remembered too, until the stamp moves.
    seen.handler =
        std::dynamic_pointer_cast<RvfFirebaseDataHandler>(::DependencyResolver::Resolve<::RvfFirebaseDataHandler>());
    seen.stamp = ::DependencyResolver::changeStamp();  // after a first build, which moves it
    seen.asked = true;
  }
  std::shared_ptr<RvfFirebaseDataHandler> handler = seen.handler;
  if (handler) {
    // The address is taken before the handler is moved into the result, which points at the record
    // but shares ownership of the whole handler. The move empties the local copy, not the
    // remembered one.
    const RvfFirebaseData* record = &handler->rvfFirebaseData();
    return std::shared_ptr<const RvfFirebaseData>(std::move(handler), record);
  }
  static const auto kDefault = std::make_shared<const RvfFirebaseData>();
  return kDefault;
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

// The first entry of that name wins, and null means there is none. The pointer leads into this
// object's own vector, so it must not outlive the object or a change to the list.
const EventHandlerData* RVFEventHandlerData::GetRVFEventHandlerData(const std::string& name) const {
  for (const EventHandlerData& e : eventHandlerData)
    if (e.eventName == name) return &e;
  return nullptr;
}

}  // namespace events::festival
