#include "scenes/mergegame/MergeGameLevels.h"

#include <memory>
#include <string>

#include "app/localisation/Localization.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "core/net/NetworkUtility.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "events/merge/board/LevelManager.h"
#include "events/merge/board/PortLinks.h"
#include "events/merge/data/ResourcesManager.h"
#include "events/merge/energy/EnergyHandler.h"
#include "events/merge/flow/FtueSignals.h"
#include "events/merge/game/MergeEventPort.h"
#include "events/merge/game/MergeEventService.h"
#include "events/merge/port/ViewSignals.h"
#include "scenes/mergegame/MergeEndScreens.h"
#include "scenes/mergeviews/EventHub.h"
#include "scenes/mergeviews/MergePopups.h"
#include "scenes/mergeviews/PendingRewardsScreen.h"
#include "scenes/mergeviews/Scrapbook.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/audiomanager/SoundInfo.h"

namespace mergegame {

using namespace viewkit;
namespace mev = Corvane::Modules::MergeEvent;
namespace ui = engine::ui;
using events::merge::MergeEventPort;

namespace {

// The level list and the score of the plays. The list is made afresh for
// each play; the one before stays until the next, since the screen it
// belonged to goes at the end of the frame the new play is made in.
struct LevelPlays {
  std::unique_ptr<mev::LevelManager> levels;
  std::unique_ptr<mev::LevelManager> previous;
  mev::LevelScoreData score;
};

LevelPlays& Plays() {
  static LevelPlays plays;
  return plays;
}

// Out of energy on a level: the refill is bought on the event's screen, so
// the level says where.
void TellOutOfEnergy() { mev::Hub().Fire(mev::Kitchen::Signals::TextToolTipSignal{"", "MergeEvent_NoEnergy"}); }

// The event's background music on the hub and over a level: the game's
// in-level track, looped while the screen is up (the event's content brings
// no music of its own).
std::shared_ptr<Vessik::Engine::Sounds::Modals::SoundInfo> EventMusic() {
  static const auto music = [] {
    auto info = std::make_shared<Vessik::Engine::Sounds::Modals::SoundInfo>();
    info->id = "merge_event_hub_bg";
    info->clip = engine::AudioClips::Get("Sound/BG_MUSIC_GAMEPLAY");
    info->shouldContinuePlay = true;
    info->destroyAfterSec = 0;
    return info;
  }();
  return music;
}

mergeviews::MergeLevelSetup MakeSetup(MergeEventPort& port) {
  mergeviews::MergeLevelSetup setup;
  const mev::EventMeta* meta = port.CurrentEventMeta();
  if (!meta || !port.EventData().GetCurrentEventProgression()) return setup;
  LevelPlays& plays = Plays();
  const mev::EventCoreData* data = port.Resources().CoreData();
  // No level's script runs on the board (it shows no steps of its own yet):
  // a tutorial flag the icon's or the hub's step left up would hold the
  // board's moves and its dishes' perishing for the whole level.
  if (port.EventData().isFtueRunning) {
    port.EventData().isFtueRunning = false;
    port.SaveProgression(false);
  }
  plays.previous = std::move(plays.levels);
  plays.levels = std::make_unique<mev::LevelManager>(*meta, port.EventData(),
                                                     data ? data->levelFtue : std::vector<mev::LevelFtueInfo>{},
                                                     [&port](bool cloud) { port.SaveProgression(cloud); });
  auto* energy = port.EnergySystem();
  setup.play.levels = plays.levels.get();
  setup.play.score = &plays.score;
  setup.play.grid.catalogue = mev::DishCatalogueOf(*meta);
  setup.play.energy = mev::EnergyOf(energy, port.EnergySystemLiveOpsInfo(), &TellOutOfEnergy);
  const auto& terms = port.EnergySystemLiveOpsInfo();
  if (terms.isActive) {
    mergeviews::EnergyRefillOffer offer;
    offer.refillCount = static_cast<int>(terms.refillCount);
    offer.refillCost = static_cast<int>(terms.refillCost);
    offer.costType = static_cast<int>(terms.refillCostType);
    offer.dealPercentage = static_cast<int>(terms.dealPercentage);
    offer.max = terms.max;
    offer.buy = [&port] {
      using Answer = mergeviews::EnergyRefillOffer::Answer;
      switch (port.PurchaseEnergyRefill()) {
        case MergeEventPort::RefillResult::Bought:
          return Answer::Bought;
        case MergeEventPort::RefillResult::NotEnough:
          return Answer::NotEnough;
        case MergeEventPort::RefillResult::NothingToBuy:
          break;
      }
      return Answer::NothingToBuy;
    };
    offer.online = [] { return Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection(); };
    setup.energyRefill = std::move(offer);
  }
  setup.play.kitchen = mev::KitchenSettingsOf(port.CoreLiveOpsInfo(), port.ExtensionDealLiveOpsInfo(), true);
  mev::ReviveOffer::Wallet wallet;
  wallet.balance = [&port](mev::CostType type) { return port.GetCurrencyWalletBalance(static_cast<int>(type)); };
  wallet.deduct = [&port](mev::CostType type, int value) {
    return port.DeductCurrencyWalletBalance(static_cast<int>(type), value);
  };
  wallet.openStore = &TellOutOfEnergy;
  wallet.addEnergy = [&port](uint32_t units) {
    if (auto* handler = port.EnergySystem()) handler->Add(units, true);
  };
  setup.reviveWallet = std::move(wallet);
  setup.reviveInfo = port.CoreLiveOpsInfo().reviveBoosterInfo;
  setup.bgSound = EventMusic();
  return setup;
}

void ShowHub() { mev::View::Signals::FireScreenChange(mev::EventScreen::EventHub, mev::ScreenOption::Show); }

// The end flow's next screen the schedule names (the pending rewards while
// any is left unclaimed, then the completion or the expiry), else back to the
// map when no event runs any more.
void RunEndFlow() {
  if (MergeEventPort* port = events::merge::MergeEventService::RunningPort(); port && port->EventId() != 0) {
    ShowEndFlow(*port);
    return;
  }
  mev::View::Signals::FireCloseEvent();
}

engine::GameObject* BuildHub(engine::Transform* canvas) {
  MergeEventPort* port = events::merge::MergeEventService::RunningPort();
  const mev::EventMeta* meta = port ? port->CurrentEventMeta() : nullptr;
  if (!port || !meta) {
    engine::Log::Write(engine::LogType::Warning, "[Merge-Event] No running event to show the hub of");
    return nullptr;
  }
  mergeviews::HubSetup setup;
  setup.progression = &port->EventData();
  setup.event = *meta;
  setup.score = &Plays().score;
  setup.save = [port](bool cloud) { port->SaveProgression(cloud); };
  setup.grant = [port](const mev::MilestoneReward& reward) { return port->HandleReward(reward); };
  setup.online = [] { return Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection(); };
  setup.endFlow = &RunEndFlow;
  setup.now = &MergeEventPort::ClockNow;
  constexpr int kHub = static_cast<int>(mev::EventScreen::EventHub);
  setup.ftueStep = [port] { return port->GetRootFtueStep(kHub); };
  setup.nextFtueStep = [port] { return port->GetNextRootFtueStep(kHub); };
  setup.hideFtueStep = [port] { port->HideFtueStep(); };
  setup.completeFtueStep = [port] { port->CompleteRootFtueStep(); };
  setup.track = [port](const std::string& name, const std::vector<double>& metrics,
                       const std::vector<std::string>& attributes) { port->TrackEvent(name, metrics, attributes); };
  setup.bgSound = EventMusic();
  setup.trackClick = [port](const std::string& button, const std::string& screen) {
    port->TrackUiButtonClick(button, screen);
  };
  return mergeviews::BuildEventHub(std::move(setup), canvas)->gameObject();
}

// The pending rewards' screen under the switcher: its back key collects.
class MergePendingRewardsView : public mev::UIView {
  TRV_COMPONENT(MergePendingRewardsView, "Corvane.Modules.MergeEvent.View.PendingRewardsHolder")
 public:
  engine::Ref<mergeviews::PendingRewardsScreen> rewards;
  bool HandleBackButton() override { return rewards ? rewards->OnBack() : mev::UIView::HandleBackButton(); }
};

engine::GameObject* BuildPendingRewards(engine::Transform* canvas) {
  MergeEventPort* port = events::merge::MergeEventService::RunningPort();
  const mev::EventMeta* meta = port ? port->CurrentEventMeta() : nullptr;
  if (!port || !meta) {
    engine::Log::Write(engine::LogType::Warning, "[Merge-Event] No running event to pay pending rewards from");
    return nullptr;
  }
  mergeviews::PendingRewardsSetup setup;
  setup.progression = &port->EventData();
  setup.event = *meta;
  setup.grant =
      mev::GameRewardGrant(contracts::Get<contracts::Rewards>(), [port](bool cloud) { port->SaveProgression(cloud); });
  setup.onDone = &RunEndFlow;
  mergeviews::PendingRewardsScreen* screen = mergeviews::OpenPendingRewards(std::move(setup));
  // Its own canvas over the frame; the switcher's entry goes with it when it hands over.
  (void)canvas;
  auto* view = screen->gameObject()->AddComponent<MergePendingRewardsView>();
  view->rewards = engine::Ref<mergeviews::PendingRewardsScreen>(screen);
  return screen->gameObject();
}

engine::GameObject* BuildScrapbook(engine::Transform*) {
  MergeEventPort* port = events::merge::MergeEventService::RunningPort();
  const mev::EventCoreData* data = port ? port->Resources().CoreData() : nullptr;
  if (!port || !data) return nullptr;
  mergeviews::ScrapbookSetup setup;
  setup.progression = &port->EventData();
  setup.events = data->events;
  setup.statuses = &mergeviews::StickerStatusInfo::Run();
  return mergeviews::OpenScrapbook(std::move(setup))->gameObject();
}

engine::GameObject* BuildEventInfo(engine::Transform*) {
  MergeEventPort* port = events::merge::MergeEventService::RunningPort();
  if (!port) return nullptr;
  return mergeviews::OpenEventInfo(&port->EventData(), [port](bool cloud) { port->SaveProgression(cloud); })
      ->gameObject();
}

}  // namespace

void RegisterMergeScreens() {
  mev::MergeEventStateHandler::SetScreenBuilder(mev::EventScreen::EventHub, &BuildHub);
  mev::MergeEventStateHandler::SetScreenBuilder(mev::EventScreen::PendingRewards, &BuildPendingRewards);
  mev::MergeEventStateHandler::SetScreenBuilder(mev::EventScreen::EventInfo, &BuildEventInfo);
  mev::MergeEventStateHandler::SetScreenBuilder(mev::EventScreen::Scrapbook, &BuildScrapbook);
  // Over the hub, a level and the game's store (58), whose purchases ask for it offline.
  constexpr int kInternetPopupOrder = 62;
  mev::MergeEventStateHandler::SetScreenBuilder(mev::EventScreen::InternetPopup, [](engine::Transform*) {
    return mergeviews::OpenInternetPopup(kInternetPopupOrder)->gameObject();
  });
  RegisterMergeEndScreens();
}

void HostMergeLevels(mergeviews::MergeEventManager& manager, MergeEventPort& port, std::function<void()> openSettings,
                     std::function<void()> openStore, std::function<bool()> storeShown) {
  // The plays of an earlier visit went with its scene.
  Plays() = {};
  // The scrapbook tells the stickers collected from now on from the older ones.
  mergeviews::StickerStatusInfo::Run().Fill(port.EventData());
  mergeviews::MergeEventManager::Host host;
  host.makeSetup = [&port, openSettings = std::move(openSettings), openStore = std::move(openStore),
                    storeShown = std::move(storeShown)] {
    mergeviews::MergeLevelSetup setup = MakeSetup(port);
    setup.openSettings = openSettings;
    setup.storeShown = storeShown;
    if (openStore) {
      setup.openStore = openStore;
      if (setup.reviveWallet) setup.reviveWallet->openStore = openStore;
    }
    return setup;
  };
  host.showHub = &ShowHub;
  manager.SetHost(std::move(host));
}

}  // namespace mergegame
