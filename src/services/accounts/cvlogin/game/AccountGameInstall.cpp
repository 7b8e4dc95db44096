/*
 * Connects the account module to the game. InstallForRun registers the game data wrapper and the
 * progression manager under their interface types, where the views look them up, and sets what
 * happens when the first-login reward is earned. The cloud functions read and write the reward
 * record through the registered port rather than the object made here, so they follow whatever is
 * registered at the time.
 */
#include "services/accounts/cvlogin/game/AccountGameInstall.h"

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "services/accounts/cvlogin/game/CVGameDataWrapper.h"
#include "services/accounts/cvlogin/game/CVProgressionManager.h"
#include "services/accounts/cvlogin/views/FirstLoginReward.h"

namespace accounts::cvlogin::game {

namespace {

using Corvane::Games::CvLogin::CVGameDataWrapper;
using Corvane::Games::CvLogin::CVProgressionManager;
using Corvane::Games::CvLogin::ICVProgressionManager;
using Corvane::Games::CvLogin::IGameDataWrapper;
using Vessik::Core::Dependency::DependencyResolver;

// Made on first use and held for the run, so registering again hands out the same object that
// views may already hold.
std::shared_ptr<CVGameDataWrapper>& Wrapper() {
  static std::shared_ptr<CVGameDataWrapper> wrapper;
  if (!wrapper) wrapper = std::make_shared<CVGameDataWrapper>();
  return wrapper;
}

}  // namespace

std::shared_ptr<CVProgressionManager> ProgressionManager() {
  static std::shared_ptr<CVProgressionManager> manager;
  if (!manager) manager = std::make_shared<CVProgressionManager>();
  return manager;
}

void RegisterPorts() {
  DependencyResolver::Register<IGameDataWrapper>(std::static_pointer_cast<IGameDataWrapper>(Wrapper()));
  DependencyResolver::Register<ICVProgressionManager>(
      std::static_pointer_cast<ICVProgressionManager>(ProgressionManager()));
}

std::optional<std::string> ProgressionRecordForCloud() {
  std::shared_ptr<ICVProgressionManager> port = DependencyResolver::Resolve<ICVProgressionManager>();
  if (!port) return std::nullopt;
  // An earned but unclaimed reward goes out as canClaimReward true and isRewardClaimed false.
  return engine::ToJson(port->CVProgressionData());
}

void RestoreProgressionRecordFromCloud(const std::string& json) {
  std::shared_ptr<ICVProgressionManager> port = DependencyResolver::Resolve<ICVProgressionManager>();
  if (!port) return;
  // Parsed here and not through GetProgressionData, which turns an unreadable text into a claimed
  // record; a bad cloud text must not use up the reward on this device.
  std::optional<Corvane::Games::LoginFlow::Modals::CVProgressionData> record = CVProgressionManager::ReadRecord(json);
  if (!record) {
    engine::Log::Warning("The cloud copy's login-reward record does not read; the device's record is kept");
    return;
  }
  // Replaces the whole record; nothing is merged with the device's own fields.
  port->set_CVProgressionData(*record);
}

void InstallForRun(engine::Engine& /*engine*/) {
  RegisterPorts();
  // A reward the back end offered again at a city-map entry is offered on
  // that map at once, as the map's own entry check offers an earned one.
  Corvane::Games::CvLogin::FirstLoginReward::onEarned = [] {
    // Set on every screen and before the queue is told to read; only the immediate read needs the
    // city map. The menu and the queue are looked up at each call, so the handler holds no pointer
    // to either.
    PopUpManager::set_IsCVRewardPopupEnableForUser(true);
    MenuSystem* host = MenuSystem::instance();
    if (host && host->currentStateID == StateID::CitySelectionState)
      if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
  };
}

}  // namespace accounts::cvlogin::game
