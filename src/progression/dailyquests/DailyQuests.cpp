#include "progression/dailyquests/DailyQuests.h"

#include "progression/dailyquests/config/DailyQuestServerHandler.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"

namespace dailyquests {

namespace {
// The run's objects live as long as the program.
struct RunObjects {
  std::shared_ptr<DailyQuestServerHandler> handler;
  std::shared_ptr<DailyQuestManager> manager;
};
RunObjects& Run() {
  static RunObjects run;
  return run;
}
}  // namespace

void InstallDailyQuestsForRun(engine::Engine& engine) {
  Run().manager = DailyQuestManager::InstallForRun(engine);
  Run().handler = DailyQuestServerHandler::InstallForRun(engine);
}

}  // namespace dailyquests
