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
  // The saved record is read back against the configuration just parsed;
  // the quest day is looked at once it is restored, so neither a save nor a
  // new day comes before it.
  Run().handler->initialiseQuestDatas();
}

}  // namespace dailyquests
