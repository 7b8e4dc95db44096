#pragma once
// Installs the daily quests for the run: the manager, the configuration
// handler (the configuration read and parsed) and the quests screen's logic,
// then reads the saved record back. The custom-quest manager, which
// derives from DailyQuestsSide, is the Quests object that answers for them.

namespace engine {
class Engine;
}

namespace dailyquests {

void InstallDailyQuestsForRun(engine::Engine& engine);

}  // namespace dailyquests
