#pragma once
// The seasonal offers and the store's offer stack: the run's objects, made once at the program's start.

#include <string>

namespace engine {
class Engine;
}

namespace offers::seasonal {

void InstallSeasonalForRun(engine::Engine& engine);
// The windows and switches of a "TRV_SeasonalOffers" text; an empty or
// unreadable text keeps what the run has (with a log line).
void ApplySeasonalRecord(const std::string& text);

}  // namespace offers::seasonal
