#pragma once
// Installs the daily quests for the run: the configuration handler, the
// manager and the quests screen's logic. The custom-quest manager, which
// derives from DailyQuestsSide, is the Quests object that answers for them.

namespace engine {
class Engine;
}

namespace dailyquests {

void InstallDailyQuestsForRun(engine::Engine& engine);

}  // namespace dailyquests
