#include "scenes/mergegame/MergeGameScene.h"

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/settings/SettingScript.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "events/merge/board/BoardTutorial.h"
#include "events/merge/data/ResourcesManager.h"
#include "events/merge/energy/EnergyHandler.h"
#include "events/merge/game/MergeEventDebugEnvironment.h"
#include "events/merge/game/MergeEventDownloadPopup.h"
#include "events/merge/game/MergeEventHudIcon.h"
#include "events/merge/game/MergeEventService.h"
#include "events/merge/port/MergeEventStateHandler.h"
#include "events/merge/port/ViewSignals.h"
#include "scenes/mergegame/IntroScreen.h"
#include "scenes/mergegame/MergeEndScreens.h"
#include "scenes/mergegame/MergeEventMenuHudHandler.h"
#include "scenes/mergegame/MergeEventOnboarding.h"
#include "scenes/mergegame/MergeGameLevels.h"
#include "scenes/mergegame/MergeStoreDialog.h"
#include "scenes/mergeviews/MergeEventManager.h"
#include "scenes/mergeviews/MergeLevelScreen.h"
#include "scenes/settings/SettingsView.h"
#include "scenes/viewkit/ViewKit.h"
#include "state/wallet/GameManagerWallet.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace mergegame {

using namespace viewkit;
namespace mev = Corvane::Modules::MergeEvent;
namespace ui = engine::ui;
using events::merge::MergeEventPort;
using events::merge::MergeEventService;

namespace {

#if defined(TARVELLO_DEV_TOOLS)
// The developer builds' test panel, opened by the frame's "Test" button.
class MergeDebugPanel : public engine::Behaviour {
  TRV_COMPONENT(MergeDebugPanel, "Corvane.Modules.MergeEvent.MergeEventDebugEnvironmentHandler")
 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<ui::InputField> inptLevel, inptToken, inptFtueStep;
  void Toggle() {
    if (panel) panel->SetActive(!panel->activeSelf());
  }
  void Apply() {
    MergeEventPort* port = MergeEventService::RunningPort();
    if (port) {
      const auto* top = mev::MergeEventStateHandler::Instance().CurrentScreen();
      const bool hubOpen = top && top->screen == mev::EventScreen::EventHub;
      events::merge::ApplyMergeDebugPanel(*port,
                                          {inptLevel ? inptLevel->text() : "", inptToken ? inptToken->text() : "",
                                           inptFtueStep ? inptFtueStep->text() : ""},
                                          hubOpen);
    }
    if (panel) panel->SetActive(false);
  }
  // Ends the level in play, won or lost, as the level would itself.
  void Win() { EndLevel(true); }
  void Lose() { EndLevel(false); }
  void EndLevel(bool won) {
    auto* level = engine::FindObjectOfType<mergeviews::MergeLevelScreen>();
    auto* play = level ? level->Play() : nullptr;
    if (!play || !play->Started() || !(won ? play->Kitchen().EndLevelWon() : play->Kitchen().EndLevelLost())) {
      engine::Log::Info(won ? "Level Win is not applied" : "Level Lose is not applied");
      return;
    }
    if (panel) panel->SetActive(false);
  }
  void ClearProgress() {
    MergeEventPort* port = MergeEventService::RunningPort();
    if (!port) {
      engine::Log::Info("Data reset not applied.");
      return;
    }
    if (panel) panel->SetActive(false);
    events::merge::ClearMergeProgress(*port);
  }
};

ui::Button* PlainButton(const std::string& name, engine::Transform* parent, const std::string& text,
                        engine::Vector2 size, engine::Vector2 at, engine::Vector2 anchor) {
  ui::Image* face = Panel(name, parent, size, at, palette::kBlue, anchor);
  auto* button = face->gameObject()->AddComponent<ui::Button>();
  button->set_targetGraphic(face);
  Label("Text", T(face), size, {}, Style(24, palette::kText, true), text);
  return button;
}

ui::InputField* DebugField(const std::string& name, engine::Transform* parent, const std::string& caption, float y) {
  Label(name + "Caption", parent, {260, 44}, {-150, y}, Style(24), caption);
  ui::Image* face = Panel(name, parent, {240, 44}, {130, y}, palette::kPanelLight);
  auto* field = face->gameObject()->AddComponent<ui::InputField>();
  field->set_targetGraphic(face);
  field->textComponent = Label("Text", T(face), {224, 44}, {}, Style(24));
  field->set_contentType(ui::InputField::ContentType::IntegerNumber);
  return field;
}

// On a canvas of its own over a level in play, at the screen's lower right,
// so that a level can be ended from it.
void BuildMergeDebugPanel() {
  ui::Canvas* canvas = RootCanvas("MergeDebugCanvas", 90);
  engine::Transform* corner = T(Node("MergeDebugCorner", T(canvas), {1280, 120}, {0, 0}, {0.5f, 0.0f}));
  auto* debug = canvas->gameObject()->AddComponent<MergeDebugPanel>();
  PlainButton("MergeDebugButton", corner, "Test", {110, 50}, {-80, 0}, {1.0f, 0.5f})
      ->onClick.AddPersistentListener(debug, &MergeDebugPanel::Toggle);
  ui::Image* panel = Panel("MergeDebugPanel", corner, {560, 420}, {-300, 260}, palette::kPanel, {1.0f, 0.5f});
  debug->panel = panel->gameObject();
  debug->inptLevel = DebugField("MergeDebugLevel", T(panel), "Next level", 150);
  debug->inptToken = DebugField("MergeDebugTokens", T(panel), "Add tokens", 90);
  debug->inptFtueStep = DebugField("MergeDebugFtueStep", T(panel), "Tutorial step", 30);
  PlainButton("MergeDebugApply", T(panel), "Apply", {220, 56}, {-120, -50}, {0.5f, 0.5f})
      ->onClick.AddPersistentListener(debug, &MergeDebugPanel::Apply);
  PlainButton("MergeDebugClear", T(panel), "Clear progress", {220, 56}, {120, -50}, {0.5f, 0.5f})
      ->onClick.AddPersistentListener(debug, &MergeDebugPanel::ClearProgress);
  PlainButton("MergeDebugWin", T(panel), "Win", {220, 56}, {-120, -130}, {0.5f, 0.5f})
      ->onClick.AddPersistentListener(debug, &MergeDebugPanel::Win);
  PlainButton("MergeDebugLose", T(panel), "Lose", {220, 56}, {120, -130}, {0.5f, 0.5f})
      ->onClick.AddPersistentListener(debug, &MergeDebugPanel::Lose);
  panel->gameObject()->SetActive(false);
}
#endif

// The level's lesson asks the running event's tutorial chain for the board's
// step: the lesson runs only once the chain has reached it.
void InstallBoardTutorialChain() {
  mev::TutorialChain chain;
  chain.gamePlayStep = []() -> const mev::RootFtueStep* {
    MergeEventPort* port = MergeEventService::RunningPort();
    return port ? port->GetRootFtueStep(static_cast<int>(mev::EventScreen::GamePaly)) : nullptr;
  };
  chain.energyActive = [] {
    MergeEventPort* port = MergeEventService::RunningPort();
    return port && port->EnergySystemLiveOpsInfo().isActive;
  };
  mev::InstallTutorialChain(std::move(chain));
}

void BuildMergeGameScene() {
  InstallBoardTutorialChain();
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->set_tag("MainCamera");
  camera->transform()->set_position({0, 0, -10});
  camera->AddComponent<engine::Camera>()->backgroundColor = {0.16f, 0.12f, 0.22f, 1};
  engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
  ui::Canvas* canvas = RootCanvas("MergeEventCanvas", 0);
  engine::Transform* root = T(canvas);
  ui::RectTransform* background = Fill("Background", root);
  background->gameObject()->AddComponent<ui::Image>()->set_color({0.16f, 0.12f, 0.22f, 1.0f});
  auto* screen = canvas->gameObject()->AddComponent<MergeGameScreen>();

  // The frame's top bar: the way back at the left, the event's title and
  // time left in the middle; under it the energy and the tokens. Sizes read
  // on a phone's narrow screen, where the canvas keeps 1280 units across.
  ui::RectTransform* bar = Node("TopBar", root, {1280, 200}, {0, 0}, {0.5f, 1.0f});
  Panel("TopBarPlate", T(bar), {1280, 200}, {0, 0}, palette::kPanel);
  ui::Button* back = PictureButton("MergeBackButton", T(bar), "Icon_CityMap", {100, 100}, {70, 40}, {0.0f, 0.5f});
  back->onClick.AddPersistentListener(screen, &MergeGameScreen::Leave);
  screen->titleText = Label("MergeEventTitle", T(bar), {700, 64}, {0, 62}, Style(44, palette::kText, true));
  screen->timeLeftText = Label("MergeEventTimeLeft", T(bar), {700, 44}, {0, 10}, Style(30, palette::kLink));
  // The running event's figures: gone once its end screen closed it.
  ui::RectTransform* figures = Node("MergeEventFigures", T(bar), {1280, 200}, {0, 0});
  screen->figures = figures->gameObject();
  // The energy, its refill and its countdown: shown only while the event's
  // energy system is on (off, a level costs nothing and there is nothing to refill).
  ui::RectTransform* energy = Node("MergeEnergyGroup", T(figures), {1280, 200}, {0, 0});
  screen->energyGroup = energy->gameObject();
  Picture("EnergyIcon", T(energy), "Icon_MergeEnergy", {56, 56}, {-170, -58});
  screen->energyText = Label("MergeEventEnergy", T(energy), {140, 56}, {-80, -58}, Style(34, palette::kText, true), "");
  ui::Button* refill =
      TextButton("MergeEnergyRefillButton", T(energy), "mergeEventRefill", {170, 60}, {-330, -58}, palette::kGreen, 28);
  // The next unit's countdown under the energy, while it is under its maximum.
  screen->energyTimerText = Label("MergeEventEnergyTimer", T(energy), {260, 34}, {-80, -94}, Style(28, palette::kLink));
  refill->onClick.AddPersistentListener(screen, &MergeGameScreen::OnRefillTapped);
  screen->messageText = Label("MergeEventMessage", T(bar), {900, 44}, {0, -130}, Style(30, palette::kLink), "");
  screen->messageText->gameObject()->SetActive(false);
  Picture("TokenIcon", T(figures), "Icon_MergeToken", {56, 56}, {80, -58});
  screen->tokenText = Label("MergeEventTokens", T(figures), {140, 56}, {170, -58}, Style(34, palette::kText, true), "");

  // Where the event's screens and its level are shown, under the bar.
  ui::RectTransform* host = Node("MergeScreenHost", root, {1280, 520}, {0, 0}, {0.5f, 0.0f});
  host->set_anchorMin({0, 0});
  host->set_anchorMax({1, 1});
  host->set_offsetMin({0, 0});
  host->set_offsetMax({0, -200});
  screen->screenHost = T(host);
  // The level coordinator: the hub's Play opens a level over the frame.
  screen->levels = canvas->gameObject()->AddComponent<mergeviews::MergeEventManager>();
  // The game's settings screen, on a canvas of its own over the level; it starts closed.
  settingscene::SettingsView settings = settingscene::BuildSettingsView();
  screen->settings = canvas->gameObject()->AddComponent<SettingScript>();
  settingscene::WireSettingScript(settings, *screen->settings);
  // The game's coins and gems on a line at the screen's lower right, clear of
  // the level's popups, on a canvas over the level (under the store, which
  // shows its own), while a purchase may change them: shown and hidden by the
  // event's HUD signals.
  constexpr int kWalletCountersOrder = 25;
  ui::Canvas* walletCanvas = RootCanvas("MergeWalletCanvas", kWalletCountersOrder);
  ui::Image* wallet =
      Panel("MergeWalletCounters", T(walletCanvas), {380, 64}, {-20, 20}, palette::kPanel, {1.0f, 0.0f});
  auto* counters = walletCanvas->gameObject()->AddComponent<MergeEventMenuHudHandler>();
  Picture("CoinIcon", T(wallet), "Icon_Coin", {44, 44}, {-160, 0});
  counters->coinText = Label("MergeWalletCoins", T(wallet), {130, 48}, {-70, 0}, Style(30, palette::kCoin, true), "");
  Picture("GemIcon", T(wallet), "Icon_Gem", {44, 44}, {30, 0});
  counters->gemText = Label("MergeWalletGems", T(wallet), {130, 48}, {120, 0}, Style(30, palette::kGem, true), "");
  wallet->set_raycastTarget(false);
  counters->hudHolder = wallet->gameObject();
  wallet->gameObject()->SetActive(false);
  // The game's store, built as it first opens.
  screen->storeDialog = AddMergeStoreDialog(canvas->gameObject());
  // The tutorial's steps over the frame, the event's screens and its level.
  screen->onboarding = BuildMergeOnboarding();
#if defined(TARVELLO_DEV_TOOLS)
  BuildMergeDebugPanel();
#endif
}

}  // namespace

void MergeGameScreen::Start() {
  mev::MergeEventStateHandler& switcher = mev::MergeEventStateHandler::Instance();
  switcher.SetCanvas(screenHost);
  MergeEventService* service = MergeEventService::Current();
  MergeEventPort* port = events::merge::MergeEventService::RunningPort();
  if (port && levels)
    HostMergeLevels(
        *levels, *port,
        [self = engine::Ref<MergeGameScreen>(this)] {
          if (self) self->OpenSettings();
        },
        [self = engine::Ref<MergeGameScreen>(this)] {
          if (self) self->OpenStore();
        },
        [self = engine::Ref<MergeGameScreen>(this)] {
          return self && self->storeDialog && self->storeDialog->Shown();
        });
  WireBackKey();
  if (service && port && service->TakePendingEndFlow() && port->EventId() != 0) {
    ShowEndFlow(*port);
  } else {
    mev::View::Signals::FireScreenChange(mev::EventScreen::EventHub, mev::ScreenOption::Show);
  }
  Refresh();
}

void MergeGameScreen::OnDestroy() { mev::MergeEventStateHandler::Instance().SetCanvas(nullptr); }

void MergeGameScreen::Update() {
  // The store over the event's screens takes the back key itself (also on
  // the frame the key closed it).
  const bool storeTakesKey = storeDialog && (storeDialog->Shown() || storeDialog->ClosedThisFrame());
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !storeTakesKey) {
    using Taken = mev::MergeEventBackButtonHandler::Taken;
    const Taken taken = backKey.OnBackKey();
    if (taken != Taken::TutorialStep && taken != Taken::Locked) return;
  }
  if (MergeEventPort* port = MergeEventService::RunningPort()) port->TickTutorial();
  if (messageLeft_ > 0) {
    messageLeft_ -= engine::Time::deltaTime();
    if (messageLeft_ <= 0 && messageText) messageText->gameObject()->SetActive(false);
  }
  Refresh();
}

void MergeGameScreen::WireBackKey() {
  mev::MergeEventStateHandler& switcher = mev::MergeEventStateHandler::Instance();
  backKey.tutorialStepShown = [self = engine::Ref<MergeGameScreen>(this)] {
    return self && self->onboarding && self->onboarding->IsShowingStep();
  };
  backKey.isLoaderActive = [&switcher] {
    const mev::UIView* top = switcher.CurrentScreen();
    return top && top->IsLoaderActive();
  };
  // The event's screens lock the key through the menu system (its curtain
  // over a scene change too).
  backKey.isBackButtonDisabled = [] { return MenuSystem::isBackDisabled; };
  backKey.onBackButtonPress = [self = engine::Ref<MergeGameScreen>(this)] { return self && self->CloseTopScreen(); };
  // None took it: the level's pause on the board; off the board the key
  // leaves the event, as its back button does.
  backKey.openPause = [self = engine::Ref<MergeGameScreen>(this)] {
    if (!self) return;
    mergeviews::MergeLevelScreen* level = self->levels ? self->levels->Screen() : nullptr;
    if (level)
      level->Pause();
    else
      self->Leave();
  };
}

bool MergeGameScreen::CloseTopScreen() {
  mev::MergeEventStateHandler& switcher = mev::MergeEventStateHandler::Instance();
  // The internet popup over a level closes first, back to the popup under it.
  const mev::UIView* top = switcher.CurrentScreen();
  if (top && top->screen == mev::EventScreen::InternetPopup) return switcher.OnBackButtonPress();
  // The settings over the paused level close first, back to its pause popup.
  if (SettingsShown()) {
    settings->OnClickSettingEvents(3);
    return true;
  }
  // A level in play: its dialogs, never the hub under it.
  if (mergeviews::MergeLevelScreen* level = levels ? levels->Screen() : nullptr) return level->CloseTopDialog();
  return switcher.OnBackButtonPress();
}

void MergeGameScreen::OpenSettings() {
  if (settings && !settings->enabled()) settings->set_enabled(true);
}

bool MergeGameScreen::SettingsShown() const { return settings && settings->enabled(); }

void MergeGameScreen::OpenStore() {
  if (storeDialog) storeDialog->Open();
}

void MergeGameScreen::OnRefillTapped() {
  MergeEventPort* port = events::merge::MergeEventService::RunningPort();
  if (!port) return;
  switch (port->PurchaseEnergyRefill()) {
    case MergeEventPort::RefillResult::Bought:
      ShowMessage(Localization::Get("mergeEventRefilled"));
      break;
    case MergeEventPort::RefillResult::NotEnough:
      // The store sells what the refill lacks (offline: the internet popup).
      ShowMessage(Localization::Get("mergeEventRefillTooExpensive"));
      OpenStore();
      break;
    case MergeEventPort::RefillResult::NothingToBuy:
      ShowMessage(Localization::Get("mergeEventEnergyFull"));
      break;
  }
  Refresh();
}

void MergeGameScreen::ShowMessage(const std::string& text) {
  if (!messageText) return;
  messageText->set_text(text);
  messageText->gameObject()->SetActive(true);
  messageLeft_ = 2.0f;
}

void MergeGameScreen::Leave() { mev::View::Signals::FireCloseEvent(); }

void MergeGameScreen::Refresh() {
  MergeEventPort* port = events::merge::MergeEventService::RunningPort();
  if (!port) return;
  const auto* current = port->EventData().GetCurrentEventProgression();
  const mev::EventMeta* meta = port->CurrentEventMeta();
  if (titleText && meta && titleText->text() != meta->title) titleText->set_text(meta->title);
  // The event closed (its end screen): no time left to count, nothing to refill.
  if (figures && figures->activeSelf() != (current != nullptr)) figures->SetActive(current != nullptr);
  if (!current) {
    if (timeLeftText && !timeLeftText->text().empty()) timeLeftText->set_text("");
    return;
  }
  if (const bool energyOn = port->EnergySystemLiveOpsInfo().isActive;
      energyGroup && energyGroup->activeSelf() != energyOn)
    energyGroup->SetActive(energyOn);
  const int64_t left = current->eventEndsOn - MergeEventPort::ClockNow();
  // The energy's countdown follows the ticks and the count's changes only.
  bool energyTimerDue = false;
  if (left != shownSecond_ && timeLeftText) {
    shownSecond_ = left;
    energyTimerDue = true;
    // (The hub itself opens the end flow when the time runs out while it is
    // on top; a level in play first plays to its end.)
    // The energy comes back on the server clock: once a second is enough.
    if (auto* wallet = port->EnergySystem()) wallet->Tick();
    timeLeftText->set_text(Localization::Get("mergeEventEndsIn") + " " +
                           events::merge::MergeEventHudIconView::CountdownText(left));
  }
  std::string energy;
  if (auto* wallet = port->EnergySystem())
    energy = Corvane::Modules::EnergySystem::Handlers::EnergyWalletText(wallet->Balance(),
                                                                        port->EnergySystemLiveOpsInfo().max);
  if (energy != shownEnergy_ && energyText) {
    shownEnergy_ = energy;
    energyText->set_text(energy);
    energyTimerDue = true;
  }
  if (energyTimerDue) SyncEnergyTimer(*port);
  if (current->token != shownTokens_ && tokenText) {
    shownTokens_ = current->token;
    tokenText->set_text(std::to_string(current->token));
  }
}

void MergeGameScreen::SyncEnergyTimer(MergeEventPort& port) {
  if (!energyTimerText) return;
  // A full wallet has no countdown: the group goes, its text emptied.
  const std::string timer = NextEnergyText(port);
  engine::GameObject* group = energyTimerText->gameObject();
  if (group->activeSelf() != !timer.empty()) group->SetActive(!timer.empty());
  if (timer != energyTimerText->text()) energyTimerText->set_text(timer);
}

std::string MergeGameScreen::NextEnergyText(MergeEventPort& port) {
  const auto* wallet = port.EnergySystem();
  const auto& settings = port.EnergySystemLiveOpsInfo();
  if (!wallet || wallet->Balance() >= settings.max || wallet->Data().lastRegenerateTime < 1) return std::string();
  const int64_t left = wallet->Data().lastRegenerateTime + settings.regenerateTimeInSec - MergeEventPort::ClockNow();
  return Localization::ReplaceLocalizeWithArabicFix("mergeEventNextEnergy", "{0}",
                                                    events::merge::MergeEventHudIconView::CountdownText(left));
}

void RegisterMergeGameScene() {
  engine::SceneManager::RegisterScene(kSceneName, BuildMergeGameScene);
  RegisterMergeScreens();
}

void BuildMergeHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize) {
  ui::Button* button =
      PictureButton("MergeEventIcon", column, "Icon_MergeEvent", {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  engine::GameObject* root = button->gameObject();
  root->AddComponent<HUDScrollItem>()->HUDId = HUDItems::MergeEvent;
  auto* view = root->AddComponent<events::merge::MergeEventHudIconView>();
  button->onClick.AddPersistentListener(view, &events::merge::MergeEventHudIconView::OnHudIconClicked);
  Badge("TimerPlate", T(root), {iconSize + 20, 30}, {0, -iconSize / 2 + 4});
  view->timerText = Label("MergeIconTimer", T(root), {iconSize + 20, 30}, {0, -iconSize / 2 + 4}, Style(18));
  // The unclaimed rewards' badge at the icon's top-left corner, clear of
  // the map's cards beside the column.
  ui::Image* badge = Panel("MergeIconBadge", T(root), {40, 40}, {-iconSize / 2 + 10, iconSize / 2 - 6}, palette::kRed);
  view->notificationText = Label("MergeIconBadgeText", T(badge), {40, 40}, {0, 0}, Style(20, palette::kText, true));
  view->notificationIcon = badge->gameObject();
  badge->gameObject()->SetActive(false);
  // The bubble beside the icon, towards the screen's middle.
  ui::Image* bubble = Panel("MergeIconTooltip", T(root), {360, 90}, {iconSize / 2 + 190, 0}, palette::kPanelLight);
  view->tooltipText = Label("MergeIconTooltipText", T(bubble), {340, 80}, {0, 0}, Style(20));
  view->tooltip = bubble->gameObject();
  bubble->gameObject()->SetActive(false);
  root->SetActive(false);

  auto* handler =
      engine::GameObject::Create("MergeEventHudIconHandler")->AddComponent<events::merge::MergeEventHudIconHandler>();
  handler->transform()->SetParent(hud, false);
  handler->mergeEventIcon = root;
  handler->allowedStates = {StateID::CitySelectionState, StateID::LevelSelectionState};
  mev::MergeEventStateHandler::SetScreenBuilder(mev::EventScreen::DownloadPopup, &BuildMergeDownloadPopup);
  BuildMergeIntroHost();
  // The end flow's turn in the map's popup queue: its show step opens the
  // event's scene on the end screen (the entry itself never shows).
  engine::GameObject* endFlowEntry = engine::GameObject::Create("MergeEventExpireFlowEntry");
  endFlowEntry->transform()->SetParent(hud, false);
  endFlowEntry->SetActive(false);
  PopUp::AddTo(endFlowEntry, PopupItemList::MergeEventExpireFlow);
}

engine::GameObject* BuildMergeDownloadPopup(engine::Transform* /*canvas: the popup is a canvas of its own*/) {
  // Over the maps' own popups and the HUD.
  constexpr int kSortingOrder = 120;
  PopupCanvas c = MakePopupCanvas("MergeEventDownloadPopup", kSortingOrder, {760, 420});
  auto* view = c.root->AddComponent<events::merge::MergeEventDownloadPopupView>();
  view->screen = mev::EventScreen::DownloadPopup;
  // The map's automatic popups wait while the event's bundles come (the
  // tutorial's step on the button, which held them, ends as it opens).
  c.root->AddComponent<QueueHold>();
  view->txtTitle = Label("MergeDownloadTitle", T(c.panel), {660, 64}, {0, 150}, Style(38, palette::kText, true));
  view->txtSubTitle = Label("MergeDownloadEventName", T(c.panel), {660, 44}, {0, 95}, Style(30, palette::kLink));

  engine::GameObject* progress = Node("MergeDownloadProgress", T(c.panel), {700, 200}, {0, -40})->gameObject();
  LocalisedLabel("MergeDownloadingText", T(progress), "mergeEventDownloading", {660, 44}, {0, 60}, Style(28));
  Panel("MergeDownloadTrack", T(progress), {560, 34}, {0, 0}, palette::kTrack);
  ui::Image* bar = Panel("MergeDownloadBar", T(progress), {560, 34}, {0, 0}, palette::kGreen);
  bar->set_type(ui::Image::Type::Filled);
  bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  bar->set_fillAmount(0.0f);
  view->imageProgress = bar;
  view->txtProgress = Label("MergeDownloadPercent", T(progress), {200, 44}, {0, -50}, Style(30, palette::kText, true));
  view->withInternet = progress;

  engine::GameObject* failed = Node("MergeDownloadFailed", T(c.panel), {700, 220}, {0, -40})->gameObject();
  view->txtErrorText = Label("MergeDownloadError", T(failed), {660, 100}, {0, 45}, Style(28));
  TextButton("MergeDownloadRetryButton", T(failed), "retry", {280, 84}, {0, -70}, palette::kGreen, 32)
      ->onClick.AddPersistentListener(view, &events::merge::MergeEventDownloadPopupView::Retry);
  view->withoutInternet = failed;
  failed->SetActive(false);

  ui::Button* close = CloseCross(c.panel);
  close->gameObject()->set_name("MergeDownloadCloseButton");
  close->onClick.AddPersistentListener(view, &events::merge::MergeEventDownloadPopupView::ClosePopup);
  return c.root;
}

}  // namespace mergegame
