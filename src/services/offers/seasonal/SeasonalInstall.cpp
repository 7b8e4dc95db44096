#include "services/offers/seasonal/SeasonalInstall.h"

#include <memory>

#include "engine/core/Engine.h"
#include "services/offers/seasonal/HolidayEventsService.h"

namespace offers::seasonal {

void InstallSeasonalForRun(engine::Engine& engine) {
  engine.SetService<contracts::HolidayEvents>(std::make_shared<HolidayEventsService>());
}

}  // namespace offers::seasonal
