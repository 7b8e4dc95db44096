#include "scenes/mergegame/MergeGameLevels.h"

#include <memory>
#include <string>

#include "app/localisation/Localization.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "events/merge/board/LevelManager.h"
#include "events/merge/board/PortLinks.h"
#include "events/merge/data/ResourcesManager.h"
#include "events/merge/energy/EnergyHandler.h"
#include "events/merge/flow/FtueSignals.h"
#include "events/merge/game/MergeEventPort.h"
#include "events/merge/game/MergeEventService.h"
#include "scenes/mergegame/MergeEndScreens.h"
#include "scenes/mergeviews/PendingRewardsScreen.h"
#include "scenes/viewkit/ViewKit.h"

namespace mergegame {

using namespace viewkit;
namespace mev = Corvane::Modules::MergeEvent;
namespace ui = engine::ui;
using events::merge::MergeEventPort;

namespace {

// The running event's next level to play; 0 when every level is done.
int NextLevel(MergeEventPort& port) {
  const mev::EventMeta* meta = port.CurrentEventMeta();
  auto* current = port.EventData().GetCurrentEventProgression();
  if (!meta || !current) return 0;
  for (const mev::Level& level : meta->levels.levels)
    if (level.levelNo == current->nextLevel) return level.levelNo;
  return 0;
}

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
  return setup;
}

void ShowHub() {
  mev::MergeEventStateHandler::Instance().ScreenChange(mev::EventScreen::EventHub, mev::ScreenOption::Show);
}

engine::GameObject* BuildHub(engine::Transform* canvas) {
  MergeEventPort* port = events::merge::MergeEventService::RunningPort();
  ui::RectTransform* root = Fill("MergeEventHub", canvas);
  auto* view = root->gameObject()->AddComponent<MergeEventHubView>();
  view->levelNo = port ? NextLevel(*port) : 0;
  Panel("HubPlate", T(root), {760, 300}, {0, 0}, palette::kPanel);
  if (view->levelNo > 0) {
    Label("MergeHubLevel", T(root), {700, 60}, {0, 80}, Style(40, palette::kText, true),
          Localization::ReplaceLocalizeWithArabicFix("MergeEvent_PlayLevel", "{0}", std::to_string(view->levelNo)));
    ui::Button* play = TextButton("MergePlayButton", T(root), "play", {320, 100}, {0, -50}, palette::kGreen, 40);
    view->playButton = play->gameObject();
    play->onClick.AddListener([self = engine::Ref<MergeEventHubView>(view)] {
      if (self) self->OnPlayTapped();
    });
  } else {
    LocalisedLabel("MergeHubAllDone", T(root), "MergeEvent_AllLevelsDone", {700, 120}, {0, 0},
                   Style(36, palette::kText, true));
  }
  return root->gameObject();
}

// The pending rewards' screen under the switcher: its back key collects.
class MergePendingRewardsView : public mev::UIView {
  TRV_COMPONENT(MergePendingRewardsView, "Corvane.Modules.MergeEvent.View.PendingRewardsHolder")
 public:
  engine::Ref<mergeviews::PendingRewardsScreen> rewards;
  bool HandleBackButton() override { return rewards ? rewards->OnBack() : mev::UIView::HandleBackButton(); }
};

// After the rewards: the end screen the schedule names next (which closes
// the event), else the map.
void AfterPendingRewards() {
  if (MergeEventPort* port = events::merge::MergeEventService::RunningPort(); port && port->EventId() != 0) {
    ShowEndFlow(*port);
    return;
  }
  mev::MergeEventStateHandler::Instance().CloseEvent();
}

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
  setup.onDone = &AfterPendingRewards;
  mergeviews::PendingRewardsScreen* screen = mergeviews::OpenPendingRewards(std::move(setup));
  // Its own canvas over the frame; the switcher's entry goes with it when it hands over.
  (void)canvas;
  auto* view = screen->gameObject()->AddComponent<MergePendingRewardsView>();
  view->rewards = engine::Ref<mergeviews::PendingRewardsScreen>(screen);
  return screen->gameObject();
}

}  // namespace

void MergeEventHubView::OnActivate() {
  mev::UIView::OnActivate();
  MergeEventPort* port = events::merge::MergeEventService::RunningPort();
  if (!listening_) {
    mev::Hub().SubscribeSignal<mev::Signals::TryToCheckNextFtueAndRunSignal>(
        engine::Delegate<>::Bind(this, &MergeEventHubView::OnTryToCheckNextFtue));
    listening_ = true;
  }
  ShowStep(port ? port->GetRootFtueStep(static_cast<int>(mev::EventScreen::EventHub)) : nullptr);
}

void MergeEventHubView::OnDeactivate() {
  mev::UIView::OnDeactivate();
  if (!stepShown_) return;
  stepShown_ = false;
  if (MergeEventPort* port = events::merge::MergeEventService::RunningPort()) port->HideFtueStep();
}

void MergeEventHubView::OnDestroy() {
  if (listening_)
    mev::Hub().UnsubscribeSignal<mev::Signals::TryToCheckNextFtueAndRunSignal>(
        engine::Delegate<>::Bind(this, &MergeEventHubView::OnTryToCheckNextFtue));
  listening_ = false;
}

void MergeEventHubView::ShowStep(const mev::RootFtueStep* step) {
  stepShown_ = step != nullptr;
  showsTapToContinue_ = step && step->showTapToContinue;
  if (!step) return;
  mev::Signals::FtueSignal signal = mev::Signals::FtueSignal::Of(*step);
  signal.showTapToContinue = step->showTapToContinue;
  if (playButton && !step->showTapToContinue) {
    signal.handTapObject = playButton;
    signal.targets = {playButton};
  }
  mev::Hub().Fire(signal);
}

void MergeEventHubView::OnTryToCheckNextFtue() {
  if (!isActivated || !stepShown_ || !showsTapToContinue_) return;
  MergeEventPort* port = events::merge::MergeEventService::RunningPort();
  if (!port) return;
  ShowStep(port->GetNextRootFtueStep(static_cast<int>(mev::EventScreen::EventHub)));
}

void MergeEventHubView::OnPlayTapped() {
  if (levelNo <= 0) return;
  if (stepShown_) {
    // Play was the step's button: the step ends here.
    stepShown_ = false;
    if (MergeEventPort* port = events::merge::MergeEventService::RunningPort()) {
      port->HideFtueStep();
      port->CompleteRootFtueStep();
    }
  }
  const int level = levelNo;
  // The hub closes; the coordinator opens the level in the next frame.
  mev::MergeEventStateHandler::Instance().GoBackOnScreen();
  mev::Hub().Fire(mev::Kitchen::Signals::MergeEventLevelPlaySignal{level});
}

void MergeEventHubView::OnCloseButtonClick() { mev::MergeEventStateHandler::Instance().CloseEvent(); }

void RegisterMergeScreens() {
  mev::MergeEventStateHandler::SetScreenBuilder(mev::EventScreen::EventHub, &BuildHub);
  mev::MergeEventStateHandler::SetScreenBuilder(mev::EventScreen::PendingRewards, &BuildPendingRewards);
  RegisterMergeEndScreens();
}

void HostMergeLevels(mergeviews::MergeEventManager& manager, MergeEventPort& port) {
  // The plays of an earlier visit went with its scene.
  Plays() = {};
  mergeviews::MergeEventManager::Host host;
  host.makeSetup = [&port] { return MakeSetup(port); };
  host.showHub = &ShowHub;
  manager.SetHost(std::move(host));
}

}  // namespace mergegame
