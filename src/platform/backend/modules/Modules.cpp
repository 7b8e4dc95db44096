#include "platform/backend/modules/Modules.h"

#include "platform/backend/accounts/AccountsModule.h"
#include "platform/backend/feedback/FeedbackModule.h"
#include "platform/backend/logupload/LogUploadModule.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "platform/backend/savedgames/SavedGamesModule.h"
#include "platform/backend/store/StoreModule.h"
#include "platform/backend/timeservice/TimeServiceModule.h"

namespace platform::backend {

std::vector<BackendModule> Modules(const ModuleSettings& settings) {
  return {
      timeservice::Module(settings.nowUnixSeconds),
      logupload::Module(),
      feedback::Module(),
      remoteconfig::Module(),
      savedgames::Module(),
      accounts::Module(),
      store::Module(),
  };
}

}  // namespace platform::backend
