// The web shop's ports into the running game.
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/Session.h"
#include "engine/system/Application.h"
#include "services/store/webshop/XsollaAccount.h"
#include "services/store/webshop/XsollaFirebaseDataHandler.h"
#include "services/store/webshop/XsollaManager.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace store::webshop {

namespace {

// The static defaults let the function return a reference that outlives the call even when no
// handler is registered.
const ::Corvane::Xsolla::Model::XsollaFirebaseData& CurrentXsollaRecord() {
  static const ::Corvane::Xsolla::Model::XsollaFirebaseData defaults;
  if (auto handler = XsollaFirebaseDataHandler::Resolve()) return handler->XsollaFirebaseData();
  return defaults;
}

std::string XsollaDeviceType() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::IPhonePlayer:
      return "iOS";
    case engine::RuntimePlatform::Android:
      return "Android";
    default:
      // Other platforms, such as an editor or desktop run, report this text.
      return "UnKnown";
  }
}

}  // namespace

// The lambdas look their services up when they are called, not when the ports are built; only the
// account port and the transport are made here and now.
XsollaManagerPorts GamePorts() {
  XsollaManagerPorts p;
  p.account = AccountModulePort();
  // Passed as a function, so each read gives the record in use at that moment and a record applied
  // later in the run counts without rebuilding the manager.
  p.record = &CurrentXsollaRecord;
  p.isOnline = [] { return MenuSystem::CheckInternetConnection(); };
  p.isServerTimeFetched = [] { return contracts::Get<contracts::Session>().isServerTimeFetched(); };
  p.timeStamp = [] {
    return Global::ConvertDatetimeToTimestamp(contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp());
  };
  p.playerLevel = [] { return PlayerExperience::PL(); };
  p.deviceType = &XsollaDeviceType;
  p.grant.giveRewards = [](const std::vector<contracts::RewardsData>& rewards) {
    contracts::Get<contracts::Rewards>().GiveRewards(rewards, false, engine::Vector3{0, 0, 0}, true, 1);
  };
  p.grant.trackUsdSpent = [](double amount) {
    Global::set_totalUsdSpentOnIap(Global::totalUsdSpentOnIap() + static_cast<float>(amount));
  };
  p.grant.countPurchase = [] { Global::set_noOfPurchasesDone(Global::noOfPurchasesDone() + 1); };
  p.saveToCloud = [] { contracts::Get<contracts::CloudSave>().SaveAllDataToCloud(); };
  p.queueRewardPopup = [] {
    // The flag is set before the queue gathers its entries again, so that pass can already see it;
    // without a queue instance the flag is still left set.
    PopUpManager::set_IsXsollaPopupEnableForUser(true);
    if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
  };
  p.transport = ::Corvane::Xsolla::Manager::RestRunnerTransport();
  return p;
}

}  // namespace store::webshop
