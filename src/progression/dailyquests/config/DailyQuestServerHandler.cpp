#include "progression/dailyquests/config/DailyQuestServerHandler.h"

#include "engine/core/Engine.h"

namespace dailyquests {

namespace {
std::weak_ptr<DailyQuestServerHandler>& HandlerSlot() {
  static std::weak_ptr<DailyQuestServerHandler> slot;
  return slot;
}
}  // namespace

DailyQuestServerHandler* DailyQuestServerHandler::Instance() { return HandlerSlot().lock().get(); }

std::shared_ptr<DailyQuestServerHandler> DailyQuestServerHandler::InstallForRun(engine::Engine& engine) {
  (void)engine;
  auto handler = std::make_shared<DailyQuestServerHandler>();
  HandlerSlot() = handler;
  return handler;
}

void DailyQuestServerHandler::ReadDataFromPersistanceDataPath() {}
void DailyQuestServerHandler::ParseDailyQuestData() {}
void DailyQuestServerHandler::DownloadDataFromServer() {}
e_QUEST_TYPE DailyQuestServerHandler::GetQuestType(const std::string&) { return e_QUEST_TYPE::none; }
e_QUEST_SUB_TYPE DailyQuestServerHandler::GetQuestSubType(const std::string&) { return e_QUEST_SUB_TYPE::None; }

}  // namespace dailyquests
