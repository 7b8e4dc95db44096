#include "program/Features.h"

#include <memory>

#include "content/analytics/AnalyticsManagerLink.h"
#include "contracts/All.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "platform/gameservices/GameServices.h"
#include "program/SavedKeyTables.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/carnival/CarnivalChallenge.h"
#include "progression/missions/MissionSystemManager.h"
#include "progression/quests/CustomQuestManager.h"
#include "scenes/startup/PartyBusSheetStandIn.h"

namespace program {

namespace {

// One line per contract, kept in the sections of src/contracts/Contracts.def.
// The contract's own defaults, or a stand-in class that answers for it.
template <class Contract, class Answer = Contract>
[[maybe_unused]] void StandIn(engine::Engine& engine) {
  engine.SetStandIn<Contract>(std::make_shared<Answer>());
}

}  // namespace

void RegisterFeatures(engine::Engine& engine) {
  // Every feature's saved keys, for the cloud snapshot, its restore and the wipe.
  SavedKeyTables::Install(AllSavedKeyTables());

  // ----- analytics, remote configuration, notifications -----
  // Until the analytics services exist, content reports are kept in memory.
  StandIn<contracts::Analytics, AnalyticsEventRecorder>(engine);
  StandIn<contracts::RemoteConfig>(engine);
  StandIn<contracts::Notifications>(engine);

  // ----- ads, store and purchases, offers -----
  StandIn<contracts::Ads>(engine);
  StandIn<contracts::Store>(engine);
  StandIn<contracts::Offers>(engine);

  // ----- tutorial, missions, quests and daily rewards, achievements -----
  StandIn<contracts::Tutorial>(engine);
  StandIn<contracts::TapMechanics>(engine);
  // The street missions and the custom quests serve their callers for the whole run.
  MissionSystemManager::InstallForRun(engine);
  CustomQuestManager::InstallForRun(engine);
  StandIn<contracts::DailyReward>(engine);
  StandIn<contracts::DailyChallenge>(engine);
  // The achievements and the game services they report to, for the whole run.
  platform::InstallGameServices(engine);
  achievements::InstallAchievementsForRun(engine);

  // ----- events and their masters -----
  StandIn<contracts::SuperChef>(engine);
  StandIn<contracts::PelbinEvent>(engine);
  StandIn<contracts::SeasonalEvent>(engine);
  StandIn<contracts::RaceEvent>(engine);
  StandIn<contracts::TowerEvent>(engine);
  StandIn<contracts::StreakEvent>(engine);
  StandIn<contracts::StarCollectEvent>(engine);
  StandIn<contracts::VoredEvent>(engine);
  StandIn<contracts::MergeEvent>(engine);
  // Until the party-bus sheet handler exists, each read of the sheet still moves the loading scene on.
  StandIn<contracts::PartyBus, startup::PartyBusSheetStandIn>(engine);
  // The carnival serves itself for the whole run.
  carnival::CarnivalChallenge::InstallForRun(engine);
  // Off until live-ops serves the carnival's remote switch.
  StandIn<contracts::CarnivalSwitch>(engine);
  StandIn<contracts::Festival>(engine);
  StandIn<contracts::HolidayEvents>(engine);
  StandIn<contracts::EventWindows>(engine);

  // ----- leagues and leaderboards, level replay, cloud save and login, social, partners -----
  StandIn<contracts::Leagues>(engine);
  StandIn<contracts::LevelReplay>(engine);
  StandIn<contracts::CloudSave>(engine);
  StandIn<contracts::Social>(engine);
  StandIn<contracts::Partners>(engine);

  // ----- street kitchens -----
  // Until a street's kitchen is built, its callers see it missing; the pasta
  // kitchen serves StreetKitchen itself while it is live.
  StandIn<contracts::StreetKitchen>(engine);
  StandIn<contracts::PizzaKitchen>(engine);
  StandIn<contracts::BakeryKitchen>(engine);
  StandIn<contracts::SandwichKitchen>(engine);
  StandIn<contracts::BBQKitchen>(engine);
  StandIn<contracts::IceCreamKitchen>(engine);
  StandIn<contracts::FishAndChipsKitchen>(engine);
  StandIn<contracts::TapasKitchen>(engine);
  StandIn<contracts::RamenKitchen>(engine);
  StandIn<contracts::TacoKitchen>(engine);
  StandIn<contracts::TandoorKitchen>(engine);
  StandIn<contracts::BrazilKitchen>(engine);
  StandIn<contracts::FestivalKitchen>(engine);
  StandIn<contracts::WaffleKitchen>(engine);
  StandIn<contracts::PopcornKitchen>(engine);

  // ----- upgrade screens -----
  StandIn<contracts::UpgradeScreens>(engine);

  // ----- the city and level maps' live sides, the Zuze popup, the reward tables -----
  StandIn<contracts::CityMapLive>(engine);
  StandIn<contracts::LevelMapLive>(engine);
  // The Zuze popup's view holder serves the contract itself while a scene has one.
  StandIn<contracts::ZuzePopup>(engine);
  StandIn<contracts::Rewards>(engine);
  // The casino's slot machine.
  StandIn<contracts::SlotMachine>(engine);
}

}  // namespace program
